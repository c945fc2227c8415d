// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "language/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

constexpr auto kCatalogues = u":/i18n";

// The translators this file installed, so that a second call replaces them.
// They belong to the application object and end with it.
QList<QPointer<QTranslator>>& installed()
{
    static QList<QPointer<QTranslator>> translators;
    return translators;
}

bool install(const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, name, u"_"_s, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed().append(translator);
    return true;
}

// The first language of the desktop's list (LANGUAGE, then LC_ALL,
// LC_MESSAGES, LANG) that the program speaks, read as gettext reads it:
// English counts like any other language wherever it stands, so that
// "en:ta" gives English and "ta:en" Tamil. English when none is spoken.
QString desktopLanguage()
{
    const QStringList spoken = spokenLanguages();
    for (const QString& entry : QLocale::system().uiLanguages()) {
        const QString code = QLocale::languageToCode(QLocale(entry).language());
        if (code == u"en"_s || spoken.contains(code))
            return code;
    }
    return u"en"_s;
}

} // namespace

QStringList spokenLanguages()
{
    QStringList codes;
    const QStringList files =
        QDir(QString::fromUtf16(kCatalogues)).entryList({u"beadstar_*.qm"_s}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        codes << file.sliced(9).chopped(3);
    return codes;
}

QString nativeLanguageName(const QString& languageCode)
{
    const QString name = QLocale(languageCode).nativeLanguageName();
    return name.isEmpty() ? languageCode : name;
}

void installTranslations(const QString& languageCode)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr)
        return;
    for (const QPointer<QTranslator>& translator : std::exchange(installed(), {})) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    const QString language = languageCode.isEmpty() ? desktopLanguage() : languageCode;
    if (language == u"en"_s)
        return;
    const QLocale locale(language);
    // The program's own texts are compiled in; a language without them
    // leaves the English source texts in place, Qt's own included, so that a
    // program shown in English never gets dialogs in another language.
    if (!install(locale, u"beadstar"_s, QString::fromUtf16(kCatalogues)))
        return;
    // Qt's own buttons and dialogs (Yes, No, Cancel, the file dialog): the
    // system's translation where it has one, then the program's own, which
    // is searched first.
    install(locale, u"qtbase"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    install(locale, u"qtbase"_s, QString::fromUtf16(kCatalogues));
    if (!languageCode.isEmpty())
        QLocale::setDefault(locale);
}

} // namespace beadstar
