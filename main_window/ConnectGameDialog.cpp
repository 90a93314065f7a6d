#include "ConnectGameDialog.h"

#include "FixedList.h"
#include "Messages.h"
#include "WindowKeys.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace
{

// The keys of what was connected to last. RetroArch's host and port keep the keys they
// had before the other kinds came.
const QString KindKey = QStringLiteral("live/kind");
const QString DeviceKey = QStringLiteral("usb2snes/device");

QString hostKey(LiveConnection::Kind kind)
{
    return LiveConnection::key(kind) + QStringLiteral("/host");
}

QString portKey(LiveConnection::Kind kind)
{
    return LiveConnection::key(kind) + QStringLiteral("/port");
}

} // namespace

ConnectGameDialog::ConnectGameDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ConnectGameDialog"));
    //: The title of the window that connects to a running game
    setWindowTitle(tr("Connect to a Running Game"));
    createControls();
    showRemembered();
    connectControls();
    WindowKeys::install(this);
    kindChosen();
}

void ConnectGameDialog::createControls()
{
    m_about = new QLabel(this);
    m_about->setWordWrap(true);

    m_cmbKind = new QComboBox(this);
    m_cmbKind->setObjectName(QStringLiteral("cmbKind"));
    for (const LiveConnection::Kind kind : LiveConnection::Kinds)
        m_cmbKind->addItem(LiveConnection::kindName(kind), int(kind));
    m_cmbKind->setAccessibleName(tr("Connect through"));

    m_txtHost = new QLineEdit(this);
    m_txtHost->setObjectName(QStringLiteral("txtHost"));
    m_txtPort = new QLineEdit(this);
    m_txtPort->setObjectName(QStringLiteral("txtPort"));
    m_txtPort->setValidator(new QIntValidator(1, 65535, m_txtPort));
    m_txtPort->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_txtHost->setAccessibleName(tr("Host"));
    m_txtPort->setAccessibleName(tr("Port"));
    //: Tooltip of the host box
    m_txtHost->setToolTip(tr("The address of the computer the game runs on: 127.0.0.1 for this one."));

    m_cmbDevice = new QComboBox(this);
    m_cmbDevice->setObjectName(QStringLiteral("cmbDevice"));
    m_cmbDevice->setAccessibleName(tr("Device"));
    //: The device row of a usb2snes server when no device is chosen
    m_cmbDevice->addItem(tr("The first the server lists"), QString());
    //: Asks the usb2snes server for its devices
    m_cmdListDevices = new QPushButton(tr("&List Devices"), this);
    m_cmdListDevices->setObjectName(QStringLiteral("cmdListDevices"));

    QFormLayout *form = createForm();
    m_buttons = new QDialogButtonBox(this);
    //: Connects to the running game at the host and port given
    QPushButton *cmdConnect = m_buttons->addButton(tr("Co&nnect"), QDialogButtonBox::AcceptRole);
    cmdConnect->setObjectName(QStringLiteral("cmdConnect"));
    cmdConnect->setDefault(true);
    QPushButton *cancel =
        m_buttons->addButton(Messages::buttonText(Messages::Answer::Cancel), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_about);
    layout->addLayout(form);
    layout->addWidget(m_buttons);
}

// The boxes under their labels: kind, host, port, and the device with its button.
QFormLayout *ConnectGameDialog::createForm()
{
    //: The label of the list of kinds of connection
    auto *lblKind = new QLabel(tr("&Through:"), this);
    lblKind->setBuddy(m_cmbKind);
    //: The label of the box for the host
    auto *lblHost = new QLabel(tr("&Host:"), this);
    lblHost->setBuddy(m_txtHost);
    //: The label of the box for the port
    auto *lblPort = new QLabel(tr("&Port:"), this);
    lblPort->setBuddy(m_txtPort);
    //: The label of the list of a usb2snes server's devices
    m_lblDevice = new QLabel(tr("&Device:"), this);
    m_lblDevice->setBuddy(m_cmbDevice);
    auto *deviceRow = new QHBoxLayout;
    deviceRow->addWidget(m_cmbDevice, 1);
    deviceRow->addWidget(m_cmdListDevices);

    auto *form = new QFormLayout;
    form->addRow(lblKind, m_cmbKind);
    form->addRow(lblHost, m_txtHost);
    form->addRow(lblPort, m_txtPort);
    form->addRow(m_lblDevice, deviceRow);
    return form;
}

// What was connected to last: its kind, that kind's host and port, and the device.
void ConnectGameDialog::showRemembered()
{
    const QSettings settings;
    const LiveConnection::Kind kind = LiveConnection::kindOfKey(settings.value(KindKey).toString())
                                          .value_or(LiveConnection::Kind::RetroArch);
    m_shownKind = kind;
    m_cmbKind->setCurrentIndex(int(kind));
    m_txtHost->setText(settings.value(hostKey(kind), QStringLiteral("127.0.0.1")).toString());
    m_txtPort->setText(
        QString::number(settings.value(portKey(kind), LiveConnection::defaultPort(kind)).toUInt()));
    const QString device = settings.value(DeviceKey).toString();
    if (!device.isEmpty())
        m_cmbDevice->addItem(device, device);
    m_cmbDevice->setCurrentIndex(device.isEmpty() ? 0 : 1);
}

void ConnectGameDialog::connectControls()
{
    connect(m_cmdListDevices, &QPushButton::clicked, this, &ConnectGameDialog::listDevices);
    connect(m_buttons, &QDialogButtonBox::accepted, this, [this] {
        if (m_txtPort->hasAcceptableInput() && !m_txtHost->text().trimmed().isEmpty())
            accept();
    });
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_cmbKind, &QComboBox::currentIndexChanged, this, &ConnectGameDialog::kindChosen);
}

void ConnectGameDialog::kindChosen()
{
    const auto kind = LiveConnection::Kind(m_cmbKind->currentData().toInt());
    // A port that is the other kind's default becomes this kind's.
    if (m_txtPort->text() == QString::number(LiveConnection::defaultPort(m_shownKind)))
        m_txtPort->setText(QString::number(LiveConnection::defaultPort(kind)));
    m_shownKind = kind;
    const bool usb2snes = kind == LiveConnection::Kind::Usb2Snes;
    m_lblDevice->setVisible(usb2snes);
    m_cmbDevice->setVisible(usb2snes);
    m_cmdListDevices->setVisible(usb2snes);
    switch (kind) {
    case LiveConnection::Kind::RetroArch:
        //: Above the connection's boxes, for RetroArch
        m_about->setText(tr("RetroArch answers on this port when its Network Commands setting is on "
                            "(Settings, Network). The game must be running in it."));
        //: Tooltip of the port box, for RetroArch
        m_txtPort->setToolTip(tr("RetroArch's Network Command Port (55355 unless you changed it)."));
        break;
    case LiveConnection::Kind::Usb2Snes:
        //: Above the connection's boxes, for a usb2snes server
        m_about->setText(
            tr("A usb2snes server (QUsb2Snes or SNI) reaches a cartridge on a real console or an "
               "emulator. On a cartridge, a save may change only the cartridge's copy of work RAM: "
               "the program asks before it writes into one."));
        //: Tooltip of the port box, for a usb2snes server
        m_txtPort->setToolTip(tr("The usb2snes server's port (23074 for QUsb2Snes and SNI)."));
        break;
    case LiveConnection::Kind::Nwa:
        //: Above the connection's boxes, for an NWA emulator
        m_about->setText(
            tr("An emulator with emulator network access (NWA) answers on this port, 48879 or one "
               "of the nine after it. The game must be running in it."));
        //: Tooltip of the port box, for an NWA emulator
        m_txtPort->setToolTip(tr("The emulator's NWA port (48879 unless it uses another)."));
        break;
    }
}

void ConnectGameDialog::listDevices()
{
    QString error;
    const std::optional<QStringList> devices =
        LiveConnection::devices(m_txtHost->text().trimmed(), quint16(m_txtPort->text().toUInt()), &error);
    if (!devices) {
        Messages::warning(this, Messages::Topic::NotConnected, error);
        return;
    }
    const QString chosen = m_cmbDevice->currentData().toString();
    while (m_cmbDevice->count() > 1)
        m_cmbDevice->removeItem(1);
    for (const QString &device : *devices)
        m_cmbDevice->addItem(device, device);
    const int row = m_cmbDevice->findData(chosen);
    m_cmbDevice->setCurrentIndex(row >= 0 ? row : (devices->isEmpty() ? 0 : 1));
}

LiveConnection::Target ConnectGameDialog::target() const
{
    LiveConnection::Target target;
    target.kind = LiveConnection::Kind(m_cmbKind->currentData().toInt());
    target.host = m_txtHost->text().trimmed();
    target.port = quint16(m_txtPort->text().toUInt());
    if (target.kind == LiveConnection::Kind::Usb2Snes)
        target.device = m_cmbDevice->currentData().toString();
    return target;
}

void ConnectGameDialog::remember() const
{
    QSettings settings;
    const LiveConnection::Target chosen = target();
    settings.setValue(KindKey, LiveConnection::key(chosen.kind));
    settings.setValue(hostKey(chosen.kind), chosen.host);
    settings.setValue(portKey(chosen.kind), chosen.port);
    if (chosen.kind == LiveConnection::Kind::Usb2Snes)
        settings.setValue(DeviceKey, chosen.device);
}
