#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

// Keeps the window's tool panels beside it, on the screen the window is on, and moves them with
// the window. Each shown panel goes to its own side where it fits, else to the other side where
// that one fits, else to the side with more room; panels on one side stand one below the other
// in the order they were added, and every panel is kept within the screen's available area.
class PanelDock : public QObject {
public:
    enum class Side { Right, Left };
    struct Panel {
        QSize size;
        Side side;
    };

    // Pixels between the window and a panel, and between two panels on one side.
    static constexpr int Gap = 8;

    explicit PanelDock(QWidget &window);

    // The panel is placed from now on whenever it is shown, resized or the window moves.
    void add(QWidget &panel, Side side);

    // The top-left corners of panels of these frame sizes beside window, within screen.
    static std::vector<QPoint> arrange(const QRect &window, const std::vector<Panel> &panels, const QRect &screen);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeShownPanels();

    struct Docked {
        QPointer<QWidget> widget; // none once the panel is gone, as when the window closes
        Side side;
    };
    QWidget &m_window;
    std::vector<Docked> m_panels;
    bool m_placing = false;
};
