// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "platform/systemfonts.h"

namespace beadstar {

QStringList systemScriptFaces()
{
    return {};
}

void addBundledFonts() {}

} // namespace beadstar
