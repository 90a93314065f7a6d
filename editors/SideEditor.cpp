#include "SideEditor.h"

#include "FileChooser.h"
#include "Messages.h"

SideEditor::SideEditor(const FileChooser &comDlg, QWidget *parent)
    : QWidget(parent, Qt::Window), m_comDlg(comDlg)
{
    // Closing the window discards it and its values; the next opening reads afresh.
    setAttribute(Qt::WA_DeleteOnClose);
}

std::optional<std::vector<int>> SideEditor::readPass(std::span<const FieldAt> fields)
{
    SaveStateFile file(m_comDlg.fileName());
    auto values = file.read(fields);
    if (!values)
        Messages::warning(this, file.errorString());
    return values;
}

bool SideEditor::writePass(std::span<const FieldValue> values)
{
    SaveStateFile file(m_comDlg.fileName());
    if (file.write(values)) {
        emit fileWritten();
        return true;
    }
    Messages::warning(this, file.errorString());
    return false;
}
