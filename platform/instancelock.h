// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QString>

namespace beadstar {

// Keeps the program to one running copy per user with a kernel lock on a
// file, held for as long as this object lives. The kernel lets go of the
// lock when the owner ends in any way, so nothing left in the file can keep
// a later copy out; what the file holds does not matter.
class InstanceLock
{
public:
    explicit InstanceLock(const QString& path);
    ~InstanceLock();

    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when this copy may run: it now holds the lock (or already did),
    // or the lock cannot be checked at all. False only when another copy
    // holds it.
    bool tryLock();
    // True only while this copy really holds the lock.
    bool isLocked() const;

    // The per-user lock of the real program, in the runtime folder.
    static QString defaultPath();

private:
    QString m_path;
    int m_fd = -1;
};

} // namespace beadstar
