#include "game/GameFixture.h"

#include "core/GameError.h"

namespace gobang::test {
namespace {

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
    game.look().chooseBackgroundColour(); // cancelled
    EXPECT_EQ(game.look().backgroundColor(), WindowLook::AmberColor);
    game.look().chooseBackgroundColour();
    EXPECT_EQ(game.look().backgroundColor(), red);
    EXPECT_EQ(frontend.drawnBoards.size(), draws);
    game.look().chooseBoardColour(); // cancelled
    EXPECT_EQ(game.look().boardColor(), Color::system(SystemColor::ButtonText));
    game.look().chooseBoardColour();
    EXPECT_EQ(game.look().boardColor(), blue);
    EXPECT_EQ(frontend.drawnBoards.back(), blue);
    EXPECT_EQ(frontend.colorDialogsOpenedWith,
              (std::vector<Color>{Color::rgb(0, 0, 0), Color::rgb(0, 0, 0), red, red}));
}

TEST_F(WindowCommandsTest, TheBoardColourRedrawsAWonGame)
{
    winAsBlackInTheTopRow();
    ASSERT_EQ(frontend.drawnBoards.back(), Game::EndGridColor);
    frontend.chosenColors = {Color::rgb(0, 128, 0)};
    game.look().chooseBoardColour();
    EXPECT_EQ(frontend.drawnBoards.back(), Color::rgb(0, 128, 0));
    EXPECT_FALSE(game.controls().boardEnabled);
}

TEST_F(WindowCommandsTest, TheBackgroundPictureUsesTheOpenDialogWithItsOwnFilter)
{
    frontend.chosenFiles = {std::nullopt, std::string("/pictures/broken.bmp"), std::string("/pictures/sky.bmp")};
    frontend.failingPicturePath = "/pictures/broken.bmp";
    game.look().chooseBackgroundPicture();
    ASSERT_EQ(frontend.fileDialogsShown.size(), 1u);
    EXPECT_EQ(frontend.fileDialogsShown[0].filter, "Bmp(*.BMP)|*.BMP");
    EXPECT_EQ(frontend.fileDialogsShown[0].title, "载入历史棋局");
    EXPECT_EQ(frontend.fileDialogsShown[0].initialFolder, "/games/");
    EXPECT_THROW(game.look().chooseBackgroundPicture(), GameError);
    EXPECT_EQ(game.openDialog().fileName, "/pictures/broken.bmp");
    game.look().chooseBackgroundPicture();
    EXPECT_EQ(frontend.fileDialogsShown[2].fileName, "/pictures/broken.bmp");
    EXPECT_EQ(frontend.pictures, (std::vector<std::string>{"/pictures/sky.bmp"}));
    EXPECT_EQ(game.openDialog().fileName, "");
}

TEST_F(WindowCommandsTest, AboutAndTheFeedbackLink)
{
    game.look().showAbout();
    ASSERT_EQ(frontend.aboutTexts.size(), 2u);
    EXPECT_EQ(frontend.aboutTexts[0], "    vizE1.7 ");
    game.look().mailFeedback();
    std::string spaces;
    for (int i = 0; i < 25; ++i)
        spaces += "%20";
    ASSERT_EQ(frontend.urls.size(), 1u);
    EXPECT_EQ(frontend.urls[0],
              "mailto:feedback@example.com?subject=Mirel%E4%BA%94%E5%AD%90%E6%A3%8B%E4%BD%BF%E7%94%A8"
              "%E5%90%8E%E6%84%9F%E5%8F%97"
                  + spaces);
}

} // namespace
} // namespace gobang::test
