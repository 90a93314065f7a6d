#pragma once

#include "LiveGame.h"
#include "SaveStateFile.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <optional>
#include <span>
#include <vector>

// The one open save state that every window shows a part of: its path, its format,
// the stamp of the file as the program last read or wrote it, and the stored value of
// every field a window read or wrote. Every window reads and saves through it, so after
// any save every window knows which file holds the state now (a packed state is a new
// file after each save) and what it stores.
class StateDocument final : public QObject
{
    Q_OBJECT
public:
    explicit StateDocument(QObject *parent = nullptr);

    // The state file's path, or the running game's name ("test (RetroArch)").
    const QString &path() const { return m_path; }
    // Whether the open state is a running game rather than a file.
    bool isLive() const { return m_game != nullptr; }
    // The running game, while one is open.
    const LiveGame *game() const { return m_game.get(); }
    // The state within the file, for a file of several (SaveStateFile::entry()).
    const QString &entry() const { return m_entry; }
    bool isOpen() const { return !m_path.isEmpty(); }
    // For the user: "Snes9x state, compressed".
    const QString &formatName() const { return m_formatName; }
    // Which of the format's versions were not tested, for the user, or empty.
    const QString &formatNote() const { return m_formatNote; }
    // The file as last read or written; size -1 before the first pass.
    const FileStamp &stamp() const { return m_stamp; }
    // The value the file stores in field as the last pass over it found or left it.
    std::optional<int> storedValue(const FieldAt &field) const;

    // Makes path (and pass's entry in it) the open state, as pass read it: values are its
    // fields' values.
    void open(const QString &path, const SaveStateFile &pass, std::span<const FieldAt> fields,
              std::span<const int> values);

    // Makes the running game the open state, as game read it: values are its fields'
    // values. Every pass then reads and writes the game, until another state is opened
    // or close() ends the connection.
    void openGame(std::unique_ptr<LiveGame> game, std::span<const FieldAt> fields,
                  std::span<const int> values);
    // Closes the open state, file or game: nothing is open afterwards.
    void close();

    // A read pass over fields of the open state; nullopt when the file cannot serve,
    // with the reason in lastPass().errorString().
    std::optional<std::vector<int>> read(std::span<const FieldAt> fields);

    // A write pass over the open state (see SaveStateFile::write). The file expected
    // is the one the program last read or wrote, whichever window did.
    SaveStateFile::WriteOutcome write(std::span<const FieldAt> fields, std::span<const int> baseline,
                                      std::span<const FieldChange> changes,
                                      bool overrideOtherChanges = false);

    // Puts the backup at backupPath back in place of the open state (see
    // SaveStateFile::restore); fields must all be in the backup. For a running game, the
    // backup is a snapshot of its work RAM, and only fields are put back (LiveGame::restore).
    // The stored values are forgotten: every window reads the state again.
    SaveStateFile::WriteOutcome restore(const QString &backupPath, std::span<const FieldAt> fields);

    // The last pass: its message, the values it found, its backup and notes.
    const StatePass &lastPass() const;
    // The last pass over the state file, with what only a file has (the save of another
    // program that a pass displaced, the file's stamp); while a game is open, an empty one.
    const SaveStateFile &lastFilePass() const { return m_lastPass; }

signals:
    // A pass read or wrote the open state: the stamp and stored values may be new.
    void changed();
    // The open state's values were taken afresh as a whole (another file was opened, or
    // a backup put back): what windows showed before no longer applies.
    void replaced();
    // A pass found that the running game stopped answering, or that it answers again
    // (LiveGame::connectionLost).
    void connectionChanged();

private:
    void remember(const StatePass &pass, std::span<const FieldAt> fields, std::span<const int> values);
    // Tells the windows when the game's pass changed whether it answers.
    void followConnection(bool wasLost);

    QString m_path;
    QString m_entry;
    QString m_formatName;
    QString m_formatNote;
    FileStamp m_stamp;
    QHash<qint64, int> m_stored; // by field offset; a field's width never changes
    SaveStateFile m_lastPass{QString()};
    std::unique_ptr<LiveGame> m_game;
};
