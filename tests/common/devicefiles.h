// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace beadstar::testing {

// The kernel's memory devices, made afresh inside a test's own folder: one
// that takes every byte, and one that is always full (ENOSPC).
constexpr unsigned kMemoryDevices = 1;
constexpr unsigned kNullDevice = 3;
constexpr unsigned kFullDevice = 7;

// Makes a character device at path, as mknod(1) does. False where this
// process may not make one, or may not open it for writing once made (a
// folder on a file system mounted nodev); the caller then skips.
inline bool makeCharacterDevice(const QString& path, unsigned minor, unsigned major = kMemoryDevices)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mknod(name.constData(), S_IFCHR | 0666, makedev(major, minor)) != 0)
        return false;
    const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        ::unlink(name.constData());
        return false;
    }
    ::close(fd);
    return true;
}

// The device numbers of the file at path, or 0 when it is not a character
// device.
inline dev_t characterDevice(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISCHR(st.st_mode) ? st.st_rdev : 0;
}

inline bool isFifo(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// Opens the FIFO at path for reading without waiting for a writer, so that
// a writer never blocks and a FIFO replaced by a file reads as empty; -1
// when it cannot.
inline int openFifoReader(const QString& path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

// Everything a non-blocking reader of a FIFO can take from it now.
inline QByteArray drain(int fd)
{
    QByteArray bytes;
    char block[4096];
    ssize_t got;
    while ((got = ::read(fd, block, sizeof block)) > 0)
        bytes.append(block, got);
    return bytes;
}

// A file system of one page mounted at folder while this object lives;
// fill() then takes its last byte, so that every later write into it fails
// with ENOSPC. Only root may mount one: mounted() tells, and the caller
// skips otherwise. Declare it after the QTemporaryDir that holds folder, so
// that it is unmounted before the folder is removed.
class SmallFileSystem
{
public:
    explicit SmallFileSystem(const QString& folder)
        : m_folder(QFile::encodeName(folder))
    {
        m_mounted = QDir().mkpath(folder) && ::mount("tmpfs", m_folder.constData(), "tmpfs",
                                                     MS_NOSUID | MS_NODEV | MS_NOEXEC, "size=4k,mode=0777") == 0;
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return m_mounted; }

    // True once a write has failed with ENOSPC.
    bool fill() const
    {
        const int fd = ::open((m_folder + "/filler").constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(512, 'x');
        ssize_t written;
        do {
            written = ::write(fd, block.constData(), size_t(block.size()));
        } while (written > 0);
        const bool full = written < 0 && errno == ENOSPC;
        ::close(fd);
        return full;
    }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

} // namespace beadstar::testing
