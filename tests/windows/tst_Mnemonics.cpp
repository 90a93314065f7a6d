// Every menu title, menu item and push button has a mnemonic (Alt and a letter) in every
// language the program speaks (and in the pseudo-language the tests use), and no two
// items of one menu, nor two buttons, labelled boxes or group boxes of one window, share
// one. The main window and each side editor share none with the main window's menu
// titles either, so that Alt with a menu's letter never does another thing in a side
// editor. The menus and windows are walked as the program builds them, so whatever they
// hold is checked; so are the questions' buttons.

#include "Backups.h"
#include "FormatFixtures.h"
#include "TestSupport.h"
#include "Translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <map>

using namespace Fixture;

class TestMnemonics final : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void menus_data();
    void menus();
    void windows_data();
    void windows();
    void questions_data();
    void questions();

private:
    // Installs the language's translation; English needs none.
    static bool speak(const QString &language);
    // The main window with a state loaded, so that every menu item is there.
    void loadState(MainForm &form);

    QTemporaryDir m_dir;
};

namespace
{

const QStringList Languages{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"),
                            QStringLiteral("en_XA")};

// One text that needs a mnemonic, or may have one, and where it is.
struct Item {
    QString where;
    QString text;
    bool needsMnemonic = true;
};

// The key Alt takes with the text's mnemonic, as Qt reads it ("&&" is a plain "&").
QKeySequence mnemonicOf(const QString &text)
{
    return QKeySequence::mnemonic(text);
}

// Each text of one menu or window: those without a mnemonic, and mnemonics two share.
QStringList problemsIn(const QString &scope, const std::vector<Item> &items)
{
    QStringList problems;
    std::map<QString, QString> taken; // mnemonic -> the item that has it
    for (const Item &item : items) {
        const QKeySequence key = mnemonicOf(item.text);
        if (key.isEmpty()) {
            if (item.needsMnemonic)
                problems.append(
                    QStringLiteral("%1: %2 \"%3\" has no mnemonic").arg(scope, item.where, item.text));
            continue;
        }
        const QString name = key.toString();
        const auto [existing, added] =
            taken.emplace(name, QStringLiteral("%1 \"%2\"").arg(item.where, item.text));
        if (!added)
            problems.append(QStringLiteral("%1: %2 \"%3\" and %4 share %5")
                                .arg(scope, item.where, item.text, existing->second, name));
    }
    return problems;
}

// The menus of the menu bar and their submenus, each once.
void collectMenus(QMenu *menu, QList<QMenu *> &menus)
{
    menus.append(menu);
    for (QAction *action : menu->actions()) {
        if (action->menu())
            collectMenus(action->menu(), menus);
    }
}

QList<QMenu *> menusOf(MainForm &form)
{
    QList<QMenu *> menus;
    for (QAction *action : form.menuBar()->actions()) {
        if (action->menu())
            collectMenus(action->menu(), menus);
    }
    return menus;
}

std::vector<Item> menuTitles(MainForm &form)
{
    std::vector<Item> items;
    for (QAction *action : form.menuBar()->actions())
        items.push_back({QStringLiteral("menu ") + action->menu()->objectName(), action->text()});
    return items;
}

// What takes Alt and a letter in a window: its buttons (a push or tool button must have
// a mnemonic, a check box may), its labels that name a box, its group boxes and, in the
// main window and the side editors, the main window's menu titles. Hidden ones count:
// they show at times (the main window's Reload).
std::vector<Item> altKeysOf(QWidget *window, MainForm &form)
{
    std::vector<Item> items;
    if (window == &form || qobject_cast<SideEditor *>(window))
        items = menuTitles(form);
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->window() != window || button->text().isEmpty())
            continue;
        const bool pushed = qobject_cast<QPushButton *>(button) || qobject_cast<QToolButton *>(button);
        items.push_back({QStringLiteral("button ") + button->objectName(), button->text(), pushed});
    }
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->window() == window && label->buddy())
            items.push_back({QStringLiteral("label ") + label->objectName(), label->text(), false});
    }
    for (QGroupBox *group : window->findChildren<QGroupBox *>()) {
        if (group->window() == window)
            items.push_back({QStringLiteral("group ") + group->objectName(), group->title(), false});
    }
    return items;
}

// A question's buttons.
std::vector<Item> buttonsOf(const ShownMessage &question)
{
    std::vector<Item> items;
    for (const QString &button : question.buttons)
        items.push_back({QStringLiteral("button"), button});
    return items;
}

} // namespace

bool TestMnemonics::speak(const QString &language)
{
    return language == u"en" ||
           Translations::installFile(
               QStringLiteral(LUMENWARD_TRANSLATIONS_DIR "/lumenward_%1.qm").arg(language), language);
}

void TestMnemonics::loadState(MainForm &form)
{
    MessageRecorder messages;
    form.show();
    loadThroughMenu(form, write(m_dir, QStringLiteral("mnemonics.zs1"), patterned()));
    QVERIFY2(messages.messages.empty(), firstOf(messages).constData());
}

void TestMnemonics::cleanup()
{
    Translations::removeAll();
}

void TestMnemonics::menus_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("menu"); // empty for the menu bar's titles
    // The menus as the main window builds them.
    MainForm form;
    loadState(form);
    for (const QString &language : Languages) {
        QTest::addRow("%s, menu bar", qPrintable(language)) << language << QString();
        for (QMenu *menu : menusOf(form))
            QTest::addRow("%s, %s", qPrintable(language), qPrintable(menu->objectName()))
                << language << menu->objectName();
    }
}

void TestMnemonics::menus()
{
    QFETCH(QString, language);
    QFETCH(QString, menu);
    QVERIFY2(speak(language), "the translation is not built");
    MainForm form;
    loadState(form);
    std::vector<Item> items;
    if (menu.isEmpty()) {
        items = menuTitles(form);
    } else {
        QMenu *walked = nullptr;
        for (QMenu *candidate : menusOf(form)) {
            if (candidate->objectName() == menu)
                walked = candidate;
        }
        QVERIFY2(walked, qPrintable(menu));
        for (QAction *action : walked->actions()) {
            if (!action->isSeparator())
                items.push_back({QStringLiteral("item ") + action->objectName(), action->text()});
        }
    }
    QVERIFY(!items.empty());
    const QStringList problems = problemsIn(menu.isEmpty() ? QStringLiteral("menu bar") : menu, items);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestMnemonics::windows_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("window");
    for (const QString &language : Languages) {
        for (const ProgramWindow &window : everyWindow())
            QTest::addRow("%s, %s", qPrintable(language), qPrintable(window.name))
                << language << window.menuItem << window.name;
    }
}

void TestMnemonics::windows()
{
    QFETCH(QString, language);
    QFETCH(QString, menuItem);
    QFETCH(QString, window);
    QVERIFY2(speak(language), "the translation is not built");
    MainForm form;
    loadState(form);
    QWidget *opened = &form;
    if (!menuItem.isEmpty()) {
        form.findChild<QAction *>(menuItem)->trigger();
        opened = form.findChild<QWidget *>(window);
    }
    QVERIFY2(opened && opened->isVisible(), qPrintable(window));
    const std::vector<Item> items = altKeysOf(opened, form);
    QVERIFY(!items.empty());
    const QStringList problems = problemsIn(window, items);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestMnemonics::questions_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Languages)
        QTest::newRow(qPrintable(language)) << language;
}

// Every answer a question can offer has a mnemonic of its own, so any set of them is free
// of clashes; the questions whose buttons name what they do are asked, and checked.
void TestMnemonics::questions()
{
    QFETCH(QString, language);
    QVERIFY2(speak(language), "the translation is not built");
    QStringList problems;
    std::vector<Item> answers;
    for (int answer = 0; answer <= int(Messages::Answer::Cancel); ++answer)
        answers.push_back({QStringLiteral("answer %1").arg(answer),
                           Messages::buttonText(static_cast<Messages::Answer>(answer))});
    problems += problemsIn(QStringLiteral("the answers of questions"), answers);

    QTemporaryDir dir;
    MainForm form;
    form.show();
    MessageRecorder recorder; // every question is answered with its last button
    size_t asked = 0;
    auto check = [&](const char *question) {
        if (recorder.messages.size() == asked || recorder.messages.back().buttons.isEmpty()) {
            problems.append(QStringLiteral("%1: no question was asked").arg(QLatin1StringView(question)));
            return;
        }
        asked = recorder.messages.size();
        problems += problemsIn(QLatin1StringView(question), buttonsOf(recorder.messages.back()));
    };

    // The Magic Editor's slots of one character, to be saved into another's.
    const QString path = write(dir, QStringLiteral("state.zs1"), patterned());
    loadThroughMenu(form, path);
    asked = recorder.messages.size();
    form.findChild<QAction *>(QStringLiteral("mnuMagicEditor"))->trigger();
    QPointer<SideEditor> magic = form.findChild<SideEditor *>(QStringLiteral("MagicEditor"));
    QVERIFY(magic);
    magic->findChild<QComboBox *>(QStringLiteral("cmbMagicToEdit"))->setCurrentIndex(1);
    auto *slot = magic->findChild<QComboBox *>(QStringLiteral("cmbMagic0"));
    slot->setCurrentIndex((slot->currentIndex() + 1) % slot->count());
    magic->findChild<QAbstractButton *>(QStringLiteral("Command1"))->click();
    check("whose spells");
    magic->closeDiscarding();
    QTRY_VERIFY(!magic);

    // A state that does not load, with a backup; then one cut off while written over.
    form.findChild<QLineEdit *>(QStringLiteral("txtHP"))->setText(QStringLiteral("123"));
    form.findChild<QAction *>(QStringLiteral("mnuSave"))->trigger();
    QCOMPARE(recorder.messages.size(), asked);
    const QString backup = Backups::backupsOf(path).front().path;
    write(dir, QStringLiteral("state.zs1"), QByteArray(100, 'x'));
    loadThroughMenu(form, path);
    check("a state that does not load");
    QString error;
    QVERIFY2(Backups::noteOverwrite(path, backup, &error), qPrintable(error));
    loadThroughMenu(form, path);
    check("a state cut off while written over");

    // A backup of another format than the state's: made of a Mednafen state, its note
    // taken away, offered for a RetroArch state of the same name.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("a")) && QDir(dir.path()).mkpath(QStringLiteral("b")));
    const QString mednafen =
        write(dir, QStringLiteral("b/game.state"), FormatFixtures::committedState("mednafen-snes.mca"));
    const QString retroArch = write(dir, QStringLiteral("a/game.state"),
                                    FormatFixtures::committedState("retroarch-bsnes-performance.state"));
    recorder.answers = {0, 0}; // Open Anyway, if asked
    loadThroughMenu(form, mednafen);
    form.findChild<QLineEdit *>(QStringLiteral("txtHP"))->setText(QStringLiteral("123"));
    form.findChild<QAction *>(QStringLiteral("mnuSave"))->trigger();
    const QString other = Backups::backupsOf(mednafen).front().path;
    QVERIFY(QFile::remove(
        QFileInfo(other).dir().filePath(u'.' + QFileInfo(other).fileName() + QStringLiteral(".origin"))));
    loadThroughMenu(form, retroArch);
    recorder.answers.clear();
    asked = recorder.messages.size();
    form.findChild<QAction *>(QStringLiteral("mnuRestoreBackup"))->trigger();
    auto *restore = form.findChild<QWidget *>(QStringLiteral("RestoreBackupWindow"));
    QVERIFY(restore);
    recorder.answers = {0}; // Restore, then the format's question
    restore->findChild<QAbstractButton *>(QStringLiteral("cmdRestore"))->click();
    QCOMPARE(recorder.messages.size(), asked + 2);
    problems += problemsIn(QStringLiteral("restore"), buttonsOf(recorder.messages[asked]));
    check("a backup of another format");

    // Unsaved values when the program is to end.
    form.findChild<QLineEdit *>(QStringLiteral("txtHP"))->setText(QStringLiteral("7"));
    form.findChild<QAction *>(QStringLiteral("mnuExit"))->trigger();
    check("unsaved values");
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestMnemonics)
#include "tst_Mnemonics.moc"
