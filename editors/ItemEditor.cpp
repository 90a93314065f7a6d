#include "ItemEditor.h"

ItemEditor::ItemEditor(const FileChooser &comDlg, QWidget *parent) : SideEditor(comDlg, parent)
{
    setObjectName(QStringLiteral("ItemEditor"));
}

bool ItemEditor::Form_Load() { return true; }
