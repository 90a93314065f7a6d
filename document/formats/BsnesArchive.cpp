#include "BsnesArchive.h"

#include "BsnesProgram.h"
#include "Bytes.h"
#include "Zip.h"

#include <QCoreApplication>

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

const ZipEntry *entryNamed(const ZipArchive &archive, const QString &name)
{
    for (const ZipEntry &entry : archive.entries) {
        if (isState(entry) && QString::fromUtf8(entry.name) == name)
            return &entry;
    }
    return nullptr;
}

} // namespace

std::optional<std::vector<ArchivedState>> archivedStates(const QByteArray &file, Problem *problem)
{
    const std::optional<ZipArchive> archive = readZip(file, problem);
    if (!archive)
        return std::nullopt;
    std::vector<ArchivedState> states;
    for (const ZipEntry *entry : statesOf(*archive))
        states.push_back({QString::fromUtf8(entry->name), entry->modified()});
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
    QString name = entryName;
    if (name.isEmpty()) {
        if (states->size() != 1)
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used:
            //: <clause>."; %1 = a number of states (2 or more)
            return unusable(problem, QCoreApplication::translate(
                                         "StateFormats",
                                         "it is an archive of %1 states of the bsnes program; choose one of "
                                         "them with File, Load")
                                         .arg(states->size()));
        name = states->front().name;
    }
    const ZipArchive archive = *readZip(file, problem);
    const ZipEntry *entry = entryNamed(archive, name);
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
    state->archiveEntry = name;
    return state;
}

QByteArray packBsnesArchive(const DecodedState &state)
{
    Problem unused;
    const std::optional<ZipArchive> archive = readZip(state.archive, &unused);
    Q_ASSERT(archive);
    const ZipEntry *entry = archive ? entryNamed(*archive, state.archiveEntry) : nullptr;
    Q_ASSERT(entry);
    if (!entry)
        return {};
    return replaceZipEntry(state.archive, *archive, *entry, packBsnesProgramState(state));
}

} // namespace StateFormats
