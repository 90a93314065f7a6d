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

// Addresses count from 0 at the first byte of work RAM, both for the port and for the whole-RAM
// images. A field must lie within work RAM: an offset below ZsnesWram would give a negative
// address.
qint64 addressOf(const FieldAt &field)
{
    return field.offset - StateFormats::ZsnesWram;
}

qint64 widthOf(const FieldAt &field)
{
    return field.width == Width::Word ? 2 : 1;
}

// A byte is unsigned, 0 to 255, while a word is signed and little-endian: the bytes FE FF read as
// -2, not 65534.
int valueIn(const QByteArray &bytes, qint64 at, Width width)
{
    if (width == Width::Byte)
        return uchar(bytes[at]);
    return qFromLittleEndian<qint16>(bytes.constData() + at);
}

// The inverse of valueIn: -2 as a word gives FE FF. Only the low 8 or 16 bits survive, so a value
// outside the field's range would not read back equal.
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
    : m_port(std::move(port)), m_content(std::move(content)), m_lastAnswer(QDateTime::currentDateTimeUtc())
{
    //: The running game as the editor names it in its title; %1 = the game's name, %2 = the emulator
    m_name = tr("%1 (%2)").arg(m_content.name, m_port->emulator());
    // An emulator that gives no checksum (NWA, a usb2snes server) names the game alone.
    m_formatName =
        m_content.checksum.isEmpty()
            //: The source of the values, for the status bar; %1 = the emulator, %2 = the game's name
            ? tr("%1, running %2").arg(m_port->emulator(), m_content.name)
            //: The source of the values, for the status bar; %1 = the emulator, %2 = the game's name,
            //: %3 = its checksum
            : tr("%1, running %2 (CRC-32 %3)").arg(m_port->emulator(), m_content.name, m_content.checksum);
    m_snapshotPath = Backups::snapshotPath(m_content.name, m_content.checksum);
}

std::vector<LiveGame::Span> LiveGame::spansOf(std::span<const FieldAt> fields)
{
    constexpr qint64 Gap = 64;
    std::vector<Span> spans;
    // Sorted as a copy, because callers match the values they get back to their own order of
    // fields.
    std::vector<FieldAt> sorted(fields.begin(), fields.end());
    std::sort(sorted.begin(), sorted.end(),
              [](const FieldAt &a, const FieldAt &b) { return a.offset < b.offset; });
    for (const FieldAt &field : sorted) {
        const qint64 address = addressOf(field);
        const qint64 end = address + widthOf(field);
        // After a word at address 16 the span ends at 18, so a field at 82 (18 + 64) still joins
        // it and one at 83 starts a new span. The maximum keeps the length when a field lies
        // wholly inside the span, as a repeated field does.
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
    // The reason is copied out before the return, since the port is destroyed together with the
    // parameter.
    if (!content) {
        *error = port->errorString();
        return nullptr;
    }
    return std::unique_ptr<LiveGame>(new LiveGame(std::move(port), *content));
}

// Returns false so that a bool method can record its reason and fail in a single statement.
bool LiveGame::fail(const QString &message)
{
    m_error = message;
    return false;
}

void LiveGame::noteAnswer(bool answered)
{
    m_lost = !answered && m_port->unanswered();
    if (answered)
        // In UTC: local time looks the time zone up again (a stat of /etc/localtime) each time.
        m_lastAnswer = QDateTime::currentDateTimeUtc();
}

QString LiveGame::lastAnswered() const
{
    return QLocale().toString(m_lastAnswer.toLocalTime().time(), QLocale::ShortFormat);
}

QString LiveGame::stoppedAnswering(LostAt at) const
{
    const QString until = lastAnswered();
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

bool LiveGame::isConnectedGame(const GameMemory::Content &now) const
{
    return !now.none && now.checksum == m_content.checksum && now.name == m_content.name;
}

QString LiveGame::changedGame(const GameMemory::Content &now, ChangedAt at, size_t written,
                              size_t toWrite) const
{
    const QString writtenCount = QString::number(written);
    const QString toWriteCount = QString::number(toWrite);
    if (now.none) {
        switch (at) {
        case ChangedAt::BeforeWrites:
            //: %1 = the emulator, %2 = its host and port
            return tr("%1 at %2 runs no game now (its core was unloaded, or the game closed): nothing was "
                      "written; your values are still in the windows. Start the game in %1, then connect "
                      "again.")
                .arg(emulator(), address());
        case ChangedAt::AmongWrites:
            //: %1 = the emulator, %2 = its host and port, %3 = the game's name, %4 and %5 = counts of
            //: values, %6 = the snapshot kept before the first write
            return tr("%1 at %2 stopped running %3 while the values were written (its core was unloaded, or "
                      "the game closed): %4 of the %5 values had been written into it, and nothing more was "
                      "written; your values are still in the windows. The snapshot \"%6\" holds its work RAM "
                      "as it was before this program first wrote into it.")
                .arg(emulator(), address(), m_content.name, writtenCount, toWriteCount, m_snapshotFile);
        case ChangedAt::BeforeReadBack:
            break;
        }
        //: %1 = the emulator, %2 = its host and port, %3 = the game's name, %4 = the snapshot kept
        //: before the first write
        return tr("%1 at %2 stopped running %3 after the values were written, before they were read back "
                  "(its core was unloaded, or the game closed): every value had been written into it, but "
                  "whether they held there is not known; your values are still in the windows. The snapshot "
                  "\"%4\" holds its work RAM as it was before this program first wrote into it.")
            .arg(emulator(), address(), m_content.name, m_snapshotFile);
    }
    // An emulator that gives no checksum (NWA, a usb2snes server) names the games alone.
    if (now.checksum.isEmpty() && m_content.checksum.isEmpty()) {
        switch (at) {
        case ChangedAt::BeforeWrites:
            //: %1 = the emulator, %2 and %3 = the games' names
            return tr("%1 now runs %2, not %3, the game these values were read from: no value was taken "
                      "from it and nothing was written. Connect again to edit the game that runs now.")
                .arg(emulator(), now.name, m_content.name);
        case ChangedAt::AmongWrites:
            //: %1 = the emulator, %2 = the game that runs now, %3 = the game the values were read from,
            //: %4 and %5 = counts of values, %6 = the snapshot kept before the first write
            return tr("%1 began to run %2 instead of %3 while the values were written: %4 of the %5 values "
                      "had been written into %3, and nothing more was written; your values are still in the "
                      "windows. The snapshot \"%6\" holds the work RAM of %3 as it was before this program "
                      "first wrote into it.")
                .arg(emulator(), now.name, m_content.name, writtenCount, toWriteCount, m_snapshotFile);
        case ChangedAt::BeforeReadBack:
            break;
        }
        //: %1 = the emulator, %2 = the game that runs now, %3 = the game the values were read from,
        //: %4 = the snapshot kept before the first write
        return tr("%1 began to run %2 instead of %3 after the values were written, before they were read "
                  "back: every value had been written into %3, but whether they held there is not known; "
                  "your values are still in the windows. The snapshot \"%4\" holds the work RAM of %3 as it "
                  "was before this program first wrote into it.")
            .arg(emulator(), now.name, m_content.name, m_snapshotFile);
    }
    switch (at) {
    case ChangedAt::BeforeWrites:
        //: %1 = the emulator, %2 and %3 = the games' names, %4 and %5 = their checksums
        return tr("%1 now runs %2 (CRC-32 %3), not %4 (CRC-32 %5), the game these values were read "
                  "from: no value was taken from it and nothing was written. Connect again to edit the "
                  "game that runs now.")
            .arg(emulator(), now.name, now.checksum, m_content.name, m_content.checksum);
    case ChangedAt::AmongWrites:
        //: %1 = the emulator, %2 = the game that runs now, %3 = its checksum, %4 = the game the values
        //: were read from, %5 = its checksum, %6 and %7 = counts of values, %8 = the snapshot kept
        //: before the first write
        return tr("%1 began to run %2 (CRC-32 %3) instead of %4 (CRC-32 %5) while the values were written: "
                  "%6 of the %7 values had been written into %4, and nothing more was written; your values "
                  "are still in the windows. The snapshot \"%8\" holds the work RAM of %4 as it was before "
                  "this program first wrote into it.")
            .arg(emulator(), now.name, now.checksum, m_content.name, m_content.checksum, writtenCount,
                 toWriteCount, m_snapshotFile);
    case ChangedAt::BeforeReadBack:
        break;
    }
    //: %1 = the emulator, %2 = the game that runs now, %3 = its checksum, %4 = the game the values
    //: were read from, %5 = its checksum, %6 = the snapshot kept before the first write
    return tr("%1 began to run %2 (CRC-32 %3) instead of %4 (CRC-32 %5) after the values were written, "
              "before they were read back: every value had been written into %4, but whether they held "
              "there is not known; your values are still in the windows. The snapshot \"%6\" holds the "
              "work RAM of %4 as it was before this program first wrote into it.")
        .arg(emulator(), now.name, now.checksum, m_content.name, m_content.checksum, m_snapshotFile);
}

// Whether now is the game connected to; nothing is taken from or written to another.
bool LiveGame::isTheGame(const GameMemory::Content &now)
{
    if (now.none)
        return false; // the port said so
    if (!isConnectedGame(now))
        return fail(changedGame(now, ChangedAt::BeforeWrites, 0, 0));
    m_content.paused = now.paused;
    return true;
}

std::optional<std::vector<int>> LiveGame::readFields(std::span<const FieldAt> fields,
                                                     GameMemory::Content *running)
{
    const std::vector<Span> spans = spansOf(fields);
    const std::optional<std::vector<QByteArray>> bytes = m_port->read(spans, running);
    noteAnswer(bytes.has_value());
    if (!bytes) {
        fail(m_port->errorString());
        return std::nullopt;
    }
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
    GameMemory::Content now = m_content;
    std::optional<std::vector<int>> values = readFields(fields, &now);
    if (!values && m_lost)
        fail(stoppedAnswering(LostAt::Read));
    else if (!isTheGame(now))
        return std::nullopt;
    return values;
}

bool LiveGame::keepSnapshot(bool always)
{
    if (!m_snapshotFile.isEmpty() && !always)
        return true;
    const Span whole{0, StateFormats::WramSize};
    // What runs is asked with the read: a snapshot is of the game it is named after.
    GameMemory::Content now = m_content;
    const std::optional<std::vector<QByteArray>> read = m_port->read({&whole, 1}, &now);
    noteAnswer(read.has_value());
    if (!read && m_lost)
        return fail(stoppedAnswering(LostAt::BeforeWrites));
    if (!isConnectedGame(now))
        return fail(changedGame(now, ChangedAt::BeforeWrites, 0, 0));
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

bool LiveGame::resume()
{
    // Whatever runs now: a game this pass paused is let go of, even one loaded meanwhile.
    const bool resumed = m_port->setPaused(false, nullptr);
    noteAnswer(resumed);
    return resumed;
}

QString LiveGame::stillPaused() const
{
    if (m_lost)
        //: After a message about a save into a running game; %1 = the emulator, %2 = its host and port
        return tr("Then %1 at %2 stopped answering before the game could be resumed: if %1 still runs, the "
                  "game may be paused.")
            .arg(emulator(), address());
    //: After a message about a save into a running game; %1 = why (a sentence), %2 = the emulator
    return tr("The game is still paused: %1 Resume it in %2.").arg(m_port->errorString(), emulator());
}

StatePass::WriteOutcome LiveGame::write(std::span<const FieldAt> fields, std::span<const int> baseline,
                                        std::span<const FieldChange> changes, bool overrideOtherChanges)
{
    Q_ASSERT(baseline.size() == fields.size());
    m_error.clear();
    m_note.clear();
    m_backupMade.clear();
    m_found.clear();
    m_written.clear();
    // The game runs on while the window is open: its values may have moved since.
    GameMemory::Content now = m_content;
    const std::optional<std::vector<int>> found = readFields(fields, &now);
    if (!found && m_lost) {
        fail(stoppedAnswering(LostAt::BeforeWrites));
        return WriteOutcome::Failed;
    }
    if (!isConnectedGame(now)) {
        fail(changedGame(now, ChangedAt::BeforeWrites, 0, 0));
        return WriteOutcome::Failed;
    }
    if (!found)
        return WriteOutcome::Failed;
    m_content.paused = now.paused;
    m_found = *found;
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
    // whatever happened. What runs once the pause took is the game the writes are for.
    const bool pausedHere = !m_content.paused;
    if (pausedHere) {
        now = m_content;
        const bool paused = m_port->setPaused(true, &now);
        noteAnswer(paused);
        if (m_lost) {
            fail(stoppedAnswering(LostAt::BeforeWrites));
            return WriteOutcome::Failed;
        }
        if (!isConnectedGame(now)) {
            // The pause took in the game that runs now: it is let go of again.
            const bool resumed = !paused || resume();
            fail(changedGame(now, ChangedAt::BeforeWrites, 0, toWrite.size()) +
                 (resumed ? QString() : u' ' + stillPaused()));
            return WriteOutcome::Failed;
        }
        if (!paused) {
            //: %1 = why the game could not be paused
            fail(tr("Nothing was saved into the running game: it could not be paused: %1")
                     .arg(m_port->errorString()));
            return WriteOutcome::Failed;
        }
    }
    // Each write asks what runs in the same go: once another game, or none, runs, nothing
    // more is written.
    std::optional<GameMemory::Content> changedTo;
    ChangedAt changedAt = ChangedAt::AmongWrites;
    bool wentElsewhere = false; // the write of that go went into the game that runs now
    QString unwritten;
    for (const FieldChange &change : toWrite) {
        const FieldAt &field = fields[change.field];
        now = m_content;
        const bool written = m_port->write(addressOf(field), bytesOf(change.value, field.width), &now);
        noteAnswer(written);
        if (!isConnectedGame(now)) {
            changedTo = now;
            wentElsewhere = written && !now.none;
            break;
        }
        if (!written) {
            unwritten = m_port->errorString();
            break;
        }
        m_written.push_back(change.field);
    }
    // Read back, with what runs in the same go: what the game holds now, field by field.
    size_t held = 0;
    if (!changedTo && unwritten.isEmpty() && !m_lost) {
        std::vector<FieldAt> written;
        for (const FieldChange &change : toWrite)
            written.push_back(fields[change.field]);
        now = m_content;
        const std::optional<std::vector<int>> back = readFields(written, &now);
        if (!isConnectedGame(now)) {
            changedTo = now;
            changedAt = ChangedAt::BeforeReadBack;
        } else if (!back) {
            unwritten = m_error;
        } else {
            for (size_t i = 0; i < toWrite.size(); ++i)
                held += (*back)[i] == toWrite[i].value ? 1 : 0;
        }
    }
    const bool lostAmongWrites = m_lost;
    const bool resumed = !pausedHere || resume();
    const QString pausedStill = resumed ? QString() : u' ' + stillPaused();
    if (lostAmongWrites) {
        fail(stoppedAnswering(LostAt::AmongWrites) + pausedStill);
        return WriteOutcome::Failed;
    }
    if (changedTo) {
        //: After the message that another game runs now; %1 = its name
        const QString elsewhere =
            wentElsewhere ? u' ' + tr("The value sent as %1 began to run went into it instead, at the same "
                                      "place of its work RAM.")
                                       .arg(changedTo->name)
                          : QString();
        fail(changedGame(*changedTo, changedAt, m_written.size(), toWrite.size()) + elsewhere + pausedStill);
        return WriteOutcome::Failed;
    }
    if (!unwritten.isEmpty() || held != toWrite.size()) {
        const QString why = unwritten.isEmpty()
                                //: Why a save into a running game failed; %1 and %2 = counts of values
                                ? tr("%1 of the %2 values written did not hold when read back.")
                                      .arg(toWrite.size() - held)
                                      .arg(toWrite.size())
                                : unwritten;
        //: %1 = the game's name, %2 = why; %3 = the snapshot kept before the first write
        fail(tr("The values were not all saved into %1: %2 The snapshot \"%3\" holds its work RAM as it was "
                "before this program first wrote into it.")
                 .arg(m_name, why, m_snapshotFile) +
             pausedStill);
        return WriteOutcome::Failed;
    }
    if (!resumed) {
        m_note = m_lost
                     //: %1 = the running game ("test (RetroArch)"), %2 = the emulator, %3 = its host and
                     //: port, %4 = the time of its last answer ("14:02")
                     ? tr("Your values are saved into %1 and were read back, but then %2 at %3 stopped "
                          "answering (it answered until %4) before the game could be resumed: if %2 still "
                          "runs, the game may be paused.")
                           .arg(m_name, emulator(), address(), lastAnswered())
                     //: %1 = the running game ("test (RetroArch)"), %2 = why it could not be resumed (a
                     //: sentence), %3 = the emulator
                     : tr("Your values are saved into %1 and were read back, but the game could not be "
                          "resumed: %2 It is still paused: resume it in %3.")
                           .arg(m_name, m_port->errorString(), emulator());
    }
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
    // write() is not reached on this path, so the results of the previous pass are cleared here.
    if (!kept) {
        m_note.clear();
        m_backupMade.clear();
        m_found.clear();
        fail(error);
        return WriteOutcome::Failed;
    }
    std::vector<FieldChange> changes;
    changes.reserve(fields.size());
    // Every field is listed as a change; write() drops those the game already holds.
    for (size_t i = 0; i < fields.size(); ++i)
        changes.push_back({i, (*kept)[i]});
    // Set only around this call, so that write() takes a new snapshot even if the connection has
    // one, and later saves go back to keeping one.
    m_snapshotAlways = true;
    // With the override set, differences from the baseline cannot stop the pass; kept serves as
    // baseline because it has the required length.
    const WriteOutcome outcome = write(fields, *kept, changes, true);
    m_snapshotAlways = false;
    return outcome;
}
