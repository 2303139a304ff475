#pragma once

// The text of --version.
extern const char plat_version[];
