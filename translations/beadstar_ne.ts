<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ne">
<context>
    <name>AboutDialog</name>
    <message>
        <source>OK</source>
        <translation>ठीक छ</translation>
    </message>
    <message>
        <source>Beadstar icon</source>
        <translation>Beadstar आइकन</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>विस्तारमा जान्नुहोस्</translation>
    </message>
    <message>
        <source>Fully branded copy details</source>
        <translation>पूर्ण ब्रान्डेड प्रतिको विवरण</translation>
    </message>
    <message>
        <source>Maker home page link</source>
        <translation>निर्माताको गृहपृष्ठको लिङ्क</translation>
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
        <translation>फाइल %1 बनाउन सकिएन: %2।</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>फाइल %1 मा लेख्न सकिएन: %2।</translation>
    </message>
    <message>
        <source>The file %1 could not be replaced: %2.</source>
        <translation>फाइल %1 बदल्न सकिएन: %2।</translation>
    </message>
    <message>
        <source>no program reads from it</source>
        <translation>त्यसबाट कुनै पनि प्रोग्रामले पढिरहेको छैन</translation>
    </message>
    <message>
        <source>it is a link that another user left in a shared folder</source>
        <translation>त्यो साझा फोल्डरमा अर्को प्रयोगकर्ताले राखेको लिङ्क हो</translation>
    </message>
</context>
<context>
    <name>BirthDetails</name>
    <message>
        <source>Please Enter Your Name</source>
        <translation>कृपया आफ्नो नाम लेख्नुहोस्</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>कृपया सही गते वा महिना छान्नुहोस्!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>कृपया सही गते वा महिना छान्नुहोस् !</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Please enter the birth date as YYYY-MM-DD.</source>
        <translation>कृपया जन्म मिति YYYY-MM-DD को रूपमा लेख्नुहोस्।</translation>
    </message>
    <message>
        <source>The birth year must lie between %1 and %2.</source>
        <translation>जन्म वर्ष %1 र %2 को बीचमा हुनुपर्छ।</translation>
    </message>
    <message>
        <source>The person&apos;s name.</source>
        <translation>व्यक्तिको नाम।</translation>
    </message>
    <message>
        <source>The birth date, as YYYY-MM-DD.</source>
        <translation>जन्म मिति, YYYY-MM-DD को रूपमा।</translation>
    </message>
    <message>
        <source>Write the reading as a PDF file instead of text.</source>
        <translation>फलादेशलाई पाठको सट्टा PDF फाइलको रूपमा लेख्नुहोस्।</translation>
    </message>
    <message>
        <source>A saved reading (.bsr) to open.</source>
        <translation>खोल्नका लागि सेभ गरिएको फलादेश (.bsr)।</translation>
    </message>
    <message>
        <source>Please give both --name and --birth-date.</source>
        <translation>कृपया --name र --birth-date दुवै दिनुहोस्।</translation>
    </message>
    <message>
        <source>Only one saved reading can be opened at a time.</source>
        <translation>एक पटकमा एउटा मात्र सेभ गरिएको फलादेश खोल्न सकिन्छ।</translation>
    </message>
    <message>
        <source>A saved reading is opened in the program&apos;s windows, not with --name.</source>
        <translation>सेभ गरिएको फलादेश प्रोग्रामका विन्डोहरूमा खुल्छ, --name सँग होइन।</translation>
    </message>
    <message>
        <source>The reading was not written: %1</source>
        <translation>फलादेश लेख्न सकिएन: %1</translation>
    </message>
    <message>
        <source>The language of the reading and the windows: %1.</source>
        <translation>फलादेश र विन्डोहरूको भाषा: %1।</translation>
    </message>
    <message>
        <source>Beadstar does not speak &quot;%1&quot;; it speaks %2.</source>
        <translation>Beadstar मा &quot;%1&quot; भाषा उपलब्ध छैन; उपलब्ध भाषा: %2।</translation>
    </message>
    <message>
        <source>Please give a file name after --pdf, or - for standard output.</source>
        <translation>कृपया --pdf पछि फाइलको नाम दिनुहोस्, वा मानक आउटपुटका लागि - दिनुहोस्।</translation>
    </message>
    <message>
        <source>Standard output could not be written: %1.</source>
        <translation>मानक आउटपुटमा लेख्न सकिएन: %1।</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>DISPLAY र WAYLAND_DISPLAY दुवै सेट गरिएका छैनन्</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <translation>%1 सेट गरिएको छैन</translation>
    </message>
    <message>
        <source>no display could be reached</source>
        <translation>कुनै पनि डिस्प्लेसम्म पुग्न सकिएन</translation>
    </message>
    <message>
        <source>Please give either --pdf or --png, not both.</source>
        <translation>कृपया --pdf वा --png मध्ये एउटा मात्र दिनुहोस्, दुवै होइन।</translation>
    </message>
    <message>
        <source>Please give a file name after --png, or - for standard output.</source>
        <translation>कृपया --png पछि फाइलको नाम दिनुहोस्, वा मानक आउटपुटका लागि - दिनुहोस्।</translation>
    </message>
    <message>
        <source>Write the reading as a PNG picture to share.</source>
        <translation>फलादेशलाई साझा गर्न PNG चित्रको रूपमा लेख्नुहोस्।</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters.</source>
        <translation>नाममा बढीमा %1 अक्षर हुन सक्छन्।</translation>
    </message>
    <message>
        <source>Cannot show the windows: %1; without a display, beadstar --name NAME --birth-date YYYY-MM-DD prints a reading as text, with --pdf FILE added writes it as a PDF file, and with --png FILE added as a picture.</source>
        <translation>विन्डोहरू देखाउन सकिँदैन: %1; डिस्प्लेबिना beadstar --name NAME --birth-date YYYY-MM-DD ले फलादेश पाठको रूपमा देखाउँछ, --pdf FILE थप्दा त्यसलाई PDF फाइलको रूपमा, र --png FILE थप्दा चित्रको रूपमा लेख्छ।</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>You like to be the center of attraction and feel most alive when others notice you. You are a born leader who takes charge and inspires people to follow. You are determined, and once you set a goal you pursue it with confidence until you reach it. Your warmth and pride make you stand out.</source>
        <translation>तपाईं आकर्षणको केन्द्र बन्न रुचाउनुहुन्छ, र अरूले तपाईंलाई ध्यान दिँदा तपाईं सबैभन्दा जीवन्त महसुस गर्नुहुन्छ। तपाईं जन्मजात नेता हुनुहुन्छ, जसले कमान सम्हाल्नुहुन्छ र मानिसहरूलाई आफ्नो पछि लाग्न प्रेरित गर्नुहुन्छ। तपाईं दृढ निश्चयी हुनुहुन्छ, र एक पटक लक्ष्य तय गरेपछि त्यहाँ नपुगुन्जेल पूरा आत्मविश्वासका साथ त्यसको पछि लागिरहनुहुन्छ। तपाईंको न्यानोपन र स्वाभिमानले तपाईंलाई सबैभन्दा अलग चिनाउँछ।</translation>
    </message>
    <message>
        <source>You are the silent types who think before you speak and act. You are caring and helpful, and you quietly look after the needs of the people around you. You have a strong spiritual side and an artistic gift that shows in all that you create.</source>
        <translation>तपाईं शान्त स्वभावका व्यक्ति हुनुहुन्छ, जो बोल्नु र केही गर्नुअघि सोच्नुहुन्छ। तपाईं अरूको ख्याल राख्ने र सहयोगी हुनुहुन्छ, र आफ्नो वरिपरिका मानिसहरूका आवश्यकताको चुपचाप ध्यान राख्नुहुन्छ। तपाईंको आध्यात्मिक पक्ष बलियो छ, र तपाईंमा यस्तो कलात्मक प्रतिभा छ जुन तपाईंका हरेक सिर्जनामा झल्किन्छ।</translation>
    </message>
    <message>
        <source>You have a lot of energy and enthusiasm for whatever you decide to take on. You love to start new projects and are always the first to volunteer for a tough task. Challenges excite you rather than frighten you, and you often do your best work when the odds are against you.</source>
        <translation>तपाईं जुन काम हातमा लिने निर्णय गर्नुहुन्छ, त्यसका लागि तपाईंमा प्रशस्त ऊर्जा र उत्साह हुन्छ। नयाँ काम सुरु गर्न तपाईंलाई धेरै मन पर्छ, र कुनै कठिन कामका लागि अघि सर्नेमा तपाईं सधैँ पहिलो हुनुहुन्छ। चुनौतीहरूले तपाईंलाई डराउँदैनन्, बरु उत्साहित बनाउँछन्, र परिस्थिति तपाईंको विपक्षमा हुँदा नै प्रायः तपाईं आफ्नो सबैभन्दा राम्रो काम गरेर देखाउनुहुन्छ।</translation>
    </message>
    <message>
        <source>You are very methodical and go by the book, planning each step before you take it. You are analytical and like to examine any problem from every possible angle. Your sharp intellect and love of learning make you a clear thinker and a trusted adviser.</source>
        <translation>तपाईं हरेक काम निकै व्यवस्थित ढङ्गले र नियमअनुसार गर्नुहुन्छ, र हरेक कदम चाल्नुअघि त्यसको योजना बनाउनुहुन्छ। तपाईं विश्लेषणात्मक हुनुहुन्छ, र कुनै पनि समस्यालाई हरेक सम्भावित कोणबाट जाँच्न रुचाउनुहुन्छ। तपाईंको तीक्ष्ण बुद्धि र सिक्ने लगनले तपाईंलाई स्पष्ट सोच भएको व्यक्ति र भरपर्दो सल्लाहकार बनाउँछ।</translation>
    </message>
    <message>
        <source>You will know the answers to all the questions your friends bring to you, because you read widely and remember what you learn. You are optimistic and can see the good in every situation. Your wisdom, fairness and generosity make you a shining example for others to follow.</source>
        <translation>तपाईंका साथीहरूले तपाईंकहाँ ल्याउने सबै प्रश्नका उत्तर तपाईंलाई थाहा हुनेछ, किनभने तपाईं धेरै पढ्नुहुन्छ र जे सिक्नुहुन्छ त्यो सम्झिराख्नुहुन्छ। तपाईं आशावादी हुनुहुन्छ र हरेक परिस्थितिमा राम्रो पक्ष देख्न सक्नुहुन्छ। तपाईंको ज्ञान, न्यायप्रियता र उदारताले तपाईंलाई अरूका लागि अनुकरणीय उदाहरण बनाउँछ।</translation>
    </message>
    <message>
        <source>You are the fun people who love enjoying life to the full. You have a keen eye for beauty and always keep up with the latest fashion. You appreciate luxury, fine dining and elegant surroundings, and you bring charm and laughter to every gathering.</source>
        <translation>तपाईं रमाइलो मन पराउने मानिस हुनुहुन्छ, जो जीवनको भरपूर आनन्द लिन चाहनुहुन्छ। सुन्दरताको तपाईंलाई राम्रो पारख छ, र तपाईं सधैँ नयाँ फेसनसँगै हिँड्नुहुन्छ। तपाईं विलासिता, मीठो खानपान र सुरुचिपूर्ण वातावरणको कदर गर्नुहुन्छ, र हरेक जमघटमा आकर्षण र हाँसो ल्याउनुहुन्छ।</translation>
    </message>
    <message>
        <source>You are very reliable and solid people. You are disciplined and patient, and you finish what you begin. Your practical approach to life helps you create lasting security. Others know they can always depend on you.</source>
        <translation>तपाईं अत्यन्त भरपर्दो र दृढ स्वभावका मानिस हुनुहुन्छ। तपाईं अनुशासित र धैर्यवान् हुनुहुन्छ, र जे सुरु गर्नुहुन्छ त्यो पूरा गर्नुहुन्छ। जीवनप्रतिको तपाईंको व्यावहारिक दृष्टिकोणले तपाईंलाई दिगो सुरक्षा निर्माण गर्न मद्दत गर्छ। उनीहरू सधैँ तपाईंमाथि भर पर्न सक्छन् भन्ने अरूलाई थाहा छ।</translation>
    </message>
    <message>
        <source>One Mukhi Rudraksha</source>
        <translation>एक मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This is also known as Chandramukhi rudraksha as it is shaped like a half moon. The round one mukhi bead is truly rare, and the half moon form is the one most often worn. It is the symbol of Lord Shiva, the Supreme Creator, and stands for pure consciousness. The wearer gains a deep interest in spirituality and meditation and slowly rises above worldly desires and fears. It is believed to bring prosperity, wealth and respect, while teaching detachment from the things which money can buy.</source>
        <translation>आधा चन्द्रमाको आकारको भएकाले यसलाई चन्द्रमुखी रुद्राक्ष पनि भनिन्छ। गोलो एक मुखी दाना साँच्चै दुर्लभ हुन्छ, र प्रायः अर्धचन्द्राकार एक मुखी नै धारण गरिन्छ। यो परम सृष्टिकर्ता भगवान शिवको प्रतीक हो र शुद्ध चेतनाको प्रतिनिधित्व गर्छ। यसलाई धारण गर्ने व्यक्तिमा अध्यात्म र ध्यानप्रति गहिरो रुचि जाग्छ, र ऊ बिस्तारै सांसारिक इच्छा र डरभन्दा माथि उठ्छ। यसले समृद्धि, धन र सम्मान दिलाउँछ, र साथै पैसाले किन्न सकिने कुराहरूप्रति अनासक्ति पनि सिकाउँछ भन्ने विश्वास छ।</translation>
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
        <translation>सोमबार</translation>
    </message>
    <message>
        <source>Aum Hreem Namah. Om Namah Shivaya</source>
        <translation>ॐ ह्रीं नमः। ॐ नमः शिवाय</translation>
    </message>
    <message>
        <source>Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes</source>
        <translation>थाइमस ग्रन्थि , मुटु, मेरुदण्ड, डायाफ्राम, शिरा, रगत, आँखा</translation>
    </message>
    <message>
        <source>Chronic Asthma, TB, Paralysis, Heart Problems, Mental Anxiety, Eye problems, Bone Pain, Headache</source>
        <translation>पुरानो दम, क्षयरोग, पक्षाघात, मुटुरोग, मानसिक चिन्ता, आँखाका समस्या, हड्डी दुखाइ, टाउको दुखाइ</translation>
    </message>
    <message>
        <source>This should be capped with gold or silver and worn around the neck.</source>
        <translation>यसलाई सुन वा चाँदीमा मढेर घाँटीमा धारण गर्नुपर्छ।</translation>
    </message>
    <message>
        <source>Two Mukhi Rudraksha</source>
        <translation>दुई मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead should be worn by people who face difficult relationships with a partner, a parent or a friend. It represents the union of Lord Shiva and Parvati and brings harmony between two people. It helps those who suffer from sleeplessness to find restful nights and a calmer mind. Kept in the home, it strengthens family unity and brings husband and wife closer together.</source>
        <translation>जीवनसाथी, आमाबुबा वा कुनै साथीसँगको सम्बन्धमा कठिनाइ भोगिरहेका मानिसहरूले यो रुद्राक्ष धारण गर्नुपर्छ। यो भगवान शिव र माता पार्वतीको मिलनको प्रतीक हो र दुई व्यक्तिबीच सामञ्जस्य ल्याउँछ। अनिद्राबाट पीडितहरूलाई यसले रातमा चैनको निद्रा र शान्त मन दिलाउँछ। घरमा राख्दा यसले परिवारको एकतालाई बलियो बनाउँछ र पति-पत्नीलाई एकअर्काको अझ नजिक ल्याउँछ।</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>चन्द्रमा</translation>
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
        <translation>स्तन, पेट, लसिका प्रणाली, रगतबाहेकका शरीरका अन्य तरल, पसिना, सहानुभूतिक स्नायु प्रणाली, लार</translation>
    </message>
    <message>
        <source>Impotency, Lack of Concentration, Renal Failure, Stress, Anxiety, Depression, Eye Problems, Mental Instability, Hysteria, Intestinal Disorder</source>
        <translation>नपुंसकता, एकाग्रताको कमी, मिर्गौला फेल हुनु, तनाव, चिन्ता, अवसाद, आँखाका समस्या, मानसिक अस्थिरता, हिस्टेरिया, आन्द्राका विकार</translation>
    </message>
    <message>
        <source>Take three beads of 2 mukhi rudraksha and tie them on a red thread. Touch them to the idols of Lord Shiva and Parvati by chanting the mantra and then wear them around your neck.</source>
        <translation>2 मुखी रुद्राक्षका तीन दाना लिएर रातो धागोमा उन्नुहोस्। मन्त्र जप गर्दै तिनलाई भगवान शिव र माता पार्वतीको मूर्तिमा छुवाउनुहोस्, अनि घाँटीमा धारण गर्नुहोस्।</translation>
    </message>
    <message>
        <source>Three Mukhi Rudraksha</source>
        <translation>तीन मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This is the symbol of Lord Brahma, Vishnu and Mahesh, and it is also linked with Agni, the god of fire. It burns away past mistakes and brings relief from mental illness, guilt and sadness. The wearer becomes more confident and finds lasting happiness. It also sharpens the mind and grants wisdom to those who seek it.</source>
        <translation>यो ब्रह्मा, विष्णु र महेशको प्रतीक हो, र यसको सम्बन्ध अग्नि देवसँग पनि छ। यसले विगतका गल्तीहरूलाई भस्म पार्छ र मानसिक रोग, अपराधबोध र उदासीबाट राहत दिन्छ। यसलाई धारण गर्ने व्यक्ति अझ आत्मविश्वासी बन्छ र स्थायी सुख पाउँछ। यसले बुद्धिलाई पनि तीक्ष्ण बनाउँछ र ज्ञान खोज्नेलाई ज्ञान प्रदान गर्छ।</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>मङ्गल</translation>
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
        <translation>एड्रिनल ग्रन्थि, यौन ग्रन्थि, रातो रक्तकोशिका, पेटका विकार, रक्तचापका विकार</translation>
    </message>
    <message>
        <source>Depression, Schizophrenia, Psychosis, Blood Pressure, Menstruation, Mood Swings, Fever, Jaundice</source>
        <translation>अवसाद, सिजोफ्रेनिया, मनोविकृति, रक्तचाप, महिनावारीका समस्या, मनोदशामा उतारचढाव, ज्वरो, कमलपित्त</translation>
    </message>
    <message>
        <source>Take three beads of 3 mukhi rudraksha, wash it with Ganga Jal and unboiled milk. Wear them around your neck by chanting the mantra.</source>
        <translation>3 मुखी रुद्राक्षका तीन दाना लिएर गङ्गाजल र काँचो दूधले धुनुहोस्। मन्त्र जप गर्दै तिनलाई घाँटीमा धारण गर्नुहोस्।</translation>
    </message>
    <message>
        <source>Four Mukhi Rudraksha</source>
        <translation>चार मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Mercury. It stands for Lord Brahma, the creator, and the four Vedas. It is very good for students and teachers, as it improves memory, learning and speech. Writers and scientists also benefit from it. It encourages logical thinking and clear expression and helps the wearer overcome dullness of mind.</source>
        <translation>यो रुद्राक्ष बुध ग्रहका अशुभ प्रभावहरूको उपाय मानिन्छ। यो सृष्टिकर्ता भगवान ब्रह्मा र चार वेदको प्रतीक हो। यो विद्यार्थी र शिक्षकहरूका लागि निकै राम्रो छ, किनभने यसले स्मरणशक्ति, सिकाइ र वाणीमा सुधार ल्याउँछ। लेखक र वैज्ञानिकहरूलाई पनि यसबाट लाभ हुन्छ। यसले तार्किक सोच र स्पष्ट अभिव्यक्तिलाई प्रोत्साहन दिन्छ, र धारण गर्ने व्यक्तिलाई मनको सुस्तीबाट मुक्त हुन मद्दत गर्छ।</translation>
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
        <translation>पाखुरा, मस्तिष्कका विकार, हात, फोक्सो, ज्ञानेन्द्रिय, थाइरोइड ग्रन्थि</translation>
    </message>
    <message>
        <source>Blood Circulation, Cough, Brain Disorders, Asthma, Respiratory Problems, Paralysis</source>
        <translation>रक्तसञ्चारका समस्या, खोकी, मस्तिष्कका विकार, दम, श्वासप्रश्वासका समस्या, पक्षाघात</translation>
    </message>
    <message>
        <source>Take three beads of 4 mukhi rudraksha, wash it with Ganga Jal and unboiled milk and then paint it with sandalwood paste. Wear them around your neck by chanting the mantra.</source>
        <translation>4 मुखी रुद्राक्षका तीन दाना लिएर गङ्गाजल र काँचो दूधले धुनुहोस्, अनि तिनमा चन्दनको लेप लगाउनुहोस्। मन्त्र जप गर्दै तिनलाई घाँटीमा धारण गर्नुहोस्।</translation>
    </message>
    <message>
        <source>Five Mukhi Rudraksha</source>
        <translation>पाँच मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This is the most common rudraksh. This bead represents Kalagni Rudra, a form of Lord Shiva, and its five faces stand for the five elements of earth, water, fire, air and ether. It is believed to wash away the five sins of lust, anger, greed, attachment and ego. A rosary of 108 such beads is used for meditation and the chanting of mantras, and brings peace and good health.</source>
        <translation>यो सबैभन्दा धेरै पाइने रुद्राक्ष हो। यो भगवान शिवको एक रूप, कालाग्नि रुद्रको प्रतीक हो, र यसका पाँच मुखले पृथ्वी, जल, अग्नि, वायु र आकाश, यी पाँच तत्त्वलाई जनाउँछन्। यसले काम, क्रोध, लोभ, मोह र अहङ्कार, यी पाँच पापलाई पखालिदिन्छ भन्ने विश्वास छ। यस्ता 108 दानाको माला ध्यान र मन्त्र जपमा प्रयोग गरिन्छ, र यसले शान्ति र राम्रो स्वास्थ्य दिन्छ।</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>बृहस्पति</translation>
    </message>
    <message>
        <source>Liver, Gallbladder, Pituitary Glands, Blood Pressure Disorders</source>
        <translation>कलेजो, पित्तथैली, पिट्युटरी ग्रन्थि, रक्तचापका विकार</translation>
    </message>
    <message>
        <source>Blood Pressure, Mental Instability, Obesity, Heart Problems, Stress, Anger Management, Diabetes, Piles, Neurotic Problems, Constipation</source>
        <translation>रक्तचाप, मानसिक अस्थिरता, मोटोपन, मुटुरोग, तनाव, अत्यधिक रिस, मधुमेह, बबासीर, मनोविकार, कब्जियत</translation>
    </message>
    <message>
        <source>Take five beads of 5 mukhi rudraksha and tie them on a red thread. Touch them to the Shivalinga by chanting the mantra and then wear them around your neck.</source>
        <translation>5 मुखी रुद्राक्षका पाँच दाना लिएर रातो धागोमा उन्नुहोस्। मन्त्र जप गर्दै तिनलाई शिवलिङ्गमा छुवाउनुहोस्, अनि घाँटीमा धारण गर्नुहोस्।</translation>
    </message>
    <message>
        <source>Six Mukhi Rudraksha</source>
        <translation>छ मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Venus. It improves relationships and brings love, trust and harmony to married life. It also awakens creativity and helps artists, designers and performers.</source>
        <translation>यो रुद्राक्ष शुक्र ग्रहका अशुभ प्रभावहरूको उपाय मानिन्छ। यसले सम्बन्धहरूमा सुधार ल्याउँछ र वैवाहिक जीवनमा प्रेम, विश्वास र सामञ्जस्य ल्याउँछ। यसले सिर्जनशीलता पनि जगाउँछ र कलाकार, डिजाइनर र मञ्चका कलाकारहरूलाई मद्दत गर्छ।</translation>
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
        <translation>गर्दन, मिर्गौला, घाँटी, यौनाङ्ग, थाइरोइड ग्रन्थि</translation>
    </message>
    <message>
        <source>Epilepsy, Gynecological Problem, Hysteria, Reproductive Problems</source>
        <translation>छारे रोग, स्त्रीरोग, हिस्टेरिया, प्रजननसम्बन्धी समस्या</translation>
    </message>
    <message>
        <source>Take three beads of 6 mukhi rudraksha and tie them on a red thread. You can wear them on your right hand.</source>
        <translation>6 मुखी रुद्राक्षका तीन दाना लिएर रातो धागोमा उन्नुहोस्। तपाईं तिनलाई दाहिने हातमा धारण गर्न सक्नुहुन्छ।</translation>
    </message>
    <message>
        <source>Seven Mukhi Rudraksha</source>
        <translation>सात मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Saturn. It is blessed by Goddess Mahalaxmi, the giver of riches, and protects the health of the wearer. It is believed to bring name and fame, steady wealth and good fortune in business and trade.</source>
        <translation>यो रुद्राक्ष शनि ग्रहका अशुभ प्रभावहरूको उपाय मानिन्छ। यसमा धन दिने देवी महालक्ष्मीको कृपा रहन्छ, र यसले धारण गर्ने व्यक्तिको स्वास्थ्यको रक्षा गर्छ। यसले नाम र यश, स्थिर धन, र उद्योग-व्यापारमा सौभाग्य दिलाउँछ भन्ने विश्वास छ।</translation>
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
        <translation>फियो, अस्थि प्रणाली, कुरकुरे हड्डी, छाला, पिट्युटरी ग्रन्थि, नपुंसकता</translation>
    </message>
    <message>
        <source>Asthma, Pharyngitis, Impotency, Respiratory Disorder</source>
        <translation>दम, घाँटीको सुजन, नपुंसकता, श्वासप्रश्वासको विकार</translation>
    </message>
    <message>
        <source>Take three beads of 7 mukhi rudraksha and tie them on a red thread. Wear them around your neck or keep in your locker.</source>
        <translation>7 मुखी रुद्राक्षका तीन दाना लिएर रातो धागोमा उन्नुहोस्। तिनलाई घाँटीमा धारण गर्नुहोस् वा आफ्नो तिजोरीमा राख्नुहोस्।</translation>
    </message>
    <message>
        <source>Eight Mukhi Rudraksha</source>
        <translation>आठ मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Rahu. It is blessed by Lord Ganesh, the remover of obstacles. It brings stability of mind and clears confusion, doubt and fear. It also protects its wearer from litigation, from hidden enemies and from needless delays in success.</source>
        <translation>यो रुद्राक्ष राहुका अशुभ प्रभावहरूको उपाय मानिन्छ। यसमा विघ्नहर्ता भगवान गणेशको कृपा रहन्छ। यसले मनलाई स्थिरता दिन्छ र भ्रम, शङ्का र डर हटाउँछ। यसले धारण गर्ने व्यक्तिलाई मुद्दामामिला, लुकेका शत्रु र सफलतामा हुने अनावश्यक ढिलाइबाट पनि जोगाउँछ।</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>लागू हुँदैन</translation>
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
        <translation>फोक्सो , खुट्टा, छाला, आँखा</translation>
    </message>
    <message>
        <source>Stomachache, Stress, Skin diseases, Anxiety, Sleep Disorders</source>
        <translation>पेट दुखाइ, तनाव, छालाका रोग, चिन्ता, निद्रासम्बन्धी विकार</translation>
    </message>
    <message>
        <source>Wear only one bead of 8 mukhi rudraksh on thread / gold / silver.</source>
        <translation>8 मुखी रुद्राक्षको एउटा मात्र दाना धागो / सुन / चाँदीमा धारण गर्नुहोस्।</translation>
    </message>
    <message>
        <source>Nine Mukhi Rudraksha</source>
        <translation>नौ मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead improves mental activity. This bead controls the nine senses and is blessed by the nine forms of Goddess Durga, who grant the wearer power, courage and fearlessness. It improves concentration and steadies a wandering mind. It also reduces the ill effects of Ketu and brings success in every new endeavor.</source>
        <translation>यो रुद्राक्षले मानसिक सक्रियता बढाउँछ। यसले नौ इन्द्रियलाई नियन्त्रणमा राख्छ, र यसमा देवी दुर्गाका नौ रूपको कृपा रहन्छ, जसले धारण गर्ने व्यक्तिलाई शक्ति, साहस र निर्भयता दिनुहुन्छ। यसले एकाग्रता बढाउँछ र भड्किने मनलाई स्थिर बनाउँछ। यसले केतुका अशुभ प्रभावहरू पनि घटाउँछ र हरेक नयाँ प्रयासमा सफलता दिलाउँछ।</translation>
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
        <translation>फोक्सो , छाला, आँखा</translation>
    </message>
    <message>
        <source>Skin Problems, Body Pain, Fever, Bowel Problems</source>
        <translation>छालाका समस्या, जीउ दुखाइ, ज्वरो, आन्द्राका समस्या</translation>
    </message>
    <message>
        <source>Wear only one bead of 9 mukhi rudraksh capped with gold or silver on a red thread.</source>
        <translation>9 मुखी रुद्राक्षको एउटा मात्र दाना सुन वा चाँदीमा मढेर रातो धागोमा धारण गर्नुहोस्।</translation>
    </message>
    <message>
        <source>Ten Mukhi Rudraksha</source>
        <translation>दस मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead has a strong effect to overcome misfortunes and the ill effects of all nine planets. It is blessed by Lord Vishnu, the preserver, and protects the wearer from evil, black magic and bad dreams. It also brings courage and peace of mind in difficult times.</source>
        <translation>दुर्भाग्य र नवग्रहका अशुभ प्रभावहरूमाथि विजय पाउन यो रुद्राक्ष निकै प्रभावकारी छ। यसमा जगत्का पालनकर्ता भगवान विष्णुको कृपा रहन्छ, र यसले धारण गर्ने व्यक्तिलाई खराब शक्ति, कालो जादु र नराम्रा सपनाबाट जोगाउँछ। कठिन समयमा यसले साहस र मनको शान्ति पनि दिन्छ।</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>आइतबार</translation>
    </message>
    <message>
        <source>Aum Hreem Namah, Shree Narayanaaye Namah, Shree Vishnavai Namah</source>
        <translation>ॐ ह्रीं नमः, श्री नारायणाय नमः, श्री विष्णवे नमः</translation>
    </message>
    <message>
        <source>Brain , Skin, Blood</source>
        <translation>मस्तिष्क , छाला, रगत</translation>
    </message>
    <message>
        <source>Hormonal Imbalance, Whooping Cough</source>
        <translation>हर्मोन असन्तुलन, लहरे खोकी</translation>
    </message>
    <message>
        <source>Wear only one bead of 10 mukhi rudraksh capped with gold or silver on a red thread.</source>
        <translation>10 मुखी रुद्राक्षको एउटा मात्र दाना सुन वा चाँदीमा मढेर रातो धागोमा धारण गर्नुहोस्।</translation>
    </message>
    <message>
        <source>Eleven Mukhi Rudraksha</source>
        <translation>एघार मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is also known as the &apos;Ekadash Rudra&apos; bead, as it stands for the eleven forms of Lord Shiva. It is blessed by Lord Hanuman and gives the wearer great courage, strength and self-confidence. It sharpens judgment and helps in making wise decisions. It is also believed to free the wearer from addictions and harmful habits and to protect against accidents.</source>
        <translation>भगवान शिवका एघार रूपको प्रतीक भएकाले यो रुद्राक्षलाई &apos;एकादश रुद्र&apos; पनि भनिन्छ। यसमा भगवान हनुमानको कृपा रहन्छ, र यसले धारण गर्ने व्यक्तिलाई अपार साहस, बल र आत्मविश्वास दिन्छ। यसले निर्णय गर्ने क्षमतालाई तीखो बनाउँछ र बुद्धिमानीपूर्ण निर्णय लिन मद्दत गर्छ। यसले धारण गर्ने व्यक्तिलाई लत र हानिकारक बानीबाट मुक्त गर्छ र दुर्घटनाबाट जोगाउँछ भन्ने विश्वास पनि छ।</translation>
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
        <translation>स्नायु प्रणालीका विकार</translation>
    </message>
    <message>
        <source>Body Pain, Back Ache, Liver Diseases</source>
        <translation>जीउ दुखाइ, ढाड दुखाइ, कलेजोका रोग</translation>
    </message>
    <message>
        <source>Wear only one bead of 11 mukhi rudraksh capped with gold or silver on a red thread after touching to Shivalinga with chanting of mantra.</source>
        <translation>11 मुखी रुद्राक्षको एउटा मात्र दाना सुन वा चाँदीमा मढेर, मन्त्र जप गर्दै शिवलिङ्गमा छुवाएपछि रातो धागोमा धारण गर्नुहोस्।</translation>
    </message>
    <message>
        <source>Twelve Mukhi Rudraksha</source>
        <translation>बाह्र मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is good for people who are in public office, government service or business. It is blessed by the Sun and gives the wearer the radiance and confidence to rule. It guards them against enemies and accidents and brings material gains.</source>
        <translation>यो रुद्राक्ष सार्वजनिक पद, सरकारी सेवा वा व्यवसायमा रहेका मानिसहरूका लागि राम्रो छ। यसमा सूर्य देवको कृपा रहन्छ, र यसले धारण गर्ने व्यक्तिलाई शासन गर्ने तेज र आत्मविश्वास दिन्छ। यसले शत्रु र दुर्घटनाबाट जोगाउँछ र भौतिक लाभ दिलाउँछ।</translation>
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
        <translation>चिन्ता, मानसिक रोग, हड्डीका रोग, रिकेट्स, अस्टियोपोरोसिस</translation>
    </message>
    <message>
        <source>Wear only one bead of 12 mukhi rudraksh capped with gold or silver on a red thread with chanting of mantra.</source>
        <translation>12 मुखी रुद्राक्षको एउटा मात्र दाना सुन वा चाँदीमा मढेर, मन्त्र जप गर्दै रातो धागोमा धारण गर्नुहोस्।</translation>
    </message>
    <message>
        <source>Thirteen Mukhi Rudraksha</source>
        <translation>तेह्र मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is significant of love, beauty and attraction. It is blessed by Lord Kamadeva, the god of love, and makes the wearer charming and attractive to others. It is believed to have great curing powers and to give authority and success to those in the arts, in business and in public life.</source>
        <translation>यो रुद्राक्ष प्रेम, सौन्दर्य र आकर्षणको प्रतीक हो। यसमा प्रेमका देवता भगवान कामदेवको कृपा रहन्छ, र यसले धारण गर्ने व्यक्तिलाई मनमोहक र अरूका लागि आकर्षक बनाउँछ। यसमा रोग निको पार्ने ठूलो शक्ति छ, र यसले कला, व्यापार र सार्वजनिक जीवनमा रहेका मानिसहरूलाई प्रभाव र सफलता दिलाउँछ भन्ने विश्वास छ।</translation>
    </message>
    <message>
        <source>Lord Kamadeva</source>
        <translation>भगवान कामदेव</translation>
    </message>
    <message>
        <source>Neck, Kidneys, Throat, Sexual organs, Thyroid Glands</source>
        <translation>गर्दन, मिर्गौला, घाँटी, यौनाङ्ग, थाइरोइड ग्रन्थि</translation>
    </message>
    <message>
        <source>Muscle Diseases</source>
        <translation>मांसपेशीका रोग</translation>
    </message>
    <message>
        <source>Wear only one bead of 13 mukhi rudraksh on a red thread after washing with spring water or unboiled milk with chanting of mantra.</source>
        <translation>13 मुखी रुद्राक्षको एउटा मात्र दाना मूलको पानी वा काँचो दूधले धोएर, मन्त्र जप गर्दै रातो धागोमा धारण गर्नुहोस्।</translation>
    </message>
    <message>
        <source>Fourteen Mukhi Rudraksha</source>
        <translation>चौध मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Saturn. It is also known as Deva Mani, the divine gem, and is believed to come from the third eye of Lord Shiva. It is very helpful in brain illnesses and keeps the mind clear and alert. It awakens the sixth sense and the power of visualization, so the wearer can foresee events and make the best decisions. It brings an end to family disputes and creates lasting peace at home. It also protects the wearer from danger, misfortune and negative energy.</source>
        <translation>यो रुद्राक्ष शनि ग्रहका अशुभ प्रभावहरूको उपाय मानिन्छ। यसलाई देवमणि, अर्थात् दिव्य रत्न, पनि भनिन्छ, र यसको उत्पत्ति भगवान शिवको तेस्रो नेत्रबाट भएको विश्वास गरिन्छ। मस्तिष्कका रोगमा यो निकै सहायक छ र मनलाई सफा र सजग राख्छ। यसले छैटौँ इन्द्रिय र कल्पनाशक्ति जगाउँछ, जसले गर्दा धारण गर्ने व्यक्तिले घटनाहरूको पहिले नै अनुमान गरेर सबैभन्दा राम्रो निर्णय लिन सक्छ। यसले पारिवारिक कलहको अन्त्य गर्छ र घरमा स्थायी शान्ति ल्याउँछ। यसले धारण गर्ने व्यक्तिलाई खतरा, दुर्भाग्य र नकारात्मक ऊर्जाबाट पनि जोगाउँछ।</translation>
    </message>
    <message>
        <source>Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands</source>
        <translation>फियो, अस्थि प्रणाली, कुरकुरे हड्डी, छाला, पिट्युटरी ग्रन्थि</translation>
    </message>
    <message>
        <source>Brain Diseases</source>
        <translation>मस्तिष्कका रोग</translation>
    </message>
    <message>
        <source>Wear only one bead of 14 mukhi rudraksh capped with gold or silver on a red thread or keep in the place of worship.</source>
        <translation>14 मुखी रुद्राक्षको एउटा मात्र दाना सुन वा चाँदीमा मढेर रातो धागोमा धारण गर्नुहोस्, वा यसलाई पूजाकोठामा राख्नुहोस्।</translation>
    </message>
    <message>
        <source>Fifteen Mukhi Rudraksha</source>
        <translation>पन्ध्र मुखी रुद्राक्ष</translation>
    </message>
    <message>
        <source>This bead improves your intuitive and psychic thinking. It fills the wearer with energy and helps them speak clearly and with ease.</source>
        <translation>यो रुद्राक्षले तपाईंको अन्तर्ज्ञान र अतीन्द्रिय बोधलाई बढाउँछ। यसले धारण गर्ने व्यक्तिलाई ऊर्जाले भरिदिन्छ र स्पष्ट तथा सहज रूपमा बोल्न मद्दत गर्छ।</translation>
    </message>
    <message>
        <source>Lord Pashupati</source>
        <translation>भगवान पशुपतिनाथ</translation>
    </message>
    <message>
        <source>Om Namah Shivaye</source>
        <translation>ॐ नमः शिवाय</translation>
    </message>
    <message>
        <source>Brain, Nervous System</source>
        <translation>मस्तिष्क, स्नायु प्रणाली</translation>
    </message>
    <message>
        <source>Skin Diseases, Fertility Problems, Thinking, Concentration</source>
        <translation>छालाका रोग, सन्तान प्राप्तिमा बाधा, सोच्नमा कठिनाइ, एकाग्रताको कमी</translation>
    </message>
    <message>
        <source>Wear only one bead of 15 mukhi rudraksh capped with gold or silver on a red thread after touching to a Shivaling with chanting of mantra.</source>
        <translation>15 मुखी रुद्राक्षको एउटा मात्र दाना सुन वा चाँदीमा मढेर, मन्त्र जप गर्दै शिवलिङ्गमा छुवाएपछि रातो धागोमा धारण गर्नुहोस्।</translation>
    </message>
    <message>
        <source>January</source>
        <translation>जनवरी</translation>
    </message>
    <message>
        <source>February</source>
        <translation>फेब्रुअरी</translation>
    </message>
    <message>
        <source>March</source>
        <translation>मार्च</translation>
    </message>
    <message>
        <source>April</source>
        <translation>अप्रिल</translation>
    </message>
    <message>
        <source>May</source>
        <translation>मे</translation>
    </message>
    <message>
        <source>June</source>
        <translation>जुन</translation>
    </message>
    <message>
        <source>July</source>
        <translation>जुलाई</translation>
    </message>
    <message>
        <source>August</source>
        <translation>अगस्ट</translation>
    </message>
    <message>
        <source>September</source>
        <translation>सेप्टेम्बर</translation>
    </message>
    <message>
        <source>October</source>
        <translation>अक्टोबर</translation>
    </message>
    <message>
        <source>November</source>
        <translation>नोभेम्बर</translation>
    </message>
    <message>
        <source>December</source>
        <translation>डिसेम्बर</translation>
    </message>
    <message>
        <source>Benefits of Rudraksh</source>
        <translation>रुद्राक्षका फाइदा</translation>
    </message>
    <message>
        <source>1.Rudraksh beads help overcome problems and difficult periods in life.</source>
        <translation>1.रुद्राक्षले जीवनका समस्या र कठिन समयबाट पार पाउन मद्दत गर्छ।</translation>
    </message>
    <message>
        <source>2.They have no negative effects like gemstones.</source>
        <translation>2.रत्नहरूको विपरीत, यसका कुनै नकारात्मक असर हुँदैनन्।</translation>
    </message>
    <message>
        <source>3.Rudraksh beads have many medicinal and spiritual properties.</source>
        <translation>3.रुद्राक्षमा धेरै औषधीय र आध्यात्मिक गुण हुन्छन्।</translation>
    </message>
    <message>
        <source>4.They have electric and magnetic properties that get enhanced when worn with metal.</source>
        <translation>4.यसमा विद्युतीय र चुम्बकीय गुण हुन्छन्, जुन धातुसँग धारण गर्दा झन् बढ्छन्।</translation>
    </message>
    <message>
        <source>5.Rudraksh beads also give you peace of mind, better concentration and have good healing powers.</source>
        <translation>5.रुद्राक्षले मनको शान्ति र राम्रो एकाग्रता पनि दिन्छ, र यसमा रोग निको पार्ने राम्रो शक्ति हुन्छ।</translation>
    </message>
    <message>
        <source>Do &apos;s  for keeping Rudraksh</source>
        <translation>रुद्राक्ष राख्दा के गर्ने</translation>
    </message>
    <message>
        <source>1.Clean them with brushes that have soft bristles.</source>
        <translation>1.नरम रौँ भएको ब्रसले यसलाई सफा गर्नुहोस्।</translation>
    </message>
    <message>
        <source>2.Oil the beads regularly with mustard oil.</source>
        <translation>2.दानाहरूमा नियमित रूपमा तोरीको तेल लगाउनुहोस्।</translation>
    </message>
    <message>
        <source>3.Keep them in a clean and holy place.</source>
        <translation>3.यसलाई सफा र पवित्र ठाउँमा राख्नुहोस्।</translation>
    </message>
    <message>
        <source>4.They are lucky and can be hung in front of homes and temple doors.</source>
        <translation>4.यो शुभ हुन्छ, र घर तथा मन्दिरका ढोकामा झुन्ड्याउन सकिन्छ।</translation>
    </message>
    <message>
        <source>5.Keep them in the holy place of worship so that the whole house is filled with positive energy.</source>
        <translation>5.यसलाई पवित्र पूजाकोठामा राख्नुहोस्, ताकि पूरै घर सकारात्मक ऊर्जाले भरियोस्।</translation>
    </message>
    <message>
        <source>Dont &apos;s  for keeping Rudraksh</source>
        <translation>रुद्राक्ष राख्दा के नगर्ने</translation>
    </message>
    <message>
        <source>1.Don&apos;t wear rudraksh beads while sleeping.</source>
        <translation>1.सुत्ने बेलामा रुद्राक्ष धारण नगर्नुहोस्।</translation>
    </message>
    <message>
        <source>2.Do not use someone else&apos;s Rudraksh mala.</source>
        <translation>2.अरू कसैको रुद्राक्ष माला प्रयोग नगर्नुहोस्।</translation>
    </message>
    <message>
        <source>3.Remove the beads while having a bath.</source>
        <translation>3.नुहाउँदा रुद्राक्ष फुकाल्नुहोस्।</translation>
    </message>
    <message>
        <source>4.Do not wear the beads like a ring on your fingers.</source>
        <translation>4.रुद्राक्षलाई औँठीजस्तो औँलामा धारण नगर्नुहोस्।</translation>
    </message>
    <message>
        <source>5.The rosary beads used for chanting mantra should not be worn on the body.</source>
        <translation>5.मन्त्र जपका लागि प्रयोग गरिने जपमाला शरीरमा धारण गर्नु हुँदैन।</translation>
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
        <translation>रातो</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>मङ्गलबार</translation>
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
        <translation>चार्ली च्याप्लिन, भिन्सेन्ट भ्यान गग, ज्याकी च्यान, क्वेन्टिन टारान्टिनो, फ्रान्सिस फोर्ड कपोला</translation>
    </message>
    <message>
        <source>You may be pioneers in your fields and you like to be the first one to try what others only talk about. You are brave, direct and full of energy, and you meet a challenge head on rather than waiting for it to pass. When a plan needs someone to take the lead, you step forward without being asked, and your confidence gives the people around you the courage to follow. You are honest to a fault and say what you mean, so others always know where they stand with you. You act quickly, you recover from setbacks fast and you rarely hold a grudge for long. Your enthusiasm is catching, and a dull room comes alive when you walk in. You are generous with your time and will fight hard for a friend or a cause that you believe in.</source>
        <translation>तपाईं आफ्नो क्षेत्रमा अग्रणी हुन सक्नुहुन्छ, र अरूले कुरा मात्र गर्ने काम सबैभन्दा पहिले गरेर हेर्न तपाईंलाई मन पर्छ। तपाईं साहसी, स्पष्टवक्ता र ऊर्जाले भरिपूर्ण हुनुहुन्छ, र चुनौती टर्ने प्रतीक्षा गर्नुको सट्टा त्यसको डटेर सामना गर्नुहुन्छ। कुनै योजनालाई नेतृत्व चाहिँदा तपाईं कसैले नभनी आफैँ अघि सर्नुहुन्छ, र तपाईंको आत्मविश्वासले वरिपरिका मानिसहरूलाई तपाईंको पछि लाग्ने साहस दिन्छ। तपाईं अत्यन्तै इमानदार हुनुहुन्छ र मनमा जे छ त्यही भन्नुहुन्छ, त्यसैले तपाईंको नजरमा आफ्नो स्थान के हो भन्ने अरूलाई सधैँ थाहा हुन्छ। तपाईं छिटो काम गर्नुहुन्छ, असफलताबाट चाँडै तङ्ग्रिनुहुन्छ, र कसैप्रति लामो समयसम्म मनमा रिस पाल्नुहुन्न। तपाईंको उत्साह अरूमा पनि सर्छ, र तपाईं आइपुग्नासाथ नीरस जमघटमा पनि रौनक आउँछ। तपाईं अरूका लागि खुला मनले समय दिनुहुन्छ, र कुनै साथी वा आफूले विश्वास गरेको उद्देश्यका लागि पूरा शक्तिले लड्नुहुन्छ।</translation>
    </message>
    <message>
        <source>You may be arrogant and domineering. You like to have your own way and can grow impatient when others do not keep up with you. Your quick temper flares without warning, and you may say hurtful things in the heat of the moment that you soon forget but others remember for years. You tend to start many new projects with great energy and lose interest long before they are finished. You can be reckless, rushing into decisions without weighing the risks, and you do not like to be told that you were wrong. At times you put your own needs first and forget to ask how the people close to you are feeling.</source>
        <translation>तपाईं अहङ्कारी र अरूमाथि हावी हुने स्वभावको हुन सक्नुहुन्छ। तपाईंलाई आफ्नै मनको गर्न मन पर्छ, र अरूले तपाईंको गतिमा साथ दिन नसक्दा तपाईं अधीर हुनुहुन्छ। तपाईंको रिस कुनै चेतावनीबिना भड्किन्छ, र रिसको झोकमा तपाईं यस्ता चोट लाग्ने कुरा भन्न सक्नुहुन्छ, जुन तपाईं चाँडै बिर्सनुहुन्छ तर अरूले वर्षौँसम्म सम्झिरहन्छन्। तपाईं ठूलो जोसका साथ धेरै नयाँ काम सुरु गर्नुहुन्छ, तर ती पूरा हुनुभन्दा धेरै अघि नै तपाईंको रुचि हराउँछ। तपाईं दुस्साहसी हुन सक्नुहुन्छ, जोखिम नतौली हतारमा निर्णय गर्नुहुन्छ, र तपाईंको गल्ती थियो भनेर कसैले भनेको तपाईंलाई मन पर्दैन। कहिलेकाहीँ तपाईं आफ्ना आवश्यकतालाई सबैभन्दा अगाडि राख्नुहुन्छ, र आफ्ना नजिकका मानिसहरूलाई कस्तो लागिरहेको छ भनेर सोध्न बिर्सनुहुन्छ।</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>वृष</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>पृथ्वी</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>हरियो</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>शुक्रबार</translation>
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
        <translation>अड्री हेपबर्न, जर्ज क्लुनी, डेभिड बेकह्याम, कार्ल मार्क्स, मार्क जुकरबर्ग</translation>
    </message>
    <message>
        <source>You are patient and enduring in nature. Once you set your heart on a goal, you work towards it steadily and do not give up when things get tough. You are dependable, and friends and colleagues know that a promise from you is kept. You value security and comfort, and you build your home into a warm and welcoming place where others like to spend time. You have a fine sense of beauty and enjoy good food, music, art and the simple pleasures of nature. You are practical with money and careful with your resources, so you are rarely unprepared. You are loyal and affectionate in love, and your calm presence steadies the people around you in difficult times. You think things through before you act, and your sound judgment is often sought by others.</source>
        <translation>तपाईं स्वभावले धैर्यवान् र सहनशील हुनुहुन्छ। एक पटक कुनै लक्ष्यमा मन लगाएपछि तपाईं निरन्तर त्यसतर्फ काम गर्नुहुन्छ, र परिस्थिति कठिन हुँदा पनि हार मान्नुहुन्न। तपाईं भरपर्दो हुनुहुन्छ, र तपाईंले गरेको वाचा पूरा हुन्छ भन्ने कुरा तपाईंका साथी र सहकर्मीलाई थाहा छ। तपाईं सुरक्षा र सुख-सुविधालाई महत्त्व दिनुहुन्छ, र आफ्नो घरलाई यस्तो न्यानो र स्वागतयोग्य ठाउँ बनाउनुहुन्छ जहाँ अरूलाई पनि समय बिताउन मन पर्छ। तपाईंमा सौन्दर्यको राम्रो पारख छ, र तपाईं मीठो भोजन, सङ्गीत, कला र प्रकृतिका सरल आनन्दहरूको रमाइलो लिनुहुन्छ। पैसाको मामिलामा तपाईं व्यावहारिक हुनुहुन्छ र आफ्ना साधनहरू होसियारीपूर्वक प्रयोग गर्नुहुन्छ, त्यसैले तपाईं विरलै तयारीविना भेटिनुहुन्छ। प्रेममा तपाईं वफादार र स्नेही हुनुहुन्छ, र कठिन समयमा तपाईंको शान्त उपस्थितिले वरिपरिका मानिसहरूलाई सम्हाल्छ। तपाईं केही गर्नुअघि राम्ररी सोचविचार गर्नुहुन्छ, र अरूहरू प्रायः तपाईंको विवेकपूर्ण सल्लाह लिन आउँछन्।</translation>
    </message>
    <message>
        <source>You are very stubborn and inflexible. Once you have made up your mind, it is almost impossible to change it, even when the facts are against you. You dislike change and may cling to old habits long after they have stopped serving you. You can be possessive of the people and things you love, and jealousy may easily creep in. At times you enjoy your comforts so much that you become lazy or overindulgent.</source>
        <translation>तपाईं निकै जिद्दी र अडिग हुनुहुन्छ। एक पटक मन बनाइसकेपछि, तथ्यहरू तपाईंको विपक्षमा भए पनि त्यसलाई बदल्न लगभग असम्भव हुन्छ। तपाईंलाई परिवर्तन मन पर्दैन, र पुराना बानीहरू काम नलाग्ने भइसकेपछि पनि लामो समयसम्म तपाईं तिनमा टाँसिइरहन सक्नुहुन्छ। तपाईंले माया गर्ने मानिस र वस्तुहरूमाथि तपाईं आफ्नो अधिकार जमाउन सक्नुहुन्छ, र मनमा सजिलै ईर्ष्या पस्न सक्छ। कहिलेकाहीँ तपाईं सुख-सुविधामा यति रमाउनुहुन्छ कि अल्छी बन्नुहुन्छ वा हरेक कुरामा अति गर्नुहुन्छ।</translation>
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
        <translation>पहेँलो</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>बुधबार</translation>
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
        <translation>कुम्भ, तुला</translation>
    </message>
    <message>
        <source>Marilyn Monroe, John F. Kennedy, Angelina Jolie, Frank Lloyd Wright, Helena Bonham Carter</source>
        <translation>मर्लिन मुनरो, जोन एफ. केनेडी, एन्जेलिना जोली, फ्र्याङ्क लोयड राइट, हेलेना बोनहम कार्टर</translation>
    </message>
    <message>
        <source>You are very adjusting in nature and have a gift for fitting in wherever life takes you. You are curious about everything, you learn quickly and you can talk easily with people from every walk of life. Your mind is sharp and lively, and you enjoy puzzles, books, games, news and ideas of every kind. You are witty and entertaining company, and your sense of humor brightens any gathering. You can handle several tasks at once and switch between them without losing the thread. You are a natural communicator, so writing, teaching, selling and speaking come easily to you. You stay young at heart whatever your age, and you are always ready to try a new place, a new skill or a new friendship. Your versatility makes you a great help in any team.</source>
        <translation>तपाईं स्वभावले निकै मिलेर बस्ने हुनुहुन्छ, र जीवनले जहाँ लगे पनि त्यहाँ घुलमिल हुने सीप तपाईंमा छ। तपाईंलाई हरेक कुराबारे जान्ने उत्सुकता हुन्छ, तपाईं छिटो सिक्नुहुन्छ, र जीवनका हरेक क्षेत्रका मानिसहरूसँग सहजै कुरा गर्न सक्नुहुन्छ। तपाईंको दिमाग तीक्ष्ण र फुर्तिलो छ, र तपाईंलाई पहेली, किताब, खेल, समाचार र हर प्रकारका विचारहरू मन पर्छन्। तपाईं हाजिरजवाफ हुनुहुन्छ र तपाईंको सङ्गत रमाइलो हुन्छ, र तपाईंको हास्यबोधले जुनसुकै जमघटलाई रौनक दिन्छ। तपाईं एकैपटक धेरै काम सम्हाल्न सक्नुहुन्छ, र सिलसिला नटुटाई एउटाबाट अर्कोमा जान सक्नुहुन्छ। सञ्चारको कला तपाईंमा स्वाभाविक छ, त्यसैले लेख्ने, पढाउने, बेच्ने र बोल्ने काम तपाईंका लागि सजिलो हुन्छ। उमेर जति भए पनि तपाईं मनले सधैँ जवान रहनुहुन्छ, र नयाँ ठाउँ, नयाँ सीप वा नयाँ मित्रता आजमाउन सधैँ तयार हुनुहुन्छ। तपाईंको बहुमुखी प्रतिभा कुनै पनि टोलीका लागि ठूलो सहयोग बन्छ।</translation>
    </message>
    <message>
        <source>You are inconsistent in your performance. On one day you shine, and on the next your attention has drifted somewhere else. You get bored easily and may leave tasks half done when something more interesting comes along. You can be restless and nervous, and you find it hard to sit still or to settle on one course. Your quick tongue sometimes runs ahead of your thoughts, and you may gossip or exaggerate to make a story sound better. People may find you hard to pin down, because your opinions and plans change so often.</source>
        <translation>तपाईंको काममा एकरूपता हुँदैन। कुनै दिन तपाईं खुब चम्किनुहुन्छ, तर भोलिपल्टै तपाईंको ध्यान अन्तै कतै भड्किसकेको हुन्छ। तपाईं छिट्टै दिक्क हुनुहुन्छ, र अझ रोचक कुरा सामुन्ने आउनासाथ काम आधा छोड्न सक्नुहुन्छ। तपाईं बेचैन र आत्तिने स्वभावको हुन सक्नुहुन्छ, र एकै ठाउँमा स्थिर बस्न वा एउटै बाटोमा टिकिरहन तपाईंलाई गाह्रो हुन्छ। कहिलेकाहीँ तपाईंको जिब्रो तपाईंका विचारभन्दा अगाडि दौडन्छ, र कथालाई अझ रमाइलो बनाउन तपाईं गफ गर्न वा बढाइचढाइ गरेर भन्न सक्नुहुन्छ। तपाईंका विचार र योजनाहरू बारम्बार बदलिने भएकाले मानिसहरूका लागि तपाईंलाई बुझ्न गाह्रो हुन सक्छ।</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>कर्कट</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>जल</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>चन्द्रमा</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>रुपौलो</translation>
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
        <translation>टम ह्याङ्क्स, टम क्रुज, राजकुमारी डायना, फ्रिडा काह्लो, सिल्भेस्टर स्टेलोन</translation>
    </message>
    <message>
        <source>You are very sensitive in nature and generally sense what others feel before they say a word. You are loving and protective, and your family and home mean more to you than anything else. You remember birthdays, cook for friends who are unwell and keep in touch with people long after others would have drifted away. You are loyal, and once someone has earned your trust you stand by them through thick and thin. Your imagination is rich, and you often have a talent for cooking, writing, music or anything that lets your feelings show. You have a very strong memory and a love of history, old photographs and family traditions. You are careful with money and like to save for a rainy day. Although you can seem shy at first, you have great inner strength, and you are at your best when someone you love needs your help. Your kindness makes people feel safe with you.</source>
        <translation>तपाईं स्वभावले निकै संवेदनशील हुनुहुन्छ, र अरूले एक शब्द बोल्नुअघि नै उनीहरूको मनको कुरा प्रायः थाहा पाउनुहुन्छ। तपाईं मायालु हुनुहुन्छ र आफ्नाहरूको रक्षा गर्नुहुन्छ, र तपाईंका लागि परिवार र घरभन्दा ठूलो केही छैन। तपाईंलाई सबैको जन्मदिन याद रहन्छ, बिरामी साथीहरूका लागि तपाईं खाना पकाउनुहुन्छ, र जोसँग अरूले कहिलेको सम्पर्क तोडिसक्थे, त्यस्ता मानिसहरूसँग पनि तपाईं लामो समयसम्म सम्पर्क राखिरहनुहुन्छ। तपाईं वफादार हुनुहुन्छ, र एक पटक कसैले तपाईंको विश्वास जितेपछि सुख-दुःख दुवैमा तपाईं उसको साथ दिनुहुन्छ। तपाईंको कल्पनाशक्ति समृद्ध छ, र प्रायः तपाईंमा खाना पकाउने, लेख्ने, सङ्गीत वा आफ्ना भावना प्रकट गर्न दिने जुनसुकै कलाको प्रतिभा हुन्छ। तपाईंको स्मरणशक्ति निकै तेज छ, र तपाईंलाई इतिहास, पुराना तस्बिर र पारिवारिक परम्पराप्रति लगाव छ। पैसाको मामिलामा तपाईं होसियार हुनुहुन्छ, र नराम्रो दिनका लागि बचत गर्न रुचाउनुहुन्छ। सुरुमा तपाईं लजालु देखिनुभए पनि तपाईंमा ठूलो आन्तरिक शक्ति छ, र तपाईंको कुनै प्रियजनलाई तपाईंको सहयोग चाहिँदा तपाईंको सबैभन्दा राम्रो रूप देखिन्छ। तपाईंको दयालुपनले गर्दा मानिसहरू तपाईंसँग सुरक्षित महसुस गर्छन्।</translation>
    </message>
    <message>
        <source>You are very moody and do not stand criticism well. Your feelings change like the tides, and the people around you cannot always tell which mood they will meet. You take even small remarks to heart and may brood over them for many days instead of speaking up. When you feel hurt, you retreat into your shell and go quiet, which leaves others guessing. You can be overprotective and clingy with those you love, and you may find it hard to let your children or friends make their own choices. You also tend to hold on to the past and find it difficult to forgive and forget.</source>
        <translation>तपाईं निकै मुडी हुनुहुन्छ, र आलोचना राम्ररी सहन सक्नुहुन्न। तपाईंका भावनाहरू ज्वारभाटाझैँ उठ्छन् र झर्छन्, र आज तपाईंको कुन मुड देख्न पाइने हो भनेर वरिपरिका मानिसहरूले सधैँ अनुमान गर्न सक्दैनन्। साना-साना टिप्पणीलाई पनि तपाईं मनमा लिनुहुन्छ, र खुलेर भन्नुको सट्टा धेरै दिनसम्म मनमनै कुँडिइरहन सक्नुहुन्छ। चोट पुग्दा तपाईं आफ्नो खोलभित्र पसेर चुप लाग्नुहुन्छ, जसले गर्दा अरूहरू अड्कल मात्र काटिरहन्छन्। आफ्ना प्रियजनको तपाईं आवश्यकताभन्दा बढी रखवारी गर्न र उनीहरूलाई टाँसिरहन सक्नुहुन्छ, र आफ्ना छोराछोरी वा साथीहरूलाई आफ्ना निर्णय आफैँ गर्न दिन तपाईंलाई गाह्रो लाग्न सक्छ। तपाईं अतीतलाई पनि समातिरहनुहुन्छ, र माफ गरेर बिर्सन तपाईंलाई कठिन हुन्छ।</translation>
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
        <translation>सुनौलो</translation>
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
        <translation>बराक ओबामा, म्याडोना, नेपोलियन बोनापार्ट, मिक जगर, ह्विटनी ह्युस्टन, एन्डी वारहोल</translation>
    </message>
    <message>
        <source>You are leaders and have a magnetic personality. People notice you the moment you walk into a room, and you enjoy being at the center of things. You are warmhearted and generous, and you love to share your good fortune with friends and family. You are confident and proud, and you carry yourself with a natural dignity that others respect. When a group needs direction, you take charge and organize everyone with ease, and you are happy to take responsibility when things go wrong. You are creative and playful, with a flair for drama, fashion, art and performance. You are loyal to the people you love and protect them fiercely. Your optimism lifts the spirits of everyone around you, and you rarely stay down for long after a setback. You have big dreams and the energy and courage to chase them. You are honest and open, you dislike pettiness and you prefer to see the best in people. Praise inspires you to do even better, and your enthusiasm can turn an ordinary day into a celebration for all.</source>
        <translation>तपाईं नेतृत्व गर्ने मानिस हुनुहुन्छ, र तपाईंको व्यक्तित्व चुम्बकीय छ। तपाईं कुनै कोठामा पाइला राख्नासाथ मानिसहरूको ध्यान तपाईंतर्फ जान्छ, र हरेक कुराको केन्द्रमा रहन तपाईंलाई रमाइलो लाग्छ। तपाईं न्यानो मनका र उदार हुनुहुन्छ, र आफ्नो सौभाग्य साथी र परिवारसँग बाँड्न तपाईंलाई धेरै मन पर्छ। तपाईं आत्मविश्वासी र स्वाभिमानी हुनुहुन्छ, र तपाईंको व्यवहारमा एक स्वाभाविक गरिमा छ, जसको अरूले सम्मान गर्छन्। कुनै समूहलाई दिशा चाहिँदा तपाईं कमान सम्हालेर सबैलाई सजिलै सङ्गठित गर्नुहुन्छ, र केही बिग्रिँदा जिम्मेवारी लिन पनि तयार हुनुहुन्छ। तपाईं सिर्जनशील र चञ्चल हुनुहुन्छ, र नाटक, फेसन, कला र मञ्च प्रस्तुतिमा तपाईंको विशेष प्रतिभा छ। तपाईं आफ्ना प्रियजनप्रति वफादार हुनुहुन्छ र पूरा शक्तिले उनीहरूको रक्षा गर्नुहुन्छ। तपाईंको आशावादले वरिपरिका सबैको मनोबल बढाउँछ, र कुनै धक्कापछि तपाईं लामो समय निराश रहनुहुन्न। तपाईंका सपना ठूला छन्, र तिनलाई पूरा गर्ने ऊर्जा र साहस पनि तपाईंमा छ। तपाईं इमानदार र खुला मनका हुनुहुन्छ, तुच्छता तपाईंलाई मन पर्दैन, र मानिसहरूमा राम्रो पक्ष नै हेर्न रुचाउनुहुन्छ। प्रशंसाले तपाईंलाई अझ राम्रो गर्ने प्रेरणा दिन्छ, र तपाईंको उत्साहले साधारण दिनलाई पनि सबैका लागि उत्सव बनाउन सक्छ।</translation>
    </message>
    <message>
        <source>You have a violent temper. When your pride is wounded, you can roar with anger and say things that are hard to take back. You love attention and may sulk when someone else is in the spotlight. You can be vain and bossy, and you may expect others to follow your lead without question. You find it very hard to admit a mistake, and criticism stings you more than you like to show. At times you spend too freely on luxuries to impress others. You can be arrogant and may look down on people you think are beneath you. Your need for admiration can make you easy prey for flatterers, and you may ignore sound advice from those who are honest with you.</source>
        <translation>तपाईंको रिस निकै चर्को छ। तपाईंको स्वाभिमानमा चोट पुग्दा तपाईं रिसले गर्जन सक्नुहुन्छ, र फिर्ता लिन गाह्रो हुने कुरा भनिदिनुहुन्छ। तपाईंलाई सबैको ध्यान आफूतिर तान्न धेरै मन पर्छ, र अरू कोही चर्चामा हुँदा तपाईं रिसाउन सक्नुहुन्छ। तपाईं आत्ममुग्ध र हुकुम चलाउने हुन सक्नुहुन्छ, र अरूले कुनै प्रश्नबिना तपाईंको पछि लागून् भन्ने अपेक्षा गर्न सक्नुहुन्छ। आफ्नो गल्ती स्वीकार्न तपाईंलाई निकै गाह्रो हुन्छ, र आलोचना तपाईंले देखाउनुभन्दा धेरै बढी तपाईंलाई बिझाउँछ। कहिलेकाहीँ अरूलाई प्रभावित पार्न तपाईं विलासका वस्तुमा खुला हातले खर्च गर्नुहुन्छ। तपाईं घमण्डी हुन सक्नुहुन्छ, र आफूभन्दा तल ठानेका मानिसहरूलाई हेय दृष्टिले हेर्न सक्नुहुन्छ। प्रशंसा पाउने तपाईंको चाहनाले तपाईंलाई चाप्लुसी गर्नेहरूको सजिलो सिकार बनाउन सक्छ, र तपाईंसँग सत्य बोल्नेहरूको राम्रो सल्लाहलाई तपाईं बेवास्ता गर्न सक्नुहुन्छ।</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>कन्या</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>निलो</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>नीलम</translation>
    </message>
    <message>
        <source>Capricorn, Taurus</source>
        <translation>मकर, वृष</translation>
    </message>
    <message>
        <source>Michael Jackson, Freddie Mercury, Keanu Reeves, Sean Connery, Warren Buffett</source>
        <translation>माइकल ज्याक्सन, फ्रेडी मर्करी, किआनु रिभ्स, सन कनरी, वारेन बफेट</translation>
    </message>
    <message>
        <source>You are very modest by nature. You do your work quietly and very well, and you seldom ask for praise. You have a sharp eye for detail and notice the small errors that others miss. You are practical, organized and reliable, and you like to plan ahead so that nothing is left to chance. You enjoy being useful and are always ready to help a friend solve a problem. You care about health, cleanliness and order, and your home and desk are always tidy. Your clear mind and good judgment make others value your advice.</source>
        <translation>तपाईं स्वभावले निकै विनम्र हुनुहुन्छ। तपाईं आफ्नो काम चुपचाप र निकै राम्ररी गर्नुहुन्छ, र विरलै प्रशंसाको अपेक्षा राख्नुहुन्छ। सानातिना कुरामा तपाईंको तीखो नजर हुन्छ, र अरूको नजरबाट छुट्ने साना गल्तीहरू पनि तपाईं समात्नुहुन्छ। तपाईं व्यावहारिक, व्यवस्थित र भरपर्दो हुनुहुन्छ, र केही पनि संयोगको भरमा नछोडियोस् भनेर पहिल्यै योजना बनाउन रुचाउनुहुन्छ। अरूको काम आउन तपाईंलाई मन पर्छ, र कुनै साथीको समस्या समाधान गर्न मद्दत गर्न तपाईं सधैँ तयार हुनुहुन्छ। तपाईं स्वास्थ्य, सरसफाइ र व्यवस्थाको ख्याल राख्नुहुन्छ, र तपाईंको घर र टेबल सधैँ सफा-सुग्घर हुन्छन्। तपाईंको स्पष्ट सोच र राम्रो विवेकले गर्दा अरूहरू तपाईंको सल्लाहलाई महत्त्व दिन्छन्।</translation>
    </message>
    <message>
        <source>Your need for neatness may make them fussy and hard to please. You can be overcritical of yourself and others, pointing out small faults when a kind word would help more. You worry a great deal, often about things that never happen. You find it hard to relax until every detail is right, and you may fuss too much over your health.</source>
        <translation>सफाइ र सुव्यवस्थाप्रतिको तपाईंको आग्रहले तपाईंलाई हरेक कुरामा खोट लगाउने बनाउन सक्छ, र तपाईंलाई खुसी पार्न सजिलो हुँदैन। तपाईं आफ्नो र अरूको आवश्यकताभन्दा बढी आलोचना गर्न सक्नुहुन्छ, र जहाँ दुई मीठा शब्दले बढी काम गर्थे, त्यहाँ पनि साना-साना कमी औँल्याउन थाल्नुहुन्छ। तपाईं धेरै चिन्ता गर्नुहुन्छ, र प्रायः कहिल्यै नहुने कुराहरूको। हरेक सानो कुरा ठीक नभएसम्म तपाईं ढुक्क हुन सक्नुहुन्न, र आफ्नो स्वास्थ्यबारे पनि आवश्यकताभन्दा बढी चिन्तित रहन सक्नुहुन्छ।</translation>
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
        <translation>कुम्भ, मिथुन</translation>
    </message>
    <message>
        <source>Mahatma Gandhi, John Lennon, Serena Williams, Oscar Wilde, Margaret Thatcher</source>
        <translation>महात्मा गान्धी, जोन लेनन, सेरेना विलियम्स, अस्कर वाइल्ड, मार्गरेट थ्याचर</translation>
    </message>
    <message>
        <source>You are highly diplomatic individuals. You have a gift for seeing both sides of a question, and you can calm a quarrel with a few well-chosen words. You love peace, harmony and fairness, and you cannot bear to see anyone treated unjustly. You are charming and sociable, and you make new friends easily wherever you go. You have refined taste and a strong sense of beauty, so art, music, design and fashion bring you real joy. You are romantic at heart and believe in true partnership, giving as much as you receive. You are gracious, polite and thoughtful, and people feel at ease in your company. You work best with others, and your talent for cooperation makes you a valued partner in love, friendship and business.</source>
        <translation>तपाईं अत्यन्त व्यवहारकुशल व्यक्ति हुनुहुन्छ। कुनै पनि प्रश्नका दुवै पक्ष देख्ने खुबी तपाईंमा छ, र सोचविचार गरेर छानिएका केही शब्दले नै तपाईं कुनै झगडा शान्त पार्न सक्नुहुन्छ। तपाईंलाई शान्ति, सामञ्जस्य र न्याय प्रिय छ, र कसैमाथि अन्याय भएको देख्न तपाईं सहन सक्नुहुन्न। तपाईं आकर्षक र मिलनसार हुनुहुन्छ, र जहाँ गए पनि सजिलै नयाँ साथी बनाउनुहुन्छ। तपाईंको रुचि परिष्कृत छ र तपाईंमा सौन्दर्यको गहिरो बोध छ, त्यसैले कला, सङ्गीत, डिजाइन र फेसनले तपाईंलाई साँचो आनन्द दिन्छन्। तपाईं मनले रोमान्टिक हुनुहुन्छ र साँचो साझेदारीमा विश्वास गर्नुहुन्छ, जसमा तपाईं जति पाउनुहुन्छ, त्यति नै दिनुहुन्छ पनि। तपाईं शालीन, विनम्र र विचारशील हुनुहुन्छ, र मानिसहरू तपाईंको सङ्गतमा सहज महसुस गर्छन्। तपाईं अरूसँग मिलेर सबैभन्दा राम्रो काम गर्नुहुन्छ, र सहकार्यको तपाईंको यो प्रतिभाले तपाईंलाई प्रेम, मित्रता र व्यवसायमा एक मूल्यवान् साथी बनाउँछ।</translation>
    </message>
    <message>
        <source>You cannot take make decisions for themselves. You weigh every choice for so long that the moment to act may pass you by. You dislike conflict so much that you may agree with everyone just to keep the peace, even when you feel differently. You can be easily influenced and may depend too much on the good opinion of others. At times you may seem vain or superficial.</source>
        <translation>तपाईं आफ्ना लागि आफैँ निर्णय लिन सक्नुहुन्न। तपाईं हरेक विकल्पलाई यति लामो समयसम्म तौलिरहनुहुन्छ कि काम गर्ने सही समय नै गुज्रिन सक्छ। तपाईं द्वन्द्वबाट यति टाढा रहन चाहनुहुन्छ कि मनमा फरक विचार भए पनि शान्ति कायम राख्नकै लागि सबैको हो-मा-हो मिलाउन सक्नुहुन्छ। तपाईं सजिलै अरूको प्रभावमा पर्न सक्नुहुन्छ, र अरूले तपाईंबारे राम्रो सोचून् भन्ने कुरामा आवश्यकताभन्दा बढी निर्भर रहन सक्नुहुन्छ। कहिलेकाहीँ तपाईं आत्ममुग्ध वा सतही देखिन सक्नुहुन्छ।</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>वृश्चिक</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>प्लुटो र मङ्गल</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>मरुन र कालो</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>टोपाज</translation>
    </message>
    <message>
        <source>Cancer, Pisces</source>
        <translation>कर्कट, मीन</translation>
    </message>
    <message>
        <source>Pablo Picasso, Bill Gates, Leonardo DiCaprio, Julia Roberts, Hillary Clinton</source>
        <translation>पाब्लो पिकासो, बिल गेट्स, लियोनार्डो डिक्याप्रियो, जुलिया रोबर्ट्स, हिलारी क्लिन्टन</translation>
    </message>
    <message>
        <source>You are intense and passionate in everything you do. When you commit to a goal, a friend or a partner, you give it your whole heart. You are determined and resourceful, and obstacles only make you more resolved to succeed. You have sharp instincts and can see through pretense, so people find it hard to hide the truth from you. You are loyal and protective, and you never forget kindness. You keep secrets faithfully, which is why others trust you with their deepest worries. You are wonderfully resilient and can rebuild your life after a loss that would defeat others. Your magnetic charm and quiet confidence draw many people to you. You are brave in a crisis and stay calm when others panic.</source>
        <translation>तपाईं हरेक काम पूरा गहिराइ र जोसका साथ गर्नुहुन्छ। कुनै लक्ष्य, साथी वा जीवनसाथीप्रति समर्पित हुँदा तपाईं पूरा मनले समर्पित हुनुहुन्छ। तपाईं दृढ निश्चयी र साधनसम्पन्न हुनुहुन्छ, र बाधाहरूले सफल हुने तपाईंको सङ्कल्पलाई झन् बलियो मात्र बनाउँछन्। तपाईंको अन्तःप्रेरणा तीखो छ र तपाईं देखावटीपनभित्रको सत्य देख्न सक्नुहुन्छ, त्यसैले मानिसहरूलाई तपाईंबाट सत्य लुकाउन गाह्रो हुन्छ। तपाईं वफादार हुनुहुन्छ, आफ्नाहरूको रक्षा गर्नुहुन्छ, र कसैको उपकार कहिल्यै बिर्सनुहुन्न। तपाईं अरूका गोप्य कुरा इमानदारीपूर्वक आफूसम्म राख्नुहुन्छ, त्यसैले मानिसहरू आफ्ना गहिरा चिन्ता पनि भरोसाका साथ तपाईंलाई सुनाउँछन्। तपाईंमा गजबको जुझारुपन छ, र अरूलाई भाँचिदिने क्षतिपछि पनि तपाईं आफ्नो जीवन फेरि उभ्याउन सक्नुहुन्छ। तपाईंको चुम्बकीय आकर्षण र शान्त आत्मविश्वासले धेरै मानिसहरूलाई तपाईंतर्फ तान्छ। सङ्कटमा तपाईं साहस देखाउनुहुन्छ, र अरू आत्तिँदा पनि तपाईं शान्त रहनुहुन्छ।</translation>
    </message>
    <message>
        <source>Your bluntness may hurt a lot of people. You say exactly what you think, and you do not always notice the wounds you leave behind. You can be fiercely jealous and possessive, and you find it hard to trust others fully. When someone crosses you, you may hold a grudge for years and wait for the chance to get even. You tend to be secretive and suspicious, keeping your own feelings hidden while probing into the feelings of others. Your strong will can sometimes turn into a need to control every situation.</source>
        <translation>तपाईंको मुखछाडापनले धेरै मानिसलाई चोट दिन सक्छ। तपाईं जे सोच्नुहुन्छ ठ्याक्कै त्यही भनिदिनुहुन्छ, र पछाडि कति घाउ छोडेर जानुभयो भन्ने तपाईंले सधैँ ख्याल गर्नुहुन्न। तपाईं अत्यन्त ईर्ष्यालु हुन सक्नुहुन्छ र आफ्नाहरूमाथि पूरा अधिकार जमाउनुहुन्छ, र अरूलाई पूर्ण रूपमा विश्वास गर्न तपाईंलाई गाह्रो हुन्छ। कसैले तपाईंको बिगार गर्दा तपाईं वर्षौँसम्म मनमा रिस पालेर बदला लिने मौकाको प्रतीक्षा गर्न सक्नुहुन्छ। तपाईं रहस्यमय र शङ्कालु स्वभावको हुनुहुन्छ, आफ्ना भावना लुकाएर राख्नुहुन्छ र अरूको मनको थाहा लिइरहनुहुन्छ। तपाईंको दृढ इच्छाशक्ति कहिलेकाहीँ हरेक परिस्थितिलाई आफ्नो नियन्त्रणमा राख्ने जिद्दीमा बदलिन सक्छ।</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>धनु</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>बैजनी</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>बिहीबार</translation>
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
        <translation>वाल्ट डिज्नी, विन्स्टन चर्चिल, मार्क ट्वेन, टेलर स्विफ्ट, फ्र्याङ्क सिनात्रा, जिमी हेन्ड्रिक्स, एमिली डिकिन्सन</translation>
    </message>
    <message>
        <source>You are a happy go lucky lot who believe that tomorrow will be even better than today. You are cheerful, optimistic and full of fun, and your laughter is easy to catch. You love freedom and adventure, and you would rather travel to a new country than sit quietly at home. You are curious about other cultures, religions and ideas, and you enjoy learning for its own sake. You are honest and frank, and people value your straight answers. You are generous and broad-minded, and you accept others as they are without trying to change them. You have a strong sense of justice and will speak up when something is wrong. Sport, music, the outdoors and animals often bring you great happiness. You make new friends quickly, and your enthusiasm inspires others to aim higher. Even when luck turns against you, you pick yourself up, smile and move on to the next great adventure.</source>
        <translation>तपाईं मस्तमौला स्वभावका मानिस हुनुहुन्छ, जो आउने भोलि आजभन्दा पनि राम्रो हुनेछ भन्ने विश्वास गर्नुहुन्छ। तपाईं हँसिलो, आशावादी र रमाइलोले भरिपूर्ण हुनुहुन्छ, र तपाईंको हाँसोले अरूलाई पनि हँसाउँछ। तपाईंलाई स्वतन्त्रता र साहसिक यात्रा मन पर्छ, र घरमा चुपचाप बस्नुभन्दा कुनै नयाँ देशको यात्रामा निस्कन तपाईं रुचाउनुहुन्छ। अन्य संस्कृति, धर्म र विचारहरूबारे जान्ने जिज्ञासा तपाईंमा छ, र केवल सिक्नुको आनन्दका लागि तपाईं सिक्नुहुन्छ। तपाईं इमानदार र स्पष्टवक्ता हुनुहुन्छ, र मानिसहरू तपाईंका सोझा उत्तरको कदर गर्छन्। तपाईं उदार र फराकिलो विचारका हुनुहुन्छ, र अरूलाई बदल्ने प्रयास नगरी उनीहरू जस्ता छन् त्यस्तै स्वीकार्नुहुन्छ। तपाईंमा न्यायको गहिरो भावना छ, र केही गलत हुँदा तपाईं आवाज उठाउनुहुन्छ। खेलकुद, सङ्गीत, खुला प्रकृति र जनावरहरूले तपाईंलाई प्रायः ठूलो खुसी दिन्छन्। तपाईं छिट्टै नयाँ साथी बनाउनुहुन्छ, र तपाईंको उत्साहले अरूलाई उच्च लक्ष्य राख्न प्रेरित गर्छ। भाग्यले साथ नदिँदा पनि तपाईं आफूलाई सम्हाल्नुहुन्छ, मुस्कुराउनुहुन्छ र अर्को ठूलो साहसिक यात्रातर्फ लाग्नुहुन्छ।</translation>
    </message>
    <message>
        <source>You may be too outspoken for your own good. You often blurt out the truth without thinking how it will land, and you may hurt someone you care about. You can be restless and careless, promising much more than you can deliver. You dislike routine and commitment, so you may walk away when things become serious. At times you take needless risks with your money, health or safety.</source>
        <translation>तपाईं आवश्यकताभन्दा बढी स्पष्टवक्ता हुन सक्नुहुन्छ, जसले गर्दा कहिलेकाहीँ तपाईंकै हानि हुन्छ। त्यसको के असर पर्छ भनेर नसोची तपाईं प्रायः सत्य भनिदिनुहुन्छ, र यसले तपाईंको कुनै प्रियजनलाई चोट दिन सक्छ। तपाईं बेचैन र लापरबाह हुन सक्नुहुन्छ, र पूरा गर्न सक्नेभन्दा धेरै बढी वाचा गर्नुहुन्छ। तपाईंलाई बाँधिएको दिनचर्या र प्रतिबद्धता मन पर्दैन, त्यसैले कुरा गम्भीर हुनासाथ तपाईं पछि हट्न सक्नुहुन्छ। कहिलेकाहीँ तपाईं आफ्नो पैसा, स्वास्थ्य वा सुरक्षालाई लिएर अनावश्यक जोखिम मोल्नुहुन्छ।</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>मकर</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>खैरो</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>शनिबार</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>रक्तमणि</translation>
    </message>
    <message>
        <source>Taurus, Virgo</source>
        <translation>वृष, कन्या</translation>
    </message>
    <message>
        <source>Martin Luther King Jr., Elvis Presley, Stephen Hawking, David Bowie, J. R. R. Tolkien, Mel Gibson, Tiger Woods</source>
        <translation>मार्टिन लुथर किङ जुनियर, एल्भिस प्रेस्ली, स्टिफन हकिङ, डेभिड बोवी, जे. आर. आर. टोल्किन, मेल गिब्सन, टाइगर वुड्स</translation>
    </message>
    <message>
        <source>You are people with a traditional frame of mind who respect family, duty and the wisdom of experience. You are ambitious and hardworking, and you climb steadily toward your goals one step at a time. You are persevering and focused, and you do not expect success to come without effort. You are practical and responsible, so others often turn to you first to manage money, plans and people. You keep your word and take your commitments very seriously. Your dry sense of humor surprises those who know you only from a distance. You grow more relaxed and confident with age, and your later years are often your happiest. You are loyal to the few close friends you choose with care, and you build lasting things that others can rely on.</source>
        <translation>तपाईं परम्परागत सोच भएका मानिस हुनुहुन्छ, जो परिवार, कर्तव्य र अनुभवबाट आएको बुद्धिको सम्मान गर्नुहुन्छ। तपाईं महत्त्वाकाङ्क्षी र मेहनती हुनुहुन्छ, र एक-एक खुड्किलो चढ्दै निरन्तर आफ्ना लक्ष्यतर्फ अघि बढ्नुहुन्छ। तपाईं लगनशील र एकाग्र हुनुहुन्छ, र मेहनतबिना सफलता मिल्छ भन्ने अपेक्षा गर्नुहुन्न। तपाईं व्यावहारिक र जिम्मेवार हुनुहुन्छ, त्यसैले पैसा, योजना र मानिसहरू सम्हाल्न अरूहरू प्रायः सबैभन्दा पहिले तपाईंतिरै फर्किन्छन्। तपाईं आफ्नो वचनमा अडिग रहनुहुन्छ र आफ्ना प्रतिबद्धतालाई निकै गम्भीरतापूर्वक लिनुहुन्छ। तपाईंको गम्भीर मुद्रामा गरिने ठट्टाले तपाईंलाई टाढाबाट मात्र चिन्नेहरूलाई अचम्मित पार्छ। उमेरसँगै तपाईं झन् सहज र आत्मविश्वासी हुँदै जानुहुन्छ, र प्रायः जीवनका पछिल्ला वर्षहरू नै तपाईंका सबैभन्दा सुखी वर्ष हुन्छन्। होसियारीपूर्वक छानेका आफ्ना थोरै नजिकका साथीहरूप्रति तपाईं वफादार रहनुहुन्छ, र अरूले भर पर्न सक्ने दिगो कुराहरू निर्माण गर्नुहुन्छ।</translation>
    </message>
    <message>
        <source>You are very rigid in nature and not open to new ways of doing things. You can be pessimistic and expect the worst, which may stop you from taking the chances that would pay off. You work so hard that you often forget to rest or to enjoy the people around you. You may seem cold and distant to others, because you hide your feelings behind a serious face. You can be too concerned with status, titles and money, and you may judge others by what they have achieved. When things go wrong, you tend to blame yourself harshly and find it hard to let go.</source>
        <translation>तपाईं स्वभावले निकै कठोर हुनुहुन्छ, र काम गर्ने नयाँ तरिकाहरू अपनाउन तयार हुनुहुन्न। तपाईं निराशावादी हुन सक्नुहुन्छ र सधैँ नराम्रोभन्दा नराम्रो हुने आशङ्का राख्नुहुन्छ, जसले गर्दा फाइदाजनक हुन सक्ने अवसरहरू पनि तपाईं लिन सक्नुहुन्न। तपाईं यति कडा मेहनत गर्नुहुन्छ कि प्रायः आराम गर्न वा वरिपरिका मानिसहरूको साथको आनन्द लिन बिर्सनुहुन्छ। अरूलाई तपाईं रुखो र अलग-थलग लाग्न सक्नुहुन्छ, किनभने तपाईं आफ्ना भावना गम्भीर अनुहारपछाडि लुकाउनुहुन्छ। तपाईं प्रतिष्ठा, पद र पैसालाई आवश्यकताभन्दा बढी महत्त्व दिन सक्नुहुन्छ, र अरूलाई उनीहरूका उपलब्धिका आधारमा मूल्याङ्कन गर्न सक्नुहुन्छ। केही बिग्रिँदा तपाईं आफैँलाई कडाइका साथ दोष दिनुहुन्छ, र त्यो कुरा बिर्सन तपाईंलाई गाह्रो हुन्छ।</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>कुम्भ</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>युरेनस र शनि</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>हल्का बैजनी</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>कटेला</translation>
    </message>
    <message>
        <source>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Bob Marley, Charles Dickens</source>
        <translation>वोल्फगाङ अमेडियस मोजार्ट, अब्राहम लिङ्कन, चार्ल्स डार्विन, बब मार्ली, चार्ल्स डिकेन्स</translation>
    </message>
    <message>
        <source>You are magnetic in nature and people get drawn to your original ideas and friendly manner. You are independent and free-thinking, and you like to find your own way rather than follow the crowd. You are inventive and forward-looking, and you often see what the future will need before anyone else does. You care deeply about humanity and will work hard for a cause that helps many people. You are tolerant and very open-minded, and you treat everyone as an equal. You have a wide circle of acquaintances of all ages and origins. You are logical and clear-headed, and you can stay calm in a crisis. Science, technology and social change fascinate you. Your honesty and loyalty make you a true friend, and your unusual point of view keeps life interesting.</source>
        <translation>तपाईंको व्यक्तित्व चुम्बकीय छ, र मानिसहरू तपाईंका मौलिक विचार र मिलनसार व्यवहारतर्फ आकर्षित हुन्छन्। तपाईं आत्मनिर्भर र स्वतन्त्र सोच भएका हुनुहुन्छ, र भीडको पछि लाग्नुको सट्टा आफ्नै बाटो आफैँ खोज्न रुचाउनुहुन्छ। तपाईं आविष्कारशील र दूरदर्शी हुनुहुन्छ, र भविष्यमा के चाहिन्छ भन्ने कुरा प्रायः अरू कसैभन्दा पहिले नै देख्नुहुन्छ। तपाईंलाई मानवताको गहिरो चिन्ता छ, र धेरै मानिसको भलो गर्ने उद्देश्यका लागि तपाईं तन-मनले मेहनत गर्नुहुन्छ। तपाईं सहिष्णु र निकै खुला विचारका हुनुहुन्छ, र सबैलाई बराबर व्यवहार गर्नुहुन्छ। हरेक उमेर र पृष्ठभूमिका मानिसहरूसँग तपाईंको चिनजानको दायरा निकै ठूलो छ। तपाईं तार्किक र स्पष्ट सोच भएका हुनुहुन्छ, र सङ्कटमा पनि शान्त रहन सक्नुहुन्छ। विज्ञान, प्रविधि र सामाजिक परिवर्तनले तपाईंलाई निकै आकर्षित गर्छन्। तपाईंको इमानदारी र वफादारीले तपाईंलाई साँचो साथी बनाउँछ, र तपाईंको अनौठो दृष्टिकोणले जीवनलाई रोचक बनाइराख्छ।</translation>
    </message>
    <message>
        <source>You do not make friends very easily inspite of your friendly manner, because you keep people at arm&apos;s length. You can seem cool and detached, more interested in ideas than feelings. You are stubborn about your opinions and may refuse to listen once you believe you are right. You like to be different and may rebel just for the sake of it. You can be unpredictable, changing plans suddenly and confusing others. At times you care more about humanity as a whole than about the people closest to you. You dislike being told what to do and may resist rules even when they are sensible. Your need for freedom can make you hard to hold on to in a relationship.</source>
        <translation>मिलनसार व्यवहार हुँदाहुँदै पनि तपाईं सजिलै साथी बनाउनुहुन्न, किनभने तपाईं मानिसहरूसँग एक दूरी कायम राख्नुहुन्छ। तपाईं उदासीन र अलग-थलग देखिन सक्नुहुन्छ, र तपाईंलाई भावनाभन्दा विचारमा बढी रुचि हुन्छ। आफ्ना विचारका बारेमा तपाईं जिद्दी हुनुहुन्छ, र एक पटक आफ्नो कुरा सही हो भन्ने लागेपछि कसैको कुरा सुन्न अस्वीकार गर्न सक्नुहुन्छ। तपाईंलाई सबैभन्दा फरक देखिन मन पर्छ, र विरोधकै लागि पनि विद्रोह गर्न सक्नुहुन्छ। तपाईंबारे पहिल्यै केही भन्न गाह्रो हुन्छ, किनभने तपाईं अचानक योजना बदलेर अरूलाई अलमलमा पार्नुहुन्छ। कहिलेकाहीँ तपाईंलाई आफ्ना सबैभन्दा नजिकका मानिसभन्दा सम्पूर्ण मानवताको बढी चिन्ता हुन्छ। के गर्ने भनेर कसैले भनेको तपाईंलाई मन पर्दैन, र नियम उचित भए पनि तपाईं तिनको विरोध गर्न सक्नुहुन्छ। स्वतन्त्रताप्रतिको तपाईंको चाहनाले गर्दा कुनै सम्बन्धमा तपाईंलाई बाँधेर राख्न गाह्रो हुन सक्छ।</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>मीन</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>नेप्च्युन र बृहस्पति</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>समुद्री हरियो</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>बेरुज</translation>
    </message>
    <message>
        <source>Albert Einstein, Steve Jobs, Elizabeth Taylor, Alexander Graham Bell, Pierre-Auguste Renoir</source>
        <translation>अल्बर्ट आइन्स्टाइन, स्टिभ जब्स, एलिजाबेथ टेलर, अलेक्जेन्डर ग्राहम बेल, पियर-अगस्ट रेनोइर</translation>
    </message>
    <message>
        <source>You are very adjusting, friendly and kindhearted, and you fit easily into almost any company. You feel deeply for others and often know what a friend needs without being told. You are compassionate and generous, and you cannot turn away a person or an animal in need. You have a rich imagination and a strong artistic streak, so music, poetry, painting and film come naturally to you. You are intuitive and often trust a feeling that later proves correct. You are gentle, patient and forgiving, and you soon put old hurts behind you. Your spiritual side is strong, and you find peace in quiet moments near the water. Your romantic heart and easy charm win you many devoted friends.</source>
        <translation>तपाईं निकै सामञ्जस्य राख्ने, मिलनसार र दयालु हुनुहुन्छ, र लगभग जुनसुकै सङ्गतमा सजिलै घुलमिल हुनुहुन्छ। तपाईं अरूको सुख-दुःख गहिराइसँग महसुस गर्नुहुन्छ, र कुनै साथीलाई के चाहिएको छ भन्ने कुरा प्रायः नभनिकनै थाहा पाउनुहुन्छ। तपाईं करुणामय र उदार हुनुहुन्छ, र खाँचोमा परेको मानिस होस् वा जनावर, तपाईं कसैलाई पनि फर्काउन सक्नुहुन्न। तपाईंको कल्पनाशक्ति समृद्ध छ र तपाईंमा गहिरो कलात्मक प्रवृत्ति छ, त्यसैले सङ्गीत, कविता, चित्रकला र चलचित्र तपाईंलाई सहजै आउँछन्। तपाईंको अन्तर्ज्ञान बलियो छ, र पछि सही साबित हुने अनुभूतिमा तपाईं प्रायः भरोसा गर्नुहुन्छ। तपाईं कोमल, धैर्यवान् र क्षमाशील हुनुहुन्छ, र पुराना चोटहरू चाँडै बिर्सनुहुन्छ। तपाईंको आध्यात्मिक पक्ष बलियो छ, र पानीको नजिक बिताएका शान्त पलहरूमा तपाईंलाई मनको शान्ति मिल्छ। तपाईंको रोमान्टिक मन र सहज आकर्षणले तपाईंलाई धेरै समर्पित साथी दिलाउँछ।</translation>
    </message>
    <message>
        <source>You want people to sympathize with your personal troubles, and you may play the victim when life gets hard. You can be too trusting and easily taken advantage of by people who do not deserve your kindness. You tend to escape from reality into daydreams when problems need facing. You can be indecisive and vague, and you may drift without clear goals. Your moods rise and fall with the feelings of those around you.</source>
        <translation>तपाईं आफ्ना व्यक्तिगत समस्याप्रति मानिसहरूले सहानुभूति देखाऊन् भन्ने चाहनुहुन्छ, र जीवन कठिन हुँदा आफूलाई बिचरा देखाउन थाल्न सक्नुहुन्छ। तपाईं आवश्यकताभन्दा बढी विश्वास गर्नुहुन्छ, र तपाईंको दयालुपनको योग्य नभएका मानिसहरूले सजिलै तपाईंको फाइदा उठाउन सक्छन्। समस्याको सामना गर्नुपर्दा तपाईं यथार्थबाट भागेर दिवास्वप्नमा हराउनुहुन्छ। तपाईं अनिर्णयी र अस्पष्ट हुन सक्नुहुन्छ, र स्पष्ट लक्ष्यबिना यत्तिकै भौँतारिइरहन सक्नुहुन्छ। वरिपरिका मानिसहरूको भावनासँगै तपाईंको मुड पनि उकालो-ओरालो लागिरहन्छ।</translation>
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
        <translation>बाहिरिनुहोस् (&amp;X)</translation>
    </message>
    <message>
        <source>Beadstar icon</source>
        <translation>Beadstar आइकन</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>साथीलाई बताउनुहोस्</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>तपाईंको नाम</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>अहिले नै साथीलाई बताउनुहोस् (&amp;N)</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>तपाईंको इमेल ठेगाना</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>साथीको इमेल ठेगाना</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>साथीको नाम</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>तपाईंको सन्देश</translation>
    </message>
    <message>
        <source>Download Starloom Softwares</source>
        <translation>Starloom Softwares डाउनलोड गर्नुहोस्</translation>
    </message>
    <message>
        <source>Click Here To Visit Starloom Softwares</source>
        <translation>Starloom Softwares को साइट हेर्नुहोस्</translation>
    </message>
    <message>
        <source>Software like Beadstar can only be made and kept up to date with the support of its users. The best way to give that support is to visit our forum at %1 regularly and to take an active part in its discussions.</source>
        <translation>Beadstar जस्ता सफ्टवेयर प्रयोगकर्ताहरूको सहयोगले मात्र बन्न र अद्यावधिक रहन सक्छन्। त्यो सहयोग दिने सबैभन्दा राम्रो तरिका हो, %1 मा रहेको हाम्रो फोरममा नियमित आउनु र त्यहाँका छलफलमा सक्रिय भाग लिनु।</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and take part in the discussions there. Without such regular visits from users like you, this software cannot be supported or maintained. Thank you for using Beadstar.</source>
        <translation>कृपया %1 मा नियमित रूपमा आउनुहोस् र त्यहाँका छलफलमा भाग लिनुहोस्। तपाईंजस्ता प्रयोगकर्ताहरूको नियमित भ्रमणबिना यो सफ्टवेयर न चलाइराख्न सकिन्छ, न यसको मर्मत-सम्भार गर्न सकिन्छ। Beadstar प्रयोग गर्नुभएकोमा धन्यवाद।</translation>
    </message>
    <message>
        <source>%1 is a free, online discussion forum for astrology and Rudraksha beads. Your regular visits there help it develop and maintain this software.</source>
        <translation>%1 ज्योतिष र रुद्राक्षसम्बन्धी एक निःशुल्क अनलाइन छलफल फोरम हो। त्यहाँ तपाईंको नियमित भ्रमणले यसलाई यो सफ्टवेयर विकास गर्न र सम्हालिराख्न मद्दत गर्छ।</translation>
    </message>
    <message>
        <source>%1 needs your help. Please visit it regularly and take an active part in its discussions, so that we can keep maintaining this software and develop more programs like it for you.</source>
        <translation>%1 लाई तपाईंको सहयोग चाहिन्छ। कृपया त्यहाँ नियमित रूपमा आउनुहोस् र त्यहाँका छलफलमा सक्रिय भाग लिनुहोस्, ताकि हामी यो सफ्टवेयरको मर्मत-सम्भार गरिरहन र तपाईंका लागि यस्तै अरू प्रोग्राम बनाउन सकौँ।</translation>
    </message>
    <message>
        <source>Starloom Softwares makes a whole family of small, friendly programs like Beadstar: numerology and name readings, birth charts, gemstone and colour guides, daily horoscopes and calendars of auspicious days for weddings, journeys and new ventures. Every one of them is easy to use, runs on your own computer and takes only a minute to learn.
All of our programs can be downloaded and tried free of charge. Visit our software catalogue to see the complete list, read what each program does, and download the ones you like best. New programs are added every month, so come back often and see what is new for you. Enjoy!</source>
        <translation>Starloom Softwares ले Beadstar जस्ता साना, सरल प्रोग्रामहरूको पूरै परिवार बनाएको छ: अङ्कशास्त्र र नामअनुसार फलादेश, जन्मकुण्डली, रत्न र रङ मार्गदर्शिका, दैनिक राशिफल, र विवाह, यात्रा र नयाँ कामका लागि शुभ साइतका पात्रो। हरेक प्रोग्राम चलाउन सजिलो छ, तपाईंकै कम्प्युटरमा चल्छ र एक मिनेटमै सिक्न सकिन्छ।
हाम्रा सबै प्रोग्राम निःशुल्क डाउनलोड गरेर चलाई हेर्न सकिन्छ। पूरा सूची हेर्न, हरेक प्रोग्रामले के गर्छ पढ्न र आफूलाई मन परेका प्रोग्राम डाउनलोड गर्न हाम्रो सफ्टवेयर सूचीपत्र हेर्नुहोस्। हरेक महिना नयाँ प्रोग्राम थपिन्छन्, त्यसैले बारम्बार आउनुहोस् र तपाईंका लागि के नयाँ छ हेर्नुहोस्। आनन्द लिनुहोस्!</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>क्लिक गरेर अहिले नै %1 मा जानुहोस्</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>इमेल ठेगानामा खाली ठाउँ हुन सक्दैन</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>डेस्कटपको भाषा</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>भाषा:</translation>
    </message>
    <message>
        <source>Beadstar will speak the desktop&apos;s language from its next start.</source>
        <translation>Beadstar ले अर्को पटक सुरु हुँदादेखि डेस्कटपको भाषा प्रयोग गर्नेछ।</translation>
    </message>
    <message>
        <source>Beadstar will speak %1 from its next start.</source>
        <translation>Beadstar ले अर्को पटक सुरु हुँदादेखि %1 भाषा प्रयोग गर्नेछ।</translation>
    </message>
    <message>
        <source>The language could not be kept.</source>
        <translation>छानिएको भाषा सेभ गर्न सकिएन।</translation>
    </message>
</context>
<context>
    <name>LinkTexts</name>
    <message>
        <source>Any questions on Rudraksha or a sign? Ask them in our free web forum at %1.</source>
        <translation>रुद्राक्ष, राशिबारे प्रश्न? मुफ्त फोरम %1 मा सोध्नुहोस्।</translation>
    </message>
    <message>
        <source>Talk over your reading with others on our free online discussion board at %1</source>
        <translation>हाम्रो निःशुल्क अनलाइन छलफल मञ्च %1 मा अरूसँग आफ्नो फलादेशबारे छलफल गर्नुहोस्</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your own name, logo and web address on Beadstar and give it away to your visitors, so that each reading brings them back to you. Click here</source>
        <translation>यो सफ्टवेयर आफ्नो साइटका लागि को-ब्रान्ड गर्नुहोस्। Beadstar मा आफ्नो नाम, लोगो र वेब ठेगाना राखी आगन्तुकहरूलाई निःशुल्क दिनुहोस्, ताकि हरेक फलादेशले उनीहरूलाई तपाईंकहाँ फर्काओस्। यहाँ क्लिक गर्नुहोस्</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Have Beadstar fully branded as your own program, and sell it or give it away from your web site, all profits yours. Click for details.</source>
        <translation>घरबाटै व्यवसायको अवसर। Beadstar लाई पूर्ण रूपमा आफ्नै ब्रान्डको प्रोग्राम बनाउनुहोस्, र आफ्नो वेबसाइटबाट बेच्नुहोस् वा निःशुल्क बाँड्नुहोस्, सबै नाफा तपाईंकै। विवरणका लागि क्लिक गर्नुहोस्।</translation>
    </message>
    <message>
        <source>Beadstar gives you the benefits of using Rudraksha beads chosen for your sun sign, with your sign&apos;s full profile and care guidance. Enter your name and birth date for a reading that you can save and reopen.</source>
        <translation>Beadstar ले तपाईंको पाश्चात्य सूर्य राशिअनुसार छानिएका रुद्राक्षका फाइदा बताउँछ, साथै तपाईंको राशिको पूरा विवरण र हेरचाहका निर्देशन पनि। आफ्नो नाम र जन्म मिति (ई.सं.) लेखेर फलादेश पाउनुहोस्, जुन तपाईं सेभ गरेर फेरि खोल्न सक्नुहुन्छ।</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business with a fully branded copy of this software, sold under your firm&apos;s name.</source>
        <translation>घरबाटै व्यवसायको अवसर। यो सफ्टवेयर आफ्नो फर्मको नाममा बेचेर आफ्नै इन्टरनेट व्यवसाय सुरु गर्नुहोस्।</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>यहाँ क्लिक गरेर हेर्नुहोस्: %1</translation>
    </message>
    <message>
        <source>Walt Disney, Jane Austen, Mark Twain, Winston Churchill, Ludwig van Beethoven, Emily Dickinson, Bruce Lee</source>
        <translation>वाल्ट डिज्नी, जेन अस्टिन, मार्क ट्वेन, विन्स्टन चर्चिल, लुडविग भ्यान बिथोभन, एमिली डिकिन्सन, ब्रुस ली</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Discussion forum link</source>
        <translation>छलफल फोरमको लिङ्क</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>सेभ गरिएको फलादेश खोल्नुहोस् (&amp;O)</translation>
    </message>
    <message>
        <source>Open previously saved reading</source>
        <translation>सेभ गरिएको फलादेश खोल्नुहोस्</translation>
    </message>
    <message>
        <source>Enter your name and date of birth to get your Beadstar Reading!</source>
        <translation>आफ्नो नाम र जन्म मिति लेखेर Beadstar फलादेश पाउनुहोस्!</translation>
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
        <translation>जन्म मिति</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>जन्म गते</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>जन्म महिना</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>जन्म वर्ष (ई.सं.)</translation>
    </message>
    <message>
        <source>&amp;Get My Beadstar Reading</source>
        <translation>मेरो Beadstar फलादेश हेर्नुहोस् (&amp;G)</translation>
    </message>
    <message>
        <source>Get my Beadstar reading</source>
        <translation>मेरो Beadstar फलादेश हेर्नुहोस्</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>अफर</translation>
    </message>
    <message>
        <source>Fully branded copy offer</source>
        <translation>पूर्ण ब्रान्डेड प्रतिको अफर</translation>
    </message>
    <message>
        <source>Co-branding offer</source>
        <translation>को-ब्रान्डिङको अफर</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>फाइल (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>सहायता (&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहिरिनुहोस् (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>अनलाइन सहायता (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>हाम्रो वेबसाइट हेर्नुहोस् (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>सफ्टवेयर अपडेट जाँच्नुहोस् (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>सफ्टवेयरबारे (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>दान गर्नुहोस् (&amp;D)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>हालैका फलादेश खोल्नुहोस् (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>खोल्नुहोस्… (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>सूची खाली गर्नुहोस् (&amp;C)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A recent reading in File → Open Recent: %1 is its file name, %2 the person&apos;s name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language…</source>
        <translation>प्रोग्रामको भाषा बदल्नुहोस्… (&amp;L)</translation>
    </message>
</context>
<context>
    <name>PrintableReport</name>
    <message>
        <source>the reading could not be laid out as PDF</source>
        <translation>फलादेशलाई PDF को रूपमा तयार गर्न सकिएन</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>कमान्ड लाइनका विकल्पहरूबारे सहायता देखाउँछ।</translation>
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
        <translation>तत्त्व</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>स्वामी ग्रह</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>शुभ अङ्क</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>शुभ रङ</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>शुभ बार</translation>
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
        <translation>मिल्ने राशि</translation>
    </message>
    <message>
        <source>Famous Person</source>
        <translation>प्रसिद्ध व्यक्ति</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>गुण</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>अवगुण</translation>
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
        <translation>फाइल छान्नुहोस्</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>PDF मा सेभ गर्नुहोस्</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The reading was not saved.</source>
        <translation>फलादेश सेभ भएन।</translation>
    </message>
    <message>
        <source>The reading was not exported.</source>
        <translation>फलादेश PDF मा सेभ भएन।</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>कृपया फाइल जाँच्नुहोस्।</translation>
    </message>
    <message>
        <source>Export as Picture</source>
        <translation>चित्रको रूपमा सेभ गर्नुहोस्</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG चित्र (*.png)</translation>
    </message>
    <message>
        <source>The reading was not exported as a picture.</source>
        <translation>फलादेश चित्रको रूपमा सेभ भएन।</translation>
    </message>
</context>
<context>
    <name>ReadingPicture</name>
    <message>
        <source>the reading could not be drawn as a picture</source>
        <translation>फलादेशको चित्र बनाउन सकिएन</translation>
    </message>
    <message>
        <source>Recommended Rudraksha</source>
        <translation>तपाईंका लागि रुद्राक्ष</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>तपाईंको नाम</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>तपाईंको इमेल ठेगाना</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>तपाईंको सन्देश</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>साथीको नाम</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>साथीको इमेल ठेगाना</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>कृपया फरक-फरक इमेल ठेगाना लेख्नुहोस्</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>कृपया सही इमेल ठेगाना लेख्नुहोस्</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>कृपया आफ्नो नाम लेख्नुहोस्</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>कृपया आफ्नो इमेल लेख्नुहोस्</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>कृपया आफ्नो सन्देश लेख्नुहोस्</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>कृपया आफ्नो साथीको नाम लेख्नुहोस्</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>कृपया आफ्नो साथीको इमेल लेख्नुहोस्</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Date of Birth: %1 %2, %3</source>
        <extracomment>The birth date: %1 is the month&apos;s name, %2 the day, %3 the year.</extracomment>
        <translation>जन्म मिति: %2 %1 %3</translation>
    </message>
    <message>
        <source>Sun Sign: </source>
        <translation>पाश्चात्य सूर्य राशि: </translation>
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
        <translation>ग्रहको प्रभाव</translation>
    </message>
    <message>
        <source>Symbol Of</source>
        <translation>अधिष्ठाता देवता</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>अङ्क</translation>
    </message>
    <message>
        <source>Day To Wear</source>
        <translation>धारण गर्ने बार</translation>
    </message>
    <message>
        <source>Mantras</source>
        <translation>मन्त्र</translation>
    </message>
    <message>
        <source>Body Parts</source>
        <translation>शरीरका अङ्ग</translation>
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
        <translation>तपाईंको विवरण</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>नाम: </translation>
    </message>
    <message>
        <source>Corresponding Ruling Planet: </source>
        <translation>तपाईंको पाश्चात्य सूर्य राशिको स्वामी ग्रह: </translation>
    </message>
    <message>
        <source>Corresponding Rudraksha: </source>
        <translation>तपाईंका लागि रुद्राक्ष: </translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Discussion board link</source>
        <translation>छलफल मञ्चको लिङ्क</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>फलादेश</translation>
    </message>
    <message>
        <source>Sun Sign Details</source>
        <translation>पाश्चात्य सूर्य राशिको विवरण</translation>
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
        <translation>फलादेश प्रतिवेदन</translation>
    </message>
    <message>
        <source>Sun sign details</source>
        <translation>पाश्चात्य सूर्य राशिको विवरण</translation>
    </message>
    <message>
        <source>Sun sign picture</source>
        <translation>सूर्य राशिको चित्र</translation>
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
        <translation>नेप्च्युन र बृहस्पति</translation>
    </message>
    <message>
        <source>5, 7</source>
        <translation>5, 7</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>मरुन र कालो</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>बुधबार</translation>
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
        <translation>गुण</translation>
    </message>
    <message>
        <source>Negative traits</source>
        <translation>अवगुण</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>अफर</translation>
    </message>
    <message>
        <source>Fully branded copy offer</source>
        <translation>पूर्ण ब्रान्डेड प्रतिको अफर</translation>
    </message>
    <message>
        <source>Co-branding offer</source>
        <translation>को-ब्रान्डिङको अफर</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>पछाडि (&amp;B)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>पछाडि</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>सेभ (&amp;S)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सेभ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>फाइल (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>सहायता (&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहिरिनुहोस् (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>अनलाइन सहायता (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>हाम्रो वेबसाइट हेर्नुहोस् (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>सफ्टवेयर अपडेट जाँच्नुहोस् (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>सफ्टवेयरबारे (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>दान गर्नुहोस् (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>सेभ गर्नुहोस्… (&amp;S)</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language…</source>
        <translation>प्रोग्रामको भाषा बदल्नुहोस्… (&amp;L)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not a regular file</source>
        <translation>त्यो सामान्य फाइल होइन</translation>
    </message>
    <message>
        <source>the system did not say why</source>
        <translation>सिस्टमले कारण बताएन</translation>
    </message>
    <message>
        <source>The settings could not be kept in %1: %2.</source>
        <translation>सेटिङहरू %1 मा सेभ गर्न सकिएन: %2।</translation>
    </message>
</context>
<context>
    <name>SystemDesktop</name>
    <message>
        <source>The reading could not be printed.</source>
        <translation>फलादेश प्रिन्ट हुन सकेन।</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>यो सफ्टवेयरको नयाँ संस्करण उपलब्ध हुन सक्छ<byte value="xd"/>के तपाईं अपडेट जाँच्न चाहनुहुन्छ?</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>Permission denied</source>
        <translation>अनुमति छैन</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>यो काम गर्ने अनुमति छैन</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>डिस्कमा ठाउँ बाँकी छैन</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>तपाईंलाई छुट्याइएको डिस्कको ठाउँ सकियो</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>त्यस्तो फाइल वा फोल्डर छैन</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>यो डिस्कबाट पढ्न मात्र मिल्छ, यसमा लेख्न मिल्दैन</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>फाइलको नाम धेरै लामो छ</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>फाइल पहिले नै छ</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>त्यो एउटा फोल्डर हो</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>त्यसको पथको एउटा भाग फोल्डर होइन</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>डिस्क पढ्दा वा लेख्दा त्रुटि भयो</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>फाइल अनुमति दिइएको आकारभन्दा ठूलो छ</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>त्यसबाट पढिरहेको प्रोग्राम बन्द भयो</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>एउटाबाट अर्कोमा लैजाने लिङ्कहरू धेरै भए</translation>
    </message>
</context>
<context>
    <name>beadstar::BeadstarApp</name>
    <message>
        <source>Application is already running</source>
        <translation>यो प्रोग्राम पहिले नै चलिरहेको छ</translation>
    </message>
</context>
<context>
    <name>beadstar::MainWindow</name>
    <message>
        <source>The reading %1 is no longer there, so it has been taken off the recent readings.</source>
        <translation>फलादेश %1 अब त्यहाँ छैन, त्यसैले यसलाई हालैका फलादेशको सूचीबाट हटाइएको छ।</translation>
    </message>
</context>
<context>
    <name>beadstar::ResultWindow</name>
    <message>
        <source>&amp;Print…</source>
        <translation>प्रिन्ट गर्नुहोस्… (&amp;P)</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>प्रिन्ट पूर्वावलोकन… (&amp;V)</translation>
    </message>
    <message>
        <source>Export as P&amp;DF…</source>
        <translation>PDF मा सेभ गर्नुहोस्… (&amp;D)</translation>
    </message>
    <message>
        <source>Export as Pict&amp;ure…</source>
        <translation>चित्रको रूपमा सेभ गर्नुहोस्… (&amp;U)</translation>
    </message>
</context>
</TS>
