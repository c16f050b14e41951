#pragma once

#include "core/MoveTree.h"
#include "ui/board/BoardGeometry.h"

#include <QImage>
#include <QString>

#include <vector>

// The other moves tried in a game: on the board, the continuations of the position shown when
// more than one was tried there, each ringed and lettered; in the move list, the moves that have
// alternatives.
class VariationMarks {
public:
    struct Mark {
        gobang::Point point;
        QString letter;
        bool operator==(const Mark &) const = default;
    };

    // The continuations of shown, lettered from "A" in the order they were first played; none
    // when at most one was tried.
    static std::vector<Mark> continuations(const gobang::MoveTree &tree, gobang::MoveTree::NodeId shown);
    // The numbers, from 1, of the moves from the first one to shown that have alternatives.
    static std::vector<int> movesWithAlternatives(const gobang::MoveTree &tree, gobang::MoveTree::NodeId shown);
    // Paints marks onto the board image laid out by geometry.
    static void paint(QImage &image, const BoardGeometry &geometry, const std::vector<Mark> &marks);
};
