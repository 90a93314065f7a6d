#pragma once

#include "SideEditor.h"

class ItemEditor final : public SideEditor
{
    Q_OBJECT
public:
    ItemEditor(const FileChooser &comDlg, QWidget *parent);

    bool Form_Load() override;
};
