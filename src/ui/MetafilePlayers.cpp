#include "ui/MetafilePlayers.h"

#include <QBuffer>
#include <QImageReader>

#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <cstdio>
#include <cstdlib>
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

namespace {

// The API handle of one play, released on every path.
class WmfPlayer {
public:
    WmfPlayer()
    {
        wmfAPI_Options options{};
        options.function = wmf_gd_function;
        const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
        if (wmf_api_create(&m_api, flags, &options) != wmf_E_None)
            m_api = nullptr;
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
    wmfAPI *m_api = nullptr;
};

QImage renderWmf(const QByteArray &bytes, QSize size)
{
    if (bytes.isEmpty() || size.isEmpty())
        return QImage();
    WmfPlayer player;
    wmfAPI *api = player.api();
    if (api == nullptr)
        return QImage();

    std::vector<unsigned char> data(bytes.begin(), bytes.end());
    if (wmf_mem_open(api, data.data(), static_cast<long>(data.size())) != wmf_E_None)
        return QImage();
    wmfD_Rect bbox{};
    if (wmf_scan(api, 0, &bbox) != wmf_E_None)
        return QImage();

    // The player writes a PNG file; an in-memory stream takes it, so that the player releases
    // its own image on every path.
    char *png = nullptr;
    std::size_t pngSize = 0;
    FILE *stream = open_memstream(&png, &pngSize);
    if (stream == nullptr)
        return QImage();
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
    if (bytes.size() < 88 || bytes.mid(40, 4) != QByteArrayLiteral(" EMF") || size.isEmpty())
        return QImage();
    std::vector<char> data(bytes.begin(), bytes.end());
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
    if (converted == 0 || document.isEmpty())
        return QImage();
    QBuffer buffer(&document);
    QImageReader reader(&buffer, "svg");
    reader.setScaledSize(size);
    return reader.read();
}

} // namespace

extern "C" Q_DECL_EXPORT const MetafilePlayers *gobangMetafilePlayers()
{
    static const MetafilePlayers players{&renderWmf, &renderEmf};
    return &players;
}
