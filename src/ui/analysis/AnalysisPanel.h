#pragma once

#include "ai/player/PositionAnalyser.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QProgressBar;

// The analysis's figures in a small window of their own beside the game's, which keeps its
// classic layout: the evaluation for the side to move with a bar of its winning chance, how deep
// the search has gone, and the best moves with the play expected after each. When an outside
// engine serves the analysis, its name and its messages too, and its move alone when it reports
// no lines.
class AnalysisPanel : public QWidget {
    Q_OBJECT

public:
    // Names a point as the window does, in the style of its coordinate frame.
    using PointNamer = std::function<QString(gobang::Point)>;

    AnalysisPanel(QWidget *owner, PointNamer pointName);

    // A new position is being analysed, by the built-in search or the named engine: the figures
    // of the last one go.
    void startPosition(const QString &engineName = QString());
    // The engine that analyses gave its own name.
    void renameEngine(const QString &engineName);
    void showReport(const gobang::search::AnalysisReport &report);
    void addEngineMessage(const QString &text);
    void showEngineMove(gobang::Point point);
    void showEngineFailure(const QString &reason);

    // Whether best lines are shown, as the built-in search and some engines report them.
    bool showsLines() const;
    QString evaluationText() const;
    QString linesText() const;
    QString messagesText() const;

signals:
    // The player closed the panel.
    void closedByPlayer();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void showTexts();
    void showFigures();

    PointNamer m_pointName;
    std::optional<gobang::search::AnalysisReport> m_report;
    QString m_engineName;
    std::optional<gobang::Point> m_engineMove;
    QString m_engineFailure;

    QLabel *m_evaluation = nullptr;
    QProgressBar *m_chance = nullptr;
    QLabel *m_progress = nullptr;
    QPlainTextEdit *m_lines = nullptr;
    QLabel *m_engine = nullptr;
    QPlainTextEdit *m_messages = nullptr;
};
