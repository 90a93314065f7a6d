// Draws the main window after loading a state file, each side editor, the About box,
// and the main window in a dark palette and in German into PNG files, without a
// display (run it with QT_QPA_PLATFORM=offscreen).
//
// Usage: lumenward_screenshots <state file> <output folder>

#include "DarkPalette.h"
#include "MainForm.h"
#include "Messages.h"
#include "SideEditors.h"
#include "Translations.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPalette>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include <array>
#include <cstdio>
#include <vector>

namespace
{

struct Shot {
    const char *menuItem;   // opens the window; none for the main window
    const char *windowName; // the window's objectName
};

// The main window, every side editor, then the About box.
std::vector<Shot> shots()
{
    std::vector<Shot> all{{nullptr, "MainForm"}};
    for (const SideEditorEntry &editor : SideEditors)
        all.push_back({editor.menuItem, editor.windowName});
    all.push_back({"mnuAbout", "AboutBox"});
    return all;
}

// A window's picture is named after it: "MainForm" draws into main-window.png.
QString fileNameOf(const char *windowName)
{
    QString name;
    for (const char *c = windowName; *c; ++c) {
        if (*c >= 'A' && *c <= 'Z' && !name.isEmpty())
            name += QLatin1Char('-');
        name += QChar::fromLatin1(*c).toLower();
    }
    if (name == QLatin1String("main-form"))
        name = QStringLiteral("main-window");
    else if (name == QLatin1String("about-box"))
        name = QStringLiteral("about");
    return name + QStringLiteral(".png");
}

// Lets layouts settle and timers (the menu background preview) tick.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
}

int fail(const QString &text)
{
    std::fprintf(stderr, "lumenward_screenshots: %s\n", qPrintable(text));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Every window at its first-run place and size, and the user's settings untouched.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("lumenward-screenshots"));
    QSettings().clear();
    if (argc != 3)
        return fail(QStringLiteral("usage: lumenward_screenshots <state file> <output folder>"));
    // The same look wherever the pictures are made.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // The status bar shows the file's path: load a copy at a path that means nothing
    // on the machine that made the pictures.
    const QString folder = QDir::temp().filePath(QStringLiteral("lumenward-sample"));
    const QString state = QDir(folder).filePath(QStringLiteral("demo.zs1"));
    QDir().mkpath(folder);
    QFile::remove(state);
    if (!QFile::copy(QString::fromLocal8Bit(argv[1]), state))
        return fail(QStringLiteral("cannot copy %1 to %2").arg(QString::fromLocal8Bit(argv[1]), state));
    const QDir output(QString::fromLocal8Bit(argv[2]));
    if (!output.exists())
        return fail(QStringLiteral("no folder %1").arg(output.path()));

    std::vector<ShownMessage> messages;
    Messages::recordInto(&messages);
    MainForm form;
    form.show();
    FileChooser::setNextAnswer(state);
    form.findChild<QAction *>(QStringLiteral("mnuLoad"))->trigger();

    for (const Shot &shot : shots()) {
        QWidget *window = &form;
        if (shot.menuItem) {
            form.findChild<QAction *>(QLatin1StringView(shot.menuItem))->trigger();
            window = form.findChild<QWidget *>(QLatin1StringView(shot.windowName));
        }
        if (!window)
            return fail(QStringLiteral("%1 did not open").arg(QLatin1StringView(shot.windowName)));
        if (!messages.empty())
            return fail(QStringLiteral("the window said: %1").arg(messages.front().text));
        settle();
        const QString path = output.filePath(fileNameOf(shot.windowName));
        if (!window->grab().save(path, "PNG"))
            return fail(QStringLiteral("cannot write %1").arg(path));
        std::printf("%s\n", qPrintable(path));
        if (window != &form)
            window->close();
    }

    // The main window once more, in a dark palette.
    QApplication::setPalette(darkPalette());
    settle();
    const QString dark = output.filePath(QStringLiteral("main-window-dark.png"));
    if (!form.grab().save(dark, "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(dark));
    std::printf("%s\n", qPrintable(dark));
    form.close();

    // The main window in German, made anew so that it reads its texts in that language.
    QApplication::setPalette(QApplication::style()->standardPalette());
    if (!Translations::installFile(QStringLiteral(LUMENWARD_TRANSLATIONS_DIR "/lumenward_de.qm"),
                                   QStringLiteral("de")))
        return fail(QStringLiteral("the German translation is not built"));
    MainForm german;
    german.show();
    FileChooser::setNextAnswer(state);
    german.findChild<QAction *>(QStringLiteral("mnuLoad"))->trigger();
    if (!messages.empty())
        return fail(QStringLiteral("the window said: %1").arg(messages.front().text));
    settle();
    const QString germanShot = output.filePath(QStringLiteral("main-window-de.png"));
    if (!german.grab().save(germanShot, "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(germanShot));
    std::printf("%s\n", qPrintable(germanShot));
    Translations::removeAll();

    Messages::recordInto(nullptr);
    QFile::remove(state);
    return 0;
}
