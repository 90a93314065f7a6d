/*
 * Answers the NWA emulator protocol on a loopback TCP port, with work RAM and game state that a
 * test can set and faults it can plan. Bytes gather per connection in receive(), which cuts them
 * into a command line and, for a command starting with b, its binary block. serve() then applies
 * what is planned for that line and sends, spoils or withholds the reply that answer() builds. The
 * plan, the RAM and the counters are shared by the connections, while unparsed input, held replies
 * and stalling belong to one. A planned change may drop every connection during serve(), so
 * callers must look theirs up again afterwards.
 */
#include "StandInNwa.h"

#include <QPointer>
#include <QtEndian>

namespace
{

constexpr qsizetype WramSize = 0x20000;

// Frames a text reply: a newline, one key:value line per pair, then an empty line to end it. The
// single pair name and x becomes "\nname:x\n\n".
QByteArray text(const QList<std::pair<QByteArray, QByteArray>> &pairs)
{
    QByteArray reply = "\n";
    for (const auto &[key, value] : pairs)
        reply += key + ':' + value + '\n';
    return reply + '\n';
}

QByteArray error(const QByteArray &kind, const QByteArray &reason)
{
    return text({{"error", kind}, {"reason", reason}});
}

// Frames a binary reply: a zero byte, the size as four big-endian bytes, then the data. Three
// bytes of data give the header 00 00 00 00 03. serve() relies on the leading zero and the
// header's length of 5 to shorten such a reply.
QByteArray binary(const QByteArray &bytes)
{
    QByteArray reply(5, '\0');
    qToBigEndian(quint32(bytes.size()), reply.data() + 1);
    return reply + bytes;
}

// "$d00" or "3328"; -1 when it is no number.
qint64 numberOf(const QByteArray &word)
{
    bool ok = false;
    const qint64 value = word.startsWith('$') ? word.mid(1).toLongLong(&ok, 16) : word.toLongLong(&ok, 10);
    return ok && value >= 0 ? value : -1;
}

} // namespace

StandInNwa::StandInNwa() : wram(WramSize, '\0')
{
    // Port 0 lets the system choose a free one. The number is kept because a closed QTcpServer
    // reports 0.
    m_server.listen(QHostAddress::LocalHost, 0);
    m_port = m_server.serverPort();
    connect(&m_server, &QTcpServer::newConnection, this, &StandInNwa::accept);
}

void StandInNwa::fault(Fault fault, const QByteArray &command, int skip)
{
    m_plan.fault(fault, command, skip);
}

void StandInNwa::before(const QByteArray &command, std::function<void()> change, int skip)
{
    m_plan.before(command, std::move(change), skip);
}

void StandInNwa::quit()
{
    m_server.close();
    for (auto &[socket, connection] : m_connections) {
        // abort() emits disconnected, so the handlers are cut off first. The socket is deleted
        // later because a planned change can call this while receive() is still working on that
        // very socket.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    m_connections.clear();
}

void StandInNwa::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        ++connections;
        m_connections[socket] = {};
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { receive(socket); });
        // Later: a connection may end while one of its requests is served.
        connect(
            socket, &QTcpSocket::disconnected, this,
            [this, socket, alive = QPointer(socket)] {
                // Erasing a key that is already gone does nothing, so this call may also arrive
                // after quit() has emptied the map.
                m_connections.erase(socket);
                if (alive)
                    alive->deleteLater();
            },
            Qt::QueuedConnection);
    }
}

// Handles requests split over several reads as well as several requests in one read. An incomplete
// request stays in the buffer and is parsed from its start again when more arrives. For each
// complete one, segments records how many reads it took: a line arriving in two pieces gives 2,
// two lines in one piece give 1 each.
void StandInNwa::receive(QTcpSocket *socket)
{
    const QByteArray chunk = socket->readAll();
    bytesReceived += chunk.size();
    auto found = m_connections.find(socket);
    if (found == m_connections.end() || found->second.stalled || chunk.isEmpty())
        return;
    if (found->second.received.isEmpty())
        found->second.reads = 0;
    found->second.received += chunk;
    ++found->second.reads;
    // Serving a request may end the connection (or every connection): it is looked up again
    // after each.
    while (found != m_connections.end() && !found->second.stalled && !found->second.received.isEmpty() &&
           socket->state() == QAbstractSocket::ConnectedState) {
        Connection &connection = found->second;
        QByteArray &in = connection.received;
        if (in[0] == '\0') {
            // A block that no command announced: the stream is broken, as the emulator ends it.
            ++protocolErrors;
            in.clear();
            socket->write(error("protocol_error", "a block without its command"));
            socket->disconnectFromHost();
            return;
        }
        const qsizetype end = in.indexOf('\n');
        if (end < 0)
            return;
        const QByteArray line = in.left(end);
        qsizetype taken = end + 1;
        QByteArray block;
        if (line.startsWith('b')) {
            if (in.size() < taken + 1)
                return;
            // Without a block behind it the line is still served, with an empty block, and the
            // bytes that follow are read as the next command.
            if (in[taken] != '\0') {
                ++protocolErrors;
            } else {
                if (in.size() < taken + 5)
                    return;
                const qsizetype size = qFromBigEndian<quint32>(in.constData() + taken + 1);
                if (in.size() < taken + 5 + size)
                    return;
                block = in.mid(taken + 5, size);
                taken += 5 + size;
            }
        }
        requests.push_back(line);
        segments.push_back(connection.reads);
        // Taken out before serving, since serve() may remove the connection and leave this
        // reference dangling; line and block are copies of their own.
        in.remove(0, taken);
        // What is left came in the read just taken.
        connection.reads = in.isEmpty() ? 0 : 1;
        serve(socket, line, block);
        found = m_connections.find(socket);
    }
}

void StandInNwa::serve(QTcpSocket *socket, const QByteArray &line, const QByteArray &block)
{
    // Keys match as prefixes, so CORE_READ matches that command with any arguments. The plan is
    // consulted before the silent check, so changes run and skips count down even when nothing is
    // answered.
    const std::optional<Fault> fault =
        m_plan.take([&](const QByteArray &command) { return line.startsWith(command); });
    if (silent)
        return;
    // A reply held back goes out just before the next one.
    const auto send = [&](const QByteArray &bytes) {
        QByteArray &held = m_connections[socket].held;
        socket->write(held + bytes);
        held.clear();
    };
    if (!otherProgram.isEmpty()) {
        send(otherProgram);
        return;
    }
    // Short stands for no fault here merely because it has no case of its own and falls through to
    // the normal path.
    switch (fault.value_or(Fault::Short)) {
    case Fault::Lost:
        return;
    case Fault::Close:
        socket->disconnectFromHost();
        return;
    case Fault::Refused:
        send(error("invalid_argument", "refused by the test"));
        return;
    case Fault::RefusedWithExtra:
        send(error("invalid_argument", "refused by the test"));
        // Goes out in front of the next reply, so the client then finds a stray success where it
        // expects its answer.
        m_connections[socket].held = "\n\n";
        return;
    case Fault::Garbled:
        send("HTTP/1.1 400 Bad Request\r\n\r\n");
        return;
    default:
        break;
    }
    // The faults left from here on still carry the request out, so a write changes work RAM even
    // if its reply is withheld; those handled above return before anything is done.
    const QByteArray reply = answer(line, block);
    if (!fault)
        send(reply);
    else if (fault == Fault::Short && reply.startsWith('\0'))
        send(binary(reply.mid(5, (reply.size() - 5) / 2)));
    else if (fault == Fault::Stall) {
        // Cuts the framed reply, header included, so a binary header still announces the full
        // size. Later input on this connection is discarded.
        send(reply.left(reply.size() / 2));
        m_connections[socket].stalled = true;
    } else if (fault != Fault::Drop && fault != Fault::WriteSilently)
        send(reply);
}

QByteArray StandInNwa::answer(const QByteArray &line, const QByteArray &block)
{
    const qsizetype space = line.indexOf(' ');
    const QByteArray command = space < 0 ? line : line.left(space);
    const QByteArrayList arguments = space < 0 ? QByteArrayList() : line.mid(space + 1).split(';');
    const QByteArray state = contentless ? "no_game" : stopped ? "stopped" : paused ? "paused" : "running";
    if (command == "EMULATOR_INFO")
        return text(
            {{"name", emulatorName},
             {"version", emulatorVersion},
             {"nwa_version", "1.0"},
             {"id", "1"},
             {"commands", "EMULATOR_INFO,EMULATION_STATUS,EMULATION_PAUSE,EMULATION_RESUME,CORE_CURRENT_INFO,"
                          "CORE_MEMORIES,CORE_READ,bCORE_WRITE,MY_NAME_IS"}});
    if (command == "MY_NAME_IS") {
        clientNames << arguments.value(0);
        return text({{"name", arguments.value(0)}});
    }
    if (command == "EMULATION_STATUS")
        return text({{"state", state}, {"game", contentless ? QByteArray() : name.toUtf8()}});
    if (command == "CORE_CURRENT_INFO")
        return text({{"platform", platform}, {"name", "bsnes-accuracy"}});
    if (command == "CORE_MEMORIES")
        return '\n' + memories + '\n';
    if (command == "EMULATION_PAUSE" || command == "EMULATION_RESUME") {
        if (contentless)
            return error("not_allowed", "no game loaded");
        paused = command == "EMULATION_PAUSE";
        return "\n\n";
    }
    if (command != "CORE_READ" && command != "bCORE_WRITE")
        return error("invalid_command", "unsupported command");
    if (contentless)
        return error("not_allowed", "no game loaded");
    if (arguments.value(0) != "WRAM")
        return error("invalid_argument", "no such memory");
    std::vector<std::pair<qint64, qint64>> ranges;
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        const qint64 offset = numberOf(arguments[i]);
        const qint64 size = numberOf(arguments[i + 1]);
        if (offset < 0 || size < 0 || offset >= WramSize)
            return error("invalid_argument", "bad offset or size");
        ranges.emplace_back(offset, size);
    }
    // The memory name plus whole pairs makes an odd count: WRAM;$d00;16 has three arguments, while
    // WRAM;$d00 has two and is refused.
    if (ranges.empty() || arguments.size() % 2 == 0)
        return error("invalid_argument", "offsets and sizes in pairs");
    if (command == "CORE_READ") {
        // Where work RAM ends, the last range comes short and the others are padded.
        QByteArray bytes;
        for (size_t i = 0; i < ranges.size(); ++i) {
            const auto [offset, size] = ranges[i];
            // mid() stops at the end of the RAM: 4 bytes from 0x1FFFE yield 2, filled up with
            // zeros to 4 if another range follows, so that the next one starts where the client
            // expects it.
            QByteArray part = wram.mid(offset, size);
            if (i + 1 < ranges.size())
                part = part.leftJustified(size, '\0');
            bytes += part;
        }
        return binary(bytes);
    }
    qint64 sum = 0;
    for (const auto &range : ranges)
        sum += range.second;
    if (sum != block.size())
        return error("invalid_argument", "the block's size is not the sum of the sizes");
    qint64 at = 0;
    for (const auto &[offset, size] : ranges) {
        // Replaces equal lengths, so the RAM keeps its size. What would pass its end is dropped,
        // yet the position in the block moves on by the full size to stay in step with the next
        // range.
        wram.replace(offset, qMin(size, WramSize - offset), block.mid(at, qMin(size, WramSize - offset)));
        at += size;
    }
    // Counts accepted requests, not ranges; a refused write has returned before this.
    ++writesDone;
    return "\n\n";
}
