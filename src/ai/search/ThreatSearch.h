#pragma once

#include "ai/search/SearchBoard.h"
#include "ai/search/SearchControl.h"

#include <array>

namespace gobang::search {

// Threat-space search for forced wins. A VCF wins by fours alone, each answered by the one
// block; a VCT may also play open threes, against which the defender tries every point that
// stops the three and every four of its own. The attacker need not be the side to move in the
// game: asking for the opponent's win tells whether the side to move must defend.
// A result of false means no win was found within the depth and node budget.
class ThreatSearch {
public:
    static constexpr int MaxLevels = 48;
    static constexpr int MaxCandidates = 128;

    ThreatSearch(SearchBoard &board, SearchControl &control) : m_board(&board), m_control(&control) {}
    void attach(SearchBoard &board, SearchControl &control)
    {
        m_board = &board;
        m_control = &control;
    }

    // attacker moves next. depth is the number of attacking moves allowed.
    bool findVcf(int attacker, int depth, int nodeBudget, int *firstMove = nullptr);
    bool findVct(int attacker, int depth, int nodeBudget, int *firstMove = nullptr);

    int nodesUsed() const { return m_used; }

private:
    bool attack(int attacker, int depth, bool threes, int level, int *firstMove);
    bool defend(int attacker, int depth, bool threes, int level);
    bool spend();
    int gatherAttacks(int attacker, bool threes, int level);
    int gatherDefences(int attacker, int level);

    SearchBoard *m_board;
    SearchControl *m_control;
    int m_budget = 0;
    int m_used = 0;
    std::array<std::array<int, MaxCandidates>, MaxLevels> m_moves{};
    std::array<std::array<int, MaxCandidates>, MaxLevels> m_keys{};
};

} // namespace gobang::search
