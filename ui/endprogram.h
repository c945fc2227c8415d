// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "platform/desktop.h"

namespace beadstar {

// Closes and destroys every window of the program, then ends the process
// through the desktop.
void endProgram(Desktop& desktop);

} // namespace beadstar
