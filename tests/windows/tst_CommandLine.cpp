/*
 * Tests what the program does with its command line, from two sides. One test starts the built
 * executable as a child process, one table row per set of arguments, and checks its exit code,
 * standard output and standard error. The other two create MainForm inside the test process and
 * call openFile() directly. They hold the result against a second window loaded through the menu,
 * or against a window that was given nothing to load.
 */
#include "TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

using namespace Fixture;

// The command line: answered without a display when it asks for help or the version or
// cannot be followed, and a file named on it is loaded as File, Load loads it.
class TestCommandLine final : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name plus _data, and runs the test once for
    // each row that one adds.
    void answeredWithoutDisplay_data();
    void answeredWithoutDisplay();
    void fileIsLoadedAsFileLoadDoes();
    void fileThatCannotServeLeavesWindowEmpty();
};

void TestCommandLine::answeredWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // Output and error are fragments to look for, not whole texts. An empty output is found in any
    // text, so it checks nothing by itself; an empty error demands that standard error is empty.
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "[FILE]"
                            << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "--version"
                        << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0
                               << "Lumenward Save State Editor " LUMENWARD_VERSION_STRING << "";
    // An option of Qt with a value of its own stands first: "Fusion" must be taken neither for a
    // file nor for an unknown argument.
    QTest::newRow("Qt's own option before --version")
        << QStringList{"-style", "Fusion", "--version"} << 0 << LUMENWARD_VERSION_STRING << "";
    QTest::newRow("two files") << QStringList{"a.zs1", "b.zs2"} << 1 << ""
                               << "one save state at a time";
    QTest::newRow("three files") << QStringList{"a.zs1", "b.zs2", "c.zs3"} << 1 << ""
                                 << "not 3 files";
    QTest::newRow("unknown option") << QStringList{"--frobnicate", "a.zs1"} << 1 << ""
                                    << "frobnicate";
    QTest::newRow("--help names --retroarch") << QStringList{"--help"} << 0 << "--retroarch <[HOST:]PORT>"
                                              << "";
    // Four rows: 0 and 65536 lie just outside the ports 1 to 65535, "host:" has nothing after its
    // colon, and "x55355" is not a number.
    for (const char *port : {"0", "65536", "host:", "x55355"})
        QTest::newRow(qPrintable(QStringLiteral("--retroarch %1").arg(QLatin1StringView(port))))
            << QStringList{"--retroarch", port} << 1 << ""
            << "--retroarch takes [HOST:]PORT";
    QTest::newRow("--retroarch and a file") << QStringList{"--retroarch", "55355", "a.zs1"} << 1 << ""
                                            << "and no file beside it";
    QTest::newRow("--help names --usb2snes and --nwa")
        << QStringList{"--help"} << 0 << "--usb2snes <[HOST:]PORT[/DEVICE]>"
        << "";
    // The text before the slash is a host alone, so a device is named but no port.
    QTest::newRow("--usb2snes without a port")
        << QStringList{"--usb2snes", "localhost/SD2SNES COM3"} << 1 << ""
        << "--usb2snes takes [HOST:]PORT[/DEVICE]";
    // Here the port is fine, but the slash promises a device and none follows.
    QTest::newRow("--usb2snes with an empty device") << QStringList{"--usb2snes", "23074/"} << 1 << ""
                                                     << "--usb2snes takes [HOST:]PORT[/DEVICE]";
    QTest::newRow("--nwa 0") << QStringList{"--nwa", "0"} << 1 << ""
                             << "--nwa takes [HOST:]PORT";
    QTest::newRow("two running games") << QStringList{"--nwa", "48879", "--retroarch", "55355"} << 1 << ""
                                       << "connects to one running game at a time";
}

void TestCommandLine::answeredWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, error);

    // No display of any kind: a program that made its window here would fail to start.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child would inherit these from the test's own session. QT_QPA_PLATFORM has to go too:
    // set to "offscreen", it would let a window be made without any display.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(LUMENWARD_EXECUTABLE), arguments);
    // This is false both when 10 s pass and when the executable could not be started at all.
    QVERIFY2(program.waitForFinished(10000), "the program did not end by itself");
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());

    // Checked before the exit code, which means something only after a normal exit.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == exitCode, qPrintable(out + err));
    QVERIFY2(out.contains(output), qPrintable(out));
    if (error.isEmpty()) {
        QCOMPARE(err, QString());
    } else {
        QVERIFY2(err.contains(error), qPrintable(err));
        // Trimming drops the line end that closes the message: "text\n" counts 0, while
        // "one\ntwo\n" counts 1 and fails.
        QCOMPARE(err.trimmed().count(QLatin1Char('\n')), 0); // one line
        QCOMPARE(out, QString());
    }
}

void TestCommandLine::fileIsLoadedAsFileLoadDoes()
{
    QTemporaryDir dir;
    QByteArray bytes = patterned();
    const QString path = write(dir, QStringLiteral("game.zs1"), bytes);
    // Created before both windows, so it is there for both loads and outlives the windows.
    MessageRecorder messages;
    MainForm throughMenu;
    loadThroughMenu(throughMenu, path);
    MainForm fromCommandLine;
    fromCommandLine.openFile(path);

    QVERIFY(messages.messages.empty());
    QCOMPARE(fromCommandLine.fileChooser().fileName(), path);
    QVERIFY(fromCommandLine.characterTable() == throughMenu.characterTable());
    QVERIFY(fromCommandLine.findChild<QAction *>(QStringLiteral("mnuSave"))->isEnabled());
    QCOMPARE(fromCommandLine.windowTitle(), throughMenu.windowTitle());
    QCOMPARE(fromCommandLine.windowFilePath(), throughMenu.windowFilePath());
    // The menu's window supplies the expected texts, so this holds whatever values the pattern
    // puts into the fields.
    for (const CharacterField &field : CharacterFields) {
        const QString box = QString::fromLatin1(field.box);
        QCOMPARE(fromCommandLine.findChild<QLineEdit *>(box)->text(),
                 throughMenu.findChild<QLineEdit *>(box)->text());
    }
    // Neither way of loading may write: the file still holds the bytes it was made with.
    COMPARE_BYTES(read(path), bytes);
}

void TestCommandLine::fileThatCannotServeLeavesWindowEmpty()
{
    QTemporaryDir dir;
    // Only the path is formed; no file is created there, so opening it has to fail.
    const QString missing = dir.filePath(QStringLiteral("gone.zs1"));
    MessageRecorder messages;
    MainForm form;
    form.show();
    form.openFile(missing);

    QCOMPARE(messages.messages.size(), size_t(1));
    QCOMPARE(messages.messages.front().icon, QMessageBox::Warning);
    QVERIFY(messages.messages.front().text.contains(missing));
    QVERIFY(form.isVisible());
    // The failed path must not stay behind as the current file, or a later save would have a
    // target that was never read.
    QCOMPARE(form.fileChooser().fileName(), QString());
    QVERIFY(!form.findChild<QAction *>(QStringLiteral("mnuSave"))->isEnabled());
}

// Makes the QApplication that the windows in this process need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCommandLine)
#include "tst_CommandLine.moc"
