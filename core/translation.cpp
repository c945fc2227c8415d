// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "core/translation.h"

#include <QCoreApplication>

namespace beadstar {

QString shownContent(const QString& english)
{
    return QCoreApplication::translate(kContentContext, english.toUtf8().constData());
}

} // namespace beadstar
