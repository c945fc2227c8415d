#include "beadtable.h"

#include <QtGlobal>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

// A bead's planet paragraph speaks about the person, not the bead, so beads
// sharing a planet share one text.
const QString& sunPlanetText()
{
    static const QString text =
        u"You like to be the center of attraction and feel most alive when others notice you. You are a born "
        u"leader who takes charge and inspires people to follow. You are determined, and once you set a goal "
        u"you pursue it with confidence until you reach it. Your warmth and pride make you stand out."_s;
    return text;
}

const QString& moonPlanetText()
{
    static const QString text =
        u"You are the silent types who think before you speak and act. You are caring and helpful, and you "
        u"quietly look after the needs of the people around you. You have a strong spiritual side and an "
        u"artistic gift that shows in all that you create."_s;
    return text;
}

const QString& marsPlanetText()
{
    static const QString text =
        u"You have a lot of energy and enthusiasm for whatever you decide to take on. You love to start new "
        u"projects and are always the first to volunteer for a tough task. Challenges excite you rather than "
        u"frighten you, and you often do your best work when the odds are against you."_s;
    return text;
}

const QString& mercuryPlanetText()
{
    static const QString text =
        u"You are very methodical and go by the book, planning each step before you take it. You are "
        u"analytical and like to examine any problem from every possible angle. Your sharp intellect and love "
        u"of learning make you a clear thinker and a trusted adviser."_s;
    return text;
}

const QString& jupiterPlanetText()
{
    static const QString text =
        u"You will know the answers to all the questions your friends bring to you, because you read widely "
        u"and remember what you learn. You are optimistic and can see the good in every situation. Your "
        u"wisdom, fairness and generosity make you a shining example for others to follow."_s;
    return text;
}

const QString& venusPlanetText()
{
    static const QString text =
        u"You are the fun people who love enjoying life to the full. You have a keen eye for beauty and "
        u"always keep up with the latest fashion. You appreciate luxury, fine dining and elegant "
        u"surroundings, and you bring charm and laughter to every gathering."_s;
    return text;
}

const QString& saturnPlanetText()
{
    static const QString text =
        u"You are very reliable and solid people. You are disciplined and patient, and you finish what you "
        u"begin. Your practical approach to life helps you create lasting security. Others know they can "
        u"always depend on you."_s;
    return text;
}

const std::array<BeadRow, kBeadCount>& Beads()
{
    // Field order: BeadName, Interpretation, RulingPlanet, PlanetInterpretation, SymbolOf, Number, DayToWear,
    // Mantras, BodyParts, Ailments, RitualsToWear.
    static const std::array<BeadRow, kBeadCount> rows = {{
        {u"One Mukhi Rudraksha"_s,
         u"This is also known as Chandramukhi rudraksha as it is shaped like a half moon. The round one mukhi "
         u"bead is truly rare, and the half moon form is the one most often worn. It is the symbol of Lord "
         u"Shiva, the Supreme Creator, and stands for pure consciousness. The wearer gains a deep interest in "
         u"spirituality and meditation and slowly rises above worldly desires and fears. It is believed to "
         u"bring prosperity, wealth and respect, while teaching detachment from the things which money can "
         u"buy."_s,
         u"Sun"_s, sunPlanetText(), u"Lord Shiva"_s, u"1"_s, u"Monday"_s, u"Aum Hreem Namah. Om Namah Shivaya"_s,
         u"Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes"_s,
         u"Chronic Asthma, TB, Paralysis, Heart Problems, Mental Anxiety, Eye problems, Bone Pain, Headache"_s,
         u"This should be capped with gold or silver and worn around the neck."_s},
        {u"Two Mukhi Rudraksha"_s,
         u"This bead should be worn by people who face difficult relationships with a partner, a parent or a "
         u"friend. It represents the union of Lord Shiva and Parvati and brings harmony between two people. "
         u"It helps those who suffer from sleeplessness to find restful nights and a calmer mind. Kept in the "
         u"home, it strengthens family unity and brings husband and wife closer together."_s,
         u"Moon"_s, moonPlanetText(), u"ArdhaNareeshwara"_s, u"2"_s, u"Monday"_s, u"Aum Namah"_s,
         u"Breasts, Stomach, Lymphatic System, Non Blood fluid systems, Perspiration, Sympathetic Nervous System, "
         u"Saliva"_s,
         u"Impotency, Lack of Concentration, Renal Failure, Stress, Anxiety, Depression, Eye Problems, Mental "
         u"Instability, Hysteria, Intestinal Disorder"_s,
         u"Take three beads of 2 mukhi rudraksha and tie them on a red thread. Touch them to the idols of Lord Shiva "
         u"and Parvati by chanting the mantra and then wear them around your neck."_s},
        {u"Three Mukhi Rudraksha"_s,
         u"This is the symbol of Lord Brahma, Vishnu and Mahesh, and it is also linked with Agni, the god of "
         u"fire. It burns away past mistakes and brings relief from mental illness, guilt and sadness. The "
         u"wearer becomes more confident and finds lasting happiness. It also sharpens the mind and grants "
         u"wisdom to those who seek it."_s,
         u"Mars"_s, marsPlanetText(), u"God Agni"_s, u"9"_s, u"Monday"_s, u"Aum Kleem Namah, Om Namah Shivaya"_s,
         u"Adrenal Glands, Sex Glands, Red Blood Cells, Stomach Disorders, Blood Pressure Disorders"_s,
         u"Depression, Schizophrenia, Psychosis, Blood Pressure, Menstruation, Mood Swings, Fever, Jaundice"_s,
         u"Take three beads of 3 mukhi rudraksha, wash it with Ganga Jal and unboiled milk. Wear them around your "
         u"neck by chanting the mantra."_s},
        {u"Four Mukhi Rudraksha"_s,
         u"This bead is said to be a remedy for the ill effects of Mercury. It stands for Lord Brahma, the "
         u"creator, and the four Vedas. It is very good for students and teachers, as it improves memory, "
         u"learning and speech. Writers and scientists also benefit from it. It encourages logical thinking "
         u"and clear expression and helps the wearer overcome dullness of mind."_s,
         u"Mercury"_s, mercuryPlanetText(), u"God Brahma"_s, u"5"_s, u"Monday"_s, u"Aum Hreem Namah"_s,
         u"Arms, Brain Disorders, Hands, Lungs, Sensory organs, Thyroid Glands"_s,
         u"Blood Circulation, Cough, Brain Disorders, Asthma, Respiratory Problems, Paralysis"_s,
         u"Take three beads of 4 mukhi rudraksha, wash it with Ganga Jal and unboiled milk and then paint it with "
         u"sandalwood paste. Wear them around your neck by chanting the mantra."_s},
        {u"Five Mukhi Rudraksha"_s,
         u"This is the most common rudraksh. This bead represents Kalagni Rudra, a form of Lord Shiva, and "
         u"its five faces stand for the five elements of earth, water, fire, air and ether. It is believed to "
         u"wash away the five sins of lust, anger, greed, attachment and ego. A rosary of 108 such beads is "
         u"used for meditation and the chanting of mantras, and brings peace and good health."_s,
         u"Jupiter"_s, jupiterPlanetText(), u"Lord Shiva"_s, u"3"_s, u"Monday"_s, u"Aum Hreem Namah"_s,
         u"Liver, Gallbladder, Pituitary Glands, Blood Pressure Disorders"_s,
         u"Blood Pressure, Mental Instability, Obesity, Heart Problems, Stress, Anger Management, Diabetes, Piles, "
         u"Neurotic Problems, Constipation"_s,
         u"Take five beads of 5 mukhi rudraksha and tie them on a red thread. Touch them to the Shivalinga by "
         u"chanting the mantra and then wear them around your neck."_s},
        {u"Six Mukhi Rudraksha"_s,
         u"This bead is said to be a remedy for the ill effects of Venus. It improves relationships and "
         u"brings love, trust and harmony to married life. It also awakens creativity and helps artists, "
         u"designers and performers."_s,
         u"Venus"_s, venusPlanetText(), u"Lord Kartikeya"_s, u"6"_s, u"Monday"_s, u"Aum Hreem Hum Namah"_s,
         u"Neck, Kidneys, Throat, sexual organs, Thyroid Glands"_s,
         u"Epilepsy, Gynecological Problem, Hysteria, Reproductive Problems"_s,
         u"Take three beads of 6 mukhi rudraksha and tie them on a red thread. You can wear them on your right "
         u"hand."_s},
        {u"Seven Mukhi Rudraksha"_s,
         u"This bead is said to be a remedy for the ill effects of Saturn. It is blessed by Goddess "
         u"Mahalaxmi, the giver of riches, and protects the health of the wearer. It is believed to bring "
         u"name and fame, steady wealth and good fortune in business and trade."_s,
         u"Saturn"_s, saturnPlanetText(), u"Goddess Mahalaxmi"_s, u"8"_s, u"Monday"_s, u"Aum Hum Namah"_s,
         u"Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands, Impotency"_s,
         u"Asthma, Pharyngitis, Impotency, Respiratory Disorder"_s,
         u"Take three beads of 7 mukhi rudraksha and tie them on a red thread. Wear them around your neck or keep "
         u"in your locker."_s},
        {u"Eight Mukhi Rudraksha"_s,
         u"This bead is said to be a remedy for the ill effects of Rahu. It is blessed by Lord Ganesh, the "
         u"remover of obstacles. It brings stability of mind and clears confusion, doubt and fear. It also "
         u"protects its wearer from litigation, from hidden enemies and from needless delays in success."_s,
         u"Rahu"_s, u"NA"_s, u"Lord Ganesh"_s, u"4"_s, u"Monday"_s, u"Aum Hum Namah, Om Ganeshaya Namah"_s,
         u"Lungs , Feet, Skin, Eyes"_s, u"Stomachache, Stress, Skin diseases, Anxiety, Sleep Disorders"_s,
         u"Wear only one bead of 8 mukhi rudraksh on thread / gold / silver."_s},
        {u"Nine Mukhi Rudraksha"_s,
         u"This bead improves mental activity. This bead controls the nine senses and is blessed by the nine "
         u"forms of Goddess Durga, who grant the wearer power, courage and fearlessness. It improves "
         u"concentration and steadies a wandering mind. It also reduces the ill effects of Ketu and brings "
         u"success in every new endeavor."_s,
         u"Ketu"_s, u"NA"_s, u"Goddess Durga"_s, u"7"_s, u"Monday"_s, u"Aum Hreem Hum Namah,Nav Durgayai Namah"_s,
         u"Lungs , Skin, Eyes"_s, u"Skin Problems, Body Pain, Fever, Bowel Problems"_s,
         u"Wear only one bead of 9 mukhi rudraksh capped with gold or silver on a red thread."_s},
        {u"Ten Mukhi Rudraksha"_s,
         u"This bead has a strong effect to overcome misfortunes and the ill effects of all nine planets. It "
         u"is blessed by Lord Vishnu, the preserver, and protects the wearer from evil, black magic and bad "
         u"dreams. It also brings courage and peace of mind in difficult times."_s,
         u"NA"_s, u"NA"_s, u"Lord Vishnu"_s, u"NA"_s, u"Sunday"_s,
         u"Aum Hreem Namah, Shree Narayanaaye Namah, Shree Vishnavai Namah"_s, u"Brain , Skin, Blood"_s,
         u"Hormonal Imbalance, Whooping Cough"_s,
         u"Wear only one bead of 10 mukhi rudraksh capped with gold or silver on a red thread."_s},
        {u"Eleven Mukhi Rudraksha"_s,
         u"This bead is also known as the 'Ekadash Rudra' bead, as it stands for the eleven forms of Lord "
         u"Shiva. It is blessed by Lord Hanuman and gives the wearer great courage, strength and "
         u"self-confidence. It sharpens judgment and helps in making wise decisions. It is also believed to "
         u"free the wearer from addictions and harmful habits and to protect against accidents."_s,
         u"NA"_s, u"NA"_s, u"Lord Hanuman"_s, u"NA"_s, u"Monday"_s, u"Aum Hreem Hum Namah.Om Shree Rudray Namah"_s,
         u"Nervous System Disorders"_s, u"Body Pain, Back Ache, Liver Diseases"_s,
         u"Wear only one bead of 11 mukhi rudraksh capped with gold or silver on a red thread after touching to "
         u"Shivalinga with chanting of mantra."_s},
        {u"Twelve Mukhi Rudraksha"_s,
         u"This bead is good for people who are in public office, government service or business. It is "
         u"blessed by the Sun and gives the wearer the radiance and confidence to rule. It guards them "
         u"against enemies and accidents and brings material gains."_s,
         u"Sun"_s, sunPlanetText(), u"Lord Sun"_s, u"NA"_s, u"Monday"_s,
         u"Aum Kraum Ksaum Raum Namah, Shree Suryay Namah"_s, u"Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes"_s,
         u"Anxiety, Mental Illness, Bone Diseases, Rickets, Osteoporosis"_s,
         u"Wear only one bead of 12 mukhi rudraksh capped with gold or silver on a red thread with chanting of "
         u"mantra."_s},
        {u"Thirteen Mukhi Rudraksha"_s,
         u"This bead is significant of love, beauty and attraction. It is blessed by Lord Kamadeva, the god "
         u"of love, and makes the wearer charming and attractive to others. It is believed to have great "
         u"curing powers and to give authority and success to those in the arts, in business and in public "
         u"life."_s,
         u"Venus"_s, venusPlanetText(), u"Lord Kamadeva"_s, u"NA"_s, u"Monday"_s, u"Aum Hreem Namah"_s,
         u"Neck, Kidneys, Throat, Sexual organs, Thyroid Glands"_s, u"Muscle Diseases"_s,
         u"Wear only one bead of 13 mukhi rudraksh on a red thread after washing with spring water or unboiled milk "
         u"with chanting of mantra."_s},
        {u"Fourteen Mukhi Rudraksha"_s,
         u"This bead is said to be a remedy for the ill effects of Saturn. It is also known as Deva Mani, the "
         u"divine gem, and is believed to come from the third eye of Lord Shiva. It is very helpful in brain "
         u"illnesses and keeps the mind clear and alert. It awakens the sixth sense and the power of "
         u"visualization, so the wearer can foresee events and make the best decisions. It brings an end to "
         u"family disputes and creates lasting peace at home. It also protects the wearer from danger, "
         u"misfortune and negative energy."_s,
         u"Saturn"_s, saturnPlanetText(), u"Lord Shiva"_s, u"NA"_s, u"Monday"_s, u"Aum Namah"_s,
         u"Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands"_s, u"Brain Diseases"_s,
         u"Wear only one bead of 14 mukhi rudraksh capped with gold or silver on a red thread or keep in the place "
         u"of worship."_s},
        {u"Fifteen Mukhi Rudraksha"_s,
         u"This bead improves your intuitive and psychic thinking. It fills the wearer with energy and helps "
         u"them speak clearly and with ease."_s,
         u"NA"_s, u"NA"_s, u"Lord Pashupati"_s, u"NA"_s, u"Monday"_s, u"Om Namah Shivaye"_s, u"Brain, Nervous System"_s,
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
