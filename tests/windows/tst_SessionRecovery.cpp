#include "ApplicationNames.h"
#include "ExtraStuff.h"
#include "History.h"
#include "ItemEditor.h"
#include "Lists.h"
#include "MagicEditor.h"
#include "Recovery.h"
#include "RegionIndex.h"
#include "SessionGuard.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <sys/stat.h>
#endif

using namespace Fixture;

// Makes changes in a window of the main window given and returns the action that saves
// them.
using Scenario = std::function<std::function<void()>(MainForm &form)>;
Q_DECLARE_METATYPE(Scenario)

// Unsaved values when the program is told to end: a real process with unsaved values in
// the main window and a side editor is told to end as the system tells it (a signal on
// Linux; the end of the session or Ctrl+C in its console on Windows), and the next start
// offers them.
//
// This program runs without Qt's test mode, in data and settings folders of its own (on
// Windows, its own user's profile, which the run gives each test), so that the recovery
// folder is the one the real program uses and the README names.
class TestSessionRecovery final : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void toldToEndKeepsUnsavedValues_data();
    void toldToEndKeepsUnsavedValues();
    void twoCopiesEndedTogether_data();
    void twoCopiesEndedTogether();
    void offeredAtLoad_data();
    void offeredAtLoad();
    void putIntoTheWindows_data();
    void putIntoTheWindows();
    void damagedRecoveryFile_data();
    void damagedRecoveryFile();
    void stateThatCannotBeRead_data();
    void stateThatCannotBeRead();
    void recordHoldsWhatSaveWrites_data();
    void recordHoldsWhatSaveWrites();
    void valuesThatCannotBeKeptGetTheQuestion();
    void realProgramOffersFromReadmeFolder();
};

namespace
{

const qint64 HpOfFirst = Region::characterBlockOffset(1);
const qint64 MaxHpOfFirst = HpOfFirst + 2;
const qint64 AmountOfFirst = Region::itemAmountOffset(0);
const qint64 AmountOfSecond = Region::itemAmountOffset(1);

void setProgramNames()
{
    QCoreApplication::setOrganizationName(ApplicationNames::organisation());
    QCoreApplication::setApplicationName(ApplicationNames::application());
}

// The folder the README names: $XDG_DATA_HOME/Lumenward/Lumenward Save State Editor/recovery,
// on Windows %APPDATA%\Lumenward\Lumenward Save State Editor\recovery.
QString readmeRecoveryFolder(const QString &dataHome)
{
    return dataHome + QStringLiteral("/Lumenward/Lumenward Save State Editor/recovery");
}

QString readmeRecoveryFolder()
{
#ifdef Q_OS_WIN
    return readmeRecoveryFolder(QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA")));
#else
    return readmeRecoveryFolder(qEnvironmentVariable("XDG_DATA_HOME"));
#endif
}

// How the system tells a running copy of the program to end: a signal (code is its
// number), or on Windows the end of the session (code holds WM_QUERYENDSESSION's
// ENDSESSION_* flags), Ctrl+C in the console the copy shares with this test, or that
// console closed.
enum class Ending { Signal, SessionEnd, ConsoleCtrlC, ConsoleClosed };

#ifdef Q_OS_WIN
// The top-level windows of a process, hidden ones too, as Windows finds them at the end of
// the session.
std::vector<HWND> topLevelWindowsOf(qint64 processId)
{
    struct Search {
        DWORD process;
        std::vector<HWND> found;
    } windows{DWORD(processId), {}};
    EnumWindows(
        [](HWND window, LPARAM found) -> BOOL {
            auto *search = reinterpret_cast<Search *>(found);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == search->process)
                search->found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows.found;
}

// The end of the session as Windows makes it: WM_QUERYENDSESSION to every top-level window
// of the processes, each answering whether the session may end, then WM_ENDSESSION to
// each; after that Windows ends the processes, which the caller does (QProcess::kill is
// TerminateProcess). So whatever a copy keeps, it keeps before its answers. Windows names
// a program that takes more than about 5 s to answer as holding up the end; a question
// would never answer here at all, so the wait is longer, for a busy machine.
void endSession(const std::vector<qint64> &processes, LPARAM reason)
{
    constexpr UINT Wait = 20000;
    for (const qint64 process : processes) {
        const std::vector<HWND> windows = topLevelWindowsOf(process);
        QVERIFY2(!windows.empty(), qPrintable(QStringLiteral("process %1 has no window").arg(process)));
        for (const HWND window : windows) {
            DWORD_PTR mayEnd = FALSE;
            QVERIFY2(SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, reason, SMTO_NORMAL, Wait, &mayEnd),
                     "WM_QUERYENDSESSION got no answer");
            QVERIFY2(mayEnd == TRUE, "the program refused the end of the session");
        }
    }
    for (const qint64 process : processes) {
        // A copy may end by itself at its first WM_ENDSESSION, its windows gone with it.
        for (const HWND window : topLevelWindowsOf(process)) {
            DWORD_PTR answer = 0;
            QVERIFY2(SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, reason, SMTO_NORMAL, Wait, &answer) ||
                         !IsWindow(window),
                     "WM_ENDSESSION got no answer: the program held up the end of the session");
        }
    }
}

// This test's console, which the copies it starts share (main() makes it): Ctrl+C there
// reaches every process of the console. The test itself lets it pass.
BOOL WINAPI letCtrlCPass(DWORD event)
{
    return event == CTRL_C_EVENT ? TRUE : FALSE;
}

void pressCtrlC()
{
    QVERIFY2(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0), qPrintable(qt_error_string(int(GetLastError()))));
}
#endif

// Tells the copies of the program in processes to end and, where the system ends them at
// once afterwards (the end of a Windows session), ends them. Returns the exit code each
// copy ends with by itself, or nothing when the system ends it.
std::optional<int> tellToEnd(const std::vector<QProcess *> &processes, Ending ending, int code)
{
#ifdef Q_OS_WIN
    if (ending == Ending::ConsoleCtrlC) {
        pressCtrlC();
        return SessionGuard::exitCodeFor(SIGINT);
    }
    if (ending != Ending::SessionEnd) {
        QTest::qFail("Windows sends no signals, and a console cannot be closed from here", __FILE__,
                     __LINE__);
        return std::nullopt;
    }
    std::vector<qint64> ids;
    for (const QProcess *process : processes)
        ids.push_back(process->processId());
    endSession(ids, LPARAM(code));
    for (QProcess *process : processes) {
        process->kill();
        process->waitForFinished(20000);
    }
    return std::nullopt;
#else
    if (ending != Ending::Signal) {
        QTest::qFail("Linux tells a program to end by a signal", __FILE__, __LINE__);
        return std::nullopt;
    }
    for (const QProcess *process : processes) {
        if (::kill(pid_t(process->processId()), code) != 0)
            QTest::qFail(qPrintable(qt_error_string(errno)), __FILE__, __LINE__);
    }
    return SessionGuard::exitCodeFor(code);
#endif
}

// A path as the program's messages show it (with backslashes on Windows).
QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// Replaces the box's text the way a user does: select all, delete, type.
void typeInto(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// A state whose first HP is 100 and whose first item amount is 5.
QByteArray startingState()
{
    QByteArray bytes = patterned();
    putWord(bytes, HpOfFirst, 100);
    putByte(bytes, AmountOfFirst, 5);
    return bytes;
}

// The recovery file this copy of the program keeps for the state at path.
QString ownFileFor(const QString &path)
{
    Recovery::Record record;
    record.statePath = path;
    return Recovery::fileFor(record);
}

// Starts the test's own executable as a child on the state at path, with the edits
// runChild names, and waits until it is ready to be told to end.
void startChild(QProcess &child, const QString &path, const QString &edits)
{
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), path, edits});
    QVERIFY(child.waitForStarted());
    QByteArray output;
    while (!output.contains("ready") && child.waitForReadyRead(20000))
        output += child.readAllStandardOutput();
    QVERIFY2(output.contains("ready"), child.readAllStandardError().constData());
}

// The child: the program's main window on the state, with the program's own handling of
// signals and of the end of the session; with "edits", unsaved values in the main window
// (HP 321) and the Item Editor (first amount 77); with "other-edits", other ones (Max HP
// 654, second amount 88).
int runChild(int argc, char *argv[])
{
    if (argc != 4)
        return 2;
    QStandardPaths::setTestModeEnabled(false);
    QApplication app(argc, argv);
    setProgramNames();
    MainForm form;
    SessionGuard guard(form);
    form.show();
    form.openFile(QString::fromLocal8Bit(argv[2]));
    if (qstrcmp(argv[3], "edits") == 0) {
        typeInto(form.findChild<QLineEdit *>(QStringLiteral("txtHP")), QStringLiteral("321"));
        auto *items = openThroughMenu<ItemEditor>(form, "mnuItemEditor");
        typeInto(items->findChild<QLineEdit *>(QStringLiteral("ItemAmmount0")), QStringLiteral("77"));
    } else if (qstrcmp(argv[3], "other-edits") == 0) {
        typeInto(form.findChild<QLineEdit *>(QStringLiteral("txtMaxHP")), QStringLiteral("654"));
        auto *items = openThroughMenu<ItemEditor>(form, "mnuItemEditor");
        typeInto(items->findChild<QLineEdit *>(QStringLiteral("ItemAmmount1")), QStringLiteral("88"));
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return QApplication::exec();
}

} // namespace

Q_DECLARE_METATYPE(Ending)

void TestSessionRecovery::init()
{
    QDir(Recovery::folder()).removeRecursively();
}

void TestSessionRecovery::toldToEndKeepsUnsavedValues_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("edits");
    QTest::addColumn<bool>("changedSince"); // another program changes the amount afterwards

#ifdef Q_OS_WIN
    // A logoff, and a shutdown or restart (no flag).
    QTest::newRow("logoff") << Ending::SessionEnd << int(ENDSESSION_LOGOFF) << true << false;
    QTest::newRow("shutdown") << Ending::SessionEnd << 0 << true << false;
    QTest::newRow("Ctrl+C") << Ending::ConsoleCtrlC << 0 << true << false;
    QTest::newRow("logoff, the amount changed in the file since")
        << Ending::SessionEnd << int(ENDSESSION_LOGOFF) << true << true;
    QTest::newRow("logoff, no unsaved values")
        << Ending::SessionEnd << int(ENDSESSION_LOGOFF) << false << false;
    QTest::newRow("Ctrl+C, no unsaved values") << Ending::ConsoleCtrlC << 0 << false << false;
    // CTRL_CLOSE_EVENT. (CTRL_LOGOFF_EVENT and CTRL_SHUTDOWN_EVENT reach only console
    // programs that load no user32.dll: this one learns of a logoff by the messages above.)
    QTest::newRow("console closed") << Ending::ConsoleClosed << 0 << true << false;
#else
    QTest::newRow("SIGTERM") << Ending::Signal << SIGTERM << true << false;
    QTest::newRow("SIGHUP") << Ending::Signal << SIGHUP << true << false;
    QTest::newRow("SIGINT") << Ending::Signal << SIGINT << true << false;
    QTest::newRow("SIGTERM, the amount changed in the file since")
        << Ending::Signal << SIGTERM << true << true;
    QTest::newRow("SIGTERM, no unsaved values") << Ending::Signal << SIGTERM << false << false;
#endif
}

void TestSessionRecovery::toldToEndKeepsUnsavedValues()
{
    QFETCH(Ending, ending);
    QFETCH(int, code);
    QFETCH(bool, edits);
    QFETCH(bool, changedSince);
#ifdef Q_OS_WIN
    if (ending == Ending::ConsoleClosed)
        QSKIP("Wine's console ends the processes in it when it is closed, without CTRL_CLOSE_EVENT, and "
              "GenerateConsoleCtrlEvent sends only Ctrl+C and Ctrl+Break: the program's console handler "
              "takes CTRL_CLOSE_EVENT as the end of the session and waits until the values are kept, "
              "within the 5 s Windows gives it");
#endif

    QTemporaryDir dir;
    QByteArray bytes = startingState();
    const QString path = write(dir, QStringLiteral("game.zs1"), bytes);

    QProcess child;
    startChild(child, path, edits ? QStringLiteral("edits") : QStringLiteral("none"));
    if (QTest::currentTestFailed())
        return;
    const std::optional<int> exitCode = tellToEnd({&child}, ending, code);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(child.state() == QProcess::NotRunning || child.waitForFinished(20000));
    const QByteArray errors = child.readAllStandardError();

    // It ended by itself, at once, with no question (or at the end of a Windows session
    // held nothing up before Windows ended it), and wrote nothing into the state.
    if (exitCode) {
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == *exitCode, errors.constData());
    }
    COMPARE_BYTES(read(path), bytes);
    const QString folder = readmeRecoveryFolder();
    QCOMPARE(folder, Recovery::folder());
    if (!edits) {
        QCOMPARE(filesIn(folder), QStringList());
        QCOMPARE(errors, QByteArray());
        MessageRecorder messages;
        MainForm next;
        next.offerRecoveredValues();
        QVERIFY(messages.messages.empty());
        return;
    }
    QCOMPARE(filesIn(folder).size(), 1);
#ifndef Q_OS_WIN
    // Readable by the user alone. (On Windows the folder is in the user's own profile, which
    // others cannot read by its access list.)
    const QString file = folder + u'/' + filesIn(folder).front();
    struct stat info = {};
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, 0600u);
#endif

    QByteArray expected = bytes;
    putWord(expected, HpOfFirst, 321);
    putByte(expected, AmountOfFirst, 77);
    if (changedSince) {
        putByte(bytes, AmountOfFirst, 55);
        write(dir, QStringLiteral("game.zs1"), bytes);
        putByte(expected, AmountOfFirst, 55);
    }

    // The next start offers them; "Apply" loads the state and writes them.
    MessageRecorder messages;
    messages.answers = {0};
    MainForm next;
    next.show();
    next.offerRecoveredValues();
    QCOMPARE(messages.messages.size(), size_t(1));
    const ShownMessage &offer = messages.messages.front();
    QCOMPARE(withoutMnemonics(offer.buttons),
             (QStringList{"Apply", "Put Into the Windows", "Discard", "Decide Later"}));
    QVERIFY2(offer.text.contains(QStringLiteral("unsaved values of \"%1\"").arg(shown(path))),
             qPrintable(offer.text));
    const QString hp = QStringLiteral("- Main window, %1's HP: 321").arg(Lists::text(Lists::Characters[0]));
    const QString amount = QStringLiteral("- Item Editor, Slot 1 amount: 77");
    QVERIFY2(offer.text.contains(hp + u'\n'), qPrintable(offer.text));
    const QString conflicts = QStringLiteral("stay as the file has them:\n");
    QCOMPARE(offer.text.contains(conflicts + amount), changedSince);
    QVERIFY2(offer.text.contains(amount + u'\n'), qPrintable(offer.text));

    COMPARE_BYTES(read(path), expected);
    QCOMPARE(next.fileChooser().fileName(), path);
    QCOMPARE(next.findChild<QLineEdit *>(QStringLiteral("txtHP"))->text(), QStringLiteral("321"));
    QVERIFY(!next.hasUnsavedValues());
    QCOMPARE(filesIn(folder), QStringList());
}

void TestSessionRecovery::twoCopiesEndedTogether_data()
{
    // The answers to the two offers, in the order they come.
    QTest::addColumn<QList<int>>("answers");
    QTest::newRow("Apply both") << QList<int>{0, 0};
    QTest::newRow("Discard the first, apply the other") << QList<int>{2, 0};
}

// Two copies of the program on one state, each with unsaved values of its own, ended
// together as at logout: each keeps its own recovery file, and the next start offers each
// set on its own, saying which copy kept it. Apply writes a set and Discard drops it, each
// removing only that set's file.
void TestSessionRecovery::twoCopiesEndedTogether()
{
    QFETCH(QList<int>, answers);
    QTemporaryDir dir;
    const QByteArray bytes = startingState();
    const QString path = write(dir, QStringLiteral("game.zs1"), bytes);
    const QString character = Lists::text(Lists::Characters[0]);
    struct Copy {
        QString edits;
        QStringList shown; // the values the copy's file keeps, as its windows showed them
        QStringList lines; // its lines in the offer
        std::function<void(QByteArray &)> apply; // its values into a state's bytes
        qint64 processId = 0;
    };
    std::array<Copy, 2> copies{
        Copy{QStringLiteral("edits"),
             {QStringLiteral("321"), QStringLiteral("77")},
             {QStringLiteral("- Main window, %1's HP: 321").arg(character),
              QStringLiteral("- Item Editor, Slot 1 amount: 77")},
             [](QByteArray &state) {
                 putWord(state, HpOfFirst, 321);
                 putByte(state, AmountOfFirst, 77);
             },
             0},
        Copy{QStringLiteral("other-edits"),
             {QStringLiteral("654"), QStringLiteral("88")},
             {QStringLiteral("- Main window, %1's Max HP: 654").arg(character),
              QStringLiteral("- Item Editor, Slot 2 amount: 88")},
             [](QByteArray &state) {
                 putWord(state, MaxHpOfFirst, 654);
                 putByte(state, AmountOfSecond, 88);
             },
             0},
    };
    std::array<QProcess, 2> processes;
    // Both run at once, then both are told to end: SIGTERM, or on Windows the logoff.
    for (size_t i = 0; i < copies.size(); ++i) {
        startChild(processes[i], path, copies[i].edits);
        if (QTest::currentTestFailed())
            return;
        copies[i].processId = processes[i].processId();
    }
#ifdef Q_OS_WIN
    const std::optional<int> exitCode =
        tellToEnd({&processes[0], &processes[1]}, Ending::SessionEnd, ENDSESSION_LOGOFF);
#else
    const std::optional<int> exitCode = tellToEnd({&processes[0], &processes[1]}, Ending::Signal, SIGTERM);
#endif
    if (QTest::currentTestFailed())
        return;
    for (QProcess &process : processes) {
        QVERIFY(process.state() == QProcess::NotRunning || process.waitForFinished(20000));
        if (exitCode) {
            QCOMPARE(process.exitStatus(), QProcess::NormalExit);
            QVERIFY2(process.exitCode() == *exitCode, process.readAllStandardError().constData());
        }
    }
    COMPARE_BYTES(read(path), bytes);

    // Two files, each holding one copy's values and naming that copy.
    const QString folder = readmeRecoveryFolder();
    QCOMPARE(filesIn(folder).size(), 2);
    QCOMPARE(Recovery::filesFor(path).size(), 2);
    for (const QString &file : Recovery::filesFor(path)) {
        QString error;
        const std::optional<Recovery::Record> record = Recovery::read(file, &error);
        QVERIFY2(record, qPrintable(error));
        const auto keeper = std::find_if(copies.begin(), copies.end(), [&](const Copy &copy) {
            return copy.processId == record->copy.processId;
        });
        QVERIFY2(keeper != copies.end(), qPrintable(file));
        QStringList shown;
        for (const Recovery::Window &window : record->windows) {
            for (const Recovery::Value &value : window.values)
                shown.append(value.shown);
        }
        QCOMPARE(shown, keeper->shown);
    }

    // The next start offers them one copy at a time. Apply to the first loads the state
    // and writes its values, and that load offers the other copy's values; after a
    // Discard, the start offers the other's.
    MessageRecorder messages;
    messages.answers = {answers.begin(), answers.end()};
    MainForm next;
    next.show();
    next.offerRecoveredValues();
    QCOMPARE(messages.messages.size(), size_t(2));
    QByteArray expected = bytes;
    std::vector<const Copy *> offered;
    for (size_t i = 0; i < messages.messages.size(); ++i) {
        const ShownMessage &offer = messages.messages[i];
        QCOMPARE(withoutMnemonics(offer.buttons),
                 (QStringList{"Apply", "Put Into the Windows", "Discard", "Decide Later"}));
        QVERIFY2(offer.text.contains(QStringLiteral("kept unsaved values of \"%1\"").arg(shown(path))),
                 qPrintable(offer.text));
        const auto keeper = std::find_if(copies.begin(), copies.end(), [&](const Copy &copy) {
            return offer.text.contains(QStringLiteral("(process %1)").arg(copy.processId));
        });
        QVERIFY2(keeper != copies.end(), qPrintable(offer.text));
        const Copy &other = keeper == copies.begin() ? copies[1] : copies[0];
        for (const QString &line : keeper->lines)
            QVERIFY2(offer.text.contains(line), qPrintable(offer.text));
        for (const QString &line : other.lines)
            QVERIFY2(!offer.text.contains(line), qPrintable(offer.text));
        offered.push_back(&*keeper);
        if (answers[qsizetype(i)] == 0)
            keeper->apply(expected);
    }
    QVERIFY(offered[0] != offered[1]);
    COMPARE_BYTES(read(path), expected);
    QCOMPARE(filesIn(folder), QStringList());
}

void TestSessionRecovery::offeredAtLoad_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("refuseWriting");
    QTest::addColumn<bool>("fileHoldsThemAlready");
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("kept");

    QTest::newRow("Apply") << 0 << false << false << true << false;
    QTest::newRow("Discard") << 2 << false << false << false << false;
    QTest::newRow("Decide Later") << 3 << false << false << false << true;
    QTest::newRow("Apply, writing refused") << 0 << true << false << false << true;
    QTest::newRow("in the file already") << -1 << false << true << true << false;
}

void TestSessionRecovery::offeredAtLoad()
{
    QFETCH(int, answer);
    QFETCH(bool, refuseWriting);
    QFETCH(bool, fileHoldsThemAlready);
    QFETCH(bool, written);
    QFETCH(bool, kept);

    QTemporaryDir dir;
    const QByteArray bytes = startingState();
    QByteArray withValues = bytes;
    putWord(withValues, HpOfFirst, 321);
    putByte(withValues, AmountOfFirst, 77);
    const QString path = write(dir, QStringLiteral("game.zs1"), fileHoldsThemAlready ? withValues : bytes);

    Recovery::Record record;
    record.statePath = path;
    record.written = QDateTime::currentDateTimeUtc();
    record.windows.push_back(
        {QStringLiteral("MainForm"),
         QStringLiteral("Main window"),
         {{{HpOfFirst, Width::Word}, QStringLiteral("Corra's HP"), QStringLiteral("321"), 100, 321}}});
    record.windows.push_back(
        {QStringLiteral("ItemEditor"),
         QStringLiteral("Item Editor"),
         {{{AmountOfFirst, Width::Byte}, QStringLiteral("Slot 1 amount"), QStringLiteral("77"), 5, 77}}});
    QString error;
    QVERIFY2(Recovery::write(record, &error), qPrintable(error));

    MessageRecorder messages;
    if (answer >= 0)
        messages.answers = {answer};
    MainForm form;
    {
        std::unique_ptr<ScopedFailingDevice> faults;
        if (refuseWriting)
            faults = std::make_unique<ScopedFailingDevice>(true);
        loadThroughMenu(form, path);
    }
    QCOMPARE(form.fileChooser().fileName(), path);

    if (answer >= 0) {
        QVERIFY(!messages.messages.empty());
        QCOMPARE(withoutMnemonics(messages.messages.front().buttons),
                 (QStringList{"Apply", "Put Into the Windows", "Discard", "Decide Later"}));
        QVERIFY(messages.messages.front().text.contains(QStringLiteral("- Item Editor, Slot 1 amount: 77")));
    }
    if (refuseWriting) {
        QCOMPARE(messages.messages.size(), size_t(2));
        const QString &text = messages.messages.back().text;
        QVERIFY2(text.contains(QStringLiteral("cannot be opened for writing")), qPrintable(text));
        QVERIFY2(
            text.contains(
                QStringLiteral("The recovery file \"%1\" is kept").arg(shown(Recovery::fileFor(record)))),
            qPrintable(text));
    } else {
        QCOMPARE(messages.messages.size(), size_t(answer >= 0 ? 1 : 0));
    }
    COMPARE_BYTES(read(path), written ? withValues : bytes);
    QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("txtHP"))->text(),
             written ? QStringLiteral("321") : QStringLiteral("100"));
    QCOMPARE(QFileInfo::exists(Recovery::fileFor(record)), kept);
}

void TestSessionRecovery::putIntoTheWindows_data()
{
    QTest::addColumn<bool>("atStart"); // else at the load of the state
    QTest::addColumn<bool>("realBox"); // the offer's own message box, its button clicked
    QTest::newRow("at the load of the state") << false << false;
    QTest::newRow("at the start") << true << false;
    QTest::newRow("at the load, in the message box") << false << true;
}

// Put Into the Windows writes nothing: the kept values become unsaved values of their
// windows (the side editors that hold them open, the Magic Editor on the character whose
// slots they are), each a step of the history. A value whose place the file changed
// since is left out, as Apply leaves it. The recovery file stays until a save writes
// every value put; Save All writes them.
void TestSessionRecovery::putIntoTheWindows()
{
    QFETCH(bool, atStart);
    QFETCH(bool, realBox);
    QTemporaryDir dir;
    QByteArray bytes = startingState();
    const qint64 slotOfThird = Region::magicSlotOffset(3, 0);
    putByte(bytes, Region::SecretCharacter, Region::SecretCharacterOff);
    putByte(bytes, slotOfThird, 2);
    const int secondAmount = quint8(bytes[AmountOfSecond]);
    const QString path = write(dir, QStringLiteral("game.zs1"), bytes);

    Recovery::Record record;
    record.statePath = path;
    record.written = QDateTime::currentDateTimeUtc();
    record.windows = {
        {QStringLiteral("MainForm"),
         QStringLiteral("Main window"),
         {{{HpOfFirst, Width::Word}, QStringLiteral("Corra's HP"), QStringLiteral("321"), 100, 321}}},
        {QStringLiteral("ItemEditor"),
         QStringLiteral("Item Editor"),
         {{{AmountOfFirst, Width::Byte}, QStringLiteral("Slot 1 amount"), QStringLiteral("77"), 5, 77},
          // The file holds another value there now than the window read.
          {{AmountOfSecond, Width::Byte},
           QStringLiteral("Slot 2 amount"),
           QStringLiteral("9"),
           (secondAmount + 1) % 256,
           9}}},
        {QStringLiteral("ExtraStuff"),
         QStringLiteral("Extra Stuff"),
         {{{Region::SecretCharacter, Width::Byte},
           QStringLiteral("Enable Secret/Pippin"),
           QStringLiteral("ticked"),
           Region::SecretCharacterOff,
           Region::SecretCharacterOn}}},
        {QStringLiteral("MagicEditor"),
         QStringLiteral("Magic Editor"),
         {{{slotOfThird, Width::Byte}, QStringLiteral("slot 1"), QStringLiteral("spell"), 2, 5}}},
    };
    QString error;
    QVERIFY2(Recovery::write(record, &error), qPrintable(error));
    const QString recoveryFile = Recovery::fileFor(record);

    MainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (realBox) {
        Messages::setUnexpectedHandler(nullptr);
        const auto restore = qScopeGuard([] {
            Messages::setUnexpectedHandler([](const ShownMessage &message) {
                qFatal("unexpected message box: %s", qPrintable(message.text));
            });
        });
        QString accessibleName;
        QTimer::singleShot(0, this, [&accessibleName] {
            QWidget *box = QApplication::activeModalWidget();
            auto *button = box ? box->findChild<QPushButton *>(QStringLiteral("cmdPutIntoWindows")) : nullptr;
            if (!button) {
                if (box)
                    box->close();
                return;
            }
            accessibleName = button->accessibleName();
            button->click();
        });
        FileChooser::setNextAnswer(path);
        form.findChild<QAction *>(QStringLiteral("mnuLoad"))->trigger();
        QCOMPARE(accessibleName, QStringLiteral("Put Into the Windows"));
    } else {
        MessageRecorder messages;
        messages.answers = {1};
        if (atStart)
            form.offerRecoveredValues();
        else
            loadThroughMenu(form, path);
        QCOMPARE(messages.messages.size(), size_t(1));
        const ShownMessage &offer = messages.messages.front();
        QCOMPARE(withoutMnemonics(offer.buttons),
                 (QStringList{"Apply", "Put Into the Windows", "Discard", "Decide Later"}));
    }
    QCOMPARE(form.fileChooser().fileName(), path);

    // Nothing written; every window shows its kept values as unsaved.
    COMPARE_BYTES(read(path), bytes);
    QVERIFY(QFileInfo::exists(recoveryFile));
    auto *hp = form.findChild<QLineEdit *>(QStringLiteral("txtHP"));
    QCOMPARE(form.findChild<QTabBar *>()->currentIndex(), 0);
    QCOMPARE(hp->text(), QStringLiteral("321"));
    QVERIFY(form.isWindowModified());
    auto *items = form.findChild<ItemEditor *>();
    QVERIFY(items && items->isVisible());
    QCOMPARE(items->findChild<QLineEdit *>(QStringLiteral("ItemAmmount0"))->text(), QStringLiteral("77"));
    QCOMPARE(items->findChild<QLineEdit *>(QStringLiteral("ItemAmmount1"))->text(),
             QString::number(secondAmount));
    QVERIFY(items->isWindowModified());
    auto *extra = form.findChild<ExtraStuff *>();
    QVERIFY(extra && extra->isVisible());
    QVERIFY(extra->findChild<QCheckBox *>(QStringLiteral("chkPippin"))->isChecked());
    QVERIFY(extra->isWindowModified());
    auto *magic = form.findChild<MagicEditor *>();
    QVERIFY(magic && magic->isVisible());
    QCOMPARE(magic->findChild<QComboBox *>(QStringLiteral("cmbMagicToEdit"))->currentIndex(), 2);
    auto *firstSlot = magic->findChild<QComboBox *>(QStringLiteral("cmbMagic0"));
    QCOMPARE(firstSlot->currentIndex(), 5);
    QVERIFY(magic->isWindowModified());
    QCOMPARE(History::of(form.document()).stack().count(), 4);

    // Undo takes back one value, the last put; the others stay.
    form.findChild<QAction *>(QStringLiteral("mnuUndo"))->trigger();
    QCOMPARE(firstSlot->currentIndex(), 2);
    QVERIFY(!magic->isWindowModified());
    QCOMPARE(hp->text(), QStringLiteral("321"));
    QVERIFY(extra->findChild<QCheckBox *>(QStringLiteral("chkPippin"))->isChecked());

    // Save All writes what the windows hold; the value taken back is not saved, so the
    // recovery file stays.
    MessageRecorder messages;
    QByteArray expected = bytes;
    putWord(expected, HpOfFirst, 321);
    putByte(expected, AmountOfFirst, 77);
    putByte(expected, Region::SecretCharacter, Region::SecretCharacterOn);
    QVERIFY(form.saveAll());
    COMPARE_BYTES(read(path), expected);
    QVERIFY(!form.isWindowModified());
    QVERIFY(QFileInfo::exists(recoveryFile));
    // Once it is saved too, the file holds every value put, and the recovery file goes.
    form.findChild<QAction *>(QStringLiteral("mnuRedo"))->trigger();
    QCOMPARE(firstSlot->currentIndex(), 5);
    form.findChild<QAction *>(QStringLiteral("mnuSaveAll"))->trigger();
    putByte(expected, slotOfThird, 5);
    COMPARE_BYTES(read(path), expected);
    QVERIFY(!QFileInfo::exists(recoveryFile));
    QCOMPARE(messages.messages.size(), size_t(0));
}

void TestSessionRecovery::damagedRecoveryFile_data()
{
    QTest::addColumn<bool>("atLoad");
    QTest::addColumn<bool>("othersMayWrite"); // else: damaged
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("suffix");
    const QString damaged = QStringLiteral("cannot be used: it is not readable as JSON");
    const QString othersMayWrite =
        QStringLiteral("is not offered as your own unsaved values: other users may "
                       "write into it (its permissions are 0666)");
    QTest::newRow("damaged, at the start") << false << false << damaged << ".damaged";
    QTest::newRow("damaged, at the load of its state") << true << false << damaged << ".damaged";
    QTest::newRow("others may write, at the start") << false << true << othersMayWrite << ".not-yours";
    QTest::newRow("others may write, at the load of its state")
        << true << true << othersMayWrite << ".not-yours";
}

// A recovery file that is damaged, or that others may have written, is named in a
// message, set aside and never offered: nothing of it reaches the state.
void TestSessionRecovery::damagedRecoveryFile()
{
    QFETCH(bool, atLoad);
    QFETCH(bool, othersMayWrite);
    QFETCH(QString, reason);
    QFETCH(QString, suffix);
#ifdef Q_OS_WIN
    if (othersMayWrite)
        QSKIP("Windows keeps no permission bits for others: the program refuses a recovery file that "
              "another user owns (by its owner's SID) instead, and wine reports every file as owned by "
              "the user running it, even after SetNamedSecurityInfo gave it another owner");
#endif
    QTemporaryDir dir;
    const QByteArray bytes = startingState();
    const QString path = write(dir, QStringLiteral("game.zs1"), bytes);
    const QString file = ownFileFor(path);
    if (othersMayWrite) {
        Recovery::Record record;
        record.statePath = path;
        record.written = QDateTime::currentDateTimeUtc();
        record.windows.push_back(
            {QStringLiteral("MainForm"),
             QStringLiteral("Main window"),
             {{{HpOfFirst, Width::Word}, QStringLiteral("Corra's HP"), QStringLiteral("321"), 100, 321}}});
        QString error;
        QVERIFY2(Recovery::write(record, &error), qPrintable(error));
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ReadOther | QFileDevice::WriteOther));
    } else {
        QVERIFY(QDir().mkpath(Recovery::folder()));
        QFile damaged(file);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("{\"format\": \"Lumenward Save State Editor recovery\", \"vers");
        damaged.close();
    }

    MessageRecorder messages;
    MainForm form;
    if (atLoad)
        loadThroughMenu(form, path);
    else
        form.offerRecoveredValues();

    QCOMPARE(messages.messages.size(), size_t(1));
    const ShownMessage &message = messages.messages.front();
    QCOMPARE(message.icon, QMessageBox::Warning);
    QVERIFY2(message.text.startsWith(QStringLiteral("The recovery file \"%1\" %2").arg(shown(file), reason)),
             qPrintable(message.text));
    QVERIFY2(message.text.contains(QStringLiteral("renamed to \"%1%2\"").arg(shown(file), suffix)),
             qPrintable(message.text));
    QVERIFY(QFileInfo::exists(file + suffix));
    QVERIFY(!QFileInfo::exists(file));
    QCOMPARE(form.fileChooser().fileName(), atLoad ? path : QString());
    // Set aside, it is not named again.
    form.offerRecoveredValues();
    QCOMPARE(messages.messages.size(), size_t(1));
    COMPARE_BYTES(read(path), bytes);
}

void TestSessionRecovery::stateThatCannotBeRead_data()
{
    QTest::addColumn<bool>("folderInItsPlace"); // else: the state is removed
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("kept");
    QTest::newRow("removed, Decide Later") << false << 1 << "The file \"%1\" does not exist." << true;
    QTest::newRow("a folder in its place, Discard")
        << true << 0 << "\"%1\" is a folder, not a save state file." << false;
}

// Kept values of a state that cannot be read now: the offer says why and has no Apply
// that could only fail; the values can be discarded or left for later.
void TestSessionRecovery::stateThatCannotBeRead()
{
    QFETCH(bool, folderInItsPlace);
    QFETCH(int, answer);
    QFETCH(QString, reason);
    QFETCH(bool, kept);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.zs1"));
    if (folderInItsPlace)
        QVERIFY(QDir().mkpath(path));
    Recovery::Record record;
    record.statePath = path;
    record.written = QDateTime::currentDateTimeUtc();
    record.windows.push_back(
        {QStringLiteral("ItemEditor"),
         QStringLiteral("Item Editor"),
         {{{AmountOfFirst, Width::Byte}, QStringLiteral("Slot 1 amount"), QStringLiteral("77"), 5, 77}}});
    QString error;
    QVERIFY2(Recovery::write(record, &error), qPrintable(error));

    MessageRecorder messages;
    messages.answers = {answer};
    MainForm form;
    form.offerRecoveredValues();
    QCOMPARE(messages.messages.size(), size_t(1));
    const ShownMessage &offer = messages.messages.front();
    QCOMPARE(withoutMnemonics(offer.buttons), (QStringList{"Discard", "Decide Later"}));
    QVERIFY2(offer.text.contains(QStringLiteral("- Item Editor, Slot 1 amount: 77")), qPrintable(offer.text));
    QVERIFY2(
        offer.text.contains(QStringLiteral("The state file cannot be read now, so they cannot be written "
                                           "into it: ") +
                            reason.arg(path)),
        qPrintable(offer.text));
    QVERIFY2(offer.text.endsWith(QStringLiteral("Discard them, or decide later?")), qPrintable(offer.text));
    QCOMPARE(QFileInfo::exists(Recovery::fileFor(record)), kept);
    QCOMPARE(form.fileChooser().fileName(), QString());
    QCOMPARE(QFileInfo(path).isDir(), folderInItsPlace);
}

void TestSessionRecovery::recordHoldsWhatSaveWrites_data()
{
    QTest::addColumn<Scenario>("scenario");

    QTest::newRow("main window, second character") << Scenario([](MainForm &form) -> std::function<void()> {
        form.findChild<QTabBar *>(QStringLiteral("tbsOptions"))->setCurrentIndex(1);
        typeInto(form.findChild<QLineEdit *>(QStringLiteral("txtMaxHP")), QStringLiteral("-2"));
        typeInto(form.findChild<QLineEdit *>(QStringLiteral("txtLevel")), QStringLiteral("42"));
        return [&form] { form.findChild<QAction *>(QStringLiteral("mnuSave"))->trigger(); };
    });
    QTest::newRow("Item Editor: a list and an amount")
        << Scenario([](MainForm &form) -> std::function<void()> {
               auto *items = openThroughMenu<ItemEditor>(form, "mnuItemEditor");
               items->findChild<QComboBox *>(QStringLiteral("cmbItemEditor3"))->setCurrentIndex(9);
               typeInto(items->findChild<QLineEdit *>(QStringLiteral("ItemAmmount0")), QStringLiteral("77"));
               return [items] {
                   QTest::mouseClick(items->findChild<QPushButton *>(QStringLiteral("Command1")),
                                     Qt::LeftButton);
               };
           });
    QTest::newRow("Item Editor: an amount outside 0 to 255")
        << Scenario([](MainForm &form) -> std::function<void()> {
               auto *items = openThroughMenu<ItemEditor>(form, "mnuItemEditor");
               typeInto(items->findChild<QLineEdit *>(QStringLiteral("ItemAmmount2")), QStringLiteral("-1"));
               return [items] {
                   QTest::mouseClick(items->findChild<QPushButton *>(QStringLiteral("Command1")),
                                     Qt::LeftButton);
               };
           });
    QTest::newRow("Extra Stuff: Max Gold's three bytes")
        << Scenario([](MainForm &form) -> std::function<void()> {
               auto *extra = openThroughMenu<ExtraStuff>(form, "mnuExtraStuff");
               QTest::mouseClick(extra->findChild<QCheckBox *>(QStringLiteral("chkMaxGold")), Qt::LeftButton);
               return [extra] {
                   QTest::mouseClick(extra->findChild<QPushButton *>(QStringLiteral("Command1")),
                                     Qt::LeftButton);
               };
           });
    QTest::newRow("Magic Editor: slots saved to another character")
        << Scenario([](MainForm &form) -> std::function<void()> {
               auto *magic = openThroughMenu<MagicEditor>(form, "mnuMagicEditor");
               magic->findChild<QComboBox *>(QStringLiteral("cmbMagic0"))->setCurrentIndex(17);
               magic->findChild<QComboBox *>(QStringLiteral("cmbMagicToEdit"))->setCurrentIndex(2);
               return [magic] {
                   QTest::mouseClick(magic->findChild<QPushButton *>(QStringLiteral("Command1")),
                                     Qt::LeftButton);
               };
           });
}

// What a recovery file keeps is what the windows' Save would write: the same places and
// values, measured against the values the file held.
void TestSessionRecovery::recordHoldsWhatSaveWrites()
{
    QFETCH(Scenario, scenario);

    QTemporaryDir dir;
    QByteArray bytes = startingState();
    for (int i = 0; i < Region::GoldByteCount; ++i)
        putByte(bytes, Region::Gold + i, i + 1);
    const QString path = write(dir, QStringLiteral("game.zs1"), bytes);
    MessageRecorder messages;
    MainForm form;
    form.show();
    loadThroughMenu(form, path);
    const std::function<void()> save = scenario(form);

    const Recovery::Record record = form.unsavedRecord();
    QByteArray expected = bytes;
    for (const Recovery::Window &window : record.windows) {
        QVERIFY(!window.caption.isEmpty());
        for (const Recovery::Value &value : window.values) {
            const int stored = value.at.width == Width::Byte ? byteAt(bytes, value.at.offset)
                                                             : wordAt(bytes, value.at.offset);
            QCOMPARE(value.baseline, stored);
            QVERIFY(!value.name.isEmpty());
            if (value.at.width == Width::Byte)
                putByte(expected, value.at.offset, value.value);
            else
                putWord(expected, value.at.offset, value.value);
        }
    }
    const bool refused = QByteArray(QTest::currentDataTag()).contains("outside");
    QCOMPARE(record.isEmpty(), refused);
    // Slots read for one character and saved for another: the save asks first, and
    // "Write into …" writes what the record kept.
    const bool asksWhose = QByteArray(QTest::currentDataTag()).contains("another character");
    if (asksWhose)
        messages.answers = {0};
    save();
    COMPARE_BYTES(read(path), expected);
    QCOMPARE(messages.messages.size(), size_t(refused || asksWhose ? 1 : 0));
}

// When the recovery file cannot be written, the signal (on Windows Ctrl+C) does not end the
// program: the ordinary question about unsaved values comes, and Cancel keeps everything
// open.
void TestSessionRecovery::valuesThatCannotBeKeptGetTheQuestion()
{
    QTemporaryDir dir;
    const QString path = write(dir, QStringLiteral("game.zs1"), startingState());
    QVERIFY(QDir().mkpath(QFileInfo(Recovery::folder()).absolutePath()));
    QFile blocker(Recovery::folder()); // a file where the folder belongs
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    MessageRecorder messages;
    MainForm form;
    form.show();
    loadThroughMenu(form, path);
    typeInto(form.findChild<QLineEdit *>(QStringLiteral("txtHP")), QStringLiteral("321"));
    {
        SessionGuard guard(form);
#ifdef Q_OS_WIN
        pressCtrlC();
#else
        QCOMPARE(::raise(SIGTERM), 0);
#endif
        QTRY_COMPARE(messages.messages.size(), size_t(1));
    }
    QCOMPARE(withoutMnemonics(messages.messages.front().buttons), (QStringList{"Save", "Discard", "Cancel"}));
    QVERIFY(messages.messages.front().text.contains(QStringLiteral("main window holds unsaved values")));
    QVERIFY(form.isVisible());
    QVERIFY(form.hasUnsavedValues());
    QVERIFY(QFile::remove(Recovery::folder()));
}

// The real program looks in the folder the README names at its start, and a signal (on
// Windows the end of the session) ends it even while the message it shows there waits
// for an answer.
void TestSessionRecovery::realProgramOffersFromReadmeFolder()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
#ifdef Q_OS_WIN
    // The program's profile is this test's own: %APPDATA% is the same for both.
    const QString folder = readmeRecoveryFolder();
#else
    QTemporaryDir home;
    const QString folder = readmeRecoveryFolder(home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
#endif
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/recovery-%1.json").arg(QString(64, u'a'));
    QFile damaged(file);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a recovery file");
    damaged.close();

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(LUMENWARD_EXECUTABLE), QStringList());
    QVERIFY(program.waitForStarted());
    // It sets the damaged file aside before its message says so.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(file + QStringLiteral(".damaged")), 20000);
    QCOMPARE(program.state(), QProcess::Running);
#ifdef Q_OS_WIN
    const std::optional<int> exitCode = tellToEnd({&program}, Ending::SessionEnd, ENDSESSION_LOGOFF);
#else
    const std::optional<int> exitCode = tellToEnd({&program}, Ending::Signal, SIGTERM);
#endif
    if (QTest::currentTestFailed())
        return;
    QVERIFY(program.state() == QProcess::NotRunning || program.waitForFinished(20000));
    if (exitCode) {
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), *exitCode);
    }
}

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
#ifdef Q_OS_WIN
    // A console of the test's own, which the children share, for Ctrl+C: the one a test
    // program has when started without a terminal takes no console events.
    FreeConsole();
    if (!AllocConsole()) {
        std::fprintf(stderr, "no console: %s\n", qPrintable(qt_error_string(int(GetLastError()))));
        return 1;
    }
    SetConsoleCtrlHandler(letCtrlCPass, TRUE);
#else
    // The real program's folders, inside folders of this run; the children share them.
    QTemporaryDir folders;
    qputenv("XDG_DATA_HOME", QFile::encodeName(folders.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folders.filePath(QStringLiteral("config"))));
#endif
    QStandardPaths::setTestModeEnabled(false);
    QApplication app(argc, argv);
    setProgramNames();
    TestSessionRecovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SessionRecovery.moc"
