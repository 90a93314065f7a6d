// The main window's part in keeping unsaved values when the program is ended (a signal,
// the end of the desktop session) and in offering them again at the next start or the
// next load of their state file.

#include "MainForm.h"

#include "Lists.h"
#include "Messages.h"
#include "SaveFlow.h"
#include "SideEditor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>

namespace
{

// Lines listed before "and n more" in an offer.
constexpr qsizetype ListedLines = 20;

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

bool sameStateFile(const QString &a, const QString &b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// One line per control ("- Item Editor, Slot 3 amount: 12") of the values whose
// standing is wanted; a control with several fields (Max Gold's three bytes) is one line.
QString listOf(const Recovery::Record &record, const std::vector<Recovery::Standing> &standings,
               const std::vector<Recovery::Standing> &wanted)
{
    QStringList lines;
    size_t at = 0;
    for (const Recovery::Window &window : record.windows) {
        for (const Recovery::Value &value : window.values) {
            const bool listed =
                standings.empty() || std::find(wanted.begin(), wanted.end(), standings[at]) != wanted.end();
            ++at;
            //: One line of the kept values: %1 names the window, %2 the value's place, %3 the value.
            const QString line = QCoreApplication::translate("MainForm", "- %1, %2: %3")
                                     .arg(window.caption, value.name, value.shown);
            if (listed && !lines.contains(line))
                lines.append(line);
        }
    }
    if (lines.size() > ListedLines) {
        const qsizetype more = lines.size() - ListedLines;
        lines.resize(ListedLines);
        //: The last line of a long list of kept values; %1 is how many more there are.
        lines.append(QCoreApplication::translate("MainForm", "- and %1 more").arg(more));
    }
    return lines.join(u'\n');
}

QString keptAgainNote(const QString &file)
{
    //: %1 is the recovery file's path.
    return QCoreApplication::translate("MainForm",
                                       "The recovery file \"%1\" is kept: the values are offered "
                                       "again at the next start and the next load of the state file.")
        .arg(shownPath(file));
}

} // namespace

Recovery::Record MainForm::unsavedRecord() const
{
    Recovery::Record record;
    if (!m_document.isOpen())
        return record;
    record.statePath = m_document.path();
    record.written = QDateTime::currentDateTimeUtc();

    // The main window: the character fields its Save would write.
    const std::vector<int> baseline = characterValuesOf(m_baseline);
    //: The main window's name in the list of values kept when the program ended.
    Recovery::Window main{objectName(), tr("Main window"), {}};
    for (const FieldChange &change : characterChanges(m_baseline, m_table)) {
        const size_t character = change.field / CharacterFieldCount;
        const CharacterField &field = CharacterFields[change.field % CharacterFieldCount];
        main.values.push_back(
            {characterPassFields()[change.field],
             //: A character's value in the list of kept values: "Corra's HP". %1 is
             //: the character's name, %2 the value's label.
             tr("%1's %2").arg(Lists::text(Lists::Characters[character]), fieldLabel(field)),
             QString::number(change.value), baseline[change.field], change.value});
    }
    if (!main.values.empty())
        record.windows.push_back(std::move(main));

    for (const QPointer<SideEditor> &editor : m_editors) {
        if (!editor)
            continue;
        std::vector<Recovery::Value> values = editor->unsavedValues();
        if (!values.empty())
            record.windows.push_back({editor->objectName(), editor->caption(), std::move(values)});
    }
    return record;
}

bool MainForm::keepUnsavedValues(QString *error)
{
    const Recovery::Record record = unsavedRecord();
    if (record.isEmpty())
        return true;
    if (!Recovery::write(record, error))
        return false;
    m_keptValues = record;
    return true;
}

bool MainForm::keptValuesAreCurrent() const
{
    return m_keptValues && Recovery::sameValues(*m_keptValues, unsavedRecord());
}

// The user saved or discarded the values a recovery file of this run kept (the session
// did not end after all): it must not offer them again.
void MainForm::forgetKeptValues()
{
    if (!m_keptValues)
        return;
    QString error;
    Recovery::remove(Recovery::fileFor(m_keptValues->statePath), &error);
    m_keptValues.reset();
}

void MainForm::offerRecoveredValues()
{
    for (const QString &file : Recovery::files()) {
        QString error;
        const std::optional<Recovery::Record> record = Recovery::read(file, &error);
        if (!record) {
            reportDamagedRecovery(file, error);
            continue;
        }
        if (m_document.isOpen() && sameStateFile(record->statePath, m_document.path()))
            continue;
        offerRecovery(file, *record, false);
    }
}

void MainForm::offerRecoveryAtLoad(const QString &path)
{
    const QString file = Recovery::fileFor(path);
    if (m_pendingRecovery && m_pendingRecovery->first == file) {
        // Chosen at the start: the user has answered already.
        const auto [chosenFile, record] = std::move(*m_pendingRecovery);
        m_pendingRecovery.reset();
        applyRecovered(chosenFile, record);
        return;
    }
    if (!QFileInfo(file).isFile())
        return;
    QString error;
    const std::optional<Recovery::Record> record = Recovery::read(file, &error);
    if (!record) {
        reportDamagedRecovery(file, error);
        return;
    }
    offerRecovery(file, *record, true);
}

void MainForm::offerRecovery(const QString &file, const Recovery::Record &record, bool loaded)
{
    // What the file holds now in those places tells which values can still be written.
    const std::vector<FieldAt> fields = Recovery::fields(record);
    std::optional<std::vector<int>> current;
    QString unreadable;
    if (loaded) {
        current = m_document.read(fields);
        if (!current)
            unreadable = m_document.lastPass().errorString();
    } else {
        SaveStateFile pass(record.statePath);
        current = pass.read(fields);
        if (!current)
            unreadable = pass.errorString();
    }
    using Recovery::Standing;
    std::vector<Standing> standings;
    if (current) {
        standings = Recovery::assess(record, *current);
        if (std::all_of(standings.begin(), standings.end(),
                        [](Standing s) { return s == Standing::InFile; })) {
            removeRecoveryFile(file);
            //: %1 is the state file's path.
            showNotice(tr("The values kept when the program last ended are in \"%1\" already.")
                           .arg(shownPath(record.statePath)));
            return;
        }
    }
    const bool anyPending = !current || std::any_of(standings.begin(), standings.end(),
                                                    [](Standing s) { return s == Standing::Pending; });
    const bool anyConflict =
        std::any_of(standings.begin(), standings.end(), [](Standing s) { return s == Standing::Conflict; });

    //: %1 is a date and time, %2 the state file's path.
    QString text = tr("When the program ended on %1, it kept unsaved values of \"%2\".")
                       .arg(record.written.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                            shownPath(record.statePath));
    if (anyPending)
        text += QStringLiteral("\n\n") + listOf(record, standings, {Standing::Pending});
    if (anyConflict) {
        //: A paragraph of the offer of kept values, followed by their list.
        text +=
            QStringLiteral("\n\n") +
            tr("The file holds other values in these places now; they are not written and stay as the file "
               "has them:") +
            QLatin1Char('\n') + listOf(record, standings, {Standing::Conflict});
    }
    if (!current)
        //: A paragraph of the offer of kept values; %1 is the reason.
        text += QStringLiteral("\n\n") + tr("The file cannot be read now: %1").arg(unreadable);
    // The buttons, in order; Apply only when some value can still be written.
    using Answer = Messages::Answer;
    std::vector<Answer> offers;
    if (anyPending) {
        text +=
            QStringLiteral("\n\n") + tr("Write them into the state file now, discard them, or decide later?");
        offers.push_back(Answer::Apply);
    } else {
        text += QStringLiteral("\n\n") + tr("Discard them, or decide later?");
    }
    offers.insert(offers.end(), {Answer::Discard, Answer::DecideLater});

    const Answer answer =
        Messages::ask(this, QMessageBox::Question, Messages::Topic::KeptValues, text, offers);
    if (answer == Answer::Discard) {
        removeRecoveryFile(file);
    } else if (answer == Answer::Apply) {
        if (loaded) {
            applyRecovered(file, record);
            return;
        }
        // Through File, Load's own path and questions; its end writes the values.
        m_pendingRecovery.emplace(file, record);
        loadChosenFile(record.statePath);
        if (m_pendingRecovery) {
            m_pendingRecovery.reset();
            //: %1 is the state file's path; %2 a sentence about the recovery file, its own paragraph.
            Messages::warning(this, Messages::Topic::KeptValuesNotWritten,
                              tr("The kept values were not written, as \"%1\" was not loaded.\n\n%2")
                                  .arg(shownPath(record.statePath), keptAgainNote(file)));
        }
    }
}

// Writes the values whose places still hold what the windows read there, through the
// open state's document like any save: check before writing, backup, flush, read back.
void MainForm::applyRecovered(const QString &file, const Recovery::Record &record)
{
    const std::vector<FieldAt> fields = Recovery::fields(record);
    const std::optional<std::vector<int>> current = m_document.read(fields);
    if (!current) {
        Messages::warning(this, Messages::Topic::KeptValuesNotWritten,
                          m_document.lastPass().errorString() + QStringLiteral("\n\n") + keptAgainNote(file));
        return;
    }
    const std::vector<Recovery::Standing> standings = Recovery::assess(record, *current);
    std::vector<FieldAt> places;
    std::vector<int> baseline;
    std::vector<FieldChange> changes;
    size_t at = 0;
    for (const Recovery::Window &window : record.windows) {
        for (const Recovery::Value &value : window.values) {
            if (standings[at] == Recovery::Standing::Pending) {
                changes.push_back({places.size(), value.value});
                places.push_back(value.at);
                baseline.push_back((*current)[at]);
            }
            ++at;
        }
    }
    if (changes.empty()) {
        removeRecoveryFile(file);
        showNotice(tr("No kept value was written: the file holds other values in their places now."));
        return;
    }

    switch (m_document.write(places, baseline, changes)) {
    case SaveStateFile::WriteOutcome::Written: {
        const SaveStateFile &pass = m_document.lastPass();
        if (!pass.note().isEmpty())
            Messages::warning(this, Messages::Topic::SavedWithNote, pass.note());
        showNotice(savedNotice(pass, changes.size()), pass.backupMade());
        removeRecoveryFile(file);
        return;
    }
    case SaveStateFile::WriteOutcome::Conflict:
        //: %1 is the state file's path; %2 a sentence about the recovery file, its own paragraph.
        Messages::warning(this, Messages::Topic::KeptValuesNotWritten,
                          tr("Nothing was written: another program changed \"%1\" in the places of the "
                             "kept values just now.\n\n%2")
                              .arg(shownPath(record.statePath), keptAgainNote(file)));
        return;
    case SaveStateFile::WriteOutcome::Failed:
        Messages::warning(this, Messages::Topic::KeptValuesNotWritten,
                          m_document.lastPass().errorString() + QStringLiteral("\n\n") + keptAgainNote(file));
        return;
    }
}

void MainForm::removeRecoveryFile(const QString &file)
{
    QString error;
    if (!Recovery::remove(file, &error))
        Messages::warning(this, Messages::Topic::RecoveryFile, error);
}

void MainForm::reportDamagedRecovery(const QString &file, const QString &error)
{
    QString reason;
    const std::optional<QString> aside = Recovery::setAside(file, &reason);
    Messages::warning(
        this, Messages::Topic::RecoveryFile,
        error + QStringLiteral("\n\n") +
            (aside
                 //: Said of a damaged recovery file, after the reason; %1 is its new path.
                 ? tr("It was renamed to \"%1\" and is not offered again.").arg(shownPath(*aside))
                 //: Said of a damaged recovery file, after the reason; %1 is why it could not be renamed.
                 : tr("It could not be set aside (%1); it is named again at the next start.").arg(reason)));
}
