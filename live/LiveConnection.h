#pragma once

#include "GameMemory.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The kinds of port a running game is reached through, and how one is opened: the one
// place that knows every port, for the Connect dialog, the command line and the tests.
class LiveConnection final
{
    Q_DECLARE_TR_FUNCTIONS(LiveConnection)

public:
    enum class Kind { RetroArch, Usb2Snes, Nwa };
    static constexpr Kind Kinds[] = {Kind::RetroArch, Kind::Usb2Snes, Kind::Nwa};

    struct Target {
        Kind kind = Kind::RetroArch;
        QString host = QStringLiteral("127.0.0.1");
        quint16 port = 0;
        QString device; // a usb2snes server's device; empty: the first it lists
    };

    static quint16 defaultPort(Kind kind);
    // For the user: "RetroArch network commands".
    static QString kindName(Kind kind);
    // What the settings and the command line call it: "retroarch", "usb2snes", "nwa".
    static QString key(Kind kind);
    static std::optional<Kind> kindOfKey(const QString &key);

    // The port to target, ready for LiveGame::connect (which asks what runs); nullptr,
    // with the reason in *error, when nothing answers as that kind of port.
    static std::unique_ptr<GameMemory> open(const Target &target, QString *error);
    // Whether the port reaches a cartridge on a real console rather than an emulator.
    static bool isCartridge(const GameMemory &port);
    // The devices a usb2snes server lists; nullopt, with the reason in *error.
    static std::optional<QStringList> devices(const QString &host, quint16 port, QString *error);
};
