/*
 * Builds the help guide as one HTML string and shows it in a read-only text view above a Close
 * button. The constructor sets up the window and asks the static guide() for the text once, so an
 * open window keeps the text it was created with. guide() feeds a local builder section by
 * section, and the order of those calls is the order on the page. Folder paths, the number of
 * backups kept and the emulator names are fetched from the modules that own them at that moment,
 * while the descriptions of windows, saving and keys are written out here and must be kept in step
 * by hand.
 */
#include "HelpWindow.h"

#include "Backups.h"
#include "Places.h"
#include "Recovery.h"
#include "StateFormats.h"
#include "WindowKeys.h"

#include <QDir>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace
{

// The guide's rich text, each piece escaped as it is added.
class Guide
{
public:
    // Callers pass plain text, not HTML: a tag or an entity such as &amp; in a translation would
    // appear literally on the page. Each add method appends a complete element, so the calls can
    // be reordered without leaving a tag open.
    void heading(const QString &text) { m_html += QStringLiteral("<h3>%1</h3>").arg(text.toHtmlEscaped()); }
    void paragraph(const QString &text) { m_html += QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped()); }
    // An empty list still adds its opening and closing tags, only without entries between them.
    void list(const QStringList &items)
    {
        m_html += QStringLiteral("<ul>");
        for (const QString &item : items)
            m_html += QStringLiteral("<li>%1</li>").arg(item.toHtmlEscaped());
        m_html += QStringLiteral("</ul>");
    }
    // Keys and what they do, one row each; a key's name is the desktop's, in the
    // user's language ("Strg+O" in German).
    void keys(const std::vector<std::pair<QList<QKeySequence>, QString>> &rows)
    {
        m_html += QStringLiteral("<table cellspacing=\"4\">");
        // One action may have several shortcuts, which share a row: on an English Linux or Windows
        // desktop the redo entry's two sequences become "Ctrl+Shift+Z, Ctrl+Y" in the first cell,
        // with the description in the second.
        for (const auto &[sequences, what] : rows) {
            QStringList names;
            for (const QKeySequence &sequence : sequences)
                names.append(sequence.toString(QKeySequence::NativeText));
            // The names are joined first and escaped as one text, so a key such as < or & still
            // shows as itself. Both values go into a single arg() call, which fills the two
            // markers in one pass; with chained calls, a percent sign and digit in the first value
            // could be taken for a marker.
            m_html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                          .arg(names.join(QStringLiteral(", ")).toHtmlEscaped(), what.toHtmlEscaped());
        }
        m_html += QStringLiteral("</table>");
    }
    QString html() const { return m_html; }

private:
    // Grows by appending only; html() can be read at any point and returns what has been added so
    // far.
    QString m_html;
};

} // namespace

// Qt::Window makes this a separate top-level window although it has a parent; the parent still
// owns it and deletes it if it is open when the parent goes.
HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Lumenward Help"));
    // Closing discards the window; the next opening builds it afresh, in the language
    // and with the folders of that moment.
    setAttribute(Qt::WA_DeleteOnClose);
    WindowKeys::install(this);

    m_txtHelp = new QTextBrowser(this);
    m_txtHelp->setObjectName(QStringLiteral("txtHelp"));
    // Reuses the window title, so setWindowTitle() must come before this line, or screen readers
    // would get an empty name.
    m_txtHelp->setAccessibleName(windowTitle());
    // Keeps the browser from navigating on a click, which would replace the guide with another
    // document.
    m_txtHelp->setOpenLinks(false);
    m_txtHelp->setHtml(guide());

    auto *close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    // Goes through the same close() as the window's own close button, so the delete-on-close
    // attribute applies to both.
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    // The stretch comes before the button and takes up the spare width, which pushes Close to the
    // end of the row.
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_txtHelp);
    // The button row is created without a parent; adding it here hands its ownership to the
    // window's layout.
    layout->addLayout(buttons);
    Places::resizeWithinScreen(this, QSize(600, 560));
}

QString HelpWindow::guide()
{
    Guide guide;
    guide.heading(tr("Lumenward Help"));
    guide.paragraph(
        tr("Lumenward Save State Editor changes the party's statistics, the party itself, the "
           "items, the spells, the enemies of the stored battle and a few game settings in a save "
           "state of Lumenward. Save a state in the emulator, load it here with File, Load, change "
           "the values and save them, then load the state in the emulator again."));

    guide.heading(tr("The windows"));
    guide.paragraph(
        tr("The main window shows one character per tab with the character's statistics: HP and "
           "MP (current and maximum), the levels, EXP to go, the status values and the weapon and "
           "armour levels (W. Level and A. Level). A change is taken at once for the character "
           "whose tab is selected; File, Save writes the statistics you changed."));
    // Ends in a colon because the list added next completes it; keep the two calls together.
    guide.paragraph(
        tr("The Misc menu opens the side editors beside the main window, each with its own Save to State "
           "button:"));
    // Each bullet is a tr() text of its own, so changing one leaves the translations of the others
    // valid.
    guide.list(
        {tr("Battle Editor: the current and maximum HP of the three enemies of the battle stored in the "
            "state."),
         tr("Item Editor: the 32 item slots, what each holds and how many."),
         tr("Party Editor: the four party members, and which characters are enabled."),
         tr("Magic Editor: the twelve magic slots of one character; choose the character and press "
            "Read to show that character's spells."),
         tr("Extra Stuff: the character sprite, message speed, window colour, sound, the secret "
            "character, Max Gold and the menu background.")});

    guide.heading(tr("Saving"));
    guide.paragraph(
        tr("A save writes only the values you changed since the window last read or wrote the "
           "file; every other byte of the state stays as the emulator wrote it. Just before "
           "writing, the file is read again: when another program (the emulator, say) changed "
           "those values meanwhile, nothing is written until you choose to save your changes into "
           "the file as it is now, to reload the file, or to cancel. A box that holds no valid "
           "value stops the save, and the message names the box. Closing a window, exiting or "
           "loading another state asks first while values are unsaved."));

    // The folder and the count are filled in before paragraph() sees the text, so the path is
    // escaped along with the sentence. The count is the constant from Backups, so the guide
    // follows when that constant changes. toNativeSeparators() shows the path with backslashes on
    // Windows.
    guide.heading(tr("Backups"));
    //: %1 is the backups folder's path, %2 how many backups of a state are kept.
    guide.paragraph(tr("Before the first save into a state during a run, the whole file is copied into the "
                       "backups folder, %1. The later saves of that run make no other backup, so the backup "
                       "holds the state as it was before your first change. The newest %2 backups of each "
                       "state are kept. File, Open Backups Folder shows the folder.")
                        .arg(QDir::toNativeSeparators(Backups::folder()))
                        .arg(Backups::KeptPerName));

    guide.heading(tr("Restoring a backup"));
    guide.paragraph(
        tr("File, Restore from Backup… lists the loaded state's backups, newest first, and for the "
           "chosen one every value that differs from the file as it is now. Restore asks first, then "
           "backs up the file as it is and puts the backup back whole; load the state in the "
           "emulator afterwards. When a state does not load, its message offers the restore as well."));

    guide.heading(tr("Values kept when the program is ended"));
    //: %1 is the path of the folder of recovery files.
    guide.paragraph(
        tr("When the program is ended while a window holds unsaved values (at logout or shutdown, "
           "or when its terminal is closed), it keeps them in a recovery file in %1. The next "
           "start, or the next load of that state, lists them and offers to write them into the "
           "state, to put them into the windows as unsaved values, to discard them or to decide "
           "later.")
            .arg(QDir::toNativeSeparators(Recovery::folder())));

    guide.heading(tr("Emulators"));
    guide.paragraph(tr("The editor tells the formats apart by the bytes of the file, never by its name. It "
                       "reads and writes the states of:"));
    // Both emulator lists come from StateFormats, so a format added or refused there appears here
    // without an edit to the guide.
    guide.list(StateFormats::readEmulators());
    guide.paragraph(tr("It recognises the states of these and refuses them, saying why:"));
    guide.list(StateFormats::refusedEmulators());

    guide.heading(tr("Keys"));
    using Keys = QList<QKeySequence>;
    // These sequences are only displayed: nothing here binds them, so a shortcut changed where it
    // is installed must be changed in this table too. On macOS Qt::CTRL stands for the Command
    // key, and the native text shows it that way.
    guide.keys({
        {Keys{QKeySequence(Qt::CTRL | Qt::Key_O)}, tr("Load a state (File, Load)")},
        {Keys{QKeySequence(Qt::CTRL | Qt::Key_S)}, tr("Save the changes of every window (File, Save All)")},
        {Keys{QKeySequence(Qt::CTRL | Qt::Key_Z)}, tr("Undo the last change, in the window it was made in")},
        {Keys{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
         tr("Redo the change undone last")},
        {Keys{QKeySequence(Qt::CTRL | Qt::Key_Q)}, tr("Exit the program")},
        {Keys{QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)},
         tr("Close a side editor, the restore window, the list of unsaved changes, the About box or this "
            "help")},
        {Keys{QKeySequence(Qt::Key_F1)}, tr("Open this help")},
        {Keys{QKeySequence(Qt::Key_F5)},
         tr("Read every window's values again from the running game (File, Read from Game)")},
        {Keys{QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
         tr("Show the next character in the main window")},
        {Keys{QKeySequence(Qt::CTRL | Qt::Key_PageUp)}, tr("Show the previous character in the main window")},
    });
    return guide.html();
}
