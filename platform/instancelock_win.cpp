// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "platform/instancelock.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

// Why a byte-range lock on an open file, as on Linux the kernel's flock:
// - Windows drops the locks of a handle when the handle closes, which the
//   system does for every handle of a process that ends in any way, so a
//   crash or a kill from the Task Manager leaves nothing that keeps the next
//   copy out, whatever the file holds.
// - Two handles conflict even inside one process, so a second lock taken by
//   the same copy is refused as a second copy's would be.
// - A named mutex would do the same, but its name lives in the session's
//   namespace, where another program may squat it; the file lives in the
//   user's own local application-data folder.
// The handle is kept as a C library descriptor, as the POSIX form keeps its
// descriptor; closing the descriptor closes the handle.

namespace {

Q_LOGGING_CATEGORY(lcInstanceLock, "beadstar.instancelock")

bool cannotCheck(const QString& path, const char* what, DWORD error)
{
    qCWarning(lcInstanceLock).noquote()
        << u"Cannot check for another running copy with %1 (%2: error %3); starting anyway."_s.arg(
               QDir::toNativeSeparators(path), QString::fromLatin1(what), QString::number(error));
    return true;
}

HANDLE openLockFile(const std::wstring& path)
{
    // Shared for reading, writing and deleting, so that the file can be
    // looked at; the lock, not the sharing, keeps the second copy out. Not
    // inherited: a program we start must not keep the lock after we end.
    // FILE_FLAG_OPEN_REPARSE_POINT: a link planted at the path is opened as
    // itself and then refused, instead of making us create a file elsewhere.
    return ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

// For people who look at the file; nothing here reads it back.
void writeOwner(HANDLE handle)
{
    const QByteArray pid = QByteArray::number(qint64(::GetCurrentProcessId())) + "\r\n";
    // The lock covers a range far beyond the file's bytes, so writing them
    // is not blocked by it.
    ::SetFilePointer(handle, 0, nullptr, FILE_BEGIN);
    ::SetEndOfFile(handle);
    DWORD written = 0;
    ::WriteFile(handle, pid.constData(), DWORD(pid.size()), &written, nullptr);
}

} // namespace

InstanceLock::InstanceLock(const QString& path)
    : m_path(path)
{}

InstanceLock::~InstanceLock()
{
    if (m_fd >= 0)
        ::_close(m_fd);
}

bool InstanceLock::tryLock()
{
    if (m_fd >= 0)
        return true;
    const std::wstring path = QDir::toNativeSeparators(QFileInfo(m_path).absoluteFilePath()).toStdWString();
    HANDLE handle = openLockFile(path);
    if (handle == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_PATH_NOT_FOUND) {
        // The local application-data folder may not hold ours yet.
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        handle = openLockFile(path);
    }
    if (handle == INVALID_HANDLE_VALUE)
        return cannotCheck(m_path, "open", ::GetLastError());

    BY_HANDLE_FILE_INFORMATION information;
    if (!::GetFileInformationByHandle(handle, &information) ||
        (information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0 ||
        ::GetFileType(handle) != FILE_TYPE_DISK) {
        ::CloseHandle(handle);
        return cannotCheck(m_path, "not a file", ERROR_INVALID_PARAMETER);
    }

    // A range past any byte the file will hold: locked bytes cannot be read
    // or written through other handles, and the owner's number stays
    // readable this way.
    OVERLAPPED range{};
    range.Offset = 0;
    range.OffsetHigh = 0x40000000;
    if (!::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &range)) {
        const DWORD error = ::GetLastError();
        ::CloseHandle(handle);
        if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) {
            qCInfo(lcInstanceLock).noquote()
                << u"Another copy is running; it holds %1."_s.arg(QDir::toNativeSeparators(m_path));
            return false;
        }
        return cannotCheck(m_path, "LockFileEx", error);
    }

    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDWR | _O_NOINHERIT);
    if (fd < 0) {
        ::CloseHandle(handle);
        return cannotCheck(m_path, "descriptor", ERROR_TOO_MANY_OPEN_FILES);
    }
    m_fd = fd;
    writeOwner(handle);
    return true;
}

bool InstanceLock::isLocked() const
{
    return m_fd >= 0;
}

QString InstanceLock::defaultPath()
{
    // The user's local application-data folder (not the roaming one: a lock
    // belongs to one machine).
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (folder.isEmpty())
        return QDir::tempPath() + u"/beadstar/beadstar.lock"_s;
    return folder + u"/beadstar/beadstar.lock"_s;
}

} // namespace beadstar
