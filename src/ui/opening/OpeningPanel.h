#pragma once

#include "rules/opening/OpeningStep.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class QLabel;
class QPlainTextEdit;
class QHBoxLayout;

// The steps of an opening rule as they happen, in a small window beside the game's, which keeps
// its classic layout: the rule, the steps taken so far, the step due and, when a person is to
// decide, a button for each answer open to them.
class OpeningPanel : public QWidget {
    Q_OBJECT

public:
    // An answer the player may give, with its caption.
    struct Choice {
        gobang::opening::Decision decision;
        QString caption;
        bool operator==(const Choice &) const = default;
    };

    explicit OpeningPanel(QWidget *owner);

    void showSteps(const QString &rule, const QStringList &taken, const QString &due,
                   const std::vector<Choice> &choices);

    QString dueText() const;
    QString takenText() const;

signals:
    void decided(gobang::opening::Decision decision);
    // The player closed the panel.
    void closedByPlayer();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showChoices(const std::vector<Choice> &choices);

    QLabel *m_rule = nullptr;
    QPlainTextEdit *m_taken = nullptr;
    QLabel *m_due = nullptr;
    QHBoxLayout *m_buttons = nullptr;
    std::vector<Choice> m_choices;
};
