<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>AboutDialog</name>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Beadstar icon</source>
        <translation>Beadstar आइकन</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>विस्तार से जानें</translation>
    </message>
    <message>
        <source>Fully branded copy details</source>
        <translation>पूरी तरह ब्रांडेड प्रति का विवरण</translation>
    </message>
    <message>
        <source>Maker home page link</source>
        <translation>निर्माता के होम पेज का लिंक</translation>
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
        <translation>फ़ाइल %1 बनाई नहीं जा सकी: %2।</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>फ़ाइल %1 में लिखा नहीं जा सका: %2।</translation>
    </message>
    <message>
        <source>The file %1 could not be replaced: %2.</source>
        <translation>फ़ाइल %1 को बदला नहीं जा सका: %2।</translation>
    </message>
    <message>
        <source>no program reads from it</source>
        <translation>कोई भी प्रोग्राम इसे नहीं पढ़ रहा है</translation>
    </message>
    <message>
        <source>it is a link that another user left in a shared folder</source>
        <translation>यह एक लिंक है, जिसे किसी दूसरे उपयोगकर्ता ने साझा फ़ोल्डर में छोड़ा है</translation>
    </message>
</context>
<context>
    <name>BirthDetails</name>
    <message>
        <source>Please Enter Your Name</source>
        <translation>कृपया अपना नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>कृपया सही तारीख या महीना चुनें!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>कृपया सही तारीख या महीना चुनें !</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Please enter the birth date as YYYY-MM-DD.</source>
        <translation>कृपया जन्म तिथि YYYY-MM-DD के रूप में दर्ज करें।</translation>
    </message>
    <message>
        <source>The birth year must lie between %1 and %2.</source>
        <translation>जन्म वर्ष %1 और %2 के बीच होना चाहिए।</translation>
    </message>
    <message>
        <source>The person&apos;s name.</source>
        <translation>व्यक्ति का नाम।</translation>
    </message>
    <message>
        <source>The birth date, as YYYY-MM-DD.</source>
        <translation>जन्म तिथि, YYYY-MM-DD के रूप में।</translation>
    </message>
    <message>
        <source>Write the reading as a PDF file instead of text.</source>
        <translation>फलादेश को टेक्स्ट के बजाय PDF फ़ाइल के रूप में लिखें।</translation>
    </message>
    <message>
        <source>A saved reading (.bsr) to open.</source>
        <translation>खोलने के लिए सहेजा गया फलादेश (.bsr)।</translation>
    </message>
    <message>
        <source>Please give both --name and --birth-date.</source>
        <translation>कृपया --name और --birth-date दोनों दें।</translation>
    </message>
    <message>
        <source>Only one saved reading can be opened at a time.</source>
        <translation>एक बार में एक ही सहेजा गया फलादेश खोला जा सकता है।</translation>
    </message>
    <message>
        <source>A saved reading is opened in the program&apos;s windows, not with --name.</source>
        <translation>सहेजा गया फलादेश प्रोग्राम की विंडो में खुलता है, --name के साथ नहीं।</translation>
    </message>
    <message>
        <source>The reading was not written: %1</source>
        <translation>फलादेश लिखा नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>Please give a file name after --pdf, or - for standard output.</source>
        <translation>कृपया --pdf के बाद फ़ाइल का नाम दें, या मानक आउटपुट के लिए - दें।</translation>
    </message>
    <message>
        <source>Standard output could not be written: %1.</source>
        <translation>मानक आउटपुट पर लिखा नहीं जा सका: %1।</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>न DISPLAY सेट है, न WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <translation>%1 सेट नहीं है</translation>
    </message>
    <message>
        <source>no display could be reached</source>
        <translation>किसी भी डिस्प्ले तक पहुँचा नहीं जा सका</translation>
    </message>
    <message>
        <source>The language of the reading and the windows: %1.</source>
        <translation>फलादेश और विंडो की भाषा: %1।</translation>
    </message>
    <message>
        <source>Beadstar does not speak &quot;%1&quot;; it speaks %2.</source>
        <translation>Beadstar &quot;%1&quot; भाषा नहीं जानता; यह ये भाषाएँ जानता है: %2।</translation>
    </message>
    <message>
        <source>Please give either --pdf or --png, not both.</source>
        <translation>कृपया --pdf या --png में से एक ही दें, दोनों नहीं।</translation>
    </message>
    <message>
        <source>Please give a file name after --png, or - for standard output.</source>
        <translation>कृपया --png के बाद फ़ाइल का नाम दें, या मानक आउटपुट के लिए - दें।</translation>
    </message>
    <message>
        <source>Write the reading as a PNG picture to share.</source>
        <translation>फलादेश को साझा करने के लिए PNG चित्र के रूप में लिखें।</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters.</source>
        <translation>नाम में अधिक से अधिक %1 अक्षर हो सकते हैं।</translation>
    </message>
    <message>
        <source>Cannot show the windows: %1; without a display, beadstar --name NAME --birth-date YYYY-MM-DD prints a reading as text, with --pdf FILE added writes it as a PDF file, and with --png FILE added as a picture.</source>
        <translation>विंडो नहीं दिखाई जा सकतीं: %1; डिस्प्ले के बिना beadstar --name NAME --birth-date YYYY-MM-DD फलादेश को टेक्स्ट के रूप में दिखाता है, साथ में --pdf FILE जोड़ने पर उसे PDF फ़ाइल के रूप में लिखता है, और --png FILE जोड़ने पर चित्र के रूप में।</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>You like to be the center of attraction and feel most alive when others notice you. You are a born leader who takes charge and inspires people to follow. You are determined, and once you set a goal you pursue it with confidence until you reach it. Your warmth and pride make you stand out.</source>
        <translation>आप आकर्षण का केंद्र बने रहना पसंद करते हैं, और जब दूसरे आप पर ध्यान देते हैं, तब आप सबसे ज़्यादा जीवंत महसूस करते हैं। आप जन्मजात नेता हैं जो कमान संभालते हैं और लोगों को अपने पीछे चलने की प्रेरणा देते हैं। आप दृढ़निश्चयी हैं, और एक बार लक्ष्य तय कर लें तो उसे पाने तक पूरे आत्मविश्वास से उसके पीछे लगे रहते हैं। आपकी गर्मजोशी और स्वाभिमान आपको सबसे अलग पहचान देते हैं।</translation>
    </message>
    <message>
        <source>You are the silent types who think before you speak and act. You are caring and helpful, and you quietly look after the needs of the people around you. You have a strong spiritual side and an artistic gift that shows in all that you create.</source>
        <translation>आप शांत स्वभाव के लोग हैं जो बोलने और कुछ करने से पहले सोचते हैं। आप दूसरों का खयाल रखने वाले और मददगार हैं, और चुपचाप अपने आसपास के लोगों की ज़रूरतों का ध्यान रखते हैं। आपका आध्यात्मिक पक्ष प्रबल है, और आपमें ऐसी कलात्मक प्रतिभा है जो आपकी हर रचना में झलकती है।</translation>
    </message>
    <message>
        <source>You have a lot of energy and enthusiasm for whatever you decide to take on. You love to start new projects and are always the first to volunteer for a tough task. Challenges excite you rather than frighten you, and you often do your best work when the odds are against you.</source>
        <translation>आपमें भरपूर ऊर्जा और उत्साह होता है, चाहे आप कोई भी काम हाथ में लें। नए काम शुरू करना आपको बहुत पसंद है, और किसी कठिन काम के लिए आगे आने वालों में आप हमेशा सबसे पहले होते हैं। चुनौतियाँ आपको डराती नहीं, बल्कि रोमांचित करती हैं, और अक्सर जब हालात आपके खिलाफ़ होते हैं, तभी आप अपना सबसे अच्छा काम कर दिखाते हैं।</translation>
    </message>
    <message>
        <source>You are very methodical and go by the book, planning each step before you take it. You are analytical and like to examine any problem from every possible angle. Your sharp intellect and love of learning make you a clear thinker and a trusted adviser.</source>
        <translation>आप हर काम बहुत व्यवस्थित ढंग से और नियम-कायदे के अनुसार करते हैं, और हर कदम उठाने से पहले उसकी योजना बनाते हैं। आपका दिमाग विश्लेषण करने वाला है, और आप किसी भी समस्या को हर संभव कोण से परखना पसंद करते हैं। आपकी तीक्ष्ण बुद्धि और सीखने की लगन आपको साफ़ सोच वाला व्यक्ति और भरोसेमंद सलाहकार बनाती हैं।</translation>
    </message>
    <message>
        <source>You will know the answers to all the questions your friends bring to you, because you read widely and remember what you learn. You are optimistic and can see the good in every situation. Your wisdom, fairness and generosity make you a shining example for others to follow.</source>
        <translation>आपके मित्र आपके पास जो भी सवाल लेकर आते हैं, आप उन सबके जवाब जानते होंगे, क्योंकि आप खूब पढ़ते हैं और जो सीखते हैं उसे याद रखते हैं। आप आशावादी हैं और हर स्थिति में अच्छाई देख लेते हैं। आपका ज्ञान, न्यायप्रियता और उदारता आपको दूसरों के लिए अनुकरणीय उदाहरण बनाते हैं।</translation>
    </message>
    <message>
        <source>You are the fun people who love enjoying life to the full. You have a keen eye for beauty and always keep up with the latest fashion. You appreciate luxury, fine dining and elegant surroundings, and you bring charm and laughter to every gathering.</source>
        <translation>आप मौज-मस्ती पसंद लोग हैं जो जीवन का भरपूर आनंद लेना चाहते हैं। सुंदरता की आपको अच्छी परख है, और आप हमेशा नए से नए फ़ैशन के साथ चलते हैं। आपको विलासिता, उम्दा खान-पान और सुरुचिपूर्ण माहौल पसंद है, और आप हर महफ़िल में आकर्षण और हँसी-खुशी ले आते हैं।</translation>
    </message>
    <message>
        <source>You are very reliable and solid people. You are disciplined and patient, and you finish what you begin. Your practical approach to life helps you create lasting security. Others know they can always depend on you.</source>
        <translation>आप बहुत भरोसेमंद और ठोस व्यक्तित्व वाले लोग हैं। आप अनुशासित और धैर्यवान हैं, और जो शुरू करते हैं उसे पूरा करके ही छोड़ते हैं। जीवन के प्रति आपका व्यावहारिक दृष्टिकोण आपको स्थायी सुरक्षा बनाने में मदद करता है। दूसरे जानते हैं कि वे हमेशा आप पर भरोसा कर सकते हैं।</translation>
    </message>
    <message>
        <source>One Mukhi Rudraksha</source>
        <translation>एक मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This is also known as Chandramukhi rudraksha as it is shaped like a half moon. The round one mukhi bead is truly rare, and the half moon form is the one most often worn. It is the symbol of Lord Shiva, the Supreme Creator, and stands for pure consciousness. The wearer gains a deep interest in spirituality and meditation and slowly rises above worldly desires and fears. It is believed to bring prosperity, wealth and respect, while teaching detachment from the things which money can buy.</source>
        <translation>इसे चंद्रमुखी रुद्राक्ष भी कहा जाता है, क्योंकि इसका आकार अर्धचंद्र जैसा होता है। गोल एक मुखी दाना सचमुच दुर्लभ है, और अधिकतर अर्धचंद्राकार एक मुखी ही धारण किया जाता है। यह परम सृष्टिकर्ता भगवान शिव का प्रतीक है और शुद्ध चेतना का प्रतिनिधित्व करता है। इसे धारण करने वाले की आध्यात्मिकता और ध्यान में गहरी रुचि जागती है, और वह धीरे-धीरे सांसारिक इच्छाओं और भय से ऊपर उठ जाता है। माना जाता है कि यह समृद्धि, धन और सम्मान दिलाता है, और साथ ही उन चीज़ों से अनासक्ति भी सिखाता है जो पैसे से खरीदी जा सकती हैं।</translation>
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
        <translation>ॐ ह्रीं नमः। ॐ नमः शिवाय</translation>
    </message>
    <message>
        <source>Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes</source>
        <translation>थाइमस ग्रंथि , हृदय, रीढ़ की हड्डी, डायाफ़्राम, शिराएँ, रक्त, आँखें</translation>
    </message>
    <message>
        <source>Chronic Asthma, TB, Paralysis, Heart Problems, Mental Anxiety, Eye problems, Bone Pain, Headache</source>
        <translation>पुराना दमा, टीबी, लकवा, हृदय रोग, मानसिक चिंता, आँखों की समस्याएँ, हड्डियों में दर्द, सिरदर्द</translation>
    </message>
    <message>
        <source>This should be capped with gold or silver and worn around the neck.</source>
        <translation>इसे सोने या चाँदी में मढ़वाकर गले में धारण करना चाहिए।</translation>
    </message>
    <message>
        <source>Two Mukhi Rudraksha</source>
        <translation>दो मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead should be worn by people who face difficult relationships with a partner, a parent or a friend. It represents the union of Lord Shiva and Parvati and brings harmony between two people. It helps those who suffer from sleeplessness to find restful nights and a calmer mind. Kept in the home, it strengthens family unity and brings husband and wife closer together.</source>
        <translation>यह रुद्राक्ष उन लोगों को धारण करना चाहिए जिनके अपने जीवनसाथी, माता-पिता या किसी मित्र के साथ संबंधों में कठिनाई हो। यह भगवान शिव और माता पार्वती के मिलन का प्रतीक है और दो लोगों के बीच सामंजस्य लाता है। अनिद्रा से पीड़ित लोगों को इससे रात में चैन की नींद और शांत मन मिलता है। घर में रखने पर यह परिवार की एकता को मज़बूत करता है और पति-पत्नी को एक-दूसरे के और करीब लाता है।</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>चंद्रमा</translation>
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
        <translation>स्तन, पेट, लसीका तंत्र, रक्त के अलावा शरीर के अन्य द्रव, पसीना, अनुकंपी तंत्रिका तंत्र, लार</translation>
    </message>
    <message>
        <source>Impotency, Lack of Concentration, Renal Failure, Stress, Anxiety, Depression, Eye Problems, Mental Instability, Hysteria, Intestinal Disorder</source>
        <translation>नपुंसकता, एकाग्रता की कमी, गुर्दे खराब होना, तनाव, चिंता, अवसाद, आँखों के रोग, मानसिक अस्थिरता, हिस्टीरिया, आँतों के विकार</translation>
    </message>
    <message>
        <source>Take three beads of 2 mukhi rudraksha and tie them on a red thread. Touch them to the idols of Lord Shiva and Parvati by chanting the mantra and then wear them around your neck.</source>
        <translation>2 मुखी रुद्राक्ष के तीन दाने लेकर उन्हें लाल धागे में पिरो लें। मंत्र का जाप करते हुए उन्हें भगवान शिव और माता पार्वती की प्रतिमाओं से स्पर्श कराएँ, फिर गले में धारण करें।</translation>
    </message>
    <message>
        <source>Three Mukhi Rudraksha</source>
        <translation>तीन मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This is the symbol of Lord Brahma, Vishnu and Mahesh, and it is also linked with Agni, the god of fire. It burns away past mistakes and brings relief from mental illness, guilt and sadness. The wearer becomes more confident and finds lasting happiness. It also sharpens the mind and grants wisdom to those who seek it.</source>
        <translation>यह ब्रह्मा, विष्णु और महेश का प्रतीक है, और इसका संबंध अग्नि देव से भी है। यह पिछली गलतियों को भस्म कर देता है और मानसिक रोग, अपराध-बोध और उदासी से राहत दिलाता है। इसे धारण करने वाला अधिक आत्मविश्वासी बनता है और उसे स्थायी सुख मिलता है। यह बुद्धि को भी तेज़ करता है और ज्ञान चाहने वालों को ज्ञान प्रदान करता है।</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>मंगल</translation>
    </message>
    <message>
        <source>God Agni</source>
        <translation>अग्नि देव</translation>
    </message>
    <message>
        <source>Aum Kleem Namah, Om Namah Shivaya</source>
        <translation>ॐ क्लीं नमः, ॐ नमः शिवाय</translation>
    </message>
    <message>
        <source>Adrenal Glands, Sex Glands, Red Blood Cells, Stomach Disorders, Blood Pressure Disorders</source>
        <translation>एड्रिनल ग्रंथियाँ, यौन ग्रंथियाँ, लाल रक्त कोशिकाएँ, पेट के विकार, रक्तचाप के विकार</translation>
    </message>
    <message>
        <source>Depression, Schizophrenia, Psychosis, Blood Pressure, Menstruation, Mood Swings, Fever, Jaundice</source>
        <translation>अवसाद, सिज़ोफ़्रेनिया, मनोविकृति, रक्तचाप, मासिक धर्म की समस्याएँ, मूड में उतार-चढ़ाव, बुखार, पीलिया</translation>
    </message>
    <message>
        <source>Take three beads of 3 mukhi rudraksha, wash it with Ganga Jal and unboiled milk. Wear them around your neck by chanting the mantra.</source>
        <translation>3 मुखी रुद्राक्ष के तीन दाने लेकर उन्हें गंगाजल और कच्चे दूध से धोएँ। मंत्र का जाप करते हुए उन्हें गले में धारण करें।</translation>
    </message>
    <message>
        <source>Four Mukhi Rudraksha</source>
        <translation>चार मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Mercury. It stands for Lord Brahma, the creator, and the four Vedas. It is very good for students and teachers, as it improves memory, learning and speech. Writers and scientists also benefit from it. It encourages logical thinking and clear expression and helps the wearer overcome dullness of mind.</source>
        <translation>यह रुद्राक्ष बुध ग्रह के अशुभ प्रभावों का उपाय माना जाता है। यह सृष्टि के रचयिता भगवान ब्रह्मा और चारों वेदों का प्रतीक है। यह विद्यार्थियों और शिक्षकों के लिए बहुत अच्छा है, क्योंकि इससे स्मरण-शक्ति, सीखने की क्षमता और वाणी में सुधार होता है। लेखकों और वैज्ञानिकों को भी इससे लाभ होता है। यह तार्किक सोच और स्पष्ट अभिव्यक्ति को बढ़ावा देता है और धारण करने वाले को मानसिक सुस्ती से उबरने में मदद करता है।</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>बुध</translation>
    </message>
    <message>
        <source>God Brahma</source>
        <translation>भगवान ब्रह्मा</translation>
    </message>
    <message>
        <source>Aum Hreem Namah</source>
        <translation>ॐ ह्रीं नमः</translation>
    </message>
    <message>
        <source>Arms, Brain Disorders, Hands, Lungs, Sensory organs, Thyroid Glands</source>
        <translation>बाँहें, मस्तिष्क के विकार, हाथ, फेफड़े, ज्ञानेंद्रियाँ, थायरॉइड ग्रंथि</translation>
    </message>
    <message>
        <source>Blood Circulation, Cough, Brain Disorders, Asthma, Respiratory Problems, Paralysis</source>
        <translation>रक्त संचार की समस्याएँ, खाँसी, मस्तिष्क के विकार, दमा, साँस की तकलीफ़ें, लकवा</translation>
    </message>
    <message>
        <source>Take three beads of 4 mukhi rudraksha, wash it with Ganga Jal and unboiled milk and then paint it with sandalwood paste. Wear them around your neck by chanting the mantra.</source>
        <translation>4 मुखी रुद्राक्ष के तीन दाने लेकर उन्हें गंगाजल और कच्चे दूध से धोएँ, फिर उन पर चंदन का लेप लगाएँ। मंत्र का जाप करते हुए उन्हें गले में धारण करें।</translation>
    </message>
    <message>
        <source>Five Mukhi Rudraksha</source>
        <translation>पाँच मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This is the most common rudraksh. This bead represents Kalagni Rudra, a form of Lord Shiva, and its five faces stand for the five elements of earth, water, fire, air and ether. It is believed to wash away the five sins of lust, anger, greed, attachment and ego. A rosary of 108 such beads is used for meditation and the chanting of mantras, and brings peace and good health.</source>
        <translation>यह सबसे आम रुद्राक्ष है। यह भगवान शिव के एक रूप, कालाग्नि रुद्र का प्रतीक है, और इसके पाँच मुख पृथ्वी, जल, अग्नि, वायु और आकाश, इन पाँच तत्वों के प्रतीक हैं। माना जाता है कि यह काम, क्रोध, लोभ, मोह और अहंकार, इन पाँच पापों को धो देता है। ऐसे 108 दानों की माला ध्यान और मंत्र जाप में प्रयोग की जाती है, और यह शांति और अच्छा स्वास्थ्य देती है।</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>बृहस्पति</translation>
    </message>
    <message>
        <source>Liver, Gallbladder, Pituitary Glands, Blood Pressure Disorders</source>
        <translation>यकृत, पित्ताशय, पिट्यूटरी ग्रंथि, रक्तचाप के विकार</translation>
    </message>
    <message>
        <source>Blood Pressure, Mental Instability, Obesity, Heart Problems, Stress, Anger Management, Diabetes, Piles, Neurotic Problems, Constipation</source>
        <translation>रक्तचाप, मानसिक अस्थिरता, मोटापा, हृदय रोग, तनाव, अत्यधिक क्रोध, मधुमेह, बवासीर, मनोविकार, कब्ज़</translation>
    </message>
    <message>
        <source>Take five beads of 5 mukhi rudraksha and tie them on a red thread. Touch them to the Shivalinga by chanting the mantra and then wear them around your neck.</source>
        <translation>5 मुखी रुद्राक्ष के पाँच दाने लेकर उन्हें लाल धागे में पिरो लें। मंत्र का जाप करते हुए उन्हें शिवलिंग से स्पर्श कराएँ, फिर गले में धारण करें।</translation>
    </message>
    <message>
        <source>Six Mukhi Rudraksha</source>
        <translation>छह मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Venus. It improves relationships and brings love, trust and harmony to married life. It also awakens creativity and helps artists, designers and performers.</source>
        <translation>यह रुद्राक्ष शुक्र ग्रह के अशुभ प्रभावों का उपाय माना जाता है। यह संबंधों को बेहतर बनाता है और वैवाहिक जीवन में प्रेम, विश्वास और सामंजस्य लाता है। यह रचनात्मकता भी जगाता है और कलाकारों, डिज़ाइनरों और मंच कलाकारों की मदद करता है।</translation>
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
        <translation>गर्दन, गुर्दे, गला, जननांग, थायरॉइड ग्रंथि</translation>
    </message>
    <message>
        <source>Epilepsy, Gynecological Problem, Hysteria, Reproductive Problems</source>
        <translation>मिर्गी, स्त्री रोग, हिस्टीरिया, प्रजनन संबंधी समस्याएँ</translation>
    </message>
    <message>
        <source>Take three beads of 6 mukhi rudraksha and tie them on a red thread. You can wear them on your right hand.</source>
        <translation>6 मुखी रुद्राक्ष के तीन दाने लेकर उन्हें लाल धागे में पिरो लें। इन्हें आप दाहिने हाथ में धारण कर सकते हैं।</translation>
    </message>
    <message>
        <source>Seven Mukhi Rudraksha</source>
        <translation>सात मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Saturn. It is blessed by Goddess Mahalaxmi, the giver of riches, and protects the health of the wearer. It is believed to bring name and fame, steady wealth and good fortune in business and trade.</source>
        <translation>यह रुद्राक्ष शनि ग्रह के अशुभ प्रभावों का उपाय माना जाता है। इस पर धन की देवी महालक्ष्मी की कृपा है, और यह धारण करने वाले के स्वास्थ्य की रक्षा करता है। माना जाता है कि यह नाम और यश, स्थिर धन, और कारोबार और व्यापार में सौभाग्य दिलाता है।</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>शनि</translation>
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
        <translation>तिल्ली, अस्थि तंत्र, उपास्थि, त्वचा, पिट्यूटरी ग्रंथि, नपुंसकता</translation>
    </message>
    <message>
        <source>Asthma, Pharyngitis, Impotency, Respiratory Disorder</source>
        <translation>दमा, गले की सूजन, नपुंसकता, श्वसन विकार</translation>
    </message>
    <message>
        <source>Take three beads of 7 mukhi rudraksha and tie them on a red thread. Wear them around your neck or keep in your locker.</source>
        <translation>7 मुखी रुद्राक्ष के तीन दाने लेकर उन्हें लाल धागे में पिरो लें। इन्हें गले में धारण करें या अपनी तिजोरी में रखें।</translation>
    </message>
    <message>
        <source>Eight Mukhi Rudraksha</source>
        <translation>आठ मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Rahu. It is blessed by Lord Ganesh, the remover of obstacles. It brings stability of mind and clears confusion, doubt and fear. It also protects its wearer from litigation, from hidden enemies and from needless delays in success.</source>
        <translation>यह रुद्राक्ष राहु के अशुभ प्रभावों का उपाय माना जाता है। इस पर विघ्नहर्ता भगवान गणेश की कृपा है। यह मन को स्थिरता देता है और भ्रम, संदेह और भय को दूर करता है। यह धारण करने वाले की मुकदमेबाज़ी से, छिपे शत्रुओं से और सफलता में होने वाली अनावश्यक देरी से भी रक्षा करता है।</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>लागू नहीं</translation>
    </message>
    <message>
        <source>Lord Ganesh</source>
        <translation>भगवान गणेश</translation>
    </message>
    <message>
        <source>Aum Hum Namah, Om Ganeshaya Namah</source>
        <translation>ॐ हुं नमः, ॐ गणेशाय नमः</translation>
    </message>
    <message>
        <source>Lungs , Feet, Skin, Eyes</source>
        <translation>फेफड़े , पैर, त्वचा, आँखें</translation>
    </message>
    <message>
        <source>Stomachache, Stress, Skin diseases, Anxiety, Sleep Disorders</source>
        <translation>पेट दर्द, तनाव, त्वचा रोग, चिंता, नींद संबंधी विकार</translation>
    </message>
    <message>
        <source>Wear only one bead of 8 mukhi rudraksh on thread / gold / silver.</source>
        <translation>8 मुखी रुद्राक्ष का केवल एक दाना धागे / सोने / चाँदी में धारण करें।</translation>
    </message>
    <message>
        <source>Nine Mukhi Rudraksha</source>
        <translation>नौ मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead improves mental activity. This bead controls the nine senses and is blessed by the nine forms of Goddess Durga, who grant the wearer power, courage and fearlessness. It improves concentration and steadies a wandering mind. It also reduces the ill effects of Ketu and brings success in every new endeavor.</source>
        <translation>यह रुद्राक्ष मानसिक सक्रियता बढ़ाता है। यह नौ इंद्रियों को नियंत्रित करता है और इस पर देवी दुर्गा के नौ रूपों की कृपा है, जो धारण करने वाले को शक्ति, साहस और निर्भयता प्रदान करते हैं। यह एकाग्रता बढ़ाता है और भटकते मन को स्थिर करता है। यह केतु के अशुभ प्रभावों को भी कम करता है और हर नए प्रयास में सफलता दिलाता है।</translation>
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
        <translation>फेफड़े , त्वचा, आँखें</translation>
    </message>
    <message>
        <source>Skin Problems, Body Pain, Fever, Bowel Problems</source>
        <translation>त्वचा की समस्याएँ, बदन दर्द, बुखार, आँतों की समस्याएँ</translation>
    </message>
    <message>
        <source>Wear only one bead of 9 mukhi rudraksh capped with gold or silver on a red thread.</source>
        <translation>9 मुखी रुद्राक्ष का केवल एक दाना सोने या चाँदी में मढ़वाकर लाल धागे में धारण करें।</translation>
    </message>
    <message>
        <source>Ten Mukhi Rudraksha</source>
        <translation>दस मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead has a strong effect to overcome misfortunes and the ill effects of all nine planets. It is blessed by Lord Vishnu, the preserver, and protects the wearer from evil, black magic and bad dreams. It also brings courage and peace of mind in difficult times.</source>
        <translation>यह रुद्राक्ष दुर्भाग्य और सभी नौ ग्रहों के अशुभ प्रभावों पर विजय पाने में बहुत प्रभावशाली है। इस पर जगत के पालनहार भगवान विष्णु की कृपा है, और यह धारण करने वाले की बुरी शक्तियों, काले जादू और बुरे सपनों से रक्षा करता है। यह कठिन समय में साहस और मन की शांति भी देता है।</translation>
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
        <translation>मस्तिष्क , त्वचा, रक्त</translation>
    </message>
    <message>
        <source>Hormonal Imbalance, Whooping Cough</source>
        <translation>हार्मोन असंतुलन, काली खाँसी</translation>
    </message>
    <message>
        <source>Wear only one bead of 10 mukhi rudraksh capped with gold or silver on a red thread.</source>
        <translation>10 मुखी रुद्राक्ष का केवल एक दाना सोने या चाँदी में मढ़वाकर लाल धागे में धारण करें।</translation>
    </message>
    <message>
        <source>Eleven Mukhi Rudraksha</source>
        <translation>ग्यारह मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is also known as the &apos;Ekadash Rudra&apos; bead, as it stands for the eleven forms of Lord Shiva. It is blessed by Lord Hanuman and gives the wearer great courage, strength and self-confidence. It sharpens judgment and helps in making wise decisions. It is also believed to free the wearer from addictions and harmful habits and to protect against accidents.</source>
        <translation>इस रुद्राक्ष को &apos;एकादश रुद्र&apos; भी कहा जाता है, क्योंकि यह भगवान शिव के ग्यारह रूपों का प्रतीक है। इस पर भगवान हनुमान की कृपा है, और यह धारण करने वाले को अपार साहस, बल और आत्मविश्वास देता है। यह निर्णय-क्षमता को पैना करता है और समझदारी भरे फ़ैसले लेने में मदद करता है। यह भी माना जाता है कि यह धारण करने वाले को नशे और हानिकारक आदतों से मुक्ति दिलाता है और दुर्घटनाओं से रक्षा करता है।</translation>
    </message>
    <message>
        <source>Lord Hanuman</source>
        <translation>भगवान हनुमान</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah.Om Shree Rudray Namah</source>
        <translation>ॐ ह्रीं हुं नमः।ॐ श्री रुद्राय नमः</translation>
    </message>
    <message>
        <source>Nervous System Disorders</source>
        <translation>तंत्रिका तंत्र के विकार</translation>
    </message>
    <message>
        <source>Body Pain, Back Ache, Liver Diseases</source>
        <translation>बदन दर्द, कमर दर्द, यकृत के रोग</translation>
    </message>
    <message>
        <source>Wear only one bead of 11 mukhi rudraksh capped with gold or silver on a red thread after touching to Shivalinga with chanting of mantra.</source>
        <translation>11 मुखी रुद्राक्ष का केवल एक दाना सोने या चाँदी में मढ़वाकर, मंत्र जाप के साथ शिवलिंग से स्पर्श कराने के बाद लाल धागे में धारण करें।</translation>
    </message>
    <message>
        <source>Twelve Mukhi Rudraksha</source>
        <translation>बारह मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is good for people who are in public office, government service or business. It is blessed by the Sun and gives the wearer the radiance and confidence to rule. It guards them against enemies and accidents and brings material gains.</source>
        <translation>यह रुद्राक्ष सार्वजनिक पद, सरकारी सेवा या व्यवसाय से जुड़े लोगों के लिए अच्छा है। इस पर सूर्य देव की कृपा है, और यह धारण करने वाले को शासन करने का तेज और आत्मविश्वास देता है। यह शत्रुओं और दुर्घटनाओं से रक्षा करता है और भौतिक लाभ दिलाता है।</translation>
    </message>
    <message>
        <source>Lord Sun</source>
        <translation>सूर्य देव</translation>
    </message>
    <message>
        <source>Aum Kraum Ksaum Raum Namah, Shree Suryay Namah</source>
        <translation>ॐ क्रौं क्षौं रौं नमः, श्री सूर्याय नमः</translation>
    </message>
    <message>
        <source>Anxiety, Mental Illness, Bone Diseases, Rickets, Osteoporosis</source>
        <translation>चिंता, मानसिक रोग, हड्डियों के रोग, सूखा रोग, ऑस्टियोपोरोसिस</translation>
    </message>
    <message>
        <source>Wear only one bead of 12 mukhi rudraksh capped with gold or silver on a red thread with chanting of mantra.</source>
        <translation>12 मुखी रुद्राक्ष का केवल एक दाना सोने या चाँदी में मढ़वाकर, मंत्र जाप के साथ लाल धागे में धारण करें।</translation>
    </message>
    <message>
        <source>Thirteen Mukhi Rudraksha</source>
        <translation>तेरह मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is significant of love, beauty and attraction. It is blessed by Lord Kamadeva, the god of love, and makes the wearer charming and attractive to others. It is believed to have great curing powers and to give authority and success to those in the arts, in business and in public life.</source>
        <translation>यह रुद्राक्ष प्रेम, सौंदर्य और आकर्षण का प्रतीक है। इस पर प्रेम के देवता कामदेव की कृपा है, और यह धारण करने वाले को मनमोहक और दूसरों के लिए आकर्षक बनाता है। माना जाता है कि इसमें रोग दूर करने की बड़ी शक्ति है, और यह कला, व्यापार और सार्वजनिक जीवन से जुड़े लोगों को प्रभाव और सफलता दिलाता है।</translation>
    </message>
    <message>
        <source>Lord Kamadeva</source>
        <translation>भगवान कामदेव</translation>
    </message>
    <message>
        <source>Neck, Kidneys, Throat, Sexual organs, Thyroid Glands</source>
        <translation>गर्दन, गुर्दे, गला, जननांग, थायरॉइड ग्रंथि</translation>
    </message>
    <message>
        <source>Muscle Diseases</source>
        <translation>मांसपेशियों के रोग</translation>
    </message>
    <message>
        <source>Wear only one bead of 13 mukhi rudraksh on a red thread after washing with spring water or unboiled milk with chanting of mantra.</source>
        <translation>13 मुखी रुद्राक्ष का केवल एक दाना झरने के जल या कच्चे दूध से धोकर, मंत्र जाप के साथ लाल धागे में धारण करें।</translation>
    </message>
    <message>
        <source>Fourteen Mukhi Rudraksha</source>
        <translation>चौदह मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Saturn. It is also known as Deva Mani, the divine gem, and is believed to come from the third eye of Lord Shiva. It is very helpful in brain illnesses and keeps the mind clear and alert. It awakens the sixth sense and the power of visualization, so the wearer can foresee events and make the best decisions. It brings an end to family disputes and creates lasting peace at home. It also protects the wearer from danger, misfortune and negative energy.</source>
        <translation>यह रुद्राक्ष शनि ग्रह के अशुभ प्रभावों का उपाय माना जाता है। इसे देव मणि, यानी दिव्य रत्न, भी कहा जाता है, और माना जाता है कि इसकी उत्पत्ति भगवान शिव के तीसरे नेत्र से हुई है। मस्तिष्क के रोगों में यह बहुत सहायक है और मन को साफ़ और सजग रखता है। यह छठी इंद्रिय और कल्पना-शक्ति को जगाता है, जिससे धारण करने वाला घटनाओं का पहले से अनुमान लगाकर सबसे अच्छे निर्णय ले पाता है। यह पारिवारिक कलह का अंत करता है और घर में स्थायी शांति लाता है। यह धारण करने वाले की खतरे, दुर्भाग्य और नकारात्मक ऊर्जा से भी रक्षा करता है।</translation>
    </message>
    <message>
        <source>Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands</source>
        <translation>तिल्ली, अस्थि तंत्र, उपास्थि, त्वचा, पिट्यूटरी ग्रंथि</translation>
    </message>
    <message>
        <source>Brain Diseases</source>
        <translation>मस्तिष्क के रोग</translation>
    </message>
    <message>
        <source>Wear only one bead of 14 mukhi rudraksh capped with gold or silver on a red thread or keep in the place of worship.</source>
        <translation>14 मुखी रुद्राक्ष का केवल एक दाना सोने या चाँदी में मढ़वाकर लाल धागे में धारण करें, या इसे पूजा स्थान में रखें।</translation>
    </message>
    <message>
        <source>Fifteen Mukhi Rudraksha</source>
        <translation>पंद्रह मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead improves your intuitive and psychic thinking. It fills the wearer with energy and helps them speak clearly and with ease.</source>
        <translation>यह रुद्राक्ष आपके अंतर्ज्ञान और अतींद्रिय बोध को बढ़ाता है। यह धारण करने वाले को ऊर्जा से भर देता है और उसे साफ़ और सहज ढंग से बोलने में मदद करता है।</translation>
    </message>
    <message>
        <source>Lord Pashupati</source>
        <translation>भगवान पशुपति</translation>
    </message>
    <message>
        <source>Om Namah Shivaye</source>
        <translation>ॐ नमः शिवाय</translation>
    </message>
    <message>
        <source>Brain, Nervous System</source>
        <translation>मस्तिष्क, तंत्रिका तंत्र</translation>
    </message>
    <message>
        <source>Skin Diseases, Fertility Problems, Thinking, Concentration</source>
        <translation>त्वचा रोग, संतान प्राप्ति में बाधा, सोचने-समझने में कठिनाई, एकाग्रता की कमी</translation>
    </message>
    <message>
        <source>Wear only one bead of 15 mukhi rudraksh capped with gold or silver on a red thread after touching to a Shivaling with chanting of mantra.</source>
        <translation>15 मुखी रुद्राक्ष का केवल एक दाना सोने या चाँदी में मढ़वाकर, मंत्र जाप के साथ शिवलिंग से स्पर्श कराने के बाद लाल धागे में धारण करें।</translation>
    </message>
    <message>
        <source>January</source>
        <translation>जनवरी</translation>
    </message>
    <message>
        <source>February</source>
        <translation>फ़रवरी</translation>
    </message>
    <message>
        <source>March</source>
        <translation>मार्च</translation>
    </message>
    <message>
        <source>April</source>
        <translation>अप्रैल</translation>
    </message>
    <message>
        <source>May</source>
        <translation>मई</translation>
    </message>
    <message>
        <source>June</source>
        <translation>जून</translation>
    </message>
    <message>
        <source>July</source>
        <translation>जुलाई</translation>
    </message>
    <message>
        <source>August</source>
        <translation>अगस्त</translation>
    </message>
    <message>
        <source>September</source>
        <translation>सितंबर</translation>
    </message>
    <message>
        <source>October</source>
        <translation>अक्टूबर</translation>
    </message>
    <message>
        <source>November</source>
        <translation>नवंबर</translation>
    </message>
    <message>
        <source>December</source>
        <translation>दिसंबर</translation>
    </message>
    <message>
        <source>Benefits of Rudraksh</source>
        <translation>रुद्राक्ष के लाभ</translation>
    </message>
    <message>
        <source>1.Rudraksh beads help overcome problems and difficult periods in life.</source>
        <translation>1.रुद्राक्ष जीवन की समस्याओं और कठिन दौर से उबरने में मदद करता है।</translation>
    </message>
    <message>
        <source>2.They have no negative effects like gemstones.</source>
        <translation>2.रत्नों के विपरीत, इनका कोई दुष्प्रभाव नहीं होता।</translation>
    </message>
    <message>
        <source>3.Rudraksh beads have many medicinal and spiritual properties.</source>
        <translation>3.रुद्राक्ष में अनेक औषधीय और आध्यात्मिक गुण होते हैं।</translation>
    </message>
    <message>
        <source>4.They have electric and magnetic properties that get enhanced when worn with metal.</source>
        <translation>4.इनमें विद्युत और चुंबकीय गुण होते हैं, जो धातु के साथ धारण करने पर और बढ़ जाते हैं।</translation>
    </message>
    <message>
        <source>5.Rudraksh beads also give you peace of mind, better concentration and have good healing powers.</source>
        <translation>5.रुद्राक्ष मन की शांति और बेहतर एकाग्रता भी देता है, और इसमें रोग दूर करने की अच्छी शक्ति होती है।</translation>
    </message>
    <message>
        <source>Do &apos;s  for keeping Rudraksh</source>
        <translation>रुद्राक्ष रखते समय क्या करें</translation>
    </message>
    <message>
        <source>1.Clean them with brushes that have soft bristles.</source>
        <translation>1.इन्हें मुलायम बालों वाले ब्रश से साफ़ करें।</translation>
    </message>
    <message>
        <source>2.Oil the beads regularly with mustard oil.</source>
        <translation>2.दानों पर नियमित रूप से सरसों का तेल लगाएँ।</translation>
    </message>
    <message>
        <source>3.Keep them in a clean and holy place.</source>
        <translation>3.इन्हें किसी साफ़ और पवित्र स्थान पर रखें।</translation>
    </message>
    <message>
        <source>4.They are lucky and can be hung in front of homes and temple doors.</source>
        <translation>4.ये शुभ होते हैं, और इन्हें घरों और मंदिरों के द्वार पर लटकाया जा सकता है।</translation>
    </message>
    <message>
        <source>5.Keep them in the holy place of worship so that the whole house is filled with positive energy.</source>
        <translation>5.इन्हें पवित्र पूजा स्थान में रखें, ताकि पूरा घर सकारात्मक ऊर्जा से भर जाए।</translation>
    </message>
    <message>
        <source>Dont &apos;s  for keeping Rudraksh</source>
        <translation>रुद्राक्ष रखते समय क्या न करें</translation>
    </message>
    <message>
        <source>1.Don&apos;t wear rudraksh beads while sleeping.</source>
        <translation>1.सोते समय रुद्राक्ष धारण न करें।</translation>
    </message>
    <message>
        <source>2.Do not use someone else&apos;s Rudraksh mala.</source>
        <translation>2.किसी दूसरे की रुद्राक्ष माला का उपयोग न करें।</translation>
    </message>
    <message>
        <source>3.Remove the beads while having a bath.</source>
        <translation>3.नहाते समय रुद्राक्ष उतार दें।</translation>
    </message>
    <message>
        <source>4.Do not wear the beads like a ring on your fingers.</source>
        <translation>4.रुद्राक्ष को अंगूठी की तरह उंगलियों में धारण न करें।</translation>
    </message>
    <message>
        <source>5.The rosary beads used for chanting mantra should not be worn on the body.</source>
        <translation>5.मंत्र जाप के लिए प्रयोग की जाने वाली माला को शरीर पर धारण नहीं करना चाहिए।</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>मेष</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>अग्नि</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>लाल</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>मंगलवार</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>हीरा</translation>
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
        <translation>चार्ली चैप्लिन, विन्सेंट वैन गॉग, जैकी चैन, क्वेंटिन टैरेंटिनो, फ़्रांसिस फ़ोर्ड कोपोला</translation>
    </message>
    <message>
        <source>You may be pioneers in your fields and you like to be the first one to try what others only talk about. You are brave, direct and full of energy, and you meet a challenge head on rather than waiting for it to pass. When a plan needs someone to take the lead, you step forward without being asked, and your confidence gives the people around you the courage to follow. You are honest to a fault and say what you mean, so others always know where they stand with you. You act quickly, you recover from setbacks fast and you rarely hold a grudge for long. Your enthusiasm is catching, and a dull room comes alive when you walk in. You are generous with your time and will fight hard for a friend or a cause that you believe in.</source>
        <translation>आप अपने क्षेत्र में अग्रणी हो सकते हैं, और जिन बातों की दूसरे केवल चर्चा करते हैं, उन्हें सबसे पहले आज़माना आपको अच्छा लगता है। आप साहसी, स्पष्टवादी और ऊर्जा से भरपूर हैं, और किसी चुनौती के टलने की राह देखने के बजाय उसका डटकर सामना करते हैं। जब किसी योजना को आगे बढ़ाने के लिए किसी के नेतृत्व की ज़रूरत होती है, तो आप बिना कहे आगे आ जाते हैं, और आपका आत्मविश्वास आसपास के लोगों को भी आपके पीछे चलने का साहस देता है। आप हद से ज़्यादा ईमानदार हैं और जो मन में होता है वही कहते हैं, इसलिए दूसरों को हमेशा पता रहता है कि आपकी नज़र में उनकी क्या जगह है। आप तेज़ी से काम करते हैं, असफलताओं से जल्दी उबर जाते हैं और किसी के प्रति मन में लंबे समय तक बैर नहीं रखते। आपका उत्साह दूसरों में भी फैल जाता है, और आपके आते ही सूनी महफ़िल में भी जान आ जाती है। आप दूसरों के लिए खुले मन से समय निकालते हैं, और किसी मित्र के लिए या जिस उद्देश्य में आपका विश्वास हो, उसके लिए पूरी ताकत से लड़ते हैं।</translation>
    </message>
    <message>
        <source>You may be arrogant and domineering. You like to have your own way and can grow impatient when others do not keep up with you. Your quick temper flares without warning, and you may say hurtful things in the heat of the moment that you soon forget but others remember for years. You tend to start many new projects with great energy and lose interest long before they are finished. You can be reckless, rushing into decisions without weighing the risks, and you do not like to be told that you were wrong. At times you put your own needs first and forget to ask how the people close to you are feeling.</source>
        <translation>आप अहंकारी और दूसरों पर हावी होने वाले हो सकते हैं। आपको अपनी मर्ज़ी चलाना पसंद है, और जब दूसरे आपके साथ कदम नहीं मिला पाते तो आप अधीर हो उठते हैं। आपका गुस्सा बिना चेतावनी के भड़क उठता है, और गुस्से में आप ऐसी चुभने वाली बातें कह सकते हैं जिन्हें आप तो जल्दी भूल जाते हैं, पर दूसरे बरसों याद रखते हैं। आप बड़े जोश के साथ कई नए काम शुरू कर देते हैं, पर उनके पूरे होने से बहुत पहले ही आपकी रुचि खत्म हो जाती है। आप दुस्साहसी हो सकते हैं और जोखिम तौले बिना जल्दबाज़ी में फ़ैसले कर बैठते हैं, और यह सुनना आपको बिल्कुल पसंद नहीं कि आप गलत थे। कभी-कभी आप अपनी ज़रूरतों को सबसे आगे रखते हैं और यह पूछना भूल जाते हैं कि आपके करीबी लोग कैसा महसूस कर रहे हैं।</translation>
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
        <translation>हरा</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>शुक्रवार</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>पन्ना</translation>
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
        <translation>ऑड्रे हेपबर्न, जॉर्ज क्लूनी, डेविड बेकहम, कार्ल मार्क्स, मार्क ज़करबर्ग</translation>
    </message>
    <message>
        <source>You are patient and enduring in nature. Once you set your heart on a goal, you work towards it steadily and do not give up when things get tough. You are dependable, and friends and colleagues know that a promise from you is kept. You value security and comfort, and you build your home into a warm and welcoming place where others like to spend time. You have a fine sense of beauty and enjoy good food, music, art and the simple pleasures of nature. You are practical with money and careful with your resources, so you are rarely unprepared. You are loyal and affectionate in love, and your calm presence steadies the people around you in difficult times. You think things through before you act, and your sound judgment is often sought by others.</source>
        <translation>आप स्वभाव से धैर्यवान और सहनशील हैं। एक बार किसी लक्ष्य पर मन लगा लें, तो आप लगातार उसकी ओर बढ़ते रहते हैं और मुश्किलें आने पर भी हार नहीं मानते। आप भरोसेमंद हैं, और आपके मित्र और सहकर्मी जानते हैं कि आप जो वादा करते हैं, उसे निभाते हैं। आप सुरक्षा और सुख-सुविधा को महत्व देते हैं, और अपने घर को ऐसा स्नेह भरा, अपनापन देने वाला स्थान बनाते हैं जहाँ दूसरों को भी समय बिताना अच्छा लगता है। आपमें सौंदर्य की अच्छी परख है, और आप अच्छे भोजन, संगीत, कला और प्रकृति के सरल सुखों का आनंद लेते हैं। पैसों के मामले में आप व्यावहारिक हैं और अपने साधनों का सोच-समझकर उपयोग करते हैं, इसलिए आप शायद ही कभी बिना तैयारी के पकड़े जाते हैं। प्रेम में आप वफ़ादार और स्नेही हैं, और कठिन समय में आपकी शांत उपस्थिति आसपास के लोगों को संभाल लेती है। आप कुछ भी करने से पहले अच्छी तरह सोच-विचार करते हैं, और दूसरे अक्सर आपकी सूझ-बूझ भरी राय लेने आते हैं।</translation>
    </message>
    <message>
        <source>You are very stubborn and inflexible. Once you have made up your mind, it is almost impossible to change it, even when the facts are against you. You dislike change and may cling to old habits long after they have stopped serving you. You can be possessive of the people and things you love, and jealousy may easily creep in. At times you enjoy your comforts so much that you become lazy or overindulgent.</source>
        <translation>आप बहुत ज़िद्दी हैं और आसानी से झुकते नहीं। एक बार मन बना लेने के बाद आपको अपनी राय बदलने के लिए मनाना लगभग असंभव है, चाहे तथ्य आपके विरुद्ध ही क्यों न हों। आपको बदलाव पसंद नहीं, और पुरानी आदतें बेकार हो जाने के बहुत बाद तक भी आप उनसे चिपके रह सकते हैं। जिन लोगों और चीज़ों से आप प्रेम करते हैं, उन पर आप अपना अधिकार जताने लगते हैं, और मन में आसानी से ईर्ष्या घर कर सकती है। कभी-कभी आप सुख-सुविधाओं में इतने रम जाते हैं कि आलसी हो जाते हैं या हर चीज़ में अति कर बैठते हैं।</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>मिथुन</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>वायु</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>पीला</translation>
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
        <translation>कुंभ, तुला</translation>
    </message>
    <message>
        <source>Marilyn Monroe, John F. Kennedy, Angelina Jolie, Frank Lloyd Wright, Helena Bonham Carter</source>
        <translation>मर्लिन मुनरो, जॉन एफ़. कैनेडी, एंजेलीना जोली, फ़्रैंक लॉयड राइट, हेलेना बोनहम कार्टर</translation>
    </message>
    <message>
        <source>You are very adjusting in nature and have a gift for fitting in wherever life takes you. You are curious about everything, you learn quickly and you can talk easily with people from every walk of life. Your mind is sharp and lively, and you enjoy puzzles, books, games, news and ideas of every kind. You are witty and entertaining company, and your sense of humor brightens any gathering. You can handle several tasks at once and switch between them without losing the thread. You are a natural communicator, so writing, teaching, selling and speaking come easily to you. You stay young at heart whatever your age, and you are always ready to try a new place, a new skill or a new friendship. Your versatility makes you a great help in any team.</source>
        <translation>आप स्वभाव से बहुत सामंजस्य बिठाने वाले हैं, और जीवन आपको जहाँ भी ले जाए, वहाँ घुल-मिल जाने का हुनर आपमें है। आपको हर चीज़ के बारे में जानने की उत्सुकता रहती है, आप जल्दी सीखते हैं और जीवन के हर क्षेत्र के लोगों से सहजता से बात कर लेते हैं। आपका दिमाग तेज़ और चुस्त है, और आपको पहेलियाँ, किताबें, खेल, समाचार और हर तरह के विचार अच्छे लगते हैं। आप हाज़िरजवाब हैं और आपका साथ मनोरंजक होता है, और आपका विनोदी स्वभाव किसी भी महफ़िल में रौनक ला देता है। आप एक साथ कई काम संभाल सकते हैं और सिलसिला टूटे बिना एक से दूसरे पर जा सकते हैं। बातचीत और संवाद की कला आपमें स्वाभाविक है, इसलिए लिखना, पढ़ाना, बेचना और बोलना आपके लिए आसान है। उम्र चाहे जो हो, आप मन से हमेशा जवान रहते हैं, और नई जगह, नया हुनर या नई दोस्ती आज़माने को हमेशा तैयार रहते हैं। आपकी बहुमुखी प्रतिभा किसी भी टीम के लिए बड़ी मददगार होती है।</translation>
    </message>
    <message>
        <source>You are inconsistent in your performance. On one day you shine, and on the next your attention has drifted somewhere else. You get bored easily and may leave tasks half done when something more interesting comes along. You can be restless and nervous, and you find it hard to sit still or to settle on one course. Your quick tongue sometimes runs ahead of your thoughts, and you may gossip or exaggerate to make a story sound better. People may find you hard to pin down, because your opinions and plans change so often.</source>
        <translation>आप अपने काम में एक-सा प्रदर्शन नहीं कर पाते। किसी दिन आप खूब चमकते हैं, तो अगले ही दिन आपका ध्यान कहीं और भटक जाता है। आप जल्दी ऊब जाते हैं, और कुछ ज़्यादा दिलचस्प सामने आते ही काम अधूरा छोड़ सकते हैं। आप बेचैन और घबराए हुए रह सकते हैं, और आपके लिए टिककर बैठना या एक राह पर जमे रहना कठिन होता है। कभी-कभी आपकी ज़ुबान आपके विचारों से आगे दौड़ जाती है, और किस्से को और मज़ेदार बनाने के लिए आप गपशप कर सकते हैं या बातें बढ़ा-चढ़ाकर कह सकते हैं। लोगों के लिए आपको समझ पाना कठिन हो सकता है, क्योंकि आपकी राय और योजनाएँ बार-बार बदलती रहती हैं।</translation>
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
        <translation>चंद्रमा</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>रुपहला</translation>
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
        <translation>टॉम हैंक्स, टॉम क्रूज़, राजकुमारी डायना, फ़्रीडा काहलो, सिल्वेस्टर स्टेलोन</translation>
    </message>
    <message>
        <source>You are very sensitive in nature and generally sense what others feel before they say a word. You are loving and protective, and your family and home mean more to you than anything else. You remember birthdays, cook for friends who are unwell and keep in touch with people long after others would have drifted away. You are loyal, and once someone has earned your trust you stand by them through thick and thin. Your imagination is rich, and you often have a talent for cooking, writing, music or anything that lets your feelings show. You have a very strong memory and a love of history, old photographs and family traditions. You are careful with money and like to save for a rainy day. Although you can seem shy at first, you have great inner strength, and you are at your best when someone you love needs your help. Your kindness makes people feel safe with you.</source>
        <translation>आप स्वभाव से बहुत संवेदनशील हैं और अक्सर दूसरों के कुछ कहने से पहले ही उनके मन की बात भाँप लेते हैं। आप स्नेही हैं और अपनों की रक्षा करते हैं, और आपके लिए परिवार और घर से बढ़कर कुछ नहीं। आपको सबके जन्मदिन याद रहते हैं, बीमार मित्रों के लिए आप खाना बनाते हैं, और जब दूसरे कब के दूर हो चुके होते हैं, तब भी आप लोगों से संपर्क बनाए रखते हैं। आप वफ़ादार हैं, और जो एक बार आपका भरोसा जीत ले, उसका हर सुख-दुख में साथ देते हैं। आपकी कल्पनाशक्ति समृद्ध है, और अक्सर आपमें खाना बनाने, लिखने, संगीत या ऐसी किसी भी कला की प्रतिभा होती है जिसमें आपकी भावनाएँ झलक सकें। आपकी याददाश्त बहुत तेज़ है, और आपको इतिहास, पुरानी तस्वीरों और पारिवारिक परंपराओं से लगाव है। पैसों के मामले में आप सावधान हैं और बुरे वक्त के लिए बचत करना पसंद करते हैं। शुरू में आप भले ही संकोची लगें, पर आपमें गहरी आंतरिक शक्ति है, और जब आपके किसी प्रियजन को आपकी मदद चाहिए होती है, तब आपका सबसे अच्छा रूप सामने आता है। आपकी दयालुता के कारण लोग आपके साथ सुरक्षित महसूस करते हैं।</translation>
    </message>
    <message>
        <source>You are very moody and do not stand criticism well. Your feelings change like the tides, and the people around you cannot always tell which mood they will meet. You take even small remarks to heart and may brood over them for many days instead of speaking up. When you feel hurt, you retreat into your shell and go quiet, which leaves others guessing. You can be overprotective and clingy with those you love, and you may find it hard to let your children or friends make their own choices. You also tend to hold on to the past and find it difficult to forgive and forget.</source>
        <translation>आप बहुत मूडी हैं और आलोचना ठीक से सह नहीं पाते। आपकी भावनाएँ ज्वार-भाटे की तरह उठती-गिरती हैं, और आसपास के लोग हमेशा नहीं जान पाते कि आज आपका कौन-सा मूड देखने को मिलेगा। छोटी-छोटी बातें भी आप दिल पर ले लेते हैं, और खुलकर कहने के बजाय कई दिनों तक मन ही मन उन पर कुढ़ते रह सकते हैं। ठेस लगने पर आप अपने खोल में सिमटकर चुप हो जाते हैं, जिससे दूसरे अटकलें ही लगाते रह जाते हैं। अपने प्रियजनों की आप ज़रूरत से ज़्यादा रखवाली कर सकते हैं और उनसे चिपके रह सकते हैं, और अपने बच्चों या मित्रों को अपने फ़ैसले खुद करने देना आपको कठिन लग सकता है। आप अतीत को भी पकड़े रहते हैं, और माफ़ करके भूल जाना आपके लिए मुश्किल होता है।</translation>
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
        <translation>सुनहरा</translation>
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
        <translation>बराक ओबामा, मैडोना, नेपोलियन बोनापार्ट, मिक जैगर, व्हिटनी ह्यूस्टन, एंडी वॉरहॉल</translation>
    </message>
    <message>
        <source>You are leaders and have a magnetic personality. People notice you the moment you walk into a room, and you enjoy being at the center of things. You are warmhearted and generous, and you love to share your good fortune with friends and family. You are confident and proud, and you carry yourself with a natural dignity that others respect. When a group needs direction, you take charge and organize everyone with ease, and you are happy to take responsibility when things go wrong. You are creative and playful, with a flair for drama, fashion, art and performance. You are loyal to the people you love and protect them fiercely. Your optimism lifts the spirits of everyone around you, and you rarely stay down for long after a setback. You have big dreams and the energy and courage to chase them. You are honest and open, you dislike pettiness and you prefer to see the best in people. Praise inspires you to do even better, and your enthusiasm can turn an ordinary day into a celebration for all.</source>
        <translation>आप नेतृत्व करने वाले लोग हैं और आपका व्यक्तित्व चुंबकीय है। आप जैसे ही किसी कमरे में कदम रखते हैं, लोगों का ध्यान आप पर चला जाता है, और हर बात के केंद्र में रहना आपको अच्छा लगता है। आप गर्मजोशी से भरे और उदार हैं, और अपने सौभाग्य में मित्रों और परिवार को भागीदार बनाना आपको बहुत अच्छा लगता है। आप आत्मविश्वासी और स्वाभिमानी हैं, और आपके व्यवहार में एक स्वाभाविक गरिमा है जिसका दूसरे सम्मान करते हैं। जब किसी समूह को दिशा की ज़रूरत होती है, तो आप कमान संभालकर सबको आसानी से संगठित कर देते हैं, और कुछ गलत हो जाने पर ज़िम्मेदारी लेने से भी नहीं हिचकते। आप रचनात्मक और चंचल हैं, और नाटक, फ़ैशन, कला और मंच-प्रदर्शन में आपकी खास प्रतिभा है। आप अपने प्रियजनों के प्रति वफ़ादार हैं और पूरी ताकत से उनकी रक्षा करते हैं। आपका आशावाद आसपास के सभी लोगों का मनोबल बढ़ा देता है, और किसी झटके के बाद आप ज़्यादा देर निराश नहीं रहते। आपके सपने बड़े हैं, और उन्हें पूरा करने की ऊर्जा और साहस भी आपमें है। आप ईमानदार और खुले दिल के हैं, ओछापन आपको नापसंद है, और आप लोगों में अच्छाई ही देखना पसंद करते हैं। प्रशंसा आपको और बेहतर करने की प्रेरणा देती है, और आपका उत्साह किसी साधारण दिन को भी सबके लिए उत्सव बना सकता है।</translation>
    </message>
    <message>
        <source>You have a violent temper. When your pride is wounded, you can roar with anger and say things that are hard to take back. You love attention and may sulk when someone else is in the spotlight. You can be vain and bossy, and you may expect others to follow your lead without question. You find it very hard to admit a mistake, and criticism stings you more than you like to show. At times you spend too freely on luxuries to impress others. You can be arrogant and may look down on people you think are beneath you. Your need for admiration can make you easy prey for flatterers, and you may ignore sound advice from those who are honest with you.</source>
        <translation>आपका गुस्सा बहुत तेज़ है। जब आपके स्वाभिमान को ठेस पहुँचती है, तो आप गुस्से से गरज उठते हैं और ऐसी बातें कह जाते हैं जिन्हें वापस लेना कठिन होता है। आपको सबका ध्यान अपनी ओर खींचना बहुत पसंद है, और जब कोई और सुर्खियों में हो तो आप रूठ सकते हैं। आप आत्ममुग्ध और रौब जमाने वाले हो सकते हैं, और उम्मीद कर सकते हैं कि दूसरे बिना सवाल किए आपके पीछे चलें। अपनी गलती मानना आपके लिए बहुत कठिन है, और आलोचना आपको जितना आप ज़ाहिर करते हैं, उससे कहीं ज़्यादा चुभती है। कभी-कभी दूसरों पर प्रभाव जमाने के लिए आप विलासिता की चीज़ों पर खुले हाथ से खर्च कर देते हैं। आप घमंडी हो सकते हैं, और जिन्हें अपने से छोटा समझते हैं, उन्हें नीची नज़र से देख सकते हैं। प्रशंसा पाने की आपकी चाह आपको चापलूसों का आसान शिकार बना सकती है, और जो लोग आपसे सच कहते हैं, उनकी अच्छी सलाह को आप अनसुना कर सकते हैं।</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>कन्या</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>नीला</translation>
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
        <translation>माइकल जैक्सन, फ़्रेडी मर्करी, कियानू रीव्स, शॉन कॉनरी, वॉरेन बफ़ेट</translation>
    </message>
    <message>
        <source>You are very modest by nature. You do your work quietly and very well, and you seldom ask for praise. You have a sharp eye for detail and notice the small errors that others miss. You are practical, organized and reliable, and you like to plan ahead so that nothing is left to chance. You enjoy being useful and are always ready to help a friend solve a problem. You care about health, cleanliness and order, and your home and desk are always tidy. Your clear mind and good judgment make others value your advice.</source>
        <translation>आप स्वभाव से बहुत विनम्र हैं। आप अपना काम चुपचाप और बहुत अच्छी तरह करते हैं, और शायद ही कभी प्रशंसा की अपेक्षा रखते हैं। बारीकियों पर आपकी पैनी नज़र रहती है, और आप वे छोटी-छोटी गलतियाँ भी पकड़ लेते हैं जो दूसरों से छूट जाती हैं। आप व्यावहारिक, व्यवस्थित और भरोसेमंद हैं, और पहले से योजना बनाना पसंद करते हैं ताकि कुछ भी संयोग के भरोसे न रहे। दूसरों के काम आना आपको अच्छा लगता है, और किसी मित्र की समस्या सुलझाने में मदद के लिए आप हमेशा तैयार रहते हैं। आप सेहत, साफ़-सफ़ाई और व्यवस्था का ध्यान रखते हैं, और आपका घर और आपकी मेज़ हमेशा साफ़-सुथरे रहते हैं। आपकी साफ़ सोच और अच्छी समझ के कारण दूसरे आपकी सलाह को महत्व देते हैं।</translation>
    </message>
    <message>
        <source>Your need for neatness may make them fussy and hard to please. You can be overcritical of yourself and others, pointing out small faults when a kind word would help more. You worry a great deal, often about things that never happen. You find it hard to relax until every detail is right, and you may fuss too much over your health.</source>
        <translation>सफ़ाई और सलीके का आपका आग्रह आपको बात-बात में मीन-मेख निकालने वाला बना सकता है, जिसे खुश करना आसान नहीं होता। आप अपनी और दूसरों की ज़रूरत से ज़्यादा आलोचना कर सकते हैं, और जहाँ दो मीठे बोल ज़्यादा काम आते, वहाँ भी छोटी-छोटी कमियाँ गिनाने लगते हैं। आप बहुत चिंता करते हैं, और अक्सर उन बातों की जो कभी होती ही नहीं। जब तक हर छोटी बात ठीक न हो जाए, आप चैन से नहीं बैठ पाते, और अपनी सेहत को लेकर भी ज़रूरत से ज़्यादा परेशान रह सकते हैं।</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>तुला</translation>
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
        <translation>महात्मा गांधी, जॉन लेनन, सेरेना विलियम्स, ऑस्कर वाइल्ड, मार्गरेट थैचर</translation>
    </message>
    <message>
        <source>You are highly diplomatic individuals. You have a gift for seeing both sides of a question, and you can calm a quarrel with a few well-chosen words. You love peace, harmony and fairness, and you cannot bear to see anyone treated unjustly. You are charming and sociable, and you make new friends easily wherever you go. You have refined taste and a strong sense of beauty, so art, music, design and fashion bring you real joy. You are romantic at heart and believe in true partnership, giving as much as you receive. You are gracious, polite and thoughtful, and people feel at ease in your company. You work best with others, and your talent for cooperation makes you a valued partner in love, friendship and business.</source>
        <translation>आप बेहद व्यवहारकुशल व्यक्ति हैं। किसी भी सवाल के दोनों पहलू देख पाना आपकी खूबी है, और आप सोच-समझकर कहे गए कुछ शब्दों से ही किसी झगड़े को शांत कर सकते हैं। आपको शांति, सामंजस्य और न्याय प्रिय हैं, और किसी के साथ अन्याय होते देखना आपसे सहन नहीं होता। आप आकर्षक और मिलनसार हैं, और जहाँ भी जाते हैं, आसानी से नए मित्र बना लेते हैं। आपकी रुचि परिष्कृत है और आपमें सौंदर्य की गहरी समझ है, इसलिए कला, संगीत, डिज़ाइन और फ़ैशन आपको सच्चा आनंद देते हैं। आप दिल से रोमानी हैं और सच्ची साझेदारी में विश्वास रखते हैं, जिसमें आप जितना पाते हैं, उतना ही देते भी हैं। आप शालीन, विनम्र और विचारशील हैं, और लोग आपके साथ सहज महसूस करते हैं। आप दूसरों के साथ मिलकर सबसे अच्छा काम करते हैं, और सहयोग की आपकी यह प्रतिभा आपको प्रेम, मित्रता और व्यापार में एक मूल्यवान साथी बनाती है।</translation>
    </message>
    <message>
        <source>You cannot take make decisions for themselves. You weigh every choice for so long that the moment to act may pass you by. You dislike conflict so much that you may agree with everyone just to keep the peace, even when you feel differently. You can be easily influenced and may depend too much on the good opinion of others. At times you may seem vain or superficial.</source>
        <translation>आप अपने लिए खुद फ़ैसले नहीं ले पाते। आप हर विकल्प को इतनी देर तक तौलते रहते हैं कि कुछ करने का सही समय ही निकल जाता है। टकराव से आप इतना बचते हैं कि मन में अलग राय होने पर भी, बस शांति बनाए रखने के लिए, सबकी हाँ में हाँ मिला सकते हैं। आप आसानी से दूसरों के प्रभाव में आ सकते हैं और इस बात पर ज़रूरत से ज़्यादा निर्भर रह सकते हैं कि दूसरे आपके बारे में अच्छा सोचें। कभी-कभी आप आत्ममुग्ध या सतही लग सकते हैं।</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>वृश्चिक</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>प्लूटो और मंगल</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>मैरून और काला</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>टोपाज़</translation>
    </message>
    <message>
        <source>Cancer, Pisces</source>
        <translation>कर्क, मीन</translation>
    </message>
    <message>
        <source>Pablo Picasso, Bill Gates, Leonardo DiCaprio, Julia Roberts, Hillary Clinton</source>
        <translation>पाब्लो पिकासो, बिल गेट्स, लियोनार्डो डिकैप्रियो, जूलिया रॉबर्ट्स, हिलेरी क्लिंटन</translation>
    </message>
    <message>
        <source>You are intense and passionate in everything you do. When you commit to a goal, a friend or a partner, you give it your whole heart. You are determined and resourceful, and obstacles only make you more resolved to succeed. You have sharp instincts and can see through pretense, so people find it hard to hide the truth from you. You are loyal and protective, and you never forget kindness. You keep secrets faithfully, which is why others trust you with their deepest worries. You are wonderfully resilient and can rebuild your life after a loss that would defeat others. Your magnetic charm and quiet confidence draw many people to you. You are brave in a crisis and stay calm when others panic.</source>
        <translation>आप हर काम पूरी गहराई और जुनून के साथ करते हैं। जब आप किसी लक्ष्य, मित्र या जीवनसाथी के प्रति समर्पित होते हैं, तो पूरे दिल से होते हैं। आप दृढ़निश्चयी और साधन-संपन्न हैं, और बाधाएँ सफल होने के आपके संकल्प को और मज़बूत ही करती हैं। आपकी अंतःप्रेरणा पैनी है और आप दिखावे के आर-पार देख लेते हैं, इसलिए लोगों के लिए आपसे सच छिपाना कठिन होता है। आप वफ़ादार हैं, अपनों की रक्षा करते हैं, और किसी का उपकार कभी नहीं भूलते। आप दूसरों के भेद पूरी ईमानदारी से अपने तक रखते हैं, इसीलिए लोग अपनी गहरी से गहरी चिंताएँ भी भरोसे के साथ आपको बताते हैं। आपमें गज़ब का जुझारूपन है, और जिस नुकसान से दूसरे टूट जाएँ, उसके बाद भी आप अपना जीवन फिर से खड़ा कर सकते हैं। आपका चुंबकीय आकर्षण और शांत आत्मविश्वास बहुत-से लोगों को आपकी ओर खींचते हैं। संकट में आप साहस दिखाते हैं, और जब दूसरे घबरा जाते हैं, तब भी आप शांत रहते हैं।</translation>
    </message>
    <message>
        <source>Your bluntness may hurt a lot of people. You say exactly what you think, and you do not always notice the wounds you leave behind. You can be fiercely jealous and possessive, and you find it hard to trust others fully. When someone crosses you, you may hold a grudge for years and wait for the chance to get even. You tend to be secretive and suspicious, keeping your own feelings hidden while probing into the feelings of others. Your strong will can sometimes turn into a need to control every situation.</source>
        <translation>आपकी मुँहफट बातें बहुत-से लोगों को चोट पहुँचा सकती हैं। आप जो सोचते हैं, ठीक वही कह देते हैं, और हमेशा यह नहीं देख पाते कि पीछे कितने घाव छोड़ गए हैं। आप बेहद ईर्ष्यालु हो सकते हैं और अपनों पर पूरा अधिकार जताते हैं, और दूसरों पर पूरी तरह भरोसा करना आपके लिए कठिन होता है। जब कोई आपका बुरा करता है, तो आप बरसों तक मन में बैर रख सकते हैं और बदला लेने के मौके की ताक में रह सकते हैं। आप रहस्यमय और शक्की स्वभाव के होते हैं, अपनी भावनाएँ छिपाए रखते हैं और दूसरों के मन की टोह लेते रहते हैं। आपकी दृढ़ इच्छाशक्ति कभी-कभी हर स्थिति को अपने नियंत्रण में रखने की ज़िद बन जाती है।</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>धनु</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>बैंगनी</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>गुरुवार</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>फ़िरोज़ा</translation>
    </message>
    <message>
        <source>Aries, Leo</source>
        <translation>मेष, सिंह</translation>
    </message>
    <message>
        <source>Walt Disney, Winston Churchill, Mark Twain, Taylor Swift, Frank Sinatra, Jimi Hendrix, Emily Dickinson</source>
        <translation>वॉल्ट डिज़्नी, विंस्टन चर्चिल, मार्क ट्वेन, टेलर स्विफ़्ट, फ़्रैंक सिनात्रा, जिमी हेंड्रिक्स, एमिली डिकिंसन</translation>
    </message>
    <message>
        <source>You are a happy go lucky lot who believe that tomorrow will be even better than today. You are cheerful, optimistic and full of fun, and your laughter is easy to catch. You love freedom and adventure, and you would rather travel to a new country than sit quietly at home. You are curious about other cultures, religions and ideas, and you enjoy learning for its own sake. You are honest and frank, and people value your straight answers. You are generous and broad-minded, and you accept others as they are without trying to change them. You have a strong sense of justice and will speak up when something is wrong. Sport, music, the outdoors and animals often bring you great happiness. You make new friends quickly, and your enthusiasm inspires others to aim higher. Even when luck turns against you, you pick yourself up, smile and move on to the next great adventure.</source>
        <translation>आप मस्तमौला लोग हैं जो मानते हैं कि आने वाला कल आज से भी बेहतर होगा। आप हँसमुख, आशावादी और मौज-मस्ती से भरे हैं, और आपकी हँसी दूसरों को भी हँसा देती है। आपको आज़ादी और रोमांच पसंद है, और घर पर चुपचाप बैठने के बजाय आप किसी नए देश की यात्रा पर निकलना पसंद करेंगे। दूसरी संस्कृतियों, धर्मों और विचारों के बारे में जानने की आपमें जिज्ञासा है, और आप केवल सीखने के आनंद के लिए सीखते हैं। आप ईमानदार और स्पष्टवादी हैं, और लोग आपके सीधे-सच्चे जवाबों की कद्र करते हैं। आप उदार और खुले विचारों वाले हैं, और दूसरों को बदलने की कोशिश किए बिना उन्हें वैसे ही अपना लेते हैं जैसे वे हैं। आपमें न्याय की गहरी भावना है, और कुछ गलत होने पर आप आवाज़ उठाते हैं। खेल, संगीत, खुली प्रकृति और जानवर अक्सर आपको बड़ी खुशी देते हैं। आप जल्दी नए मित्र बना लेते हैं, और आपका उत्साह दूसरों को ऊँचे लक्ष्य रखने की प्रेरणा देता है। किस्मत साथ न दे तब भी आप खुद को संभालते हैं, मुस्कराते हैं और अगले बड़े रोमांच की ओर बढ़ चलते हैं।</translation>
    </message>
    <message>
        <source>You may be too outspoken for your own good. You often blurt out the truth without thinking how it will land, and you may hurt someone you care about. You can be restless and careless, promising much more than you can deliver. You dislike routine and commitment, so you may walk away when things become serious. At times you take needless risks with your money, health or safety.</source>
        <translation>आप ज़रूरत से ज़्यादा स्पष्टवादी हो सकते हैं, जिससे कभी-कभी आपका ही नुकसान होता है। आप अक्सर बिना सोचे कि उसका क्या असर होगा, सच कह बैठते हैं, और इससे आपके किसी प्रियजन को ठेस पहुँच सकती है। आप बेचैन और लापरवाह हो सकते हैं, और जितना निभा सकते हैं उससे कहीं ज़्यादा वादे कर बैठते हैं। आपको बँधी-बँधाई दिनचर्या और किसी बंधन में बँधना पसंद नहीं, इसलिए बात गंभीर होते ही आप पीछे हट सकते हैं। कभी-कभी आप अपने पैसे, सेहत या सुरक्षा को लेकर बेवजह जोखिम उठा लेते हैं।</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>मकर</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>भूरा</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>शनिवार</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>तामड़ा</translation>
    </message>
    <message>
        <source>Taurus, Virgo</source>
        <translation>वृषभ, कन्या</translation>
    </message>
    <message>
        <source>Martin Luther King Jr., Elvis Presley, Stephen Hawking, David Bowie, J. R. R. Tolkien, Mel Gibson, Tiger Woods</source>
        <translation>मार्टिन लूथर किंग जूनियर, एल्विस प्रेस्ली, स्टीफ़न हॉकिंग, डेविड बोवी, जे. आर. आर. टॉल्किन, मेल गिब्सन, टाइगर वुड्स</translation>
    </message>
    <message>
        <source>You are people with a traditional frame of mind who respect family, duty and the wisdom of experience. You are ambitious and hardworking, and you climb steadily toward your goals one step at a time. You are persevering and focused, and you do not expect success to come without effort. You are practical and responsible, so others often turn to you first to manage money, plans and people. You keep your word and take your commitments very seriously. Your dry sense of humor surprises those who know you only from a distance. You grow more relaxed and confident with age, and your later years are often your happiest. You are loyal to the few close friends you choose with care, and you build lasting things that others can rely on.</source>
        <translation>आप परंपरागत सोच वाले लोग हैं जो परिवार, कर्तव्य और अनुभव से मिली समझ का सम्मान करते हैं। आप महत्वाकांक्षी और मेहनती हैं, और एक-एक सीढ़ी चढ़ते हुए लगातार अपने लक्ष्यों की ओर बढ़ते जाते हैं। आप लगनशील और एकाग्र हैं, और यह उम्मीद नहीं रखते कि सफलता बिना मेहनत के मिल जाएगी। आप व्यावहारिक और ज़िम्मेदार हैं, इसलिए पैसे, योजनाओं और लोगों को संभालने के लिए दूसरे अक्सर सबसे पहले आपकी ओर देखते हैं। आप अपनी बात के पक्के हैं और अपनी प्रतिबद्धताओं को बहुत गंभीरता से लेते हैं। आपका रूखा-सा, चुटीला हास्य उन लोगों को हैरान कर देता है जो आपको केवल दूर से जानते हैं। उम्र के साथ आप अधिक सहज और आत्मविश्वासी होते जाते हैं, और अक्सर जीवन के बाद के वर्ष ही आपके सबसे सुखद वर्ष होते हैं। आप सोच-समझकर चुने गए अपने गिने-चुने करीबी मित्रों के प्रति वफ़ादार रहते हैं, और ऐसी स्थायी चीज़ें बनाते हैं जिन पर दूसरे भरोसा कर सकें।</translation>
    </message>
    <message>
        <source>You are very rigid in nature and not open to new ways of doing things. You can be pessimistic and expect the worst, which may stop you from taking the chances that would pay off. You work so hard that you often forget to rest or to enjoy the people around you. You may seem cold and distant to others, because you hide your feelings behind a serious face. You can be too concerned with status, titles and money, and you may judge others by what they have achieved. When things go wrong, you tend to blame yourself harshly and find it hard to let go.</source>
        <translation>आप स्वभाव से बहुत अड़ियल हैं और काम करने के नए तरीके अपनाने को तैयार नहीं होते। आप निराशावादी हो सकते हैं और हमेशा बुरे से बुरे की आशंका रखते हैं, जिससे आप वे मौके भी नहीं ले पाते जो फ़ायदेमंद साबित होते। आप इतनी कड़ी मेहनत करते हैं कि अक्सर आराम करना या आसपास के लोगों के साथ का आनंद लेना भूल जाते हैं। दूसरों को आप रूखे और अलग-थलग रहने वाले लग सकते हैं, क्योंकि आप अपनी भावनाएँ गंभीर चेहरे के पीछे छिपा लेते हैं। आप रुतबे, पद और पैसे को ज़रूरत से ज़्यादा महत्व दे सकते हैं, और दूसरों को उनकी उपलब्धियों से आँक सकते हैं। जब कुछ गलत हो जाता है, तो आप खुद को कड़ाई से दोषी ठहराते हैं और उस बात को भुला पाना आपके लिए कठिन होता है।</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>कुंभ</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>यूरेनस और शनि</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>हल्का बैंगनी</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>कटैला</translation>
    </message>
    <message>
        <source>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Bob Marley, Charles Dickens</source>
        <translation>वोल्फ़गैंग अमाडेयस मोज़ार्ट, अब्राहम लिंकन, चार्ल्स डार्विन, बॉब मार्ली, चार्ल्स डिकेंस</translation>
    </message>
    <message>
        <source>You are magnetic in nature and people get drawn to your original ideas and friendly manner. You are independent and free-thinking, and you like to find your own way rather than follow the crowd. You are inventive and forward-looking, and you often see what the future will need before anyone else does. You care deeply about humanity and will work hard for a cause that helps many people. You are tolerant and very open-minded, and you treat everyone as an equal. You have a wide circle of acquaintances of all ages and origins. You are logical and clear-headed, and you can stay calm in a crisis. Science, technology and social change fascinate you. Your honesty and loyalty make you a true friend, and your unusual point of view keeps life interesting.</source>
        <translation>आप स्वभाव से चुंबकीय व्यक्तित्व वाले हैं, और लोग आपके मौलिक विचारों और दोस्ताना व्यवहार की ओर खिंचे चले आते हैं। आप आत्मनिर्भर और स्वतंत्र सोच वाले हैं, और भीड़ के पीछे चलने के बजाय अपनी राह खुद बनाना पसंद करते हैं। आप नई-नई चीज़ें ईजाद करने वाले और दूरदर्शी हैं, और अक्सर किसी और से पहले ही भाँप लेते हैं कि भविष्य में किस चीज़ की ज़रूरत होगी। आपको मानवता की गहरी परवाह है, और जिस काम से बहुत-से लोगों का भला हो, उसके लिए आप जी-जान से मेहनत करते हैं। आप सहिष्णु और बहुत खुले विचारों वाले हैं, और सबके साथ बराबरी का व्यवहार करते हैं। हर उम्र और हर पृष्ठभूमि के लोगों से आपकी जान-पहचान का दायरा बहुत बड़ा है। आप तर्कशील हैं और आपकी सोच साफ़ है, और संकट में भी आप शांत रह सकते हैं। विज्ञान, तकनीक और सामाजिक बदलाव आपको बहुत आकर्षित करते हैं। आपकी ईमानदारी और वफ़ादारी आपको एक सच्चा मित्र बनाती हैं, और आपका अनोखा नज़रिया जीवन को दिलचस्प बनाए रखता है।</translation>
    </message>
    <message>
        <source>You do not make friends very easily inspite of your friendly manner, because you keep people at arm&apos;s length. You can seem cool and detached, more interested in ideas than feelings. You are stubborn about your opinions and may refuse to listen once you believe you are right. You like to be different and may rebel just for the sake of it. You can be unpredictable, changing plans suddenly and confusing others. At times you care more about humanity as a whole than about the people closest to you. You dislike being told what to do and may resist rules even when they are sensible. Your need for freedom can make you hard to hold on to in a relationship.</source>
        <translation>आप दोस्ताना व्यवहार के बावजूद बहुत आसानी से मित्र नहीं बनाते, क्योंकि आप लोगों से एक दूरी बनाए रखते हैं। आप रूखे और अलग-थलग लग सकते हैं, जिनकी रुचि भावनाओं से ज़्यादा विचारों में होती है। अपनी राय को लेकर आप ज़िद्दी हैं, और एक बार यह मान लेने के बाद कि आप सही हैं, किसी की सुनने से इनकार कर सकते हैं। आपको सबसे अलग दिखना पसंद है, और आप सिर्फ़ विरोध के लिए भी विद्रोह कर सकते हैं। आपके बारे में पहले से कुछ कहना कठिन है, क्योंकि आप अचानक योजनाएँ बदलकर दूसरों को उलझन में डाल देते हैं। कभी-कभी आपको अपने सबसे करीबी लोगों से ज़्यादा पूरी मानवता की चिंता रहती है। आपको यह पसंद नहीं कि कोई आपको बताए कि क्या करना है, और नियम समझदारी भरे हों तब भी आप उनका विरोध कर सकते हैं। आज़ादी की आपकी चाह के कारण किसी रिश्ते में आपको बाँधे रखना कठिन हो सकता है।</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>मीन</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>नेपच्यून और बृहस्पति</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>समुद्री हरा</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>बेरुज</translation>
    </message>
    <message>
        <source>Albert Einstein, Steve Jobs, Elizabeth Taylor, Alexander Graham Bell, Pierre-Auguste Renoir</source>
        <translation>अल्बर्ट आइंस्टीन, स्टीव जॉब्स, एलिज़ाबेथ टेलर, अलेक्ज़ेंडर ग्राहम बेल, पियरे-ऑगस्ट रेनॉयर</translation>
    </message>
    <message>
        <source>You are very adjusting, friendly and kindhearted, and you fit easily into almost any company. You feel deeply for others and often know what a friend needs without being told. You are compassionate and generous, and you cannot turn away a person or an animal in need. You have a rich imagination and a strong artistic streak, so music, poetry, painting and film come naturally to you. You are intuitive and often trust a feeling that later proves correct. You are gentle, patient and forgiving, and you soon put old hurts behind you. Your spiritual side is strong, and you find peace in quiet moments near the water. Your romantic heart and easy charm win you many devoted friends.</source>
        <translation>आप बहुत सामंजस्य बिठाने वाले, मिलनसार और दयालु हैं, और लगभग किसी भी संगत में आसानी से घुल-मिल जाते हैं। आप दूसरों के दुख-दर्द को गहराई से महसूस करते हैं, और अक्सर बिना बताए ही जान लेते हैं कि किसी मित्र को क्या चाहिए। आप करुणामय और उदार हैं, और ज़रूरतमंद इंसान हो या जानवर, आप किसी से मुँह नहीं मोड़ पाते। आपकी कल्पनाशक्ति समृद्ध है और आपमें गहरी कलात्मक प्रवृत्ति है, इसलिए संगीत, कविता, चित्रकला और फ़िल्म आपको सहज ही आती हैं। आपका अंतर्ज्ञान प्रबल है, और आप अक्सर ऐसे एहसास पर भरोसा करते हैं जो बाद में सही साबित होता है। आप सौम्य, धैर्यवान और क्षमाशील हैं, और पुरानी चोटों को जल्दी भुला देते हैं। आपका आध्यात्मिक पक्ष प्रबल है, और आपको जल के निकट बिताए शांत पलों में सुकून मिलता है। आपका रोमानी दिल और सहज आकर्षण आपको बहुत-से समर्पित मित्र दिलाते हैं।</translation>
    </message>
    <message>
        <source>You want people to sympathize with your personal troubles, and you may play the victim when life gets hard. You can be too trusting and easily taken advantage of by people who do not deserve your kindness. You tend to escape from reality into daydreams when problems need facing. You can be indecisive and vague, and you may drift without clear goals. Your moods rise and fall with the feelings of those around you.</source>
        <translation>आप चाहते हैं कि लोग आपकी निजी परेशानियों पर सहानुभूति दिखाएँ, और जीवन कठिन होने पर आप खुद को बेचारा दिखाने लग सकते हैं। आप ज़रूरत से ज़्यादा भरोसा कर लेते हैं, और जो लोग आपकी दयालुता के लायक नहीं, वे आसानी से आपका फ़ायदा उठा सकते हैं। जब समस्याओं का सामना करना ज़रूरी होता है, तब आप यथार्थ से भागकर सपनों की दुनिया में खो जाते हैं। आप अनिर्णय के शिकार और अस्पष्ट हो सकते हैं, और बिना साफ़ लक्ष्यों के यूँ ही भटकते रह सकते हैं। आसपास के लोगों की भावनाओं के साथ आपका मूड भी चढ़ता-उतरता रहता है।</translation>
    </message>
    <message>
        <source>Rahu</source>
        <translation>राहु</translation>
    </message>
    <message>
        <source>Ketu</source>
        <translation>केतु</translation>
    </message>
    <message>
        <source>Lord Vishnu</source>
        <translation>भगवान विष्णु</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहर निकलें (&amp;X)</translation>
    </message>
    <message>
        <source>Beadstar icon</source>
        <translation>Beadstar आइकन</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>मित्र को बताएँ</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>आपका नाम</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>अभी मित्र को बताएँ (&amp;N)</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>आपका ईमेल पता</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>मित्र का ईमेल पता</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>मित्र का नाम</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>आपका संदेश</translation>
    </message>
    <message>
        <source>Download Starloom Softwares</source>
        <translation>Starloom Softwares डाउनलोड करें</translation>
    </message>
    <message>
        <source>Click Here To Visit Starloom Softwares</source>
        <translation>Starloom Softwares की साइट देखें</translation>
    </message>
    <message>
        <source>Software like Beadstar can only be made and kept up to date with the support of its users. The best way to give that support is to visit our forum at %1 regularly and to take an active part in its discussions.</source>
        <translation>Beadstar जैसे सॉफ़्टवेयर अपने उपयोगकर्ताओं के सहयोग से ही बन सकते हैं और अपडेट रह सकते हैं। यह सहयोग देने का सबसे अच्छा तरीका है कि आप %1 पर हमारे फ़ोरम में नियमित रूप से आएँ और वहाँ की चर्चाओं में सक्रिय रूप से भाग लें।</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and take part in the discussions there. Without such regular visits from users like you, this software cannot be supported or maintained. Thank you for using Beadstar.</source>
        <translation>कृपया %1 पर नियमित रूप से आएँ और वहाँ की चर्चाओं में भाग लें। आप जैसे उपयोगकर्ताओं के नियमित आने के बिना इस सॉफ़्टवेयर को न तो चलाए रखा जा सकता है, न ही इसका रखरखाव हो सकता है। Beadstar का उपयोग करने के लिए धन्यवाद।</translation>
    </message>
    <message>
        <source>%1 is a free, online discussion forum for astrology and Rudraksha beads. Your regular visits there help it develop and maintain this software.</source>
        <translation>%1 ज्योतिष और रुद्राक्ष पर एक मुफ़्त ऑनलाइन चर्चा फ़ोरम है। वहाँ आपके नियमित आने से उसे इस सॉफ़्टवेयर को विकसित करने और बनाए रखने में मदद मिलती है।</translation>
    </message>
    <message>
        <source>%1 needs your help. Please visit it regularly and take an active part in its discussions, so that we can keep maintaining this software and develop more programs like it for you.</source>
        <translation>%1 को आपकी मदद चाहिए। कृपया वहाँ नियमित रूप से आएँ और उसकी चर्चाओं में सक्रिय रूप से भाग लें, ताकि हम इस सॉफ़्टवेयर का रखरखाव करते रहें और आपके लिए इस जैसे और प्रोग्राम बना सकें।</translation>
    </message>
    <message>
        <source>Starloom Softwares makes a whole family of small, friendly programs like Beadstar: numerology and name readings, birth charts, gemstone and colour guides, daily horoscopes and calendars of auspicious days for weddings, journeys and new ventures. Every one of them is easy to use, runs on your own computer and takes only a minute to learn.
All of our programs can be downloaded and tried free of charge. Visit our software catalogue to see the complete list, read what each program does, and download the ones you like best. New programs are added every month, so come back often and see what is new for you. Enjoy!</source>
        <translation>Starloom Softwares ने Beadstar जैसे छोटे, सरल प्रोग्रामों का पूरा परिवार बनाया है: अंक ज्योतिष और नाम से फलादेश, जन्म कुंडली, रत्न और रंग मार्गदर्शिकाएँ, दैनिक राशिफल और विवाह, यात्रा और नए कामों के शुभ मुहूर्त के कैलेंडर। हर प्रोग्राम चलाने में आसान है, आपके अपने कंप्यूटर पर चलता है और एक मिनट में सीखा जा सकता है।
हमारे सभी प्रोग्राम मुफ़्त डाउनलोड करके आज़माए जा सकते हैं। पूरी सूची देखने, हर प्रोग्राम के बारे में पढ़ने, और अपनी पसंद के प्रोग्राम डाउनलोड करने के लिए हमारा सॉफ़्टवेयर कैटलॉग देखें। हर महीने नए प्रोग्राम जुड़ते हैं, इसलिए बार-बार आएँ और देखें कि आपके लिए क्या नया है। आनंद लें!</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>यहाँ क्लिक करके अभी %1 पर जाएँ</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>ईमेल पते में स्पेस नहीं हो सकता</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>डेस्कटॉप की भाषा</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>भाषा:</translation>
    </message>
    <message>
        <source>Beadstar will speak the desktop&apos;s language from its next start.</source>
        <translation>अगली बार खुलने पर Beadstar डेस्कटॉप की भाषा में होगा।</translation>
    </message>
    <message>
        <source>Beadstar will speak %1 from its next start.</source>
        <translation>अगली बार खुलने पर Beadstar %1 में होगा।</translation>
    </message>
    <message>
        <source>The language could not be kept.</source>
        <translation>भाषा की पसंद सहेजी नहीं जा सकी।</translation>
    </message>
</context>
<context>
    <name>LinkTexts</name>
    <message>
        <source>Any questions on Rudraksha or a sign? Ask them in our free web forum at %1.</source>
        <translation>रुद्राक्ष या राशि पर सवाल? मुफ़्त फ़ोरम %1 पर पूछें।</translation>
    </message>
    <message>
        <source>Talk over your reading with others on our free online discussion board at %1</source>
        <translation>हमारे मुफ़्त ऑनलाइन चर्चा मंच %1 पर दूसरों से अपने फलादेश की चर्चा करें</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your own name, logo and web address on Beadstar and give it away to your visitors, so that each reading brings them back to you. Click here</source>
        <translation>इस सॉफ़्टवेयर को अपनी साइट के लिए को-ब्रांड करें। Beadstar पर अपना नाम, लोगो और वेब पता लगाकर इसे अपने विज़िटरों को मुफ़्त दें, ताकि हर फलादेश उन्हें आपके पास वापस लाए। यहाँ क्लिक करें</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Have Beadstar fully branded as your own program, and sell it or give it away from your web site, all profits yours. Click for details.</source>
        <translation>घर बैठे व्यवसाय का अवसर। Beadstar को पूरी तरह अपने ब्रांड का प्रोग्राम बनवाएँ और अपनी वेबसाइट से इसे बेचें या मुफ़्त बाँटें, पूरा मुनाफ़ा आपका। विवरण के लिए क्लिक करें।</translation>
    </message>
    <message>
        <source>Beadstar gives you the benefits of using Rudraksha beads chosen for your sun sign, with your sign&apos;s full profile and care guidance. Enter your name and birth date for a reading that you can save and reopen.</source>
        <translation>Beadstar आपकी पाश्चात्य सूर्य राशि के अनुसार चुने गए रुद्राक्ष के लाभ बताता है, साथ में आपकी राशि का पूरा विवरण और देखभाल के निर्देश भी। अपना नाम और जन्म तिथि दर्ज करके फलादेश पाएँ, जिसे आप सहेजकर दोबारा खोल सकते हैं।</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business with a fully branded copy of this software, sold under your firm&apos;s name.</source>
        <translation>घर बैठे व्यवसाय का अवसर। इस सॉफ़्टवेयर को अपनी फ़र्म के नाम से बेचकर अपना इंटरनेट व्यवसाय शुरू करें।</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>यहाँ क्लिक करके देखें: %1</translation>
    </message>
    <message>
        <source>Walt Disney, Jane Austen, Mark Twain, Winston Churchill, Ludwig van Beethoven, Emily Dickinson, Bruce Lee</source>
        <translation>वॉल्ट डिज़्नी, जेन ऑस्टेन, मार्क ट्वेन, विंस्टन चर्चिल, लुडविग वान बीथोवन, एमिली डिकिंसन, ब्रूस ली</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Discussion forum link</source>
        <translation>चर्चा फ़ोरम का लिंक</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>सहेजा गया फलादेश खोलें (&amp;O)</translation>
    </message>
    <message>
        <source>Open previously saved reading</source>
        <translation>सहेजा गया फलादेश खोलें</translation>
    </message>
    <message>
        <source>Enter your name and date of birth to get your Beadstar Reading!</source>
        <translation>अपना नाम और जन्म तिथि दर्ज करके Beadstar फलादेश पाएँ!</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>व्यक्तिगत विवरण</translation>
    </message>
    <message>
        <source>Personal details</source>
        <translation>व्यक्तिगत विवरण</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>जन्म तिथि</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>जन्म की तारीख</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>जन्म का महीना</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>जन्म का वर्ष</translation>
    </message>
    <message>
        <source>&amp;Get My Beadstar Reading</source>
        <translation>मेरा Beadstar फलादेश देखें (&amp;G)</translation>
    </message>
    <message>
        <source>Get my Beadstar reading</source>
        <translation>मेरा Beadstar फलादेश देखें</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>ऑफ़र</translation>
    </message>
    <message>
        <source>Fully branded copy offer</source>
        <translation>पूरी तरह ब्रांडेड प्रति का ऑफ़र</translation>
    </message>
    <message>
        <source>Co-branding offer</source>
        <translation>को-ब्रांडिंग का ऑफ़र</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>फ़ाइल (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>सहायता (&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहर निकलें (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>ऑनलाइन सहायता (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>हमारी वेबसाइट देखें (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>सॉफ़्टवेयर अपडेट जाँचें (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>सॉफ़्टवेयर के बारे में (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>दान करें (&amp;D)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>हाल के फलादेश खोलें (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>खोलें… (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>सूची साफ़ करें (&amp;C)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A recent reading in File → Open Recent: %1 is its file name, %2 the person&apos;s name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language…</source>
        <translation>प्रोग्राम की भाषा बदलें… (&amp;L)</translation>
    </message>
</context>
<context>
    <name>PrintableReport</name>
    <message>
        <source>the reading could not be laid out as PDF</source>
        <translation>फलादेश को PDF के रूप में तैयार नहीं किया जा सका</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>कमांड लाइन विकल्पों के बारे में सहायता दिखाता है।</translation>
    </message>
</context>
<context>
    <name>ReadingContent</name>
    <message>
        <source>Sign</source>
        <translation>राशि</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>तत्व</translation>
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
        <translation>शुभ दिन</translation>
    </message>
    <message>
        <source>Birth Stone</source>
        <translation>जन्म रत्न</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>स्वभाव</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>अनुकूल राशियाँ</translation>
    </message>
    <message>
        <source>Famous Person</source>
        <translation>प्रसिद्ध व्यक्ति</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>सकारात्मक गुण</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>नकारात्मक गुण</translation>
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
        <translation>फ़ाइल चुनें</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>PDF के रूप में सहेजें</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The reading was not saved.</source>
        <translation>फलादेश सहेजा नहीं गया।</translation>
    </message>
    <message>
        <source>The reading was not exported.</source>
        <translation>फलादेश PDF के रूप में नहीं सहेजा गया।</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>कृपया फ़ाइल जाँचें।</translation>
    </message>
    <message>
        <source>Export as Picture</source>
        <translation>चित्र के रूप में सहेजें</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG चित्र (*.png)</translation>
    </message>
    <message>
        <source>The reading was not exported as a picture.</source>
        <translation>फलादेश चित्र के रूप में नहीं सहेजा गया।</translation>
    </message>
</context>
<context>
    <name>ReadingPicture</name>
    <message>
        <source>the reading could not be drawn as a picture</source>
        <translation>फलादेश का चित्र नहीं बनाया जा सका</translation>
    </message>
    <message>
        <source>Recommended Rudraksha</source>
        <translation>आपके लिए रुद्राक्ष</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>आपका नाम</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>आपका ईमेल पता</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>आपका संदेश</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>मित्र का नाम</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>मित्र का ईमेल पता</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>कृपया अलग-अलग ईमेल पते दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>कृपया सही ईमेल पता दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>कृपया अपना नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>कृपया अपना ईमेल दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>कृपया अपना संदेश लिखें</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>कृपया अपने मित्र का नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>कृपया अपने मित्र का ईमेल दर्ज करें</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Date of Birth: %1 %2, %3</source>
        <extracomment>The birth date: %1 is the month&apos;s name, %2 the day, %3 the year.</extracomment>
        <translation>जन्म तिथि: %2 %1 %3</translation>
    </message>
    <message>
        <source>Sun Sign: </source>
        <translation>पाश्चात्य सूर्य राशि: </translation>
    </message>
    <message>
        <source>Interpretation</source>
        <translation>महत्व</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>स्वामी ग्रह</translation>
    </message>
    <message>
        <source>Planet Interpretation</source>
        <translation>ग्रह का प्रभाव</translation>
    </message>
    <message>
        <source>Symbol Of</source>
        <translation>अधिष्ठाता देवता</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>अंक</translation>
    </message>
    <message>
        <source>Day To Wear</source>
        <translation>धारण करने का दिन</translation>
    </message>
    <message>
        <source>Mantras</source>
        <translation>मंत्र</translation>
    </message>
    <message>
        <source>Body Parts</source>
        <translation>शरीर के अंग</translation>
    </message>
    <message>
        <source>Ailments</source>
        <translation>रोग</translation>
    </message>
    <message>
        <source>Rituals To Wear</source>
        <translation>धारण विधि</translation>
    </message>
    <message>
        <source>Rudraksha</source>
        <translation>रुद्राक्ष</translation>
    </message>
    <message>
        <source>Input Details</source>
        <translation>आपका विवरण</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>नाम: </translation>
    </message>
    <message>
        <source>Corresponding Ruling Planet: </source>
        <translation>आपकी पाश्चात्य सूर्य राशि का स्वामी ग्रह: </translation>
    </message>
    <message>
        <source>Corresponding Rudraksha: </source>
        <translation>आपके लिए रुद्राक्ष: </translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Discussion board link</source>
        <translation>चर्चा मंच का लिंक</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>फलादेश</translation>
    </message>
    <message>
        <source>Sun Sign Details</source>
        <translation>पाश्चात्य सूर्य राशि विवरण</translation>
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
        <translation>फलादेश रिपोर्ट</translation>
    </message>
    <message>
        <source>Sun sign details</source>
        <translation>पाश्चात्य सूर्य राशि विवरण</translation>
    </message>
    <message>
        <source>Sun sign picture</source>
        <translation>सूर्य राशि का चित्र</translation>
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
        <translation>नेपच्यून और बृहस्पति</translation>
    </message>
    <message>
        <source>5, 7</source>
        <translation>5, 7</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>मैरून और काला</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>बुधवार</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>बेरुज</translation>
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
        <translation>सकारात्मक गुण</translation>
    </message>
    <message>
        <source>Negative traits</source>
        <translation>नकारात्मक गुण</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>ऑफ़र</translation>
    </message>
    <message>
        <source>Fully branded copy offer</source>
        <translation>पूरी तरह ब्रांडेड प्रति का ऑफ़र</translation>
    </message>
    <message>
        <source>Co-branding offer</source>
        <translation>को-ब्रांडिंग का ऑफ़र</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>वापस (&amp;B)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>सहेजें (&amp;S)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>फ़ाइल (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>सहायता (&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहर निकलें (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>ऑनलाइन सहायता (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>हमारी वेबसाइट देखें (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>सॉफ़्टवेयर अपडेट जाँचें (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>सॉफ़्टवेयर के बारे में (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>दान करें (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>सहेजें… (&amp;S)</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language…</source>
        <translation>प्रोग्राम की भाषा बदलें… (&amp;L)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not a regular file</source>
        <translation>यह सामान्य फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>the system did not say why</source>
        <translation>सिस्टम ने कारण नहीं बताया</translation>
    </message>
    <message>
        <source>The settings could not be kept in %1: %2.</source>
        <translation>सेटिंग %1 में सहेजी नहीं जा सकीं: %2।</translation>
    </message>
</context>
<context>
    <name>SystemDesktop</name>
    <message>
        <source>The reading could not be printed.</source>
        <translation>फलादेश प्रिंट नहीं हो सका।</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>इस सॉफ़्टवेयर का नया संस्करण उपलब्ध हो सकता है<byte value="xd"/>क्या आप अपडेट की जाँच करना चाहते हैं?</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>Permission denied</source>
        <translation>अनुमति नहीं है</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>यह काम करने की अनुमति नहीं है</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>डिस्क पर जगह नहीं बची है</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>आपके लिए तय डिस्क की जगह भर चुकी है</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>ऐसी कोई फ़ाइल या फ़ोल्डर नहीं है</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>डिस्क केवल पढ़ने के लिए है</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>फ़ाइल का नाम बहुत लंबा है</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>फ़ाइल पहले से मौजूद है</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>यह एक फ़ोल्डर है</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>पथ का एक हिस्सा फ़ोल्डर नहीं है</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>पढ़ने या लिखने में त्रुटि हुई</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>फ़ाइल अनुमत आकार से बड़ी है</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>इसे पढ़ने वाला प्रोग्राम बंद हो चुका है</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>लिंकों की शृंखला बहुत लंबी है</translation>
    </message>
</context>
<context>
    <name>beadstar::BeadstarApp</name>
    <message>
        <source>Application is already running</source>
        <translation>यह प्रोग्राम पहले से चल रहा है</translation>
    </message>
</context>
<context>
    <name>beadstar::MainWindow</name>
    <message>
        <source>The reading %1 is no longer there, so it has been taken off the recent readings.</source>
        <translation>फलादेश %1 अब मौजूद नहीं है, इसलिए इसे हाल के फलादेशों की सूची से हटा दिया गया है।</translation>
    </message>
</context>
<context>
    <name>beadstar::ResultWindow</name>
    <message>
        <source>&amp;Print…</source>
        <translation>प्रिंट करें… (&amp;P)</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>प्रिंट पूर्वावलोकन… (&amp;V)</translation>
    </message>
    <message>
        <source>Export as P&amp;DF…</source>
        <translation>PDF के रूप में सहेजें… (&amp;D)</translation>
    </message>
    <message>
        <source>Export as Pict&amp;ure…</source>
        <translation>चित्र के रूप में सहेजें… (&amp;U)</translation>
    </message>
</context>
</TS>
