// A running game through a usb2snes server, stood in for on the loopback interface: the
// connection and the device, reads and writes, and every fault a server that matches
// replies by order alone can bring, each met at a chosen request; then the save
// transaction through the port.

#include "Backups.h"
#include "DocumentTestSupport.h"
#include "LiveGame.h"
#include "RegionIndex.h"
#include "StandInUsb2Snes.h"
#include "StateFormats.h"
#include "Usb2SnesPort.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTest>
#include <QtEndian>

namespace
{

using Fault = StandInUsb2Snes::Fault;
using Outcome = StatePass::WriteOutcome;

// Far above what any call takes, even a failing one (a few waits of a second): only a
// wait without end fails it.
constexpr qint64 Bounded = 10 * Usb2SnesPort::ReplyWait + Usb2SnesPort::DeviceListWait;

QByteArray patternedWram()
{
    QByteArray wram(StateFormats::WramSize, '\0');
    for (qint64 a = 0; a < wram.size(); ++a)
        wram[a] = char((a * 37 + a / 251 + 11) & 0xFF);
    return wram;
}

// A span longer than one request carries, and one at the very end of work RAM.
const std::array<GameMemory::Span, 2> Spans{{{0x0C00, 0x1000}, {0x1FFF0, 0x10}}};

std::vector<QByteArray> spansIn(const QByteArray &wram)
{
    std::vector<QByteArray> bytes;
    for (const GameMemory::Span &span : Spans)
        bytes.push_back(wram.mid(span.address, span.length));
    return bytes;
}

QString hex(qint64 number)
{
    return QString::number(number, 16).toUpper();
}

// A loopback port nobody listens on.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Corra's HP (a word) and level (a byte), and the last enemy's HP.
const FieldAt Hp{Region::characterBlockOffset(1), Width::Word};
const FieldAt Level{Region::characterBlockOffset(1) + 8, Width::Byte};
const FieldAt EnemyHp{Region::enemyHpOffset(Region::EnemyCount - 1), Width::Word};
const std::array<FieldAt, 3> Fields{Hp, Level, EnemyHp};

qint64 wramAt(const FieldAt &field)
{
    return field.offset - StateFormats::ZsnesWram;
}

int wordAt(const QByteArray &wram, qint64 at)
{
    return qFromLittleEndian<qint16>(wram.constData() + at);
}

} // namespace

class TestUsb2SnesPort final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void connecting_data();
    void connecting();
    void listsDevices();
    void devices_data();
    void devices();
    void readsThroughFaults_data();
    void readsThroughFaults();
    void zeros_data();
    void zeros();
    void aWriteIsFencedAndReadBack();
    void aLongWriteGoesInPieces();
    void writesThroughFaults_data();
    void writesThroughFaults();
    void aCallWhileAnotherWaitsIsRefused();
    void savesThroughFaults_data();
    void savesThroughFaults();

private:
    std::unique_ptr<Usb2SnesPort> makePort(const QString &device = {});

    std::unique_ptr<StandInUsb2Snes> m_server;
};

void TestUsb2SnesPort::init()
{
    QDir(Backups::folder()).removeRecursively();
    m_server = std::make_unique<StandInUsb2Snes>();
    m_server->wram = patternedWram();
}

std::unique_ptr<Usb2SnesPort> TestUsb2SnesPort::makePort(const QString &device)
{
    return std::make_unique<Usb2SnesPort>(QStringLiteral("127.0.0.1"), m_server->port(), device);
}

// Connecting lists the devices when none was given, attaches to the first and asks what
// runs; every way a server can fail at that ends within its waits with one message.
void TestUsb2SnesPort::connecting_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("message"); // empty: connected
    QTest::addColumn<bool>("unanswered");
    QTest::newRow("the first device listed") << ""
                                             << "" << false;
    QTest::newRow("the device given") << "given"
                                      << "" << false;
    QTest::newRow("an unknown device given")
        << "unknown"
        << "ended the connection after the request Attach, saying: \"Trying to Attach to an unknow device\"."
        << false;
    QTest::newRow("no device listed") << "no device"
                                      << "lists no device" << false;
    QTest::newRow("nobody listens") << "nobody"
                                    << "No usb2snes server answers at 127.0.0.1:" << true;
    QTest::newRow("the server stalls")
        << "stall"
        << "answers as a usb2snes server does: there was no reply to AppVersion" << true;
    QTest::newRow("Info unknown to the server") << "no Info"
                                                << "stopped answering (it answered until " << true;
    QTest::newRow("garbage for the version")
        << "garbage"
        << "answered the request AppVersion in a form this program does not know: \"Results: ?\"" << false;
    QTest::newRow("closed at Attach with a reason")
        << "close"
        << "ended the connection after the request Attach, saying: \"Device error\"." << false;
    QTest::newRow("closed at Attach without one")
        << "drop"
        << "ended the connection after the request Attach without saying why" << true;
    QTest::newRow("the cartridge's menu runs") << "menu"
                                               << "runs no game but the cartridge's menu" << false;
}

void TestUsb2SnesPort::connecting()
{
    QFETCH(QString, setUp);
    QFETCH(QString, message);
    QFETCH(bool, unanswered);
    m_server->devices = {QStringLiteral("RetroArch Localhost"), QStringLiteral("SD2SNES COM3")};
    // A request without its reply, or a connection ended without a reason, is asked again
    // once on a new connection: the fault meets both.
    const auto twice = [this](Fault fault, const QString &opcode) {
        m_server->fault(fault, opcode);
        m_server->fault(fault, opcode, 1);
    };
    QString device;
    if (setUp == u"given")
        device = QStringLiteral("SD2SNES COM3");
    else if (setUp == u"unknown")
        device = QStringLiteral("Snes9x - 1");
    else if (setUp == u"no device")
        m_server->devices.clear();
    else if (setUp == u"stall")
        m_server->fault(Fault::Stall, QStringLiteral("AppVersion"));
    else if (setUp == u"no Info")
        twice(Fault::Ignore, QStringLiteral("Info"));
    else if (setUp == u"garbage")
        m_server->fault(Fault::Garbage, QStringLiteral("AppVersion"));
    else if (setUp == u"close")
        m_server->fault(Fault::Close, QStringLiteral("Attach"));
    else if (setUp == u"drop") {
        m_server->closeReason.clear();
        twice(Fault::Close, QStringLiteral("Attach"));
    } else if (setUp == u"menu") {
        device = QStringLiteral("SD2SNES COM3");
        m_server->game = QStringLiteral("/sd2snes/menu.bin");
    }
    const quint16 port = setUp == u"nobody" ? closedPort() : m_server->port();
    Usb2SnesPort usb2snes(QStringLiteral("127.0.0.1"), port, device);
    QElapsedTimer took;
    took.start();
    const std::optional<GameMemory::Content> content = usb2snes.content();
    QVERIFY2(took.elapsed() < Bounded, qPrintable(QString::number(took.elapsed())));
    if (message.isEmpty()) {
        QVERIFY2(content, qPrintable(usb2snes.errorString()));
        QCOMPARE(content->name, QStringLiteral("test"));
        QVERIFY(!content->paused);
        QCOMPARE(usb2snes.server(), QStringLiteral("QUsb2Snes-0.7.36"));
        const bool given = setUp == u"given";
        QCOMPARE(usb2snes.device(),
                 given ? QStringLiteral("SD2SNES COM3") : QStringLiteral("RetroArch Localhost"));
        QCOMPARE(usb2snes.emulator(),
                 given ? QStringLiteral("SD2SNES via QUsb2Snes") : QStringLiteral("RetroArch via QUsb2Snes"));
        // The device list only when no device was given; then the attach, and Info to know
        // that it held. No Origin header: QUsb2Snes refuses every other origin.
        QStringList opcodes;
        for (const StandInUsb2Snes::Request &request : m_server->requests)
            opcodes << request.opcode;
        QStringList expected{QStringLiteral("Name"), QStringLiteral("AppVersion"),
                             QStringLiteral("DeviceList"), QStringLiteral("Attach"), QStringLiteral("Info")};
        if (given)
            expected.removeAll(QStringLiteral("DeviceList"));
        QCOMPARE(opcodes, expected);
        QCOMPARE(m_server->requests[opcodes.indexOf(u"Attach")].operands, QStringList{usb2snes.device()});
        QCOMPARE(m_server->origins, QStringList{QString()});
        return;
    }
    QVERIFY(!content);
    QVERIFY2(usb2snes.errorString().contains(message), qPrintable(usb2snes.errorString()));
    QCOMPARE(usb2snes.unanswered(), unanswered);
}

// The device list for the Connect window: what the server lists, or why not.
void TestUsb2SnesPort::listsDevices()
{
    const QStringList devices{QStringLiteral("SD2SNES COM3"), QStringLiteral("RetroArch Localhost")};
    m_server->devices = devices;
    QString error;
    QCOMPARE(Usb2SnesPort::deviceList(QStringLiteral("127.0.0.1"), m_server->port(), &error), devices);
    m_server->devices.clear();
    QCOMPARE(Usb2SnesPort::deviceList(QStringLiteral("127.0.0.1"), m_server->port(), &error), QStringList());

    QVERIFY(!Usb2SnesPort::deviceList(QStringLiteral("127.0.0.1"), closedPort(), &error));
    QVERIFY2(error.startsWith(QStringLiteral("No usb2snes server answers at 127.0.0.1:")), qPrintable(error));
    m_server->fault(Fault::Stall, QStringLiteral("DeviceList"));
    QElapsedTimer took;
    took.start();
    QVERIFY(!Usb2SnesPort::deviceList(QStringLiteral("127.0.0.1"), m_server->port(), &error));
    QVERIFY(took.elapsed() < Bounded);
    QVERIFY2(error.contains(QStringLiteral("there was no reply to DeviceList")), qPrintable(error));
}

// What the device's name tells: the name the user sees, whether it is a cartridge, and
// whether a write reaches the game. QUsb2Snes writes only a cartridge's copy of work RAM,
// which the game never reads (and which reads back as written): it is refused.
void TestUsb2SnesPort::devices_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("game"); // Info's third field
    QTest::addColumn<QString>("emulator");
    QTest::addColumn<bool>("cartridge");
    QTest::addColumn<QString>("name"); // the game's name shown
    QTest::newRow("RetroArch through QUsb2Snes") << "RetroArch Localhost"
                                                 << "QUsb2Snes-0.7.36"
                                                 << "test"
                                                 << "RetroArch via QUsb2Snes" << false << "test";
    QTest::newRow("an emulator over NWA through QUsb2Snes")
        << "bsnes-plus - 1"
        << "QUsb2Snes-0.7.36"
        << "homeromsLumenward.sfc"
        << "bsnes-plus via QUsb2Snes" << false << "homeromsLumenward.sfc";
    QTest::newRow("an SD2SNES through QUsb2Snes") << "SD2SNES COM3"
                                                  << "QUsb2Snes-0.7.36"
                                                  << "/roms/lw.sfc"
                                                  << "SD2SNES via QUsb2Snes" << true << "/roms/lw.sfc";
    QTest::newRow("an FX Pak Pro through SNI") << "fxpakpro://./dev/ttyACM0"
                                               << "SNI-0.0.102a"
                                               << "No Info"
                                               << "FX Pak Pro via SNI" << true << "unnamed game";
    QTest::newRow("RetroArch through SNI") << "ra://127.0.0.1:55355"
                                           << "SNI-0.0.102a"
                                           << ""
                                           << "RetroArch via SNI" << false << "unnamed game";
    QTest::newRow("an emulator over NWA through SNI") << "emunwa://127.0.0.1:48879"
                                                      << "SNI-0.0.102a"
                                                      << "test"
                                                      << "NWA via SNI" << false << "test";
}

void TestUsb2SnesPort::devices()
{
    QFETCH(QString, device);
    QFETCH(QString, server);
    QFETCH(QString, game);
    QFETCH(QString, emulator);
    QFETCH(bool, cartridge);
    QFETCH(QString, name);
    m_server->devices = {device};
    m_server->appVersion = server;
    m_server->game = game;
    const std::unique_ptr<Usb2SnesPort> port = makePort();
    const std::optional<GameMemory::Content> content = port->content();
    QVERIFY2(content, qPrintable(port->errorString()));
    QCOMPARE(content->name, name);
    QCOMPARE(port->emulator(), emulator);
    QCOMPARE(port->isCartridge(), cartridge);
    QCOMPARE(port->server(), server);

    const QByteArray bytes("\x12\x34", 2);
    const bool refused = cartridge && server.startsWith(u"QUsb2Snes");
    QCOMPARE(port->write(0x0D00, bytes, nullptr), !refused);
    QCOMPARE(m_server->countOf(QStringLiteral("PutAddress")), refused ? 0 : 1);
    QCOMPARE(m_server->wram.mid(0x0D00, 2) == bytes, !refused);
    if (refused)
        QVERIFY2(port->errorString().contains(
                     QStringLiteral("Nothing was written. SNI writes into the console's")),
                 qPrintable(port->errorString()));
}

// A read: every byte of every span, however the server cuts its reply, and a reply that
// did not come asked for once more on a new connection (the old one is out of step: a
// late reply there would be taken for the next request's). Whatever a server does, no
// request leaves work RAM or asks for no bytes.
void TestUsb2SnesPort::readsThroughFaults_data()
{
    QTest::addColumn<int>("fault"); // -1: none
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("connections");
    QTest::addColumn<QString>("message"); // empty: read
    QTest::newRow("no fault") << -1 << "" << 1 << "";
    QTest::newRow("a read's reply in many messages") << int(Fault::Split) << "GetAddress" << 1 << "";
    QTest::newRow("a read's reply lost") << int(Fault::Drop) << "GetAddress" << 2 << "";
    QTest::newRow("a read's reply late") << int(Fault::Late) << "GetAddress" << 2 << "";
    QTest::newRow("Info's reply late, before a read's") << int(Fault::Late) << "Info" << 2 << "";
    QTest::newRow("a byte more than asked")
        << int(Fault::Extra) << "GetAddress" << 1 << "answered the request GetAddress in a form";
    QTest::newRow("text for a read")
        << int(Fault::Garbage) << "GetAddress" << 1
        << "answered the request GetAddress in a form this program does not know: "
           "\"{\"Results\":[]}\"";
    QTest::newRow("garbage for Info")
        << int(Fault::Garbage) << "Info" << 1 << "answered the request Info in a form";
    QTest::newRow("closed at a read")
        << int(Fault::Close) << "GetAddress" << 1
        << "ended the connection after the request GetAddress, saying: \"Device "
           "error\".";
    QTest::newRow("the server stalls at a read")
        << int(Fault::Stall) << "GetAddress" << 2 << "stopped answering (it answered until ";
}

void TestUsb2SnesPort::readsThroughFaults()
{
    QFETCH(int, fault);
    QFETCH(QString, request);
    QFETCH(int, connections);
    QFETCH(QString, message);
    m_server->splitSize = 7;
    const std::unique_ptr<Usb2SnesPort> port = makePort();
    QVERIFY2(port->content(), qPrintable(port->errorString()));
    if (fault >= 0)
        m_server->fault(Fault(fault), request);
    GameMemory::Content running;
    QElapsedTimer took;
    took.start();
    const std::optional<std::vector<QByteArray>> bytes = port->read(Spans, &running);
    QVERIFY2(took.elapsed() < Bounded, qPrintable(QString::number(took.elapsed())));
    if (message.isEmpty()) {
        QVERIFY2(bytes, qPrintable(port->errorString()));
        QCOMPARE(*bytes, spansIn(m_server->wram));
        QCOMPARE(running.name, QStringLiteral("test"));
    } else {
        QVERIFY(!bytes);
        QVERIFY2(port->errorString().contains(message), qPrintable(port->errorString()));
        QCOMPARE(port->unanswered(), Fault(fault) == Fault::Stall);
    }
    QCOMPARE(m_server->connections, connections);
    QCOMPARE(m_server->refusedAddresses, 0);
    // Each read asked within work RAM, at most LongestRead bytes at a time.
    for (const StandInUsb2Snes::Request &asked : m_server->requests) {
        if (asked.opcode == u"GetAddress")
            QVERIFY(asked.operands.value(1).toLongLong(nullptr, 16) <= Usb2SnesPort::LongestRead);
    }
    // The first read after Info goes to the first span, and with Info before it every time.
    const auto info = std::find_if(m_server->requests.rbegin(), m_server->requests.rend(),
                                   [](const StandInUsb2Snes::Request &r) { return r.opcode == u"Info"; });
    QVERIFY(info != m_server->requests.rend());
    if (message.isEmpty())
        QCOMPARE((info - 1)->operands, (QStringList{hex(0xF50C00), hex(Usb2SnesPort::LongestRead)}));
}

// SNI in front of a RetroArch that refuses a read gives zeros: no running game has all of
// its work RAM at zero, so zeros count only while some byte of it is not.
void TestUsb2SnesPort::zeros_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<bool>("whole"); // the read asks for all of work RAM
    QTest::addColumn<bool>("read");
    QTest::newRow("every read zeros") << "zero reads" << false << false;
    QTest::newRow("every read zeros, all of work RAM asked") << "zero reads" << true << false;
    QTest::newRow("the spans are zeros in a game that runs") << "zero spans" << false << true;
}

void TestUsb2SnesPort::zeros()
{
    QFETCH(QString, setUp);
    QFETCH(bool, whole);
    QFETCH(bool, read);
    const std::unique_ptr<Usb2SnesPort> port = makePort();
    QVERIFY(port->content());
    m_server->zeroReads = setUp == u"zero reads";
    if (setUp == u"zero spans") {
        for (const GameMemory::Span &span : Spans)
            m_server->wram.replace(span.address, span.length, QByteArray(span.length, '\0'));
    }
    const GameMemory::Span all{0, StateFormats::WramSize};
    const std::span<const GameMemory::Span> spans =
        whole ? std::span<const GameMemory::Span>(&all, 1) : std::span<const GameMemory::Span>(Spans);
    const std::optional<std::vector<QByteArray>> bytes = port->read(spans, nullptr);
    QCOMPARE(bytes.has_value(), read);
    if (read)
        QCOMPARE(*bytes, spansIn(m_server->wram));
    else
        QVERIFY2(
            port->errorString().contains(QStringLiteral("gives only zeros for the game's whole work RAM")),
            qPrintable(port->errorString()));
}

// A write has no reply: a one-byte read after it tells that the server did it, then the
// bytes are read back, all after Info has said the game is still the one.
void TestUsb2SnesPort::aWriteIsFencedAndReadBack()
{
    const std::unique_ptr<Usb2SnesPort> port = makePort();
    QVERIFY(port->content());
    m_server->requests.clear();
    QByteArray expected = m_server->wram;
    expected[0x1234] = char(0xAB);
    expected[0x1235] = char(0xCD);
    QVERIFY2(port->write(0x1234, QByteArray("\xAB\xCD", 2), nullptr), qPrintable(port->errorString()));
    COMPARE_BYTES(m_server->wram, expected);
    std::vector<std::pair<QString, QStringList>> asked;
    for (const StandInUsb2Snes::Request &request : m_server->requests)
        asked.emplace_back(request.opcode, request.operands);
    const std::vector<std::pair<QString, QStringList>> expectedRequests{
        {QStringLiteral("Info"), {}},
        {QStringLiteral("PutAddress"), {QStringLiteral("F51234"), QStringLiteral("2")}},
        {QStringLiteral("GetAddress"), {QStringLiteral("F51234"), QStringLiteral("1")}},
        {QStringLiteral("GetAddress"), {QStringLiteral("F51234"), QStringLiteral("2")}}};
    QCOMPARE(asked, expectedRequests);
    QVERIFY(port->setPaused(true, nullptr));
    QVERIFY(port->setPaused(false, nullptr));
    QCOMPARE(m_server->requests.size(), expectedRequests.size()); // there is nothing to ask for a pause
}

// A long write goes in pieces of at most 512 bytes: one PutAddress of 675 bytes or more
// through QUsb2Snes to RetroArch writes 674 of them and zeros the rest of work RAM, as the
// stand-in does to a write sent whole here.
void TestUsb2SnesPort::aLongWriteGoesInPieces()
{
    QByteArray bytes(2048, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(0xFF - i % 200);
    QByteArray expected = m_server->wram;
    expected.replace(0x0D00, bytes.size(), bytes);

    const std::unique_ptr<Usb2SnesPort> port = makePort();
    QVERIFY2(port->write(0x0D00, bytes, nullptr), qPrintable(port->errorString()));
    COMPARE_BYTES(m_server->wram, expected);
    QCOMPARE(m_server->putSizes, (std::vector<qint64>{512, 512, 512, 512}));

    // The same write sent whole, as another client might.
    QWebSocket client;
    client.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(m_server->port())));
    QTRY_COMPARE(client.state(), QAbstractSocket::ConnectedState);
    client.sendTextMessage(
        QStringLiteral(R"({"Opcode":"Attach","Space":"SNES","Operands":["RetroArch Localhost"]})"));
    client.sendTextMessage(
        QStringLiteral(R"({"Opcode":"PutAddress","Space":"SNES","Operands":["F50D00","800"]})"));
    client.sendBinaryMessage(QByteArray(bytes.size(), '\x11'));
    QTRY_COMPARE(m_server->putSizes.size(), size_t(5));
    QCOMPARE(m_server->putSizes.back(), 2048);
    QCOMPARE(m_server->wram.mid(0x0D00, 674), QByteArray(674, '\x11'));
    QCOMPARE(m_server->wram.mid(0x0D00 + 674), QByteArray(StateFormats::WramSize - 0x0D00 - 674, '\0'));
}

// A write whose confirmation did not come is never sent again before a read shows it did
// not land; a game changed since the last call gets nothing; a write that does not hold
// says so.
void TestUsb2SnesPort::writesThroughFaults_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("puts"); // PutAddress requests sent
    QTest::addColumn<bool>("landed");
    QTest::addColumn<QString>("message");
    QTest::newRow("no fault") << "" << true << 1 << true << "";
    QTest::newRow("the fence's reply lost, the write done") << "drop fence" << true << 1 << true << "";
    QTest::newRow("the connection ended at the fence, the write done")
        << "close fence" << true << 1 << true << "";
    QTest::newRow("the write and the fence's reply lost: read, sent again")
        << "lose write" << true << 2 << true << "";
    QTest::newRow("the write lost twice")
        << "lose write twice" << false << 2 << false
        << "did not confirm a write, sent twice, and the bytes read after each showed";
    QTest::newRow("the write not done, the fence answered")
        << "ignore write" << false << 1 << false << "The 2 bytes written at $7E:1234 read back otherwise";
    QTest::newRow("the game changed since the last call")
        << "other game" << false << 0 << false << "now runs \"other\", not \"test\"";
    QTest::newRow("the server stalls at the fence")
        << "stall" << false << 1 << true << "could not be read back to learn whether it landed";
}

void TestUsb2SnesPort::writesThroughFaults()
{
    QFETCH(QString, step);
    QFETCH(bool, written);
    QFETCH(int, puts);
    QFETCH(bool, landed);
    QFETCH(QString, message);
    const std::unique_ptr<Usb2SnesPort> port = makePort();
    QVERIFY(port->content());
    // The fence is the first read after the write.
    if (step == u"drop fence")
        m_server->fault(Fault::Drop, QStringLiteral("GetAddress"));
    else if (step == u"close fence")
        m_server->fault(Fault::Close, QStringLiteral("GetAddress"));
    else if (step == u"stall")
        m_server->fault(Fault::Stall, QStringLiteral("GetAddress"));
    else if (step == u"ignore write")
        m_server->fault(Fault::Ignore, QStringLiteral("PutAddress"));
    else if (step == u"other game")
        m_server->before(QStringLiteral("Info"), [this] { m_server->game = QStringLiteral("other"); });
    if (step.startsWith(u"lose write")) {
        // The write is not done and its fence not answered; the read on the new
        // connection shows that it did not land.
        const int times = step == u"lose write twice" ? 2 : 1;
        for (int i = 0; i < times; ++i) {
            m_server->fault(Fault::Ignore, QStringLiteral("PutAddress"), i);
            m_server->fault(Fault::Drop, QStringLiteral("GetAddress"), i * 2);
        }
    }
    const QByteArray before = m_server->wram;
    QByteArray expected = before;
    expected[0x1234] = char(0xAB);
    expected[0x1235] = char(0xCD);
    QElapsedTimer took;
    took.start();
    QCOMPARE(port->write(0x1234, QByteArray("\xAB\xCD", 2), nullptr), written);
    QVERIFY2(took.elapsed() < Bounded, qPrintable(QString::number(took.elapsed())));
    if (!message.isEmpty())
        QVERIFY2(port->errorString().contains(message), qPrintable(port->errorString()));
    QCOMPARE(m_server->countOf(QStringLiteral("PutAddress")), puts);
    COMPARE_BYTES(m_server->wram, landed ? expected : before);
    QCOMPARE(port->unanswered(), step == u"stall");
}

// A call made while another waits (here from inside the wait, as a timer of a window
// could) is refused at once and changes nothing; the call that waits ends well.
void TestUsb2SnesPort::aCallWhileAnotherWaitsIsRefused()
{
    const std::unique_ptr<Usb2SnesPort> port = makePort();
    QVERIFY(port->content());
    std::optional<std::optional<GameMemory::Content>> nested;
    QString nestedError;
    m_server->before(QStringLiteral("GetAddress"), [&] {
        nested = port->content();
        nestedError = port->errorString();
    });
    const qsizetype asked = qsizetype(m_server->requests.size());
    const std::optional<std::vector<QByteArray>> bytes = port->read(Spans, nullptr);
    QVERIFY2(bytes, qPrintable(port->errorString()));
    QCOMPARE(*bytes, spansIn(m_server->wram));
    QVERIFY(nested && !*nested);
    QVERIFY2(nestedError.startsWith(QStringLiteral("This program is still waiting for an answer from")),
             qPrintable(nestedError));
    // Info, and the three reads of the two spans: nothing asked by the refused call.
    QCOMPARE(qsizetype(m_server->requests.size()) - asked, 4);
}

// The save transaction through the port: the game named the same by the same server
// from the check to the read back, each changed field written once, and a value the
// game changes at once reported as not saved.
void TestUsb2SnesPort::savesThroughFaults_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("puts");
    QTest::addColumn<int>("hpAfter"); // what the game holds; -1: as it was
    QTest::addColumn<QString>("message");
    QTest::newRow("no fault") << "" << Outcome::Written << 1 << 321 << "";
    QTest::newRow("the fence's reply lost, the write done")
        << "drop fence" << Outcome::Written << 1 << 321 << "";
    QTest::newRow("another game at the check")
        << "other game at check" << Outcome::Failed << 0 << -1
        << "now runs other, not test, the game these values were read from";
    QTest::newRow("another game between the check and the write")
        << "other game at write" << Outcome::Failed << 0 << -1
        << "began to run other instead of test while the values were written: 0 of the 1 values";
    QTest::newRow("another game before the read back")
        << "other game at read back" << Outcome::Failed << 1 << 321
        << "began to run other instead of test after the values were written, before they were read back";
    QTest::newRow("the game overwrites the field at once")
        << "game overwrites" << Outcome::Failed << 1 << 777 << "The 2 bytes written at $7E:";
}

void TestUsb2SnesPort::savesThroughFaults()
{
    QFETCH(QString, step);
    QFETCH(Outcome, outcome);
    QFETCH(int, puts);
    QFETCH(int, hpAfter);
    QFETCH(QString, message);
    QString error;
    std::unique_ptr<LiveGame> game = LiveGame::connect(makePort(), &error);
    QVERIFY2(game, qPrintable(error));
    const std::optional<std::vector<int>> baseline = game->read(Fields);
    QVERIFY2(baseline, qPrintable(game->errorString()));
    const auto otherGame = [this] { m_server->game = QStringLiteral("other"); };
    // A save asks Info before its check, before the snapshot, before the write and before
    // the read back.
    if (step == u"drop fence")
        m_server->before(QStringLiteral("PutAddress"),
                         [this] { m_server->fault(Fault::Drop, QStringLiteral("GetAddress")); });
    else if (step == u"other game at check")
        m_server->before(QStringLiteral("Info"), otherGame);
    else if (step == u"other game at write")
        m_server->before(QStringLiteral("Info"), otherGame, 2);
    else if (step == u"other game at read back")
        m_server->before(QStringLiteral("Info"), otherGame, 3);
    else if (step == u"game overwrites")
        m_server->before(QStringLiteral("PutAddress"), [this] {
            m_server->before(QStringLiteral("GetAddress"),
                             [this] { qToLittleEndian<qint16>(777, m_server->wram.data() + wramAt(Hp)); });
        });
    const QByteArray before = m_server->wram;
    const FieldChange change{0, 321};
    const Outcome ended = game->write(Fields, *baseline, {&change, 1});
    QVERIFY2(ended == outcome, qPrintable(game->errorString()));
    if (!message.isEmpty())
        QVERIFY2(game->errorString().contains(message), qPrintable(game->errorString()));
    QCOMPARE(m_server->countOf(QStringLiteral("PutAddress")), puts);
    QByteArray expected = before;
    if (hpAfter >= 0)
        qToLittleEndian<qint16>(qint16(hpAfter), expected.data() + wramAt(Hp));
    COMPARE_BYTES(m_server->wram, expected);
    QCOMPARE(wordAt(m_server->wram, wramAt(Hp)), hpAfter >= 0 ? hpAfter : wordAt(before, wramAt(Hp)));
    QVERIFY(!game->connectionLost());
}

QTEST_GUILESS_MAIN(TestUsb2SnesPort)
#include "tst_Usb2SnesPort.moc"
