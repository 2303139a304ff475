#pragma once
// Runs the built zyklor binary and reads back what it wrote: shared by the
// tests that drive the program from outside.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The binary's pictures are read back by every test that runs it.
#include "gemeinsam/png_datei.h"

struct Lauf {
    int status = -1;
    std::string aus;     // stdout
    std::string fehler;  // stderr
};

// A fresh directory under /tmp, removed with everything in it at the end.
class Ordner {
   public:
    Ordner();
    ~Ordner();
    Ordner(const Ordner&) = delete;
    Ordner& operator=(const Ordner&) = delete;
    std::string operator/(const std::string& name) const { return pfad_ + "/" + name; }

   private:
    std::string pfad_;
};

// zyklor with these arguments; stdout and stderr are collected.
Lauf Zyklor(const std::vector<std::string>& argumente);
// The same in a locale: sprache holds "NAME=value" entries of LC_ALL,
// LC_MESSAGES and LANG, which stand for the caller's own (Zyklor: none).
Lauf ZyklorImOrt(const std::vector<std::string>& argumente,
                 const std::vector<std::string>& sprache);

// The binary and its arguments as posix_spawn takes them: zeiger points into
// alle and ends with nullptr.
struct ZyklorArgv {
    std::vector<std::string> alle;
    std::vector<char*> zeiger;
};
void ZyklorArgvBauen(const std::vector<std::string>& argumente, ZyklorArgv* argv);

std::string DateiLesen(const std::string& pfad);
bool DateiDa(const std::string& pfad);
std::vector<std::string> Zeilen(const std::string& text);
// The fields of a CSV line without quotes.
std::vector<std::string> Felder(const std::string& zeile, char trenner = ',');
// Asks bedingung every 10 ms until it holds (true) or geduld_ms have
// passed (false): the one way the tests wait.
bool WartenBis(const std::function<bool()>& bedingung, long geduld_ms);
// The names in a folder, sorted.
std::vector<std::string> Namen(const std::string& ordner);
// Waits (at most 20 s, looking every 10 ms) until a file whose name begins
// with anfang exists in ordner and has at least groesse bytes.
bool WartenAufDatei(const std::string& ordner, const std::string& anfang, uintmax_t groesse);
