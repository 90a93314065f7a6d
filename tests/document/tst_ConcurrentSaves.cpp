// The editor's saves against an emulator that saves the same state at the same time:
// a stand-in emulator (stand_in_emulator.cpp), a real process, saves in a loop, in
// place with O_TRUNC as RetroArch and Mednafen do, or through a new file and a rename,
// while the passes of two windows save into the state through one document. After
// every save the emulator is paused and the file judged:
// - the emulator's last save is in the file (all but the editor's fields), or the save
//   said so and kept it in the backups folder byte for byte;
// - the editor's change is in the file, or the save said it was not done, or the
//   emulator saved again after the save had ended.
// Anything else is a silent loss; there must be none. Each row runs until a number of
// the editor's saves were written, never for a time: the emulator makes one or two
// saves, at random moments, during each of the editor's, so a slow machine only takes
// longer. The exact interleavings are proven one by one in tst_Interleavings.

#include "Backups.h"
#include "CharacterTable.h"
#include "DocumentTestSupport.h"
#include "FormatFixtures.h"
#include "RegionIndex.h"
#include "StateDocument.h"
#include "StateFormats.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <ctime>

using namespace FormatFixtures;

namespace
{

// Places of the emulator's own markers: a byte run outside every window's fields, and
// the field beside the one the main window changes.
constexpr qint64 OutsideMarker = 5000;
const FieldAt HpOfCorra{Region::characterBlockOffset(1), Width::Word};
const FieldAt MaxHpOfCorra{Region::characterBlockOffset(1) + 2, Width::Word};
const FieldAt FirstItemAmount{Region::itemAmountOffset(0), Width::Byte};
constexpr int ImageCount = 256;
// Each row runs until this many of the editor's saves were written and this many met
// an emulator save in their midst (it went into the file with ours, was kept, made ours
// fail, or came right after); the emulator makes one or two saves in each round. The
// cap only stops a row that cannot get there, and says how far it got.
constexpr int WrittenPerRow = 100;
constexpr int MetPerRow = 5;
constexpr int MaximumRounds = 2000;
constexpr int EmulatorSavesPerRound = 2;

qint64 monotonicNow()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// When the passes last began to open a file: a save's last opening is the one that
// reads back what the file holds after the save.
qint64 lastOpenBegan = 0;
int timedOpen(const char *path, int flags)
{
    lastOpenBegan = monotonicNow();
    return systemFileCalls().open(path, flags);
}

void putInWram(QByteArray &wram, const FieldAt &field, int value)
{
    encodeField(wram, {field.offset - StateFormats::ZsnesWram, field.width}, value);
}

// WRAM of a state file, or empty when it is no whole state.
QByteArray wramOf(const QByteArray &file)
{
    if (StateFormats::isZsnes(file))
        return file.size() >= StateFormats::ZsnesWram + StateFormats::WramSize
                   ? file.mid(StateFormats::ZsnesWram, StateFormats::WramSize)
                   : QByteArray();
    StateFormats::Problem problem;
    const std::optional<StateFormats::DecodedState> state = StateFormats::decode(file, &problem);
    return state ? state->stream.mid(state->wram, StateFormats::WramSize) : QByteArray();
}

int valueIn(const QByteArray &wram, const FieldAt &field)
{
    return decodeField(wram, {field.offset - StateFormats::ZsnesWram, field.width});
}

// The WRAM with the editor's fields cleared, to compare what the emulator wrote.
QByteArray withoutEditorFields(QByteArray wram)
{
    for (const FieldAt &field : {HpOfCorra, FirstItemAmount})
        putInWram(wram, field, 0);
    return wram;
}

// One window: its fields and the values it last read or wrote.
struct View {
    std::vector<FieldAt> fields;
    std::vector<int> baseline;
    size_t changedField = 0;
};

struct Counts {
    int saves = 0;
    int emulatorSaves = 0;
    int questions = 0;
    int savedPlainly = 0;
    int savedWithNote = 0;
    int displacedAndKept = 0;
    int reportedNotSaved = 0;
    int emulatorSavedAfter = 0;
    int silentLosses = 0;
    int falseSaved = 0;
};

} // namespace

class TestConcurrentSaves final : public QObject
{
    Q_OBJECT

private slots:
    void noSaveIsLostSilently_data();
    void noSaveIsLostSilently();
};

void TestConcurrentSaves::noSaveIsLostSilently_data()
{
    QTest::addColumn<bool>("packed");
    QTest::addColumn<QString>("way");
    QTest::newRow("ZSNES, in place") << false << "in-place";
    QTest::newRow("ZSNES, rename") << false << "rename";
    QTest::newRow("RetroArch RZIP, in place") << true << "in-place";
    QTest::newRow("RetroArch RZIP, rename") << true << "rename";
}

void TestConcurrentSaves::noSaveIsLostSilently()
{
    QFETCH(bool, packed);
    QFETCH(QString, way);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir(Backups::folder()).removeRecursively();

    // The emulator's saves: every one with its own markers, the editor's fields at 0.
    std::vector<QByteArray> images;
    QStringList arguments;
    const QString path = dir.filePath(packed ? QStringLiteral("game.state") : QStringLiteral("game.zst"));
    // Pauses before each emulator save of up to about the time one editor save takes,
    // so that the emulator's saves fall anywhere within the editor's.
    arguments << path << way << QString::number(packed ? 8000 : 2000)
              << QString::number(EmulatorSavesPerRound);
    for (int i = 0; i < ImageCount; ++i) {
        QByteArray wram = patternedWram();
        putInWram(wram, {OutsideMarker, Width::Word}, i);
        putInWram(wram, MaxHpOfCorra, 1000 + i);
        wram = withoutEditorFields(wram);
        images.push_back(packed ? rzip(snes9xStream(wram)) : zsnesState(wram));
        const QString image = dir.filePath(QStringLiteral("image%1").arg(i));
        Fixture::write(dir, QStringLiteral("image%1").arg(i), images.back());
        arguments << image;
    }
    Fixture::write(dir, QFileInfo(path).fileName(), images.front());
    const std::vector<QByteArray> wrams = [&] {
        std::vector<QByteArray> all;
        for (const QByteArray &image : images)
            all.push_back(wramOf(image));
        return all;
    }();
    QVERIFY(!wrams.front().isEmpty());

    QProcess emulator;
    emulator.start(QStringLiteral(STAND_IN_EMULATOR), arguments);
    QVERIFY2(emulator.waitForReadyRead(10000), qPrintable(emulator.errorString()));
    QCOMPARE(emulator.readLine().trimmed(), QByteArray("ready"));
    fileSystemCalls().open = timedOpen;
    const auto restoreCalls = qScopeGuard([] { fileSystemCalls() = systemFileCalls(); });
    const auto signal = [&](int number) { ::kill(pid_t(emulator.processId()), number); };
    const auto stopEmulator = qScopeGuard([&] {
        signal(SIGTERM);
        emulator.waitForFinished(5000);
    });

    StateDocument document;
    QVERIFY(openDocument(document, path));
    std::array<View, 2> views;
    {
        const auto &characters = characterPassFields();
        views[0].fields.assign(characters.begin(), characters.end());
        views[0].changedField = 0; // Corra's HP
        for (int slot = 0; slot < Region::ItemSlotCount; ++slot)
            views[1].fields.push_back({Region::itemAmountOffset(slot), Width::Byte});
        views[1].changedField = 0;
        for (View &view : views) {
            const std::optional<std::vector<int>> values = document.read(view.fields);
            QVERIFY2(values, qPrintable(document.lastPass().errorString()));
            view.baseline = *values;
        }
    }

    Counts counts;
    // The emulator's save that a save of ours kept last, and how many saves the emulator
    // had made by then: while it makes no other, that save is safe, whichever of our
    // saves kept it.
    int keptImage = -1;
    int keptAtEmulatorSaves = -1;
    for (int i = 0; counts.savedPlainly + counts.savedWithNote < WrittenPerRow; ++i) {
        if (i == MaximumRounds) {
            QFAIL(qPrintable(
                QStringLiteral("only %1 of %2 saves were written in %3 rounds (%4 reported not saved, "
                               "%5 questions)")
                    .arg(counts.savedPlainly + counts.savedWithNote)
                    .arg(WrittenPerRow)
                    .arg(MaximumRounds)
                    .arg(counts.reportedNotSaved)
                    .arg(counts.questions)));
        }
        View &view = views[size_t(i % 2)];
        const FieldAt &field = view.fields[view.changedField];
        const int value = field.width == Width::Word ? 1 + i : 1 + i % 200;
        const FieldChange change{view.changedField, value};

        signal(SIGUSR2);
        SaveStateFile::WriteOutcome outcome = document.write(view.fields, view.baseline, {&change, 1});
        if (outcome == SaveStateFile::WriteOutcome::Conflict) {
            // The user's answer: save only the changed values into the file as it is now.
            ++counts.questions;
            outcome = document.write(view.fields, view.baseline, {&change, 1}, true);
        }
        const qint64 checked = lastOpenBegan;
        signal(SIGUSR1);
        QVERIFY(emulator.waitForReadyRead(10000));
        const QList<QByteArray> paused = emulator.readLine().trimmed().split(' ');
        QCOMPARE(paused.size(), 4);
        QCOMPARE(paused[0], QByteArray("paused"));
        counts.emulatorSaves = paused[1].toInt();
        const int lastImage = paused[2].toInt();
        const qint64 lastShown = paused[3].toLongLong();

        const SaveStateFile &pass = document.lastFilePass();
        QVERIFY2(outcome != SaveStateFile::WriteOutcome::Conflict, "a second question");
        ++counts.saves;
        if (outcome == SaveStateFile::WriteOutcome::Written) {
            view.baseline = pass.found();
            view.baseline[view.changedField] = value;
            ++(pass.note().isEmpty() ? counts.savedPlainly : counts.savedWithNote);
        } else {
            // A save that could not read the file while the emulator wrote it says so.
            QVERIFY2(pass.errorString().contains(QStringLiteral("not saved")) ||
                         pass.errorString().contains(QStringLiteral("may not be saved")) ||
                         pass.errorString().contains(QStringLiteral("Nothing was saved")) ||
                         pass.errorString().contains(QStringLiteral("It changed on disk a moment ago")),
                     qPrintable(pass.errorString()));
            ++counts.reportedNotSaved;
        }
        if (!pass.keptOtherSave().isEmpty()) {
            ++counts.displacedAndKept;
            const auto kept = std::find(images.begin(), images.end(), Fixture::read(pass.keptOtherSave()));
            QVERIFY2(kept != images.end(), "a kept save that is no save of the emulator");
            keptImage = int(kept - images.begin());
            keptAtEmulatorSaves = counts.emulatorSaves;
        }

        // What the file holds: an emulator save whole, but for the editor's fields.
        const QByteArray wram = wramOf(Fixture::read(path));
        QVERIFY2(!wram.isEmpty(), "the state file is no whole state");
        const int image = valueIn(wram, {OutsideMarker, Width::Word});
        QVERIFY(image >= 0 && image < ImageCount);
        QVERIFY2(withoutEditorFields(wram) == wrams[size_t(image)], "the file mixes two saves");

        // The emulator's last save is in the file, or kept and told.
        if (image != lastImage) {
            const bool kept = keptImage == lastImage && keptAtEmulatorSaves == counts.emulatorSaves;
            if (!kept) {
                ++counts.silentLosses;
                qWarning("save %d: the emulator's save %d is neither in the file (which holds %d) nor kept "
                         "(outcome %d, note \"%s\", kept \"%s\", error \"%s\")",
                         i, lastImage, image, int(outcome), qPrintable(pass.note()),
                         qPrintable(pass.keptOtherSave()), qPrintable(pass.errorString()));
            }
        }
        // The editor's change is in the file, or the save said it was not done, or the
        // emulator saved again after the save had read the file back.
        if (outcome == SaveStateFile::WriteOutcome::Written && valueIn(wram, field) != value) {
            if (lastShown > checked) {
                ++counts.emulatorSavedAfter;
            } else {
                ++counts.falseSaved;
                qWarning("save %d: \"Saved\", but the file holds %d instead of %d", i, valueIn(wram, field),
                         value);
            }
        }
    }
    qInfo("%s, %s: %d saves, %d emulator saves, %d questions; %d saved, %d saved with a note, %d displaced "
          "emulator saves kept, %d reported not saved, %d overwritten by a later emulator save; %d silent "
          "losses, %d false \"Saved\"",
          packed ? "packed" : "ZSNES", qPrintable(way), counts.saves, counts.emulatorSaves, counts.questions,
          counts.savedPlainly, counts.savedWithNote, counts.displacedAndKept, counts.reportedNotSaved,
          counts.emulatorSavedAfter, counts.silentLosses, counts.falseSaved);
    QCOMPARE(counts.silentLosses, 0);
    QCOMPARE(counts.falseSaved, 0);
}

QTEST_GUILESS_MAIN(TestConcurrentSaves)
#include "tst_ConcurrentSaves.moc"
