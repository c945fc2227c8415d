// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "translation.h"

#include <QCoreApplication>

namespace beadstar {

QString shownContent(const QString& english)
{
    return QCoreApplication::translate(kContentContext, english.toUtf8().constData());
}

} // namespace beadstar
