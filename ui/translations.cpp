// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

void installTranslations()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr)
        return;
    const QLocale locale = QLocale::system();
    // The program's own texts are compiled in; a language without a file
    // leaves the English source texts in place.
    auto* own = new QTranslator(application);
    if (!own->load(locale, u"beadstar"_s, u"_"_s, u":/i18n"_s)) {
        delete own;
        return;
    }
    QCoreApplication::installTranslator(own);
    // Qt's own buttons and dialogs (Yes, No, Cancel, the file dialog) in the
    // same language, where the system has them; only then, so that a program
    // shown in English never gets dialogs in another language.
    auto* qt = new QTranslator(application);
    if (qt->load(locale, u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

} // namespace beadstar
