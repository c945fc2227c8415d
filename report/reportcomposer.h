// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "core/reading.h"
#include "report/readingcontent.h"
#include "report/richtexttarget.h"

#include <QList>

namespace beadstar {

// Writes the whole reading report into target: the care lists, the input
// details and each bead's section with its picture.
void composeReport(const ReadingContent& content, RichTextTarget& target);

// The same for the reading's content; returns the reading's bead list (the
// one or two bead numbers it recommends).
QList<int> composeReport(const Reading& reading, RichTextTarget& target);

} // namespace beadstar
