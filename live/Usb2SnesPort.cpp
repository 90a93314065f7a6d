#include "Usb2SnesPort.h"

#include "ApplicationNames.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QNetworkProxy>
#include <QScopedValueRollback>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <deque>

namespace
{

constexpr qint64 WramSize = 0x20000;

QString hex(qint64 number)
{
    return QString::number(number, 16).toUpper();
}

// "$7E:0D00", as the user knows work RAM addresses.
QString wramAddress(qint64 address)
{
    return QStringLiteral("$%1:%2")
        .arg((0x7E0000 + address) >> 16, 2, 16, QLatin1Char('0'))
        .arg((0x7E0000 + address) & 0xFFFF, 4, 16, QLatin1Char('0'))
        .toUpper();
}

bool insideWram(qint64 address, qint64 length)
{
    return address >= 0 && length >= 0 && address + length <= WramSize;
}

} // namespace

// One WebSocket connection to the server and what came in on it, in order. Requests wait
// for their replies here, one at a time.
class Usb2SnesPort::Channel final
{
public:
    using Outcome = Usb2SnesPort::Exchange;

    Channel(const QString &host, quint16 port)
    {
        m_url.setScheme(QStringLiteral("ws"));
        m_url.setHost(host);
        m_url.setPort(port);
        m_url.setPath(QStringLiteral("/"));
        // A usb2snes server runs beside the console or the emulator: never through a proxy.
        m_socket.setProxy(QNetworkProxy::NoProxy);
        // The socket sends no Origin header: QUsb2Snes refuses every origin but its own.
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived, &m_socket, [this](const QString &text) {
            m_inbox.push_back({false, text.toUtf8()});
            wake();
        });
        QObject::connect(&m_socket, &QWebSocket::binaryMessageReceived, &m_socket,
                         [this](const QByteArray &bytes) {
                             m_inbox.push_back({true, bytes});
                             wake();
                         });
        QObject::connect(&m_socket, &QWebSocket::stateChanged, &m_socket, [this] { wake(); });
    }
    ~Channel()
    {
        QObject::disconnect(&m_socket, nullptr, nullptr, nullptr);
        m_socket.abort();
    }
    Channel(const Channel &) = delete;
    Channel &operator=(const Channel &) = delete;

    bool isOpen() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    // What came instead of a reply: the server's reason for closing, the system's reason
    // for a connection that could not be made, or the start of a garbled reply.
    const QString &detail() const { return m_detail; }

    Outcome open(int wait)
    {
        m_socket.open(m_url);
        const QDeadlineTimer until(wait);
        while (m_socket.state() != QAbstractSocket::ConnectedState) {
            if (m_socket.state() == QAbstractSocket::UnconnectedState) {
                m_detail = m_socket.errorString();
                return Outcome::Unreachable;
            }
            if (until.hasExpired()) {
                m_detail.clear();
                return Outcome::Unreachable;
            }
            waitFor(until);
        }
        return Outcome::Done;
    }

    // A request that has no reply.
    bool tell(const QString &opcode, const QStringList &operands = {})
    {
        QJsonObject request{{QStringLiteral("Opcode"), opcode},
                            {QStringLiteral("Space"), QStringLiteral("SNES")},
                            {QStringLiteral("Flags"), QJsonArray()}};
        if (!operands.isEmpty())
            request.insert(QStringLiteral("Operands"), QJsonArray::fromStringList(operands));
        const QString text = QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact));
        return isOpen() && m_socket.sendTextMessage(text) == text.toUtf8().size();
    }

    // A request whose reply is text: {"Results": [...]}.
    Outcome ask(const QString &opcode, const QStringList &operands, int wait, QStringList *results)
    {
        if (const Outcome before = ready(); before != Outcome::Done)
            return before;
        if (!tell(opcode, operands))
            return closed();
        const QDeadlineTimer until(wait);
        if (!waitForMessage(until))
            return m_inbox.empty() && !isOpen() ? closed() : Outcome::Silent;
        const Message reply = take();
        if (reply.binary)
            return garbled(QStringLiteral("%1 bytes of data").arg(reply.bytes.size()));
        const QJsonDocument json = QJsonDocument::fromJson(reply.bytes);
        const QJsonValue values = json.object().value(QStringLiteral("Results"));
        if (!json.isObject() || !values.isArray())
            return garbled(QString::fromUtf8(reply.bytes.left(80)));
        results->clear();
        for (const QJsonValue &value : values.toArray()) {
            if (!value.isString())
                return garbled(QString::fromUtf8(reply.bytes.left(80)));
            results->append(value.toString());
        }
        return Outcome::Done;
    }

    // length bytes from the server's address: one or several binary messages that hold
    // exactly those bytes, however the server cuts them.
    Outcome read(qint64 address, qint64 length, int wait, QByteArray *bytes)
    {
        if (const Outcome before = ready(); before != Outcome::Done)
            return before;
        if (!tell(QStringLiteral("GetAddress"), {hex(address), hex(length)}))
            return closed();
        bytes->clear();
        while (bytes->size() < length) {
            // Each piece within its own time: a cartridge streams a long read in chunks.
            if (!waitForMessage(QDeadlineTimer(wait)))
                return m_inbox.empty() && !isOpen() ? closed() : Outcome::Silent;
            const Message piece = take();
            if (!piece.binary)
                return garbled(QString::fromUtf8(piece.bytes.left(80)));
            *bytes += piece.bytes;
            if (bytes->size() > length)
                return garbled(QStringLiteral("%1 bytes for the %2 asked").arg(bytes->size()).arg(length));
        }
        return Outcome::Done;
    }

    // A write: its request, then its bytes in one binary message. It has no reply.
    bool put(qint64 address, const QByteArray &bytes)
    {
        return ready() == Outcome::Done &&
               tell(QStringLiteral("PutAddress"), {hex(address), hex(bytes.size())}) &&
               m_socket.sendBinaryMessage(bytes) == bytes.size();
    }

private:
    struct Message {
        bool binary = false;
        QByteArray bytes;
    };

    // Before a request: nothing may have come that no request asked for, or every reply
    // after it would be taken for the one before.
    Outcome ready()
    {
        if (!m_inbox.empty()) {
            const Message stray = take();
            return garbled(stray.binary ? QStringLiteral("%1 bytes of data").arg(stray.bytes.size())
                                        : QString::fromUtf8(stray.bytes.left(80)));
        }
        return isOpen() ? Outcome::Done : closed();
    }
    Outcome closed()
    {
        m_detail = m_socket.closeReason();
        return Outcome::Closed;
    }
    Outcome garbled(const QString &what)
    {
        m_detail = what;
        return Outcome::Garbled;
    }
    Message take()
    {
        Message message = std::move(m_inbox.front());
        m_inbox.pop_front();
        return message;
    }
    // Whether a message came before until; false also when the connection ended first.
    bool waitForMessage(const QDeadlineTimer &until)
    {
        while (m_inbox.empty() && isOpen() && !until.hasExpired())
            waitFor(until);
        return !m_inbox.empty();
    }
    void waitFor(const QDeadlineTimer &until)
    {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(std::chrono::milliseconds(qMax<qint64>(1, until.remainingTime())));
        m_loop = &loop;
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        m_loop = nullptr;
    }
    void wake()
    {
        if (m_loop)
            m_loop->quit();
    }

    QUrl m_url;
    QWebSocket m_socket;
    std::deque<Message> m_inbox;
    QEventLoop *m_loop = nullptr;
    QString m_detail;
};

Usb2SnesPort::Usb2SnesPort(const QString &host, quint16 port, const QString &device)
    : m_host(host), m_port(port), m_device(device)
{
}

Usb2SnesPort::~Usb2SnesPort() = default;

QString Usb2SnesPort::address() const
{
    return QStringLiteral("%1:%2").arg(m_host).arg(m_port);
}

std::optional<QStringList> Usb2SnesPort::deviceList(const QString &host, quint16 port, QString *error)
{
    Usb2SnesPort probe(host, port, QString());
    probe.m_channel = std::make_unique<Channel>(host, port);
    QStringList devices;
    if (probe.settle(probe.m_channel->open(ConnectWait), QString()) == Answer::Replied &&
        probe.settle(probe.m_channel->ask(QStringLiteral("DeviceList"), {}, DeviceListWait, &devices),
                     QStringLiteral("DeviceList")) == Answer::Replied)
        return devices;
    *error = probe.m_error;
    return std::nullopt;
}

bool Usb2SnesPort::isCartridge() const
{
    // "SD2SNES COM3" from QUsb2Snes, "fxpakpro://./dev/ttyACM0" from SNI. Info's device type
    // cannot tell: SNI names every device "SD2SNES" there when it cannot ask it.
    return m_device.startsWith(QLatin1String("SD2SNES"), Qt::CaseInsensitive) ||
           m_device.contains(QLatin1String("fxpak"), Qt::CaseInsensitive) ||
           m_device.contains(QLatin1String("fx pak"), Qt::CaseInsensitive);
}

QString Usb2SnesPort::emulator() const
{
    // QUsb2Snes names its devices "SD2SNES COM3", "RetroArch Localhost" or "<emulator> - <id>";
    // SNI gives addresses: "fxpakpro://./dev/ttyACM0", "ra://127.0.0.1:55355".
    QString kind;
    const qsizetype scheme = m_device.indexOf(QLatin1String("://"));
    if (scheme > 0) {
        const QString name = m_device.left(scheme).toLower();
        kind = name == u"fxpakpro"                     ? QStringLiteral("FX Pak Pro")
               : name == u"ra" || name == u"retroarch" ? QStringLiteral("RetroArch")
               : name == u"emunwa" || name == u"emunw" ? QStringLiteral("NWA")
               : name == u"luabridge"                  ? QStringLiteral("Lua bridge")
                                                       : name;
    } else if (m_device.startsWith(QLatin1String("SD2SNES"), Qt::CaseInsensitive)) {
        kind = QStringLiteral("SD2SNES");
    } else if (m_device.startsWith(QLatin1String("RetroArch"), Qt::CaseInsensitive)) {
        kind = QStringLiteral("RetroArch");
    } else {
        kind = m_device.section(QLatin1String(" - "), 0, 0).trimmed();
    }
    const QString server = m_server.isEmpty() ? QStringLiteral("usb2snes") : m_server.section(u'-', 0, 0);
    if (kind.isEmpty())
        return server;
    //: A device behind a usb2snes server, as the title names it; %1 = the device ("RetroArch",
    //: "FX Pak Pro"), %2 = the server ("QUsb2Snes", "SNI")
    return tr("%1 via %2").arg(kind, server);
}

bool Usb2SnesPort::fail(const QString &message)
{
    m_error = message;
    return false;
}

void Usb2SnesPort::drop()
{
    m_channel.reset();
    m_attaching = false;
}

QString Usb2SnesPort::lastAnswer() const
{
    return QLocale().toString(m_lastAnswer.toLocalTime().time(), QLocale::ShortFormat);
}

Usb2SnesPort::Answer Usb2SnesPort::settle(Exchange outcome, const QString &request)
{
    using Outcome = Exchange;
    if (outcome == Outcome::Done) {
        // A connection that opens tells nothing: the WebSocket library accepts it before the
        // server reads a request.
        if (!request.isEmpty())
            // In UTC: local time looks the time zone up again (a stat of /etc/localtime) each time.
            m_lastAnswer = QDateTime::currentDateTimeUtc();
        return Answer::Replied;
    }
    const QString detail = m_channel ? m_channel->detail() : QString();
    // A device the server could not attach to ends the connection at the request after.
    const QString asked = m_attaching ? QStringLiteral("Attach") : request;
    drop();
    switch (outcome) {
    case Outcome::Done:
        break;
    case Outcome::Unreachable:
    case Outcome::Silent:
        m_unanswered = true;
        if (m_lastAnswer.isValid() && outcome == Outcome::Silent) {
            //: %1 = the device and server ("RetroArch via QUsb2Snes"), %2 = the host and port, %3 = the
            //: time of its last answer ("14:02"), %4 = the request ("GetAddress")
            fail(tr("%1 at %2 stopped answering (it answered until %3): no reply to %4 came.")
                     .arg(emulator(), address(), lastAnswer(), asked));
        } else if (m_lastAnswer.isValid()) {
            //: %1 = the device and server ("RetroArch via QUsb2Snes"), %2 = the host and port, %3 = the
            //: time of its last answer ("14:02"), %4 = the system's reason
            fail(tr("%1 at %2 stopped answering (it answered until %3), and a new connection failed: %4.")
                     .arg(emulator(), address(), lastAnswer(),
                          detail.isEmpty() ? tr("the connection was not accepted within a second") : detail));
        } else if (outcome == Outcome::Silent) {
            //: %1 = the host and port, %2 = the request ("AppVersion"), %3 = the usual port
            fail(tr("Nothing at %1 answers as a usb2snes server does: there was no reply to %2. Start "
                    "QUsb2Snes "
                    "or SNI (its port is %3 unless set otherwise), then try again.")
                     .arg(address(), asked)
                     .arg(DefaultPort));
        } else {
            //: %1 = the host and port, %2 = the system's reason, %3 = the usual port
            fail(tr("No usb2snes server answers at %1: %2. Start QUsb2Snes or SNI (its port is %3 unless set "
                    "otherwise), then try again.")
                     .arg(address(),
                          detail.isEmpty() ? tr("the connection was not accepted within a second") : detail)
                     .arg(DefaultPort));
        }
        return Answer::Silent;
    case Outcome::Closed:
        if (detail.isEmpty()) {
            m_unanswered = true;
            //: %1 = the device and server ("RetroArch via QUsb2Snes"), %2 = the host and port, %3 = the
            //: request ("GetAddress")
            fail(
                tr("%1 at %2 ended the connection after the request %3 without saying why: the device behind "
                   "it may have gone (an emulator closed, a console switched off), or it refused the "
                   "request.")
                    .arg(emulator(), address(), asked));
            return Answer::Silent;
        }
        //: %1 = the device and server ("RetroArch via QUsb2Snes"), %2 = the host and port, %3 = the
        //: request ("Attach"), %4 = the server's reason, as it gave it
        fail(tr("%1 at %2 ended the connection after the request %3, saying: \"%4\".")
                 .arg(emulator(), address(), asked, detail));
        return Answer::Failed;
    case Outcome::Garbled:
        //: %1 = the device and server ("RetroArch via QUsb2Snes"), %2 = the host and port, %3 = the
        //: request ("Info"), %4 = what came back
        fail(tr("%1 at %2 answered the request %3 in a form this program does not know: \"%4\".")
                 .arg(emulator(), address(), asked, detail));
        return Answer::Failed;
    }
    return Answer::Failed;
}

Usb2SnesPort::Answer Usb2SnesPort::attach()
{
    if (m_channel && m_channel->isOpen())
        return Answer::Replied;
    drop();
    m_channel = std::make_unique<Channel>(m_host, m_port);
    if (const Answer opened = settle(m_channel->open(ConnectWait), QString()); opened != Answer::Replied)
        return opened;
    m_channel->tell(QStringLiteral("Name"), {ApplicationNames::application()});
    QStringList version;
    if (const Answer asked = settle(m_channel->ask(QStringLiteral("AppVersion"), {}, ReplyWait, &version),
                                    QStringLiteral("AppVersion"));
        asked != Answer::Replied)
        return asked;
    if (version.isEmpty())
        return settle(Exchange::Garbled, QStringLiteral("AppVersion"));
    m_server = version.front();
    if (m_device.isEmpty()) {
        QStringList devices;
        if (const Answer listed =
                settle(m_channel->ask(QStringLiteral("DeviceList"), {}, DeviceListWait, &devices),
                       QStringLiteral("DeviceList"));
            listed != Answer::Replied)
            return listed;
        if (devices.isEmpty()) {
            drop();
            //: %1 = the server ("QUsb2Snes"), %2 = the host and port
            fail(tr("%1 at %2 lists no device: start the emulator with its usb2snes connection on, or switch "
                    "the console with the cartridge on, then try again.")
                     .arg(emulator(), address()));
            return Answer::Failed;
        }
        m_device = devices.front();
    }
    if (!m_channel->tell(QStringLiteral("Attach"), {m_device}))
        return settle(Exchange::Closed, QStringLiteral("Attach"));
    // Attach has no reply: the Info every call asks next tells whether it held.
    m_attaching = true;
    return Answer::Replied;
}

QString Usb2SnesPort::shownName(const QString &game)
{
    // Most devices but the cartridge give "No Info" or nothing where the game's name goes.
    if (game.trimmed().isEmpty() || game == u"No Info")
        return tr("unnamed game");
    return game;
}

std::optional<GameMemory::Content> Usb2SnesPort::contentOf(const QStringList &info)
{
    if (info.size() < 3) {
        fail(tr("%1 at %2 answered the request %3 in a form this program does not know: \"%4\".")
                 .arg(emulator(), address(), QStringLiteral("Info"),
                      info.join(QStringLiteral(", ")).left(80)));
        return std::nullopt;
    }
    const QString &game = info[2];
    // The cartridge names the file it runs: its menu when no game runs.
    if (isCartridge() && (game.endsWith(QLatin1String("menu.bin"), Qt::CaseInsensitive) ||
                          game.endsWith(QLatin1String("m3nu.bin"), Qt::CaseInsensitive))) {
        //: %1 = the device and server ("SD2SNES via QUsb2Snes"), %2 = the host and port
        fail(tr("%1 at %2 runs no game but the cartridge's menu: start the game on the console, then connect "
                "again.")
                 .arg(emulator(), address()));
        return std::nullopt;
    }
    Content content;
    content.system = QStringLiteral("super_nes");
    content.name = shownName(game);
    // usb2snes has no checksum of the game and no pause.
    return content;
}

Usb2SnesPort::Answer Usb2SnesPort::checkGame(Content *running)
{
    QStringList info;
    if (const Answer asked =
            settle(m_channel->ask(QStringLiteral("Info"), {}, ReplyWait, &info), QStringLiteral("Info"));
        asked != Answer::Replied)
        return asked;
    m_attaching = false;
    const std::optional<Content> now = contentOf(info);
    if (!now)
        return Answer::Failed;
    // What the same server said before is what the game's name is compared with, as it
    // said it: over NWA, QUsb2Snes gives a path with its slashes taken out.
    const QString &game = info[2];
    if (running) {
        *running = *now;
    } else if (m_game && *m_game != game) {
        //: %1 = the device and server ("RetroArch via QUsb2Snes"), %2 = the game that runs now,
        //: %3 = the game before
        fail(tr("%1 now runs \"%2\", not \"%3\", the game this program connected to: nothing more was read "
                "from it or written into it. Connect again to edit the game that runs now.")
                 .arg(emulator(), now->name, shownName(*m_game)));
        return Answer::Failed;
    }
    m_game = game;
    return Answer::Replied;
}

Usb2SnesPort::Answer Usb2SnesPort::readBytes(qint64 address, qint64 length, QByteArray *bytes)
{
    bytes->clear();
    for (qint64 at = 0; at < length; at += LongestRead) {
        QByteArray piece;
        if (const Answer read = settle(
                m_channel->read(WramBase + address + at, qMin(LongestRead, length - at), ReplyWait, &piece),
                QStringLiteral("GetAddress"));
            read != Answer::Replied)
            return read;
        *bytes += piece;
    }
    return Answer::Replied;
}

bool Usb2SnesPort::begin()
{
    if (!m_waiting) {
        m_unanswered = false;
        return true;
    }
    //: %1 = the device and server ("RetroArch via QUsb2Snes"), %2 = the host and port
    return fail(
        tr("This program is still waiting for an answer from %1 at %2 to an earlier request. Try again "
           "in a moment.")
            .arg(emulator(), address()));
}

bool Usb2SnesPort::twice(const std::function<bool()> &call)
{
    // A reply that did not come leaves the connection closed; the call is made once more on
    // a new one, since the request may have been lost on the way. Only calls that change
    // nothing come here.
    if (call() || (m_unanswered && call())) {
        m_unanswered = false;
        return true;
    }
    return false;
}

std::optional<GameMemory::Content> Usb2SnesPort::content()
{
    if (!begin())
        return std::nullopt;
    const QScopedValueRollback busy(m_waiting, true);
    Content content;
    if (!twice([&] { return attach() == Answer::Replied && checkGame(&content) == Answer::Replied; }))
        return std::nullopt;
    return content;
}

QString Usb2SnesPort::onlyZeros() const
{
    //: %1 = the device and server ("RetroArch via SNI"), %2 = the host and port
    return tr("%1 at %2 gives only zeros for the game's whole work RAM, which no running game holds: the "
              "device "
              "did not read it (SNI gives zeros when the emulator behind it refuses a read). Check that the "
              "game "
              "runs, then try again.")
        .arg(emulator(), address());
}

bool Usb2SnesPort::zerosAreTheGame(std::span<const Span> spans)
{
    // SNI in front of a RetroArch that refuses a read gives zeros instead of the bytes. A game
    // that runs never has all of its work RAM at zero (its stack is there, for one), so zeros
    // count as the game's while any byte of work RAM is not zero.
    if (spans.size() == 1 && spans[0].address == 0 && spans[0].length == WramSize)
        return fail(onlyZeros());
    QByteArray whole;
    if (readBytes(0, WramSize, &whole) != Answer::Replied)
        return false;
    return whole.count('\0') != whole.size() || fail(onlyZeros());
}

bool Usb2SnesPort::readOnce(std::span<const Span> spans, Content *running, std::vector<QByteArray> *bytes)
{
    if (attach() != Answer::Replied || checkGame(running) != Answer::Replied)
        return false;
    bytes->assign(spans.size(), QByteArray());
    qint64 read = 0;
    qint64 zeros = 0;
    for (size_t i = 0; i < spans.size(); ++i) {
        QByteArray &span = (*bytes)[i];
        if (spans[i].length > 0 && readBytes(spans[i].address, spans[i].length, &span) != Answer::Replied)
            return false;
        read += span.size();
        zeros += span.count('\0');
    }
    return read == 0 || zeros < read || zerosAreTheGame(spans);
}

std::optional<std::vector<QByteArray>> Usb2SnesPort::read(std::span<const Span> spans, Content *running)
{
    if (!begin())
        return std::nullopt;
    const QScopedValueRollback busy(m_waiting, true);
    for (const Span &span : spans) {
        if (!insideWram(span.address, span.length)) {
            //: %1 = a count of bytes, %2 = a work RAM address ("$7E:0D00")
            fail(tr("This program asked for %1 bytes from %2, which is not all in the game's work RAM: "
                    "nothing "
                    "was read.")
                     .arg(span.length)
                     .arg(wramAddress(span.address)));
            return std::nullopt;
        }
    }
    std::vector<QByteArray> bytes;
    if (!twice([&] { return readOnce(spans, running, &bytes); }))
        return std::nullopt;
    return bytes;
}

bool Usb2SnesPort::readBack(qint64 address, const QByteArray &bytes)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QByteArray back;
        if (readBytes(address, bytes.size(), &back) != Answer::Replied)
            //: %1 = why the bytes could not be read
            return fail(
                tr("A write was sent, but its bytes could not be read back to learn whether it landed: %1")
                    .arg(m_error));
        if (back == bytes)
            return true;
        // SNI writes a console's work RAM from code the game runs in its next frame.
        if (!isCartridge() || waited.elapsed() >= CartridgeReadBack)
            break;
        QEventLoop loop;
        QTimer::singleShot(16, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    //: %1 = a count of bytes, %2 = a work RAM address ("$7E:0D00")
    return fail(
        tr("The %1 bytes written at %2 read back otherwise: the game or the device changed them at once.")
            .arg(bytes.size())
            .arg(wramAddress(address)));
}

Usb2SnesPort::Answer Usb2SnesPort::checkWriteGame(Content *running)
{
    if (!running)
        return checkGame(nullptr);
    const std::optional<QString> before = m_game;
    Content now;
    if (const Answer asked = checkGame(&now); asked != Answer::Replied)
        return asked;
    *running = now;
    if (before && *before != *m_game) {
        const QString meant = *before;
        m_game = before;
        //: %1 = the device and server ("RetroArch via QUsb2Snes"), %2 = the game that runs now,
        //: %3 = the game before
        fail(tr("%1 now runs \"%2\", not \"%3\", the game this program connected to: nothing more was read "
                "from it or written into it. Connect again to edit the game that runs now.")
                 .arg(emulator(), now.name, shownName(meant)));
        return Answer::Failed;
    }
    return Answer::Replied;
}

bool Usb2SnesPort::writeOnce(qint64 address, const QByteArray &bytes, Content *running)
{
    // Sent at most twice, and the second time only when the bytes read after the first
    // showed that it did not land.
    for (int sent = 0; sent < 2; ++sent) {
        if (attach() != Answer::Replied || checkWriteGame(running) != Answer::Replied)
            return false;
        if (!m_channel->put(WramBase + address, bytes)) {
            settle(Exchange::Closed, QStringLiteral("PutAddress"));
            return false;
        }
        // A write has no reply: the reply to a read asked after it says the server did it.
        QByteArray fence;
        const Answer done =
            settle(m_channel->read(WramBase + address, 1, ReplyWait, &fence), QStringLiteral("PutAddress"));
        if (done == Answer::Replied)
            return readBack(address, bytes);
        // Whether it landed is read on a new connection.
        const QString lost = m_error;
        QByteArray now;
        if (attach() != Answer::Replied || checkGame(nullptr) != Answer::Replied ||
            readBytes(address, bytes.size(), &now) != Answer::Replied)
            return fail(
                tr("A write was sent, but its bytes could not be read back to learn whether it landed: %1")
                    .arg(m_error));
        if (now == bytes)
            return true;
        m_error = lost;
    }
    m_unanswered = false;
    //: %1 = the device and server ("RetroArch via QUsb2Snes"), %2 = the host and port
    return fail(
        tr("%1 at %2 did not confirm a write, sent twice, and the bytes read after each showed that it did "
           "not land.")
            .arg(emulator(), this->address()));
}

bool Usb2SnesPort::write(qint64 address, const QByteArray &bytes, Content *running)
{
    if (!begin())
        return false;
    const QScopedValueRollback busy(m_waiting, true);
    if (!insideWram(address, bytes.size()))
        //: %1 = a count of bytes, %2 = a work RAM address ("$7E:0D00")
        return fail(
            tr("This program was to write %1 bytes at %2, which is not all in the game's work RAM: nothing "
               "was written.")
                .arg(bytes.size())
                .arg(wramAddress(address)));
    if (bytes.isEmpty())
        return true;
    if (attach() != Answer::Replied)
        return false;
    // A cartridge keeps a copy of work RAM that it reads from the console's bus. QUsb2Snes
    // writes into that copy, which the game never reads, and the read back shows the new
    // bytes all the same; SNI writes the console's own work RAM.
    if (isCartridge() && !m_server.startsWith(QLatin1String("SNI"), Qt::CaseInsensitive))
        //: %1 = the device and server ("SD2SNES via QUsb2Snes"), %2 = the host and port
        return fail(
            tr("%1 at %2 cannot save into the game: QUsb2Snes writes into the cartridge's copy of work RAM, "
               "which the game does not read, not into the console's. Nothing was written. SNI writes "
               "into the console's work RAM: connect through SNI to save into the game.")
                .arg(emulator(), this->address()));
    for (qint64 at = 0; at < bytes.size(); at += LongestWrite) {
        if (!writeOnce(address + at, bytes.mid(at, LongestWrite), running))
            return false;
    }
    m_unanswered = false;
    return true;
}

bool Usb2SnesPort::setPaused(bool paused, Content *running)
{
    // usb2snes has no request that holds a console or an emulator still: the game runs on
    // while a save writes, and content() never says it is paused. Nothing is sent, so this
    // tells no news of the server either: it answers as the last call ended, true unless
    // the server gave no answer to it. What the game changes at once still shows, since
    // every write is read back.
    // running stays as it was: nothing answered.
    Q_UNUSED(paused);
    Q_UNUSED(running);
    return !m_unanswered;
}
