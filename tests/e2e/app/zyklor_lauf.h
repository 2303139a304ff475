#pragma once
// Runs the built program on the headless machine and collects its outputs.
#include <string>
#include <vector>

struct ZyklorErgebnis {
    int status = -1;
    std::vector<std::string> zeilen;  // the 25 lines of --text, UTF-8
    std::string tonlog;               // --sound-log
    std::string png;                  // --png, the file's bytes
    // --frames: the text screen at every wait for a key or a line.
    std::vector<std::vector<std::string>> bilder;
};

// Keys in the notation of --keys (\r, \e, \xNN ...); weitere: more options.
ZyklorErgebnis ZyklorLaufen(const std::string& tasten,
                            const std::vector<std::string>& weitere = {});
