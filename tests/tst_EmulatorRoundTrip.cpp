// The editor's windows against the real emulators Debian packages: the emulator makes
// a state of our own test program (tools/make-test-rom), the main window changes a
// value and saves, and the emulator loads the result and shows the value in its work
// RAM. RetroArch runs headless with a bsnes-mercury core and is driven through its
// network command port on the loopback interface; Mednafen runs without a display and
// saves its state on the way out, loading it again when it starts.

#include "CharacterFields.h"
#include "MainForm.h"
#include "RegionIndex.h"
#include "StateFormats.h"
#include "TestSupport.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <functional>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

const QString Cores = QStringLiteral("/usr/lib/x86_64-linux-gnu/libretro");
const QString Mednafen = QStringLiteral("/usr/games/mednafen");
// 77 is 4D in hexadecimal: retroArch() looks for that text in the command port's answer,
// mednafen() for the byte in the decoded state.
constexpr int Level = 77;

// Character 1's level: its place in WRAM and its box.
qint64 levelAddress()
{
    // The block's offset is counted in a layout whose work RAM begins at ZsnesWram. Taking that
    // away leaves an offset from the start of work RAM, which is what READ_CORE_RAM and the
    // decoded state's wram position are used with.
    for (const CharacterField &field : CharacterFields) {
        if (field.key == "LEVEL")
            return Region::characterBlockOffset(1) + field.offsetInBlock - StateFormats::ZsnesWram;
    }
    // qFatal does not return, so the function needs no value for a table without the field.
    qFatal("no LEVEL field");
}

QString levelBox()
{
    for (const CharacterField &field : CharacterFields) {
        // The name is built from pointer and length, so it does not depend on a terminating zero.
        if (field.key == "LEVEL")
            return QString::fromLatin1(field.box.data(), qsizetype(field.box.size()));
    }
    qFatal("no LEVEL field");
}

// Makes our test program; empty text on success, the reason otherwise.
QString makeRom(const QString &rom, int sramKiB = 0)
{
    QProcess maker;
    maker.start(QStringLiteral("python3"), {QStringLiteral(LUMENWARD_SOURCE_DIR "/tools/make-test-rom"), rom,
                                            QStringLiteral("--sram-kib"), QString::number(sramKiB)});
    // waitForFinished is also false when python3 could not be started; the reason then carries no
    // error output, only the fixed text.
    if (!maker.waitForFinished(30000) || maker.exitCode() != 0)
        return QStringLiteral("tools/make-test-rom failed: %1")
            .arg(QString::fromLocal8Bit(maker.readAllStandardError()));
    return {};
}

// A UDP socket on the loopback interface, for RetroArch's command port.
class CommandPort final
{
public:
    // The socket is never bound by hand: the first sendto gives it a port of its own, and answers
    // come back to that port.
    CommandPort() : m_socket(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0))
    {
        // Limits each recv to 300 ms, so that ask() comes back empty instead of hanging while
        // RetroArch is not listening yet.
        timeval wait{0, 300 * 1000};
        ::setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    }
    ~CommandPort() { ::close(m_socket); }
    // The destructor closes the descriptor, so a copy would close it a second time.
    CommandPort(const CommandPort &) = delete;
    CommandPort &operator=(const CommandPort &) = delete;

    // A port nobody listens on now, for RetroArch to take.
    static quint16 freePort()
    {
        // The address is left with port 0, which makes bind pick any unused port; getsockname then
        // tells which one it was. The probe is closed before returning, as RetroArch could not
        // bind the port while it is held.
        const int probe = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(probe, reinterpret_cast<sockaddr *>(&address), sizeof address);
        ::getsockname(probe, reinterpret_cast<sockaddr *>(&address), &length);
        ::close(probe);
        return ntohs(address.sin_port);
    }

    // Sending over UDP does not tell whether anyone received the command. The callers see its
    // effect instead: an answer, a state file or a changed byte of work RAM.
    void send(quint16 port, const QByteArray &command) const
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        ::sendto(m_socket, command.constData(), size_t(command.size()), 0,
                 reinterpret_cast<sockaddr *>(&address), sizeof address);
    }

    // The answer to command, or empty after a short wait.
    QByteArray ask(quint16 port, const QByteArray &command) const
    {
        send(port, command);
        char answer[4096];
        const ssize_t got = ::recv(m_socket, answer, sizeof answer, 0);
        // recv gives -1 when the 300 ms run out, which becomes an empty answer. Trimming drops the
        // line end, so that answers can be compared and tested with endsWith.
        return got > 0 ? QByteArray(answer, got).trimmed() : QByteArray();
    }

private:
    int m_socket;
};

// Tries done() at once and then about every 100 ms, with events processed in between. The limit is
// looked at only after a failed try, so done() runs at least once, and a slow try can carry the
// wait a little past the limit.
bool waitFor(const std::function<bool()> &done, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QTest::qWait(100);
    }
    return true;
}

} // namespace

// Qt Test calls initTestCase() once, and init() and cleanup() around every row of the _data()
// functions, so each emulator starts with an empty folder. In the tests the order is fixed: make
// the program, let the emulator write a state, edit it with editLevel(), then have the same
// emulator load it.
class TestEmulatorRoundTrip final : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void retroArch_data();
    void retroArch();
    void mednafen_data();
    void mednafen();

private:
    // Loads path in a fresh main window, types the new level for character 1 and
    // saves with File, Save; the format named in the status bar is checked.
    void editLevel(const QString &path, const QString &format);

    // Holds the program, the states, the logs and the emulator's home folder for one row; deleting
    // the object removes them.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestEmulatorRoundTrip::initTestCase()
{
    // Nothing is skipped: a machine without the emulators fails here with the reason.
    QStringList missing;
    // Names are gathered first and reported together, so one run tells everything that has to be
    // installed. A failure here keeps the test functions from running.
    if (QStandardPaths::findExecutable(QStringLiteral("retroarch")).isEmpty())
        missing << QStringLiteral("retroarch");
    for (const char *core : {"performance", "balanced"}) {
        if (!QFileInfo::exists(Cores +
                               QStringLiteral("/bsnes_mercury_%1_libretro.so").arg(QLatin1StringView(core))))
            missing << QStringLiteral("libretro-bsnes-mercury-%1").arg(QLatin1StringView(core));
    }
    // Looked up by its full path, as mednafen() starts it that way and not through PATH.
    if (!QFileInfo::exists(Mednafen))
        missing << QStringLiteral("mednafen");
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        missing << QStringLiteral("python3");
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
    // RetroArch has been stopped by then: the scope guard in retroArch() runs when the test
    // function returns, before cleanup().
    m_dir.reset();
}

void TestEmulatorRoundTrip::editLevel(const QString &path, const QString &format)
{
    // Declared before the form, so that it outlives it: a message shown while the window is being
    // destroyed is still recorded and does not reach the handler that ends the run.
    MessageRecorder recorder;
    // Our program's work RAM holds what the emulator put there at power-on, which the
    // game's lists would not hold: the load asks once, and is answered "Open Anyway".
    recorder.answers = {0};
    MainForm form;
    form.show();
    loadThroughMenu(form, path);
    QCOMPARE(form.comDlg().fileName(), path);
    // A load without any message passes too; one with a different message fails with its text.
    for (const ShownMessage &message : recorder.messages)
        QVERIFY2(message.text.contains(QStringLiteral("Open it anyway?")), qPrintable(message.text));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("lblFileFormat"))->text(), format);

    auto *box = form.findChild<QLineEdit *>(levelBox());
    QVERIFY(box);
    // The value is typed with key events, as a user does it. QLineEdit::setText() would not emit
    // textEdited, so code listening for a user's edit would not run.
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, QString::number(Level));
    // Separates the load's messages from those of the save. With one question at load, before is 1
    // and the loop below starts at index 1, so any message the save adds is a failure.
    const size_t before = recorder.messages.size();
    form.findChild<QAction *>(QStringLiteral("mnuSave"))->trigger();
    for (size_t i = before; i < recorder.messages.size(); ++i)
        QFAIL(qPrintable(recorder.messages[i].text));
}

void TestEmulatorRoundTrip::retroArch_data()
{
    // String literals streamed into a row are stored as QString, which is why these columns have
    // that type. The core's name becomes part of the library's file name, and format is the exact
    // text expected in the window's label.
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
    const QString rom = folder.filePath(QStringLiteral("test.sfc"));
    const QString made = makeRom(rom, sramKiB);
    QVERIFY2(made.isEmpty(), qPrintable(made));

    // Chosen before the settings are written, because the same number goes into the configuration
    // and into each command sent later.
    const quint16 port = CommandPort::freePort();
    const QString states = folder.filePath(QStringLiteral("states"));
    QVERIFY(folder.mkpath(states));
    QFile config(folder.filePath(QStringLiteral("retroarch.cfg")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    // The null drivers need no display, sound card or input device, and the directories keep what
    // RetroArch writes inside the row's folder. quit_press_twice is off so that the single QUIT of
    // the scope guard is enough, and pause_nonactive so that the program runs without a focused
    // window. Compression follows the row, since the expected format names it.
    const QList<std::pair<const char *, QString>> settings{
        {"video_driver", QStringLiteral("null")},
        {"audio_driver", QStringLiteral("null")},
        {"input_driver", QStringLiteral("null")},
        {"joypad_driver", QStringLiteral("null")},
        {"menu_driver", QStringLiteral("null")},
        {"midi_driver", QStringLiteral("null")},
        {"libretro_directory", Cores},
        {"libretro_info_path", QStringLiteral("/usr/share/libretro/info")},
        {"network_cmd_enable", QStringLiteral("true")},
        {"network_cmd_port", QString::number(port)},
        {"savestate_directory", states},
        {"savefile_directory", folder.path()},
        {"system_directory", folder.path()},
        {"savestate_file_compression", compressed ? QStringLiteral("true") : QStringLiteral("false")},
        {"savestate_thumbnail_enable", QStringLiteral("false")},
        {"quit_press_twice", QStringLiteral("false")},
        {"config_save_on_exit", QStringLiteral("false")},
        {"pause_nonactive", QStringLiteral("false")},
        {"history_list_enable", QStringLiteral("false")},
    };
    for (const auto &[key, value] : settings)
        config.write(QStringLiteral("%1 = \"%2\"\n").arg(QLatin1StringView(key), value).toUtf8());
    // Closing writes out what is still buffered; RetroArch reads the file as soon as it starts.
    config.close();

    QProcess retroarch;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Keeps libdbus from aborting the process over a warning.
    environment.insert(QStringLiteral("DBUS_FATAL_WARNINGS"), QStringLiteral("0"));
    // With its home in the temporary folder, RetroArch neither reads nor changes the files of the
    // user who runs the test.
    environment.insert(QStringLiteral("HOME"), folder.path());
    retroarch.setProcessEnvironment(environment);
    // Both output channels go to one file, which log() can read while RetroArch is still running.
    retroarch.setProcessChannelMode(QProcess::MergedChannels);
    retroarch.setStandardOutputFile(folder.filePath(QStringLiteral("retroarch.log")));
    retroarch.start(QStringLiteral("retroarch"),
                    {QStringLiteral("--verbose"), QStringLiteral("--config"), config.fileName(),
                     QStringLiteral("-L"), Cores + QStringLiteral("/bsnes_mercury_%1_libretro.so").arg(core),
                     rom});
    const CommandPort commands;
    // Runs on every way out, including the returns hidden in QVERIFY2. It is declared after
    // retroarch and commands, so it is destroyed before them and can still use both. RetroArch
    // gets ten seconds to quit by itself and is killed after that.
    const auto stop = qScopeGuard([&] {
        commands.send(port, "QUIT");
        if (!retroarch.waitForFinished(10000))
            retroarch.kill();
        retroarch.waitForFinished(5000);
    });
    const auto log = [&] {
        QFile file(folder.filePath(QStringLiteral("retroarch.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll().right(2000))
                                              : QString();
    };
    // A datagram sent before the port is open is lost, so each try asks again. Any answer will do:
    // it shows that commands are being taken.
    QVERIFY2(waitFor([&] { return !commands.ask(port, "VERSION").isEmpty(); }, 60000),
             qPrintable(QStringLiteral("RetroArch did not answer on its command port:\n") + log()));

    // RetroArch names the state after the program: test.sfc gives test.state.
    const QString state = QDir(states).filePath(QStringLiteral("test.state"));
    commands.send(port, "SAVE_STATE");
    // SAVE_STATE is not answered here, so the file is the sign that it worked. QFileInfo gives
    // size 0 for a missing file as for an empty one, and the wait covers both.
    QVERIFY2(waitFor([&] { return QFileInfo(state).size() > 0; }, 30000),
             qPrintable(QStringLiteral("RetroArch wrote no state:\n") + log()));
    QTest::qWait(500); // the state is written in one go; let it be closed

    // The command takes the address in hexadecimal, without a prefix.
    const QByteArray address = QByteArray::number(levelAddress(), 16);
    const QByteArray before = commands.ask(port, "READ_CORE_RAM " + address + " 1");
    // Work RAM must not hold the new level already, or finding it after the load would prove
    // nothing.
    QVERIFY2(!before.isEmpty() && !before.toUpper().endsWith(' ' + QByteArray::number(Level, 16).toUpper()),
             before.constData());

    editLevel(state, format);
    // A failed check inside editLevel() returns only from there, so the test has to stop itself
    // before it hands an unedited state to the emulator.
    if (QTest::currentTestFailed())
        return;

    // RetroArch loads the edited state and shows the new level in its work RAM.
    commands.send(port, "LOAD_STATE");
    // Kept outside the lambda so that the failure text can show the last answer.
    QByteArray now;
    const bool loaded = waitFor(
        [&] {
            // The load may take effect some time after the command, so the byte is read again
            // until it matches. The whole answer is compared, command and address included, so an
            // answer to another command cannot pass; both sides are put in upper case because
            // hexadecimal digits may come in either.
            now = commands.ask(port, "READ_CORE_RAM " + address + " 1");
            return now.toUpper() ==
                   ("READ_CORE_RAM " + address + ' ' + QByteArray::number(Level, 16)).toUpper();
        },
        20000);
    QVERIFY2(
        loaded,
        qPrintable(
            QStringLiteral("RetroArch shows \"%1\"; its log:\n%2").arg(QString::fromLatin1(now), log())));
}

void TestEmulatorRoundTrip::mednafen_data()
{
    // The module is forced on Mednafen's command line, and its name also appears in the expected
    // format.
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
    // Plays the program once from start to saved state, and is called before and after the edit.
    // It returns the reason of a failure, or an empty text, because the QVERIFY macros contain a
    // plain return and cannot be used in a lambda with a result.
    const auto run = [&]() -> QString {
        QProcess mednafen;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), folder.path());
        // SDL's dummy drivers stand in for a display and a sound device.
        environment.insert(QStringLiteral("SDL_VIDEODRIVER"), QStringLiteral("dummy"));
        environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        mednafen.setProcessEnvironment(environment);
        mednafen.setProcessChannelMode(QProcess::MergedChannels);
        mednafen.setStandardOutputFile(logPath, QIODevice::Append);
        // Both runs append to one log. The size is taken before the start, so that the second run
        // waits for its own line: if the first left 5000 bytes, reading begins at byte 5000.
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
            // Killed and waited for before the log is read, so that the text holds all the output
            // there will be.
            mednafen.kill();
            mednafen.waitForFinished();
            return QStringLiteral("Mednafen did not start the game:\n") + logSince();
        }
        QTest::qWait(1000);
        ::kill(pid_t(mednafen.processId()), SIGINT);
        // SIGINT lets Mednafen leave in its own way and save the state, which kill() would
        // prevent. The file is read only after the process has ended, when it is complete.
        if (!mednafen.waitForFinished(30000)) {
            mednafen.kill();
            return QStringLiteral("Mednafen did not end when told to");
        }
        return {};
    };
    const QString first = run();
    QVERIFY2(first.isEmpty(), qPrintable(first));
    // The state's full name is not predicted: the folder is listed by extension. It lies under the
    // temporary folder because HOME points there.
    const QStringList states = QDir(folder.filePath(QStringLiteral(".mednafen/mcs")))
                                   .entryList({QStringLiteral("*.mca")}, QDir::Files);
    // Also guards states.front() below, which needs a list that is not empty.
    QCOMPARE(states.size(), 1);
    const QString state = folder.filePath(QStringLiteral(".mednafen/mcs/") + states.front());

    editLevel(state, format);
    if (QTest::currentTestFailed())
        return;
    // Read before the second run, which saves over the same file.
    const QByteArray edited = Fixture::read(state);

    const QString second = run();
    QVERIFY2(second.isEmpty(), qPrintable(second));
    const QByteArray saved = Fixture::read(state);
    // If the bytes were unchanged, the checks below would only see the editor's own output and say
    // nothing about Mednafen.
    QVERIFY2(saved != edited, "Mednafen did not save the state again");
    StateFormats::Problem problem;
    // The saved file may be compressed, so the level is looked up in the decoded stream, at the
    // start of work RAM plus levelAddress().
    const std::optional<StateFormats::DecodedState> decoded = StateFormats::decode(saved, &problem);
    QVERIFY2(decoded, qPrintable(problem.text));
    // Had Mednafen refused the edited state, it would have started the program afresh
    // and saved power-on RAM here.
    QCOMPARE(int(uchar(decoded->stream[decoded->wram + levelAddress()])), Level);
}

// Creates the QApplication that MainForm and the other widgets need before any test function runs.
QTEST_MAIN(TestEmulatorRoundTrip)
#include "tst_EmulatorRoundTrip.moc"
