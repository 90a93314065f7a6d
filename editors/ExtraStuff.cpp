#include "ExtraStuff.h"

ExtraStuff::ExtraStuff(const FileChooser &comDlg, QWidget *parent) : SideEditor(comDlg, parent)
{
    setObjectName(QStringLiteral("ExtraStuff"));
}

bool ExtraStuff::Form_Load() { return true; }
