#pragma once

// SIGINT, SIGTERM, SIGHUP and SIGPIPE end the process at once in every state
// (a long computation, a key held back, a file half written): the temporary
// files of unfinished outputs are removed, then the signal takes its default
// course. A signal that the caller set to be ignored, or that someone else
// handles already (a fuzzer), is left alone.
void signale_einrichten();
