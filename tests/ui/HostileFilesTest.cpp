#include "WindowFixture.h"

#include "core/GameError.h"
#include "ui/platform/ErrorText.h"
#include "ui/platform/FileAccess.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Records of three sizes: one stone, a full board and a long typed text.
QByteArray recordOfSize(const QString &size)
{
    if (size == QLatin1String("one stone"))
        return QByteArray("\xA1\xF1" "08-08\r\n");
    QByteArray record;
    const int lines = size == QLatin1String("full board") ? 17 * 17 : 120000;
    for (int i = 0; i < lines; ++i)
        record += (i % 2 == 0 ? "\xA1\xF1" : "\xA1\xF0") + QByteArray::number(i % 17 + 10) + "-"
                  + QByteArray::number(i / 17 % 17 + 10) + "\r\n";
    return record;
}

// While it lives, no file of this process may grow: a write past the start fails with EFBIG,
// as on a full disk, instead of raising SIGXFSZ.
class NoRoomForFiles {
public:
    NoRoomForFiles()
    {
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit none = m_previous;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoRoomForFiles()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    NoRoomForFiles(const NoRoomForFiles &) = delete;
    NoRoomForFiles &operator=(const NoRoomForFiles &) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

class HostileFilesTest : public QObject {
    Q_OBJECT

private slots:
    void aSaveThatCannotWriteEverythingKeepsThePreviousFile_data();
    void aSaveThatCannotWriteEverythingKeepsThePreviousFile();
    void aSaveOnAFullFileSystemKeepsThePreviousFile();
    void theSaveCommandReportsAWriteError();
    void aSaveOnAReadOnlyFileSystemGivesItsReason();
    void aRecordInAFolderThatTakesNoNewFileIsRewrittenInPlace();
    void aFileThatIsNoRecordOrPictureEndsInAMessage_data();
    void aFileThatIsNoRecordOrPictureEndsInAMessage();
};

void HostileFilesTest::aSaveThatCannotWriteEverythingKeepsThePreviousFile_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("size");
    for (const bool existing : {true, false}) {
        for (const char *size : {"one stone", "full board", "long text"}) {
            QTest::addRow("%s file, %s", existing ? "existing" : "new", size) << existing << QString::fromLatin1(size);
        }
    }
}

void HostileFilesTest::aSaveThatCannotWriteEverythingKeepsThePreviousFile()
{
    QFETCH(bool, existing);
    QFETCH(QString, size);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("20261213.GBW"));
    const QByteArray previous("\xA1\xF1" "09-09\r\n\xA1\xF0" "10-10\r\n");
    if (existing)
        writeBytes(path, previous);
    const QByteArray record = recordOfSize(size);

    QString error;
    {
        NoRoomForFiles full;
        error = errorOf([&] { FileAccess::writeFile(path.toStdString(), record.toStdString()); });
    }
    QCOMPARE(error, QStringLiteral("Stream write error."));
    if (existing)
        QCOMPARE(fileBytes(path), previous);
    // Nothing is left behind: no new record, no half-written file beside it.
    QCOMPARE(entriesOf(dir.path()), existing ? QStringList{QStringLiteral("20261213.GBW")} : QStringList());
}

void HostileFilesTest::aSaveOnAFullFileSystemKeepsThePreviousFile()
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    if (::mount("tmpfs", folder.constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP("this test needs to mount a small tmpfs");
    const QString path = dir.filePath(QStringLiteral("20261213.GBW"));
    const QByteArray previous("\xA1\xF1" "09-09\r\n");
    writeBytes(path, previous);
    {
        // Fill the file system to its last byte.
        QFile filler(dir.filePath(QStringLiteral("filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
    }
    const QString error = errorOf([&] { FileAccess::writeFile(path.toStdString(), recordOfSize("full board").toStdString()); });
    const QByteArray after = fileBytes(path);
    const QStringList entries = entriesOf(dir.path());
    ::umount(folder.constData());
    QCOMPARE(error, QStringLiteral("Stream write error."));
    QCOMPARE(after, previous);
    QCOMPARE(entries, (QStringList{QStringLiteral("20261213.GBW"), QStringLiteral("filler")}));
}

void HostileFilesTest::theSaveCommandReportsAWriteError()
{
    WindowFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.GBW"));
    const QByteArray previous("\xA1\xF1" "09-09\r\n");
    writeBytes(path, previous);
    f.clickPoint(8, 8);
    f.dialogs->chosenFiles = {path};
    f.dialogs->answers = {gobang::MessageAnswer::Yes};
    {
        NoRoomForFiles full;
        QTest::mouseClick(f.control("saveButton"), Qt::LeftButton);
    }
    QCOMPARE(f.dialogs->messages.size(), 2);
    QCOMPARE(f.dialogs->messages[1].text, QStringLiteral("Stream write error."));
    QCOMPARE(fileBytes(path), previous);
}

void HostileFilesTest::aSaveOnAReadOnlyFileSystemGivesItsReason()
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    if (::mount("tmpfs", folder.constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP("this test needs to mount a small tmpfs");
    const QString path = dir.filePath(QStringLiteral("20261213.GBW"));
    writeBytes(path, "x");
    const bool readOnly = ::mount("tmpfs", folder.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") == 0;
    const QString error = errorOf([&] { FileAccess::writeFile(path.toStdString(), "y"); });
    ::umount(folder.constData());
    QVERIFY(readOnly);
    QCOMPARE(error, QStringLiteral("Cannot create file \"%1\". Read-only file system.").arg(QDir::toNativeSeparators(path)));
}

void HostileFilesTest::aRecordInAFolderThatTakesNoNewFileIsRewrittenInPlace()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("20261213.GBW"));
    writeBytes(path, "\xA1\xF1" "09-09\r\n");
    const QByteArray native = QFile::encodeName(path);
    // The save runs in a child process as a user who may write the file but not its folder;
    // root may write anywhere, so a root test hands the file to the user nobody first.
    constexpr uid_t Nobody = 65534;
    if (::geteuid() == 0)
        QCOMPARE(::chown(native.constData(), Nobody, Nobody), 0);
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    const std::string record = "\xA1\xF1" "08-08\r\n\xA1\xF0" "09-09\r\n";
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
            ::_exit(2);
        try {
            FileAccess::writeFile(path.toStdString(), record);
        } catch (const gobang::GameError &) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(fileBytes(path), QByteArray::fromStdString(record));
    QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("20261213.GBW")});
}

void HostileFilesTest::aFileThatIsNoRecordOrPictureEndsInAMessage_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("message");
    for (const bool picture : {false, true}) {
        const char *command = picture ? "picture" : "record";
        QTest::addRow("%s: a pipe", command) << "fifo" << picture << "Not a regular file.";
        QTest::addRow("%s: a link to an endless device", command) << "zero" << picture << "Not a regular file.";
        QTest::addRow("%s: a folder", command) << "folder" << picture << "Is a directory.";
        QTest::addRow("%s: a huge sparse file", command)
            << "sparse" << picture << (picture ? "The picture is larger than 64 MB." : "Text exceeds memo capacity.");
    }
    QTest::addRow("record: one line of nearly a megabyte") << "long line" << false << "is not a valid integer value.";
    QTest::addRow("picture: a bitmap of 400 megapixels")
        << "huge bitmap" << true << "The picture is larger than 64 megapixels.";
}

void HostileFilesTest::aFileThatIsNoRecordOrPictureEndsInAMessage()
{
    QFETCH(QString, kind);
    QFETCH(bool, picture);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(kind == QLatin1String("huge bitmap") ? QStringLiteral("picture.pbm")
                                      : picture                         ? QStringLiteral("picture.bmp")
                                                                        : QStringLiteral("record.GBW"));
    const QByteArray native = QFile::encodeName(path);
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    } else if (kind == QLatin1String("zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("sparse")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(8) << 30));
    } else if (kind == QLatin1String("long line")) {
        writeBytes(path, QByteArray("\xA1\xF1") + QByteArray(1024 * 1024 - 64, 'x'));
    } else {
        // A portable bitmap whose header declares 20,000 x 20,000 pixels.
        writeBytes(path, QByteArray("P4\n20000 20000\n") + QByteArray(64, '\0'));
    }

    WindowFixture f;
    f.clickPoint(8, 8);
    const gobang::Board before = f.game().board();
    f.dialogs->chosenFiles = {path};
    QElapsedTimer elapsed;
    elapsed.start();
    if (picture)
        f.window->findChild<QAction *>("pictureEntry")->trigger();
    else
        QTest::mouseClick(f.control("loadButton"), Qt::LeftButton);
    // A guard against a frozen window, far above what a refusal takes.
    QVERIFY2(elapsed.elapsed() < 15000, qPrintable(QStringLiteral("took %1 ms").arg(elapsed.elapsed())));
    QCOMPARE(f.dialogs->messages.size(), 1);
    QVERIFY2(f.dialogs->messages[0].text.endsWith(message), qPrintable(f.dialogs->messages[0].text));
    if (picture)
        QCOMPARE(f.game().board(), before);
    // The window still answers: a stone can be placed.
    f.clickPoint(1, 17);
    QVERIFY(f.game().board().at(1, 17) != 0 || !f.game().controls().boardEnabled);
}

QTEST_MAIN(HostileFilesTest)
#include "HostileFilesTest.moc"
