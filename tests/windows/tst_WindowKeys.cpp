// The keys of a desktop program: Ctrl+O opens a state, Ctrl+Q ends the program, and
// Escape or Ctrl+W closes a side editor, the restore window, the About box or the help,
// each through the window's own close (which asks about unsaved values first). In those
// windows an Alt key that is none of the window's mnemonics does nothing, in every
// language, while the window's own mnemonics and the menus' shortcuts still work.

#include "FileChooser.h"
#include "TestSupport.h"
#include "Translations.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace Fixture;

class TestWindowKeys final : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void closingKeys_data();
    void closingKeys();
    void mainWindowKeys();
    void strayAltKeysDoNothing_data();
    void strayAltKeysDoNothing();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestWindowKeys::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestWindowKeys::cleanup()
{
    Translations::removeAll();
    m_dir.reset();
}

void TestWindowKeys::closingKeys_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<bool>("unsaved"); // a value changed in the window first: Cancel keeps it open
    const QKeySequence escape(Qt::Key_Escape);
    const QKeySequence ctrlW(Qt::CTRL | Qt::Key_W);
    QTest::newRow("Escape, Party Editor") << "mnuPartyEditor"
                                          << "PartyEditor" << escape << false;
    QTest::newRow("Ctrl+W, Item Editor") << "mnuItemEditor"
                                         << "ItemEditor" << ctrlW << false;
    QTest::newRow("Escape, Battle Editor") << "mnuBattleEditor"
                                           << "BattleEditor" << escape << false;
    QTest::newRow("Escape, Party Editor with an unsaved value") << "mnuPartyEditor"
                                                                << "PartyEditor" << escape << true;
    QTest::newRow("Escape, restore window") << "mnuRestoreBackup"
                                            << "RestoreBackupWindow" << escape << false;
    QTest::newRow("Ctrl+W, About box") << "mnuAbout"
                                       << "AboutBox" << ctrlW << false;
    QTest::newRow("Escape, help") << "mnuHelpContents"
                                  << "HelpWindow" << escape << false;
}

void TestWindowKeys::closingKeys()
{
    QFETCH(QString, menuItem);
    QFETCH(QString, window);
    QFETCH(QKeySequence, keys);
    QFETCH(bool, unsaved);
    const QString path = write(*m_dir, QStringLiteral("keys.zs1"), patterned());
    MainForm form;
    form.show();
    loadOpeningAnyway(form, path);
    form.findChild<QAction *>(menuItem)->trigger();
    QPointer<QWidget> opened = form.findChild<QWidget *>(window);
    QVERIFY(opened && opened->isVisible());
    opened->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(opened));
    MessageRecorder recorder;
    if (unsaved) {
        auto *slot = opened->findChild<QComboBox *>(QStringLiteral("cmbPartyMember0"));
        slot->setCurrentIndex((slot->currentIndex() + 1) % slot->count());
        recorder.answers = {2}; // Cancel
    }
    QTest::keySequence(opened, keys);
    if (unsaved) {
        QCOMPARE(recorder.messages.size(), size_t(1));
        QVERIFY2(recorder.messages.front().text.contains(QStringLiteral("unsaved")),
                 qPrintable(recorder.messages.front().text));
        QVERIFY(opened && opened->isVisible());
        return;
    }
    QVERIFY2(recorder.messages.empty(), firstOf(recorder).constData());
    QVERIFY(!opened || !opened->isVisible());
    QVERIFY(form.isVisible());
}

void TestWindowKeys::mainWindowKeys()
{
    const QString path = write(*m_dir, QStringLiteral("keys.zs1"), patterned());
    MainForm form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Ctrl+O asks for a state and loads it.
    MessageRecorder recorder;
    recorder.answers = {0}; // Open Anyway, if asked
    FileChooser::setNextAnswer(path);
    QTest::keySequence(&form, QKeySequence(Qt::CTRL | Qt::Key_O));
    QVERIFY(shownTitle(&form).startsWith(QStringLiteral("keys.zs1")));
    // The shortcuts show in the menu.
    QCOMPARE(form.findChild<QAction *>(QStringLiteral("mnuLoad"))->shortcut(),
             QKeySequence(Qt::CTRL | Qt::Key_O));
    QCOMPARE(form.findChild<QAction *>(QStringLiteral("mnuExit"))->shortcut(),
             QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Ctrl+Q ends the program: the main window closes.
    QTest::keySequence(&form, QKeySequence(Qt::CTRL | Qt::Key_Q));
    QVERIFY(!form.isVisible());
}

namespace
{

// The key Alt takes with each mnemonic of texts ("&Save" gives S, "&&" none).
QList<Qt::Key> mnemonicKeys(const QStringList &texts)
{
    QList<Qt::Key> keys;
    for (const QString &text : texts) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            keys.append(key[0].key());
    }
    return keys;
}

// The texts of a window that can hold a mnemonic.
QStringList mnemonicTexts(QWidget *window)
{
    QStringList texts;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        texts.append(button->text());
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->buddy())
            texts.append(label->text());
    }
    for (QGroupBox *group : window->findChildren<QGroupBox *>())
        texts.append(group->title());
    return texts;
}

// What every open window shows and where the focus is, to tell that a key changed
// nothing.
QStringList shownState()
{
    QStringList state;
    QWidgetList windows = QApplication::topLevelWidgets();
    std::sort(windows.begin(), windows.end(),
              [](const QWidget *a, const QWidget *b) { return a->objectName() < b->objectName(); });
    for (QWidget *window : windows) {
        if (!window->isVisible())
            continue;
        state.append(QStringLiteral("window %1 %2").arg(window->objectName(), window->windowTitle()));
        for (QComboBox *list : window->findChildren<QComboBox *>())
            state.append(QStringLiteral("%1 row %2").arg(list->objectName()).arg(list->currentIndex()));
        for (QLineEdit *box : window->findChildren<QLineEdit *>())
            state.append(QStringLiteral("%1 text %2").arg(box->objectName(), box->text()));
        for (QCheckBox *box : window->findChildren<QCheckBox *>())
            state.append(QStringLiteral("%1 ticked %2").arg(box->objectName()).arg(box->checkState()));
        for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>())
            state.append(QStringLiteral("%1 current %2,%3")
                             .arg(view->objectName())
                             .arg(view->currentIndex().row())
                             .arg(view->currentIndex().column()));
        for (QTextEdit *text : window->findChildren<QTextEdit *>())
            state.append(QStringLiteral("%1 cursor %2 of %3")
                             .arg(text->objectName())
                             .arg(text->textCursor().position())
                             .arg(text->toPlainText().size()));
    }
    const QWidget *focus = QApplication::focusWidget();
    state.append(QStringLiteral("focus %1").arg(focus ? focus->objectName() : QString()));
    return state;
}

// Alt (and Shift) with key, pressed and released at the control with the focus as a
// keyboard sends it: the letter's text goes with it.
void pressAlt(Qt::Key key, bool shift)
{
    const QChar letter{char16_t(key)};
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key,
                        QString(shift ? letter.toUpper() : letter.toLower()),
                        shift ? Qt::AltModifier | Qt::ShiftModifier : Qt::AltModifier);
}

} // namespace

void TestWindowKeys::strayAltKeysDoNothing_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("changed"); // a control a side editor's save would write
    const std::map<QString, QString> changedControl{{"PartyEditor", "cmbPartyMember0"},
                                                    {"ItemEditor", "cmbItemEditor0"},
                                                    {"MagicEditor", "cmbMagic0"},
                                                    {"BattleEditor", "txtEnemyHP0"},
                                                    {"ExtraStuff", "cmbSprite"}};
    for (const char *language : {"en", "de", "es", "en_XA"}) {
        for (const ProgramWindow &window : everyWindow()) {
            if (window.menuItem.isEmpty())
                continue; // the main window: its menu bar takes Alt
            const auto changed = changedControl.find(window.name);
            QTest::addRow("%s, %s", language, qPrintable(window.name))
                << language << window.menuItem << window.name
                << (changed == changedControl.end() ? QString() : changed->second);
        }
    }
}

// With each kind of control in the window focused (list, text box, check box, button,
// item list, text), every Alt+letter that is no mnemonic of the window, the menu bar's
// letters among them, with and without Shift, changes no control in any window and
// writes nothing. Then, in a side editor, Ctrl+Z and Ctrl+Y still undo and redo, and
// Alt with the letter of its Save to State button still saves.
void TestWindowKeys::strayAltKeysDoNothing()
{
    QFETCH(QString, language);
    QFETCH(QString, menuItem);
    QFETCH(QString, window);
    QFETCH(QString, changed);
    if (language != u"en")
        QVERIFY2(Translations::installFile(
                     QStringLiteral(LUMENWARD_TRANSLATIONS_DIR "/lumenward_%1.qm").arg(language), language),
                 "the translation is not built");
    const QString path = write(*m_dir, QStringLiteral("keys.zs1"), patterned());
    MainForm form;
    form.show();
    loadOpeningAnyway(form, path);
    MessageRecorder recorder;
    // A backup to list in the restore window, and an unsaved value for the list of them.
    auto *hp = form.findChild<QLineEdit *>(QStringLiteral("txtHP"));
    hp->setText(QStringLiteral("123"));
    form.findChild<QAction *>(QStringLiteral("mnuSave"))->trigger();
    hp->setText(QStringLiteral("124"));
    QVERIFY2(recorder.messages.empty(), firstOf(recorder).constData());

    QList<Qt::Key> menuLetters;
    for (QAction *title : form.menuBar()->actions())
        menuLetters += mnemonicKeys({title->text()});
    QCOMPARE(menuLetters.size(), form.menuBar()->actions().size());

    form.findChild<QAction *>(menuItem)->trigger();
    QPointer<QWidget> opened = form.findChild<QWidget *>(window);
    QVERIFY(opened && opened->isVisible());
    opened->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(opened));
    // A change that a save would write, so that a save a key set off would show in the file.
    if (auto *list = opened->findChild<QComboBox *>(changed))
        list->setCurrentIndex(list->currentIndex() == 0 ? 1 : 0);
    else if (auto *box = opened->findChild<QLineEdit *>(changed))
        box->setText(QStringLiteral("4321"));
    else
        QVERIFY2(changed.isEmpty(), qPrintable(changed));
    const QByteArray bytes = read(path);

    const QList<Qt::Key> own = mnemonicKeys(mnemonicTexts(opened));
    QList<Qt::Key> stray;
    for (Qt::Key key : menuLetters) {
        if (!own.contains(key))
            stray.append(key);
    }
    for (int letter = Qt::Key_A; letter <= Qt::Key_Z; ++letter) {
        if (!own.contains(Qt::Key(letter)) && !stray.contains(Qt::Key(letter)))
            stray.append(Qt::Key(letter));
    }

    // The first control of each kind that takes the focus.
    QList<QWidget *> focused;
    auto addFirst = [&]<class Kind>() {
        for (Kind *control : opened->findChildren<Kind *>()) {
            if (control->isVisible() && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus)) {
                focused.append(control);
                return;
            }
        }
    };
    addFirst.operator()<QComboBox>();
    addFirst.operator()<QLineEdit>();
    addFirst.operator()<QCheckBox>();
    addFirst.operator()<QPushButton>();
    addFirst.operator()<QAbstractItemView>();
    addFirst.operator()<QTextEdit>();
    QVERIFY(!focused.isEmpty());

    for (QWidget *control : focused) {
        control->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), control);
        const QStringList before = shownState();
        for (Qt::Key key : stray) {
            for (bool shift : {false, true}) {
                pressAlt(key, shift);
                const QString what =
                    QStringLiteral("%1 at %2")
                        .arg(QKeySequence(QKeyCombination(shift ? Qt::AltModifier | Qt::ShiftModifier
                                                                : Qt::AltModifier,
                                                          key))
                                 .toString(),
                             control->objectName());
                QVERIFY2(opened && opened->isVisible(), qPrintable(what));
                const QStringList after = shownState();
                QVERIFY2(after == before, qPrintable(what + QStringLiteral(": ") + after.join(u'\n')));
                QVERIFY2(recorder.messages.empty(),
                         qPrintable(what + QStringLiteral(": ") + firstOf(recorder)));
            }
        }
    }
    COMPARE_BYTES(read(path), bytes);
    if (changed.isEmpty())
        return;

    // The menus' shortcuts still reach the program from the editor.
    auto *button = opened->findChild<QPushButton *>(QStringLiteral("Command1"));
    button->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!opened->isWindowModified());
    QTest::keyClick(button, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(opened->isWindowModified());
    // And the editor's own mnemonic, from a box or a list: Save to State saves.
    focused.front()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), focused.front());
    const QList<Qt::Key> save = mnemonicKeys({button->text()});
    QCOMPARE(save.size(), 1);
    pressAlt(save.front(), false);
    // A button's mnemonic clicks it as the eye can follow: a moment later.
    QTRY_VERIFY(read(path) != bytes);
    QVERIFY2(recorder.messages.empty(), firstOf(recorder).constData());
    QVERIFY(!opened->isWindowModified());
}

QTEST_MAIN(TestWindowKeys)
#include "tst_WindowKeys.moc"
