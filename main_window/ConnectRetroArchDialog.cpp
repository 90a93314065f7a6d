#include "ConnectRetroArchDialog.h"

#include "Messages.h"
#include "RetroArchPort.h"
#include "WindowKeys.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace
{

// The constructor reads under these keys and remember() writes under them; changing one loses the
// value a user has stored.
const QString HostKey = QStringLiteral("retroarch/host");
const QString PortKey = QStringLiteral("retroarch/port");

} // namespace

ConnectRetroArchDialog::ConnectRetroArchDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ConnectRetroArchDialog"));
    //: The title of the window that connects to a running RetroArch
    setWindowTitle(tr("Connect to RetroArch"));

    //: Above the connection's boxes
    auto *about = new QLabel(tr("RetroArch answers on this port when its Network Commands setting is on "
                                "(Settings, Network). The game must be running in it."),
                             this);
    about->setWordWrap(true);

    const QSettings settings;
    m_txtHost = new QLineEdit(settings.value(HostKey, QStringLiteral("127.0.0.1")).toString(), this);
    m_txtHost->setObjectName(QStringLiteral("txtHost"));
    // A stored port that is no number turns into 0 here, which the validator below does not
    // accept, so Connect waits for another.
    m_txtPort =
        new QLineEdit(QString::number(settings.value(PortKey, RetroArchPort::DefaultPort).toUInt()), this);
    m_txtPort->setObjectName(QStringLiteral("txtPort"));
    // The validator keeps letters out but lets unfinished text stand, such as an empty box or "0";
    // that is why Connect checks again.
    m_txtPort->setValidator(new QIntValidator(1, 65535, m_txtPort));
    m_txtPort->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    //: The label of the box for RetroArch's host
    auto *lblHost = new QLabel(tr("&Host:"), this);
    lblHost->setBuddy(m_txtHost);
    //: The label of the box for RetroArch's command port
    auto *lblPort = new QLabel(tr("&Port:"), this);
    lblPort->setBuddy(m_txtPort);
    m_txtHost->setAccessibleName(tr("Host"));
    m_txtPort->setAccessibleName(tr("Port"));
    //: Tooltip of the host box
    m_txtHost->setToolTip(tr("The address of the computer RetroArch runs on: 127.0.0.1 for this one."));
    //: Tooltip of the port box
    m_txtPort->setToolTip(tr("RetroArch's Network Command Port (55355 unless you changed it)."));

    auto *form = new QFormLayout;
    form->addRow(lblHost, m_txtHost);
    form->addRow(lblPort, m_txtPort);

    auto *buttons = new QDialogButtonBox(this);
    //: Connects to RetroArch at the host and port given
    QPushButton *cmdConnect = buttons->addButton(tr("Co&nnect"), QDialogButtonBox::AcceptRole);
    cmdConnect->setObjectName(QStringLiteral("cmdConnect"));
    cmdConnect->setDefault(true);
    QPushButton *cancel =
        buttons->addButton(Messages::buttonText(Messages::Answer::Cancel), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    // With a blank host or a port outside 1 to 65535 the click does nothing and the dialog stays
    // open.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (m_txtPort->hasAcceptableInput() && !m_txtHost->text().trimmed().isEmpty())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addLayout(form);
    layout->addWidget(buttons);
    WindowKeys::install(this);
}

QString ConnectRetroArchDialog::host() const
{
    return m_txtHost->text().trimmed();
}

quint16 ConnectRetroArchDialog::port() const
{
    // An accepted port is at most 65535 and fits 16 bits; an empty box gives 0.
    return quint16(m_txtPort->text().toUInt());
}

void ConnectRetroArchDialog::remember() const
{
    QSettings settings;
    // Stores the trimmed host, so spaces typed around it do not come back.
    settings.setValue(HostKey, host());
    settings.setValue(PortKey, port());
}
