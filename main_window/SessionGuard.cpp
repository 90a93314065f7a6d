#include "SessionGuard.h"

#include "MainForm.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QSessionManager>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <windows.h>
#else
#include <sys/socket.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
namespace
{

// The guard the console's handler hands its work to, and the event that says the work
// is done.
QPointer<SessionGuard> consoleGuard;
HANDLE valuesKept = nullptr;

BOOL WINAPI onConsoleEvent(DWORD event)
{
    const int signal = event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT ? SIGINT : SIGTERM;
    const QPointer<SessionGuard> guard = consoleGuard;
    if (!guard)
        return FALSE;
    ResetEvent(valuesKept);
    QMetaObject::invokeMethod(guard, "endBySignal", Qt::QueuedConnection, Q_ARG(int, signal));
    // After a closed console, a logoff or a shutdown Windows ends the program as soon as
    // this returns (and at the latest after about five seconds): wait for the values.
    if (signal == SIGTERM)
        WaitForSingleObject(valuesKept, 4500);
    return TRUE;
}

// WM_ENDSESSION: the session ends now. The values go to the recovery file, unless
// commitDataRequest kept them already.
class EndSessionFilter final : public QAbstractNativeEventFilter
{
public:
    explicit EndSessionFilter(MainForm &window) : m_window(window) {}
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "windows_generic_MSG")
            return false;
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->message == WM_ENDSESSION && msg->wParam) {
            QString error;
            if (!m_window.keepUnsavedValues(&error))
                std::fputs(
                    qPrintable(SessionGuard::tr("lumenward: the unsaved values could not be kept: %1\n")
                                   .arg(QDir::toNativeSeparators(error))),
                    stderr);
        }
        return false;
    }

private:
    MainForm &m_window;
};

} // namespace

SessionGuard::SessionGuard(MainForm &window, QObject *parent) : QObject(parent), m_window(window)
{
    Q_ASSERT(!consoleGuard);
    consoleGuard = this;
    valuesKept = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
    m_endSessionFilter = new EndSessionFilter(window);
    QCoreApplication::instance()->installNativeEventFilter(m_endSessionFilter);
    if (qGuiApp) {
        // Direct: the session manager's request is answered before it goes on.
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &SessionGuard::onCommitData,
                Qt::DirectConnection);
    }
}

SessionGuard::~SessionGuard()
{
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    consoleGuard = nullptr;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(m_endSessionFilter);
    delete m_endSessionFilter;
    SetEvent(valuesKept);
    CloseHandle(valuesKept);
    valuesKept = nullptr;
}

#else
namespace
{

constexpr std::array<int, 3> HandledSignals{SIGTERM, SIGHUP, SIGINT};

// The socket pair's ends: the handler writes into the first, the event loop reads the
// second.
std::array<int, 2> signalSockets{-1, -1};
std::array<struct sigaction, HandledSignals.size()> previousActions{};

extern "C" void forwardSignal(int signal)
{
    // Only async-signal-safe calls here. A full socket drops the byte: one is enough.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

SessionGuard::SessionGuard(MainForm &window, QObject *parent) : QObject(parent), m_window(window)
{
    Q_ASSERT(signalSockets[0] < 0);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalSockets.data()) != 0) {
        const QString reason = qt_error_string(errno);
        //: Printed on the terminal; %1 is the system's reason.
        std::fputs(qPrintable(tr("lumenward: cannot watch for signals: %1\n").arg(reason)), stderr);
        signalSockets = {-1, -1};
        return;
    }
    m_notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SessionGuard::onSignal);

    struct sigaction action = {};
    action.sa_handler = forwardSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < HandledSignals.size(); ++i)
        ::sigaction(HandledSignals[i], &action, &previousActions[i]);

    if (qGuiApp) {
        // Direct: the session manager's request is answered before it goes on.
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &SessionGuard::onCommitData,
                Qt::DirectConnection);
    }
}

SessionGuard::~SessionGuard()
{
    if (signalSockets[0] < 0)
        return;
    for (size_t i = 0; i < HandledSignals.size(); ++i)
        ::sigaction(HandledSignals[i], &previousActions[i], nullptr);
    delete m_notifier;
    ::close(signalSockets[0]);
    ::close(signalSockets[1]);
    signalSockets = {-1, -1};
}

void SessionGuard::onSignal()
{
    int signal = 0;
    unsigned char byte = 0;
    while (::read(signalSockets[1], &byte, 1) == 1) {
        if (signal == 0)
            signal = byte;
    }
    if (signal != 0)
        endBySignal(signal);
}
#endif

void SessionGuard::endBySignal(int signal)
{
    // A signal while the question below waits changes nothing: the user is answering.
    if (m_ending)
        return;
    m_ending = true;
#ifdef Q_OS_WIN
    // The console's handler waits for this; whatever happens below, the values are as
    // safe as they will be.
    const auto done = qScopeGuard([] { SetEvent(valuesKept); });
#endif

    QString error;
    if (m_window.keepUnsavedValues(&error)) {
        // QCoreApplication::exit ends every event loop, a message box's as well.
        QCoreApplication::exit(exitCodeFor(signal));
        return;
    }
    //: Printed on the terminal; %1 is the reason.
    std::fputs(
        qPrintable(
            tr("lumenward: the unsaved values could not be kept: %1\n").arg(QDir::toNativeSeparators(error))),
        stderr);
    m_window.close();
    m_ending = false;
}

// Before the session ends, the values go to the recovery file. Qt then closes the windows
// when the session manager lets the program interact; the main window closes without its
// question when the values it would ask about are the ones just kept. When they cannot be
// kept, the ordinary question comes, or nothing when no question can be shown.
void SessionGuard::onCommitData(QSessionManager &)
{
    QString error;
    if (!m_window.keepUnsavedValues(&error))
        //: Printed on the terminal; %1 is the reason.
        std::fputs(qPrintable(tr("lumenward: the unsaved values could not be kept: %1\n").arg(error)),
                   stderr);
}
