#pragma once

#include <QImage>
#include <QWidget>

// The background of the whole client area: the raised frame along the window's edge (Bevel1)
// and, once one has been chosen, the background picture stretched over everything (Image1).
// Mouse events pass through to the window, which drags itself by them.
class BackgroundImage : public QWidget {
    Q_OBJECT

public:
    explicit BackgroundImage(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
