#include "game/FakeFrontend.h"

#include "core/GameError.h"

#include <gtest/gtest.h>

namespace gobang::test {

void FakeFrontend::drawBoard(Color grid)
{
    drawnBoards.push_back(grid);
}

void FakeFrontend::drawBlinkingStone(Point point, int side, bool dimmed)
{
    drawnBlinks.push_back({point, side, dimmed});
}

MessageAnswer FakeFrontend::showMessage(const MessageRequest &request)
{
    messages.push_back({std::string(request.text), std::string(request.caption), request.buttons, request.icon,
                        request.defaultAnswer, request.place});
    if (whileMessageShown)
        whileMessageShown(messages.back());
    if (request.buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << request.text;
        return request.defaultAnswer;
    }
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

bool FakeFrontend::executeFileDialog(FileDialogKind, FileDialog &dialog)
{
    fileDialogsShown.push_back(dialog);
    if (chosenFiles.empty()) {
        ADD_FAILURE() << "unexpected file dialog: " << dialog.title;
        return false;
    }
    const std::optional<std::string> chosen = chosenFiles.front();
    chosenFiles.pop_front();
    if (!chosen)
        return false;
    dialog.fileName = *chosen;
    if (!chosenFilters.empty()) {
        dialog.filterIndex = chosenFilters.front();
        chosenFilters.pop_front();
    }
    return true;
}

std::optional<Color> FakeFrontend::executeColorDialog(Color initial)
{
    colorDialogsOpenedWith.push_back(initial);
    if (chosenColors.empty()) {
        ADD_FAILURE() << "unexpected colour dialog";
        return std::nullopt;
    }
    const std::optional<Color> chosen = chosenColors.front();
    chosenColors.pop_front();
    return chosen;
}

std::string FakeFrontend::readFile(const std::string &path, std::size_t limit)
{
    const auto file = files.find(path);
    if (file == files.end())
        throw GameError("Cannot open file \"" + path + "\". No such file or directory");
    return file->second.substr(0, limit + 1);
}

void FakeFrontend::writeFile(const std::string &path, std::string_view bytes)
{
    if (failingWritePath == path)
        throw GameError("Cannot create file \"" + path + "\". Permission denied");
    files[path] = std::string(bytes);
}

void FakeFrontend::loadBackgroundPicture(const std::string &path)
{
    if (failingPicturePath == path)
        throw GameError("Bitmap image is not valid");
    pictures.push_back(path);
}

void FakeFrontend::showAboutBox(std::string_view applicationText, std::string_view furtherText)
{
    aboutTexts.emplace_back(applicationText);
    aboutTexts.emplace_back(furtherText);
}

} // namespace gobang::test
