#include "ui/window/GobangWindow.h"

#include "ai/Random.h"
#include "game/Game.h"
#include "ui/art/Artwork.h"
#include "ui/widgets/BackgroundImage.h"
#include "ui/board/BoardImage.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/art/ColorResolver.h"
#include "ui/widgets/ColorSwatch.h"
#include "ui/platform/ErrorText.h"
#include "ui/widgets/FlatButton.h"
#include "ui/widgets/FlatTextBox.h"
#include "ui/window/MoveListMirror.h"
#include "ui/widgets/OptionBox.h"
#include "ui/platform/QtDialogProvider.h"
#include "ui/menu/StyledMenu.h"
#include "ui/window/ComputerThinker.h"
#include "ui/art/UiFonts.h"
#include "ui/window/WindowLayout.h"

#include <QAction>
#include <QActionGroup>
#include <QSettings>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

using gobang::Color;
using gobang::Game;

namespace {

// The choices of play that the window keeps across runs.
const QString LevelSetting = QStringLiteral("play/level");
const QString RuleSetting = QStringLiteral("play/rule");

struct LevelEntry {
    gobang::search::Level level;
    const char *caption;
};
constexpr LevelEntry LevelEntries[] = {{gobang::search::Level::Classic, "经典"},
                                       {gobang::search::Level::Easy, "入门"},
                                       {gobang::search::Level::Medium, "业余"},
                                       {gobang::search::Level::Hard, "高手"},
                                       {gobang::search::Level::Master, "大师"}};

struct RuleEntry {
    gobang::RuleKind rule;
    const char *caption;
};
constexpr RuleEntry RuleEntries[] = {{gobang::RuleKind::Freestyle, "无禁手"},
                                     {gobang::RuleKind::ExactFive, "恰好五连"},
                                     {gobang::RuleKind::Renju, "连珠禁手"}};

QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The one-second tick of the game, and the step of a replay.
constexpr int SecondTickMs = 1000;
constexpr int ReplayStepMs = 500;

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

} // namespace

GobangWindow::GobangWindow(std::unique_ptr<DialogProvider> dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      m_dialogs(dialogs ? std::move(dialogs) : std::make_unique<QtDialogProvider>())
{
    setObjectName(QStringLiteral("gameWindow"));
    setWindowTitle(ApplicationTitle);
    setWindowIcon(Artwork::applicationIcon());
    setFixedSize(WindowLayout::Client);
    setFont(songFont());
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    QToolTip::setFont(hintFont());

    createControls();
    createMenu();

    m_game = std::make_unique<Game>(*this, gobang::processRandom(), programFolder());
    m_thinker = new ComputerThinker(this);
    m_settings = std::make_unique<QSettings>(QStringLiteral("gobang"), QStringLiteral("gobang"));
    applySavedChoices();

    m_secondTimer = new QTimer(this);
    m_secondTimer->setObjectName(QStringLiteral("secondTimer"));
    m_secondTimer->setInterval(SecondTickMs);
    m_replayTimer = new QTimer(this);
    m_replayTimer->setObjectName(QStringLiteral("replayTimer"));
    m_replayTimer->setInterval(ReplayStepMs);

    connectControls();
    syncFromGame();

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->geometry();
        move(desktop.left() + (desktop.width() - width()) / 2, desktop.top() + (desktop.height() - height()) / 2);
    }

    // Until the window has been activated once, a first click into it activates it.
    qApp->installEventFilter(this);
    m_secondTimer->start();
}

GobangWindow::~GobangWindow()
{
    qApp->removeEventFilter(this);
}

void GobangWindow::createControls()
{
    using namespace WindowLayout;
    // Painting order from bottom to top.
    m_background = new BackgroundImage(this);
    m_background->setObjectName(QStringLiteral("background"));
    m_background->setGeometry(QRect(QPoint(0, 0), Client));

    const auto label = [this](const char *name, const QString &caption, int row) {
        auto *control = new ClickLabel(caption, this);
        control->setObjectName(QLatin1String(name));
        control->setGeometry(QRect(QPoint(OptionLabelLeft, row + OptionLabelDrop), OptionLabel));
        return control;
    };
    const auto box = [this](const char *name, bool ticked, int row) {
        auto *control = new OptionBox(ticked, this);
        control->setObjectName(QLatin1String(name));
        control->move(OptionBoxLeft, row);
        return control;
    };
    m_versusComputer.label = label("versusComputerLabel", QStringLiteral("人机对战"), VersusComputerRow);
    m_versusComputer.emptyBox = box("versusComputerEmptyBox", false, VersusComputerRow);
    m_versusComputer.tickedBox = box("versusComputerTickedBox", true, VersusComputerRow);
    m_computerFirst.label = label("computerFirstLabel", QStringLiteral("电脑先行"), ComputerFirstRow);
    m_computerFirst.emptyBox = box("computerFirstEmptyBox", false, ComputerFirstRow);
    m_computerFirst.tickedBox = box("computerFirstTickedBox", true, ComputerFirstRow);

    m_board = new BoardImage(this);
    m_board->setObjectName(QStringLiteral("board"));
    m_board->move(Board);

    m_autoPlay.emptyBox = box("autoPlayEmptyBox", false, AutoPlayRow);
    m_autoPlay.tickedBox = box("autoPlayTickedBox", true, AutoPlayRow);
    m_autoPlay.label = label("autoPlayLabel", QStringLiteral("自动行棋"), AutoPlayRow);

    m_moveList = new FlatTextBox(this);
    m_moveList->setObjectName(QStringLiteral("moveList"));
    m_moveList->setGeometry(MoveList);
    m_moveListMirror = std::make_unique<MoveListMirror>(*m_moveList);

    m_backgroundSwatch = new ColorSwatch(QStringLiteral("背景"), QStringLiteral("更改背景颜色"), this);
    m_backgroundSwatch->setObjectName(QStringLiteral("backgroundSwatch"));
    m_backgroundSwatch->setGeometry(BackgroundSwatch);
    m_boardSwatch = new ColorSwatch(QStringLiteral("棋盘"), QStringLiteral("更改棋盘颜色"), this);
    m_boardSwatch->setObjectName(QStringLiteral("boardSwatch"));
    m_boardSwatch->setGeometry(BoardSwatch);
    m_boardSwatch->setCaptionColor(Qt::white);

    const auto button = [this](const char *name, const QString &caption, const QRect &geometry) {
        auto *control = new FlatButton(caption, this);
        control->setObjectName(QLatin1String(name));
        control->setGeometry(geometry);
        return control;
    };
    m_startButton = button("startButton", QStringLiteral("开始"), StartButton);
    m_undoButton = button("undoButton", QStringLiteral("悔棋"), UndoButton);
    m_exitButton = button("exitButton", QStringLiteral("退出"), ExitButton);
    m_aboutButton = button("aboutButton", QStringLiteral("关于"), AboutButton);
    m_loadButton = button("loadButton", QStringLiteral("载入"), LoadButton);
    m_saveButton = button("saveButton", QStringLiteral("保存"), SaveButton);
    m_replayButton = button("replayButton", QStringLiteral("回放"), ReplayButton);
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
    m_menu->addAction(action);
    return action;
}

void GobangWindow::addSeparator(const char *name)
{
    QAction *separator = m_menu->addSeparator();
    separator->setObjectName(QLatin1String(name));
}

void GobangWindow::createMenu()
{
    m_menu = new StyledMenu(this);
    m_menu->setObjectName(QStringLiteral("menu"));
    m_menu->setBarCaption(windowTitle() + QStringLiteral("  ") + BarCredit);

    m_loadEntry = addMenuEntry("loadEntry", QStringLiteral("载入棋局"), Artwork::OpenFolder, QKeySequence(Qt::CTRL | Qt::Key_L));
    m_saveEntry = addMenuEntry("saveEntry", QStringLiteral("保存棋局"), Artwork::DiskDrive, QKeySequence(Qt::CTRL | Qt::Key_S));
    m_replayEntry = addMenuEntry("replayEntry", QStringLiteral("回放"), Artwork::ColourRing, QKeySequence(Qt::CTRL | Qt::Key_R));
    addSeparator("recordSeparator");
    m_startEntry = addMenuEntry("startEntry", QStringLiteral("开始"), Artwork::BoardWithStones, QKeySequence(Qt::CTRL | Qt::Key_G));
    m_undoEntry = addMenuEntry("undoEntry", QStringLiteral("悔棋"), Artwork::CirclingArrows, QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_versusComputer.entry = addMenuEntry("versusComputerEntry", QStringLiteral("人机对战"), -1, QKeySequence());
    m_computerFirst.entry = addMenuEntry("computerFirstEntry", QStringLiteral("电脑先行"), -1, QKeySequence());
    m_autoPlay.entry = addMenuEntry("autoPlayEntry", QStringLiteral("自动行棋"), -1, QKeySequence());
    for (const OptionControls *option : {&m_versusComputer, &m_computerFirst, &m_autoPlay})
        option->entry->setCheckable(true);
    m_pictureEntry = addMenuEntry("pictureEntry", QStringLiteral("更换背景"), Artwork::Palette, QKeySequence(Qt::CTRL | Qt::Key_B));
    addSeparator("windowSeparator");
    m_aboutEntry = addMenuEntry("aboutEntry", QStringLiteral("关于..."), Artwork::QuestionMark, QKeySequence(Qt::CTRL | Qt::Key_A));
    m_contactEntry = addMenuEntry("contactEntry", QStringLiteral("联系作者"), Artwork::Envelope, QKeySequence(Qt::CTRL | Qt::Key_E));
    m_exitEntry = addMenuEntry("exitEntry", QStringLiteral("退出"), Artwork::PowerButton, QKeySequence(Qt::CTRL | Qt::Key_X));

    createPlayMenus();

    QList<QKeySequence> shortcuts;
    for (const QAction *action : m_menu->actions()) {
        if (!action->shortcut().isEmpty())
            shortcuts.append(action->shortcut());
    }
    m_moveList->setReservedShortcuts(shortcuts);
}

void GobangWindow::createPlayMenus()
{
    // After every entry of the classic menu, so that none of them moves.
    addSeparator("playSeparator");
    m_hintEntry = addMenuEntry("hintEntry", QStringLiteral("提示"), -1, QKeySequence(Qt::CTRL | Qt::Key_H));

    const auto submenu = [this](const char *name, const QString &caption, QActionGroup *&group) {
        auto *menu = new StyledMenu(this);
        menu->setObjectName(QLatin1String(name));
        menu->setTitle(caption);
        m_menu->addMenu(menu)->setObjectName(QLatin1String(name) + QStringLiteral("Entry"));
        group = new QActionGroup(this);
        group->setExclusive(true);
        return menu;
    };
    m_levelMenu = submenu("levelMenu", QStringLiteral("难度"), m_levels);
    for (const LevelEntry &entry : LevelEntries) {
        QAction *action = m_levelMenu->addAction(QString::fromUtf8(entry.caption));
        action->setObjectName(latin1(gobang::search::levelName(entry.level)) + QStringLiteral("Level"));
        action->setCheckable(true);
        action->setData(static_cast<int>(entry.level));
        m_levels->addAction(action);
    }
    m_ruleMenu = submenu("ruleMenu", QStringLiteral("规则"), m_rules);
    for (const RuleEntry &entry : RuleEntries) {
        QAction *action = m_ruleMenu->addAction(QString::fromUtf8(entry.caption));
        action->setObjectName(latin1(gobang::ruleName(entry.rule)) + QStringLiteral("Rule"));
        action->setCheckable(true);
        action->setData(static_cast<int>(entry.rule));
        m_rules->addAction(action);
    }
    createBoardViewEntries();
}

void GobangWindow::applySavedChoices()
{
    const auto level = gobang::search::levelFromName(m_settings->value(LevelSetting).toString().toStdString());
    const auto rule = gobang::ruleFromName(m_settings->value(RuleSetting).toString().toStdString());
    m_game->setLevel(level.value_or(gobang::search::Level::Classic));
    m_game->setRule(rule.value_or(gobang::RuleKind::Freestyle));
    applySavedBoardView();
}

void GobangWindow::connectControls()
{
    const auto wire = [this](auto *sender, auto signal, void (Game::*command)()) {
        connect(sender, signal, this, [this, command] { guarded([&] { (m_game.get()->*command)(); }); });
    };
    const auto wireOption = [&](const OptionControls &option, void (Game::*command)()) {
        for (ClickLabel *control : {option.label, static_cast<ClickLabel *>(option.tickedBox),
                                    static_cast<ClickLabel *>(option.emptyBox)})
            wire(control, &ClickLabel::clicked, command);
        wire(option.entry, &QAction::triggered, command);
    };

    for (const auto &[button, entry, command] :
         {std::tuple{m_startButton, m_startEntry, &Game::startNewGame}, {m_undoButton, m_undoEntry, &Game::undoLastTurn},
          {m_aboutButton, m_aboutEntry, &Game::showAbout}, {m_loadButton, m_loadEntry, &Game::loadRecord},
          {m_saveButton, m_saveEntry, &Game::saveRecord}, {m_replayButton, m_replayEntry, &Game::toggleReplay}}) {
        wire(button, &QPushButton::clicked, command);
        wire(entry, &QAction::triggered, command);
    }
    connect(m_exitButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_exitEntry, &QAction::triggered, this, &QWidget::close);

    wireOption(m_versusComputer, &Game::toggleVersusComputer);
    wireOption(m_computerFirst, &Game::toggleComputerFirst);
    wireOption(m_autoPlay, &Game::toggleAutoPlay);

    wire(m_backgroundSwatch, &ColorSwatch::clicked, &Game::chooseBackgroundColour);
    wire(m_boardSwatch, &ColorSwatch::clicked, &Game::chooseBoardColour);
    wire(m_pictureEntry, &QAction::triggered, &Game::chooseBackgroundPicture);
    wire(m_contactEntry, &QAction::triggered, &Game::mailFeedback);

    connect(m_board, &BoardImage::pressed, this, [this](Qt::MouseButton button, gobang::Point point) {
        guarded([&] { m_game->pressPoint(point, gameButton(button)); });
    });
    connect(m_moveList, &QPlainTextEdit::textChanged, this, &GobangWindow::moveListEdited);

    wire(m_hintEntry, &QAction::triggered, &Game::askForHint);
    connect(m_levels, &QActionGroup::triggered, this, [this](QAction *action) {
        const auto level = static_cast<gobang::search::Level>(action->data().toInt());
        m_settings->setValue(LevelSetting, latin1(gobang::search::levelName(level)));
        guarded([&] { m_game->setLevel(level); });
    });
    connect(m_rules, &QActionGroup::triggered, this, [this](QAction *action) {
        const auto rule = static_cast<gobang::RuleKind>(action->data().toInt());
        m_settings->setValue(RuleSetting, latin1(gobang::ruleName(rule)));
        guarded([&] { m_game->setRule(rule); });
    });
    connect(m_thinker, &ComputerThinker::found, this, [this](int id, std::optional<gobang::Point> point) {
        guarded([&] { m_game->thinkingDone(id, point); });
    });

    wire(m_secondTimer, &QTimer::timeout, &Game::secondTick);
    wire(m_replayTimer, &QTimer::timeout, &Game::replayStep);
    connectBoardViewEntries();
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
    guarded([this] { m_game->startOnFirstActivation(); });
}

void GobangWindow::syncFromGame()
{
    const gobang::ControlStates &controls = m_game->controls();
    const gobang::PlayOptions &options = m_game->options();

    m_board->setEnabled(controls.boardEnabled);
    m_undoButton->setEnabled(controls.undoEnabled);
    m_undoEntry->setEnabled(controls.undoEnabled);
    m_autoPlay.label->setEnabled(controls.autoPlayLabelEnabled);
    m_loadButton->setEnabled(controls.recordButtonsEnabled);
    m_saveButton->setEnabled(controls.recordButtonsEnabled);
    m_replayButton->setEnabled(controls.replayButtonEnabled);

    const QString start = QStringLiteral("开始");
    const QString restart = QStringLiteral("重来");
    m_startButton->setText(controls.startButtonRestarts ? restart : start);
    m_startEntry->setText(controls.startEntryRestarts ? restart : start);
    // The replay button says what pressing it does: replay, or pause the replay that runs.
    const QString replay = controls.replay == gobang::ReplayState::Idle ? QStringLiteral("回放") : QStringLiteral("暂停");
    m_replayButton->setText(replay);
    m_replayEntry->setText(replay);

    for (const auto &[option, on] : {std::pair{&m_versusComputer, options.versusComputer},
                                     {&m_computerFirst, options.computerFirst}, {&m_autoPlay, options.autoPlay}}) {
        option->tickedBox->setVisible(on);
        option->emptyBox->setVisible(!on);
        option->entry->setChecked(on);
    }

    const QColor background = toQColor(m_game->backgroundColor());
    QPalette pal = palette();
    if (pal.color(QPalette::Window) != background) {
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            pal.setColor(group, QPalette::Window, background);
        setPalette(pal);
    }
    m_moveList->setRestColor(background);
    for (FlatButton *button : {m_startButton, m_undoButton, m_exitButton, m_aboutButton, m_loadButton, m_saveButton,
                               m_replayButton})
        button->setFaceColor(background);
    m_backgroundSwatch->setColor(m_game->backgroundColor());
    m_boardSwatch->setColor(m_game->boardColor());

    for (QAction *action : m_levels->actions())
        action->setChecked(action->data().toInt() == static_cast<int>(m_game->level()));
    for (QAction *action : m_rules->actions())
        action->setChecked(action->data().toInt() == static_cast<int>(m_game->rule()));
    // While the computer thinks the board takes no stone, and its pointer says so.
    m_board->setCursor(m_game->thinking() ? Qt::BusyCursor : Qt::ArrowCursor);
    if (m_board->canvas().setMarks(m_game->forbiddenPoints(), m_game->hint()) && !m_board->canvas().isBlank())
        m_board->canvasChanged();
    showBoardPosition();

    syncMoveList();
}

void GobangWindow::syncMoveList()
{
    m_syncingMoveList = true;
    const bool changed = m_moveListMirror->show(m_game->moveList().text());
    m_syncingMoveList = false;
    // As in any log, the newest line comes into view whenever the game changes the list.
    if (changed)
        m_moveList->verticalScrollBar()->setValue(m_moveList->verticalScrollBar()->maximum());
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
    guarded([&] { closing = m_game->confirmClose(); });
    if (!closing) {
        event->ignore();
        return;
    }
    m_secondTimer->stop();
    m_replayTimer->stop();
    event->accept();
}

void GobangWindow::contextMenuEvent(QContextMenuEvent *event)
{
    // The right button opens the menu at its release; only the keyboard's menu key comes here.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        m_menu->popup(mapToGlobal(rect().center()));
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
    m_drag.press(QCursor::pos());
}

void GobangWindow::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    if (const auto target = m_drag.move(QCursor::pos(), pos(), size(), screen->geometry().size()))
        move(*target);
}

void GobangWindow::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    m_drag.release();
    if (event->button() == Qt::RightButton)
        m_menu->popup(event->globalPosition().toPoint());
}
