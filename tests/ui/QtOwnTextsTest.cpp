#include "ui/platform/QtDialogProvider.h"
#include "ui/platform/QtOwnTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Runs look on the modal dialog as soon as it is open, then closes it unless look did.
void whenModalOpens(std::function<void(QWidget *)> look)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, look] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        poll->stop();
        poll->deleteLater();
        look(modal);
        if (auto *dialog = qobject_cast<QDialog *>(modal); dialog != nullptr && dialog->isVisible())
            dialog->reject();
    });
    poll->start(10);
}

} // namespace

class QtOwnTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void boxesNameTheirButtonsInChinese_data();
    void boxesNameTheirButtonsInChinese();
    void fileDialogsShowTheFiltersAsDescribed();
    void fileDialogOpensWithTheSelectedFilterAndReportsTheChosenOne();
};

void QtOwnTextsTest::initTestCase()
{
    QVERIFY(QtOwnTexts::install(QLocale(QLocale::Chinese, QLocale::China)));
}

void QtOwnTextsTest::boxesNameTheirButtonsInChinese_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("notice") << int(gobang::MessageButtons::Ok) << QStringList{QStringLiteral("确定")};
    QTest::newRow("question") << int(gobang::MessageButtons::YesNo)
                              << QStringList{QStringLiteral("是"), QStringLiteral("否")};
    QTest::newRow("question with cancel")
        << int(gobang::MessageButtons::YesNoCancel)
        << QStringList{QStringLiteral("是"), QStringLiteral("否"), QStringLiteral("取消")};
}

void QtOwnTextsTest::boxesNameTheirButtonsInChinese()
{
    QFETCH(int, buttons);
    QFETCH(QStringList, captions);
    QStringList shown;
    whenModalOpens([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box != nullptr);
        for (QAbstractButton *button : box->buttons())
            shown.append(button->text().remove(QLatin1Char('&')));
    });
    QtDialogProvider dialogs;
    dialogs.message(nullptr, {QStringLiteral("重新来一局吗?"), QStringLiteral("警告"), gobang::MessageButtons(buttons),
                              gobang::MessageIcon::Question, gobang::MessageAnswer::No});
    QCOMPARE(shown.size(), captions.size());
    // A caption may carry its access key, as in "是(Y)".
    for (const QString &caption : captions) {
        QVERIFY2(std::any_of(shown.begin(), shown.end(), [&](const QString &text) { return text.startsWith(caption); }),
                 qPrintable(shown.join(QLatin1Char(','))));
    }
}

const QString RecordNameFilters = QStringLiteral("历史棋局数据(*.GBW) (*.GBW *.gbw);;SGF 棋谱(*.sgf) (*.sgf *.SGF);;"
                                                 "PSQ 棋谱(*.psq) (*.psq *.PSQ)");

void QtOwnTextsTest::fileDialogsShowTheFiltersAsDescribed()
{
    QStringList filters;
    QString selected;
    whenModalOpens([&](QWidget *modal) {
        if (auto *types = modal->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))) {
            for (int i = 0; i < types->count(); ++i)
                filters.append(types->itemText(i));
            selected = types->currentText();
        }
    });
    QtDialogProvider dialogs;
    const FileDialogRequest request{gobang::FileDialogKind::Open, QStringLiteral("打开"), RecordNameFilters,
                                    QDir::tempPath(), QString(), 0};
    QVERIFY(!dialogs.fileDialog(nullptr, request));
    QCOMPARE(filters, (QStringList{QStringLiteral("历史棋局数据(*.GBW)"), QStringLiteral("SGF 棋谱(*.sgf)"),
                                   QStringLiteral("PSQ 棋谱(*.psq)")}));
    QCOMPARE(selected, QStringLiteral("历史棋局数据(*.GBW)"));
}

void QtOwnTextsTest::fileDialogOpensWithTheSelectedFilterAndReportsTheChosenOne()
{
    QString opened;
    whenModalOpens([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog != nullptr);
        opened = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))->currentText();
        dialog->selectNameFilter(dialog->nameFilters().at(1));
        dialog->selectFile(QStringLiteral("game"));
        // accept() is protected in QFileDialog; called through QDialog it reaches the same override.
        static_cast<QDialog *>(dialog)->accept();
    });
    QtDialogProvider dialogs;
    const FileDialogRequest request{gobang::FileDialogKind::Save, QStringLiteral("保存"), RecordNameFilters,
                                    QDir::tempPath(), QString(), 2};
    const std::optional<FileChoice> chosen = dialogs.fileDialog(nullptr, request);
    QCOMPARE(opened, QStringLiteral("PSQ 棋谱(*.psq)"));
    QVERIFY(chosen.has_value());
    QCOMPARE(chosen->filter, 1);
    QCOMPARE(QFileInfo(chosen->path).fileName(), QStringLiteral("game"));
}

QTEST_MAIN(QtOwnTextsTest)
#include "QtOwnTextsTest.moc"
