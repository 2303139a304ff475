// The key notation shared by the command line and the browser page.
#include "tasten/tastenfolge.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace {

int HexWert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The key of a one-letter escape, -1 for an unknown one.
int EinfachesEscape(char c) {
    switch (c) {
        case 'r':
            return '\r';
        case 'n':
            return '\n';
        case 't':
            return '\t';
        case 'e':
            return 27;
        case 'b':
            return '\b';
        case '\\':
            return '\\';
        default:
            return -1;
    }
}

constexpr int schlecht = -1, zeitschritt = -2, wiederholung = -3;
constexpr size_t ms_stellen = 9;  // up to 999999999 ms, eleven days

// "\[MS]" at text[i]: the hold in *schritt and the escape's length (without
// the backslash) in *laenge; false when it is bad.
bool Halten(std::string_view text, size_t i, TastenSchritt* schritt, size_t* laenge) {
    size_t j = i + 2;
    uint32_t ms = 0;
    while (j < text.size() && j - (i + 2) < ms_stellen && text[j] >= '0' && text[j] <= '9')
        ms = ms * 10 + static_cast<uint32_t>(text[j++] - '0');
    if (j == i + 2 || j >= text.size() || text[j] != ']') return false;
    *schritt = {TastenSchritt::halten_ms, ms};
    *laenge = j - i;
    return true;
}

// "\{N}" at text[i]: the key before it N times in all; N in *anzahl.
int Wiederholung(std::string_view text, size_t i, uint32_t* anzahl, size_t* laenge,
                 std::string* fehler) {
    size_t j = i + 2;
    uint32_t n = 0;
    while (j < text.size() && j - (i + 2) < ms_stellen && text[j] >= '0' && text[j] <= '9')
        n = n * 10 + static_cast<uint32_t>(text[j++] - '0');
    if (j == i + 2 || j >= text.size() || text[j] != '}' || n == 0) {
        *fehler = "'\\{' needs a count of 1 to 9 digits (at least 1) and '}', as in \\{20}";
        return schlecht;
    }
    *anzahl = n;
    *laenge = j - i;
    return wiederholung;
}

// A timing escape at text[i] into *schritt: zeitschritt, or schlecht.
int Zeitescape(std::string_view text, size_t i, TastenSchritt* schritt, size_t* laenge,
               std::string* fehler) {
    if (text[i + 1] == 'w') {
        *schritt = {TastenSchritt::bis_wartepunkt, 0};
        *laenge = 1;
        return zeitschritt;
    }
    if (Halten(text, i, schritt, laenge)) return zeitschritt;
    *fehler = "'\\[' needs up to 9 digits of milliseconds and ']', as in \\[500]";
    return schlecht;
}

// The escape after the backslash at text[i]: the key, zeitschritt (with the
// hold in *schritt) or schlecht; its length (without the backslash) in *laenge.
int Escape(std::string_view text, size_t i, TastenSchritt* schritt, size_t* laenge,
           std::string* fehler) {
    if (i + 1 >= text.size()) {
        *fehler = "'\\' at the end";
        return schlecht;
    }
    const char art = text[i + 1];
    if (art == 'w' || art == '[') return Zeitescape(text, i, schritt, laenge, fehler);
    if (art == '{') return Wiederholung(text, i, &schritt->wert, laenge, fehler);
    if (art == 'x') {
        const int hoch = i + 2 < text.size() ? HexWert(text[i + 2]) : -1;
        const int tief = i + 3 < text.size() ? HexWert(text[i + 3]) : -1;
        if (hoch < 0 || tief < 0) {
            *fehler = "'\\x' needs two hex digits";
            return -1;
        }
        *laenge = 3;
        return hoch * 16 + tief;
    }
    const int taste = EinfachesEscape(art);
    if (taste < 0) {
        const unsigned char zeichen = static_cast<unsigned char>(art);
        char text_fehler[48];
        if (zeichen >= 0x20 && zeichen < 0x7F) {
            std::snprintf(text_fehler, sizeof text_fehler, "unknown escape '\\%c'", art);
        } else {
            std::snprintf(text_fehler, sizeof text_fehler, "unknown escape '\\' + byte 0x%02X",
                          zeichen);
        }
        *fehler = text_fehler;
        return -1;
    }
    *laenge = 1;
    return taste;
}

// The key before a repetition typed anzahl - 1 times more: it must be a key,
// and the keys may not grow past what a command line may hold.
bool Wiederholen(uint32_t anzahl, Tastenfolge* ziel, std::string* fehler) {
    if (ziel->empty() || ziel->back().art != TastenSchritt::taste) {
        *fehler = "'\\{N}' repeats a key: it follows one, not a hold or the start";
        return false;
    }
    if (anzahl - 1 > tasten_datei_grenze || ziel->size() > tasten_datei_grenze - (anzahl - 1)) {
        *fehler = "a repetition '\\{N}' brings the keys to more than " +
                  std::to_string(tasten_datei_grenze) + " steps";
        return false;
    }
    ziel->tasten.append(anzahl - 1, ziel->tasten.back());
    return true;
}

// The longest escape, "\[" with nine digits and "]": a piece of a file cut
// closer than this to its end may cut one in two.
constexpr size_t escape_hoechstens = 2 + ms_stellen + 1;

// The steps of text appended to ziel, up to the end, or (mitten: more text
// follows) up to an escape that may go on in that text: how far it read, in
// *gelesen. False on a bad escape.
bool Aufloesen(std::string_view text, bool zeilenumbrueche_weglassen, bool mitten, Tastenfolge* ziel,
               size_t* gelesen, size_t* geschrieben, std::string* fehler) {
    if (text.size() > Tastenfolge::schritte_hoechstens - ziel->size()) {
        *fehler = "too many keys";
        return false;
    }
    size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (zeilenumbrueche_weglassen && (c == '\n' || c == '\r')) continue;
        if (c != '\\') {
            ziel->tasten.push_back(c);
            ++*geschrieben;
            continue;
        }
        if (mitten && text.size() - i < escape_hoechstens) break;
        size_t laenge = 0;
        TastenSchritt schritt{};
        const int taste = Escape(text, i, &schritt, &laenge, fehler);
        if (taste == schlecht) return false;
        i += laenge;
        if (taste == wiederholung) {
            if (!Wiederholen(schritt.wert, ziel, fehler)) return false;
            continue;
        }
        if (taste != zeitschritt) schritt = {TastenSchritt::taste, static_cast<uint32_t>(taste)};
        ziel->push_back(schritt);
        ++*geschrieben;
    }
    *gelesen = i;
    return true;
}

// The bytes of a regular file as it stands, else 0.
uint64_t DateiGroesse(FILE* datei) {
    struct stat info;
    if (fstat(fileno(datei), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) return 0;
    return static_cast<uint64_t>(info.st_size);
}

}  // namespace

Tastenfolge::Tastenfolge(std::initializer_list<TastenSchritt> schritte) {
    for (const TastenSchritt& s : schritte) push_back(s);
}

TastenSchritt Tastenfolge::operator[](size_t i) const {
    const auto halt = std::lower_bound(halte.begin(), halte.end(), i,
                                       [](const Halt& h, size_t pos) { return h.pos < pos; });
    if (halt == halte.end() || halt->pos != i)
        return {TastenSchritt::taste, static_cast<unsigned char>(tasten[i])};
    if (halt->wert == halt_wartepunkt) return {TastenSchritt::bis_wartepunkt, 0};
    return {TastenSchritt::halten_ms, halt->wert};
}

void Tastenfolge::push_back(TastenSchritt schritt) {
    if (schritt.art != TastenSchritt::taste) {
        const uint32_t wert =
            schritt.art == TastenSchritt::bis_wartepunkt ? halt_wartepunkt : schritt.wert;
        halte.push_back({static_cast<uint32_t>(tasten.size()), wert});
    }
    tasten.push_back(schritt.art == TastenSchritt::taste ? static_cast<char>(schritt.wert) : '\0');
}

void Tastenfolge::append(const Tastenfolge& andere) {
    const uint32_t versatz = static_cast<uint32_t>(tasten.size());
    for (const Halt& h : andere.halte) halte.push_back({h.pos + versatz, h.wert});
    tasten += andere.tasten;
}

TastenSchritt Tastenfolge::const_iterator::operator*() const {
    if (halt_ < folge_->halte.size() && folge_->halte[halt_].pos == i_) {
        const uint32_t wert = folge_->halte[halt_].wert;
        if (wert == halt_wartepunkt) return {TastenSchritt::bis_wartepunkt, 0};
        return {TastenSchritt::halten_ms, wert};
    }
    return {TastenSchritt::taste, static_cast<unsigned char>(folge_->tasten[i_])};
}

Tastenfolge::const_iterator& Tastenfolge::const_iterator::operator++() {
    if (halt_ < folge_->halte.size() && folge_->halte[halt_].pos == i_) ++halt_;
    ++i_;
    return *this;
}

bool tastenfolge_aufloesen(std::string_view text, bool zeilenumbrueche_weglassen, Tastenfolge* ziel,
                           std::string* fehler, size_t* geschrieben) {
    size_t gelesen = 0, gezaehlt = 0;
    return Aufloesen(text, zeilenumbrueche_weglassen, false, ziel, &gelesen,
                     geschrieben ? geschrieben : &gezaehlt, fehler);
}

uint64_t tastenfolge_ms(const Tastenfolge& folge, size_t ab, unsigned takt_ms) {
    uint64_t ms = 0;
    bool nach_null = ab > 0 && folge[ab - 1].art == TastenSchritt::taste && folge[ab - 1].wert == 0;
    for (size_t i = ab; i < folge.size(); ++i) {
        const TastenSchritt s = folge[i];
        if (s.art == TastenSchritt::halten_ms) ms += s.wert;
        if (s.art == TastenSchritt::taste && !nach_null) ms += takt_ms;
        nach_null = s.art == TastenSchritt::taste && s.wert == 0;
    }
    return ms;
}

std::string tasten_zu_viele(uint64_t bytes, bool genau) {
    static_assert(tasten_datei_grenze == size_t{4} << 20, "the message says 4 MiB");
    char text[160];
    std::snprintf(text, sizeof text,
                  "the keys come to %s%" PRIu64
                  " bytes, more than the 4 MiB (%zu bytes) all --keys and --keys-file may "
                  "hold together",
                  genau ? "" : "at least ", bytes, tasten_datei_grenze);
    return text;
}

bool tastenfolge_datei_lesen(const char* pfad, Tastenfolge* ziel, uint64_t* bisher,
                             std::string* fehler) {
    FILE* datei = std::fopen(pfad, "rb");
    if (!datei) {
        *fehler = std::strerror(errno);
        return false;
    }
    const uint64_t groesse = DateiGroesse(datei);
    const uint64_t platz = *bisher < tasten_datei_grenze ? tasten_datei_grenze - *bisher : 0;
    if (groesse > platz) {
        std::fclose(datei);
        *fehler = tasten_zu_viele(*bisher + groesse, true);
        return false;
    }
    // No more than a byte a key: room for them all at once, not twice
    // that while the string grows.
    ziel->tasten.reserve(ziel->size() + static_cast<size_t>(groesse));
    // Read and resolved piece by piece: the file is never held whole
    // beside its keys. /dev/zero and its kind have no end: past the limit
    // the file is refused.
    std::string stueck;
    size_t geschrieben = 0;
    char puffer[1 << 16];
    uint64_t gelesen = 0;
    bool gut = true;
    for (size_t n; gut && (n = std::fread(puffer, 1, sizeof puffer, datei)) > 0;) {
        gelesen += n;
        if (gelesen > platz) break;
        stueck.append(puffer, n);
        size_t verbraucht = 0;
        gut = Aufloesen(stueck, true, true, ziel, &verbraucht, &geschrieben, fehler);
        stueck.erase(0, verbraucht);
    }
    const bool lesefehler = std::ferror(datei);
    const int grund = errno;
    std::fclose(datei);
    if (!gut) return false;
    if (lesefehler) {
        *fehler = std::strerror(grund);
        return false;
    }
    if (gelesen > platz) {
        *fehler = tasten_zu_viele(*bisher + gelesen, false);
        return false;
    }
    *bisher += gelesen;
    size_t verbraucht = 0;
    return Aufloesen(stueck, true, false, ziel, &verbraucht, &geschrieben, fehler);
}
