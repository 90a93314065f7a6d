/*
 * Writes a sample record through Recovery, then checks what reading gives back, which damaged
 * contents are refused and with what reason, and how each value stands against the state's current
 * ones. Most damaged contents start from the JSON that Recovery itself wrote, with one key
 * altered, so that a row fails for that key alone. The tests share one folder on disk, emptied
 * before each of them, and the positions of the sample's values are relied on throughout.
 */
#include "DocumentTestSupport.h"
#include "Recovery.h"
#include "RegionIndex.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <sys/stat.h>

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
    void damagedFile_data();
    void damagedFile();
    void standings_data();
    void standings();
};

namespace
{

// No test creates this file. The path fills the record's state and, through fileFor, decides the
// recovery file's name.
const QString StatePath = QStringLiteral("/home/player/states/game.zs1");
const qint64 HpOfFirst = Region::characterBlockOffset(1);

// The values of two windows, one of them a control with three fields.
Recovery::Record sample(const QString &statePath = StatePath)
{
    // Each value holds its place, a label, the text shown, the baseline read from the state and
    // the new value: HP was 100 and is to become -321. The order matters, since rows and tests
    // address values by window and index.
    Recovery::Record record;
    record.statePath = statePath;
    record.written = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC);
    record.windows.push_back(
        {QStringLiteral("MainForm"),
         QStringLiteral("Main window"),
         {{{HpOfFirst, Width::Word}, QStringLiteral("Corra's HP"), QStringLiteral("-321"), 100, -321}}});
    Recovery::Window extra{QStringLiteral("ExtraStuff"), QStringLiteral("Extra Stuff"), {}};
    // The three bytes share one label and text; their baselines are 3, 4 and 5, and each is to
    // become 15.
    for (int i = 0; i < Region::GoldByteCount; ++i)
        extra.values.push_back({{Region::Gold + i, Width::Byte},
                                QStringLiteral("Max Gold"),
                                QStringLiteral("ticked"),
                                3 + i,
                                15});
    // Follows the three gold bytes, so it is value 3 of window 1, the one most of the damaged rows
    // alter.
    extra.values.push_back({{Region::itemAmountOffset(0), Width::Byte},
                            QStringLiteral("Slot 1 amount"),
                            QStringLiteral("77"),
                            5,
                            77});
    record.windows.push_back(extra);
    return record;
}

QJsonObject sampleJson()
{
    // Leaves the sample's file in the recovery folder as a side effect. A failure ends the whole
    // program, because QVERIFY returns without a value and so cannot be used in a function that
    // returns one.
    QString error;
    if (!Recovery::write(sample(), &error))
        qFatal("%s", qPrintable(error));
    return QJsonDocument::fromJson(Fixture::read(Recovery::fileFor(StatePath))).object();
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
    // toArray and toObject return copies, so the change has to be put back level by level, from
    // the value out to the root; leaving out one step would lose it.
    values[value] = valueObject;
    windowObject[QStringLiteral("values")] = values;
    windows[window] = windowObject;
    root[QStringLiteral("windows")] = windows;
    return QJsonDocument(root).toJson();
}

QByteArray withRootValue(const QString &key, const QJsonValue &replacement)
{
    // An Undefined replacement takes the key out altogether, which is how a row asks for a missing
    // one.
    QJsonObject root = sampleJson();
    if (replacement.isUndefined())
        root.remove(key);
    else
        root[key] = replacement;
    return QJsonDocument(root).toJson();
}

} // namespace

void TestRecovery::init()
{
    // Qt Test runs this before each data row as well, and after the _data function, so the file
    // that sampleJson left while the rows were built is gone by then.
    QDir(Recovery::folder()).removeRecursively();
}

void TestRecovery::cleanupTestCase()
{
    // init clears only ahead of a test, so what the last one wrote is removed here.
    QDir(Recovery::folder()).removeRecursively();
}

void TestRecovery::roundTrip()
{
    const Recovery::Record record = sample();
    QString error;
    QVERIFY2(Recovery::write(record, &error), qPrintable(error));
    const QString file = Recovery::fileFor(StatePath);
    QCOMPARE(Recovery::files(), QStringList{file});
    // Only the finished file: no temporary one is left beside it.
    QCOMPARE(QDir(Recovery::folder()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(file).fileName()});
    // The file must be readable and writable by its owner alone. The mask drops the file type bits
    // that st_mode also carries.
    struct stat info = {};
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, 0600u);

    std::optional<Recovery::Record> back = Recovery::read(file, &error);
    QVERIFY2(back, qPrintable(error));
    QVERIFY(Recovery::sameValues(*back, record));
    QCOMPARE(back->written, record.written);
    QCOMPARE(back->windows[1].values[3].shown, QStringLiteral("77"));

    // A newer record of the same state replaces the file; another state gets its own.
    Recovery::Record newer = sample();
    // With one window fewer, the record read back can match only if the old contents were
    // replaced, not added to.
    newer.windows.pop_back();
    QVERIFY2(Recovery::write(newer, &error), qPrintable(error));
    QVERIFY2(Recovery::write(sample(QStringLiteral("/home/player/states/other.zs1")), &error),
             qPrintable(error));
    QCOMPARE(Recovery::files().size(), 2);
    back = Recovery::read(file, &error);
    QVERIFY2(back, qPrintable(error));
    QVERIFY(Recovery::sameValues(*back, newer));
    QVERIFY(!Recovery::sameValues(*back, record));
}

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
    QTest::newRow("another version") << withRootValue(QStringLiteral("version"), 2)
                                     << "another version of this program";
    QTest::newRow("no state") << withRootValue(QStringLiteral("state"), QJsonValue::Undefined)
                              << "names no state file";
    QTest::newRow("a relative state path")
        << withRootValue(QStringLiteral("state"), QStringLiteral("game.zs1")) << "names no state file";
    QTest::newRow("no time") << withRootValue(QStringLiteral("written"), QStringLiteral("yesterday"))
                             << "no valid time";
    QTest::newRow("no windows") << withRootValue(QStringLiteral("windows"), QJsonArray())
                                << "holds no values";
    // A byte holds 0 to 255 and a word is signed, from -32768 to 32767, so these two rows are each
    // one step outside. The second alters the baseline, which is checked like the value.
    QTest::newRow("byte above 255") << withValue(1, 0, QStringLiteral("value"), 256) << notAField;
    QTest::newRow("word below -32768") << withValue(0, 0, QStringLiteral("baseline"), -32769) << notAField;
    QTest::newRow("fraction") << withValue(1, 3, QStringLiteral("value"), 7.5) << notAField;
    QTest::newRow("value as text") << withValue(1, 3, QStringLiteral("value"), QStringLiteral("7"))
                                   << notAField;
    QTest::newRow("width 3") << withValue(1, 3, QStringLiteral("width"), 3) << notAField;
    QTest::newRow("in the header") << withValue(1, 3, QStringLiteral("offset"), 0) << notAField;
    // The word would begin one byte after the last place's offset.
    QTest::newRow("word past the last place")
        << withValue(0, 0, QStringLiteral("offset"), double(Region::enemyMaxHpOffset(2) + 1)) << notAField;
    // The offsets are not equal, yet the places overlap: the HP word covers HpOfFirst and the byte
    // after it, where the amount is moved to.
    QTest::newRow("two values in one place")
        << withValue(1, 3, QStringLiteral("offset"), double(HpOfFirst + 1)) << "for the same place";
    // The contents name other.zs1 but are stored under the file name that belongs to StatePath.
    QTest::newRow("another state's values")
        << withRootValue(QStringLiteral("state"), QStringLiteral("/home/player/states/other.zs1"))
        << "another state file than the one its name stands for";
    // One byte over 1048576. Spaces alone are no JSON either, so getting this reason shows that
    // the size is tested before the parsing.
    QTest::newRow("larger than any") << QByteArray((1 << 20) + 1, ' ') << "larger than any";
}

void TestRecovery::damagedFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    const QString file = Recovery::fileFor(StatePath);
    // init removed the folder. The contents are written directly, since Recovery::write would only
    // produce a sound file.
    QVERIFY(QDir().mkpath(Recovery::folder()));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(out.write(contents), contents.size());
    // Closing flushes the buffered bytes, so that the read below sees the full contents.
    out.close();

    QString error;
    QVERIFY(!Recovery::read(file, &error));
    QVERIFY2(error.contains(QStringLiteral("\"%1\"").arg(file)), qPrintable(error));
    QVERIFY2(error.contains(reason), qPrintable(error));
}

void TestRecovery::standings_data()
{
    // In the sample's order: HP, the three gold bytes, the amount.
    QTest::addColumn<QList<int>>("current");
    QTest::addColumn<QList<int>>("expected");
    const int P = int(Standing::Pending), I = int(Standing::InFile), C = int(Standing::Conflict);
    // A current value equal to the baseline is pending, one equal to the new value is in the file
    // already, and one that is neither is a conflict: HP 90 is neither 100 nor -321.
    QTest::newRow("as read") << QList<int>{100, 3, 4, 5, 5} << QList<int>{P, P, P, P, P};
    QTest::newRow("written already") << QList<int>{-321, 15, 15, 15, 77} << QList<int>{I, I, I, I, I};
    QTest::newRow("HP changed since") << QList<int>{90, 3, 4, 5, 5} << QList<int>{C, P, P, P, P};
    // Max Gold's three bytes are written together or not at all.
    QTest::newRow("one gold byte changed since") << QList<int>{100, 3, 9, 5, 5} << QList<int>{P, C, C, C, P};
    // 15 is the new value of that byte, so nothing conflicts and the other two stay pending. In
    // the row above, 9 is neither 4 nor 15, and that one conflict spreads to all three.
    QTest::newRow("one gold byte written already")
        << QList<int>{100, 3, 15, 5, 5} << QList<int>{P, P, I, P, P};
    QTest::newRow("amount changed since, HP written")
        << QList<int>{-321, 3, 4, 5, 6} << QList<int>{I, P, P, P, C};
}

void TestRecovery::standings()
{
    QFETCH(QList<int>, current);
    QFETCH(QList<int>, expected);
    const Recovery::Record record = sample();
    // assess takes one current value per field, in the record's order: one HP, three gold bytes
    // and one amount make five. A row of another length would be weighed against the wrong fields.
    QCOMPARE(Recovery::fields(record).size(), size_t(current.size()));
    const std::vector<int> values(current.begin(), current.end());
    QList<int> standings;
    for (Standing standing : Recovery::assess(record, values))
        standings.append(int(standing));
    QCOMPARE(standings, expected);
}

// No windows or pictures are used, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestRecovery)
#include "tst_Recovery.moc"
