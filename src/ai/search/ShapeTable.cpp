#include "ai/search/ShapeTable.h"

namespace gobang::search {

namespace {

int digit(int key, int slot)
{
    return key / SlotWeight[static_cast<std::size_t>(slot)] % 3;
}

// The run of own stones through the centre (which holds an own stone), in points.
int centreRun(int key)
{
    int run = 1;
    for (int slot = LineReach - 1; slot >= 0 && digit(key, slot) == 1; --slot)
        ++run;
    for (int slot = LineReach; slot < LineSlots && digit(key, slot) == 1; ++slot)
        ++run;
    return run;
}

// Offset from the centre of a slot: slots 0..4 are -5..-1, slots 5..9 are +1..+5.
int offsetOf(int slot)
{
    return slot < LineReach ? slot - LineReach : slot - LineReach + 1;
}

} // namespace

ShapeTable::ShapeTable()
{
    for (int exact = 0; exact < 2; ++exact) {
        auto &shapes = m_shapes[static_cast<std::size_t>(exact)];
        // One more own stone raises the key, so every line that a key leads to is done first.
        for (int key = LineKeyCount - 1; key >= 0; --key) {
            const int run = centreRun(key);
            Shape result = None;
            if (run == 5 || (run > 5 && !exact)) {
                result = Five;
            } else if (run > 5) {
                result = Overline;
            } else {
                int fivePoints[LineSlots];
                int fives = 0;
                bool makes[ShapeCount] = {};
                for (int slot = 0; slot < LineSlots; ++slot) {
                    if (digit(key, slot) != 0)
                        continue;
                    const int nextKey = key + SlotWeight[static_cast<std::size_t>(slot)];
                    const Shape next = shapes[static_cast<std::size_t>(nextKey)];
                    makes[next] = true;
                    if (next == Five)
                        fivePoints[fives++] = offsetOf(slot);
                }
                bool straight = false;
                for (int i = 0; i < fives; ++i)
                    for (int j = 0; j < fives; ++j)
                        straight = straight || fivePoints[j] - fivePoints[i] == 5;
                if (fives >= 2)
                    result = straight ? Flex4 : FourFour;
                else if (fives == 1)
                    result = Block4;
                else if (makes[Flex4] || makes[FourFour])
                    result = Flex3;
                else if (makes[Block4])
                    result = Block3;
                else if (makes[Flex3])
                    result = Flex2;
                else if (makes[Block3])
                    result = Block2;
                else if (makes[Flex2])
                    result = Flex1;
                else if (makes[Block2])
                    result = Block1;
            }
            shapes[static_cast<std::size_t>(key)] = result;
        }
    }
}

const ShapeTable &ShapeTable::instance()
{
    static const ShapeTable table;
    return table;
}

} // namespace gobang::search
