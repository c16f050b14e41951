#include "ui/PictureLoader.h"

#include "core/GameError.h"
#include "ui/MetafileReader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

[[noreturn]] void fail(const QString &message)
{
    throw gobang::GameError(message.toStdString());
}

QByteArray readWhole(const QString &path)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        const QString reason = QFileInfo(path).isDir() ? QStringLiteral("Is a directory") : file.errorString();
        fail(QStringLiteral("Cannot open file \"%1\". %2")
                 .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), reason));
    }
    return file.readAll();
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
    const QImage picture = reader.read();
    if (picture.isNull())
        fail(format == "ico" ? QStringLiteral("Icon image is not valid") : QStringLiteral("Bitmap image is not valid"));
    return picture;
}
