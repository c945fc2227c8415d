// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "platform/settingsstore.h"

#include <QSettings>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

// The registry, keys and values as the settings file holds them on Linux.
std::unique_ptr<QSettings> openProgramSettings()
{
    return std::make_unique<QSettings>(u"beadstar"_s, u"beadstar"_s);
}

} // namespace beadstar
