#include "ui/window/GobangWindow.h"

#include "core/GameError.h"
#include "game/Game.h"
#include "ui/platform/AnsiCodec.h"
#include "ui/art/Artwork.h"
#include "ui/widgets/BackgroundImage.h"
#include "ui/board/BoardImage.h"
#include "ui/art/ColorResolver.h"
#include "ui/platform/FileAccess.h"
#include "ui/widgets/FlatTextBox.h"
#include "ui/platform/PictureDecoder.h"
#include "ui/window/ComputerThinker.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QStringList>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>

#include <algorithm>

// The window's side of the game: what the game asks of the platform.

using gobang::Color;
using gobang::SystemColor;

namespace {

QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace


void GobangWindow::drawBoard(Color grid)
{
    m_board->canvas().drawBoard(toQColor(grid), toQColor(Color::system(SystemColor::ButtonShadow)), m_game->board());
    m_board->canvasChanged();
}

void GobangWindow::drawBlinkingStone(gobang::Point point, int side, bool dimmed)
{
    const int image = side == 1 ? (dimmed ? Artwork::WhiteStoneDimmed : Artwork::WhiteStone)
                                : (dimmed ? Artwork::BlackStoneDimmed : Artwork::BlackStone);
    const QPoint origin = BoardCanvas::cellOrigin(point);
    m_board->canvas().drawImage(origin.x(), origin.y(), image);
    m_board->canvasChanged(QRect(origin, QSize(Artwork::ImageSize, Artwork::ImageSize)));
}

void GobangWindow::beep()
{
    QApplication::beep();
}

gobang::MessageAnswer GobangWindow::showMessage(const gobang::MessageRequest &request)
{
    syncFromGame();
    QString text = utf8(request.text);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QRect board(m_board->mapToGlobal(QPoint(0, 0)), m_board->size());
    const QRect keepVisible = request.place == gobang::MessagePlace::BesideBoard ? board : QRect();
    const MessageBoxRequest box{text, utf8(request.caption), request.buttons, request.icon, request.defaultAnswer,
                                keepVisible};
    return m_dialogs->message(this, box);
}

QString GobangWindow::nameFilter(const std::string &filter)
{
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // The system's dialogs match names without regard to case.
        QStringList patterns;
        for (const QString &pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            for (const QString &variant : {pattern, pattern.toLower(), pattern.toUpper()}) {
                if (!patterns.contains(variant))
                    patterns.append(variant);
            }
        }
        filters.append(QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(QLatin1Char(' '))));
    }
    return filters.join(QStringLiteral(";;"));
}

bool GobangWindow::executeFileDialog(gobang::FileDialogKind kind, gobang::FileDialog &dialog)
{
    syncFromGame();
    const FileDialogRequest request{kind,
                                    QString::fromStdString(dialog.title),
                                    nameFilter(dialog.filter),
                                    QString::fromStdString(dialog.initialFolder),
                                    QString::fromStdString(dialog.fileName),
                                    dialog.filterIndex};
    const std::optional<FileChoice> chosen = m_dialogs->fileDialog(this, request);
    if (!chosen)
        return false;
    dialog.fileName = QDir::toNativeSeparators(chosen->path).toStdString();
    if (chosen->filter >= 0)
        dialog.filterIndex = chosen->filter;
    return true;
}

std::optional<Color> GobangWindow::executeColorDialog(Color initial)
{
    syncFromGame();
    const std::optional<QColor> chosen = m_dialogs->colorDialog(this, toQColor(initial));
    if (!chosen)
        return std::nullopt;
    return fromQColor(*chosen);
}

bool GobangWindow::fileExists(const std::string &path)
{
    return FileAccess::fileExists(path);
}

std::string GobangWindow::readFile(const std::string &path, std::size_t limit)
{
    return FileAccess::readFile(path, limit);
}

void GobangWindow::writeFile(const std::string &path, std::string_view bytes)
{
    FileAccess::writeFile(path, bytes);
}

void GobangWindow::loadBackgroundPicture(const std::string &path)
{
    // Read and looked at here, decoded away from the window's thread; the picture shows when it
    // is ready, and until then the previous one stays.
    const QSize renderSize = size() * devicePixelRatioF();
    m_pictureDecoder->decode(PictureLoader::open(QString::fromStdString(path), renderSize));
}

gobang::LocalDate GobangWindow::today()
{
    const QDate date = QDate::currentDate();
    return {date.year(), date.month(), date.day()};
}

void GobangWindow::startThinking(const gobang::ThinkingRequest &request)
{
    m_thinker->start(request);
}

void GobangWindow::stopThinking()
{
    m_thinker->stop();
}

void GobangWindow::setReplayTimer(bool on)
{
    if (on)
        m_replayTimer->start();
    else
        m_replayTimer->stop();
}

void GobangWindow::focusMoveList()
{
    if (!m_moveList->isVisible() || !m_moveList->isEnabled())
        throw gobang::GameError("Cannot focus a disabled or invisible window");
    m_moveList->setFocus(Qt::OtherFocusReason);
}

void GobangWindow::selectMoveListBytes(int start, int length)
{
    syncMoveList();
    const std::string &text = m_game->moveList().text();
    const int characters = m_moveList->document()->characterCount() - 1;
    const int from = std::min(AnsiCodec::editPosition(text, start), characters);
    const int to = std::min(AnsiCodec::editPosition(text, start + std::max(length, 0)), characters);
    QTextCursor cursor(m_moveList->document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    m_moveList->setTextCursor(cursor);
    m_moveList->ensureCursorVisible();
}

void GobangWindow::showAboutBox(std::string_view applicationText, std::string_view furtherText)
{
    syncFromGame();
    m_dialogs->about(this, utf8(applicationText), utf8(furtherText), windowIcon());
}

void GobangWindow::openUrl(const std::string &url)
{
    m_dialogs->openUrl(QUrl(QString::fromStdString(url), QUrl::TolerantMode));
}

std::string GobangWindow::translate(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source).toStdString();
}
