#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <span>
#include <sys/types.h>
#include <vector>

// How a value is stored: one unsigned byte, or two bytes little-endian signed.
enum class Width : quint8 { Byte = 1, Word = 2 };

// One value's place in the file.
struct FieldAt {
    qint64 offset = 0;
    Width width = Width::Byte;
};

// A new value for one field of a pass, named by its index in the pass's fields.
// Bytes take 0 to 255, words -32768 to 32767.
struct FieldChange {
    size_t field = 0;
    int value = 0;
};

// The system calls every pass goes through. The program always calls them through
// this table; a test may replace an entry to make the system fail below the pass.
struct FileSystemCalls {
    int (*open)(const char *path, int flags) = nullptr;
    ssize_t (*pread)(int fd, void *buffer, size_t length, off_t offset) = nullptr;
    ssize_t (*pwrite)(int fd, const void *buffer, size_t length, off_t offset) = nullptr;
    int (*fdatasync)(int fd) = nullptr;
    int (*close)(int fd) = nullptr;
    int (*rename)(const char *from, const char *to) = nullptr;
};
FileSystemCalls &fileSystemCalls();
// The calls of the system itself.
FileSystemCalls systemFileCalls();

// Which file a path led to when a pass opened it: its device and inode.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

// The save state on disk, named by its path. Every access is one pass: open the
// existing file, check it, read it, and for a write pass write back only what changes,
// flush and close. A pass never follows the path into anything but a regular file.
// errorString() says what went wrong, naming the file.
//
// Field places are offsets of a ZSNES state. A ZSNES state is read and written in
// place: one positioned read of the span that holds the pass's fields, positioned
// writes of only the bytes that change; such a pass never creates, truncates or
// extends the file. The other emulators' states (StateFormats) are packed, so a pass
// reads the whole file with one read and finds the fields in the unpacked work RAM; a
// write pass packs the changed state as the emulator did into a new file beside the
// original, flushes it and renames it over the original, which keeps its permissions.
class SaveStateFile final
{
public:
    // Every ZSNES save state starts with these bytes.
    static inline const QByteArray Header = QByteArrayLiteral("ZSNES Save State File");

    explicit SaveStateFile(QString path);

    // A read pass: the fields' values, or nullopt when the file cannot serve.
    std::optional<std::vector<int>> read(std::span<const FieldAt> fields);

    enum class WriteOutcome {
        Written,  // every change is on disk and the file is closed
        Conflict, // the file's fields differ from the baseline; nothing was written
        Failed,   // see errorString(); the message says whether anything was written
    };

    // A write pass. baseline holds the value of every field as the window last read
    // or wrote it; changes are the fields the user changed. The pass reads the fields
    // first: when another program changed any of them since, it writes nothing and
    // answers Conflict, unless overrideOtherChanges is set. Only bytes whose value
    // changes are written; before the first write into a file during a run the whole
    // file is copied to the backups folder.
    WriteOutcome write(std::span<const FieldAt> fields, std::span<const int> baseline,
                       std::span<const FieldChange> changes, bool overrideOtherChanges = false);

    // Makes the next write pass answer Conflict, too, when the path no longer leads to
    // this file (another file was renamed over it, or a link planted there).
    void expectIdentity(FileIdentity identity) { m_expected = identity; }
    // The file the last pass opened.
    FileIdentity identity() const { return m_identity; }
    // Whether the last write pass found another file than the one expected.
    bool replaced() const { return m_replaced; }

    // The fields' values as the last write pass found them in the file, before its
    // changes.
    const std::vector<int> &found() const { return m_found; }
    // The backup the last write pass made, or empty when it needed none.
    const QString &backupMade() const { return m_backupMade; }

    // The format the last pass found, for the user: "Snes9x state, compressed".
    const QString &formatName() const { return m_formatName; }

    const QString &path() const { return m_path; }
    QString errorString() const { return m_error; }

    // The smallest file length that holds the header and every field.
    static qint64 requiredLength(std::span<const FieldAt> fields);

private:
    struct Contents;
    int openChecked(bool forWriting, qint64 *size);
    bool readAt(int fd, qint64 length, QByteArray &bytes);
    bool load(int fd, qint64 size, std::span<const FieldAt> fields, qint64 required, Contents &contents);
    WriteOutcome writeInPlace(int fd, qint64 length, const QByteArray &before, const QByteArray &after);
    WriteOutcome writeReplacement(int fd, const QByteArray &file);
    bool fail(const QString &message);

    QString m_path;
    QString m_error;
    QString m_formatName;
    std::vector<int> m_found;
    QString m_backupMade;
    FileIdentity m_identity;
    std::optional<FileIdentity> m_expected;
    bool m_replaced = false;
};

// Decodes one field from the bytes of a pass, which start at file offset 0.
int decodeField(const QByteArray &bytes, const FieldAt &field);
// Encodes a value into the bytes of a pass.
void encodeField(QByteArray &bytes, const FieldAt &field, int value);
