// How fast the editor is where it can be: the character passes on a small and on a
// huge state file and against the bare system calls they need (one positioned read of
// the span; for a save also the write of the changed field and the flush), unpacking,
// changing and packing other emulators' compressed states against bare zlib, creating
// and showing the windows against a bare main window, the peak memory of each, the
// processor time the idle program uses with and without the Extra Stuff window, and the
// passes over a game RetroArch runs against bare requests and replies on its port, and
// the same through the usb2snes and NWA ports against the tests' stand-in servers.
//
// Run through ./bench; every option of Google Benchmark works as usual.

#include "Backups.h"
#include "CharacterTable.h"
#include "FileChooser.h"
#include "HeadlessRetroArch.h"
#include "LiveGame.h"
#include "MainForm.h"
#include "Messages.h"
#include "NwaPort.h"
#include "ResultCollector.h"
#include "RetroArchPort.h"
#include "SaveStateFile.h"
#include "SideEditor.h"
#include "SideEditors.h"
#include "StandInNwa.h"
#include "StandInUsb2Snes.h"
#include "StateFormats.h"
#include "StateValues.h"
#include "UnusualValues.h"
#include "Usb2SnesPort.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QNetworkProxy>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <QWindow>
#include <QtEndian>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr qint64 SmallLength = 272 * 1024;
// The largest state file a pass accepts; a larger one is refused by its size.
constexpr qint64 HugeLength = StateFormats::MaximumFileSize;

std::vector<ShownMessage> shownMessages;

// The two state files, in a temporary folder that goes when the program ends. Both
// hold the same first 272 KiB; the huge one is then stretched to 64 MiB, the largest
// file a pass accepts, without writing the rest, so it takes almost no disk space.
struct StateFiles {
    QTemporaryDir folder;
    QString small;
    QString huge;

    StateFiles()
    {
        QByteArray bytes(SmallLength, '\0');
        for (qint64 i = 0; i < SmallLength; ++i)
            bytes[i] = char((i * 37 + i / 251 + 11) & 0xFF);
        bytes.replace(0, SaveStateFile::Header.size(), SaveStateFile::Header);
        // The bytes the game's lists bound stay within them, so that a load asks nothing.
        const std::vector<FieldAt> &bounded = UnusualValues::fields();
        for (size_t i = 0; i < bounded.size(); ++i) {
            int value = uchar(bytes[bounded[i].offset]);
            while (!UnusualValues::isUsual(i, value))
                value /= 2;
            bytes[bounded[i].offset] = char(value);
        }
        small = create(QStringLiteral("small.zst"), bytes, SmallLength);
        huge = create(QStringLiteral("huge.zst"), bytes, HugeLength);
    }

    QString create(const QString &name, const QByteArray &bytes, qint64 length) const
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.resize(length))
            qFatal("cannot create %s", qPrintable(path));
        return path;
    }
};

StateFiles &stateFiles()
{
    static StateFiles files;
    return files;
}

const QString &stateFile(bool huge)
{
    return huge ? stateFiles().huge : stateFiles().small;
}

// Runs once unmeasured (a run's first save keeps a backup or a snapshot), then once an
// iteration; once says whether it succeeded (it skips the benchmark when it did not).
void measureAfterTheFirst(benchmark::State &state, const std::function<bool()> &once)
{
    if (!once())
        return;
    for (auto _ : state) {
        if (!once())
            break;
    }
}

// The character passes of the document layer, as File, Load and File, Save run them.
void loadPass(benchmark::State &state, bool huge)
{
    const QString path = stateFile(huge);
    for (auto _ : state) {
        SaveStateFile file(path);
        std::optional<CharacterTable> table = readCharacterTable(file);
        if (!table) {
            state.SkipWithError(qPrintable(file.errorString()));
            break;
        }
        benchmark::DoNotOptimize(table);
    }
}

// A save of one changed field (character 1's HP), flushed: each run writes the other of
// two values, so that every run changes the file.
void savePass(benchmark::State &state, bool huge)
{
    const QString path = stateFile(huge);
    SaveStateFile reader(path);
    std::optional<CharacterTable> table = readCharacterTable(reader);
    if (!table) {
        state.SkipWithError(qPrintable(reader.errorString()));
        return;
    }
    // Each save changes one field, character 1's first byte of HP, back and forth.
    CharacterTable current = *table;
    auto saveOnce = [&] {
        CharacterTable next = current;
        next.record(1).values[0] ^= 1;
        SaveStateFile file(path);
        if (writeCharacterTable(file, current, next) != SaveStateFile::WriteOutcome::Written) {
            state.SkipWithError(qPrintable(file.errorString()));
            return false;
        }
        current = next;
        return true;
    };
    // The first save of a run backs the file up; that is not what is measured.
    measureAfterTheFirst(state, saveOnce);
}

// The floors: the system calls a pass cannot do without, with nothing checked beyond
// their results. A load opens the file, reads the span that holds the header and the
// fields with one positioned read and closes it; a save also writes the changed field
// and flushes.
constexpr qint64 CharacterSpan = 7072;
constexpr qint64 ChangedField = 6630; // character 1's HP

// With checked, the load floor also makes the two checks no pass may skip: the open
// that cannot block on a named pipe, and the fstat that tells a regular file.
void loadFloor(benchmark::State &state, bool huge, bool checked)
{
    const QByteArray path = QFile::encodeName(stateFile(huge));
    QByteArray span(CharacterSpan, Qt::Uninitialized);
    const int flags = checked ? O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY : O_RDONLY | O_CLOEXEC;
    for (auto _ : state) {
        const int fd = ::open(path.constData(), flags);
        struct stat info {
        };
        const bool ok = fd >= 0 && (!checked || (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))) &&
                        ::pread(fd, span.data(), size_t(span.size()), 0) == span.size();
        if (fd >= 0)
            ::close(fd);
        if (!ok) {
            state.SkipWithError("reading failed");
            break;
        }
        benchmark::DoNotOptimize(span.data());
    }
}

void saveFloor(benchmark::State &state, bool huge, bool flush)
{
    const QByteArray path = QFile::encodeName(stateFile(huge));
    QByteArray span(CharacterSpan, Qt::Uninitialized);
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
        bool ok = fd >= 0 && ::pread(fd, span.data(), size_t(span.size()), 0) == span.size();
        span[ChangedField] = char(span[ChangedField] ^ 1);
        ok = ok && ::pwrite(fd, span.constData() + ChangedField, 2, ChangedField) == 2 &&
             (!flush || ::fdatasync(fd) == 0);
        if (fd >= 0)
            ok = ::close(fd) == 0 && ok;
        if (!ok) {
            state.SkipWithError("writing failed");
            break;
        }
    }
}

// States real emulators wrote (tests/states): compressed RetroArch states, whose chunks
// are zlib streams (the bsnes-mercury core's, and the largest of the bsnes v115 family's,
// bsnes-hd's with 32 KiB of cartridge RAM), and a compressed Mednafen state, one gzip
// member.
struct PackedState {
    const char *name;  // in the benchmarks' names
    const char *file;  // in tests/states
    bool rzip = false; // RetroArch's chunks, or one gzip member
};
constexpr std::array<PackedState, 3> PackedStates{{
    {"RetroArch RZIP", "retroarch-bsnes-balanced-sram2k.state", true},
    {"RetroArch RZIP, bsnes-hd", "retroarch-bsnes-hd-beta-10.6-sram32k-ppufastoff-rzip.state", true},
    {"Mednafen gzip", "mednafen-faust.mca", false},
}};

const QByteArray &compressedState(size_t kind)
{
    static const std::array<QByteArray, PackedStates.size()> files = [] {
        std::array<QByteArray, PackedStates.size()> all;
        for (size_t i = 0; i < PackedStates.size(); ++i) {
            QFile file(QStringLiteral(LUMENWARD_SOURCE_DIR "/tests/states/") +
                       QLatin1StringView(PackedStates[i].file));
            if (!file.open(QIODevice::ReadOnly))
                qFatal("cannot read %s", qPrintable(file.fileName()));
            all[i] = file.readAll();
        }
        return all;
    }();
    return files[kind];
}

// What a save pass does with a packed state in memory: unpack it, change one byte of
// work RAM, pack it again.
void formatPass(benchmark::State &state, size_t kind)
{
    const QByteArray &file = compressedState(kind);
    for (auto _ : state) {
        StateFormats::Problem problem;
        std::optional<StateFormats::DecodedState> decoded = StateFormats::decode(file, &problem);
        if (!decoded) {
            state.SkipWithError(qPrintable(problem.text));
            break;
        }
        decoded->stream[decoded->wram + 0x0D48] = char(decoded->stream[decoded->wram + 0x0D48] ^ 1);
        QByteArray packed = StateFormats::encode(*decoded);
        benchmark::DoNotOptimize(packed);
    }
}

// The floor: bare zlib unpacking and packing of the same bytes, chunk by chunk for
// RetroArch (uncompress, compress2 at its level 6), as one gzip stream for Mednafen.
void formatFloor(benchmark::State &state, size_t kind)
{
    const QByteArray &file = compressedState(kind);
    const bool retroArch = PackedStates[kind].rzip;
    QByteArray text(8 * 1024 * 1024, Qt::Uninitialized);
    QByteArray packed(8 * 1024 * 1024, Qt::Uninitialized);
    for (auto _ : state) {
        bool ok = true;
        if (retroArch) {
            const quint32 chunk = qFromLittleEndian<quint32>(file.constData() + 8);
            qsizetype at = 20;
            while (ok && at < file.size()) {
                const quint32 length = qFromLittleEndian<quint32>(file.constData() + at);
                uLongf unpacked = chunk;
                ok = uncompress(reinterpret_cast<Bytef *>(text.data()), &unpacked,
                                reinterpret_cast<const Bytef *>(file.constData() + at + 4), length) == Z_OK;
                uLongf size = uLongf(packed.size());
                ok = ok && compress2(reinterpret_cast<Bytef *>(packed.data()), &size,
                                     reinterpret_cast<const Bytef *>(text.constData()), unpacked, 6) == Z_OK;
                at += 4 + length;
            }
        } else {
            z_stream in{};
            inflateInit2(&in, MAX_WBITS + 16);
            in.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(file.constData()));
            in.avail_in = uInt(file.size());
            in.next_out = reinterpret_cast<Bytef *>(text.data());
            in.avail_out = uInt(text.size());
            ok = inflate(&in, Z_FINISH) == Z_STREAM_END;
            const uLong unpacked = in.total_out;
            inflateEnd(&in);
            z_stream out{};
            deflateInit2(&out, 6, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY);
            out.next_in = reinterpret_cast<Bytef *>(text.data());
            out.avail_in = uInt(unpacked);
            out.next_out = reinterpret_cast<Bytef *>(packed.data());
            out.avail_out = uInt(packed.size());
            ok = ok && deflate(&out, Z_FINISH) == Z_STREAM_END;
            deflateEnd(&out);
        }
        if (!ok) {
            state.SkipWithError("zlib failed");
            break;
        }
        benchmark::DoNotOptimize(packed.data());
    }
}

// Shows a window and lets it be exposed and painted, as the event loop would.
void showAndSettle(QWidget *window)
{
    window->show();
    for (int i = 0; i < 100 && !(window->windowHandle() && window->windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QAction *menuItem(MainForm &form, const char *name)
{
    return form.findChild<QAction *>(QLatin1StringView(name));
}

// The main window with a state file loaded (the side editors can only be opened
// then), and each of the five side editors opened from its menu and shown.
std::unique_ptr<MainForm> showProgramWindows(const QString &path, bool withEditors)
{
    auto form = std::make_unique<MainForm>();
    showAndSettle(form.get());
    FileChooser::setNextAnswer(path);
    menuItem(*form, "mnuLoad")->trigger();
    if (withEditors) {
        for (const SideEditorEntry &entry : SideEditors)
            menuItem(*form, entry.menuItem)->trigger();
        for (SideEditor *editor : form->findChildren<SideEditor *>())
            showAndSettle(editor);
    }
    return form;
}

void showBareMainWindow(benchmark::State &state)
{
    for (auto _ : state) {
        auto window = std::make_unique<QMainWindow>();
        showAndSettle(window.get());
    }
}

void showMainWindowAndEditors(benchmark::State &state)
{
    const QString path = stateFile(false);
    for (auto _ : state) {
        const std::unique_ptr<MainForm> form = showProgramWindows(path, true);
        if (form->findChildren<SideEditor *>().size() != qsizetype(SideEditors.size())) {
            state.SkipWithError("a side editor did not open");
            break;
        }
    }
}

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The program left alone for two seconds with the Extra Stuff window open, or after
// it was opened and closed again.
void idleTwoSeconds(benchmark::State &state, bool extraStuffOpen)
{
    const std::unique_ptr<MainForm> form = showProgramWindows(stateFile(false), false);
    menuItem(*form, "mnuExtraStuff")->trigger();
    if (SideEditor *extraStuff = form->findChild<SideEditor *>(QStringLiteral("ExtraStuff"))) {
        showAndSettle(extraStuff);
        if (!extraStuffOpen)
            extraStuff->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const bool isOpen = form->findChild<SideEditor *>(QStringLiteral("ExtraStuff")) != nullptr;
    if (isOpen != extraStuffOpen) {
        state.SkipWithError("the Extra Stuff window is not as it should be");
        return;
    }

    for (auto _ : state) {
        const double before = processSeconds();
        QEventLoop loop;
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        state.counters["cpu_ms"] = (processSeconds() - before) * 1000;
    }
}

// Peak memory of a fresh process that shows nothing, a bare main window, or the main
// window and the five side editors: the high-water mark of its resident set.
long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    }
    return -1;
}

int measurePeakMemory(int argc, char **argv, const QByteArray &what, const QString &path)
{
    QApplication application(argc, argv);
    Messages::recordInto(&shownMessages);
    std::unique_ptr<QWidget> window;
    if (what == "bare") {
        window = std::make_unique<QMainWindow>();
        showAndSettle(window.get());
    } else if (what == "program") {
        window = showProgramWindows(path, true);
    }
    std::printf("%ld\n", peakResidentKiB());
    return 0;
}

long peakMemoryOfChild(const char *what, const QString &path)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--peak-memory"), QLatin1StringView(what), path});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return -1;
    return child.readAllStandardOutput().trimmed().toLong();
}

// A game RetroArch runs headless (Debian's package, the bsnes-mercury balanced core, our
// test program), started at the first live benchmark and ended by main().
struct RunningGame {
    QTemporaryDir folder;
    std::unique_ptr<RetroArch> retroArch;
    std::unique_ptr<LiveGame> game;
    QString error;
};

std::unique_ptr<RunningGame> &runningGame()
{
    static std::unique_ptr<RunningGame> running;
    return running;
}

// The running game, started at the first call; nullptr, with the benchmark skipped and the
// reason given, when RetroArch could not be started or reached.
RunningGame *startedGame(benchmark::State &state)
{
    std::unique_ptr<RunningGame> &running = runningGame();
    if (!running) {
        running = std::make_unique<RunningGame>();
        running->retroArch = std::make_unique<RetroArch>(QDir(running->folder.path()));
        running->error = running->retroArch->startOnTestProgram(QStringLiteral("balanced"), false);
        if (running->error.isEmpty())
            running->game = LiveGame::connect(
                std::make_unique<RetroArchPort>(QStringLiteral("127.0.0.1"), running->retroArch->port()),
                &running->error);
    }
    if (!running->game) {
        state.SkipWithError(qPrintable(running->error));
        return nullptr;
    }
    return running.get();
}

// Each request a pass sends, sent bare, each waiting for its reply with no check beyond
// its having come. PAUSE_TOGGLE has no reply: the status is asked until it changed, as
// the pass asks it.
bool askBare(const CommandPort &port, quint16 to, const std::vector<QByteArray> &requests)
{
    QByteArray status;
    for (const QByteArray &request : requests) {
        if (request != "PAUSE_TOGGLE") {
            const QByteArray reply = port.ask(to, request + '\n');
            if (reply.isEmpty())
                return false;
            if (request == "GET_STATUS")
                status = reply.split(' ').value(1);
            continue;
        }
        // RetroArch may answer many times before the toggle takes, and drops one now and
        // then: sent again after the same wait as the pass, for a second at most.
        QElapsedTimer waited;
        waited.start();
        qint64 sent = -RetroArchPort::ToggleWait;
        for (;;) {
            if (waited.elapsed() - sent >= RetroArchPort::ToggleWait) {
                port.send(to, request + '\n');
                sent = waited.elapsed();
            }
            const QByteArray reply = port.ask(to, "GET_STATUS\n");
            if (reply.isEmpty() || waited.elapsed() > RetroArchPort::CallTime)
                return false;
            if (reply.split(' ').value(1) != status) {
                status = reply.split(' ').value(1);
                break;
            }
        }
    }
    return true;
}

QByteArray readRequest(const LiveGame::Span &span)
{
    return "READ_CORE_MEMORY " + QByteArray::number(RetroArchPort::WramBase + span.address, 16) + ' ' +
           QByteArray::number(span.length);
}

// Every value of every window read from a running game, as File, Connect and Read from
// Game read them. eachRun, when given, runs after each.
void fillFrom(benchmark::State &state, LiveGame &game, const std::function<void()> &eachRun = {})
{
    for (auto _ : state) {
        std::optional<std::vector<int>> values = game.read(StateValues::places());
        if (!values) {
            state.SkipWithError(qPrintable(game.errorString()));
            break;
        }
        benchmark::DoNotOptimize(values);
        if (eachRun)
            eachRun();
    }
}

void liveFill(benchmark::State &state)
{
    if (RunningGame *running = startedGame(state))
        fillFrom(state, *running->game);
}

// The floor of a fill: the reads of the same spans, bare; with status, the question what
// runs first, as the pass asks it.
void liveFillFloor(benchmark::State &state, bool status)
{
    RunningGame *running = startedGame(state);
    if (!running)
        return;
    std::vector<QByteArray> requests;
    if (status)
        requests.push_back("GET_STATUS");
    for (const LiveGame::Span &span : LiveGame::spansOf(StateValues::places()))
        requests.push_back(readRequest(span));
    const CommandPort port;
    for (auto _ : state) {
        if (!askBare(port, running->retroArch->port(), requests)) {
            state.SkipWithError("RetroArch did not answer");
            break;
        }
    }
}

// A save of one changed field from the main window (character 1's HP), into a running
// game: each run writes the other of two values. The first save of a connection keeps a
// snapshot of work RAM; that is not what is measured. eachRun, when given, runs after each.
void saveInto(benchmark::State &state, LiveGame &game, const std::function<void()> &eachRun = {})
{
    const auto &fields = characterPassFields();
    std::optional<std::vector<int>> now = game.read(fields);
    if (!now) {
        state.SkipWithError(qPrintable(game.errorString()));
        return;
    }
    auto saveOnce = [&] {
        const FieldChange change{0, (*now)[0] ^ 1};
        if (game.write(fields, *now, {&change, 1}) != StatePass::WriteOutcome::Written) {
            state.SkipWithError(qPrintable(game.errorString()));
            return false;
        }
        // The game runs on: what it holds after the save is the next save's baseline.
        now = game.found();
        (*now)[0] = change.value;
        if (eachRun)
            eachRun();
        return true;
    };
    measureAfterTheFirst(state, saveOnce);
}

void liveSave(benchmark::State &state)
{
    if (RunningGame *running = startedGame(state))
        saveInto(state, *running->game);
}

// The floor of a save: the write of the field's two bytes alone, bare; or every request
// the pass sends, bare (what runs, the fields read again, pause, write, read back, resume).
// RetroArch answers a paused game's requests only every 10 ms or so: the pause the save
// holds the game in while it writes costs more than anything else.
void liveSaveFloor(benchmark::State &state, bool everyRequest)
{
    RunningGame *running = startedGame(state);
    if (!running)
        return;
    const auto &fields = characterPassFields();
    const LiveGame::Span field{fields[0].offset - StateFormats::ZsnesWram, 2};
    const QByteArray write =
        "WRITE_CORE_MEMORY " + QByteArray::number(RetroArchPort::WramBase + field.address, 16);
    std::vector<QByteArray> requests;
    if (everyRequest) {
        requests.push_back("GET_STATUS");
        for (const LiveGame::Span &span : LiveGame::spansOf(fields))
            requests.push_back(readRequest(span));
        requests.insert(requests.end(), {"GET_STATUS", "PAUSE_TOGGLE"});
    }
    const size_t writeAt = requests.size();
    requests.push_back(write);
    if (everyRequest)
        requests.insert(requests.end(), {readRequest(field), "GET_STATUS", "PAUSE_TOGGLE"});
    const CommandPort port;
    const QByteArray before = port.ask(running->retroArch->port(), readRequest(field) + '\n');
    const QList<QByteArray> words = before.split(' ');
    if (words.size() != 4) {
        state.SkipWithError("RetroArch did not answer");
        return;
    }
    // The same bytes back and forth, so that the game's HP stays what it was.
    requests[writeAt] = write + ' ' + words[2] + ' ' + words[3];
    for (auto _ : state) {
        if (!askBare(port, running->retroArch->port(), requests)) {
            state.SkipWithError("RetroArch did not answer");
            break;
        }
    }
}

// A usb2snes server (QUsb2Snes in front of RetroArch) and an NWA emulator (bsnes-plus-nwa),
// stood in for by the tests' stand-ins on the loopback interface, in this thread's event
// loop, each with the game connected to through the program's own port; started at the
// first benchmark that needs them and ended by main(). Their work RAM holds a pattern: no
// read is all zeros, which the usb2snes port would check against the whole of work RAM.
enum Server { Usb2Snes, Nwa };

struct StoodInGames {
    StandInUsb2Snes usb2snes;
    StandInNwa nwa;
    std::array<std::unique_ptr<LiveGame>, 2> games;
    std::array<QString, 2> errors;

    StoodInGames()
    {
        QByteArray wram(StateFormats::WramSize, Qt::Uninitialized);
        for (qint64 i = 0; i < wram.size(); ++i)
            wram[i] = char((i * 37 + i / 251 + 11) & 0xFF);
        usb2snes.wram = wram;
        nwa.wram = wram;
        games[Usb2Snes] = LiveGame::connect(
            std::make_unique<Usb2SnesPort>(QStringLiteral("127.0.0.1"), usb2snes.port(), QString()),
            &errors[Usb2Snes]);
        games[Nwa] = LiveGame::connect(std::make_unique<NwaPort>(QStringLiteral("127.0.0.1"), nwa.port()),
                                       &errors[Nwa]);
    }

    // The stand-ins note every request; the notes are let go of now and then, so that a
    // long run does not fill the memory with them.
    void trimNotes()
    {
        if (usb2snes.requests.size() + nwa.requests.size() > 4096)
            forgetNotes();
    }
    void forgetNotes()
    {
        usb2snes.requests.clear();
        usb2snes.putSizes.clear();
        nwa.requests.clear();
        nwa.segments.clear();
    }
    // The requests noted since they were last forgotten, as "GetAddress F50D00 800" or
    // "CORE_READ WRAM;$d00;$800".
    QStringList noted(Server server) const
    {
        QStringList requests;
        if (server == Usb2Snes) {
            for (const StandInUsb2Snes::Request &request : usb2snes.requests)
                requests << (QStringList{request.opcode} + request.operands).join(u' ');
        } else {
            for (const QByteArray &request : nwa.requests)
                requests << QString::fromUtf8(request);
        }
        return requests;
    }
};

std::unique_ptr<StoodInGames> &stoodInGames()
{
    static std::unique_ptr<StoodInGames> games;
    return games;
}

StoodInGames *startedStandIns(benchmark::State &state, Server server)
{
    std::unique_ptr<StoodInGames> &games = stoodInGames();
    if (!games)
        games = std::make_unique<StoodInGames>();
    if (!games->games[server]) {
        state.SkipWithError(qPrintable(games->errors[server]));
        return nullptr;
    }
    return games.get();
}

QString hexNumber(qint64 number)
{
    return QString::number(number, 16).toUpper();
}

// The bare requests of a pass over a usb2snes server: one WebSocket, attached once, each
// request sent as soon as the one before it was answered (a write, which has no reply, is
// followed at once by the next request), nothing checked beyond the length of each reply,
// every request written out beforehand.
class BareUsb2Snes final
{
public:
    struct Request {
        QString text;
        QByteArray data;  // a write's bytes, sent after it
        qint64 reply = 0; // the bytes a read's reply holds; -1: a text reply; 0: no reply
        QString noted;    // as the stand-in notes it
    };

    static Request request(const QString &opcode, const QStringList &operands, qint64 reply,
                           const QByteArray &data = {})
    {
        QJsonObject json{{QStringLiteral("Opcode"), opcode},
                         {QStringLiteral("Space"), QStringLiteral("SNES")},
                         {QStringLiteral("Flags"), QJsonArray()}};
        if (!operands.isEmpty())
            json.insert(QStringLiteral("Operands"), QJsonArray::fromStringList(operands));
        return {QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)), data, reply,
                (QStringList{opcode} + operands).join(u' ')};
    }
    static Request info() { return request(QStringLiteral("Info"), {}, -1); }
    static Request read(qint64 address, qint64 length)
    {
        return request(QStringLiteral("GetAddress"),
                       {hexNumber(Usb2SnesPort::WramBase + address), hexNumber(length)}, length);
    }
    // A span in reads of at most the longest the port asks for.
    static void addReads(const LiveGame::Span &span, std::vector<Request> *requests)
    {
        for (qint64 at = 0; at < span.length; at += Usb2SnesPort::LongestRead)
            requests->push_back(read(span.address + at, qMin(Usb2SnesPort::LongestRead, span.length - at)));
    }
    static Request write(qint64 address, const QByteArray &bytes)
    {
        return request(QStringLiteral("PutAddress"),
                       {hexNumber(Usb2SnesPort::WramBase + address), hexNumber(bytes.size())}, 0, bytes);
    }

    explicit BareUsb2Snes(quint16 port)
    {
        m_socket.setProxy(QNetworkProxy::NoProxy);
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived, &m_socket, [this] {
            if (expecting() == -1)
                answered();
        });
        QObject::connect(&m_socket, &QWebSocket::binaryMessageReceived, &m_socket,
                         [this](const QByteArray &bytes) {
                             m_got += bytes.size();
                             if (expecting() > 0 && m_got >= expecting())
                                 answered();
                         });
        QObject::connect(&m_socket, &QWebSocket::connected, &m_socket, [this] { quit(); });
        m_watchdog.setSingleShot(true);
        QObject::connect(&m_watchdog, &QTimer::timeout, &m_socket, [this] { quit(); });
        m_socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(port)));
        m_watchdog.start(1000);
        QEventLoop loop;
        m_loop = &loop;
        loop.exec();
        m_loop = nullptr;
        m_watchdog.stop();
        if (isOpen())
            m_socket.sendTextMessage(
                request(QStringLiteral("Attach"), {QStringLiteral("RetroArch Localhost")}, 0).text);
    }
    BareUsb2Snes(const BareUsb2Snes &) = delete;
    BareUsb2Snes &operator=(const BareUsb2Snes &) = delete;

    bool isOpen() const { return m_socket.state() == QAbstractSocket::ConnectedState; }

    // Sends the requests, each after the reply to the one before; true once every reply came.
    bool ask(const std::vector<Request> &requests)
    {
        m_requests = &requests;
        m_at = 0;
        m_watchdog.start(1000);
        sendOn();
        if (m_at < requests.size()) {
            QEventLoop loop;
            m_loop = &loop;
            loop.exec();
            m_loop = nullptr;
        }
        m_watchdog.stop();
        const bool whole = m_at == requests.size();
        m_requests = nullptr;
        return whole;
    }

private:
    qint64 expecting() const
    {
        return m_requests && m_at < m_requests->size() ? (*m_requests)[m_at].reply : 0;
    }
    // Sends the requests from m_at on, up to one that has a reply.
    void sendOn()
    {
        for (; m_at < m_requests->size(); ++m_at) {
            const Request &request = (*m_requests)[m_at];
            m_socket.sendTextMessage(request.text);
            if (!request.data.isEmpty())
                m_socket.sendBinaryMessage(request.data);
            if (request.reply != 0) {
                m_got = 0;
                return;
            }
        }
        quit();
    }
    void answered()
    {
        ++m_at;
        sendOn();
    }
    void quit()
    {
        if (m_loop)
            m_loop->quit();
    }

    QWebSocket m_socket;
    QTimer m_watchdog;
    QEventLoop *m_loop = nullptr;
    const std::vector<Request> *m_requests = nullptr;
    size_t m_at = 0;
    qint64 m_got = 0;
};

// The bare requests of a pass over NWA: one TCP connection with TCP_NODELAY, greeted once;
// each go of requests the pass sends together written at once, the next go as soon as the
// last reply of the one before came, nothing checked beyond where each reply ends.
class BareNwa final
{
public:
    struct Go {
        QByteArray out;
        qsizetype replies = 0;
        QStringList noted; // as the stand-in notes them: each line without its block
    };

    static Go go(const QByteArrayList &lines)
    {
        Go go;
        for (const QByteArray &line : lines) {
            go.out += line + '\n';
            go.noted << QString::fromUtf8(line);
        }
        go.replies = lines.size();
        return go;
    }
    static QByteArray read(qint64 address, qint64 length)
    {
        return "CORE_READ WRAM;$" + QByteArray::number(address, 16) + ";$" + QByteArray::number(length, 16);
    }
    static Go write(qint64 address, const QByteArray &bytes)
    {
        const QByteArray line = "bCORE_WRITE WRAM;$" + QByteArray::number(address, 16) + ";$" +
                                QByteArray::number(bytes.size(), 16);
        QByteArray block(5, '\0');
        qToBigEndian(quint32(bytes.size()), block.data() + 1);
        return {line + '\n' + block + bytes, 1, {QString::fromUtf8(line)}};
    }

    explicit BareNwa(quint16 port)
    {
        QObject::connect(&m_socket, &QTcpSocket::readyRead, &m_socket, [this] { receive(); });
        m_watchdog.setSingleShot(true);
        QObject::connect(&m_watchdog, &QTimer::timeout, &m_socket, [this] { quit(); });
        // The stand-in's port takes the connection before its event loop accepts it.
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        if (m_socket.waitForConnected(1000)) {
            m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
            m_greeted = ask({go({"EMULATOR_INFO"})});
        }
    }
    BareNwa(const BareNwa &) = delete;
    BareNwa &operator=(const BareNwa &) = delete;

    bool isOpen() const { return m_greeted; }

    bool ask(const std::vector<Go> &goes)
    {
        m_goes = &goes;
        m_at = 0;
        m_watchdog.start(1000);
        sendOn();
        if (m_at < goes.size()) {
            QEventLoop loop;
            m_loop = &loop;
            loop.exec();
            m_loop = nullptr;
        }
        m_watchdog.stop();
        const bool whole = m_at == goes.size();
        m_goes = nullptr;
        return whole;
    }

private:
    // The length of the reply at the start of in, or -1 while it has not come whole.
    static qsizetype replyLength(const QByteArray &in)
    {
        if (in.isEmpty())
            return -1;
        if (in[0] == '\0') {
            if (in.size() < 5)
                return -1;
            const qsizetype length = 5 + qsizetype(qFromBigEndian<quint32>(in.constData() + 1));
            return in.size() >= length ? length : -1;
        }
        const qsizetype end = in.indexOf("\n\n");
        return end < 0 ? -1 : end + 2;
    }
    void receive()
    {
        m_in += m_socket.readAll();
        while (m_goes && m_at < m_goes->size()) {
            const qsizetype length = replyLength(m_in);
            if (length < 0)
                return;
            m_in.remove(0, length);
            if (--m_left == 0) {
                ++m_at;
                sendOn();
            }
        }
    }
    void sendOn()
    {
        if (m_at == m_goes->size()) {
            quit();
            return;
        }
        m_left = (*m_goes)[m_at].replies;
        m_socket.write((*m_goes)[m_at].out);
        m_socket.flush();
    }
    void quit()
    {
        if (m_loop)
            m_loop->quit();
    }

    QTcpSocket m_socket;
    QTimer m_watchdog;
    QEventLoop *m_loop = nullptr;
    bool m_greeted = false;
    QByteArray m_in;
    const std::vector<Go> *m_goes = nullptr;
    size_t m_at = 0;
    qsizetype m_left = 0;
};

// What a floor sends, as the stand-ins note requests.
QStringList notedOf(const std::vector<BareUsb2Snes::Request> &requests)
{
    QStringList noted;
    for (const BareUsb2Snes::Request &request : requests)
        noted << request.noted;
    return noted;
}

QStringList notedOf(const std::vector<BareNwa::Go> &goes)
{
    QStringList noted;
    for (const BareNwa::Go &go : goes)
        noted += go.noted;
    return noted;
}

// Whether a floor of every request sends what the port's pass sends, request for request,
// as the stand-in noted them on the pass run once more; skips the benchmark, saying what
// differs, when not. pass runs once unmeasured first (a save's first keeps a snapshot).
bool sendsWhatThePassSends(benchmark::State &state, StoodInGames &games, Server server,
                           const std::function<bool()> &pass, const QStringList &floor)
{
    if (!pass())
        return false;
    games.forgetNotes();
    if (!pass())
        return false;
    const QStringList sent = games.noted(server);
    if (sent == floor)
        return true;
    state.SkipWithError(
        qPrintable(QStringLiteral("the floor sends \"%1\", the pass \"%2\"")
                       .arg(floor.join(QStringLiteral(", ")), sent.join(QStringLiteral(", ")))));
    return false;
}

// A save as saveInto makes it, once, outside the measure; its baseline is read first, and
// the stand-ins' notes are forgotten after that read, so that they hold the save alone.
bool saveOnceInto(benchmark::State &state, LiveGame &game, StoodInGames &games)
{
    const auto &fields = characterPassFields();
    const std::optional<std::vector<int>> now = game.read(fields);
    games.forgetNotes();
    const FieldChange change{0, now ? (*now)[0] ^ 1 : 0};
    if (!now || game.write(fields, *now, {&change, 1}) != StatePass::WriteOutcome::Written) {
        state.SkipWithError(qPrintable(game.errorString()));
        return false;
    }
    return true;
}

void standInFill(benchmark::State &state, Server server)
{
    if (StoodInGames *games = startedStandIns(state, server))
        fillFrom(state, *games->games[server], [games] { games->trimNotes(); });
}

void standInSave(benchmark::State &state, Server server)
{
    if (StoodInGames *games = startedStandIns(state, server))
        saveInto(state, *games->games[server], [games] { games->trimNotes(); });
}

// A usb2snes write has no reply: its floor is the write and the read after it.
std::string writeFloor(Server server)
{
    return server == Usb2Snes ? "the write and its fence" : "the write";
}

// The floors over the stand-ins, as RetroArch's: the reads of a fill bare, or every
// request it sends (what runs first, then the reads); the write of a save bare (over
// usb2snes with the read that follows it, since a write has no reply and that read's reply
// is how the server tells it did it), or every request of the save: the check (what runs
// and the fields read again), the pause and its statuses where the port pauses (NWA), what
// runs before the write, the write, its read back (over usb2snes also the port's own), and
// the resume. NWA's requests go in the same writes ("goes") as the port sends them.

// Measures a bare client's sending of requests over and over; the stand-in's notes of
// what came are cut after each round.
template <typename Bare, typename Requests>
void measureBare(benchmark::State &state, StoodInGames &games, Bare &bare, const Requests &requests,
                 const char *notAnswered)
{
    for (auto _ : state) {
        if (!bare.isOpen() || !bare.ask(requests)) {
            state.SkipWithError(notAnswered);
            break;
        }
        games.trimNotes();
    }
}

void usb2snesFillFloor(benchmark::State &state, bool everyRequest)
{
    StoodInGames *games = startedStandIns(state, Usb2Snes);
    if (!games)
        return;
    std::vector<BareUsb2Snes::Request> requests;
    if (everyRequest)
        requests.push_back(BareUsb2Snes::info());
    for (const LiveGame::Span &span : LiveGame::spansOf(StateValues::places()))
        BareUsb2Snes::addReads(span, &requests);
    LiveGame &game = *games->games[Usb2Snes];
    if (everyRequest && !sendsWhatThePassSends(
                            state, *games, Usb2Snes,
                            [&] { return game.read(StateValues::places()).has_value(); }, notedOf(requests)))
        return;
    BareUsb2Snes bare(games->usb2snes.port());
    measureBare(state, *games, bare, requests, "the usb2snes stand-in did not answer");
}

void usb2snesSaveFloor(benchmark::State &state, bool everyRequest)
{
    StoodInGames *games = startedStandIns(state, Usb2Snes);
    if (!games)
        return;
    const auto &fields = characterPassFields();
    const LiveGame::Span field{fields[0].offset - StateFormats::ZsnesWram, 2};
    // The bytes the field holds, written again and again, so that the game's HP stays what
    // it was.
    const auto requestsNow = [&] {
        std::vector<BareUsb2Snes::Request> requests;
        if (everyRequest) {
            requests.push_back(BareUsb2Snes::info());
            for (const LiveGame::Span &span : LiveGame::spansOf(fields))
                BareUsb2Snes::addReads(span, &requests);
            requests.push_back(BareUsb2Snes::info());
        }
        requests.push_back(BareUsb2Snes::write(field.address, games->usb2snes.wram.mid(field.address, 2)));
        requests.push_back(BareUsb2Snes::read(field.address, 1));
        if (everyRequest)
            requests.insert(requests.end(), {BareUsb2Snes::read(field.address, 2), BareUsb2Snes::info(),
                                             BareUsb2Snes::read(field.address, 2)});
        return requests;
    };
    LiveGame &game = *games->games[Usb2Snes];
    if (everyRequest && !sendsWhatThePassSends(
                            state, *games, Usb2Snes, [&] { return saveOnceInto(state, game, *games); },
                            notedOf(requestsNow())))
        return;
    const std::vector<BareUsb2Snes::Request> requests = requestsNow();
    BareUsb2Snes bare(games->usb2snes.port());
    measureBare(state, *games, bare, requests, "the usb2snes stand-in did not answer");
}

void nwaFillFloor(benchmark::State &state, bool everyRequest)
{
    StoodInGames *games = startedStandIns(state, Nwa);
    if (!games)
        return;
    QByteArrayList lines;
    if (everyRequest)
        lines << "EMULATION_STATUS";
    for (const LiveGame::Span &span : LiveGame::spansOf(StateValues::places()))
        lines << BareNwa::read(span.address, span.length);
    const std::vector<BareNwa::Go> goes{BareNwa::go(lines)};
    LiveGame &game = *games->games[Nwa];
    if (everyRequest &&
        !sendsWhatThePassSends(
            state, *games, Nwa, [&] { return game.read(StateValues::places()).has_value(); }, notedOf(goes)))
        return;
    BareNwa bare(games->nwa.port());
    measureBare(state, *games, bare, goes, "the NWA stand-in did not answer");
}

void nwaSaveFloor(benchmark::State &state, bool everyRequest)
{
    StoodInGames *games = startedStandIns(state, Nwa);
    if (!games)
        return;
    const auto &fields = characterPassFields();
    const LiveGame::Span field{fields[0].offset - StateFormats::ZsnesWram, 2};
    const auto goesNow = [&] {
        const BareNwa::Go write = BareNwa::write(field.address, games->nwa.wram.mid(field.address, 2));
        if (!everyRequest)
            return std::vector<BareNwa::Go>{write};
        QByteArrayList check{"EMULATION_STATUS"};
        for (const LiveGame::Span &span : LiveGame::spansOf(fields))
            check << BareNwa::read(span.address, span.length);
        const BareNwa::Go status = BareNwa::go({"EMULATION_STATUS"});
        return std::vector<BareNwa::Go>{
            BareNwa::go(check),
            status,
            BareNwa::go({"EMULATION_PAUSE"}),
            status,
            status,
            write,
            BareNwa::go({"EMULATION_STATUS", BareNwa::read(field.address, field.length)}),
            status,
            BareNwa::go({"EMULATION_RESUME"}),
            status};
    };
    LiveGame &game = *games->games[Nwa];
    if (everyRequest &&
        !sendsWhatThePassSends(
            state, *games, Nwa, [&] { return saveOnceInto(state, game, *games); }, notedOf(goesNow())))
        return;
    const std::vector<BareNwa::Go> goes = goesNow();
    BareNwa bare(games->nwa.port());
    measureBare(state, *games, bare, goes, "the NWA stand-in did not answer");
}

void printComparison(const ResultCollector &results, const char *what, const std::string &measured,
                     const std::string &reference, double goal)
{
    const auto a = results.result(measured);
    const auto b = results.result(reference);
    if (!a || !b || b->realSeconds <= 0) {
        std::printf("  %-44s not measured\n", what);
        return;
    }
    const double ratio = a->realSeconds / b->realSeconds;
    std::printf("  %-44s %9.2f us vs %9.2f us  ratio %5.2f", what, a->realSeconds * 1e6, b->realSeconds * 1e6,
                ratio);
    if (goal > 0)
        std::printf("  goal <= %.2f: %s", goal, ratio <= goal ? "met" : "NOT met");
    std::printf("\n");
}

} // namespace

// The offscreen platform says at every window that it cannot raise it; that is
// noise in the report.
QtMessageHandler standardMessageHandler = nullptr;

void quietOffscreenNotices(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QLatin1StringView("This plugin does not support")))
        standardMessageHandler(type, context, message);
}

int main(int argc, char **argv)
{
    standardMessageHandler = qInstallMessageHandler(quietOffscreenNotices);
    // The backups the save benchmarks make go to a folder of their own, removed at the end.
    QStandardPaths::setTestModeEnabled(true);
    if (argc == 4 && std::string(argv[1]) == "--peak-memory") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return measurePeakMemory(1, argv, argv[2], QString::fromLocal8Bit(argv[3]));
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    QApplication application(argc, argv);
    Messages::recordInto(&shownMessages);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    // Figures that are set side by side run next to each other, so that a change in
    // the machine's load between them weighs little.
    for (const bool huge : {false, true})
        benchmark::RegisterBenchmark(huge ? "load pass/64 MiB" : "load pass/272 KiB", loadPass, huge)
            ->Unit(benchmark::kMicrosecond);
    for (const bool huge : {false, true})
        benchmark::RegisterBenchmark(huge ? "load floor/64 MiB" : "load floor/272 KiB", loadFloor, huge,
                                     false)
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("load floor with checks/272 KiB", loadFloor, false, true)
        ->Unit(benchmark::kMicrosecond);
    for (const bool huge : {false, true})
        benchmark::RegisterBenchmark(huge ? "save pass/64 MiB" : "save pass/272 KiB", savePass, huge)
            ->Unit(benchmark::kMicrosecond);
    for (const bool huge : {false, true})
        benchmark::RegisterBenchmark(huge ? "save floor/64 MiB" : "save floor/272 KiB", saveFloor, huge, true)
            ->Unit(benchmark::kMicrosecond);
    // What the flush costs: the floor without it.
    benchmark::RegisterBenchmark("save floor without flush/272 KiB", saveFloor, false, false)
        ->Unit(benchmark::kMicrosecond);
    // Unpacking, changing and packing a compressed state next to bare zlib doing the same.
    for (size_t kind = 0; kind < PackedStates.size(); ++kind) {
        const std::string format = PackedStates[kind].name;
        benchmark::RegisterBenchmark(("format pass/" + format).c_str(), formatPass, kind)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("format floor/" + format).c_str(), formatFloor, kind)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("show/bare QMainWindow", showBareMainWindow)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("show/main window + 5 editors", showMainWindowAndEditors)
        ->Unit(benchmark::kMillisecond);
    // Two seconds each, once: the figure is the processor time, not the wall time.
    for (const bool open : {false, true}) {
        benchmark::RegisterBenchmark(open ? "idle 2 s/Extra Stuff open" : "idle 2 s/Extra Stuff closed",
                                     idleTwoSeconds, open)
            ->Iterations(1)
            ->Repetitions(1)
            ->UseRealTime()
            ->MeasureProcessCPUTime()
            ->Unit(benchmark::kMillisecond);
    }

    // A game RetroArch runs: a pass against the bare requests and replies it needs.
    benchmark::RegisterBenchmark("live fill/every value", liveFill)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("live fill floor/the reads", liveFillFloor, false)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("live fill floor/every request", liveFillFloor, true)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("live save/one field", liveSave)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("live save floor/the write", liveSaveFloor, false)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("live save floor/every request", liveSaveFloor, true)
        ->Unit(benchmark::kMicrosecond);
    // The same passes through the usb2snes and NWA ports, against the tests' stand-ins for a
    // usb2snes server and an NWA emulator, beside the bare requests a minimal client sends.
    for (const Server server : {Usb2Snes, Nwa}) {
        const std::string name = server == Usb2Snes ? "live usb2snes " : "live NWA ";
        benchmark::RegisterBenchmark((name + "fill/every value").c_str(), standInFill, server)
            ->Unit(benchmark::kMicrosecond);
        const auto fillFloor = server == Usb2Snes ? usb2snesFillFloor : nwaFillFloor;
        benchmark::RegisterBenchmark((name + "fill floor/the reads").c_str(), fillFloor, false)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((name + "fill floor/every request").c_str(), fillFloor, true)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((name + "save/one field").c_str(), standInSave, server)
            ->Unit(benchmark::kMicrosecond);
        const auto saveFloor = server == Usb2Snes ? usb2snesSaveFloor : nwaSaveFloor;
        benchmark::RegisterBenchmark((name + "save floor/" + writeFloor(server)).c_str(), saveFloor, false)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((name + "save floor/every request").c_str(), saveFloor, true)
            ->Unit(benchmark::kMicrosecond);
    }

    // Colours only for a terminal, so that a saved report reads cleanly.
    ResultCollector results(isatty(STDOUT_FILENO) ? ResultCollector::OO_ColorTabular
                                                  : ResultCollector::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&results);

    std::printf("\nSide by side (medians when repeated):\n");
    for (const char *pass : {"load", "save"}) {
        const std::string p(pass);
        printComparison(results, (p + " pass, 64 MiB vs 272 KiB").c_str(), p + " pass/64 MiB",
                        p + " pass/272 KiB", 1.10);
        for (const char *size : {"272 KiB", "64 MiB"}) {
            printComparison(results, (p + " pass vs its floor, " + size).c_str(), p + " pass/" + size,
                            p + " floor/" + size, 1.5);
        }
    }
    printComparison(results, "load pass vs the floor with its checks, 272 KiB", "load pass/272 KiB",
                    "load floor with checks/272 KiB", 1.5);
    printComparison(results, "save floor with vs without flush, 272 KiB", "save floor/272 KiB",
                    "save floor without flush/272 KiB", 0);
    for (const char *format : {"RetroArch RZIP", "Mednafen gzip"}) {
        const std::string f(format);
        printComparison(results, ("packed state vs bare zlib, " + f).c_str(), "format pass/" + f,
                        "format floor/" + f, 2.0);
    }
    printComparison(results, "live fill vs the same reads, bare", "live fill/every value",
                    "live fill floor/the reads", 2.0);
    printComparison(results, "live fill vs every request it sends, bare", "live fill/every value",
                    "live fill floor/every request", 2.0);
    printComparison(results, "live save vs the write alone, bare", "live save/one field",
                    "live save floor/the write", 2.0);
    printComparison(results, "live save vs every request it sends, bare", "live save/one field",
                    "live save floor/every request", 2.0);
    for (const Server server : {Usb2Snes, Nwa}) {
        const std::string name = server == Usb2Snes ? "live usb2snes" : "live NWA";
        printComparison(results, (name + " fill vs the same reads, bare").c_str(), name + " fill/every value",
                        name + " fill floor/the reads", 2.0);
        printComparison(results, (name + " fill vs every request, bare").c_str(), name + " fill/every value",
                        name + " fill floor/every request", 2.0);
        printComparison(results, (name + " save vs " + writeFloor(server) + ", bare").c_str(),
                        name + " save/one field", name + " save floor/" + writeFloor(server), 2.0);
        printComparison(results, (name + " save vs every request, bare").c_str(), name + " save/one field",
                        name + " save floor/every request", 2.0);
    }
    if (const auto full = results.result("show/main window + 5 editors"),
        bare = results.result("show/bare QMainWindow");
        full && bare) {
        std::printf("  %-44s %9.2f ms vs %9.2f ms  ratio %5.1f\n", "show: main window + 5 editors vs bare",
                    full->realSeconds * 1e3, bare->realSeconds * 1e3, full->realSeconds / bare->realSeconds);
    }
    const long none = peakMemoryOfChild("none", stateFile(false));
    const long bare = peakMemoryOfChild("bare", stateFile(false));
    const long program = peakMemoryOfChild("program", stateFile(false));
    std::printf("  %-44s %6.1f MiB vs %6.1f MiB (application alone %.1f MiB)\n",
                "peak memory: main window + 5 editors vs bare", double(program) / 1024.0,
                double(bare) / 1024.0, double(none) / 1024.0);
    if (const auto open = results.result("idle 2 s/Extra Stuff open"),
        closed = results.result("idle 2 s/Extra Stuff closed");
        open && closed) {
        std::printf("  %-44s %6.1f ms vs %6.1f ms of processor time (%.1f%% vs %.1f%% of one core)\n",
                    "idle 2 s: Extra Stuff open vs closed", open->counters.at("cpu_ms").value,
                    closed->counters.at("cpu_ms").value, open->counters.at("cpu_ms").value / 20.0,
                    closed->counters.at("cpu_ms").value / 20.0);
    }
    benchmark::Shutdown();
    runningGame().reset();
    stoodInGames().reset();
    QDir(Backups::folder()).removeRecursively();
    return results.anyError() || none < 0 || bare < 0 || program < 0 ? 1 : 0;
}
