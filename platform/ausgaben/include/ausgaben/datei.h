#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

// Files the user asked for are written whole or not at all: into a
// temporary file beside the target, renamed over it only when complete, so
// an earlier file of that name stays untouched until then. Every failure
// has said why in one line on stderr when these return false.

// The whole content at once.
bool datei_schreiben(const std::string& pfad, const void* daten, size_t laenge);
bool datei_schreiben(const std::string& pfad, const std::string& inhalt);

// An output written piece by piece (a WAV, a recording, a table of values).
struct Entwurf;
// nullptr when the temporary file cannot be made.
Entwurf* entwurf_anlegen(const std::string& pfad);
FILE* entwurf_datei(Entwurf* entwurf);
// Closes the temporary file and renames it over the target. Frees entwurf.
bool entwurf_abschliessen(Entwurf* entwurf);
// Removes the temporary file. Frees entwurf.
void entwurf_verwerfen(Entwurf* entwurf);

// From a signal handler (async-signal-safe): removes every temporary file
// that is still open, so that an interrupted run leaves no partial output.
void entwuerfe_notfalls_loeschen();

// The name a write to pfad really changes: the file a symbolic link points
// to, else pfad itself.
std::string datei_ziel(const std::string& pfad);
