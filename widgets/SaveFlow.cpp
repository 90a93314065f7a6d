#include "SaveFlow.h"

#include "LiveGame.h"
#include "Messages.h"
#include "StateValues.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace
{

// The fields another program (or the game) changed since they were read here, each with
// the value read here, the one this save would write and the one there now; the first
// few, then how many more.
QString changedFieldsList(bool live, std::span<const FieldAt> fields, std::span<const NamedField> names,
                          std::span<const int> baseline, std::span<const int> found,
                          std::span<const FieldChange> changes)
{
    constexpr size_t Listed = 8;
    std::vector<int> yours(baseline.begin(), baseline.end());
    for (const FieldChange &change : changes)
        yours[change.field] = change.value;
    QString list;
    size_t changed = 0;
    for (size_t i = 0; i < baseline.size(); ++i) {
        if (found[i] == baseline[i] || ++changed > Listed)
            continue;
        // A list's value reads as its row ("Potion"), any other as its number.
        const NamedValue *named = StateValues::valueAt(fields[i]);
        const auto shown = [named](int value) {
            return named ? StateValues::shown(*named, value) : QString::number(value);
        };
        const QString row = live
                                //: A line of the list of values the game changed: %1 = a window ("Main
                                //: window"), %2 = a field ("Corra's HP"), %3 = the value read here, %4 = the
                                //: value the save would write, %5 = the value the game holds now.
                                ? QCoreApplication::translate(
                                      "SaveFlow", "- %1, %2: read here %3, yours %4, in the game now %5")
                                //: A line of the list of values another program changed: %1 = a window ("Main
                                //: window"), %2 = a field ("Corra's HP"), %3 = the value read here, %4 = the
                                //: value the save would write, %5 = the value the file holds now.
                                : QCoreApplication::translate(
                                      "SaveFlow", "- %1, %2: read here %3, yours %4, in the file now %5");
        list +=
            row.arg(names[i].window, names[i].field, shown(baseline[i]), shown(yours[i]), shown(found[i])) +
            QLatin1Char('\n');
    }
    if (changed > Listed)
        //: The last line of the list of changed values; %1 is how many more there are.
        list += QCoreApplication::translate("SaveFlow", "- and %1 more").arg(changed - Listed) +
                QLatin1Char('\n');
    return list;
}

// After a save into a running game that stopped: the values that went into the game
// before it did, each with the value written; the first few, then how many more.
QString writtenBeforeList(const LiveGame &game, std::span<const FieldAt> fields,
                          std::span<const NamedField> names, std::span<const FieldChange> changes)
{
    constexpr size_t Listed = 8;
    //: After the message about a save into a running game that stopped; the list of values follows.
    QString list = QCoreApplication::translate("SaveFlow", "These values went into the game before the save "
                                                           "stopped:") +
                   QLatin1Char('\n');
    const std::vector<size_t> &written = game.writtenFields();
    for (size_t i = 0; i < written.size() && i < Listed; ++i) {
        const size_t field = written[i];
        const auto change = std::find_if(changes.begin(), changes.end(),
                                         [field](const FieldChange &c) { return c.field == field; });
        if (change == changes.end())
            continue;
        const NamedValue *named = StateValues::valueAt(fields[field]);
        const QString value =
            named ? StateValues::shown(*named, change->value) : QString::number(change->value);
        //: A line of the list of values written into the game: %1 = a window ("Main window"), %2 = a field
        //: ("Corra's HP"), %3 = the value written.
        list += QCoreApplication::translate("SaveFlow", "- %1, %2: %3")
                    .arg(names[field].window, names[field].field, value) +
                QLatin1Char('\n');
    }
    if (written.size() > Listed)
        list += QCoreApplication::translate("SaveFlow", "- and %1 more").arg(written.size() - Listed) +
                QLatin1Char('\n');
    return list;
}

// The conflict question: what changed, the fields, and the choice.
QString conflictText(const StateDocument &document, const StatePass &file, std::span<const FieldAt> fields,
                     std::span<const NamedField> names, std::span<const int> baseline,
                     std::span<const FieldChange> changes, size_t windowCount)
{
    size_t differing = 0;
    for (size_t i = 0; i < baseline.size(); ++i)
        differing += file.found()[i] != baseline[i] ? 1 : 0;
    const QString count = QString::number(differing);
    const QString name = QDir::toNativeSeparators(file.path());
    const bool live = document.isLive();
    QString what;
    QString choice;
    if (live && windowCount > 1) {
        //: Save All into a running game; %1 is a count of values. The list of values follows.
        what = QCoreApplication::translate(
                   "SaveFlow", "The game changed %1 of the windows' values since they were read here:")
                   .arg(count);
        choice = QCoreApplication::translate(
            "SaveFlow", "Save only the values you changed into the game as it is now, read the game "
                        "again (the unsaved values of every window are lost), or cancel?");
    } else if (live) {
        //: A save into a running game; %1 is a count of values. The list of values follows.
        what = QCoreApplication::translate(
                   "SaveFlow", "The game changed %1 of this window's values since they were read here:")
                   .arg(count);
        choice = QCoreApplication::translate(
            "SaveFlow", "Save only the values you changed into the game as it is now, read the game "
                        "again (the unsaved values of this window are lost), or cancel?");
    } else if (windowCount > 1) {
        //: Save All; %1 is a count of values, %2 the path of the state file. The list of values follows.
        what = QCoreApplication::translate(
                   "SaveFlow",
                   "Another program changed %1 of the windows' values in \"%2\" since they were read "
                   "here, or put another file in its place:")
                   .arg(count, name);
        choice = QCoreApplication::translate(
            "SaveFlow", "Save only the values you changed into the file as it is now, reload the file "
                        "(the unsaved values of every window are lost), or cancel?");
    } else {
        what =
            file.replaced()
                //: %1 is the path of the state file, %2 a count of values. The list of values follows.
                ? QCoreApplication::translate(
                      "SaveFlow", "\"%1\" is no longer the file this window read: another file was put in "
                                  "its place, and %2 of this window's values differ in it:")
                      .arg(name, count)
                //: %1 is a count of values, %2 the path of the state file. The list of values follows.
                : QCoreApplication::translate(
                      "SaveFlow", "Another program changed %1 of this window's values in \"%2\" since they "
                                  "were read here:")
                      .arg(count, name);
        choice = QCoreApplication::translate(
            "SaveFlow", "Save only the values you changed into the file as it is now, reload the file "
                        "(the unsaved values of this window are lost), or cancel?");
    }
    const QString list = changedFieldsList(live, fields, names, baseline, file.found(), changes);
    return what + QStringLiteral("\n\n") + (list.isEmpty() ? QString() : list + QLatin1Char('\n')) + choice;
}

} // namespace

SaveResult saveWithQuestion(QWidget *window, StateDocument &document, std::span<const FieldAt> fields,
                            std::span<const NamedField> names, std::span<const int> baseline,
                            std::span<const FieldChange> changes, size_t windowCount)
{
    Q_ASSERT(names.size() == fields.size());
    SaveStateFile::WriteOutcome outcome = document.write(fields, baseline, changes);
    const StatePass &file = document.lastPass();
    if (outcome == SaveStateFile::WriteOutcome::Conflict) {
        const QString text = conflictText(document, file, fields, names, baseline, changes, windowCount);
        using Answer = Messages::Answer;
        const Answer answer =
            Messages::ask(window, QMessageBox::Question, Messages::Topic::ChangedByAnotherProgram, text,
                          {Answer::SaveMyChanges, Answer::Reload, Answer::Cancel}, Answer::Cancel);
        if (answer == Answer::Reload)
            return SaveResult::Reload;
        if (answer != Answer::SaveMyChanges)
            return SaveResult::Cancelled;
        outcome = document.write(fields, baseline, changes, true);
    }
    if (outcome == SaveStateFile::WriteOutcome::Written) {
        // Saved, but not as the user meant: say what the file holds now.
        if (!file.note().isEmpty())
            Messages::warning(window, Messages::Topic::SavedWithNote, file.note());
        return SaveResult::Saved;
    }
    QString text = file.errorString();
    if (const LiveGame *game = document.game(); game && !game->writtenFields().empty())
        text += QStringLiteral("\n\n") + writtenBeforeList(*game, fields, names, changes);
    Messages::warning(window, Messages::Topic::NotSaved, text);
    return SaveResult::Failed;
}

std::vector<int> valuesAfterSave(std::vector<int> found, std::span<const FieldChange> changes)
{
    for (const FieldChange &change : changes)
        found[change.field] = change.value;
    return found;
}

QString savedNotice(const StatePass &file, size_t changeCount, size_t windowCount)
{
    // A running game's note is about the game (it could not be resumed, say): no file,
    // no other program.
    const bool live = dynamic_cast<const LiveGame *>(&file) != nullptr;
    if (windowCount > 1) {
        const QString values = changeCount == 1
                                   ? QCoreApplication::translate("SaveFlow", "1 value")
                                   //: %1 is a count of values, more than one.
                                   : QCoreApplication::translate("SaveFlow", "%1 values").arg(changeCount);
        //: %1 is a count of windows, more than one.
        const QString windows = QCoreApplication::translate("SaveFlow", "%1 windows").arg(windowCount);
        if (!file.note().isEmpty() && live)
            //: Save All into a running game; %1 is "1 value" or "5 values", %2 is "2 windows".
            return QCoreApplication::translate(
                       "SaveFlow", "Saved %1 from %2 into the game, with a note (see the message).")
                .arg(values, windows);
        if (!file.note().isEmpty())
            //: Save All; %1 is "1 value" or "5 values", %2 is "2 windows".
            return QCoreApplication::translate("SaveFlow", "Saved %1 from %2; another program saved the file "
                                                           "at the same moment (see the message).")
                .arg(values, windows);
        if (!file.backupMade().isEmpty())
            //: Save All; %1 is "1 value" or "5 values", %2 is "2 windows".
            return QCoreApplication::translate("SaveFlow", "Saved %1 from %2; backup made.")
                .arg(values, windows);
        //: Save All; %1 is "1 value" or "5 values", %2 is "2 windows".
        return QCoreApplication::translate("SaveFlow", "Saved %1 from %2.").arg(values, windows);
    }
    // Short, so that the status bar shows it whole; the backup's path goes into the
    // message's tooltip.
    if (!file.note().isEmpty() && live)
        return changeCount == 1
                   ? QCoreApplication::translate(
                         "SaveFlow", "Saved 1 value into the game, with a note (see the message).")
                   //: %1 is a count of values, more than one.
                   : QCoreApplication::translate(
                         "SaveFlow", "Saved %1 values into the game, with a note (see the message).")
                         .arg(changeCount);
    if (!file.note().isEmpty())
        return changeCount == 1
                   ? QCoreApplication::translate(
                         "SaveFlow", "1 changed value written; another program saved the file at the "
                                     "same moment (see the message).")
                   //: %1 is a count of values, more than one.
                   : QCoreApplication::translate(
                         "SaveFlow", "%1 changed values written; another program saved the file at "
                                     "the same moment (see the message).")
                         .arg(changeCount);
    if (!file.backupMade().isEmpty())
        return changeCount == 1 ? QCoreApplication::translate("SaveFlow", "Saved 1 value; backup made.")
                                //: %1 is a count of values, more than one.
                                : QCoreApplication::translate("SaveFlow", "Saved %1 values; backup made.")
                                      .arg(changeCount);
    return changeCount == 1 ? QCoreApplication::translate("SaveFlow", "Saved 1 value.")
                            //: %1 is a count of values, more than one.
                            : QCoreApplication::translate("SaveFlow", "Saved %1 values.").arg(changeCount);
}

QString nothingToSaveNotice(const QString &windowName)
{
    //: %1 names a window ("Battle Editor") or "the character statistics".
    return QCoreApplication::translate("SaveFlow", "Nothing to save: no value was changed in %1.")
        .arg(windowName);
}

UnsavedAnswer askAboutUnsaved(QWidget *parent, const QStringList &windows, const StateDocument &document)
{
    const QString list = windows.join(QStringLiteral(", "));
    const QString &game = document.path();
    const QString text =
        document.isLive()
            ? (windows.size() == 1
                   //: %1 names one window: "Battle Editor", "main window"; %2 the running game
                   //: ("test (RetroArch)").
                   ? QCoreApplication::translate("SaveFlow",
                                                 "The %1 holds unsaved values. Save them into the "
                                                 "running game %2 first?")
                         .arg(windows.front(), game)
                   //: %1 is a list of windows' names, separated by commas; %2 the running game
                   //: ("test (RetroArch)").
                   : QCoreApplication::translate("SaveFlow",
                                                 "These windows hold unsaved values: %1. Save them "
                                                 "into the running game %2 first?")
                         .arg(list, game))
        : windows.size() == 1
            //: %1 names one window: "Battle Editor", "main window".
            ? QCoreApplication::translate("SaveFlow", "The %1 holds unsaved values. Save them into the state "
                                                      "file first?")
                  .arg(windows.front())
            //: %1 is a list of windows' names, separated by commas.
            : QCoreApplication::translate("SaveFlow", "These windows hold unsaved values: %1. Save them into "
                                                      "the state file first?")
                  .arg(list);
    using Answer = Messages::Answer;
    switch (Messages::ask(parent, QMessageBox::Warning, Messages::Topic::UnsavedValues, text,
                          {Answer::Save, Answer::Discard, Answer::Cancel})) {
    case Answer::Save:
        return UnsavedAnswer::Save;
    case Answer::Discard:
        return UnsavedAnswer::Discard;
    default:
        return UnsavedAnswer::Cancel;
    }
}
