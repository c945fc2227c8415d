// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QString>

#include <functional>

class QIODevice;

namespace beadstar {

// Writes the file at path through a temporary file and replaces the target
// only once every byte is on disk, so a failure leaves an existing file
// exactly as it was. write fills the device and returns an empty text, or
// why it could not. Returns an empty text on success, otherwise why the file
// was not written, in plain words.
QString writeFileAtomically(const QString& path, const std::function<QString(QIODevice&)>& write);

} // namespace beadstar
