<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="te">
<context>
    <name>AboutDialog</name>
    <message>
        <source>OK</source>
        <translation>సరే</translation>
    </message>
    <message>
        <source>Beadstar icon</source>
        <translation>Beadstar చిహ్నం</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>మరిన్ని వివరాలు</translation>
    </message>
    <message>
        <source>Fully branded copy details</source>
        <translation>పూర్తి బ్రాండెడ్ కాపీ వివరాలు</translation>
    </message>
    <message>
        <source>Maker home page link</source>
        <translation>తయారీదారు హోమ్ పేజీ లింక్</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>విభాజకం</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>The file %1 could not be created: %2.</source>
        <translation>%1 అనే ఫైలును సృష్టించడం సాధ్యం కాలేదు: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>%1 అనే ఫైలులో రాయడం సాధ్యం కాలేదు: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be replaced: %2.</source>
        <translation>%1 అనే ఫైలును భర్తీ చేయడం సాధ్యం కాలేదు: %2.</translation>
    </message>
    <message>
        <source>no program reads from it</source>
        <translation>దాని నుండి చదివే ప్రోగ్రామ్ ఏదీ లేదు</translation>
    </message>
    <message>
        <source>it is a link that another user left in a shared folder</source>
        <translation>అది ఉమ్మడి ఫోల్డర్‌లో మరో వినియోగదారు ఉంచిన లింక్</translation>
    </message>
</context>
<context>
    <name>BirthDetails</name>
    <message>
        <source>Please Enter Your Name</source>
        <translation>దయచేసి మీ పేరు నమోదు చేయండి</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>దయచేసి సరైన తేదీ లేదా నెల ఎంచుకోండి!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>దయచేసి సరైన తేదీ లేదా నెల ఎంచుకోండి !</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Please enter the birth date as YYYY-MM-DD.</source>
        <translation>దయచేసి పుట్టిన తేదీని YYYY-MM-DD రూపంలో ఇవ్వండి.</translation>
    </message>
    <message>
        <source>The birth year must lie between %1 and %2.</source>
        <translation>పుట్టిన సంవత్సరం %1 నుండి %2 మధ్య ఉండాలి.</translation>
    </message>
    <message>
        <source>The person&apos;s name.</source>
        <translation>వ్యక్తి పేరు.</translation>
    </message>
    <message>
        <source>The birth date, as YYYY-MM-DD.</source>
        <translation>పుట్టిన తేదీ, YYYY-MM-DD రూపంలో.</translation>
    </message>
    <message>
        <source>Write the reading as a PDF file instead of text.</source>
        <translation>ఫలితాన్ని టెక్స్ట్‌గా కాకుండా PDF ఫైలుగా రాయండి.</translation>
    </message>
    <message>
        <source>A saved reading (.bsr) to open.</source>
        <translation>తెరవవలసిన భద్రపరచిన ఫలితం (.bsr).</translation>
    </message>
    <message>
        <source>Please give both --name and --birth-date.</source>
        <translation>దయచేసి --name మరియు --birth-date రెండూ ఇవ్వండి.</translation>
    </message>
    <message>
        <source>Only one saved reading can be opened at a time.</source>
        <translation>ఒకేసారి ఒక్క భద్రపరచిన ఫలితాన్ని మాత్రమే తెరవగలరు.</translation>
    </message>
    <message>
        <source>A saved reading is opened in the program&apos;s windows, not with --name.</source>
        <translation>భద్రపరచిన ఫలితం ప్రోగ్రామ్ విండోలలో తెరుచుకుంటుంది, --name తో కాదు.</translation>
    </message>
    <message>
        <source>The reading was not written: %1</source>
        <translation>ఫలితాన్ని రాయడం సాధ్యం కాలేదు: %1</translation>
    </message>
    <message>
        <source>The language of the reading and the windows: %1.</source>
        <translation>ఫలితం మరియు విండోల భాష: %1.</translation>
    </message>
    <message>
        <source>Beadstar does not speak &quot;%1&quot;; it speaks %2.</source>
        <translation>Beadstar లో &quot;%1&quot; భాష లేదు; అందుబాటులో ఉన్న భాషలు: %2.</translation>
    </message>
    <message>
        <source>Please give a file name after --pdf, or - for standard output.</source>
        <translation>దయచేసి --pdf తర్వాత ఫైలు పేరు ఇవ్వండి, లేదా ప్రామాణిక అవుట్‌పుట్ కోసం - ఇవ్వండి.</translation>
    </message>
    <message>
        <source>Standard output could not be written: %1.</source>
        <translation>ప్రామాణిక అవుట్‌పుట్‌లో రాయడం సాధ్యం కాలేదు: %1.</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>DISPLAY, WAYLAND_DISPLAY రెండూ సెట్ చేయబడలేదు</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <translation>%1 సెట్ చేయబడలేదు</translation>
    </message>
    <message>
        <source>no display could be reached</source>
        <translation>ఏ డిస్‌ప్లేనూ చేరుకోవడం సాధ్యం కాలేదు</translation>
    </message>
    <message>
        <source>Please give either --pdf or --png, not both.</source>
        <translation>దయచేసి --pdf లేదా --png లో ఒకటి మాత్రమే ఇవ్వండి, రెండూ కాదు.</translation>
    </message>
    <message>
        <source>Please give a file name after --png, or - for standard output.</source>
        <translation>దయచేసి --png తర్వాత ఫైలు పేరు ఇవ్వండి, లేదా ప్రామాణిక అవుట్‌పుట్ కోసం - ఇవ్వండి.</translation>
    </message>
    <message>
        <source>Write the reading as a PNG picture to share.</source>
        <translation>ఫలితాన్ని పంచుకోవడానికి PNG చిత్రంగా రాయండి.</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters.</source>
        <translation>పేరులో గరిష్ఠంగా %1 అక్షరాలు ఉండవచ్చు.</translation>
    </message>
    <message>
        <source>Cannot show the windows: %1; without a display, beadstar --name NAME --birth-date YYYY-MM-DD prints a reading as text, with --pdf FILE added writes it as a PDF file, and with --png FILE added as a picture.</source>
        <translation>విండోలను చూపించడం సాధ్యం కాదు: %1; డిస్‌ప్లే లేకుండా beadstar --name NAME --birth-date YYYY-MM-DD ఫలితాన్ని టెక్స్ట్‌గా ఇస్తుంది, దానికి --pdf FILE జోడిస్తే దాన్ని PDF ఫైలుగా, --png FILE జోడిస్తే చిత్రంగా రాస్తుంది.</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>You like to be the center of attraction and feel most alive when others notice you. You are a born leader who takes charge and inspires people to follow. You are determined, and once you set a goal you pursue it with confidence until you reach it. Your warmth and pride make you stand out.</source>
        <translation>మీరు అందరి దృష్టికి కేంద్రంగా ఉండాలని ఇష్టపడతారు, ఇతరులు మిమ్మల్ని గమనించినప్పుడు మీరు అత్యంత ఉత్సాహంగా ఉంటారు. మీరు బాధ్యత చేపట్టి, ఇతరులు మిమ్మల్ని అనుసరించేలా ప్రేరేపించే పుట్టుకతోనే నాయకులు. మీరు దృఢ సంకల్పం గలవారు, ఒకసారి లక్ష్యం పెట్టుకుంటే దాన్ని చేరుకునే వరకు ఆత్మవిశ్వాసంతో కృషి చేస్తారు. మీ ఆప్యాయత, ఆత్మగౌరవం మిమ్మల్ని అందరిలో ప్రత్యేకంగా నిలుపుతాయి.</translation>
    </message>
    <message>
        <source>You are the silent types who think before you speak and act. You are caring and helpful, and you quietly look after the needs of the people around you. You have a strong spiritual side and an artistic gift that shows in all that you create.</source>
        <translation>మీరు మాట్లాడే ముందు, ఏదైనా చేసే ముందు ఆలోచించే మౌన స్వభావులు. మీరు ఇతరుల పట్ల శ్రద్ధ చూపేవారు, సహాయం చేసేవారు; మీ చుట్టూ ఉన్నవారి అవసరాలను నిశ్శబ్దంగా చూసుకుంటారు. మీలో బలమైన ఆధ్యాత్మిక కోణం ఉంది, మీరు సృష్టించే ప్రతిదానిలోనూ కనిపించే కళాత్మక ప్రతిభ ఉంది.</translation>
    </message>
    <message>
        <source>You have a lot of energy and enthusiasm for whatever you decide to take on. You love to start new projects and are always the first to volunteer for a tough task. Challenges excite you rather than frighten you, and you often do your best work when the odds are against you.</source>
        <translation>మీరు ఏ పని చేపట్టాలని నిర్ణయించుకున్నా, దాని పట్ల మీలో ఎంతో శక్తి, ఉత్సాహం ఉంటాయి. కొత్త పనులు ప్రారంభించడం మీకు చాలా ఇష్టం, కష్టమైన పనికి ముందుకు వచ్చేవారిలో మీరు ఎప్పుడూ మొదటివారు. సవాళ్లు మిమ్మల్ని భయపెట్టవు, ఉత్తేజపరుస్తాయి; పరిస్థితులు మీకు ప్రతికూలంగా ఉన్నప్పుడే తరచుగా మీరు మీ అత్యుత్తమ పనిని చేసి చూపిస్తారు.</translation>
    </message>
    <message>
        <source>You are very methodical and go by the book, planning each step before you take it. You are analytical and like to examine any problem from every possible angle. Your sharp intellect and love of learning make you a clear thinker and a trusted adviser.</source>
        <translation>మీరు ప్రతి పనినీ ఎంతో క్రమపద్ధతిగా, నియమాల ప్రకారం చేస్తారు, ప్రతి అడుగు వేసే ముందు దానికి ప్రణాళిక వేసుకుంటారు. మీది విశ్లేషణాత్మక బుద్ధి, ఏ సమస్యనైనా సాధ్యమైన ప్రతి కోణం నుండి పరిశీలించడం మీకు ఇష్టం. మీ పదునైన తెలివి, నేర్చుకోవాలనే తపన మిమ్మల్ని స్పష్టంగా ఆలోచించే వ్యక్తిగా, నమ్మదగిన సలహాదారుగా నిలుపుతాయి.</translation>
    </message>
    <message>
        <source>You will know the answers to all the questions your friends bring to you, because you read widely and remember what you learn. You are optimistic and can see the good in every situation. Your wisdom, fairness and generosity make you a shining example for others to follow.</source>
        <translation>మీ స్నేహితులు మీ దగ్గరికి తెచ్చే ప్రశ్నలన్నిటికీ మీకు సమాధానాలు తెలిసి ఉంటాయి, ఎందుకంటే మీరు విస్తృతంగా చదువుతారు, నేర్చుకున్నది గుర్తుంచుకుంటారు. మీరు ఆశావాదులు, ప్రతి పరిస్థితిలోనూ మంచిని చూడగలరు. మీ జ్ఞానం, న్యాయబుద్ధి, ఉదారత మిమ్మల్ని ఇతరులు అనుసరించదగిన చక్కని ఆదర్శంగా నిలుపుతాయి.</translation>
    </message>
    <message>
        <source>You are the fun people who love enjoying life to the full. You have a keen eye for beauty and always keep up with the latest fashion. You appreciate luxury, fine dining and elegant surroundings, and you bring charm and laughter to every gathering.</source>
        <translation>మీరు జీవితాన్ని నిండుగా ఆస్వాదించడానికి ఇష్టపడే సరదా మనుషులు. అందాన్ని గుర్తించే చక్కని దృష్టి మీకు ఉంది, మీరు ఎప్పుడూ సరికొత్త ఫ్యాషన్‌ను అనుసరిస్తారు. విలాసాలు, రుచికరమైన భోజనం, సొగసైన పరిసరాలు మీకు ఇష్టం; ప్రతి సమావేశానికీ మీరు ఆకర్షణను, నవ్వులను తీసుకువస్తారు.</translation>
    </message>
    <message>
        <source>You are very reliable and solid people. You are disciplined and patient, and you finish what you begin. Your practical approach to life helps you create lasting security. Others know they can always depend on you.</source>
        <translation>మీరు ఎంతో నమ్మదగిన, స్థిరమైన వ్యక్తులు. మీరు క్రమశిక్షణ, ఓర్పు గలవారు; మొదలుపెట్టిన పనిని పూర్తి చేస్తారు. జీవితం పట్ల మీ ఆచరణాత్మక దృక్పథం మీకు శాశ్వతమైన భద్రతను ఏర్పరచుకోవడానికి సహాయపడుతుంది. మీపై ఎప్పుడైనా ఆధారపడవచ్చని ఇతరులకు తెలుసు.</translation>
    </message>
    <message>
        <source>One Mukhi Rudraksha</source>
        <translation>ఏకముఖి రుద్రాక్ష</translation>
    </message>
    <message>
        <source>This is also known as Chandramukhi rudraksha as it is shaped like a half moon. The round one mukhi bead is truly rare, and the half moon form is the one most often worn. It is the symbol of Lord Shiva, the Supreme Creator, and stands for pure consciousness. The wearer gains a deep interest in spirituality and meditation and slowly rises above worldly desires and fears. It is believed to bring prosperity, wealth and respect, while teaching detachment from the things which money can buy.</source>
        <translation>ఇది అర్ధచంద్రాకారంలో ఉండటం వల్ల దీనిని చంద్రముఖి రుద్రాక్ష అని కూడా అంటారు. గుండ్రని ఏకముఖి రుద్రాక్ష నిజంగా అరుదైనది, ఎక్కువగా ధరించేది అర్ధచంద్రాకార రుద్రాక్షనే. ఇది పరమ సృష్టికర్త అయిన పరమశివుని ప్రతీక, స్వచ్ఛమైన చైతన్యానికి సంకేతం. దీనిని ధరించినవారికి ఆధ్యాత్మికత, ధ్యానం పట్ల లోతైన ఆసక్తి కలుగుతుంది, వారు క్రమంగా లౌకిక కోరికలకు, భయాలకు అతీతులవుతారు. ఇది సంపద, ఐశ్వర్యం, గౌరవం తెస్తుందని, అదే సమయంలో డబ్బుతో కొనగలిగే వస్తువుల పట్ల నిర్లిప్తతను నేర్పుతుందని నమ్ముతారు.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>సూర్యుడు</translation>
    </message>
    <message>
        <source>Lord Shiva</source>
        <translation>పరమశివుడు</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>సోమవారం</translation>
    </message>
    <message>
        <source>Aum Hreem Namah. Om Namah Shivaya</source>
        <translation>ఓం హ్రీం నమః. ఓం నమః శివాయ</translation>
    </message>
    <message>
        <source>Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes</source>
        <translation>థైమస్ గ్రంథి , గుండె, వెన్నెముక, డయాఫ్రమ్, సిరలు, రక్తం, కళ్లు</translation>
    </message>
    <message>
        <source>Chronic Asthma, TB, Paralysis, Heart Problems, Mental Anxiety, Eye problems, Bone Pain, Headache</source>
        <translation>దీర్ఘకాలిక ఉబ్బసం, క్షయ, పక్షవాతం, గుండె సమస్యలు, మానసిక ఆందోళన, కంటి సమస్యలు, ఎముకల నొప్పి, తలనొప్పి</translation>
    </message>
    <message>
        <source>This should be capped with gold or silver and worn around the neck.</source>
        <translation>దీనికి బంగారం లేదా వెండి తొడుగు వేయించి మెడలో ధరించాలి.</translation>
    </message>
    <message>
        <source>Two Mukhi Rudraksha</source>
        <translation>ద్విముఖి రుద్రాక్ష</translation>
    </message>
    <message>
        <source>This bead should be worn by people who face difficult relationships with a partner, a parent or a friend. It represents the union of Lord Shiva and Parvati and brings harmony between two people. It helps those who suffer from sleeplessness to find restful nights and a calmer mind. Kept in the home, it strengthens family unity and brings husband and wife closer together.</source>
        <translation>జీవిత భాగస్వామి, తల్లిదండ్రులు లేదా స్నేహితులతో సంబంధాలలో ఇబ్బందులు ఎదుర్కొంటున్నవారు ఈ రుద్రాక్షను ధరించాలి. ఇది శివపార్వతుల కలయికకు ప్రతీక, ఇద్దరు వ్యక్తుల మధ్య సామరస్యాన్ని తెస్తుంది. నిద్రలేమితో బాధపడేవారికి ఇది ప్రశాంతమైన రాత్రులను, నెమ్మదైన మనస్సును అందించడంలో సహాయపడుతుంది. ఇంట్లో ఉంచితే ఇది కుటుంబ ఐక్యతను బలపరుస్తుంది, భార్యాభర్తలను మరింత దగ్గర చేస్తుంది.</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>చంద్రుడు</translation>
    </message>
    <message>
        <source>ArdhaNareeshwara</source>
        <translation>అర్ధనారీశ్వరుడు</translation>
    </message>
    <message>
        <source>Aum Namah</source>
        <translation>ఓం నమః</translation>
    </message>
    <message>
        <source>Breasts, Stomach, Lymphatic System, Non Blood fluid systems, Perspiration, Sympathetic Nervous System, Saliva</source>
        <translation>స్తనాలు, జీర్ణాశయం, శోషరస వ్యవస్థ, రక్తేతర ద్రవ వ్యవస్థలు, చెమట, సింపథెటిక్ నాడీ వ్యవస్థ, లాలాజలం</translation>
    </message>
    <message>
        <source>Impotency, Lack of Concentration, Renal Failure, Stress, Anxiety, Depression, Eye Problems, Mental Instability, Hysteria, Intestinal Disorder</source>
        <translation>నపుంసకత్వం, ఏకాగ్రత లోపం, మూత్రపిండాల వైఫల్యం, ఒత్తిడి, ఆందోళన, కుంగుబాటు, కంటి సమస్యలు, మానసిక అస్థిరత, హిస్టీరియా, పేగు సంబంధిత రుగ్మత</translation>
    </message>
    <message>
        <source>Take three beads of 2 mukhi rudraksha and tie them on a red thread. Touch them to the idols of Lord Shiva and Parvati by chanting the mantra and then wear them around your neck.</source>
        <translation>2 ముఖి రుద్రాక్షలు మూడు తీసుకుని ఎర్రని దారానికి కట్టండి. మంత్రం జపిస్తూ వాటిని శివపార్వతుల విగ్రహాలకు తాకించి, ఆ తర్వాత మెడలో ధరించండి.</translation>
    </message>
    <message>
        <source>Three Mukhi Rudraksha</source>
        <translation>త్రిముఖి రుద్రాక్ష</translation>
    </message>
    <message>
        <source>This is the symbol of Lord Brahma, Vishnu and Mahesh, and it is also linked with Agni, the god of fire. It burns away past mistakes and brings relief from mental illness, guilt and sadness. The wearer becomes more confident and finds lasting happiness. It also sharpens the mind and grants wisdom to those who seek it.</source>
        <translation>ఇది బ్రహ్మ, విష్ణు, మహేశ్వరుల ప్రతీక, అగ్నిదేవునితో కూడా దీనికి సంబంధం ఉంది. ఇది గత తప్పులను దహించివేసి, మానసిక వ్యాధి, అపరాధ భావం, విచారం నుండి ఉపశమనం కలిగిస్తుంది. దీనిని ధరించినవారు మరింత ఆత్మవిశ్వాసం పొంది, శాశ్వతమైన ఆనందాన్ని పొందుతారు. ఇది బుద్ధిని కూడా పదును పెడుతుంది, జ్ఞానాన్ని కోరేవారికి జ్ఞానాన్ని ప్రసాదిస్తుంది.</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>కుజుడు</translation>
    </message>
    <message>
        <source>God Agni</source>
        <translation>అగ్నిదేవుడు</translation>
    </message>
    <message>
        <source>Aum Kleem Namah, Om Namah Shivaya</source>
        <translation>ఓం క్లీం నమః, ఓం నమః శివాయ</translation>
    </message>
    <message>
        <source>Adrenal Glands, Sex Glands, Red Blood Cells, Stomach Disorders, Blood Pressure Disorders</source>
        <translation>అడ్రినల్ గ్రంథులు, లైంగిక గ్రంథులు, ఎర్ర రక్త కణాలు, జీర్ణాశయ రుగ్మతలు, రక్తపోటు రుగ్మతలు</translation>
    </message>
    <message>
        <source>Depression, Schizophrenia, Psychosis, Blood Pressure, Menstruation, Mood Swings, Fever, Jaundice</source>
        <translation>కుంగుబాటు, స్కిజోఫ్రీనియా, మనోవైకల్యం, రక్తపోటు, రుతుక్రమ సమస్యలు, మానసిక స్థితిలో హెచ్చుతగ్గులు, జ్వరం, కామెర్లు</translation>
    </message>
    <message>
        <source>Take three beads of 3 mukhi rudraksha, wash it with Ganga Jal and unboiled milk. Wear them around your neck by chanting the mantra.</source>
        <translation>3 ముఖి రుద్రాక్షలు మూడు తీసుకుని, గంగాజలంతో, పచ్చి పాలతో కడగండి. మంత్రం జపిస్తూ వాటిని మెడలో ధరించండి.</translation>
    </message>
    <message>
        <source>Four Mukhi Rudraksha</source>
        <translation>చతుర్ముఖి రుద్రాక్ష</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Mercury. It stands for Lord Brahma, the creator, and the four Vedas. It is very good for students and teachers, as it improves memory, learning and speech. Writers and scientists also benefit from it. It encourages logical thinking and clear expression and helps the wearer overcome dullness of mind.</source>
        <translation>ఈ రుద్రాక్ష బుధ గ్రహ దుష్ప్రభావాలకు పరిహారమని చెబుతారు. ఇది సృష్టికర్త అయిన బ్రహ్మదేవునికి, నాలుగు వేదాలకు ప్రతీక. ఇది జ్ఞాపకశక్తిని, నేర్చుకునే సామర్థ్యాన్ని, వాక్కును మెరుగుపరుస్తుంది కాబట్టి విద్యార్థులకు, ఉపాధ్యాయులకు ఎంతో మంచిది. రచయితలు, శాస్త్రవేత్తలు కూడా దీని వల్ల ప్రయోజనం పొందుతారు. ఇది తార్కిక ఆలోచనను, స్పష్టమైన వ్యక్తీకరణను ప్రోత్సహిస్తుంది, ధరించినవారు మానసిక మందకొడితనాన్ని అధిగమించడానికి సహాయపడుతుంది.</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>బుధుడు</translation>
    </message>
    <message>
        <source>God Brahma</source>
        <translation>బ్రహ్మదేవుడు</translation>
    </message>
    <message>
        <source>Aum Hreem Namah</source>
        <translation>ఓం హ్రీం నమః</translation>
    </message>
    <message>
        <source>Arms, Brain Disorders, Hands, Lungs, Sensory organs, Thyroid Glands</source>
        <translation>బాహువులు, మెదడు రుగ్మతలు, చేతులు, ఊపిరితిత్తులు, జ్ఞానేంద్రియాలు, థైరాయిడ్ గ్రంథులు</translation>
    </message>
    <message>
        <source>Blood Circulation, Cough, Brain Disorders, Asthma, Respiratory Problems, Paralysis</source>
        <translation>రక్త ప్రసరణ సమస్యలు, దగ్గు, మెదడు రుగ్మతలు, ఉబ్బసం, శ్వాసకోశ సమస్యలు, పక్షవాతం</translation>
    </message>
    <message>
        <source>Take three beads of 4 mukhi rudraksha, wash it with Ganga Jal and unboiled milk and then paint it with sandalwood paste. Wear them around your neck by chanting the mantra.</source>
        <translation>4 ముఖి రుద్రాక్షలు మూడు తీసుకుని, గంగాజలంతో, పచ్చి పాలతో కడిగి, ఆ తర్వాత వాటికి చందనం పూయండి. మంత్రం జపిస్తూ వాటిని మెడలో ధరించండి.</translation>
    </message>
    <message>
        <source>Five Mukhi Rudraksha</source>
        <translation>పంచముఖి రుద్రాక్ష</translation>
    </message>
    <message>
        <source>This is the most common rudraksh. This bead represents Kalagni Rudra, a form of Lord Shiva, and its five faces stand for the five elements of earth, water, fire, air and ether. It is believed to wash away the five sins of lust, anger, greed, attachment and ego. A rosary of 108 such beads is used for meditation and the chanting of mantras, and brings peace and good health.</source>
        <translation>ఇది అత్యంత సాధారణంగా లభించే రుద్రాక్ష. ఈ రుద్రాక్ష పరమశివుని రూపమైన కాలాగ్ని రుద్రునికి ప్రతీక, దీని ఐదు ముఖాలు భూమి, జలం, అగ్ని, వాయువు, ఆకాశం అనే పంచభూతాలకు సంకేతాలు. ఇది కామం, క్రోధం, లోభం, మోహం, అహంకారం అనే ఐదు పాపాలను కడిగివేస్తుందని నమ్ముతారు. ఇలాంటి 108 రుద్రాక్షల మాలను ధ్యానానికి, మంత్ర జపానికి ఉపయోగిస్తారు, ఇది శాంతిని, మంచి ఆరోగ్యాన్ని ఇస్తుంది.</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>గురువు</translation>
    </message>
    <message>
        <source>Liver, Gallbladder, Pituitary Glands, Blood Pressure Disorders</source>
        <translation>కాలేయం, పిత్తాశయం, పిట్యూటరీ గ్రంథులు, రక్తపోటు రుగ్మతలు</translation>
    </message>
    <message>
        <source>Blood Pressure, Mental Instability, Obesity, Heart Problems, Stress, Anger Management, Diabetes, Piles, Neurotic Problems, Constipation</source>
        <translation>రక్తపోటు, మానసిక అస్థిరత, స్థూలకాయం, గుండె సమస్యలు, ఒత్తిడి, అతి కోపం, మధుమేహం, మొలలు, మానసిక నాడీ సమస్యలు, మలబద్ధకం</translation>
    </message>
    <message>
        <source>Take five beads of 5 mukhi rudraksha and tie them on a red thread. Touch them to the Shivalinga by chanting the mantra and then wear them around your neck.</source>
        <translation>5 ముఖి రుద్రాక్షలు ఐదు తీసుకుని ఎర్రని దారానికి కట్టండి. మంత్రం జపిస్తూ వాటిని శివలింగానికి తాకించి, ఆ తర్వాత మెడలో ధరించండి.</translation>
    </message>
    <message>
        <source>Six Mukhi Rudraksha</source>
        <translation>షణ్ముఖి రుద్రాక్ష</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Venus. It improves relationships and brings love, trust and harmony to married life. It also awakens creativity and helps artists, designers and performers.</source>
        <translation>ఈ రుద్రాక్ష శుక్ర గ్రహ దుష్ప్రభావాలకు పరిహారమని చెబుతారు. ఇది సంబంధాలను మెరుగుపరుస్తుంది, వైవాహిక జీవితంలో ప్రేమను, నమ్మకాన్ని, సామరస్యాన్ని తెస్తుంది. ఇది సృజనాత్మకతను కూడా మేల్కొలుపుతుంది, కళాకారులకు, డిజైనర్లకు, ప్రదర్శన కళాకారులకు సహాయపడుతుంది.</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>శుక్రుడు</translation>
    </message>
    <message>
        <source>Lord Kartikeya</source>
        <translation>కార్తికేయ స్వామి</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah</source>
        <translation>ఓం హ్రీం హుం నమః</translation>
    </message>
    <message>
        <source>Neck, Kidneys, Throat, sexual organs, Thyroid Glands</source>
        <translation>మెడ, మూత్రపిండాలు, గొంతు, జననేంద్రియాలు, థైరాయిడ్ గ్రంథులు</translation>
    </message>
    <message>
        <source>Epilepsy, Gynecological Problem, Hysteria, Reproductive Problems</source>
        <translation>మూర్ఛ, స్త్రీ సంబంధ వ్యాధులు, హిస్టీరియా, సంతానోత్పత్తి సమస్యలు</translation>
    </message>
    <message>
        <source>Take three beads of 6 mukhi rudraksha and tie them on a red thread. You can wear them on your right hand.</source>
        <translation>6 ముఖి రుద్రాక్షలు మూడు తీసుకుని ఎర్రని దారానికి కట్టండి. వాటిని మీరు కుడి చేతికి ధరించవచ్చు.</translation>
    </message>
    <message>
        <source>Seven Mukhi Rudraksha</source>
        <translation>సప్తముఖి రుద్రాక్ష</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Saturn. It is blessed by Goddess Mahalaxmi, the giver of riches, and protects the health of the wearer. It is believed to bring name and fame, steady wealth and good fortune in business and trade.</source>
        <translation>ఈ రుద్రాక్ష శని గ్రహ దుష్ప్రభావాలకు పరిహారమని చెబుతారు. దీనికి సంపదలను ప్రసాదించే మహాలక్ష్మీ దేవి అనుగ్రహం ఉంది, ఇది ధరించినవారి ఆరోగ్యాన్ని కాపాడుతుంది. ఇది పేరుప్రఖ్యాతులను, స్థిరమైన సంపదను, వ్యాపార వాణిజ్యాలలో అదృష్టాన్ని తెస్తుందని నమ్ముతారు.</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>శని</translation>
    </message>
    <message>
        <source>Goddess Mahalaxmi</source>
        <translation>మహాలక్ష్మీ దేవి</translation>
    </message>
    <message>
        <source>Aum Hum Namah</source>
        <translation>ఓం హుం నమః</translation>
    </message>
    <message>
        <source>Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands, Impotency</source>
        <translation>ప్లీహం, అస్థిపంజర వ్యవస్థ, మృదులాస్థి, చర్మం, పిట్యూటరీ గ్రంథులు, నపుంసకత్వం</translation>
    </message>
    <message>
        <source>Asthma, Pharyngitis, Impotency, Respiratory Disorder</source>
        <translation>ఉబ్బసం, గొంతు వాపు, నపుంసకత్వం, శ్వాసకోశ రుగ్మత</translation>
    </message>
    <message>
        <source>Take three beads of 7 mukhi rudraksha and tie them on a red thread. Wear them around your neck or keep in your locker.</source>
        <translation>7 ముఖి రుద్రాక్షలు మూడు తీసుకుని ఎర్రని దారానికి కట్టండి. వాటిని మెడలో ధరించండి లేదా మీ లాకర్‌లో ఉంచండి.</translation>
    </message>
    <message>
        <source>Eight Mukhi Rudraksha</source>
        <translation>అష్టముఖి రుద్రాక్ష</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Rahu. It is blessed by Lord Ganesh, the remover of obstacles. It brings stability of mind and clears confusion, doubt and fear. It also protects its wearer from litigation, from hidden enemies and from needless delays in success.</source>
        <translation>ఈ రుద్రాక్ష రాహు దుష్ప్రభావాలకు పరిహారమని చెబుతారు. దీనికి విఘ్నాలను తొలగించే వినాయకుని అనుగ్రహం ఉంది. ఇది మనస్సుకు స్థిరత్వాన్ని ఇస్తుంది, గందరగోళం, సందేహం, భయం తొలగిస్తుంది. ఇది ధరించినవారిని కోర్టు వ్యాజ్యాల నుండి, రహస్య శత్రువుల నుండి, విజయంలో అనవసరమైన జాప్యాల నుండి కూడా కాపాడుతుంది.</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>వర్తించదు</translation>
    </message>
    <message>
        <source>Lord Ganesh</source>
        <translation>వినాయకుడు</translation>
    </message>
    <message>
        <source>Aum Hum Namah, Om Ganeshaya Namah</source>
        <translation>ఓం హుం నమః, ఓం గణేశాయ నమః</translation>
    </message>
    <message>
        <source>Lungs , Feet, Skin, Eyes</source>
        <translation>ఊపిరితిత్తులు , పాదాలు, చర్మం, కళ్లు</translation>
    </message>
    <message>
        <source>Stomachache, Stress, Skin diseases, Anxiety, Sleep Disorders</source>
        <translation>కడుపు నొప్పి, ఒత్తిడి, చర్మ వ్యాధులు, ఆందోళన, నిద్ర రుగ్మతలు</translation>
    </message>
    <message>
        <source>Wear only one bead of 8 mukhi rudraksh on thread / gold / silver.</source>
        <translation>8 ముఖి రుద్రాక్ష ఒక్కటి మాత్రమే దారం / బంగారం / వెండిలో ధరించండి.</translation>
    </message>
    <message>
        <source>Nine Mukhi Rudraksha</source>
        <translation>నవముఖి రుద్రాక్ష</translation>
    </message>
    <message>
        <source>This bead improves mental activity. This bead controls the nine senses and is blessed by the nine forms of Goddess Durga, who grant the wearer power, courage and fearlessness. It improves concentration and steadies a wandering mind. It also reduces the ill effects of Ketu and brings success in every new endeavor.</source>
        <translation>ఈ రుద్రాక్ష మానసిక చురుకుదనాన్ని పెంచుతుంది. ఈ రుద్రాక్ష తొమ్మిది ఇంద్రియాలను నియంత్రిస్తుంది, దీనికి దుర్గాదేవి తొమ్మిది రూపాల అనుగ్రహం ఉంది; ఆ రూపాలు ధరించినవారికి శక్తిని, ధైర్యాన్ని, నిర్భయత్వాన్ని ప్రసాదిస్తాయి. ఇది ఏకాగ్రతను పెంచుతుంది, చంచలమైన మనస్సును స్థిరపరుస్తుంది. ఇది కేతు దుష్ప్రభావాలను కూడా తగ్గిస్తుంది, ప్రతి కొత్త ప్రయత్నంలో విజయం తెస్తుంది.</translation>
    </message>
    <message>
        <source>Goddess Durga</source>
        <translation>దుర్గాదేవి</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah,Nav Durgayai Namah</source>
        <translation>ఓం హ్రీం హుం నమః,నవదుర్గాయై నమః</translation>
    </message>
    <message>
        <source>Lungs , Skin, Eyes</source>
        <translation>ఊపిరితిత్తులు , చర్మం, కళ్లు</translation>
    </message>
    <message>
        <source>Skin Problems, Body Pain, Fever, Bowel Problems</source>
        <translation>చర్మ సమస్యలు, ఒళ్లు నొప్పులు, జ్వరం, పేగు సమస్యలు</translation>
    </message>
    <message>
        <source>Wear only one bead of 9 mukhi rudraksh capped with gold or silver on a red thread.</source>
        <translation>9 ముఖి రుద్రాక్ష ఒక్కటి మాత్రమే బంగారం లేదా వెండి తొడుగుతో ఎర్రని దారంలో ధరించండి.</translation>
    </message>
    <message>
        <source>Ten Mukhi Rudraksha</source>
        <translation>దశముఖి రుద్రాక్ష</translation>
    </message>
    <message>
        <source>This bead has a strong effect to overcome misfortunes and the ill effects of all nine planets. It is blessed by Lord Vishnu, the preserver, and protects the wearer from evil, black magic and bad dreams. It also brings courage and peace of mind in difficult times.</source>
        <translation>దురదృష్టాలను, నవగ్రహాల దుష్ప్రభావాలను అధిగమించడంలో ఈ రుద్రాక్ష ఎంతో ప్రభావవంతమైనది. దీనికి జగద్రక్షకుడైన శ్రీ మహావిష్ణువు అనుగ్రహం ఉంది, ఇది ధరించినవారిని దుష్టశక్తుల నుండి, చేతబడి నుండి, చెడు కలల నుండి కాపాడుతుంది. కష్ట సమయాల్లో ఇది ధైర్యాన్ని, మనశ్శాంతిని కూడా ఇస్తుంది.</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>ఆదివారం</translation>
    </message>
    <message>
        <source>Aum Hreem Namah, Shree Narayanaaye Namah, Shree Vishnavai Namah</source>
        <translation>ఓం హ్రీం నమః, శ్రీ నారాయణాయ నమః, శ్రీ విష్ణవే నమః</translation>
    </message>
    <message>
        <source>Brain , Skin, Blood</source>
        <translation>మెదడు , చర్మం, రక్తం</translation>
    </message>
    <message>
        <source>Hormonal Imbalance, Whooping Cough</source>
        <translation>హార్మోన్ల అసమతుల్యత, కోరింత దగ్గు</translation>
    </message>
    <message>
        <source>Wear only one bead of 10 mukhi rudraksh capped with gold or silver on a red thread.</source>
        <translation>10 ముఖి రుద్రాక్ష ఒక్కటి మాత్రమే బంగారం లేదా వెండి తొడుగుతో ఎర్రని దారంలో ధరించండి.</translation>
    </message>
    <message>
        <source>Eleven Mukhi Rudraksha</source>
        <translation>ఏకాదశముఖి రుద్రాక్ష</translation>
    </message>
    <message>
        <source>This bead is also known as the &apos;Ekadash Rudra&apos; bead, as it stands for the eleven forms of Lord Shiva. It is blessed by Lord Hanuman and gives the wearer great courage, strength and self-confidence. It sharpens judgment and helps in making wise decisions. It is also believed to free the wearer from addictions and harmful habits and to protect against accidents.</source>
        <translation>ఈ రుద్రాక్ష పరమశివుని పదకొండు రూపాలకు ప్రతీక కాబట్టి దీనిని &apos;ఏకాదశ రుద్ర&apos; రుద్రాక్ష అని కూడా అంటారు. దీనికి ఆంజనేయ స్వామి అనుగ్రహం ఉంది, ఇది ధరించినవారికి గొప్ప ధైర్యాన్ని, బలాన్ని, ఆత్మవిశ్వాసాన్ని ఇస్తుంది. ఇది విచక్షణకు పదును పెట్టి, వివేకవంతమైన నిర్ణయాలు తీసుకోవడానికి సహాయపడుతుంది. ఇది ధరించినవారిని వ్యసనాల నుండి, హానికరమైన అలవాట్ల నుండి విముక్తి చేస్తుందని, ప్రమాదాల నుండి కాపాడుతుందని కూడా నమ్ముతారు.</translation>
    </message>
    <message>
        <source>Lord Hanuman</source>
        <translation>ఆంజనేయ స్వామి</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah.Om Shree Rudray Namah</source>
        <translation>ఓం హ్రీం హుం నమః.ఓం శ్రీ రుద్రాయ నమః</translation>
    </message>
    <message>
        <source>Nervous System Disorders</source>
        <translation>నాడీ వ్యవస్థ రుగ్మతలు</translation>
    </message>
    <message>
        <source>Body Pain, Back Ache, Liver Diseases</source>
        <translation>ఒళ్లు నొప్పులు, నడుము నొప్పి, కాలేయ వ్యాధులు</translation>
    </message>
    <message>
        <source>Wear only one bead of 11 mukhi rudraksh capped with gold or silver on a red thread after touching to Shivalinga with chanting of mantra.</source>
        <translation>11 ముఖి రుద్రాక్ష ఒక్కటి మాత్రమే, మంత్రం జపిస్తూ శివలింగానికి తాకించిన తర్వాత, బంగారం లేదా వెండి తొడుగుతో ఎర్రని దారంలో ధరించండి.</translation>
    </message>
    <message>
        <source>Twelve Mukhi Rudraksha</source>
        <translation>ద్వాదశముఖి రుద్రాక్ష</translation>
    </message>
    <message>
        <source>This bead is good for people who are in public office, government service or business. It is blessed by the Sun and gives the wearer the radiance and confidence to rule. It guards them against enemies and accidents and brings material gains.</source>
        <translation>ప్రజా పదవులలో, ప్రభుత్వ సేవలో లేదా వ్యాపారంలో ఉన్నవారికి ఈ రుద్రాక్ష మంచిది. దీనికి సూర్య భగవానుని అనుగ్రహం ఉంది, ఇది ధరించినవారికి పాలించే తేజస్సును, ఆత్మవిశ్వాసాన్ని ఇస్తుంది. ఇది వారిని శత్రువుల నుండి, ప్రమాదాల నుండి కాపాడుతుంది, భౌతిక లాభాలను తెస్తుంది.</translation>
    </message>
    <message>
        <source>Lord Sun</source>
        <translation>సూర్య భగవానుడు</translation>
    </message>
    <message>
        <source>Aum Kraum Ksaum Raum Namah, Shree Suryay Namah</source>
        <translation>ఓం క్రౌం క్షౌం రౌం నమః, శ్రీ సూర్యాయ నమః</translation>
    </message>
    <message>
        <source>Anxiety, Mental Illness, Bone Diseases, Rickets, Osteoporosis</source>
        <translation>ఆందోళన, మానసిక వ్యాధి, ఎముకల వ్యాధులు, రికెట్స్, ఆస్టియోపోరోసిస్</translation>
    </message>
    <message>
        <source>Wear only one bead of 12 mukhi rudraksh capped with gold or silver on a red thread with chanting of mantra.</source>
        <translation>12 ముఖి రుద్రాక్ష ఒక్కటి మాత్రమే, మంత్రం జపిస్తూ, బంగారం లేదా వెండి తొడుగుతో ఎర్రని దారంలో ధరించండి.</translation>
    </message>
    <message>
        <source>Thirteen Mukhi Rudraksha</source>
        <translation>త్రయోదశముఖి రుద్రాక్ష</translation>
    </message>
    <message>
        <source>This bead is significant of love, beauty and attraction. It is blessed by Lord Kamadeva, the god of love, and makes the wearer charming and attractive to others. It is believed to have great curing powers and to give authority and success to those in the arts, in business and in public life.</source>
        <translation>ఈ రుద్రాక్ష ప్రేమకు, సౌందర్యానికి, ఆకర్షణకు ప్రతీక. దీనికి ప్రేమదేవుడైన మన్మథుని అనుగ్రహం ఉంది, ఇది ధరించినవారిని మనోహరంగా, ఇతరులకు ఆకర్షణీయంగా చేస్తుంది. దీనికి గొప్ప రోగనివారణ శక్తి ఉందని, కళలు, వ్యాపారం, ప్రజా జీవితంలో ఉన్నవారికి ఇది అధికారాన్ని, విజయాన్ని ఇస్తుందని నమ్ముతారు.</translation>
    </message>
    <message>
        <source>Lord Kamadeva</source>
        <translation>మన్మథుడు</translation>
    </message>
    <message>
        <source>Neck, Kidneys, Throat, Sexual organs, Thyroid Glands</source>
        <translation>మెడ, మూత్రపిండాలు, గొంతు, జననేంద్రియాలు, థైరాయిడ్ గ్రంథులు</translation>
    </message>
    <message>
        <source>Muscle Diseases</source>
        <translation>కండరాల వ్యాధులు</translation>
    </message>
    <message>
        <source>Wear only one bead of 13 mukhi rudraksh on a red thread after washing with spring water or unboiled milk with chanting of mantra.</source>
        <translation>13 ముఖి రుద్రాక్ష ఒక్కటి మాత్రమే, మంత్రం జపిస్తూ ఊట నీటితో లేదా పచ్చి పాలతో కడిగిన తర్వాత, ఎర్రని దారంలో ధరించండి.</translation>
    </message>
    <message>
        <source>Fourteen Mukhi Rudraksha</source>
        <translation>చతుర్దశముఖి రుద్రాక్ష</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Saturn. It is also known as Deva Mani, the divine gem, and is believed to come from the third eye of Lord Shiva. It is very helpful in brain illnesses and keeps the mind clear and alert. It awakens the sixth sense and the power of visualization, so the wearer can foresee events and make the best decisions. It brings an end to family disputes and creates lasting peace at home. It also protects the wearer from danger, misfortune and negative energy.</source>
        <translation>ఈ రుద్రాక్ష శని గ్రహ దుష్ప్రభావాలకు పరిహారమని చెబుతారు. దీనిని దేవమణి, అంటే దివ్య రత్నం అని కూడా అంటారు, ఇది పరమశివుని మూడవ కన్ను నుండి ఉద్భవించిందని నమ్ముతారు. మెదడు వ్యాధులలో ఇది ఎంతో సహాయపడుతుంది, మనస్సును స్పష్టంగా, అప్రమత్తంగా ఉంచుతుంది. ఇది ఆరో ఇంద్రియాన్ని, ఊహాశక్తిని మేల్కొలుపుతుంది, దాంతో ధరించినవారు సంఘటనలను ముందుగానే ఊహించి ఉత్తమమైన నిర్ణయాలు తీసుకోగలరు. ఇది కుటుంబ కలహాలకు ముగింపు పలికి, ఇంట్లో శాశ్వతమైన శాంతిని నెలకొల్పుతుంది. ఇది ధరించినవారిని ప్రమాదం, దురదృష్టం, ప్రతికూల శక్తి నుండి కూడా కాపాడుతుంది.</translation>
    </message>
    <message>
        <source>Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands</source>
        <translation>ప్లీహం, అస్థిపంజర వ్యవస్థ, మృదులాస్థి, చర్మం, పిట్యూటరీ గ్రంథులు</translation>
    </message>
    <message>
        <source>Brain Diseases</source>
        <translation>మెదడు వ్యాధులు</translation>
    </message>
    <message>
        <source>Wear only one bead of 14 mukhi rudraksh capped with gold or silver on a red thread or keep in the place of worship.</source>
        <translation>14 ముఖి రుద్రాక్ష ఒక్కటి మాత్రమే బంగారం లేదా వెండి తొడుగుతో ఎర్రని దారంలో ధరించండి, లేదా పూజా స్థలంలో ఉంచండి.</translation>
    </message>
    <message>
        <source>Fifteen Mukhi Rudraksha</source>
        <translation>పంచదశముఖి రుద్రాక్ష</translation>
    </message>
    <message>
        <source>This bead improves your intuitive and psychic thinking. It fills the wearer with energy and helps them speak clearly and with ease.</source>
        <translation>ఈ రుద్రాక్ష మీ అంతర్బుద్ధిని, అతీంద్రియ ఆలోచనా శక్తిని పెంచుతుంది. ఇది ధరించినవారిని శక్తితో నింపుతుంది, వారు స్పష్టంగా, సులువుగా మాట్లాడడానికి సహాయపడుతుంది.</translation>
    </message>
    <message>
        <source>Lord Pashupati</source>
        <translation>పశుపతినాథుడు</translation>
    </message>
    <message>
        <source>Om Namah Shivaye</source>
        <translation>ఓం నమః శివాయ</translation>
    </message>
    <message>
        <source>Brain, Nervous System</source>
        <translation>మెదడు, నాడీ వ్యవస్థ</translation>
    </message>
    <message>
        <source>Skin Diseases, Fertility Problems, Thinking, Concentration</source>
        <translation>చర్మ వ్యాధులు, సంతాన సమస్యలు, ఆలోచనా సమస్యలు, ఏకాగ్రత లోపం</translation>
    </message>
    <message>
        <source>Wear only one bead of 15 mukhi rudraksh capped with gold or silver on a red thread after touching to a Shivaling with chanting of mantra.</source>
        <translation>15 ముఖి రుద్రాక్ష ఒక్కటి మాత్రమే, మంత్రం జపిస్తూ శివలింగానికి తాకించిన తర్వాత, బంగారం లేదా వెండి తొడుగుతో ఎర్రని దారంలో ధరించండి.</translation>
    </message>
    <message>
        <source>January</source>
        <translation>జనవరి</translation>
    </message>
    <message>
        <source>February</source>
        <translation>ఫిబ్రవరి</translation>
    </message>
    <message>
        <source>March</source>
        <translation>మార్చి</translation>
    </message>
    <message>
        <source>April</source>
        <translation>ఏప్రిల్</translation>
    </message>
    <message>
        <source>May</source>
        <translation>మే</translation>
    </message>
    <message>
        <source>June</source>
        <translation>జూన్</translation>
    </message>
    <message>
        <source>July</source>
        <translation>జూలై</translation>
    </message>
    <message>
        <source>August</source>
        <translation>ఆగస్టు</translation>
    </message>
    <message>
        <source>September</source>
        <translation>సెప్టెంబరు</translation>
    </message>
    <message>
        <source>October</source>
        <translation>అక్టోబరు</translation>
    </message>
    <message>
        <source>November</source>
        <translation>నవంబరు</translation>
    </message>
    <message>
        <source>December</source>
        <translation>డిసెంబరు</translation>
    </message>
    <message>
        <source>Benefits of Rudraksh</source>
        <translation>రుద్రాక్ష ప్రయోజనాలు</translation>
    </message>
    <message>
        <source>1.Rudraksh beads help overcome problems and difficult periods in life.</source>
        <translation>1.జీవితంలోని సమస్యలను, కష్టకాలాలను అధిగమించడానికి రుద్రాక్షలు సహాయపడతాయి.</translation>
    </message>
    <message>
        <source>2.They have no negative effects like gemstones.</source>
        <translation>2.రత్నాలకు భిన్నంగా, వీటికి ఎలాంటి దుష్ప్రభావాలూ ఉండవు.</translation>
    </message>
    <message>
        <source>3.Rudraksh beads have many medicinal and spiritual properties.</source>
        <translation>3.రుద్రాక్షలకు ఎన్నో ఔషధ, ఆధ్యాత్మిక గుణాలు ఉన్నాయి.</translation>
    </message>
    <message>
        <source>4.They have electric and magnetic properties that get enhanced when worn with metal.</source>
        <translation>4.వీటికి విద్యుత్, అయస్కాంత గుణాలు ఉన్నాయి, లోహంతో కలిపి ధరించినప్పుడు అవి మరింత పెరుగుతాయి.</translation>
    </message>
    <message>
        <source>5.Rudraksh beads also give you peace of mind, better concentration and have good healing powers.</source>
        <translation>5.రుద్రాక్షలు మనశ్శాంతిని, మెరుగైన ఏకాగ్రతను కూడా ఇస్తాయి, వీటికి మంచి రోగనివారణ శక్తి ఉంది.</translation>
    </message>
    <message>
        <source>Do &apos;s  for keeping Rudraksh</source>
        <translation>రుద్రాక్షల విషయంలో చేయవలసినవి</translation>
    </message>
    <message>
        <source>1.Clean them with brushes that have soft bristles.</source>
        <translation>1.మెత్తని బ్రష్‌తో వాటిని శుభ్రం చేయండి.</translation>
    </message>
    <message>
        <source>2.Oil the beads regularly with mustard oil.</source>
        <translation>2.రుద్రాక్షలకు క్రమం తప్పకుండా ఆవ నూనె రాయండి.</translation>
    </message>
    <message>
        <source>3.Keep them in a clean and holy place.</source>
        <translation>3.వాటిని శుభ్రమైన, పవిత్రమైన స్థలంలో ఉంచండి.</translation>
    </message>
    <message>
        <source>4.They are lucky and can be hung in front of homes and temple doors.</source>
        <translation>4.అవి శుభప్రదమైనవి, వాటిని ఇళ్ల ముందు, ఆలయ ద్వారాలకు వేలాడదీయవచ్చు.</translation>
    </message>
    <message>
        <source>5.Keep them in the holy place of worship so that the whole house is filled with positive energy.</source>
        <translation>5.ఇల్లంతా సానుకూల శక్తితో నిండేలా వాటిని పవిత్రమైన పూజా స్థలంలో ఉంచండి.</translation>
    </message>
    <message>
        <source>Dont &apos;s  for keeping Rudraksh</source>
        <translation>రుద్రాక్షల విషయంలో చేయకూడనివి</translation>
    </message>
    <message>
        <source>1.Don&apos;t wear rudraksh beads while sleeping.</source>
        <translation>1.నిద్రపోయేటప్పుడు రుద్రాక్షలు ధరించవద్దు.</translation>
    </message>
    <message>
        <source>2.Do not use someone else&apos;s Rudraksh mala.</source>
        <translation>2.ఇతరుల రుద్రాక్ష మాలను ఉపయోగించవద్దు.</translation>
    </message>
    <message>
        <source>3.Remove the beads while having a bath.</source>
        <translation>3.స్నానం చేసేటప్పుడు రుద్రాక్షలను తీసివేయండి.</translation>
    </message>
    <message>
        <source>4.Do not wear the beads like a ring on your fingers.</source>
        <translation>4.రుద్రాక్షలను ఉంగరంలా వేళ్లకు ధరించవద్దు.</translation>
    </message>
    <message>
        <source>5.The rosary beads used for chanting mantra should not be worn on the body.</source>
        <translation>5.మంత్ర జపానికి ఉపయోగించే జపమాలను శరీరంపై ధరించకూడదు.</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>మేషం</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>అగ్ని</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>ఎరుపు</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>మంగళవారం</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>వజ్రం</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>చరం</translation>
    </message>
    <message>
        <source>Leo, Sagittarius</source>
        <translation>సింహం, ధనుస్సు</translation>
    </message>
    <message>
        <source>Charlie Chaplin, Vincent van Gogh, Jackie Chan, Quentin Tarantino, Francis Ford Coppola</source>
        <translation>చార్లీ చాప్లిన్, విన్సెంట్ వాన్ గో, జాకీ చాన్, క్వెంటిన్ టరాంటినో, ఫ్రాన్సిస్ ఫోర్డ్ కొప్పోల</translation>
    </message>
    <message>
        <source>You may be pioneers in your fields and you like to be the first one to try what others only talk about. You are brave, direct and full of energy, and you meet a challenge head on rather than waiting for it to pass. When a plan needs someone to take the lead, you step forward without being asked, and your confidence gives the people around you the courage to follow. You are honest to a fault and say what you mean, so others always know where they stand with you. You act quickly, you recover from setbacks fast and you rarely hold a grudge for long. Your enthusiasm is catching, and a dull room comes alive when you walk in. You are generous with your time and will fight hard for a friend or a cause that you believe in.</source>
        <translation>మీరు మీ రంగాలలో మార్గదర్శకులు కావచ్చు, ఇతరులు కేవలం మాట్లాడుకునే విషయాలను అందరికంటే ముందుగా ప్రయత్నించడం మీకు ఇష్టం. మీరు ధైర్యవంతులు, సూటిగా మాట్లాడేవారు, శక్తితో నిండినవారు; సవాలు దానంతట అదే తొలగిపోయే వరకు ఎదురుచూడకుండా దాన్ని నేరుగా ఎదుర్కొంటారు. ఏదైనా ప్రణాళికకు నాయకత్వం వహించేవారు అవసరమైనప్పుడు, ఎవరూ అడగకుండానే మీరు ముందుకు వస్తారు, మీ ఆత్మవిశ్వాసం మీ చుట్టూ ఉన్నవారికి మిమ్మల్ని అనుసరించే ధైర్యాన్ని ఇస్తుంది. మీరు అవసరానికి మించిన నిజాయితీపరులు, మనసులో ఉన్నదే చెబుతారు, అందుకే మీ దృష్టిలో తమ స్థానం ఏమిటో ఇతరులకు ఎప్పుడూ తెలుస్తుంది. మీరు వేగంగా పనిచేస్తారు, ఎదురుదెబ్బల నుండి త్వరగా కోలుకుంటారు, ఎవరిపైనా ఎక్కువ కాలం పగ పెట్టుకోరు. మీ ఉత్సాహం ఇతరులకూ అంటుకుంటుంది, మీరు అడుగుపెట్టగానే నిస్తేజంగా ఉన్న గది కూడా సందడిగా మారుతుంది. మీరు ఇతరుల కోసం ఉదారంగా సమయం కేటాయిస్తారు, స్నేహితుని కోసం లేదా మీరు నమ్మే లక్ష్యం కోసం గట్టిగా పోరాడతారు.</translation>
    </message>
    <message>
        <source>You may be arrogant and domineering. You like to have your own way and can grow impatient when others do not keep up with you. Your quick temper flares without warning, and you may say hurtful things in the heat of the moment that you soon forget but others remember for years. You tend to start many new projects with great energy and lose interest long before they are finished. You can be reckless, rushing into decisions without weighing the risks, and you do not like to be told that you were wrong. At times you put your own needs first and forget to ask how the people close to you are feeling.</source>
        <translation>మీరు అహంకారంతో, ఇతరులపై పెత్తనం చెలాయించేలా ప్రవర్తించవచ్చు. అంతా మీ ఇష్టప్రకారమే జరగాలని కోరుకుంటారు, ఇతరులు మీ వేగాన్ని అందుకోలేనప్పుడు అసహనానికి లోనవుతారు. మీ ముక్కోపం హెచ్చరిక లేకుండానే భగ్గుమంటుంది, ఆవేశంలో మీరు బాధ కలిగించే మాటలు అనేయవచ్చు; వాటిని మీరు త్వరగా మరచిపోతారు కానీ ఇతరులు ఏళ్ల తరబడి గుర్తుంచుకుంటారు. మీరు ఎంతో ఉత్సాహంతో ఎన్నో కొత్త పనులు మొదలుపెడతారు, కానీ అవి పూర్తి కావడానికి చాలా ముందే వాటిపై ఆసక్తి కోల్పోతారు. మీరు దుందుడుకుగా, నష్టాలను బేరీజు వేయకుండా తొందరపడి నిర్ణయాలు తీసుకోవచ్చు, మీరు పొరపాటు చేశారని ఎవరైనా చెబితే మీకు నచ్చదు. కొన్నిసార్లు మీరు మీ అవసరాలకే మొదటి స్థానం ఇచ్చి, మీ సన్నిహితులు ఎలా ఉన్నారో అడగడం మరచిపోతారు.</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>వృషభం</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>భూమి</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>ఆకుపచ్చ</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>శుక్రవారం</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>పచ్చ</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>స్థిరం</translation>
    </message>
    <message>
        <source>Capricorn, Virgo</source>
        <translation>మకరం, కన్య</translation>
    </message>
    <message>
        <source>Audrey Hepburn, George Clooney, David Beckham, Karl Marx, Mark Zuckerberg</source>
        <translation>ఆడ్రీ హెప్‌బర్న్, జార్జ్ క్లూనీ, డేవిడ్ బెక్‌హామ్, కార్ల్ మార్క్స్, మార్క్ జుకర్‌బర్గ్</translation>
    </message>
    <message>
        <source>You are patient and enduring in nature. Once you set your heart on a goal, you work towards it steadily and do not give up when things get tough. You are dependable, and friends and colleagues know that a promise from you is kept. You value security and comfort, and you build your home into a warm and welcoming place where others like to spend time. You have a fine sense of beauty and enjoy good food, music, art and the simple pleasures of nature. You are practical with money and careful with your resources, so you are rarely unprepared. You are loyal and affectionate in love, and your calm presence steadies the people around you in difficult times. You think things through before you act, and your sound judgment is often sought by others.</source>
        <translation>మీరు స్వభావరీత్యా ఓర్పు, సహనం గలవారు. ఒకసారి ఏదైనా లక్ష్యంపై మనసు పెడితే, దాని వైపు స్థిరంగా కృషి చేస్తారు, పరిస్థితులు కఠినంగా మారినా వెనుకడుగు వేయరు. మీరు నమ్మదగినవారు, మీరు ఇచ్చిన మాట నిలబెట్టుకుంటారని మీ స్నేహితులకు, సహోద్యోగులకు తెలుసు. మీరు భద్రతకు, సౌకర్యానికి విలువ ఇస్తారు, ఇతరులు సమయం గడపడానికి ఇష్టపడే ఆప్యాయమైన, ఆదరణ నిండిన చోటుగా మీ ఇంటిని తీర్చిదిద్దుతారు. మీకు చక్కని సౌందర్య దృష్టి ఉంది, మంచి భోజనం, సంగీతం, కళలు, ప్రకృతిలోని సాధారణ ఆనందాలను మీరు ఆస్వాదిస్తారు. డబ్బు విషయంలో మీరు ఆచరణాత్మకంగా ఉంటారు, మీ వనరులను జాగ్రత్తగా వాడుకుంటారు, అందుకే మీరు ఏ పరిస్థితికీ సిద్ధంగా లేకుండా ఉండటం అరుదు. ప్రేమలో మీరు విశ్వాసపాత్రులు, ఆప్యాయత గలవారు; కష్ట సమయాల్లో మీ ప్రశాంతమైన ఉనికి మీ చుట్టూ ఉన్నవారికి నిబ్బరాన్ని ఇస్తుంది. ఏదైనా చేసే ముందు మీరు బాగా ఆలోచిస్తారు, అందుకే ఇతరులు తరచుగా మీ వివేకవంతమైన సలహా కోసం వస్తారు.</translation>
    </message>
    <message>
        <source>You are very stubborn and inflexible. Once you have made up your mind, it is almost impossible to change it, even when the facts are against you. You dislike change and may cling to old habits long after they have stopped serving you. You can be possessive of the people and things you love, and jealousy may easily creep in. At times you enjoy your comforts so much that you become lazy or overindulgent.</source>
        <translation>మీరు చాలా మొండివారు, సులభంగా మారనివారు. ఒకసారి నిర్ణయించుకున్న తర్వాత, వాస్తవాలు మీకు వ్యతిరేకంగా ఉన్నా మీ మనసు మార్చడం దాదాపు అసాధ్యం. మార్పు మీకు నచ్చదు, పాత అలవాట్లు ఉపయోగపడటం మానేసిన చాలా కాలం తర్వాత కూడా మీరు వాటినే పట్టుకుని ఉండవచ్చు. మీరు ప్రేమించే వ్యక్తులపై, వస్తువులపై అతిగా అధికారం చూపవచ్చు, అసూయ సులభంగా మనసులోకి చొరబడవచ్చు. కొన్నిసార్లు మీరు సుఖసౌకర్యాలను ఎంతగా ఆస్వాదిస్తారంటే, సోమరిగా మారతారు లేదా ప్రతిదాన్నీ మితిమీరి అనుభవిస్తారు.</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>మిథునం</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>వాయువు</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>పసుపు</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>బుధవారం</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>అగేట్</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>ద్విస్వభావం</translation>
    </message>
    <message>
        <source>Aquarius, Libra</source>
        <translation>కుంభం, తుల</translation>
    </message>
    <message>
        <source>Marilyn Monroe, John F. Kennedy, Angelina Jolie, Frank Lloyd Wright, Helena Bonham Carter</source>
        <translation>మార్లిన్ మన్రో, జాన్ ఎఫ్. కెన్నెడీ, ఏంజెలీనా జోలీ, ఫ్రాంక్ లాయిడ్ రైట్, హెలెనా బోనమ్ కార్టర్</translation>
    </message>
    <message>
        <source>You are very adjusting in nature and have a gift for fitting in wherever life takes you. You are curious about everything, you learn quickly and you can talk easily with people from every walk of life. Your mind is sharp and lively, and you enjoy puzzles, books, games, news and ideas of every kind. You are witty and entertaining company, and your sense of humor brightens any gathering. You can handle several tasks at once and switch between them without losing the thread. You are a natural communicator, so writing, teaching, selling and speaking come easily to you. You stay young at heart whatever your age, and you are always ready to try a new place, a new skill or a new friendship. Your versatility makes you a great help in any team.</source>
        <translation>మీరు స్వభావరీత్యా ఎంతో సర్దుకుపోయే గుణం గలవారు, జీవితం మిమ్మల్ని ఎక్కడికి తీసుకెళ్లినా అక్కడ ఇమిడిపోయే నేర్పు మీకు ఉంది. ప్రతిదాని గురించీ మీకు కుతూహలం ఉంటుంది, మీరు త్వరగా నేర్చుకుంటారు, అన్ని వర్గాల ప్రజలతో సులభంగా మాట్లాడగలరు. మీ మనస్సు చురుకైనది, ఉల్లాసమైనది; పొడుపు కథలు, పుస్తకాలు, ఆటలు, వార్తలు, అన్ని రకాల ఆలోచనలు మీకు ఇష్టం. మీరు చమత్కారులు, మీ సాహచర్యం వినోదభరితంగా ఉంటుంది, మీ హాస్య చతురత ఏ సమావేశాన్నైనా కళకళలాడేలా చేస్తుంది. మీరు ఒకేసారి ఎన్నో పనులు చక్కబెట్టగలరు, ఏకాగ్రత చెదరకుండా ఒక పని నుండి మరొక పనికి మారగలరు. మీరు సహజంగానే చక్కని సంభాషణకర్తలు, అందుకే రాయడం, బోధించడం, అమ్మడం, మాట్లాడడం మీకు సులువుగా వస్తాయి. వయస్సు ఎంతైనా మీరు మనసులో ఎప్పుడూ యువకులే, కొత్త ప్రదేశాన్ని, కొత్త నైపుణ్యాన్ని లేదా కొత్త స్నేహాన్ని ప్రయత్నించడానికి ఎప్పుడూ సిద్ధంగా ఉంటారు. మీ బహుముఖ ప్రజ్ఞ ఏ బృందానికైనా గొప్ప సహాయంగా ఉంటుంది.</translation>
    </message>
    <message>
        <source>You are inconsistent in your performance. On one day you shine, and on the next your attention has drifted somewhere else. You get bored easily and may leave tasks half done when something more interesting comes along. You can be restless and nervous, and you find it hard to sit still or to settle on one course. Your quick tongue sometimes runs ahead of your thoughts, and you may gossip or exaggerate to make a story sound better. People may find you hard to pin down, because your opinions and plans change so often.</source>
        <translation>మీ పనితీరులో నిలకడ ఉండదు. ఒక రోజు మీరు అద్భుతంగా రాణిస్తారు, మరుసటి రోజే మీ దృష్టి ఎక్కడికో మళ్లిపోతుంది. మీకు త్వరగా విసుగు వస్తుంది, ఇంకేదైనా ఆసక్తికరమైనది కనిపించగానే పనులను సగంలోనే వదిలేయవచ్చు. మీరు అశాంతిగా, ఆందోళనగా ఉండవచ్చు, ఒకచోట కుదురుగా కూర్చోవడం లేదా ఒకే దారిలో నిలబడడం మీకు కష్టం. కొన్నిసార్లు మీ చురుకైన నాలుక మీ ఆలోచనల కంటే ముందే పరుగెడుతుంది, కథను మరింత రక్తి కట్టించడానికి మీరు పుకార్లు చెప్పవచ్చు లేదా అతిశయోక్తులు జోడించవచ్చు. మీ అభిప్రాయాలు, ప్రణాళికలు తరచుగా మారుతుంటాయి కాబట్టి మిమ్మల్ని అర్థం చేసుకోవడం ఇతరులకు కష్టం కావచ్చు.</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>కర్కాటకం</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>జలం</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>చంద్రుడు</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>వెండి రంగు</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>ముత్యం</translation>
    </message>
    <message>
        <source>Pisces, Scorpio</source>
        <translation>మీనం, వృశ్చికం</translation>
    </message>
    <message>
        <source>Tom Hanks, Tom Cruise, Princess Diana, Frida Kahlo, Sylvester Stallone</source>
        <translation>టామ్ హ్యాంక్స్, టామ్ క్రూజ్, యువరాణి డయానా, ఫ్రిదా కాలో, సిల్వెస్టర్ స్టాలోన్</translation>
    </message>
    <message>
        <source>You are very sensitive in nature and generally sense what others feel before they say a word. You are loving and protective, and your family and home mean more to you than anything else. You remember birthdays, cook for friends who are unwell and keep in touch with people long after others would have drifted away. You are loyal, and once someone has earned your trust you stand by them through thick and thin. Your imagination is rich, and you often have a talent for cooking, writing, music or anything that lets your feelings show. You have a very strong memory and a love of history, old photographs and family traditions. You are careful with money and like to save for a rainy day. Although you can seem shy at first, you have great inner strength, and you are at your best when someone you love needs your help. Your kindness makes people feel safe with you.</source>
        <translation>మీరు స్వభావరీత్యా ఎంతో సున్నితమైనవారు, ఇతరులు ఒక్క మాట కూడా అనకముందే వారి మనసులోని భావాన్ని సాధారణంగా గ్రహిస్తారు. మీరు ప్రేమ గలవారు, ఆత్మీయులను కాపాడుకునేవారు; మీకు మీ కుటుంబం, ఇల్లు అన్నిటికంటే ముఖ్యం. మీరు పుట్టినరోజులు గుర్తుంచుకుంటారు, అనారోగ్యంతో ఉన్న స్నేహితుల కోసం వంట చేస్తారు, ఇతరులు ఎప్పుడో దూరమైపోయిన తర్వాత కూడా మీరు ప్రజలతో సంబంధాలు కొనసాగిస్తారు. మీరు విశ్వాసపాత్రులు, ఒకసారి ఎవరైనా మీ నమ్మకాన్ని చూరగొంటే కష్టసుఖాల్లో వారికి అండగా నిలుస్తారు. మీ ఊహాశక్తి గొప్పది, వంట, రచన, సంగీతం లేదా మీ భావాలను వ్యక్తపరిచే ఏ కళలోనైనా మీకు తరచుగా ప్రతిభ ఉంటుంది. మీ జ్ఞాపకశక్తి ఎంతో బలమైనది, చరిత్ర, పాత ఫోటోలు, కుటుంబ సంప్రదాయాలు అంటే మీకు ఇష్టం. డబ్బు విషయంలో మీరు జాగ్రత్తగా ఉంటారు, కష్టకాలం కోసం పొదుపు చేయడానికి ఇష్టపడతారు. మొదట్లో మీరు బిడియస్తుల్లా కనిపించినా, మీలో గొప్ప అంతర్గత శక్తి ఉంది; మీరు ప్రేమించేవారికి మీ సహాయం అవసరమైనప్పుడు మీలోని ఉత్తమ గుణాలు బయటపడతాయి. మీ దయాగుణం వల్ల ప్రజలు మీ దగ్గర సురక్షితంగా భావిస్తారు.</translation>
    </message>
    <message>
        <source>You are very moody and do not stand criticism well. Your feelings change like the tides, and the people around you cannot always tell which mood they will meet. You take even small remarks to heart and may brood over them for many days instead of speaking up. When you feel hurt, you retreat into your shell and go quiet, which leaves others guessing. You can be overprotective and clingy with those you love, and you may find it hard to let your children or friends make their own choices. You also tend to hold on to the past and find it difficult to forgive and forget.</source>
        <translation>మీ మనఃస్థితి తరచూ మారుతుంటుంది, విమర్శను మీరు సరిగా తట్టుకోలేరు. మీ భావాలు సముద్రపు ఆటుపోట్లలా మారుతుంటాయి, మిమ్మల్ని ఏ మనఃస్థితిలో చూడబోతున్నారో మీ చుట్టూ ఉన్నవారు అన్నిసార్లూ ఊహించలేరు. చిన్న చిన్న మాటలను కూడా మీరు మనసుకు తీసుకుంటారు, బయటికి చెప్పే బదులు చాలా రోజుల పాటు వాటి గురించే లోలోపల మథనపడవచ్చు. మీ మనసు గాయపడినప్పుడు, మీరు మీలోకి మీరే ముడుచుకుపోయి మౌనంగా ఉంటారు, దాంతో ఇతరులు ఊహాగానాలు చేస్తూ ఉండిపోతారు. మీరు ప్రేమించేవారి పట్ల అతిగా రక్షణ చూపుతూ, వారిని అంటిపెట్టుకుని ఉండవచ్చు, మీ పిల్లలను లేదా స్నేహితులను వారి నిర్ణయాలు వారినే తీసుకోనివ్వడం మీకు కష్టంగా ఉండవచ్చు. మీరు గతాన్ని కూడా పట్టుకుని ఉంటారు, క్షమించి మరచిపోవడం మీకు కష్టం.</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>సింహం</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>సూర్యుడు</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>బంగారు రంగు</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>కెంపు</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>మేషం, ధనుస్సు</translation>
    </message>
    <message>
        <source>Barack Obama, Madonna, Napoleon Bonaparte, Mick Jagger, Whitney Houston, Andy Warhol</source>
        <translation>బరాక్ ఒబామా, మడోనా, నెపోలియన్ బోనపార్టే, మిక్ జాగర్, విట్నీ హ్యూస్టన్, ఆండీ వార్హోల్</translation>
    </message>
    <message>
        <source>You are leaders and have a magnetic personality. People notice you the moment you walk into a room, and you enjoy being at the center of things. You are warmhearted and generous, and you love to share your good fortune with friends and family. You are confident and proud, and you carry yourself with a natural dignity that others respect. When a group needs direction, you take charge and organize everyone with ease, and you are happy to take responsibility when things go wrong. You are creative and playful, with a flair for drama, fashion, art and performance. You are loyal to the people you love and protect them fiercely. Your optimism lifts the spirits of everyone around you, and you rarely stay down for long after a setback. You have big dreams and the energy and courage to chase them. You are honest and open, you dislike pettiness and you prefer to see the best in people. Praise inspires you to do even better, and your enthusiasm can turn an ordinary day into a celebration for all.</source>
        <translation>మీరు నాయకులు, మీది అయస్కాంతం లాంటి ఆకర్షణీయమైన వ్యక్తిత్వం. మీరు గదిలో అడుగుపెట్టిన క్షణమే అందరూ మిమ్మల్ని గమనిస్తారు, అన్నిటికీ కేంద్రంగా ఉండటం మీకు ఇష్టం. మీరు ఆప్యాయత, ఉదారత గలవారు, మీ అదృష్టాన్ని స్నేహితులతో, కుటుంబంతో పంచుకోవడం మీకు ఎంతో ఇష్టం. మీరు ఆత్మవిశ్వాసం, ఆత్మాభిమానం గలవారు, ఇతరులు గౌరవించే సహజమైన హుందాతనంతో మెలగుతారు. ఏదైనా బృందానికి దిశానిర్దేశం అవసరమైనప్పుడు, మీరు బాధ్యత తీసుకుని అందరినీ సులభంగా సమన్వయపరుస్తారు, ఏదైనా తప్పు జరిగినప్పుడు బాధ్యత వహించడానికి సంతోషంగా ముందుకు వస్తారు. మీరు సృజనాత్మకులు, సరదా మనుషులు; నాటకం, ఫ్యాషన్, కళలు, ప్రదర్శనల పట్ల మీకు ప్రత్యేక అభిరుచి ఉంది. మీరు ప్రేమించేవారి పట్ల విశ్వాసపాత్రులుగా ఉంటారు, వారిని ప్రాణపణంగా కాపాడుకుంటారు. మీ ఆశావాదం మీ చుట్టూ ఉన్న అందరి మనోబలాన్ని పెంచుతుంది, ఎదురుదెబ్బ తగిలిన తర్వాత మీరు ఎక్కువ కాలం నిరాశలో ఉండరు. మీకు పెద్ద కలలు ఉన్నాయి, వాటిని సాధించే శక్తి, ధైర్యం కూడా ఉన్నాయి. మీరు నిజాయితీపరులు, దాపరికం లేనివారు; అల్పబుద్ధి మీకు నచ్చదు, ప్రజల్లోని మంచినే చూడడానికి ఇష్టపడతారు. ప్రశంస మిమ్మల్ని ఇంకా బాగా చేయడానికి ప్రేరేపిస్తుంది, మీ ఉత్సాహం ఒక సాధారణ రోజును కూడా అందరికీ పండుగలా మార్చగలదు.</translation>
    </message>
    <message>
        <source>You have a violent temper. When your pride is wounded, you can roar with anger and say things that are hard to take back. You love attention and may sulk when someone else is in the spotlight. You can be vain and bossy, and you may expect others to follow your lead without question. You find it very hard to admit a mistake, and criticism stings you more than you like to show. At times you spend too freely on luxuries to impress others. You can be arrogant and may look down on people you think are beneath you. Your need for admiration can make you easy prey for flatterers, and you may ignore sound advice from those who are honest with you.</source>
        <translation>మీకు తీవ్రమైన కోపం ఉంది. మీ ఆత్మాభిమానం దెబ్బతిన్నప్పుడు, మీరు కోపంతో గర్జించి, వెనక్కి తీసుకోవడం కష్టమైన మాటలు అనేయవచ్చు. అందరి దృష్టి మీపై ఉండటం మీకు చాలా ఇష్టం, వేరెవరైనా ప్రాధాన్యం పొందితే మీరు అలగవచ్చు. మీరు స్వాతిశయంతో, పెత్తనం చెలాయిస్తూ ఉండవచ్చు, ఇతరులు ఏ ప్రశ్నా వేయకుండా మిమ్మల్ని అనుసరించాలని ఆశించవచ్చు. తప్పును ఒప్పుకోవడం మీకు చాలా కష్టం, విమర్శ మీరు బయటికి చూపేదానికంటే ఎక్కువగా మిమ్మల్ని బాధిస్తుంది. కొన్నిసార్లు ఇతరులను ఆకట్టుకోవడానికి మీరు విలాసాలపై విచ్చలవిడిగా ఖర్చు చేస్తారు. మీరు గర్వంగా ప్రవర్తించవచ్చు, మీకంటే తక్కువవారని మీరు భావించేవారిని చిన్నచూపు చూడవచ్చు. ప్రశంసల కోసం మీ తపన మిమ్మల్ని ముఖస్తుతి చేసేవారికి సులువుగా లొంగిపోయేలా చేయవచ్చు, మీతో నిజాయితీగా ఉండేవారి మంచి సలహాను మీరు పట్టించుకోకపోవచ్చు.</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>కన్య</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>నీలం</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>నీలమణి</translation>
    </message>
    <message>
        <source>Capricorn, Taurus</source>
        <translation>మకరం, వృషభం</translation>
    </message>
    <message>
        <source>Michael Jackson, Freddie Mercury, Keanu Reeves, Sean Connery, Warren Buffett</source>
        <translation>మైఖేల్ జాక్సన్, ఫ్రెడ్డీ మెర్క్యురీ, కియాను రీవ్స్, షాన్ కానరీ, వారెన్ బఫెట్</translation>
    </message>
    <message>
        <source>You are very modest by nature. You do your work quietly and very well, and you seldom ask for praise. You have a sharp eye for detail and notice the small errors that others miss. You are practical, organized and reliable, and you like to plan ahead so that nothing is left to chance. You enjoy being useful and are always ready to help a friend solve a problem. You care about health, cleanliness and order, and your home and desk are always tidy. Your clear mind and good judgment make others value your advice.</source>
        <translation>మీరు స్వభావరీత్యా ఎంతో వినయశీలురు. మీ పనిని నిశ్శబ్దంగా, ఎంతో చక్కగా చేస్తారు, ప్రశంసల కోసం అరుదుగా ఆశిస్తారు. చిన్న చిన్న వివరాలపై మీకు నిశితమైన దృష్టి ఉంది, ఇతరులు గమనించని చిన్న పొరపాట్లను కూడా మీరు గుర్తిస్తారు. మీరు ఆచరణాత్మకులు, క్రమశిక్షణ గలవారు, నమ్మదగినవారు; ఏదీ యాదృచ్ఛికానికి వదిలేయకుండా ముందుగానే ప్రణాళిక వేసుకోవడం మీకు ఇష్టం. ఇతరులకు ఉపయోగపడటం మీకు సంతోషాన్నిస్తుంది, స్నేహితుని సమస్య పరిష్కారానికి సహాయం చేయడానికి మీరు ఎప్పుడూ సిద్ధంగా ఉంటారు. ఆరోగ్యం, పరిశుభ్రత, క్రమం పట్ల మీకు శ్రద్ధ ఉంది, మీ ఇల్లు, మీ బల్ల ఎప్పుడూ చక్కగా సర్దిపెట్టి ఉంటాయి. మీ స్పష్టమైన ఆలోచన, మంచి విచక్షణ వల్ల ఇతరులు మీ సలహాకు విలువ ఇస్తారు.</translation>
    </message>
    <message>
        <source>Your need for neatness may make them fussy and hard to please. You can be overcritical of yourself and others, pointing out small faults when a kind word would help more. You worry a great deal, often about things that never happen. You find it hard to relax until every detail is right, and you may fuss too much over your health.</source>
        <translation>చక్కదనం పట్ల మీ పట్టుదల మిమ్మల్ని ప్రతి చిన్న విషయానికీ వంకలు పెట్టేవారిగా, సంతోషపెట్టడం కష్టమైనవారిగా మార్చవచ్చు. ఒక మంచి మాట ఎక్కువ సహాయపడే చోట కూడా మీరు చిన్న చిన్న లోపాలను ఎత్తిచూపుతూ, మిమ్మల్ని, ఇతరులను అతిగా విమర్శించవచ్చు. ఎప్పటికీ జరగని విషయాల గురించి కూడా మీరు తరచుగా ఎంతో ఆందోళన చెందుతారు. ప్రతి వివరం సరిగా ఉండే వరకు మీరు నిశ్చింతగా ఉండలేరు, మీ ఆరోగ్యం గురించి కూడా అతిగా కలవరపడవచ్చు.</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>తుల</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>ఓపల్</translation>
    </message>
    <message>
        <source>Aquarius, Gemini</source>
        <translation>కుంభం, మిథునం</translation>
    </message>
    <message>
        <source>Mahatma Gandhi, John Lennon, Serena Williams, Oscar Wilde, Margaret Thatcher</source>
        <translation>మహాత్మా గాంధీ, జాన్ లెనన్, సెరెనా విలియమ్స్, ఆస్కార్ వైల్డ్, మార్గరెట్ థాచర్</translation>
    </message>
    <message>
        <source>You are highly diplomatic individuals. You have a gift for seeing both sides of a question, and you can calm a quarrel with a few well-chosen words. You love peace, harmony and fairness, and you cannot bear to see anyone treated unjustly. You are charming and sociable, and you make new friends easily wherever you go. You have refined taste and a strong sense of beauty, so art, music, design and fashion bring you real joy. You are romantic at heart and believe in true partnership, giving as much as you receive. You are gracious, polite and thoughtful, and people feel at ease in your company. You work best with others, and your talent for cooperation makes you a valued partner in love, friendship and business.</source>
        <translation>మీరు ఎంతో లౌక్యం గల వ్యక్తులు. ఏ విషయానికైనా రెండు వైపులా చూడగలిగే నేర్పు మీకు ఉంది, ఆచితూచి ఎంచుకున్న కొన్ని మాటలతోనే మీరు ఒక గొడవను చల్లార్చగలరు. శాంతి, సామరస్యం, న్యాయం మీకు ప్రియమైనవి, ఎవరికైనా అన్యాయం జరగడాన్ని మీరు సహించలేరు. మీరు ఆకర్షణీయులు, అందరితో కలిసిపోయేవారు, ఎక్కడికి వెళ్లినా సులభంగా కొత్త స్నేహితులను సంపాదించుకుంటారు. మీది పరిణతి చెందిన అభిరుచి, మీకు బలమైన సౌందర్య దృష్టి ఉంది, అందుకే కళలు, సంగీతం, డిజైన్, ఫ్యాషన్ మీకు నిజమైన ఆనందాన్ని ఇస్తాయి. మీరు హృదయంలో ప్రణయభావం గలవారు, నిజమైన భాగస్వామ్యాన్ని నమ్ముతారు, మీరు పొందినంతగానే ఇస్తారు. మీరు హుందాగా, మర్యాదగా, ఆలోచనాపూర్వకంగా ఉంటారు, మీ సాన్నిహిత్యంలో ప్రజలు హాయిగా ఉంటారు. ఇతరులతో కలిసి పనిచేసినప్పుడు మీరు ఉత్తమంగా రాణిస్తారు, సహకరించే మీ ప్రతిభ మిమ్మల్ని ప్రేమలో, స్నేహంలో, వ్యాపారంలో విలువైన భాగస్వామిగా చేస్తుంది.</translation>
    </message>
    <message>
        <source>You cannot take make decisions for themselves. You weigh every choice for so long that the moment to act may pass you by. You dislike conflict so much that you may agree with everyone just to keep the peace, even when you feel differently. You can be easily influenced and may depend too much on the good opinion of others. At times you may seem vain or superficial.</source>
        <translation>మీ కోసం మీరే నిర్ణయాలు తీసుకోలేరు. ప్రతి ఎంపికను మీరు ఎంత సేపు బేరీజు వేస్తారంటే, పని చేయాల్సిన సమయం దాటిపోవచ్చు. ఘర్షణ అంటే మీకు ఎంత అయిష్టమంటే, మీ అభిప్రాయం వేరుగా ఉన్నా కేవలం శాంతి కోసం అందరితో ఏకీభవించవచ్చు. మీరు సులభంగా ఇతరుల ప్రభావానికి లోనవుతారు, ఇతరులు మీ గురించి మంచిగా అనుకోవడంపై అతిగా ఆధారపడవచ్చు. కొన్నిసార్లు మీరు స్వాతిశయం గలవారిగా లేదా పైపై మెరుగుల మనిషిగా కనిపించవచ్చు.</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>వృశ్చికం</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>ప్లూటో మరియు కుజుడు</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>మెరూన్ మరియు నలుపు</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>టోపాజ్</translation>
    </message>
    <message>
        <source>Cancer, Pisces</source>
        <translation>కర్కాటకం, మీనం</translation>
    </message>
    <message>
        <source>Pablo Picasso, Bill Gates, Leonardo DiCaprio, Julia Roberts, Hillary Clinton</source>
        <translation>పాబ్లో పికాసో, బిల్ గేట్స్, లియోనార్డో డికాప్రియో, జూలియా రాబర్ట్స్, హిల్లరీ క్లింటన్</translation>
    </message>
    <message>
        <source>You are intense and passionate in everything you do. When you commit to a goal, a friend or a partner, you give it your whole heart. You are determined and resourceful, and obstacles only make you more resolved to succeed. You have sharp instincts and can see through pretense, so people find it hard to hide the truth from you. You are loyal and protective, and you never forget kindness. You keep secrets faithfully, which is why others trust you with their deepest worries. You are wonderfully resilient and can rebuild your life after a loss that would defeat others. Your magnetic charm and quiet confidence draw many people to you. You are brave in a crisis and stay calm when others panic.</source>
        <translation>మీరు చేసే ప్రతి పనిలోనూ తీవ్రత, అభినివేశం ఉంటాయి. ఏదైనా లక్ష్యానికి, స్నేహితునికి లేదా భాగస్వామికి మీరు కట్టుబడినప్పుడు, మనస్ఫూర్తిగా అంకితమవుతారు. మీరు దృఢ సంకల్పం, సమయస్ఫూర్తి గలవారు; అడ్డంకులు విజయం సాధించాలనే మీ పట్టుదలను మరింత పెంచుతాయి. మీ అంతఃప్రేరణ పదునైనది, నటనను మీరు ఇట్టే పసిగడతారు, అందుకే మీ దగ్గర నిజాన్ని దాచడం ఇతరులకు కష్టం. మీరు విశ్వాసపాత్రులు, ఆత్మీయులను కాపాడుకునేవారు, ఎవరైనా చేసిన మేలును ఎన్నటికీ మరచిపోరు. మీరు రహస్యాలను నమ్మకంగా దాచి ఉంచుతారు, అందుకే ఇతరులు తమ లోతైన ఆందోళనలను కూడా మీతో నమ్మకంగా పంచుకుంటారు. మీలో అద్భుతమైన తట్టుకునే శక్తి ఉంది, ఇతరులను కుంగదీసే నష్టం తర్వాత కూడా మీరు మీ జీవితాన్ని తిరిగి నిర్మించుకోగలరు. మీ అయస్కాంతం లాంటి ఆకర్షణ, నిశ్శబ్దమైన ఆత్మవిశ్వాసం ఎంతోమందిని మీ వైపు ఆకర్షిస్తాయి. సంక్షోభంలో మీరు ధైర్యంగా ఉంటారు, ఇతరులు భయపడిపోయినప్పుడు కూడా మీరు ప్రశాంతంగా ఉంటారు.</translation>
    </message>
    <message>
        <source>Your bluntness may hurt a lot of people. You say exactly what you think, and you do not always notice the wounds you leave behind. You can be fiercely jealous and possessive, and you find it hard to trust others fully. When someone crosses you, you may hold a grudge for years and wait for the chance to get even. You tend to be secretive and suspicious, keeping your own feelings hidden while probing into the feelings of others. Your strong will can sometimes turn into a need to control every situation.</source>
        <translation>మీ ముక్కుసూటితనం ఎంతోమందిని బాధపెట్టవచ్చు. మీరు అనుకున్నది ఉన్నది ఉన్నట్లుగా చెప్పేస్తారు, మీరు మిగిల్చే గాయాలను అన్నిసార్లూ గమనించరు. మీరు తీవ్రమైన అసూయ, ఆధిపత్య భావం గలవారు కావచ్చు, ఇతరులను పూర్తిగా నమ్మడం మీకు కష్టం. ఎవరైనా మీకు అడ్డు వస్తే, మీరు ఏళ్ల తరబడి పగ పెట్టుకుని, ప్రతీకారం తీర్చుకునే అవకాశం కోసం ఎదురుచూడవచ్చు. మీరు గుట్టుగా, అనుమానంగా ఉంటారు; మీ భావాలను దాచి ఉంచుతూనే ఇతరుల భావాలను ఆరా తీస్తుంటారు. మీ దృఢమైన సంకల్పం కొన్నిసార్లు ప్రతి పరిస్థితినీ మీ అదుపులో ఉంచుకోవాలనే తపనగా మారవచ్చు.</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>ధనుస్సు</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>వంగపండు రంగు</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>గురువారం</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>ఫిరోజా</translation>
    </message>
    <message>
        <source>Aries, Leo</source>
        <translation>మేషం, సింహం</translation>
    </message>
    <message>
        <source>Walt Disney, Winston Churchill, Mark Twain, Taylor Swift, Frank Sinatra, Jimi Hendrix, Emily Dickinson</source>
        <translation>వాల్ట్ డిస్నీ, విన్‌స్టన్ చర్చిల్, మార్క్ ట్వెయిన్, టేలర్ స్విఫ్ట్, ఫ్రాంక్ సినాత్రా, జిమీ హెండ్రిక్స్, ఎమిలీ డికిన్సన్</translation>
    </message>
    <message>
        <source>You are a happy go lucky lot who believe that tomorrow will be even better than today. You are cheerful, optimistic and full of fun, and your laughter is easy to catch. You love freedom and adventure, and you would rather travel to a new country than sit quietly at home. You are curious about other cultures, religions and ideas, and you enjoy learning for its own sake. You are honest and frank, and people value your straight answers. You are generous and broad-minded, and you accept others as they are without trying to change them. You have a strong sense of justice and will speak up when something is wrong. Sport, music, the outdoors and animals often bring you great happiness. You make new friends quickly, and your enthusiasm inspires others to aim higher. Even when luck turns against you, you pick yourself up, smile and move on to the next great adventure.</source>
        <translation>రేపు ఈ రోజు కంటే ఇంకా బాగుంటుందని నమ్మే నిశ్చింత స్వభావులు మీరు. మీరు ఉల్లాసంగా, ఆశావాదంతో, సరదాగా ఉంటారు, మీ నవ్వు ఇతరులకు ఇట్టే అంటుకుంటుంది. స్వేచ్ఛ, సాహసం మీకు ఇష్టం, ఇంట్లో మౌనంగా కూర్చోవడం కంటే కొత్త దేశానికి ప్రయాణించడానికే మీరు మొగ్గు చూపుతారు. ఇతర సంస్కృతులు, మతాలు, ఆలోచనల గురించి మీకు కుతూహలం ఉంది, నేర్చుకోవడంలోని ఆనందం కోసమే మీరు నేర్చుకుంటారు. మీరు నిజాయితీపరులు, నిర్మొహమాటులు, మీ సూటి సమాధానాలకు ప్రజలు విలువ ఇస్తారు. మీరు ఉదారులు, విశాల హృదయులు, ఇతరులను మార్చడానికి ప్రయత్నించకుండా వారిని ఉన్నవారిని ఉన్నట్లుగా స్వీకరిస్తారు. మీకు బలమైన న్యాయబుద్ధి ఉంది, ఏదైనా తప్పు జరిగినప్పుడు గొంతెత్తుతారు. క్రీడలు, సంగీతం, ఆరుబయటి ప్రకృతి, జంతువులు తరచుగా మీకు ఎంతో ఆనందాన్ని ఇస్తాయి. మీరు త్వరగా కొత్త స్నేహితులను సంపాదించుకుంటారు, మీ ఉత్సాహం ఇతరులను ఉన్నత లక్ష్యాల వైపు ప్రేరేపిస్తుంది. అదృష్టం మీకు ఎదురు తిరిగినప్పుడు కూడా మీరు తిరిగి నిలదొక్కుకుని, చిరునవ్వుతో తదుపరి గొప్ప సాహసం వైపు సాగిపోతారు.</translation>
    </message>
    <message>
        <source>You may be too outspoken for your own good. You often blurt out the truth without thinking how it will land, and you may hurt someone you care about. You can be restless and careless, promising much more than you can deliver. You dislike routine and commitment, so you may walk away when things become serious. At times you take needless risks with your money, health or safety.</source>
        <translation>మీ ముక్కుసూటితనం ఒక్కోసారి మీకే నష్టం కలిగించేంతగా ఉండవచ్చు. అది ఎలా తగులుతుందో ఆలోచించకుండా మీరు తరచుగా నిజాన్ని ఠక్కున అనేస్తారు, దాంతో మీకు ఇష్టమైనవారిని బాధపెట్టవచ్చు. మీరు అశాంతిగా, నిర్లక్ష్యంగా ఉండవచ్చు, నెరవేర్చగలిగే దానికంటే ఎన్నో ఎక్కువ వాగ్దానాలు చేయవచ్చు. దినచర్య, బాధ్యతల బంధం మీకు నచ్చవు, అందుకే విషయాలు గంభీరంగా మారినప్పుడు మీరు తప్పుకోవచ్చు. కొన్నిసార్లు మీరు మీ డబ్బు, ఆరోగ్యం లేదా భద్రత విషయంలో అనవసరమైన సాహసాలు చేస్తారు.</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>మకరం</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>గోధుమ రంగు</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>శనివారం</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>గార్నెట్</translation>
    </message>
    <message>
        <source>Taurus, Virgo</source>
        <translation>వృషభం, కన్య</translation>
    </message>
    <message>
        <source>Martin Luther King Jr., Elvis Presley, Stephen Hawking, David Bowie, J. R. R. Tolkien, Mel Gibson, Tiger Woods</source>
        <translation>మార్టిన్ లూథర్ కింగ్ జూనియర్, ఎల్విస్ ప్రెస్లీ, స్టీఫెన్ హాకింగ్, డేవిడ్ బోవీ, జె. ఆర్. ఆర్. టోల్కీన్, మెల్ గిబ్సన్, టైగర్ వుడ్స్</translation>
    </message>
    <message>
        <source>You are people with a traditional frame of mind who respect family, duty and the wisdom of experience. You are ambitious and hardworking, and you climb steadily toward your goals one step at a time. You are persevering and focused, and you do not expect success to come without effort. You are practical and responsible, so others often turn to you first to manage money, plans and people. You keep your word and take your commitments very seriously. Your dry sense of humor surprises those who know you only from a distance. You grow more relaxed and confident with age, and your later years are often your happiest. You are loyal to the few close friends you choose with care, and you build lasting things that others can rely on.</source>
        <translation>మీరు కుటుంబాన్ని, కర్తవ్యాన్ని, అనుభవంతో వచ్చిన వివేకాన్ని గౌరవించే సాంప్రదాయిక ఆలోచనా ధోరణి గల వ్యక్తులు. మీరు ఆశయం గలవారు, కష్టపడి పనిచేసేవారు, ఒక్కో మెట్టు ఎక్కుతూ స్థిరంగా మీ లక్ష్యాల వైపు సాగుతారు. మీరు పట్టుదల, ఏకాగ్రత గలవారు, శ్రమ లేకుండా విజయం వస్తుందని ఆశించరు. మీరు ఆచరణాత్మకులు, బాధ్యతాయుతులు, అందుకే డబ్బు, ప్రణాళికలు, మనుషులను నిర్వహించడానికి ఇతరులు తరచుగా ముందుగా మీ వైపే చూస్తారు. మీరు ఇచ్చిన మాటకు కట్టుబడి ఉంటారు, మీ బాధ్యతలను ఎంతో గంభీరంగా తీసుకుంటారు. మీలోని అంతర్లీన హాస్యచతురత మిమ్మల్ని దూరం నుంచి మాత్రమే ఎరిగినవారిని ఆశ్చర్యపరుస్తుంది. వయస్సుతో పాటు మీరు మరింత నిశ్చింతగా, ఆత్మవిశ్వాసంతో మారతారు, తరచుగా మీ జీవితంలోని తరువాతి సంవత్సరాలే మీకు అత్యంత సంతోషకరమైనవి. మీరు జాగ్రత్తగా ఎంచుకున్న కొద్దిమంది సన్నిహిత స్నేహితుల పట్ల విశ్వాసపాత్రులుగా ఉంటారు, ఇతరులు ఆధారపడగలిగే శాశ్వతమైనవాటిని నిర్మిస్తారు.</translation>
    </message>
    <message>
        <source>You are very rigid in nature and not open to new ways of doing things. You can be pessimistic and expect the worst, which may stop you from taking the chances that would pay off. You work so hard that you often forget to rest or to enjoy the people around you. You may seem cold and distant to others, because you hide your feelings behind a serious face. You can be too concerned with status, titles and money, and you may judge others by what they have achieved. When things go wrong, you tend to blame yourself harshly and find it hard to let go.</source>
        <translation>మీరు స్వభావరీత్యా పట్టువిడుపులు లేనివారు, పనులు చేసే కొత్త పద్ధతులను అంగీకరించరు. మీరు నిరాశావాదంతో ఎప్పుడూ చెడునే ఊహించవచ్చు, దాంతో ఫలితమిచ్చే అవకాశాలను కూడా అందుకోలేకపోవచ్చు. మీరు ఎంతగా కష్టపడతారంటే, విశ్రాంతి తీసుకోవడం లేదా మీ చుట్టూ ఉన్నవారితో ఆనందంగా గడపడం తరచుగా మరచిపోతారు. మీ భావాలను గంభీరమైన ముఖం వెనుక దాచుకుంటారు కాబట్టి ఇతరులకు మీరు ఉదాసీనంగా, దూరంగా ఉండేవారిలా కనిపించవచ్చు. హోదా, బిరుదులు, డబ్బు గురించి మీరు అతిగా పట్టించుకోవచ్చు, ఇతరులను వారు సాధించిన దాన్ని బట్టి అంచనా వేయవచ్చు. ఏదైనా తప్పు జరిగినప్పుడు మిమ్మల్ని మీరే కఠినంగా నిందించుకుంటారు, దాన్ని వదిలిపెట్టడం మీకు కష్టంగా ఉంటుంది.</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>కుంభం</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>యురేనస్ మరియు శని</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>ఊదా</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>అమెథిస్ట్</translation>
    </message>
    <message>
        <source>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Bob Marley, Charles Dickens</source>
        <translation>వోల్ఫ్‌గాంగ్ అమెడియస్ మొజార్ట్, అబ్రహం లింకన్, చార్లెస్ డార్విన్, బాబ్ మార్లే, చార్లెస్ డికెన్స్</translation>
    </message>
    <message>
        <source>You are magnetic in nature and people get drawn to your original ideas and friendly manner. You are independent and free-thinking, and you like to find your own way rather than follow the crowd. You are inventive and forward-looking, and you often see what the future will need before anyone else does. You care deeply about humanity and will work hard for a cause that helps many people. You are tolerant and very open-minded, and you treat everyone as an equal. You have a wide circle of acquaintances of all ages and origins. You are logical and clear-headed, and you can stay calm in a crisis. Science, technology and social change fascinate you. Your honesty and loyalty make you a true friend, and your unusual point of view keeps life interesting.</source>
        <translation>మీది అయస్కాంతం లాంటి ఆకర్షణ గల స్వభావం, మీ సొంత ఆలోచనలకు, స్నేహపూర్వక ప్రవర్తనకు ప్రజలు ఆకర్షితులవుతారు. మీరు స్వతంత్రులు, స్వేచ్ఛగా ఆలోచించేవారు, గుంపును అనుసరించడం కంటే మీ సొంత దారిని వెతుక్కోవడానికే ఇష్టపడతారు. మీరు కొత్తవి కనిపెట్టేవారు, ముందుచూపు గలవారు, భవిష్యత్తుకు ఏమి అవసరమో తరచుగా అందరికంటే ముందే గ్రహిస్తారు. మానవాళి పట్ల మీకు లోతైన శ్రద్ధ ఉంది, ఎంతోమందికి మేలు చేసే లక్ష్యం కోసం మీరు కష్టపడి పనిచేస్తారు. మీరు సహనశీలురు, ఎంతో విశాల దృక్పథం గలవారు, అందరినీ సమానంగా చూస్తారు. అన్ని వయసుల, అన్ని నేపథ్యాల వారితో మీకు విస్తృతమైన పరిచయాలు ఉన్నాయి. మీరు తార్కికంగా, స్పష్టంగా ఆలోచిస్తారు, సంక్షోభంలో కూడా ప్రశాంతంగా ఉండగలరు. విజ్ఞానశాస్త్రం, సాంకేతికత, సామాజిక మార్పు మిమ్మల్ని ఎంతో ఆకర్షిస్తాయి. మీ నిజాయితీ, విశ్వసనీయత మిమ్మల్ని నిజమైన స్నేహితునిగా చేస్తాయి, మీ విలక్షణమైన దృష్టికోణం జీవితాన్ని ఆసక్తికరంగా ఉంచుతుంది.</translation>
    </message>
    <message>
        <source>You do not make friends very easily inspite of your friendly manner, because you keep people at arm&apos;s length. You can seem cool and detached, more interested in ideas than feelings. You are stubborn about your opinions and may refuse to listen once you believe you are right. You like to be different and may rebel just for the sake of it. You can be unpredictable, changing plans suddenly and confusing others. At times you care more about humanity as a whole than about the people closest to you. You dislike being told what to do and may resist rules even when they are sensible. Your need for freedom can make you hard to hold on to in a relationship.</source>
        <translation>మీ ప్రవర్తన స్నేహపూర్వకంగా ఉన్నప్పటికీ మీరు అంత సులభంగా స్నేహితులను సంపాదించుకోరు, ఎందుకంటే మీరు ప్రజలను కొంత దూరంలోనే ఉంచుతారు. మీరు భావాల కంటే ఆలోచనలపైనే ఎక్కువ ఆసక్తి గలవారిలా, నిర్లిప్తంగా, ఉదాసీనంగా కనిపించవచ్చు. మీ అభిప్రాయాల విషయంలో మీరు మొండిగా ఉంటారు, మీరే సరైనవారని నమ్మిన తర్వాత ఎవరి మాటా వినడానికి నిరాకరించవచ్చు. భిన్నంగా ఉండటం మీకు ఇష్టం, కేవలం తిరుగుబాటు కోసమే తిరుగుబాటు చేయవచ్చు. మీరు ఊహించలేనివిధంగా ప్రవర్తించవచ్చు, హఠాత్తుగా ప్రణాళికలు మార్చి ఇతరులను అయోమయంలో పడేయవచ్చు. కొన్నిసార్లు మీ సన్నిహితుల కంటే మొత్తం మానవాళి గురించే మీరు ఎక్కువగా పట్టించుకుంటారు. ఏమి చేయాలో ఎవరైనా మీకు చెప్పడం మీకు నచ్చదు, నియమాలు సమంజసమైనవైనా మీరు వాటిని ప్రతిఘటించవచ్చు. స్వేచ్ఛ కోసం మీ తపన వల్ల ఏ బంధంలోనైనా మిమ్మల్ని పట్టి ఉంచడం కష్టం కావచ్చు.</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>మీనం</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>నెప్ట్యూన్ మరియు గురువు</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>సముద్రపు ఆకుపచ్చ</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>ఆక్వామెరిన్</translation>
    </message>
    <message>
        <source>Albert Einstein, Steve Jobs, Elizabeth Taylor, Alexander Graham Bell, Pierre-Auguste Renoir</source>
        <translation>ఆల్బర్ట్ ఐన్‌స్టీన్, స్టీవ్ జాబ్స్, ఎలిజబెత్ టేలర్, అలెగ్జాండర్ గ్రాహం బెల్, పియర్-ఆగస్ట్ రెనోయిర్</translation>
    </message>
    <message>
        <source>You are very adjusting, friendly and kindhearted, and you fit easily into almost any company. You feel deeply for others and often know what a friend needs without being told. You are compassionate and generous, and you cannot turn away a person or an animal in need. You have a rich imagination and a strong artistic streak, so music, poetry, painting and film come naturally to you. You are intuitive and often trust a feeling that later proves correct. You are gentle, patient and forgiving, and you soon put old hurts behind you. Your spiritual side is strong, and you find peace in quiet moments near the water. Your romantic heart and easy charm win you many devoted friends.</source>
        <translation>మీరు ఎంతో సర్దుకుపోయే గుణం గలవారు, స్నేహశీలురు, దయార్ద్ర హృదయులు; దాదాపు ఎలాంటి సమూహంలోనైనా సులభంగా ఇమిడిపోతారు. ఇతరుల కష్టాలను మీరు లోతుగా అనుభూతి చెందుతారు, స్నేహితునికి ఏమి అవసరమో చెప్పకుండానే తరచుగా గ్రహిస్తారు. మీరు కరుణామయులు, ఉదారులు; అవసరంలో ఉన్న మనిషినైనా, జంతువునైనా మీరు తిరస్కరించలేరు. మీ ఊహాశక్తి గొప్పది, మీలో బలమైన కళాత్మక ధోరణి ఉంది, అందుకే సంగీతం, కవిత్వం, చిత్రలేఖనం, సినిమా మీకు సహజంగా అబ్బుతాయి. మీ అంతఃప్రేరణ బలమైనది, తరువాత నిజమని రుజువయ్యే అనుభూతిని మీరు తరచుగా నమ్ముతారు. మీరు సౌమ్యులు, ఓర్పు గలవారు, క్షమాగుణం గలవారు; పాత గాయాలను త్వరగా మరచిపోతారు. మీ ఆధ్యాత్మిక కోణం బలమైనది, నీటి దగ్గర గడిపే నిశ్శబ్ద క్షణాల్లో మీకు ప్రశాంతత లభిస్తుంది. మీ ప్రణయ హృదయం, సహజమైన ఆకర్షణ మీకు ఎంతోమంది అంకితభావం గల స్నేహితులను సంపాదించి పెడతాయి.</translation>
    </message>
    <message>
        <source>You want people to sympathize with your personal troubles, and you may play the victim when life gets hard. You can be too trusting and easily taken advantage of by people who do not deserve your kindness. You tend to escape from reality into daydreams when problems need facing. You can be indecisive and vague, and you may drift without clear goals. Your moods rise and fall with the feelings of those around you.</source>
        <translation>మీ వ్యక్తిగత కష్టాలపై ప్రజలు సానుభూతి చూపాలని మీరు కోరుకుంటారు, జీవితం కష్టంగా మారినప్పుడు మిమ్మల్ని మీరు బాధితునిగా చూపించుకోవచ్చు. మీరు అతిగా నమ్మే స్వభావం గలవారు కావచ్చు, మీ దయకు అర్హులు కానివారు మిమ్మల్ని సులభంగా వాడుకోవచ్చు. సమస్యలను ఎదుర్కోవాల్సి వచ్చినప్పుడు మీరు వాస్తవం నుండి పారిపోయి పగటి కలల్లోకి జారుకుంటారు. మీరు నిర్ణయం తీసుకోలేక, అస్పష్టంగా ఉండవచ్చు, స్పష్టమైన లక్ష్యాలు లేకుండా కొట్టుకుపోవచ్చు. మీ చుట్టూ ఉన్నవారి భావాలతో పాటు మీ మనఃస్థితి కూడా హెచ్చుతగ్గులకు లోనవుతుంది.</translation>
    </message>
    <message>
        <source>Rahu</source>
        <translation>రాహువు</translation>
    </message>
    <message>
        <source>Ketu</source>
        <translation>కేతువు</translation>
    </message>
    <message>
        <source>Lord Vishnu</source>
        <translation>శ్రీ మహావిష్ణువు</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>E&amp;xit</source>
        <translation>నిష్క్రమించు (&amp;X)</translation>
    </message>
    <message>
        <source>Beadstar icon</source>
        <translation>Beadstar చిహ్నం</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>స్నేహితునికి తెలియజేయండి</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>మీ పేరు</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>ఇప్పుడే స్నేహితునికి తెలియజేయండి (&amp;N)</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>మీ ఈమెయిల్ చిరునామా</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>స్నేహితుని ఈమెయిల్ చిరునామా</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>స్నేహితుని పేరు</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>మీ సందేశం</translation>
    </message>
    <message>
        <source>Download Starloom Softwares</source>
        <translation>Starloom Softwares డౌన్‌లోడ్</translation>
    </message>
    <message>
        <source>Click Here To Visit Starloom Softwares</source>
        <translation>Starloom Softwares సైట్ చూడండి</translation>
    </message>
    <message>
        <source>Software like Beadstar can only be made and kept up to date with the support of its users. The best way to give that support is to visit our forum at %1 regularly and to take an active part in its discussions.</source>
        <translation>Beadstar వంటి సాఫ్ట్‌వేర్ వినియోగదారుల సహకారంతోనే తయారై, తాజాగా ఉంటుంది. ఆ సహకారానికి ఉత్తమ మార్గం: %1 లోని మా ఫోరమ్‌ను తరచూ సందర్శించి, చర్చల్లో చురుకుగా పాల్గొనడం.</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and take part in the discussions there. Without such regular visits from users like you, this software cannot be supported or maintained. Thank you for using Beadstar.</source>
        <translation>దయచేసి %1 ను తరచూ సందర్శించి అక్కడి చర్చల్లో పాల్గొనండి. మీ వంటి వినియోగదారుల సందర్శనలు లేకుండా ఈ సాఫ్ట్‌వేర్‌ను కొనసాగించలేము. Beadstar ఉపయోగిస్తున్నందుకు ధన్యవాదాలు.</translation>
    </message>
    <message>
        <source>%1 is a free, online discussion forum for astrology and Rudraksha beads. Your regular visits there help it develop and maintain this software.</source>
        <translation>%1 జ్యోతిష్యం, రుద్రాక్షలపై ఉచిత ఆన్‌లైన్ చర్చా ఫోరమ్. అక్కడికి మీరు క్రమం తప్పకుండా వస్తే, ఈ సాఫ్ట్‌వేర్‌ను అభివృద్ధి చేయడానికి, నిర్వహించడానికి అది సహాయపడుతుంది.</translation>
    </message>
    <message>
        <source>%1 needs your help. Please visit it regularly and take an active part in its discussions, so that we can keep maintaining this software and develop more programs like it for you.</source>
        <translation>%1 కు మీ సహాయం కావాలి. దయచేసి దాన్ని తరచూ సందర్శించి చర్చల్లో చురుకుగా పాల్గొనండి; దాంతో ఈ సాఫ్ట్‌వేర్‌ను నిర్వహిస్తూ, మీ కోసం ఇలాంటి మరిన్ని ప్రోగ్రామ్‌లను తయారు చేయగలుగుతాము.</translation>
    </message>
    <message>
        <source>Starloom Softwares makes a whole family of small, friendly programs like Beadstar: numerology and name readings, birth charts, gemstone and colour guides, daily horoscopes and calendars of auspicious days for weddings, journeys and new ventures. Every one of them is easy to use, runs on your own computer and takes only a minute to learn.
All of our programs can be downloaded and tried free of charge. Visit our software catalogue to see the complete list, read what each program does, and download the ones you like best. New programs are added every month, so come back often and see what is new for you. Enjoy!</source>
        <translation>Starloom Softwares, Beadstar వంటి చిన్న, సులభమైన ప్రోగ్రామ్‌లను ఎన్నో తయారు చేస్తుంది: సంఖ్యాశాస్త్రం, పేరు ఫలితాలు, జన్మ కుండలులు, రత్న, రంగుల మార్గదర్శులు, దిన ఫలాలు, వివాహం, ప్రయాణం, కొత్త పనులకు శుభ ముహూర్తాల క్యాలెండర్లు. ప్రతి ప్రోగ్రామ్ సులభమైనది, మీ కంప్యూటర్‌పైనే నడుస్తుంది, ఒక్క నిమిషంలో నేర్చుకోవచ్చు.
మా ప్రోగ్రామ్‌లన్నీ ఉచితంగా డౌన్‌లోడ్ చేసి ప్రయత్నించవచ్చు. పూర్తి జాబితా, ప్రతి ప్రోగ్రామ్ వివరాల కోసం, నచ్చినవి డౌన్‌లోడ్ చేసుకోవడానికి మా సాఫ్ట్‌వేర్ కేటలాగ్ చూడండి. ప్రతి నెలా కొత్త ప్రోగ్రామ్‌లు చేరుతాయి, తరచూ వచ్చి కొత్తవి చూడండి. ఆనందించండి!</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>ఇక్కడ క్లిక్ చేసి ఇప్పుడే %1 కు వెళ్లండి</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>ఈమెయిల్ చిరునామాలో ఖాళీ స్థలం ఉండకూడదు</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>డెస్క్‌టాప్ భాష</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>భాష:</translation>
    </message>
    <message>
        <source>Beadstar will speak the desktop&apos;s language from its next start.</source>
        <translation>తదుపరి ప్రారంభం నుండి Beadstar డెస్క్‌టాప్ భాషను ఉపయోగిస్తుంది.</translation>
    </message>
    <message>
        <source>Beadstar will speak %1 from its next start.</source>
        <translation>తదుపరి ప్రారంభం నుండి Beadstar %1 భాషను ఉపయోగిస్తుంది.</translation>
    </message>
    <message>
        <source>The language could not be kept.</source>
        <translation>ఎంచుకున్న భాషను భద్రపరచడం సాధ్యం కాలేదు.</translation>
    </message>
</context>
<context>
    <name>LinkTexts</name>
    <message>
        <source>Any questions on Rudraksha or a sign? Ask them in our free web forum at %1.</source>
        <translation>రుద్రాక్ష, రాశి ప్రశ్నలా? %1 ఫోరమ్‌లో అడగండి.</translation>
    </message>
    <message>
        <source>Talk over your reading with others on our free online discussion board at %1</source>
        <translation>%1 లోని మా ఉచిత ఆన్‌లైన్ చర్చా వేదికలో మీ ఫలితం గురించి ఇతరులతో చర్చించండి</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your own name, logo and web address on Beadstar and give it away to your visitors, so that each reading brings them back to you. Click here</source>
        <translation>ఈ సాఫ్ట్‌వేర్‌ను మీ సైట్ కోసం కో-బ్రాండ్ చేయండి: Beadstar పై మీ పేరు, లోగో, వెబ్ చిరునామాతో సందర్శకులకు ఉచితంగా ఇవ్వండి, ప్రతి ఫలితం వారిని మీ దగ్గరికి తెస్తుంది. ఇక్కడ క్లిక్ చేయండి</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Have Beadstar fully branded as your own program, and sell it or give it away from your web site, all profits yours. Click for details.</source>
        <translation>ఇంటి నుండే వ్యాపార అవకాశం. Beadstar ను మీ సొంత బ్రాండ్ ప్రోగ్రామ్‌గా చేయించుకుని మీ వెబ్‌సైట్ నుండి అమ్మండి లేదా ఉచితంగా ఇవ్వండి, లాభమంతా మీదే. వివరాలకు క్లిక్ చేయండి.</translation>
    </message>
    <message>
        <source>Beadstar gives you the benefits of using Rudraksha beads chosen for your sun sign, with your sign&apos;s full profile and care guidance. Enter your name and birth date for a reading that you can save and reopen.</source>
        <translation>మీ పాశ్చాత్య సూర్య రాశికి తగినట్లుగా ఎంచుకున్న రుద్రాక్షల ప్రయోజనాలను, మీ రాశి పూర్తి వివరాలతో, సంరక్షణ సూచనలతో పాటు Beadstar మీకు అందిస్తుంది. మీ పేరు, పుట్టిన తేదీ నమోదు చేసి ఫలితం పొందండి; దాన్ని భద్రపరచి మళ్లీ తెరవవచ్చు.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business with a fully branded copy of this software, sold under your firm&apos;s name.</source>
        <translation>ఇంటి నుండే వ్యాపార అవకాశం. ఈ సాఫ్ట్‌వేర్‌ను మీ సంస్థ పేరుతో అమ్మి ఆన్‌లైన్ వ్యాపారం చేయండి.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>ఇక్కడ క్లిక్ చేయండి: %1</translation>
    </message>
    <message>
        <source>Walt Disney, Jane Austen, Mark Twain, Winston Churchill, Ludwig van Beethoven, Emily Dickinson, Bruce Lee</source>
        <translation>వాల్ట్ డిస్నీ, జేన్ ఆస్టెన్, మార్క్ ట్వెయిన్, విన్‌స్టన్ చర్చిల్, లుడ్విగ్ వాన్ బీథోవెన్, ఎమిలీ డికిన్సన్, బ్రూస్ లీ</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Discussion forum link</source>
        <translation>చర్చా ఫోరమ్ లింక్</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>భద్రపరచిన ఫలితాన్ని తెరవండి (&amp;O)</translation>
    </message>
    <message>
        <source>Open previously saved reading</source>
        <translation>భద్రపరచిన ఫలితాన్ని తెరవండి</translation>
    </message>
    <message>
        <source>Enter your name and date of birth to get your Beadstar Reading!</source>
        <translation>మీ Beadstar ఫలితం పొందడానికి మీ పేరు, పుట్టిన తేదీ నమోదు చేయండి!</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>వ్యక్తిగత వివరాలు</translation>
    </message>
    <message>
        <source>Personal details</source>
        <translation>వ్యక్తిగత వివరాలు</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>పేరు</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>పుట్టిన తేదీ</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>పుట్టిన రోజు</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>పుట్టిన నెల</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>పుట్టిన సంవత్సరం</translation>
    </message>
    <message>
        <source>&amp;Get My Beadstar Reading</source>
        <translation>నా Beadstar ఫలితం చూడండి (&amp;G)</translation>
    </message>
    <message>
        <source>Get my Beadstar reading</source>
        <translation>నా Beadstar ఫలితం చూడండి</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>ఆఫర్లు</translation>
    </message>
    <message>
        <source>Fully branded copy offer</source>
        <translation>పూర్తి బ్రాండెడ్ కాపీ ఆఫర్</translation>
    </message>
    <message>
        <source>Co-branding offer</source>
        <translation>కో-బ్రాండింగ్ ఆఫర్</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ఫైలు (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>సహాయం (&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>నిష్క్రమించు (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>ఆన్‌లైన్ సహాయం (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>మా వెబ్‌సైట్ చూడండి (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>సాఫ్ట్‌వేర్ అప్‌డేట్ కోసం చూడు (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>సాఫ్ట్‌వేర్ గురించి (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>విరాళం ఇవ్వండి (&amp;D)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>ఇటీవలి ఫలితాలను తెరువు (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>తెరువు… (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>జాబితాను ఖాళీ చేయి (&amp;C)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A recent reading in File → Open Recent: %1 is its file name, %2 the person&apos;s name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language…</source>
        <translation>ప్రోగ్రామ్ భాషను మార్చు… (&amp;L)</translation>
    </message>
</context>
<context>
    <name>PrintableReport</name>
    <message>
        <source>the reading could not be laid out as PDF</source>
        <translation>ఫలితాన్ని PDF గా కూర్చడం సాధ్యం కాలేదు</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>కమాండ్ లైన్ ఎంపికలపై సహాయం చూపుతుంది.</translation>
    </message>
</context>
<context>
    <name>ReadingContent</name>
    <message>
        <source>Sign</source>
        <translation>రాశి</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>తత్త్వం</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>అధిపతి గ్రహం</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>అదృష్ట సంఖ్య</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>అదృష్ట రంగు</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>అదృష్ట దినం</translation>
    </message>
    <message>
        <source>Birth Stone</source>
        <translation>జన్మ రత్నం</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>స్వభావం</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>అనుకూల రాశులు</translation>
    </message>
    <message>
        <source>Famous Person</source>
        <translation>ప్రముఖులు</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>సానుకూల లక్షణాలు</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>ప్రతికూల లక్షణాలు</translation>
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
        <translation>Beadstar ఫలితం (*.bsr)</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>ఫైలును ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>PDF గా భద్రపరచు</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The reading was not saved.</source>
        <translation>ఫలితం భద్రపరచబడలేదు.</translation>
    </message>
    <message>
        <source>The reading was not exported.</source>
        <translation>ఫలితం PDF గా భద్రపరచబడలేదు.</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>దయచేసి ఫైలును తనిఖీ చేయండి.</translation>
    </message>
    <message>
        <source>Export as Picture</source>
        <translation>చిత్రంగా భద్రపరచు</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG చిత్రం (*.png)</translation>
    </message>
    <message>
        <source>The reading was not exported as a picture.</source>
        <translation>ఫలితం చిత్రంగా భద్రపరచబడలేదు.</translation>
    </message>
</context>
<context>
    <name>ReadingPicture</name>
    <message>
        <source>the reading could not be drawn as a picture</source>
        <translation>ఫలితాన్ని చిత్రంగా గీయడం సాధ్యం కాలేదు</translation>
    </message>
    <message>
        <source>Recommended Rudraksha</source>
        <translation>మీకు తగిన రుద్రాక్ష</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>మీ పేరు</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>మీ ఈమెయిల్ చిరునామా</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>మీ సందేశం</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>స్నేహితుని పేరు</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>స్నేహితుని ఈమెయిల్ చిరునామా</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>దయచేసి వేర్వేరు ఈమెయిల్ చిరునామాలు నమోదు చేయండి</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>దయచేసి సరైన ఈమెయిల్ చిరునామా నమోదు చేయండి</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>దయచేసి మీ పేరు నమోదు చేయండి</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>దయచేసి మీ ఈమెయిల్ నమోదు చేయండి</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>దయచేసి మీ సందేశం రాయండి</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>దయచేసి మీ స్నేహితుని పేరు నమోదు చేయండి</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>దయచేసి మీ స్నేహితుని ఈమెయిల్ నమోదు చేయండి</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Date of Birth: %1 %2, %3</source>
        <extracomment>The birth date: %1 is the month&apos;s name, %2 the day, %3 the year.</extracomment>
        <translation>పుట్టిన తేదీ: %2 %1 %3</translation>
    </message>
    <message>
        <source>Sun Sign: </source>
        <translation>పాశ్చాత్య సూర్య రాశి: </translation>
    </message>
    <message>
        <source>Interpretation</source>
        <translation>వివరణ</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>అధిపతి గ్రహం</translation>
    </message>
    <message>
        <source>Planet Interpretation</source>
        <translation>గ్రహ ప్రభావం</translation>
    </message>
    <message>
        <source>Symbol Of</source>
        <translation>అధిదేవత</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>సంఖ్య</translation>
    </message>
    <message>
        <source>Day To Wear</source>
        <translation>ధరించవలసిన రోజు</translation>
    </message>
    <message>
        <source>Mantras</source>
        <translation>మంత్రాలు</translation>
    </message>
    <message>
        <source>Body Parts</source>
        <translation>శరీర భాగాలు</translation>
    </message>
    <message>
        <source>Ailments</source>
        <translation>వ్యాధులు</translation>
    </message>
    <message>
        <source>Rituals To Wear</source>
        <translation>ధారణ విధానం</translation>
    </message>
    <message>
        <source>Rudraksha</source>
        <translation>రుద్రాక్ష</translation>
    </message>
    <message>
        <source>Input Details</source>
        <translation>మీ వివరాలు</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>పేరు: </translation>
    </message>
    <message>
        <source>Corresponding Ruling Planet: </source>
        <translation>మీ పాశ్చాత్య సూర్య రాశికి అధిపతి గ్రహం: </translation>
    </message>
    <message>
        <source>Corresponding Rudraksha: </source>
        <translation>మీకు తగిన రుద్రాక్ష: </translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Discussion board link</source>
        <translation>చర్చా వేదిక లింక్</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>ఫలితం</translation>
    </message>
    <message>
        <source>Sun Sign Details</source>
        <translation>పాశ్చాత్య సూర్య రాశి వివరాలు</translation>
    </message>
    <message>
        <source>Beadstar Results</source>
        <translation>Beadstar ఫలితాలు</translation>
    </message>
    <message>
        <source>Beadstar results</source>
        <translation>Beadstar ఫలితాలు</translation>
    </message>
    <message>
        <source>Reading report</source>
        <translation>ఫలిత నివేదిక</translation>
    </message>
    <message>
        <source>Sun sign details</source>
        <translation>పాశ్చాత్య సూర్య రాశి వివరాలు</translation>
    </message>
    <message>
        <source>Sun sign picture</source>
        <translation>సూర్య రాశి చిత్రం</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>ధనుస్సు</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>భూమి</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>నెప్ట్యూన్ మరియు గురువు</translation>
    </message>
    <message>
        <source>5, 7</source>
        <translation>5, 7</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>మెరూన్ మరియు నలుపు</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>బుధవారం</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>ఆక్వామెరిన్</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>చరం</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>మేషం, ధనుస్సు</translation>
    </message>
    <message>
        <source>Positive traits</source>
        <translation>సానుకూల లక్షణాలు</translation>
    </message>
    <message>
        <source>Negative traits</source>
        <translation>ప్రతికూల లక్షణాలు</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>ఆఫర్లు</translation>
    </message>
    <message>
        <source>Fully branded copy offer</source>
        <translation>పూర్తి బ్రాండెడ్ కాపీ ఆఫర్</translation>
    </message>
    <message>
        <source>Co-branding offer</source>
        <translation>కో-బ్రాండింగ్ ఆఫర్</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>వెనుకకు (&amp;B)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>వెనుకకు</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>భద్రపరచు (&amp;S)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>భద్రపరచు</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ఫైలు (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>సహాయం (&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>నిష్క్రమించు (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>ఆన్‌లైన్ సహాయం (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>మా వెబ్‌సైట్ చూడండి (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>సాఫ్ట్‌వేర్ అప్‌డేట్ కోసం చూడు (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>సాఫ్ట్‌వేర్ గురించి (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>విరాళం ఇవ్వండి (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>భద్రపరచు… (&amp;S)</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language…</source>
        <translation>ప్రోగ్రామ్ భాషను మార్చు… (&amp;L)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not a regular file</source>
        <translation>అది సాధారణ ఫైలు కాదు</translation>
    </message>
    <message>
        <source>the system did not say why</source>
        <translation>సిస్టమ్ కారణం చెప్పలేదు</translation>
    </message>
    <message>
        <source>The settings could not be kept in %1: %2.</source>
        <translation>అమరికలను %1 అనే ఫైలులో భద్రపరచడం సాధ్యం కాలేదు: %2.</translation>
    </message>
</context>
<context>
    <name>SystemDesktop</name>
    <message>
        <source>The reading could not be printed.</source>
        <translation>ఫలితాన్ని ముద్రించడం సాధ్యం కాలేదు.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>ఈ సాఫ్ట్‌వేర్‌కు కొత్త వెర్షన్ అందుబాటులో ఉండవచ్చు<byte value="xd"/>మీరు అప్‌డేట్ కోసం తనిఖీ చేయాలనుకుంటున్నారా?</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>Permission denied</source>
        <translation>అనుమతి లేదు</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>ఈ పనికి అనుమతి లేదు</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>డిస్క్‌లో ఖాళీ స్థలం లేదు</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>మీకు కేటాయించిన డిస్క్ స్థలం నిండిపోయింది</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>అలాంటి ఫైలు గానీ ఫోల్డర్ గానీ లేదు</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>ఈ డిస్క్‌ను చదవడం మాత్రమే వీలవుతుంది, దానిలో రాయడం వీలుకాదు</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>ఫైలు పేరు మరీ పొడవుగా ఉంది</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>ఫైలు ఇప్పటికే ఉంది</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>అది ఒక ఫోల్డర్</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>దాని మార్గంలోని ఒక భాగం ఫోల్డర్ కాదు</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>డిస్క్‌ను చదవడంలో లేదా రాయడంలో లోపం వచ్చింది</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>ఫైలు అనుమతించిన పరిమాణం కంటే పెద్దది</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>దాని నుండి చదువుతున్న ప్రోగ్రామ్ ఆగిపోయింది</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>ఒకదాని నుండి మరొకదానికి మరీ ఎక్కువ లింక్‌లు ఉన్నాయి</translation>
    </message>
</context>
<context>
    <name>beadstar::BeadstarApp</name>
    <message>
        <source>Application is already running</source>
        <translation>ఈ ప్రోగ్రామ్ ఇప్పటికే నడుస్తోంది</translation>
    </message>
</context>
<context>
    <name>beadstar::MainWindow</name>
    <message>
        <source>The reading %1 is no longer there, so it has been taken off the recent readings.</source>
        <translation>%1 అనే ఫలితం ఇప్పుడు అక్కడ లేదు, కాబట్టి అది ఇటీవలి ఫలితాల జాబితా నుండి తొలగించబడింది.</translation>
    </message>
</context>
<context>
    <name>beadstar::ResultWindow</name>
    <message>
        <source>&amp;Print…</source>
        <translation>ముద్రించు… (&amp;P)</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>ముద్రణ ప్రివ్యూ… (&amp;V)</translation>
    </message>
    <message>
        <source>Export as P&amp;DF…</source>
        <translation>PDF గా భద్రపరచు… (&amp;D)</translation>
    </message>
    <message>
        <source>Export as Pict&amp;ure…</source>
        <translation>చిత్రంగా భద్రపరచు… (&amp;U)</translation>
    </message>
</context>
</TS>
