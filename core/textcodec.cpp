// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "core/textcodec.h"

#include <algorithm>

namespace beadstar {

namespace {

// Latin-1 stands in for the single-byte code page; anything it cannot hold
// becomes '?', one per character even when the character takes a surrogate
// pair.
QString shifted(QStringView text, int shift)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        int code = ch.unicode();
        if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        }
        if (code > 0xFF) {
            code = '?';
        }
        const int shiftedCode = code + shift;
        if (shiftedCode >= 0 && shiftedCode <= 0xFF) {
            result.append(QChar(shiftedCode));
        }
    }
    std::reverse(result.begin(), result.end());
    return result;
}

} // namespace

QString encodeText(QStringView text)
{
    return shifted(text, kCodecShift);
}

QString decodeText(QStringView text)
{
    return shifted(text, -kCodecShift);
}

} // namespace beadstar
