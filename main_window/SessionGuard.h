#pragma once

#include <QObject>

class MainForm;
class QAbstractNativeEventFilter;
class QSessionManager;
class QSocketNotifier;

// Keeps the unsaved values of every window when the program is told to end: on SIGTERM,
// SIGHUP (logout, shutdown, a closed terminal) and SIGINT, and when the desktop session
// ends. The values go to this copy's own recovery file of the open state (another copy
// ended at the same moment keeps its own), which the next start offers.
//
// A signal handler may only do what is safe at any moment: it writes the signal's number
// into a socket pair, and the event loop reads it there and does the work. After a
// signal the program ends without the question about unsaved values (they are safe in
// the recovery file), with exit code 128 + the signal's number (143 for SIGTERM, 129 for
// SIGHUP, 130 for SIGINT), as a shell reports a program a signal ended. When the values
// cannot be written, it says why on standard error and closes the main window the
// ordinary way instead, whose question still lets the user save them.
//
// On Windows the same comes from the console (Ctrl+C and Ctrl+Break as SIGINT; the
// console closed, the user logged off or the system shut down as SIGTERM), through
// SetConsoleCtrlHandler, whose handler runs on a thread of its own: it hands the work to
// the event loop and waits until the values are kept, since Windows ends the program
// once it returns. The end of the Windows session comes as commitDataRequest (Qt's
// answer to WM_QUERYENDSESSION) and as WM_ENDSESSION, which a native event filter sees.
//
// The program has one guard, made after the application object and the main window and
// gone before them; it puts the earlier handlers back when it goes.
class SessionGuard final : public QObject
{
    Q_OBJECT
public:
    explicit SessionGuard(MainForm &window, QObject *parent = nullptr);
    ~SessionGuard() override;

    SessionGuard(const SessionGuard &) = delete;
    SessionGuard &operator=(const SessionGuard &) = delete;

    static int exitCodeFor(int signal) { return 128 + signal; }

private:
    void onSignal();
    Q_INVOKABLE void endBySignal(int signal);
    void onCommitData(QSessionManager &manager);

    MainForm &m_window;
    QSocketNotifier *m_notifier = nullptr;
    QAbstractNativeEventFilter *m_endSessionFilter = nullptr;
    bool m_ending = false;
};
