#pragma once

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

class QWidget;

// A message as the user would see it.
struct ShownMessage {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QStringList buttons; // the buttons of a question, in order; empty for an OK box
};

// Every message box of the program goes through here, so that tests can record
// what would have been shown instead of blocking on a modal box. Texts are always
// shown as plain text: a file name is never read as markup.
class Messages final
{
    Q_DECLARE_TR_FUNCTIONS(Messages)

public:
    // What a message box is about; its title names it before the program's name
    // ("Not Saved — Lumenward"), so that the box says what happened at a glance. The table
    // of titles in Messages.cpp follows this order and ends with the last topic.
    enum class Topic {
        None, // the program's name alone
        NotOpened,
        NotRead,
        NotSaved,
        NotRestored,
        RestoreBackup,
        SavedWithNote,
        RestoredWithNote,
        ChangedByAnotherProgram,
        UnsavedValues,
        UnusualValues,
        WhoseSpells,
        KeptValues,
        KeptValuesNotWritten,
        RecoveryFile,
        BackupsFolder,
        RecentFile,
        NotConnected,
    };
    // The whole title of a box about topic.
    static QString title(Topic topic);

    // An OK box with the information icon.
    static void information(QWidget *parent, Topic topic, const QString &text);
    // An OK box with the warning icon, for a file that cannot serve.
    static void warning(QWidget *parent, Topic topic, const QString &text);

    // The answers a question can offer, each shown as its own button.
    enum class Answer {
        Save,
        SaveMyChanges,
        Reload,
        Discard,
        OpenAnyway,
        Apply,
        PutIntoWindows,
        DecideLater,
        Cancel
    };
    // The text of an answer's button, in the user's language.
    static QString buttonText(Answer answer);
    // The objectName of an answer's button ("cmdPutIntoWindows").
    static QString buttonName(Answer answer);

    // A question with the given answers as buttons; returns the answer chosen. byDefault
    // is what Enter chooses (the first answer when it is not given): a question that can
    // write or take a risk names one that writes nothing. The last answer is what Escape
    // or closing the box chooses, so it must be the one that changes nothing.
    static Answer ask(QWidget *parent, QMessageBox::Icon icon, Topic topic, const QString &text,
                      const std::vector<Answer> &answers, std::optional<Answer> byDefault = std::nullopt);
    // A question whose buttons name what each answer does ("Write into Lisle's"); returns
    // the index of the button chosen. defaultButton is the index of what Enter chooses.
    // The last button is what Escape or closing the box chooses, so it must be the one
    // that changes nothing. names, when given, are the buttons' objectNames.
    static qsizetype choose(QWidget *parent, QMessageBox::Icon icon, Topic topic, const QString &text,
                            const QStringList &buttons, qsizetype defaultButton = 0,
                            const QStringList &names = {});

    // While a sink is set, messages are appended to it and not shown; questions take
    // the buttons to choose, by index, from the front of answers, and the last button
    // when none is left.
    static void recordInto(std::vector<ShownMessage> *sink, std::deque<int> *answers = nullptr);

    // Called instead of showing a box while no sink is set, when set: lets a test run
    // fail at once on a message it did not expect instead of waiting for a click.
    using UnexpectedHandler = void (*)(const ShownMessage &message);
    static void setUnexpectedHandler(UnexpectedHandler handler);

private:
    static void show(QWidget *parent, QMessageBox::Icon icon, Topic topic, const QString &text);
};
