#include "LiveConnection.h"

#include "NwaPort.h"
#include "RetroArchPort.h"
#include "Usb2SnesPort.h"

quint16 LiveConnection::defaultPort(Kind kind)
{
    switch (kind) {
    case Kind::RetroArch:
        return RetroArchPort::DefaultPort;
    case Kind::Usb2Snes:
        return Usb2SnesPort::DefaultPort;
    case Kind::Nwa:
        break;
    }
    return NwaPort::DefaultPort;
}

QString LiveConnection::kindName(Kind kind)
{
    switch (kind) {
    case Kind::RetroArch:
        //: A kind of connection to a running game, in the Connect dialog's list
        return tr("RetroArch network commands");
    case Kind::Usb2Snes:
        //: A kind of connection to a running game, in the Connect dialog's list
        return tr("usb2snes server (QUsb2Snes or SNI)");
    case Kind::Nwa:
        break;
    }
    //: A kind of connection to a running game, in the Connect dialog's list
    return tr("NWA emulator (emulator network access)");
}

QString LiveConnection::key(Kind kind)
{
    switch (kind) {
    case Kind::RetroArch:
        return QStringLiteral("retroarch");
    case Kind::Usb2Snes:
        return QStringLiteral("usb2snes");
    case Kind::Nwa:
        break;
    }
    return QStringLiteral("nwa");
}

std::optional<LiveConnection::Kind> LiveConnection::kindOfKey(const QString &key)
{
    for (const Kind kind : Kinds) {
        if (LiveConnection::key(kind) == key)
            return kind;
    }
    return std::nullopt;
}

std::unique_ptr<GameMemory> LiveConnection::open(const Target &target, QString *error)
{
    const quint16 port = target.port == 0 ? defaultPort(target.kind) : target.port;
    switch (target.kind) {
    case Kind::RetroArch: {
        // Its version tells RetroArch from anything else on the port.
        auto retroArch = std::make_unique<RetroArchPort>(target.host, port);
        if (!retroArch->version()) {
            *error = retroArch->errorString();
            return nullptr;
        }
        return retroArch;
    }
    case Kind::Usb2Snes:
        return std::make_unique<Usb2SnesPort>(target.host, port, target.device);
    case Kind::Nwa:
        break;
    }
    return std::make_unique<NwaPort>(target.host, port);
}

bool LiveConnection::isCartridge(const GameMemory &port)
{
    const auto *usb2snes = dynamic_cast<const Usb2SnesPort *>(&port);
    return usb2snes && usb2snes->isCartridge();
}

std::optional<QStringList> LiveConnection::devices(const QString &host, quint16 port, QString *error)
{
    return Usb2SnesPort::deviceList(host, port, error);
}
