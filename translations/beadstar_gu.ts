<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gu">
<context>
    <name>AboutDialog</name>
    <message>
        <source>OK</source>
        <translation>બરાબર</translation>
    </message>
    <message>
        <source>Beadstar icon</source>
        <translation>Beadstar આઇકન</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>વધુ વિગતો જાણો</translation>
    </message>
    <message>
        <source>Fully branded copy details</source>
        <translation>પૂર્ણ બ્રાન્ડેડ નકલની વિગતો</translation>
    </message>
    <message>
        <source>Maker home page link</source>
        <translation>નિર્માતાના હોમ પેજની લિંક</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>વિભાજક</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>The file %1 could not be created: %2.</source>
        <translation>ફાઇલ %1 બનાવી શકાઈ નહીં: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>ફાઇલ %1 માં લખી શકાયું નહીં: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be replaced: %2.</source>
        <translation>ફાઇલ %1 બદલી શકાઈ નહીં: %2.</translation>
    </message>
    <message>
        <source>no program reads from it</source>
        <translation>કોઈ પ્રોગ્રામ તેમાંથી વાંચતો નથી</translation>
    </message>
    <message>
        <source>it is a link that another user left in a shared folder</source>
        <translation>તે એક લિંક છે, જે બીજા વપરાશકર્તાએ શેર કરેલા ફોલ્ડરમાં મૂકી છે</translation>
    </message>
</context>
<context>
    <name>BirthDetails</name>
    <message>
        <source>Please Enter Your Name</source>
        <translation>કૃપા કરી આપનું નામ દાખલ કરો</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>કૃપા કરી સાચી તારીખ અથવા મહિનો પસંદ કરો!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>કૃપા કરી સાચી તારીખ અથવા મહિનો પસંદ કરો !</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Please enter the birth date as YYYY-MM-DD.</source>
        <translation>કૃપા કરી જન્મ તારીખ YYYY-MM-DD રૂપે દાખલ કરો.</translation>
    </message>
    <message>
        <source>The birth year must lie between %1 and %2.</source>
        <translation>જન્મ વર્ષ %1 અને %2 ની વચ્ચે હોવું જોઈએ.</translation>
    </message>
    <message>
        <source>The person&apos;s name.</source>
        <translation>વ્યક્તિનું નામ.</translation>
    </message>
    <message>
        <source>The birth date, as YYYY-MM-DD.</source>
        <translation>જન્મ તારીખ, YYYY-MM-DD રૂપે.</translation>
    </message>
    <message>
        <source>Write the reading as a PDF file instead of text.</source>
        <translation>ફળાદેશને ટેક્સ્ટને બદલે PDF ફાઇલ રૂપે લખો.</translation>
    </message>
    <message>
        <source>A saved reading (.bsr) to open.</source>
        <translation>ખોલવા માટે સાચવેલો ફળાદેશ (.bsr).</translation>
    </message>
    <message>
        <source>Please give both --name and --birth-date.</source>
        <translation>કૃપા કરી --name અને --birth-date બંને આપો.</translation>
    </message>
    <message>
        <source>Only one saved reading can be opened at a time.</source>
        <translation>એક સમયે એક જ સાચવેલો ફળાદેશ ખોલી શકાય છે.</translation>
    </message>
    <message>
        <source>A saved reading is opened in the program&apos;s windows, not with --name.</source>
        <translation>સાચવેલો ફળાદેશ પ્રોગ્રામની વિન્ડોમાં ખૂલે છે, --name સાથે નહીં.</translation>
    </message>
    <message>
        <source>The reading was not written: %1</source>
        <translation>ફળાદેશ લખાયો નહીં: %1</translation>
    </message>
    <message>
        <source>The language of the reading and the windows: %1.</source>
        <translation>ફળાદેશ અને વિન્ડોની ભાષા: %1.</translation>
    </message>
    <message>
        <source>Beadstar does not speak &quot;%1&quot;; it speaks %2.</source>
        <translation>Beadstar માં &quot;%1&quot; ભાષા નથી; તેમાં આ ભાષાઓ છે: %2.</translation>
    </message>
    <message>
        <source>Please give a file name after --pdf, or - for standard output.</source>
        <translation>કૃપા કરી --pdf પછી ફાઇલનું નામ આપો, અથવા સ્ટાન્ડર્ડ આઉટપુટ માટે - આપો.</translation>
    </message>
    <message>
        <source>Standard output could not be written: %1.</source>
        <translation>સ્ટાન્ડર્ડ આઉટપુટમાં લખી શકાયું નહીં: %1.</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>DISPLAY કે WAYLAND_DISPLAY બેમાંથી એકેય સેટ નથી</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <translation>%1 સેટ નથી</translation>
    </message>
    <message>
        <source>no display could be reached</source>
        <translation>કોઈ ડિસ્પ્લે સુધી પહોંચી શકાયું નહીં</translation>
    </message>
    <message>
        <source>Please give either --pdf or --png, not both.</source>
        <translation>કૃપા કરી --pdf અથવા --png માંથી એક જ આપો, બંને નહીં.</translation>
    </message>
    <message>
        <source>Please give a file name after --png, or - for standard output.</source>
        <translation>કૃપા કરી --png પછી ફાઇલનું નામ આપો, અથવા સ્ટાન્ડર્ડ આઉટપુટ માટે - આપો.</translation>
    </message>
    <message>
        <source>Write the reading as a PNG picture to share.</source>
        <translation>શેર કરવા માટે ફળાદેશને PNG ચિત્ર રૂપે લખો.</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters.</source>
        <translation>નામમાં વધુમાં વધુ %1 અક્ષર હોઈ શકે છે.</translation>
    </message>
    <message>
        <source>Cannot show the windows: %1; without a display, beadstar --name NAME --birth-date YYYY-MM-DD prints a reading as text, with --pdf FILE added writes it as a PDF file, and with --png FILE added as a picture.</source>
        <translation>વિન્ડો બતાવી શકાતી નથી: %1; ડિસ્પ્લે વિના beadstar --name NAME --birth-date YYYY-MM-DD ફળાદેશને ટેક્સ્ટ રૂપે બતાવે છે, સાથે --pdf FILE ઉમેરવાથી તેને PDF ફાઇલ રૂપે લખે છે, અને --png FILE ઉમેરવાથી ચિત્ર રૂપે.</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>You like to be the center of attraction and feel most alive when others notice you. You are a born leader who takes charge and inspires people to follow. You are determined, and once you set a goal you pursue it with confidence until you reach it. Your warmth and pride make you stand out.</source>
        <translation>આપને આકર્ષણનું કેન્દ્ર બની રહેવું ગમે છે, અને જ્યારે બીજાઓ આપની નોંધ લે છે ત્યારે આપ ખીલી ઊઠો છો. આપ જન્મજાત નેતા છો, જે આગેવાની લે છે અને લોકોને પોતાની પાછળ ચાલવાની પ્રેરણા આપે છે. આપ દૃઢનિશ્ચયી છો, અને એક વાર ધ્યેય નક્કી કરી લો પછી તેને પામો નહીં ત્યાં સુધી પૂરા આત્મવિશ્વાસથી તેની પાછળ લાગેલા રહો છો. આપની હૂંફ અને સ્વાભિમાન આપને બધાથી અલગ ઓળખ આપે છે.</translation>
    </message>
    <message>
        <source>You are the silent types who think before you speak and act. You are caring and helpful, and you quietly look after the needs of the people around you. You have a strong spiritual side and an artistic gift that shows in all that you create.</source>
        <translation>આપ શાંત સ્વભાવના લોકો છો, જે બોલતાં અને કંઈ કરતાં પહેલાં વિચારે છે. આપ બીજાની કાળજી રાખનારા અને મદદગાર છો, અને ચૂપચાપ આપની આસપાસના લોકોની જરૂરિયાતોનું ધ્યાન રાખો છો. આપનું આધ્યાત્મિક પાસું પ્રબળ છે, અને આપનામાં એવી કલાત્મક પ્રતિભા છે જે આપના દરેક સર્જનમાં ઝળકે છે.</translation>
    </message>
    <message>
        <source>You have a lot of energy and enthusiasm for whatever you decide to take on. You love to start new projects and are always the first to volunteer for a tough task. Challenges excite you rather than frighten you, and you often do your best work when the odds are against you.</source>
        <translation>આપ જે પણ કામ હાથમાં લેવાનું નક્કી કરો, તેના માટે આપનામાં ભરપૂર ઊર્જા અને ઉત્સાહ હોય છે. નવાં કામો શરૂ કરવાં આપને ખૂબ ગમે છે, અને કોઈ અઘરા કામ માટે આગળ આવનારાઓમાં આપ હંમેશાં સૌથી પહેલા હો છો. પડકારો આપને ડરાવતા નથી, પણ રોમાંચિત કરે છે, અને ઘણી વાર જ્યારે સંજોગો આપની વિરુદ્ધ હોય ત્યારે જ આપ પોતાનું શ્રેષ્ઠ કામ કરી બતાવો છો.</translation>
    </message>
    <message>
        <source>You are very methodical and go by the book, planning each step before you take it. You are analytical and like to examine any problem from every possible angle. Your sharp intellect and love of learning make you a clear thinker and a trusted adviser.</source>
        <translation>આપ દરેક કામ ખૂબ વ્યવસ્થિત રીતે અને નિયમ મુજબ કરો છો, અને દરેક પગલું ભરતાં પહેલાં તેનું આયોજન કરો છો. આપનું મન વિશ્લેષણાત્મક છે, અને આપ કોઈ પણ સમસ્યાને દરેક શક્ય દૃષ્ટિકોણથી તપાસવાનું પસંદ કરો છો. આપની તીક્ષ્ણ બુદ્ધિ અને શીખવાની લગન આપને સ્પષ્ટ વિચારક અને ભરોસાપાત્ર સલાહકાર બનાવે છે.</translation>
    </message>
    <message>
        <source>You will know the answers to all the questions your friends bring to you, because you read widely and remember what you learn. You are optimistic and can see the good in every situation. Your wisdom, fairness and generosity make you a shining example for others to follow.</source>
        <translation>આપના મિત્રો આપની પાસે જે પણ પ્રશ્નો લઈને આવે, તે બધાના જવાબ આપ જાણતા હશો, કારણ કે આપ ખૂબ વાંચો છો અને જે શીખો છો તે યાદ રાખો છો. આપ આશાવાદી છો અને દરેક પરિસ્થિતિમાં સારું જોઈ શકો છો. આપનું જ્ઞાન, ન્યાયપ્રિયતા અને ઉદારતા આપને બીજાઓ માટે અનુકરણીય ઉદાહરણ બનાવે છે.</translation>
    </message>
    <message>
        <source>You are the fun people who love enjoying life to the full. You have a keen eye for beauty and always keep up with the latest fashion. You appreciate luxury, fine dining and elegant surroundings, and you bring charm and laughter to every gathering.</source>
        <translation>આપ મોજમસ્તી પસંદ કરનારા લોકો છો, જેમને જીવનનો ભરપૂર આનંદ માણવો ગમે છે. સુંદરતાની આપને સારી પરખ છે, અને આપ હંમેશાં નવી ફેશન સાથે કદમ મિલાવો છો. આપને વૈભવ, ઉત્તમ ભોજન અને સુરુચિપૂર્ણ વાતાવરણ ગમે છે, અને આપ દરેક મેળાવડામાં આકર્ષણ અને હાસ્ય લઈ આવો છો.</translation>
    </message>
    <message>
        <source>You are very reliable and solid people. You are disciplined and patient, and you finish what you begin. Your practical approach to life helps you create lasting security. Others know they can always depend on you.</source>
        <translation>આપ ખૂબ ભરોસાપાત્ર અને મક્કમ વ્યક્તિત્વ ધરાવતા લોકો છો. આપ શિસ્તબદ્ધ અને ધીરજવાન છો, અને જે શરૂ કરો તે પૂરું કરીને જ જંપો છો. જીવન પ્રત્યેનો આપનો વ્યવહારુ અભિગમ આપને સ્થાયી સલામતી ઊભી કરવામાં મદદ કરે છે. બીજાઓ જાણે છે કે તેઓ હંમેશાં આપના પર આધાર રાખી શકે છે.</translation>
    </message>
    <message>
        <source>One Mukhi Rudraksha</source>
        <translation>એક મુખી રુદ્રાક્ષ</translation>
    </message>
    <message>
        <source>This is also known as Chandramukhi rudraksha as it is shaped like a half moon. The round one mukhi bead is truly rare, and the half moon form is the one most often worn. It is the symbol of Lord Shiva, the Supreme Creator, and stands for pure consciousness. The wearer gains a deep interest in spirituality and meditation and slowly rises above worldly desires and fears. It is believed to bring prosperity, wealth and respect, while teaching detachment from the things which money can buy.</source>
        <translation>તેનો આકાર અર્ધચંદ્ર જેવો હોવાથી તેને ચંદ્રમુખી રુદ્રાક્ષ પણ કહેવામાં આવે છે. ગોળ એક મુખી મણકો ખરેખર દુર્લભ છે, અને મોટે ભાગે અર્ધચંદ્રાકાર એક મુખી જ ધારણ કરવામાં આવે છે. તે પરમ સર્જનહાર ભગવાન શિવનું પ્રતીક છે અને શુદ્ધ ચેતનાનું પ્રતિનિધિત્વ કરે છે. તેને ધારણ કરનારને આધ્યાત્મિકતા અને ધ્યાનમાં ઊંડો રસ જાગે છે, અને તે ધીમે ધીમે સાંસારિક ઇચ્છાઓ અને ભયથી ઉપર ઊઠે છે. માનવામાં આવે છે કે તે સમૃદ્ધિ, ધન અને માન અપાવે છે, અને સાથે સાથે પૈસાથી ખરીદી શકાય એવી વસ્તુઓ પ્રત્યે અનાસક્તિ પણ શીખવે છે.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>સૂર્ય</translation>
    </message>
    <message>
        <source>Lord Shiva</source>
        <translation>ભગવાન શિવ</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>સોમવાર</translation>
    </message>
    <message>
        <source>Aum Hreem Namah. Om Namah Shivaya</source>
        <translation>ૐ હ્રીં નમઃ. ૐ નમઃ શિવાય</translation>
    </message>
    <message>
        <source>Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes</source>
        <translation>થાયમસ ગ્રંથિ , હૃદય, કરોડરજ્જુ, ઉદરપટલ, શિરાઓ, લોહી, આંખો</translation>
    </message>
    <message>
        <source>Chronic Asthma, TB, Paralysis, Heart Problems, Mental Anxiety, Eye problems, Bone Pain, Headache</source>
        <translation>જૂનો દમ, ટીબી, લકવો, હૃદયરોગ, માનસિક ચિંતા, આંખની તકલીફો, હાડકાંમાં દુખાવો, માથાનો દુખાવો</translation>
    </message>
    <message>
        <source>This should be capped with gold or silver and worn around the neck.</source>
        <translation>તેને સોના કે ચાંદીમાં મઢાવીને ગળામાં ધારણ કરવો જોઈએ.</translation>
    </message>
    <message>
        <source>Two Mukhi Rudraksha</source>
        <translation>બે મુખી રુદ્રાક્ષ</translation>
    </message>
    <message>
        <source>This bead should be worn by people who face difficult relationships with a partner, a parent or a friend. It represents the union of Lord Shiva and Parvati and brings harmony between two people. It helps those who suffer from sleeplessness to find restful nights and a calmer mind. Kept in the home, it strengthens family unity and brings husband and wife closer together.</source>
        <translation>જેમને પોતાના જીવનસાથી, માતા-પિતા કે કોઈ મિત્ર સાથેના સંબંધોમાં મુશ્કેલી હોય, તેમણે આ રુદ્રાક્ષ ધારણ કરવો જોઈએ. તે ભગવાન શિવ અને માતા પાર્વતીના મિલનનું પ્રતીક છે અને બે વ્યક્તિઓ વચ્ચે સુમેળ લાવે છે. અનિદ્રાથી પીડાતા લોકોને તેનાથી રાત્રે ચેનની ઊંઘ અને વધુ શાંત મન મળે છે. ઘરમાં રાખવાથી તે પરિવારની એકતા મજબૂત કરે છે અને પતિ-પત્નીને એકબીજાની વધુ નજીક લાવે છે.</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>ચંદ્ર</translation>
    </message>
    <message>
        <source>ArdhaNareeshwara</source>
        <translation>અર્ધનારીશ્વર</translation>
    </message>
    <message>
        <source>Aum Namah</source>
        <translation>ૐ નમઃ</translation>
    </message>
    <message>
        <source>Breasts, Stomach, Lymphatic System, Non Blood fluid systems, Perspiration, Sympathetic Nervous System, Saliva</source>
        <translation>સ્તન, પેટ, લસિકા તંત્ર, લોહી સિવાયનાં શરીરનાં અન્ય પ્રવાહી, પરસેવો, અનુકંપી ચેતાતંત્ર, લાળ</translation>
    </message>
    <message>
        <source>Impotency, Lack of Concentration, Renal Failure, Stress, Anxiety, Depression, Eye Problems, Mental Instability, Hysteria, Intestinal Disorder</source>
        <translation>નપુંસકતા, એકાગ્રતાનો અભાવ, કિડનીની નિષ્ફળતા, તણાવ, ચિંતા, હતાશા, આંખના રોગો, માનસિક અસ્થિરતા, હિસ્ટીરિયા, આંતરડાના વિકાર</translation>
    </message>
    <message>
        <source>Take three beads of 2 mukhi rudraksha and tie them on a red thread. Touch them to the idols of Lord Shiva and Parvati by chanting the mantra and then wear them around your neck.</source>
        <translation>2 મુખી રુદ્રાક્ષના ત્રણ મણકા લઈને તેમને લાલ દોરામાં પરોવો. મંત્રનો જાપ કરતાં કરતાં તેમને ભગવાન શિવ અને માતા પાર્વતીની મૂર્તિઓને સ્પર્શ કરાવો, પછી ગળામાં ધારણ કરો.</translation>
    </message>
    <message>
        <source>Three Mukhi Rudraksha</source>
        <translation>ત્રણ મુખી રુદ્રાક્ષ</translation>
    </message>
    <message>
        <source>This is the symbol of Lord Brahma, Vishnu and Mahesh, and it is also linked with Agni, the god of fire. It burns away past mistakes and brings relief from mental illness, guilt and sadness. The wearer becomes more confident and finds lasting happiness. It also sharpens the mind and grants wisdom to those who seek it.</source>
        <translation>તે ભગવાન બ્રહ્મા, વિષ્ણુ અને મહેશનું પ્રતીક છે, અને તેનો સંબંધ અગ્નિદેવ સાથે પણ છે. તે ભૂતકાળની ભૂલોને બાળીને ભસ્મ કરે છે અને માનસિક બીમારી, અપરાધભાવ અને ઉદાસીમાંથી રાહત અપાવે છે. તેને ધારણ કરનાર વધુ આત્મવિશ્વાસુ બને છે અને તેને સ્થાયી સુખ મળે છે. તે બુદ્ધિને પણ તેજ કરે છે અને જ્ઞાન શોધનારાઓને જ્ઞાન આપે છે.</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>મંગળ</translation>
    </message>
    <message>
        <source>God Agni</source>
        <translation>અગ્નિદેવ</translation>
    </message>
    <message>
        <source>Aum Kleem Namah, Om Namah Shivaya</source>
        <translation>ૐ ક્લીં નમઃ, ૐ નમઃ શિવાય</translation>
    </message>
    <message>
        <source>Adrenal Glands, Sex Glands, Red Blood Cells, Stomach Disorders, Blood Pressure Disorders</source>
        <translation>એડ્રિનલ ગ્રંથિઓ, જાતીય ગ્રંથિઓ, લાલ રક્તકણો, પેટના વિકારો, બ્લડ પ્રેશરના વિકારો</translation>
    </message>
    <message>
        <source>Depression, Schizophrenia, Psychosis, Blood Pressure, Menstruation, Mood Swings, Fever, Jaundice</source>
        <translation>હતાશા, સ્કિઝોફ્રેનિયા, મનોવિકૃતિ, બ્લડ પ્રેશર, માસિક ધર્મની તકલીફો, મૂડમાં ચડ-ઉતાર, તાવ, કમળો</translation>
    </message>
    <message>
        <source>Take three beads of 3 mukhi rudraksha, wash it with Ganga Jal and unboiled milk. Wear them around your neck by chanting the mantra.</source>
        <translation>3 મુખી રુદ્રાક્ષના ત્રણ મણકા લઈને તેમને ગંગાજળ અને કાચા દૂધથી ધોઈ લો. મંત્રનો જાપ કરતાં કરતાં તેમને ગળામાં ધારણ કરો.</translation>
    </message>
    <message>
        <source>Four Mukhi Rudraksha</source>
        <translation>ચાર મુખી રુદ્રાક્ષ</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Mercury. It stands for Lord Brahma, the creator, and the four Vedas. It is very good for students and teachers, as it improves memory, learning and speech. Writers and scientists also benefit from it. It encourages logical thinking and clear expression and helps the wearer overcome dullness of mind.</source>
        <translation>આ રુદ્રાક્ષ બુધ ગ્રહના અશુભ પ્રભાવોનો ઉપાય માનવામાં આવે છે. તે સૃષ્ટિના સર્જક ભગવાન બ્રહ્મા અને ચાર વેદોનું પ્રતીક છે. તે વિદ્યાર્થીઓ અને શિક્ષકો માટે ખૂબ સારો છે, કારણ કે તે સ્મરણશક્તિ, શીખવાની ક્ષમતા અને વાણી સુધારે છે. લેખકો અને વૈજ્ઞાનિકોને પણ તેનાથી લાભ થાય છે. તે તાર્કિક વિચાર અને સ્પષ્ટ અભિવ્યક્તિને પ્રોત્સાહન આપે છે અને ધારણ કરનારને મનની જડતામાંથી બહાર આવવામાં મદદ કરે છે.</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>બુધ</translation>
    </message>
    <message>
        <source>God Brahma</source>
        <translation>ભગવાન બ્રહ્મા</translation>
    </message>
    <message>
        <source>Aum Hreem Namah</source>
        <translation>ૐ હ્રીં નમઃ</translation>
    </message>
    <message>
        <source>Arms, Brain Disorders, Hands, Lungs, Sensory organs, Thyroid Glands</source>
        <translation>બાહુ, મગજના વિકારો, હાથ, ફેફસાં, જ્ઞાનેન્દ્રિયો, થાઇરોઇડ ગ્રંથિ</translation>
    </message>
    <message>
        <source>Blood Circulation, Cough, Brain Disorders, Asthma, Respiratory Problems, Paralysis</source>
        <translation>રક્તપરિભ્રમણની તકલીફો, ઉધરસ, મગજના વિકારો, દમ, શ્વાસની તકલીફો, લકવો</translation>
    </message>
    <message>
        <source>Take three beads of 4 mukhi rudraksha, wash it with Ganga Jal and unboiled milk and then paint it with sandalwood paste. Wear them around your neck by chanting the mantra.</source>
        <translation>4 મુખી રુદ્રાક્ષના ત્રણ મણકા લઈને તેમને ગંગાજળ અને કાચા દૂધથી ધોઈ લો, પછી તેમના પર ચંદનનો લેપ લગાવો. મંત્રનો જાપ કરતાં કરતાં તેમને ગળામાં ધારણ કરો.</translation>
    </message>
    <message>
        <source>Five Mukhi Rudraksha</source>
        <translation>પાંચ મુખી રુદ્રાક્ષ</translation>
    </message>
    <message>
        <source>This is the most common rudraksh. This bead represents Kalagni Rudra, a form of Lord Shiva, and its five faces stand for the five elements of earth, water, fire, air and ether. It is believed to wash away the five sins of lust, anger, greed, attachment and ego. A rosary of 108 such beads is used for meditation and the chanting of mantras, and brings peace and good health.</source>
        <translation>આ સૌથી સામાન્ય રુદ્રાક્ષ છે. તે ભગવાન શિવના એક સ્વરૂપ, કાલાગ્નિ રુદ્રનું પ્રતીક છે, અને તેનાં પાંચ મુખ પૃથ્વી, જળ, અગ્નિ, વાયુ અને આકાશ, એ પાંચ તત્ત્વોનાં પ્રતીક છે. માનવામાં આવે છે કે તે કામ, ક્રોધ, લોભ, મોહ અને અહંકાર, એ પાંચ પાપોને ધોઈ નાખે છે. આવા 108 મણકાની માળા ધ્યાન અને મંત્રજાપ માટે વપરાય છે, અને તે શાંતિ અને સારું સ્વાસ્થ્ય આપે છે.</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>ગુરુ</translation>
    </message>
    <message>
        <source>Liver, Gallbladder, Pituitary Glands, Blood Pressure Disorders</source>
        <translation>યકૃત, પિત્તાશય, પિટ્યુટરી ગ્રંથિ, બ્લડ પ્રેશરના વિકારો</translation>
    </message>
    <message>
        <source>Blood Pressure, Mental Instability, Obesity, Heart Problems, Stress, Anger Management, Diabetes, Piles, Neurotic Problems, Constipation</source>
        <translation>બ્લડ પ્રેશર, માનસિક અસ્થિરતા, મેદસ્વિતા, હૃદયરોગ, તણાવ, અતિશય ક્રોધ, ડાયાબિટીસ, હરસ, માનસિક વિકારો, કબજિયાત</translation>
    </message>
    <message>
        <source>Take five beads of 5 mukhi rudraksha and tie them on a red thread. Touch them to the Shivalinga by chanting the mantra and then wear them around your neck.</source>
        <translation>5 મુખી રુદ્રાક્ષના પાંચ મણકા લઈને તેમને લાલ દોરામાં પરોવો. મંત્રનો જાપ કરતાં કરતાં તેમને શિવલિંગને સ્પર્શ કરાવો, પછી ગળામાં ધારણ કરો.</translation>
    </message>
    <message>
        <source>Six Mukhi Rudraksha</source>
        <translation>છ મુખી રુદ્રાક્ષ</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Venus. It improves relationships and brings love, trust and harmony to married life. It also awakens creativity and helps artists, designers and performers.</source>
        <translation>આ રુદ્રાક્ષ શુક્ર ગ્રહના અશુભ પ્રભાવોનો ઉપાય માનવામાં આવે છે. તે સંબંધો સુધારે છે અને દાંપત્યજીવનમાં પ્રેમ, વિશ્વાસ અને સુમેળ લાવે છે. તે સર્જનાત્મકતા પણ જગાડે છે અને કલાકારો, ડિઝાઇનરો અને મંચ પર કળા રજૂ કરનારાઓને મદદ કરે છે.</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>શુક્ર</translation>
    </message>
    <message>
        <source>Lord Kartikeya</source>
        <translation>ભગવાન કાર્તિકેય</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah</source>
        <translation>ૐ હ્રીં હું નમઃ</translation>
    </message>
    <message>
        <source>Neck, Kidneys, Throat, sexual organs, Thyroid Glands</source>
        <translation>ગરદન, કિડની, ગળું, જનનાંગો, થાઇરોઇડ ગ્રંથિ</translation>
    </message>
    <message>
        <source>Epilepsy, Gynecological Problem, Hysteria, Reproductive Problems</source>
        <translation>વાઈ, સ્ત્રીરોગ, હિસ્ટીરિયા, પ્રજનન સંબંધી તકલીફો</translation>
    </message>
    <message>
        <source>Take three beads of 6 mukhi rudraksha and tie them on a red thread. You can wear them on your right hand.</source>
        <translation>6 મુખી રુદ્રાક્ષના ત્રણ મણકા લઈને તેમને લાલ દોરામાં પરોવો. આપ તેમને જમણા હાથે ધારણ કરી શકો છો.</translation>
    </message>
    <message>
        <source>Seven Mukhi Rudraksha</source>
        <translation>સાત મુખી રુદ્રાક્ષ</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Saturn. It is blessed by Goddess Mahalaxmi, the giver of riches, and protects the health of the wearer. It is believed to bring name and fame, steady wealth and good fortune in business and trade.</source>
        <translation>આ રુદ્રાક્ષ શનિ ગ્રહના અશુભ પ્રભાવોનો ઉપાય માનવામાં આવે છે. તેના પર ધનની દેવી મહાલક્ષ્મીની કૃપા છે, અને તે ધારણ કરનારના સ્વાસ્થ્યનું રક્ષણ કરે છે. માનવામાં આવે છે કે તે નામ અને કીર્તિ, સ્થિર ધન, અને વેપાર-ધંધામાં સૌભાગ્ય અપાવે છે.</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>શનિ</translation>
    </message>
    <message>
        <source>Goddess Mahalaxmi</source>
        <translation>દેવી મહાલક્ષ્મી</translation>
    </message>
    <message>
        <source>Aum Hum Namah</source>
        <translation>ૐ હું નમઃ</translation>
    </message>
    <message>
        <source>Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands, Impotency</source>
        <translation>બરોળ, અસ્થિતંત્ર, કૂર્ચા, ત્વચા, પિટ્યુટરી ગ્રંથિ, નપુંસકતા</translation>
    </message>
    <message>
        <source>Asthma, Pharyngitis, Impotency, Respiratory Disorder</source>
        <translation>દમ, ગળાનો સોજો, નપુંસકતા, શ્વસનતંત્રના વિકાર</translation>
    </message>
    <message>
        <source>Take three beads of 7 mukhi rudraksha and tie them on a red thread. Wear them around your neck or keep in your locker.</source>
        <translation>7 મુખી રુદ્રાક્ષના ત્રણ મણકા લઈને તેમને લાલ દોરામાં પરોવો. તેમને ગળામાં ધારણ કરો અથવા આપની તિજોરીમાં રાખો.</translation>
    </message>
    <message>
        <source>Eight Mukhi Rudraksha</source>
        <translation>આઠ મુખી રુદ્રાક્ષ</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Rahu. It is blessed by Lord Ganesh, the remover of obstacles. It brings stability of mind and clears confusion, doubt and fear. It also protects its wearer from litigation, from hidden enemies and from needless delays in success.</source>
        <translation>આ રુદ્રાક્ષ રાહુના અશુભ પ્રભાવોનો ઉપાય માનવામાં આવે છે. તેના પર વિઘ્નહર્તા ભગવાન ગણેશની કૃપા છે. તે મનને સ્થિરતા આપે છે અને મૂંઝવણ, શંકા અને ભય દૂર કરે છે. તે ધારણ કરનારનું કોર્ટ-કચેરીથી, છૂપા શત્રુઓથી અને સફળતામાં થતા બિનજરૂરી વિલંબથી પણ રક્ષણ કરે છે.</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>લાગુ નથી</translation>
    </message>
    <message>
        <source>Lord Ganesh</source>
        <translation>ભગવાન ગણેશ</translation>
    </message>
    <message>
        <source>Aum Hum Namah, Om Ganeshaya Namah</source>
        <translation>ૐ હું નમઃ, ૐ ગણેશાય નમઃ</translation>
    </message>
    <message>
        <source>Lungs , Feet, Skin, Eyes</source>
        <translation>ફેફસાં , પગ, ત્વચા, આંખો</translation>
    </message>
    <message>
        <source>Stomachache, Stress, Skin diseases, Anxiety, Sleep Disorders</source>
        <translation>પેટનો દુખાવો, તણાવ, ચામડીના રોગો, ચિંતા, ઊંઘ સંબંધી વિકારો</translation>
    </message>
    <message>
        <source>Wear only one bead of 8 mukhi rudraksh on thread / gold / silver.</source>
        <translation>8 મુખી રુદ્રાક્ષનો ફક્ત એક મણકો દોરા / સોના / ચાંદીમાં ધારણ કરો.</translation>
    </message>
    <message>
        <source>Nine Mukhi Rudraksha</source>
        <translation>નવ મુખી રુદ્રાક્ષ</translation>
    </message>
    <message>
        <source>This bead improves mental activity. This bead controls the nine senses and is blessed by the nine forms of Goddess Durga, who grant the wearer power, courage and fearlessness. It improves concentration and steadies a wandering mind. It also reduces the ill effects of Ketu and brings success in every new endeavor.</source>
        <translation>આ રુદ્રાક્ષ માનસિક સક્રિયતા વધારે છે. તે નવ ઇન્દ્રિયોને નિયંત્રિત કરે છે અને તેના પર દેવી દુર્ગાનાં નવ સ્વરૂપોની કૃપા છે, જે ધારણ કરનારને શક્તિ, સાહસ અને નિર્ભયતા આપે છે. તે એકાગ્રતા વધારે છે અને ભટકતા મનને સ્થિર કરે છે. તે કેતુના અશુભ પ્રભાવો પણ ઘટાડે છે અને દરેક નવા પ્રયાસમાં સફળતા અપાવે છે.</translation>
    </message>
    <message>
        <source>Goddess Durga</source>
        <translation>દેવી દુર્ગા</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah,Nav Durgayai Namah</source>
        <translation>ૐ હ્રીં હું નમઃ,નવદુર્ગાયૈ નમઃ</translation>
    </message>
    <message>
        <source>Lungs , Skin, Eyes</source>
        <translation>ફેફસાં , ત્વચા, આંખો</translation>
    </message>
    <message>
        <source>Skin Problems, Body Pain, Fever, Bowel Problems</source>
        <translation>ચામડીની તકલીફો, શરીરનો દુખાવો, તાવ, આંતરડાની તકલીફો</translation>
    </message>
    <message>
        <source>Wear only one bead of 9 mukhi rudraksh capped with gold or silver on a red thread.</source>
        <translation>9 મુખી રુદ્રાક્ષનો ફક્ત એક મણકો સોના કે ચાંદીમાં મઢાવીને લાલ દોરામાં ધારણ કરો.</translation>
    </message>
    <message>
        <source>Ten Mukhi Rudraksha</source>
        <translation>દસ મુખી રુદ્રાક્ષ</translation>
    </message>
    <message>
        <source>This bead has a strong effect to overcome misfortunes and the ill effects of all nine planets. It is blessed by Lord Vishnu, the preserver, and protects the wearer from evil, black magic and bad dreams. It also brings courage and peace of mind in difficult times.</source>
        <translation>આ રુદ્રાક્ષ દુર્ભાગ્ય અને નવેય ગ્રહોના અશુભ પ્રભાવો પર વિજય મેળવવામાં ખૂબ પ્રભાવશાળી છે. તેના પર જગતના પાલનહાર ભગવાન વિષ્ણુની કૃપા છે, અને તે ધારણ કરનારનું દુષ્ટ શક્તિઓ, કાળા જાદુ અને ખરાબ સપનાંથી રક્ષણ કરે છે. તે મુશ્કેલ સમયમાં સાહસ અને મનની શાંતિ પણ આપે છે.</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>રવિવાર</translation>
    </message>
    <message>
        <source>Aum Hreem Namah, Shree Narayanaaye Namah, Shree Vishnavai Namah</source>
        <translation>ૐ હ્રીં નમઃ, શ્રી નારાયણાય નમઃ, શ્રી વિષ્ણવે નમઃ</translation>
    </message>
    <message>
        <source>Brain , Skin, Blood</source>
        <translation>મગજ , ત્વચા, લોહી</translation>
    </message>
    <message>
        <source>Hormonal Imbalance, Whooping Cough</source>
        <translation>હોર્મોનનું અસંતુલન, ઉટાંટિયું</translation>
    </message>
    <message>
        <source>Wear only one bead of 10 mukhi rudraksh capped with gold or silver on a red thread.</source>
        <translation>10 મુખી રુદ્રાક્ષનો ફક્ત એક મણકો સોના કે ચાંદીમાં મઢાવીને લાલ દોરામાં ધારણ કરો.</translation>
    </message>
    <message>
        <source>Eleven Mukhi Rudraksha</source>
        <translation>અગિયાર મુખી રુદ્રાક્ષ</translation>
    </message>
    <message>
        <source>This bead is also known as the &apos;Ekadash Rudra&apos; bead, as it stands for the eleven forms of Lord Shiva. It is blessed by Lord Hanuman and gives the wearer great courage, strength and self-confidence. It sharpens judgment and helps in making wise decisions. It is also believed to free the wearer from addictions and harmful habits and to protect against accidents.</source>
        <translation>આ રુદ્રાક્ષને &apos;એકાદશ રુદ્ર&apos; પણ કહેવામાં આવે છે, કારણ કે તે ભગવાન શિવનાં અગિયાર સ્વરૂપોનું પ્રતીક છે. તેના પર હનુમાનજીની કૃપા છે, અને તે ધારણ કરનારને અપાર સાહસ, બળ અને આત્મવિશ્વાસ આપે છે. તે નિર્ણયશક્તિને ધારદાર બનાવે છે અને સમજદારીભર્યા નિર્ણયો લેવામાં મદદ કરે છે. એવું પણ માનવામાં આવે છે કે તે ધારણ કરનારને વ્યસનો અને હાનિકારક ટેવોમાંથી મુક્તિ અપાવે છે અને અકસ્માતોથી રક્ષણ કરે છે.</translation>
    </message>
    <message>
        <source>Lord Hanuman</source>
        <translation>ભગવાન હનુમાન</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah.Om Shree Rudray Namah</source>
        <translation>ૐ હ્રીં હું નમઃ.ૐ શ્રી રુદ્રાય નમઃ</translation>
    </message>
    <message>
        <source>Nervous System Disorders</source>
        <translation>ચેતાતંત્રના વિકારો</translation>
    </message>
    <message>
        <source>Body Pain, Back Ache, Liver Diseases</source>
        <translation>શરીરનો દુખાવો, કમરનો દુખાવો, યકૃતના રોગો</translation>
    </message>
    <message>
        <source>Wear only one bead of 11 mukhi rudraksh capped with gold or silver on a red thread after touching to Shivalinga with chanting of mantra.</source>
        <translation>11 મુખી રુદ્રાક્ષનો ફક્ત એક મણકો સોના કે ચાંદીમાં મઢાવીને, મંત્રજાપ સાથે શિવલિંગને સ્પર્શ કરાવ્યા પછી લાલ દોરામાં ધારણ કરો.</translation>
    </message>
    <message>
        <source>Twelve Mukhi Rudraksha</source>
        <translation>બાર મુખી રુદ્રાક્ષ</translation>
    </message>
    <message>
        <source>This bead is good for people who are in public office, government service or business. It is blessed by the Sun and gives the wearer the radiance and confidence to rule. It guards them against enemies and accidents and brings material gains.</source>
        <translation>આ રુદ્રાક્ષ જાહેર હોદ્દા, સરકારી નોકરી કે વ્યવસાય સાથે સંકળાયેલા લોકો માટે સારો છે. તેના પર સૂર્યદેવની કૃપા છે, અને તે ધારણ કરનારને શાસન કરવાનું તેજ અને આત્મવિશ્વાસ આપે છે. તે શત્રુઓ અને અકસ્માતોથી રક્ષણ કરે છે અને ભૌતિક લાભ અપાવે છે.</translation>
    </message>
    <message>
        <source>Lord Sun</source>
        <translation>સૂર્યદેવ</translation>
    </message>
    <message>
        <source>Aum Kraum Ksaum Raum Namah, Shree Suryay Namah</source>
        <translation>ૐ ક્રૌં ક્ષૌં રૌં નમઃ, શ્રી સૂર્યાય નમઃ</translation>
    </message>
    <message>
        <source>Anxiety, Mental Illness, Bone Diseases, Rickets, Osteoporosis</source>
        <translation>ચિંતા, માનસિક રોગ, હાડકાંના રોગો, સુકતાન, ઑસ્ટિયોપોરોસિસ</translation>
    </message>
    <message>
        <source>Wear only one bead of 12 mukhi rudraksh capped with gold or silver on a red thread with chanting of mantra.</source>
        <translation>12 મુખી રુદ્રાક્ષનો ફક્ત એક મણકો સોના કે ચાંદીમાં મઢાવીને, મંત્રજાપ સાથે લાલ દોરામાં ધારણ કરો.</translation>
    </message>
    <message>
        <source>Thirteen Mukhi Rudraksha</source>
        <translation>તેર મુખી રુદ્રાક્ષ</translation>
    </message>
    <message>
        <source>This bead is significant of love, beauty and attraction. It is blessed by Lord Kamadeva, the god of love, and makes the wearer charming and attractive to others. It is believed to have great curing powers and to give authority and success to those in the arts, in business and in public life.</source>
        <translation>આ રુદ્રાક્ષ પ્રેમ, સૌંદર્ય અને આકર્ષણનું પ્રતીક છે. તેના પર પ્રેમના દેવતા કામદેવની કૃપા છે, અને તે ધારણ કરનારને મનમોહક અને બીજાઓ માટે આકર્ષક બનાવે છે. માનવામાં આવે છે કે તેમાં રોગ મટાડવાની મોટી શક્તિ છે, અને તે કલા, વેપાર અને જાહેર જીવન સાથે સંકળાયેલા લોકોને પ્રભાવ અને સફળતા અપાવે છે.</translation>
    </message>
    <message>
        <source>Lord Kamadeva</source>
        <translation>ભગવાન કામદેવ</translation>
    </message>
    <message>
        <source>Neck, Kidneys, Throat, Sexual organs, Thyroid Glands</source>
        <translation>ગરદન, કિડની, ગળું, જનનાંગો, થાઇરોઇડ ગ્રંથિ</translation>
    </message>
    <message>
        <source>Muscle Diseases</source>
        <translation>સ્નાયુઓના રોગો</translation>
    </message>
    <message>
        <source>Wear only one bead of 13 mukhi rudraksh on a red thread after washing with spring water or unboiled milk with chanting of mantra.</source>
        <translation>13 મુખી રુદ્રાક્ષનો ફક્ત એક મણકો ઝરણાના પાણી કે કાચા દૂધથી ધોઈને, મંત્રજાપ સાથે લાલ દોરામાં ધારણ કરો.</translation>
    </message>
    <message>
        <source>Fourteen Mukhi Rudraksha</source>
        <translation>ચૌદ મુખી રુદ્રાક્ષ</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Saturn. It is also known as Deva Mani, the divine gem, and is believed to come from the third eye of Lord Shiva. It is very helpful in brain illnesses and keeps the mind clear and alert. It awakens the sixth sense and the power of visualization, so the wearer can foresee events and make the best decisions. It brings an end to family disputes and creates lasting peace at home. It also protects the wearer from danger, misfortune and negative energy.</source>
        <translation>આ રુદ્રાક્ષ શનિ ગ્રહના અશુભ પ્રભાવોનો ઉપાય માનવામાં આવે છે. તેને દેવ મણિ, એટલે કે દિવ્ય રત્ન, પણ કહેવામાં આવે છે, અને માનવામાં આવે છે કે તેની ઉત્પત્તિ ભગવાન શિવના ત્રીજા નેત્રમાંથી થઈ છે. મગજની બીમારીઓમાં તે ખૂબ મદદરૂપ છે અને મનને સ્પષ્ટ અને સજાગ રાખે છે. તે છઠ્ઠી ઇન્દ્રિય અને કલ્પનાશક્તિને જાગૃત કરે છે, જેથી ધારણ કરનાર ઘટનાઓનો અગાઉથી અંદાજ લગાવીને શ્રેષ્ઠ નિર્ણયો લઈ શકે છે. તે કૌટુંબિક કલહનો અંત લાવે છે અને ઘરમાં સ્થાયી શાંતિ સ્થાપે છે. તે ધારણ કરનારનું જોખમ, દુર્ભાગ્ય અને નકારાત્મક ઊર્જાથી પણ રક્ષણ કરે છે.</translation>
    </message>
    <message>
        <source>Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands</source>
        <translation>બરોળ, અસ્થિતંત્ર, કૂર્ચા, ત્વચા, પિટ્યુટરી ગ્રંથિ</translation>
    </message>
    <message>
        <source>Brain Diseases</source>
        <translation>મગજના રોગો</translation>
    </message>
    <message>
        <source>Wear only one bead of 14 mukhi rudraksh capped with gold or silver on a red thread or keep in the place of worship.</source>
        <translation>14 મુખી રુદ્રાક્ષનો ફક્ત એક મણકો સોના કે ચાંદીમાં મઢાવીને લાલ દોરામાં ધારણ કરો, અથવા તેને પૂજાસ્થાનમાં રાખો.</translation>
    </message>
    <message>
        <source>Fifteen Mukhi Rudraksha</source>
        <translation>પંદર મુખી રુદ્રાક્ષ</translation>
    </message>
    <message>
        <source>This bead improves your intuitive and psychic thinking. It fills the wearer with energy and helps them speak clearly and with ease.</source>
        <translation>આ રુદ્રાક્ષ આપની અંતઃસ્ફુરણા અને અતીન્દ્રિય વિચારશક્તિ વધારે છે. તે ધારણ કરનારને ઊર્જાથી ભરી દે છે અને તેને સ્પષ્ટ અને સહજ રીતે બોલવામાં મદદ કરે છે.</translation>
    </message>
    <message>
        <source>Lord Pashupati</source>
        <translation>ભગવાન પશુપતિ</translation>
    </message>
    <message>
        <source>Om Namah Shivaye</source>
        <translation>ૐ નમઃ શિવાય</translation>
    </message>
    <message>
        <source>Brain, Nervous System</source>
        <translation>મગજ, ચેતાતંત્ર</translation>
    </message>
    <message>
        <source>Skin Diseases, Fertility Problems, Thinking, Concentration</source>
        <translation>ચામડીના રોગો, સંતાનપ્રાપ્તિમાં અવરોધ, વિચારવામાં મુશ્કેલી, એકાગ્રતાનો અભાવ</translation>
    </message>
    <message>
        <source>Wear only one bead of 15 mukhi rudraksh capped with gold or silver on a red thread after touching to a Shivaling with chanting of mantra.</source>
        <translation>15 મુખી રુદ્રાક્ષનો ફક્ત એક મણકો સોના કે ચાંદીમાં મઢાવીને, મંત્રજાપ સાથે શિવલિંગને સ્પર્શ કરાવ્યા પછી લાલ દોરામાં ધારણ કરો.</translation>
    </message>
    <message>
        <source>January</source>
        <translation>જાન્યુઆરી</translation>
    </message>
    <message>
        <source>February</source>
        <translation>ફેબ્રુઆરી</translation>
    </message>
    <message>
        <source>March</source>
        <translation>માર્ચ</translation>
    </message>
    <message>
        <source>April</source>
        <translation>એપ્રિલ</translation>
    </message>
    <message>
        <source>May</source>
        <translation>મે</translation>
    </message>
    <message>
        <source>June</source>
        <translation>જૂન</translation>
    </message>
    <message>
        <source>July</source>
        <translation>જુલાઈ</translation>
    </message>
    <message>
        <source>August</source>
        <translation>ઑગસ્ટ</translation>
    </message>
    <message>
        <source>September</source>
        <translation>સપ્ટેમ્બર</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ઑક્ટોબર</translation>
    </message>
    <message>
        <source>November</source>
        <translation>નવેમ્બર</translation>
    </message>
    <message>
        <source>December</source>
        <translation>ડિસેમ્બર</translation>
    </message>
    <message>
        <source>Benefits of Rudraksh</source>
        <translation>રુદ્રાક્ષના લાભ</translation>
    </message>
    <message>
        <source>1.Rudraksh beads help overcome problems and difficult periods in life.</source>
        <translation>1.રુદ્રાક્ષ જીવનની સમસ્યાઓ અને મુશ્કેલ સમયમાંથી બહાર આવવામાં મદદ કરે છે.</translation>
    </message>
    <message>
        <source>2.They have no negative effects like gemstones.</source>
        <translation>2.રત્નોથી વિપરીત, તેમની કોઈ આડઅસર થતી નથી.</translation>
    </message>
    <message>
        <source>3.Rudraksh beads have many medicinal and spiritual properties.</source>
        <translation>3.રુદ્રાક્ષમાં અનેક ઔષધીય અને આધ્યાત્મિક ગુણો હોય છે.</translation>
    </message>
    <message>
        <source>4.They have electric and magnetic properties that get enhanced when worn with metal.</source>
        <translation>4.તેમાં વિદ્યુત અને ચુંબકીય ગુણો હોય છે, જે ધાતુ સાથે ધારણ કરવાથી વધુ પ્રબળ બને છે.</translation>
    </message>
    <message>
        <source>5.Rudraksh beads also give you peace of mind, better concentration and have good healing powers.</source>
        <translation>5.રુદ્રાક્ષ મનની શાંતિ અને વધુ સારી એકાગ્રતા પણ આપે છે, અને તેમાં રોગ મટાડવાની સારી શક્તિ હોય છે.</translation>
    </message>
    <message>
        <source>Do &apos;s  for keeping Rudraksh</source>
        <translation>રુદ્રાક્ષ રાખતી વખતે શું કરવું</translation>
    </message>
    <message>
        <source>1.Clean them with brushes that have soft bristles.</source>
        <translation>1.તેમને નરમ વાળવાળા બ્રશથી સાફ કરો.</translation>
    </message>
    <message>
        <source>2.Oil the beads regularly with mustard oil.</source>
        <translation>2.મણકા પર નિયમિત રીતે સરસવનું તેલ લગાવો.</translation>
    </message>
    <message>
        <source>3.Keep them in a clean and holy place.</source>
        <translation>3.તેમને કોઈ સ્વચ્છ અને પવિત્ર જગ્યાએ રાખો.</translation>
    </message>
    <message>
        <source>4.They are lucky and can be hung in front of homes and temple doors.</source>
        <translation>4.તે શુભ હોય છે, અને તેમને ઘર તથા મંદિરના દરવાજા પર લટકાવી શકાય છે.</translation>
    </message>
    <message>
        <source>5.Keep them in the holy place of worship so that the whole house is filled with positive energy.</source>
        <translation>5.તેમને પવિત્ર પૂજાસ્થાનમાં રાખો, જેથી આખું ઘર સકારાત્મક ઊર્જાથી ભરાઈ જાય.</translation>
    </message>
    <message>
        <source>Dont &apos;s  for keeping Rudraksh</source>
        <translation>રુદ્રાક્ષ રાખતી વખતે શું ન કરવું</translation>
    </message>
    <message>
        <source>1.Don&apos;t wear rudraksh beads while sleeping.</source>
        <translation>1.ઊંઘતી વખતે રુદ્રાક્ષ ધારણ ન કરો.</translation>
    </message>
    <message>
        <source>2.Do not use someone else&apos;s Rudraksh mala.</source>
        <translation>2.બીજા કોઈની રુદ્રાક્ષની માળાનો ઉપયોગ ન કરો.</translation>
    </message>
    <message>
        <source>3.Remove the beads while having a bath.</source>
        <translation>3.સ્નાન કરતી વખતે રુદ્રાક્ષ ઉતારી દો.</translation>
    </message>
    <message>
        <source>4.Do not wear the beads like a ring on your fingers.</source>
        <translation>4.રુદ્રાક્ષને વીંટીની જેમ આંગળીઓમાં ધારણ ન કરો.</translation>
    </message>
    <message>
        <source>5.The rosary beads used for chanting mantra should not be worn on the body.</source>
        <translation>5.મંત્રજાપ માટે વપરાતી માળા શરીર પર ધારણ ન કરવી જોઈએ.</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>મેષ</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>અગ્નિ</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>લાલ</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>મંગળવાર</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>હીરો</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>ચર</translation>
    </message>
    <message>
        <source>Leo, Sagittarius</source>
        <translation>સિંહ, ધન</translation>
    </message>
    <message>
        <source>Charlie Chaplin, Vincent van Gogh, Jackie Chan, Quentin Tarantino, Francis Ford Coppola</source>
        <translation>ચાર્લી ચૅપ્લિન, વિન્સેન્ટ વૅન ગૉગ, જૅકી ચૅન, ક્વેન્ટિન ટેરેન્ટિનો, ફ્રાન્સિસ ફોર્ડ કોપોલા</translation>
    </message>
    <message>
        <source>You may be pioneers in your fields and you like to be the first one to try what others only talk about. You are brave, direct and full of energy, and you meet a challenge head on rather than waiting for it to pass. When a plan needs someone to take the lead, you step forward without being asked, and your confidence gives the people around you the courage to follow. You are honest to a fault and say what you mean, so others always know where they stand with you. You act quickly, you recover from setbacks fast and you rarely hold a grudge for long. Your enthusiasm is catching, and a dull room comes alive when you walk in. You are generous with your time and will fight hard for a friend or a cause that you believe in.</source>
        <translation>આપ પોતાના ક્ષેત્રમાં અગ્રણી હોઈ શકો છો, અને બીજાઓ જેની માત્ર વાતો કરે છે તે સૌથી પહેલાં અજમાવવાનું આપને ગમે છે. આપ સાહસિક, સ્પષ્ટવક્તા અને ઊર્જાથી ભરપૂર છો, અને કોઈ પડકાર ટળી જાય તેની રાહ જોવાને બદલે આપ તેનો સીધો સામનો કરો છો. જ્યારે કોઈ યોજનાને આગેવાનીની જરૂર હોય, ત્યારે આપ કોઈના કહ્યા વિના આગળ આવો છો, અને આપનો આત્મવિશ્વાસ આસપાસના લોકોને આપની પાછળ ચાલવાની હિંમત આપે છે. આપ હદથી વધુ પ્રામાણિક છો અને મનમાં હોય તે જ કહો છો, તેથી બીજાઓને હંમેશાં ખબર રહે છે કે આપની નજરમાં તેમનું સ્થાન ક્યાં છે. આપ ઝડપથી કામ કરો છો, નિષ્ફળતામાંથી જલદી બેઠા થાઓ છો અને ભાગ્યે જ કોઈના પ્રત્યે લાંબો સમય મનમાં વેર રાખો છો. આપનો ઉત્સાહ બીજાઓમાં પણ ફેલાઈ જાય છે, અને આપના આવતાં જ નીરસ ઓરડામાં પણ જીવ આવી જાય છે. આપ બીજાઓ માટે મોકળા મને સમય કાઢો છો, અને કોઈ મિત્ર માટે કે જેમાં આપને વિશ્વાસ હોય એવા હેતુ માટે પૂરી તાકાતથી લડો છો.</translation>
    </message>
    <message>
        <source>You may be arrogant and domineering. You like to have your own way and can grow impatient when others do not keep up with you. Your quick temper flares without warning, and you may say hurtful things in the heat of the moment that you soon forget but others remember for years. You tend to start many new projects with great energy and lose interest long before they are finished. You can be reckless, rushing into decisions without weighing the risks, and you do not like to be told that you were wrong. At times you put your own needs first and forget to ask how the people close to you are feeling.</source>
        <translation>આપ અહંકારી અને બીજાઓ પર હાવી થનારા હોઈ શકો છો. આપને આપનું ધાર્યું કરવું ગમે છે, અને જ્યારે બીજાઓ આપની સાથે કદમ મિલાવી ન શકે ત્યારે આપ અધીરા થઈ જાઓ છો. આપનો ગુસ્સો કોઈ ચેતવણી વિના ભડકી ઊઠે છે, અને ગુસ્સાના આવેશમાં આપ એવી દુઃખદાયક વાતો કહી શકો છો જે આપ તો જલદી ભૂલી જાઓ છો, પણ બીજાઓ વર્ષો સુધી યાદ રાખે છે. આપ ખૂબ જોશથી ઘણાં નવાં કામો શરૂ કરો છો, પણ તે પૂરાં થાય તેના ઘણા પહેલાં જ આપનો રસ ઊડી જાય છે. આપ અવિચારી હોઈ શકો છો, જોખમ તોળ્યા વિના ઉતાવળે નિર્ણયો લઈ બેસો છો, અને આપ ખોટા હતા એવું કોઈ કહે તે આપને જરાય ગમતું નથી. ક્યારેક આપ પોતાની જરૂરિયાતોને સૌથી આગળ રાખો છો અને આપના નજીકના લોકોને કેવું લાગે છે તે પૂછવાનું ભૂલી જાઓ છો.</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>વૃષભ</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>પૃથ્વી</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>લીલો</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>શુક્રવાર</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>પન્ના</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>સ્થિર</translation>
    </message>
    <message>
        <source>Capricorn, Virgo</source>
        <translation>મકર, કન્યા</translation>
    </message>
    <message>
        <source>Audrey Hepburn, George Clooney, David Beckham, Karl Marx, Mark Zuckerberg</source>
        <translation>ઑડ્રી હેપબર્ન, જ્યૉર્જ ક્લૂની, ડેવિડ બેકહમ, કાર્લ માર્ક્સ, માર્ક ઝકરબર્ગ</translation>
    </message>
    <message>
        <source>You are patient and enduring in nature. Once you set your heart on a goal, you work towards it steadily and do not give up when things get tough. You are dependable, and friends and colleagues know that a promise from you is kept. You value security and comfort, and you build your home into a warm and welcoming place where others like to spend time. You have a fine sense of beauty and enjoy good food, music, art and the simple pleasures of nature. You are practical with money and careful with your resources, so you are rarely unprepared. You are loyal and affectionate in love, and your calm presence steadies the people around you in difficult times. You think things through before you act, and your sound judgment is often sought by others.</source>
        <translation>આપ સ્વભાવે ધીરજવાન અને સહનશીલ છો. એક વાર કોઈ ધ્યેય પર મન લગાવી દો, પછી આપ સતત તેની તરફ આગળ વધતા રહો છો અને મુશ્કેલીઓ આવે ત્યારે પણ હાર માનતા નથી. આપ ભરોસાપાત્ર છો, અને આપના મિત્રો અને સહકર્મીઓ જાણે છે કે આપ જે વચન આપો છો તે પાળો છો. આપ સલામતી અને સુખ-સગવડને મહત્ત્વ આપો છો, અને આપના ઘરને એવું હૂંફાળું, આવકારભર્યું સ્થાન બનાવો છો જ્યાં બીજાઓને પણ સમય વિતાવવો ગમે છે. આપનામાં સૌંદર્યની સારી પરખ છે, અને આપ સારા ભોજન, સંગીત, કલા અને પ્રકૃતિના સાદા આનંદને માણો છો. પૈસાની બાબતમાં આપ વ્યવહારુ છો અને આપનાં સાધનોનો સમજીવિચારીને ઉપયોગ કરો છો, તેથી આપ ભાગ્યે જ તૈયારી વિના પકડાઓ છો. પ્રેમમાં આપ વફાદાર અને સ્નેહાળ છો, અને મુશ્કેલ સમયમાં આપની શાંત હાજરી આસપાસના લોકોને સંભાળી લે છે. આપ કંઈ પણ કરતાં પહેલાં સારી રીતે વિચાર કરો છો, અને બીજાઓ ઘણી વાર આપની સૂઝબૂઝભરી સલાહ લેવા આવે છે.</translation>
    </message>
    <message>
        <source>You are very stubborn and inflexible. Once you have made up your mind, it is almost impossible to change it, even when the facts are against you. You dislike change and may cling to old habits long after they have stopped serving you. You can be possessive of the people and things you love, and jealousy may easily creep in. At times you enjoy your comforts so much that you become lazy or overindulgent.</source>
        <translation>આપ ખૂબ જિદ્દી છો અને સહેલાઈથી નમતું જોખતા નથી. એક વાર મન બનાવી લીધા પછી આપનો વિચાર બદલવો લગભગ અશક્ય છે, ભલે હકીકતો આપની વિરુદ્ધ હોય. આપને પરિવર્તન ગમતું નથી, અને જૂની ટેવો નકામી થઈ ગયા પછી પણ લાંબા સમય સુધી આપ તેમને વળગી રહી શકો છો. જે લોકો અને વસ્તુઓને આપ ચાહો છો તેમના પર આપ માલિકીભાવ રાખી શકો છો, અને મનમાં સહેલાઈથી ઈર્ષ્યા પ્રવેશી શકે છે. ક્યારેક આપ સુખ-સગવડમાં એટલા ડૂબી જાઓ છો કે આળસુ બની જાઓ છો અથવા દરેક બાબતમાં અતિરેક કરી બેસો છો.</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>મિથુન</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>વાયુ</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>પીળો</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>બુધવાર</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>અકીક</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>દ્વિસ્વભાવ</translation>
    </message>
    <message>
        <source>Aquarius, Libra</source>
        <translation>કુંભ, તુલા</translation>
    </message>
    <message>
        <source>Marilyn Monroe, John F. Kennedy, Angelina Jolie, Frank Lloyd Wright, Helena Bonham Carter</source>
        <translation>મેરિલિન મનરો, જૉન એફ. કેનેડી, એન્જેલિના જોલી, ફ્રેન્ક લૉઇડ રાઇટ, હેલેના બોનહમ કાર્ટર</translation>
    </message>
    <message>
        <source>You are very adjusting in nature and have a gift for fitting in wherever life takes you. You are curious about everything, you learn quickly and you can talk easily with people from every walk of life. Your mind is sharp and lively, and you enjoy puzzles, books, games, news and ideas of every kind. You are witty and entertaining company, and your sense of humor brightens any gathering. You can handle several tasks at once and switch between them without losing the thread. You are a natural communicator, so writing, teaching, selling and speaking come easily to you. You stay young at heart whatever your age, and you are always ready to try a new place, a new skill or a new friendship. Your versatility makes you a great help in any team.</source>
        <translation>આપનો સ્વભાવ ખૂબ અનુકૂલનશીલ છે, અને જીવન આપને જ્યાં પણ લઈ જાય ત્યાં ભળી જવાની આવડત આપનામાં છે. આપને દરેક વસ્તુ વિશે જાણવાની જિજ્ઞાસા રહે છે, આપ ઝડપથી શીખો છો અને જીવનના દરેક ક્ષેત્રના લોકો સાથે સહેલાઈથી વાત કરી શકો છો. આપનું મન તેજ અને ચપળ છે, અને આપને કોયડા, પુસ્તકો, રમતો, સમાચાર અને દરેક પ્રકારના વિચારો ગમે છે. આપ હાજરજવાબી છો અને આપનો સાથ મનોરંજક હોય છે, અને આપની રમૂજવૃત્તિ કોઈ પણ મેળાવડામાં રોનક લાવી દે છે. આપ એક સાથે અનેક કામો સંભાળી શકો છો અને દોર તૂટ્યા વિના એકથી બીજા કામ પર જઈ શકો છો. વાતચીત અને સંવાદની કળા આપનામાં સ્વાભાવિક છે, તેથી લખવું, ભણાવવું, વેચવું અને બોલવું આપને સહેલું લાગે છે. ઉંમર ભલે ગમે તે હોય, આપ મનથી હંમેશાં યુવાન રહો છો, અને નવી જગ્યા, નવું કૌશલ્ય કે નવી મિત્રતા અજમાવવા હંમેશાં તૈયાર રહો છો. આપની બહુમુખી પ્રતિભા આપને કોઈ પણ ટીમ માટે ખૂબ મદદરૂપ બનાવે છે.</translation>
    </message>
    <message>
        <source>You are inconsistent in your performance. On one day you shine, and on the next your attention has drifted somewhere else. You get bored easily and may leave tasks half done when something more interesting comes along. You can be restless and nervous, and you find it hard to sit still or to settle on one course. Your quick tongue sometimes runs ahead of your thoughts, and you may gossip or exaggerate to make a story sound better. People may find you hard to pin down, because your opinions and plans change so often.</source>
        <translation>આપના કામમાં એકસરખું પ્રદર્શન જોવા મળતું નથી. કોઈ દિવસ આપ ખૂબ ઝળકો છો, તો બીજા જ દિવસે આપનું ધ્યાન બીજે ક્યાંક ભટકી જાય છે. આપ જલદી કંટાળી જાઓ છો, અને કંઈક વધુ રસપ્રદ સામે આવતાં જ કામ અધૂરું છોડી શકો છો. આપ બેચેન અને અસ્વસ્થ રહી શકો છો, અને આપને એક જગ્યાએ ટકીને બેસવું કે એક જ માર્ગ પર સ્થિર રહેવું મુશ્કેલ લાગે છે. ક્યારેક આપની જીભ આપના વિચારો કરતાં આગળ દોડી જાય છે, અને વાતને વધુ મજેદાર બનાવવા આપ ગપસપ કરી શકો છો કે વાતને વધારી-ચડાવીને કહી શકો છો. લોકોને આપને સમજવા મુશ્કેલ લાગી શકે છે, કારણ કે આપના અભિપ્રાયો અને યોજનાઓ વારંવાર બદલાતાં રહે છે.</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>કર્ક</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>જળ</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>ચંદ્ર</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>રૂપેરી</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>મોતી</translation>
    </message>
    <message>
        <source>Pisces, Scorpio</source>
        <translation>મીન, વૃશ્ચિક</translation>
    </message>
    <message>
        <source>Tom Hanks, Tom Cruise, Princess Diana, Frida Kahlo, Sylvester Stallone</source>
        <translation>ટૉમ હૅન્ક્સ, ટૉમ ક્રૂઝ, રાજકુમારી ડાયના, ફ્રિડા કાહલો, સિલ્વેસ્ટર સ્ટેલોન</translation>
    </message>
    <message>
        <source>You are very sensitive in nature and generally sense what others feel before they say a word. You are loving and protective, and your family and home mean more to you than anything else. You remember birthdays, cook for friends who are unwell and keep in touch with people long after others would have drifted away. You are loyal, and once someone has earned your trust you stand by them through thick and thin. Your imagination is rich, and you often have a talent for cooking, writing, music or anything that lets your feelings show. You have a very strong memory and a love of history, old photographs and family traditions. You are careful with money and like to save for a rainy day. Although you can seem shy at first, you have great inner strength, and you are at your best when someone you love needs your help. Your kindness makes people feel safe with you.</source>
        <translation>આપ સ્વભાવે ખૂબ સંવેદનશીલ છો અને સામાન્ય રીતે બીજાઓ કંઈ બોલે તે પહેલાં જ તેમના મનની વાત પારખી લો છો. આપ પ્રેમાળ છો અને આપનાં સ્વજનોનું રક્ષણ કરો છો, અને આપના માટે પરિવાર અને ઘરથી વધીને બીજું કંઈ નથી. આપને સૌના જન્મદિવસ યાદ રહે છે, બીમાર મિત્રો માટે આપ રસોઈ બનાવો છો, અને બીજાઓ ક્યારના દૂર થઈ ગયા હોય ત્યારે પણ આપ લોકો સાથે સંપર્ક જાળવી રાખો છો. આપ વફાદાર છો, અને જે એક વાર આપનો વિશ્વાસ જીતી લે તેનો આપ દરેક સુખ-દુઃખમાં સાથ આપો છો. આપની કલ્પનાશક્તિ સમૃદ્ધ છે, અને ઘણી વાર આપનામાં રસોઈ, લેખન, સંગીત કે એવી કોઈ પણ કળાની પ્રતિભા હોય છે જેમાં આપની લાગણીઓ વ્યક્ત થઈ શકે. આપની યાદશક્તિ ખૂબ તેજ છે, અને આપને ઇતિહાસ, જૂના ફોટોગ્રાફ અને કૌટુંબિક પરંપરાઓ પ્રત્યે લગાવ છે. પૈસાની બાબતમાં આપ સાવચેત છો અને ખરાબ સમય માટે બચત કરવાનું પસંદ કરો છો. શરૂઆતમાં આપ ભલે શરમાળ લાગો, પણ આપનામાં ઊંડી આંતરિક શક્તિ છે, અને જ્યારે આપના કોઈ પ્રિયજનને આપની મદદની જરૂર હોય ત્યારે આપનું શ્રેષ્ઠ રૂપ સામે આવે છે. આપની દયાળુતાને કારણે લોકો આપની સાથે સલામતી અનુભવે છે.</translation>
    </message>
    <message>
        <source>You are very moody and do not stand criticism well. Your feelings change like the tides, and the people around you cannot always tell which mood they will meet. You take even small remarks to heart and may brood over them for many days instead of speaking up. When you feel hurt, you retreat into your shell and go quiet, which leaves others guessing. You can be overprotective and clingy with those you love, and you may find it hard to let your children or friends make their own choices. You also tend to hold on to the past and find it difficult to forgive and forget.</source>
        <translation>આપનો મિજાજ ઘડીકમાં બદલાઈ જાય છે, અને આપ ટીકા સારી રીતે સહન કરી શકતા નથી. આપની લાગણીઓ ભરતી-ઓટની જેમ બદલાતી રહે છે, અને આસપાસના લોકો હંમેશાં જાણી શકતા નથી કે આજે આપનો કયો મૂડ જોવા મળશે. નાની નાની વાતો પણ આપ દિલ પર લઈ લો છો, અને ખુલ્લા મને કહેવાને બદલે ઘણા દિવસો સુધી મનમાં ને મનમાં તેના વિશે વિચારતા રહી શકો છો. દુઃખ લાગે ત્યારે આપ પોતાના કોચલામાં પુરાઈને ચૂપ થઈ જાઓ છો, જેથી બીજાઓ માત્ર અટકળો જ કરતા રહી જાય છે. આપનાં પ્રિયજનોની આપ જરૂર કરતાં વધુ રખેવાળી કરી શકો છો અને તેમને વળગી રહી શકો છો, અને આપનાં બાળકો કે મિત્રોને પોતાના નિર્ણયો જાતે લેવા દેવાનું આપને મુશ્કેલ લાગી શકે છે. આપ ભૂતકાળને પણ પકડી રાખો છો, અને માફ કરીને ભૂલી જવું આપને અઘરું લાગે છે.</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>સિંહ</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>સૂર્ય</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>સોનેરી</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>માણેક</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>મેષ, ધન</translation>
    </message>
    <message>
        <source>Barack Obama, Madonna, Napoleon Bonaparte, Mick Jagger, Whitney Houston, Andy Warhol</source>
        <translation>બરાક ઓબામા, મૅડોના, નેપોલિયન બોનાપાર્ટ, મિક જૅગર, વ્હિટની હ્યુસ્ટન, ઍન્ડી વૉરહોલ</translation>
    </message>
    <message>
        <source>You are leaders and have a magnetic personality. People notice you the moment you walk into a room, and you enjoy being at the center of things. You are warmhearted and generous, and you love to share your good fortune with friends and family. You are confident and proud, and you carry yourself with a natural dignity that others respect. When a group needs direction, you take charge and organize everyone with ease, and you are happy to take responsibility when things go wrong. You are creative and playful, with a flair for drama, fashion, art and performance. You are loyal to the people you love and protect them fiercely. Your optimism lifts the spirits of everyone around you, and you rarely stay down for long after a setback. You have big dreams and the energy and courage to chase them. You are honest and open, you dislike pettiness and you prefer to see the best in people. Praise inspires you to do even better, and your enthusiasm can turn an ordinary day into a celebration for all.</source>
        <translation>આપ નેતૃત્વ કરનારા લોકો છો અને આપનું વ્યક્તિત્વ ચુંબકીય છે. આપ કોઈ ઓરડામાં પગ મૂકો કે તરત જ લોકોનું ધ્યાન આપના પર જાય છે, અને દરેક બાબતના કેન્દ્રમાં રહેવું આપને ગમે છે. આપ હૂંફાળા દિલના અને ઉદાર છો, અને આપના સૌભાગ્યમાં મિત્રો અને પરિવારને ભાગીદાર બનાવવાનું આપને ખૂબ ગમે છે. આપ આત્મવિશ્વાસુ અને સ્વાભિમાની છો, અને આપના વર્તનમાં એક સ્વાભાવિક ગરિમા છે જેનો બીજાઓ આદર કરે છે. જ્યારે કોઈ સમૂહને દિશાની જરૂર હોય, ત્યારે આપ આગેવાની લઈને સૌને સહેલાઈથી સંગઠિત કરી દો છો, અને કંઈ ખોટું થાય ત્યારે જવાબદારી લેવામાં પણ ખચકાતા નથી. આપ સર્જનાત્મક અને રમતિયાળ છો, અને નાટક, ફેશન, કલા અને મંચ-પ્રદર્શનમાં આપની ખાસ આવડત છે. આપ પોતાનાં પ્રિયજનો પ્રત્યે વફાદાર છો અને પૂરી તાકાતથી તેમનું રક્ષણ કરો છો. આપનો આશાવાદ આસપાસના સૌનો ઉત્સાહ વધારે છે, અને કોઈ આંચકા પછી આપ લાંબો સમય નિરાશ રહેતા નથી. આપનાં સપનાં મોટાં છે, અને તેમને પૂરાં કરવાની ઊર્જા અને હિંમત પણ આપનામાં છે. આપ પ્રામાણિક અને ખુલ્લા દિલના છો, આપને તુચ્છતા પસંદ નથી, અને આપ લોકોમાં સારું જ જોવાનું પસંદ કરો છો. પ્રશંસા આપને વધુ સારું કરવાની પ્રેરણા આપે છે, અને આપનો ઉત્સાહ કોઈ સામાન્ય દિવસને પણ સૌ માટે ઉત્સવ બનાવી શકે છે.</translation>
    </message>
    <message>
        <source>You have a violent temper. When your pride is wounded, you can roar with anger and say things that are hard to take back. You love attention and may sulk when someone else is in the spotlight. You can be vain and bossy, and you may expect others to follow your lead without question. You find it very hard to admit a mistake, and criticism stings you more than you like to show. At times you spend too freely on luxuries to impress others. You can be arrogant and may look down on people you think are beneath you. Your need for admiration can make you easy prey for flatterers, and you may ignore sound advice from those who are honest with you.</source>
        <translation>આપનો ગુસ્સો ખૂબ ઉગ્ર છે. જ્યારે આપના સ્વાભિમાનને ઠેસ પહોંચે, ત્યારે આપ ગુસ્સાથી ગર્જી ઊઠો છો અને એવી વાતો કહી દો છો જે પાછી ખેંચવી મુશ્કેલ હોય છે. સૌનું ધ્યાન આપના પર હોય એ આપને ખૂબ ગમે છે, અને જ્યારે બીજું કોઈ ચર્ચામાં હોય ત્યારે આપ રિસાઈ શકો છો. આપ આત્મમુગ્ધ અને રોફ જમાવનારા હોઈ શકો છો, અને અપેક્ષા રાખી શકો છો કે બીજાઓ કોઈ સવાલ કર્યા વિના આપને અનુસરે. આપની ભૂલ સ્વીકારવી આપને ખૂબ અઘરી લાગે છે, અને ટીકા આપ જેટલું દેખાડો છો તેના કરતાં ઘણી વધુ આપને ખૂંચે છે. ક્યારેક બીજાઓ પર પ્રભાવ પાડવા આપ મોજશોખની વસ્તુઓ પાછળ છૂટા હાથે ખર્ચ કરી નાખો છો. આપ ઘમંડી હોઈ શકો છો, અને જેમને આપ પોતાનાથી ઊતરતા માનો છો તેમને નીચી નજરે જોઈ શકો છો. પ્રશંસા મેળવવાની આપની ઝંખના આપને ખુશામતખોરોનો સહેલો શિકાર બનાવી શકે છે, અને જેઓ આપને સાચું કહે છે તેમની સારી સલાહને આપ અવગણી શકો છો.</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>કન્યા</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>વાદળી</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>નીલમ</translation>
    </message>
    <message>
        <source>Capricorn, Taurus</source>
        <translation>મકર, વૃષભ</translation>
    </message>
    <message>
        <source>Michael Jackson, Freddie Mercury, Keanu Reeves, Sean Connery, Warren Buffett</source>
        <translation>માઇકલ જૅક્સન, ફ્રેડી મર્ક્યુરી, કિયાનુ રીવ્સ, શૉન કૉનરી, વૉરન બફેટ</translation>
    </message>
    <message>
        <source>You are very modest by nature. You do your work quietly and very well, and you seldom ask for praise. You have a sharp eye for detail and notice the small errors that others miss. You are practical, organized and reliable, and you like to plan ahead so that nothing is left to chance. You enjoy being useful and are always ready to help a friend solve a problem. You care about health, cleanliness and order, and your home and desk are always tidy. Your clear mind and good judgment make others value your advice.</source>
        <translation>આપ સ્વભાવે ખૂબ વિનમ્ર છો. આપ પોતાનું કામ ચૂપચાપ અને ખૂબ સારી રીતે કરો છો, અને ભાગ્યે જ પ્રશંસાની અપેક્ષા રાખો છો. ઝીણી ઝીણી બાબતો પર આપની તીક્ષ્ણ નજર રહે છે, અને બીજાઓથી છૂટી જતી નાની ભૂલો પણ આપ પકડી પાડો છો. આપ વ્યવહારુ, વ્યવસ્થિત અને ભરોસાપાત્ર છો, અને આગળથી આયોજન કરવાનું પસંદ કરો છો જેથી કંઈ પણ સંજોગો પર ન છોડાય. બીજાઓને ઉપયોગી થવું આપને ગમે છે, અને કોઈ મિત્રની સમસ્યા ઉકેલવામાં મદદ કરવા આપ હંમેશાં તૈયાર રહો છો. આપ આરોગ્ય, સ્વચ્છતા અને વ્યવસ્થાની કાળજી રાખો છો, અને આપનું ઘર અને આપનું ટેબલ હંમેશાં વ્યવસ્થિત રહે છે. આપના સ્પષ્ટ વિચાર અને સારી સમજને કારણે બીજાઓ આપની સલાહને મહત્ત્વ આપે છે.</translation>
    </message>
    <message>
        <source>Your need for neatness may make them fussy and hard to please. You can be overcritical of yourself and others, pointing out small faults when a kind word would help more. You worry a great deal, often about things that never happen. You find it hard to relax until every detail is right, and you may fuss too much over your health.</source>
        <translation>ચોખ્ખાઈ અને વ્યવસ્થા માટેનો આપનો આગ્રહ આપને વાતવાતમાં ખામીઓ કાઢનારા અને સહેલાઈથી સંતોષ ન પામનારા બનાવી શકે છે. આપ પોતાની અને બીજાઓની જરૂર કરતાં વધુ ટીકા કરી શકો છો, અને જ્યાં બે મીઠા શબ્દો વધુ કામ આવે ત્યાં પણ નાની નાની ખામીઓ ગણાવવા લાગો છો. આપ ખૂબ ચિંતા કરો છો, અને ઘણી વાર એવી બાબતોની જે ક્યારેય બનતી જ નથી. જ્યાં સુધી દરેક નાની વિગત બરાબર ન થાય ત્યાં સુધી આપ નિરાંતે બેસી શકતા નથી, અને આપના સ્વાસ્થ્ય બાબતે પણ જરૂર કરતાં વધુ ચિંતિત રહી શકો છો.</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>તુલા</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>ઓપલ</translation>
    </message>
    <message>
        <source>Aquarius, Gemini</source>
        <translation>કુંભ, મિથુન</translation>
    </message>
    <message>
        <source>Mahatma Gandhi, John Lennon, Serena Williams, Oscar Wilde, Margaret Thatcher</source>
        <translation>મહાત્મા ગાંધી, જૉન લેનન, સેરેના વિલિયમ્સ, ઑસ્કર વાઇલ્ડ, માર્ગારેટ થૅચર</translation>
    </message>
    <message>
        <source>You are highly diplomatic individuals. You have a gift for seeing both sides of a question, and you can calm a quarrel with a few well-chosen words. You love peace, harmony and fairness, and you cannot bear to see anyone treated unjustly. You are charming and sociable, and you make new friends easily wherever you go. You have refined taste and a strong sense of beauty, so art, music, design and fashion bring you real joy. You are romantic at heart and believe in true partnership, giving as much as you receive. You are gracious, polite and thoughtful, and people feel at ease in your company. You work best with others, and your talent for cooperation makes you a valued partner in love, friendship and business.</source>
        <translation>આપ અત્યંત વ્યવહારકુશળ વ્યક્તિ છો. કોઈ પણ પ્રશ્નની બંને બાજુ જોઈ શકવાની આવડત આપનામાં છે, અને સમજીવિચારીને કહેલા થોડા શબ્દોથી જ આપ કોઈ ઝઘડો શાંત પાડી શકો છો. આપને શાંતિ, સુમેળ અને ન્યાય પ્રિય છે, અને કોઈની સાથે અન્યાય થતો જોવો આપનાથી સહન થતું નથી. આપ આકર્ષક અને મિલનસાર છો, અને જ્યાં પણ જાઓ ત્યાં સહેલાઈથી નવા મિત્રો બનાવો છો. આપની રુચિ પરિષ્કૃત છે અને આપનામાં સૌંદર્યની ઊંડી સમજ છે, તેથી કલા, સંગીત, ડિઝાઇન અને ફેશન આપને સાચો આનંદ આપે છે. આપ દિલથી રોમેન્ટિક છો અને સાચી ભાગીદારીમાં વિશ્વાસ રાખો છો, જેમાં આપ જેટલું મેળવો છો તેટલું જ આપો પણ છો. આપ સૌમ્ય, વિનયી અને વિચારશીલ છો, અને લોકો આપની સાથે સહજતા અનુભવે છે. આપ બીજાઓ સાથે મળીને શ્રેષ્ઠ કામ કરો છો, અને સહકારની આપની આ આવડત આપને પ્રેમ, મિત્રતા અને વ્યવસાયમાં એક મૂલ્યવાન સાથી બનાવે છે.</translation>
    </message>
    <message>
        <source>You cannot take make decisions for themselves. You weigh every choice for so long that the moment to act may pass you by. You dislike conflict so much that you may agree with everyone just to keep the peace, even when you feel differently. You can be easily influenced and may depend too much on the good opinion of others. At times you may seem vain or superficial.</source>
        <translation>આપ પોતાના માટે જાતે નિર્ણયો લઈ શકતા નથી. આપ દરેક વિકલ્પને એટલા લાંબા સમય સુધી તોળતા રહો છો કે કંઈક કરવાનો યોગ્ય સમય જ વીતી જાય છે. આપને સંઘર્ષ એટલો નાપસંદ છે કે મનમાં જુદો મત હોય ત્યારે પણ, માત્ર શાંતિ જાળવવા, આપ સૌની હામાં હા મિલાવી શકો છો. આપ સહેલાઈથી બીજાઓના પ્રભાવમાં આવી શકો છો, અને બીજાઓ આપના વિશે સારું વિચારે તેના પર જરૂર કરતાં વધુ આધાર રાખી શકો છો. ક્યારેક આપ આત્મમુગ્ધ કે છીછરા લાગી શકો છો.</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>વૃશ્ચિક</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>પ્લૂટો અને મંગળ</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>મરૂન અને કાળો</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>ટોપાઝ</translation>
    </message>
    <message>
        <source>Cancer, Pisces</source>
        <translation>કર્ક, મીન</translation>
    </message>
    <message>
        <source>Pablo Picasso, Bill Gates, Leonardo DiCaprio, Julia Roberts, Hillary Clinton</source>
        <translation>પાબ્લો પિકાસો, બિલ ગેટ્સ, લિયોનાર્ડો ડિકેપ્રિયો, જુલિયા રૉબર્ટ્સ, હિલેરી ક્લિન્ટન</translation>
    </message>
    <message>
        <source>You are intense and passionate in everything you do. When you commit to a goal, a friend or a partner, you give it your whole heart. You are determined and resourceful, and obstacles only make you more resolved to succeed. You have sharp instincts and can see through pretense, so people find it hard to hide the truth from you. You are loyal and protective, and you never forget kindness. You keep secrets faithfully, which is why others trust you with their deepest worries. You are wonderfully resilient and can rebuild your life after a loss that would defeat others. Your magnetic charm and quiet confidence draw many people to you. You are brave in a crisis and stay calm when others panic.</source>
        <translation>આપ દરેક કામ પૂરી ઊંડાઈ અને જુસ્સાથી કરો છો. જ્યારે આપ કોઈ ધ્યેય, મિત્ર કે જીવનસાથી પ્રત્યે સમર્પિત થાઓ છો, ત્યારે પૂરા દિલથી થાઓ છો. આપ દૃઢનિશ્ચયી અને કોઠાસૂઝવાળા છો, અને અવરોધો સફળ થવાના આપના સંકલ્પને વધુ મજબૂત જ બનાવે છે. આપની અંતઃપ્રેરણા તીક્ષ્ણ છે અને આપ દેખાડાની આરપાર જોઈ શકો છો, તેથી લોકોને આપનાથી સત્ય છુપાવવું મુશ્કેલ લાગે છે. આપ વફાદાર છો, આપનાં સ્વજનોનું રક્ષણ કરો છો, અને કોઈનો ઉપકાર ક્યારેય ભૂલતા નથી. આપ બીજાઓનાં રહસ્યો પૂરી નિષ્ઠાથી સાચવો છો, તેથી જ લોકો તેમની ઊંડામાં ઊંડી ચિંતાઓ પણ ભરોસાપૂર્વક આપને કહે છે. આપનામાં ઝઝૂમવાની અદ્ભુત શક્તિ છે, અને જે નુકસાનથી બીજાઓ તૂટી જાય તે પછી પણ આપ પોતાનું જીવન ફરીથી ઊભું કરી શકો છો. આપનું ચુંબકીય આકર્ષણ અને શાંત આત્મવિશ્વાસ ઘણા લોકોને આપની તરફ ખેંચે છે. સંકટમાં આપ હિંમત બતાવો છો, અને જ્યારે બીજાઓ ગભરાઈ જાય ત્યારે પણ આપ શાંત રહો છો.</translation>
    </message>
    <message>
        <source>Your bluntness may hurt a lot of people. You say exactly what you think, and you do not always notice the wounds you leave behind. You can be fiercely jealous and possessive, and you find it hard to trust others fully. When someone crosses you, you may hold a grudge for years and wait for the chance to get even. You tend to be secretive and suspicious, keeping your own feelings hidden while probing into the feelings of others. Your strong will can sometimes turn into a need to control every situation.</source>
        <translation>આપની સ્પષ્ટ અને કડવી વાણી ઘણા લોકોને દુઃખ પહોંચાડી શકે છે. આપ જે વિચારો છો તે બરાબર એમ જ કહી દો છો, અને પાછળ કેટલા ઘા છોડી જાઓ છો તે આપ હંમેશાં જોતા નથી. આપ અત્યંત ઈર્ષ્યાળુ હોઈ શકો છો અને આપનાં સ્વજનો પર પૂરો માલિકીભાવ રાખો છો, અને બીજાઓ પર પૂરો વિશ્વાસ કરવો આપને મુશ્કેલ લાગે છે. જ્યારે કોઈ આપનું બૂરું કરે, ત્યારે આપ વર્ષો સુધી મનમાં વેર રાખી શકો છો અને બદલો લેવાની તકની રાહ જોઈ શકો છો. આપ રહસ્યમય અને શંકાશીલ સ્વભાવના હો છો, આપની લાગણીઓ છુપાવી રાખો છો અને બીજાઓના મનનો તાગ મેળવતા રહો છો. આપની દૃઢ ઇચ્છાશક્તિ ક્યારેક દરેક પરિસ્થિતિને આપના નિયંત્રણમાં રાખવાની જીદ બની જાય છે.</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>ધન</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>રીંગણી</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>ગુરુવાર</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>ફિરોઝા</translation>
    </message>
    <message>
        <source>Aries, Leo</source>
        <translation>મેષ, સિંહ</translation>
    </message>
    <message>
        <source>Walt Disney, Winston Churchill, Mark Twain, Taylor Swift, Frank Sinatra, Jimi Hendrix, Emily Dickinson</source>
        <translation>વૉલ્ટ ડિઝની, વિન્સ્ટન ચર્ચિલ, માર્ક ટ્વેઇન, ટેલર સ્વિફ્ટ, ફ્રેન્ક સિનાત્રા, જિમી હેન્ડ્રિક્સ, એમિલી ડિકિન્સન</translation>
    </message>
    <message>
        <source>You are a happy go lucky lot who believe that tomorrow will be even better than today. You are cheerful, optimistic and full of fun, and your laughter is easy to catch. You love freedom and adventure, and you would rather travel to a new country than sit quietly at home. You are curious about other cultures, religions and ideas, and you enjoy learning for its own sake. You are honest and frank, and people value your straight answers. You are generous and broad-minded, and you accept others as they are without trying to change them. You have a strong sense of justice and will speak up when something is wrong. Sport, music, the outdoors and animals often bring you great happiness. You make new friends quickly, and your enthusiasm inspires others to aim higher. Even when luck turns against you, you pick yourself up, smile and move on to the next great adventure.</source>
        <translation>આપ મોજીલા સ્વભાવના લોકો છો, જે માને છે કે આવતીકાલ આજ કરતાં પણ વધુ સારી હશે. આપ હસમુખા, આશાવાદી અને મોજમસ્તીથી ભરેલા છો, અને આપનું હાસ્ય બીજાઓને પણ હસાવી દે છે. આપને સ્વતંત્રતા અને સાહસ ગમે છે, અને ઘરે શાંતિથી બેસી રહેવાને બદલે આપ કોઈ નવા દેશની યાત્રાએ નીકળવાનું પસંદ કરશો. બીજી સંસ્કૃતિઓ, ધર્મો અને વિચારો વિશે જાણવાની આપનામાં જિજ્ઞાસા છે, અને આપ માત્ર શીખવાના આનંદ માટે શીખો છો. આપ પ્રામાણિક અને નિખાલસ છો, અને લોકો આપના સીધા-સાચા જવાબોની કદર કરે છે. આપ ઉદાર અને વિશાળ મનના છો, અને બીજાઓને બદલવાનો પ્રયાસ કર્યા વિના તેઓ જેવા છે તેવા જ સ્વીકારો છો. આપનામાં ન્યાયની પ્રબળ ભાવના છે, અને કંઈ ખોટું થાય ત્યારે આપ અવાજ ઉઠાવો છો. રમતગમત, સંગીત, ખુલ્લી પ્રકૃતિ અને પ્રાણીઓ ઘણી વાર આપને ખૂબ આનંદ આપે છે. આપ ઝડપથી નવા મિત્રો બનાવો છો, અને આપનો ઉત્સાહ બીજાઓને ઊંચાં ધ્યેય રાખવાની પ્રેરણા આપે છે. નસીબ સાથ ન આપે ત્યારે પણ આપ પોતાને સંભાળી લો છો, સ્મિત કરો છો અને આગામી મોટા સાહસ તરફ આગળ વધો છો.</translation>
    </message>
    <message>
        <source>You may be too outspoken for your own good. You often blurt out the truth without thinking how it will land, and you may hurt someone you care about. You can be restless and careless, promising much more than you can deliver. You dislike routine and commitment, so you may walk away when things become serious. At times you take needless risks with your money, health or safety.</source>
        <translation>આપ જરૂર કરતાં વધુ સ્પષ્ટવક્તા હોઈ શકો છો, જેનાથી ક્યારેક આપને જ નુકસાન થાય છે. તેની શી અસર થશે તે વિચાર્યા વિના આપ ઘણી વાર સાચું કહી બેસો છો, અને તેનાથી આપના કોઈ પ્રિયજનને દુઃખ પહોંચી શકે છે. આપ બેચેન અને બેદરકાર હોઈ શકો છો, અને જેટલું નિભાવી શકો તેના કરતાં ઘણાં વધુ વચનો આપી બેસો છો. આપને બંધાયેલી દિનચર્યા અને કોઈ બંધનમાં બંધાવું ગમતું નથી, તેથી વાત ગંભીર બનતાં જ આપ પાછા હટી શકો છો. ક્યારેક આપ પોતાના પૈસા, સ્વાસ્થ્ય કે સલામતી બાબતે બિનજરૂરી જોખમ ઉઠાવો છો.</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>મકર</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>કથ્થઈ</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>શનિવાર</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>ગાર્નેટ</translation>
    </message>
    <message>
        <source>Taurus, Virgo</source>
        <translation>વૃષભ, કન્યા</translation>
    </message>
    <message>
        <source>Martin Luther King Jr., Elvis Presley, Stephen Hawking, David Bowie, J. R. R. Tolkien, Mel Gibson, Tiger Woods</source>
        <translation>માર્ટિન લ્યુથર કિંગ જુનિયર, એલ્વિસ પ્રેસ્લી, સ્ટીફન હૉકિંગ, ડેવિડ બોવી, જે. આર. આર. ટોલ્કિન, મેલ ગિબ્સન, ટાઇગર વુડ્સ</translation>
    </message>
    <message>
        <source>You are people with a traditional frame of mind who respect family, duty and the wisdom of experience. You are ambitious and hardworking, and you climb steadily toward your goals one step at a time. You are persevering and focused, and you do not expect success to come without effort. You are practical and responsible, so others often turn to you first to manage money, plans and people. You keep your word and take your commitments very seriously. Your dry sense of humor surprises those who know you only from a distance. You grow more relaxed and confident with age, and your later years are often your happiest. You are loyal to the few close friends you choose with care, and you build lasting things that others can rely on.</source>
        <translation>આપ પરંપરાગત વિચારસરણી ધરાવતા લોકો છો, જે પરિવાર, કર્તવ્ય અને અનુભવમાંથી મળેલી સમજનો આદર કરે છે. આપ મહત્ત્વાકાંક્ષી અને મહેનતુ છો, અને એક એક પગથિયું ચડતાં સતત આપના ધ્યેય તરફ આગળ વધતા રહો છો. આપ ખંતીલા અને એકાગ્ર છો, અને મહેનત વિના સફળતા મળી જશે એવી અપેક્ષા રાખતા નથી. આપ વ્યવહારુ અને જવાબદાર છો, તેથી પૈસા, યોજનાઓ અને લોકોને સંભાળવા માટે બીજાઓ ઘણી વાર સૌથી પહેલાં આપની તરફ જુએ છે. આપ પોતાની વાતના પાકા છો અને આપની પ્રતિબદ્ધતાઓને ખૂબ ગંભીરતાથી લો છો. આપની સૂકી, માર્મિક રમૂજ એવા લોકોને નવાઈ પમાડે છે જેઓ આપને માત્ર દૂરથી ઓળખે છે. ઉંમર સાથે આપ વધુ હળવા અને આત્મવિશ્વાસુ બનતા જાઓ છો, અને ઘણી વાર જીવનનાં પાછલાં વર્ષો જ આપનાં સૌથી સુખી વર્ષો હોય છે. સમજીવિચારીને પસંદ કરેલા આપના ગણ્યાગાંઠ્યા નજીકના મિત્રો પ્રત્યે આપ વફાદાર રહો છો, અને એવી સ્થાયી વસ્તુઓ રચો છો જેના પર બીજાઓ ભરોસો કરી શકે.</translation>
    </message>
    <message>
        <source>You are very rigid in nature and not open to new ways of doing things. You can be pessimistic and expect the worst, which may stop you from taking the chances that would pay off. You work so hard that you often forget to rest or to enjoy the people around you. You may seem cold and distant to others, because you hide your feelings behind a serious face. You can be too concerned with status, titles and money, and you may judge others by what they have achieved. When things go wrong, you tend to blame yourself harshly and find it hard to let go.</source>
        <translation>આપ સ્વભાવે ખૂબ અક્કડ છો અને કામ કરવાની નવી રીતો અપનાવવા તૈયાર હોતા નથી. આપ નિરાશાવાદી હોઈ શકો છો અને હંમેશાં ખરાબમાં ખરાબ થવાની આશંકા રાખો છો, જેથી ફાયદાકારક નીવડે એવી તકો પણ આપ ઝડપી શકતા નથી. આપ એટલી સખત મહેનત કરો છો કે ઘણી વાર આરામ કરવાનું કે આસપાસના લોકોના સાથનો આનંદ માણવાનું ભૂલી જાઓ છો. બીજાઓને આપ રૂક્ષ અને અતડા લાગી શકો છો, કારણ કે આપ પોતાની લાગણીઓ ગંભીર ચહેરા પાછળ છુપાવી રાખો છો. આપ દરજ્જા, હોદ્દા અને પૈસાને જરૂર કરતાં વધુ મહત્ત્વ આપી શકો છો, અને બીજાઓને તેમની સિદ્ધિઓ પરથી મૂલવી શકો છો. જ્યારે કંઈ ખોટું થાય, ત્યારે આપ પોતાને કઠોરતાથી દોષ આપો છો અને એ વાત ભૂલી જવી આપને મુશ્કેલ લાગે છે.</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>કુંભ</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>યુરેનસ અને શનિ</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>જાંબલી</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>કટેલા</translation>
    </message>
    <message>
        <source>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Bob Marley, Charles Dickens</source>
        <translation>વુલ્ફગેંગ એમેડિયસ મોત્સાર્ટ, અબ્રાહમ લિંકન, ચાર્લ્સ ડાર્વિન, બૉબ માર્લી, ચાર્લ્સ ડિકન્સ</translation>
    </message>
    <message>
        <source>You are magnetic in nature and people get drawn to your original ideas and friendly manner. You are independent and free-thinking, and you like to find your own way rather than follow the crowd. You are inventive and forward-looking, and you often see what the future will need before anyone else does. You care deeply about humanity and will work hard for a cause that helps many people. You are tolerant and very open-minded, and you treat everyone as an equal. You have a wide circle of acquaintances of all ages and origins. You are logical and clear-headed, and you can stay calm in a crisis. Science, technology and social change fascinate you. Your honesty and loyalty make you a true friend, and your unusual point of view keeps life interesting.</source>
        <translation>આપ સ્વભાવે ચુંબકીય વ્યક્તિત્વ ધરાવો છો, અને લોકો આપના મૌલિક વિચારો અને મૈત્રીપૂર્ણ વર્તન તરફ ખેંચાઈ આવે છે. આપ સ્વાવલંબી અને સ્વતંત્ર વિચારો ધરાવનારા છો, અને ટોળાની પાછળ ચાલવાને બદલે આપનો માર્ગ જાતે શોધવાનું પસંદ કરો છો. આપ નવી નવી શોધો કરનારા અને દૂરંદેશી છો, અને ભવિષ્યમાં શાની જરૂર પડશે તે ઘણી વાર બીજા કોઈ કરતાં પહેલાં પારખી લો છો. આપને માનવતાની ઊંડી ચિંતા છે, અને જે કાર્યથી ઘણા લોકોનું ભલું થાય તેના માટે આપ તનતોડ મહેનત કરો છો. આપ સહિષ્ણુ અને ખૂબ ખુલ્લા વિચારોના છો, અને સૌની સાથે સમાનતાથી વર્તો છો. દરેક ઉંમર અને દરેક પૃષ્ઠભૂમિના લોકોમાં આપની ઓળખાણોનું વર્તુળ ઘણું વિશાળ છે. આપ તાર્કિક અને સ્પષ્ટ વિચારવાળા છો, અને સંકટમાં પણ શાંત રહી શકો છો. વિજ્ઞાન, ટેકનોલોજી અને સામાજિક પરિવર્તન આપને ખૂબ આકર્ષે છે. આપની પ્રામાણિકતા અને વફાદારી આપને સાચા મિત્ર બનાવે છે, અને આપનો અનોખો દૃષ્ટિકોણ જીવનને રસપ્રદ બનાવી રાખે છે.</translation>
    </message>
    <message>
        <source>You do not make friends very easily inspite of your friendly manner, because you keep people at arm&apos;s length. You can seem cool and detached, more interested in ideas than feelings. You are stubborn about your opinions and may refuse to listen once you believe you are right. You like to be different and may rebel just for the sake of it. You can be unpredictable, changing plans suddenly and confusing others. At times you care more about humanity as a whole than about the people closest to you. You dislike being told what to do and may resist rules even when they are sensible. Your need for freedom can make you hard to hold on to in a relationship.</source>
        <translation>મૈત્રીપૂર્ણ વર્તન છતાં આપ બહુ સહેલાઈથી મિત્રો બનાવતા નથી, કારણ કે આપ લોકોથી એક અંતર જાળવી રાખો છો. આપ ઉદાસીન અને અલિપ્ત લાગી શકો છો, જાણે આપને લાગણીઓ કરતાં વિચારોમાં વધુ રસ હોય. આપના અભિપ્રાયો બાબતે આપ જિદ્દી છો, અને એક વાર માની લો કે આપ સાચા છો પછી કોઈનું સાંભળવાની ના પાડી શકો છો. આપને સૌથી અલગ દેખાવું ગમે છે, અને આપ માત્ર વિરોધ ખાતર પણ વિદ્રોહ કરી શકો છો. આપના વિશે અગાઉથી કંઈ કહેવું મુશ્કેલ છે, કારણ કે આપ અચાનક યોજનાઓ બદલીને બીજાઓને મૂંઝવણમાં મૂકી દો છો. ક્યારેક આપને આપના સૌથી નજીકના લોકો કરતાં સમગ્ર માનવતાની વધુ ચિંતા હોય છે. શું કરવું તે કોઈ આપને કહે એ આપને ગમતું નથી, અને નિયમો સમજદારીભર્યા હોય ત્યારે પણ આપ તેમનો વિરોધ કરી શકો છો. સ્વતંત્રતાની આપની ઝંખનાને કારણે કોઈ સંબંધમાં આપને બાંધી રાખવા મુશ્કેલ બની શકે છે.</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>મીન</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>નેપ્ચ્યુન અને ગુરુ</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>દરિયાઈ લીલો</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>એક્વામરીન</translation>
    </message>
    <message>
        <source>Albert Einstein, Steve Jobs, Elizabeth Taylor, Alexander Graham Bell, Pierre-Auguste Renoir</source>
        <translation>આલ્બર્ટ આઇન્સ્ટાઇન, સ્ટીવ જૉબ્સ, એલિઝાબેથ ટેલર, એલેક્ઝાન્ડર ગ્રેહામ બેલ, પિયર-ઑગસ્ટ રેન્વાર</translation>
    </message>
    <message>
        <source>You are very adjusting, friendly and kindhearted, and you fit easily into almost any company. You feel deeply for others and often know what a friend needs without being told. You are compassionate and generous, and you cannot turn away a person or an animal in need. You have a rich imagination and a strong artistic streak, so music, poetry, painting and film come naturally to you. You are intuitive and often trust a feeling that later proves correct. You are gentle, patient and forgiving, and you soon put old hurts behind you. Your spiritual side is strong, and you find peace in quiet moments near the water. Your romantic heart and easy charm win you many devoted friends.</source>
        <translation>આપ ખૂબ અનુકૂલનશીલ, મિલનસાર અને દયાળુ છો, અને લગભગ કોઈ પણ સંગતમાં સહેલાઈથી ભળી જાઓ છો. આપ બીજાઓનાં દુઃખ-દર્દ ઊંડાણથી અનુભવો છો, અને ઘણી વાર કહ્યા વિના જ જાણી લો છો કે કોઈ મિત્રને શું જોઈએ છે. આપ કરુણાળુ અને ઉદાર છો, અને જરૂરિયાતમંદ માણસ હોય કે પ્રાણી, આપ કોઈથી મોં ફેરવી શકતા નથી. આપની કલ્પનાશક્તિ સમૃદ્ધ છે અને આપનામાં પ્રબળ કલાત્મક વૃત્તિ છે, તેથી સંગીત, કવિતા, ચિત્રકળા અને ફિલ્મ આપને સહજ રીતે આવડે છે. આપની અંતઃસ્ફુરણા પ્રબળ છે, અને આપ ઘણી વાર એવી લાગણી પર ભરોસો કરો છો જે પાછળથી સાચી સાબિત થાય છે. આપ સૌમ્ય, ધીરજવાન અને ક્ષમાશીલ છો, અને જૂના ઘા જલદી ભૂલી જાઓ છો. આપનું આધ્યાત્મિક પાસું પ્રબળ છે, અને જળની નજીક વિતાવેલી શાંત પળોમાં આપને શાંતિ મળે છે. આપનું રોમેન્ટિક હૃદય અને સહજ આકર્ષણ આપને ઘણા સમર્પિત મિત્રો અપાવે છે.</translation>
    </message>
    <message>
        <source>You want people to sympathize with your personal troubles, and you may play the victim when life gets hard. You can be too trusting and easily taken advantage of by people who do not deserve your kindness. You tend to escape from reality into daydreams when problems need facing. You can be indecisive and vague, and you may drift without clear goals. Your moods rise and fall with the feelings of those around you.</source>
        <translation>આપ ઇચ્છો છો કે લોકો આપની અંગત મુશ્કેલીઓ પ્રત્યે સહાનુભૂતિ બતાવે, અને જીવન કઠિન બને ત્યારે આપ પોતાને બિચારા બતાવવા લાગી શકો છો. આપ જરૂર કરતાં વધુ ભરોસો કરી લો છો, અને જે લોકો આપની દયાળુતાને લાયક નથી તેઓ સહેલાઈથી આપનો લાભ ઉઠાવી શકે છે. જ્યારે સમસ્યાઓનો સામનો કરવો જરૂરી હોય, ત્યારે આપ વાસ્તવિકતાથી ભાગીને દિવાસ્વપ્નોમાં ખોવાઈ જાઓ છો. આપ અનિર્ણાયક અને અસ્પષ્ટ હોઈ શકો છો, અને સ્પષ્ટ ધ્યેય વિના એમ જ ભટકતા રહી શકો છો. આસપાસના લોકોની લાગણીઓ સાથે આપનો મૂડ પણ ચડતો-ઊતરતો રહે છે.</translation>
    </message>
    <message>
        <source>Rahu</source>
        <translation>રાહુ</translation>
    </message>
    <message>
        <source>Ketu</source>
        <translation>કેતુ</translation>
    </message>
    <message>
        <source>Lord Vishnu</source>
        <translation>ભગવાન વિષ્ણુ</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>E&amp;xit</source>
        <translation>બંધ કરો (&amp;X)</translation>
    </message>
    <message>
        <source>Beadstar icon</source>
        <translation>Beadstar આઇકન</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>મિત્રને જણાવો</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>આપનું નામ</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>હમણાં જ મિત્રને જણાવો (&amp;N)</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>આપનું ઈમેલ સરનામું</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>મિત્રનું ઈમેલ સરનામું</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>મિત્રનું નામ</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>આપનો સંદેશ</translation>
    </message>
    <message>
        <source>Download Starloom Softwares</source>
        <translation>Starloom Softwares ડાઉનલોડ કરો</translation>
    </message>
    <message>
        <source>Click Here To Visit Starloom Softwares</source>
        <translation>Starloom Softwares ની સાઇટ જુઓ</translation>
    </message>
    <message>
        <source>Software like Beadstar can only be made and kept up to date with the support of its users. The best way to give that support is to visit our forum at %1 regularly and to take an active part in its discussions.</source>
        <translation>Beadstar જેવા સોફ્ટવેર તેના ઉપયોગકર્તાઓના સહકારથી જ બની શકે છે અને અપડેટ રહી શકે છે. આ સહકાર આપવાનો શ્રેષ્ઠ માર્ગ એ છે કે આપ %1 પર અમારા ફોરમની નિયમિત મુલાકાત લો અને ત્યાંની ચર્ચાઓમાં સક્રિય રીતે ભાગ લો.</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and take part in the discussions there. Without such regular visits from users like you, this software cannot be supported or maintained. Thank you for using Beadstar.</source>
        <translation>કૃપા કરી %1 ની નિયમિત મુલાકાત લો અને ત્યાંની ચર્ચાઓમાં ભાગ લો. આપના જેવા ઉપયોગકર્તાઓની આવી નિયમિત મુલાકાતો વિના આ સોફ્ટવેરને ન તો ચાલુ રાખી શકાય, ન તેની જાળવણી થઈ શકે. Beadstar નો ઉપયોગ કરવા બદલ આભાર.</translation>
    </message>
    <message>
        <source>%1 is a free, online discussion forum for astrology and Rudraksha beads. Your regular visits there help it develop and maintain this software.</source>
        <translation>%1 જ્યોતિષ અને રુદ્રાક્ષ વિશેનું એક મફત ઓનલાઇન ચર્ચા ફોરમ છે. ત્યાં આપની નિયમિત મુલાકાતો તેને આ સોફ્ટવેર વિકસાવવામાં અને જાળવવામાં મદદ કરે છે.</translation>
    </message>
    <message>
        <source>%1 needs your help. Please visit it regularly and take an active part in its discussions, so that we can keep maintaining this software and develop more programs like it for you.</source>
        <translation>%1 ને આપની મદદની જરૂર છે. કૃપા કરી તેની નિયમિત મુલાકાત લો અને તેની ચર્ચાઓમાં સક્રિય રીતે ભાગ લો, જેથી અમે આ સોફ્ટવેરની જાળવણી કરતા રહી શકીએ અને આપના માટે તેના જેવા વધુ પ્રોગ્રામ બનાવી શકીએ.</translation>
    </message>
    <message>
        <source>Starloom Softwares makes a whole family of small, friendly programs like Beadstar: numerology and name readings, birth charts, gemstone and colour guides, daily horoscopes and calendars of auspicious days for weddings, journeys and new ventures. Every one of them is easy to use, runs on your own computer and takes only a minute to learn.
All of our programs can be downloaded and tried free of charge. Visit our software catalogue to see the complete list, read what each program does, and download the ones you like best. New programs are added every month, so come back often and see what is new for you. Enjoy!</source>
        <translation>Starloom Softwares એ Beadstar જેવા નાના, સરળ પ્રોગ્રામોનો આખો પરિવાર બનાવ્યો છે: અંકશાસ્ત્ર અને નામ પરથી ફળાદેશ, જન્મકુંડળી, રત્ન અને રંગ માર્ગદર્શિકાઓ, દૈનિક રાશિફળ અને લગ્ન, યાત્રા અને નવાં કાર્યો માટેનાં શુભ મુહૂર્તનાં કેલેન્ડર. દરેક પ્રોગ્રામ વાપરવામાં સરળ છે, આપના પોતાના કમ્પ્યુટર પર ચાલે છે અને એક મિનિટમાં શીખી શકાય છે.
અમારા બધા પ્રોગ્રામ મફતમાં ડાઉનલોડ કરીને અજમાવી શકાય છે. સંપૂર્ણ યાદી જોવા, દરેક પ્રોગ્રામ શું કરે છે તે વાંચવા અને આપને સૌથી વધુ ગમતા પ્રોગ્રામ ડાઉનલોડ કરવા અમારું સોફ્ટવેર કેટલોગ જુઓ. દર મહિને નવા પ્રોગ્રામ ઉમેરાય છે, તેથી વારંવાર આવો અને જુઓ કે આપના માટે શું નવું છે. આનંદ માણો!</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>હમણાં જ %1 ની મુલાકાત લો</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>ઈમેલ સરનામામાં સ્પેસ ન હોઈ શકે</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>ડેસ્કટોપની ભાષા</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>ભાષા:</translation>
    </message>
    <message>
        <source>Beadstar will speak the desktop&apos;s language from its next start.</source>
        <translation>આવતી વખતે શરૂ થાય ત્યારથી Beadstar ડેસ્કટોપની ભાષામાં ચાલશે.</translation>
    </message>
    <message>
        <source>Beadstar will speak %1 from its next start.</source>
        <translation>આવતી વખતે શરૂ થાય ત્યારથી Beadstar %1 ભાષામાં ચાલશે.</translation>
    </message>
    <message>
        <source>The language could not be kept.</source>
        <translation>ભાષાની પસંદગી સાચવી શકાઈ નહીં.</translation>
    </message>
</context>
<context>
    <name>LinkTexts</name>
    <message>
        <source>Any questions on Rudraksha or a sign? Ask them in our free web forum at %1.</source>
        <translation>રુદ્રાક્ષ કે રાશિના પ્રશ્નો? મફત ફોરમ %1 પર પૂછો.</translation>
    </message>
    <message>
        <source>Talk over your reading with others on our free online discussion board at %1</source>
        <translation>અમારા મફત ઓનલાઇન ચર્ચા મંચ %1 પર બીજાઓ સાથે આપના ફળાદેશની ચર્ચા કરો</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your own name, logo and web address on Beadstar and give it away to your visitors, so that each reading brings them back to you. Click here</source>
        <translation>આ સોફ્ટવેરને આપની સાઇટ માટે કો-બ્રાન્ડ કરો. Beadstar પર આપનું પોતાનું નામ, લોગો અને વેબ સરનામું મૂકીને તેને આપના મુલાકાતીઓને મફત આપો, જેથી દરેક ફળાદેશ તેમને આપની પાસે પાછા લાવે. અહીં ક્લિક કરો</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Have Beadstar fully branded as your own program, and sell it or give it away from your web site, all profits yours. Click for details.</source>
        <translation>ઘરબેઠાં વ્યવસાયની તક. Beadstar ને પૂર્ણ રીતે આપની પોતાની બ્રાન્ડનો પ્રોગ્રામ બનાવો અને આપની વેબસાઇટ પરથી તેને વેચો કે મફત આપો, બધો નફો આપનો. વિગતો માટે ક્લિક કરો.</translation>
    </message>
    <message>
        <source>Beadstar gives you the benefits of using Rudraksha beads chosen for your sun sign, with your sign&apos;s full profile and care guidance. Enter your name and birth date for a reading that you can save and reopen.</source>
        <translation>Beadstar આપની પાશ્ચાત્ય સૂર્ય રાશિ પ્રમાણે પસંદ કરેલા રુદ્રાક્ષના લાભ જણાવે છે, સાથે આપની રાશિની સંપૂર્ણ વિગતો અને સંભાળની સૂચનાઓ પણ. આપનું નામ અને જન્મ તારીખ દાખલ કરીને ફળાદેશ મેળવો, જેને આપ સાચવીને ફરી ખોલી શકો છો.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business with a fully branded copy of this software, sold under your firm&apos;s name.</source>
        <translation>ઘરબેઠાં વ્યવસાયની તક. આ સોફ્ટવેરની પૂર્ણ બ્રાન્ડેડ નકલ આપની પેઢીના નામે વેચીને આપનો પોતાનો ઇન્ટરનેટ વ્યવસાય શરૂ કરો.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>અહીં ક્લિક કરીને જુઓ: %1</translation>
    </message>
    <message>
        <source>Walt Disney, Jane Austen, Mark Twain, Winston Churchill, Ludwig van Beethoven, Emily Dickinson, Bruce Lee</source>
        <translation>વૉલ્ટ ડિઝની, જેન ઑસ્ટિન, માર્ક ટ્વેઇન, વિન્સ્ટન ચર્ચિલ, લુડવિગ વાન બીથોવન, એમિલી ડિકિન્સન, બ્રૂસ લી</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Discussion forum link</source>
        <translation>ચર્ચા ફોરમની લિંક</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>સાચવેલો ફળાદેશ ખોલો (&amp;O)</translation>
    </message>
    <message>
        <source>Open previously saved reading</source>
        <translation>સાચવેલો ફળાદેશ ખોલો</translation>
    </message>
    <message>
        <source>Enter your name and date of birth to get your Beadstar Reading!</source>
        <translation>આપનો Beadstar ફળાદેશ મેળવવા આપનું નામ અને જન્મ તારીખ દાખલ કરો!</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>વ્યક્તિગત વિગતો</translation>
    </message>
    <message>
        <source>Personal details</source>
        <translation>વ્યક્તિગત વિગતો</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>નામ</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>જન્મ તારીખ</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>જન્મની તારીખ</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>જન્મનો મહિનો</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>જન્મનું વર્ષ</translation>
    </message>
    <message>
        <source>&amp;Get My Beadstar Reading</source>
        <translation>મારો Beadstar ફળાદેશ જુઓ (&amp;G)</translation>
    </message>
    <message>
        <source>Get my Beadstar reading</source>
        <translation>મારો Beadstar ફળાદેશ જુઓ</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>ઓફર</translation>
    </message>
    <message>
        <source>Fully branded copy offer</source>
        <translation>પૂર્ણ બ્રાન્ડેડ નકલની ઓફર</translation>
    </message>
    <message>
        <source>Co-branding offer</source>
        <translation>કો-બ્રાન્ડિંગની ઓફર</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ફાઇલ (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>મદદ (&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>બહાર નીકળો (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>ઓનલાઇન મદદ (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>અમારી વેબસાઇટ જુઓ (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>સોફ્ટવેર અપડેટ તપાસો (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>સોફ્ટવેર વિશે (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>દાન કરો (&amp;D)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>તાજેતરના ફળાદેશ ખોલો (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>ખોલો… (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>સૂચિ ખાલી કરો (&amp;C)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A recent reading in File → Open Recent: %1 is its file name, %2 the person&apos;s name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language…</source>
        <translation>પ્રોગ્રામની ભાષા બદલો… (&amp;L)</translation>
    </message>
</context>
<context>
    <name>PrintableReport</name>
    <message>
        <source>the reading could not be laid out as PDF</source>
        <translation>ફળાદેશ PDF રૂપે ગોઠવી શકાયો નહીં</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>કમાન્ડ લાઇનના વિકલ્પો વિશે મદદ બતાવે છે.</translation>
    </message>
</context>
<context>
    <name>ReadingContent</name>
    <message>
        <source>Sign</source>
        <translation>રાશિ</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>તત્ત્વ</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>સ્વામી ગ્રહ</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>શુભ અંક</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>શુભ રંગ</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>શુભ દિવસ</translation>
    </message>
    <message>
        <source>Birth Stone</source>
        <translation>જન્મ રત્ન</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>સ્વભાવ</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>અનુકૂળ રાશિઓ</translation>
    </message>
    <message>
        <source>Famous Person</source>
        <translation>પ્રખ્યાત વ્યક્તિ</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>સકારાત્મક ગુણો</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>અવગુણો</translation>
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
        <translation>Beadstar ફળાદેશ (*.bsr)</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>ફાઇલ પસંદ કરો</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>PDF તરીકે સાચવો</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The reading was not saved.</source>
        <translation>ફળાદેશ સાચવાયો નહીં.</translation>
    </message>
    <message>
        <source>The reading was not exported.</source>
        <translation>ફળાદેશ PDF તરીકે સાચવાયો નહીં.</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>કૃપા કરી ફાઇલ તપાસો.</translation>
    </message>
    <message>
        <source>Export as Picture</source>
        <translation>ચિત્ર તરીકે સાચવો</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG ચિત્ર (*.png)</translation>
    </message>
    <message>
        <source>The reading was not exported as a picture.</source>
        <translation>ફળાદેશ ચિત્ર તરીકે સાચવાયો નહીં.</translation>
    </message>
</context>
<context>
    <name>ReadingPicture</name>
    <message>
        <source>the reading could not be drawn as a picture</source>
        <translation>ફળાદેશનું ચિત્ર બનાવી શકાયું નહીં</translation>
    </message>
    <message>
        <source>Recommended Rudraksha</source>
        <translation>આપના માટે રુદ્રાક્ષ</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>આપનું નામ</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>આપનું ઈમેલ સરનામું</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>આપનો સંદેશ</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>મિત્રનું નામ</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>મિત્રનું ઈમેલ સરનામું</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>કૃપા કરી અલગ અલગ ઈમેલ સરનામાં દાખલ કરો</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>કૃપા કરી સાચું ઈમેલ સરનામું દાખલ કરો</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>કૃપા કરી આપનું નામ દાખલ કરો</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>કૃપા કરી આપનો ઈમેલ દાખલ કરો</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>કૃપા કરી આપનો સંદેશ લખો</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>કૃપા કરી આપના મિત્રનું નામ દાખલ કરો</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>કૃપા કરી આપના મિત્રનો ઈમેલ દાખલ કરો</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Date of Birth: %1 %2, %3</source>
        <extracomment>The birth date: %1 is the month&apos;s name, %2 the day, %3 the year.</extracomment>
        <translation>જન્મ તારીખ: %2 %1, %3</translation>
    </message>
    <message>
        <source>Sun Sign: </source>
        <translation>પાશ્ચાત્ય સૂર્ય રાશિ: </translation>
    </message>
    <message>
        <source>Interpretation</source>
        <translation>મહત્ત્વ</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>સ્વામી ગ્રહ</translation>
    </message>
    <message>
        <source>Planet Interpretation</source>
        <translation>ગ્રહનો પ્રભાવ</translation>
    </message>
    <message>
        <source>Symbol Of</source>
        <translation>પ્રતીક</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>અંક</translation>
    </message>
    <message>
        <source>Day To Wear</source>
        <translation>ધારણ કરવાનો દિવસ</translation>
    </message>
    <message>
        <source>Mantras</source>
        <translation>મંત્રો</translation>
    </message>
    <message>
        <source>Body Parts</source>
        <translation>શરીરનાં અંગો</translation>
    </message>
    <message>
        <source>Ailments</source>
        <translation>રોગો</translation>
    </message>
    <message>
        <source>Rituals To Wear</source>
        <translation>ધારણ વિધિ</translation>
    </message>
    <message>
        <source>Rudraksha</source>
        <translation>રુદ્રાક્ષ</translation>
    </message>
    <message>
        <source>Input Details</source>
        <translation>આપની વિગતો</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>નામ: </translation>
    </message>
    <message>
        <source>Corresponding Ruling Planet: </source>
        <translation>આપની પાશ્ચાત્ય સૂર્ય રાશિનો સ્વામી ગ્રહ: </translation>
    </message>
    <message>
        <source>Corresponding Rudraksha: </source>
        <translation>આપના માટે રુદ્રાક્ષ: </translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Discussion board link</source>
        <translation>ચર્ચા મંચની લિંક</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>ફળાદેશ</translation>
    </message>
    <message>
        <source>Sun Sign Details</source>
        <translation>પાશ્ચાત્ય સૂર્ય રાશિની વિગતો</translation>
    </message>
    <message>
        <source>Beadstar Results</source>
        <translation>Beadstar ફળાદેશ</translation>
    </message>
    <message>
        <source>Beadstar results</source>
        <translation>Beadstar ફળાદેશ</translation>
    </message>
    <message>
        <source>Reading report</source>
        <translation>ફળાદેશ રિપોર્ટ</translation>
    </message>
    <message>
        <source>Sun sign details</source>
        <translation>પાશ્ચાત્ય સૂર્ય રાશિની વિગતો</translation>
    </message>
    <message>
        <source>Sun sign picture</source>
        <translation>સૂર્ય રાશિનું ચિત્ર</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>ધન</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>પૃથ્વી</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>નેપ્ચ્યુન અને ગુરુ</translation>
    </message>
    <message>
        <source>5, 7</source>
        <translation>5, 7</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>મરૂન અને કાળો</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>બુધવાર</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>એક્વામરીન</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>ચર</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>મેષ, ધન</translation>
    </message>
    <message>
        <source>Positive traits</source>
        <translation>સકારાત્મક ગુણો</translation>
    </message>
    <message>
        <source>Negative traits</source>
        <translation>અવગુણો</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>ઓફર</translation>
    </message>
    <message>
        <source>Fully branded copy offer</source>
        <translation>પૂર્ણ બ્રાન્ડેડ નકલની ઓફર</translation>
    </message>
    <message>
        <source>Co-branding offer</source>
        <translation>કો-બ્રાન્ડિંગની ઓફર</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>પાછા (&amp;B)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>પાછા</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>સાચવો (&amp;S)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>સાચવો</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ફાઇલ (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>મદદ (&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>બહાર નીકળો (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>ઓનલાઇન મદદ (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>અમારી વેબસાઇટ જુઓ (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>સોફ્ટવેર અપડેટ તપાસો (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>સોફ્ટવેર વિશે (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>દાન કરો (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>સાચવો… (&amp;S)</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language…</source>
        <translation>પ્રોગ્રામની ભાષા બદલો… (&amp;L)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not a regular file</source>
        <translation>તે સામાન્ય ફાઇલ નથી</translation>
    </message>
    <message>
        <source>the system did not say why</source>
        <translation>સિસ્ટમે કારણ જણાવ્યું નહીં</translation>
    </message>
    <message>
        <source>The settings could not be kept in %1: %2.</source>
        <translation>સેટિંગ %1 માં સાચવી શકાયાં નહીં: %2.</translation>
    </message>
</context>
<context>
    <name>SystemDesktop</name>
    <message>
        <source>The reading could not be printed.</source>
        <translation>ફળાદેશ પ્રિન્ટ થઈ શક્યો નહીં.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>આ સોફ્ટવેરનું નવું સંસ્કરણ ઉપલબ્ધ હોઈ શકે છે<byte value="xd"/>શું આપ અપડેટ માટે તપાસ કરવા માંગો છો?</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>Permission denied</source>
        <translation>પરવાનગી નથી</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>આ ક્રિયા કરવાની પરવાનગી નથી</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>ડિસ્ક પર જગ્યા બચી નથી</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>આપને ફાળવેલી ડિસ્કની જગ્યા પૂરી થઈ ગઈ છે</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>આવી કોઈ ફાઇલ કે ફોલ્ડર નથી</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>ડિસ્ક ફક્ત વાંચવા માટે છે</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>ફાઇલનું નામ બહુ લાંબું છે</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>ફાઇલ પહેલેથી અસ્તિત્વમાં છે</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>આ એક ફોલ્ડર છે</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>પાથનો એક ભાગ ફોલ્ડર નથી</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>વાંચવામાં કે લખવામાં ભૂલ થઈ</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>ફાઇલ માન્ય કદ કરતાં મોટી છે</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>તેમાંથી વાંચતો પ્રોગ્રામ બંધ થઈ ગયો છે</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>લિંકની સાંકળ બહુ લાંબી છે</translation>
    </message>
</context>
<context>
    <name>beadstar::BeadstarApp</name>
    <message>
        <source>Application is already running</source>
        <translation>આ પ્રોગ્રામ પહેલેથી ચાલી રહ્યો છે</translation>
    </message>
</context>
<context>
    <name>beadstar::MainWindow</name>
    <message>
        <source>The reading %1 is no longer there, so it has been taken off the recent readings.</source>
        <translation>ફળાદેશ %1 હવે ત્યાં નથી, તેથી તેને તાજેતરના ફળાદેશોની સૂચિમાંથી કાઢી નાખવામાં આવ્યો છે.</translation>
    </message>
</context>
<context>
    <name>beadstar::ResultWindow</name>
    <message>
        <source>&amp;Print…</source>
        <translation>પ્રિન્ટ કરો… (&amp;P)</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>પ્રિન્ટ પૂર્વાવલોકન… (&amp;V)</translation>
    </message>
    <message>
        <source>Export as P&amp;DF…</source>
        <translation>PDF તરીકે સાચવો… (&amp;D)</translation>
    </message>
    <message>
        <source>Export as Pict&amp;ure…</source>
        <translation>ચિત્ર તરીકે સાચવો… (&amp;U)</translation>
    </message>
</context>
</TS>
