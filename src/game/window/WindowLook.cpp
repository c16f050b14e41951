#include "game/window/WindowLook.h"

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
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')
            || (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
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

void WindowLook::chooseBackgroundPicture()
{
    FileDialog &dialog = m_files.openDialog();
    dialog.initialFolder = m_files.folder();
    dialog.title = m_dialogs.translate("Game", "载入历史棋局");
    dialog.filter = PictureFilter;
    dialog.filterIndex = 0;
    if (!m_dialogs.executeFileDialog(FileDialogKind::Open, dialog))
        return;
    m_storage.loadBackgroundPicture(dialog.fileName);
    m_files.useFolderOf(dialog.fileName);
    dialog.fileName.clear();
}

std::optional<Color> WindowLook::askColor()
{
    const auto chosen = m_dialogs.executeColorDialog(m_colorDialogColor);
    if (chosen)
        m_colorDialogColor = *chosen;
    return chosen;
}

void WindowLook::chooseBackgroundColour()
{
    if (const auto chosen = askColor())
        m_backgroundColor = *chosen;
}

void WindowLook::chooseBoardColour()
{
    const auto chosen = askColor();
    if (!chosen)
        return;
    m_boardColor = *chosen;
    m_screen.drawBoard(m_boardColor);
}

void WindowLook::showAbout()
{
    m_dialogs.showAboutBox(AboutApplicationText, m_dialogs.translate("Game", "五子棋: 17 路棋盘上先连成五子者胜。"));
}

void WindowLook::mailFeedback()
{
    std::string link = "mailto:";
    link += FeedbackAddress;
    link += "?subject=";
    // The subject is the caption followed by 25 spaces; percent-encoding carries the spaces and the
    // Chinese caption to the mail program unchanged.
    link += percentEncoded(m_dialogs.translate("Game", "Mirel五子棋使用后感受                         "));
    m_dialogs.openUrl(link);
}

} // namespace gobang
