// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "core/atomicfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace beadstar {

using namespace Qt::Literals::StringLiterals;

namespace {

QString notWritten(const QString& shownPath, const QString& reason)
{
    return QCoreApplication::translate("AtomicFile", "The file %1 could not be written: %2.").arg(shownPath, reason);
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
    // As many links as the kernel follows in one path.
    for (int link = 0; link < 40; ++link) {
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

// A FIFO, a device or a socket: the target is written into, never replaced.
// The bytes are laid out first, so that a reader at the other end of a FIFO
// is not kept waiting on the work.
QString writeInto(const QString& path, std::optional<int> descriptor, const std::function<QString(QIODevice&)>& write)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QString refusal = write(buffer);
    if (!refusal.isEmpty())
        return notWritten(shownPath, refusal);

    int fd = descriptor.value_or(-1);
    if (!descriptor) {
        // Blocks until a reader opens a FIFO, as writing into one from a
        // shell does.
        do {
            fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0)
            return notWritten(shownPath, qt_error_string(errno));
    }
    int error = writeToDescriptor(fd, bytes);
    // Our own descriptor stays open for whoever writes to it next.
    if (!descriptor && ::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    return error == 0 ? QString() : notWritten(shownPath, qt_error_string(error));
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

} // namespace

QString writeFileAtomically(const QString& path, const std::function<QString(QIODevice&)>& write)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    if (const std::optional<int> descriptor = ownDescriptor(path))
        return writeInto(path, descriptor, write);
    struct stat old;
    const bool exists = ::stat(QFile::encodeName(path).constData(), &old) == 0;
    // A folder is left to the save file, which refuses it.
    if (exists && !S_ISREG(old.st_mode) && !S_ISDIR(old.st_mode))
        return writeInto(path, std::nullopt, write);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return QCoreApplication::translate("AtomicFile", "The file %1 could not be created: %2.")
            .arg(shownPath, file.errorString());
    }
    if (exists)
        keepOwnerAndMode(file.handle(), old);
    errno = 0;
    const QString refusal = write(file);
    // A write error may only show when the buffer is flushed; committing after
    // it would replace the old file with a short or empty one.
    if (!refusal.isEmpty() || file.error() != QFileDevice::NoError || !file.flush()) {
        // Qt reports a failed flush as "Unknown error"; the system's own
        // reason ("File too large", "No space left on device") says more.
        const QString reason = !refusal.isEmpty() ? refusal : errno != 0 ? qt_error_string(errno) : file.errorString();
        file.cancelWriting();
        return notWritten(shownPath, reason);
    }
    if (!file.commit()) {
        return QCoreApplication::translate("AtomicFile", "The file %1 could not be replaced: %2.")
            .arg(shownPath, file.errorString());
    }
    return {};
}

int writeToDescriptor(int fd, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return ENOSPC;
        done += written;
    }
    return 0;
}

} // namespace beadstar
