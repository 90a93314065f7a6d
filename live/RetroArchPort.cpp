#include "RetroArchPort.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocale>
#include <QNetworkDatagram>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>

namespace
{

QByteArray hexAddress(qint64 address)
{
    return QByteArray::number(quint32(RetroArchPort::WramBase + address), 16);
}

// The words of a reply after its command and address: "READ_CORE_MEMORY 7e0d00 00 01" -> ["00", "01"].
QList<QByteArray> wordsAfter(const QByteArray &reply, const QByteArray &start)
{
    return reply.mid(start.size()).simplified().split(' ');
}

// A reply that starts with command and address, followed by a space or nothing.
bool startsAs(const QByteArray &reply, const QByteArray &start)
{
    return reply.startsWith(start) &&
           (reply.size() == start.size() || reply[start.size()] == ' ' || reply[start.size()] == '\n');
}

// The bytes of a read's reply after its command and address, "00 01 ff" -> {0, 1, 255},
// read in place (a reply holds up to 2048 of them); nullopt when a word is no byte.
std::optional<QByteArray> bytesOf(QByteArrayView words)
{
    const auto digit = [](char c) {
        return c >= '0' && c <= '9'   ? c - '0'
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                      : -1;
    };
    QByteArray bytes;
    bytes.reserve((words.size() + 1) / 3);
    qsizetype at = 0;
    while (at < words.size()) {
        if (words[at] == ' ' || words[at] == '\n') {
            ++at;
            continue;
        }
        const bool pair = at + 1 < words.size() &&
                          (at + 2 == words.size() || words[at + 2] == ' ' || words[at + 2] == '\n');
        const int high = digit(words[at]);
        const int low = pair ? digit(words[at + 1]) : -1;
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += char(high * 16 + low);
        at += 2;
    }
    return bytes;
}

} // namespace

RetroArchPort::RetroArchPort(const QString &host, quint16 port) : m_hostName(host), m_port(port)
{
    m_host = host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
                 ? QHostAddress(QHostAddress::LocalHost)
                 : QHostAddress(host);
    if (!m_host.isNull())
        m_socket.bind(m_host.protocol() == QAbstractSocket::IPv6Protocol ? QHostAddress::AnyIPv6
                                                                         : QHostAddress::AnyIPv4,
                      0);
}

QString RetroArchPort::where() const
{
    return QStringLiteral("%1:%2").arg(m_hostName).arg(m_port);
}

bool RetroArchPort::fail(const QString &message)
{
    m_error = message;
    return false;
}

QString RetroArchPort::silence() const
{
    // The advice on the setting helps a first connection; a RetroArch that answered
    // before has it on, and has quit or stopped.
    if (m_lastAnswer.isValid())
        //: %1 = the host and port asked ("127.0.0.1:55355"), %2 = the time of its last answer ("14:02")
        return tr("RetroArch at %1 stopped answering (it answered until %2).")
            .arg(where(), QLocale().toString(m_lastAnswer.time(), QLocale::ShortFormat));
    //: %1 = the host and port asked ("127.0.0.1:55355")
    return tr("RetroArch does not answer at %1. In RetroArch, turn on Settings, Network, Network Commands "
              "(network_cmd_enable = \"true\" in retroarch.cfg) with the port %2, start the game, and try "
              "again.")
        .arg(where())
        .arg(m_port);
}

RetroArchPort::Answer RetroArchPort::exchange(std::span<Request> requests, int window)
{
    m_unanswered = false;
    if (m_host.isNull()) {
        //: %1 = what the user gave as RetroArch's host
        fail(tr("\"%1\" is no address this program can send to: give RetroArch's host as an address such as "
                "127.0.0.1, or as localhost.")
                 .arg(m_hostName));
        return Answer::Failed;
    }
    if (m_waiting) {
        fail(tr("This program is still waiting for RetroArch's answer to an earlier request. Try again in a "
                "moment."));
        return Answer::Failed;
    }
    const QScopedValueRollback busy(m_waiting, true);
    QDeadlineTimer call(qMax<qint64>(0, CallTime - (m_call.isValid() ? m_call.elapsed() : 0)));
    // Whatever came in before these requests answers an earlier one.
    while (m_socket.hasPendingDatagrams())
        m_socket.receiveDatagram();
    const auto send = [&](Request &request) {
        if (m_socket.writeDatagram(request.command + '\n', m_host, m_port) != request.command.size() + 1) {
            //: %1 = the host and port, %2 = the system's reason
            fail(tr("This program could not send to RetroArch at %1: %2")
                     .arg(where(), m_socket.errorString()));
            return false;
        }
        ++request.sent;
        request.due = QDeadlineTimer(qMin<qint64>(ReplyWait, call.remainingTime()));
        return true;
    };
    size_t next = 0;       // the first request not sent yet
    size_t unanswered = 0; // sent and not answered
    size_t answered = 0;
    while (answered < requests.size()) {
        for (; next < requests.size() && unanswered < size_t(window); ++next, ++unanswered) {
            if (!send(requests[next]))
                return Answer::Failed;
        }
        QDeadlineTimer soonest = QDeadlineTimer::Forever;
        for (size_t i = 0; i < next; ++i) {
            Request &request = requests[i];
            if (request.answered)
                continue;
            if (request.due.hasExpired()) {
                if (request.sent >= request.tries || call.hasExpired()) {
                    m_unanswered = true;
                    fail(silence());
                    return Answer::Silent;
                }
                if (!send(request))
                    return Answer::Failed;
            }
            soonest = qMin(soonest, request.due);
        }
        waitForDatagram(soonest);
        while (m_socket.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = m_socket.receiveDatagram();
            const bool fromRetroArch =
                datagram.senderAddress().isEqual(m_host, QHostAddress::ConvertV4MappedToIPv4) &&
                datagram.senderPort() == m_port;
            if (!fromRetroArch)
                continue;
            for (size_t i = 0; i < next; ++i) {
                Request &request = requests[i];
                if (!request.answered && request.matches(datagram.data())) {
                    request.reply = datagram.data().trimmed();
                    request.answered = true;
                    m_lastAnswer = QDateTime::currentDateTime();
                    ++answered;
                    --unanswered;
                    // A long read takes as long as it needs, each request within its own time.
                    call.setRemainingTime(CallTime);
                    break;
                }
            }
        }
    }
    return Answer::Replied;
}

void RetroArchPort::waitForDatagram(const QDeadlineTimer &until)
{
    if (m_socket.hasPendingDatagrams() || until.hasExpired())
        return;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&m_socket, &QUdpSocket::readyRead, &loop, &QEventLoop::quit);
    timer.start(std::chrono::milliseconds(qMax<qint64>(1, until.remainingTime())));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

RetroArchPort::Answer RetroArchPort::ask(const QByteArray &command,
                                         const std::function<bool(const QByteArray &)> &matches, int tries,
                                         QByteArray *reply)
{
    Request request{command, matches, tries};
    const Answer answer = exchange({&request, 1}, 1);
    *reply = request.reply;
    return answer;
}

std::optional<QString> RetroArchPort::version()
{
    m_call.start();
    QByteArray reply;
    // Any datagram from the port answers; only RetroArch's looks like a version.
    if (ask(
            "VERSION", [](const QByteArray &) { return true; }, 3, &reply) != Answer::Replied)
        return std::nullopt;
    static const QRegularExpression versionText(QStringLiteral("^\\d+\\.\\d+(\\.\\d+)*$"));
    const QString text = QString::fromLatin1(reply);
    if (!versionText.match(text).hasMatch()) {
        //: %1 = the host and port, %2 = what came back
        fail(
            tr("Another program than RetroArch answers at %1 (it said \"%2\"). Check the port in RetroArch's "
               "Network Commands setting.")
                .arg(where(), text.left(60)));
        return std::nullopt;
    }
    return text;
}

RetroArchPort::Request RetroArchPort::statusRequest()
{
    return {"GET_STATUS", [](const QByteArray &r) { return startsAs(r, "GET_STATUS"); }, 3};
}

std::optional<GameMemory::Content> RetroArchPort::content()
{
    m_call.start();
    Request request = statusRequest();
    if (exchange({&request, 1}, 1) != Answer::Replied)
        return std::nullopt;
    return contentOf(request.reply);
}

std::optional<GameMemory::Content> RetroArchPort::contentOf(const QByteArray &reply)
{
    const QByteArray start("GET_STATUS");
    // GET_STATUS PLAYING super_nes,test,crc32=48f51227: the name may hold commas itself.
    const QByteArray rest = reply.mid(start.size()).trimmed();
    const qsizetype space = rest.indexOf(' ');
    const QByteArray state = space < 0 ? rest : rest.left(space);
    if (state == "CONTENTLESS") {
        //: %1 = the host and port
        fail(tr("RetroArch at %1 runs no game: start the game in RetroArch, then connect again.")
                 .arg(where()));
        return std::nullopt;
    }
    const QByteArray about = rest.mid(state.size() + 1);
    const qsizetype firstComma = about.indexOf(',');
    const qsizetype checksumAt = about.lastIndexOf(",crc32=");
    static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]{1,8}$"));
    const QString checksum = checksumAt > 0 ? QString::fromLatin1(about.mid(checksumAt + 7)) : QString();
    if ((state != "PLAYING" && state != "PAUSED") || firstComma < 0 || checksumAt <= firstComma ||
        !hex.match(checksum).hasMatch()) {
        //: %1 = the host and port, %2 = what came back
        fail(tr("RetroArch at %1 answered in a form this program does not know: \"%2\".")
                 .arg(where(), QString::fromLatin1(reply.left(80))));
        return std::nullopt;
    }
    Content content;
    content.system = QString::fromUtf8(about.left(firstComma));
    content.name = QString::fromUtf8(about.mid(firstComma + 1, checksumAt - firstComma - 1));
    content.checksum = checksum.toLower();
    content.paused = state == "PAUSED";
    return content;
}

std::optional<QByteArray> RetroArchPort::bytesRead(const QByteArray &reply, qint64 address, qint64 length)
{
    const QByteArray start = "READ_CORE_MEMORY " + hexAddress(address);
    const QByteArrayView rest = QByteArrayView(reply).sliced(start.size()).trimmed();
    if (rest == "-1" || rest.startsWith("-1 ")) {
        //: %1 = a work RAM address ("$7E:0D00"), %2 = RetroArch's reason, as it gave it
        fail(tr("RetroArch could not read the game's work RAM at %1: %2. Is the game a Super NES game, run "
                "by a "
                "core that gives its memory to RetroArch?")
                 .arg(QStringLiteral("$%1:%2")
                          .arg((WramBase + address) >> 16, 2, 16, QLatin1Char('0'))
                          .arg((WramBase + address) & 0xFFFF, 4, 16, QLatin1Char('0'))
                          .toUpper(),
                      QString::fromLatin1(rest.sliced(qMin<qsizetype>(3, rest.size())))));
        return std::nullopt;
    }
    const std::optional<QByteArray> bytes = bytesOf(rest);
    if (!bytes || bytes->isEmpty() || bytes->size() > length) {
        //: %1 = the host and port, %2 = what came back
        fail(tr("RetroArch at %1 answered in a form this program does not know: \"%2\".")
                 .arg(where(), QString::fromLatin1(reply.left(80))));
        return std::nullopt;
    }
    return bytes;
}

bool RetroArchPort::readPieces(std::vector<Piece> &pieces, Content *running)
{
    // Each round asks for the pieces not read yet; a short reply (RetroArch gives fewer
    // bytes where a memory ends) leaves the rest to the next round.
    for (size_t first = 0; first < pieces.size();) {
        // RetroArch answers in the order asked, all in one frame: a status asked first
        // tells which game the bytes that follow are of.
        std::vector<Request> requests;
        if (running && first == 0)
            requests.push_back(statusRequest());
        const size_t status = requests.size();
        for (size_t i = first; i < pieces.size(); ++i) {
            const QByteArray start = "READ_CORE_MEMORY " + hexAddress(pieces[i].address);
            requests.push_back({start + ' ' + QByteArray::number(pieces[i].length),
                                [start](const QByteArray &r) { return startsAs(r, start); }, 3});
        }
        m_call.start();
        if (exchange(requests, ReadsAtOnce + int(status)) != Answer::Replied)
            return false;
        if (status > 0) {
            const std::optional<Content> content = contentOf(requests.front().reply);
            if (!content)
                return false;
            *running = *content;
        }
        std::vector<Piece> rests;
        const size_t end = pieces.size();
        for (size_t i = first; i < end; ++i) {
            Piece &piece = pieces[i];
            const std::optional<QByteArray> bytes =
                bytesRead(requests[status + i - first].reply, piece.address, piece.length);
            if (!bytes)
                return false;
            piece.bytes = *bytes;
            if (piece.bytes.size() < piece.length)
                rests.push_back(
                    {piece.span, piece.address + piece.bytes.size(), piece.length - piece.bytes.size(), {}});
        }
        first = end;
        pieces.insert(pieces.end(), rests.begin(), rests.end());
    }
    return true;
}

std::optional<std::vector<QByteArray>> RetroArchPort::read(std::span<const Span> spans, Content *running)
{
    std::vector<Piece> pieces;
    for (size_t i = 0; i < spans.size(); ++i) {
        for (qint64 at = 0; at < spans[i].length; at += LongestRead)
            pieces.push_back({i, spans[i].address + at, qMin(LongestRead, spans[i].length - at), {}});
    }
    if (!readPieces(pieces, running))
        return std::nullopt;
    std::sort(pieces.begin(), pieces.end(), [](const Piece &a, const Piece &b) {
        return std::pair(a.span, a.address) < std::pair(b.span, b.address);
    });
    std::vector<QByteArray> bytes(spans.size());
    for (const Piece &piece : pieces)
        bytes[piece.span] += piece.bytes;
    return bytes;
}

bool RetroArchPort::writeOnce(qint64 address, const QByteArray &bytes)
{
    const QByteArray start = "WRITE_CORE_MEMORY " + hexAddress(address);
    QByteArray command = start;
    for (const char byte : bytes)
        command += ' ' + QByteArray::number(uchar(byte), 16).rightJustified(2, '0');
    // Sent at most twice, and the second time only when a read showed that the first
    // did not land.
    for (int send = 0; send < 2; ++send) {
        QByteArray reply;
        const Answer answer = ask(
            command, [&](const QByteArray &r) { return startsAs(r, start); }, 1, &reply);
        if (answer == Answer::Failed)
            return false;
        if (answer == Answer::Replied) {
            const QList<QByteArray> words = wordsAfter(reply, start);
            if (words.value(0) == QByteArray::number(bytes.size()))
                return true;
            //: %1 = a count of bytes, %2 = RetroArch's answer
            return fail(tr("RetroArch did not write the %1 bytes it was sent: it answered \"%2\".")
                            .arg(bytes.size())
                            .arg(QString::fromLatin1(reply.left(80))));
        }
        // No answer: whether the bytes are there now says whether the write landed.
        std::vector<Piece> now{{0, address, bytes.size(), {}}};
        if (!readPieces(now, nullptr))
            return fail(
                tr("RetroArch did not answer a write, and its memory could not be read afterwards to learn "
                   "whether the write landed: %1")
                    .arg(m_error));
        QByteArray landed;
        for (const Piece &piece : now)
            landed += piece.bytes;
        if (landed == bytes)
            return true;
        m_call.start();
    }
    return fail(silence());
}

bool RetroArchPort::write(qint64 address, const QByteArray &bytes)
{
    for (qint64 at = 0; at < bytes.size(); at += LongestWrite) {
        m_call.start();
        if (!writeOnce(address + at, bytes.mid(at, LongestWrite)))
            return false;
    }
    return true;
}

bool RetroArchPort::setPaused(bool paused)
{
    const std::optional<Content> now = content();
    if (!now)
        return false;
    if (now->paused == paused)
        return true;
    // PAUSE_TOGGLE has no reply: the status tells when it took. RetroArch 1.14 drops one now
    // and then (about one in twenty here, sent right after other requests); one that has not
    // taken within ToggleWait is sent again (it takes within a few frames when it takes at all).
    // Should a slow toggle take after all and the game be running while the save writes,
    // the save's read back still tells whether every value holds.
    QElapsedTimer waited;
    waited.start();
    qint64 sent = -ToggleWait;
    while (waited.elapsed() < CallTime) {
        if (waited.elapsed() - sent >= ToggleWait) {
            if (m_socket.writeDatagram(QByteArray("PAUSE_TOGGLE\n"), m_host, m_port) != 13)
                return fail(tr("This program could not send to RetroArch at %1: %2")
                                .arg(where(), m_socket.errorString()));
            sent = waited.elapsed();
        }
        const std::optional<Content> after = content();
        if (!after)
            return false;
        if (after->paused == paused)
            return true;
    }
    return fail(paused ? tr("RetroArch did not pause the game when asked.")
                       : tr("RetroArch did not resume the game when asked."));
}
