#include "WindowFixture.h"

#include "ui/BoardImage.h"
#include "ui/ClickLabel.h"
#include "ui/FlatButton.h"
#include "ui/FlatMemo.h"
#include "ui/StyledMenu.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using gobang::MessageAnswer;
using gobang::MessageButtons;
using gobang::MessageIcon;

namespace {

// How one control is operated in a test.
enum class Operate { Click, MenuEntry, Shortcut };

void operate(WindowFixture &f, const QString &control, Operate how, const QKeySequence &keys = {})
{
    switch (how) {
    case Operate::Click:
        QTest::mouseClick(f.window->findChild<QWidget *>(control), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        break;
    case Operate::MenuEntry:
        f.window->findChild<QAction *>(control)->trigger();
        break;
    case Operate::Shortcut:
        QTest::keySequence(f.window.get(), keys);
        break;
    }
}

// Types text as an input method hands it over, Chinese characters included.
void typeText(QWidget *box, const QString &text)
{
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QCoreApplication::sendEvent(box, &typed);
}

} // namespace

class WindowControlsTest : public QObject {
    Q_OBJECT

private slots:
    void theFirstActivationStartsTheGameOnceOnly();
    void aFirstClickOnTheBoardStartsTheGameAndPlaces();
    void aPressOnTheBoardPlacesAStoneAndTheComputerAnswers();
    void eachOptionControlTogglesItsOption_data();
    void eachOptionControlTogglesItsOption();
    void theComputerFirstToggleAsksFirst();
    void eachCommandReachesItsHandler_data();
    void eachCommandReachesItsHandler();
    void undoReachesTheGameFromButtonMenuAndKeys_data();
    void undoReachesTheGameFromButtonMenuAndKeys();
    void shortcutsReachTheMenuWhileTheMoveListHasTheFocus_data();
    void shortcutsReachTheMenuWhileTheMoveListHasTheFocus();
    void aDisabledEntryDoesNothingByItsKey();
    void theCloseQuestionKeepsOrClosesTheWindow();
    void theColourSwatchesChangeTheColours();
    void anErrorIsShownInTheErrorBox();
    void typedLinesReachTheMoveList();
    void theReplayTimerRunsWhileAReplayRuns();
    void theRightButtonReleaseOpensTheMenu();
};

void WindowControlsTest::theFirstActivationStartsTheGameOnceOnly()
{
    WindowFixture f(false);
    QCOMPARE(f.game().controls().startCaption, std::string("开始"));
    QVERIFY(f.control<BoardImage>("ImageGobang") != nullptr);

    f.window->show();
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QCOMPARE(f.game().controls().startCaption, std::string("重来"));
    QCOMPARE(f.window->findChild<QAction *>("N1")->text(), QStringLiteral("重来"));
    QCOMPARE(f.control<QPushButton>("FlatButton1")->text(), QStringLiteral("重来"));

    // A stone, then the window loses and regains the focus: no new game.
    f.clickPoint(3, 3);
    const std::string moves = f.game().moveList().text();
    QVERIFY(!moves.empty());
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QCOMPARE(f.game().moveList().text(), moves);
}

void WindowControlsTest::aFirstClickOnTheBoardStartsTheGameAndPlaces()
{
    // Without a window manager a shown window is not activated (this platform activates every
    // window it shows, so the window stays hidden here): the first press starts the game, and
    // then the same press places its stone.
    WindowFixture f(false);
    QCOMPARE(f.game().controls().startCaption, std::string("开始"));
    QWidget *board = f.control("ImageGobang");
    const QPointF at(7 * 25 + 12, 7 * 25 + 12);
    QMouseEvent press(QEvent::MouseButtonPress, at, board->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(board, &press);
    QCOMPARE(f.game().controls().startCaption, std::string("重来"));
    QCOMPARE(f.game().board().at(8, 8), -1);
    QCOMPARE(f.game().moveCount(), 2);

    // Later activations start nothing.
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QCOMPARE(f.game().moveCount(), 2);
}

void WindowControlsTest::aPressOnTheBoardPlacesAStoneAndTheComputerAnswers()
{
    WindowFixture f;
    // Pixels 0..24 are point 1, 400..424 point 17.
    QTest::mouseClick(f.control("ImageGobang"), Qt::LeftButton, Qt::NoModifier, QPoint(424, 424));
    QCOMPARE(f.game().board().at(17, 17), -1);
    QCOMPARE(f.game().moveCount(), 2);
    QVERIFY(f.control<QPlainTextEdit>("FlatMemo1")->toPlainText().startsWith(QStringLiteral("●17-17\n○")));

    // An occupied point and the right button place nothing.
    QTest::mouseClick(f.control("ImageGobang"), Qt::LeftButton, Qt::NoModifier, QPoint(410, 410));
    QTest::mouseClick(f.control("ImageGobang"), Qt::RightButton, Qt::NoModifier, QPoint(12, 12));
    f.window->popupMenu()->hide();
    QCOMPARE(f.game().moveCount(), 2);
}

void WindowControlsTest::eachOptionControlTogglesItsOption_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("viaMenu");
    // 0 versus-computer, 2 auto-play; the computer-first toggle asks first and has its own test.
    QTest::newRow("LabelDuiZhan") << "LabelDuiZhan" << 0 << false;
    QTest::newRow("ImageDZChck") << "ImageDZChck" << 0 << false;
    QTest::newRow("N5") << "N5" << 0 << true;
    QTest::newRow("LabelAutoChess") << "LabelAutoChess" << 2 << false;
    QTest::newRow("ImageAutounChck") << "ImageAutounChck" << 2 << false;
    QTest::newRow("N14") << "N14" << 2 << true;
}

void WindowControlsTest::eachOptionControlTogglesItsOption()
{
    QFETCH(QString, control);
    QFETCH(int, option);
    QFETCH(bool, viaMenu);

    WindowFixture f;
    const auto value = [&] {
        const gobang::PlayOptions &o = f.game().options();
        return option == 0 ? o.versusComputer : o.autoPlay;
    };
    const char *ticked = option == 0 ? "ImageDZChck" : "ImageAutoChck";
    const char *empty = option == 0 ? "ImageDZunChck" : "ImageAutounChck";
    const char *entry = option == 0 ? "N5" : "N14";
    const bool before = value();

    operate(f, control, viaMenu ? Operate::MenuEntry : Operate::Click);
    QCOMPARE(value(), !before);
    QCOMPARE(f.control(ticked)->isVisible(), !before);
    QCOMPARE(f.control(empty)->isVisible(), before);
    QCOMPARE(f.window->findChild<QAction *>(entry)->isChecked(), !before);
    if (option == 2) {
        // Auto-play on: the opening stones are played, the board and the replay button disabled.
        QVERIFY(f.game().moveCount() > 0);
        QVERIFY(!f.control("ImageGobang")->isEnabled());
        QVERIFY(!f.control("FlatButton7")->isEnabled());
        QVERIFY(f.window->findChild<QAction *>("N13")->isEnabled());
    }
}

void WindowControlsTest::theComputerFirstToggleAsksFirst()
{
    WindowFixture f;
    f.clickPoint(5, 5);
    const std::string moves = f.game().moveList().text();

    f.dialogs->answers = {MessageAnswer::No};
    QTest::mouseClick(f.control("LabelJiXian"), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QCOMPARE(f.dialogs->messages.size(), 1);
    const MessageBoxRequest &question = f.dialogs->messages.last();
    QCOMPARE(question.text, QStringLiteral("重新来一局吗?"));
    QCOMPARE(question.caption, QStringLiteral("警告"));
    QCOMPARE(question.buttons, MessageButtons::YesNo);
    QCOMPARE(question.icon, MessageIcon::Question);
    QCOMPARE(question.defaultAnswer, MessageAnswer::No);
    QVERIFY(!f.game().options().computerFirst);
    QCOMPARE(f.game().moveList().text(), moves);

    f.dialogs->answers = {MessageAnswer::Yes};
    QTest::mouseClick(f.control("ImageJXunChck"), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QVERIFY(f.game().options().computerFirst);
    QVERIFY(f.control("ImageJXChck")->isVisible());
    QVERIFY(!f.control("ImageJXunChck")->isVisible());
    QVERIFY(f.window->findChild<QAction *>("N6")->isChecked());
    // A new game with the computer's opening stone.
    QCOMPARE(f.game().moveCount(), 1);
    QVERIFY(f.control<QPlainTextEdit>("FlatMemo1")->toPlainText().startsWith(QStringLiteral("○")));

    f.dialogs->answers = {MessageAnswer::Yes};
    f.window->findChild<QAction *>("N6")->trigger();
    QVERIFY(!f.game().options().computerFirst);
    QVERIFY(!f.window->findChild<QAction *>("N6")->isChecked());
}

void WindowControlsTest::eachCommandReachesItsHandler_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("how");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("command");

    const auto rows = [](const char *button, const char *entry, QKeySequence keys, const char *command) {
        if (button != nullptr)
            QTest::newRow(button) << button << int(Operate::Click) << QKeySequence() << command;
        QTest::newRow(entry) << entry << int(Operate::MenuEntry) << QKeySequence() << command;
        if (!keys.isEmpty())
            QTest::newRow(qPrintable(keys.toString())) << entry << int(Operate::Shortcut) << keys << command;
    };
    rows("FlatButton1", "N1", QKeySequence(Qt::CTRL | Qt::Key_G), "start");
    rows("FlatButton4", "N7", QKeySequence(Qt::CTRL | Qt::Key_A), "about");
    rows("FlatButton5", "N8", QKeySequence(Qt::CTRL | Qt::Key_L), "load");
    rows("FlatButton6", "N9", QKeySequence(Qt::CTRL | Qt::Key_S), "save");
    rows("FlatButton7", "N13", QKeySequence(Qt::CTRL | Qt::Key_R), "replay");
    rows(nullptr, "N3", QKeySequence(Qt::CTRL | Qt::Key_B), "picture");
    rows(nullptr, "N12", QKeySequence(Qt::CTRL | Qt::Key_E), "contact");
}

void WindowControlsTest::eachCommandReachesItsHandler()
{
    QFETCH(QString, control);
    QFETCH(int, how);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, command);

    WindowFixture f;
    f.clickPoint(9, 9);
    QCOMPARE(f.game().moveCount(), 2);
    ScriptedDialogs &d = *f.dialogs;

    operate(f, control, Operate(how), keys);

    if (command == "start") {
        QCOMPARE(f.game().moveCount(), 0);
        QVERIFY(f.control<QPlainTextEdit>("FlatMemo1")->toPlainText().isEmpty());
    } else if (command == "about") {
        QCOMPARE(d.abouts.size(), 1);
        QCOMPARE(d.abouts[0].applicationText, QStringLiteral("    vizE1.7 "));
        QVERIFY(!d.abouts[0].furtherText.isEmpty());
        QVERIFY(d.abouts[0].hasIcon);
    } else if (command == "load") {
        QCOMPARE(d.fileDialogs.size(), 1);
        QCOMPARE(d.fileDialogs[0].kind, gobang::FileDialogKind::Open);
        QCOMPARE(d.fileDialogs[0].title, QStringLiteral("载入历史棋局"));
        QCOMPARE(d.fileDialogs[0].nameFilter, QStringLiteral("历史棋局数据(*.GBW) (*.GBW *.gbw)"));
        QVERIFY(d.fileDialogs[0].folder.endsWith(QLatin1Char('/')));
    } else if (command == "save") {
        QCOMPARE(d.fileDialogs.size(), 1);
        QCOMPARE(d.fileDialogs[0].kind, gobang::FileDialogKind::Save);
        QCOMPARE(d.fileDialogs[0].title, QStringLiteral("保存当前棋局"));
        QCOMPARE(d.fileDialogs[0].fileName, QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + ".GBW");
    } else if (command == "replay") {
        QCOMPARE(f.control<QPushButton>("FlatButton7")->text(), QStringLiteral("暂停"));
        QCOMPARE(f.window->findChild<QAction *>("N13")->text(), QStringLiteral("暂停"));
        QVERIFY(f.timer("Timer2")->isActive());
        QVERIFY(!f.control("ImageGobang")->isEnabled());
        QVERIFY(f.control("FlatMemo1")->hasFocus());
    } else if (command == "picture") {
        QCOMPARE(d.fileDialogs.size(), 1);
        QCOMPARE(d.fileDialogs[0].title, QStringLiteral("载入历史棋局"));
        QCOMPARE(d.fileDialogs[0].nameFilter, QStringLiteral("Bmp(*.BMP) (*.BMP *.bmp)"));
    } else if (command == "contact") {
        QCOMPARE(d.urls.size(), 1);
        QCOMPARE(d.urls[0].scheme(), QStringLiteral("mailto"));
        QVERIFY(d.urls[0].isValid());
        QVERIFY(d.urls[0].query(QUrl::FullyDecoded).startsWith(QStringLiteral("subject=Mirel五子棋使用后感受")));
    }
    if (command != "start")
        QCOMPARE(f.game().moveCount(), 2);
}

void WindowControlsTest::undoReachesTheGameFromButtonMenuAndKeys_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("FlatButton2") << int(Operate::Click);
    QTest::newRow("N2") << int(Operate::MenuEntry);
    QTest::newRow("Ctrl+Z") << int(Operate::Shortcut);
}

void WindowControlsTest::undoReachesTheGameFromButtonMenuAndKeys()
{
    QFETCH(int, how);
    WindowFixture f;
    f.clickPoint(9, 9);
    f.clickPoint(2, 2);
    QCOMPARE(f.game().moveCount(), 4);
    const Operate way = Operate(how);
    operate(f, way == Operate::Click ? "FlatButton2" : "N2", way, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(f.game().moveCount(), 2);
    QCOMPARE(f.game().board().at(2, 2), 0);
    QCOMPARE(f.control<QPlainTextEdit>("FlatMemo1")->toPlainText().count(QLatin1Char('\n')), 2);
}

void WindowControlsTest::shortcutsReachTheMenuWhileTheMoveListHasTheFocus_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Ctrl+Z undo") << QKeySequence(Qt::CTRL | Qt::Key_Z);
    QTest::newRow("Ctrl+X exit") << QKeySequence(Qt::CTRL | Qt::Key_X);
    QTest::newRow("Ctrl+A about") << QKeySequence(Qt::CTRL | Qt::Key_A);
}

void WindowControlsTest::shortcutsReachTheMenuWhileTheMoveListHasTheFocus()
{
    QFETCH(QKeySequence, keys);
    WindowFixture f;
    f.clickPoint(9, 9);
    f.clickPoint(3, 3);
    auto *memo = f.control<QPlainTextEdit>("FlatMemo1");
    memo->setFocus();
    QTRY_VERIFY(memo->hasFocus());
    const QString text = memo->toPlainText();
    QTextCursor cursor = memo->textCursor();
    cursor.select(QTextCursor::LineUnderCursor);
    memo->setTextCursor(cursor);

    f.dialogs->answers = {MessageAnswer::No};
    QTest::keySequence(memo, keys);

    const int key = keys[0].key();
    if (key == Qt::Key_Z) {
        QCOMPARE(f.game().moveCount(), 2);
    } else if (key == Qt::Key_X) {
        // The exit question, not a cut: No keeps the window and the text.
        QCOMPARE(f.dialogs->messages.size(), 1);
        QCOMPARE(f.dialogs->messages[0].caption, QStringLiteral("退出"));
        QCOMPARE(f.dialogs->messages[0].text, QStringLiteral("不是真的要闪吧?"));
        QVERIFY(f.window->isVisible());
        QCOMPARE(memo->toPlainText(), text);
    } else {
        QCOMPARE(f.dialogs->abouts.size(), 1);
        QCOMPARE(memo->textCursor().selectedText(), cursor.selectedText());
    }
}

void WindowControlsTest::aDisabledEntryDoesNothingByItsKey()
{
    WindowFixture f;
    // Two people at the board; black makes five in the first row.
    QTest::mouseClick(f.control("LabelDuiZhan"), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QVERIFY(!f.game().options().versusComputer);
    for (int x = 1; x <= 5; ++x) {
        f.clickPoint(x, 1);
        if (x < 5)
            f.clickPoint(x, 3);
    }
    QCOMPARE(f.dialogs->messages.size(), 1);
    QCOMPARE(f.dialogs->messages[0].text, QStringLiteral("恭喜...\n\n你赢了:)"));
    QCOMPARE(f.dialogs->messages[0].caption, QStringLiteral("提示"));
    QCOMPARE(f.dialogs->messages[0].icon, MessageIcon::Information);
    QVERIFY(!f.control("ImageGobang")->isEnabled());
    QVERIFY(!f.control("FlatButton2")->isEnabled());
    QVERIFY(!f.window->findChild<QAction *>("N2")->isEnabled());

    QTest::keySequence(f.window.get(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(f.game().moveCount(), 9);
    // A new game by its key enables the board and undo again.
    QTest::keySequence(f.window.get(), QKeySequence(Qt::CTRL | Qt::Key_G));
    QVERIFY(f.control("ImageGobang")->isEnabled());
    QVERIFY(f.window->findChild<QAction *>("N2")->isEnabled());
    QCOMPARE(f.game().moveCount(), 0);
}

void WindowControlsTest::theCloseQuestionKeepsOrClosesTheWindow()
{
    WindowFixture f;
    f.dialogs->answers = {MessageAnswer::No};
    QTest::mouseClick(f.control("FlatButton3"), Qt::LeftButton);
    QCOMPARE(f.dialogs->messages.size(), 1);
    const MessageBoxRequest &question = f.dialogs->messages[0];
    QCOMPARE(question.caption, QStringLiteral("退出"));
    QCOMPARE(question.buttons, MessageButtons::YesNo);
    QCOMPARE(question.icon, MessageIcon::Question);
    QCOMPARE(question.defaultAnswer, MessageAnswer::No);
    QVERIFY(f.window->isVisible());

    f.dialogs->answers = {MessageAnswer::No};
    QVERIFY(!f.window->close());
    QVERIFY(f.window->isVisible());

    f.dialogs->answers = {MessageAnswer::Yes};
    f.window->findChild<QAction *>("N4")->trigger();
    QCOMPARE(f.dialogs->messages.size(), 3);
    QVERIFY(!f.window->isVisible());
}

void WindowControlsTest::theColourSwatchesChangeTheColours()
{
    WindowFixture f;
    const QColor blue(10, 20, 200);
    const QColor green(20, 160, 40);

    // Cancelled: nothing changes.
    QTest::mouseClick(f.control("PanelBColorSel"), Qt::LeftButton);
    QCOMPARE(f.dialogs->colorDialogs.size(), 1);
    QCOMPARE(f.dialogs->colorDialogs[0], QColor(Qt::black));
    QCOMPARE(f.window->palette().color(QPalette::Window), QColor(255, 192, 0));

    f.dialogs->chosenColors = {blue};
    QTest::mouseClick(f.control("PanelBColorSel"), Qt::LeftButton);
    QCOMPARE(f.window->palette().color(QPalette::Window), blue);
    QCOMPARE(f.control<FlatMemo>("FlatMemo1")->restColor(), blue);
    QCOMPARE(f.control<FlatButton>("FlatButton4")->faceColor(), blue);
    QCOMPARE(f.window->grab().toImage().pixelColor(4, 4), blue);

    // The dialog opens with the colour last confirmed in it.
    f.dialogs->chosenColors = {green};
    QTest::mouseClick(f.control("PanelGColorSel"), Qt::LeftButton);
    QCOMPARE(f.dialogs->colorDialogs.last(), blue);
    QCOMPARE(f.game().boardColor(), gobang::Color::rgb(20, 160, 40));
    const QImage board = f.control("ImageGobang")->grab().toImage();
    QCOMPARE(board.pixelColor(36, 100), green);
}

void WindowControlsTest::anErrorIsShownInTheErrorBox()
{
    WindowFixture f;
    const QString missing = QDir::temp().absoluteFilePath(QStringLiteral("no-such-record-%1.GBW").arg(QCoreApplication::applicationPid()));
    f.dialogs->chosenFiles = {missing};
    QTest::mouseClick(f.control("FlatButton5"), Qt::LeftButton);
    QCOMPARE(f.dialogs->messages.size(), 1);
    const MessageBoxRequest &box = f.dialogs->messages[0];
    QCOMPARE(box.caption, QStringLiteral("Mirel㊣五子棋"));
    QCOMPARE(box.icon, MessageIcon::Stop);
    QCOMPARE(box.buttons, MessageButtons::Ok);
    QVERIFY2(box.text.startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(QDir::toNativeSeparators(missing))),
             qPrintable(box.text));
    QVERIFY(box.text.endsWith(QLatin1Char('.')));
    QVERIFY(!box.text.endsWith(QStringLiteral("..")));

    // A coordinate that is no number: the text of the move list comes back decoded from GBK.
    f.game().setMoveListText("\xA1\xF1\xD6\xD0" "8-08\r\n");
    f.window->findChild<QAction *>("N13")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(f.dialogs->messages.size() >= 2, 2000);
    QCOMPARE(f.dialogs->messages[1].text, QStringLiteral("'中8' is not a valid integer value."));
    QCOMPARE(f.dialogs->messages[1].caption, QStringLiteral("Mirel㊣五子棋"));
}

void WindowControlsTest::typedLinesReachTheMoveList()
{
    WindowFixture f;
    auto *memo = f.control<QPlainTextEdit>("FlatMemo1");
    memo->setFocus();
    QTRY_VERIFY(memo->hasFocus());
    typeText(memo, QStringLiteral("●08-08"));
    QTest::keyClick(memo, Qt::Key_Return);
    typeText(memo, QStringLiteral("○09"));
    QCOMPARE(f.game().moveList().text(), std::string("\xA1\xF1" "08-08\r\n\xA1\xF0" "09"));
    // Typing goes on at the cursor: the box was not reset under it.
    QCOMPARE(memo->textCursor().position(), memo->toPlainText().size());

    // The replay walks the typed lines.
    typeText(memo, QStringLiteral("-09"));
    f.window->findChild<QAction *>("N13")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(f.game().board().at(8, 8), -1, 2000);
    QCOMPARE(memo->textCursor().selectedText(), QStringLiteral("08-08"));
}

void WindowControlsTest::theReplayTimerRunsWhileAReplayRuns()
{
    WindowFixture f;
    f.clickPoint(9, 9);
    QCOMPARE(f.timer("Timer2")->interval(), 500);
    QCOMPARE(f.timer("Timer1")->interval(), 1000);
    QVERIFY(!f.timer("Timer2")->isActive());
    QTest::mouseClick(f.control("FlatButton7"), Qt::LeftButton);
    QVERIFY(f.timer("Timer2")->isActive());
    // Two lines, two ticks, then the replay ends by itself.
    QTRY_VERIFY_WITH_TIMEOUT(!f.timer("Timer2")->isActive(), 3000);
    QCOMPARE(f.control<QPushButton>("FlatButton7")->text(), QStringLiteral("回放"));
    QVERIFY(f.control("ImageGobang")->isEnabled());
    QCOMPARE(f.game().board().at(9, 9), -1);
}

void WindowControlsTest::theRightButtonReleaseOpensTheMenu()
{
    WindowFixture f;
    StyledMenu *menu = f.window->popupMenu();
    QTest::mousePress(f.window.get(), Qt::RightButton, Qt::NoModifier, QPoint(4, 430));
    QVERIFY(!menu->isVisible());
    QTest::mouseRelease(f.window.get(), Qt::RightButton, Qt::NoModifier, QPoint(4, 430));
    QTRY_VERIFY(menu->isVisible());
    menu->hide();

    // Over a button and over the board, too.
    for (const char *name : {"FlatButton4", "ImageGobang"}) {
        QTest::mouseClick(f.control(name), Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
    }
    QVERIFY(f.dialogs->abouts.isEmpty());
}

QTEST_MAIN(WindowControlsTest)
#include "WindowControlsTest.moc"
