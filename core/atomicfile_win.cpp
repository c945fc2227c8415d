// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

// The Windows form of the atomic file writer. What is not a file on disk (the
// NUL and CON devices, a serial port, a named pipe under \\.\pipe\) is written
// into as it is and never replaced; everything else goes through a save file
// that replaces the target only once every byte is on disk.

#include "core/atomicfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

#include <cerrno>

#include <io.h>
#include <windows.h>

namespace beadstar {

using namespace Qt::Literals::StringLiterals;

namespace {

QString notWritten(const QString& shownPath, const QString& reason)
{
    return QCoreApplication::translate("AtomicFile", "The file %1 could not be written: %2.").arg(shownPath, reason);
}

std::wstring nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// Named pipes live in their own namespace; opening one only to ask what it is
// would take one of its server's instances, so the name alone decides.
bool isPipeName(const QString& path)
{
    const QString native = QDir::toNativeSeparators(path);
    return native.startsWith(u"\\\\.\\pipe\\"_s, Qt::CaseInsensitive) ||
           native.startsWith(u"\\\\?\\pipe\\"_s, Qt::CaseInsensitive);
}

// True when path names something that exists and is not a file or folder on
// a disk: a device such as NUL, CON or COM1 (under any folder, with or
// without an extension where Windows still takes those names) or a pipe.
bool isDeviceOrPipe(const QString& path)
{
    if (isPipeName(path))
        return true;
    // No access asked for: this only looks at the object, it reads nothing.
    const HANDLE handle =
        ::CreateFileW(nativePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    const DWORD type = ::GetFileType(handle);
    ::CloseHandle(handle);
    return type == FILE_TYPE_CHAR || type == FILE_TYPE_PIPE;
}

// The system's own words for a Windows error code.
QString windowsErrorText(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length =
        ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString said = length > 0 ? QString::fromWCharArray(text, int(length)).trimmed() : QString();
    ::LocalFree(text);
    // The sentence it is put in has its own full stop.
    while (said.endsWith(u'.'))
        said.chop(1);
    return said.isEmpty() ? u"error %1"_s.arg(error) : said;
}

int errnoFromWindows(DWORD error)
{
    switch (error) {
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
        return EPIPE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_INVALID_HANDLE:
        return EBADF;
    default:
        return EIO;
    }
}

int writeToHandle(HANDLE handle, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        // WriteFile takes at most 4 GiB at once; a block of 1 MiB keeps a
        // console or a pipe from refusing one very large write.
        const DWORD block = DWORD(std::min<qsizetype>(bytes.size() - done, 1 << 20));
        DWORD written = 0;
        if (!::WriteFile(handle, bytes.data() + done, block, &written, nullptr))
            return errnoFromWindows(::GetLastError());
        if (written == 0)
            return ENOSPC;
        done += written;
    }
    return 0;
}

// A device or a pipe: the bytes are laid out first, then written into it.
QString writeInto(const QString& path, const std::function<QString(QIODevice&)>& write)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QString refusal = write(buffer);
    if (!refusal.isEmpty())
        return notWritten(shownPath, refusal);

    const std::wstring name = nativePath(path);
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (;;) {
        handle = ::CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        // Every instance of a pipe busy: wait for one, as a writer from a
        // shell would.
        if (handle == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_PIPE_BUSY &&
            ::WaitNamedPipeW(name.c_str(), NMPWAIT_WAIT_FOREVER))
            continue;
        break;
    }
    if (handle == INVALID_HANDLE_VALUE)
        return notWritten(shownPath, windowsErrorText(::GetLastError()));
    const int error = writeToHandle(handle, bytes);
    ::CloseHandle(handle);
    return error == 0 ? QString() : notWritten(shownPath, writeFailureReason(error));
}

} // namespace

// A named pipe is written as a shell's `>` would, waiting for a free
// instance; Windows has no FIFO in the file system to wait on otherwise.
QString writeFileAtomically(const QString& path, const std::function<QString(QIODevice&)>& write, FifoReader)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    if (isDeviceOrPipe(path))
        return writeInto(path, write);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return QCoreApplication::translate("AtomicFile", "The file %1 could not be created: %2.")
            .arg(shownPath, file.errorString());
    }
    const QString refusal = write(file);
    // A write error may only show when the buffer is flushed; committing after
    // it would replace the old file with a short or empty one.
    if (!refusal.isEmpty() || file.error() != QFileDevice::NoError || !file.flush()) {
        const QString reason = !refusal.isEmpty() ? refusal : file.errorString();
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
    // Straight to the system's handle: the C library's descriptors translate
    // line ends in text mode, and the bytes of a PDF or a picture must stay
    // as they are.
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (handle == INVALID_HANDLE_VALUE)
        return EBADF;
    return writeToHandle(handle, bytes);
}

// Windows raises no signal for a pipe without a reader or a size limit: the
// write already fails with an error.
void turnWriteSignalsIntoErrors() {}

} // namespace beadstar
