#include "SaveStateFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cerrno>

#include <unistd.h>

namespace
{

SaveStateFile::DeviceFactory &deviceFactory()
{
    static SaveStateFile::DeviceFactory factory;
    return factory;
}

int widthOf(const FieldAt &field)
{
    return static_cast<int>(field.width);
}

// The open file's descriptor when positioned system calls can serve the pass (one call
// an access), or -1 when a test has put a device of its own behind it.
int descriptorOf(QIODevice &device)
{
    auto *file = qobject_cast<QFile *>(&device);
    return deviceFactory() || !file ? -1 : file->handle();
}

bool readAt(QIODevice &device, qint64 offset, char *data, qint64 length, QString *error)
{
    if (const int fd = descriptorOf(device); fd >= 0) {
        ssize_t got;
        do
            got = ::pread(fd, data, size_t(length), off_t(offset));
        while (got < 0 && errno == EINTR);
        if (got == length)
            return true;
        *error = got < 0 ? qt_error_string(errno) : QStringLiteral("the file ended early");
        return false;
    }
    if (device.seek(offset) && device.read(data, length) == length)
        return true;
    *error = device.errorString();
    return false;
}

bool writeAt(QIODevice &device, qint64 offset, const char *data, qint64 length, QString *error)
{
    if (const int fd = descriptorOf(device); fd >= 0) {
        ssize_t put;
        do
            put = ::pwrite(fd, data, size_t(length), off_t(offset));
        while (put < 0 && errno == EINTR);
        if (put == length)
            return true;
        *error = put < 0 ? qt_error_string(errno) : QStringLiteral("only part of a value was written");
        return false;
    }
    if (device.seek(offset) && device.write(data, length) == length)
        return true;
    *error = device.errorString();
    return false;
}

} // namespace

SaveStateFile::SaveStateFile(QString path) : m_path(std::move(path)) {}

void SaveStateFile::setDeviceFactory(DeviceFactory factory)
{
    deviceFactory() = std::move(factory);
}

qint64 SaveStateFile::requiredLength(std::span<const FieldAt> fields)
{
    qint64 length = 0;
    for (const FieldAt &field : fields)
        length = std::max(length, field.offset + widthOf(field));
    return length;
}

bool SaveStateFile::fail(const QString &message)
{
    m_error = message;
    return false;
}

std::unique_ptr<QIODevice> SaveStateFile::openChecked(bool forWriting, qint64 required)
{
    m_error.clear();
    const QFileInfo info(m_path);
    if (m_path.isEmpty() || !info.exists()) {
        fail(QStringLiteral("The file \"%1\" does not exist.").arg(m_path));
        return nullptr;
    }
    if (info.isDir()) {
        fail(QStringLiteral("\"%1\" is a folder, not a save state file.").arg(m_path));
        return nullptr;
    }

    std::unique_ptr<QIODevice> device;
    if (deviceFactory())
        device = deviceFactory()(m_path);
    else
        device = std::make_unique<QFile>(m_path);

    // Unbuffered, so that a failing write is seen at the write that failed. A read
    // pass only reads, so a read-only file can still be looked at.
    const QIODevice::OpenMode mode =
        forWriting ? QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered
                   : QIODevice::ReadOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered;
    if (!device->open(mode)) {
        fail(forWriting
                 ? QStringLiteral("The file \"%1\" cannot be opened for writing: %2")
                       .arg(m_path, device->errorString())
                 : QStringLiteral("The file \"%1\" cannot be opened: %2").arg(m_path, device->errorString()));
        return nullptr;
    }
    if (device->size() < required) {
        fail(QStringLiteral("The file \"%1\" is too short to be a Lumenward save state: it has %2 "
                            "bytes, and at least %3 are needed.")
                 .arg(m_path)
                 .arg(device->size())
                 .arg(required));
        device->close();
        return nullptr;
    }
    return device;
}

std::optional<std::vector<int>> SaveStateFile::read(std::span<const FieldAt> fields)
{
    const std::unique_ptr<QIODevice> device = openChecked(false, requiredLength(fields));
    if (!device)
        return std::nullopt;

    std::vector<int> values;
    values.reserve(fields.size());
    for (const FieldAt &field : fields) {
        uchar bytes[2] = {0, 0};
        QString problem;
        if (!readAt(*device, field.offset, reinterpret_cast<char *>(bytes), widthOf(field), &problem)) {
            fail(QStringLiteral("Reading \"%1\" failed at byte %2: %3")
                     .arg(m_path)
                     .arg(field.offset)
                     .arg(problem));
            return std::nullopt;
        }
        values.push_back(field.width == Width::Byte ? int(bytes[0]) : int(qFromLittleEndian<qint16>(bytes)));
    }
    device->close();
    return values;
}

bool SaveStateFile::write(std::span<const FieldValue> values)
{
    std::vector<FieldAt> places;
    places.reserve(values.size());
    for (const FieldValue &value : values)
        places.push_back(value.at);
    const std::unique_ptr<QIODevice> device = openChecked(true, requiredLength(places));
    if (!device)
        return false;

    for (const FieldValue &value : values) {
        uchar bytes[2];
        if (value.at.width == Width::Byte) {
            Q_ASSERT(value.value >= 0 && value.value <= 255);
            bytes[0] = static_cast<uchar>(value.value);
        } else {
            Q_ASSERT(value.value >= -32768 && value.value <= 32767);
            qToLittleEndian<qint16>(static_cast<qint16>(value.value), bytes);
        }
        QString problem;
        if (!writeAt(*device, value.at.offset, reinterpret_cast<const char *>(bytes), widthOf(value.at),
                     &problem)) {
            return fail(QStringLiteral("Writing \"%1\" failed at byte %2: %3\nThe save did not complete; "
                                       "part of the values may have been written.")
                            .arg(m_path)
                            .arg(value.at.offset)
                            .arg(problem));
        }
    }
    device->close();
    return true;
}
