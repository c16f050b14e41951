#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Renders Windows metafiles and SVG pictures at a given size. The decoders run in the player, a
// program of their own (gobang-metafile), under a memory and a time limit: a picture that
// crashes them, hangs them or eats memory costs that program, not the game.
class MetafileReader {
public:
    // The address space the player may use, and how long the game waits for its picture.
    static constexpr long long AddressSpaceLimit = 1024LL * 1024 * 1024;
    static constexpr int TimeLimitMs = 5000;

    // The pictures the player draws: Windows metafiles (WMF), enhanced metafiles (EMF) and SVG
    // pictures, plain or gzip-compressed.
    enum class Kind { Wmf, Emf, Svg };

    // The bytes of a picture of kind, rendered by the player program at program. A null image
    // when the bytes are not a picture of that kind that can be played, and whenever the player
    // fails: a crash, a failure status, the time limit, an output that is no PNG picture of the
    // size asked for. Throws gobang::GameError when the player cannot start at all (the program
    // is missing, or the fonts it draws with) and when it refuses an SVG picture that refers to
    // other files. Any thread may call it.
    static QImage render(Kind kind, const QByteArray &bytes, QSize size, const QString &program);

    // The player program: beside the game's program as it is built and installed, or the one
    // set with setPlayerProgram(). An empty path goes back to the one beside the game.
    static QString playerProgram();
    static void setPlayerProgram(const QString &path);
};
