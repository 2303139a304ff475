// The window backend on SDL's dummy video driver and disk audio driver:
// events pushed into SDL's queue come out as keys, hotkeys stay in the
// window, closing ends the program, and the speaker's sound lands in a file.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/fenster/tonanalyse.h"
#include "konsole/konsole.h"
#include "maschine/backend.h"
#include "maschine/backend.h"
#include "sdl/fenster.h"

namespace {

struct Angehalten {
    int status;
};

[[noreturn]] void anhalten_werfen(int status) {
    throw Angehalten{status};
}

// A window in a fresh working directory; the sound goes to ton.raw there.
class SdlFenster : public ::testing::Test {
   protected:
    void SetUp() override {
        char muster[] = "/tmp/zyklor_sdl_XXXXXX";
        ordner_ = mkdtemp(muster);
        vorher_ = std::filesystem::current_path();
        std::filesystem::current_path(ordner_);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (ordner_ + "/ton.raw").c_str(), 1);
        // Slower than real time: the queue never runs dry, whatever the load.
        setenv("SDL_DISKAUDIODELAY", "30", 1);
        kon_zuruecksetzen();
        plat_anhalte_rueck_setzen(anhalten_werfen);
        fenster_ = sdl_backend_oeffnen(FensterOptionen{1, false, false});
        ASSERT_NE(fenster_, nullptr);
        backend_setzen(fenster_);
    }
    void TearDown() override {
        backend().ende();
        backend_setzen(nullptr);
        plat_anhalte_rueck_setzen(nullptr);
        std::filesystem::current_path(vorher_);
        std::filesystem::remove_all(ordner_);
    }

    // Every key code that is waiting now.
    std::vector<int> tasten() {
        std::vector<int> codes;
        SDL_Delay(2);  // past the poll's once-a-millisecond limit
        for (int code; (code = fenster_->taste(false)) >= 0;) codes.push_back(code);
        return codes;
    }

    std::string ordner_;
    std::filesystem::path vorher_;
    const Backend* fenster_ = nullptr;
};

// A key press the way SDL's X11 driver reports it: the press, then its text.
void druecken(SDL_Scancode scancode, SDL_Keycode taste, Uint16 mod, const char* text,
              bool wiederholt = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.repeat = wiederholt;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = taste;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
    if (!text) return;
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    SDL_strlcpy(t.text.text, text, sizeof t.text.text);
    SDL_PushEvent(&t);
}

TEST_F(SdlFenster, TastenKommenInDerReihenfolgeDesTippens) {
    druecken(SDL_SCANCODE_L, SDLK_l, KMOD_NONE, "l");
    druecken(SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, KMOD_NONE, "\xC3\xA4");  // ä, German layout
    druecken(SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE, nullptr);
    druecken(SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE, nullptr, true);  // held down
    druecken(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, nullptr);
    druecken(SDL_SCANCODE_C, SDLK_c, KMOD_NONE, "c");
    druecken(SDL_SCANCODE_C, SDLK_c, KMOD_NONE, "c", true);
    EXPECT_EQ(tasten(), (std::vector<int>{'l', 0x84, 0, 72, 0, 72, 13, 'c', 'c'}));
}

TEST_F(SdlFenster, AltBuchstabeIstEineTasteOhneZeichen) {
    // X11 sends the plain letter as text with left Alt held: it is no second key.
    druecken(SDL_SCANCODE_Q, SDLK_q, KMOD_LALT, "q");
    // AltGr+Q on a German keyboard types @.
    druecken(SDL_SCANCODE_Q, SDLK_q, KMOD_RALT, "@");
    druecken(SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL, nullptr);
    EXPECT_EQ(tasten(), (std::vector<int>{0, 16, '@', 3}));
}

TEST_F(SdlFenster, FotoTasteUndVollbildTasteErreichenDasProgrammNicht) {
    kon_printf("Hallo");
    druecken(SDL_SCANCODE_F5, SDLK_F5, KMOD_LCTRL, nullptr);
    druecken(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT, nullptr);
    druecken(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT, nullptr);
    druecken(SDL_SCANCODE_F5, SDLK_F5, KMOD_LCTRL, nullptr);
    druecken(SDL_SCANCODE_F5, SDLK_F5, KMOD_NONE, nullptr);
    EXPECT_EQ(tasten(), (std::vector<int>{0, 63}));
    // Numbered on: an existing name is never overwritten.
    EXPECT_TRUE(std::filesystem::exists("zyklor-0001.png"));
    EXPECT_TRUE(std::filesystem::exists("zyklor-0002.png"));
    EXPECT_GT(std::filesystem::file_size("zyklor-0001.png"), 100u);
}

// A FIFO of the first name (which opening would wait on) is taken like a
// file: the screenshot goes to the next name, and at once.
TEST_F(SdlFenster, FotoUebergehtEineFifo) {
    ASSERT_EQ(mkfifo("zyklor-0001.png", 0600), 0);
    druecken(SDL_SCANCODE_F5, SDLK_F5, KMOD_LCTRL, nullptr);
    EXPECT_EQ(tasten(), std::vector<int>{});
    EXPECT_TRUE(std::filesystem::is_fifo("zyklor-0001.png"));
    EXPECT_GT(std::filesystem::file_size("zyklor-0002.png"), 100u);
}

// Closing the window ends the program at once, with status 0, wherever it
// waits or polls.
enum class Wo { tastenwarten, tastenabfrage, uhr };

int anhaltestatus(const Backend* fenster, Uint32 ereignis, Wo wo) {
    SDL_Event e{};
    e.type = ereignis;
    if (ereignis == SDL_WINDOWEVENT) e.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&e);
    try {
        switch (wo) {
            case Wo::tastenwarten:
                fenster->taste(true);
                break;
            case Wo::tastenabfrage:
                // Fast mode polls; within a few milliseconds a poll looks at SDL's events.
                for (Uint64 ende = SDL_GetTicks64() + 5000; SDL_GetTicks64() < ende;)
                    fenster->taste(false);
                break;
            case Wo::uhr:
                fenster->warte_ms(60000);
                break;
        }
    } catch (const Angehalten& a) {
        return a.status;
    }
    return -1;
}

TEST_F(SdlFenster, SchliessenBeimWartenAufEineTaste) {
    EXPECT_EQ(anhaltestatus(fenster_, SDL_WINDOWEVENT, Wo::tastenwarten), 0);
}

TEST_F(SdlFenster, SchliessenImSchnelllauf) {
    EXPECT_EQ(anhaltestatus(fenster_, SDL_WINDOWEVENT, Wo::tastenabfrage), 0);
}

TEST_F(SdlFenster, SchliessenWaehrendDieUhrWartet) {
    EXPECT_EQ(anhaltestatus(fenster_, SDL_QUIT, Wo::uhr), 0);
}

// A device that stops taking sound (unplugged, a stuck driver) must not
// hang the wait: the program goes on silent.
TEST_F(SdlFenster, EinStehendesTongeraetHaeltDasProgrammNichtAuf) {
    SDL_PauseAudioDevice(2, 1);  // the first device opened has the id 2
    testing::internal::CaptureStderr();
    fenster_->ton_an(440);
    fenster_->warte_ms(50);
    fenster_->ton_aus();
    fenster_->warte_ms(10);
    const std::string meldung = testing::internal::GetCapturedStderr();
    EXPECT_NE(meldung.find("sound output stopped"), std::string::npos) << meldung;
}

TEST(SdlOhneAnzeige, OeffnenScheitertMitEinerMeldung) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // A driver that does not exist, and SDL's own choice, which ends at a
    // driver that draws nowhere.
    for (const char* treiber : {"keiner", static_cast<const char*>(nullptr)}) {
        SDL_Quit();  // a window of an earlier test in this process keeps the driver
        if (treiber) {
            setenv("SDL_VIDEODRIVER", treiber, 1);
        } else {
            unsetenv("SDL_VIDEODRIVER");
        }
        testing::internal::CaptureStderr();
        EXPECT_EQ(sdl_backend_oeffnen(FensterOptionen{}), nullptr);
        const std::string meldung = testing::internal::GetCapturedStderr();
        EXPECT_NE(meldung.find("--headless"), std::string::npos) << meldung;
        EXPECT_EQ(std::count(meldung.begin(), meldung.end(), '\n'), 1) << meldung;
    }
}

}  // namespace
