#pragma once
#include <cstddef>

// The flavours of the CSV tables (--values and every other table): the
// standard one with ',' between fields and '.' as decimal mark, and one for
// spreadsheets with German settings (--csv-de), which read ',' as the
// decimal mark and '.' as the thousands separator.
enum class CsvArt { standard, deutsch };

// What begins the file: nothing, or for deutsch the UTF-8 byte order mark,
// by which a double click opens the table as UTF-8.
const char* csv_anfang(CsvArt art);
// Between two fields: ',' or, for deutsch, ';'.
char csv_trenner(CsvArt art);
// A double in full precision (%.17g, which reads back exactly), for deutsch
// with ',' as the decimal mark; ziel holds csv_zahl_platz bytes.
constexpr size_t csv_zahl_platz = 32;
void csv_zahl(double wert, CsvArt art, char* ziel);
