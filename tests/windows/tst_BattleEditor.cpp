/*
 * Drives the battle editor through the main window and checks which bytes of the state file its
 * saves change. A test writes a state with known words, loads it through the menu, edits boxes,
 * clicks the save button and compares the whole file with an expected copy. The Boxes table ties
 * each input box to its file offset and supplies both the prepared and the expected bytes. The
 * helpers box and save look the editor up in m_form, so openEditor has to come first.
 */
#include "BattleEditor.h"
#include "FileChooser.h"
#include "MainForm.h"
#include "RegionIndex.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace
{

// One input box, by object name, and the offset of the low byte of its word. The offsets step by
// 69 from enemy to enemy, and max HP follows HP by 2. The order matters: entries 0 to 2 are HP and
// 3 to 5 max HP, and tests index the table that way.
struct Box {
    const char *name;
    qint64 offset;
};

// The six boxes with the place each one saves to.
const std::array<Box, 6> Boxes{{
    {"txtEnemyHP0", 8070},
    {"txtEnemyHP1", 8139},
    {"txtEnemyHP2", 8208},
    {"txtEnemyMaxHP0", 8072},
    {"txtEnemyMaxHP1", 8141},
    {"txtEnemyMaxHP2", 8210},
}};

qint64 offsetOf(const QString &boxName)
{
    for (const Box &box : Boxes) {
        if (boxName == QLatin1StringView(box.name))
            return box.offset;
    }
    // Ends the run on an unknown name, so a mistyped row cannot be compared at a wrong offset.
    qFatal("no box %s", qPrintable(boxName));
}

// The offsets of the twelve bytes a save may change.
std::vector<qint64> fieldBytes()
{
    std::vector<qint64> bytes;
    for (const Box &box : Boxes) {
        bytes.push_back(box.offset);
        bytes.push_back(box.offset + 1);
    }
    // The table lists the HP places before the max HP ones, so 8072 would come after 8209 without
    // sorting. The result is compared with a list of differences in ascending order.
    std::sort(bytes.begin(), bytes.end());
    return bytes;
}

} // namespace

class tst_BattleEditor final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Replaced by each openEditor call. It is declared after m_dir, so it is destroyed before the
    // directory that holds its file.
    std::unique_ptr<MainForm> m_form;
    // The file written by the last openEditor call. loadFile leaves it alone, so it still names
    // the first file after a second one is loaded.
    QString m_path;

    void loadFile(const QString &path) { loadThroughMenu(*m_form, path); }

    // Loads the bytes as a state file in a fresh main window and opens the editor.
    BattleEditor *openEditor(const QByteArray &bytes)
    {
        m_form = std::make_unique<MainForm>();
        m_path = Fixture::write(m_dir, QStringLiteral("battle.zs1"), bytes);
        loadFile(m_path);
        return openThroughMenu<BattleEditor>(*m_form, "mnuBattleEditor");
    }

    // Needs an open editor, since the result of the first lookup is used without a check.
    QLineEdit *box(const char *name) const
    {
        return m_form->findChild<BattleEditor *>()->findChild<QLineEdit *>(QLatin1StringView(name));
    }

    void save() const
    {
        QTest::mouseClick(
            m_form->findChild<BattleEditor *>()->findChild<QPushButton *>(QStringLiteral("Command1")),
            Qt::LeftButton);
    }

private slots:
    // Runs after each test, also after a failed one, so that no window or unsaved value carries
    // over into the next.
    void cleanup() { m_form.reset(); }

    void windowAndControls()
    {
        BattleEditor *editor = openEditor(Fixture::patterned());
        QVERIFY(editor);
        QCOMPARE(shownTitle(editor), QStringLiteral("Battle Editor"));
        QCOMPARE(withoutMnemonic(editor->findChild<QPushButton *>(QStringLiteral("Command1"))->text()),
                 QStringLiteral("Save to State"));
        for (int i = 0; i < 3; ++i) {
            const QString hp = QStringLiteral("Enemy #%1's HP").arg(i + 1);
            QCOMPARE(editor->findChild<QLabel *>(QStringLiteral("Label1%1").arg(i))->text(), hp);
            QCOMPARE(box(Boxes[i].name)->accessibleName(), hp);
            // Max HP boxes start at entry 3 of the table, so enemy i has its pair at i and 3 + i.
            QCOMPARE(box(Boxes[3 + i].name)->accessibleName(),
                     QStringLiteral("Enemy #%1's max HP").arg(i + 1));
            QVERIFY(editor->findChild<QLabel *>(QStringLiteral("Line%1").arg(i + 1)));
        }
    }

    // A stored value passes through the input rule when it is shown; a box the user
    // did not change writes nothing, so the stored value stays as the game left it,
    // also when another box of the window is saved.
    void storedValueIsRuled_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0x7FFF") << 0x7FFF << QStringLiteral("32767");
        // As a signed word 0x8000 is -32768 and 0xFFFF is -1. Both are below zero and are shown as
        // 0.
        QTest::newRow("0x8000") << 0x8000 << QStringLiteral("0");
        QTest::newRow("0xFFFF") << 0xFFFF << QStringLiteral("0");
        QTest::newRow("zero") << 0 << QStringLiteral("0");
        QTest::newRow("1234") << 1234 << QStringLiteral("1234");
    }
    void storedValueIsRuled()
    {
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QByteArray bytes = Fixture::patterned();
        for (const Box &b : Boxes)
            Fixture::putWord(bytes, b.offset, stored);
        QVERIFY(openEditor(bytes));
        for (const Box &b : Boxes)
            QCOMPARE(box(b.name)->text(), shown);

        // Nothing was edited, so a stored 0x8000 must survive although its box shows 0.
        save();
        COMPARE_BYTES(Fixture::read(m_path), bytes);

        // A change of one box writes that field alone.
        box("txtEnemyMaxHP1")->setText(QStringLiteral("7"));
        save();
        QByteArray expected = bytes;
        // Entry 4 is txtEnemyMaxHP1, at 8141. The other five words keep their stored values, even
        // those shown as 0.
        Fixture::putWord(expected, Boxes[4].offset, 7);
        COMPARE_BYTES(Fixture::read(m_path), expected);
    }

    void typedTextIsRuledAndSaved_data()
    {
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("saved");
        QTest::newRow("above maximum") << "txtEnemyHP0"
                                       << "40000"
                                       << "32767" << 32767;
        QTest::newRow("negative") << "txtEnemyMaxHP1"
                                  << "-3"
                                  << "0" << 0;
        // Fractions stay visible in the box and are rounded at the save, with halves going to the
        // even neighbour: 12.5 gives 12 and 13.5 gives 14.
        QTest::newRow("half down to even") << "txtEnemyHP2"
                                           << "12.5"
                                           << "12.5" << 12;
        QTest::newRow("half up to even") << "txtEnemyMaxHP0"
                                         << "13.5"
                                         << "13.5" << 14;
        QTest::newRow("half to zero") << "txtEnemyHP1"
                                      << "0.5"
                                      << "0.5" << 0;
        // The limit acts on the text first: 32767.5 is above 32767 and is cut to it, so rounding
        // never gets to produce 32768.
        QTest::newRow("half above maximum") << "txtEnemyMaxHP2"
                                            << "32767.5"
                                            << "32767" << 32767;
        // Text that stands for no number is refused instead (see tst_SafeSaving).
    }
    void typedTextIsRuledAndSaved()
    {
        QFETCH(QString, boxName);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, saved);
        QByteArray bytes = Fixture::patterned();
        // Every word starts at 100, a value that no row saves, so a save that did nothing would
        // fail the comparison.
        for (const Box &b : Boxes)
            Fixture::putWord(bytes, b.offset, 100);
        QVERIFY(openEditor(bytes));
        QLineEdit *edited = box(boxName.toLatin1().constData());
        edited->clear();
        // Typed key by key, so the input rule also meets the unfinished texts on the way, such as
        // 4000 before 40000.
        QTest::keyClicks(edited, typed);
        QCOMPARE(edited->text(), shown);

        save();
        QByteArray expected = bytes;
        Fixture::putWord(expected, offsetOf(boxName), saved);
        COMPARE_BYTES(Fixture::read(m_path), expected);
    }

    // Every save rewrites all six values and nothing else, edited or not, and a
    // current HP above the max HP is taken as it stands.
    void saveWritesExactlyTheSixValues()
    {
        QByteArray bytes = Fixture::patterned();
        // In table order, so enemy 1 has HP 500 with a max HP of 100. The save must not pull the
        // current value down to the maximum.
        const std::array<int, 6> loaded{500, 7, 32767, 100, 0, 9999};
        for (size_t i = 0; i < Boxes.size(); ++i)
            Fixture::putWord(bytes, Boxes[i].offset, loaded[i]);
        QVERIFY(openEditor(bytes));
        save();
        COMPARE_BYTES(Fixture::read(m_path), bytes);

        // New values whose both bytes differ from the loaded ones.
        const std::array<int, 6> typed{0x1234, 0x2345, 0x3456, 0x4567, 0x5678, 0x6789};
        QByteArray expected = bytes;
        for (size_t i = 0; i < Boxes.size(); ++i) {
            box(Boxes[i].name)->setText(QString::number(typed[i]));
            Fixture::putWord(expected, Boxes[i].offset, typed[i]);
        }
        save();
        const QByteArray written = Fixture::read(m_path);
        COMPARE_BYTES(written, expected);
        // All twelve bytes must show up as changed. That works only because each typed value
        // differs from the loaded one in both its bytes, as 0x1234 does from 500 = 0x01F4.
        QCOMPARE(Fixture::differences(bytes, written), fieldBytes());
    }

    void focusOrder()
    {
        BattleEditor *editor = openEditor(Fixture::patterned());
        // The application has a focus widget only while one of its windows is active; without the
        // wait the lookup below could give null.
        QVERIFY(QTest::qWaitForWindowActive(editor));
        box("txtEnemyHP0")->setFocus();
        QStringList visited{QApplication::focusWidget()->objectName()};
        // Seven controls take the focus, so the seventh Tab returns to the first box.
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, (QStringList{"txtEnemyHP0", "txtEnemyHP1", "txtEnemyHP2", "Command1",
                                       "txtEnemyMaxHP0", "txtEnemyMaxHP1", "txtEnemyMaxHP2", "txtEnemyHP0"}));
    }

    // A file that can no longer serve the save: one message naming it, the file
    // as it was, and the boxes keep what the user typed.
    void saveOnFileThatCannotServe_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("deleted") << "deleted";
        QTest::newRow("truncated") << "truncated";
        QTest::newRow("not writable") << "not writable";
    }
    void saveOnFileThatCannotServe()
    {
        QFETCH(QString, damage);
        QVERIFY(openEditor(Fixture::patterned()));
        // Edited before the file is damaged, so there is an unsaved value that the failed save
        // could lose.
        box("txtEnemyMaxHP1")->setText(QStringLiteral("321"));

        QByteArray before;
        std::unique_ptr<ScopedFailingDevice> failing;
        if (damage == QLatin1StringView("deleted")) {
            QVERIFY(QFile::remove(m_path));
        } else if (damage == QLatin1StringView("truncated")) {
            // The edited word at 8141 still fits into 8200 bytes, but enemy 3's words at 8208 and
            // 8210 do not. The save must be refused as a whole.
            QVERIFY(QFile::resize(m_path, 8200));
            before = Fixture::read(m_path);
        } else {
            // Refuses writing only, so the file can still be read for the comparison. The pointer
            // outlives the branch to keep the device in place during the save.
            failing = std::make_unique<ScopedFailingDevice>(true);
            before = Fixture::read(m_path);
        }

        MessageRecorder recorder;
        save();
        QCOMPARE(recorder.messages.size(), size_t(1));
        QCOMPARE(recorder.messages[0].icon, QMessageBox::Warning);
        QVERIFY2(recorder.messages[0].text.contains(m_path), qPrintable(recorder.messages[0].text));
        if (damage == QLatin1StringView("deleted"))
            QVERIFY(!QFile::exists(m_path));
        else
            COMPARE_BYTES(Fixture::read(m_path), before);
        QCOMPARE(box("txtEnemyMaxHP1")->text(), QStringLiteral("321"));
        QVERIFY(m_form->findChild<BattleEditor *>()->isVisible());
    }

    // Loading another file while the editor is open shows that file's values, and a
    // save goes into the file loaded last.
    void saveGoesToTheFileLoadedLast()
    {
        QByteArray first = Fixture::patterned();
        Fixture::putWord(first, 8139, 111);
        QVERIFY(openEditor(first));
        box("txtEnemyHP1")->setText(QStringLiteral("5"));

        QByteArray second = Fixture::patterned();
        for (const Box &b : Boxes)
            Fixture::putWord(second, b.offset, 222);
        const QString secondPath = Fixture::write(m_dir, QStringLiteral("second.zs2"), second);
        {
            // The unsaved 5 is given up when asked.
            MessageRecorder recorder;
            // Answers are button positions counted from 0, so 1 picks Discard out of Save, Discard
            // and Cancel.
            recorder.answers = {1};
            loadFile(secondPath);
            QCOMPARE(recorder.messages.size(), size_t(1));
            QCOMPARE(
                withoutMnemonics(recorder.messages[0].buttons),
                (QStringList{QStringLiteral("Save"), QStringLiteral("Discard"), QStringLiteral("Cancel")}));
        }
        QCOMPARE(box("txtEnemyHP1")->text(), QStringLiteral("222"));

        box("txtEnemyHP1")->setText(QStringLiteral("333"));
        save();
        QByteArray expected = second;
        Fixture::putWord(expected, 8139, 333);
        COMPARE_BYTES(Fixture::read(secondPath), expected);
        // The first file keeps its 111: neither the discarded 5 nor the later 333 may reach it.
        COMPARE_BYTES(Fixture::read(m_path), first);
    }
};

QTEST_MAIN(tst_BattleEditor)
#include "tst_BattleEditor.moc"
