#pragma once

#include "game/Frontend.h"
#include "game/WindowDrag.h"
#include "ui/DialogProvider.h"

#include <QWidget>

#include <array>
#include <memory>

class BackgroundImage;
class BoardImage;
class ClickLabel;
class ColorSwatch;
class FlatButton;
class FlatMemo;
class ImageControl;
class MoveListMirror;
class QAction;
class QTimer;
class StyledMenu;

namespace gobang {
class Game;
}

// FormGobang, the program's only window: a borderless 533 x 443 window that holds the game and
// shows it. Every event of its controls enters the game through one guard, which shows an error
// that leaves the game in the error box; after every call into the game, and before every
// modal box or dialog, the window shows the game's state anew.
class GobangWindow : public QWidget, public gobang::Frontend {
    Q_OBJECT

public:
    static inline const QString ApplicationTitle = QStringLiteral("Mirel㊣五子棋");
    static inline const QString BarCredit = QStringLiteral("五子连珠 祝您下棋愉快");
    static constexpr int ClientWidth = 533;
    static constexpr int ClientHeight = 443;

    // dialogs answers the modal boxes and dialogs; Qt's own when none is given.
    explicit GobangWindow(std::unique_ptr<DialogProvider> dialogs = nullptr, QWidget *parent = nullptr);
    ~GobangWindow() override;

    gobang::Game &game() { return *m_game; }
    const gobang::Game &game() const { return *m_game; }
    StyledMenu *popupMenu() const { return m_popupMenu1; }

    // gobang::Frontend
    void drawBoard(gobang::Color grid) override;
    void drawBoardImage(int left, int top, int index) override;
    void beep() override;
    gobang::MessageAnswer showMessage(const gobang::MessageRequest &request) override;
    bool executeFileDialog(gobang::FileDialogKind kind, gobang::FileDialog &dialog) override;
    std::optional<gobang::Color> executeColorDialog(gobang::Color initial) override;
    bool fileExists(const std::string &path) override;
    std::string readFile(const std::string &path, std::size_t limit) override;
    void writeFile(const std::string &path, std::string_view bytes) override;
    void loadBackgroundPicture(const std::string &path) override;
    gobang::LocalDate today() override;
    void setReplayTimer(bool on) override;
    void focusMoveList() override;
    void selectMoveListBytes(int start, int length) override;
    void showAbout(std::string_view applicationText, std::string_view furtherText) override;
    void openUrl(const std::string &url) override;

    // Qt's name filter for a filter of the form "description|pattern|description|pattern".
    static QString nameFilter(const std::string &filter);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    // The background, Image1: any button drags the window, the right one's release opens the menu.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void createControls();
    void createMenu();
    void connectControls();
    QAction *addMenuEntry(const char *name, const QString &caption, int image, const QKeySequence &shortcut);
    void addSeparator(const char *name);

    // Runs one handler of the game, shows an error that leaves it, then shows the game's state.
    template <typename Handler>
    void guarded(Handler &&handler);
    void showError(const std::exception &error);
    void activateFirstTime();
    void syncFromGame();
    void syncMoveList();
    void moveListEdited();

    std::unique_ptr<DialogProvider> m_dialogs;
    std::unique_ptr<gobang::Game> m_game;
    gobang::WindowDrag m_drag;
    bool m_activated = false;
    bool m_syncingMoveList = false;

    BackgroundImage *m_image1 = nullptr;
    ClickLabel *m_labelDuiZhan = nullptr;
    ImageControl *m_imageDZunChck = nullptr;
    ImageControl *m_imageDZChck = nullptr;
    ClickLabel *m_labelJiXian = nullptr;
    ImageControl *m_imageJXunChck = nullptr;
    ImageControl *m_imageJXChck = nullptr;
    BoardImage *m_imageGobang = nullptr;
    ImageControl *m_imageAutounChck = nullptr;
    ImageControl *m_imageAutoChck = nullptr;
    ClickLabel *m_labelAutoChess = nullptr;
    FlatMemo *m_flatMemo1 = nullptr;
    std::unique_ptr<MoveListMirror> m_moveListMirror;
    ColorSwatch *m_panelBColorSel = nullptr;
    ColorSwatch *m_panelGColorSel = nullptr;
    std::array<FlatButton *, 7> m_flatButtons{};

    StyledMenu *m_popupMenu1 = nullptr;
    QAction *m_n1 = nullptr;
    QAction *m_n2 = nullptr;
    QAction *m_n3 = nullptr;
    QAction *m_n4 = nullptr;
    QAction *m_n5 = nullptr;
    QAction *m_n6 = nullptr;
    QAction *m_n7 = nullptr;
    QAction *m_n8 = nullptr;
    QAction *m_n9 = nullptr;
    QAction *m_n12 = nullptr;
    QAction *m_n13 = nullptr;
    QAction *m_n14 = nullptr;

    QTimer *m_timer1 = nullptr;
    QTimer *m_timer2 = nullptr;
};
