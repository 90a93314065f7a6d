#pragma once

#include "SaveStateFile.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

// Unsaved values the program kept when it was told to end (a signal, the end of the
// desktop session), to offer at the next start or the next load of their state file.
// One recovery file per state file and running copy of the program, in the user's own
// data folder: two copies on one state, ended together at logout, keep two files, and a
// copy that keeps values again replaces only its own. The file is JSON:
//
//   {"format": "Lumenward Save State Editor recovery", "version": 2,
//    "state": "/home/me/states/game.zs1", "written": "2026-01-02T03:04:05Z",
//    "process": 4242, "started": "2026-01-02T01:00:00.123Z",
//    "windows": [{"window": "MainForm", "caption": "Main window",
//                 "values": [{"offset": 6630, "width": 2, "name": "Corra's HP",
//                             "shown": "321", "baseline": 100, "value": 321}]}]}
//
// Version 1, written by earlier versions, has no "process" and no "started": one file per
// state file, named after the state alone. It is still read and offered.
namespace Recovery
{

// A running copy of the program: its process id and when it started (UTC, to the
// millisecond). The two tell apart every copy that ever kept values: two copies running
// at once have different ids, and a copy that gets the id of an ended one starts later.
struct Copy {
    qint64 processId = 0;
    QDateTime started;
};
// This copy. Its start is taken at the first call, which main() makes first thing.
const Copy &thisCopy();

// One field that a window's Save would write.
struct Value {
    FieldAt at;
    QString name;     // the field as the window names it: "Corra's HP", "Slot 3 amount"
    QString shown;    // the unsaved value as the window showed it: "321", "Potion", "ticked"
    int baseline = 0; // the value the window last read from the file there
    int value = 0;    // the unsaved value
};

// The unsaved values of one window.
struct Window {
    QString id;      // the window's objectName
    QString caption; // "Main window", "Item Editor"
    std::vector<Value> values;
};

struct Record {
    QString statePath;           // absolute
    QString stateEntry;          // the state within a file of several; empty for any other
    QDateTime written;           // UTC, to the second
    Copy copy = thisCopy();      // the copy that kept them; no process id in a version-1 file
    std::vector<Window> windows; // only windows that hold values

    bool isEmpty() const { return windows.empty(); }
};

// Whether two records keep the same values of the same state (the time aside).
bool sameValues(const Record &a, const Record &b);

// The folder that holds the recovery files (it may not exist yet).
QString folder();
// The recovery file of record: named after its state file and the copy that kept it
// (after the state file alone for a record without a process id, as version 1 named it).
QString fileFor(const Record &record);
// The recovery files in folder(), found by their exact names, in name order.
QStringList files();
// Those of them that name the state at statePath (and stateEntry within it).
QStringList filesFor(const QString &statePath, const QString &stateEntry = {});

// Writes record into fileFor(record), replacing the one there (what the same copy kept
// before): a new file readable by the user alone, flushed, renamed over the old one, the
// folder flushed. False with the reason in *error when it could not be made whole.
bool write(const Record &record, QString *error);

// Why read refused a recovery file.
enum class Refusal {
    Damaged,     // it cannot be read, or it is not a recovery file this program wrote
    NotTheUsers, // another user owns it, or others may write into it: not the user's own values
};
// Reads and checks a recovery file; nullopt with a message naming the file in *error,
// and why in *refusal, when it cannot be read, is not one this program wrote or may hold
// values that are not the user's.
std::optional<Record> read(const QString &file, QString *error, Refusal *refusal = nullptr);
bool remove(const QString &file, QString *error);
// Renames a recovery file read refused so that it is not offered again
// ("….json.damaged", "….json.not-yours"), and returns its new path.
std::optional<QString> setAside(const QString &file, Refusal why, QString *error);

// The places of every value of record: window by window, value by value.
std::vector<FieldAt> fields(const Record &record);

enum class Standing {
    Pending,  // the file still holds the value the window read there: it can be written
    InFile,   // the file holds the unsaved value already
    Conflict, // the file holds another value now: it is not written
};
// How each value (in the order of fields(record)) stands against current, the values
// the file holds there now. The values of one control (one window, one name) are
// written together or not at all: when one of them is a conflict, so are the others.
std::vector<Standing> assess(const Record &record, std::span<const int> current);

} // namespace Recovery
