#include "Messages.h"

#include <QPushButton>
#include <QRegularExpression>

namespace
{
std::vector<ShownMessage> *recorder = nullptr;
std::deque<int> *recordedAnswers = nullptr;
Messages::UnexpectedHandler unexpected = nullptr;
} // namespace

QString Messages::title(Topic topic)
{
    QString what;
    switch (topic) {
    case Topic::None:
        //: The title of a message box that names no topic: the program's name.
        return tr("Lumenward");
    case Topic::NotOpened:
        //: A message box's title: a state file could not be opened.
        what = tr("Not Opened");
        break;
    case Topic::NotRead:
        //: A message box's title: a window could not read its values from the state file.
        what = tr("Not Read");
        break;
    case Topic::NotSaved:
        //: A message box's title: nothing was written.
        what = tr("Not Saved");
        break;
    case Topic::NotRestored:
        //: A message box's title: a backup was not put back.
        what = tr("Not Restored");
        break;
    case Topic::RestoreBackup:
        //: A message box's title: the program asks before it puts a backup back.
        what = tr("Restore from Backup");
        break;
    case Topic::SavedWithNote:
        //: A message box's title: the values were saved, but there is more to know.
        what = tr("Saved, with a Note");
        break;
    case Topic::RestoredWithNote:
        //: A message box's title: the backup was put back, but there is more to know.
        what = tr("Restored, with a Note");
        break;
    case Topic::ChangedByAnotherProgram:
        //: A message box's title: another program (the emulator) wrote the state file.
        what = tr("Changed by Another Program");
        break;
    case Topic::UnsavedValues:
        //: A message box's title: windows hold values not yet saved.
        what = tr("Unsaved Values");
        break;
    case Topic::UnusualValues:
        //: A message box's title: the state holds values the game's lists do not have.
        what = tr("Unusual Values");
        break;
    case Topic::WhoseSpells:
        //: A message box's title: the Magic Editor asks into whose spells to save.
        what = tr("Whose Spells?");
        break;
    case Topic::KeptValues:
        //: A message box's title: values kept when the program last ended.
        what = tr("Kept Values");
        break;
    case Topic::KeptValuesNotWritten:
        //: A message box's title: values kept when the program last ended were not written.
        what = tr("Kept Values Not Written");
        break;
    case Topic::RecoveryFile:
        //: A message box's title: the file that keeps unsaved values.
        what = tr("Recovery File");
        break;
    case Topic::BackupsFolder:
        //: A message box's title.
        what = tr("Backups Folder");
        break;
    case Topic::RecentFile:
        //: A message box's title: a file of File, Open Recent.
        what = tr("Recent File Gone");
        break;
    case Topic::NotConnected:
        //: A message box's title: the running game could not be reached.
        what = tr("Not Connected");
        break;
    }
    //: The title of the program's message boxes: %1 says what happened, then the program's name.
    return tr("%1 — Lumenward").arg(what);
}

void Messages::setUnexpectedHandler(UnexpectedHandler handler)
{
    unexpected = handler;
}

void Messages::recordInto(std::vector<ShownMessage> *sink, std::deque<int> *answers)
{
    recorder = sink;
    recordedAnswers = answers;
}

void Messages::information(QWidget *parent, Topic topic, const QString &text)
{
    show(parent, QMessageBox::Information, topic, text);
}

void Messages::warning(QWidget *parent, Topic topic, const QString &text)
{
    show(parent, QMessageBox::Warning, topic, text);
}

void Messages::show(QWidget *parent, QMessageBox::Icon icon, Topic topic, const QString &text)
{
    if (recorder) {
        recorder->push_back({icon, title(topic), text, {}});
        return;
    }
    if (unexpected)
        unexpected({icon, title(topic), text, {}});
    QMessageBox box(icon, title(topic), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString Messages::buttonText(Answer answer)
{
    switch (answer) {
    case Answer::Save:
        return tr("&Save");
    case Answer::SaveMyChanges:
        return tr("Save &My Changes");
    case Answer::Reload:
        return tr("&Reload");
    case Answer::Discard:
        return tr("&Discard");
    case Answer::OpenAnyway:
        return tr("&Open Anyway");
    case Answer::Apply:
        return tr("&Apply");
    case Answer::PutIntoWindows:
        //: Puts kept values into the windows as unsaved values, without writing them.
        return tr("Put &Into the Windows");
    case Answer::DecideLater:
        return tr("Decide &Later");
    case Answer::Cancel:
        break;
    }
    return tr("&Cancel");
}

QString Messages::buttonName(Answer answer)
{
    switch (answer) {
    case Answer::Save:
        return QStringLiteral("cmdSave");
    case Answer::SaveMyChanges:
        return QStringLiteral("cmdSaveMyChanges");
    case Answer::Reload:
        return QStringLiteral("cmdReload");
    case Answer::Discard:
        return QStringLiteral("cmdDiscard");
    case Answer::OpenAnyway:
        return QStringLiteral("cmdOpenAnyway");
    case Answer::Apply:
        return QStringLiteral("cmdApply");
    case Answer::PutIntoWindows:
        return QStringLiteral("cmdPutIntoWindows");
    case Answer::DecideLater:
        return QStringLiteral("cmdDecideLater");
    case Answer::Cancel:
        break;
    }
    return QStringLiteral("cmdCancel");
}

Messages::Answer Messages::ask(QWidget *parent, QMessageBox::Icon icon, Topic topic, const QString &text,
                               const std::vector<Answer> &answers, std::optional<Answer> byDefault)
{
    Q_ASSERT(!answers.empty());
    QStringList buttons;
    QStringList names;
    qsizetype defaultButton = 0;
    for (Answer answer : answers) {
        if (answer == byDefault)
            defaultButton = buttons.size();
        buttons.append(buttonText(answer));
        names.append(buttonName(answer));
    }
    Q_ASSERT(!byDefault || answers[size_t(defaultButton)] == *byDefault);
    return answers[size_t(choose(parent, icon, topic, text, buttons, defaultButton, names))];
}

qsizetype Messages::choose(QWidget *parent, QMessageBox::Icon icon, Topic topic, const QString &text,
                           const QStringList &buttons, qsizetype defaultButton, const QStringList &names)
{
    Q_ASSERT(!buttons.isEmpty());
    Q_ASSERT(defaultButton >= 0 && defaultButton < buttons.size());
    const qsizetype last = buttons.size() - 1;
    if (recorder) {
        recorder->push_back({icon, title(topic), text, buttons});
        if (!recordedAnswers || recordedAnswers->empty())
            return last;
        const int chosen = recordedAnswers->front();
        recordedAnswers->pop_front();
        return chosen >= 0 && chosen <= last ? chosen : last;
    }
    if (unexpected)
        unexpected({icon, title(topic), text, buttons});
    QMessageBox box(icon, title(topic), text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    std::vector<QPushButton *> pushButtons;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const auto role = i == last ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        QPushButton *button = box.addButton(buttons[i], role);
        if (i < names.size())
            button->setObjectName(names[i]);
        // Its text without the mnemonic's mark, as a screen reader says it.
        button->setAccessibleName(QString(buttons[i]).remove(QRegularExpression(QStringLiteral("&(?!&)"))));
        pushButtons.push_back(button);
    }
    box.setDefaultButton(pushButtons[size_t(defaultButton)]);
    box.setEscapeButton(pushButtons.back());
    box.exec();
    for (size_t i = 0; i < pushButtons.size(); ++i) {
        if (box.clickedButton() == pushButtons[i])
            return qsizetype(i);
    }
    return last;
}
