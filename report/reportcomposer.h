// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "readingrecord.h"
#include "richtexttarget.h"

#include <QList>

namespace beadstar {

// Writes the whole reading report into target and returns the reading's bead
// list (the one or two bead numbers it recommends).
QList<int> ComposeBeadReport(const ReadingRecord& record, RichTextTarget& target);

} // namespace beadstar
