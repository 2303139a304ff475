#pragma once

// A run has drawn its last picture (its last step, or "e") and is about to
// show its end message: a machine that is to stop there (--until-end) does
// so, and the outputs show the picture without the message.

using LaufEndeHaken = void (*)();
// Called at every run's end from now on (nullptr: nothing happens).
void lauf_ende_haken_setzen(LaufEndeHaken haken);
// From the runs, before their end message.
void lauf_ende_melden();
