#include "ui/MetafileReader.h"

#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <vector>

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

} // namespace

QImage MetafileReader::render(const QByteArray &bytes, QSize size)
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

    wmf_gd_t *device = WMF_GD_GetData(api);
    device->type = wmf_gd_image;
    device->bbox = bbox;
    device->width = static_cast<unsigned int>(size.width());
    device->height = static_cast<unsigned int>(size.height());
    if (wmf_play(api, 0, &bbox) != wmf_E_None || device->gd_image == nullptr)
        return QImage();

    const int *pixels = wmf_gd_image_pixels(device->gd_image);
    if (pixels == nullptr)
        return QImage();
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const auto pixel = static_cast<unsigned int>(pixels[y * size.width() + x]);
            // gd keeps 7 bits of transparency: 0 is opaque, 127 fully transparent.
            const int alpha = 255 - static_cast<int>((pixel >> 24) & 0x7F) * 255 / 127;
            line[x] = qRgba(static_cast<int>(pixel >> 16 & 0xFF), static_cast<int>(pixel >> 8 & 0xFF),
                            static_cast<int>(pixel & 0xFF), alpha);
        }
    }
    wmf_mem_close(api);
    return image;
}
