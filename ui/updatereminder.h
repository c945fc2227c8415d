// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "platform/desktop.h"

class QSettings;

namespace beadstar {

// At start-up, at most once every two weeks, offers to open the download
// page. The date of the last reminder is kept in settings.
void checkUpdateReminder(Desktop& desktop, QSettings& settings);

} // namespace beadstar
