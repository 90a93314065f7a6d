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
// One recovery file per state file, in the user's own data folder; a newer one replaces
// it. The file is JSON:
//
//   {"format": "Lumenward Save State Editor recovery", "version": 1,
//    "state": "/home/me/states/game.zs1", "written": "2026-01-02T03:04:05Z",
//    "windows": [{"window": "MainForm", "caption": "Main window",
//                 "values": [{"offset": 6630, "width": 2, "name": "Corra's HP",
//                             "shown": "321", "baseline": 100, "value": 321}]}]}
namespace Recovery
{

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
    QDateTime written;           // UTC, to the second
    std::vector<Window> windows; // only windows that hold values

    bool isEmpty() const { return windows.empty(); }
};

// Whether two records keep the same values of the same state (the time aside).
bool sameValues(const Record &a, const Record &b);

// The folder that holds the recovery files (it may not exist yet).
QString folder();
// The recovery file of the state file at statePath.
QString fileFor(const QString &statePath);
// The recovery files in folder(), found by their exact names, in name order.
QStringList files();

// Writes record into fileFor(record.statePath), replacing the one there: a new file
// readable by the user alone, flushed, renamed over the old one, the folder flushed.
// False with the reason in *error when it could not be made whole.
bool write(const Record &record, QString *error);
// Reads and checks a recovery file; nullopt with a message naming the file in *error
// when it cannot be read or is not one this program wrote.
std::optional<Record> read(const QString &file, QString *error);
bool remove(const QString &file, QString *error);
// Renames a damaged recovery file so that it is not offered again, and returns its new
// path.
std::optional<QString> setAside(const QString &file, QString *error);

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
