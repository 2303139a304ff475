#pragma once

// The main menu loop: returns after "E" and the farewell.
void Hauptmenue();
// The warning beep for a key without a command.
void Signalton();
