#include "ai/search/ThreatSearch.h"

#include <algorithm>

namespace gobang::search {

namespace {

using Candidates = std::array<int, ThreatSearch::MaxCandidates>;

// How early an attack with threat t is tried; 0 for a threat that is no attack here.
int attackOrder(Threat t, bool threes)
{
    if (t == MakesFourThree)
        return 4000;
    if (t == MakesFour)
        return 2000;
    if (threes && t == MakesThreeThree)
        return 1500;
    if (threes && t == MakesThree)
        return 1000;
    return 0;
}

// Puts c among the count moves kept unless it is there or the list is full.
void addOnce(Candidates &moves, int &count, int c)
{
    for (int i = 0; i < count; ++i)
        if (moves[static_cast<std::size_t>(i)] == c)
            return;
    if (count < ThreatSearch::MaxCandidates)
        moves[static_cast<std::size_t>(count++)] = c;
}

// A win that starts with move: tells firstMove, when asked, and gives true.
bool winningWith(int move, int *firstMove)
{
    if (firstMove != nullptr)
        *firstMove = move;
    return true;
}

} // namespace

ThreatSearch::ThreatSearch(SearchBoard &board, SearchControl &control)
    : m_board(&board), m_control(&control), m_cache(CacheSize)
{
}

void ThreatSearch::clearCache()
{
    std::fill(m_cache.begin(), m_cache.end(), CacheEntry{});
}

std::uint64_t ThreatSearch::cacheKey(int attacker, bool threes) const
{
    return m_board->hash() ^ (attacker == 0 ? 0x3C6EF372FE94F82Bull : 0xA54FF53A5F1D36F1ull)
        ^ (threes ? 0x510E527FADE682D1ull : 0);
}

bool ThreatSearch::begin(int nodeBudget)
{
    m_budget = nodeBudget;
    m_used = 0;
    m_outOfTime = m_timeLimit > 0 && m_control->elapsedMilliseconds() > m_timeLimit;
    return !m_outOfTime;
}

bool ThreatSearch::findVcf(int attacker, int depth, int nodeBudget, int *firstMove)
{
    return begin(nodeBudget) && attack(attacker, depth, false, 0, firstMove);
}

int ThreatSearch::readVcf(int attacker, std::span<int> line)
{
    SearchBoard &board = *m_board;
    const int defender = 1 - attacker;
    std::size_t length = 0;
    int placed = 0;
    bool five = false;
    while (length + 2 <= line.size()) {
        if (board.threatCount(attacker, MakesFive) > 0) {
            line[length++] = board.findThreat(attacker, MakesFive);
            five = true;
            break;
        }
        // The attacker's next four: the block of the defender's own four, an open four, or the
        // four remembered.
        int move = -1;
        if (board.threatCount(defender, MakesFive) == 1) {
            move = board.findThreat(defender, MakesFive);
        } else if (board.threatCount(defender, MakesFive) > 1) {
            break;
        } else if (board.threatCount(attacker, MakesFlexFour) > 0) {
            move = board.findThreat(attacker, MakesFlexFour);
        } else {
            const std::uint64_t key = cacheKey(attacker, false);
            const CacheEntry &entry = m_cache[key & (CacheSize - 1)];
            if (entry.key == key && entry.won)
                move = entry.move;
        }
        if (move < 0 || !board.isEmpty(move) || board.isForbidden(attacker, move))
            break;
        // The defender blocks the five the move threatens, one of two if it made two.
        const int attackerMove = move;
        line[length++] = attackerMove;
        board.place(attackerMove, attacker);
        ++placed;
        const int block = board.findThreat(attacker, MakesFive);
        if (block < 0 || board.isForbidden(defender, block))
            break;
        line[length++] = block;
        board.place(block, defender);
        ++placed;
    }
    for (; placed > 0; --placed)
        board.takeBack();
    return five ? static_cast<int>(length) : 0;
}

bool ThreatSearch::findVct(int attacker, int depth, int nodeBudget, int *firstMove)
{
    if (!begin(nodeBudget))
        return false;
    // A win by fours alone is shorter to prove and to play; then ever deeper wins by threes,
    // so that a short win is not hidden behind a long fruitless line.
    m_budget = nodeBudget / 4;
    if (attack(attacker, depth + 6, false, 0, firstMove))
        return true;
    m_budget = nodeBudget;
    for (int d = 2; d <= depth && m_used < m_budget && !m_control->stopped(); d += 2)
        if (attack(attacker, std::min(d, depth), true, 0, firstMove))
            return true;
    return false;
}

bool ThreatSearch::spend()
{
    ++m_used;
    if ((m_used & 255) == 0 && m_timeLimit > 0 && m_control->elapsedMilliseconds() > m_timeLimit)
        m_outOfTime = true;
    if (m_outOfTime)
        return false;
    return m_used <= m_budget && m_control->countNode();
}

int ThreatSearch::gatherAttacks(int attacker, bool threes, int level)
{
    auto &moves = m_moves[static_cast<std::size_t>(level)];
    auto &keys = m_keys[static_cast<std::size_t>(level)];
    const int defender = 1 - attacker;
    int count = 0;
    // The board counts the points of each threat: the scan ends at the last one.
    int unseen = m_board->threatCount(attacker, MakesFourThree) + m_board->threatCount(attacker, MakesFour);
    if (threes)
        unseen += m_board->threatCount(attacker, MakesThreeThree) + m_board->threatCount(attacker, MakesThree);
    for (int y = m_board->minY(); y <= m_board->maxY() && unseen > 0; ++y)
        for (int x = m_board->minX(); x <= m_board->maxX() && unseen > 0; ++x) {
            const int c = SearchBoard::cellAt(x, y);
            if (!m_board->isEmpty(c))
                continue;
            int key = attackOrder(m_board->threat(attacker, c), threes);
            if (key == 0)
                continue;
            --unseen;
            key += m_board->value(attacker, c) / 4 + m_board->value(defender, c) / 8;
            if (count == MaxCandidates)
                return count;
            // Insertion keeps the list sorted, best first.
            int at = count++;
            while (at > 0 && keys[static_cast<std::size_t>(at - 1)] < key) {
                keys[static_cast<std::size_t>(at)] = keys[static_cast<std::size_t>(at - 1)];
                moves[static_cast<std::size_t>(at)] = moves[static_cast<std::size_t>(at - 1)];
                --at;
            }
            keys[static_cast<std::size_t>(at)] = key;
            moves[static_cast<std::size_t>(at)] = c;
        }
    return count;
}

int ThreatSearch::gatherDefences(int attacker, int level)
{
    // Every defence must spoil the attacker's open-four point, so it lies on one of that
    // point's lines where the attacker would make a four, or it is that point itself; or it is
    // a four of the defender's own, which the attacker must answer first.
    auto &moves = m_moves[static_cast<std::size_t>(level)];
    const int defender = 1 - attacker;
    const int target = m_board->findThreat(attacker, MakesFlexFour);
    int count = 0;
    const auto add = [&](int c) { addOnce(moves, count, c); };
    if (target >= 0 && !m_board->isForbidden(defender, target))
        add(target);
    for (const int step : SearchBoard::Steps)
        for (int k = -LineReach; k <= LineReach; ++k) {
            const int c = target + k * step;
            if (k == 0 || target < 0 || !m_board->isEmpty(c) || m_board->isForbidden(defender, c))
                continue;
            if (isFourThreat(m_board->threat(attacker, c)))
                add(c);
        }
    for (int y = m_board->minY(); y <= m_board->maxY(); ++y)
        for (int x = m_board->minX(); x <= m_board->maxX(); ++x) {
            const int c = SearchBoard::cellAt(x, y);
            if (m_board->isEmpty(c) && !m_board->isForbidden(defender, c) && isFourThreat(m_board->threat(defender, c)))
                add(c);
        }
    return count;
}

bool ThreatSearch::attack(int attacker, int depth, bool threes, int level, int *firstMove)
{
    const int defender = 1 - attacker;
    if (m_board->threatCount(attacker, MakesFive) > 0)
        return winningWith(m_board->findThreat(attacker, MakesFive), firstMove);
    if (level >= MaxLevels - 1 || !spend())
        return false;
    if (m_board->threatCount(defender, MakesFive) > 0)
        return attackByBlocking(attacker, depth, threes, level, firstMove);
    if (m_board->threatCount(attacker, MakesFlexFour) > 0)
        return winningWith(m_board->findThreat(attacker, MakesFlexFour), firstMove);
    if (depth <= 0)
        return false;
    const std::uint64_t key = cacheKey(attacker, threes);
    CacheEntry &entry = m_cache[key & (CacheSize - 1)];
    if (entry.key == key && level > 0) {
        if (entry.won && entry.depth <= depth)
            return true;
        if (!entry.won && entry.depth >= depth)
            return false;
    }
    // Against an open three of the defender only fours keep the initiative.
    const bool playThrees = threes && m_board->threatCount(defender, MakesFlexFour) == 0;
    const int count = gatherAttacks(attacker, playThrees, level);
    for (int i = 0; i < count; ++i) {
        const int move = m_moves[static_cast<std::size_t>(level)][static_cast<std::size_t>(i)];
        m_board->place(move, attacker);
        const bool won = defend(attacker, depth - 1, threes, level + 1);
        m_board->takeBack();
        if (won)
            return remembered(key, depth, winningWith(move, firstMove), move);
        if (m_used > m_budget || m_control->stopped())
            return false;
    }
    return remembered(key, depth, false, -1);
}

bool ThreatSearch::attackByBlocking(int attacker, int depth, bool threes, int level, int *firstMove)
{
    const int defender = 1 - attacker;
    if (m_board->threatCount(defender, MakesFive) > 1)
        return false;
    // The defender's four must be blocked; in a VCF the block must be a four itself.
    const int block = m_board->findThreat(defender, MakesFive);
    const Threat t = m_board->threat(attacker, block);
    if (t == Forbidden || (!threes && !isFourThreat(t)))
        return false;
    m_board->place(block, attacker);
    bool won = false;
    if (m_board->threatCount(attacker, MakesFive) > 0 || (threes && m_board->threatCount(attacker, MakesFlexFour) > 0))
        won = defend(attacker, depth - 1, threes, level + 1);
    m_board->takeBack();
    if (won && firstMove != nullptr)
        *firstMove = block;
    return won;
}

bool ThreatSearch::remembered(std::uint64_t key, int depth, bool won, int move)
{
    if (m_used > m_budget || m_outOfTime || m_control->stopped())
        return won;
    CacheEntry &slot = m_cache[key & (CacheSize - 1)];
    slot.key = key;
    slot.won = won;
    slot.move = static_cast<std::int16_t>(move);
    slot.depth = static_cast<std::int8_t>(std::min(depth, 127));
    return won;
}

bool ThreatSearch::defend(int attacker, int depth, bool threes, int level)
{
    const int defender = 1 - attacker;
    if (m_board->threatCount(defender, MakesFive) > 0)
        return false;
    if (level >= MaxLevels - 1 || !spend())
        return false;
    const int fives = m_board->threatCount(attacker, MakesFive);
    if (fives > 1)
        return true;
    if (fives == 1) {
        const int block = m_board->findThreat(attacker, MakesFive);
        if (m_board->isForbidden(defender, block))
            return true;
        m_board->place(block, defender);
        const bool won = attack(attacker, depth, threes, level + 1, nullptr);
        m_board->takeBack();
        return won;
    }
    if (!threes || m_board->threatCount(attacker, MakesFlexFour) == 0)
        return false;
    const int count = gatherDefences(attacker, level);
    for (int i = 0; i < count; ++i) {
        const int move = m_moves[static_cast<std::size_t>(level)][static_cast<std::size_t>(i)];
        m_board->place(move, defender);
        const bool won = attack(attacker, depth, threes, level + 1, nullptr);
        m_board->takeBack();
        if (!won)
            return false;
    }
    return count > 0 || m_board->threatCount(attacker, MakesFlexFour) > 0;
}

} // namespace gobang::search
