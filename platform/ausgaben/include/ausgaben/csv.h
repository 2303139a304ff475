#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The flavours of the CSV tables (--values and every other table): the
// standard one with ',' between fields and '.' as decimal mark, and one for
// spreadsheets with German settings (--csv-de), which read ',' as the
// decimal mark and '.' as the thousands separator: ';' between fields and
// every number in double quotes, so that an import that splits at ',' as
// well (the shipped default of LibreOffice Calc) keeps it whole. The tables
// are ASCII in both flavours: no byte order mark, which an import would
// read into the first field's name.
enum class CsvArt { standard, deutsch };

// Between two fields: ',' or, for deutsch, ';'.
char csv_trenner(CsvArt art);

// A double in the shortest digits that read back as the same double (2.8,
// not 2.7999999999999998), for deutsch in quotes with ',' as the decimal
// mark ("2,8"); ziel holds csv_zahl_platz bytes.
constexpr size_t csv_zahl_platz = 32;
void csv_zahl(double wert, CsvArt art, char* ziel);
// The most bytes csv_zahl writes: a sign, 17 digits, the point, an
// exponent of three digits with its sign ("-2.2250738585072014e-308"), and
// the quotes.
constexpr size_t csv_zahl_hoechstens = 26;

// The rows a spreadsheet keeps (LibreOffice Calc and Excel), the header
// included: a longer table is refused unless asked for (--long-table),
// since what lies beyond would be cut without a word.
constexpr uint64_t csv_zeilen_hoechstens = uint64_t{1} << 20;

// The tables of the Feigenbaum diagram as the command line asks for them
// (empty paths: none): the start fills it, the diagram writes them.
struct FeigenbaumTabellen {
    std::string werte;           // --values
    std::string gezaehlt;        // --values-counted
    std::string lyapunov;        // --lyapunov
    std::string bifurkationen;   // --bifurcations
    bool csv_de = false;         // --csv-de
    bool lange_tabelle = false;  // --long-table
    // The picture, which the diagram draws at its own size.
    std::string png;             // --png
    std::string svg;             // --svg
    bool hell = false;           // --light
    int32_t bild_breite = 640;   // --size WxH
    int32_t bild_hoehe = 480;
};
