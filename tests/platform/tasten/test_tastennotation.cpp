// The key notation of --keys and of key files: escapes, and the timing
// escapes as steps of their own.
#include <gtest/gtest.h>

#include <string>

#include "tasten/tasten_bytes.h"
#include "tasten/tastenfolge.h"

namespace {

using namespace std::string_literals;

struct Notation {
    const char* text;
    bool datei;          // the line breaks of a script file are no keys
    std::string tasten;  // empty with ok false: a bad escape
    bool ok;
};

const Notation notationen[] = {
    {"l c x", false, "l c x", true},
    {"\\r\\n\\t\\e\\b\\\\", false, "\r\n\t\x1b\b\\", true},
    {"\\x00\\x3B\\xff\\xAb", false, "\0;\xff\xab"s, true},
    {"a\nb", false, "a\nb", true},  // typed as it stands on the command line
    {"m\r\n2\\r\nE\n", true, "m2\rE", true},
    {"\\q", false, "", false},
    {"\\x4", false, "", false},
    {"\\xg0", false, "", false},
    {"abc\\", false, "", false},
    {"\\\n", true, "", false},  // an escape does not span lines
    {"a\\wb\\[250]c\\[0]", false, "abc", true},  // the timing escapes type nothing
    {"\\[]", false, "", false},
    {"\\[12", false, "", false},
    {"\\[1x]", false, "", false},
    {"\\[1234567890]", false, "", false},  // more than 9 digits
    {"\\W", false, "", false},
};

TEST(Tastennotation, ZeitescapesAlsSchritte) {
    Tastenfolge folge;
    std::string fehler;
    ASSERT_TRUE(tastenfolge_aufloesen("l\\w\\[1500]\\x00;", false, &folge, &fehler)) << fehler;
    ASSERT_EQ(folge.size(), 5u);
    EXPECT_EQ(folge[0].art, TastenSchritt::taste);
    EXPECT_EQ(folge[0].wert, unsigned('l'));
    EXPECT_EQ(folge[1].art, TastenSchritt::bis_wartepunkt);
    EXPECT_EQ(folge[2].art, TastenSchritt::halten_ms);
    EXPECT_EQ(folge[2].wert, 1500u);
    EXPECT_EQ(folge[3].wert, 0u);
    EXPECT_EQ(folge[4].wert, unsigned(';'));
}

TEST(Tastennotation, Tabelle) {
    for (const Notation& n : notationen) {
        SCOPED_TRACE(n.text);
        std::string tasten = "vorher", fehler;
        EXPECT_EQ(tasten_aufloesen(n.text, n.datei, &tasten, &fehler), n.ok);
        if (n.ok) {
            EXPECT_EQ(tasten, "vorher" + n.tasten);
        } else {
            EXPECT_FALSE(fehler.empty());
        }
    }
}

}  // namespace
