// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "benchdesktop.h"

namespace beadstar {

bool BenchDesktop::askYesNo(MessageIcon, const QString&)
{
    ++m_questionsAsked;
    return false;
}

} // namespace beadstar
