#pragma once

#include "DocumentTestSupport.h"
#include "MainForm.h"
#include "Messages.h"

#include <QAction>

#include <deque>

// A window's title as shown: "[*]" becomes "*" while it holds unsaved values.
QString shownTitle(const QWidget *window);

// A button's or menu item's text as it shows: without the "&" that marks its mnemonic
// ("&&" shows one "&").
QString withoutMnemonic(const QString &text);
QStringList withoutMnemonics(const QStringList &texts);

// The status bar's whole message (the backup's path on a line of its own after a save
// that made one), as the accessibility interface gives it to a screen reader.
QString statusMessage(MainForm &form);

// A window of the program: the main window (no menu item), or one a menu item opens.
struct ProgramWindow {
    QString menuItem;
    QString name; // its objectName
};
// Every window: the main window, each side editor, the restore window, the About box,
// the help and the list of unsaved changes.
std::vector<ProgramWindow> everyWindow();

// Loads path in the main window as File, Load does with that file chosen.
void loadThroughMenu(MainForm &form, const QString &path);

// Chooses a Misc menu item and returns the editor window it opened, if any.
template <class Editor> Editor *openThroughMenu(MainForm &form, const char *menuItem)
{
    form.findChild<QAction *>(QLatin1StringView(menuItem))->trigger();
    return form.findChild<Editor *>();
}

// Records the messages the program would show while it lives; the recorder it
// replaced records again afterwards.
class MessageRecorder final
{
public:
    MessageRecorder() : m_previous(s_current)
    {
        s_current = this;
        Messages::recordInto(&messages, &answers);
    }
    ~MessageRecorder()
    {
        s_current = m_previous;
        if (m_previous)
            Messages::recordInto(&m_previous->messages, &m_previous->answers);
        else
            Messages::recordInto(nullptr);
    }
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    std::vector<ShownMessage> messages;
    // The buttons to choose, by index, for the questions to come; when none is left a
    // question is answered with its last button (Cancel).
    std::deque<int> answers;

private:
    static inline MessageRecorder *s_current = nullptr;
    MessageRecorder *m_previous;
};

// Loads path as File, Load does, choosing "Open Anyway" when the file holds values
// outside the game's lists. Fails the test on any other message.
void loadOpeningAnyway(MainForm &form, const QString &path);

// The first message a recorder holds, for a failure message; empty when there is none.
QByteArray firstOf(const MessageRecorder &recorder);
