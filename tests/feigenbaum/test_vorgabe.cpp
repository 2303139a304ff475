// The diagram's settings as text: defaults, every name, the bad items.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "feigenbaum/vorgabe.h"

namespace {

// Starts from a zeroed struct, so the defaults a test sees were put there by
// FeigenbaumVorgabeLesen itself. A refused text is reported with its message, but the caller still
// goes on with v.
FeigenbaumVorgabe Lesen(const std::string& text) {
    FeigenbaumVorgabe v{};
    std::string fehler;
    EXPECT_TRUE(FeigenbaumVorgabeLesen(text, &v, &fehler)) << text << ": " << fehler;
    return v;
}

TEST(FeigenbaumVorgabe, LeerIstDieLogistischeMitIhrenVorgaben) {
    // Compared with EXPECT_EQ, without tolerance: 2.8 or 0.1 must be the very double of the
    // literal.
    const FeigenbaumVorgabe v = Lesen("");
    EXPECT_EQ(v.map_nr, 2);
    EXPECT_EQ(v.von, 2.8);
    EXPECT_EQ(v.bis, 4.0);
    EXPECT_EQ(v.ymin, 0.0);
    EXPECT_EQ(v.ymax, 1.0);
    EXPECT_EQ(v.start, 0.1);
    EXPECT_EQ(v.vorlauf, 1000);
    EXPECT_EQ(v.punkte, 1000);
    EXPECT_EQ(v.breite, 544);
    EXPECT_EQ(v.hoehe, 304);
    EXPECT_EQ(v.gitter, 0);
}

TEST(FeigenbaumVorgabe, JederName) {
    // With param=b the range 1.5 to 1.75 is that of b, so a is the parameter to fix here; an item
    // for b would be refused.
    const FeigenbaumVorgabe v = Lesen(
        "map=1,param=b,from=1.5,to=1.75,ymin=-0.5,ymax=0.75,start=0.2,transient=0,points=7,"
        "a=0.25,width=3,height=9,grid=1");
    EXPECT_EQ(v.map_nr, 1);
    EXPECT_EQ(v.parameter, 'b');
    EXPECT_EQ(v.von, 1.5);
    EXPECT_EQ(v.bis, 1.75);
    EXPECT_EQ(v.ymin, -0.5);
    EXPECT_EQ(v.ymax, 0.75);
    EXPECT_EQ(v.start, 0.2);
    EXPECT_EQ(v.vorlauf, 0);
    EXPECT_EQ(v.punkte, 7);
    EXPECT_EQ(v.a, 0.25);
    EXPECT_EQ(v.breite, 3);
    EXPECT_EQ(v.hoehe, 9);
    EXPECT_EQ(v.gitter, 1);
    // Over a, b stays fixed at the program's value unless given.
    const FeigenbaumVorgabe w = Lesen("map=1");
    // With no param given, map 1 runs over a.
    EXPECT_EQ(w.parameter, 'a');
    EXPECT_EQ(w.b, 1.95);
    EXPECT_EQ(w.ymin, -1.0);
    // The fixed parameter can be given, and it keeps its default otherwise: b = 1.5 while a runs,
    // a = 0.5138205128 while b runs.
    EXPECT_EQ(Lesen("map=1,param=a,b=1.5").b, 1.5);
    EXPECT_EQ(Lesen("map=1,param=b").a, 0.5138205128);
}

// A number's text gives the bits the menu's entry gives it: strtold, then
// rounded to double.
TEST(FeigenbaumVorgabe, ZahlenWieImMenue) {
    // Rounding first to long double and then to double can differ in the last bit from rounding
    // once, so the expected value takes the same two steps. Every text is below 4, which keeps
    // from..to a valid range with to=4.
    for (const char* text : {"3.2", "3.8284271247461903", "0.1", "-1e-3", "2.5E0"}) {
        const FeigenbaumVorgabe v = Lesen(std::string("from=") + text + ",to=4");
        EXPECT_EQ(v.von, AufDatentyp(std::strtold(text, nullptr))) << text;
    }
}

// The message is compared as a whole, so a change of wording in the reader has to be made here
// too.
struct Fall {
    const char* text;
    const char* fehler;
};

// An item can be wrong only against a default: from=4.5 lies above the default to of 4, ymax=-1
// below the default ymin of 0, and mark=2.7 below the default from of 2.8. The message then names
// the item that was given. If both ends are given, as in from=3.5,to=3, it names the lower end,
// from. A comma at the end or a doubled one makes an empty item, which is an error as well.
TEST(FeigenbaumVorgabe, FehlerNennenDenPosten) {
    const Fall faelle[] = {
        {"map=4", "item 'map=4': the map is 1 (Lorenz) or 2 (logistic)"},
        {"map=", "item 'map=': the map is 1 (Lorenz) or 2 (logistic)"},
        {"from=x", "item 'from=x': not a finite number"},
        {"from= 3", "item 'from= 3': not a finite number"},
        {"to=3.5x", "item 'to=3.5x': not a finite number"},
        {"ymax=nan", "item 'ymax=nan': not a finite number"},
        {"start=1e999", "item 'start=1e999': not a finite number"},
        {"farbe=3", "item 'farbe=3': unknown name (map, param, from, to, ymin, ymax, start, "
                    "transient, points, a, b, width, height, grid, mark)"},
        {"points", "item 'points': not name=value"},
        {"map=2,", "item '': not name=value"},
        {"map=2,,to=4", "item '': not name=value"},
        {"to=4,to=4", "item 'to=4': given twice"},
        {"map=2,a=3", "item 'a=3': only map 1 has param, a and b (map 2 runs over from..to)"},
        {"param=a", "item 'param=a': only map 1 has param, a and b (map 2 runs over from..to)"},
        {"map=1,param=c", "item 'param=c': param is a or b"},
        {"map=1,a=0.5", "item 'a=0.5': this parameter runs over from..to; fix the other one"},
        {"map=1,param=b,b=2", "item 'b=2': this parameter runs over from..to; fix the other one"},
        {"from=3.5,to=3", "item 'from=3.5': from must not be above to"},
        {"from=4.5", "item 'from=4.5': from must not be above to"},
        {"ymin=0.5,ymax=0.5", "item 'ymin=0.5': ymin must be below ymax"},
        {"ymax=-1", "item 'ymax=-1': ymin must be below ymax"},
        {"mark=2.7", "item 'mark=2.7': the marked parameter lies outside from..to"},
        {"from=3,to=3.5,mark=3.6", "item 'mark=3.6': the marked parameter lies outside from..to"},
        {"mark=x", "item 'mark=x': not a finite number"},
        {"transient=-1", "item 'transient=-1': not a whole number from 0 to 1000000000"},
        {"transient=1000000001", "item 'transient=1000000001': not a whole number from 0 to 1000000000"},
        {"points=0", "item 'points=0': not a whole number from 1 to 100000"},
        {"points=1.5", "item 'points=1.5': not a whole number from 1 to 100000"},
        {"width=4097", "item 'width=4097': not a whole number from 1 to 4096"},
        {"height=99999999999", "item 'height=99999999999': not a whole number from 1 to 4096"},
        {"grid=2", "item 'grid=2': not a whole number from 0 to 1"},
    };
    for (const Fall& f : faelle) {
        FeigenbaumVorgabe v = FeigenbaumVorgabeStandard(2, 'a');
        // 17 is neither the default of 1000 nor a value from the table, so both a partly stored
        // text and a reset to the defaults would show.
        v.punkte = 17;
        std::string fehler;
        EXPECT_FALSE(FeigenbaumVorgabeLesen(f.text, &v, &fehler)) << f.text;
        EXPECT_EQ(fehler, f.fehler) << f.text;
        EXPECT_EQ(v.punkte, 17) << f.text;  // unchanged
    }
}


// The view's range as ITEMS for a link: only what differs from the map's
// defaults, and it reads back to the same bits.
TEST(FeigenbaumVorgabe, AlsTextGelesenDieselbenBits) {
    // Each pair is the text read and the text expected back. Items equal to the default are left
    // out. 3.8284271247461903 has 17 significant digits, which is always enough to get the same
    // double back. start=-0 must keep its sign.
    const char* faelle[][2] = {
        {"", ""},
        {"from=3.5,to=3.5703125,ymax=0.9", "from=3.5,to=3.5703125,ymax=0.9"},
        {"to=3.8284271247461903,transient=4000,grid=1", "to=3.8284271247461903,transient=4000,grid=1"},
        {"map=1,param=b,from=1.5,a=0.25", "map=1,param=b,from=1.5,a=0.25"},
        {"map=1,b=1.9", "map=1,b=1.9"},
        {"from=2.80000000000000004", ""},  // the same double as the default
        {"start=-0", "start=-0"},
    };
    for (const auto& fall : faelle) {
        const FeigenbaumVorgabe v = Lesen(fall[0]);
        const std::string text = FeigenbaumVorgabeText(v);
        EXPECT_EQ(text, fall[1]) << fall[0];
        // Reads what FeigenbaumVorgabeText wrote, not the expected text, so the round trip is
        // checked even if the line above fails.
        const FeigenbaumVorgabe zurueck = Lesen(text);
        // The bytes are compared because == takes -0.0 and 0.0 as equal and would miss a lost
        // sign, as in start=-0.
        EXPECT_EQ(std::memcmp(&v.von, &zurueck.von, sizeof v.von), 0) << text;
        EXPECT_EQ(std::memcmp(&v.bis, &zurueck.bis, sizeof v.bis), 0) << text;
        EXPECT_EQ(std::memcmp(&v.start, &zurueck.start, sizeof v.start), 0) << text;
        EXPECT_EQ(std::memcmp(&v.ymax, &zurueck.ymax, sizeof v.ymax), 0) << text;
        EXPECT_EQ(std::memcmp(&v.a, &zurueck.a, sizeof v.a), 0) << text;
        EXPECT_EQ(std::memcmp(&v.b, &zurueck.b, sizeof v.b), 0) << text;
        EXPECT_EQ(v.map_nr, zurueck.map_nr);
        EXPECT_EQ(v.parameter, zurueck.parameter);
        EXPECT_EQ(v.vorlauf, zurueck.vorlauf);
        EXPECT_EQ(v.gitter, zurueck.gitter);
    }
}

}  // namespace
