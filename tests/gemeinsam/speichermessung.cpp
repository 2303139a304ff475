// zyklor_speichermessung PROGRAM [ARGUMENT...]: runs PROGRAM as its child
// and writes "<wait status> <peak resident KiB>\n" of that child to
// descriptor 3, which PROGRAM does not get.
//
// A process's peak takes in the peak of the address space it had before
// its exec: a child spawned by a test process that earlier tests made large
// starts with the test's peak. This process is small, so its child's peak
// is the child's own.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2 || fcntl(3, F_SETFD, FD_CLOEXEC) != 0) return 2;
    const pid_t selbst = getpid();
    const pid_t kind = fork();
    if (kind < 0) return 1;
    if (kind == 0) {
        // A test that gives up on this process kills it; the child goes with it.
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != selbst) _exit(127);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    struct rusage verbrauch {};
    if (wait4(kind, &status, 0, &verbrauch) != kind) return 1;
    return dprintf(3, "%d %ld\n", status, verbrauch.ru_maxrss) > 0 ? 0 : 1;
}
