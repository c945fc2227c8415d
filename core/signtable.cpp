#include "signtable.h"

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

const std::array<SignProfile, kSignCount>& SignTable()
{
    // Field order: SignName, Element, Planet, LuckyNumber, LuckyColor, LuckyDay, BirthStone, Quality,
    // Compatibility, FamousPersons, PositiveTraits, NegativeTraits.
    static const std::array<SignProfile, kSignCount> table = {{
        {u"Aries"_s, u"Fire"_s, u"Mars"_s, u"9"_s, u"Red"_s, u"Tuesday"_s, u"Diamond"_s, u"Cardinal"_s,
         u"Leo, Sagittarius"_s, u""_s, u""_s, u""_s},
        {u"Taurus"_s, u"Earth"_s, u"Venus"_s, u"6"_s, u"Green"_s, u"Friday"_s, u"Emerald"_s, u"Fixed"_s,
         u"Capricorn, Virgo"_s, u""_s, u""_s, u""_s},
        {u"Gemini"_s, u"Air"_s, u"Mercury"_s, u"5"_s, u"Yellow"_s, u"Wednesday"_s, u"Agate"_s, u"Mutable"_s,
         u"Aquarius, Libra"_s, u""_s, u""_s, u""_s},
        {u"Cancer"_s, u"Water"_s, u"The Moon"_s, u"2"_s, u"Silver"_s, u"Monday"_s, u"Pearl"_s, u"Cardinal"_s,
         u"Pisces, Scorpio"_s, u""_s, u""_s, u""_s},
        {u"Leo"_s, u"Fire"_s, u"The Sun"_s, u"8, 9"_s, u"Gold"_s, u"Sunday"_s, u"Ruby"_s, u"Fixed"_s,
         u"Aries, Sagittarius"_s, u""_s, u""_s, u""_s},
        {u"Virgo"_s, u"Earth"_s, u"Mercury"_s, u"3, 5"_s, u"Blue"_s, u"Wednesday"_s, u"Sapphire"_s, u"Mutable"_s,
         u"Capricorn, Taurus"_s, u""_s, u""_s, u""_s},
        {u"Libra"_s, u"Air"_s, u"Venus"_s, u"6, 9"_s, u"Blue"_s, u"Friday"_s, u"Opal"_s, u"Cardinal"_s,
         u"Aquarius, Gemini"_s, u""_s, u""_s, u""_s},
        {u"Scorpio"_s, u"Water"_s, u"Pluto and Mars"_s, u"2, 4"_s, u"Burgundy and Black"_s, u"Tuesday"_s, u"Topaz"_s,
         u"Fixed"_s, u"Cancer, Pisces"_s, u""_s, u""_s, u""_s},
        {u"Sagittarius"_s, u"Fire"_s, u"Jupiter"_s, u"5, 7"_s, u"Purple"_s, u"Thursday"_s, u"Turquoise"_s, u"Mutable"_s,
         u"Aries, Leo"_s, u""_s, u""_s, u""_s},
        {u"Capricorn"_s, u"Earth"_s, u"Saturn"_s, u"8, 2"_s, u"Brown"_s, u"Saturday"_s, u"Garnet"_s, u"Cardinal"_s,
         u"Taurus, Virgo"_s, u""_s, u""_s, u""_s},
        {u"Aquarius"_s, u"Air"_s, u"Uranus and Saturn"_s, u"1, 7"_s, u"Violet"_s, u"Wednesday"_s, u"Amethyst"_s,
         u"Fixed"_s, u"Taurus, Virgo"_s, u""_s, u""_s, u""_s},
        {u"Pisces"_s, u"Water"_s, u"Neptune and Jupiter"_s, u"2, 6"_s, u"Sea green"_s, u"Friday"_s, u"Aquamarine"_s,
         u"Mutable"_s, u"Taurus, Virgo"_s, u""_s, u""_s, u""_s},
    }};
    return table;
}

std::optional<int> FindSignIndex(QStringView name)
{
    const auto& table = SignTable();
    for (int i = 0; i < kSignCount; ++i) {
        if (QStringView(table[i].SignName) == name)
            return i;
    }
    return std::nullopt;
}

} // namespace beadstar
