#include "MagicEditor.h"

MagicEditor::MagicEditor(const FileChooser &comDlg, QWidget *parent) : SideEditor(comDlg, parent)
{
    setObjectName(QStringLiteral("MagicEditor"));
}

bool MagicEditor::Form_Load() { return true; }
