// The frames of --frames: their names, and a folder that holds no old ones.
#include "ausgaben/bilder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int stellen_vorne = 4;  // 0001 .. 9999

bool Ziffern(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// The part before the ending: four digits, or a letter and as many digits
// more than four as its place in the alphabet says, without a leading zero.
bool IstBildStamm(std::string_view stamm) {
    // Any four digits pass here, 0000 included.
    if (stamm.size() == stellen_vorne) return Ziffern(stamm);
    if (stamm.size() < stellen_vorne + 2 || stamm[0] < 'a' || stamm[0] > 'z') return false;
    // 'a' asks for five digits and 'b' for six: a10000 has 0 + 4 + 1 = 5 digits and so six
    // characters, while a100000 fails on its length.
    const size_t stellen = static_cast<size_t>(stamm[0] - 'a') + stellen_vorne + 1;
    return stamm.size() == stellen + 1 && stamm[1] != '0' && Ziffern(stamm.substr(1));
}

std::vector<fs::path> BildDateien(const fs::path& ordner, std::error_code* fehler) {
    std::vector<fs::path> dateien;
    // The error_code forms don't throw: a failed open or step sets *fehler, which ends the loop
    // before i is used again, and the caller must then discard the partial list.
    for (fs::directory_iterator i(ordner, *fehler), ende; !*fehler && i != ende;
         i.increment(*fehler))
        if (ist_bild_datei(i->path().filename().string())) dateien.push_back(i->path());
    // Directory order is unspecified; sorted, the front that the caller's message names is the
    // lowest frame.
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

}  // namespace

std::string bild_name(int nr) {
    char ziffern[16];
    const int stellen = std::snprintf(ziffern, sizeof ziffern, "%0*d", stellen_vorne, nr);
    if (stellen <= stellen_vorne) return ziffern;
    // 10000 prints five digits and becomes a10000, 100000 becomes b100000. Letters sort after
    // digits, so plain name order stays frame order: 9999, a10000, b100000. IstBildStamm must
    // accept exactly this scheme.
    return std::string(1, static_cast<char>('a' + stellen - stellen_vorne - 1)) + ziffern;
}

bool ist_bild_datei(std::string_view name) {
    // Keeps both size() - 4 below from wrapping around.
    if (name.size() < 5) return false;
    const std::string_view endung = name.substr(name.size() - 4);
    return (endung == ".png" || endung == ".txt") && IstBildStamm(name.substr(0, name.size() - 4));
}

// Returns 0 to go on, 2 where the user must change the options, 1 where the file system fails;
// *fehler is set only with 1 and 2.
int bilder_ordner_vorbereiten(const std::string& ordner, bool ueberschreiben, std::string* fehler) {
    std::error_code grund;
    const fs::file_status art = fs::status(ordner, grund);
    if (!fs::exists(art)) return 0;  // made at the first frame
    if (!fs::is_directory(art)) {
        *fehler = "--frames " + ordner + " is not a folder";
        return 2;
    }
    const std::vector<fs::path> alte = BildDateien(ordner, &grund);
    if (grund) {
        *fehler = "cannot read the folder " + ordner + ": " + grund.message();
        return 1;
    }
    if (alte.empty()) return 0;
    if (!ueberschreiben) {
        *fehler = "--frames " + ordner + " holds frames of an earlier run (" +
                  alte.front().filename().string() +
                  ", ...); use --overwrite-frames to replace them";
        return 2;
    }
    for (const fs::path& alt : alte) {
        // remove also returns false for a file already gone, without an error, so only grund
        // decides. Frames deleted before a failure stay deleted.
        if (!fs::remove(alt, grund) && grund) {
            *fehler = "cannot remove the old frame " + alt.string() + ": " + grund.message();
            return 1;
        }
    }
    return 0;
}
