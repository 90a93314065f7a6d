#pragma once

#include "GameMemory.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QUdpSocket>

#include <functional>
#include <span>
#include <vector>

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
//   PAUSE_TOGGLE                   -> no reply; taken at a later frame, as the key is
//
// A reply counts only when it comes from RetroArch's address and port and names the
// request's command and address (a late reply to an earlier request is dropped). The
// reads of one call go out together, ReadsAtOnce at a time, each reply matched to its
// read by address and its length checked. A lost read is asked again; a write is never
// sent again without reading first whether it landed. RetroArch answers every request
// that came in since its last frame, in order: a GET_STATUS sent with a read or a write
// tells which game that read or write met. Every wait ends within about a second. A
// wait runs the event loop without the user's input, so the windows still paint, and a
// call made while another waits is refused instead of nested.
class RetroArchPort final : public GameMemory
{
    Q_DECLARE_TR_FUNCTIONS(RetroArchPort)

public:
    static constexpr quint16 DefaultPort = 55355;
    // How long one request waits for its reply, and how long one call may take in all.
    static constexpr int ReplyWait = 250;
    static constexpr int CallTime = 1000;
    // A pause or a resume counts as not taken only once the status has shown so for
    // ToggleFrames frames and ToggleWait milliseconds after the toggle came (RetroArch
    // takes one at its next frame, a busy one later); only then is it sent again, at most
    // ToggleSends times in all.
    static constexpr int ToggleWait = 1000;
    static constexpr int ToggleFrames = 5;
    static constexpr int ToggleSends = 2;
    // The longest read and write one request carries; RetroArch answers a read in one
    // datagram.
    static constexpr qint64 LongestRead = 2048;
    static constexpr qint64 LongestWrite = 512;
    // How many reads wait for their replies at once: RetroArch answers every request that
    // came in since its last frame, so the requests of a pass cost one frame, not one each;
    // eight of the longest replies (about 6 KiB each) fit the socket's buffer with room.
    static constexpr int ReadsAtOnce = 8;
    // Where work RAM lies in the core's address space.
    static constexpr quint32 WramBase = 0x7E0000;

    RetroArchPort(const QString &host, quint16 port);

    QString emulator() const override { return QStringLiteral("RetroArch"); }
    // RetroArch's version ("1.14.0"), asked first: it tells RetroArch from anything else
    // on the port.
    std::optional<QString> version();
    std::optional<Content> content() override;
    std::optional<std::vector<QByteArray>> read(std::span<const Span> spans, Content *running) override;
    bool write(qint64 address, const QByteArray &bytes, Content *running) override;
    bool setPaused(bool paused, Content *running) override;
    QString errorString() const override { return m_error; }
    QString address() const override { return where(); }
    bool unanswered() const override { return m_unanswered; }

private:
    enum class Answer { Replied, Silent, Failed };
    struct Request {
        Request(QByteArray text, std::function<bool(const QByteArray &)> answers, int times)
            : command(std::move(text)), matches(std::move(answers)), tries(times)
        {
        }
        QByteArray command;
        std::function<bool(const QByteArray &)> matches; // whether a reply answers it; none: no reply comes
        int tries = 1;
        QByteArray reply; // once answered
        bool answered = false;
        int sent = 0;
        QDeadlineTimer due; // when the reply to the last sending is late
    };
    // Sends each request and waits for a reply that matches it, at most window of them
    // unanswered at a time; a request without a reply is sent again up to its tries while
    // the call's time lasts (which each reply renews).
    Answer exchange(std::span<Request> requests, int window);
    // Sends command and waits for a reply that matches: exchange of one request.
    Answer ask(const QByteArray &command, const std::function<bool(const QByteArray &)> &matches, int tries,
               QByteArray *reply);
    // Waits until a datagram came or until ends.
    void waitForDatagram(const QDeadlineTimer &until);
    struct Piece {
        size_t span = 0; // of the read
        qint64 address = 0;
        qint64 length = 0;
        QByteArray bytes;
    };
    // Reads every piece (each at most LongestRead), ReadsAtOnce at a time; a piece that
    // came back short is followed by one for the rest. With running, asks what runs in the
    // same go, first and, for a read of more than one frame, last as well.
    bool readPieces(std::vector<Piece> &pieces, Content *running);
    static Request statusRequest();
    // What runs now, or nullopt saying why (a game, or none).
    std::optional<Content> status();
    // What a reply to GET_STATUS says runs (none: no game); nullopt, saying why, for a
    // reply of another form.
    std::optional<Content> contentOf(const QByteArray &reply);
    // What the reply to a GET_STATUS request says runs, into *running; false, saying why,
    // when no game runs or the reply is of another form.
    bool takeStatus(const Request &request, Content *running);
    // Sends PAUSE_TOGGLE with a GET_STATUS in the same go, then asks the status frame by
    // frame until it shows paused, or shows long enough that the toggle was not taken.
    enum class Toggle { Taken, NotTaken, Failed };
    Toggle toggleOnce(bool paused, Content *running);
    // The bytes of reply, a read of length bytes from address, or nullopt saying why not.
    std::optional<QByteArray> bytesRead(const QByteArray &reply, qint64 address, qint64 length);
    bool writeOnce(qint64 address, const QByteArray &bytes, Content *running);
    // Fails saying that no game runs.
    bool noGame();
    bool fail(const QString &message);
    QString silence() const;
    QString where() const;

    QHostAddress m_host;
    QString m_hostName;
    quint16 m_port = DefaultPort;
    QUdpSocket m_socket;
    bool m_waiting = false;
    QElapsedTimer m_call;   // since the public call began
    QDateTime m_lastAnswer; // in UTC; invalid until RetroArch first answered
    bool m_unanswered = false;
    QString m_error;
};
