// The Windows backend of the system-call table. Every call takes the shape of its POSIX
// namesake (a descriptor, errno, the O_ flags, FileStatus), so the passes above are the
// same code on both systems. What each call promises, and why the Windows calls keep it:
//
// - A descriptor stands for a handle opened with FILE_SHARE_READ | FILE_SHARE_WRITE |
//   FILE_SHARE_DELETE: while a pass holds the state an emulator may open it for reading
//   and writing (the C runtime shares those two), rename it or delete it, as on POSIX; a
//   rename of another file over it holds only with POSIX semantics (NTFS), as a classic
//   rename cannot replace a file that any handle holds. The program holds it only for the
//   pass. An emulator that holds the state without sharing its deletion keeps a pass from
//   moving it aside: that save fails (EBUSY, a sharing violation), the file as it was.
// - O_NOFOLLOW opens with FILE_FLAG_OPEN_REPARSE_POINT and refuses (ELOOP) what is then a
//   reparse point that leads to another name (its tag a name surrogate): a symbolic link,
//   a junction, a mount point. Other reparse points are files of their own (OneDrive's
//   files in the cloud, compressed or deduplicated files): such a file is opened again
//   as files are, for its data, and fstat and lstat call it a regular file.
// - pread and pwrite are ReadFile and WriteFile at the OVERLAPPED offset; on a descriptor
//   opened with O_APPEND a write goes to the end of the file, whatever the offset
//   (offset 0xFFFFFFFFFFFFFFFF: "write to the end of file", atomically, as Microsoft
//   documents for WriteFile).
// - fdatasync and fsync are FlushFileBuffers. A folder cannot be flushed (EINVAL, which
//   flushFolder takes as no failure): every rename here is MOVEFILE_WRITE_THROUGH or
//   flushed, which makes the name last before the call returns.
// - fstat gives the file's identity (the volume's serial number and the file id,
//   FileIdInfo), its size, LastWriteTime and ChangeTime (which any write, truncation,
//   rename or change of attributes moves), to 100 nanoseconds.
// - rename replaces with POSIX semantics where the file system has them
//   (SetFileInformationByHandle, FileRenameInfoEx), so a file another program holds open
//   can be renamed over; else MoveFileExW with MOVEFILE_REPLACE_EXISTING. ReplaceFileW is
//   not used: it gives the new file the replaced file's ACL and attributes, which is
//   wrong for the backups and recovery files, and it replaces whatever took the path
//   meanwhile.
// - There is no exchange of names (ENOSYS): a packed state's save takes the path the
//   save transaction takes where a file system has none (FAT, exFAT on Linux): the state
//   moved aside, then the new version given the name only if nothing took it meanwhile.
// - renameNoReplace is MoveFileExW without MOVEFILE_REPLACE_EXISTING: the file system
//   checks and renames as one step and fails with ERROR_ALREADY_EXISTS.
// - unlink deletes with POSIX semantics where it can (FileDispositionInfoEx): the name
//   goes at once even while another handle holds the file, so the name can be taken
//   again; else the file is marked for deletion.
// - flock is LockFileEx on one byte far beyond any state's end: the lock is the
//   handle's (and its duplicates'), ends when the last of them closes, and blocks no
//   read or write of the file's bytes.
// - Paths come as UTF-8 and go to the system as UTF-16 with the \\?\ prefix, so a path
//   longer than MAX_PATH works and no name is changed on the way (a trailing dot or
//   space, a device name).
//
// What wine runs is not NTFS: the tests under wine prove the paths above, and the
// promises about other programs (sharing, POSIX renames and deletes) rest on Microsoft's
// documentation of the calls.

#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0A00
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include "FileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <windows.h>

#include <accctrl.h>
#include <aclapi.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <vector>

// Windows 10's classes, by their documented values: the headers name them only for a
// newer target than the one Qt builds for.
constexpr auto DispositionInfoEx = FILE_INFO_BY_HANDLE_CLASS(21); // FileDispositionInfoEx
constexpr auto RenameInfoEx = FILE_INFO_BY_HANDLE_CLASS(22);      // FileRenameInfoEx
#ifndef FILE_RENAME_FLAG_REPLACE_IF_EXISTS
#define FILE_RENAME_FLAG_REPLACE_IF_EXISTS 0x00000001
#endif
#ifndef FILE_RENAME_FLAG_POSIX_SEMANTICS
#define FILE_RENAME_FLAG_POSIX_SEMANTICS 0x00000002
#endif

namespace
{

struct Descriptor {
    HANDLE handle = INVALID_HANDLE_VALUE;
    bool append = false;
    bool writable = false;
    bool folder = false;
};

// Descriptors 0 to 2 are never given: they read as the standard streams elsewhere.
constexpr int FirstDescriptor = 3;

struct Descriptors {
    std::mutex lock;
    std::vector<Descriptor> open;
};
Descriptors &descriptors()
{
    static Descriptors all;
    return all;
}

int adopt(const Descriptor &file)
{
    Descriptors &all = descriptors();
    const std::lock_guard<std::mutex> locked(all.lock);
    for (size_t i = 0; i < all.open.size(); ++i) {
        if (all.open[i].handle == INVALID_HANDLE_VALUE) {
            all.open[i] = file;
            return int(i) + FirstDescriptor;
        }
    }
    all.open.push_back(file);
    return int(all.open.size()) - 1 + FirstDescriptor;
}

bool find(int fd, Descriptor *file)
{
    Descriptors &all = descriptors();
    const std::lock_guard<std::mutex> locked(all.lock);
    const qint64 index = qint64(fd) - FirstDescriptor;
    if (index < 0 || index >= qint64(all.open.size()) ||
        all.open[size_t(index)].handle == INVALID_HANDLE_VALUE) {
        errno = EBADF;
        return false;
    }
    *file = all.open[size_t(index)];
    return true;
}

int errnoOf(DWORD error)
{
    switch (error) {
    case ERROR_SUCCESS:
        return 0;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_DELETE_PENDING:
        return ENOENT;
    case ERROR_SHARING_VIOLATION:
        // Another program holds the file open and shares less than this call asks for.
        return EBUSY;
    case ERROR_ACCESS_DENIED:
    case ERROR_CURRENT_DIRECTORY:
        return EACCES;
    case ERROR_WRITE_PROTECT: // a write-protected medium or a volume mounted read-only
        return EROFS;
    case ERROR_LOCK_VIOLATION:
        return EWOULDBLOCK;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_DIR_NOT_EMPTY:
        return ENOTEMPTY;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_PARAMETER:
    case ERROR_INVALID_FUNCTION:
        return EINVAL;
    case ERROR_NOT_SUPPORTED:
    case ERROR_CALL_NOT_IMPLEMENTED:
        return ENOTSUP;
    case ERROR_TOO_MANY_LINKS:
        return EMLINK;
    case ERROR_CANT_ACCESS_FILE:
    case ERROR_CANT_RESOLVE_FILENAME:
        return ELOOP;
    case ERROR_INVALID_HANDLE:
        return EBADF;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    default:
        return EIO;
    }
}

// The Windows error an errno of this table stands for, for its message: the one errnoOf
// gives it, or the nearest; ERROR_SUCCESS for one that none stands for.
DWORD windowsErrorOf(int error)
{
    switch (error) {
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case EACCES:
        return ERROR_ACCESS_DENIED;
    case EBUSY:
        return ERROR_SHARING_VIOLATION;
    case EPERM:
        return ERROR_PRIVILEGE_NOT_HELD;
    case EWOULDBLOCK:
        return ERROR_LOCK_VIOLATION;
    case EEXIST:
        return ERROR_FILE_EXISTS;
    case ENOSPC:
        return ERROR_DISK_FULL;
    case EXDEV:
        return ERROR_NOT_SAME_DEVICE;
    case ENOTEMPTY:
        return ERROR_DIR_NOT_EMPTY;
    case ENOTDIR:
        return ERROR_DIRECTORY;
    case ENAMETOOLONG:
        return ERROR_FILENAME_EXCED_RANGE;
    case EINVAL:
        return ERROR_INVALID_PARAMETER;
    case ENOTSUP:
        return ERROR_NOT_SUPPORTED;
    case ENOSYS:
        return ERROR_CALL_NOT_IMPLEMENTED;
    case EMLINK:
        return ERROR_TOO_MANY_LINKS;
    case ELOOP:
        return ERROR_CANT_RESOLVE_FILENAME;
    case EBADF:
        return ERROR_INVALID_HANDLE;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    case EIO:
        return ERROR_IO_DEVICE;
    case EROFS:
        return ERROR_WRITE_PROTECT;
    case EFBIG:
        return ERROR_FILE_TOO_LARGE;
    default:
        return ERROR_SUCCESS;
    }
}

int failed()
{
    errno = errnoOf(GetLastError());
    return -1;
}

// A path of the table (UTF-8) as Windows takes it: absolute, with backslashes and the
// \\?\ prefix, which lifts the MAX_PATH limit and passes every name as it is.
std::wstring widePath(const char *path)
{
    QString text = QString::fromUtf8(path);
    if (text.startsWith(QLatin1String("\\\\?\\")))
        return text.toStdWString();
    text = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(text).absoluteFilePath()));
    if (text.startsWith(QLatin1String("\\\\")))
        text = QLatin1String("\\\\?\\UNC\\") + text.mid(2);
    else
        text = QLatin1String("\\\\?\\") + text;
    return text.toStdWString();
}

QByteArray utf8Name(const wchar_t *name)
{
    return QString::fromWCharArray(name).toUtf8();
}

timespec timeOf(LARGE_INTEGER stamp)
{
    // 100-nanosecond steps since 1601-01-01, to seconds and nanoseconds since 1970.
    constexpr qint64 From1601To1970 = 116444736000000000LL;
    const qint64 since1970 = stamp.QuadPart - From1601To1970;
    qint64 seconds = since1970 / 10000000;
    qint64 rest = since1970 % 10000000;
    if (rest < 0) {
        rest += 10000000;
        --seconds;
    }
    timespec time{};
    time.tv_sec = time_t(seconds);
    time.tv_nsec = long(rest * 100);
    return time;
}

LARGE_INTEGER stampOfTime(const timespec &time)
{
    LARGE_INTEGER stamp;
    stamp.QuadPart = qint64(time.tv_sec) * 10000000 + time.tv_nsec / 100 + 116444736000000000LL;
    return stamp;
}

// The SID of the user running the program, for telling whose a file is.
PSID thisUsersSid()
{
    static std::vector<char> user = [] {
        std::vector<char> bytes;
        HANDLE token = nullptr;
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
            return bytes;
        DWORD size = 0;
        GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        bytes.resize(size);
        if (size == 0 || !GetTokenInformation(token, TokenUser, bytes.data(), size, &size))
            bytes.clear();
        CloseHandle(token);
        return bytes;
    }();
    return user.empty() ? nullptr : reinterpret_cast<TOKEN_USER *>(user.data())->User.Sid;
}

// 0 when the user running the program owns the file (or the owner cannot be read, as on
// a file system that keeps none), 1 for another owner.
uid_t ownerOf(HANDLE handle)
{
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(handle, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr,
                        &descriptor) != ERROR_SUCCESS)
        return 0;
    const PSID user = thisUsersSid();
    const uid_t found = owner && user && !EqualSid(owner, user) ? 1 : 0;
    LocalFree(descriptor);
    return found;
}

// Whether the file open on handle, whose attributes are given, leads to another name: a
// reparse point whose tag says it stands in for another name (a symbolic link, a junction,
// a mount point). Every other reparse point is the file's own, standing for its data: a
// file that OneDrive keeps in the cloud (which programs see by default), one compressed
// by the system (WOF) or deduplicated. One whose tag cannot be read counts as a link.
bool leadsElsewhere(HANDLE handle, DWORD attributes)
{
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return false;
    FILE_ATTRIBUTE_TAG_INFO tag{};
    return !GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag) ||
           IsReparseTagNameSurrogate(tag.ReparseTag);
}

// The volume's serial number and the file's id (two halves), as fstat gives them.
bool identityOf(HANDLE handle, quint64 identity[3])
{
    FILE_ID_INFO id{};
    if (GetFileInformationByHandleEx(handle, FileIdInfo, &id, sizeof id)) {
        static_assert(sizeof(quint64) * 2 == sizeof id.FileId.Identifier);
        identity[0] = id.VolumeSerialNumber;
        memcpy(identity + 1, id.FileId.Identifier, sizeof id.FileId.Identifier);
        return true;
    }
    // Older systems and some file systems answer only the 64-bit index.
    BY_HANDLE_FILE_INFORMATION file{};
    if (!GetFileInformationByHandle(handle, &file))
        return false;
    identity[0] = file.dwVolumeSerialNumber;
    identity[1] = (quint64(file.nFileIndexHigh) << 32) | file.nFileIndexLow;
    identity[2] = 0;
    return true;
}

int describe(HANDLE handle, FileStatus *info)
{
    *info = FileStatus();
    const DWORD type = GetFileType(handle);
    if (type != FILE_TYPE_DISK) {
        // A console, a pipe or a device: nothing a pass serves.
        info->st_mode = type == FILE_TYPE_PIPE ? FileMode(S_IFIFO | 0600) : FileMode(S_IFCHR | 0600);
        info->st_nlink = 1;
        return 0;
    }
    FILE_BASIC_INFO basic{};
    FILE_STANDARD_INFO standard{};
    if (!GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic) ||
        !GetFileInformationByHandleEx(handle, FileStandardInfo, &standard, sizeof standard))
        return failed();
    quint64 identity[3] = {};
    if (!identityOf(handle, identity))
        return failed();
    info->st_dev = identity[0];
    info->st_ino = identity[1];
    info->st_inoHigh = identity[2];
    if (leadsElsewhere(handle, basic.FileAttributes))
        info->st_mode = S_IFLNK | 0600;
    else if (standard.Directory)
        info->st_mode = S_IFDIR | 0700;
    else
        info->st_mode = S_IFREG | ((basic.FileAttributes & FILE_ATTRIBUTE_READONLY) ? 0400 : 0600);
    info->st_uid = ownerOf(handle);
    info->st_nlink = standard.NumberOfLinks;
    info->st_size = standard.EndOfFile.QuadPart;
    info->st_atim = timeOf(basic.LastAccessTime);
    info->st_mtim = timeOf(basic.LastWriteTime);
    info->st_ctim = timeOf(basic.ChangeTime);
    return 0;
}

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A reparse point that is the file's own, opened as itself (FILE_FLAG_OPEN_REPARSE_POINT),
// bypasses the file system's filter that gives its data (a compressed file would read as
// zeros): it is opened again as files are, and kept only when that opened the very same
// file, not a link put at its name meanwhile. INVALID_HANDLE_VALUE otherwise.
HANDLE reopenWithItsData(HANDLE itself, const std::wstring &name, DWORD access, DWORD attributes)
{
    const HANDLE data = CreateFileW(name.c_str(), access, ShareAll, nullptr, OPEN_EXISTING,
                                    attributes & ~DWORD(FILE_FLAG_OPEN_REPARSE_POINT), nullptr);
    if (data == INVALID_HANDLE_VALUE)
        return data;
    quint64 expected[3] = {};
    quint64 found[3] = {};
    if (identityOf(itself, expected) && identityOf(data, found) && std::equal(found, found + 3, expected))
        return data;
    CloseHandle(data);
    return INVALID_HANDLE_VALUE;
}

int openFile(const char *path, int flags, bool creating)
{
    Descriptor file;
    DWORD access = READ_CONTROL | FILE_READ_ATTRIBUTES | SYNCHRONIZE;
    switch (flags & (O_RDONLY | O_WRONLY | O_RDWR)) {
    case O_WRONLY:
        access |= GENERIC_WRITE;
        file.writable = true;
        break;
    case O_RDWR:
        access |= GENERIC_READ | GENERIC_WRITE;
        file.writable = true;
        break;
    default:
        access |= GENERIC_READ;
        break;
    }
    if (creating)
        access |= WRITE_DAC | FILE_WRITE_ATTRIBUTES; // a new file takes the original's ACL
    DWORD disposition = OPEN_EXISTING;
    if ((flags & O_CREAT) && (flags & O_EXCL))
        disposition = CREATE_NEW;
    else if ((flags & O_CREAT) && (flags & O_TRUNC))
        disposition = CREATE_ALWAYS;
    else if (flags & O_CREAT)
        disposition = OPEN_ALWAYS;
    else if (flags & O_TRUNC)
        disposition = TRUNCATE_EXISTING;
    DWORD attributes = FILE_ATTRIBUTE_NORMAL;
    // A folder opens only with backup semantics; as on POSIX, only for reading.
    if (!file.writable)
        attributes |= FILE_FLAG_BACKUP_SEMANTICS;
    if (flags & O_NOFOLLOW)
        attributes |= FILE_FLAG_OPEN_REPARSE_POINT;
    const std::wstring name = widePath(path);
    file.handle = CreateFileW(name.c_str(), access, ShareAll, nullptr, disposition, attributes, nullptr);
    if (file.handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        const DWORD found = GetFileAttributesW(name.c_str());
        if (error == ERROR_ACCESS_DENIED && found != INVALID_FILE_ATTRIBUTES &&
            (found & FILE_ATTRIBUTE_DIRECTORY))
            errno = EISDIR;
        else
            errno = errnoOf(error);
        return -1;
    }
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (GetFileInformationByHandleEx(file.handle, FileAttributeTagInfo, &tag, sizeof tag)) {
        file.folder = (tag.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if ((flags & O_NOFOLLOW) && (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
            const HANDLE data =
                disposition == OPEN_EXISTING && !leadsElsewhere(file.handle, tag.FileAttributes)
                    ? reopenWithItsData(file.handle, name, access, attributes)
                    : INVALID_HANDLE_VALUE;
            CloseHandle(file.handle);
            if (data == INVALID_HANDLE_VALUE) {
                errno = ELOOP;
                return -1;
            }
            file.handle = data;
        }
    }
    if ((flags & O_DIRECTORY) && !file.folder) {
        CloseHandle(file.handle);
        errno = ENOTDIR;
        return -1;
    }
    file.append = (flags & O_APPEND) != 0;
    return adopt(file);
}

int systemOpen(const char *path, int flags)
{
    return openFile(path, flags, false);
}

int systemCreate(const char *path, int flags, FileMode)
{
    // A new file's mode bits have no meaning here: the folder's inherited ACL decides
    // who may use it, and the read-only flag comes with fchmod.
    return openFile(path, flags, true);
}

ssize_t systemPread(int fd, void *buffer, size_t length, FileOffset offset)
{
    Descriptor file;
    if (!find(fd, &file))
        return -1;
    OVERLAPPED at{};
    at.Offset = DWORD(quint64(offset) & 0xFFFFFFFFu);
    at.OffsetHigh = DWORD(quint64(offset) >> 32);
    DWORD got = 0;
    if (!ReadFile(file.handle, buffer, DWORD(std::min<size_t>(length, 1u << 30)), &got, &at)) {
        if (GetLastError() == ERROR_HANDLE_EOF)
            return 0;
        return failed();
    }
    return ssize_t(got);
}

ssize_t systemPwrite(int fd, const void *buffer, size_t length, FileOffset offset)
{
    Descriptor file;
    if (!find(fd, &file))
        return -1;
    OVERLAPPED at{};
    const quint64 where = file.append ? ~quint64(0) : quint64(offset);
    at.Offset = DWORD(where & 0xFFFFFFFFu);
    at.OffsetHigh = DWORD(where >> 32);
    DWORD written = 0;
    if (!WriteFile(file.handle, buffer, DWORD(std::min<size_t>(length, 1u << 30)), &written, &at))
        return failed();
    return ssize_t(written);
}

int systemFlush(int fd)
{
    Descriptor file;
    if (!find(fd, &file))
        return -1;
    if (file.folder) {
        errno = EINVAL;
        return -1;
    }
    return FlushFileBuffers(file.handle) ? 0 : failed();
}

int systemClose(int fd)
{
    Descriptors &all = descriptors();
    HANDLE handle = INVALID_HANDLE_VALUE;
    {
        const std::lock_guard<std::mutex> locked(all.lock);
        const qint64 index = qint64(fd) - FirstDescriptor;
        if (index >= 0 && index < qint64(all.open.size())) {
            handle = all.open[size_t(index)].handle;
            all.open[size_t(index)] = Descriptor();
        }
    }
    if (handle == INVALID_HANDLE_VALUE) {
        errno = EBADF;
        return -1;
    }
    return CloseHandle(handle) ? 0 : failed();
}

int systemDuplicate(int fd)
{
    Descriptor file;
    if (!find(fd, &file))
        return -1;
    HANDLE copy = INVALID_HANDLE_VALUE;
    if (!DuplicateHandle(GetCurrentProcess(), file.handle, GetCurrentProcess(), &copy, 0, FALSE,
                         DUPLICATE_SAME_ACCESS))
        return failed();
    file.handle = copy;
    return adopt(file);
}

int systemRename(const char *from, const char *to)
{
    const std::wstring source = widePath(from);
    const std::wstring target = widePath(to);
    const HANDLE handle = CreateFileW(source.c_str(), DELETE | SYNCHRONIZE, ShareAll, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return failed();
    const size_t bytes = sizeof(FILE_RENAME_INFO) + target.size() * sizeof(wchar_t);
    std::vector<char> buffer(bytes, 0);
    auto *rename = reinterpret_cast<FILE_RENAME_INFO *>(buffer.data());
    rename->Flags = FILE_RENAME_FLAG_REPLACE_IF_EXISTS | FILE_RENAME_FLAG_POSIX_SEMANTICS;
    rename->FileNameLength = DWORD(target.size() * sizeof(wchar_t));
    memcpy(rename->FileName, target.c_str(), target.size() * sizeof(wchar_t));
    const bool renamed =
        SetFileInformationByHandle(handle, RenameInfoEx, rename, DWORD(bytes)) && FlushFileBuffers(handle);
    CloseHandle(handle);
    if (renamed)
        return 0;
    // A file system (or a Windows) without POSIX renames: the classic replacing move,
    // which fails when another program holds the replaced file open.
    return MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? 0
               : failed();
}

int systemExchange(const char *, const char *)
{
    errno = ENOSYS;
    return -1;
}

int systemRenameNoReplace(const char *from, const char *to)
{
    return MoveFileExW(widePath(from).c_str(), widePath(to).c_str(), MOVEFILE_WRITE_THROUGH) ? 0 : failed();
}

int systemLink(const char *from, const char *to)
{
    return CreateHardLinkW(widePath(to).c_str(), widePath(from).c_str(), nullptr) ? 0 : failed();
}

int systemUnlink(const char *path)
{
    const std::wstring name = widePath(path);
    const HANDLE handle =
        CreateFileW(name.c_str(), DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES, ShareAll, nullptr,
                    OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return failed();
    FILE_DISPOSITION_INFO_EX posix{};
    posix.Flags = FILE_DISPOSITION_FLAG_DELETE | FILE_DISPOSITION_FLAG_POSIX_SEMANTICS |
                  FILE_DISPOSITION_FLAG_IGNORE_READONLY_ATTRIBUTE;
    bool deleted = SetFileInformationByHandle(handle, DispositionInfoEx, &posix, sizeof posix);
    if (!deleted) {
        // As unlink, a read-only file goes as well.
        FILE_BASIC_INFO basic{};
        if (GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic) &&
            (basic.FileAttributes & FILE_ATTRIBUTE_READONLY)) {
            basic.FileAttributes &= ~DWORD(FILE_ATTRIBUTE_READONLY);
            if (basic.FileAttributes == 0)
                basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
            SetFileInformationByHandle(handle, FileBasicInfo, &basic, sizeof basic);
        }
        FILE_DISPOSITION_INFO classic{};
        classic.DeleteFile = TRUE;
        deleted = SetFileInformationByHandle(handle, FileDispositionInfo, &classic, sizeof classic);
    }
    const DWORD error = GetLastError();
    CloseHandle(handle);
    if (deleted)
        return 0;
    errno = errnoOf(error);
    return -1;
}

int systemMkdir(const char *path, FileMode)
{
    return CreateDirectoryW(widePath(path).c_str(), nullptr) ? 0 : failed();
}

int systemFstat(int fd, FileStatus *info)
{
    Descriptor file;
    if (!find(fd, &file))
        return -1;
    return describe(file.handle, info);
}

int statPath(const char *path, FileStatus *info, DWORD flags)
{
    const HANDLE handle = CreateFileW(widePath(path).c_str(), READ_CONTROL | FILE_READ_ATTRIBUTES, ShareAll,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return failed();
    const int described = describe(handle, info);
    const int error = errno;
    CloseHandle(handle);
    errno = error;
    return described;
}

int systemStat(const char *path, FileStatus *info)
{
    return statPath(path, info, 0);
}

int systemLstat(const char *path, FileStatus *info)
{
    return statPath(path, info, FILE_FLAG_OPEN_REPARSE_POINT);
}

FileOffset systemLseek(int fd, FileOffset offset, int whence)
{
    Descriptor file;
    if (!find(fd, &file))
        return -1;
    DWORD method = FILE_BEGIN;
    if (whence == SEEK_CUR)
        method = FILE_CURRENT;
    else if (whence == SEEK_END)
        method = FILE_END;
    else if (whence != SEEK_SET) {
        errno = EINVAL; // no SEEK_DATA or SEEK_HOLE: the callers copy everything
        return -1;
    }
    LARGE_INTEGER distance;
    distance.QuadPart = offset;
    LARGE_INTEGER now;
    if (!SetFilePointerEx(file.handle, distance, &now, method))
        return failed();
    return now.QuadPart;
}

int systemFtruncate(int fd, FileOffset length)
{
    Descriptor file;
    if (!find(fd, &file))
        return -1;
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = length;
    return SetFileInformationByHandle(file.handle, FileEndOfFileInfo, &end, sizeof end) ? 0 : failed();
}

int systemFchmod(int fd, FileMode mode)
{
    Descriptor file;
    if (!find(fd, &file))
        return -1;
    FILE_BASIC_INFO basic{};
    if (!GetFileInformationByHandleEx(file.handle, FileBasicInfo, &basic, sizeof basic))
        return failed();
    // Only the read-only flag has a meaning here; zeros leave every time as it is.
    DWORD attributes = basic.FileAttributes & ~DWORD(FILE_ATTRIBUTE_NORMAL);
    if (mode & S_IWUSR)
        attributes &= ~DWORD(FILE_ATTRIBUTE_READONLY);
    else
        attributes |= FILE_ATTRIBUTE_READONLY;
    if (attributes == basic.FileAttributes)
        return 0;
    FILE_BASIC_INFO change{};
    change.FileAttributes = attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes;
    return SetFileInformationByHandle(file.handle, FileBasicInfo, &change, sizeof change) ? 0 : failed();
}

int systemFchown(int fd, uid_t owner, gid_t)
{
    Descriptor file;
    if (!find(fd, &file))
        return -1;
    // A new file is the user's; giving it another owner takes a privilege a player does
    // not hold, as on POSIX: the file cannot carry it.
    if (owner != ownerOf(file.handle)) {
        errno = EPERM;
        return -1;
    }
    return 0;
}

int systemFutimens(int fd, const struct timespec times[2])
{
    Descriptor file;
    if (!find(fd, &file))
        return -1;
    FILE_BASIC_INFO change{};
    change.LastAccessTime = stampOfTime(times[0]);
    change.LastWriteTime = stampOfTime(times[1]);
    return SetFileInformationByHandle(file.handle, FileBasicInfo, &change, sizeof change) ? 0 : failed();
}

bool systemListFolder(const char *path, QList<QByteArray> *names)
{
    const std::wstring pattern = widePath(path) + L"\\*";
    WIN32_FIND_DATAW found;
    const HANDLE search =
        FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) {
        failed();
        return false;
    }
    do
        names->append(utf8Name(found.cFileName));
    while (FindNextFileW(search, &found));
    const DWORD error = GetLastError();
    FindClose(search);
    errno = error == ERROR_NO_MORE_FILES ? 0 : errnoOf(error);
    return errno == 0;
}

int systemFlock(int fd, int operation)
{
    Descriptor file;
    if (!find(fd, &file))
        return -1;
    // One byte far beyond any file's end: a lock there blocks no read and no write.
    OVERLAPPED at{};
    at.Offset = 0xFFFFFFFEu;
    at.OffsetHigh = 0x7FFFFFFFu;
    if (operation & LOCK_UN)
        return UnlockFileEx(file.handle, 0, 1, 0, &at) ? 0 : failed();
    DWORD how = (operation & LOCK_EX) ? DWORD(LOCKFILE_EXCLUSIVE_LOCK) : 0;
    if (operation & LOCK_NB)
        how |= LOCKFILE_FAIL_IMMEDIATELY;
    if (LockFileEx(file.handle, how, 0, 1, 0, &at))
        return 0;
    const DWORD error = GetLastError();
    errno = error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? EWOULDBLOCK : errnoOf(error);
    return -1;
}

} // namespace

FileSystemCalls systemFileCalls()
{
    FileSystemCalls calls;
    calls.open = systemOpen;
    calls.pread = systemPread;
    calls.pwrite = systemPwrite;
    calls.fdatasync = systemFlush;
    calls.close = systemClose;
    calls.rename = systemRename;
    calls.exchange = systemExchange;
    calls.create = systemCreate;
    calls.fsync = systemFlush;
    calls.ftruncate = systemFtruncate;
    calls.fchmod = systemFchmod;
    calls.fchown = systemFchown;
    calls.futimens = systemFutimens;
    calls.mkdir = systemMkdir;
    calls.renameNoReplace = systemRenameNoReplace;
    calls.link = systemLink;
    calls.unlink = systemUnlink;
    calls.fstat = systemFstat;
    calls.stat = systemStat;
    calls.lstat = systemLstat;
    calls.lseek = systemLseek;
    calls.duplicate = systemDuplicate;
    calls.listFolder = systemListFolder;
    calls.flock = systemFlock;
    return calls;
}

FileStamp stampOf(const FileStatus &info)
{
    return {{info.st_dev, info.st_ino, info.st_inoHigh},
            info.st_size,
            qint64(info.st_mtim.tv_sec),
            qint64(info.st_mtim.tv_nsec),
            qint64(info.st_ctim.tv_sec),
            qint64(info.st_ctim.tv_nsec)};
}

namespace FileSystem
{

QByteArray encodeName(const QString &path)
{
    return path.toUtf8();
}

QString decodeName(const QByteArray &path)
{
    return QString::fromUtf8(path);
}

QString reasonOf(int error)
{
    // Not qt_error_string: on Windows it takes its argument for a Windows error, and an
    // errno names another one there (ENOSPC, 28, is ERROR_OUT_OF_PAPER).
    if (const DWORD code = windowsErrorOf(error); code != ERROR_SUCCESS) {
        wchar_t *text = nullptr;
        const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                                FORMAT_MESSAGE_IGNORE_INSERTS,
                                            nullptr, code, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
        QString message = length > 0 ? QString::fromWCharArray(text, int(length)).trimmed() : QString();
        LocalFree(text);
        // A sentence of its own; the program's messages end theirs.
        if (message.endsWith(u'.'))
            message.chop(1);
        if (!message.isEmpty())
            return message;
    }
    // The C runtime's texts otherwise, in the words POSIX systems use; it has none for the
    // few numbers that MinGW's errno.h adds.
    switch (error) {
    case ELOOP:
        return QStringLiteral("Too many levels of symbolic links");
    case ENOTSUP:
        return QStringLiteral("Operation not supported");
    case EWOULDBLOCK:
        return QStringLiteral("Resource temporarily unavailable");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

uid_t thisUser()
{
    return 0;
}

QString inexactPart(const QString &path)
{
    // A name is exact when its text goes to UTF-8 and back unchanged: a lone surrogate
    // (a name that is not valid UTF-16, which NTFS allows) becomes U+FFFD on the way, and
    // the file opened would be another or none.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QStringList parts = absolute.split(u'/');
    QString here;
    for (const QString &part : parts) {
        here = here.isEmpty() ? part : here + u'/' + part;
        if (decodeName(encodeName(part)) != part)
            return here;
    }
    return QString();
}

bool copyAttributes(int from, int to)
{
    Descriptor original;
    Descriptor copy;
    if (!find(from, &original) || !find(to, &copy))
        return false;
    // A file system that keeps no ACLs (FAT, exFAT) has nothing to carry.
    DWORD flags = 0;
    if (GetVolumeInformationByHandleW(original.handle, nullptr, 0, nullptr, nullptr, &flags, nullptr, 0) &&
        !(flags & FILE_PERSISTENT_ACLS))
        return true;
    PACL acl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    DWORD error = GetSecurityInfo(original.handle, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                  nullptr, &acl, nullptr, &descriptor);
    if (error != ERROR_SUCCESS) {
        errno = errnoOf(error);
        return false;
    }
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    GetSecurityDescriptorControl(descriptor, &control, &revision);
    // A protected ACL is copied as it is; one that inherits keeps inheriting from the
    // folder, which the new file shares with the original, and takes its own entries.
    const SECURITY_INFORMATION what =
        DACL_SECURITY_INFORMATION | ((control & SE_DACL_PROTECTED) ? PROTECTED_DACL_SECURITY_INFORMATION
                                                                   : UNPROTECTED_DACL_SECURITY_INFORMATION);
    // The read-only flag the copy was given (fchmod, before this) is an attribute, which
    // NTFS keeps apart from the ACL; wine keeps both in the host file's mode, where a new
    // ACL clears the flag. So the flag is set again after the ACL.
    FILE_BASIC_INFO basic{};
    const bool readOnly = GetFileInformationByHandleEx(copy.handle, FileBasicInfo, &basic, sizeof basic) &&
                          (basic.FileAttributes & FILE_ATTRIBUTE_READONLY);
    error = SetSecurityInfo(copy.handle, SE_FILE_OBJECT, what, nullptr, nullptr, acl, nullptr);
    LocalFree(descriptor);
    if (error != ERROR_SUCCESS) {
        errno = errnoOf(error);
        return false;
    }
    return !readOnly || systemFchmod(to, 0400) == 0;
}

bool isMadeUpBySystem(int)
{
    // Windows has no file system of made-up files; consoles, pipes and devices are no
    // disk files, and fstat says so.
    return false;
}

} // namespace FileSystem
