#pragma once

#include "core/PlayOrder.h"

#include <QVariant>

#include <array>
#include <vector>

// How many moves of the play the analysis expects the board shows, as the player chose it.
class ExpectedPlayLength {
public:
    // Every move of the line.
    static constexpr int All = -1;

    struct Choice {
        const char *name;    // the menu entry's object name
        const char *caption; // in the window's translation context
        int moves;
    };
    static const std::array<Choice, 5> &choices();

    // The kept choice, or every move when none or no known one is kept.
    static int fromSetting(const QVariant &kept);
    // The first moves of play, as many as moves says.
    static std::vector<gobang::NumberedStone> shown(std::vector<gobang::NumberedStone> play, int moves);
};
