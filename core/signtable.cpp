#include "signtable.h"

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

const std::array<SignProfile, kSignCount>& SignTable()
{
    // Field order: SignName, Element, Planet, LuckyNumber, LuckyColor, LuckyDay, BirthStone, Quality,
    // Compatibility, FamousPersons, PositiveTraits, NegativeTraits.
    static const std::array<SignProfile, kSignCount> table = {{
        {u"Aries"_s, u"Fire"_s, u"Mars"_s, u"9"_s, u"Red"_s, u"Tuesday"_s, u"Diamond"_s, u"Cardinal"_s,
         u"Leo, Sagittarius"_s,
         u"Charlie Chaplin, Vincent van Gogh, Jackie Chan, Quentin Tarantino, Francis Ford Coppola"_s,
         u"You may be pioneers in your fields and you like to be the first one to try what others only talk "
         u"about. You are brave, direct and full of energy, and you meet a challenge head on rather than "
         u"waiting for it to pass. When a plan needs someone to take the lead, you step forward without being "
         u"asked, and your confidence gives the people around you the courage to follow. You are honest to a "
         u"fault and say what you mean, so others always know where they stand with you. You act quickly, you "
         u"recover from setbacks fast and you rarely hold a grudge for long. Your enthusiasm is catching, and "
         u"a dull room comes alive when you walk in. You are generous with your time and will fight hard for "
         u"a friend or a cause that you believe in."_s,
         u"You may be arrogant and domineering. You like to have your own way and can grow impatient when "
         u"others do not keep up with you. Your quick temper flares without warning, and you may say hurtful "
         u"things in the heat of the moment that you soon forget but others remember for years. You tend to "
         u"start many new projects with great energy and lose interest long before they are finished. You can "
         u"be reckless, rushing into decisions without weighing the risks, and you do not like to be told "
         u"that you were wrong. At times you put your own needs first and forget to ask how the people close "
         u"to you are feeling."_s},
        {u"Taurus"_s, u"Earth"_s, u"Venus"_s, u"6"_s, u"Green"_s, u"Friday"_s, u"Emerald"_s, u"Fixed"_s,
         u"Capricorn, Virgo"_s, u"Audrey Hepburn, George Clooney, David Beckham, Karl Marx, Mark Zuckerberg"_s,
         u"You are patient and enduring in nature. Once you set your heart on a goal, you work towards it "
         u"steadily and do not give up when things get tough. You are dependable, and friends and colleagues "
         u"know that a promise from you is kept. You value security and comfort, and you build your home into "
         u"a warm and welcoming place where others like to spend time. You have a fine sense of beauty and "
         u"enjoy good food, music, art and the simple pleasures of nature. You are practical with money and "
         u"careful with your resources, so you are rarely unprepared. You are loyal and affectionate in love, "
         u"and your calm presence steadies the people around you in difficult times. You think things through "
         u"before you act, and your sound judgment is often sought by others."_s,
         u"You are very stubborn and inflexible. Once you have made up your mind, it is almost impossible to "
         u"change it, even when the facts are against you. You dislike change and may cling to old habits "
         u"long after they have stopped serving you. You can be possessive of the people and things you love, "
         u"and jealousy may easily creep in. At times you enjoy your comforts so much that you become lazy or "
         u"overindulgent."_s},
        {u"Gemini"_s, u"Air"_s, u"Mercury"_s, u"5"_s, u"Yellow"_s, u"Wednesday"_s, u"Agate"_s, u"Mutable"_s,
         u"Aquarius, Libra"_s,
         u"Marilyn Monroe, John F. Kennedy, Angelina Jolie, Frank Lloyd Wright, Helena Bonham Carter"_s,
         u"You are very adjusting in nature and have a gift for fitting in wherever life takes you. You are "
         u"curious about everything, you learn quickly and you can talk easily with people from every walk of "
         u"life. Your mind is sharp and lively, and you enjoy puzzles, books, games, news and ideas of every "
         u"kind. You are witty and entertaining company, and your sense of humor brightens any gathering. You "
         u"can handle several tasks at once and switch between them without losing the thread. You are a "
         u"natural communicator, so writing, teaching, selling and speaking come easily to you. You stay "
         u"young at heart whatever your age, and you are always ready to try a new place, a new skill or a "
         u"new friendship. Your versatility makes you a great help in any team."_s,
         u"You are inconsistent in your performance. On one day you shine, and on the next your attention has "
         u"drifted somewhere else. You get bored easily and may leave tasks half done when something more "
         u"interesting comes along. You can be restless and nervous, and you find it hard to sit still or to "
         u"settle on one course. Your quick tongue sometimes runs ahead of your thoughts, and you may gossip "
         u"or exaggerate to make a story sound better. People may find you hard to pin down, because your "
         u"opinions and plans change so often."_s},
        {u"Cancer"_s, u"Water"_s, u"The Moon"_s, u"2"_s, u"Silver"_s, u"Monday"_s, u"Pearl"_s, u"Cardinal"_s,
         u"Pisces, Scorpio"_s, u"Tom Hanks, Tom Cruise, Princess Diana, Frida Kahlo, Sylvester Stallone"_s,
         u"You are very sensitive in nature and generally sense what others feel before they say a word. You "
         u"are loving and protective, and your family and home mean more to you than anything else. You "
         u"remember birthdays, cook for friends who are unwell and keep in touch with people long after "
         u"others would have drifted away. You are loyal, and once someone has earned your trust you stand by "
         u"them through thick and thin. Your imagination is rich, and you often have a talent for cooking, "
         u"writing, music or anything that lets your feelings show. You have a very strong memory and a love "
         u"of history, old photographs and family traditions. You are careful with money and like to save for "
         u"a rainy day. Although you can seem shy at first, you have great inner strength, and you are at "
         u"your best when someone you love needs your help. Your kindness makes people feel safe with you."_s,
         u"You are very moody and do not stand criticism well. Your feelings change like the tides, and the "
         u"people around you cannot always tell which mood they will meet. You take even small remarks to "
         u"heart and may brood over them for many days instead of speaking up. When you feel hurt, you "
         u"retreat into your shell and go quiet, which leaves others guessing. You can be overprotective and "
         u"clingy with those you love, and you may find it hard to let your children or friends make their "
         u"own choices. You also tend to hold on to the past and find it difficult to forgive and forget."_s},
        {u"Leo"_s, u"Fire"_s, u"The Sun"_s, u"8, 9"_s, u"Gold"_s, u"Sunday"_s, u"Ruby"_s, u"Fixed"_s,
         u"Aries, Sagittarius"_s,
         u"Barack Obama, Madonna, Napoleon Bonaparte, Mick Jagger, Whitney Houston, Andy Warhol"_s,
         u"You are leaders and have a magnetic personality. People notice you the moment you walk into a "
         u"room, and you enjoy being at the center of things. You are warmhearted and generous, and you love "
         u"to share your good fortune with friends and family. You are confident and proud, and you carry "
         u"yourself with a natural dignity that others respect. When a group needs direction, you take charge "
         u"and organize everyone with ease, and you are happy to take responsibility when things go wrong. "
         u"You are creative and playful, with a flair for drama, fashion, art and performance. You are loyal "
         u"to the people you love and protect them fiercely. Your optimism lifts the spirits of everyone "
         u"around you, and you rarely stay down for long after a setback. You have big dreams and the energy "
         u"and courage to chase them. You are honest and open, you dislike pettiness and you prefer to see "
         u"the best in people. Praise inspires you to do even better, and your enthusiasm can turn an "
         u"ordinary day into a celebration for all."_s,
         u"You have a violent temper. When your pride is wounded, you can roar with anger and say things that "
         u"are hard to take back. You love attention and may sulk when someone else is in the spotlight. You "
         u"can be vain and bossy, and you may expect others to follow your lead without question. You find it "
         u"very hard to admit a mistake, and criticism stings you more than you like to show. At times you "
         u"spend too freely on luxuries to impress others. You can be arrogant and may look down on people "
         u"you think are beneath you. Your need for admiration can make you easy prey for flatterers, and you "
         u"may ignore sound advice from those who are honest with you."_s},
        {u"Virgo"_s, u"Earth"_s, u"Mercury"_s, u"3, 5"_s, u"Blue"_s, u"Wednesday"_s, u"Sapphire"_s, u"Mutable"_s,
         u"Capricorn, Taurus"_s, u"Michael Jackson, Freddie Mercury, Keanu Reeves, Sean Connery, Warren Buffett"_s,
         u"You are very modest by nature. You do your work quietly and very well, and you seldom ask for "
         u"praise. You have a sharp eye for detail and notice the small errors that others miss. You are "
         u"practical, organized and reliable, and you like to plan ahead so that nothing is left to chance. "
         u"You enjoy being useful and are always ready to help a friend solve a problem. You care about "
         u"health, cleanliness and order, and your home and desk are always tidy. Your clear mind and good "
         u"judgment make others value your advice."_s,
         u"Your need for neatness may make them fussy and hard to please. You can be overcritical of yourself "
         u"and others, pointing out small faults when a kind word would help more. You worry a great deal, "
         u"often about things that never happen. You find it hard to relax until every detail is right, and "
         u"you may fuss too much over your health."_s},
        {u"Libra"_s, u"Air"_s, u"Venus"_s, u"6, 9"_s, u"Blue"_s, u"Friday"_s, u"Opal"_s, u"Cardinal"_s,
         u"Aquarius, Gemini"_s, u"Mahatma Gandhi, John Lennon, Serena Williams, Oscar Wilde, Margaret Thatcher"_s,
         u"You are highly diplomatic individuals. You have a gift for seeing both sides of a question, and "
         u"you can calm a quarrel with a few well-chosen words. You love peace, harmony and fairness, and you "
         u"cannot bear to see anyone treated unjustly. You are charming and sociable, and you make new "
         u"friends easily wherever you go. You have refined taste and a strong sense of beauty, so art, "
         u"music, design and fashion bring you real joy. You are romantic at heart and believe in true "
         u"partnership, giving as much as you receive. You are gracious, polite and thoughtful, and people "
         u"feel at ease in your company. You work best with others, and your talent for cooperation makes you "
         u"a valued partner in love, friendship and business."_s,
         u"You cannot take make decisions for themselves. You weigh every choice for so long that the moment "
         u"to act may pass you by. You dislike conflict so much that you may agree with everyone just to keep "
         u"the peace, even when you feel differently. You can be easily influenced and may depend too much on "
         u"the good opinion of others. At times you may seem vain or superficial."_s},
        {u"Scorpio"_s, u"Water"_s, u"Pluto and Mars"_s, u"2, 4"_s, u"Burgundy and Black"_s, u"Tuesday"_s, u"Topaz"_s,
         u"Fixed"_s, u"Cancer, Pisces"_s,
         u"Pablo Picasso, Bill Gates, Leonardo DiCaprio, Julia Roberts, Hillary Clinton"_s,
         u"You are intense and passionate in everything you do. When you commit to a goal, a friend or a "
         u"partner, you give it your whole heart. You are determined and resourceful, and obstacles only make "
         u"you more resolved to succeed. You have sharp instincts and can see through pretense, so people "
         u"find it hard to hide the truth from you. You are loyal and protective, and you never forget "
         u"kindness. You keep secrets faithfully, which is why others trust you with their deepest worries. "
         u"You are wonderfully resilient and can rebuild your life after a loss that would defeat others. "
         u"Your magnetic charm and quiet confidence draw many people to you. You are brave in a crisis and "
         u"stay calm when others panic."_s,
         u"Your bluntness may hurt a lot of people. You say exactly what you think, and you do not always "
         u"notice the wounds you leave behind. You can be fiercely jealous and possessive, and you find it "
         u"hard to trust others fully. When someone crosses you, you may hold a grudge for years and wait for "
         u"the chance to get even. You tend to be secretive and suspicious, keeping your own feelings hidden "
         u"while probing into the feelings of others. Your strong will can sometimes turn into a need to "
         u"control every situation."_s},
        {u"Sagittarius"_s, u"Fire"_s, u"Jupiter"_s, u"5, 7"_s, u"Purple"_s, u"Thursday"_s, u"Turquoise"_s, u"Mutable"_s,
         u"Aries, Leo"_s,
         u"Walt Disney, Winston Churchill, Mark Twain, Taylor Swift, Frank Sinatra, Jimi Hendrix, Emily "
         u"Dickinson"_s,
         u"You are a happy go lucky lot who believe that tomorrow will be even better than today. You are "
         u"cheerful, optimistic and full of fun, and your laughter is easy to catch. You love freedom and "
         u"adventure, and you would rather travel to a new country than sit quietly at home. You are curious "
         u"about other cultures, religions and ideas, and you enjoy learning for its own sake. You are honest "
         u"and frank, and people value your straight answers. You are generous and broad-minded, and you "
         u"accept others as they are without trying to change them. You have a strong sense of justice and "
         u"will speak up when something is wrong. Sport, music, the outdoors and animals often bring you "
         u"great happiness. You make new friends quickly, and your enthusiasm inspires others to aim higher. "
         u"Even when luck turns against you, you pick yourself up, smile and move on to the next great "
         u"adventure."_s,
         u"You may be too outspoken for your own good. You often blurt out the truth without thinking how it "
         u"will land, and you may hurt someone you care about. You can be restless and careless, promising "
         u"much more than you can deliver. You dislike routine and commitment, so you may walk away when "
         u"things become serious. At times you take needless risks with your money, health or safety."_s},
        {u"Capricorn"_s, u"Earth"_s, u"Saturn"_s, u"8, 2"_s, u"Brown"_s, u"Saturday"_s, u"Garnet"_s, u"Cardinal"_s,
         u"Taurus, Virgo"_s,
         u"Martin Luther King Jr., Elvis Presley, Stephen Hawking, David Bowie, J. R. R. Tolkien, Mel Gibson, "
         u"Tiger Woods"_s,
         u"You are people with a traditional frame of mind who respect family, duty and the wisdom of "
         u"experience. You are ambitious and hardworking, and you climb steadily toward your goals one step "
         u"at a time. You are persevering and focused, and you do not expect success to come without effort. "
         u"You are practical and responsible, so others often turn to you first to manage money, plans and "
         u"people. You keep your word and take your commitments very seriously. Your dry sense of humor "
         u"surprises those who know you only from a distance. You grow more relaxed and confident with age, "
         u"and your later years are often your happiest. You are loyal to the few close friends you choose "
         u"with care, and you build lasting things that others can rely on."_s,
         u"You are very rigid in nature and not open to new ways of doing things. You can be pessimistic and "
         u"expect the worst, which may stop you from taking the chances that would pay off. You work so hard "
         u"that you often forget to rest or to enjoy the people around you. You may seem cold and distant to "
         u"others, because you hide your feelings behind a serious face. You can be too concerned with "
         u"status, titles and money, and you may judge others by what they have achieved. When things go "
         u"wrong, you tend to blame yourself harshly and find it hard to let go."_s},
        {u"Aquarius"_s, u"Air"_s, u"Uranus and Saturn"_s, u"1, 7"_s, u"Violet"_s, u"Wednesday"_s, u"Amethyst"_s,
         u"Fixed"_s, u"Taurus, Virgo"_s,
         u"Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Bob Marley, Charles Dickens"_s,
         u"You are magnetic in nature and people get drawn to your original ideas and friendly manner. You "
         u"are independent and free-thinking, and you like to find your own way rather than follow the crowd. "
         u"You are inventive and forward-looking, and you often see what the future will need before anyone "
         u"else does. You care deeply about humanity and will work hard for a cause that helps many people. "
         u"You are tolerant and very open-minded, and you treat everyone as an equal. You have a wide circle "
         u"of acquaintances of all ages and origins. You are logical and clear-headed, and you can stay calm "
         u"in a crisis. Science, technology and social change fascinate you. Your honesty and loyalty make "
         u"you a true friend, and your unusual point of view keeps life interesting."_s,
         u"You do not make friends very easily inspite of your friendly manner, because you keep people at "
         u"arm's length. You can seem cool and detached, more interested in ideas than feelings. You are "
         u"stubborn about your opinions and may refuse to listen once you believe you are right. You like to "
         u"be different and may rebel just for the sake of it. You can be unpredictable, changing plans "
         u"suddenly and confusing others. At times you care more about humanity as a whole than about the "
         u"people closest to you. You dislike being told what to do and may resist rules even when they are "
         u"sensible. Your need for freedom can make you hard to hold on to in a relationship."_s},
        {u"Pisces"_s, u"Water"_s, u"Neptune and Jupiter"_s, u"2, 6"_s, u"Sea green"_s, u"Friday"_s, u"Aquamarine"_s,
         u"Mutable"_s, u"Taurus, Virgo"_s,
         u"Albert Einstein, Steve Jobs, Elizabeth Taylor, Alexander Graham Bell, Pierre-Auguste Renoir"_s,
         u"You are very adjusting, friendly and kindhearted, and you fit easily into almost any company. You "
         u"feel deeply for others and often know what a friend needs without being told. You are "
         u"compassionate and generous, and you cannot turn away a person or an animal in need. You have a "
         u"rich imagination and a strong artistic streak, so music, poetry, painting and film come naturally "
         u"to you. You are intuitive and often trust a feeling that later proves correct. You are gentle, "
         u"patient and forgiving, and you soon put old hurts behind you. Your spiritual side is strong, and "
         u"you find peace in quiet moments near the water. Your romantic heart and easy charm win you many "
         u"devoted friends."_s,
         u"You want people to sympathize with your personal troubles, and you may play the victim when life "
         u"gets hard. You can be too trusting and easily taken advantage of by people who do not deserve your "
         u"kindness. You tend to escape from reality into daydreams when problems need facing. You can be "
         u"indecisive and vague, and you may drift without clear goals. Your moods rise and fall with the "
         u"feelings of those around you."_s},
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
