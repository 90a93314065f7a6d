#pragma once

#include "GameMemory.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

// A usb2snes server (QUsb2Snes, SNI) on a WebSocket, ws://host:23074, in front of a device:
// an emulator or a cartridge (SD2SNES, FX Pak Pro) in a console. Requests are JSON in text
// messages, data goes in binary messages:
//
//   AppVersion                 -> {"Results": ["QUsb2Snes-0.7.36"]}
//   DeviceList                 -> {"Results": ["RetroArch Localhost", "SD2SNES COM3"]}
//   Attach [device]            -> nothing; the server closes the connection on failure
//   Info                       -> {"Results": ["1.14.0", "RetroArch", "test", "NO_ROM_READ", ...]}
//   GetAddress [F50D00, 800]   -> the 0x800 bytes in one or several binary messages
//   PutAddress [F50D00, 2] + the bytes in a binary message -> nothing
//
// Work RAM address a is the server's address 0xF50000 + a, whatever the device. Replies
// carry no request id: they come in the order asked, so one request is in flight at a
// time, and a request without its reply in time leaves the connection out of step: it is
// closed, and the next request opens a new one and attaches again. An error closes the
// connection, with a reason or without; an unknown request gets no reply at all. A write
// has no reply: a one-byte read after it tells that the server has done it, and the bytes
// are read back. When that read gets no reply, the bytes are read on a new connection, and
// the write is sent once more only when they show that it did not land. No write carries
// more than 512 bytes. A read whose reply did not come is asked once more on a new
// connection. Bytes that are all zeros count as the game's only while some byte of its
// work RAM is not zero: SNI gives zeros for a read the emulator behind it refused.
// Every read and write asks Info first, so that a game changed since the last call is
// seen before anything is taken from it or written into it. A wait runs the event loop
// without the user's input, and a call made while another waits is refused.
class Usb2SnesPort final : public GameMemory
{
    Q_DECLARE_TR_FUNCTIONS(Usb2SnesPort)

public:
    static constexpr quint16 DefaultPort = 23074;
    // How long the connection, a reply and the device list may take. A reply waits longer
    // than QUsb2Snes does for a device gone quiet (about half a second) before it closes
    // the connection, so that its reason is seen; QUsb2Snes probes every device it knows
    // for the list.
    static constexpr int ConnectWait = 1000;
    static constexpr int ReplyWait = 1000;
    static constexpr int DeviceListWait = 2500;
    // The longest read and write one request carries: a longer write breaks RetroArch
    // behind QUsb2Snes and old SNI on a cartridge.
    static constexpr qint64 LongestRead = 2048;
    static constexpr qint64 LongestWrite = 512;
    // How long the read back of a write on a cartridge may take to show the bytes: SNI
    // writes the console's work RAM from code the game runs in its next frame.
    static constexpr int CartridgeReadBack = 250;
    // Where work RAM lies in the server's address space.
    static constexpr quint32 WramBase = 0xF50000;

    // An empty device: the first one the server lists.
    Usb2SnesPort(const QString &host, quint16 port, const QString &device);
    ~Usb2SnesPort() override;
    Usb2SnesPort(const Usb2SnesPort &) = delete;
    Usb2SnesPort &operator=(const Usb2SnesPort &) = delete;

    // The devices the server at host and port lists, or nullopt with the reason in *error.
    static std::optional<QStringList> deviceList(const QString &host, quint16 port, QString *error);

    // The device and the server, for the user: "RetroArch via QUsb2Snes".
    QString emulator() const override;
    // The game as the device names it in Info, never paused: usb2snes cannot pause a console.
    std::optional<Content> content() override;
    std::optional<std::vector<QByteArray>> read(std::span<const Span> spans, Content *running) override;
    bool write(qint64 address, const QByteArray &bytes, Content *running) override;
    // Sends nothing: usb2snes cannot pause a game. True unless the last call got no answer.
    bool setPaused(bool paused, Content *running) override;
    QString errorString() const override { return m_error; }
    QString address() const override;
    bool unanswered() const override { return m_unanswered; }

    // The device attached to, as the server lists it; empty until then when none was given.
    QString device() const { return m_device; }
    // Whether the device is a cartridge in a console (SD2SNES, FX Pak Pro), as its name tells.
    // Through QUsb2Snes a write to one is refused: QUsb2Snes writes the cartridge's copy of
    // work RAM, which the game does not read.
    bool isCartridge() const;
    // The server as AppVersion names it ("QUsb2Snes-0.7.36"); empty until it answered.
    QString server() const { return m_server; }

private:
    class Channel;
    // How one exchange on a connection ended.
    enum class Exchange {
        Done,
        Unreachable, // the connection could not be opened
        Silent,      // no reply in time
        Closed,      // the server ended the connection
        Garbled,     // a reply that is none, or one that was not asked for
    };
    enum class Answer { Replied, Silent, Failed };
    // Whether a call may begin: not while another waits.
    bool begin();
    // Makes call, and once more when it failed for a reply that did not come.
    bool twice(const std::function<bool()> &call);
    // Opens a connection and attaches to the device, unless one is open.
    Answer attach();
    // Asks Info; with running, tells what runs there, and otherwise checks that it is
    // still the game the last call told.
    Answer checkGame(Content *running);
    // Reads length bytes from address in requests of at most LongestRead.
    Answer readBytes(qint64 address, qint64 length, QByteArray *bytes);
    bool readOnce(std::span<const Span> spans, Content *running, std::vector<QByteArray> *bytes);
    // Whether spans read as zeros are the game's: only when its whole work RAM is not.
    bool zerosAreTheGame(std::span<const Span> spans);
    QString onlyZeros() const;
    bool writeOnce(qint64 address, const QByteArray &bytes, Content *running);
    // Whether the game connected to still runs; with running, told there whatever runs.
    Answer checkWriteGame(Content *running);
    // Reads bytes back from address: whether they hold.
    bool readBack(qint64 address, const QByteArray &bytes);
    // The answer an exchange on the channel came to; a failure closes the connection and
    // says why, as this port's error.
    Answer settle(Exchange outcome, const QString &request);
    std::optional<Content> contentOf(const QStringList &info);
    // The game's name for the user, from Info.
    static QString shownName(const QString &game);
    bool fail(const QString &message);
    void drop();
    QString lastAnswer() const;

    QString m_host;
    quint16 m_port = DefaultPort;
    QString m_device;
    QString m_server;
    std::unique_ptr<Channel> m_channel; // while a connection is open
    std::optional<QString> m_game;      // what Info named as the game at the last call
    bool m_attaching = false;           // until the first reply after Attach
    bool m_waiting = false;
    QDateTime m_lastAnswer; // in UTC; invalid until the server first answered
    bool m_unanswered = false;
    QString m_error;
};
