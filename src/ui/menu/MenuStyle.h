#pragma once

#include <QProxyStyle>

// The item metrics of the styled menu: an image column 24 pixels wide, items tall enough for
// the 23-pixel images, thin separators and a one-pixel frame.
class MenuStyle : public QProxyStyle {
    Q_OBJECT

public:
    static constexpr int IconWidth = 24;
    static constexpr int ItemHeight = 25;
    static constexpr int SeparatorHeight = 7;
    static constexpr int TextGap = 8;
    static constexpr int RightGap = 16;

    MenuStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                           const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};
