<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kn">
<context>
    <name>AboutDialog</name>
    <message>
        <source>OK</source>
        <translation>ಸರಿ</translation>
    </message>
    <message>
        <source>Beadstar icon</source>
        <translation>Beadstar ಐಕಾನ್</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>ವಿವರವಾಗಿ ತಿಳಿಯಿರಿ</translation>
    </message>
    <message>
        <source>Fully branded copy details</source>
        <translation>ಪೂರ್ಣ ಬ್ರ್ಯಾಂಡೆಡ್ ಪ್ರತಿಯ ವಿವರಗಳು</translation>
    </message>
    <message>
        <source>Maker home page link</source>
        <translation>ತಯಾರಕರ ಮುಖಪುಟದ ಕೊಂಡಿ</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>ವಿಭಾಜಕ</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>The file %1 could not be created: %2.</source>
        <translation>ಫೈಲ್ %1 ಅನ್ನು ರಚಿಸಲಾಗಲಿಲ್ಲ: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>ಫೈಲ್ %1 ಅನ್ನು ಬರೆಯಲಾಗಲಿಲ್ಲ: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be replaced: %2.</source>
        <translation>ಫೈಲ್ %1 ಅನ್ನು ಬದಲಾಯಿಸಲಾಗಲಿಲ್ಲ: %2.</translation>
    </message>
    <message>
        <source>no program reads from it</source>
        <translation>ಅದರಿಂದ ಯಾವ ಪ್ರೋಗ್ರಾಂ ಕೂಡ ಓದುತ್ತಿಲ್ಲ</translation>
    </message>
    <message>
        <source>it is a link that another user left in a shared folder</source>
        <translation>ಅದು ಹಂಚಿಕೆಯ ಫೋಲ್ಡರ್‌ನಲ್ಲಿ ಬೇರೊಬ್ಬ ಬಳಕೆದಾರರು ಇಟ್ಟಿರುವ ಕೊಂಡಿ</translation>
    </message>
</context>
<context>
    <name>BirthDetails</name>
    <message>
        <source>Please Enter Your Name</source>
        <translation>ದಯವಿಟ್ಟು ನಿಮ್ಮ ಹೆಸರನ್ನು ನಮೂದಿಸಿ</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>ದಯವಿಟ್ಟು ಸರಿಯಾದ ದಿನಾಂಕ ಅಥವಾ ತಿಂಗಳನ್ನು ನಮೂದಿಸಿ!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>ದಯವಿಟ್ಟು ಸರಿಯಾದ ದಿನಾಂಕ ಅಥವಾ ತಿಂಗಳನ್ನು ನಮೂದಿಸಿ !</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Please enter the birth date as YYYY-MM-DD.</source>
        <translation>ದಯವಿಟ್ಟು ಜನ್ಮ ದಿನಾಂಕವನ್ನು YYYY-MM-DD ರೂಪದಲ್ಲಿ ನಮೂದಿಸಿ.</translation>
    </message>
    <message>
        <source>The birth year must lie between %1 and %2.</source>
        <translation>ಹುಟ್ಟಿದ ವರ್ಷ %1 ಮತ್ತು %2 ರ ನಡುವೆ ಇರಬೇಕು.</translation>
    </message>
    <message>
        <source>The person&apos;s name.</source>
        <translation>ವ್ಯಕ್ತಿಯ ಹೆಸರು.</translation>
    </message>
    <message>
        <source>The birth date, as YYYY-MM-DD.</source>
        <translation>ಜನ್ಮ ದಿನಾಂಕ, YYYY-MM-DD ರೂಪದಲ್ಲಿ.</translation>
    </message>
    <message>
        <source>Write the reading as a PDF file instead of text.</source>
        <translation>ಫಲಿತಾಂಶವನ್ನು ಪಠ್ಯದ ಬದಲು PDF ಫೈಲ್ ಆಗಿ ಬರೆಯಿರಿ.</translation>
    </message>
    <message>
        <source>A saved reading (.bsr) to open.</source>
        <translation>ತೆರೆಯಬೇಕಾದ ಉಳಿಸಿದ ಫಲಿತಾಂಶ (.bsr).</translation>
    </message>
    <message>
        <source>Please give both --name and --birth-date.</source>
        <translation>ದಯವಿಟ್ಟು --name ಮತ್ತು --birth-date ಎರಡನ್ನೂ ನೀಡಿ.</translation>
    </message>
    <message>
        <source>Only one saved reading can be opened at a time.</source>
        <translation>ಒಮ್ಮೆಗೆ ಒಂದು ಉಳಿಸಿದ ಫಲಿತಾಂಶವನ್ನು ಮಾತ್ರ ತೆರೆಯಬಹುದು.</translation>
    </message>
    <message>
        <source>A saved reading is opened in the program&apos;s windows, not with --name.</source>
        <translation>ಉಳಿಸಿದ ಫಲಿತಾಂಶವನ್ನು ಪ್ರೋಗ್ರಾಂನ ವಿಂಡೋಗಳಲ್ಲಿ ತೆರೆಯಲಾಗುತ್ತದೆ, --name ಜೊತೆಗೆ ಅಲ್ಲ.</translation>
    </message>
    <message>
        <source>The reading was not written: %1</source>
        <translation>ಫಲಿತಾಂಶವನ್ನು ಬರೆಯಲಾಗಲಿಲ್ಲ: %1</translation>
    </message>
    <message>
        <source>Please give a file name after --pdf, or - for standard output.</source>
        <translation>ದಯವಿಟ್ಟು --pdf ನಂತರ ಫೈಲ್ ಹೆಸರನ್ನು ನೀಡಿ, ಅಥವಾ ಸ್ಟ್ಯಾಂಡರ್ಡ್ ಔಟ್‌ಪುಟ್‌ಗಾಗಿ - ನೀಡಿ.</translation>
    </message>
    <message>
        <source>Standard output could not be written: %1.</source>
        <translation>ಸ್ಟ್ಯಾಂಡರ್ಡ್ ಔಟ್‌ಪುಟ್‌ಗೆ ಬರೆಯಲಾಗಲಿಲ್ಲ: %1.</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>DISPLAY ಆಗಲಿ WAYLAND_DISPLAY ಆಗಲಿ ಹೊಂದಿಸಿಲ್ಲ</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <translation>%1 ಹೊಂದಿಸಿಲ್ಲ</translation>
    </message>
    <message>
        <source>no display could be reached</source>
        <translation>ಯಾವುದೇ ಡಿಸ್‌ಪ್ಲೇಯನ್ನು ತಲುಪಲಾಗಲಿಲ್ಲ</translation>
    </message>
    <message>
        <source>The language of the reading and the windows: %1.</source>
        <translation>ಫಲಿತಾಂಶ ಮತ್ತು ವಿಂಡೋಗಳ ಭಾಷೆ: %1.</translation>
    </message>
    <message>
        <source>Beadstar does not speak &quot;%1&quot;; it speaks %2.</source>
        <translation>Beadstar ನಲ್ಲಿ &quot;%1&quot; ಭಾಷೆ ಇಲ್ಲ; ಇರುವ ಭಾಷೆಗಳು: %2.</translation>
    </message>
    <message>
        <source>Please give either --pdf or --png, not both.</source>
        <translation>ದಯವಿಟ್ಟು --pdf ಅಥವಾ --png ಇವುಗಳಲ್ಲಿ ಒಂದನ್ನು ಮಾತ್ರ ನೀಡಿ, ಎರಡನ್ನೂ ಅಲ್ಲ.</translation>
    </message>
    <message>
        <source>Please give a file name after --png, or - for standard output.</source>
        <translation>ದಯವಿಟ್ಟು --png ನಂತರ ಫೈಲ್ ಹೆಸರನ್ನು ನೀಡಿ, ಅಥವಾ ಸ್ಟ್ಯಾಂಡರ್ಡ್ ಔಟ್‌ಪುಟ್‌ಗಾಗಿ - ನೀಡಿ.</translation>
    </message>
    <message>
        <source>Write the reading as a PNG picture to share.</source>
        <translation>ಹಂಚಿಕೊಳ್ಳಲು ಫಲಿತಾಂಶವನ್ನು PNG ಚಿತ್ರವಾಗಿ ಬರೆಯಿರಿ.</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters.</source>
        <translation>ಹೆಸರಿನಲ್ಲಿ ಗರಿಷ್ಠ %1 ಅಕ್ಷರಗಳು ಇರಬಹುದು.</translation>
    </message>
    <message>
        <source>Cannot show the windows: %1; without a display, beadstar --name NAME --birth-date YYYY-MM-DD prints a reading as text, with --pdf FILE added writes it as a PDF file, and with --png FILE added as a picture.</source>
        <translation>ವಿಂಡೋಗಳನ್ನು ತೋರಿಸಲಾಗುತ್ತಿಲ್ಲ: %1; ಡಿಸ್‌ಪ್ಲೇ ಇಲ್ಲದಿದ್ದಾಗ beadstar --name NAME --birth-date YYYY-MM-DD ಫಲಿತಾಂಶವನ್ನು ಪಠ್ಯವಾಗಿ ತೋರಿಸುತ್ತದೆ, --pdf FILE ಸೇರಿಸಿದರೆ ಅದನ್ನು PDF ಫೈಲ್ ಆಗಿ ಬರೆಯುತ್ತದೆ, ಮತ್ತು --png FILE ಸೇರಿಸಿದರೆ ಚಿತ್ರವಾಗಿ ಬರೆಯುತ್ತದೆ.</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>You like to be the center of attraction and feel most alive when others notice you. You are a born leader who takes charge and inspires people to follow. You are determined, and once you set a goal you pursue it with confidence until you reach it. Your warmth and pride make you stand out.</source>
        <translation>ನೀವು ಎಲ್ಲರ ಆಕರ್ಷಣೆಯ ಕೇಂದ್ರವಾಗಿರಲು ಇಷ್ಟಪಡುತ್ತೀರಿ, ಮತ್ತು ಇತರರು ನಿಮ್ಮನ್ನು ಗಮನಿಸಿದಾಗ ನಿಮ್ಮಲ್ಲಿ ಚೈತನ್ಯ ಉಕ್ಕುತ್ತದೆ. ನೀವು ಹುಟ್ಟು ನಾಯಕರು; ಮುಂದಾಳತ್ವ ವಹಿಸಿ ಜನರು ನಿಮ್ಮನ್ನು ಅನುಸರಿಸುವಂತೆ ಪ್ರೇರೇಪಿಸುತ್ತೀರಿ. ನೀವು ದೃಢನಿಶ್ಚಯವುಳ್ಳವರು; ಒಮ್ಮೆ ಗುರಿಯನ್ನು ನಿಗದಿಪಡಿಸಿಕೊಂಡರೆ ಅದನ್ನು ತಲುಪುವವರೆಗೂ ಆತ್ಮವಿಶ್ವಾಸದಿಂದ ಮುನ್ನಡೆಯುತ್ತೀರಿ. ನಿಮ್ಮ ಆತ್ಮೀಯತೆ ಮತ್ತು ಸ್ವಾಭಿಮಾನ ನಿಮ್ಮನ್ನು ಇತರರಿಗಿಂತ ಎದ್ದು ಕಾಣುವಂತೆ ಮಾಡುತ್ತವೆ.</translation>
    </message>
    <message>
        <source>You are the silent types who think before you speak and act. You are caring and helpful, and you quietly look after the needs of the people around you. You have a strong spiritual side and an artistic gift that shows in all that you create.</source>
        <translation>ನೀವು ಮಾತನಾಡುವ ಮತ್ತು ಕಾರ್ಯಪ್ರವೃತ್ತರಾಗುವ ಮೊದಲು ಯೋಚಿಸುವ ಮಿತಭಾಷಿಗಳು. ನೀವು ಇತರರ ಬಗ್ಗೆ ಕಾಳಜಿ ವಹಿಸುವವರು ಮತ್ತು ನೆರವಾಗುವವರು; ನಿಮ್ಮ ಸುತ್ತಲಿನ ಜನರ ಅಗತ್ಯಗಳನ್ನು ಸದ್ದಿಲ್ಲದೆ ನೋಡಿಕೊಳ್ಳುತ್ತೀರಿ. ನಿಮ್ಮಲ್ಲಿ ಆಧ್ಯಾತ್ಮಿಕ ಒಲವು ಬಲವಾಗಿದೆ, ಮತ್ತು ನೀವು ರಚಿಸುವ ಎಲ್ಲದರಲ್ಲೂ ಎದ್ದು ಕಾಣುವ ಕಲಾತ್ಮಕ ಪ್ರತಿಭೆ ನಿಮ್ಮಲ್ಲಿದೆ.</translation>
    </message>
    <message>
        <source>You have a lot of energy and enthusiasm for whatever you decide to take on. You love to start new projects and are always the first to volunteer for a tough task. Challenges excite you rather than frighten you, and you often do your best work when the odds are against you.</source>
        <translation>ನೀವು ಯಾವ ಕೆಲಸವನ್ನು ಕೈಗೆತ್ತಿಕೊಂಡರೂ ಅದರಲ್ಲಿ ಅಪಾರ ಶಕ್ತಿ ಮತ್ತು ಉತ್ಸಾಹ ತೋರುತ್ತೀರಿ. ಹೊಸ ಯೋಜನೆಗಳನ್ನು ಆರಂಭಿಸುವುದು ನಿಮಗೆ ತುಂಬಾ ಇಷ್ಟ, ಮತ್ತು ಕಠಿಣ ಕೆಲಸಕ್ಕೆ ಮುಂದೆ ಬರುವವರಲ್ಲಿ ನೀವು ಯಾವಾಗಲೂ ಮೊದಲಿಗರು. ಸವಾಲುಗಳು ನಿಮ್ಮನ್ನು ಹೆದರಿಸುವುದಿಲ್ಲ, ಬದಲಾಗಿ ರೋಮಾಂಚನಗೊಳಿಸುತ್ತವೆ; ಪರಿಸ್ಥಿತಿ ನಿಮಗೆ ಪ್ರತಿಕೂಲವಾಗಿದ್ದಾಗಲೇ ಅನೇಕ ಬಾರಿ ನೀವು ನಿಮ್ಮ ಅತ್ಯುತ್ತಮ ಸಾಮರ್ಥ್ಯವನ್ನು ತೋರುತ್ತೀರಿ.</translation>
    </message>
    <message>
        <source>You are very methodical and go by the book, planning each step before you take it. You are analytical and like to examine any problem from every possible angle. Your sharp intellect and love of learning make you a clear thinker and a trusted adviser.</source>
        <translation>ನೀವು ತುಂಬಾ ಕ್ರಮಬದ್ಧವಾಗಿ, ನಿಯಮದ ಪ್ರಕಾರವೇ ಕೆಲಸ ಮಾಡುವವರು; ಪ್ರತಿಯೊಂದು ಹೆಜ್ಜೆ ಇಡುವ ಮೊದಲು ಅದನ್ನು ಯೋಜಿಸುತ್ತೀರಿ. ನೀವು ವಿಶ್ಲೇಷಣಾತ್ಮಕ ಮನಸ್ಸಿನವರು; ಯಾವುದೇ ಸಮಸ್ಯೆಯನ್ನು ಸಾಧ್ಯವಿರುವ ಎಲ್ಲ ಕೋನಗಳಿಂದ ಪರಿಶೀಲಿಸಲು ಇಷ್ಟಪಡುತ್ತೀರಿ. ನಿಮ್ಮ ತೀಕ್ಷ್ಣ ಬುದ್ಧಿ ಮತ್ತು ಕಲಿಕೆಯ ಮೇಲಿನ ಪ್ರೀತಿ ನಿಮ್ಮನ್ನು ಸ್ಪಷ್ಟವಾಗಿ ಆಲೋಚಿಸುವವರನ್ನಾಗಿ ಮತ್ತು ನಂಬಿಕಸ್ಥ ಸಲಹೆಗಾರರನ್ನಾಗಿ ಮಾಡುತ್ತವೆ.</translation>
    </message>
    <message>
        <source>You will know the answers to all the questions your friends bring to you, because you read widely and remember what you learn. You are optimistic and can see the good in every situation. Your wisdom, fairness and generosity make you a shining example for others to follow.</source>
        <translation>ನಿಮ್ಮ ಸ್ನೇಹಿತರು ನಿಮ್ಮ ಬಳಿ ತರುವ ಎಲ್ಲ ಪ್ರಶ್ನೆಗಳಿಗೂ ನಿಮ್ಮಲ್ಲಿ ಉತ್ತರವಿರುತ್ತದೆ, ಏಕೆಂದರೆ ನೀವು ವ್ಯಾಪಕವಾಗಿ ಓದುತ್ತೀರಿ ಮತ್ತು ಕಲಿತದ್ದನ್ನು ನೆನಪಿಟ್ಟುಕೊಳ್ಳುತ್ತೀರಿ. ನೀವು ಆಶಾವಾದಿಗಳು; ಪ್ರತಿಯೊಂದು ಸನ್ನಿವೇಶದಲ್ಲೂ ಒಳಿತನ್ನು ಕಾಣಬಲ್ಲಿರಿ. ನಿಮ್ಮ ಜ್ಞಾನ, ನ್ಯಾಯಪರತೆ ಮತ್ತು ಉದಾರತೆ ನಿಮ್ಮನ್ನು ಇತರರು ಅನುಸರಿಸಬೇಕಾದ ಉಜ್ವಲ ಮಾದರಿಯನ್ನಾಗಿ ಮಾಡುತ್ತವೆ.</translation>
    </message>
    <message>
        <source>You are the fun people who love enjoying life to the full. You have a keen eye for beauty and always keep up with the latest fashion. You appreciate luxury, fine dining and elegant surroundings, and you bring charm and laughter to every gathering.</source>
        <translation>ನೀವು ಜೀವನವನ್ನು ಪೂರ್ಣವಾಗಿ ಆನಂದಿಸಲು ಇಷ್ಟಪಡುವ ಉಲ್ಲಾಸಪ್ರಿಯರು. ಸೌಂದರ್ಯವನ್ನು ಗುರುತಿಸುವ ಸೂಕ್ಷ್ಮ ದೃಷ್ಟಿ ನಿಮ್ಮಲ್ಲಿದೆ, ಮತ್ತು ನೀವು ಯಾವಾಗಲೂ ಇತ್ತೀಚಿನ ಫ್ಯಾಷನ್‌ಗೆ ತಕ್ಕಂತೆ ಇರುತ್ತೀರಿ. ವೈಭವ, ಉತ್ತಮ ಭೋಜನ ಮತ್ತು ಸೊಗಸಾದ ವಾತಾವರಣವನ್ನು ನೀವು ಮೆಚ್ಚುತ್ತೀರಿ, ಮತ್ತು ಪ್ರತಿಯೊಂದು ಸಮಾರಂಭಕ್ಕೂ ಮೆರುಗು ಮತ್ತು ನಗುವನ್ನು ತರುತ್ತೀರಿ.</translation>
    </message>
    <message>
        <source>You are very reliable and solid people. You are disciplined and patient, and you finish what you begin. Your practical approach to life helps you create lasting security. Others know they can always depend on you.</source>
        <translation>ನೀವು ತುಂಬಾ ನಂಬಿಕಸ್ಥರು ಮತ್ತು ದೃಢ ವ್ಯಕ್ತಿತ್ವದವರು. ನೀವು ಶಿಸ್ತು ಮತ್ತು ತಾಳ್ಮೆಯುಳ್ಳವರು; ಆರಂಭಿಸಿದ್ದನ್ನು ಪೂರ್ಣಗೊಳಿಸುತ್ತೀರಿ. ಜೀವನದ ಬಗ್ಗೆ ನಿಮ್ಮ ವಾಸ್ತವಿಕ ದೃಷ್ಟಿಕೋನ ಶಾಶ್ವತ ಭದ್ರತೆಯನ್ನು ಕಟ್ಟಿಕೊಳ್ಳಲು ನಿಮಗೆ ನೆರವಾಗುತ್ತದೆ. ತಾವು ಯಾವಾಗಲೂ ನಿಮ್ಮನ್ನು ಅವಲಂಬಿಸಬಹುದು ಎಂಬುದು ಇತರರಿಗೆ ತಿಳಿದಿದೆ.</translation>
    </message>
    <message>
        <source>One Mukhi Rudraksha</source>
        <translation>ಏಕಮುಖಿ ರುದ್ರಾಕ್ಷಿ</translation>
    </message>
    <message>
        <source>This is also known as Chandramukhi rudraksha as it is shaped like a half moon. The round one mukhi bead is truly rare, and the half moon form is the one most often worn. It is the symbol of Lord Shiva, the Supreme Creator, and stands for pure consciousness. The wearer gains a deep interest in spirituality and meditation and slowly rises above worldly desires and fears. It is believed to bring prosperity, wealth and respect, while teaching detachment from the things which money can buy.</source>
        <translation>ಇದರ ಆಕಾರ ಅರ್ಧಚಂದ್ರನಂತೆ ಇರುವುದರಿಂದ ಇದನ್ನು ಚಂದ್ರಮುಖಿ ರುದ್ರಾಕ್ಷಿ ಎಂದೂ ಕರೆಯುತ್ತಾರೆ. ದುಂಡಗಿನ ಏಕಮುಖಿ ರುದ್ರಾಕ್ಷಿ ನಿಜಕ್ಕೂ ಅಪರೂಪ; ಹೆಚ್ಚಾಗಿ ಧರಿಸುವುದು ಅರ್ಧಚಂದ್ರಾಕಾರದ ಏಕಮುಖಿಯನ್ನೇ. ಇದು ಸರ್ವೋಚ್ಚ ಸೃಷ್ಟಿಕರ್ತನಾದ ಪರಮಶಿವನ ಸಂಕೇತವಾಗಿದ್ದು, ಶುದ್ಧ ಪ್ರಜ್ಞೆಯನ್ನು ಪ್ರತಿನಿಧಿಸುತ್ತದೆ. ಇದನ್ನು ಧರಿಸಿದವರಲ್ಲಿ ಆಧ್ಯಾತ್ಮಿಕತೆ ಮತ್ತು ಧ್ಯಾನದ ಬಗ್ಗೆ ಆಳವಾದ ಆಸಕ್ತಿ ಮೂಡುತ್ತದೆ, ಮತ್ತು ಅವರು ಕ್ರಮೇಣ ಲೌಕಿಕ ಆಸೆಗಳು ಮತ್ತು ಭಯಗಳನ್ನು ಮೀರಿ ಬೆಳೆಯುತ್ತಾರೆ. ಇದು ಸಮೃದ್ಧಿ, ಸಂಪತ್ತು ಮತ್ತು ಗೌರವವನ್ನು ತರುತ್ತದೆ ಎಂದು ನಂಬಲಾಗಿದೆ; ಅದೇ ವೇಳೆ ಹಣದಿಂದ ಕೊಳ್ಳಬಹುದಾದ ವಸ್ತುಗಳ ಬಗ್ಗೆ ನಿರ್ಲಿಪ್ತತೆಯನ್ನೂ ಕಲಿಸುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>ಸೂರ್ಯ</translation>
    </message>
    <message>
        <source>Lord Shiva</source>
        <translation>ಪರಮಶಿವ</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>ಸೋಮವಾರ</translation>
    </message>
    <message>
        <source>Aum Hreem Namah. Om Namah Shivaya</source>
        <translation>ಓಂ ಹ್ರೀಂ ನಮಃ. ಓಂ ನಮಃ ಶಿವಾಯ</translation>
    </message>
    <message>
        <source>Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes</source>
        <translation>ಥೈಮಸ್ ಗ್ರಂಥಿ , ಹೃದಯ, ಬೆನ್ನುಮೂಳೆ, ವಪೆ, ಅಭಿಧಮನಿಗಳು, ರಕ್ತ, ಕಣ್ಣುಗಳು</translation>
    </message>
    <message>
        <source>Chronic Asthma, TB, Paralysis, Heart Problems, Mental Anxiety, Eye problems, Bone Pain, Headache</source>
        <translation>ದೀರ್ಘಕಾಲದ ಅಸ್ತಮಾ, ಕ್ಷಯರೋಗ, ಪಾರ್ಶ್ವವಾಯು, ಹೃದಯದ ತೊಂದರೆಗಳು, ಮಾನಸಿಕ ಆತಂಕ, ಕಣ್ಣಿನ ತೊಂದರೆಗಳು, ಮೂಳೆ ನೋವು, ತಲೆನೋವು</translation>
    </message>
    <message>
        <source>This should be capped with gold or silver and worn around the neck.</source>
        <translation>ಇದಕ್ಕೆ ಚಿನ್ನ ಅಥವಾ ಬೆಳ್ಳಿಯ ಕವಚ ಹಾಕಿಸಿ ಕೊರಳಿನಲ್ಲಿ ಧರಿಸಬೇಕು.</translation>
    </message>
    <message>
        <source>Two Mukhi Rudraksha</source>
        <translation>ದ್ವಿಮುಖಿ ರುದ್ರಾಕ್ಷಿ</translation>
    </message>
    <message>
        <source>This bead should be worn by people who face difficult relationships with a partner, a parent or a friend. It represents the union of Lord Shiva and Parvati and brings harmony between two people. It helps those who suffer from sleeplessness to find restful nights and a calmer mind. Kept in the home, it strengthens family unity and brings husband and wife closer together.</source>
        <translation>ಸಂಗಾತಿ, ಹೆತ್ತವರು ಅಥವಾ ಸ್ನೇಹಿತರೊಂದಿಗಿನ ಸಂಬಂಧದಲ್ಲಿ ಕಷ್ಟ ಎದುರಿಸುತ್ತಿರುವವರು ಈ ರುದ್ರಾಕ್ಷಿಯನ್ನು ಧರಿಸಬೇಕು. ಇದು ಶಿವ-ಪಾರ್ವತಿಯರ ಮಿಲನವನ್ನು ಪ್ರತಿನಿಧಿಸುತ್ತದೆ ಮತ್ತು ಇಬ್ಬರ ನಡುವೆ ಸಾಮರಸ್ಯವನ್ನು ತರುತ್ತದೆ. ನಿದ್ರಾಹೀನತೆಯಿಂದ ಬಳಲುತ್ತಿರುವವರಿಗೆ ಇದು ನೆಮ್ಮದಿಯ ನಿದ್ರೆ ಮತ್ತು ಶಾಂತ ಮನಸ್ಸನ್ನು ಪಡೆಯಲು ನೆರವಾಗುತ್ತದೆ. ಮನೆಯಲ್ಲಿ ಇಟ್ಟರೆ ಇದು ಕುಟುಂಬದ ಒಗ್ಗಟ್ಟನ್ನು ಬಲಪಡಿಸುತ್ತದೆ ಮತ್ತು ಪತಿ-ಪತ್ನಿಯರನ್ನು ಇನ್ನಷ್ಟು ಹತ್ತಿರ ತರುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>ಚಂದ್ರ</translation>
    </message>
    <message>
        <source>ArdhaNareeshwara</source>
        <translation>ಅರ್ಧನಾರೀಶ್ವರ</translation>
    </message>
    <message>
        <source>Aum Namah</source>
        <translation>ಓಂ ನಮಃ</translation>
    </message>
    <message>
        <source>Breasts, Stomach, Lymphatic System, Non Blood fluid systems, Perspiration, Sympathetic Nervous System, Saliva</source>
        <translation>ಸ್ತನಗಳು, ಹೊಟ್ಟೆ, ದುಗ್ಧರಸ ವ್ಯವಸ್ಥೆ, ರಕ್ತವನ್ನು ಹೊರತುಪಡಿಸಿದ ದೇಹದ್ರವಗಳು, ಬೆವರು, ಸಿಂಪಥೆಟಿಕ್ ನರಮಂಡಲ, ಲಾಲಾರಸ</translation>
    </message>
    <message>
        <source>Impotency, Lack of Concentration, Renal Failure, Stress, Anxiety, Depression, Eye Problems, Mental Instability, Hysteria, Intestinal Disorder</source>
        <translation>ನಪುಂಸಕತೆ, ಏಕಾಗ್ರತೆಯ ಕೊರತೆ, ಮೂತ್ರಪಿಂಡ ವೈಫಲ್ಯ, ಒತ್ತಡ, ಆತಂಕ, ಖಿನ್ನತೆ, ಕಣ್ಣಿನ ತೊಂದರೆಗಳು, ಮಾನಸಿಕ ಅಸ್ಥಿರತೆ, ಹಿಸ್ಟೀರಿಯಾ, ಕರುಳಿನ ತೊಂದರೆ</translation>
    </message>
    <message>
        <source>Take three beads of 2 mukhi rudraksha and tie them on a red thread. Touch them to the idols of Lord Shiva and Parvati by chanting the mantra and then wear them around your neck.</source>
        <translation>2 ಮುಖಿ ರುದ್ರಾಕ್ಷಿಯ ಮೂರು ಮಣಿಗಳನ್ನು ತೆಗೆದುಕೊಂಡು ಅವುಗಳನ್ನು ಕೆಂಪು ದಾರದಲ್ಲಿ ಕಟ್ಟಿ. ಮಂತ್ರವನ್ನು ಜಪಿಸುತ್ತಾ ಅವುಗಳನ್ನು ಶಿವ-ಪಾರ್ವತಿಯರ ವಿಗ್ರಹಗಳಿಗೆ ಸ್ಪರ್ಶಿಸಿ, ನಂತರ ಕೊರಳಿನಲ್ಲಿ ಧರಿಸಿ.</translation>
    </message>
    <message>
        <source>Three Mukhi Rudraksha</source>
        <translation>ತ್ರಿಮುಖಿ ರುದ್ರಾಕ್ಷಿ</translation>
    </message>
    <message>
        <source>This is the symbol of Lord Brahma, Vishnu and Mahesh, and it is also linked with Agni, the god of fire. It burns away past mistakes and brings relief from mental illness, guilt and sadness. The wearer becomes more confident and finds lasting happiness. It also sharpens the mind and grants wisdom to those who seek it.</source>
        <translation>ಇದು ಬ್ರಹ್ಮ, ವಿಷ್ಣು, ಮಹೇಶ್ವರರ ಸಂಕೇತವಾಗಿದ್ದು, ಅಗ್ನಿದೇವನೊಂದಿಗೂ ಇದಕ್ಕೆ ಸಂಬಂಧವಿದೆ. ಇದು ಹಿಂದಿನ ತಪ್ಪುಗಳನ್ನು ಸುಟ್ಟುಹಾಕುತ್ತದೆ ಮತ್ತು ಮಾನಸಿಕ ಕಾಯಿಲೆ, ಅಪರಾಧಿ ಭಾವನೆ ಮತ್ತು ದುಃಖದಿಂದ ಮುಕ್ತಿ ನೀಡುತ್ತದೆ. ಇದನ್ನು ಧರಿಸಿದವರು ಹೆಚ್ಚು ಆತ್ಮವಿಶ್ವಾಸ ಪಡೆಯುತ್ತಾರೆ ಮತ್ತು ಶಾಶ್ವತ ಸಂತೋಷವನ್ನು ಕಂಡುಕೊಳ್ಳುತ್ತಾರೆ. ಇದು ಬುದ್ಧಿಯನ್ನೂ ಚುರುಕುಗೊಳಿಸುತ್ತದೆ ಮತ್ತು ಜ್ಞಾನವನ್ನು ಬಯಸುವವರಿಗೆ ಜ್ಞಾನವನ್ನು ನೀಡುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>ಮಂಗಳ</translation>
    </message>
    <message>
        <source>God Agni</source>
        <translation>ಅಗ್ನಿದೇವ</translation>
    </message>
    <message>
        <source>Aum Kleem Namah, Om Namah Shivaya</source>
        <translation>ಓಂ ಕ್ಲೀಂ ನಮಃ, ಓಂ ನಮಃ ಶಿವಾಯ</translation>
    </message>
    <message>
        <source>Adrenal Glands, Sex Glands, Red Blood Cells, Stomach Disorders, Blood Pressure Disorders</source>
        <translation>ಅಡ್ರಿನಲ್ ಗ್ರಂಥಿಗಳು, ಲೈಂಗಿಕ ಗ್ರಂಥಿಗಳು, ಕೆಂಪು ರಕ್ತಕಣಗಳು, ಹೊಟ್ಟೆಯ ತೊಂದರೆಗಳು, ರಕ್ತದೊತ್ತಡದ ತೊಂದರೆಗಳು</translation>
    </message>
    <message>
        <source>Depression, Schizophrenia, Psychosis, Blood Pressure, Menstruation, Mood Swings, Fever, Jaundice</source>
        <translation>ಖಿನ್ನತೆ, ಸ್ಕಿಜೋಫ್ರೇನಿಯಾ, ಮನೋವಿಕಾರ, ರಕ್ತದೊತ್ತಡ, ಋತುಸ್ರಾವದ ತೊಂದರೆಗಳು, ಮನಸ್ಥಿತಿಯ ಏರುಪೇರು, ಜ್ವರ, ಕಾಮಾಲೆ</translation>
    </message>
    <message>
        <source>Take three beads of 3 mukhi rudraksha, wash it with Ganga Jal and unboiled milk. Wear them around your neck by chanting the mantra.</source>
        <translation>3 ಮುಖಿ ರುದ್ರಾಕ್ಷಿಯ ಮೂರು ಮಣಿಗಳನ್ನು ತೆಗೆದುಕೊಂಡು ಗಂಗಾಜಲ ಮತ್ತು ಕಾಯಿಸದ ಹಾಲಿನಿಂದ ತೊಳೆಯಿರಿ. ಮಂತ್ರವನ್ನು ಜಪಿಸುತ್ತಾ ಅವುಗಳನ್ನು ಕೊರಳಿನಲ್ಲಿ ಧರಿಸಿ.</translation>
    </message>
    <message>
        <source>Four Mukhi Rudraksha</source>
        <translation>ಚತುರ್ಮುಖಿ ರುದ್ರಾಕ್ಷಿ</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Mercury. It stands for Lord Brahma, the creator, and the four Vedas. It is very good for students and teachers, as it improves memory, learning and speech. Writers and scientists also benefit from it. It encourages logical thinking and clear expression and helps the wearer overcome dullness of mind.</source>
        <translation>ಈ ರುದ್ರಾಕ್ಷಿಯು ಬುಧ ಗ್ರಹದ ದುಷ್ಪರಿಣಾಮಗಳಿಗೆ ಪರಿಹಾರ ಎಂದು ಹೇಳಲಾಗುತ್ತದೆ. ಇದು ಸೃಷ್ಟಿಕರ್ತನಾದ ಬ್ರಹ್ಮದೇವ ಮತ್ತು ನಾಲ್ಕು ವೇದಗಳನ್ನು ಪ್ರತಿನಿಧಿಸುತ್ತದೆ. ಇದು ಸ್ಮರಣಶಕ್ತಿ, ಕಲಿಕೆ ಮತ್ತು ವಾಕ್‌ಚಾತುರ್ಯವನ್ನು ಸುಧಾರಿಸುವುದರಿಂದ ವಿದ್ಯಾರ್ಥಿಗಳು ಮತ್ತು ಶಿಕ್ಷಕರಿಗೆ ತುಂಬಾ ಒಳ್ಳೆಯದು. ಬರಹಗಾರರು ಮತ್ತು ವಿಜ್ಞಾನಿಗಳೂ ಇದರಿಂದ ಪ್ರಯೋಜನ ಪಡೆಯುತ್ತಾರೆ. ಇದು ತಾರ್ಕಿಕ ಚಿಂತನೆ ಮತ್ತು ಸ್ಪಷ್ಟ ಅಭಿವ್ಯಕ್ತಿಯನ್ನು ಉತ್ತೇಜಿಸುತ್ತದೆ ಮತ್ತು ಧರಿಸಿದವರಿಗೆ ಮನಸ್ಸಿನ ಮಂದತೆಯಿಂದ ಹೊರಬರಲು ನೆರವಾಗುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>ಬುಧ</translation>
    </message>
    <message>
        <source>God Brahma</source>
        <translation>ಬ್ರಹ್ಮದೇವ</translation>
    </message>
    <message>
        <source>Aum Hreem Namah</source>
        <translation>ಓಂ ಹ್ರೀಂ ನಮಃ</translation>
    </message>
    <message>
        <source>Arms, Brain Disorders, Hands, Lungs, Sensory organs, Thyroid Glands</source>
        <translation>ತೋಳುಗಳು, ಮಿದುಳಿನ ತೊಂದರೆಗಳು, ಕೈಗಳು, ಶ್ವಾಸಕೋಶಗಳು, ಜ್ಞಾನೇಂದ್ರಿಯಗಳು, ಥೈರಾಯ್ಡ್ ಗ್ರಂಥಿಗಳು</translation>
    </message>
    <message>
        <source>Blood Circulation, Cough, Brain Disorders, Asthma, Respiratory Problems, Paralysis</source>
        <translation>ರಕ್ತಪರಿಚಲನೆಯ ತೊಂದರೆಗಳು, ಕೆಮ್ಮು, ಮಿದುಳಿನ ತೊಂದರೆಗಳು, ಅಸ್ತಮಾ, ಉಸಿರಾಟದ ತೊಂದರೆಗಳು, ಪಾರ್ಶ್ವವಾಯು</translation>
    </message>
    <message>
        <source>Take three beads of 4 mukhi rudraksha, wash it with Ganga Jal and unboiled milk and then paint it with sandalwood paste. Wear them around your neck by chanting the mantra.</source>
        <translation>4 ಮುಖಿ ರುದ್ರಾಕ್ಷಿಯ ಮೂರು ಮಣಿಗಳನ್ನು ತೆಗೆದುಕೊಂಡು ಗಂಗಾಜಲ ಮತ್ತು ಕಾಯಿಸದ ಹಾಲಿನಿಂದ ತೊಳೆಯಿರಿ, ನಂತರ ಅವುಗಳಿಗೆ ಶ್ರೀಗಂಧದ ಲೇಪ ಹಚ್ಚಿ. ಮಂತ್ರವನ್ನು ಜಪಿಸುತ್ತಾ ಅವುಗಳನ್ನು ಕೊರಳಿನಲ್ಲಿ ಧರಿಸಿ.</translation>
    </message>
    <message>
        <source>Five Mukhi Rudraksha</source>
        <translation>ಪಂಚಮುಖಿ ರುದ್ರಾಕ್ಷಿ</translation>
    </message>
    <message>
        <source>This is the most common rudraksh. This bead represents Kalagni Rudra, a form of Lord Shiva, and its five faces stand for the five elements of earth, water, fire, air and ether. It is believed to wash away the five sins of lust, anger, greed, attachment and ego. A rosary of 108 such beads is used for meditation and the chanting of mantras, and brings peace and good health.</source>
        <translation>ಇದು ಅತ್ಯಂತ ಸಾಮಾನ್ಯವಾಗಿ ದೊರೆಯುವ ರುದ್ರಾಕ್ಷಿ. ಈ ರುದ್ರಾಕ್ಷಿಯು ಶಿವನ ಒಂದು ರೂಪವಾದ ಕಾಲಾಗ್ನಿ ರುದ್ರನನ್ನು ಪ್ರತಿನಿಧಿಸುತ್ತದೆ, ಮತ್ತು ಇದರ ಐದು ಮುಖಗಳು ಭೂಮಿ, ಜಲ, ಅಗ್ನಿ, ವಾಯು ಮತ್ತು ಆಕಾಶ ಎಂಬ ಪಂಚಭೂತಗಳ ಸಂಕೇತಗಳಾಗಿವೆ. ಇದು ಕಾಮ, ಕ್ರೋಧ, ಲೋಭ, ಮೋಹ ಮತ್ತು ಅಹಂಕಾರ ಎಂಬ ಐದು ಪಾಪಗಳನ್ನು ತೊಳೆದುಹಾಕುತ್ತದೆ ಎಂದು ನಂಬಲಾಗಿದೆ. ಇಂತಹ 108 ರುದ್ರಾಕ್ಷಿಗಳ ಜಪಮಾಲೆಯನ್ನು ಧ್ಯಾನ ಮತ್ತು ಮಂತ್ರಜಪಕ್ಕೆ ಬಳಸಲಾಗುತ್ತದೆ; ಇದು ಶಾಂತಿ ಮತ್ತು ಉತ್ತಮ ಆರೋಗ್ಯವನ್ನು ತರುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>ಗುರು</translation>
    </message>
    <message>
        <source>Liver, Gallbladder, Pituitary Glands, Blood Pressure Disorders</source>
        <translation>ಯಕೃತ್ತು, ಪಿತ್ತಕೋಶ, ಪಿಟ್ಯುಟರಿ ಗ್ರಂಥಿಗಳು, ರಕ್ತದೊತ್ತಡದ ತೊಂದರೆಗಳು</translation>
    </message>
    <message>
        <source>Blood Pressure, Mental Instability, Obesity, Heart Problems, Stress, Anger Management, Diabetes, Piles, Neurotic Problems, Constipation</source>
        <translation>ರಕ್ತದೊತ್ತಡ, ಮಾನಸಿಕ ಅಸ್ಥಿರತೆ, ಬೊಜ್ಜು, ಹೃದಯದ ತೊಂದರೆಗಳು, ಒತ್ತಡ, ಮಿತಿಮೀರಿದ ಕೋಪ, ಮಧುಮೇಹ, ಮೂಲವ್ಯಾಧಿ, ಮನೋದೌರ್ಬಲ್ಯ, ಮಲಬದ್ಧತೆ</translation>
    </message>
    <message>
        <source>Take five beads of 5 mukhi rudraksha and tie them on a red thread. Touch them to the Shivalinga by chanting the mantra and then wear them around your neck.</source>
        <translation>5 ಮುಖಿ ರುದ್ರಾಕ್ಷಿಯ ಐದು ಮಣಿಗಳನ್ನು ತೆಗೆದುಕೊಂಡು ಅವುಗಳನ್ನು ಕೆಂಪು ದಾರದಲ್ಲಿ ಕಟ್ಟಿ. ಮಂತ್ರವನ್ನು ಜಪಿಸುತ್ತಾ ಅವುಗಳನ್ನು ಶಿವಲಿಂಗಕ್ಕೆ ಸ್ಪರ್ಶಿಸಿ, ನಂತರ ಕೊರಳಿನಲ್ಲಿ ಧರಿಸಿ.</translation>
    </message>
    <message>
        <source>Six Mukhi Rudraksha</source>
        <translation>ಷಣ್ಮುಖಿ ರುದ್ರಾಕ್ಷಿ</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Venus. It improves relationships and brings love, trust and harmony to married life. It also awakens creativity and helps artists, designers and performers.</source>
        <translation>ಈ ರುದ್ರಾಕ್ಷಿಯು ಶುಕ್ರ ಗ್ರಹದ ದುಷ್ಪರಿಣಾಮಗಳಿಗೆ ಪರಿಹಾರ ಎಂದು ಹೇಳಲಾಗುತ್ತದೆ. ಇದು ಸಂಬಂಧಗಳನ್ನು ಸುಧಾರಿಸುತ್ತದೆ ಮತ್ತು ದಾಂಪತ್ಯ ಜೀವನದಲ್ಲಿ ಪ್ರೀತಿ, ನಂಬಿಕೆ ಮತ್ತು ಸಾಮರಸ್ಯವನ್ನು ತರುತ್ತದೆ. ಇದು ಸೃಜನಶೀಲತೆಯನ್ನೂ ಜಾಗೃತಗೊಳಿಸುತ್ತದೆ ಮತ್ತು ಕಲಾವಿದರು, ವಿನ್ಯಾಸಕಾರರು ಹಾಗೂ ರಂಗ ಕಲಾವಿದರಿಗೆ ನೆರವಾಗುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>ಶುಕ್ರ</translation>
    </message>
    <message>
        <source>Lord Kartikeya</source>
        <translation>ಶ್ರೀ ಕಾರ್ತಿಕೇಯ</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah</source>
        <translation>ಓಂ ಹ್ರೀಂ ಹುಂ ನಮಃ</translation>
    </message>
    <message>
        <source>Neck, Kidneys, Throat, sexual organs, Thyroid Glands</source>
        <translation>ಕುತ್ತಿಗೆ, ಮೂತ್ರಪಿಂಡಗಳು, ಗಂಟಲು, ಜನನಾಂಗಗಳು, ಥೈರಾಯ್ಡ್ ಗ್ರಂಥಿಗಳು</translation>
    </message>
    <message>
        <source>Epilepsy, Gynecological Problem, Hysteria, Reproductive Problems</source>
        <translation>ಅಪಸ್ಮಾರ, ಸ್ತ್ರೀರೋಗ ಸಮಸ್ಯೆಗಳು, ಹಿಸ್ಟೀರಿಯಾ, ಸಂತಾನೋತ್ಪತ್ತಿಯ ತೊಂದರೆಗಳು</translation>
    </message>
    <message>
        <source>Take three beads of 6 mukhi rudraksha and tie them on a red thread. You can wear them on your right hand.</source>
        <translation>6 ಮುಖಿ ರುದ್ರಾಕ್ಷಿಯ ಮೂರು ಮಣಿಗಳನ್ನು ತೆಗೆದುಕೊಂಡು ಅವುಗಳನ್ನು ಕೆಂಪು ದಾರದಲ್ಲಿ ಕಟ್ಟಿ. ನೀವು ಅವುಗಳನ್ನು ಬಲಗೈಗೆ ಧರಿಸಬಹುದು.</translation>
    </message>
    <message>
        <source>Seven Mukhi Rudraksha</source>
        <translation>ಸಪ್ತಮುಖಿ ರುದ್ರಾಕ್ಷಿ</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Saturn. It is blessed by Goddess Mahalaxmi, the giver of riches, and protects the health of the wearer. It is believed to bring name and fame, steady wealth and good fortune in business and trade.</source>
        <translation>ಈ ರುದ್ರಾಕ್ಷಿಯು ಶನಿ ಗ್ರಹದ ದುಷ್ಪರಿಣಾಮಗಳಿಗೆ ಪರಿಹಾರ ಎಂದು ಹೇಳಲಾಗುತ್ತದೆ. ಇದಕ್ಕೆ ಐಶ್ವರ್ಯವನ್ನು ನೀಡುವ ಮಹಾಲಕ್ಷ್ಮಿ ದೇವಿಯ ಅನುಗ್ರಹವಿದೆ, ಮತ್ತು ಇದು ಧರಿಸಿದವರ ಆರೋಗ್ಯವನ್ನು ರಕ್ಷಿಸುತ್ತದೆ. ಇದು ಹೆಸರು-ಕೀರ್ತಿ, ಸ್ಥಿರವಾದ ಸಂಪತ್ತು ಹಾಗೂ ವ್ಯಾಪಾರ-ವಹಿವಾಟಿನಲ್ಲಿ ಅದೃಷ್ಟವನ್ನು ತರುತ್ತದೆ ಎಂದು ನಂಬಲಾಗಿದೆ.</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>ಶನಿ</translation>
    </message>
    <message>
        <source>Goddess Mahalaxmi</source>
        <translation>ಮಹಾಲಕ್ಷ್ಮಿ ದೇವಿ</translation>
    </message>
    <message>
        <source>Aum Hum Namah</source>
        <translation>ಓಂ ಹುಂ ನಮಃ</translation>
    </message>
    <message>
        <source>Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands, Impotency</source>
        <translation>ಗುಲ್ಮ, ಅಸ್ಥಿಪಂಜರ ವ್ಯವಸ್ಥೆ, ಮೃದ್ವಸ್ಥಿ, ಚರ್ಮ, ಪಿಟ್ಯುಟರಿ ಗ್ರಂಥಿಗಳು, ನಪುಂಸಕತೆ</translation>
    </message>
    <message>
        <source>Asthma, Pharyngitis, Impotency, Respiratory Disorder</source>
        <translation>ಅಸ್ತಮಾ, ಗಂಟಲು ಉರಿಯೂತ, ನಪುಂಸಕತೆ, ಉಸಿರಾಟದ ತೊಂದರೆ</translation>
    </message>
    <message>
        <source>Take three beads of 7 mukhi rudraksha and tie them on a red thread. Wear them around your neck or keep in your locker.</source>
        <translation>7 ಮುಖಿ ರುದ್ರಾಕ್ಷಿಯ ಮೂರು ಮಣಿಗಳನ್ನು ತೆಗೆದುಕೊಂಡು ಅವುಗಳನ್ನು ಕೆಂಪು ದಾರದಲ್ಲಿ ಕಟ್ಟಿ. ಅವುಗಳನ್ನು ಕೊರಳಿನಲ್ಲಿ ಧರಿಸಿ ಅಥವಾ ನಿಮ್ಮ ತಿಜೋರಿಯಲ್ಲಿ ಇಡಿ.</translation>
    </message>
    <message>
        <source>Eight Mukhi Rudraksha</source>
        <translation>ಅಷ್ಟಮುಖಿ ರುದ್ರಾಕ್ಷಿ</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Rahu. It is blessed by Lord Ganesh, the remover of obstacles. It brings stability of mind and clears confusion, doubt and fear. It also protects its wearer from litigation, from hidden enemies and from needless delays in success.</source>
        <translation>ಈ ರುದ್ರಾಕ್ಷಿಯು ರಾಹುವಿನ ದುಷ್ಪರಿಣಾಮಗಳಿಗೆ ಪರಿಹಾರ ಎಂದು ಹೇಳಲಾಗುತ್ತದೆ. ಇದಕ್ಕೆ ವಿಘ್ನನಿವಾರಕನಾದ ಗಣೇಶನ ಅನುಗ್ರಹವಿದೆ. ಇದು ಮನಸ್ಸಿಗೆ ಸ್ಥಿರತೆಯನ್ನು ನೀಡುತ್ತದೆ ಮತ್ತು ಗೊಂದಲ, ಸಂದೇಹ ಹಾಗೂ ಭಯವನ್ನು ದೂರ ಮಾಡುತ್ತದೆ. ಇದು ಧರಿಸಿದವರನ್ನು ವ್ಯಾಜ್ಯಗಳಿಂದ, ಗುಪ್ತ ಶತ್ರುಗಳಿಂದ ಮತ್ತು ಯಶಸ್ಸಿನಲ್ಲಿ ಆಗುವ ಅನಗತ್ಯ ವಿಳಂಬಗಳಿಂದಲೂ ರಕ್ಷಿಸುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>ಅನ್ವಯಿಸುವುದಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Lord Ganesh</source>
        <translation>ಶ್ರೀ ಗಣೇಶ</translation>
    </message>
    <message>
        <source>Aum Hum Namah, Om Ganeshaya Namah</source>
        <translation>ಓಂ ಹುಂ ನಮಃ, ಓಂ ಗಣೇಶಾಯ ನಮಃ</translation>
    </message>
    <message>
        <source>Lungs , Feet, Skin, Eyes</source>
        <translation>ಶ್ವಾಸಕೋಶಗಳು , ಪಾದಗಳು, ಚರ್ಮ, ಕಣ್ಣುಗಳು</translation>
    </message>
    <message>
        <source>Stomachache, Stress, Skin diseases, Anxiety, Sleep Disorders</source>
        <translation>ಹೊಟ್ಟೆನೋವು, ಒತ್ತಡ, ಚರ್ಮರೋಗಗಳು, ಆತಂಕ, ನಿದ್ರೆಯ ತೊಂದರೆಗಳು</translation>
    </message>
    <message>
        <source>Wear only one bead of 8 mukhi rudraksh on thread / gold / silver.</source>
        <translation>8 ಮುಖಿ ರುದ್ರಾಕ್ಷಿಯ ಒಂದೇ ಒಂದು ಮಣಿಯನ್ನು ದಾರ / ಚಿನ್ನ / ಬೆಳ್ಳಿಯಲ್ಲಿ ಧರಿಸಿ.</translation>
    </message>
    <message>
        <source>Nine Mukhi Rudraksha</source>
        <translation>ನವಮುಖಿ ರುದ್ರಾಕ್ಷಿ</translation>
    </message>
    <message>
        <source>This bead improves mental activity. This bead controls the nine senses and is blessed by the nine forms of Goddess Durga, who grant the wearer power, courage and fearlessness. It improves concentration and steadies a wandering mind. It also reduces the ill effects of Ketu and brings success in every new endeavor.</source>
        <translation>ಈ ರುದ್ರಾಕ್ಷಿಯು ಮಾನಸಿಕ ಚಟುವಟಿಕೆಯನ್ನು ಹೆಚ್ಚಿಸುತ್ತದೆ. ಇದು ಒಂಬತ್ತು ಇಂದ್ರಿಯಗಳನ್ನು ನಿಯಂತ್ರಿಸುತ್ತದೆ ಮತ್ತು ಇದಕ್ಕೆ ದುರ್ಗಾದೇವಿಯ ಒಂಬತ್ತು ರೂಪಗಳಾದ ನವದುರ್ಗೆಯರ ಅನುಗ್ರಹವಿದೆ; ಅವರು ಧರಿಸಿದವರಿಗೆ ಶಕ್ತಿ, ಧೈರ್ಯ ಮತ್ತು ನಿರ್ಭಯತೆಯನ್ನು ಕರುಣಿಸುತ್ತಾರೆ. ಇದು ಏಕಾಗ್ರತೆಯನ್ನು ಹೆಚ್ಚಿಸುತ್ತದೆ ಮತ್ತು ಚಂಚಲ ಮನಸ್ಸನ್ನು ಸ್ಥಿರಗೊಳಿಸುತ್ತದೆ. ಇದು ಕೇತುವಿನ ದುಷ್ಪರಿಣಾಮಗಳನ್ನೂ ಕಡಿಮೆ ಮಾಡುತ್ತದೆ ಮತ್ತು ಪ್ರತಿಯೊಂದು ಹೊಸ ಪ್ರಯತ್ನದಲ್ಲೂ ಯಶಸ್ಸನ್ನು ತರುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Goddess Durga</source>
        <translation>ದುರ್ಗಾದೇವಿ</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah,Nav Durgayai Namah</source>
        <translation>ಓಂ ಹ್ರೀಂ ಹುಂ ನಮಃ,ನವದುರ್ಗಾಯೈ ನಮಃ</translation>
    </message>
    <message>
        <source>Lungs , Skin, Eyes</source>
        <translation>ಶ್ವಾಸಕೋಶಗಳು , ಚರ್ಮ, ಕಣ್ಣುಗಳು</translation>
    </message>
    <message>
        <source>Skin Problems, Body Pain, Fever, Bowel Problems</source>
        <translation>ಚರ್ಮದ ತೊಂದರೆಗಳು, ಮೈಕೈ ನೋವು, ಜ್ವರ, ಕರುಳಿನ ತೊಂದರೆಗಳು</translation>
    </message>
    <message>
        <source>Wear only one bead of 9 mukhi rudraksh capped with gold or silver on a red thread.</source>
        <translation>9 ಮುಖಿ ರುದ್ರಾಕ್ಷಿಯ ಒಂದೇ ಒಂದು ಮಣಿಯನ್ನು ಚಿನ್ನ ಅಥವಾ ಬೆಳ್ಳಿಯ ಕವಚ ಹಾಕಿಸಿ ಕೆಂಪು ದಾರದಲ್ಲಿ ಧರಿಸಿ.</translation>
    </message>
    <message>
        <source>Ten Mukhi Rudraksha</source>
        <translation>ದಶಮುಖಿ ರುದ್ರಾಕ್ಷಿ</translation>
    </message>
    <message>
        <source>This bead has a strong effect to overcome misfortunes and the ill effects of all nine planets. It is blessed by Lord Vishnu, the preserver, and protects the wearer from evil, black magic and bad dreams. It also brings courage and peace of mind in difficult times.</source>
        <translation>ಈ ರುದ್ರಾಕ್ಷಿಯು ದುರದೃಷ್ಟವನ್ನು ಹಾಗೂ ನವಗ್ರಹಗಳ ದುಷ್ಪರಿಣಾಮಗಳನ್ನು ಮೀರಲು ಪ್ರಬಲ ಪರಿಣಾಮ ಬೀರುತ್ತದೆ. ಇದಕ್ಕೆ ಜಗತ್ಪಾಲಕನಾದ ಶ್ರೀ ಮಹಾವಿಷ್ಣುವಿನ ಅನುಗ್ರಹವಿದೆ, ಮತ್ತು ಇದು ಧರಿಸಿದವರನ್ನು ದುಷ್ಟಶಕ್ತಿಗಳು, ಮಾಟಮಂತ್ರ ಮತ್ತು ಕೆಟ್ಟ ಕನಸುಗಳಿಂದ ರಕ್ಷಿಸುತ್ತದೆ. ಇದು ಕಷ್ಟದ ಸಮಯದಲ್ಲಿ ಧೈರ್ಯ ಮತ್ತು ಮನಶ್ಶಾಂತಿಯನ್ನೂ ನೀಡುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>ಭಾನುವಾರ</translation>
    </message>
    <message>
        <source>Aum Hreem Namah, Shree Narayanaaye Namah, Shree Vishnavai Namah</source>
        <translation>ಓಂ ಹ್ರೀಂ ನಮಃ, ಶ್ರೀ ನಾರಾಯಣಾಯ ನಮಃ, ಶ್ರೀ ವಿಷ್ಣವೇ ನಮಃ</translation>
    </message>
    <message>
        <source>Brain , Skin, Blood</source>
        <translation>ಮಿದುಳು , ಚರ್ಮ, ರಕ್ತ</translation>
    </message>
    <message>
        <source>Hormonal Imbalance, Whooping Cough</source>
        <translation>ಹಾರ್ಮೋನ್ ಅಸಮತೋಲನ, ನಾಯಿಕೆಮ್ಮು</translation>
    </message>
    <message>
        <source>Wear only one bead of 10 mukhi rudraksh capped with gold or silver on a red thread.</source>
        <translation>10 ಮುಖಿ ರುದ್ರಾಕ್ಷಿಯ ಒಂದೇ ಒಂದು ಮಣಿಯನ್ನು ಚಿನ್ನ ಅಥವಾ ಬೆಳ್ಳಿಯ ಕವಚ ಹಾಕಿಸಿ ಕೆಂಪು ದಾರದಲ್ಲಿ ಧರಿಸಿ.</translation>
    </message>
    <message>
        <source>Eleven Mukhi Rudraksha</source>
        <translation>ಏಕಾದಶಮುಖಿ ರುದ್ರಾಕ್ಷಿ</translation>
    </message>
    <message>
        <source>This bead is also known as the &apos;Ekadash Rudra&apos; bead, as it stands for the eleven forms of Lord Shiva. It is blessed by Lord Hanuman and gives the wearer great courage, strength and self-confidence. It sharpens judgment and helps in making wise decisions. It is also believed to free the wearer from addictions and harmful habits and to protect against accidents.</source>
        <translation>ಈ ರುದ್ರಾಕ್ಷಿಯು ಶಿವನ ಹನ್ನೊಂದು ರೂಪಗಳನ್ನು ಪ್ರತಿನಿಧಿಸುವುದರಿಂದ ಇದನ್ನು &apos;ಏಕಾದಶ ರುದ್ರ&apos; ರುದ್ರಾಕ್ಷಿ ಎಂದೂ ಕರೆಯುತ್ತಾರೆ. ಇದಕ್ಕೆ ಶ್ರೀ ಆಂಜನೇಯನ ಅನುಗ್ರಹವಿದೆ, ಮತ್ತು ಇದು ಧರಿಸಿದವರಿಗೆ ಅಪಾರ ಧೈರ್ಯ, ಬಲ ಮತ್ತು ಆತ್ಮವಿಶ್ವಾಸವನ್ನು ನೀಡುತ್ತದೆ. ಇದು ವಿವೇಚನಾಶಕ್ತಿಯನ್ನು ಹರಿತಗೊಳಿಸುತ್ತದೆ ಮತ್ತು ವಿವೇಕಯುತ ನಿರ್ಧಾರಗಳನ್ನು ತೆಗೆದುಕೊಳ್ಳಲು ನೆರವಾಗುತ್ತದೆ. ಇದು ಧರಿಸಿದವರನ್ನು ವ್ಯಸನಗಳು ಮತ್ತು ಹಾನಿಕಾರಕ ಅಭ್ಯಾಸಗಳಿಂದ ಮುಕ್ತಗೊಳಿಸುತ್ತದೆ ಹಾಗೂ ಅಪಘಾತಗಳಿಂದ ರಕ್ಷಿಸುತ್ತದೆ ಎಂದೂ ನಂಬಲಾಗಿದೆ.</translation>
    </message>
    <message>
        <source>Lord Hanuman</source>
        <translation>ಶ್ರೀ ಆಂಜನೇಯ</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah.Om Shree Rudray Namah</source>
        <translation>ಓಂ ಹ್ರೀಂ ಹುಂ ನಮಃ.ಓಂ ಶ್ರೀ ರುದ್ರಾಯ ನಮಃ</translation>
    </message>
    <message>
        <source>Nervous System Disorders</source>
        <translation>ನರಮಂಡಲದ ತೊಂದರೆಗಳು</translation>
    </message>
    <message>
        <source>Body Pain, Back Ache, Liver Diseases</source>
        <translation>ಮೈಕೈ ನೋವು, ಬೆನ್ನುನೋವು, ಯಕೃತ್ತಿನ ಕಾಯಿಲೆಗಳು</translation>
    </message>
    <message>
        <source>Wear only one bead of 11 mukhi rudraksh capped with gold or silver on a red thread after touching to Shivalinga with chanting of mantra.</source>
        <translation>11 ಮುಖಿ ರುದ್ರಾಕ್ಷಿಯ ಒಂದೇ ಒಂದು ಮಣಿಯನ್ನು ಚಿನ್ನ ಅಥವಾ ಬೆಳ್ಳಿಯ ಕವಚ ಹಾಕಿಸಿ, ಮಂತ್ರ ಜಪಿಸುತ್ತಾ ಶಿವಲಿಂಗಕ್ಕೆ ಸ್ಪರ್ಶಿಸಿದ ನಂತರ ಕೆಂಪು ದಾರದಲ್ಲಿ ಧರಿಸಿ.</translation>
    </message>
    <message>
        <source>Twelve Mukhi Rudraksha</source>
        <translation>ದ್ವಾದಶಮುಖಿ ರುದ್ರಾಕ್ಷಿ</translation>
    </message>
    <message>
        <source>This bead is good for people who are in public office, government service or business. It is blessed by the Sun and gives the wearer the radiance and confidence to rule. It guards them against enemies and accidents and brings material gains.</source>
        <translation>ಸಾರ್ವಜನಿಕ ಹುದ್ದೆ, ಸರ್ಕಾರಿ ಸೇವೆ ಅಥವಾ ವ್ಯಾಪಾರದಲ್ಲಿ ಇರುವವರಿಗೆ ಈ ರುದ್ರಾಕ್ಷಿ ಒಳ್ಳೆಯದು. ಇದಕ್ಕೆ ಸೂರ್ಯದೇವನ ಅನುಗ್ರಹವಿದೆ, ಮತ್ತು ಇದು ಧರಿಸಿದವರಿಗೆ ಆಡಳಿತ ನಡೆಸುವ ತೇಜಸ್ಸು ಮತ್ತು ಆತ್ಮವಿಶ್ವಾಸವನ್ನು ನೀಡುತ್ತದೆ. ಇದು ಅವರನ್ನು ಶತ್ರುಗಳು ಮತ್ತು ಅಪಘಾತಗಳಿಂದ ರಕ್ಷಿಸುತ್ತದೆ ಹಾಗೂ ಭೌತಿಕ ಲಾಭಗಳನ್ನು ತರುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Lord Sun</source>
        <translation>ಸೂರ್ಯದೇವ</translation>
    </message>
    <message>
        <source>Aum Kraum Ksaum Raum Namah, Shree Suryay Namah</source>
        <translation>ಓಂ ಕ್ರೌಂ ಕ್ಷೌಂ ರೌಂ ನಮಃ, ಶ್ರೀ ಸೂರ್ಯಾಯ ನಮಃ</translation>
    </message>
    <message>
        <source>Anxiety, Mental Illness, Bone Diseases, Rickets, Osteoporosis</source>
        <translation>ಆತಂಕ, ಮಾನಸಿಕ ಕಾಯಿಲೆ, ಮೂಳೆ ರೋಗಗಳು, ರಿಕೆಟ್ಸ್, ಆಸ್ಟಿಯೊಪೊರೋಸಿಸ್</translation>
    </message>
    <message>
        <source>Wear only one bead of 12 mukhi rudraksh capped with gold or silver on a red thread with chanting of mantra.</source>
        <translation>12 ಮುಖಿ ರುದ್ರಾಕ್ಷಿಯ ಒಂದೇ ಒಂದು ಮಣಿಯನ್ನು ಚಿನ್ನ ಅಥವಾ ಬೆಳ್ಳಿಯ ಕವಚ ಹಾಕಿಸಿ, ಮಂತ್ರ ಜಪಿಸುತ್ತಾ ಕೆಂಪು ದಾರದಲ್ಲಿ ಧರಿಸಿ.</translation>
    </message>
    <message>
        <source>Thirteen Mukhi Rudraksha</source>
        <translation>ತ್ರಯೋದಶಮುಖಿ ರುದ್ರಾಕ್ಷಿ</translation>
    </message>
    <message>
        <source>This bead is significant of love, beauty and attraction. It is blessed by Lord Kamadeva, the god of love, and makes the wearer charming and attractive to others. It is believed to have great curing powers and to give authority and success to those in the arts, in business and in public life.</source>
        <translation>ಈ ರುದ್ರಾಕ್ಷಿಯು ಪ್ರೀತಿ, ಸೌಂದರ್ಯ ಮತ್ತು ಆಕರ್ಷಣೆಯ ಸಂಕೇತ. ಇದಕ್ಕೆ ಪ್ರೇಮದೇವತೆಯಾದ ಕಾಮದೇವನ ಅನುಗ್ರಹವಿದೆ, ಮತ್ತು ಇದು ಧರಿಸಿದವರನ್ನು ಮನಮೋಹಕರನ್ನಾಗಿಯೂ ಇತರರಿಗೆ ಆಕರ್ಷಕರನ್ನಾಗಿಯೂ ಮಾಡುತ್ತದೆ. ಇದಕ್ಕೆ ಮಹತ್ತರವಾದ ರೋಗನಿವಾರಕ ಶಕ್ತಿ ಇದೆ ಮತ್ತು ಇದು ಕಲೆ, ವ್ಯಾಪಾರ ಹಾಗೂ ಸಾರ್ವಜನಿಕ ಜೀವನದಲ್ಲಿ ಇರುವವರಿಗೆ ಪ್ರಭಾವ ಮತ್ತು ಯಶಸ್ಸನ್ನು ನೀಡುತ್ತದೆ ಎಂದು ನಂಬಲಾಗಿದೆ.</translation>
    </message>
    <message>
        <source>Lord Kamadeva</source>
        <translation>ಕಾಮದೇವ</translation>
    </message>
    <message>
        <source>Neck, Kidneys, Throat, Sexual organs, Thyroid Glands</source>
        <translation>ಕುತ್ತಿಗೆ, ಮೂತ್ರಪಿಂಡಗಳು, ಗಂಟಲು, ಜನನಾಂಗಗಳು, ಥೈರಾಯ್ಡ್ ಗ್ರಂಥಿಗಳು</translation>
    </message>
    <message>
        <source>Muscle Diseases</source>
        <translation>ಸ್ನಾಯು ರೋಗಗಳು</translation>
    </message>
    <message>
        <source>Wear only one bead of 13 mukhi rudraksh on a red thread after washing with spring water or unboiled milk with chanting of mantra.</source>
        <translation>13 ಮುಖಿ ರುದ್ರಾಕ್ಷಿಯ ಒಂದೇ ಒಂದು ಮಣಿಯನ್ನು ಚಿಲುಮೆಯ ನೀರು ಅಥವಾ ಕಾಯಿಸದ ಹಾಲಿನಿಂದ ತೊಳೆದು, ಮಂತ್ರ ಜಪಿಸುತ್ತಾ ಕೆಂಪು ದಾರದಲ್ಲಿ ಧರಿಸಿ.</translation>
    </message>
    <message>
        <source>Fourteen Mukhi Rudraksha</source>
        <translation>ಚತುರ್ದಶಮುಖಿ ರುದ್ರಾಕ್ಷಿ</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Saturn. It is also known as Deva Mani, the divine gem, and is believed to come from the third eye of Lord Shiva. It is very helpful in brain illnesses and keeps the mind clear and alert. It awakens the sixth sense and the power of visualization, so the wearer can foresee events and make the best decisions. It brings an end to family disputes and creates lasting peace at home. It also protects the wearer from danger, misfortune and negative energy.</source>
        <translation>ಈ ರುದ್ರಾಕ್ಷಿಯು ಶನಿ ಗ್ರಹದ ದುಷ್ಪರಿಣಾಮಗಳಿಗೆ ಪರಿಹಾರ ಎಂದು ಹೇಳಲಾಗುತ್ತದೆ. ಇದನ್ನು ದಿವ್ಯ ರತ್ನವಾದ ದೇವಮಣಿ ಎಂದೂ ಕರೆಯುತ್ತಾರೆ, ಮತ್ತು ಇದು ಶಿವನ ಮೂರನೇ ಕಣ್ಣಿನಿಂದ ಉದ್ಭವಿಸಿತು ಎಂದು ನಂಬಲಾಗಿದೆ. ಮಿದುಳಿನ ಕಾಯಿಲೆಗಳಲ್ಲಿ ಇದು ತುಂಬಾ ಸಹಾಯಕ, ಮತ್ತು ಮನಸ್ಸನ್ನು ಸ್ಪಷ್ಟವಾಗಿ ಹಾಗೂ ಜಾಗೃತವಾಗಿ ಇರಿಸುತ್ತದೆ. ಇದು ಆರನೇ ಇಂದ್ರಿಯವನ್ನು ಮತ್ತು ಕಲ್ಪನಾಶಕ್ತಿಯನ್ನು ಜಾಗೃತಗೊಳಿಸುತ್ತದೆ; ಇದರಿಂದ ಧರಿಸಿದವರು ಘಟನೆಗಳನ್ನು ಮೊದಲೇ ಊಹಿಸಿ ಅತ್ಯುತ್ತಮ ನಿರ್ಧಾರಗಳನ್ನು ತೆಗೆದುಕೊಳ್ಳಬಲ್ಲರು. ಇದು ಕುಟುಂಬದ ಕಲಹಗಳನ್ನು ಕೊನೆಗೊಳಿಸುತ್ತದೆ ಮತ್ತು ಮನೆಯಲ್ಲಿ ಶಾಶ್ವತ ಶಾಂತಿಯನ್ನು ನೆಲೆಗೊಳಿಸುತ್ತದೆ. ಇದು ಧರಿಸಿದವರನ್ನು ಅಪಾಯ, ದುರದೃಷ್ಟ ಮತ್ತು ನಕಾರಾತ್ಮಕ ಶಕ್ತಿಯಿಂದಲೂ ರಕ್ಷಿಸುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands</source>
        <translation>ಗುಲ್ಮ, ಅಸ್ಥಿಪಂಜರ ವ್ಯವಸ್ಥೆ, ಮೃದ್ವಸ್ಥಿ, ಚರ್ಮ, ಪಿಟ್ಯುಟರಿ ಗ್ರಂಥಿಗಳು</translation>
    </message>
    <message>
        <source>Brain Diseases</source>
        <translation>ಮಿದುಳಿನ ಕಾಯಿಲೆಗಳು</translation>
    </message>
    <message>
        <source>Wear only one bead of 14 mukhi rudraksh capped with gold or silver on a red thread or keep in the place of worship.</source>
        <translation>14 ಮುಖಿ ರುದ್ರಾಕ್ಷಿಯ ಒಂದೇ ಒಂದು ಮಣಿಯನ್ನು ಚಿನ್ನ ಅಥವಾ ಬೆಳ್ಳಿಯ ಕವಚ ಹಾಕಿಸಿ ಕೆಂಪು ದಾರದಲ್ಲಿ ಧರಿಸಿ, ಅಥವಾ ದೇವರ ಕೋಣೆಯಲ್ಲಿ ಇಡಿ.</translation>
    </message>
    <message>
        <source>Fifteen Mukhi Rudraksha</source>
        <translation>ಪಂಚದಶಮುಖಿ ರುದ್ರಾಕ್ಷಿ</translation>
    </message>
    <message>
        <source>This bead improves your intuitive and psychic thinking. It fills the wearer with energy and helps them speak clearly and with ease.</source>
        <translation>ಈ ರುದ್ರಾಕ್ಷಿಯು ನಿಮ್ಮ ಅಂತರ್ಬೋಧೆ ಮತ್ತು ಅತೀಂದ್ರಿಯ ಗ್ರಹಿಕೆಯನ್ನು ಹೆಚ್ಚಿಸುತ್ತದೆ. ಇದು ಧರಿಸಿದವರಲ್ಲಿ ಚೈತನ್ಯ ತುಂಬುತ್ತದೆ ಮತ್ತು ಅವರು ಸ್ಪಷ್ಟವಾಗಿ, ಸರಾಗವಾಗಿ ಮಾತನಾಡಲು ನೆರವಾಗುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Lord Pashupati</source>
        <translation>ಪಶುಪತಿನಾಥ</translation>
    </message>
    <message>
        <source>Om Namah Shivaye</source>
        <translation>ಓಂ ನಮಃ ಶಿವಾಯ</translation>
    </message>
    <message>
        <source>Brain, Nervous System</source>
        <translation>ಮಿದುಳು, ನರಮಂಡಲ</translation>
    </message>
    <message>
        <source>Skin Diseases, Fertility Problems, Thinking, Concentration</source>
        <translation>ಚರ್ಮರೋಗಗಳು, ಸಂತಾನ ಸಮಸ್ಯೆಗಳು, ಆಲೋಚನೆಯ ತೊಡಕು, ಏಕಾಗ್ರತೆಯ ಕೊರತೆ</translation>
    </message>
    <message>
        <source>Wear only one bead of 15 mukhi rudraksh capped with gold or silver on a red thread after touching to a Shivaling with chanting of mantra.</source>
        <translation>15 ಮುಖಿ ರುದ್ರಾಕ್ಷಿಯ ಒಂದೇ ಒಂದು ಮಣಿಯನ್ನು ಚಿನ್ನ ಅಥವಾ ಬೆಳ್ಳಿಯ ಕವಚ ಹಾಕಿಸಿ, ಮಂತ್ರ ಜಪಿಸುತ್ತಾ ಶಿವಲಿಂಗಕ್ಕೆ ಸ್ಪರ್ಶಿಸಿದ ನಂತರ ಕೆಂಪು ದಾರದಲ್ಲಿ ಧರಿಸಿ.</translation>
    </message>
    <message>
        <source>January</source>
        <translation>ಜನವರಿ</translation>
    </message>
    <message>
        <source>February</source>
        <translation>ಫೆಬ್ರವರಿ</translation>
    </message>
    <message>
        <source>March</source>
        <translation>ಮಾರ್ಚ್</translation>
    </message>
    <message>
        <source>April</source>
        <translation>ಏಪ್ರಿಲ್</translation>
    </message>
    <message>
        <source>May</source>
        <translation>ಮೇ</translation>
    </message>
    <message>
        <source>June</source>
        <translation>ಜೂನ್</translation>
    </message>
    <message>
        <source>July</source>
        <translation>ಜುಲೈ</translation>
    </message>
    <message>
        <source>August</source>
        <translation>ಆಗಸ್ಟ್</translation>
    </message>
    <message>
        <source>September</source>
        <translation>ಸೆಪ್ಟೆಂಬರ್</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ಅಕ್ಟೋಬರ್</translation>
    </message>
    <message>
        <source>November</source>
        <translation>ನವೆಂಬರ್</translation>
    </message>
    <message>
        <source>December</source>
        <translation>ಡಿಸೆಂಬರ್</translation>
    </message>
    <message>
        <source>Benefits of Rudraksh</source>
        <translation>ರುದ್ರಾಕ್ಷಿಯ ಪ್ರಯೋಜನಗಳು</translation>
    </message>
    <message>
        <source>1.Rudraksh beads help overcome problems and difficult periods in life.</source>
        <translation>1.ರುದ್ರಾಕ್ಷಿಗಳು ಜೀವನದ ಸಮಸ್ಯೆಗಳನ್ನು ಮತ್ತು ಕಷ್ಟದ ಕಾಲವನ್ನು ದಾಟಲು ನೆರವಾಗುತ್ತವೆ.</translation>
    </message>
    <message>
        <source>2.They have no negative effects like gemstones.</source>
        <translation>2.ರತ್ನಗಳಿಗಿಂತ ಭಿನ್ನವಾಗಿ, ಇವುಗಳಿಂದ ಯಾವುದೇ ದುಷ್ಪರಿಣಾಮಗಳಿಲ್ಲ.</translation>
    </message>
    <message>
        <source>3.Rudraksh beads have many medicinal and spiritual properties.</source>
        <translation>3.ರುದ್ರಾಕ್ಷಿಗಳಲ್ಲಿ ಅನೇಕ ಔಷಧೀಯ ಮತ್ತು ಆಧ್ಯಾತ್ಮಿಕ ಗುಣಗಳಿವೆ.</translation>
    </message>
    <message>
        <source>4.They have electric and magnetic properties that get enhanced when worn with metal.</source>
        <translation>4.ಇವುಗಳಲ್ಲಿ ವಿದ್ಯುತ್ ಮತ್ತು ಕಾಂತೀಯ ಗುಣಗಳಿದ್ದು, ಲೋಹದೊಂದಿಗೆ ಧರಿಸಿದಾಗ ಅವು ಇನ್ನಷ್ಟು ಹೆಚ್ಚುತ್ತವೆ.</translation>
    </message>
    <message>
        <source>5.Rudraksh beads also give you peace of mind, better concentration and have good healing powers.</source>
        <translation>5.ರುದ್ರಾಕ್ಷಿಗಳು ಮನಶ್ಶಾಂತಿ ಮತ್ತು ಉತ್ತಮ ಏಕಾಗ್ರತೆಯನ್ನೂ ನೀಡುತ್ತವೆ, ಹಾಗೂ ಅವುಗಳಲ್ಲಿ ಉತ್ತಮ ರೋಗನಿವಾರಕ ಶಕ್ತಿ ಇದೆ.</translation>
    </message>
    <message>
        <source>Do &apos;s  for keeping Rudraksh</source>
        <translation>ರುದ್ರಾಕ್ಷಿಯನ್ನು ಇಟ್ಟುಕೊಳ್ಳುವಾಗ ಮಾಡಬೇಕಾದವು</translation>
    </message>
    <message>
        <source>1.Clean them with brushes that have soft bristles.</source>
        <translation>1.ಮೃದುವಾದ ಬ್ರಷ್‌ನಿಂದ ಅವುಗಳನ್ನು ಸ್ವಚ್ಛಗೊಳಿಸಿ.</translation>
    </message>
    <message>
        <source>2.Oil the beads regularly with mustard oil.</source>
        <translation>2.ಮಣಿಗಳಿಗೆ ನಿಯಮಿತವಾಗಿ ಸಾಸಿವೆ ಎಣ್ಣೆ ಹಚ್ಚಿ.</translation>
    </message>
    <message>
        <source>3.Keep them in a clean and holy place.</source>
        <translation>3.ಅವುಗಳನ್ನು ಸ್ವಚ್ಛ ಮತ್ತು ಪವಿತ್ರ ಸ್ಥಳದಲ್ಲಿ ಇಡಿ.</translation>
    </message>
    <message>
        <source>4.They are lucky and can be hung in front of homes and temple doors.</source>
        <translation>4.ಅವು ಶುಭಕರವಾಗಿದ್ದು, ಅವುಗಳನ್ನು ಮನೆಗಳ ಮುಂಭಾಗದಲ್ಲಿ ಮತ್ತು ದೇವಾಲಯದ ಬಾಗಿಲುಗಳಲ್ಲಿ ತೂಗುಹಾಕಬಹುದು.</translation>
    </message>
    <message>
        <source>5.Keep them in the holy place of worship so that the whole house is filled with positive energy.</source>
        <translation>5.ಇಡೀ ಮನೆ ಸಕಾರಾತ್ಮಕ ಶಕ್ತಿಯಿಂದ ತುಂಬುವಂತೆ ಅವುಗಳನ್ನು ಪವಿತ್ರವಾದ ದೇವರ ಕೋಣೆಯಲ್ಲಿ ಇಡಿ.</translation>
    </message>
    <message>
        <source>Dont &apos;s  for keeping Rudraksh</source>
        <translation>ರುದ್ರಾಕ್ಷಿಯನ್ನು ಇಟ್ಟುಕೊಳ್ಳುವಾಗ ಮಾಡಬಾರದವು</translation>
    </message>
    <message>
        <source>1.Don&apos;t wear rudraksh beads while sleeping.</source>
        <translation>1.ಮಲಗುವಾಗ ರುದ್ರಾಕ್ಷಿಯನ್ನು ಧರಿಸಬೇಡಿ.</translation>
    </message>
    <message>
        <source>2.Do not use someone else&apos;s Rudraksh mala.</source>
        <translation>2.ಬೇರೆಯವರ ರುದ್ರಾಕ್ಷಿ ಮಾಲೆಯನ್ನು ಬಳಸಬೇಡಿ.</translation>
    </message>
    <message>
        <source>3.Remove the beads while having a bath.</source>
        <translation>3.ಸ್ನಾನ ಮಾಡುವಾಗ ರುದ್ರಾಕ್ಷಿಯನ್ನು ತೆಗೆದಿಡಿ.</translation>
    </message>
    <message>
        <source>4.Do not wear the beads like a ring on your fingers.</source>
        <translation>4.ರುದ್ರಾಕ್ಷಿಯನ್ನು ಬೆರಳುಗಳಿಗೆ ಉಂಗುರದಂತೆ ಧರಿಸಬೇಡಿ.</translation>
    </message>
    <message>
        <source>5.The rosary beads used for chanting mantra should not be worn on the body.</source>
        <translation>5.ಮಂತ್ರ ಜಪಕ್ಕೆ ಬಳಸುವ ಜಪಮಾಲೆಯನ್ನು ದೇಹದ ಮೇಲೆ ಧರಿಸಬಾರದು.</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>ಮೇಷ</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>ಅಗ್ನಿ</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>ಕೆಂಪು</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>ಮಂಗಳವಾರ</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>ವಜ್ರ</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>ಚರ</translation>
    </message>
    <message>
        <source>Leo, Sagittarius</source>
        <translation>ಸಿಂಹ, ಧನು</translation>
    </message>
    <message>
        <source>Charlie Chaplin, Vincent van Gogh, Jackie Chan, Quentin Tarantino, Francis Ford Coppola</source>
        <translation>ಚಾರ್ಲಿ ಚಾಪ್ಲಿನ್, ವಿನ್ಸೆಂಟ್ ವ್ಯಾನ್ ಗೋ, ಜಾಕಿ ಚಾನ್, ಕ್ವೆಂಟಿನ್ ಟ್ಯಾರಂಟಿನೊ, ಫ್ರಾನ್ಸಿಸ್ ಫೋರ್ಡ್ ಕೊಪ್ಪೊಲ</translation>
    </message>
    <message>
        <source>You may be pioneers in your fields and you like to be the first one to try what others only talk about. You are brave, direct and full of energy, and you meet a challenge head on rather than waiting for it to pass. When a plan needs someone to take the lead, you step forward without being asked, and your confidence gives the people around you the courage to follow. You are honest to a fault and say what you mean, so others always know where they stand with you. You act quickly, you recover from setbacks fast and you rarely hold a grudge for long. Your enthusiasm is catching, and a dull room comes alive when you walk in. You are generous with your time and will fight hard for a friend or a cause that you believe in.</source>
        <translation>ನೀವು ನಿಮ್ಮ ಕ್ಷೇತ್ರಗಳಲ್ಲಿ ಪ್ರವರ್ತಕರಾಗಬಹುದು; ಇತರರು ಕೇವಲ ಮಾತನಾಡುವುದನ್ನು ಮೊದಲು ಪ್ರಯತ್ನಿಸಿ ನೋಡುವವರು ನೀವೇ ಆಗಲು ಇಷ್ಟಪಡುತ್ತೀರಿ. ನೀವು ಧೈರ್ಯಶಾಲಿಗಳು, ನೇರ ನುಡಿಯವರು ಮತ್ತು ಶಕ್ತಿಯಿಂದ ತುಂಬಿದವರು; ಸವಾಲು ತಾನಾಗಿ ಸರಿದುಹೋಗಲಿ ಎಂದು ಕಾಯುವ ಬದಲು ಅದನ್ನು ನೇರವಾಗಿ ಎದುರಿಸುತ್ತೀರಿ. ಯಾವುದಾದರೂ ಯೋಜನೆಗೆ ಮುಂದಾಳತ್ವ ವಹಿಸುವವರು ಬೇಕಾದಾಗ, ಯಾರೂ ಕೇಳದೆಯೇ ನೀವು ಮುಂದೆ ಬರುತ್ತೀರಿ, ಮತ್ತು ನಿಮ್ಮ ಆತ್ಮವಿಶ್ವಾಸ ನಿಮ್ಮ ಸುತ್ತಲಿನವರಿಗೆ ನಿಮ್ಮನ್ನು ಅನುಸರಿಸುವ ಧೈರ್ಯ ನೀಡುತ್ತದೆ. ನೀವು ಅತಿಯೆನ್ನಿಸುವಷ್ಟು ಪ್ರಾಮಾಣಿಕರು ಮತ್ತು ಮನಸ್ಸಿನಲ್ಲಿರುವುದನ್ನೇ ಹೇಳುತ್ತೀರಿ; ಆದ್ದರಿಂದ ನಿಮ್ಮ ದೃಷ್ಟಿಯಲ್ಲಿ ತಮ್ಮ ಸ್ಥಾನ ಏನು ಎಂಬುದು ಇತರರಿಗೆ ಯಾವಾಗಲೂ ತಿಳಿದಿರುತ್ತದೆ. ನೀವು ಬೇಗನೆ ಕಾರ್ಯಪ್ರವೃತ್ತರಾಗುತ್ತೀರಿ, ಹಿನ್ನಡೆಗಳಿಂದ ಬೇಗ ಚೇತರಿಸಿಕೊಳ್ಳುತ್ತೀರಿ, ಮತ್ತು ಯಾರ ಮೇಲೂ ದೀರ್ಘಕಾಲ ದ್ವೇಷ ಇಟ್ಟುಕೊಳ್ಳುವುದು ನಿಮ್ಮಲ್ಲಿ ಅಪರೂಪ. ನಿಮ್ಮ ಉತ್ಸಾಹ ಇತರರಿಗೂ ಹರಡುತ್ತದೆ, ಮತ್ತು ನೀವು ಕಾಲಿಟ್ಟ ಕೂಡಲೇ ಮಂಕಾದ ಕೋಣೆಗೂ ಜೀವ ಬರುತ್ತದೆ. ನೀವು ಇತರರಿಗಾಗಿ ಉದಾರವಾಗಿ ಸಮಯ ನೀಡುತ್ತೀರಿ, ಮತ್ತು ಸ್ನೇಹಿತರಿಗಾಗಿ ಅಥವಾ ನೀವು ನಂಬುವ ಧ್ಯೇಯಕ್ಕಾಗಿ ಶಕ್ತಿಮೀರಿ ಹೋರಾಡುತ್ತೀರಿ.</translation>
    </message>
    <message>
        <source>You may be arrogant and domineering. You like to have your own way and can grow impatient when others do not keep up with you. Your quick temper flares without warning, and you may say hurtful things in the heat of the moment that you soon forget but others remember for years. You tend to start many new projects with great energy and lose interest long before they are finished. You can be reckless, rushing into decisions without weighing the risks, and you do not like to be told that you were wrong. At times you put your own needs first and forget to ask how the people close to you are feeling.</source>
        <translation>ನೀವು ಅಹಂಕಾರಿಗಳೂ ಇತರರ ಮೇಲೆ ದರ್ಪ ತೋರುವವರೂ ಆಗಿರಬಹುದು. ಎಲ್ಲವೂ ನಿಮ್ಮ ಇಚ್ಛೆಯಂತೆಯೇ ನಡೆಯಬೇಕೆಂದು ಬಯಸುತ್ತೀರಿ, ಮತ್ತು ಇತರರು ನಿಮ್ಮ ವೇಗಕ್ಕೆ ಸರಿಸಾಟಿಯಾಗದಿದ್ದಾಗ ಅಸಹನೆಗೊಳ್ಳಬಹುದು. ನಿಮ್ಮ ಮುಂಗೋಪ ಯಾವ ಸೂಚನೆಯೂ ಇಲ್ಲದೆ ಭುಗಿಲೇಳುತ್ತದೆ, ಮತ್ತು ಆ ಕ್ಷಣದ ಆವೇಶದಲ್ಲಿ ನೀವು ನೋವುಂಟುಮಾಡುವ ಮಾತುಗಳನ್ನಾಡಬಹುದು; ಅವನ್ನು ನೀವು ಬೇಗ ಮರೆತರೂ ಇತರರು ವರ್ಷಗಟ್ಟಲೆ ನೆನಪಿಟ್ಟುಕೊಳ್ಳುತ್ತಾರೆ. ನೀವು ಅನೇಕ ಹೊಸ ಯೋಜನೆಗಳನ್ನು ಭಾರಿ ಉತ್ಸಾಹದಿಂದ ಆರಂಭಿಸಿ, ಅವು ಮುಗಿಯುವ ಎಷ್ಟೋ ಮೊದಲೇ ಆಸಕ್ತಿ ಕಳೆದುಕೊಳ್ಳುವ ಪ್ರವೃತ್ತಿ ಹೊಂದಿದ್ದೀರಿ. ನೀವು ದುಡುಕುವವರಾಗಿರಬಹುದು, ಅಪಾಯಗಳನ್ನು ತೂಗಿನೋಡದೆ ಆತುರದಿಂದ ನಿರ್ಧಾರಗಳಿಗೆ ಧುಮುಕಬಹುದು, ಮತ್ತು ನೀವು ತಪ್ಪು ಮಾಡಿದ್ದೀರಿ ಎಂದು ಯಾರಾದರೂ ಹೇಳುವುದು ನಿಮಗೆ ಇಷ್ಟವಾಗುವುದಿಲ್ಲ. ಕೆಲವೊಮ್ಮೆ ನೀವು ನಿಮ್ಮ ಅಗತ್ಯಗಳಿಗೇ ಮೊದಲ ಆದ್ಯತೆ ನೀಡಿ, ನಿಮ್ಮ ಆಪ್ತರ ಮನಸ್ಸು ಹೇಗಿದೆ ಎಂದು ವಿಚಾರಿಸುವುದನ್ನೇ ಮರೆತುಬಿಡುತ್ತೀರಿ.</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>ವೃಷಭ</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>ಭೂಮಿ</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>ಹಸಿರು</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>ಶುಕ್ರವಾರ</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>ಪಚ್ಚೆ</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>ಸ್ಥಿರ</translation>
    </message>
    <message>
        <source>Capricorn, Virgo</source>
        <translation>ಮಕರ, ಕನ್ಯಾ</translation>
    </message>
    <message>
        <source>Audrey Hepburn, George Clooney, David Beckham, Karl Marx, Mark Zuckerberg</source>
        <translation>ಆಡ್ರಿ ಹೆಪ್‌ಬರ್ನ್, ಜಾರ್ಜ್ ಕ್ಲೂನಿ, ಡೇವಿಡ್ ಬೆಕ್‌ಹ್ಯಾಮ್, ಕಾರ್ಲ್ ಮಾರ್ಕ್ಸ್, ಮಾರ್ಕ್ ಜುಕರ್‌ಬರ್ಗ್</translation>
    </message>
    <message>
        <source>You are patient and enduring in nature. Once you set your heart on a goal, you work towards it steadily and do not give up when things get tough. You are dependable, and friends and colleagues know that a promise from you is kept. You value security and comfort, and you build your home into a warm and welcoming place where others like to spend time. You have a fine sense of beauty and enjoy good food, music, art and the simple pleasures of nature. You are practical with money and careful with your resources, so you are rarely unprepared. You are loyal and affectionate in love, and your calm presence steadies the people around you in difficult times. You think things through before you act, and your sound judgment is often sought by others.</source>
        <translation>ನೀವು ಸ್ವಭಾವತಃ ತಾಳ್ಮೆ ಮತ್ತು ಸಹನಶೀಲತೆ ಉಳ್ಳವರು. ಒಮ್ಮೆ ಒಂದು ಗುರಿಯ ಮೇಲೆ ಮನಸ್ಸಿಟ್ಟರೆ, ಅದರತ್ತ ಸ್ಥಿರವಾಗಿ ಸಾಗುತ್ತೀರಿ ಮತ್ತು ಪರಿಸ್ಥಿತಿ ಕಠಿಣವಾದಾಗಲೂ ಕೈಬಿಡುವುದಿಲ್ಲ. ನೀವು ನಂಬಿಕಸ್ಥರು; ನೀವು ಕೊಟ್ಟ ಮಾತನ್ನು ಉಳಿಸಿಕೊಳ್ಳುತ್ತೀರಿ ಎಂದು ನಿಮ್ಮ ಸ್ನೇಹಿತರು ಮತ್ತು ಸಹೋದ್ಯೋಗಿಗಳಿಗೆ ತಿಳಿದಿದೆ. ನೀವು ಭದ್ರತೆ ಮತ್ತು ಸುಖಸೌಕರ್ಯಗಳಿಗೆ ಮಹತ್ವ ನೀಡುತ್ತೀರಿ, ಮತ್ತು ಇತರರೂ ಸಮಯ ಕಳೆಯಲು ಇಷ್ಟಪಡುವಂತಹ ಆತ್ಮೀಯ, ಆದರದ ತಾಣವನ್ನಾಗಿ ನಿಮ್ಮ ಮನೆಯನ್ನು ರೂಪಿಸುತ್ತೀರಿ. ನಿಮ್ಮಲ್ಲಿ ಸೌಂದರ್ಯದ ಸೂಕ್ಷ್ಮ ಅಭಿರುಚಿ ಇದೆ, ಮತ್ತು ನೀವು ಒಳ್ಳೆಯ ಊಟ, ಸಂಗೀತ, ಕಲೆ ಹಾಗೂ ಪ್ರಕೃತಿಯ ಸರಳ ಆನಂದಗಳನ್ನು ಸವಿಯುತ್ತೀರಿ. ಹಣದ ವಿಷಯದಲ್ಲಿ ನೀವು ವಾಸ್ತವವಾದಿಗಳು ಮತ್ತು ನಿಮ್ಮ ಸಂಪನ್ಮೂಲಗಳನ್ನು ಎಚ್ಚರಿಕೆಯಿಂದ ಬಳಸುತ್ತೀರಿ; ಆದ್ದರಿಂದ ಯಾವುದೇ ಸಂದರ್ಭಕ್ಕೂ ನೀವು ಸಿದ್ಧರಿಲ್ಲದಿರುವುದು ಅಪರೂಪ. ಪ್ರೀತಿಯಲ್ಲಿ ನೀವು ನಿಷ್ಠಾವಂತರು ಮತ್ತು ಮಮತೆಯುಳ್ಳವರು, ಮತ್ತು ಕಷ್ಟದ ಸಮಯದಲ್ಲಿ ನಿಮ್ಮ ಶಾಂತ ಉಪಸ್ಥಿತಿ ಸುತ್ತಲಿನವರಿಗೆ ಸ್ಥೈರ್ಯ ನೀಡುತ್ತದೆ. ಕಾರ್ಯಪ್ರವೃತ್ತರಾಗುವ ಮೊದಲು ನೀವು ಎಲ್ಲವನ್ನೂ ಚೆನ್ನಾಗಿ ಆಲೋಚಿಸುತ್ತೀರಿ, ಮತ್ತು ಇತರರು ಅನೇಕ ಬಾರಿ ನಿಮ್ಮ ವಿವೇಕಯುತ ಸಲಹೆಯನ್ನು ಕೇಳಿ ಬರುತ್ತಾರೆ.</translation>
    </message>
    <message>
        <source>You are very stubborn and inflexible. Once you have made up your mind, it is almost impossible to change it, even when the facts are against you. You dislike change and may cling to old habits long after they have stopped serving you. You can be possessive of the people and things you love, and jealousy may easily creep in. At times you enjoy your comforts so much that you become lazy or overindulgent.</source>
        <translation>ನೀವು ತುಂಬಾ ಹಠಮಾರಿಗಳು ಮತ್ತು ಸುಲಭವಾಗಿ ಬಗ್ಗುವವರಲ್ಲ. ಒಮ್ಮೆ ನೀವು ಮನಸ್ಸು ಮಾಡಿದರೆ, ಸತ್ಯಾಂಶಗಳು ನಿಮ್ಮ ವಿರುದ್ಧವಾಗಿದ್ದರೂ ಅದನ್ನು ಬದಲಾಯಿಸುವುದು ಬಹುತೇಕ ಅಸಾಧ್ಯ. ನಿಮಗೆ ಬದಲಾವಣೆ ಇಷ್ಟವಾಗುವುದಿಲ್ಲ, ಮತ್ತು ಹಳೆಯ ಅಭ್ಯಾಸಗಳು ಉಪಯೋಗಕ್ಕೆ ಬಾರದಾದ ಎಷ್ಟೋ ಕಾಲದ ನಂತರವೂ ನೀವು ಅವುಗಳಿಗೆ ಅಂಟಿಕೊಂಡಿರಬಹುದು. ನೀವು ಪ್ರೀತಿಸುವ ಜನರು ಮತ್ತು ವಸ್ತುಗಳ ಮೇಲೆ ನೀವು ಅತಿಯಾದ ಸ್ವಾಮ್ಯಭಾವ ತೋರಬಹುದು, ಮತ್ತು ಮನಸ್ಸಿನಲ್ಲಿ ಅಸೂಯೆ ಸುಲಭವಾಗಿ ಮೂಡಬಹುದು. ಕೆಲವೊಮ್ಮೆ ನೀವು ಸುಖಸೌಕರ್ಯಗಳಲ್ಲಿ ಎಷ್ಟು ಮುಳುಗಿಹೋಗುತ್ತೀರಿ ಎಂದರೆ ಸೋಮಾರಿಗಳಾಗುತ್ತೀರಿ ಅಥವಾ ಎಲ್ಲದರಲ್ಲೂ ಮಿತಿ ಮೀರುತ್ತೀರಿ.</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>ಮಿಥುನ</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>ವಾಯು</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>ಹಳದಿ</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>ಬುಧವಾರ</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>ಅಗೇಟ್</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>ದ್ವಿಸ್ವಭಾವ</translation>
    </message>
    <message>
        <source>Aquarius, Libra</source>
        <translation>ಕುಂಭ, ತುಲಾ</translation>
    </message>
    <message>
        <source>Marilyn Monroe, John F. Kennedy, Angelina Jolie, Frank Lloyd Wright, Helena Bonham Carter</source>
        <translation>ಮರ್ಲಿನ್ ಮನ್ರೋ, ಜಾನ್ ಎಫ್. ಕೆನಡಿ, ಏಂಜಲೀನಾ ಜೋಲಿ, ಫ್ರಾಂಕ್ ಲಾಯ್ಡ್ ರೈಟ್, ಹೆಲೆನಾ ಬೊನ್ಹ್ಯಾಮ್ ಕಾರ್ಟರ್</translation>
    </message>
    <message>
        <source>You are very adjusting in nature and have a gift for fitting in wherever life takes you. You are curious about everything, you learn quickly and you can talk easily with people from every walk of life. Your mind is sharp and lively, and you enjoy puzzles, books, games, news and ideas of every kind. You are witty and entertaining company, and your sense of humor brightens any gathering. You can handle several tasks at once and switch between them without losing the thread. You are a natural communicator, so writing, teaching, selling and speaking come easily to you. You stay young at heart whatever your age, and you are always ready to try a new place, a new skill or a new friendship. Your versatility makes you a great help in any team.</source>
        <translation>ನೀವು ಸ್ವಭಾವತಃ ಎಲ್ಲರೊಂದಿಗೂ ಹೊಂದಿಕೊಳ್ಳುವವರು, ಮತ್ತು ಜೀವನ ನಿಮ್ಮನ್ನು ಎಲ್ಲಿಗೆ ಕರೆದೊಯ್ದರೂ ಅಲ್ಲಿ ಬೆರೆತುಹೋಗುವ ಕಲೆ ನಿಮಗೆ ಸಿದ್ಧಿಸಿದೆ. ನಿಮಗೆ ಎಲ್ಲದರ ಬಗ್ಗೆಯೂ ಕುತೂಹಲ; ನೀವು ಬೇಗನೆ ಕಲಿಯುತ್ತೀರಿ ಮತ್ತು ಎಲ್ಲ ವರ್ಗದ ಜನರೊಂದಿಗೆ ಸಲೀಸಾಗಿ ಮಾತನಾಡಬಲ್ಲಿರಿ. ನಿಮ್ಮ ಮನಸ್ಸು ಚುರುಕು ಮತ್ತು ಲವಲವಿಕೆಯಿಂದ ಕೂಡಿದೆ; ಒಗಟುಗಳು, ಪುಸ್ತಕಗಳು, ಆಟಗಳು, ಸುದ್ದಿಗಳು ಮತ್ತು ಎಲ್ಲ ಬಗೆಯ ವಿಚಾರಗಳು ನಿಮಗೆ ಇಷ್ಟ. ನೀವು ಚತುರ ಮಾತುಗಾರರು ಮತ್ತು ಮುದ ನೀಡುವ ಒಡನಾಡಿಗಳು; ನಿಮ್ಮ ಹಾಸ್ಯಪ್ರಜ್ಞೆ ಯಾವುದೇ ಕೂಟಕ್ಕೆ ಕಳೆ ತರುತ್ತದೆ. ನೀವು ಒಂದೇ ಸಮಯದಲ್ಲಿ ಹಲವು ಕೆಲಸಗಳನ್ನು ನಿಭಾಯಿಸಬಲ್ಲಿರಿ ಮತ್ತು ಎಳೆ ತಪ್ಪದೆ ಒಂದರಿಂದ ಇನ್ನೊಂದಕ್ಕೆ ಬದಲಾಯಿಸಬಲ್ಲಿರಿ. ಸಂವಹನ ಕಲೆ ನಿಮಗೆ ಸಹಜವಾಗಿಯೇ ಒಲಿದಿದೆ, ಆದ್ದರಿಂದ ಬರೆಯುವುದು, ಕಲಿಸುವುದು, ಮಾರಾಟ ಮಾಡುವುದು ಮತ್ತು ಭಾಷಣ ಮಾಡುವುದು ನಿಮಗೆ ಸುಲಭ. ವಯಸ್ಸು ಎಷ್ಟೇ ಆಗಿರಲಿ, ನಿಮ್ಮ ಮನಸ್ಸು ಯಾವಾಗಲೂ ಯೌವನದಿಂದ ಕೂಡಿರುತ್ತದೆ; ಹೊಸ ಸ್ಥಳ, ಹೊಸ ಕೌಶಲ ಅಥವಾ ಹೊಸ ಸ್ನೇಹವನ್ನು ಪ್ರಯತ್ನಿಸಲು ನೀವು ಯಾವಾಗಲೂ ಸಿದ್ಧರಿರುತ್ತೀರಿ. ನಿಮ್ಮ ಬಹುಮುಖ ಪ್ರತಿಭೆ ಯಾವುದೇ ತಂಡಕ್ಕೆ ದೊಡ್ಡ ನೆರವಾಗುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>You are inconsistent in your performance. On one day you shine, and on the next your attention has drifted somewhere else. You get bored easily and may leave tasks half done when something more interesting comes along. You can be restless and nervous, and you find it hard to sit still or to settle on one course. Your quick tongue sometimes runs ahead of your thoughts, and you may gossip or exaggerate to make a story sound better. People may find you hard to pin down, because your opinions and plans change so often.</source>
        <translation>ನಿಮ್ಮ ಕಾರ್ಯಸಾಧನೆಯಲ್ಲಿ ಸ್ಥಿರತೆ ಇರುವುದಿಲ್ಲ. ಒಂದು ದಿನ ನೀವು ಮಿಂಚುತ್ತೀರಿ, ಮರುದಿನವೇ ನಿಮ್ಮ ಗಮನ ಬೇರೆಲ್ಲೋ ಹರಿದಿರುತ್ತದೆ. ನಿಮಗೆ ಬೇಗ ಬೇಸರವಾಗುತ್ತದೆ, ಮತ್ತು ಹೆಚ್ಚು ಆಸಕ್ತಿಕರವಾದದ್ದು ಎದುರಾದಾಗ ಕೆಲಸಗಳನ್ನು ಅರ್ಧಕ್ಕೇ ಬಿಡಬಹುದು. ನೀವು ಚಡಪಡಿಕೆ ಮತ್ತು ಆತಂಕದ ಸ್ವಭಾವದವರಾಗಿರಬಹುದು; ಸುಮ್ಮನೆ ಕುಳಿತುಕೊಳ್ಳುವುದು ಅಥವಾ ಒಂದೇ ದಾರಿಯಲ್ಲಿ ನೆಲೆನಿಲ್ಲುವುದು ನಿಮಗೆ ಕಷ್ಟ. ಕೆಲವೊಮ್ಮೆ ನಿಮ್ಮ ಚುರುಕು ನಾಲಿಗೆ ನಿಮ್ಮ ಆಲೋಚನೆಗಿಂತ ಮುಂದೆ ಓಡುತ್ತದೆ, ಮತ್ತು ಕಥೆಯನ್ನು ಇನ್ನಷ್ಟು ರಸವತ್ತಾಗಿಸಲು ನೀವು ಇಲ್ಲಸಲ್ಲದ ಮಾತುಗಳನ್ನಾಡಬಹುದು ಅಥವಾ ಉಪ್ಪು-ಖಾರ ಸೇರಿಸಿ ಹೇಳಬಹುದು. ನಿಮ್ಮ ಅಭಿಪ್ರಾಯಗಳು ಮತ್ತು ಯೋಜನೆಗಳು ಆಗಾಗ ಬದಲಾಗುವುದರಿಂದ, ನಿಮ್ಮನ್ನು ಅರ್ಥಮಾಡಿಕೊಳ್ಳುವುದು ಜನರಿಗೆ ಕಷ್ಟವಾಗಬಹುದು.</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>ಕರ್ಕಾಟಕ</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>ಜಲ</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>ಚಂದ್ರ</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>ಬೆಳ್ಳಿ ಬಣ್ಣ</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>ಮುತ್ತು</translation>
    </message>
    <message>
        <source>Pisces, Scorpio</source>
        <translation>ಮೀನ, ವೃಶ್ಚಿಕ</translation>
    </message>
    <message>
        <source>Tom Hanks, Tom Cruise, Princess Diana, Frida Kahlo, Sylvester Stallone</source>
        <translation>ಟಾಮ್ ಹ್ಯಾಂಕ್ಸ್, ಟಾಮ್ ಕ್ರೂಸ್, ರಾಜಕುಮಾರಿ ಡಯಾನಾ, ಫ್ರಿಡಾ ಕಾಹ್ಲೋ, ಸಿಲ್ವೆಸ್ಟರ್ ಸ್ಟಾಲೋನ್</translation>
    </message>
    <message>
        <source>You are very sensitive in nature and generally sense what others feel before they say a word. You are loving and protective, and your family and home mean more to you than anything else. You remember birthdays, cook for friends who are unwell and keep in touch with people long after others would have drifted away. You are loyal, and once someone has earned your trust you stand by them through thick and thin. Your imagination is rich, and you often have a talent for cooking, writing, music or anything that lets your feelings show. You have a very strong memory and a love of history, old photographs and family traditions. You are careful with money and like to save for a rainy day. Although you can seem shy at first, you have great inner strength, and you are at your best when someone you love needs your help. Your kindness makes people feel safe with you.</source>
        <translation>ನೀವು ಸ್ವಭಾವತಃ ತುಂಬಾ ಸೂಕ್ಷ್ಮಮನಸ್ಸಿನವರು; ಇತರರು ಒಂದು ಮಾತನ್ನೂ ಆಡುವ ಮೊದಲೇ ಅವರ ಮನಸ್ಸಿನ ಭಾವನೆಗಳನ್ನು ಸಾಮಾನ್ಯವಾಗಿ ಗ್ರಹಿಸುತ್ತೀರಿ. ನೀವು ಪ್ರೀತಿ ತೋರುವವರು ಮತ್ತು ಕಾಪಾಡುವವರು; ನಿಮ್ಮ ಕುಟುಂಬ ಮತ್ತು ಮನೆ ನಿಮಗೆ ಎಲ್ಲಕ್ಕಿಂತ ಮಿಗಿಲು. ನೀವು ಹುಟ್ಟುಹಬ್ಬಗಳನ್ನು ನೆನಪಿಟ್ಟುಕೊಳ್ಳುತ್ತೀರಿ, ಹುಷಾರಿಲ್ಲದ ಸ್ನೇಹಿತರಿಗಾಗಿ ಅಡುಗೆ ಮಾಡುತ್ತೀರಿ, ಮತ್ತು ಇತರರಾಗಿದ್ದರೆ ಎಂದೋ ದೂರವಾಗಿಬಿಡುತ್ತಿದ್ದ ಸಂಬಂಧಗಳನ್ನೂ ನೀವು ಬಹುಕಾಲ ಉಳಿಸಿಕೊಳ್ಳುತ್ತೀರಿ. ನೀವು ನಿಷ್ಠಾವಂತರು; ಒಮ್ಮೆ ಯಾರಾದರೂ ನಿಮ್ಮ ನಂಬಿಕೆ ಗಳಿಸಿದರೆ, ಸುಖ-ದುಃಖಗಳಲ್ಲಿ ಅವರ ಬೆಂಬಲಕ್ಕೆ ನಿಲ್ಲುತ್ತೀರಿ. ನಿಮ್ಮ ಕಲ್ಪನಾಶಕ್ತಿ ಸಮೃದ್ಧವಾಗಿದೆ, ಮತ್ತು ಅಡುಗೆ, ಬರವಣಿಗೆ, ಸಂಗೀತ ಅಥವಾ ನಿಮ್ಮ ಭಾವನೆಗಳನ್ನು ವ್ಯಕ್ತಪಡಿಸಲು ಅವಕಾಶ ನೀಡುವ ಯಾವುದೇ ಕಲೆಯಲ್ಲಿ ನಿಮ್ಮಲ್ಲಿ ಅನೇಕ ವೇಳೆ ಪ್ರತಿಭೆ ಕಂಡುಬರುತ್ತದೆ. ನಿಮ್ಮ ನೆನಪಿನ ಶಕ್ತಿ ತುಂಬಾ ಚುರುಕು, ಮತ್ತು ಇತಿಹಾಸ, ಹಳೆಯ ಛಾಯಾಚಿತ್ರಗಳು ಹಾಗೂ ಕುಟುಂಬದ ಸಂಪ್ರದಾಯಗಳ ಬಗ್ಗೆ ನಿಮಗೆ ಒಲವಿದೆ. ನೀವು ಹಣದ ವಿಷಯದಲ್ಲಿ ಎಚ್ಚರಿಕೆಯುಳ್ಳವರು ಮತ್ತು ಕಷ್ಟಕಾಲಕ್ಕಾಗಿ ಉಳಿತಾಯ ಮಾಡಲು ಇಷ್ಟಪಡುತ್ತೀರಿ. ಮೊದಲಿಗೆ ನೀವು ಸಂಕೋಚ ಸ್ವಭಾವದವರಂತೆ ಕಂಡರೂ, ನಿಮ್ಮಲ್ಲಿ ಅಪಾರ ಆಂತರಿಕ ಶಕ್ತಿ ಇದೆ, ಮತ್ತು ನೀವು ಪ್ರೀತಿಸುವವರಿಗೆ ನಿಮ್ಮ ಸಹಾಯ ಬೇಕಾದಾಗ ನಿಮ್ಮ ಅತ್ಯುತ್ತಮ ರೂಪ ಕಾಣಿಸುತ್ತದೆ. ನಿಮ್ಮ ದಯಾಳುತನದಿಂದಾಗಿ ಜನರು ನಿಮ್ಮ ಜೊತೆ ಸುರಕ್ಷಿತ ಭಾವ ಹೊಂದುತ್ತಾರೆ.</translation>
    </message>
    <message>
        <source>You are very moody and do not stand criticism well. Your feelings change like the tides, and the people around you cannot always tell which mood they will meet. You take even small remarks to heart and may brood over them for many days instead of speaking up. When you feel hurt, you retreat into your shell and go quiet, which leaves others guessing. You can be overprotective and clingy with those you love, and you may find it hard to let your children or friends make their own choices. You also tend to hold on to the past and find it difficult to forgive and forget.</source>
        <translation>ನೀವು ತುಂಬಾ ಚಂಚಲ ಮನಸ್ಥಿತಿಯವರು, ಮತ್ತು ಟೀಕೆಯನ್ನು ಸುಲಭವಾಗಿ ಸಹಿಸಿಕೊಳ್ಳುವುದಿಲ್ಲ. ನಿಮ್ಮ ಭಾವನೆಗಳು ಕಡಲಿನ ಉಬ್ಬರವಿಳಿತಗಳಂತೆ ಬದಲಾಗುತ್ತವೆ, ಮತ್ತು ನೀವು ಯಾವ ಮನಸ್ಥಿತಿಯಲ್ಲಿ ಎದುರಾಗುತ್ತೀರಿ ಎಂಬುದನ್ನು ನಿಮ್ಮ ಸುತ್ತಲಿನವರಿಗೆ ಕೆಲವೊಮ್ಮೆ ಊಹಿಸಲೂ ಆಗುವುದಿಲ್ಲ. ಸಣ್ಣಪುಟ್ಟ ಮಾತುಗಳನ್ನೂ ನೀವು ಮನಸ್ಸಿಗೆ ಹಚ್ಚಿಕೊಳ್ಳುತ್ತೀರಿ, ಮತ್ತು ಬಾಯಿಬಿಟ್ಟು ಹೇಳುವ ಬದಲು ಅನೇಕ ದಿನಗಳ ಕಾಲ ಅವುಗಳ ಬಗ್ಗೆಯೇ ಕೊರಗುತ್ತಿರಬಹುದು. ನಿಮಗೆ ನೋವಾದಾಗ ನೀವು ನಿಮ್ಮೊಳಗೇ ಮುದುಡಿಕೊಂಡು ಮೌನವಾಗುತ್ತೀರಿ; ಇದರಿಂದ ಇತರರಿಗೆ ಏನಾಯಿತೆಂದು ತಿಳಿಯದೆ ಗೊಂದಲವಾಗುತ್ತದೆ. ನೀವು ಪ್ರೀತಿಸುವವರ ಬಗ್ಗೆ ಅತಿಯಾದ ರಕ್ಷಣಾಭಾವ ತೋರಬಹುದು ಮತ್ತು ಅವರಿಗೆ ಅಂಟಿಕೊಂಡಿರಬಹುದು, ಮತ್ತು ನಿಮ್ಮ ಮಕ್ಕಳು ಅಥವಾ ಸ್ನೇಹಿತರು ತಮ್ಮ ಆಯ್ಕೆಗಳನ್ನು ತಾವೇ ಮಾಡಿಕೊಳ್ಳಲು ಬಿಡುವುದು ನಿಮಗೆ ಕಷ್ಟವಾಗಬಹುದು. ನೀವು ಗತಕಾಲಕ್ಕೆ ಅಂಟಿಕೊಳ್ಳುವ ಪ್ರವೃತ್ತಿಯವರು, ಮತ್ತು ಕ್ಷಮಿಸಿ ಮರೆಯುವುದು ನಿಮಗೆ ಕಷ್ಟ.</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>ಸಿಂಹ</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>ಸೂರ್ಯ</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>ಚಿನ್ನದ ಬಣ್ಣ</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>ಮಾಣಿಕ್ಯ</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>ಮೇಷ, ಧನು</translation>
    </message>
    <message>
        <source>Barack Obama, Madonna, Napoleon Bonaparte, Mick Jagger, Whitney Houston, Andy Warhol</source>
        <translation>ಬರಾಕ್ ಒಬಾಮಾ, ಮಡೋನಾ, ನೆಪೋಲಿಯನ್ ಬೊನಾಪಾರ್ಟೆ, ಮಿಕ್ ಜಾಗರ್, ವಿಟ್ನಿ ಹ್ಯೂಸ್ಟನ್, ಆಂಡಿ ವಾರ್ಹೋಲ್</translation>
    </message>
    <message>
        <source>You are leaders and have a magnetic personality. People notice you the moment you walk into a room, and you enjoy being at the center of things. You are warmhearted and generous, and you love to share your good fortune with friends and family. You are confident and proud, and you carry yourself with a natural dignity that others respect. When a group needs direction, you take charge and organize everyone with ease, and you are happy to take responsibility when things go wrong. You are creative and playful, with a flair for drama, fashion, art and performance. You are loyal to the people you love and protect them fiercely. Your optimism lifts the spirits of everyone around you, and you rarely stay down for long after a setback. You have big dreams and the energy and courage to chase them. You are honest and open, you dislike pettiness and you prefer to see the best in people. Praise inspires you to do even better, and your enthusiasm can turn an ordinary day into a celebration for all.</source>
        <translation>ನೀವು ನಾಯಕರು ಮತ್ತು ಆಕರ್ಷಕ ವ್ಯಕ್ತಿತ್ವ ಉಳ್ಳವರು. ನೀವು ಕೋಣೆಯೊಳಗೆ ಕಾಲಿಟ್ಟ ಕ್ಷಣವೇ ಜನರು ನಿಮ್ಮನ್ನು ಗಮನಿಸುತ್ತಾರೆ, ಮತ್ತು ಎಲ್ಲದರ ಕೇಂದ್ರಬಿಂದುವಾಗಿರುವುದನ್ನು ನೀವು ಆನಂದಿಸುತ್ತೀರಿ. ನೀವು ಹೃದಯವಂತರು ಮತ್ತು ಉದಾರಿಗಳು; ನಿಮ್ಮ ಅದೃಷ್ಟವನ್ನು ಸ್ನೇಹಿತರು ಮತ್ತು ಕುಟುಂಬದವರೊಂದಿಗೆ ಹಂಚಿಕೊಳ್ಳಲು ಇಷ್ಟಪಡುತ್ತೀರಿ. ನೀವು ಆತ್ಮವಿಶ್ವಾಸಿಗಳು ಮತ್ತು ಸ್ವಾಭಿಮಾನಿಗಳು, ಮತ್ತು ಇತರರು ಗೌರವಿಸುವಂತಹ ಸಹಜ ಘನತೆಯಿಂದ ನಡೆದುಕೊಳ್ಳುತ್ತೀರಿ. ಒಂದು ಗುಂಪಿಗೆ ದಿಕ್ಕು ತೋರಿಸುವವರು ಬೇಕಾದಾಗ, ನೀವು ಮುಂದಾಳತ್ವ ವಹಿಸಿ ಎಲ್ಲರನ್ನೂ ಸುಲಭವಾಗಿ ಸಂಘಟಿಸುತ್ತೀರಿ, ಮತ್ತು ಏನಾದರೂ ತಪ್ಪಾದಾಗ ಜವಾಬ್ದಾರಿ ಹೊರಲು ಸಂತೋಷದಿಂದ ಸಿದ್ಧರಿರುತ್ತೀರಿ. ನೀವು ಸೃಜನಶೀಲರು ಮತ್ತು ವಿನೋದಪ್ರಿಯರು; ನಾಟಕ, ಫ್ಯಾಷನ್, ಕಲೆ ಮತ್ತು ಪ್ರದರ್ಶನಗಳಲ್ಲಿ ನಿಮಗೆ ವಿಶೇಷ ಒಲವಿದೆ. ನೀವು ಪ್ರೀತಿಸುವವರಿಗೆ ನಿಷ್ಠರಾಗಿರುತ್ತೀರಿ ಮತ್ತು ಅವರನ್ನು ಕೆಚ್ಚಿನಿಂದ ರಕ್ಷಿಸುತ್ತೀರಿ. ನಿಮ್ಮ ಆಶಾವಾದ ಸುತ್ತಲಿನ ಎಲ್ಲರ ಉತ್ಸಾಹವನ್ನು ಹೆಚ್ಚಿಸುತ್ತದೆ, ಮತ್ತು ಹಿನ್ನಡೆಯ ನಂತರ ನೀವು ಹೆಚ್ಚು ಕಾಲ ಕುಗ್ಗಿ ಕುಳಿತುಕೊಳ್ಳುವುದು ಅಪರೂಪ. ನೀವು ದೊಡ್ಡ ಕನಸುಗಳನ್ನು ಕಾಣುತ್ತೀರಿ ಮತ್ತು ಅವುಗಳನ್ನು ಬೆನ್ನಟ್ಟುವ ಶಕ್ತಿ ಹಾಗೂ ಧೈರ್ಯ ನಿಮ್ಮಲ್ಲಿದೆ. ನೀವು ಪ್ರಾಮಾಣಿಕರು ಮತ್ತು ಮುಕ್ತ ಮನಸ್ಸಿನವರು; ಸಣ್ಣತನ ನಿಮಗೆ ಇಷ್ಟವಿಲ್ಲ, ಮತ್ತು ಜನರಲ್ಲಿರುವ ಒಳ್ಳೆಯದನ್ನೇ ನೋಡಲು ಬಯಸುತ್ತೀರಿ. ಪ್ರಶಂಸೆ ನಿಮ್ಮನ್ನು ಇನ್ನೂ ಉತ್ತಮವಾಗಿ ಮಾಡಲು ಪ್ರೇರೇಪಿಸುತ್ತದೆ, ಮತ್ತು ನಿಮ್ಮ ಉತ್ಸಾಹ ಒಂದು ಸಾಮಾನ್ಯ ದಿನವನ್ನೂ ಎಲ್ಲರಿಗೂ ಹಬ್ಬವನ್ನಾಗಿಸಬಲ್ಲದು.</translation>
    </message>
    <message>
        <source>You have a violent temper. When your pride is wounded, you can roar with anger and say things that are hard to take back. You love attention and may sulk when someone else is in the spotlight. You can be vain and bossy, and you may expect others to follow your lead without question. You find it very hard to admit a mistake, and criticism stings you more than you like to show. At times you spend too freely on luxuries to impress others. You can be arrogant and may look down on people you think are beneath you. Your need for admiration can make you easy prey for flatterers, and you may ignore sound advice from those who are honest with you.</source>
        <translation>ನಿಮಗೆ ಉಗ್ರವಾದ ಕೋಪವಿದೆ. ನಿಮ್ಮ ಸ್ವಾಭಿಮಾನಕ್ಕೆ ಪೆಟ್ಟಾದಾಗ ನೀವು ಕೋಪದಿಂದ ಗರ್ಜಿಸಬಹುದು ಮತ್ತು ಹಿಂಪಡೆಯಲು ಕಷ್ಟವಾದ ಮಾತುಗಳನ್ನಾಡಬಹುದು. ನಿಮಗೆ ಗಮನ ಸೆಳೆಯುವುದು ಇಷ್ಟ, ಮತ್ತು ಬೇರೆ ಯಾರಾದರೂ ಗಮನದ ಕೇಂದ್ರವಾದಾಗ ನೀವು ಮುನಿಸಿಕೊಳ್ಳಬಹುದು. ನೀವು ಒಣಜಂಬದವರೂ ಅಧಿಕಾರ ಚಲಾಯಿಸುವವರೂ ಆಗಿರಬಹುದು, ಮತ್ತು ಇತರರು ಪ್ರಶ್ನಿಸದೆ ನಿಮ್ಮನ್ನು ಅನುಸರಿಸಬೇಕೆಂದು ನಿರೀಕ್ಷಿಸಬಹುದು. ತಪ್ಪನ್ನು ಒಪ್ಪಿಕೊಳ್ಳುವುದು ನಿಮಗೆ ತುಂಬಾ ಕಷ್ಟ, ಮತ್ತು ನೀವು ತೋರಿಸಿಕೊಳ್ಳುವುದಕ್ಕಿಂತ ಹೆಚ್ಚಾಗಿ ಟೀಕೆ ನಿಮ್ಮನ್ನು ಚುಚ್ಚುತ್ತದೆ. ಕೆಲವೊಮ್ಮೆ ಇತರರನ್ನು ಮೆಚ್ಚಿಸಲು ನೀವು ವೈಭೋಗದ ವಸ್ತುಗಳಿಗಾಗಿ ಮಿತಿಮೀರಿ ಖರ್ಚು ಮಾಡುತ್ತೀರಿ. ನೀವು ಅಹಂಕಾರಿಗಳಾಗಿರಬಹುದು ಮತ್ತು ನಿಮಗಿಂತ ಕೀಳೆಂದು ನೀವು ಭಾವಿಸುವವರನ್ನು ತುಚ್ಛವಾಗಿ ಕಾಣಬಹುದು. ಮೆಚ್ಚುಗೆಗಾಗಿ ನಿಮ್ಮ ಹಂಬಲ ನಿಮ್ಮನ್ನು ಹೊಗಳುಭಟರಿಗೆ ಸುಲಭವಾಗಿ ಬಲಿಯಾಗುವಂತೆ ಮಾಡಬಹುದು, ಮತ್ತು ನಿಮ್ಮೊಂದಿಗೆ ಪ್ರಾಮಾಣಿಕವಾಗಿರುವವರ ಒಳ್ಳೆಯ ಸಲಹೆಯನ್ನು ನೀವು ಕಡೆಗಣಿಸಬಹುದು.</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>ಕನ್ಯಾ</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>ನೀಲಿ</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>ನೀಲಮಣಿ</translation>
    </message>
    <message>
        <source>Capricorn, Taurus</source>
        <translation>ಮಕರ, ವೃಷಭ</translation>
    </message>
    <message>
        <source>Michael Jackson, Freddie Mercury, Keanu Reeves, Sean Connery, Warren Buffett</source>
        <translation>ಮೈಕಲ್ ಜಾಕ್ಸನ್, ಫ್ರೆಡ್ಡಿ ಮರ್ಕ್ಯುರಿ, ಕಿಯಾನು ರೀವ್ಸ್, ಶಾನ್ ಕಾನರಿ, ವಾರೆನ್ ಬಫೆಟ್</translation>
    </message>
    <message>
        <source>You are very modest by nature. You do your work quietly and very well, and you seldom ask for praise. You have a sharp eye for detail and notice the small errors that others miss. You are practical, organized and reliable, and you like to plan ahead so that nothing is left to chance. You enjoy being useful and are always ready to help a friend solve a problem. You care about health, cleanliness and order, and your home and desk are always tidy. Your clear mind and good judgment make others value your advice.</source>
        <translation>ನೀವು ಸ್ವಭಾವತಃ ತುಂಬಾ ವಿನಯಶೀಲರು. ನೀವು ನಿಮ್ಮ ಕೆಲಸವನ್ನು ಸದ್ದಿಲ್ಲದೆ, ಅತ್ಯಂತ ಚೆನ್ನಾಗಿ ಮಾಡುತ್ತೀರಿ, ಮತ್ತು ಪ್ರಶಂಸೆಯನ್ನು ಬಯಸುವುದು ವಿರಳ. ಸೂಕ್ಷ್ಮ ವಿವರಗಳ ಮೇಲೆ ನಿಮಗೆ ತೀಕ್ಷ್ಣ ದೃಷ್ಟಿ ಇದೆ, ಮತ್ತು ಇತರರು ಗಮನಿಸದ ಸಣ್ಣ ತಪ್ಪುಗಳನ್ನೂ ನೀವು ಗುರುತಿಸುತ್ತೀರಿ. ನೀವು ವಾಸ್ತವವಾದಿಗಳು, ವ್ಯವಸ್ಥಿತರು ಮತ್ತು ನಂಬಿಕಸ್ಥರು; ಯಾವುದನ್ನೂ ಅದೃಷ್ಟಕ್ಕೆ ಬಿಡದಂತೆ ಮುಂಚಿತವಾಗಿ ಯೋಜಿಸಲು ಇಷ್ಟಪಡುತ್ತೀರಿ. ಇತರರಿಗೆ ಉಪಯುಕ್ತರಾಗಿರುವುದರಲ್ಲಿ ನಿಮಗೆ ಸಂತೋಷ, ಮತ್ತು ಸ್ನೇಹಿತರ ಸಮಸ್ಯೆ ಬಗೆಹರಿಸಲು ನೆರವಾಗಲು ಯಾವಾಗಲೂ ಸಿದ್ಧರಿರುತ್ತೀರಿ. ಆರೋಗ್ಯ, ಸ್ವಚ್ಛತೆ ಮತ್ತು ಅಚ್ಚುಕಟ್ಟುತನದ ಬಗ್ಗೆ ನಿಮಗೆ ಕಾಳಜಿ ಇದೆ, ಮತ್ತು ನಿಮ್ಮ ಮನೆ ಹಾಗೂ ಮೇಜು ಯಾವಾಗಲೂ ಓರಣವಾಗಿರುತ್ತವೆ. ನಿಮ್ಮ ಸ್ಪಷ್ಟ ಮನಸ್ಸು ಮತ್ತು ಉತ್ತಮ ವಿವೇಚನೆಯಿಂದಾಗಿ ಇತರರು ನಿಮ್ಮ ಸಲಹೆಗೆ ಬೆಲೆ ಕೊಡುತ್ತಾರೆ.</translation>
    </message>
    <message>
        <source>Your need for neatness may make them fussy and hard to please. You can be overcritical of yourself and others, pointing out small faults when a kind word would help more. You worry a great deal, often about things that never happen. You find it hard to relax until every detail is right, and you may fuss too much over your health.</source>
        <translation>ಅಚ್ಚುಕಟ್ಟುತನದ ಬಗೆಗಿನ ನಿಮ್ಮ ಹಂಬಲ ನಿಮ್ಮನ್ನು ಸಣ್ಣಪುಟ್ಟದ್ದಕ್ಕೂ ಕಿರಿಕಿರಿಪಡುವವರನ್ನಾಗಿ ಮತ್ತು ಮೆಚ್ಚಿಸಲು ಕಷ್ಟವಾದವರನ್ನಾಗಿ ಮಾಡಬಹುದು. ಒಂದು ಒಳ್ಳೆಯ ಮಾತು ಹೆಚ್ಚು ಉಪಯುಕ್ತವಾಗುವ ಸಂದರ್ಭದಲ್ಲೂ ಸಣ್ಣಪುಟ್ಟ ದೋಷಗಳನ್ನು ಎತ್ತಿತೋರಿಸುತ್ತಾ, ನೀವು ನಿಮ್ಮನ್ನೂ ಇತರರನ್ನೂ ಅತಿಯಾಗಿ ಟೀಕಿಸಬಹುದು. ಎಂದೂ ನಡೆಯದ ವಿಷಯಗಳ ಬಗ್ಗೆಯೂ ನೀವು ಅನೇಕ ಬಾರಿ ತುಂಬಾ ಚಿಂತಿಸುತ್ತೀರಿ. ಪ್ರತಿಯೊಂದು ವಿವರವೂ ಸರಿಯಾಗುವವರೆಗೆ ನಿಮಗೆ ನೆಮ್ಮದಿಯಿಂದ ಇರಲು ಕಷ್ಟ, ಮತ್ತು ನಿಮ್ಮ ಆರೋಗ್ಯದ ಬಗ್ಗೆ ನೀವು ಅತಿಯಾಗಿ ತಲೆಕೆಡಿಸಿಕೊಳ್ಳಬಹುದು.</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>ತುಲಾ</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>ಓಪಲ್</translation>
    </message>
    <message>
        <source>Aquarius, Gemini</source>
        <translation>ಕುಂಭ, ಮಿಥುನ</translation>
    </message>
    <message>
        <source>Mahatma Gandhi, John Lennon, Serena Williams, Oscar Wilde, Margaret Thatcher</source>
        <translation>ಮಹಾತ್ಮ ಗಾಂಧಿ, ಜಾನ್ ಲೆನನ್, ಸೆರೆನಾ ವಿಲಿಯಮ್ಸ್, ಆಸ್ಕರ್ ವೈಲ್ಡ್, ಮಾರ್ಗರೆಟ್ ಥ್ಯಾಚರ್</translation>
    </message>
    <message>
        <source>You are highly diplomatic individuals. You have a gift for seeing both sides of a question, and you can calm a quarrel with a few well-chosen words. You love peace, harmony and fairness, and you cannot bear to see anyone treated unjustly. You are charming and sociable, and you make new friends easily wherever you go. You have refined taste and a strong sense of beauty, so art, music, design and fashion bring you real joy. You are romantic at heart and believe in true partnership, giving as much as you receive. You are gracious, polite and thoughtful, and people feel at ease in your company. You work best with others, and your talent for cooperation makes you a valued partner in love, friendship and business.</source>
        <translation>ನೀವು ಅತ್ಯಂತ ಮುತ್ಸದ್ದಿತನದಿಂದ ವ್ಯವಹರಿಸುವವರು. ಒಂದು ವಿಷಯದ ಎರಡೂ ಮುಖಗಳನ್ನು ನೋಡುವ ಕಲೆ ನಿಮಗಿದೆ, ಮತ್ತು ಕೆಲವೇ ಆಯ್ದ ಮಾತುಗಳಿಂದ ಜಗಳವನ್ನು ಶಮನಗೊಳಿಸಬಲ್ಲಿರಿ. ಶಾಂತಿ, ಸಾಮರಸ್ಯ ಮತ್ತು ನ್ಯಾಯ ನಿಮಗೆ ಪ್ರಿಯ, ಮತ್ತು ಯಾರಿಗಾದರೂ ಅನ್ಯಾಯವಾಗುವುದನ್ನು ನೀವು ಸಹಿಸಲಾರಿರಿ. ನೀವು ಮನಮೋಹಕರು ಮತ್ತು ಸ್ನೇಹಜೀವಿಗಳು; ಎಲ್ಲಿಗೆ ಹೋದರೂ ಸುಲಭವಾಗಿ ಹೊಸ ಸ್ನೇಹಿತರನ್ನು ಸಂಪಾದಿಸುತ್ತೀರಿ. ನಿಮ್ಮ ಅಭಿರುಚಿ ಪರಿಷ್ಕೃತವಾಗಿದೆ ಮತ್ತು ಸೌಂದರ್ಯಪ್ರಜ್ಞೆ ಗಾಢವಾಗಿದೆ; ಆದ್ದರಿಂದ ಕಲೆ, ಸಂಗೀತ, ವಿನ್ಯಾಸ ಮತ್ತು ಫ್ಯಾಷನ್ ನಿಮಗೆ ನಿಜವಾದ ಆನಂದ ನೀಡುತ್ತವೆ. ನೀವು ಮನಸ್ಸಿನಲ್ಲಿ ಪ್ರಣಯಪ್ರಿಯರು ಮತ್ತು ನಿಜವಾದ ಸಹಭಾಗಿತ್ವದಲ್ಲಿ ನಂಬಿಕೆ ಇಟ್ಟವರು; ಪಡೆದಷ್ಟೇ ಕೊಡುತ್ತೀರಿ. ನೀವು ಸೌಜನ್ಯಶೀಲರು, ವಿನಯವಂತರು ಮತ್ತು ಇತರರ ಬಗ್ಗೆ ಯೋಚಿಸುವವರು; ನಿಮ್ಮ ಒಡನಾಟದಲ್ಲಿ ಜನರು ನಿರಾಳವಾಗಿರುತ್ತಾರೆ. ಇತರರೊಂದಿಗೆ ಸೇರಿ ಕೆಲಸ ಮಾಡುವಾಗ ನೀವು ಅತ್ಯುತ್ತಮವಾಗಿ ಕೆಲಸ ಮಾಡುತ್ತೀರಿ, ಮತ್ತು ಸಹಕಾರದ ನಿಮ್ಮ ಪ್ರತಿಭೆ ಪ್ರೀತಿ, ಸ್ನೇಹ ಮತ್ತು ವ್ಯಾಪಾರದಲ್ಲಿ ನಿಮ್ಮನ್ನು ಅಮೂಲ್ಯ ಜೊತೆಗಾರರನ್ನಾಗಿ ಮಾಡುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>You cannot take make decisions for themselves. You weigh every choice for so long that the moment to act may pass you by. You dislike conflict so much that you may agree with everyone just to keep the peace, even when you feel differently. You can be easily influenced and may depend too much on the good opinion of others. At times you may seem vain or superficial.</source>
        <translation>ನಿಮಗಾಗಿ ನೀವೇ ನಿರ್ಧಾರ ತೆಗೆದುಕೊಳ್ಳುವುದು ನಿಮಗೆ ಕಷ್ಟ. ಪ್ರತಿಯೊಂದು ಆಯ್ಕೆಯನ್ನೂ ನೀವು ಎಷ್ಟು ಹೊತ್ತು ತೂಗಿನೋಡುತ್ತೀರಿ ಎಂದರೆ, ಕಾರ್ಯಪ್ರವೃತ್ತರಾಗಬೇಕಾದ ಕ್ಷಣವೇ ಕೈತಪ್ಪಿಹೋಗಬಹುದು. ನಿಮಗೆ ಸಂಘರ್ಷ ಎಷ್ಟು ಇಷ್ಟವಿಲ್ಲವೆಂದರೆ, ನಿಮ್ಮ ಅಭಿಪ್ರಾಯ ಬೇರೆಯಾಗಿದ್ದರೂ ಶಾಂತಿ ಕಾಪಾಡುವುದಕ್ಕಾಗಿಯೇ ಎಲ್ಲರ ಮಾತಿಗೂ ಒಪ್ಪಿಗೆ ಸೂಚಿಸಬಹುದು. ನೀವು ಸುಲಭವಾಗಿ ಇತರರ ಪ್ರಭಾವಕ್ಕೆ ಒಳಗಾಗಬಹುದು, ಮತ್ತು ಇತರರು ನಿಮ್ಮ ಬಗ್ಗೆ ಒಳ್ಳೆಯ ಅಭಿಪ್ರಾಯ ಹೊಂದಿರುವುದರ ಮೇಲೆ ಅತಿಯಾಗಿ ಅವಲಂಬಿತರಾಗಬಹುದು. ಕೆಲವೊಮ್ಮೆ ನೀವು ಒಣಜಂಬದವರಂತೆ ಅಥವಾ ಆಳವಿಲ್ಲದವರಂತೆ ಕಾಣಬಹುದು.</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>ವೃಶ್ಚಿಕ</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>ಪ್ಲೂಟೊ ಮತ್ತು ಮಂಗಳ</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>ಮರೂನ್ ಮತ್ತು ಕಪ್ಪು</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>ಟೋಪಾಜ್</translation>
    </message>
    <message>
        <source>Cancer, Pisces</source>
        <translation>ಕರ್ಕಾಟಕ, ಮೀನ</translation>
    </message>
    <message>
        <source>Pablo Picasso, Bill Gates, Leonardo DiCaprio, Julia Roberts, Hillary Clinton</source>
        <translation>ಪ್ಯಾಬ್ಲೊ ಪಿಕಾಸೊ, ಬಿಲ್ ಗೇಟ್ಸ್, ಲಿಯೊನಾರ್ಡೊ ಡಿಕ್ಯಾಪ್ರಿಯೊ, ಜೂಲಿಯಾ ರಾಬರ್ಟ್ಸ್, ಹಿಲರಿ ಕ್ಲಿಂಟನ್</translation>
    </message>
    <message>
        <source>You are intense and passionate in everything you do. When you commit to a goal, a friend or a partner, you give it your whole heart. You are determined and resourceful, and obstacles only make you more resolved to succeed. You have sharp instincts and can see through pretense, so people find it hard to hide the truth from you. You are loyal and protective, and you never forget kindness. You keep secrets faithfully, which is why others trust you with their deepest worries. You are wonderfully resilient and can rebuild your life after a loss that would defeat others. Your magnetic charm and quiet confidence draw many people to you. You are brave in a crisis and stay calm when others panic.</source>
        <translation>ನೀವು ಮಾಡುವ ಪ್ರತಿಯೊಂದು ಕೆಲಸದಲ್ಲೂ ತೀವ್ರತೆ ಮತ್ತು ಉತ್ಕಟತೆ ತೋರುತ್ತೀರಿ. ಒಂದು ಗುರಿಗೆ, ಸ್ನೇಹಿತರಿಗೆ ಅಥವಾ ಸಂಗಾತಿಗೆ ಬದ್ಧರಾದಾಗ, ನೀವು ಪೂರ್ಣ ಹೃದಯದಿಂದ ತೊಡಗಿಸಿಕೊಳ್ಳುತ್ತೀರಿ. ನೀವು ದೃಢನಿಶ್ಚಯವುಳ್ಳವರು ಮತ್ತು ಉಪಾಯಶಾಲಿಗಳು; ಅಡೆತಡೆಗಳು ಯಶಸ್ವಿಯಾಗಬೇಕೆಂಬ ನಿಮ್ಮ ಛಲವನ್ನು ಇನ್ನಷ್ಟು ಹೆಚ್ಚಿಸುತ್ತವೆ. ನಿಮ್ಮ ಅಂತಃಪ್ರೇರಣೆ ತೀಕ್ಷ್ಣವಾಗಿದೆ ಮತ್ತು ಸೋಗನ್ನು ನೀವು ಸುಲಭವಾಗಿ ಕಂಡುಹಿಡಿಯಬಲ್ಲಿರಿ; ಆದ್ದರಿಂದ ನಿಮ್ಮಿಂದ ಸತ್ಯವನ್ನು ಮುಚ್ಚಿಡುವುದು ಜನರಿಗೆ ಕಷ್ಟ. ನೀವು ನಿಷ್ಠಾವಂತರು ಮತ್ತು ಕಾಪಾಡುವವರು, ಮತ್ತು ಯಾರಾದರೂ ತೋರಿದ ಉಪಕಾರವನ್ನು ಎಂದಿಗೂ ಮರೆಯುವುದಿಲ್ಲ. ನೀವು ಗುಟ್ಟುಗಳನ್ನು ನಿಷ್ಠೆಯಿಂದ ಕಾಪಾಡುತ್ತೀರಿ, ಅದಕ್ಕಾಗಿಯೇ ಇತರರು ತಮ್ಮ ಆಳವಾದ ಚಿಂತೆಗಳನ್ನು ನಿಮ್ಮೊಂದಿಗೆ ನಂಬಿಕೆಯಿಂದ ಹಂಚಿಕೊಳ್ಳುತ್ತಾರೆ. ನಿಮ್ಮ ಪುಟಿದೇಳುವ ಶಕ್ತಿ ಅದ್ಭುತ; ಇತರರನ್ನು ಕುಗ್ಗಿಸಿಬಿಡುವಂತಹ ನಷ್ಟದ ನಂತರವೂ ನೀವು ನಿಮ್ಮ ಬದುಕನ್ನು ಮತ್ತೆ ಕಟ್ಟಿಕೊಳ್ಳಬಲ್ಲಿರಿ. ನಿಮ್ಮ ಕಾಂತೀಯ ಮೋಡಿ ಮತ್ತು ಶಾಂತ ಆತ್ಮವಿಶ್ವಾಸ ಅನೇಕರನ್ನು ನಿಮ್ಮತ್ತ ಸೆಳೆಯುತ್ತವೆ. ಬಿಕ್ಕಟ್ಟಿನಲ್ಲಿ ನೀವು ಧೈರ್ಯಶಾಲಿಗಳು, ಮತ್ತು ಇತರರು ಗಾಬರಿಗೊಂಡಾಗಲೂ ನೀವು ಶಾಂತವಾಗಿರುತ್ತೀರಿ.</translation>
    </message>
    <message>
        <source>Your bluntness may hurt a lot of people. You say exactly what you think, and you do not always notice the wounds you leave behind. You can be fiercely jealous and possessive, and you find it hard to trust others fully. When someone crosses you, you may hold a grudge for years and wait for the chance to get even. You tend to be secretive and suspicious, keeping your own feelings hidden while probing into the feelings of others. Your strong will can sometimes turn into a need to control every situation.</source>
        <translation>ನಿಮ್ಮ ನೇರ, ಕಟು ಮಾತು ಅನೇಕರಿಗೆ ನೋವುಂಟುಮಾಡಬಹುದು. ನೀವು ಯೋಚಿಸಿದ್ದನ್ನು ಇದ್ದಂತೆಯೇ ಹೇಳುತ್ತೀರಿ, ಮತ್ತು ಅದರಿಂದಾದ ಗಾಯಗಳನ್ನು ಪ್ರತಿ ಬಾರಿಯೂ ನೀವು ಗಮನಿಸುವುದಿಲ್ಲ. ನೀವು ತೀವ್ರ ಅಸೂಯೆ ಮತ್ತು ಸ್ವಾಮ್ಯಭಾವ ತೋರಬಹುದು, ಮತ್ತು ಇತರರನ್ನು ಸಂಪೂರ್ಣವಾಗಿ ನಂಬುವುದು ನಿಮಗೆ ಕಷ್ಟ. ಯಾರಾದರೂ ನಿಮ್ಮನ್ನು ಎದುರುಹಾಕಿಕೊಂಡರೆ, ನೀವು ವರ್ಷಗಟ್ಟಲೆ ದ್ವೇಷ ಇಟ್ಟುಕೊಂಡು ಸೇಡು ತೀರಿಸಿಕೊಳ್ಳುವ ಅವಕಾಶಕ್ಕಾಗಿ ಕಾಯಬಹುದು. ನೀವು ಎಲ್ಲವನ್ನೂ ಗುಟ್ಟಾಗಿಡುವ ಮತ್ತು ಸಂಶಯಪಡುವ ಸ್ವಭಾವದವರಾಗಿರಬಹುದು; ನಿಮ್ಮ ಭಾವನೆಗಳನ್ನು ಮುಚ್ಚಿಟ್ಟುಕೊಂಡು ಇತರರ ಭಾವನೆಗಳನ್ನು ಕೆದಕುತ್ತೀರಿ. ನಿಮ್ಮ ದೃಢ ಇಚ್ಛಾಶಕ್ತಿ ಕೆಲವೊಮ್ಮೆ ಪ್ರತಿಯೊಂದು ಪರಿಸ್ಥಿತಿಯನ್ನೂ ನಿಯಂತ್ರಿಸಬೇಕೆಂಬ ಹಠವಾಗಿ ಬದಲಾಗಬಹುದು.</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>ಧನು</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>ಕೆನ್ನೀಲಿ</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>ಗುರುವಾರ</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>ಫಿರೋಜಾ</translation>
    </message>
    <message>
        <source>Aries, Leo</source>
        <translation>ಮೇಷ, ಸಿಂಹ</translation>
    </message>
    <message>
        <source>Walt Disney, Winston Churchill, Mark Twain, Taylor Swift, Frank Sinatra, Jimi Hendrix, Emily Dickinson</source>
        <translation>ವಾಲ್ಟ್ ಡಿಸ್ನಿ, ವಿನ್‌ಸ್ಟನ್ ಚರ್ಚಿಲ್, ಮಾರ್ಕ್ ಟ್ವೇನ್, ಟೇಲರ್ ಸ್ವಿಫ್ಟ್, ಫ್ರಾಂಕ್ ಸಿನಾತ್ರಾ, ಜಿಮಿ ಹೆಂಡ್ರಿಕ್ಸ್, ಎಮಿಲಿ ಡಿಕಿನ್ಸನ್</translation>
    </message>
    <message>
        <source>You are a happy go lucky lot who believe that tomorrow will be even better than today. You are cheerful, optimistic and full of fun, and your laughter is easy to catch. You love freedom and adventure, and you would rather travel to a new country than sit quietly at home. You are curious about other cultures, religions and ideas, and you enjoy learning for its own sake. You are honest and frank, and people value your straight answers. You are generous and broad-minded, and you accept others as they are without trying to change them. You have a strong sense of justice and will speak up when something is wrong. Sport, music, the outdoors and animals often bring you great happiness. You make new friends quickly, and your enthusiasm inspires others to aim higher. Even when luck turns against you, you pick yourself up, smile and move on to the next great adventure.</source>
        <translation>ನಾಳೆ ಇಂದಿಗಿಂತಲೂ ಉತ್ತಮವಾಗಿರುತ್ತದೆ ಎಂದು ನಂಬುವ ನಿಶ್ಚಿಂತ, ಖುಷಿಯ ಸ್ವಭಾವದವರು ನೀವು. ನೀವು ಹಸನ್ಮುಖಿಗಳು, ಆಶಾವಾದಿಗಳು ಮತ್ತು ವಿನೋದದಿಂದ ತುಂಬಿದವರು; ನಿಮ್ಮ ನಗು ಬೇಗನೆ ಇತರರಿಗೂ ಹರಡುತ್ತದೆ. ನಿಮಗೆ ಸ್ವಾತಂತ್ರ್ಯ ಮತ್ತು ಸಾಹಸ ಇಷ್ಟ; ಮನೆಯಲ್ಲಿ ಸುಮ್ಮನೆ ಕುಳಿತಿರುವುದಕ್ಕಿಂತ ಹೊಸ ದೇಶಕ್ಕೆ ಪ್ರವಾಸ ಹೋಗುವುದನ್ನೇ ನೀವು ಬಯಸುತ್ತೀರಿ. ಇತರ ಸಂಸ್ಕೃತಿಗಳು, ಧರ್ಮಗಳು ಮತ್ತು ವಿಚಾರಗಳ ಬಗ್ಗೆ ನಿಮಗೆ ಕುತೂಹಲವಿದೆ, ಮತ್ತು ಕಲಿಕೆಯನ್ನು ಕಲಿಕೆಗಾಗಿಯೇ ಆನಂದಿಸುತ್ತೀರಿ. ನೀವು ಪ್ರಾಮಾಣಿಕರು ಮತ್ತು ನೇರ ನುಡಿಯವರು, ಮತ್ತು ನಿಮ್ಮ ನೇರ ಉತ್ತರಗಳನ್ನು ಜನರು ಮೆಚ್ಚುತ್ತಾರೆ. ನೀವು ಉದಾರಿಗಳು ಮತ್ತು ವಿಶಾಲ ಮನಸ್ಸಿನವರು; ಇತರರನ್ನು ಬದಲಾಯಿಸಲು ಪ್ರಯತ್ನಿಸದೆ ಅವರು ಇದ್ದಂತೆಯೇ ಸ್ವೀಕರಿಸುತ್ತೀರಿ. ನಿಮ್ಮಲ್ಲಿ ನ್ಯಾಯಪ್ರಜ್ಞೆ ಬಲವಾಗಿದೆ, ಮತ್ತು ಏನಾದರೂ ತಪ್ಪು ನಡೆದಾಗ ನೀವು ದನಿ ಎತ್ತುತ್ತೀರಿ. ಕ್ರೀಡೆ, ಸಂಗೀತ, ಹೊರಾಂಗಣ ಚಟುವಟಿಕೆಗಳು ಮತ್ತು ಪ್ರಾಣಿಗಳು ನಿಮಗೆ ಅನೇಕ ಬಾರಿ ಅಪಾರ ಸಂತೋಷ ನೀಡುತ್ತವೆ. ನೀವು ಬೇಗನೆ ಹೊಸ ಸ್ನೇಹಿತರನ್ನು ಮಾಡಿಕೊಳ್ಳುತ್ತೀರಿ, ಮತ್ತು ನಿಮ್ಮ ಉತ್ಸಾಹ ಇತರರನ್ನು ಇನ್ನೂ ಎತ್ತರದ ಗುರಿ ಇಡಲು ಪ್ರೇರೇಪಿಸುತ್ತದೆ. ಅದೃಷ್ಟ ಕೈಕೊಟ್ಟಾಗಲೂ ನೀವು ಮತ್ತೆ ಎದ್ದು ನಿಂತು, ನಗುನಗುತ್ತಾ ಮುಂದಿನ ದೊಡ್ಡ ಸಾಹಸದತ್ತ ಸಾಗುತ್ತೀರಿ.</translation>
    </message>
    <message>
        <source>You may be too outspoken for your own good. You often blurt out the truth without thinking how it will land, and you may hurt someone you care about. You can be restless and careless, promising much more than you can deliver. You dislike routine and commitment, so you may walk away when things become serious. At times you take needless risks with your money, health or safety.</source>
        <translation>ನಿಮ್ಮ ಅತಿಯಾದ ನೇರ ಮಾತು ನಿಮಗೇ ಹಾನಿ ತರಬಹುದು. ನಿಮ್ಮ ಮಾತು ಹೇಗೆ ತಟ್ಟುತ್ತದೆ ಎಂದು ಯೋಚಿಸದೆ ನೀವು ಅನೇಕ ಬಾರಿ ಸತ್ಯವನ್ನು ಪಟ್ಟನೆ ಹೇಳಿಬಿಡುತ್ತೀರಿ, ಮತ್ತು ನೀವು ಕಾಳಜಿ ವಹಿಸುವವರಿಗೇ ನೋವುಂಟುಮಾಡಬಹುದು. ನೀವು ಚಂಚಲರೂ ಅಜಾಗರೂಕರೂ ಆಗಿರಬಹುದು; ನಿಮ್ಮಿಂದ ಸಾಧ್ಯವಾಗುವುದಕ್ಕಿಂತ ಎಷ್ಟೋ ಹೆಚ್ಚು ಭರವಸೆ ನೀಡಬಹುದು. ನಿಮಗೆ ದಿನಚರಿ ಮತ್ತು ಬದ್ಧತೆ ಇಷ್ಟವಿಲ್ಲ, ಆದ್ದರಿಂದ ವಿಷಯಗಳು ಗಂಭೀರವಾದಾಗ ನೀವು ದೂರ ಸರಿಯಬಹುದು. ಕೆಲವೊಮ್ಮೆ ನೀವು ನಿಮ್ಮ ಹಣ, ಆರೋಗ್ಯ ಅಥವಾ ಸುರಕ್ಷತೆಯ ವಿಷಯದಲ್ಲಿ ಅನಗತ್ಯ ಅಪಾಯಗಳನ್ನು ಮೈಮೇಲೆ ಎಳೆದುಕೊಳ್ಳುತ್ತೀರಿ.</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>ಮಕರ</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>ಕಂದು</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>ಶನಿವಾರ</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>ಗಾರ್ನೆಟ್</translation>
    </message>
    <message>
        <source>Taurus, Virgo</source>
        <translation>ವೃಷಭ, ಕನ್ಯಾ</translation>
    </message>
    <message>
        <source>Martin Luther King Jr., Elvis Presley, Stephen Hawking, David Bowie, J. R. R. Tolkien, Mel Gibson, Tiger Woods</source>
        <translation>ಮಾರ್ಟಿನ್ ಲೂಥರ್ ಕಿಂಗ್ ಜೂನಿಯರ್, ಎಲ್ವಿಸ್ ಪ್ರೆಸ್ಲಿ, ಸ್ಟೀಫನ್ ಹಾಕಿಂಗ್, ಡೇವಿಡ್ ಬೋವೀ, ಜೆ. ಆರ್. ಆರ್. ಟೋಲ್ಕಿನ್, ಮೆಲ್ ಗಿಬ್ಸನ್, ಟೈಗರ್ ವುಡ್ಸ್</translation>
    </message>
    <message>
        <source>You are people with a traditional frame of mind who respect family, duty and the wisdom of experience. You are ambitious and hardworking, and you climb steadily toward your goals one step at a time. You are persevering and focused, and you do not expect success to come without effort. You are practical and responsible, so others often turn to you first to manage money, plans and people. You keep your word and take your commitments very seriously. Your dry sense of humor surprises those who know you only from a distance. You grow more relaxed and confident with age, and your later years are often your happiest. You are loyal to the few close friends you choose with care, and you build lasting things that others can rely on.</source>
        <translation>ನೀವು ಕುಟುಂಬ, ಕರ್ತವ್ಯ ಮತ್ತು ಅನುಭವದಿಂದ ಬಂದ ವಿವೇಕವನ್ನು ಗೌರವಿಸುವ ಸಾಂಪ್ರದಾಯಿಕ ಮನೋಭಾವದವರು. ನೀವು ಮಹತ್ವಾಕಾಂಕ್ಷಿಗಳು ಮತ್ತು ಕಠಿಣ ಪರಿಶ್ರಮಿಗಳು; ಒಂದೊಂದೇ ಹೆಜ್ಜೆ ಇಡುತ್ತಾ ನಿಮ್ಮ ಗುರಿಗಳತ್ತ ಸ್ಥಿರವಾಗಿ ಏರುತ್ತೀರಿ. ನೀವು ಛಲಬಿಡದವರು ಮತ್ತು ಏಕಾಗ್ರಚಿತ್ತರು; ಪ್ರಯತ್ನವಿಲ್ಲದೆ ಯಶಸ್ಸು ಬರುತ್ತದೆ ಎಂದು ನೀವು ನಿರೀಕ್ಷಿಸುವುದಿಲ್ಲ. ನೀವು ವಾಸ್ತವವಾದಿಗಳು ಮತ್ತು ಜವಾಬ್ದಾರಿಯುತರು; ಆದ್ದರಿಂದ ಹಣ, ಯೋಜನೆಗಳು ಮತ್ತು ಜನರನ್ನು ನಿರ್ವಹಿಸಲು ಇತರರು ಅನೇಕ ಬಾರಿ ಮೊದಲು ನಿಮ್ಮತ್ತಲೇ ನೋಡುತ್ತಾರೆ. ನೀವು ಕೊಟ್ಟ ಮಾತಿಗೆ ತಪ್ಪುವುದಿಲ್ಲ ಮತ್ತು ನಿಮ್ಮ ಬದ್ಧತೆಗಳನ್ನು ತುಂಬಾ ಗಂಭೀರವಾಗಿ ಪರಿಗಣಿಸುತ್ತೀರಿ. ನಿಮ್ಮನ್ನು ದೂರದಿಂದ ಮಾತ್ರ ಬಲ್ಲವರಿಗೆ ನಿಮ್ಮ ಗಂಭೀರ ಮುಖದ ಹಿಂದಿನ ಸೂಕ್ಷ್ಮ ಹಾಸ್ಯಪ್ರಜ್ಞೆ ಅಚ್ಚರಿ ತರುತ್ತದೆ. ವಯಸ್ಸಾದಂತೆ ನೀವು ಹೆಚ್ಚು ನಿರಾಳರೂ ಆತ್ಮವಿಶ್ವಾಸಿಗಳೂ ಆಗುತ್ತೀರಿ, ಮತ್ತು ನಿಮ್ಮ ಜೀವನದ ಉತ್ತರಾರ್ಧವೇ ಅನೇಕ ವೇಳೆ ಅತ್ಯಂತ ಸಂತಸದ ಕಾಲವಾಗಿರುತ್ತದೆ. ನೀವು ಎಚ್ಚರಿಕೆಯಿಂದ ಆರಿಸಿಕೊಳ್ಳುವ ಕೆಲವೇ ಆಪ್ತ ಸ್ನೇಹಿತರಿಗೆ ನಿಷ್ಠರಾಗಿರುತ್ತೀರಿ, ಮತ್ತು ಇತರರು ಅವಲಂಬಿಸಬಹುದಾದ ಚಿರಸ್ಥಾಯಿ ಕಾರ್ಯಗಳನ್ನು ಕಟ್ಟಿ ಬೆಳೆಸುತ್ತೀರಿ.</translation>
    </message>
    <message>
        <source>You are very rigid in nature and not open to new ways of doing things. You can be pessimistic and expect the worst, which may stop you from taking the chances that would pay off. You work so hard that you often forget to rest or to enjoy the people around you. You may seem cold and distant to others, because you hide your feelings behind a serious face. You can be too concerned with status, titles and money, and you may judge others by what they have achieved. When things go wrong, you tend to blame yourself harshly and find it hard to let go.</source>
        <translation>ನೀವು ಸ್ವಭಾವತಃ ಪಟ್ಟು ಸಡಿಲಿಸದವರು ಮತ್ತು ಕೆಲಸ ಮಾಡುವ ಹೊಸ ವಿಧಾನಗಳಿಗೆ ತೆರೆದುಕೊಳ್ಳುವುದಿಲ್ಲ. ನೀವು ನಿರಾಶಾವಾದಿಗಳಾಗಿ ಕೆಟ್ಟದ್ದನ್ನೇ ನಿರೀಕ್ಷಿಸಬಹುದು; ಇದರಿಂದ ಫಲ ನೀಡಬಹುದಾದ ಅವಕಾಶಗಳನ್ನು ಬಳಸಿಕೊಳ್ಳುವುದರಿಂದ ನೀವು ಹಿಂದೆ ಸರಿಯಬಹುದು. ನೀವು ಎಷ್ಟು ಕಠಿಣವಾಗಿ ದುಡಿಯುತ್ತೀರಿ ಎಂದರೆ, ವಿಶ್ರಾಂತಿ ಪಡೆಯಲು ಅಥವಾ ಸುತ್ತಲಿನ ಜನರೊಂದಿಗೆ ಸಂತೋಷದಿಂದ ಕಾಲ ಕಳೆಯಲು ಅನೇಕ ಬಾರಿ ಮರೆತುಬಿಡುತ್ತೀರಿ. ನಿಮ್ಮ ಭಾವನೆಗಳನ್ನು ಗಂಭೀರ ಮುಖದ ಹಿಂದೆ ಮುಚ್ಚಿಡುವುದರಿಂದ, ಇತರರಿಗೆ ನೀವು ನಿರ್ಭಾವುಕರಂತೆ ಮತ್ತು ದೂರದವರಂತೆ ಕಾಣಬಹುದು. ನೀವು ಸ್ಥಾನಮಾನ, ಬಿರುದುಗಳು ಮತ್ತು ಹಣದ ಬಗ್ಗೆ ಅತಿಯಾಗಿ ಚಿಂತಿಸಬಹುದು, ಮತ್ತು ಇತರರನ್ನು ಅವರ ಸಾಧನೆಗಳಿಂದಲೇ ಅಳೆಯಬಹುದು. ಏನಾದರೂ ತಪ್ಪಾದಾಗ ನೀವು ನಿಮ್ಮನ್ನೇ ಕಠೋರವಾಗಿ ದೂಷಿಸಿಕೊಳ್ಳುತ್ತೀರಿ ಮತ್ತು ಅದನ್ನು ಮರೆತು ಮುಂದೆ ಸಾಗುವುದು ನಿಮಗೆ ಕಷ್ಟವಾಗುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>ಕುಂಭ</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>ಯುರೇನಸ್ ಮತ್ತು ಶನಿ</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>ನೇರಳೆ</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>ಅಮೆಥಿಸ್ಟ್</translation>
    </message>
    <message>
        <source>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Bob Marley, Charles Dickens</source>
        <translation>ವೋಲ್ಫ್‌ಗ್ಯಾಂಗ್ ಅಮೆಡಿಯಸ್ ಮೊಜಾರ್ಟ್, ಅಬ್ರಹಾಂ ಲಿಂಕನ್, ಚಾರ್ಲ್ಸ್ ಡಾರ್ವಿನ್, ಬಾಬ್ ಮಾರ್ಲಿ, ಚಾರ್ಲ್ಸ್ ಡಿಕನ್ಸ್</translation>
    </message>
    <message>
        <source>You are magnetic in nature and people get drawn to your original ideas and friendly manner. You are independent and free-thinking, and you like to find your own way rather than follow the crowd. You are inventive and forward-looking, and you often see what the future will need before anyone else does. You care deeply about humanity and will work hard for a cause that helps many people. You are tolerant and very open-minded, and you treat everyone as an equal. You have a wide circle of acquaintances of all ages and origins. You are logical and clear-headed, and you can stay calm in a crisis. Science, technology and social change fascinate you. Your honesty and loyalty make you a true friend, and your unusual point of view keeps life interesting.</source>
        <translation>ನಿಮ್ಮದು ಸೆಳೆಯುವ ಸ್ವಭಾವ; ನಿಮ್ಮ ಸ್ವಂತಿಕೆಯ ವಿಚಾರಗಳು ಮತ್ತು ಸ್ನೇಹಪರ ನಡವಳಿಕೆಗೆ ಜನರು ಆಕರ್ಷಿತರಾಗುತ್ತಾರೆ. ನೀವು ಸ್ವಾವಲಂಬಿಗಳು ಮತ್ತು ಮುಕ್ತವಾಗಿ ಆಲೋಚಿಸುವವರು; ಗುಂಪನ್ನು ಹಿಂಬಾಲಿಸುವ ಬದಲು ನಿಮ್ಮದೇ ದಾರಿಯನ್ನು ಕಂಡುಕೊಳ್ಳಲು ಇಷ್ಟಪಡುತ್ತೀರಿ. ನೀವು ಹೊಸತನ್ನು ಕಂಡುಹಿಡಿಯುವವರು ಮತ್ತು ಮುಂದಾಲೋಚನೆಯುಳ್ಳವರು; ಭವಿಷ್ಯಕ್ಕೆ ಏನು ಬೇಕಾಗುತ್ತದೆ ಎಂಬುದನ್ನು ಅನೇಕ ಬಾರಿ ಎಲ್ಲರಿಗಿಂತ ಮೊದಲೇ ಕಾಣುತ್ತೀರಿ. ಮಾನವಕುಲದ ಬಗ್ಗೆ ನಿಮಗೆ ಆಳವಾದ ಕಾಳಜಿ ಇದೆ, ಮತ್ತು ಅನೇಕರಿಗೆ ನೆರವಾಗುವ ಧ್ಯೇಯಕ್ಕಾಗಿ ನೀವು ಶ್ರಮಪಟ್ಟು ದುಡಿಯುತ್ತೀರಿ. ನೀವು ಸಹಿಷ್ಣುಗಳು ಮತ್ತು ತುಂಬಾ ವಿಶಾಲ ಮನಸ್ಸಿನವರು, ಮತ್ತು ಎಲ್ಲರನ್ನೂ ಸಮಾನರಾಗಿ ಕಾಣುತ್ತೀರಿ. ಎಲ್ಲ ವಯಸ್ಸಿನ ಮತ್ತು ಎಲ್ಲ ಹಿನ್ನೆಲೆಯ ಪರಿಚಿತರ ವಿಶಾಲ ಬಳಗ ನಿಮಗಿದೆ. ನೀವು ತಾರ್ಕಿಕರು ಮತ್ತು ಸ್ಪಷ್ಟವಾಗಿ ಯೋಚಿಸುವವರು, ಮತ್ತು ಬಿಕ್ಕಟ್ಟಿನಲ್ಲೂ ಶಾಂತವಾಗಿರಬಲ್ಲಿರಿ. ವಿಜ್ಞಾನ, ತಂತ್ರಜ್ಞಾನ ಮತ್ತು ಸಾಮಾಜಿಕ ಬದಲಾವಣೆ ನಿಮ್ಮನ್ನು ಆಕರ್ಷಿಸುತ್ತವೆ. ನಿಮ್ಮ ಪ್ರಾಮಾಣಿಕತೆ ಮತ್ತು ನಿಷ್ಠೆ ನಿಮ್ಮನ್ನು ನಿಜವಾದ ಸ್ನೇಹಿತರನ್ನಾಗಿ ಮಾಡುತ್ತವೆ, ಮತ್ತು ನಿಮ್ಮ ವಿಭಿನ್ನ ದೃಷ್ಟಿಕೋನ ಜೀವನವನ್ನು ಸ್ವಾರಸ್ಯಕರವಾಗಿಡುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>You do not make friends very easily inspite of your friendly manner, because you keep people at arm&apos;s length. You can seem cool and detached, more interested in ideas than feelings. You are stubborn about your opinions and may refuse to listen once you believe you are right. You like to be different and may rebel just for the sake of it. You can be unpredictable, changing plans suddenly and confusing others. At times you care more about humanity as a whole than about the people closest to you. You dislike being told what to do and may resist rules even when they are sensible. Your need for freedom can make you hard to hold on to in a relationship.</source>
        <translation>ನಿಮ್ಮ ಸ್ನೇಹಪರ ನಡವಳಿಕೆಯ ಹೊರತಾಗಿಯೂ ನೀವು ಸುಲಭವಾಗಿ ಸ್ನೇಹಿತರನ್ನು ಮಾಡಿಕೊಳ್ಳುವುದಿಲ್ಲ, ಏಕೆಂದರೆ ನೀವು ಜನರನ್ನು ಒಂದು ಅಂತರದಲ್ಲೇ ಇಡುತ್ತೀರಿ. ನೀವು ತಣ್ಣನೆಯವರಂತೆ, ನಿರ್ಲಿಪ್ತರಂತೆ ಕಾಣಬಹುದು; ಭಾವನೆಗಳಿಗಿಂತ ವಿಚಾರಗಳಲ್ಲೇ ನಿಮಗೆ ಹೆಚ್ಚು ಆಸಕ್ತಿ ಇರುವಂತೆ ತೋರಬಹುದು. ನಿಮ್ಮ ಅಭಿಪ್ರಾಯಗಳ ಬಗ್ಗೆ ನೀವು ಹಠಮಾರಿಗಳು, ಮತ್ತು ನೀವೇ ಸರಿ ಎಂದು ನಂಬಿದ ಮೇಲೆ ಇತರರ ಮಾತು ಕೇಳಲು ನಿರಾಕರಿಸಬಹುದು. ನಿಮಗೆ ಭಿನ್ನವಾಗಿರುವುದು ಇಷ್ಟ, ಮತ್ತು ಬಂಡಾಯಕ್ಕಾಗಿಯೇ ಬಂಡಾಯವೇಳಬಹುದು. ನೀವು ಅನಿರೀಕ್ಷಿತರಾಗಿರಬಹುದು; ಇದ್ದಕ್ಕಿದ್ದಂತೆ ಯೋಜನೆಗಳನ್ನು ಬದಲಾಯಿಸಿ ಇತರರನ್ನು ಗೊಂದಲಕ್ಕೆ ಸಿಲುಕಿಸಬಹುದು. ಕೆಲವೊಮ್ಮೆ ನಿಮಗೆ ಅತ್ಯಂತ ಹತ್ತಿರದವರಿಗಿಂತ ಇಡೀ ಮಾನವಕುಲದ ಬಗ್ಗೆಯೇ ಹೆಚ್ಚು ಕಾಳಜಿ ಇರುತ್ತದೆ. ಏನು ಮಾಡಬೇಕೆಂದು ಇತರರು ಹೇಳುವುದು ನಿಮಗೆ ಇಷ್ಟವಿಲ್ಲ, ಮತ್ತು ನಿಯಮಗಳು ಸಮಂಜಸವಾಗಿದ್ದರೂ ಅವನ್ನು ವಿರೋಧಿಸಬಹುದು. ಸ್ವಾತಂತ್ರ್ಯಕ್ಕಾಗಿನ ನಿಮ್ಮ ಹಂಬಲದಿಂದಾಗಿ ಸಂಬಂಧದಲ್ಲಿ ನಿಮ್ಮನ್ನು ಹಿಡಿದಿಟ್ಟುಕೊಳ್ಳುವುದು ಕಷ್ಟವಾಗಬಹುದು.</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>ಮೀನ</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>ನೆಪ್ಚೂನ್ ಮತ್ತು ಗುರು</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>ಸಮುದ್ರ ಹಸಿರು</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>ಅಕ್ವಾಮರೀನ್</translation>
    </message>
    <message>
        <source>Albert Einstein, Steve Jobs, Elizabeth Taylor, Alexander Graham Bell, Pierre-Auguste Renoir</source>
        <translation>ಆಲ್ಬರ್ಟ್ ಐನ್‌ಸ್ಟೈನ್, ಸ್ಟೀವ್ ಜಾಬ್ಸ್, ಎಲಿಜಬೆತ್ ಟೇಲರ್, ಅಲೆಕ್ಸಾಂಡರ್ ಗ್ರಹಾಂ ಬೆಲ್, ಪಿಯರ್-ಆಗಸ್ಟ್ ರೆನ್ವಾ</translation>
    </message>
    <message>
        <source>You are very adjusting, friendly and kindhearted, and you fit easily into almost any company. You feel deeply for others and often know what a friend needs without being told. You are compassionate and generous, and you cannot turn away a person or an animal in need. You have a rich imagination and a strong artistic streak, so music, poetry, painting and film come naturally to you. You are intuitive and often trust a feeling that later proves correct. You are gentle, patient and forgiving, and you soon put old hurts behind you. Your spiritual side is strong, and you find peace in quiet moments near the water. Your romantic heart and easy charm win you many devoted friends.</source>
        <translation>ನೀವು ತುಂಬಾ ಹೊಂದಿಕೊಳ್ಳುವವರು, ಸ್ನೇಹಪರರು ಮತ್ತು ಕರುಣಾಮಯಿಗಳು; ಬಹುತೇಕ ಯಾರ ಒಡನಾಟದಲ್ಲೂ ಸುಲಭವಾಗಿ ಬೆರೆತುಹೋಗುತ್ತೀರಿ. ಇತರರ ಬಗ್ಗೆ ನೀವು ಆಳವಾಗಿ ಮರುಗುತ್ತೀರಿ, ಮತ್ತು ಸ್ನೇಹಿತರಿಗೆ ಏನು ಬೇಕೆಂಬುದನ್ನು ಅವರು ಹೇಳದೆಯೇ ಅನೇಕ ಬಾರಿ ತಿಳಿದುಕೊಳ್ಳುತ್ತೀರಿ. ನೀವು ಅನುಕಂಪವುಳ್ಳವರು ಮತ್ತು ಉದಾರಿಗಳು; ಸಹಾಯದ ಅಗತ್ಯವಿರುವ ವ್ಯಕ್ತಿಯನ್ನಾಗಲಿ ಪ್ರಾಣಿಯನ್ನಾಗಲಿ ನೀವು ದೂರ ತಳ್ಳಲಾರಿರಿ. ನಿಮ್ಮಲ್ಲಿ ಸಮೃದ್ಧ ಕಲ್ಪನಾಶಕ್ತಿ ಮತ್ತು ಬಲವಾದ ಕಲಾತ್ಮಕ ಒಲವು ಇದೆ; ಆದ್ದರಿಂದ ಸಂಗೀತ, ಕಾವ್ಯ, ಚಿತ್ರಕಲೆ ಮತ್ತು ಸಿನಿಮಾ ನಿಮಗೆ ಸಹಜವಾಗಿ ಒಲಿಯುತ್ತವೆ. ನಿಮ್ಮಲ್ಲಿ ಅಂತರ್ಬೋಧೆ ಇದೆ, ಮತ್ತು ನಂತರ ಸರಿಯೆಂದು ಸಾಬೀತಾಗುವ ಒಳಮನಸ್ಸಿನ ಭಾವನೆಯನ್ನು ನೀವು ಅನೇಕ ಬಾರಿ ನಂಬುತ್ತೀರಿ. ನೀವು ಮೃದುಸ್ವಭಾವದವರು, ತಾಳ್ಮೆಯುಳ್ಳವರು ಮತ್ತು ಕ್ಷಮಾಶೀಲರು; ಹಳೆಯ ನೋವುಗಳನ್ನು ಬೇಗನೆ ಮರೆತುಬಿಡುತ್ತೀರಿ. ನಿಮ್ಮ ಆಧ್ಯಾತ್ಮಿಕ ಒಲವು ಬಲವಾಗಿದೆ, ಮತ್ತು ನೀರಿನ ಸಮೀಪದ ಪ್ರಶಾಂತ ಕ್ಷಣಗಳಲ್ಲಿ ನೀವು ನೆಮ್ಮದಿ ಕಾಣುತ್ತೀರಿ. ನಿಮ್ಮ ಪ್ರಣಯಭರಿತ ಹೃದಯ ಮತ್ತು ಸಹಜ ಮೋಡಿ ನಿಮಗೆ ಅನೇಕ ಆಪ್ತ ಸ್ನೇಹಿತರನ್ನು ಗಳಿಸಿಕೊಡುತ್ತವೆ.</translation>
    </message>
    <message>
        <source>You want people to sympathize with your personal troubles, and you may play the victim when life gets hard. You can be too trusting and easily taken advantage of by people who do not deserve your kindness. You tend to escape from reality into daydreams when problems need facing. You can be indecisive and vague, and you may drift without clear goals. Your moods rise and fall with the feelings of those around you.</source>
        <translation>ನಿಮ್ಮ ವೈಯಕ್ತಿಕ ಕಷ್ಟಗಳಿಗೆ ಜನರು ಸಹಾನುಭೂತಿ ತೋರಬೇಕೆಂದು ನೀವು ಬಯಸುತ್ತೀರಿ, ಮತ್ತು ಜೀವನ ಕಠಿಣವಾದಾಗ ನೀವು ಅಸಹಾಯಕ ಬಲಿಪಶುವಿನಂತೆ ವರ್ತಿಸಬಹುದು. ನೀವು ಅತಿಯಾಗಿ ನಂಬುವವರಾಗಿರಬಹುದು, ಮತ್ತು ನಿಮ್ಮ ದಯೆಗೆ ಅರ್ಹರಲ್ಲದವರು ಅದರ ಲಾಭವನ್ನು ಸುಲಭವಾಗಿ ಪಡೆದುಕೊಳ್ಳಬಹುದು. ಸಮಸ್ಯೆಗಳನ್ನು ಎದುರಿಸಬೇಕಾದಾಗ ನೀವು ವಾಸ್ತವದಿಂದ ತಪ್ಪಿಸಿಕೊಂಡು ಹಗಲುಗನಸುಗಳಲ್ಲಿ ಮುಳುಗುವ ಪ್ರವೃತ್ತಿ ಹೊಂದಿದ್ದೀರಿ. ನೀವು ನಿರ್ಧಾರ ತೆಗೆದುಕೊಳ್ಳಲು ಹಿಂಜರಿಯುವವರೂ ಅಸ್ಪಷ್ಟರೂ ಆಗಿರಬಹುದು, ಮತ್ತು ಸ್ಪಷ್ಟ ಗುರಿಗಳಿಲ್ಲದೆ ಅಲೆಯಬಹುದು. ನಿಮ್ಮ ಮನಸ್ಥಿತಿ ಸುತ್ತಲಿನವರ ಭಾವನೆಗಳಿಗೆ ತಕ್ಕಂತೆ ಏರಿಳಿಯುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Rahu</source>
        <translation>ರಾಹು</translation>
    </message>
    <message>
        <source>Ketu</source>
        <translation>ಕೇತು</translation>
    </message>
    <message>
        <source>Lord Vishnu</source>
        <translation>ಶ್ರೀ ಮಹಾವಿಷ್ಣು</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>E&amp;xit</source>
        <translation>ನಿರ್ಗಮಿಸಿ (&amp;X)</translation>
    </message>
    <message>
        <source>Beadstar icon</source>
        <translation>Beadstar ಐಕಾನ್</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>ಸ್ನೇಹಿತರಿಗೆ ತಿಳಿಸಿ</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>ನಿಮ್ಮ ಹೆಸರು</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>ಈಗಲೇ ಸ್ನೇಹಿತರಿಗೆ ತಿಳಿಸಿ (&amp;N)</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>ನಿಮ್ಮ ಇಮೇಲ್ ವಿಳಾಸ</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>ಸ್ನೇಹಿತರ ಇಮೇಲ್ ವಿಳಾಸ</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>ಸ್ನೇಹಿತರ ಹೆಸರು</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>ನಿಮ್ಮ ಸಂದೇಶ</translation>
    </message>
    <message>
        <source>Download Starloom Softwares</source>
        <translation>Starloom Softwares ಡೌನ್‌ಲೋಡ್</translation>
    </message>
    <message>
        <source>Click Here To Visit Starloom Softwares</source>
        <translation>Starloom Softwares ತಾಣ ನೋಡಿ</translation>
    </message>
    <message>
        <source>Software like Beadstar can only be made and kept up to date with the support of its users. The best way to give that support is to visit our forum at %1 regularly and to take an active part in its discussions.</source>
        <translation>Beadstar ನಂತಹ ತಂತ್ರಾಂಶಗಳನ್ನು ಅವುಗಳ ಬಳಕೆದಾರರ ಬೆಂಬಲದಿಂದ ಮಾತ್ರ ತಯಾರಿಸಲು ಮತ್ತು ಅಪ್‌ಡೇಟ್ ಆಗಿ ಇರಿಸಲು ಸಾಧ್ಯ. ಆ ಬೆಂಬಲ ನೀಡಲು ಉತ್ತಮ ಮಾರ್ಗವೆಂದರೆ, %1 ನಲ್ಲಿರುವ ನಮ್ಮ ಫೋರಂಗೆ ನಿಯಮಿತವಾಗಿ ಭೇಟಿ ನೀಡಿ ಅಲ್ಲಿನ ಚರ್ಚೆಗಳಲ್ಲಿ ಸಕ್ರಿಯವಾಗಿ ಭಾಗವಹಿಸುವುದು.</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and take part in the discussions there. Without such regular visits from users like you, this software cannot be supported or maintained. Thank you for using Beadstar.</source>
        <translation>ದಯವಿಟ್ಟು %1 ಗೆ ನಿಯಮಿತವಾಗಿ ಭೇಟಿ ನೀಡಿ, ಅಲ್ಲಿನ ಚರ್ಚೆಗಳಲ್ಲಿ ಭಾಗವಹಿಸಿ. ನಿಮ್ಮಂತಹ ಬಳಕೆದಾರರ ಇಂತಹ ನಿಯಮಿತ ಭೇಟಿಗಳಿಲ್ಲದೆ ಈ ತಂತ್ರಾಂಶವನ್ನು ಮುಂದುವರಿಸಲು ಅಥವಾ ನಿರ್ವಹಿಸಲು ಸಾಧ್ಯವಿಲ್ಲ. Beadstar ಬಳಸಿದ್ದಕ್ಕಾಗಿ ಧನ್ಯವಾದಗಳು.</translation>
    </message>
    <message>
        <source>%1 is a free, online discussion forum for astrology and Rudraksha beads. Your regular visits there help it develop and maintain this software.</source>
        <translation>%1 ಜ್ಯೋತಿಷ್ಯ ಮತ್ತು ರುದ್ರಾಕ್ಷಿಗಳ ಕುರಿತ ಉಚಿತ ಆನ್‌ಲೈನ್ ಚರ್ಚಾ ವೇದಿಕೆ. ಅಲ್ಲಿಗೆ ನಿಮ್ಮ ನಿಯಮಿತ ಭೇಟಿಗಳು ಈ ತಂತ್ರಾಂಶವನ್ನು ಅಭಿವೃದ್ಧಿಪಡಿಸಲು ಮತ್ತು ನಿರ್ವಹಿಸಲು ಅದಕ್ಕೆ ನೆರವಾಗುತ್ತವೆ.</translation>
    </message>
    <message>
        <source>%1 needs your help. Please visit it regularly and take an active part in its discussions, so that we can keep maintaining this software and develop more programs like it for you.</source>
        <translation>%1 ಗೆ ನಿಮ್ಮ ಸಹಾಯ ಬೇಕು. ದಯವಿಟ್ಟು ಅಲ್ಲಿಗೆ ನಿಯಮಿತವಾಗಿ ಭೇಟಿ ನೀಡಿ ಅದರ ಚರ್ಚೆಗಳಲ್ಲಿ ಸಕ್ರಿಯವಾಗಿ ಭಾಗವಹಿಸಿ; ಆಗ ನಾವು ಈ ತಂತ್ರಾಂಶವನ್ನು ನಿರ್ವಹಿಸುತ್ತಾ, ನಿಮಗಾಗಿ ಇಂತಹ ಇನ್ನಷ್ಟು ಪ್ರೋಗ್ರಾಂಗಳನ್ನು ಅಭಿವೃದ್ಧಿಪಡಿಸಬಹುದು.</translation>
    </message>
    <message>
        <source>Starloom Softwares makes a whole family of small, friendly programs like Beadstar: numerology and name readings, birth charts, gemstone and colour guides, daily horoscopes and calendars of auspicious days for weddings, journeys and new ventures. Every one of them is easy to use, runs on your own computer and takes only a minute to learn.
All of our programs can be downloaded and tried free of charge. Visit our software catalogue to see the complete list, read what each program does, and download the ones you like best. New programs are added every month, so come back often and see what is new for you. Enjoy!</source>
        <translation>Starloom Softwares ಸಂಸ್ಥೆ Beadstar ನಂತಹ ಚಿಕ್ಕ, ಸರಳ ಪ್ರೋಗ್ರಾಂಗಳ ಇಡೀ ಕುಟುಂಬವನ್ನೇ ತಯಾರಿಸುತ್ತದೆ: ಸಂಖ್ಯಾಶಾಸ್ತ್ರ ಮತ್ತು ಹೆಸರಿನ ಭವಿಷ್ಯ, ಜಾತಕ, ರತ್ನ ಮತ್ತು ಬಣ್ಣಗಳ ಮಾರ್ಗದರ್ಶಿಗಳು, ದಿನ ಭವಿಷ್ಯ, ಹಾಗೂ ಮದುವೆ, ಪ್ರಯಾಣ ಮತ್ತು ಹೊಸ ಕಾರ್ಯಗಳ ಶುಭ ಮುಹೂರ್ತಗಳ ಕ್ಯಾಲೆಂಡರ್‌ಗಳು. ಪ್ರತಿಯೊಂದೂ ಬಳಸಲು ಸುಲಭ, ನಿಮ್ಮ ಕಂಪ್ಯೂಟರ್‌ನಲ್ಲೇ ಚಲಿಸುತ್ತದೆ, ಕಲಿಯಲು ಒಂದು ನಿಮಿಷ ಸಾಕು.
ನಮ್ಮ ಎಲ್ಲ ಪ್ರೋಗ್ರಾಂಗಳನ್ನು ಉಚಿತವಾಗಿ ಡೌನ್‌ಲೋಡ್ ಮಾಡಿ ಪ್ರಯತ್ನಿಸಬಹುದು. ಪೂರ್ಣ ಪಟ್ಟಿ ನೋಡಲು, ಪ್ರತಿ ಪ್ರೋಗ್ರಾಂನ ವಿವರ ಓದಲು ಮತ್ತು ಇಷ್ಟವಾದವನ್ನು ಡೌನ್‌ಲೋಡ್ ಮಾಡಲು ನಮ್ಮ ತಂತ್ರಾಂಶ ಕ್ಯಾಟಲಾಗ್ ನೋಡಿ. ಪ್ರತಿ ತಿಂಗಳು ಹೊಸ ಪ್ರೋಗ್ರಾಂಗಳು ಸೇರುತ್ತವೆ; ಆಗಾಗ ಬಂದು ಹೊಸದೇನಿದೆ ಎಂದು ನೋಡಿ. ಆನಂದಿಸಿ!</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>ಈಗಲೇ %1 ಗೆ ಭೇಟಿ ನೀಡಿ</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>ಇಮೇಲ್ ವಿಳಾಸದಲ್ಲಿ ಖಾಲಿ ಜಾಗ ಇರಬಾರದು</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>ಡೆಸ್ಕ್‌ಟಾಪ್‌ನ ಭಾಷೆ</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>ಭಾಷೆ:</translation>
    </message>
    <message>
        <source>Beadstar will speak the desktop&apos;s language from its next start.</source>
        <translation>ಮುಂದಿನ ಬಾರಿ ಆರಂಭಿಸಿದಾಗಿನಿಂದ Beadstar ಡೆಸ್ಕ್‌ಟಾಪ್‌ನ ಭಾಷೆಯನ್ನು ಬಳಸುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Beadstar will speak %1 from its next start.</source>
        <translation>ಮುಂದಿನ ಬಾರಿ ಆರಂಭಿಸಿದಾಗಿನಿಂದ Beadstar %1 ಭಾಷೆಯನ್ನು ಬಳಸುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>The language could not be kept.</source>
        <translation>ಆಯ್ಕೆ ಮಾಡಿದ ಭಾಷೆಯನ್ನು ಉಳಿಸಲಾಗಲಿಲ್ಲ.</translation>
    </message>
</context>
<context>
    <name>LinkTexts</name>
    <message>
        <source>Any questions on Rudraksha or a sign? Ask them in our free web forum at %1.</source>
        <translation>ರುದ್ರಾಕ್ಷಿ ಅಥವಾ ರಾಶಿ ಬಗ್ಗೆ ಪ್ರಶ್ನೆಗಳಿವೆಯೇ? ಉಚಿತ ಫೋರಂ %1 ನಲ್ಲಿ ಕೇಳಿ.</translation>
    </message>
    <message>
        <source>Talk over your reading with others on our free online discussion board at %1</source>
        <translation>ನಿಮ್ಮ ಫಲಿತಾಂಶವನ್ನು ನಮ್ಮ ಉಚಿತ ಚರ್ಚಾ ವೇದಿಕೆ %1 ನಲ್ಲಿ ಇತರರೊಂದಿಗೆ ಚರ್ಚಿಸಿ</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your own name, logo and web address on Beadstar and give it away to your visitors, so that each reading brings them back to you. Click here</source>
        <translation>ಈ ತಂತ್ರಾಂಶವನ್ನು ನಿಮ್ಮ ಸೈಟ್‌ಗಾಗಿ ಕೋ-ಬ್ರ್ಯಾಂಡ್ ಮಾಡಿ: ನಿಮ್ಮ ಹೆಸರು, ಲೋಗೋ ಮತ್ತು ವೆಬ್ ವಿಳಾಸ ಹಾಕಿ Beadstar ಅನ್ನು ಸಂದರ್ಶಕರಿಗೆ ಉಚಿತವಾಗಿ ನೀಡಿ; ಪ್ರತಿ ಫಲಿತಾಂಶವೂ ಅವರನ್ನು ನಿಮ್ಮ ಬಳಿಗೆ ಮರಳಿ ತರುತ್ತದೆ. ಇಲ್ಲಿ ಕ್ಲಿಕ್ ಮಾಡಿ</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Have Beadstar fully branded as your own program, and sell it or give it away from your web site, all profits yours. Click for details.</source>
        <translation>ಮನೆಯಿಂದಲೇ ವ್ಯಾಪಾರದ ಅವಕಾಶ. Beadstar ಅನ್ನು ಪೂರ್ಣವಾಗಿ ನಿಮ್ಮದೇ ಬ್ರ್ಯಾಂಡ್‌ನ ಪ್ರೋಗ್ರಾಂ ಆಗಿಸಿ, ನಿಮ್ಮ ವೆಬ್‌ಸೈಟ್‌ನಿಂದ ಮಾರಿ ಅಥವಾ ಉಚಿತವಾಗಿ ನೀಡಿ; ಲಾಭವೆಲ್ಲ ನಿಮ್ಮದೇ. ವಿವರಗಳಿಗೆ ಕ್ಲಿಕ್ ಮಾಡಿ.</translation>
    </message>
    <message>
        <source>Beadstar gives you the benefits of using Rudraksha beads chosen for your sun sign, with your sign&apos;s full profile and care guidance. Enter your name and birth date for a reading that you can save and reopen.</source>
        <translation>Beadstar ನಿಮ್ಮ ಪಾಶ್ಚಾತ್ಯ ಸೂರ್ಯ ರಾಶಿಗೆ ಆರಿಸಿದ ರುದ್ರಾಕ್ಷಿಗಳ ಪ್ರಯೋಜನಗಳನ್ನು, ರಾಶಿಯ ಪೂರ್ಣ ವಿವರ ಮತ್ತು ಆರೈಕೆಯ ಸೂಚನೆಗಳೊಂದಿಗೆ ನೀಡುತ್ತದೆ. ಹೆಸರು ಮತ್ತು ಜನ್ಮ ದಿನಾಂಕ ನಮೂದಿಸಿ; ಫಲಿತಾಂಶವನ್ನು ಉಳಿಸಿ ಮತ್ತೆ ತೆರೆಯಬಹುದು.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business with a fully branded copy of this software, sold under your firm&apos;s name.</source>
        <translation>ಮನೆಯಿಂದಲೇ ವ್ಯಾಪಾರದ ಅವಕಾಶ. ಈ ತಂತ್ರಾಂಶವನ್ನು ನಿಮ್ಮ ಸಂಸ್ಥೆಯ ಹೆಸರಿನಲ್ಲಿ ಮಾರಿ, ಸ್ವಂತ ಇಂಟರ್ನೆಟ್ ವ್ಯಾಪಾರ ಆರಂಭಿಸಿ.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>ಇಲ್ಲಿ ಕ್ಲಿಕ್ ಮಾಡಿ: %1</translation>
    </message>
    <message>
        <source>Walt Disney, Jane Austen, Mark Twain, Winston Churchill, Ludwig van Beethoven, Emily Dickinson, Bruce Lee</source>
        <translation>ವಾಲ್ಟ್ ಡಿಸ್ನಿ, ಜೇನ್ ಆಸ್ಟೆನ್, ಮಾರ್ಕ್ ಟ್ವೇನ್, ವಿನ್‌ಸ್ಟನ್ ಚರ್ಚಿಲ್, ಲುಡ್ವಿಗ್ ವಾನ್ ಬೀಥೋವನ್, ಎಮಿಲಿ ಡಿಕಿನ್ಸನ್, ಬ್ರೂಸ್ ಲೀ</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Discussion forum link</source>
        <translation>ಚರ್ಚಾ ಫೋರಂನ ಕೊಂಡಿ</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>ಉಳಿಸಿದ ಫಲಿತಾಂಶ ತೆರೆಯಿರಿ (&amp;O)</translation>
    </message>
    <message>
        <source>Open previously saved reading</source>
        <translation>ಉಳಿಸಿದ ಫಲಿತಾಂಶ ತೆರೆಯಿರಿ</translation>
    </message>
    <message>
        <source>Enter your name and date of birth to get your Beadstar Reading!</source>
        <translation>ಹೆಸರು ಮತ್ತು ಜನ್ಮ ದಿನಾಂಕ ನಮೂದಿಸಿ, ನಿಮ್ಮ Beadstar ಫಲಿತಾಂಶ ಪಡೆಯಿರಿ!</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>ವೈಯಕ್ತಿಕ ವಿವರಗಳು</translation>
    </message>
    <message>
        <source>Personal details</source>
        <translation>ವೈಯಕ್ತಿಕ ವಿವರಗಳು</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ಹೆಸರು</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>ಜನ್ಮ ದಿನಾಂಕ</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>ಹುಟ್ಟಿದ ದಿನ</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>ಹುಟ್ಟಿದ ತಿಂಗಳು</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>ಹುಟ್ಟಿದ ವರ್ಷ</translation>
    </message>
    <message>
        <source>&amp;Get My Beadstar Reading</source>
        <translation>ನನ್ನ Beadstar ಫಲಿತಾಂಶ ತೋರಿಸಿ (&amp;G)</translation>
    </message>
    <message>
        <source>Get my Beadstar reading</source>
        <translation>ನನ್ನ Beadstar ಫಲಿತಾಂಶ ತೋರಿಸಿ</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>ಕೊಡುಗೆಗಳು</translation>
    </message>
    <message>
        <source>Fully branded copy offer</source>
        <translation>ಪೂರ್ಣ ಬ್ರ್ಯಾಂಡೆಡ್ ಪ್ರತಿಯ ಕೊಡುಗೆ</translation>
    </message>
    <message>
        <source>Co-branding offer</source>
        <translation>ಕೋ-ಬ್ರ್ಯಾಂಡಿಂಗ್ ಕೊಡುಗೆ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ಫೈಲ್ (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ಸಹಾಯ (&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>ನಿರ್ಗಮಿಸಿ (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>ಆನ್‌ಲೈನ್ ಸಹಾಯ (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>ನಮ್ಮ ವೆಬ್‌ಸೈಟ್ ನೋಡಿ (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>ತಂತ್ರಾಂಶ ಅಪ್‌ಡೇಟ್ ಪರಿಶೀಲಿಸಿ (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>ತಂತ್ರಾಂಶದ ಬಗ್ಗೆ (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>ದೇಣಿಗೆ ನೀಡಿ (&amp;D)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>ಇತ್ತೀಚಿನ ಫಲಿತಾಂಶ ತೆರೆಯಿರಿ (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>ತೆರೆಯಿರಿ… (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>ಪಟ್ಟಿಯನ್ನು ಖಾಲಿ ಮಾಡಿ (&amp;C)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A recent reading in File → Open Recent: %1 is its file name, %2 the person&apos;s name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language…</source>
        <translation>ಪ್ರೋಗ್ರಾಂನ ಭಾಷೆ ಬದಲಿಸಿ… (&amp;L)</translation>
    </message>
</context>
<context>
    <name>PrintableReport</name>
    <message>
        <source>the reading could not be laid out as PDF</source>
        <translation>ಫಲಿತಾಂಶವನ್ನು PDF ಆಗಿ ಸಿದ್ಧಪಡಿಸಲಾಗಲಿಲ್ಲ</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>ಕಮಾಂಡ್ ಲೈನ್ ಆಯ್ಕೆಗಳ ಕುರಿತು ಸಹಾಯವನ್ನು ತೋರಿಸುತ್ತದೆ.</translation>
    </message>
</context>
<context>
    <name>ReadingContent</name>
    <message>
        <source>Sign</source>
        <translation>ರಾಶಿ</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>ತತ್ವ</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>ಅಧಿಪತಿ ಗ್ರಹ</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>ಅದೃಷ್ಟ ಸಂಖ್ಯೆ</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>ಅದೃಷ್ಟ ಬಣ್ಣ</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>ಅದೃಷ್ಟ ದಿನ</translation>
    </message>
    <message>
        <source>Birth Stone</source>
        <translation>ಜನ್ಮ ರತ್ನ</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>ಸ್ವಭಾವ</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>ಹೊಂದಾಣಿಕೆ</translation>
    </message>
    <message>
        <source>Famous Person</source>
        <translation>ಪ್ರಸಿದ್ಧ ವ್ಯಕ್ತಿಗಳು</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>ಧನಾತ್ಮಕ ಗುಣಗಳು</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>ಋಣಾತ್ಮಕ ಗುಣಗಳು</translation>
    </message>
</context>
<context>
    <name>ReadingFlows</name>
    <message>
        <source>Beadstar</source>
        <translation>Beadstar</translation>
    </message>
    <message>
        <source>Beadstar (*.bsr)</source>
        <translation>Beadstar ಫಲಿತಾಂಶ (*.bsr)</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>ತೆರೆಯಬೇಕಾದ ಫೈಲ್ ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>PDF ಆಗಿ ಉಳಿಸಿ</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The reading was not saved.</source>
        <translation>ಫಲಿತಾಂಶವನ್ನು ಉಳಿಸಲಾಗಿಲ್ಲ.</translation>
    </message>
    <message>
        <source>The reading was not exported.</source>
        <translation>ಫಲಿತಾಂಶವನ್ನು PDF ಆಗಿ ಉಳಿಸಲಾಗಿಲ್ಲ.</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>ದಯವಿಟ್ಟು ಫೈಲ್ ಪರಿಶೀಲಿಸಿ.</translation>
    </message>
    <message>
        <source>Export as Picture</source>
        <translation>ಚಿತ್ರವಾಗಿ ಉಳಿಸಿ</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG ಚಿತ್ರ (*.png)</translation>
    </message>
    <message>
        <source>The reading was not exported as a picture.</source>
        <translation>ಫಲಿತಾಂಶವನ್ನು ಚಿತ್ರವಾಗಿ ಉಳಿಸಲಾಗಿಲ್ಲ.</translation>
    </message>
</context>
<context>
    <name>ReadingPicture</name>
    <message>
        <source>the reading could not be drawn as a picture</source>
        <translation>ಫಲಿತಾಂಶದ ಚಿತ್ರವನ್ನು ರಚಿಸಲಾಗಲಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Recommended Rudraksha</source>
        <translation>ನಿಮಗೆ ಸೂಕ್ತ ರುದ್ರಾಕ್ಷಿ</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>ನಿಮ್ಮ ಹೆಸರು</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>ನಿಮ್ಮ ಇಮೇಲ್ ವಿಳಾಸ</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>ನಿಮ್ಮ ಸಂದೇಶ</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>ಸ್ನೇಹಿತರ ಹೆಸರು</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>ಸ್ನೇಹಿತರ ಇಮೇಲ್ ವಿಳಾಸ</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>ದಯವಿಟ್ಟು ಬೇರೆಬೇರೆ ಇಮೇಲ್ ವಿಳಾಸಗಳನ್ನು ನಮೂದಿಸಿ</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>ದಯವಿಟ್ಟು ಸರಿಯಾದ ಇಮೇಲ್ ವಿಳಾಸವನ್ನು ನಮೂದಿಸಿ</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>ದಯವಿಟ್ಟು ನಿಮ್ಮ ಹೆಸರನ್ನು ನಮೂದಿಸಿ</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>ದಯವಿಟ್ಟು ನಿಮ್ಮ ಇಮೇಲ್ ನಮೂದಿಸಿ</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>ದಯವಿಟ್ಟು ನಿಮ್ಮ ಸಂದೇಶವನ್ನು ಬರೆಯಿರಿ</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>ದಯವಿಟ್ಟು ನಿಮ್ಮ ಸ್ನೇಹಿತರ ಹೆಸರನ್ನು ನಮೂದಿಸಿ</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>ದಯವಿಟ್ಟು ನಿಮ್ಮ ಸ್ನೇಹಿತರ ಇಮೇಲ್ ನಮೂದಿಸಿ</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Date of Birth: %1 %2, %3</source>
        <extracomment>The birth date: %1 is the month&apos;s name, %2 the day, %3 the year.</extracomment>
        <translation>ಜನ್ಮ ದಿನಾಂಕ: %2 %1 %3</translation>
    </message>
    <message>
        <source>Sun Sign: </source>
        <translation>ಪಾಶ್ಚಾತ್ಯ ಸೂರ್ಯ ರಾಶಿ: </translation>
    </message>
    <message>
        <source>Interpretation</source>
        <translation>ವಿವರಣೆ</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>ಅಧಿಪತಿ ಗ್ರಹ</translation>
    </message>
    <message>
        <source>Planet Interpretation</source>
        <translation>ಗ್ರಹದ ಪ್ರಭಾವ</translation>
    </message>
    <message>
        <source>Symbol Of</source>
        <translation>ಅಧಿದೇವತೆ</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>ಸಂಖ್ಯೆ</translation>
    </message>
    <message>
        <source>Day To Wear</source>
        <translation>ಧರಿಸುವ ದಿನ</translation>
    </message>
    <message>
        <source>Mantras</source>
        <translation>ಮಂತ್ರಗಳು</translation>
    </message>
    <message>
        <source>Body Parts</source>
        <translation>ದೇಹದ ಭಾಗಗಳು</translation>
    </message>
    <message>
        <source>Ailments</source>
        <translation>ಕಾಯಿಲೆಗಳು</translation>
    </message>
    <message>
        <source>Rituals To Wear</source>
        <translation>ಧಾರಣ ವಿಧಾನ</translation>
    </message>
    <message>
        <source>Rudraksha</source>
        <translation>ರುದ್ರಾಕ್ಷಿ</translation>
    </message>
    <message>
        <source>Input Details</source>
        <translation>ನಿಮ್ಮ ವಿವರಗಳು</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>ಹೆಸರು: </translation>
    </message>
    <message>
        <source>Corresponding Ruling Planet: </source>
        <translation>ನಿಮ್ಮ ಪಾಶ್ಚಾತ್ಯ ಸೂರ್ಯ ರಾಶಿಯ ಅಧಿಪತಿ ಗ್ರಹ: </translation>
    </message>
    <message>
        <source>Corresponding Rudraksha: </source>
        <translation>ನಿಮಗೆ ಸೂಕ್ತ ರುದ್ರಾಕ್ಷಿ: </translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Discussion board link</source>
        <translation>ಚರ್ಚಾ ವೇದಿಕೆಯ ಕೊಂಡಿ</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>ಫಲಿತಾಂಶ</translation>
    </message>
    <message>
        <source>Sun Sign Details</source>
        <translation>ಪಾಶ್ಚಾತ್ಯ ಸೂರ್ಯ ರಾಶಿ ವಿವರ</translation>
    </message>
    <message>
        <source>Beadstar Results</source>
        <translation>Beadstar ಫಲಿತಾಂಶಗಳು</translation>
    </message>
    <message>
        <source>Beadstar results</source>
        <translation>Beadstar ಫಲಿತಾಂಶಗಳು</translation>
    </message>
    <message>
        <source>Reading report</source>
        <translation>ಫಲಿತಾಂಶದ ವರದಿ</translation>
    </message>
    <message>
        <source>Sun sign details</source>
        <translation>ಪಾಶ್ಚಾತ್ಯ ಸೂರ್ಯ ರಾಶಿಯ ವಿವರಗಳು</translation>
    </message>
    <message>
        <source>Sun sign picture</source>
        <translation>ಸೂರ್ಯ ರಾಶಿಯ ಚಿತ್ರ</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>ಧನು</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>ಭೂಮಿ</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>ನೆಪ್ಚೂನ್ ಮತ್ತು ಗುರು</translation>
    </message>
    <message>
        <source>5, 7</source>
        <translation>5, 7</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>ಮರೂನ್ ಮತ್ತು ಕಪ್ಪು</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>ಬುಧವಾರ</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>ಅಕ್ವಾಮರೀನ್</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>ಚರ</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>ಮೇಷ, ಧನು</translation>
    </message>
    <message>
        <source>Positive traits</source>
        <translation>ಧನಾತ್ಮಕ ಗುಣಗಳು</translation>
    </message>
    <message>
        <source>Negative traits</source>
        <translation>ಋಣಾತ್ಮಕ ಗುಣಗಳು</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>ಕೊಡುಗೆಗಳು</translation>
    </message>
    <message>
        <source>Fully branded copy offer</source>
        <translation>ಪೂರ್ಣ ಬ್ರ್ಯಾಂಡೆಡ್ ಪ್ರತಿಯ ಕೊಡುಗೆ</translation>
    </message>
    <message>
        <source>Co-branding offer</source>
        <translation>ಕೋ-ಬ್ರ್ಯಾಂಡಿಂಗ್ ಕೊಡುಗೆ</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>ಹಿಂದೆ (&amp;B)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ಹಿಂದೆ</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>ಉಳಿಸಿ (&amp;S)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ಉಳಿಸಿ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ಫೈಲ್ (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ಸಹಾಯ (&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>ನಿರ್ಗಮಿಸಿ (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>ಆನ್‌ಲೈನ್ ಸಹಾಯ (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>ನಮ್ಮ ವೆಬ್‌ಸೈಟ್ ನೋಡಿ (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>ತಂತ್ರಾಂಶ ಅಪ್‌ಡೇಟ್ ಪರಿಶೀಲಿಸಿ (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>ತಂತ್ರಾಂಶದ ಬಗ್ಗೆ (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>ದೇಣಿಗೆ ನೀಡಿ (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>ಉಳಿಸಿ… (&amp;S)</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language…</source>
        <translation>ಪ್ರೋಗ್ರಾಂನ ಭಾಷೆ ಬದಲಿಸಿ… (&amp;L)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ಅದು ಸಾಮಾನ್ಯ ಫೈಲ್ ಅಲ್ಲ</translation>
    </message>
    <message>
        <source>the system did not say why</source>
        <translation>ಸಿಸ್ಟಂ ಕಾರಣವನ್ನು ತಿಳಿಸಲಿಲ್ಲ</translation>
    </message>
    <message>
        <source>The settings could not be kept in %1: %2.</source>
        <translation>ಸೆಟ್ಟಿಂಗ್‌ಗಳನ್ನು ಫೈಲ್ %1 ನಲ್ಲಿ ಉಳಿಸಲಾಗಲಿಲ್ಲ: %2.</translation>
    </message>
</context>
<context>
    <name>SystemDesktop</name>
    <message>
        <source>The reading could not be printed.</source>
        <translation>ಫಲಿತಾಂಶವನ್ನು ಮುದ್ರಿಸಲಾಗಲಿಲ್ಲ.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>ಈ ತಂತ್ರಾಂಶಕ್ಕೆ ಹೊಸ ಅಪ್‌ಡೇಟ್ ಲಭ್ಯವಿರಬಹುದು<byte value="xd"/>ನೀವು ಅಪ್‌ಡೇಟ್‌ಗಾಗಿ ಪರಿಶೀಲಿಸಲು ಬಯಸುತ್ತೀರಾ?</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>Permission denied</source>
        <translation>ಅನುಮತಿ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>ಈ ಕಾರ್ಯಕ್ಕೆ ಅನುಮತಿ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>ಡಿಸ್ಕ್‌ನಲ್ಲಿ ಜಾಗ ಉಳಿದಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>ನಿಮಗೆ ನಿಗದಿಪಡಿಸಿದ ಡಿಸ್ಕ್ ಜಾಗ ತುಂಬಿದೆ</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>ಅಂತಹ ಫೈಲ್ ಅಥವಾ ಫೋಲ್ಡರ್ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>ಈ ಡಿಸ್ಕ್‌ನಿಂದ ಓದಲು ಮಾತ್ರ ಸಾಧ್ಯ, ಅದಕ್ಕೆ ಬರೆಯಲಾಗದು</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>ಫೈಲ್ ಹೆಸರು ತುಂಬಾ ಉದ್ದವಾಗಿದೆ</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>ಫೈಲ್ ಈಗಾಗಲೇ ಇದೆ</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>ಅದು ಒಂದು ಫೋಲ್ಡರ್</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>ಅದರ ಪಥದಲ್ಲಿನ ಒಂದು ಭಾಗ ಫೋಲ್ಡರ್ ಅಲ್ಲ</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>ಡಿಸ್ಕ್ ಓದುವಾಗ ಅಥವಾ ಬರೆಯುವಾಗ ದೋಷ ಉಂಟಾಯಿತು</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>ಫೈಲ್ ಅನುಮತಿಸಿದ ಗಾತ್ರಕ್ಕಿಂತ ದೊಡ್ಡದಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>ಅದರಿಂದ ಓದುತ್ತಿದ್ದ ಪ್ರೋಗ್ರಾಂ ನಿಂತುಹೋಗಿದೆ</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>ಒಂದರಿಂದ ಇನ್ನೊಂದಕ್ಕೆ ಸಾಗುವ ಕೊಂಡಿಗಳು ತುಂಬಾ ಹೆಚ್ಚಾಗಿವೆ</translation>
    </message>
</context>
<context>
    <name>beadstar::BeadstarApp</name>
    <message>
        <source>Application is already running</source>
        <translation>ಈ ಪ್ರೋಗ್ರಾಂ ಈಗಾಗಲೇ ಚಾಲನೆಯಲ್ಲಿದೆ</translation>
    </message>
</context>
<context>
    <name>beadstar::MainWindow</name>
    <message>
        <source>The reading %1 is no longer there, so it has been taken off the recent readings.</source>
        <translation>ಫಲಿತಾಂಶ %1 ಈಗ ಅಲ್ಲಿ ಇಲ್ಲ, ಆದ್ದರಿಂದ ಅದನ್ನು ಇತ್ತೀಚಿನ ಫಲಿತಾಂಶಗಳ ಪಟ್ಟಿಯಿಂದ ತೆಗೆದುಹಾಕಲಾಗಿದೆ.</translation>
    </message>
</context>
<context>
    <name>beadstar::ResultWindow</name>
    <message>
        <source>&amp;Print…</source>
        <translation>ಮುದ್ರಿಸಿ… (&amp;P)</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>ಮುದ್ರಣ ಮುನ್ನೋಟ… (&amp;V)</translation>
    </message>
    <message>
        <source>Export as P&amp;DF…</source>
        <translation>PDF ಆಗಿ ಉಳಿಸಿ… (&amp;D)</translation>
    </message>
    <message>
        <source>Export as Pict&amp;ure…</source>
        <translation>ಚಿತ್ರವಾಗಿ ಉಳಿಸಿ… (&amp;U)</translation>
    </message>
</context>
</TS>
