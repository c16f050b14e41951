#include "game/Game.h"

#include <cstdio>

namespace gobang {

namespace {

constexpr std::string_view FeedbackAddress = "feedback@example.com";
// The About box's first line: the name set off by four spaces before it and one after, which the
// box shows as they are, then the version as major.minor.
constexpr std::string_view AboutApplicationText = "    vizE" GOBANG_SHORT_VERSION " ";
constexpr std::string_view PictureFilter = "Bmp(*.BMP)|*.BMP";

// Percent-encodes every byte of text outside the unreserved characters of a URL.
std::string percentEncoded(std::string_view text)
{
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9')
            || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (unreserved) {
            encoded.push_back(c);
        } else {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", byte);
            encoded += escape;
        }
    }
    return encoded;
}

} // namespace

bool Game::confirmClose()
{
    const std::string question = m_frontend.translate("Game", "不是真的要闪吧?");
    const std::string caption = m_frontend.translate("Game", "退出");
    const MessageAnswer answer
        = m_frontend.showMessage({question, caption, MessageButtons::YesNo, MessageIcon::Question, MessageAnswer::No,
                                  MessagePlace::OverWindow});
    if (answer != MessageAnswer::Yes)
        return false;
    stopThinking();
    return true;
}

void Game::chooseBackgroundPicture()
{
    m_openDialog.initialFolder = m_saveDialog.initialFolder;
    m_openDialog.title = m_frontend.translate("Game", "载入历史棋局");
    m_openDialog.filter = PictureFilter;
    m_openDialog.filterIndex = 0;
    if (!m_frontend.executeFileDialog(FileDialogKind::Open, m_openDialog))
        return;
    m_frontend.loadBackgroundPicture(m_openDialog.fileName);
    useFolderOf(m_openDialog.fileName);
    m_openDialog.fileName.clear();
}

std::optional<Color> Game::askColor()
{
    const auto chosen = m_frontend.executeColorDialog(m_colorDialogColor);
    if (chosen)
        m_colorDialogColor = *chosen;
    return chosen;
}

void Game::chooseBackgroundColour()
{
    if (const auto chosen = askColor())
        m_backgroundColor = *chosen;
}

void Game::chooseBoardColour()
{
    const auto chosen = askColor();
    if (!chosen)
        return;
    m_boardColor = *chosen;
    m_frontend.drawBoard(m_boardColor);
}

void Game::showAbout()
{
    m_frontend.showAboutBox(AboutApplicationText, m_frontend.translate("Game", "五子棋: 17 路棋盘上先连成五子者胜。"));
}

void Game::mailFeedback()
{
    std::string link = "mailto:";
    link += FeedbackAddress;
    link += "?subject=";
    // The subject is the caption followed by 25 spaces; percent-encoding carries the spaces and the
    // Chinese caption to the mail program unchanged.
    link += percentEncoded(m_frontend.translate("Game", "Mirel五子棋使用后感受                         "));
    m_frontend.openUrl(link);
}

} // namespace gobang
