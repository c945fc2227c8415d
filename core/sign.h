// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace beadstar {

// The twelve Western (tropical) sun signs, in the zodiac's order from Aries.
enum class Sign
{
    Aries,
    Taurus,
    Gemini,
    Cancer,
    Leo,
    Virgo,
    Libra,
    Scorpio,
    Sagittarius,
    Capricorn,
    Aquarius,
    Pisces,
};

constexpr int kSignCount = 12;

constexpr std::array<Sign, kSignCount> kSigns = {
    Sign::Aries, Sign::Taurus,  Sign::Gemini,      Sign::Cancer,    Sign::Leo,      Sign::Virgo,
    Sign::Libra, Sign::Scorpio, Sign::Sagittarius, Sign::Capricorn, Sign::Aquarius, Sign::Pisces,
};

// The sign's place in kSigns and in the sign table, 0..11.
constexpr int signIndex(Sign sign)
{
    return static_cast<int>(sign);
}

// The sign's English name ("Aries"): the key that saved files write and the
// source text that translations show. Text becomes a sign, and a sign text,
// only through these two.
QString signKey(Sign sign);
// The sign whose key is exactly key (case-sensitive, nothing trimmed).
std::optional<Sign> signFromKey(QStringView key);

} // namespace beadstar
