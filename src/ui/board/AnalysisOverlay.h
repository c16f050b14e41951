#pragma once

#include "core/PlayOrder.h"
#include "ui/board/BoardGeometry.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <vector>

// What the analysis shows over the board: the play it expects, as see-through stones numbered
// from 1, and its best moves, each with a short label of what it is worth.
struct AnalysisOverlay {
    struct Candidate {
        gobang::Point point;
        QString label;
        bool operator==(const Candidate &) const = default;
    };

    std::vector<gobang::NumberedStone> expectedPlay;
    std::vector<Candidate> candidates;

    bool empty() const { return expectedPlay.empty() && candidates.empty(); }
    bool operator==(const AnalysisOverlay &) const = default;
};

// The bold sans-serif face of the texts written over the board, pixels tall at scale.
QFont overlayFont(int pixels, qreal scale);

// Paints overlay onto the board image laid out by geometry, over the stones and the marks.
void paintAnalysisOverlay(QImage &image, const BoardGeometry &geometry, const AnalysisOverlay &overlay);
