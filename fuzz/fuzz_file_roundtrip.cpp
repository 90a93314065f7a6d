// Random state files through every read pass followed by its save, driven through the
// real windows offscreen: File, Load and File, Save of the main window, and the load
// and "Save to State" of each side editor (the magic editor's Read for every
// character). The file must come back byte for byte as worked out here from the raw
// bytes: unchanged except for the normalisations the editors document.

#include "MainForm.h"
#include "Messages.h"
#include "SideEditor.h"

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
#include <vector>

namespace
{

// The highest byte any window addresses is the second byte of enemy 3's max HP.
constexpr qsizetype MinimumLength = 8212;

// Places in the file, as the game lays it out; worked out here on purpose rather
// than taken from the program, so that the two are checked against each other.
constexpr int SecretCharacter = 6491;
constexpr int Gold = 6557;
constexpr int Sprite = 6560;
constexpr int PartySlots = 6625;
constexpr int EnabledMarkers = 6629;
constexpr int CharacterStride = 69;
constexpr int EnemyRecords = 8070;
constexpr int EnemyStride = 69;

struct Editor {
    const char *menuItem;
    const char *name;
};
constexpr std::array<Editor, 5> Editors{{
    {"mnuBattleEditor", "BattleEditor"},
    {"mnuItemEditor", "ItemEditor"},
    {"mnuPartyEditor", "PartyEditor"},
    {"mnuMagicEditor", "MagicEditor"},
    {"mnuExtraStuff", "ExtraStuff"},
}};

QApplication *application = nullptr;
QtMessageHandler standardMessageHandler = nullptr;
QTemporaryDir *folder = nullptr;
MainForm *form = nullptr;
std::vector<ShownMessage> shown;

void setByte(QByteArray &bytes, int offset, int value)
{
    bytes[offset] = char(value);
}
int byteAt(const QByteArray &bytes, int offset)
{
    return uchar(bytes[offset]);
}

// What the file holds after every pass has read it and written it back unchanged.
QByteArray expectedAfterRoundTrip(QByteArray bytes)
{
    // Party editor: a slot holding 8 shows "Empty" and is saved as 0; a marker that
    // holds neither 0 nor its character's number shows a clear box and is saved as 0.
    for (int k = 0; k < 4; ++k) {
        if (byteAt(bytes, PartySlots + k) == 8)
            setByte(bytes, PartySlots + k, 0);
    }
    for (int n = 1; n <= 7; ++n) {
        const int marker = EnabledMarkers + CharacterStride * (n - 1);
        if (byteAt(bytes, marker) != 0 && byteAt(bytes, marker) != n)
            setByte(bytes, marker, 0);
    }
    // Extra stuff: sprite 0 is taken as the first sprite and saved as 1; a secret
    // byte other than 0 and 128 shows a clear box and is saved as 0; a first gold
    // byte of 15 shows "Max Gold" ticked and the save writes 15 into all three.
    if (byteAt(bytes, Sprite) == 0)
        setByte(bytes, Sprite, 1);
    if (byteAt(bytes, SecretCharacter) != 0 && byteAt(bytes, SecretCharacter) != 128)
        setByte(bytes, SecretCharacter, 0);
    if (byteAt(bytes, Gold) == 15) {
        setByte(bytes, Gold + 1, 15);
        setByte(bytes, Gold + 2, 15);
    }
    // Battle editor: a negative HP (high byte 0x80 or more) is shown as "0" by the
    // input rule and saved as 0.
    for (int i = 0; i < 3; ++i) {
        for (int word : {EnemyRecords + EnemyStride * i, EnemyRecords + EnemyStride * i + 2}) {
            if (byteAt(bytes, word + 1) >= 0x80) {
                setByte(bytes, word, 0);
                setByte(bytes, word + 1, 0);
            }
        }
    }
    return bytes;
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

SideEditor *openEditor(const Editor &editor)
{
    return form->findChild<SideEditor *>(QLatin1StringView(editor.name));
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
    Messages::recordInto(&shown);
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

    const QString path = folder->filePath(QStringLiteral("state.zs1"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(given) != given.size())
        std::abort();
    file.close();

    // The first byte, which no window addresses, also says whether the open editors
    // are closed first (and so created afresh after the load) or kept open (and so
    // read again by File, Load). Creating the windows costs most of a run, so it is
    // done for one first byte in sixteen.
    if ((given[0] & 0x0F) == 0) {
        for (const Editor &editor : Editors) {
            if (SideEditor *window = openEditor(editor))
                window->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    shown.clear();
    FileChooser::setNextAnswer(path);
    action("mnuLoad")->trigger();
    for (const Editor &editor : Editors)
        action(editor.menuItem)->trigger();

    for (const Editor &editor : Editors) {
        SideEditor *window = openEditor(editor);
        if (!window)
            broken("a side editor did not open on a full-sized file", given, {}, {});
        if (QLatin1StringView(editor.name) == QLatin1StringView("MagicEditor")) {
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

    const QByteArray expected = expectedAfterRoundTrip(given);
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
