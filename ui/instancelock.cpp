#include "instancelock.h"

#include <QStandardPaths>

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

QString InstanceLock::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + u"/beadstar.lock"_s;
}

} // namespace beadstar
