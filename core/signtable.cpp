// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "core/signtable.h"

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

// The table is a function-local static, so it is built on the first call only, with thread-safe
// initialization, and later calls return the same array. Its entries must follow the order of the
// Sign enumerators, because signProfile indexes it by signIndex. Swapping two entries would
// silently give a sign the other's profile. QT_TRANSLATE_NOOP only marks each text for extraction
// under the "Content" context, so the table holds English source texts and any translation has to
// be looked up where they are shown. The lucky numbers, such as "8, 9", are plain literals that
// are not marked, so lupdate does not collect them.
const std::array<SignProfile, kSignCount>& signTable()
{
    // Field order: SignName, Element, Planet, LuckyNumber, LuckyColor, LuckyDay, BirthStone, Quality,
    // Compatibility, FamousPersons, PositiveTraits, NegativeTraits.
    static const std::array<SignProfile, kSignCount> table = {{
        {QStringLiteral(QT_TRANSLATE_NOOP("Content", "Aries")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "Fire")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Mars")), u"9"_s,
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Red")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "Tuesday")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Diamond")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Cardinal")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Leo, Sagittarius")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content", "Charlie Chaplin, Vincent van Gogh, Jackie Chan, Quentin Tarantino, Francis Ford Coppola")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "You may be pioneers in your fields and you like to be the first one to try what others only talk "
             "about. You are brave, direct and full of energy, and you meet a challenge head on rather than "
             "waiting for it to pass. When a plan needs someone to take the lead, you step forward without being "
             "asked, and your confidence gives the people around you the courage to follow. You are honest to a "
             "fault and say what you mean, so others always know where they stand with you. You act quickly, you "
             "recover from setbacks fast and you rarely hold a grudge for long. Your enthusiasm is catching, and "
             "a dull room comes alive when you walk in. You are generous with your time and will fight hard for "
             "a friend or a cause that you believe in.")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "You may be arrogant and domineering. You like to have your own way and can grow impatient when "
             "others do not keep up with you. Your quick temper flares without warning, and you may say hurtful "
             "things in the heat of the moment that you soon forget but others remember for years. You tend to "
             "start many new projects with great energy and lose interest long before they are finished. You can "
             "be reckless, rushing into decisions without weighing the risks, and you do not like to be told "
             "that you were wrong. At times you put your own needs first and forget to ask how the people close "
             "to you are feeling."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("Content", "Taurus")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "Earth")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Venus")), u"6"_s,
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Green")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "Friday")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Emerald")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "Fixed")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Capricorn, Virgo")),
         QStringLiteral(
             QT_TRANSLATE_NOOP("Content", "Audrey Hepburn, George Clooney, David Beckham, Karl Marx, Mark Zuckerberg")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "You are patient and enduring in nature. Once you set your heart on a goal, you work towards it "
             "steadily and do not give up when things get tough. You are dependable, and friends and colleagues "
             "know that a promise from you is kept. You value security and comfort, and you build your home into "
             "a warm and welcoming place where others like to spend time. You have a fine sense of beauty and "
             "enjoy good food, music, art and the simple pleasures of nature. You are practical with money and "
             "careful with your resources, so you are rarely unprepared. You are loyal and affectionate in love, "
             "and your calm presence steadies the people around you in difficult times. You think things through "
             "before you act, and your sound judgment is often sought by others.")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "You are very stubborn and inflexible. Once you have made up your mind, it is almost impossible to "
             "change it, even when the facts are against you. You dislike change and may cling to old habits "
             "long after they have stopped serving you. You can be possessive of the people and things you love, "
             "and jealousy may easily creep in. At times you enjoy your comforts so much that you become lazy or "
             "overindulgent."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("Content", "Gemini")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "Air")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Mercury")), u"5"_s,
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Yellow")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Wednesday")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Agate")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "Mutable")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Aquarius, Libra")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content", "Marilyn Monroe, John F. Kennedy, Angelina Jolie, Frank Lloyd Wright, Helena Bonham Carter")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "You are very adjusting in nature and have a gift for fitting in wherever life takes you. You are "
             "curious about everything, you learn quickly and you can talk easily with people from every walk of "
             "life. Your mind is sharp and lively, and you enjoy puzzles, books, games, news and ideas of every "
             "kind. You are witty and entertaining company, and your sense of humor brightens any gathering. You "
             "can handle several tasks at once and switch between them without losing the thread. You are a "
             "natural communicator, so writing, teaching, selling and speaking come easily to you. You stay "
             "young at heart whatever your age, and you are always ready to try a new place, a new skill or a "
             "new friendship. Your versatility makes you a great help in any team.")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "You are inconsistent in your performance. On one day you shine, and on the next your attention has "
             "drifted somewhere else. You get bored easily and may leave tasks half done when something more "
             "interesting comes along. You can be restless and nervous, and you find it hard to sit still or to "
             "settle on one course. Your quick tongue sometimes runs ahead of your thoughts, and you may gossip "
             "or exaggerate to make a story sound better. People may find you hard to pin down, because your "
             "opinions and plans change so often."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("Content", "Cancer")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "Water")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "The Moon")), u"2"_s,
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Silver")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "Monday")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Pearl")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Cardinal")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Pisces, Scorpio")),
         QStringLiteral(
             QT_TRANSLATE_NOOP("Content", "Tom Hanks, Tom Cruise, Princess Diana, Frida Kahlo, Sylvester Stallone")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "You are very sensitive in nature and generally sense what others feel before they say a word. You "
             "are loving and protective, and your family and home mean more to you than anything else. You "
             "remember birthdays, cook for friends who are unwell and keep in touch with people long after "
             "others would have drifted away. You are loyal, and once someone has earned your trust you stand by "
             "them through thick and thin. Your imagination is rich, and you often have a talent for cooking, "
             "writing, music or anything that lets your feelings show. You have a very strong memory and a love "
             "of history, old photographs and family traditions. You are careful with money and like to save for "
             "a rainy day. Although you can seem shy at first, you have great inner strength, and you are at "
             "your best when someone you love needs your help. Your kindness makes people feel safe with you.")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "You are very moody and do not stand criticism well. Your feelings change like the tides, and the "
             "people around you cannot always tell which mood they will meet. You take even small remarks to "
             "heart and may brood over them for many days instead of speaking up. When you feel hurt, you "
             "retreat into your shell and go quiet, which leaves others guessing. You can be overprotective and "
             "clingy with those you love, and you may find it hard to let your children or friends make their "
             "own choices. You also tend to hold on to the past and find it difficult to forgive and forget."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("Content", "Leo")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "Fire")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "The Sun")), u"8, 9"_s,
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Gold")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "Sunday")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Ruby")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "Fixed")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Aries, Sagittarius")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content", "Barack Obama, Madonna, Napoleon Bonaparte, Mick Jagger, Whitney Houston, Andy Warhol")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "You are leaders and have a magnetic personality. People notice you the moment you walk into a "
             "room, and you enjoy being at the center of things. You are warmhearted and generous, and you love "
             "to share your good fortune with friends and family. You are confident and proud, and you carry "
             "yourself with a natural dignity that others respect. When a group needs direction, you take charge "
             "and organize everyone with ease, and you are happy to take responsibility when things go wrong. "
             "You are creative and playful, with a flair for drama, fashion, art and performance. You are loyal "
             "to the people you love and protect them fiercely. Your optimism lifts the spirits of everyone "
             "around you, and you rarely stay down for long after a setback. You have big dreams and the energy "
             "and courage to chase them. You are honest and open, you dislike pettiness and you prefer to see "
             "the best in people. Praise inspires you to do even better, and your enthusiasm can turn an "
             "ordinary day into a celebration for all.")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "You have a violent temper. When your pride is wounded, you can roar with anger and say things that "
             "are hard to take back. You love attention and may sulk when someone else is in the spotlight. You "
             "can be vain and bossy, and you may expect others to follow your lead without question. You find it "
             "very hard to admit a mistake, and criticism stings you more than you like to show. At times you "
             "spend too freely on luxuries to impress others. You can be arrogant and may look down on people "
             "you think are beneath you. Your need for admiration can make you easy prey for flatterers, and you "
             "may ignore sound advice from those who are honest with you."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("Content", "Virgo")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "Earth")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Mercury")), u"3, 5"_s,
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Blue")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Wednesday")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Sapphire")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Mutable")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Capricorn, Taurus")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content", "Michael Jackson, Freddie Mercury, Keanu Reeves, Sean Connery, Warren Buffett")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "You are very modest by nature. You do your work quietly and very well, and you seldom ask for "
             "praise. You have a sharp eye for detail and notice the small errors that others miss. You are "
             "practical, organized and reliable, and you like to plan ahead so that nothing is left to chance. "
             "You enjoy being useful and are always ready to help a friend solve a problem. You care about "
             "health, cleanliness and order, and your home and desk are always tidy. Your clear mind and good "
             "judgment make others value your advice.")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "Your need for neatness may make them fussy and hard to please. You can be overcritical of yourself "
             "and others, pointing out small faults when a kind word would help more. You worry a great deal, "
             "often about things that never happen. You find it hard to relax until every detail is right, and "
             "you may fuss too much over your health."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("Content", "Libra")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "Air")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Venus")), u"6, 9"_s,
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Blue")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "Friday")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Opal")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "Cardinal")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Aquarius, Gemini")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content", "Mahatma Gandhi, John Lennon, Serena Williams, Oscar Wilde, Margaret Thatcher")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "You are highly diplomatic individuals. You have a gift for seeing both sides of a question, and "
             "you can calm a quarrel with a few well-chosen words. You love peace, harmony and fairness, and you "
             "cannot bear to see anyone treated unjustly. You are charming and sociable, and you make new "
             "friends easily wherever you go. You have refined taste and a strong sense of beauty, so art, "
             "music, design and fashion bring you real joy. You are romantic at heart and believe in true "
             "partnership, giving as much as you receive. You are gracious, polite and thoughtful, and people "
             "feel at ease in your company. You work best with others, and your talent for cooperation makes you "
             "a valued partner in love, friendship and business.")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "You cannot take make decisions for themselves. You weigh every choice for so long that the moment "
             "to act may pass you by. You dislike conflict so much that you may agree with everyone just to keep "
             "the peace, even when you feel differently. You can be easily influenced and may depend too much on "
             "the good opinion of others. At times you may seem vain or superficial."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("Content", "Scorpio")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "Water")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Pluto and Mars")), u"2, 4"_s,
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Burgundy and Black")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Tuesday")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "Topaz")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Fixed")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Cancer, Pisces")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content", "Pablo Picasso, Bill Gates, Leonardo DiCaprio, Julia Roberts, Hillary Clinton")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "You are intense and passionate in everything you do. When you commit to a goal, a friend or a "
             "partner, you give it your whole heart. You are determined and resourceful, and obstacles only make "
             "you more resolved to succeed. You have sharp instincts and can see through pretense, so people "
             "find it hard to hide the truth from you. You are loyal and protective, and you never forget "
             "kindness. You keep secrets faithfully, which is why others trust you with their deepest worries. "
             "You are wonderfully resilient and can rebuild your life after a loss that would defeat others. "
             "Your magnetic charm and quiet confidence draw many people to you. You are brave in a crisis and "
             "stay calm when others panic.")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "Your bluntness may hurt a lot of people. You say exactly what you think, and you do not always "
             "notice the wounds you leave behind. You can be fiercely jealous and possessive, and you find it "
             "hard to trust others fully. When someone crosses you, you may hold a grudge for years and wait for "
             "the chance to get even. You tend to be secretive and suspicious, keeping your own feelings hidden "
             "while probing into the feelings of others. Your strong will can sometimes turn into a need to "
             "control every situation."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("Content", "Sagittarius")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Fire")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "Jupiter")),
         u"5, 7"_s, QStringLiteral(QT_TRANSLATE_NOOP("Content", "Purple")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Thursday")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Turquoise")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Mutable")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Aries, Leo")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content", "Walt Disney, Winston Churchill, Mark Twain, Taylor Swift, Frank Sinatra, Jimi Hendrix, Emily "
                        "Dickinson")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "You are a happy go lucky lot who believe that tomorrow will be even better than today. You are "
             "cheerful, optimistic and full of fun, and your laughter is easy to catch. You love freedom and "
             "adventure, and you would rather travel to a new country than sit quietly at home. You are curious "
             "about other cultures, religions and ideas, and you enjoy learning for its own sake. You are honest "
             "and frank, and people value your straight answers. You are generous and broad-minded, and you "
             "accept others as they are without trying to change them. You have a strong sense of justice and "
             "will speak up when something is wrong. Sport, music, the outdoors and animals often bring you "
             "great happiness. You make new friends quickly, and your enthusiasm inspires others to aim higher. "
             "Even when luck turns against you, you pick yourself up, smile and move on to the next great "
             "adventure.")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "You may be too outspoken for your own good. You often blurt out the truth without thinking how it "
             "will land, and you may hurt someone you care about. You can be restless and careless, promising "
             "much more than you can deliver. You dislike routine and commitment, so you may walk away when "
             "things become serious. At times you take needless risks with your money, health or safety."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("Content", "Capricorn")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Earth")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "Saturn")),
         u"8, 2"_s, QStringLiteral(QT_TRANSLATE_NOOP("Content", "Brown")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Saturday")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Garnet")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Cardinal")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Taurus, Virgo")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "Martin Luther King Jr., Elvis Presley, Stephen Hawking, David Bowie, J. R. R. Tolkien, Mel Gibson, "
             "Tiger Woods")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "You are people with a traditional frame of mind who respect family, duty and the wisdom of "
             "experience. You are ambitious and hardworking, and you climb steadily toward your goals one step "
             "at a time. You are persevering and focused, and you do not expect success to come without effort. "
             "You are practical and responsible, so others often turn to you first to manage money, plans and "
             "people. You keep your word and take your commitments very seriously. Your dry sense of humor "
             "surprises those who know you only from a distance. You grow more relaxed and confident with age, "
             "and your later years are often your happiest. You are loyal to the few close friends you choose "
             "with care, and you build lasting things that others can rely on.")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "You are very rigid in nature and not open to new ways of doing things. You can be pessimistic and "
             "expect the worst, which may stop you from taking the chances that would pay off. You work so hard "
             "that you often forget to rest or to enjoy the people around you. You may seem cold and distant to "
             "others, because you hide your feelings behind a serious face. You can be too concerned with "
             "status, titles and money, and you may judge others by what they have achieved. When things go "
             "wrong, you tend to blame yourself harshly and find it hard to let go."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("Content", "Aquarius")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "Air")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Uranus and Saturn")), u"1, 7"_s,
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Violet")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Wednesday")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Amethyst")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Fixed")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Taurus, Virgo")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content", "Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Bob Marley, Charles Dickens")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "You are magnetic in nature and people get drawn to your original ideas and friendly manner. You "
             "are independent and free-thinking, and you like to find your own way rather than follow the crowd. "
             "You are inventive and forward-looking, and you often see what the future will need before anyone "
             "else does. You care deeply about humanity and will work hard for a cause that helps many people. "
             "You are tolerant and very open-minded, and you treat everyone as an equal. You have a wide circle "
             "of acquaintances of all ages and origins. You are logical and clear-headed, and you can stay calm "
             "in a crisis. Science, technology and social change fascinate you. Your honesty and loyalty make "
             "you a true friend, and your unusual point of view keeps life interesting.")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "You do not make friends very easily inspite of your friendly manner, because you keep people at "
             "arm's length. You can seem cool and detached, more interested in ideas than feelings. You are "
             "stubborn about your opinions and may refuse to listen once you believe you are right. You like to "
             "be different and may rebel just for the sake of it. You can be unpredictable, changing plans "
             "suddenly and confusing others. At times you care more about humanity as a whole than about the "
             "people closest to you. You dislike being told what to do and may resist rules even when they are "
             "sensible. Your need for freedom can make you hard to hold on to in a relationship."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("Content", "Pisces")), QStringLiteral(QT_TRANSLATE_NOOP("Content", "Water")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Neptune and Jupiter")), u"2, 6"_s,
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Sea green")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Friday")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Aquamarine")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Mutable")),
         QStringLiteral(QT_TRANSLATE_NOOP("Content", "Taurus, Virgo")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content", "Albert Einstein, Steve Jobs, Elizabeth Taylor, Alexander Graham Bell, Pierre-Auguste Renoir")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "You are very adjusting, friendly and kindhearted, and you fit easily into almost any company. You "
             "feel deeply for others and often know what a friend needs without being told. You are "
             "compassionate and generous, and you cannot turn away a person or an animal in need. You have a "
             "rich imagination and a strong artistic streak, so music, poetry, painting and film come naturally "
             "to you. You are intuitive and often trust a feeling that later proves correct. You are gentle, "
             "patient and forgiving, and you soon put old hurts behind you. Your spiritual side is strong, and "
             "you find peace in quiet moments near the water. Your romantic heart and easy charm win you many "
             "devoted friends.")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "Content",
             "You want people to sympathize with your personal troubles, and you may play the victim when life "
             "gets hard. You can be too trusting and easily taken advantage of by people who do not deserve your "
             "kindness. You tend to escape from reality into daydreams when problems need facing. You can be "
             "indecisive and vague, and you may drift without clear goals. Your moods rise and fall with the "
             "feelings of those around you."))},
    }};
    // Returns a reference to the static array, which lives until the program ends, so callers may
    // keep the reference or pointers to its entries.
    return table;
}

// Every enumerator maps to an index in 0..11, within the table's kSignCount entries. The returned
// reference shares the table's lifetime.
const SignProfile& signProfile(Sign sign)
{
    // For Sign::Leo, signIndex gives 4, so this returns the fifth entry, whose signName is "Leo"
    // and whose luckyNumber is "8, 9".
    return signTable()[static_cast<std::size_t>(signIndex(sign))];
}

// Gathers the short profile values into an array, without the two long trait texts, which
// signProfileTraits returns separately. A caller can walk the result in a loop and pair each entry
// with a label kept in the same order.
std::array<QString, kProfileValueCount> signProfileValues(const SignProfile& profile)
{
    // The values are listed in the table's field order, from signName at index 0 to famousPersons
    // at index 9. For Leo, index 3 holds "8, 9" and index 8 holds "Aries, Sagittarius". The array
    // is returned by value, and each QString copy shares its data with the table.
    return {profile.signName, profile.element,    profile.planet,  profile.luckyNumber,   profile.luckyColor,
            profile.luckyDay, profile.birthStone, profile.quality, profile.compatibility, profile.famousPersons};
}

// Returns the long trait paragraphs of a profile as an array, apart from the short values.
std::array<QString, kProfileTraitCount> signProfileTraits(const SignProfile& profile)
{
    // The positive traits come at index 0 and the negative traits at index 1, which is the order
    // in which both appear in each table entry.
    return {profile.positiveTraits, profile.negativeTraits};
}

} // namespace beadstar
