#include "beadtable.h"

#include <QtGlobal>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

// A bead's planet paragraph speaks about the person, not the bead, so beads
// sharing a planet share one text.
const QString& SunPlanetText()
{
    static const QString text = u""_s;
    return text;
}

const QString& MoonPlanetText()
{
    static const QString text = u""_s;
    return text;
}

const QString& MarsPlanetText()
{
    static const QString text = u""_s;
    return text;
}

const QString& MercuryPlanetText()
{
    static const QString text = u""_s;
    return text;
}

const QString& JupiterPlanetText()
{
    static const QString text = u""_s;
    return text;
}

const QString& VenusPlanetText()
{
    static const QString text = u""_s;
    return text;
}

const QString& SaturnPlanetText()
{
    static const QString text = u""_s;
    return text;
}

const std::array<BeadRow, kBeadCount>& Beads()
{
    // Field order: BeadName, Interpretation, RulingPlanet, PlanetInterpretation, SymbolOf, Number, DayToWear,
    // Mantras, BodyParts, Ailments, RitualsToWear.
    static const std::array<BeadRow, kBeadCount> rows = {{
        {u"One Mukhi Rudraksha"_s, u""_s, u"Sun"_s, SunPlanetText(), u"Lord Shiva"_s, u"1"_s, u"Monday"_s,
         u"Aum Hreem Namah. Om Namah Shivaya"_s, u"Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes"_s,
         u"Chronic Asthma, TB, Paralysis, Heart Problems, Mental Anxiety, Eye problems, Bone Pain, Headache"_s,
         u"This should be capped with gold or silver and worn around the neck."_s},
        {u"Two Mukhi Rudraksha"_s, u""_s, u"Moon"_s, MoonPlanetText(), u"ArdhaNareeshwara"_s, u"2"_s, u"Monday"_s,
         u"Aum Namah"_s,
         u"Breasts, Stomach, Lymphatic System, Non Blood fluid systems, Perspiration, Sympathetic Nervous System, "
         u"Saliva"_s,
         u"Impotency, Lack of Concentration, Renal Failure, Stress, Anxiety, Depression, Eye Problems, Mental "
         u"Instability, Hysteria, Intestinal Disorder"_s,
         u"Take three beads of 2 mukhi rudraksha and tie them on a red thread. Touch them to the idols of Lord Shiva "
         u"and Parvati by chanting the mantra and then wear them around your neck."_s},
        {u"Three Mukhi Rudraksha"_s, u""_s, u"Mars"_s, MarsPlanetText(), u"God Agni"_s, u"9"_s, u"Monday"_s,
         u"Aum Kleem Namah, Om Namah Shivaya"_s,
         u"Adrenal Glands, Sex Glands, Red Blood Cells, Stomach Disorders, Blood Pressure Disorders"_s,
         u"Depression, Schizophrenia, Psychosis, Blood Pressure, Menstruation, Mood Swings, Fever, Jaundice"_s,
         u"Take three beads of 3 mukhi rudraksha, wash it with Ganga Jal and unboiled milk. Wear them around your "
         u"neck by chanting the mantra."_s},
        {u"Four Mukhi Rudraksha"_s, u""_s, u"Mercury"_s, MercuryPlanetText(), u"God Brahma"_s, u"5"_s, u"Monday"_s,
         u"Aum Hreem Namah"_s, u"Arms, Brain Disorders, Hands, Lungs, Sensory organs, Thyroid Glands"_s,
         u"Blood Circulation, Cough, Brain Disorders, Asthma, Respiratory Problems, Paralysis"_s,
         u"Take three beads of 4 mukhi rudraksha, wash it with Ganga Jal and unboiled milk and then paint it with "
         u"sandalwood paste. Wear them around your neck by chanting the mantra."_s},
        {u"Five Mukhi Rudraksha"_s, u""_s, u"Jupiter"_s, JupiterPlanetText(), u"Lord Shiva"_s, u"3"_s, u"Monday"_s,
         u"Aum Hreem Namah"_s, u"Liver, Gallbladder, Pituitary Glands, Blood Pressure Disorders"_s,
         u"Blood Pressure, Mental Instability, Obesity, Heart Problems, Stress, Anger Management, Diabetes, Piles, "
         u"Neurotic Problems, Constipation"_s,
         u"Take five beads of 5 mukhi rudraksha and tie them on a red thread. Touch them to the Shivalinga by "
         u"chanting the mantra and then wear them around your neck."_s},
        {u"Six Mukhi Rudraksha"_s, u""_s, u"Venus"_s, VenusPlanetText(), u"Lord Kartikeya"_s, u"6"_s, u"Monday"_s,
         u"Aum Hreem Hum Namah"_s, u"Neck, Kidneys, Throat, sexual organs, Thyroid Glands"_s,
         u"Epilepsy, Gynecological Problem, Hysteria, Reproductive Problems"_s,
         u"Take three beads of 6 mukhi rudraksha and tie them on a red thread. You can wear them on your right "
         u"hand."_s},
        {u"Seven Mukhi Rudraksha"_s, u""_s, u"Saturn"_s, SaturnPlanetText(), u"Goddess Mahalaxmi"_s, u"8"_s,
         u"Monday"_s, u"Aum Hum Namah"_s, u"Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands, Impotency"_s,
         u"Asthma, Pharyngitis, Impotency, Respiratory Disorder"_s,
         u"Take three beads of 7 mukhi rudraksha and tie them on a red thread. Wear them around your neck or keep "
         u"in your locker."_s},
        {u"Eight Mukhi Rudraksha"_s, u""_s, u"Rahu"_s, u"NA"_s, u"Lord Ganesh"_s, u"4"_s, u"Monday"_s,
         u"Aum Hum Namah, Om Ganeshaya Namah"_s, u"Lungs , Feet, Skin, Eyes"_s,
         u"Stomachache, Stress, Skin diseases, Anxiety, Sleep Disorders"_s,
         u"Wear only one bead of 8 mukhi rudraksh on thread / gold / silver."_s},
        {u"Nine Mukhi Rudraksha"_s, u""_s, u"Ketu"_s, u"NA"_s, u"Goddess Durga"_s, u"7"_s, u"Monday"_s,
         u"Aum Hreem Hum Namah,Nav Durgayai Namah"_s, u"Lungs , Skin, Eyes"_s,
         u"Skin Problems, Body Pain, Fever, Bowel Problems"_s,
         u"Wear only one bead of 9 mukhi rudraksh capped with gold or silver on a red thread."_s},
        {u"Ten Mukhi Rudraksha"_s, u""_s, u"NA"_s, u"NA"_s, u"Lord Vishnu"_s, u"NA"_s, u"Sunday"_s,
         u"Aum Hreem Namah, Shree Narayanaaye Namah, Shree Vishnavai Namah"_s, u"Brain , Skin, Blood"_s,
         u"Hormonal Imbalance, Whooping Cough"_s,
         u"Wear only one bead of 10 mukhi rudraksh capped with gold or silver on a red thread."_s},
        {u"Eleven Mukhi Rudraksha"_s, u""_s, u"NA"_s, u"NA"_s, u"Lord Hanuman"_s, u"NA"_s, u"Monday"_s,
         u"Aum Hreem Hum Namah.Om Shree Rudray Namah"_s, u"Nervous System Disorders"_s,
         u"Body Pain, Back Ache, Liver Diseases"_s,
         u"Wear only one bead of 11 mukhi rudraksh capped with gold or silver on a red thread after touching to "
         u"Shivalinga with chanting of mantra."_s},
        {u"Twelve Mukhi Rudraksha"_s, u""_s, u"Sun"_s, SunPlanetText(), u"Lord Sun"_s, u"NA"_s, u"Monday"_s,
         u"Aum Kraum Ksaum Raum Namah, Shree Suryay Namah"_s, u"Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes"_s,
         u"Anxiety, Mental Illness, Bone Diseases, Rickets, Osteoporosis"_s,
         u"Wear only one bead of 12 mukhi rudraksh capped with gold or silver on a red thread with chanting of "
         u"mantra."_s},
        {u"Thirteen Mukhi Rudraksha"_s, u""_s, u"Venus"_s, VenusPlanetText(), u"Lord Kamadeva"_s, u"NA"_s, u"Monday"_s,
         u"Aum Hreem Namah"_s, u"Neck, Kidneys, Throat, Sexual organs, Thyroid Glands"_s, u"Muscle Diseases"_s,
         u"Wear only one bead of 13 mukhi rudraksh on a red thread after washing with spring water or unboiled milk "
         u"with chanting of mantra."_s},
        {u"Fourteen Mukhi Rudraksha"_s, u""_s, u"Saturn"_s, SaturnPlanetText(), u"Lord Shiva"_s, u"NA"_s, u"Monday"_s,
         u"Aum Namah"_s, u"Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands"_s, u"Brain Diseases"_s,
         u"Wear only one bead of 14 mukhi rudraksh capped with gold or silver on a red thread or keep in the place "
         u"of worship."_s},
        {u"Fifteen Mukhi Rudraksha"_s, u""_s, u"NA"_s, u"NA"_s, u"Lord Pashupati"_s, u"NA"_s, u"Monday"_s,
         u"Om Namah Shivaye"_s, u"Brain, Nervous System"_s,
         u"Skin Diseases, Fertility Problems, Thinking, Concentration"_s,
         u"Wear only one bead of 15 mukhi rudraksh capped with gold or silver on a red thread after touching to a "
         u"Shivaling with chanting of mantra."_s},
    }};
    return rows;
}

} // namespace

const BeadRow& BeadTable(int beadNumber)
{
    Q_ASSERT_X(beadNumber >= 1 && beadNumber <= kBeadCount, "BeadTable", "bead number outside 1..15");
    return Beads()[static_cast<std::size_t>(beadNumber - 1)];
}

QList<int> SelectBeads(QStringView sunSign)
{
    struct Choice
    {
        QStringView sign;
        QList<int> beads;
    };
    // Keyed by the sign name itself: the signs' planet texts ("The Moon", "Pluto and Mars") do not match the
    // beads' planets, so deriving the choice from them would miss. Pisces is deliberately absent and falls
    // through to the five-faced bead together with any unknown text.
    static const std::array<Choice, 11> choices = {{
        {u"Aries", {3}},
        {u"Taurus", {6, 13}},
        {u"Gemini", {4}},
        {u"Cancer", {2}},
        {u"Leo", {1, 12}},
        {u"Virgo", {4}},
        {u"Libra", {6, 13}},
        {u"Scorpio", {3}},
        {u"Sagittarius", {5}},
        {u"Capricorn", {7, 14}},
        {u"Aquarius", {7, 14}},
    }};
    for (const Choice& choice : choices) {
        if (choice.sign == sunSign)
            return choice.beads;
    }
    return {5};
}

} // namespace beadstar
