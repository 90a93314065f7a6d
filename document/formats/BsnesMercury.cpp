#include "BsnesMercury.h"

#include "Bsnes.h"
#include "Bytes.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace StateFormats
{

namespace
{

constexpr quint32 MercuryVersion = 27;
constexpr qint64 MercuryHeaderLength = 600;
constexpr qint64 MercuryProfileAt = 584;
constexpr qint64 MercuryBeforeWram = 10315;
// Cartridge RAM sizes up to 256 KiB.
constexpr int LargestCartridgeRamShift = 8;

struct Profile {
    const char *name;
    qint64 afterWram;
};
constexpr std::array<Profile, 3> Profiles{{
    {"Accuracy", 147697},
    {"Balanced", 233861},
    {"Performance", 178954},
}};

} // namespace

bool recogniseBsnesMercury(const QByteArray &stream, qint64 begin, qint64 end)
{
    return startsWith(stream, begin, end, BsnesSignature) && end - begin >= 8 &&
           u32le(stream, begin + 4) < BsnesShortestBlob;
}

std::optional<Found> findInBsnesMercury(const QByteArray &stream, qint64 begin, qint64 end, Place,
                                        Problem *problem)
{
    const qint64 length = end - begin;
    if (length < MercuryHeaderLength)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem,
                        QCoreApplication::translate(
                            "StateFormats", "it is a bsnes-mercury state, but it is cut off in its header"));
    const quint32 version = u32le(stream, begin + 4);
    if (version != MercuryVersion)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unknownLayout(problem,
                             QCoreApplication::translate(
                                 "StateFormats",
                                 "it is a bsnes-mercury state of version %1, which this program does not "
                                 "know (it knows version %2)")
                                 .arg(version)
                                 .arg(MercuryVersion));
    const QByteArray profileField = stream.mid(begin + MercuryProfileAt, 16);
    const QByteArray profile = profileField.left(profileField.indexOf('\0'));
    const auto known =
        std::find_if(Profiles.begin(), Profiles.end(), [&](const Profile &p) { return profile == p.name; });
    if (known == Profiles.end())
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unknownLayout(
            problem,
            QCoreApplication::translate(
                "StateFormats",
                "it is a bsnes-mercury state, but of the profile \"%1\", which this program does not know")
                .arg(shown(profile)));
    // The cartridge's RAM is the one part of the state whose length differs from game
    // to game. Its length is what the rest leaves; it must be one a cartridge header
    // can give, or WRAM cannot be found for sure.
    const qint64 cartridgeRam =
        length - MercuryHeaderLength - MercuryBeforeWram - WramSize - known->afterWram;
    if (!isCartridgeRamSize(cartridgeRam, LargestCartridgeRamShift))
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem,
                        QCoreApplication::translate(
                            "StateFormats", "it is a bsnes-mercury state, but its length (%1 bytes) leaves "
                                            "%2 bytes for the cartridge's RAM, "
                                            "which no cartridge has, so where its work RAM lies cannot be "
                                            "known for sure (a cartridge with an extra chip?)")
                            .arg(length)
                            .arg(cartridgeRam));
    return Found{begin + MercuryHeaderLength + cartridgeRam + MercuryBeforeWram,
                 QLatin1StringView(known->name), std::nullopt};
}

} // namespace StateFormats
