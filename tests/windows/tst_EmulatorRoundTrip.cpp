// The editor's windows against the real emulators Debian packages: the emulator makes
// a state of our own test program (tools/make-test-rom), the main window changes a
// value and saves, and the emulator loads the result and shows the value in its work
// RAM. RetroArch runs headless with a bsnes-mercury core and is driven through its
// network command port on the loopback interface; Mednafen runs without a display and
// saves its state on the way out, loading it again when it starts; ares runs in a
// virtual X display of its own and saves and loads its state when its keys for that
// are held down. RetroArch also saves over and over while the document layer saves the
// same state, and no save of either is lost without a word.

#include "Backups.h"
#include "CharacterFields.h"
#include "HeadlessRetroArch.h"
#include "MainForm.h"
#include "RegionIndex.h"
#include "RetroArchPort.h"
#include "StateFormats.h"
#include "TestSupport.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <random>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

const QString Mednafen = QStringLiteral("/usr/games/mednafen");
const QString AresProgram = QStringLiteral("/usr/bin/ares");
constexpr int Level = 77;

// The level the tests write: 77, unless the emulator's power-on RAM (random in some
// cores) happens to hold 77 there already, which would prove nothing.
int levelOtherThan(int shown)
{
    return shown == Level ? Level + 1 : Level;
}

// Character 1's level: its place in WRAM and its box.
qint64 levelAddress()
{
    for (const CharacterField &field : CharacterFields) {
        if (field.key == "LEVEL")
            return Region::characterBlockOffset(1) + field.offsetInBlock - StateFormats::ZsnesWram;
    }
    qFatal("no LEVEL field");
}

QString levelBox()
{
    for (const CharacterField &field : CharacterFields) {
        if (field.key == "LEVEL")
            return QString::fromLatin1(field.box.data(), qsizetype(field.box.size()));
    }
    qFatal("no LEVEL field");
}

// Ends process: asked first, killed when it does not end.
void endProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000))
        process.kill();
    process.waitForFinished(5000);
}

// An X server of our own with no screen to show, on a display number it picks itself
// among those free; ended with this.
class VirtualDisplay final
{
public:
    VirtualDisplay() = default;
    ~VirtualDisplay() { endProcess(m_process); }
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    // Empty text once it takes connections, or why not.
    QString start(const QDir &folder)
    {
        m_process.setStandardErrorFile(folder.filePath(QStringLiteral("xvfb.log")));
        // It writes the number it took to its output once clients may connect.
        m_process.start(QStringLiteral("Xvfb"),
                        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                         QStringLiteral("1024x768x24")});
        const bool told = waitFor(
            [&] { return m_process.canReadLine() || m_process.state() == QProcess::NotRunning; }, 30000);
        bool number = false;
        const QByteArray line = m_process.canReadLine() ? m_process.readLine().trimmed() : QByteArray();
        line.toUInt(&number);
        if (!told || !number) {
            QFile log(folder.filePath(QStringLiteral("xvfb.log")));
            return QStringLiteral("Xvfb named no display within 30 s:\n") +
                   (log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString());
        }
        m_name = QLatin1Char(':') + QString::fromLatin1(line);
        return {};
    }

    // ":<number>", for DISPLAY.
    const QString &name() const { return m_name; }

private:
    QProcess m_process;
    QString m_name;
};

// ares on a virtual display, with settings of its own in folder: no picture or sound,
// the keyboard read from the X server, F2 saves the state into slot 1 and F4 loads it.
// The slot is a file beside the game: the game's name with ".bs1".
class Ares final
{
public:
    Ares(const QDir &folder, const QString &display) : m_folder(folder), m_display(display) {}
    ~Ares() { endProcess(m_process); }
    Ares(const Ares &) = delete;
    Ares &operator=(const Ares &) = delete;

    // Starts it on rom and waits until its window shows the game: empty text, or why not.
    QString start(const QString &rom)
    {
        // A short file is enough: ares fills in everything else with its defaults.
        const QString settings = m_folder.filePath(QStringLiteral("data/ares/settings.bml"));
        QFile file(settings);
        if (!m_folder.mkpath(QStringLiteral("data/ares")) || !file.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write %1").arg(settings);
        file.write("Video\n"
                   "  Driver: None\n"
                   "Audio\n"
                   "  Driver: None\n"
                   "Input\n"
                   "  Driver: Xlib\n"
                   "  Defocus: Allow\n"
                   "Hotkey\n"
                   "  SaveState: 0x1/0/2;;\n"   // keyboard 1, key 2: F2
                   "  LoadState: 0x1/0/4;;\n"); // F4
        file.close();

        m_process.setProcessEnvironment(environment());
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setStandardOutputFile(m_folder.filePath(QStringLiteral("ares.log")), QIODevice::Append);
        // ares v126 now and then crashes as it starts, before it has shown the game or
        // touched a state (seen here about once in twenty starts on a busy machine): it is
        // started again then, up to three times in all.
        for (int start = 1;; ++start) {
            const QString problem = startOnce(rom);
            if (problem.isEmpty() || start == 3 || m_process.state() != QProcess::NotRunning ||
                m_process.exitStatus() != QProcess::CrashExit)
                return problem;
            qInfo("ares crashed as it started; started again");
        }
    }

    // Gives its window the focus (it reads its keys only then) and holds key down for
    // half a second, long enough for it to see the key down: empty text, or why not.
    QString hold(const QString &key)
    {
        QString problem = xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), m_window});
        if (problem.isEmpty())
            problem = xdotool({QStringLiteral("keydown"), key});
        if (!problem.isEmpty())
            return problem;
        QTest::qWait(500);
        return xdotool({QStringLiteral("keyup"), key});
    }

    void end() { endProcess(m_process); }

    // Everything it wrote to its output so far.
    QString log() const
    {
        QFile file(m_folder.filePath(QStringLiteral("ares.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

private:
    // Starts ares once and waits for its window.
    QString startOnce(const QString &rom)
    {
        m_process.start(AresProgram, {rom});
        // Its window is titled with its own name until the game is loaded, then with the
        // game's; a key pressed before that is lost.
        const QString title = QLatin1Char('^') + QFileInfo(rom).completeBaseName() + QLatin1Char('$');
        const bool shown = waitFor(
            [&] {
                if (m_process.state() == QProcess::NotRunning)
                    return true;
                QString found;
                xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                         QStringLiteral("--pid"), QString::number(m_process.processId()),
                         QStringLiteral("--name"), title},
                        &found);
                m_window = found.section(QLatin1Char('\n'), 0, 0).trimmed();
                return !m_window.isEmpty();
            },
            30000);
        if (m_process.state() == QProcess::NotRunning)
            return QStringLiteral("ares ended as it started (%1 %2):\n")
                       .arg(m_process.exitStatus() == QProcess::CrashExit ? QStringLiteral("crashed, signal")
                                                                          : QStringLiteral("exit code"))
                       .arg(m_process.exitCode()) +
                   log();
        if (!shown)
            return QStringLiteral("ares showed no window with the game within 30 s:\n") + log();
        return {};
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_folder.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("HOME"), m_folder.path());
        return environment;
    }

    // Runs xdotool with arguments on the display: empty text, or why it failed. What it
    // wrote goes to *output.
    QString xdotool(const QStringList &arguments, QString *output = nullptr) const
    {
        QProcess xdotool;
        xdotool.setProcessEnvironment(environment());
        xdotool.start(QStringLiteral("xdotool"), arguments);
        if (!xdotool.waitForFinished(30000)) {
            xdotool.kill();
            xdotool.waitForFinished(5000);
            return QStringLiteral("xdotool %1 did not end within 30 s").arg(arguments.join(u' '));
        }
        if (output)
            *output = QString::fromLocal8Bit(xdotool.readAllStandardOutput());
        if (xdotool.exitStatus() != QProcess::NormalExit || (xdotool.exitCode() != 0 && !output))
            return QStringLiteral("xdotool %1 failed: %2")
                .arg(arguments.join(u' '), QString::fromLocal8Bit(xdotool.readAllStandardError()));
        return {};
    }

    QDir m_folder;
    QString m_display;
    QProcess m_process;
    QString m_window;
};

std::optional<StateFormats::DecodedState> decoded(const QByteArray &file)
{
    StateFormats::Problem problem;
    return StateFormats::decode(file, &problem);
}

int levelIn(const StateFormats::DecodedState &state)
{
    return int(uchar(state.stream[state.wram + levelAddress()]));
}

// Whether two states are one and the same but for character 1's level.
bool sameButLevel(StateFormats::DecodedState a, const StateFormats::DecodedState &b)
{
    if (a.wram != b.wram || a.stream.size() != b.stream.size())
        return false;
    a.stream[a.wram + levelAddress()] = b.stream[b.wram + levelAddress()];
    return a.stream == b.stream;
}

QByteArray readWhole(int fd, qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    const ssize_t got = ::pread(fd, bytes.data(), size_t(size), 0);
    bytes.truncate(std::max<qint64>(got, 0));
    return bytes;
}

// What path holds while it is the file with stamp, or empty once anything wrote it.
QByteArray contentsWhile(const QString &path, const FileStamp &stamp)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat info {
    };
    QByteArray bytes;
    if (::fstat(fd, &info) == 0 && stampOf(info) == stamp) {
        bytes = readWhole(fd, stamp.size);
        if (::fstat(fd, &info) != 0 || stampOf(info) != stamp)
            bytes.clear();
    }
    ::close(fd);
    return bytes;
}

// A state file held open through a save of the document: once the save put another file
// in its place, what RetroArch last wrote into it (a save it began before the swap ends
// in the displaced file).
struct HeldFile {
    bool displaced = false;
    FileStamp stamp;
    QByteArray bytes;
};
HeldFile afterSave(int fd)
{
    HeldFile held;
    struct stat info {
    };
    ::fstat(fd, &info);
    held.stamp = stampOf(info);
    if (info.st_nlink > 0)
        return held;
    held.displaced = true;
    // Nothing can open it any more: once it is whole and no write lands in it for a
    // while, it is final.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ::fstat(fd, &info);
        const bool still = stampOf(info) == held.stamp;
        held.stamp = stampOf(info);
        if (!still && waited.elapsed() < 5000)
            continue;
        held.bytes = readWhole(fd, held.stamp.size);
        if (decoded(held.bytes) || waited.elapsed() >= 5000)
            return held;
    }
}

// A swap of a new file into place that takes a few milliseconds, as on a slow file
// system: what RetroArch saves meanwhile goes into the file being displaced.
int slowExchange(const char *from, const char *to)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(8));
    return systemFileCalls().exchange(from, to);
}

// Reads path until it holds a whole state: RetroArch may be writing it.
std::optional<StateFormats::DecodedState> wholeStateAt(const QString &path)
{
    QElapsedTimer waited;
    waited.start();
    std::optional<StateFormats::DecodedState> state = decoded(Fixture::read(path));
    while (!state && waited.elapsed() < 5000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        state = decoded(Fixture::read(path));
    }
    return state;
}

} // namespace

class TestEmulatorRoundTrip final : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void retroArch_data();
    void retroArch();
    void retroArchSavesDuringOurSaves();
    void mednafen_data();
    void mednafen();
    void ares();
    void retroArchLive();

private:
    // Loads path in a fresh main window, types the new level for character 1 and
    // saves with File, Save; the format named in the status bar is checked.
    void editLevel(const QString &path, const QString &format, int level);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestEmulatorRoundTrip::initTestCase()
{
    // Nothing is skipped: a machine without the emulators fails here with the reason.
    QStringList missing;
    if (QStandardPaths::findExecutable(QStringLiteral("retroarch")).isEmpty())
        missing << QStringLiteral("retroarch");
    for (const char *core : {"performance", "balanced"}) {
        if (!QFileInfo::exists(Cores +
                               QStringLiteral("/bsnes_mercury_%1_libretro.so").arg(QLatin1StringView(core))))
            missing << QStringLiteral("libretro-bsnes-mercury-%1").arg(QLatin1StringView(core));
    }
    if (!QFileInfo::exists(Mednafen))
        missing << QStringLiteral("mednafen");
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        missing << QStringLiteral("python3");
    if (!QFileInfo::exists(AresProgram))
        missing << QStringLiteral("ares");
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        missing << QStringLiteral("xvfb");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        missing << QStringLiteral("xdotool");
    if (!missing.isEmpty())
        QFAIL(qPrintable(
            QStringLiteral("the emulators this test runs are missing; tools/ensure-packages installs "
                           "them: %1")
                .arg(missing.join(u' '))));
}

void TestEmulatorRoundTrip::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestEmulatorRoundTrip::cleanup()
{
    m_dir.reset();
}

void TestEmulatorRoundTrip::editLevel(const QString &path, const QString &format, int level)
{
    MessageRecorder recorder;
    // Our program's work RAM holds what the emulator put there at power-on, which the
    // game's lists would not hold: the load asks once, and is answered "Open Anyway".
    recorder.answers = {0};
    MainForm form;
    form.show();
    loadThroughMenu(form, path);
    QCOMPARE(form.fileChooser().fileName(), path);
    for (const ShownMessage &message : recorder.messages)
        QVERIFY2(message.text.contains(QStringLiteral("Open it anyway?")), qPrintable(message.text));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("lblFileFormat"))->text(), format);

    auto *box = form.findChild<QLineEdit *>(levelBox());
    QVERIFY(box);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, QString::number(level));
    const size_t before = recorder.messages.size();
    form.findChild<QAction *>(QStringLiteral("mnuSave"))->trigger();
    for (size_t i = before; i < recorder.messages.size(); ++i)
        QFAIL(qPrintable(recorder.messages[i].text));
}

void TestEmulatorRoundTrip::retroArch_data()
{
    QTest::addColumn<QString>("core");
    QTest::addColumn<bool>("compressed");
    QTest::addColumn<int>("sramKiB");
    QTest::addColumn<QString>("format");
    QTest::newRow("bsnes-mercury Performance, compressed")
        << "performance" << true << 0
        << "RetroArch state (bsnes-mercury core, Performance profile), compressed";
    QTest::newRow("bsnes-mercury Balanced, 8 KiB cartridge RAM, uncompressed")
        << "balanced" << false << 8 << "RetroArch state (bsnes-mercury core, Balanced profile), uncompressed";
}

void TestEmulatorRoundTrip::retroArch()
{
    QFETCH(QString, core);
    QFETCH(bool, compressed);
    QFETCH(int, sramKiB);
    QFETCH(QString, format);
    const QDir folder(m_dir->path());
    RetroArch retroarch(folder);
    const QString started = retroarch.startOnTestProgram(core, compressed, sramKiB);
    QVERIFY2(started.isEmpty(), qPrintable(started));

    const QString state = retroarch.statePath();
    retroarch.send("SAVE_STATE");
    QVERIFY2(waitFor([&] { return QFileInfo(state).size() > 0; }, 30000),
             qPrintable(QStringLiteral("RetroArch wrote no state:\n") + retroarch.log().right(2000)));
    QTest::qWait(500); // the state is written in one go; let it be closed

    const QByteArray address = QByteArray::number(levelAddress(), 16);
    const QByteArray before = retroarch.ask("READ_CORE_RAM " + address + " 1");
    const QByteArray prefix = "READ_CORE_RAM " + address + ' ';
    bool shownRead = false;
    const int shown = before.startsWith(prefix) ? before.mid(prefix.size()).toInt(&shownRead, 16) : -1;
    QVERIFY2(shownRead, before.constData());
    const int level = levelOtherThan(shown);

    editLevel(state, format, level);
    if (QTest::currentTestFailed())
        return;

    // RetroArch loads the edited state and shows the new level in its work RAM.
    retroarch.send("LOAD_STATE");
    QByteArray now;
    const bool loaded = waitFor(
        [&] {
            now = retroarch.ask("READ_CORE_RAM " + address + " 1");
            return now.toUpper() == (prefix + QByteArray::number(level, 16)).toUpper();
        },
        20000);
    QVERIFY2(loaded, qPrintable(QStringLiteral("RetroArch shows \"%1\"; its log:\n%2")
                                    .arg(QString::fromLatin1(now), retroarch.log().right(2000))));
}

// RetroArch saves the state every few milliseconds, from its own thread, while the
// document saves a new level into the same file again and again; every other save
// swaps its new file in slowly. After each of our saves one of three things is true,
// and the save says which: the file holds our save and nothing RetroArch saved was
// lost; or the file holds our save and RetroArch's displaced save is kept, whole, in the
// backups folder; or the save failed, saying so, and the file holds RetroArch's save.
void TestEmulatorRoundTrip::retroArchSavesDuringOurSaves()
{
    // Saves of ours until at least Saves were made and RetroArch saved during at least
    // Overlapped of them, however long that takes; MaximumSaves only stops a run that
    // cannot get there, and says how far it got.
    constexpr int Saves = 40;
    constexpr int Overlapped = 3;
    constexpr int MaximumSaves = 200;
    const QDir folder(m_dir->path());
    RetroArch retroarch(folder);
    const QString started = retroarch.startOnTestProgram(QStringLiteral("performance"), true);
    QVERIFY2(started.isEmpty(), qPrintable(started));

    const QString state = retroarch.statePath();
    retroarch.send("SAVE_STATE");
    std::optional<StateFormats::DecodedState> first;
    QVERIFY2(waitFor(
                 [&] {
                     first = decoded(Fixture::read(state));
                     return first.has_value();
                 },
                 30000),
             qPrintable(QStringLiteral("RetroArch wrote no state:\n") + retroarch.log().right(2000)));
    // Our program never touches work RAM: every save of RetroArch holds this level.
    const int emulatorLevel = levelIn(*first);
    QDir(Backups::folder()).removeRecursively();

    // The pass of the main window over character 1's statistics; the level changes.
    std::vector<FieldAt> fields;
    size_t level = 0;
    for (const CharacterField &field : CharacterFields) {
        if (field.key == "LEVEL")
            level = fields.size();
        fields.push_back({Region::characterBlockOffset(1) + field.offsetInBlock, field.width});
    }
    StateDocument document;
    QVERIFY(openDocument(document, state));
    QVERIFY2(document.read(fields), qPrintable(document.lastPass().errorString()));
    const auto restoreCalls = qScopeGuard([] { fileSystemCalls() = systemFileCalls(); });

    std::atomic<bool> sending{true};
    std::atomic<int> commandsSent{0};
    const qsizetype savesBefore = retroarch.savesLogged();
    // Bursts of saves a few milliseconds apart, with pauses of tens of milliseconds:
    // RetroArch's saves meet every step of ours, and some of ours end in a quiet moment.
    std::thread sender([&] {
        const CommandPort commands;
        std::minstd_rand intervals(1);
        while (sending) {
            commands.send(retroarch.port(), "SAVE_STATE");
            ++commandsSent;
            const auto gap = intervals() % 4 == 0 ? 20 + intervals() % 40 : 1 + intervals() % 8;
            std::this_thread::sleep_for(std::chrono::milliseconds(qint64(gap)));
        }
    });
    const auto stopSending = [&] {
        sending = false;
        if (sender.joinable())
            sender.join();
    };
    const auto stopAtEnd = qScopeGuard(stopSending);

    // A failed save says so; one that met RetroArch's file emptied for its save (on a
    // busy machine RetroArch may stall there) says the file was being written.
    const QRegularExpression notSaved(
        QStringLiteral("not saved|Nothing was saved|It changed on disk a moment ago"));
    int saves = 0;
    int plain = 0;
    int kept = 0;
    int failed = 0;
    int conflicts = 0;
    int overlapped = 0;
    qsizetype savedDuring = 0;
    int unseen = 0;
    std::optional<int> lastSaved;
    QElapsedTimer took;
    took.start();
    for (; saves < Saves || overlapped < Overlapped; ++saves) {
        if (saves == MaximumSaves) {
            QFAIL(qPrintable(QStringLiteral("RetroArch saved during only %1 of %2 saves of ours; %3 were "
                                            "wanted")
                                 .arg(overlapped)
                                 .arg(saves)
                                 .arg(Overlapped)));
        }
        const int value = 1 + saves + (1 + saves >= emulatorLevel ? 1 : 0);
        fileSystemCalls().exchange = saves % 2 == 1 ? slowExchange : systemFileCalls().exchange;
        // The file this save reads, held open: RetroArch writes its saves into it in
        // place, and our save puts a new file in its place.
        const int read = ::open(QFile::encodeName(state).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(read >= 0);
        const auto closeRead = qScopeGuard([&] { ::close(read); });

        std::vector<int> baseline;
        for (const FieldAt &field : fields)
            baseline.push_back(document.storedValue(field).value_or(-1));
        const std::array changes{FieldChange{level, value}};
        const qsizetype loggedBefore = retroarch.savesLogged();
        SaveStateFile::WriteOutcome outcome = document.write(fields, baseline, changes);
        if (outcome == SaveStateFile::WriteOutcome::Conflict) {
            // RetroArch's level came back since our last save: save ours over it, as
            // "Save My Changes" does.
            ++conflicts;
            outcome = document.write(fields, baseline, changes, true);
        }
        const SaveStateFile &pass = document.lastFilePass();
        const QByteArray left = outcome == SaveStateFile::WriteOutcome::Written
                                    ? contentsWhile(state, pass.stamp())
                                    : QByteArray();
        const qsizetype loggedDuring = retroarch.savesLogged() - loggedBefore;
        savedDuring += loggedDuring;
        overlapped += loggedDuring > 0 ? 1 : 0;
        const HeldFile old = afterSave(read);
        const std::optional<StateFormats::DecodedState> displaced = decoded(old.bytes);
        // For a failure: the save, and what it said.
        const QString what =
            QStringLiteral("Save %1 of level %2 (\"%3\").")
                .arg(saves)
                .arg(value)
                .arg(outcome == SaveStateFile::WriteOutcome::Failed ? pass.errorString() : pass.note());
        if (old.displaced)
            QVERIFY2(displaced,
                     qPrintable(what + QStringLiteral(" The file it displaced holds no whole state.")));
        const auto checkKept = [&] {
            const QByteArray bytes = Fixture::read(pass.keptOtherSave());
            QCOMPARE(QFileInfo(pass.keptOtherSave()).absolutePath(), QDir(Backups::folder()).absolutePath());
            QVERIFY2(decoded(bytes), qPrintable(what));
            QVERIFY2(bytes != left, qPrintable(what));
            // What RetroArch wrote into the displaced file, to the last byte.
            if (old.displaced)
                COMPARE_BYTES(bytes, old.bytes);
        };

        lastSaved.reset();
        if (outcome == SaveStateFile::WriteOutcome::Written) {
            lastSaved = value;
            QVERIFY2(old.displaced,
                     qPrintable(what + QStringLiteral(" The file it read is still in place.")));
            std::optional<StateFormats::DecodedState> ours;
            if (left.isEmpty()) {
                ++unseen; // RetroArch saved over ours before it could be looked at
            } else {
                ours = decoded(left);
                QVERIFY2(ours, qPrintable(what));
                QCOMPARE(levelIn(*ours), value);
            }
            if (pass.note().isEmpty()) {
                ++plain;
                // Nothing RetroArch wrote after our read vanished with the displaced file:
                // it holds the state our save was made from.
                if (ours)
                    QVERIFY2(sameButLevel(*ours, *displaced),
                             qPrintable(what + QStringLiteral(" RetroArch's save into the file was lost.")));
            } else {
                ++kept;
                QVERIFY2(!pass.keptOtherSave().isEmpty(), qPrintable(what));
                checkKept();
            }
        } else {
            QVERIFY2(outcome == SaveStateFile::WriteOutcome::Failed, qPrintable(what));
            ++failed;
            QVERIFY2(pass.errorString().contains(notSaved), qPrintable(what));
            if (!pass.keptOtherSave().isEmpty())
                checkKept();
            const std::optional<StateFormats::DecodedState> now = wholeStateAt(state);
            QVERIFY2(now, qPrintable(what + QStringLiteral(" The file holds no whole state.")));
            QCOMPARE(levelIn(*now), emulatorLevel);
        }
        if (QTest::currentTestFailed())
            return;
    }
    const qint64 elapsed = took.elapsed();

    // Once RetroArch finished the saves it was asked for, the file is one of them, whole.
    stopSending();
    FileStamp settledStamp;
    int stillFor = 0;
    QVERIFY2(waitFor(
                 [&] {
                     struct stat info {
                     };
                     const FileStamp seen = ::stat(QFile::encodeName(state).constData(), &info) == 0
                                                ? stampOf(info)
                                                : FileStamp();
                     stillFor = seen == settledStamp ? stillFor + 1 : 0;
                     settledStamp = seen;
                     return stillFor >= 2;
                 },
                 10000),
             "RetroArch's file did not stand still for two looks within 10 s (a limit that only "
             "stops a hang)");
    const std::optional<StateFormats::DecodedState> last = decoded(Fixture::read(state));
    QVERIFY(last);
    // RetroArch's, or our last save when RetroArch saved no more after it.
    if (levelIn(*last) != emulatorLevel)
        QCOMPARE(levelIn(*last), lastSaved.value_or(emulatorLevel));
    const QStringList others =
        QDir(Backups::folder()).entryList({QStringLiteral("*-other-program*")}, QDir::Files);
    for (const QString &name : others)
        QVERIFY2(decoded(Fixture::read(QDir(Backups::folder()).filePath(name))), qPrintable(name));

    qInfo("%d saves of ours in %lld ms: %d saved, %d saved keeping RetroArch's save, %d failed; %d found "
          "RetroArch's level and were saved over it. RetroArch began %lld saves during %d of ours, %lld "
          "in all of %d asked for; %d of ours it saved over before they could be read back",
          saves, elapsed, plain, kept, failed, conflicts, qlonglong(savedDuring), overlapped,
          qlonglong(retroarch.savesLogged() - savesBefore), commandsSent.load(), unseen);
}

void TestEmulatorRoundTrip::mednafen_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<bool>("compressed");
    QTest::addColumn<QString>("format");
    QTest::newRow("snes, compressed") << "snes" << true << "Mednafen state (snes module), compressed";
    QTest::newRow("snes_faust, uncompressed")
        << "snes_faust" << false << "Mednafen state (snes_faust module), uncompressed";
}

void TestEmulatorRoundTrip::mednafen()
{
    QFETCH(QString, module);
    QFETCH(bool, compressed);
    QFETCH(QString, format);
    const QDir folder(m_dir->path());
    const QString rom = folder.filePath(QStringLiteral("test.sfc"));
    const QString made = makeRom(rom);
    QVERIFY2(made.isEmpty(), qPrintable(made));

    // Mednafen loads the automatic state of a game when it starts and saves it when it
    // is ended, as by Ctrl+C.
    const QString logPath = folder.filePath(QStringLiteral("mednafen.log"));
    const auto run = [&]() -> QString {
        QProcess mednafen;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), folder.path());
        environment.insert(QStringLiteral("SDL_VIDEODRIVER"), QStringLiteral("dummy"));
        environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        mednafen.setProcessEnvironment(environment);
        mednafen.setProcessChannelMode(QProcess::MergedChannels);
        mednafen.setStandardOutputFile(logPath, QIODevice::Append);
        const qint64 logStart = QFileInfo(logPath).size();
        mednafen.start(Mednafen, {QStringLiteral("-sound"), QStringLiteral("0"), QStringLiteral("-autosave"),
                                  QStringLiteral("1"), QStringLiteral("-force_module"), module,
                                  QStringLiteral("-filesys.state_comp_level"),
                                  compressed ? QStringLiteral("6") : QStringLiteral("-1"), rom});
        const auto logSince = [&] {
            QFile file(logPath);
            return file.open(QIODevice::ReadOnly) && file.seek(std::max<qint64>(logStart, 0))
                       ? QString::fromLocal8Bit(file.readAll())
                       : QString();
        };
        // Running once it has set up its (invisible) window; then a moment of play.
        if (!waitFor([&] { return logSince().contains(QStringLiteral("Destination Rectangle")); }, 60000)) {
            mednafen.kill();
            mednafen.waitForFinished();
            return QStringLiteral("Mednafen did not start the game:\n") + logSince();
        }
        QTest::qWait(1000);
        ::kill(pid_t(mednafen.processId()), SIGINT);
        if (!mednafen.waitForFinished(30000)) {
            mednafen.kill();
            return QStringLiteral("Mednafen did not end when told to");
        }
        return {};
    };
    const QString first = run();
    QVERIFY2(first.isEmpty(), qPrintable(first));
    const QStringList states = QDir(folder.filePath(QStringLiteral(".mednafen/mcs")))
                                   .entryList({QStringLiteral("*.mca")}, QDir::Files);
    QCOMPARE(states.size(), 1);
    const QString state = folder.filePath(QStringLiteral(".mednafen/mcs/") + states.front());
    StateFormats::Problem problem;
    const std::optional<StateFormats::DecodedState> madeState =
        StateFormats::decode(Fixture::read(state), &problem);
    QVERIFY2(madeState, qPrintable(problem.text));
    const int level = levelOtherThan(uchar(madeState->stream[madeState->wram + levelAddress()]));

    editLevel(state, format, level);
    if (QTest::currentTestFailed())
        return;
    const QByteArray edited = Fixture::read(state);

    const QString second = run();
    QVERIFY2(second.isEmpty(), qPrintable(second));
    const QByteArray saved = Fixture::read(state);
    QVERIFY2(saved != edited, "Mednafen did not save the state again");
    const std::optional<StateFormats::DecodedState> decoded = StateFormats::decode(saved, &problem);
    QVERIFY2(decoded, qPrintable(problem.text));
    // Had Mednafen refused the edited state, it would have started the program afresh
    // and saved power-on RAM here.
    QCOMPARE(int(uchar(decoded->stream[decoded->wram + levelAddress()])), level);
}

// ares saves the state into slot 1 while F2 is held down and loads it while F4 is; each
// run starts the program afresh, with random work RAM, so the level it saves after the
// load is ours only when the load took.
void TestEmulatorRoundTrip::ares()
{
    const QDir folder(m_dir->path());
    const QString rom = folder.filePath(QStringLiteral("test.sfc"));
    const QString made = makeRom(rom);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    VirtualDisplay display;
    const QString displayed = display.start(folder);
    QVERIFY2(displayed.isEmpty(), qPrintable(displayed));
    const QString state = folder.filePath(QStringLiteral("test.bs1"));

    // A run of ares that holds keys down in turn, a second apart, and ends once the slot
    // holds a whole state other than before.
    const auto run = [&](const QStringList &keys, const QByteArray &before) -> QString {
        Ares ares(folder, display.name());
        QString problem = ares.start(rom);
        for (qsizetype i = 0; i < keys.size() && problem.isEmpty(); ++i) {
            if (i > 0)
                QTest::qWait(1000);
            problem = ares.hold(keys[i]);
        }
        if (!problem.isEmpty())
            return problem + QStringLiteral("\nares wrote:\n") + ares.log();
        // ares writes the file in one go: it is whole once it decodes and keeps its size.
        qsizetype lastSize = -1;
        const bool saved = waitFor(
            [&] {
                const QByteArray bytes = Fixture::read(state);
                const bool whole = !bytes.isEmpty() && bytes != before && bytes.size() == lastSize &&
                                   decoded(bytes).has_value();
                lastSize = bytes.size();
                return whole;
            },
            30000);
        if (!saved)
            return QStringLiteral("ares saved no new state into %1 within 30 s; it wrote:\n").arg(state) +
                   ares.log();
        ares.end();
        return {};
    };

    const QString first = run({QStringLiteral("F2")}, {});
    QVERIFY2(first.isEmpty(), qPrintable(first));
    StateFormats::Problem problem;
    const std::optional<StateFormats::DecodedState> madeState =
        StateFormats::decode(Fixture::read(state), &problem);
    QVERIFY2(madeState, qPrintable(problem.text));
    QCOMPARE(madeState->name, QStringLiteral("ares state"));
    const int level = levelOtherThan(levelIn(*madeState));

    editLevel(state, QStringLiteral("ares state"), level);
    if (QTest::currentTestFailed())
        return;
    const QByteArray edited = Fixture::read(state);
    const std::optional<StateFormats::DecodedState> editedState = decoded(edited);
    QVERIFY(editedState);

    const QString second = run({QStringLiteral("F4"), QStringLiteral("F2")}, edited);
    QVERIFY2(second.isEmpty(), qPrintable(second));
    const std::optional<StateFormats::DecodedState> saved =
        StateFormats::decode(Fixture::read(state), &problem);
    QVERIFY2(saved, qPrintable(problem.text));
    QCOMPARE(levelIn(*saved), level);
    // Our program leaves work RAM alone: all of it is what ares loaded, but for the three
    // bytes at $01FD where the processor pushes its flags and address as it resets. A state
    // ares saved in its first moment after power-on was taken before that push, and the
    // push then comes after the load.
    const QByteArray editedWram = editedState->stream.mid(editedState->wram, StateFormats::WramSize);
    QByteArray savedWram = saved->stream.mid(saved->wram, StateFormats::WramSize);
    savedWram.replace(0x1FD, 3, editedWram.mid(0x1FD, 3));
    const std::vector<qint64> changed = Fixture::differences(savedWram, editedWram);
    QStringList where;
    for (size_t i = 0; i < std::min<size_t>(changed.size(), 8); ++i)
        where << QString::number(changed[i], 16);
    QVERIFY2(changed.empty(),
             qPrintable(QStringLiteral("ares's work RAM differs from the edited state's in %1 bytes, at %2")
                            .arg(changed.size())
                            .arg(where.join(QStringLiteral(", ")))));
}

// The main window connected to the game RetroArch runs, through its command port: the
// boxes show the game's values, a save changes exactly the field's bytes of all 128 KiB
// of work RAM (the test program never writes there itself), and once RetroArch has quit
// a save says so in one message and the window stays usable.
void TestEmulatorRoundTrip::retroArchLive()
{
    RetroArch retroarch(QDir(m_dir->path()));
    const QString started = retroarch.startOnTestProgram(QStringLiteral("balanced"), false);
    QVERIFY2(started.isEmpty(), qPrintable(started));
    RetroArchPort port(QStringLiteral("127.0.0.1"), retroarch.port());
    const auto workRam = [&port]() -> std::optional<QByteArray> {
        const GameMemory::Span whole{0, StateFormats::WramSize};
        const std::optional<std::vector<QByteArray>> read = port.read({&whole, 1}, nullptr);
        return read ? std::optional(read->front()) : std::nullopt;
    };
    const std::optional<QByteArray> before = workRam();
    QVERIFY2(before, qPrintable(port.errorString()));

    MessageRecorder recorder;
    recorder.answers = {0}; // power-on RAM is no game's: "Open Anyway", where asked
    MainForm form;
    form.show();
    QVERIFY(form.connectToGame(QStringLiteral("127.0.0.1"), retroarch.port()));
    for (const ShownMessage &message : recorder.messages)
        QVERIFY2(message.text.contains(QStringLiteral("Open it anyway?")), qPrintable(message.text));
    QCOMPARE(form.windowTitle(), QStringLiteral("test (RetroArch)[*] — Lumenward Save State Editor"));
    auto *box = form.findChild<QLineEdit *>(levelBox());
    QVERIFY(box);
    QCOMPARE(box->text(), QString::number(uchar((*before)[levelAddress()])));

    const int level = levelOtherThan(uchar((*before)[levelAddress()]));
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(level));
    const size_t asked = recorder.messages.size();
    form.findChild<QAction *>(QStringLiteral("mnuSave"))->trigger();
    QCOMPARE(recorder.messages.size(), asked);
    const std::optional<QByteArray> after = workRam();
    QVERIFY2(after, qPrintable(port.errorString()));
    QByteArray expected = *before;
    expected[levelAddress()] = char(level);
    const std::vector<qint64> changed = Fixture::differences(*after, expected);
    QVERIFY2(changed.empty(), Fixture::describeDifferences(*after, expected).constData());
    QVERIFY(!form.isWindowModified());

    // RetroArch quits: the next save ends with one message that says it stopped answering
    // and the values are still in the window, which keeps its value; the status bar names
    // the connection as lost.
    retroarch.send("QUIT");
    QVERIFY(waitFor([&] { return !port.content(); }, 30000));
    box->selectAll();
    QTest::keyClicks(box, QString::number(level == 77 ? 78 : 77));
    form.findChild<QAction *>(QStringLiteral("mnuSave"))->trigger();
    QCOMPARE(recorder.messages.size(), asked + 1);
    const QString &message = recorder.messages.back().text;
    const QString where = QStringLiteral("RetroArch at 127.0.0.1:%1").arg(retroarch.port());
    QVERIFY2(
        message.startsWith(where + QStringLiteral(" stopped answering (it answered until ")) &&
            message.endsWith(QStringLiteral("): nothing was saved; your values are still in the windows.")),
        qPrintable(message));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("lblFileFormat"))->text(),
             where + QStringLiteral(": connection lost"));
    QVERIFY(form.isWindowModified());
    QVERIFY(form.findChild<QAction *>(QStringLiteral("mnuSave"))->isEnabled());
}

QTEST_MAIN(TestEmulatorRoundTrip)
#include "tst_EmulatorRoundTrip.moc"
