/*
 * Drives the item editor window over a temporary state file and checks what a save does to the
 * file's bytes. Tests of saving build a byte array, hand it to open(), change widgets found
 * through item() and amount(), click with save(), then read m_path back and compare it with the
 * bytes they expect. init() and cleanup() give each run a fresh directory and message recorder;
 * open() creates the editor, so it has to run before the widget helpers. Code indexes slots from 0
 * to 31, while messages and accessible names count them from 1 to 32.
 */
#include "FieldInput.h"
#include "ItemEditor.h"
#include "LimitedLineEdit.h"
#include "RegionIndex.h"
#include "TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Fixture;

class TestItemEditor final : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after each test function, once per row where a
    // _data function supplies rows, so no row sees another row's window or directory.
    void init();
    void cleanup();

    void window();
    void itemRows();
    void amountRule_data();
    void amountRule();
    void saveWithoutChangeWritesNothing();
    void choicesAreWritten();
    void itemIdWithoutRow_data();
    void itemIdWithoutRow();
    void amountOutsideByteRefusesSave_data();
    void amountOutsideByteRefusesSave();
    void fileFailure();

private:
    void open(const QByteArray &bytes);
    void save() const
    {
        // The click is delivered before mouseClick() returns, so a test can read the file straight
        // after save().
        QTest::mouseClick(m_editor->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    }
    QComboBox *item(int index) const
    {
        // Object names end in the zero-based index: item(4) is cmbItemEditor4, the list of slot 5.
        return m_editor->findChild<QComboBox *>(QStringLiteral("cmbItemEditor%1").arg(index));
    }
    LimitedLineEdit *amount(int index) const
    {
        return m_editor->findChild<LimitedLineEdit *>(QStringLiteral("ItemAmmount%1").arg(index));
    }
    // Replaces the box's text the way a user does: select all, delete, type.
    static void typeInto(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        // Real key events are sent because the two-character limit acts on typing; setText() would
        // not go through the key handling under test.
        QTest::keyClicks(box, text);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MessageRecorder> m_messages;
    // One document serves all tests, and open() loads a new file into it. It is declared before
    // m_editor, which is built on it, so it is destroyed after the editor.
    StateDocument m_document;
    std::unique_ptr<ItemEditor> m_editor;
    QString m_path;
};

void TestItemEditor::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_messages = std::make_unique<MessageRecorder>();
}

void TestItemEditor::cleanup()
{
    // The editor goes first, while the recorder and the directory with its file still exist.
    m_editor.reset();
    m_messages.reset();
    m_dir.reset();
}

// Puts the bytes on disk, opens them in m_document and shows an editor filled from that document.
// m_path is kept so that tests can read back what a save left in the file.
void TestItemEditor::open(const QByteArray &bytes)
{
    m_path = write(*m_dir, QStringLiteral("state.zs1"), bytes);
    QVERIFY(openDocument(m_document, m_path));
    m_editor = std::make_unique<ItemEditor>(m_document, nullptr);
    QVERIFY(m_editor->readFromState());
    m_editor->show();
    // Geometry and focus checks need a window that is really on screen, not just one asked to
    // show.
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

void TestItemEditor::window()
{
    open(patterned());
    QCOMPARE(shownTitle(&*m_editor), QStringLiteral("Item Editor"));
    auto *page1 = m_editor->findChild<QGroupBox *>(QStringLiteral("Frame320"));
    auto *page2 = m_editor->findChild<QGroupBox *>(QStringLiteral("Frame321"));
    QCOMPARE(page1->title(), QStringLiteral("Item Editor (Page 1)"));
    QCOMPARE(page2->title(), QStringLiteral("Special Item Editor (Page 2)"));
    QVERIFY(page1->isVisible() && page2->isVisible());
    QVERIFY(page1->geometry().right() < page2->geometry().left());
    QCOMPARE(withoutMnemonic(m_editor->findChild<QPushButton *>(QStringLiteral("Command1"))->text()),
             QStringLiteral("Save to State"));

    for (int i = 0; i < 32; ++i) {
        // Slots 0 to 15 sit on page 1 and 16 to 31 on page 2.
        QGroupBox *frame = i < 16 ? page1 : page2;
        QCOMPARE(item(i)->parentWidget(), frame);
        QCOMPARE(amount(i)->parentWidget(), frame);
        QVERIFY(!item(i)->isEditable());
        QCOMPARE(amount(i)->typingLimit(), 2);
        QCOMPARE(item(i)->accessibleName(), QStringLiteral("Slot %1 item").arg(i + 1));
        QCOMPARE(amount(i)->accessibleName(), QStringLiteral("Slot %1 amount").arg(i + 1));
    }
    // Each row: even list, even amount, odd amount, odd list; rows in index order.
    for (int i = 0; i < 32; i += 2) {
        const std::array<QWidget *, 4> row{item(i), amount(i), amount(i + 1), item(i + 1)};
        for (size_t c = 1; c < row.size(); ++c) {
            QVERIFY(row[c - 1]->geometry().right() < row[c]->geometry().left());
            // Lists and amount boxes may differ in height, so their centres may be up to 3 pixels
            // apart.
            QVERIFY(qAbs(row[c - 1]->geometry().center().y() - row[c]->geometry().center().y()) < 4);
        }
        // Rows 0 and 16 are the first on their pages. Row 14 is in the other frame, and geometry
        // is relative to the parent, so comparing it with row 16 would mean nothing.
        if (i % 16 != 0)
            QVERIFY(item(i - 2)->geometry().bottom() < item(i)->geometry().top());
    }

    // Typing stops at two characters.
    typeInto(amount(0), QStringLiteral("123"));
    QCOMPARE(amount(0)->text(), QStringLiteral("12"));
}

void TestItemEditor::itemRows()
{
    open(patterned());
    for (int i = 0; i < 32; ++i) {
        QCOMPARE(item(i)->count(), 32);
        QCOMPARE(item(i)->itemText(0), QStringLiteral("Nothing"));
        for (int row = 21; row <= 31; ++row)
            QCOMPARE(item(i)->itemText(row), QStringLiteral("Item %1").arg(row));
        for (int row = 1; row <= 20; ++row)
            QVERIFY(!item(i)->itemText(row).isEmpty());
    }
    // Rows 5 and 16 share a name, as do 15 and 18, so a name cannot tell which id was chosen.
    // choicesAreWritten() picks from these rows.
    QCOMPARE(item(0)->itemText(5), item(0)->itemText(16));
    QCOMPARE(item(0)->itemText(15), item(0)->itemText(18));
    QVERIFY(item(0)->itemText(5) != item(0)->itemText(15));
}

void TestItemEditor::amountRule_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("written");

    QTest::newRow("7") << QStringLiteral("7") << 7;
    QTest::newRow("42") << QStringLiteral("42") << 42;
    QTest::newRow("1.") << QStringLiteral("1.") << 1;
    // With the next row this pins the rounding: .5 gives 0 and .6 gives 1, which neither cutting
    // off the fraction nor rounding halves up would produce.
    QTest::newRow(".5") << QStringLiteral(".5") << 0;
    QTest::newRow(".6") << QStringLiteral(".6") << 1;
    QTest::newRow("blank after") << QStringLiteral("3 ") << 3;
    QTest::newRow("plus sign") << QStringLiteral("+7") << 7;
    // A minus sign alone is no reason to refuse: -0 is stored as 0, while -1 is refused in
    // amountOutsideByteRefusesSave().
    QTest::newRow("-0") << QStringLiteral("-0") << 0;
}

void TestItemEditor::amountRule()
{
    QFETCH(QString, typed);
    QFETCH(int, written);

    QByteArray bytes = patterned();
    // 99 is not among the expected results, so every row really changes this byte and the list of
    // differences holds exactly one offset.
    putByte(bytes, Region::itemAmountOffset(9), 99);
    open(bytes);
    typeInto(amount(9), typed);
    QCOMPARE(amount(9)->text(), typed);

    save();

    const QByteArray after = read(m_path);
    QCOMPARE(byteAt(after, Region::itemAmountOffset(9)), written);
    QCOMPARE(differences(bytes, after), std::vector<qint64>{Region::itemAmountOffset(9)});
    // The box shows the amount stored, not the text typed.
    QCOMPARE(amount(9)->text(), QString::number(written));
    QVERIFY(!isMarkedInvalid(amount(9)));
    QVERIFY(m_messages->messages.empty());
}

void TestItemEditor::saveWithoutChangeWritesNothing()
{
    QByteArray bytes = patterned();
    // 7 and 32 share no factor, so the 32 slots start with 32 different ids: slot 0 gets 3, slot 1
    // gets 10, slot 6 gets 13.
    for (int i = 0; i < 32; ++i)
        putByte(bytes, Region::itemIdOffset(i), (i * 7 + 3) % 32);
    putByte(bytes, Region::itemAmountOffset(2), 150);
    putByte(bytes, Region::itemAmountOffset(3), 255);
    putByte(bytes, Region::itemIdOffset(4), 31);
    putByte(bytes, Region::itemIdOffset(5), 32); // no row
    putByte(bytes, Region::itemIdOffset(31), 0);
    open(bytes);
    // The limit of two characters applies to typing; a stored three-digit amount is shown whole.
    QCOMPARE(amount(2)->text(), QStringLiteral("150"));
    QCOMPARE(amount(3)->text(), QStringLiteral("255"));
    QCOMPARE(item(4)->currentText(), QStringLiteral("Item 31"));
    QCOMPARE(item(31)->currentText(), QStringLiteral("Nothing"));

    // The game used up an item after the window read the slots: a save with nothing
    // changed brings nothing back.
    QByteArray changed = bytes;
    putByte(changed, Region::itemIdOffset(6), 0);
    putByte(changed, Region::itemAmountOffset(6), 0);
    // The file changes behind the open editor, which still shows slot 6 as it was read. A save
    // that wrote every box would put id 13 back.
    write(*m_dir, QStringLiteral("state.zs1"), changed);

    save();
    COMPARE_BYTES(read(m_path), changed);
    QVERIFY(m_messages->messages.empty());
    QCOMPARE(amount(2)->text(), QStringLiteral("150"));
}

void TestItemEditor::choicesAreWritten()
{
    QByteArray bytes = patterned();
    open(bytes);

    // Rows with the same name are separate items.
    item(0)->setCurrentIndex(16);
    item(1)->setCurrentIndex(5);
    item(16)->setCurrentIndex(18);
    // "Nothing" does not clear the amount.
    item(31)->setCurrentIndex(0);
    typeInto(amount(31), QStringLiteral("9"));
    save();

    const QByteArray after = read(m_path);
    // Literal offsets check the layout without relying on Region: slot i has its id at 6561 + 2 *
    // i, so slot 16 is at 6593, and slot 31's amount follows its id at 6624.
    QCOMPARE(byteAt(after, 6561), 16);
    QCOMPARE(byteAt(after, 6563), 5);
    QCOMPARE(byteAt(after, 6593), 18);
    QCOMPARE(byteAt(after, 6623), 0);
    QCOMPARE(byteAt(after, 6624), 9);
    // 32 slots of two bytes fill 6561 to 6624; a save here may touch nothing outside them.
    for (qint64 offset : differences(bytes, after))
        QVERIFY(offset >= 6561 && offset <= 6624);
}

void TestItemEditor::itemIdWithoutRow_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("written");

    // The list covers ids 0 to 31, so 32 is the first without a row and 255 the largest a byte
    // holds. A chosen value of -1 leaves the list untouched.
    QTest::newRow("32 kept") << 32 << -1 << 32;
    QTest::newRow("255 kept") << 255 << -1 << 255;
    QTest::newRow("32 replaced by a chosen row") << 32 << 3 << 3;
}

void TestItemEditor::itemIdWithoutRow()
{
    QFETCH(int, stored);
    QFETCH(int, chosen);
    QFETCH(int, written);

    QByteArray bytes = patterned();
    putByte(bytes, Region::itemIdOffset(20), stored);
    open(bytes);
    QCOMPARE(item(20)->currentText(), QStringLiteral("Unknown (%1)").arg(stored));
    if (chosen >= 0)
        item(20)->setCurrentIndex(chosen);
    save();
    // Choosing index 3 must store 3, so the entry for the unknown id may not shift the ordinary
    // rows.
    QCOMPARE(byteAt(read(m_path), Region::itemIdOffset(20)), written);
}

void TestItemEditor::amountOutsideByteRefusesSave_data()
{
    QTest::addColumn<QList<int>>("offending"); // array indexes of the offending boxes
    QTest::addColumn<QString>("named");

    QTest::newRow("negative in slot 5") << QList<int>{4} << QStringLiteral("Slot 5 ");
    QTest::newRow("shown 250 retyped to -9 in slot 20") << QList<int>{19} << QStringLiteral("Slot 20 ");
    // One message, naming the first; both boxes are marked.
    QTest::newRow("both") << QList<int>{4, 19} << QStringLiteral("Slot 5 ");
}

void TestItemEditor::amountOutsideByteRefusesSave()
{
    QFETCH(QList<int>, offending);
    QFETCH(QString, named);

    QByteArray bytes = patterned();
    putByte(bytes, Region::itemAmountOffset(19), 250);
    open(bytes);
    // These two edits are valid. They must stay out of the file while another slot is refused, and
    // go in with the later save.
    item(0)->setCurrentIndex(1);
    typeInto(amount(1), QStringLiteral("77"));
    for (int index : offending) {
        if (index == 4) {
            typeInto(amount(4), QStringLiteral("-1"));
        } else {
            // A shown three-digit value cannot be edited to a larger one: the typing
            // limit refuses a digit typed over one of its digits.
            amount(19)->setFocus();
            // End and Shift+Left select the last digit, the 0 of 250. A 9 typed over it would give
            // 259, so the text has to stay as it was.
            QTest::keyClick(amount(19), Qt::Key_End);
            QTest::keyClick(amount(19), Qt::Key_Left, Qt::ShiftModifier);
            QTest::keyClick(amount(19), Qt::Key_9);
            QCOMPARE(amount(19)->text(), QStringLiteral("250"));
            typeInto(amount(19), QStringLiteral("-9"));
        }
    }

    save();

    QCOMPARE(differences(bytes, read(m_path)), std::vector<qint64>{});
    QCOMPARE(m_messages->messages.size(), size_t(1));
    QCOMPARE(m_messages->messages.front().icon, QMessageBox::Warning);
    const QString text = m_messages->messages.front().text;
    QVERIFY2(text.contains(named) && text.contains(QStringLiteral("0 to 255")), qPrintable(text));
    // Checks all 32 boxes, so a mark on a valid amount fails as surely as a missing one.
    for (int i = 0; i < 32; ++i)
        QCOMPARE(isMarkedInvalid(amount(i)), offending.contains(i));
    // Focus may arrive only after events are processed, so this retries. With both slots wrong,
    // the first one gets it.
    QTRY_COMPARE(QApplication::focusWidget(), amount(offending.front()));

    // Once every amount fits, the save goes through and the marks go.
    for (int index : offending)
        typeInto(amount(index), QStringLiteral("3"));
    save();
    // The recorder still holds the message from the refused save; a count of 1 means the second
    // save added none.
    QCOMPARE(m_messages->messages.size(), size_t(1));
    const QByteArray after = read(m_path);
    QCOMPARE(byteAt(after, Region::itemIdOffset(0)), 1);
    QCOMPARE(byteAt(after, Region::itemAmountOffset(1)), 77);
    for (int index : offending) {
        QCOMPARE(byteAt(after, Region::itemAmountOffset(index)), 3);
        QVERIFY(!isMarkedInvalid(amount(index)));
    }
}

void TestItemEditor::fileFailure()
{
    QByteArray bytes = patterned();
    open(bytes);
    item(7)->setCurrentIndex(2);
    // The leading zero shows whether a failed save rewrites the box: 04 must remain, where a
    // successful save would show 4.
    typeInto(amount(7), QStringLiteral("04"));

    {
        // The inner block ends this object's life before the second save, which has to succeed.
        const ScopedFailingDevice refusing(true);
        save();
    }

    QCOMPARE(m_messages->messages.size(), size_t(1));
    QCOMPARE(m_messages->messages.front().icon, QMessageBox::Warning);
    QVERIFY2(m_messages->messages.front().text.contains(m_path),
             qPrintable(m_messages->messages.front().text));
    QCOMPARE(differences(bytes, read(m_path)), std::vector<qint64>{});
    QVERIFY(m_editor->isVisible());
    QCOMPARE(item(7)->currentIndex(), 2);
    QCOMPARE(amount(7)->text(), QStringLiteral("04"));

    // The window stays usable: the next save goes through.
    save();
    QCOMPARE(byteAt(read(m_path), Region::itemAmountOffset(7)), 4);
}

// The class with Q_OBJECT is defined in this .cpp file, so the moc output is included below, after
// the full definition.
QTEST_MAIN(TestItemEditor)
#include "tst_ItemEditor.moc"
