// Help, Lumenward Help (F1): the built-in guide in the user's language, one window at a
// time, closed by Escape; Help, About Qt beside About.

#include "Backups.h"
#include "HelpWindow.h"
#include "StateFormats.h"
#include "TestSupport.h"
#include "Translations.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

using namespace Fixture;

class TestHelp final : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void f1OpensTheGuideInTheUsersLanguage_data();
    void f1OpensTheGuideInTheUsersLanguage();
    void aboutQtShowsQtsOwnBox();
};

namespace
{

// The guide as the window shows it, line by line.
QStringList shownLines(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Makes window the active one. (A window Qt opened for another one counts as active
// with it, so qWaitForWindowActive would not wait.)
bool activate(QWidget *window)
{
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// Presses F1 in window, one of form's windows; returns the help window shown.
HelpWindow *pressF1(MainForm &form, QWidget *window)
{
    if (!activate(window))
        return nullptr;
    QTest::keyClick(window, Qt::Key_F1);
    auto *help = form.findChild<HelpWindow *>();
    return help && help->isVisible() ? help : nullptr;
}

} // namespace

void TestHelp::cleanup()
{
    Translations::removeAll();
}

void TestHelp::f1OpensTheGuideInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "";
    QTest::newRow("German") << "de";
    QTest::newRow("Spanish") << "es";
}

void TestHelp::f1OpensTheGuideInTheUsersLanguage()
{
    QFETCH(QString, language);
    // The English guide, to tell a text left untranslated.
    const QStringList english = shownLines(HelpWindow::guide());
    if (!language.isEmpty()) {
        QVERIFY2(Translations::installFile(
                     QStringLiteral(LUMENWARD_TRANSLATIONS_DIR "/lumenward_%1.qm").arg(language), language),
                 "the translation is not built");
    }

    QTemporaryDir dir;
    MainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QPointer<HelpWindow> help = pressF1(form, &form);
    QVERIFY2(help, "F1 in the main window opened no help");
    QCOMPARE(help->windowTitle(), HelpWindow::tr("Lumenward Help"));
    const QString shown = help->findChild<QTextBrowser *>(QStringLiteral("txtHelp"))->toPlainText();

    // The whole guide, with what it takes from the program itself: every emulator of the
    // format table, in the user's language, and the folders of this user.
    QVERIFY2(shown.size() > 2000, qPrintable(shown));
    const QStringList emulators = StateFormats::readEmulators() + StateFormats::refusedEmulators();
    QVERIFY(emulators.size() >= 2);
    for (const QString &emulator : emulators)
        QVERIFY2(shown.contains(emulator), qPrintable(emulator));
    QVERIFY2(shown.contains(QDir::toNativeSeparators(Backups::folder())), qPrintable(shown));
    // Translated: no sentence of the English guide is left in it (short lines such as
    // a key's name or an emulator's may be the same in every language).
    if (!language.isEmpty()) {
        for (const QString &line : english) {
            if (line.size() >= 24)
                QVERIFY2(!shown.contains(line), qPrintable(line));
        }
    }

    // One window: F1 again brings the same one forward.
    QCOMPARE(pressF1(form, &form), help.data());
    QCOMPARE(form.findChildren<HelpWindow *>().size(), 1);

    // Escape closes it, as every other side window.
    QVERIFY(activate(help));
    QTest::keyClick(help, Qt::Key_Escape);
    QTRY_VERIFY(!help);

    // F1 in a side editor opens it as well.
    loadThroughMenu(form, write(dir, QStringLiteral("help.zs1"), patterned()));
    form.findChild<QAction *>(QStringLiteral("mnuBattleEditor"))->trigger();
    auto *editor = form.findChild<QWidget *>(QStringLiteral("BattleEditor"));
    QVERIFY(editor);
    QVERIFY2(pressF1(form, editor), "F1 in a side editor opened no help");
}

void TestHelp::aboutQtShowsQtsOwnBox()
{
    MainForm form;
    form.show();
    auto *aboutQt = form.findChild<QAction *>(QStringLiteral("mnuAboutQt"));
    QVERIFY(aboutQt);
    QCOMPARE(aboutQt->parent(), form.findChild<QMenu *>(QStringLiteral("mnuHelp")));
    // Qt's own box is modal: close it once it shows.
    QString shownTitle;
    QTimer::singleShot(0, this, [&shownTitle] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            shownTitle = box->windowTitle();
            box->close();
        }
    });
    aboutQt->trigger();
    QCOMPARE(shownTitle, QStringLiteral("About Qt"));
}

QTEST_MAIN(TestHelp)
#include "tst_Help.moc"
