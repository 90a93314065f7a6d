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
#include <QStandardPaths>

#include <cerrno>
#include <cmath>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

using Recovery::Record;
using Recovery::Value;
using Recovery::Window;

const QString FormatName = QStringLiteral("Lumenward Save State Editor recovery");
constexpr int FormatVersion = 1;
// Far more than every field of every window; a larger file is not one of ours.
constexpr qint64 LargestFile = 1 << 20;
constexpr qsizetype LongestText = 200;
// The places the windows edit lie between the secret character switch and the end of
// the last enemy's maximum HP.
constexpr qint64 FirstPlace = Region::SecretCharacter;
constexpr qint64 PlacesEnd = Region::enemyMaxHpOffset(Region::EnemyCount - 1) + 2;

QString systemReason(int error)
{
    return qt_error_string(error);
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
        {QStringLiteral("written"), record.written.toUTC().toString(Qt::ISODate)},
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
    if (wholeNumber(root.value(QStringLiteral("version")), FormatVersion, FormatVersion) != FormatVersion) {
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
    record.written = QDateTime::fromString(root.value(QStringLiteral("written")).toString(), Qt::ISODate);
    if (!record.written.isValid()) {
        //: Why a recovery file cannot be used: a clause that ends "The recovery file "x" cannot be used:
        //: <clause>."
        *why = QCoreApplication::translate("Recovery", "it tells no valid time");
        return std::nullopt;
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
    if (fileSystemCalls().mkdir(QFile::encodeName(where).constData(), 0700) != 0 && errno != EEXIST) {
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
    return a.statePath == b.statePath &&
           std::equal(a.windows.begin(), a.windows.end(), b.windows.begin(), b.windows.end(), sameWindow);
}

QString folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/recovery");
}

// Named after a digest of the state's absolute path: one file per state file, whatever
// characters its name holds.
QString fileFor(const QString &statePath)
{
    const QByteArray digest = QCryptographicHash::hash(QFileInfo(statePath).absoluteFilePath().toUtf8(),
                                                       QCryptographicHash::Sha256);
    return folder() + QStringLiteral("/recovery-%1.json").arg(QString::fromLatin1(digest.toHex()));
}

QStringList files()
{
    static const QRegularExpression name(QStringLiteral("^recovery-[0-9a-f]{64}\\.json$"));
    QStringList found;
    const QDir dir(folder());
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (name.match(entry).hasMatch())
            found.append(dir.filePath(entry));
    }
    return found;
}

bool write(const Record &record, QString *error)
{
    const QString target = fileFor(record.statePath);
    const QString temporary = QFileInfo(target).absolutePath() + QStringLiteral("/.") +
                              QFileInfo(target).fileName() + QStringLiteral(".new");
    if (!makeFolder(folder(), error))
        return false;
    const QByteArray targetName = QFile::encodeName(target);
    const QByteArray temporaryName = QFile::encodeName(temporary);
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
    if (const int reason = FileSystem::flushFolder(QFile::encodeName(folder()))) {
        //: Why unsaved values could not be kept: a clause that ends "the unsaved values could not be
        //: kept: <clause>"; %1 = the recovery file's path, %2 = the system's reason
        *error = QCoreApplication::translate("Recovery", "\"%1\" cannot be written: %2")
                     .arg(QDir::toNativeSeparators(target), systemReason(reason));
        return false;
    }
    return true;
}

std::optional<Record> read(const QString &file, QString *error)
{
    const QString shown = QDir::toNativeSeparators(file);
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        //: %1 = the recovery file's path, %2 = the system's reason
        *error = QCoreApplication::translate("Recovery", "The recovery file \"%1\" cannot be read: %2.")
                     .arg(shown, in.errorString());
        return std::nullopt;
    }
    if (in.size() > LargestFile) {
        //: %1 = the recovery file's path
        *error =
            QCoreApplication::translate(
                "Recovery", "The recovery file \"%1\" cannot be used: it is larger than any this program "
                            "writes.")
                .arg(shown);
        return std::nullopt;
    }
    const QByteArray bytes = in.read(LargestFile + 1);
    QString why;
    std::optional<Record> record = recordFrom(bytes, &why);
    if (record && QFileInfo(fileFor(record->statePath)).fileName() != QFileInfo(file).fileName()) {
        record.reset();
        //: Why a recovery file cannot be used: a clause that ends "The recovery file "x" cannot be used:
        //: <clause>."
        why = QCoreApplication::translate("Recovery",
                                          "it names another state file than the one its name stands for");
    }
    if (!record)
        //: %1 = the recovery file's path, %2 = why, a clause ("it holds no values")
        *error = QCoreApplication::translate("Recovery", "The recovery file \"%1\" cannot be used: %2.")
                     .arg(shown, why);
    return record;
}

bool remove(const QString &file, QString *error)
{
    if (fileSystemCalls().unlink(QFile::encodeName(file).constData()) != 0 && errno != ENOENT) {
        //: %1 = the recovery file's path, %2 = the system's reason
        *error = QCoreApplication::translate("Recovery", "The recovery file \"%1\" cannot be removed: %2.")
                     .arg(QDir::toNativeSeparators(file), systemReason(errno));
        return false;
    }
    return true;
}

std::optional<QString> setAside(const QString &file, QString *error)
{
    const QString aside = file + QStringLiteral(".damaged");
    if (fileSystemCalls().rename(QFile::encodeName(file).constData(), QFile::encodeName(aside).constData()) !=
        0) {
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
