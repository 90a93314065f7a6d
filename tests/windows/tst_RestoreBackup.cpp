// File, Restore from Backup: the window lists the open state's backups, shows what the
// chosen one holds that the file does not, and puts it back whole after backing up the
// file as it is; every window then shows the state as it is.

#include "Backups.h"
#include "CharacterFields.h"
#include "FormatFixtures.h"
#include "ItemEditor.h"
#include "Lists.h"
#include "RegionIndex.h"
#include "RestoreBackupWindow.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

#include <cerrno>

#ifndef _WIN32
#include <sys/mount.h>
#include <sys/stat.h>
#endif

using namespace Fixture;

namespace
{

const FieldAt CorraHp{Region::characterBlockOffset(1), Width::Word};
const FieldAt FirstItem{Region::itemIdOffset(0), Width::Byte};

template <class T> T *control(QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// The rows of a list, each as its columns' texts joined by " | ".
QStringList rowsOf(const QTreeWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList columns;
        for (int c = 0; c < list->columnCount(); ++c)
            columns << list->topLevelItem(i)->text(c);
        rows << columns.join(QStringLiteral(" | "));
    }
    return rows;
}

#ifndef _WIN32
// Set when this test could not make its own mount namespace, with the reason.
QString namespaceProblem;

// Mounts of this test stay its own.
void enterOwnMountNamespace()
{
    namespaceProblem = enterPrivateMountNamespace();
}
Q_CONSTRUCTOR_FUNCTION(enterOwnMountNamespace)
#endif

// The state's mode bits as the table gives them (on Windows: 0400 or 0600, the
// read-only flag).
FileMode modeOf(const QString &path)
{
    FileStatus info{};
    return fileSystemCalls().stat(FileSystem::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777
                                                                                        : 0;
}

// Gives the file at path the mode, through the table; the system's reason when it cannot.
QString changeMode(const QString &path, FileMode mode)
{
    const FileSystemCalls &calls = fileSystemCalls();
    const int fd = calls.open(FileSystem::encodeName(path).constData(), O_RDWR);
    if (fd < 0)
        return FileSystem::reasonOf(errno);
    const bool changed = calls.fchmod(fd, mode) == 0;
    const int error = errno;
    calls.close(fd);
    return changed ? QString() : FileSystem::reasonOf(error);
}

} // namespace

class TestRestoreBackup final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void restoreThroughTheWindow_data();
    void restoreThroughTheWindow();
    void nothingIsRestoredWithoutABackupOfTheFile();
    void aBackupThatIsNoStateCannotBeRestored();
    void aStateThatDoesNotLoadCanBeRestored_data();
    void aStateThatDoesNotLoadCanBeRestored();
    void theRefusalOffersRestoreOnlyWhereItCanAct_data();
    void theRefusalOffersRestoreOnlyWhereItCanAct();
    void twoStatesOfOneNameInTwoFolders();
    void thousandsOfBackups();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestRestoreBackup::init()
{
    QDir(Backups::folder()).removeRecursively();
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestRestoreBackup::cleanup()
{
    m_dir.reset();
    QDir(Backups::folder()).removeRecursively();
}

void TestRestoreBackup::restoreThroughTheWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("state");
    QByteArray zsnes = patterned();
    putWord(zsnes, CorraHp.offset, 300);
    putByte(zsnes, FirstItem.offset, 4);
    QTest::newRow("ZSNES") << "state.zs1" << zsnes;
    QTest::newRow("Snes9x, gzip") << "state.000"
                                  << FormatFixtures::gzip(
                                         FormatFixtures::snes9xStream(FormatFixtures::patternedWram()));
    QTest::newRow("RetroArch") << "state.state"
                               << FormatFixtures::committedState("retroarch-bsnes-performance.state");
    QTest::newRow("Mednafen") << "state.mca" << FormatFixtures::committedState("mednafen-snes.mca");
}

void TestRestoreBackup::restoreThroughTheWindow()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, state);
    const QString path = write(*m_dir, name, state);
    MainForm form;
    form.show();
    loadOpeningAnyway(form, path);
    const QString format = form.findChild<QLabel *>(QStringLiteral("lblFileFormat"))->text();

    // Two windows save one change each: one backup, of the state before the first.
    SaveStateFile before(path);
    const std::optional<std::vector<int>> old = before.read(std::vector<FieldAt>{CorraHp, FirstItem});
    QVERIFY2(old, qPrintable(before.errorString()));
    const int hp = (*old)[0] == 123 ? 124 : 123;
    const int item = (*old)[1] == 5 ? 6 : 5;
    MessageRecorder recorder;
    control<QLineEdit>(&form, QStringLiteral("txtHP"))->setText(QString::number(hp));
    form.findChild<QAction *>(QStringLiteral("mnuSave"))->trigger();
    auto *items = openThroughMenu<ItemEditor>(form, "mnuItemEditor");
    QVERIFY(items);
    control<QComboBox>(items, QStringLiteral("cmbItemEditor0"))->setCurrentIndex(item);
    control<QAbstractButton>(items, QStringLiteral("Command1"))->click();
    QVERIFY2(recorder.messages.empty(), firstOf(recorder).constData());
    const QByteArray edited = read(path);

    form.findChild<QAction *>(QStringLiteral("mnuRestoreBackup"))->trigger();
    auto *window = form.findChild<RestoreBackupWindow *>();
    QVERIFY(window && window->isVisible());
    auto *backups = control<QTreeWidget>(window, QStringLiteral("lstBackups"));
    auto *differences = control<QTreeWidget>(window, QStringLiteral("lstDifferences"));
    QCOMPARE(backups->topLevelItemCount(), 1);
    QCOMPARE(backups->topLevelItem(0)->text(2), format);
    QVERIFY(control<QLabel>(window, QStringLiteral("lblBackupsFolder"))
                ->text()
                .contains(QDir::toNativeSeparators(Backups::folder())));
    const auto itemName = [](int id) { return Lists::text(Lists::Items[size_t(id)]); };
    QCOMPARE(rowsOf(differences), (QStringList{QStringLiteral("Corra | HP | %1 | %2").arg(hp).arg((*old)[0]),
                                               QStringLiteral("Item Editor | Slot 1 item | %1 | %2")
                                                   .arg(itemName(item), (*old)[1] < int(Lists::Items.size())
                                                                            ? itemName((*old)[1])
                                                                            : QString::number((*old)[1]))}));

    // Restore asks first, naming the backup as listed, the file and how many values change;
    // Cancel keeps everything.
    const QString question =
        QStringLiteral("Restore the backup made %1 over \"%2\"? 2 values change; the file as it is now is "
                       "backed up first.")
            .arg(backups->topLevelItem(0)->text(0), name);
    control<QAbstractButton>(window, QStringLiteral("cmdRestore"))->click();
    QCOMPARE(recorder.messages.size(), size_t(1));
    QCOMPARE(recorder.messages.front().text, question);
    QCOMPARE(withoutMnemonics(recorder.messages.front().buttons),
             (QStringList{QStringLiteral("Restore"), QStringLiteral("Cancel")}));
    COMPARE_BYTES(read(path), edited);

    // A value typed but not saved is asked about next, and then replaced.
    control<QLineEdit>(&form, QStringLiteral("txtHP"))->setText(QStringLiteral("77"));
    recorder.messages.clear();
    recorder.answers = {0, 1}; // Restore, Discard
    control<QAbstractButton>(window, QStringLiteral("cmdRestore"))->click();
    QCOMPARE(recorder.messages.size(), size_t(2));
    QCOMPARE(recorder.messages.front().text, question);
    QVERIFY2(recorder.messages.back().text.contains(QStringLiteral("unsaved values")),
             qPrintable(recorder.messages.back().text));

    COMPARE_BYTES(read(path), state);
    QCOMPARE(control<QLineEdit>(&form, QStringLiteral("txtHP"))->text(), QString::number((*old)[0]));
    QVERIFY(!form.isWindowModified());
    // An item id the list has no row for shows as its extra last row.
    QCOMPARE(control<QComboBox>(items, QStringLiteral("cmbItemEditor0"))->currentIndex(),
             std::min((*old)[1], int(Lists::Items.size())));
    QVERIFY(!items->isWindowModified());

    // The file as it was before the restore is the newest backup now, the status bar
    // names it, and the window shows it.
    const QString message = statusMessage(form);
    QVERIFY2(message.startsWith(QStringLiteral("Restored the backup")), qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(Backups::backupsOf(path).front().path)),
             qPrintable(message));
    QCOMPARE(backups->topLevelItemCount(), 2);
    COMPARE_BYTES(read(Backups::backupsOf(path).front().path), edited);
    QCOMPARE(differences->topLevelItemCount(), 2);

    // The document knows the restored file: the next save asks nothing.
    control<QLineEdit>(&form, QStringLiteral("txtHP"))->setText(QString::number(hp));
    form.findChild<QAction *>(QStringLiteral("mnuSave"))->trigger();
    QCOMPARE(recorder.messages.size(), size_t(2));
    SaveStateFile after(path);
    QCOMPARE(after.read(std::vector<FieldAt>{CorraHp}),
             std::optional<std::vector<int>>(std::vector<int>{hp}));
}

void TestRestoreBackup::nothingIsRestoredWithoutABackupOfTheFile()
{
#ifndef _WIN32
    QVERIFY2(namespaceProblem.isEmpty(),
             qPrintable(QStringLiteral("no mount namespace: ") + namespaceProblem));
#endif
    QByteArray state = patterned();
    putWord(state, CorraHp.offset, 300);
    const QString path = write(*m_dir, QStringLiteral("state.zs1"), state);
    MainForm form;
    form.show();
    loadOpeningAnyway(form, path);
    MessageRecorder recorder;
    auto *hp = control<QLineEdit>(&form, QStringLiteral("txtHP"));
    hp->setText(QStringLiteral("123"));
    form.findChild<QAction *>(QStringLiteral("mnuSave"))->trigger();
    QVERIFY2(recorder.messages.empty(), firstOf(recorder).constData());
    const QByteArray edited = read(path);
    form.findChild<QAction *>(QStringLiteral("mnuRestoreBackup"))->trigger();
    auto *window = form.findChild<RestoreBackupWindow *>();
    QVERIFY(window);
    QCOMPARE(control<QTreeWidget>(window, QStringLiteral("lstBackups"))->topLevelItemCount(), 1);

    // The backups folder turns read-only: the backup of the file as it is now fails.
#ifdef _WIN32
    // No mount namespaces there: the folder's volume is write-protected through the table.
    const ScopedReadOnlyFolder readOnly(Backups::folder());
#else
    const QByteArray folder = QFile::encodeName(Backups::folder());
    QVERIFY2(::mount(folder.constData(), folder.constData(), nullptr, MS_BIND, nullptr) == 0,
             qPrintable(qt_error_string(errno)));
    const auto unmount = qScopeGuard([&] { ::umount2(folder.constData(), MNT_DETACH); });
    QVERIFY2(::mount(nullptr, folder.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0,
             qPrintable(qt_error_string(errno)));
#endif

    recorder.answers = {0}; // Restore
    control<QAbstractButton>(window, QStringLiteral("cmdRestore"))->click();
    QCOMPARE(recorder.messages.size(), size_t(2));
    const QString text = recorder.messages.back().text;
    QCOMPARE(recorder.messages.back().icon, QMessageBox::Warning);
    QVERIFY2(
        text.startsWith(QStringLiteral("Nothing was restored into \"%1\": a backup of the file as it is now "
                                       "could not be made first")
                            .arg(path)),
        qPrintable(text));
    QVERIFY2(text.contains(FileSystem::reasonOf(EROFS)), qPrintable(text));
    COMPARE_BYTES(read(path), edited);
    QCOMPARE(hp->text(), QStringLiteral("123"));
    QCOMPARE(control<QTreeWidget>(window, QStringLiteral("lstBackups"))->topLevelItemCount(), 1);
}

void TestRestoreBackup::aBackupThatIsNoStateCannotBeRestored()
{
    const QString path = write(*m_dir, QStringLiteral("state.zs1"), patterned());
    MainForm form;
    form.show();
    loadOpeningAnyway(form, path);
    MessageRecorder recorder;
    control<QLineEdit>(&form, QStringLiteral("txtHP"))->setText(QStringLiteral("123"));
    form.findChild<QAction *>(QStringLiteral("mnuSave"))->trigger();
    QVERIFY2(recorder.messages.empty(), firstOf(recorder).constData());
    const std::vector<Backups::Backup> made = Backups::backupsOf(path);
    QCOMPARE(made.size(), size_t(1));
    QVERIFY(QFile::resize(made.front().path, 100)); // damaged after it was made

    form.findChild<QAction *>(QStringLiteral("mnuRestoreBackup"))->trigger();
    auto *window = form.findChild<RestoreBackupWindow *>();
    QVERIFY(window);
    auto *backups = control<QTreeWidget>(window, QStringLiteral("lstBackups"));
    QCOMPARE(backups->topLevelItemCount(), 1);
    QCOMPARE(backups->topLevelItem(0)->text(2), QStringLiteral("cannot be read"));
    QVERIFY(!control<QAbstractButton>(window, QStringLiteral("cmdRestore"))->isEnabled());
    const QString shown = control<QLabel>(window, QStringLiteral("lblDifferences"))->text();
    QVERIFY2(shown.startsWith(QStringLiteral("This backup cannot be restored.")) &&
                 shown.contains(made.front().path),
             qPrintable(shown));
    QCOMPARE(control<QTreeWidget>(window, QStringLiteral("lstDifferences"))->topLevelItemCount(), 0);
    QVERIFY(recorder.messages.empty());
}

void TestRestoreBackup::aStateThatDoesNotLoadCanBeRestored_data()
{
    QTest::addColumn<bool>("cutOff"); // a save was cut off while it wrote the file over
    QTest::addColumn<QString>("offer");
    QTest::newRow("emptied by an emulator")
        << false << "There is a backup of this state: Restore from Backup can put it back.";
    QTest::newRow("cut off while written over") << true << "holds parts of two versions";
}

void TestRestoreBackup::aStateThatDoesNotLoadCanBeRestored()
{
    // The moment a restore is most needed: the state does not load. The refusal says
    // what can be put back and opens the way to it, and the state then loads.
    QFETCH(bool, cutOff);
    QFETCH(QString, offer);
    QByteArray state = patterned();
    putWord(state, CorraHp.offset, 300);
    const QString path = write(*m_dir, QStringLiteral("state.zs1"), state);
    MainForm form;
    form.show();
    loadOpeningAnyway(form, path);
    MessageRecorder recorder;
    control<QLineEdit>(&form, QStringLiteral("txtHP"))->setText(QStringLiteral("123"));
    form.findChild<QAction *>(QStringLiteral("mnuSave"))->trigger();
    QVERIFY2(recorder.messages.empty(), firstOf(recorder).constData());
    const QString backup = Backups::backupsOf(path).front().path;
    QString error;
    if (cutOff)
        QVERIFY2(Backups::noteOverwrite(path, backup, &error), qPrintable(error));
    write(*m_dir, QStringLiteral("state.zs1"), QByteArray(100, 'x')); // damaged

    // Another state is open when the damaged one is chosen.
    const QString other = write(*m_dir, QStringLiteral("other.zs1"), patterned());
    loadOpeningAnyway(form, other);
    // Restore from Backup at the refusal, then Restore at the restore's own question.
    recorder.answers = {0, 0};
    loadThroughMenu(form, path);
    QVERIFY(!recorder.messages.empty());
    const ShownMessage refusal = recorder.messages.front();
    QVERIFY2(refusal.text.contains(QStringLiteral("cut short")) && refusal.text.contains(offer),
             qPrintable(refusal.text));
    if (cutOff) {
        QVERIFY2(refusal.text.contains(QDir::toNativeSeparators(backup)), qPrintable(refusal.text));
        QCOMPARE(recorder.messages.size(), size_t(1));
    } else {
        auto *window = form.findChild<RestoreBackupWindow *>();
        QVERIFY(window && window->isVisible());
        QVERIFY2(
            control<QLabel>(window, QStringLiteral("lblState"))->text().contains(QStringLiteral("state.zs1")),
            qPrintable(control<QLabel>(window, QStringLiteral("lblState"))->text()));
        QCOMPARE(control<QTreeWidget>(window, QStringLiteral("lstBackups"))->topLevelItemCount(), 1);
        recorder.answers = {0}; // Restore
        control<QAbstractButton>(window, QStringLiteral("cmdRestore"))->click();
        QVERIFY2(recorder.messages.size() == 2, firstOf(recorder).constData());
        // The file cannot be read to compare: the question says so.
        QVERIFY2(
            recorder.messages.back().text.contains(QStringLiteral("cannot be read, so what changes is not "
                                                                  "known")),
            qPrintable(recorder.messages.back().text));
    }
    // The backup is back and loaded; the damaged file is backed up in its turn.
    COMPARE_BYTES(read(path), state);
    QCOMPARE(control<QLineEdit>(&form, QStringLiteral("txtHP"))->text(), QStringLiteral("300"));
    QVERIFY(shownTitle(&form).startsWith(QStringLiteral("state.zs1")));
    QVERIFY(Backups::cutOffOverwrite(path).isEmpty());
    COMPARE_BYTES(read(Backups::backupsOf(path).front().path), QByteArray(100, 'x'));
}

void TestRestoreBackup::theRefusalOffersRestoreOnlyWhereItCanAct_data()
{
    QTest::addColumn<QString>("kind"); // what is at the state's path when it is loaded again
    QTest::addColumn<QString>("said"); // in the refusal
    QTest::newRow("deleted") << "deleted"
                             << "There is a backup of this state: Restore from Backup can put it back.";
    QTest::newRow("a symbolic link to the player's notes") << "link"
                                                           << "is a symbolic link to";
    QTest::newRow("a named pipe") << "fifo"
                                  << "is not a regular file";
    QTest::newRow("a folder") << "folder"
                              << "is a folder";
}

void TestRestoreBackup::theRefusalOffersRestoreOnlyWhereItCanAct()
{
    // A state that does not load is offered Restore from Backup only where a restore can put
    // a backup at its path: in place of nothing (made anew with the mode the backup kept),
    // never through a link, into a pipe or over a folder.
    QFETCH(QString, kind);
    QFETCH(QString, said);
    QByteArray state = patterned();
    putWord(state, CorraHp.offset, 300);
    const QString path = write(*m_dir, QStringLiteral("state.zs1"), state);
#ifndef _WIN32
    // The mode the backup keeps and a restore gives back.
    constexpr FileMode Kept = 0640;
    const QString refused = changeMode(path, Kept);
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
#endif
    const QString notes = write(*m_dir, QStringLiteral("notes.txt"), QByteArray("the player's own notes\n"));
    MainForm form;
    form.show();
    loadOpeningAnyway(form, path);
    MessageRecorder recorder;
    control<QLineEdit>(&form, QStringLiteral("txtHP"))->setText(QStringLiteral("123"));
    form.findChild<QAction *>(QStringLiteral("mnuSave"))->trigger();
    QVERIFY2(recorder.messages.empty(), firstOf(recorder).constData());
    QCOMPARE(Backups::backupsOf(path).size(), size_t(1));
#ifdef _WIN32
    // A mode there is the read-only flag alone, and a state that has it cannot be saved
    // to make its backup: the backup gets it, as a backup of a read-only state has it.
    constexpr FileMode Kept = 0400;
    const QString refused = changeMode(Backups::backupsOf(path).front().path, Kept);
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
#endif

    QVERIFY(QFile::remove(path));
    if (kind == u"link") {
        const QString unmade = makeSymbolicLink(notes, path);
#ifdef _WIN32
        if (!unmade.isEmpty())
            QSKIP(qPrintable(unmade));
#endif
        QVERIFY2(unmade.isEmpty(), qPrintable(unmade));
    } else if (kind == u"fifo") {
#ifdef _WIN32
        QSKIP("No named pipe in a folder on Windows: pipes there live under \\\\.\\pipe\\ alone");
#else
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
    } else if (kind == u"folder") {
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("state.zs1")));
    }
    // Restore from Backup at the refusal, then Restore at the restore's own question.
    recorder.answers = {0, 0};
    loadThroughMenu(form, path);
    QVERIFY(!recorder.messages.empty());
    const ShownMessage refusal = recorder.messages.front();
    QVERIFY2(refusal.text.contains(said), qPrintable(refusal.text));
    auto *window = form.findChild<RestoreBackupWindow *>();
    if (kind == u"deleted") {
        QCOMPARE(refusal.buttons.size(), 2);
        QVERIFY(window && window->isVisible());
        control<QAbstractButton>(window, QStringLiteral("cmdRestore"))->click();
        QVERIFY2(recorder.messages.size() == 2, firstOf(recorder).constData());
        QVERIFY2(recorder.messages.back().text.startsWith(QStringLiteral("Restore the backup made ")),
                 qPrintable(recorder.messages.back().text));
        COMPARE_BYTES(read(path), state);
        QCOMPARE(modeOf(path), Kept);
        QCOMPARE(control<QLineEdit>(&form, QStringLiteral("txtHP"))->text(), QStringLiteral("300"));
    } else {
        // Told why, with no button that would lead to a restore that cannot act.
        QVERIFY2(refusal.text.contains(QStringLiteral("Restore from Backup cannot put one in its place")),
                 qPrintable(refusal.text));
        QVERIFY(refusal.buttons.isEmpty());
        QCOMPARE(recorder.messages.size(), size_t(1));
        QVERIFY(!window || !window->isVisible());
        QCOMPARE(QFileInfo(path).isSymLink(), kind == u"link");
    }
    COMPARE_BYTES(read(notes), QByteArray("the player's own notes\n"));
}

void TestRestoreBackup::twoStatesOfOneNameInTwoFolders()
{
    // a/game.state (RetroArch) and b/game.state (Mednafen) share their backups' names:
    // each backup's note tells whose it is. One without a note is listed, marked, and a
    // restore across formats asks first.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("a")) &&
            QDir(m_dir->path()).mkpath(QStringLiteral("b")));
    const QByteArray retroArch = FormatFixtures::committedState("retroarch-bsnes-performance.state");
    const QString a = write(*m_dir, QStringLiteral("a/game.state"), retroArch);
    const QString b =
        write(*m_dir, QStringLiteral("b/game.state"), FormatFixtures::committedState("mednafen-snes.mca"));
    MainForm form;
    form.show();
    loadOpeningAnyway(form, b);
    MessageRecorder recorder;
    control<QLineEdit>(&form, QStringLiteral("txtHP"))->setText(QStringLiteral("123"));
    form.findChild<QAction *>(QStringLiteral("mnuSave"))->trigger();
    QVERIFY2(recorder.messages.empty(), firstOf(recorder).constData());
    QCOMPARE(Backups::backupsOf(b).size(), size_t(1));
    QCOMPARE(Backups::backupsOf(a).size(), size_t(0));

    loadOpeningAnyway(form, a);
    form.findChild<QAction *>(QStringLiteral("mnuRestoreBackup"))->trigger();
    auto *window = form.findChild<RestoreBackupWindow *>();
    QVERIFY(window);
    auto *backups = control<QTreeWidget>(window, QStringLiteral("lstBackups"));
    QCOMPARE(backups->topLevelItemCount(), 0);

    // Without its note the backup could be either state's.
    const QString backup = Backups::backupsOf(b).front().path;
    QVERIFY(QFile::remove(
        QFileInfo(backup).dir().filePath(u'.' + QFileInfo(backup).fileName() + QStringLiteral(".origin"))));
    window->refresh();
    QCOMPARE(backups->topLevelItemCount(), 1);
    QVERIFY2(backups->topLevelItem(0)->text(2).endsWith(QStringLiteral("its state file is not recorded")),
             qPrintable(backups->topLevelItem(0)->text(2)));
    recorder.answers = {0, 1}; // Restore, then Cancel
    control<QAbstractButton>(window, QStringLiteral("cmdRestore"))->click();
    QCOMPARE(recorder.messages.size(), size_t(2));
    QVERIFY2(
        recorder.messages.back().text.contains(QStringLiteral("may not load a state of the other format")),
        qPrintable(recorder.messages.back().text));
    COMPARE_BYTES(read(a), retroArch);
}

namespace
{

// Backups the program opened since the count was last cleared.
int backupsOpened = 0;

int countingOpen(const char *path, int flags)
{
    if (QByteArray(path).startsWith(FileSystem::encodeName(Backups::folder()) + '/') &&
        !QByteArray(path).endsWith(".origin"))
        ++backupsOpened;
    return systemFileCalls().open(path, flags);
}

} // namespace

void TestRestoreBackup::thousandsOfBackups()
{
    // 5,000 packed backups of one state (a folder copied from an earlier version): the
    // window reads only the rows it shows at first and the rest while idle, one chosen
    // at once; the next save prunes them to the number kept.
    constexpr int Count = 5000;
    const QByteArray state = FormatFixtures::committedState("mednafen-snes.mca");
    const QString path = write(*m_dir, QStringLiteral("many.mca"), state);
    QVERIFY(QDir().mkpath(Backups::folder()));
    const QDateTime start(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
    for (int i = 0; i < Count; ++i) {
        const QString name = QStringLiteral("many-%1-001.mca")
                                 .arg(start.addSecs(i).toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")));
        QFile file(QDir(Backups::folder()).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(state) == state.size());
    }
    MainForm form;
    form.show();
    loadOpeningAnyway(form, path);
    backupsOpened = 0;
    fileSystemCalls().open = countingOpen;
    const auto restoreCalls = qScopeGuard([] { fileSystemCalls() = systemFileCalls(); });
    form.findChild<QAction *>(QStringLiteral("mnuRestoreBackup"))->trigger();
    auto *window = form.findChild<RestoreBackupWindow *>();
    QVERIFY(window);
    auto *backups = control<QTreeWidget>(window, QStringLiteral("lstBackups"));
    QCOMPARE(backups->topLevelItemCount(), Count);
    QVERIFY2(backupsOpened <= 100, qPrintable(QString::number(backupsOpened)));
    QCOMPARE(backups->topLevelItem(0)->text(2).isEmpty(), false);
    QCOMPARE(backups->topLevelItem(Count - 1)->text(2), QString());
    // The oldest, chosen, is read at once.
    backups->setCurrentItem(backups->topLevelItem(Count - 1));
    QVERIFY(!backups->topLevelItem(Count - 1)->text(2).isEmpty());
    QVERIFY(control<QAbstractButton>(window, QStringLiteral("cmdRestore"))->isEnabled());
    // While the window is open, the rest follow.
    QTRY_VERIFY_WITH_TIMEOUT(!backups->topLevelItem(200)->text(2).isEmpty(), 60000);
    window->close();

    MessageRecorder recorder;
    control<QLineEdit>(&form, QStringLiteral("txtHP"))->setText(QStringLiteral("123"));
    form.findChild<QAction *>(QStringLiteral("mnuSave"))->trigger();
    QVERIFY2(recorder.messages.empty(), firstOf(recorder).constData());
    const std::vector<Backups::Backup> left = Backups::backupsOf(path);
    QCOMPARE(left.size(), size_t(Backups::KeptPerName));
    COMPARE_BYTES(read(left.front().path), state);
    QCOMPARE(left.back().made, start.addSecs(Count - Backups::KeptPerName + 1));
}

QTEST_MAIN(TestRestoreBackup)
#include "tst_RestoreBackup.moc"
