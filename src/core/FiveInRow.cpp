#include "core/FiveInRow.h"

#include "core/Sides.h"

namespace gobang {

bool completesFive(const Board &board, int x, int y, int mover)
{
    int counters[2][Directions.size()];
    for (auto &half : counters)
        for (int &counter : half)
            counter = 1;
    for (int half = 0; half < 2; ++half) {
        const int sign = SideStone[half];
        for (std::size_t d = 0; d < Directions.size(); ++d) {
            int px = x;
            int py = y;
            for (int step = 0; step < 4; ++step) {
                px += Directions[d].dx * sign;
                py += Directions[d].dy * sign;
                if (!Board::contains(px, py) || board.at(px, py) != mover)
                    break;
                ++counters[half][d];
            }
            if (counters[0][d] + counters[1][d] - 1 >= 5)
                return true;
        }
    }
    return false;
}

} // namespace gobang
