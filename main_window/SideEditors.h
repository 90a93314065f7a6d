#pragma once

#include "BattleEditor.h"
#include "ExtraStuff.h"
#include "ItemEditor.h"
#include "MagicEditor.h"
#include "PartyEditor.h"

#include <QtGlobal>

#include <array>

class QWidget;
class SideEditor;
class StateDocument;

// The side editors, in the order of the Misc menu: the one table the main window builds
// that menu from, and that the tests, fuzz targets, benchmarks and screenshots walk.
struct SideEditorEntry {
    const char *menuItem;   // objectName of its Misc menu item
    const char *windowName; // objectName of its window
    const char *caption;    // the menu item's text with its mnemonic ("&Battle Editor"), in the
                            // "MainForm" translation context; no window title shows it
    SideEditor *(*create)(StateDocument &document, QWidget *parent);
};

template <class Editor> SideEditor *createSideEditor(StateDocument &document, QWidget *parent)
{
    return new Editor(document, parent);
}

inline constexpr std::array<SideEditorEntry, 5> SideEditors{{
    {"mnuBattleEditor", "BattleEditor", QT_TRANSLATE_NOOP("MainForm", "&Battle Editor"),
     createSideEditor<BattleEditor>},
    {"mnuItemEditor", "ItemEditor", QT_TRANSLATE_NOOP("MainForm", "&Item Editor"),
     createSideEditor<ItemEditor>},
    {"mnuPartyEditor", "PartyEditor", QT_TRANSLATE_NOOP("MainForm", "&Party Editor"),
     createSideEditor<PartyEditor>},
    {"mnuMagicEditor", "MagicEditor", QT_TRANSLATE_NOOP("MainForm", "&Magic Editor"),
     createSideEditor<MagicEditor>},
    {"mnuExtraStuff", "ExtraStuff", QT_TRANSLATE_NOOP("MainForm", "&Extra Stuff"),
     createSideEditor<ExtraStuff>},
}};
