#pragma once

#include "SideEditor.h"

class MagicEditor final : public SideEditor
{
    Q_OBJECT
public:
    MagicEditor(const FileChooser &comDlg, QWidget *parent);

    bool Form_Load() override;
};
