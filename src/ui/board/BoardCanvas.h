#pragma once

#include "core/Board.h"

#include "core/Sides.h"
#include "ui/board/StoneNumbers.h"

#include <QColor>
#include <QImage>
#include <QPoint>

#include <optional>
#include <vector>

// What has been drawn into the board image, kept as a short list of drawing operations in
// logical pixels so that the image can be rendered crisply at any device pixel ratio: the last
// full repaint (grid colours and stones) and the stone images drawn over it since. An image
// drawn over a stone image at the same place hides it completely, so only the last one there
// is kept and the list never grows beyond one entry per point.
//
// The rendering is kept until the next drawing: a full repaint renders the image anew at its
// next use, a stone image drawn since is painted straight into the kept image.
class BoardCanvas {
public:
    static constexpr int LogicalSize = 425;
    // Each point owns a square cell of the image, point (1, 1) the top-left one.
    static constexpr int CellSize = 25;

    // The top-left corner of point's cell.
    static QPoint cellOrigin(gobang::Point point) { return {(point.x - 1) * CellSize, (point.y - 1) * CellSize}; }
    // The point whose cell holds pixel; none off the board.
    static std::optional<gobang::Point> pointAt(QPoint pixel);

    // White fill, the grid in grid with its shadow in shadow, every stone of board.
    void drawBoard(const QColor &grid, const QColor &shadow, const gobang::Board &board);
    // One image of the image list with its top-left corner at (left, top).
    void drawImage(int left, int top, int index);

    // Marks over the board: the points the side to move may not play, and the point a hint
    // suggests. True when they differ from the marks shown so far.
    bool setMarks(const std::vector<gobang::Point> &forbidden, std::optional<gobang::Point> hint);
    const std::vector<gobang::Point> &forbidden() const { return m_forbidden; }
    // The keyboard's cursor point, framed; none hides it. True when it moved, appeared or went.
    bool setCursorMark(std::optional<gobang::Point> point);
    // Move numbers written on the stones, the highest one highlighted; an empty list writes
    // none. True when they differ from the numbers shown so far.
    bool setMoveNumbers(const std::vector<NumberedStone> &stones);

    // Nothing has been drawn yet: the image does not exist and shows nothing.
    bool isBlank() const { return !m_drawn; }
    // The image at dpr; the white fill is see-through, as the colour key shows it.
    QImage render(qreal dpr) const;

private:
    struct ImageOp {
        int left;
        int top;
        int index;
    };

    void renderInto(QImage &image) const;
    void paintMarks(QImage &image) const;
    void paintMoveNumbers(QImage &image) const;
    void paintCursor(QImage &image) const;

    bool m_drawn = false;
    QColor m_grid;
    QColor m_shadow;
    gobang::Board m_board;
    std::vector<ImageOp> m_images;
    std::vector<gobang::Point> m_forbidden;
    std::optional<gobang::Point> m_hint;
    std::optional<gobang::Point> m_cursor;
    std::vector<NumberedStone> m_numbers;

    // The last rendering, valid while m_rendered is true.
    mutable QImage m_image;
    mutable bool m_rendered = false;
};
