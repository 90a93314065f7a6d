#include "FileActions.h"

#include "ArchiveStateChooser.h"
#include "CharacterView.h"
#include "MainMenus.h"
#include "RecoveryOffer.h"

#include "Backups.h"
#include "FileChooser.h"
#include "Messages.h"
#include "Places.h"
#include "RecentFilesMenu.h"
#include "SaveBatch.h"
#include "SideEditor.h"
#include "StateDocument.h"
#include "UnusualValues.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

FileActions::FileActions(MainWindow window)
    : m_window(std::move(window)), m_parent(m_window.parent), m_document(*m_window.document),
      m_fileChooser(*m_window.chooser), m_view(*m_window.view), m_recovery(*m_window.recovery)
{
}

std::vector<FieldAt> FileActions::loadFields()
{
    const auto &characters = characterPassFields();
    std::vector<FieldAt> fields(characters.begin(), characters.end());
    const std::vector<FieldAt> &checked = UnusualValues::fields();
    fields.insert(fields.end(), checked.begin(), checked.end());
    return fields;
}

void FileActions::loadFile()
{
    const QString chosen = m_fileChooser.chooseFileToOpen(m_parent);
    if (chosen.isEmpty()) {
        // A cancel after an earlier load keeps that file and everything shown.
        if (m_fileChooser.fileName().isEmpty())
            Messages::information(m_parent, Messages::Topic::None, tr("You could want to open a file..."));
        return;
    }
    loadChosenFile(chosen);
}

void FileActions::loadChosenFile(const QString &chosen, const QString &chosenEntry)
{
    // Loading replaces the values of every window.
    if (!settleUnsavedValues())
        return;
    QString entry = chosenEntry;
    if (entry.isEmpty() && !ArchiveStateChooser::choose(m_parent, chosen, &entry))
        return;
    m_recovery.forgetKeptValues();

    SaveStateFile file(chosen, entry);
    const std::vector<FieldAt> fields = loadFields();
    const std::optional<std::vector<int>> values = file.read(fields);
    if (!values) {
        offerRestoreAfterRefusal(chosen, entry, file.errorString());
        return;
    }
    const std::span<const int> all(*values);
    if (!confirmUnusualValues(QDir::toNativeSeparators(chosen), all))
        return;
    m_document.open(chosen, file, fields, all);
    m_lastChosen = chosen;
    m_lastChosenEntry = entry;
    // The file is whole: a save cut off while it wrote the file over is done with.
    Backups::endOverwrite(chosen);
    m_fileChooser.setFileName(chosen);
    rememberLoadedFile(chosen);
    m_window.showOpenedState(all);
    m_recovery.offerAtLoad(chosen, entry);
}

void FileActions::loadDropped(const QList<QUrl> &urls)
{
    if (urls.size() != 1) {
        Messages::information(m_parent, Messages::Topic::NotOpened,
                              tr("Drop one save state file at a time."));
        return;
    }
    if (!urls.front().isLocalFile()) {
        Messages::information(m_parent, Messages::Topic::NotOpened,
                              tr("Only a save state file on this computer can be opened."));
        return;
    }
    // A folder or a file that cannot serve gets the same message as File, Load.
    loadChosenFile(urls.front().toLocalFile());
}

void FileActions::reloadChangedFile()
{
    if (!m_fileChooser.fileName().isEmpty())
        loadChosenFile(m_fileChooser.fileName());
}

void FileActions::rememberLoadedFile(const QString &path)
{
    m_window.menus->recentFiles()->add(path);
    Places::setLastFolder(QFileInfo(path).absolutePath());
}

void FileActions::forgetChosenFile()
{
    m_fileChooser.setFileName(QString());
    m_lastChosen.clear();
    m_lastChosenEntry.clear();
}

// Bytes outside every list hint at another game's state or a damaged one; the user
// decides.
bool FileActions::confirmUnusualValues(const QString &source, std::span<const int> all)
{
    const QStringList unusual = UnusualValues::describe(all.subspan(characterPassFields().size()));
    if (unusual.isEmpty())
        return true;
    constexpr qsizetype Named = 5;
    //: %1 is the state file's path; a list of the values follows.
    QString text = tr("\"%1\" holds values that Lumenward's own lists do not have:").arg(source) +
                   QStringLiteral("\n\n");
    for (qsizetype i = 0; i < std::min(unusual.size(), Named); ++i)
        text += QStringLiteral("- %1\n").arg(unusual[i]);
    if (unusual.size() > Named) {
        //: The last line of a list of unusual values; %1 is how many more there are.
        text += tr("- and %1 more").arg(unusual.size() - Named) + QLatin1Char('\n');
    }
    text += QLatin1Char('\n') + tr("It may be another game's state, or damaged. Open it anyway?");
    using Answer = Messages::Answer;
    return Messages::ask(m_parent, QMessageBox::Warning, Messages::Topic::UnusualValues, text,
                         {Answer::OpenAnyway, Answer::Cancel}, Answer::Cancel) == Answer::OpenAnyway;
}

// A state that cannot be loaded may be the one that most needs a backup put back: the
// refusal says which backup, or that there are backups, and offers to restore where a
// restore can put one at that path.
void FileActions::offerRestoreAfterRefusal(const QString &chosen, const QString &entry,
                                           const QString &refusal)
{
    m_lastChosen = chosen;
    m_lastChosenEntry = entry;
    const std::vector<Backups::Backup> backups = Backups::backupsOf(chosen);
    const QString cannotRestore = SaveStateFile(chosen, entry).restoreProblem();
    m_window.menus->item("mnuRestoreBackup")
        ->setEnabled(m_document.isOpen() || (!backups.empty() && cannotRestore.isEmpty()));
    if (!cannotRestore.isEmpty() && (!backups.empty() || !Backups::cutOffOverwrite(chosen).isEmpty())) {
        //: Follows a message saying why a state cannot be opened; %1 = why no backup can be put there
        Messages::warning(m_parent, Messages::Topic::NotOpened,
                          refusal + QStringLiteral("\n\n") +
                              tr("This state has backups, but Restore from Backup cannot put one in its "
                                 "place: %1")
                                  .arg(cannotRestore));
        return;
    }
    if (offerCutOffBackup(chosen, entry, refusal))
        return;
    if (backups.empty()) {
        Messages::warning(m_parent, Messages::Topic::NotOpened, refusal);
        return;
    }
    const QString text =
        refusal + QStringLiteral("\n\n") +
        (backups.size() == 1
             //: Follows a message saying why a state cannot be opened
             ? tr("There is a backup of this state: Restore from Backup can put it back.")
             //: Follows a message saying why a state cannot be opened; %1 = how many
             : tr("There are %1 backups of this state: Restore from Backup can put one back.")
                   .arg(backups.size()));
    if (Messages::choose(m_parent, QMessageBox::Warning, Messages::Topic::NotOpened, text,
                         {tr("&Restore from Backup…"), tr("&Close")}) == 0)
        m_window.showRestoreWindow();
}

bool FileActions::offerCutOffBackup(const QString &chosen, const QString &entry, const QString &refusal)
{
    const QString cutOff = Backups::cutOffOverwrite(chosen);
    if (cutOff.isEmpty() || !QFileInfo::exists(cutOff))
        return false;
    //: Follows a message saying why a state cannot be opened; %1 = a backup's path
    const QString text = refusal + QStringLiteral("\n\n") +
                         tr("This program was ended while it wrote this file over, so the file holds "
                            "parts of two versions. The backup \"%1\" holds the file as it was before "
                            "that save.")
                             .arg(QDir::toNativeSeparators(cutOff));
    // Putting the backup back writes the file: Enter closes.
    if (Messages::choose(m_parent, QMessageBox::Warning, Messages::Topic::NotOpened, text,
                         {tr("&Put That Backup Back"), tr("&Close")}, 1) != 0)
        return true;
    SaveStateFile file(chosen, entry);
    if (file.restore(cutOff, loadFields()) != SaveStateFile::WriteOutcome::Written) {
        Messages::warning(m_parent, Messages::Topic::NotRestored, file.errorString());
        return true;
    }
    loadChosenFile(chosen, entry);
    return true;
}

bool FileActions::readCharacters(const QString &path)
{
    const auto &fields = characterPassFields();
    std::optional<std::vector<int>> values;
    if (path == m_document.path()) {
        values = m_document.read(fields);
    } else {
        SaveStateFile file(path, m_document.entry());
        values = file.read(fields);
        if (values)
            m_document.open(path, file, fields, *values);
    }
    if (!values) {
        Messages::warning(m_parent, Messages::Topic::NotOpened, m_document.lastPass().errorString());
        return false;
    }
    m_view.showRead(characterTableOf(*values));
    return true;
}

bool FileActions::saveFile()
{
    // Text that stands for no value was never stored: saving now would write what the
    // box no longer shows.
    if (m_view.refuseInvalidBox())
        return false;
    const std::vector<FieldChange> changes = m_view.changes();
    // Every box shows the value stored ("2.5" becomes "2"), saved or unchanged.
    if (changes.empty()) {
        m_view.showStoredValues();
        sayWhereUnsavedValuesAre();
        return true;
    }
    const auto &fields = characterPassFields();
    switch (saveWithQuestion(m_parent, m_document, fields, CharacterView::fieldNames(),
                             m_view.baselineValues(), changes)) {
    case SaveResult::Saved: {
        const StatePass &file = m_document.lastPass();
        // Fields that only another program changed now show its values.
        m_view.showStored(characterTableOf(valuesAfterSave(file.found(), changes)));
        showNotice(savedNotice(file, changes.size()), file.backupMade());
        m_window.markSaved();
        return true;
    }
    case SaveResult::Reload:
        readCharacters(m_fileChooser.fileName());
        return false;
    case SaveResult::Cancelled:
    case SaveResult::Failed:
        break;
    }
    return false;
}

// Unsaved values elsewhere are Save All's: say where they are.
void FileActions::sayWhereUnsavedValuesAre()
{
    const QStringList elsewhere = m_window.windowsWithUnsavedValues();
    const QString saveAllKeys =
        m_window.menus->item("mnuSaveAll")->shortcut().toString(QKeySequence::NativeText);
    if (elsewhere.size() == 1)
        //: File, Save with no statistic changed; %1 names a window ("Item Editor"), %2 is Save All's
        //: keys ("Ctrl+S").
        showNotice(tr("No character statistics changed. Unsaved values are in the %1: File, Save All "
                      "(%2) saves them.")
                       .arg(elsewhere.front(), saveAllKeys));
    else if (!elsewhere.isEmpty())
        //: File, Save with no statistic changed; %1 is a list of windows' names, separated by
        //: commas, %2 is Save All's keys ("Ctrl+S").
        showNotice(tr("No character statistics changed. Unsaved values are in these windows: %1. "
                      "File, Save All (%2) saves them.")
                       .arg(elsewhere.join(QStringLiteral(", ")), saveAllKeys));
    else
        //: Put into "Nothing to save: no value was changed in %1."
        showNotice(nothingToSaveNotice(tr("the character statistics")));
}

bool FileActions::settleUnsavedValues()
{
    const QStringList holders = m_window.windowsWithUnsavedValues();
    if (holders.isEmpty())
        return true;
    switch (askAboutUnsaved(m_parent, holders, m_document)) {
    case UnsavedAnswer::Save: {
        const SaveResult saved = saveEveryWindow();
        if (saved != SaveResult::Failed)
            return saved == SaveResult::Saved;
        // The file or game did not take them (its message said why): Save was tried
        // once; asking it again would go round in circles.
        const QString text =
            m_document.isLive()
                //: After a failed save; %1 is the running game ("test (RetroArch)").
                ? tr("The unsaved values could not be saved into the running game %1. Discard them, or "
                     "cancel and keep them in the windows?")
                      .arg(m_document.path())
                //: After a failed save; %1 is the state file's path.
                : tr("The unsaved values could not be saved into \"%1\". Discard them, or cancel and keep "
                     "them in the windows?")
                      .arg(QDir::toNativeSeparators(m_document.path()));
        using Answer = Messages::Answer;
        return Messages::ask(m_parent, QMessageBox::Warning, Messages::Topic::UnsavedValues, text,
                             {Answer::Discard, Answer::Cancel}, Answer::Cancel) == Answer::Discard;
    }
    case UnsavedAnswer::Discard:
        return true;
    case UnsavedAnswer::Cancel:
        break;
    }
    return false;
}

bool FileActions::saveAll()
{
    return saveEveryWindow() == SaveResult::Saved;
}

SaveResult FileActions::saveEveryWindow()
{
    if (!m_document.isOpen())
        return SaveResult::Saved;
    if (m_view.refuseInvalidBox())
        return SaveResult::Cancelled;

    // Every window's part of the one pass, one after the other; a window that refuses
    // drops the batch, and the windows before it hear that nothing was written.
    SaveBatch batch;
    std::vector<NamedField> names;
    if (!addEveryWindow(batch, names))
        return SaveResult::Cancelled;
    if (batch.changes().empty()) {
        m_view.showStoredValues();
        showNotice(tr("Nothing to save: no window holds a changed value."));
        return SaveResult::Saved;
    }

    const SaveResult result = saveWithQuestion(m_parent, m_document, batch.fields(), names, batch.baseline(),
                                               batch.changes(), batch.partCount());
    if (result == SaveResult::Saved) {
        const StatePass &file = m_document.lastPass();
        batch.finish(valuesAfterSave(file.found(), batch.changes()));
        showNotice(savedNotice(file, batch.changes().size(), batch.partCount()), file.backupMade());
        m_window.markSaved();
        return SaveResult::Saved;
    }
    batch.abandon();
    if (result == SaveResult::Reload)
        m_window.readEveryWindowAgain();
    return result;
}

bool FileActions::addEveryWindow(SaveBatch &batch, std::vector<NamedField> &names)
{
    const std::vector<FieldChange> characterChangesNow = m_view.changes();
    if (!characterChangesNow.empty()) {
        batch.add(characterPassFields(), m_view.baselineValues(), characterChangesNow,
                  [this](const std::optional<std::vector<int>> &stored) {
                      if (stored)
                          m_view.showStored(characterTableOf(*stored));
                  });
        const std::vector<NamedField> characterNames = CharacterView::fieldNames();
        names.insert(names.end(), characterNames.begin(), characterNames.end());
    }
    for (const QPointer<SideEditor> &editor : *m_window.editors) {
        if (!editor || !editor->hasUnsavedValues())
            continue;
        const std::optional<SideEditor::SavePlan> plan = editor->planSave();
        if (!plan)
            return false;
        if (plan->changes.empty()) {
            // Changed only in form ("05" for 5): the window shows the values stored.
            if (!plan->fields.empty())
                editor->finishSave(plan->baseline);
            continue;
        }
        SideEditor *planned = editor;
        batch.add(plan->fields, plan->baseline, plan->changes,
                  [planned](const std::optional<std::vector<int>> &stored) { planned->finishSave(stored); });
        names.insert(names.end(), plan->names.begin(), plan->names.end());
    }
    return true;
}

void FileActions::revertToSaved()
{
    if (!m_document.isOpen())
        return;
    const QStringList holders = m_window.windowsWithUnsavedValues();
    if (holders.isEmpty()) {
        showNotice(tr("Nothing to revert: every window shows the values of the file."));
        return;
    }
    //: %1 is a list of windows' names, separated by commas; %2 the state file's path.
    const QString text =
        tr("Throw away the unsaved values of these windows: %1, and show the values "
           "\"%2\" holds again? Nothing is written to the file.")
            .arg(holders.join(QStringLiteral(", ")), QDir::toNativeSeparators(m_document.path()));
    if (Messages::choose(m_parent, QMessageBox::Question, Messages::Topic::UnsavedValues, text,
                         {tr("&Revert"), Messages::buttonText(Messages::Answer::Cancel)}) != 0)
        return;
    if (!m_window.showStoredValuesAgain())
        return;
    //: The status bar after File, Revert to Saved; %1 is the state file's name.
    showNotice(
        tr("Every window shows the values of \"%1\" again.").arg(QFileInfo(m_document.path()).fileName()));
}

void FileActions::openBackupsFolder()
{
    const QString folder = Backups::folder();
    QString error;
    if (!Backups::makeFolder(&error)) {
        //: %1 is the backups folder's path, %2 the reason.
        Messages::warning(m_parent, Messages::Topic::BackupsFolder,
                          tr("The backups are kept in \"%1\", but it cannot be shown: %2.")
                              .arg(QDir::toNativeSeparators(folder), error));
    } else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder))) {
        //: %1 is the backups folder's path.
        Messages::information(m_parent, Messages::Topic::BackupsFolder,
                              tr("The backups are kept in \"%1\"; it could not be shown in a file "
                                 "manager.")
                                  .arg(QDir::toNativeSeparators(folder)));
    }
}
