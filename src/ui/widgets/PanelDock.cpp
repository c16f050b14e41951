#include "ui/widgets/PanelDock.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>

namespace {

// Where a panel of size beside window on side would start, before it is kept on the screen.
int leftBeside(const QRect &window, QSize size, PanelDock::Side side)
{
    return side == PanelDock::Side::Right ? window.x() + window.width() + PanelDock::Gap
                                          : window.x() - PanelDock::Gap - size.width();
}

int roomOn(const QRect &window, const QRect &screen, PanelDock::Side side)
{
    return side == PanelDock::Side::Right ? screen.x() + screen.width() - (window.x() + window.width())
                                          : window.x() - screen.x();
}

PanelDock::Side otherSide(PanelDock::Side side)
{
    return side == PanelDock::Side::Right ? PanelDock::Side::Left : PanelDock::Side::Right;
}

} // namespace

PanelDock::PanelDock(QWidget &window) : QObject(&window), m_window(window)
{
    m_window.installEventFilter(this);
}

void PanelDock::add(QWidget &panel, Side side)
{
    m_panels.push_back({&panel, side});
    panel.installEventFilter(this);
}

std::vector<QPoint> PanelDock::arrange(const QRect &window, const std::vector<Panel> &panels, const QRect &screen)
{
    std::array<int, 2> nextTop{window.y(), window.y()};
    std::vector<QPoint> places;
    places.reserve(panels.size());
    for (const Panel &panel : panels) {
        const int needed = panel.size.width() + Gap;
        Side side = panel.side;
        if (roomOn(window, screen, side) < needed) {
            const Side other = otherSide(side);
            if (roomOn(window, screen, other) >= needed || roomOn(window, screen, other) > roomOn(window, screen, side))
                side = other;
        }
        int &top = nextTop.at(static_cast<std::size_t>(side));
        const int left = leftBeside(window, panel.size, side);
        const int lastLeft = screen.x() + screen.width() - panel.size.width();
        const int lastTop = screen.y() + screen.height() - panel.size.height();
        // A panel larger than the screen keeps its top-left corner on it.
        places.emplace_back(std::max(screen.x(), std::min(left, lastLeft)),
                            std::max(screen.y(), std::min(top, lastTop)));
        top += panel.size.height() + Gap;
    }
    return places;
}

bool PanelDock::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool windowMoved = watched == &m_window && (type == QEvent::Move || type == QEvent::Resize);
    const bool panelChanged
        = watched != &m_window && (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Resize);
    if ((windowMoved || panelChanged) && !m_placing)
        placeShownPanels();
    return QObject::eventFilter(watched, event);
}

void PanelDock::placeShownPanels()
{
    const QScreen *screen = m_window.screen();
    if (screen == nullptr)
        return;
    std::vector<QWidget *> shown;
    std::vector<Panel> panels;
    for (const Docked &docked : m_panels)
        if (docked.widget != nullptr && docked.widget->isVisible()) {
            shown.push_back(docked.widget);
            panels.push_back({docked.widget->frameGeometry().size(), docked.side});
        }
    const std::vector<QPoint> places = arrange(m_window.frameGeometry(), panels, screen->availableGeometry());
    m_placing = true;
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->move(places[i]);
    m_placing = false;
}
