#!/usr/bin/env python3
"""tools/raeume_zeichnen catches what it is there for: a room without its paragraph in
docs/architecture.md, a block that is not the build's, a room, a test folder or a fuzzer that
says nowhere what it is, and every room above the platform in the seam table.

  tests/tools/test_raeume_zeichnen.py BUILD_DIR   (a configured build, as doku_raeume runs on)"""
import contextlib
import importlib.machinery
import importlib.util
import io
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

WURZEL = pathlib.Path(__file__).resolve().parents[2]
WERKZEUG = WURZEL / "tools" / "raeume_zeichnen"


def laden():
    lader = importlib.machinery.SourceFileLoader("raeume_zeichnen", str(WERKZEUG))
    modul = importlib.util.module_from_spec(importlib.util.spec_from_loader(lader.name, lader))
    lader.exec_module(modul)
    return modul


rz = laden()
BAU = None


def schreiben(wurzel, dateien):
    for name, text in dateien.items():
        pfad = wurzel / name
        pfad.parent.mkdir(parents=True, exist_ok=True)
        pfad.write_text(text)


def scheitert(funktion, *argumente):
    """The message of a call that must stop (status 2), or None when it returns."""
    fehler = io.StringIO()
    with contextlib.redirect_stderr(fehler):
        try:
            funktion(*argumente)
        except SystemExit as ende:
            return fehler.getvalue() if ende.code == 2 else None
    return None


def ohne_fett(text, kurz):
    """The document with **kurz/** no longer bold where a paragraph begins with it."""
    return re.sub(rf"^((?:- )?(?:\*\*[\w/]+/\*\*, )*)\*\*{re.escape(kurz)}/\*\*", rf"\1{kurz}/",
                  text, flags=re.M)


class Dokument(unittest.TestCase):
    """The committed document against this build's blocks."""

    @classmethod
    def setUpClass(cls):
        cls.text = (WURZEL / rz.DOKU).read_text()
        cls.bloecke = rz.bloecke(BAU)
        cls.neu = rz.einsetzen(cls.text, cls.bloecke)
        cls.raeume = rz.gesichter(WURZEL)

    def test_wie_gebaut(self):
        # What the other cases change is all that is wrong with it.
        self.assertEqual(rz.pruefen(self.text, self.neu, self.raeume, "doku"), [])

    def test_feigenbaum_ist_ein_raum(self):
        self.assertEqual(self.raeume.get("feigenbaum"), "feigenbaum/")

    def test_jeder_raum_ohne_absatz_wird_genannt(self):
        for name, ordner in sorted(self.raeume.items()):
            kurz = ordner.rstrip("/").split("/")[-1]
            with self.subTest(raum=ordner):
                ohne = ohne_fett(self.text, kurz)
                self.assertNotEqual(ohne, self.text, f"no paragraph **{kurz}/** to take away")
                self.assertEqual(rz.ohne_abschnitt(ohne, self.raeume), [ordner])
                meldungen = "".join(rz.pruefen(ohne, ohne, self.raeume, "doku"))
                self.assertIn(f"The room {ordner} has no paragraph", meldungen)

    def test_ein_geaenderter_block_faellt_auf(self):
        for art, (anfang, ende) in rz.MARKEN.items():
            with self.subTest(block=art):
                stelle = self.text.index(ende)
                zeilenende = self.text.rindex("\n", 0, stelle - 1)
                geaendert = self.text[:zeilenende] + " geaendert" + self.text[zeilenende:]
                meldungen = "".join(rz.pruefen(geaendert, self.neu, self.raeume, "doku"))
                self.assertIn("geaendert", meldungen)
                self.assertIn("not those of this build", meldungen)

    def test_kommandozeile(self):
        with tempfile.TemporaryDirectory() as ordner:
            kopie = pathlib.Path(ordner) / "architecture.md"

            def lauf(text):
                kopie.write_text(text)
                return subprocess.run([str(WERKZEUG), "--pruefen", str(BAU), str(kopie)],
                                      stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)

            self.assertEqual(lauf(self.text).returncode, 0)
            ohne = lauf(ohne_fett(self.text, "feigenbaum"))
            self.assertEqual(ohne.returncode, 1, ohne.stdout)
            self.assertIn("The room feigenbaum/ has no paragraph", ohne.stdout)
            anfang, ende = rz.MARKEN["fuzzer"]
            kuerzer = re.sub(r"^- `zyklor_pfad_fuzzer`.*\n", "", self.text, flags=re.M)
            self.assertNotEqual(kuerzer, self.text)
            block = lauf(kuerzer)
            self.assertEqual(block.returncode, 1, block.stdout)
            self.assertIn("+- `zyklor_pfad_fuzzer`", block.stdout)


class Quellen(unittest.TestCase):
    """Small trees of sources, each with one thing missing."""

    def setUp(self):
        self.ordner = tempfile.TemporaryDirectory()
        self.wurzel = pathlib.Path(self.ordner.name)

    def tearDown(self):
        self.ordner.cleanup()

    def test_raum_ohne_kommentar_wird_genannt(self):
        schreiben(self.wurzel, {
            "CMakeLists.txt": "add_subdirectory(platform)\nadd_subdirectory(oben)\n",
            "platform/CMakeLists.txt": "# The platform.\nadd_subdirectory(unten)\n",
            "platform/unten/CMakeLists.txt": "# The bottom room.\nzyklor_raum(unten a.cpp)\n",
            "platform/unten/include/unten/a.h": "",
            "oben/CMakeLists.txt": "zyklor_raum(oben b.cpp)\n",
            "oben/include/oben/b.h": "",
        })
        meldung = scheitert(rz.baum_zeichnen, self.wurzel)
        self.assertIsNotNone(meldung)
        self.assertIn("oben/CMakeLists.txt", meldung)
        (self.wurzel / "oben/CMakeLists.txt").write_text("# The top room. It links.\nzyklor_raum(oben b.cpp)\n")
        baum = rz.baum_zeichnen(self.wurzel)
        self.assertIn("  unten/", baum)
        self.assertIn("the bottom room", baum)
        self.assertRegex(baum, r"\noben/ +the top room\n")

    def test_raum_den_kein_ordner_hinzufuegt(self):
        schreiben(self.wurzel, {
            "CMakeLists.txt": "add_subdirectory(a)\n",
            "a/CMakeLists.txt": "# A.\nzyklor_raum(a a.cpp)\n",
            "a/include/a/a.h": "",
            "b/include/b/b.h": "",
        })
        meldung = scheitert(rz.baum_zeichnen, self.wurzel)
        self.assertIsNotNone(meldung)
        self.assertIn("b/", meldung)

    def test_testordner_ohne_beschreibung_wird_genannt(self):
        schreiben(self.wurzel, {
            "tests/CMakeLists.txt": "# The x room.\nzyklor_raumtest(x)\n\nzyklor_raumtest(y)\n",
            "tests/x/test_a.cpp": "",
            "tests/y/test_b.cpp": "",
        })
        meldung = scheitert(rz.tests_zeichnen, self.wurzel, {"test_x", "test_y"}, [])
        self.assertIsNotNone(meldung)
        self.assertIn("tests/y/", meldung)
        (self.wurzel / "tests/CMakeLists.txt").write_text(
            "# The x room.\nzyklor_raumtest(x)\n# The y room.\nzyklor_raumtest(y)\n")
        tabelle = rz.tests_zeichnen(self.wurzel, {"test_x", "test_y"}, [])
        self.assertIn("| tests/y | the y room | `test_y` |", tabelle)

    def test_testordner_mit_eigenem_cmake_und_ctest(self):
        schreiben(self.wurzel, {
            "tests/CMakeLists.txt": "add_subdirectory(z)\n",
            "tests/z/CMakeLists.txt": "# The z check.\nadd_test(NAME z_lauf COMMAND z)\n",
        })
        eigene = str(self.wurzel / "tests/z/CMakeLists.txt")
        tabelle = rz.tests_zeichnen(self.wurzel, set(), [("z_lauf", ["z"], eigene),
                                                          ("anderer", ["q"], None)])
        self.assertIn("| tests/z | the z check | ctest `z_lauf` |", tabelle)

    def test_fuzzer_ohne_kommentar_wird_genannt(self):
        schreiben(self.wurzel, {"fuzz/CMakeLists.txt":
                                "# Fuzzers.\n\n# Takes a.\nadd_executable(zyklor_a_fuzzer a.cpp)\n\n"
                                "add_executable(zyklor_b_fuzzer b.cpp)\n"})
        meldung = scheitert(rz.fuzzer_zeichnen, self.wurzel)
        self.assertIsNotNone(meldung)
        self.assertIn("zyklor_b_fuzzer", meldung)

    def bau(self):
        bau = self.wurzel / "bau"
        schreiben(bau, {"CMakeCache.txt": f"CMAKE_HOME_DIRECTORY:INTERNAL={self.wurzel}\n"})
        return bau

    def test_naht_sieht_jeden_raum_ueber_der_plattform(self):
        schreiben(self.wurzel, {
            "platform/grafik/include/grafik/grafik.h": "",
            "platform/grafik/grafik_intern.h": "",
            # A room nobody listed anywhere, header-only.
            "grund/include/grund/g.h": '#include "grafik/grafik.h"\n',
            # Around the face, by angle brackets and "..": the table shows the private header.
            "plot/include/plot/p.h": "",
            "plot/p.cpp": "#include <plot/../../../platform/grafik/grafik_intern.h>\n#include <cstdio>\n",
        })
        naht = rz.naht_zeichnen(self.bau())
        self.assertIn("| `grafik/grafik.h` | platform/grafik/ | grund/include/grund/g.h |", naht)
        self.assertIn("| `platform/grafik/grafik_intern.h` | platform/grafik/ | plot/p.cpp |", naht)

    def test_ein_raum_als_interface_bibliothek(self):
        # cmake --graphviz draws an INTERFACE library as a pentagon with plain edges to it:
        # a room like any other, on the floor below those that link it.
        schreiben(self.wurzel, {"grund/include/grund/g.h": "", "plot/include/plot/p.h": ""})
        links = {"zyklor": [("zyklor_plot", "dotted")], "zyklor_plot": [("zyklor_grund", "")],
                 "zyklor_grund": []}
        bild = rz.raeume_zeichnen(self.bau(), links)
        self.assertRegex(bild, r"floor 1\n  plot +plot/ +==> grund\nfloor 0\n  grund +grund/\n")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        sys.exit(2)
    BAU = pathlib.Path(sys.argv.pop(1)).resolve()
    unittest.main()
