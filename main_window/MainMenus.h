#pragma once

#include "SideEditors.h"

#include <QKeyCombination>

#include <array>
#include <functional>
#include <map>
#include <span>
#include <string_view>

class History;
class MainForm;
class QAction;
class QMenu;
class RecentFilesMenu;

// The main window's menus, in their order on the menu bar.
enum class MainMenu { File, Edit, Misc, Help };

// When a menu item can be used: always, while a state (a file or a running game) is
// open, or while a running game is.
enum class ItemNeeds { Nothing, OpenState, RunningGame };

// One item of the main window's menus. The one table of them, MainForm::MenuItems, lists
// them in the order the menus show them; Misc's items are the side editors' (SideEditors).
struct MenuItem {
    MainMenu menu = MainMenu::File;
    // The item's objectName; none for a separator.
    const char *name = nullptr;
    // Its text with its mnemonic, in the "MainForm" translation context; none for Undo and
    // Redo, whose texts name the step (History::undoCaption).
    const char *text = nullptr;
    // What it does; none for File, Open Recent, the submenu of the files opened last.
    void (*slot)(MainForm &window) = nullptr;
    ItemNeeds needs = ItemNeeds::Nothing;
    // Its keys, the first the one the menu shows; Qt::Key_unknown for none.
    std::array<QKeyCombination, 2> keys{};
    // Where its keys act: in the main window, or in every window of the program.
    Qt::ShortcutContext keysAct = Qt::WindowShortcut;
};

// An item's keys: one, or two.
constexpr std::array<QKeyCombination, 2> shortcut(QKeyCombination key,
                                                  QKeyCombination other = Qt::Key_unknown)
{
    return {key, other};
}

// The menu bar of the main window, built once from the table of its items.
class MainMenus final
{
public:
    // showEditor opens the side editor of that kind (its index in SideEditors).
    MainMenus(MainForm &window, std::span<const MenuItem> items, std::function<void(int kind)> showEditor);

    // The item of that objectName, or null.
    QAction *item(std::string_view name) const;
    // File, Open Recent.
    RecentFilesMenu *recentFiles() const { return m_recentFiles; }

    // Enables the items that need an open state, and those that need a running game.
    void setStateOpen(bool open, bool live);
    // Edit, Undo and Redo name the step they would undo or redo, and are enabled while
    // there is one.
    void followHistory(History &history);

private:
    void addItem(MainForm &window, QMenu *menu, const MenuItem &item);

    std::span<const MenuItem> m_items;
    std::map<std::string_view, QAction *, std::less<>> m_actions;
    std::array<QAction *, SideEditors.size()> m_editorItems{};
    RecentFilesMenu *m_recentFiles = nullptr;
};
