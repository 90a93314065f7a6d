// Draws the main window after loading a state file, each side editor and the About
// box into PNG files, without a display (run it with QT_QPA_PLATFORM=offscreen).
//
// Usage: lumenward_screenshots <state file> <output folder>

#include "MainForm.h"
#include "Messages.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPalette>
#include <QSettings>
#include <QStandardPaths>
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
    const char *fileName;
};

constexpr std::array<Shot, 7> Shots{{
    {nullptr, "MainForm", "main-window.png"},
    {"mnuPartyEditor", "PartyEditor", "party-editor.png"},
    {"mnuItemEditor", "ItemEditor", "item-editor.png"},
    {"mnuMagicEditor", "MagicEditor", "magic-editor.png"},
    {"mnuBattleEditor", "BattleEditor", "battle-editor.png"},
    {"mnuExtraStuff", "ExtraStuff", "extra-stuff.png"},
    {"mnuAbout", "AboutBox", "about.png"},
}};

// Lets layouts settle and timers (the menu background preview) tick.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
}

// A dark palette as a desktop's dark theme gives it: light text on dark boxes.
QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 32));
    dark.setColor(QPalette::AlternateBase, QColor(45, 45, 48));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(53, 53, 56));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::ToolTipBase, QColor(30, 30, 32));
    dark.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 120));
    return dark;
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

    for (const Shot &shot : Shots) {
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
        const QString path = output.filePath(QLatin1StringView(shot.fileName));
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

    Messages::recordInto(nullptr);
    QFile::remove(state);
    return 0;
}
