// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "core/atomicfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <array>
#include <cerrno>
#include <csignal>
#include <optional>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace beadstar {

using namespace Qt::Literals::StringLiterals;

namespace {

// As many links as the kernel follows in one path.
constexpr int kMaxLinks = 40;

QString notWritten(const QString& shownPath, const QString& reason)
{
    return QCoreApplication::translate("AtomicFile", "The file %1 could not be written: %2.").arg(shownPath, reason);
}

QString notCreated(const QString& shownPath, const QString& reason)
{
    return QCoreApplication::translate("AtomicFile", "The file %1 could not be created: %2.").arg(shownPath, reason);
}

QString notReplaced(const QString& shownPath, const QString& reason)
{
    return QCoreApplication::translate("AtomicFile", "The file %1 could not be replaced: %2.").arg(shownPath, reason);
}

// The descriptor path names when it is one of this process's own open
// descriptors, as /dev/stdout, /dev/fd/1 and /proc/self/fd/1 do. Such a path
// is a link to whatever the descriptor has open; following the link to a
// regular file and replacing that would not write to the descriptor at all,
// and would throw away what a `>>` had appended to.
std::optional<int> ownDescriptor(const QString& path)
{
    static const QRegularExpression descriptorPath(
        QRegularExpression::anchoredPattern(u"/proc/(\\d+)(?:/task/\\d+)?/fd/(\\d+)"_s));
    QString current = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    for (int link = 0; link < kMaxLinks; ++link) {
        // The folders resolved, the last name as it stands: /dev/fd/1 becomes
        // /proc/<pid>/fd/1, and /dev/stdout stays a link to look into.
        const QFileInfo entry(current);
        const QString folder = QFileInfo(entry.path()).canonicalFilePath();
        if (folder.isEmpty())
            return std::nullopt;
        current = folder + u'/' + entry.fileName();
        const QRegularExpressionMatch match = descriptorPath.match(current);
        if (match.hasMatch()) {
            if (match.captured(1).toLongLong() != ::getpid())
                return std::nullopt;
            const int fd = match.captured(2).toInt();
            return ::fcntl(fd, F_GETFD) != -1 ? std::optional(fd) : std::nullopt;
        }
        const QFileInfo named(current);
        if (!named.isSymLink())
            return std::nullopt;
        current = named.symLinkTarget();
    }
    return std::nullopt;
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.first(slash);
}

// The kernel's protection of links in shared folders (fs.protected_symlinks):
// a link in a sticky, world-writable folder is followed only by its owner,
// or when it belongs to the folder's owner. Otherwise another user could
// plant a link in /tmp and have this process write wherever it points.
bool mayFollow(const struct stat& link, const struct stat& folder)
{
    const bool sharedFolder = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !sharedFolder || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

struct Target
{
    QByteArray path; // the file the links at the end of the path lead to
    int error = 0;   // why they cannot be followed
    bool refusedLink = false;
};

// Follows the links at the end of path one at a time, as the kernel would,
// applying its link protection even where the system has it switched off.
Target followLinks(const QByteArray& path)
{
    QByteArray current = path;
    for (int followed = 0;; ++followed) {
        struct stat entry;
        if (::lstat(current.constData(), &entry) != 0)
            return {current, errno == ENOENT ? 0 : errno};
        if (!S_ISLNK(entry.st_mode))
            return {current, 0};
        if (followed == kMaxLinks)
            return {current, ELOOP};
        const QByteArray folder = folderOf(current);
        struct stat folderEntry;
        if (::stat(folder.constData(), &folderEntry) != 0)
            return {current, errno};
        if (!mayFollow(entry, folderEntry))
            return {current, EACCES, true};
        std::array<char, 4096> target;
        const ssize_t length = ::readlink(current.constData(), target.data(), target.size());
        if (length < 0)
            return {current, errno};
        if (size_t(length) == target.size())
            return {current, ENAMETOOLONG};
        const QByteArray next(target.data(), length);
        current = next.startsWith('/') ? next : folder + '/' + next;
    }
}

// Signals that would end the program between the moment the new file is
// named and the moment it replaces the old one, leaving the temporary name
// behind. They wait until the file is in place.
class TerminationSignalsHeld
{
public:
    TerminationSignalsHeld()
    {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGALRM})
            sigaddset(&held, signal);
        pthread_sigmask(SIG_BLOCK, &held, &m_old);
    }
    ~TerminationSignalsHeld() { pthread_sigmask(SIG_SETMASK, &m_old, nullptr); }
    TerminationSignalsHeld(const TerminationSignalsHeld&) = delete;
    TerminationSignalsHeld& operator=(const TerminationSignalsHeld&) = delete;

private:
    sigset_t m_old;
};

// A FIFO, a device or a socket: the target is written into, never replaced.
QString writeInto(const QByteArray& path, const QString& shownPath, std::optional<int> descriptor,
                  const QByteArray& bytes, FifoReader fifoReader)
{
    int fd = descriptor.value_or(-1);
    if (!descriptor) {
        // Without O_NONBLOCK the open waits until a reader opens a FIFO, as
        // writing into one from a shell does; with it, a FIFO nobody reads
        // fails at once with ENXIO.
        const int wait = fifoReader == FifoReader::Required ? O_NONBLOCK : 0;
        do {
            fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | wait);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0 && errno == ENXIO) {
            struct stat target;
            if (::stat(path.constData(), &target) == 0 && S_ISFIFO(target.st_mode))
                return notWritten(shownPath, QCoreApplication::translate("AtomicFile", "no program reads from it"));
        }
        if (fd < 0)
            return notWritten(shownPath, writeFailureReason(errno));
        if (wait != 0)
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    }
    int error = writeToDescriptor(fd, bytes);
    // Our own descriptor stays open for whoever writes to it next.
    if (!descriptor && ::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    return error == 0 ? QString() : notWritten(shownPath, writeFailureReason(error));
}

// The replacement is created by this process, so it belongs to this process's
// user and group; root (or a user in the file's group) may hand it back.
void keepOwnerAndMode(int fd, const struct stat& old)
{
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0)
            static_cast<void>(::fchown(fd, uid_t(-1), old.st_gid));
    }
    // After the change of owner, which may clear the set-ID bits.
    static_cast<void>(::fchmod(fd, old.st_mode & 07777));
}

mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// A name beside target for the new file, not yet taken.
QByteArray temporaryName(const QByteArray& target)
{
    return target + '.' + QByteArray::number(QRandomGenerator::global()->generate64() % 2176782336u, 36);
}

// The new file, still without a name where the file system allows it (so
// that nothing is left behind whatever ends the program while it is
// written), otherwise under a temporary name beside the target.
struct NewFile
{
    int fd = -1;
    QByteArray temporaryPath; // empty while the file has no name
};

NewFile createNewFile(const QByteArray& target)
{
    const QByteArray folder = folderOf(target);
    int fd = -1;
    do {
        fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    // Naming it later goes through /proc.
    if (fd >= 0 && ::access("/proc/self/fd", X_OK) == 0)
        return {fd, {}};
    if (fd >= 0) {
        ::close(fd);
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        return {-1, {}};
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = temporaryName(target);
        do {
            fd = ::open(name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0666);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0 || errno != EEXIST)
            return {fd, fd >= 0 ? name : QByteArray()};
    }
    return {-1, {}};
}

// Puts the written file in target's place. Returns 0 or the errno.
int putInPlace(NewFile& file, const QByteArray& target, bool replacing)
{
    const TerminationSignalsHeld held;
    if (file.temporaryPath.isEmpty()) {
        const QByteArray unnamed = "/proc/self/fd/" + QByteArray::number(file.fd);
        // A new file gets its name in one step.
        if (!replacing && ::linkat(AT_FDCWD, unnamed.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) == 0)
            return 0;
        if (!replacing && errno != EEXIST)
            return errno;
        for (int attempt = 0; attempt < 100 && file.temporaryPath.isEmpty(); ++attempt) {
            const QByteArray name = temporaryName(target);
            if (::linkat(AT_FDCWD, unnamed.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0)
                file.temporaryPath = name;
            else if (errno != EEXIST)
                return errno;
        }
        if (file.temporaryPath.isEmpty())
            return EEXIST;
    }
    if (::rename(file.temporaryPath.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(file.temporaryPath.constData());
        return error;
    }
    return 0;
}

QString replaceFile(const QByteArray& target, const QString& shownPath, const struct stat* old, const QByteArray& bytes)
{
    NewFile file = createNewFile(target);
    if (file.fd < 0) {
        const QString reason = writeFailureReason(errno);
        return old != nullptr ? notReplaced(shownPath, reason) : notCreated(shownPath, reason);
    }
    if (old != nullptr)
        keepOwnerAndMode(file.fd, *old);
    else if (!file.temporaryPath.isEmpty())
        ::fchmod(file.fd, 0666 & ~currentUmask());
    int error = writeToDescriptor(file.fd, bytes);
    // Every byte on disk before the old file goes; a file system that cannot
    // sync (EINVAL) has nothing to wait for.
    if (error == 0 && ::fdatasync(file.fd) != 0 && errno != EINVAL)
        error = errno;
    if (error == 0)
        error = putInPlace(file, target, old != nullptr);
    else if (!file.temporaryPath.isEmpty())
        ::unlink(file.temporaryPath.constData());
    ::close(file.fd);
    if (error == 0)
        return {};
    const QString reason = writeFailureReason(error);
    if (error == ENOSPC || error == EFBIG || error == EIO || error == EPIPE)
        return notWritten(shownPath, reason);
    return old != nullptr ? notReplaced(shownPath, reason) : notCreated(shownPath, reason);
}

} // namespace

QString writeFileAtomically(const QString& path, const std::function<QString(QIODevice&)>& write, FifoReader fifoReader)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    // Laid out first, so that a reader at the other end of a FIFO is not
    // kept waiting on the work and a failure to lay it out touches nothing.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        const QString refusal = write(buffer);
        if (!refusal.isEmpty())
            return notWritten(shownPath, refusal);
    }
    const QByteArray name = QFile::encodeName(path);
    if (const std::optional<int> descriptor = ownDescriptor(path))
        return writeInto(name, shownPath, descriptor, bytes, fifoReader);

    const Target target = followLinks(name);
    if (target.refusedLink) {
        return notWritten(shownPath, QCoreApplication::translate(
                                         "AtomicFile", "it is a link that another user left in a shared folder"));
    }
    if (target.error != 0)
        return notWritten(shownPath, writeFailureReason(target.error));
    struct stat old;
    if (::stat(target.path.constData(), &old) != 0) {
        if (errno != ENOENT)
            return notWritten(shownPath, writeFailureReason(errno));
        return replaceFile(target.path, shownPath, nullptr, bytes);
    }
    if (S_ISDIR(old.st_mode))
        return notWritten(shownPath, writeFailureReason(EISDIR));
    if (!S_ISREG(old.st_mode))
        return writeInto(target.path, shownPath, std::nullopt, bytes, fifoReader);
    return replaceFile(target.path, shownPath, &old, bytes);
}

int writeToDescriptor(int fd, QByteArrayView bytes)
{
    // SIGPIPE (no reader) and SIGXFSZ (a file-size limit) are held while
    // writing, and one that the write raised is taken off again, so that
    // the write fails with EPIPE or EFBIG and nothing ends the program.
    sigset_t raised;
    sigemptyset(&raised);
    sigaddset(&raised, SIGPIPE);
    sigaddset(&raised, SIGXFSZ);
    sigset_t old;
    pthread_sigmask(SIG_BLOCK, &raised, &old);
    sigset_t pendingBefore;
    sigpending(&pendingBefore);

    int error = 0;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            break;
        }
        if (written == 0) {
            error = ENOSPC;
            break;
        }
        done += written;
    }

    for (const int signal : {SIGPIPE, SIGXFSZ}) {
        if (sigismember(&old, signal) || sigismember(&pendingBefore, signal))
            continue;
        sigset_t pendingNow;
        sigpending(&pendingNow);
        if (!sigismember(&pendingNow, signal))
            continue;
        sigset_t one;
        sigemptyset(&one);
        sigaddset(&one, signal);
        const timespec noWait{};
        while (sigtimedwait(&one, nullptr, &noWait) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return error;
}

namespace {

void ignoreSignal(int) {}

} // namespace

void turnWriteSignalsIntoErrors()
{
    // A handler that does nothing, rather than SIG_IGN: an ignored signal
    // stays ignored in every program this one starts, a handler does not.
    struct sigaction action = {};
    action.sa_handler = ignoreSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGPIPE, &action, nullptr);
    sigaction(SIGXFSZ, &action, nullptr);
}

} // namespace beadstar
