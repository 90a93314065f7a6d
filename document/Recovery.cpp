#include "Recovery.h"

#include "RegionIndex.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>

#include <cerrno>
#include <cmath>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

using Recovery::Record;
using Recovery::Value;
using Recovery::Window;

const QString FormatName = QStringLiteral("Lumenward Save State Editor recovery");
constexpr int FormatVersion = 2;
// Version 1 named no copy of the program: one file per state file.
constexpr int OldestVersion = 1;
// Far more than every field of every window; a larger file is not one of ours.
constexpr qint64 LargestFile = 1 << 20;
constexpr qsizetype LongestText = 200;
// The places the windows edit lie between the secret character switch and the end of
// the last enemy's maximum HP.
constexpr qint64 FirstPlace = Region::SecretCharacter;
constexpr qint64 PlacesEnd = Region::enemyMaxHpOffset(Region::EnemyCount - 1) + 2;

QString systemReason(int error)
{
    return FileSystem::reasonOf(error);
}

// The part of a recovery file's name that stands for the state: a digest of the file's
// absolute path, whatever characters that holds, and of the state's name within a file
// of several states.
QString stateDigest(const QString &statePath, const QString &stateEntry)
{
    QByteArray named = QFileInfo(statePath).absoluteFilePath().toUtf8();
    if (!stateEntry.isEmpty())
        named += '\0' + stateEntry.toUtf8();
    const QByteArray digest = QCryptographicHash::hash(named, QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex());
}

// The part that stands for the copy of the program: "-4242-20260102T010000.123Z".
QString copyPart(const Recovery::Copy &copy)
{
    return QStringLiteral("-%1-%2").arg(
        QString::number(copy.processId),
        copy.started.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss.zzz'Z'")));
}

// A recovery file's name: the digest of its state, then, since version 2, the copy.
const QRegularExpression &fileName()
{
    static const QRegularExpression name(
        QStringLiteral("^recovery-([0-9a-f]{64})(-[1-9][0-9]{0,9}-[0-9]{8}T[0-9]{6}\\.[0-9]{3}Z)?\\.json$"));
    return name;
}

int lowest(Width width)
{
    return width == Width::Byte ? 0 : -32768;
}

int highest(Width width)
{
    return width == Width::Byte ? 255 : 32767;
}

QJsonObject toJson(const Value &value)
{
    return {{QStringLiteral("offset"), value.at.offset},  {QStringLiteral("width"), int(value.at.width)},
            {QStringLiteral("name"), value.name},         {QStringLiteral("shown"), value.shown},
            {QStringLiteral("baseline"), value.baseline}, {QStringLiteral("value"), value.value}};
}

QByteArray toJson(const Record &record)
{
    QJsonArray windows;
    for (const Window &window : record.windows) {
        QJsonArray values;
        for (const Value &value : window.values)
            values.append(toJson(value));
        windows.append(QJsonObject{{QStringLiteral("window"), window.id},
                                   {QStringLiteral("caption"), window.caption},
                                   {QStringLiteral("values"), values}});
    }
    const QJsonObject root{
        {QStringLiteral("format"), FormatName},
        {QStringLiteral("version"), FormatVersion},
        {QStringLiteral("state"), record.statePath},
        {QStringLiteral("entry"), record.stateEntry},
        {QStringLiteral("written"), record.written.toUTC().toString(Qt::ISODate)},
        {QStringLiteral("process"), record.copy.processId},
        {QStringLiteral("started"), record.copy.started.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("windows"), windows},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// A whole number within [low, high], or nullopt.
std::optional<qint64> wholeNumber(const QJsonValue &value, qint64 low, qint64 high)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::floor(number) != number || number < double(low) ||
        number > double(high))
        return std::nullopt;
    return qint64(number);
}

std::optional<QString> text(const QJsonValue &value, bool mayBeEmpty)
{
    if (!value.isString())
        return std::nullopt;
    const QString string = value.toString();
    if ((!mayBeEmpty && string.isEmpty()) || string.size() > LongestText)
        return std::nullopt;
    return string;
}

std::optional<Value> valueFrom(const QJsonValue &json)
{
    const QJsonObject object = json.toObject();
    const std::optional<qint64> width = wholeNumber(object.value(QStringLiteral("width")), 1, 2);
    const std::optional<qint64> offset =
        wholeNumber(object.value(QStringLiteral("offset")), FirstPlace, PlacesEnd - 1);
    const std::optional<QString> name = text(object.value(QStringLiteral("name")), false);
    const std::optional<QString> shown = text(object.value(QStringLiteral("shown")), true);
    if (!json.isObject() || !width || !offset || !name || !shown || *offset + *width > PlacesEnd)
        return std::nullopt;
    Value value;
    value.at = {*offset, Width(*width)};
    value.name = *name;
    value.shown = *shown;
    const auto baseline = wholeNumber(object.value(QStringLiteral("baseline")), lowest(value.at.width),
                                      highest(value.at.width));
    const auto unsaved =
        wholeNumber(object.value(QStringLiteral("value")), lowest(value.at.width), highest(value.at.width));
    if (!baseline || !unsaved)
        return std::nullopt;
    value.baseline = int(*baseline);
    value.value = int(*unsaved);
    return value;
}

// The record a recovery file's JSON holds, or nullopt with the reason in *why.
std::optional<Record> recordFrom(const QByteArray &bytes, QString *why)
{
    QJsonParseError parsed{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parsed);
    if (parsed.error != QJsonParseError::NoError) {
        //: Why a recovery file cannot be used: a clause that ends "The recovery file "x" cannot be used:
        //: <clause>."; %1 = the JSON
        //: parser's reason (English), %2 = a byte offset
        *why = QCoreApplication::translate("Recovery", "it is not readable as JSON (%1 at byte %2)")
                   .arg(parsed.errorString(), QString::number(parsed.offset));
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(QStringLiteral("format")).toString() != FormatName) {
        //: Why a recovery file cannot be used: a clause that ends "The recovery file "x" cannot be used:
        //: <clause>."
        *why = QCoreApplication::translate("Recovery", "it is not a recovery file of this program");
        return std::nullopt;
    }
    const std::optional<qint64> version =
        wholeNumber(root.value(QStringLiteral("version")), OldestVersion, FormatVersion);
    if (!version) {
        //: Why a recovery file cannot be used: a clause that ends "The recovery file "x" cannot be used:
        //: <clause>."
        *why = QCoreApplication::translate("Recovery", "it was written by another version of this program");
        return std::nullopt;
    }
    Record record;
    const std::optional<QString> state = text(root.value(QStringLiteral("state")), false);
    if (!state || !QDir::isAbsolutePath(*state)) {
        //: Why a recovery file cannot be used: a clause that ends "The recovery file "x" cannot be used:
        //: <clause>."
        *why = QCoreApplication::translate("Recovery", "it names no state file");
        return std::nullopt;
    }
    record.statePath = *state;
    record.stateEntry = root.value(QStringLiteral("entry")).toString();
    record.written = QDateTime::fromString(root.value(QStringLiteral("written")).toString(), Qt::ISODate);
    if (!record.written.isValid()) {
        //: Why a recovery file cannot be used: a clause that ends "The recovery file "x" cannot be used:
        //: <clause>."
        *why = QCoreApplication::translate("Recovery", "it tells no valid time");
        return std::nullopt;
    }
    record.copy = {};
    if (*version >= 2) {
        const std::optional<qint64> process =
            wholeNumber(root.value(QStringLiteral("process")), 1, std::numeric_limits<qint32>::max());
        const QDateTime started =
            QDateTime::fromString(root.value(QStringLiteral("started")).toString(), Qt::ISODateWithMs);
        if (!process || !started.isValid()) {
            //: Why a recovery file cannot be used: a clause that ends "The recovery file "x" cannot be
            //: used: <clause>." A copy of the program: one of several running at once.
            *why =
                QCoreApplication::translate("Recovery", "it does not tell which copy of the program kept it");
            return std::nullopt;
        }
        record.copy = {*process, started.toUTC()};
    }
    const QJsonArray windows = root.value(QStringLiteral("windows")).toArray();
    for (const QJsonValue &json : windows) {
        const QJsonObject object = json.toObject();
        const std::optional<QString> id = text(object.value(QStringLiteral("window")), false);
        const std::optional<QString> caption = text(object.value(QStringLiteral("caption")), false);
        const QJsonArray values = object.value(QStringLiteral("values")).toArray();
        if (!id || !caption || values.isEmpty()) {
            //: Why a recovery file cannot be used: a clause that ends "The recovery file "x" cannot be used:
            //: <clause>."; %1 = a number
            *why = QCoreApplication::translate("Recovery", "window %1 of it is incomplete")
                       .arg(record.windows.size() + 1);
            return std::nullopt;
        }
        Window window{*id, *caption, {}};
        for (const QJsonValue &entry : values) {
            const std::optional<Value> value = valueFrom(entry);
            if (!value) {
                //: Why a recovery file cannot be used: a clause that ends "The recovery file "x" cannot be
                //: used:
                //: <clause>."; %1 = a number, %2 = a window's title ("Item Editor")
                *why = QCoreApplication::translate("Recovery",
                                                   "value %1 of the %2 is not a field this program edits")
                           .arg(QString::number(window.values.size() + 1), window.caption);
                return std::nullopt;
            }
            window.values.push_back(*value);
        }
        record.windows.push_back(std::move(window));
    }
    if (record.windows.empty()) {
        //: Why a recovery file cannot be used: a clause that ends "The recovery file "x" cannot be used:
        //: <clause>."
        *why = QCoreApplication::translate("Recovery", "it holds no values");
        return std::nullopt;
    }
    // Two values in one place would leave the file holding whichever came last.
    std::vector<bool> taken(size_t(PlacesEnd - FirstPlace), false);
    for (const FieldAt &at : fields(record)) {
        for (qint64 byte = at.offset; byte < at.offset + qint64(at.width); ++byte) {
            if (taken[size_t(byte - FirstPlace)]) {
                //: Why a recovery file cannot be used: a clause that ends "The recovery file "x" cannot be
                //: used:
                //: <clause>."
                *why = QCoreApplication::translate(
                    "Recovery", "two of its values are for the same place in the state file");
                return std::nullopt;
            }
            taken[size_t(byte - FirstPlace)] = true;
        }
    }
    return record;
}

// Makes the folder, readable by the user alone when it is new.
bool makeFolder(const QString &where, QString *error)
{
    const QFileInfo info(where);
    if (!QDir().mkpath(info.absolutePath())) {
        //: Why unsaved values could not be kept: a clause that ends "the unsaved values could not be
        //: kept: <clause>"; %1 = a folder's path
        *error = QCoreApplication::translate("Recovery", "the folder \"%1\" cannot be made")
                     .arg(QDir::toNativeSeparators(info.absolutePath()));
        return false;
    }
    if (fileSystemCalls().mkdir(FileSystem::encodeName(where).constData(), 0700) != 0 && errno != EEXIST) {
        //: Why unsaved values could not be kept: a clause that ends "the unsaved values could not be
        //: kept: <clause>"; %1 = a folder's path, %2 = the system's reason
        *error = QCoreApplication::translate("Recovery", "the folder \"%1\" cannot be made: %2")
                     .arg(QDir::toNativeSeparators(where), systemReason(errno));
        return false;
    }
    if (!QFileInfo(where).isDir()) {
        //: Why unsaved values could not be kept: a clause that ends "the unsaved values could not be
        //: kept: <clause>"; %1 = a path
        *error = QCoreApplication::translate("Recovery", "\"%1\" is not a folder")
                     .arg(QDir::toNativeSeparators(where));
        return false;
    }
    return true;
}

} // namespace

namespace Recovery
{

bool sameValues(const Record &a, const Record &b)
{
    auto sameValue = [](const Value &x, const Value &y) {
        return x.at.offset == y.at.offset && x.at.width == y.at.width && x.name == y.name &&
               x.shown == y.shown && x.baseline == y.baseline && x.value == y.value;
    };
    auto sameWindow = [&](const Window &x, const Window &y) {
        return x.id == y.id && x.caption == y.caption &&
               std::equal(x.values.begin(), x.values.end(), y.values.begin(), y.values.end(), sameValue);
    };
    return a.statePath == b.statePath && a.stateEntry == b.stateEntry &&
           std::equal(a.windows.begin(), a.windows.end(), b.windows.begin(), b.windows.end(), sameWindow);
}

QString folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

const Copy &thisCopy()
{
    static const Copy copy{QCoreApplication::applicationPid(), QDateTime::currentDateTimeUtc()};
    return copy;
}

QString fileFor(const Record &record)
{
    return folder() + QStringLiteral("/recovery-") + stateDigest(record.statePath, record.stateEntry) +
           (record.copy.processId > 0 ? copyPart(record.copy) : QString()) + QStringLiteral(".json");
}

QStringList files()
{
    QStringList found;
    const QDir dir(folder());
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (fileName().match(entry).hasMatch())
            found.append(dir.filePath(entry));
    }
    return found;
}

QStringList filesFor(const QString &statePath, const QString &stateEntry)
{
    const QString digest = stateDigest(statePath, stateEntry);
    QStringList found;
    for (const QString &file : files()) {
        if (fileName().match(QFileInfo(file).fileName()).captured(1) == digest)
            found.append(file);
    }
    return found;
}

bool write(const Record &record, QString *error)
{
    const QString target = fileFor(record);
    const QString temporary = QFileInfo(target).absolutePath() + QStringLiteral("/.") +
                              QFileInfo(target).fileName() + QStringLiteral(".new");
    if (!makeFolder(folder(), error))
        return false;
    const QByteArray targetName = FileSystem::encodeName(target);
    const QByteArray temporaryName = FileSystem::encodeName(temporary);
    FileSystemCalls &calls = fileSystemCalls();
    auto fail = [&](int fd, int reason) {
        FileSystem::discard(fd, temporaryName);
        //: Why unsaved values could not be kept: a clause that ends "the unsaved values could not be
        //: kept: <clause>"; %1 = the recovery file's path, %2 = the system's reason
        *error = QCoreApplication::translate("Recovery", "\"%1\" cannot be written: %2")
                     .arg(QDir::toNativeSeparators(target), systemReason(reason));
        return false;
    };

    constexpr int Flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = calls.create(temporaryName.constData(), Flags, 0600);
    if (fd < 0 && errno == EEXIST) {
        // Left by a run that ended while writing it.
        calls.unlink(temporaryName.constData());
        fd = calls.create(temporaryName.constData(), Flags, 0600);
    }
    if (fd < 0)
        return fail(-1, errno);
    const QByteArray json = toJson(record);
    if (FileSystem::writeFully(fd, json.constData(), json.size(), 0) < json.size())
        return fail(fd, errno);
    FileSystem::reached(PassMoment::RecoveryWrite);
    if (!FileSystem::flushAll(fd))
        return fail(fd, errno);
    if (calls.close(fd) != 0)
        return fail(-1, errno);
    if (calls.rename(temporaryName.constData(), targetName.constData()) != 0)
        return fail(-1, errno);
    // The rename lasts only once the folder is on disk too.
    if (const int reason = FileSystem::flushFolder(FileSystem::encodeName(folder()))) {
        //: Why unsaved values could not be kept: a clause that ends "the unsaved values could not be
        //: kept: <clause>"; %1 = the recovery file's path, %2 = the system's reason
        *error = QCoreApplication::translate("Recovery", "\"%1\" cannot be written: %2")
                     .arg(QDir::toNativeSeparators(target), systemReason(reason));
        return false;
    }
    return true;
}

std::optional<Record> read(const QString &file, QString *error, Refusal *refusal)
{
    const QString shown = QDir::toNativeSeparators(file);
    Refusal unasked = Refusal::Damaged;
    Refusal &refused = refusal ? *refusal : unasked;
    refused = Refusal::Damaged;
    auto cannotBeRead = [&](int reason) {
        //: %1 = the recovery file's path, %2 = the system's reason
        *error = QCoreApplication::translate("Recovery", "The recovery file \"%1\" cannot be read: %2.")
                     .arg(shown, systemReason(reason));
        return std::nullopt;
    };
    auto cannotBeUsed = [&](const QString &why) {
        //: %1 = the recovery file's path, %2 = why, a clause ("it holds no values")
        *error = QCoreApplication::translate("Recovery", "The recovery file \"%1\" cannot be used: %2.")
                     .arg(shown, why);
        return std::nullopt;
    };
    auto notTheUsers = [&](const QString &why) {
        refused = Refusal::NotTheUsers;
        //: %1 = the recovery file's path, %2 = why, a clause ("it belongs to another user (user id
        //: 1001)")
        *error = QCoreApplication::translate("Recovery",
                                             "The recovery file \"%1\" is not offered as your own unsaved "
                                             "values: %2.")
                     .arg(shown, why);
        return std::nullopt;
    };

    FileSystemCalls &calls = fileSystemCalls();
    // Never through a symbolic link, and never waiting on a named pipe.
    const int fd =
        calls.open(FileSystem::encodeName(file).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return cannotBeRead(errno);
    const auto closeFile = qScopeGuard([&] { calls.close(fd); });
    FileStatus info = {};
    if (calls.fstat(fd, &info) != 0)
        return cannotBeRead(errno);
    if (!S_ISREG(info.st_mode)) {
        //: Why a recovery file cannot be used: a clause that ends "The recovery file "x" cannot be used:
        //: <clause>."
        return cannotBeUsed(QCoreApplication::translate("Recovery", "it is not a regular file"));
    }
    // Values someone else could have put there are not offered as the user's own: a
    // save of them would write what the user never typed.
    if (info.st_uid != FileSystem::thisUser()) {
        //: Why a recovery file is not offered: a clause that ends "The recovery file "x" is not offered as
        //: your own unsaved values: <clause>."; %1 = a number
        return notTheUsers(QCoreApplication::translate("Recovery", "it belongs to another user (user id %1)")
                               .arg(QString::number(info.st_uid)));
    }
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        //: Why a recovery file is not offered: a clause that ends "The recovery file "x" is not offered as
        //: your own unsaved values: <clause>."; %1 = the file's permissions in octal ("0666")
        return notTheUsers(
            QCoreApplication::translate("Recovery", "other users may write into it (its permissions are %1)")
                .arg(QStringLiteral("%1").arg(info.st_mode & 07777, 4, 8, QLatin1Char('0'))));
    }
    if (info.st_size > LargestFile) {
        //: Why a recovery file cannot be used: a clause that ends "The recovery file "x" cannot be used:
        //: <clause>."
        return cannotBeUsed(
            QCoreApplication::translate("Recovery", "it is larger than any this program writes"));
    }
    QByteArray bytes(qsizetype(info.st_size), Qt::Uninitialized);
    const qint64 got = readFully(fd, bytes.data(), bytes.size(), 0);
    if (got < bytes.size() && errno != 0)
        return cannotBeRead(errno);
    bytes.truncate(got);

    QString why;
    std::optional<Record> record = recordFrom(bytes, &why);
    if (!record)
        return cannotBeUsed(why);
    const QString name = QFileInfo(file).fileName();
    if (fileName().match(name).captured(1) != stateDigest(record->statePath, record->stateEntry)) {
        //: Why a recovery file cannot be used: a clause that ends "The recovery file "x" cannot be used:
        //: <clause>."
        return cannotBeUsed(QCoreApplication::translate(
            "Recovery", "it names another state file than the one its name stands for"));
    }
    if (QFileInfo(fileFor(*record)).fileName() != name) {
        //: Why a recovery file cannot be used: a clause that ends "The recovery file "x" cannot be used:
        //: <clause>." A copy of the program: one of several running at once.
        return cannotBeUsed(QCoreApplication::translate(
            "Recovery", "it names another copy of the program than the one its name stands for"));
    }
    return record;
}

bool remove(const QString &file, QString *error)
{
    if (fileSystemCalls().unlink(FileSystem::encodeName(file).constData()) != 0 && errno != ENOENT) {
        //: %1 = the recovery file's path, %2 = the system's reason
        *error = QCoreApplication::translate("Recovery", "The recovery file \"%1\" cannot be removed: %2.")
                     .arg(QDir::toNativeSeparators(file), systemReason(errno));
        return false;
    }
    return true;
}

std::optional<QString> setAside(const QString &file, Refusal why, QString *error)
{
    const QString aside =
        file + (why == Refusal::NotTheUsers ? QStringLiteral(".not-yours") : QStringLiteral(".damaged"));
    if (fileSystemCalls().rename(FileSystem::encodeName(file).constData(),
                                 FileSystem::encodeName(aside).constData()) != 0) {
        *error = systemReason(errno);
        return std::nullopt;
    }
    return aside;
}

std::vector<FieldAt> fields(const Record &record)
{
    std::vector<FieldAt> places;
    for (const Window &window : record.windows) {
        for (const Value &value : window.values)
            places.push_back(value.at);
    }
    return places;
}

std::vector<Standing> assess(const Record &record, std::span<const int> current)
{
    std::vector<Standing> standings;
    size_t at = 0;
    for (const Window &window : record.windows) {
        const size_t first = at;
        for (const Value &value : window.values) {
            const int now = current[at++];
            standings.push_back(now == value.value      ? Standing::InFile
                                : now == value.baseline ? Standing::Pending
                                                        : Standing::Conflict);
        }
        // A control's values go together.
        for (size_t i = 0; i < window.values.size(); ++i) {
            if (standings[first + i] != Standing::Conflict)
                continue;
            for (size_t j = 0; j < window.values.size(); ++j) {
                if (window.values[j].name == window.values[i].name &&
                    standings[first + j] == Standing::Pending)
                    standings[first + j] = Standing::Conflict;
            }
        }
    }
    return standings;
}

} // namespace Recovery
