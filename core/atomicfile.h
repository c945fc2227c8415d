// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

class QIODevice;

namespace beadstar {

// Writes the file at path. A new file, or an existing regular file (for a
// link: the file it points to, the link itself kept), is written through a
// temporary file that replaces the target only once every byte is on disk,
// so a failure leaves an existing file exactly as it was; the replacement
// keeps the old file's mode, and its owner and group where this process may
// set them. An existing target that is not a regular file (a FIFO, a
// device, this process's own standard output named as /dev/stdout) is never
// replaced: the bytes are written into it as it is, as a shell's `>` would.
// write fills the device and returns an empty text, or why it could not.
// Returns an empty text on success, otherwise why the file was not written,
// in plain words.
QString writeFileAtomically(const QString& path, const std::function<QString(QIODevice&)>& write);

// Writes every byte to the open descriptor fd, going on after interruptions
// and short writes. Returns 0 once all of them went out, otherwise the errno
// of the failure (ENOSPC for a device that takes nothing more and does not
// say why).
int writeToDescriptor(int fd, QByteArrayView bytes);

} // namespace beadstar
