// The progress line of long work on a terminal's stderr, through the real
// binary on a pseudo-terminal: redrawn in place and taken away at the end;
// nothing for quick work, nothing when stderr is no terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gemeinsam/lauf.h"

extern char** environ;

namespace {

// zyklor with its stderr on a new pseudo-terminal (stdin and stdout on
// /dev/null); ab_ms: the test hook for when the line shows, empty for the
// program's own.
Lauf AmTerminal(const std::vector<std::string>& argumente, const std::string& ab_ms) {
    Lauf lauf;
    const int herr = posix_openpt(O_RDWR | O_NOCTTY);
    if (herr < 0 || grantpt(herr) != 0 || unlockpt(herr) != 0) {
        ADD_FAILURE() << "no pseudo-terminal";
        return lauf;
    }
    std::vector<std::string> umgebung;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("ZYKLOR_FORTSCHRITT_AB_MS=", 0) != 0) umgebung.push_back(*e);
    if (!ab_ms.empty()) umgebung.push_back("ZYKLOR_FORTSCHRITT_AB_MS=" + ab_ms);
    std::vector<char*> env;
    for (std::string& e : umgebung) env.push_back(e.data());
    env.push_back(nullptr);
    ZyklorArgv argv;
    ZyklorArgvBauen(argumente, &argv);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 2, ptsname(herr), O_RDWR | O_NOCTTY, 0);
    posix_spawn_file_actions_addclose(&aktionen, herr);
    pid_t pid = -1;
    const int fehler = posix_spawn(&pid, argv.zeiger[0], &aktionen, nullptr, argv.zeiger.data(),
                                   env.data());
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0) {
        ADD_FAILURE() << "cannot start zyklor";
        close(herr);
        return lauf;
    }
    // Until the child's end closes the terminal's other side (EIO or EOF);
    // bounded so that a child that hangs fails instead.
    for (;;) {
        pollfd p = {herr, POLLIN, 0};
        if (poll(&p, 1, 60000) <= 0) {
            ADD_FAILURE() << "no end on the terminal";
            kill(pid, SIGKILL);
            break;
        }
        char puffer[4096];
        const ssize_t n = read(herr, puffer, sizeof puffer);
        if (n <= 0) break;
        lauf.fehler.append(puffer, static_cast<size_t>(n));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    close(herr);
    lauf.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return lauf;
}

struct Arbeit {
    const char* was;
    std::vector<std::string> argumente;
};

// The diagram's columns, the rounds of f^k, a fast run's steps: each long
// enough for some reports, each shown from the start by the test hook.
const std::vector<Arbeit> arbeiten = {
    {"diagram", {"--headless", "--feigenbaum", "transient=300000"}},
    {"graph of f^k", {"--headless", "--keys", "d2\\rk300000\\rl"}},
    {"fast run", {"--headless", "--keys", "i100000\\rlc"}},
};

TEST(Fortschritt, ZeileAmTerminalUndWegAmEnde) {
    for (const Arbeit& arbeit : arbeiten) {
        SCOPED_TRACE(arbeit.was);
        const Lauf lauf = AmTerminal(arbeit.argumente, "0");
        EXPECT_EQ(lauf.status, 0);
        const std::string& t = lauf.fehler;
        // Only progress lines, each from the line's start, the last one
        // cleared: nothing stays on the terminal.
        ASSERT_EQ(t.rfind("\rzyklor: ", 0), 0u) << t;
        EXPECT_NE(t.find(" %"), std::string::npos) << t;
        EXPECT_NE(t.find(" s left\033[K"), std::string::npos) << t;
        EXPECT_TRUE(t.ends_with("\033[K\r\033[K")) << t;
        EXPECT_EQ(t.find('\n'), std::string::npos) << t;
        // Without a terminal: nothing at all.
        setenv("ZYKLOR_FORTSCHRITT_AB_MS", "0", 1);
        const Lauf ohne = Zyklor(arbeit.argumente);
        unsetenv("ZYKLOR_FORTSCHRITT_AB_MS");
        EXPECT_EQ(ohne.status, 0);
        EXPECT_EQ(ohne.fehler, "");
    }
}

// Work that is over within the two seconds shows no line.
TEST(Fortschritt, KurzeArbeitZeigtNichts) {
    const Lauf lauf = AmTerminal({"--headless", "--feigenbaum", "transient=1000"}, "");
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.fehler, "");
}

}  // namespace
