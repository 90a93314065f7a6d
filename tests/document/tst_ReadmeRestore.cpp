// The README's backups and recovery folders and its restore command, tried for real: the program's own
// names, outside Qt's test mode, a home folder of this test's own, a real save that
// makes the backup, and the README's command block run as it stands by /bin/sh.
// On Windows the README names the folders under %APPDATA%, which are tried against the
// profile the test runs in (under wine, the test's own profile in the run's prefix).
//
// This test links no test_support, which would put every path in Qt's test mode.

#include "ApplicationNames.h"
#include "Backups.h"
#include "FileSystem.h"
#include "Recovery.h"
#include "SaveStateFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// One byte inside a ZSNES state, and the length of a whole one.
const FieldAt Field{6419, Width::Byte};
constexpr qint64 StateLength = 8276;

QByteArray zsnesState(char fill)
{
    QByteArray bytes = SaveStateFile::Header;
    for (qint64 i = bytes.size(); i < StateLength; ++i)
        bytes.append(char((i * 37 + fill) & 0xFF));
    return bytes;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Saves a new value into the field as File, Save does; the backup it made, or empty.
QString saveOnce(const QString &path)
{
    SaveStateFile pass(path);
    const std::optional<std::vector<int>> values = pass.read(std::span(&Field, 1));
    if (!values)
        return {};
    const FieldChange change{0, ((*values)[0] + 1) & 0xFF};
    if (pass.write(std::span(&Field, 1), *values, std::span(&change, 1)) !=
        SaveStateFile::WriteOutcome::Written)
        return {};
    return pass.backupMade();
}

QString readme()
{
    return QString::fromUtf8(readFile(QStringLiteral(LUMENWARD_SOURCE_DIR "/README.md")));
}

} // namespace

class TestReadmeRestore final : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void readmeNamesTheFolders_data();
    void readmeNamesTheFolders();
    void readmeCommandRestoresTheNewestBackup();

private:
    QTemporaryDir m_home;
    QString m_readme;
};

void TestReadmeRestore::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(!QStandardPaths::isTestModeEnabled());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qunsetenv("XDG_DATA_HOME");
    QCoreApplication::setOrganizationName(ApplicationNames::organisation());
    QCoreApplication::setApplicationName(ApplicationNames::application());
    m_readme = readme();
    QVERIFY2(!m_readme.isEmpty(), "README.md cannot be read");
}

void TestReadmeRestore::readmeNamesTheFolders_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("dataHomeSet");
#ifdef _WIN32
    QTest::newRow("backups, %APPDATA%") << "backups" << false;
    QTest::newRow("recovery, %APPDATA%") << "recovery" << false;
#else
    QTest::newRow("backups, ~") << "backups" << false;
    QTest::newRow("backups, $XDG_DATA_HOME") << "backups" << true;
    QTest::newRow("recovery, ~") << "recovery" << false;
    QTest::newRow("recovery, $XDG_DATA_HOME") << "recovery" << true;
#endif
}

void TestReadmeRestore::readmeNamesTheFolders()
{
    // Each folder the README names, in each of its forms, is the one the program uses.
    QFETCH(QString, folder);
    QFETCH(bool, dataHomeSet);
#ifdef _WIN32
    // The README's Windows section names each folder under %APPDATA%, as the user's
    // environment holds it (Explorer and cmd expand it so).
    Q_UNUSED(dataHomeSet);
    const QString used = folder == u"backups" ? Backups::folder() : Recovery::folder();
    const QString appData = qEnvironmentVariable("APPDATA");
    QVERIFY2(!appData.isEmpty(), "APPDATA is not set");
    const QRegularExpression windows(QStringLiteral("`(%APPDATA%\\\\[^`]*\\\\%1\\\\)`").arg(folder));
    const QRegularExpressionMatch named = windows.match(m_readme);
    QVERIFY2(named.hasMatch(), qPrintable(folder));
    const QString path = named.captured(1).replace(QStringLiteral("%APPDATA%"), appData);
    // Windows' names are the same in any case.
    QVERIFY2(QDir::cleanPath(QDir::fromNativeSeparators(path)).compare(used, Qt::CaseInsensitive) == 0,
             qPrintable(path + QStringLiteral(" is not ") + used));
#else
    const QString dataHome = m_home.filePath(QStringLiteral("elsewhere/data"));
    if (dataHomeSet)
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    const auto unset = qScopeGuard([] { qunsetenv("XDG_DATA_HOME"); });
    const QString used = folder == u"backups" ? Backups::folder() : Recovery::folder();
    const QString base = dataHomeSet ? dataHome : m_home.path() + QStringLiteral("/.local/share");
    QCOMPARE(used, base + QStringLiteral("/Lumenward/Lumenward Save State Editor/") + folder);

    const QRegularExpression home(QStringLiteral("`(~/[^`]*/%1/)`").arg(folder));
    const QRegularExpressionMatch named = home.match(m_readme);
    QVERIFY2(named.hasMatch(), qPrintable(folder));
    QString path = named.captured(1);
    if (dataHomeSet) {
        // The backups section spells out the other form; the recovery section says
        // what ~/.local/share stands for.
        const QRegularExpression other(
            QStringLiteral("`(\\$XDG_DATA_HOME/[^`]*/%1/)` when `XDG_DATA_HOME` is\\s+"
                           "set")
                .arg(folder));
        const QRegularExpressionMatch spelled = other.match(m_readme);
        if (spelled.hasMatch()) {
            path = spelled.captured(1).replace(QStringLiteral("$XDG_DATA_HOME"), dataHome);
        } else {
            const QString said = named.captured(0) + QStringLiteral(" (`~/.local/share` stands\nfor "
                                                                    "`$XDG_DATA_HOME` when that is set)");
            QVERIFY2(m_readme.contains(said), qPrintable(said));
            path.replace(QStringLiteral("~/.local/share"), dataHome);
        }
    } else {
        path.replace(0, 1, m_home.path());
    }
    QCOMPARE(QDir::cleanPath(path), used);
#endif
}

void TestReadmeRestore::readmeCommandRestoresTheNewestBackup()
{
#ifdef _WIN32
    // The README gives it for a POSIX shell; for Windows it names the folders alone
    // (readmeNamesTheFolders) and says to copy a backup over the state by its name.
    QSKIP("The README's restore command is for a POSIX shell; on Windows it names the backups folder "
          "alone");
#endif
    const QString states = m_home.filePath(QStringLiteral("states"));
    QVERIFY(QDir().mkpath(states));
    const QString demo = states + QStringLiteral("/demo.zs1");
    const QByteArray original = zsnesState(1);
    QVERIFY(writeFile(demo, original));
    const struct timespec then[2] = {{1700000000, 0}, {1700000000, 250000000}};
    const FileSystemCalls &calls = fileSystemCalls();
    const int fd = calls.open(FileSystem::encodeName(demo).constData(), O_RDWR);
    QVERIFY2(fd >= 0, qPrintable(FileSystem::reasonOf(errno)));
    const bool timed = calls.futimens(fd, then) == 0;
    const int error = errno;
    QCOMPARE(calls.close(fd), 0);
    QVERIFY2(timed, qPrintable(FileSystem::reasonOf(error)));

    // An older backup of demo.zs1 that must not be taken.
    QVERIFY(QDir().mkpath(Backups::folder()));
    QVERIFY(writeFile(Backups::folder() + QStringLiteral("/demo-20010101T000000Z-001.zs1"), zsnesState(2)));

    // The real backup, by a save of the program.
    const QString backup = saveOnce(demo);
    QVERIFY2(!backup.isEmpty(), "the save made no backup");
    QCOMPARE(readFile(backup), original);

    // Newer files the command must pass by: backups of demo-x.zs1 and demo-1.zs1, and an
    // emulator save of demo.zs1 that a save displaced.
    for (const QString &name : {QStringLiteral("demo-x.zs1"), QStringLiteral("demo-1.zs1")}) {
        QVERIFY(writeFile(states + u'/' + name, zsnesState(3)));
        QVERIFY(!saveOnce(states + u'/' + name).isEmpty());
    }
    const Backups::Copy kept = Backups::keepOtherSave(demo, zsnesState(4));
    QVERIFY2(kept.outcome == Backups::Copy::Outcome::Made, qPrintable(kept.error));
    // The save changed the state.
    QVERIFY(readFile(demo) != original);

    // The command block under its marker, run as it stands.
    const qsizetype marker = m_readme.indexOf(QStringLiteral("<!-- restore-command"));
    QVERIFY2(marker >= 0, "no restore command marker in README.md");
    const QRegularExpressionMatch block =
        QRegularExpression(QStringLiteral("```sh\\n(.*?)```"), QRegularExpression::DotMatchesEverythingOption)
            .match(m_readme, marker);
    QVERIFY(block.hasMatch());
    QCOMPARE(block.capturedStart(), m_readme.indexOf(u'\n', marker) + 1);
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_home.path());
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    shell.setProcessEnvironment(environment);
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), block.captured(1)});
    QVERIFY(shell.waitForFinished(30000));
    const QByteArray errors = shell.readAllStandardError();
    QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
    QVERIFY2(shell.exitCode() == 0 && errors.isEmpty(), errors.constData());

    // The state holds the backup's bytes again, with its time.
    QCOMPARE(readFile(demo), original);
    FileStatus restored{};
    QCOMPARE(calls.stat(FileSystem::encodeName(demo).constData(), &restored), 0);
    QCOMPARE(restored.st_mtim.tv_sec, then[1].tv_sec);
    QCOMPARE(restored.st_mtim.tv_nsec, then[1].tv_nsec);
}

QTEST_GUILESS_MAIN(TestReadmeRestore)
#include "tst_ReadmeRestore.moc"
