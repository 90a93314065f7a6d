// Random state files through every read pass followed by its save, driven through the
// real windows offscreen: File, Load and File, Save of the main window, and the load
// and "Save to State" of each side editor (the magic editor's Read for every
// character). No control is touched, so the file must come back byte for byte as it
// was, whatever the windows show for its values.

#include "MainForm.h"
#include "Messages.h"
#include "SaveStateFile.h"
#include "SideEditor.h"
#include "SideEditors.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <vector>

namespace
{

// The highest byte any window addresses is the second byte of enemy 3's max HP.
constexpr qsizetype MinimumLength = 8212;

QApplication *application = nullptr;
QtMessageHandler standardMessageHandler = nullptr;
QTemporaryDir *folder = nullptr;
MainForm *form = nullptr;
std::vector<ShownMessage> shown;
std::deque<int> answers;

int byteAt(const QByteArray &bytes, int offset)
{
    return uchar(bytes[offset]);
}

[[noreturn]] void broken(const char *what, const QByteArray &given, const QByteArray &actual,
                         const QByteArray &expected)
{
    std::fprintf(stderr, "Broken: %s\n", what);
    for (const ShownMessage &message : shown)
        std::fprintf(stderr, "Message shown: %s\n", qPrintable(message.text));
    if (actual.size() != expected.size())
        std::fprintf(stderr, "Length %lld, expected %lld\n", qlonglong(actual.size()),
                     qlonglong(expected.size()));
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        if (actual[i] != expected[i])
            std::fprintf(stderr, "Byte %lld: was %d, is %d, expected %d\n", qlonglong(i),
                         byteAt(given, int(i)), byteAt(actual, int(i)), byteAt(expected, int(i)));
    }
    std::abort();
}

QAction *action(const char *name)
{
    return form->findChild<QAction *>(QLatin1StringView(name));
}

SideEditor *openEditor(const SideEditorEntry &editor)
{
    return form->findChild<SideEditor *>(QLatin1StringView(editor.windowName));
}

void press(QWidget *window, const char *button)
{
    window->findChild<QPushButton *>(QLatin1StringView(button))->click();
}

// The offscreen platform says at every window that it cannot raise it; that is
// noise in the log.
void quietOffscreenNotices(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QLatin1StringView("This plugin does not support")))
        standardMessageHandler(type, context, message);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    standardMessageHandler = qInstallMessageHandler(quietOffscreenNotices);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The places the windows remember and the backups go to Qt's test folders, never
    // the user's own.
    QStandardPaths::setTestModeEnabled(true);
    application = new QApplication(*argc, *argv);
    Messages::recordInto(&shown, &answers);
    folder = new QTemporaryDir;
    form = new MainForm;
    form->show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The input is the file; a short one is repeated until every window can use it.
    QByteArray given(reinterpret_cast<const char *>(data), qsizetype(size));
    if (given.isEmpty())
        given = QByteArray(MinimumLength, '\0');
    while (given.size() < MinimumLength)
        given += given.left(MinimumLength - given.size());
    // Only a ZSNES state is opened at all.
    given.replace(0, SaveStateFile::Header.size(), SaveStateFile::Header);

    const QString path = folder->filePath(QStringLiteral("state.zs1"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(given) != given.size())
        std::abort();
    file.close();

    // The byte after the header, which no window addresses, says whether the open editors
    // are closed first (and so created afresh after the load) or kept open (and so
    // read again by File, Load). Creating the windows costs most of a run, so it is
    // done for one first byte in sixteen.
    if ((given[SaveStateFile::Header.size()] & 0x0F) == 0) {
        for (const SideEditorEntry &editor : SideEditors) {
            if (SideEditor *window = openEditor(editor))
                window->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    shown.clear();
    // Values outside the game's lists are named in a question at load: open anyway.
    answers = {0};
    FileChooser::setNextAnswer(path);
    action("mnuLoad")->trigger();
    if (!shown.empty() && shown.front().buttons.size() == 2)
        shown.erase(shown.begin());
    for (const SideEditorEntry &editor : SideEditors)
        action(editor.menuItem)->trigger();

    for (const SideEditorEntry &editor : SideEditors) {
        SideEditor *window = openEditor(editor);
        if (!window)
            broken("a side editor did not open on a full-sized file", given, {}, {});
        if (QLatin1StringView(editor.windowName) == QLatin1StringView("MagicEditor")) {
            auto *who = window->findChild<QComboBox *>(QStringLiteral("cmbMagicToEdit"));
            for (int row = 0; row < who->count(); ++row) {
                who->setCurrentIndex(row);
                press(window, "ReadIt");
                press(window, "Command1");
            }
        } else {
            press(window, "Command1");
        }
    }
    action("mnuSave")->trigger();

    const QByteArray &expected = given;
    const QByteArray actual = [&] {
        QFile result(path);
        return result.open(QIODevice::ReadOnly) ? result.readAll() : QByteArray();
    }();
    if (!shown.empty())
        broken("a pass showed a message on a full-sized file", given, actual, expected);
    if (actual != expected)
        broken("the file did not come back as expected", given, actual, expected);

    // Let the windows' timers and the file watcher run, as between user actions.
    QCoreApplication::processEvents();
    return 0;
}
