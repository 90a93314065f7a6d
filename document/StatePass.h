#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <span>
#include <vector>

// How a value is stored: one unsigned byte, or two bytes little-endian signed.
enum class Width : quint8 { Byte = 1, Word = 2 };

// One value's place, named by its offset in a ZSNES state: offset o is work RAM address
// o - 3091 (StateFormats::ZsnesWram) in every state and in a running game.
struct FieldAt {
    qint64 offset = 0;
    Width width = Width::Byte;
};

// A new value for one field of a pass, named by its index in the pass's fields.
// Bytes take 0 to 255, words -32768 to 32767.
struct FieldChange {
    size_t field = 0;
    int value = 0;
};

// One pass over the source of the open state: a state file (SaveStateFile) or a running
// game (LiveGame). A read pass gives the fields' values; a write pass is one checked
// transaction. What the last pass found, made and said stays readable afterwards, for
// the windows' messages.
class StatePass
{
public:
    enum class WriteOutcome {
        Written,  // every change is in the source and read back; note() tells when
                  // another program wrote at the same moment
        Conflict, // the source's fields differ from the baseline; nothing was written
        Failed,   // see errorString(); the message says what the source holds now
    };

    virtual ~StatePass() = default;

    // The fields' values, or nullopt when the source cannot serve (errorString() says why).
    virtual std::optional<std::vector<int>> read(std::span<const FieldAt> fields) = 0;

    // baseline holds the value of every field as the window last read or wrote it;
    // changes are the fields the user changed. The pass reads the fields first: when
    // another program changed any of them since, it writes nothing and answers Conflict,
    // unless overrideOtherChanges is set. Only fields whose value changes are written.
    virtual WriteOutcome write(std::span<const FieldAt> fields, std::span<const int> baseline,
                               std::span<const FieldChange> changes, bool overrideOtherChanges = false) = 0;

    // The fields' values as the last write pass found them, before its changes.
    virtual const std::vector<int> &found() const = 0;
    // The backup the last write pass made, or empty when it needed none.
    virtual const QString &backupMade() const = 0;
    // After a pass that wrote: what another program did during it, or empty.
    virtual const QString &note() const = 0;
    // The format or source the last pass found, for the user: "Snes9x state, compressed".
    virtual const QString &formatName() const = 0;
    // More about that format for the user, or empty: which of its versions were not tested.
    virtual const QString &formatNote() const = 0;
    // What the messages name: the file's path, or the running game.
    virtual const QString &path() const = 0;
    // Whether the last write pass found another file, or another game, than expected.
    virtual bool replaced() const = 0;
    virtual QString errorString() const = 0;

protected:
    StatePass() = default;
    StatePass(const StatePass &) = default;
    StatePass &operator=(const StatePass &) = default;
};
