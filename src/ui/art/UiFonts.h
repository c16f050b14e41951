#pragma once

#include <QFont>

// The window's font "宋体" at a character height of 12 pixels: SimSun where it is installed,
// otherwise an installed Song or Ming face with the same Chinese glyphs.
QFont songFont();
// The hint window's font, "MS Sans Serif" at 11 pixels, or a plain sans face in its place.
QFont hintFont();
