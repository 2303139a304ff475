#pragma once
#include <string>

#include "ausgaben/csv.h"

// The diagram instead of the program (zyklor --headless --feigenbaum ITEMS):
// the start calls these (the binary hands them down, start/start.h).

// While the command line is read: false with the reason naming the bad item.
bool FeigenbaumPruefen(const std::string& vorgabe, std::string* fehler);
// Computes and draws the diagram on the open machine, whose picture outputs
// (--png, --svg) then show it, and writes the tables (ausgaben/csv.h): the
// values (--values, CSV "param,x", one line per plotted value, column by
// column), the values counted (--values-counted, "param,x,count", one line
// per column and distinct value, by value), the exponent (--lyapunov,
// "param,lyapunov", one line per column) and the cascade's superstable
// parameters (--bifurcations, "n,parameter,delta", feigenbaum/bifurkation.h;
// refused with 2 for a map without one), each whole or not at all.
// Before anything is computed, --values is refused when it would pass what
// a spreadsheet keeps (unless --long-table), and every table when it may
// not fit its file system (unless --no-space-check); a write that fails (a
// full disk, a pipe whose reader is gone) stops the columns within a
// fraction of a second. 0, or 1 when a table was refused or failed (said in
// one line on stderr).
int FeigenbaumHeadless(const std::string& vorgabe, const FeigenbaumTabellen& tabellen);
