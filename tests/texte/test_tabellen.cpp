// The two tables of texts, every text by its name: each one there, in its
// encoding, and every English format string reading the arguments its German
// one reads. The format strings are data, so the compiler cannot check them
// against the calls; the German ones are the program's own, and these tests
// hold the English ones to them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "grund/cp437.h"
#include "texte/texte.h"

namespace {

#define TEXTSATZ_ZAEHLEN(feld, kodierung) +1
constexpr size_t anzahl_texte = 0 TEXTSATZ_TEXTE(TEXTSATZ_ZAEHLEN);
#undef TEXTSATZ_ZAEHLEN

// Every field of the record is a text of TEXTSATZ_TEXTE or of a selection's
// entry, which have three each: a field declared past the lists would make
// the record larger than they are.
static_assert(sizeof(MapText) == 3 * sizeof(const char*));
static_assert(sizeof(DarstText) == 3 * sizeof(const char*));
static_assert(sizeof(Textsatz) == anzahl_texte * sizeof(const char*) +
                                      katalog_maps * sizeof(MapText) +
                                      katalog_darstellungen * sizeof(DarstText));

struct Stelle {
    std::string name;
    const char* text;
    int16_t kodierung;
};

bool DarfFehlen(const std::string& name) {
#define TEXTSATZ_ERSATZ_NAME(feld, kodierung) \
    if (name == #feld) return true;
    TEXTSATZ_ERSATZ(TEXTSATZ_ERSATZ_NAME)
#undef TEXTSATZ_ERSATZ_NAME
    return false;
}

// Every text of a table, in the same order for each.
std::vector<Stelle> Stellen(const Textsatz& t) {
    std::vector<Stelle> stellen;
#define TEXTSATZ_STELLE(feld, kodierung) stellen.push_back({#feld, t.feld, kodierung_##kodierung});
    TEXTSATZ_TEXTE(TEXTSATZ_STELLE)
#undef TEXTSATZ_STELLE
    for (int i = 0; i < katalog_maps; ++i) {
        const std::string name = "maps[" + std::to_string(i) + "].";
        stellen.push_back({name + "auswahl", t.maps[i].auswahl, kodierung_cp437});
        stellen.push_back({name + "name", t.maps[i].name, kodierung_cp437});
        stellen.push_back({name + "formel", t.maps[i].formel, kodierung_cp437});
    }
    for (int i = 0; i < katalog_darstellungen; ++i) {
        const std::string name = "darst[" + std::to_string(i) + "].";
        stellen.push_back({name + "auswahl", t.darst[i].auswahl, kodierung_cp437});
        stellen.push_back({name + "text1", t.darst[i].text1, kodierung_cp437});
        stellen.push_back({name + "text2", t.darst[i].text2, kodierung_cp437});
    }
    return stellen;
}

std::string Bytes(const char* text) {
    std::string bytes;
    char hex[4];
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        std::snprintf(hex, sizeof hex, " %02X", *p);
        bytes += hex;
    }
    return bytes;
}

// ---- The encodings ---------------------------------------------------------

// Beyond ASCII the screens show only these; any other byte there is another
// glyph than meant, a UTF-8 sequence two of them.
constexpr char cp437_zeichen[] =
    CP437_MY CP437_PLUSMINUS CP437_DOPPELSTRICH CP437_STRICH CP437_BLOCK;

bool IstCp437Text(const char* text) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        if (*p == '\n') continue;
        if (*p < 0x20 || *p == 0x7F) return false;
        if (*p >= 0x80 && std::strchr(cp437_zeichen, *p) == nullptr) return false;
    }
    return true;
}

// Well-formed UTF-8: no stray or missing continuation byte, no overlong
// form, no surrogate, nothing past U+10FFFF.
bool IstUtf8Text(const char* text) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p != 0) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        int folgende = 0;
        char32_t wert = 0, kleinster = 0;
        if ((*p & 0xE0) == 0xC0) {
            folgende = 1, wert = *p & 0x1F, kleinster = 0x80;
        } else if ((*p & 0xF0) == 0xE0) {
            folgende = 2, wert = *p & 0x0F, kleinster = 0x800;
        } else if ((*p & 0xF8) == 0xF0) {
            folgende = 3, wert = *p & 0x07, kleinster = 0x10000;
        } else {
            return false;
        }
        ++p;
        for (int i = 0; i < folgende; ++i, ++p) {
            if ((*p & 0xC0) != 0x80) return false;  // also at the text's end
            wert = (wert << 6) | (*p & 0x3F);
        }
        if (wert < kleinster || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF)) return false;
    }
    return true;
}

bool InKodierung(const char* text, int16_t kodierung) {
    return kodierung == kodierung_utf8 ? IstUtf8Text(text) : IstCp437Text(text);
}

struct KodierungsFall {
    const char* text;
    int16_t kodierung;
    bool gueltig;
};

constexpr KodierungsFall kodierungsfaelle[] = {
    {"Eingabe: x_n = 1\n", kodierung_cp437, true},
    {CP437_MY " = " CP437_PLUSMINUS CP437_STRICH CP437_DOPPELSTRICH CP437_BLOCK, kodierung_cp437,
     true},
    {"\xC3\x9C"
     "bernahme",
     kodierung_cp437, false},  // UTF-8 on a screen: two glyphs
    {"\x81"
     "ber",
     kodierung_cp437, false},  // CP437's ü, which the program never uses
    {"a\tb", kodierung_cp437, false},
    {"Zyklor: \xC3\x9C"
     "bernahme, \xCE\xBB, \xE2\x82\xAC, \xF0\x9F\x98\x80",
     kodierung_utf8, true},
    {CP437_MY " = ", kodierung_utf8, false},  // a screen's byte in the title
    {"Hauptmen\xC3", kodierung_utf8, false},  // cut off
    {"\x9C"
     "bernahme",
     kodierung_utf8, false},
    {"\xC0\xAF", kodierung_utf8, false},          // overlong
    {"\xED\xA0\x80", kodierung_utf8, false},      // surrogate
    {"\xF4\x90\x80\x80", kodierung_utf8, false},  // past U+10FFFF
};

TEST(Kodierung, PruefungUnterscheidetDieBeiden) {
    for (const KodierungsFall& f : kodierungsfaelle)
        EXPECT_EQ(InKodierung(f.text, f.kodierung), f.gueltig)
            << Bytes(f.text) << (f.kodierung == kodierung_utf8 ? " as UTF-8" : " as CP437");
}

TEST(Kodierung, JederTextInDerSeinesFeldes) {
    for (const Textsatz* tabelle : {&texte_deutsch, &texte_englisch}) {
        for (const Stelle& s : Stellen(*tabelle)) {
            if (s.text == nullptr) continue;
            EXPECT_TRUE(InKodierung(s.text, s.kodierung))
                << (tabelle == &texte_deutsch ? "German " : "English ") << s.name << ":"
                << Bytes(s.text);
        }
    }
}

// ---- Every text there ------------------------------------------------------

// Only the library's messages may be left to the library, and only in German,
// its own language; a text empty in one language is empty in the other.
TEST(Texte, JederDaUndNurLeerWennSeinGegenstueckLeerIst) {
    const std::vector<Stelle> deutsch = Stellen(texte_deutsch);
    const std::vector<Stelle> englisch = Stellen(texte_englisch);
    ASSERT_EQ(deutsch.size(), englisch.size());
    for (size_t i = 0; i < deutsch.size(); ++i) {
        const Stelle& de = deutsch[i];
        const Stelle& en = englisch[i];
        EXPECT_NE(en.text, nullptr) << en.name;
        if (!DarfFehlen(de.name)) {
            EXPECT_NE(de.text, nullptr) << de.name;
        }
        if (de.text != nullptr && en.text != nullptr) {
            EXPECT_EQ(de.text[0] == '\0', en.text[0] == '\0') << de.name;
        }
    }
}

// ---- The format strings ----------------------------------------------------

struct Umwandlung {
    const char* laenge;
    const char* zeichen;
    const char* typ;
};

// C's conversions by the type of the argument they read.
constexpr Umwandlung umwandlungen[] = {
    {"", "di", "int"},
    {"hh", "di", "signed char"},
    {"h", "di", "short"},
    {"l", "di", "long"},
    {"ll", "di", "long long"},
    {"j", "di", "intmax_t"},
    {"z", "di", "ssize_t"},
    {"t", "di", "ptrdiff_t"},
    {"", "ouxX", "unsigned"},
    {"hh", "ouxX", "unsigned char"},
    {"h", "ouxX", "unsigned short"},
    {"l", "ouxX", "unsigned long"},
    {"ll", "ouxX", "unsigned long long"},
    {"j", "ouxX", "uintmax_t"},
    {"z", "ouxX", "size_t"},
    {"t", "ouxX", "ptrdiff_t"},
    {"", "fFeEgGaA", "double"},
    {"l", "fFeEgGaA", "double"},
    {"L", "fFeEgGaA", "long double"},
    {"", "c", "char"},
    {"l", "c", "wint_t"},
    {"", "s", "char*"},
    {"l", "s", "wchar_t*"},
    {"", "p", "void*"},
    {"", "n", "int*"},
};

const char* Typ(const std::string& laenge, char zeichen) {
    if (zeichen == '\0') return nullptr;
    for (const Umwandlung& u : umwandlungen)
        if (laenge == u.laenge && std::strchr(u.zeichen, zeichen) != nullptr) return u.typ;
    return nullptr;
}

// The arguments a printf format reads, in order (an int for a * width or
// precision); false for what it does not know how to read: a '%' at the
// text's end, an argument by position (%1$d), a conversion C does not have.
bool Argumente(const char* format, std::vector<std::string>* argumente) {
    argumente->clear();
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        while (*p != '\0' && std::strchr("-+ #0'", *p) != nullptr) ++p;
        if (*p == '*') {
            argumente->push_back("int");
            ++p;
        }
        while (*p >= '0' && *p <= '9') ++p;
        if (*p == '$') return false;
        if (*p == '.') {
            ++p;
            if (*p == '*') {
                argumente->push_back("int");
                ++p;
            }
            while (*p >= '0' && *p <= '9') ++p;
        }
        std::string laenge;
        while (*p != '\0' && std::strchr("hlLjzt", *p) != nullptr) laenge += *p++;
        const char* typ = Typ(laenge, *p);
        if (typ == nullptr) return false;
        argumente->push_back(typ);
    }
    return true;
}

bool GleicheArgumente(const char* deutsch, const char* englisch) {
    std::vector<std::string> de, en;
    return Argumente(deutsch, &de) && Argumente(englisch, &en) && de == en;
}

std::string ArgumenteText(const char* format) {
    std::vector<std::string> argumente;
    if (!Argumente(format, &argumente)) return "(unreadable)";
    std::string text = "(";
    for (const std::string& a : argumente) text += (text.size() > 1 ? ", " : "") + a;
    return text + ")";
}

struct Formatpaar {
    const char* deutsch;
    const char* englisch;
    bool gleich;
};

constexpr Formatpaar formatpaare[] = {
    {"%s", "%s", true},
    {"%s", "%d", false},
    {"%-.*f", "%-.*f", true},
    {"%-.*f", "%-.5f", false},  // the precision's int missing
    {"%-.*f", "%*.2f", true},   // an int and a double either way
    {"%ld", "%d", false},
    {"%ld", "%lu", false},
    {"%d", "%i", true},
    {"%d", "%c", false},
    {"%hhd", "%d", false},
    {"%f", "%Lf", false},
    {"%.10g", "%e", true},
    {"%%", "", true},
    {"%%d", "%d", false},  // a percent sign and a d, no argument
    {"%d %s", "%s %d", false},
    {"%d", "%d %d", false},
    {", rechnet: %d %%", ", computing: %d %%", true},
    {"x_0=%.10g  Vorlauf %ld", "x_0=%.10g  run-in %ld", true},
    {"Hauptmen\xC3\xBC", "main menu", true},
    {"100 %", "100 %", false},  // a '%' at the end: not readable, not passed
    {"%1$s", "%1$s", false},
    {"%q", "%q", false},
};

TEST(Formate, VergleichFaengtAbweichendeArgumente) {
    for (const Formatpaar& p : formatpaare)
        EXPECT_EQ(GleicheArgumente(p.deutsch, p.englisch), p.gleich)
            << '"' << p.deutsch << "\" " << ArgumenteText(p.deutsch) << " against \"" << p.englisch
            << "\" " << ArgumenteText(p.englisch);
}

TEST(Formate, JederEnglischeNimmtWasDerDeutscheNimmt) {
    const std::vector<Stelle> deutsch = Stellen(texte_deutsch);
    const std::vector<Stelle> englisch = Stellen(texte_englisch);
    ASSERT_EQ(deutsch.size(), englisch.size());
    for (size_t i = 0; i < deutsch.size(); ++i) {
        const char* de = deutsch[i].text;
        const char* en = englisch[i].text;
        if (de == nullptr || en == nullptr) continue;
        EXPECT_TRUE(GleicheArgumente(de, en))
            << deutsch[i].name << ": " << ArgumenteText(de) << " against " << ArgumenteText(en);
    }
}

}  // namespace
