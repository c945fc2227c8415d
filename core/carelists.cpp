#include "carelists.h"

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

const CareList& BenefitsList()
{
    static const CareList list = {
        u"Benefits of Rudraksh"_s,
        u"1.Rudraksh beads help overcome problems and difficult periods in life."_s,
        u"2.They have no negative effects like gemstones."_s,
        u"3.Rudraksh beads have many medicinal and spiritual properties."_s,
        u"4.They have electric and magnetic properties that get enhanced when worn with metal."_s,
        u"5.Rudraksh beads also give you peace of mind, better concentration and have good healing powers."_s,
    };
    return list;
}

const CareList& DosList()
{
    static const CareList list = {
        u"Do 's  for keeping Rudraksh"_s,
        u"1.Clean them with brushes that have soft bristles."_s,
        u"2.Oil the beads regularly with mustard oil."_s,
        u"3.Keep them in a clean and holy place."_s,
        u"4.They are lucky and can be hung in front of homes and temple doors."_s,
        u"5.Keep them in the holy place of worship so that the whole house is filled with positive energy."_s,
    };
    return list;
}

const CareList& DontsList()
{
    static const CareList list = {
        u"Dont 's  for keeping Rudraksh"_s,
        u"1.Don't wear rudraksh beads while sleeping."_s,
        u"2.Do not use someone else's Rudraksh mala."_s,
        u"3.Remove the beads while having a bath."_s,
        u"4.Do not wear the beads like a ring on your fingers."_s,
        u"5.The rosary beads used for chanting mantra should not be worn on the body."_s,
    };
    return list;
}

} // namespace beadstar
