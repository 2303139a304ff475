// The keys of a link to the page: "#keys=" with the key notation, URL-encoded.
#include <gtest/gtest.h>

#include <string>

#include "tasten/tasten_fragment.h"

namespace {

using namespace std::string_literals;

struct Fragment {
    std::string text;
    std::string tasten;  // with ok false: a bad fragment
    bool ok;
};

// clang-format off
const Fragment fragmente[] = {
    {"", "", true},
    {"#", "", true},
    {"#lang=en&keys=m2%5Cr", "m2\r", true},
    {"#lang=de&keys=l", "l", true},
    {"lang=en", "", true},
    {"#lang=en&", "", true},
    {"#lang=fr&keys=l", "", false},
    {"#lang=&keys=l", "", false},
    {"#lang=enx", "", false},
    {"#lang=en&lang=de&keys=l", "", false},
    {"#keys=l&lang=en", "l&lang=en", true},
    {"#lang=en&keys=%5C[60001]l", "", false},
    {"#keys=", "", true},
    {"keys=l", "l", true},
    // As encodeURIComponent writes the notation: the backslash as %5C.
    {"#keys=m2%5Cra3.83%5Crd2%5Crl", "m2\ra3.83\rd2\rl", true},
    {"#keys=m2\\ra3.83\\rl", "m2\ra3.83\rl", true},
    {"#keys=%6D%32%0D", "m2\r", true},
    {"#keys=%5cx00%5cx3b", "\x00\x3b"s, true},
    {"#keys=a-1e-3%5Cr", "a-1e-3\r", true},
    {"#keys=l%20%20", "l  ", true},
    // '+' is no blank in a fragment.
    {"#keys=a1e+3%5Cr", "a1e+3\r", true},
    {"#keys=%5CxE6", "\xE6", true},
    {"#x=1", "", false},
    {"#Keys=l", "", false},
    {"#keysl", "", false},
    {"#keys=%", "", false},
    {"#keys=%5", "", false},
    {"#keys=%G0", "", false},
    {"#keys=%C2%B5", "", false},
    {"#keys=\xC2\xB5", "", false},
    {"#keys=%5Cq", "", false},
    {"#keys=l%5C", "", false},
    {"#keys=%5Cx4", "", false},
    // Holds: at most a minute in all, in any spelling.
    {"#keys=%5C[60000]l", "l", true},
    {"#keys=%5C%5B60000%5Dl", "l", true},
    {"#keys=%5C[60001]l", "", false},
    {"#keys=%5C[999999999]", "", false},
    {"#keys=%5C[000060000]l", "l", true},
    {"#keys=l%5C[1]%5C[59999]%5C[0]m", "lm", true},
    {"#keys=l%5C[1]%5C[60000]%5C[0]m", "", false},
    {"#keys=%5C[30000]%5Cw%5C[30001]", "", false},
    // A repetition, in any spelling; it repeats a key, nothing else.
    {"#keys=l%5Cr%5C{3}", "l\r\r\r", true},
    {"#keys=l%5C%7B2%7Dx", "llx", true},
    {"#keys=%5C{2}", "", false},
    {"#keys=%5C[5]%5C{2}", "", false},
    {"#keys=l%5C{0}", "", false},
};
// clang-format on

TEST(TastenFragment, NotationUndProzentEscapes) {
    for (const Fragment& f : fragmente) {
        std::string tasten = "vorher", fehler;
        const bool ok = fragment_tasten(f.text, &tasten, &fehler);
        EXPECT_EQ(ok, f.ok) << f.text << ": " << fehler;
        // A bad fragment types nothing at all, not the keys before the fault.
        EXPECT_EQ(tasten, ok ? "vorher" + f.tasten : "vorher") << f.text;
        EXPECT_EQ(fehler.empty(), f.ok) << f.text;
    }
}

TEST(TastenFragment, Sprache) {
    struct Fall {
        const char* fragment;
        const char* sprache;
        bool ok;
    };
    const Fall faelle[] = {
        {"", "", true},
        {"#keys=l", "", true},
        {"#lang=en&keys=l", "en", true},
        {"#lang=de", "de", true},
        {"lang=en", "en", true},
        {"#lang=xx&keys=l", "", false},
        {"#keys=l&lang=en", "", true},  // the language comes first
    };
    for (const Fall& f : faelle) {
        std::string sprache = "vorher";
        EXPECT_EQ(fragment_sprache(f.fragment, &sprache), f.ok) << f.fragment;
        EXPECT_EQ(sprache, f.sprache) << f.fragment;
    }
}

TEST(TastenFragment, HoechstensSovieleTasten) {
    const std::string genug(fragment_tasten_platz, 'l');
    std::string tasten, fehler;
    EXPECT_TRUE(fragment_tasten("#keys=" + genug, &tasten, &fehler)) << fehler;
    EXPECT_EQ(tasten.size(), fragment_tasten_platz);
    tasten.clear();
    EXPECT_FALSE(fragment_tasten("#keys=" + genug + "l", &tasten, &fehler));
    EXPECT_TRUE(tasten.empty());
    // The longest spelling of a key is still one key.
    std::string lang;
    for (size_t i = 0; i < fragment_tasten_platz; ++i) lang += "%5C%78%34%31";
    tasten.clear();
    EXPECT_TRUE(fragment_tasten("#keys=" + lang, &tasten, &fehler)) << fehler;
    EXPECT_EQ(tasten, std::string(fragment_tasten_platz, 'A'));
    EXPECT_FALSE(fragment_tasten("#keys=" + lang + "A", &tasten, &fehler));
    // Many holds in their longest spelling still count as one key each.
    std::string halte;
    for (size_t i = 0; i + 1 < fragment_tasten_platz; ++i) halte += "%5C%5B000000000%5D";
    tasten.clear();
    EXPECT_TRUE(fragment_tasten("#keys=" + halte + "A", &tasten, &fehler)) << fehler;
    EXPECT_EQ(tasten, "A");
    EXPECT_FALSE(fragment_tasten("#keys=" + halte + "AB", &tasten, &fehler));
    EXPECT_FALSE(
        fragment_tasten("#keys=" + std::string(fragment_laenge_grenze + 1, 'l'), &tasten, &fehler));
}

// A long run in steps is linkable: its keys counted as written, a key with
// its repetition one; what the repetitions spell out is bounded too.
TEST(TastenFragment, WiederholungenZaehlenEinmal) {
    std::string tasten, fehler;
    std::string lang;
    for (size_t i = 0; i < fragment_tasten_platz / 2; ++i) lang += i % 2 ? "a%5C{200}" : "b%5C{56}";
    EXPECT_TRUE(fragment_tasten("#keys=" + lang, &tasten, &fehler)) << fehler;
    EXPECT_EQ(tasten.size(), fragment_tasten_platz / 4 * 256);
    tasten.clear();
    EXPECT_FALSE(fragment_tasten("#keys=" + lang + lang + "c", &tasten, &fehler));
    EXPECT_EQ(fehler, "too many keys");
    const std::string grenze = std::to_string(fragment_tasten_wiederholt_platz);
    tasten.clear();
    EXPECT_TRUE(fragment_tasten("#keys=%5Cr%5C{" + grenze + "}", &tasten, &fehler)) << fehler;
    EXPECT_EQ(tasten, std::string(fragment_tasten_wiederholt_platz, '\r'));
    tasten.clear();
    EXPECT_FALSE(fragment_tasten("#keys=l%5Cr%5C{" + grenze + "}", &tasten, &fehler));
    EXPECT_TRUE(tasten.empty());
    EXPECT_FALSE(fragment_tasten("#keys=l%5C{999999999}", &tasten, &fehler));
    EXPECT_TRUE(tasten.empty());
}

// A link that holds the page for hours: 4096 holds of a minute each.
TEST(TastenFragment, HalteZusammenHoechstensEineMinute) {
    std::string halte;
    for (size_t i = 0; i < fragment_tasten_platz; ++i) halte += "%5C[60000]";
    std::string tasten, fehler;
    EXPECT_FALSE(fragment_tasten("#keys=" + halte, &tasten, &fehler));
    EXPECT_NE(fehler.find("at most 60 s"), std::string::npos) << fehler;
    EXPECT_NE(fehler.find("245760000 ms"), std::string::npos) << fehler;
}

}  // namespace
