#include "game/GameFixture.h"

#include "core/MoveLine.h"
#include "core/Sides.h"

namespace gobang::test {
namespace {

class OptionsTest : public GameFixture {};

TEST_F(OptionsTest, StartsWithTheDefaultOptionsAndAnEmptyDrawnBoard)
{
    start();
    EXPECT_TRUE(game.options().versusComputer);
    EXPECT_FALSE(game.options().computerFirst);
    EXPECT_FALSE(game.options().autoPlay);
    EXPECT_EQ(game.moveList().count(), 0);
    ASSERT_EQ(frontend.drawnBoards.size(), 1u);
    EXPECT_EQ(frontend.drawnBoards[0], Color::system(SystemColor::ButtonText));
    for (int tick = 0; tick < 5; ++tick)
        game.Timer1Timer();
    EXPECT_EQ(game.moveList().count(), 0);
    EXPECT_TRUE(frontend.drawnImages.empty());
}

TEST_F(OptionsTest, ComputerFirstAsksThenRestartsWithTheComputersOpening)
{
    start();
    press(8, 8);
    const std::string text = game.moveList().text();
    frontend.answers = {MessageAnswer::No, MessageAnswer::Yes};
    game.LabelJiXianClick();
    ASSERT_EQ(frontend.messages.size(), 1u);
    EXPECT_EQ(frontend.messages[0].text, "重新来一局吗?");
    EXPECT_EQ(frontend.messages[0].caption, "警告");
    EXPECT_EQ(frontend.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(frontend.messages[0].defaultAnswer, MessageAnswer::No);
    EXPECT_FALSE(game.options().computerFirst);
    EXPECT_EQ(game.moveList().text(), text);

    game.LabelJiXianClick();
    EXPECT_TRUE(game.options().computerFirst);
    ASSERT_EQ(game.moveList().count(), 1);
    const std::string_view opening = game.moveList().line(0);
    EXPECT_TRUE(MoveLine::hasMark(opening, 1));
    EXPECT_GE(MoveLine::column(opening), 4);
    EXPECT_LE(MoveLine::column(opening), 12);
    EXPECT_GE(MoveLine::row(opening), 4);
    EXPECT_LE(MoveLine::row(opening), 12);
    EXPECT_EQ(game.curSide(), 0);
}

TEST_F(OptionsTest, ComputerFirstWithoutTheComputerLetsWhiteBePressed)
{
    start();
    game.LabelDuiZhanClick();
    frontend.answers = {MessageAnswer::Yes};
    game.LabelJiXianClick();
    EXPECT_EQ(game.moveList().count(), 0);
    EXPECT_EQ(game.curSide(), 1);
    press(2, 2);
    press(3, 3);
    EXPECT_EQ(lines(), (std::vector<std::string>{gbk("○02-02"), gbk("●03-03")}));
}

TEST_F(OptionsTest, SwitchingTheComputerOnWhileWhiteIsToMovePlaysNothing)
{
    game.LabelDuiZhanClick();
    start();
    press(8, 8);
    game.LabelDuiZhanClick();
    EXPECT_TRUE(game.options().versusComputer);
    EXPECT_EQ(game.moveCount(), 1);
    press(9, 9); // a press plays white, so no reply follows
    EXPECT_EQ(lastLine(), gbk("○09-09"));
    EXPECT_EQ(game.moveCount(), 2);
}

TEST_F(OptionsTest, AutoPlayOnAnEmptyGamePlaysTheOpeningAndItsAnswer)
{
    start();
    Random draws{random.GenSeed};
    const int row = static_cast<int>(draws.NextInt(9)) + 4;
    const int column = static_cast<int>(draws.NextInt(9)) + 4;
    game.LabelAutoChessClick();
    ASSERT_EQ(game.moveList().count(), 2);
    EXPECT_EQ(lines()[0], MoveLine::format(0, column, row));
    EXPECT_TRUE(MoveLine::hasMark(lines()[1], 1));
    EXPECT_TRUE(game.options().autoPlay);
    EXPECT_FALSE(game.controls().boardEnabled);
    EXPECT_FALSE(game.controls().replayButtonEnabled);
    EXPECT_TRUE(game.controls().undoEnabled);

    game.Timer1Timer();
    EXPECT_EQ(game.moveList().count(), 4);
    game.LabelAutoChessClick();
    EXPECT_FALSE(game.options().autoPlay);
    EXPECT_TRUE(game.controls().boardEnabled);
    EXPECT_TRUE(game.controls().replayButtonEnabled);
    EXPECT_EQ(game.moveList().count(), 4);
}

TEST_F(OptionsTest, AutoPlayWithTheComputerFirstOpensWhite)
{
    start();
    frontend.answers = {MessageAnswer::Yes};
    game.LabelDuiZhanClick(); // no computer: the restart plays nothing
    game.LabelJiXianClick();
    game.LabelDuiZhanClick();
    ASSERT_EQ(game.moveCount(), 0);
    game.LabelAutoChessClick();
    ASSERT_EQ(game.moveList().count(), 1);
    EXPECT_TRUE(MoveLine::hasMark(lines()[0], 1));
    game.Timer1Timer();
    ASSERT_EQ(game.moveList().count(), 3);
    EXPECT_TRUE(MoveLine::hasMark(lines()[1], 0));
    EXPECT_TRUE(MoveLine::hasMark(lines()[2], 1));
}

TEST_F(OptionsTest, AutoPlayWithoutTheComputerPlaysOneStoneATick)
{
    start();
    game.LabelDuiZhanClick();
    game.LabelAutoChessClick();
    ASSERT_EQ(game.moveList().count(), 1);
    game.Timer1Timer();
    game.Timer1Timer();
    EXPECT_EQ(game.moveList().count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(MoveLine::hasMark(lines()[i], i % 2));
}

TEST_F(OptionsTest, ARestartDuringAutoPlayOpensTheBoardAndTheTimerPlaysOn)
{
    start();
    game.LabelAutoChessClick();
    game.FlatButton1Click();
    EXPECT_TRUE(game.options().autoPlay);
    EXPECT_TRUE(game.controls().boardEnabled);
    EXPECT_FALSE(game.controls().replayButtonEnabled);
    EXPECT_EQ(game.moveCount(), 0);
    game.Timer1Timer(); // an empty list leaves white to move: the random opening
    ASSERT_EQ(game.moveList().count(), 1);
    EXPECT_TRUE(MoveLine::hasMark(lines()[0], 1));
}

TEST_F(OptionsTest, TheAutoPlayOpeningNeverLandsOnAStone)
{
    start();
    game.LabelDuiZhanClick();
    Random draws{random.GenSeed};
    const int row = static_cast<int>(draws.NextInt(9)) + 4;
    const int column = static_cast<int>(draws.NextInt(9)) + 4;
    // A typed line replayed to its end leaves a stone while no move is counted.
    game.setMoveListText(MoveLine::format(1, column, row));
    game.FlatButton7Click();
    game.Timer2Timer();
    ASSERT_EQ(game.board().at(column, row), SideStone[1]);
    ASSERT_EQ(game.moveCount(), 0);
    game.LabelAutoChessClick();
    EXPECT_TRUE(game.options().autoPlay);
    EXPECT_EQ(game.moveList().count(), 1);
    EXPECT_EQ(game.board().at(column, row), SideStone[1]);
}

TEST_F(OptionsTest, AWinUnderAutoPlaySwitchesItOffBeforeTheNotice)
{
    start();
    bool autoPlayDuringNotice = true;
    frontend.whileMessageShown = [&](const ShownMessage &) { autoPlayDuringNotice = game.options().autoPlay; };
    game.LabelAutoChessClick();
    for (int tick = 0; tick < 200 && frontend.messages.empty(); ++tick)
        game.Timer1Timer();
    ASSERT_EQ(frontend.messages.size(), 1u);
    EXPECT_FALSE(autoPlayDuringNotice);
    EXPECT_FALSE(game.controls().boardEnabled);
    EXPECT_FALSE(game.controls().undoEnabled);
    EXPECT_TRUE(game.controls().replayButtonEnabled);
}

TEST_F(OptionsTest, TheTickStepsTheGeneratorAndBlinksTheLastStone)
{
    game.LabelDuiZhanClick();
    start();
    Random expected{random.GenSeed};
    game.Timer1Timer(); // no last stone yet: nothing blinks
    expected.NextFraction();
    EXPECT_EQ(random.GenSeed, expected.GenSeed);
    EXPECT_TRUE(frontend.drawnImages.empty());

    press(3, 2);
    for (int tick = 0; tick < 3; ++tick)
        game.Timer1Timer();
    EXPECT_EQ(frontend.drawnImages, (std::vector<DrawnImage>{{50, 25, 10}, {50, 25, 1}, {50, 25, 10}}));
    press(17, 17);
    game.Timer1Timer();
    game.Timer1Timer();
    EXPECT_EQ(frontend.drawnImages.back(), (DrawnImage{400, 400, 9}));
    EXPECT_EQ(frontend.drawnImages[frontend.drawnImages.size() - 2], (DrawnImage{400, 400, 0}));

    game.FlatButton1Click(); // the last point is empty now
    const std::size_t drawn = frontend.drawnImages.size();
    game.Timer1Timer();
    EXPECT_EQ(frontend.drawnImages.size(), drawn);
}

} // namespace
} // namespace gobang::test
