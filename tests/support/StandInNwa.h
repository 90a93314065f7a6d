#pragma once

#include "RequestPlan.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <map>
#include <optional>
#include <vector>

// An emulator's NWA server as the tests need it: a TCP server on the loopback interface
// (a port of its own choosing) that answers EMULATOR_INFO, MY_NAME_IS, EMULATION_STATUS,
// CORE_CURRENT_INFO, CORE_MEMORIES, CORE_READ, bCORE_WRITE, EMULATION_PAUSE and
// EMULATION_RESUME as bsnes-plus-nwa does, over 128 KiB of work RAM (the memory WRAM),
// on any number of connections. A command and its block may come in pieces; it is
// served once whole. It answers in the event loop of the thread that made it, so that a
// test decides exactly which request meets which fault: faults are queued by the number
// of the request they hit (0 is the first request after the fault was queued), never by
// time.
class StandInNwa final : public QObject
{
    Q_OBJECT
public:
    enum class Fault {
        Drop,             // the request is carried out, and its reply never sent
        WriteSilently,    // the same, by the name the save tests give a write's lost reply
        Lost,             // the request is lost: not carried out, and no reply comes
        Refused,          // an error reply: error:invalid_argument, reason:... (not carried out)
        RefusedWithExtra, // the same, and one empty reply more just before the next reply, as
                          // one emulator sends after a failed write
        Short,            // a read's binary reply holds only the first half of the bytes asked
        Garbled,          // bytes that are no reply (not carried out)
        Stall,            // the first half of the reply, then nothing more on that connection,
                          // which reads nothing more either
        Close,            // the connection closed in place of the reply (not carried out)
    };

    StandInNwa();

    quint16 port() const { return m_port; }
    QByteArray wram; // 128 KiB
    QString name = QStringLiteral("test");
    bool contentless = false; // no game: state no_game
    bool stopped = false;     // the game powered off: state stopped
    bool paused = false;
    bool silent = false; // reads every request, carries out and answers none
    QByteArray emulatorName = "bsnes-plus-nwa";
    QByteArray emulatorVersion = "05.1";
    QByteArray platform = "snes";
    // What CORE_MEMORIES lists, its lines without the reply's first and last line end.
    QByteArray memories = "name:CARTROM\naccess:rw\nsize:1048576\nname:WRAM\naccess:rw\nsize:131072\n"
                          "name:SRAM\naccess:rw\nsize:8192\n";
    // Not empty: every request is answered with these bytes, as by another program.
    QByteArray otherProgram;

    // Hits the next request that starts with command (any request when it is empty),
    // after skip more such requests.
    void fault(Fault fault, const QByteArray &command = {}, int skip = 0);
    // Runs change (the game moving on) just before serving that request.
    void before(const QByteArray &command, std::function<void()> change, int skip = 0);
    // The emulator quits: the server stops listening and every connection ends.
    void quit();

    // Every request as it came, its line without the line end.
    std::vector<QByteArray> requests;
    // For each request, how many reads of the connection its line and block came in.
    std::vector<int> segments;
    QByteArrayList clientNames; // as MY_NAME_IS gave them
    qint64 bytesReceived = 0;
    int connections = 0; // accepted
    int writesDone = 0;
    int protocolErrors = 0; // blocks without their command, commands without their block

private:
    struct Connection {
        QByteArray received; // of the request not whole yet
        int reads = 0;       // that it came in so far
        bool stalled = false;
        QByteArray held; // sent before the next reply
    };
    void accept();
    void receive(QTcpSocket *socket);
    void serve(QTcpSocket *socket, const QByteArray &line, const QByteArray &block);
    QByteArray answer(const QByteArray &line, const QByteArray &block);

    QTcpServer m_server;
    quint16 m_port = 0;
    std::map<QTcpSocket *, Connection> m_connections;
    RequestPlan<Fault, QByteArray> m_plan;
};
