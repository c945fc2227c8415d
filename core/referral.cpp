#include "referral.h"

#include "webpages.h"

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

bool isEmptyOr(const QString& text, const QString& placeholder)
{
    return text.isEmpty() || text == placeholder;
}

} // namespace

QString trimSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

QString referralRefusal(const ReferralFields& fields)
{
    if (fields.email == fields.friendEmail)
        return u"Please Enter Distinct Email Addresses"_s;
    if (!fields.email.contains(u'@') || !fields.friendEmail.contains(u'@'))
        return u"Please Enter Proper Email Address"_s;
    if (!fields.email.contains(u'.') || !fields.friendEmail.contains(u'.'))
        return u"Please Enter Proper Email Address"_s;
    if (isEmptyOr(fields.name, u"Your Name"_s))
        return u"Please Enter Your Name"_s;
    if (isEmptyOr(fields.email, u"Your Email Address"_s))
        return u"Please Enter Your Email"_s;
    if (isEmptyOr(fields.message, u"Your Message"_s))
        return u"Please Enter Your Message"_s;
    if (isEmptyOr(fields.friendName, u"Friend's Name"_s))
        return u"Please Enter Your Friend's Name"_s;
    if (isEmptyOr(fields.friendEmail, u"Friend's Email Address"_s))
        return u"Please Enter Your Friend's Email"_s;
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
        {"taf4", fields.friendName}, {"taf5", fields.friendEmail}, {"taf6", ProgramSiteRoot()},
    };
    QByteArray address = webPageUrl(WebPageKind::ReferAFriendPage).toEncoded();
    char separator = '?';
    for (const auto& [key, value] : query) {
        address += separator;
        address += key;
        address += '=';
        address += QUrl::toPercentEncoding(value);
        separator = '&';
    }
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

} // namespace beadstar
