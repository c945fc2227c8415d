// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QString>

namespace beadstar {

// The one current reading of the run. The application object owns the only
// instance and hands it to whatever reads or writes it. Each reading
// overwrites every field; opening a saved reading overwrites them too, with the
// name and birth date left empty when the file does not carry them.
struct ReadingRecord
{
    QString PersonName;
    qint16 BirthDay = 0;
    QString BirthMonthName;
    qint16 BirthYear = 0;
    QString SunSign;
};

} // namespace beadstar
