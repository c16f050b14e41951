#include "ui/window/GobangWindow.h"

#include "core/GameError.h"
#include "game/Game.h"
#include "ui/engine/OutsideEngine.h"
#include "ui/menu/StyledMenu.h"
#include "ui/platform/DialogProvider.h"
#include "ui/platform/SettingsFile.h"
#include "ui/window/WindowFrontend.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>

// Who answers the computer's moves: the built-in player at the chosen level, or a Gomocup
// engine the player picked, kept with the other choices.

namespace {

const QString EngineSetting = QStringLiteral("engine/program");
constexpr int BuiltInEngine = 0;
constexpr int ChosenEngine = 1;

} // namespace

void GobangWindow::createEngineEntries()
{
    m_engineMenu = addSubmenu("engineMenu", m_engines);
    m_builtInEngineEntry = addChoice(m_engineMenu, m_engines, QStringLiteral("builtInEngine"), BuiltInEngine);
    m_outsideEngineEntry = addChoice(m_engineMenu, m_engines, QStringLiteral("outsideEngine"), ChosenEngine);
}

void GobangWindow::setEngineTexts()
{
    m_engineMenu->setTitle(tr("引擎"));
    m_builtInEngineEntry->setText(tr("内置引擎"));
    m_outsideEngineEntry->setText(m_outsideEngine ? tr("外部引擎: %1...").arg(m_outsideEngine->name()) : tr("外部引擎..."));
}

void GobangWindow::applySavedEngine()
{
    const QString program = m_settings->value(EngineSetting).toString();
    if (!program.isEmpty())
        useOutsideEngine(program);
}

void GobangWindow::connectEngineEntries()
{
    connect(m_engines, &QActionGroup::triggered, this, [this](QAction *action) {
        if (action->data().toInt() == BuiltInEngine) {
            m_settings->setValue(EngineSetting, QString());
            useBuiltInEngine();
        } else {
            chooseOutsideEngine();
        }
        showEngineChoice();
    });
}

void GobangWindow::showEngineChoice()
{
    (m_outsideEngine ? m_outsideEngineEntry : m_builtInEngineEntry)->setChecked(true);
    setEngineTexts();
}

void GobangWindow::chooseOutsideEngine()
{
    FileDialogRequest request{gobang::FileDialogKind::Open, tr("选择 Gomocup 引擎"), tr("引擎程序 (*)"), QString(),
                              QString(), 0};
    if (m_outsideEngine)
        request.folder = QFileInfo(m_outsideEngine->program()).absolutePath();
    const std::optional<FileChoice> choice = m_dialogs->fileDialog(this, request);
    if (!choice)
        return;
    m_settings->setValue(EngineSetting, choice->path);
    useOutsideEngine(choice->path);
}

void GobangWindow::useOutsideEngine(const QString &program)
{
    auto engine = std::make_unique<OutsideEngine>(program);
    connect(engine.get(), &OutsideEngine::found, this, [this](int id, std::optional<gobang::Point> point) {
        guarded([&] { m_game->thinkingDone(id, point); });
    });
    connect(engine.get(), &OutsideEngine::failed, this, [this](int id, const QString &reason) {
        guarded([&] {
            if (m_game->thinkingFailed(id))
                throw gobang::GameError(reason.toStdString());
        });
    });
    m_frontend->setOutsideEngine(engine.get());
    m_outsideEngine = std::move(engine);
    m_game->setOutsideEngine(true);
    showEngineChoice();
}

void GobangWindow::useBuiltInEngine()
{
    m_frontend->setOutsideEngine(nullptr);
    m_outsideEngine.reset();
    m_game->setOutsideEngine(false);
}
