// --csv-de through the real binary, opened by LibreOffice Calc with German
// settings: every field a number (the three-decimal ones too, which a
// German spreadsheet reads as thousands in the standard table), equal to
// the standard table's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "gemeinsam/lauf.h"

namespace {

bool SofficeDa() {
    return std::system("command -v soffice >/dev/null 2>&1") == 0;
}

// A cell of the converted sheet: a number, a text, or empty.
struct Zelle {
    enum Art { leer, zahl, text } art = leer;
    double wert = 0;
    std::string inhalt;
};
using Tabelle = std::vector<std::vector<Zelle>>;

std::string Attribut(const std::string& tag, const std::string& name) {
    const size_t p = tag.find(" " + name + "=\"");
    if (p == std::string::npos) return "";
    const size_t anfang = p + name.size() + 3;
    return tag.substr(anfang, tag.find('"', anfang) - anfang);
}

// The rows of a flat ODF spreadsheet (.fods), repeated cells spelt out.
Tabelle FodsLesen(const std::string& xml) {
    Tabelle tabelle;
    for (size_t z = xml.find("<table:table-row"); z != std::string::npos;
         z = xml.find("<table:table-row", z + 1)) {
        const size_t zeilen_ende = xml.find("</table:table-row>", z);
        std::vector<Zelle> zeile;
        for (size_t c = xml.find("<table:table-cell", z); c < zeilen_ende;
             c = xml.find("<table:table-cell", c + 1)) {
            const size_t tag_ende = xml.find('>', c);
            const std::string tag = xml.substr(c, tag_ende - c + 1);
            Zelle zelle;
            const std::string art = Attribut(tag, "office:value-type");
            if (art == "float") {
                zelle.art = Zelle::zahl;
                zelle.wert = std::strtod(Attribut(tag, "office:value").c_str(), nullptr);
            } else if (art == "string") {
                zelle.art = Zelle::text;
                const size_t p = xml.find("<text:p>", tag_ende);
                zelle.inhalt = xml.substr(p + 8, xml.find("</text:p>", p) - p - 8);
            }
            const std::string mal = Attribut(tag, "table:number-columns-repeated");
            const int n = mal.empty() ? 1 : std::atoi(mal.c_str());
            for (int i = 0; i < n && i < 64; ++i) zeile.push_back(zelle);
        }
        while (!zeile.empty() && zeile.back().art == Zelle::leer) zeile.pop_back();
        if (!zeile.empty()) tabelle.push_back(zeile);
    }
    return tabelle;
}

// The keys of a session: cobwebs from start values with three decimals
// (0.375, 1.125 as the Lorenz map's), f^3, two orbits, a tiny start value in
// exponent notation.
const char* const sitzungen[] = {
    "m2\ra3.83\rs0.375\ri20\rlc\\wx\\wm1\rs1.125\ri2\rlc\\w",
    "m2\ra3.83\rd2\rk3\ri8\rlc\\w",
    "m2\ra3.9\rd6\ri30\rlc\\w",
    "m2\ra3.9\rs1e-05\ri10\rlc\\w",
};

TEST(CsvDe, LibreOfficeLiestZahlen) {
    if (!SofficeDa())
        GTEST_SKIP() << "soffice is not installed (tools/einrichten --tests installs libreoffice-calc)";
    for (const char* tasten : sitzungen) {
        SCOPED_TRACE(tasten);
        Ordner ordner;
        const Lauf standard =
            Zyklor({"--headless", "--keys", tasten, "--values", ordner / "werte.csv"});
        ASSERT_EQ(standard.status, 0) << standard.fehler;
        const Lauf deutsch = Zyklor(
            {"--headless", "--keys", tasten, "--values", ordner / "de.csv", "--csv-de"});
        ASSERT_EQ(deutsch.status, 0) << deutsch.fehler;
        ASSERT_EQ(DateiLesen(ordner / "de.csv").rfind("\xEF\xBB\xBFrun;mode;n;", 0), 0u);
        // ';' between fields, UTF-8, German number settings (language 1031).
        const std::string befehl =
            "cd '" + ordner / "" + "' && HOME='" + ordner / "" +
            "' LC_ALL=C.UTF-8 soffice --headless --norestore '-env:UserInstallation=file://" +
            ordner / "profil" +
            "' '--infilter=Text - txt - csv (StarCalc):59,34,76,1,,1031' --convert-to fods "
            "de.csv >/dev/null 2>&1";
        ASSERT_EQ(std::system(befehl.c_str()), 0) << befehl;
        const Tabelle tabelle = FodsLesen(DateiLesen(ordner / "de.fods"));
        const std::vector<std::string> soll = Zeilen(DateiLesen(ordner / "werte.csv"));
        ASSERT_EQ(tabelle.size(), soll.size());
        const std::vector<std::string> kopf = Felder(soll[0]);
        ASSERT_EQ(tabelle[0].size(), kopf.size());
        for (size_t i = 0; i < kopf.size(); ++i) EXPECT_EQ(tabelle[0][i].inhalt, kopf[i]);
        for (size_t z = 1; z < soll.size(); ++z) {
            const std::vector<std::string> felder = Felder(soll[z]);
            for (size_t i = 0; i < felder.size(); ++i) {
                const Zelle leer;
                const Zelle& zelle = i < tabelle[z].size() ? tabelle[z][i] : leer;
                if (felder[i].empty()) {
                    EXPECT_EQ(zelle.art, Zelle::leer) << soll[z] << " field " << i;
                    continue;
                }
                ASSERT_EQ(zelle.art, Zelle::zahl) << soll[z] << " field " << i << ": " << zelle.inhalt;
                // Calc writes its cells back with 15 significant digits.
                const double wert = std::strtod(felder[i].c_str(), nullptr);
                EXPECT_NEAR(zelle.wert, wert, std::fabs(wert) * 1e-14) << soll[z] << " field " << i;
                if (felder[i].size() <= 6) {
                    EXPECT_EQ(zelle.wert, wert) << felder[i];
                }
            }
        }
    }
}

// Without --csv-de the table stays as it was, byte for byte.
TEST(CsvDe, OhneBleibtDieTabelle) {
    Ordner ordner;
    const Lauf lauf = Zyklor({"--headless", "--keys", "m2\ra3.83\rs0.375\ri2\rlc\\w",
                              "--values", ordner / "a.csv"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(DateiLesen(ordner / "a.csv"),
              "run,mode,n,x_n,f(x_n),x2_n\n"
              "1,1,0,0.375,0.89765625000000004,\n"
              "1,1,1,0.89765625000000004,0.35186021118164051,\n"
              "1,1,2,0.35186021118164051,0.87344912937070263,\n");
}

}  // namespace
