#pragma once
#include <string>
#include <vector>

// Before a run: no two options may use one file. Paths are compared as files
// (device and inode where they exist; else the path with its links and
// "." and ".." resolved), so "a", "./a", a link to a and a hard link of a are
// all one. A descriptor ("-", /dev/stdout, /dev/fd/N, a link to one) takes
// one output only, and so does a terminal, like a pipe; only the memory
// devices (/dev/null, /dev/zero, /dev/full) may take several.

enum class DateiArt {
    eingabe,  // read (a key file); inputs may share a file among themselves
    ausgabe,  // written whole
    bilder,   // a folder that --frames fills with its frame files
};

struct DateiNutzung {
    const char* option;  // "--png"
    std::string pfad;
    DateiArt art;
};

// False with fehler naming both options when two uses meet in one file.
bool kollisionen_finden(const std::vector<DateiNutzung>& nutzungen, std::string* fehler);
