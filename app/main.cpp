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
    // --retroarch [HOST:]PORT, --usb2snes [HOST:]PORT[/DEVICE], --nwa [HOST:]PORT: the
    // running game to connect to at the start.
    std::optional<LiveConnection::Target> game;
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
        //: --help's description of --retroarch. "File, Connect to a Running Game" is the menu item.
        QCoreApplication::translate("main",
                                    "Connects to the game RetroArch runs, as File, Connect to a Running Game "
                                    "would: its Network Commands port, on this computer or on HOST."),
        //: --help's placeholder for --retroarch's value.
        QCoreApplication::translate("main", "[HOST:]PORT"));
    parser.addOption(retroArch);
    const QCommandLineOption usb2snes(
        QStringLiteral("usb2snes"),
        //: --help's description of --usb2snes. "File, Connect to a Running Game" is the menu item.
        QCoreApplication::translate(
            "main", "Connects to a running game through a usb2snes server (QUsb2Snes or SNI), "
                    "as File, Connect to a Running Game would: on this computer or on HOST, "
                    "through DEVICE or the first device it lists."),
        //: --help's placeholder for --usb2snes's value.
        QCoreApplication::translate("main", "[HOST:]PORT[/DEVICE]"));
    parser.addOption(usb2snes);
    const QCommandLineOption nwa(
        QStringLiteral("nwa"),
        //: --help's description of --nwa. "File, Connect to a Running Game" is the menu item.
        QCoreApplication::translate("main",
                                    "Connects to the game an emulator runs through its network access "
                                    "(NWA), as File, Connect to a Running Game would."),
        //: --help's placeholder for --nwa's value.
        QCoreApplication::translate("main", "[HOST:]PORT"));
    parser.addOption(nwa);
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
    // At most one running game, and no file beside it.
    int games = 0;
    for (const QCommandLineOption *option : {&retroArch, &usb2snes, &nwa})
        games += parser.isSet(*option) ? 1 : 0;
    if (games > 1) {
        //: Printed when more than one of --retroarch, --usb2snes and --nwa is given.
        std::fputs(qPrintable(QCoreApplication::translate(
                       "main", "lumenward: connects to one running game at a time: give one of --retroarch, "
                               "--usb2snes and --nwa\n")),
                   stderr);
        line.exitCode = 1;
        return line;
    }
    const auto target = [&](const QCommandLineOption &option, LiveConnection::Kind kind) {
        QString value = parser.value(option);
        LiveConnection::Target chosen;
        chosen.kind = kind;
        const qsizetype slash = kind == LiveConnection::Kind::Usb2Snes ? value.indexOf(u'/') : -1;
        if (slash >= 0) {
            chosen.device = value.mid(slash + 1);
            value.truncate(slash);
        }
        const qsizetype colon = value.lastIndexOf(u':');
        bool valid = false;
        const uint port = value.mid(colon + 1).toUInt(&valid);
        if (!valid || port == 0 || port > 65535 || !files.isEmpty() ||
            (slash >= 0 && chosen.device.isEmpty())) {
            //: Printed when --retroarch, --usb2snes or --nwa is given wrongly or with a file; %1 is the
            //: option, %2 what it takes ("[HOST:]PORT"), %3 an example, %4 what was given.
            const QString message =
                QCoreApplication::translate("main",
                                            "lumenward: --%1 takes %2, such as %3, and no file beside "
                                            "it, not \"%4\"\n")
                    .arg(option.names().front(), option.valueName(),
                         QStringLiteral("127.0.0.1:%1").arg(LiveConnection::defaultPort(kind)),
                         parser.value(option));
            std::fputs(qPrintable(message), stderr);
            line.exitCode = 1;
            return false;
        }
        chosen.host = colon > 0 ? value.left(colon) : QStringLiteral("127.0.0.1");
        chosen.port = quint16(port);
        line.game = chosen;
        return true;
    };
    if (parser.isSet(retroArch) && !target(retroArch, LiveConnection::Kind::RetroArch))
        return line;
    if (parser.isSet(usb2snes) && !target(usb2snes, LiveConnection::Kind::Usb2Snes))
        return line;
    if (parser.isSet(nwa) && !target(nwa, LiveConnection::Kind::Nwa))
        return line;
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
    QTimer::singleShot(0, &window, [&window, file = line.file, game = line.game] {
        // A file that cannot serve gets File, Load's message; the window stays open, empty.
        if (file)
            window.openFile(*file);
        // So does a game that cannot be reached.
        if (game)
            window.connectToGame(*game);
        // Then the values kept when the program last ended, for the other state files.
        window.offerRecoveredValues();
    });
    return QApplication::exec();
}
