/*
 * Supplies the tests with state files built in memory, byte comparisons, a load through the real
 * menu, and files that fail on demand. The Fixture functions make, change, write and read back
 * byte arrays. ScopedFailingDevice installs a factory in SaveStateFile that hands out FailingFile
 * objects, and takes it out again when it goes.
 */
#include "TestSupport.h"

#include <QtEndian>

namespace Fixture
{

QByteArray patterned(qint64 length)
{
    QByteArray bytes(length, '\0');
    // The i / 251 term keeps the pattern from repeating every 256 bytes: byte 0 is 11 and byte 256
    // is 12, so data moved by 256 shows up as different.
    for (qint64 i = 0; i < length; ++i)
        bytes[i] = char((i * 37 + i / 251 + 11) & 0xFF);
    return bytes;
}

void putByte(QByteArray &bytes, qint64 offset, int value)
{
    bytes[offset] = char(value & 0xFF);
}

// Low byte first: 0x1234 is stored as 0x34, 0x12. Both offsets must lie inside the array.
void putWord(QByteArray &bytes, qint64 offset, int value)
{
    bytes[offset] = char(value & 0xFF);
    bytes[offset + 1] = char((value >> 8) & 0xFF);
}

int byteAt(const QByteArray &bytes, qint64 offset)
{
    return uchar(bytes[offset]);
}

// The word is read as signed, so 65535 written by putWord() comes back as -1.
int wordAt(const QByteArray &bytes, qint64 offset)
{
    return qFromLittleEndian<qint16>(reinterpret_cast<const uchar *>(bytes.constData() + offset));
}

QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
    return path;
}

QByteArray read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

std::vector<qint64> differences(const QByteArray &a, const QByteArray &b)
{
    std::vector<qint64> at;
    for (qint64 i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i])
            at.push_back(i);
    }
    // A difference in length counts as one more offset, the shorter length: arrays of 10 and 12
    // bytes add 10.
    if (a.size() != b.size())
        at.push_back(std::min(a.size(), b.size()));
    return at;
}

QByteArray describeDifferences(const QByteArray &actual, const QByteArray &expected)
{
    QByteArray text("bytes differ at");
    for (qint64 offset : differences(actual, expected))
        text += ' ' + QByteArray::number(offset);
    return text;
}

} // namespace Fixture

void loadThroughMenu(MainForm &form, const QString &path)
{
    // The answer has to be in place before the trigger, which may run the load at once.
    FileChooser::setNextAnswer(path);
    form.findChild<QAction *>(QStringLiteral("mnuLoad"))->trigger();
}

FailingFile::FailingFile(const QString &path, bool refuseWriting, int writesBeforeFailure,
                         std::shared_ptr<std::vector<std::pair<qint64, qint64>>> completed)
    : QFile(path), m_refuseWriting(refuseWriting), m_writesLeft(writesBeforeFailure),
      m_completed(std::move(completed))
{
}

bool FailingFile::open(OpenMode mode)
{
    if (m_refuseWriting && (mode & QIODevice::WriteOnly)) {
        setErrorString(QStringLiteral("Permission denied"));
        return false;
    }
    return QFile::open(mode);
}

qint64 FailingFile::writeData(const char *data, qint64 length)
{
    // With a count of 2, two writes pass and the third fails; a negative count never reaches 0.
    if (m_writesLeft == 0) {
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
    if (m_writesLeft > 0)
        --m_writesLeft;
    const qint64 at = pos();
    const qint64 written = QFile::writeData(data, length);
    if (m_completed && written > 0)
        m_completed->emplace_back(at, written);
    return written;
}

ScopedFailingDevice::ScopedFailingDevice(bool refuseWriting, int writesBeforeFailure)
    : m_completed(std::make_shared<std::vector<std::pair<qint64, qint64>>>())
{
    // The count is captured by value, so each file opened starts with the full number, while all
    // of them share one list of completed writes.
    SaveStateFile::setDeviceFactory(
        [=, completed = m_completed](const QString &path) -> std::unique_ptr<QIODevice> {
            return std::make_unique<FailingFile>(path, refuseWriting, writesBeforeFailure, completed);
        });
}

ScopedFailingDevice::~ScopedFailingDevice()
{
    SaveStateFile::setDeviceFactory({});
}
