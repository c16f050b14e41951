#include "ui/board/BoardGeometry.h"

#include "ui/art/Artwork.h"

#include <algorithm>

BoardGeometry::BoardGeometry(int boardSize, bool framed)
    : m_boardSize(std::clamp(boardSize, gobang::Position::MinSize, gobang::Position::MaxSize)), m_framed(framed)
{
    const int band = framed ? FrameBand : 0;
    const int room = LogicalSize - band;
    m_cell = room / m_boardSize;
    // A stone leaves at least two pixels between its neighbours, and has a middle pixel.
    m_stone = m_cell - 2;
    if (m_stone % 2 == 0)
        --m_stone;
    m_origin = band + (room - m_cell * m_boardSize) / 2;
}

std::optional<gobang::Point> BoardGeometry::pointAt(QPoint pixel) const
{
    const int x = pixel.x() - m_origin;
    const int y = pixel.y() - m_origin;
    if (x < 0 || y < 0)
        return std::nullopt;
    const gobang::Point point{x / m_cell, y / m_cell};
    if (point.x >= m_boardSize || point.y >= m_boardSize)
        return std::nullopt;
    return point;
}

double BoardGeometry::scale() const
{
    return static_cast<double>(m_stone) / Artwork::ImageSize;
}
