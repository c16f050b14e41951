#pragma once

#include "core/Position.h"

#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace gobang::testing {

// A position drawn as rows of text, top row first: X black, O white, . empty, * the empty point
// a test asks about. Blanks are ignored; the board is as wide as the rows and must be square.
struct AsciiBoard {
    Position position{5};
    Point marked{-1, -1};
    std::vector<Point> black;
    std::vector<Point> white;

    explicit AsciiBoard(std::initializer_list<std::string_view> rows)
    {
        std::vector<std::vector<char>> cells;
        for (std::string_view row : rows) {
            std::vector<char> line;
            for (const char c : row)
                if (c != ' ')
                    line.push_back(c);
            cells.push_back(line);
        }
        const int size = static_cast<int>(cells.size());
        position = Position(size);
        for (int y = 0; y < size; ++y) {
            if (static_cast<int>(cells[static_cast<std::size_t>(y)].size()) != size)
                throw std::invalid_argument("the drawn board is not square");
            for (int x = 0; x < size; ++x) {
                switch (cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) {
                case 'X':
                    position.set(x, y, Stone::Black);
                    black.push_back({x, y});
                    break;
                case 'O':
                    position.set(x, y, Stone::White);
                    white.push_back({x, y});
                    break;
                case '*':
                    marked = {x, y};
                    break;
                case '.':
                    break;
                default:
                    throw std::invalid_argument("unknown mark in the drawn board");
                }
            }
        }
    }
};

} // namespace gobang::testing
