#pragma once

#include "core/Position.h"

#include <QString>

// How the window names the points of the board: as the move list writes them, column and row
// from 1 ("08-12"), or as players write them around the board, a letter for the column from a
// with no letter left out and a number for the row from 1 at the top ("h12").
namespace CoordinateNames {

// The letter of the column at index, counted from 0: "a" to "t" on a 20 x 20 board.
QString columnLetter(int index);
// point in the move list's style, or in the coordinate frame's when framed.
QString pointName(gobang::Point point, bool framed);

} // namespace CoordinateNames
