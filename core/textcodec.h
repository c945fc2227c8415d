// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QString>
#include <QStringView>

namespace beadstar {

// The one shift of the codec. Saved readings and the stored reminder date are
// both written with it, so changing it makes every existing file and setting
// unreadable.
constexpr int kCodecShift = 7;

// The program's own character codec, used for saved readings and for the
// stored reminder date. Each character's Latin-1 code is shifted by
// kCodecShift and the result is reversed. A character outside Latin-1 counts
// as '?'; a character whose shifted code would leave 0..255 is left out.
QString encodeText(QStringView text);
QString decodeText(QStringView text);

} // namespace beadstar
