#pragma once

#include "core/PlayOrder.h"
#include "core/Position.h"
#include "ui/board/AnalysisOverlay.h"
#include "ui/board/BoardGeometry.h"
#include "ui/board/VariationMarks.h"

#include <QColor>
#include <QImage>

#include <optional>
#include <vector>

// What has been drawn into the board image, kept as a short list of drawing operations so that
// the image can be rendered crisply at any device pixel ratio: the last full repaint (grid
// colours and stones) and the stone images drawn over it since. An image drawn over a stone
// image on the same point hides it completely, so only the last one there is kept and the list
// never grows beyond one entry per point.
//
// The rendering is kept until the next drawing: a full repaint renders the image anew at its
// next use, a stone image drawn since is painted straight into the kept image.
class BoardCanvas {
public:
    // Where the points of the board drawn last lie, with the coordinate frame or without it.
    const BoardGeometry &geometry() const { return m_geometry; }
    // Letters across and numbers down around the grid, which shrinks to make room for them.
    void setCoordinateFrame(bool shown);

    // White fill, the grid in grid with its shadow in shadow, every stone of position, on a
    // board of position's size.
    void drawBoard(const QColor &grid, const QColor &shadow, const gobang::Position &position);
    // One stone image of the image list on point, over what lies there.
    void drawStone(gobang::Point point, int index);

    // Marks over the board: the points the side to move may not play, and the point a hint
    // suggests. True when they differ from the marks shown so far.
    bool setMarks(const std::vector<gobang::Point> &forbidden, std::optional<gobang::Point> hint);
    const std::vector<gobang::Point> &forbidden() const { return m_forbidden; }
    // What the analysis expects and suggests, drawn over the marks; an empty overlay draws none.
    // True when it differs from the one shown so far.
    bool setAnalysis(const AnalysisOverlay &overlay);
    const AnalysisOverlay &analysis() const { return m_analysis; }
    // Labelled points, drawn as the analysis draws its best moves: the turning points a review
    // found and the fifth moves an opening offers.
    // True when they differ from the ones shown so far.
    bool setReviewMarks(const std::vector<AnalysisOverlay::Candidate> &marks);
    const std::vector<AnalysisOverlay::Candidate> &reviewMarks() const { return m_reviewMarks.candidates; }
    // The other moves tried at the position shown, drawn under the analysis. True when they
    // differ from the ones shown so far.
    bool setVariationMarks(const std::vector<VariationMarks::Mark> &marks);
    const std::vector<VariationMarks::Mark> &variationMarks() const { return m_variations; }
    // The keyboard's cursor point, framed; none hides it. True when it moved, appeared or went.
    bool setCursorMark(std::optional<gobang::Point> point);
    // Move numbers written on the stones, the highest one highlighted; an empty list writes
    // none. True when they differ from the numbers shown so far.
    bool setMoveNumbers(const std::vector<gobang::NumberedStone> &stones);

    // Nothing has been drawn yet: the image does not exist and shows nothing.
    bool isBlank() const { return !m_drawn; }
    // The image at dpr; the white fill is see-through, as the colour key shows it.
    QImage render(qreal dpr) const;

private:
    struct ImageOp {
        gobang::Point point;
        int index;
    };

    void renderInto(QImage &image) const;
    void paintFrame(QImage &image) const;
    void paintMarks(QImage &image) const;
    void paintMoveNumbers(QImage &image) const;
    void paintCursor(QImage &image) const;

    bool m_drawn = false;
    QColor m_grid;
    QColor m_shadow;
    gobang::Position m_board;
    BoardGeometry m_geometry;
    std::vector<ImageOp> m_images;
    std::vector<gobang::Point> m_forbidden;
    std::optional<gobang::Point> m_hint;
    AnalysisOverlay m_analysis;
    AnalysisOverlay m_reviewMarks; // its candidates only
    std::vector<VariationMarks::Mark> m_variations;
    std::optional<gobang::Point> m_cursor;
    std::vector<gobang::NumberedStone> m_numbers;

    // The last rendering, valid while m_rendered is true.
    mutable QImage m_image;
    mutable bool m_rendered = false;
};
