#pragma once

#include <QWidget>

class QTextBrowser;

// The program's own short guide, built in and shown without a browser: what each window
// edits, what a save does, the backups and how to restore one, the values kept when the
// program is ended, the emulators whose states it reads and the keys. Opened
// non-modally from Help, Lumenward Help (F1); closing it discards it.
class HelpWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent);

    // The guide as rich text in the user's language. Every text in it, translated or
    // taken from the system (a folder's path, an emulator's name), is escaped, so that
    // nothing in it is ever read as markup.
    static QString guide();

private:
    QTextBrowser *m_txtHelp = nullptr;
};
