// The one document every window shows: each pass that reads or writes the state tells
// every window (changed), with the values the file now stores; a pass that writes
// nothing tells none.

#include "Backups.h"
#include "DocumentTestSupport.h"
#include "RegionIndex.h"
#include "StateDocument.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// Both fields lie in one character block: the HP word at its start and a single byte 19 further
// on. The test changes the first and reads the second along with it.
const FieldAt HpOfCorra{Region::characterBlockOffset(1), Width::Word};
const FieldAt WillOfCorra{Region::characterBlockOffset(1) + 19, Width::Byte};

} // namespace

class TestStateDocument final : public QObject
{
    Q_OBJECT

private slots:
    void everyPassThatReachesTheFileTellsTheWindows_data();
    void everyPassThatReachesTheFileTellsTheWindows();
};

void TestStateDocument::everyPassThatReachesTheFileTellsTheWindows_data()
{
    QTest::addColumn<QString>("pass");
    QTest::addColumn<int>("notices");
    QTest::addColumn<int>("storedHp"); // -1: forgotten
    QTest::newRow("read") << "read" << 1 << 100;
    QTest::newRow("write") << "write" << 1 << 321;
    // Writing 100 over 100 still counts as Written and gives its notice: what matters is that the
    // pass reached the file, not that a value differs.
    QTest::newRow("write of an unchanged value") << "write unchanged" << 1 << 100;
    QTest::newRow("conflict") << "conflict" << 0 << 100;
    QTest::newRow("failed write") << "failed" << 0 << 100;
    // After a restore the document has no stored HP to give, which value_or turns into -1,
    // although the backup holds 100 there too.
    QTest::newRow("restore") << "restore" << 1 << -1;
}

void TestStateDocument::everyPassThatReachesTheFileTellsTheWindows()
{
    QFETCH(QString, pass);
    QFETCH(int, notices);
    QFETCH(int, storedHp);
    QTemporaryDir dir;
    QByteArray bytes = Fixture::patterned();
    // A known HP of 100 replaces the pattern's word, so that the storedHp column can name it. The
    // backup gets the same bytes.
    Fixture::putWord(bytes, HpOfCorra.offset, 100);
    const QString path = Fixture::write(dir, QStringLiteral("game.zst"), bytes);
    const QString backup = Fixture::write(dir, QStringLiteral("backup.zst"), bytes);
    StateDocument document;
    QVERIFY(openDocument(document, path));
    const std::array<FieldAt, 2> fields{HpOfCorra, WillOfCorra};
    std::optional<std::vector<int>> baseline;
    if (pass != u"read") {
        baseline = document.read(fields);
        QVERIFY(baseline);
    }
    // A baseline of 99 disagrees with the 100 in the file, so the write must stop at a conflict
    // and tell no window.
    if (pass == u"conflict")
        (*baseline)[0] = 99;

    // Made after the document is opened and the baseline read, so that notices from those steps
    // are not counted.
    QSignalSpy changed(&document, &StateDocument::changed);
    const FieldChange change{0, pass == u"write unchanged" ? 100 : 321};
    if (pass == u"read") {
        QVERIFY(document.read(fields));
    } else if (pass == u"restore") {
        QCOMPARE(document.restore(backup, fields), SaveStateFile::WriteOutcome::Written);
    } else if (pass == u"failed") {
        // The failing device lives in this branch alone and is gone before the checks below.
        const ScopedFailingDevice device(false, 0);
        QCOMPARE(document.write(fields, *baseline, {&change, 1}), SaveStateFile::WriteOutcome::Failed);
    } else {
        const auto expected = pass == u"conflict" ? SaveStateFile::WriteOutcome::Conflict
                                                  : SaveStateFile::WriteOutcome::Written;
        QCOMPARE(document.write(fields, *baseline, {&change, 1}), expected);
    }
    QCOMPARE(changed.count(), notices);
    const std::optional<int> stored = document.storedValue(HpOfCorra);
    QCOMPARE(stored.value_or(-1), storedHp);
    if (notices > 0)
        QCOMPARE(document.stamp(), document.lastFilePass().stamp());
}

QTEST_GUILESS_MAIN(TestStateDocument)
#include "tst_StateDocument.moc"
