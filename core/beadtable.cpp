// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "core/beadtable.h"

#include <QtGlobal>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

// A bead's planet paragraph speaks about the person, not the bead, so beads
// sharing a planet share one text.
const QString& sunPlanetText()
{
    // Built once, on the first call, and kept for the rest of the program; C++ makes that first
    // initialisation thread-safe, so two threads asking at once still build one string.
    // QStringLiteral lays the text out at compile time, and QT_TRANSLATE_NOOP only marks it for
    // the translation tools under the context Content: the string held here is the English source,
    // and it has to be looked up under that same context wherever it is shown translated.
    static const QString text = QStringLiteral(QT_TRANSLATE_NOOP(
        "Content", "You like to be the center of attraction and feel most alive when others notice you. You are a born "
                   "leader who takes charge and inspires people to follow. You are determined, and once you set a goal "
                   "you pursue it with confidence until you reach it. Your warmth and pride make you stand out."));
    // A reference to the static, valid for the rest of the program; the Sun rows of beads 1 and 12
    // both take their planet paragraph from here, so a change to this text changes both rows at
    // once.
    return text;
}

// Read only by the row of bead 2, the one Moon bead, which beadsFor gives to Cancer alone.
const QString& moonPlanetText()
{
    // The literal pieces are joined into one string at compile time, so the message the
    // translation tools see, and the key a translation is found by, is the whole paragraph;
    // changing a single word makes it a new message with no translation until one is added.
    static const QString text = QStringLiteral(QT_TRANSLATE_NOOP(
        "Content", "You are the silent types who think before you speak and act. You are caring and helpful, and you "
                   "quietly look after the needs of the people around you. You have a strong spiritual side and an "
                   "artistic gift that shows in all that you create."));
    return text;
}

// Read only by the row of bead 3, the one Mars bead; beadsFor sends both Aries and Scorpio there,
// so this is the planet paragraph either sign ends up with.
const QString& marsPlanetText()
{
    static const QString text = QStringLiteral(QT_TRANSLATE_NOOP(
        "Content", "You have a lot of energy and enthusiasm for whatever you decide to take on. You love to start new "
                   "projects and are always the first to volunteer for a tough task. Challenges excite you rather than "
                   "frighten you, and you often do your best work when the odds are against you."));
    return text;
}

// Bead 4's planet paragraph; Gemini and Virgo both get bead 4 from beadsFor.
const QString& mercuryPlanetText()
{
    // Wrapped one sentence per source line, unlike its neighbours, but the pieces still join with
    // no added space: each piece ends with its own space before the next begins.
    static const QString text = QStringLiteral(QT_TRANSLATE_NOOP(
        "Content",
        "You are very methodical and go by the book, planning each step before you take it. You are "
        "analytical and like to examine any problem from every possible angle. Your sharp intellect and love "
        "of learning make you a clear thinker and a trusted adviser."));
    return text;
}

// Bead 5's planet paragraph, which is also what Sagittarius, Pisces and any sign beadsFor does not
// name end up with, since its fallback is bead 5.
const QString& jupiterPlanetText()
{
    // Like the other planet texts it speaks of whoever wears any bead of that planet; what differs
    // from bead to bead lives in each row's own interpretation field.
    static const QString text = QStringLiteral(QT_TRANSLATE_NOOP(
        "Content", "You will know the answers to all the questions your friends bring to you, because you read widely "
                   "and remember what you learn. You are optimistic and can see the good in every situation. Your "
                   "wisdom, fairness and generosity make you a shining example for others to follow."));
    return text;
}

// Shared by beads 6 and 13, the two Venus rows, which are also the pair beadsFor gives Taurus and
// Libra.
const QString& venusPlanetText()
{
    static const QString text = QStringLiteral(QT_TRANSLATE_NOOP(
        "Content", "You are the fun people who love enjoying life to the full. You have a keen eye for beauty and "
                   "always keep up with the latest fashion. You appreciate luxury, fine dining and elegant "
                   "surroundings, and you bring charm and laughter to every gathering."));
    return text;
}

// Shared by beads 7 and 14, the two Saturn rows, the pair beadsFor gives Capricorn and Aquarius.
const QString& saturnPlanetText()
{
    static const QString text = QStringLiteral(QT_TRANSLATE_NOOP(
        "Content", "You are very reliable and solid people. You are disciplined and patient, and you finish what you "
                   "begin. Your practical approach to life helps you create lasting security. Others know they can "
                   "always depend on you."));
    return text;
}

// One row per bead, in bead order from One Mukhi to Fifteen Mukhi, so the row at index i describes
// the bead numbered i + 1; inserting or reordering a row would shift every number that beadRow and
// beadsFor hand out. Built once on first use, after the planet-text statics it calls, and not
// changed afterwards.
const std::array<BeadRow, kBeadCount>& beadRows()
{
    // Field order: BeadName, Interpretation, RulingPlanet, PlanetInterpretation, SymbolOf, Number, DayToWear,
    // Mantras, BodyParts, Ailments, RitualsToWear.
    static const std::array<BeadRow, kBeadCount> rows = {{
        {QStringLiteral(QT_TRANSLATE_NOOP("Content", "One Mukhi Rudraksha")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "This is also known as Chandramukhi rudraksha as it is shaped like a half moon. The round one mukhi "
             "bead is truly rare, and the half moon form is the one most often worn. It is the symbol of Lord "
             "Shiva, the Supreme Creator, and stands for pure consciousness. The wearer gains a deep interest in "
             "spirituality and meditation and slowly rises above worldly desires and fears. It is believed to "
             "bring prosperity, wealth and respect, while teaching detachment from the things which money can "
             "buy.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Sun")), sunPlanetText(),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Lord Shiva")), u"1"_s,
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Monday")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Aum Hreem Namah. Om Namah Shivaya")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "Chronic Asthma, TB, Paralysis, Heart Problems, Mental Anxiety, Eye problems, Bone Pain, Headache")),
         QStringLiteral(
             QT_TRANSLATE_NOOP("Content", "This should be capped with gold or silver and worn around the neck."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("Content", "Two Mukhi Rudraksha")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "This bead should be worn by people who face difficult relationships with a partner, a parent or a "
             "friend. It represents the union of Lord Shiva and Parvati and brings harmony between two people. "
             "It helps those who suffer from sleeplessness to find restful nights and a calmer mind. Kept in the "
             "home, it strengthens family unity and brings husband and wife closer together.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Moon")), moonPlanetText(),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "ArdhaNareeshwara")), u"2"_s,
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Monday")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Aum Namah")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "Breasts, Stomach, Lymphatic System, Non Blood fluid systems, Perspiration, Sympathetic Nervous System, "
             "Saliva")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "Impotency, Lack of Concentration, Renal Failure, Stress, Anxiety, Depression, Eye Problems, Mental "
             "Instability, Hysteria, Intestinal Disorder")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content",
                                          "Take three beads of 2 mukhi rudraksha and tie them on a red thread. Touch "
                                          "them to the idols of Lord Shiva "
                                          "and Parvati by chanting the mantra and then wear them around your neck."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("Content", "Three Mukhi Rudraksha")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "This is the symbol of Lord Brahma, Vishnu and Mahesh, and it is also linked with Agni, the god of "
             "fire. It burns away past mistakes and brings relief from mental illness, guilt and sadness. The "
             "wearer becomes more confident and finds lasting happiness. It also sharpens the mind and grants "
             "wisdom to those who seek it.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Mars")), marsPlanetText(),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "God Agni")), u"9"_s,
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Monday")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Aum Kleem Namah, Om Namah Shivaya")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content", "Adrenal Glands, Sex Glands, Red Blood Cells, Stomach Disorders, Blood Pressure Disorders")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "Depression, Schizophrenia, Psychosis, Blood Pressure, Menstruation, Mood Swings, Fever, Jaundice")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "Take three beads of 3 mukhi rudraksha, wash it with Ganga Jal and unboiled milk. Wear them around your "
             "neck by chanting the mantra."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("Content", "Four Mukhi Rudraksha")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "This bead is said to be a remedy for the ill effects of Mercury. It stands for Lord Brahma, the "
             "creator, and the four Vedas. It is very good for students and teachers, as it improves memory, "
             "learning and speech. Writers and scientists also benefit from it. It encourages logical thinking "
             "and clear expression and helps the wearer overcome dullness of mind.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Mercury")), mercuryPlanetText(),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "God Brahma")), u"5"_s,
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Monday")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Aum Hreem Namah")),
         QStringLiteral(
             QT_TRANSLATE_NOOP("Content", "Arms, Brain Disorders, Hands, Lungs, Sensory organs, Thyroid Glands")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content", "Blood Circulation, Cough, Brain Disorders, Asthma, Respiratory Problems, Paralysis")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "Take three beads of 4 mukhi rudraksha, wash it with Ganga Jal and unboiled milk and then paint it with "
             "sandalwood paste. Wear them around your neck by chanting the mantra."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("Content", "Five Mukhi Rudraksha")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "This is the most common rudraksh. This bead represents Kalagni Rudra, a form of Lord Shiva, and "
             "its five faces stand for the five elements of earth, water, fire, air and ether. It is believed to "
             "wash away the five sins of lust, anger, greed, attachment and ego. A rosary of 108 such beads is "
             "used for meditation and the chanting of mantras, and brings peace and good health.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Jupiter")), jupiterPlanetText(),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Lord Shiva")), u"3"_s,
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Monday")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Aum Hreem Namah")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Liver, Gallbladder, Pituitary Glands, Blood Pressure Disorders")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "Blood Pressure, Mental Instability, Obesity, Heart Problems, Stress, Anger Management, Diabetes, Piles, "
             "Neurotic Problems, Constipation")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "Take five beads of 5 mukhi rudraksha and tie them on a red thread. Touch them to the Shivalinga by "
             "chanting the mantra and then wear them around your neck."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("Content", "Six Mukhi Rudraksha")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content", "This bead is said to be a remedy for the ill effects of Venus. It improves relationships and "
                        "brings love, trust and harmony to married life. It also awakens creativity and helps artists, "
                        "designers and performers.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Venus")), venusPlanetText(),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Lord Kartikeya")), u"6"_s,
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Monday")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Aum Hreem Hum Namah")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Neck, Kidneys, Throat, sexual organs, Thyroid Glands")),
         QStringLiteral(
             QT_TRANSLATE_NOOP("Content", "Epilepsy, Gynecological Problem, Hysteria, Reproductive Problems")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "Take three beads of 6 mukhi rudraksha and tie them on a red thread. You can wear them on your right "
             "hand."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("Content", "Seven Mukhi Rudraksha")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "This bead is said to be a remedy for the ill effects of Saturn. It is blessed by Goddess "
             "Mahalaxmi, the giver of riches, and protects the health of the wearer. It is believed to bring "
             "name and fame, steady wealth and good fortune in business and trade.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Saturn")), saturnPlanetText(),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Goddess Mahalaxmi")), u"8"_s,
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Monday")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Aum Hum Namah")),
         QStringLiteral(
             QT_TRANSLATE_NOOP("Content", "Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands, Impotency")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Asthma, Pharyngitis, Impotency, Respiratory Disorder")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "Take three beads of 7 mukhi rudraksha and tie them on a red thread. Wear them around your neck or keep "
             "in your locker."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("Content", "Eight Mukhi Rudraksha")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "This bead is said to be a remedy for the ill effects of Rahu. It is blessed by Lord Ganesh, the "
             "remover of obstacles. It brings stability of mind and clears confusion, doubt and fear. It also "
             "protects its wearer from litigation, from hidden enemies and from needless delays in success.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Rahu")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "NA")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Lord Ganesh")), u"4"_s,
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Monday")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Aum Hum Namah, Om Ganeshaya Namah")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Lungs , Feet, Skin, Eyes")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Stomachache, Stress, Skin diseases, Anxiety, Sleep Disorders")),
         QStringLiteral(
             QT_TRANSLATE_NOOP("Content", "Wear only one bead of 8 mukhi rudraksh on thread / gold / silver."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("Content", "Nine Mukhi Rudraksha")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "This bead improves mental activity. This bead controls the nine senses and is blessed by the nine "
             "forms of Goddess Durga, who grant the wearer power, courage and fearlessness. It improves "
             "concentration and steadies a wandering mind. It also reduces the ill effects of Ketu and brings "
             "success in every new endeavor.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Ketu")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "NA")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Goddess Durga")), u"7"_s,
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Monday")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Aum Hreem Hum Namah,Nav Durgayai Namah")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Lungs , Skin, Eyes")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Skin Problems, Body Pain, Fever, Bowel Problems")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content", "Wear only one bead of 9 mukhi rudraksh capped with gold or silver on a red thread."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("Content", "Ten Mukhi Rudraksha")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "This bead has a strong effect to overcome misfortunes and the ill effects of all nine planets. It "
             "is blessed by Lord Vishnu, the preserver, and protects the wearer from evil, black magic and bad "
             "dreams. It also brings courage and peace of mind in difficult times.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "NA")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "NA")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Lord Vishnu")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "NA")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "Sunday")),
         QStringLiteral(
             QT_TRANSLATE_NOOP("Content", "Aum Hreem Namah, Shree Narayanaaye Namah, Shree Vishnavai Namah")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Brain , Skin, Blood")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Hormonal Imbalance, Whooping Cough")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content", "Wear only one bead of 10 mukhi rudraksh capped with gold or silver on a red thread."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("Content", "Eleven Mukhi Rudraksha")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "This bead is also known as the 'Ekadash Rudra' bead, as it stands for the eleven forms of Lord "
             "Shiva. It is blessed by Lord Hanuman and gives the wearer great courage, strength and "
             "self-confidence. It sharpens judgment and helps in making wise decisions. It is also believed to "
             "free the wearer from addictions and harmful habits and to protect against accidents.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "NA")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "NA")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Lord Hanuman")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "NA")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "Monday")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Aum Hreem Hum Namah.Om Shree Rudray Namah")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Nervous System Disorders")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Body Pain, Back Ache, Liver Diseases")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "Wear only one bead of 11 mukhi rudraksh capped with gold or silver on a red thread after touching to "
             "Shivalinga with chanting of mantra."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("Content", "Twelve Mukhi Rudraksha")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content", "This bead is good for people who are in public office, government service or business. It is "
                        "blessed by the Sun and gives the wearer the radiance and confidence to rule. It guards them "
                        "against enemies and accidents and brings material gains.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Sun")), sunPlanetText(),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Lord Sun")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "NA")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Monday")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Aum Kraum Ksaum Raum Namah, Shree Suryay Namah")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Anxiety, Mental Illness, Bone Diseases, Rickets, Osteoporosis")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "Wear only one bead of 12 mukhi rudraksh capped with gold or silver on a red thread with chanting of "
             "mantra."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("Content", "Thirteen Mukhi Rudraksha")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "This bead is significant of love, beauty and attraction. It is blessed by Lord Kamadeva, the god "
             "of love, and makes the wearer charming and attractive to others. It is believed to have great "
             "curing powers and to give authority and success to those in the arts, in business and in public "
             "life.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Venus")), venusPlanetText(),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Lord Kamadeva")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "NA")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "Monday")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Aum Hreem Namah")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Neck, Kidneys, Throat, Sexual organs, Thyroid Glands")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Muscle Diseases")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "Wear only one bead of 13 mukhi rudraksh on a red thread after washing with spring water or unboiled milk "
             "with chanting of mantra."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("Content", "Fourteen Mukhi Rudraksha")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "This bead is said to be a remedy for the ill effects of Saturn. It is also known as Deva Mani, the "
             "divine gem, and is believed to come from the third eye of Lord Shiva. It is very helpful in brain "
             "illnesses and keeps the mind clear and alert. It awakens the sixth sense and the power of "
             "visualization, so the wearer can foresee events and make the best decisions. It brings an end to "
             "family disputes and creates lasting peace at home. It also protects the wearer from danger, "
             "misfortune and negative energy.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Saturn")), saturnPlanetText(),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Lord Shiva")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "NA")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Monday")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Aum Namah")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Brain Diseases")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "Wear only one bead of 14 mukhi rudraksh capped with gold or silver on a red thread or keep in the place "
             "of worship."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("Content", "Fifteen Mukhi Rudraksha")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "This bead improves your intuitive and psychic thinking. It fills the wearer with energy and helps "
             "them speak clearly and with ease.")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "NA")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "NA")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Lord Pashupati")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "NA")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "Monday")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Om Namah Shivaye")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Brain, Nervous System")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Skin Diseases, Fertility Problems, Thinking, Concentration")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "Wear only one bead of 15 mukhi rudraksh capped with gold or silver on a red thread after touching to a "
             "Shivaling with chanting of mantra."))},
    }};
    // Every field holds the English source text. Where a row has no value it holds the marked text
    // "NA": both planet fields for beads 10, 11 and 15, the planet paragraph for beads 8 and 9
    // (which name Rahu and Ketu), and the number for beads 10 to 15. The digits of the other
    // numbers are plain strings, not marked for translation. Every row's day is Monday except bead
    // 10's, which is Sunday.
    return rows;
}

} // namespace

// Looks a bead's row up by its number, counted from 1 as the beads are named; beadRow(12), for
// example, reads index 11, the Twelve Mukhi row, whose planet paragraph is the same Sun text as
// beadRow(1)'s.
const BeadRow& beadRow(int beadNumber)
{
    // Precondition: beadNumber lies in 1..kBeadCount. Q_ASSERT_X stops a build with assertions on
    // anything else, such as 0 or 16; a build with QT_NO_DEBUG leaves the check out, so callers
    // have to keep to the range themselves.
    Q_ASSERT_X(beadNumber >= 1 && beadNumber <= kBeadCount, "beadRow", "bead number outside 1..15");
    // Subtracting one turns the 1-based bead number into the array index before the cast to
    // std::size_t, the index type std::array takes, so bead 1 reads index 0 and bead 15 index 14.
    return beadRows()[static_cast<std::size_t>(beadNumber - 1)];
}

// Returns one or two bead numbers for a sun sign, lowest first; every number it gives lies in
// 1..15, so each is a valid argument for beadRow. The picks line up with the table's ruling
// planets: Mars for Aries and Scorpio, Venus for Taurus and Libra, Mercury for Gemini and Virgo,
// the Moon for Cancer, the Sun for Leo, Saturn for Capricorn and Aquarius, and Jupiter for the
// rest.
QList<int> beadsFor(Sign sunSign)
{
    // Chosen for each sign itself: the signs' planet texts ("The Moon",
    // "Pluto and Mars") do not match the beads' planets, so deriving the
    // choice from them would miss.
    switch (sunSign) {
    // Aries and Scorpio share bead 3, the one bead whose ruling planet is Mars.
    case Sign::Aries:
    case Sign::Scorpio:
        return {3};
    // Both Venus beads, 6 and 13, in that order.
    case Sign::Taurus:
    case Sign::Libra:
        return {6, 13};
    // Bead 4, the only Mercury row.
    case Sign::Gemini:
    case Sign::Virgo:
        return {4};
    // Bead 2, the only Moon row.
    case Sign::Cancer:
        return {2};
    // Both Sun rows, 1 and 12; beadRow gives them the same planet paragraph, so their planet
    // fields are identical and only the other fields tell them apart.
    case Sign::Leo:
        return {1, 12};
    // Both Saturn rows, 7 and 14, which likewise share one planet paragraph.
    case Sign::Capricorn:
    case Sign::Aquarius:
        return {7, 14};
    // No return of their own: these two leave the switch through the break and take the shared
    // return below, which gives bead 5, the Jupiter row.
    case Sign::Sagittarius:
    case Sign::Pisces:
        break;
    }
    // Reached by Sagittarius and Pisces, and by any Sign value the switch does not name, such as
    // one cast from an integer outside the enumerators; each such case gets bead 5 alone.
    return {5};
}

} // namespace beadstar
