#pragma once

#include "core/Position.h"

#include <QByteArray>

#include <optional>

// The numbers of a Gomocup engine's answers, read strictly: what is not exactly the expected
// form reads as none, never as part of a number.

// A whole number, blanks around it allowed.
std::optional<long long> engineNumber(const QByteArray &text);
// A point written "x,y", counted from 0, blanks around each number allowed; none as well for a
// point that lies off the largest board.
std::optional<gobang::Point> enginePoint(const QByteArray &text);
