// Writes the view's names (maschine/sicht_namen.h) as the page's JavaScript:
// sicht_ereignis_zeiger as zyklorSichtEreignisZeiger, and so on. Built with
// the page's compiler and run by the build under node.
//   zyklor_sicht_namen ZIEL.js
#include "maschine/sicht_namen.h"

#include <cstdio>
#include <string>

namespace {

// zyklor and the name in camel case.
std::string JsName(const char* name) {
    std::string js = "zyklor";
    bool gross = true;
    for (const char* p = name; *p; ++p) {
        if (*p == '_') {
            gross = true;
            continue;
        }
        js += gross && *p >= 'a' && *p <= 'z' ? static_cast<char>(*p - 'a' + 'A') : *p;
        gross = false;
    }
    return js;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: zyklor_sicht_namen ZIEL.js\n", stderr);
        return 2;
    }
    std::string text = "// Written by the build from maschine/sicht_namen.h.\nvar ";
    const char* trenner = "";
#define ZYKLOR_SICHT_JS(name, wert)                                 \
    text += trenner + JsName(#name) + " = " + std::to_string(wert); \
    trenner = ",\n    ";
    ZYKLOR_SICHT_NAMEN(ZYKLOR_SICHT_JS)
#undef ZYKLOR_SICHT_JS
    text += ";\n";
    // Whole or not at all: a file cut short would look up to date to the build.
    const std::string halb = std::string(argv[1]) + ".neu";
    std::FILE* datei = std::fopen(halb.c_str(), "wb");
    if (!datei) {
        std::perror(halb.c_str());
        return 1;
    }
    const bool geschrieben = std::fwrite(text.data(), 1, text.size(), datei) == text.size();
    if (std::fclose(datei) != 0 || !geschrieben || std::rename(halb.c_str(), argv[1]) != 0) {
        std::perror(argv[1]);
        std::remove(halb.c_str());
        return 1;
    }
    return 0;
}
