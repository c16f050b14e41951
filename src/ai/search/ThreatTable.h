#pragma once

#include "ai/search/ShapeTable.h"

#include <array>
#include <cstdint>

namespace gobang::search {

// The strongest thing one more stone at an empty point makes for a side, over its four lines.
// Forbidden is a black point under renju that black may not play.
enum Threat : std::uint8_t {
    NoThreat,
    MakesThree,      // an open three
    MakesThreeThree, // two open threes
    MakesFour,       // a four (one point makes five)
    MakesFourThree,  // a four and an open three
    MakesFlexFour,   // a straight four or two fours: two points make five
    MakesFive,
    Forbidden,
    ThreatCount
};

constexpr bool isFourThreat(Threat t)
{
    return t == MakesFour || t == MakesFourThree || t == MakesFlexFour;
}

// The threat of a point for every combination of the shapes along its four lines. The table
// cannot tell a forbidden point, which turns on the whole position: it names the threat the
// point makes when it may be played, and whether the point is one that a rule restricting the
// side must be asked about (an overline, a double four or a double three).
class ThreatTable {
public:
    struct Entry {
        Threat threat;
        bool mayBeForbidden;
    };

    static const ThreatTable &instance();

    Entry entry(const std::array<Shape, 4> &shapes) const
    {
        const int index = shapes[0] + ShapeCount * (shapes[1] + ShapeCount * (shapes[2] + ShapeCount * shapes[3]));
        return m_entries[static_cast<std::size_t>(index)];
    }

private:
    static constexpr int EntryCount = ShapeCount * ShapeCount * ShapeCount * ShapeCount;

    ThreatTable();
    std::array<Entry, EntryCount> m_entries{};
};

} // namespace gobang::search
