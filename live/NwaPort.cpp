#include "NwaPort.h"

#include "ApplicationNames.h"

#include <QEventLoop>
#include <QLocale>
#include <QScopedValueRollback>
#include <QTimer>
#include <QtEndian>

#include <algorithm>

namespace
{

// The longest text reply taken: far more than any emulator says to what this port asks.
constexpr qsizetype LongestText = 0x10000;
// How many rounds a read may take when the emulator gives fewer bytes than asked.
constexpr int MostRounds = 32;
constexpr int StatusGap = 20; // ms between two statuses that wait for a pause to show

QByteArray number(qint64 value)
{
    return '$' + QByteArray::number(value, 16);
}

// "$7E:0D00"
QString wramName(qint64 address)
{
    const qint64 bus = 0x7E0000 + address;
    return QStringLiteral("$%1:%2")
        .arg(bus >> 16, 2, 16, QLatin1Char('0'))
        .arg(bus & 0xFFFF, 4, 16, QLatin1Char('0'))
        .toUpper();
}

// A reply as the user may read it in a message: its first characters, with line ends
// and other unprintable bytes spelled out.
QString shown(const QByteArray &raw)
{
    QString text;
    for (const char c : raw.left(80)) {
        if (c == '\n')
            text += QLatin1String("\\n");
        else if (uchar(c) >= 0x20 && uchar(c) < 0x7F)
            text += QLatin1Char(c);
        else
            text += QStringLiteral("\\x%1").arg(uchar(c), 2, 16, QLatin1Char('0'));
    }
    return text;
}

} // namespace

NwaPort::NwaPort(const QString &host, quint16 port) : m_hostName(host), m_port(port) {}

QString NwaPort::emulator() const
{
    return m_name.isEmpty() ? tr("NWA emulator") : m_name;
}

QString NwaPort::address() const
{
    return QStringLiteral("%1:%2").arg(m_hostName).arg(m_port);
}

bool NwaPort::fail(const QString &message)
{
    m_error = message;
    return false;
}

bool NwaPort::refuseNested()
{
    //: %1 = the emulator ("bsnes-plus-nwa")
    return fail(tr("This program is still waiting for %1's answer to an earlier request. Try again in a "
                   "moment.")
                    .arg(emulator()));
}

bool NwaPort::garbled(const Reply &reply)
{
    // What came instead of a reply leaves the stream out of step.
    drop();
    //: %1 = the emulator, %2 = its host and port, %3 = what came back
    return fail(tr("%1 at %2 answered in a form this program does not know: \"%3\".")
                    .arg(emulator(), address(), shown(reply.raw)));
}

QString NwaPort::silence() const
{
    if (m_lastAnswer.isValid())
        //: %1 = the emulator, %2 = its host and port, %3 = the time of its last answer ("14:02")
        return tr("%1 at %2 stopped answering (it answered until %3).")
            .arg(emulator(), address(),
                 QLocale().toString(m_lastAnswer.toLocalTime().time(), QLocale::ShortFormat));
    //: %1 = the host and port asked ("127.0.0.1:48879"), %2 = the port NWA emulators open first
    return tr("No NWA emulator answers at %1. Start the emulator (bsnes-plus-nwa, snes9x-nwa and others open "
              "their NWA port by themselves: %2, or one of the nine after it when that one was taken) with "
              "the game, and try again.")
        .arg(address())
        .arg(DefaultPort);
}

QString NwaPort::reasonOf(const Reply &reply) const
{
    const QByteArray reason = reply.value("reason");
    return QString::fromUtf8(reply.value("error") + (reason.isEmpty() ? QByteArray() : ": " + reason));
}

void NwaPort::drop()
{
    m_socket.abort();
    m_received.clear();
    m_greeted = false;
}

void NwaPort::waitUntil(const QDeadlineTimer &until)
{
    if (until.hasExpired())
        return;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&m_socket, &QTcpSocket::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(&m_socket, &QTcpSocket::stateChanged, &loop, &QEventLoop::quit);
    QObject::connect(&m_socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    timer.start(std::chrono::milliseconds(qMax<qint64>(1, until.remainingTime())));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

NwaPort::Parsed NwaPort::takeReply(Reply *reply)
{
    *reply = {};
    if (m_received.isEmpty())
        return Parsed::Incomplete;
    reply->raw = m_received.left(80);
    if (m_received[0] == '\0') {
        if (m_received.size() < 5)
            return Parsed::Incomplete;
        const quint32 size = qFromBigEndian<quint32>(m_received.constData() + 1);
        if (size > WramSize)
            return Parsed::Garbled;
        if (m_received.size() < 5 + qsizetype(size))
            return Parsed::Incomplete;
        reply->binary = true;
        reply->bytes = m_received.mid(5, size);
        m_received.remove(0, 5 + size);
        return Parsed::Whole;
    }
    if (m_received[0] != '\n')
        return Parsed::Garbled;
    // "\n", lines each ended by "\n", and an empty line: the first two line ends in a row
    // end the reply.
    const qsizetype end = m_received.indexOf("\n\n");
    if (end < 0)
        return m_received.size() > LongestText ? Parsed::Garbled : Parsed::Incomplete;
    const QByteArray lines = end == 0 ? QByteArray() : m_received.mid(1, end - 1);
    reply->raw = m_received.left(qMin<qsizetype>(end + 2, 80));
    m_received.remove(0, end + 2);
    if (lines.isEmpty())
        return Parsed::Whole;
    reply->items.append(QHash<QByteArray, QByteArray>());
    for (const QByteArray &line : lines.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return Parsed::Garbled;
        const QByteArray key = line.left(colon);
        if (reply->items.back().contains(key))
            reply->items.append(QHash<QByteArray, QByteArray>());
        reply->items.back().insert(key, line.mid(colon + 1));
    }
    return Parsed::Whole;
}

NwaPort::Answer NwaPort::awaitReplies(qsizetype count, std::vector<Reply> *replies)
{
    for (qsizetype i = 0; i < count; ++i) {
        // Each reply within its own time: a long pass takes as long as its replies need.
        const QDeadlineTimer due(ReplyWait);
        Reply reply;
        for (;;) {
            m_received += m_socket.readAll();
            const Parsed parsed = takeReply(&reply);
            if (parsed == Parsed::Whole)
                break;
            if (parsed == Parsed::Garbled) {
                garbled(reply);
                replies->push_back(std::move(reply));
                return Answer::Failed;
            }
            if (m_socket.state() != QAbstractSocket::ConnectedState || due.hasExpired()) {
                drop();
                m_unanswered = true;
                fail(silence());
                return Answer::Silent;
            }
            waitUntil(due);
        }
        // In UTC: local time looks the time zone up again (a stat of /etc/localtime) each time.
        m_lastAnswer = QDateTime::currentDateTimeUtc();
        replies->push_back(std::move(reply));
    }
    return Answer::Replied;
}

NwaPort::Answer NwaPort::open()
{
    drop();
    const bool local = m_hostName.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
    m_socket.connectToHost(local ? QStringLiteral("127.0.0.1") : m_hostName, m_port);
    const QDeadlineTimer due(ConnectWait);
    while (m_socket.state() != QAbstractSocket::ConnectedState &&
           m_socket.state() != QAbstractSocket::UnconnectedState && !due.hasExpired())
        waitUntil(due);
    if (m_socket.state() != QAbstractSocket::ConnectedState) {
        const QAbstractSocket::SocketError error = m_socket.error();
        const QString reason = m_socket.errorString();
        drop();
        if (error == QAbstractSocket::HostNotFoundError) {
            //: %1 = the host the user gave, %2 = the system's reason
            fail(tr("This program cannot find the host \"%1\": %2").arg(m_hostName, reason));
            return Answer::Failed;
        }
        m_unanswered = true;
        fail(silence());
        return Answer::Silent;
    }
    // A request and its block in one write go out at once, never held for the
    // acknowledgement of an earlier one.
    m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    const QByteArray greeting =
        "EMULATOR_INFO\nMY_NAME_IS " + ApplicationNames::application().toUtf8() + '\n';
    m_socket.write(greeting);
    m_socket.flush();
    std::vector<Reply> replies;
    const Answer answer = awaitReplies(2, &replies);
    if (answer == Answer::Silent)
        return answer;
    // A garbled reply is kept as the last one: the first garbled, or no emulator's
    // information, is another program's answer.
    const Reply &info = replies.front();
    const bool garbledFirst = answer == Answer::Failed && replies.size() == 1;
    if (garbledFirst || info.binary || info.isError() || info.value("name").isEmpty()) {
        drop();
        //: %1 = the host and port, %2 = what came back, %3 = the port NWA emulators open first
        fail(tr("Another program than an NWA emulator answers at %1 (it said \"%2\"). Check the port: an NWA "
                "emulator listens on %3, or on one of the nine after it when that one was taken.")
                 .arg(address(), shown(info.raw))
                 .arg(DefaultPort));
        return Answer::Failed;
    }
    if (answer == Answer::Failed)
        return answer;
    m_name = QString::fromUtf8(info.value("name"));
    m_version = QString::fromUtf8(info.value("version"));
    m_greeted = true;
    return Answer::Replied;
}

NwaPort::Answer NwaPort::exchange(const QList<QByteArray> &requests, std::vector<Reply> *replies)
{
    replies->clear();
    m_unanswered = false;
    // Anything that came in since the last reply answers nothing asked: the stream is
    // out of step, and a new connection starts it again.
    if (m_greeted && (!m_received.isEmpty() || m_socket.bytesAvailable() > 0 ||
                      m_socket.state() != QAbstractSocket::ConnectedState))
        drop();
    if (!m_greeted) {
        const Answer opened = open();
        if (opened != Answer::Replied)
            return opened;
    }
    // One write: a request and its block, and the requests of one pass, leave together.
    const QByteArray out = requests.join();
    if (m_socket.write(out) != out.size()) {
        const QString reason = m_socket.errorString();
        drop();
        //: %1 = the emulator, %2 = its host and port, %3 = the system's reason
        fail(tr("This program could not send to %1 at %2: %3").arg(emulator(), address(), reason));
        return Answer::Failed;
    }
    m_socket.flush();
    return awaitReplies(requests.size(), replies);
}

NwaPort::Answer NwaPort::ask(const QList<QByteArray> &requests, std::vector<Reply> *replies)
{
    const Answer answer = exchange(requests, replies);
    return answer == Answer::Silent ? exchange(requests, replies) : answer;
}

std::optional<GameMemory::Content> NwaPort::contentOf(const Reply &status)
{
    if (status.binary) {
        garbled(status);
        return std::nullopt;
    }
    if (status.isError()) {
        //: %1 = the emulator, %2 = its host and port, %3 = its reason, as it gave it
        fail(tr("%1 at %2 did not say what it runs: %3").arg(emulator(), address(), reasonOf(status)));
        return std::nullopt;
    }
    const QByteArray state = status.value("state");
    if (state == "no_game") {
        //: %1 = the emulator, %2 = its host and port
        fail(
            tr("%1 at %2 runs no game: load the game in %1, then connect again.").arg(emulator(), address()));
        return std::nullopt;
    }
    if (state == "stopped") {
        //: %1 = the emulator, %2 = its host and port
        fail(tr("%1 at %2 has its game stopped: start it in %1, then connect again.")
                 .arg(emulator(), address()));
        return std::nullopt;
    }
    if (state != "running" && state != "paused") {
        garbled(status);
        return std::nullopt;
    }
    Content content;
    content.system = m_platform;
    content.name = QString::fromUtf8(status.value("game"));
    content.paused = state == "paused";
    return content;
}

bool NwaPort::isTheGame(const Content &now)
{
    if (!m_game)
        m_game = now.name;
    if (now.name == *m_game)
        return true;
    //: %1 = the emulator, %2 = the game it runs now, %3 = the game connected to
    return fail(tr("%1 now runs \"%2\", not \"%3\", the game this program connected to: nothing more was "
                   "read from it or written into it.")
                    .arg(emulator(), now.name, *m_game));
}

std::optional<GameMemory::Content> NwaPort::status(Content *running)
{
    std::vector<Reply> replies;
    if (ask({"EMULATION_STATUS\n"}, &replies) != Answer::Replied)
        return std::nullopt;
    std::optional<Content> now = contentOf(replies.front());
    if (now && running)
        *running = *now;
    if (!now || !isTheGame(*now))
        return std::nullopt;
    return now;
}

std::optional<GameMemory::Content> NwaPort::content()
{
    if (m_waiting) {
        refuseNested();
        return std::nullopt;
    }
    const QScopedValueRollback busy(m_waiting, true);
    std::vector<Reply> replies;
    if (ask({"EMULATION_STATUS\n", "CORE_CURRENT_INFO\n", "CORE_MEMORIES\n"}, &replies) != Answer::Replied)
        return std::nullopt;
    std::optional<Content> now = contentOf(replies[0]);
    if (!now)
        return std::nullopt;
    const Reply &core = replies[1];
    const Reply &memories = replies[2];
    if (core.binary || memories.binary) {
        garbled(core.binary ? core : memories);
        return std::nullopt;
    }
    // An emulator that cannot say its platform or its memories is taken at its word that
    // it is a Super NES; its reads then say whether work RAM is there.
    const QString platform = QString::fromUtf8(core.value("platform"));
    if (!core.isError() && !platform.isEmpty() &&
        platform.compare(QLatin1String("snes"), Qt::CaseInsensitive) != 0) {
        //: %1 = the emulator, %2 = its host and port, %3 = the system it emulates, as it names it
        fail(tr("%1 at %2 emulates %3, not the Super NES: load the game in a Super NES core, then connect "
                "again.")
                 .arg(emulator(), address(), platform));
        return std::nullopt;
    }
    if (!memories.isError() && !memories.items.isEmpty()) {
        const auto wram = std::find_if(memories.items.begin(), memories.items.end(), [](const auto &memory) {
            return QString::fromUtf8(memory.value("name"))
                       .compare(QLatin1String("WRAM"), Qt::CaseInsensitive) == 0;
        });
        if (wram == memories.items.end()) {
            //: %1 = the emulator, %2 = its host and port
            fail(tr("%1 at %2 gives no access to the game's work RAM: it lists no memory named WRAM.")
                     .arg(emulator(), address()));
            return std::nullopt;
        }
        const QByteArray access = wram->value("access");
        if (!access.isEmpty() && !(access.contains('r') && access.contains('w'))) {
            //: %1 = the emulator, %2 = its host and port, %3 = how it lets work RAM be reached ("r")
            fail(tr("%1 at %2 does not let this program both read and write the game's work RAM (its access "
                    "is \"%3\").")
                     .arg(emulator(), address(), QString::fromUtf8(access)));
            return std::nullopt;
        }
        const QByteArray size = wram->value("size");
        if (!size.isEmpty() && size.toLongLong() != WramSize) {
            //: %1 = the emulator, %2 = its host and port, %3 and %4 = sizes in bytes
            fail(tr("%1 at %2 gives a work RAM of %3 bytes, not the Super NES's %4: this program cannot edit "
                    "it.")
                     .arg(emulator(), address(), QString::fromUtf8(size))
                     .arg(WramSize));
            return std::nullopt;
        }
        m_wram = wram->value("name");
    }
    m_platform = platform.isEmpty() || core.isError() ? QStringLiteral("snes") : platform.toLower();
    now->system = m_platform;
    m_game = now->name;
    return now;
}

bool NwaPort::checkSpan(qint64 address, qint64 length)
{
    if (address >= 0 && length >= 0 && address + length <= WramSize)
        return true;
    //: %1 = a count of bytes, %2 = a work RAM address ("$7E:0D00"), %3 = where work RAM ends
    return fail(tr("%1 bytes at %2 are not all in work RAM, which ends before %3.")
                    .arg(length)
                    .arg(wramName(address), wramName(WramSize)));
}

QByteArray NwaPort::readRequest(qint64 address, qint64 length) const
{
    return "CORE_READ " + m_wram + ';' + number(address) + ';' + number(length) + '\n';
}

std::optional<QByteArray> NwaPort::bytesOf(const Reply &reply, const Piece &piece)
{
    if (reply.isError()) {
        //: %1 = the emulator, %2 = a work RAM address ("$7E:0D00"), %3 = its reason, as it gave it
        fail(tr("%1 could not read the game's work RAM at %2: %3. Is the game a Super NES game?")
                 .arg(emulator(), wramName(piece.address), reasonOf(reply)));
        return std::nullopt;
    }
    if (!reply.binary || reply.bytes.size() > piece.length) {
        garbled(reply);
        return std::nullopt;
    }
    if (reply.bytes.isEmpty()) {
        //: %1 = the emulator, %2 = a work RAM address ("$7E:0D00")
        fail(tr("%1 gave none of the bytes of work RAM at %2 that this program asked for.")
                 .arg(emulator(), wramName(piece.address)));
        return std::nullopt;
    }
    return reply.bytes;
}

bool NwaPort::readPieces(std::vector<Piece> pieces, Content *running, std::vector<QByteArray> *bytes)
{
    // Each round asks what runs and reads every piece not read yet, in one write; a piece
    // that came back short is followed by one for the rest in the next round.
    QString firstGame;
    for (int round = 0; round == 0 || !pieces.empty(); ++round) {
        if (round == MostRounds)
            //: %1 = the emulator, %2 = a work RAM address ("$7E:0D00")
            return fail(tr("%1 kept giving fewer bytes of work RAM at %2 than this program asked for.")
                            .arg(emulator(), wramName(pieces.front().address)));
        QList<QByteArray> requests{"EMULATION_STATUS\n"};
        for (const Piece &piece : pieces)
            requests << readRequest(piece.address, piece.length);
        std::vector<Reply> replies;
        if (ask(requests, &replies) != Answer::Replied)
            return false;
        const std::optional<Content> now = contentOf(replies.front());
        if (!now)
            return false;
        if (round == 0) {
            // Told, not checked, when asked: the caller decides about another game.
            if (running && !m_game)
                m_game = now->name;
            if (running)
                *running = *now;
            else if (!isTheGame(*now))
                return false;
            firstGame = now->name;
        } else if (now->name != firstGame) {
            //: %1 = the emulator
            return fail(tr("%1 changed its game while this program read its work RAM: nothing was read.")
                            .arg(emulator()));
        }
        std::vector<Piece> rests;
        for (size_t i = 0; i < pieces.size(); ++i) {
            const Piece &piece = pieces[i];
            const std::optional<QByteArray> got = bytesOf(replies[i + 1], piece);
            if (!got)
                return false;
            (*bytes)[piece.span] += *got;
            if (got->size() < piece.length)
                rests.push_back({piece.span, piece.address + got->size(), piece.length - got->size()});
        }
        pieces = std::move(rests);
    }
    return true;
}

std::optional<std::vector<QByteArray>> NwaPort::read(std::span<const Span> spans, Content *running)
{
    if (m_waiting) {
        refuseNested();
        return std::nullopt;
    }
    const QScopedValueRollback busy(m_waiting, true);
    std::vector<Piece> pieces;
    for (size_t i = 0; i < spans.size(); ++i) {
        if (!checkSpan(spans[i].address, spans[i].length))
            return std::nullopt;
        if (spans[i].length > 0)
            pieces.push_back({i, spans[i].address, spans[i].length});
    }
    std::vector<QByteArray> bytes(spans.size());
    if (!readPieces(std::move(pieces), running, &bytes))
        return std::nullopt;
    return bytes;
}

bool NwaPort::writeOnce(qint64 address, const QByteArray &bytes, Content *running)
{
    QByteArray request = "bCORE_WRITE " + m_wram + ';' + number(address) + ';' + number(bytes.size()) + '\n';
    request += '\0';
    char size[4];
    qToBigEndian(quint32(bytes.size()), size);
    request += QByteArray(size, 4) + bytes;
    // Sent at most twice, and the second time only when a read showed that the first
    // did not land.
    for (int send = 0; send < 2; ++send) {
        // What runs is asked on its own first: no byte goes to another game.
        if (!status(running))
            return false;
        std::vector<Reply> replies;
        const Answer answer = exchange({request}, &replies);
        if (answer == Answer::Failed)
            return false;
        if (answer == Answer::Replied) {
            const Reply &reply = replies.front();
            if (!reply.binary && !reply.isError())
                return true;
            if (reply.binary)
                return garbled(reply);
            // An emulator may send one reply more after a failed write: a new connection
            // starts the stream again.
            drop();
            //: %1 = the emulator, %2 = a count of bytes, %3 = its answer
            return fail(tr("%1 did not write the %2 bytes it was sent: it answered \"%3\".")
                            .arg(emulator())
                            .arg(bytes.size())
                            .arg(reasonOf(reply)));
        }
        // No answer: whether the bytes are there now says whether the write landed.
        std::vector<QByteArray> landed(1);
        if (!readPieces(std::vector<Piece>{Piece{0, address, bytes.size()}}, nullptr, &landed))
            //: %1 = the emulator, %2 = why its memory could not be read, a sentence
            return fail(tr("%1 did not answer a write, and its memory could not be read afterwards to learn "
                           "whether the write landed: %2")
                            .arg(emulator(), m_error));
        if (landed.front() == bytes)
            return true;
    }
    //: %1 = the emulator, %2 = a count of bytes
    return fail(tr("%1 answered neither of the two writes of %2 bytes it was sent, and its work RAM does not "
                   "hold them.")
                    .arg(emulator())
                    .arg(bytes.size()));
}

bool NwaPort::write(qint64 address, const QByteArray &bytes, Content *running)
{
    if (m_waiting)
        return refuseNested();
    const QScopedValueRollback busy(m_waiting, true);
    if (!checkSpan(address, bytes.size()))
        return false;
    for (qint64 at = 0; at < bytes.size(); at += LongestWrite) {
        if (!writeOnce(address + at, bytes.mid(at, LongestWrite), running))
            return false;
    }
    return true;
}

bool NwaPort::setPaused(bool paused, Content *running)
{
    if (m_waiting)
        return refuseNested();
    const QScopedValueRollback busy(m_waiting, true);
    const QByteArray command = paused ? "EMULATION_PAUSE\n" : "EMULATION_RESUME\n";
    // Pausing twice is pausing: a command that got no answer is sent again when the
    // status on a new connection shows it did not take.
    for (int send = 0;; ++send) {
        std::optional<Content> now = status(running);
        if (!now)
            return false;
        if (now->paused == paused)
            return true;
        if (send == 2)
            break;
        std::vector<Reply> replies;
        const Answer answer = exchange({command}, &replies);
        if (answer == Answer::Failed)
            return false;
        if (answer == Answer::Silent)
            continue;
        const Reply &reply = replies.front();
        if (reply.binary)
            return garbled(reply);
        if (reply.isError())
            //: %1 = the emulator, %2 = its reason, as it gave it
            return fail((paused ? tr("%1 did not pause the game: %2") : tr("%1 did not resume the game: %2"))
                            .arg(emulator(), reasonOf(reply)));
        // Done, the emulator says; its status may show it a frame later.
        // Asked twice at least, however long the first took.
        const QDeadlineTimer due(ToggleWait);
        for (int asked = 1;; ++asked) {
            now = status(running);
            if (!now)
                return false;
            if (now->paused == paused)
                return true;
            if (asked >= 2 && due.hasExpired())
                break;
            waitUntil(QDeadlineTimer(StatusGap));
        }
        break;
    }
    //: %1 = the emulator
    return fail(paused ? tr("%1 did not pause the game when asked.").arg(emulator())
                       : tr("%1 did not resume the game when asked.").arg(emulator()));
}
