#include "Messages.h"

#include <QPushButton>
#include <QRegularExpression>

#include <array>

namespace
{
std::vector<ShownMessage> *recorder = nullptr;
std::deque<int> *recordedAnswers = nullptr;
Messages::UnexpectedHandler unexpected = nullptr;

// What each topic's title says before the program's name, in the order of Topic (after
// None, which is the program's name alone).
struct TopicTitle {
    Messages::Topic topic;
    const char *words;
};

constexpr std::array TopicTitles{
    //: A message box's title: a state file could not be opened.
    TopicTitle{Messages::Topic::NotOpened, QT_TRANSLATE_NOOP("Messages", "Not Opened")},
    //: A message box's title: a window could not read its values from the state file.
    TopicTitle{Messages::Topic::NotRead, QT_TRANSLATE_NOOP("Messages", "Not Read")},
    //: A message box's title: nothing was written.
    TopicTitle{Messages::Topic::NotSaved, QT_TRANSLATE_NOOP("Messages", "Not Saved")},
    //: A message box's title: a backup was not put back.
    TopicTitle{Messages::Topic::NotRestored, QT_TRANSLATE_NOOP("Messages", "Not Restored")},
    //: A message box's title: the program asks before it puts a backup back.
    TopicTitle{Messages::Topic::RestoreBackup, QT_TRANSLATE_NOOP("Messages", "Restore from Backup")},
    //: A message box's title: the values were saved, but there is more to know.
    TopicTitle{Messages::Topic::SavedWithNote, QT_TRANSLATE_NOOP("Messages", "Saved, with a Note")},
    //: A message box's title: the backup was put back, but there is more to know.
    TopicTitle{Messages::Topic::RestoredWithNote, QT_TRANSLATE_NOOP("Messages", "Restored, with a Note")},
    //: A message box's title: another program (the emulator) wrote the state file.
    TopicTitle{Messages::Topic::ChangedByAnotherProgram,
               QT_TRANSLATE_NOOP("Messages", "Changed by Another Program")},
    //: A message box's title: windows hold values not yet saved.
    TopicTitle{Messages::Topic::UnsavedValues, QT_TRANSLATE_NOOP("Messages", "Unsaved Values")},
    //: A message box's title: the state holds values the game's lists do not have.
    TopicTitle{Messages::Topic::UnusualValues, QT_TRANSLATE_NOOP("Messages", "Unusual Values")},
    //: A message box's title: the Magic Editor asks into whose spells to save.
    TopicTitle{Messages::Topic::WhoseSpells, QT_TRANSLATE_NOOP("Messages", "Whose Spells?")},
    //: A message box's title: values kept when the program last ended.
    TopicTitle{Messages::Topic::KeptValues, QT_TRANSLATE_NOOP("Messages", "Kept Values")},
    //: A message box's title: values kept when the program last ended were not written.
    TopicTitle{Messages::Topic::KeptValuesNotWritten,
               QT_TRANSLATE_NOOP("Messages", "Kept Values Not Written")},
    //: A message box's title: the file that keeps unsaved values.
    TopicTitle{Messages::Topic::RecoveryFile, QT_TRANSLATE_NOOP("Messages", "Recovery File")},
    //: A message box's title.
    TopicTitle{Messages::Topic::BackupsFolder, QT_TRANSLATE_NOOP("Messages", "Backups Folder")},
    //: A message box's title: a file of File, Open Recent.
    TopicTitle{Messages::Topic::RecentFile, QT_TRANSLATE_NOOP("Messages", "Recent File Gone")},
    //: A message box's title: the running game could not be reached.
    TopicTitle{Messages::Topic::NotConnected, QT_TRANSLATE_NOOP("Messages", "Not Connected")},
};

constexpr bool titlesFollowTopics()
{
    for (size_t i = 0; i < TopicTitles.size(); ++i) {
        if (size_t(TopicTitles[i].topic) != i + 1)
            return false;
    }
    return TopicTitles.back().topic == Messages::Topic::NotConnected;
}
static_assert(titlesFollowTopics(), "TopicTitles lists every topic but None, in the order of Topic");
} // namespace

QString Messages::title(Topic topic)
{
    if (topic == Topic::None)
        //: The title of a message box that names no topic: the program's name.
        return tr("Lumenward");
    //: The title of the program's message boxes: %1 says what happened, then the program's name.
    return tr("%1 — Lumenward").arg(tr(TopicTitles[size_t(topic) - 1].words));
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
