#pragma once

#include "Recovery.h"

#include <QCoreApplication>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QWidget;
class StateDocument;

// The unsaved values kept in recovery files when the program was told to end, and the
// offer to write them at the next start or the next load of their state file: it lists
// them, tells which can still be written (the file holds what the window read there),
// and writes those through the open state like any save, or puts them into the windows
// as unsaved values to look at first, or discards them, or leaves them for later.
class RecoveryOffer final
{
    Q_DECLARE_TR_FUNCTIONS(RecoveryOffer)

public:
    // What the offer needs of the main window: the parent of its messages, the open
    // state, the status bar, File, Load's own path for a file chosen already, and the
    // windows that take kept values as unsaved ones (returning how many they took).
    struct MainWindow {
        QWidget *parent = nullptr;
        StateDocument *document = nullptr;
        std::function<void(const QString &text, const QString &backupPath)> showNotice;
        std::function<void(const QString &path, const QString &entry)> load;
        std::function<size_t(const Recovery::Record &values)> putIntoWindows;
    };
    explicit RecoveryOffer(MainWindow window);

    // Writes record into its state's recovery file and remembers it as what this run
    // kept. True when it is on the disk; else *error says why.
    bool keep(const Recovery::Record &record, QString *error);
    // Whether what this run kept holds the same values as current.
    bool keptValuesAre(const Recovery::Record &current) const;
    // The user saved or discarded the values this run kept (the session did not end
    // after all): their recovery file must not offer them again.
    void forgetKeptValues();

    // Offers the values of every recovery file that no load of this run offered, one
    // file (one copy of the program) at a time, at the start.
    void offerAtStart();
    // Offers the values every copy of the program kept for path, just loaded, one copy at
    // a time; values the user chose at the start are written now without asking again.
    // (entry names the state within a file of several).
    void offerAtLoad(const QString &path, const QString &entry = {});

    // A save wrote into the open state. Values put into the windows leave their recovery
    // file there until the file holds them (or values saved in their places): then it
    // goes, as after Apply.
    void stateWritten();

private:
    void offerFile(const QString &file, bool loaded);
    void offer(const QString &file, const Recovery::Record &record, bool loaded);
    QString offerText(const Recovery::Record &record, const std::vector<Recovery::Standing> &standings,
                      const QString &unreadable, bool current) const;
    void chooseForLoad(const QString &file, const Recovery::Record &record, bool intoWindows);
    // The values the file still holds the window's reading for, those Apply writes;
    // nullopt (with the message shown) when the file cannot be read.
    std::optional<Recovery::Record> pendingValues(const QString &file, const Recovery::Record &record);
    void apply(const QString &file, const Recovery::Record &record);
    void putIntoWindows(const QString &file, const Recovery::Record &record);
    void reportApplied(SaveStateFile::WriteOutcome outcome, const QString &file,
                       const Recovery::Record &record, size_t changeCount);
    void removeFile(const QString &file);
    void reportRefused(const QString &file, const QString &error, Recovery::Refusal refusal);

    MainWindow m_window;
    // Kept values chosen at the start, to write (or put into the windows) once their
    // state file is loaded.
    struct Chosen {
        QString file;
        Recovery::Record record;
        bool intoWindows = false;
    };
    std::optional<Chosen> m_pending;
    // Values put into the windows, each set with the recovery file that keeps it until
    // they are saved.
    std::vector<std::pair<QString, Recovery::Record>> m_inWindows;
    // What keep last wrote during this run.
    std::optional<Recovery::Record> m_kept;
    // The recovery files offered (or set aside) during this run.
    QSet<QString> m_offered;
};
