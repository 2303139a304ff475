// The window without a display: one line that points to --headless, status 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "gemeinsam/lauf.h"

namespace {

// Sets an environment variable for the life of the object.
class Umgebung {
   public:
    Umgebung(const char* name, const char* wert) : name_(name) {
        if (const char* alt = std::getenv(name)) alt_ = alt, hatte_ = true;
        if (wert) {
            setenv(name, wert, 1);
        } else {
            unsetenv(name);
        }
    }
    ~Umgebung() {
        if (hatte_) {
            setenv(name_, alt_.c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

   private:
    const char* name_;
    std::string alt_;
    bool hatte_ = false;
};

// SDL on its own would fall back to a driver that draws nowhere and the
// program would wait for keys that cannot come.
TEST(FensterStart, OhneAnzeigeEineZeileUndStatus1) {
    const Umgebung treiber("SDL_VIDEODRIVER", nullptr), anzeige("DISPLAY", nullptr),
        wayland("WAYLAND_DISPLAY", nullptr);
    for (const std::vector<std::string>& argumente :
         {std::vector<std::string>{}, std::vector<std::string>{"--scale", "2", "--mute"}}) {
        const Lauf lauf = Zyklor(argumente);
        EXPECT_EQ(lauf.status, 1);
        EXPECT_EQ(std::count(lauf.fehler.begin(), lauf.fehler.end(), '\n'), 1) << lauf.fehler;
        EXPECT_NE(lauf.fehler.find("--headless"), std::string::npos) << lauf.fehler;
        EXPECT_EQ(lauf.aus, "");
    }
}

}  // namespace
