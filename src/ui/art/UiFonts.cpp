#include "ui/art/UiFonts.h"

#include <QStringList>

QFont songFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("NSimSun"),
                      QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW"),
                      QStringLiteral("AR PL UMing HK"), QStringLiteral("Noto Serif CJK SC"),
                      QStringLiteral("Source Han Serif SC"), QStringLiteral("WenQuanYi Zen Hei")});
    font.setPixelSize(12);
    font.setStyleHint(QFont::Serif);
    // SimSun draws its 12-pixel glyphs from crisp bitmaps; smoothing would grey them.
    font.setStyleStrategy(QFont::NoAntialias);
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
