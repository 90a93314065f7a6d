#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// The main window's file-open dialog. Its file name is the one current state file
// that every window opens for its passes; it changes only when a load succeeds.
class FileChooser final
{
    Q_DECLARE_TR_FUNCTIONS(FileChooser)

public:
    // The dialog's title.
    static QString title();
    // One filter per emulator, each with the names its state files take.
    static QStringList emulatorFilters();
    // The dialog's filters: every supported name first, then each emulator's.
    static QString filter();

    const QString &fileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }

    // Shows the dialog and returns the chosen path, or an empty text when cancelled.
    QString chooseFileToOpen(QWidget *parent) const;

    // Lets a test answer the next dialog without showing it; an empty text is a cancel.
    static void setNextAnswer(const QString &fileName);
    // Called instead of showing the dialog when no answer is set, when set: lets a test
    // run fail at once instead of waiting for a choice.
    static void setUnexpectedHandler(void (*handler)());

private:
    QString m_fileName;
};
