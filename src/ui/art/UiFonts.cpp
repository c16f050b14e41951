#include "ui/art/UiFonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// The first of families that is installed, alone; all of them when none is. A family that is
// not installed costs a search of the system's fonts for stand-ins each time a font is made.
QStringList installedFirst(const QStringList &families)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : families) {
        if (installed.contains(family))
            return {family};
    }
    return families;
}

} // namespace

QFont songFont()
{
    static const QStringList families = installedFirst(
        {QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("NSimSun"), QStringLiteral("AR PL UMing CN"),
         QStringLiteral("AR PL UMing TW"), QStringLiteral("AR PL UMing HK"), QStringLiteral("Noto Serif CJK SC"),
         QStringLiteral("Source Han Serif SC"), QStringLiteral("WenQuanYi Zen Hei")});
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(12);
    font.setStyleHint(QFont::Serif);
    // SimSun draws its 12-pixel glyphs from crisp bitmaps; smoothing would grey them.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    return font;
}

QFont hintFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
