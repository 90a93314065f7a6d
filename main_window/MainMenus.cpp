/*
 * Builds the main window's menu bar from a table of items and keeps the resulting actions
 * reachable by name. The constructor goes through the table once per menu, and addItem turns each
 * entry into a separator, a submenu or an action. Later calls only change those actions:
 * setStateOpen enables or disables them, and followHistory rewrites the undo and redo entries.
 * Both rely on the constructor having filled the name map and the side editor array.
 */
#include "MainMenus.h"

#include "History.h"
#include "MainForm.h"
#include "RecentFilesMenu.h"

#include <QAction>
#include <QMenuBar>

namespace
{

// The menus, in the order of MainMenu.
struct MenuTitle {
    const char *name;
    const char *title;
};
constexpr std::array<MenuTitle, 4> MenuTitles{{
    {"mnuFile", QT_TRANSLATE_NOOP("MainForm", "&File")},
    {"mnuEdit", QT_TRANSLATE_NOOP("MainForm", "&Edit")},
    {"mnuMisc", QT_TRANSLATE_NOOP("MainForm", "&Misc")},
    {"mnuHelp", QT_TRANSLATE_NOOP("MainForm", "&Help")},
}};

// The tables hold untranslated literals that are only marked for translation. The lookup happens
// here, so a translator must be installed before the menus are built.
QString mainFormText(const char *text)
{
    return QCoreApplication::translate("MainForm", text);
}

} // namespace

MainMenus::MainMenus(MainForm &window, std::span<const MenuItem> items,
                     std::function<void(int kind)> showEditor)
    : m_items(items)
{
    for (size_t m = 0; m < MenuTitles.size(); ++m) {
        QMenu *menu = window.menuBar()->addMenu(mainFormText(MenuTitles[m].title));
        menu->setObjectName(QLatin1StringView(MenuTitles[m].name));
        for (const MenuItem &item : items) {
            if (size_t(item.menu) == m)
                addItem(window, menu, item);
        }
        // The side editors' items follow the table's own entries in Misc.
        if (MainMenu(m) != MainMenu::Misc)
            continue;
        for (size_t kind = 0; kind < SideEditors.size(); ++kind) {
            m_editorItems[kind] = menu->addAction(mainFormText(SideEditors[kind].caption));
            m_editorItems[kind]->setObjectName(QLatin1StringView(SideEditors[kind].menuItem));
            QObject::connect(m_editorItems[kind], &QAction::triggered, &window,
                             [showEditor, kind] { showEditor(int(kind)); });
        }
    }
}

void MainMenus::addItem(MainForm &window, QMenu *menu, const MenuItem &item)
{
    if (!item.name) {
        menu->addSeparator();
        return;
    }
    // A named entry without a slot becomes the submenu. It is not put into m_actions, so item()
    // returns null for its name.
    if (!item.slot) {
        m_recentFiles = new RecentFilesMenu(&window);
        menu->addMenu(m_recentFiles);
        QObject::connect(m_recentFiles, &RecentFilesMenu::fileChosen, &window, &MainForm::openFile);
        return;
    }
    QAction *action = menu->addAction(item.text ? mainFormText(item.text) : QString());
    action->setObjectName(QLatin1StringView(item.name));
    QList<QKeySequence> keys;
    // An unused place holds Key_unknown: shortcut(key) with one argument yields a list of one.
    for (QKeyCombination key : item.keys) {
        if (key.key() != Qt::Key_unknown)
            keys.append(QKeySequence(key));
    }
    if (!keys.isEmpty()) {
        action->setShortcuts(keys);
        action->setShortcutContext(item.keysAct);
    }
    QObject::connect(action, &QAction::triggered, &window, [slot = item.slot, &window] { slot(window); });
    // The map's key is a view of the table's string, so the table must outlive this object.
    m_actions.emplace(item.name, action);
}

QAction *MainMenus::item(std::string_view name) const
{
    const auto found = m_actions.find(name);
    return found == m_actions.end() ? nullptr : found->second;
}

void MainMenus::setStateOpen(bool open, bool live)
{
    for (const MenuItem &entry : m_items) {
        if (entry.needs == ItemNeeds::Nothing || !entry.name || !entry.slot)
            continue;
        // With a file open and no game running (open true, live false), OpenState items are
        // enabled and RunningGame items disabled.
        item(entry.name)->setEnabled(open && (entry.needs == ItemNeeds::OpenState || live));
    }
    for (QAction *editorItem : m_editorItems)
        editorItem->setEnabled(open);
}

void MainMenus::followHistory(History &history)
{
    QAction *undo = item("mnuUndo");
    QAction *redo = item("mnuRedo");
    auto showHistory = [undo, redo, &history] {
        undo->setText(history.undoCaption());
        undo->setEnabled(history.stack().canUndo());
        redo->setText(history.redoCaption());
        redo->setEnabled(history.stack().canRedo());
    };
    QObject::connect(&history.stack(), &QUndoStack::indexChanged, undo, showHistory);
    // The signal reports only later changes, so the first texts and enabled states are set here.
    showHistory();
}
