#include "BsnesArchive.h"

#include "BsnesProgram.h"
#include "Bytes.h"
#include "Zip.h"

#include <QCoreApplication>
#include <QHash>

namespace StateFormats
{

namespace
{

// An entry is a state when bsnes would list it as one: a file named "*.bst".
bool isState(const ZipEntry &entry)
{
    return entry.name.toLower().endsWith(".bst");
}

std::vector<const ZipEntry *> statesOf(const ZipArchive &archive)
{
    std::vector<const ZipEntry *> states;
    for (const ZipEntry &entry : archive.entries) {
        if (isState(entry))
            states.push_back(&entry);
    }
    return states;
}

// The separator between a state's name and its place in the entry of a later state of
// that name.
constexpr QChar PlaceMark = u'#';

struct NamedPlace {
    QString name;
    int ordinal = 1; // among the states of that name, in the central directory's order
};

// What an entry means (archiveEntry()); nullopt for what no state's entry reads as.
std::optional<NamedPlace> namedPlace(const QString &entry)
{
    if (entry.endsWith(QLatin1StringView(".bst"), Qt::CaseInsensitive))
        return NamedPlace{entry, 1};
    const qsizetype mark = entry.lastIndexOf(PlaceMark);
    if (mark < 0)
        return std::nullopt;
    const QString name = entry.left(mark);
    const QStringView digits = QStringView(entry).mid(mark + 1);
    // Only the form archiveEntry() writes: digits without a leading zero, 2 or more, so
    // each state has exactly one entry.
    bool number = !digits.isEmpty() && digits.front() != u'0' && digits.size() <= 5;
    for (const QChar digit : digits)
        number = number && digit >= u'0' && digit <= u'9';
    const int ordinal = number ? digits.toInt() : 0;
    if (ordinal < 2 || !name.endsWith(QLatin1StringView(".bst"), Qt::CaseInsensitive))
        return std::nullopt;
    return NamedPlace{name, ordinal};
}

// The state that entry names: the ordinal-th state of its name in the central directory.
const ZipEntry *entryOf(const ZipArchive &archive, const QString &entry)
{
    const std::optional<NamedPlace> named = namedPlace(entry);
    if (!named)
        return nullptr;
    int seen = 0;
    for (const ZipEntry &state : archive.entries) {
        if (isState(state) && QString::fromUtf8(state.name) == named->name && ++seen == named->ordinal)
            return &state;
    }
    return nullptr;
}

// A state's name with its place among the states of that name (ordinal from 1), for
// the user.
QString shownPlace(const QString &name, int ordinal)
{
    const int tens = ordinal % 100 / 10;
    const int ones = ordinal % 10;
    //: A state of a file of several, when the file holds more than one state of its name:
    //: %1 = the state's name ("Quick/Slot 1.bst"), %2 = its place among the states of that
    //: name, a number; this form is for numbers that end in 1, other than those ending in 11
    //: ("Quick/Slot 1.bst (21st)")
    const char *form = QT_TRANSLATE_NOOP("StateFormats", "%1 (%2st)");
    if (tens != 1 && ones == 2)
        //: As "%1 (%2st)", for numbers that end in 2, other than those ending in 12
        //: ("Quick/Slot 1.bst (2nd)")
        form = QT_TRANSLATE_NOOP("StateFormats", "%1 (%2nd)");
    else if (tens != 1 && ones == 3)
        //: As "%1 (%2st)", for numbers that end in 3, other than those ending in 13
        //: ("Quick/Slot 1.bst (3rd)")
        form = QT_TRANSLATE_NOOP("StateFormats", "%1 (%2rd)");
    else if (tens == 1 || ones != 1)
        //: As "%1 (%2st)", for every other number ("Quick/Slot 1.bst (4th)", "(11th)")
        form = QT_TRANSLATE_NOOP("StateFormats", "%1 (%2th)");
    return QCoreApplication::translate("StateFormats", form).arg(name, QString::number(ordinal));
}

} // namespace

QString archiveEntry(const QString &name, int ordinal)
{
    return ordinal <= 1 ? name : name + PlaceMark + QString::number(ordinal);
}

QString shownArchiveEntry(const QString &entry)
{
    const std::optional<NamedPlace> named = namedPlace(entry);
    return named && named->ordinal > 1 ? shownPlace(named->name, named->ordinal) : entry;
}

std::optional<std::vector<ArchivedState>> archivedStates(const QByteArray &file, Problem *problem)
{
    const std::optional<ZipArchive> archive = readZip(file, problem);
    if (!archive)
        return std::nullopt;
    std::vector<ArchivedState> states;
    QHash<QString, int> ofName;
    for (const ZipEntry *entry : statesOf(*archive)) {
        const QString name = QString::fromUtf8(entry->name);
        states.push_back({archiveEntry(name, ++ofName[name]), name, name, entry->modified()});
    }
    // Only a name that more than one state has is shown with the states' places.
    QHash<QString, int> places;
    for (ArchivedState &state : states) {
        if (ofName.value(state.name) > 1)
            state.shown = shownPlace(state.name, ++places[state.name]);
    }
    if (states.empty())
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(
            problem,
            QCoreApplication::translate(
                "StateFormats", "it is a ZIP archive, but it holds no state of the bsnes program (.bst)"));
    return states;
}

std::optional<DecodedState> unpackBsnesArchive(const QByteArray &file, const QString &entryName,
                                               Problem *problem)
{
    const std::optional<std::vector<ArchivedState>> states = archivedStates(file, problem);
    if (!states)
        return std::nullopt;
    QString key = entryName;
    if (key.isEmpty()) {
        if (states->size() != 1)
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used:
            //: <clause>."; %1 = a number of states (2 or more)
            return unusable(problem, QCoreApplication::translate(
                                         "StateFormats",
                                         "it is an archive of %1 states of the bsnes program; choose one of "
                                         "them with File, Load")
                                         .arg(states->size()));
        key = states->front().entry;
    }
    const QString name = shownArchiveEntry(key);
    const ZipArchive archive = *readZip(file, problem);
    const ZipEntry *entry = entryOf(archive, key);
    if (!entry)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>.";
        //: %1 = the name of a state inside the archive ("Quick/Slot 1.bst")
        return unusable(problem, QCoreApplication::translate(
                                     "StateFormats",
                                     "it is an archive of the bsnes program's states, but it no longer "
                                     "holds the state \"%1\"")
                                     .arg(name));
    if (entry->method != 0 || entry->isEncrypted())
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>.";
        //: %1 = the name of a state inside the archive ("Quick/Slot 1.bst")
        return unusable(problem, QCoreApplication::translate(
                                     "StateFormats",
                                     "it is an archive of the bsnes program's states, but its state \"%1\" "
                                     "is compressed or encrypted in it, which the bsnes program never does")
                                     .arg(name));

    Problem inner;
    std::optional<DecodedState> state =
        unpackBsnesProgramState(file.mid(entry->dataAt, entry->packedSize), &inner);
    if (!state)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>.";
        //: %1 = the name of a state inside the archive ("Quick/Slot 1.bst"), %2 = why it cannot be used,
        //: a clause ("it is a state of the bsnes program, but its packets end after 12 of the 40 bytes
        //: its header gives them")
        return unusable(problem,
                        QCoreApplication::translate("StateFormats", "in the archive's state \"%1\", %2")
                            .arg(name, inner.text));
    state->container = Container::BsnesArchive;
    state->archive = file;
    state->archiveEntry = key;
    return state;
}

QByteArray packBsnesArchive(const DecodedState &state)
{
    Problem unused;
    const std::optional<ZipArchive> archive = readZip(state.archive, &unused);
    Q_ASSERT(archive);
    const ZipEntry *entry = archive ? entryOf(*archive, state.archiveEntry) : nullptr;
    Q_ASSERT(entry);
    if (!entry)
        return {};
    return replaceZipEntry(state.archive, *archive, *entry, packBsnesProgramState(state));
}

} // namespace StateFormats
