#pragma once
// A backend for the console's unit tests: keys from a string; when they are
// used up, a blocking read stops the machine, which here throws Angehalten.
#include <string>

struct Angehalten {
    int status;
};

struct TestMaschine {
    std::string tasten;
    size_t naechste = 0;
    int wartepunkte = 0;
};

// Installs the backend with these keys (and the stop hook); the console is
// reset. Returns the machine for inspecting it.
TestMaschine& TestMaschineStarten(const std::string& tasten);
void TestMaschineBeenden();
// A screen row without its trailing blanks.
std::string Zeile(int zeile);
