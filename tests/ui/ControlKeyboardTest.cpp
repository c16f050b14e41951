#include "WindowFixture.h"

#include "ui/board/BoardImage.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QtTest>

#include <functional>

Q_DECLARE_METATYPE(bool gobang::PlayOptions::*)

namespace {

QAccessibleInterface *accessibleOf(const WindowFixture &f, const char *control)
{
    return QAccessible::queryAccessibleInterface(f.control(control));
}

// The names of the controls that count presses of Tab give the focus to in turn.
QStringList tabStops(int count)
{
    QStringList names;
    for (int i = 0; i < count && QApplication::focusWidget() != nullptr; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        names.append(QApplication::focusWidget()->objectName());
    }
    return names;
}

} // namespace

class ControlKeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void eachOptionIsACheckBoxWithTheOptionsState_data();
    void eachOptionIsACheckBoxWithTheOptionsState();
    void theSwatchesAndButtonsAreButtons_data();
    void theSwatchesAndButtonsAreButtons();
    void tabGoesFromTheBoardThroughTheControlsBesideIt();
    void spacePressesTheControlWithTheFocus_data();
    void spacePressesTheControlWithTheFocus();
    void onlyTheKeyboardFocusIsFramed_data();
    void onlyTheKeyboardFocusIsFramed();
};

void ControlKeyboardTest::eachOptionIsACheckBoxWithTheOptionsState_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool gobang::PlayOptions::*>("option");
    QTest::addColumn<bool>("checkedAtStart");
    QTest::newRow("versus computer") << QStringLiteral("versusComputerLabel") << QStringLiteral("人机对战")
                                     << &gobang::PlayOptions::versusComputer << true;
    QTest::newRow("computer first") << QStringLiteral("computerFirstLabel") << QStringLiteral("电脑先行")
                                    << &gobang::PlayOptions::computerFirst << false;
    QTest::newRow("auto-play") << QStringLiteral("autoPlayLabel") << QStringLiteral("自动行棋")
                               << &gobang::PlayOptions::autoPlay << false;
}

void ControlKeyboardTest::eachOptionIsACheckBoxWithTheOptionsState()
{
    using Option = bool gobang::PlayOptions::*;
    QFETCH(QString, label);
    QFETCH(QString, name);
    QFETCH(Option, option);
    QFETCH(bool, checkedAtStart);
    WindowFixture f;
    // Computer first asks before it starts a new game.
    f.dialogs->answers.push_back(gobang::MessageAnswer::Yes);
    QAccessibleInterface *checkBox = accessibleOf(f, label.toLatin1());
    QVERIFY(checkBox != nullptr);
    QCOMPARE(checkBox->role(), QAccessible::CheckBox);
    QCOMPARE(checkBox->text(QAccessible::Name), name);
    QVERIFY(checkBox->state().checkable);
    QVERIFY(checkBox->state().focusable);
    QCOMPARE(checkBox->state().checked, checkedAtStart);

    // Toggled through the screen reader as a click toggles it.
    QAccessibleActionInterface *actions = checkBox->actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(f.game().options().*option, !checkedAtStart);
    QCOMPARE(checkBox->state().checked, !checkedAtStart);

    // A click on the box beside it toggles it back, and the check box follows.
    QWidget *box = f.window->findChild<QWidget *>(label.chopped(5) + (checkedAtStart ? "EmptyBox" : "TickedBox"));
    QVERIFY(box != nullptr && box->isVisible());
    f.dialogs->answers.push_back(gobang::MessageAnswer::Yes);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(f.game().options().*option, checkedAtStart);
    QCOMPARE(checkBox->state().checked, checkedAtStart);
}

void ControlKeyboardTest::theSwatchesAndButtonsAreButtons_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    const auto row = [](const char *control, QAccessible::Role role) {
        QTest::newRow(control) << QString::fromLatin1(control) << static_cast<int>(role);
    };
    row("backgroundSwatch", QAccessible::Button);
    row("boardSwatch", QAccessible::Button);
    for (const char *button : {"startButton", "undoButton", "exitButton", "aboutButton", "loadButton", "saveButton",
                               "replayButton"})
        row(button, QAccessible::Button);
}

void ControlKeyboardTest::theSwatchesAndButtonsAreButtons()
{
    QFETCH(QString, control);
    QFETCH(int, role);
    WindowFixture f;
    QAccessibleInterface *accessible = accessibleOf(f, control.toLatin1());
    QVERIFY(accessible != nullptr);
    QCOMPARE(static_cast<int>(accessible->role()), role);
    QVERIFY(accessible->state().focusable);
    QVERIFY(!accessible->text(QAccessible::Name).isEmpty());
    QAccessibleActionInterface *actions = accessible->actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

void ControlKeyboardTest::tabGoesFromTheBoardThroughTheControlsBesideIt()
{
    WindowFixture f;
    // The board first, its cursor shown by the first Tab, then the right side from top to bottom,
    // and round to the board again.
    const QStringList expected{QStringLiteral("board"),         QStringLiteral("board"),
                               QStringLiteral("loadButton"),    QStringLiteral("saveButton"),
                               QStringLiteral("replayButton"),  QStringLiteral("backgroundSwatch"),
                               QStringLiteral("boardSwatch"),   QStringLiteral("versusComputerLabel"),
                               QStringLiteral("computerFirstLabel"), QStringLiteral("autoPlayLabel"),
                               QStringLiteral("startButton"),   QStringLiteral("undoButton"),
                               QStringLiteral("exitButton"),    QStringLiteral("aboutButton"),
                               QStringLiteral("board")};
    f.control("board")->setFocus(Qt::ActiveWindowFocusReason);
    QCOMPARE(QStringList{QApplication::focusWidget()->objectName()} + tabStops(static_cast<int>(expected.size()) - 1),
             expected);
    QVERIFY(f.control<BoardImage>("board")->cursorShown());
}

void ControlKeyboardTest::spacePressesTheControlWithTheFocus_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<std::function<bool(WindowFixture &)>>("pressed");
    QTest::newRow("versus computer")
        << QStringLiteral("versusComputerLabel")
        << std::function<bool(WindowFixture &)>([](WindowFixture &f) { return !f.game().options().versusComputer; });
    QTest::newRow("auto-play") << QStringLiteral("autoPlayLabel") << std::function<bool(WindowFixture &)>(
        [](WindowFixture &f) { return f.game().options().autoPlay; });
    QTest::newRow("board swatch") << QStringLiteral("boardSwatch") << std::function<bool(WindowFixture &)>(
        [](WindowFixture &f) { return f.dialogs->colorDialogs.size() == 1; });
    QTest::newRow("about button") << QStringLiteral("aboutButton") << std::function<bool(WindowFixture &)>(
        [](WindowFixture &f) { return f.dialogs->abouts.size() == 1; });
}

void ControlKeyboardTest::spacePressesTheControlWithTheFocus()
{
    QFETCH(QString, control);
    QFETCH(std::function<bool(WindowFixture &)>, pressed);
    WindowFixture f;
    QWidget *widget = f.control(control.toLatin1());
    widget->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(widget->hasFocus());
    QVERIFY(!pressed(f));
    QTest::keyClick(widget, Qt::Key_Space);
    QVERIFY(pressed(f));
}

void ControlKeyboardTest::onlyTheKeyboardFocusIsFramed_data()
{
    QTest::addColumn<QString>("control");
    for (const char *control : {"computerFirstLabel", "backgroundSwatch", "boardSwatch", "undoButton"})
        QTest::newRow(control) << QString::fromLatin1(control);
}

void ControlKeyboardTest::onlyTheKeyboardFocusIsFramed()
{
    QFETCH(QString, control);
    WindowFixture f;
    f.dialogs->chosenColors = {std::nullopt, std::nullopt};
    QWidget *widget = f.control(control.toLatin1());
    const QImage atRest = widget->grab().toImage();

    // A click leaves the focus where it was, and the control as it looks at rest.
    f.control("board")->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QVERIFY(!widget->hasFocus());
    QTest::mouseMove(f.control("background"), QPoint(2, 2));
    QCOMPARE(widget->grab().toImage(), atRest);

    // Tab's focus is framed, and the frame goes with the focus.
    widget->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(widget->hasFocus());
    QVERIFY(widget->grab().toImage() != atRest);
    f.control("board")->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!widget->hasFocus());
    QCOMPARE(widget->grab().toImage(), atRest);
}

QTEST_MAIN(ControlKeyboardTest)
#include "ControlKeyboardTest.moc"
