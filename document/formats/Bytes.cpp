#include "Bytes.h"

#include <QCoreApplication>
#include <QStringList>
#include <QtEndian>

#include <algorithm>

namespace StateFormats
{

quint32 u32le(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(bytes.constData() + at));
}

quint64 u64le(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<quint64>(reinterpret_cast<const uchar *>(bytes.constData() + at));
}

void putU32le(QByteArray &bytes, quint32 value)
{
    uchar at[4];
    qToLittleEndian(value, at);
    bytes.append(reinterpret_cast<const char *>(at), 4);
}

bool startsWith(const QByteArray &stream, qint64 begin, qint64 end, const QByteArray &magic)
{
    return end - begin >= magic.size() && QByteArrayView(stream).sliced(begin, magic.size()) == magic;
}

QString shown(const QByteArray &bytes)
{
    QString text;
    for (const char c : bytes) {
        const auto u = uchar(c);
        text += u >= 0x20 && u < 0x7F ? QString(QLatin1Char(char(u)))
                                      : QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
    }
    return text;
}

QString hexStart(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        //: What a file that is no state holds: a clause that ends "The file "x" is not a ZSNES save state,
        //: nor
        //: ...: <clause>."
        return QCoreApplication::translate("StateFormats", "it is empty");
    QStringList shownBytes;
    for (qsizetype i = 0; i < std::min<qsizetype>(bytes.size(), 8); ++i)
        shownBytes << QStringLiteral("%1").arg(uchar(bytes[i]), 2, 16, QLatin1Char('0')).toUpper();
    //: What a file that is no state holds: a clause that ends "The file "x" is not a ZSNES save state, nor
    //: ...: <clause>."; %1 = up to eight bytes in hexadecimal
    return QCoreApplication::translate("StateFormats", "it starts with the bytes %1")
        .arg(shownBytes.join(u' '));
}

std::nullopt_t refuse(Problem *problem, Refusal refusal, const QString &text)
{
    *problem = {refusal, text};
    return std::nullopt;
}

std::nullopt_t unusable(Problem *problem, const QString &text)
{
    return refuse(problem, Refusal::Unusable, text);
}

std::nullopt_t unknownLayout(Problem *problem, const QString &text)
{
    *problem = {Refusal::Unusable, text, true};
    return std::nullopt;
}

std::nullopt_t untestedLayoutUnknown(Problem *problem, const QString &state, const QString &why)
{
    //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."; %1 =
    //: the state and its version, a clause ("it is an ares state with the version text "v150""), %2 = the
    //: check of the known layout that failed, a clause
    return unknownLayout(
        problem, QCoreApplication::translate("StateFormats",
                                             "%1, which this program was not tested with; this program "
                                             "does not know its layout yet: %2")
                     .arg(state, why));
}

std::optional<std::vector<int>> dottedNumber(const QByteArray &text)
{
    std::vector<int> parts;
    for (const QByteArray &part : text.split('.')) {
        if (part.isEmpty() || part.size() > 6 ||
            !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        parts.push_back(part.toInt());
    }
    return parts;
}

UntestedVersion untestedVersion(const QString &version, const QString &subject, const QString &tested,
                                bool newer)
{
    QString note;
    if (newer) {
        //: The format label's tooltip; %1 = the version ("Snes9x snapshot version 14"), %2 = the versions
        //: tested ("1 to 12")
        note = QCoreApplication::translate(
            "StateFormats", "%1 is newer than the versions this program was tested with (%2). It found the "
                            "work RAM by the state's own structure; a save is checked and read back as for "
                            "any state.");
    } else {
        //: The format label's tooltip; %1 = the version ("Mednafen 1.30.0"), %2 = the versions tested
        //: ("1.29.0, 1.32.0")
        note = QCoreApplication::translate(
            "StateFormats", "%1 is not among the versions this program was tested with (%2). It found the "
                            "work RAM by the state's own structure; a save is checked and read back as for "
                            "any state.");
    }
    return {version, note.arg(subject, tested), newer};
}

} // namespace StateFormats
