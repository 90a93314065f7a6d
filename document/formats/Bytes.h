#pragma once

#include "StateFormats.h"

#include <QByteArray>
#include <QString>

#include <optional>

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

} // namespace StateFormats
