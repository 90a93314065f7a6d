#pragma once

#include "SideEditor.h"

class BattleEditor final : public SideEditor
{
    Q_OBJECT
public:
    BattleEditor(const FileChooser &comDlg, QWidget *parent);

    bool Form_Load() override;
};
