// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "core/referral.h"

#include "core/webpages.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

// A box counts as empty when its text is empty or equals that box's placeholder.
bool isEmptyOr(const QString& text, const QString& placeholder)
{
    return text.isEmpty() || text == placeholder;
}

} // namespace

QString trimSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Only U+0020 is dropped, and tabs and other blanks are kept. A text of spaces alone ends with
    // first == last and yields an empty text.
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

ReferralFields referralPlaceholders()
{
    // The texts are listed in the declaration order of ReferralFields: name, email, message,
    // friendName, friendEmail.
    return {
        QCoreApplication::translate("Referral", "Your Name"),
        QCoreApplication::translate("Referral", "Your Email Address"),
        QCoreApplication::translate("Referral", "Your Message"),
        QCoreApplication::translate("Referral", "Friend's Name"),
        QCoreApplication::translate("Referral", "Friend's Email Address"),
    };
}

QString referralRefusal(const ReferralFields& fields)
{
    const ReferralFields placeholders = referralPlaceholders();
    // Equality is tested before any emptiness check, so two empty email boxes get the "Distinct"
    // message.
    if (fields.email == fields.friendEmail)
        return QCoreApplication::translate("Referral", "Please Enter Distinct Email Addresses");
    // Only the presence of '@' somewhere is tested, so "a.b@c" passes this check and the next.
    if (!fields.email.contains(u'@') || !fields.friendEmail.contains(u'@'))
        return QCoreApplication::translate("Referral", "Please Enter Proper Email Address");
    if (!fields.email.contains(u'.') || !fields.friendEmail.contains(u'.'))
        return QCoreApplication::translate("Referral", "Please Enter Proper Email Address");
    // The remaining checks run in the form's box order, and the first failure decides the message.
    if (isEmptyOr(fields.name, placeholders.name))
        return QCoreApplication::translate("Referral", "Please Enter Your Name");
    if (isEmptyOr(fields.email, placeholders.email))
        return QCoreApplication::translate("Referral", "Please Enter Your Email");
    if (isEmptyOr(fields.message, placeholders.message))
        return QCoreApplication::translate("Referral", "Please Enter Your Message");
    if (isEmptyOr(fields.friendName, placeholders.friendName))
        return QCoreApplication::translate("Referral", "Please Enter Your Friend's Name");
    if (isEmptyOr(fields.friendEmail, placeholders.friendEmail))
        return QCoreApplication::translate("Referral", "Please Enter Your Friend's Email");
    // An empty result means the fields may be sent.
    return {};
}

QUrl referralUrl(const ReferralFields& fields)
{
    // Every value is encoded in full, "+" included, so that the receiver
    // decodes exactly what was typed and no typed "&", "=" or "#" can add a
    // field or cut the address short. The encoded text is handed to QUrl as
    // it stands, so that nothing is decoded again on the way.
    const std::pair<const char*, QString> query[] = {
        {"taf1", fields.name},       {"taf2", fields.email},       {"taf3", fields.message},
        {"taf4", fields.friendName}, {"taf5", fields.friendEmail}, {"taf6", programSiteRoot()},
    };
    // The base page address is taken in encoded form and the query is appended to it as bytes.
    QByteArray address = webPageUrl(WebPageKind::ReferAFriendPage).toEncoded();
    char separator = '?';
    for (const auto& [key, value] : query) {
        address += separator;
        address += key;
        address += '=';
        // toPercentEncoding leaves only letters, digits and "-._~" as they are, so "Tom & Ann"
        // becomes "Tom%20%26%20Ann".
        address += QUrl::toPercentEncoding(value);
        separator = '&';
    }
    // In StrictMode, a malformed encoding gives an invalid QUrl instead of being corrected.
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

} // namespace beadstar
