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

// Whether now is the game meant: the same name and checksum.
bool isGame(const GameMemory::Content &now, const GameMemory::Content &meant)
{
    return !now.none && now.name == meant.name && now.checksum == meant.checksum;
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
            .arg(where(), QLocale().toString(m_lastAnswer.toLocalTime().time(), QLocale::ShortFormat));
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
        for (; next < requests.size() && unanswered < size_t(window); ++next) {
            if (!send(requests[next]))
                return Answer::Failed;
            // A request that has no reply is done once sent.
            if (requests[next].matches) {
                ++unanswered;
            } else {
                requests[next].answered = true;
                ++answered;
            }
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
                    // In UTC: local time looks the time zone up again (a stat of /etc/localtime) each time.
                    m_lastAnswer = QDateTime::currentDateTimeUtc();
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

std::optional<GameMemory::Content> RetroArchPort::status()
{
    m_call.start();
    Request request = statusRequest();
    if (exchange({&request, 1}, 1) != Answer::Replied)
        return std::nullopt;
    return contentOf(request.reply);
}

std::optional<GameMemory::Content> RetroArchPort::content()
{
    const std::optional<Content> now = status();
    if (now && now->none) {
        noGame();
        return std::nullopt;
    }
    return now;
}

bool RetroArchPort::noGame()
{
    //: %1 = the host and port
    return fail(
        tr("RetroArch at %1 runs no game: start the game in RetroArch, then connect again.").arg(where()));
}

bool RetroArchPort::takeStatus(const Request &request, Content *running)
{
    const std::optional<Content> content = contentOf(request.reply);
    if (!content)
        return false;
    *running = *content;
    return !content->none || noGame();
}

std::optional<GameMemory::Content> RetroArchPort::contentOf(const QByteArray &reply)
{
    const QByteArray start("GET_STATUS");
    // GET_STATUS PLAYING super_nes,test,crc32=48f51227: the name may hold commas itself.
    const QByteArray rest = reply.mid(start.size()).trimmed();
    const qsizetype space = rest.indexOf(' ');
    const QByteArray state = space < 0 ? rest : rest.left(space);
    if (state == "CONTENTLESS") {
        Content none;
        none.none = true;
        return none;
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
    // What runs, as the first go said; each later status must say the same.
    std::optional<Content> began;
    // Each round asks for the pieces not read yet; a short reply (RetroArch gives fewer
    // bytes where a memory ends) leaves the rest to the next round.
    for (size_t first = 0; first < pieces.size();) {
        // RetroArch answers in the order asked, all in one frame: a status asked first
        // tells which game the bytes that follow are of, and one asked last, for a read
        // that takes more than one frame, that the game did not change meanwhile.
        std::vector<Request> requests;
        if (running)
            requests.push_back(statusRequest());
        const size_t status = requests.size();
        for (size_t i = first; i < pieces.size(); ++i) {
            const QByteArray start = "READ_CORE_MEMORY " + hexAddress(pieces[i].address);
            requests.push_back({start + ' ' + QByteArray::number(pieces[i].length),
                                [start](const QByteArray &r) { return startsAs(r, start); }, 3});
        }
        const bool statusLast = running && pieces.size() - first > size_t(ReadsAtOnce);
        if (statusLast)
            requests.push_back(statusRequest());
        m_call.start();
        if (exchange(requests, ReadsAtOnce + int(status)) != Answer::Replied)
            return false;
        std::vector<const Request *> statuses;
        if (running)
            statuses.push_back(&requests.front());
        if (statusLast)
            statuses.push_back(&requests.back());
        for (const Request *asked : statuses) {
            if (!takeStatus(*asked, running))
                return false;
            if (!began)
                began = *running;
            else if (!isGame(*running, *began))
                //: %1 = the host and port
                return fail(
                    tr("RetroArch at %1 began to run another game while its memory was read.").arg(where()));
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

bool RetroArchPort::writeOnce(qint64 address, const QByteArray &bytes, Content *running)
{
    const Content meant = running ? *running : Content{};
    const QByteArray start = "WRITE_CORE_MEMORY " + hexAddress(address);
    QByteArray command = start;
    for (const char byte : bytes)
        command += ' ' + QByteArray::number(uchar(byte), 16).rightJustified(2, '0');
    // Sent at most twice, and the second time only when a read showed that the first
    // did not land, in the game meant.
    for (int send = 0; send < 2; ++send) {
        // The status goes first in the same go: RetroArch answers both in one frame, so
        // it names the game the bytes went into.
        std::vector<Request> go;
        if (running)
            go.push_back(statusRequest());
        go.push_back({command, [start](const QByteArray &r) { return startsAs(r, start); }, 1});
        const Answer answer = exchange(go, int(go.size()));
        if (answer == Answer::Failed)
            return false;
        if (running && go.front().answered && !takeStatus(go.front(), running))
            return false;
        const Request &write = go.back();
        if (write.answered) {
            const QList<QByteArray> words = wordsAfter(write.reply, start);
            if (words.value(0) == QByteArray::number(bytes.size()))
                return true;
            //: %1 = a count of bytes, %2 = RetroArch's answer
            return fail(tr("RetroArch did not write the %1 bytes it was sent: it answered \"%2\".")
                            .arg(bytes.size())
                            .arg(QString::fromLatin1(write.reply.left(80))));
        }
        // No answer: whether the bytes are there now says whether the write landed.
        std::vector<Piece> now{{0, address, bytes.size(), {}}};
        if (!readPieces(now, running))
            return fail(
                tr("RetroArch did not answer a write, and its memory could not be read afterwards to learn "
                   "whether the write landed: %1")
                    .arg(m_error));
        if (running && !isGame(*running, meant))
            //: %1 = the host and port
            return fail(tr("RetroArch at %1 did not answer a write, and runs another game now: the write was "
                           "not sent again.")
                            .arg(where()));
        QByteArray landed;
        for (const Piece &piece : now)
            landed += piece.bytes;
        if (landed == bytes)
            return true;
        m_call.start();
    }
    return fail(silence());
}

bool RetroArchPort::write(qint64 address, const QByteArray &bytes, Content *running)
{
    const Content meant = running ? *running : Content{};
    for (qint64 at = 0; at < bytes.size(); at += LongestWrite) {
        m_call.start();
        if (!writeOnce(address + at, bytes.mid(at, LongestWrite), running))
            return false;
        if (running && !isGame(*running, meant) && at + LongestWrite < bytes.size())
            //: %1 = the host and port
            return fail(tr("RetroArch at %1 began to run another game while the bytes were written: the rest "
                           "was not sent.")
                            .arg(where()));
    }
    return true;
}

RetroArchPort::Toggle RetroArchPort::toggleOnce(bool paused, Content *running)
{
    // PAUSE_TOGGLE has no reply and acts as the pause key at a later frame; a status in the
    // same go tells what ran as it came (the toggle not taken yet).
    std::vector<Request> go;
    go.push_back({"PAUSE_TOGGLE", {}, 1});
    go.push_back(statusRequest());
    m_call.start();
    if (exchange(go, 2) != Answer::Replied)
        return Toggle::Failed;
    std::optional<Content> now = contentOf(go.back().reply);
    // Each status is asked once the last one came, so each is of a later frame: a toggle
    // counts as not taken only after frames and time enough for a busy RetroArch,
    // whichever is the longer, never on time alone.
    QElapsedTimer waited;
    waited.start();
    for (int frames = 0;; ++frames) {
        if (!now)
            return Toggle::Failed;
        *running = *now;
        // With no game, nothing is left paused.
        if (now->none) {
            if (!paused)
                return Toggle::Taken;
            noGame();
            return Toggle::Failed;
        }
        if (now->paused == paused)
            return Toggle::Taken;
        if (frames >= ToggleFrames && waited.elapsed() >= ToggleWait)
            return Toggle::NotTaken;
        now = status();
    }
}

bool RetroArchPort::setPaused(bool paused, Content *running)
{
    const std::optional<Content> meant = running ? std::optional(*running) : std::nullopt;
    Content now;
    const std::optional<Content> first = status();
    if (!first)
        return false;
    now = *first;
    const auto tell = [&](bool outcome) {
        if (running)
            *running = now;
        return outcome;
    };
    // With no game, nothing is left paused.
    if (now.none)
        return tell(!paused || noGame());
    for (int sending = 0; sending < ToggleSends; ++sending) {
        // Never into another game than the one meant: a pause of another game is none of
        // this program's business.
        if (meant && !isGame(now, *meant))
            //: %1 = the host and port
            return tell(fail(tr("RetroArch at %1 runs another game than the one meant: it was not paused or "
                                "resumed.")
                                 .arg(where())));
        if (now.paused == paused)
            return tell(true);
        switch (toggleOnce(paused, &now)) {
        case Toggle::Taken:
            return tell(true);
        case Toggle::Failed:
            return tell(false);
        case Toggle::NotTaken:
            break;
        }
    }
    return tell(fail(paused ? tr("RetroArch did not pause the game when asked.")
                            : tr("RetroArch did not resume the game when asked.")));
}
