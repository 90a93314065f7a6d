/*
 * Helpers the window tests share for reading texts as a user sees them and for loading a file
 * through the main window's menu. A load first leaves the path with FileChooser and then triggers
 * the menu action, so the answer is ready when the action asks. loadOpeningAnyway puts a
 * MessageRecorder around that, supplies the answer and checks afterwards what was asked. Handlers
 * installed before main end the run at any message or file dialog no test prepared for.
 */
#include "TestSupport.h"

#include <QAccessible>
#include <QStatusBar>

#include <QTest>

QString shownTitle(const QWidget *window)
{
    QString title = window->windowTitle();
    return title.replace(QStringLiteral("[*]"), window->isWindowModified() ? QStringLiteral("*") : QString());
}

QString withoutMnemonic(const QString &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "&Save" gives "Save" and "A && B" gives "A & B": the mark is stepped over and the
        // character after it is copied unseen, even another "&". A "&" at the very end marks
        // nothing and stays.
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

QStringList withoutMnemonics(const QStringList &texts)
{
    QStringList shown;
    for (const QString &text : texts)
        shown.append(withoutMnemonic(text));
    return shown;
}

QString statusMessage(MainForm &form)
{
    QAccessibleInterface *statusBar = QAccessible::queryAccessibleInterface(form.statusBar());
    return statusBar ? statusBar->text(QAccessible::Name) : QString();
}

std::vector<ProgramWindow> everyWindow()
{
    std::vector<ProgramWindow> all{{QString(), QStringLiteral("MainForm")}};
    for (const SideEditorEntry &editor : SideEditors)
        all.push_back({QLatin1StringView(editor.menuItem), QLatin1StringView(editor.windowName)});
    all.push_back({QStringLiteral("mnuRestoreBackup"), QStringLiteral("RestoreBackupWindow")});
    all.push_back({QStringLiteral("mnuAbout"), QStringLiteral("AboutBox")});
    all.push_back({QStringLiteral("mnuHelpContents"), QStringLiteral("HelpWindow")});
    all.push_back({QStringLiteral("mnuReview"), QStringLiteral("UnsavedChangesWindow")});
    return all;
}

void loadThroughMenu(MainForm &form, const QString &path)
{
    // The answer has to be set before the trigger, which asks for the file while it runs.
    FileChooser::setNextAnswer(path);
    form.findChild<QAction *>(QStringLiteral("mnuLoad"))->trigger();
}

void loadOpeningAnyway(MainForm &form, const QString &path)
{
    MessageRecorder recorder;
    recorder.answers = {0};
    loadThroughMenu(form, path);
    for (const ShownMessage &message : recorder.messages) {
        // QFAIL leaves only this helper; the calling test goes on unless it looks at
        // QTest::currentTestFailed().
        if (withoutMnemonics(message.buttons) !=
            QStringList{QStringLiteral("Open Anyway"), QStringLiteral("Cancel")})
            QFAIL(qPrintable(QStringLiteral("unexpected message at load: ") + message.text));
    }
}

// A message or a file dialog that no test expected ends the run at once with its text,
// instead of waiting for a click that never comes.
static void failOnUnexpectedDialogs()
{
    Messages::setUnexpectedHandler([](const ShownMessage &message) {
        qFatal("unexpected message box: %s [%s]", qPrintable(message.text),
               qPrintable(message.buttons.join(QStringLiteral(" | "))));
    });
    FileChooser::setUnexpectedHandler([] { qFatal("unexpected file dialog"); });
}
Q_CONSTRUCTOR_FUNCTION(failOnUnexpectedDialogs)

QByteArray firstOf(const MessageRecorder &recorder)
{
    return recorder.messages.empty() ? QByteArray() : recorder.messages.front().text.toUtf8();
}
