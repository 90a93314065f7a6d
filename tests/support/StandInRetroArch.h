#pragma once

#include "RequestPlan.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QUdpSocket>

#include <functional>
#include <optional>
#include <vector>

// RetroArch's command port as the tests need it: a UDP socket on the loopback interface
// that answers VERSION, GET_STATUS, READ_CORE_MEMORY, WRITE_CORE_MEMORY and PAUSE_TOGGLE
// as RetroArch 1.14 does, over 128 KiB of work RAM at $7E:0000. It answers in the event
// loop of the thread that made it, so that a test decides exactly which request meets
// which fault: faults are queued by the number of the request they hit (0 is the first
// request after the fault was queued), never by time. As RetroArch, it works in frames:
// each frame answers every request that came since the last, in order, and a
// PAUSE_TOGGLE takes at the start of the next frame, as the pause key does.
class StandInRetroArch final : public QObject
{
    Q_OBJECT
public:
    enum class Fault {
        Drop,          // no reply
        Late,          // the reply comes just before the next request's
        Twice,         // the reply comes twice
        Garbled,       // a reply with the right start and words that are no bytes
        FromElsewhere, // a reply with other bytes (or another game) comes from another port,
                       // then the true one
        Refused,       // "-1 no data for descriptor" (reads and writes)
        WriteSilently, // a write is done, and its reply lost
        Lost,          // the request is lost: not carried out, and no reply comes
        Short,         // a read's reply holds only the first half of the bytes asked, as
                       // where a memory ends
        Long,          // a read's reply holds one byte more than asked
        OtherAddress,  // a read's reply for the address 16 bytes on comes first, then the true one
        TakenLate,     // a PAUSE_TOGGLE takes only at the third frame after the one it came in
    };

    StandInRetroArch();

    quint16 port() const { return m_socket.localPort(); }
    QByteArray wram; // 128 KiB
    QString name = QStringLiteral("test");
    QString checksum = QStringLiteral("48f51227");
    bool contentless = false;
    bool paused = false;
    bool silent = false; // answers nothing at all
    // At least this many milliseconds from one frame to the next: a busy RetroArch, whose
    // late toggles take that much later in time. 0: a frame whenever a request comes.
    int frameTime = 0;
    QByteArray versionReply = "1.14.0";

    // Hits the next request that starts with command (any request when it is empty),
    // after skip more such requests.
    void fault(Fault fault, const QByteArray &command = {}, int skip = 0);
    // Runs change (the game moving on) just before answering that request.
    void before(const QByteArray &command, std::function<void()> change, int skip = 0);

    // Every request as it came, without its line end.
    std::vector<QByteArray> requests;
    // How many requests had come in together each time it answered.
    std::vector<size_t> together;
    int writesDone = 0;

private:
    void serve();
    QByteArray answer(const QByteArray &request, std::optional<Fault> fault);

    QUdpSocket m_socket;
    QUdpSocket m_elsewhere;
    RequestPlan<Fault, QByteArray> m_plan;
    std::optional<std::pair<QByteArray, std::pair<QHostAddress, quint16>>> m_held;
    qint64 m_frame = 0;
    std::vector<qint64> m_toggles; // the frames at which the toggles received take
    QElapsedTimer m_sinceFrame;
    QTimer m_nextFrame;
};

// Every time of day from first to last, second by second, as the program shows the time
// of an answer: what a message may name for an answer that came between the two.
inline QStringList timesShownBetween(const QDateTime &first, const QDateTime &last)
{
    QStringList times;
    for (QDateTime at = first.addMSecs(-first.time().msec()); at <= last; at = at.addSecs(1))
        times << QLocale().toString(at.time(), QLocale::ShortFormat);
    return times;
}
