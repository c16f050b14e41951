#include "ui/analysis/ReviewProgressPanel.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int PanelWidth = 240;

} // namespace

ReviewProgressPanel::ReviewProgressPanel(QWidget *owner) : QWidget(owner, Qt::Tool)
{
    setObjectName(QStringLiteral("reviewProgressPanel"));
    setMinimumWidth(PanelWidth);
    auto *layout = new QVBoxLayout(this);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("reviewProgressText"));
    layout->addWidget(m_text);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("reviewProgressBar"));
    layout->addWidget(m_bar);
    showTexts();
}

void ReviewProgressPanel::showProgress(int done, int total)
{
    m_done = done;
    m_total = total;
    m_bar->setRange(0, std::max(total, 1));
    m_bar->setValue(std::clamp(done, 0, std::max(total, 1)));
    showTexts();
}

QString ReviewProgressPanel::progressText() const
{
    return m_text->text();
}

void ReviewProgressPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        showTexts();
    QWidget::changeEvent(event);
}

void ReviewProgressPanel::showTexts()
{
    setWindowTitle(tr("复盘"));
    // The position being judged, counted from 1, until all are.
    m_text->setText(tr("正在复盘第 %1 个局面,共 %2 个").arg(std::min(m_done + 1, std::max(m_total, 1))).arg(m_total));
}
