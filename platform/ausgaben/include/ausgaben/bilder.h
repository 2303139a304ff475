#pragma once
#include <string>
#include <string_view>

// The files of --frames: a picture and a text of the screen at every wait
// for a key or a line, DIR/0001.png and DIR/0001.txt, and so on.

// The name of frame nr (from 1) without its ending: 0001 to 9999, then
// a10000 to a99999, b100000 to b999999 and so on, so that the names sort in
// frame order as bytes, as digits before letters, and by number alike.
std::string bild_name(int nr);
// A file name (without its folder) that --frames writes or has written.
bool ist_bild_datei(std::string_view name);

// Before a run that writes frames into ordner: 0 when it may (no frame files
// there, or they were removed because ueberschreiben is set); else the exit
// status (2: the folder holds frames, or is no folder; 1: they could not be
// removed) with fehler saying why.
int bilder_ordner_vorbereiten(const std::string& ordner, bool ueberschreiben, std::string* fehler);
