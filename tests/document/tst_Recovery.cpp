/*
 * Writes recovery records into the real folder that Recovery::folder() names and checks how they
 * are named, read back, refused, set aside and weighed against the state's current values. The
 * cases start from one fixed record: sample() builds it, sampleJson() passes it through
 * Recovery::write to get JSON as the writer makes it, and withValue() and withRootValue() change
 * one key of that. The refusal tests put altered bytes, ownership or permissions under the
 * sample's own file name and follow the file from read to setAside. The folder is shared state, so
 * it is emptied before each test row and once more at the end.
 */
#include "DocumentTestSupport.h"
#include "Recovery.h"
#include "RegionIndex.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <cerrno>

using Recovery::Standing;

// The recovery file on its own: written whole and read back, refused when damaged, and
// weighed against what the state file holds now.
class TestRecovery final : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void roundTrip();
    void filesOfEarlierVersions();
    // QtTest pairs a _data slot with its test by name, runs it once, and then runs the test for
    // each row it added.
    void damagedFile_data();
    void damagedFile();
    void notTheUsersOwn_data();
    void notTheUsersOwn();
    void standings_data();
    void standings();
};

namespace
{

// Nothing in these tests creates this state file; the records only name it, and the recovery
// file's name is tied to it.
const QString StatePath = QStringLiteral("/home/player/states/game.zs1");
// As a word, this field takes up HpOfFirst and HpOfFirst + 1, which the row about two values in
// one place relies on.
const qint64 HpOfFirst = Region::characterBlockOffset(1);
// A fixed process id and start time make the file name predictable: 4242 and 01:00:00.123 UTC give
// the ending -4242-20260102T010000.123Z.json.
const Recovery::Copy SampleCopy{4242, QDateTime(QDate(2026, 1, 2), QTime(1, 0, 0, 123), Qt::UTC)};

// The values of two windows, one of them a control with three fields, kept by a copy of
// the program that is not this one.
Recovery::Record sample(const QString &statePath = StatePath, const Recovery::Copy &copy = SampleCopy)
{
    Recovery::Record record;
    record.statePath = statePath;
    record.written = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC);
    record.copy = copy;
    // After the place and the label come the text shown to the user, the baseline (100, what the
    // state held when read) and the new value (-321). A negative value also exercises the sign of
    // a word.
    record.windows.push_back(
        {QStringLiteral("MainForm"),
         QStringLiteral("Main window"),
         {{{HpOfFirst, Width::Word}, QStringLiteral("Corra's HP"), QStringLiteral("-321"), 100, -321}}});
    Recovery::Window extra{QStringLiteral("ExtraStuff"), QStringLiteral("Extra Stuff"), {}};
    // The bytes get different baselines (3, 4, 5) but the same new value 15, so the standings rows
    // can tell which byte is meant. They are values 0 to 2 of window 1.
    for (int i = 0; i < Region::GoldByteCount; ++i)
        extra.values.push_back({{Region::Gold + i, Width::Byte},
                                QStringLiteral("Max Gold"),
                                QStringLiteral("ticked"),
                                3 + i,
                                15});
    // This ends up as value 3 of window 1, after the three gold bytes. The damage rows address it
    // as (1, 3), so adding a value before it would shift what they damage.
    extra.values.push_back({{Region::itemAmountOffset(0), Width::Byte},
                            QStringLiteral("Slot 1 amount"),
                            QStringLiteral("77"),
                            5,
                            77});
    record.windows.push_back(extra);
    return record;
}

// Takes the JSON from a file that Recovery::write really wrote, so the keys are the writer's own.
// The file stays in the recovery folder afterwards, which callers that list the folder have to
// allow for.
QJsonObject sampleJson()
{
    QString error;
    // QVERIFY2 returns without a value and cannot be used in a function that returns one, so a
    // failed write stops the whole run here.
    if (!Recovery::write(sample(), &error))
        qFatal("%s", qPrintable(error));
    return QJsonDocument::fromJson(Fixture::read(Recovery::fileFor(sample()))).object();
}

// The sample's JSON with one value's key set to another value.
QByteArray withValue(int window, int value, const QString &key, const QJsonValue &replacement)
{
    QJsonObject root = sampleJson();
    QJsonArray windows = root[QStringLiteral("windows")].toArray();
    QJsonObject windowObject = windows[window].toObject();
    QJsonArray values = windowObject[QStringLiteral("values")].toArray();
    QJsonObject valueObject = values[value].toObject();
    valueObject[key] = replacement;
    // Qt's JSON arrays and objects are values, and toObject() and toArray() gave copies. The
    // change reaches the root only by being put back level by level, from the innermost out.
    values[value] = valueObject;
    windowObject[QStringLiteral("values")] = values;
    windows[window] = windowObject;
    root[QStringLiteral("windows")] = windows;
    return QJsonDocument(root).toJson();
}

// The sample's JSON with one top-level key set to another value, or taken out altogether when the
// replacement is QJsonValue::Undefined, which is how a row asks for a missing key.
QByteArray withRootValue(const QString &key, const QJsonValue &replacement)
{
    QJsonObject root = sampleJson();
    if (replacement.isUndefined())
        root.remove(key);
    else
        root[key] = replacement;
    return QJsonDocument(root).toJson();
}

} // namespace

// QtTest calls this before each row, and after the _data slot has run, so the files that
// sampleJson() leaves while rows are being built are gone before the first row starts.
void TestRecovery::init()
{
    // The folder itself goes too, so a test that writes its file by hand has to call mkpath first.
    QDir(Recovery::folder()).removeRecursively();
}

void TestRecovery::cleanupTestCase()
{
    QDir(Recovery::folder()).removeRecursively();
}

void TestRecovery::roundTrip()
{
    const Recovery::Record record = sample();
    QString error;
    QVERIFY2(Recovery::write(record, &error), qPrintable(error));
    const QString file = Recovery::fileFor(record);
    QCOMPARE(Recovery::files(), QStringList{file});
    // The name carries the state and the copy of the program that kept the values.
    QVERIFY2(QFileInfo(file).fileName().endsWith(QStringLiteral("-4242-20260102T010000.123Z.json")),
             qPrintable(file));
    // Only the finished file: no temporary one is left beside it.
    QCOMPARE(QDir(Recovery::folder()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(file).fileName()});
    // Only the user may read it (on Windows, where the mode is the read-only flag, the
    // folder's ACL says so).
    FileStatus info{};
    QCOMPARE(fileSystemCalls().stat(FileSystem::encodeName(file).constData(), &info), 0);
    // st_mode also carries the file type, which the mask drops before the comparison.
    QCOMPARE(info.st_mode & 0777, 0600u);

    std::optional<Recovery::Record> back = Recovery::read(file, &error);
    QVERIFY2(back, qPrintable(error));
    QVERIFY(Recovery::sameValues(*back, record));
    // sameValues does not look at the copy: the record kept by thisCopy() further down still
    // counts as the same as this one. So the time and the copy are compared on their own.
    QCOMPARE(back->written, record.written);
    QCOMPARE(back->copy.processId, SampleCopy.processId);
    QCOMPARE(back->copy.started, SampleCopy.started);
    QCOMPARE(back->windows[1].values[3].shown, QStringLiteral("77"));

    // A newer record of the same copy replaces its file. Another copy of the program on
    // the same state (this one; one with the same process id started later) and another
    // state each get their own, which the first copy's does not touch.
    Recovery::Record newer = sample();
    // Without the second window the newer record differs from the first, so reading the file again
    // shows which of the two it holds.
    newer.windows.pop_back();
    QVERIFY2(Recovery::write(newer, &error), qPrintable(error));
    // Systems reuse process ids, so the id alone does not identify a copy; the start time, an hour
    // later here, has to give this one a different file.
    const Recovery::Copy sameIdLater{SampleCopy.processId, SampleCopy.started.addSecs(3600)};
    const QList<Recovery::Record> others{sample(StatePath, Recovery::thisCopy()),
                                         sample(StatePath, sameIdLater),
                                         sample(QStringLiteral("/home/player/states/other.zs1"))};
    for (const Recovery::Record &other : others)
        QVERIFY2(Recovery::write(other, &error), qPrintable(error));
    // The newer record took over the first one's file, so five writes leave four files: that one
    // and the three others.
    QCOMPARE(Recovery::files().size(), 4);
    const QStringList ofState = Recovery::filesFor(StatePath);
    // The first copy, this copy and the later one with the same id; the file for other.zs1 belongs
    // to another state.
    QCOMPARE(ofState.size(), 3);
    QVERIFY(ofState.contains(file));
    QVERIFY(!ofState.contains(Recovery::fileFor(others.back())));
    back = Recovery::read(file, &error);
    QVERIFY2(back, qPrintable(error));
    QVERIFY(Recovery::sameValues(*back, newer));
    QVERIFY(!Recovery::sameValues(*back, record));
    back = Recovery::read(Recovery::fileFor(others.front()), &error);
    QVERIFY2(back, qPrintable(error));
    QCOMPARE(back->copy.processId, QCoreApplication::applicationPid());
    QVERIFY(Recovery::sameValues(*back, record));

    // Each state of a file of several has files of its own, which name it.
    Recovery::Record slot = sample(QStringLiteral("/home/player/states/test.bsz"));
    // Copied before either entry is set, so the two records differ in stateEntry alone.
    Recovery::Record undo = slot;
    slot.stateEntry = QStringLiteral("Quick/Slot 1.bst");
    undo.stateEntry = QStringLiteral("Quick/Undo.bst");
    QVERIFY2(Recovery::write(slot, &error), qPrintable(error));
    QVERIFY2(Recovery::write(undo, &error), qPrintable(error));
    QCOMPARE(Recovery::filesFor(slot.statePath, slot.stateEntry), QStringList{Recovery::fileFor(slot)});
    QCOMPARE(Recovery::filesFor(undo.statePath, undo.stateEntry), QStringList{Recovery::fileFor(undo)});
    // Asking for the path without an entry does not gather the files of its entries.
    QVERIFY(Recovery::filesFor(slot.statePath).isEmpty());
    back = Recovery::read(Recovery::fileFor(undo), &error);
    QVERIFY2(back, qPrintable(error));
    QCOMPARE(back->stateEntry, undo.stateEntry);
    // The values are equal and only the entry differs, so sameValues does take the entry into
    // account.
    QVERIFY(!Recovery::sameValues(*back, slot));
}

// A file an earlier version wrote (version 1: one per state, no copy named) is found and
// read as it is.
void TestRecovery::filesOfEarlierVersions()
{
    // Turns the current JSON into version 1 by lowering the number and removing the two keys that
    // name the copy.
    QJsonObject root = sampleJson();
    root[QStringLiteral("version")] = 1;
    root.remove(QStringLiteral("process"));
    root.remove(QStringLiteral("started"));
    Recovery::Record earlier = sample();
    // With an empty copy, fileFor gives the name without process id and start. Under a name that
    // carries them, a version 1 file is refused as damaged.
    earlier.copy = {};
    const QString file = Recovery::fileFor(earlier);
    QVERIFY(QDir().mkpath(Recovery::folder()));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(QJsonDocument(root).toJson());
    out.close();
    // The default permissions depend on the umask and might let the group write, which read
    // refuses as not the user's own.
    QVERIFY(out.setPermissions(QFile::ReadOwner | QFile::WriteOwner));

    QVERIFY2(QFileInfo(file).fileName().contains(
                 QRegularExpression(QStringLiteral("^recovery-[0-9a-f]{64}\\.json$"))),
             qPrintable(file));
    // The check is contains and not equality because sampleJson() left the sample's own file for
    // the same state beside this one.
    QVERIFY(Recovery::filesFor(StatePath).contains(file));
    QString error;
    const std::optional<Recovery::Record> back = Recovery::read(file, &error);
    QVERIFY2(back, qPrintable(error));
    QVERIFY(Recovery::sameValues(*back, sample()));
    // The missing keys come back as process id 0 and an invalid start time, not as a refusal.
    QCOMPARE(back->copy.processId, qint64(0));
    QVERIFY(!back->copy.started.isValid());
}

// A row gives the whole contents of the file and a part of the message expected for it. The test
// puts the contents under the sample's file name, so a row can also be wrong by disagreeing with
// that name.
void TestRecovery::damagedFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");

    const QString notAField = QStringLiteral("not a field this program edits");
    QTest::newRow("empty") << QByteArray() << "not readable as JSON";
    QTest::newRow("cut short") << QJsonDocument(sampleJson()).toJson().left(40) << "not readable as JSON";
    QTest::newRow("not JSON") << QByteArray("{\"format\": ") << "not readable as JSON";
    QTest::newRow("a JSON list") << QByteArray("[1, 2]") << "not a recovery file of this program";
    QTest::newRow("another format") << withRootValue(QStringLiteral("format"), QStringLiteral("notes"))
                                    << "not a recovery file of this program";
    QTest::newRow("a later version") << withRootValue(QStringLiteral("version"), 3)
                                     << "another version of this program";
    QTest::newRow("no process") << withRootValue(QStringLiteral("process"), QJsonValue::Undefined)
                                << "does not tell which copy of the program kept it";
    QTest::newRow("no start") << withRootValue(QStringLiteral("started"), QStringLiteral("at noon"))
                              << "does not tell which copy of the program kept it";
    // The name says 4242 and the contents say 4243.
    QTest::newRow("another copy than its name") << withRootValue(QStringLiteral("process"), 4243)
                                                << "another copy of the program than the one its name";
    // Version 1 names no copy; in a file named after one, it is not what its name says.
    QTest::newRow("version 1 under a copy's name")
        << withRootValue(QStringLiteral("version"), 1) << "another copy of the program than the one its name";
    QTest::newRow("no state") << withRootValue(QStringLiteral("state"), QJsonValue::Undefined)
                              << "names no state file";
    QTest::newRow("a relative state path")
        << withRootValue(QStringLiteral("state"), QStringLiteral("game.zs1")) << "names no state file";
    QTest::newRow("no time") << withRootValue(QStringLiteral("written"), QStringLiteral("yesterday"))
                             << "no valid time";
    QTest::newRow("no windows") << withRootValue(QStringLiteral("windows"), QJsonArray())
                                << "holds no values";
    // One past what a byte holds; the next row goes one below what a signed word holds, and does
    // so in the baseline, so both numbers of a value are range-checked.
    QTest::newRow("byte above 255") << withValue(1, 0, QStringLiteral("value"), 256) << notAField;
    QTest::newRow("word below -32768") << withValue(0, 0, QStringLiteral("baseline"), -32769) << notAField;
    QTest::newRow("fraction") << withValue(1, 3, QStringLiteral("value"), 7.5) << notAField;
    QTest::newRow("value as text") << withValue(1, 3, QStringLiteral("value"), QStringLiteral("7"))
                                   << notAField;
    QTest::newRow("width 3") << withValue(1, 3, QStringLiteral("width"), 3) << notAField;
    QTest::newRow("in the header") << withValue(1, 3, QStringLiteral("offset"), 0) << notAField;
    QTest::newRow("word past the last place")
        << withValue(0, 0, QStringLiteral("offset"), double(Region::enemyMaxHpOffset(2) + 1)) << notAField;
    // Moves the one-byte amount onto the second byte of the HP word. The offsets differ, so
    // comparing offsets alone would not find the overlap.
    QTest::newRow("two values in one place")
        << withValue(1, 3, QStringLiteral("offset"), double(HpOfFirst + 1)) << "for the same place";
    QTest::newRow("another state's values")
        << withRootValue(QStringLiteral("state"), QStringLiteral("/home/player/states/other.zs1"))
        << "another state file than the one its name stands for";
    // 1048577 spaces, one byte over 1 MiB. They are not JSON either, so getting this reason shows
    // that the size is judged before the parsing.
    QTest::newRow("larger than any") << QByteArray((1 << 20) + 1, ' ') << "larger than any";
}

void TestRecovery::damagedFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    const QString file = Recovery::fileFor(sample());
    QVERIFY(QDir().mkpath(Recovery::folder()));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(out.write(contents), contents.size());
    out.close();
    QVERIFY(out.setPermissions(QFile::ReadOwner | QFile::WriteOwner));

    QString error;
    // Starts with the other refusal, so that Damaged can only have come from read.
    Recovery::Refusal refusal = Recovery::Refusal::NotTheUsers;
    QVERIFY(!Recovery::read(file, &error, &refusal));
    QVERIFY2(error.contains(QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(file))), qPrintable(error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QCOMPARE(refusal, Recovery::Refusal::Damaged);
    // The refusal decides the suffix: Damaged gives .damaged, NotTheUsers gives .not-yours. With
    // the new name the file drops out of files().
    const std::optional<QString> aside = Recovery::setAside(file, refusal, &error);
    QCOMPARE(aside.value_or(QString()), file + QStringLiteral(".damaged"));
    QCOMPARE(Recovery::files(), QStringList());
}

void TestRecovery::notTheUsersOwn_data()
{
    QTest::addColumn<bool>("otherOwner");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("reason"); // empty: offered as the user's

    // The mode is the harmless 0600, so the owner alone is what gets this file refused.
    QTest::newRow("another user's") << true << 0600 << "it belongs to another user (user id 65534)";
    QTest::newRow("group may write") << false << 0620
                                     << "other users may write into it (its permissions are 0620)";
    QTest::newRow("anyone may write")
        << false << 0602 << "other users may write into it (its permissions are 0602)";
    // Being readable by others is no ground for refusal; what counts is who could have written the
    // values.
    QTest::newRow("others may read only") << false << 0644 << "";
}

// A recovery file that someone else owns or may have written is not read as the user's
// own values; it is set aside under a name that is never offered.
void TestRecovery::notTheUsersOwn()
{
    QFETCH(bool, otherOwner);
    QFETCH(int, mode);
    QFETCH(QString, reason);
#ifdef _WIN32
    // A file's mode there has only the read-only flag (FileStatus): who else may write
    // into it is its ACL's. And giving a file to another owner takes a privilege
    // (SeRestorePrivilege) that a player's account does not hold.
    if (otherOwner || (mode & 022) != 0)
        QSKIP("No group or other write bits, nor another owner, on Windows: the mode holds only the "
              "read-only flag, and giving a file away takes a privilege");
#endif
    QString error;
    QVERIFY2(Recovery::write(sample(), &error), qPrintable(error));
    const QString file = Recovery::fileFor(sample());
    const FileSystemCalls &calls = fileSystemCalls();
    const int fd = calls.open(FileSystem::encodeName(file).constData(), O_RDWR);
    QVERIFY2(fd >= 0, qPrintable(FileSystem::reasonOf(errno)));
    // A failing QVERIFY2 returns from the test at once, and the guard then closes the descriptor.
    auto closeAtEnd = qScopeGuard([&] { calls.close(fd); });
    if (otherOwner) {
        if (FileSystem::thisUser() != 0)
            QFAIL("Giving the recovery file to another user needs root; this test runs as another user.");
        QVERIFY2(calls.fchown(fd, 65534, 65534) == 0, qPrintable(FileSystem::reasonOf(errno)));
    }
    QVERIFY2(calls.fchmod(fd, FileMode(mode)) == 0, qPrintable(FileSystem::reasonOf(errno)));
    QCOMPARE(calls.close(fd), 0);
    // The descriptor was just closed above; letting the guard close it again could hit another
    // file that had been given the same number.
    closeAtEnd.dismiss();

    // Starts as Damaged so that NotTheUsers has to be set by read.
    Recovery::Refusal refusal = Recovery::Refusal::Damaged;
    const std::optional<Recovery::Record> record = Recovery::read(file, &error, &refusal);
    if (reason.isEmpty()) {
        QVERIFY2(record, qPrintable(error));
        QVERIFY(Recovery::sameValues(*record, sample()));
        return;
    }
    QVERIFY(!record);
    QCOMPARE(refusal, Recovery::Refusal::NotTheUsers);
    QCOMPARE(error, QStringLiteral("The recovery file \"%1\" is not offered as your own unsaved values: %2.")
                        .arg(QDir::toNativeSeparators(file), reason));
    const std::optional<QString> aside = Recovery::setAside(file, refusal, &error);
    QCOMPARE(aside.value_or(QString()), file + QStringLiteral(".not-yours"));
    // Setting aside renames the file and does not delete it, so its contents can still be looked
    // at.
    QVERIFY(QFileInfo::exists(*aside));
    QCOMPARE(Recovery::files(), QStringList());
}

// A value that equals the record's new value is InFile, one that equals the baseline is Pending,
// and anything else is a Conflict. For HP, with baseline 100 and new value -321, a current 100 is
// Pending, -321 is InFile and 90 is a Conflict.
void TestRecovery::standings_data()
{
    // In the sample's order: HP, the three gold bytes, the amount.
    QTest::addColumn<QList<int>>("current");
    QTest::addColumn<QList<int>>("expected");
    // The standings travel as ints so that QCOMPARE can compare and print the lists.
    const int P = int(Standing::Pending), I = int(Standing::InFile), C = int(Standing::Conflict);
    QTest::newRow("as read") << QList<int>{100, 3, 4, 5, 5} << QList<int>{P, P, P, P, P};
    QTest::newRow("written already") << QList<int>{-321, 15, 15, 15, 77} << QList<int>{I, I, I, I, I};
    QTest::newRow("HP changed since") << QList<int>{90, 3, 4, 5, 5} << QList<int>{C, P, P, P, P};
    // Max Gold's three bytes are written together or not at all.
    QTest::newRow("one gold byte changed since") << QList<int>{100, 3, 9, 5, 5} << QList<int>{P, C, C, C, P};
    // The middle byte already holds its new 15 while the others hold their baselines 3 and 5. That
    // is no conflict, so the group stays writable and each byte keeps its own standing.
    QTest::newRow("one gold byte written already")
        << QList<int>{100, 3, 15, 5, 5} << QList<int>{P, P, I, P, P};
    // An amount of 6 is neither the baseline 5 nor the new 77. Its conflict does not spread to the
    // other fields, unlike one within the gold bytes.
    QTest::newRow("amount changed since, HP written")
        << QList<int>{-321, 3, 4, 5, 6} << QList<int>{I, P, P, P, C};
}

void TestRecovery::standings()
{
    QFETCH(QList<int>, current);
    QFETCH(QList<int>, expected);
    const Recovery::Record record = sample();
    // assess matches current values to fields by position, so a row needs exactly one number for
    // each field, across both windows in order.
    QCOMPARE(Recovery::fields(record).size(), size_t(current.size()));
    const std::vector<int> values(current.begin(), current.end());
    QList<int> standings;
    for (Standing standing : Recovery::assess(record, values))
        standings.append(int(standing));
    QCOMPARE(standings, expected);
}

// Recovery needs no window here, so the tests run under a plain QCoreApplication without a
// display.
QTEST_GUILESS_MAIN(TestRecovery)
#include "tst_Recovery.moc"
