/*
 * Helpers for tests that run zyklor as a whole program: a temporary folder, reading and splitting
 * its output, and waiting for something to happen. A run builds the arguments and the environment,
 * sends both output streams to files in a folder of its own, waits for the end and reads the files
 * before the folder is deleted on return.
 */
#include "gemeinsam/lauf.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

Ordner::Ordner() {
    // An array, not a pointer to a literal: mkdtemp writes the final name over the X's.
    char muster[] = "/tmp/zyklor_e2e_XXXXXX";
    pfad_ = mkdtemp(muster);
}

Ordner::~Ordner() {
    // With an error_code remove_all reports failures there instead of throwing out of the
    // destructor.
    std::error_code fehler;
    std::filesystem::remove_all(pfad_, fehler);
}

std::string DateiLesen(const std::string& pfad) {
    // A file that cannot be opened gives an empty string, just like an empty file.
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

bool DateiDa(const std::string& pfad) {
    return access(pfad.c_str(), F_OK) == 0;
}

std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    std::istringstream strom(text);
    // A newline at the end adds no empty line: "a\nb\n" gives two.
    for (std::string zeile; std::getline(strom, zeile);) zeilen.push_back(zeile);
    return zeilen;
}

std::vector<std::string> Felder(const std::string& zeile) {
    // Starts with one empty field, so there is always one more field than commas: "a,,b" gives
    // three, the middle one empty.
    std::vector<std::string> felder(1);
    for (char c : zeile) {
        if (c == ',')
            felder.emplace_back();
        else
            felder.back() += c;
    }
    return felder;
}

// zeiger points into the strings of alle, so alle must not change afterwards. The pointers are
// appended, so argv has to come in fresh.
void ZyklorArgvBauen(const std::vector<std::string>& argumente, ZyklorArgv* argv) {
    argv->alle = {ZYKLOR_BINARY};
    argv->alle.insert(argv->alle.end(), argumente.begin(), argumente.end());
    for (std::string& a : argv->alle) argv->zeiger.push_back(a.data());
    argv->zeiger.push_back(nullptr);
}

Lauf Zyklor(const std::vector<std::string>& argumente) {
    return ZyklorImOrt(argumente, {});
}

Lauf ZyklorImOrt(const std::vector<std::string>& argumente,
                 const std::vector<std::string>& sprache) {
    // The messages follow the locale: without these, the English ones
    // whatever the locale of whoever runs the tests.
    std::vector<std::string> umgebung = sprache;
    for (char** e = environ; *e; ++e) {
        const std::string eintrag = *e;
        bool ort = false;
        // The names include the equals sign, so LANG= does not also drop LANGUAGE=.
        for (const char* name : {"LC_ALL=", "LC_MESSAGES=", "LANG="})
            ort = ort || eintrag.rfind(name, 0) == 0;
        if (!ort) umgebung.push_back(eintrag);
    }
    std::vector<char*> envp;
    for (std::string& eintrag : umgebung) envp.push_back(eintrag.data());
    envp.push_back(nullptr);
    Ordner ordner;
    const std::string aus = ordner / "aus", fehler = ordner / "fehler";
    ZyklorArgv argv;
    ZyklorArgvBauen(argumente, &argv);

    posix_spawn_file_actions_t umleitung;
    posix_spawn_file_actions_init(&umleitung);
    posix_spawn_file_actions_addopen(&umleitung, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&umleitung, 1, aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&umleitung, 2, fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    Lauf lauf;
    pid_t kind = 0;
    if (posix_spawn(&kind, argv.zeiger[0], &umleitung, nullptr, argv.zeiger.data(), envp.data()) ==
        0) {
        int status = 0;
        // An exit code is kept as it is, a signal becomes 128 plus its number, as in a shell:
        // SIGKILL, 9, gives 137. If the start fails, status keeps its initial value.
        if (waitpid(kind, &status, 0) == kind)
            lauf.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&umleitung);
    lauf.aus = DateiLesen(aus);
    lauf.fehler = DateiLesen(fehler);
    return lauf;
}

std::vector<std::string> Felder(const std::string& zeile, char trenner) {
    std::vector<std::string> felder(1);
    for (char c : zeile) {
        if (c == trenner)
            felder.emplace_back();
        else
            felder.back() += c;
    }
    return felder;
}

std::vector<std::string> Namen(const std::string& ordner) {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(ordner)) namen.push_back(e.path().filename());
    // A directory is listed in no fixed order; sorting lets tests compare the names directly.
    std::sort(namen.begin(), namen.end());
    return namen;
}

// The condition is asked before the time is checked, so it is tried at least once even with a
// patience of 0, and once more after the last sleep.
bool WartenBis(const std::function<bool()>& bedingung, long geduld_ms) {
    const auto frist = std::chrono::steady_clock::now() + std::chrono::milliseconds(geduld_ms);
    while (!bedingung()) {
        if (std::chrono::steady_clock::now() >= frist) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

bool WartenAufDatei(const std::string& ordner, const std::string& anfang, uintmax_t groesse) {
    return WartenBis(
        [&] {
            std::error_code fehler;
            for (const auto& e : std::filesystem::directory_iterator(ordner, fehler)) {
                // On an error file_size returns the largest uintmax_t, which would pass for big
                // enough; hence the check of fehler after it. A file that vanishes meanwhile just
                // means another round.
                if (e.path().filename().string().rfind(anfang, 0) == 0 &&
                    std::filesystem::file_size(e.path(), fehler) >= groesse && !fehler)
                    return true;
            }
            return false;
        },
        20000);
}
