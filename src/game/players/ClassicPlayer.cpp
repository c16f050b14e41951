#include "game/players/ClassicPlayer.h"

#include "ai/Evaluation.h"
#include "ai/player/ClassicMove.h"

namespace gobang {

void ClassicPlayer::startThinking(const ThinkingRequest &request)
{
    Position position(request.boardSize);
    for (const NumberedStone &stone : request.stones)
        position.set(stone.point, stone.stone);
    Evaluation evaluation{};
    evaluateBoard(position, evaluation);
    m_answer(request.id,
             chooseClassicMove(position, evaluation, request.side, request.opensGame, m_random, request.rule));
}

} // namespace gobang
