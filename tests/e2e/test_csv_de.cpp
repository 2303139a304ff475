// --csv-de through the real binary, opened by LibreOffice Calc with German
// settings and its default import (Tab, comma and semicolon ticked, '"'
// as text delimiter): every field a number in its column (the
// three-decimal ones too, which a German spreadsheet reads as thousands in
// the standard table), equal to the standard table's. And the numbers of
// both flavours in the shortest digits that read back bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "gemeinsam/lauf.h"
#include "maps/abbildungen.h"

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
// And the diagram's three tables.
const std::vector<std::string> sitzungen[] = {
    {"--keys", "m2\ra3.83\rs0.375\ri20\rlc\\wx\\wm1\rs1.125\ri2\rlc\\w", "--values"},
    {"--keys", "m2\ra3.83\rd2\rk3\ri8\rlc\\w", "--values"},
    {"--keys", "m2\ra3.9\rd6\ri30\rlc\\w", "--values"},
    {"--keys", "m2\ra3.9\rs1e-05\ri10\rlc\\w", "--values"},
    {"--feigenbaum", "from=3.5,to=4,width=6,points=30", "--values"},
    {"--feigenbaum", "from=3.5,to=4,width=6,points=30", "--values-counted"},
    {"--feigenbaum", "map=1,width=9", "--lyapunov"},
};

// The significant digits of a number as written.
int Stellen(const std::string& zahl) {
    int stellen = 0;
    bool begonnen = false;
    for (char c : zahl) {
        if (c == 'e' || c == 'E') break;
        if (c < '0' || c > '9') continue;
        begonnen = begonnen || c != '0';
        if (begonnen) ++stellen;
    }
    return stellen;
}

TEST(CsvDe, LibreOfficeLiestZahlen) {
    if (!SofficeDa())
        GTEST_SKIP() << "soffice is not installed (tools/einrichten --tests installs libreoffice-calc)";
    for (const std::vector<std::string>& sitzung : sitzungen) {
        SCOPED_TRACE(sitzung[1]);
        Ordner ordner;
        std::vector<std::string> argumente = {"--headless"};
        argumente.insert(argumente.end(), sitzung.begin(), sitzung.end());
        argumente.push_back(ordner / "werte.csv");
        const Lauf standard = Zyklor(argumente);
        ASSERT_EQ(standard.status, 0) << standard.fehler;
        argumente.back() = ordner / "de.csv";
        argumente.push_back("--csv-de");
        const Lauf deutsch = Zyklor(argumente);
        ASSERT_EQ(deutsch.status, 0) << deutsch.fehler;
        // ASCII: no byte order mark before the header.
        ASSERT_EQ(DateiLesen(ordner / "de.csv").rfind("param;", 0) == 0 ||
                      DateiLesen(ordner / "de.csv").rfind("run;mode;n;", 0) == 0,
                  true);
        // Calc's default import as shipped (Tab, comma, semicolon; '"';
        // UTF-8), in a German locale, as a teacher's double click opens it.
        const std::string befehl =
            "cd '" + ordner / "" + "' && HOME='" + ordner / "" +
            "' LC_ALL=de_DE.UTF-8 soffice --headless --norestore '-env:UserInstallation=file://" +
            ordner / "profil" + "' '--infilter=CSV:9/44/59,34,76,1' --convert-to fods "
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
                // Calc 7.4 writes its cells back with 15 significant
                // digits: a number that has no more is the same double.
                const double wert = std::strtod(felder[i].c_str(), nullptr);
                EXPECT_NEAR(zelle.wert, wert, std::fabs(wert) * 1e-14) << soll[z] << " field " << i;
                if (Stellen(felder[i]) <= 15) {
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
              "1,1,0,0.375,0.89765625,\n"
              "1,1,1,0.89765625,0.3518602111816405,\n"
              "1,1,2,0.3518602111816405,0.8734491293707026,\n");
}

// Both flavours read back bit for bit: each row's f(x_n) is the map of its
// x_n as read (a digit too few would change it), the German numbers are
// the standard ones, and no number has a digit more than it needs.
TEST(CsvDe, KuerzesteZiffernGenau) {
    Ordner ordner;
    const char* tasten = "m2\ra3.83\rs0.1\ri300\rlc\\wx\\wa3.9\rs1e-05\ri300\rlc\\w";
    ASSERT_EQ(Zyklor({"--headless", "--keys", tasten, "--values", ordner / "a.csv"}).status, 0);
    ASSERT_EQ(
        Zyklor({"--headless", "--keys", tasten, "--values", ordner / "d.csv", "--csv-de"}).status,
        0);
    const std::vector<std::string> standard = Zeilen(DateiLesen(ordner / "a.csv"));
    const std::vector<std::string> deutsch = Zeilen(DateiLesen(ordner / "d.csv"));
    ASSERT_EQ(standard.size(), 603u);
    ASSERT_EQ(deutsch.size(), standard.size());
    for (size_t z = 1; z < standard.size(); ++z) {
        const std::vector<std::string> s = Felder(standard[z]);
        const std::vector<std::string> d = Felder(deutsch[z], ';');
        ASSERT_EQ(s.size(), 6u) << standard[z];
        ASSERT_EQ(d.size(), 6u) << deutsch[z];
        double zahlen[2];
        for (int i = 0; i < 2; ++i) {
            const std::string& text = s[3 + i];
            zahlen[i] = std::strtod(text.c_str(), nullptr);
            std::string komma = text;
            for (char& c : komma)
                if (c == '.') c = ',';
            EXPECT_EQ(d[3 + i], "\"" + komma + "\"") << deutsch[z];
            // One digit fewer no longer reads back.
            char kuerzer[400];
            std::snprintf(kuerzer, sizeof kuerzer, "%.*g", Stellen(text) - 1, zahlen[i]);
            if (Stellen(text) > 1) {
                EXPECT_NE(std::strtod(kuerzer, nullptr), zahlen[i]) << text;
            }
        }
        const double mu = s[0] == "1" ? 3.83 : 3.9;
        const double fx = Fkt(map_logistisch, mu, 0, zahlen[0]);
        EXPECT_EQ(std::memcmp(&fx, &zahlen[1], sizeof fx), 0) << standard[z];
    }
}

}  // namespace
