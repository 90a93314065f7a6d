/*
 * Answers emulator commands that come as UDP datagrams, out of a byte array that plays work RAM,
 * and spoils chosen replies on demand. A datagram or the frame timer leads to serve, which counts
 * a new frame, applies the pause toggles now due and drains the socket. A request is recorded,
 * matched against the plan of faults and carried out by answer, and its reply is then altered,
 * held back or sent. The frame counter links the two methods: answer dates a toggle by it, and a
 * later serve flips paused.
 */
#include "StandInRetroArch.h"

#include <QNetworkDatagram>

namespace
{

constexpr quint32 WramBase = 0x7E0000;
constexpr quint32 WramSize = 0x20000;

// The command and address of a request or reply: "READ_CORE_MEMORY 7e0d00".
QByteArray commandAndAddress(const QByteArray &message)
{
    return message.left(message.indexOf(' ', message.indexOf(' ') + 1));
}

// Another sender's reply, as like the true one as can be: the same start, other bytes
// (or another game).
QByteArray forged(const QByteArray &reply)
{
    if (reply.startsWith("GET_STATUS"))
        return "GET_STATUS PLAYING super_nes,forged,crc32=00000000\n";
    if (!reply.startsWith("READ_CORE_MEMORY"))
        return reply;
    QByteArray other = commandAndAddress(reply);
    // Inverts the bits so that no byte can match the true reply: 0A becomes f5. simplified takes
    // off the leading space, which split would turn into a word, and so a byte, too many.
    for (const QByteArray &word : reply.mid(other.size()).simplified().split(' '))
        other += ' ' + QByteArray::number(~word.toUInt(nullptr, 16) & 0xFF, 16).rightJustified(2, '0');
    return other + '\n';
}

} // namespace

StandInRetroArch::StandInRetroArch() : wram(WramSize, '\0')
{
    m_socket.bind(QHostAddress::LocalHost, 0);
    m_elsewhere.bind(QHostAddress::LocalHost, 0);
    m_nextFrame.setSingleShot(true);
    connect(&m_nextFrame, &QTimer::timeout, this, &StandInRetroArch::serve);
    connect(&m_socket, &QUdpSocket::readyRead, this, &StandInRetroArch::serve);
}

void StandInRetroArch::fault(Fault fault, const QByteArray &command, int skip)
{
    m_plan.fault(fault, command, skip);
}

void StandInRetroArch::before(const QByteArray &command, std::function<void()> change, int skip)
{
    m_plan.before(command, std::move(change), skip);
}

void StandInRetroArch::serve()
{
    if (!m_socket.hasPendingDatagrams())
        return;
    // A busy RetroArch: what comes meanwhile waits for the next frame, and is answered
    // there together.
    if (frameTime > 0 && m_sinceFrame.isValid() && m_sinceFrame.elapsed() < frameTime) {
        // The datagrams stay unread here, and QUdpSocket does not signal readyRead again until
        // they are read, so the timer has to bring serve back. With a frameTime of 50 and 20 ms
        // gone, it waits 30 ms.
        if (!m_nextFrame.isActive())
            m_nextFrame.start(int(frameTime - m_sinceFrame.elapsed()));
        return;
    }
    m_sinceFrame.start();
    // While silent no frame is counted, so toggles already received stay pending until it answers
    // again.
    if (!silent) {
        // A new frame: the toggles that came before take now.
        ++m_frame;
        // remove_if leaves the values from taking onwards unspecified, so the loop uses only their
        // number: one flip per toggle due, and two due in the same frame cancel out.
        const auto taking = std::remove_if(m_toggles.begin(), m_toggles.end(),
                                           [this](qint64 frame) { return frame <= m_frame; });
        for (auto toggle = taking; toggle != m_toggles.end(); ++toggle)
            paused = !paused;
        m_toggles.erase(taking, m_toggles.end());
    }
    together.push_back(0);
    while (m_socket.hasPendingDatagrams()) {
        ++together.back();
        const QNetworkDatagram datagram = m_socket.receiveDatagram();
        const QByteArray request = datagram.data().trimmed();
        requests.push_back(request);
        const std::optional<Fault> fault =
            m_plan.take([&](const QByteArray &command) { return request.startsWith(command); });
        const auto send = [&](QUdpSocket &from, const QByteArray &reply) {
            from.writeDatagram(reply, datagram.senderAddress(), quint16(datagram.senderPort()));
        };
        // Goes to the sender saved with it, before this request is answered and even when silent.
        // Emptying it here leaves room to hold this request's own reply.
        if (m_held) {
            m_socket.writeDatagram(m_held->first, m_held->second.first, m_held->second.second);
            m_held.reset();
        }
        if (silent)
            continue;
        const bool memory = request.startsWith("READ_CORE_MEMORY") || request.startsWith("WRITE_CORE_MEMORY");
        const bool read = request.startsWith("READ_CORE_MEMORY");
        QByteArray reply;
        // A refused write never reaches answer, so work RAM and writesDone stay as they were.
        // Commands other than reads and writes are answered as usual under this fault.
        if (fault == Fault::Refused && memory)
            reply = commandAndAddress(request) + " -1 no data for descriptor\n";
        else if (fault != Fault::Lost)
            reply = answer(request, fault);
        if (fault == Fault::Short && read) {
            // The command, the address and half of the bytes (three characters each).
            const qsizetype start = commandAndAddress(reply).size();
            // Dividing by 6 before multiplying by 3 keeps whole bytes: 16 bytes are 48 characters,
            // cut to 24, which is 8 bytes; 5 bytes are 15, cut to 6, which is 2.
            reply = reply.left(start + (reply.size() - 1 - start) / 6 * 3) + '\n';
        }
        if (fault == Fault::Long && read)
            reply = reply.trimmed() + " 5A\n";
        if (reply.isEmpty())
            continue;
        // Twice also stands for no fault here, which is why its case sends the second copy only
        // when a fault is set.
        switch (fault.value_or(Fault::Twice)) {
        case Fault::Drop:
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
            send(m_socket, commandAndAddress(reply) + " zz q7 1\n");
            break;
        case Fault::FromElsewhere:
            send(m_elsewhere, forged(reply));
            send(m_socket, reply);
            break;
        case Fault::OtherAddress:
            if (read) {
                const QList<QByteArray> words = request.split(' ');
                // For a read at 7e0d00 the first reply is for 7e0d10. answer is called directly,
                // so this extra read does not show in requests.
                const QByteArray further = QByteArray::number(words.value(1).toUInt(nullptr, 16) + 16, 16);
                send(m_socket, answer("READ_CORE_MEMORY " + further + ' ' + words.value(2), std::nullopt));
            }
            send(m_socket, reply);
            break;
        case Fault::Refused:
        case Fault::Short:
        case Fault::Long:
        case Fault::TakenLate:
            send(m_socket, reply);
            break;
        }
    }
}

QByteArray StandInRetroArch::answer(const QByteArray &request, std::optional<Fault> fault)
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
        // A toggle received in frame 5 is due at the start of frame 6, or of frame 8 when taken
        // late. A GET_STATUS later in frame 5 still reports the old state.
        m_toggles.push_back(m_frame + (fault == Fault::TakenLate ? 3 : 1));
        return {};
    }
    bool ok = false;
    const quint32 address = words.value(1).toUInt(&ok, 16);
    if (!ok)
        return {};
    // With no game, the core gives RetroArch no memory.
    if (contentless)
        return command + ' ' + words.value(1) + " -1 no memory map defined\n";
    if (address < WramBase || address >= WramBase + WramSize)
        return command + ' ' + words.value(1) + " -1 no data for descriptor\n";
    const quint32 offset = address - WramBase;
    if (command == "READ_CORE_MEMORY") {
        // The length is decimal, unlike the address. It is clamped to keep the index inside wram:
        // 4 bytes asked at 7ffffe give 2.
        const quint32 length = qMin(words.value(2).toUInt(), WramSize - offset);
        QByteArray reply = command + ' ' + words.value(1);
        for (quint32 i = 0; i < length; ++i)
            reply += ' ' + QByteArray::number(uchar(wram[offset + i]), 16).rightJustified(2, '0').toUpper();
        return reply + '\n';
    }
    if (command == "WRITE_CORE_MEMORY") {
        quint32 count = 0;
        // Bytes past the end of work RAM are dropped, and the reply gives the number stored: three
        // bytes sent to 7ffffe are answered with 2.
        for (qsizetype i = 2; i < words.size() && offset + count < WramSize; ++i, ++count)
            wram[offset + count] = char(words[i].toUInt(nullptr, 16));
        ++writesDone;
        return command + ' ' + words.value(1) + ' ' + QByteArray::number(count) + '\n';
    }
    return {};
}
