#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

// A small window beside the game's that shows how far a review has come while it runs: the
// position being judged of all those to judge, and a bar.
class ReviewProgressPanel : public QWidget {
    Q_OBJECT

public:
    explicit ReviewProgressPanel(QWidget *owner);

    // done of total positions are judged.
    void showProgress(int done, int total);
    QString progressText() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void showTexts();

    int m_done = 0;
    int m_total = 0;
    QLabel *m_text = nullptr;
    QProgressBar *m_bar = nullptr;
};
