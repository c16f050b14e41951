// gobang-metafile: the game's player of metafiles and SVG pictures, a program of its own so that
// the decoders and their libraries never run in the game's process.
//
//   gobang-metafile wmf|emf|svg WIDTH HEIGHT  < picture  > picture.png
//
// Reads the picture from standard input to its end, renders it at WIDTH x HEIGHT (at most
// MaxSide on a side) and writes it as PNG to standard output. An svg picture may be
// gzip-compressed. Exit status:
//   0  the picture is on standard output
//   1  the input is no picture that can be played
//   2  the arguments are wrong
//   3  the player cannot start: the fonts of the WMF player are missing
//   4  the SVG picture refers to other files, which the player does not read
// The game limits the program's memory and time; anything else it does is a failure to it.
// GOBANG_METAFILE_FONT_DIR, when set, names the WMF player's font folder instead of the usual one.

#include "ui/metafile/MetafileRender.h"
#include "ui/metafile/SvgDocument.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include <poll.h>
#include <unistd.h>

namespace {

enum ExitCode { Rendered = 0, NotPlayable = 1, Usage = 2, FontsMissing = 3, RefersOutside = 4 };

// The most input bytes read; a larger input is no background picture.
constexpr qint64 MaxInput = qint64{64} * 1024 * 1024;

int side(const char *text)
{
    bool ok = false;
    const int value = QByteArray(text).toInt(&ok);
    return ok ? value : -1;
}

// Standard input to its end, or none when it holds more than MaxInput bytes or cannot be read.
// A pipe hands its bytes over as they come, in as many reads as it takes.
std::optional<QByteArray> readInput()
{
    QByteArray bytes;
    std::array<char, std::size_t{64} * 1024> chunk{};
    while (bytes.size() <= MaxInput) {
        const ssize_t got = ::read(STDIN_FILENO, chunk.data(), chunk.size());
        if (got > 0) {
            bytes.append(chunk.data(), got);
        } else if (got == 0) {
            return bytes;
        } else if (errno == EAGAIN) {
            // Standard input was left without blocking: wait for its next bytes.
            pollfd input{STDIN_FILENO, POLLIN, 0};
            ::poll(&input, 1, -1);
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Each plays the picture of its kind, or gives a null image; status becomes the exit status
// where that says more than NotPlayable.
QImage playWmf(const QByteArray &bytes, QSize size, int &status)
{
    const QByteArray fontDirSetting = qgetenv("GOBANG_METAFILE_FONT_DIR");
    const QString fontDir
        = fontDirSetting.isEmpty() ? metafile::defaultWmfFontDir() : QFile::decodeName(fontDirSetting);
    const QStringList missing = metafile::missingWmfFonts(fontDir);
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "gobang-metafile: fonts missing in %s: %s\n", qPrintable(fontDir),
                     qPrintable(missing.join(QLatin1String(", "))));
        status = FontsMissing;
        return QImage();
    }
    return metafile::renderWmf(bytes, size, fontDir);
}

QImage playSvg(const QByteArray &bytes, QSize size, int &status)
{
    const std::optional<QByteArray> text = metafile::svgText(bytes);
    if (!text)
        return QImage();
    const metafile::SvgContent content = metafile::svgContent(*text);
    if (content == metafile::SvgContent::RefersOutside)
        status = RefersOutside;
    if (content != metafile::SvgContent::SelfContained)
        return QImage();
    return metafile::renderSvg(*text, size);
}

} // namespace

int main(int argc, char *argv[])
{
    const char *kind = argc == 4 ? argv[1] : "";
    if (std::strcmp(kind, "wmf") != 0 && std::strcmp(kind, "emf") != 0 && std::strcmp(kind, "svg") != 0) {
        std::fputs("usage: gobang-metafile wmf|emf|svg WIDTH HEIGHT < picture > picture.png\n", stderr);
        return Usage;
    }
    const QSize size(side(argv[2]), side(argv[3]));
    if (size.isEmpty() || size.width() > metafile::MaxSide || size.height() > metafile::MaxSide) {
        std::fprintf(stderr, "gobang-metafile: the size must be 1 to %d pixels on each side\n", metafile::MaxSide);
        return Usage;
    }
    const std::optional<QByteArray> bytes = readInput();
    if (!bytes)
        return NotPlayable;

    int status = NotPlayable;
    QImage picture;
    if (std::strcmp(kind, "wmf") == 0) {
        picture = playWmf(*bytes, size, status);
    } else {
        // Qt SVG draws text with Qt's fonts, which need an application object; no window system
        // is needed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QGuiApplication application(argc, argv);
        picture = std::strcmp(kind, "emf") == 0 ? metafile::renderEmf(*bytes, size) : playSvg(*bytes, size, status);
    }
    if (picture.isNull() || picture.size() != size)
        return status;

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
