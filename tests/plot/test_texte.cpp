// What the plot service writes, as the graphics screen's texts for a screen
// reader: the framed layout's labels, the readout rewritten where it
// changed, the message box.
#include <algorithm>
#include <string>
#include <vector>

#include "grafik/grafik_texte.h"
#include "plot/kurv.h"
#include "plot_hilfe.h"

namespace {

std::vector<std::string> Gelesen() {
    char text[gr_texte_anzahl * (gr_text_zeichen + 1)];
    gr_texte_schreiben(text, sizeof text);
    std::vector<std::string> zeilen;
    std::string rest = text;
    for (size_t bis; (bis = rest.find('\n')) != std::string::npos; rest.erase(0, bis + 1))
        zeilen.push_back(rest.substr(0, bis));
    if (!rest.empty()) zeilen.push_back(rest);
    return zeilen;
}

bool Hat(const std::vector<std::string>& zeilen, const std::string& zeile) {
    return std::find(zeilen.begin(), zeilen.end(), zeile) != zeilen.end();
}

TEST_F(Plotdienst, AnzeigeUndMeldungAlsTexte) {
    gr_texte_aufzeichnen(true);
    Ruf ruf{.x1 = -0.9,
            .y1 = 0.9,
            .aktion = 16,
            .titel = "Logistische Abbildung",
            .xachsentext = "x_n",
            .xytext = "x_n=0.25     "};
    Plot(ruf);
    ruf.xytext = "x_n=0.2512   ";
    Plot(ruf);
    ruf.y1 = 0.8, ruf.xytext = "n  =12";
    Plot(ruf);
    const std::vector<std::string> lauf = Gelesen();
    EXPECT_TRUE(Hat(lauf, "x_n=0.2512")) << ::testing::PrintToString(lauf);
    EXPECT_FALSE(Hat(lauf, "x_n=0.25"));
    EXPECT_TRUE(Hat(lauf, "n  =12"));
    EXPECT_TRUE(Hat(lauf, "Logistische Abbildung"));
    EXPECT_TRUE(Hat(lauf, "x_n"));
    // The readout's lines in their order on the screen, top to bottom.
    EXPECT_LT(std::find(lauf.begin(), lauf.end(), "x_n=0.2512"),
              std::find(lauf.begin(), lauf.end(), "n  =12"));
    kurv_meldung("Fertig!", 15);
    // Its two lines, the prompt below.
    const std::vector<std::string> fertig = Gelesen();
    const auto meldung = std::find(fertig.begin(), fertig.end(), "Fertig!");
    ASSERT_NE(meldung, fertig.end()) << ::testing::PrintToString(fertig);
    EXPECT_NE(std::find(meldung, fertig.end(), "--- Gib Taste! ---"), fertig.end());
    Schliessen();
    gr_texte_aufzeichnen(false);
}

}  // namespace
