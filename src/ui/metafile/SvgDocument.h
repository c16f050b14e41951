#pragma once

#include <QByteArray>

#include <optional>

// The player's look at an SVG picture before Qt's SVG renderer draws it. That renderer reads the
// files that an <image> or a style sheet names, with calls that block on a pipe or a device and
// without the player's size bounds; the player draws no picture that names one.
namespace metafile {

// The most bytes of SVG text the player reads, once inflated.
inline constexpr qsizetype MaxSvgBytes = qsizetype{64} * 1024 * 1024;

// The XML text of an SVG picture: the bytes themselves, or what they inflate to where they are
// gzip-compressed (an .svgz file). None when they do not inflate whole, or inflate to more than
// MaxSvgBytes.
std::optional<QByteArray> svgText(const QByteArray &bytes);

enum class SvgContent {
    SelfContained, // every reference points into the picture itself or is a data: URI
    RefersOutside, // it names another file or an address to read
    Malformed,     // it is no well-formed XML, which the renderer does not draw either
};

// What the SVG text refers to: every href other than a link (<a>) must be a fragment "#id" of
// the picture or a "data:" URI, and no style sheet may be linked by a processing instruction.
SvgContent svgContent(const QByteArray &text);

} // namespace metafile
