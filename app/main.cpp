#include "ApplicationNames.h"
#include "MainForm.h"
#include "Recovery.h"
#include "SessionGuard.h"
#include "Translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <QSettings>

#include <cstdio>
#include <optional>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

namespace
{

void setApplicationNames()
{
    QCoreApplication::setOrganizationName(ApplicationNames::organisation());
    QCoreApplication::setApplicationName(ApplicationNames::application());
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMENWARD_VERSION_STRING));
#ifdef Q_OS_WIN
    // The settings (recent files, window places) in a file beside the backups, under
    // %APPDATA%, as a program that is only unzipped keeps them, rather than in the
    // registry.
    QSettings::setDefaultFormat(QSettings::IniFormat);
#endif
}

#ifdef Q_OS_WIN
// A window program has no console of its own: what the command line prints goes where
// its standard output was sent (a file, a pipe) or, when nothing was, to the console it
// was started from, if any.
void useStartingConsole()
{
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output != nullptr && output != INVALID_HANDLE_VALUE && GetFileType(output) != FILE_TYPE_UNKNOWN)
        return;
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        static_cast<void>(std::freopen("CONOUT$", "w", stdout));
        static_cast<void>(std::freopen("CONOUT$", "w", stderr));
    }
}
#endif

// What the command line asks for: the state file to open, if any. --help and --version
// print and end the program here, and so does a command line it cannot follow, so none
// of them needs a display.
struct CommandLine {
    std::optional<QString> file;
    // --retroarch [HOST:]PORT: the running game to connect to at the start.
    std::optional<std::pair<QString, quint16>> retroArch;
    std::optional<int> exitCode; // set when the program ends without a window
};

CommandLine parseCommandLine(int argc, char *argv[])
{
    QCoreApplication core(argc, argv);
    setApplicationNames();
    Translations::install();
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "Edits the characters, party, items, spells and settings of Lumenward save states."));
    [[maybe_unused]] const QCommandLineOption help = parser.addHelpOption();
    [[maybe_unused]] const QCommandLineOption version = parser.addVersionOption();
    //: --help's description of the file named on the command line. "File, Load" is the menu item.
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QCoreApplication::translate("main", "The save state to open, as File, Load would."),
        //: --help's placeholder for the file named on the command line.
        QCoreApplication::translate("main", "[FILE]"));
    const QCommandLineOption retroArch(
        QStringLiteral("retroarch"),
        //: --help's description of --retroarch. "File, Connect to RetroArch" is the menu item.
        QCoreApplication::translate("main",
                                    "Connects to the game RetroArch runs, as File, Connect to RetroArch "
                                    "would: its Network Commands port, on this computer or on HOST."),
        //: --help's placeholder for --retroarch's value.
        QCoreApplication::translate("main", "[HOST:]PORT"));
    parser.addOption(retroArch);
    // The options Qt's application object takes for itself (-platform offscreen, -style
    // Fusion, ...) are spelled with one dash and known here, so that they are not taken
    // for files or refused; the application object reads them later.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const char *name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                             "geometry", "qwindowicon", "icon", "qwindowtitle", "title", "session", "display",
                             "name", "visual", "style", "stylesheet", "qmljsdebugger"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    CommandLine line;
#ifdef Q_OS_WIN
    // Qt answers in a message box on Windows when it sees no console; the answers go to
    // the standard streams here, as on Linux.
    useStartingConsole();
    if (!parser.parse(core.arguments())) {
        std::fputs(qPrintable(QCoreApplication::applicationName() + QStringLiteral(": ") +
                              parser.errorText() + u'\n'),
                   stderr);
        line.exitCode = 1;
        return line;
    }
    if (parser.isSet(version) || parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        std::fputs(qPrintable(parser.isSet(version) ? QCoreApplication::applicationName() + u' ' +
                                                          QCoreApplication::applicationVersion() + u'\n'
                                                    : parser.helpText()),
                   stdout);
        std::fflush(stdout);
        line.exitCode = 0;
        return line;
    }
#else
    parser.process(core); // answers --help, --version and unknown options, and exits
#endif

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        //: Printed when more than one file is named on the command line; %1 is how many.
        const QString message =
            QCoreApplication::translate("main", "lumenward: opens one save state at a time, not %1 files\n")
                .arg(files.size());
        std::fputs(qPrintable(message), stderr);
        line.exitCode = 1;
        return line;
    }
    if (!files.isEmpty())
        line.file = QFileInfo(files.front()).absoluteFilePath();
    if (parser.isSet(retroArch)) {
        const QString value = parser.value(retroArch);
        const qsizetype colon = value.lastIndexOf(u':');
        bool valid = false;
        const uint port = value.mid(colon + 1).toUInt(&valid);
        if (!valid || port == 0 || port > 65535 || !files.isEmpty()) {
            //: Printed when --retroarch is given wrongly or with a file; %1 is what was given.
            const QString message = QCoreApplication::translate(
                                        "main", "lumenward: --retroarch takes [HOST:]PORT, such as 55355 or "
                                                "127.0.0.1:55355, and no file beside it, not \"%1\"\n")
                                        .arg(value);
            std::fputs(qPrintable(message), stderr);
            line.exitCode = 1;
            return line;
        }
        line.retroArch.emplace(colon > 0 ? value.left(colon) : QStringLiteral("127.0.0.1"), quint16(port));
    }
    return line;
}

} // namespace

int main(int argc, char *argv[])
{
    // When this copy of the program started: its recovery files carry it, so that the
    // values of two copies ended together are kept apart and told apart.
    Recovery::thisCopy();
    const CommandLine line = parseCommandLine(argc, argv);
    if (line.exitCode)
        return *line.exitCode;

    QApplication app(argc, argv);
    setApplicationNames();
    Translations::install();
    MainForm window;
    // SIGTERM, SIGHUP, SIGINT and the end of the session keep unsaved values.
    SessionGuard guard(window);
    window.show();
    // Inside the event loop, so that a signal ends the program even while one of these
    // messages waits.
    QTimer::singleShot(0, &window, [&window, file = line.file, retroArch = line.retroArch] {
        // A file that cannot serve gets File, Load's message; the window stays open, empty.
        if (file)
            window.openFile(*file);
        // So does a game that cannot be reached.
        if (retroArch)
            window.connectToGame(retroArch->first, retroArch->second);
        // Then the values kept when the program last ended, for the other state files.
        window.offerRecoveredValues();
    });
    return QApplication::exec();
}
