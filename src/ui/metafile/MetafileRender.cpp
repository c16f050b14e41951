#include "ui/metafile/MetafileRender.h"

#include "ui/metafile/SvgDocument.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/ipa.h>
#include <uemf.h>
#include <uemf_safe.h>
#include <libwmf/gd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define GOBANG_LEAK_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GOBANG_LEAK_CHECKS 1
#endif
#endif
#if defined(GOBANG_LEAK_CHECKS)
#include <sanitizer/lsan_interface.h>
#endif

namespace metafile {

namespace {

bool renderableSize(QSize size)
{
    return !size.isEmpty() && size.width() <= MaxSide && size.height() <= MaxSide;
}

// libwmf's PNG back end draws a filled ellipse as its outline alone. An ellipse is drawn instead
// as the polygon through this many points of it, which the back end fills with the brush and
// outlines with the pen.
constexpr int EllipsePoints = 180;

void drawEllipseAsPolygon(wmfAPI *api, wmfDrawArc_t *ellipse)
{
    const double centreX = (ellipse->TL.x + ellipse->BR.x) / 2;
    const double centreY = (ellipse->TL.y + ellipse->BR.y) / 2;
    const double radiusX = (ellipse->BR.x - ellipse->TL.x) / 2;
    const double radiusY = (ellipse->BR.y - ellipse->TL.y) / 2;
    std::array<wmfD_Coord, EllipsePoints> points{};
    for (int i = 0; i < EllipsePoints; ++i) {
        const double angle = 2 * std::numbers::pi * i / EllipsePoints;
        points[static_cast<std::size_t>(i)] = {static_cast<float>(centreX + radiusX * std::cos(angle)),
                                               static_cast<float>(centreY + radiusY * std::sin(angle))};
    }
    wmfPolyLine_t polygon{ellipse->dc, points.data(), static_cast<U16>(EllipsePoints)};
    static_cast<wmfFunctionReference *>(api->function_reference)->draw_polygon(api, &polygon);
}

// The API handle of one play, released on every path. The font folder is searched before the
// library's own.
class WmfPlayer {
public:
    explicit WmfPlayer(const QString &fontDir) : m_fontDir(QFile::encodeName(fontDir))
    {
        char *fontDirs[] = {m_fontDir.data(), nullptr};
        wmfAPI_Options options{};
        options.function = wmf_gd_function;
        options.fontdirs = fontDirs;
        const unsigned long flags
            = WMF_OPT_FUNCTION | WMF_OPT_FONTDIRS | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
        if (wmf_api_create(&m_api, flags, &options) != wmf_E_None)
            m_api = nullptr;
        else
            static_cast<wmfFunctionReference *>(m_api->function_reference)->draw_ellipse = drawEllipseAsPolygon;
    }
    ~WmfPlayer()
    {
        if (m_api != nullptr)
            wmf_api_destroy(m_api);
    }
    WmfPlayer(const WmfPlayer &) = delete;
    WmfPlayer &operator=(const WmfPlayer &) = delete;

    wmfAPI *api() const { return m_api; }

private:
    QByteArray m_fontDir;
    wmfAPI *m_api = nullptr;
};

// libwmf allocates a buffer of the header's largest record size before it reads any record. No
// record is longer than the file, so a larger size is a damaged header, and would otherwise ask
// for up to 8 GiB.
bool plausibleWmfHeader(const QByteArray &bytes)
{
    const auto word32 = [&](qsizetype at) {
        quint32 value = 0;
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | static_cast<quint8>(bytes[at + i]);
        return value;
    };
    constexpr quint32 PlaceableKey = 0x9AC6CDD7;
    constexpr qsizetype PlaceableSize = 22, HeaderSize = 18, MaxRecordAt = 12;
    const qsizetype header = bytes.size() >= 4 && word32(0) == PlaceableKey ? PlaceableSize : 0;
    if (bytes.size() < header + HeaderSize)
        return false;
    return quint64(word32(header + MaxRecordAt)) * 2 <= quint64(bytes.size() - header);
}

// libemf2svg reads the fields of a record without checking them all against the record's size:
// a header whose description lies past its end is read past the end of the bytes. libUEMF's own
// checker does check them. The bytes are a chain of records, each of at least 8 bytes, a multiple
// of 4 and within the bytes, that the checker passes, from the header to the end-of-file record.
bool checkedEmfRecords(const std::vector<char> &data)
{
    const auto word32 = [&](std::size_t at) {
        quint32 value = 0;
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | static_cast<quint8>(data[at + i]);
        return value;
    };
    std::size_t at = 0;
    while (data.size() - at >= 8) {
        const quint32 type = word32(at);
        const quint32 size = word32(at + 4);
        if (size < 8 || size % 4 != 0 || size > data.size() - at)
            return false;
        if ((at == 0) != (type == U_EMR_HEADER) || U_emf_record_safe(data.data() + at) == 0)
            return false;
        // The header's description, UTF-16 characters at an offset of its own, must lie inside
        // the header: the converter reads at the offset whenever it is set, even for no characters.
        if (type == U_EMR_HEADER && size >= 68) {
            const quint64 characters = std::max<quint64>(word32(at + 60), 1);
            const quint64 offset = word32(at + 64);
            if (offset != 0 && (offset < 68 || offset + 2 * characters > size))
                return false;
        }
        if (type == U_EMR_EOF)
            return true;
        at += size;
    }
    return false;
}

} // namespace

QString defaultWmfFontDir()
{
    return QStringLiteral(GOBANG_WMF_FONT_DIR);
}

QStringList missingWmfFonts(const QString &fontDir)
{
    // The Type 1 fonts the library maps the standard PostScript families to.
    static const char *const fonts[]
        = {"NimbusRoman-Regular.t1",  "NimbusRoman-Italic.t1",  "NimbusRoman-Bold.t1",  "NimbusRoman-BoldItalic.t1",
           "NimbusSans-Regular.t1",   "NimbusSans-Italic.t1",   "NimbusSans-Bold.t1",   "NimbusSans-BoldItalic.t1",
           "NimbusMonoPS-Regular.t1", "NimbusMonoPS-Italic.t1", "NimbusMonoPS-Bold.t1", "NimbusMonoPS-BoldItalic.t1",
           "StandardSymbolsPS.t1"};
    const QDir dir(fontDir);
    QStringList missing;
    for (const char *font : fonts) {
        if (!QFileInfo(dir.filePath(QLatin1String(font))).isFile())
            missing << QLatin1String(font);
    }
    return missing;
}

QImage renderWmf(const QByteArray &bytes, QSize size, const QString &fontDir)
{
    if (!plausibleWmfHeader(bytes) || !renderableSize(size))
        return QImage();
    WmfPlayer player(fontDir);
    wmfAPI *api = player.api();
    if (api == nullptr)
        return QImage();

    std::vector<unsigned char> data(bytes.begin(), bytes.end());
    if (wmf_mem_open(api, data.data(), static_cast<long>(data.size())) != wmf_E_None)
        return QImage();
    wmfD_Rect bbox{};
    if (wmf_scan(api, 0, &bbox) != wmf_E_None) {
        wmf_mem_close(api);
        return QImage();
    }

    // The player writes a PNG file; an in-memory stream takes it, so that the player releases
    // its own image on every path.
    char *png = nullptr;
    std::size_t pngSize = 0;
    FILE *stream = open_memstream(&png, &pngSize);
    if (stream == nullptr) {
        wmf_mem_close(api);
        return QImage();
    }
    wmf_gd_t *device = WMF_GD_GetData(api);
    device->type = wmf_gd_png;
    device->flags |= WMF_GD_OUTPUT_FILE;
    device->file = stream;
    device->bbox = bbox;
    device->width = static_cast<unsigned int>(size.width());
    device->height = static_cast<unsigned int>(size.height());
    const bool played = wmf_play(api, 0, &bbox) == wmf_E_None;
    std::fclose(stream);
    QImage image;
    if (played)
        image = QImage::fromData(reinterpret_cast<const uchar *>(png), static_cast<int>(pngSize), "PNG");
    std::free(png);
    wmf_mem_close(api);
    return image;
}

QImage renderEmf(const QByteArray &bytes, QSize size)
{
    // An enhanced metafile begins with its header record (type 1) signed " EMF" at offset 40.
    if (bytes.size() < 88 || bytes.mid(40, 4) != QByteArrayLiteral(" EMF") || !renderableSize(size))
        return QImage();
    std::vector<char> data(bytes.begin(), bytes.end());
    if (!checkedEmfRecords(data))
        return QImage();
    generatorOptions options{};
    char svgNamespace[] = "svg";
    options.nameSpace = svgNamespace;
    options.svgDelimiter = true;
    options.emfplus = true;
    options.imgWidth = size.width();
    options.imgHeight = size.height();
    char *svg = nullptr;
    std::size_t svgSize = 0;
#if defined(GOBANG_LEAK_CHECKS)
    // The converter keeps a few bytes of every conversion for itself.
    __lsan_disable();
#endif
    const int converted = emf2svg(data.data(), data.size(), &svg, &svgSize, &options);
#if defined(GOBANG_LEAK_CHECKS)
    __lsan_enable();
#endif
    QByteArray document;
    if (svg != nullptr) {
        document = QByteArray(svg, static_cast<qsizetype>(svgSize));
        std::free(svg);
    }
    // The converter writes the records' bitmaps into the document as data: URIs; a document
    // that names anything else is not drawn.
    if (converted == 0 || document.isEmpty() || svgContent(document) != SvgContent::SelfContained)
        return QImage();
    return renderSvg(document, size);
}

QImage renderSvg(const QByteArray &text, QSize size)
{
    if (!renderableSize(size))
        return QImage();
    QBuffer buffer;
    buffer.setData(text);
    QImageReader reader(&buffer, "svg");
    reader.setScaledSize(size);
    return reader.read();
}

} // namespace metafile
