#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <span>
#include <vector>

// A running game's work RAM, reached through an emulator's remote port (live/ holds the
// ports: RetroArch's network commands first). Each port speaks its own protocol and
// address space; here every address is a work RAM address, 0 to 0x1FFFF ($7E:0000 on).
// Every call waits a bounded time and ends with an answer or with errorString() saying
// why not, naming the cause for the user.
class GameMemory
{
public:
    // What the emulator runs, as it says.
    struct Content {
        QString system;   // "super_nes"
        QString name;     // the content's name: "test"
        QString checksum; // its CRC-32 in hex: "48f51227"; empty where the emulator gives none
        bool paused = false;
        bool none = false; // no game runs (its core was unloaded, or the game closed): no name
    };

    // length bytes of work RAM from address.
    struct Span {
        qint64 address = 0;
        qint64 length = 0;
    };

    virtual ~GameMemory() = default;

    // The emulator's name, for the user: "RetroArch".
    virtual QString emulator() const = 0;
    // What runs now; nullopt when the emulator does not answer or runs no game.
    virtual std::optional<Content> content() = 0;
    // The bytes of each span, in the order given; nullopt unless every span was read whole.
    // With running, what runs is asked in the same go as the reads (and again at the end of
    // a read that takes more than one go) and told there: the bytes are that game's. When
    // no game runs, or another began while the spans were read, running says so and the
    // call gives nullopt, saying why.
    virtual std::optional<std::vector<QByteArray>> read(std::span<const Span> spans, Content *running) = 0;
    // Writes bytes at address; true once the port confirmed every byte. A write whose
    // answer was lost is never sent again blindly: the port reads the bytes to learn
    // whether it landed. running, when given, names the game the bytes are meant for; what
    // runs is asked in the same go as each write and told there: the game the bytes went
    // into (none: they went nowhere). Nothing is sent again into another game. running
    // stays as it was when no answer told.
    virtual bool write(qint64 address, const QByteArray &bytes, Content *running) = 0;
    // Pauses or resumes the game: true once the emulator's own status shows it paused (or
    // running), false when the last status shows it as it was. The request is sent once,
    // and again only when the status has shown long enough that it was not taken, so that
    // a request taken late is never taken twice. running, when given, names the game
    // meant: no pause begins in another game, and nothing is sent again into one; it is
    // then set to what the last status said runs (once it took, what runs then).
    virtual bool setPaused(bool paused, Content *running) = 0;
    virtual QString errorString() const = 0;
    // Where the port reaches the emulator, for the user: "127.0.0.1:55355".
    virtual QString address() const = 0;
    // Whether the last call failed because the emulator gave no answer at all (it quit,
    // or stopped listening), rather than an answer that refused.
    virtual bool unanswered() const = 0;

protected:
    GameMemory() = default;
};
