#pragma once

#include "GameMemory.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QTcpSocket>

#include <optional>
#include <span>
#include <vector>

// An emulator's NWA server (emulator network access: bsnes-plus-nwa, snes9x-nwa and
// others): one TCP connection to a port of the host the emulator runs on (48879, or one
// of the nine after it when that one was taken), requests as lines, one reply to each,
// in the order asked. Work RAM address a is offset a of the core's memory WRAM.
//
//   EMULATOR_INFO                     -> name:bsnes-plus-nwa, version:..., nwa_version:1.0
//                                        (asked first: an emulator may pick the protocol's
//                                        version by the first request)
//   MY_NAME_IS <program>              -> name:...
//   CORE_CURRENT_INFO                 -> platform:snes (in any case), name:<core>
//   CORE_MEMORIES                     -> name:WRAM, access:rw, size:131072, name:SRAM, ...
//   EMULATION_STATUS                  -> state:running|paused|stopped|no_game, game:<name>
//   CORE_READ WRAM;$d00;$800          -> binary: fewer bytes than asked where a memory ends
//   bCORE_WRITE WRAM;$d00;$2 + block  -> empty text: written
//   EMULATION_PAUSE, EMULATION_RESUME -> empty text: done
//
// A text reply is "\n", then "key:value\n" lines (a key seen again starts the next item
// of a list), then an empty line; an error is a text reply with "error:" and "reason:".
// A binary reply, like the block after a command whose name starts with a lower-case
// "b", is "\0", a size (four bytes, big-endian) and that many bytes.
//
// Replies carry no mark of their request and are matched by order alone: one reply
// missing, late or extra shifts every later one. So a reply that does not come within
// ReplyWait, a reply in a form this port does not know, the connection closed, and an
// error to a write (one emulator sends an empty reply more after it) each end the
// connection, and the next request opens a new one, which greets the emulator again. A
// read that got no reply is asked once more on a new connection; a write never is
// without reading first whether it landed. A command and its block go out in one write,
// with TCP_NODELAY: in two, each costs about 43 ms (Nagle's algorithm and the delayed
// acknowledgement).
//
// What runs is asked with every read, in the same write as its CORE_READs, and before
// every write: work RAM of another game than the one this port first reported is
// neither read nor written. An emulator gives a game's name only, never a checksum:
// Content::checksum stays empty, and the name alone tells games apart.
//
// A wait runs the event loop without the user's input, so the windows still paint, and
// a call made while another waits is refused instead of nested.
class NwaPort final : public GameMemory
{
    Q_DECLARE_TR_FUNCTIONS(NwaPort)

public:
    static constexpr quint16 DefaultPort = 48879;
    // How long connecting may take, and how long each reply may take to come whole.
    static constexpr int ConnectWait = 500;
    static constexpr int ReplyWait = 500;
    // How long a pause or a resume the emulator confirmed may take to show in its status.
    static constexpr int ToggleWait = 250;
    // The longest write one request carries.
    static constexpr qint64 LongestWrite = 512;
    static constexpr qint64 WramSize = 0x20000;

    NwaPort(const QString &host, quint16 port);

    // The emulator's name as it gives it ("bsnes-plus-nwa"), or "NWA emulator" until it
    // answered.
    QString emulator() const override;
    // The emulator's version as it gives it; empty until it answered.
    QString version() const { return m_version; }
    // What runs, once the emulator proved it is a Super NES with its work RAM to read and
    // write; the game it names is the one every later read and write is checked against.
    std::optional<Content> content() override;
    std::optional<std::vector<QByteArray>> read(std::span<const Span> spans, Content *running) override;
    bool write(qint64 address, const QByteArray &bytes, Content *running) override;
    bool setPaused(bool paused, Content *running) override;
    QString errorString() const override { return m_error; }
    QString address() const override;
    bool unanswered() const override { return m_unanswered; }

private:
    // One reply: the bytes of a binary reply, or the items of a text reply.
    struct Reply {
        bool binary = false;
        QByteArray bytes;
        QList<QHash<QByteArray, QByteArray>> items;
        QByteArray raw; // as it came, for a message

        QByteArray value(const char *key) const
        {
            return items.isEmpty() ? QByteArray() : items[0].value(key);
        }
        bool isError() const { return !binary && !items.isEmpty() && items[0].contains("error"); }
    };
    enum class Answer { Replied, Silent, Failed };
    enum class Parsed { Whole, Incomplete, Garbled };
    struct Piece {
        size_t span = 0;
        qint64 address = 0;
        qint64 length = 0;
    };

    // Sends the requests in one write and waits for a reply to each, in order, opening
    // the connection first when none is open. Silent (the connection ended) when a reply
    // does not come, Failed (the connection ended as well) when one is garbled.
    Answer exchange(const QList<QByteArray> &requests, std::vector<Reply> *replies);
    // exchange, and once more on a new connection when no reply came: for requests that
    // may be sent again.
    Answer ask(const QList<QByteArray> &requests, std::vector<Reply> *replies);
    // Connects and greets the emulator (EMULATOR_INFO, MY_NAME_IS).
    Answer open();
    // Waits for count replies, each within ReplyWait; a garbled one ends them, kept last.
    Answer awaitReplies(qsizetype count, std::vector<Reply> *replies);
    // The first reply in m_received, taken out of it when whole.
    Parsed takeReply(Reply *reply);
    // Ends the connection and forgets what came on it.
    void drop();
    void waitUntil(const QDeadlineTimer &until);

    // What a reply to EMULATION_STATUS says runs; nullopt, saying why, unless a game.
    std::optional<Content> contentOf(const Reply &status);
    // Whether now is the game this port first reported (which it then becomes when none was).
    bool isTheGame(const Content &now);
    // What runs now, asked on its own, checked to be that game.
    // What runs, when it is the game connected to; with running, told there whatever runs.
    std::optional<Content> status(Content *running = nullptr);
    // Reads every piece onto the bytes of its span, asking what runs with each round:
    // told in running, or else checked to be the game.
    bool readPieces(std::vector<Piece> pieces, Content *running, std::vector<QByteArray> *bytes);
    // The bytes of a reply to the read of piece, or nullopt saying why not.
    std::optional<QByteArray> bytesOf(const Reply &reply, const Piece &piece);
    // One request's write, at most LongestWrite bytes.
    bool writeOnce(qint64 address, const QByteArray &bytes, Content *running);
    // Whether length bytes at address lie in work RAM; false saying so.
    bool checkSpan(qint64 address, qint64 length);
    QByteArray readRequest(qint64 address, qint64 length) const;

    bool fail(const QString &message);
    bool refuseNested();
    bool garbled(const Reply &reply);
    QString silence() const;
    QString reasonOf(const Reply &reply) const;

    QString m_hostName;
    quint16 m_port = DefaultPort;
    QTcpSocket m_socket;
    QByteArray m_received; // of the replies still to come
    bool m_greeted = false;
    bool m_waiting = false;
    QString m_name;
    QString m_version;
    QString m_platform;
    QByteArray m_wram = "WRAM";
    std::optional<QString> m_game; // the game first reported
    QDateTime m_lastAnswer;        // in UTC; invalid until the emulator first answered
    bool m_unanswered = false;
    QString m_error;
};
