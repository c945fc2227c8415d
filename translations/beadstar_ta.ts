<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ta">
<context>
    <name>AboutDialog</name>
    <message>
        <source>OK</source>
        <translation>சரி</translation>
    </message>
    <message>
        <source>Beadstar icon</source>
        <translation>Beadstar சின்னம்</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>மேலும் அறிய</translation>
    </message>
    <message>
        <source>Fully branded copy details</source>
        <translation>முழு பிராண்ட் பதிப்பின் விவரங்கள்</translation>
    </message>
    <message>
        <source>Maker home page link</source>
        <translation>தயாரிப்பாளரின் முகப்புப் பக்க இணைப்பு</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>பிரிப்பான்</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>The file %1 could not be created: %2.</source>
        <translation>%1 என்ற கோப்பை உருவாக்க முடியவில்லை: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>%1 என்ற கோப்பில் எழுத முடியவில்லை: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be replaced: %2.</source>
        <translation>%1 என்ற கோப்பின் இடத்தில் புதியதை வைக்க முடியவில்லை: %2.</translation>
    </message>
    <message>
        <source>no program reads from it</source>
        <translation>அதிலிருந்து எந்த நிரலும் படிக்கவில்லை</translation>
    </message>
    <message>
        <source>it is a link that another user left in a shared folder</source>
        <translation>அது பகிரப்பட்ட அடைவில் வேறொரு பயனர் வைத்த இணைப்பு</translation>
    </message>
</context>
<context>
    <name>BirthDetails</name>
    <message>
        <source>Please Enter Your Name</source>
        <translation>தயவுசெய்து உங்கள் பெயரை உள்ளிடுங்கள்</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>தயவுசெய்து சரியான தேதியையோ மாதத்தையோ தேர்ந்தெடுங்கள்!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>தயவுசெய்து சரியான தேதியையோ மாதத்தையோ தேர்ந்தெடுங்கள் !</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Please enter the birth date as YYYY-MM-DD.</source>
        <translation>தயவுசெய்து பிறந்த தேதியை YYYY-MM-DD வடிவில் உள்ளிடுங்கள்.</translation>
    </message>
    <message>
        <source>The birth year must lie between %1 and %2.</source>
        <translation>பிறந்த ஆண்டு %1 முதல் %2 வரைக்குள் இருக்க வேண்டும்.</translation>
    </message>
    <message>
        <source>The person&apos;s name.</source>
        <translation>நபரின் பெயர்.</translation>
    </message>
    <message>
        <source>The birth date, as YYYY-MM-DD.</source>
        <translation>பிறந்த தேதி, YYYY-MM-DD வடிவில்.</translation>
    </message>
    <message>
        <source>Write the reading as a PDF file instead of text.</source>
        <translation>பலனை உரையாக அல்லாமல் PDF கோப்பாக எழுதும்.</translation>
    </message>
    <message>
        <source>A saved reading (.bsr) to open.</source>
        <translation>திறக்க வேண்டிய சேமித்த பலன் (.bsr).</translation>
    </message>
    <message>
        <source>Please give both --name and --birth-date.</source>
        <translation>தயவுசெய்து --name, --birth-date இரண்டையும் கொடுங்கள்.</translation>
    </message>
    <message>
        <source>Only one saved reading can be opened at a time.</source>
        <translation>ஒரே நேரத்தில் ஒரு சேமித்த பலனை மட்டுமே திறக்க முடியும்.</translation>
    </message>
    <message>
        <source>A saved reading is opened in the program&apos;s windows, not with --name.</source>
        <translation>சேமித்த பலன் நிரலின் சாளரங்களில்தான் திறக்கப்படும், --name உடன் அல்ல.</translation>
    </message>
    <message>
        <source>The reading was not written: %1</source>
        <translation>பலன் எழுதப்படவில்லை: %1</translation>
    </message>
    <message>
        <source>The language of the reading and the windows: %1.</source>
        <translation>பலனுக்கும் சாளரங்களுக்குமான மொழி: %1.</translation>
    </message>
    <message>
        <source>Beadstar does not speak &quot;%1&quot;; it speaks %2.</source>
        <translation>Beadstar &quot;%1&quot; மொழியை ஆதரிக்காது; ஆதரிக்கும் மொழிகள்: %2.</translation>
    </message>
    <message>
        <source>Please give a file name after --pdf, or - for standard output.</source>
        <translation>தயவுசெய்து --pdf க்குப் பிறகு ஒரு கோப்புப் பெயரைக் கொடுங்கள், அல்லது நிலையான வெளியீட்டுக்கு - கொடுங்கள்.</translation>
    </message>
    <message>
        <source>Standard output could not be written: %1.</source>
        <translation>நிலையான வெளியீட்டில் எழுத முடியவில்லை: %1.</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>DISPLAY, WAYLAND_DISPLAY இரண்டுமே அமைக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <translation>%1 அமைக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>no display could be reached</source>
        <translation>எந்தத் திரையையும் அணுக முடியவில்லை</translation>
    </message>
    <message>
        <source>Please give either --pdf or --png, not both.</source>
        <translation>தயவுசெய்து --pdf, --png இவற்றில் ஒன்றை மட்டும் கொடுங்கள், இரண்டையும் அல்ல.</translation>
    </message>
    <message>
        <source>Please give a file name after --png, or - for standard output.</source>
        <translation>தயவுசெய்து --png க்குப் பிறகு ஒரு கோப்புப் பெயரைக் கொடுங்கள், அல்லது நிலையான வெளியீட்டுக்கு - கொடுங்கள்.</translation>
    </message>
    <message>
        <source>Write the reading as a PNG picture to share.</source>
        <translation>பலனைப் பகிர்வதற்காக PNG படமாக எழுதும்.</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters.</source>
        <translation>பெயரில் அதிகபட்சம் %1 எழுத்துகள் இருக்கலாம்.</translation>
    </message>
    <message>
        <source>Cannot show the windows: %1; without a display, beadstar --name NAME --birth-date YYYY-MM-DD prints a reading as text, with --pdf FILE added writes it as a PDF file, and with --png FILE added as a picture.</source>
        <translation>சாளரங்களைக் காட்ட முடியாது: %1; திரை இல்லாதபோது beadstar --name NAME --birth-date YYYY-MM-DD பலனை உரையாகத் தரும், அதனுடன் --pdf FILE சேர்த்தால் அதை PDF கோப்பாகவும், --png FILE சேர்த்தால் படமாகவும் எழுதும்.</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>You like to be the center of attraction and feel most alive when others notice you. You are a born leader who takes charge and inspires people to follow. You are determined, and once you set a goal you pursue it with confidence until you reach it. Your warmth and pride make you stand out.</source>
        <translation>அனைவரின் கவனத்துக்கும் மையமாக இருப்பது உங்களுக்குப் பிடிக்கும்; மற்றவர்கள் உங்களைக் கவனிக்கும்போதுதான் நீங்கள் முழு உயிர்ப்புடன் இருப்பதாக உணர்கிறீர்கள். நீங்கள் பிறவித் தலைவர்; பொறுப்பை ஏற்று, மற்றவர்களும் உங்களைப் பின்பற்றும்படி ஊக்கம் அளிக்கிறீர்கள். நீங்கள் மன உறுதி மிக்கவர்; ஓர் இலக்கை நிர்ணயித்துவிட்டால், அதை அடையும் வரை தன்னம்பிக்கையுடன் அதைத் தொடர்கிறீர்கள். உங்கள் அன்பான இயல்பும் பெருமிதமும் உங்களைத் தனித்துக் காட்டுகின்றன.</translation>
    </message>
    <message>
        <source>You are the silent types who think before you speak and act. You are caring and helpful, and you quietly look after the needs of the people around you. You have a strong spiritual side and an artistic gift that shows in all that you create.</source>
        <translation>பேசுவதற்கும் செயல்படுவதற்கும் முன் சிந்திக்கும் அமைதியான இயல்பு கொண்டவர் நீங்கள். நீங்கள் அக்கறையும் உதவும் மனப்பான்மையும் கொண்டவர்; உங்களைச் சுற்றியுள்ளவர்களின் தேவைகளை அமைதியாகக் கவனித்துக்கொள்கிறீர்கள். உங்களிடம் வலுவான ஆன்மிக நாட்டமும், நீங்கள் படைக்கும் ஒவ்வொன்றிலும் வெளிப்படும் கலைத்திறனும் உள்ளன.</translation>
    </message>
    <message>
        <source>You have a lot of energy and enthusiasm for whatever you decide to take on. You love to start new projects and are always the first to volunteer for a tough task. Challenges excite you rather than frighten you, and you often do your best work when the odds are against you.</source>
        <translation>நீங்கள் எந்தச் செயலை மேற்கொள்ள முடிவு செய்தாலும், அதில் மிகுந்த ஆற்றலும் உற்சாகமும் காட்டுகிறீர்கள். புதிய பணிகளைத் தொடங்குவது உங்களுக்கு மிகவும் பிடிக்கும்; கடினமான வேலைக்கு முன்வருபவர்களில் எப்போதும் நீங்கள்தான் முதலாவது. சவால்கள் உங்களை அச்சுறுத்துவதில்லை, உற்சாகப்படுத்துகின்றன; சூழ்நிலை உங்களுக்குப் பாதகமாக இருக்கும்போதுதான் பெரும்பாலும் உங்கள் சிறந்த பணியைச் செய்கிறீர்கள்.</translation>
    </message>
    <message>
        <source>You are very methodical and go by the book, planning each step before you take it. You are analytical and like to examine any problem from every possible angle. Your sharp intellect and love of learning make you a clear thinker and a trusted adviser.</source>
        <translation>நீங்கள் மிகவும் ஒழுங்குமுறையுடனும் விதிமுறைப்படியும் செயல்படுபவர்; ஒவ்வோர் அடியையும் எடுத்து வைப்பதற்கு முன் திட்டமிடுகிறீர்கள். நீங்கள் பகுத்தாய்ந்து சிந்திப்பவர்; எந்தப் பிரச்சினையையும் சாத்தியமான எல்லாக் கோணங்களிலிருந்தும் ஆராய விரும்புகிறீர்கள். உங்கள் கூர்மையான அறிவும் கற்றலில் உள்ள ஆர்வமும் உங்களைத் தெளிவாகச் சிந்திப்பவராகவும் நம்பகமான ஆலோசகராகவும் ஆக்குகின்றன.</translation>
    </message>
    <message>
        <source>You will know the answers to all the questions your friends bring to you, because you read widely and remember what you learn. You are optimistic and can see the good in every situation. Your wisdom, fairness and generosity make you a shining example for others to follow.</source>
        <translation>நண்பர்கள் உங்களிடம் கொண்டுவரும் எல்லாக் கேள்விகளுக்கும் உங்களிடம் பதில் இருக்கும்; ஏனெனில் நீங்கள் பரந்த அளவில் வாசிக்கிறீர்கள், கற்றதை நினைவில் வைத்துக்கொள்கிறீர்கள். நீங்கள் நம்பிக்கை மிக்கவர்; ஒவ்வொரு சூழ்நிலையிலும் உள்ள நல்லதைக் காண்கிறீர்கள். உங்கள் ஞானமும் நடுநிலையும் தாராள மனமும் உங்களை மற்றவர்கள் பின்பற்றத்தக்க ஒளிமிக்க முன்மாதிரியாக ஆக்குகின்றன.</translation>
    </message>
    <message>
        <source>You are the fun people who love enjoying life to the full. You have a keen eye for beauty and always keep up with the latest fashion. You appreciate luxury, fine dining and elegant surroundings, and you bring charm and laughter to every gathering.</source>
        <translation>வாழ்க்கையை முழுமையாக அனுபவிக்க விரும்பும் கலகலப்பான இயல்பு கொண்டவர் நீங்கள். அழகை ரசிக்கும் கூர்ந்த பார்வை உங்களுக்கு உண்டு; புதிய நாகரிகப் போக்குகளை எப்போதும் பின்பற்றுகிறீர்கள். ஆடம்பரம், சுவையான உணவு, நேர்த்தியான சூழல் ஆகியவற்றை நீங்கள் ரசிக்கிறீர்கள்; ஒவ்வொரு கூட்டத்துக்கும் வசீகரத்தையும் சிரிப்பையும் கொண்டு வருகிறீர்கள்.</translation>
    </message>
    <message>
        <source>You are very reliable and solid people. You are disciplined and patient, and you finish what you begin. Your practical approach to life helps you create lasting security. Others know they can always depend on you.</source>
        <translation>நீங்கள் மிகவும் நம்பகமான, உறுதியான இயல்பு கொண்டவர். நீங்கள் ஒழுக்கமும் பொறுமையும் உள்ளவர்; தொடங்கியதை முடித்தே தீருவீர்கள். வாழ்க்கையை நீங்கள் நடைமுறை அறிவுடன் அணுகுவது நீடித்த பாதுகாப்பை உருவாக்க உதவுகிறது. எப்போதும் உங்களை நம்பியிருக்கலாம் என்பது மற்றவர்களுக்குத் தெரியும்.</translation>
    </message>
    <message>
        <source>One Mukhi Rudraksha</source>
        <translation>ஒரு முக ருத்ராட்சம்</translation>
    </message>
    <message>
        <source>This is also known as Chandramukhi rudraksha as it is shaped like a half moon. The round one mukhi bead is truly rare, and the half moon form is the one most often worn. It is the symbol of Lord Shiva, the Supreme Creator, and stands for pure consciousness. The wearer gains a deep interest in spirituality and meditation and slowly rises above worldly desires and fears. It is believed to bring prosperity, wealth and respect, while teaching detachment from the things which money can buy.</source>
        <translation>பிறை நிலவின் வடிவில் இருப்பதால் இது சந்திரமுகி ருத்ராட்சம் என்றும் அழைக்கப்படுகிறது. உருண்டையான ஒரு முக மணி மிக அரிதானது; பெரும்பாலும் அணியப்படுவது பிறை வடிவமே. இது பரம படைப்பாளரான சிவபெருமானின் அடையாளம்; தூய உணர்வுநிலையைக் குறிக்கிறது. இதை அணிபவருக்கு ஆன்மிகத்திலும் தியானத்திலும் ஆழ்ந்த ஈடுபாடு உண்டாகிறது; அவர் மெல்ல மெல்ல உலக ஆசைகளையும் அச்சங்களையும் கடந்து உயர்கிறார். இது செழிப்பு, செல்வம், மரியாதை ஆகியவற்றைத் தரும் என்றும், அதே நேரத்தில் பணத்தால் வாங்கக்கூடியவற்றின் மீது பற்றின்மையைக் கற்றுத் தரும் என்றும் நம்பப்படுகிறது.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>சூரியன்</translation>
    </message>
    <message>
        <source>Lord Shiva</source>
        <translation>சிவபெருமான்</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>திங்கட்கிழமை</translation>
    </message>
    <message>
        <source>Aum Hreem Namah. Om Namah Shivaya</source>
        <translation>ஓம் ஹ்ரீம் நமஹ. ஓம் நமசிவாய</translation>
    </message>
    <message>
        <source>Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes</source>
        <translation>தைமஸ் சுரப்பி , இதயம், முதுகெலும்பு, உதரவிதானம், சிரைகள், இரத்தம், கண்கள்</translation>
    </message>
    <message>
        <source>Chronic Asthma, TB, Paralysis, Heart Problems, Mental Anxiety, Eye problems, Bone Pain, Headache</source>
        <translation>நாள்பட்ட ஆஸ்துமா, காசநோய், பக்கவாதம், இதயக் கோளாறுகள், மனப் பதற்றம், கண் பிரச்சினைகள், எலும்பு வலி, தலைவலி</translation>
    </message>
    <message>
        <source>This should be capped with gold or silver and worn around the neck.</source>
        <translation>இதைத் தங்கம் அல்லது வெள்ளியில் கட்டி, கழுத்தில் அணிய வேண்டும்.</translation>
    </message>
    <message>
        <source>Two Mukhi Rudraksha</source>
        <translation>இரண்டு முக ருத்ராட்சம்</translation>
    </message>
    <message>
        <source>This bead should be worn by people who face difficult relationships with a partner, a parent or a friend. It represents the union of Lord Shiva and Parvati and brings harmony between two people. It helps those who suffer from sleeplessness to find restful nights and a calmer mind. Kept in the home, it strengthens family unity and brings husband and wife closer together.</source>
        <translation>வாழ்க்கைத் துணை, பெற்றோர் அல்லது நண்பருடனான உறவில் சிக்கல்களைச் சந்திப்பவர்கள் இந்த மணியை அணிய வேண்டும். இது சிவபெருமானும் பார்வதி தேவியும் இணைந்த வடிவத்தைக் குறிக்கிறது; இருவருக்கிடையே இணக்கத்தைக் கொண்டு வருகிறது. தூக்கமின்மையால் அவதிப்படுபவர்கள் நிம்மதியான இரவுகளையும் அமைதியான மனத்தையும் பெற இது உதவுகிறது. வீட்டில் வைத்திருந்தால், இது குடும்ப ஒற்றுமையை வலுப்படுத்தி, கணவன் மனைவியை மேலும் நெருக்கமாக்குகிறது.</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>சந்திரன்</translation>
    </message>
    <message>
        <source>ArdhaNareeshwara</source>
        <translation>அர்த்தநாரீஸ்வரர்</translation>
    </message>
    <message>
        <source>Aum Namah</source>
        <translation>ஓம் நமஹ</translation>
    </message>
    <message>
        <source>Breasts, Stomach, Lymphatic System, Non Blood fluid systems, Perspiration, Sympathetic Nervous System, Saliva</source>
        <translation>மார்பகங்கள், வயிறு, நிணநீர் மண்டலம், இரத்தம் அல்லாத பிற உடல் திரவங்கள், வியர்வை, பரிவு நரம்பு மண்டலம், உமிழ்நீர்</translation>
    </message>
    <message>
        <source>Impotency, Lack of Concentration, Renal Failure, Stress, Anxiety, Depression, Eye Problems, Mental Instability, Hysteria, Intestinal Disorder</source>
        <translation>ஆண்மைக் குறைவு, கவனக் குறைவு, சிறுநீரகச் செயலிழப்பு, மன அழுத்தம், பதற்றம், மனச்சோர்வு, கண் பிரச்சினைகள், மனச் சமநிலையின்மை, ஹிஸ்டீரியா, குடல் கோளாறு</translation>
    </message>
    <message>
        <source>Take three beads of 2 mukhi rudraksha and tie them on a red thread. Touch them to the idols of Lord Shiva and Parvati by chanting the mantra and then wear them around your neck.</source>
        <translation>2 முக ருத்ராட்சத்தின் மூன்று மணிகளை எடுத்துச் சிவப்பு நூலில் கட்டுங்கள். மந்திரத்தை ஜபித்தபடி அவற்றைச் சிவபெருமான், பார்வதி தேவி திருவுருவங்களில் தொட்டு, பின்னர் கழுத்தில் அணியுங்கள்.</translation>
    </message>
    <message>
        <source>Three Mukhi Rudraksha</source>
        <translation>மூன்று முக ருத்ராட்சம்</translation>
    </message>
    <message>
        <source>This is the symbol of Lord Brahma, Vishnu and Mahesh, and it is also linked with Agni, the god of fire. It burns away past mistakes and brings relief from mental illness, guilt and sadness. The wearer becomes more confident and finds lasting happiness. It also sharpens the mind and grants wisdom to those who seek it.</source>
        <translation>இது பிரம்மா, விஷ்ணு, மகேசன் ஆகிய மும்மூர்த்திகளின் அடையாளம்; நெருப்புக் கடவுளான அக்னி தேவனுடனும் தொடர்புடையது. இது கடந்தகாலத் தவறுகளைச் சுட்டெரித்து, மனநோய், குற்ற உணர்வு, துயரம் ஆகியவற்றிலிருந்து நிவாரணம் தருகிறது. இதை அணிபவர் மேலும் தன்னம்பிக்கை பெற்று நீடித்த மகிழ்ச்சியைக் காண்கிறார். இது அறிவையும் கூர்மையாக்கி, ஞானத்தை நாடுவோருக்கு ஞானத்தை அருள்கிறது.</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>செவ்வாய்</translation>
    </message>
    <message>
        <source>God Agni</source>
        <translation>அக்னி தேவன்</translation>
    </message>
    <message>
        <source>Aum Kleem Namah, Om Namah Shivaya</source>
        <translation>ஓம் க்லீம் நமஹ, ஓம் நமசிவாய</translation>
    </message>
    <message>
        <source>Adrenal Glands, Sex Glands, Red Blood Cells, Stomach Disorders, Blood Pressure Disorders</source>
        <translation>அட்ரீனல் சுரப்பிகள், பாலியல் சுரப்பிகள், இரத்தச் சிவப்பணுக்கள், வயிற்றுக் கோளாறுகள், இரத்த அழுத்தக் கோளாறுகள்</translation>
    </message>
    <message>
        <source>Depression, Schizophrenia, Psychosis, Blood Pressure, Menstruation, Mood Swings, Fever, Jaundice</source>
        <translation>மனச்சோர்வு, ஸ்கிசோஃப்ரினியா, உளப்பிறழ்வு, இரத்த அழுத்தம், மாதவிடாய்க் கோளாறுகள், மனநிலை ஊசலாட்டம், காய்ச்சல், மஞ்சள் காமாலை</translation>
    </message>
    <message>
        <source>Take three beads of 3 mukhi rudraksha, wash it with Ganga Jal and unboiled milk. Wear them around your neck by chanting the mantra.</source>
        <translation>3 முக ருத்ராட்சத்தின் மூன்று மணிகளை எடுத்து, கங்கை நீராலும் காய்ச்சாத பாலாலும் கழுவுங்கள். மந்திரத்தை ஜபித்தபடி அவற்றைக் கழுத்தில் அணியுங்கள்.</translation>
    </message>
    <message>
        <source>Four Mukhi Rudraksha</source>
        <translation>நான்கு முக ருத்ராட்சம்</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Mercury. It stands for Lord Brahma, the creator, and the four Vedas. It is very good for students and teachers, as it improves memory, learning and speech. Writers and scientists also benefit from it. It encourages logical thinking and clear expression and helps the wearer overcome dullness of mind.</source>
        <translation>இந்த மணி புதனின் தீய விளைவுகளுக்குப் பரிகாரம் என்று சொல்லப்படுகிறது. இது படைப்புக் கடவுளான பிரம்மாவையும் நான்கு வேதங்களையும் குறிக்கிறது. நினைவாற்றல், கற்றல், பேச்சுத்திறன் ஆகியவற்றை மேம்படுத்துவதால், மாணவர்களுக்கும் ஆசிரியர்களுக்கும் இது மிகவும் நல்லது. எழுத்தாளர்களும் விஞ்ஞானிகளும் இதனால் பயன் பெறுகிறார்கள். இது தர்க்கரீதியான சிந்தனையையும் தெளிவான வெளிப்பாட்டையும் ஊக்குவித்து, அணிபவர் மன மந்தத்திலிருந்து மீள உதவுகிறது.</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>புதன்</translation>
    </message>
    <message>
        <source>God Brahma</source>
        <translation>பிரம்ம தேவன்</translation>
    </message>
    <message>
        <source>Aum Hreem Namah</source>
        <translation>ஓம் ஹ்ரீம் நமஹ</translation>
    </message>
    <message>
        <source>Arms, Brain Disorders, Hands, Lungs, Sensory organs, Thyroid Glands</source>
        <translation>புஜங்கள், மூளைக் கோளாறுகள், கைகள், நுரையீரல், புலன் உறுப்புகள், தைராய்டு சுரப்பிகள்</translation>
    </message>
    <message>
        <source>Blood Circulation, Cough, Brain Disorders, Asthma, Respiratory Problems, Paralysis</source>
        <translation>இரத்த ஓட்டக் கோளாறுகள், இருமல், மூளைக் கோளாறுகள், ஆஸ்துமா, சுவாசப் பிரச்சினைகள், பக்கவாதம்</translation>
    </message>
    <message>
        <source>Take three beads of 4 mukhi rudraksha, wash it with Ganga Jal and unboiled milk and then paint it with sandalwood paste. Wear them around your neck by chanting the mantra.</source>
        <translation>4 முக ருத்ராட்சத்தின் மூன்று மணிகளை எடுத்து, கங்கை நீராலும் காய்ச்சாத பாலாலும் கழுவி, பின்னர் சந்தனம் பூசுங்கள். மந்திரத்தை ஜபித்தபடி அவற்றைக் கழுத்தில் அணியுங்கள்.</translation>
    </message>
    <message>
        <source>Five Mukhi Rudraksha</source>
        <translation>ஐந்து முக ருத்ராட்சம்</translation>
    </message>
    <message>
        <source>This is the most common rudraksh. This bead represents Kalagni Rudra, a form of Lord Shiva, and its five faces stand for the five elements of earth, water, fire, air and ether. It is believed to wash away the five sins of lust, anger, greed, attachment and ego. A rosary of 108 such beads is used for meditation and the chanting of mantras, and brings peace and good health.</source>
        <translation>இதுவே மிகப் பரவலாகக் கிடைக்கும் ருத்ராட்சம். இந்த மணி சிவபெருமானின் ஒரு வடிவமான காலாக்னி ருத்திரனைக் குறிக்கிறது; இதன் ஐந்து முகங்கள் நிலம், நீர், நெருப்பு, காற்று, ஆகாயம் ஆகிய ஐம்பூதங்களைக் குறிக்கின்றன. காமம், கோபம், பேராசை, பற்று, அகங்காரம் ஆகிய ஐந்து பாவங்களையும் இது கழுவிவிடும் என்று நம்பப்படுகிறது. இத்தகைய 108 மணிகளாலான மாலை தியானத்துக்கும் மந்திர ஜபத்துக்கும் பயன்படுத்தப்படுகிறது; அது அமைதியையும் நல்ல உடல்நலத்தையும் தருகிறது.</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>குரு</translation>
    </message>
    <message>
        <source>Liver, Gallbladder, Pituitary Glands, Blood Pressure Disorders</source>
        <translation>கல்லீரல், பித்தப்பை, பிட்யூட்டரி சுரப்பிகள், இரத்த அழுத்தக் கோளாறுகள்</translation>
    </message>
    <message>
        <source>Blood Pressure, Mental Instability, Obesity, Heart Problems, Stress, Anger Management, Diabetes, Piles, Neurotic Problems, Constipation</source>
        <translation>இரத்த அழுத்தம், மனச் சமநிலையின்மை, உடல் பருமன், இதயக் கோளாறுகள், மன அழுத்தம், கட்டுக்கடங்காத கோபம், நீரிழிவு, மூலநோய், நரம்புத் தளர்ச்சி, மலச்சிக்கல்</translation>
    </message>
    <message>
        <source>Take five beads of 5 mukhi rudraksha and tie them on a red thread. Touch them to the Shivalinga by chanting the mantra and then wear them around your neck.</source>
        <translation>5 முக ருத்ராட்சத்தின் ஐந்து மணிகளை எடுத்துச் சிவப்பு நூலில் கட்டுங்கள். மந்திரத்தை ஜபித்தபடி அவற்றைச் சிவலிங்கத்தில் தொட்டு, பின்னர் கழுத்தில் அணியுங்கள்.</translation>
    </message>
    <message>
        <source>Six Mukhi Rudraksha</source>
        <translation>ஆறு முக ருத்ராட்சம்</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Venus. It improves relationships and brings love, trust and harmony to married life. It also awakens creativity and helps artists, designers and performers.</source>
        <translation>இந்த மணி சுக்கிரனின் தீய விளைவுகளுக்குப் பரிகாரம் என்று சொல்லப்படுகிறது. இது உறவுகளை மேம்படுத்தி, மண வாழ்க்கையில் அன்பு, நம்பிக்கை, இணக்கம் ஆகியவற்றைக் கொண்டு வருகிறது. இது படைப்பாற்றலையும் தூண்டி, கலைஞர்கள், வடிவமைப்பாளர்கள், மேடைக் கலைஞர்கள் ஆகியோருக்கு உதவுகிறது.</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>சுக்கிரன்</translation>
    </message>
    <message>
        <source>Lord Kartikeya</source>
        <translation>முருகப் பெருமான்</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah</source>
        <translation>ஓம் ஹ்ரீம் ஹூம் நமஹ</translation>
    </message>
    <message>
        <source>Neck, Kidneys, Throat, sexual organs, Thyroid Glands</source>
        <translation>கழுத்து, சிறுநீரகங்கள், தொண்டை, பாலுறுப்புகள், தைராய்டு சுரப்பிகள்</translation>
    </message>
    <message>
        <source>Epilepsy, Gynecological Problem, Hysteria, Reproductive Problems</source>
        <translation>காக்காய் வலிப்பு, மகளிர் நோய்கள், ஹிஸ்டீரியா, இனப்பெருக்கப் பிரச்சினைகள்</translation>
    </message>
    <message>
        <source>Take three beads of 6 mukhi rudraksha and tie them on a red thread. You can wear them on your right hand.</source>
        <translation>6 முக ருத்ராட்சத்தின் மூன்று மணிகளை எடுத்துச் சிவப்பு நூலில் கட்டுங்கள். இவற்றை வலது கையில் அணியலாம்.</translation>
    </message>
    <message>
        <source>Seven Mukhi Rudraksha</source>
        <translation>ஏழு முக ருத்ராட்சம்</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Saturn. It is blessed by Goddess Mahalaxmi, the giver of riches, and protects the health of the wearer. It is believed to bring name and fame, steady wealth and good fortune in business and trade.</source>
        <translation>இந்த மணி சனியின் தீய விளைவுகளுக்குப் பரிகாரம் என்று சொல்லப்படுகிறது. செல்வம் அருளும் மகாலட்சுமி தேவியின் ஆசி இதற்கு உண்டு; இது அணிபவரின் உடல்நலத்தைக் காக்கிறது. இது பேரும் புகழும், நிலையான செல்வமும், தொழிலிலும் வணிகத்திலும் நல்வாய்ப்பும் தரும் என்று நம்பப்படுகிறது.</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>சனி</translation>
    </message>
    <message>
        <source>Goddess Mahalaxmi</source>
        <translation>மகாலட்சுமி தேவி</translation>
    </message>
    <message>
        <source>Aum Hum Namah</source>
        <translation>ஓம் ஹூம் நமஹ</translation>
    </message>
    <message>
        <source>Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands, Impotency</source>
        <translation>மண்ணீரல், எலும்பு மண்டலம், குருத்தெலும்பு, தோல், பிட்யூட்டரி சுரப்பிகள், ஆண்மைக் குறைவு</translation>
    </message>
    <message>
        <source>Asthma, Pharyngitis, Impotency, Respiratory Disorder</source>
        <translation>ஆஸ்துமா, தொண்டை அழற்சி, ஆண்மைக் குறைவு, சுவாசக் கோளாறு</translation>
    </message>
    <message>
        <source>Take three beads of 7 mukhi rudraksha and tie them on a red thread. Wear them around your neck or keep in your locker.</source>
        <translation>7 முக ருத்ராட்சத்தின் மூன்று மணிகளை எடுத்துச் சிவப்பு நூலில் கட்டுங்கள். இவற்றைக் கழுத்தில் அணியுங்கள், அல்லது உங்கள் பணப்பெட்டியில் வையுங்கள்.</translation>
    </message>
    <message>
        <source>Eight Mukhi Rudraksha</source>
        <translation>எட்டு முக ருத்ராட்சம்</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Rahu. It is blessed by Lord Ganesh, the remover of obstacles. It brings stability of mind and clears confusion, doubt and fear. It also protects its wearer from litigation, from hidden enemies and from needless delays in success.</source>
        <translation>இந்த மணி ராகுவின் தீய விளைவுகளுக்குப் பரிகாரம் என்று சொல்லப்படுகிறது. தடைகளை நீக்கும் விநாயகப் பெருமானின் ஆசி இதற்கு உண்டு. இது மனதுக்கு உறுதியைத் தந்து, குழப்பம், ஐயம், அச்சம் ஆகியவற்றை நீக்குகிறது. வழக்குகள், மறைமுக எதிரிகள், வெற்றியில் தேவையற்ற தாமதங்கள் ஆகியவற்றிலிருந்தும் இது அணிபவரைக் காக்கிறது.</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>பொருந்தாது</translation>
    </message>
    <message>
        <source>Lord Ganesh</source>
        <translation>விநாயகப் பெருமான்</translation>
    </message>
    <message>
        <source>Aum Hum Namah, Om Ganeshaya Namah</source>
        <translation>ஓம் ஹூம் நமஹ, ஓம் கணேசாய நமஹ</translation>
    </message>
    <message>
        <source>Lungs , Feet, Skin, Eyes</source>
        <translation>நுரையீரல் , பாதங்கள், தோல், கண்கள்</translation>
    </message>
    <message>
        <source>Stomachache, Stress, Skin diseases, Anxiety, Sleep Disorders</source>
        <translation>வயிற்று வலி, மன அழுத்தம், தோல் நோய்கள், பதற்றம், தூக்கக் கோளாறுகள்</translation>
    </message>
    <message>
        <source>Wear only one bead of 8 mukhi rudraksh on thread / gold / silver.</source>
        <translation>8 முக ருத்ராட்சத்தின் ஒரு மணியை மட்டும் நூல் / தங்கம் / வெள்ளியில் அணியுங்கள்.</translation>
    </message>
    <message>
        <source>Nine Mukhi Rudraksha</source>
        <translation>ஒன்பது முக ருத்ராட்சம்</translation>
    </message>
    <message>
        <source>This bead improves mental activity. This bead controls the nine senses and is blessed by the nine forms of Goddess Durga, who grant the wearer power, courage and fearlessness. It improves concentration and steadies a wandering mind. It also reduces the ill effects of Ketu and brings success in every new endeavor.</source>
        <translation>இந்த மணி மனச் செயல்பாட்டை மேம்படுத்துகிறது. இந்த மணி ஒன்பது புலன்களையும் கட்டுப்படுத்துகிறது; அணிபவருக்கு ஆற்றலையும் துணிவையும் அச்சமின்மையையும் அருளும் துர்கா தேவியின் ஒன்பது வடிவங்களின் ஆசி இதற்கு உண்டு. இது மன ஒருமுகப்பாட்டை மேம்படுத்தி, அலைபாயும் மனத்தை நிலைப்படுத்துகிறது. கேதுவின் தீய விளைவுகளையும் இது குறைத்து, ஒவ்வொரு புதிய முயற்சியிலும் வெற்றி தருகிறது.</translation>
    </message>
    <message>
        <source>Goddess Durga</source>
        <translation>துர்கா தேவி</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah,Nav Durgayai Namah</source>
        <translation>ஓம் ஹ்ரீம் ஹூம் நமஹ,நவ துர்காயை நமஹ</translation>
    </message>
    <message>
        <source>Lungs , Skin, Eyes</source>
        <translation>நுரையீரல் , தோல், கண்கள்</translation>
    </message>
    <message>
        <source>Skin Problems, Body Pain, Fever, Bowel Problems</source>
        <translation>தோல் பிரச்சினைகள், உடல் வலி, காய்ச்சல், குடல் பிரச்சினைகள்</translation>
    </message>
    <message>
        <source>Wear only one bead of 9 mukhi rudraksh capped with gold or silver on a red thread.</source>
        <translation>9 முக ருத்ராட்சத்தின் ஒரு மணியை மட்டும் தங்கம் அல்லது வெள்ளியில் கட்டி, சிவப்பு நூலில் அணியுங்கள்.</translation>
    </message>
    <message>
        <source>Ten Mukhi Rudraksha</source>
        <translation>பத்து முக ருத்ராட்சம்</translation>
    </message>
    <message>
        <source>This bead has a strong effect to overcome misfortunes and the ill effects of all nine planets. It is blessed by Lord Vishnu, the preserver, and protects the wearer from evil, black magic and bad dreams. It also brings courage and peace of mind in difficult times.</source>
        <translation>துரதிர்ஷ்டங்களையும் நவக்கிரகங்கள் அனைத்தின் தீய விளைவுகளையும் வெல்வதில் இந்த மணி வலிமையான பலன் தருகிறது. காக்கும் கடவுளான மகாவிஷ்ணுவின் ஆசி இதற்கு உண்டு; தீய சக்திகள், பில்லி சூனியம், கெட்ட கனவுகள் ஆகியவற்றிலிருந்து இது அணிபவரைக் காக்கிறது. கடினமான காலங்களில் துணிவையும் மன அமைதியையும் தருகிறது.</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>ஞாயிற்றுக்கிழமை</translation>
    </message>
    <message>
        <source>Aum Hreem Namah, Shree Narayanaaye Namah, Shree Vishnavai Namah</source>
        <translation>ஓம் ஹ்ரீம் நமஹ, ஸ்ரீ நாராயணாய நமஹ, ஸ்ரீ விஷ்ணவே நமஹ</translation>
    </message>
    <message>
        <source>Brain , Skin, Blood</source>
        <translation>மூளை , தோல், இரத்தம்</translation>
    </message>
    <message>
        <source>Hormonal Imbalance, Whooping Cough</source>
        <translation>ஹார்மோன் சமநிலையின்மை, கக்குவான் இருமல்</translation>
    </message>
    <message>
        <source>Wear only one bead of 10 mukhi rudraksh capped with gold or silver on a red thread.</source>
        <translation>10 முக ருத்ராட்சத்தின் ஒரு மணியை மட்டும் தங்கம் அல்லது வெள்ளியில் கட்டி, சிவப்பு நூலில் அணியுங்கள்.</translation>
    </message>
    <message>
        <source>Eleven Mukhi Rudraksha</source>
        <translation>பதினொரு முக ருத்ராட்சம்</translation>
    </message>
    <message>
        <source>This bead is also known as the &apos;Ekadash Rudra&apos; bead, as it stands for the eleven forms of Lord Shiva. It is blessed by Lord Hanuman and gives the wearer great courage, strength and self-confidence. It sharpens judgment and helps in making wise decisions. It is also believed to free the wearer from addictions and harmful habits and to protect against accidents.</source>
        <translation>சிவபெருமானின் பதினொரு வடிவங்களைக் குறிப்பதால், இந்த மணி &apos;ஏகாதச ருத்ர&apos; மணி என்றும் அழைக்கப்படுகிறது. ஆஞ்சநேயரின் ஆசி இதற்கு உண்டு; இது அணிபவருக்குப் பெரும் துணிவையும் வலிமையையும் தன்னம்பிக்கையையும் தருகிறது. இது முடிவெடுக்கும் திறனைக் கூர்மையாக்கி, விவேகமான முடிவுகளை எடுக்க உதவுகிறது. போதைப் பழக்கங்களிலிருந்தும் தீய பழக்கங்களிலிருந்தும் அணிபவரை விடுவித்து, விபத்துகளிலிருந்து காக்கும் என்றும் நம்பப்படுகிறது.</translation>
    </message>
    <message>
        <source>Lord Hanuman</source>
        <translation>ஆஞ்சநேயர்</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah.Om Shree Rudray Namah</source>
        <translation>ஓம் ஹ்ரீம் ஹூம் நமஹ.ஓம் ஸ்ரீ ருத்ராய நமஹ</translation>
    </message>
    <message>
        <source>Nervous System Disorders</source>
        <translation>நரம்பு மண்டலக் கோளாறுகள்</translation>
    </message>
    <message>
        <source>Body Pain, Back Ache, Liver Diseases</source>
        <translation>உடல் வலி, முதுகு வலி, கல்லீரல் நோய்கள்</translation>
    </message>
    <message>
        <source>Wear only one bead of 11 mukhi rudraksh capped with gold or silver on a red thread after touching to Shivalinga with chanting of mantra.</source>
        <translation>11 முக ருத்ராட்சத்தின் ஒரு மணியை மட்டும் தங்கம் அல்லது வெள்ளியில் கட்டி, மந்திரத்தை ஜபித்தபடி சிவலிங்கத்தில் தொட்ட பின், சிவப்பு நூலில் அணியுங்கள்.</translation>
    </message>
    <message>
        <source>Twelve Mukhi Rudraksha</source>
        <translation>பன்னிரண்டு முக ருத்ராட்சம்</translation>
    </message>
    <message>
        <source>This bead is good for people who are in public office, government service or business. It is blessed by the Sun and gives the wearer the radiance and confidence to rule. It guards them against enemies and accidents and brings material gains.</source>
        <translation>பொதுப் பதவி, அரசுப் பணி அல்லது வணிகத்தில் இருப்பவர்களுக்கு இந்த மணி நல்லது. சூரிய பகவானின் ஆசி இதற்கு உண்டு; ஆட்சி செய்வதற்கான தேஜஸையும் தன்னம்பிக்கையையும் இது அணிபவருக்குத் தருகிறது. எதிரிகளிடமிருந்தும் விபத்துகளிலிருந்தும் அவர்களைக் காத்து, பொருள் வளத்தைத் தருகிறது.</translation>
    </message>
    <message>
        <source>Lord Sun</source>
        <translation>சூரிய பகவான்</translation>
    </message>
    <message>
        <source>Aum Kraum Ksaum Raum Namah, Shree Suryay Namah</source>
        <translation>ஓம் க்ரௌம் க்ஷௌம் ரௌம் நமஹ, ஸ்ரீ சூர்யாய நமஹ</translation>
    </message>
    <message>
        <source>Anxiety, Mental Illness, Bone Diseases, Rickets, Osteoporosis</source>
        <translation>பதற்றம், மனநோய், எலும்பு நோய்கள், ரிக்கெட்ஸ், எலும்புப்புரை</translation>
    </message>
    <message>
        <source>Wear only one bead of 12 mukhi rudraksh capped with gold or silver on a red thread with chanting of mantra.</source>
        <translation>12 முக ருத்ராட்சத்தின் ஒரு மணியை மட்டும் தங்கம் அல்லது வெள்ளியில் கட்டி, மந்திரத்தை ஜபித்தபடி சிவப்பு நூலில் அணியுங்கள்.</translation>
    </message>
    <message>
        <source>Thirteen Mukhi Rudraksha</source>
        <translation>பதின்மூன்று முக ருத்ராட்சம்</translation>
    </message>
    <message>
        <source>This bead is significant of love, beauty and attraction. It is blessed by Lord Kamadeva, the god of love, and makes the wearer charming and attractive to others. It is believed to have great curing powers and to give authority and success to those in the arts, in business and in public life.</source>
        <translation>இந்த மணி அன்பு, அழகு, கவர்ச்சி ஆகியவற்றின் அடையாளம். காதல் கடவுளான மன்மதனின் ஆசி இதற்கு உண்டு; இது அணிபவரை வசீகரமானவராகவும் மற்றவர்களைக் கவர்பவராகவும் ஆக்குகிறது. இதற்குப் பெரும் நோய் தீர்க்கும் ஆற்றல் உண்டு என்றும், கலை, வணிகம், பொது வாழ்க்கை ஆகிய துறைகளில் இருப்பவர்களுக்குச் செல்வாக்கையும் வெற்றியையும் தரும் என்றும் நம்பப்படுகிறது.</translation>
    </message>
    <message>
        <source>Lord Kamadeva</source>
        <translation>மன்மதன்</translation>
    </message>
    <message>
        <source>Neck, Kidneys, Throat, Sexual organs, Thyroid Glands</source>
        <translation>கழுத்து, சிறுநீரகங்கள், தொண்டை, பாலுறுப்புகள், தைராய்டு சுரப்பிகள்</translation>
    </message>
    <message>
        <source>Muscle Diseases</source>
        <translation>தசை நோய்கள்</translation>
    </message>
    <message>
        <source>Wear only one bead of 13 mukhi rudraksh on a red thread after washing with spring water or unboiled milk with chanting of mantra.</source>
        <translation>13 முக ருத்ராட்சத்தின் ஒரு மணியை மட்டும், மந்திரத்தை ஜபித்தபடி ஊற்று நீரால் அல்லது காய்ச்சாத பாலால் கழுவி, சிவப்பு நூலில் அணியுங்கள்.</translation>
    </message>
    <message>
        <source>Fourteen Mukhi Rudraksha</source>
        <translation>பதினான்கு முக ருத்ராட்சம்</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Saturn. It is also known as Deva Mani, the divine gem, and is believed to come from the third eye of Lord Shiva. It is very helpful in brain illnesses and keeps the mind clear and alert. It awakens the sixth sense and the power of visualization, so the wearer can foresee events and make the best decisions. It brings an end to family disputes and creates lasting peace at home. It also protects the wearer from danger, misfortune and negative energy.</source>
        <translation>இந்த மணி சனியின் தீய விளைவுகளுக்குப் பரிகாரம் என்று சொல்லப்படுகிறது. இது தேவ மணி, அதாவது தெய்வீக ரத்தினம், என்றும் அழைக்கப்படுகிறது; சிவபெருமானின் நெற்றிக்கண்ணிலிருந்து தோன்றியது என்று நம்பப்படுகிறது. மூளை சார்ந்த நோய்களில் இது மிகவும் உதவுகிறது; மனதைத் தெளிவாகவும் விழிப்பாகவும் வைத்திருக்கிறது. இது ஆறாவது புலனையும் மனக்காட்சித் திறனையும் விழிப்படையச் செய்கிறது; அதனால் அணிபவர் நிகழ்வுகளை முன்கூட்டியே உணர்ந்து சிறந்த முடிவுகளை எடுக்க முடிகிறது. இது குடும்பச் சண்டைகளுக்கு முடிவு கட்டி, வீட்டில் நீடித்த அமைதியை உருவாக்குகிறது. ஆபத்து, துரதிர்ஷ்டம், எதிர்மறை ஆற்றல் ஆகியவற்றிலிருந்தும் இது அணிபவரைக் காக்கிறது.</translation>
    </message>
    <message>
        <source>Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands</source>
        <translation>மண்ணீரல், எலும்பு மண்டலம், குருத்தெலும்பு, தோல், பிட்யூட்டரி சுரப்பிகள்</translation>
    </message>
    <message>
        <source>Brain Diseases</source>
        <translation>மூளை நோய்கள்</translation>
    </message>
    <message>
        <source>Wear only one bead of 14 mukhi rudraksh capped with gold or silver on a red thread or keep in the place of worship.</source>
        <translation>14 முக ருத்ராட்சத்தின் ஒரு மணியை மட்டும் தங்கம் அல்லது வெள்ளியில் கட்டி, சிவப்பு நூலில் அணியுங்கள், அல்லது பூஜை அறையில் வையுங்கள்.</translation>
    </message>
    <message>
        <source>Fifteen Mukhi Rudraksha</source>
        <translation>பதினைந்து முக ருத்ராட்சம்</translation>
    </message>
    <message>
        <source>This bead improves your intuitive and psychic thinking. It fills the wearer with energy and helps them speak clearly and with ease.</source>
        <translation>இந்த மணி உங்கள் உள்ளுணர்வையும் அதீதப் புலனுணர்வையும் மேம்படுத்துகிறது. இது அணிபவரை ஆற்றலால் நிரப்பி, தெளிவாகவும் சரளமாகவும் பேச உதவுகிறது.</translation>
    </message>
    <message>
        <source>Lord Pashupati</source>
        <translation>பசுபதிநாதர்</translation>
    </message>
    <message>
        <source>Om Namah Shivaye</source>
        <translation>ஓம் நமசிவாய</translation>
    </message>
    <message>
        <source>Brain, Nervous System</source>
        <translation>மூளை, நரம்பு மண்டலம்</translation>
    </message>
    <message>
        <source>Skin Diseases, Fertility Problems, Thinking, Concentration</source>
        <translation>தோல் நோய்கள், கருவுறுதல் பிரச்சினைகள், சிந்தனைக் குறைபாடு, கவனக் குறைவு</translation>
    </message>
    <message>
        <source>Wear only one bead of 15 mukhi rudraksh capped with gold or silver on a red thread after touching to a Shivaling with chanting of mantra.</source>
        <translation>15 முக ருத்ராட்சத்தின் ஒரு மணியை மட்டும் தங்கம் அல்லது வெள்ளியில் கட்டி, மந்திரத்தை ஜபித்தபடி சிவலிங்கத்தில் தொட்ட பின், சிவப்பு நூலில் அணியுங்கள்.</translation>
    </message>
    <message>
        <source>January</source>
        <translation>ஜனவரி</translation>
    </message>
    <message>
        <source>February</source>
        <translation>பிப்ரவரி</translation>
    </message>
    <message>
        <source>March</source>
        <translation>மார்ச்</translation>
    </message>
    <message>
        <source>April</source>
        <translation>ஏப்ரல்</translation>
    </message>
    <message>
        <source>May</source>
        <translation>மே</translation>
    </message>
    <message>
        <source>June</source>
        <translation>ஜூன்</translation>
    </message>
    <message>
        <source>July</source>
        <translation>ஜூலை</translation>
    </message>
    <message>
        <source>August</source>
        <translation>ஆகஸ்ட்</translation>
    </message>
    <message>
        <source>September</source>
        <translation>செப்டம்பர்</translation>
    </message>
    <message>
        <source>October</source>
        <translation>அக்டோபர்</translation>
    </message>
    <message>
        <source>November</source>
        <translation>நவம்பர்</translation>
    </message>
    <message>
        <source>December</source>
        <translation>டிசம்பர்</translation>
    </message>
    <message>
        <source>Benefits of Rudraksh</source>
        <translation>ருத்ராட்சத்தின் பயன்கள்</translation>
    </message>
    <message>
        <source>1.Rudraksh beads help overcome problems and difficult periods in life.</source>
        <translation>1.வாழ்க்கையின் பிரச்சினைகளையும் கடினமான காலங்களையும் கடக்க ருத்ராட்ச மணிகள் உதவுகின்றன.</translation>
    </message>
    <message>
        <source>2.They have no negative effects like gemstones.</source>
        <translation>2.ரத்தினக் கற்களுக்கு இருப்பது போன்ற தீய விளைவுகள் இவற்றுக்கு இல்லை.</translation>
    </message>
    <message>
        <source>3.Rudraksh beads have many medicinal and spiritual properties.</source>
        <translation>3.ருத்ராட்ச மணிகளுக்குப் பல மருத்துவ, ஆன்மிகப் பண்புகள் உண்டு.</translation>
    </message>
    <message>
        <source>4.They have electric and magnetic properties that get enhanced when worn with metal.</source>
        <translation>4.இவற்றுக்கு மின், காந்தப் பண்புகள் உண்டு; உலோகத்துடன் அணியும்போது அவை மேலும் கூடுகின்றன.</translation>
    </message>
    <message>
        <source>5.Rudraksh beads also give you peace of mind, better concentration and have good healing powers.</source>
        <translation>5.ருத்ராட்ச மணிகள் மன அமைதியையும் சிறந்த மன ஒருமுகப்பாட்டையும் தருகின்றன; நல்ல நோய் தீர்க்கும் ஆற்றலும் இவற்றுக்கு உண்டு.</translation>
    </message>
    <message>
        <source>Do &apos;s  for keeping Rudraksh</source>
        <translation>ருத்ராட்சத்தைப் பேணுவதில் செய்ய வேண்டியவை</translation>
    </message>
    <message>
        <source>1.Clean them with brushes that have soft bristles.</source>
        <translation>1.மென்மையான முடிகள் கொண்ட பிரஷ்ஷால் இவற்றைச் சுத்தம் செய்யுங்கள்.</translation>
    </message>
    <message>
        <source>2.Oil the beads regularly with mustard oil.</source>
        <translation>2.மணிகளுக்குத் தவறாமல் கடுகு எண்ணெய் தடவுங்கள்.</translation>
    </message>
    <message>
        <source>3.Keep them in a clean and holy place.</source>
        <translation>3.இவற்றைச் சுத்தமான, புனிதமான இடத்தில் வையுங்கள்.</translation>
    </message>
    <message>
        <source>4.They are lucky and can be hung in front of homes and temple doors.</source>
        <translation>4.இவை அதிர்ஷ்டம் தருபவை; வீடுகளின் முன்புறமும் கோயில் வாசல்களிலும் இவற்றைத் தொங்கவிடலாம்.</translation>
    </message>
    <message>
        <source>5.Keep them in the holy place of worship so that the whole house is filled with positive energy.</source>
        <translation>5.வீடு முழுவதும் நேர்மறை ஆற்றல் நிறைந்திருக்க, இவற்றைப் புனிதமான பூஜை அறையில் வையுங்கள்.</translation>
    </message>
    <message>
        <source>Dont &apos;s  for keeping Rudraksh</source>
        <translation>ருத்ராட்சத்தைப் பேணுவதில் செய்யக்கூடாதவை</translation>
    </message>
    <message>
        <source>1.Don&apos;t wear rudraksh beads while sleeping.</source>
        <translation>1.தூங்கும்போது ருத்ராட்ச மணிகளை அணியாதீர்கள்.</translation>
    </message>
    <message>
        <source>2.Do not use someone else&apos;s Rudraksh mala.</source>
        <translation>2.மற்றவரின் ருத்ராட்ச மாலையைப் பயன்படுத்தாதீர்கள்.</translation>
    </message>
    <message>
        <source>3.Remove the beads while having a bath.</source>
        <translation>3.குளிக்கும்போது மணிகளைக் கழற்றிவிடுங்கள்.</translation>
    </message>
    <message>
        <source>4.Do not wear the beads like a ring on your fingers.</source>
        <translation>4.மணிகளை மோதிரம் போல விரல்களில் அணியாதீர்கள்.</translation>
    </message>
    <message>
        <source>5.The rosary beads used for chanting mantra should not be worn on the body.</source>
        <translation>5.மந்திர ஜபத்துக்குப் பயன்படுத்தும் ஜபமாலையை உடலில் அணியக்கூடாது.</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>மேஷம்</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>நெருப்பு</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>சிவப்பு</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>செவ்வாய்க்கிழமை</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>வைரம்</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>சரம்</translation>
    </message>
    <message>
        <source>Leo, Sagittarius</source>
        <translation>சிம்மம், தனுசு</translation>
    </message>
    <message>
        <source>Charlie Chaplin, Vincent van Gogh, Jackie Chan, Quentin Tarantino, Francis Ford Coppola</source>
        <translation>சார்லி சாப்ளின், வின்சென்ட் வான் கோ, ஜாக்கி சான், குவென்டின் டாரன்டினோ, பிரான்சிஸ் ஃபோர்டு கொப்போலா</translation>
    </message>
    <message>
        <source>You may be pioneers in your fields and you like to be the first one to try what others only talk about. You are brave, direct and full of energy, and you meet a challenge head on rather than waiting for it to pass. When a plan needs someone to take the lead, you step forward without being asked, and your confidence gives the people around you the courage to follow. You are honest to a fault and say what you mean, so others always know where they stand with you. You act quickly, you recover from setbacks fast and you rarely hold a grudge for long. Your enthusiasm is catching, and a dull room comes alive when you walk in. You are generous with your time and will fight hard for a friend or a cause that you believe in.</source>
        <translation>நீங்கள் உங்கள் துறையில் முன்னோடியாக இருக்கலாம்; மற்றவர்கள் பேசிக்கொண்டு மட்டுமே இருப்பதை முதல் ஆளாகச் செய்து பார்க்க விரும்புகிறீர்கள். நீங்கள் துணிச்சலானவர், நேரடியானவர், ஆற்றல் நிறைந்தவர்; சவால் கடந்து போகும் வரை காத்திருக்காமல் அதை நேருக்கு நேர் எதிர்கொள்கிறீர்கள். ஒரு திட்டத்தை முன்னின்று நடத்த யாராவது தேவைப்படும்போது, யாரும் கேட்காமலேயே நீங்கள் முன்வருகிறீர்கள்; உங்கள் தன்னம்பிக்கை சுற்றியுள்ளவர்களுக்கும் உங்களைப் பின்தொடரும் துணிவைத் தருகிறது. நீங்கள் அளவுக்கு மீறிய நேர்மை உள்ளவர்; மனதில் உள்ளதையே சொல்கிறீர்கள்; அதனால் உங்களிடம் தங்கள் நிலை என்ன என்பது மற்றவர்களுக்கு எப்போதும் தெரியும். நீங்கள் விரைந்து செயல்படுகிறீர்கள், பின்னடைவுகளிலிருந்து வேகமாக மீள்கிறீர்கள்; யார் மீதும் நீண்ட காலம் மனக்கசப்பு வைத்திருப்பது அரிது. உங்கள் உற்சாகம் மற்றவர்களையும் தொற்றிக்கொள்கிறது; நீங்கள் நுழைந்ததும் சோர்ந்து கிடக்கும் அறையும் உயிர் பெறுகிறது. உங்கள் நேரத்தை மற்றவர்களுக்குத் தாராளமாகத் தருகிறீர்கள்; ஒரு நண்பருக்காகவோ நீங்கள் நம்பும் ஒரு லட்சியத்துக்காகவோ கடுமையாகப் போராடுவீர்கள்.</translation>
    </message>
    <message>
        <source>You may be arrogant and domineering. You like to have your own way and can grow impatient when others do not keep up with you. Your quick temper flares without warning, and you may say hurtful things in the heat of the moment that you soon forget but others remember for years. You tend to start many new projects with great energy and lose interest long before they are finished. You can be reckless, rushing into decisions without weighing the risks, and you do not like to be told that you were wrong. At times you put your own needs first and forget to ask how the people close to you are feeling.</source>
        <translation>நீங்கள் ஆணவமும் அதிகார மனப்பான்மையும் கொண்டவராக இருக்கலாம். எல்லாம் உங்கள் விருப்பப்படியே நடக்க வேண்டும் என்று விரும்புகிறீர்கள்; மற்றவர்கள் உங்கள் வேகத்துக்கு ஈடுகொடுக்காதபோது பொறுமை இழக்கிறீர்கள். உங்கள் முன்கோபம் எச்சரிக்கையின்றி வெடிக்கிறது; கோபத்தின் உச்சத்தில் புண்படுத்தும் வார்த்தைகளைச் சொல்லிவிடலாம்; அவற்றை நீங்கள் விரைவில் மறந்துவிடுவீர்கள், ஆனால் மற்றவர்கள் ஆண்டுக்கணக்கில் நினைவில் வைத்திருப்பார்கள். பல புதிய செயல்களைப் பெரும் உற்சாகத்துடன் தொடங்கி, அவை முடிவதற்கு வெகு முன்பே ஆர்வத்தை இழந்துவிடும் போக்கு உங்களுக்கு உண்டு. அபாயங்களை எடைபோடாமல் அவசரமாக முடிவெடுக்கும் துடுக்குத்தனம் உங்களிடம் இருக்கலாம்; நீங்கள் தவறு செய்தீர்கள் என்று யாராவது சொல்வதை நீங்கள் விரும்புவதில்லை. சில நேரங்களில் உங்கள் தேவைகளையே முன்வைத்து, உங்களுக்கு நெருக்கமானவர்கள் எப்படி உணர்கிறார்கள் என்று கேட்க மறந்துவிடுகிறீர்கள்.</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>ரிஷபம்</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>நிலம்</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>பச்சை</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>வெள்ளிக்கிழமை</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>மரகதம்</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>ஸ்திரம்</translation>
    </message>
    <message>
        <source>Capricorn, Virgo</source>
        <translation>மகரம், கன்னி</translation>
    </message>
    <message>
        <source>Audrey Hepburn, George Clooney, David Beckham, Karl Marx, Mark Zuckerberg</source>
        <translation>ஆட்ரி ஹெப்பர்ன், ஜார்ஜ் குளூனி, டேவிட் பெக்காம், கார்ல் மார்க்ஸ், மார்க் ஸக்கர்பர்க்</translation>
    </message>
    <message>
        <source>You are patient and enduring in nature. Once you set your heart on a goal, you work towards it steadily and do not give up when things get tough. You are dependable, and friends and colleagues know that a promise from you is kept. You value security and comfort, and you build your home into a warm and welcoming place where others like to spend time. You have a fine sense of beauty and enjoy good food, music, art and the simple pleasures of nature. You are practical with money and careful with your resources, so you are rarely unprepared. You are loyal and affectionate in love, and your calm presence steadies the people around you in difficult times. You think things through before you act, and your sound judgment is often sought by others.</source>
        <translation>நீங்கள் இயல்பிலேயே பொறுமையும் சகிப்புத்தன்மையும் கொண்டவர். ஓர் இலக்கின் மீது மனம் வைத்துவிட்டால், அதை நோக்கி நிதானமாக உழைக்கிறீர்கள்; நிலைமை கடினமாகும்போதும் கைவிடுவதில்லை. நீங்கள் நம்பத்தகுந்தவர்; நீங்கள் கொடுத்த வாக்கு காப்பாற்றப்படும் என்பது உங்கள் நண்பர்களுக்கும் சக பணியாளர்களுக்கும் தெரியும். பாதுகாப்பையும் வசதியையும் நீங்கள் மதிக்கிறீர்கள்; மற்றவர்களும் நேரம் செலவிட விரும்பும், அன்பும் வரவேற்பும் நிறைந்த இடமாக உங்கள் வீட்டை அமைக்கிறீர்கள். உங்களுக்கு நுட்பமான அழகுணர்ச்சி உண்டு; நல்ல உணவு, இசை, கலை, இயற்கையின் எளிய இன்பங்கள் ஆகியவற்றை ரசிக்கிறீர்கள். பண விஷயத்தில் நடைமுறை அறிவும் உங்கள் வளங்களைக் கையாள்வதில் கவனமும் கொண்டவர்; அதனால் ஆயத்தமின்றி அகப்படுவது அரிது. காதலில் நீங்கள் விசுவாசமும் பாசமும் உள்ளவர்; கடினமான நேரங்களில் உங்கள் அமைதியான இருப்பு சுற்றியுள்ளவர்களுக்கு நிலைத்தன்மை தருகிறது. செயல்படுவதற்கு முன் நன்கு யோசிக்கிறீர்கள்; உங்கள் தெளிவான மதிப்பீட்டை மற்றவர்கள் அடிக்கடி நாடி வருகிறார்கள்.</translation>
    </message>
    <message>
        <source>You are very stubborn and inflexible. Once you have made up your mind, it is almost impossible to change it, even when the facts are against you. You dislike change and may cling to old habits long after they have stopped serving you. You can be possessive of the people and things you love, and jealousy may easily creep in. At times you enjoy your comforts so much that you become lazy or overindulgent.</source>
        <translation>நீங்கள் மிகவும் பிடிவாதமானவர், எளிதில் வளைந்து கொடுக்காதவர். ஒருமுறை முடிவு செய்துவிட்டால், உண்மைகள் உங்களுக்கு எதிராக இருந்தாலும் அதை மாற்றுவது கிட்டத்தட்ட இயலாதது. மாற்றம் உங்களுக்குப் பிடிப்பதில்லை; பழைய பழக்கங்கள் பயனற்றுப் போன பிறகும் நீண்ட காலம் அவற்றைப் பற்றிக்கொண்டிருக்கலாம். நீங்கள் நேசிக்கும் மனிதர்களிடமும் பொருட்களிடமும் உரிமை பாராட்டும் குணம் உங்களுக்கு இருக்கலாம்; பொறாமை எளிதில் நுழைந்துவிடலாம். சில நேரங்களில் சுகங்களில் அளவுக்கு மீறி மூழ்கி, சோம்பலாகவோ எதிலும் அளவு மீறுபவராகவோ ஆகிவிடுகிறீர்கள்.</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>மிதுனம்</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>காற்று</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>மஞ்சள்</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>புதன்கிழமை</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>அகேட்</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>உபயம்</translation>
    </message>
    <message>
        <source>Aquarius, Libra</source>
        <translation>கும்பம், துலாம்</translation>
    </message>
    <message>
        <source>Marilyn Monroe, John F. Kennedy, Angelina Jolie, Frank Lloyd Wright, Helena Bonham Carter</source>
        <translation>மர்லின் மன்றோ, ஜான் எஃப். கென்னடி, ஏஞ்சலினா ஜோலி, ஃபிராங்க் லாயிட் ரைட், ஹெலினா போன்ஹாம் கார்ட்டர்</translation>
    </message>
    <message>
        <source>You are very adjusting in nature and have a gift for fitting in wherever life takes you. You are curious about everything, you learn quickly and you can talk easily with people from every walk of life. Your mind is sharp and lively, and you enjoy puzzles, books, games, news and ideas of every kind. You are witty and entertaining company, and your sense of humor brightens any gathering. You can handle several tasks at once and switch between them without losing the thread. You are a natural communicator, so writing, teaching, selling and speaking come easily to you. You stay young at heart whatever your age, and you are always ready to try a new place, a new skill or a new friendship. Your versatility makes you a great help in any team.</source>
        <translation>நீங்கள் இயல்பிலேயே மிகவும் அனுசரித்துப் போகும் குணம் உள்ளவர்; வாழ்க்கை உங்களை எங்கு கொண்டு சென்றாலும் அங்கே பொருந்திக்கொள்ளும் திறமை உங்களுக்கு உண்டு. எல்லாவற்றையும் பற்றி அறிய ஆர்வம் கொண்டவர்; விரைவாகக் கற்றுக்கொள்கிறீர்கள்; எல்லாத் தரப்பு மக்களுடனும் எளிதாகப் பேசுகிறீர்கள். உங்கள் மனம் கூர்மையும் துடிப்பும் மிக்கது; புதிர்கள், புத்தகங்கள், விளையாட்டுகள், செய்திகள், எல்லா வகையான கருத்துகள் ஆகியவற்றை ரசிக்கிறீர்கள். நீங்கள் சாதுரியமும் கலகலப்பும் நிறைந்த இனிய துணை; உங்கள் நகைச்சுவை உணர்வு எந்தக் கூட்டத்தையும் களைகட்டச் செய்கிறது. பல வேலைகளை ஒரே நேரத்தில் கையாண்டு, தொடர்ச்சி விடுபடாமல் ஒன்றிலிருந்து இன்னொன்றுக்கு மாற உங்களால் முடியும். இயல்பாகவே நீங்கள் சிறந்த கருத்துப் பரிமாற்றம் செய்பவர்; அதனால் எழுதுவது, கற்பிப்பது, விற்பது, பேசுவது எல்லாம் உங்களுக்கு எளிதாக வருகின்றன. வயது எதுவானாலும் மனதால் இளமையாக இருக்கிறீர்கள்; புதிய இடம், புதிய திறமை, புதிய நட்பு எதையும் முயன்று பார்க்க எப்போதும் தயாராக இருக்கிறீர்கள். உங்கள் பன்முகத் திறமை எந்தக் குழுவுக்கும் பெரும் உதவியாக இருக்கிறது.</translation>
    </message>
    <message>
        <source>You are inconsistent in your performance. On one day you shine, and on the next your attention has drifted somewhere else. You get bored easily and may leave tasks half done when something more interesting comes along. You can be restless and nervous, and you find it hard to sit still or to settle on one course. Your quick tongue sometimes runs ahead of your thoughts, and you may gossip or exaggerate to make a story sound better. People may find you hard to pin down, because your opinions and plans change so often.</source>
        <translation>உங்கள் செயல்திறனில் சீரான தன்மை இருப்பதில்லை. ஒரு நாள் நீங்கள் பிரகாசிக்கிறீர்கள்; மறுநாளே உங்கள் கவனம் வேறெங்கோ அலைந்துவிடுகிறது. எளிதில் சலிப்படைகிறீர்கள்; அதைவிடச் சுவாரசியமான ஒன்று வந்ததும் வேலைகளைப் பாதியில் விட்டுவிடலாம். நீங்கள் அமைதியின்றியும் பதற்றத்துடனும் இருக்கலாம்; ஓரிடத்தில் அமர்ந்திருப்பதோ ஒரே வழியில் நிலைத்திருப்பதோ உங்களுக்குக் கடினம். சில நேரங்களில் உங்கள் வேகமான நாக்கு உங்கள் சிந்தனையை முந்திக்கொள்கிறது; ஒரு கதையை மேலும் சுவையாக்க வம்பு பேசவோ மிகைப்படுத்தவோ செய்யலாம். உங்கள் கருத்துகளும் திட்டங்களும் அடிக்கடி மாறுவதால், உங்கள் நிலைப்பாட்டை உறுதியாக அறிவது மற்றவர்களுக்குக் கடினமாக இருக்கலாம்.</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>கடகம்</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>நீர்</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>சந்திரன்</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>வெள்ளி நிறம்</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>முத்து</translation>
    </message>
    <message>
        <source>Pisces, Scorpio</source>
        <translation>மீனம், விருச்சிகம்</translation>
    </message>
    <message>
        <source>Tom Hanks, Tom Cruise, Princess Diana, Frida Kahlo, Sylvester Stallone</source>
        <translation>டாம் ஹேங்க்ஸ், டாம் குரூஸ், இளவரசி டயானா, ஃப்ரீடா காலோ, சில்வெஸ்டர் ஸ்டாலோன்</translation>
    </message>
    <message>
        <source>You are very sensitive in nature and generally sense what others feel before they say a word. You are loving and protective, and your family and home mean more to you than anything else. You remember birthdays, cook for friends who are unwell and keep in touch with people long after others would have drifted away. You are loyal, and once someone has earned your trust you stand by them through thick and thin. Your imagination is rich, and you often have a talent for cooking, writing, music or anything that lets your feelings show. You have a very strong memory and a love of history, old photographs and family traditions. You are careful with money and like to save for a rainy day. Although you can seem shy at first, you have great inner strength, and you are at your best when someone you love needs your help. Your kindness makes people feel safe with you.</source>
        <translation>நீங்கள் இயல்பிலேயே மிகவும் உணர்ச்சி நுட்பம் கொண்டவர்; மற்றவர்கள் ஒரு வார்த்தை சொல்வதற்கு முன்பே அவர்கள் மனதில் உள்ளதைப் பொதுவாக உணர்ந்துவிடுகிறீர்கள். நீங்கள் அன்பானவர், அரவணைத்துக் காப்பவர்; உங்கள் குடும்பமும் வீடும் உங்களுக்கு எல்லாவற்றையும்விட முக்கியம். பிறந்தநாள்களை நினைவில் வைத்திருக்கிறீர்கள், உடல்நலம் குன்றிய நண்பர்களுக்குச் சமைத்துக் கொடுக்கிறீர்கள், மற்றவர்கள் எப்போதோ விலகிப் போயிருக்கும் நிலையிலும் தொடர்பைத் தொடர்கிறீர்கள். நீங்கள் விசுவாசமானவர்; ஒருவர் உங்கள் நம்பிக்கையைப் பெற்றுவிட்டால், இன்பத்திலும் துன்பத்திலும் அவருக்குத் துணை நிற்கிறீர்கள். உங்கள் கற்பனை வளமானது; சமையல், எழுத்து, இசை என உங்கள் உணர்வுகளை வெளிப்படுத்த உதவும் எதிலும் பெரும்பாலும் உங்களுக்குத் திறமை உண்டு. உங்களுக்கு மிக வலுவான நினைவாற்றலும், வரலாறு, பழைய புகைப்படங்கள், குடும்பப் பாரம்பரியங்கள் மீது ஈடுபாடும் உண்டு. பண விஷயத்தில் கவனமானவர்; நெருக்கடியான காலத்துக்காகச் சேமிக்க விரும்புகிறீர்கள். தொடக்கத்தில் கூச்ச சுபாவம் உள்ளவராகத் தோன்றினாலும், உங்களுக்குள் பெரும் மனவலிமை உண்டு; நீங்கள் நேசிக்கும் ஒருவருக்கு உங்கள் உதவி தேவைப்படும்போது உங்களின் சிறந்த பக்கம் வெளிப்படுகிறது. உங்கள் கனிவு மக்களை உங்களிடம் பாதுகாப்பாக உணரச் செய்கிறது.</translation>
    </message>
    <message>
        <source>You are very moody and do not stand criticism well. Your feelings change like the tides, and the people around you cannot always tell which mood they will meet. You take even small remarks to heart and may brood over them for many days instead of speaking up. When you feel hurt, you retreat into your shell and go quiet, which leaves others guessing. You can be overprotective and clingy with those you love, and you may find it hard to let your children or friends make their own choices. You also tend to hold on to the past and find it difficult to forgive and forget.</source>
        <translation>உங்கள் மனநிலை அடிக்கடி மாறும்; விமர்சனத்தை உங்களால் எளிதில் தாங்க முடிவதில்லை. கடல் நீரின் ஏற்ற இறக்கம் போல உங்கள் உணர்வுகள் மாறுகின்றன; நீங்கள் எந்த மனநிலையில் இருப்பீர்கள் என்று சுற்றியுள்ளவர்களால் எப்போதும் சொல்ல முடிவதில்லை. சிறிய கருத்துகளைக்கூட மனதில் ஆழமாக எடுத்துக்கொண்டு, வெளிப்படையாகப் பேசுவதற்குப் பதிலாகப் பல நாட்கள் அவற்றைப் பற்றியே மனதுக்குள் குமைந்துகொண்டிருக்கலாம். மனம் புண்படும்போது, உங்கள் கூட்டுக்குள் ஒடுங்கி மௌனமாகிவிடுகிறீர்கள்; இதனால் மற்றவர்கள் என்ன நடந்தது என்று ஊகிக்க வேண்டியதாகிறது. நீங்கள் நேசிப்பவர்களை அளவுக்கு மீறிக் காப்பவராகவும் அவர்களை விடாமல் ஒட்டிக்கொள்பவராகவும் இருக்கலாம்; உங்கள் குழந்தைகளோ நண்பர்களோ தாங்களாகவே முடிவெடுக்க அனுமதிப்பது உங்களுக்குக் கடினமாக இருக்கலாம். கடந்த காலத்தைப் பற்றிக்கொண்டிருக்கும் போக்கும் உங்களுக்கு உண்டு; மன்னித்து மறப்பது உங்களுக்குக் கடினம்.</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>சிம்மம்</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>சூரியன்</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>தங்க நிறம்</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>மாணிக்கம்</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>மேஷம், தனுசு</translation>
    </message>
    <message>
        <source>Barack Obama, Madonna, Napoleon Bonaparte, Mick Jagger, Whitney Houston, Andy Warhol</source>
        <translation>பராக் ஒபாமா, மடோனா, நெப்போலியன் போனபார்ட், மிக் ஜாகர், விட்னி ஹூஸ்டன், ஆண்டி வார்ஹோல்</translation>
    </message>
    <message>
        <source>You are leaders and have a magnetic personality. People notice you the moment you walk into a room, and you enjoy being at the center of things. You are warmhearted and generous, and you love to share your good fortune with friends and family. You are confident and proud, and you carry yourself with a natural dignity that others respect. When a group needs direction, you take charge and organize everyone with ease, and you are happy to take responsibility when things go wrong. You are creative and playful, with a flair for drama, fashion, art and performance. You are loyal to the people you love and protect them fiercely. Your optimism lifts the spirits of everyone around you, and you rarely stay down for long after a setback. You have big dreams and the energy and courage to chase them. You are honest and open, you dislike pettiness and you prefer to see the best in people. Praise inspires you to do even better, and your enthusiasm can turn an ordinary day into a celebration for all.</source>
        <translation>நீங்கள் தலைமைப் பண்பு கொண்டவர்; காந்தம் போல ஈர்க்கும் ஆளுமை உங்களுக்கு உண்டு. நீங்கள் ஓர் அறைக்குள் நுழைந்த கணமே மக்கள் உங்களைக் கவனிக்கிறார்கள்; எல்லாவற்றின் மையத்திலும் இருப்பதை ரசிக்கிறீர்கள். நீங்கள் அன்பு நிறைந்த இதயமும் தாராள மனமும் கொண்டவர்; உங்கள் நல்வாய்ப்புகளை நண்பர்களுடனும் குடும்பத்தினருடனும் பகிர்ந்துகொள்வது உங்களுக்கு மிகவும் பிடிக்கும். நீங்கள் தன்னம்பிக்கையும் பெருமிதமும் உள்ளவர்; மற்றவர்கள் மதிக்கும் இயல்பான கம்பீரத்துடன் நடந்துகொள்கிறீர்கள். ஒரு குழுவுக்கு வழிகாட்டுதல் தேவைப்படும்போது, பொறுப்பை ஏற்று அனைவரையும் எளிதாக ஒருங்கிணைக்கிறீர்கள்; ஏதாவது தவறாகப் போனால் பொறுப்பேற்கவும் தயங்குவதில்லை. நீங்கள் படைப்பாற்றலும் விளையாட்டுத்தனமும் கொண்டவர்; நாடகம், நாகரிக உடை, கலை, மேடை நிகழ்ச்சி ஆகியவற்றில் உங்களுக்குத் தனித் திறமை உண்டு. நீங்கள் நேசிப்பவர்களிடம் விசுவாசமாக இருந்து, அவர்களை முழு வீரியத்துடன் காக்கிறீர்கள். உங்கள் நம்பிக்கை சுற்றியுள்ள அனைவரின் உற்சாகத்தையும் உயர்த்துகிறது; ஒரு பின்னடைவுக்குப் பிறகு நீண்ட நேரம் சோர்ந்திருப்பது அரிது. உங்களுக்குப் பெரிய கனவுகள் உண்டு; அவற்றைத் துரத்திச் செல்லும் ஆற்றலும் துணிவும் உண்டு. நீங்கள் நேர்மையானவர், வெளிப்படையானவர்; அற்பத்தனம் உங்களுக்குப் பிடிக்காது; மக்களிடம் உள்ள சிறந்ததையே காண விரும்புகிறீர்கள். பாராட்டு உங்களை இன்னும் சிறப்பாகச் செய்யத் தூண்டுகிறது; உங்கள் உற்சாகம் ஒரு சாதாரண நாளையும் அனைவருக்கும் கொண்டாட்டமாக மாற்றும்.</translation>
    </message>
    <message>
        <source>You have a violent temper. When your pride is wounded, you can roar with anger and say things that are hard to take back. You love attention and may sulk when someone else is in the spotlight. You can be vain and bossy, and you may expect others to follow your lead without question. You find it very hard to admit a mistake, and criticism stings you more than you like to show. At times you spend too freely on luxuries to impress others. You can be arrogant and may look down on people you think are beneath you. Your need for admiration can make you easy prey for flatterers, and you may ignore sound advice from those who are honest with you.</source>
        <translation>உங்களுக்குக் கடுமையான கோபம் உண்டு. உங்கள் தன்மானம் காயப்படும்போது, கோபத்தில் கர்ஜித்து, திரும்பப் பெறக் கடினமான வார்த்தைகளைச் சொல்லிவிடலாம். கவனம் உங்கள் மீதே இருக்க வேண்டும் என்று விரும்புகிறீர்கள்; வேறொருவர் கவனத்தின் மையமாக இருக்கும்போது முகம் சுளிக்கலாம். நீங்கள் தற்பெருமையும் அதிகாரத் தோரணையும் கொண்டவராக இருக்கலாம்; மற்றவர்கள் கேள்வி கேட்காமல் உங்களைப் பின்பற்ற வேண்டும் என்று எதிர்பார்க்கலாம். தவறை ஒப்புக்கொள்வது உங்களுக்கு மிகக் கடினம்; விமர்சனம் நீங்கள் வெளிக்காட்டுவதைவிட அதிகமாக உங்களைக் குத்துகிறது. சில நேரங்களில் மற்றவர்களைக் கவர்வதற்காக ஆடம்பரப் பொருட்களுக்கு அளவுக்கு மீறிச் செலவழிக்கிறீர்கள். நீங்கள் அகந்தை கொண்டவராக இருக்கலாம்; உங்களைவிடத் தாழ்ந்தவர்கள் என்று நீங்கள் கருதுவோரை இளக்காரமாகப் பார்க்கலாம். பாராட்டுக்கான உங்கள் ஏக்கம் உங்களை முகஸ்துதி செய்பவர்களுக்கு எளிதான இரையாக்கலாம்; உங்களிடம் நேர்மையாகப் பேசுபவர்களின் நல்ல ஆலோசனையை நீங்கள் புறக்கணிக்கலாம்.</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>கன்னி</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>நீலம்</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>நீலக்கல்</translation>
    </message>
    <message>
        <source>Capricorn, Taurus</source>
        <translation>மகரம், ரிஷபம்</translation>
    </message>
    <message>
        <source>Michael Jackson, Freddie Mercury, Keanu Reeves, Sean Connery, Warren Buffett</source>
        <translation>மைக்கேல் ஜாக்சன், ஃப்ரெடி மெர்குரி, கியானு ரீவ்ஸ், ஷான் கானரி, வாரன் பஃபெட்</translation>
    </message>
    <message>
        <source>You are very modest by nature. You do your work quietly and very well, and you seldom ask for praise. You have a sharp eye for detail and notice the small errors that others miss. You are practical, organized and reliable, and you like to plan ahead so that nothing is left to chance. You enjoy being useful and are always ready to help a friend solve a problem. You care about health, cleanliness and order, and your home and desk are always tidy. Your clear mind and good judgment make others value your advice.</source>
        <translation>நீங்கள் இயல்பிலேயே மிகவும் அடக்கமானவர். உங்கள் வேலையை அமைதியாகவும் மிகச் சிறப்பாகவும் செய்கிறீர்கள்; பாராட்டை எதிர்பார்ப்பது அரிது. நுணுக்கங்களைக் கவனிக்கும் கூர்மையான பார்வை உங்களுக்கு உண்டு; மற்றவர்கள் தவறவிடும் சிறு பிழைகளையும் கண்டுபிடிக்கிறீர்கள். நீங்கள் நடைமுறை அறிவும் ஒழுங்கும் நம்பகத்தன்மையும் கொண்டவர்; எதையும் தற்செயலுக்கு விட்டுவிடாமல் முன்கூட்டியே திட்டமிட விரும்புகிறீர்கள். பிறருக்குப் பயனுள்ளவராக இருப்பது உங்களுக்கு மகிழ்ச்சி தருகிறது; ஒரு நண்பரின் பிரச்சினையைத் தீர்க்க உதவ எப்போதும் தயாராக இருக்கிறீர்கள். உடல்நலம், தூய்மை, ஒழுங்கு ஆகியவற்றில் அக்கறை கொண்டவர்; உங்கள் வீடும் மேசையும் எப்போதும் நேர்த்தியாக இருக்கும். உங்கள் தெளிவான சிந்தனையும் நல்ல மதிப்பீடும் உங்கள் ஆலோசனையை மற்றவர்கள் மதிக்கச் செய்கின்றன.</translation>
    </message>
    <message>
        <source>Your need for neatness may make them fussy and hard to please. You can be overcritical of yourself and others, pointing out small faults when a kind word would help more. You worry a great deal, often about things that never happen. You find it hard to relax until every detail is right, and you may fuss too much over your health.</source>
        <translation>நேர்த்தியின் மீதான உங்கள் பிடிவாதம் உங்களைச் சின்னச் சின்ன விஷயங்களிலும் குறை காண்பவராகவும், திருப்திப்படுத்தக் கடினமானவராகவும் ஆக்கலாம். உங்களையும் மற்றவர்களையும் அளவுக்கு மீறி விமர்சிக்கலாம்; ஒரு கனிவான வார்த்தை அதிகம் உதவும் இடத்திலும் சிறு குறைகளைச் சுட்டிக்காட்டுவீர்கள். நீங்கள் மிக அதிகமாகக் கவலைப்படுகிறீர்கள், பெரும்பாலும் ஒருபோதும் நடக்காத விஷயங்களைப் பற்றி. ஒவ்வொரு சிறு விவரமும் சரியாகும் வரை உங்களால் நிம்மதியாக இருக்க முடிவதில்லை; உங்கள் உடல்நலம் பற்றியும் அளவுக்கு மீறி அலட்டிக்கொள்ளலாம்.</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>துலாம்</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>ஓபல்</translation>
    </message>
    <message>
        <source>Aquarius, Gemini</source>
        <translation>கும்பம், மிதுனம்</translation>
    </message>
    <message>
        <source>Mahatma Gandhi, John Lennon, Serena Williams, Oscar Wilde, Margaret Thatcher</source>
        <translation>மகாத்மா காந்தி, ஜான் லெனன், செரீனா வில்லியம்ஸ், ஆஸ்கார் வைல்ட், மார்கரெட் தாட்சர்</translation>
    </message>
    <message>
        <source>You are highly diplomatic individuals. You have a gift for seeing both sides of a question, and you can calm a quarrel with a few well-chosen words. You love peace, harmony and fairness, and you cannot bear to see anyone treated unjustly. You are charming and sociable, and you make new friends easily wherever you go. You have refined taste and a strong sense of beauty, so art, music, design and fashion bring you real joy. You are romantic at heart and believe in true partnership, giving as much as you receive. You are gracious, polite and thoughtful, and people feel at ease in your company. You work best with others, and your talent for cooperation makes you a valued partner in love, friendship and business.</source>
        <translation>நீங்கள் மிகுந்த ராஜதந்திரத் திறன் கொண்டவர். ஒரு கேள்வியின் இரு பக்கங்களையும் பார்க்கும் திறமை உங்களுக்கு உண்டு; கவனமாகத் தேர்ந்தெடுத்த சில வார்த்தைகளால் ஒரு சண்டையைத் தணிக்க உங்களால் முடியும். அமைதி, இணக்கம், நியாயம் ஆகியவற்றை நேசிக்கிறீர்கள்; யாருக்காவது அநீதி இழைக்கப்படுவதைப் பார்க்க உங்களால் பொறுக்க முடியாது. நீங்கள் வசீகரமானவர், எல்லோருடனும் கலந்து பழகுபவர்; எங்கு சென்றாலும் எளிதாகப் புதிய நண்பர்களைப் பெறுகிறீர்கள். நுட்பமான ரசனையும் வலுவான அழகுணர்ச்சியும் உங்களுக்கு உண்டு; அதனால் கலை, இசை, வடிவமைப்பு, நாகரிக உடை ஆகியவை உங்களுக்கு உண்மையான மகிழ்ச்சி தருகின்றன. உள்ளத்தில் நீங்கள் காதல் உணர்வு மிக்கவர்; பெறும் அளவுக்குக் கொடுக்கும் உண்மையான கூட்டுறவில் நம்பிக்கை கொண்டவர். நீங்கள் பெருந்தன்மையும் பணிவும் சிந்தனையும் உள்ளவர்; உங்களுடன் இருக்கும்போது மக்கள் இயல்பாக உணர்கிறார்கள். மற்றவர்களுடன் இணைந்து செயல்படும்போதுதான் நீங்கள் சிறப்பாகப் பணியாற்றுகிறீர்கள்; ஒத்துழைக்கும் உங்கள் திறமை காதல், நட்பு, வணிகம் ஆகியவற்றில் உங்களை மதிப்புமிக்க கூட்டாளியாக்குகிறது.</translation>
    </message>
    <message>
        <source>You cannot take make decisions for themselves. You weigh every choice for so long that the moment to act may pass you by. You dislike conflict so much that you may agree with everyone just to keep the peace, even when you feel differently. You can be easily influenced and may depend too much on the good opinion of others. At times you may seem vain or superficial.</source>
        <translation>உங்களுக்காக நீங்களே முடிவெடுக்க உங்களால் முடிவதில்லை. ஒவ்வொரு வாய்ப்பையும் நீண்ட நேரம் எடைபோடுவதால், செயல்பட வேண்டிய தருணம் கடந்து போய்விடலாம். மோதலை நீங்கள் அந்த அளவுக்கு வெறுப்பதால், உங்கள் கருத்து வேறாக இருந்தாலும், அமைதியைக் காப்பதற்காக மட்டுமே எல்லோருடனும் ஒத்துப்போகலாம். நீங்கள் எளிதில் மற்றவர்களின் செல்வாக்குக்கு உட்படலாம்; மற்றவர்களின் நல்லபிப்பிராயத்தை அளவுக்கு மீறிச் சார்ந்திருக்கலாம். சில நேரங்களில் தற்பெருமை கொண்டவராகவோ மேலோட்டமானவராகவோ தோன்றலாம்.</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>விருச்சிகம்</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>புளூட்டோவும் செவ்வாயும்</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>மெரூனும் கருப்பும்</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>டோபாஸ்</translation>
    </message>
    <message>
        <source>Cancer, Pisces</source>
        <translation>கடகம், மீனம்</translation>
    </message>
    <message>
        <source>Pablo Picasso, Bill Gates, Leonardo DiCaprio, Julia Roberts, Hillary Clinton</source>
        <translation>பாப்லோ பிக்காசோ, பில் கேட்ஸ், லியனார்டோ டிகாப்ரியோ, ஜூலியா ராபர்ட்ஸ், ஹிலாரி கிளின்டன்</translation>
    </message>
    <message>
        <source>You are intense and passionate in everything you do. When you commit to a goal, a friend or a partner, you give it your whole heart. You are determined and resourceful, and obstacles only make you more resolved to succeed. You have sharp instincts and can see through pretense, so people find it hard to hide the truth from you. You are loyal and protective, and you never forget kindness. You keep secrets faithfully, which is why others trust you with their deepest worries. You are wonderfully resilient and can rebuild your life after a loss that would defeat others. Your magnetic charm and quiet confidence draw many people to you. You are brave in a crisis and stay calm when others panic.</source>
        <translation>நீங்கள் செய்யும் எல்லாவற்றிலும் தீவிரமும் பேரார்வமும் காட்டுகிறீர்கள். ஓர் இலக்குக்கோ நண்பருக்கோ வாழ்க்கைத் துணைக்கோ உங்களை அர்ப்பணிக்கும்போது, முழு மனதையும் கொடுக்கிறீர்கள். நீங்கள் மன உறுதியும் சமயோசிதமும் கொண்டவர்; தடைகள் வெற்றி பெறுவதற்கான உங்கள் தீர்மானத்தை மேலும் வலுப்படுத்தவே செய்கின்றன. உங்கள் உள்ளுணர்வு கூர்மையானது; பாசாங்கை ஊடுருவிப் பார்க்க உங்களால் முடியும்; அதனால் உங்களிடமிருந்து உண்மையை மறைப்பது மக்களுக்குக் கடினம். நீங்கள் விசுவாசமானவர், அரவணைத்துக் காப்பவர்; ஒருவர் செய்த நன்மையை ஒருபோதும் மறப்பதில்லை. ரகசியங்களை நம்பிக்கையுடன் காக்கிறீர்கள்; அதனால்தான் மற்றவர்கள் தங்கள் ஆழ்ந்த கவலைகளையும் நம்பி உங்களிடம் சொல்கிறார்கள். நீங்கள் வியக்கத்தக்க அளவில் மீண்டெழும் திறன் கொண்டவர்; மற்றவர்களை நிலைகுலையச் செய்யும் இழப்புக்குப் பிறகும் உங்கள் வாழ்க்கையை மீண்டும் கட்டியெழுப்ப உங்களால் முடியும். உங்கள் காந்தம் போன்ற வசீகரமும் அமைதியான தன்னம்பிக்கையும் பலரை உங்களிடம் ஈர்க்கின்றன. நெருக்கடியில் நீங்கள் துணிவுடன் இருக்கிறீர்கள்; மற்றவர்கள் பீதியடையும்போதும் அமைதியாக இருக்கிறீர்கள்.</translation>
    </message>
    <message>
        <source>Your bluntness may hurt a lot of people. You say exactly what you think, and you do not always notice the wounds you leave behind. You can be fiercely jealous and possessive, and you find it hard to trust others fully. When someone crosses you, you may hold a grudge for years and wait for the chance to get even. You tend to be secretive and suspicious, keeping your own feelings hidden while probing into the feelings of others. Your strong will can sometimes turn into a need to control every situation.</source>
        <translation>உங்கள் மனம் திறந்த கடும் பேச்சு பலரைப் புண்படுத்தலாம். நினைப்பதை அப்படியே சொல்லிவிடுகிறீர்கள்; நீங்கள் ஏற்படுத்தும் காயங்களை எப்போதும் கவனிப்பதில்லை. நீங்கள் கடும் பொறாமையும் உரிமை பாராட்டும் குணமும் கொண்டவராக இருக்கலாம்; மற்றவர்களை முழுமையாக நம்புவது உங்களுக்குக் கடினம். யாராவது உங்களுக்கு எதிராக நடந்தால், ஆண்டுக்கணக்கில் பகையை மனதில் வைத்திருந்து, பழிதீர்க்கும் வாய்ப்புக்காகக் காத்திருக்கலாம். மனம் திறக்காதவராகவும் சந்தேகப்படுபவராகவும் இருக்கும் போக்கு உங்களுக்கு உண்டு; உங்கள் உணர்வுகளை மறைத்து வைத்துக்கொண்டு மற்றவர்களின் உணர்வுகளைத் துருவி ஆராய்கிறீர்கள். உங்கள் வலுவான மன உறுதி சில நேரங்களில் ஒவ்வொரு சூழ்நிலையையும் கட்டுப்படுத்த வேண்டும் என்ற பிடிவாதமாக மாறலாம்.</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>தனுசு</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>ஊதா</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>வியாழக்கிழமை</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>டர்காய்ஸ்</translation>
    </message>
    <message>
        <source>Aries, Leo</source>
        <translation>மேஷம், சிம்மம்</translation>
    </message>
    <message>
        <source>Walt Disney, Winston Churchill, Mark Twain, Taylor Swift, Frank Sinatra, Jimi Hendrix, Emily Dickinson</source>
        <translation>வால்ட் டிஸ்னி, வின்ஸ்டன் சர்ச்சில், மார்க் ட்வைன், டெய்லர் ஸ்விஃப்ட், ஃபிராங்க் சினாட்ரா, ஜிமி ஹென்ட்ரிக்ஸ், எமிலி டிக்கின்சன்</translation>
    </message>
    <message>
        <source>You are a happy go lucky lot who believe that tomorrow will be even better than today. You are cheerful, optimistic and full of fun, and your laughter is easy to catch. You love freedom and adventure, and you would rather travel to a new country than sit quietly at home. You are curious about other cultures, religions and ideas, and you enjoy learning for its own sake. You are honest and frank, and people value your straight answers. You are generous and broad-minded, and you accept others as they are without trying to change them. You have a strong sense of justice and will speak up when something is wrong. Sport, music, the outdoors and animals often bring you great happiness. You make new friends quickly, and your enthusiasm inspires others to aim higher. Even when luck turns against you, you pick yourself up, smile and move on to the next great adventure.</source>
        <translation>நாளை இன்றைவிட இன்னும் சிறப்பாக இருக்கும் என்று நம்பும் கவலையற்ற, உல்லாச இயல்பு கொண்டவர் நீங்கள். நீங்கள் மகிழ்ச்சியும் நம்பிக்கையும் கலகலப்பும் நிறைந்தவர்; உங்கள் சிரிப்பு மற்றவர்களையும் எளிதில் தொற்றிக்கொள்கிறது. சுதந்திரத்தையும் சாகசத்தையும் நேசிக்கிறீர்கள்; வீட்டில் அமைதியாக உட்கார்ந்திருப்பதைவிட ஒரு புதிய நாட்டுக்குப் பயணம் செல்வதையே விரும்புவீர்கள். பிற கலாச்சாரங்கள், மதங்கள், கருத்துகள் பற்றி அறிய ஆர்வம் கொண்டவர்; கற்றலை அதன் சுவைக்காகவே ரசிக்கிறீர்கள். நீங்கள் நேர்மையானவர், வெளிப்படையானவர்; உங்கள் நேரடியான பதில்களை மக்கள் மதிக்கிறார்கள். நீங்கள் தாராள மனமும் பரந்த சிந்தனையும் கொண்டவர்; மற்றவர்களை மாற்ற முயலாமல் அவர்களை அப்படியே ஏற்றுக்கொள்கிறீர்கள். உங்களுக்கு வலுவான நீதியுணர்வு உண்டு; ஏதாவது தவறு நடக்கும்போது குரல் கொடுப்பீர்கள். விளையாட்டு, இசை, திறந்த வெளி, விலங்குகள் ஆகியவை பெரும்பாலும் உங்களுக்குப் பெரும் மகிழ்ச்சி தருகின்றன. நீங்கள் விரைவில் புதிய நண்பர்களைப் பெறுகிறீர்கள்; உங்கள் உற்சாகம் மற்றவர்களை உயர்ந்த இலக்குகளை நோக்கித் தூண்டுகிறது. அதிர்ஷ்டம் எதிராகத் திரும்பும்போதும், நீங்கள் எழுந்து நின்று, புன்னகைத்து, அடுத்த பெரிய சாகசத்தை நோக்கி நகர்கிறீர்கள்.</translation>
    </message>
    <message>
        <source>You may be too outspoken for your own good. You often blurt out the truth without thinking how it will land, and you may hurt someone you care about. You can be restless and careless, promising much more than you can deliver. You dislike routine and commitment, so you may walk away when things become serious. At times you take needless risks with your money, health or safety.</source>
        <translation>உங்கள் நலனுக்கே கேடு விளைவிக்கும் அளவுக்கு நீங்கள் வெளிப்படையாகப் பேசுபவராக இருக்கலாம். அது எப்படி எடுத்துக்கொள்ளப்படும் என்று யோசிக்காமல் உண்மையைப் பட்டென்று சொல்லிவிடுகிறீர்கள்; இதனால் நீங்கள் அக்கறை கொண்ட ஒருவரைப் புண்படுத்திவிடலாம். நீங்கள் அமைதியின்றியும் அலட்சியமாகவும் இருக்கலாம்; உங்களால் நிறைவேற்ற முடிவதைவிட மிக அதிகமாக வாக்குறுதி அளிக்கலாம். அன்றாட வழக்கத்தையும் பொறுப்புகளில் கட்டுப்படுவதையும் நீங்கள் விரும்புவதில்லை; அதனால் விஷயங்கள் தீவிரமாகும்போது விலகிச் சென்றுவிடலாம். சில நேரங்களில் உங்கள் பணம், உடல்நலம் அல்லது பாதுகாப்பு விஷயத்தில் தேவையற்ற அபாயங்களை எடுக்கிறீர்கள்.</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>மகரம்</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>பழுப்பு</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>சனிக்கிழமை</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>கார்னெட்</translation>
    </message>
    <message>
        <source>Taurus, Virgo</source>
        <translation>ரிஷபம், கன்னி</translation>
    </message>
    <message>
        <source>Martin Luther King Jr., Elvis Presley, Stephen Hawking, David Bowie, J. R. R. Tolkien, Mel Gibson, Tiger Woods</source>
        <translation>மார்ட்டின் லூதர் கிங் ஜூனியர், எல்விஸ் பிரெஸ்லி, ஸ்டீஃபன் ஹாக்கிங், டேவிட் போவி, ஜே. ஆர். ஆர். டோல்கீன், மெல் கிப்சன், டைகர் வுட்ஸ்</translation>
    </message>
    <message>
        <source>You are people with a traditional frame of mind who respect family, duty and the wisdom of experience. You are ambitious and hardworking, and you climb steadily toward your goals one step at a time. You are persevering and focused, and you do not expect success to come without effort. You are practical and responsible, so others often turn to you first to manage money, plans and people. You keep your word and take your commitments very seriously. Your dry sense of humor surprises those who know you only from a distance. You grow more relaxed and confident with age, and your later years are often your happiest. You are loyal to the few close friends you choose with care, and you build lasting things that others can rely on.</source>
        <translation>குடும்பம், கடமை, அனுபவத்தால் வரும் ஞானம் ஆகியவற்றை மதிக்கும் பாரம்பரியச் சிந்தனை கொண்டவர் நீங்கள். நீங்கள் லட்சிய வேட்கையும் கடின உழைப்பும் கொண்டவர்; ஒவ்வொரு படியாக உங்கள் இலக்குகளை நோக்கி நிதானமாக ஏறுகிறீர்கள். நீங்கள் விடாமுயற்சியும் ஒருமுகச் சிந்தனையும் கொண்டவர்; உழைப்பின்றி வெற்றி வரும் என்று எதிர்பார்ப்பதில்லை. நீங்கள் நடைமுறை அறிவும் பொறுப்புணர்வும் உள்ளவர்; அதனால் பணம், திட்டங்கள், மனிதர்கள் ஆகியவற்றை நிர்வகிக்க மற்றவர்கள் பெரும்பாலும் முதலில் உங்களையே நாடுகிறார்கள். சொன்ன சொல்லைக் காப்பாற்றுகிறீர்கள்; உங்கள் கடமைப்பாடுகளை மிகவும் தீவிரமாக எடுத்துக்கொள்கிறீர்கள். தூரத்திலிருந்து மட்டுமே உங்களை அறிந்தவர்களை உங்கள் அடக்கமான நகைச்சுவை வியப்பில் ஆழ்த்துகிறது. வயதாக ஆக நீங்கள் மேலும் நிம்மதியும் தன்னம்பிக்கையும் பெறுகிறீர்கள்; பெரும்பாலும் உங்கள் பிற்கால ஆண்டுகளே உங்கள் மகிழ்ச்சியான ஆண்டுகளாக அமைகின்றன. கவனமாகத் தேர்ந்தெடுத்த சில நெருங்கிய நண்பர்களிடம் விசுவாசமாக இருக்கிறீர்கள்; மற்றவர்கள் சார்ந்திருக்கக்கூடிய நீடித்த விஷயங்களைக் கட்டியெழுப்புகிறீர்கள்.</translation>
    </message>
    <message>
        <source>You are very rigid in nature and not open to new ways of doing things. You can be pessimistic and expect the worst, which may stop you from taking the chances that would pay off. You work so hard that you often forget to rest or to enjoy the people around you. You may seem cold and distant to others, because you hide your feelings behind a serious face. You can be too concerned with status, titles and money, and you may judge others by what they have achieved. When things go wrong, you tend to blame yourself harshly and find it hard to let go.</source>
        <translation>நீங்கள் இயல்பிலேயே மிகவும் வளைந்து கொடுக்காதவர்; செயல்களைச் செய்யும் புதிய வழிகளை ஏற்க மனம் திறப்பதில்லை. நீங்கள் அவநம்பிக்கையுடன் மோசமானதையே எதிர்பார்க்கலாம்; இதனால் பலன் தரக்கூடிய வாய்ப்புகளைக்கூட நீங்கள் பயன்படுத்தாமல் போகலாம். அவ்வளவு கடினமாக உழைப்பதால், ஓய்வெடுக்கவோ சுற்றியுள்ளவர்களுடன் மகிழ்ந்திருக்கவோ அடிக்கடி மறந்துவிடுகிறீர்கள். உங்கள் உணர்வுகளைக் கண்டிப்பான முகத்துக்குப் பின்னால் மறைப்பதால், மற்றவர்களுக்கு நீங்கள் உணர்ச்சியற்றவராகவும் ஒதுங்கியிருப்பவராகவும் தோன்றலாம். அந்தஸ்து, பட்டங்கள், பணம் ஆகியவற்றில் அளவுக்கு மீறிய அக்கறை காட்டலாம்; மற்றவர்களை அவர்கள் சாதித்ததை வைத்து மதிப்பிடலாம். ஏதாவது தவறாகப் போனால், உங்களையே கடுமையாகக் குற்றம் சாட்டிக்கொண்டு, அதை மனதிலிருந்து விட முடியாமல் தவிக்கிறீர்கள்.</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>கும்பம்</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>யுரேனஸும் சனியும்</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>இளம் ஊதா</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>செவ்வந்திக்கல்</translation>
    </message>
    <message>
        <source>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Bob Marley, Charles Dickens</source>
        <translation>வுல்ஃப்காங் அமேடியஸ் மோட்சார்ட், ஆபிரகாம் லிங்கன், சார்லஸ் டார்வின், பாப் மார்லி, சார்லஸ் டிக்கன்ஸ்</translation>
    </message>
    <message>
        <source>You are magnetic in nature and people get drawn to your original ideas and friendly manner. You are independent and free-thinking, and you like to find your own way rather than follow the crowd. You are inventive and forward-looking, and you often see what the future will need before anyone else does. You care deeply about humanity and will work hard for a cause that helps many people. You are tolerant and very open-minded, and you treat everyone as an equal. You have a wide circle of acquaintances of all ages and origins. You are logical and clear-headed, and you can stay calm in a crisis. Science, technology and social change fascinate you. Your honesty and loyalty make you a true friend, and your unusual point of view keeps life interesting.</source>
        <translation>நீங்கள் இயல்பிலேயே ஈர்க்கும் தன்மை கொண்டவர்; உங்கள் தனித்துவமான கருத்துகளாலும் நட்பான நடத்தையாலும் மக்கள் உங்களிடம் ஈர்க்கப்படுகிறார்கள். நீங்கள் சுதந்திரமானவர், சுயமாகச் சிந்திப்பவர்; கூட்டத்தைப் பின்பற்றுவதைவிட உங்களுக்கென்று ஒரு வழியைக் கண்டடைய விரும்புகிறீர்கள். நீங்கள் புதுமை படைப்பவர், தொலைநோக்கு உள்ளவர்; எதிர்காலத்துக்கு என்ன தேவைப்படும் என்பதைப் பெரும்பாலும் மற்ற எவருக்கும் முன்பே காண்கிறீர்கள். மனிதகுலத்தின் மீது ஆழ்ந்த அக்கறை கொண்டவர்; பலருக்கு உதவும் ஒரு லட்சியத்துக்காகக் கடுமையாக உழைப்பீர்கள். நீங்கள் சகிப்புத்தன்மையும் மிகவும் திறந்த மனமும் கொண்டவர்; எல்லோரையும் சமமாக நடத்துகிறீர்கள். எல்லா வயதினரும் எல்லாப் பின்னணியினரும் அடங்கிய பரந்த அறிமுக வட்டம் உங்களுக்கு உண்டு. நீங்கள் தர்க்கரீதியாகவும் தெளிவாகவும் சிந்திப்பவர்; நெருக்கடியிலும் அமைதியாக இருக்க உங்களால் முடியும். அறிவியல், தொழில்நுட்பம், சமூக மாற்றம் ஆகியவை உங்களைக் கவர்கின்றன. உங்கள் நேர்மையும் விசுவாசமும் உங்களை ஓர் உண்மையான நண்பராக்குகின்றன; உங்கள் வழக்கத்துக்கு மாறான பார்வை வாழ்க்கையைச் சுவாரசியமாக வைத்திருக்கிறது.</translation>
    </message>
    <message>
        <source>You do not make friends very easily inspite of your friendly manner, because you keep people at arm&apos;s length. You can seem cool and detached, more interested in ideas than feelings. You are stubborn about your opinions and may refuse to listen once you believe you are right. You like to be different and may rebel just for the sake of it. You can be unpredictable, changing plans suddenly and confusing others. At times you care more about humanity as a whole than about the people closest to you. You dislike being told what to do and may resist rules even when they are sensible. Your need for freedom can make you hard to hold on to in a relationship.</source>
        <translation>நட்பான நடத்தை இருந்தாலும், மக்களை ஒரு தூரத்திலேயே வைத்திருப்பதால் நீங்கள் எளிதில் நண்பர்களைப் பெறுவதில்லை. உணர்வுகளைவிடக் கருத்துகளில் அதிக ஆர்வம் கொண்ட, உணர்ச்சியற்ற, ஒதுங்கியிருப்பவராக நீங்கள் தோன்றலாம். உங்கள் கருத்துகளில் பிடிவாதமானவர்; நீங்கள் சொல்வதுதான் சரி என்று நம்பிவிட்டால் மற்றவர்கள் சொல்வதைக் கேட்க மறுக்கலாம். தனித்துத் தெரிய விரும்புகிறீர்கள்; எதிர்ப்பதற்காகவே எதிர்க்கலாம். உங்கள் செயல்களை முன்கூட்டியே கணிப்பது கடினம்; திடீரென்று திட்டங்களை மாற்றி மற்றவர்களைக் குழப்புகிறீர்கள். சில நேரங்களில் உங்களுக்கு மிக நெருக்கமானவர்களைவிட ஒட்டுமொத்த மனிதகுலத்தின் மீது அதிக அக்கறை காட்டுகிறீர்கள். என்ன செய்ய வேண்டும் என்று யாராவது சொல்வது உங்களுக்குப் பிடிக்காது; விதிகள் அறிவுப்பூர்வமானவையாக இருந்தாலும் அவற்றை எதிர்க்கலாம். சுதந்திரத்துக்கான உங்கள் வேட்கையால், ஓர் உறவில் உங்களைப் பிணைத்து வைப்பது கடினமாக இருக்கலாம்.</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>மீனம்</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>நெப்டியூனும் குருவும்</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>கடல் பச்சை</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>அக்வாமரைன்</translation>
    </message>
    <message>
        <source>Albert Einstein, Steve Jobs, Elizabeth Taylor, Alexander Graham Bell, Pierre-Auguste Renoir</source>
        <translation>ஆல்பர்ட் ஐன்ஸ்டீன், ஸ்டீவ் ஜாப்ஸ், எலிசபெத் டெய்லர், அலெக்சாண்டர் கிரகாம் பெல், பியர்-ஆகுஸ்த் ரெனுவார்</translation>
    </message>
    <message>
        <source>You are very adjusting, friendly and kindhearted, and you fit easily into almost any company. You feel deeply for others and often know what a friend needs without being told. You are compassionate and generous, and you cannot turn away a person or an animal in need. You have a rich imagination and a strong artistic streak, so music, poetry, painting and film come naturally to you. You are intuitive and often trust a feeling that later proves correct. You are gentle, patient and forgiving, and you soon put old hurts behind you. Your spiritual side is strong, and you find peace in quiet moments near the water. Your romantic heart and easy charm win you many devoted friends.</source>
        <translation>நீங்கள் மிகவும் அனுசரித்துப் போகும், நட்பான, இரக்க குணம் கொண்டவர்; கிட்டத்தட்ட எந்தக் கூட்டத்திலும் எளிதாகப் பொருந்திவிடுகிறீர்கள். மற்றவர்களுக்காக மனம் உருகுகிறீர்கள்; ஒரு நண்பருக்கு என்ன தேவை என்பதை அவர் சொல்லாமலேயே பெரும்பாலும் அறிந்துகொள்கிறீர்கள். நீங்கள் கருணையும் தாராள மனமும் கொண்டவர்; தேவையில் இருக்கும் ஒரு மனிதரையோ விலங்கையோ உங்களால் திருப்பி அனுப்ப முடியாது. உங்களுக்கு வளமான கற்பனையும் வலுவான கலை நாட்டமும் உண்டு; அதனால் இசை, கவிதை, ஓவியம், திரைப்படம் ஆகியவை உங்களுக்கு இயல்பாக வருகின்றன. நீங்கள் உள்ளுணர்வு மிக்கவர்; பின்னர் சரியென நிரூபணமாகும் ஓர் உணர்வைப் பெரும்பாலும் நம்புகிறீர்கள். நீங்கள் மென்மையும் பொறுமையும் மன்னிக்கும் குணமும் கொண்டவர்; பழைய காயங்களை விரைவில் பின்னுக்குத் தள்ளிவிடுகிறீர்கள். உங்கள் ஆன்மிகப் பக்கம் வலுவானது; நீர்நிலைகளின் அருகே கழியும் அமைதியான தருணங்களில் நிம்மதி காண்கிறீர்கள். உங்கள் காதல் நிறைந்த இதயமும் இயல்பான வசீகரமும் உங்களுக்கு அர்ப்பணிப்புள்ள பல நண்பர்களைப் பெற்றுத் தருகின்றன.</translation>
    </message>
    <message>
        <source>You want people to sympathize with your personal troubles, and you may play the victim when life gets hard. You can be too trusting and easily taken advantage of by people who do not deserve your kindness. You tend to escape from reality into daydreams when problems need facing. You can be indecisive and vague, and you may drift without clear goals. Your moods rise and fall with the feelings of those around you.</source>
        <translation>உங்கள் சொந்தக் கஷ்டங்களுக்கு மக்கள் அனுதாபம் காட்ட வேண்டும் என்று விரும்புகிறீர்கள்; வாழ்க்கை கடினமாகும்போது உங்களைப் பாதிக்கப்பட்டவராகக் காட்டிக்கொள்ளலாம். நீங்கள் அளவுக்கு மீறி நம்பிவிடலாம்; உங்கள் கனிவுக்குத் தகுதியற்றவர்கள் உங்களை எளிதில் பயன்படுத்திக்கொள்ளலாம். பிரச்சினைகளை எதிர்கொள்ள வேண்டிய நேரத்தில், நிஜத்திலிருந்து தப்பிப் பகல் கனவுகளில் மூழ்கும் போக்கு உங்களுக்கு உண்டு. நீங்கள் முடிவெடுக்கத் தயங்குபவராகவும் தெளிவற்றவராகவும் இருக்கலாம்; தெளிவான இலக்குகள் இல்லாமல் அலைந்து திரியலாம். சுற்றியுள்ளவர்களின் உணர்வுகளுக்கு ஏற்ப உங்கள் மனநிலையும் ஏறி இறங்குகிறது.</translation>
    </message>
    <message>
        <source>Rahu</source>
        <translation>ராகு</translation>
    </message>
    <message>
        <source>Ketu</source>
        <translation>கேது</translation>
    </message>
    <message>
        <source>Lord Vishnu</source>
        <translation>மகாவிஷ்ணு</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>E&amp;xit</source>
        <translation>வெளியேறு (&amp;X)</translation>
    </message>
    <message>
        <source>Beadstar icon</source>
        <translation>Beadstar சின்னம்</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>நண்பருக்குப் பரிந்துரையுங்கள்</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>உங்கள் பெயர்</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>இப்போதே பரிந்துரையுங்கள் (&amp;N)</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>உங்கள் மின்னஞ்சல் முகவரி</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>நண்பரின் மின்னஞ்சல் முகவரி</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>நண்பரின் பெயர்</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>உங்கள் செய்தி</translation>
    </message>
    <message>
        <source>Download Starloom Softwares</source>
        <translation>Starloom Softwares பதிவிறக்கம்</translation>
    </message>
    <message>
        <source>Click Here To Visit Starloom Softwares</source>
        <translation>Starloom Softwares தளத்தைப் பாருங்கள்</translation>
    </message>
    <message>
        <source>Software like Beadstar can only be made and kept up to date with the support of its users. The best way to give that support is to visit our forum at %1 regularly and to take an active part in its discussions.</source>
        <translation>Beadstar போன்ற மென்பொருட்களை அவற்றின் பயனர்களின் ஆதரவால் மட்டுமே உருவாக்கவும் புதுப்பித்து வைக்கவும் முடியும். அந்த ஆதரவைத் தரச் சிறந்த வழி, %1 இல் உள்ள எங்கள் மன்றத்துக்குத் தவறாமல் வந்து அதன் விவாதங்களில் தீவிரமாகப் பங்கேற்பதுதான்.</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and take part in the discussions there. Without such regular visits from users like you, this software cannot be supported or maintained. Thank you for using Beadstar.</source>
        <translation>தயவுசெய்து %1 தளத்துக்குத் தவறாமல் வந்து அங்குள்ள விவாதங்களில் பங்கேற்றிடுங்கள். உங்களைப் போன்ற பயனர்களின் தொடர் வருகை இல்லாமல் இந்த மென்பொருளுக்கு ஆதரவும் பராமரிப்பும் தர முடியாது. Beadstar ஐப் பயன்படுத்துவதற்கு நன்றி.</translation>
    </message>
    <message>
        <source>%1 is a free, online discussion forum for astrology and Rudraksha beads. Your regular visits there help it develop and maintain this software.</source>
        <translation>%1 என்பது ஜோதிடம், ருத்ராட்ச மணிகள் பற்றிய இலவச இணைய விவாத மன்றம். அங்கு நீங்கள் தவறாமல் வருவது இந்த மென்பொருளை மேம்படுத்தவும் பராமரிக்கவும் அதற்கு உதவுகிறது.</translation>
    </message>
    <message>
        <source>%1 needs your help. Please visit it regularly and take an active part in its discussions, so that we can keep maintaining this software and develop more programs like it for you.</source>
        <translation>%1 தளத்துக்கு உங்கள் உதவி தேவை. நாங்கள் இந்த மென்பொருளைத் தொடர்ந்து பராமரிக்கவும், இது போன்ற மேலும் பல நிரல்களை உங்களுக்காக உருவாக்கவும், தயவுசெய்து அங்கு தவறாமல் வந்து அதன் விவாதங்களில் தீவிரமாகப் பங்கேற்றிடுங்கள்.</translation>
    </message>
    <message>
        <source>Starloom Softwares makes a whole family of small, friendly programs like Beadstar: numerology and name readings, birth charts, gemstone and colour guides, daily horoscopes and calendars of auspicious days for weddings, journeys and new ventures. Every one of them is easy to use, runs on your own computer and takes only a minute to learn.
All of our programs can be downloaded and tried free of charge. Visit our software catalogue to see the complete list, read what each program does, and download the ones you like best. New programs are added every month, so come back often and see what is new for you. Enjoy!</source>
        <translation>Starloom Softwares, Beadstar போன்ற சிறிய, எளிய நிரல்களின் ஒரு முழுக் குடும்பத்தையே உருவாக்குகிறது: எண் கணிதம், பெயர்ப் பலன், ஜாதகம், ரத்தின, நிற வழிகாட்டிகள், தினசரி ராசிபலன், திருமணம், பயணம், புதிய முயற்சிகளுக்கான நல்ல நாள் நாட்காட்டிகள். ஒவ்வொன்றும் எளிதானது, உங்கள் கணினியிலேயே இயங்குவது, ஒரு நிமிடத்தில் கற்கக்கூடியது.
எங்கள் நிரல்கள் அனைத்தையும் இலவசமாகப் பதிவிறக்கிப் பயன்படுத்திப் பார்க்கலாம். முழுப் பட்டியலைப் பார்க்க, ஒவ்வொரு நிரலும் என்ன செய்கிறது என்று படிக்க, பிடித்தவற்றைப் பதிவிறக்க எங்கள் மென்பொருள் பட்டியலைப் பாருங்கள். ஒவ்வொரு மாதமும் புதிய நிரல்கள் சேர்கின்றன; அடிக்கடி வந்து புதியவற்றைப் பாருங்கள். மகிழுங்கள்!</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>இப்போதே %1 பாருங்கள்</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>மின்னஞ்சல் முகவரியில் இடைவெளி இருக்கக்கூடாது</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>டெஸ்க்டாப்பின் மொழி</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>மொழி:</translation>
    </message>
    <message>
        <source>Beadstar will speak the desktop&apos;s language from its next start.</source>
        <translation>அடுத்த முறை தொடங்கியதிலிருந்து Beadstar டெஸ்க்டாப்பின் மொழியைப் பயன்படுத்தும்.</translation>
    </message>
    <message>
        <source>Beadstar will speak %1 from its next start.</source>
        <translation>அடுத்த முறை தொடங்கியதிலிருந்து Beadstar %1 மொழியைப் பயன்படுத்தும்.</translation>
    </message>
    <message>
        <source>The language could not be kept.</source>
        <translation>தேர்ந்தெடுத்த மொழியைச் சேமிக்க முடியவில்லை.</translation>
    </message>
</context>
<context>
    <name>LinkTexts</name>
    <message>
        <source>Any questions on Rudraksha or a sign? Ask them in our free web forum at %1.</source>
        <translation>ருத்ராட்சம், ராசி பற்றிக் கேள்விகளா? எங்கள் இலவச இணைய மன்றம் %1 இல் கேளுங்கள்.</translation>
    </message>
    <message>
        <source>Talk over your reading with others on our free online discussion board at %1</source>
        <translation>உங்கள் பலனைப் பற்றி எங்கள் இலவச விவாத மன்றம் %1 இல் மற்றவர்களுடன் பேசுங்கள்</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your own name, logo and web address on Beadstar and give it away to your visitors, so that each reading brings them back to you. Click here</source>
        <translation>இந்த மென்பொருளை உங்கள் தளத்துக்காக இணை-பிராண்ட் செய்யுங்கள். Beadstar இல் உங்கள் பெயர், லோகோ, இணைய முகவரியைச் சேர்த்து வருகையாளர்களுக்கு இலவசமாக வழங்குங்கள்; ஒவ்வொரு பலனும் அவர்களை உங்களிடம் திரும்ப அழைத்து வரும். இங்கே கிளிக் செய்யுங்கள்</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Have Beadstar fully branded as your own program, and sell it or give it away from your web site, all profits yours. Click for details.</source>
        <translation>வீட்டிலிருந்தே தொழில் வாய்ப்பு. Beadstar ஐ முழுமையாக உங்கள் சொந்த பிராண்ட் நிரலாக்கி, உங்கள் இணையதளத்திலிருந்து விற்கலாம் அல்லது இலவசமாக வழங்கலாம்; லாபம் முழுவதும் உங்களுக்கே. விவரங்களுக்குக் கிளிக் செய்யுங்கள்.</translation>
    </message>
    <message>
        <source>Beadstar gives you the benefits of using Rudraksha beads chosen for your sun sign, with your sign&apos;s full profile and care guidance. Enter your name and birth date for a reading that you can save and reopen.</source>
        <translation>உங்கள் மேற்கத்திய சூரிய ராசிக்கு ஏற்பத் தேர்ந்தெடுத்த ருத்ராட்ச மணிகளை அணிவதன் பயன்களை, உங்கள் ராசியின் முழு விவரங்களுடனும் பராமரிப்பு வழிமுறைகளுடனும் Beadstar தருகிறது. சேமித்து மீண்டும் திறக்கக்கூடிய பலனைப் பெற, உங்கள் பெயரையும் பிறந்த தேதியையும் உள்ளிடுங்கள்.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business with a fully branded copy of this software, sold under your firm&apos;s name.</source>
        <translation>வீட்டிலிருந்தே தொழில் வாய்ப்பு. இந்த மென்பொருளின் முழு பிராண்ட் பதிப்பை உங்கள் நிறுவனப் பெயரில் விற்று, சொந்த இணைய வணிகம் தொடங்குங்கள்.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>பார்வையிடுங்கள்: %1</translation>
    </message>
    <message>
        <source>Walt Disney, Jane Austen, Mark Twain, Winston Churchill, Ludwig van Beethoven, Emily Dickinson, Bruce Lee</source>
        <translation>வால்ட் டிஸ்னி, ஜேன் ஆஸ்டின், மார்க் ட்வைன், வின்ஸ்டன் சர்ச்சில், லுட்விக் வான் பீத்தோவன், எமிலி டிக்கின்சன், புரூஸ் லீ</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Discussion forum link</source>
        <translation>விவாத மன்ற இணைப்பு</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>சேமித்த பலனைத் திற (&amp;O)</translation>
    </message>
    <message>
        <source>Open previously saved reading</source>
        <translation>முன்பு சேமித்த பலனைத் திற</translation>
    </message>
    <message>
        <source>Enter your name and date of birth to get your Beadstar Reading!</source>
        <translation>உங்கள் Beadstar பலனைப் பெற, உங்கள் பெயரையும் பிறந்த தேதியையும் உள்ளிடுங்கள்!</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>தனிப்பட்ட விவரங்கள்</translation>
    </message>
    <message>
        <source>Personal details</source>
        <translation>தனிப்பட்ட விவரங்கள்</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>பெயர்</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>பிறப்பு</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>பிறந்த நாள்</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>பிறந்த மாதம்</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>பிறந்த ஆண்டு</translation>
    </message>
    <message>
        <source>&amp;Get My Beadstar Reading</source>
        <translation>என் Beadstar பலனைக் காட்டு (&amp;G)</translation>
    </message>
    <message>
        <source>Get my Beadstar reading</source>
        <translation>என் Beadstar பலனைக் காட்டு</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>சலுகைகள்</translation>
    </message>
    <message>
        <source>Fully branded copy offer</source>
        <translation>முழு பிராண்ட் பதிப்புச் சலுகை</translation>
    </message>
    <message>
        <source>Co-branding offer</source>
        <translation>இணை-பிராண்ட் சலுகை</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>கோப்பு (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>உதவி (&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>வெளியேறு (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>இணைய உதவி (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>எங்கள் இணையதளம் (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>மென்பொருள் புதுப்பிப்பைச் சரிபார் (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>மென்பொருள் பற்றி (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>நன்கொடை அளி (&amp;D)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>சமீபத்திய பலன்களைத் திற (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>திற… (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>பட்டியலை அழி (&amp;C)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A recent reading in File → Open Recent: %1 is its file name, %2 the person&apos;s name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language…</source>
        <translation>நிரலின் மொழியை மாற்று… (&amp;L)</translation>
    </message>
</context>
<context>
    <name>PrintableReport</name>
    <message>
        <source>the reading could not be laid out as PDF</source>
        <translation>பலனை PDF ஆக வடிவமைக்க முடியவில்லை</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>கட்டளை வரி விருப்பங்களுக்கான உதவியைக் காட்டும்.</translation>
    </message>
</context>
<context>
    <name>ReadingContent</name>
    <message>
        <source>Sign</source>
        <translation>மேற்கத்திய ராசி</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>தத்துவம்</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>அதிபதி கிரகம்</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>அதிர்ஷ்ட எண்</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>அதிர்ஷ்ட நிறம்</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>அதிர்ஷ்ட நாள்</translation>
    </message>
    <message>
        <source>Birth Stone</source>
        <translation>ராசிக்கல்</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>தன்மை</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>பொருந்தும் ராசிகள்</translation>
    </message>
    <message>
        <source>Famous Person</source>
        <translation>பிரபலங்கள்</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>நேர்மறைப் பண்புகள்</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>எதிர்மறைப் பண்புகள்</translation>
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
        <translation>Beadstar பலன் (*.bsr)</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>கோப்பைத் தேர்ந்தெடுங்கள்</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>PDF ஆகச் சேமி</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The reading was not saved.</source>
        <translation>பலன் சேமிக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>The reading was not exported.</source>
        <translation>பலன் PDF ஆகச் சேமிக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>தயவுசெய்து கோப்பைச் சரிபாருங்கள்.</translation>
    </message>
    <message>
        <source>Export as Picture</source>
        <translation>படமாகச் சேமி</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG படம் (*.png)</translation>
    </message>
    <message>
        <source>The reading was not exported as a picture.</source>
        <translation>பலன் படமாகச் சேமிக்கப்படவில்லை.</translation>
    </message>
</context>
<context>
    <name>ReadingPicture</name>
    <message>
        <source>the reading could not be drawn as a picture</source>
        <translation>பலனைப் படமாக வரைய முடியவில்லை</translation>
    </message>
    <message>
        <source>Recommended Rudraksha</source>
        <translation>உங்களுக்கான ருத்ராட்சம்</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>உங்கள் பெயர்</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>உங்கள் மின்னஞ்சல் முகவரி</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>உங்கள் செய்தி</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>நண்பரின் பெயர்</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>நண்பரின் மின்னஞ்சல் முகவரி</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>தயவுசெய்து வெவ்வேறு மின்னஞ்சல் முகவரிகளை உள்ளிடுங்கள்</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>தயவுசெய்து சரியான மின்னஞ்சல் முகவரியை உள்ளிடுங்கள்</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>தயவுசெய்து உங்கள் பெயரை உள்ளிடுங்கள்</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>தயவுசெய்து உங்கள் மின்னஞ்சலை உள்ளிடுங்கள்</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>தயவுசெய்து உங்கள் செய்தியை எழுதுங்கள்</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>தயவுசெய்து உங்கள் நண்பரின் பெயரை உள்ளிடுங்கள்</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>தயவுசெய்து உங்கள் நண்பரின் மின்னஞ்சலை உள்ளிடுங்கள்</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Date of Birth: %1 %2, %3</source>
        <extracomment>The birth date: %1 is the month&apos;s name, %2 the day, %3 the year.</extracomment>
        <translation>பிறந்த தேதி: %2 %1 %3</translation>
    </message>
    <message>
        <source>Sun Sign: </source>
        <translation>மேற்கத்திய சூரிய ராசி: </translation>
    </message>
    <message>
        <source>Interpretation</source>
        <translation>விளக்கம்</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>அதிபதி கிரகம்</translation>
    </message>
    <message>
        <source>Planet Interpretation</source>
        <translation>கிரகத்தின் பலன்</translation>
    </message>
    <message>
        <source>Symbol Of</source>
        <translation>குறிக்கும் தெய்வம்</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>எண்</translation>
    </message>
    <message>
        <source>Day To Wear</source>
        <translation>அணிய வேண்டிய நாள்</translation>
    </message>
    <message>
        <source>Mantras</source>
        <translation>மந்திரங்கள்</translation>
    </message>
    <message>
        <source>Body Parts</source>
        <translation>உடல் உறுப்புகள்</translation>
    </message>
    <message>
        <source>Ailments</source>
        <translation>நோய்கள்</translation>
    </message>
    <message>
        <source>Rituals To Wear</source>
        <translation>அணியும் முறை</translation>
    </message>
    <message>
        <source>Rudraksha</source>
        <translation>ருத்ராட்சம்</translation>
    </message>
    <message>
        <source>Input Details</source>
        <translation>உங்கள் விவரங்கள்</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>பெயர்: </translation>
    </message>
    <message>
        <source>Corresponding Ruling Planet: </source>
        <translation>உங்கள் மேற்கத்திய சூரிய ராசியின் அதிபதி கிரகம்: </translation>
    </message>
    <message>
        <source>Corresponding Rudraksha: </source>
        <translation>உங்களுக்கான ருத்ராட்சம்: </translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Discussion board link</source>
        <translation>விவாத மன்ற இணைப்பு</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>பலன்</translation>
    </message>
    <message>
        <source>Sun Sign Details</source>
        <translation>சூரிய ராசி விவரங்கள்</translation>
    </message>
    <message>
        <source>Beadstar Results</source>
        <translation>Beadstar பலன்கள்</translation>
    </message>
    <message>
        <source>Beadstar results</source>
        <translation>Beadstar பலன்கள்</translation>
    </message>
    <message>
        <source>Reading report</source>
        <translation>பலன் அறிக்கை</translation>
    </message>
    <message>
        <source>Sun sign details</source>
        <translation>சூரிய ராசி விவரங்கள்</translation>
    </message>
    <message>
        <source>Sun sign picture</source>
        <translation>சூரிய ராசிப் படம்</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>தனுசு</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>நிலம்</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>நெப்டியூனும் குருவும்</translation>
    </message>
    <message>
        <source>5, 7</source>
        <translation>5, 7</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>மெரூனும் கருப்பும்</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>புதன்கிழமை</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>அக்வாமரைன்</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>சரம்</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>மேஷம், தனுசு</translation>
    </message>
    <message>
        <source>Positive traits</source>
        <translation>நேர்மறைப் பண்புகள்</translation>
    </message>
    <message>
        <source>Negative traits</source>
        <translation>எதிர்மறைப் பண்புகள்</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>சலுகைகள்</translation>
    </message>
    <message>
        <source>Fully branded copy offer</source>
        <translation>முழு பிராண்ட் பதிப்புச் சலுகை</translation>
    </message>
    <message>
        <source>Co-branding offer</source>
        <translation>இணை-பிராண்ட் சலுகை</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>திரும்பு (&amp;B)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>திரும்பு</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>சேமி (&amp;S)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>சேமி</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>கோப்பு (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>உதவி (&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>வெளியேறு (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>இணைய உதவி (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>எங்கள் இணையதளம் (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>மென்பொருள் புதுப்பிப்பைச் சரிபார் (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>மென்பொருள் பற்றி (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>நன்கொடை அளி (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>சேமி… (&amp;S)</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language…</source>
        <translation>நிரலின் மொழியை மாற்று… (&amp;L)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not a regular file</source>
        <translation>அது சாதாரணக் கோப்பு அல்ல</translation>
    </message>
    <message>
        <source>the system did not say why</source>
        <translation>கணினி காரணத்தைத் தெரிவிக்கவில்லை</translation>
    </message>
    <message>
        <source>The settings could not be kept in %1: %2.</source>
        <translation>அமைப்புகளை %1 என்ற கோப்பில் சேமிக்க முடியவில்லை: %2.</translation>
    </message>
</context>
<context>
    <name>SystemDesktop</name>
    <message>
        <source>The reading could not be printed.</source>
        <translation>பலனை அச்சிட முடியவில்லை.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>இந்த மென்பொருளுக்குப் புதிய பதிப்பு வந்திருக்கலாம்<byte value="xd"/>புதுப்பிப்பு உள்ளதா எனச் சரிபார்க்க விரும்புகிறீர்களா?</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>Permission denied</source>
        <translation>அனுமதி இல்லை</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>இந்தச் செயலுக்கு அனுமதி இல்லை</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>வட்டில் இடம் தீர்ந்துவிட்டது</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>உங்களுக்கு ஒதுக்கப்பட்ட வட்டு இடம் தீர்ந்துவிட்டது</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>அப்படி ஒரு கோப்போ அடைவோ இல்லை</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>இந்த வட்டில் படிக்க மட்டுமே முடியும், எழுத முடியாது</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>கோப்புப் பெயர் மிக நீளமாக உள்ளது</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>கோப்பு ஏற்கெனவே உள்ளது</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>அது ஓர் அடைவு</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>அதன் பாதையில் உள்ள ஒன்று அடைவு அல்ல</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>வட்டில் படிக்கும்போதோ எழுதும்போதோ பிழை ஏற்பட்டது</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>கோப்பு அனுமதிக்கப்பட்ட அளவைவிடப் பெரியது</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>அதிலிருந்து படித்துக்கொண்டிருந்த நிரல் நின்றுவிட்டது</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>ஒன்றிலிருந்து மற்றொன்றுக்குச் செல்லும் இணைப்புகள் மிக அதிகம்</translation>
    </message>
</context>
<context>
    <name>beadstar::BeadstarApp</name>
    <message>
        <source>Application is already running</source>
        <translation>இந்த நிரல் ஏற்கெனவே இயங்கிக்கொண்டிருக்கிறது</translation>
    </message>
</context>
<context>
    <name>beadstar::MainWindow</name>
    <message>
        <source>The reading %1 is no longer there, so it has been taken off the recent readings.</source>
        <translation>%1 என்ற பலன் இப்போது அங்கு இல்லை, எனவே அது சமீபத்திய பலன்களின் பட்டியலிலிருந்து நீக்கப்பட்டது.</translation>
    </message>
</context>
<context>
    <name>beadstar::ResultWindow</name>
    <message>
        <source>&amp;Print…</source>
        <translation>அச்சிடு… (&amp;P)</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>அச்சு முன்தோற்றம்… (&amp;V)</translation>
    </message>
    <message>
        <source>Export as P&amp;DF…</source>
        <translation>PDF ஆகச் சேமி… (&amp;D)</translation>
    </message>
    <message>
        <source>Export as Pict&amp;ure…</source>
        <translation>படமாகச் சேமி… (&amp;U)</translation>
    </message>
</context>
</TS>
