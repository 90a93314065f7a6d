#pragma once

#include <QString>

// The names the program gives itself; its settings and its backups folder are found
// under them (~/.local/share/<organisation>/<application>/backups).
namespace ApplicationNames
{

inline QString organisation()
{
    return QStringLiteral("Lumenward");
}

inline QString application()
{
    return QStringLiteral("Lumenward Save State Editor");
}

} // namespace ApplicationNames
