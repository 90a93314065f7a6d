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

} // namespace StateFormats
