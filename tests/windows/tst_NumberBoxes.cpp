#include "BattleEditor.h"
#include "CharacterFields.h"
#include "FieldInput.h"
#include "ItemEditor.h"
#include "LimitedLineEdit.h"
#include "MainForm.h"
#include "RegionIndex.h"
#include "SideEditors.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <memory>

using namespace Fixture;

namespace
{

// How a row changes a box: a key, or a notch of the mouse wheel with the box focused or not.
enum class Action { Up, Down, PageUp, PageDown, WheelUp, WheelDown, WheelUnfocused };

// Where the value a box shows is stored, and how wide it is.
struct StoredField {
    qint64 offset = -1;
    Width width = Width::Byte;
};

StoredField storedFieldOf(const QString &box)
{
    for (const CharacterField &field : CharacterFields) {
        if (box == QLatin1StringView(field.box.data(), qsizetype(field.box.size())))
            return {Region::characterBlockOffset(1) + field.offsetInBlock, field.width};
    }
    for (int i = 0; i < Region::ItemSlotCount; ++i) {
        if (box == QStringLiteral("ItemAmmount%1").arg(i))
            return {Region::itemAmountOffset(i), Width::Byte};
    }
    for (int i = 0; i < Region::EnemyCount; ++i) {
        if (box == QStringLiteral("txtEnemyHP%1").arg(i))
            return {Region::enemyHpOffset(i), Width::Word};
        if (box == QStringLiteral("txtEnemyMaxHP%1").arg(i))
            return {Region::enemyMaxHpOffset(i), Width::Word};
    }
    qFatal("no stored field for %s", qPrintable(box));
}

void sendWheel(QWidget *widget, int notches)
{
    const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

// What a statistic box accepts, as the input rules say: a byte 0 to 255, a word -32768
// to 32767, a box with the input rule 0 to the rule's maximum.
std::pair<int, int> acceptedRange(const CharacterField &field)
{
    if (field.inputRuleMaximum)
        return {0, *field.inputRuleMaximum};
    return field.width == Width::Byte ? std::pair(0, 255) : std::pair(-32768, 32767);
}

QString fromTo(std::pair<int, int> range)
{
    return QStringLiteral("from %1 to %2").arg(range.first).arg(range.second);
}

} // namespace

// The number boxes of every window: stepping by keys and wheel through the input rules,
// right-aligned numbers, and tooltips that say what each field and list is and accepts.
class TestNumberBoxes final : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void steps_data();
    void steps();
    void stepIsTheBoxsOwnEdit();
    void statisticBoxesSayWhatTheyAccept();
    void itemSlotsCarryTheirNumbers();
    void everyFieldAndListHasATooltip();

private:
    // The window a box of that name stands in, opened through the menu.
    QWidget *windowFor(const QString &window);
    QLineEdit *box(const QString &window, const QString &name)
    {
        QWidget *shown = windowFor(window);
        return shown ? shown->findChild<QLineEdit *>(name) : nullptr;
    }
    static void typeInto(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MessageRecorder> m_messages;
    std::unique_ptr<MainForm> m_form;
    QString m_path;
};

void TestNumberBoxes::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_messages = std::make_unique<MessageRecorder>();
    m_form = std::make_unique<MainForm>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestNumberBoxes::cleanup()
{
    m_form.reset();
    m_messages.reset();
    m_dir.reset();
}

QWidget *TestNumberBoxes::windowFor(const QString &window)
{
    if (window == QLatin1StringView("main"))
        return m_form.get();
    if (window == QLatin1StringView("item"))
        return openThroughMenu<ItemEditor>(*m_form, "mnuItemEditor");
    if (window == QLatin1StringView("battle"))
        return openThroughMenu<BattleEditor>(*m_form, "mnuBattleEditor");
    return nullptr;
}

void TestNumberBoxes::steps_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("typed"); // typed over the stored value first; null types nothing
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("unsaved");

    const QString none;
    auto row = [&](const char *name, const char *window, const char *box, int stored, const QString &typed,
                   Action action, const char *shown, bool unsaved) {
        QTest::newRow(name) << QString::fromLatin1(window) << QString::fromLatin1(box) << stored << typed
                            << action << QString::fromLatin1(shown) << unsaved;
    };
    // Statistic boxes: the typing limit bounds what a step reaches (HP: four characters),
    // the field's range and input rule what the box accepts.
    row("HP up by one", "main", "txtHP", 41, none, Action::Up, "42", true);
    row("HP page down", "main", "txtHP", 41, none, Action::PageDown, "31", true);
    row("HP at its typed maximum stays", "main", "txtHP", 9999, none, Action::Up, "9999", false);
    row("HP at its typed minimum stays", "main", "txtHP", -999, none, Action::Down, "-999", false);
    row("HP beyond the typing limit stays on up", "main", "txtHP", 12345, none, Action::Up, "12345", false);
    row("HP beyond the typing limit steps in", "main", "txtHP", 12345, none, Action::Down, "12344", true);
    row("HP fraction steps from its rounding", "main", "txtHP", 41, QStringLiteral("2.5"), Action::Up, "3",
        true);
    row("HP empty does nothing", "main", "txtHP", 41, QStringLiteral(""), Action::Up, "", true);
    row("Level at its minimum stays", "main", "txtLevel", 0, none, Action::Down, "0", false);
    row("Level up from its minimum", "main", "txtLevel", 0, none, Action::Up, "1", true);
    row("Level page up stops at 99", "main", "txtLevel", 95, none, Action::PageUp, "99", true);
    row("Level no number does nothing", "main", "txtLevel", 7, QStringLiteral("1e"), Action::Down, "1e",
        true);
    row("Power page up stops at 255", "main", "txtPo", 250, none, Action::PageUp, "255", true);
    row("Power at 255 stays", "main", "txtPo", 255, none, Action::Up, "255", false);
    row("EXP to go at its maximum stays", "main", "txtEXPToNextLevel", 32767, none, Action::WheelUp, "32767",
        false);
    row("EXP to go wheel down", "main", "txtEXPToNextLevel", 100, none, Action::WheelDown, "99", true);
    row("EXP to go negative in the file steps to 0", "main", "txtEXPToNextLevel", -5, none, Action::Up, "0",
        true);
    row("wheel over a box without focus", "main", "txtHP", 41, none, Action::WheelUnfocused, "41", false);
    // Item amounts: 0 to 255, two typed characters; text that stands for no amount is left.
    row("amount up", "item", "ItemAmmount2", 5, none, Action::Up, "6", true);
    row("amount wheel up", "item", "ItemAmmount2", 5, none, Action::WheelUp, "6", true);
    row("amount at its typed maximum stays", "item", "ItemAmmount2", 99, none, Action::Up, "99", false);
    row("amount of 150 steps in", "item", "ItemAmmount2", 150, none, Action::Down, "149", true);
    row("amount at 0 stays", "item", "ItemAmmount31", 0, none, Action::Down, "0", false);
    row("amount empty does nothing", "item", "ItemAmmount2", 5, QStringLiteral(""), Action::Up, "", true);
    row("amount outside a byte does nothing", "item", "ItemAmmount2", 5, QStringLiteral("-3"), Action::Up,
        "-3", true);
    // Enemy HP: 0 to 32767 through the input rule, no typing limit.
    row("enemy HP at its maximum stays", "battle", "txtEnemyHP0", 32767, none, Action::Up, "32767", false);
    row("enemy max HP at 0 stays", "battle", "txtEnemyMaxHP2", 0, none, Action::PageDown, "0", false);
    row("enemy HP page up", "battle", "txtEnemyHP1", 10, none, Action::PageUp, "20", true);
    row("enemy HP letters do nothing", "battle", "txtEnemyHP1", 10, QStringLiteral("abc"), Action::Up, "abc",
        true);
}

void TestNumberBoxes::steps()
{
    QFETCH(QString, window);
    QFETCH(QString, boxName);
    QFETCH(int, stored);
    QFETCH(QString, typed);
    QFETCH(Action, action);
    QFETCH(QString, shown);
    QFETCH(bool, unsaved);

    QByteArray bytes = patterned();
    const StoredField field = storedFieldOf(boxName);
    if (field.width == Width::Byte)
        putByte(bytes, field.offset, stored);
    else
        putWord(bytes, field.offset, stored);
    m_path = write(*m_dir, QStringLiteral("state.zs1"), bytes);
    loadOpeningAnyway(*m_form, m_path);

    QLineEdit *target = box(window, boxName);
    QVERIFY(target);
    QWidget *shownIn = target->window();
    QVERIFY(QTest::qWaitForWindowExposed(shownIn));
    shownIn->activateWindow();
    QVERIFY(QTest::qWaitFor([shownIn] { return QApplication::activeWindow() == shownIn; }));
    QCOMPARE(target->text(), QString::number(stored));
    if (!typed.isNull())
        typeInto(target, typed);
    target->setFocus();
    QVERIFY(target->hasFocus());

    switch (action) {
    case Action::Up:
        QTest::keyClick(target, Qt::Key_Up);
        break;
    case Action::Down:
        QTest::keyClick(target, Qt::Key_Down);
        break;
    case Action::PageUp:
        QTest::keyClick(target, Qt::Key_PageUp);
        break;
    case Action::PageDown:
        QTest::keyClick(target, Qt::Key_PageDown);
        break;
    case Action::WheelUp:
        sendWheel(target, 1);
        break;
    case Action::WheelDown:
        sendWheel(target, -1);
        break;
    case Action::WheelUnfocused: {
        // Another box of the window has the focus while the wheel turns over this one.
        auto *other = shownIn->findChild<QLineEdit *>(QStringLiteral("txtMaxHP"));
        other->setFocus();
        QVERIFY(other->hasFocus());
        sendWheel(target, 1);
        break;
    }
    }

    QCOMPARE(target->text(), shown);
    QCOMPARE(shownIn->isWindowModified(), unsaved);
    // Only a save writes.
    COMPARE_BYTES(read(m_path), bytes);
    QVERIFY2(m_messages->messages.empty(), firstOf(*m_messages).constData());
}

// A step is the user's edit of the box: the window hears textEdited as for typing, and
// the box's own undo takes it back, with the window saved again.
void TestNumberBoxes::stepIsTheBoxsOwnEdit()
{
    QByteArray bytes = patterned();
    putWord(bytes, storedFieldOf(QStringLiteral("txtHP")).offset, 41);
    m_path = write(*m_dir, QStringLiteral("state.zs1"), bytes);
    loadOpeningAnyway(*m_form, m_path);
    auto *hp = m_form->findChild<LimitedLineEdit *>(QStringLiteral("txtHP"));
    hp->setFocus();
    QSignalSpy edited(hp, &QLineEdit::textEdited);

    QTest::keyClick(hp, Qt::Key_Up);
    QCOMPARE(edited.count(), 1);
    QCOMPARE(hp->text(), QStringLiteral("42"));
    QVERIFY(m_form->isWindowModified());
    QCOMPARE(m_form->characterTable().record(1).field("HP"), 42);

    QTest::keyClick(hp, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(hp->text(), QStringLiteral("41"));
    QCOMPARE(m_form->characterTable().record(1).field("HP"), 41);
    QVERIFY(!m_form->isWindowModified());

    // The typing limit still holds after a step: four characters and no more.
    hp->end(false);
    QTest::keyClicks(hp, QStringLiteral("789"));
    QCOMPARE(hp->text(), QStringLiteral("4178"));
    COMPARE_BYTES(read(m_path), bytes);
}

// Every statistic box, walked in the field table: the number at the right, a tooltip
// that says what the value is, the range the box accepts and its typing limit; the mark
// of a refused text names the same range, and clearing it gives the tooltip back.
void TestNumberBoxes::statisticBoxesSayWhatTheyAccept()
{
    m_path = write(*m_dir, QStringLiteral("state.zs1"), patterned());
    loadOpeningAnyway(*m_form, m_path);
    for (const CharacterField &field : CharacterFields) {
        const QString name = QString::fromLatin1(field.box.data(), qsizetype(field.box.size()));
        auto *box = m_form->findChild<QLineEdit *>(name);
        QVERIFY(box->alignment() & Qt::AlignRight);
        const QString own = box->toolTip();
        QVERIFY2(own.startsWith(fieldMeaning(field) + u'\n'), qPrintable(own));
        QVERIFY2(own.contains(fromTo(acceptedRange(field))), qPrintable(name + u':' + own));
        QCOMPARE(own.contains(QStringLiteral("up to %1 characters").arg(field.typingLimit)),
                 field.typingLimit > 0);
        QVERIFY2(!own.contains(QStringLiteral("characters can be typed")) || field.typingLimit > 0,
                 qPrintable(own));

        typeInto(box, QStringLiteral("x"));
        QVERIFY2(isMarkedInvalid(box), qPrintable(name));
        QVERIFY2(box->toolTip().startsWith(QStringLiteral("Not stored")), qPrintable(box->toolTip()));
        QVERIFY2(box->toolTip().contains(fromTo(acceptedRange(field))), qPrintable(box->toolTip()));
        typeInto(box, QStringLiteral("1"));
        QVERIFY(!isMarkedInvalid(box));
        QCOMPARE(box->toolTip(), own);
    }
}

// The Item Editor names each slot's number in the tooltips and accessible names of its
// list and amount box, and each amount box says which list it goes with.
void TestNumberBoxes::itemSlotsCarryTheirNumbers()
{
    m_path = write(*m_dir, QStringLiteral("state.zs1"), patterned());
    loadOpeningAnyway(*m_form, m_path);
    auto *editor = openThroughMenu<ItemEditor>(*m_form, "mnuItemEditor");
    QVERIFY(editor);
    for (int i = 0; i < Region::ItemSlotCount; ++i) {
        const int slot = i + 1;
        auto *list = editor->findChild<QComboBox *>(QStringLiteral("cmbItemEditor%1").arg(i));
        auto *amount = editor->findChild<QLineEdit *>(QStringLiteral("ItemAmmount%1").arg(i));
        QCOMPARE(list->accessibleName(), QStringLiteral("Slot %1 item").arg(slot));
        QCOMPARE(amount->accessibleName(), QStringLiteral("Slot %1 amount").arg(slot));
        QVERIFY2(list->toolTip().startsWith(QStringLiteral("Item slot %1:").arg(slot)),
                 qPrintable(list->toolTip()));
        QVERIFY2(amount->toolTip().startsWith(QStringLiteral("Amount in slot %1:").arg(slot)),
                 qPrintable(amount->toolTip()));
        QVERIFY2(amount->toolTip().contains(QStringLiteral("from 0 to 255; up to 2 characters")),
                 qPrintable(amount->toolTip()));
        QVERIFY(amount->alignment() & Qt::AlignRight);
        // "The list beside this box" is the slot's own list: the amount box touches it.
        const QRect listPlace = list->geometry();
        const QRect amountPlace = amount->geometry();
        const int gap =
            std::max(listPlace.left() - amountPlace.right(), amountPlace.left() - listPlace.right());
        QVERIFY2(gap < amount->width() / 2, qPrintable(QStringLiteral("slot %1, gap %2").arg(slot).arg(gap)));
    }
}

// Every box, list and check box of every window says what it is; lists name their
// choices, number boxes stand their numbers at the right.
void TestNumberBoxes::everyFieldAndListHasATooltip()
{
    m_path = write(*m_dir, QStringLiteral("state.zs1"), patterned());
    loadOpeningAnyway(*m_form, m_path);
    std::vector<QWidget *> windows{m_form.get()};
    for (const SideEditorEntry &entry : SideEditors) {
        m_form->findChild<QAction *>(QLatin1StringView(entry.menuItem))->trigger();
        auto *editor = m_form->findChild<QWidget *>(QLatin1StringView(entry.windowName));
        QVERIFY2(editor, entry.windowName);
        windows.push_back(editor);
    }
    for (QWidget *window : windows) {
        int walked = 0;
        for (QWidget *control : window->findChildren<QWidget *>()) {
            // The side editors are the main window's children, but windows of their own.
            if (control->window() != window)
                continue;
            const QString where = window->objectName() + u'/' + control->objectName();
            if (auto *list = qobject_cast<QComboBox *>(control)) {
                const QString tip = list->toolTip();
                QVERIFY2(tip.contains(u'\n' + QStringLiteral("Choices: ") + list->itemText(0)) ||
                             tip.contains(u'\n' + QStringLiteral("One of %1 choices, from \"%2\"")
                                                      .arg(list->count())
                                                      .arg(list->itemText(0))),
                         qPrintable(where + u':' + tip));
                QVERIFY2(!tip.startsWith(u'\n'), qPrintable(where));
            } else if (auto *box = qobject_cast<QCheckBox *>(control)) {
                QVERIFY2(!box->toolTip().isEmpty(), qPrintable(where));
            } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
                QVERIFY2(edit->toolTip().contains(QStringLiteral("\nA whole number from ")),
                         qPrintable(where));
                QVERIFY2(!edit->toolTip().startsWith(u'\n'), qPrintable(where));
                QVERIFY2(edit->alignment() & Qt::AlignRight, qPrintable(where));
            } else {
                continue;
            }
            ++walked;
        }
        QVERIFY2(walked > 0, qPrintable(window->objectName()));
    }
}

QTEST_MAIN(TestNumberBoxes)
#include "tst_NumberBoxes.moc"
