#pragma once

#include "core/Position.h"

#include <QString>

// How the window names the points of the board: as the move list writes them, column and row
// from 1 at the top left ("08-12"), or as players write them around the board, a letter for the
// column and a number for the row from 1 at the bottom ("h6" on 17 x 17).
namespace CoordinateNames {

// The letter of the column at index, counted from 0: "a" to "t" on a 20 x 20 board.
QString columnLetter(int index);
// The number beside the row at index, counted from 0 at the top, on a board of boardSize.
QString rowNumber(int index, int boardSize);
// point of a board of boardSize in the move list's style, or in the coordinate frame's when
// framed.
QString pointName(gobang::Point point, int boardSize, bool framed);

} // namespace CoordinateNames
