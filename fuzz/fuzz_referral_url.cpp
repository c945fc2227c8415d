// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

// Feeds arbitrary text to the refer-a-friend checks and address builder. The
// address carries what two people typed, so whatever they typed must arrive
// exactly, over https, at the configured host, and nothing typed may add,
// remove or reorder a query key.
#include "core/buildconfig.h"
#include "core/referral.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// A receiver that decodes forms reads "+" as a space, so a value may hold
// nothing but unreserved characters and escapes.
bool fullyEncoded(const QByteArray& value)
{
    for (const char c : value) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (!unreserved && c != '%') {
            return false;
        }
    }
    return true;
}

// The input holds the five boxes in form order, separated by NUL bytes; a
// missing box is empty and further NULs belong to the last box.
beadstar::ReferralFields fieldsFrom(const QByteArray& bytes)
{
    QString boxes[5];
    qsizetype start = 0;
    for (int box = 0; box < 5; ++box) {
        qsizetype end = box < 4 ? bytes.indexOf('\0', start) : -1;
        if (end < 0) {
            end = bytes.size();
        }
        if (start <= bytes.size()) {
            boxes[box] = QString::fromUtf8(bytes.mid(start, end - start));
        }
        start = end + 1;
    }
    // The form trims each box before anything sees it.
    return {beadstar::trimSpaces(boxes[0]), beadstar::trimSpaces(boxes[1]), beadstar::trimSpaces(boxes[2]),
            beadstar::trimSpaces(boxes[3]), beadstar::trimSpaces(boxes[4])};
}

void checkUrl(const beadstar::ReferralFields& fields, const QUrl& url)
{
    static const QUrl mainSite(QString::fromUtf8(BEADSTAR_MAKER_MAIN_SITE));
    static const QString programSiteRoot = QString::fromUtf8(BEADSTAR_PROGRAM_SITE) + u'/';

    require(url.isValid());
    require(url.scheme() == u"https"_s);
    require(url.host() == mainSite.host());
    require(url.port() == mainSite.port());
    require(url.userInfo().isEmpty());
    require(url.path() == mainSite.path() + u"/strl-refer-a-friend.php"_s);
    require(!url.hasFragment());

    const QString expected[6] = {fields.name,       fields.email,       fields.message,
                                 fields.friendName, fields.friendEmail, programSiteRoot};
    const QByteArrayList pairs = url.query(QUrl::FullyEncoded).toLatin1().split('&');
    require(pairs.size() == 6);
    for (int i = 0; i < 6; ++i) {
        const QByteArray& pair = pairs[i];
        const qsizetype equals = pair.indexOf('=');
        require(equals > 0);
        require(pair.left(equals) == "taf" + QByteArray::number(i + 1));
        const QByteArray value = pair.mid(equals + 1);
        require(fullyEncoded(value));
        require(QUrl::fromPercentEncoding(value) == expected[i]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const beadstar::ReferralFields fields = fieldsFrom(bytes);

    // The checks must give an answer for anything typed; which one is the
    // form's business, not this target's.
    static_cast<void>(beadstar::referralRefusal(fields));
    checkUrl(fields, beadstar::referralUrl(fields));
    return 0;
}
