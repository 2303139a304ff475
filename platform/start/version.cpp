// What --version prints: the version, our licence and the fonts' licences
// with the acknowledgements the Hershey licence asks to go with its data.
#include "version.h"

const char plat_version[] =
    "zyklor 0.1.0\n"
    "Copyright 2026 Zyklor developers. Licence: Expat (MIT).\n"
    "Compiled in are fonts converted from console-setup-linux (public domain) and\n"
    "from hershey-fonts-data (the Hershey licence), which asks for these\n"
    "acknowledgements:\n"
    "  The Hershey Fonts were originally created by Dr. A. V. Hershey while working\n"
    "  at the U. S. National Bureau of Standards.\n"
    "  The format of the Font data in this distribution was originally created by\n"
    "  James Hurt, Cognition, Inc., 900 Technology Park Drive, Billerica, MA 01821\n"
    "  (mit-eddie!ci-dandelion!hurt).\n"
    "The full terms: /usr/share/doc/zyklor/copyright.\n";
