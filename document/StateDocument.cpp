/*
 * Runs reads, writes and restores against either a live game or a save state file, and keeps the
 * field values last known to be there. While m_game is set each pass goes to it; otherwise a
 * SaveStateFile is built from the path and entry. A successful read or write goes through
 * remember(), which refreshes the stored values and emits changed(). Opening, closing or restoring
 * drops those values and also emits replaced(). A failed pass leaves them as they were, while
 * lastPass() gives access to its error.
 */
#include "StateDocument.h"

namespace
{

// What the source holds after a write pass: the values it found, with the changes made.
std::vector<int> valuesWritten(std::vector<int> found, std::span<const FieldChange> changes)
{
    // change.field is an index into the pass's fields, not a file offset: found {5, 7} with field
    // 1 set to 9 gives {5, 9}. If a field is changed twice, the last change wins.
    for (const FieldChange &change : changes)
        found[change.field] = change.value;
    return found;
}

} // namespace

StateDocument::StateDocument(QObject *parent) : QObject(parent) {}

std::optional<int> StateDocument::storedValue(const FieldAt &field) const
{
    const auto found = m_stored.constFind(field.offset);
    if (found == m_stored.cend())
        return std::nullopt;
    return *found;
}

void StateDocument::open(const QString &path, const SaveStateFile &pass, std::span<const FieldAt> fields,
                         std::span<const int> values)
{
    m_game.reset();
    m_path = path;
    m_entry = pass.entry();
    m_stored.clear();
    m_lastPass = pass;
    remember(pass, fields, values);
    emit replaced();
}

// game must not be null, as it is used at once.
void StateDocument::openGame(std::unique_ptr<LiveGame> game, std::span<const FieldAt> fields,
                             std::span<const int> values)
{
    m_game = std::move(game);
    m_path = m_game->path();
    m_entry.clear();
    // remember() takes a stamp only from a file pass, so the previous file's stamp has to be
    // cleared here.
    m_stamp = {};
    m_lastPass = SaveStateFile(QString());
    m_stored.clear();
    remember(*m_game, fields, values);
    emit replaced();
}

void StateDocument::close()
{
    m_game.reset();
    m_path.clear();
    m_entry.clear();
    m_formatName.clear();
    m_formatNote.clear();
    m_stamp = {};
    m_stored.clear();
    m_lastPass = SaveStateFile(QString());
    emit changed();
    emit replaced();
}

const StatePass &StateDocument::lastPass() const
{
    if (m_game)
        return *m_game;
    return m_lastPass;
}

void StateDocument::remember(const StatePass &pass, std::span<const FieldAt> fields,
                             std::span<const int> values)
{
    if (const auto *file = dynamic_cast<const SaveStateFile *>(&pass))
        m_stamp = file->stamp();
    m_formatName = pass.formatName();
    m_formatNote = pass.formatNote();
    // values must be at least as long as fields. Offsets outside this pass keep their earlier
    // values, so passes over different fields add up.
    for (size_t i = 0; i < fields.size(); ++i)
        m_stored.insert(fields[i].offset, values[i]);
    emit changed();
}

// wasLost must be taken before the pass, so that only a change of state is signalled, in either
// direction.
void StateDocument::followConnection(bool wasLost)
{
    if (m_game && m_game->connectionLost() != wasLost)
        emit connectionChanged();
}

std::optional<std::vector<int>> StateDocument::read(std::span<const FieldAt> fields)
{
    if (m_game) {
        const bool wasLost = m_game->connectionLost();
        std::optional<std::vector<int>> values = m_game->read(fields);
        if (values)
            remember(*m_game, fields, *values);
        followConnection(wasLost);
        return values;
    }
    // A new object for each pass keeps the error, note and expected identity of the last one from
    // carrying over.
    m_lastPass = SaveStateFile(m_path, m_entry);
    std::optional<std::vector<int>> values = m_lastPass.read(fields);
    if (values)
        remember(m_lastPass, fields, *values);
    return values;
}

SaveStateFile::WriteOutcome StateDocument::write(std::span<const FieldAt> fields,
                                                 std::span<const int> baseline,
                                                 std::span<const FieldChange> changes,
                                                 bool overrideOtherChanges)
{
    if (m_game) {
        const bool wasLost = m_game->connectionLost();
        const SaveStateFile::WriteOutcome outcome =
            m_game->write(fields, baseline, changes, overrideOtherChanges);
        if (outcome == SaveStateFile::WriteOutcome::Written)
            remember(*m_game, fields, valuesWritten(m_game->found(), changes));
        followConnection(wasLost);
        return outcome;
    }
    m_lastPass = SaveStateFile(m_path, m_entry);
    // The remembered stamp ties the write to the file last read or written. After a Conflict or a
    // failure it stays, so a retry still expects that same file.
    if (m_stamp.size >= 0)
        m_lastPass.expectIdentity(m_stamp.identity);
    const SaveStateFile::WriteOutcome outcome =
        m_lastPass.write(fields, baseline, changes, overrideOtherChanges);
    // Starting from found() rather than baseline keeps what another program changed in the other
    // fields when the write overrides it.
    if (outcome == SaveStateFile::WriteOutcome::Written)
        remember(m_lastPass, fields, valuesWritten(m_lastPass.found(), changes));
    return outcome;
}

SaveStateFile::WriteOutcome StateDocument::restore(const QString &backupPath, std::span<const FieldAt> fields)
{
    if (m_game) {
        const bool wasLost = m_game->connectionLost();
        const SaveStateFile::WriteOutcome outcome = m_game->restore(backupPath, fields);
        if (outcome == SaveStateFile::WriteOutcome::Written) {
            m_stored.clear();
            emit changed();
            emit replaced();
        }
        followConnection(wasLost);
        return outcome;
    }
    m_lastPass = SaveStateFile(m_path, m_entry);
    const SaveStateFile::WriteOutcome outcome = m_lastPass.restore(backupPath, fields);
    if (outcome == SaveStateFile::WriteOutcome::Written) {
        // A restore returns no field values, so storedValue() gives nothing until the next read.
        m_stored.clear();
        // Without the new stamp, the next write would expect the file that the restore swapped out
        // and answer Conflict.
        m_stamp = m_lastPass.stamp();
        m_formatName = m_lastPass.formatName();
        m_formatNote = m_lastPass.formatNote();
        emit changed();
        emit replaced();
    }
    return outcome;
}
