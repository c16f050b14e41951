#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Renders Windows metafiles at a given size. The decoders run in the metafile player, a program
// of their own (gobang-metafile), under a memory and a time limit: a metafile that crashes them,
// hangs them or eats memory costs that program, not the game.
class MetafileReader {
public:
    // The address space the player may use, and how long the game waits for its picture.
    static constexpr long long AddressSpaceLimit = 1024LL * 1024 * 1024;
    static constexpr int TimeLimitMs = 5000;

    // A Windows metafile (WMF). A null image when the bytes are not a metafile that can be
    // played, and whenever the player fails: a crash, a failure status, the time limit, an
    // output that is no PNG picture of the size asked for. Throws gobang::GameError when the
    // player cannot start at all: the program is missing, or the fonts it draws with.
    static QImage renderWmf(const QByteArray &bytes, QSize size);
    // An enhanced metafile (EMF), the same way.
    static QImage renderEmf(const QByteArray &bytes, QSize size);

    // The player program: beside the game's program as it is built and installed, or the one
    // set with setPlayerProgram(). An empty path goes back to the one beside the game.
    static QString playerProgram();
    static void setPlayerProgram(const QString &path);
};
