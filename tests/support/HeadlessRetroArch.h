#pragma once

// RetroArch as the tests and the benchmarks run it: headless, with Debian's bsnes-mercury
// cores, driven through its network command port on the loopback interface, running our
// own test program (tools/make-test-rom).
//
// The Windows build's tests run under wine on the building machine, whose RetroArch is a
// Linux program. Wine does start a Linux program through CreateProcess (and so QProcess),
// but hands back no process that follows it: QProcess sees it start and never end, reads
// none of its output, and the process id it gets is wine's own, so RetroArch could be
// neither waited for nor ended from the test. There CTest starts RetroArch before the
// test and ends it afterwards (headless-retroarch beside this file, the fixture
// headless_retroarch), and the test reads the port from the file the fixture names in
// LUMENWARD_HEADLESS_RETROARCH. The command port is a UDP port on the loopback interface,
// which a Windows program under wine reaches as it reaches a Windows one.

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTest>
#include <QUdpSocket>

#include <functional>

inline const QString Cores = QStringLiteral("/usr/lib/x86_64-linux-gnu/libretro");

// Makes our test program; empty text on success, the reason otherwise.
inline QString makeRom(const QString &rom, int sramKiB = 0)
{
    QProcess maker;
    maker.start(QStringLiteral("python3"), {QStringLiteral(LUMENWARD_SOURCE_DIR "/tools/make-test-rom"), rom,
                                            QStringLiteral("--sram-kib"), QString::number(sramKiB)});
    if (!maker.waitForFinished(30000) || maker.exitCode() != 0)
        return QStringLiteral("tools/make-test-rom failed: %1")
            .arg(QString::fromLocal8Bit(maker.readAllStandardError()));
    return {};
}

// A UDP socket on the loopback interface, for RetroArch's command port. It waits without
// an event loop, so that a benchmark's loop measures the exchange alone.
class CommandPort final
{
public:
    CommandPort() { m_socket.bind(QHostAddress(QHostAddress::LocalHost), 0); }

    // A port nobody listens on now, for RetroArch to take.
    static quint16 freePort()
    {
        QUdpSocket probe;
        probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
        return probe.localPort();
    }

    void send(quint16 port, const QByteArray &command) const
    {
        m_socket.writeDatagram(command, QHostAddress(QHostAddress::LocalHost), port);
    }

    // The answer to command, or empty after a short wait.
    QByteArray ask(quint16 port, const QByteArray &command) const
    {
        send(port, command);
        if (!m_socket.hasPendingDatagrams() && !m_socket.waitForReadyRead(300))
            return {};
        // The longest reply, to a read of 2048 bytes, is about 6 KiB.
        QByteArray answer(qMax<qint64>(m_socket.pendingDatagramSize(), 64 * 1024), Qt::Uninitialized);
        const qint64 got = m_socket.readDatagram(answer.data(), answer.size());
        return got > 0 ? answer.first(got).trimmed() : QByteArray();
    }

private:
    mutable QUdpSocket m_socket;
};

inline bool waitFor(const std::function<bool()> &done, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QTest::qWait(100);
    }
    return true;
}

// RetroArch running headless with a bsnes-mercury core, its states saved into
// folder/states; it is told to quit, and ended when it does not, as this goes.
//
// Under wine it is the one the fixture started, on our test program with the balanced
// core, uncompressed states and no cartridge RAM: the folder given is not used, the
// fixture's folder holds the state and the log, and the fixture ends it.
class RetroArch final
{
public:
#ifdef Q_OS_WIN
    explicit RetroArch(const QDir &) {}
#else
    explicit RetroArch(const QDir &folder) : m_folder(folder), m_port(CommandPort::freePort()) {}
    ~RetroArch()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        send("QUIT");
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
#endif
    RetroArch(const RetroArch &) = delete;
    RetroArch &operator=(const RetroArch &) = delete;

#ifdef Q_OS_WIN
    // Finds the RetroArch the fixture started and waits until it answers: empty text, or
    // why not.
    QString startOnTestProgram(const QString &profile, bool compressed, int sramKiB = 0)
    {
        const QString file = qEnvironmentVariable("LUMENWARD_HEADLESS_RETROARCH");
        if (file.isEmpty())
            return QStringLiteral("LUMENWARD_HEADLESS_RETROARCH names no file: CTest's fixture "
                                  "headless_retroarch starts RetroArch for the Windows build");
        QFile started(file);
        if (!started.open(QIODevice::ReadOnly))
            return QStringLiteral("%1 cannot be read (%2): the fixture headless_retroarch did not start "
                                  "RetroArch")
                .arg(file, started.errorString());
        const QJsonObject facts = QJsonDocument::fromJson(started.readAll()).object();
        m_folder = QDir(QFileInfo(file).absolutePath());
        m_port = quint16(facts.value(QStringLiteral("port")).toInt());
        m_state = m_folder.filePath(QStringLiteral("states/test.state"));
        const auto described = [](const QString &core, bool packed, int kib) {
            return QStringLiteral("the %1 core, %2 states and %3 KiB of cartridge RAM")
                .arg(core, packed ? QStringLiteral("compressed") : QStringLiteral("plain"))
                .arg(kib);
        };
        const QString found = described(facts.value(QStringLiteral("profile")).toString(),
                                        facts.value(QStringLiteral("compressed")).toBool(),
                                        facts.value(QStringLiteral("sramKiB")).toInt());
        if (found != described(profile, compressed, sramKiB))
            return QStringLiteral("the fixture started RetroArch with %1, not %2")
                .arg(found, described(profile, compressed, sramKiB));
        if (!waitFor([&] { return !ask("VERSION").isEmpty(); }, 10000))
            return QStringLiteral("RetroArch did not answer on its command port %1:\n").arg(m_port) +
                   log().right(2000);
        return {};
    }
#else
    // Makes our test program (test.sfc in the folder) and starts it on that: empty text, or
    // why not.
    QString startOnTestProgram(const QString &profile, bool compressed, int sramKiB = 0)
    {
        const QString rom = m_folder.filePath(QStringLiteral("test.sfc"));
        const QString made = makeRom(rom, sramKiB);
        return made.isEmpty() ? start(profile, compressed, rom) : made;
    }

    // Starts it with the core of profile on rom and waits until it answers on its
    // command port: empty text, or why not.
    QString start(const QString &profile, bool compressed, const QString &rom)
    {
        m_state = m_folder.filePath(QStringLiteral("states/") + QFileInfo(rom).completeBaseName() +
                                    QStringLiteral(".state"));
        QFile config(m_folder.filePath(QStringLiteral("retroarch.cfg")));
        if (!m_folder.mkpath(QStringLiteral("states")) || !config.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot set RetroArch up in %1").arg(m_folder.path());
        // The fixture for the Windows build (headless-retroarch) writes the same.
        const QList<std::pair<const char *, QString>> settings{
            {"video_driver", QStringLiteral("null")},
            {"audio_driver", QStringLiteral("null")},
            {"input_driver", QStringLiteral("null")},
            {"joypad_driver", QStringLiteral("null")},
            {"menu_driver", QStringLiteral("null")},
            {"midi_driver", QStringLiteral("null")},
            {"libretro_directory", Cores},
            {"libretro_info_path", QStringLiteral("/usr/share/libretro/info")},
            {"network_cmd_enable", QStringLiteral("true")},
            {"network_cmd_port", QString::number(m_port)},
            {"savestate_directory", m_folder.filePath(QStringLiteral("states"))},
            {"savefile_directory", m_folder.path()},
            {"system_directory", m_folder.path()},
            {"savestate_file_compression", compressed ? QStringLiteral("true") : QStringLiteral("false")},
            {"savestate_thumbnail_enable", QStringLiteral("false")},
            {"quit_press_twice", QStringLiteral("false")},
            {"config_save_on_exit", QStringLiteral("false")},
            {"pause_nonactive", QStringLiteral("false")},
            {"history_list_enable", QStringLiteral("false")},
        };
        for (const auto &[key, value] : settings)
            config.write(QStringLiteral("%1 = \"%2\"\n").arg(QLatin1StringView(key), value).toUtf8());
        config.close();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_FATAL_WARNINGS"), QStringLiteral("0"));
        environment.insert(QStringLiteral("HOME"), m_folder.path());
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setStandardOutputFile(m_folder.filePath(QStringLiteral("retroarch.log")));
        m_process.start(QStringLiteral("retroarch"),
                        {QStringLiteral("--verbose"), QStringLiteral("--config"), config.fileName(),
                         QStringLiteral("-L"),
                         Cores + QStringLiteral("/bsnes_mercury_%1_libretro.so").arg(profile), rom});
        if (!waitFor([&] { return !ask("VERSION").isEmpty(); }, 60000))
            return QStringLiteral("RetroArch did not answer on its command port:\n") + log().right(2000);
        return {};
    }
#endif

    // Where SAVE_STATE writes the state.
    const QString &statePath() const
    {
        return m_state;
    }
    quint16 port() const
    {
        return m_port;
    }
    void send(const QByteArray &command) const
    {
        m_commands.send(m_port, command);
    }
    QByteArray ask(const QByteArray &command) const
    {
        return m_commands.ask(m_port, command);
    }

    // Everything it logged so far.
    QString log() const
    {
        QFile file(m_folder.filePath(QStringLiteral("retroarch.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }
    // How many saves of the state it began so far (it logs each one).
    qsizetype savesLogged()
    {
        QFile file(m_folder.filePath(QStringLiteral("retroarch.log")));
        if (file.open(QIODevice::ReadOnly) && file.seek(m_logRead)) {
            const QByteArray more = file.readAll();
            const qsizetype lines = more.lastIndexOf('\n') + 1;
            m_savesLogged += more.first(lines).count("Saving state \"" + QFile::encodeName(m_state) + '"');
            m_logRead += lines;
        }
        return m_savesLogged;
    }

private:
    QDir m_folder;
    quint16 m_port = 0;
    QString m_state;
    qint64 m_logRead = 0;
    qsizetype m_savesLogged = 0;
    CommandPort m_commands;
#ifndef Q_OS_WIN
    QProcess m_process;
#endif
};
