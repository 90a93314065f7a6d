#pragma once

#include "SideEditor.h"

class PartyEditor final : public SideEditor
{
    Q_OBJECT
public:
    PartyEditor(const FileChooser &comDlg, QWidget *parent);

    bool Form_Load() override;
};
