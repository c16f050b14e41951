#pragma once

#include "core/Position.h"

#include <QPoint>
#include <QRect>

#include <optional>

// Where the points of a board lie in the board image, in logical pixels. The image keeps its
// size whatever the board's: the cells are as large as fit in whole pixels, the grid centred in
// the room left. The coordinate frame, when shown, takes a band along the top and the left.
//
// Each point owns a square cell, the cells of a row side by side. Its stone lies in the cell's
// top-left corner, an odd number of pixels across, and the point's grid lines run through the
// stone's middle pixel. The classic 17 x 17 board without the frame has 25-pixel cells from the
// image's corner and 23-pixel stones, its lines 11 pixels into the cells.
class BoardGeometry {
public:
    static constexpr int LogicalSize = 425;
    // The band the coordinate frame's letters and numbers take along the top and the left.
    static constexpr int FrameBand = 16;

    explicit BoardGeometry(int boardSize = gobang::ClassicBoardSize, bool framed = false);

    int boardSize() const { return m_boardSize; }
    bool framed() const { return m_framed; }
    int cellSize() const { return m_cell; }
    int stoneSize() const { return m_stone; }
    // How far into its cell a point's grid lines lie.
    int lineOffset() const { return (m_stone - 1) / 2; }
    // The logical pixel of the grid line through the points of column (or row) index.
    int gridLine(int index) const { return m_origin + index * m_cell + lineOffset(); }
    // The top-left corner of point's cell, which is also its stone's.
    QPoint cellOrigin(gobang::Point point) const { return {m_origin + point.x * m_cell, m_origin + point.y * m_cell}; }
    QRect cell(gobang::Point point) const { return {cellOrigin(point), QSize(m_cell, m_cell)}; }
    QRect stone(gobang::Point point) const { return {cellOrigin(point), QSize(m_stone, m_stone)}; }
    // The point whose cell holds pixel; none off the cells.
    std::optional<gobang::Point> pointAt(QPoint pixel) const;
    // How much larger than the stone images the stones are drawn, and every mark on them.
    double scale() const;

    bool operator==(const BoardGeometry &) const = default;

private:
    int m_boardSize;
    bool m_framed;
    int m_cell;
    int m_stone;
    // Where the first cell begins, across and down.
    int m_origin;
};
