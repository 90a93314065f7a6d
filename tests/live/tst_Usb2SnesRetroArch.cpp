// A save into the game the real RetroArch runs, through a usb2snes server: LiveGame,
// Usb2SnesPort, a WebSocket, the stand-in server, and RetroArch's command port, which the
// stand-in speaks to as QUsb2Snes does in front of RetroArch (each PutAddress one
// WRITE_CORE_MEMORY, so that a write too long for RetroArch would wreck its work RAM as
// it does there). What the game holds afterwards is read from RetroArch itself.

#include "Backups.h"
#include "DocumentTestSupport.h"
#include "HeadlessRetroArch.h"
#include "LiveGame.h"
#include "RegionIndex.h"
#include "RetroArchPort.h"
#include "StandInUsb2Snes.h"
#include "StateFormats.h"
#include "Usb2SnesPort.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace
{

const FieldAt Hp{Region::characterBlockOffset(1), Width::Word};
const FieldAt Level{Region::characterBlockOffset(1) + 8, Width::Byte};
const std::array<FieldAt, 2> Fields{Hp, Level};

qint64 wramAt(const FieldAt &field)
{
    return field.offset - StateFormats::ZsnesWram;
}

} // namespace

class TestUsb2SnesRetroArch final : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void aSaveReachesRetroArch();
};

void TestUsb2SnesRetroArch::initTestCase()
{
#ifndef Q_OS_WIN
    // Nothing is skipped: a machine without RetroArch fails here with the reason. Under
    // wine the fixture that starts RetroArch fails so instead.
    QStringList missing;
    if (QStandardPaths::findExecutable(QStringLiteral("retroarch")).isEmpty())
        missing << QStringLiteral("retroarch");
    if (!QFileInfo::exists(Cores + QStringLiteral("/bsnes_mercury_balanced_libretro.so")))
        missing << QStringLiteral("libretro-bsnes-mercury-balanced");
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        missing << QStringLiteral("python3");
    if (!missing.isEmpty())
        QFAIL(qPrintable(QStringLiteral("tools/ensure-packages --test installs what this test runs: %1")
                             .arg(missing.join(u' '))));
#endif
}

// The fields a save changes, and nothing else of all 128 KiB of work RAM (our test program
// never writes there itself); then a write four times longer than one PutAddress may be,
// whole in RetroArch's work RAM, the rest of it untouched.
void TestUsb2SnesRetroArch::aSaveReachesRetroArch()
{
    QDir(Backups::folder()).removeRecursively();
    QTemporaryDir dir;
    RetroArch retroarch{QDir(dir.path())};
    const QString started = retroarch.startOnTestProgram(QStringLiteral("balanced"), false);
    QVERIFY2(started.isEmpty(), qPrintable(started));
    RetroArchPort direct(QStringLiteral("127.0.0.1"), retroarch.port());
    const auto workRam = [&direct]() -> std::optional<QByteArray> {
        const GameMemory::Span whole{0, StateFormats::WramSize};
        const std::optional<std::vector<QByteArray>> read = direct.read({&whole, 1}, nullptr);
        return read ? std::optional(read->front()) : std::nullopt;
    };

    StandInUsb2Snes server;
    server.gameName = [&direct]() -> std::optional<QString> {
        const std::optional<GameMemory::Content> content = direct.content();
        return content ? std::optional(content->name) : std::nullopt;
    };
    server.readMemory = [&direct](qint64 offset, qint64 size) -> std::optional<QByteArray> {
        const GameMemory::Span span{offset, size};
        const std::optional<std::vector<QByteArray>> read = direct.read({&span, 1}, nullptr);
        return read ? std::optional(read->front()) : std::nullopt;
    };
    // A write goes as one command, and its reply is not waited for (a PutAddress has none):
    // RetroArch carries out its commands in order, so the read after it sees it done.
    CommandPort writes;
    server.writeMemory = [&](qint64 offset, const QByteArray &bytes) {
        QByteArray command = "WRITE_CORE_MEMORY " + QByteArray::number(0x7E0000 + offset, 16);
        for (const char byte : bytes)
            command += ' ' + QByteArray::number(uchar(byte), 16).rightJustified(2, '0');
        writes.send(retroarch.port(), command + '\n');
        return true;
    };

    const std::optional<QByteArray> before = workRam();
    QVERIFY2(before, qPrintable(direct.errorString()));
    QString error;
    std::unique_ptr<LiveGame> game = LiveGame::connect(
        std::make_unique<Usb2SnesPort>(QStringLiteral("127.0.0.1"), server.port(), QString()), &error);
    QVERIFY2(game, qPrintable(error));
    QCOMPARE(game->path(), QStringLiteral("test (RetroArch via QUsb2Snes)"));
    const std::optional<std::vector<int>> baseline = game->read(Fields);
    QVERIFY2(baseline, qPrintable(game->errorString()));
    QCOMPARE((*baseline)[1], int(uchar((*before)[wramAt(Level)])));

    const int level = (*baseline)[1] == 77 ? 78 : 77;
    const std::array<FieldChange, 2> changes{{{0, 4321}, {1, level}}};
    QCOMPARE(game->write(Fields, *baseline, changes), StatePass::WriteOutcome::Written);
    QByteArray expected = *before;
    qToLittleEndian<qint16>(4321, expected.data() + wramAt(Hp));
    expected[wramAt(Level)] = char(level);
    std::optional<QByteArray> after = workRam();
    QVERIFY2(after, qPrintable(direct.errorString()));
    COMPARE_BYTES(*after, expected);
    QVERIFY(Fixture::read(game->backupMade()) == *before);

    QByteArray bytes(2048, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(0x30 + i % 97);
    Usb2SnesPort port(QStringLiteral("127.0.0.1"), server.port(), QStringLiteral("RetroArch Localhost"));
    QVERIFY2(port.write(0x0D00, bytes, nullptr), qPrintable(port.errorString()));
    expected.replace(0x0D00, bytes.size(), bytes);
    after = workRam();
    QVERIFY2(after, qPrintable(direct.errorString()));
    COMPARE_BYTES(*after, expected);
    QCOMPARE(server.putSizes.size(), size_t(2 + 4)); // the two fields, then four pieces
    QVERIFY(*std::max_element(server.putSizes.begin(), server.putSizes.end()) <= Usb2SnesPort::LongestWrite);
}

QTEST_GUILESS_MAIN(TestUsb2SnesRetroArch)
#include "tst_Usb2SnesRetroArch.moc"
