#pragma once

#include <QObject>

class QSocketNotifier;

// Ends the application's event loops when the program is told to end by SIGTERM, SIGINT or
// SIGHUP, without the questions of a close: the program then leaves main() in order, and every
// object ends as it does after a close, an outside engine with END and with the programs it
// started. A signal handler may do next to nothing, so it only writes a byte into a pipe, which
// the event loop reads. One at a time, for the program's life.
class EndingSignals : public QObject {
    Q_OBJECT

public:
    explicit EndingSignals(QObject *parent = nullptr);
    ~EndingSignals() override;

private:
    QSocketNotifier *m_notifier = nullptr;
};
