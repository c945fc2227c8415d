// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "commandline/systemdefaults.h"

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

QStringList defaultWindowSystemPlugins()
{
    return {u"windows"_s};
}

// Qt finds the user's profile folder through the system, whatever HOME says.
QString accountHomeFolder()
{
    return {};
}

} // namespace beadstar
