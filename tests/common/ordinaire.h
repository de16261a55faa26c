// Writes that file modes must stop, made as an ordinary user. Root, which
// CI runs as, is not stopped by file modes, so as root the program under
// test runs as the user "nobody" (uid 65534), through setpriv.
#pragma once

#include <QFile>
#include <QStandardPaths>
#include <QStringList>

#include <optional>

#include <unistd.h>

namespace Ordinaire
{

// What to put before a command to run it as an ordinary user: nothing when
// the test is not root; no command at all when root has no setpriv.
inline std::optional<QStringList> prefixe()
{
    if (geteuid() != 0)
        return QStringList();
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        return std::nullopt;
    return QStringList{setpriv, QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                       QStringLiteral("--clear-groups")};
}

// Modes for the owner and for everyone else alike.
inline constexpr QFile::Permissions lecture = QFile::ReadOwner | QFile::ReadOther;
inline constexpr QFile::Permissions ecriture = QFile::WriteOwner | QFile::WriteOther;
inline constexpr QFile::Permissions passage = QFile::ExeOwner | QFile::ExeOther;

} // namespace Ordinaire
