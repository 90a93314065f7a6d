/*
 * Opens a sample save state in the program's real windows and checks that each shows plausible
 * values and no message. The sample's bytes are read once; before each test a fresh copy goes into
 * a temporary folder and is loaded through the menu of a new main window. The tests open the side
 * editors through that menu too, find widgets by object name and read what they show. Messages
 * gather in a recorder whose text must stay empty. The last test saves unedited windows and
 * compares the file with the bytes first read.
 */
#include "BattleEditor.h"
#include "ExtraStuff.h"
#include "ItemEditor.h"
#include "Lists.h"
#include "MagicEditor.h"
#include "MainForm.h"
#include "PartyEditor.h"
#include "RegionIndex.h"
#include "TestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTabBar>
#include <QTest>

#include <memory>

// The sample state that the README's first steps open: it must load in every window
// without a message and show values a newcomer recognises as a game in progress.
class TestSample final : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void isAFullLengthState();
    void mainWindowShowsEveryCharacter();
    void partyEditorShowsAParty();
    void itemEditorShowsSomeItems();
    void magicEditorReadsEveryCharacter();
    void battleEditorShowsTheEnemies();
    void extraStuffShowsEverySetting();
    void savingWithoutChangesKeepsTheFile_data();
    void savingWithoutChangesKeepsTheFile();

private:
    QLineEdit *box(const QString &name) const { return m_form->findChild<QLineEdit *>(name); }
    // Text that is no whole number gives 0, so a check for a value above 0 fails on it too. The
    // name must belong to an existing line edit, as the result of box() is used without a test.
    int number(const char *name) const { return box(QLatin1StringView(name))->text().toInt(); }
    // A null editor is handed on for the caller to check: QVERIFY leaves a function by a plain
    // return, which one with a result cannot use.
    template <class Editor> Editor *open(const char *menuItem)
    {
        Editor *editor = openThroughMenu<Editor>(*m_form, menuItem);
        if (editor)
            editor->show();
        return editor;
    }
    // Every message the windows would have shown so far, one a line.
    QString shownMessages() const
    {
        // Comparing the joined text instead of a count makes a failed check print what the
        // messages said. With no messages the result is empty and equals QString().
        QStringList texts;
        for (const ShownMessage &message : m_recorder->messages)
            texts << message.text;
        return texts.join(QLatin1Char('\n'));
    }

    // Both the source of every copy and the reference that a saved file is compared with.
    QByteArray m_sample;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    std::unique_ptr<MessageRecorder> m_recorder;
    std::unique_ptr<MainForm> m_form;
};

void TestSample::initTestCase()
{
    // Looked up relative to this test's source or build folder, not just the working folder; empty
    // when nothing is found. A failure in this function keeps all the tests from running.
    const QString path = QFINDTESTDATA("../../samples/demo.zs1");
    QVERIFY2(!path.isEmpty(), "samples/demo.zs1 not found");
    m_sample = Fixture::read(path);
    QVERIFY(!m_sample.isEmpty());
}

void TestSample::init()
{
    // A copy, so that a save in a test can never change the committed sample.
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = Fixture::write(*m_dir, QStringLiteral("demo.zs1"), m_sample);
    // The recorder comes before the window, so that messages from its construction and from the
    // load are caught as well.
    m_recorder = std::make_unique<MessageRecorder>();
    m_form = std::make_unique<MainForm>();
    loadThroughMenu(*m_form, m_path);
    QCOMPARE(shownMessages(), QString());
    // No message alone would not prove a load; the file name shows that the window took this copy.
    QCOMPARE(m_form->fileChooser().fileName(), m_path);
}

void TestSample::cleanup()
{
    // The window goes first, while the recorder and the folder it may still use exist.
    m_form.reset();
    m_recorder.reset();
    m_dir.reset();
}

void TestSample::isAFullLengthState()
{
    // About the length of a real state, far beyond the last byte the editor reads.
    QVERIFY(m_sample.size() > 256 * 1024 && m_sample.size() < 300 * 1024);
}

void TestSample::mainWindowShowsEveryCharacter()
{
    auto *tabs = m_form->findChild<QTabBar *>(QStringLiteral("tbsOptions"));
    QVERIFY(tabs->isEnabled());
    for (int n = 1; n <= Region::CharacterCount; ++n) {
        // Characters count from 1 and tabs from 0: character 1 is on tab 0.
        tabs->setCurrentIndex(n - 1);
        const QByteArray who = QByteArray("character ") + QByteArray::number(n);
        for (const CharacterField &field : CharacterFields) {
            const QString text = box(Lists::text(field.box))->text();
            // toInt gives 0 both for "0" and for unreadable text; only this flag tells them apart.
            bool whole = false;
            const int value = text.toInt(&whole);
            QVERIFY2(whole && value >= 0, qPrintable(QString::fromLatin1(who) + u' ' +
                                                     Lists::text(field.box) + QStringLiteral(": ") + text));
        }
        // Beyond being numbers, the values must fit each other: HP 0 or HP above its maximum
        // fails, while MP may be 0.
        QVERIFY2(number("txtLevel") >= 1 && number("txtLevel") <= 99, who.constData());
        QVERIFY2(number("txtHP") > 0 && number("txtHP") <= number("txtMaxHP"), who.constData());
        QVERIFY2(number("txtMP") <= number("txtMaxMP"), who.constData());
        QVERIFY2(number("txtAt") > 0 && number("txtDe") > 0, who.constData());
    }
    QCOMPARE(shownMessages(), QString());
}

void TestSample::partyEditorShowsAParty()
{
    auto *editor = open<PartyEditor>("mnuPartyEditor");
    QVERIFY(editor);
    QCOMPARE(shownMessages(), QString());
    int members = 0;
    for (int k = 0; k < Region::PartySlotCount; ++k) {
        const int row =
            editor->findChild<QComboBox *>(QStringLiteral("cmbPartyMember%1").arg(k))->currentIndex();
        // A list with nothing chosen has index -1.
        QVERIFY(row >= 0);
        if (row == Lists::PartyEmptyRow)
            continue;
        // The row also numbers the character's check box: row 2 needs EnabledCharas2 ticked.
        ++members;
        // Whoever is in the party has joined it.
        QVERIFY(editor->findChild<QCheckBox *>(QStringLiteral("EnabledCharas%1").arg(row))->isChecked());
    }
    QVERIFY(members >= 2);
}

void TestSample::itemEditorShowsSomeItems()
{
    auto *editor = open<ItemEditor>("mnuItemEditor");
    QVERIFY(editor);
    QCOMPARE(shownMessages(), QString());
    int held = 0;
    for (int i = 0; i < Region::ItemSlotCount; ++i) {
        const int item =
            editor->findChild<QComboBox *>(QStringLiteral("cmbItemEditor%1").arg(i))->currentIndex();
        const int amount =
            editor->findChild<QLineEdit *>(QStringLiteral("ItemAmmount%1").arg(i))->text().toInt();
        // Row 0 is the empty choice and passes here; -1 means that no row is chosen.
        QVERIFY(item >= 0);
        // A slot holds something exactly when it holds at least one of it.
        QCOMPARE(item != 0, amount > 0);
        held += item != 0;
    }
    QVERIFY(held >= 5);
}

void TestSample::magicEditorReadsEveryCharacter()
{
    auto *editor = open<MagicEditor>("mnuMagicEditor");
    QVERIFY(editor);
    QCOMPARE(shownMessages(), QString());
    auto *selector = editor->findChild<QComboBox *>(QStringLiteral("cmbMagicToEdit"));
    for (int row = 0; row < Region::CharacterCount; ++row) {
        selector->setCurrentIndex(row);
        // Choosing a character does not read its slots; this button does.
        editor->findChild<QPushButton *>(QStringLiteral("ReadIt"))->click();
        QCOMPARE(shownMessages(), QString());
        // The title shows whose slots were read, so the checks below cannot pass on those of the
        // character before.
        QCOMPARE(editor->findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(),
                 QStringLiteral("Editing %1's Magic").arg(Lists::text(Lists::Characters[row])));
        // Every character knows at least one spell, in the first slot.
        QVERIFY(editor->findChild<QComboBox *>(QStringLiteral("cmbMagic0"))->currentIndex() > 0);
        // Later slots may be empty (row 0), but each must have a row chosen.
        for (int i = 0; i < Region::MagicSlotCount; ++i)
            QVERIFY(editor->findChild<QComboBox *>(QStringLiteral("cmbMagic%1").arg(i))->currentIndex() >= 0);
    }
}

void TestSample::battleEditorShowsTheEnemies()
{
    auto *editor = open<BattleEditor>("mnuBattleEditor");
    QVERIFY(editor);
    QCOMPARE(shownMessages(), QString());
    for (int i = 0; i < Region::EnemyCount; ++i) {
        const int hp = editor->findChild<QLineEdit *>(QStringLiteral("txtEnemyHP%1").arg(i))->text().toInt();
        const int maxHp =
            editor->findChild<QLineEdit *>(QStringLiteral("txtEnemyMaxHP%1").arg(i))->text().toInt();
        // An unreadable HP counts as 0 and fails, and an unreadable maximum lies below any HP that
        // passes.
        QVERIFY(hp > 0 && hp <= maxHp);
    }
}

void TestSample::extraStuffShowsEverySetting()
{
    auto *editor = open<ExtraStuff>("mnuExtraStuff");
    QVERIFY(editor);
    QCOMPARE(shownMessages(), QString());
    for (const char *list : {"cmbSprite", "cmbMessageSpeed", "cmbWindow", "cmbSound", "cmbBackground"})
        QVERIFY2(editor->findChild<QComboBox *>(QLatin1StringView(list))->currentIndex() >= 0, list);
    // The chosen background's preview shows from the first tick on.
    const int background = editor->findChild<QComboBox *>(QStringLiteral("cmbBackground"))->currentIndex();
    // The chosen row completes the preview's name: row 3 belongs to imgBackgrounds3.
    auto *preview = editor->findChild<QWidget *>(QStringLiteral("imgBackgrounds%1").arg(background));
    // The preview appears on a timer tick, so this keeps the event loop running and tries again
    // until it shows or the time runs out.
    QTRY_VERIFY(preview->isVisible());
}

void TestSample::savingWithoutChangesKeepsTheFile_data()
{
    // Every value of the sample has its row and fits its box, so each window writes
    // back exactly what it read.
    QTest::addColumn<QString>("menuItem");
    // The object name of the editor whose button saves, or empty where the menu item itself saves.
    QTest::addColumn<QString>("editorName");
    QTest::newRow("File, Save") << "mnuSave" << QString();
    QTest::newRow("Party Editor") << "mnuPartyEditor"
                                  << "PartyEditor";
    QTest::newRow("Item Editor") << "mnuItemEditor"
                                 << "ItemEditor";
    QTest::newRow("Magic Editor") << "mnuMagicEditor"
                                  << "MagicEditor";
    QTest::newRow("Battle Editor") << "mnuBattleEditor"
                                   << "BattleEditor";
    QTest::newRow("Extra Stuff") << "mnuExtraStuff"
                                 << "ExtraStuff";
}

void TestSample::savingWithoutChangesKeepsTheFile()
{
    QFETCH(QString, menuItem);
    QFETCH(QString, editorName);
    // For "File, Save" this is the whole save; for the other rows it only opens the editor.
    m_form->findChild<QAction *>(menuItem)->trigger();
    if (!editorName.isEmpty()) {
        // The shared base class lets one test body serve all five editors.
        auto *editor = m_form->findChild<SideEditor *>(editorName);
        QVERIFY(editor);
        editor->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    }
    // Checked before the bytes, so that a refused save is reported by its own message.
    QCOMPARE(shownMessages(), QString());
    COMPARE_BYTES(Fixture::read(m_path), m_sample);
}

QTEST_MAIN(TestSample)
#include "tst_Sample.moc"
