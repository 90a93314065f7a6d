// Another program's step at an exact moment of a save or a restore, run through the
// interleave of the system-call table: each row names the moment, the step (an emulator
// renaming its save in, rewriting the file in place, changing one of the pass's own
// fields, emptying the file, emptying it and writing a moment later) and the way the
// state is written (a ZSNES state in place, a packed state through a new file swapped
// in, a packed state in place), with what must come of it: the outcome, what the file
// holds, what is kept in the backups folder and the message. No row depends on how
// fast anything runs.

#include "Backups.h"
#include "CharacterTable.h"
#include "DocumentTestSupport.h"
#include "FormatFixtures.h"
#include "Recovery.h"
#include "RegionIndex.h"
#include "StateDocument.h"
#include "StateFormats.h"

#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <functional>

#include <fcntl.h>
#include <unistd.h>

using namespace FormatFixtures;
using Outcome = SaveStateFile::WriteOutcome;

Q_DECLARE_METATYPE(PassMoment)

namespace
{

// The field every save changes, and the word just before it, which only the other
// program changes: inside the span a ZSNES pass reads back.
const FieldAt HpOfCorra{Region::characterBlockOffset(1), Width::Word};
const FieldAt Neighbour{Region::characterBlockOffset(1) - 2, Width::Word};
constexpr int OurHp = 321;
constexpr int TheirHp = 777;
constexpr int TheirNeighbour = 4321;

enum class Way {
    ZsnesInPlace,  // a ZSNES state: the changed bytes written into the file
    PackedSwapped, // a packed state: a new file swapped in
    PackedInPlace, // a packed state with a second name: its new contents written over it
};

enum class Step {
    RenameIn,       // the other program renames a new save over the path (Neighbour changed)
    RewriteInPlace, // it empties the file and writes its save into it (Neighbour changed)
    OwnField,       // as RewriteInPlace, with the pass's own field changed too
    Empty,          // it empties the file and leaves it so
    StallThenWrite, // it empties the file, and writes its save at the pass's next moment
};

// What the path must hold at the end.
enum class Holds {
    Ours,          // the state as read, with the pass's change
    TheirsAndOurs, // the other program's save, with the pass's change
    Theirs,        // the other program's save alone
    TheirOwnField, // the other program's save that changed the pass's own field
    Nothing,       // an empty file
};

QByteArray wramWith(std::initializer_list<std::pair<FieldAt, int>> values)
{
    QByteArray wram = patternedWram();
    for (const auto &[field, value] : values)
        encodeField(wram, {field.offset - StateFormats::ZsnesWram, field.width}, value);
    return wram;
}

QByteArray stateOf(Way way, const QByteArray &wram)
{
    return way == Way::ZsnesInPlace ? zsnesState(wram) : rzip(snes9xStream(wram));
}

QByteArray wramOf(const QByteArray &file)
{
    if (StateFormats::isZsnes(file))
        return file.mid(StateFormats::ZsnesWram, StateFormats::WramSize);
    StateFormats::Problem problem;
    const std::optional<StateFormats::DecodedState> state = StateFormats::decode(file, &problem);
    return state ? state->stream.mid(state->wram, StateFormats::WramSize) : QByteArray();
}

void rewriteInPlace(const QString &path, const QByteArray &bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    QCOMPARE(::close(fd), 0);
}

void renameIn(const QString &path, const QByteArray &bytes)
{
    const QString fresh = path + QStringLiteral(".emulator");
    QFile file(fresh);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();
    QCOMPARE(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()), 0);
}

// Runs step on path once, at moment; a stalled step writes at the moment after.
class OtherProgram final
{
public:
    OtherProgram(PassMoment moment, Step step, QString path, QByteArray theirs)
        : m_moment(moment), m_step(step), m_path(std::move(path)), m_theirs(std::move(theirs))
    {
        fileSystemCalls().interleave = [this](PassMoment reached) { onMoment(reached); };
    }
    ~OtherProgram() { fileSystemCalls().interleave = nullptr; }
    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;

    bool tookItsStep() const { return m_done; }

private:
    void onMoment(PassMoment reached)
    {
        if (m_stalled) {
            m_stalled = false;
            rewriteInPlace(m_path, m_theirs);
            return;
        }
        if (m_done || reached != m_moment)
            return;
        m_done = true;
        switch (m_step) {
        case Step::RenameIn:
            renameIn(m_path, m_theirs);
            break;
        case Step::RewriteInPlace:
        case Step::OwnField:
            rewriteInPlace(m_path, m_theirs);
            break;
        case Step::Empty:
            rewriteInPlace(m_path, QByteArray());
            break;
        case Step::StallThenWrite:
            rewriteInPlace(m_path, QByteArray());
            m_stalled = true;
            break;
        }
    }

    PassMoment m_moment;
    Step m_step;
    QString m_path;
    QByteArray m_theirs;
    bool m_done = false;
    bool m_stalled = false;
};

QStringList keptSaves()
{
    QStringList kept;
    for (const Backups::Backup &backup : Backups::backupsOf(QStringLiteral("game.zst")))
        if (backup.otherProgram)
            kept << backup.path;
    for (const Backups::Backup &backup : Backups::backupsOf(QStringLiteral("game.state")))
        if (backup.otherProgram)
            kept << backup.path;
    return kept;
}

} // namespace

class TestInterleavings final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void anotherProgramsStepAtEachMoment_data();
    void anotherProgramsStepAtEachMoment();
    void recoveryFileFaults_data();
    void recoveryFileFaults();
};

void TestInterleavings::init()
{
    // Without a folder for the program's data (no home folder), QDir would stand for the
    // working folder.
    QVERIFY(!Backups::folder().isEmpty() && !Recovery::folder().isEmpty());
    QDir(Backups::folder()).removeRecursively();
    QDir(Recovery::folder()).removeRecursively();
    fileSystemCalls() = systemFileCalls();
}

void TestInterleavings::anotherProgramsStepAtEachMoment_data()
{
    QTest::addColumn<bool>("restore");
    QTest::addColumn<Way>("way");
    QTest::addColumn<PassMoment>("moment");
    QTest::addColumn<Step>("step");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<Holds>("holds");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("message"); // in the error (Failed) or the note (Written); empty: none

    using M = PassMoment;
    const QString sameMoment = QStringLiteral("at the same moment as this program");
    const QString tookTheirPlace = QStringLiteral("its save took their place");
    const QString tookOurPlace = QStringLiteral("its save took the place of this program's");
    const QString keptIn = QStringLiteral("The other program's save is kept in");
    const QString newFile = QStringLiteral("put a new file in the place of");
    const QString cutShort = QStringLiteral("emptied or cut short");

    struct Row {
        const char *name;
        Way way;
        M moment;
        Step step;
        Outcome outcome;
        Holds holds;
        bool kept;
        QString message;
    };
    const Row saves[] = {
        // A ZSNES state, written in place.
        {"in place, after the read, rewritten",
         Way::ZsnesInPlace,
         M::AfterRead,
         Step::RewriteInPlace,
         Outcome::Written,
         Holds::TheirsAndOurs,
         false,
         {}},
        {"in place, after the read, own field",
         Way::ZsnesInPlace,
         M::AfterRead,
         Step::OwnField,
         Outcome::Conflict,
         Holds::TheirOwnField,
         false,
         {}},
        {"in place, after the read, renamed in",
         Way::ZsnesInPlace,
         M::AfterRead,
         Step::RenameIn,
         Outcome::Conflict,
         Holds::Theirs,
         false,
         {}},
        {"in place, before the check, own field",
         Way::ZsnesInPlace,
         M::BeforeStampCheck,
         Step::OwnField,
         Outcome::Conflict,
         Holds::TheirOwnField,
         false,
         {}},
        {"in place, before the first write, rewritten", Way::ZsnesInPlace, M::BeforeFirstWrite,
         Step::RewriteInPlace, Outcome::Written, Holds::TheirsAndOurs, false, sameMoment},
        {"in place, after the last write, rewritten", Way::ZsnesInPlace, M::AfterLastWrite,
         Step::RewriteInPlace, Outcome::Failed, Holds::Theirs, false, tookTheirPlace},
        {"in place, after the last write, renamed in", Way::ZsnesInPlace, M::AfterLastWrite, Step::RenameIn,
         Outcome::Failed, Holds::Theirs, false, newFile},
        {"in place, after the last write, emptied", Way::ZsnesInPlace, M::AfterLastWrite, Step::Empty,
         Outcome::Failed, Holds::Nothing, false, cutShort},
        {"in place, before the read back, stalled", Way::ZsnesInPlace, M::BeforeReadBack,
         Step::StallThenWrite, Outcome::Failed, Holds::Theirs, false, tookTheirPlace},
        {"in place, during the backup, rewritten",
         Way::ZsnesInPlace,
         M::BackupCopy,
         Step::RewriteInPlace,
         Outcome::Written,
         Holds::TheirsAndOurs,
         false,
         {}},
        // A packed state, through a new file swapped in.
        {"swapped, after the read, rewritten",
         Way::PackedSwapped,
         M::AfterRead,
         Step::RewriteInPlace,
         Outcome::Written,
         Holds::TheirsAndOurs,
         false,
         {}},
        {"swapped, before the check, rewritten",
         Way::PackedSwapped,
         M::BeforeStampCheck,
         Step::RewriteInPlace,
         Outcome::Written,
         Holds::TheirsAndOurs,
         false,
         {}},
        {"swapped, before the check, own field",
         Way::PackedSwapped,
         M::BeforeStampCheck,
         Step::OwnField,
         Outcome::Conflict,
         Holds::TheirOwnField,
         false,
         {}},
        {"swapped, before the swap, renamed in", Way::PackedSwapped, M::BeforeSwap, Step::RenameIn,
         Outcome::Written, Holds::Ours, true, keptIn},
        {"swapped, before the swap, rewritten", Way::PackedSwapped, M::BeforeSwap, Step::RewriteInPlace,
         Outcome::Written, Holds::Ours, true, keptIn},
        {"swapped, after the swap, renamed in", Way::PackedSwapped, M::AfterSwap, Step::RenameIn,
         Outcome::Failed, Holds::Theirs, false, tookOurPlace},
        {"swapped, after the swap, rewritten", Way::PackedSwapped, M::AfterSwap, Step::RewriteInPlace,
         Outcome::Failed, Holds::Theirs, false, tookOurPlace},
        {"swapped, during the backup, rewritten",
         Way::PackedSwapped,
         M::BackupCopy,
         Step::RewriteInPlace,
         Outcome::Written,
         Holds::TheirsAndOurs,
         false,
         {}},
        // A packed state with a second name, written over in place.
        {"packed in place, after the read, rewritten",
         Way::PackedInPlace,
         M::AfterRead,
         Step::RewriteInPlace,
         Outcome::Written,
         Holds::TheirsAndOurs,
         false,
         {}},
        {"packed in place, before the check, own field",
         Way::PackedInPlace,
         M::BeforeStampCheck,
         Step::OwnField,
         Outcome::Conflict,
         Holds::TheirOwnField,
         false,
         {}},
        {"packed in place, after the last write, rewritten", Way::PackedInPlace, M::AfterLastWrite,
         Step::RewriteInPlace, Outcome::Failed, Holds::Theirs, false, tookOurPlace},
    };
    for (const Row &row : saves) {
        QTest::newRow(row.name) << false << row.way << row.moment << row.step << row.outcome << row.holds
                                << row.kept << row.message;
    }
    // A restore puts the backup (the state as read, with the pass's change) in place
    // the way a packed save does, for every format.
    const Row restores[] = {
        {"restore, after the read, rewritten",
         Way::ZsnesInPlace,
         M::AfterRead,
         Step::RewriteInPlace,
         Outcome::Written,
         Holds::Ours,
         false,
         {}},
        {"restore, before the swap, renamed in", Way::ZsnesInPlace, M::BeforeSwap, Step::RenameIn,
         Outcome::Written, Holds::Ours, true, QStringLiteral("the backup took the place of that save")},
        {"restore, after the swap, rewritten", Way::PackedSwapped, M::AfterSwap, Step::RewriteInPlace,
         Outcome::Failed, Holds::Theirs, false, QStringLiteral("The backup was not restored")},
    };
    for (const Row &row : restores) {
        QTest::newRow(row.name) << true << row.way << row.moment << row.step << row.outcome << row.holds
                                << row.kept << row.message;
    }
}

void TestInterleavings::anotherProgramsStepAtEachMoment()
{
    QFETCH(bool, restore);
    QFETCH(Way, way);
    QFETCH(PassMoment, moment);
    QFETCH(Step, step);
    QFETCH(Outcome, outcome);
    QFETCH(Holds, holds);
    QFETCH(bool, kept);
    QFETCH(QString, message);

    QTemporaryDir dir;
    const QString name = way == Way::ZsnesInPlace ? QStringLiteral("game.zst") : QStringLiteral("game.state");
    const QByteArray original = stateOf(way, patternedWram());
    const QString path = Fixture::write(dir, name, original);
    if (way == Way::PackedInPlace)
        QCOMPARE(::link(QFile::encodeName(path).constData(),
                        QFile::encodeName(dir.filePath("second")).constData()),
                 0);
    const QByteArray theirs =
        stateOf(way, step == Step::OwnField ? wramWith({{HpOfCorra, TheirHp}, {Neighbour, TheirNeighbour}})
                                            : wramWith({{Neighbour, TheirNeighbour}}));
    // What a restore puts back: a backup that holds the state with the pass's change.
    const QString backup = Fixture::write(dir, QStringLiteral("chosen.") + QFileInfo(name).suffix(),
                                          stateOf(way, wramWith({{HpOfCorra, OurHp}})));

    StateDocument document;
    QVERIFY(openDocument(document, path));
    const std::array<FieldAt, 1> fields{HpOfCorra};
    const std::optional<std::vector<int>> baseline = document.read(fields);
    QVERIFY(baseline);
    const FieldChange change{0, OurHp};

    Outcome ended;
    {
        OtherProgram other(moment, step, path, theirs);
        ended = restore ? document.restore(backup, fields) : document.write(fields, *baseline, {&change, 1});
        QVERIFY2(other.tookItsStep(), "the pass never reached the row's moment");
    }
    const SaveStateFile &pass = document.lastPass();
    QVERIFY2(ended == outcome, qPrintable(QStringLiteral("outcome %1, expected %2: %3")
                                              .arg(int(ended))
                                              .arg(int(outcome))
                                              .arg(pass.errorString())));
    const QString said = ended == Outcome::Failed ? pass.errorString() : pass.note();
    if (message.isEmpty())
        QVERIFY2(said.isEmpty(), qPrintable(said));
    else
        QVERIFY2(said.contains(message), qPrintable(said));

    const QByteArray now = Fixture::read(path);
    switch (holds) {
    case Holds::Ours:
        COMPARE_BYTES(wramOf(now), wramWith({{HpOfCorra, OurHp}}));
        break;
    case Holds::TheirsAndOurs:
        COMPARE_BYTES(wramOf(now), wramWith({{HpOfCorra, OurHp}, {Neighbour, TheirNeighbour}}));
        break;
    case Holds::Theirs:
    case Holds::TheirOwnField:
        COMPARE_BYTES(now, theirs);
        break;
    case Holds::Nothing:
        QCOMPARE(now.size(), 0);
        break;
    }
    const QStringList keptFiles = keptSaves();
    QCOMPARE(keptFiles.size(), kept ? 1 : 0);
    if (kept) {
        COMPARE_BYTES(Fixture::read(keptFiles.front()), theirs);
        QVERIFY2(said.contains(keptFiles.front()), qPrintable(said));
    }
    // Nothing of the pass is left beside the state.
    for (const QString &entry : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        QVERIFY2(!entry.startsWith(u'.'), qPrintable(entry));
}

namespace
{

int failingFsync(int)
{
    errno = EIO;
    return -1;
}

ssize_t failingPwrite(int, const void *, size_t, off_t)
{
    errno = ENOSPC;
    return -1;
}

int failingRename(const char *, const char *)
{
    errno = EXDEV;
    return -1;
}

} // namespace

void TestInterleavings::recoveryFileFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("the flush fails") << "flush" << qt_error_string(EIO);
    QTest::newRow("the write fails") << "write" << qt_error_string(ENOSPC);
    QTest::newRow("the rename fails") << "rename" << qt_error_string(EXDEV);
}

void TestInterleavings::recoveryFileFaults()
{
    // A recovery file takes its name only once its data is on the disk: any failure on
    // the way leaves no recovery file, no partial one, and says why.
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    Recovery::Record record;
    record.statePath = QStringLiteral("/tmp/a state.zst");
    record.written = QDateTime::currentDateTimeUtc();
    Recovery::Window window;
    window.id = QStringLiteral("MainForm");
    window.caption = QStringLiteral("Main window");
    window.values.push_back({HpOfCorra, QStringLiteral("Corra's HP"), QStringLiteral("321"), 100, 321});
    record.windows.push_back(window);
    bool dataWritten = false;
    fileSystemCalls().interleave = [&](PassMoment moment) {
        dataWritten |= moment == PassMoment::RecoveryWrite;
    };
    if (fault == u"flush")
        fileSystemCalls().fsync = failingFsync;
    else if (fault == u"write")
        fileSystemCalls().pwrite = failingPwrite;
    else
        fileSystemCalls().rename = failingRename;
    QString error;
    const bool written = Recovery::write(record, &error);
    fileSystemCalls() = systemFileCalls();
    QVERIFY(!written);
    QVERIFY2(error.contains(reason), qPrintable(error));
    QCOMPARE(dataWritten, fault != u"write");
    QVERIFY(!QFileInfo::exists(Recovery::fileFor(record)));
    QCOMPARE(QDir(Recovery::folder()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

QTEST_GUILESS_MAIN(TestInterleavings)
#include "tst_Interleavings.moc"
