#include "FileChooser.h"

#include "Places.h"

#include <QFileDialog>

#include <array>

namespace
{
std::optional<QString> nextAnswer;
void (*unexpected)() = nullptr;

// Each emulator's states: the filter's description, translated where shown, and the
// names its state files take, which stay as they are in every language.
struct EmulatorStates {
    const char *description;
    const char *patterns;
};
constexpr std::array<EmulatorStates, 7> Emulators{{
    {QT_TRANSLATE_NOOP("FileChooser", "ZSNES Save State"), "*.zs*"},
    {QT_TRANSLATE_NOOP("FileChooser", "Snes9x state"), "*.00[0-9] *.frz *.oops"},
    {QT_TRANSLATE_NOOP("FileChooser", "RetroArch state"),
     "*.state *.state[0-9] *.state[0-9][0-9] *.state.auto"},
    {QT_TRANSLATE_NOOP("FileChooser", "Mednafen state"), "*.mc[0-9] *.mca"},
    {QT_TRANSLATE_NOOP("FileChooser", "Mesen 2 state"), "*.mss"},
    // Slots 1 to 9, and what ares keeps to undo a save and a load.
    {QT_TRANSLATE_NOOP("FileChooser", "ares state"), "*.bs[1-9] *.bsu *.blu"},
    // A single state, and an archive of them.
    {QT_TRANSLATE_NOOP("FileChooser", "bsnes state"), "*.bst *.bsz"},
}};
} // namespace

QString FileChooser::title()
{
    return tr("Open a Lumenward save state");
}

QStringList FileChooser::emulatorFilters()
{
    QStringList filters;
    for (const EmulatorStates &emulator : Emulators)
        filters << QStringLiteral("%1 (%2)").arg(tr(emulator.description),
                                                 QLatin1StringView(emulator.patterns));
    return filters;
}

QString FileChooser::filter()
{
    QStringList all;
    for (const EmulatorStates &emulator : Emulators)
        all << QLatin1StringView(emulator.patterns);
    //: The file dialog's first filter; %1 is every file name pattern, which stays as it is.
    // A state renamed by the player still opens: the last filter lists every file.
    return tr("All supported save states (%1)").arg(all.join(u' ')) + QStringLiteral(";;") +
           emulatorFilters().join(QStringLiteral(";;")) + QStringLiteral(";;") +
           //: The file dialog's last filter, which lists every file; "(*)" stays as it is.
           tr("All files (*)");
}

void FileChooser::setUnexpectedHandler(void (*handler)())
{
    unexpected = handler;
}

void FileChooser::setNextAnswer(const QString &fileName)
{
    nextAnswer = fileName;
}

QString FileChooser::chooseFileToOpen(QWidget *parent) const
{
    if (nextAnswer) {
        const QString answer = *nextAnswer;
        nextAnswer.reset();
        return answer;
    }
    if (unexpected)
        unexpected();
    // The dialog opens in the folder of the file opened last.
    return QFileDialog::getOpenFileName(parent, title(), Places::lastFolder(), filter());
}
