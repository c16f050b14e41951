#include "ui/menu/MenuStyle.h"

#include <QStyleOptionMenuItem>

MenuStyle::MenuStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

int MenuStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_SmallIconSize:
        return 23;
    case PM_MenuPanelWidth:
        return 1;
    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_MenuDesktopFrameWidth:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize MenuStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                                  const QWidget *widget) const
{
    if (type != CT_MenuItem)
        return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (item != nullptr && item->menuItemType == QStyleOptionMenuItem::Separator)
        return QSize(IconWidth + TextGap, SeparatorHeight);
    return QSize(IconWidth + TextGap + contentsSize.width() + RightGap * 2,
                 qMax(ItemHeight, contentsSize.height() + 4));
}

int MenuStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                         QStyleHintReturn *returnData) const
{
    if (hint == SH_Menu_FlashTriggeredItem || hint == SH_Menu_FadeOutOnHide)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
