#include "ui/opening/OpeningPanel.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int PanelWidth = 300;
// The rows of steps taken that show without scrolling.
constexpr int ShownTakenRows = 6;

// The object name of the button that gives decision, for tests and style sheets.
QString buttonName(gobang::opening::Decision decision)
{
    using gobang::opening::Decision;
    switch (decision) {
    case Decision::TakeBlack:
        return QStringLiteral("takeBlackButton");
    case Decision::TakeWhite:
        return QStringLiteral("takeWhiteButton");
    case Decision::PlaceTwoMore:
        return QStringLiteral("placeTwoMoreButton");
    case Decision::Swap:
        return QStringLiteral("swapButton");
    case Decision::KeepColours:
        return QStringLiteral("keepColoursButton");
    case Decision::OfferFifthMoves:
        break;
    }
    return QStringLiteral("offerFifthMovesButton");
}

} // namespace

OpeningPanel::OpeningPanel(QWidget *owner) : QWidget(owner, Qt::Tool)
{
    setObjectName(QStringLiteral("openingPanel"));
    setMinimumWidth(PanelWidth);
    auto *layout = new QVBoxLayout(this);
    m_rule = new QLabel(this);
    m_rule->setObjectName(QStringLiteral("openingRule"));
    QFont bold = m_rule->font();
    bold.setBold(true);
    m_rule->setFont(bold);
    layout->addWidget(m_rule);
    m_taken = new QPlainTextEdit(this);
    m_taken->setObjectName(QStringLiteral("openingStepsTaken"));
    m_taken->setReadOnly(true);
    m_taken->setMinimumHeight(m_taken->fontMetrics().lineSpacing() * ShownTakenRows + 2 * m_taken->frameWidth() + 8);
    layout->addWidget(m_taken);
    m_due = new QLabel(this);
    m_due->setObjectName(QStringLiteral("openingStepDue"));
    m_due->setWordWrap(true);
    m_due->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_due);
    m_buttons = new QHBoxLayout;
    layout->addLayout(m_buttons);
}

void OpeningPanel::showSteps(const QString &rule, const QStringList &taken, const QString &due,
                             const std::vector<Choice> &choices)
{
    setWindowTitle(rule);
    m_rule->setText(rule);
    const QString takenText = taken.join(QLatin1Char('\n'));
    if (m_taken->toPlainText() != takenText) {
        m_taken->setPlainText(takenText);
        m_taken->moveCursor(QTextCursor::End);
    }
    if (m_due->text() != due) {
        m_due->setText(due);
        // Screen readers hear each new step as it comes.
        m_due->setAccessibleName(due);
    }
    if (choices != m_choices)
        showChoices(choices);
}

void OpeningPanel::showChoices(const std::vector<Choice> &choices)
{
    m_choices = choices;
    // A button may be the one whose click led here: it goes once its signal has returned.
    while (QLayoutItem *item = m_buttons->takeAt(0)) {
        item->widget()->hide();
        item->widget()->deleteLater();
        delete item;
    }
    for (const Choice &choice : choices) {
        auto *button = new QPushButton(choice.caption, this);
        button->setObjectName(buttonName(choice.decision));
        connect(button, &QPushButton::clicked, this, [this, decision = choice.decision] { emit decided(decision); });
        m_buttons->addWidget(button);
        // At once, not when the layout gets round to it: the answer may be wanted right away.
        button->show();
    }
}

QString OpeningPanel::dueText() const
{
    return m_due->text();
}

QString OpeningPanel::takenText() const
{
    return m_taken->toPlainText();
}

void OpeningPanel::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closedByPlayer();
}
