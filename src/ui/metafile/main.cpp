// gobang-metafile: the game's metafile player, a program of its own so that the decoders and
// their libraries never run in the game's process.
//
//   gobang-metafile wmf|emf WIDTH HEIGHT  < metafile  > picture.png
//
// Reads the metafile from standard input, renders it at WIDTH x HEIGHT (at most MaxSide on a
// side) and writes the picture as PNG to standard output. Exit status:
//   0  the picture is on standard output
//   1  the input is no metafile that can be played
//   2  the arguments are wrong
//   3  the player cannot start: the fonts of the WMF player are missing
// The game limits the program's memory and time; anything else it does is a failure to it.
// GOBANG_METAFILE_FONT_DIR, when set, names the WMF player's font folder instead of the usual one.

#include "ui/metafile/MetafileRender.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

enum ExitCode { Rendered = 0, NotPlayable = 1, Usage = 2, FontsMissing = 3 };

// The most input bytes read; a larger input is no background picture.
constexpr qint64 MaxInput = 64 * 1024 * 1024;

int side(const char *text)
{
    bool ok = false;
    const int value = QByteArray(text).toInt(&ok);
    return ok ? value : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4 || (std::strcmp(argv[1], "wmf") != 0 && std::strcmp(argv[1], "emf") != 0)) {
        std::fputs("usage: gobang-metafile wmf|emf WIDTH HEIGHT < metafile > picture.png\n", stderr);
        return Usage;
    }
    const bool wmf = std::strcmp(argv[1], "wmf") == 0;
    const QSize size(side(argv[2]), side(argv[3]));
    if (size.isEmpty() || size.width() > metafile::MaxSide || size.height() > metafile::MaxSide) {
        std::fprintf(stderr, "gobang-metafile: the size must be 1 to %d pixels on each side\n", metafile::MaxSide);
        return Usage;
    }

    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return NotPlayable;
    const QByteArray bytes = input.read(MaxInput + 1);
    if (bytes.size() > MaxInput)
        return NotPlayable;

    QImage picture;
    if (wmf) {
        const QByteArray fontDirSetting = qgetenv("GOBANG_METAFILE_FONT_DIR");
        const QString fontDir =
            fontDirSetting.isEmpty() ? metafile::defaultWmfFontDir() : QFile::decodeName(fontDirSetting);
        const QStringList missing = metafile::missingWmfFonts(fontDir);
        if (!missing.isEmpty()) {
            std::fprintf(stderr, "gobang-metafile: fonts missing in %s: %s\n", qPrintable(fontDir),
                         qPrintable(missing.join(QLatin1String(", "))));
            return FontsMissing;
        }
        picture = metafile::renderWmf(bytes, size, fontDir);
    } else {
        // The SVG renderer draws text with Qt's fonts, which need an application object; no
        // window system is needed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QGuiApplication application(argc, argv);
        picture = metafile::renderEmf(bytes, size);
    }
    if (picture.isNull() || picture.size() != size)
        return NotPlayable;

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "png").write(picture))
        return NotPlayable;
    QFile output;
    if (!output.open(stdout, QIODevice::WriteOnly) || output.write(png) != png.size() || !output.flush())
        return NotPlayable;
    return Rendered;
}
