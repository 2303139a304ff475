// The key notation of --keys and of key files: escapes, and the timing
// escapes as steps of their own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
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
    // A repetition: the key before it so many times in all.
    {"l\\r\\{3}x\\{1}", false, "l\r\r\rx", true},
    {"\\x00\\{2}", false, "\0\0"s, true},
    {"a\n\\{2}", true, "aa", true},  // a file's line break is no key
    {"\\{2}", false, "", false},
    {"a\\w\\{2}", false, "", false},
    {"a\\[5]\\{2}", false, "", false},
    {"a\\{0}", false, "", false},
    {"a\\{}", false, "", false},
    {"a\\{12", false, "", false},
    {"a\\{1234567890}", false, "", false},
    {"a\\{4194305}", false, "", false},  // more keys than a command line holds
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


// A key file is read in pieces: an escape cut by a piece's end is the same
// escape, a bad one stays bad, and the steps come back as from the text.
std::string Steps(const Tastenfolge& folge) {
    std::string text;
    for (const TastenSchritt& s : folge)
        text += std::to_string(s.art) + ":" + std::to_string(s.wert) + " ";
    return text;
}

class TastenDatei : public ::testing::Test {
   protected:
    void SetUp() override {
        char muster[] = "/tmp/zyklor_tasten_XXXXXX";
        ASSERT_NE(mkdtemp(muster), nullptr);
        ordner = muster;
    }
    void TearDown() override {
        std::remove((ordner + "/t").c_str());
        rmdir(ordner.c_str());
    }
    bool Lesen(const std::string& inhalt, Tastenfolge* folge, std::string* fehler) {
        FILE* datei = std::fopen((ordner + "/t").c_str(), "wb");
        EXPECT_NE(datei, nullptr);
        std::fwrite(inhalt.data(), 1, inhalt.size(), datei);
        std::fclose(datei);
        uint64_t bytes = 7;
        const bool gut = tastenfolge_datei_lesen((ordner + "/t").c_str(), folge, &bytes, fehler);
        if (gut) {
            EXPECT_EQ(bytes, 7 + inhalt.size());
        }
        return gut;
    }
    std::string ordner;
};

TEST_F(TastenDatei, EscapesUeberDieStueckgrenze) {
    const size_t stueck = size_t{1} << 16;
    for (const char* escape : {"\\[123456789]", "\\x4F", "\\w", "\\\\", "\\r\n", "\\[0]", "\\{123}"}) {
        for (size_t vor = 1; vor <= 13; ++vor) {
            SCOPED_TRACE(std::string(escape) + " " + std::to_string(vor));
            const std::string inhalt =
                std::string(stueck - vor, 'a') + escape + "b\\wc\\[5]" + std::string(stueck, 'd');
            Tastenfolge erwartet, gelesen;
            std::string fehler;
            ASSERT_TRUE(tastenfolge_aufloesen(inhalt, true, &erwartet, &fehler)) << fehler;
            ASSERT_TRUE(Lesen(inhalt, &gelesen, &fehler)) << fehler;
            ASSERT_EQ(gelesen.size(), erwartet.size());
            EXPECT_EQ(Steps(gelesen), Steps(erwartet));
            for (size_t i = stueck - vor - 2; i < stueck + 16; ++i) {
                EXPECT_EQ(gelesen[i].art, erwartet[i].art) << i;
                EXPECT_EQ(gelesen[i].wert, erwartet[i].wert) << i;
            }
        }
    }
    for (size_t vor = 1; vor <= 3; ++vor) {
        Tastenfolge gelesen;
        std::string fehler;
        EXPECT_FALSE(Lesen(std::string(stueck - vor, 'a') + "\\q" + std::string(20, 'e'), &gelesen,
                           &fehler));
        EXPECT_EQ(fehler, "unknown escape '\\q'");
    }
}

// The steps held at a byte a key, the holds beside them: read back by
// index and in order alike, also after a folge is appended.
TEST(Tastennotation, FolgeWieEinVektor) {
    Tastenfolge folge = {{TastenSchritt::halten_ms, 9},
                         {TastenSchritt::taste, 0},
                         {TastenSchritt::bis_wartepunkt, 0},
                         {TastenSchritt::taste, 255}};
    Tastenfolge dazu;
    std::string fehler;
    ASSERT_TRUE(tastenfolge_aufloesen("\\[999999999]\\x00", false, &dazu, &fehler));
    folge.append(dazu);
    EXPECT_EQ(Steps(folge), "2:9 0:0 1:0 0:255 2:999999999 0:0 ");
    EXPECT_EQ(folge.back().wert, 0u);
    EXPECT_EQ(folge[4].art, TastenSchritt::halten_ms);
    EXPECT_EQ(folge[4].wert, 999999999u);
    EXPECT_EQ(folge[2].art, TastenSchritt::bis_wartepunkt);
    EXPECT_EQ(folge[1].art, TastenSchritt::taste);
    EXPECT_EQ(folge.tasten.size(), 6u);
}

}  // namespace
