// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

class QIODevice;

namespace beadstar {

// What a write does with a FIFO that nobody reads yet.
enum class FifoReader
{
    // Fail at once, saying so: a window must not freeze on a FIFO.
    Required,
    // Wait for one, as a shell's `>` does: the command line was told to
    // write there.
    AwaitedIfMissing,
};

// Writes the file at path. write lays the bytes out first (into memory),
// and returns an empty text, or why it could not.
//
// A new file, or an existing regular file, is written under a temporary
// name and put in place only once every byte is on disk, so a failure
// leaves an existing file exactly as it was; the replacement keeps the old
// file's mode, and its owner and group where this process may set them.
// Links at the end of path are followed as the kernel follows them for a
// shell's `>`, link protection included whatever the system's setting: a
// link in a sticky, world-writable folder (such as /tmp) that belongs
// neither to this user nor to the folder's owner is refused, as is a loop;
// otherwise the link stays and the file it points to is replaced.
// An existing target that is not a regular file (a FIFO, a device, this
// process's own standard output named as /dev/stdout) is never replaced:
// the bytes are written into it as it is.
//
// Returns an empty text on success, otherwise why the file was not written,
// in plain words of the person's language.
QString writeFileAtomically(const QString& path, const std::function<QString(QIODevice&)>& write,
                            FifoReader fifoReader = FifoReader::Required);

// Writes every byte to the open descriptor fd, going on after interruptions
// and short writes. Returns 0 once all of them went out, otherwise the errno
// of the failure (ENOSPC for a device that takes nothing more and does not
// say why). A pipe without a reader (EPIPE) or a file-size limit (EFBIG)
// fails the write like any other error: the signal the system raises for
// them is taken here, whatever this process does with such signals.
int writeToDescriptor(int fd, QByteArrayView bytes);

// Makes every write of the program, Qt's own included (the settings),
// report a pipe without a reader or a file-size limit as a failed write
// instead of ending the program. Programs started later (the browser) get
// the system's default handling back.
void turnWriteSignalsIntoErrors();

// Why a write failed, for errno error: the common reasons in the program's
// own translated words, anything else in the system's.
QString writeFailureReason(int error);

} // namespace beadstar
