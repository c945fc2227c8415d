// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "core/sign.h"

namespace beadstar {

namespace {

// Indexed by signIndex, so the keys must keep the order of the Sign enumerators.
constexpr std::array<QStringView, kSignCount> kKeys = {
    u"Aries", u"Taurus",  u"Gemini",      u"Cancer",    u"Leo",      u"Virgo",
    u"Libra", u"Scorpio", u"Sagittarius", u"Capricorn", u"Aquarius", u"Pisces",
};

} // namespace

QString signKey(Sign sign)
{
    // Sign::Leo has index 4, which gives "Leo".
    return kKeys[static_cast<std::size_t>(signIndex(sign))].toString();
}

std::optional<Sign> signFromKey(QStringView key)
{
    // Linear search over all twelve signs. "leo" or " Leo" finds no match and returns nullopt.
    for (const Sign sign : kSigns) {
        if (kKeys[static_cast<std::size_t>(signIndex(sign))] == key)
            return sign;
    }
    return std::nullopt;
}

} // namespace beadstar
