// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "core/reading.h"

#include <QString>

namespace beadstar {

// The longest file name Linux file systems take, in bytes of UTF-8.
constexpr qsizetype kMaxFileNameBytes = 255;

// The file name Save and the exports propose for a reading: the person's
// name and the sign as the person reads it ("Asha Rao - Leo.bsr"), or the
// sign alone without a name ("Leo.bsr"). suffix comes without its dot.
//
// Characters that file systems refuse (/ \ : * ? " < > | and control
// characters) become "_"; blanks become single spaces; blanks and dots at
// either end of the name go, since a leading dot hides a file and some file
// systems refuse a trailing one. A name that Windows would take for a device
// ("nul.txt", "COM1.x") gets a leading "_". A name that leaves nothing is
// no name. A
// long name is cut after a whole character, so that the file name stays
// within kMaxFileNameBytes.
QString proposedFileName(const Reading& reading, const QString& suffix);

} // namespace beadstar
