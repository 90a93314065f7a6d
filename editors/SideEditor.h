#pragma once

#include "SaveStateFile.h"

#include <QWidget>

#include <optional>
#include <span>
#include <vector>

class FileChooser;

// A window beside the main window that edits one region of the state file. It
// reads its fields when it is loaded and writes them on its "Save to State"
// button; every pass opens the file the main window names at that moment.
class SideEditor : public QWidget
{
    Q_OBJECT
public:
    SideEditor(const FileChooser &comDlg, QWidget *parent);

    // Reads the window's fields from the current file into its controls. On a file
    // that cannot serve it shows the message, leaves the controls as they were and
    // returns false.
    virtual bool Form_Load() = 0;

signals:
    // A write pass on the current file completed.
    void fileWritten();

protected:
    // One read pass or write pass on the current file; on failure the message is
    // shown and nothing is handed over.
    std::optional<std::vector<int>> readPass(std::span<const FieldAt> fields);
    bool writePass(std::span<const FieldValue> values);

private:
    const FileChooser &m_comDlg;
};
