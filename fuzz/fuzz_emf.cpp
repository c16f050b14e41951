// Fuzzes the enhanced metafile (EMF) player as the metafile player program runs it: libemf2svg
// turns the records into an SVG document, which Qt's SVG reader renders. Any input may be
// rejected; a crash, a sanitizer report, a hang or a picture of another size than asked for is a
// finding.

#include "ui/metafile/MetafileRender.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Small, so that a run plays many inputs; the records are read the same at any size.
constexpr QSize PictureSize(64, 48);

} // namespace

// Qt's font database keeps fontconfig objects of the fonts it has matched for the life of the
// process; they are no leak of one input.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Text is drawn with Qt's fonts, which need an application object, as in the player program.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QImage picture = metafile::renderEmf(bytes, PictureSize);
    if (!picture.isNull() && picture.size() != PictureSize)
        std::abort();
    return 0;
}
