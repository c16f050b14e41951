#include "ui/art/ColorResolver.h"

#include <algorithm>

#include <QGuiApplication>

using gobang::SystemColor;

QColor toQColor(gobang::Color color, const QPalette &palette)
{
    if (!color.isSystem())
        return QColor(color.red(), color.green(), color.blue());
    switch (color.role()) {
    case SystemColor::ButtonText:
        return palette.color(QPalette::Active, QPalette::ButtonText);
    case SystemColor::ButtonShadow:
        return palette.color(QPalette::Active, QPalette::Dark);
    case SystemColor::ButtonFace:
        return palette.color(QPalette::Active, QPalette::Button);
    case SystemColor::Window:
        return palette.color(QPalette::Active, QPalette::Base);
    case SystemColor::WindowText:
        return palette.color(QPalette::Active, QPalette::Text);
    case SystemColor::MenuText:
        return palette.color(QPalette::Active, QPalette::WindowText);
    case SystemColor::Highlight:
        return palette.color(QPalette::Active, QPalette::Highlight);
    }
    return QColor(Qt::black);
}

QColor toQColor(gobang::Color color)
{
    return toQColor(color, QGuiApplication::palette());
}

gobang::Color fromQColor(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return gobang::Color::rgb(rgb.red(), rgb.green(), rgb.blue());
}

QColor mixColours(const QColor &a, const QColor &b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor(qRound(a.red() + (b.red() - a.red()) * t), qRound(a.green() + (b.green() - a.green()) * t),
                  qRound(a.blue() + (b.blue() - a.blue()) * t));
}
