#pragma once
#include <string>

// The diagram instead of the program (zyklor --headless --feigenbaum ITEMS):
// the start calls these (the binary hands them down, start/start.h).

// While the command line is read: false with the reason naming the bad item.
bool FeigenbaumPruefen(const std::string& vorgabe, std::string* fehler);
// Computes and draws the diagram on the open machine, whose picture outputs
// (--png, --svg) then show it, and writes the tables: werte (--values, CSV
// "param,x", one line per plotted value, column by column) and lyapunov
// (--lyapunov, CSV "param,lyapunov", one line per column), each whole or not
// at all, empty paths none; csv_de: in the flavour for German spreadsheets.
// 0, or 1 when a table failed (said on stderr).
int FeigenbaumHeadless(const std::string& vorgabe, const std::string& werte,
                       const std::string& lyapunov, bool csv_de);
