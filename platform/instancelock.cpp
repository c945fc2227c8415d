// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "platform/instancelock.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

// Why flock on an open file, and not the alternatives:
// - A flock lock belongs to the open file description. The kernel drops it
//   when the last descriptor of that description closes, which includes
//   the owner dying in any way, so a crash or SIGKILL leaves nothing that
//   keeps the next copy out, whatever the file holds. Two opens of the file
//   conflict even inside one process.
// - fcntl record locks belong to the process: closing any other descriptor
//   of the same file (a QFile that merely reads it) silently drops the lock,
//   and a second lock in the same process succeeds instead of conflicting.
// - A local socket that a second copy connects to needs the stale socket
//   file of a dead owner removed, which brings back the very race between
//   "owner gone" and "new owner" that the kernel lock avoids; the abstract
//   namespace is shared by all users, so another user could squat the name.
// The file itself is never removed, not even on a clean exit: removing it
// while another copy has it open but not yet locked would let that copy and
// a third one, which creates a fresh file, both run.

namespace {

Q_LOGGING_CATEGORY(lcInstanceLock, "beadstar.instancelock")

int openRetrying(const QByteArray& path, int flags)
{
    int fd;
    do {
        fd = ::open(path.constData(), flags, 0600);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int openLockFile(const QByteArray& path)
{
    // O_NOFOLLOW: a symlink planted at the path (the fallback lies in the
    // shared temporary folder) must not make us create or write a file
    // elsewhere. O_CLOEXEC: a program we start, such as the browser, must
    // not inherit the descriptor and with it keep the lock after we end.
    // O_NONBLOCK: a FIFO planted at the path must not hang the start.
    const int flags = O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = openRetrying(path, O_RDWR | flags);
    // The lock needs no write access; a file we may only read still serves.
    if (fd < 0 && errno == EACCES)
        fd = openRetrying(path, O_RDONLY | flags);
    return fd;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// For people who look at the file; nothing here reads it back.
void writeOwner(int fd)
{
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    if (::ftruncate(fd, 0) != 0)
        return;
    ssize_t written;
    do {
        written = ::pwrite(fd, pid.constData(), size_t(pid.size()), 0);
    } while (written < 0 && errno == EINTR);
}

// When the lock cannot be checked at all (no folder we may create, a file
// that is not ours or not a file, a file system without locks), the copy
// runs: a second copy is a small harm, while refusing would lock the user
// out until someone repairs the folder by hand.
bool cannotCheck(const QString& path, const char* what, int error)
{
    qCWarning(lcInstanceLock).noquote()
        << u"Cannot check for another running copy with %1 (%2: %3); starting anyway."_s.arg(
               path, QString::fromLatin1(what), QString::fromLocal8Bit(std::strerror(error)));
    return true;
}

} // namespace

InstanceLock::InstanceLock(const QString& path)
    : m_path(path)
{}

InstanceLock::~InstanceLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool InstanceLock::tryLock()
{
    if (m_fd >= 0)
        return true;
    const QByteArray path = QFile::encodeName(m_path);
    // If the file is removed or replaced between our open and our lock, we
    // would hold a lock on a file the next copy never sees; then start over.
    for (int round = 0; round < 3; ++round) {
        int fd = openLockFile(path);
        if (fd < 0 && errno == ENOENT) {
            // The runtime folder may not exist yet; it is private to the user.
            const QByteArray folder = QFile::encodeName(QFileInfo(m_path).absolutePath());
            if (::mkdir(folder.constData(), 0700) == 0 || errno == EEXIST)
                fd = openLockFile(path);
        }
        if (fd < 0)
            return cannotCheck(m_path, "open", errno);

        struct stat opened;
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid()) {
            // Another user's file could be held locked by them for ever.
            ::close(fd);
            return cannotCheck(m_path, "not a file of this user", EPERM);
        }

        int locked;
        do {
            locked = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) {
                // Tells someone at a terminal which file to look at if no
                // copy seems to run.
                qCInfo(lcInstanceLock).noquote() << u"Another copy is running; it holds %1."_s.arg(m_path);
                return false;
            }
            return cannotCheck(m_path, "flock", error);
        }

        struct stat named;
        if (::lstat(path.constData(), &named) == 0 && sameFile(opened, named)) {
            m_fd = fd;
            // Files in the runtime folder that are not touched for hours may
            // be cleaned away unless they carry the sticky bit; the copy may
            // run for weeks.
            ::fchmod(fd, S_IRUSR | S_IWUSR | S_ISVTX);
            writeOwner(fd);
            return true;
        }
        ::close(fd);
    }
    return cannotCheck(m_path, "the file keeps being replaced", EAGAIN);
}

bool InstanceLock::isLocked() const
{
    return m_fd >= 0;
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
