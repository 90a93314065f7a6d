#pragma once

#include "StateFormats.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// What every decoder of the format layer shares: little-endian numbers, bytes shown to
// the user, and refusals.
namespace StateFormats
{

quint32 u32le(const QByteArray &bytes, qint64 at);
quint64 u64le(const QByteArray &bytes, qint64 at);
void putU32le(QByteArray &bytes, quint32 value);

// Whether the part [begin, end) of stream starts with magic.
bool startsWith(const QByteArray &stream, qint64 begin, qint64 end, const QByteArray &magic);

// Printable text for a few bytes the file holds where a name or a number was expected.
QString shown(const QByteArray &bytes);
// "it starts with the bytes 89 50 4E ...", or "it is empty".
QString hexStart(const QByteArray &bytes);

// Sets *problem; returns nullopt, so that a refusal is one return statement.
std::nullopt_t refuse(Problem *problem, Refusal refusal, const QString &text);
std::nullopt_t unusable(Problem *problem, const QString &text);
// A refusal of a whole state for its version or layout, which reading again cannot change.
std::nullopt_t unknownLayout(Problem *problem, const QString &text);

// A refusal of a state of a version the program was not tested with whose structure does
// not prove where WRAM lies: state is a clause naming it ("it is an ares state with the
// version text "v150""), why the check that failed.
std::nullopt_t untestedLayoutUnknown(Problem *problem, const QString &state, const QString &why);

// The numbers of a version such as "115.1" or "146", or nullopt for other text.
std::optional<std::vector<int>> dottedNumber(const QByteArray &text);

// A version the program was not tested with: version as the name shows it ("version 14"),
// subject as the note starts ("Snes9x snapshot version 14"), the versions tested ("1 to 12").
UntestedVersion untestedVersion(const QString &version, const QString &subject, const QString &tested,
                                bool newer);

} // namespace StateFormats
