#include "ui/board/CoordinateNames.h"

#include "core/BoardNotation.h"

namespace CoordinateNames {

QString columnLetter(int index)
{
    return QString(QLatin1Char(gobang::BoardNotation::columnLetter(index)));
}

QString rowNumber(int index, int boardSize)
{
    return QString::number(gobang::BoardNotation::rowNumber(index, boardSize));
}

QString pointName(gobang::Point point, int boardSize, bool framed)
{
    if (framed)
        return QString::fromStdString(gobang::BoardNotation::name(point, boardSize));
    return QStringLiteral("%1-%2")
        .arg(point.columnNumber(), 2, 10, QLatin1Char('0'))
        .arg(point.rowNumber(), 2, 10, QLatin1Char('0'));
}

} // namespace CoordinateNames
