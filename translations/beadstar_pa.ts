<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pa">
<context>
    <name>AboutDialog</name>
    <message>
        <source>OK</source>
        <translation>ਠੀਕ ਹੈ</translation>
    </message>
    <message>
        <source>Beadstar icon</source>
        <translation>Beadstar ਆਈਕਨ</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>ਹੋਰ ਵੇਰਵਾ ਦੇਖੋ</translation>
    </message>
    <message>
        <source>Fully branded copy details</source>
        <translation>ਪੂਰੀ ਬ੍ਰਾਂਡਿਡ ਕਾਪੀ ਦਾ ਵੇਰਵਾ</translation>
    </message>
    <message>
        <source>Maker home page link</source>
        <translation>ਨਿਰਮਾਤਾ ਦੇ ਹੋਮ ਪੇਜ ਦਾ ਲਿੰਕ</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>ਵੰਡਣ ਵਾਲੀ ਲਕੀਰ</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>The file %1 could not be created: %2.</source>
        <translation>ਫ਼ਾਈਲ %1 ਬਣਾਈ ਨਹੀਂ ਜਾ ਸਕੀ: %2।</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>ਫ਼ਾਈਲ %1 ਵਿੱਚ ਲਿਖਿਆ ਨਹੀਂ ਜਾ ਸਕਿਆ: %2।</translation>
    </message>
    <message>
        <source>The file %1 could not be replaced: %2.</source>
        <translation>ਫ਼ਾਈਲ %1 ਨੂੰ ਬਦਲਿਆ ਨਹੀਂ ਜਾ ਸਕਿਆ: %2।</translation>
    </message>
    <message>
        <source>no program reads from it</source>
        <translation>ਕੋਈ ਵੀ ਪ੍ਰੋਗਰਾਮ ਇਸ ਵਿੱਚੋਂ ਨਹੀਂ ਪੜ੍ਹ ਰਿਹਾ</translation>
    </message>
    <message>
        <source>it is a link that another user left in a shared folder</source>
        <translation>ਇਹ ਇੱਕ ਲਿੰਕ ਹੈ, ਜੋ ਕਿਸੇ ਹੋਰ ਵਰਤੋਂਕਾਰ ਨੇ ਸਾਂਝੇ ਫ਼ੋਲਡਰ ਵਿੱਚ ਛੱਡਿਆ ਹੈ</translation>
    </message>
</context>
<context>
    <name>BirthDetails</name>
    <message>
        <source>Please Enter Your Name</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਆਪਣਾ ਨਾਂ ਦਰਜ ਕਰੋ</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਸਹੀ ਤਾਰੀਖ਼ ਜਾਂ ਮਹੀਨਾ ਚੁਣੋ!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਸਹੀ ਤਾਰੀਖ਼ ਜਾਂ ਮਹੀਨਾ ਚੁਣੋ !</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Please enter the birth date as YYYY-MM-DD.</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਜਨਮ ਮਿਤੀ YYYY-MM-DD ਦੇ ਰੂਪ ਵਿੱਚ ਦਰਜ ਕਰੋ।</translation>
    </message>
    <message>
        <source>The birth year must lie between %1 and %2.</source>
        <translation>ਜਨਮ ਦਾ ਸਾਲ %1 ਅਤੇ %2 ਦੇ ਵਿਚਕਾਰ ਹੋਣਾ ਚਾਹੀਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>The person&apos;s name.</source>
        <translation>ਵਿਅਕਤੀ ਦਾ ਨਾਂ।</translation>
    </message>
    <message>
        <source>The birth date, as YYYY-MM-DD.</source>
        <translation>ਜਨਮ ਮਿਤੀ, YYYY-MM-DD ਦੇ ਰੂਪ ਵਿੱਚ।</translation>
    </message>
    <message>
        <source>Write the reading as a PDF file instead of text.</source>
        <translation>ਫਲਾਦੇਸ਼ ਨੂੰ ਟੈਕਸਟ ਦੀ ਥਾਂ PDF ਫ਼ਾਈਲ ਵਜੋਂ ਲਿਖੋ।</translation>
    </message>
    <message>
        <source>A saved reading (.bsr) to open.</source>
        <translation>ਖੋਲ੍ਹਣ ਲਈ ਸੰਭਾਲਿਆ ਹੋਇਆ ਫਲਾਦੇਸ਼ (.bsr)।</translation>
    </message>
    <message>
        <source>Please give both --name and --birth-date.</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ --name ਅਤੇ --birth-date ਦੋਵੇਂ ਦਿਓ।</translation>
    </message>
    <message>
        <source>Only one saved reading can be opened at a time.</source>
        <translation>ਇੱਕ ਵਾਰ ਵਿੱਚ ਇੱਕੋ ਸੰਭਾਲਿਆ ਹੋਇਆ ਫਲਾਦੇਸ਼ ਖੋਲ੍ਹਿਆ ਜਾ ਸਕਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>A saved reading is opened in the program&apos;s windows, not with --name.</source>
        <translation>ਸੰਭਾਲਿਆ ਹੋਇਆ ਫਲਾਦੇਸ਼ ਪ੍ਰੋਗਰਾਮ ਦੀਆਂ ਵਿੰਡੋਆਂ ਵਿੱਚ ਖੁੱਲ੍ਹਦਾ ਹੈ, --name ਨਾਲ ਨਹੀਂ।</translation>
    </message>
    <message>
        <source>The reading was not written: %1</source>
        <translation>ਫਲਾਦੇਸ਼ ਲਿਖਿਆ ਨਹੀਂ ਜਾ ਸਕਿਆ: %1</translation>
    </message>
    <message>
        <source>Please give a file name after --pdf, or - for standard output.</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ --pdf ਤੋਂ ਬਾਅਦ ਫ਼ਾਈਲ ਦਾ ਨਾਂ ਦਿਓ, ਜਾਂ ਸਟੈਂਡਰਡ ਆਊਟਪੁੱਟ ਲਈ - ਦਿਓ।</translation>
    </message>
    <message>
        <source>Standard output could not be written: %1.</source>
        <translation>ਸਟੈਂਡਰਡ ਆਊਟਪੁੱਟ ’ਤੇ ਲਿਖਿਆ ਨਹੀਂ ਜਾ ਸਕਿਆ: %1।</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>ਨਾ DISPLAY ਸੈੱਟ ਹੈ, ਨਾ WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <translation>%1 ਸੈੱਟ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>no display could be reached</source>
        <translation>ਕਿਸੇ ਵੀ ਡਿਸਪਲੇ ਤੱਕ ਪਹੁੰਚ ਨਹੀਂ ਹੋ ਸਕੀ</translation>
    </message>
    <message>
        <source>The language of the reading and the windows: %1.</source>
        <translation>ਫਲਾਦੇਸ਼ ਅਤੇ ਵਿੰਡੋਆਂ ਦੀ ਭਾਸ਼ਾ: %1।</translation>
    </message>
    <message>
        <source>Beadstar does not speak &quot;%1&quot;; it speaks %2.</source>
        <translation>Beadstar ਵਿੱਚ &quot;%1&quot; ਭਾਸ਼ਾ ਉਪਲਬਧ ਨਹੀਂ ਹੈ; ਉਪਲਬਧ ਭਾਸ਼ਾਵਾਂ: %2।</translation>
    </message>
    <message>
        <source>Please give either --pdf or --png, not both.</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ --pdf ਜਾਂ --png ਵਿੱਚੋਂ ਇੱਕ ਹੀ ਦਿਓ, ਦੋਵੇਂ ਨਹੀਂ।</translation>
    </message>
    <message>
        <source>Please give a file name after --png, or - for standard output.</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ --png ਤੋਂ ਬਾਅਦ ਫ਼ਾਈਲ ਦਾ ਨਾਂ ਦਿਓ, ਜਾਂ ਸਟੈਂਡਰਡ ਆਊਟਪੁੱਟ ਲਈ - ਦਿਓ।</translation>
    </message>
    <message>
        <source>Write the reading as a PNG picture to share.</source>
        <translation>ਫਲਾਦੇਸ਼ ਨੂੰ ਸਾਂਝਾ ਕਰਨ ਲਈ PNG ਚਿੱਤਰ ਵਜੋਂ ਲਿਖੋ।</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters.</source>
        <translation>ਨਾਂ ਵਿੱਚ ਵੱਧ ਤੋਂ ਵੱਧ %1 ਅੱਖਰ ਹੋ ਸਕਦੇ ਹਨ।</translation>
    </message>
    <message>
        <source>Cannot show the windows: %1; without a display, beadstar --name NAME --birth-date YYYY-MM-DD prints a reading as text, with --pdf FILE added writes it as a PDF file, and with --png FILE added as a picture.</source>
        <translation>ਵਿੰਡੋਆਂ ਦਿਖਾਈਆਂ ਨਹੀਂ ਜਾ ਸਕਦੀਆਂ: %1; ਡਿਸਪਲੇ ਤੋਂ ਬਿਨਾਂ beadstar --name NAME --birth-date YYYY-MM-DD ਫਲਾਦੇਸ਼ ਨੂੰ ਟੈਕਸਟ ਵਜੋਂ ਦਿਖਾਉਂਦਾ ਹੈ, ਨਾਲ --pdf FILE ਜੋੜਨ ’ਤੇ ਇਸ ਨੂੰ PDF ਫ਼ਾਈਲ ਵਜੋਂ ਲਿਖਦਾ ਹੈ, ਅਤੇ --png FILE ਜੋੜਨ ’ਤੇ ਚਿੱਤਰ ਵਜੋਂ।</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>You like to be the center of attraction and feel most alive when others notice you. You are a born leader who takes charge and inspires people to follow. You are determined, and once you set a goal you pursue it with confidence until you reach it. Your warmth and pride make you stand out.</source>
        <translation>ਤੁਹਾਨੂੰ ਖਿੱਚ ਦਾ ਕੇਂਦਰ ਬਣੇ ਰਹਿਣਾ ਪਸੰਦ ਹੈ, ਅਤੇ ਜਦੋਂ ਦੂਜੇ ਤੁਹਾਡੇ ਵੱਲ ਧਿਆਨ ਦਿੰਦੇ ਹਨ, ਤਾਂ ਤੁਸੀਂ ਸਭ ਤੋਂ ਵੱਧ ਜਿਊਂਦੇ-ਜਾਗਦੇ ਮਹਿਸੂਸ ਕਰਦੇ ਹੋ। ਤੁਸੀਂ ਜਮਾਂਦਰੂ ਆਗੂ ਹੋ ਜੋ ਵਾਗਡੋਰ ਸੰਭਾਲਦੇ ਹੋ ਅਤੇ ਲੋਕਾਂ ਨੂੰ ਆਪਣੇ ਪਿੱਛੇ ਚੱਲਣ ਲਈ ਪ੍ਰੇਰਦੇ ਹੋ। ਤੁਸੀਂ ਦ੍ਰਿੜ੍ਹ ਇਰਾਦੇ ਵਾਲੇ ਹੋ, ਅਤੇ ਇੱਕ ਵਾਰ ਟੀਚਾ ਮਿੱਥ ਲਓ ਤਾਂ ਉਸ ਨੂੰ ਹਾਸਲ ਕਰਨ ਤੱਕ ਪੂਰੇ ਆਤਮ-ਵਿਸ਼ਵਾਸ ਨਾਲ ਉਸ ਦੇ ਪਿੱਛੇ ਲੱਗੇ ਰਹਿੰਦੇ ਹੋ। ਤੁਹਾਡਾ ਨਿੱਘ ਅਤੇ ਸਵੈਮਾਣ ਤੁਹਾਨੂੰ ਸਭ ਤੋਂ ਵੱਖਰੀ ਪਛਾਣ ਦਿੰਦੇ ਹਨ।</translation>
    </message>
    <message>
        <source>You are the silent types who think before you speak and act. You are caring and helpful, and you quietly look after the needs of the people around you. You have a strong spiritual side and an artistic gift that shows in all that you create.</source>
        <translation>ਤੁਸੀਂ ਸ਼ਾਂਤ ਸੁਭਾਅ ਦੇ ਲੋਕ ਹੋ ਜੋ ਬੋਲਣ ਅਤੇ ਕੁਝ ਕਰਨ ਤੋਂ ਪਹਿਲਾਂ ਸੋਚਦੇ ਹੋ। ਤੁਸੀਂ ਦੂਜਿਆਂ ਦਾ ਖ਼ਿਆਲ ਰੱਖਣ ਵਾਲੇ ਅਤੇ ਮਦਦਗਾਰ ਹੋ, ਅਤੇ ਚੁੱਪ-ਚਾਪ ਆਪਣੇ ਆਲੇ-ਦੁਆਲੇ ਦੇ ਲੋਕਾਂ ਦੀਆਂ ਲੋੜਾਂ ਦਾ ਧਿਆਨ ਰੱਖਦੇ ਹੋ। ਤੁਹਾਡਾ ਅਧਿਆਤਮਕ ਪੱਖ ਮਜ਼ਬੂਤ ਹੈ, ਅਤੇ ਤੁਹਾਡੇ ਵਿੱਚ ਅਜਿਹੀ ਕਲਾਤਮਕ ਪ੍ਰਤਿਭਾ ਹੈ ਜੋ ਤੁਹਾਡੀ ਹਰ ਰਚਨਾ ਵਿੱਚ ਝਲਕਦੀ ਹੈ।</translation>
    </message>
    <message>
        <source>You have a lot of energy and enthusiasm for whatever you decide to take on. You love to start new projects and are always the first to volunteer for a tough task. Challenges excite you rather than frighten you, and you often do your best work when the odds are against you.</source>
        <translation>ਤੁਸੀਂ ਜੋ ਵੀ ਕੰਮ ਹੱਥ ਵਿੱਚ ਲਓ, ਉਸ ਲਈ ਤੁਹਾਡੇ ਵਿੱਚ ਭਰਪੂਰ ਊਰਜਾ ਅਤੇ ਉਤਸ਼ਾਹ ਹੁੰਦਾ ਹੈ। ਨਵੇਂ ਕੰਮ ਸ਼ੁਰੂ ਕਰਨਾ ਤੁਹਾਨੂੰ ਬਹੁਤ ਪਸੰਦ ਹੈ, ਅਤੇ ਕਿਸੇ ਔਖੇ ਕੰਮ ਲਈ ਅੱਗੇ ਆਉਣ ਵਾਲਿਆਂ ਵਿੱਚ ਤੁਸੀਂ ਹਮੇਸ਼ਾ ਸਭ ਤੋਂ ਪਹਿਲਾਂ ਹੁੰਦੇ ਹੋ। ਚੁਣੌਤੀਆਂ ਤੁਹਾਨੂੰ ਡਰਾਉਂਦੀਆਂ ਨਹੀਂ, ਸਗੋਂ ਜੋਸ਼ ਨਾਲ ਭਰ ਦਿੰਦੀਆਂ ਹਨ, ਅਤੇ ਅਕਸਰ ਜਦੋਂ ਹਾਲਾਤ ਤੁਹਾਡੇ ਵਿਰੁੱਧ ਹੁੰਦੇ ਹਨ, ਉਦੋਂ ਹੀ ਤੁਸੀਂ ਆਪਣਾ ਸਭ ਤੋਂ ਵਧੀਆ ਕੰਮ ਕਰ ਦਿਖਾਉਂਦੇ ਹੋ।</translation>
    </message>
    <message>
        <source>You are very methodical and go by the book, planning each step before you take it. You are analytical and like to examine any problem from every possible angle. Your sharp intellect and love of learning make you a clear thinker and a trusted adviser.</source>
        <translation>ਤੁਸੀਂ ਹਰ ਕੰਮ ਬਹੁਤ ਤਰਤੀਬ ਨਾਲ ਅਤੇ ਨਿਯਮਾਂ ਅਨੁਸਾਰ ਕਰਦੇ ਹੋ, ਅਤੇ ਹਰ ਕਦਮ ਚੁੱਕਣ ਤੋਂ ਪਹਿਲਾਂ ਉਸ ਦੀ ਯੋਜਨਾ ਬਣਾਉਂਦੇ ਹੋ। ਤੁਹਾਡਾ ਦਿਮਾਗ਼ ਵਿਸ਼ਲੇਸ਼ਣ ਕਰਨ ਵਾਲਾ ਹੈ, ਅਤੇ ਤੁਸੀਂ ਕਿਸੇ ਵੀ ਸਮੱਸਿਆ ਨੂੰ ਹਰ ਸੰਭਵ ਪਾਸਿਓਂ ਪਰਖਣਾ ਪਸੰਦ ਕਰਦੇ ਹੋ। ਤੁਹਾਡੀ ਤਿੱਖੀ ਬੁੱਧੀ ਅਤੇ ਸਿੱਖਣ ਦੀ ਲਗਨ ਤੁਹਾਨੂੰ ਸਾਫ਼ ਸੋਚ ਵਾਲਾ ਵਿਅਕਤੀ ਅਤੇ ਭਰੋਸੇਯੋਗ ਸਲਾਹਕਾਰ ਬਣਾਉਂਦੀਆਂ ਹਨ।</translation>
    </message>
    <message>
        <source>You will know the answers to all the questions your friends bring to you, because you read widely and remember what you learn. You are optimistic and can see the good in every situation. Your wisdom, fairness and generosity make you a shining example for others to follow.</source>
        <translation>ਤੁਹਾਡੇ ਦੋਸਤ ਤੁਹਾਡੇ ਕੋਲ ਜੋ ਵੀ ਸਵਾਲ ਲੈ ਕੇ ਆਉਂਦੇ ਹਨ, ਤੁਸੀਂ ਉਨ੍ਹਾਂ ਸਾਰਿਆਂ ਦੇ ਜਵਾਬ ਜਾਣਦੇ ਹੋਵੋਗੇ, ਕਿਉਂਕਿ ਤੁਸੀਂ ਖ਼ੂਬ ਪੜ੍ਹਦੇ ਹੋ ਅਤੇ ਜੋ ਸਿੱਖਦੇ ਹੋ ਉਸ ਨੂੰ ਯਾਦ ਰੱਖਦੇ ਹੋ। ਤੁਸੀਂ ਆਸ਼ਾਵਾਦੀ ਹੋ ਅਤੇ ਹਰ ਹਾਲਤ ਵਿੱਚ ਚੰਗਿਆਈ ਦੇਖ ਲੈਂਦੇ ਹੋ। ਤੁਹਾਡੀ ਸਿਆਣਪ, ਨਿਆਂ-ਪਸੰਦੀ ਅਤੇ ਖੁੱਲ੍ਹਦਿਲੀ ਤੁਹਾਨੂੰ ਦੂਜਿਆਂ ਲਈ ਇੱਕ ਚਮਕਦੀ ਮਿਸਾਲ ਬਣਾਉਂਦੀਆਂ ਹਨ।</translation>
    </message>
    <message>
        <source>You are the fun people who love enjoying life to the full. You have a keen eye for beauty and always keep up with the latest fashion. You appreciate luxury, fine dining and elegant surroundings, and you bring charm and laughter to every gathering.</source>
        <translation>ਤੁਸੀਂ ਮੌਜ-ਮਸਤੀ ਪਸੰਦ ਲੋਕ ਹੋ ਜੋ ਜ਼ਿੰਦਗੀ ਦਾ ਭਰਪੂਰ ਆਨੰਦ ਮਾਣਨਾ ਚਾਹੁੰਦੇ ਹੋ। ਸੁੰਦਰਤਾ ਦੀ ਤੁਹਾਨੂੰ ਚੰਗੀ ਪਰਖ ਹੈ, ਅਤੇ ਤੁਸੀਂ ਹਮੇਸ਼ਾ ਨਵੇਂ ਤੋਂ ਨਵੇਂ ਫ਼ੈਸ਼ਨ ਨਾਲ ਚੱਲਦੇ ਹੋ। ਤੁਹਾਨੂੰ ਐਸ਼ੋ-ਆਰਾਮ, ਵਧੀਆ ਖਾਣ-ਪੀਣ ਅਤੇ ਸੁਚੱਜਾ ਮਾਹੌਲ ਪਸੰਦ ਹੈ, ਅਤੇ ਤੁਸੀਂ ਹਰ ਮਹਿਫ਼ਲ ਵਿੱਚ ਰੌਣਕ ਅਤੇ ਹਾਸਾ-ਠੱਠਾ ਲੈ ਆਉਂਦੇ ਹੋ।</translation>
    </message>
    <message>
        <source>You are very reliable and solid people. You are disciplined and patient, and you finish what you begin. Your practical approach to life helps you create lasting security. Others know they can always depend on you.</source>
        <translation>ਤੁਸੀਂ ਬਹੁਤ ਭਰੋਸੇਯੋਗ ਅਤੇ ਠੋਸ ਸ਼ਖ਼ਸੀਅਤ ਵਾਲੇ ਲੋਕ ਹੋ। ਤੁਸੀਂ ਅਨੁਸ਼ਾਸਨ ਵਿੱਚ ਰਹਿਣ ਵਾਲੇ ਅਤੇ ਧੀਰਜਵਾਨ ਹੋ, ਅਤੇ ਜੋ ਸ਼ੁਰੂ ਕਰਦੇ ਹੋ ਉਸ ਨੂੰ ਪੂਰਾ ਕਰਕੇ ਹੀ ਛੱਡਦੇ ਹੋ। ਜ਼ਿੰਦਗੀ ਪ੍ਰਤੀ ਤੁਹਾਡਾ ਵਿਹਾਰਕ ਨਜ਼ਰੀਆ ਤੁਹਾਨੂੰ ਸਥਾਈ ਸੁਰੱਖਿਆ ਬਣਾਉਣ ਵਿੱਚ ਮਦਦ ਕਰਦਾ ਹੈ। ਦੂਜੇ ਜਾਣਦੇ ਹਨ ਕਿ ਉਹ ਹਮੇਸ਼ਾ ਤੁਹਾਡੇ ’ਤੇ ਭਰੋਸਾ ਕਰ ਸਕਦੇ ਹਨ।</translation>
    </message>
    <message>
        <source>One Mukhi Rudraksha</source>
        <translation>ਇੱਕ ਮੁਖੀ ਰੁਦਰਾਕਸ਼</translation>
    </message>
    <message>
        <source>This is also known as Chandramukhi rudraksha as it is shaped like a half moon. The round one mukhi bead is truly rare, and the half moon form is the one most often worn. It is the symbol of Lord Shiva, the Supreme Creator, and stands for pure consciousness. The wearer gains a deep interest in spirituality and meditation and slowly rises above worldly desires and fears. It is believed to bring prosperity, wealth and respect, while teaching detachment from the things which money can buy.</source>
        <translation>ਇਸ ਨੂੰ ਚੰਦਰਮੁਖੀ ਰੁਦਰਾਕਸ਼ ਵੀ ਕਿਹਾ ਜਾਂਦਾ ਹੈ, ਕਿਉਂਕਿ ਇਸ ਦਾ ਆਕਾਰ ਅੱਧੇ ਚੰਦ ਵਰਗਾ ਹੁੰਦਾ ਹੈ। ਗੋਲ ਇੱਕ ਮੁਖੀ ਮਣਕਾ ਸੱਚਮੁੱਚ ਦੁਰਲੱਭ ਹੈ, ਅਤੇ ਜ਼ਿਆਦਾਤਰ ਅੱਧੇ ਚੰਦ ਦੇ ਆਕਾਰ ਵਾਲਾ ਇੱਕ ਮੁਖੀ ਹੀ ਧਾਰਨ ਕੀਤਾ ਜਾਂਦਾ ਹੈ। ਇਹ ਪਰਮ ਸਿਰਜਣਹਾਰ ਭਗਵਾਨ ਸ਼ਿਵ ਦਾ ਪ੍ਰਤੀਕ ਹੈ ਅਤੇ ਸ਼ੁੱਧ ਚੇਤਨਾ ਨੂੰ ਦਰਸਾਉਂਦਾ ਹੈ। ਇਸ ਨੂੰ ਧਾਰਨ ਕਰਨ ਵਾਲੇ ਦੀ ਅਧਿਆਤਮਕਤਾ ਅਤੇ ਧਿਆਨ ਵਿੱਚ ਡੂੰਘੀ ਰੁਚੀ ਜਾਗਦੀ ਹੈ, ਅਤੇ ਉਹ ਹੌਲੀ-ਹੌਲੀ ਦੁਨਿਆਵੀ ਇੱਛਾਵਾਂ ਅਤੇ ਡਰਾਂ ਤੋਂ ਉੱਪਰ ਉੱਠ ਜਾਂਦਾ ਹੈ। ਮੰਨਿਆ ਜਾਂਦਾ ਹੈ ਕਿ ਇਹ ਖ਼ੁਸ਼ਹਾਲੀ, ਧਨ ਅਤੇ ਮਾਣ-ਸਤਿਕਾਰ ਦਿਵਾਉਂਦਾ ਹੈ, ਅਤੇ ਨਾਲ ਹੀ ਉਨ੍ਹਾਂ ਚੀਜ਼ਾਂ ਤੋਂ ਨਿਰਮੋਹ ਵੀ ਸਿਖਾਉਂਦਾ ਹੈ ਜੋ ਪੈਸੇ ਨਾਲ ਖ਼ਰੀਦੀਆਂ ਜਾ ਸਕਦੀਆਂ ਹਨ।</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>ਸੂਰਜ</translation>
    </message>
    <message>
        <source>Lord Shiva</source>
        <translation>ਭਗਵਾਨ ਸ਼ਿਵ</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>ਸੋਮਵਾਰ</translation>
    </message>
    <message>
        <source>Aum Hreem Namah. Om Namah Shivaya</source>
        <translation>ਓਮ ਹ੍ਰੀਂ ਨਮਃ। ਓਮ ਨਮਃ ਸ਼ਿਵਾਯ</translation>
    </message>
    <message>
        <source>Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes</source>
        <translation>ਥਾਈਮਸ ਗ੍ਰੰਥੀ , ਦਿਲ, ਰੀੜ੍ਹ ਦੀ ਹੱਡੀ, ਡਾਇਆਫ੍ਰਾਮ, ਨਾੜਾਂ, ਖ਼ੂਨ, ਅੱਖਾਂ</translation>
    </message>
    <message>
        <source>Chronic Asthma, TB, Paralysis, Heart Problems, Mental Anxiety, Eye problems, Bone Pain, Headache</source>
        <translation>ਪੁਰਾਣਾ ਦਮਾ, ਟੀਬੀ, ਅਧਰੰਗ, ਦਿਲ ਦੇ ਰੋਗ, ਮਾਨਸਿਕ ਚਿੰਤਾ, ਅੱਖਾਂ ਦੀਆਂ ਸਮੱਸਿਆਵਾਂ, ਹੱਡੀਆਂ ਵਿੱਚ ਦਰਦ, ਸਿਰਦਰਦ</translation>
    </message>
    <message>
        <source>This should be capped with gold or silver and worn around the neck.</source>
        <translation>ਇਸ ਨੂੰ ਸੋਨੇ ਜਾਂ ਚਾਂਦੀ ਵਿੱਚ ਜੜਵਾ ਕੇ ਗਲ਼ੇ ਵਿੱਚ ਧਾਰਨ ਕਰਨਾ ਚਾਹੀਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>Two Mukhi Rudraksha</source>
        <translation>ਦੋ ਮੁਖੀ ਰੁਦਰਾਕਸ਼</translation>
    </message>
    <message>
        <source>This bead should be worn by people who face difficult relationships with a partner, a parent or a friend. It represents the union of Lord Shiva and Parvati and brings harmony between two people. It helps those who suffer from sleeplessness to find restful nights and a calmer mind. Kept in the home, it strengthens family unity and brings husband and wife closer together.</source>
        <translation>ਇਹ ਰੁਦਰਾਕਸ਼ ਉਨ੍ਹਾਂ ਲੋਕਾਂ ਨੂੰ ਧਾਰਨ ਕਰਨਾ ਚਾਹੀਦਾ ਹੈ ਜਿਨ੍ਹਾਂ ਦੇ ਆਪਣੇ ਜੀਵਨ-ਸਾਥੀ, ਮਾਤਾ-ਪਿਤਾ ਜਾਂ ਕਿਸੇ ਦੋਸਤ ਨਾਲ ਰਿਸ਼ਤਿਆਂ ਵਿੱਚ ਔਕੜਾਂ ਹੋਣ। ਇਹ ਭਗਵਾਨ ਸ਼ਿਵ ਅਤੇ ਮਾਤਾ ਪਾਰਵਤੀ ਦੇ ਮਿਲਾਪ ਦਾ ਪ੍ਰਤੀਕ ਹੈ ਅਤੇ ਦੋ ਲੋਕਾਂ ਵਿਚਕਾਰ ਇਕਸੁਰਤਾ ਲਿਆਉਂਦਾ ਹੈ। ਉਨੀਂਦਰੇ ਤੋਂ ਪੀੜਤ ਲੋਕਾਂ ਨੂੰ ਇਸ ਨਾਲ ਰਾਤ ਨੂੰ ਚੈਨ ਦੀ ਨੀਂਦ ਅਤੇ ਸ਼ਾਂਤ ਮਨ ਮਿਲਦਾ ਹੈ। ਘਰ ਵਿੱਚ ਰੱਖਣ ’ਤੇ ਇਹ ਪਰਿਵਾਰ ਦੀ ਏਕਤਾ ਨੂੰ ਮਜ਼ਬੂਤ ਕਰਦਾ ਹੈ ਅਤੇ ਪਤੀ-ਪਤਨੀ ਨੂੰ ਇੱਕ-ਦੂਜੇ ਦੇ ਹੋਰ ਨੇੜੇ ਲਿਆਉਂਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>ਚੰਦਰਮਾ</translation>
    </message>
    <message>
        <source>ArdhaNareeshwara</source>
        <translation>ਅਰਧਨਾਰੀਸ਼ਵਰ</translation>
    </message>
    <message>
        <source>Aum Namah</source>
        <translation>ਓਮ ਨਮਃ</translation>
    </message>
    <message>
        <source>Breasts, Stomach, Lymphatic System, Non Blood fluid systems, Perspiration, Sympathetic Nervous System, Saliva</source>
        <translation>ਛਾਤੀਆਂ, ਪੇਟ, ਲਸੀਕਾ ਪ੍ਰਣਾਲੀ, ਖ਼ੂਨ ਤੋਂ ਇਲਾਵਾ ਸਰੀਰ ਦੇ ਹੋਰ ਤਰਲ, ਪਸੀਨਾ, ਅਨੁਕੰਪੀ ਨਾੜੀ ਪ੍ਰਣਾਲੀ, ਲਾਰ</translation>
    </message>
    <message>
        <source>Impotency, Lack of Concentration, Renal Failure, Stress, Anxiety, Depression, Eye Problems, Mental Instability, Hysteria, Intestinal Disorder</source>
        <translation>ਨਪੁੰਸਕਤਾ, ਇਕਾਗਰਤਾ ਦੀ ਘਾਟ, ਗੁਰਦੇ ਖ਼ਰਾਬ ਹੋਣਾ, ਤਣਾਅ, ਚਿੰਤਾ, ਡਿਪਰੈਸ਼ਨ, ਅੱਖਾਂ ਦੇ ਰੋਗ, ਮਾਨਸਿਕ ਅਸਥਿਰਤਾ, ਹਿਸਟੀਰੀਆ, ਅੰਤੜੀਆਂ ਦੇ ਵਿਕਾਰ</translation>
    </message>
    <message>
        <source>Take three beads of 2 mukhi rudraksha and tie them on a red thread. Touch them to the idols of Lord Shiva and Parvati by chanting the mantra and then wear them around your neck.</source>
        <translation>2 ਮੁਖੀ ਰੁਦਰਾਕਸ਼ ਦੇ ਤਿੰਨ ਮਣਕੇ ਲੈ ਕੇ ਉਨ੍ਹਾਂ ਨੂੰ ਲਾਲ ਧਾਗੇ ਵਿੱਚ ਪਰੋ ਲਓ। ਮੰਤਰ ਦਾ ਜਾਪ ਕਰਦੇ ਹੋਏ ਉਨ੍ਹਾਂ ਨੂੰ ਭਗਵਾਨ ਸ਼ਿਵ ਅਤੇ ਮਾਤਾ ਪਾਰਵਤੀ ਦੀਆਂ ਮੂਰਤੀਆਂ ਨਾਲ ਛੁਹਾਓ, ਫਿਰ ਗਲ਼ੇ ਵਿੱਚ ਧਾਰਨ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Three Mukhi Rudraksha</source>
        <translation>ਤਿੰਨ ਮੁਖੀ ਰੁਦਰਾਕਸ਼</translation>
    </message>
    <message>
        <source>This is the symbol of Lord Brahma, Vishnu and Mahesh, and it is also linked with Agni, the god of fire. It burns away past mistakes and brings relief from mental illness, guilt and sadness. The wearer becomes more confident and finds lasting happiness. It also sharpens the mind and grants wisdom to those who seek it.</source>
        <translation>ਇਹ ਬ੍ਰਹਮਾ, ਵਿਸ਼ਨੂੰ ਅਤੇ ਮਹੇਸ਼ ਦਾ ਪ੍ਰਤੀਕ ਹੈ, ਅਤੇ ਇਸ ਦਾ ਸੰਬੰਧ ਅਗਨੀ ਦੇਵ ਨਾਲ ਵੀ ਹੈ। ਇਹ ਪਿਛਲੀਆਂ ਗ਼ਲਤੀਆਂ ਨੂੰ ਭਸਮ ਕਰ ਦਿੰਦਾ ਹੈ ਅਤੇ ਮਾਨਸਿਕ ਰੋਗ, ਦੋਸ਼-ਭਾਵਨਾ ਅਤੇ ਉਦਾਸੀ ਤੋਂ ਰਾਹਤ ਦਿਵਾਉਂਦਾ ਹੈ। ਇਸ ਨੂੰ ਧਾਰਨ ਕਰਨ ਵਾਲਾ ਵਧੇਰੇ ਆਤਮ-ਵਿਸ਼ਵਾਸੀ ਬਣਦਾ ਹੈ ਅਤੇ ਉਸ ਨੂੰ ਸਥਾਈ ਸੁੱਖ ਮਿਲਦਾ ਹੈ। ਇਹ ਬੁੱਧੀ ਨੂੰ ਵੀ ਤੇਜ਼ ਕਰਦਾ ਹੈ ਅਤੇ ਗਿਆਨ ਚਾਹੁਣ ਵਾਲਿਆਂ ਨੂੰ ਗਿਆਨ ਬਖ਼ਸ਼ਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>ਮੰਗਲ</translation>
    </message>
    <message>
        <source>God Agni</source>
        <translation>ਅਗਨੀ ਦੇਵ</translation>
    </message>
    <message>
        <source>Aum Kleem Namah, Om Namah Shivaya</source>
        <translation>ਓਮ ਕਲੀਂ ਨਮਃ, ਓਮ ਨਮਃ ਸ਼ਿਵਾਯ</translation>
    </message>
    <message>
        <source>Adrenal Glands, Sex Glands, Red Blood Cells, Stomach Disorders, Blood Pressure Disorders</source>
        <translation>ਐਡਰੀਨਲ ਗ੍ਰੰਥੀਆਂ, ਜਣਨ ਗ੍ਰੰਥੀਆਂ, ਲਾਲ ਲਹੂ ਕਣ, ਪੇਟ ਦੇ ਵਿਕਾਰ, ਬਲੱਡ ਪ੍ਰੈਸ਼ਰ ਦੇ ਵਿਕਾਰ</translation>
    </message>
    <message>
        <source>Depression, Schizophrenia, Psychosis, Blood Pressure, Menstruation, Mood Swings, Fever, Jaundice</source>
        <translation>ਡਿਪਰੈਸ਼ਨ, ਸਕਿਜ਼ੋਫ਼ਰੀਨੀਆ, ਮਨੋਰੋਗ, ਬਲੱਡ ਪ੍ਰੈਸ਼ਰ, ਮਾਹਵਾਰੀ ਦੀਆਂ ਸਮੱਸਿਆਵਾਂ, ਮੂਡ ਵਿੱਚ ਉਤਰਾਅ-ਚੜ੍ਹਾਅ, ਬੁਖ਼ਾਰ, ਪੀਲੀਆ</translation>
    </message>
    <message>
        <source>Take three beads of 3 mukhi rudraksha, wash it with Ganga Jal and unboiled milk. Wear them around your neck by chanting the mantra.</source>
        <translation>3 ਮੁਖੀ ਰੁਦਰਾਕਸ਼ ਦੇ ਤਿੰਨ ਮਣਕੇ ਲੈ ਕੇ ਉਨ੍ਹਾਂ ਨੂੰ ਗੰਗਾ ਜਲ ਅਤੇ ਕੱਚੇ ਦੁੱਧ ਨਾਲ ਧੋਵੋ। ਮੰਤਰ ਦਾ ਜਾਪ ਕਰਦੇ ਹੋਏ ਉਨ੍ਹਾਂ ਨੂੰ ਗਲ਼ੇ ਵਿੱਚ ਧਾਰਨ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Four Mukhi Rudraksha</source>
        <translation>ਚਾਰ ਮੁਖੀ ਰੁਦਰਾਕਸ਼</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Mercury. It stands for Lord Brahma, the creator, and the four Vedas. It is very good for students and teachers, as it improves memory, learning and speech. Writers and scientists also benefit from it. It encourages logical thinking and clear expression and helps the wearer overcome dullness of mind.</source>
        <translation>ਇਸ ਰੁਦਰਾਕਸ਼ ਨੂੰ ਬੁੱਧ ਗ੍ਰਹਿ ਦੇ ਮਾੜੇ ਪ੍ਰਭਾਵਾਂ ਦਾ ਉਪਾਅ ਮੰਨਿਆ ਜਾਂਦਾ ਹੈ। ਇਹ ਸ੍ਰਿਸ਼ਟੀ ਦੇ ਰਚਣਹਾਰ ਭਗਵਾਨ ਬ੍ਰਹਮਾ ਅਤੇ ਚਾਰੇ ਵੇਦਾਂ ਦਾ ਪ੍ਰਤੀਕ ਹੈ। ਇਹ ਵਿਦਿਆਰਥੀਆਂ ਅਤੇ ਅਧਿਆਪਕਾਂ ਲਈ ਬਹੁਤ ਚੰਗਾ ਹੈ, ਕਿਉਂਕਿ ਇਸ ਨਾਲ ਯਾਦ-ਸ਼ਕਤੀ, ਸਿੱਖਣ ਦੀ ਸਮਰੱਥਾ ਅਤੇ ਬੋਲ-ਬਾਣੀ ਵਿੱਚ ਸੁਧਾਰ ਹੁੰਦਾ ਹੈ। ਲੇਖਕਾਂ ਅਤੇ ਵਿਗਿਆਨੀਆਂ ਨੂੰ ਵੀ ਇਸ ਤੋਂ ਲਾਭ ਹੁੰਦਾ ਹੈ। ਇਹ ਤਰਕਸ਼ੀਲ ਸੋਚ ਅਤੇ ਸਪਸ਼ਟ ਪ੍ਰਗਟਾਵੇ ਨੂੰ ਹੁਲਾਰਾ ਦਿੰਦਾ ਹੈ ਅਤੇ ਧਾਰਨ ਕਰਨ ਵਾਲੇ ਨੂੰ ਮਨ ਦੀ ਸੁਸਤੀ ਤੋਂ ਉੱਭਰਨ ਵਿੱਚ ਮਦਦ ਕਰਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>ਬੁੱਧ</translation>
    </message>
    <message>
        <source>God Brahma</source>
        <translation>ਭਗਵਾਨ ਬ੍ਰਹਮਾ</translation>
    </message>
    <message>
        <source>Aum Hreem Namah</source>
        <translation>ਓਮ ਹ੍ਰੀਂ ਨਮਃ</translation>
    </message>
    <message>
        <source>Arms, Brain Disorders, Hands, Lungs, Sensory organs, Thyroid Glands</source>
        <translation>ਬਾਹਾਂ, ਦਿਮਾਗ਼ ਦੇ ਵਿਕਾਰ, ਹੱਥ, ਫੇਫੜੇ, ਗਿਆਨ ਇੰਦਰੀਆਂ, ਥਾਇਰਾਇਡ ਗ੍ਰੰਥੀਆਂ</translation>
    </message>
    <message>
        <source>Blood Circulation, Cough, Brain Disorders, Asthma, Respiratory Problems, Paralysis</source>
        <translation>ਖ਼ੂਨ ਦੇ ਦੌਰੇ ਦੀਆਂ ਸਮੱਸਿਆਵਾਂ, ਖੰਘ, ਦਿਮਾਗ਼ ਦੇ ਵਿਕਾਰ, ਦਮਾ, ਸਾਹ ਦੀਆਂ ਤਕਲੀਫ਼ਾਂ, ਅਧਰੰਗ</translation>
    </message>
    <message>
        <source>Take three beads of 4 mukhi rudraksha, wash it with Ganga Jal and unboiled milk and then paint it with sandalwood paste. Wear them around your neck by chanting the mantra.</source>
        <translation>4 ਮੁਖੀ ਰੁਦਰਾਕਸ਼ ਦੇ ਤਿੰਨ ਮਣਕੇ ਲੈ ਕੇ ਉਨ੍ਹਾਂ ਨੂੰ ਗੰਗਾ ਜਲ ਅਤੇ ਕੱਚੇ ਦੁੱਧ ਨਾਲ ਧੋਵੋ, ਫਿਰ ਉਨ੍ਹਾਂ ’ਤੇ ਚੰਦਨ ਦਾ ਲੇਪ ਲਗਾਓ। ਮੰਤਰ ਦਾ ਜਾਪ ਕਰਦੇ ਹੋਏ ਉਨ੍ਹਾਂ ਨੂੰ ਗਲ਼ੇ ਵਿੱਚ ਧਾਰਨ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Five Mukhi Rudraksha</source>
        <translation>ਪੰਜ ਮੁਖੀ ਰੁਦਰਾਕਸ਼</translation>
    </message>
    <message>
        <source>This is the most common rudraksh. This bead represents Kalagni Rudra, a form of Lord Shiva, and its five faces stand for the five elements of earth, water, fire, air and ether. It is believed to wash away the five sins of lust, anger, greed, attachment and ego. A rosary of 108 such beads is used for meditation and the chanting of mantras, and brings peace and good health.</source>
        <translation>ਇਹ ਸਭ ਤੋਂ ਆਮ ਰੁਦਰਾਕਸ਼ ਹੈ। ਇਹ ਭਗਵਾਨ ਸ਼ਿਵ ਦੇ ਇੱਕ ਰੂਪ, ਕਾਲਾਗਨੀ ਰੁਦਰ, ਦਾ ਪ੍ਰਤੀਕ ਹੈ, ਅਤੇ ਇਸ ਦੇ ਪੰਜ ਮੁਖ ਧਰਤੀ, ਜਲ, ਅਗਨੀ, ਵਾਯੂ ਅਤੇ ਆਕਾਸ਼, ਇਨ੍ਹਾਂ ਪੰਜ ਤੱਤਾਂ ਦੇ ਪ੍ਰਤੀਕ ਹਨ। ਮੰਨਿਆ ਜਾਂਦਾ ਹੈ ਕਿ ਇਹ ਕਾਮ, ਕ੍ਰੋਧ, ਲੋਭ, ਮੋਹ ਅਤੇ ਹੰਕਾਰ, ਇਨ੍ਹਾਂ ਪੰਜ ਪਾਪਾਂ ਨੂੰ ਧੋ ਦਿੰਦਾ ਹੈ। ਅਜਿਹੇ 108 ਮਣਕਿਆਂ ਦੀ ਮਾਲਾ ਧਿਆਨ ਅਤੇ ਮੰਤਰ ਜਾਪ ਲਈ ਵਰਤੀ ਜਾਂਦੀ ਹੈ, ਅਤੇ ਇਹ ਸ਼ਾਂਤੀ ਅਤੇ ਚੰਗੀ ਸਿਹਤ ਬਖ਼ਸ਼ਦੀ ਹੈ।</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>ਬ੍ਰਹਿਸਪਤੀ</translation>
    </message>
    <message>
        <source>Liver, Gallbladder, Pituitary Glands, Blood Pressure Disorders</source>
        <translation>ਜਿਗਰ, ਪਿੱਤੇ ਦੀ ਥੈਲੀ, ਪਿਟਿਊਟਰੀ ਗ੍ਰੰਥੀਆਂ, ਬਲੱਡ ਪ੍ਰੈਸ਼ਰ ਦੇ ਵਿਕਾਰ</translation>
    </message>
    <message>
        <source>Blood Pressure, Mental Instability, Obesity, Heart Problems, Stress, Anger Management, Diabetes, Piles, Neurotic Problems, Constipation</source>
        <translation>ਬਲੱਡ ਪ੍ਰੈਸ਼ਰ, ਮਾਨਸਿਕ ਅਸਥਿਰਤਾ, ਮੋਟਾਪਾ, ਦਿਲ ਦੇ ਰੋਗ, ਤਣਾਅ, ਹੱਦੋਂ ਵੱਧ ਗੁੱਸਾ, ਸ਼ੂਗਰ, ਬਵਾਸੀਰ, ਮਨੋਵਿਕਾਰ, ਕਬਜ਼</translation>
    </message>
    <message>
        <source>Take five beads of 5 mukhi rudraksha and tie them on a red thread. Touch them to the Shivalinga by chanting the mantra and then wear them around your neck.</source>
        <translation>5 ਮੁਖੀ ਰੁਦਰਾਕਸ਼ ਦੇ ਪੰਜ ਮਣਕੇ ਲੈ ਕੇ ਉਨ੍ਹਾਂ ਨੂੰ ਲਾਲ ਧਾਗੇ ਵਿੱਚ ਪਰੋ ਲਓ। ਮੰਤਰ ਦਾ ਜਾਪ ਕਰਦੇ ਹੋਏ ਉਨ੍ਹਾਂ ਨੂੰ ਸ਼ਿਵਲਿੰਗ ਨਾਲ ਛੁਹਾਓ, ਫਿਰ ਗਲ਼ੇ ਵਿੱਚ ਧਾਰਨ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Six Mukhi Rudraksha</source>
        <translation>ਛੇ ਮੁਖੀ ਰੁਦਰਾਕਸ਼</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Venus. It improves relationships and brings love, trust and harmony to married life. It also awakens creativity and helps artists, designers and performers.</source>
        <translation>ਇਸ ਰੁਦਰਾਕਸ਼ ਨੂੰ ਸ਼ੁੱਕਰ ਗ੍ਰਹਿ ਦੇ ਮਾੜੇ ਪ੍ਰਭਾਵਾਂ ਦਾ ਉਪਾਅ ਮੰਨਿਆ ਜਾਂਦਾ ਹੈ। ਇਹ ਰਿਸ਼ਤਿਆਂ ਨੂੰ ਬਿਹਤਰ ਬਣਾਉਂਦਾ ਹੈ ਅਤੇ ਵਿਆਹੁਤਾ ਜੀਵਨ ਵਿੱਚ ਪਿਆਰ, ਵਿਸ਼ਵਾਸ ਅਤੇ ਇਕਸੁਰਤਾ ਲਿਆਉਂਦਾ ਹੈ। ਇਹ ਸਿਰਜਣਾਤਮਕਤਾ ਨੂੰ ਵੀ ਜਗਾਉਂਦਾ ਹੈ ਅਤੇ ਕਲਾਕਾਰਾਂ, ਡਿਜ਼ਾਈਨਰਾਂ ਅਤੇ ਮੰਚ ਕਲਾਕਾਰਾਂ ਦੀ ਮਦਦ ਕਰਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>ਸ਼ੁੱਕਰ</translation>
    </message>
    <message>
        <source>Lord Kartikeya</source>
        <translation>ਭਗਵਾਨ ਕਾਰਤਿਕੇਯ</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah</source>
        <translation>ਓਮ ਹ੍ਰੀਂ ਹੁੰ ਨਮਃ</translation>
    </message>
    <message>
        <source>Neck, Kidneys, Throat, sexual organs, Thyroid Glands</source>
        <translation>ਗਰਦਨ, ਗੁਰਦੇ, ਗਲ਼ਾ, ਜਣਨ ਅੰਗ, ਥਾਇਰਾਇਡ ਗ੍ਰੰਥੀਆਂ</translation>
    </message>
    <message>
        <source>Epilepsy, Gynecological Problem, Hysteria, Reproductive Problems</source>
        <translation>ਮਿਰਗੀ, ਇਸਤਰੀ ਰੋਗ, ਹਿਸਟੀਰੀਆ, ਪ੍ਰਜਣਨ ਸੰਬੰਧੀ ਸਮੱਸਿਆਵਾਂ</translation>
    </message>
    <message>
        <source>Take three beads of 6 mukhi rudraksha and tie them on a red thread. You can wear them on your right hand.</source>
        <translation>6 ਮੁਖੀ ਰੁਦਰਾਕਸ਼ ਦੇ ਤਿੰਨ ਮਣਕੇ ਲੈ ਕੇ ਉਨ੍ਹਾਂ ਨੂੰ ਲਾਲ ਧਾਗੇ ਵਿੱਚ ਪਰੋ ਲਓ। ਤੁਸੀਂ ਇਨ੍ਹਾਂ ਨੂੰ ਸੱਜੇ ਹੱਥ ਵਿੱਚ ਧਾਰਨ ਕਰ ਸਕਦੇ ਹੋ।</translation>
    </message>
    <message>
        <source>Seven Mukhi Rudraksha</source>
        <translation>ਸੱਤ ਮੁਖੀ ਰੁਦਰਾਕਸ਼</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Saturn. It is blessed by Goddess Mahalaxmi, the giver of riches, and protects the health of the wearer. It is believed to bring name and fame, steady wealth and good fortune in business and trade.</source>
        <translation>ਇਸ ਰੁਦਰਾਕਸ਼ ਨੂੰ ਸ਼ਨੀ ਗ੍ਰਹਿ ਦੇ ਮਾੜੇ ਪ੍ਰਭਾਵਾਂ ਦਾ ਉਪਾਅ ਮੰਨਿਆ ਜਾਂਦਾ ਹੈ। ਇਸ ਉੱਤੇ ਧਨ ਦੀ ਦੇਵੀ ਮਹਾਲਕਸ਼ਮੀ ਦੀ ਕਿਰਪਾ ਹੈ, ਅਤੇ ਇਹ ਧਾਰਨ ਕਰਨ ਵਾਲੇ ਦੀ ਸਿਹਤ ਦੀ ਰੱਖਿਆ ਕਰਦਾ ਹੈ। ਮੰਨਿਆ ਜਾਂਦਾ ਹੈ ਕਿ ਇਹ ਨਾਮ-ਸ਼ੋਹਰਤ, ਟਿਕਾਊ ਧਨ ਅਤੇ ਕਾਰੋਬਾਰ-ਵਪਾਰ ਵਿੱਚ ਚੰਗੀ ਕਿਸਮਤ ਦਿਵਾਉਂਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>ਸ਼ਨੀ</translation>
    </message>
    <message>
        <source>Goddess Mahalaxmi</source>
        <translation>ਦੇਵੀ ਮਹਾਲਕਸ਼ਮੀ</translation>
    </message>
    <message>
        <source>Aum Hum Namah</source>
        <translation>ਓਮ ਹੁੰ ਨਮਃ</translation>
    </message>
    <message>
        <source>Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands, Impotency</source>
        <translation>ਤਿੱਲੀ, ਹੱਡੀਆਂ ਦਾ ਢਾਂਚਾ, ਨਰਮ ਹੱਡੀ, ਚਮੜੀ, ਪਿਟਿਊਟਰੀ ਗ੍ਰੰਥੀਆਂ, ਨਪੁੰਸਕਤਾ</translation>
    </message>
    <message>
        <source>Asthma, Pharyngitis, Impotency, Respiratory Disorder</source>
        <translation>ਦਮਾ, ਗਲ਼ੇ ਦੀ ਸੋਜ, ਨਪੁੰਸਕਤਾ, ਸਾਹ ਪ੍ਰਣਾਲੀ ਦੇ ਵਿਕਾਰ</translation>
    </message>
    <message>
        <source>Take three beads of 7 mukhi rudraksha and tie them on a red thread. Wear them around your neck or keep in your locker.</source>
        <translation>7 ਮੁਖੀ ਰੁਦਰਾਕਸ਼ ਦੇ ਤਿੰਨ ਮਣਕੇ ਲੈ ਕੇ ਉਨ੍ਹਾਂ ਨੂੰ ਲਾਲ ਧਾਗੇ ਵਿੱਚ ਪਰੋ ਲਓ। ਇਨ੍ਹਾਂ ਨੂੰ ਗਲ਼ੇ ਵਿੱਚ ਧਾਰਨ ਕਰੋ ਜਾਂ ਆਪਣੀ ਤਿਜੋਰੀ ਵਿੱਚ ਰੱਖੋ।</translation>
    </message>
    <message>
        <source>Eight Mukhi Rudraksha</source>
        <translation>ਅੱਠ ਮੁਖੀ ਰੁਦਰਾਕਸ਼</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Rahu. It is blessed by Lord Ganesh, the remover of obstacles. It brings stability of mind and clears confusion, doubt and fear. It also protects its wearer from litigation, from hidden enemies and from needless delays in success.</source>
        <translation>ਇਸ ਰੁਦਰਾਕਸ਼ ਨੂੰ ਰਾਹੂ ਦੇ ਮਾੜੇ ਪ੍ਰਭਾਵਾਂ ਦਾ ਉਪਾਅ ਮੰਨਿਆ ਜਾਂਦਾ ਹੈ। ਇਸ ਉੱਤੇ ਵਿਘਨਹਰਤਾ ਭਗਵਾਨ ਗਣੇਸ਼ ਦੀ ਕਿਰਪਾ ਹੈ। ਇਹ ਮਨ ਨੂੰ ਟਿਕਾਅ ਦਿੰਦਾ ਹੈ ਅਤੇ ਭੰਬਲਭੂਸੇ, ਸ਼ੱਕ ਅਤੇ ਡਰ ਨੂੰ ਦੂਰ ਕਰਦਾ ਹੈ। ਇਹ ਧਾਰਨ ਕਰਨ ਵਾਲੇ ਦੀ ਮੁਕੱਦਮੇਬਾਜ਼ੀ ਤੋਂ, ਲੁਕੇ ਹੋਏ ਦੁਸ਼ਮਣਾਂ ਤੋਂ ਅਤੇ ਸਫਲਤਾ ਵਿੱਚ ਹੋਣ ਵਾਲੀ ਬੇਲੋੜੀ ਦੇਰੀ ਤੋਂ ਵੀ ਰੱਖਿਆ ਕਰਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>ਲਾਗੂ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Lord Ganesh</source>
        <translation>ਭਗਵਾਨ ਗਣੇਸ਼</translation>
    </message>
    <message>
        <source>Aum Hum Namah, Om Ganeshaya Namah</source>
        <translation>ਓਮ ਹੁੰ ਨਮਃ, ਓਮ ਗਣੇਸ਼ਾਯ ਨਮਃ</translation>
    </message>
    <message>
        <source>Lungs , Feet, Skin, Eyes</source>
        <translation>ਫੇਫੜੇ , ਪੈਰ, ਚਮੜੀ, ਅੱਖਾਂ</translation>
    </message>
    <message>
        <source>Stomachache, Stress, Skin diseases, Anxiety, Sleep Disorders</source>
        <translation>ਪੇਟ ਦਰਦ, ਤਣਾਅ, ਚਮੜੀ ਦੇ ਰੋਗ, ਚਿੰਤਾ, ਨੀਂਦ ਸੰਬੰਧੀ ਵਿਕਾਰ</translation>
    </message>
    <message>
        <source>Wear only one bead of 8 mukhi rudraksh on thread / gold / silver.</source>
        <translation>8 ਮੁਖੀ ਰੁਦਰਾਕਸ਼ ਦਾ ਸਿਰਫ਼ ਇੱਕ ਮਣਕਾ ਧਾਗੇ / ਸੋਨੇ / ਚਾਂਦੀ ਵਿੱਚ ਧਾਰਨ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Nine Mukhi Rudraksha</source>
        <translation>ਨੌਂ ਮੁਖੀ ਰੁਦਰਾਕਸ਼</translation>
    </message>
    <message>
        <source>This bead improves mental activity. This bead controls the nine senses and is blessed by the nine forms of Goddess Durga, who grant the wearer power, courage and fearlessness. It improves concentration and steadies a wandering mind. It also reduces the ill effects of Ketu and brings success in every new endeavor.</source>
        <translation>ਇਹ ਰੁਦਰਾਕਸ਼ ਮਾਨਸਿਕ ਸਰਗਰਮੀ ਵਧਾਉਂਦਾ ਹੈ। ਇਹ ਨੌਂ ਇੰਦਰੀਆਂ ਨੂੰ ਕਾਬੂ ਵਿੱਚ ਰੱਖਦਾ ਹੈ ਅਤੇ ਇਸ ਉੱਤੇ ਦੇਵੀ ਦੁਰਗਾ ਦੇ ਨੌਂ ਰੂਪਾਂ ਦੀ ਕਿਰਪਾ ਹੈ, ਜੋ ਧਾਰਨ ਕਰਨ ਵਾਲੇ ਨੂੰ ਸ਼ਕਤੀ, ਹੌਸਲਾ ਅਤੇ ਨਿਡਰਤਾ ਬਖ਼ਸ਼ਦੇ ਹਨ। ਇਹ ਇਕਾਗਰਤਾ ਵਧਾਉਂਦਾ ਹੈ ਅਤੇ ਭਟਕਦੇ ਮਨ ਨੂੰ ਟਿਕਾਉਂਦਾ ਹੈ। ਇਹ ਕੇਤੂ ਦੇ ਮਾੜੇ ਪ੍ਰਭਾਵਾਂ ਨੂੰ ਵੀ ਘਟਾਉਂਦਾ ਹੈ ਅਤੇ ਹਰ ਨਵੇਂ ਉੱਦਮ ਵਿੱਚ ਸਫਲਤਾ ਦਿਵਾਉਂਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>Goddess Durga</source>
        <translation>ਦੇਵੀ ਦੁਰਗਾ</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah,Nav Durgayai Namah</source>
        <translation>ਓਮ ਹ੍ਰੀਂ ਹੁੰ ਨਮਃ,ਨਵਦੁਰਗਾਯੈ ਨਮਃ</translation>
    </message>
    <message>
        <source>Lungs , Skin, Eyes</source>
        <translation>ਫੇਫੜੇ , ਚਮੜੀ, ਅੱਖਾਂ</translation>
    </message>
    <message>
        <source>Skin Problems, Body Pain, Fever, Bowel Problems</source>
        <translation>ਚਮੜੀ ਦੀਆਂ ਸਮੱਸਿਆਵਾਂ, ਸਰੀਰ ਦਰਦ, ਬੁਖ਼ਾਰ, ਅੰਤੜੀਆਂ ਦੀਆਂ ਸਮੱਸਿਆਵਾਂ</translation>
    </message>
    <message>
        <source>Wear only one bead of 9 mukhi rudraksh capped with gold or silver on a red thread.</source>
        <translation>9 ਮੁਖੀ ਰੁਦਰਾਕਸ਼ ਦਾ ਸਿਰਫ਼ ਇੱਕ ਮਣਕਾ ਸੋਨੇ ਜਾਂ ਚਾਂਦੀ ਵਿੱਚ ਜੜਵਾ ਕੇ ਲਾਲ ਧਾਗੇ ਵਿੱਚ ਧਾਰਨ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Ten Mukhi Rudraksha</source>
        <translation>ਦਸ ਮੁਖੀ ਰੁਦਰਾਕਸ਼</translation>
    </message>
    <message>
        <source>This bead has a strong effect to overcome misfortunes and the ill effects of all nine planets. It is blessed by Lord Vishnu, the preserver, and protects the wearer from evil, black magic and bad dreams. It also brings courage and peace of mind in difficult times.</source>
        <translation>ਇਹ ਰੁਦਰਾਕਸ਼ ਮਾੜੀ ਕਿਸਮਤ ਅਤੇ ਸਾਰੇ ਨੌਂ ਗ੍ਰਹਿਆਂ ਦੇ ਮਾੜੇ ਪ੍ਰਭਾਵਾਂ ’ਤੇ ਕਾਬੂ ਪਾਉਣ ਵਿੱਚ ਬਹੁਤ ਅਸਰਦਾਰ ਹੈ। ਇਸ ਉੱਤੇ ਜਗਤ ਦੇ ਪਾਲਣਹਾਰ ਭਗਵਾਨ ਵਿਸ਼ਨੂੰ ਦੀ ਕਿਰਪਾ ਹੈ, ਅਤੇ ਇਹ ਧਾਰਨ ਕਰਨ ਵਾਲੇ ਦੀ ਬੁਰੀਆਂ ਸ਼ਕਤੀਆਂ, ਕਾਲੇ ਜਾਦੂ ਅਤੇ ਭੈੜੇ ਸੁਪਨਿਆਂ ਤੋਂ ਰੱਖਿਆ ਕਰਦਾ ਹੈ। ਇਹ ਔਖੇ ਸਮੇਂ ਵਿੱਚ ਹੌਸਲਾ ਅਤੇ ਮਨ ਦੀ ਸ਼ਾਂਤੀ ਵੀ ਦਿੰਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>ਐਤਵਾਰ</translation>
    </message>
    <message>
        <source>Aum Hreem Namah, Shree Narayanaaye Namah, Shree Vishnavai Namah</source>
        <translation>ਓਮ ਹ੍ਰੀਂ ਨਮਃ, ਸ੍ਰੀ ਨਾਰਾਇਣਾਯ ਨਮਃ, ਸ੍ਰੀ ਵਿਸ਼ਣਵੇ ਨਮਃ</translation>
    </message>
    <message>
        <source>Brain , Skin, Blood</source>
        <translation>ਦਿਮਾਗ਼ , ਚਮੜੀ, ਖ਼ੂਨ</translation>
    </message>
    <message>
        <source>Hormonal Imbalance, Whooping Cough</source>
        <translation>ਹਾਰਮੋਨ ਅਸੰਤੁਲਨ, ਕਾਲੀ ਖੰਘ</translation>
    </message>
    <message>
        <source>Wear only one bead of 10 mukhi rudraksh capped with gold or silver on a red thread.</source>
        <translation>10 ਮੁਖੀ ਰੁਦਰਾਕਸ਼ ਦਾ ਸਿਰਫ਼ ਇੱਕ ਮਣਕਾ ਸੋਨੇ ਜਾਂ ਚਾਂਦੀ ਵਿੱਚ ਜੜਵਾ ਕੇ ਲਾਲ ਧਾਗੇ ਵਿੱਚ ਧਾਰਨ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Eleven Mukhi Rudraksha</source>
        <translation>ਗਿਆਰਾਂ ਮੁਖੀ ਰੁਦਰਾਕਸ਼</translation>
    </message>
    <message>
        <source>This bead is also known as the &apos;Ekadash Rudra&apos; bead, as it stands for the eleven forms of Lord Shiva. It is blessed by Lord Hanuman and gives the wearer great courage, strength and self-confidence. It sharpens judgment and helps in making wise decisions. It is also believed to free the wearer from addictions and harmful habits and to protect against accidents.</source>
        <translation>ਇਸ ਰੁਦਰਾਕਸ਼ ਨੂੰ &apos;ਏਕਾਦਸ਼ ਰੁਦਰ&apos; ਵੀ ਕਿਹਾ ਜਾਂਦਾ ਹੈ, ਕਿਉਂਕਿ ਇਹ ਭਗਵਾਨ ਸ਼ਿਵ ਦੇ ਗਿਆਰਾਂ ਰੂਪਾਂ ਦਾ ਪ੍ਰਤੀਕ ਹੈ। ਇਸ ਉੱਤੇ ਭਗਵਾਨ ਹਨੂਮਾਨ ਦੀ ਕਿਰਪਾ ਹੈ, ਅਤੇ ਇਹ ਧਾਰਨ ਕਰਨ ਵਾਲੇ ਨੂੰ ਅਥਾਹ ਹੌਸਲਾ, ਬਲ ਅਤੇ ਆਤਮ-ਵਿਸ਼ਵਾਸ ਦਿੰਦਾ ਹੈ। ਇਹ ਪਰਖਣ ਦੀ ਸਮਰੱਥਾ ਨੂੰ ਤਿੱਖਾ ਕਰਦਾ ਹੈ ਅਤੇ ਸਿਆਣਪ ਭਰੇ ਫ਼ੈਸਲੇ ਲੈਣ ਵਿੱਚ ਮਦਦ ਕਰਦਾ ਹੈ। ਇਹ ਵੀ ਮੰਨਿਆ ਜਾਂਦਾ ਹੈ ਕਿ ਇਹ ਧਾਰਨ ਕਰਨ ਵਾਲੇ ਨੂੰ ਨਸ਼ਿਆਂ ਅਤੇ ਨੁਕਸਾਨਦੇਹ ਆਦਤਾਂ ਤੋਂ ਛੁਟਕਾਰਾ ਦਿਵਾਉਂਦਾ ਹੈ ਅਤੇ ਹਾਦਸਿਆਂ ਤੋਂ ਬਚਾਉਂਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>Lord Hanuman</source>
        <translation>ਭਗਵਾਨ ਹਨੂਮਾਨ</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah.Om Shree Rudray Namah</source>
        <translation>ਓਮ ਹ੍ਰੀਂ ਹੁੰ ਨਮਃ।ਓਮ ਸ੍ਰੀ ਰੁਦਰਾਯ ਨਮਃ</translation>
    </message>
    <message>
        <source>Nervous System Disorders</source>
        <translation>ਨਾੜੀ ਪ੍ਰਣਾਲੀ ਦੇ ਵਿਕਾਰ</translation>
    </message>
    <message>
        <source>Body Pain, Back Ache, Liver Diseases</source>
        <translation>ਸਰੀਰ ਦਰਦ, ਲੱਕ ਦਰਦ, ਜਿਗਰ ਦੇ ਰੋਗ</translation>
    </message>
    <message>
        <source>Wear only one bead of 11 mukhi rudraksh capped with gold or silver on a red thread after touching to Shivalinga with chanting of mantra.</source>
        <translation>11 ਮੁਖੀ ਰੁਦਰਾਕਸ਼ ਦਾ ਸਿਰਫ਼ ਇੱਕ ਮਣਕਾ ਸੋਨੇ ਜਾਂ ਚਾਂਦੀ ਵਿੱਚ ਜੜਵਾ ਕੇ, ਮੰਤਰ ਜਾਪ ਨਾਲ ਸ਼ਿਵਲਿੰਗ ਨੂੰ ਛੁਹਾਉਣ ਤੋਂ ਬਾਅਦ ਲਾਲ ਧਾਗੇ ਵਿੱਚ ਧਾਰਨ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Twelve Mukhi Rudraksha</source>
        <translation>ਬਾਰਾਂ ਮੁਖੀ ਰੁਦਰਾਕਸ਼</translation>
    </message>
    <message>
        <source>This bead is good for people who are in public office, government service or business. It is blessed by the Sun and gives the wearer the radiance and confidence to rule. It guards them against enemies and accidents and brings material gains.</source>
        <translation>ਇਹ ਰੁਦਰਾਕਸ਼ ਜਨਤਕ ਅਹੁਦੇ, ਸਰਕਾਰੀ ਨੌਕਰੀ ਜਾਂ ਕਾਰੋਬਾਰ ਨਾਲ ਜੁੜੇ ਲੋਕਾਂ ਲਈ ਚੰਗਾ ਹੈ। ਇਸ ਉੱਤੇ ਸੂਰਜ ਦੇਵ ਦੀ ਕਿਰਪਾ ਹੈ, ਅਤੇ ਇਹ ਧਾਰਨ ਕਰਨ ਵਾਲੇ ਨੂੰ ਰਾਜ ਕਰਨ ਦਾ ਤੇਜ ਅਤੇ ਆਤਮ-ਵਿਸ਼ਵਾਸ ਦਿੰਦਾ ਹੈ। ਇਹ ਦੁਸ਼ਮਣਾਂ ਅਤੇ ਹਾਦਸਿਆਂ ਤੋਂ ਰੱਖਿਆ ਕਰਦਾ ਹੈ ਅਤੇ ਪਦਾਰਥਕ ਲਾਭ ਦਿਵਾਉਂਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>Lord Sun</source>
        <translation>ਸੂਰਜ ਦੇਵ</translation>
    </message>
    <message>
        <source>Aum Kraum Ksaum Raum Namah, Shree Suryay Namah</source>
        <translation>ਓਮ ਕ੍ਰੌਂ ਕਸ਼ੌਂ ਰੌਂ ਨਮਃ, ਸ੍ਰੀ ਸੂਰਯਾਯ ਨਮਃ</translation>
    </message>
    <message>
        <source>Anxiety, Mental Illness, Bone Diseases, Rickets, Osteoporosis</source>
        <translation>ਚਿੰਤਾ, ਮਾਨਸਿਕ ਰੋਗ, ਹੱਡੀਆਂ ਦੇ ਰੋਗ, ਸੋਕੜਾ, ਓਸਟੀਓਪੋਰੋਸਿਸ</translation>
    </message>
    <message>
        <source>Wear only one bead of 12 mukhi rudraksh capped with gold or silver on a red thread with chanting of mantra.</source>
        <translation>12 ਮੁਖੀ ਰੁਦਰਾਕਸ਼ ਦਾ ਸਿਰਫ਼ ਇੱਕ ਮਣਕਾ ਸੋਨੇ ਜਾਂ ਚਾਂਦੀ ਵਿੱਚ ਜੜਵਾ ਕੇ, ਮੰਤਰ ਜਾਪ ਨਾਲ ਲਾਲ ਧਾਗੇ ਵਿੱਚ ਧਾਰਨ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Thirteen Mukhi Rudraksha</source>
        <translation>ਤੇਰਾਂ ਮੁਖੀ ਰੁਦਰਾਕਸ਼</translation>
    </message>
    <message>
        <source>This bead is significant of love, beauty and attraction. It is blessed by Lord Kamadeva, the god of love, and makes the wearer charming and attractive to others. It is believed to have great curing powers and to give authority and success to those in the arts, in business and in public life.</source>
        <translation>ਇਹ ਰੁਦਰਾਕਸ਼ ਪਿਆਰ, ਸੁੰਦਰਤਾ ਅਤੇ ਖਿੱਚ ਦਾ ਪ੍ਰਤੀਕ ਹੈ। ਇਸ ਉੱਤੇ ਪਿਆਰ ਦੇ ਦੇਵਤਾ ਕਾਮਦੇਵ ਦੀ ਕਿਰਪਾ ਹੈ, ਅਤੇ ਇਹ ਧਾਰਨ ਕਰਨ ਵਾਲੇ ਨੂੰ ਮਨਮੋਹਕ ਅਤੇ ਦੂਜਿਆਂ ਲਈ ਆਕਰਸ਼ਕ ਬਣਾਉਂਦਾ ਹੈ। ਮੰਨਿਆ ਜਾਂਦਾ ਹੈ ਕਿ ਇਸ ਵਿੱਚ ਰੋਗ ਦੂਰ ਕਰਨ ਦੀ ਵੱਡੀ ਸ਼ਕਤੀ ਹੈ, ਅਤੇ ਇਹ ਕਲਾ, ਵਪਾਰ ਅਤੇ ਜਨਤਕ ਜੀਵਨ ਨਾਲ ਜੁੜੇ ਲੋਕਾਂ ਨੂੰ ਰੁਤਬਾ ਅਤੇ ਸਫਲਤਾ ਦਿਵਾਉਂਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>Lord Kamadeva</source>
        <translation>ਭਗਵਾਨ ਕਾਮਦੇਵ</translation>
    </message>
    <message>
        <source>Neck, Kidneys, Throat, Sexual organs, Thyroid Glands</source>
        <translation>ਗਰਦਨ, ਗੁਰਦੇ, ਗਲ਼ਾ, ਜਣਨ ਅੰਗ, ਥਾਇਰਾਇਡ ਗ੍ਰੰਥੀਆਂ</translation>
    </message>
    <message>
        <source>Muscle Diseases</source>
        <translation>ਮਾਸਪੇਸ਼ੀਆਂ ਦੇ ਰੋਗ</translation>
    </message>
    <message>
        <source>Wear only one bead of 13 mukhi rudraksh on a red thread after washing with spring water or unboiled milk with chanting of mantra.</source>
        <translation>13 ਮੁਖੀ ਰੁਦਰਾਕਸ਼ ਦਾ ਸਿਰਫ਼ ਇੱਕ ਮਣਕਾ ਚਸ਼ਮੇ ਦੇ ਪਾਣੀ ਜਾਂ ਕੱਚੇ ਦੁੱਧ ਨਾਲ ਧੋ ਕੇ, ਮੰਤਰ ਜਾਪ ਨਾਲ ਲਾਲ ਧਾਗੇ ਵਿੱਚ ਧਾਰਨ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Fourteen Mukhi Rudraksha</source>
        <translation>ਚੌਦਾਂ ਮੁਖੀ ਰੁਦਰਾਕਸ਼</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Saturn. It is also known as Deva Mani, the divine gem, and is believed to come from the third eye of Lord Shiva. It is very helpful in brain illnesses and keeps the mind clear and alert. It awakens the sixth sense and the power of visualization, so the wearer can foresee events and make the best decisions. It brings an end to family disputes and creates lasting peace at home. It also protects the wearer from danger, misfortune and negative energy.</source>
        <translation>ਇਸ ਰੁਦਰਾਕਸ਼ ਨੂੰ ਸ਼ਨੀ ਗ੍ਰਹਿ ਦੇ ਮਾੜੇ ਪ੍ਰਭਾਵਾਂ ਦਾ ਉਪਾਅ ਮੰਨਿਆ ਜਾਂਦਾ ਹੈ। ਇਸ ਨੂੰ ਦੇਵ ਮਣੀ, ਯਾਨੀ ਦੈਵੀ ਰਤਨ, ਵੀ ਕਿਹਾ ਜਾਂਦਾ ਹੈ, ਅਤੇ ਮੰਨਿਆ ਜਾਂਦਾ ਹੈ ਕਿ ਇਸ ਦੀ ਉਤਪਤੀ ਭਗਵਾਨ ਸ਼ਿਵ ਦੇ ਤੀਜੇ ਨੇਤਰ ਤੋਂ ਹੋਈ ਹੈ। ਦਿਮਾਗ਼ ਦੇ ਰੋਗਾਂ ਵਿੱਚ ਇਹ ਬਹੁਤ ਸਹਾਈ ਹੈ ਅਤੇ ਮਨ ਨੂੰ ਸਾਫ਼ ਅਤੇ ਚੌਕਸ ਰੱਖਦਾ ਹੈ। ਇਹ ਛੇਵੀਂ ਇੰਦਰੀ ਅਤੇ ਕਲਪਨਾ-ਸ਼ਕਤੀ ਨੂੰ ਜਗਾਉਂਦਾ ਹੈ, ਜਿਸ ਨਾਲ ਧਾਰਨ ਕਰਨ ਵਾਲਾ ਘਟਨਾਵਾਂ ਦਾ ਪਹਿਲਾਂ ਹੀ ਅੰਦਾਜ਼ਾ ਲਾ ਕੇ ਸਭ ਤੋਂ ਵਧੀਆ ਫ਼ੈਸਲੇ ਲੈ ਸਕਦਾ ਹੈ। ਇਹ ਪਰਿਵਾਰਕ ਝਗੜਿਆਂ ਦਾ ਅੰਤ ਕਰਦਾ ਹੈ ਅਤੇ ਘਰ ਵਿੱਚ ਸਥਾਈ ਸ਼ਾਂਤੀ ਲਿਆਉਂਦਾ ਹੈ। ਇਹ ਧਾਰਨ ਕਰਨ ਵਾਲੇ ਦੀ ਖ਼ਤਰੇ, ਮਾੜੀ ਕਿਸਮਤ ਅਤੇ ਨਕਾਰਾਤਮਕ ਊਰਜਾ ਤੋਂ ਵੀ ਰੱਖਿਆ ਕਰਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands</source>
        <translation>ਤਿੱਲੀ, ਹੱਡੀਆਂ ਦਾ ਢਾਂਚਾ, ਨਰਮ ਹੱਡੀ, ਚਮੜੀ, ਪਿਟਿਊਟਰੀ ਗ੍ਰੰਥੀਆਂ</translation>
    </message>
    <message>
        <source>Brain Diseases</source>
        <translation>ਦਿਮਾਗ਼ ਦੇ ਰੋਗ</translation>
    </message>
    <message>
        <source>Wear only one bead of 14 mukhi rudraksh capped with gold or silver on a red thread or keep in the place of worship.</source>
        <translation>14 ਮੁਖੀ ਰੁਦਰਾਕਸ਼ ਦਾ ਸਿਰਫ਼ ਇੱਕ ਮਣਕਾ ਸੋਨੇ ਜਾਂ ਚਾਂਦੀ ਵਿੱਚ ਜੜਵਾ ਕੇ ਲਾਲ ਧਾਗੇ ਵਿੱਚ ਧਾਰਨ ਕਰੋ, ਜਾਂ ਇਸ ਨੂੰ ਪੂਜਾ ਸਥਾਨ ’ਤੇ ਰੱਖੋ।</translation>
    </message>
    <message>
        <source>Fifteen Mukhi Rudraksha</source>
        <translation>ਪੰਦਰਾਂ ਮੁਖੀ ਰੁਦਰਾਕਸ਼</translation>
    </message>
    <message>
        <source>This bead improves your intuitive and psychic thinking. It fills the wearer with energy and helps them speak clearly and with ease.</source>
        <translation>ਇਹ ਰੁਦਰਾਕਸ਼ ਤੁਹਾਡੀ ਅੰਤਰ-ਦ੍ਰਿਸ਼ਟੀ ਅਤੇ ਅਤੀਂਦਰੀ ਸੋਝੀ ਨੂੰ ਵਧਾਉਂਦਾ ਹੈ। ਇਹ ਧਾਰਨ ਕਰਨ ਵਾਲੇ ਨੂੰ ਊਰਜਾ ਨਾਲ ਭਰ ਦਿੰਦਾ ਹੈ ਅਤੇ ਉਸ ਨੂੰ ਸਾਫ਼ ਅਤੇ ਸਹਿਜ ਢੰਗ ਨਾਲ ਬੋਲਣ ਵਿੱਚ ਮਦਦ ਕਰਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>Lord Pashupati</source>
        <translation>ਭਗਵਾਨ ਪਸ਼ੂਪਤੀ</translation>
    </message>
    <message>
        <source>Om Namah Shivaye</source>
        <translation>ਓਮ ਨਮਃ ਸ਼ਿਵਾਯ</translation>
    </message>
    <message>
        <source>Brain, Nervous System</source>
        <translation>ਦਿਮਾਗ਼, ਨਾੜੀ ਪ੍ਰਣਾਲੀ</translation>
    </message>
    <message>
        <source>Skin Diseases, Fertility Problems, Thinking, Concentration</source>
        <translation>ਚਮੜੀ ਦੇ ਰੋਗ, ਸੰਤਾਨ ਪ੍ਰਾਪਤੀ ਵਿੱਚ ਰੁਕਾਵਟ, ਸੋਚਣ-ਸਮਝਣ ਵਿੱਚ ਔਖ, ਇਕਾਗਰਤਾ ਦੀ ਘਾਟ</translation>
    </message>
    <message>
        <source>Wear only one bead of 15 mukhi rudraksh capped with gold or silver on a red thread after touching to a Shivaling with chanting of mantra.</source>
        <translation>15 ਮੁਖੀ ਰੁਦਰਾਕਸ਼ ਦਾ ਸਿਰਫ਼ ਇੱਕ ਮਣਕਾ ਸੋਨੇ ਜਾਂ ਚਾਂਦੀ ਵਿੱਚ ਜੜਵਾ ਕੇ, ਮੰਤਰ ਜਾਪ ਨਾਲ ਸ਼ਿਵਲਿੰਗ ਨੂੰ ਛੁਹਾਉਣ ਤੋਂ ਬਾਅਦ ਲਾਲ ਧਾਗੇ ਵਿੱਚ ਧਾਰਨ ਕਰੋ।</translation>
    </message>
    <message>
        <source>January</source>
        <translation>ਜਨਵਰੀ</translation>
    </message>
    <message>
        <source>February</source>
        <translation>ਫ਼ਰਵਰੀ</translation>
    </message>
    <message>
        <source>March</source>
        <translation>ਮਾਰਚ</translation>
    </message>
    <message>
        <source>April</source>
        <translation>ਅਪ੍ਰੈਲ</translation>
    </message>
    <message>
        <source>May</source>
        <translation>ਮਈ</translation>
    </message>
    <message>
        <source>June</source>
        <translation>ਜੂਨ</translation>
    </message>
    <message>
        <source>July</source>
        <translation>ਜੁਲਾਈ</translation>
    </message>
    <message>
        <source>August</source>
        <translation>ਅਗਸਤ</translation>
    </message>
    <message>
        <source>September</source>
        <translation>ਸਤੰਬਰ</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ਅਕਤੂਬਰ</translation>
    </message>
    <message>
        <source>November</source>
        <translation>ਨਵੰਬਰ</translation>
    </message>
    <message>
        <source>December</source>
        <translation>ਦਸੰਬਰ</translation>
    </message>
    <message>
        <source>Benefits of Rudraksh</source>
        <translation>ਰੁਦਰਾਕਸ਼ ਦੇ ਲਾਭ</translation>
    </message>
    <message>
        <source>1.Rudraksh beads help overcome problems and difficult periods in life.</source>
        <translation>1.ਰੁਦਰਾਕਸ਼ ਜ਼ਿੰਦਗੀ ਦੀਆਂ ਸਮੱਸਿਆਵਾਂ ਅਤੇ ਔਖੇ ਦੌਰ ਵਿੱਚੋਂ ਨਿਕਲਣ ਵਿੱਚ ਮਦਦ ਕਰਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>2.They have no negative effects like gemstones.</source>
        <translation>2.ਰਤਨਾਂ ਦੇ ਉਲਟ, ਇਨ੍ਹਾਂ ਦਾ ਕੋਈ ਮਾੜਾ ਅਸਰ ਨਹੀਂ ਹੁੰਦਾ।</translation>
    </message>
    <message>
        <source>3.Rudraksh beads have many medicinal and spiritual properties.</source>
        <translation>3.ਰੁਦਰਾਕਸ਼ ਵਿੱਚ ਕਈ ਔਸ਼ਧੀ ਅਤੇ ਅਧਿਆਤਮਕ ਗੁਣ ਹੁੰਦੇ ਹਨ।</translation>
    </message>
    <message>
        <source>4.They have electric and magnetic properties that get enhanced when worn with metal.</source>
        <translation>4.ਇਨ੍ਹਾਂ ਵਿੱਚ ਬਿਜਲਈ ਅਤੇ ਚੁੰਬਕੀ ਗੁਣ ਹੁੰਦੇ ਹਨ, ਜੋ ਧਾਤ ਨਾਲ ਧਾਰਨ ਕਰਨ ’ਤੇ ਹੋਰ ਵਧ ਜਾਂਦੇ ਹਨ।</translation>
    </message>
    <message>
        <source>5.Rudraksh beads also give you peace of mind, better concentration and have good healing powers.</source>
        <translation>5.ਰੁਦਰਾਕਸ਼ ਮਨ ਦੀ ਸ਼ਾਂਤੀ ਅਤੇ ਬਿਹਤਰ ਇਕਾਗਰਤਾ ਵੀ ਦਿੰਦਾ ਹੈ, ਅਤੇ ਇਸ ਵਿੱਚ ਰੋਗ ਦੂਰ ਕਰਨ ਦੀ ਚੰਗੀ ਸ਼ਕਤੀ ਹੁੰਦੀ ਹੈ।</translation>
    </message>
    <message>
        <source>Do &apos;s  for keeping Rudraksh</source>
        <translation>ਰੁਦਰਾਕਸ਼ ਰੱਖਣ ਵੇਲੇ ਕੀ ਕਰੀਏ</translation>
    </message>
    <message>
        <source>1.Clean them with brushes that have soft bristles.</source>
        <translation>1.ਇਨ੍ਹਾਂ ਨੂੰ ਨਰਮ ਵਾਲਾਂ ਵਾਲੇ ਬੁਰਸ਼ ਨਾਲ ਸਾਫ਼ ਕਰੋ।</translation>
    </message>
    <message>
        <source>2.Oil the beads regularly with mustard oil.</source>
        <translation>2.ਮਣਕਿਆਂ ਨੂੰ ਨਿਯਮਿਤ ਤੌਰ ’ਤੇ ਸਰ੍ਹੋਂ ਦਾ ਤੇਲ ਲਗਾਓ।</translation>
    </message>
    <message>
        <source>3.Keep them in a clean and holy place.</source>
        <translation>3.ਇਨ੍ਹਾਂ ਨੂੰ ਕਿਸੇ ਸਾਫ਼ ਅਤੇ ਪਵਿੱਤਰ ਥਾਂ ’ਤੇ ਰੱਖੋ।</translation>
    </message>
    <message>
        <source>4.They are lucky and can be hung in front of homes and temple doors.</source>
        <translation>4.ਇਹ ਸ਼ੁਭ ਹੁੰਦੇ ਹਨ, ਅਤੇ ਇਨ੍ਹਾਂ ਨੂੰ ਘਰਾਂ ਅਤੇ ਮੰਦਰਾਂ ਦੇ ਦਰਵਾਜ਼ਿਆਂ ਅੱਗੇ ਲਟਕਾਇਆ ਜਾ ਸਕਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>5.Keep them in the holy place of worship so that the whole house is filled with positive energy.</source>
        <translation>5.ਇਨ੍ਹਾਂ ਨੂੰ ਪਵਿੱਤਰ ਪੂਜਾ ਸਥਾਨ ’ਤੇ ਰੱਖੋ, ਤਾਂ ਜੋ ਸਾਰਾ ਘਰ ਸਕਾਰਾਤਮਕ ਊਰਜਾ ਨਾਲ ਭਰ ਜਾਵੇ।</translation>
    </message>
    <message>
        <source>Dont &apos;s  for keeping Rudraksh</source>
        <translation>ਰੁਦਰਾਕਸ਼ ਰੱਖਣ ਵੇਲੇ ਕੀ ਨਾ ਕਰੀਏ</translation>
    </message>
    <message>
        <source>1.Don&apos;t wear rudraksh beads while sleeping.</source>
        <translation>1.ਸੌਣ ਵੇਲੇ ਰੁਦਰਾਕਸ਼ ਧਾਰਨ ਨਾ ਕਰੋ।</translation>
    </message>
    <message>
        <source>2.Do not use someone else&apos;s Rudraksh mala.</source>
        <translation>2.ਕਿਸੇ ਹੋਰ ਦੀ ਰੁਦਰਾਕਸ਼ ਮਾਲਾ ਨਾ ਵਰਤੋ।</translation>
    </message>
    <message>
        <source>3.Remove the beads while having a bath.</source>
        <translation>3.ਨਹਾਉਣ ਵੇਲੇ ਰੁਦਰਾਕਸ਼ ਲਾਹ ਦਿਓ।</translation>
    </message>
    <message>
        <source>4.Do not wear the beads like a ring on your fingers.</source>
        <translation>4.ਰੁਦਰਾਕਸ਼ ਨੂੰ ਮੁੰਦਰੀ ਵਾਂਗ ਉਂਗਲਾਂ ਵਿੱਚ ਧਾਰਨ ਨਾ ਕਰੋ।</translation>
    </message>
    <message>
        <source>5.The rosary beads used for chanting mantra should not be worn on the body.</source>
        <translation>5.ਮੰਤਰ ਜਾਪ ਲਈ ਵਰਤੀ ਜਾਂਦੀ ਮਾਲਾ ਨੂੰ ਸਰੀਰ ’ਤੇ ਧਾਰਨ ਨਹੀਂ ਕਰਨਾ ਚਾਹੀਦਾ।</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>ਮੇਖ</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>ਅਗਨੀ</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>ਲਾਲ</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>ਮੰਗਲਵਾਰ</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>ਹੀਰਾ</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>ਚਰ</translation>
    </message>
    <message>
        <source>Leo, Sagittarius</source>
        <translation>ਸਿੰਘ, ਧਨੁ</translation>
    </message>
    <message>
        <source>Charlie Chaplin, Vincent van Gogh, Jackie Chan, Quentin Tarantino, Francis Ford Coppola</source>
        <translation>ਚਾਰਲੀ ਚੈਪਲਿਨ, ਵਿਨਸੈਂਟ ਵੈਨ ਗੌਗ, ਜੈਕੀ ਚੈਨ, ਕੁਐਂਟਿਨ ਟਾਰੈਂਟੀਨੋ, ਫ਼ਰਾਂਸਿਸ ਫ਼ੋਰਡ ਕੋਪੋਲਾ</translation>
    </message>
    <message>
        <source>You may be pioneers in your fields and you like to be the first one to try what others only talk about. You are brave, direct and full of energy, and you meet a challenge head on rather than waiting for it to pass. When a plan needs someone to take the lead, you step forward without being asked, and your confidence gives the people around you the courage to follow. You are honest to a fault and say what you mean, so others always know where they stand with you. You act quickly, you recover from setbacks fast and you rarely hold a grudge for long. Your enthusiasm is catching, and a dull room comes alive when you walk in. You are generous with your time and will fight hard for a friend or a cause that you believe in.</source>
        <translation>ਤੁਸੀਂ ਆਪਣੇ ਖੇਤਰ ਵਿੱਚ ਮੋਹਰੀ ਹੋ ਸਕਦੇ ਹੋ, ਅਤੇ ਜਿਨ੍ਹਾਂ ਗੱਲਾਂ ਬਾਰੇ ਦੂਜੇ ਸਿਰਫ਼ ਗੱਲਾਂ ਹੀ ਕਰਦੇ ਹਨ, ਉਨ੍ਹਾਂ ਨੂੰ ਸਭ ਤੋਂ ਪਹਿਲਾਂ ਅਜ਼ਮਾਉਣਾ ਤੁਹਾਨੂੰ ਚੰਗਾ ਲੱਗਦਾ ਹੈ। ਤੁਸੀਂ ਦਲੇਰ, ਸਿੱਧੀ ਗੱਲ ਕਰਨ ਵਾਲੇ ਅਤੇ ਊਰਜਾ ਨਾਲ ਭਰਪੂਰ ਹੋ, ਅਤੇ ਕਿਸੇ ਚੁਣੌਤੀ ਦੇ ਟਲਣ ਦੀ ਉਡੀਕ ਕਰਨ ਦੀ ਥਾਂ ਉਸ ਦਾ ਡਟ ਕੇ ਸਾਹਮਣਾ ਕਰਦੇ ਹੋ। ਜਦੋਂ ਕਿਸੇ ਯੋਜਨਾ ਨੂੰ ਅਗਵਾਈ ਕਰਨ ਵਾਲੇ ਦੀ ਲੋੜ ਹੁੰਦੀ ਹੈ, ਤਾਂ ਤੁਸੀਂ ਬਿਨਾਂ ਕਹੇ ਅੱਗੇ ਆ ਜਾਂਦੇ ਹੋ, ਅਤੇ ਤੁਹਾਡਾ ਆਤਮ-ਵਿਸ਼ਵਾਸ ਆਲੇ-ਦੁਆਲੇ ਦੇ ਲੋਕਾਂ ਨੂੰ ਵੀ ਤੁਹਾਡੇ ਪਿੱਛੇ ਚੱਲਣ ਦਾ ਹੌਸਲਾ ਦਿੰਦਾ ਹੈ। ਤੁਸੀਂ ਹੱਦੋਂ ਵੱਧ ਇਮਾਨਦਾਰ ਹੋ ਅਤੇ ਜੋ ਮਨ ਵਿੱਚ ਹੁੰਦਾ ਹੈ ਉਹੀ ਕਹਿੰਦੇ ਹੋ, ਇਸ ਲਈ ਦੂਜਿਆਂ ਨੂੰ ਹਮੇਸ਼ਾ ਪਤਾ ਰਹਿੰਦਾ ਹੈ ਕਿ ਤੁਹਾਡੀ ਨਜ਼ਰ ਵਿੱਚ ਉਨ੍ਹਾਂ ਦੀ ਕੀ ਥਾਂ ਹੈ। ਤੁਸੀਂ ਫੁਰਤੀ ਨਾਲ ਕੰਮ ਕਰਦੇ ਹੋ, ਨਾਕਾਮੀਆਂ ਤੋਂ ਛੇਤੀ ਉੱਭਰ ਆਉਂਦੇ ਹੋ ਅਤੇ ਕਿਸੇ ਪ੍ਰਤੀ ਮਨ ਵਿੱਚ ਬਹੁਤੀ ਦੇਰ ਗਿਲਾ ਨਹੀਂ ਰੱਖਦੇ। ਤੁਹਾਡਾ ਜੋਸ਼ ਦੂਜਿਆਂ ਨੂੰ ਵੀ ਚੜ੍ਹ ਜਾਂਦਾ ਹੈ, ਅਤੇ ਤੁਹਾਡੇ ਆਉਂਦਿਆਂ ਹੀ ਸੁੰਨੀ ਮਹਿਫ਼ਲ ਵਿੱਚ ਵੀ ਜਾਨ ਪੈ ਜਾਂਦੀ ਹੈ। ਤੁਸੀਂ ਦੂਜਿਆਂ ਲਈ ਖੁੱਲ੍ਹੇ ਦਿਲ ਨਾਲ ਸਮਾਂ ਕੱਢਦੇ ਹੋ, ਅਤੇ ਕਿਸੇ ਦੋਸਤ ਲਈ ਜਾਂ ਜਿਸ ਮਕਸਦ ਵਿੱਚ ਤੁਹਾਡਾ ਵਿਸ਼ਵਾਸ ਹੋਵੇ, ਉਸ ਲਈ ਪੂਰੇ ਜ਼ੋਰ ਨਾਲ ਲੜਦੇ ਹੋ।</translation>
    </message>
    <message>
        <source>You may be arrogant and domineering. You like to have your own way and can grow impatient when others do not keep up with you. Your quick temper flares without warning, and you may say hurtful things in the heat of the moment that you soon forget but others remember for years. You tend to start many new projects with great energy and lose interest long before they are finished. You can be reckless, rushing into decisions without weighing the risks, and you do not like to be told that you were wrong. At times you put your own needs first and forget to ask how the people close to you are feeling.</source>
        <translation>ਤੁਸੀਂ ਹੰਕਾਰੀ ਅਤੇ ਦੂਜਿਆਂ ’ਤੇ ਹਾਵੀ ਹੋਣ ਵਾਲੇ ਹੋ ਸਕਦੇ ਹੋ। ਤੁਹਾਨੂੰ ਆਪਣੀ ਮਰਜ਼ੀ ਚਲਾਉਣੀ ਪਸੰਦ ਹੈ, ਅਤੇ ਜਦੋਂ ਦੂਜੇ ਤੁਹਾਡੇ ਨਾਲ ਕਦਮ ਮਿਲਾ ਕੇ ਨਹੀਂ ਚੱਲਦੇ ਤਾਂ ਤੁਸੀਂ ਬੇਸਬਰੇ ਹੋ ਉੱਠਦੇ ਹੋ। ਤੁਹਾਡਾ ਗੁੱਸਾ ਬਿਨਾਂ ਚਿਤਾਵਨੀ ਦੇ ਭੜਕ ਉੱਠਦਾ ਹੈ, ਅਤੇ ਗੁੱਸੇ ਵਿੱਚ ਤੁਸੀਂ ਅਜਿਹੀਆਂ ਚੁਭਵੀਆਂ ਗੱਲਾਂ ਕਹਿ ਸਕਦੇ ਹੋ ਜਿਨ੍ਹਾਂ ਨੂੰ ਤੁਸੀਂ ਤਾਂ ਛੇਤੀ ਭੁੱਲ ਜਾਂਦੇ ਹੋ, ਪਰ ਦੂਜੇ ਸਾਲਾਂ ਤੱਕ ਯਾਦ ਰੱਖਦੇ ਹਨ। ਤੁਸੀਂ ਬੜੇ ਜੋਸ਼ ਨਾਲ ਕਈ ਨਵੇਂ ਕੰਮ ਸ਼ੁਰੂ ਕਰ ਦਿੰਦੇ ਹੋ, ਪਰ ਉਨ੍ਹਾਂ ਦੇ ਪੂਰੇ ਹੋਣ ਤੋਂ ਬਹੁਤ ਪਹਿਲਾਂ ਹੀ ਤੁਹਾਡੀ ਦਿਲਚਸਪੀ ਮੁੱਕ ਜਾਂਦੀ ਹੈ। ਤੁਸੀਂ ਲਾਪਰਵਾਹ ਹੋ ਸਕਦੇ ਹੋ ਅਤੇ ਜੋਖਮ ਤੋਲੇ ਬਿਨਾਂ ਕਾਹਲੀ ਵਿੱਚ ਫ਼ੈਸਲੇ ਕਰ ਬੈਠਦੇ ਹੋ, ਅਤੇ ਇਹ ਸੁਣਨਾ ਤੁਹਾਨੂੰ ਬਿਲਕੁਲ ਪਸੰਦ ਨਹੀਂ ਕਿ ਤੁਸੀਂ ਗ਼ਲਤ ਸੀ। ਕਦੇ-ਕਦੇ ਤੁਸੀਂ ਆਪਣੀਆਂ ਲੋੜਾਂ ਨੂੰ ਸਭ ਤੋਂ ਅੱਗੇ ਰੱਖਦੇ ਹੋ ਅਤੇ ਇਹ ਪੁੱਛਣਾ ਭੁੱਲ ਜਾਂਦੇ ਹੋ ਕਿ ਤੁਹਾਡੇ ਨੇੜਲੇ ਲੋਕ ਕਿਵੇਂ ਮਹਿਸੂਸ ਕਰ ਰਹੇ ਹਨ।</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>ਬ੍ਰਿਖ</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>ਧਰਤੀ</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>ਹਰਾ</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>ਸ਼ੁੱਕਰਵਾਰ</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>ਪੰਨਾ</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>ਸਥਿਰ</translation>
    </message>
    <message>
        <source>Capricorn, Virgo</source>
        <translation>ਮਕਰ, ਕੰਨਿਆ</translation>
    </message>
    <message>
        <source>Audrey Hepburn, George Clooney, David Beckham, Karl Marx, Mark Zuckerberg</source>
        <translation>ਔਡਰੀ ਹੈਪਬਰਨ, ਜਾਰਜ ਕਲੂਨੀ, ਡੇਵਿਡ ਬੈਕਹਮ, ਕਾਰਲ ਮਾਰਕਸ, ਮਾਰਕ ਜ਼ੁਕਰਬਰਗ</translation>
    </message>
    <message>
        <source>You are patient and enduring in nature. Once you set your heart on a goal, you work towards it steadily and do not give up when things get tough. You are dependable, and friends and colleagues know that a promise from you is kept. You value security and comfort, and you build your home into a warm and welcoming place where others like to spend time. You have a fine sense of beauty and enjoy good food, music, art and the simple pleasures of nature. You are practical with money and careful with your resources, so you are rarely unprepared. You are loyal and affectionate in love, and your calm presence steadies the people around you in difficult times. You think things through before you act, and your sound judgment is often sought by others.</source>
        <translation>ਤੁਸੀਂ ਸੁਭਾਅ ਤੋਂ ਧੀਰਜਵਾਨ ਅਤੇ ਸਹਿਣਸ਼ੀਲ ਹੋ। ਇੱਕ ਵਾਰ ਕਿਸੇ ਟੀਚੇ ’ਤੇ ਮਨ ਲਾ ਲਓ, ਤਾਂ ਤੁਸੀਂ ਲਗਾਤਾਰ ਉਸ ਵੱਲ ਵਧਦੇ ਰਹਿੰਦੇ ਹੋ ਅਤੇ ਔਕੜਾਂ ਆਉਣ ’ਤੇ ਵੀ ਹਾਰ ਨਹੀਂ ਮੰਨਦੇ। ਤੁਸੀਂ ਭਰੋਸੇਯੋਗ ਹੋ, ਅਤੇ ਤੁਹਾਡੇ ਦੋਸਤ ਅਤੇ ਸਹਿਕਰਮੀ ਜਾਣਦੇ ਹਨ ਕਿ ਤੁਸੀਂ ਜੋ ਵਾਅਦਾ ਕਰਦੇ ਹੋ, ਉਸ ਨੂੰ ਨਿਭਾਉਂਦੇ ਹੋ। ਤੁਸੀਂ ਸੁਰੱਖਿਆ ਅਤੇ ਸੁੱਖ-ਸਹੂਲਤ ਨੂੰ ਮਹੱਤਵ ਦਿੰਦੇ ਹੋ, ਅਤੇ ਆਪਣੇ ਘਰ ਨੂੰ ਅਜਿਹੀ ਨਿੱਘੀ ਅਤੇ ਅਪਣੱਤ ਭਰੀ ਥਾਂ ਬਣਾਉਂਦੇ ਹੋ ਜਿੱਥੇ ਦੂਜਿਆਂ ਨੂੰ ਵੀ ਸਮਾਂ ਬਿਤਾਉਣਾ ਚੰਗਾ ਲੱਗਦਾ ਹੈ। ਤੁਹਾਨੂੰ ਸੁੰਦਰਤਾ ਦੀ ਚੰਗੀ ਪਰਖ ਹੈ, ਅਤੇ ਤੁਸੀਂ ਵਧੀਆ ਖਾਣੇ, ਸੰਗੀਤ, ਕਲਾ ਅਤੇ ਕੁਦਰਤ ਦੇ ਸਾਦੇ ਸੁੱਖਾਂ ਦਾ ਆਨੰਦ ਮਾਣਦੇ ਹੋ। ਪੈਸੇ ਦੇ ਮਾਮਲੇ ਵਿੱਚ ਤੁਸੀਂ ਵਿਹਾਰਕ ਹੋ ਅਤੇ ਆਪਣੇ ਸਾਧਨਾਂ ਨੂੰ ਸੋਚ-ਸਮਝ ਕੇ ਵਰਤਦੇ ਹੋ, ਇਸ ਲਈ ਤੁਸੀਂ ਸ਼ਾਇਦ ਹੀ ਕਦੇ ਬਿਨਾਂ ਤਿਆਰੀ ਦੇ ਫੜੇ ਜਾਂਦੇ ਹੋ। ਪਿਆਰ ਵਿੱਚ ਤੁਸੀਂ ਵਫ਼ਾਦਾਰ ਅਤੇ ਮੋਹ ਕਰਨ ਵਾਲੇ ਹੋ, ਅਤੇ ਔਖੇ ਸਮੇਂ ਵਿੱਚ ਤੁਹਾਡੀ ਸ਼ਾਂਤ ਮੌਜੂਦਗੀ ਆਲੇ-ਦੁਆਲੇ ਦੇ ਲੋਕਾਂ ਨੂੰ ਸੰਭਾਲ ਲੈਂਦੀ ਹੈ। ਤੁਸੀਂ ਕੁਝ ਵੀ ਕਰਨ ਤੋਂ ਪਹਿਲਾਂ ਚੰਗੀ ਤਰ੍ਹਾਂ ਸੋਚ-ਵਿਚਾਰ ਕਰਦੇ ਹੋ, ਅਤੇ ਦੂਜੇ ਅਕਸਰ ਤੁਹਾਡੀ ਸੂਝ-ਬੂਝ ਵਾਲੀ ਸਲਾਹ ਲੈਣ ਆਉਂਦੇ ਹਨ।</translation>
    </message>
    <message>
        <source>You are very stubborn and inflexible. Once you have made up your mind, it is almost impossible to change it, even when the facts are against you. You dislike change and may cling to old habits long after they have stopped serving you. You can be possessive of the people and things you love, and jealousy may easily creep in. At times you enjoy your comforts so much that you become lazy or overindulgent.</source>
        <translation>ਤੁਸੀਂ ਬਹੁਤ ਜ਼ਿੱਦੀ ਹੋ ਅਤੇ ਆਸਾਨੀ ਨਾਲ ਝੁਕਦੇ ਨਹੀਂ। ਇੱਕ ਵਾਰ ਮਨ ਬਣਾ ਲੈਣ ਤੋਂ ਬਾਅਦ ਤੁਹਾਡੀ ਰਾਏ ਬਦਲਣਾ ਲਗਭਗ ਅਸੰਭਵ ਹੈ, ਭਾਵੇਂ ਤੱਥ ਤੁਹਾਡੇ ਵਿਰੁੱਧ ਹੀ ਕਿਉਂ ਨਾ ਹੋਣ। ਤੁਹਾਨੂੰ ਤਬਦੀਲੀ ਪਸੰਦ ਨਹੀਂ, ਅਤੇ ਪੁਰਾਣੀਆਂ ਆਦਤਾਂ ਦੇ ਬੇਕਾਰ ਹੋ ਜਾਣ ਤੋਂ ਬਹੁਤ ਬਾਅਦ ਤੱਕ ਵੀ ਤੁਸੀਂ ਉਨ੍ਹਾਂ ਨਾਲ ਚਿੰਬੜੇ ਰਹਿ ਸਕਦੇ ਹੋ। ਜਿਨ੍ਹਾਂ ਲੋਕਾਂ ਅਤੇ ਚੀਜ਼ਾਂ ਨੂੰ ਤੁਸੀਂ ਪਿਆਰ ਕਰਦੇ ਹੋ, ਉਨ੍ਹਾਂ ’ਤੇ ਤੁਸੀਂ ਆਪਣਾ ਹੱਕ ਜਤਾਉਣ ਲੱਗਦੇ ਹੋ, ਅਤੇ ਮਨ ਵਿੱਚ ਆਸਾਨੀ ਨਾਲ ਈਰਖਾ ਘਰ ਕਰ ਸਕਦੀ ਹੈ। ਕਦੇ-ਕਦੇ ਤੁਸੀਂ ਸੁੱਖ-ਸਹੂਲਤਾਂ ਵਿੱਚ ਇੰਨੇ ਮਗਨ ਹੋ ਜਾਂਦੇ ਹੋ ਕਿ ਆਲਸੀ ਬਣ ਜਾਂਦੇ ਹੋ ਜਾਂ ਹਰ ਚੀਜ਼ ਵਿੱਚ ਹੱਦ ਟੱਪ ਜਾਂਦੇ ਹੋ।</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>ਮਿਥੁਨ</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>ਵਾਯੂ</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>ਪੀਲਾ</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>ਬੁੱਧਵਾਰ</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>ਅਕੀਕ</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>ਦਵੀ-ਸੁਭਾਅ</translation>
    </message>
    <message>
        <source>Aquarius, Libra</source>
        <translation>ਕੁੰਭ, ਤੁਲਾ</translation>
    </message>
    <message>
        <source>Marilyn Monroe, John F. Kennedy, Angelina Jolie, Frank Lloyd Wright, Helena Bonham Carter</source>
        <translation>ਮਰਲਿਨ ਮੁਨਰੋ, ਜੌਨ ਐੱਫ਼. ਕੈਨੇਡੀ, ਐਂਜਲੀਨਾ ਜੋਲੀ, ਫ਼ਰੈਂਕ ਲੌਇਡ ਰਾਈਟ, ਹੈਲੇਨਾ ਬੋਨਹਮ ਕਾਰਟਰ</translation>
    </message>
    <message>
        <source>You are very adjusting in nature and have a gift for fitting in wherever life takes you. You are curious about everything, you learn quickly and you can talk easily with people from every walk of life. Your mind is sharp and lively, and you enjoy puzzles, books, games, news and ideas of every kind. You are witty and entertaining company, and your sense of humor brightens any gathering. You can handle several tasks at once and switch between them without losing the thread. You are a natural communicator, so writing, teaching, selling and speaking come easily to you. You stay young at heart whatever your age, and you are always ready to try a new place, a new skill or a new friendship. Your versatility makes you a great help in any team.</source>
        <translation>ਤੁਸੀਂ ਸੁਭਾਅ ਤੋਂ ਬਹੁਤ ਤਾਲਮੇਲ ਬਿਠਾਉਣ ਵਾਲੇ ਹੋ, ਅਤੇ ਜ਼ਿੰਦਗੀ ਤੁਹਾਨੂੰ ਜਿੱਥੇ ਵੀ ਲੈ ਜਾਵੇ, ਉੱਥੇ ਘੁਲ-ਮਿਲ ਜਾਣ ਦਾ ਹੁਨਰ ਤੁਹਾਡੇ ਵਿੱਚ ਹੈ। ਤੁਹਾਨੂੰ ਹਰ ਚੀਜ਼ ਬਾਰੇ ਜਾਣਨ ਦੀ ਉਤਸੁਕਤਾ ਰਹਿੰਦੀ ਹੈ, ਤੁਸੀਂ ਛੇਤੀ ਸਿੱਖਦੇ ਹੋ ਅਤੇ ਜ਼ਿੰਦਗੀ ਦੇ ਹਰ ਖੇਤਰ ਦੇ ਲੋਕਾਂ ਨਾਲ ਸਹਿਜੇ ਹੀ ਗੱਲ ਕਰ ਲੈਂਦੇ ਹੋ। ਤੁਹਾਡਾ ਦਿਮਾਗ਼ ਤੇਜ਼ ਅਤੇ ਚੁਸਤ ਹੈ, ਅਤੇ ਤੁਹਾਨੂੰ ਬੁਝਾਰਤਾਂ, ਕਿਤਾਬਾਂ, ਖੇਡਾਂ, ਖ਼ਬਰਾਂ ਅਤੇ ਹਰ ਤਰ੍ਹਾਂ ਦੇ ਵਿਚਾਰ ਚੰਗੇ ਲੱਗਦੇ ਹਨ। ਤੁਸੀਂ ਹਾਜ਼ਰ-ਜਵਾਬ ਹੋ ਅਤੇ ਤੁਹਾਡਾ ਸਾਥ ਦਿਲਚਸਪ ਹੁੰਦਾ ਹੈ, ਅਤੇ ਤੁਹਾਡਾ ਹਾਸ-ਰਸ ਕਿਸੇ ਵੀ ਮਹਿਫ਼ਲ ਵਿੱਚ ਰੌਣਕ ਲੈ ਆਉਂਦਾ ਹੈ। ਤੁਸੀਂ ਇੱਕੋ ਵੇਲੇ ਕਈ ਕੰਮ ਸੰਭਾਲ ਸਕਦੇ ਹੋ ਅਤੇ ਲੜੀ ਟੁੱਟੇ ਬਿਨਾਂ ਇੱਕ ਤੋਂ ਦੂਜੇ ’ਤੇ ਜਾ ਸਕਦੇ ਹੋ। ਗੱਲਬਾਤ ਦੀ ਕਲਾ ਤੁਹਾਡੇ ਵਿੱਚ ਕੁਦਰਤੀ ਹੈ, ਇਸ ਲਈ ਲਿਖਣਾ, ਪੜ੍ਹਾਉਣਾ, ਵੇਚਣਾ ਅਤੇ ਬੋਲਣਾ ਤੁਹਾਡੇ ਲਈ ਆਸਾਨ ਹੈ। ਉਮਰ ਭਾਵੇਂ ਕੋਈ ਵੀ ਹੋਵੇ, ਤੁਸੀਂ ਮਨੋਂ ਹਮੇਸ਼ਾ ਜਵਾਨ ਰਹਿੰਦੇ ਹੋ, ਅਤੇ ਨਵੀਂ ਥਾਂ, ਨਵਾਂ ਹੁਨਰ ਜਾਂ ਨਵੀਂ ਦੋਸਤੀ ਅਜ਼ਮਾਉਣ ਲਈ ਹਮੇਸ਼ਾ ਤਿਆਰ ਰਹਿੰਦੇ ਹੋ। ਤੁਹਾਡੀ ਬਹੁਪੱਖੀ ਪ੍ਰਤਿਭਾ ਕਿਸੇ ਵੀ ਟੀਮ ਲਈ ਬਹੁਤ ਮਦਦਗਾਰ ਹੁੰਦੀ ਹੈ।</translation>
    </message>
    <message>
        <source>You are inconsistent in your performance. On one day you shine, and on the next your attention has drifted somewhere else. You get bored easily and may leave tasks half done when something more interesting comes along. You can be restless and nervous, and you find it hard to sit still or to settle on one course. Your quick tongue sometimes runs ahead of your thoughts, and you may gossip or exaggerate to make a story sound better. People may find you hard to pin down, because your opinions and plans change so often.</source>
        <translation>ਤੁਹਾਡੇ ਕੰਮ ਦਾ ਮਿਆਰ ਇੱਕੋ ਜਿਹਾ ਨਹੀਂ ਰਹਿੰਦਾ। ਕਿਸੇ ਦਿਨ ਤੁਸੀਂ ਖ਼ੂਬ ਚਮਕਦੇ ਹੋ, ਤਾਂ ਅਗਲੇ ਹੀ ਦਿਨ ਤੁਹਾਡਾ ਧਿਆਨ ਕਿਤੇ ਹੋਰ ਭਟਕ ਜਾਂਦਾ ਹੈ। ਤੁਸੀਂ ਛੇਤੀ ਅੱਕ ਜਾਂਦੇ ਹੋ, ਅਤੇ ਕੋਈ ਹੋਰ ਦਿਲਚਸਪ ਚੀਜ਼ ਸਾਹਮਣੇ ਆਉਂਦਿਆਂ ਹੀ ਕੰਮ ਅਧੂਰਾ ਛੱਡ ਸਕਦੇ ਹੋ। ਤੁਸੀਂ ਬੇਚੈਨ ਅਤੇ ਘਬਰਾਏ ਹੋਏ ਰਹਿ ਸਕਦੇ ਹੋ, ਅਤੇ ਤੁਹਾਡੇ ਲਈ ਟਿਕ ਕੇ ਬੈਠਣਾ ਜਾਂ ਇੱਕ ਰਾਹ ’ਤੇ ਟਿਕੇ ਰਹਿਣਾ ਔਖਾ ਹੁੰਦਾ ਹੈ। ਕਦੇ-ਕਦੇ ਤੁਹਾਡੀ ਜ਼ੁਬਾਨ ਤੁਹਾਡੇ ਵਿਚਾਰਾਂ ਤੋਂ ਅੱਗੇ ਦੌੜ ਜਾਂਦੀ ਹੈ, ਅਤੇ ਕਿੱਸੇ ਨੂੰ ਹੋਰ ਮਜ਼ੇਦਾਰ ਬਣਾਉਣ ਲਈ ਤੁਸੀਂ ਗੱਪਾਂ ਮਾਰ ਸਕਦੇ ਹੋ ਜਾਂ ਗੱਲਾਂ ਵਧਾ-ਚੜ੍ਹਾ ਕੇ ਕਹਿ ਸਕਦੇ ਹੋ। ਲੋਕਾਂ ਲਈ ਤੁਹਾਨੂੰ ਸਮਝਣਾ ਔਖਾ ਹੋ ਸਕਦਾ ਹੈ, ਕਿਉਂਕਿ ਤੁਹਾਡੀ ਰਾਏ ਅਤੇ ਯੋਜਨਾਵਾਂ ਵਾਰ-ਵਾਰ ਬਦਲਦੀਆਂ ਰਹਿੰਦੀਆਂ ਹਨ।</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>ਕਰਕ</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>ਜਲ</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>ਚੰਦਰਮਾ</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>ਰੁਪਹਿਲਾ</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>ਮੋਤੀ</translation>
    </message>
    <message>
        <source>Pisces, Scorpio</source>
        <translation>ਮੀਨ, ਬ੍ਰਿਸ਼ਚਕ</translation>
    </message>
    <message>
        <source>Tom Hanks, Tom Cruise, Princess Diana, Frida Kahlo, Sylvester Stallone</source>
        <translation>ਟੌਮ ਹੈਂਕਸ, ਟੌਮ ਕਰੂਜ਼, ਰਾਜਕੁਮਾਰੀ ਡਾਇਨਾ, ਫ਼ਰੀਡਾ ਕਾਹਲੋ, ਸਿਲਵੈਸਟਰ ਸਟੈਲੋਨ</translation>
    </message>
    <message>
        <source>You are very sensitive in nature and generally sense what others feel before they say a word. You are loving and protective, and your family and home mean more to you than anything else. You remember birthdays, cook for friends who are unwell and keep in touch with people long after others would have drifted away. You are loyal, and once someone has earned your trust you stand by them through thick and thin. Your imagination is rich, and you often have a talent for cooking, writing, music or anything that lets your feelings show. You have a very strong memory and a love of history, old photographs and family traditions. You are careful with money and like to save for a rainy day. Although you can seem shy at first, you have great inner strength, and you are at your best when someone you love needs your help. Your kindness makes people feel safe with you.</source>
        <translation>ਤੁਸੀਂ ਸੁਭਾਅ ਤੋਂ ਬਹੁਤ ਸੰਵੇਦਨਸ਼ੀਲ ਹੋ ਅਤੇ ਅਕਸਰ ਦੂਜਿਆਂ ਦੇ ਕੁਝ ਕਹਿਣ ਤੋਂ ਪਹਿਲਾਂ ਹੀ ਉਨ੍ਹਾਂ ਦੇ ਮਨ ਦੀ ਗੱਲ ਭਾਂਪ ਲੈਂਦੇ ਹੋ। ਤੁਸੀਂ ਪਿਆਰ ਕਰਨ ਵਾਲੇ ਹੋ ਅਤੇ ਆਪਣਿਆਂ ਦੀ ਰਾਖੀ ਕਰਦੇ ਹੋ, ਅਤੇ ਤੁਹਾਡੇ ਲਈ ਪਰਿਵਾਰ ਅਤੇ ਘਰ ਤੋਂ ਵੱਧ ਕੇ ਕੁਝ ਨਹੀਂ। ਤੁਹਾਨੂੰ ਸਭ ਦੇ ਜਨਮਦਿਨ ਯਾਦ ਰਹਿੰਦੇ ਹਨ, ਬਿਮਾਰ ਦੋਸਤਾਂ ਲਈ ਤੁਸੀਂ ਖਾਣਾ ਬਣਾਉਂਦੇ ਹੋ, ਅਤੇ ਜਦੋਂ ਦੂਜੇ ਕਦੋਂ ਦੇ ਦੂਰ ਹੋ ਚੁੱਕੇ ਹੁੰਦੇ ਹਨ, ਉਦੋਂ ਵੀ ਤੁਸੀਂ ਲੋਕਾਂ ਨਾਲ ਸੰਪਰਕ ਬਣਾਈ ਰੱਖਦੇ ਹੋ। ਤੁਸੀਂ ਵਫ਼ਾਦਾਰ ਹੋ, ਅਤੇ ਜੋ ਇੱਕ ਵਾਰ ਤੁਹਾਡਾ ਭਰੋਸਾ ਜਿੱਤ ਲਵੇ, ਉਸ ਦਾ ਹਰ ਸੁੱਖ-ਦੁੱਖ ਵਿੱਚ ਸਾਥ ਦਿੰਦੇ ਹੋ। ਤੁਹਾਡੀ ਕਲਪਨਾ-ਸ਼ਕਤੀ ਬਹੁਤ ਅਮੀਰ ਹੈ, ਅਤੇ ਅਕਸਰ ਤੁਹਾਡੇ ਵਿੱਚ ਖਾਣਾ ਬਣਾਉਣ, ਲਿਖਣ, ਸੰਗੀਤ ਜਾਂ ਕਿਸੇ ਵੀ ਅਜਿਹੀ ਕਲਾ ਦੀ ਪ੍ਰਤਿਭਾ ਹੁੰਦੀ ਹੈ ਜਿਸ ਵਿੱਚ ਤੁਹਾਡੀਆਂ ਭਾਵਨਾਵਾਂ ਝਲਕ ਸਕਣ। ਤੁਹਾਡੀ ਯਾਦਦਾਸ਼ਤ ਬਹੁਤ ਤੇਜ਼ ਹੈ, ਅਤੇ ਤੁਹਾਨੂੰ ਇਤਿਹਾਸ, ਪੁਰਾਣੀਆਂ ਤਸਵੀਰਾਂ ਅਤੇ ਪਰਿਵਾਰਕ ਰੀਤਾਂ ਨਾਲ ਲਗਾਅ ਹੈ। ਪੈਸੇ ਦੇ ਮਾਮਲੇ ਵਿੱਚ ਤੁਸੀਂ ਸਾਵਧਾਨ ਹੋ ਅਤੇ ਔਖੇ ਵੇਲੇ ਲਈ ਬੱਚਤ ਕਰਨਾ ਪਸੰਦ ਕਰਦੇ ਹੋ। ਸ਼ੁਰੂ ਵਿੱਚ ਤੁਸੀਂ ਭਾਵੇਂ ਸੰਗਾਊ ਲੱਗੋ, ਪਰ ਤੁਹਾਡੇ ਵਿੱਚ ਡੂੰਘੀ ਅੰਦਰੂਨੀ ਤਾਕਤ ਹੈ, ਅਤੇ ਜਦੋਂ ਤੁਹਾਡੇ ਕਿਸੇ ਪਿਆਰੇ ਨੂੰ ਤੁਹਾਡੀ ਮਦਦ ਦੀ ਲੋੜ ਹੁੰਦੀ ਹੈ, ਉਦੋਂ ਤੁਹਾਡਾ ਸਭ ਤੋਂ ਵਧੀਆ ਰੂਪ ਸਾਹਮਣੇ ਆਉਂਦਾ ਹੈ। ਤੁਹਾਡੀ ਦਇਆ ਕਾਰਨ ਲੋਕ ਤੁਹਾਡੇ ਨਾਲ ਸੁਰੱਖਿਅਤ ਮਹਿਸੂਸ ਕਰਦੇ ਹਨ।</translation>
    </message>
    <message>
        <source>You are very moody and do not stand criticism well. Your feelings change like the tides, and the people around you cannot always tell which mood they will meet. You take even small remarks to heart and may brood over them for many days instead of speaking up. When you feel hurt, you retreat into your shell and go quiet, which leaves others guessing. You can be overprotective and clingy with those you love, and you may find it hard to let your children or friends make their own choices. You also tend to hold on to the past and find it difficult to forgive and forget.</source>
        <translation>ਤੁਸੀਂ ਬਹੁਤ ਮੂਡੀ ਹੋ ਅਤੇ ਨੁਕਤਾਚੀਨੀ ਚੰਗੀ ਤਰ੍ਹਾਂ ਨਹੀਂ ਸਹਿ ਸਕਦੇ। ਤੁਹਾਡੀਆਂ ਭਾਵਨਾਵਾਂ ਸਮੁੰਦਰ ਦੇ ਜਵਾਰ-ਭਾਟੇ ਵਾਂਗ ਚੜ੍ਹਦੀਆਂ-ਉਤਰਦੀਆਂ ਹਨ, ਅਤੇ ਆਲੇ-ਦੁਆਲੇ ਦੇ ਲੋਕ ਹਮੇਸ਼ਾ ਨਹੀਂ ਜਾਣ ਸਕਦੇ ਕਿ ਅੱਜ ਤੁਹਾਡਾ ਕਿਹੜਾ ਮੂਡ ਦੇਖਣ ਨੂੰ ਮਿਲੇਗਾ। ਛੋਟੀਆਂ-ਛੋਟੀਆਂ ਗੱਲਾਂ ਵੀ ਤੁਸੀਂ ਦਿਲ ’ਤੇ ਲਾ ਲੈਂਦੇ ਹੋ, ਅਤੇ ਖੁੱਲ੍ਹ ਕੇ ਕਹਿਣ ਦੀ ਥਾਂ ਕਈ ਦਿਨਾਂ ਤੱਕ ਮਨ ਹੀ ਮਨ ਉਨ੍ਹਾਂ ਬਾਰੇ ਕੁੜ੍ਹਦੇ ਰਹਿ ਸਕਦੇ ਹੋ। ਠੇਸ ਲੱਗਣ ’ਤੇ ਤੁਸੀਂ ਆਪਣੇ ਖੋਲ ਵਿੱਚ ਸਿਮਟ ਕੇ ਚੁੱਪ ਹੋ ਜਾਂਦੇ ਹੋ, ਜਿਸ ਨਾਲ ਦੂਜੇ ਅੰਦਾਜ਼ੇ ਹੀ ਲਾਉਂਦੇ ਰਹਿ ਜਾਂਦੇ ਹਨ। ਆਪਣੇ ਪਿਆਰਿਆਂ ਦੀ ਤੁਸੀਂ ਲੋੜੋਂ ਵੱਧ ਰਾਖੀ ਕਰ ਸਕਦੇ ਹੋ ਅਤੇ ਉਨ੍ਹਾਂ ਨਾਲ ਚਿੰਬੜੇ ਰਹਿ ਸਕਦੇ ਹੋ, ਅਤੇ ਆਪਣੇ ਬੱਚਿਆਂ ਜਾਂ ਦੋਸਤਾਂ ਨੂੰ ਆਪਣੇ ਫ਼ੈਸਲੇ ਆਪ ਕਰਨ ਦੇਣਾ ਤੁਹਾਨੂੰ ਔਖਾ ਲੱਗ ਸਕਦਾ ਹੈ। ਤੁਸੀਂ ਬੀਤੇ ਸਮੇਂ ਨੂੰ ਵੀ ਫੜੀ ਰੱਖਦੇ ਹੋ, ਅਤੇ ਮਾਫ਼ ਕਰਕੇ ਭੁੱਲ ਜਾਣਾ ਤੁਹਾਡੇ ਲਈ ਮੁਸ਼ਕਲ ਹੁੰਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>ਸਿੰਘ</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>ਸੂਰਜ</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>ਸੁਨਹਿਰੀ</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>ਮਾਣਕ</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>ਮੇਖ, ਧਨੁ</translation>
    </message>
    <message>
        <source>Barack Obama, Madonna, Napoleon Bonaparte, Mick Jagger, Whitney Houston, Andy Warhol</source>
        <translation>ਬਰਾਕ ਓਬਾਮਾ, ਮੈਡੋਨਾ, ਨੈਪੋਲੀਅਨ ਬੋਨਾਪਾਰਟ, ਮਿਕ ਜੈਗਰ, ਵਿਟਨੀ ਹਿਊਸਟਨ, ਐਂਡੀ ਵਾਰਹੋਲ</translation>
    </message>
    <message>
        <source>You are leaders and have a magnetic personality. People notice you the moment you walk into a room, and you enjoy being at the center of things. You are warmhearted and generous, and you love to share your good fortune with friends and family. You are confident and proud, and you carry yourself with a natural dignity that others respect. When a group needs direction, you take charge and organize everyone with ease, and you are happy to take responsibility when things go wrong. You are creative and playful, with a flair for drama, fashion, art and performance. You are loyal to the people you love and protect them fiercely. Your optimism lifts the spirits of everyone around you, and you rarely stay down for long after a setback. You have big dreams and the energy and courage to chase them. You are honest and open, you dislike pettiness and you prefer to see the best in people. Praise inspires you to do even better, and your enthusiasm can turn an ordinary day into a celebration for all.</source>
        <translation>ਤੁਸੀਂ ਅਗਵਾਈ ਕਰਨ ਵਾਲੇ ਲੋਕ ਹੋ ਅਤੇ ਤੁਹਾਡੀ ਸ਼ਖ਼ਸੀਅਤ ਚੁੰਬਕ ਵਰਗੀ ਹੈ। ਜਿਉਂ ਹੀ ਤੁਸੀਂ ਕਿਸੇ ਕਮਰੇ ਵਿੱਚ ਪੈਰ ਰੱਖਦੇ ਹੋ, ਲੋਕਾਂ ਦਾ ਧਿਆਨ ਤੁਹਾਡੇ ਵੱਲ ਚਲਾ ਜਾਂਦਾ ਹੈ, ਅਤੇ ਹਰ ਗੱਲ ਦੇ ਕੇਂਦਰ ਵਿੱਚ ਰਹਿਣਾ ਤੁਹਾਨੂੰ ਚੰਗਾ ਲੱਗਦਾ ਹੈ। ਤੁਸੀਂ ਨਿੱਘੇ ਦਿਲ ਵਾਲੇ ਅਤੇ ਖੁੱਲ੍ਹਦਿਲੇ ਹੋ, ਅਤੇ ਆਪਣੀ ਖ਼ੁਸ਼ਕਿਸਮਤੀ ਵਿੱਚ ਦੋਸਤਾਂ ਅਤੇ ਪਰਿਵਾਰ ਨੂੰ ਸਾਂਝੀਦਾਰ ਬਣਾਉਣਾ ਤੁਹਾਨੂੰ ਬਹੁਤ ਚੰਗਾ ਲੱਗਦਾ ਹੈ। ਤੁਸੀਂ ਆਤਮ-ਵਿਸ਼ਵਾਸੀ ਅਤੇ ਸਵੈਮਾਣੀ ਹੋ, ਅਤੇ ਤੁਹਾਡੇ ਵਿਹਾਰ ਵਿੱਚ ਇੱਕ ਕੁਦਰਤੀ ਸ਼ਾਨ ਹੈ ਜਿਸ ਦਾ ਦੂਜੇ ਸਤਿਕਾਰ ਕਰਦੇ ਹਨ। ਜਦੋਂ ਕਿਸੇ ਟੋਲੀ ਨੂੰ ਸੇਧ ਦੀ ਲੋੜ ਹੁੰਦੀ ਹੈ, ਤਾਂ ਤੁਸੀਂ ਕਮਾਨ ਸੰਭਾਲ ਕੇ ਸਭ ਨੂੰ ਆਸਾਨੀ ਨਾਲ ਜਥੇਬੰਦ ਕਰ ਦਿੰਦੇ ਹੋ, ਅਤੇ ਕੁਝ ਗ਼ਲਤ ਹੋ ਜਾਣ ’ਤੇ ਜ਼ਿੰਮੇਵਾਰੀ ਲੈਣ ਤੋਂ ਵੀ ਨਹੀਂ ਝਿਜਕਦੇ। ਤੁਸੀਂ ਸਿਰਜਣਾਤਮਕ ਅਤੇ ਚੁਲਬੁਲੇ ਹੋ, ਅਤੇ ਨਾਟਕ, ਫ਼ੈਸ਼ਨ, ਕਲਾ ਅਤੇ ਮੰਚ-ਪੇਸ਼ਕਾਰੀ ਵਿੱਚ ਤੁਹਾਡੀ ਖ਼ਾਸ ਪ੍ਰਤਿਭਾ ਹੈ। ਤੁਸੀਂ ਆਪਣੇ ਪਿਆਰਿਆਂ ਪ੍ਰਤੀ ਵਫ਼ਾਦਾਰ ਹੋ ਅਤੇ ਪੂਰੇ ਜ਼ੋਰ ਨਾਲ ਉਨ੍ਹਾਂ ਦੀ ਰਾਖੀ ਕਰਦੇ ਹੋ। ਤੁਹਾਡੀ ਆਸ਼ਾਵਾਦੀ ਸੋਚ ਆਲੇ-ਦੁਆਲੇ ਦੇ ਸਾਰੇ ਲੋਕਾਂ ਦਾ ਹੌਸਲਾ ਵਧਾ ਦਿੰਦੀ ਹੈ, ਅਤੇ ਕਿਸੇ ਝਟਕੇ ਤੋਂ ਬਾਅਦ ਤੁਸੀਂ ਬਹੁਤੀ ਦੇਰ ਨਿਰਾਸ਼ ਨਹੀਂ ਰਹਿੰਦੇ। ਤੁਹਾਡੇ ਸੁਪਨੇ ਵੱਡੇ ਹਨ, ਅਤੇ ਉਨ੍ਹਾਂ ਨੂੰ ਪੂਰਾ ਕਰਨ ਦੀ ਊਰਜਾ ਅਤੇ ਹਿੰਮਤ ਵੀ ਤੁਹਾਡੇ ਵਿੱਚ ਹੈ। ਤੁਸੀਂ ਇਮਾਨਦਾਰ ਅਤੇ ਖੁੱਲ੍ਹੇ ਦਿਲ ਵਾਲੇ ਹੋ, ਛੋਟੀ ਸੋਚ ਤੁਹਾਨੂੰ ਨਾਪਸੰਦ ਹੈ, ਅਤੇ ਤੁਸੀਂ ਲੋਕਾਂ ਵਿੱਚ ਚੰਗਿਆਈ ਹੀ ਦੇਖਣਾ ਪਸੰਦ ਕਰਦੇ ਹੋ। ਤਾਰੀਫ਼ ਤੁਹਾਨੂੰ ਹੋਰ ਵਧੀਆ ਕਰਨ ਲਈ ਪ੍ਰੇਰਦੀ ਹੈ, ਅਤੇ ਤੁਹਾਡਾ ਜੋਸ਼ ਕਿਸੇ ਆਮ ਦਿਨ ਨੂੰ ਵੀ ਸਭ ਲਈ ਜਸ਼ਨ ਬਣਾ ਸਕਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>You have a violent temper. When your pride is wounded, you can roar with anger and say things that are hard to take back. You love attention and may sulk when someone else is in the spotlight. You can be vain and bossy, and you may expect others to follow your lead without question. You find it very hard to admit a mistake, and criticism stings you more than you like to show. At times you spend too freely on luxuries to impress others. You can be arrogant and may look down on people you think are beneath you. Your need for admiration can make you easy prey for flatterers, and you may ignore sound advice from those who are honest with you.</source>
        <translation>ਤੁਹਾਡਾ ਗੁੱਸਾ ਬਹੁਤ ਤੇਜ਼ ਹੈ। ਜਦੋਂ ਤੁਹਾਡੇ ਸਵੈਮਾਣ ਨੂੰ ਠੇਸ ਪਹੁੰਚਦੀ ਹੈ, ਤਾਂ ਤੁਸੀਂ ਗੁੱਸੇ ਵਿੱਚ ਗਰਜ ਉੱਠਦੇ ਹੋ ਅਤੇ ਅਜਿਹੀਆਂ ਗੱਲਾਂ ਕਹਿ ਜਾਂਦੇ ਹੋ ਜਿਨ੍ਹਾਂ ਨੂੰ ਵਾਪਸ ਲੈਣਾ ਔਖਾ ਹੁੰਦਾ ਹੈ। ਤੁਹਾਨੂੰ ਸਭ ਦਾ ਧਿਆਨ ਆਪਣੇ ਵੱਲ ਖਿੱਚਣਾ ਬਹੁਤ ਪਸੰਦ ਹੈ, ਅਤੇ ਜਦੋਂ ਕੋਈ ਹੋਰ ਚਰਚਾ ਦਾ ਕੇਂਦਰ ਹੋਵੇ ਤਾਂ ਤੁਸੀਂ ਰੁੱਸ ਸਕਦੇ ਹੋ। ਤੁਸੀਂ ਆਪਣੇ-ਆਪ ’ਤੇ ਮੋਹਿਤ ਅਤੇ ਰੋਅਬ ਪਾਉਣ ਵਾਲੇ ਹੋ ਸਕਦੇ ਹੋ, ਅਤੇ ਉਮੀਦ ਕਰ ਸਕਦੇ ਹੋ ਕਿ ਦੂਜੇ ਬਿਨਾਂ ਸਵਾਲ ਕੀਤੇ ਤੁਹਾਡੇ ਪਿੱਛੇ ਚੱਲਣ। ਆਪਣੀ ਗ਼ਲਤੀ ਮੰਨਣਾ ਤੁਹਾਡੇ ਲਈ ਬਹੁਤ ਔਖਾ ਹੈ, ਅਤੇ ਨੁਕਤਾਚੀਨੀ ਤੁਹਾਨੂੰ ਜਿੰਨਾ ਤੁਸੀਂ ਜ਼ਾਹਰ ਕਰਦੇ ਹੋ, ਉਸ ਤੋਂ ਕਿਤੇ ਵੱਧ ਚੁਭਦੀ ਹੈ। ਕਦੇ-ਕਦੇ ਦੂਜਿਆਂ ’ਤੇ ਪ੍ਰਭਾਵ ਪਾਉਣ ਲਈ ਤੁਸੀਂ ਐਸ਼ੋ-ਆਰਾਮ ਦੀਆਂ ਚੀਜ਼ਾਂ ’ਤੇ ਖੁੱਲ੍ਹੇ ਹੱਥੀਂ ਖ਼ਰਚ ਕਰ ਦਿੰਦੇ ਹੋ। ਤੁਸੀਂ ਘਮੰਡੀ ਹੋ ਸਕਦੇ ਹੋ, ਅਤੇ ਜਿਨ੍ਹਾਂ ਨੂੰ ਆਪਣੇ ਤੋਂ ਛੋਟਾ ਸਮਝਦੇ ਹੋ, ਉਨ੍ਹਾਂ ਨੂੰ ਨੀਵੀਂ ਨਜ਼ਰ ਨਾਲ ਦੇਖ ਸਕਦੇ ਹੋ। ਤਾਰੀਫ਼ ਪਾਉਣ ਦੀ ਤੁਹਾਡੀ ਚਾਹ ਤੁਹਾਨੂੰ ਚਾਪਲੂਸਾਂ ਦਾ ਸੌਖਾ ਸ਼ਿਕਾਰ ਬਣਾ ਸਕਦੀ ਹੈ, ਅਤੇ ਜੋ ਲੋਕ ਤੁਹਾਨੂੰ ਸੱਚ ਕਹਿੰਦੇ ਹਨ, ਉਨ੍ਹਾਂ ਦੀ ਚੰਗੀ ਸਲਾਹ ਨੂੰ ਤੁਸੀਂ ਅਣਸੁਣਿਆ ਕਰ ਸਕਦੇ ਹੋ।</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>ਕੰਨਿਆ</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>ਨੀਲਾ</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>ਨੀਲਮ</translation>
    </message>
    <message>
        <source>Capricorn, Taurus</source>
        <translation>ਮਕਰ, ਬ੍ਰਿਖ</translation>
    </message>
    <message>
        <source>Michael Jackson, Freddie Mercury, Keanu Reeves, Sean Connery, Warren Buffett</source>
        <translation>ਮਾਈਕਲ ਜੈਕਸਨ, ਫ਼ਰੈਡੀ ਮਰਕਰੀ, ਕੀਆਨੂ ਰੀਵਜ਼, ਸ਼ੌਨ ਕੌਨਰੀ, ਵਾਰਨ ਬਫ਼ੇਟ</translation>
    </message>
    <message>
        <source>You are very modest by nature. You do your work quietly and very well, and you seldom ask for praise. You have a sharp eye for detail and notice the small errors that others miss. You are practical, organized and reliable, and you like to plan ahead so that nothing is left to chance. You enjoy being useful and are always ready to help a friend solve a problem. You care about health, cleanliness and order, and your home and desk are always tidy. Your clear mind and good judgment make others value your advice.</source>
        <translation>ਤੁਸੀਂ ਸੁਭਾਅ ਤੋਂ ਬਹੁਤ ਨਿਮਰ ਹੋ। ਤੁਸੀਂ ਆਪਣਾ ਕੰਮ ਚੁੱਪ-ਚਾਪ ਅਤੇ ਬਹੁਤ ਵਧੀਆ ਢੰਗ ਨਾਲ ਕਰਦੇ ਹੋ, ਅਤੇ ਸ਼ਾਇਦ ਹੀ ਕਦੇ ਤਾਰੀਫ਼ ਚਾਹੁੰਦੇ ਹੋ। ਨਿੱਕੀਆਂ-ਨਿੱਕੀਆਂ ਗੱਲਾਂ ’ਤੇ ਤੁਹਾਡੀ ਤਿੱਖੀ ਨਜ਼ਰ ਰਹਿੰਦੀ ਹੈ, ਅਤੇ ਤੁਸੀਂ ਉਹ ਛੋਟੀਆਂ ਗ਼ਲਤੀਆਂ ਫੜ ਲੈਂਦੇ ਹੋ ਜੋ ਦੂਜਿਆਂ ਤੋਂ ਰਹਿ ਜਾਂਦੀਆਂ ਹਨ। ਤੁਸੀਂ ਵਿਹਾਰਕ, ਸੁਚੱਜੇ ਅਤੇ ਭਰੋਸੇਯੋਗ ਹੋ, ਅਤੇ ਪਹਿਲਾਂ ਤੋਂ ਯੋਜਨਾ ਬਣਾਉਣਾ ਪਸੰਦ ਕਰਦੇ ਹੋ ਤਾਂ ਜੋ ਕੁਝ ਵੀ ਕਿਸਮਤ ਦੇ ਸਹਾਰੇ ਨਾ ਰਹੇ। ਕਿਸੇ ਦੇ ਕੰਮ ਆਉਣਾ ਤੁਹਾਨੂੰ ਚੰਗਾ ਲੱਗਦਾ ਹੈ, ਅਤੇ ਕਿਸੇ ਦੋਸਤ ਦੀ ਸਮੱਸਿਆ ਸੁਲਝਾਉਣ ਲਈ ਤੁਸੀਂ ਹਮੇਸ਼ਾ ਤਿਆਰ ਰਹਿੰਦੇ ਹੋ। ਤੁਸੀਂ ਸਿਹਤ, ਸਫ਼ਾਈ ਅਤੇ ਤਰਤੀਬ ਦਾ ਧਿਆਨ ਰੱਖਦੇ ਹੋ, ਅਤੇ ਤੁਹਾਡਾ ਘਰ ਅਤੇ ਮੇਜ਼ ਹਮੇਸ਼ਾ ਸਾਫ਼-ਸੁਥਰੇ ਰਹਿੰਦੇ ਹਨ। ਤੁਹਾਡੇ ਸਾਫ਼ ਮਨ ਅਤੇ ਚੰਗੀ ਸੂਝ-ਬੂਝ ਕਾਰਨ ਦੂਜੇ ਤੁਹਾਡੀ ਸਲਾਹ ਦੀ ਕਦਰ ਕਰਦੇ ਹਨ।</translation>
    </message>
    <message>
        <source>Your need for neatness may make them fussy and hard to please. You can be overcritical of yourself and others, pointing out small faults when a kind word would help more. You worry a great deal, often about things that never happen. You find it hard to relax until every detail is right, and you may fuss too much over your health.</source>
        <translation>ਸਫ਼ਾਈ ਅਤੇ ਤਰਤੀਬ ਦੀ ਤੁਹਾਡੀ ਚਾਹ ਤੁਹਾਨੂੰ ਨੁਕਸ ਕੱਢਣ ਵਾਲੇ ਅਤੇ ਮੁਸ਼ਕਲ ਨਾਲ ਸੰਤੁਸ਼ਟ ਹੋਣ ਵਾਲੇ ਬਣਾ ਸਕਦੀ ਹੈ। ਤੁਸੀਂ ਆਪਣੀ ਅਤੇ ਦੂਜਿਆਂ ਦੀ ਲੋੜੋਂ ਵੱਧ ਨੁਕਤਾਚੀਨੀ ਕਰ ਸਕਦੇ ਹੋ, ਅਤੇ ਜਿੱਥੇ ਇੱਕ ਮਿੱਠਾ ਬੋਲ ਵੱਧ ਕੰਮ ਆਉਂਦਾ, ਉੱਥੇ ਨਿੱਕੀਆਂ-ਨਿੱਕੀਆਂ ਕਮੀਆਂ ਗਿਣਾਉਣ ਲੱਗਦੇ ਹੋ। ਤੁਸੀਂ ਬਹੁਤ ਚਿੰਤਾ ਕਰਦੇ ਹੋ, ਅਕਸਰ ਉਨ੍ਹਾਂ ਗੱਲਾਂ ਦੀ ਜੋ ਕਦੇ ਵਾਪਰਦੀਆਂ ਹੀ ਨਹੀਂ। ਜਦੋਂ ਤੱਕ ਹਰ ਛੋਟੀ ਗੱਲ ਠੀਕ ਨਾ ਹੋ ਜਾਵੇ, ਤੁਹਾਡੇ ਲਈ ਚੈਨ ਨਾਲ ਬੈਠਣਾ ਔਖਾ ਹੁੰਦਾ ਹੈ, ਅਤੇ ਤੁਸੀਂ ਆਪਣੀ ਸਿਹਤ ਨੂੰ ਲੈ ਕੇ ਲੋੜੋਂ ਵੱਧ ਫ਼ਿਕਰ ਕਰ ਸਕਦੇ ਹੋ।</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>ਤੁਲਾ</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>ਓਪਲ</translation>
    </message>
    <message>
        <source>Aquarius, Gemini</source>
        <translation>ਕੁੰਭ, ਮਿਥੁਨ</translation>
    </message>
    <message>
        <source>Mahatma Gandhi, John Lennon, Serena Williams, Oscar Wilde, Margaret Thatcher</source>
        <translation>ਮਹਾਤਮਾ ਗਾਂਧੀ, ਜੌਨ ਲੈਨਨ, ਸੈਰੇਨਾ ਵਿਲੀਅਮਜ਼, ਔਸਕਰ ਵਾਈਲਡ, ਮਾਰਗਰੇਟ ਥੈਚਰ</translation>
    </message>
    <message>
        <source>You are highly diplomatic individuals. You have a gift for seeing both sides of a question, and you can calm a quarrel with a few well-chosen words. You love peace, harmony and fairness, and you cannot bear to see anyone treated unjustly. You are charming and sociable, and you make new friends easily wherever you go. You have refined taste and a strong sense of beauty, so art, music, design and fashion bring you real joy. You are romantic at heart and believe in true partnership, giving as much as you receive. You are gracious, polite and thoughtful, and people feel at ease in your company. You work best with others, and your talent for cooperation makes you a valued partner in love, friendship and business.</source>
        <translation>ਤੁਸੀਂ ਬਹੁਤ ਹੀ ਕੂਟਨੀਤਕ ਸੁਭਾਅ ਵਾਲੇ ਵਿਅਕਤੀ ਹੋ। ਤੁਹਾਡੇ ਵਿੱਚ ਕਿਸੇ ਵੀ ਮਸਲੇ ਦੇ ਦੋਵੇਂ ਪੱਖ ਦੇਖਣ ਦਾ ਗੁਣ ਹੈ, ਅਤੇ ਤੁਸੀਂ ਸੋਚ-ਸਮਝ ਕੇ ਚੁਣੇ ਕੁਝ ਸ਼ਬਦਾਂ ਨਾਲ ਕਿਸੇ ਝਗੜੇ ਨੂੰ ਸ਼ਾਂਤ ਕਰ ਸਕਦੇ ਹੋ। ਤੁਹਾਨੂੰ ਸ਼ਾਂਤੀ, ਇਕਸੁਰਤਾ ਅਤੇ ਨਿਆਂ ਪਿਆਰੇ ਹਨ, ਅਤੇ ਕਿਸੇ ਨਾਲ ਵੀ ਬੇਇਨਸਾਫ਼ੀ ਹੁੰਦੀ ਤੁਸੀਂ ਨਹੀਂ ਦੇਖ ਸਕਦੇ। ਤੁਸੀਂ ਮਨਮੋਹਕ ਅਤੇ ਮਿਲਣਸਾਰ ਹੋ, ਅਤੇ ਜਿੱਥੇ ਵੀ ਜਾਂਦੇ ਹੋ, ਆਸਾਨੀ ਨਾਲ ਨਵੇਂ ਦੋਸਤ ਬਣਾ ਲੈਂਦੇ ਹੋ। ਤੁਹਾਡੀ ਪਸੰਦ ਨਫ਼ੀਸ ਹੈ ਅਤੇ ਤੁਹਾਨੂੰ ਸੁੰਦਰਤਾ ਦੀ ਡੂੰਘੀ ਸਮਝ ਹੈ, ਇਸ ਲਈ ਕਲਾ, ਸੰਗੀਤ, ਡਿਜ਼ਾਈਨ ਅਤੇ ਫ਼ੈਸ਼ਨ ਤੁਹਾਨੂੰ ਸੱਚੀ ਖ਼ੁਸ਼ੀ ਦਿੰਦੇ ਹਨ। ਤੁਸੀਂ ਦਿਲੋਂ ਰੁਮਾਂਟਿਕ ਹੋ ਅਤੇ ਸੱਚੀ ਸਾਂਝੇਦਾਰੀ ਵਿੱਚ ਵਿਸ਼ਵਾਸ ਰੱਖਦੇ ਹੋ, ਜਿੰਨਾ ਲੈਂਦੇ ਹੋ ਓਨਾ ਹੀ ਦਿੰਦੇ ਵੀ ਹੋ। ਤੁਸੀਂ ਸ਼ਾਲੀਨ, ਨਿਮਰ ਅਤੇ ਦੂਜਿਆਂ ਦਾ ਖ਼ਿਆਲ ਰੱਖਣ ਵਾਲੇ ਹੋ, ਅਤੇ ਲੋਕ ਤੁਹਾਡੀ ਸੰਗਤ ਵਿੱਚ ਸਹਿਜ ਮਹਿਸੂਸ ਕਰਦੇ ਹਨ। ਤੁਸੀਂ ਦੂਜਿਆਂ ਨਾਲ ਮਿਲ ਕੇ ਸਭ ਤੋਂ ਵਧੀਆ ਕੰਮ ਕਰਦੇ ਹੋ, ਅਤੇ ਸਹਿਯੋਗ ਦਾ ਤੁਹਾਡਾ ਗੁਣ ਤੁਹਾਨੂੰ ਪਿਆਰ, ਦੋਸਤੀ ਅਤੇ ਕਾਰੋਬਾਰ ਵਿੱਚ ਇੱਕ ਕੀਮਤੀ ਸਾਥੀ ਬਣਾਉਂਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>You cannot take make decisions for themselves. You weigh every choice for so long that the moment to act may pass you by. You dislike conflict so much that you may agree with everyone just to keep the peace, even when you feel differently. You can be easily influenced and may depend too much on the good opinion of others. At times you may seem vain or superficial.</source>
        <translation>ਤੁਸੀਂ ਆਪਣੇ ਲਈ ਫ਼ੈਸਲੇ ਆਪ ਨਹੀਂ ਲੈ ਸਕਦੇ। ਤੁਸੀਂ ਹਰ ਚੋਣ ਨੂੰ ਇੰਨੀ ਦੇਰ ਤੱਕ ਤੋਲਦੇ ਰਹਿੰਦੇ ਹੋ ਕਿ ਕਦਮ ਚੁੱਕਣ ਦਾ ਮੌਕਾ ਹੱਥੋਂ ਨਿਕਲ ਸਕਦਾ ਹੈ। ਤੁਹਾਨੂੰ ਟਕਰਾਅ ਇੰਨਾ ਨਾਪਸੰਦ ਹੈ ਕਿ ਸਿਰਫ਼ ਸ਼ਾਂਤੀ ਬਣਾਈ ਰੱਖਣ ਲਈ ਤੁਸੀਂ ਹਰ ਕਿਸੇ ਦੀ ਹਾਂ ਵਿੱਚ ਹਾਂ ਮਿਲਾ ਸਕਦੇ ਹੋ, ਭਾਵੇਂ ਤੁਸੀਂ ਮਨੋਂ ਕੁਝ ਹੋਰ ਸੋਚਦੇ ਹੋਵੋ। ਤੁਸੀਂ ਆਸਾਨੀ ਨਾਲ ਦੂਜਿਆਂ ਦੇ ਪ੍ਰਭਾਵ ਹੇਠ ਆ ਸਕਦੇ ਹੋ ਅਤੇ ਦੂਜਿਆਂ ਦੀ ਚੰਗੀ ਰਾਏ ’ਤੇ ਲੋੜੋਂ ਵੱਧ ਨਿਰਭਰ ਹੋ ਸਕਦੇ ਹੋ। ਕਦੇ-ਕਦੇ ਤੁਸੀਂ ਆਪਣੇ-ਆਪ ’ਤੇ ਮੋਹਿਤ ਜਾਂ ਸਤਹੀ ਲੱਗ ਸਕਦੇ ਹੋ।</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>ਬ੍ਰਿਸ਼ਚਕ</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>ਪਲੂਟੋ ਅਤੇ ਮੰਗਲ</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>ਮੈਰੂਨ ਅਤੇ ਕਾਲਾ</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>ਟੋਪਾਜ਼</translation>
    </message>
    <message>
        <source>Cancer, Pisces</source>
        <translation>ਕਰਕ, ਮੀਨ</translation>
    </message>
    <message>
        <source>Pablo Picasso, Bill Gates, Leonardo DiCaprio, Julia Roberts, Hillary Clinton</source>
        <translation>ਪਾਬਲੋ ਪਿਕਾਸੋ, ਬਿਲ ਗੇਟਸ, ਲਿਓਨਾਰਡੋ ਡੀਕੈਪਰੀਓ, ਜੂਲੀਆ ਰੌਬਰਟਸ, ਹਿਲੇਰੀ ਕਲਿੰਟਨ</translation>
    </message>
    <message>
        <source>You are intense and passionate in everything you do. When you commit to a goal, a friend or a partner, you give it your whole heart. You are determined and resourceful, and obstacles only make you more resolved to succeed. You have sharp instincts and can see through pretense, so people find it hard to hide the truth from you. You are loyal and protective, and you never forget kindness. You keep secrets faithfully, which is why others trust you with their deepest worries. You are wonderfully resilient and can rebuild your life after a loss that would defeat others. Your magnetic charm and quiet confidence draw many people to you. You are brave in a crisis and stay calm when others panic.</source>
        <translation>ਤੁਸੀਂ ਜੋ ਵੀ ਕਰਦੇ ਹੋ, ਪੂਰੀ ਲਗਨ ਅਤੇ ਜਨੂੰਨ ਨਾਲ ਕਰਦੇ ਹੋ। ਜਦੋਂ ਤੁਸੀਂ ਕਿਸੇ ਟੀਚੇ, ਦੋਸਤ ਜਾਂ ਸਾਥੀ ਨਾਲ ਜੁੜਦੇ ਹੋ, ਤਾਂ ਉਸ ਨੂੰ ਪੂਰਾ ਦਿਲ ਦੇ ਦਿੰਦੇ ਹੋ। ਤੁਸੀਂ ਦ੍ਰਿੜ੍ਹ ਇਰਾਦੇ ਵਾਲੇ ਹੋ ਅਤੇ ਹਰ ਮੁਸ਼ਕਲ ਵਿੱਚੋਂ ਰਾਹ ਕੱਢ ਲੈਂਦੇ ਹੋ, ਅਤੇ ਰੁਕਾਵਟਾਂ ਸਫਲ ਹੋਣ ਦੇ ਤੁਹਾਡੇ ਇਰਾਦੇ ਨੂੰ ਹੋਰ ਪੱਕਾ ਕਰ ਦਿੰਦੀਆਂ ਹਨ। ਤੁਹਾਡੀ ਅੰਦਰਲੀ ਸੂਝ ਤਿੱਖੀ ਹੈ ਅਤੇ ਤੁਸੀਂ ਦਿਖਾਵੇ ਦੇ ਆਰ-ਪਾਰ ਦੇਖ ਲੈਂਦੇ ਹੋ, ਇਸ ਲਈ ਲੋਕਾਂ ਲਈ ਤੁਹਾਡੇ ਤੋਂ ਸੱਚ ਲੁਕਾਉਣਾ ਔਖਾ ਹੁੰਦਾ ਹੈ। ਤੁਸੀਂ ਵਫ਼ਾਦਾਰ ਹੋ ਅਤੇ ਆਪਣਿਆਂ ਦੀ ਰਾਖੀ ਕਰਦੇ ਹੋ, ਅਤੇ ਕਿਸੇ ਦੀ ਕੀਤੀ ਭਲਾਈ ਕਦੇ ਨਹੀਂ ਭੁੱਲਦੇ। ਤੁਸੀਂ ਭੇਤ ਪੂਰੀ ਵਫ਼ਾਦਾਰੀ ਨਾਲ ਸਾਂਭ ਕੇ ਰੱਖਦੇ ਹੋ, ਇਸੇ ਲਈ ਦੂਜੇ ਆਪਣੀਆਂ ਸਭ ਤੋਂ ਡੂੰਘੀਆਂ ਚਿੰਤਾਵਾਂ ਤੁਹਾਡੇ ਨਾਲ ਸਾਂਝੀਆਂ ਕਰਦੇ ਹਨ। ਤੁਹਾਡੇ ਵਿੱਚ ਕਮਾਲ ਦੀ ਸਹਿਣ-ਸ਼ਕਤੀ ਹੈ, ਅਤੇ ਜਿਸ ਘਾਟੇ ਨਾਲ ਦੂਜੇ ਟੁੱਟ ਜਾਣ, ਉਸ ਤੋਂ ਬਾਅਦ ਵੀ ਤੁਸੀਂ ਆਪਣੀ ਜ਼ਿੰਦਗੀ ਮੁੜ ਉਸਾਰ ਸਕਦੇ ਹੋ। ਤੁਹਾਡਾ ਚੁੰਬਕੀ ਆਕਰਸ਼ਣ ਅਤੇ ਸ਼ਾਂਤ ਆਤਮ-ਵਿਸ਼ਵਾਸ ਬਹੁਤ ਸਾਰੇ ਲੋਕਾਂ ਨੂੰ ਤੁਹਾਡੇ ਵੱਲ ਖਿੱਚਦੇ ਹਨ। ਸੰਕਟ ਵੇਲੇ ਤੁਸੀਂ ਦਲੇਰ ਰਹਿੰਦੇ ਹੋ, ਅਤੇ ਜਦੋਂ ਦੂਜੇ ਘਬਰਾ ਜਾਂਦੇ ਹਨ, ਤੁਸੀਂ ਸ਼ਾਂਤ ਰਹਿੰਦੇ ਹੋ।</translation>
    </message>
    <message>
        <source>Your bluntness may hurt a lot of people. You say exactly what you think, and you do not always notice the wounds you leave behind. You can be fiercely jealous and possessive, and you find it hard to trust others fully. When someone crosses you, you may hold a grudge for years and wait for the chance to get even. You tend to be secretive and suspicious, keeping your own feelings hidden while probing into the feelings of others. Your strong will can sometimes turn into a need to control every situation.</source>
        <translation>ਤੁਹਾਡਾ ਮੂੰਹ-ਫੱਟ ਸੁਭਾਅ ਬਹੁਤ ਸਾਰੇ ਲੋਕਾਂ ਦਾ ਦਿਲ ਦੁਖਾ ਸਕਦਾ ਹੈ। ਤੁਸੀਂ ਜੋ ਸੋਚਦੇ ਹੋ ਹੂ-ਬ-ਹੂ ਉਹੀ ਕਹਿ ਦਿੰਦੇ ਹੋ, ਅਤੇ ਇਹ ਹਮੇਸ਼ਾ ਨਹੀਂ ਦੇਖਦੇ ਕਿ ਪਿੱਛੇ ਕਿੰਨੇ ਜ਼ਖ਼ਮ ਛੱਡ ਚੱਲੇ ਹੋ। ਤੁਸੀਂ ਬਹੁਤ ਜ਼ਿਆਦਾ ਈਰਖਾਲੂ ਅਤੇ ਹੱਕ ਜਤਾਉਣ ਵਾਲੇ ਹੋ ਸਕਦੇ ਹੋ, ਅਤੇ ਦੂਜਿਆਂ ’ਤੇ ਪੂਰਾ ਭਰੋਸਾ ਕਰਨਾ ਤੁਹਾਨੂੰ ਔਖਾ ਲੱਗਦਾ ਹੈ। ਜਦੋਂ ਕੋਈ ਤੁਹਾਡੇ ਨਾਲ ਮਾੜਾ ਕਰਦਾ ਹੈ, ਤਾਂ ਤੁਸੀਂ ਸਾਲਾਂ ਤੱਕ ਮਨ ਵਿੱਚ ਵੈਰ ਰੱਖ ਸਕਦੇ ਹੋ ਅਤੇ ਬਦਲਾ ਲੈਣ ਦੇ ਮੌਕੇ ਦੀ ਉਡੀਕ ਕਰ ਸਕਦੇ ਹੋ। ਤੁਸੀਂ ਭੇਤੀ ਅਤੇ ਸ਼ੱਕੀ ਸੁਭਾਅ ਦੇ ਹੁੰਦੇ ਹੋ, ਆਪਣੀਆਂ ਭਾਵਨਾਵਾਂ ਲੁਕਾ ਕੇ ਰੱਖਦੇ ਹੋ ਪਰ ਦੂਜਿਆਂ ਦੀਆਂ ਭਾਵਨਾਵਾਂ ਦੀ ਟੋਹ ਲੈਂਦੇ ਰਹਿੰਦੇ ਹੋ। ਤੁਹਾਡੀ ਪੱਕੀ ਇੱਛਾ-ਸ਼ਕਤੀ ਕਦੇ-ਕਦੇ ਹਰ ਹਾਲਤ ਨੂੰ ਆਪਣੇ ਕਾਬੂ ਵਿੱਚ ਰੱਖਣ ਦੀ ਜ਼ਿੱਦ ਬਣ ਸਕਦੀ ਹੈ।</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>ਧਨੁ</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>ਜਾਮਣੀ</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>ਵੀਰਵਾਰ</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>ਫ਼ਿਰੋਜ਼ਾ</translation>
    </message>
    <message>
        <source>Aries, Leo</source>
        <translation>ਮੇਖ, ਸਿੰਘ</translation>
    </message>
    <message>
        <source>Walt Disney, Winston Churchill, Mark Twain, Taylor Swift, Frank Sinatra, Jimi Hendrix, Emily Dickinson</source>
        <translation>ਵਾਲਟ ਡਿਜ਼ਨੀ, ਵਿੰਸਟਨ ਚਰਚਿਲ, ਮਾਰਕ ਟਵੇਨ, ਟੇਲਰ ਸਵਿਫ਼ਟ, ਫ਼ਰੈਂਕ ਸਿਨਾਤਰਾ, ਜਿਮੀ ਹੈਂਡਰਿਕਸ, ਐਮਿਲੀ ਡਿਕਿਨਸਨ</translation>
    </message>
    <message>
        <source>You are a happy go lucky lot who believe that tomorrow will be even better than today. You are cheerful, optimistic and full of fun, and your laughter is easy to catch. You love freedom and adventure, and you would rather travel to a new country than sit quietly at home. You are curious about other cultures, religions and ideas, and you enjoy learning for its own sake. You are honest and frank, and people value your straight answers. You are generous and broad-minded, and you accept others as they are without trying to change them. You have a strong sense of justice and will speak up when something is wrong. Sport, music, the outdoors and animals often bring you great happiness. You make new friends quickly, and your enthusiasm inspires others to aim higher. Even when luck turns against you, you pick yourself up, smile and move on to the next great adventure.</source>
        <translation>ਤੁਸੀਂ ਬੇਫ਼ਿਕਰ ਅਤੇ ਮਸਤਮੌਲਾ ਲੋਕ ਹੋ ਜੋ ਮੰਨਦੇ ਹੋ ਕਿ ਆਉਣ ਵਾਲਾ ਕੱਲ੍ਹ ਅੱਜ ਨਾਲੋਂ ਵੀ ਵਧੀਆ ਹੋਵੇਗਾ। ਤੁਸੀਂ ਹਸਮੁੱਖ, ਆਸ਼ਾਵਾਦੀ ਅਤੇ ਮੌਜ-ਮਸਤੀ ਨਾਲ ਭਰੇ ਹੋ, ਅਤੇ ਤੁਹਾਡਾ ਹਾਸਾ ਦੂਜਿਆਂ ਨੂੰ ਵੀ ਛੇਤੀ ਲੱਗ ਜਾਂਦਾ ਹੈ। ਤੁਹਾਨੂੰ ਆਜ਼ਾਦੀ ਅਤੇ ਸਾਹਸ ਪਿਆਰੇ ਹਨ, ਅਤੇ ਘਰ ਵਿੱਚ ਚੁੱਪ-ਚਾਪ ਬੈਠਣ ਦੀ ਥਾਂ ਤੁਸੀਂ ਕਿਸੇ ਨਵੇਂ ਦੇਸ਼ ਦੀ ਸੈਰ ’ਤੇ ਜਾਣਾ ਪਸੰਦ ਕਰੋਗੇ। ਤੁਹਾਨੂੰ ਦੂਜੇ ਸੱਭਿਆਚਾਰਾਂ, ਧਰਮਾਂ ਅਤੇ ਵਿਚਾਰਾਂ ਬਾਰੇ ਜਾਣਨ ਦੀ ਉਤਸੁਕਤਾ ਰਹਿੰਦੀ ਹੈ, ਅਤੇ ਤੁਸੀਂ ਸਿੱਖਣ ਦਾ ਆਨੰਦ ਸਿੱਖਣ ਲਈ ਹੀ ਮਾਣਦੇ ਹੋ। ਤੁਸੀਂ ਇਮਾਨਦਾਰ ਅਤੇ ਸਾਫ਼ਗੋ ਹੋ, ਅਤੇ ਲੋਕ ਤੁਹਾਡੇ ਸਿੱਧੇ ਜਵਾਬਾਂ ਦੀ ਕਦਰ ਕਰਦੇ ਹਨ। ਤੁਸੀਂ ਖੁੱਲ੍ਹਦਿਲੇ ਅਤੇ ਖੁੱਲ੍ਹੀ ਸੋਚ ਵਾਲੇ ਹੋ, ਅਤੇ ਦੂਜਿਆਂ ਨੂੰ ਬਦਲਣ ਦੀ ਕੋਸ਼ਿਸ਼ ਕੀਤੇ ਬਿਨਾਂ ਉਨ੍ਹਾਂ ਨੂੰ ਜਿਵੇਂ ਉਹ ਹਨ ਉਵੇਂ ਹੀ ਅਪਣਾਉਂਦੇ ਹੋ। ਤੁਹਾਡੇ ਵਿੱਚ ਇਨਸਾਫ਼ ਦੀ ਡੂੰਘੀ ਭਾਵਨਾ ਹੈ, ਅਤੇ ਕੁਝ ਗ਼ਲਤ ਹੁੰਦਾ ਦੇਖ ਕੇ ਤੁਸੀਂ ਆਵਾਜ਼ ਉਠਾਉਂਦੇ ਹੋ। ਖੇਡਾਂ, ਸੰਗੀਤ, ਖੁੱਲ੍ਹੀ ਕੁਦਰਤ ਅਤੇ ਜਾਨਵਰ ਅਕਸਰ ਤੁਹਾਨੂੰ ਬਹੁਤ ਖ਼ੁਸ਼ੀ ਦਿੰਦੇ ਹਨ। ਤੁਸੀਂ ਛੇਤੀ ਨਵੇਂ ਦੋਸਤ ਬਣਾ ਲੈਂਦੇ ਹੋ, ਅਤੇ ਤੁਹਾਡਾ ਜੋਸ਼ ਦੂਜਿਆਂ ਨੂੰ ਉੱਚੇ ਟੀਚੇ ਮਿੱਥਣ ਲਈ ਪ੍ਰੇਰਦਾ ਹੈ। ਕਿਸਮਤ ਸਾਥ ਛੱਡ ਦੇਵੇ ਤਾਂ ਵੀ ਤੁਸੀਂ ਆਪਣੇ-ਆਪ ਨੂੰ ਸੰਭਾਲਦੇ ਹੋ, ਮੁਸਕਰਾਉਂਦੇ ਹੋ ਅਤੇ ਅਗਲੇ ਵੱਡੇ ਸਾਹਸ ਵੱਲ ਵਧ ਜਾਂਦੇ ਹੋ।</translation>
    </message>
    <message>
        <source>You may be too outspoken for your own good. You often blurt out the truth without thinking how it will land, and you may hurt someone you care about. You can be restless and careless, promising much more than you can deliver. You dislike routine and commitment, so you may walk away when things become serious. At times you take needless risks with your money, health or safety.</source>
        <translation>ਤੁਹਾਡੀ ਹੱਦੋਂ ਵੱਧ ਸਾਫ਼ਗੋਈ ਕਈ ਵਾਰ ਤੁਹਾਡਾ ਹੀ ਨੁਕਸਾਨ ਕਰ ਸਕਦੀ ਹੈ। ਤੁਸੀਂ ਅਕਸਰ ਇਹ ਸੋਚੇ ਬਿਨਾਂ ਸੱਚ ਕਹਿ ਦਿੰਦੇ ਹੋ ਕਿ ਸੁਣਨ ਵਾਲੇ ’ਤੇ ਉਸ ਦਾ ਕੀ ਅਸਰ ਪਵੇਗਾ, ਅਤੇ ਕਿਸੇ ਅਜਿਹੇ ਵਿਅਕਤੀ ਦਾ ਦਿਲ ਦੁਖਾ ਸਕਦੇ ਹੋ ਜਿਸ ਦੀ ਤੁਹਾਨੂੰ ਪਰਵਾਹ ਹੈ। ਤੁਸੀਂ ਬੇਚੈਨ ਅਤੇ ਲਾਪਰਵਾਹ ਹੋ ਸਕਦੇ ਹੋ, ਅਤੇ ਜਿੰਨਾ ਨਿਭਾ ਸਕਦੇ ਹੋ ਉਸ ਤੋਂ ਕਿਤੇ ਵੱਧ ਵਾਅਦੇ ਕਰ ਬੈਠਦੇ ਹੋ। ਤੁਹਾਨੂੰ ਬੱਝਵੀਂ ਰੋਜ਼ਮੱਰਾ ਅਤੇ ਪੱਕੀਆਂ ਜ਼ਿੰਮੇਵਾਰੀਆਂ ਪਸੰਦ ਨਹੀਂ, ਇਸ ਲਈ ਗੱਲ ਗੰਭੀਰ ਹੋਣ ’ਤੇ ਤੁਸੀਂ ਪਾਸਾ ਵੱਟ ਸਕਦੇ ਹੋ। ਕਦੇ-ਕਦੇ ਤੁਸੀਂ ਆਪਣੇ ਪੈਸੇ, ਸਿਹਤ ਜਾਂ ਸੁਰੱਖਿਆ ਨਾਲ ਬੇਲੋੜੇ ਜੋਖਮ ਲੈ ਲੈਂਦੇ ਹੋ।</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>ਮਕਰ</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>ਭੂਰਾ</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>ਸ਼ਨੀਵਾਰ</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>ਗਾਰਨੇਟ</translation>
    </message>
    <message>
        <source>Taurus, Virgo</source>
        <translation>ਬ੍ਰਿਖ, ਕੰਨਿਆ</translation>
    </message>
    <message>
        <source>Martin Luther King Jr., Elvis Presley, Stephen Hawking, David Bowie, J. R. R. Tolkien, Mel Gibson, Tiger Woods</source>
        <translation>ਮਾਰਟਿਨ ਲੂਥਰ ਕਿੰਗ ਜੂਨੀਅਰ, ਐਲਵਿਸ ਪ੍ਰੈਸਲੀ, ਸਟੀਫ਼ਨ ਹਾਕਿੰਗ, ਡੇਵਿਡ ਬੋਈ, ਜੇ. ਆਰ. ਆਰ. ਟੋਲਕੀਨ, ਮੈੱਲ ਗਿਬਸਨ, ਟਾਈਗਰ ਵੁੱਡਜ਼</translation>
    </message>
    <message>
        <source>You are people with a traditional frame of mind who respect family, duty and the wisdom of experience. You are ambitious and hardworking, and you climb steadily toward your goals one step at a time. You are persevering and focused, and you do not expect success to come without effort. You are practical and responsible, so others often turn to you first to manage money, plans and people. You keep your word and take your commitments very seriously. Your dry sense of humor surprises those who know you only from a distance. You grow more relaxed and confident with age, and your later years are often your happiest. You are loyal to the few close friends you choose with care, and you build lasting things that others can rely on.</source>
        <translation>ਤੁਸੀਂ ਰਵਾਇਤੀ ਸੋਚ ਵਾਲੇ ਲੋਕ ਹੋ ਜੋ ਪਰਿਵਾਰ, ਫ਼ਰਜ਼ ਅਤੇ ਤਜਰਬੇ ਦੀ ਸਿਆਣਪ ਦਾ ਸਤਿਕਾਰ ਕਰਦੇ ਹੋ। ਤੁਸੀਂ ਉੱਚੀਆਂ ਇੱਛਾਵਾਂ ਵਾਲੇ ਅਤੇ ਮਿਹਨਤੀ ਹੋ, ਅਤੇ ਇੱਕ-ਇੱਕ ਕਦਮ ਕਰਕੇ ਲਗਾਤਾਰ ਆਪਣੇ ਟੀਚਿਆਂ ਵੱਲ ਚੜ੍ਹਦੇ ਜਾਂਦੇ ਹੋ। ਤੁਸੀਂ ਲਗਨ ਵਾਲੇ ਅਤੇ ਇਕਾਗਰ ਹੋ, ਅਤੇ ਤੁਸੀਂ ਇਹ ਆਸ ਨਹੀਂ ਰੱਖਦੇ ਕਿ ਸਫਲਤਾ ਬਿਨਾਂ ਮਿਹਨਤ ਦੇ ਮਿਲ ਜਾਵੇਗੀ। ਤੁਸੀਂ ਵਿਹਾਰਕ ਅਤੇ ਜ਼ਿੰਮੇਵਾਰ ਹੋ, ਇਸ ਲਈ ਪੈਸੇ, ਯੋਜਨਾਵਾਂ ਅਤੇ ਲੋਕਾਂ ਨੂੰ ਸੰਭਾਲਣ ਲਈ ਦੂਜੇ ਅਕਸਰ ਸਭ ਤੋਂ ਪਹਿਲਾਂ ਤੁਹਾਡੇ ਕੋਲ ਆਉਂਦੇ ਹਨ। ਤੁਸੀਂ ਆਪਣੀ ਗੱਲ ’ਤੇ ਪੱਕੇ ਰਹਿੰਦੇ ਹੋ ਅਤੇ ਆਪਣੀਆਂ ਜ਼ਿੰਮੇਵਾਰੀਆਂ ਨੂੰ ਬਹੁਤ ਗੰਭੀਰਤਾ ਨਾਲ ਲੈਂਦੇ ਹੋ। ਗੰਭੀਰ ਚਿਹਰੇ ਨਾਲ ਕੀਤਾ ਤੁਹਾਡਾ ਮਜ਼ਾਕ ਉਨ੍ਹਾਂ ਲੋਕਾਂ ਨੂੰ ਹੈਰਾਨ ਕਰ ਦਿੰਦਾ ਹੈ ਜੋ ਤੁਹਾਨੂੰ ਸਿਰਫ਼ ਦੂਰੋਂ ਜਾਣਦੇ ਹਨ। ਉਮਰ ਦੇ ਨਾਲ-ਨਾਲ ਤੁਸੀਂ ਵਧੇਰੇ ਸਹਿਜ ਅਤੇ ਆਤਮ-ਵਿਸ਼ਵਾਸੀ ਹੁੰਦੇ ਜਾਂਦੇ ਹੋ, ਅਤੇ ਜ਼ਿੰਦਗੀ ਦਾ ਪਿਛਲਾ ਪਹਿਰ ਅਕਸਰ ਤੁਹਾਡੇ ਲਈ ਸਭ ਤੋਂ ਖ਼ੁਸ਼ੀਆਂ ਭਰਿਆ ਹੁੰਦਾ ਹੈ। ਤੁਸੀਂ ਸੋਚ-ਸਮਝ ਕੇ ਚੁਣੇ ਆਪਣੇ ਗਿਣੇ-ਚੁਣੇ ਕਰੀਬੀ ਦੋਸਤਾਂ ਪ੍ਰਤੀ ਵਫ਼ਾਦਾਰ ਰਹਿੰਦੇ ਹੋ, ਅਤੇ ਅਜਿਹੀਆਂ ਟਿਕਾਊ ਚੀਜ਼ਾਂ ਉਸਾਰਦੇ ਹੋ ਜਿਨ੍ਹਾਂ ’ਤੇ ਦੂਜੇ ਭਰੋਸਾ ਕਰ ਸਕਣ।</translation>
    </message>
    <message>
        <source>You are very rigid in nature and not open to new ways of doing things. You can be pessimistic and expect the worst, which may stop you from taking the chances that would pay off. You work so hard that you often forget to rest or to enjoy the people around you. You may seem cold and distant to others, because you hide your feelings behind a serious face. You can be too concerned with status, titles and money, and you may judge others by what they have achieved. When things go wrong, you tend to blame yourself harshly and find it hard to let go.</source>
        <translation>ਤੁਸੀਂ ਸੁਭਾਅ ਤੋਂ ਬਹੁਤ ਅੜੀਅਲ ਹੋ ਅਤੇ ਕੰਮ ਕਰਨ ਦੇ ਨਵੇਂ ਢੰਗ ਅਪਣਾਉਣ ਲਈ ਤਿਆਰ ਨਹੀਂ ਹੁੰਦੇ। ਤੁਸੀਂ ਨਿਰਾਸ਼ਾਵਾਦੀ ਹੋ ਸਕਦੇ ਹੋ ਅਤੇ ਹਮੇਸ਼ਾ ਮਾੜੇ ਦਾ ਹੀ ਖ਼ਦਸ਼ਾ ਰੱਖਦੇ ਹੋ, ਜਿਸ ਕਾਰਨ ਤੁਸੀਂ ਉਹ ਮੌਕੇ ਵੀ ਗੁਆ ਸਕਦੇ ਹੋ ਜਿਨ੍ਹਾਂ ਦਾ ਫਲ ਮਿਲਣਾ ਸੀ। ਤੁਸੀਂ ਇੰਨੀ ਸਖ਼ਤ ਮਿਹਨਤ ਕਰਦੇ ਹੋ ਕਿ ਅਕਸਰ ਆਰਾਮ ਕਰਨਾ ਜਾਂ ਆਲੇ-ਦੁਆਲੇ ਦੇ ਲੋਕਾਂ ਦੇ ਸਾਥ ਦਾ ਆਨੰਦ ਮਾਣਨਾ ਭੁੱਲ ਜਾਂਦੇ ਹੋ। ਦੂਜਿਆਂ ਨੂੰ ਤੁਸੀਂ ਰੁੱਖੇ ਅਤੇ ਓਪਰੇ ਲੱਗ ਸਕਦੇ ਹੋ, ਕਿਉਂਕਿ ਤੁਸੀਂ ਆਪਣੀਆਂ ਭਾਵਨਾਵਾਂ ਨੂੰ ਗੰਭੀਰ ਚਿਹਰੇ ਪਿੱਛੇ ਲੁਕਾ ਲੈਂਦੇ ਹੋ। ਤੁਸੀਂ ਰੁਤਬੇ, ਅਹੁਦਿਆਂ ਅਤੇ ਪੈਸੇ ਦੀ ਲੋੜੋਂ ਵੱਧ ਪਰਵਾਹ ਕਰ ਸਕਦੇ ਹੋ, ਅਤੇ ਦੂਜਿਆਂ ਨੂੰ ਉਨ੍ਹਾਂ ਦੀਆਂ ਪ੍ਰਾਪਤੀਆਂ ਨਾਲ ਤੋਲ ਸਕਦੇ ਹੋ। ਜਦੋਂ ਕੁਝ ਗ਼ਲਤ ਹੋ ਜਾਂਦਾ ਹੈ, ਤਾਂ ਤੁਸੀਂ ਆਪਣੇ-ਆਪ ਨੂੰ ਸਖ਼ਤੀ ਨਾਲ ਦੋਸ਼ ਦਿੰਦੇ ਹੋ ਅਤੇ ਗੱਲ ਨੂੰ ਮਨੋਂ ਕੱਢਣਾ ਤੁਹਾਨੂੰ ਔਖਾ ਲੱਗਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>ਕੁੰਭ</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>ਯੂਰੇਨਸ ਅਤੇ ਸ਼ਨੀ</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>ਬੈਂਗਣੀ</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>ਕਟੈਲਾ</translation>
    </message>
    <message>
        <source>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Bob Marley, Charles Dickens</source>
        <translation>ਵੁਲਫ਼ਗੈਂਗ ਅਮਾਡੇਅਸ ਮੋਜ਼ਾਰਟ, ਅਬਰਾਹਮ ਲਿੰਕਨ, ਚਾਰਲਸ ਡਾਰਵਿਨ, ਬੌਬ ਮਾਰਲੇ, ਚਾਰਲਸ ਡਿਕਨਜ਼</translation>
    </message>
    <message>
        <source>You are magnetic in nature and people get drawn to your original ideas and friendly manner. You are independent and free-thinking, and you like to find your own way rather than follow the crowd. You are inventive and forward-looking, and you often see what the future will need before anyone else does. You care deeply about humanity and will work hard for a cause that helps many people. You are tolerant and very open-minded, and you treat everyone as an equal. You have a wide circle of acquaintances of all ages and origins. You are logical and clear-headed, and you can stay calm in a crisis. Science, technology and social change fascinate you. Your honesty and loyalty make you a true friend, and your unusual point of view keeps life interesting.</source>
        <translation>ਤੁਹਾਡਾ ਸੁਭਾਅ ਚੁੰਬਕ ਵਰਗਾ ਹੈ, ਅਤੇ ਲੋਕ ਤੁਹਾਡੇ ਮੌਲਿਕ ਵਿਚਾਰਾਂ ਅਤੇ ਦੋਸਤਾਨਾ ਵਿਹਾਰ ਵੱਲ ਖਿੱਚੇ ਆਉਂਦੇ ਹਨ। ਤੁਸੀਂ ਆਤਮ-ਨਿਰਭਰ ਅਤੇ ਆਜ਼ਾਦ ਸੋਚ ਵਾਲੇ ਹੋ, ਅਤੇ ਭੀੜ ਦੇ ਪਿੱਛੇ ਚੱਲਣ ਦੀ ਥਾਂ ਆਪਣਾ ਰਾਹ ਆਪ ਲੱਭਣਾ ਪਸੰਦ ਕਰਦੇ ਹੋ। ਤੁਸੀਂ ਨਵੀਆਂ ਕਾਢਾਂ ਕੱਢਣ ਵਾਲੇ ਅਤੇ ਦੂਰ-ਅੰਦੇਸ਼ ਹੋ, ਅਤੇ ਅਕਸਰ ਕਿਸੇ ਹੋਰ ਤੋਂ ਪਹਿਲਾਂ ਦੇਖ ਲੈਂਦੇ ਹੋ ਕਿ ਭਵਿੱਖ ਨੂੰ ਕਿਸ ਚੀਜ਼ ਦੀ ਲੋੜ ਹੋਵੇਗੀ। ਤੁਹਾਨੂੰ ਮਨੁੱਖਤਾ ਦਾ ਡੂੰਘਾ ਫ਼ਿਕਰ ਹੈ, ਅਤੇ ਜਿਸ ਕਾਰਜ ਨਾਲ ਬਹੁਤ ਸਾਰੇ ਲੋਕਾਂ ਦਾ ਭਲਾ ਹੋਵੇ, ਉਸ ਲਈ ਤੁਸੀਂ ਡਟ ਕੇ ਮਿਹਨਤ ਕਰਦੇ ਹੋ। ਤੁਸੀਂ ਸਹਿਣਸ਼ੀਲ ਅਤੇ ਬਹੁਤ ਖੁੱਲ੍ਹੇ ਵਿਚਾਰਾਂ ਵਾਲੇ ਹੋ, ਅਤੇ ਹਰ ਕਿਸੇ ਨੂੰ ਬਰਾਬਰ ਸਮਝਦੇ ਹੋ। ਹਰ ਉਮਰ ਅਤੇ ਹਰ ਪਿਛੋਕੜ ਦੇ ਲੋਕਾਂ ਨਾਲ ਤੁਹਾਡੀ ਜਾਣ-ਪਛਾਣ ਦਾ ਘੇਰਾ ਬਹੁਤ ਵੱਡਾ ਹੈ। ਤੁਸੀਂ ਤਰਕਸ਼ੀਲ ਅਤੇ ਸਾਫ਼ ਸੋਚ ਵਾਲੇ ਹੋ, ਅਤੇ ਸੰਕਟ ਵਿੱਚ ਵੀ ਸ਼ਾਂਤ ਰਹਿ ਸਕਦੇ ਹੋ। ਵਿਗਿਆਨ, ਤਕਨਾਲੋਜੀ ਅਤੇ ਸਮਾਜਿਕ ਬਦਲਾਅ ਤੁਹਾਡਾ ਮਨ ਮੋਹ ਲੈਂਦੇ ਹਨ। ਤੁਹਾਡੀ ਇਮਾਨਦਾਰੀ ਅਤੇ ਵਫ਼ਾਦਾਰੀ ਤੁਹਾਨੂੰ ਇੱਕ ਸੱਚਾ ਦੋਸਤ ਬਣਾਉਂਦੀ ਹੈ, ਅਤੇ ਤੁਹਾਡਾ ਵੱਖਰਾ ਨਜ਼ਰੀਆ ਜ਼ਿੰਦਗੀ ਨੂੰ ਦਿਲਚਸਪ ਬਣਾਈ ਰੱਖਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>You do not make friends very easily inspite of your friendly manner, because you keep people at arm&apos;s length. You can seem cool and detached, more interested in ideas than feelings. You are stubborn about your opinions and may refuse to listen once you believe you are right. You like to be different and may rebel just for the sake of it. You can be unpredictable, changing plans suddenly and confusing others. At times you care more about humanity as a whole than about the people closest to you. You dislike being told what to do and may resist rules even when they are sensible. Your need for freedom can make you hard to hold on to in a relationship.</source>
        <translation>ਦੋਸਤਾਨਾ ਵਿਹਾਰ ਦੇ ਬਾਵਜੂਦ ਤੁਸੀਂ ਬਹੁਤ ਆਸਾਨੀ ਨਾਲ ਦੋਸਤ ਨਹੀਂ ਬਣਾਉਂਦੇ, ਕਿਉਂਕਿ ਤੁਸੀਂ ਲੋਕਾਂ ਨੂੰ ਇੱਕ ਫ਼ਾਸਲੇ ’ਤੇ ਰੱਖਦੇ ਹੋ। ਤੁਸੀਂ ਠੰਢੇ ਅਤੇ ਨਿਰਲੇਪ ਲੱਗ ਸਕਦੇ ਹੋ, ਜਿਨ੍ਹਾਂ ਦੀ ਰੁਚੀ ਭਾਵਨਾਵਾਂ ਨਾਲੋਂ ਵੱਧ ਵਿਚਾਰਾਂ ਵਿੱਚ ਹੁੰਦੀ ਹੈ। ਤੁਸੀਂ ਆਪਣੀ ਰਾਏ ’ਤੇ ਅੜੇ ਰਹਿੰਦੇ ਹੋ, ਅਤੇ ਇੱਕ ਵਾਰ ਇਹ ਮੰਨ ਲਓ ਕਿ ਤੁਸੀਂ ਸਹੀ ਹੋ ਤਾਂ ਕਿਸੇ ਦੀ ਸੁਣਨ ਤੋਂ ਇਨਕਾਰ ਕਰ ਸਕਦੇ ਹੋ। ਤੁਹਾਨੂੰ ਸਭ ਤੋਂ ਵੱਖਰਾ ਦਿਸਣਾ ਪਸੰਦ ਹੈ, ਅਤੇ ਤੁਸੀਂ ਸਿਰਫ਼ ਬਗ਼ਾਵਤ ਕਰਨ ਲਈ ਹੀ ਬਗ਼ਾਵਤ ਕਰ ਸਕਦੇ ਹੋ। ਤੁਹਾਡੇ ਬਾਰੇ ਪਹਿਲਾਂ ਤੋਂ ਕੁਝ ਕਹਿਣਾ ਔਖਾ ਹੁੰਦਾ ਹੈ, ਕਿਉਂਕਿ ਤੁਸੀਂ ਅਚਾਨਕ ਯੋਜਨਾਵਾਂ ਬਦਲ ਕੇ ਦੂਜਿਆਂ ਨੂੰ ਉਲਝਣ ਵਿੱਚ ਪਾ ਦਿੰਦੇ ਹੋ। ਕਦੇ-ਕਦੇ ਤੁਹਾਨੂੰ ਆਪਣੇ ਸਭ ਤੋਂ ਨੇੜਲੇ ਲੋਕਾਂ ਨਾਲੋਂ ਸਮੁੱਚੀ ਮਨੁੱਖਤਾ ਦਾ ਵੱਧ ਫ਼ਿਕਰ ਹੁੰਦਾ ਹੈ। ਤੁਹਾਨੂੰ ਇਹ ਪਸੰਦ ਨਹੀਂ ਕਿ ਕੋਈ ਤੁਹਾਨੂੰ ਦੱਸੇ ਕਿ ਕੀ ਕਰਨਾ ਹੈ, ਅਤੇ ਤੁਸੀਂ ਨਿਯਮਾਂ ਦਾ ਵਿਰੋਧ ਕਰ ਸਕਦੇ ਹੋ ਭਾਵੇਂ ਉਹ ਸਮਝਦਾਰੀ ਵਾਲੇ ਹੀ ਕਿਉਂ ਨਾ ਹੋਣ। ਆਜ਼ਾਦੀ ਦੀ ਤੁਹਾਡੀ ਚਾਹ ਕਾਰਨ ਕਿਸੇ ਰਿਸ਼ਤੇ ਵਿੱਚ ਤੁਹਾਨੂੰ ਬੰਨ੍ਹ ਕੇ ਰੱਖਣਾ ਔਖਾ ਹੋ ਸਕਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>ਮੀਨ</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>ਨੈਪਚੂਨ ਅਤੇ ਬ੍ਰਹਿਸਪਤੀ</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>ਸਮੁੰਦਰੀ ਹਰਾ</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>ਐਕੁਆਮਰੀਨ</translation>
    </message>
    <message>
        <source>Albert Einstein, Steve Jobs, Elizabeth Taylor, Alexander Graham Bell, Pierre-Auguste Renoir</source>
        <translation>ਐਲਬਰਟ ਆਈਨਸਟਾਈਨ, ਸਟੀਵ ਜੌਬਸ, ਐਲਿਜ਼ਾਬੈਥ ਟੇਲਰ, ਅਲੈਗਜ਼ੈਂਡਰ ਗ੍ਰਾਹਮ ਬੈੱਲ, ਪੀਅਰ-ਔਗਸਤ ਰੇਨੋਆ</translation>
    </message>
    <message>
        <source>You are very adjusting, friendly and kindhearted, and you fit easily into almost any company. You feel deeply for others and often know what a friend needs without being told. You are compassionate and generous, and you cannot turn away a person or an animal in need. You have a rich imagination and a strong artistic streak, so music, poetry, painting and film come naturally to you. You are intuitive and often trust a feeling that later proves correct. You are gentle, patient and forgiving, and you soon put old hurts behind you. Your spiritual side is strong, and you find peace in quiet moments near the water. Your romantic heart and easy charm win you many devoted friends.</source>
        <translation>ਤੁਸੀਂ ਬਹੁਤ ਤਾਲਮੇਲ ਬਿਠਾਉਣ ਵਾਲੇ, ਦੋਸਤਾਨਾ ਅਤੇ ਨਰਮ-ਦਿਲ ਹੋ, ਅਤੇ ਲਗਭਗ ਕਿਸੇ ਵੀ ਸੰਗਤ ਵਿੱਚ ਸਹਿਜੇ ਹੀ ਰਚ-ਮਿਚ ਜਾਂਦੇ ਹੋ। ਤੁਸੀਂ ਦੂਜਿਆਂ ਦਾ ਦਰਦ ਡੂੰਘਾਈ ਨਾਲ ਮਹਿਸੂਸ ਕਰਦੇ ਹੋ ਅਤੇ ਅਕਸਰ ਬਿਨਾਂ ਦੱਸੇ ਜਾਣ ਲੈਂਦੇ ਹੋ ਕਿ ਕਿਸੇ ਦੋਸਤ ਨੂੰ ਕੀ ਚਾਹੀਦਾ ਹੈ। ਤੁਸੀਂ ਦਇਆਵਾਨ ਅਤੇ ਖੁੱਲ੍ਹਦਿਲੇ ਹੋ, ਅਤੇ ਲੋੜਵੰਦ ਇਨਸਾਨ ਜਾਂ ਜਾਨਵਰ ਨੂੰ ਖ਼ਾਲੀ ਹੱਥ ਨਹੀਂ ਮੋੜ ਸਕਦੇ। ਤੁਹਾਡੀ ਕਲਪਨਾ ਬਹੁਤ ਅਮੀਰ ਹੈ ਅਤੇ ਤੁਹਾਡੇ ਵਿੱਚ ਕਲਾ ਦੀ ਗੂੜ੍ਹੀ ਰੰਗਤ ਹੈ, ਇਸ ਲਈ ਸੰਗੀਤ, ਕਵਿਤਾ, ਚਿੱਤਰਕਾਰੀ ਅਤੇ ਫ਼ਿਲਮ ਨਾਲ ਤੁਹਾਡਾ ਕੁਦਰਤੀ ਲਗਾਅ ਹੈ। ਤੁਹਾਡੀ ਅੰਤਰ-ਦ੍ਰਿਸ਼ਟੀ ਤੇਜ਼ ਹੈ, ਅਤੇ ਤੁਸੀਂ ਅਕਸਰ ਅਜਿਹੇ ਅਹਿਸਾਸ ’ਤੇ ਭਰੋਸਾ ਕਰਦੇ ਹੋ ਜੋ ਬਾਅਦ ਵਿੱਚ ਸਹੀ ਨਿਕਲਦਾ ਹੈ। ਤੁਸੀਂ ਕੋਮਲ, ਧੀਰਜਵਾਨ ਅਤੇ ਮਾਫ਼ ਕਰਨ ਵਾਲੇ ਹੋ, ਅਤੇ ਪੁਰਾਣੇ ਗਿਲੇ-ਸ਼ਿਕਵੇ ਛੇਤੀ ਭੁਲਾ ਦਿੰਦੇ ਹੋ। ਤੁਹਾਡਾ ਅਧਿਆਤਮਕ ਪੱਖ ਮਜ਼ਬੂਤ ਹੈ, ਅਤੇ ਪਾਣੀ ਦੇ ਕੰਢੇ ਸ਼ਾਂਤ ਪਲਾਂ ਵਿੱਚ ਤੁਹਾਨੂੰ ਸਕੂਨ ਮਿਲਦਾ ਹੈ। ਤੁਹਾਡਾ ਰੁਮਾਂਟਿਕ ਦਿਲ ਅਤੇ ਸਹਿਜ ਖਿੱਚ ਤੁਹਾਨੂੰ ਬਹੁਤ ਸਾਰੇ ਸਮਰਪਿਤ ਦੋਸਤ ਦਿਵਾਉਂਦੇ ਹਨ।</translation>
    </message>
    <message>
        <source>You want people to sympathize with your personal troubles, and you may play the victim when life gets hard. You can be too trusting and easily taken advantage of by people who do not deserve your kindness. You tend to escape from reality into daydreams when problems need facing. You can be indecisive and vague, and you may drift without clear goals. Your moods rise and fall with the feelings of those around you.</source>
        <translation>ਤੁਸੀਂ ਚਾਹੁੰਦੇ ਹੋ ਕਿ ਲੋਕ ਤੁਹਾਡੀਆਂ ਨਿੱਜੀ ਮੁਸੀਬਤਾਂ ਨਾਲ ਹਮਦਰਦੀ ਕਰਨ, ਅਤੇ ਜ਼ਿੰਦਗੀ ਔਖੀ ਹੋਣ ’ਤੇ ਤੁਸੀਂ ਆਪਣੇ-ਆਪ ਨੂੰ ਵਿਚਾਰਾ ਬਣਾ ਕੇ ਪੇਸ਼ ਕਰ ਸਕਦੇ ਹੋ। ਤੁਸੀਂ ਲੋੜੋਂ ਵੱਧ ਭਰੋਸਾ ਕਰ ਲੈਂਦੇ ਹੋ, ਅਤੇ ਜੋ ਲੋਕ ਤੁਹਾਡੀ ਦਇਆ ਦੇ ਹੱਕਦਾਰ ਨਹੀਂ, ਉਹ ਆਸਾਨੀ ਨਾਲ ਤੁਹਾਡਾ ਫ਼ਾਇਦਾ ਉਠਾ ਸਕਦੇ ਹਨ। ਜਦੋਂ ਸਮੱਸਿਆਵਾਂ ਦਾ ਸਾਹਮਣਾ ਕਰਨਾ ਹੁੰਦਾ ਹੈ, ਤੁਸੀਂ ਹਕੀਕਤ ਤੋਂ ਭੱਜ ਕੇ ਖ਼ਿਆਲੀ ਦੁਨੀਆ ਵਿੱਚ ਗੁਆਚ ਜਾਂਦੇ ਹੋ। ਤੁਸੀਂ ਦੁਚਿੱਤੀ ਵਿੱਚ ਰਹਿਣ ਵਾਲੇ ਅਤੇ ਅਸਪਸ਼ਟ ਹੋ ਸਕਦੇ ਹੋ, ਅਤੇ ਸਾਫ਼ ਟੀਚਿਆਂ ਤੋਂ ਬਿਨਾਂ ਭਟਕਦੇ ਰਹਿ ਸਕਦੇ ਹੋ। ਤੁਹਾਡਾ ਮੂਡ ਆਲੇ-ਦੁਆਲੇ ਦੇ ਲੋਕਾਂ ਦੀਆਂ ਭਾਵਨਾਵਾਂ ਨਾਲ ਚੜ੍ਹਦਾ-ਉਤਰਦਾ ਰਹਿੰਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>Rahu</source>
        <translation>ਰਾਹੂ</translation>
    </message>
    <message>
        <source>Ketu</source>
        <translation>ਕੇਤੂ</translation>
    </message>
    <message>
        <source>Lord Vishnu</source>
        <translation>ਭਗਵਾਨ ਵਿਸ਼ਨੂੰ</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>E&amp;xit</source>
        <translation>ਬਾਹਰ ਜਾਓ (&amp;X)</translation>
    </message>
    <message>
        <source>Beadstar icon</source>
        <translation>Beadstar ਆਈਕਨ</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>ਦੋਸਤ ਨੂੰ ਦੱਸੋ</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>ਤੁਹਾਡਾ ਨਾਂ</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>ਹੁਣੇ ਦੋਸਤ ਨੂੰ ਦੱਸੋ (&amp;N)</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>ਤੁਹਾਡਾ ਈਮੇਲ ਪਤਾ</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>ਦੋਸਤ ਦਾ ਈਮੇਲ ਪਤਾ</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>ਦੋਸਤ ਦਾ ਨਾਂ</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>ਤੁਹਾਡਾ ਸੁਨੇਹਾ</translation>
    </message>
    <message>
        <source>Download Starloom Softwares</source>
        <translation>Starloom Softwares ਡਾਊਨਲੋਡ ਕਰੋ</translation>
    </message>
    <message>
        <source>Click Here To Visit Starloom Softwares</source>
        <translation>Starloom Softwares ਦੀ ਸਾਈਟ ਦੇਖੋ</translation>
    </message>
    <message>
        <source>Software like Beadstar can only be made and kept up to date with the support of its users. The best way to give that support is to visit our forum at %1 regularly and to take an active part in its discussions.</source>
        <translation>Beadstar ਵਰਗੇ ਸਾਫ਼ਟਵੇਅਰ ਆਪਣੇ ਵਰਤੋਂਕਾਰਾਂ ਦੇ ਸਹਿਯੋਗ ਨਾਲ ਹੀ ਬਣ ਸਕਦੇ ਹਨ ਅਤੇ ਅੱਪਡੇਟ ਰਹਿ ਸਕਦੇ ਹਨ। ਇਹ ਸਹਿਯੋਗ ਦੇਣ ਦਾ ਸਭ ਤੋਂ ਵਧੀਆ ਤਰੀਕਾ ਹੈ ਕਿ ਤੁਸੀਂ %1 ’ਤੇ ਸਾਡੇ ਫੋਰਮ ਵਿੱਚ ਲਗਾਤਾਰ ਆਓ ਅਤੇ ਉਸ ਦੀਆਂ ਚਰਚਾਵਾਂ ਵਿੱਚ ਵਧ-ਚੜ੍ਹ ਕੇ ਹਿੱਸਾ ਲਓ।</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and take part in the discussions there. Without such regular visits from users like you, this software cannot be supported or maintained. Thank you for using Beadstar.</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ %1 ’ਤੇ ਲਗਾਤਾਰ ਆਓ ਅਤੇ ਉੱਥੋਂ ਦੀਆਂ ਚਰਚਾਵਾਂ ਵਿੱਚ ਹਿੱਸਾ ਲਓ। ਤੁਹਾਡੇ ਵਰਗੇ ਵਰਤੋਂਕਾਰਾਂ ਦੇ ਲਗਾਤਾਰ ਆਉਣ ਤੋਂ ਬਿਨਾਂ ਇਸ ਸਾਫ਼ਟਵੇਅਰ ਨੂੰ ਨਾ ਤਾਂ ਚੱਲਦਾ ਰੱਖਿਆ ਜਾ ਸਕਦਾ ਹੈ, ਨਾ ਹੀ ਇਸ ਦੀ ਸਾਂਭ-ਸੰਭਾਲ ਹੋ ਸਕਦੀ ਹੈ। Beadstar ਵਰਤਣ ਲਈ ਧੰਨਵਾਦ।</translation>
    </message>
    <message>
        <source>%1 is a free, online discussion forum for astrology and Rudraksha beads. Your regular visits there help it develop and maintain this software.</source>
        <translation>%1 ਜੋਤਿਸ਼ ਅਤੇ ਰੁਦਰਾਕਸ਼ ਬਾਰੇ ਇੱਕ ਮੁਫ਼ਤ ਆਨਲਾਈਨ ਚਰਚਾ ਫੋਰਮ ਹੈ। ਉੱਥੇ ਤੁਹਾਡੇ ਲਗਾਤਾਰ ਆਉਣ ਨਾਲ ਇਸ ਸਾਫ਼ਟਵੇਅਰ ਨੂੰ ਵਿਕਸਿਤ ਕਰਨ ਅਤੇ ਚਾਲੂ ਰੱਖਣ ਵਿੱਚ ਮਦਦ ਮਿਲਦੀ ਹੈ।</translation>
    </message>
    <message>
        <source>%1 needs your help. Please visit it regularly and take an active part in its discussions, so that we can keep maintaining this software and develop more programs like it for you.</source>
        <translation>%1 ਨੂੰ ਤੁਹਾਡੀ ਮਦਦ ਦੀ ਲੋੜ ਹੈ। ਕਿਰਪਾ ਕਰਕੇ ਉੱਥੇ ਲਗਾਤਾਰ ਆਓ ਅਤੇ ਉਸ ਦੀਆਂ ਚਰਚਾਵਾਂ ਵਿੱਚ ਵਧ-ਚੜ੍ਹ ਕੇ ਹਿੱਸਾ ਲਓ, ਤਾਂ ਜੋ ਅਸੀਂ ਇਸ ਸਾਫ਼ਟਵੇਅਰ ਦੀ ਸਾਂਭ-ਸੰਭਾਲ ਕਰਦੇ ਰਹੀਏ ਅਤੇ ਤੁਹਾਡੇ ਲਈ ਇਸ ਵਰਗੇ ਹੋਰ ਪ੍ਰੋਗਰਾਮ ਬਣਾ ਸਕੀਏ।</translation>
    </message>
    <message>
        <source>Starloom Softwares makes a whole family of small, friendly programs like Beadstar: numerology and name readings, birth charts, gemstone and colour guides, daily horoscopes and calendars of auspicious days for weddings, journeys and new ventures. Every one of them is easy to use, runs on your own computer and takes only a minute to learn.
All of our programs can be downloaded and tried free of charge. Visit our software catalogue to see the complete list, read what each program does, and download the ones you like best. New programs are added every month, so come back often and see what is new for you. Enjoy!</source>
        <translation>Starloom Softwares ਨੇ Beadstar ਵਰਗੇ ਛੋਟੇ, ਸੌਖੇ ਪ੍ਰੋਗਰਾਮਾਂ ਦਾ ਪੂਰਾ ਪਰਿਵਾਰ ਬਣਾਇਆ ਹੈ: ਅੰਕ ਜੋਤਿਸ਼ ਅਤੇ ਨਾਂ ਤੋਂ ਫਲਾਦੇਸ਼, ਜਨਮ ਕੁੰਡਲੀ, ਰਤਨਾਂ ਅਤੇ ਰੰਗਾਂ ਦੀਆਂ ਗਾਈਡਾਂ, ਰੋਜ਼ਾਨਾ ਰਾਸ਼ੀਫਲ, ਅਤੇ ਵਿਆਹ, ਸਫ਼ਰ ਅਤੇ ਨਵੇਂ ਕੰਮਾਂ ਲਈ ਸ਼ੁਭ ਮਹੂਰਤਾਂ ਦੇ ਕੈਲੰਡਰ। ਹਰ ਪ੍ਰੋਗਰਾਮ ਵਰਤਣ ਵਿੱਚ ਸੌਖਾ ਹੈ, ਤੁਹਾਡੇ ਆਪਣੇ ਕੰਪਿਊਟਰ ’ਤੇ ਚੱਲਦਾ ਹੈ ਅਤੇ ਸਿੱਖਣ ਵਿੱਚ ਸਿਰਫ਼ ਇੱਕ ਮਿੰਟ ਲੱਗਦਾ ਹੈ।
ਸਾਡੇ ਸਾਰੇ ਪ੍ਰੋਗਰਾਮ ਮੁਫ਼ਤ ਡਾਊਨਲੋਡ ਕਰਕੇ ਅਜ਼ਮਾਏ ਜਾ ਸਕਦੇ ਹਨ। ਪੂਰੀ ਸੂਚੀ ਦੇਖਣ, ਹਰ ਪ੍ਰੋਗਰਾਮ ਬਾਰੇ ਪੜ੍ਹਨ, ਅਤੇ ਆਪਣੀ ਪਸੰਦ ਦੇ ਪ੍ਰੋਗਰਾਮ ਡਾਊਨਲੋਡ ਕਰਨ ਲਈ ਸਾਡਾ ਸਾਫ਼ਟਵੇਅਰ ਕੈਟਾਲਾਗ ਦੇਖੋ। ਹਰ ਮਹੀਨੇ ਨਵੇਂ ਪ੍ਰੋਗਰਾਮ ਜੁੜਦੇ ਹਨ, ਇਸ ਲਈ ਵਾਰ-ਵਾਰ ਆਓ ਅਤੇ ਦੇਖੋ ਕਿ ਤੁਹਾਡੇ ਲਈ ਕੀ ਨਵਾਂ ਹੈ। ਆਨੰਦ ਮਾਣੋ!</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>ਇੱਥੇ ਕਲਿੱਕ ਕਰਕੇ ਹੁਣੇ %1 ’ਤੇ ਜਾਓ</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>ਈਮੇਲ ਪਤੇ ਵਿੱਚ ਖ਼ਾਲੀ ਥਾਂ ਨਹੀਂ ਹੋ ਸਕਦੀ</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>ਡੈਸਕਟਾਪ ਦੀ ਭਾਸ਼ਾ</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>ਭਾਸ਼ਾ:</translation>
    </message>
    <message>
        <source>Beadstar will speak the desktop&apos;s language from its next start.</source>
        <translation>Beadstar ਅਗਲੀ ਵਾਰ ਸ਼ੁਰੂ ਹੋਣ ਤੋਂ ਡੈਸਕਟਾਪ ਦੀ ਭਾਸ਼ਾ ਵਰਤੇਗਾ।</translation>
    </message>
    <message>
        <source>Beadstar will speak %1 from its next start.</source>
        <translation>Beadstar ਅਗਲੀ ਵਾਰ ਸ਼ੁਰੂ ਹੋਣ ਤੋਂ %1 ਭਾਸ਼ਾ ਵਰਤੇਗਾ।</translation>
    </message>
    <message>
        <source>The language could not be kept.</source>
        <translation>ਭਾਸ਼ਾ ਦੀ ਚੋਣ ਸੰਭਾਲੀ ਨਹੀਂ ਜਾ ਸਕੀ।</translation>
    </message>
</context>
<context>
    <name>LinkTexts</name>
    <message>
        <source>Any questions on Rudraksha or a sign? Ask them in our free web forum at %1.</source>
        <translation>ਰੁਦਰਾਕਸ਼ ਜਾਂ ਰਾਸ਼ੀ ਬਾਰੇ ਸਵਾਲ? ਮੁਫ਼ਤ ਫੋਰਮ %1 ’ਤੇ ਪੁੱਛੋ।</translation>
    </message>
    <message>
        <source>Talk over your reading with others on our free online discussion board at %1</source>
        <translation>ਸਾਡੇ ਮੁਫ਼ਤ ਆਨਲਾਈਨ ਚਰਚਾ ਮੰਚ %1 ’ਤੇ ਦੂਜਿਆਂ ਨਾਲ ਆਪਣੇ ਫਲਾਦੇਸ਼ ਬਾਰੇ ਗੱਲਬਾਤ ਕਰੋ</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your own name, logo and web address on Beadstar and give it away to your visitors, so that each reading brings them back to you. Click here</source>
        <translation>ਇਸ ਸਾਫ਼ਟਵੇਅਰ ਨੂੰ ਆਪਣੀ ਸਾਈਟ ਲਈ ਕੋ-ਬ੍ਰਾਂਡ ਕਰੋ। Beadstar ’ਤੇ ਆਪਣਾ ਨਾਂ, ਲੋਗੋ ਅਤੇ ਵੈੱਬ ਪਤਾ ਲਗਾ ਕੇ ਇਸ ਨੂੰ ਆਪਣੇ ਵਿਜ਼ਿਟਰਾਂ ਨੂੰ ਮੁਫ਼ਤ ਦਿਓ, ਤਾਂ ਜੋ ਹਰ ਫਲਾਦੇਸ਼ ਉਨ੍ਹਾਂ ਨੂੰ ਮੁੜ ਤੁਹਾਡੇ ਕੋਲ ਲਿਆਵੇ। ਇੱਥੇ ਕਲਿੱਕ ਕਰੋ</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Have Beadstar fully branded as your own program, and sell it or give it away from your web site, all profits yours. Click for details.</source>
        <translation>ਘਰ ਬੈਠੇ ਕਾਰੋਬਾਰ ਦਾ ਮੌਕਾ। Beadstar ਨੂੰ ਪੂਰੀ ਤਰ੍ਹਾਂ ਆਪਣੇ ਬ੍ਰਾਂਡ ਵਾਲਾ ਪ੍ਰੋਗਰਾਮ ਬਣਵਾਓ, ਅਤੇ ਆਪਣੀ ਵੈੱਬਸਾਈਟ ਤੋਂ ਇਸ ਨੂੰ ਵੇਚੋ ਜਾਂ ਮੁਫ਼ਤ ਵੰਡੋ, ਸਾਰਾ ਮੁਨਾਫ਼ਾ ਤੁਹਾਡਾ। ਵੇਰਵੇ ਲਈ ਕਲਿੱਕ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Beadstar gives you the benefits of using Rudraksha beads chosen for your sun sign, with your sign&apos;s full profile and care guidance. Enter your name and birth date for a reading that you can save and reopen.</source>
        <translation>Beadstar ਤੁਹਾਡੀ ਪੱਛਮੀ ਸੂਰਜ ਰਾਸ਼ੀ ਅਨੁਸਾਰ ਚੁਣੇ ਗਏ ਰੁਦਰਾਕਸ਼ ਦੇ ਲਾਭ ਦੱਸਦਾ ਹੈ, ਨਾਲ ਹੀ ਤੁਹਾਡੀ ਰਾਸ਼ੀ ਦਾ ਪੂਰਾ ਵੇਰਵਾ ਅਤੇ ਦੇਖਭਾਲ ਦੀਆਂ ਹਿਦਾਇਤਾਂ ਵੀ। ਆਪਣਾ ਨਾਂ ਅਤੇ ਜਨਮ ਮਿਤੀ ਦਰਜ ਕਰਕੇ ਫਲਾਦੇਸ਼ ਪ੍ਰਾਪਤ ਕਰੋ, ਜਿਸ ਨੂੰ ਤੁਸੀਂ ਸੰਭਾਲ ਕੇ ਦੁਬਾਰਾ ਖੋਲ੍ਹ ਸਕਦੇ ਹੋ।</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business with a fully branded copy of this software, sold under your firm&apos;s name.</source>
        <translation>ਘਰ ਬੈਠੇ ਕਾਰੋਬਾਰ ਦਾ ਮੌਕਾ। ਇਸ ਸਾਫ਼ਟਵੇਅਰ ਦੀ ਪੂਰੀ ਬ੍ਰਾਂਡਿਡ ਕਾਪੀ ਆਪਣੀ ਫ਼ਰਮ ਦੇ ਨਾਂ ਹੇਠ ਵੇਚ ਕੇ ਆਪਣਾ ਇੰਟਰਨੈੱਟ ਕਾਰੋਬਾਰ ਸ਼ੁਰੂ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>ਇੱਥੇ ਕਲਿੱਕ ਕਰਕੇ ਦੇਖੋ: %1</translation>
    </message>
    <message>
        <source>Walt Disney, Jane Austen, Mark Twain, Winston Churchill, Ludwig van Beethoven, Emily Dickinson, Bruce Lee</source>
        <translation>ਵਾਲਟ ਡਿਜ਼ਨੀ, ਜੇਨ ਆਸਟਨ, ਮਾਰਕ ਟਵੇਨ, ਵਿੰਸਟਨ ਚਰਚਿਲ, ਲੁਡਵਿਗ ਵੈਨ ਬੀਥੋਵਨ, ਐਮਿਲੀ ਡਿਕਿਨਸਨ, ਬਰੂਸ ਲੀ</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Discussion forum link</source>
        <translation>ਚਰਚਾ ਫੋਰਮ ਦਾ ਲਿੰਕ</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>ਸੰਭਾਲਿਆ ਫਲਾਦੇਸ਼ ਖੋਲ੍ਹੋ (&amp;O)</translation>
    </message>
    <message>
        <source>Open previously saved reading</source>
        <translation>ਸੰਭਾਲਿਆ ਫਲਾਦੇਸ਼ ਖੋਲ੍ਹੋ</translation>
    </message>
    <message>
        <source>Enter your name and date of birth to get your Beadstar Reading!</source>
        <translation>ਆਪਣਾ ਨਾਂ ਅਤੇ ਜਨਮ ਮਿਤੀ ਦਰਜ ਕਰਕੇ ਆਪਣਾ Beadstar ਫਲਾਦੇਸ਼ ਦੇਖੋ!</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>ਨਿੱਜੀ ਵੇਰਵਾ</translation>
    </message>
    <message>
        <source>Personal details</source>
        <translation>ਨਿੱਜੀ ਵੇਰਵਾ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ਨਾਂ</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>ਜਨਮ ਮਿਤੀ</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>ਜਨਮ ਦੀ ਤਾਰੀਖ਼</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>ਜਨਮ ਦਾ ਮਹੀਨਾ</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>ਜਨਮ ਦਾ ਸਾਲ</translation>
    </message>
    <message>
        <source>&amp;Get My Beadstar Reading</source>
        <translation>ਮੇਰਾ Beadstar ਫਲਾਦੇਸ਼ ਦਿਖਾਓ (&amp;G)</translation>
    </message>
    <message>
        <source>Get my Beadstar reading</source>
        <translation>ਮੇਰਾ Beadstar ਫਲਾਦੇਸ਼ ਦਿਖਾਓ</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>ਪੇਸ਼ਕਸ਼ਾਂ</translation>
    </message>
    <message>
        <source>Fully branded copy offer</source>
        <translation>ਪੂਰੀ ਬ੍ਰਾਂਡਿਡ ਕਾਪੀ ਦੀ ਪੇਸ਼ਕਸ਼</translation>
    </message>
    <message>
        <source>Co-branding offer</source>
        <translation>ਕੋ-ਬ੍ਰਾਂਡਿੰਗ ਦੀ ਪੇਸ਼ਕਸ਼</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ਫ਼ਾਈਲ (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ਮਦਦ (&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>ਬਾਹਰ ਜਾਓ (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>ਆਨਲਾਈਨ ਮਦਦ (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>ਸਾਡੀ ਵੈੱਬਸਾਈਟ ਦੇਖੋ (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>ਸਾਫ਼ਟਵੇਅਰ ਅੱਪਡੇਟ ਦੇਖੋ (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>ਸਾਫ਼ਟਵੇਅਰ ਬਾਰੇ (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>ਦਾਨ ਕਰੋ (&amp;D)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>ਹਾਲੀਆ ਫਲਾਦੇਸ਼ ਖੋਲ੍ਹੋ (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>ਖੋਲ੍ਹੋ… (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>ਸੂਚੀ ਸਾਫ਼ ਕਰੋ (&amp;C)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A recent reading in File → Open Recent: %1 is its file name, %2 the person&apos;s name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language…</source>
        <translation>ਪ੍ਰੋਗਰਾਮ ਦੀ ਭਾਸ਼ਾ ਬਦਲੋ… (&amp;L)</translation>
    </message>
</context>
<context>
    <name>PrintableReport</name>
    <message>
        <source>the reading could not be laid out as PDF</source>
        <translation>ਫਲਾਦੇਸ਼ ਨੂੰ PDF ਵਜੋਂ ਤਿਆਰ ਨਹੀਂ ਕੀਤਾ ਜਾ ਸਕਿਆ</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>ਕਮਾਂਡ ਲਾਈਨ ਦੀਆਂ ਚੋਣਾਂ ਬਾਰੇ ਮਦਦ ਦਿਖਾਉਂਦਾ ਹੈ।</translation>
    </message>
</context>
<context>
    <name>ReadingContent</name>
    <message>
        <source>Sign</source>
        <translation>ਰਾਸ਼ੀ</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>ਤੱਤ</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>ਸੁਆਮੀ ਗ੍ਰਹਿ</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>ਸ਼ੁਭ ਅੰਕ</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>ਸ਼ੁਭ ਰੰਗ</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>ਸ਼ੁਭ ਦਿਨ</translation>
    </message>
    <message>
        <source>Birth Stone</source>
        <translation>ਜਨਮ ਰਤਨ</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>ਸੁਭਾਅ</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>ਅਨੁਕੂਲ ਰਾਸ਼ੀਆਂ</translation>
    </message>
    <message>
        <source>Famous Person</source>
        <translation>ਪ੍ਰਸਿੱਧ ਵਿਅਕਤੀ</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>ਸਕਾਰਾਤਮਕ ਗੁਣ</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>ਨਕਾਰਾਤਮਕ ਗੁਣ</translation>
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
        <translation>Beadstar ਫਲਾਦੇਸ਼ (*.bsr)</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>ਫ਼ਾਈਲ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>PDF ਵਜੋਂ ਸੰਭਾਲੋ</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The reading was not saved.</source>
        <translation>ਫਲਾਦੇਸ਼ ਸੰਭਾਲਿਆ ਨਹੀਂ ਗਿਆ।</translation>
    </message>
    <message>
        <source>The reading was not exported.</source>
        <translation>ਫਲਾਦੇਸ਼ PDF ਵਜੋਂ ਸੰਭਾਲਿਆ ਨਹੀਂ ਗਿਆ।</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਫ਼ਾਈਲ ਦੀ ਜਾਂਚ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Export as Picture</source>
        <translation>ਚਿੱਤਰ ਵਜੋਂ ਸੰਭਾਲੋ</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG ਚਿੱਤਰ (*.png)</translation>
    </message>
    <message>
        <source>The reading was not exported as a picture.</source>
        <translation>ਫਲਾਦੇਸ਼ ਚਿੱਤਰ ਵਜੋਂ ਸੰਭਾਲਿਆ ਨਹੀਂ ਗਿਆ।</translation>
    </message>
</context>
<context>
    <name>ReadingPicture</name>
    <message>
        <source>the reading could not be drawn as a picture</source>
        <translation>ਫਲਾਦੇਸ਼ ਦਾ ਚਿੱਤਰ ਨਹੀਂ ਬਣਾਇਆ ਜਾ ਸਕਿਆ</translation>
    </message>
    <message>
        <source>Recommended Rudraksha</source>
        <translation>ਤੁਹਾਡੇ ਲਈ ਰੁਦਰਾਕਸ਼</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>ਤੁਹਾਡਾ ਨਾਂ</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>ਤੁਹਾਡਾ ਈਮੇਲ ਪਤਾ</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>ਤੁਹਾਡਾ ਸੁਨੇਹਾ</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>ਦੋਸਤ ਦਾ ਨਾਂ</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>ਦੋਸਤ ਦਾ ਈਮੇਲ ਪਤਾ</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਵੱਖੋ-ਵੱਖਰੇ ਈਮੇਲ ਪਤੇ ਦਰਜ ਕਰੋ</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਸਹੀ ਈਮੇਲ ਪਤਾ ਦਰਜ ਕਰੋ</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਆਪਣਾ ਨਾਂ ਦਰਜ ਕਰੋ</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਆਪਣੀ ਈਮੇਲ ਦਰਜ ਕਰੋ</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਆਪਣਾ ਸੁਨੇਹਾ ਲਿਖੋ</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਆਪਣੇ ਦੋਸਤ ਦਾ ਨਾਂ ਦਰਜ ਕਰੋ</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਆਪਣੇ ਦੋਸਤ ਦੀ ਈਮੇਲ ਦਰਜ ਕਰੋ</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Date of Birth: %1 %2, %3</source>
        <extracomment>The birth date: %1 is the month&apos;s name, %2 the day, %3 the year.</extracomment>
        <translation>ਜਨਮ ਮਿਤੀ: %2 %1 %3</translation>
    </message>
    <message>
        <source>Sun Sign: </source>
        <translation>ਪੱਛਮੀ ਸੂਰਜ ਰਾਸ਼ੀ: </translation>
    </message>
    <message>
        <source>Interpretation</source>
        <translation>ਮਹੱਤਵ</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>ਸੁਆਮੀ ਗ੍ਰਹਿ</translation>
    </message>
    <message>
        <source>Planet Interpretation</source>
        <translation>ਗ੍ਰਹਿ ਦਾ ਪ੍ਰਭਾਵ</translation>
    </message>
    <message>
        <source>Symbol Of</source>
        <translation>ਪ੍ਰਤੀਕ</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>ਅੰਕ</translation>
    </message>
    <message>
        <source>Day To Wear</source>
        <translation>ਧਾਰਨ ਕਰਨ ਦਾ ਦਿਨ</translation>
    </message>
    <message>
        <source>Mantras</source>
        <translation>ਮੰਤਰ</translation>
    </message>
    <message>
        <source>Body Parts</source>
        <translation>ਸਰੀਰ ਦੇ ਅੰਗ</translation>
    </message>
    <message>
        <source>Ailments</source>
        <translation>ਰੋਗ</translation>
    </message>
    <message>
        <source>Rituals To Wear</source>
        <translation>ਧਾਰਨ ਵਿਧੀ</translation>
    </message>
    <message>
        <source>Rudraksha</source>
        <translation>ਰੁਦਰਾਕਸ਼</translation>
    </message>
    <message>
        <source>Input Details</source>
        <translation>ਤੁਹਾਡਾ ਵੇਰਵਾ</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>ਨਾਂ: </translation>
    </message>
    <message>
        <source>Corresponding Ruling Planet: </source>
        <translation>ਤੁਹਾਡੀ ਪੱਛਮੀ ਸੂਰਜ ਰਾਸ਼ੀ ਦਾ ਸੁਆਮੀ ਗ੍ਰਹਿ: </translation>
    </message>
    <message>
        <source>Corresponding Rudraksha: </source>
        <translation>ਤੁਹਾਡੇ ਲਈ ਰੁਦਰਾਕਸ਼: </translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Discussion board link</source>
        <translation>ਚਰਚਾ ਮੰਚ ਦਾ ਲਿੰਕ</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>ਫਲਾਦੇਸ਼</translation>
    </message>
    <message>
        <source>Sun Sign Details</source>
        <translation>ਪੱਛਮੀ ਸੂਰਜ ਰਾਸ਼ੀ ਦਾ ਵੇਰਵਾ</translation>
    </message>
    <message>
        <source>Beadstar Results</source>
        <translation>Beadstar ਫਲਾਦੇਸ਼</translation>
    </message>
    <message>
        <source>Beadstar results</source>
        <translation>Beadstar ਫਲਾਦੇਸ਼</translation>
    </message>
    <message>
        <source>Reading report</source>
        <translation>ਫਲਾਦੇਸ਼ ਦੀ ਰਿਪੋਰਟ</translation>
    </message>
    <message>
        <source>Sun sign details</source>
        <translation>ਪੱਛਮੀ ਸੂਰਜ ਰਾਸ਼ੀ ਦਾ ਵੇਰਵਾ</translation>
    </message>
    <message>
        <source>Sun sign picture</source>
        <translation>ਸੂਰਜ ਰਾਸ਼ੀ ਦਾ ਚਿੱਤਰ</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>ਧਨੁ</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>ਧਰਤੀ</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>ਨੈਪਚੂਨ ਅਤੇ ਬ੍ਰਹਿਸਪਤੀ</translation>
    </message>
    <message>
        <source>5, 7</source>
        <translation>5, 7</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>ਮੈਰੂਨ ਅਤੇ ਕਾਲਾ</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>ਬੁੱਧਵਾਰ</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>ਐਕੁਆਮਰੀਨ</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>ਚਰ</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>ਮੇਖ, ਧਨੁ</translation>
    </message>
    <message>
        <source>Positive traits</source>
        <translation>ਸਕਾਰਾਤਮਕ ਗੁਣ</translation>
    </message>
    <message>
        <source>Negative traits</source>
        <translation>ਨਕਾਰਾਤਮਕ ਗੁਣ</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>ਪੇਸ਼ਕਸ਼ਾਂ</translation>
    </message>
    <message>
        <source>Fully branded copy offer</source>
        <translation>ਪੂਰੀ ਬ੍ਰਾਂਡਿਡ ਕਾਪੀ ਦੀ ਪੇਸ਼ਕਸ਼</translation>
    </message>
    <message>
        <source>Co-branding offer</source>
        <translation>ਕੋ-ਬ੍ਰਾਂਡਿੰਗ ਦੀ ਪੇਸ਼ਕਸ਼</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>ਵਾਪਸ (&amp;B)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ਵਾਪਸ</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>ਸੰਭਾਲੋ (&amp;S)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ਸੰਭਾਲੋ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ਫ਼ਾਈਲ (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ਮਦਦ (&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>ਬਾਹਰ ਜਾਓ (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>ਆਨਲਾਈਨ ਮਦਦ (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>ਸਾਡੀ ਵੈੱਬਸਾਈਟ ਦੇਖੋ (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>ਸਾਫ਼ਟਵੇਅਰ ਅੱਪਡੇਟ ਦੇਖੋ (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>ਸਾਫ਼ਟਵੇਅਰ ਬਾਰੇ (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>ਦਾਨ ਕਰੋ (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>ਸੰਭਾਲੋ… (&amp;S)</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language…</source>
        <translation>ਪ੍ਰੋਗਰਾਮ ਦੀ ਭਾਸ਼ਾ ਬਦਲੋ… (&amp;L)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ਇਹ ਆਮ ਫ਼ਾਈਲ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>the system did not say why</source>
        <translation>ਸਿਸਟਮ ਨੇ ਕਾਰਨ ਨਹੀਂ ਦੱਸਿਆ</translation>
    </message>
    <message>
        <source>The settings could not be kept in %1: %2.</source>
        <translation>ਸੈਟਿੰਗਾਂ %1 ਵਿੱਚ ਸੰਭਾਲੀਆਂ ਨਹੀਂ ਜਾ ਸਕੀਆਂ: %2।</translation>
    </message>
</context>
<context>
    <name>SystemDesktop</name>
    <message>
        <source>The reading could not be printed.</source>
        <translation>ਫਲਾਦੇਸ਼ ਪ੍ਰਿੰਟ ਨਹੀਂ ਹੋ ਸਕਿਆ।</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>ਇਸ ਸਾਫ਼ਟਵੇਅਰ ਦਾ ਨਵਾਂ ਅੱਪਡੇਟ ਉਪਲਬਧ ਹੋ ਸਕਦਾ ਹੈ<byte value="xd"/>ਕੀ ਤੁਸੀਂ ਅੱਪਡੇਟ ਦੀ ਜਾਂਚ ਕਰਨਾ ਚਾਹੁੰਦੇ ਹੋ?</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>Permission denied</source>
        <translation>ਇਜਾਜ਼ਤ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>ਇਹ ਕੰਮ ਕਰਨ ਦੀ ਇਜਾਜ਼ਤ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>ਡਿਸਕ ਉੱਤੇ ਥਾਂ ਨਹੀਂ ਬਚੀ</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>ਤੁਹਾਡੇ ਲਈ ਤੈਅ ਡਿਸਕ ਦੀ ਥਾਂ ਪੂਰੀ ਹੋ ਚੁੱਕੀ ਹੈ</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>ਅਜਿਹੀ ਕੋਈ ਫ਼ਾਈਲ ਜਾਂ ਫ਼ੋਲਡਰ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>ਡਿਸਕ ਸਿਰਫ਼ ਪੜ੍ਹਨ ਲਈ ਹੈ</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>ਫ਼ਾਈਲ ਦਾ ਨਾਂ ਬਹੁਤ ਲੰਮਾ ਹੈ</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>ਫ਼ਾਈਲ ਪਹਿਲਾਂ ਹੀ ਮੌਜੂਦ ਹੈ</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>ਇਹ ਇੱਕ ਫ਼ੋਲਡਰ ਹੈ</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>ਪਾਥ ਦਾ ਇੱਕ ਹਿੱਸਾ ਫ਼ੋਲਡਰ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>ਪੜ੍ਹਨ ਜਾਂ ਲਿਖਣ ਵੇਲੇ ਗ਼ਲਤੀ ਹੋਈ</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>ਫ਼ਾਈਲ ਮਨਜ਼ੂਰ ਆਕਾਰ ਤੋਂ ਵੱਡੀ ਹੈ</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>ਇਸ ਵਿੱਚੋਂ ਪੜ੍ਹਨ ਵਾਲਾ ਪ੍ਰੋਗਰਾਮ ਬੰਦ ਹੋ ਚੁੱਕਾ ਹੈ</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>ਲਿੰਕਾਂ ਦੀ ਲੜੀ ਬਹੁਤ ਲੰਮੀ ਹੈ</translation>
    </message>
</context>
<context>
    <name>beadstar::BeadstarApp</name>
    <message>
        <source>Application is already running</source>
        <translation>ਇਹ ਪ੍ਰੋਗਰਾਮ ਪਹਿਲਾਂ ਹੀ ਚੱਲ ਰਿਹਾ ਹੈ</translation>
    </message>
</context>
<context>
    <name>beadstar::MainWindow</name>
    <message>
        <source>The reading %1 is no longer there, so it has been taken off the recent readings.</source>
        <translation>ਫਲਾਦੇਸ਼ %1 ਹੁਣ ਉੱਥੇ ਨਹੀਂ ਹੈ, ਇਸ ਲਈ ਇਸ ਨੂੰ ਹਾਲੀਆ ਫਲਾਦੇਸ਼ਾਂ ਦੀ ਸੂਚੀ ਵਿੱਚੋਂ ਹਟਾ ਦਿੱਤਾ ਗਿਆ ਹੈ।</translation>
    </message>
</context>
<context>
    <name>beadstar::ResultWindow</name>
    <message>
        <source>&amp;Print…</source>
        <translation>ਪ੍ਰਿੰਟ ਕਰੋ… (&amp;P)</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>ਪ੍ਰਿੰਟ ਝਲਕ… (&amp;V)</translation>
    </message>
    <message>
        <source>Export as P&amp;DF…</source>
        <translation>PDF ਵਜੋਂ ਸੰਭਾਲੋ… (&amp;D)</translation>
    </message>
    <message>
        <source>Export as Pict&amp;ure…</source>
        <translation>ਚਿੱਤਰ ਵਜੋਂ ਸੰਭਾਲੋ… (&amp;U)</translation>
    </message>
</context>
</TS>
