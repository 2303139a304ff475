#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The key notation of --keys, --keys-file and the browser page: bytes as
// typed, with the escapes \r \n \t \e \b \\ and \xNN (two hex digits; a
// function key is \x00 followed by its scan code), and two that time the
// keys after them:
//   \w        hold them until the program next waits for a key or a line;
//   \[MS]     hold them MS virtual milliseconds (from where the escape is
//             reached: when the key before it was taken).

struct TastenSchritt {
    enum Art : uint8_t { taste, bis_wartepunkt, halten_ms };
    Art art;
    uint32_t wert;  // the key code, or the milliseconds of halten_ms
};

// The steps of a script at about a byte a key (a lesson of millions of keys
// stays small): the keys as bytes, the rare holds beside them by position.
// Read like a vector of TastenSchritt (by value).
struct Tastenfolge {
    struct Halt {
        uint32_t pos;   // the step's index
        uint32_t wert;  // the milliseconds, or halt_wartepunkt for \w
    };
    static constexpr uint32_t halt_wartepunkt = UINT32_MAX;  // above any \[MS]
    // More steps than positions can name are refused by the readers.
    static constexpr size_t schritte_hoechstens = UINT32_MAX;

    std::string tasten;       // a byte a step; 0 where a hold stands
    std::vector<Halt> halte;  // ascending pos

    Tastenfolge() = default;
    Tastenfolge(std::initializer_list<TastenSchritt> schritte);

    size_t size() const { return tasten.size(); }
    bool empty() const { return tasten.empty(); }
    TastenSchritt operator[](size_t i) const;
    TastenSchritt back() const { return (*this)[size() - 1]; }
    void push_back(TastenSchritt schritt);
    void append(const Tastenfolge& andere);

    // Forward through the steps, the next hold at hand (no search).
    class const_iterator {
       public:
        const_iterator(const Tastenfolge* folge, size_t i, size_t halt)
            : folge_(folge), i_(i), halt_(halt) {}
        TastenSchritt operator*() const;
        const_iterator& operator++();
        bool operator==(const const_iterator& b) const { return i_ == b.i_; }

       private:
        const Tastenfolge* folge_;
        size_t i_, halt_;
    };
    const_iterator begin() const { return {this, 0, 0}; }
    const_iterator end() const { return {this, size(), halte.size()}; }
};

// Appends the keys and holds of text to ziel. zeilenumbrueche_weglassen: the
// text's own line breaks (LF, CR) are no keys (a script file). False on a
// bad escape, with fehler saying which, or when a repetition would bring ziel
// past tasten_datei_grenze steps. *geschrieben (when given): the steps as
// written, a key with its repetition one.
bool tastenfolge_aufloesen(std::string_view text, bool zeilenumbrueche_weglassen, Tastenfolge* ziel,
                           std::string* fehler, size_t* geschrieben = nullptr);
// The virtual ms the steps of folge from ab on take at the least: their
// holds, and takt_ms before each key press (a key and the scan code after
// its 0 are one press).
uint64_t tastenfolge_ms(const Tastenfolge& folge, size_t ab, unsigned takt_ms);
// All --keys and --keys-file of one command line hold at most this many
// bytes together (their text as given, a file's line breaks counted).
constexpr size_t tasten_datei_grenze = size_t{4} << 20;
// The refusal when the keys come to bytes (more than tasten_datei_grenze);
// genau: the total is known, else it is at least bytes.
std::string tasten_zu_viele(uint64_t bytes, bool genau);
// Reads a script file and appends its keys. *bisher: the bytes of the keys
// given before it on the command line; this file's are added. False when it
// cannot be read, when the keys then come to more than tasten_datei_grenze,
// or it holds a bad escape (fehler says why).
bool tastenfolge_datei_lesen(const char* pfad, Tastenfolge* ziel, uint64_t* bisher,
                             std::string* fehler);
