#pragma once

#include "SaveStateFile.h"
#include "StateDocument.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <utility>
#include <vector>

// What the tests of the document layer share: Qt Core only. The tests of the windows
// include TestSupport.h, which adds theirs.

// State files made in code: every byte carries a recognisable pattern, and a case
// puts in the values it needs.
namespace Fixture
{

// A full-sized state file: long enough for every region the editor touches.
constexpr qint64 StateLength = 8212 + 64;

QByteArray patterned(qint64 length = StateLength);
void putByte(QByteArray &bytes, qint64 offset, int value);
void putWord(QByteArray &bytes, qint64 offset, int value);
int byteAt(const QByteArray &bytes, qint64 offset);
int wordAt(const QByteArray &bytes, qint64 offset);

QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes);
QByteArray read(const QString &path);

// The offsets at which two byte arrays of the same length differ.
std::vector<qint64> differences(const QByteArray &a, const QByteArray &b);
// Those offsets as text, for a failure message.
QByteArray describeDifferences(const QByteArray &actual, const QByteArray &expected);

} // namespace Fixture

// A whole-file comparison that says where the files differ.
#define COMPARE_BYTES(actual, expected)                                                                      \
    QVERIFY2(Fixture::differences((actual), (expected)).empty(),                                             \
             Fixture::describeDifferences((actual), (expected)).constData())

// Makes path the open state of document, as a load of it would; false when it cannot
// be read.
bool openDocument(StateDocument &document, const QString &path);

// Makes the system fail below the file passes while it lives, through the system
// calls every pass goes through: opening for writing refused (EACCES), a write failing
// (ENOSPC, or another error) once a number of writes went through, the flush or the
// close failing. A negative count never fails a write.
//
// Writes into the backups folder (the backup a save makes first) are counted apart:
// writesBeforeFailure and completedWrites() are about the state and the files the
// passes write beside it, backupWritesBeforeFailure about the backups folder.
struct FileFaults {
    bool refuseWriting = false;
    int writesBeforeFailure = -1;
    int writeError = 28; // ENOSPC
    int flushError = 0;  // fdatasync fails with this when not 0
    int closeError = 0;  // close (after a write pass's flush) fails with this when not 0
    int backupWritesBeforeFailure = -1;
};

// Makes the mounts of this process its own, so that a test can mount over folders;
// returns the reason when it cannot, an empty string when it did.
QString enterPrivateMountNamespace();

// Whether this Windows program runs under wine, whose file semantics are the building
// machine's where they differ from NTFS; false elsewhere.
bool underWine();

// A program ended by force in the middle of a pass, as SIGKILL or TerminateProcess end
// one, with no chance to clean up: the test program runs itself again as a child that
// does one thing (its role, with its arguments) and ends itself by force at the chosen
// moment. A test program's initTestCase hands over to its role when childRole() names
// one; runKilledChild runs a child and answers an empty string when the child was ended
// by force, else what became of it.
QString childRole();
QString childArgument(int index);
[[noreturn]] void killThisProcess();
// Ends a child whose role returned without being killed.
[[noreturn]] void endChildNotKilled();
QString runKilledChild(const QString &role, const QStringList &arguments);

// Makes the file system refuse, while it lives, every change in folder and below it, as
// a read-only volume does (EROFS: a read-only mount on Linux, a write-protected medium
// on Windows, whose ERROR_WRITE_PROTECT the table gives as EROFS): opening for writing,
// making files and folders, renaming into or out of it, linking, deleting, and changing
// a file opened there. Through the table, over the calls it holds now: on Windows, which
// has no mount namespaces, this is how a test makes a folder read-only.
class ScopedReadOnlyFolder final
{
public:
    explicit ScopedReadOnlyFolder(const QString &folder);
    ~ScopedReadOnlyFolder();
    ScopedReadOnlyFolder(const ScopedReadOnlyFolder &) = delete;
    ScopedReadOnlyFolder &operator=(const ScopedReadOnlyFolder &) = delete;
};

// Makes a symbolic link at link to target; the reason when none could be made. On
// Windows CreateSymbolicLinkW makes one only for an administrator or in developer mode,
// and wine 8 answers that it made one and makes none: a test there skips with the reason.
QString makeSymbolicLink(const QString &target, const QString &link);

// Whether fd is open on a file in the backups folder.
bool intoBackupsFolder(int fd);
class ScopedFailingDevice final
{
public:
    explicit ScopedFailingDevice(FileFaults faults);
    ScopedFailingDevice(bool refuseWriting, int writesBeforeFailure = -1);
    ~ScopedFailingDevice();

    // Offset and length of every write that went through, in order.
    const std::vector<std::pair<qint64, qint64>> &completedWrites() const;
    ScopedFailingDevice(const ScopedFailingDevice &) = delete;
    ScopedFailingDevice &operator=(const ScopedFailingDevice &) = delete;
};
