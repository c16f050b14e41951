#pragma once

#include "game/Frontend.h"

#include <QColor>
#include <QIcon>
#include <QString>
#include <QUrl>

#include <optional>

class QWidget;

// A message box as the window shows it: the game's text with its "\r" turned into line breaks.
struct MessageBoxRequest {
    QString text;
    QString caption;
    gobang::MessageButtons buttons;
    gobang::MessageIcon icon;
    gobang::MessageAnswer defaultAnswer;
};

// A file dialog as the window shows it: Qt's name filter, e.g. "Bmp(*.BMP) (*.BMP *.bmp)".
struct FileDialogRequest {
    gobang::FileDialogKind kind;
    QString title;
    QString nameFilter;
    QString folder;
    QString fileName;
};

// The modal boxes and dialogs the window opens, and the hand-over of a link to the desktop:
// Qt's own in the program, a scripted one in the tests.
class DialogProvider {
public:
    virtual ~DialogProvider() = default;

    virtual gobang::MessageAnswer message(QWidget *owner, const MessageBoxRequest &request) = 0;
    // The chosen file's full path; none when the user cancelled.
    virtual std::optional<QString> fileDialog(QWidget *owner, const FileDialogRequest &request) = 0;
    // The confirmed colour; none when the user cancelled.
    virtual std::optional<QColor> colorDialog(QWidget *owner, const QColor &initial) = 0;
    virtual void about(QWidget *owner, const QString &applicationText, const QString &furtherText,
                       const QIcon &icon) = 0;
    virtual void openUrl(const QUrl &url) = 0;
};
