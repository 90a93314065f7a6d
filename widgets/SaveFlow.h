#pragma once

#include "StateDocument.h"

#include <QString>
#include <QStringList>

#include <span>

class QWidget;

// How a save that a window asked for ended.
enum class SaveResult {
    Saved,     // every change is on disk; file.found() holds the fields as they were
    Reload,    // another program changed the fields and the user chose to read them again
    Cancelled, // another program changed the fields and the user chose to stop
    Failed,    // the message has been shown; the window keeps its values
};

// How a window names one of the fields it saves, for a question that lists them.
struct NamedField {
    QString window; // "Main window", "Item Editor"
    QString field;  // "Corra's HP", "Slot 3 amount"
};

// Writes changes of a window into the open state. When another program changed the
// window's fields since baseline was read, asks once whether to save only the changed
// values into the file as it is now, to reload, or to cancel, listing the fields it
// changed (names holds one for each of fields); nothing is written before the answer.
// When another program saved the file at the same moment, says what the file holds now.
// windowCount is how many windows' values the save writes (Save All), 1 for a window's own.
SaveResult saveWithQuestion(QWidget *window, StateDocument &document, std::span<const FieldAt> fields,
                            std::span<const NamedField> names, std::span<const int> baseline,
                            std::span<const FieldChange> changes, size_t windowCount = 1);

// The values the file holds after a save: found, with the changes made.
std::vector<int> valuesAfterSave(std::vector<int> found, std::span<const FieldChange> changes);

// The status bar's note about a completed save; the backup it made is shown beside it.
// With windowCount above 1, the note names how many windows' values were saved.
QString savedNotice(const StatePass &file, size_t changeCount, size_t windowCount = 1);
QString nothingToSaveNotice(const QString &windowName);

// What a window does with unsaved values it is about to lose.
enum class UnsavedAnswer { Save, Discard, Cancel };
// Asks once about the unsaved values of the windows named, which a Save would write into
// the open state of document: its file, or the running game.
UnsavedAnswer askAboutUnsaved(QWidget *parent, const QStringList &windows, const StateDocument &document);
