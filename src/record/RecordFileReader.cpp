#include "record/RecordFileReader.h"

#include "core/Sides.h"
#include "record/PsqRecord.h"
#include "record/SgfRecord.h"
#include "rules/GameRules.h"

namespace gobang {

RecordReading readRecordFile(RecordFormat format, std::string_view bytes, RuleKind rule)
{
    const bool sgf = format == RecordFormat::Sgf;
    RecordReading reading = sgf ? SgfRecord::read(bytes) : PsqRecord::read(bytes);
    if (reading.error)
        return reading;
    const std::optional<std::size_t> late = moveAfterFive(reading.moves, rule, reading.boardSize);
    if (!late)
        return reading;
    RecordError error{RecordProblem::MoveAfterFive, 0, {}};
    if (sgf)
        error.detail = SgfRecord::moveProperty(reading.moves[*late]);
    else
        error.line = PsqRecord::lineOfMove(*late);
    return {{}, error};
}

std::optional<std::size_t> moveAfterFive(const std::vector<RecordMove> &moves, RuleKind rule, int boardSize)
{
    const GameRules &rules = gameRules(rule);
    Position position(boardSize);
    for (std::size_t index = 0; index + 1 < moves.size(); ++index) {
        const RecordMove &move = moves[index];
        const Stone stone = stoneOfSide(move.side);
        position.set(move.point, stone);
        if (rules.winsWith(position, move.point, stone))
            return index + 1;
    }
    return std::nullopt;
}

} // namespace gobang
