// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "core/referral.h"
#include "core/webpages.h"

#include <QTest>

#include <cctype>

using namespace Qt::Literals::StringLiterals;
using beadstar::ReferralFields;

Q_DECLARE_METATYPE(ReferralFields)

namespace {

// Fields in order: name, own address, message, friend's name, friend's address. The set passes
// every check, so a refusal row that changes one field can blame that field alone.
const ReferralFields kAcceptable{
    u"Asha Rao"_s, u"asha@mail.example"_s, u"Have a look"_s, u"Ravi Rao"_s, u"ravi@mail.example"_s,
};

// Uses a pointer to member to return a copy of kAcceptable with just the chosen field replaced.
// with(&F::name, "Your Name") changes the name only.
ReferralFields with(QString ReferralFields::*field, const QString& value)
{
    ReferralFields fields = kAcceptable;
    fields.*field = value;
    return fields;
}

// The query split at its raw separators and each value decoded on its own:
// what a receiver sees.
QList<std::pair<QString, QString>> decodedQuery(const QUrl& url)
{
    QList<std::pair<QString, QString>> pairs;
    // The fully encoded form keeps "&" and "=" inside values escaped, so splitting finds only the
    // real separators; that form is ASCII, so toLatin1 loses nothing.
    const QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    for (const QByteArray& item : query.split('&')) {
        const qsizetype equals = item.indexOf('=');
        // fromPercentEncoding decodes only %XX escapes and leaves "+" as "+", so a typed plus must
        // arrive escaped to come back unchanged.
        pairs.append({QString::fromLatin1(item.left(equals)), QUrl::fromPercentEncoding(item.mid(equals + 1))});
    }
    return pairs;
}

} // namespace

class TestReferral : public QObject
{
    Q_OBJECT

private slots:
    void trimsOnlySpaces_data();
    void trimsOnlySpaces();
    void refusal_data();
    void refusal();
    void urlCarriesExactlyWhatWasTyped_data();
    void urlCarriesExactlyWhatWasTyped();
};

// Only the space character is trimmed. Tabs, carriage returns, line feeds and no-break spaces at
// either end stay. Empty or all-space text gives an empty result.
void TestReferral::trimsOnlySpaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("only spaces") << u"   "_s << QString();
    QTest::newRow("both ends") << u"  a b  "_s << u"a b"_s;
    QTest::newRow("tabs and line breaks stay") << u" \tname\r\n "_s << u"\tname\r\n"_s;
    QTest::newRow("no-break space stays") << u"\u00A0x "_s << u"\u00A0x"_s;
}

void TestReferral::trimsOnlySpaces()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(beadstar::trimSpaces(text), trimmed);
}

// The rows fix the order of checks: identical addresses first, then the form of each address, then
// name, message and friend's name. Each placeholder is matched exactly and with case.
void TestReferral::refusal_data()
{
    QTest::addColumn<ReferralFields>("fields");
    QTest::addColumn<QString>("message");

    const QString distinct = u"Please Enter Distinct Email Addresses"_s;
    const QString proper = u"Please Enter Proper Email Address"_s;
    using F = ReferralFields;

    QTest::newRow("acceptable") << kAcceptable << QString();
    QTest::newRow("same address twice") << with(&F::friendEmail, kAcceptable.email) << distinct;
    // Two identical invalid addresses are refused as not distinct rather than as improper, so the
    // sameness check comes before the form check.
    QTest::newRow("same invalid address twice, before any other check")
        << ReferralFields{u"Your Name"_s, u"nonsense"_s, QString(), QString(), u"nonsense"_s} << distinct;
    QTest::newRow("both empty count as the same") << ReferralFields{} << distinct;
    // Addresses are compared with case, so a change of case alone counts as distinct.
    QTest::newRow("letter case makes them distinct") << with(&F::friendEmail, u"ASHA@mail.example"_s) << QString();
    QTest::newRow("own without @") << with(&F::email, u"asha.mail.example"_s) << proper;
    QTest::newRow("friend's without @") << with(&F::friendEmail, u"ravi.mail.example"_s) << proper;
    QTest::newRow("own without full stop") << with(&F::email, u"asha@mail"_s) << proper;
    QTest::newRow("friend's without full stop") << with(&F::friendEmail, u"ravi@mail"_s) << proper;
    // An address needs an "@" and a full stop somewhere in it; the stop may come before the "@".
    QTest::newRow("full stop before @ passes") << with(&F::email, u"asha.rao@mail"_s) << QString();
    // All placeholders at once give the address message: "Your Email Address" has no "@", and the
    // address checks run before the name check.
    QTest::newRow("e-mail placeholders untouched")
        << ReferralFields{u"Your Name"_s, u"Your Email Address"_s, u"Your Message"_s, u"Friend's Name"_s,
                          u"Friend's Email Address"_s}
        << proper;
    QTest::newRow("name placeholder") << with(&F::name, u"Your Name"_s) << u"Please Enter Your Name"_s;
    QTest::newRow("name empty") << with(&F::name, QString()) << u"Please Enter Your Name"_s;
    QTest::newRow("name placeholder is case-sensitive") << with(&F::name, u"your name"_s) << QString();
    QTest::newRow("message placeholder") << with(&F::message, u"Your Message"_s) << u"Please Enter Your Message"_s;
    QTest::newRow("message empty") << with(&F::message, QString()) << u"Please Enter Your Message"_s;
    // Only the exact placeholder is refused, so a trailing line break makes it ordinary text.
    QTest::newRow("message with its line break is not the placeholder")
        << with(&F::message, u"Your Message\r\n"_s) << QString();
    QTest::newRow("friend's name placeholder")
        << with(&F::friendName, u"Friend's Name"_s) << u"Please Enter Your Friend's Name"_s;
    QTest::newRow("friend's name empty") << with(&F::friendName, QString()) << u"Please Enter Your Friend's Name"_s;
    QTest::newRow("name checked before message")
        << ReferralFields{QString(), kAcceptable.email, QString(), QString(), kAcceptable.friendEmail}
        << u"Please Enter Your Name"_s;
    QTest::newRow("message checked before friend's name")
        << ReferralFields{kAcceptable.name, kAcceptable.email, QString(), QString(), kAcceptable.friendEmail}
        << u"Please Enter Your Message"_s;
}

void TestReferral::refusal()
{
    QFETCH(ReferralFields, fields);
    QFETCH(QString, message);
    QCOMPARE(beadstar::referralRefusal(fields), message);
}

void TestReferral::urlCarriesExactlyWhatWasTyped_data()
{
    QTest::addColumn<ReferralFields>("fields");

    QTest::newRow("plain") << kAcceptable;
    QTest::newRow("delimiters") << ReferralFields{u"Tom & Jerry=friends"_s, u"a+b@x.example"_s,
                                                  u"50% off #1 ?x=1&taf6=https://evil.example/"_s,
                                                  u"O'Brien; \"quoted\""_s, u"c/d@y.example"_s};
    QTest::newRow("spaces and line breaks") << ReferralFields{
        u"  two  spaces  "_s, u"e@x.example"_s, u"Your Message\r\nline two\n\tend"_s, u"a b"_s, u"f@y.example"_s};
    QTest::newRow("tabs, no-break spaces and line breaks")
        << ReferralFields{u"\u00A0Asha\tRao\u00A0"_s, u"e@x.example"_s, u"\u00A0first\r\n\tsecond\u00A0\r\n"_s,
                          u"\tRavi\u00A0"_s, u"f@y.example"_s};
    QTest::newRow("line break characters of other kinds")
        << ReferralFields{u"a\u2028b"_s, u"e@x.example"_s, u"\r\u2029\n\v\f\u0085"_s, u"\u00A0"_s, u"f@y.example"_s};
    QTest::newRow("encoded-looking text")
        << ReferralFields{u"%41%2B%"_s, u"%40@x.example"_s, u"+ +%20"_s, u"%0D%0A"_s, u"g@y.example"_s};
    QTest::newRow("non-Latin letters") << ReferralFields{u"अनन्या"_s, u"ж@пример.example"_s, u"こんにちは 🌟 Grüße"_s,
                                                         u"Ελένη"_s, u"z@ü.example"_s};
    QTest::newRow("would-be host change") << ReferralFields{u"@evil.example/"_s, u"user:pw@evil.example"_s,
                                                            u"/../../x"_s, u"\\\\evil"_s, u"h@y.example"_s};
    QTest::newRow("empty values") << ReferralFields{};
}

void TestReferral::urlCarriesExactlyWhatWasTyped()
{
    QFETCH(ReferralFields, fields);

    // The address must keep the page's scheme, host, port and path, with no user info or fragment,
    // whatever the fields hold. The fields then come back as taf1 to taf5 in order, followed by
    // taf6.
    const QUrl url = beadstar::referralUrl(fields);
    QVERIFY(url.isValid());
    const QUrl page = beadstar::webPageUrl(beadstar::WebPageKind::ReferAFriendPage);
    QCOMPARE(url.scheme(), u"https"_s);
    QCOMPARE(url.host(), page.host());
    QCOMPARE(url.port(), page.port());
    QCOMPARE(url.path(), page.path());
    QVERIFY(url.userInfo().isEmpty());
    QVERIFY(!url.hasFragment());

    const QList<std::pair<QString, QString>> expected{
        {u"taf1"_s, fields.name},       {u"taf2"_s, fields.email},       {u"taf3"_s, fields.message},
        {u"taf4"_s, fields.friendName}, {u"taf5"_s, fields.friendEmail}, {u"taf6"_s, beadstar::programSiteRoot()},
    };
    QCOMPARE(decodedQuery(url), expected);

    // What the browser receives is the encoded form; it must survive being
    // read back as an address.
    const QUrl reparsed = QUrl::fromEncoded(url.toEncoded(), QUrl::StrictMode);
    QCOMPARE(decodedQuery(reparsed), expected);
    QCOMPARE(reparsed.host(), page.host());
    // Nothing but unreserved characters, percent escapes and the query's own
    // separators travels.
    const QByteArray query = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemovePath);
    // mid(1) skips the leading "?". Every byte must be a letter or digit, one of "-._~", "%", or a
    // separator, so spaces, "+", "#" and "/" in values all travel escaped.
    for (const char c : query.mid(1))
        QVERIFY2(QByteArrayView("&=%-._~").contains(c) || std::isalnum(static_cast<unsigned char>(c)), query);
}

QTEST_GUILESS_MAIN(TestReferral)
#include "tst_referral.moc"
