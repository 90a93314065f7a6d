// Every file pass of the program against every way a file can fail it: the user is
// told once, in a message naming the file and the problem; no byte changes (or, for a
// save whose flush or close fails, only whole fields did and the message says the save
// did not complete); nothing in memory or on screen changes; and the next action works
// once the file is back.
//
// The faults are made below the passes: real files, a read-only bind mount and a full
// tmpfs in a private mount namespace of this test, and failing system calls (write,
// flush, close, the backup's write) through the table every pass calls them through.
// Windows has no mount namespaces: there the read-only volume and the full one are made
// through the table too, answering as the Windows backend does on such a volume.

#include "BattleEditor.h"
#include "ExtraStuff.h"
#include "FileSystem.h"
#include "ItemEditor.h"
#include "MagicEditor.h"
#include "PartyEditor.h"
#include "RegionIndex.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <array>
#include <cerrno>
#include <functional>

#ifndef _WIN32
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Fixture;

namespace
{

enum class Fault {
    Missing,
    Folder,
    OneByteShort,
    NotAState,
    Fifo,
    ReadOnlyMount,
    DiskFull,
    WriteFails,
    FlushFails,
    CloseFails,
    BackupFails,
};
constexpr std::array<Fault, 11> AllFaults{Fault::Missing,    Fault::Folder,     Fault::OneByteShort,
                                          Fault::NotAState,  Fault::Fifo,       Fault::ReadOnlyMount,
                                          Fault::DiskFull,   Fault::WriteFails, Fault::FlushFails,
                                          Fault::CloseFails, Fault::BackupFails};
bool onlyForWrites(Fault fault)
{
    return fault >= Fault::ReadOnlyMount;
}

// The page of the state on which a full file system has no room: every field but the last
// enemy's is there.
constexpr qint64 HoleStart = 4096;
constexpr qint64 HoleEnd = 8192;

#ifdef _WIN32
// The state on a full volume, where its fields' range has no clusters (a sparse file's
// range never written): a write there gets ERROR_DISK_FULL, which the table gives as
// ENOSPC; writes elsewhere, the backup's among them, go through.
FileIdentity stateOnFullVolume;

ssize_t writeOnFullVolume(int fd, const void *buffer, size_t length, FileOffset offset)
{
    FileStatus info{};
    if (systemFileCalls().fstat(fd, &info) == 0 && stampOf(info).identity == stateOnFullVolume &&
        offset < HoleEnd && offset + FileOffset(length) > HoleStart) {
        errno = ENOSPC;
        return -1;
    }
    return systemFileCalls().pwrite(fd, buffer, length, offset);
}

// The volume is full while this lives.
class ScopedFullVolume final
{
public:
    explicit ScopedFullVolume(FileIdentity state)
    {
        stateOnFullVolume = state;
        fileSystemCalls().pwrite = writeOnFullVolume;
    }
    ~ScopedFullVolume() { fileSystemCalls().pwrite = systemFileCalls().pwrite; }
    ScopedFullVolume(const ScopedFullVolume &) = delete;
    ScopedFullVolume &operator=(const ScopedFullVolume &) = delete;
};
#else
// Set when this test could not make its own mount namespace, with the reason.
QString namespaceProblem;

// Mounts and bind mounts of this test stay its own.
void enterOwnMountNamespace()
{
    namespaceProblem = enterPrivateMountNamespace();
}
Q_CONSTRUCTOR_FUNCTION(enterOwnMountNamespace)

bool mountTmpfs(const QString &where, const char *size)
{
    const QByteArray options = QByteArrayLiteral("size=") + size;
    return ::mount("tmpfs", QFile::encodeName(where).constData(), "tmpfs", 0, options.constData()) == 0;
}

bool mountReadOnlyOverItself(const QString &where)
{
    const QByteArray path = QFile::encodeName(where);
    return ::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

void unmount(const QString &where)
{
    ::umount2(QFile::encodeName(where).constData(), MNT_DETACH);
}

// Writes the state with a hole (no blocks) over the page that holds every field but
// the last enemy's, then fills the file system: a write into the hole needs a block
// there is no room for.
bool writeOverHoleAndFill(const QString &dir, const QString &name, const QByteArray &bytes)
{
    QFile state(dir + u'/' + name);
    if (!state.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        state.write(bytes.left(HoleStart)) != HoleStart || !state.seek(HoleEnd) ||
        state.write(bytes.mid(HoleEnd)) != bytes.size() - HoleEnd || !state.flush())
        return false;
    state.close();
    QFile filler(dir + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    return true;
}
#endif

struct Pass {
    const char *name;
    bool writes;
    qint64 needed;        // the shortest file the pass can serve
    const char *menuItem; // the editor it belongs to; nullptr for the main window
    std::function<void(MainForm &)> prepare;
    std::function<void(MainForm &)> run;
    std::function<bool(MainForm &)> succeeded; // after the action on a sound file
};

template <class Editor> Editor *editorOf(MainForm &form)
{
    return form.findChild<Editor *>();
}

template <class Editor> QAbstractButton *button(MainForm &form, const char *name)
{
    return editorOf<Editor>(form)->template findChild<QAbstractButton *>(QLatin1StringView(name));
}

const QString Good = QStringLiteral("good.zs1");

// A patterned state whose every edited byte has a row in its list, so that every
// pass addresses all of its fields.
QByteArray soundState()
{
    QByteArray bytes = patterned();
    for (int k = 0; k < Region::PartySlotCount; ++k)
        putByte(bytes, Region::partySlotOffset(k), k + 2);
    for (int i = 0; i < Region::ItemSlotCount; ++i) {
        putByte(bytes, Region::itemIdOffset(i), i);
        putByte(bytes, Region::itemAmountOffset(i), 3 * i);
    }
    for (int n = 1; n <= Region::CharacterCount; ++n) {
        for (int s = 0; s < Region::MagicSlotCount; ++s)
            putByte(bytes, Region::magicSlotOffset(n, s), (n * 5 + s) % 42);
    }
    for (int i = 0; i < Region::EnemyCount; ++i) {
        putWord(bytes, Region::enemyHpOffset(i), 100 + i);
        putWord(bytes, Region::enemyMaxHpOffset(i), 200 + i);
    }
    putByte(bytes, Region::Sound, 1);
    putByte(bytes, Region::WindowColour, 2);
    putByte(bytes, Region::MessageSpeed, 1);
    putByte(bytes, Region::MenuBackground, 3);
    putByte(bytes, Region::Sprite, 9);
    putByte(bytes, Region::SecretCharacter, 128);
    for (int i = 0; i < Region::GoldByteCount; ++i)
        putByte(bytes, Region::Gold + i, 15);
    return bytes;
}
const QString Other = QStringLiteral("other.zs2");

template <class Editor> Pass openingPass(const char *name, qint64 needed, const char *menuItem)
{
    return {name,
            false,
            needed,
            menuItem,
            [](MainForm &) {},
            [menuItem](MainForm &form) { openThroughMenu<Editor>(form, menuItem); },
            [](MainForm &form) { return editorOf<Editor>(form) != nullptr; }};
}

// Changes a control, so that a save has something to write.
void nudge(QWidget *control)
{
    if (auto *box = qobject_cast<QCheckBox *>(control))
        box->click();
    else if (auto *list = qobject_cast<QComboBox *>(control))
        list->setCurrentIndex((list->currentIndex() + 1) % list->count());
    else if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->setText(edit->text() == u"5" ? QStringLiteral("6") : QStringLiteral("5"));
}

// A save of the editor after a change of its control changed.
template <class Editor>
Pass savePass(const char *name, qint64 needed, const char *menuItem, const char *changed)
{
    return {name,
            true,
            needed,
            menuItem,
            [menuItem, changed](MainForm &form) {
                QVERIFY(openThroughMenu<Editor>(form, menuItem));
                nudge(editorOf<Editor>(form)->template findChild<QWidget *>(QLatin1StringView(changed)));
                QVERIFY(editorOf<Editor>(form)->isWindowModified());
            },
            [](MainForm &form) { button<Editor>(form, "Command1")->click(); },
            [](MainForm &form) { return !editorOf<Editor>(form)->isWindowModified(); }};
}

std::vector<Pass> passes()
{
    auto selectSybel = [](MainForm &form) {
        QVERIFY(openThroughMenu<MagicEditor>(form, "mnuMagicEditor"));
        editorOf<MagicEditor>(form)
            ->findChild<QComboBox *>(QStringLiteral("cmbMagicToEdit"))
            ->setCurrentIndex(6);
    };
    return {
        {"main window: File, Load", false, 7072, nullptr, [](MainForm &) {},
         [](MainForm &form) { loadThroughMenu(form, form.property("otherPath").toString()); },
         [](MainForm &form) { return form.fileChooser().fileName().endsWith(Other); }},
        {"main window: File, Save", true, 7072, nullptr,
         [](MainForm &form) {
             form.findChild<QLineEdit *>(QStringLiteral("txtWill"))->setText(QStringLiteral("3"));
         },
         [](MainForm &form) { form.findChild<QAction *>(QStringLiteral("mnuSave"))->trigger(); },
         [](MainForm &form) { return !form.hasUnsavedValues(); }},
        openingPass<PartyEditor>("party editor: opening", 7044, "mnuPartyEditor"),
        savePass<PartyEditor>("party editor: Save to State", 7044, "mnuPartyEditor", "EnabledCharas0"),
        openingPass<ItemEditor>("item editor: opening", 6625, "mnuItemEditor"),
        savePass<ItemEditor>("item editor: Save to State", 6625, "mnuItemEditor", "cmbItemEditor31"),
        openingPass<MagicEditor>("magic editor: opening", 6674, "mnuMagicEditor"),
        {"magic editor: Read (Sybel)", false, 7088, "mnuMagicEditor", selectSybel,
         [](MainForm &form) { button<MagicEditor>(form, "ReadIt")->click(); },
         [](MainForm &form) {
             return editorOf<MagicEditor>(form)->findChild<QGroupBox *>(QStringLiteral("Frame1"))->title() ==
                    QStringLiteral("Editing Sybel's Magic");
         }},
        savePass<MagicEditor>("magic editor: Save to State", 6674, "mnuMagicEditor", "cmbMagic11"),
        openingPass<BattleEditor>("battle editor: opening", 8212, "mnuBattleEditor"),
        savePass<BattleEditor>("battle editor: Save to State", 8212, "mnuBattleEditor", "txtEnemyHP0"),
        openingPass<ExtraStuff>("extra stuff: opening", 6561, "mnuExtraStuff"),
        savePass<ExtraStuff>("extra stuff: Save to State", 6561, "mnuExtraStuff", "chkPippin"),
    };
}

// What the user can see and what the main window holds in memory, for comparison.
QStringList snapshot(const MainForm &form)
{
    QStringList state;
    for (const QWidget *widget : form.findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
            state << name + u'=' + edit->text() + u'|' + edit->toolTip();
        else if (const auto *list = qobject_cast<const QComboBox *>(widget))
            state << name + u'=' + QString::number(list->currentIndex());
        else if (const auto *box = qobject_cast<const QCheckBox *>(widget))
            state << name + u'=' + QString::number(box->checkState());
        else if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
            state << name + u'=' + frame->title();
        else if (widget->isWindow())
            state << name + QStringLiteral(" window");
    }
    for (int n = 1; n <= 7; ++n) {
        for (int value : form.characterTable().record(n).values)
            state << QString::number(value);
    }
    state << form.fileChooser().fileName();
    return state;
}

QString faultName(Fault fault, bool writes)
{
    switch (fault) {
    case Fault::Missing:
        return writes ? QStringLiteral("deleted after read") : QStringLiteral("missing");
    case Fault::Folder:
        return writes ? QStringLiteral("replaced by a folder after read") : QStringLiteral("a folder");
    case Fault::OneByteShort:
        return writes ? QStringLiteral("truncated after read, one byte short")
                      : QStringLiteral("one byte short");
    case Fault::NotAState:
        return writes ? QStringLiteral("header overwritten after read") : QStringLiteral("no ZSNES header");
    case Fault::Fifo:
        return writes ? QStringLiteral("replaced by a named pipe after read")
                      : QStringLiteral("a named pipe");
    case Fault::ReadOnlyMount:
        return QStringLiteral("read-only mount");
    case Fault::DiskFull:
        return QStringLiteral("file system full, no block under the field");
    case Fault::WriteFails:
        return QStringLiteral("I/O error at the first write");
    case Fault::FlushFails:
        return QStringLiteral("I/O error at the flush");
    case Fault::CloseFails:
        return QStringLiteral("I/O error at the close");
    case Fault::BackupFails:
        return QStringLiteral("I/O error while the backup is written");
    }
    return {};
}

QString problemOf(Fault fault)
{
    switch (fault) {
    case Fault::Missing:
        return QStringLiteral("does not exist");
    case Fault::Folder:
        return QStringLiteral("is a folder");
    case Fault::OneByteShort:
        return QStringLiteral("it was cut short");
    case Fault::NotAState:
        return QStringLiteral("is not a ZSNES save state");
    case Fault::Fifo:
        return QStringLiteral("is not a regular file");
    // The system's own words for the errno the fault gives ("Read-only file system" on
    // Linux, "Write protected" on Windows).
    case Fault::ReadOnlyMount:
        return FileSystem::reasonOf(EROFS);
    case Fault::DiskFull:
        return FileSystem::reasonOf(ENOSPC);
    case Fault::WriteFails:
    case Fault::FlushFails:
    case Fault::CloseFails:
    case Fault::BackupFails:
        return FileSystem::reasonOf(EIO);
    }
    return {};
}

} // namespace

class TestFaultMatrix final : public QObject
{
    Q_OBJECT
private slots:
    void everyPassAgainstEveryFault_data();
    void everyPassAgainstEveryFault();
    void cleanupTestCase();

private:
    QStringList m_matrix;
};

void TestFaultMatrix::everyPassAgainstEveryFault_data()
{
    QTest::addColumn<int>("pass");
    QTest::addColumn<int>("fault");
    const std::vector<Pass> all = passes();
    for (size_t p = 0; p < all.size(); ++p) {
        for (Fault fault : AllFaults) {
            if (!all[p].writes && onlyForWrites(fault))
                continue;
            QTest::addRow("%s / %s", all[p].name, qPrintable(faultName(fault, all[p].writes)))
                << int(p) << int(fault);
        }
    }
}

void TestFaultMatrix::everyPassAgainstEveryFault()
{
    QFETCH(int, pass);
    QFETCH(int, fault);
    const std::vector<Pass> all = passes();
    const Pass &p = all[size_t(pass)];
    const auto kind = static_cast<Fault>(fault);
#ifdef _WIN32
    if (kind == Fault::Fifo)
        QSKIP("No named pipe in a folder on Windows: pipes there live under \\\\.\\pipe\\ alone");
#endif

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
#ifndef _WIN32
    const bool mounts = kind == Fault::ReadOnlyMount || kind == Fault::DiskFull;
    if (mounts)
        QVERIFY2(namespaceProblem.isEmpty(),
                 qPrintable(QStringLiteral("no mount namespace: ") + namespaceProblem));
    if (kind == Fault::DiskFull)
        QVERIFY2(mountTmpfs(dir.path(), "64k"), qPrintable(qt_error_string(errno)));
    const auto unmountAtEnd = qScopeGuard([&] {
        if (mounts)
            unmount(dir.path());
    });
#endif
    const QByteArray bytes = soundState();
    const QString good = write(dir, Good, bytes);
#ifndef _WIN32
    if (kind == Fault::DiskFull)
        QVERIFY(writeOverHoleAndFill(dir.path(), Good, bytes));
#endif
    // A load reads the file it is given; every other pass reads or writes the
    // file loaded before.
    const bool isLoad = p.menuItem == nullptr && !p.writes;
    const QString target = isLoad ? dir.filePath(Other) : good;

    MessageRecorder messages;
    MainForm form;
    form.setProperty("otherPath", dir.filePath(Other));
    loadThroughMenu(form, good);
    const QByteArray loaded = read(good);
    p.prepare(form);
    QVERIFY(messages.messages.empty());
    const QStringList before = snapshot(form);

    // What a save whose flush or close fails leaves: the same save, in another window,
    // on a sound copy of the file.
    QByteArray reference;
    const bool writesFirst = kind == Fault::FlushFails || kind == Fault::CloseFails;
    if (writesFirst) {
        QTemporaryDir copyDir;
        const QString copy = write(copyDir, Good, loaded);
        MainForm other;
        loadThroughMenu(other, copy);
        p.prepare(other);
        p.run(other);
        reference = read(copy);
        QVERIFY(reference != loaded);
        QVERIFY(messages.messages.empty());
    }

    std::optional<ScopedFailingDevice> failing;
#ifdef _WIN32
    std::optional<ScopedReadOnlyFolder> readOnly;
    std::optional<ScopedFullVolume> full;
#endif
    switch (kind) {
    case Fault::Missing:
        QFile::remove(target);
        break;
    case Fault::Folder:
        QFile::remove(target);
        QVERIFY(QDir().mkdir(target));
        break;
    case Fault::OneByteShort:
        write(dir, QFileInfo(target).fileName(), bytes.left(p.needed - 1));
        break;
    case Fault::NotAState: {
        QByteArray damaged = bytes;
        damaged[0] = 'X';
        write(dir, QFileInfo(target).fileName(), damaged);
        break;
    }
    case Fault::Fifo:
#ifndef _WIN32
        QFile::remove(target);
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
#endif
        break;
    case Fault::ReadOnlyMount:
#ifdef _WIN32
        readOnly.emplace(dir.path());
#else
        QVERIFY2(mountReadOnlyOverItself(dir.path()), qPrintable(qt_error_string(errno)));
#endif
        break;
    case Fault::DiskFull: {
#ifdef _WIN32
        FileStatus info{};
        QCOMPARE(systemFileCalls().stat(FileSystem::encodeName(good).constData(), &info), 0);
        full.emplace(stampOf(info).identity);
#endif
        break;
    }
    case Fault::WriteFails:
        failing.emplace(FileFaults{false, 0, EIO, 0, 0});
        break;
    case Fault::FlushFails:
        failing.emplace(FileFaults{false, -1, 0, EIO, 0});
        break;
    case Fault::CloseFails:
        failing.emplace(FileFaults{false, -1, 0, 0, EIO});
        break;
    case Fault::BackupFails:
        failing.emplace(FileFaults{false, -1, EIO, 0, 0, 0});
        break;
    }
    const QByteArray onDisk = kind == Fault::Fifo ? QByteArray() : read(target);

#ifdef _WIN32
    p.run(form);
    full.reset();
    readOnly.reset();
#else
    // A pass that blocked on the named pipe would hang here for good: end the test.
    ::alarm(30);
    p.run(form);
    ::alarm(0);
#endif
    failing.reset();

    // One message, naming the file and the problem.
    QCOMPARE(messages.messages.size(), size_t(1));
    const ShownMessage message = messages.messages.front();
    QCOMPARE(message.icon, QMessageBox::Warning);
    // The title says what did not happen.
    const QString what = p.writes                                       ? QStringLiteral("Not Saved")
                         : QByteArray(p.name).startsWith("main window") ? QStringLiteral("Not Opened")
                                                                        : QStringLiteral("Not Read");
    QCOMPARE(message.title, what + QStringLiteral(" — Lumenward"));
    QVERIFY2(message.text.contains(target), qPrintable(message.text));
    QVERIFY2(message.text.contains(problemOf(kind)), qPrintable(message.text));
    if (p.writes && onlyForWrites(kind) && kind != Fault::ReadOnlyMount && kind != Fault::BackupFails)
        QVERIFY2(message.text.contains(QStringLiteral("The save did not complete")),
                 qPrintable(message.text));
    // A save whose backup cannot be made writes nothing and says so.
    if (kind == Fault::BackupFails)
        QVERIFY2(
            message.text.contains(QStringLiteral("Nothing was saved into \"%1\": a backup of it could not "
                                                 "be made first")
                                      .arg(target)),
            qPrintable(message.text));

    // The file: untouched, or after a failing flush or close as the save made it.
    if (kind == Fault::Missing)
        QVERIFY(!QFileInfo::exists(target));
    else if (kind == Fault::Folder)
        QVERIFY(QFileInfo(target).isDir());
    else if (kind != Fault::Fifo)
        COMPARE_BYTES(read(target), writesFirst ? reference : onDisk);

    // Memory and controls as before: the window still holds the user's values.
    QCOMPARE(snapshot(form), before);

    // Usable: with the file back, the same action works without a message.
#ifndef _WIN32
    if (kind == Fault::ReadOnlyMount)
        unmount(dir.path());
    if (kind == Fault::DiskFull)
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("filler"))));
#endif
    if (kind == Fault::Folder)
        QVERIFY(QDir().rmdir(target));
    if (kind == Fault::Fifo)
        QVERIFY(QFile::remove(target));
    write(dir, QFileInfo(target).fileName(), isLoad ? bytes : loaded);
    // A save into a file made anew at the path asks first when the system gave it
    // another inode than the one read (it may reuse the freed one): go on.
    messages.answers = {0};
    p.run(form);
    const bool asked = messages.messages.size() == 2;
    QVERIFY2(messages.messages.size() == 1 || asked, qPrintable(messages.messages.back().text));
    if (asked) {
        QVERIFY(p.writes && (kind == Fault::Missing || kind == Fault::Folder || kind == Fault::Fifo));
        QVERIFY2(
            messages.messages.back().text.contains(QStringLiteral("is no longer the file this window read")),
            qPrintable(messages.messages.back().text));
    }
    QVERIFY(p.succeeded(form));

    m_matrix << QStringLiteral("| %1 | %2 | %3 | %4 | unchanged | yes |")
                    .arg(QLatin1StringView(p.name), faultName(kind, p.writes), problemOf(kind),
                         writesFirst ? QStringLiteral("whole fields of the save")
                                     : QStringLiteral("unchanged"));
}

void TestFaultMatrix::cleanupTestCase()
{
    qInfo().noquote()
        << "\n| pass | fault | the message says | file | memory and controls | next action works |\n"
           "|---|---|---|---|---|---|\n" +
               m_matrix.join(u'\n');
}

QTEST_MAIN(TestFaultMatrix)
#include "tst_FaultMatrix.moc"
