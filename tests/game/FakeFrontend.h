#pragma once

#include "game/Frontend.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gobang::test {

struct ShownMessage {
    std::string text;
    std::string caption;
    MessageButtons buttons;
    MessageIcon icon;
    MessageAnswer defaultAnswer;
    MessagePlace place;
};

struct DrawnBlink {
    Point point;
    int side;
    bool dimmed;
    bool operator==(const DrawnBlink &) const = default;
};

// A platform that records what the game asks of it and answers from a script.
class FakeFrontend : public Frontend {
public:
    // Answers given to message boxes in order; a box with no answer left fails the test.
    std::deque<MessageAnswer> answers;
    // Runs while a message box is open, as a timer tick would.
    std::function<void(const ShownMessage &)> whileMessageShown;
    // Paths the file dialogs return in order; none means the user cancelled.
    std::deque<std::optional<std::string>> chosenFiles;
    // Filters the file dialogs leave chosen, in order, when a file is chosen; with none left a
    // dialog leaves the filter it opened with.
    std::deque<int> chosenFilters;
    std::deque<std::optional<Color>> chosenColors;
    std::map<std::string, std::string> files;
    std::optional<std::string> failingWritePath;
    std::optional<std::string> failingPicturePath;
    LocalDate date{2026, 12, 13};
    // The steady clock the game clocks read; a test moves it on by hand.
    std::int64_t now = 0;

    std::vector<Color> drawnBoards;
    std::vector<DrawnBlink> drawnBlinks;
    std::vector<ThinkingRequest> thinkingRequests;
    std::vector<OpeningThinkingRequest> openingRequests;
    int thinkingStops = 0;
    std::vector<ShownMessage> messages;
    std::vector<FileDialog> fileDialogsShown;
    std::vector<Color> colorDialogsOpenedWith;
    std::vector<std::string> pictures;
    std::vector<std::pair<int, int>> selections;
    std::vector<std::string> urls;
    std::vector<std::string> aboutTexts;
    int beeps = 0;
    int moveListFocused = 0;
    bool replayTimerOn = false;

    void drawBoard(Color grid) override;
    void drawBlinkingStone(Point point, int side, bool dimmed) override;
    void startThinking(const ThinkingRequest &request) override { thinkingRequests.push_back(request); }
    void startOpeningThinking(const OpeningThinkingRequest &request) override { openingRequests.push_back(request); }
    void stopThinking() override { ++thinkingStops; }
    void beep() override { ++beeps; }
    MessageAnswer showMessage(const MessageRequest &request) override;
    bool executeFileDialog(FileDialogKind kind, FileDialog &dialog) override;
    std::optional<Color> executeColorDialog(Color initial) override;
    bool fileExists(const std::string &path) override { return files.contains(path); }
    std::string readFile(const std::string &path, std::size_t limit) override;
    void writeFile(const std::string &path, std::string_view bytes) override;
    void loadBackgroundPicture(const std::string &path) override;
    LocalDate today() override { return date; }
    std::int64_t steadyMilliseconds() override { return now; }
    void setReplayTimer(bool on) override { replayTimerOn = on; }
    void focusMoveList() override { ++moveListFocused; }
    void selectMoveListBytes(int start, int length) override { selections.emplace_back(start, length); }
    void showAboutBox(std::string_view applicationText, std::string_view furtherText) override;
    void openUrl(const std::string &url) override { urls.push_back(url); }
};

} // namespace gobang::test
