#include "RecoveryOffer.h"

#include "Messages.h"
#include "SaveFlow.h"
#include "StateDocument.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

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
            const QString line = QCoreApplication::translate("RecoveryOffer", "- %1, %2: %3")
                                     .arg(window.caption, value.name, value.shown);
            if (listed && !lines.contains(line))
                lines.append(line);
        }
    }
    if (lines.size() > ListedLines) {
        const qsizetype more = lines.size() - ListedLines;
        lines.resize(ListedLines);
        //: The last line of a long list of kept values; %1 is how many more there are.
        lines.append(QCoreApplication::translate("RecoveryOffer", "- and %1 more").arg(more));
    }
    return lines.join(u'\n');
}

QString keptAgainNote(const QString &file)
{
    //: %1 is the recovery file's path.
    return QCoreApplication::translate("RecoveryOffer",
                                       "The recovery file \"%1\" is kept: the values are offered "
                                       "again at the next start and the next load of the state file.")
        .arg(shownPath(file));
}

bool any(const std::vector<Recovery::Standing> &standings, Recovery::Standing wanted)
{
    return std::find(standings.begin(), standings.end(), wanted) != standings.end();
}

} // namespace

RecoveryOffer::RecoveryOffer(MainWindow window) : m_window(std::move(window)) {}

bool RecoveryOffer::keep(const Recovery::Record &record, QString *error)
{
    if (!Recovery::write(record, error))
        return false;
    m_kept = record;
    return true;
}

bool RecoveryOffer::keptValuesAre(const Recovery::Record &current) const
{
    return m_kept && Recovery::sameValues(*m_kept, current);
}

void RecoveryOffer::forgetKeptValues()
{
    if (!m_kept)
        return;
    QString error;
    Recovery::remove(Recovery::fileFor(*m_kept), &error);
    m_kept.reset();
}

void RecoveryOffer::offerAtStart()
{
    // Each copy of the program that kept values has its own file: each is offered on its
    // own. A load during this loop (Apply, or the command line's file before it) offers
    // the files of its state; they are not offered twice.
    for (const QString &file : Recovery::files()) {
        if (!m_offered.contains(file))
            offerFile(file, false);
    }
}

void RecoveryOffer::offerAtLoad(const QString &path, const QString &entry)
{
    // The windows show the state just loaded: values put into them before are gone from
    // them (their recovery files stay, and are offered again).
    m_inWindows.clear();
    std::optional<Chosen> chosen;
    if (m_pending && sameStateFile(m_pending->record.statePath, path) &&
        m_pending->record.stateEntry == entry) {
        // Chosen at the start: the user has answered already.
        chosen = std::move(m_pending);
        m_pending.reset();
        if (chosen->intoWindows)
            putIntoWindows(chosen->file, chosen->record);
        else
            apply(chosen->file, chosen->record);
    }
    // The values other copies of the program kept for this state, each on its own, weighed
    // against the file as it is now (after the chosen ones were written).
    for (const QString &file : Recovery::filesFor(path, entry)) {
        if (!chosen || file != chosen->file)
            offerFile(file, true);
    }
}

void RecoveryOffer::stateWritten()
{
    const StateDocument &document = *m_window.document;
    std::erase_if(m_inWindows, [this, &document](const std::pair<QString, Recovery::Record> &kept) {
        const Recovery::Record &record = kept.second;
        if (document.isLive() || !sameStateFile(document.path(), record.statePath) ||
            document.entry() != record.stateEntry)
            return false;
        // A value whose place still holds what the window read there is not saved yet.
        for (const Recovery::Window &window : record.windows) {
            for (const Recovery::Value &value : window.values) {
                if (document.storedValue(value.at).value_or(value.baseline) == value.baseline)
                    return false;
            }
        }
        removeFile(kept.first);
        return true;
    });
}

void RecoveryOffer::offerFile(const QString &file, bool loaded)
{
    m_offered.insert(file);
    QString error;
    Recovery::Refusal refusal = Recovery::Refusal::Damaged;
    const std::optional<Recovery::Record> record = Recovery::read(file, &error, &refusal);
    if (record) {
        offer(file, *record, loaded);
        return;
    }
    // Another copy of the program may have applied or discarded it just now.
    const QFileInfo info(file);
    if (info.exists() || info.isSymLink())
        reportRefused(file, error, refusal);
}

void RecoveryOffer::offer(const QString &file, const Recovery::Record &record, bool loaded)
{
    // What the file holds now in those places tells which values can still be written.
    const std::vector<FieldAt> fields = Recovery::fields(record);
    SaveStateFile pass(record.statePath, record.stateEntry);
    const std::optional<std::vector<int>> current =
        loaded ? m_window.document->read(fields) : pass.read(fields);
    const QString unreadable = loaded ? m_window.document->lastPass().errorString() : pass.errorString();
    using Recovery::Standing;
    std::vector<Standing> standings;
    if (current) {
        standings = Recovery::assess(record, *current);
        if (std::all_of(standings.begin(), standings.end(),
                        [](Standing s) { return s == Standing::InFile; })) {
            removeFile(file);
            //: %1 is the state file's path.
            m_window.showNotice(tr("The values kept when the program last ended are in \"%1\" already.")
                                    .arg(shownPath(record.statePath)),
                                QString());
            return;
        }
    }
    // The buttons, in order; Apply and Put Into the Windows only when some value can still
    // be written, which a state that cannot be read now does not tell.
    using Answer = Messages::Answer;
    std::vector<Answer> offers;
    if (current && any(standings, Standing::Pending))
        offers = {Answer::Apply, Answer::PutIntoWindows};
    offers.push_back(Answer::Discard);
    offers.push_back(Answer::DecideLater);
    // Enter decides later: it writes nothing and keeps the values for the next offer.
    const Answer answer = Messages::ask(m_window.parent, QMessageBox::Question, Messages::Topic::KeptValues,
                                        offerText(record, standings, unreadable, current.has_value()), offers,
                                        Answer::DecideLater);
    if (answer == Answer::Discard)
        removeFile(file);
    else if (answer == Answer::Apply && loaded)
        apply(file, record);
    else if (answer == Answer::PutIntoWindows && loaded)
        putIntoWindows(file, record);
    else if (answer == Answer::Apply || answer == Answer::PutIntoWindows)
        chooseForLoad(file, record, answer == Answer::PutIntoWindows);
}

// The offer's text: when the values were kept, those that can be written, those the
// file holds other values for now, why the file cannot be read, and the question.
QString RecoveryOffer::offerText(const Recovery::Record &record,
                                 const std::vector<Recovery::Standing> &standings, const QString &unreadable,
                                 bool current) const
{
    using Recovery::Standing;
    const bool canApply = current && any(standings, Standing::Pending);
    const QString written = record.written.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Which copy of the program kept them, so that the values of two copies ended together
    // are told apart; a file of an earlier version does not say.
    QString text;
    if (record.copy.processId > 0) {
        const QString started =
            record.copy.started.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        //: The first sentence of the offer of kept values. %1 is the date and time that copy of the
        //: program started, %2 its process id (a number), %3 the state file's path, %4 the date and
        //: time it kept them. A copy: one of several running at once.
        text =
            tr("A copy of the program started on %1 (process %2) kept unsaved values of \"%3\" on %4, "
               "when it was told to end.")
                .arg(started, QString::number(record.copy.processId), shownPath(record.statePath), written);
    } else {
        //: %1 is a date and time, %2 the state file's path.
        text = tr("When the program ended on %1, it kept unsaved values of \"%2\".")
                   .arg(written, shownPath(record.statePath));
    }
    if (canApply || !current)
        text += QStringLiteral("\n\n") + listOf(record, standings, {Standing::Pending});
    if (any(standings, Standing::Conflict)) {
        //: A paragraph of the offer of kept values, followed by their list.
        text +=
            QStringLiteral("\n\n") +
            tr("The file holds other values in these places now; they are not written and stay as the file "
               "has them:") +
            QLatin1Char('\n') + listOf(record, standings, {Standing::Conflict});
    }
    if (!current) {
        //: A paragraph of the offer of kept values; %1 is the reason, a sentence naming the state file.
        text +=
            QStringLiteral("\n\n") +
            tr("The state file cannot be read now, so they cannot be written into it: %1").arg(unreadable);
    }
    if (canApply)
        text += QStringLiteral("\n\n") + tr("Write them into the state file now, put them into the windows "
                                            "to look at them before you save them, discard them, or decide "
                                            "later?");
    else
        text += QStringLiteral("\n\n") + tr("Discard them, or decide later?");
    return text;
}

// Loads the state the values were kept for, through File, Load's own path and
// questions; its end writes the values, or puts them into the windows (offerAtLoad).
void RecoveryOffer::chooseForLoad(const QString &file, const Recovery::Record &record, bool intoWindows)
{
    m_pending.emplace(Chosen{file, record, intoWindows});
    m_window.load(record.statePath, record.stateEntry);
    if (!m_pending)
        return;
    m_pending.reset();
    //: %1 is the state file's path; %2 a sentence about the recovery file, its own paragraph.
    Messages::warning(m_window.parent, Messages::Topic::KeptValuesNotWritten,
                      tr("The kept values were not written, as \"%1\" was not loaded.\n\n%2")
                          .arg(shownPath(record.statePath), keptAgainNote(file)));
}

std::optional<Recovery::Record> RecoveryOffer::pendingValues(const QString &file,
                                                             const Recovery::Record &record)
{
    StateDocument &document = *m_window.document;
    const std::optional<std::vector<int>> current = document.read(Recovery::fields(record));
    if (!current) {
        Messages::warning(m_window.parent, Messages::Topic::KeptValuesNotWritten,
                          document.lastPass().errorString() + QStringLiteral("\n\n") + keptAgainNote(file));
        return std::nullopt;
    }
    const std::vector<Recovery::Standing> standings = Recovery::assess(record, *current);
    Recovery::Record pending = record;
    pending.windows.clear();
    size_t at = 0;
    for (const Recovery::Window &window : record.windows) {
        Recovery::Window values{window.id, window.caption, {}};
        for (const Recovery::Value &value : window.values) {
            if (standings[at++] == Recovery::Standing::Pending)
                values.values.push_back(value);
        }
        if (!values.values.empty())
            pending.windows.push_back(std::move(values));
    }
    return pending;
}

// Writes the values whose places still hold what the windows read there, through the
// open state's document like any save: check before writing, backup, flush, read back.
void RecoveryOffer::apply(const QString &file, const Recovery::Record &record)
{
    const std::optional<Recovery::Record> pending = pendingValues(file, record);
    if (!pending)
        return;
    std::vector<FieldAt> places;
    std::vector<int> baseline;
    std::vector<FieldChange> changes;
    for (const Recovery::Window &window : pending->windows) {
        for (const Recovery::Value &value : window.values) {
            changes.push_back({places.size(), value.value});
            places.push_back(value.at);
            baseline.push_back(value.baseline);
        }
    }
    if (changes.empty()) {
        removeFile(file);
        m_window.showNotice(tr("No kept value was written: the file holds other values in their places now."),
                            QString());
        return;
    }
    reportApplied(m_window.document->write(places, baseline, changes), file, record, changes.size());
}

// Puts the values whose places still hold what the windows read there into their
// windows, as unsaved values the player looks at before saving; nothing is written. The
// recovery file stays until a save writes them (stateWritten), so that a program ended
// again, or values discarded by mistake, lose nothing.
void RecoveryOffer::putIntoWindows(const QString &file, const Recovery::Record &record)
{
    const std::optional<Recovery::Record> pending = pendingValues(file, record);
    if (!pending)
        return;
    if (pending->isEmpty()) {
        removeFile(file);
        m_window.showNotice(
            tr("No kept value was put into the windows: the file holds other values in their places now."),
            QString());
        return;
    }
    const size_t put = m_window.putIntoWindows(*pending);
    if (put > 0)
        m_inWindows.emplace_back(file, *pending);
    if (put == 0)
        //: %1 is the recovery file's path.
        m_window.showNotice(
            tr("No kept value could be put into the windows; the recovery file \"%1\" is kept.")
                .arg(shownPath(file)),
            QString());
    else if (put == 1)
        m_window.showNotice(tr("1 kept value is in its window now, not saved: File, Save All writes it. Its "
                               "recovery file is kept until then."),
                            QString());
    else
        //: %1 is a count of values, more than one.
        m_window.showNotice(tr("%1 kept values are in their windows now, not saved: File, Save All writes "
                               "them. Their recovery file is kept until then.")
                                .arg(put),
                            QString());
}

// Says how the write of changeCount kept values ended; the recovery file goes once they
// are written.
void RecoveryOffer::reportApplied(SaveStateFile::WriteOutcome outcome, const QString &file,
                                  const Recovery::Record &record, size_t changeCount)
{
    const StatePass &pass = m_window.document->lastPass();
    switch (outcome) {
    case SaveStateFile::WriteOutcome::Written:
        if (!pass.note().isEmpty())
            Messages::warning(m_window.parent, Messages::Topic::SavedWithNote, pass.note());
        m_window.showNotice(savedNotice(pass, changeCount), pass.backupMade());
        removeFile(file);
        return;
    case SaveStateFile::WriteOutcome::Conflict:
        //: %1 is the state file's path; %2 a sentence about the recovery file, its own paragraph.
        Messages::warning(m_window.parent, Messages::Topic::KeptValuesNotWritten,
                          tr("Nothing was written: another program changed \"%1\" in the places of the "
                             "kept values just now.\n\n%2")
                              .arg(shownPath(record.statePath), keptAgainNote(file)));
        return;
    case SaveStateFile::WriteOutcome::Failed:
        Messages::warning(m_window.parent, Messages::Topic::KeptValuesNotWritten,
                          pass.errorString() + QStringLiteral("\n\n") + keptAgainNote(file));
        return;
    }
}

void RecoveryOffer::removeFile(const QString &file)
{
    QString error;
    if (!Recovery::remove(file, &error))
        Messages::warning(m_window.parent, Messages::Topic::RecoveryFile, error);
}

void RecoveryOffer::reportRefused(const QString &file, const QString &error, Recovery::Refusal refusal)
{
    QString reason;
    const std::optional<QString> aside = Recovery::setAside(file, refusal, &reason);
    Messages::warning(
        m_window.parent, Messages::Topic::RecoveryFile,
        error + QStringLiteral("\n\n") +
            (aside
                 //: Said of a recovery file that is damaged or not the user's, after the reason; %1 is its
                 //: new path.
                 ? tr("It was renamed to \"%1\" and is not offered again.").arg(shownPath(*aside))
                 //: Said of a recovery file that is damaged or not the user's, after the reason; %1 is why
                 //: it could not be renamed.
                 : tr("It could not be set aside (%1); it is named again at the next start.").arg(reason)));
}
