// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QString>

namespace beadstar {

// The written content of the tables (signs, beads, planets, care lists,
// month names) is held in English: the English text is also the key that
// saved files, settings and lookups use. Each text is marked where it is
// written, with QT_TRANSLATE_NOOP("Content", ...), and translated only where
// a person sees it.
inline constexpr char kContentContext[] = "Content";

// What a person sees for a content text: its translation in the language
// the program runs in, or the English text itself.
QString shownContent(const QString& english);

} // namespace beadstar
