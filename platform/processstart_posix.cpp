// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "platform/processstart.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

// A standard descriptor the program was started without (`>&-`) would be
// handed to the next file opened, a font or the PDF, and the reading meant
// for standard output would be written into it. Held open read-only, it
// turns every write into a failure that is reported instead.
void prepareStandardStreams()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int held = ::open("/dev/null", O_RDONLY);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

RuntimeFolderStandIn::RuntimeFolderStandIn()
{
    const QByteArray named = qgetenv("XDG_RUNTIME_DIR");
    struct stat folder;
    if (!named.isEmpty() && ::stat(named.constData(), &folder) == 0 && S_ISDIR(folder.st_mode) &&
        folder.st_uid == ::geteuid() && (folder.st_mode & 07777) == S_IRWXU)
        return;
    m_folder.emplace(QDir::tempPath() + u"/beadstar-XXXXXX"_s);
    if (!m_folder->isValid()) {
        m_folder.reset();
        return;
    }
    m_old = named;
    m_wasSet = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_folder->path()));
}

RuntimeFolderStandIn::~RuntimeFolderStandIn()
{
    if (!m_folder)
        return;
    if (m_wasSet)
        qputenv("XDG_RUNTIME_DIR", m_old);
    else
        qunsetenv("XDG_RUNTIME_DIR");
}

} // namespace beadstar
