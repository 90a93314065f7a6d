// A running game as the source of the open state, through RetroArch's command port stood
// in for on the loopback interface: reads and the save transaction, and every fault a
// datagram port can bring, each met at a chosen request. The save transaction and a game
// that stops answering run through an emulator's NWA server as well, and a game that stops
// answering through a usb2snes server.

#include "Backups.h"
#include "DocumentTestSupport.h"
#include "LiveGame.h"
#include "NwaPort.h"
#include "RegionIndex.h"
#include "RetroArchPort.h"
#include "StandInNwa.h"
#include "StandInRetroArch.h"
#include "StandInUsb2Snes.h"
#include "StateDocument.h"
#include "StateFormats.h"
#include "Usb2SnesPort.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace
{

using Fault = StandInRetroArch::Fault;
using Outcome = StatePass::WriteOutcome;

// Corra's HP (a word) and level (a byte), far enough apart to be read in two spans with
// the last enemy's HP.
const FieldAt Hp{Region::characterBlockOffset(1), Width::Word};
const FieldAt Level{Region::characterBlockOffset(1) + 8, Width::Byte};
const FieldAt EnemyHp{Region::enemyHpOffset(Region::EnemyCount - 1), Width::Word};
const std::array<FieldAt, 3> Fields{Hp, Level, EnemyHp};

qint64 wramAt(const FieldAt &field)
{
    return field.offset - StateFormats::ZsnesWram;
}

// The work RAM of the stood-in game: the pattern every test uses.
QByteArray patternedWram()
{
    QByteArray wram(StateFormats::WramSize, '\0');
    for (qint64 a = 0; a < wram.size(); ++a)
        wram[a] = char((a * 37 + a / 251 + 11) & 0xFF);
    return wram;
}

int valueIn(const QByteArray &wram, const FieldAt &field)
{
    return field.width == Width::Byte ? uchar(wram[wramAt(field)])
                                      : qFromLittleEndian<qint16>(wram.constData() + wramAt(field));
}

void putValue(QByteArray &wram, const FieldAt &field, int value)
{
    if (field.width == Width::Byte)
        wram[wramAt(field)] = char(value);
    else
        qToLittleEndian<qint16>(qint16(value), wram.data() + wramAt(field));
}

std::vector<int> valuesIn(const QByteArray &wram)
{
    std::vector<int> values;
    for (const FieldAt &field : Fields)
        values.push_back(valueIn(wram, field));
    return values;
}

qsizetype countOf(const std::vector<QByteArray> &requests, const QByteArray &start)
{
    return std::count_if(requests.begin(), requests.end(),
                         [&](const QByteArray &request) { return request.startsWith(start); });
}

// A port's requests by what they do, as its stand-in sees them.
struct Protocol {
    QString emulator;
    QByteArray status, read, write, pause, resume;
};
const Protocol RetroArch{
    QStringLiteral("RetroArch"), "GET_STATUS", "READ", "WRITE", "PAUSE_TOGGLE", "PAUSE_TOGGLE"};
const Protocol Nwa{QStringLiteral("bsnes-plus-nwa"),
                   "EMULATION_STATUS",
                   "CORE_READ",
                   "bCORE_WRITE",
                   "EMULATION_PAUSE",
                   "EMULATION_RESUME"};

// A usb2snes server cannot pause a game: it has no such requests.
const Protocol Usb2Snes{
    QStringLiteral("RetroArch via QUsb2Snes"), "Info", "GetAddress", "PutAddress", "", ""};

const Protocol &protocolOf(const StandInUsb2Snes &)
{
    return Usb2Snes;
}

std::unique_ptr<GameMemory> portTo(const StandInUsb2Snes &game)
{
    return std::make_unique<Usb2SnesPort>(QStringLiteral("127.0.0.1"), game.port(), QString());
}

// The writes the stand-in carried out.
int writesOf(const StandInRetroArch &game)
{
    return game.writesDone;
}

int writesOf(const StandInNwa &game)
{
    return game.writesDone;
}

int writesOf(const StandInUsb2Snes &game)
{
    return int(game.putSizes.size());
}

// The game runs again, as after a pause left behind.
void runAgain(StandInRetroArch &game)
{
    game.paused = false;
}

void runAgain(StandInNwa &game)
{
    game.paused = false;
}

void runAgain(StandInUsb2Snes &) {}

const Protocol &protocolOf(const StandInRetroArch &)
{
    return RetroArch;
}

const Protocol &protocolOf(const StandInNwa &)
{
    return Nwa;
}

std::unique_ptr<GameMemory> portTo(const StandInRetroArch &game)
{
    return std::make_unique<RetroArchPort>(QStringLiteral("127.0.0.1"), game.port());
}

std::unique_ptr<GameMemory> portTo(const StandInNwa &game)
{
    return std::make_unique<NwaPort>(QStringLiteral("127.0.0.1"), game.port());
}

// Another game runs: an NWA emulator tells it by its name.
void runAnotherGame(StandInNwa &game)
{
    game.name = QStringLiteral("other");
}

template <class Game> std::unique_ptr<LiveGame> connectTo(Game &game)
{
    QString ignored;
    return LiveGame::connect(portTo(game), &ignored);
}

qsizetype togglesIn(const std::vector<QByteArray> &requests, const Protocol &protocol)
{
    return countOf(requests, protocol.pause) +
           (protocol.resume == protocol.pause ? 0 : countOf(requests, protocol.resume));
}

} // namespace

class TestLiveGame final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void connecting_data();
    void connecting();
    void readsThroughFaults_data();
    void readsThroughFaults();
    void savesThroughFaults_data();
    void savesThroughFaults();
    void savesThroughNwaFaults_data();
    void savesThroughNwaFaults();
    void aSaveIsOneTransaction();
    void readsGoOutTogether();
    void stopsAnswering_data();
    void stopsAnswering();

private:
    std::unique_ptr<LiveGame> connect(QString *error = nullptr);
    template <class Game> void savesThroughFaultsOn(Game &game);
    template <class Game> void stopsAnsweringOn(Game &game);

    std::unique_ptr<StandInRetroArch> m_game;
    std::unique_ptr<StandInNwa> m_nwa;
    std::unique_ptr<StandInUsb2Snes> m_usb2snes;
};

void TestLiveGame::init()
{
    QDir(Backups::folder()).removeRecursively();
    m_game = std::make_unique<StandInRetroArch>();
    m_game->wram = patternedWram();
    m_nwa = std::make_unique<StandInNwa>();
    m_nwa->wram = patternedWram();
    m_usb2snes = std::make_unique<StandInUsb2Snes>();
    m_usb2snes->wram = patternedWram();
}

std::unique_ptr<LiveGame> TestLiveGame::connect(QString *error)
{
    QString ignored;
    return LiveGame::connect(std::make_unique<RetroArchPort>(QStringLiteral("127.0.0.1"), m_game->port()),
                             error ? error : &ignored);
}

// Connecting asks what runs; a port with no game, nobody or another program behind it
// says so.
void TestLiveGame::connecting_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("message"); // empty: connected
    QTest::newRow("a game runs") << ""
                                 << "";
    QTest::newRow("no game") << "contentless"
                             << "runs no game: start the game in RetroArch";
    QTest::newRow("nobody answers") << "silent"
                                    << "RetroArch does not answer at 127.0.0.1:";
    QTest::newRow("another program answers") << "other"
                                             << "Another program than RetroArch answers at";
}

void TestLiveGame::connecting()
{
    QFETCH(QString, setUp);
    QFETCH(QString, message);
    m_game->contentless = setUp == QLatin1String("contentless");
    m_game->silent = setUp == QLatin1String("silent");
    if (setUp == QLatin1String("other"))
        m_game->versionReply = "HELLO 1";
    RetroArchPort port(QStringLiteral("127.0.0.1"), m_game->port());
    QElapsedTimer took;
    took.start();
    const std::optional<QString> version = port.version();
    std::optional<GameMemory::Content> content = version ? port.content() : std::nullopt;
    // Every failure ends by itself: the port's waits are bounded (a second each). The
    // bound here is far above that, so that only a wait without end fails it.
    QVERIFY2(took.elapsed() < 10 * RetroArchPort::CallTime, qPrintable(QString::number(took.elapsed())));
    if (message.isEmpty()) {
        QCOMPARE(*version, QStringLiteral("1.14.0"));
        QVERIFY(content);
        QCOMPARE(content->name, QStringLiteral("test"));
        QCOMPARE(content->checksum, QStringLiteral("48f51227"));
        QCOMPARE(content->system, QStringLiteral("super_nes"));
        QVERIFY(!content->paused);
        return;
    }
    QVERIFY(!content);
    QVERIFY2(port.errorString().contains(message), qPrintable(port.errorString()));
}

// A read pass: every field from the game, whatever the port does to one request, or one
// message naming the cause.
void TestLiveGame::readsThroughFaults_data()
{
    QTest::addColumn<int>("fault"); // -1: none
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("message"); // empty: read
    QTest::newRow("no fault") << -1 << QByteArray() << "";
    QTest::newRow("a read's reply lost") << int(Fault::Drop) << QByteArray("READ") << "";
    QTest::newRow("the status's reply late") << int(Fault::Late) << QByteArray("GET_STATUS") << "";
    QTest::newRow("a read's reply late") << int(Fault::Late) << QByteArray("READ") << "";
    QTest::newRow("a reply twice") << int(Fault::Twice) << QByteArray("READ") << "";
    QTest::newRow("a read's reply short, the rest asked") << int(Fault::Short) << QByteArray("READ") << "";
    // Other bytes from another sender, or for another address, are never taken for the
    // game's.
    QTest::newRow("a reply from another port") << int(Fault::FromElsewhere) << QByteArray("READ") << "";
    QTest::newRow("a status from another port")
        << int(Fault::FromElsewhere) << QByteArray("GET_STATUS") << "";
    QTest::newRow("a reply for another address first")
        << int(Fault::OtherAddress) << QByteArray("READ") << "";
    QTest::newRow("a read's reply longer than asked")
        << int(Fault::Long) << QByteArray("READ") << "answered in a form this program does not know";
    QTest::newRow("a garbled reply") << int(Fault::Garbled) << QByteArray("READ")
                                     << "answered in a form this program does not know";
    QTest::newRow("a read refused") << int(Fault::Refused) << QByteArray("READ")
                                    << "RetroArch could not read the game's work RAM at $7E:";
}

void TestLiveGame::readsThroughFaults()
{
    QFETCH(int, fault);
    QFETCH(QByteArray, request);
    QFETCH(QString, message);
    std::unique_ptr<LiveGame> game = connect();
    QVERIFY(game);
    if (fault >= 0)
        m_game->fault(Fault(fault), request);
    const std::optional<std::vector<int>> values = game->read(Fields);
    if (message.isEmpty()) {
        QVERIFY2(values, qPrintable(game->errorString()));
        QCOMPARE(*values, valuesIn(m_game->wram));
    } else {
        QVERIFY(!values);
        QVERIFY2(game->errorString().contains(message), qPrintable(game->errorString()));
    }
    // A refusal or a garbled reply is an answer all the same.
    QVERIFY(!game->connectionLost());
    QCOMPARE(m_game->writesDone, 0);
}

// A save: the changed fields written once and read back, or one message saying what
// was and was not written; a running game paused for the writes (none sent to it while
// it runs) and resumed after, each toggle sent once unless its status shows it was not
// taken; what runs checked to the end.
void TestLiveGame::savesThroughFaults_data()
{
    QTest::addColumn<QString>("step"); // what the port or the game does
    QTest::addColumn<int>("changes");  // 1: Corra's HP; 2: and the last enemy's HP after it
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("writes");  // writes the emulator carried out
    QTest::addColumn<int>("hpAfter"); // what the game holds
    QTest::addColumn<int>("enemyHpAfter");
    QTest::addColumn<int>("toggles");      // PAUSE_TOGGLEs sent
    QTest::addColumn<bool>("pausedAfter"); // as RetroArch has it at the end
    QTest::addColumn<QString>("said");     // in the error, or in the note of a save that wrote
    const int ours = 321;
    const int pattern = valueIn(patternedWram(), Hp);
    const int enemy = valueIn(patternedWram(), EnemyHp);
    const int theirs = 1234;
    QTest::newRow("no fault") << "" << 1 << Outcome::Written << 1 << ours << enemy << 2 << false << "";
    QTest::newRow("the write's reply lost, the write done")
        << "write silently" << 1 << Outcome::Written << 1 << ours << enemy << 2 << false << "";
    QTest::newRow("the write lost, read, sent again")
        << "lose write" << 1 << Outcome::Written << 1 << ours << enemy << 2 << false << "";
    QTest::newRow("the write refused") << "refuse write" << 1 << Outcome::Failed << 0 << pattern << enemy << 2
                                       << false << "RetroArch did not write the 2 bytes";
    QTest::newRow("the game changed the field since it was read")
        << "game changes field" << 1 << Outcome::Conflict << 0 << 777 << enemy << 0 << false << "";
    QTest::newRow("the game overwrites the field right after the write")
        << "game overwrites" << 1 << Outcome::Failed << 1 << 777 << enemy << 2 << false
        << "1 of the 1 values written did not hold";
    QTest::newRow("two fields, one did not hold")
        << "game overwrites the second" << 2 << Outcome::Failed << 2 << ours << 777 << 2 << false
        << "1 of the 2 values written did not hold";
    QTest::newRow("another game runs now") << "other game" << 1 << Outcome::Failed << 0 << pattern << enemy
                                           << 0 << false << "not test (CRC-32 48f51227)";
    QTest::newRow("the core unloaded")
        << "unloaded" << 1 << Outcome::Failed << 0 << pattern << enemy << 0 << false
        << "runs no game now (its core was unloaded, or the game closed): nothing was written";
    QTest::newRow("the game already paused")
        << "paused" << 1 << Outcome::Written << 1 << ours << enemy << 0 << true << "";
    // RetroArch 1.14 drops a pause toggle now and then.
    QTest::newRow("the pause lost, asked again")
        << "lose pause" << 1 << Outcome::Written << 1 << ours << enemy << 3 << false << "";
    QTest::newRow("the resume lost, asked again")
        << "lose resume" << 1 << Outcome::Written << 1 << ours << enemy << 3 << false << "";
    QTest::newRow("every pause lost")
        << "lose every pause" << 1 << Outcome::Failed << 0 << pattern << enemy << RetroArchPort::ToggleSends
        << false << "RetroArch did not pause the game";
    // A busy RetroArch takes a toggle frames later, 450 ms and more: sent once all the same.
    QTest::newRow("pause taken late")
        << "pause late" << 1 << Outcome::Written << 1 << ours << enemy << 2 << false << "";
    QTest::newRow("resume taken late")
        << "resume late" << 1 << Outcome::Written << 1 << ours << enemy << 2 << false << "";
    // Another game loaded while the pause took: that game is let go of, and gets nothing.
    QTest::newRow("game switched at the pause")
        << "switch at the pause" << 1 << Outcome::Failed << 0 << pattern << enemy << 2 << false
        << "RetroArch now runs other (CRC-32 0badc0de), not test (CRC-32 48f51227), the game these values "
           "were read from: no value was taken from it and nothing was written.";
    QTest::newRow("game switched between two writes")
        << "switch between the writes" << 2 << Outcome::Failed << 2 << ours << theirs << 2 << false
        << "RetroArch began to run other (CRC-32 0badc0de) instead of test (CRC-32 48f51227) while the "
           "values were written: 1 of the 2 values had been written into test, and nothing more was "
           "written; your values are still in the windows.";
    // No game runs: nothing to resume.
    QTest::newRow("core unloaded after the write")
        << "unloaded after the write" << 1 << Outcome::Failed << 1 << ours << enemy << 1 << true
        << "stopped running test after the values were written, before they were read back (its core was "
           "unloaded, or the game closed): every value had been written into it, but whether they held "
           "there is not known";
    QTest::newRow("killed before the resume")
        << "killed before the resume" << 1 << Outcome::Written << 1 << ours << enemy << 1 << true
        << "Your values are saved into test (RetroArch) and were read back, but then RetroArch at 127.0.0.1:";
}

void TestLiveGame::savesThroughFaults()
{
    QFETCH(QString, step);
    QFETCH(int, changes);
    QFETCH(Outcome, outcome);
    QFETCH(int, writes);
    QFETCH(int, hpAfter);
    QFETCH(int, enemyHpAfter);
    QFETCH(int, toggles);
    QFETCH(bool, pausedAfter);
    QFETCH(QString, said);
    std::unique_ptr<LiveGame> game = connect();
    QVERIFY(game);
    const std::optional<std::vector<int>> baseline = game->read(Fields);
    QVERIFY(baseline);
    const bool pausedBefore = step == QLatin1String("paused");
    m_game->paused = pausedBefore;
    const auto theGameWrites = [this](const FieldAt &field) {
        return [this, field] { putValue(m_game->wram, field, 777); };
    };
    const auto anotherGame = [this] {
        m_game->name = QStringLiteral("other");
        m_game->checksum = QStringLiteral("0badc0de");
    };
    // Right after the first write: at the next go (the second write's or the read back's).
    const auto afterTheWrite = [this](const QByteArray &request, std::function<void()> change) {
        m_game->before("WRITE", [this, request, change] { m_game->before(request, change); });
    };
    if (step == QLatin1String("write silently")) {
        m_game->fault(Fault::WriteSilently, "WRITE");
    } else if (step == QLatin1String("lose write")) {
        m_game->fault(Fault::Lost, "WRITE");
    } else if (step == QLatin1String("refuse write")) {
        m_game->fault(Fault::Refused, "WRITE");
    } else if (step == QLatin1String("game changes field")) {
        m_game->before("GET_STATUS", theGameWrites(Hp));
    } else if (step == QLatin1String("game overwrites")) {
        afterTheWrite("READ", theGameWrites(Hp)); // before the read back
    } else if (step == QLatin1String("game overwrites the second")) {
        m_game->before("WRITE", [&] { afterTheWrite("READ", theGameWrites(EnemyHp)); });
    } else if (step == QLatin1String("other game")) {
        m_game->checksum = QStringLiteral("0badc0de");
    } else if (step == QLatin1String("unloaded")) {
        m_game->contentless = true;
    } else if (step == QLatin1String("lose pause")) {
        m_game->fault(Fault::Lost, "PAUSE_TOGGLE");
    } else if (step == QLatin1String("lose resume")) {
        m_game->fault(Fault::Lost, "PAUSE_TOGGLE", 1);
    } else if (step == QLatin1String("lose every pause")) {
        for (int toggle = 0; toggle < 10; ++toggle)
            m_game->fault(Fault::Lost, "PAUSE_TOGGLE", toggle);
    } else if (step == QLatin1String("pause late") || step == QLatin1String("resume late")) {
        // Busy from the pause on: frames 150 ms apart.
        m_game->before("PAUSE_TOGGLE", [this] { m_game->frameTime = 150; });
        m_game->fault(Fault::TakenLate, "PAUSE_TOGGLE", step == QLatin1String("resume late") ? 1 : 0);
    } else if (step == QLatin1String("switch at the pause")) {
        m_game->before("PAUSE_TOGGLE", anotherGame);
    } else if (step == QLatin1String("switch between the writes")) {
        afterTheWrite("GET_STATUS", anotherGame);
    } else if (step == QLatin1String("unloaded after the write")) {
        afterTheWrite("GET_STATUS", [this] { m_game->contentless = true; });
    } else if (step == QLatin1String("killed before the resume")) {
        // The read back's go is the next with a read; the resume asks the status first.
        afterTheWrite("READ", [this] { m_game->before("GET_STATUS", [this] { m_game->silent = true; }); });
    }
    // Whether the game was paused at each write RetroArch received.
    std::vector<bool> pausedAtWrites;
    const std::function<void()> watchWrites = [&] {
        pausedAtWrites.push_back(m_game->paused);
        m_game->before("WRITE", watchWrites);
    };
    m_game->before("WRITE", watchWrites);
    const QByteArray before = m_game->wram;

    std::vector<FieldChange> change{{0, 321}};
    if (changes == 2)
        change.push_back({2, 1234});
    const Outcome ended = game->write(Fields, *baseline, change);
    const QString told = ended == Outcome::Written ? game->note() : game->errorString();
    QVERIFY2(ended == outcome, qPrintable(game->errorString()));
    QCOMPARE(m_game->writesDone, writes);
    QCOMPARE(valueIn(m_game->wram, Hp), hpAfter);
    QCOMPARE(valueIn(m_game->wram, EnemyHp), enemyHpAfter);
    if (said.isEmpty())
        QVERIFY2(told.isEmpty(), qPrintable(told));
    else
        QVERIFY2(told.contains(said), qPrintable(told));
    // Nothing but the fields changed.
    QByteArray expected = before;
    putValue(expected, Hp, hpAfter);
    putValue(expected, EnemyHp, enemyHpAfter);
    QVERIFY(Fixture::differences(m_game->wram, expected).empty());
    // Every write went to a paused game; the game runs again as it did before, unless
    // RetroArch stopped with it paused.
    QCOMPARE(pausedAtWrites.size(), size_t(countOf(m_game->requests, "WRITE")));
    QVERIFY(std::all_of(pausedAtWrites.begin(), pausedAtWrites.end(), [](bool paused) { return paused; }));
    QCOMPARE(m_game->paused, pausedAfter);
    QCOMPARE(countOf(m_game->requests, "PAUSE_TOGGLE"), toggles);
    QCOMPARE(game->connectionLost(), step == QLatin1String("killed before the resume"));
    if (outcome == Outcome::Conflict)
        QCOMPARE(game->found()[0], 777);
}

// The same save transaction through an emulator's NWA server: what the port or the game
// does at each step, and what is written.
void TestLiveGame::savesThroughNwaFaults_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("step"); // what the port or the game does
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("writes");  // writes the emulator carried out
    QTest::addColumn<int>("hpAfter"); // what the game holds
    QTest::addColumn<QString>("message");
    const int ours = 321;
    const int pattern = valueIn(patternedWram(), Hp);
    for (const Protocol *protocol : {&Nwa}) {
        const QString &emulator = protocol->emulator;
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", qPrintable(emulator), name) << emulator;
        };
        row("no fault") << "" << Outcome::Written << 1 << ours << "";
        row("the write's reply lost, the write done")
            << "write silently" << Outcome::Written << 1 << ours << "";
        row("the write lost, read, sent again") << "lose write" << Outcome::Written << 1 << ours << "";
        row("the write refused") << "refuse write" << Outcome::Failed << 0 << pattern
                                 << emulator + QStringLiteral(" did not write the 2 bytes");
        row("the game changed the field since it was read")
            << "game changes field" << Outcome::Conflict << 0 << 777 << "";
        row("the game overwrites the field right after the write")
            << "game overwrites" << Outcome::Failed << 1 << 777 << "1 of the 1 values written did not hold";
        row("another game runs now") << "other game" << Outcome::Failed << 0 << pattern
                                     << (protocol == &Nwa
                                             ? QStringLiteral("now runs other, not test, the game")
                                             : QStringLiteral("not test (CRC-32 48f51227)"));
        row("the core unloaded") << "unloaded" << Outcome::Failed << 0 << pattern << "runs no game";
        row("the game already paused") << "paused" << Outcome::Written << 1 << ours << "";
        // RetroArch 1.14 drops a pause toggle now and then.
        row("the pause lost, asked again") << "lose pause" << Outcome::Written << 1 << ours << "";
        row("the resume lost, asked again") << "lose resume" << Outcome::Written << 1 << ours << "";
        row("every pause lost") << "lose every pause" << Outcome::Failed << 0 << pattern
                                << emulator + QStringLiteral(" did not pause the game");
    }
}

void TestLiveGame::savesThroughNwaFaults()
{
    savesThroughFaultsOn(*m_nwa);
}

template <class Game> void TestLiveGame::savesThroughFaultsOn(Game &emulator)
{
    using GameFault = typename Game::Fault;
    const Protocol &protocol = protocolOf(emulator);
    QFETCH(QString, step);
    QFETCH(Outcome, outcome);
    QFETCH(int, writes);
    QFETCH(int, hpAfter);
    QFETCH(QString, message);
    std::unique_ptr<LiveGame> game = connectTo(emulator);
    QVERIFY(game);
    const std::optional<std::vector<int>> baseline = game->read(Fields);
    QVERIFY(baseline);
    const bool pausedBefore = step == QLatin1String("paused");
    emulator.paused = pausedBefore;
    const auto theGameWrites = [&emulator] { putValue(emulator.wram, Hp, 777); };
    if (step == QLatin1String("write silently"))
        emulator.fault(GameFault::WriteSilently, protocol.write);
    else if (step == QLatin1String("lose write"))
        emulator.fault(GameFault::Lost, protocol.write);
    else if (step == QLatin1String("refuse write"))
        emulator.fault(GameFault::Refused, protocol.write);
    else if (step == QLatin1String("game changes field"))
        emulator.before(protocol.status, theGameWrites);
    else if (step == QLatin1String("game overwrites"))
        emulator.before(protocol.write,
                        [&] { emulator.before(protocol.read, theGameWrites); }); // before the read back
    else if (step == QLatin1String("other game"))
        runAnotherGame(emulator);
    else if (step == QLatin1String("unloaded"))
        emulator.contentless = true;
    else if (step == QLatin1String("lose pause"))
        emulator.fault(GameFault::Lost, protocol.pause);
    else if (step == QLatin1String("lose resume"))
        emulator.fault(GameFault::Lost, protocol.resume, protocol.resume == protocol.pause ? 1 : 0);
    const int togglesLost =
        step == QLatin1String("lose pause") || step == QLatin1String("lose resume") ? 1 : 0;
    if (step == QLatin1String("lose every pause")) {
        for (int toggle = 0; toggle < 10; ++toggle)
            emulator.fault(GameFault::Lost, protocol.pause, toggle);
    }
    const QByteArray before = emulator.wram;

    const FieldChange change{0, 321};
    const Outcome ended = game->write(Fields, *baseline, {&change, 1});
    QVERIFY2(ended == outcome, qPrintable(game->errorString()));
    QCOMPARE(emulator.writesDone, writes);
    QCOMPARE(valueIn(emulator.wram, Hp), hpAfter);
    if (!message.isEmpty())
        QVERIFY2(game->errorString().contains(message), qPrintable(game->errorString()));
    // Nothing but the field changed; the game runs again as it did before.
    QByteArray expected = before;
    putValue(expected, Hp, hpAfter);
    if (step == QLatin1String("game changes field") || step == QLatin1String("game overwrites"))
        putValue(expected, Hp, 777);
    QVERIFY(Fixture::differences(emulator.wram, expected).empty());
    QCOMPARE(emulator.paused, pausedBefore);
    // Paused for the writes (and resumed) whenever a write was sent to a running game; a
    // toggle that did not take is sent again, and no write goes to a game not paused.
    const bool sentWrites = countOf(emulator.requests, protocol.write) > 0;
    if (step == QLatin1String("lose every pause"))
        QVERIFY(countOf(emulator.requests, protocol.pause) > 1);
    else
        QCOMPARE(togglesIn(emulator.requests, protocol), !pausedBefore && sentWrites ? 2 + togglesLost : 0);
    QCOMPARE(sentWrites, outcome != Outcome::Conflict && step != QLatin1String("other game") &&
                             step != QLatin1String("unloaded") && step != QLatin1String("lose every pause"));
    if (outcome == Outcome::Conflict)
        QCOMPARE(game->found()[0], 777);
}

// A save writes only changed fields, once, between a pause and a resume, after a
// snapshot of the whole work RAM that the first save alone makes.
void TestLiveGame::aSaveIsOneTransaction()
{
    StateDocument document;
    std::unique_ptr<LiveGame> game = connect();
    QVERIFY(game);
    const std::optional<std::vector<int>> baseline = game->read(Fields);
    QVERIFY(baseline);
    document.openGame(std::move(game), Fields, *baseline);
    QVERIFY(document.isLive());
    QCOMPARE(document.path(), QStringLiteral("test (RetroArch)"));
    QCOMPARE(document.formatName(), QStringLiteral("RetroArch, running test (CRC-32 48f51227)"));

    const QByteArray before = m_game->wram;
    const std::array<FieldChange, 2> changes{{{0, 321}, {1, (*baseline)[1]}}}; // the level as it is
    m_game->requests.clear();
    QCOMPARE(document.write(Fields, *baseline, changes), Outcome::Written);
    QCOMPARE(m_game->writesDone, 1);
    std::vector<QByteArray> order;
    for (const QByteArray &request : m_game->requests) {
        if (request.startsWith("PAUSE_TOGGLE") || request.startsWith("WRITE"))
            order.push_back(request);
    }
    const QByteArray hpAddress = QByteArray::number(0x7E0000 + wramAt(Hp), 16);
    QCOMPARE(order, (std::vector<QByteArray>{"PAUSE_TOGGLE", "WRITE_CORE_MEMORY " + hpAddress + " 41 01",
                                             "PAUSE_TOGGLE"}));
    QCOMPARE(document.storedValue(Hp), 321);
    const QString snapshot = document.lastPass().backupMade();
    QVERIFY(!snapshot.isEmpty());
    QVERIFY(Fixture::read(snapshot) == before);
    QVERIFY2(snapshot.endsWith(QStringLiteral(".wram")), qPrintable(snapshot));
    QCOMPARE(Backups::backupsOf(document.game()->snapshotPath()).size(), size_t(1));

    // The second save of the connection keeps no second snapshot.
    const std::vector<int> now = valuesIn(m_game->wram);
    const FieldChange again{2, 1234};
    QCOMPARE(document.write(Fields, now, {&again, 1}), Outcome::Written);
    QVERIFY(document.lastPass().backupMade().isEmpty());
    QCOMPARE(valueIn(m_game->wram, EnemyHp), 1234);
    QCOMPARE(Backups::backupsOf(document.game()->snapshotPath()).size(), size_t(1));

    // A file that is no work RAM is refused, and nothing is written.
    QTemporaryDir dir;
    const QString cut = Fixture::write(dir, QStringLiteral("cut.wram"), before.left(4096));
    const int writes = m_game->writesDone;
    QCOMPARE(document.restore(cut, Fields), Outcome::Failed);
    QVERIFY2(document.lastPass().errorString().contains(QStringLiteral("holds 4096 bytes, not the 131072")),
             qPrintable(document.lastPass().errorString()));
    QCOMPARE(m_game->writesDone, writes);
    // A restore puts back the fields alone, keeping the game as it is in a snapshot first.
    m_game->wram[wramAt(Level) + 1] = char(0xEE);
    const QByteArray beforeRestore = m_game->wram;
    QCOMPARE(document.restore(snapshot, Fields), Outcome::Written);
    QByteArray expected = beforeRestore;
    putValue(expected, Hp, valueIn(before, Hp));
    putValue(expected, EnemyHp, valueIn(before, EnemyHp));
    COMPARE_BYTES(m_game->wram, expected);
    QCOMPARE(m_game->writesDone, writes + 2);
    QVERIFY(Fixture::read(document.lastPass().backupMade()) == beforeRestore);
    QCOMPARE(Backups::backupsOf(document.game()->snapshotPath()).size(), size_t(2));
}

// RetroArch answers every request that came in since its last frame: a read pass sends
// the status and all its reads before it waits, and a long read keeps no more than
// ReadsAtOnce replies coming at a time, so that they fit the socket's buffer.
void TestLiveGame::readsGoOutTogether()
{
    std::unique_ptr<LiveGame> game = connect();
    QVERIFY(game);
    m_game->requests.clear();
    m_game->together.clear();
    QVERIFY2(game->read(Fields), qPrintable(game->errorString()));
    const size_t reads = LiveGame::spansOf(Fields).size();
    QCOMPARE(reads, size_t(2));
    QCOMPARE(m_game->requests.size(), 1 + reads);
    QCOMPARE(m_game->requests.front(), QByteArray("GET_STATUS"));
    QCOMPARE(m_game->together, std::vector<size_t>{1 + reads});

    RetroArchPort port(QStringLiteral("127.0.0.1"), m_game->port());
    m_game->requests.clear();
    m_game->together.clear();
    const GameMemory::Span whole{0, StateFormats::WramSize};
    const std::optional<std::vector<QByteArray>> wram = port.read({&whole, 1}, nullptr);
    QVERIFY2(wram, qPrintable(port.errorString()));
    QVERIFY(wram->front() == m_game->wram);
    QCOMPARE(qint64(m_game->requests.size()), StateFormats::WramSize / RetroArchPort::LongestRead);
    QCOMPARE(*std::max_element(m_game->together.begin(), m_game->together.end()),
             size_t(RetroArchPort::ReadsAtOnce));
}

// A game that answered and then stops answering (RetroArch quit or hangs) is named as
// lost, with the time of its last answer and what became of the pass; the first pass
// that gets an answer again ends that.
void TestLiveGame::stopsAnswering_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("pass");
    QTest::addColumn<QString>("ending"); // what the message says after the time
    for (const Protocol *protocol : {&RetroArch, &Nwa, &Usb2Snes}) {
        const QString &emulator = protocol->emulator;
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", qPrintable(emulator), name) << emulator;
        };
        row("a read") << "read"
                      << "): nothing was read; the windows keep their values.";
        row("a save") << "save"
                      << "): nothing was saved; your values are still in the windows.";
        row("a save, silent from its first write") << "among the writes"
                                                   << ") while the values were written: some of them may be "
                                                      "in the game, others not; your values are "
                                                      "still in the windows. The snapshot \"";
    }
}

void TestLiveGame::stopsAnswering()
{
    QFETCH(QString, port);
    if (port == Nwa.emulator)
        stopsAnsweringOn(*m_nwa);
    else if (port == Usb2Snes.emulator)
        stopsAnsweringOn(*m_usb2snes);
    else
        stopsAnsweringOn(*m_game);
}

template <class Game> void TestLiveGame::stopsAnsweringOn(Game &emulator)
{
    const Protocol &protocol = protocolOf(emulator);
    QFETCH(QString, pass);
    QFETCH(QString, ending);
    const QDateTime connected = QDateTime::currentDateTime();
    std::unique_ptr<LiveGame> game = connectTo(emulator);
    QVERIFY(game);
    const std::optional<std::vector<int>> baseline = game->read(Fields);
    QVERIFY(baseline);
    StateDocument document;
    document.openGame(std::move(game), Fields, *baseline);
    QDateTime answered = QDateTime::currentDateTime();
    QSignalSpy connection(&document, &StateDocument::connectionChanged);
    const QByteArray before = emulator.wram;

    const FieldChange change{0, 321};
    if (pass == u"read") {
        emulator.silent = true;
        QVERIFY(!document.read(Fields));
    } else {
        if (pass == u"save") {
            emulator.silent = true;
        } else {
            // The pass's snapshot and pause were answered until then.
            emulator.before(protocol.write, [&emulator, &answered] {
                answered = QDateTime::currentDateTime();
                emulator.silent = true;
            });
        }
        QCOMPARE(document.write(Fields, *baseline, {&change, 1}), Outcome::Failed);
    }
    const QString error = document.lastPass().errorString();
    const QString start = QStringLiteral("%1 at 127.0.0.1:%2 stopped answering (it answered until ")
                              .arg(protocol.emulator)
                              .arg(emulator.port());
    QVERIFY2(error.startsWith(start), qPrintable(error));
    const QString time = error.mid(start.size()).section(u')', 0, 0);
    QVERIFY2(timesShownBetween(connected, answered).contains(time), qPrintable(error));
    QVERIFY2(error.mid(start.size() + time.size()).startsWith(ending), qPrintable(error));
    QVERIFY(document.game()->connectionLost());
    QCOMPARE(connection.count(), 1);
    COMPARE_BYTES(emulator.wram, before);
    QCOMPARE(writesOf(emulator), 0);
    // The first save of the connection kept its snapshot before it wrote.
    if (pass == u"among the writes") {
        const std::vector<Backups::Backup> kept = Backups::backupsOf(document.game()->snapshotPath());
        QCOMPARE(kept.size(), size_t(1));
        QVERIFY2(error.contains(kept.front().path), qPrintable(error));
    }

    // Silent again: still lost, nothing new to tell.
    QVERIFY(!document.read(Fields));
    QCOMPARE(connection.count(), 1);
    // It answers again: connected as before.
    emulator.silent = false;
    runAgain(emulator);
    QVERIFY2(document.read(Fields), qPrintable(document.lastPass().errorString()));
    QVERIFY(!document.game()->connectionLost());
    QCOMPARE(connection.count(), 2);
}

QTEST_GUILESS_MAIN(TestLiveGame)
#include "tst_LiveGame.moc"
