#include "ui/GobangWindow.h"

#include "ai/Random.h"
#include "core/GameError.h"
#include "game/Game.h"
#include "ui/AnsiCodec.h"
#include "ui/Artwork.h"
#include "ui/BackgroundImage.h"
#include "ui/BoardImage.h"
#include "ui/ClickLabel.h"
#include "ui/ColorResolver.h"
#include "ui/ColorSwatch.h"
#include "ui/ErrorText.h"
#include "ui/FileAccess.h"
#include "ui/FlatButton.h"
#include "ui/FlatMemo.h"
#include "ui/ImageControl.h"
#include "ui/MoveListMirror.h"
#include "ui/PictureLoader.h"
#include "ui/QtDialogProvider.h"
#include "ui/StyledMenu.h"
#include "ui/UiFonts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QTextCursor>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <QWindow>

using gobang::Color;
using gobang::SystemColor;

namespace {

// FlatButton1..FlatButton7.
constexpr std::array<const char *, 7> ButtonCaptions{"开始", "悔棋", "退出", "关于", "载入", "保存", "回放"};
const std::array<QRect, 7> ButtonGeometry{QRect(448, 328, 65, 17), QRect(448, 352, 65, 17), QRect(448, 376, 65, 17),
                                          QRect(448, 400, 65, 17), QRect(440, 168, 33, 17), QRect(480, 168, 33, 17),
                                          QRect(440, 189, 73, 17)};

QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string programFolder()
{
    QString folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return folder.toStdString();
}

gobang::MouseButton gameButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return gobang::MouseButton::Right;
    case Qt::MiddleButton:
        return gobang::MouseButton::Middle;
    default:
        return gobang::MouseButton::Left;
    }
}

gobang::Point cursorPoint()
{
    const QPoint at = QCursor::pos();
    return {at.x(), at.y()};
}

} // namespace

GobangWindow::GobangWindow(std::unique_ptr<DialogProvider> dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      m_dialogs(dialogs ? std::move(dialogs) : std::make_unique<QtDialogProvider>())
{
    setObjectName(QStringLiteral("FormGobang"));
    setWindowTitle(ApplicationTitle);
    setWindowIcon(Artwork::applicationIcon());
    setFixedSize(ClientWidth, ClientHeight);
    setFont(songFont());
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    QToolTip::setFont(hintFont());

    createControls();
    createMenu();

    m_game = std::make_unique<gobang::Game>(*this, gobang::processRandom(), programFolder());

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1000);
    m_timer2 = new QTimer(this);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setInterval(500);

    connectControls();
    syncFromGame();

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->geometry();
        move(desktop.left() + (desktop.width() - width()) / 2, desktop.top() + (desktop.height() - height()) / 2);
    }

    // Until the window has been activated once, a first click into it activates it.
    qApp->installEventFilter(this);
    m_timer1->start();
}

GobangWindow::~GobangWindow()
{
    qApp->removeEventFilter(this);
}

void GobangWindow::createControls()
{
    // Painting order from bottom to top, as the window description lists the controls.
    m_image1 = new BackgroundImage(this);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setGeometry(0, 0, ClientWidth, ClientHeight);

    const auto label = [this](const char *name, const QString &caption, QPoint at) {
        auto *control = new ClickLabel(caption, this);
        control->setObjectName(QLatin1String(name));
        control->setGeometry(QRect(at, QSize(48, 12)));
        return control;
    };
    const auto box = [this](const char *name, bool ticked, QPoint at) {
        auto *control = new ImageControl(ticked, this);
        control->setObjectName(QLatin1String(name));
        control->move(at);
        return control;
    };
    m_labelDuiZhan = label("LabelDuiZhan", QStringLiteral("人机对战"), {461, 266});
    m_imageDZunChck = box("ImageDZunChck", false, {445, 264});
    m_imageDZChck = box("ImageDZChck", true, {445, 264});
    m_labelJiXian = label("LabelJiXian", QStringLiteral("电脑先行"), {461, 285});
    m_imageJXunChck = box("ImageJXunChck", false, {445, 283});
    m_imageJXChck = box("ImageJXChck", true, {445, 283});

    m_imageGobang = new BoardImage(this);
    m_imageGobang->setObjectName(QStringLiteral("ImageGobang"));
    m_imageGobang->move(9, 9);

    m_imageAutounChck = box("ImageAutounChck", false, {445, 302});
    m_imageAutoChck = box("ImageAutoChck", true, {445, 302});
    m_labelAutoChess = label("LabelAutoChess", QStringLiteral("自动行棋"), {461, 304});

    m_flatMemo1 = new FlatMemo(this);
    m_flatMemo1->setObjectName(QStringLiteral("FlatMemo1"));
    m_flatMemo1->setGeometry(440, 19, 73, 142);
    m_moveListMirror = std::make_unique<MoveListMirror>(*m_flatMemo1);

    m_panelBColorSel = new ColorSwatch(QStringLiteral("背景"), QStringLiteral("更改背景颜色"), this);
    m_panelBColorSel->setObjectName(QStringLiteral("PanelBColorSel"));
    m_panelBColorSel->setGeometry(446, 219, 65, 17);
    m_panelGColorSel = new ColorSwatch(QStringLiteral("棋盘"), QStringLiteral("更改棋盘颜色"), this);
    m_panelGColorSel->setObjectName(QStringLiteral("PanelGColorSel"));
    m_panelGColorSel->setGeometry(446, 239, 65, 17);
    m_panelGColorSel->setCaptionColor(Qt::white);

    for (std::size_t i = 0; i < m_flatButtons.size(); ++i) {
        auto *button = new FlatButton(QString::fromUtf8(ButtonCaptions[i]), this);
        button->setObjectName(QStringLiteral("FlatButton%1").arg(i + 1));
        button->setGeometry(ButtonGeometry[i]);
        m_flatButtons[i] = button;
    }
}

QAction *GobangWindow::addMenuEntry(const char *name, const QString &caption, int image, const QKeySequence &shortcut)
{
    auto *action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    if (image >= 0)
        action->setIcon(Artwork::listIcon(image));
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
    }
    addAction(action);
    m_popupMenu1->addAction(action);
    return action;
}

void GobangWindow::addSeparator(const char *name)
{
    QAction *separator = m_popupMenu1->addSeparator();
    separator->setObjectName(QLatin1String(name));
}

void GobangWindow::createMenu()
{
    m_popupMenu1 = new StyledMenu(this);
    m_popupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    m_popupMenu1->setBarCaption(windowTitle() + QStringLiteral("  ") + BarCredit);

    m_n8 = addMenuEntry("N8", QStringLiteral("载入棋局"), Artwork::OpenFolder, QKeySequence(Qt::CTRL | Qt::Key_L));
    m_n9 = addMenuEntry("N9", QStringLiteral("保存棋局"), Artwork::DiskDrive, QKeySequence(Qt::CTRL | Qt::Key_S));
    m_n13 = addMenuEntry("N13", QStringLiteral("回放"), Artwork::ColourRing, QKeySequence(Qt::CTRL | Qt::Key_R));
    addSeparator("N10");
    m_n1 = addMenuEntry("N1", QStringLiteral("开始"), Artwork::BoardWithStones, QKeySequence(Qt::CTRL | Qt::Key_G));
    m_n2 = addMenuEntry("N2", QStringLiteral("悔棋"), Artwork::CirclingArrows, QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_n5 = addMenuEntry("N5", QStringLiteral("人机对战"), -1, QKeySequence());
    m_n6 = addMenuEntry("N6", QStringLiteral("电脑先行"), -1, QKeySequence());
    m_n14 = addMenuEntry("N14", QStringLiteral("自动行棋"), -1, QKeySequence());
    for (QAction *option : {m_n5, m_n6, m_n14})
        option->setCheckable(true);
    m_n3 = addMenuEntry("N3", QStringLiteral("更换背景"), Artwork::Palette, QKeySequence(Qt::CTRL | Qt::Key_B));
    addSeparator("N11");
    m_n7 = addMenuEntry("N7", QStringLiteral("关于..."), Artwork::QuestionMark, QKeySequence(Qt::CTRL | Qt::Key_A));
    m_n12 = addMenuEntry("N12", QStringLiteral("联系作者"), Artwork::Envelope, QKeySequence(Qt::CTRL | Qt::Key_E));
    m_n4 = addMenuEntry("N4", QStringLiteral("退出"), Artwork::PowerButton, QKeySequence(Qt::CTRL | Qt::Key_X));

    QList<QKeySequence> shortcuts;
    for (const QAction *action : m_popupMenu1->actions()) {
        if (!action->shortcut().isEmpty())
            shortcuts.append(action->shortcut());
    }
    m_flatMemo1->setReservedShortcuts(shortcuts);
}

void GobangWindow::connectControls()
{
    using gobang::Game;
    const auto wire = [this](auto *sender, auto signal, void (Game::*handler)()) {
        connect(sender, signal, this, [this, handler] { guarded([&] { (m_game.get()->*handler)(); }); });
    };

    wire(m_flatButtons[0], &QPushButton::clicked, &Game::FlatButton1Click);
    wire(m_flatButtons[1], &QPushButton::clicked, &Game::FlatButton2Click);
    connect(m_flatButtons[2], &QPushButton::clicked, this, &QWidget::close);
    wire(m_flatButtons[3], &QPushButton::clicked, &Game::FlatButton4Click);
    wire(m_flatButtons[4], &QPushButton::clicked, &Game::FlatButton5Click);
    wire(m_flatButtons[5], &QPushButton::clicked, &Game::FlatButton6Click);
    wire(m_flatButtons[6], &QPushButton::clicked, &Game::FlatButton7Click);

    for (ClickLabel *control : {static_cast<ClickLabel *>(m_labelDuiZhan), static_cast<ClickLabel *>(m_imageDZChck),
                                static_cast<ClickLabel *>(m_imageDZunChck)})
        wire(control, &ClickLabel::clicked, &Game::LabelDuiZhanClick);
    for (ClickLabel *control : {static_cast<ClickLabel *>(m_labelJiXian), static_cast<ClickLabel *>(m_imageJXChck),
                                static_cast<ClickLabel *>(m_imageJXunChck)})
        wire(control, &ClickLabel::clicked, &Game::LabelJiXianClick);
    for (ClickLabel *control : {static_cast<ClickLabel *>(m_labelAutoChess),
                                static_cast<ClickLabel *>(m_imageAutoChck),
                                static_cast<ClickLabel *>(m_imageAutounChck)})
        wire(control, &ClickLabel::clicked, &Game::LabelAutoChessClick);

    wire(m_panelBColorSel, &ColorSwatch::clicked, &Game::PanelBColorSelClick);
    wire(m_panelGColorSel, &ColorSwatch::clicked, &Game::PanelGColorSelClick);

    connect(m_imageGobang, &BoardImage::pressed, this, [this](Qt::MouseButton button, int x, int y) {
        guarded([&] { m_game->ImageGobangMouseDown(gameButton(button), x, y); });
    });
    connect(m_flatMemo1, &QPlainTextEdit::textChanged, this, &GobangWindow::moveListEdited);

    wire(m_n8, &QAction::triggered, &Game::FlatButton5Click);
    wire(m_n9, &QAction::triggered, &Game::FlatButton6Click);
    wire(m_n13, &QAction::triggered, &Game::FlatButton7Click);
    wire(m_n1, &QAction::triggered, &Game::FlatButton1Click);
    wire(m_n2, &QAction::triggered, &Game::FlatButton2Click);
    wire(m_n5, &QAction::triggered, &Game::LabelDuiZhanClick);
    wire(m_n6, &QAction::triggered, &Game::LabelJiXianClick);
    wire(m_n14, &QAction::triggered, &Game::LabelAutoChessClick);
    wire(m_n3, &QAction::triggered, &Game::N3Click);
    wire(m_n7, &QAction::triggered, &Game::FlatButton4Click);
    wire(m_n12, &QAction::triggered, &Game::N12Click);
    connect(m_n4, &QAction::triggered, this, &QWidget::close);

    wire(m_timer1, &QTimer::timeout, &Game::Timer1Timer);
    wire(m_timer2, &QTimer::timeout, &Game::Timer2Timer);
}

template <typename Handler>
void GobangWindow::guarded(Handler &&handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        showError(error);
    }
    syncFromGame();
}

void GobangWindow::showError(const std::exception &error)
{
    syncFromGame();
    const MessageBoxRequest request{errorBoxText(error), ApplicationTitle, gobang::MessageButtons::Ok,
                                    gobang::MessageIcon::Stop, gobang::MessageAnswer::Ok};
    m_dialogs->message(this, request);
}

void GobangWindow::activateFirstTime()
{
    if (m_activated)
        return;
    m_activated = true;
    qApp->removeEventFilter(this);
    if (!isActiveWindow())
        activateWindow();
    guarded([this] { m_game->FormActivate(); });
}

void GobangWindow::syncFromGame()
{
    const gobang::ControlStates &controls = m_game->controls();
    const gobang::PlayOptions &options = m_game->options();

    m_imageGobang->setEnabled(controls.boardEnabled);
    m_flatButtons[1]->setEnabled(controls.undoEnabled);
    m_n2->setEnabled(controls.undoEnabled);
    m_labelAutoChess->setEnabled(controls.autoLabelEnabled);
    m_flatButtons[4]->setEnabled(controls.recordButtonsEnabled);
    m_flatButtons[5]->setEnabled(controls.recordButtonsEnabled);
    m_flatButtons[6]->setEnabled(controls.replayButtonEnabled);

    m_flatButtons[0]->setText(utf8(controls.startCaption));
    m_n1->setText(utf8(controls.startMenuCaption));
    m_flatButtons[6]->setText(utf8(controls.replayCaption));
    m_n13->setText(utf8(controls.replayCaption));

    const auto showOption = [](bool on, QWidget *ticked, QWidget *empty, QAction *entry) {
        ticked->setVisible(on);
        empty->setVisible(!on);
        entry->setChecked(on);
    };
    showOption(options.versusComputer, m_imageDZChck, m_imageDZunChck, m_n5);
    showOption(options.computerFirst, m_imageJXChck, m_imageJXunChck, m_n6);
    showOption(options.autoPlay, m_imageAutoChck, m_imageAutounChck, m_n14);

    const QColor background = toQColor(m_game->backgroundColor());
    QPalette pal = palette();
    if (pal.color(QPalette::Window) != background) {
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            pal.setColor(group, QPalette::Window, background);
        setPalette(pal);
    }
    m_flatMemo1->setRestColor(background);
    for (FlatButton *button : m_flatButtons)
        button->setFaceColor(background);
    m_panelBColorSel->setColor(m_game->backgroundColor());
    m_panelGColorSel->setColor(m_game->boardColor());

    syncMoveList();
}

void GobangWindow::syncMoveList()
{
    m_syncingMoveList = true;
    const bool changed = m_moveListMirror->show(m_game->moveList().text());
    m_syncingMoveList = false;
    // As in any log, the newest line comes into view whenever the game changes the list.
    if (changed)
        m_flatMemo1->verticalScrollBar()->setValue(m_flatMemo1->verticalScrollBar()->maximum());
}

void GobangWindow::moveListEdited()
{
    if (m_syncingMoveList)
        return;
    const std::string typed = m_moveListMirror->typedText();
    guarded([&] { m_game->setMoveListText(typed); });
}

bool GobangWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        const bool handled = QWidget::event(event);
        activateFirstTime();
        return handled;
    }
    return QWidget::event(event);
}

bool GobangWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_activated && event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        if (static_cast<QWidget *>(watched)->window() == this)
            activateFirstTime();
    }
    return QWidget::eventFilter(watched, event);
}

void GobangWindow::closeEvent(QCloseEvent *event)
{
    bool closing = false;
    guarded([&] { closing = m_game->FormClose(); });
    if (!closing) {
        event->ignore();
        return;
    }
    m_timer1->stop();
    m_timer2->stop();
    event->accept();
}

void GobangWindow::contextMenuEvent(QContextMenuEvent *event)
{
    // The right button opens the menu at its release; only the keyboard's menu key comes here.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        m_popupMenu1->popup(mapToGlobal(rect().center()));
        event->accept();
        return;
    }
    event->ignore();
}

void GobangWindow::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // Wayland lets no program place its windows; the compositor moves it instead.
        if (event->button() == Qt::LeftButton && windowHandle() != nullptr)
            windowHandle()->startSystemMove();
        return;
    }
    m_drag.press(cursorPoint());
}

void GobangWindow::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QSize screenSize = screen->geometry().size();
    const QPoint topLeft = pos();
    const auto target = m_drag.move(cursorPoint(), {topLeft.x(), topLeft.y()}, {width(), height()},
                                    {screenSize.width(), screenSize.height()});
    if (target)
        move(target->x, target->y);
}

void GobangWindow::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    m_drag.release();
    if (event->button() == Qt::RightButton)
        m_popupMenu1->popup(event->globalPosition().toPoint());
}

// --- gobang::Frontend ---

void GobangWindow::drawBoard(Color grid)
{
    m_imageGobang->canvas().drawBoard(toQColor(grid), toQColor(Color::system(SystemColor::ButtonShadow)),
                                      m_game->board());
    m_imageGobang->canvasChanged();
}

void GobangWindow::drawBoardImage(int left, int top, int index)
{
    m_imageGobang->canvas().drawImage(left, top, index);
    m_imageGobang->canvasChanged(QRect(left, top, Artwork::ImageSize, Artwork::ImageSize));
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
    const MessageBoxRequest box{text, utf8(request.caption), request.buttons, request.icon, request.defaultAnswer};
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
    const FileDialogRequest request{kind, QString::fromStdString(dialog.title), nameFilter(dialog.filter),
                                    QString::fromStdString(dialog.initialFolder),
                                    QString::fromStdString(dialog.fileName)};
    const std::optional<QString> chosen = m_dialogs->fileDialog(this, request);
    if (!chosen)
        return false;
    dialog.fileName = QDir::toNativeSeparators(*chosen).toStdString();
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
    const QSize renderSize = size() * devicePixelRatioF();
    m_image1->setPicture(PictureLoader::load(QString::fromStdString(path), renderSize));
}

gobang::LocalDate GobangWindow::today()
{
    const QDate date = QDate::currentDate();
    return {date.year(), date.month(), date.day()};
}

void GobangWindow::setReplayTimer(bool on)
{
    if (on)
        m_timer2->start();
    else
        m_timer2->stop();
}

void GobangWindow::focusMoveList()
{
    if (!m_flatMemo1->isVisible() || !m_flatMemo1->isEnabled())
        throw gobang::GameError("Cannot focus a disabled or invisible window");
    m_flatMemo1->setFocus(Qt::OtherFocusReason);
}

void GobangWindow::selectMoveListBytes(int start, int length)
{
    syncMoveList();
    const std::string &text = m_game->moveList().text();
    const int characters = m_flatMemo1->document()->characterCount() - 1;
    const int from = std::min(AnsiCodec::editPosition(text, start), characters);
    const int to = std::min(AnsiCodec::editPosition(text, start + std::max(length, 0)), characters);
    QTextCursor cursor(m_flatMemo1->document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    m_flatMemo1->setTextCursor(cursor);
    m_flatMemo1->ensureCursorVisible();
}

void GobangWindow::showAbout(std::string_view applicationText, std::string_view furtherText)
{
    syncFromGame();
    m_dialogs->about(this, utf8(applicationText), utf8(furtherText), windowIcon());
}

void GobangWindow::openUrl(const std::string &url)
{
    m_dialogs->openUrl(QUrl(QString::fromStdString(url), QUrl::TolerantMode));
}
