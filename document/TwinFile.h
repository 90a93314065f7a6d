#pragma once

#include "FileSystem.h"

#include <QByteArray>
#include <QString>

// A new file beside a state file, in the same folder, that takes the state file's
// owner, group, mode and extended attributes (ACLs included): a packed state's new
// version is written into it, flushed, and swapped in for the state file with one
// atomic exchange of names (see swapIn). Until the swap the state file is untouched; a twin that is
// not swapped in is removed when it goes. Each step answers how it ended; error() gives
// the errno of a step that failed.
class TwinFile final
{
public:
    // target: the state file's real path (symbolic links resolved).
    explicit TwinFile(const QString &target);
    ~TwinFile();
    TwinFile(const TwinFile &) = delete;
    TwinFile &operator=(const TwinFile &) = delete;

    enum class Made {
        Ready,       // the twin exists and carries what the original does
        CannotCarry, // the system refused the owner, mode or an attribute: no twin is left
        Failed,      // no new file can be made in the folder
    };
    Made make(int original);
    // Whether name, in the folder of target, is a twin's: one a pass ended by force may
    // have left behind (FileSystem::removeLeftovers).
    static bool isLeftover(const QByteArray &name, const QString &target);

    enum class Filled { Done, WriteFailed, FlushFailed, ExamineFailed, CloseFailed };
    // Writes bytes into the twin, flushes and closes it. *written: how many went in.
    Filled fill(const QByteArray &bytes, qint64 *written);

    enum class Swapped {
        Exchanged,  // the twin has the path; what the path held is under displacedName()
        MovedAside, // the file system cannot exchange: what the path held was moved to
                    // displacedName(), and then the twin took the path
        Overtaken,  // as MovedAside, but another file took the path in between: the twin
                    // did not go in, and the path holds that file
        Failed,     // the path holds what it held; when displacedName() is not empty, the
                    // file was moved aside and could not be put back: it is there
    };
    // Swaps the twin in with one atomic exchange of names. Where the file system has no
    // exchange, the file at the path is moved aside first and the twin then takes the
    // path only if nothing else took it meanwhile (FileSystem::placeWithoutReplacing), so
    // that another program's save is never replaced unseen.
    Swapped swapIn();
    // Gives the twin the path where nothing is (a state file that was deleted): MovedAside
    // when it took the path, Overtaken when another file took it first, or Failed.
    Swapped placeNew();
    // Whether the twin went in as a copy (a file system that can neither rename without
    // replacing nor link): the path then names a new file, identity(), into which another
    // program may have written at the same moment.
    bool copied() const { return m_copied; }

    // The twin's identity, known once it is filled and kept when it goes in.
    FileIdentity identity() const { return m_identity; }
    // After a swap, the name of what the path held until then.
    const QByteArray &displacedName() const { return m_displaced; }
    // Removes what the path held, after a swap.
    void removeDisplaced();
    int error() const { return m_error; }

private:
    Swapped placeTwin();

    QByteArray m_target;
    QByteArray m_name;
    QByteArray m_displaced;
    QByteArray m_heldDisplaced; // the key its lock is held under, while it is
    int m_fd = -1;
    int m_error = 0;
    bool m_swapped = false;
    bool m_copied = false;
    FileIdentity m_identity;
};
