// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QString>
#include <QUrl>

namespace beadstar {

// What the refer-a-friend form submits, each box's text with leading and
// trailing spaces (only spaces) removed.
struct ReferralFields
{
    QString name;
    QString email;
    QString message;
    QString friendName;
    QString friendEmail;
};

// What each box of the form shows until something is typed, in the
// program's language; a box still holding it counts as empty.
ReferralFields referralPlaceholders();

// Removes leading and trailing space characters only.
QString trimSpaces(const QString& text);

// The message of the first check the fields fail, in the order the form
// checks them, or an empty text when they may be sent.
QString referralRefusal(const ReferralFields& fields);

// The refer-a-friend page with the fields as its query (taf1..taf6), every
// value percent-encoded in full.
QUrl referralUrl(const ReferralFields& fields);

} // namespace beadstar
