// File, Save All below the windows: the parts that windows hand in become one pass's
// fields, baselines and changes, and each part gets back exactly its own fields' values,
// or hears once that nothing was written.

#include "DocumentTestSupport.h"
#include "RegionIndex.h"
#include "SaveBatch.h"
#include "StateDocument.h"

#include <QTemporaryDir>
#include <QTest>

namespace
{

// A window's part as a row gives it: how many fields, and which of them it changed.
struct PartShape {
    int fields = 0;
    QList<int> changed;
};
using PartShapes = QList<PartShape>;

// What one part heard from the batch.
struct Heard {
    int times = 0;
    std::optional<std::vector<int>> stored;
};

// Part p's field i sits at offset 100 * p + i, so that every field of the batch names
// its part and place.
FieldAt fieldOf(int part, int index)
{
    return {100 * part + index, index % 2 ? Width::Word : Width::Byte};
}

} // namespace

Q_DECLARE_METATYPE(PartShapes)

class TestSaveBatch final : public QObject
{
    Q_OBJECT
private slots:
    void partsJoinIntoOnePass_data();
    void partsJoinIntoOnePass();
    void everyPartHearsOnce_data();
    void everyPartHearsOnce();
    void writtenAsOnePass();
};

void TestSaveBatch::partsJoinIntoOnePass_data()
{
    QTest::addColumn<PartShapes>("parts");
    QTest::newRow("one window") << PartShapes{{3, {0, 2}}};
    QTest::newRow("three windows") << PartShapes{{2, {1}}, {1, {0}}, {4, {0, 3}}};
    // A window that changed nothing of its own still gets its share back.
    QTest::newRow("a part without changes between two") << PartShapes{{2, {0}}, {3, {}}, {1, {0}}};
}

void TestSaveBatch::partsJoinIntoOnePass()
{
    QFETCH(PartShapes, parts);
    std::vector<Heard> heard(size_t(parts.size()));
    std::vector<FieldAt> expectedFields;
    std::vector<int> expectedBaseline;
    std::vector<std::pair<qint64, int>> expectedChanges; // the field's offset and its new value
    SaveBatch batch;
    for (int p = 0; p < parts.size(); ++p) {
        std::vector<FieldAt> fields;
        std::vector<int> baseline;
        std::vector<FieldChange> changes;
        for (int i = 0; i < parts[p].fields; ++i) {
            fields.push_back(fieldOf(p, i));
            baseline.push_back(int(fields.back().offset) + 1);
        }
        for (int i : parts[p].changed) {
            changes.push_back({size_t(i), -int(fieldOf(p, i).offset)});
            expectedChanges.emplace_back(fieldOf(p, i).offset, -int(fieldOf(p, i).offset));
        }
        expectedFields.insert(expectedFields.end(), fields.begin(), fields.end());
        expectedBaseline.insert(expectedBaseline.end(), baseline.begin(), baseline.end());
        batch.add(fields, baseline, changes, [&heard, p](const std::optional<std::vector<int>> &stored) {
            ++heard[size_t(p)].times;
            heard[size_t(p)].stored = stored;
        });
    }
    QCOMPARE(batch.partCount(), size_t(parts.size()));

    QCOMPARE(batch.fields().size(), expectedFields.size());
    for (size_t i = 0; i < expectedFields.size(); ++i) {
        QCOMPARE(batch.fields()[i].offset, expectedFields[i].offset);
        QCOMPARE(batch.fields()[i].width, expectedFields[i].width);
    }
    QCOMPARE(std::vector<int>(batch.baseline().begin(), batch.baseline().end()), expectedBaseline);
    // Each change names, in the batch's fields, the field its window changed.
    QCOMPARE(batch.changes().size(), expectedChanges.size());
    for (size_t i = 0; i < expectedChanges.size(); ++i) {
        QCOMPARE(batch.fields()[batch.changes()[i].field].offset, expectedChanges[i].first);
        QCOMPARE(batch.changes()[i].value, expectedChanges[i].second);
    }

    // The state now holds 3 times each field's offset: every part gets its own fields'.
    std::vector<int> stored;
    for (const FieldAt &field : batch.fields())
        stored.push_back(3 * int(field.offset));
    batch.finish(stored);
    for (int p = 0; p < parts.size(); ++p) {
        std::vector<int> own;
        for (int i = 0; i < parts[p].fields; ++i)
            own.push_back(3 * int(fieldOf(p, i).offset));
        QCOMPARE(heard[size_t(p)].times, 1);
        QCOMPARE(heard[size_t(p)].stored, std::optional(own));
    }
}

void TestSaveBatch::everyPartHearsOnce_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("written");
    QTest::newRow("written") << "finish" << true;
    QTest::newRow("written, then given up and dropped") << "finish abandon" << true;
    QTest::newRow("given up") << "abandon" << false;
    QTest::newRow("given up twice, then written") << "abandon abandon finish" << false;
    // A later window refused: the batch goes out of scope with its parts waiting.
    QTest::newRow("dropped on the way") << "" << false;
}

void TestSaveBatch::everyPartHearsOnce()
{
    QFETCH(QString, end);
    QFETCH(bool, written);
    std::array<Heard, 2> heard;
    {
        SaveBatch batch;
        const std::array<FieldAt, 2> fields{fieldOf(0, 0), fieldOf(0, 1)};
        const std::array<int, 2> baseline{1, 2};
        const FieldChange change{1, 5};
        for (Heard &part : heard) {
            batch.add(fields, baseline, {&change, 1}, [&part](const std::optional<std::vector<int>> &stored) {
                ++part.times;
                part.stored = stored;
            });
        }
        for (const QString &step : end.split(u' ', Qt::SkipEmptyParts)) {
            if (step == u"finish")
                batch.finish(std::vector<int>{1, 5, 1, 5});
            else
                batch.abandon();
        }
    }
    for (const Heard &part : heard) {
        QCOMPARE(part.times, 1);
        QCOMPARE(part.stored, written ? std::optional(std::vector<int>{1, 5}) : std::nullopt);
    }
}

// The batch of two windows written by the document as one pass: the file holds both
// windows' changes and nothing else changed.
void TestSaveBatch::writtenAsOnePass()
{
    const FieldAt hp{Region::characterBlockOffset(1), Width::Word};
    const FieldAt will{Region::characterBlockOffset(1) + 19, Width::Byte};
    const std::array<FieldAt, 3> gold{
        {{Region::Gold, Width::Byte}, {Region::Gold + 1, Width::Byte}, {Region::Gold + 2, Width::Byte}}};
    QTemporaryDir dir;
    QByteArray bytes = Fixture::patterned();
    Fixture::putWord(bytes, hp.offset, 100);
    const QString path = Fixture::write(dir, QStringLiteral("game.zst"), bytes);
    StateDocument document;
    QVERIFY(openDocument(document, path));

    const std::array<FieldAt, 2> statistics{hp, will};
    const std::optional<std::vector<int>> statisticsRead = document.read(statistics);
    const std::optional<std::vector<int>> goldRead = document.read(gold);
    QVERIFY(statisticsRead && goldRead);
    std::optional<std::vector<int>> statisticsStored;
    std::optional<std::vector<int>> goldStored;
    SaveBatch batch;
    const FieldChange newHp{0, 321};
    batch.add(statistics, *statisticsRead, {&newHp, 1},
              [&](const std::optional<std::vector<int>> &stored) { statisticsStored = stored; });
    const std::array<FieldChange, 2> newGold{{{0, 15}, {2, 15}}};
    batch.add(gold, *goldRead, newGold,
              [&](const std::optional<std::vector<int>> &stored) { goldStored = stored; });
    QCOMPARE(document.write(batch.fields(), batch.baseline(), batch.changes()),
             SaveStateFile::WriteOutcome::Written);

    Fixture::putWord(bytes, hp.offset, 321);
    Fixture::putByte(bytes, Region::Gold, 15);
    Fixture::putByte(bytes, Region::Gold + 2, 15);
    COMPARE_BYTES(Fixture::read(path), bytes);

    std::vector<int> stored = document.lastPass().found();
    for (const FieldChange &change : batch.changes())
        stored[change.field] = change.value;
    batch.finish(stored);
    QCOMPARE(statisticsStored, std::optional(std::vector<int>{321, (*statisticsRead)[1]}));
    QCOMPARE(goldStored, std::optional(std::vector<int>{15, (*goldRead)[1], 15}));
}

QTEST_GUILESS_MAIN(TestSaveBatch)
#include "tst_SaveBatch.moc"
