// Outputs are written whole or not at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ausgaben/datei.h"

namespace fs = std::filesystem;

namespace {

std::string Lesen(const fs::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    std::stringstream inhalt;
    inhalt << ein.rdbuf();
    return inhalt.str();
}

// The process id in the path keeps test runs at the same time apart, and removing the folder first
// clears what an earlier run left, so that the entry counts below start from zero.
fs::path Ordner(const char* name) {
    const fs::path ordner = fs::temp_directory_path() / ("zyklor_datei_" + std::to_string(getpid())) / name;
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    return ordner;
}

// Counts direct entries without descending, so a temporary file left beside the target shows up as
// one too many.
size_t Eintraege(const fs::path& ordner) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()));
}

TEST(Datei, ErsetztGanzUndLaesstNichtsLiegen) {
    const fs::path ordner = Ordner("ersetzt");
    const fs::path ziel = ordner / "bild.png";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is replaced.
    std::ofstream(ziel) << "alt";
    ASSERT_TRUE(datei_schreiben(ziel.string(), std::string("neu")));
    EXPECT_EQ(Lesen(ziel), "neu");
    EXPECT_EQ(Eintraege(ordner), 1u);
    struct stat info;
    ASSERT_EQ(stat(ziel.c_str(), &info), 0);
    EXPECT_NE(info.st_mode & S_IRGRP, 0u) << "not a private temporary mode";
}

TEST(Datei, EntwurfVerworfenLaesstDasAlteStehen) {
    const fs::path ordner = Ordner("verworfen");
    const fs::path ziel = ordner / "ton.wav";
    std::ofstream(ziel) << "alt";
    Entwurf* entwurf = entwurf_anlegen(ziel.string());
    ASSERT_NE(entwurf, nullptr);
    std::fputs("halb", entwurf_datei(entwurf));
    // While the draft is open the target must still read as before, whether or not the bytes have
    // left the stdio buffer.
    EXPECT_EQ(Lesen(ziel), "alt");
    entwurf_verwerfen(entwurf);
    EXPECT_EQ(Lesen(ziel), "alt");
    EXPECT_EQ(Eintraege(ordner), 1u);
}

TEST(Datei, NotfallsLoeschenEntferntOffeneEntwuerfe) {
    const fs::path ordner = Ordner("notfall");
    Entwurf* entwurf = entwurf_anlegen((ordner / "a.txt").string());
    ASSERT_NE(entwurf, nullptr);
    // a.txt itself was never created, so the one entry is the draft's own file, lying in the
    // target's folder.
    EXPECT_EQ(Eintraege(ordner), 1u);
    entwuerfe_notfalls_loeschen();
    EXPECT_EQ(Eintraege(ordner), 0u);
    // The emergency deletion takes away the file but not the handle, so discarding must still work
    // when the file is already gone.
    entwurf_verwerfen(entwurf);
}

TEST(Datei, SchreibtDurchEinenVerweis) {
    const fs::path ordner = Ordner("verweis");
    std::ofstream(ordner / "echt.txt") << "alt";
    // The link's target is relative and resolves against the folder of the link, not the working
    // directory.
    fs::create_symlink("echt.txt", ordner / "verweis.txt");
    ASSERT_TRUE(datei_schreiben((ordner / "verweis.txt").string(), std::string("neu")));
    // A plain rename onto the link's path would turn it into a regular file and leave "alt" in
    // echt.txt.
    EXPECT_TRUE(fs::is_symlink(ordner / "verweis.txt"));
    EXPECT_EQ(Lesen(ordner / "echt.txt"), "neu");
}

TEST(Datei, FehlenderOrdnerIstEinFehler) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(datei_schreiben("/nonexistent-zyklor/x.png", std::string("x")));
    const std::string fehler = testing::internal::GetCapturedStderr();
    EXPECT_NE(fehler.find("cannot write /nonexistent-zyklor/x.png: No such file or directory"),
              std::string::npos)
        << fehler;
}

}  // namespace
