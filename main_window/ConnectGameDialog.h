#pragma once

#include "LiveConnection.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// File, Connect to a Running Game: the kind of port (RetroArch's network commands, a
// usb2snes server, an NWA emulator), its host and port, and for a usb2snes server the
// device, chosen from the server's own list. What was connected to last is offered again.
class ConnectGameDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit ConnectGameDialog(QWidget *parent);

    LiveConnection::Target target() const;
    // Keeps the target for the next time.
    void remember() const;

private:
    // The dialog is built in three steps: its controls, what was connected to last shown
    // in them, and their connections.
    void createControls();
    QFormLayout *createForm();
    void showRemembered();
    void connectControls();
    void kindChosen();
    void listDevices();

    QComboBox *m_cmbKind = nullptr;
    QLineEdit *m_txtHost = nullptr;
    QLineEdit *m_txtPort = nullptr;
    QLabel *m_lblDevice = nullptr;
    QComboBox *m_cmbDevice = nullptr;
    QPushButton *m_cmdListDevices = nullptr;
    QLabel *m_about = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    LiveConnection::Kind m_shownKind = LiveConnection::Kind::RetroArch;
};
