#include "ui/metafile/SvgDocument.h"

#include <QXmlStreamReader>

#include <zlib.h>

namespace metafile {

namespace {

// The name without its namespace prefix: the renderer reads names as written ("xlink:href").
QStringView localPart(QStringView qualifiedName)
{
    return qualifiedName.mid(qualifiedName.lastIndexOf(QLatin1Char(':')) + 1);
}

// True for a reference the renderer resolves inside the picture: an element of its own by id,
// or data written into the reference itself.
bool staysInside(QStringView reference)
{
    const QStringView trimmed = reference.trimmed();
    return trimmed.startsWith(QLatin1Char('#')) || trimmed.startsWith(QLatin1String("data:"));
}

bool elementRefersOutside(const QXmlStreamReader &reader)
{
    if (localPart(reader.qualifiedName()) == QLatin1String("a"))
        return false;
    for (const QXmlStreamAttribute &attribute : reader.attributes()) {
        if (localPart(attribute.qualifiedName()) == QLatin1String("href") && !staysInside(attribute.value()))
            return true;
    }
    return false;
}

} // namespace

std::optional<QByteArray> svgText(const QByteArray &bytes)
{
    if (!bytes.startsWith("\x1f\x8b"))
        return bytes;
    z_stream stream{};
    // A window of 15 bits and 16 for the gzip wrapper.
    if (inflateInit2(&stream, MAX_WBITS + 16) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    QByteArray text;
    constexpr qsizetype Chunk = qsizetype{64} * 1024;
    int status = Z_OK;
    while (status == Z_OK && text.size() <= MaxSvgBytes) {
        const qsizetype done = text.size();
        text.resize(done + Chunk);
        stream.next_out = reinterpret_cast<Bytef *>(text.data() + done);
        stream.avail_out = static_cast<uInt>(Chunk);
        status = inflate(&stream, Z_NO_FLUSH);
        text.resize(done + Chunk - static_cast<qsizetype>(stream.avail_out));
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || text.size() > MaxSvgBytes)
        return std::nullopt;
    return text;
}

SvgContent svgContent(const QByteArray &text)
{
    // Read as the renderer reads it, names with their prefixes.
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (elementRefersOutside(reader))
                return SvgContent::RefersOutside;
            break;
        case QXmlStreamReader::ProcessingInstruction:
            if (reader.processingInstructionTarget() == QLatin1String("xml-stylesheet"))
                return SvgContent::RefersOutside;
            break;
        default:
            break;
        }
    }
    return reader.hasError() ? SvgContent::Malformed : SvgContent::SelfContained;
}

} // namespace metafile
