#pragma once

#include "GameMemory.h"
#include "StatePass.h"

#include <QCoreApplication>
#include <QDateTime>

#include <memory>

// A running game as the source of the open state, reached through an emulator's port
// (GameMemory). Every pass asks what runs, with its first reads: a pass on another game
// than the one connected to (its name or checksum differs; an emulator that gives no
// checksum is taken at the name alone), or on none, keeps nothing it read and writes
// nothing. A write pass is the same transaction as a file's: the fields are
// read again and compared with the baseline; before the first write of a connection the
// whole work RAM is kept in the backups folder; a running game is paused while the pass
// writes and resumed after; each changed field is written once and read back; Written
// only when every byte holds. What runs is asked to the end, with the snapshot, the
// pause, each write and the read back: once another game or none runs, nothing more is
// written, and the message says what runs and how many values went in before.
class LiveGame final : public StatePass
{
    Q_DECLARE_TR_FUNCTIONS(LiveGame)

public:
    // Asks the port what runs; the connection, or nullptr and the reason in *error.
    static std::unique_ptr<LiveGame> connect(std::unique_ptr<GameMemory> port, QString *error);

    std::optional<std::vector<int>> read(std::span<const FieldAt> fields) override;
    WriteOutcome write(std::span<const FieldAt> fields, std::span<const int> baseline,
                       std::span<const FieldChange> changes, bool overrideOtherChanges = false) override;

    const std::vector<int> &found() const override { return m_found; }
    const QString &backupMade() const override { return m_backupMade; }
    const QString &note() const override { return m_note; }
    // "RetroArch, running test (CRC-32 48f51227)", "bsnes-plus-nwa, running test"
    const QString &formatName() const override { return m_formatName; }
    const QString &formatNote() const override { return m_formatNote; }
    // "test (RetroArch)"
    const QString &path() const override { return m_name; }
    bool replaced() const override { return false; }
    QString errorString() const override { return m_error; }

    // Puts the fields' values that the snapshot at snapshotPath holds back into the game,
    // as a save writes them: the game's work RAM as it is now is kept as a new snapshot
    // first, and the rest of work RAM stays as the game has it. What the windows show is
    // not asked about: the game's values now are the baseline.
    WriteOutcome restore(const QString &snapshotPath, std::span<const FieldAt> fields);

    // The fields' values in the snapshot at path (exactly one work RAM), or nullopt with the
    // reason, a sentence, in *error.
    static std::optional<std::vector<int>> readSnapshot(const QString &path, std::span<const FieldAt> fields,
                                                        QString *error);

    // The spans of work RAM a pass reads for fields: fields closer than 64 bytes share one
    // span, so that a pass asks for a few long reads instead of many short ones.
    using Span = GameMemory::Span;
    static std::vector<Span> spansOf(std::span<const FieldAt> fields);

    const GameMemory::Content &content() const { return m_content; }
    // The emulator and where its port is, for the user: "RetroArch", "127.0.0.1:55355".
    QString emulator() const { return m_port->emulator(); }
    QString address() const { return m_port->address(); }
    // Whether the game, which answered when connected, gave no answer to the last pass:
    // the emulator quit or stopped listening. The next pass that gets an answer ends it.
    bool connectionLost() const { return m_lost; }
    // The fields (indices into the last write pass's fields) whose values the game took,
    // in the order written: after a pass that failed, those that went in before it ended.
    const std::vector<size_t> &writtenFields() const { return m_written; }
    // Where the snapshots of this content's work RAM are kept (Backups::snapshotPath).
    const QString &snapshotPath() const { return m_snapshotPath; }

private:
    LiveGame(std::unique_ptr<GameMemory> port, GameMemory::Content content);
    // Whether now is the game connected to (for a read pass, saying why not).
    bool isTheGame(const GameMemory::Content &now);
    bool isConnectedGame(const GameMemory::Content &now) const;
    // The fields' values in the game; with running, what runs is asked in the same go and
    // told there (the values are that game's).
    std::optional<std::vector<int>> readFields(std::span<const FieldAt> fields, GameMemory::Content *running);
    // Before the first write of a connection (or before every restore, when always is set).
    bool keepSnapshot(bool always = false);
    bool fail(const QString &message);
    // After a call to the port: whether it answered, and when it last did.
    void noteAnswer(bool answered);
    // The sentence that says the game stopped answering, and what became of a pass:
    // nothing read, nothing saved, or values written in part.
    enum class LostAt { Read, BeforeWrites, AmongWrites };
    QString stoppedAnswering(LostAt at) const;
    // The time of the game's last answer, as the messages show it ("14:02").
    QString lastAnswered() const;
    // The sentence that says another game, or none (now), runs instead of the one connected
    // to, and what became of a save: written of its toWrite values before it changed.
    enum class ChangedAt { BeforeWrites, AmongWrites, BeforeReadBack };
    QString changedGame(const GameMemory::Content &now, ChangedAt at, size_t written, size_t toWrite) const;
    // Lets go of a game the pass paused; false when the emulator's status does not show it
    // running again.
    bool resume();
    // The sentence that says a game the pass paused may still be paused, and why.
    QString stillPaused() const;

    std::unique_ptr<GameMemory> m_port;
    GameMemory::Content m_content;
    QString m_name;
    QString m_formatName;
    QString m_formatNote; // a running game's memory has no format versions
    QString m_snapshotPath;
    QString m_snapshotFile;        // the snapshot this connection kept, once it did
    bool m_snapshotAlways = false; // a restore keeps the game as it is first, whatever was kept
    std::vector<int> m_found;
    std::vector<size_t> m_written;
    QString m_backupMade;
    QString m_note;
    QString m_error;
    QDateTime m_lastAnswer; // the game answered at least until then, in UTC
    bool m_lost = false;
};
