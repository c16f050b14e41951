#include "ui/board/CoordinateNames.h"

namespace CoordinateNames {

QString columnLetter(int index)
{
    return QString(QChar(u'a' + index));
}

QString pointName(gobang::Point point, bool framed)
{
    if (framed)
        return columnLetter(point.x) + QString::number(point.rowNumber());
    return QStringLiteral("%1-%2")
        .arg(point.columnNumber(), 2, 10, QLatin1Char('0'))
        .arg(point.rowNumber(), 2, 10, QLatin1Char('0'));
}

} // namespace CoordinateNames
