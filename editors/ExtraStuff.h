#pragma once

#include "SideEditor.h"

class ExtraStuff final : public SideEditor
{
    Q_OBJECT
public:
    ExtraStuff(const FileChooser &comDlg, QWidget *parent);

    bool Form_Load() override;
};
