#include "ui/window/GobangWindow.h"

#include "game/Game.h"
#include "ui/engine/EnginePlayer.h"
#include "ui/engine/OutsideEngine.h"
#include "ui/menu/StyledMenu.h"
#include "ui/platform/DialogProvider.h"
#include "ui/platform/ErrorText.h"
#include "ui/platform/SettingsFile.h"
#include "ui/window/WindowFrontend.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QTimer>

// Who answers the computer's moves: the built-in player at the chosen level, or a Gomocup
// engine the player picked, kept with the other choices; and in auto-play, a second engine for
// the person's side, so that two engines play each other.

namespace {

const QString EngineSetting = QStringLiteral("engine/program");
const QString OtherSideEngineSetting = QStringLiteral("engine/otherSideProgram");
constexpr int BuiltInEngine = 0;
constexpr int ChosenEngine = 1;

} // namespace

void GobangWindow::createEngineEntries()
{
    m_engineMenu = addSubmenu("engineMenu", m_engines);
    m_builtInEngineEntry = addChoice(m_engineMenu, m_engines, QStringLiteral("builtInEngine"), BuiltInEngine);
    m_outsideEngineEntry = addChoice(m_engineMenu, m_engines, QStringLiteral("outsideEngine"), ChosenEngine);
    m_engineMenu->addSeparator()->setObjectName(QStringLiteral("otherSideEngineSeparator"));
    m_otherSideEngineEntry = m_engineMenu->addAction(QString());
    m_otherSideEngineEntry->setObjectName(QStringLiteral("otherSideEngine"));
    m_otherSideEngineEntry->setCheckable(true);
}

void GobangWindow::setEngineTexts()
{
    m_engineMenu->setTitle(tr("引擎"));
    m_builtInEngineEntry->setText(tr("内置引擎"));
    m_outsideEngineEntry->setText(m_outsideEngine ? tr("外部引擎: %1...").arg(m_outsideEngine->name())
                                                  : tr("外部引擎..."));
    m_otherSideEngineEntry->setText(m_otherSideEngine ? tr("另一方的引擎: %1...").arg(m_otherSideEngine->name())
                                                      : tr("另一方的引擎..."));
}

void GobangWindow::applySavedEngine()
{
    const QString program = m_settings->value(EngineSetting).toString();
    if (!program.isEmpty())
        useOutsideEngine(program);
    // The other side's engine plays beside a chosen one only.
    const QString otherSide = m_settings->value(OtherSideEngineSetting).toString();
    if (m_outsideEngine && !otherSide.isEmpty())
        useOtherSideEngine(otherSide);
}

void GobangWindow::connectEngineEntries()
{
    connect(m_engines, &QActionGroup::triggered, this, [this](QAction *action) {
        if (action->data().toInt() == BuiltInEngine) {
            chooseBuiltInEngine();
        } else {
            chooseOutsideEngine();
        }
        showEngineChoice();
    });
    connect(m_otherSideEngineEntry, &QAction::triggered, this, [this](bool on) {
        if (!on) {
            m_settings->setValue(OtherSideEngineSetting, QString());
            useOtherSideEngine(QString());
        } else if (const std::optional<QString> program = askForEngine()) {
            m_settings->setValue(OtherSideEngineSetting, *program);
            useOtherSideEngine(*program);
        }
        showEngineChoice();
    });
}

void GobangWindow::showEngineChoice()
{
    (m_outsideEngine ? m_outsideEngineEntry : m_builtInEngineEntry)->setChecked(true);
    m_otherSideEngineEntry->setChecked(m_otherSideEngine != nullptr);
    m_otherSideEngineEntry->setEnabled(m_outsideEngine != nullptr);
    setEngineTexts();
}

std::optional<QString> GobangWindow::askForEngine()
{
    FileDialogRequest request{
        gobang::FileDialogKind::Open, tr("选择 Gomocup 引擎"), tr("引擎程序 (*)"), QString(), QString(), 0};
    if (m_outsideEngine)
        request.folder = QFileInfo(m_outsideEngine->program()).absolutePath();
    const std::optional<FileChoice> choice = m_dialogs->fileDialog(this, request);
    if (!choice)
        return std::nullopt;
    return choice->path;
}

void GobangWindow::chooseOutsideEngine()
{
    if (const std::optional<QString> program = askForEngine()) {
        m_settings->setValue(EngineSetting, *program);
        useOutsideEngine(*program);
    }
}

void GobangWindow::chooseBuiltInEngine()
{
    m_settings->setValue(EngineSetting, QString());
    m_settings->setValue(OtherSideEngineSetting, QString());
    useBuiltInEngine();
}

void GobangWindow::offerBuiltInEngine(const QString &reason)
{
    const MessageBoxRequest request{withFinalPeriod(reason) + QLatin1Char('\n') + tr("改用内置引擎吗?"),
                                    applicationTitle(),
                                    gobang::MessageButtons::YesNo,
                                    gobang::MessageIcon::Question,
                                    gobang::MessageAnswer::No,
                                    QRect()};
    if (m_dialogs->message(this, request) != gobang::MessageAnswer::Yes)
        return;
    // The engine that failed is still in its signal: it ends once that is over.
    QTimer::singleShot(0, this, [this] { guarded([this] { chooseBuiltInEngine(); }); });
}

std::unique_ptr<OutsideEngine> GobangWindow::makeEngine(const QString &program)
{
    auto engine = std::make_unique<OutsideEngine>(program);
    connect(engine.get(), &OutsideEngine::found, this,
            [this](int id, std::optional<gobang::Point> point) { guarded([&] { m_game->thinkingDone(id, point); }); });
    connect(engine.get(), &OutsideEngine::failed, this, [this](int id, const QString &reason) {
        bool failedTheGame = false;
        guarded([&] { failedTheGame = m_game->thinkingFailed(id); });
        if (failedTheGame)
            offerBuiltInEngine(reason);
    });
    return engine;
}

void GobangWindow::useOutsideEngine(const QString &program)
{
    std::unique_ptr<OutsideEngine> engine = makeEngine(program);
    auto player = std::make_unique<EnginePlayer>(*engine);
    // The game ends the thinking of the players it had, which live until it has.
    m_game->seatOutsideEngines(player.get(), m_otherSidePlayer.get());
    m_outsideEngine = std::move(engine);
    m_enginePlayer = std::move(player);
    showEngineChoice();
}

void GobangWindow::useOtherSideEngine(const QString &program)
{
    std::unique_ptr<OutsideEngine> engine = program.isEmpty() ? nullptr : makeEngine(program);
    auto player = engine ? std::make_unique<EnginePlayer>(*engine) : nullptr;
    m_game->seatOutsideEngines(m_enginePlayer.get(), player.get());
    m_otherSideEngine = std::move(engine);
    m_otherSidePlayer = std::move(player);
    showEngineChoice();
}

void GobangWindow::useBuiltInEngine()
{
    // The other side's engine plays beside a chosen one only, so it ends with it.
    m_game->seatOutsideEngines(nullptr, nullptr);
    m_otherSidePlayer.reset();
    m_otherSideEngine.reset();
    m_enginePlayer.reset();
    m_outsideEngine.reset();
    showEngineChoice();
}
