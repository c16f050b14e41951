#include "core/GameError.h"
#include "record/RecordText.h"

#include <gtest/gtest.h>

namespace gobang {
namespace {

TEST(RecordText, CountsLinesByTheReadingRules)
{
    const std::pair<std::string_view, std::size_t> cases[] = {
        {"", 0}, {"a", 1}, {"a\r\n", 1}, {"a\r\n\r\n", 2}, {"a\rb", 2}, {"a\n\rb", 3}, {"\n", 1}, {"a\r\nb\nc\r", 3},
    };
    for (const auto &[bytes, lines] : cases)
        EXPECT_EQ(countRecordLines(bytes), lines) << bytes;
}

TEST(RecordText, RefusesWhatTheMoveListCannotHold)
{
    EXPECT_NO_THROW(checkMoveListCapacity(std::string(3, '\n'), 3, 100));
    EXPECT_THROW(checkMoveListCapacity(std::string(4, '\n'), 3, 100), GameError);
    EXPECT_NO_THROW(checkMoveListCapacity(std::string(100, 'a'), 3, 100));
    try {
        checkMoveListCapacity(std::string(101, 'a'), 3, 100);
        ADD_FAILURE();
    } catch (const GameError &error) {
        EXPECT_STREQ(error.what(), "Text exceeds memo capacity");
    }
}

TEST(RecordText, ProposesTheDateAsYearMonthDay)
{
    EXPECT_EQ(proposedRecordName(2026, 12, 13), "20261213.GBW");
    EXPECT_EQ(proposedRecordName(2027, 1, 5), "20270105.GBW");
}

} // namespace
} // namespace gobang
