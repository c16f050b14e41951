#include "ui/platform/PictureLoader.h"

#include "core/GameError.h"
#include "ui/platform/FileAccess.h"
#include "ui/metafile/MetafileReader.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace {

[[noreturn]] void fail(const QString &message)
{
    throw gobang::GameError(message.toStdString());
}

// A background picture file may hold at most this many bytes, and its image at most this many
// pixels and this many megabytes decoded: a photograph fits, a link to an endless device or a
// picture made to exhaust memory does not.
constexpr qint64 MaxPictureFileBytes = 64 * 1024 * 1024;
constexpr qint64 MaxPictureMegapixels = 64;
constexpr int MaxDecodedMegabytes = 256;

QByteArray readWhole(const QString &path)
{
    return FileAccess::readWholeFile(path, MaxPictureFileBytes,
                                     QStringLiteral("The picture is larger than %1 MB").arg(MaxPictureFileBytes >> 20));
}

} // namespace

QImage PictureLoader::load(const QString &path, QSize renderSize)
{
    const QString suffix = QFileInfo(path).suffix();
    const QByteArray format = suffix.toLower().toLatin1();
    const bool metafile = format == "wmf" || format == "emf";
    if (!metafile && !QImageReader::supportedImageFormats().contains(format))
        fail(QStringLiteral("Unknown picture file extension (.%1)").arg(suffix));

    const QByteArray bytes = readWhole(path);
    if (metafile) {
        const QImage picture = format == "wmf" ? MetafileReader::renderWmf(bytes, renderSize)
                                               : MetafileReader::renderEmf(bytes, renderSize);
        if (picture.isNull())
            fail(QStringLiteral("Metafile is not valid"));
        return picture;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    if (format == "svg" || format == "svgz")
        reader.setScaledSize(renderSize);
    reader.setAllocationLimit(MaxDecodedMegabytes);
    const QSize declared = reader.scaledSize().isValid() ? reader.scaledSize() : reader.size();
    if (qint64(declared.width()) * declared.height() > MaxPictureMegapixels * 1000 * 1000)
        fail(QStringLiteral("The picture is larger than %1 megapixels").arg(MaxPictureMegapixels));
    const QImage picture = reader.read();
    if (picture.isNull())
        fail(format == "ico" ? QStringLiteral("Icon image is not valid") : QStringLiteral("Bitmap image is not valid"));
    return picture;
}
