#include "BattleEditor.h"

BattleEditor::BattleEditor(const FileChooser &comDlg, QWidget *parent) : SideEditor(comDlg, parent)
{
    setObjectName(QStringLiteral("BattleEditor"));
}

bool BattleEditor::Form_Load() { return true; }
