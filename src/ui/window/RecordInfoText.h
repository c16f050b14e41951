#pragma once

#include "record/RecordInfo.h"

#include <QCoreApplication>
#include <QString>

// What a record says of its game, as the move list's hint shows it to the player: a line for
// each of the players, the result, the date and the event that it names, in the chosen language.
class RecordInfoText {
    Q_DECLARE_TR_FUNCTIONS(RecordInfoText)

public:
    // The lines for info; empty when it names none of them.
    static QString of(const gobang::RecordInfo &info);
};
