// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "ui/languageswitch.h"

#include "language/translations.h"
#include "platform/settingsstore.h"

#include <QCoreApplication>
#include <QSettings>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

constexpr auto kLanguageKey = u"Settings/Language";

} // namespace

QString chosenLanguage(QSettings& settings)
{
    const QString code = settings.value(QString::fromUtf16(kLanguageKey)).toString();
    // A stored code that is neither "en" nor one of spokenLanguages() reads as empty, which means
    // the desktop's language.
    return code == u"en" || spokenLanguages().contains(code) ? code : QString();
}

QString storeChosenLanguage(QSettings& settings, const QString& languageCode)
{
    // Choosing the desktop's language removes the key rather than storing empty text;
    // chosenLanguage reads empty either way.
    if (languageCode.isEmpty())
        settings.remove(QString::fromUtf16(kLanguageKey));
    else
        settings.setValue(QString::fromUtf16(kLanguageKey), languageCode);
    return keepSettings(settings);
}

bool switchApplicationLanguage(Desktop& desktop, QSettings& settings)
{
    // codes and names run in parallel: names[i] is shown for codes[i], with the desktop's language
    // at 0 and English at 1.
    QStringList codes{QString(), u"en"_s};
    QStringList names{QCoreApplication::translate("LanguageSwitch", "The desktop's language"), u"English"_s};
    for (const QString& code : spokenLanguages()) {
        codes << code;
        names << nativeLanguageName(code);
    }
    const QString current = chosenLanguage(settings);
    // chosenLanguage returns only an empty code, "en" or a spoken language, and all of these are
    // in codes, so the current choice is preselected.
    const std::optional<int> choice = desktop.chooseFromList(QCoreApplication::translate("LanguageSwitch", "Language:"),
                                                             names, int(codes.indexOf(current)));
    // Cancelling, or choosing the language that is already kept, changes nothing and returns
    // false.
    if (!choice || codes.value(*choice) == current)
        return false;
    const QString notKept = storeChosenLanguage(settings, codes.value(*choice));
    if (!notKept.isEmpty()) {
        desktop.showMessage(MessageIcon::Critical,
                            QCoreApplication::translate("LanguageSwitch", "The language could not be kept.") +
                                u"\n\n"_s + notKept);
        return false;
    }
    // The message names the language as the list showed it, that is, in its own name.
    const QString said =
        codes.value(*choice).isEmpty()
            ? QCoreApplication::translate("LanguageSwitch",
                                          "Beadstar will speak the desktop's language from its next start.")
            : QCoreApplication::translate("LanguageSwitch", "Beadstar will speak %1 from its next start.")
                  .arg(names.value(*choice));
    desktop.showMessage(MessageIcon::Information, said);
    return true;
}

} // namespace beadstar
