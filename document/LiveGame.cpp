#include "LiveGame.h"

#include "Backups.h"
#include "FileSystem.h"
#include "StateFormats.h"

#include <QFile>
#include <QLocale>

#include <QtEndian>

#include <algorithm>

namespace
{

qint64 addressOf(const FieldAt &field)
{
    return field.offset - StateFormats::ZsnesWram;
}

qint64 widthOf(const FieldAt &field)
{
    return field.width == Width::Word ? 2 : 1;
}

int valueIn(const QByteArray &bytes, qint64 at, Width width)
{
    if (width == Width::Byte)
        return uchar(bytes[at]);
    return qFromLittleEndian<qint16>(bytes.constData() + at);
}

QByteArray bytesOf(int value, Width width)
{
    if (width == Width::Byte)
        return QByteArray(1, char(value));
    QByteArray bytes(2, '\0');
    qToLittleEndian<qint16>(qint16(value), bytes.data());
    return bytes;
}

} // namespace

LiveGame::LiveGame(std::unique_ptr<GameMemory> port, GameMemory::Content content)
    : m_port(std::move(port)), m_content(std::move(content)), m_lastAnswer(QDateTime::currentDateTime())
{
    //: The running game as the editor names it in its title; %1 = the game's name, %2 = the emulator
    m_name = tr("%1 (%2)").arg(m_content.name, m_port->emulator());
    //: The source of the values, for the status bar; %1 = the emulator, %2 = the game's name,
    //: %3 = its checksum
    m_formatName =
        tr("%1, running %2 (CRC-32 %3)").arg(m_port->emulator(), m_content.name, m_content.checksum);
    m_snapshotPath = Backups::snapshotPath(m_content.name, m_content.checksum);
}

std::vector<LiveGame::Span> LiveGame::spansOf(std::span<const FieldAt> fields)
{
    constexpr qint64 Gap = 64;
    std::vector<Span> spans;
    std::vector<FieldAt> sorted(fields.begin(), fields.end());
    std::sort(sorted.begin(), sorted.end(),
              [](const FieldAt &a, const FieldAt &b) { return a.offset < b.offset; });
    for (const FieldAt &field : sorted) {
        const qint64 address = addressOf(field);
        const qint64 end = address + widthOf(field);
        if (!spans.empty() && address <= spans.back().address + spans.back().length + Gap)
            spans.back().length = std::max(spans.back().length, end - spans.back().address);
        else
            spans.push_back({address, end - address});
    }
    return spans;
}

std::unique_ptr<LiveGame> LiveGame::connect(std::unique_ptr<GameMemory> port, QString *error)
{
    const std::optional<GameMemory::Content> content = port->content();
    if (!content) {
        *error = port->errorString();
        return nullptr;
    }
    return std::unique_ptr<LiveGame>(new LiveGame(std::move(port), *content));
}

bool LiveGame::fail(const QString &message)
{
    m_error = message;
    return false;
}

void LiveGame::noteAnswer(bool answered)
{
    m_lost = !answered && m_port->unanswered();
    if (answered)
        m_lastAnswer = QDateTime::currentDateTime();
}

QString LiveGame::stoppedAnswering(LostAt at) const
{
    const QString until = QLocale().toString(m_lastAnswer.time(), QLocale::ShortFormat);
    switch (at) {
    case LostAt::Read:
        //: %1 = the emulator, %2 = its host and port, %3 = the time of its last answer ("14:02")
        return tr("%1 at %2 stopped answering (it answered until %3): nothing was read; the windows keep "
                  "their values.")
            .arg(emulator(), address(), until);
    case LostAt::BeforeWrites:
        //: %1 = the emulator, %2 = its host and port, %3 = the time of its last answer ("14:02")
        return tr("%1 at %2 stopped answering (it answered until %3): nothing was saved; your values are "
                  "still in the windows.")
            .arg(emulator(), address(), until);
    case LostAt::AmongWrites:
        break;
    }
    //: %1 = the emulator, %2 = its host and port, %3 = the time of its last answer ("14:02"),
    //: %4 = the snapshot kept before the first write
    return tr("%1 at %2 stopped answering (it answered until %3) while the values were written: some of "
              "them may be in the game, others not; your values are still in the windows. The snapshot "
              "\"%4\" holds its work RAM as it was before this program first wrote into it.")
        .arg(emulator(), address(), until, m_snapshotFile);
}

// Whether now is the game connected to; nothing is taken from or written to another.
bool LiveGame::isTheGame(const GameMemory::Content &now)
{
    if (now.checksum != m_content.checksum || now.name != m_content.name) {
        //: %1 = the emulator, %2 and %3 = the games' names, %4 and %5 = their checksums
        return fail(tr("%1 now runs %2 (CRC-32 %3), not %4 (CRC-32 %5), the game these values were read "
                       "from: no value was taken from it and nothing was written. Connect again to edit the "
                       "game that runs now.")
                        .arg(m_port->emulator(), now.name, now.checksum, m_content.name, m_content.checksum));
    }
    m_content.paused = now.paused;
    return true;
}

std::optional<std::vector<int>> LiveGame::readFields(std::span<const FieldAt> fields, bool checked)
{
    const std::vector<Span> spans = spansOf(fields);
    GameMemory::Content now;
    const std::optional<std::vector<QByteArray>> bytes = m_port->read(spans, checked ? &now : nullptr);
    noteAnswer(bytes.has_value());
    if (!bytes) {
        fail(m_port->errorString());
        return std::nullopt;
    }
    if (checked && !isTheGame(now))
        return std::nullopt;
    QByteArray wram(StateFormats::WramSize, '\0');
    for (size_t i = 0; i < spans.size(); ++i)
        wram.replace(spans[i].address, spans[i].length, (*bytes)[i]);
    std::vector<int> values;
    values.reserve(fields.size());
    for (const FieldAt &field : fields)
        values.push_back(valueIn(wram, addressOf(field), field.width));
    return values;
}

std::optional<std::vector<int>> LiveGame::read(std::span<const FieldAt> fields)
{
    m_error.clear();
    m_note.clear();
    std::optional<std::vector<int>> values = readFields(fields, true);
    if (!values && m_lost)
        fail(stoppedAnswering(LostAt::Read));
    return values;
}

bool LiveGame::keepSnapshot(bool always)
{
    if (!m_snapshotFile.isEmpty() && !always)
        return true;
    const Span whole{0, StateFormats::WramSize};
    const std::optional<std::vector<QByteArray>> read = m_port->read({&whole, 1}, nullptr);
    noteAnswer(read.has_value());
    if (!read && m_lost)
        return fail(stoppedAnswering(LostAt::BeforeWrites));
    if (!read)
        //: %1 = why the game's memory could not be read
        return fail(tr("Nothing was saved into the running game: its work RAM could not be read for a "
                       "snapshot first: %1")
                        .arg(m_port->errorString()));
    //: The format of a snapshot of a running game's work RAM, in the restore window; %1 = the
    //: emulator, %2 = the game's name
    const QString format = tr("snapshot of %2's work RAM in %1").arg(m_port->emulator(), m_content.name);
    const Backups::Copy copy = Backups::keepSnapshot(m_snapshotPath, read->front(), format);
    if (copy.outcome != Backups::Copy::Outcome::Made)
        //: %1 = why the snapshot could not be made, a clause
        return fail(tr("Nothing was saved into the running game: a snapshot of its work RAM could not be "
                       "kept first: %1.")
                        .arg(copy.error));
    m_backupMade = copy.path;
    m_snapshotFile = copy.path;
    return true;
}

StatePass::WriteOutcome LiveGame::write(std::span<const FieldAt> fields, std::span<const int> baseline,
                                        std::span<const FieldChange> changes, bool overrideOtherChanges)
{
    Q_ASSERT(baseline.size() == fields.size());
    m_error.clear();
    m_note.clear();
    m_backupMade.clear();
    m_found.clear();
    // The game runs on while the window is open: its values may have moved since.
    std::optional<std::vector<int>> now = readFields(fields, true);
    if (!now) {
        if (m_lost)
            fail(stoppedAnswering(LostAt::BeforeWrites));
        return WriteOutcome::Failed;
    }
    m_found = *now;
    if (!std::equal(m_found.begin(), m_found.end(), baseline.begin()) && !overrideOtherChanges)
        return WriteOutcome::Conflict;

    std::vector<FieldChange> toWrite;
    for (const FieldChange &change : changes) {
        if (m_found[change.field] != change.value)
            toWrite.push_back(change);
    }
    if (toWrite.empty())
        return WriteOutcome::Written;
    if (!keepSnapshot(m_snapshotAlways))
        return WriteOutcome::Failed;

    // A running game is held still while its values change, and let go afterwards
    // whatever happened.
    const bool pausedHere = !m_content.paused;
    if (pausedHere) {
        const bool paused = m_port->setPaused(true);
        noteAnswer(paused);
        if (!paused) {
            fail(m_lost ? stoppedAnswering(LostAt::BeforeWrites)
                        : tr("Nothing was saved into the running game: it could not be paused: %1")
                              .arg(m_port->errorString()));
            return WriteOutcome::Failed;
        }
    }
    QStringList unwritten;
    for (const FieldChange &change : toWrite) {
        const FieldAt &field = fields[change.field];
        const bool written = m_port->write(addressOf(field), bytesOf(change.value, field.width));
        noteAnswer(written);
        if (!written) {
            unwritten << m_port->errorString();
            break;
        }
    }
    // Read back: what the game holds now, field by field.
    std::vector<FieldAt> written;
    for (const FieldChange &change : toWrite)
        written.push_back(fields[change.field]);
    const std::optional<std::vector<int>> back =
        unwritten.isEmpty() ? readFields(written, false) : std::nullopt;
    size_t held = 0;
    if (back) {
        for (size_t i = 0; i < toWrite.size(); ++i)
            held += (*back)[i] == toWrite[i].value ? 1 : 0;
    } else if (unwritten.isEmpty()) {
        unwritten << m_error;
    }
    const bool lostAmongWrites = m_lost;
    const bool resumed = !pausedHere || m_port->setPaused(false);
    if (pausedHere)
        noteAnswer(resumed);
    if (lostAmongWrites) {
        fail(stoppedAnswering(LostAt::AmongWrites));
        return WriteOutcome::Failed;
    }
    if (!unwritten.isEmpty() || held != toWrite.size()) {
        const QString why = unwritten.isEmpty()
                                //: Why a save into a running game failed; %1 and %2 = counts of values
                                ? tr("%1 of the %2 values written did not hold when read back.")
                                      .arg(toWrite.size() - held)
                                      .arg(toWrite.size())
                                : unwritten.front();
        //: %1 = the game's name, %2 = why; %3 = the snapshot kept before the first write
        fail(tr("The values were not all saved into %1: %2 The snapshot \"%3\" holds its work RAM as it was "
                "before this program first wrote into it.")
                 .arg(m_name, why, m_snapshotFile) +
             (resumed ? QString() : u' ' + tr("The game is still paused.")));
        return WriteOutcome::Failed;
    }
    if (!resumed)
        //: %1 = why the game could not be resumed
        m_note = tr("The values are saved, but the game could not be resumed: %1").arg(m_port->errorString());
    return WriteOutcome::Written;
}

std::optional<std::vector<int>> LiveGame::readSnapshot(const QString &path, std::span<const FieldAt> fields,
                                                       QString *error)
{
    const FileSystem::Snapshot seen =
        FileSystem::snapshotOf(FileSystem::encodeName(path), StateFormats::WramSize + 1);
    if (seen.stamp.size < 0) {
        //: %1 = the snapshot's path
        *error = tr("The snapshot \"%1\" cannot be read.").arg(path);
        return std::nullopt;
    }
    if (seen.bytes.size() != StateFormats::WramSize) {
        //: %1 = the snapshot's path, %2 and %3 = sizes in bytes
        *error = tr("The snapshot \"%1\" holds %2 bytes, not the %3 of a game's work RAM.")
                     .arg(path)
                     .arg(seen.stamp.size)
                     .arg(StateFormats::WramSize);
        return std::nullopt;
    }
    std::vector<int> values;
    values.reserve(fields.size());
    for (const FieldAt &field : fields)
        values.push_back(valueIn(seen.bytes, addressOf(field), field.width));
    return values;
}

StatePass::WriteOutcome LiveGame::restore(const QString &snapshotPath, std::span<const FieldAt> fields)
{
    m_error.clear();
    QString error;
    const std::optional<std::vector<int>> kept = readSnapshot(snapshotPath, fields, &error);
    if (!kept) {
        m_note.clear();
        m_backupMade.clear();
        m_found.clear();
        fail(error);
        return WriteOutcome::Failed;
    }
    std::vector<FieldChange> changes;
    changes.reserve(fields.size());
    for (size_t i = 0; i < fields.size(); ++i)
        changes.push_back({i, (*kept)[i]});
    m_snapshotAlways = true;
    const WriteOutcome outcome = write(fields, *kept, changes, true);
    m_snapshotAlways = false;
    return outcome;
}
