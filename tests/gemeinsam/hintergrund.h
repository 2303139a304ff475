#pragma once
// zyklor as a child that the test signals and waits for with a bound.
#include <sys/types.h>

#include <string>
#include <vector>

struct Kind {
    pid_t pid = -1;
};

// Starts zyklor with these arguments; stdin, stdout and stderr on /dev/null.
Kind ZyklorStarten(const std::vector<std::string>& argumente);

struct KindEnde {
    bool beendet = false;  // false: still running after the bound (then killed)
    int status = 0;        // raw wait status
    long max_rss_kb = 0;   // peak resident memory
};

// Waits up to bis_ms; a child still running then is killed.
KindEnde KindAbwarten(const Kind& kind, long bis_ms);
