#pragma once

#include <QColor>
#include <QMenu>

class MenuStyle;

// A context menu drawn flat: a one-colour side bar along its left edge carrying a caption
// written upwards from the bottom, an image column, and a flat frame around the item under the
// mouse.
class StyledMenu : public QMenu {
    Q_OBJECT

public:
    static constexpr int BarWidth = 22;
    static inline const QColor BarColor{140, 174, 231};

    explicit StyledMenu(QWidget *parent = nullptr);
    ~StyledMenu() override;

    void setBarCaption(const QString &caption);
    QString barCaption() const { return m_barCaption; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintBar(QPainter &painter);
    void paintItem(QPainter &painter, QAction *action);

    QString m_barCaption;
    MenuStyle *m_style;
};
