#include "Backups.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

// The state files backed up during this run, by absolute path and file identity.
QSet<QString> &backedUp()
{
    static QSet<QString> paths;
    return paths;
}

QString systemReason(int error)
{
    return qt_error_string(error);
}

// Copies every byte of the open file into target, then gives it the file's
// modification time and flushes it. Holes of a sparse file stay holes (they read as
// zeros all the same), so a huge sparse file costs only what it holds.
bool copyWhole(int fd, const struct stat &info, QFile &target, QString *error)
{
    const int out = target.handle();
    if (::ftruncate(out, info.st_size) != 0) {
        *error = systemReason(errno);
        return false;
    }
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    off_t at = 0;
    while (at < info.st_size) {
        off_t data = ::lseek(fd, at, SEEK_DATA);
        if (data < 0 && errno == ENXIO)
            break; // only a hole is left
        if (data < 0)
            data = at; // the file system cannot tell: copy everything
        off_t end = ::lseek(fd, data, SEEK_HOLE);
        if (end < 0)
            end = info.st_size;
        while (data < end) {
            const ssize_t got =
                ::pread(fd, buffer.data(), size_t(std::min<off_t>(buffer.size(), end - data)), data);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                *error = got < 0 ? systemReason(errno) : QStringLiteral("the state file ended early");
                return false;
            }
            for (ssize_t done = 0; done < got;) {
                const ssize_t put = ::pwrite(out, buffer.constData() + done, size_t(got - done), data + done);
                if (put < 0 && errno == EINTR)
                    continue;
                if (put <= 0) {
                    *error = systemReason(put < 0 ? errno : EIO);
                    return false;
                }
                done += put;
            }
            data += got;
        }
        at = end;
    }
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    if (::futimens(out, times) != 0 || ::fsync(out) != 0) {
        *error = systemReason(errno);
        return false;
    }
    return true;
}

// Removes the oldest backups of one state file name beyond the number kept.
void prune(QDir &dir, const QFileInfo &state)
{
    const QString suffix = state.suffix().isEmpty() ? QString() : u'.' + state.suffix();
    const QStringList names = dir.entryList({state.completeBaseName() + QStringLiteral("-") +
                                             QString(8, u'?') + u'-' + QString(6, u'?') + u'*' + suffix},
                                            QDir::Files, QDir::Name);
    for (qsizetype i = 0; i + Backups::KeptPerName < names.size(); ++i)
        dir.remove(names[i]);
}

} // namespace

namespace Backups
{

QString folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/backups");
}

std::optional<QString> ensureBackup(int fd, const QString &path, QString *error)
{
    struct stat info = {};
    if (::fstat(fd, &info) != 0) {
        *error = systemReason(errno);
        return std::nullopt;
    }
    // Another file put at the same path is another file: it gets its own backup.
    const QFileInfo state(path);
    const QString key = QStringLiteral("%1\n%2:%3")
                            .arg(state.absoluteFilePath())
                            .arg(quint64(info.st_dev))
                            .arg(quint64(info.st_ino));
    if (backedUp().contains(key))
        return QString();
    const QString where = folder();
    QDir dir(where);
    if (!dir.mkpath(QStringLiteral("."))) {
        *error = QStringLiteral("the folder \"%1\" cannot be made").arg(where);
        return std::nullopt;
    }

    // Never over an older backup: a name taken already gets a number.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString suffix = state.suffix().isEmpty() ? QString() : u'.' + state.suffix();
    QFile target;
    for (int n = 1;; ++n) {
        const QString number = n == 1 ? QString() : QStringLiteral("-%1").arg(n);
        target.setFileName(dir.filePath(state.completeBaseName() + u'-' + stamp + number + suffix));
        if (target.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
        if (!target.exists() || n > 1000) {
            *error =
                QStringLiteral("\"%1\" cannot be written: %2").arg(target.fileName(), target.errorString());
            return std::nullopt;
        }
    }
    if (!copyWhole(fd, info, target, error)) {
        *error = QStringLiteral("copying into \"%1\" failed: %2").arg(target.fileName(), *error);
        target.remove();
        return std::nullopt;
    }
    target.close();
    backedUp().insert(key);
    prune(dir, state);
    return target.fileName();
}

std::optional<QString> keepOtherSave(const QString &path, const QByteArray &bytes, QString *error)
{
    const QString where = folder();
    QDir dir(where);
    if (!dir.mkpath(QStringLiteral("."))) {
        *error = QStringLiteral("the folder \"%1\" cannot be made").arg(where);
        return std::nullopt;
    }
    const QFileInfo state(path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString suffix = state.suffix().isEmpty() ? QString() : u'.' + state.suffix();
    QString name;
    for (int n = 1;; ++n) {
        const QString number = n == 1 ? QString() : QStringLiteral("-%1").arg(n);
        name = dir.filePath(state.completeBaseName() + u'-' + stamp + QStringLiteral("-other-program") +
                            number + suffix);
        if (!QFileInfo::exists(name))
            break;
    }
    // Written whole under another name, flushed, then given its own.
    QSaveFile kept(name);
    if (!kept.open(QIODevice::WriteOnly) || kept.write(bytes) != bytes.size() || !kept.commit()) {
        *error = QStringLiteral("\"%1\" cannot be written: %2").arg(name, kept.errorString());
        return std::nullopt;
    }
    return name;
}

} // namespace Backups
