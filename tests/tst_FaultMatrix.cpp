// Every file pass of the program against every way a file can fail it: the user is
// told once, in a message naming the file and the problem; no byte changes (or, for a
// write that fails midway, only whole fields did and the message says so); nothing
// in memory or on screen changes; and the next action works once the file is back.

#include "BattleEditor.h"
#include "ExtraStuff.h"
#include "ItemEditor.h"
#include "MagicEditor.h"
#include "PartyEditor.h"
#include "RegionIndex.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace Fixture;

namespace
{

// Each pass in a table is run against these faults, one data row per pairing, with a new MainForm
// and temporary folder every time. A row loads a sound state, prepares the pass, takes a snapshot,
// spoils the target file and runs the pass. It then checks the message, the bytes on disk and the
// snapshot, puts the file back and runs the pass again. The first three faults alter the disk
// itself, while Unwritable and MidPass go through a ScopedFailingDevice and are paired only with
// passes that write. Rows carry plain integers, so both test functions rebuild the list with
// passes() and rely on its order being the same.
enum class Fault { Missing, Folder, OneByteShort, Unwritable, MidPass };

struct Pass {
    const char *name;
    bool writes;
    qint64 needed;        // the shortest file the pass can serve
    const char *menuItem; // the editor it belongs to; nullptr for the main window
    // Runs before the snapshot, so whatever it opens or types counts as the state a failed run
    // must preserve. It must raise no message.
    std::function<void(MainForm &)> prepare;
    std::function<void(MainForm &)> run;
    // Asked only after the second run, once the file is back.
    std::function<bool(MainForm &)> succeeded; // after the action on a sound file
};

// Gives nullptr while no such editor exists under the form, which is how an opening pass tells
// success from failure.
template <class Editor> Editor *editorOf(MainForm &form)
{
    return form.findChild<Editor *>();
}

// The editor must already be open. The template keyword is needed because the type of editorOf's
// result depends on Editor; without it the < would be read as a comparison.
template <class Editor> QAbstractButton *button(MainForm &form, const char *name)
{
    return editorOf<Editor>(form)->template findChild<QAbstractButton *>(QLatin1StringView(name));
}

const QString Good = QStringLiteral("good.zs1");

// A patterned state whose every edited byte has a row in its list, so that every
// pass addresses all of its fields.
QByteArray soundState()
{
    QByteArray bytes = patterned();
    for (int k = 0; k < Region::PartySlotCount; ++k)
        putByte(bytes, Region::partySlotOffset(k), k + 2);
    for (int i = 0; i < Region::ItemSlotCount; ++i) {
        // Ids and amounts differ from slot to slot, so a mixed-up offset shows: slot 5 holds id 5
        // and amount 15.
        putByte(bytes, Region::itemIdOffset(i), i);
        putByte(bytes, Region::itemAmountOffset(i), 3 * i);
    }
    for (int n = 1; n <= Region::CharacterCount; ++n) {
        // The remainder keeps each value within 0 to 41: character 1, slot 0 gets 5, and character
        // 8, slot 2 would wrap from 42 to 0.
        for (int s = 0; s < Region::MagicSlotCount; ++s)
            putByte(bytes, Region::magicSlotOffset(n, s), (n * 5 + s) % 42);
    }
    for (int i = 0; i < Region::EnemyCount; ++i) {
        putWord(bytes, Region::enemyHpOffset(i), 100 + i);
        putWord(bytes, Region::enemyMaxHpOffset(i), 200 + i);
    }
    putByte(bytes, Region::Sound, 1);
    putByte(bytes, Region::WindowColour, 2);
    putByte(bytes, Region::MessageSpeed, 1);
    putByte(bytes, Region::MenuBackground, 3);
    putByte(bytes, Region::Sprite, 9);
    putByte(bytes, Region::SecretCharacter, 128);
    for (int i = 0; i < Region::GoldByteCount; ++i)
        putByte(bytes, Region::Gold + i, 15);
    return bytes;
}
// Differs from Good, so the load pass succeeds only when the current file name has moved on from
// the first file.
const QString Other = QStringLiteral("other.zs2");

// The lambdas keep the menuItem pointer, not its text, so callers must pass strings that outlive
// the Pass, as the literals in passes() do. The result of openThroughMenu is ignored because the
// first run is meant to fail.
template <class Editor> Pass openingPass(const char *name, qint64 needed, const char *menuItem)
{
    return {name,
            false,
            needed,
            menuItem,
            [](MainForm &) {},
            [menuItem](MainForm &form) { openThroughMenu<Editor>(form, menuItem); },
            [](MainForm &form) { return editorOf<Editor>(form) != nullptr; }};
}

// The editor is opened in prepare, while the file is still sound, so the fault strikes between its
// read and its save. Success has no check of its own here: the test's unchanged message count
// after the second run decides it.
template <class Editor> Pass savePass(const char *name, qint64 needed, const char *menuItem)
{
    return {name,
            true,
            needed,
            menuItem,
            [menuItem](MainForm &form) { QVERIFY(openThroughMenu<Editor>(form, menuItem)); },
            [](MainForm &form) { button<Editor>(form, "Command1")->click(); },
            [](MainForm &) { return true; }};
}

std::vector<Pass> passes()
{
    // Only selects the entry; the file is read when ReadIt is clicked. That read needs 7088 bytes
    // against 6674 for opening the editor, so the two have separate rows in the table.
    auto selectSybel = [](MainForm &form) {
        QVERIFY(openThroughMenu<MagicEditor>(form, "mnuMagicEditor"));
        editorOf<MagicEditor>(form)
            ->findChild<QComboBox *>(QStringLiteral("cmbMagicToEdit"))
            ->setCurrentIndex(6);
    };
    return {
        {"main window: File, Load", false, 7072, nullptr, [](MainForm &) {},
         [](MainForm &form) { loadThroughMenu(form, form.property("otherPath").toString()); },
         [](MainForm &form) { return form.comDlg().fileName().endsWith(Other); }},
        {"main window: File, Save", true, 7072, nullptr,
         [](MainForm &form) {
             // Typed before the snapshot, so a failed save must also leave the user's unsaved text
             // in the box.
             form.findChild<QLineEdit *>(QStringLiteral("txtWill"))->setText(QStringLiteral("3"));
         },
         [](MainForm &form) { form.findChild<QAction *>(QStringLiteral("mnuSave"))->trigger(); },
         [](MainForm &) { return true; }},
        openingPass<PartyEditor>("party editor: opening", 7044, "mnuPartyEditor"),
        savePass<PartyEditor>("party editor: Save to State", 7044, "mnuPartyEditor"),
        openingPass<ItemEditor>("item editor: opening", 6625, "mnuItemEditor"),
        savePass<ItemEditor>("item editor: Save to State", 6625, "mnuItemEditor"),
        openingPass<MagicEditor>("magic editor: opening", 6674, "mnuMagicEditor"),
        {"magic editor: Read (Sybel)", false, 7088, "mnuMagicEditor", selectSybel,
         [](MainForm &form) { button<MagicEditor>(form, "ReadIt")->click(); },
         [](MainForm &form) {
             return editorOf<MagicEditor>(form)->findChild<QGroupBox *>(QStringLiteral("Frame1"))->title() ==
                    QStringLiteral("Editing Sybel's Magic");
         }},
        savePass<MagicEditor>("magic editor: Save to State", 6674, "mnuMagicEditor"),
        openingPass<BattleEditor>("battle editor: opening", 8212, "mnuBattleEditor"),
        savePass<BattleEditor>("battle editor: Save to State", 8212, "mnuBattleEditor"),
        openingPass<ExtraStuff>("extra stuff: opening", 6561, "mnuExtraStuff"),
        savePass<ExtraStuff>("extra stuff: Save to State", 6561, "mnuExtraStuff"),
    };
}

// What the user can see and what the main window holds in memory, for comparison.
QStringList snapshot(const MainForm &form)
{
    QStringList state;
    // Both snapshots walk the children in the same order, so the lists can be compared entry by
    // entry. Recording windows catches an editor left open by an opening that failed.
    for (const QWidget *widget : form.findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
            state << name + u'=' + edit->text() + u'|' + edit->toolTip();
        else if (const auto *list = qobject_cast<const QComboBox *>(widget))
            state << name + u'=' + QString::number(list->currentIndex());
        else if (const auto *box = qobject_cast<const QCheckBox *>(widget))
            state << name + u'=' + QString::number(box->checkState());
        else if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
            state << name + u'=' + frame->title();
        else if (widget->isWindow())
            state << name + QStringLiteral(" window");
    }
    for (int n = 1; n <= 7; ++n) {
        for (int value : form.characterTable().record(n).values)
            state << QString::number(value);
    }
    // A failed load must keep the earlier file as the current one.
    state << form.comDlg().fileName();
    return state;
}

// For a writing pass the file was sound when read, so the wording says what happened to it since.
// The last two faults ignore the flag because they are never paired with a reading pass.
QString faultName(Fault fault, bool writes)
{
    switch (fault) {
    case Fault::Missing:
        return writes ? QStringLiteral("deleted after read") : QStringLiteral("missing");
    case Fault::Folder:
        return writes ? QStringLiteral("replaced by a folder after read") : QStringLiteral("a folder");
    case Fault::OneByteShort:
        return writes ? QStringLiteral("truncated after read, one byte short")
                      : QStringLiteral("one byte short");
    case Fault::Unwritable:
        return QStringLiteral("not writable");
    case Fault::MidPass:
        return QStringLiteral("write fails midway");
    }
    return {};
}

// These are fragments looked for inside the message shown, so rewording the program's messages
// means changing them here too.
QString problemOf(Fault fault)
{
    switch (fault) {
    case Fault::Missing:
        return QStringLiteral("does not exist");
    case Fault::Folder:
        return QStringLiteral("is a folder");
    case Fault::OneByteShort:
        return QStringLiteral("too short");
    case Fault::Unwritable:
        return QStringLiteral("cannot be opened for writing");
    case Fault::MidPass:
        return QStringLiteral("The save did not complete");
    }
    return {};
}

} // namespace

class TestFaultMatrix final : public QObject
{
    Q_OBJECT
private slots:
    void everyPassAgainstEveryFault_data();
    void everyPassAgainstEveryFault();
    void cleanupTestCase();

private:
    // Grows across the data rows, since one test object serves them all, and is printed at the
    // end.
    QStringList m_matrix;
};

void TestFaultMatrix::everyPassAgainstEveryFault_data()
{
    QTest::addColumn<int>("pass");
    QTest::addColumn<int>("fault");
    const std::vector<Pass> all = passes();
    for (size_t p = 0; p < all.size(); ++p) {
        for (Fault fault :
             {Fault::Missing, Fault::Folder, Fault::OneByteShort, Fault::Unwritable, Fault::MidPass}) {
            // Reading passes get three rows and writing passes five: 7 × 3 + 6 × 5 = 51 rows.
            if (!all[p].writes && (fault == Fault::Unwritable || fault == Fault::MidPass))
                continue;
            QTest::addRow("%s / %s", all[p].name, qPrintable(faultName(fault, all[p].writes)))
                << int(p) << int(fault);
        }
    }
}

void TestFaultMatrix::everyPassAgainstEveryFault()
{
    QFETCH(int, pass);
    QFETCH(int, fault);
    const std::vector<Pass> all = passes();
    const Pass &p = all[size_t(pass)];
    const auto kind = static_cast<Fault>(fault);

    QTemporaryDir dir;
    const QByteArray bytes = soundState();
    const QString good = write(dir, Good, bytes);
    // A load reads the file it is given; every other pass reads or writes the
    // file loaded before.
    const bool isLoad = p.menuItem == nullptr && !p.writes;
    const QString target = isLoad ? dir.filePath(Other) : good;

    MessageRecorder messages;
    MainForm form;
    // The pass functions receive nothing but the form, so the path inside this row's temporary
    // folder travels as a property on it.
    form.setProperty("otherPath", dir.filePath(Other));
    loadThroughMenu(form, good);
    p.prepare(form);
    QVERIFY(messages.messages.empty());
    // Taken ahead of the reference run below, so in a MidPass row that complete save must leave
    // the controls and memory unchanged as well.
    const QStringList before = snapshot(form);

    // The file reference a midway failure is checked against: the same pass on a copy.
    QByteArray reference;
    // The complete save goes to the good file itself; its result is kept, then the original bytes
    // are put back so the failing run starts from the same file.
    if (kind == Fault::MidPass) {
        p.run(form);
        reference = read(good);
        write(dir, Good, bytes);
        QVERIFY(messages.messages.empty());
    }

    // Held in an optional so that the failing device exists only around the one run that should
    // meet it.
    std::optional<ScopedFailingDevice> failing;
    switch (kind) {
    // For a load, the other file has not been written yet, so it is already missing and the
    // removal changes nothing.
    case Fault::Missing:
        QFile::remove(target);
        break;
    case Fault::Folder:
        QFile::remove(target);
        QVERIFY(QDir().mkdir(target));
        break;
    case Fault::OneByteShort:
        // A pass that needs 7072 bytes gets 7071, which tests the exact limit of its length check.
        write(dir, QFileInfo(target).fileName(), bytes.left(p.needed - 1));
        break;
    case Fault::Unwritable:
        failing.emplace(true);
        break;
    case Fault::MidPass:
        failing.emplace(false, 1);
        break;
    }
    // Read after the fault is in place, so the pass is held to the spoiled file's bytes and not to
    // the sound ones.
    const QByteArray onDisk = read(target);

    p.run(form);
    // Copied out before the reset below destroys the device that holds the list.
    const std::vector<std::pair<qint64, qint64>> written =
        failing ? failing->completedWrites() : std::vector<std::pair<qint64, qint64>>{};
    failing.reset();

    // One message, naming the file and the problem.
    QCOMPARE(messages.messages.size(), size_t(1));
    const ShownMessage message = messages.messages.front();
    QCOMPARE(message.icon, QMessageBox::Warning);
    QCOMPARE(message.title, QStringLiteral("Lumenward"));
    QVERIFY2(message.text.contains(target), qPrintable(message.text));
    QVERIFY2(message.text.contains(problemOf(kind)), qPrintable(message.text));

    // The file: untouched, or for a midway failure whole fields of the pass only.
    if (kind == Fault::Missing)
        QVERIFY(!QFileInfo::exists(target));
    else if (kind == Fault::Folder)
        QVERIFY(QFileInfo(target).isDir());
    // Starts from the file as the pass found it and takes over only the ranges reported as
    // written: a pair (100, 2) copies bytes 100 and 101 from the reference. With no completed
    // writes, the file must match exactly.
    QByteArray expected = onDisk;
    for (const auto &[offset, length] : written) {
        // A field is one byte or one word, so any other length would mean a split field or several
        // joined together.
        QVERIFY(length == 1 || length == 2);
        expected.replace(offset, length, reference.mid(offset, length));
    }
    if (kind == Fault::MidPass)
        QCOMPARE(written.size(), size_t(1));
    COMPARE_BYTES(read(target), expected);

    // Memory and controls as before.
    QCOMPARE(snapshot(form), before);

    // Usable: with the file back, the same action works without a message.
    if (kind == Fault::Folder)
        QVERIFY(QDir().rmdir(target));
    // A folder must be gone by now, as it holds the same name. For a load this can be the first
    // time the other file exists with its full contents.
    write(dir, QFileInfo(target).fileName(), bytes);
    p.run(form);
    // Still the one message from the failed run, so the repeat added none.
    QCOMPARE(messages.messages.size(), size_t(1));
    QVERIFY(p.succeeded(form));

    // Reached only when every check above has passed, since a failed one returns early; that is
    // why the last two columns can be fixed text.
    m_matrix << QStringLiteral("| %1 | %2 | %3 | %4 | unchanged | yes |")
                    .arg(QLatin1StringView(p.name), faultName(kind, p.writes), problemOf(kind),
                         kind == Fault::MidPass ? QStringLiteral("first field only")
                                                : QStringLiteral("unchanged"));
}

void TestFaultMatrix::cleanupTestCase()
{
    // The + binds tighter than <<, so heading and rows reach the stream as one string, and noquote
    // keeps the line breaks as they are.
    qInfo().noquote()
        << "\n| pass | fault | the message says | file | memory and controls | next action works |\n"
           "|---|---|---|---|---|---|\n" +
               m_matrix.join(u'\n');
}

// This form of main creates a QApplication, which the widgets need.
QTEST_MAIN(TestFaultMatrix)
#include "tst_FaultMatrix.moc"
