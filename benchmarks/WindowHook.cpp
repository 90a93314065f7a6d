// Loaded into a window program with LD_PRELOAD by window_bench, so that the program
// measured is the shipped one, unchanged. Once the program's QApplication exists, this
// watches for the first paint of its main window and, as LUMENWARD_BENCH_MODE asks:
//   start  writes the moment of that first frame and ends the program;
//   idle   opens every item of the Misc menu and the About box, lets them settle, and
//          writes the processor time the program then takes over LUMENWARD_BENCH_IDLE_MS
//          while nothing happens; then ends the program.
// The figures go to the file LUMENWARD_BENCH_REPORT names, one "key value" a line.

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace
{

qint64 nanoseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void report(const char *key, qint64 value)
{
    const char *path = std::getenv("LUMENWARD_BENCH_REPORT");
    if (!path)
        return;
    if (FILE *file = std::fopen(path, "a")) {
        std::fprintf(file, "%s %lld\n", key, static_cast<long long>(value));
        std::fclose(file);
    }
}

int visibleWindows()
{
    int count = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        count += window->isVisible() ? 1 : 0;
    return count;
}

void openEveryWindow(QMainWindow *main)
{
    for (QMenu *menu : main->findChildren<QMenu *>(QStringLiteral("mnuMisc"))) {
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator() && !action->menu())
                action->trigger();
        }
    }
    if (auto *about = main->findChild<QAction *>(QStringLiteral("mnuAbout")))
        about->trigger();
}

void measureIdle(QMainWindow *main)
{
    openEveryWindow(main);
    const char *idle = std::getenv("LUMENWARD_BENCH_IDLE_MS");
    const int idleMs = idle ? std::atoi(idle) : 5000;
    // A second for what opening the windows started (first paints, layouts) to end.
    QTimer::singleShot(1000, main, [idleMs] {
        report("windows", visibleWindows());
        const qint64 before = nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
        QTimer::singleShot(idleMs, qApp, [before, idleMs] {
            report("idle_cpu_ns", nanoseconds(CLOCK_PROCESS_CPUTIME_ID) - before);
            report("idle_ms", idleMs);
            std::fflush(nullptr);
            std::_Exit(0);
        });
    });
}

class FirstFrame final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && receiver->isWidgetType()) {
            auto *main = qobject_cast<QMainWindow *>(static_cast<QWidget *>(receiver)->window());
            if (main) {
                m_seen = true;
                report("first_frame_ns", nanoseconds(CLOCK_MONOTONIC));
                const char *mode = std::getenv("LUMENWARD_BENCH_MODE");
                if (mode && qstrcmp(mode, "idle") == 0) {
                    // After the calls the program queued at its start (reading the state).
                    QTimer::singleShot(0, main, [main] { measureIdle(main); });
                } else {
                    std::fflush(nullptr);
                    std::_Exit(0);
                }
            }
        }
        return false;
    }

private:
    bool m_seen = false;
};

// Runs for every QCoreApplication made; the program may make a plain one first to read
// its command line.
void watchTheApplication()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        qApp->installEventFilter(new FirstFrame(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchTheApplication)
