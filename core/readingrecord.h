#pragma once

#include <QString>

namespace beadstar {

// The one current reading of the run. The application object owns the only
// instance and hands it to whatever reads or writes it. Each reading
// overwrites every field; opening a saved reading overwrites SunSign alone.
struct ReadingRecord
{
    QString PersonName;
    qint16 BirthDay = 0;
    QString BirthMonthName;
    qint16 BirthYear = 0;
    QString SunSign;
};

} // namespace beadstar
