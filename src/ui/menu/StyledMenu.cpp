#include "ui/menu/StyledMenu.h"

#include "ui/art/ColorResolver.h"
#include "ui/menu/MenuStyle.h"
#include "ui/art/UiFonts.h"

#include <QPaintEvent>
#include <QPainter>

using gobang::SystemColor;

namespace {

QColor systemColor(SystemColor role)
{
    return toQColor(gobang::Color::system(role));
}

} // namespace

StyledMenu::StyledMenu(QWidget *parent) : QMenu(parent), m_style(new MenuStyle)
{
    m_style->setParent(this);
    setStyle(m_style);
    setFont(songFont());
    setSeparatorsCollapsible(false);
}

StyledMenu::~StyledMenu() = default;

void StyledMenu::setBarCaption(const QString &caption)
{
    m_barCaption = caption;
    // A menu without a caption, such as a submenu, has no bar.
    setContentsMargins(caption.isEmpty() ? 0 : BarWidth, 0, 0, 0);
    update();
}

void StyledMenu::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), systemColor(SystemColor::Window));
    if (!m_barCaption.isEmpty())
        paintBar(painter);
    for (QAction *action : actions()) {
        if (action->isVisible())
            paintItem(painter, action);
    }
    painter.setPen(systemColor(SystemColor::ButtonShadow));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void StyledMenu::paintBar(QPainter &painter)
{
    const QRect bar(1, 1, BarWidth, height() - 2);
    painter.fillRect(bar, BarColor);
    painter.save();
    painter.setFont(songFont());
    painter.setPen(Qt::white);
    // Upwards from the bottom: turn the bar on its side and write along it.
    painter.translate(bar.left(), bar.bottom() + 1);
    painter.rotate(-90);
    const QRect along(4, 0, bar.height() - 8, bar.width());
    painter.drawText(along, Qt::AlignLeft | Qt::AlignVCenter, m_barCaption);
    painter.restore();
}

void StyledMenu::paintItem(QPainter &painter, QAction *action)
{
    const QRect item = actionGeometry(action);
    const QRect imageColumn(item.left(), item.top(), MenuStyle::IconWidth, item.height());
    painter.fillRect(imageColumn, systemColor(SystemColor::ButtonFace));

    if (action->isSeparator()) {
        painter.setPen(systemColor(SystemColor::ButtonShadow));
        const int y = item.center().y();
        painter.drawLine(imageColumn.right() + MenuStyle::TextGap, y, item.right() - 2, y);
        return;
    }

    const bool enabled = action->isEnabled();
    if (action == activeAction() && enabled) {
        const QColor highlight = systemColor(SystemColor::Highlight);
        painter.setPen(highlight);
        painter.setBrush(mixColours(highlight, Qt::white, 0.7));
        painter.drawRect(item.adjusted(1, 0, -2, -1));
        painter.setBrush(Qt::NoBrush);
    }

    const QIcon icon = action->icon();
    if (!icon.isNull()) {
        const QRect iconRect(imageColumn.left() + (imageColumn.width() - 23) / 2,
                             imageColumn.top() + (imageColumn.height() - 23) / 2, 23, 23);
        icon.paint(&painter, iconRect, Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled);
    } else if (action->isCheckable() && action->isChecked()) {
        const QRect box = QRect(0, 0, 15, 15).translated(imageColumn.center() - QPoint(7, 7));
        painter.setPen(systemColor(SystemColor::Highlight));
        painter.setBrush(mixColours(systemColor(SystemColor::Highlight), Qt::white, 0.8));
        painter.drawRect(box);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen tick(systemColor(SystemColor::MenuText), 1.6);
        painter.setPen(tick);
        painter.drawPolyline(
            QPolygonF({QPointF(box.left() + 3.5, box.top() + 7.5), QPointF(box.left() + 6.5, box.top() + 10.5),
                       QPointF(box.left() + 11.5, box.top() + 4.5)}));
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
    }

    painter.setFont(font());
    painter.setPen(enabled ? systemColor(SystemColor::MenuText) : systemColor(SystemColor::ButtonShadow));
    const QRect textRect = item.adjusted(MenuStyle::IconWidth + MenuStyle::TextGap, 0, -MenuStyle::RightGap / 2, 0);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, action->text());
    if (action->menu() != nullptr) {
        // A submenu's arrow at the right end of its entry.
        const QPoint tip(item.right() - MenuStyle::RightGap / 2, item.center().y());
        painter.setBrush(painter.pen().color());
        painter.drawPolygon(QPolygon({tip + QPoint(-4, -4), tip, tip + QPoint(-4, 4)}));
        painter.setBrush(Qt::NoBrush);
    }
    const QKeySequence shortcut = action->shortcut();
    if (!shortcut.isEmpty())
        painter.drawText(textRect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                         shortcut.toString(QKeySequence::NativeText));
}
