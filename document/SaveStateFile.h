#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QIODevice;

// How a value is stored: one unsigned byte, or two bytes little-endian signed.
enum class Width : quint8 { Byte = 1, Word = 2 };

// One value's place in the file.
struct FieldAt {
    qint64 offset = 0;
    Width width = Width::Byte;
};

// A value to write at a place. Bytes take 0 to 255, words -32768 to 32767.
struct FieldValue {
    FieldAt at;
    int value = 0;
};

// The save state on disk, named by its path. Every access is one pass: open the
// existing file, positioned reads only or positioned writes only, close. A pass
// checks before its first access that the file exists, is a file and is long
// enough for the highest byte it addresses; it never creates, truncates or
// extends the file. A read pass hands its values over only when every read
// succeeded. errorString() says what went wrong, naming the file.
class SaveStateFile final
{
public:
    explicit SaveStateFile(QString path);

    std::optional<std::vector<int>> read(std::span<const FieldAt> fields);
    bool write(std::span<const FieldValue> values);

    const QString &path() const { return m_path; }
    QString errorString() const { return m_error; }

    // The smallest file length that holds every field.
    static qint64 requiredLength(std::span<const FieldAt> fields);

    // Lets tests put a device of their own behind every pass (for example one that
    // refuses to open for writing or fails in the middle of a pass). An empty
    // function restores plain files.
    using DeviceFactory = std::function<std::unique_ptr<QIODevice>(const QString &path)>;
    static void setDeviceFactory(DeviceFactory factory);

private:
    std::unique_ptr<QIODevice> openChecked(bool forWriting, qint64 requiredLength);
    bool fail(const QString &message);

    QString m_path;
    QString m_error;
};
