#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

class QPainter;
class QString;
class QWidget;

// Paints the one-pixel lines of a widget's frame on whole device pixels of its window, each line
// as wide as the device pixel ratio rounded. At a ratio such as 1.5 a line drawn in logical
// pixels would cover one device pixel here and two there, or fall half outside the widget; laid
// out this way every frame is whole and every line has one weight.
class CrispLines {
public:
    // painter paints widget; it is used in device pixels while this object lives.
    CrispLines(QPainter &painter, const QWidget &widget);
    ~CrispLines();
    CrispLines(const CrispLines &) = delete;
    CrispLines &operator=(const CrispLines &) = delete;

    // A bevel along the edge of box (logical pixels of the widget), inset by `inset` line widths:
    // topLeft on its top and left sides, bottomRight on its bottom and right sides.
    void bevel(const QRect &box, int inset, const QColor &topLeft, const QColor &bottomRight);

    // How many device pixels one line covers.
    int weight() const { return m_weight; }

private:
    QPainter &m_painter;
    const qreal m_dpr;
    const int m_weight;
    const QPoint m_offset; // the widget's top-left corner in its window, logical pixels
};

// Draws text centred in area by the ink of its glyphs rather than by the font's line box, whose
// room below the baseline would put a caption low.
void drawCentredCaption(QPainter &painter, const QRect &area, const QString &text);
