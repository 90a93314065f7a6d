// An emulator's NWA server through NwaPort, stood in for on the loopback interface: what
// runs, reads, writes, pause and resume, and every fault a stream of replies matched by
// order alone can bring, each met at a chosen request.

#include "Backups.h"
#include "DocumentTestSupport.h"
#include "LiveGame.h"
#include "NwaPort.h"
#include "StandInNwa.h"
#include "StateFormats.h"

#include <QDir>
#include <QTest>

#include <algorithm>

namespace
{

using Fault = StandInNwa::Fault;

// Fills work RAM so that a read from a wrong offset shows. 29 is odd, so a * 29 alone would repeat
// every 256 bytes; the a / 253 term shifts the pattern a little each 253 bytes and breaks that
// period. Offset 0 gives 5, while offset 256 gives 0 + 1 + 5 = 6, so a read one page off does not
// compare equal.
QByteArray patternedWram()
{
    QByteArray wram(NwaPort::WramSize, '\0');
    for (qint64 a = 0; a < wram.size(); ++a)
        wram[a] = char((a * 29 + a / 253 + 5) & 0xFF);
    return wram;
}

// Matches by prefix, so a command counts whatever offset and size follow it. The leading b keeps
// block writes apart: "CORE_READ" or "CORE_WRITE" would not match a request that starts with
// "bCORE_WRITE".
qsizetype countOf(const std::vector<QByteArray> &requests, const QByteArray &start)
{
    return std::count_if(requests.begin(), requests.end(),
                         [&](const QByteArray &request) { return request.startsWith(start); });
}

// A message as expected, with the stand-in's port where it names one (%1).
QString expectedMessage(const QString &message, quint16 port)
{
    // The marker is looked for first because QString::arg() prints a warning when the string has
    // no place for its argument, and many rows give a message without a port.
    return message.contains(u"%1") ? message.arg(port) : message;
}

// Every command, with its block, came in one read of the stand-in: the port wrote each
// in one go.
void verifyOneSegmentEach(const StandInNwa &game)
{
    QVERIFY(!game.segments.empty());
    // The two lists run in parallel, one segment count per request. The loop indexes both with the
    // same i, so equal sizes must be settled first; a test that clears one list has to clear the
    // other too.
    QCOMPARE(game.segments.size(), game.requests.size());
    for (size_t i = 0; i < game.segments.size(); ++i)
        QVERIFY2(game.segments[i] == 1, game.requests[i].constData());
    QCOMPARE(game.protocolErrors, 0);
}

} // namespace

class TestNwaPort final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and again before every data row, so no fault,
    // hook or recorded request is carried from one row to the next.
    void init();
    void connecting_data();
    void connecting();
    void readsThroughFaults_data();
    void readsThroughFaults();
    void writesThroughFaults_data();
    void writesThroughFaults();
    void seesTheGameChange_data();
    void seesTheGameChange();
    void pausesAndResumes_data();
    void pausesAndResumes();
    void aLongWriteGoesInPieces();
    void theStandInTakesABlockInASecondSegment();
    void aCallWhileAnotherWaitsIsRefused();
    void aSaveIntoTheRunningGame();

private:
    std::unique_ptr<NwaPort> connected();

    std::unique_ptr<StandInNwa> m_game;
};

void TestNwaPort::init()
{
    m_game = std::make_unique<StandInNwa>();
    m_game->wram = patternedWram();
}

std::unique_ptr<NwaPort> TestNwaPort::connected()
{
    // Building the port is not enough to know that it works: content() is what reports whether a
    // game was found. Tests that set a fault after this call therefore meet it in the call they
    // examine and not while connecting.
    auto port = std::make_unique<NwaPort>(QStringLiteral("127.0.0.1"), m_game->port());
    if (!port->content())
        return nullptr;
    return port;
}

// What runs, once the emulator proved it is a Super NES with work RAM to read and write;
// anything else is one message naming the cause.
void TestNwaPort::connecting_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("message"); // empty: connected
    QTest::addColumn<bool>("unanswered");
    QTest::newRow("a game runs") << ""
                                 << "" << false;
    QTest::newRow("a game paused") << "paused"
                                   << "" << false;
    QTest::newRow("the platform in capitals") << "SNES"
                                              << "" << false;
    // An emulator that lists no memories at all is still accepted. That differs from the row below
    // whose list has entries but no WRAM among them, which is refused.
    QTest::newRow("memories not listed") << "no memories"
                                         << "" << false;
    QTest::newRow("no game") << "no game"
                             << "bsnes-plus-nwa at 127.0.0.1:%1 runs no game: load the game in bsnes-plus-nwa"
                             << false;
    QTest::newRow("the game stopped") << "stopped"
                                      << "has its game stopped" << false;
    QTest::newRow("another system") << "nes"
                                    << "emulates nes, not the Super NES" << false;
    QTest::newRow("no work RAM listed") << "no WRAM"
                                        << "it lists no memory named WRAM" << false;
    QTest::newRow("work RAM to read only")
        << "read only"
        << "does not let this program both read and write the game's work RAM (its access is \"r\")" << false;
    QTest::newRow("work RAM of another size") << "small WRAM"
                                              << "gives a work RAM of 65536 bytes, not the Super "
                                                 "NES's 131072"
                                              << false;
    // Unanswered is true in this row and the next, where no reply comes at all. Another program's
    // reply is useless too, but it is a reply, so that row expects false.
    QTest::newRow("nobody listens") << "quit"
                                    << "No NWA emulator answers at 127.0.0.1:%1." << true;
    QTest::newRow("nobody answers") << "silent"
                                    << "No NWA emulator answers at 127.0.0.1:%1." << true;
    QTest::newRow("another program answers")
        << "other"
        << "Another program than an NWA emulator answers at 127.0.0.1:%1 (it said \"HTTP/1.1 400" << false;
    // The quoted reply shows a line feed as the two characters \n, which is why the backslash is
    // doubled here. The expected text stops early because it is compared as a part of the whole
    // message.
    QTest::newRow("an error to EMULATOR_INFO")
        << "refused"
        << "Another program than an NWA emulator answers at 127.0.0.1:%1 (it said \"\\nerror:invalid_"
        << false;
    // The fault comes at EMULATION_STATUS, after EMULATOR_INFO was answered, so the message can
    // already name the emulator. The same garbage as the first reply would be laid to another
    // program instead. A carriage return is quoted as \x0d and a line feed as \n.
    QTest::newRow("a garbled status")
        << "garbled status"
        << "bsnes-plus-nwa at 127.0.0.1:%1 answered in a form this program does not "
           "know: \"HTTP/1.1 400 Bad Request\\x0d\\n\\x0d\\n"
        << false;
}

void TestNwaPort::connecting()
{
    QFETCH(QString, setUp);
    QFETCH(QString, message);
    QFETCH(bool, unanswered);
    m_game->paused = setUp == u"paused";
    m_game->contentless = setUp == u"no game";
    m_game->stopped = setUp == u"stopped";
    m_game->silent = setUp == u"silent";
    // Both keys are also the platform text itself. "SNES" must be taken in spite of its capitals,
    // and the content is still expected to give the system as "snes"; "nes" must be refused.
    if (setUp == u"SNES" || setUp == u"nes")
        m_game->platform = setUp.toLatin1();
    if (setUp == u"no memories")
        m_game->memories.clear();
    if (setUp == u"no WRAM")
        m_game->memories = "name:SRAM\naccess:rw\nsize:8192\n";
    if (setUp == u"read only")
        m_game->memories = "name:WRAM\naccess:r\nsize:131072\n";
    if (setUp == u"small WRAM")
        m_game->memories = "name:WRAM\naccess:rw\nsize:65536\n";
    if (setUp == u"other")
        m_game->otherProgram = "HTTP/1.1 400 Bad Request\r\n\r\n";
    if (setUp == u"refused")
        m_game->fault(Fault::Refused, "EMULATOR_INFO");
    if (setUp == u"garbled status")
        m_game->fault(Fault::Garbled, "EMULATION_STATUS");
    const quint16 at = m_game->port();
    if (setUp == u"quit")
        m_game->quit();

    // Built here and not through connected(), since the failure to connect is what many rows
    // examine and connected() would hide its message behind a null pointer.
    NwaPort port(QStringLiteral("127.0.0.1"), at);
    // Until an emulator has answered there is only a general name to give; once content()
    // succeeded, the same call returns the name the emulator reported.
    QCOMPARE(port.emulator(), QStringLiteral("NWA emulator"));
    QCOMPARE(port.address(), QStringLiteral("127.0.0.1:%1").arg(at));
    const std::optional<GameMemory::Content> content = port.content();
    // Checked ahead of the branch so that it holds for rows that connect and rows that fail alike.
    QCOMPARE(port.unanswered(), unanswered);
    if (!message.isEmpty()) {
        QVERIFY(!content);
        QVERIFY2(port.errorString().contains(expectedMessage(message, at)), qPrintable(port.errorString()));
        return;
    }
    QVERIFY2(content, qPrintable(port.errorString()));
    QCOMPARE(content->name, QStringLiteral("test"));
    QCOMPARE(content->checksum, QString());
    QCOMPARE(content->system, QStringLiteral("snes"));
    QCOMPARE(content->paused, setUp == u"paused");
    QCOMPARE(port.emulator(), QStringLiteral("bsnes-plus-nwa"));
    QCOMPARE(port.version(), QStringLiteral("05.1"));
    // The emulator's information first, then the program's name, on one connection.
    QCOMPARE(m_game->requests.at(0), QByteArray("EMULATOR_INFO"));
    QCOMPARE(m_game->requests.at(1), QByteArray("MY_NAME_IS Lumenward Save State Editor"));
    QCOMPARE(m_game->clientNames, QByteArrayList{"Lumenward Save State Editor"});
    QCOMPARE(m_game->connections, 1);
    verifyOneSegmentEach(*m_game);
    // The work RAM it listed is the one read.
    const GameMemory::Span span{0xD00, 0x10};
    // The braces make a view of one span. The null second argument means the caller does not ask
    // to be told what runs; the tests of a changed game show that this makes the port stricter.
    const std::optional<std::vector<QByteArray>> bytes = port.read({&span, 1}, nullptr);
    QVERIFY2(bytes, qPrintable(port.errorString()));
    QCOMPARE(bytes->front(), m_game->wram.mid(0xD00, 0x10));
    // Offsets and sizes go out as lower-case hexadecimal behind a dollar sign: 0xD00 becomes $d00
    // and 0x10 becomes $10.
    QCOMPARE(m_game->requests.back(), QByteArray("CORE_READ WRAM;$d00;$10"));
}

// A read: the bytes of every span, whatever one request meets, or one message naming
// the cause. A reply that does not come ends the connection, and the read is asked once
// more on a new one.
void TestNwaPort::readsThroughFaults_data()
{
    // Holds a Fault cast to int, which the test casts back. Rows with -1 set no fault, and the
    // cast is never made for them.
    QTest::addColumn<int>("fault"); // -1: none
    // Either the start of the command that meets the fault, or one of the words "twice", "quit"
    // and "silent", which the test handles as set-ups of their own before it looks at the fault.
    QTest::addColumn<QByteArray>("request");
    // The connection made by connected() is counted, so 1 means the port never reconnected and 2
    // means it did so once.
    QTest::addColumn<int>("connections"); // the stand-in accepted in all
    QTest::addColumn<QString>("message"); // empty: read
    QTest::addColumn<bool>("unanswered");
    QTest::newRow("no fault") << -1 << QByteArray() << 1 << "" << false;
    QTest::newRow("a read's reply dropped")
        << int(Fault::Drop) << QByteArray("CORE_READ") << 2 << "" << false;
    QTest::newRow("the status's reply dropped")
        << int(Fault::Drop) << QByteArray("EMULATION_STATUS") << 2 << "" << false;
    QTest::newRow("a read lost") << int(Fault::Lost) << QByteArray("CORE_READ") << 2 << "" << false;
    QTest::newRow("a reply stalled halfway")
        << int(Fault::Stall) << QByteArray("CORE_READ") << 2 << "" << false;
    QTest::newRow("the connection closed")
        << int(Fault::Close) << QByteArray("CORE_READ") << 2 << "" << false;
    QTest::newRow("a read's reply short, the rest asked")
        << int(Fault::Short) << QByteArray("CORE_READ") << 1 << "" << false;
    // Here and in the refused rows an answer did arrive, so the port stays on its one connection
    // and reports the cause instead of asking again.
    QTest::newRow("garbage")
        << int(Fault::Garbled) << QByteArray("CORE_READ") << 1
        << "bsnes-plus-nwa at 127.0.0.1:%1 answered in a form this program does not know: "
           "\"HTTP/1.1 400 Bad Request"
        << false;
    // The message gives the console's own address: work RAM starts at $7E:0000, so offset 0xD00 is
    // named $7E:0D00.
    QTest::newRow("a read refused") << int(Fault::Refused) << QByteArray("CORE_READ") << 1
                                    << "bsnes-plus-nwa could not read the game's work RAM at $7E:0D00: "
                                       "invalid_argument: refused by the test."
                                    << false;
    QTest::newRow("the status refused")
        << int(Fault::Refused) << QByteArray("EMULATION_STATUS") << 1
        << "did not say what it runs: invalid_argument: refused by the test" << false;
    QTest::newRow("dropped again on the new connection")
        << int(Fault::Drop) << QByteArray("twice") << 2
        << "bsnes-plus-nwa at 127.0.0.1:%1 stopped answering (it answered until " << true;
    QTest::newRow("the emulator quit")
        << -1 << QByteArray("quit") << 1
        << "bsnes-plus-nwa at 127.0.0.1:%1 stopped answering (it answered until " << true;
    QTest::newRow("the emulator silent")
        << -1 << QByteArray("silent") << 2
        << "bsnes-plus-nwa at 127.0.0.1:%1 stopped answering (it answered until " << true;
}

void TestNwaPort::readsThroughFaults()
{
    QFETCH(int, fault);
    QFETCH(QByteArray, request);
    QFETCH(int, connections);
    QFETCH(QString, message);
    QFETCH(bool, unanswered);
    std::unique_ptr<NwaPort> port = connected();
    QVERIFY(port);
    // Occurrences are counted from 0, from the moment the fault is set. The first round sends two
    // reads, one for each span, numbered 0 and 1, so number 2 is the first read after the
    // reconnection. If the number of spans changes, this number must change with it.
    if (request == "twice") {
        m_game->fault(Fault(fault), "CORE_READ");
        m_game->fault(Fault(fault), "CORE_READ", 2); // the first of the second round
    } else if (request == "quit") {
        m_game->quit();
    } else if (request == "silent") {
        m_game->silent = true;
    } else if (fault >= 0) {
        m_game->fault(Fault(fault), request);
    }
    // A span of the editor's and the whole work RAM, in one pass.
    const std::array<GameMemory::Span, 2> spans{{{0xD00, 0x800}, {0, NwaPort::WramSize}}};
    GameMemory::Content running;
    const std::optional<std::vector<QByteArray>> bytes = port->read(spans, &running);
    QCOMPARE(port->unanswered(), unanswered);
    QCOMPARE(m_game->connections, connections);
    // Whatever the port does to recover a read, it must not write into the game.
    QCOMPARE(m_game->writesDone, 0);
    if (!message.isEmpty()) {
        QVERIFY(!bytes);
        QVERIFY2(port->errorString().contains(expectedMessage(message, m_game->port())),
                 qPrintable(port->errorString()));
        return;
    }
    QVERIFY2(bytes, qPrintable(port->errorString()));
    // The spans overlap, since the second covers all of work RAM. Both must come back whole and in
    // the order asked, also when the first was put together from two replies.
    QVERIFY(bytes->at(0) == m_game->wram.mid(0xD00, 0x800));
    QVERIFY(bytes->at(1) == m_game->wram);
    QCOMPARE(running.name, QStringLiteral("test"));
    QVERIFY(!running.paused);
    // Each round asks what runs and reads, in one write; the rest of a short reply is
    // asked in a round of its own.
    const qsizetype rounds = countOf(m_game->requests, "EMULATION_STATUS") - 1; // the connection's
    // Without a fault this is 1 connection and 1 round; a dropped reply gives 2 and 2; a short
    // reply gives 1 connection but 2 rounds, hence the 1 added.
    QCOMPARE(rounds, connections + (fault == int(Fault::Short) ? 1 : 0));
    // The short reply held the first 0x400 bytes of the 0x800 asked. The rest starts at 0xD00 +
    // 0x400 = 0x1100 and is 0x400 long, and the whole-memory span, which came complete, is not
    // asked for again.
    if (fault == int(Fault::Short))
        QCOMPARE(m_game->requests.back(), QByteArray("CORE_READ WRAM;$1100;$400"));
    verifyOneSegmentEach(*m_game);
}

// A write: sent once, or a second time only when a read showed the first did not land;
// an error to it ends the connection (an emulator may send a reply more after one).
void TestNwaPort::writesThroughFaults_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("written");
    // Kept apart from the number sent, because the two differ exactly where a sending got lost:
    // lost once gives 1 done and 2 sent.
    QTest::addColumn<int>("writesDone"); // what the stand-in carried out
    QTest::addColumn<int>("sent");       // bCORE_WRITE requests it saw
    QTest::addColumn<QString>("message");
    QTest::newRow("no fault") << "" << true << 1 << 1 << "";
    // The bytes are in memory although no reply told so. The port learns it by reading them back,
    // and so reports success without a second sending.
    QTest::newRow("the reply dropped, the write done") << "drop" << true << 1 << 1 << "";
    QTest::newRow("the reply stalled, the write done") << "stall" << true << 1 << 1 << "";
    // Here the read shows the old bytes, which proves that the first sending did nothing and makes
    // a second one right.
    QTest::newRow("the write lost, read, sent again") << "lose" << true << 1 << 2 << "";
    QTest::newRow("the connection closed, read, sent again") << "close" << true << 1 << 2 << "";
    QTest::newRow("the write refused") << "refuse" << false << 0 << 1
                                       << "bsnes-plus-nwa did not write the 2 bytes it was sent: it answered "
                                          "\"invalid_argument: refused by the "
                                          "test\".";
    QTest::newRow("the write refused, a reply more after it")
        << "refuse, extra" << false << 0 << 1 << "did not write the 2 bytes it was sent";
    QTest::newRow("garbage") << "garbage" << false << 0 << 1
                             << "answered in a form this program does not know";
    QTest::newRow("both sendings lost") << "lose twice" << false << 0 << 2
                                        << "bsnes-plus-nwa answered neither of the two writes of 2 bytes it "
                                           "was sent, and its work RAM does not "
                                           "hold them.";
    // With the reads unanswered as well, the port cannot tell whether the write landed. It must
    // not send again on a guess, so one sending is expected and the message says what stayed
    // unknown.
    QTest::newRow("silent from the write on")
        << "silent" << false << 0 << 1
        << "bsnes-plus-nwa did not answer a write, and its memory could not be read afterwards to learn "
           "whether "
           "the write landed: bsnes-plus-nwa at 127.0.0.1:%1 stopped answering";
}

void TestNwaPort::writesThroughFaults()
{
    QFETCH(QString, step);
    QFETCH(bool, written);
    QFETCH(int, writesDone);
    QFETCH(int, sent);
    QFETCH(QString, message);
    std::unique_ptr<NwaPort> port = connected();
    QVERIFY(port);
    // Keys are compared whole, so "refuse" does not catch "refuse, extra". Faults are set after
    // connecting and wait for the first block write.
    if (step == u"drop")
        m_game->fault(Fault::Drop, "bCORE_WRITE");
    else if (step == u"stall")
        m_game->fault(Fault::Stall, "bCORE_WRITE");
    else if (step == u"lose" || step == u"lose twice")
        m_game->fault(Fault::Lost, "bCORE_WRITE");
    else if (step == u"close")
        m_game->fault(Fault::Close, "bCORE_WRITE");
    else if (step == u"refuse")
        m_game->fault(Fault::Refused, "bCORE_WRITE");
    else if (step == u"refuse, extra")
        m_game->fault(Fault::RefusedWithExtra, "bCORE_WRITE");
    else if (step == u"garbage")
        m_game->fault(Fault::Garbled, "bCORE_WRITE");
    else if (step == u"silent")
        m_game->before("bCORE_WRITE", [this] { m_game->silent = true; });
    // The second sending is number 1, counting from 0. The first one was already set to be lost in
    // the chain above.
    if (step == u"lose twice")
        m_game->fault(Fault::Lost, "bCORE_WRITE", 1);
    const QByteArray before = m_game->wram;
    // These must differ from the bytes already there, or a lost write would look as if it had
    // landed. The pattern at 0xD41 gives 93 + 13 + 5 = 111, or 0x6F, and 0x8C after it, against
    // 0x41 and 0x01 here.
    const QByteArray ours("\x41\x01", 2);

    QCOMPARE(port->write(0xD41, ours, nullptr), written);
    QCOMPARE(m_game->writesDone, writesDone);
    QCOMPARE(countOf(m_game->requests, "bCORE_WRITE"), qsizetype(sent));
    QByteArray expected = before;
    if (writesDone > 0)
        expected.replace(0xD41, 2, ours);
    // The whole work RAM is compared, so a byte written beside the two meant is caught, as is a
    // change made by a write that was reported as failed.
    QVERIFY(m_game->wram == expected);
    // What runs is asked right before every sending.
    for (size_t i = 0; i < m_game->requests.size(); ++i) {
        if (m_game->requests[i].startsWith("bCORE_WRITE")) {
            QCOMPARE(m_game->requests[i], QByteArray("bCORE_WRITE WRAM;$d41;$2"));
            // A write as the very first request would make i - 1 wrap around to a huge index; at()
            // then throws instead of reading outside the vector.
            QCOMPARE(m_game->requests.at(i - 1), QByteArray("EMULATION_STATUS"));
        }
    }
    verifyOneSegmentEach(*m_game);
    if (!message.isEmpty())
        QVERIFY2(port->errorString().contains(expectedMessage(message, m_game->port())),
                 qPrintable(port->errorString()));
    // The replies are still in step: a read after it reads the game's bytes (on a new
    // connection after an error, which may be followed by a reply more).
    m_game->silent = false;
    // Four bytes from 0xD40 take in the two written at 0xD41 and one neighbour on either side, so
    // a reply left over from an earlier request would not match.
    const GameMemory::Span span{0xD40, 4};
    const std::optional<std::vector<QByteArray>> bytes = port->read({&span, 1}, nullptr);
    QVERIFY2(bytes, qPrintable(port->errorString()));
    QCOMPARE(bytes->front(), m_game->wram.mid(0xD40, 4));
}

// The game changed between two requests: what runs is told with a read that asks, and
// otherwise no byte of another game is read or written.
void TestNwaPort::seesTheGameChange_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("message"); // empty: done
    QTest::newRow("a read that asks what runs") << "read, asking"
                                                << "";
    QTest::newRow("a read")
        << "read"
        << "bsnes-plus-nwa now runs \"other\", not \"test\", the game this program connected to: "
           "nothing more was read from it or written into it.";
    QTest::newRow("a write") << "write"
                             << "bsnes-plus-nwa now runs \"other\", not \"test\"";
    QTest::newRow("a pause") << "pause"
                             << "bsnes-plus-nwa now runs \"other\", not \"test\"";
    // The first round began in the right game, so the check at its start is passed. The change
    // shows only when the rest is asked for, and the half already received must not be joined to
    // bytes of another game.
    QTest::newRow("between the rounds of a read")
        << "short read"
        << "bsnes-plus-nwa changed its game while this program read its work RAM: nothing was read.";
    QTest::newRow("the game unloaded") << "unload"
                                       << "bsnes-plus-nwa at 127.0.0.1:%1 runs no game";
}

void TestNwaPort::seesTheGameChange()
{
    QFETCH(QString, call);
    QFETCH(QString, message);
    std::unique_ptr<NwaPort> port = connected();
    QVERIFY(port);
    const auto otherGame = [this] { m_game->name = QStringLiteral("other"); };
    const GameMemory::Span span{0xD00, 0x40};
    GameMemory::Content running;
    bool done = false;
    if (call == u"short read") {
        // The hook renames the game as the first read arrives, after that round's status was
        // answered with "test". The short reply forces a second round, whose status says "other".
        // The read fails even though the caller passed a place for what runs.
        m_game->fault(Fault::Short, "CORE_READ");
        m_game->before("CORE_READ", otherGame);
        done = port->read({&span, 1}, &running).has_value();
    } else {
        if (call == u"unload")
            m_game->before("EMULATION_STATUS", [this] { m_game->contentless = true; });
        else
            m_game->before("EMULATION_STATUS", otherGame);
        // The hook set above fires on the next status request, so the change is seen by the check
        // that this call makes itself. The calls "read, asking" and "unload" both end in the last
        // branch, with a place for what runs.
        if (call == u"write")
            done = port->write(0xD00, QByteArray(2, '\x7F'), nullptr);
        else if (call == u"pause")
            done = port->setPaused(true, nullptr);
        else
            done = port->read({&span, 1}, call == u"read" ? nullptr : &running).has_value();
    }
    QCOMPARE(done, message.isEmpty());
    QCOMPARE(m_game->writesDone, 0);
    // Counting requests says more than counting finished writes: the command must not even be
    // sent. The port therefore has to wait for the status reply before it sends a write or a
    // pause, and cannot put both in one go as it does for reads.
    QCOMPARE(countOf(m_game->requests, "bCORE_WRITE"), 0);
    QCOMPARE(countOf(m_game->requests, "EMULATION_PAUSE"), 0);
    if (message.isEmpty())
        QCOMPARE(running.name, QStringLiteral("other"));
    else
        QVERIFY2(port->errorString().contains(expectedMessage(message, m_game->port())),
                 qPrintable(port->errorString()));
}

// A pause and a resume are done when the emulator's status shows them. Pausing twice is
// pausing: a command without an answer is sent again when the status shows it did not
// take.
void TestNwaPort::pausesAndResumes_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("pause");
    QTest::addColumn<bool>("done");
    QTest::addColumn<int>("sent"); // pause or resume commands
    QTest::addColumn<QString>("message");
    QTest::newRow("a pause") << "" << true << true << 1 << "";
    QTest::newRow("a resume") << "" << false << true << 1 << "";
    // The status already shows the wanted state, so no command is sent at all.
    QTest::newRow("already paused") << "already" << true << true << 0 << "";
    QTest::newRow("already running") << "already" << false << true << 0 << "";
    QTest::newRow("shown a status later") << "late" << true << true << 1 << "";
    QTest::newRow("its reply dropped, done") << "drop" << true << true << 1 << "";
    QTest::newRow("lost, asked again") << "lose" << true << true << 2 << "";
    QTest::newRow("a resume lost, asked again") << "lose" << false << true << 2 << "";
    QTest::newRow("refused")
        << "refuse" << true << false << 1
        << "bsnes-plus-nwa did not pause the game: invalid_argument: refused by the test";
    QTest::newRow("a resume refused")
        << "refuse" << false << false << 1
        << "bsnes-plus-nwa did not resume the game: invalid_argument: refused by the "
           "test";
    // Two sendings are the limit. When the second is lost as well, the call gives up and says so.
    QTest::newRow("every pause lost")
        << "lose always" << true << false << 2 << "bsnes-plus-nwa did not pause the game when asked.";
    // This command was answered, so it is not sent a second time; the port asks for the status
    // again until it gives up.
    QTest::newRow("done, never shown")
        << "never shown" << true << false << 1 << "bsnes-plus-nwa did not pause the game when asked.";
}

void TestNwaPort::pausesAndResumes()
{
    QFETCH(QString, step);
    QFETCH(bool, pause);
    QFETCH(bool, done);
    QFETCH(int, sent);
    QFETCH(QString, message);
    // Starts in the opposite state, so that the command has something to change; only "already"
    // starts in the state that is asked for.
    m_game->paused = step == u"already" ? pause : !pause;
    std::unique_ptr<NwaPort> port = connected();
    QVERIFY(port);
    const QByteArray command = pause ? "EMULATION_PAUSE" : "EMULATION_RESUME";
    const auto stillAsBefore = [this, pause] { m_game->paused = !pause; };
    if (step == u"late") {
        // The first status after the command shows it not yet, the next one does.
        m_game->before(command, [&] {
            m_game->before("EMULATION_STATUS", stillAsBefore);
            m_game->before(
                "EMULATION_STATUS", [this, pause] { m_game->paused = pause; }, 1);
        });
    } else if (step == u"never shown") {
        // One hook for each of the next 1000 status requests, so that the old state is shown for
        // as long as the port asks. The test relies on the port giving up before they run out.
        m_game->before(command, [&] {
            for (int status = 0; status < 1000; ++status)
                m_game->before("EMULATION_STATUS", stillAsBefore, status);
        });
    } else if (step == u"drop") {
        m_game->fault(Fault::Drop, command);
    } else if (step == u"lose" || step == u"lose always") {
        m_game->fault(Fault::Lost, command);
        if (step == u"lose always")
            m_game->fault(Fault::Lost, command, 1);
    } else if (step == u"refuse") {
        m_game->fault(Fault::Refused, command);
    }
    QCOMPARE(port->setPaused(pause, nullptr), done);
    // Holds in the "never shown" row too, because the last hook to run before a status reply set
    // the old state again.
    QCOMPARE(m_game->paused, done ? pause : !pause);
    QCOMPARE(countOf(m_game->requests, command), qsizetype(sent));
    QCOMPARE(countOf(m_game->requests, pause ? "EMULATION_RESUME" : "EMULATION_PAUSE"), 0);
    // Even a row that loses both commands expects false: the emulator still answers the status
    // requests, so it is not gone, it has merely not paused.
    QVERIFY(!port->unanswered());
    if (!message.isEmpty())
        QVERIFY2(port->errorString().contains(message), qPrintable(port->errorString()));
    verifyOneSegmentEach(*m_game);
}

// No request carries more than 512 bytes; each goes, with its block, in one write after
// a status of its own.
void TestNwaPort::aLongWriteGoesInPieces()
{
    std::unique_ptr<NwaPort> port = connected();
    QVERIFY(port);
    // 1300 bytes make two full pieces of 512 and one of 276, which is 0x114. From 0x1F000 they end
    // below 0x1F514, still inside work RAM.
    QByteArray ours(1300, '\0');
    // The values repeat every 251 bytes, which does not divide 512, so pieces swapped or started
    // wrongly do not match: the first piece starts with 255 and the second with 255 - 10 = 245.
    for (qsizetype i = 0; i < ours.size(); ++i)
        ours[i] = char(255 - i % 251);
    // Both records are emptied together, after connecting, so that the list compared below holds
    // this write alone and the two stay the same length.
    m_game->requests.clear();
    m_game->segments.clear();
    QVERIFY2(port->write(0x1F000, ours, nullptr), qPrintable(port->errorString()));
    QCOMPARE(m_game->requests, (std::vector<QByteArray>{"EMULATION_STATUS", "bCORE_WRITE WRAM;$1f000;$200",
                                                        "EMULATION_STATUS", "bCORE_WRITE WRAM;$1f200;$200",
                                                        "EMULATION_STATUS", "bCORE_WRITE WRAM;$1f400;$114"}));
    QVERIFY(m_game->wram.mid(0x1F000, ours.size()) == ours);
    QCOMPARE(m_game->writesDone, 3);
    verifyOneSegmentEach(*m_game);
    // Nothing outside work RAM is asked for.
    QVERIFY(!port->write(NwaPort::WramSize - 1, QByteArray(2, '\0'), nullptr));
    // The first byte was the last one of work RAM and the second lay just past it. A range that is
    // only partly inside is refused whole, so the count of writes stays at 3.
    QVERIFY2(port->errorString().contains(QStringLiteral("not all in work RAM")),
             qPrintable(port->errorString()));
    QCOMPARE(m_game->writesDone, 3);
}

// The stand-in serves a command whose block comes in a later segment, as an emulator
// does, and counts the segments: what the port sends in one write is seen as one.
void TestNwaPort::theStandInTakesABlockInASecondSegment()
{
    // A bare socket takes the place of the port here, since the port itself sends a command and
    // its block together and could not bring about this case.
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, m_game->port());
    QVERIFY(client.waitForConnected());
    const QByteArray line = "bCORE_WRITE WRAM;$10;$3\n";
    client.write(line);
    // Waits, with events being handled, until the line has been read by itself. Without this the
    // block could arrive in the same read and the count would be 1.
    QTRY_COMPARE(m_game->bytesReceived, qint64(line.size()));
    QCOMPARE(m_game->requests.size(), size_t(0));
    // A block starts with a zero byte and its length in four bytes, highest first: 0, 0, 0, 3. The
    // size 5 is given because the literal holds zeros, at the first of which the text would
    // otherwise end.
    client.write(QByteArray("\0\0\0\0\3", 5) + "abc");
    QTRY_COMPARE(client.bytesAvailable(), qint64(2));
    QCOMPARE(client.readAll(), QByteArray("\n\n"));
    QCOMPARE(m_game->requests, std::vector<QByteArray>{"bCORE_WRITE WRAM;$10;$3"});
    QCOMPARE(m_game->segments, std::vector<int>{2});
    QCOMPARE(m_game->wram.mid(0x10, 3), QByteArray("abc"));
    QCOMPARE(m_game->writesDone, 1);
}

// A call made while another waits for its reply is refused, not nested: the replies of
// the two would be taken for each other's.
void TestNwaPort::aCallWhileAnotherWaitsIsRefused()
{
    std::unique_ptr<NwaPort> port = connected();
    QVERIFY(port);
    const GameMemory::Span span{0xD00, 0x10};
    // Empty until the hook runs, so the comparison below also fails if the nested call was never
    // made, which a plain false would not reveal.
    std::optional<bool> nested;
    QString refusal;
    m_game->before("CORE_READ", [&] {
        nested = port->write(0xD00, QByteArray(1, '\x01'), nullptr);
        // Copied at once, while the refusal is the port's latest error; the outer read is still
        // under way and its outcome is checked through the same port.
        refusal = port->errorString();
    });
    // The hook runs inside this call, on the same port. Refusing the nested write must leave the
    // outer read untouched, so it is expected to end with its own bytes.
    const std::optional<std::vector<QByteArray>> bytes = port->read({&span, 1}, nullptr);
    QVERIFY2(bytes, qPrintable(port->errorString()));
    QCOMPARE(bytes->front(), m_game->wram.mid(0xD00, 0x10));
    QCOMPARE(nested, std::optional<bool>(false));
    QVERIFY2(refusal.contains(QStringLiteral("still waiting for bsnes-plus-nwa's answer")),
             qPrintable(refusal));
    QCOMPARE(m_game->writesDone, 0);
}

// A save into the game through LiveGame: the game known by its name alone, a snapshot of
// its work RAM first, then the pause, the one write and the resume.
void TestNwaPort::aSaveIntoTheRunningGame()
{
    // The last checks expect exactly one backup, so those left by an earlier run have to go first.
    QDir(Backups::folder()).removeRecursively();
    QString error;
    std::unique_ptr<LiveGame> game =
        LiveGame::connect(std::make_unique<NwaPort>(QStringLiteral("127.0.0.1"), m_game->port()), &error);
    QVERIFY2(game, qPrintable(error));
    QCOMPARE(game->path(), QStringLiteral("test (bsnes-plus-nwa)"));
    QCOMPARE(game->formatName(), QStringLiteral("bsnes-plus-nwa, running test"));
    // Fields are addressed as in a ZSNES state, where work RAM starts at ZsnesWram. LiveGame takes
    // them to the port's offsets: the first is asked for as $d41 and the second as $1400.
    const std::array<FieldAt, 2> fields{
        {{StateFormats::ZsnesWram + 0xD41, Width::Word}, {StateFormats::ZsnesWram + 0x1400, Width::Byte}}};
    const std::optional<std::vector<int>> baseline = game->read(fields);
    QVERIFY2(baseline, qPrintable(game->errorString()));
    const QByteArray before = m_game->wram;
    // Emptied after the baseline was read, so the order checked below starts with the save itself.
    m_game->requests.clear();
    m_game->segments.clear();
    // Names the field by its index, 0, the word at 0xD41. The value 0x0141 is stored low byte
    // first, as 0x41 and 0x01.
    const FieldChange change{0, 0x0141};
    QCOMPARE(game->write(fields, *baseline, {&change, 1}), StatePass::WriteOutcome::Written);
    std::vector<QByteArray> order;
    // Status requests are left out, because they come between the steps and would hide the order
    // that matters here.
    for (const QByteArray &request : m_game->requests) {
        if (!request.startsWith("EMULATION_STATUS"))
            order.push_back(request);
    }
    // Both fields are read again, then all 0x20000 bytes for the snapshot, before the game is
    // touched. The write is read back while the game is still paused, so the running game cannot
    // change the bytes before they are checked. The unchanged field is read but not written.
    QCOMPARE(order, (std::vector<QByteArray>{"CORE_READ WRAM;$d41;$2", "CORE_READ WRAM;$1400;$1",
                                             "CORE_READ WRAM;$0;$20000", "EMULATION_PAUSE",
                                             "bCORE_WRITE WRAM;$d41;$2", "CORE_READ WRAM;$d41;$2",
                                             "EMULATION_RESUME"}));
    QByteArray expected = before;
    expected.replace(0xD41, 2, QByteArray("\x41\x01", 2));
    QVERIFY(m_game->wram == expected);
    QVERIFY(!m_game->paused);
    // The backup must hold work RAM as it was before the write; a snapshot taken after it would
    // differ at 0xD41.
    QVERIFY(Fixture::read(game->backupMade()) == before);
    QCOMPARE(Backups::backupsOf(game->snapshotPath()).size(), size_t(1));
    verifyOneSegmentEach(*m_game);
}

// Runs the tests with a QCoreApplication, which gives the sockets their event loop without needing
// a display. The moc output is included below because the class with Q_OBJECT is declared in a
// source file and not in a header.
QTEST_GUILESS_MAIN(TestNwaPort)
#include "tst_NwaPort.moc"
