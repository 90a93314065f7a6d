#include "SaveFlow.h"

#include "Messages.h"

#include <QCoreApplication>
#include <QDir>

SaveResult saveWithQuestion(QWidget *window, StateDocument &document, std::span<const FieldAt> fields,
                            std::span<const int> baseline, std::span<const FieldChange> changes,
                            size_t windowCount)
{
    SaveStateFile::WriteOutcome outcome = document.write(fields, baseline, changes);
    const StatePass &file = document.lastPass();
    if (outcome == SaveStateFile::WriteOutcome::Conflict) {
        size_t differing = 0;
        for (size_t i = 0; i < baseline.size(); ++i)
            differing += file.found()[i] != baseline[i] ? 1 : 0;
        const QString name = QDir::toNativeSeparators(file.path());
        //: %1 is the path of the state file, %2 a count of values.
        const QString text =
            document.isLive()
                ? (windowCount > 1
                       //: Save All into a running game; %1 is a count of values.
                       ? QCoreApplication::translate(
                             "SaveFlow",
                             "The game changed %1 of the windows' values since they were read here."
                             "\n\nSave only the values you changed into the game as it is now, read "
                             "the game again (the unsaved values of every window are lost), or "
                             "cancel?")
                             .arg(differing)
                       //: A save into a running game; %1 is a count of values.
                       : QCoreApplication::translate(
                             "SaveFlow",
                             "The game changed %1 of this window's values since they were read here."
                             "\n\nSave only the values you changed into the game as it is now, read "
                             "the game again (the unsaved values of this window are lost), or cancel?")
                             .arg(differing))
            : windowCount > 1
                //: Save All; %1 is a count of values, %2 the path of the state file.
                ? QCoreApplication::translate("SaveFlow",
                                              "Another program changed %1 of the windows' values in \"%2\" "
                                              "since they were read here, or put another file in its place."
                                              "\n\nSave only the values you changed into the file as it is "
                                              "now, reload the file (the unsaved values of every window are "
                                              "lost), or cancel?")
                      .arg(differing)
                      .arg(name)
                : file.replaced()
                      ? QCoreApplication::translate(
                            "SaveFlow", "\"%1\" is no longer the file this window read: another file "
                                        "was put in its place (%2 of this window's values differ in "
                                        "it).\n\nSave only the values you changed into the file as it "
                                        "is now, reload the file (the unsaved values of this window are "
                                        "lost), or cancel?")
                            .arg(name, QString::number(differing))
                      //: %1 is a count of values, %2 the path of the state file.
                      : QCoreApplication::translate(
                            "SaveFlow", "Another program changed %1 of this window's values in \"%2\" "
                                        "since they were read here.\n\nSave only the values you "
                                        "changed into the file as it is now, reload the file (the "
                                        "unsaved values of this window are lost), or cancel?")
                            .arg(differing)
                            .arg(name);
        using Answer = Messages::Answer;
        const Answer answer =
            Messages::ask(window, QMessageBox::Question, Messages::Topic::ChangedByAnotherProgram, text,
                          {Answer::SaveMyChanges, Answer::Reload, Answer::Cancel});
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
    Messages::warning(window, Messages::Topic::NotSaved, file.errorString());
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
    if (windowCount > 1) {
        const QString values = changeCount == 1
                                   ? QCoreApplication::translate("SaveFlow", "1 value")
                                   //: %1 is a count of values, more than one.
                                   : QCoreApplication::translate("SaveFlow", "%1 values").arg(changeCount);
        //: %1 is a count of windows, more than one.
        const QString windows = QCoreApplication::translate("SaveFlow", "%1 windows").arg(windowCount);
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
