#pragma once

#include <QLockFile>
#include <QString>

namespace beadstar {

// Keeps the program to one running copy per user. The lock file holds the
// owner's process id, so a lock left behind by a copy that crashed or was
// killed is taken over instead of locking the user out for good.
class InstanceLock
{
public:
    explicit InstanceLock(const QString& path);

    // True when this copy now holds the lock (or already did).
    bool tryLock();
    bool isLocked() const;

    // The per-user lock of the real program, in the runtime folder.
    static QString defaultPath();

private:
    QLockFile m_lock;
};

} // namespace beadstar
