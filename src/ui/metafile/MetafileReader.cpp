#include "ui/metafile/MetafileReader.h"

#include "core/GameError.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>

#include <sys/resource.h>

namespace {

// The player's exit statuses that say more than that the picture cannot be played (see main.cpp
// beside this file).
constexpr int FontsMissingStatus = 3;
constexpr int RefersOutsideStatus = 4;

// The most bytes of PNG read from the player: a picture of the largest size the game asks for
// with room for a PNG that compresses nothing.
constexpr qint64 MaxOutput = 96LL * 1024 * 1024;

QString &playerOverride()
{
    static QString path;
    return path;
}

// How long the game waits for the player: TimeLimitMs, or less when GOBANG_METAFILE_TIME_LIMIT_MS
// in the environment asks for less. The tests set it, so that they wait out a player that hangs
// in a fraction of the time; it never lengthens the wait.
int timeLimitMs()
{
    bool valid = false;
    const int asked = qEnvironmentVariableIntValue("GOBANG_METAFILE_TIME_LIMIT_MS", &valid);
    return valid && asked > 0 && asked < MetafileReader::TimeLimitMs ? asked : MetafileReader::TimeLimitMs;
}

QString argumentOf(MetafileReader::Kind kind)
{
    switch (kind) {
    case MetafileReader::Kind::Wmf:
        return QStringLiteral("wmf");
    case MetafileReader::Kind::Emf:
        return QStringLiteral("emf");
    case MetafileReader::Kind::Svg:
        break;
    }
    return QStringLiteral("svg");
}

} // namespace

QImage MetafileReader::render(Kind kind, const QByteArray &bytes, QSize size, const QString &program)
{
    if (bytes.isEmpty() || size.isEmpty())
        return QImage();
    QProcess player;
    player.setProgram(program);
    player.setArguments({argumentOf(kind), QString::number(size.width()), QString::number(size.height())});
    player.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    player.setChildProcessModifier([] {
        // In the child, between fork and exec: only async-signal-safe calls.
        const rlimit limit{MetafileReader::AddressSpaceLimit, MetafileReader::AddressSpaceLimit};
        setrlimit(RLIMIT_AS, &limit);
    });
    const QDeadlineTimer deadline(timeLimitMs());
    player.start(QIODevice::ReadWrite);
    if (!player.waitForStarted(static_cast<int>(deadline.remainingTime()))) {
        if (player.error() == QProcess::FailedToStart)
            throw gobang::GameError("Cannot play metafiles: the metafile player is missing");
        return QImage();
    }
    player.write(bytes);
    player.closeWriteChannel();

    // Reads the picture as it comes, so that the player is stopped as soon as it writes too much.
    QByteArray png;
    while (player.state() != QProcess::NotRunning && !deadline.hasExpired() && png.size() <= MaxOutput) {
        player.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
        png += player.read(MaxOutput + 1 - png.size());
    }
    if (player.state() != QProcess::NotRunning) {
        player.kill();
        player.waitForFinished(-1);
        return QImage();
    }
    png += player.read(MaxOutput + 1 - png.size());
    if (player.exitStatus() != QProcess::NormalExit)
        return QImage();
    if (player.exitCode() == FontsMissingStatus)
        throw gobang::GameError("Cannot play metafiles: the fonts of the metafile player are missing");
    if (player.exitCode() == RefersOutsideStatus)
        throw gobang::GameError("The picture refers to other files");
    if (player.exitCode() != 0 || png.size() > MaxOutput)
        return QImage();
    const QImage picture = QImage::fromData(png, "PNG");
    return picture.size() == size ? picture : QImage();
}

QString MetafileReader::playerProgram()
{
    if (!playerOverride().isEmpty())
        return playerOverride();
    // GOBANG_METAFILE_PLAYER is the player's path from the program's folder.
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(GOBANG_METAFILE_PLAYER));
    return QDir::cleanPath(path);
}

void MetafileReader::setPlayerProgram(const QString &path)
{
    playerOverride() = path;
}
