#include "ai/search/Searcher.h"

#include <algorithm>
#include <cstdlib>

namespace gobang::search {

namespace {

constexpr int Infinity = WinScore + 1;
constexpr std::uint64_t WhiteToMoveKey = 0x6A09E667F3BCC909ull;
// Order keys at and above this mark moves that make or stop a threat; they are never cut by
// the branching limit nor reduced.
constexpr int ThreatKey = 2000;

constexpr std::array<int, ThreatCount> AttackKey{0, 6000, 40000, 8000, 100000, 200000, 1000000, 0};
constexpr std::array<int, ThreatCount> DefenceKey{0, 2500, 20000, 3000, 60000, 150000, 500000, 0};

int toTable(int score, int ply)
{
    if (score >= WinThreshold)
        return score + ply;
    if (score <= -WinThreshold)
        return score - ply;
    return score;
}

int fromTable(int score, int ply)
{
    if (score >= WinThreshold)
        return score - ply;
    if (score <= -WinThreshold)
        return score + ply;
    return score;
}

std::uint64_t mix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

} // namespace

Searcher::Searcher(std::size_t tableBytes)
    : m_table(tableBytes), m_moves(std::make_unique<std::array<std::array<Move, MaxMoves>, MaxPly>>())
{
}

Searcher::~Searcher() = default;

int Searcher::evaluate(int side) const
{
    const SearchBoard &board = *m_board;
    const int other = 1 - side;
    // What the side to move can make of its lines counts for more: it plays first.
    int score = board.totalValue(side) * 3 / 2 - board.totalValue(other);
    // The side to move turns a four-three or a double three into a win unless the other side
    // has a four to play first.
    const bool otherFours = board.threatCount(other, MakesFour) + board.threatCount(other, MakesFourThree) > 0;
    if (!otherFours && board.threatCount(side, MakesFourThree) > 0)
        score += 2000;
    else if (!otherFours && board.threatCount(side, MakesThreeThree) > 0 && board.threatCount(other, MakesFlexFour) == 0)
        score += 1000;
    return std::clamp(score / 2 + 20, -WinThreshold + 1, WinThreshold - 1);
}

int Searcher::orderKey(int side, int cell) const
{
    const SearchBoard &board = *m_board;
    const int other = 1 - side;
    const int attack = AttackKey[board.threat(side, cell)];
    const int defence = DefenceKey[board.threat(other, cell)];
    return std::max(attack, defence) + board.value(side, cell) + board.value(other, cell) * 3 / 4;
}

int Searcher::generate(int ply, int side, int ttMove)
{
    SearchBoard &board = *m_board;
    auto &moves = (*m_moves)[static_cast<std::size_t>(ply)];
    const int other = 1 - side;
    int count = 0;
    if (board.threatCount(other, MakesFive) > 0) {
        const int block = board.findThreat(other, MakesFive);
        if (block >= 0 && !board.isForbidden(side, block))
            moves[static_cast<std::size_t>(count++)] = {block, Infinity};
        return count;
    }
    const bool defending = board.threatCount(other, MakesFlexFour) > 0;
    const auto &killers = m_killers[static_cast<std::size_t>(ply)];
    int threats = 0;
    for (int y = board.minY(); y <= board.maxY(); ++y)
        for (int x = board.minX(); x <= board.maxX(); ++x) {
            const int c = SearchBoard::cellAt(x, y);
            if (!board.isEmpty(c) || !board.hasStoneNear(c) || board.isForbidden(side, c))
                continue;
            if (defending && !isFourThreat(board.threat(side, c)) && !isFourThreat(board.threat(other, c)))
                continue;
            int key = orderKey(side, c);
            if (key >= ThreatKey)
                ++threats;
            if (c == ttMove)
                key += 10000000;
            else if (c == killers[0] || c == killers[1])
                key += 1000;
            moves[static_cast<std::size_t>(count++)] = {c, key};
        }
    std::sort(moves.begin(), moves.begin() + count, [](const Move &a, const Move &b) {
        return a.key != b.key ? a.key > b.key : a.cell < b.cell;
    });
    if (!defending && m_settings.branching > 0)
        count = std::min(count, std::max(m_settings.branching, threats + 1));
    return count;
}

int Searcher::negamax(int depth, int alpha, int beta, int ply, int side)
{
    SearchBoard &board = *m_board;
    const int other = 1 - side;
    if (board.threatCount(side, MakesFive) > 0)
        return WinScore - ply;
    if (!m_control.countNode())
        return 0;
    const int otherFives = board.threatCount(other, MakesFive);
    if (otherFives >= 2)
        return -(WinScore - ply - 1);
    if (otherFives == 0 && board.threatCount(side, MakesFlexFour) > 0)
        return WinScore - ply - 2;
    if (ply >= MaxPly - 2)
        return evaluate(side);

    alpha = std::max(alpha, -(WinScore - ply));
    beta = std::min(beta, WinScore - ply - 1);
    if (alpha >= beta)
        return alpha;

    const std::uint64_t key = board.hash() ^ (side == 1 ? WhiteToMoveKey : 0);
    int ttMove = -1;
    if (const auto *entry = m_table.probe(key)) {
        ttMove = entry->move;
        if (entry->depth >= depth) {
            const int score = fromTable(entry->score, ply);
            if (entry->bound == Bound::Exact || (entry->bound == Bound::Lower && score >= beta)
                || (entry->bound == Bound::Upper && score <= alpha))
                return score;
        }
    }

    if (depth <= 0) {
        if (otherFives == 0 && m_settings.leafVcfBudget > 0
            && board.threatCount(side, MakesFour) + board.threatCount(side, MakesFourThree) > 0
            && m_threats->findVcf(side, 12, m_settings.leafVcfBudget))
            return WinScore - ply - 40;
        return evaluate(side);
    }

    const int count = generate(ply, side, ttMove);
    if (count == 0)
        return otherFives > 0 ? -(WinScore - ply - 1) : 0;

    const int originalAlpha = alpha;
    int best = -Infinity;
    int bestMove = -1;
    auto &moves = (*m_moves)[static_cast<std::size_t>(ply)];
    for (int i = 0; i < count; ++i) {
        const Move move = moves[static_cast<std::size_t>(i)];
        board.place(move.cell, side);
        const int next = count == 1 ? depth : depth - 1;
        int score;
        if (i == 0) {
            score = -negamax(next, -beta, -alpha, ply + 1, other);
        } else {
            // Late quiet moves are searched less deep first, and again in full if they surprise.
            const int reduction = move.key < ThreatKey && depth >= 2 && i >= 2 ? 1 + (i >= 6) + (i >= 12) : 0;
            score = -negamax(next - reduction, -alpha - 1, -alpha, ply + 1, other);
            if (score > alpha && reduction > 0)
                score = -negamax(next, -alpha - 1, -alpha, ply + 1, other);
            if (score > alpha && score < beta)
                score = -negamax(next, -beta, -alpha, ply + 1, other);
        }
        board.takeBack();
        if (m_control.stopped())
            return 0;
        if (score > best) {
            best = score;
            bestMove = move.cell;
            if (score > alpha) {
                alpha = score;
                if (alpha >= beta) {
                    auto &killers = m_killers[static_cast<std::size_t>(ply)];
                    if (killers[0] != move.cell) {
                        killers[1] = killers[0];
                        killers[0] = move.cell;
                    }
                    break;
                }
            }
        }
    }
    const Bound bound = best <= originalAlpha ? Bound::Upper : (best >= beta ? Bound::Lower : Bound::Exact);
    m_table.store(key, bestMove, toTable(best, ply), depth, bound);
    return best;
}

SearchOutcome Searcher::search(SearchBoard &board, int side, const SearchSettings &settings, std::uint64_t seed,
                               const std::atomic<bool> *stop, const std::function<void(const SearchProgress &)> &progress)
{
    m_board = &board;
    m_settings = settings;
    // A search bounded by nodes alone starts from an empty table, so that it repeats exactly.
    const bool repeatable = settings.nodeLimit > 0 && settings.milliseconds <= 0;
    if (repeatable)
        m_table.clear();
    m_control.start(settings.nodeLimit, settings.milliseconds, stop);
    if (!m_threats)
        m_threats = std::make_unique<ThreatSearch>(board, m_control);
    m_threats->attach(board, m_control);
    if (repeatable)
        m_threats->clearCache();
    for (auto &killers : m_killers)
        killers = {-1, -1};

    SearchOutcome outcome;
    const int other = 1 - side;
    const auto finish = [&](int move, bool forced) {
        outcome.move = move;
        outcome.forced = forced;
        outcome.nodes = m_control.nodes();
        return outcome;
    };

    if (board.stoneCount() == 0) {
        const int middle = board.size() / 2;
        int dx = 0, dy = 0;
        if (settings.noise > 0) {
            const std::uint64_t r = mix(seed);
            dx = static_cast<int>(r % 3) - 1;
            dy = static_cast<int>((r / 3) % 3) - 1;
        }
        return finish(SearchBoard::cellAt(middle + dx, middle + dy), false);
    }
    if (board.threatCount(side, MakesFive) > 0) {
        outcome.score = WinScore;
        return finish(board.findThreat(side, MakesFive), true);
    }
    if (board.threatCount(other, MakesFive) > 0) {
        const int block = board.findThreat(other, MakesFive);
        if (!board.isForbidden(side, block))
            return finish(block, true);
    }
    if (board.threatCount(other, MakesFive) == 0 && board.threatCount(side, MakesFlexFour) > 0) {
        outcome.score = WinScore - 2;
        return finish(board.findThreat(side, MakesFlexFour), true);
    }
    // The root's threat searches may take a share of the time; the rest is for the main search.
    const bool timed = settings.milliseconds > 0;
    m_threats->setTimeLimit(timed ? settings.milliseconds * 0.15 : 0);
    int win = -1;
    if (board.threatCount(other, MakesFive) == 0) {
        if (settings.rootVcfBudget > 0 && m_threats->findVcf(side, 40, settings.rootVcfBudget, &win)) {
            outcome.score = WinScore - 10;
            return finish(win, true);
        }
        if (settings.rootVctBudget > 0 && m_threats->findVct(side, 10, settings.rootVctBudget, &win)) {
            outcome.score = WinScore - 20;
            return finish(win, true);
        }
    }

    // The root moves: every candidate, ordered, then thinned to those that stop a forced win of
    // the opponent when it has one.
    int count = generate(0, side, -1);
    if (count == 0) {
        // No point near a stone is playable: take any empty point black may play.
        for (int y = 0; y < board.size() && count == 0; ++y)
            for (int x = 0; x < board.size() && count == 0; ++x) {
                const int c = SearchBoard::cellAt(x, y);
                if (board.isEmpty(c) && !board.isForbidden(side, c))
                    (*m_moves)[0][static_cast<std::size_t>(count++)] = {c, 0};
            }
        if (count == 0)
            return finish(-1, true);
    }
    for (int i = 0; i < count; ++i)
        m_root[static_cast<std::size_t>(i)] = (*m_moves)[0][static_cast<std::size_t>(i)];
    m_rootCount = count;

    const auto guard = [&](bool vct, int budget) {
        const auto opponentWins = [&] {
            return vct ? m_threats->findVct(other, 8, budget) : m_threats->findVcf(other, 40, budget);
        };
        if (m_rootCount <= 1 || !opponentWins())
            return;
        int kept = 0;
        for (int i = 0; i < m_rootCount && !m_control.stopped(); ++i) {
            const Move move = m_root[static_cast<std::size_t>(i)];
            board.place(move.cell, side);
            const bool stopsIt = !opponentWins() && !m_threats->exhausted();
            const bool outOfTime = m_threats->outOfTime();
            board.takeBack();
            if (stopsIt)
                m_root[static_cast<std::size_t>(kept++)] = move;
            if (outOfTime)
                break;
        }
        // Moves proved to stop the win are kept even when the budget ran out part of the way.
        if (kept > 0)
            m_rootCount = kept;
    };
    m_threats->setTimeLimit(timed ? settings.milliseconds * 0.3 : 0);
    if (settings.guardBudget > 0)
        guard(false, settings.guardBudget);
    if (settings.guardVctBudget > 0 && !m_control.stopped())
        guard(true, settings.guardVctBudget);
    m_threats->setTimeLimit(0);
    if (m_rootCount == 1)
        return finish(m_root[0].cell, true);
    if (m_control.stopped())
        return finish(m_root[0].cell, false);

    const auto noise = [&](int cell) {
        if (settings.noise <= 0)
            return 0;
        return static_cast<int>(mix(seed ^ static_cast<std::uint64_t>(cell) * 0x100000001B3ull) % static_cast<std::uint64_t>(settings.noise + 1));
    };

    int bestScore = -Infinity;
    for (int depth = 1; depth <= settings.maxDepth; ++depth) {
        int alpha = -Infinity;
        int iterationBest = -Infinity;
        int iterationIndex = -1;
        for (int i = 0; i < m_rootCount; ++i) {
            const int cell = m_root[static_cast<std::size_t>(i)].cell;
            board.place(cell, side);
            int score;
            if (i == 0) {
                score = -negamax(depth - 1, -Infinity, Infinity, 1, other);
            } else {
                score = -negamax(depth - 1, -alpha - 1, -alpha, 1, other);
                if (score > alpha && !m_control.stopped())
                    score = -negamax(depth - 1, -Infinity, -alpha, 1, other);
            }
            board.takeBack();
            if (m_control.stopped())
                break;
            if (std::abs(score) < WinThreshold)
                score += noise(cell);
            if (score > iterationBest) {
                iterationBest = score;
                iterationIndex = i;
                alpha = std::max(alpha, score);
            }
        }
        if (iterationIndex < 0)
            break;
        // The best move goes first; the others keep their order.
        const Move best = m_root[static_cast<std::size_t>(iterationIndex)];
        for (int i = iterationIndex; i > 0; --i)
            m_root[static_cast<std::size_t>(i)] = m_root[static_cast<std::size_t>(i - 1)];
        m_root[0] = best;
        bestScore = iterationBest;
        outcome.depth = depth;
        outcome.score = bestScore;
        if (progress)
            progress({depth, bestScore, best.cell, m_control.nodes(), m_control.elapsedMilliseconds()});
        if (m_control.stopped() || std::abs(bestScore) >= WinThreshold)
            break;
        if (settings.milliseconds > 0 && m_control.elapsedMilliseconds() > settings.milliseconds * 0.6)
            break;
    }
    return finish(m_root[0].cell, false);
}

} // namespace gobang::search
