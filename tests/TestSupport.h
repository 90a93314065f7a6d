#pragma once

#include "MainForm.h"
#include "Messages.h"
#include "SaveStateFile.h"
#include "StateDocument.h"

#include <QAction>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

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

// A window's title as shown: "[*]" becomes "*" while it holds unsaved values.
QString shownTitle(const QWidget *window);

// Loads path in the main window as File, Load does with that file chosen.
void loadThroughMenu(MainForm &form, const QString &path);

// Chooses a Misc menu item and returns the editor window it opened, if any.
template <class Editor> Editor *openThroughMenu(MainForm &form, const char *menuItem)
{
    form.findChild<QAction *>(QLatin1StringView(menuItem))->trigger();
    return form.findChild<Editor *>();
}

// Records the messages the program would show while it lives; the recorder it
// replaced records again afterwards.
class MessageRecorder final
{
public:
    MessageRecorder() : m_previous(s_current)
    {
        s_current = this;
        Messages::recordInto(&messages, &answers);
    }
    ~MessageRecorder()
    {
        s_current = m_previous;
        if (m_previous)
            Messages::recordInto(&m_previous->messages, &m_previous->answers);
        else
            Messages::recordInto(nullptr);
    }
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    std::vector<ShownMessage> messages;
    // The buttons to choose, by index, for the questions to come; when none is left a
    // question is answered with its last button (Cancel).
    std::deque<int> answers;

private:
    static inline MessageRecorder *s_current = nullptr;
    MessageRecorder *m_previous;
};

// Loads path as File, Load does, choosing "Open Anyway" when the file holds values
// outside the game's lists. Fails the test on any other message.
void loadOpeningAnyway(MainForm &form, const QString &path);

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
