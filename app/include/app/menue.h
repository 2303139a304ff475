#pragma once

// The main menu loop: returns after "E" and the farewell.
void Hauptmenue();
// The main menu waits for a command key (not for a value, not in a run).
bool HauptmenueWartet();
// The warning beep for a key without a command.
void Signalton();
