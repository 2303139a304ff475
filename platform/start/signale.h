#pragma once

// Every signal whose default ends the process (a hangup, Ctrl+C and
// Ctrl+\, a timer, a file size or processor time limit, a user's signal,
// a crash) ends it at once in every state (a long computation, a key held
// back, a file half written): the temporary files of unfinished outputs
// are removed, earlier files stay, then the signal takes its default
// course, so the status is the signal's own. A signal that the caller set
// to be ignored, or that someone else handles already (a fuzzer, the
// sanitizers), is left alone.
void signale_einrichten();
