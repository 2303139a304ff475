#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/types.h>

// Files the user asked for are written whole or not at all: into a
// temporary file beside the target, renamed over it only when complete, so
// an earlier file of that name stays untouched until then. A file replaced
// keeps its owner, group and permission bits (never set-user-ID or
// set-group-ID); one whose owner or group the writer could not give the
// new file is refused. A file with other hard links is copied into once
// the whole content is ready (as cp does), so that all its names see it.
// Every failure has said why in one line on stderr when these return
// false, and left the reason in errno.

// The whole content at once.
bool datei_schreiben(const std::string& pfad, const void* daten, size_t laenge);
bool datei_schreiben(const std::string& pfad, const std::string& inhalt);

// An output written piece by piece (a WAV, a recording, a table of values).
struct Entwurf;
// nullptr when the temporary file cannot be made.
Entwurf* entwurf_anlegen(const std::string& pfad);
FILE* entwurf_datei(Entwurf* entwurf);
// Before a run that will write about bytes more: false when the file
// system the output lands on has less free (*frei says how much); true for
// a pipe or a terminal, and when the check is off (--no-space-check).
bool entwurf_passt(Entwurf* entwurf, uint64_t bytes, uint64_t* frei);
void datei_platzpruefung_setzen(bool an);
// The one line that says an output of option will not fit.
void platz_fehlt_melden(const Entwurf* entwurf, const char* option, uint64_t bytes, int64_t schritte,
                        uint64_t frei);
// Closes the temporary file and renames it over the target. Frees entwurf.
bool entwurf_abschliessen(Entwurf* entwurf);
// Removes the temporary file. Frees entwurf.
void entwurf_verwerfen(Entwurf* entwurf);

// From a signal handler (async-signal-safe): removes every temporary file
// that is still open, so that an interrupted run leaves no partial output.
void entwuerfe_notfalls_loeschen();

// Where a write to pfad lands. Links are followed one at a time, each
// folder resolved first: a descriptor's path (/dev/stdout, /dev/fd/N,
// /proc/self/fd/N, a link to one) is that descriptor, written as it stands
// (at its position, appending where it was opened for appending), like "-";
// a link that cannot be followed (a loop, a dangling link whose folder is
// missing) is an error, never a file put in the link's place.
struct DateiZiel {
    enum Art { datei, strom, geraet, fehler };
    Art art = fehler;
    std::string pfad;                // datei (existing or new), geraet: the resolved path
    int fd = -1;                     // strom: the descriptor
    int grund = 0;                   // fehler: errno
    bool vorhanden = false;          // datei, geraet: exists
    unsigned rechte = 0;             // its permission bits, when vorhanden
    uid_t besitzer = 0;              // datei, when vorhanden: its owner and group
    gid_t gruppe = 0;
    unsigned long verweise = 0;      // datei, when vorhanden: its hard links
    bool schreibgeschuetzt = false;  // an existing file no one may write: refused
};
DateiZiel datei_ziel(const std::string& pfad);

// Before a run: whether pfad can be written as entwurf_anlegen will write it
// (a temporary file is made beside the target and removed again); false
// when not, having said why on stderr. Refused: a write-protected,
// immutable or append-only file, one whose owner cannot be kept, a socket,
// a block device, a device other than /dev/null, /dev/zero, /dev/full and
// terminals, a FIFO that no one reads. A FIFO with a reader is held open
// from here to its output, so that the reader does not see an end between.
bool datei_pruefen(const std::string& pfad);
// The same for a folder that --frames will fill (and make if need be).
bool ordner_pruefen(const std::string& ordner);

// At the start: descriptors 0 to 2 that are closed are opened on /dev/null,
// so that no file the program opens takes their place; an output to one of
// them is then refused (EBADF), as it was closed.
void datei_standard_sichern();

// Whether descriptor fd (0 to 2) was closed when the program started.
bool datei_standard_geschlossen(int fd);

// What a write's errno means, for the messages: strerror, but EFBIG names
// the file size limit (ulimit -f), which a write meets before any format's.
const char* datei_fehlertext(int grund);

// The file as the messages name it: "standard output" for "-".
std::string datei_anzeigename(const std::string& pfad);
