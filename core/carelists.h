// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QString>

#include <array>

namespace beadstar {

// A heading (entry 0) and five items (entries 1..5).
using CareList = std::array<QString, 6>;

const CareList& benefitsList();
const CareList& dosList();
const CareList& dontsList();

} // namespace beadstar
