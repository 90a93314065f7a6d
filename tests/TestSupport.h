#pragma once

#include "MainForm.h"
#include "Messages.h"
#include "SaveStateFile.h"

#include <QAction>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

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

// Loads path in the main window as File, Load does with that file chosen.
void loadThroughMenu(MainForm &form, const QString &path);

// Chooses a Misc menu item and returns the editor window it opened, if any.
template <class Editor> Editor *openThroughMenu(MainForm &form, const char *menuItem)
{
    form.findChild<QAction *>(QLatin1StringView(menuItem))->trigger();
    return form.findChild<Editor *>();
}

// Records the messages the program would show while it lives.
class MessageRecorder final
{
public:
    MessageRecorder() { Messages::recordInto(&messages); }
    ~MessageRecorder() { Messages::recordInto(nullptr); }
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    std::vector<ShownMessage> messages;
};

// A file device that fails like a real disk can: refusing to open for writing, or
// failing a write in the middle of a pass.
class FailingFile final : public QFile
{
public:
    FailingFile(const QString &path, bool refuseWriting, int writesBeforeFailure,
                std::shared_ptr<std::vector<std::pair<qint64, qint64>>> completed = {});

    bool open(OpenMode mode) override;

protected:
    qint64 writeData(const char *data, qint64 length) override;

private:
    bool m_refuseWriting;
    int m_writesLeft;
    std::shared_ptr<std::vector<std::pair<qint64, qint64>>> m_completed;
};

// Puts FailingFile behind every pass while it lives. A negative count never fails a write.
class ScopedFailingDevice final
{
public:
    ScopedFailingDevice(bool refuseWriting, int writesBeforeFailure = -1);
    ~ScopedFailingDevice();

    // Offset and length of every write that went through, in order.
    const std::vector<std::pair<qint64, qint64>> &completedWrites() const { return *m_completed; }
    ScopedFailingDevice(const ScopedFailingDevice &) = delete;
    ScopedFailingDevice &operator=(const ScopedFailingDevice &) = delete;

private:
    std::shared_ptr<std::vector<std::pair<qint64, qint64>>> m_completed;
};
