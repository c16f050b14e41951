#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// The decoders of the player program: a Windows metafile (WMF) through libwmf, an enhanced
// metafile (EMF) through libemf2svg and Qt SVG, an SVG picture through Qt SVG. They run only in
// the player program (and the fuzz targets), never in the game's own process.
namespace metafile {

// The largest picture the player renders, in pixels on each side.
inline constexpr int MaxSide = 4096;

// The folder the WMF player reads its standard fonts from: where the font package puts them
// (GOBANG_WMF_FONT_DIR at the build).
QString defaultWmfFontDir();
// The font files of fontDir that the WMF player draws with and that are not there. The player
// needs them for every metafile, even one without text, and fails when they are missing.
QStringList missingWmfFonts(const QString &fontDir);

// Each renders the bytes at size, or gives a null image when they are no metafile that can be
// played or size is empty or larger than MaxSide on a side.
QImage renderWmf(const QByteArray &bytes, QSize size, const QString &fontDir = defaultWmfFontDir());
// Text in an enhanced metafile is drawn with Qt's fonts: a QGuiApplication must exist.
QImage renderEmf(const QByteArray &bytes, QSize size);
// SVG text (see svgText) whose svgContent is SelfContained, through Qt SVG, the same way.
QImage renderSvg(const QByteArray &text, QSize size);

} // namespace metafile
