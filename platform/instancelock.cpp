#include "instancelock.h"

#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

InstanceLock::InstanceLock(const QString& path)
    : m_lock(path)
{
    // Age says nothing about whether the owner still runs: a copy may stay
    // open for weeks. Only a dead owner makes the lock stale.
    m_lock.setStaleLockTime(0);
}

bool InstanceLock::tryLock()
{
    return m_lock.isLocked() || m_lock.tryLock();
}

bool InstanceLock::isLocked() const
{
    return m_lock.isLocked();
}

QString InstanceLock::defaultPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Without a usable runtime folder the lock goes to the temporary folder
    // under a per-user name; a path at the root could never be created and
    // every start would look like a second copy.
    if (folder.isEmpty())
        return QDir::tempPath() + u"/beadstar-%1.lock"_s.arg(getuid());
    return folder + u"/beadstar.lock"_s;
}

} // namespace beadstar
