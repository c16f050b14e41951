#include "ui/platform/EndingSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array EndingSignalNumbers{SIGTERM, SIGINT, SIGHUP};

// The pipe from the signal handler to the event loop: read end, write end.
std::array<int, 2> signalPipe{-1, -1};

void noteSignal(int /*signal*/)
{
    const int savedError = errno;
    const char byte = 1;
    // A full pipe holds a note already.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedError;
}

} // namespace

EndingSignals::EndingSignals(QObject *parent) : QObject(parent)
{
    if (::pipe2(signalPipe.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [] {
        std::array<char, 16> bytes{};
        while (::read(signalPipe[0], bytes.data(), bytes.size()) > 0) {}
        // Not quit(), which would ask the windows to close: a question at the close would wait.
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : EndingSignalNumbers)
        ::sigaction(signal, &action, nullptr);
}

EndingSignals::~EndingSignals()
{
    if (m_notifier == nullptr)
        return;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signal : EndingSignalNumbers)
        ::sigaction(signal, &action, nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    for (int &end : signalPipe) {
        ::close(end);
        end = -1;
    }
}
