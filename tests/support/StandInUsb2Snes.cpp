/*
 * Plays a usb2snes server over WebSocket for several clients at once, with faults on demand. Text
 * requests and binary write data go into one queue, which serve empties one message at a time.
 * handle carries out a JSON request, and the answer to a read or query leaves through reply, where
 * faults such as Late or Split alter it. A write takes two steps: PutAddress notes offset and size
 * in the Client, and finishPut stores the data once enough binary messages have come. A Client
 * keeps the state of one connection between messages, while a stall holds for the whole server.
 */
#include "StandInUsb2Snes.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace
{

constexpr qint64 WramBase = 0xF50000;
constexpr qint64 WramSize = 0x20000;
// The longest write RetroArch takes whole from QUsb2Snes: its command datagram is read
// into 2,048 characters.
constexpr qint64 LongestWhole = 674;

QByteArray results(const QStringList &values)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("Results"), QJsonArray::fromStringList(values)}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

StandInUsb2Snes::StandInUsb2Snes()
    : wram(WramSize, '\0'), m_server(QStringLiteral("QUsb2Snes"), QWebSocketServer::NonSecureMode)
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QWebSocketServer::newConnection, this, &StandInUsb2Snes::accept);
}

StandInUsb2Snes::~StandInUsb2Snes()
{
    // The connections end before the members their signals reach.
    for (const auto &[socket, client] : m_clients) {
        // Without this, deleting an open socket could emit disconnected, whose handler erases from
        // m_clients while this loop walks it.
        disconnect(socket, nullptr, this, nullptr);
        delete socket;
    }
}

void StandInUsb2Snes::fault(Fault fault, const QString &opcode, int skip)
{
    m_plan.fault(fault, opcode, skip);
}

void StandInUsb2Snes::before(const QString &opcode, std::function<void()> change, int skip)
{
    m_plan.before(opcode, std::move(change), skip);
}

qsizetype StandInUsb2Snes::countOf(const QString &opcode) const
{
    // Counts requests as received, including those a fault or silent left unanswered.
    return std::count_if(requests.begin(), requests.end(),
                         [&](const Request &request) { return request.opcode == opcode; });
}

void StandInUsb2Snes::accept()
{
    while (QWebSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        ++connections;
        origins << socket->origin();
        m_clients.emplace(socket, Client{});
        connect(socket, &QWebSocket::textMessageReceived, this, [this, socket](const QString &text) {
            // Text and binary messages share one queue so that write data stays behind the
            // PutAddress it belongs to.
            m_incoming.push_back({socket, false, text.toUtf8()});
            serve();
        });
        connect(socket, &QWebSocket::binaryMessageReceived, this, [this, socket](const QByteArray &bytes) {
            m_incoming.push_back({socket, true, bytes});
            serve();
        });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            m_clients.erase(socket);
            socket->deleteLater();
        });
    }
}

void StandInUsb2Snes::serve()
{
    // One message after the other, as a server's loop takes them: a message that comes
    // while another is carried out (through a memory that waits) waits its turn.
    if (m_serving)
        return;
    m_serving = true;
    while (!m_incoming.empty()) {
        const Incoming message = m_incoming.front();
        m_incoming.pop_front();
        // The socket may have gone while its message waited: once deleted, the QPointer is null;
        // disconnected but not yet deleted, it is no longer in m_clients.
        const auto client = m_clients.find(message.socket.data());
        if (!message.socket || client == m_clients.end())
            continue;
        QWebSocket *socket = message.socket.data();
        if (message.binary) {
            if (silent || m_stalled)
                continue;
            // Tests whether an offset is present, not its value: 0 is the start of work RAM, and
            // -1 marks a write whose data is to be discarded.
            if (!client->second.putOffset) {
                end(socket, QStringLiteral("Binary data without a PutAddress"));
                continue;
            }
            client->second.putData += message.bytes;
            if (client->second.putData.size() >= client->second.putSize)
                finishPut(socket, client->second);
            continue;
        }
        const QJsonDocument json = QJsonDocument::fromJson(message.bytes);
        if (!json.isObject()) {
            end(socket, QStringLiteral("Invalid JSON"));
            continue;
        }
        handle(socket, client->second, json.object());
    }
    m_serving = false;
}

void StandInUsb2Snes::handle(QWebSocket *socket, Client &client, const QJsonObject &request)
{
    const QString opcode = request.value(QStringLiteral("Opcode")).toString();
    QStringList operands;
    for (const QJsonValue &operand : request.value(QStringLiteral("Operands")).toArray())
        operands << operand.toString();
    requests.push_back({opcode, operands});
    // Sent before the plan is asked or silent is checked, so a late reply goes out even if this
    // request gets none. It also frees held for this request's own reply.
    if (client.held) {
        if (client.heldBinary)
            socket->sendBinaryMessage(*client.held);
        else
            socket->sendTextMessage(QString::fromUtf8(*client.held));
        client.held.reset();
    }
    const std::optional<Fault> fault =
        m_plan.take([&](const QString &key) { return key.isEmpty() || key == opcode; });
    // Nothing sets m_stalled back, so later requests on every connection are still recorded but
    // get no answer.
    if (fault == Fault::Stall)
        m_stalled = true;
    if (silent || m_stalled)
        return;
    if (fault == Fault::Ignore) {
        // A write that is not carried out takes its data with it.
        if (opcode == u"PutAddress") {
            // The client sends its data regardless. With -1 as offset, serve still collects
            // putSize bytes and finishPut drops them; without it, the data would end the
            // connection as binary without a PutAddress.
            client.putOffset = -1;
            client.putSize = operands.value(1).toLongLong(nullptr, 16);
            client.putData.clear();
        }
        return;
    }
    if (fault == Fault::Close) {
        end(socket, closeReason);
        return;
    }
    if (client.putOffset) {
        end(socket, QStringLiteral("A request before the data of PutAddress"));
        return;
    }
    static const QStringList beforeAttach{QStringLiteral("DeviceList"), QStringLiteral("Attach"),
                                          QStringLiteral("AppVersion"), QStringLiteral("Name"),
                                          QStringLiteral("Close")};
    const bool known = beforeAttach.contains(opcode) || opcode == u"Info" || opcode == u"GetAddress" ||
                       opcode == u"PutAddress";
    // Comes before the attach check, so an unknown opcode is passed over in silence even on a
    // connection not yet attached.
    if (!known)
        return; // no reply, and the connection stays
    if (!client.attached && !beforeAttach.contains(opcode)) {
        end(socket, QStringLiteral("Invalid command while unattached"));
        return;
    }
    if (opcode == u"DeviceList") {
        reply(socket, client, fault, results(devices), false);
    } else if (opcode == u"AppVersion") {
        reply(socket, client, fault, results({appVersion}), false);
    } else if (opcode == u"Name") {
        // no reply
    } else if (opcode == u"Close") {
        socket->close();
    } else if (opcode == u"Attach") {
        if (!devices.contains(operands.value(0)))
            end(socket, QStringLiteral("Trying to Attach to an unknow device"));
        else
            client.attached = true;
    } else if (opcode == u"Info") {
        const std::optional<QString> name = gameName ? gameName() : std::optional(game);
        if (!name) {
            end(socket, closeReason);
            return;
        }
        reply(socket, client, fault,
              results({QStringLiteral("1.14.0"), deviceType, *name, QStringLiteral("NO_ROM_READ"),
                       QStringLiteral("NO_ROM_WRITE"), QStringLiteral("NO_CONTROL_CMD"),
                       QStringLiteral("NO_FILE_CMD")}),
              false);
    } else {
        // Only GetAddress and PutAddress get this far, and only once attached.
        bool addressOk = false;
        bool sizeOk = false;
        const qint64 address = operands.value(0).toLongLong(&addressOk, 16);
        const qint64 size = operands.value(1).toLongLong(&sizeOk, 16);
        // Both operands are hexadecimal, and a range may end exactly at F70000: address F6FFF0
        // with size 10, which is 16 bytes, passes, while size 11 is refused.
        if (operands.size() != 2 || !addressOk || !sizeOk || size <= 0 || address < WramBase ||
            address + size > WramBase + WramSize) {
            ++refusedAddresses;
            end(socket, QStringLiteral("Bad address or size"));
            return;
        }
        // No reply is sent for a write, so of the faults only Ignore, Close and Stall have an
        // effect on it.
        if (opcode == u"PutAddress") {
            client.putOffset = address - WramBase;
            client.putSize = size;
            client.putData.clear();
            return;
        }
        const std::optional<QByteArray> bytes = memory(address - WramBase, size);
        if (!bytes) {
            end(socket, closeReason);
            return;
        }
        // memory is asked even for zeroReads, so a readMemory that fails still ends the
        // connection.
        reply(socket, client, fault, zeroReads ? QByteArray(size, '\0') : *bytes, true);
    }
}

std::optional<QByteArray> StandInUsb2Snes::memory(qint64 offset, qint64 size)
{
    if (readMemory)
        return readMemory(offset, size);
    return wram.mid(offset, size);
}

void StandInUsb2Snes::finishPut(QWebSocket *socket, Client &client)
{
    const qint64 offset = *client.putOffset;
    QByteArray bytes = client.putData.left(client.putSize);
    // Reset ahead of every return below, so that the next request is not taken for one that came
    // before the data.
    client.putOffset.reset();
    client.putData.clear();
    if (offset < 0)
        return;
    // Noted before the write is tried, so a write that writeMemory turns down is listed too.
    putSizes.push_back(bytes.size());
    if (writeMemory) {
        if (!writeMemory(offset, bytes))
            end(socket, closeReason);
        return;
    }
    // A write of 1000 bytes at offset 3328 keeps its first 674 and adds 131072 - 3328 - 674 =
    // 127070 zeros, reaching exactly the end of work RAM. A writeMemory function gets the data
    // uncut instead.
    if (bytes.size() > LongestWhole)
        bytes = bytes.left(LongestWhole) + QByteArray(WramSize - offset - LongestWhole, '\0');
    // Replaces as many bytes as it inserts, so wram keeps its size.
    wram.replace(offset, bytes.size(), bytes);
}

void StandInUsb2Snes::reply(QWebSocket *socket, Client &client, std::optional<Fault> fault,
                            const QByteArray &bytes, bool binary)
{
    // Ignore stands for no fault here: handle returns before reply for a real Ignore, Close or
    // Stall.
    switch (fault.value_or(Fault::Ignore)) {
    case Fault::Drop:
        return;
    case Fault::Late:
        client.held = bytes;
        // Remembers the kind of message, so that handle later sends the reply as the binary or
        // text it should have been.
        client.heldBinary = binary;
        return;
    case Fault::Garbage:
        // For a read the fault is the kind of message, as the text itself is valid JSON; for other
        // requests the text cannot be parsed.
        socket->sendTextMessage(binary ? QStringLiteral("{\"Results\":[]}") : QStringLiteral("Results: ?"));
        return;
    case Fault::Split:
        if (binary) {
            // With splitSize 100, a read of 250 bytes goes out as 100, 100 and 50. splitSize must
            // be above 0, or the loop never advances.
            for (qsizetype at = 0; at < bytes.size(); at += splitSize)
                socket->sendBinaryMessage(bytes.mid(at, splitSize));
            return;
        }
        break;
    case Fault::Extra:
        if (binary) {
            socket->sendBinaryMessage(bytes + '\x5A');
            return;
        }
        break;
    case Fault::Ignore:
    case Fault::Close:
    case Fault::Stall:
        break;
    }
    if (binary)
        socket->sendBinaryMessage(bytes);
    else
        socket->sendTextMessage(QString::fromUtf8(bytes));
}

void StandInUsb2Snes::end(QWebSocket *socket, const QString &reason)
{
    socket->close(QWebSocketProtocol::CloseCodeNormal, reason);
}
