#include "game/GameFixture.h"

#include "core/GameError.h"
#include "game/WindowDrag.h"

namespace gobang::test {
namespace {

TEST(WindowDrag, MovesWithTheCursorWithinTheScreen)
{
    const Size window{533, 443};
    const Size screen{1024, 768};
    struct Case {
        Point cursorTo;
        Point expected;
    };
    // Pressed at (300, 300) with the window at (200, 100).
    const Case cases[] = {
        {{310, 295}, {210, 95}},   // free move
        {{50, 300}, {0, 100}},     // past the left edge
        {{300, 50}, {200, 0}},     // past the top edge
        {{900, 300}, {491, 100}},  // right edge on the screen's right edge
        {{300, 900}, {200, 295}},  // 30 pixels free below
        {{-500, -500}, {0, 0}},
    };
    for (const Case &c : cases) {
        WindowDrag drag;
        EXPECT_FALSE(drag.move(c.cursorTo, {200, 100}, window, screen));
        drag.press({300, 300});
        EXPECT_TRUE(drag.dragging());
        const auto moved = drag.move(c.cursorTo, {200, 100}, window, screen);
        ASSERT_TRUE(moved);
        EXPECT_EQ(*moved, c.expected);
        EXPECT_EQ(drag.dragPoint(), c.cursorTo);
        drag.release();
        EXPECT_FALSE(drag.move({0, 0}, *moved, window, screen));
    }
}

TEST(WindowDrag, FollowsAtOnceWhenTheCursorComesBackFromALimit)
{
    WindowDrag drag;
    drag.press({100, 100});
    const auto pushed = drag.move({40, 100}, {20, 50}, {533, 443}, {1024, 768});
    ASSERT_EQ(*pushed, (Point{0, 50}));
    const auto back = drag.move({45, 100}, *pushed, {533, 443}, {1024, 768});
    EXPECT_EQ(*back, (Point{5, 50}));
}

TEST(WindowDrag, LetsTheLowerLimitsWinOnASmallScreen)
{
    WindowDrag drag;
    drag.press({10, 10});
    EXPECT_EQ(*drag.move({10, 10}, {0, 0}, {533, 443}, {500, 400}), (Point{-33, -73}));
}

class WindowCommandsTest : public GameFixture {};

TEST_F(WindowCommandsTest, TheCloseQuestionDecides)
{
    frontend.answers = {MessageAnswer::No, MessageAnswer::Yes};
    EXPECT_FALSE(game.confirmClose());
    EXPECT_TRUE(game.confirmClose());
    EXPECT_EQ(frontend.messages[0].text, "不是真的要闪吧?");
    EXPECT_EQ(frontend.messages[0].caption, "退出");
    EXPECT_EQ(frontend.messages[0].defaultAnswer, MessageAnswer::No);
}

TEST_F(WindowCommandsTest, ColourDialogsShareTheLastConfirmedColour)
{
    start();
    const Color red = Color::rgb(255, 0, 0);
    const Color blue = Color::rgb(0, 0, 255);
    frontend.chosenColors = {std::nullopt, red, std::nullopt, blue};
    const std::size_t draws = frontend.drawnBoards.size();
    game.chooseBackgroundColour(); // cancelled
    EXPECT_EQ(game.backgroundColor(), Game::AmberColor);
    game.chooseBackgroundColour();
    EXPECT_EQ(game.backgroundColor(), red);
    EXPECT_EQ(frontend.drawnBoards.size(), draws);
    game.chooseBoardColour(); // cancelled
    EXPECT_EQ(game.boardColor(), Color::system(SystemColor::ButtonText));
    game.chooseBoardColour();
    EXPECT_EQ(game.boardColor(), blue);
    EXPECT_EQ(frontend.drawnBoards.back(), blue);
    EXPECT_EQ(frontend.colorDialogsOpenedWith,
              (std::vector<Color>{Color::rgb(0, 0, 0), Color::rgb(0, 0, 0), red, red}));
}

TEST_F(WindowCommandsTest, TheBoardColourRedrawsAWonGame)
{
    winAsBlackInTheTopRow();
    ASSERT_EQ(frontend.drawnBoards.back(), Game::EndGridColor);
    frontend.chosenColors = {Color::rgb(0, 128, 0)};
    game.chooseBoardColour();
    EXPECT_EQ(frontend.drawnBoards.back(), Color::rgb(0, 128, 0));
    EXPECT_FALSE(game.controls().boardEnabled);
}

TEST_F(WindowCommandsTest, TheBackgroundPictureUsesTheOpenDialogWithItsOwnFilter)
{
    frontend.chosenFiles = {std::nullopt, std::string("/pictures/broken.bmp"), std::string("/pictures/sky.bmp")};
    frontend.failingPicturePath = "/pictures/broken.bmp";
    game.chooseBackgroundPicture();
    ASSERT_EQ(frontend.fileDialogsShown.size(), 1u);
    EXPECT_EQ(frontend.fileDialogsShown[0].filter, "Bmp(*.BMP)|*.BMP");
    EXPECT_EQ(frontend.fileDialogsShown[0].title, "载入历史棋局");
    EXPECT_EQ(frontend.fileDialogsShown[0].initialFolder, "/games/");
    EXPECT_THROW(game.chooseBackgroundPicture(), GameError);
    EXPECT_EQ(game.openDialog().fileName, "/pictures/broken.bmp");
    game.chooseBackgroundPicture();
    EXPECT_EQ(frontend.fileDialogsShown[2].fileName, "/pictures/broken.bmp");
    EXPECT_EQ(frontend.pictures, (std::vector<std::string>{"/pictures/sky.bmp"}));
    EXPECT_EQ(game.openDialog().fileName, "");
}

TEST_F(WindowCommandsTest, AboutAndTheFeedbackLink)
{
    game.showAbout();
    ASSERT_EQ(frontend.aboutTexts.size(), 2u);
    EXPECT_EQ(frontend.aboutTexts[0], "    vizE1.7 ");
    game.mailFeedback();
    std::string spaces;
    for (int i = 0; i < 25; ++i)
        spaces += "%20";
    ASSERT_EQ(frontend.urls.size(), 1u);
    EXPECT_EQ(frontend.urls[0], "mailto:feedback@example.com?subject=Mirel%E4%BA%94%E5%AD%90%E6%A3%8B%E4%BD%BF%E7%94%A8"
                                "%E5%90%8E%E6%84%9F%E5%8F%97" + spaces);
}

} // namespace
} // namespace gobang::test
