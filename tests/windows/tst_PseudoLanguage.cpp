/*
 * Opens the program's windows with a pseudo-language installed and collects what is wrong in all
 * of them before failing once with the whole list. The translation goes in before the main form is
 * built and comes out after the last test function. The test loads a state, triggers the menu
 * items, then hands each visible top-level window to checkWindow, which walks its widgets and
 * reports to one shared Findings. The user data in Findings has to be filled in first, since the
 * text check takes it out before looking for ASCII letters. A question box is provoked at the end
 * and its texts get the same check.
 */
#include "Backups.h"
#include "SideEditors.h"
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
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

using namespace Fixture;

// Every window opened in the pseudo-language, whose texts are about 40 % longer than
// the English ones and written in accented letters: each text must show whole, each
// window must fit a 1280 x 800 screen, and a plain ASCII letter in a shown text means
// a text that never went through the translation.
class TestPseudoLanguage final : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds these slots by name: initTestCase and cleanupTestCase run once around the test
    // functions.
    void initTestCase();
    void cleanupTestCase();
    void everyWindowShowsItsTextsWhole();
};

namespace
{

constexpr QSize SmallScreen(1280, 800);

// What a window shows besides its own texts: the state's path and name, numbers,
// addresses. What is left of a text once they are taken out must hold no ASCII letter.
QString withoutUserData(QString text, const QStringList &userData)
{
    // Every occurrence goes, also inside a longer word, so the entries have to be as distinctive
    // as paths and file names.
    for (const QString &data : userData)
        text.remove(data);
    static const QRegularExpression addresses(QStringLiteral(R"(\S+@\S+\.\w+|https?://\S+)"));
    text.remove(addresses);
    return text;
}

// QChar::isLetter would not do here, as it also accepts accented letters: "É" has to pass while
// "E" is reported. Digits, punctuation and an empty text pass.
bool hasAsciiLetter(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    });
}

// Problems are gathered rather than verified on the spot, so one run lists them all. userData is
// input; the other three lists are results.
struct Findings {
    QStringList cutOff;
    QStringList untranslated;
    QStringList tooLarge;
    QStringList userData;

    // The owner is a QObject because menu actions, which are no widgets, are checked here too.
    void checkText(const QWidget *window, const QObject *owner, const char *what, const QString &text)
    {
        if (text.isEmpty())
            return;
        // The five values go into a single arg call, so a text that itself holds "%1" is not
        // filled in by a later one.
        if (hasAsciiLetter(withoutUserData(text, userData)))
            untranslated.append(QStringLiteral("%1 / %2 (%3) %4: \"%5\"")
                                    .arg(window->objectName(), owner->objectName(),
                                         QString::fromLatin1(owner->metaObject()->className()),
                                         QString::fromLatin1(what), text));
    }
    // The caller chooses the hint that suits the kind of widget. An exact fit passes: with 100
    // needed, 100 pixels are enough and 99 are reported.
    void checkWidth(const QWidget *window, const QWidget *widget, int needed)
    {
        if (widget->width() < needed)
            cutOff.append(QStringLiteral("%1 / %2 (%3): %4 pixels wide, needs %5")
                              .arg(window->objectName(), widget->objectName(),
                                   QString::fromLatin1(widget->metaObject()->className()))
                              .arg(widget->width())
                              .arg(needed));
    }
};

void checkWindow(QWidget *window, Findings &findings)
{
    // The frame counts towards the size; the larger value is taken in each direction, so the
    // result is never below the window's own size.
    const QSize size = window->frameGeometry().size().expandedTo(window->size());
    // The minimum hint is tested as well, since a window that is small now may still have contents
    // that ask for more than the screen. 1280 x 800 itself passes.
    if (size.width() > SmallScreen.width() || size.height() > SmallScreen.height() ||
        window->minimumSizeHint().width() > SmallScreen.width() ||
        window->minimumSizeHint().height() > SmallScreen.height())
        findings.tooLarge.append(QStringLiteral("%1: %2 x %3, at least %4 x %5")
                                     .arg(window->objectName())
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(window->minimumSizeHint().width())
                                     .arg(window->minimumSizeHint().height()));
    findings.checkText(window, window, "title", window->windowTitle());

    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    // findChildren leaves out the window itself, whose own tooltip and accessible name need
    // checking too.
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        // The search also reaches widgets of other windows parented to this one, such as side
        // editors under the main form. Those are checked under their own window.
        if (widget->window() != window)
            continue;
        // Leaves out what is hidden itself or sits in a hidden parent below the window.
        if (!widget->isVisibleTo(window))
            continue;
        findings.checkText(window, widget, "tooltip", widget->toolTip());
        findings.checkText(window, widget, "accessible name", widget->accessibleName());
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            findings.checkText(window, label, "text", label->text());
            // A wrapped label gives way in height, not width: if its text needs 48 pixels at the
            // present width and the label is 32 high, the last lines are lost.
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height())
                    findings.cutOff.append(
                        QStringLiteral("%1 / %2 (QLabel): wrapped text needs %3 pixels, has %4")
                            .arg(window->objectName(), label->objectName())
                            .arg(label->heightForWidth(label->width()))
                            .arg(label->height()));
            } else {
                findings.checkWidth(window, label, label->minimumSizeHint().width());
            }
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            findings.checkText(window, button, "text", button->text());
            // A button without text has nothing to cut off.
            if (!button->text().isEmpty())
                findings.checkWidth(window, button, button->sizeHint().width());
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            findings.checkText(window, group, "title", group->title());
            findings.checkWidth(window, group, group->minimumSizeHint().width());
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            // All rows are read, not just the current one, so the list need not be dropped down.
            for (int i = 0; i < combo->count(); ++i)
                findings.checkText(window, combo, "row", combo->itemText(i));
            findings.checkWidth(window, combo, combo->sizeHint().width());
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                findings.checkText(window, tabs, "tab", tabs->tabText(i));
            // A tab bar narrower than its hint scrolls or shortens its tabs.
            findings.checkWidth(window, tabs, tabs->sizeHint().width());
        } else if (auto *menuBar = qobject_cast<QMenuBar *>(widget)) {
            findings.checkWidth(window, menuBar, menuBar->sizeHint().width());
            for (QMenu *menu : menuBar->findChildren<QMenu *>()) {
                for (QAction *action : menu->actions())
                    findings.checkText(window, action, "menu item", action->text());
            }
            // The menus' own titles are actions of the bar and appear in none of the menus' lists
            // above.
            for (QAction *action : menuBar->actions())
                findings.checkText(window, action, "menu", action->text());
        }
    }
}

} // namespace

void TestPseudoLanguage::initTestCase()
{
    // When this check fails, Qt Test runs no test function, so the windows are never judged in the
    // wrong language.
    QVERIFY2(Translations::installFile(QStringLiteral(LUMENWARD_TRANSLATIONS_DIR "/lumenward_en_XA.qm"),
                                       QString()),
             "the pseudo-language is not built");
}

void TestPseudoLanguage::cleanupTestCase()
{
    Translations::removeAll();
}

void TestPseudoLanguage::everyWindowShowsItsTextsWhole()
{
    // Locals are destroyed in reverse order: the form goes first, while the recorder and the
    // folder with its state still exist.
    QTemporaryDir dir;
    const QString path = write(dir, QStringLiteral("pseudo.zs1"), patterned());
    MessageRecorder messages;
    MainForm form;
    form.show();
    loadThroughMenu(form, path);
    // The description may be evaluated even when the check holds, so front() is called only behind
    // the empty() test.
    QVERIFY2(messages.messages.empty(),
             qPrintable(messages.messages.empty() ? QString() : messages.messages.front().text));
    // The windows stay open together, so each item, About included, has to return without waiting
    // for its window to close.
    for (const char *item : {"mnuPartyEditor", "mnuItemEditor", "mnuMagicEditor", "mnuBattleEditor",
                             "mnuExtraStuff", "mnuRestoreBackup", "mnuAbout", "mnuHelpContents"}) {
        auto *action = form.findChild<QAction *>(item);
        QVERIFY2(action, qPrintable(item));
        action->trigger();
    }
    QVERIFY2(messages.messages.empty(),
             qPrintable(messages.messages.empty() ? QString() : messages.messages.front().text));
    // Gives the event loop time to show and lay out the windows before they are measured.
    QTest::qWait(50);

    Findings findings;
    // Folder and file name are listed apart from the path because a text may show just one of
    // them. The loop below runs over a copy, as it appends to this same list.
    findings.userData = {Backups::folder(), path, QFileInfo(path).absolutePath(), QFileInfo(path).fileName()};
    // The windows show paths as the system writes them (backslashes on Windows).
    for (const QString &data : QStringList(findings.userData))
        findings.userData.append(QDir::toNativeSeparators(data));
    QStringList checked;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Menus are top-level widgets too; their texts are checked through the menu bar.
        if (!window->isVisible() || qobject_cast<QMenu *>(window))
            continue;
        checked.append(window->objectName());
        checkWindow(window, findings);
    }
    // topLevelWidgets promises no order, so the names are sorted and the expected list is
    // alphabetical. Comparing them catches a window that did not open and would otherwise go
    // unchecked.
    checked.sort();
    // The main window, every side editor, the restore window, the About box and the help.
    QCOMPARE(checked, (QStringList{"AboutBox", "BattleEditor", "ExtraStuff", "HelpWindow", "ItemEditor",
                                   "MagicEditor", "MainForm", "PartyEditor", "RestoreBackupWindow"}));
    const QStringList all = QStringList{QStringLiteral("Larger than the screen:")} + findings.tooLarge +
                            QStringList{QStringLiteral("Cut off:")} + findings.cutOff +
                            QStringList{QStringLiteral("Not through the translation:")} +
                            findings.untranslated;
    QVERIFY2(findings.tooLarge.isEmpty() && findings.cutOff.isEmpty() && findings.untranslated.isEmpty(),
             qPrintable(all.join(QLatin1Char('\n'))));

    // A question too: unsaved values in the main window, then File, Exit (answered Cancel).
    auto *hp = form.findChild<QLineEdit *>(QStringLiteral("txtHP"));
    QVERIFY(hp);
    hp->setFocus();
    // With everything selected the typed 7 replaces the value instead of joining it, as in 300
    // becoming 3007.
    hp->selectAll();
    QTest::keyClicks(hp, QStringLiteral("7"));
    form.findChild<QAction *>(QStringLiteral("mnuExit"))->trigger();
    // No message had come up before, so this one is the question Exit asks.
    QCOMPARE(messages.messages.size(), size_t(1));
    const ShownMessage &question = messages.messages.front();
    QVERIFY(!question.buttons.isEmpty());
    for (const QString &text : QStringList{question.title, question.text} + question.buttons)
        QVERIFY2(!hasAsciiLetter(withoutUserData(text, findings.userData)), qPrintable(text));
    // The form is still open, so the question did stop the exit.
    QVERIFY(form.isVisible());
}

// Supplies main() with a QApplication, which widgets need; the moc file follows because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestPseudoLanguage)
#include "tst_PseudoLanguage.moc"
