<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>OK</source>
        <translation>ठीक आहे</translation>
    </message>
    <message>
        <source>Beadstar icon</source>
        <translation>Beadstar आयकॉन</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>सविस्तर जाणून घ्या</translation>
    </message>
    <message>
        <source>Fully branded copy details</source>
        <translation>पूर्ण ब्रँडेड प्रतीचा तपशील</translation>
    </message>
    <message>
        <source>Maker home page link</source>
        <translation>निर्मात्याच्या मुख्यपृष्ठाची लिंक</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>विभाजक</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>The file %1 could not be created: %2.</source>
        <translation>फाइल %1 तयार करता आली नाही: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>फाइल %1 मध्ये लिहिता आले नाही: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be replaced: %2.</source>
        <translation>फाइल %1 बदलता आली नाही: %2.</translation>
    </message>
    <message>
        <source>no program reads from it</source>
        <translation>कोणताही प्रोग्राम त्यातून वाचत नाही</translation>
    </message>
    <message>
        <source>it is a link that another user left in a shared folder</source>
        <translation>ही एक लिंक आहे, जी दुसऱ्या वापरकर्त्याने सामायिक फोल्डरमध्ये ठेवली आहे</translation>
    </message>
</context>
<context>
    <name>BirthDetails</name>
    <message>
        <source>Please Enter Your Name</source>
        <translation>कृपया आपले नाव भरा</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>कृपया योग्य तारीख किंवा महिना निवडा!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>कृपया योग्य तारीख किंवा महिना निवडा !</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Please enter the birth date as YYYY-MM-DD.</source>
        <translation>कृपया जन्मतारीख YYYY-MM-DD या स्वरूपात द्या.</translation>
    </message>
    <message>
        <source>The birth year must lie between %1 and %2.</source>
        <translation>जन्मवर्ष %1 आणि %2 यांच्या दरम्यान असले पाहिजे.</translation>
    </message>
    <message>
        <source>The person&apos;s name.</source>
        <translation>व्यक्तीचे नाव.</translation>
    </message>
    <message>
        <source>The birth date, as YYYY-MM-DD.</source>
        <translation>जन्मतारीख, YYYY-MM-DD या स्वरूपात.</translation>
    </message>
    <message>
        <source>Write the reading as a PDF file instead of text.</source>
        <translation>फलादेश मजकुराऐवजी PDF फाइल म्हणून लिहा.</translation>
    </message>
    <message>
        <source>A saved reading (.bsr) to open.</source>
        <translation>उघडण्यासाठी जतन केलेला फलादेश (.bsr).</translation>
    </message>
    <message>
        <source>Please give both --name and --birth-date.</source>
        <translation>कृपया --name आणि --birth-date दोन्ही द्या.</translation>
    </message>
    <message>
        <source>Only one saved reading can be opened at a time.</source>
        <translation>एका वेळी एकच जतन केलेला फलादेश उघडता येतो.</translation>
    </message>
    <message>
        <source>A saved reading is opened in the program&apos;s windows, not with --name.</source>
        <translation>जतन केलेला फलादेश प्रोग्रामच्या विंडोमध्ये उघडतो, --name सोबत नाही.</translation>
    </message>
    <message>
        <source>The reading was not written: %1</source>
        <translation>फलादेश लिहिता आला नाही: %1</translation>
    </message>
    <message>
        <source>The language of the reading and the windows: %1.</source>
        <translation>फलादेश आणि विंडोची भाषा: %1.</translation>
    </message>
    <message>
        <source>Beadstar does not speak &quot;%1&quot;; it speaks %2.</source>
        <translation>Beadstar मध्ये &quot;%1&quot; ही भाषा नाही; उपलब्ध भाषा: %2.</translation>
    </message>
    <message>
        <source>Please give a file name after --pdf, or - for standard output.</source>
        <translation>कृपया --pdf नंतर फाइलचे नाव द्या, किंवा स्टँडर्ड आउटपुटसाठी - द्या.</translation>
    </message>
    <message>
        <source>Standard output could not be written: %1.</source>
        <translation>स्टँडर्ड आउटपुटवर लिहिता आले नाही: %1.</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>DISPLAY आणि WAYLAND_DISPLAY दोन्हीही सेट केलेले नाहीत</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <translation>%1 सेट केलेले नाही</translation>
    </message>
    <message>
        <source>no display could be reached</source>
        <translation>कोणत्याही डिस्प्लेपर्यंत पोहोचता आले नाही</translation>
    </message>
    <message>
        <source>Please give either --pdf or --png, not both.</source>
        <translation>कृपया --pdf किंवा --png यांपैकी एकच द्या, दोन्ही नाही.</translation>
    </message>
    <message>
        <source>Please give a file name after --png, or - for standard output.</source>
        <translation>कृपया --png नंतर फाइलचे नाव द्या, किंवा स्टँडर्ड आउटपुटसाठी - द्या.</translation>
    </message>
    <message>
        <source>Write the reading as a PNG picture to share.</source>
        <translation>शेअर करण्यासाठी फलादेश PNG चित्र म्हणून लिहा.</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters.</source>
        <translation>नावात जास्तीत जास्त %1 अक्षरे असू शकतात.</translation>
    </message>
    <message>
        <source>Cannot show the windows: %1; without a display, beadstar --name NAME --birth-date YYYY-MM-DD prints a reading as text, with --pdf FILE added writes it as a PDF file, and with --png FILE added as a picture.</source>
        <translation>विंडो दाखवता येत नाहीत: %1; डिस्प्लेशिवाय beadstar --name NAME --birth-date YYYY-MM-DD ने फलादेश मजकूर म्हणून मिळतो, सोबत --pdf FILE जोडल्यास तो PDF फाइल म्हणून लिहिला जातो, आणि --png FILE जोडल्यास चित्र म्हणून.</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>You like to be the center of attraction and feel most alive when others notice you. You are a born leader who takes charge and inspires people to follow. You are determined, and once you set a goal you pursue it with confidence until you reach it. Your warmth and pride make you stand out.</source>
        <translation>आपल्याला आकर्षणाचे केंद्र बनून राहायला आवडते, आणि इतर लोक आपल्याकडे लक्ष देतात तेव्हा आपल्यात सर्वाधिक चैतन्य संचारते. आपण जन्मजात नेते आहात; आपण सूत्रे हाती घेता आणि लोकांना आपल्या मागे येण्याची प्रेरणा देता. आपण दृढनिश्चयी आहात, आणि एकदा ध्येय ठरले की ते गाठेपर्यंत पूर्ण आत्मविश्वासाने त्याचा पाठपुरावा करता. आपला उबदारपणा आणि स्वाभिमान यांमुळे आपण सर्वांपेक्षा वेगळे उठून दिसता.</translation>
    </message>
    <message>
        <source>You are the silent types who think before you speak and act. You are caring and helpful, and you quietly look after the needs of the people around you. You have a strong spiritual side and an artistic gift that shows in all that you create.</source>
        <translation>आपण शांत स्वभावाचे आहात आणि बोलण्यापूर्वी व कृती करण्यापूर्वी विचार करता. आपण इतरांची काळजी घेणारे व मदत करणारे आहात, आणि आपल्या आसपासच्या लोकांच्या गरजांकडे शांतपणे लक्ष देता. आपली आध्यात्मिक बाजू प्रबळ आहे, आणि आपल्यात अशी कलात्मक प्रतिभा आहे जी आपल्या प्रत्येक निर्मितीत दिसून येते.</translation>
    </message>
    <message>
        <source>You have a lot of energy and enthusiasm for whatever you decide to take on. You love to start new projects and are always the first to volunteer for a tough task. Challenges excite you rather than frighten you, and you often do your best work when the odds are against you.</source>
        <translation>आपण जे काम हाती घ्यायचे ठरवता, त्यासाठी आपल्यात भरपूर ऊर्जा आणि उत्साह असतो. नवे उपक्रम सुरू करायला आपल्याला खूप आवडते, आणि कठीण कामासाठी पुढे येणाऱ्यांमध्ये आपण नेहमी पहिले असता. आव्हाने आपल्याला घाबरवत नाहीत, उलट उत्तेजित करतात, आणि परिस्थिती आपल्या विरोधात असते तेव्हाच बहुधा आपण आपले सर्वोत्तम काम करून दाखवता.</translation>
    </message>
    <message>
        <source>You are very methodical and go by the book, planning each step before you take it. You are analytical and like to examine any problem from every possible angle. Your sharp intellect and love of learning make you a clear thinker and a trusted adviser.</source>
        <translation>आपण प्रत्येक काम अतिशय पद्धतशीरपणे आणि नियमानुसार करता, आणि प्रत्येक पाऊल टाकण्यापूर्वी त्याचे नियोजन करता. आपली वृत्ती विश्लेषक आहे, आणि कोणतीही समस्या प्रत्येक शक्य कोनातून तपासून पाहायला आपल्याला आवडते. आपली तीक्ष्ण बुद्धी आणि शिकण्याची आवड यांमुळे आपण स्पष्ट विचार करणारे आणि विश्वासू सल्लागार ठरता.</translation>
    </message>
    <message>
        <source>You will know the answers to all the questions your friends bring to you, because you read widely and remember what you learn. You are optimistic and can see the good in every situation. Your wisdom, fairness and generosity make you a shining example for others to follow.</source>
        <translation>आपले मित्र आपल्याकडे जे काही प्रश्न घेऊन येतात, त्या सर्वांची उत्तरे आपल्याला ठाऊक असतील, कारण आपण भरपूर वाचता आणि जे शिकता ते लक्षात ठेवता. आपण आशावादी आहात आणि प्रत्येक परिस्थितीत चांगले ते पाहू शकता. आपले ज्ञान, न्यायप्रियता आणि उदारता यांमुळे आपण इतरांसाठी अनुकरणीय आदर्श ठरता.</translation>
    </message>
    <message>
        <source>You are the fun people who love enjoying life to the full. You have a keen eye for beauty and always keep up with the latest fashion. You appreciate luxury, fine dining and elegant surroundings, and you bring charm and laughter to every gathering.</source>
        <translation>आपण आनंदी, मौजमजा करणारे लोक आहात, आणि आयुष्याचा पुरेपूर आनंद घ्यायला आपल्याला आवडते. सौंदर्याची आपल्याला उत्तम पारख आहे, आणि नवनव्या फॅशनचा आपण नेहमी मागोवा ठेवता. ऐषआराम, उत्तम खाणेपिणे आणि सुरुचिपूर्ण वातावरण आपल्याला भावते, आणि प्रत्येक मैफलीत आपण रंगत आणि हास्य घेऊन येता.</translation>
    </message>
    <message>
        <source>You are very reliable and solid people. You are disciplined and patient, and you finish what you begin. Your practical approach to life helps you create lasting security. Others know they can always depend on you.</source>
        <translation>आपण अतिशय विश्वासार्ह आणि खंबीर व्यक्तिमत्त्वाचे लोक आहात. आपण शिस्तप्रिय आणि संयमी आहात, आणि जे सुरू करता ते पूर्ण करता. जीवनाकडे पाहण्याचा आपला व्यावहारिक दृष्टिकोन आपल्याला कायमस्वरूपी सुरक्षितता निर्माण करण्यास मदत करतो. आपण नेहमी विसंबून राहण्याजोगे आहात, हे इतरांना ठाऊक असते.</translation>
    </message>
    <message>
        <source>One Mukhi Rudraksha</source>
        <translation>एक मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This is also known as Chandramukhi rudraksha as it is shaped like a half moon. The round one mukhi bead is truly rare, and the half moon form is the one most often worn. It is the symbol of Lord Shiva, the Supreme Creator, and stands for pure consciousness. The wearer gains a deep interest in spirituality and meditation and slowly rises above worldly desires and fears. It is believed to bring prosperity, wealth and respect, while teaching detachment from the things which money can buy.</source>
        <translation>याचा आकार अर्धचंद्रासारखा असल्यामुळे याला चंद्रमुखी रुद्राक्ष असेही म्हणतात. गोल एक मुखी मणी खरोखरच दुर्मीळ आहे, आणि बहुतेक वेळा अर्धचंद्राकार एक मुखी रुद्राक्षच धारण केला जातो. हा परम सृष्टिकर्ते भगवान शिव यांचे प्रतीक आहे आणि शुद्ध चैतन्याचे प्रतिनिधित्व करतो. धारण करणाऱ्याला अध्यात्म आणि ध्यान यांत खोल रुची निर्माण होते, आणि तो हळूहळू सांसारिक इच्छा व भीती यांच्या पलीकडे जातो. हा समृद्धी, धन आणि मान-सन्मान देतो, आणि त्याच वेळी पैशाने विकत घेता येणाऱ्या गोष्टींपासून अनासक्ती शिकवतो, असे मानले जाते.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>सूर्य</translation>
    </message>
    <message>
        <source>Lord Shiva</source>
        <translation>भगवान शिव</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>सोमवार</translation>
    </message>
    <message>
        <source>Aum Hreem Namah. Om Namah Shivaya</source>
        <translation>ॐ ह्रीं नमः. ॐ नमः शिवाय</translation>
    </message>
    <message>
        <source>Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes</source>
        <translation>थायमस ग्रंथी , हृदय, पाठीचा कणा, श्वासपटल, शिरा, रक्त, डोळे</translation>
    </message>
    <message>
        <source>Chronic Asthma, TB, Paralysis, Heart Problems, Mental Anxiety, Eye problems, Bone Pain, Headache</source>
        <translation>जुनाट दमा, क्षयरोग, अर्धांगवायू, हृदयविकार, मानसिक चिंता, डोळ्यांचे विकार, हाडांचे दुखणे, डोकेदुखी</translation>
    </message>
    <message>
        <source>This should be capped with gold or silver and worn around the neck.</source>
        <translation>हा सोन्यात किंवा चांदीत मढवून गळ्यात धारण करावा.</translation>
    </message>
    <message>
        <source>Two Mukhi Rudraksha</source>
        <translation>दोन मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead should be worn by people who face difficult relationships with a partner, a parent or a friend. It represents the union of Lord Shiva and Parvati and brings harmony between two people. It helps those who suffer from sleeplessness to find restful nights and a calmer mind. Kept in the home, it strengthens family unity and brings husband and wife closer together.</source>
        <translation>ज्यांचे जोडीदार, आई-वडील किंवा एखादा मित्र यांच्याशी असलेले नाते अडचणीत आहे, अशा लोकांनी हा रुद्राक्ष धारण करावा. हा भगवान शिव आणि पार्वती यांच्या मिलनाचे प्रतीक आहे आणि दोन व्यक्तींमध्ये सुसंवाद आणतो. निद्रानाशाने त्रस्त असलेल्यांना याने रात्री निवांत झोप आणि अधिक शांत मन लाभते. घरात ठेवल्यास हा कुटुंबातील एकोपा दृढ करतो आणि पती-पत्नीला एकमेकांच्या अधिक जवळ आणतो.</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>चंद्र</translation>
    </message>
    <message>
        <source>ArdhaNareeshwara</source>
        <translation>अर्धनारीश्वर</translation>
    </message>
    <message>
        <source>Aum Namah</source>
        <translation>ॐ नमः</translation>
    </message>
    <message>
        <source>Breasts, Stomach, Lymphatic System, Non Blood fluid systems, Perspiration, Sympathetic Nervous System, Saliva</source>
        <translation>स्तन, पोट, लसिका संस्था, रक्ताव्यतिरिक्त शरीरातील इतर द्रव, घाम, अनुकंपी चेतासंस्था, लाळ</translation>
    </message>
    <message>
        <source>Impotency, Lack of Concentration, Renal Failure, Stress, Anxiety, Depression, Eye Problems, Mental Instability, Hysteria, Intestinal Disorder</source>
        <translation>नपुंसकता, एकाग्रतेचा अभाव, मूत्रपिंड निकामी होणे, ताणतणाव, चिंता, नैराश्य, डोळ्यांचे विकार, मानसिक अस्थिरता, हिस्टेरिया, आतड्यांचे विकार</translation>
    </message>
    <message>
        <source>Take three beads of 2 mukhi rudraksha and tie them on a red thread. Touch them to the idols of Lord Shiva and Parvati by chanting the mantra and then wear them around your neck.</source>
        <translation>2 मुखी रुद्राक्षाचे तीन मणी घेऊन ते लाल धाग्यात ओवा. मंत्रजप करत ते भगवान शिव आणि पार्वती यांच्या मूर्तींना स्पर्श करून घ्या आणि मग गळ्यात धारण करा.</translation>
    </message>
    <message>
        <source>Three Mukhi Rudraksha</source>
        <translation>तीन मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This is the symbol of Lord Brahma, Vishnu and Mahesh, and it is also linked with Agni, the god of fire. It burns away past mistakes and brings relief from mental illness, guilt and sadness. The wearer becomes more confident and finds lasting happiness. It also sharpens the mind and grants wisdom to those who seek it.</source>
        <translation>हा ब्रह्मा, विष्णू आणि महेश यांचे प्रतीक आहे, आणि याचा संबंध अग्निदेवाशीही आहे. हा पूर्वीच्या चुका भस्म करतो आणि मानसिक आजार, अपराधीपणाची भावना व उदासी यांपासून आराम देतो. धारण करणारा अधिक आत्मविश्वासू बनतो आणि त्याला चिरस्थायी सुख लाभते. हा बुद्धीही तीक्ष्ण करतो आणि ज्ञानाची आस असणाऱ्यांना ज्ञान देतो.</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>मंगळ</translation>
    </message>
    <message>
        <source>God Agni</source>
        <translation>अग्निदेव</translation>
    </message>
    <message>
        <source>Aum Kleem Namah, Om Namah Shivaya</source>
        <translation>ॐ क्लीं नमः, ॐ नमः शिवाय</translation>
    </message>
    <message>
        <source>Adrenal Glands, Sex Glands, Red Blood Cells, Stomach Disorders, Blood Pressure Disorders</source>
        <translation>अधिवृक्क ग्रंथी, लैंगिक ग्रंथी, लाल रक्तपेशी, पोटाचे विकार, रक्तदाबाचे विकार</translation>
    </message>
    <message>
        <source>Depression, Schizophrenia, Psychosis, Blood Pressure, Menstruation, Mood Swings, Fever, Jaundice</source>
        <translation>नैराश्य, स्किझोफ्रेनिया, मनोविकृती, रक्तदाब, मासिक पाळीच्या तक्रारी, मनःस्थितीतील चढउतार, ताप, कावीळ</translation>
    </message>
    <message>
        <source>Take three beads of 3 mukhi rudraksha, wash it with Ganga Jal and unboiled milk. Wear them around your neck by chanting the mantra.</source>
        <translation>3 मुखी रुद्राक्षाचे तीन मणी घेऊन ते गंगाजल आणि कच्च्या दुधाने धुवा. मंत्रजप करत ते गळ्यात धारण करा.</translation>
    </message>
    <message>
        <source>Four Mukhi Rudraksha</source>
        <translation>चार मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Mercury. It stands for Lord Brahma, the creator, and the four Vedas. It is very good for students and teachers, as it improves memory, learning and speech. Writers and scientists also benefit from it. It encourages logical thinking and clear expression and helps the wearer overcome dullness of mind.</source>
        <translation>हा रुद्राक्ष बुध ग्रहाच्या अशुभ प्रभावांवरील उपाय मानला जातो. हा सृष्टीचे निर्माते ब्रह्मदेव आणि चार वेद यांचे प्रतीक आहे. विद्यार्थी आणि शिक्षकांसाठी हा अतिशय चांगला आहे, कारण याने स्मरणशक्ती, शिकण्याची क्षमता आणि वाणी सुधारते. लेखक आणि वैज्ञानिकांनाही याचा लाभ होतो. हा तर्कशुद्ध विचार आणि स्पष्ट अभिव्यक्तीला चालना देतो, आणि धारण करणाऱ्याला मनाच्या मरगळीतून बाहेर पडण्यास मदत करतो.</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>बुध</translation>
    </message>
    <message>
        <source>God Brahma</source>
        <translation>ब्रह्मदेव</translation>
    </message>
    <message>
        <source>Aum Hreem Namah</source>
        <translation>ॐ ह्रीं नमः</translation>
    </message>
    <message>
        <source>Arms, Brain Disorders, Hands, Lungs, Sensory organs, Thyroid Glands</source>
        <translation>बाहू, मेंदूचे विकार, हात, फुफ्फुसे, ज्ञानेंद्रिये, थायरॉइड ग्रंथी</translation>
    </message>
    <message>
        <source>Blood Circulation, Cough, Brain Disorders, Asthma, Respiratory Problems, Paralysis</source>
        <translation>रक्ताभिसरणाच्या तक्रारी, खोकला, मेंदूचे विकार, दमा, श्वसनाचे त्रास, अर्धांगवायू</translation>
    </message>
    <message>
        <source>Take three beads of 4 mukhi rudraksha, wash it with Ganga Jal and unboiled milk and then paint it with sandalwood paste. Wear them around your neck by chanting the mantra.</source>
        <translation>4 मुखी रुद्राक्षाचे तीन मणी घेऊन ते गंगाजल आणि कच्च्या दुधाने धुवा, आणि मग त्यांना चंदनाचा लेप लावा. मंत्रजप करत ते गळ्यात धारण करा.</translation>
    </message>
    <message>
        <source>Five Mukhi Rudraksha</source>
        <translation>पाच मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This is the most common rudraksh. This bead represents Kalagni Rudra, a form of Lord Shiva, and its five faces stand for the five elements of earth, water, fire, air and ether. It is believed to wash away the five sins of lust, anger, greed, attachment and ego. A rosary of 108 such beads is used for meditation and the chanting of mantras, and brings peace and good health.</source>
        <translation>हा सर्वाधिक आढळणारा रुद्राक्ष आहे. हा भगवान शिवाचे एक रूप असलेल्या कालाग्नी रुद्राचे प्रतीक आहे, आणि याची पाच मुखे पृथ्वी, जल, अग्नी, वायू आणि आकाश या पाच तत्त्वांचे प्रतीक आहेत. काम, क्रोध, लोभ, मोह आणि अहंकार ही पाच पापे हा धुऊन टाकतो, असे मानले जाते. अशा 108 मण्यांची माळ ध्यान आणि मंत्रजपासाठी वापरली जाते, आणि ती शांती व उत्तम आरोग्य देते.</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>गुरू</translation>
    </message>
    <message>
        <source>Liver, Gallbladder, Pituitary Glands, Blood Pressure Disorders</source>
        <translation>यकृत, पित्ताशय, पिट्युटरी ग्रंथी, रक्तदाबाचे विकार</translation>
    </message>
    <message>
        <source>Blood Pressure, Mental Instability, Obesity, Heart Problems, Stress, Anger Management, Diabetes, Piles, Neurotic Problems, Constipation</source>
        <translation>रक्तदाब, मानसिक अस्थिरता, लठ्ठपणा, हृदयविकार, ताणतणाव, अनावर राग, मधुमेह, मूळव्याध, मनोविकार, बद्धकोष्ठता</translation>
    </message>
    <message>
        <source>Take five beads of 5 mukhi rudraksha and tie them on a red thread. Touch them to the Shivalinga by chanting the mantra and then wear them around your neck.</source>
        <translation>5 मुखी रुद्राक्षाचे पाच मणी घेऊन ते लाल धाग्यात ओवा. मंत्रजप करत ते शिवलिंगाला स्पर्श करून घ्या आणि मग गळ्यात धारण करा.</translation>
    </message>
    <message>
        <source>Six Mukhi Rudraksha</source>
        <translation>सहा मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Venus. It improves relationships and brings love, trust and harmony to married life. It also awakens creativity and helps artists, designers and performers.</source>
        <translation>हा रुद्राक्ष शुक्र ग्रहाच्या अशुभ प्रभावांवरील उपाय मानला जातो. हा नातेसंबंध सुधारतो आणि वैवाहिक जीवनात प्रेम, विश्वास आणि सुसंवाद आणतो. हा सर्जनशीलताही जागवतो आणि कलाकार, डिझायनर व रंगमंचावरील कलावंतांना मदत करतो.</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>शुक्र</translation>
    </message>
    <message>
        <source>Lord Kartikeya</source>
        <translation>भगवान कार्तिकेय</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah</source>
        <translation>ॐ ह्रीं हुं नमः</translation>
    </message>
    <message>
        <source>Neck, Kidneys, Throat, sexual organs, Thyroid Glands</source>
        <translation>मान, मूत्रपिंडे, घसा, जननेंद्रिये, थायरॉइड ग्रंथी</translation>
    </message>
    <message>
        <source>Epilepsy, Gynecological Problem, Hysteria, Reproductive Problems</source>
        <translation>अपस्मार, स्त्रीरोग, हिस्टेरिया, प्रजननासंबंधी समस्या</translation>
    </message>
    <message>
        <source>Take three beads of 6 mukhi rudraksha and tie them on a red thread. You can wear them on your right hand.</source>
        <translation>6 मुखी रुद्राक्षाचे तीन मणी घेऊन ते लाल धाग्यात ओवा. आपण ते उजव्या हातात धारण करू शकता.</translation>
    </message>
    <message>
        <source>Seven Mukhi Rudraksha</source>
        <translation>सात मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Saturn. It is blessed by Goddess Mahalaxmi, the giver of riches, and protects the health of the wearer. It is believed to bring name and fame, steady wealth and good fortune in business and trade.</source>
        <translation>हा रुद्राक्ष शनी ग्रहाच्या अशुभ प्रभावांवरील उपाय मानला जातो. यावर धनदात्री देवी महालक्ष्मीची कृपा असते, आणि हा धारण करणाऱ्याच्या आरोग्याचे रक्षण करतो. हा नाव आणि कीर्ती, स्थिर संपत्ती, आणि उद्योग-व्यापारात भरभराट देतो, असे मानले जाते.</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>शनी</translation>
    </message>
    <message>
        <source>Goddess Mahalaxmi</source>
        <translation>देवी महालक्ष्मी</translation>
    </message>
    <message>
        <source>Aum Hum Namah</source>
        <translation>ॐ हुं नमः</translation>
    </message>
    <message>
        <source>Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands, Impotency</source>
        <translation>प्लीहा, अस्थिसंस्था, कूर्चा, त्वचा, पिट्युटरी ग्रंथी, नपुंसकता</translation>
    </message>
    <message>
        <source>Asthma, Pharyngitis, Impotency, Respiratory Disorder</source>
        <translation>दमा, घशाचा दाह, नपुंसकता, श्वसनविकार</translation>
    </message>
    <message>
        <source>Take three beads of 7 mukhi rudraksha and tie them on a red thread. Wear them around your neck or keep in your locker.</source>
        <translation>7 मुखी रुद्राक्षाचे तीन मणी घेऊन ते लाल धाग्यात ओवा. ते गळ्यात धारण करा किंवा आपल्या तिजोरीत ठेवा.</translation>
    </message>
    <message>
        <source>Eight Mukhi Rudraksha</source>
        <translation>आठ मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Rahu. It is blessed by Lord Ganesh, the remover of obstacles. It brings stability of mind and clears confusion, doubt and fear. It also protects its wearer from litigation, from hidden enemies and from needless delays in success.</source>
        <translation>हा रुद्राक्ष राहूच्या अशुभ प्रभावांवरील उपाय मानला जातो. यावर विघ्नहर्ता श्री गणेशाची कृपा असते. हा मनाला स्थिरता देतो आणि गोंधळ, शंका व भीती दूर करतो. हा धारण करणाऱ्याचे कोर्टकचेऱ्यांपासून, छुप्या शत्रूंपासून आणि यशात येणाऱ्या अनावश्यक विलंबापासूनही रक्षण करतो.</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>लागू नाही</translation>
    </message>
    <message>
        <source>Lord Ganesh</source>
        <translation>श्री गणेश</translation>
    </message>
    <message>
        <source>Aum Hum Namah, Om Ganeshaya Namah</source>
        <translation>ॐ हुं नमः, ॐ गणेशाय नमः</translation>
    </message>
    <message>
        <source>Lungs , Feet, Skin, Eyes</source>
        <translation>फुफ्फुसे , पाय, त्वचा, डोळे</translation>
    </message>
    <message>
        <source>Stomachache, Stress, Skin diseases, Anxiety, Sleep Disorders</source>
        <translation>पोटदुखी, ताणतणाव, त्वचारोग, चिंता, झोपेचे विकार</translation>
    </message>
    <message>
        <source>Wear only one bead of 8 mukhi rudraksh on thread / gold / silver.</source>
        <translation>8 मुखी रुद्राक्षाचा फक्त एकच मणी धाग्यात / सोन्यात / चांदीत धारण करा.</translation>
    </message>
    <message>
        <source>Nine Mukhi Rudraksha</source>
        <translation>नऊ मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead improves mental activity. This bead controls the nine senses and is blessed by the nine forms of Goddess Durga, who grant the wearer power, courage and fearlessness. It improves concentration and steadies a wandering mind. It also reduces the ill effects of Ketu and brings success in every new endeavor.</source>
        <translation>हा रुद्राक्ष मानसिक सक्रियता वाढवतो. हा नऊ इंद्रियांवर नियंत्रण ठेवतो, आणि यावर देवी दुर्गेच्या नऊ रूपांची कृपा असते, जी धारण करणाऱ्याला शक्ती, धैर्य आणि निर्भयता देतात. हा एकाग्रता वाढवतो आणि भरकटणारे मन स्थिर करतो. हा केतूचे अशुभ प्रभावही कमी करतो आणि प्रत्येक नव्या प्रयत्नात यश देतो.</translation>
    </message>
    <message>
        <source>Goddess Durga</source>
        <translation>देवी दुर्गा</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah,Nav Durgayai Namah</source>
        <translation>ॐ ह्रीं हुं नमः,नवदुर्गायै नमः</translation>
    </message>
    <message>
        <source>Lungs , Skin, Eyes</source>
        <translation>फुफ्फुसे , त्वचा, डोळे</translation>
    </message>
    <message>
        <source>Skin Problems, Body Pain, Fever, Bowel Problems</source>
        <translation>त्वचेच्या तक्रारी, अंगदुखी, ताप, आतड्यांच्या तक्रारी</translation>
    </message>
    <message>
        <source>Wear only one bead of 9 mukhi rudraksh capped with gold or silver on a red thread.</source>
        <translation>9 मुखी रुद्राक्षाचा फक्त एकच मणी सोन्यात किंवा चांदीत मढवून लाल धाग्यात धारण करा.</translation>
    </message>
    <message>
        <source>Ten Mukhi Rudraksha</source>
        <translation>दहा मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead has a strong effect to overcome misfortunes and the ill effects of all nine planets. It is blessed by Lord Vishnu, the preserver, and protects the wearer from evil, black magic and bad dreams. It also brings courage and peace of mind in difficult times.</source>
        <translation>दुर्दैवावर आणि नवग्रहांच्या अशुभ प्रभावांवर मात करण्यासाठी हा रुद्राक्ष अतिशय प्रभावी आहे. यावर जगाचे पालनकर्ते भगवान विष्णू यांची कृपा असते, आणि हा धारण करणाऱ्याचे वाईट शक्ती, करणी-जादूटोणा आणि वाईट स्वप्नांपासून रक्षण करतो. कठीण काळात हा धैर्य आणि मनःशांतीही देतो.</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>रविवार</translation>
    </message>
    <message>
        <source>Aum Hreem Namah, Shree Narayanaaye Namah, Shree Vishnavai Namah</source>
        <translation>ॐ ह्रीं नमः, श्री नारायणाय नमः, श्री विष्णवे नमः</translation>
    </message>
    <message>
        <source>Brain , Skin, Blood</source>
        <translation>मेंदू , त्वचा, रक्त</translation>
    </message>
    <message>
        <source>Hormonal Imbalance, Whooping Cough</source>
        <translation>संप्रेरकांचे असंतुलन, डांग्या खोकला</translation>
    </message>
    <message>
        <source>Wear only one bead of 10 mukhi rudraksh capped with gold or silver on a red thread.</source>
        <translation>10 मुखी रुद्राक्षाचा फक्त एकच मणी सोन्यात किंवा चांदीत मढवून लाल धाग्यात धारण करा.</translation>
    </message>
    <message>
        <source>Eleven Mukhi Rudraksha</source>
        <translation>अकरा मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is also known as the &apos;Ekadash Rudra&apos; bead, as it stands for the eleven forms of Lord Shiva. It is blessed by Lord Hanuman and gives the wearer great courage, strength and self-confidence. It sharpens judgment and helps in making wise decisions. It is also believed to free the wearer from addictions and harmful habits and to protect against accidents.</source>
        <translation>हा भगवान शिवाच्या अकरा रूपांचे प्रतीक असल्यामुळे याला &apos;एकादश रुद्र&apos; असेही म्हणतात. यावर श्री हनुमानाची कृपा असते, आणि हा धारण करणाऱ्याला अपार धैर्य, बळ आणि आत्मविश्वास देतो. हा निर्णयक्षमता धारदार करतो आणि शहाणपणाचे निर्णय घेण्यास मदत करतो. हा धारण करणाऱ्याला व्यसने आणि हानिकारक सवयींपासून मुक्त करतो आणि अपघातांपासून रक्षण करतो, असेही मानले जाते.</translation>
    </message>
    <message>
        <source>Lord Hanuman</source>
        <translation>श्री हनुमान</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah.Om Shree Rudray Namah</source>
        <translation>ॐ ह्रीं हुं नमः.ॐ श्री रुद्राय नमः</translation>
    </message>
    <message>
        <source>Nervous System Disorders</source>
        <translation>चेतासंस्थेचे विकार</translation>
    </message>
    <message>
        <source>Body Pain, Back Ache, Liver Diseases</source>
        <translation>अंगदुखी, पाठदुखी, यकृताचे आजार</translation>
    </message>
    <message>
        <source>Wear only one bead of 11 mukhi rudraksh capped with gold or silver on a red thread after touching to Shivalinga with chanting of mantra.</source>
        <translation>11 मुखी रुद्राक्षाचा फक्त एकच मणी सोन्यात किंवा चांदीत मढवून, मंत्रजप करत शिवलिंगाला स्पर्श करून मग लाल धाग्यात धारण करा.</translation>
    </message>
    <message>
        <source>Twelve Mukhi Rudraksha</source>
        <translation>बारा मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is good for people who are in public office, government service or business. It is blessed by the Sun and gives the wearer the radiance and confidence to rule. It guards them against enemies and accidents and brings material gains.</source>
        <translation>सार्वजनिक पद, सरकारी नोकरी किंवा व्यवसायात असलेल्या लोकांसाठी हा रुद्राक्ष चांगला आहे. यावर सूर्यदेवाची कृपा असते, आणि हा धारण करणाऱ्याला शासन करण्याचे तेज आणि आत्मविश्वास देतो. हा शत्रू आणि अपघातांपासून रक्षण करतो आणि भौतिक लाभ मिळवून देतो.</translation>
    </message>
    <message>
        <source>Lord Sun</source>
        <translation>सूर्यदेव</translation>
    </message>
    <message>
        <source>Aum Kraum Ksaum Raum Namah, Shree Suryay Namah</source>
        <translation>ॐ क्रौं क्षौं रौं नमः, श्री सूर्याय नमः</translation>
    </message>
    <message>
        <source>Anxiety, Mental Illness, Bone Diseases, Rickets, Osteoporosis</source>
        <translation>चिंता, मानसिक आजार, हाडांचे आजार, मुडदूस, ऑस्टिओपोरोसिस</translation>
    </message>
    <message>
        <source>Wear only one bead of 12 mukhi rudraksh capped with gold or silver on a red thread with chanting of mantra.</source>
        <translation>12 मुखी रुद्राक्षाचा फक्त एकच मणी सोन्यात किंवा चांदीत मढवून, मंत्रजप करत लाल धाग्यात धारण करा.</translation>
    </message>
    <message>
        <source>Thirteen Mukhi Rudraksha</source>
        <translation>तेरा मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is significant of love, beauty and attraction. It is blessed by Lord Kamadeva, the god of love, and makes the wearer charming and attractive to others. It is believed to have great curing powers and to give authority and success to those in the arts, in business and in public life.</source>
        <translation>हा रुद्राक्ष प्रेम, सौंदर्य आणि आकर्षण यांचे प्रतीक आहे. यावर प्रेमाची देवता कामदेव याची कृपा असते, आणि हा धारण करणाऱ्याला मोहक आणि इतरांना आकर्षक वाटेल असे बनवतो. यात रोग बरे करण्याची मोठी शक्ती आहे, आणि कला, व्यापार व सार्वजनिक जीवनातील लोकांना हा प्रभाव आणि यश देतो, असे मानले जाते.</translation>
    </message>
    <message>
        <source>Lord Kamadeva</source>
        <translation>कामदेव</translation>
    </message>
    <message>
        <source>Neck, Kidneys, Throat, Sexual organs, Thyroid Glands</source>
        <translation>मान, मूत्रपिंडे, घसा, जननेंद्रिये, थायरॉइड ग्रंथी</translation>
    </message>
    <message>
        <source>Muscle Diseases</source>
        <translation>स्नायूंचे आजार</translation>
    </message>
    <message>
        <source>Wear only one bead of 13 mukhi rudraksh on a red thread after washing with spring water or unboiled milk with chanting of mantra.</source>
        <translation>13 मुखी रुद्राक्षाचा फक्त एकच मणी झऱ्याच्या पाण्याने किंवा कच्च्या दुधाने धुऊन, मंत्रजप करत लाल धाग्यात धारण करा.</translation>
    </message>
    <message>
        <source>Fourteen Mukhi Rudraksha</source>
        <translation>चौदा मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Saturn. It is also known as Deva Mani, the divine gem, and is believed to come from the third eye of Lord Shiva. It is very helpful in brain illnesses and keeps the mind clear and alert. It awakens the sixth sense and the power of visualization, so the wearer can foresee events and make the best decisions. It brings an end to family disputes and creates lasting peace at home. It also protects the wearer from danger, misfortune and negative energy.</source>
        <translation>हा रुद्राक्ष शनी ग्रहाच्या अशुभ प्रभावांवरील उपाय मानला जातो. याला देवमणी, म्हणजेच दिव्य रत्न, असेही म्हणतात, आणि याची उत्पत्ती भगवान शिवाच्या तिसऱ्या नेत्रातून झाली, असे मानले जाते. मेंदूच्या आजारांमध्ये हा अतिशय उपयुक्त आहे आणि मन स्वच्छ व सजग ठेवतो. हा सहावे इंद्रिय आणि कल्पनाशक्ती जागृत करतो, त्यामुळे धारण करणारा घटनांचा आधीच अंदाज घेऊन सर्वोत्तम निर्णय घेऊ शकतो. हा कौटुंबिक कलह संपवतो आणि घरात चिरस्थायी शांती निर्माण करतो. हा धारण करणाऱ्याचे धोका, दुर्दैव आणि नकारात्मक ऊर्जा यांपासूनही रक्षण करतो.</translation>
    </message>
    <message>
        <source>Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands</source>
        <translation>प्लीहा, अस्थिसंस्था, कूर्चा, त्वचा, पिट्युटरी ग्रंथी</translation>
    </message>
    <message>
        <source>Brain Diseases</source>
        <translation>मेंदूचे आजार</translation>
    </message>
    <message>
        <source>Wear only one bead of 14 mukhi rudraksh capped with gold or silver on a red thread or keep in the place of worship.</source>
        <translation>14 मुखी रुद्राक्षाचा फक्त एकच मणी सोन्यात किंवा चांदीत मढवून लाल धाग्यात धारण करा, किंवा तो देवघरात ठेवा.</translation>
    </message>
    <message>
        <source>Fifteen Mukhi Rudraksha</source>
        <translation>पंधरा मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead improves your intuitive and psychic thinking. It fills the wearer with energy and helps them speak clearly and with ease.</source>
        <translation>हा रुद्राक्ष आपली अंतःप्रेरणा आणि अतींद्रिय जाणीव वाढवतो. हा धारण करणाऱ्याला ऊर्जेने भरून टाकतो आणि स्पष्टपणे व सहजतेने बोलण्यास मदत करतो.</translation>
    </message>
    <message>
        <source>Lord Pashupati</source>
        <translation>भगवान पशुपती</translation>
    </message>
    <message>
        <source>Om Namah Shivaye</source>
        <translation>ॐ नमः शिवाय</translation>
    </message>
    <message>
        <source>Brain, Nervous System</source>
        <translation>मेंदू, चेतासंस्था</translation>
    </message>
    <message>
        <source>Skin Diseases, Fertility Problems, Thinking, Concentration</source>
        <translation>त्वचारोग, अपत्यप्राप्तीतील अडचणी, विचार करण्यातील अडचणी, एकाग्रतेचा अभाव</translation>
    </message>
    <message>
        <source>Wear only one bead of 15 mukhi rudraksh capped with gold or silver on a red thread after touching to a Shivaling with chanting of mantra.</source>
        <translation>15 मुखी रुद्राक्षाचा फक्त एकच मणी सोन्यात किंवा चांदीत मढवून, मंत्रजप करत शिवलिंगाला स्पर्श करून मग लाल धाग्यात धारण करा.</translation>
    </message>
    <message>
        <source>January</source>
        <translation>जानेवारी</translation>
    </message>
    <message>
        <source>February</source>
        <translation>फेब्रुवारी</translation>
    </message>
    <message>
        <source>March</source>
        <translation>मार्च</translation>
    </message>
    <message>
        <source>April</source>
        <translation>एप्रिल</translation>
    </message>
    <message>
        <source>May</source>
        <translation>मे</translation>
    </message>
    <message>
        <source>June</source>
        <translation>जून</translation>
    </message>
    <message>
        <source>July</source>
        <translation>जुलै</translation>
    </message>
    <message>
        <source>August</source>
        <translation>ऑगस्ट</translation>
    </message>
    <message>
        <source>September</source>
        <translation>सप्टेंबर</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ऑक्टोबर</translation>
    </message>
    <message>
        <source>November</source>
        <translation>नोव्हेंबर</translation>
    </message>
    <message>
        <source>December</source>
        <translation>डिसेंबर</translation>
    </message>
    <message>
        <source>Benefits of Rudraksh</source>
        <translation>रुद्राक्षाचे फायदे</translation>
    </message>
    <message>
        <source>1.Rudraksh beads help overcome problems and difficult periods in life.</source>
        <translation>1.रुद्राक्ष जीवनातील समस्या आणि कठीण काळावर मात करण्यास मदत करतो.</translation>
    </message>
    <message>
        <source>2.They have no negative effects like gemstones.</source>
        <translation>2.रत्नांच्या उलट, यांचे कोणतेही दुष्परिणाम होत नाहीत.</translation>
    </message>
    <message>
        <source>3.Rudraksh beads have many medicinal and spiritual properties.</source>
        <translation>3.रुद्राक्षात अनेक औषधी आणि आध्यात्मिक गुण असतात.</translation>
    </message>
    <message>
        <source>4.They have electric and magnetic properties that get enhanced when worn with metal.</source>
        <translation>4.यांच्यात विद्युत आणि चुंबकीय गुण असतात, जे धातूसोबत धारण केल्यावर वाढतात.</translation>
    </message>
    <message>
        <source>5.Rudraksh beads also give you peace of mind, better concentration and have good healing powers.</source>
        <translation>5.रुद्राक्ष मनःशांती आणि अधिक एकाग्रताही देतो, आणि त्यात रोग बरे करण्याची चांगली शक्ती असते.</translation>
    </message>
    <message>
        <source>Do &apos;s  for keeping Rudraksh</source>
        <translation>रुद्राक्ष ठेवताना काय करावे</translation>
    </message>
    <message>
        <source>1.Clean them with brushes that have soft bristles.</source>
        <translation>1.मऊ केसांच्या ब्रशने ते स्वच्छ करा.</translation>
    </message>
    <message>
        <source>2.Oil the beads regularly with mustard oil.</source>
        <translation>2.मण्यांना नियमितपणे मोहरीचे तेल लावा.</translation>
    </message>
    <message>
        <source>3.Keep them in a clean and holy place.</source>
        <translation>3.ते स्वच्छ आणि पवित्र जागी ठेवा.</translation>
    </message>
    <message>
        <source>4.They are lucky and can be hung in front of homes and temple doors.</source>
        <translation>4.ते शुभ असतात, आणि घरांच्या व मंदिरांच्या दारांवर टांगता येतात.</translation>
    </message>
    <message>
        <source>5.Keep them in the holy place of worship so that the whole house is filled with positive energy.</source>
        <translation>5.ते पवित्र देवघरात ठेवा, म्हणजे संपूर्ण घर सकारात्मक ऊर्जेने भरून जाईल.</translation>
    </message>
    <message>
        <source>Dont &apos;s  for keeping Rudraksh</source>
        <translation>रुद्राक्ष ठेवताना काय करू नये</translation>
    </message>
    <message>
        <source>1.Don&apos;t wear rudraksh beads while sleeping.</source>
        <translation>1.झोपताना रुद्राक्ष धारण करू नका.</translation>
    </message>
    <message>
        <source>2.Do not use someone else&apos;s Rudraksh mala.</source>
        <translation>2.दुसऱ्याची रुद्राक्षमाळ वापरू नका.</translation>
    </message>
    <message>
        <source>3.Remove the beads while having a bath.</source>
        <translation>3.आंघोळ करताना रुद्राक्ष काढून ठेवा.</translation>
    </message>
    <message>
        <source>4.Do not wear the beads like a ring on your fingers.</source>
        <translation>4.रुद्राक्ष अंगठीसारखा बोटांत धारण करू नका.</translation>
    </message>
    <message>
        <source>5.The rosary beads used for chanting mantra should not be worn on the body.</source>
        <translation>5.मंत्रजपासाठी वापरली जाणारी जपमाळ अंगावर धारण करू नये.</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>मेष</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>अग्नी</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>लाल</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>मंगळवार</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>हिरा</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>चर</translation>
    </message>
    <message>
        <source>Leo, Sagittarius</source>
        <translation>सिंह, धनु</translation>
    </message>
    <message>
        <source>Charlie Chaplin, Vincent van Gogh, Jackie Chan, Quentin Tarantino, Francis Ford Coppola</source>
        <translation>चार्ली चॅप्लिन, व्हिन्सेंट व्हॅन गॉग, जॅकी चॅन, क्वेंटिन टॅरँटिनो, फ्रान्सिस फोर्ड कोपोला</translation>
    </message>
    <message>
        <source>You may be pioneers in your fields and you like to be the first one to try what others only talk about. You are brave, direct and full of energy, and you meet a challenge head on rather than waiting for it to pass. When a plan needs someone to take the lead, you step forward without being asked, and your confidence gives the people around you the courage to follow. You are honest to a fault and say what you mean, so others always know where they stand with you. You act quickly, you recover from setbacks fast and you rarely hold a grudge for long. Your enthusiasm is catching, and a dull room comes alive when you walk in. You are generous with your time and will fight hard for a friend or a cause that you believe in.</source>
        <translation>आपण आपापल्या क्षेत्रातील अग्रणी असू शकता, आणि इतर लोक ज्याविषयी फक्त बोलतात ते सर्वप्रथम करून पाहायला आपल्याला आवडते. आपण धाडसी, सरळ बोलणारे आणि ऊर्जेने भरलेले आहात, आणि एखादे आव्हान टळण्याची वाट पाहण्याऐवजी त्याला थेट सामोरे जाता. एखाद्या योजनेला नेतृत्वाची गरज असते तेव्हा कोणी न सांगताच आपण पुढे येता, आणि आपला आत्मविश्वास आसपासच्या लोकांना आपल्या मागे येण्याचे धैर्य देतो. आपण कमालीचे प्रामाणिक आहात आणि मनात असेल तेच बोलता, त्यामुळे आपल्या दृष्टीने त्यांचे स्थान काय आहे हे इतरांना नेहमी ठाऊक असते. आपण झटपट कृती करता, अपयशातून लवकर सावरता, आणि कोणाविषयीही फार काळ मनात अढी ठेवत नाही. आपल्या उत्साहाची इतरांनाही लागण होते, आणि आपण येताच कंटाळवाण्या वातावरणातही जान येते. आपण इतरांसाठी मोकळ्या मनाने वेळ देता, आणि एखाद्या मित्रासाठी किंवा आपला विश्वास असलेल्या ध्येयासाठी जिवापाड लढता.</translation>
    </message>
    <message>
        <source>You may be arrogant and domineering. You like to have your own way and can grow impatient when others do not keep up with you. Your quick temper flares without warning, and you may say hurtful things in the heat of the moment that you soon forget but others remember for years. You tend to start many new projects with great energy and lose interest long before they are finished. You can be reckless, rushing into decisions without weighing the risks, and you do not like to be told that you were wrong. At times you put your own needs first and forget to ask how the people close to you are feeling.</source>
        <translation>आपण गर्विष्ठ आणि इतरांवर हुकमत गाजवणारे असू शकता. आपल्याला आपल्याच मनासारखे करायला आवडते, आणि इतर लोक आपल्या वेगाने चालू शकत नाहीत तेव्हा आपण अधीर होता. आपला शीघ्रकोपी स्वभाव कोणतीही पूर्वसूचना न देता भडकतो, आणि रागाच्या भरात आपण अशा दुखावणाऱ्या गोष्टी बोलून जाता, ज्या आपण लवकरच विसरता पण इतर वर्षानुवर्षे लक्षात ठेवतात. आपण मोठ्या जोमाने अनेक नवे उपक्रम सुरू करता, आणि ते पूर्ण होण्याच्या खूप आधीच आपला रस संपतो. आपण अविचारी असू शकता, धोके न तोलता घाईघाईने निर्णय घेता, आणि आपली चूक झाली होती असे कोणी सांगितलेले आपल्याला आवडत नाही. कधी कधी आपण स्वतःच्या गरजांना प्राधान्य देता, आणि आपल्या जवळच्या लोकांना कसे वाटत आहे हे विचारायला विसरता.</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>वृषभ</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>पृथ्वी</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>हिरवा</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>शुक्रवार</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>पाचू</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>स्थिर</translation>
    </message>
    <message>
        <source>Capricorn, Virgo</source>
        <translation>मकर, कन्या</translation>
    </message>
    <message>
        <source>Audrey Hepburn, George Clooney, David Beckham, Karl Marx, Mark Zuckerberg</source>
        <translation>ऑड्री हेपबर्न, जॉर्ज क्लूनी, डेव्हिड बेकहॅम, कार्ल मार्क्स, मार्क झुकरबर्ग</translation>
    </message>
    <message>
        <source>You are patient and enduring in nature. Once you set your heart on a goal, you work towards it steadily and do not give up when things get tough. You are dependable, and friends and colleagues know that a promise from you is kept. You value security and comfort, and you build your home into a warm and welcoming place where others like to spend time. You have a fine sense of beauty and enjoy good food, music, art and the simple pleasures of nature. You are practical with money and careful with your resources, so you are rarely unprepared. You are loyal and affectionate in love, and your calm presence steadies the people around you in difficult times. You think things through before you act, and your sound judgment is often sought by others.</source>
        <translation>आपण स्वभावाने संयमी आणि सहनशील आहात. एकदा एखादे ध्येय मनात पक्के झाले की आपण सातत्याने त्या दिशेने काम करता, आणि परिस्थिती कठीण झाली तरी हार मानत नाही. आपण विश्वासार्ह आहात, आणि आपण दिलेले वचन पाळले जाते हे आपल्या मित्रांना व सहकाऱ्यांना ठाऊक असते. आपण सुरक्षितता आणि सुखसोयींना महत्त्व देता, आणि आपले घर असे उबदार, स्वागतशील ठिकाण बनवता जिथे इतरांनाही वेळ घालवायला आवडते. आपल्याला सौंदर्याची उत्तम जाण आहे, आणि चांगले भोजन, संगीत, कला आणि निसर्गातील साध्या आनंदांचा आपण आस्वाद घेता. पैशांच्या बाबतीत आपण व्यवहारी आहात आणि आपली साधने काळजीपूर्वक वापरता, त्यामुळे आपण क्वचितच बेसावध असता. प्रेमात आपण एकनिष्ठ आणि प्रेमळ आहात, आणि कठीण काळात आपली शांत उपस्थिती आसपासच्या लोकांना आधार देते. कृती करण्यापूर्वी आपण सर्व बाजूंनी विचार करता, आणि इतर लोक अनेकदा आपला समंजस सल्ला घ्यायला येतात.</translation>
    </message>
    <message>
        <source>You are very stubborn and inflexible. Once you have made up your mind, it is almost impossible to change it, even when the facts are against you. You dislike change and may cling to old habits long after they have stopped serving you. You can be possessive of the people and things you love, and jealousy may easily creep in. At times you enjoy your comforts so much that you become lazy or overindulgent.</source>
        <translation>आपण अतिशय हट्टी आणि ताठर आहात. एकदा आपले मत ठरले की, तथ्ये आपल्या विरोधात असली तरी ते बदलणे जवळजवळ अशक्य असते. आपल्याला बदल आवडत नाही, आणि जुन्या सवयी निरुपयोगी झाल्यानंतरही बराच काळ आपण त्यांना चिकटून राहू शकता. आपल्या आवडत्या व्यक्ती आणि वस्तूंवर आपण आपला हक्क गाजवू शकता, आणि मनात सहज मत्सर शिरू शकतो. कधी कधी आपण सुखसोयींमध्ये इतके रमता की आळशी होता किंवा प्रत्येक गोष्टीत अतिरेक करता.</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>मिथुन</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>वायू</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>पिवळा</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>बुधवार</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>अकीक</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>द्विस्वभाव</translation>
    </message>
    <message>
        <source>Aquarius, Libra</source>
        <translation>कुंभ, तूळ</translation>
    </message>
    <message>
        <source>Marilyn Monroe, John F. Kennedy, Angelina Jolie, Frank Lloyd Wright, Helena Bonham Carter</source>
        <translation>मर्लिन मन्रो, जॉन एफ. केनेडी, अँजेलिना जोली, फ्रँक लॉइड राइट, हेलेना बोनहॅम कार्टर</translation>
    </message>
    <message>
        <source>You are very adjusting in nature and have a gift for fitting in wherever life takes you. You are curious about everything, you learn quickly and you can talk easily with people from every walk of life. Your mind is sharp and lively, and you enjoy puzzles, books, games, news and ideas of every kind. You are witty and entertaining company, and your sense of humor brightens any gathering. You can handle several tasks at once and switch between them without losing the thread. You are a natural communicator, so writing, teaching, selling and speaking come easily to you. You stay young at heart whatever your age, and you are always ready to try a new place, a new skill or a new friendship. Your versatility makes you a great help in any team.</source>
        <translation>आपण स्वभावाने अतिशय जुळवून घेणारे आहात, आणि आयुष्य आपल्याला जिथे नेईल तिथे मिसळून जाण्याची कला आपल्याकडे आहे. आपल्याला प्रत्येक गोष्टीबद्दल कुतूहल असते, आपण पटकन शिकता, आणि जीवनाच्या प्रत्येक क्षेत्रातील लोकांशी सहज संवाद साधू शकता. आपली बुद्धी तीक्ष्ण आणि चपळ आहे, आणि कोडी, पुस्तके, खेळ, बातम्या आणि सर्व प्रकारच्या कल्पना यांत आपल्याला आनंद मिळतो. आपण हजरजबाबी आहात आणि आपली सोबत मनोरंजक असते, आणि आपली विनोदबुद्धी कोणत्याही मैफलीत रंगत आणते. आपण एकाच वेळी अनेक कामे सांभाळू शकता, आणि धागा न सोडता एकातून दुसऱ्याकडे वळू शकता. संवादाची कला आपल्याकडे उपजतच आहे, त्यामुळे लिहिणे, शिकवणे, विक्री करणे आणि बोलणे आपल्याला सहज जमते. वय कितीही असो, आपण मनाने नेहमी तरुण राहता, आणि नवे ठिकाण, नवे कौशल्य किंवा नवी मैत्री करून पाहायला नेहमी तयार असता. आपल्या अष्टपैलूपणामुळे आपण कोणत्याही संघासाठी मोठा आधार ठरता.</translation>
    </message>
    <message>
        <source>You are inconsistent in your performance. On one day you shine, and on the next your attention has drifted somewhere else. You get bored easily and may leave tasks half done when something more interesting comes along. You can be restless and nervous, and you find it hard to sit still or to settle on one course. Your quick tongue sometimes runs ahead of your thoughts, and you may gossip or exaggerate to make a story sound better. People may find you hard to pin down, because your opinions and plans change so often.</source>
        <translation>आपल्या कामगिरीत सातत्य नसते. एखाद्या दिवशी आपण चमकता, तर दुसऱ्याच दिवशी आपले लक्ष कुठेतरी भरकटलेले असते. आपल्याला पटकन कंटाळा येतो, आणि काहीतरी अधिक मनोरंजक समोर आले की आपण काम अर्धवट सोडू शकता. आपण अस्वस्थ आणि चिंताग्रस्त असू शकता, आणि एका जागी स्थिर बसणे किंवा एकाच मार्गावर टिकून राहणे आपल्याला कठीण जाते. कधी कधी आपली जीभ आपल्या विचारांच्या पुढे धावते, आणि गोष्ट अधिक रंगतदार करण्यासाठी आपण गप्पाटप्पा करू शकता किंवा अतिशयोक्ती करू शकता. आपली मते आणि योजना सतत बदलत असल्यामुळे लोकांना आपला ठाव लागणे कठीण जाऊ शकते.</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>कर्क</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>जल</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>चंद्र</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>चंदेरी</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>मोती</translation>
    </message>
    <message>
        <source>Pisces, Scorpio</source>
        <translation>मीन, वृश्चिक</translation>
    </message>
    <message>
        <source>Tom Hanks, Tom Cruise, Princess Diana, Frida Kahlo, Sylvester Stallone</source>
        <translation>टॉम हँक्स, टॉम क्रूझ, राजकुमारी डायना, फ्रिडा काहलो, सिल्वेस्टर स्टॅलोन</translation>
    </message>
    <message>
        <source>You are very sensitive in nature and generally sense what others feel before they say a word. You are loving and protective, and your family and home mean more to you than anything else. You remember birthdays, cook for friends who are unwell and keep in touch with people long after others would have drifted away. You are loyal, and once someone has earned your trust you stand by them through thick and thin. Your imagination is rich, and you often have a talent for cooking, writing, music or anything that lets your feelings show. You have a very strong memory and a love of history, old photographs and family traditions. You are careful with money and like to save for a rainy day. Although you can seem shy at first, you have great inner strength, and you are at your best when someone you love needs your help. Your kindness makes people feel safe with you.</source>
        <translation>आपण स्वभावाने अतिशय संवेदनशील आहात, आणि इतरांनी एक शब्द उच्चारण्यापूर्वीच त्यांच्या मनात काय आहे हे आपल्याला सहसा जाणवते. आपण प्रेमळ आहात आणि आपल्या माणसांचे रक्षण करता, आणि आपले कुटुंब व घर आपल्यासाठी सर्वांत महत्त्वाचे आहे. आपल्याला सर्वांचे वाढदिवस लक्षात राहतात, आजारी मित्रांसाठी आपण स्वयंपाक करता, आणि इतरांचा संपर्क केव्हाच तुटला असता अशा लोकांशीही आपण दीर्घकाळ संपर्क ठेवता. आपण एकनिष्ठ आहात, आणि एकदा एखाद्याने आपला विश्वास जिंकला की सुखदुःखात आपण त्याची साथ देता. आपली कल्पनाशक्ती समृद्ध आहे, आणि स्वयंपाक, लेखन, संगीत किंवा आपल्या भावना व्यक्त करू देणाऱ्या कोणत्याही कलेत आपल्याला अनेकदा गती असते. आपली स्मरणशक्ती अतिशय तल्लख आहे, आणि इतिहास, जुनी छायाचित्रे आणि कौटुंबिक परंपरा यांची आपल्याला आवड आहे. पैशांच्या बाबतीत आपण काळजीपूर्वक वागता, आणि अडीअडचणीसाठी बचत करायला आपल्याला आवडते. सुरुवातीला आपण लाजाळू वाटत असलात तरी आपल्यात मोठे आंतरिक बळ आहे, आणि आपल्या प्रिय व्यक्तीला आपल्या मदतीची गरज असते तेव्हा आपले सर्वोत्तम रूप दिसते. आपल्या दयाळूपणामुळे लोकांना आपल्यासोबत सुरक्षित वाटते.</translation>
    </message>
    <message>
        <source>You are very moody and do not stand criticism well. Your feelings change like the tides, and the people around you cannot always tell which mood they will meet. You take even small remarks to heart and may brood over them for many days instead of speaking up. When you feel hurt, you retreat into your shell and go quiet, which leaves others guessing. You can be overprotective and clingy with those you love, and you may find it hard to let your children or friends make their own choices. You also tend to hold on to the past and find it difficult to forgive and forget.</source>
        <translation>आपण अतिशय लहरी आहात, आणि टीका आपल्याला फारशी सहन होत नाही. आपल्या भावना भरती-ओहोटीसारख्या बदलतात, आणि आज आपला कोणता मूड पाहायला मिळेल हे आसपासच्या लोकांना नेहमी सांगता येत नाही. छोट्या छोट्या शेऱ्यांनाही आपण मनाला लावून घेता, आणि मोकळेपणाने बोलण्याऐवजी अनेक दिवस त्यावर मनातल्या मनात कुढत राहू शकता. दुखावले गेल्यावर आपण आपल्या कोषात शिरून गप्प होता, आणि इतरांना फक्त अंदाज बांधत बसावे लागते. आपल्या प्रियजनांची आपण गरजेपेक्षा जास्त काळजी करू शकता आणि त्यांना धरून ठेवू शकता, आणि आपल्या मुलांना किंवा मित्रांना त्यांचे निर्णय स्वतः घेऊ देणे आपल्याला कठीण वाटू शकते. आपण भूतकाळालाही धरून ठेवता, आणि माफ करून विसरून जाणे आपल्याला अवघड जाते.</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>सिंह</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>सूर्य</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>सोनेरी</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>माणिक</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>मेष, धनु</translation>
    </message>
    <message>
        <source>Barack Obama, Madonna, Napoleon Bonaparte, Mick Jagger, Whitney Houston, Andy Warhol</source>
        <translation>बराक ओबामा, मॅडोना, नेपोलियन बोनापार्ट, मिक जॅगर, व्हिटनी ह्यूस्टन, अँडी वॉरहॉल</translation>
    </message>
    <message>
        <source>You are leaders and have a magnetic personality. People notice you the moment you walk into a room, and you enjoy being at the center of things. You are warmhearted and generous, and you love to share your good fortune with friends and family. You are confident and proud, and you carry yourself with a natural dignity that others respect. When a group needs direction, you take charge and organize everyone with ease, and you are happy to take responsibility when things go wrong. You are creative and playful, with a flair for drama, fashion, art and performance. You are loyal to the people you love and protect them fiercely. Your optimism lifts the spirits of everyone around you, and you rarely stay down for long after a setback. You have big dreams and the energy and courage to chase them. You are honest and open, you dislike pettiness and you prefer to see the best in people. Praise inspires you to do even better, and your enthusiasm can turn an ordinary day into a celebration for all.</source>
        <translation>आपण नेतृत्व करणारे आहात, आणि आपले व्यक्तिमत्त्व चुंबकीय आहे. आपण एखाद्या खोलीत पाऊल टाकताच लोकांचे लक्ष आपल्याकडे वेधले जाते, आणि सर्व घडामोडींच्या केंद्रस्थानी राहायला आपल्याला आवडते. आपण उबदार मनाचे आणि उदार आहात, आणि आपले सौभाग्य मित्र व कुटुंबीयांसोबत वाटून घ्यायला आपल्याला खूप आवडते. आपण आत्मविश्वासू आणि स्वाभिमानी आहात, आणि आपल्या वागण्यात एक स्वाभाविक प्रतिष्ठा असते जिचा इतर आदर करतात. एखाद्या गटाला दिशेची गरज असते तेव्हा आपण सूत्रे हाती घेऊन सर्वांना सहज संघटित करता, आणि काही चुकले तर जबाबदारी घ्यायलाही आपण तयार असता. आपण सर्जनशील आणि खेळकर आहात, आणि नाटक, फॅशन, कला आणि सादरीकरण यांत आपल्याला विशेष गती आहे. आपल्या प्रियजनांशी आपण एकनिष्ठ असता आणि त्यांचे जिवापाड रक्षण करता. आपला आशावाद आसपासच्या सर्वांचे मनोबल उंचावतो, आणि एखाद्या धक्क्यानंतर आपण फार काळ खचून राहत नाही. आपली स्वप्ने मोठी आहेत, आणि ती पूर्ण करण्याची ऊर्जा व धैर्यही आपल्याकडे आहे. आपण प्रामाणिक आणि मोकळ्या मनाचे आहात, क्षुद्रपणा आपल्याला आवडत नाही, आणि लोकांमधील चांगुलपणाच पाहणे आपल्याला आवडते. कौतुकामुळे आपल्याला आणखी चांगले करण्याची प्रेरणा मिळते, आणि आपला उत्साह एखाद्या साध्या दिवसालाही सर्वांसाठी उत्सव बनवू शकतो.</translation>
    </message>
    <message>
        <source>You have a violent temper. When your pride is wounded, you can roar with anger and say things that are hard to take back. You love attention and may sulk when someone else is in the spotlight. You can be vain and bossy, and you may expect others to follow your lead without question. You find it very hard to admit a mistake, and criticism stings you more than you like to show. At times you spend too freely on luxuries to impress others. You can be arrogant and may look down on people you think are beneath you. Your need for admiration can make you easy prey for flatterers, and you may ignore sound advice from those who are honest with you.</source>
        <translation>आपला राग अतिशय तीव्र आहे. आपला स्वाभिमान दुखावला गेला की आपण संतापाने गर्जना करू शकता, आणि अशा गोष्टी बोलून जाता ज्या मागे घेणे कठीण असते. आपल्याला लक्ष वेधून घ्यायला खूप आवडते, आणि दुसरे कोणी प्रकाशझोतात असले की आपण रुसू शकता. आपण आत्मप्रौढ आणि हुकूम गाजवणारे असू शकता, आणि इतरांनी कोणताही प्रश्न न विचारता आपल्या मागे यावे अशी अपेक्षा ठेवू शकता. आपली चूक मान्य करणे आपल्याला फार कठीण जाते, आणि आपण दाखवता त्यापेक्षा टीका आपल्याला कितीतरी जास्त बोचते. कधी कधी इतरांवर छाप पाडण्यासाठी आपण चैनीच्या वस्तूंवर सढळ हाताने खर्च करता. आपण गर्विष्ठ असू शकता, आणि ज्यांना आपण आपल्यापेक्षा कमी समजता त्यांना तुच्छ लेखू शकता. कौतुकाच्या आपल्या भुकेमुळे आपण खुशामत करणाऱ्यांची सहज शिकार होऊ शकता, आणि जे आपल्याशी प्रामाणिकपणे बोलतात त्यांच्या योग्य सल्ल्याकडे आपण दुर्लक्ष करू शकता.</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>कन्या</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>निळा</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>नीलम</translation>
    </message>
    <message>
        <source>Capricorn, Taurus</source>
        <translation>मकर, वृषभ</translation>
    </message>
    <message>
        <source>Michael Jackson, Freddie Mercury, Keanu Reeves, Sean Connery, Warren Buffett</source>
        <translation>मायकल जॅक्सन, फ्रेडी मर्क्युरी, कियानू रीव्ह्ज, शॉन कॉनरी, वॉरन बफेट</translation>
    </message>
    <message>
        <source>You are very modest by nature. You do your work quietly and very well, and you seldom ask for praise. You have a sharp eye for detail and notice the small errors that others miss. You are practical, organized and reliable, and you like to plan ahead so that nothing is left to chance. You enjoy being useful and are always ready to help a friend solve a problem. You care about health, cleanliness and order, and your home and desk are always tidy. Your clear mind and good judgment make others value your advice.</source>
        <translation>आपण स्वभावाने अतिशय नम्र आहात. आपण आपले काम शांतपणे आणि अतिशय चांगल्या प्रकारे करता, आणि क्वचितच कौतुकाची अपेक्षा ठेवता. बारकाव्यांवर आपली तीक्ष्ण नजर असते, आणि इतरांच्या नजरेतून सुटणाऱ्या छोट्या चुकाही आपण टिपता. आपण व्यवहारी, व्यवस्थित आणि विश्वासार्ह आहात, आणि काहीही नशिबावर सोडले जाऊ नये म्हणून आधीच नियोजन करायला आपल्याला आवडते. इतरांच्या उपयोगी पडायला आपल्याला आवडते, आणि एखाद्या मित्राची समस्या सोडवण्यासाठी आपण नेहमी मदतीला तयार असता. आरोग्य, स्वच्छता आणि टापटीप यांची आपण काळजी घेता, आणि आपले घर व आपले टेबल नेहमी नीटनेटके असते. आपल्या स्पष्ट विचारांमुळे आणि चांगल्या निर्णयक्षमतेमुळे इतर लोक आपल्या सल्ल्याला महत्त्व देतात.</translation>
    </message>
    <message>
        <source>Your need for neatness may make them fussy and hard to please. You can be overcritical of yourself and others, pointing out small faults when a kind word would help more. You worry a great deal, often about things that never happen. You find it hard to relax until every detail is right, and you may fuss too much over your health.</source>
        <translation>नीटनेटकेपणाच्या आपल्या आग्रहामुळे आपण प्रत्येक गोष्टीत खुसपटे काढणारे होऊ शकता, आणि आपल्याला खूश करणे सोपे नसते. आपण स्वतःवर आणि इतरांवर गरजेपेक्षा जास्त टीका करू शकता, आणि जिथे दोन गोड शब्द अधिक उपयोगी ठरले असते तिथेही छोटे छोटे दोष दाखवत बसता. आपण खूप काळजी करता, आणि अनेकदा कधीच न घडणाऱ्या गोष्टींची. प्रत्येक बारीकसारीक गोष्ट ठीक होईपर्यंत आपल्याला चैन पडत नाही, आणि आपल्या आरोग्याबद्दलही आपण अति काळजी करू शकता.</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>तूळ</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>ओपल</translation>
    </message>
    <message>
        <source>Aquarius, Gemini</source>
        <translation>कुंभ, मिथुन</translation>
    </message>
    <message>
        <source>Mahatma Gandhi, John Lennon, Serena Williams, Oscar Wilde, Margaret Thatcher</source>
        <translation>महात्मा गांधी, जॉन लेनन, सेरेना विल्यम्स, ऑस्कर वाइल्ड, मार्गारेट थॅचर</translation>
    </message>
    <message>
        <source>You are highly diplomatic individuals. You have a gift for seeing both sides of a question, and you can calm a quarrel with a few well-chosen words. You love peace, harmony and fairness, and you cannot bear to see anyone treated unjustly. You are charming and sociable, and you make new friends easily wherever you go. You have refined taste and a strong sense of beauty, so art, music, design and fashion bring you real joy. You are romantic at heart and believe in true partnership, giving as much as you receive. You are gracious, polite and thoughtful, and people feel at ease in your company. You work best with others, and your talent for cooperation makes you a valued partner in love, friendship and business.</source>
        <translation>आपण अतिशय मुत्सद्दी व्यक्ती आहात. कोणत्याही प्रश्नाच्या दोन्ही बाजू पाहण्याची देणगी आपल्याला लाभली आहे, आणि मोजक्या, विचारपूर्वक निवडलेल्या शब्दांनी आपण एखादे भांडण शांत करू शकता. शांतता, सुसंवाद आणि न्याय आपल्याला प्रिय आहेत, आणि कोणावर अन्याय होताना पाहणे आपल्याला सहन होत नाही. आपण आकर्षक आणि मनमिळाऊ आहात, आणि जिथे जाल तिथे सहज नवे मित्र जोडता. आपली अभिरुची परिष्कृत आहे आणि सौंदर्याची आपल्याला उत्तम जाण आहे, त्यामुळे कला, संगीत, डिझाइन आणि फॅशन आपल्याला खरा आनंद देतात. आपण मनाने रोमँटिक आहात आणि खऱ्या भागीदारीवर विश्वास ठेवता, ज्यात आपण जितके मिळवता तितकेच देताही. आपण सौजन्यशील, नम्र आणि विचारी आहात, आणि आपल्या सहवासात लोकांना मोकळे वाटते. इतरांसोबत मिळून आपण सर्वोत्तम काम करता, आणि सहकार्याच्या या कलेमुळे प्रेम, मैत्री आणि व्यवसायात आपण एक मोलाचे साथीदार ठरता.</translation>
    </message>
    <message>
        <source>You cannot take make decisions for themselves. You weigh every choice for so long that the moment to act may pass you by. You dislike conflict so much that you may agree with everyone just to keep the peace, even when you feel differently. You can be easily influenced and may depend too much on the good opinion of others. At times you may seem vain or superficial.</source>
        <translation>आपण स्वतःचे निर्णय स्वतः घेऊ शकत नाही. आपण प्रत्येक पर्याय इतका वेळ तोलत राहता की कृती करण्याची योग्य वेळच निघून जाऊ शकते. संघर्ष आपल्याला इतका नकोसा वाटतो की मनात वेगळे मत असतानाही केवळ शांतता टिकवण्यासाठी आपण सर्वांच्या होला हो मिळवू शकता. आपण सहज इतरांच्या प्रभावाखाली येऊ शकता, आणि इतरांनी आपल्याबद्दल चांगले मत बाळगावे यावर गरजेपेक्षा जास्त अवलंबून राहू शकता. कधी कधी आपण आत्मप्रौढ किंवा वरवरचे वाटू शकता.</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>वृश्चिक</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>प्लूटो आणि मंगळ</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>मरून आणि काळा</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>टोपाझ</translation>
    </message>
    <message>
        <source>Cancer, Pisces</source>
        <translation>कर्क, मीन</translation>
    </message>
    <message>
        <source>Pablo Picasso, Bill Gates, Leonardo DiCaprio, Julia Roberts, Hillary Clinton</source>
        <translation>पाब्लो पिकासो, बिल गेट्स, लिओनार्डो डिकॅप्रिओ, ज्युलिया रॉबर्ट्स, हिलरी क्लिंटन</translation>
    </message>
    <message>
        <source>You are intense and passionate in everything you do. When you commit to a goal, a friend or a partner, you give it your whole heart. You are determined and resourceful, and obstacles only make you more resolved to succeed. You have sharp instincts and can see through pretense, so people find it hard to hide the truth from you. You are loyal and protective, and you never forget kindness. You keep secrets faithfully, which is why others trust you with their deepest worries. You are wonderfully resilient and can rebuild your life after a loss that would defeat others. Your magnetic charm and quiet confidence draw many people to you. You are brave in a crisis and stay calm when others panic.</source>
        <translation>आपण प्रत्येक काम पूर्ण तीव्रतेने आणि उत्कटतेने करता. एखादे ध्येय, मित्र किंवा जोडीदार यांच्याशी आपण बांधिलकी स्वीकारता तेव्हा ती पूर्ण मनाने स्वीकारता. आपण दृढनिश्चयी आणि साधनसंपन्न आहात, आणि अडथळे यशस्वी होण्याचा आपला निर्धार आणखी पक्का करतात. आपली अंतःप्रेरणा तीक्ष्ण आहे आणि दिखाव्याच्या पलीकडचे आपल्याला दिसते, त्यामुळे आपल्यापासून सत्य लपवणे लोकांना कठीण जाते. आपण एकनिष्ठ आहात, आपल्या माणसांचे रक्षण करता, आणि कोणाचेही उपकार कधीच विसरत नाही. आपण इतरांची गुपिते प्रामाणिकपणे जपता, म्हणूनच लोक आपल्या मनातील खोलवरच्या चिंताही विश्वासाने आपल्याला सांगतात. आपली लवचीकता विलक्षण आहे, आणि ज्या नुकसानाने इतर खचून जातील त्यानंतरही आपण आपले आयुष्य पुन्हा उभे करू शकता. आपले चुंबकीय आकर्षण आणि शांत आत्मविश्वास अनेक लोकांना आपल्याकडे खेचतात. संकटात आपण धैर्य दाखवता, आणि इतर घाबरतात तेव्हाही आपण शांत राहता.</translation>
    </message>
    <message>
        <source>Your bluntness may hurt a lot of people. You say exactly what you think, and you do not always notice the wounds you leave behind. You can be fiercely jealous and possessive, and you find it hard to trust others fully. When someone crosses you, you may hold a grudge for years and wait for the chance to get even. You tend to be secretive and suspicious, keeping your own feelings hidden while probing into the feelings of others. Your strong will can sometimes turn into a need to control every situation.</source>
        <translation>आपल्या फटकळपणामुळे अनेक लोक दुखावले जाऊ शकतात. आपण जे विचार करता तेच नेमके बोलून टाकता, आणि मागे आपण किती जखमा सोडून जाता हे आपल्या नेहमी लक्षात येत नाही. आपण कमालीचे मत्सरी असू शकता आणि आपल्या माणसांवर पूर्ण हक्क गाजवता, आणि इतरांवर पूर्ण विश्वास ठेवणे आपल्याला कठीण जाते. कोणी आपले वाईट केले तर आपण वर्षानुवर्षे मनात अढी ठेवू शकता, आणि बदला घेण्याच्या संधीची वाट पाहू शकता. आपण गूढ आणि संशयी स्वभावाचे असता, स्वतःच्या भावना लपवून ठेवता आणि इतरांच्या मनाचा ठाव घेत राहता. आपली दृढ इच्छाशक्ती कधी कधी प्रत्येक परिस्थिती आपल्या नियंत्रणात ठेवण्याच्या हट्टात बदलू शकते.</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>धनु</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>जांभळा</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>गुरुवार</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>फिरोजा</translation>
    </message>
    <message>
        <source>Aries, Leo</source>
        <translation>मेष, सिंह</translation>
    </message>
    <message>
        <source>Walt Disney, Winston Churchill, Mark Twain, Taylor Swift, Frank Sinatra, Jimi Hendrix, Emily Dickinson</source>
        <translation>वॉल्ट डिस्ने, विन्स्टन चर्चिल, मार्क ट्वेन, टेलर स्विफ्ट, फ्रँक सिनात्रा, जिमी हेंड्रिक्स, एमिली डिकिन्सन</translation>
    </message>
    <message>
        <source>You are a happy go lucky lot who believe that tomorrow will be even better than today. You are cheerful, optimistic and full of fun, and your laughter is easy to catch. You love freedom and adventure, and you would rather travel to a new country than sit quietly at home. You are curious about other cultures, religions and ideas, and you enjoy learning for its own sake. You are honest and frank, and people value your straight answers. You are generous and broad-minded, and you accept others as they are without trying to change them. You have a strong sense of justice and will speak up when something is wrong. Sport, music, the outdoors and animals often bring you great happiness. You make new friends quickly, and your enthusiasm inspires others to aim higher. Even when luck turns against you, you pick yourself up, smile and move on to the next great adventure.</source>
        <translation>आपण मनमौजी, बेफिकीर वृत्तीचे लोक आहात, आणि उद्याचा दिवस आजच्यापेक्षाही चांगला असेल असा आपला विश्वास असतो. आपण आनंदी, आशावादी आणि मौजमजेने भरलेले आहात, आणि आपले हसणे इतरांनाही हसवते. आपल्याला स्वातंत्र्य आणि साहस प्रिय आहे, आणि घरी शांत बसण्यापेक्षा एखाद्या नव्या देशाच्या प्रवासाला निघणे आपल्याला अधिक आवडेल. इतर संस्कृती, धर्म आणि विचार यांविषयी आपल्याला कुतूहल असते, आणि केवळ शिकण्याच्या आनंदासाठी आपण शिकता. आपण प्रामाणिक आणि स्पष्टवक्ते आहात, आणि लोक आपल्या सरळ उत्तरांची कदर करतात. आपण उदार आणि व्यापक दृष्टीचे आहात, आणि इतरांना बदलण्याचा प्रयत्न न करता ते जसे आहेत तसे स्वीकारता. आपल्यात न्यायाची तीव्र भावना आहे, आणि काही चुकीचे घडत असेल तर आपण आवाज उठवता. खेळ, संगीत, मोकळा निसर्ग आणि प्राणी यांतून आपल्याला अनेकदा मोठा आनंद मिळतो. आपण पटकन नवे मित्र जोडता, आणि आपला उत्साह इतरांना उंच ध्येये ठेवण्याची प्रेरणा देतो. नशिबाने साथ सोडली तरीही आपण स्वतःला सावरता, हसता आणि पुढच्या मोठ्या साहसाकडे वाटचाल करता.</translation>
    </message>
    <message>
        <source>You may be too outspoken for your own good. You often blurt out the truth without thinking how it will land, and you may hurt someone you care about. You can be restless and careless, promising much more than you can deliver. You dislike routine and commitment, so you may walk away when things become serious. At times you take needless risks with your money, health or safety.</source>
        <translation>आपण गरजेपेक्षा जास्त स्पष्टवक्ते असू शकता, आणि त्याचा कधी कधी आपल्यालाच तोटा होतो. त्याचा काय परिणाम होईल याचा विचार न करता आपण अनेकदा सत्य बोलून टाकता, आणि त्यामुळे आपल्या जिवलग व्यक्तीला दुखावू शकता. आपण अस्वस्थ आणि निष्काळजी असू शकता, आणि जितके निभावू शकता त्यापेक्षा कितीतरी जास्त वचने देता. आपल्याला ठरावीक दिनक्रम आणि बांधिलकी आवडत नाही, त्यामुळे गोष्टी गंभीर होताच आपण माघार घेऊ शकता. कधी कधी आपण आपले पैसे, आरोग्य किंवा सुरक्षितता यांबाबत विनाकारण धोका पत्करता.</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>मकर</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>तपकिरी</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>शनिवार</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>तामडा</translation>
    </message>
    <message>
        <source>Taurus, Virgo</source>
        <translation>वृषभ, कन्या</translation>
    </message>
    <message>
        <source>Martin Luther King Jr., Elvis Presley, Stephen Hawking, David Bowie, J. R. R. Tolkien, Mel Gibson, Tiger Woods</source>
        <translation>मार्टिन ल्यूथर किंग ज्युनियर, एल्व्हिस प्रेस्ली, स्टीफन हॉकिंग, डेव्हिड बोवी, जे. आर. आर. टॉल्किन, मेल गिब्सन, टायगर वुड्स</translation>
    </message>
    <message>
        <source>You are people with a traditional frame of mind who respect family, duty and the wisdom of experience. You are ambitious and hardworking, and you climb steadily toward your goals one step at a time. You are persevering and focused, and you do not expect success to come without effort. You are practical and responsible, so others often turn to you first to manage money, plans and people. You keep your word and take your commitments very seriously. Your dry sense of humor surprises those who know you only from a distance. You grow more relaxed and confident with age, and your later years are often your happiest. You are loyal to the few close friends you choose with care, and you build lasting things that others can rely on.</source>
        <translation>आपण परंपरावादी विचारांचे लोक आहात, आणि कुटुंब, कर्तव्य आणि अनुभवातून आलेले शहाणपण यांचा आदर करता. आपण महत्त्वाकांक्षी आणि मेहनती आहात, आणि एकेक पायरी चढत सातत्याने आपल्या ध्येयांकडे वाटचाल करता. आपण चिकाटीचे आणि एकाग्र आहात, आणि प्रयत्नांशिवाय यश मिळेल अशी अपेक्षा ठेवत नाही. आपण व्यवहारी आणि जबाबदार आहात, त्यामुळे पैसा, योजना आणि माणसे सांभाळण्यासाठी इतर लोक अनेकदा सर्वप्रथम आपल्याकडेच येतात. आपण दिलेला शब्द पाळता, आणि आपली वचनबद्धता अतिशय गांभीर्याने घेता. आपली मिस्कील, कोरडी विनोदबुद्धी आपल्याला केवळ दुरून ओळखणाऱ्यांना चकित करते. वयानुसार आपण अधिक निवांत आणि आत्मविश्वासू होत जाता, आणि आयुष्याच्या उत्तरार्धातील वर्षे अनेकदा आपली सर्वांत सुखाची वर्षे ठरतात. काळजीपूर्वक निवडलेल्या मोजक्या जिवलग मित्रांशी आपण एकनिष्ठ राहता, आणि इतरांना विसंबून राहता येईल अशा टिकाऊ गोष्टी उभारता.</translation>
    </message>
    <message>
        <source>You are very rigid in nature and not open to new ways of doing things. You can be pessimistic and expect the worst, which may stop you from taking the chances that would pay off. You work so hard that you often forget to rest or to enjoy the people around you. You may seem cold and distant to others, because you hide your feelings behind a serious face. You can be too concerned with status, titles and money, and you may judge others by what they have achieved. When things go wrong, you tend to blame yourself harshly and find it hard to let go.</source>
        <translation>आपण स्वभावाने अतिशय ताठर आहात, आणि काम करण्याच्या नव्या पद्धती स्वीकारायला तयार नसता. आपण निराशावादी असू शकता आणि नेहमी वाईटात वाईट घडण्याची अपेक्षा ठेवता, त्यामुळे फायदेशीर ठरल्या असत्या अशा संधीही आपण घेत नाही. आपण इतके कष्ट करता की अनेकदा विश्रांती घेणे किंवा आसपासच्या लोकांच्या सहवासाचा आनंद घेणे विसरता. इतरांना आपण थंड आणि अलिप्त वाटू शकता, कारण आपण आपल्या भावना गंभीर चेहऱ्यामागे लपवता. प्रतिष्ठा, पदव्या आणि पैसा यांना आपण गरजेपेक्षा जास्त महत्त्व देऊ शकता, आणि इतरांना त्यांच्या कर्तृत्वावरून जोखू शकता. काही चुकले की आपण स्वतःलाच कठोरपणे दोष देता, आणि ती गोष्ट मनातून काढून टाकणे आपल्याला कठीण जाते.</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>कुंभ</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>हर्षल आणि शनी</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>फिकट जांभळा</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>कटेला</translation>
    </message>
    <message>
        <source>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Bob Marley, Charles Dickens</source>
        <translation>वोल्फगँग अमॅडियस मोत्झार्ट, अब्राहम लिंकन, चार्ल्स डार्विन, बॉब मार्ली, चार्ल्स डिकन्स</translation>
    </message>
    <message>
        <source>You are magnetic in nature and people get drawn to your original ideas and friendly manner. You are independent and free-thinking, and you like to find your own way rather than follow the crowd. You are inventive and forward-looking, and you often see what the future will need before anyone else does. You care deeply about humanity and will work hard for a cause that helps many people. You are tolerant and very open-minded, and you treat everyone as an equal. You have a wide circle of acquaintances of all ages and origins. You are logical and clear-headed, and you can stay calm in a crisis. Science, technology and social change fascinate you. Your honesty and loyalty make you a true friend, and your unusual point of view keeps life interesting.</source>
        <translation>आपले व्यक्तिमत्त्व चुंबकीय आहे, आणि आपल्या मौलिक कल्पना व मैत्रीपूर्ण वागणुकीकडे लोक ओढले जातात. आपण स्वावलंबी आणि स्वतंत्र विचारांचे आहात, आणि गर्दीच्या मागे जाण्याऐवजी स्वतःची वाट शोधणे आपल्याला आवडते. आपण कल्पक आणि दूरदर्शी आहात, आणि भविष्यात कशाची गरज भासेल हे अनेकदा इतर कोणाच्याही आधी आपल्याला दिसते. आपल्याला मानवतेची मनापासून काळजी आहे, आणि अनेकांचे भले करणाऱ्या कार्यासाठी आपण जीव ओतून काम करता. आपण सहिष्णू आणि अतिशय खुल्या विचारांचे आहात, आणि सर्वांना समानतेने वागवता. सर्व वयोगटांतील आणि सर्व पार्श्वभूमींच्या लोकांचे आपले परिचयाचे वर्तुळ मोठे असते. आपण तर्कनिष्ठ आणि स्पष्ट विचारांचे आहात, आणि संकटातही शांत राहू शकता. विज्ञान, तंत्रज्ञान आणि सामाजिक बदल यांचे आपल्याला विलक्षण आकर्षण आहे. आपला प्रामाणिकपणा आणि निष्ठा यांमुळे आपण खरे मित्र ठरता, आणि आपला वेगळा दृष्टिकोन आयुष्य रंजक ठेवतो.</translation>
    </message>
    <message>
        <source>You do not make friends very easily inspite of your friendly manner, because you keep people at arm&apos;s length. You can seem cool and detached, more interested in ideas than feelings. You are stubborn about your opinions and may refuse to listen once you believe you are right. You like to be different and may rebel just for the sake of it. You can be unpredictable, changing plans suddenly and confusing others. At times you care more about humanity as a whole than about the people closest to you. You dislike being told what to do and may resist rules even when they are sensible. Your need for freedom can make you hard to hold on to in a relationship.</source>
        <translation>मैत्रीपूर्ण वागणूक असूनही आपण फार सहज मित्र जोडत नाही, कारण आपण लोकांना थोडे दूरच ठेवता. आपण थंड आणि अलिप्त वाटू शकता, आणि भावनांपेक्षा विचारांमध्ये आपल्याला अधिक रस असतो. आपल्या मतांबाबत आपण हट्टी आहात, आणि आपणच बरोबर आहात असे एकदा वाटले की कोणाचेही ऐकायला नकार देऊ शकता. आपल्याला वेगळे असणे आवडते, आणि केवळ विरोधासाठीही आपण बंड करू शकता. आपल्याबद्दल आधी काही सांगता येत नाही; आपण अचानक योजना बदलून इतरांना गोंधळात टाकता. कधी कधी आपल्याला आपल्या सर्वांत जवळच्या लोकांपेक्षा संपूर्ण मानवतेची अधिक काळजी असते. काय करायचे हे कोणी आपल्याला सांगितलेले आवडत नाही, आणि नियम योग्य असले तरी आपण त्यांना विरोध करू शकता. स्वातंत्र्याच्या आपल्या ओढीमुळे एखाद्या नात्यात आपल्याला बांधून ठेवणे कठीण होऊ शकते.</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>मीन</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>नेपच्यून आणि गुरू</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>सागरी हिरवा</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>बेरूज</translation>
    </message>
    <message>
        <source>Albert Einstein, Steve Jobs, Elizabeth Taylor, Alexander Graham Bell, Pierre-Auguste Renoir</source>
        <translation>आल्बर्ट आइनस्टाइन, स्टीव्ह जॉब्स, एलिझाबेथ टेलर, अलेक्झांडर ग्रॅहम बेल, पिएर-ऑगुस्त रेन्वार</translation>
    </message>
    <message>
        <source>You are very adjusting, friendly and kindhearted, and you fit easily into almost any company. You feel deeply for others and often know what a friend needs without being told. You are compassionate and generous, and you cannot turn away a person or an animal in need. You have a rich imagination and a strong artistic streak, so music, poetry, painting and film come naturally to you. You are intuitive and often trust a feeling that later proves correct. You are gentle, patient and forgiving, and you soon put old hurts behind you. Your spiritual side is strong, and you find peace in quiet moments near the water. Your romantic heart and easy charm win you many devoted friends.</source>
        <translation>आपण अतिशय जुळवून घेणारे, मनमिळाऊ आणि दयाळू आहात, आणि जवळजवळ कोणत्याही संगतीत सहज मिसळून जाता. इतरांच्या सुखदुःखाची आपल्याला खोलवर जाणीव असते, आणि न सांगताच एखाद्या मित्राला काय हवे आहे हे आपल्याला अनेकदा कळते. आपण करुणामय आणि उदार आहात, आणि गरजू माणूस असो वा प्राणी, आपण कोणाकडेही पाठ फिरवू शकत नाही. आपली कल्पनाशक्ती समृद्ध आहे आणि आपल्यात प्रबळ कलात्मक प्रवृत्ती आहे, त्यामुळे संगीत, कविता, चित्रकला आणि चित्रपट आपल्याला सहज जमतात. आपली अंतःप्रेरणा प्रबळ आहे, आणि नंतर खरी ठरणाऱ्या एखाद्या जाणिवेवर आपण अनेकदा विश्वास ठेवता. आपण सौम्य, संयमी आणि क्षमाशील आहात, आणि जुने घाव लवकर विसरता. आपली आध्यात्मिक बाजू प्रबळ आहे, आणि पाण्याच्या सान्निध्यात घालवलेल्या शांत क्षणांत आपल्याला समाधान मिळते. आपले रोमँटिक मन आणि सहज आकर्षकता यांमुळे आपल्याला अनेक निष्ठावान मित्र लाभतात.</translation>
    </message>
    <message>
        <source>You want people to sympathize with your personal troubles, and you may play the victim when life gets hard. You can be too trusting and easily taken advantage of by people who do not deserve your kindness. You tend to escape from reality into daydreams when problems need facing. You can be indecisive and vague, and you may drift without clear goals. Your moods rise and fall with the feelings of those around you.</source>
        <translation>आपल्या वैयक्तिक अडचणींबद्दल लोकांनी सहानुभूती दाखवावी असे आपल्याला वाटते, आणि आयुष्य कठीण झाले की आपण स्वतःला बिचारे दाखवू लागता. आपण गरजेपेक्षा जास्त विश्वास ठेवता, आणि आपल्या दयाळूपणाला पात्र नसलेले लोक आपला सहज गैरफायदा घेऊ शकतात. समस्यांना तोंड देण्याची वेळ येते तेव्हा आपण वास्तवापासून पळून दिवास्वप्नांमध्ये रमता. आपण अनिर्णयी आणि संदिग्ध असू शकता, आणि स्पष्ट ध्येयाशिवाय भरकटत राहू शकता. आसपासच्या लोकांच्या भावनांसोबत आपला मूडही चढउतार करत राहतो.</translation>
    </message>
    <message>
        <source>Rahu</source>
        <translation>राहू</translation>
    </message>
    <message>
        <source>Ketu</source>
        <translation>केतू</translation>
    </message>
    <message>
        <source>Lord Vishnu</source>
        <translation>भगवान विष्णू</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहेर पडा (&amp;X)</translation>
    </message>
    <message>
        <source>Beadstar icon</source>
        <translation>Beadstar आयकॉन</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>मित्राला कळवा</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>आपले नाव</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>आत्ताच मित्राला कळवा (&amp;N)</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>आपला ईमेल पत्ता</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>मित्राचा ईमेल पत्ता</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>मित्राचे नाव</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>आपला संदेश</translation>
    </message>
    <message>
        <source>Download Starloom Softwares</source>
        <translation>Starloom Softwares डाउनलोड करा</translation>
    </message>
    <message>
        <source>Click Here To Visit Starloom Softwares</source>
        <translation>Starloom Softwares ची साइट पाहा</translation>
    </message>
    <message>
        <source>Software like Beadstar can only be made and kept up to date with the support of its users. The best way to give that support is to visit our forum at %1 regularly and to take an active part in its discussions.</source>
        <translation>Beadstar सारखी सॉफ्टवेअर वापरकर्त्यांच्या पाठिंब्यानेच तयार होतात आणि अद्ययावत राहतात. हा पाठिंबा देण्याचा उत्तम मार्ग म्हणजे %1 वरील आमच्या फोरमला नियमित भेट देणे आणि तेथील चर्चांमध्ये सक्रिय सहभाग घेणे.</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and take part in the discussions there. Without such regular visits from users like you, this software cannot be supported or maintained. Thank you for using Beadstar.</source>
        <translation>कृपया %1 ला नियमितपणे भेट द्या आणि तेथील चर्चांमध्ये सहभागी व्हा. आपल्यासारख्या वापरकर्त्यांच्या अशा नियमित भेटींशिवाय हे सॉफ्टवेअर चालू ठेवता येणार नाही किंवा त्याची देखभाल करता येणार नाही. Beadstar वापरल्याबद्दल धन्यवाद.</translation>
    </message>
    <message>
        <source>%1 is a free, online discussion forum for astrology and Rudraksha beads. Your regular visits there help it develop and maintain this software.</source>
        <translation>%1 हा ज्योतिष आणि रुद्राक्षांविषयीचा मोफत ऑनलाइन चर्चा फोरम आहे. आपण तेथे नियमित भेट दिल्याने त्याला हे सॉफ्टवेअर विकसित करण्यास आणि त्याची देखभाल करण्यास मदत होते.</translation>
    </message>
    <message>
        <source>%1 needs your help. Please visit it regularly and take an active part in its discussions, so that we can keep maintaining this software and develop more programs like it for you.</source>
        <translation>%1 ला आपल्या मदतीची गरज आहे. कृपया तेथे नियमितपणे भेट द्या आणि तेथील चर्चांमध्ये सक्रिय सहभाग घ्या, म्हणजे आम्ही या सॉफ्टवेअरची देखभाल करत राहू आणि आपल्यासाठी असे आणखी प्रोग्राम तयार करू शकू.</translation>
    </message>
    <message>
        <source>Starloom Softwares makes a whole family of small, friendly programs like Beadstar: numerology and name readings, birth charts, gemstone and colour guides, daily horoscopes and calendars of auspicious days for weddings, journeys and new ventures. Every one of them is easy to use, runs on your own computer and takes only a minute to learn.
All of our programs can be downloaded and tried free of charge. Visit our software catalogue to see the complete list, read what each program does, and download the ones you like best. New programs are added every month, so come back often and see what is new for you. Enjoy!</source>
        <translation>Starloom Softwares ने Beadstar सारख्या छोट्या, सोप्या प्रोग्रामचे पूर्ण कुटुंब तयार केले आहे: अंकशास्त्र व नावावरून फलादेश, जन्मकुंडली, रत्न व रंग मार्गदर्शिका, दैनिक राशिभविष्य आणि विवाह, प्रवास व नव्या कामांसाठी शुभ मुहूर्तांची दिनदर्शिका. प्रत्येक प्रोग्राम वापरायला सोपा आहे, आपल्या संगणकावर चालतो आणि एका मिनिटात शिकता येतो.
आमचे सर्व प्रोग्राम मोफत डाउनलोड करून पाहता येतात. संपूर्ण यादी, प्रत्येक प्रोग्रामची माहिती आणि आवडते प्रोग्राम डाउनलोड करण्यासाठी आमचा सॉफ्टवेअर कॅटलॉग पाहा. दर महिन्याला नवे प्रोग्राम येतात, म्हणून वारंवार या आणि आपल्यासाठी काय नवे आहे ते पाहा. आनंद घ्या!</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>क्लिक करून आत्ताच %1 ला भेट द्या</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>ईमेल पत्त्यात स्पेस असू शकत नाही</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>डेस्कटॉपची भाषा</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>भाषा:</translation>
    </message>
    <message>
        <source>Beadstar will speak the desktop&apos;s language from its next start.</source>
        <translation>पुढच्या वेळी सुरू झाल्यापासून Beadstar डेस्कटॉपची भाषा वापरेल.</translation>
    </message>
    <message>
        <source>Beadstar will speak %1 from its next start.</source>
        <translation>पुढच्या वेळी सुरू झाल्यापासून Beadstar %1 भाषा वापरेल.</translation>
    </message>
    <message>
        <source>The language could not be kept.</source>
        <translation>भाषेची निवड जतन करता आली नाही.</translation>
    </message>
</context>
<context>
    <name>LinkTexts</name>
    <message>
        <source>Any questions on Rudraksha or a sign? Ask them in our free web forum at %1.</source>
        <translation>रुद्राक्ष वा राशीवर प्रश्न? मोफत फोरम %1 वर विचारा.</translation>
    </message>
    <message>
        <source>Talk over your reading with others on our free online discussion board at %1</source>
        <translation>%1 या आमच्या मोफत ऑनलाइन चर्चा मंचावर इतरांशी आपल्या फलादेशाची चर्चा करा</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your own name, logo and web address on Beadstar and give it away to your visitors, so that each reading brings them back to you. Click here</source>
        <translation>हे सॉफ्टवेअर आपल्या साइटसाठी को-ब्रँड करा. Beadstar वर आपले नाव, लोगो आणि वेब पत्ता लावून ते आपल्या अभ्यागतांना मोफत द्या, म्हणजे प्रत्येक फलादेश त्यांना पुन्हा आपल्याकडे आणेल. येथे क्लिक करा</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Have Beadstar fully branded as your own program, and sell it or give it away from your web site, all profits yours. Click for details.</source>
        <translation>घरबसल्या व्यवसायाची संधी. Beadstar ला पूर्णपणे आपल्या स्वतःच्या ब्रँडचा प्रोग्राम बनवून घ्या, आणि आपल्या वेबसाइटवरून विका किंवा मोफत वाटा, सर्व नफा आपलाच. तपशिलासाठी क्लिक करा.</translation>
    </message>
    <message>
        <source>Beadstar gives you the benefits of using Rudraksha beads chosen for your sun sign, with your sign&apos;s full profile and care guidance. Enter your name and birth date for a reading that you can save and reopen.</source>
        <translation>Beadstar आपल्या पाश्चात्य सूर्यराशीनुसार निवडलेल्या रुद्राक्षांचे फायदे सांगते, सोबत आपल्या राशीची संपूर्ण माहिती आणि निगा राखण्याच्या सूचनाही. आपले नाव आणि जन्मतारीख भरून फलादेश मिळवा, जो आपण जतन करून पुन्हा उघडू शकता.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business with a fully branded copy of this software, sold under your firm&apos;s name.</source>
        <translation>घरबसल्या व्यवसायाची संधी. हे सॉफ्टवेअर आपल्या फर्मच्या नावाने विकून स्वतःचा इंटरनेट व्यवसाय सुरू करा.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>येथे क्लिक करून पाहा: %1</translation>
    </message>
    <message>
        <source>Walt Disney, Jane Austen, Mark Twain, Winston Churchill, Ludwig van Beethoven, Emily Dickinson, Bruce Lee</source>
        <translation>वॉल्ट डिस्ने, जेन ऑस्टिन, मार्क ट्वेन, विन्स्टन चर्चिल, लुडविग व्हॅन बीथोव्हन, एमिली डिकिन्सन, ब्रूस ली</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Discussion forum link</source>
        <translation>चर्चा फोरमची लिंक</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>जतन केलेला फलादेश उघडा (&amp;O)</translation>
    </message>
    <message>
        <source>Open previously saved reading</source>
        <translation>जतन केलेला फलादेश उघडा</translation>
    </message>
    <message>
        <source>Enter your name and date of birth to get your Beadstar Reading!</source>
        <translation>आपला Beadstar फलादेश मिळवण्यासाठी आपले नाव आणि जन्मतारीख भरा!</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>वैयक्तिक तपशील</translation>
    </message>
    <message>
        <source>Personal details</source>
        <translation>वैयक्तिक तपशील</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाव</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>जन्मतारीख</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>जन्माचा दिवस</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>जन्माचा महिना</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>जन्माचे वर्ष</translation>
    </message>
    <message>
        <source>&amp;Get My Beadstar Reading</source>
        <translation>माझा Beadstar फलादेश पाहा (&amp;G)</translation>
    </message>
    <message>
        <source>Get my Beadstar reading</source>
        <translation>माझा Beadstar फलादेश पाहा</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>ऑफर</translation>
    </message>
    <message>
        <source>Fully branded copy offer</source>
        <translation>पूर्ण ब्रँडेड प्रतीची ऑफर</translation>
    </message>
    <message>
        <source>Co-branding offer</source>
        <translation>को-ब्रँडिंगची ऑफर</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>फाइल (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>मदत (&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहेर पडा (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>ऑनलाइन मदत (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>आमची वेबसाइट पाहा (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>सॉफ्टवेअर अपडेट तपासा (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>सॉफ्टवेअरविषयी (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>देणगी द्या (&amp;D)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>अलीकडील फलादेश उघडा (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>उघडा… (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>यादी रिकामी करा (&amp;C)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A recent reading in File → Open Recent: %1 is its file name, %2 the person&apos;s name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language…</source>
        <translation>प्रोग्रामची भाषा बदला… (&amp;L)</translation>
    </message>
</context>
<context>
    <name>PrintableReport</name>
    <message>
        <source>the reading could not be laid out as PDF</source>
        <translation>फलादेश PDF म्हणून तयार करता आला नाही</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>कमांड लाइन पर्यायांविषयी मदत दाखवतो.</translation>
    </message>
</context>
<context>
    <name>ReadingContent</name>
    <message>
        <source>Sign</source>
        <translation>राशी</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>तत्त्व</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>स्वामी ग्रह</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>शुभ अंक</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>शुभ रंग</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>शुभ वार</translation>
    </message>
    <message>
        <source>Birth Stone</source>
        <translation>जन्मरत्न</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>स्वभाव</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>अनुकूल राशी</translation>
    </message>
    <message>
        <source>Famous Person</source>
        <translation>प्रसिद्ध व्यक्ती</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>गुण</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>दोष</translation>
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
        <translation>Beadstar फलादेश (*.bsr)</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>फाइल निवडा</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>PDF म्हणून जतन करा</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The reading was not saved.</source>
        <translation>फलादेश जतन झाला नाही.</translation>
    </message>
    <message>
        <source>The reading was not exported.</source>
        <translation>फलादेश PDF म्हणून जतन झाला नाही.</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>कृपया फाइल तपासा.</translation>
    </message>
    <message>
        <source>Export as Picture</source>
        <translation>चित्र म्हणून जतन करा</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG चित्र (*.png)</translation>
    </message>
    <message>
        <source>The reading was not exported as a picture.</source>
        <translation>फलादेश चित्र म्हणून जतन झाला नाही.</translation>
    </message>
</context>
<context>
    <name>ReadingPicture</name>
    <message>
        <source>the reading could not be drawn as a picture</source>
        <translation>फलादेशाचे चित्र तयार करता आले नाही</translation>
    </message>
    <message>
        <source>Recommended Rudraksha</source>
        <translation>आपल्यासाठी रुद्राक्ष</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>आपले नाव</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>आपला ईमेल पत्ता</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>आपला संदेश</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>मित्राचे नाव</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>मित्राचा ईमेल पत्ता</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>कृपया वेगवेगळे ईमेल पत्ते भरा</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>कृपया योग्य ईमेल पत्ता भरा</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>कृपया आपले नाव भरा</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>कृपया आपला ईमेल भरा</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>कृपया आपला संदेश लिहा</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>कृपया आपल्या मित्राचे नाव भरा</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>कृपया आपल्या मित्राचा ईमेल भरा</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Date of Birth: %1 %2, %3</source>
        <extracomment>The birth date: %1 is the month&apos;s name, %2 the day, %3 the year.</extracomment>
        <translation>जन्मतारीख: %2 %1 %3</translation>
    </message>
    <message>
        <source>Sun Sign: </source>
        <translation>पाश्चात्य सूर्यराशी: </translation>
    </message>
    <message>
        <source>Interpretation</source>
        <translation>महत्त्व</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>स्वामी ग्रह</translation>
    </message>
    <message>
        <source>Planet Interpretation</source>
        <translation>ग्रहाचा प्रभाव</translation>
    </message>
    <message>
        <source>Symbol Of</source>
        <translation>अधिष्ठात्री देवता</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>अंक</translation>
    </message>
    <message>
        <source>Day To Wear</source>
        <translation>धारण करण्याचा वार</translation>
    </message>
    <message>
        <source>Mantras</source>
        <translation>मंत्र</translation>
    </message>
    <message>
        <source>Body Parts</source>
        <translation>शरीराचे अवयव</translation>
    </message>
    <message>
        <source>Ailments</source>
        <translation>आजार</translation>
    </message>
    <message>
        <source>Rituals To Wear</source>
        <translation>धारण विधी</translation>
    </message>
    <message>
        <source>Rudraksha</source>
        <translation>रुद्राक्ष</translation>
    </message>
    <message>
        <source>Input Details</source>
        <translation>आपला तपशील</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>नाव: </translation>
    </message>
    <message>
        <source>Corresponding Ruling Planet: </source>
        <translation>आपल्या पाश्चात्य सूर्यराशीचा स्वामी ग्रह: </translation>
    </message>
    <message>
        <source>Corresponding Rudraksha: </source>
        <translation>आपल्यासाठी रुद्राक्ष: </translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Discussion board link</source>
        <translation>चर्चा मंचाची लिंक</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>फलादेश</translation>
    </message>
    <message>
        <source>Sun Sign Details</source>
        <translation>पाश्चात्य सूर्यराशीचा तपशील</translation>
    </message>
    <message>
        <source>Beadstar Results</source>
        <translation>Beadstar फलादेश</translation>
    </message>
    <message>
        <source>Beadstar results</source>
        <translation>Beadstar फलादेश</translation>
    </message>
    <message>
        <source>Reading report</source>
        <translation>फलादेश अहवाल</translation>
    </message>
    <message>
        <source>Sun sign details</source>
        <translation>पाश्चात्य सूर्यराशीचा तपशील</translation>
    </message>
    <message>
        <source>Sun sign picture</source>
        <translation>सूर्यराशीचे चित्र</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>धनु</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>पृथ्वी</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>नेपच्यून आणि गुरू</translation>
    </message>
    <message>
        <source>5, 7</source>
        <translation>5, 7</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>मरून आणि काळा</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>बुधवार</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>बेरूज</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>चर</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>मेष, धनु</translation>
    </message>
    <message>
        <source>Positive traits</source>
        <translation>गुण</translation>
    </message>
    <message>
        <source>Negative traits</source>
        <translation>दोष</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>ऑफर</translation>
    </message>
    <message>
        <source>Fully branded copy offer</source>
        <translation>पूर्ण ब्रँडेड प्रतीची ऑफर</translation>
    </message>
    <message>
        <source>Co-branding offer</source>
        <translation>को-ब्रँडिंगची ऑफर</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>मागे (&amp;B)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>मागे</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>जतन करा (&amp;S)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>जतन करा</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>फाइल (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>मदत (&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहेर पडा (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>ऑनलाइन मदत (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>आमची वेबसाइट पाहा (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>सॉफ्टवेअर अपडेट तपासा (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>सॉफ्टवेअरविषयी (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>देणगी द्या (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>जतन करा… (&amp;S)</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language…</source>
        <translation>प्रोग्रामची भाषा बदला… (&amp;L)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ही सामान्य फाइल नाही</translation>
    </message>
    <message>
        <source>the system did not say why</source>
        <translation>सिस्टमने कारण सांगितले नाही</translation>
    </message>
    <message>
        <source>The settings could not be kept in %1: %2.</source>
        <translation>सेटिंग्ज %1 मध्ये जतन करता आल्या नाहीत: %2.</translation>
    </message>
</context>
<context>
    <name>SystemDesktop</name>
    <message>
        <source>The reading could not be printed.</source>
        <translation>फलादेश प्रिंट होऊ शकला नाही.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>या सॉफ्टवेअरची नवी आवृत्ती उपलब्ध असू शकते<byte value="xd"/>आपण अपडेट तपासू इच्छिता का?</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>Permission denied</source>
        <translation>परवानगी नाही</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>ही क्रिया करण्याची परवानगी नाही</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>डिस्कवर जागा शिल्लक नाही</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>आपल्यासाठी ठरवलेली डिस्कवरील जागा संपली आहे</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>अशी कोणतीही फाइल किंवा फोल्डर नाही</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>डिस्क केवळ वाचण्यासाठी आहे</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>फाइलचे नाव खूप लांब आहे</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>फाइल आधीच अस्तित्वात आहे</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>हे एक फोल्डर आहे</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>मार्गातील एक भाग फोल्डर नाही</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>वाचताना किंवा लिहिताना त्रुटी आली</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>फाइल परवानगी असलेल्या आकारापेक्षा मोठी आहे</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>त्यातून वाचणारा प्रोग्राम बंद झाला आहे</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>लिंकची साखळी खूप लांब आहे</translation>
    </message>
</context>
<context>
    <name>beadstar::BeadstarApp</name>
    <message>
        <source>Application is already running</source>
        <translation>हा प्रोग्राम आधीच सुरू आहे</translation>
    </message>
</context>
<context>
    <name>beadstar::MainWindow</name>
    <message>
        <source>The reading %1 is no longer there, so it has been taken off the recent readings.</source>
        <translation>फलादेश %1 आता तिथे नाही, म्हणून तो अलीकडील फलादेशांच्या यादीतून काढून टाकला आहे.</translation>
    </message>
</context>
<context>
    <name>beadstar::ResultWindow</name>
    <message>
        <source>&amp;Print…</source>
        <translation>प्रिंट करा… (&amp;P)</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>प्रिंट पूर्वावलोकन… (&amp;V)</translation>
    </message>
    <message>
        <source>Export as P&amp;DF…</source>
        <translation>PDF म्हणून जतन करा… (&amp;D)</translation>
    </message>
    <message>
        <source>Export as Pict&amp;ure…</source>
        <translation>चित्र म्हणून जतन करा… (&amp;U)</translation>
    </message>
</context>
</TS>
