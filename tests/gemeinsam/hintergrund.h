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
};

// Waits up to bis_ms; a child still running then is killed.
KindEnde KindAbwarten(const Kind& kind, long bis_ms);

struct Gemessen {
    KindEnde ende;
    long max_rss_kb = 0;  // the peak resident memory of zyklor's process alone
};

// Runs zyklor with these arguments to its end like ZyklorStarten and
// KindAbwarten, through a small process in between that measures it: none
// of this test process's memory is counted in it.
Gemessen ZyklorMessen(const std::vector<std::string>& argumente, long bis_ms);
