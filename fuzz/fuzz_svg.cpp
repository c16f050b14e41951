// Fuzzes the metafile player's look at an SVG picture before it draws one: the gzip inflation
// (svgText) and the reading of the XML for references outside the picture (svgContent). Any
// input may be refused; a crash, a sanitizer report, a hang or an inflated text over the bound
// is a finding. The drawing itself is Qt's SVG reader, uninstrumented, which the EMF target
// reaches.

#include "ui/metafile/SvgDocument.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<QByteArray> text = metafile::svgText(bytes);
    if (!text)
        return 0;
    if (text->size() > metafile::MaxSvgBytes)
        std::abort();
    metafile::svgContent(*text);
    return 0;
}
