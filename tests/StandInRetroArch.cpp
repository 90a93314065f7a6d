/*
 * Plays the far end of a UDP command port over a block of work RAM. Queued faults and changes wait
 * in one plan. When datagrams arrive, serve drains them one by one, takes the due plan entries,
 * runs their changes, lets answer carry out the request, and then sends, holds, alters or drops
 * the reply according to the fault. The public flags, the RAM and the request log are shared with
 * the test, which may alter them between requests.
 */
#include "StandInRetroArch.h"

#include <QNetworkDatagram>

namespace
{

constexpr quint32 WramBase = 0x7E0000;
constexpr quint32 WramSize = 0x20000;

} // namespace

StandInRetroArch::StandInRetroArch() : wram(WramSize, '\0')
{
    // Port 0 lets the system pick a free port, so a client has to ask port() for it. The second
    // socket gets a port of its own and is only sent from.
    m_socket.bind(QHostAddress::LocalHost, 0);
    m_elsewhere.bind(QHostAddress::LocalHost, 0);
    connect(&m_socket, &QUdpSocket::readyRead, this, &StandInRetroArch::serve);
}

void StandInRetroArch::fault(Fault fault, const QByteArray &command, int skip)
{
    m_plan.push_back({command, skip, fault, {}});
}

void StandInRetroArch::before(const QByteArray &command, std::function<void()> change, int skip)
{
    m_plan.push_back({command, skip, std::nullopt, std::move(change)});
}

void StandInRetroArch::serve()
{
    // One entry for each call of serve, counting the datagrams that call drained.
    together.push_back(0);
    while (m_socket.hasPendingDatagrams()) {
        ++together.back();
        const QNetworkDatagram datagram = m_socket.receiveDatagram();
        const QByteArray request = datagram.data().trimmed();
        requests.push_back(request);
        // What the plan holds for this request, taken out of it before a change runs (a
        // change may plan more).
        std::vector<Planned> due;
        for (auto planned = m_plan.begin(); planned != m_plan.end();) {
            // The prefix test comes first, so skip counts down only on matching requests. With
            // skip 2, two matches see 2 and 1 and pass, and the third sees 0 and is hit. An empty
            // command matches any request.
            if (request.startsWith(planned->command) && planned->skip-- == 0) {
                due.push_back(std::move(*planned));
                planned = m_plan.erase(planned);
            } else {
                ++planned;
            }
        }
        std::optional<Fault> fault;
        for (const Planned &planned : due) {
            if (planned.change)
                planned.change();
            // When several faults fall due on one request, the last one queued wins.
            if (planned.fault)
                fault = planned.fault;
        }
        const auto send = [&](QUdpSocket &from, const QByteArray &reply) {
            from.writeDatagram(reply, datagram.senderAddress(), quint16(datagram.senderPort()));
        };
        // A held reply goes out before this request's own, to the sender that asked for it.
        // Without a further request it stays held.
        if (m_held) {
            m_socket.writeDatagram(m_held->first, m_held->second.first, m_held->second.second);
            m_held.reset();
        }
        // Silence comes after the log and the plan, so a silent request is still recorded and
        // still uses up its faults, but it is not carried out.
        if (silent)
            continue;
        const bool memory = request.startsWith("READ_CORE_MEMORY") || request.startsWith("WRITE_CORE_MEMORY");
        QByteArray reply;
        // Keeps the command and the address, as in "READ_CORE_MEMORY 7E0010", and skips answer, so
        // a refused write leaves the RAM and writesDone alone. Other commands are answered as
        // usual.
        if (fault == Fault::Refused && memory)
            reply =
                request.left(request.indexOf(' ', request.indexOf(' ') + 1)) + " -1 no data for descriptor\n";
        else if (fault != Fault::Lost)
            reply = answer(request);
        if (fault == Fault::Short && request.startsWith("READ_CORE_MEMORY")) {
            // The command, the address and half of the bytes (three characters each).
            const qsizetype start = reply.indexOf(' ', reply.indexOf(' ') + 1);
            // Four bytes take 12 characters after the address; 12 / 6 * 3 keeps 6, which is two
            // bytes. Dividing first keeps the cut on a whole byte: five bytes also give two.
            reply = reply.left(start + (reply.size() - 1 - start) / 6 * 3) + '\n';
        }
        if (reply.isEmpty())
            continue;
        // No fault shares the branch of Twice, where the second send happens only if a fault was
        // planned.
        switch (fault.value_or(Fault::Twice)) {
        case Fault::Drop:
        // The write has already been done by answer at this point; only its reply is withheld.
        case Fault::WriteSilently:
        case Fault::Lost:
            break;
        case Fault::Late:
            m_held.emplace(reply, std::pair(datagram.senderAddress(), quint16(datagram.senderPort())));
            break;
        case Fault::Twice:
            send(m_socket, reply);
            if (fault)
                send(m_socket, reply);
            break;
        case Fault::Garbled:
            send(m_socket, reply.left(reply.indexOf(' ', reply.indexOf(' ') + 1)) + " zz q7 1\n");
            break;
        case Fault::FromElsewhere:
            send(m_elsewhere, reply);
            break;
        case Fault::Refused:
        case Fault::Short:
            send(m_socket, reply);
            break;
        }
    }
}

// Carries out one request and returns its reply line. An empty result means that nothing is to be
// sent, as for PAUSE_TOGGLE, an unknown command or an address that is no hex number.
QByteArray StandInRetroArch::answer(const QByteArray &request)
{
    const QList<QByteArray> words = request.simplified().split(' ');
    const QByteArray &command = words.front();
    if (command == "VERSION")
        return versionReply + '\n';
    if (command == "GET_STATUS") {
        if (contentless)
            return "GET_STATUS CONTENTLESS\n";
        return "GET_STATUS " + QByteArray(paused ? "PAUSED" : "PLAYING") + " super_nes," + name.toUtf8() +
               ",crc32=" + checksum.toLatin1() + '\n';
    }
    if (command == "PAUSE_TOGGLE") {
        paused = !paused;
        return {};
    }
    bool ok = false;
    const quint32 address = words.value(1).toUInt(&ok, 16);
    if (!ok)
        return {};
    if (address < WramBase || address >= WramBase + WramSize)
        return command + ' ' + words.value(1) + " -1 no data for descriptor\n";
    const quint32 offset = address - WramBase;
    if (command == "READ_CORE_MEMORY") {
        // The address is read as hex but the length as decimal. A read that runs past the end is
        // cut: 4 bytes from 7FFFFE give 2.
        const quint32 length = qMin(words.value(2).toUInt(), WramSize - offset);
        QByteArray reply = command + ' ' + words.value(1);
        for (quint32 i = 0; i < length; ++i)
            reply += ' ' + QByteArray::number(uchar(wram[offset + i]), 16).rightJustified(2, '0').toUpper();
        return reply + '\n';
    }
    if (command == "WRITE_CORE_MEMORY") {
        quint32 count = 0;
        // Bytes past the end of the RAM are ignored, and the reply reports the number stored.
        for (qsizetype i = 2; i < words.size() && offset + count < WramSize; ++i, ++count)
            wram[offset + count] = char(words[i].toUInt(nullptr, 16));
        ++writesDone;
        return command + ' ' + words.value(1) + ' ' + QByteArray::number(count) + '\n';
    }
    return {};
}
