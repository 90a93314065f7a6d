#include "PartyEditor.h"

PartyEditor::PartyEditor(const FileChooser &comDlg, QWidget *parent) : SideEditor(comDlg, parent)
{
    setObjectName(QStringLiteral("PartyEditor"));
}

bool PartyEditor::Form_Load() { return true; }
