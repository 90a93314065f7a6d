#pragma once

#include "RequestPlan.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWebSocket>
#include <QWebSocketServer>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// A usb2snes server as the tests need it: a WebSocket server on the loopback interface
// that answers as QUsb2Snes 0.7.36 does in front of RetroArch, over 128 KiB of work RAM at
// F50000. Requests before Attach other than DeviceList, Attach, AppVersion, Name and Close
// end the connection, as errors do (with a reason); an unknown request gets no reply; a
// read of size 0 or outside work RAM ends the connection; a PutAddress of 675 bytes or more
// writes the first 674 and zeros work RAM from there to its end, as RetroArch does with
// the command QUsb2Snes sends it. It answers in the event loop of the thread that made
// it, one message after the other, so that a test decides exactly which request meets
// which fault: faults are queued by the number of the request they hit (0 is the first
// request after the fault was queued), never by time.
class StandInUsb2Snes final : public QObject
{
    Q_OBJECT
public:
    enum class Fault {
        Ignore,  // no reply, and the request is not carried out, as for an unknown one
        Close,   // the connection is ended, with closeReason (none when it is empty)
        Drop,    // carried out, and its reply lost
        Late,    // carried out, and its reply sent just before the next request's
        Split,   // a read's reply in binary messages of splitSize bytes each
        Garbage, // a text reply that is no JSON; a read answered in text
        Extra,   // a read's reply one byte longer than asked
        Stall,   // neither this request nor any after it is answered, on any connection
    };

    StandInUsb2Snes();
    ~StandInUsb2Snes() override;

    quint16 port() const { return m_server.serverPort(); }

    QByteArray wram; // 128 KiB
    QStringList devices{QStringLiteral("RetroArch Localhost")};
    QString appVersion = QStringLiteral("QUsb2Snes-0.7.36");
    QString deviceType = QStringLiteral("RetroArch"); // Info's second field
    QString game = QStringLiteral("test");            // Info's third field
    QString closeReason = QStringLiteral("Device error");
    qsizetype splitSize = 100;
    bool zeroReads = false; // every read gives zeros, as SNI does for a read RetroArch refused
    bool silent = false;    // connections are accepted, and nothing is answered

    // Where work RAM and the game's name come from instead of the members above: the
    // offset is into work RAM; nullopt or false end the connection with closeReason.
    std::function<std::optional<QByteArray>(qint64 offset, qint64 size)> readMemory;
    std::function<bool(qint64 offset, const QByteArray &bytes)> writeMemory;
    std::function<std::optional<QString>()> gameName;

    // Hits the next request with opcode (any request when it is empty), after skip more
    // such requests.
    void fault(Fault fault, const QString &opcode = {}, int skip = 0);
    // Runs change (the game moving on) just before carrying out that request.
    void before(const QString &opcode, std::function<void()> change, int skip = 0);

    struct Request {
        QString opcode;
        QStringList operands;
    };
    // Every request as it came, on every connection.
    std::vector<Request> requests;
    // The size of every PutAddress carried out, in order.
    std::vector<qint64> putSizes;
    int connections = 0;
    // Each connection's Origin header, empty for none.
    QStringList origins;
    // How often a connection was ended for a read or write outside work RAM or of size 0.
    int refusedAddresses = 0;

    qsizetype countOf(const QString &opcode) const;

private:
    struct Client {
        bool attached = false;
        std::optional<QByteArray> held; // a late reply
        bool heldBinary = false;
        // A PutAddress waiting for its data (-1: one not carried out).
        std::optional<qint64> putOffset;
        qint64 putSize = 0;
        QByteArray putData;
    };
    struct Incoming {
        QPointer<QWebSocket> socket;
        bool binary = false;
        QByteArray bytes;
    };

    void accept();
    void serve();
    void handle(QWebSocket *socket, Client &client, const QJsonObject &request);
    void finishPut(QWebSocket *socket, Client &client);
    void reply(QWebSocket *socket, Client &client, std::optional<Fault> fault, const QByteArray &bytes,
               bool binary);
    void end(QWebSocket *socket, const QString &reason);
    std::optional<QByteArray> memory(qint64 offset, qint64 size);

    QWebSocketServer m_server;
    std::map<QWebSocket *, Client> m_clients;
    std::deque<Incoming> m_incoming;
    bool m_serving = false;
    bool m_stalled = false;
    RequestPlan<Fault, QString> m_plan;
};
