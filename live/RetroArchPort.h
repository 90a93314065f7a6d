#pragma once

#include "GameMemory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QUdpSocket>

#include <functional>

// RetroArch's network commands ("Network Commands" on, network_cmd_enable = "true"): one
// UDP datagram a request, one a reply, on a port of the host RetroArch runs on (55355
// unless set otherwise). Work RAM address a is the core's address 0x7E0000 + a.
//
//   VERSION                        -> 1.14.0
//   GET_STATUS                     -> GET_STATUS PLAYING super_nes,test,crc32=48f51227
//                                     (PAUSED when paused; CONTENTLESS with no game)
//   READ_CORE_MEMORY 7e0d00 16     -> READ_CORE_MEMORY 7e0d00 00 01 ... (fewer bytes where the
//                                     memory ends), or READ_CORE_MEMORY 7e0d00 -1 <reason>
//   WRITE_CORE_MEMORY 7e0d00 01 02 -> WRITE_CORE_MEMORY 7e0d00 2, or ... -1 <reason>
//   PAUSE_TOGGLE                   -> no reply
//
// A reply counts only when it comes from RetroArch's address and port and names the
// request's command and address (a late reply to an earlier request is dropped). A lost
// read is asked again; a write is never sent again without reading first whether it
// landed. Every call ends within about a second. A wait runs the event loop without the
// user's input, so the windows still paint, and a call made while another waits is
// refused instead of nested.
class RetroArchPort final : public GameMemory
{
    Q_DECLARE_TR_FUNCTIONS(RetroArchPort)

public:
    static constexpr quint16 DefaultPort = 55355;
    // How long one request waits for its reply, and how long one call may take in all.
    static constexpr int ReplyWait = 250;
    static constexpr int CallTime = 1000;
    // How long a request waits for its reply on the socket alone before the event loop
    // runs (the windows paint) while it waits on.
    static constexpr int BriefWait = 2;
    // How long a pause or a resume waits to take before it is asked for again.
    static constexpr int ToggleWait = 250;
    // The longest read one request asks for; RetroArch answers it in one datagram.
    static constexpr qint64 LongestRead = 2048;
    static constexpr qint64 LongestWrite = 512;
    // Where work RAM lies in the core's address space.
    static constexpr quint32 WramBase = 0x7E0000;

    RetroArchPort(const QString &host, quint16 port);

    QString emulator() const override { return QStringLiteral("RetroArch"); }
    // RetroArch's version ("1.14.0"), asked first: it tells RetroArch from anything else
    // on the port.
    std::optional<QString> version();
    std::optional<Content> content() override;
    std::optional<QByteArray> read(qint64 address, qint64 length) override;
    bool write(qint64 address, const QByteArray &bytes) override;
    bool setPaused(bool paused) override;
    QString errorString() const override { return m_error; }

private:
    enum class Answer { Replied, Silent, Failed };
    // Sends command and waits for a reply that matches; a silent port is asked again up
    // to tries times while the call's time lasts.
    Answer ask(const QByteArray &command, const std::function<bool(const QByteArray &)> &matches, int tries,
               QByteArray *reply);
    std::optional<QByteArray> readOnce(qint64 address, qint64 length);
    bool writeOnce(qint64 address, const QByteArray &bytes);
    bool fail(const QString &message);
    QString silence() const;
    QString where() const;

    QHostAddress m_host;
    QString m_hostName;
    quint16 m_port = DefaultPort;
    QUdpSocket m_socket;
    bool m_waiting = false;
    QElapsedTimer m_call; // since the public call began
    QString m_error;
};
