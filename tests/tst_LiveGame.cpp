// A running game as the source of the open state, through RetroArch's command port stood
// in for on the loopback interface: reads and the save transaction, and every fault a
// datagram port can bring, each met at a chosen request. The transaction and a game that
// stops answering also through a usb2snes server stood in for.

#include "Backups.h"
#include "DocumentTestSupport.h"
#include "LiveGame.h"
#include "RegionIndex.h"
#include "RetroArchPort.h"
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

// The kinds of port the tests that hold for both run through.
const QString RetroArch = QStringLiteral("RetroArch");
const QString Usb2Snes = QStringLiteral("usb2snes");

void addPortRows(const char *name, const std::function<void(QTestData &)> &columns)
{
    for (const QString &port : {RetroArch, Usb2Snes})
        columns(QTest::addRow("%s, %s", qPrintable(port), name) << port);
}

qsizetype countOf(const std::vector<QByteArray> &requests, const QByteArray &start)
{
    return std::count_if(requests.begin(), requests.end(),
                         [&](const QByteArray &request) { return request.startsWith(start); });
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
    void aSaveIsOneTransaction_data();
    void aSaveIsOneTransaction();
    void readsGoOutTogether();
    void stopsAnswering_data();
    void stopsAnswering();

private:
    std::unique_ptr<LiveGame> connect(QString *error = nullptr);
    // Through the kind of port the row names: the work RAM behind it, and how many writes
    // it carried out.
    std::unique_ptr<LiveGame> connectThrough(const QString &port);
    QByteArray &wramBehind(const QString &port);
    int writesBehind(const QString &port) const;

    std::unique_ptr<StandInRetroArch> m_game;
    std::unique_ptr<StandInUsb2Snes> m_usb2snes;
};

void TestLiveGame::init()
{
    QDir(Backups::folder()).removeRecursively();
    m_game = std::make_unique<StandInRetroArch>();
    m_game->wram = patternedWram();
    m_usb2snes = std::make_unique<StandInUsb2Snes>();
    m_usb2snes->wram = patternedWram();
}

std::unique_ptr<LiveGame> TestLiveGame::connect(QString *error)
{
    QString ignored;
    return LiveGame::connect(std::make_unique<RetroArchPort>(QStringLiteral("127.0.0.1"), m_game->port()),
                             error ? error : &ignored);
}

std::unique_ptr<LiveGame> TestLiveGame::connectThrough(const QString &port)
{
    if (port == RetroArch)
        return connect();
    QString ignored;
    return LiveGame::connect(
        std::make_unique<Usb2SnesPort>(QStringLiteral("127.0.0.1"), m_usb2snes->port(), QString()), &ignored);
}

QByteArray &TestLiveGame::wramBehind(const QString &port)
{
    return port == RetroArch ? m_game->wram : m_usb2snes->wram;
}

int TestLiveGame::writesBehind(const QString &port) const
{
    return port == RetroArch ? m_game->writesDone : int(m_usb2snes->putSizes.size());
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
    QTest::newRow("a reply from another port") << int(Fault::FromElsewhere) << QByteArray("READ") << "";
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

// A save: the changed field written once and read back, or nothing written and one
// message; a running game paused for the writes and resumed after.
void TestLiveGame::savesThroughFaults_data()
{
    QTest::addColumn<QString>("step"); // what the port or the game does
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("writes");  // writes RetroArch carried out
    QTest::addColumn<int>("hpAfter"); // what the game holds
    QTest::addColumn<QString>("message");
    const int ours = 321;
    const int pattern = valueIn(patternedWram(), Hp);
    QTest::newRow("no fault") << "" << Outcome::Written << 1 << ours << "";
    QTest::newRow("the write's reply lost, the write done")
        << "write silently" << Outcome::Written << 1 << ours << "";
    QTest::newRow("the write lost, read, sent again") << "lose write" << Outcome::Written << 1 << ours << "";
    QTest::newRow("the write refused")
        << "refuse write" << Outcome::Failed << 0 << pattern << "RetroArch did not write the 2 bytes";
    QTest::newRow("the game changed the field since it was read")
        << "game changes field" << Outcome::Conflict << 0 << 777 << "";
    QTest::newRow("the game overwrites the field right after the write")
        << "game overwrites" << Outcome::Failed << 1 << 777 << "1 of the 1 values written did not hold";
    QTest::newRow("another game runs now")
        << "other game" << Outcome::Failed << 0 << pattern << "not test (CRC-32 48f51227)";
    QTest::newRow("the core unloaded") << "unloaded" << Outcome::Failed << 0 << pattern << "runs no game";
    QTest::newRow("the game already paused") << "paused" << Outcome::Written << 1 << ours << "";
    // RetroArch 1.14 drops a pause toggle now and then.
    QTest::newRow("the pause lost, asked again") << "lose pause" << Outcome::Written << 1 << ours << "";
    QTest::newRow("the resume lost, asked again") << "lose resume" << Outcome::Written << 1 << ours << "";
    QTest::newRow("every pause lost")
        << "lose every pause" << Outcome::Failed << 0 << pattern << "RetroArch did not pause the game";
}

void TestLiveGame::savesThroughFaults()
{
    QFETCH(QString, step);
    QFETCH(Outcome, outcome);
    QFETCH(int, writes);
    QFETCH(int, hpAfter);
    QFETCH(QString, message);
    std::unique_ptr<LiveGame> game = connect();
    QVERIFY(game);
    const std::optional<std::vector<int>> baseline = game->read(Fields);
    QVERIFY(baseline);
    const bool pausedBefore = step == QLatin1String("paused");
    m_game->paused = pausedBefore;
    const auto theGameWrites = [this] { putValue(m_game->wram, Hp, 777); };
    if (step == QLatin1String("write silently"))
        m_game->fault(Fault::WriteSilently, "WRITE");
    else if (step == QLatin1String("lose write"))
        m_game->fault(Fault::Lost, "WRITE");
    else if (step == QLatin1String("refuse write"))
        m_game->fault(Fault::Refused, "WRITE");
    else if (step == QLatin1String("game changes field"))
        m_game->before("GET_STATUS", theGameWrites);
    else if (step == QLatin1String("game overwrites"))
        m_game->before("WRITE", [&] { m_game->before("READ", theGameWrites); }); // before the read back
    else if (step == QLatin1String("other game"))
        m_game->checksum = QStringLiteral("0badc0de");
    else if (step == QLatin1String("unloaded"))
        m_game->contentless = true;
    else if (step == QLatin1String("lose pause"))
        m_game->fault(Fault::Lost, "PAUSE_TOGGLE");
    else if (step == QLatin1String("lose resume"))
        m_game->fault(Fault::Lost, "PAUSE_TOGGLE", 1);
    const int togglesLost =
        step == QLatin1String("lose pause") || step == QLatin1String("lose resume") ? 1 : 0;
    if (step == QLatin1String("lose every pause")) {
        for (int toggle = 0; toggle < 10; ++toggle)
            m_game->fault(Fault::Lost, "PAUSE_TOGGLE", toggle);
    }
    const QByteArray before = m_game->wram;

    const FieldChange change{0, 321};
    const Outcome ended = game->write(Fields, *baseline, {&change, 1});
    QVERIFY2(ended == outcome, qPrintable(game->errorString()));
    QCOMPARE(m_game->writesDone, writes);
    QCOMPARE(valueIn(m_game->wram, Hp), hpAfter);
    if (!message.isEmpty())
        QVERIFY2(game->errorString().contains(message), qPrintable(game->errorString()));
    // Nothing but the field changed; the game runs again as it did before.
    QByteArray expected = before;
    putValue(expected, Hp, hpAfter);
    if (step == QLatin1String("game changes field") || step == QLatin1String("game overwrites"))
        putValue(expected, Hp, 777);
    QVERIFY(Fixture::differences(m_game->wram, expected).empty());
    QCOMPARE(m_game->paused, pausedBefore);
    // Paused for the writes (and resumed) whenever a write was sent to a running game; a
    // toggle that did not take is sent again, and no write goes to a game not paused.
    const bool sentWrites = countOf(m_game->requests, "WRITE") > 0;
    if (step == QLatin1String("lose every pause"))
        QVERIFY(countOf(m_game->requests, "PAUSE_TOGGLE") > 1);
    else
        QCOMPARE(countOf(m_game->requests, "PAUSE_TOGGLE"),
                 !pausedBefore && sentWrites ? 2 + togglesLost : 0);
    QCOMPARE(sentWrites, outcome != Outcome::Conflict && step != QLatin1String("other game") &&
                             step != QLatin1String("unloaded") && step != QLatin1String("lose every pause"));
    if (outcome == Outcome::Conflict)
        QCOMPARE(game->found()[0], 777);
}

// A save writes only changed fields, once (between a pause and a resume, where the port
// can pause the game), after a snapshot of the whole work RAM that the first save alone
// makes.
void TestLiveGame::aSaveIsOneTransaction_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("format");
    QTest::newRow("RetroArch") << RetroArch << "test (RetroArch)"
                               << "RetroArch, running test (CRC-32 48f51227)";
    QTest::newRow("usb2snes") << Usb2Snes << "test (RetroArch via QUsb2Snes)"
                              << "RetroArch via QUsb2Snes, running test";
}

void TestLiveGame::aSaveIsOneTransaction()
{
    QFETCH(QString, port);
    QFETCH(QString, path);
    QFETCH(QString, format);
    StateDocument document;
    std::unique_ptr<LiveGame> game = connectThrough(port);
    QVERIFY(game);
    const std::optional<std::vector<int>> baseline = game->read(Fields);
    QVERIFY(baseline);
    document.openGame(std::move(game), Fields, *baseline);
    QVERIFY(document.isLive());
    QCOMPARE(document.path(), path);
    QCOMPARE(document.formatName(), format);

    QByteArray &wram = wramBehind(port);
    const QByteArray before = wram;
    const std::array<FieldChange, 2> changes{{{0, 321}, {1, (*baseline)[1]}}}; // the level as it is
    m_game->requests.clear();
    m_usb2snes->requests.clear();
    QCOMPARE(document.write(Fields, *baseline, changes), Outcome::Written);
    QCOMPARE(writesBehind(port), 1);
    std::vector<QByteArray> order;
    for (const QByteArray &request : m_game->requests) {
        if (request.startsWith("PAUSE_TOGGLE") || request.startsWith("WRITE"))
            order.push_back(request);
    }
    for (const StandInUsb2Snes::Request &request : m_usb2snes->requests) {
        if (request.opcode == u"PutAddress")
            order.push_back((request.opcode + u' ' + request.operands.join(u' ')).toLatin1());
    }
    const QByteArray hpAddress = QByteArray::number(0x7E0000 + wramAt(Hp), 16);
    if (port == RetroArch)
        QCOMPARE(order, (std::vector<QByteArray>{"PAUSE_TOGGLE", "WRITE_CORE_MEMORY " + hpAddress + " 41 01",
                                                 "PAUSE_TOGGLE"}));
    else
        QCOMPARE(order, std::vector<QByteArray>{
                            "PutAddress " + QByteArray::number(0xF50000 + wramAt(Hp), 16).toUpper() + " 2"});
    QCOMPARE(valueIn(wram, Hp), 321);
    QCOMPARE(document.storedValue(Hp), 321);
    const QString snapshot = document.lastPass().backupMade();
    QVERIFY(!snapshot.isEmpty());
    QVERIFY(Fixture::read(snapshot) == before);
    QVERIFY2(snapshot.endsWith(QStringLiteral(".wram")), qPrintable(snapshot));
    QCOMPARE(Backups::backupsOf(document.game()->snapshotPath()).size(), size_t(1));

    // The second save of the connection keeps no second snapshot.
    const std::vector<int> now = valuesIn(wram);
    const FieldChange again{2, 1234};
    QCOMPARE(document.write(Fields, now, {&again, 1}), Outcome::Written);
    QVERIFY(document.lastPass().backupMade().isEmpty());
    QCOMPARE(valueIn(wram, EnemyHp), 1234);
    QCOMPARE(Backups::backupsOf(document.game()->snapshotPath()).size(), size_t(1));

    // A file that is no work RAM is refused, and nothing is written.
    QTemporaryDir dir;
    const QString cut = Fixture::write(dir, QStringLiteral("cut.wram"), before.left(4096));
    const int writes = writesBehind(port);
    QCOMPARE(document.restore(cut, Fields), Outcome::Failed);
    QVERIFY2(document.lastPass().errorString().contains(QStringLiteral("holds 4096 bytes, not the 131072")),
             qPrintable(document.lastPass().errorString()));
    QCOMPARE(writesBehind(port), writes);
    // A restore puts back the fields alone, keeping the game as it is in a snapshot first.
    wram[wramAt(Level) + 1] = char(0xEE);
    const QByteArray beforeRestore = wram;
    QCOMPARE(document.restore(snapshot, Fields), Outcome::Written);
    QByteArray expected = beforeRestore;
    putValue(expected, Hp, valueIn(before, Hp));
    putValue(expected, EnemyHp, valueIn(before, EnemyHp));
    COMPARE_BYTES(wram, expected);
    QCOMPARE(writesBehind(port), writes + 2);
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
    addPortRows("a read", [](QTestData &row) {
        row << "read"
            << "): nothing was read; the windows keep their values.";
    });
    addPortRows("a save", [](QTestData &row) {
        row << "save"
            << "): nothing was saved; your values are still in the windows.";
    });
    addPortRows("a save, silent from its first write", [](QTestData &row) {
        row << "among the writes"
            << ") while the values were written: some of them may be in the game, others not; your values "
               "are "
               "still in the windows. The snapshot \"";
    });
}

void TestLiveGame::stopsAnswering()
{
    QFETCH(QString, port);
    QFETCH(QString, pass);
    QFETCH(QString, ending);
    const QDateTime connected = QDateTime::currentDateTime();
    std::unique_ptr<LiveGame> game = connectThrough(port);
    QVERIFY(game);
    const std::optional<std::vector<int>> baseline = game->read(Fields);
    QVERIFY(baseline);
    StateDocument document;
    document.openGame(std::move(game), Fields, *baseline);
    const QDateTime answered = QDateTime::currentDateTime();
    QSignalSpy connection(&document, &StateDocument::connectionChanged);
    const QByteArray before = wramBehind(port);
    bool &silent = port == RetroArch ? m_game->silent : m_usb2snes->silent;

    const FieldChange change{0, 321};
    if (pass == u"read") {
        silent = true;
        QVERIFY(!document.read(Fields));
    } else {
        if (pass == u"save")
            silent = true;
        else if (port == RetroArch)
            m_game->before("WRITE", [&] { silent = true; });
        else
            m_usb2snes->before(QStringLiteral("PutAddress"), [&] { silent = true; });
        QCOMPARE(document.write(Fields, *baseline, {&change, 1}), Outcome::Failed);
    }
    const QString error = document.lastPass().errorString();
    const QString start =
        QStringLiteral("%1 at 127.0.0.1:%2 stopped answering (it answered until ")
            .arg(port == RetroArch ? QStringLiteral("RetroArch") : QStringLiteral("RetroArch via QUsb2Snes"))
            .arg(port == RetroArch ? m_game->port() : m_usb2snes->port());
    QVERIFY2(error.startsWith(start), qPrintable(error));
    const QString time = error.mid(start.size()).section(u')', 0, 0);
    QVERIFY2(timesShownBetween(connected, answered).contains(time), qPrintable(error));
    QVERIFY2(error.mid(start.size() + time.size()).startsWith(ending), qPrintable(error));
    QVERIFY(document.game()->connectionLost());
    QCOMPARE(connection.count(), 1);
    COMPARE_BYTES(wramBehind(port), before);
    QCOMPARE(writesBehind(port), 0);
    // The first save of the connection kept its snapshot before it wrote.
    if (pass == u"among the writes")
        QVERIFY2(error.contains(Backups::backupsOf(document.game()->snapshotPath()).front().path),
                 qPrintable(error));

    // Silent again: still lost, nothing new to tell.
    QVERIFY(!document.read(Fields));
    QCOMPARE(connection.count(), 1);
    // It answers again: connected as before.
    silent = false;
    m_game->paused = false;
    QVERIFY2(document.read(Fields), qPrintable(document.lastPass().errorString()));
    QVERIFY(!document.game()->connectionLost());
    QCOMPARE(connection.count(), 2);
}

QTEST_GUILESS_MAIN(TestLiveGame)
#include "tst_LiveGame.moc"
