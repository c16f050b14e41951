#include "ui/platform/QtDialogProvider.h"
#include "ui/platform/QtOwnTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Runs look on the modal dialog as soon as it is open, then closes it.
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
        if (auto *dialog = qobject_cast<QDialog *>(modal))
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
    void fileDialogsShowTheFilterAsDescribed();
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

void QtOwnTextsTest::fileDialogsShowTheFilterAsDescribed()
{
    QStringList filters;
    whenModalOpens([&](QWidget *modal) {
        if (auto *types = modal->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))) {
            for (int i = 0; i < types->count(); ++i)
                filters.append(types->itemText(i));
        }
    });
    QtDialogProvider dialogs;
    const FileDialogRequest request{gobang::FileDialogKind::Open, QStringLiteral("打开"),
                                    QStringLiteral("历史棋局数据(*.GBW) (*.GBW *.gbw)"), QDir::tempPath(), QString()};
    QCOMPARE(dialogs.fileDialog(nullptr, request), std::nullopt);
    QCOMPARE(filters, QStringList{QStringLiteral("历史棋局数据(*.GBW)")});
}

QTEST_MAIN(QtOwnTextsTest)
#include "QtOwnTextsTest.moc"
