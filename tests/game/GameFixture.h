#pragma once

#include "core/GameError.h"
#include "game/BoardStones.h"
#include "game/FakeFrontend.h"
#include "game/Game.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace gobang::test {

// Text with the marks "●" and "○" written in UTF-8, turned into the game's ANSI code page.
inline std::string gbk(std::string_view utf8)
{
    std::string text(utf8);
    for (const auto &[from, to] : {std::pair<std::string_view, std::string_view>{"●", "\xA1\xF1"}, {"○", "\xA1\xF0"}})
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    return text;
}

// The message of the GameError that action throws, or "(no error)".
template <typename Action>
std::string errorOf(Action &&action)
{
    try {
        action();
    } catch (const GameError &error) {
        return error.what();
    }
    return "(no error)";
}

// The file the record dialogs choose unless a test names another.
inline const std::string RecordPath = "/games/20261213.GBW";

// A game on a fake platform, started as the window's first activation starts it.
class GameFixture : public ::testing::Test {
protected:
    FakeFrontend frontend;
    Random random;
    Game game{frontend, random, "/games/"};

    void start() { game.startOnFirstActivation(); }
    void twoPeopleAtTheBoard() { game.toggleVersusComputer(); }

    // A left press on point (x, y).
    void press(int x, int y) { game.pressPoint(Point::numbered(x, y), MouseButton::Left); }

    // Two people at the board; black completes five along row 1 with its ninth stone.
    void winAsBlackInTheTopRow()
    {
        twoPeopleAtTheBoard();
        start();
        for (int x = 1; x <= 4; ++x) {
            press(x, 1);
            press(x, 2);
        }
        press(5, 1);
    }

    std::vector<std::string> lines() const
    {
        std::vector<std::string> result;
        for (int i = 0; i < game.moveList().count(); ++i)
            result.emplace_back(game.moveList().line(i));
        return result;
    }

    std::string lastLine() const { return std::string(game.moveList().lastLine()); }

    // The record commands with the file dialog answered by path (and the save dialog's filter).
    void save(const std::string &path = RecordPath, int filter = 0)
    {
        frontend.chosenFiles.push_back(path);
        frontend.chosenFilters.push_back(filter);
        game.saveRecord();
    }

    void load(const std::string &bytes, const std::string &path = RecordPath)
    {
        frontend.files[path] = bytes;
        frontend.chosenFiles.push_back(path);
        game.loadRecord();
    }

    void cancelSave()
    {
        frontend.chosenFiles.push_back(std::nullopt);
        game.saveRecord();
    }

    void cancelLoad()
    {
        frontend.chosenFiles.push_back(std::nullopt);
        game.loadRecord();
    }
};

} // namespace gobang::test
