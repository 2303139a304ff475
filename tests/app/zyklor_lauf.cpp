/*
 * Runs the program headless as a child process on a script of keys and gathers its exit status,
 * screen text, sound log, PNG and numbered frames. Each run writes into a fresh directory under
 * /tmp, which is read back once the child has ended and then cleared away.
 */
#include "zyklor_lauf.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// A file that cannot be opened reads as empty, the same as an empty one.
std::string DateiLesen(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

std::vector<std::string> ZeilenTeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    std::istringstream strom(text);
    for (std::string zeile; std::getline(strom, zeile);) zeilen.push_back(zeile);
    return zeilen;
}

// Gives the exit code, 128 plus the signal number for a killed child (SIGSEGV, 11, gives 139), or
// -1 when spawning or waiting fails.
int Starten(const std::vector<std::string>& argumente) {
    std::vector<char*> argv;
    for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

ZyklorErgebnis ZyklorLaufen(const std::string& tasten, const std::vector<std::string>& weitere) {
    // A writable array, since mkdtemp replaces the X's in place.
    char vorlage[] = "/tmp/zyklor_app_XXXXXX";
    const std::string ordner = mkdtemp(vorlage);
    const std::string text = ordner + "/t.txt", ton = ordner + "/ton.txt", png = ordner + "/b.png";
    const std::string bilder = ordner + "/bilder";
    std::vector<std::string> argumente = {ZYKLOR_BINARY, "--headless", "--keys",      tasten,
                                          "--text",      text,         "--sound-log", ton,
                                          "--png",       png,          "--frames",    bilder};
    argumente.insert(argumente.end(), weitere.begin(), weitere.end());
    ZyklorErgebnis ergebnis;
    ergebnis.status = Starten(argumente);
    ergebnis.zeilen = ZeilenTeilen(DateiLesen(text));
    ergebnis.tonlog = DateiLesen(ton);
    ergebnis.png = DateiLesen(png);
    // Frames count from 0001; the first number without a .txt ends the loop.
    for (int nr = 1;; ++nr) {
        char name[32];
        std::snprintf(name, sizeof name, "/%04d", nr);
        const std::string bild = bilder + name;
        if (access((bild + ".txt").c_str(), F_OK) != 0) break;
        ergebnis.bilder.push_back(ZeilenTeilen(DateiLesen(bild + ".txt")));
        std::remove((bild + ".txt").c_str());
        std::remove((bild + ".png").c_str());
    }
    for (const std::string& pfad : {text, ton, png}) std::remove(pfad.c_str());
    // rmdir takes only empty directories, so the files go first and the inner directory before the
    // outer.
    rmdir(bilder.c_str());
    rmdir(ordner.c_str());
    return ergebnis;
}
