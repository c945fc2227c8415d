<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>AboutDialog</name>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Beadstar icon</source>
        <translation>Beadstar আইকন</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>বিস্তারিত জানুন</translation>
    </message>
    <message>
        <source>Fully branded copy details</source>
        <translation>সম্পূর্ণ নিজস্ব ব্র্যান্ডের কপির বিবরণ</translation>
    </message>
    <message>
        <source>Maker home page link</source>
        <translation>নির্মাতার হোম পেজের লিংক</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>বিভাজক</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>The file %1 could not be created: %2.</source>
        <translation>%1 ফাইলটি তৈরি করা গেল না: %2।</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>%1 ফাইলে লেখা গেল না: %2।</translation>
    </message>
    <message>
        <source>The file %1 could not be replaced: %2.</source>
        <translation>%1 ফাইলটি প্রতিস্থাপন করা গেল না: %2।</translation>
    </message>
    <message>
        <source>no program reads from it</source>
        <translation>কোনো প্রোগ্রাম এটি থেকে পড়ছে না</translation>
    </message>
    <message>
        <source>it is a link that another user left in a shared folder</source>
        <translation>এটি একটি লিংক, যা অন্য একজন ব্যবহারকারী একটি শেয়ার করা ফোল্ডারে রেখে গেছেন</translation>
    </message>
</context>
<context>
    <name>BirthDetails</name>
    <message>
        <source>Please Enter Your Name</source>
        <translation>অনুগ্রহ করে আপনার নাম লিখুন</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>অনুগ্রহ করে সঠিক তারিখ বা মাস দিন!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>অনুগ্রহ করে সঠিক তারিখ বা মাস দিন !</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Please enter the birth date as YYYY-MM-DD.</source>
        <translation>অনুগ্রহ করে জন্মতারিখ YYYY-MM-DD আকারে লিখুন।</translation>
    </message>
    <message>
        <source>The birth year must lie between %1 and %2.</source>
        <translation>জন্মসাল %1 থেকে %2-এর মধ্যে হতে হবে।</translation>
    </message>
    <message>
        <source>The person&apos;s name.</source>
        <translation>ব্যক্তির নাম।</translation>
    </message>
    <message>
        <source>The birth date, as YYYY-MM-DD.</source>
        <translation>জন্মতারিখ, YYYY-MM-DD আকারে।</translation>
    </message>
    <message>
        <source>Write the reading as a PDF file instead of text.</source>
        <translation>ফলাফল টেক্সটের বদলে PDF ফাইল হিসেবে লিখুন।</translation>
    </message>
    <message>
        <source>A saved reading (.bsr) to open.</source>
        <translation>খোলার জন্য একটি সংরক্ষিত ফলাফল (.bsr)।</translation>
    </message>
    <message>
        <source>Please give both --name and --birth-date.</source>
        <translation>অনুগ্রহ করে --name এবং --birth-date দুটোই দিন।</translation>
    </message>
    <message>
        <source>Only one saved reading can be opened at a time.</source>
        <translation>একবারে একটিমাত্র সংরক্ষিত ফলাফল খোলা যায়।</translation>
    </message>
    <message>
        <source>A saved reading is opened in the program&apos;s windows, not with --name.</source>
        <translation>সংরক্ষিত ফলাফল প্রোগ্রামের উইন্ডোতে খোলা হয়, --name দিয়ে নয়।</translation>
    </message>
    <message>
        <source>The reading was not written: %1</source>
        <translation>ফলাফল লেখা গেল না: %1</translation>
    </message>
    <message>
        <source>The language of the reading and the windows: %1.</source>
        <translation>ফলাফল ও উইন্ডোগুলির ভাষা: %1।</translation>
    </message>
    <message>
        <source>Beadstar does not speak &quot;%1&quot;; it speaks %2.</source>
        <translation>Beadstar-এ &quot;%1&quot; ভাষা নেই; আছে এই ভাষাগুলি: %2।</translation>
    </message>
    <message>
        <source>Please give a file name after --pdf, or - for standard output.</source>
        <translation>অনুগ্রহ করে --pdf-এর পরে একটি ফাইলের নাম দিন, অথবা স্ট্যান্ডার্ড আউটপুটের জন্য - দিন।</translation>
    </message>
    <message>
        <source>Standard output could not be written: %1.</source>
        <translation>স্ট্যান্ডার্ড আউটপুটে লেখা গেল না: %1।</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>DISPLAY বা WAYLAND_DISPLAY কোনোটিই সেট করা নেই</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <translation>%1 সেট করা নেই</translation>
    </message>
    <message>
        <source>no display could be reached</source>
        <translation>কোনো ডিসপ্লের সঙ্গে সংযোগ করা গেল না</translation>
    </message>
    <message>
        <source>Please give either --pdf or --png, not both.</source>
        <translation>অনুগ্রহ করে --pdf অথবা --png-এর যেকোনো একটি দিন, দুটোই নয়।</translation>
    </message>
    <message>
        <source>Please give a file name after --png, or - for standard output.</source>
        <translation>অনুগ্রহ করে --png-এর পরে একটি ফাইলের নাম দিন, অথবা স্ট্যান্ডার্ড আউটপুটের জন্য - দিন।</translation>
    </message>
    <message>
        <source>Write the reading as a PNG picture to share.</source>
        <translation>শেয়ার করার জন্য ফলাফল PNG ছবি হিসেবে লিখুন।</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters.</source>
        <translation>নাম সর্বোচ্চ %1 অক্ষরের হতে পারে।</translation>
    </message>
    <message>
        <source>Cannot show the windows: %1; without a display, beadstar --name NAME --birth-date YYYY-MM-DD prints a reading as text, with --pdf FILE added writes it as a PDF file, and with --png FILE added as a picture.</source>
        <translation>উইন্ডো দেখানো যাচ্ছে না: %1; ডিসপ্লে ছাড়া beadstar --name NAME --birth-date YYYY-MM-DD ফলাফলটি টেক্সট হিসেবে দেখায়, সঙ্গে --pdf FILE যোগ করলে সেটি PDF ফাইল হিসেবে লেখে, আর --png FILE যোগ করলে ছবি হিসেবে।</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>You like to be the center of attraction and feel most alive when others notice you. You are a born leader who takes charge and inspires people to follow. You are determined, and once you set a goal you pursue it with confidence until you reach it. Your warmth and pride make you stand out.</source>
        <translation>আপনি সবার আকর্ষণের কেন্দ্রে থাকতে ভালোবাসেন, আর অন্যরা যখন আপনাকে লক্ষ করেন, তখনই নিজেকে সবচেয়ে প্রাণবন্ত মনে করেন। আপনি জন্মগত নেতা; দায়িত্ব নিজের হাতে তুলে নেন এবং মানুষকে আপনার পথে চলতে অনুপ্রাণিত করেন। আপনি দৃঢ়প্রতিজ্ঞ, আর একবার কোনো লক্ষ্য স্থির করলে তা পূরণ না হওয়া পর্যন্ত আত্মবিশ্বাসের সঙ্গে তার পিছনে লেগে থাকেন। আপনার উষ্ণতা আর আত্মমর্যাদা আপনাকে সবার মধ্যে আলাদা করে তোলে।</translation>
    </message>
    <message>
        <source>You are the silent types who think before you speak and act. You are caring and helpful, and you quietly look after the needs of the people around you. You have a strong spiritual side and an artistic gift that shows in all that you create.</source>
        <translation>আপনি সেই শান্ত প্রকৃতির মানুষ, যিনি কিছু বলা বা করার আগে ভেবে নেন। আপনি যত্নশীল ও পরোপকারী, আর নিঃশব্দে আশপাশের মানুষের প্রয়োজনের দিকে খেয়াল রাখেন। আপনার আধ্যাত্মিক দিকটি প্রবল, আর আপনার মধ্যে এমন এক শিল্পপ্রতিভা আছে যা আপনার প্রতিটি সৃষ্টিতে ফুটে ওঠে।</translation>
    </message>
    <message>
        <source>You have a lot of energy and enthusiasm for whatever you decide to take on. You love to start new projects and are always the first to volunteer for a tough task. Challenges excite you rather than frighten you, and you often do your best work when the odds are against you.</source>
        <translation>যে কাজই হাতে নিন না কেন, তাতে আপনার প্রচুর উদ্যম আর উৎসাহ থাকে। নতুন কাজ শুরু করতে আপনি খুব ভালোবাসেন, আর কোনো কঠিন কাজের দায়িত্ব নিতে সবার আগে আপনিই এগিয়ে আসেন। চ্যালেঞ্জ আপনাকে ভয় দেখায় না, বরং উদ্দীপিত করে, আর পরিস্থিতি যখন প্রতিকূল, প্রায়ই তখনই আপনি নিজের সেরা কাজটি করে দেখান।</translation>
    </message>
    <message>
        <source>You are very methodical and go by the book, planning each step before you take it. You are analytical and like to examine any problem from every possible angle. Your sharp intellect and love of learning make you a clear thinker and a trusted adviser.</source>
        <translation>আপনি খুব নিয়মনিষ্ঠ ও গোছানো; নিয়ম মেনে চলেন এবং প্রতিটি পদক্ষেপ নেওয়ার আগে তার পরিকল্পনা করে নেন। আপনার মন বিশ্লেষণধর্মী, আর যেকোনো সমস্যাকে সম্ভাব্য সব দিক থেকে যাচাই করে দেখতে ভালোবাসেন। আপনার তীক্ষ্ণ বুদ্ধি আর শেখার আগ্রহ আপনাকে স্বচ্ছ চিন্তার মানুষ এবং একজন বিশ্বস্ত পরামর্শদাতা করে তোলে।</translation>
    </message>
    <message>
        <source>You will know the answers to all the questions your friends bring to you, because you read widely and remember what you learn. You are optimistic and can see the good in every situation. Your wisdom, fairness and generosity make you a shining example for others to follow.</source>
        <translation>বন্ধুরা আপনার কাছে যে প্রশ্নই নিয়ে আসুক, আপনি তার উত্তর জানবেন, কারণ আপনি প্রচুর পড়েন আর যা শেখেন তা মনে রাখেন। আপনি আশাবাদী এবং যেকোনো পরিস্থিতিতে ভালো দিকটি দেখতে পান। আপনার প্রজ্ঞা, ন্যায়পরায়ণতা ও উদারতা আপনাকে অন্যদের কাছে অনুসরণযোগ্য এক উজ্জ্বল দৃষ্টান্ত করে তোলে।</translation>
    </message>
    <message>
        <source>You are the fun people who love enjoying life to the full. You have a keen eye for beauty and always keep up with the latest fashion. You appreciate luxury, fine dining and elegant surroundings, and you bring charm and laughter to every gathering.</source>
        <translation>আপনি আনন্দপ্রিয় মানুষ, জীবনকে পুরোপুরি উপভোগ করতে ভালোবাসেন। সৌন্দর্যের প্রতি আপনার তীক্ষ্ণ নজর, আর আপনি সবসময় হালফ্যাশনের সঙ্গে তাল মিলিয়ে চলেন। বিলাসিতা, ভালো খাওয়াদাওয়া আর রুচিশীল পরিবেশ আপনার প্রিয়, আর যেকোনো আসরে আপনি নিয়ে আসেন মাধুর্য আর হাসি-আনন্দ।</translation>
    </message>
    <message>
        <source>You are very reliable and solid people. You are disciplined and patient, and you finish what you begin. Your practical approach to life helps you create lasting security. Others know they can always depend on you.</source>
        <translation>আপনি খুব নির্ভরযোগ্য ও দৃঢ় স্বভাবের মানুষ। আপনি শৃঙ্খলাপরায়ণ ও ধৈর্যশীল, আর যা শুরু করেন তা শেষ করেন। জীবনের প্রতি আপনার বাস্তবমুখী দৃষ্টিভঙ্গি আপনাকে স্থায়ী নিরাপত্তা গড়ে তুলতে সাহায্য করে। অন্যরা জানেন যে তাঁরা সবসময় আপনার ওপর ভরসা করতে পারেন।</translation>
    </message>
    <message>
        <source>One Mukhi Rudraksha</source>
        <translation>একমুখী রুদ্রাক্ষ</translation>
    </message>
    <message>
        <source>This is also known as Chandramukhi rudraksha as it is shaped like a half moon. The round one mukhi bead is truly rare, and the half moon form is the one most often worn. It is the symbol of Lord Shiva, the Supreme Creator, and stands for pure consciousness. The wearer gains a deep interest in spirituality and meditation and slowly rises above worldly desires and fears. It is believed to bring prosperity, wealth and respect, while teaching detachment from the things which money can buy.</source>
        <translation>অর্ধচন্দ্রের মতো আকৃতির জন্য একে চন্দ্রমুখী রুদ্রাক্ষও বলা হয়। গোল একমুখী দানা সত্যিই দুর্লভ, আর অর্ধচন্দ্রাকার একমুখীই সবচেয়ে বেশি ধারণ করা হয়। এটি পরম স্রষ্টা ভগবান শিবের প্রতীক এবং শুদ্ধ চেতনার প্রতিরূপ। এটি ধারণ করলে আধ্যাত্মিকতা ও ধ্যানে গভীর আগ্রহ জাগে, আর ধারণকারী ধীরে ধীরে জাগতিক কামনা ও ভয়ের ঊর্ধ্বে ওঠেন। বিশ্বাস করা হয়, এটি সমৃদ্ধি, ধনসম্পদ ও সম্মান এনে দেয়, আবার অর্থ দিয়ে যা কেনা যায় তার প্রতি অনাসক্তিও শেখায়।</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>সূর্য</translation>
    </message>
    <message>
        <source>Lord Shiva</source>
        <translation>ভগবান শিব</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>সোমবার</translation>
    </message>
    <message>
        <source>Aum Hreem Namah. Om Namah Shivaya</source>
        <translation>ওঁ হ্রীং নমঃ। ওঁ নমঃ শিবায়</translation>
    </message>
    <message>
        <source>Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes</source>
        <translation>থাইমাস গ্রন্থি , হৃৎপিণ্ড, মেরুদণ্ড, ডায়াফ্রাম, শিরা, রক্ত, চোখ</translation>
    </message>
    <message>
        <source>Chronic Asthma, TB, Paralysis, Heart Problems, Mental Anxiety, Eye problems, Bone Pain, Headache</source>
        <translation>দীর্ঘস্থায়ী হাঁপানি, যক্ষ্মা, পক্ষাঘাত, হৃদরোগ, মানসিক উদ্বেগ, চোখের সমস্যা, হাড়ের ব্যথা, মাথাব্যথা</translation>
    </message>
    <message>
        <source>This should be capped with gold or silver and worn around the neck.</source>
        <translation>এটি সোনা বা রুপোয় বাঁধিয়ে গলায় ধারণ করা উচিত।</translation>
    </message>
    <message>
        <source>Two Mukhi Rudraksha</source>
        <translation>দ্বিমুখী রুদ্রাক্ষ</translation>
    </message>
    <message>
        <source>This bead should be worn by people who face difficult relationships with a partner, a parent or a friend. It represents the union of Lord Shiva and Parvati and brings harmony between two people. It helps those who suffer from sleeplessness to find restful nights and a calmer mind. Kept in the home, it strengthens family unity and brings husband and wife closer together.</source>
        <translation>সঙ্গী, বাবা-মা বা কোনো বন্ধুর সঙ্গে যাঁদের সম্পর্কে টানাপোড়েন চলছে, তাঁদের এই রুদ্রাক্ষ ধারণ করা উচিত। এটি ভগবান শিব ও দেবী পার্বতীর মিলনের প্রতীক এবং দুজন মানুষের মধ্যে সম্প্রীতি আনে। যাঁরা অনিদ্রায় ভোগেন, এটি তাঁদের রাতে শান্তির ঘুম আর স্থির মন পেতে সাহায্য করে। ঘরে রাখলে এটি পরিবারের ঐক্য দৃঢ় করে এবং স্বামী-স্ত্রীকে আরও কাছাকাছি আনে।</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>চন্দ্র</translation>
    </message>
    <message>
        <source>ArdhaNareeshwara</source>
        <translation>অর্ধনারীশ্বর</translation>
    </message>
    <message>
        <source>Aum Namah</source>
        <translation>ওঁ নমঃ</translation>
    </message>
    <message>
        <source>Breasts, Stomach, Lymphatic System, Non Blood fluid systems, Perspiration, Sympathetic Nervous System, Saliva</source>
        <translation>স্তন, পাকস্থলী, লসিকাতন্ত্র, রক্ত ছাড়া শরীরের অন্যান্য তরল, ঘাম, সমবেদী স্নায়ুতন্ত্র, লালা</translation>
    </message>
    <message>
        <source>Impotency, Lack of Concentration, Renal Failure, Stress, Anxiety, Depression, Eye Problems, Mental Instability, Hysteria, Intestinal Disorder</source>
        <translation>পুরুষত্বহীনতা, মনোযোগের অভাব, কিডনি বিকল হওয়া, মানসিক চাপ, উদ্বেগ, অবসাদ, চোখের সমস্যা, মানসিক অস্থিরতা, হিস্টিরিয়া, অন্ত্রের রোগ</translation>
    </message>
    <message>
        <source>Take three beads of 2 mukhi rudraksha and tie them on a red thread. Touch them to the idols of Lord Shiva and Parvati by chanting the mantra and then wear them around your neck.</source>
        <translation>2 মুখী রুদ্রাক্ষের তিনটি দানা নিয়ে লাল সুতোয় গেঁথে নিন। মন্ত্র জপ করতে করতে সেগুলি ভগবান শিব ও দেবী পার্বতীর মূর্তিতে ছোঁয়ান, তারপর গলায় ধারণ করুন।</translation>
    </message>
    <message>
        <source>Three Mukhi Rudraksha</source>
        <translation>ত্রিমুখী রুদ্রাক্ষ</translation>
    </message>
    <message>
        <source>This is the symbol of Lord Brahma, Vishnu and Mahesh, and it is also linked with Agni, the god of fire. It burns away past mistakes and brings relief from mental illness, guilt and sadness. The wearer becomes more confident and finds lasting happiness. It also sharpens the mind and grants wisdom to those who seek it.</source>
        <translation>এটি ভগবান ব্রহ্মা, বিষ্ণু ও মহেশের প্রতীক, আর অগ্নিদেবের সঙ্গেও এর যোগ আছে। এটি অতীতের ভুলত্রুটি পুড়িয়ে ছাই করে দেয় এবং মানসিক রোগ, অপরাধবোধ ও বিষণ্ণতা থেকে মুক্তি দেয়। ধারণকারী আরও আত্মবিশ্বাসী হয়ে ওঠেন এবং স্থায়ী সুখ লাভ করেন। এটি বুদ্ধিকেও শাণিত করে, আর যাঁরা জ্ঞান চান, তাঁদের জ্ঞান দান করে।</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>মঙ্গল</translation>
    </message>
    <message>
        <source>God Agni</source>
        <translation>অগ্নিদেব</translation>
    </message>
    <message>
        <source>Aum Kleem Namah, Om Namah Shivaya</source>
        <translation>ওঁ ক্লীং নমঃ, ওঁ নমঃ শিবায়</translation>
    </message>
    <message>
        <source>Adrenal Glands, Sex Glands, Red Blood Cells, Stomach Disorders, Blood Pressure Disorders</source>
        <translation>অ্যাড্রিনাল গ্রন্থি, যৌনগ্রন্থি, লোহিত রক্তকণিকা, পেটের রোগ, রক্তচাপের সমস্যা</translation>
    </message>
    <message>
        <source>Depression, Schizophrenia, Psychosis, Blood Pressure, Menstruation, Mood Swings, Fever, Jaundice</source>
        <translation>অবসাদ, স্কিৎজোফ্রেনিয়া, মনোবিকার, রক্তচাপ, ঋতুস্রাবের সমস্যা, মেজাজের ওঠানামা, জ্বর, জন্ডিস</translation>
    </message>
    <message>
        <source>Take three beads of 3 mukhi rudraksha, wash it with Ganga Jal and unboiled milk. Wear them around your neck by chanting the mantra.</source>
        <translation>3 মুখী রুদ্রাক্ষের তিনটি দানা নিয়ে গঙ্গাজল ও কাঁচা দুধে ধুয়ে নিন। মন্ত্র জপ করতে করতে সেগুলি গলায় ধারণ করুন।</translation>
    </message>
    <message>
        <source>Four Mukhi Rudraksha</source>
        <translation>চতুর্মুখী রুদ্রাক্ষ</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Mercury. It stands for Lord Brahma, the creator, and the four Vedas. It is very good for students and teachers, as it improves memory, learning and speech. Writers and scientists also benefit from it. It encourages logical thinking and clear expression and helps the wearer overcome dullness of mind.</source>
        <translation>বলা হয়, এই রুদ্রাক্ষ বুধ গ্রহের কুপ্রভাবের প্রতিকার। এটি সৃষ্টিকর্তা ভগবান ব্রহ্মা ও চার বেদের প্রতীক। ছাত্রছাত্রী ও শিক্ষকদের জন্য এটি খুবই ভালো, কারণ এটি স্মৃতিশক্তি, শিক্ষা ও বাকশক্তির উন্নতি ঘটায়। লেখক ও বিজ্ঞানীরাও এর থেকে উপকার পান। এটি যুক্তিনিষ্ঠ চিন্তা ও স্পষ্ট প্রকাশভঙ্গিকে উৎসাহ দেয় এবং ধারণকারীকে মনের জড়তা কাটিয়ে উঠতে সাহায্য করে।</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>বুধ</translation>
    </message>
    <message>
        <source>God Brahma</source>
        <translation>ভগবান ব্রহ্মা</translation>
    </message>
    <message>
        <source>Aum Hreem Namah</source>
        <translation>ওঁ হ্রীং নমঃ</translation>
    </message>
    <message>
        <source>Arms, Brain Disorders, Hands, Lungs, Sensory organs, Thyroid Glands</source>
        <translation>বাহু, মস্তিষ্কের রোগ, হাত, ফুসফুস, জ্ঞানেন্দ্রিয়, থাইরয়েড গ্রন্থি</translation>
    </message>
    <message>
        <source>Blood Circulation, Cough, Brain Disorders, Asthma, Respiratory Problems, Paralysis</source>
        <translation>রক্তসঞ্চালনের সমস্যা, কাশি, মস্তিষ্কের রোগ, হাঁপানি, শ্বাসকষ্ট, পক্ষাঘাত</translation>
    </message>
    <message>
        <source>Take three beads of 4 mukhi rudraksha, wash it with Ganga Jal and unboiled milk and then paint it with sandalwood paste. Wear them around your neck by chanting the mantra.</source>
        <translation>4 মুখী রুদ্রাক্ষের তিনটি দানা নিয়ে গঙ্গাজল ও কাঁচা দুধে ধুয়ে নিন, তারপর তাতে চন্দনের প্রলেপ লাগান। মন্ত্র জপ করতে করতে সেগুলি গলায় ধারণ করুন।</translation>
    </message>
    <message>
        <source>Five Mukhi Rudraksha</source>
        <translation>পঞ্চমুখী রুদ্রাক্ষ</translation>
    </message>
    <message>
        <source>This is the most common rudraksh. This bead represents Kalagni Rudra, a form of Lord Shiva, and its five faces stand for the five elements of earth, water, fire, air and ether. It is believed to wash away the five sins of lust, anger, greed, attachment and ego. A rosary of 108 such beads is used for meditation and the chanting of mantras, and brings peace and good health.</source>
        <translation>এটিই সবচেয়ে প্রচলিত রুদ্রাক্ষ। এই রুদ্রাক্ষ ভগবান শিবের এক রূপ কালাগ্নি রুদ্রের প্রতীক, আর এর পাঁচটি মুখ মাটি, জল, অগ্নি, বায়ু ও আকাশ, এই পঞ্চভূতের প্রতীক। বিশ্বাস করা হয়, এটি কাম, ক্রোধ, লোভ, মোহ ও অহংকার, এই পাঁচ পাপ ধুয়ে দেয়। এমন 108টি দানার মালা ধ্যান ও মন্ত্র জপে ব্যবহার করা হয়, এবং তা শান্তি ও সুস্বাস্থ্য এনে দেয়।</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>বৃহস্পতি</translation>
    </message>
    <message>
        <source>Liver, Gallbladder, Pituitary Glands, Blood Pressure Disorders</source>
        <translation>যকৃৎ, পিত্তথলি, পিটুইটারি গ্রন্থি, রক্তচাপের সমস্যা</translation>
    </message>
    <message>
        <source>Blood Pressure, Mental Instability, Obesity, Heart Problems, Stress, Anger Management, Diabetes, Piles, Neurotic Problems, Constipation</source>
        <translation>রক্তচাপ, মানসিক অস্থিরতা, স্থূলতা, হৃদরোগ, মানসিক চাপ, অতিরিক্ত রাগ, ডায়াবেটিস, অর্শ, স্নায়বিক সমস্যা, কোষ্ঠকাঠিন্য</translation>
    </message>
    <message>
        <source>Take five beads of 5 mukhi rudraksha and tie them on a red thread. Touch them to the Shivalinga by chanting the mantra and then wear them around your neck.</source>
        <translation>5 মুখী রুদ্রাক্ষের পাঁচটি দানা নিয়ে লাল সুতোয় গেঁথে নিন। মন্ত্র জপ করতে করতে সেগুলি শিবলিঙ্গে ছোঁয়ান, তারপর গলায় ধারণ করুন।</translation>
    </message>
    <message>
        <source>Six Mukhi Rudraksha</source>
        <translation>ষড়মুখী রুদ্রাক্ষ</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Venus. It improves relationships and brings love, trust and harmony to married life. It also awakens creativity and helps artists, designers and performers.</source>
        <translation>বলা হয়, এই রুদ্রাক্ষ শুক্র গ্রহের কুপ্রভাবের প্রতিকার। এটি সম্পর্কের উন্নতি ঘটায় এবং দাম্পত্য জীবনে ভালোবাসা, বিশ্বাস ও সম্প্রীতি আনে। এটি সৃজনশীলতাও জাগিয়ে তোলে এবং শিল্পী, ডিজাইনার ও মঞ্চশিল্পীদের সাহায্য করে।</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>শুক্র</translation>
    </message>
    <message>
        <source>Lord Kartikeya</source>
        <translation>ভগবান কার্তিকেয়</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah</source>
        <translation>ওঁ হ্রীং হুং নমঃ</translation>
    </message>
    <message>
        <source>Neck, Kidneys, Throat, sexual organs, Thyroid Glands</source>
        <translation>ঘাড়, কিডনি, গলা, যৌনাঙ্গ, থাইরয়েড গ্রন্থি</translation>
    </message>
    <message>
        <source>Epilepsy, Gynecological Problem, Hysteria, Reproductive Problems</source>
        <translation>মৃগী, স্ত্রীরোগ, হিস্টিরিয়া, প্রজননজনিত সমস্যা</translation>
    </message>
    <message>
        <source>Take three beads of 6 mukhi rudraksha and tie them on a red thread. You can wear them on your right hand.</source>
        <translation>6 মুখী রুদ্রাক্ষের তিনটি দানা নিয়ে লাল সুতোয় গেঁথে নিন। আপনি এগুলি ডান হাতে ধারণ করতে পারেন।</translation>
    </message>
    <message>
        <source>Seven Mukhi Rudraksha</source>
        <translation>সপ্তমুখী রুদ্রাক্ষ</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Saturn. It is blessed by Goddess Mahalaxmi, the giver of riches, and protects the health of the wearer. It is believed to bring name and fame, steady wealth and good fortune in business and trade.</source>
        <translation>বলা হয়, এই রুদ্রাক্ষ শনি গ্রহের কুপ্রভাবের প্রতিকার। এর ওপর ধনদাত্রী দেবী মহালক্ষ্মীর আশীর্বাদ রয়েছে, এবং এটি ধারণকারীর স্বাস্থ্য রক্ষা করে। বিশ্বাস করা হয়, এটি নাম ও যশ, স্থির ধনসম্পদ এবং ব্যবসা-বাণিজ্যে সৌভাগ্য এনে দেয়।</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>শনি</translation>
    </message>
    <message>
        <source>Goddess Mahalaxmi</source>
        <translation>দেবী মহালক্ষ্মী</translation>
    </message>
    <message>
        <source>Aum Hum Namah</source>
        <translation>ওঁ হুং নমঃ</translation>
    </message>
    <message>
        <source>Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands, Impotency</source>
        <translation>প্লীহা, অস্থিতন্ত্র, তরুণাস্থি, ত্বক, পিটুইটারি গ্রন্থি, পুরুষত্বহীনতা</translation>
    </message>
    <message>
        <source>Asthma, Pharyngitis, Impotency, Respiratory Disorder</source>
        <translation>হাঁপানি, গলবিলের প্রদাহ, পুরুষত্বহীনতা, শ্বাসযন্ত্রের রোগ</translation>
    </message>
    <message>
        <source>Take three beads of 7 mukhi rudraksha and tie them on a red thread. Wear them around your neck or keep in your locker.</source>
        <translation>7 মুখী রুদ্রাক্ষের তিনটি দানা নিয়ে লাল সুতোয় গেঁথে নিন। এগুলি গলায় ধারণ করুন অথবা আপনার লকারে রাখুন।</translation>
    </message>
    <message>
        <source>Eight Mukhi Rudraksha</source>
        <translation>অষ্টমুখী রুদ্রাক্ষ</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Rahu. It is blessed by Lord Ganesh, the remover of obstacles. It brings stability of mind and clears confusion, doubt and fear. It also protects its wearer from litigation, from hidden enemies and from needless delays in success.</source>
        <translation>বলা হয়, এই রুদ্রাক্ষ রাহুর কুপ্রভাবের প্রতিকার। এর ওপর বিঘ্নহর্তা ভগবান গণেশের আশীর্বাদ রয়েছে। এটি মনকে স্থির করে এবং বিভ্রান্তি, সংশয় ও ভয় দূর করে। এটি ধারণকারীকে মামলা-মোকদ্দমা থেকে, গোপন শত্রু থেকে এবং সাফল্যের পথে অকারণ বিলম্ব থেকেও রক্ষা করে।</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>প্রযোজ্য নয়</translation>
    </message>
    <message>
        <source>Lord Ganesh</source>
        <translation>ভগবান গণেশ</translation>
    </message>
    <message>
        <source>Aum Hum Namah, Om Ganeshaya Namah</source>
        <translation>ওঁ হুং নমঃ, ওঁ গণেশায় নমঃ</translation>
    </message>
    <message>
        <source>Lungs , Feet, Skin, Eyes</source>
        <translation>ফুসফুস , পা, ত্বক, চোখ</translation>
    </message>
    <message>
        <source>Stomachache, Stress, Skin diseases, Anxiety, Sleep Disorders</source>
        <translation>পেটব্যথা, মানসিক চাপ, চর্মরোগ, উদ্বেগ, ঘুমের সমস্যা</translation>
    </message>
    <message>
        <source>Wear only one bead of 8 mukhi rudraksh on thread / gold / silver.</source>
        <translation>8 মুখী রুদ্রাক্ষের একটিমাত্র দানা সুতো / সোনা / রুপোয় ধারণ করুন।</translation>
    </message>
    <message>
        <source>Nine Mukhi Rudraksha</source>
        <translation>নবমুখী রুদ্রাক্ষ</translation>
    </message>
    <message>
        <source>This bead improves mental activity. This bead controls the nine senses and is blessed by the nine forms of Goddess Durga, who grant the wearer power, courage and fearlessness. It improves concentration and steadies a wandering mind. It also reduces the ill effects of Ketu and brings success in every new endeavor.</source>
        <translation>এই রুদ্রাক্ষ মানসিক সক্রিয়তা বাড়ায়। এই রুদ্রাক্ষ নয়টি ইন্দ্রিয়কে নিয়ন্ত্রণ করে এবং এর ওপর দেবী দুর্গার নয় রূপের আশীর্বাদ রয়েছে, যাঁরা ধারণকারীকে শক্তি, সাহস ও নির্ভীকতা দান করেন। এটি মনোযোগ বাড়ায় এবং চঞ্চল মনকে স্থির করে। এটি কেতুর কুপ্রভাবও কমায় এবং প্রতিটি নতুন উদ্যোগে সাফল্য এনে দেয়।</translation>
    </message>
    <message>
        <source>Goddess Durga</source>
        <translation>দেবী দুর্গা</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah,Nav Durgayai Namah</source>
        <translation>ওঁ হ্রীং হুং নমঃ,নবদুর্গায়ৈ নমঃ</translation>
    </message>
    <message>
        <source>Lungs , Skin, Eyes</source>
        <translation>ফুসফুস , ত্বক, চোখ</translation>
    </message>
    <message>
        <source>Skin Problems, Body Pain, Fever, Bowel Problems</source>
        <translation>ত্বকের সমস্যা, গা-ব্যথা, জ্বর, অন্ত্রের সমস্যা</translation>
    </message>
    <message>
        <source>Wear only one bead of 9 mukhi rudraksh capped with gold or silver on a red thread.</source>
        <translation>9 মুখী রুদ্রাক্ষের একটিমাত্র দানা সোনা বা রুপোয় বাঁধিয়ে লাল সুতোয় ধারণ করুন।</translation>
    </message>
    <message>
        <source>Ten Mukhi Rudraksha</source>
        <translation>দশমুখী রুদ্রাক্ষ</translation>
    </message>
    <message>
        <source>This bead has a strong effect to overcome misfortunes and the ill effects of all nine planets. It is blessed by Lord Vishnu, the preserver, and protects the wearer from evil, black magic and bad dreams. It also brings courage and peace of mind in difficult times.</source>
        <translation>দুর্ভাগ্য এবং নবগ্রহের কুপ্রভাব কাটিয়ে উঠতে এই রুদ্রাক্ষ অত্যন্ত কার্যকর। এর ওপর জগতের পালনকর্তা ভগবান বিষ্ণুর আশীর্বাদ রয়েছে, এবং এটি ধারণকারীকে অশুভ শক্তি, কালো জাদু ও দুঃস্বপ্ন থেকে রক্ষা করে। কঠিন সময়ে এটি সাহস ও মনের শান্তিও এনে দেয়।</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>রবিবার</translation>
    </message>
    <message>
        <source>Aum Hreem Namah, Shree Narayanaaye Namah, Shree Vishnavai Namah</source>
        <translation>ওঁ হ্রীং নমঃ, শ্রী নারায়ণায় নমঃ, শ্রী বিষ্ণবে নমঃ</translation>
    </message>
    <message>
        <source>Brain , Skin, Blood</source>
        <translation>মস্তিষ্ক , ত্বক, রক্ত</translation>
    </message>
    <message>
        <source>Hormonal Imbalance, Whooping Cough</source>
        <translation>হরমোনের ভারসাম্যহীনতা, হুপিং কাশি</translation>
    </message>
    <message>
        <source>Wear only one bead of 10 mukhi rudraksh capped with gold or silver on a red thread.</source>
        <translation>10 মুখী রুদ্রাক্ষের একটিমাত্র দানা সোনা বা রুপোয় বাঁধিয়ে লাল সুতোয় ধারণ করুন।</translation>
    </message>
    <message>
        <source>Eleven Mukhi Rudraksha</source>
        <translation>একাদশমুখী রুদ্রাক্ষ</translation>
    </message>
    <message>
        <source>This bead is also known as the &apos;Ekadash Rudra&apos; bead, as it stands for the eleven forms of Lord Shiva. It is blessed by Lord Hanuman and gives the wearer great courage, strength and self-confidence. It sharpens judgment and helps in making wise decisions. It is also believed to free the wearer from addictions and harmful habits and to protect against accidents.</source>
        <translation>ভগবান শিবের এগারোটি রূপের প্রতীক বলে এই রুদ্রাক্ষকে &apos;একাদশ রুদ্র&apos; রুদ্রাক্ষও বলা হয়। এর ওপর ভগবান হনুমানের আশীর্বাদ রয়েছে, এবং এটি ধারণকারীকে অসীম সাহস, শক্তি ও আত্মবিশ্বাস দেয়। এটি বিচারবুদ্ধিকে শাণিত করে এবং বিচক্ষণ সিদ্ধান্ত নিতে সাহায্য করে। বিশ্বাস করা হয়, এটি ধারণকারীকে নেশা ও ক্ষতিকর অভ্যাস থেকে মুক্ত করে এবং দুর্ঘটনা থেকে রক্ষা করে।</translation>
    </message>
    <message>
        <source>Lord Hanuman</source>
        <translation>ভগবান হনুমান</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah.Om Shree Rudray Namah</source>
        <translation>ওঁ হ্রীং হুং নমঃ।ওঁ শ্রী রুদ্রায় নমঃ</translation>
    </message>
    <message>
        <source>Nervous System Disorders</source>
        <translation>স্নায়ুতন্ত্রের রোগ</translation>
    </message>
    <message>
        <source>Body Pain, Back Ache, Liver Diseases</source>
        <translation>গা-ব্যথা, কোমরব্যথা, যকৃতের রোগ</translation>
    </message>
    <message>
        <source>Wear only one bead of 11 mukhi rudraksh capped with gold or silver on a red thread after touching to Shivalinga with chanting of mantra.</source>
        <translation>11 মুখী রুদ্রাক্ষের একটিমাত্র দানা সোনা বা রুপোয় বাঁধিয়ে, মন্ত্র জপ করতে করতে শিবলিঙ্গে ছুঁইয়ে, তারপর লাল সুতোয় ধারণ করুন।</translation>
    </message>
    <message>
        <source>Twelve Mukhi Rudraksha</source>
        <translation>দ্বাদশমুখী রুদ্রাক্ষ</translation>
    </message>
    <message>
        <source>This bead is good for people who are in public office, government service or business. It is blessed by the Sun and gives the wearer the radiance and confidence to rule. It guards them against enemies and accidents and brings material gains.</source>
        <translation>যাঁরা রাজনীতি বা প্রশাসনের কোনো পদে, সরকারি চাকরিতে বা ব্যবসায় যুক্ত, তাঁদের জন্য এই রুদ্রাক্ষ ভালো। এর ওপর সূর্যদেবের আশীর্বাদ রয়েছে, এবং এটি ধারণকারীকে শাসন করার তেজ ও আত্মবিশ্বাস দেয়। এটি শত্রু ও দুর্ঘটনা থেকে রক্ষা করে এবং বৈষয়িক লাভ এনে দেয়।</translation>
    </message>
    <message>
        <source>Lord Sun</source>
        <translation>সূর্যদেব</translation>
    </message>
    <message>
        <source>Aum Kraum Ksaum Raum Namah, Shree Suryay Namah</source>
        <translation>ওঁ ক্রৌং ক্ষৌং রৌং নমঃ, শ্রী সূর্যায় নমঃ</translation>
    </message>
    <message>
        <source>Anxiety, Mental Illness, Bone Diseases, Rickets, Osteoporosis</source>
        <translation>উদ্বেগ, মানসিক রোগ, হাড়ের রোগ, রিকেটস, অস্টিওপোরোসিস</translation>
    </message>
    <message>
        <source>Wear only one bead of 12 mukhi rudraksh capped with gold or silver on a red thread with chanting of mantra.</source>
        <translation>12 মুখী রুদ্রাক্ষের একটিমাত্র দানা সোনা বা রুপোয় বাঁধিয়ে, মন্ত্র জপ করতে করতে লাল সুতোয় ধারণ করুন।</translation>
    </message>
    <message>
        <source>Thirteen Mukhi Rudraksha</source>
        <translation>ত্রয়োদশমুখী রুদ্রাক্ষ</translation>
    </message>
    <message>
        <source>This bead is significant of love, beauty and attraction. It is blessed by Lord Kamadeva, the god of love, and makes the wearer charming and attractive to others. It is believed to have great curing powers and to give authority and success to those in the arts, in business and in public life.</source>
        <translation>এই রুদ্রাক্ষ প্রেম, সৌন্দর্য ও আকর্ষণের প্রতীক। এর ওপর প্রেমের দেবতা ভগবান কামদেবের আশীর্বাদ রয়েছে, এবং এটি ধারণকারীকে মনোমুগ্ধকর ও অন্যের কাছে আকর্ষণীয় করে তোলে। বিশ্বাস করা হয়, এর রোগ নিরাময়ের বিরাট ক্ষমতা আছে, এবং এটি শিল্পকলা, ব্যবসা ও জনজীবনের সঙ্গে যুক্ত মানুষদের প্রভাব ও সাফল্য এনে দেয়।</translation>
    </message>
    <message>
        <source>Lord Kamadeva</source>
        <translation>ভগবান কামদেব</translation>
    </message>
    <message>
        <source>Neck, Kidneys, Throat, Sexual organs, Thyroid Glands</source>
        <translation>ঘাড়, কিডনি, গলা, যৌনাঙ্গ, থাইরয়েড গ্রন্থি</translation>
    </message>
    <message>
        <source>Muscle Diseases</source>
        <translation>পেশির রোগ</translation>
    </message>
    <message>
        <source>Wear only one bead of 13 mukhi rudraksh on a red thread after washing with spring water or unboiled milk with chanting of mantra.</source>
        <translation>13 মুখী রুদ্রাক্ষের একটিমাত্র দানা ঝরনার জল বা কাঁচা দুধে ধুয়ে, মন্ত্র জপ করতে করতে লাল সুতোয় ধারণ করুন।</translation>
    </message>
    <message>
        <source>Fourteen Mukhi Rudraksha</source>
        <translation>চতুর্দশমুখী রুদ্রাক্ষ</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Saturn. It is also known as Deva Mani, the divine gem, and is believed to come from the third eye of Lord Shiva. It is very helpful in brain illnesses and keeps the mind clear and alert. It awakens the sixth sense and the power of visualization, so the wearer can foresee events and make the best decisions. It brings an end to family disputes and creates lasting peace at home. It also protects the wearer from danger, misfortune and negative energy.</source>
        <translation>বলা হয়, এই রুদ্রাক্ষ শনি গ্রহের কুপ্রভাবের প্রতিকার। একে দেবমণি, অর্থাৎ দিব্য রত্ন, নামেও ডাকা হয়, এবং বিশ্বাস করা হয় এর উৎপত্তি ভগবান শিবের তৃতীয় নয়ন থেকে। মস্তিষ্কের রোগে এটি খুবই উপকারী এবং মনকে পরিষ্কার ও সজাগ রাখে। এটি ষষ্ঠ ইন্দ্রিয় ও কল্পনাশক্তিকে জাগিয়ে তোলে, ফলে ধারণকারী আগে থেকেই ঘটনার আভাস পেয়ে সেরা সিদ্ধান্ত নিতে পারেন। এটি পারিবারিক বিবাদের অবসান ঘটায় এবং ঘরে স্থায়ী শান্তি আনে। এটি ধারণকারীকে বিপদ, দুর্ভাগ্য ও নেতিবাচক শক্তি থেকেও রক্ষা করে।</translation>
    </message>
    <message>
        <source>Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands</source>
        <translation>প্লীহা, অস্থিতন্ত্র, তরুণাস্থি, ত্বক, পিটুইটারি গ্রন্থি</translation>
    </message>
    <message>
        <source>Brain Diseases</source>
        <translation>মস্তিষ্কের রোগ</translation>
    </message>
    <message>
        <source>Wear only one bead of 14 mukhi rudraksh capped with gold or silver on a red thread or keep in the place of worship.</source>
        <translation>14 মুখী রুদ্রাক্ষের একটিমাত্র দানা সোনা বা রুপোয় বাঁধিয়ে লাল সুতোয় ধারণ করুন, অথবা পূজার স্থানে রাখুন।</translation>
    </message>
    <message>
        <source>Fifteen Mukhi Rudraksha</source>
        <translation>পঞ্চদশমুখী রুদ্রাক্ষ</translation>
    </message>
    <message>
        <source>This bead improves your intuitive and psychic thinking. It fills the wearer with energy and helps them speak clearly and with ease.</source>
        <translation>এই রুদ্রাক্ষ আপনার অন্তর্দৃষ্টি ও অতীন্দ্রিয় বোধ বাড়ায়। এটি ধারণকারীকে শক্তিতে ভরিয়ে তোলে এবং স্পষ্ট ও সাবলীলভাবে কথা বলতে সাহায্য করে।</translation>
    </message>
    <message>
        <source>Lord Pashupati</source>
        <translation>ভগবান পশুপতি</translation>
    </message>
    <message>
        <source>Om Namah Shivaye</source>
        <translation>ওঁ নমঃ শিবায়</translation>
    </message>
    <message>
        <source>Brain, Nervous System</source>
        <translation>মস্তিষ্ক, স্নায়ুতন্ত্র</translation>
    </message>
    <message>
        <source>Skin Diseases, Fertility Problems, Thinking, Concentration</source>
        <translation>চর্মরোগ, সন্তানধারণে সমস্যা, চিন্তাশক্তির সমস্যা, মনোযোগের অভাব</translation>
    </message>
    <message>
        <source>Wear only one bead of 15 mukhi rudraksh capped with gold or silver on a red thread after touching to a Shivaling with chanting of mantra.</source>
        <translation>15 মুখী রুদ্রাক্ষের একটিমাত্র দানা সোনা বা রুপোয় বাঁধিয়ে, মন্ত্র জপ করতে করতে শিবলিঙ্গে ছুঁইয়ে, তারপর লাল সুতোয় ধারণ করুন।</translation>
    </message>
    <message>
        <source>January</source>
        <translation>জানুয়ারি</translation>
    </message>
    <message>
        <source>February</source>
        <translation>ফেব্রুয়ারি</translation>
    </message>
    <message>
        <source>March</source>
        <translation>মার্চ</translation>
    </message>
    <message>
        <source>April</source>
        <translation>এপ্রিল</translation>
    </message>
    <message>
        <source>May</source>
        <translation>মে</translation>
    </message>
    <message>
        <source>June</source>
        <translation>জুন</translation>
    </message>
    <message>
        <source>July</source>
        <translation>জুলাই</translation>
    </message>
    <message>
        <source>August</source>
        <translation>আগস্ট</translation>
    </message>
    <message>
        <source>September</source>
        <translation>সেপ্টেম্বর</translation>
    </message>
    <message>
        <source>October</source>
        <translation>অক্টোবর</translation>
    </message>
    <message>
        <source>November</source>
        <translation>নভেম্বর</translation>
    </message>
    <message>
        <source>December</source>
        <translation>ডিসেম্বর</translation>
    </message>
    <message>
        <source>Benefits of Rudraksh</source>
        <translation>রুদ্রাক্ষের উপকারিতা</translation>
    </message>
    <message>
        <source>1.Rudraksh beads help overcome problems and difficult periods in life.</source>
        <translation>1.রুদ্রাক্ষ জীবনের নানা সমস্যা ও কঠিন সময় কাটিয়ে উঠতে সাহায্য করে।</translation>
    </message>
    <message>
        <source>2.They have no negative effects like gemstones.</source>
        <translation>2.রত্নপাথরের মতো কোনো কুপ্রভাব রুদ্রাক্ষের নেই।</translation>
    </message>
    <message>
        <source>3.Rudraksh beads have many medicinal and spiritual properties.</source>
        <translation>3.রুদ্রাক্ষের অনেক ঔষধি ও আধ্যাত্মিক গুণ আছে।</translation>
    </message>
    <message>
        <source>4.They have electric and magnetic properties that get enhanced when worn with metal.</source>
        <translation>4.এর বৈদ্যুতিক ও চৌম্বকীয় গুণ আছে, যা ধাতুর সঙ্গে ধারণ করলে আরও বেড়ে যায়।</translation>
    </message>
    <message>
        <source>5.Rudraksh beads also give you peace of mind, better concentration and have good healing powers.</source>
        <translation>5.রুদ্রাক্ষ মনের শান্তি দেয় ও মনোযোগ বাড়ায়, আর এর রোগ নিরাময়ের ভালো ক্ষমতাও আছে।</translation>
    </message>
    <message>
        <source>Do &apos;s  for keeping Rudraksh</source>
        <translation>রুদ্রাক্ষ রাখার সময় যা করবেন</translation>
    </message>
    <message>
        <source>1.Clean them with brushes that have soft bristles.</source>
        <translation>1.নরম ব্রাশ দিয়ে এগুলি পরিষ্কার করুন।</translation>
    </message>
    <message>
        <source>2.Oil the beads regularly with mustard oil.</source>
        <translation>2.দানাগুলিতে নিয়মিত সরষের তেল মাখান।</translation>
    </message>
    <message>
        <source>3.Keep them in a clean and holy place.</source>
        <translation>3.এগুলি পরিষ্কার ও পবিত্র স্থানে রাখুন।</translation>
    </message>
    <message>
        <source>4.They are lucky and can be hung in front of homes and temple doors.</source>
        <translation>4.এগুলি শুভ, এবং বাড়ির ও মন্দিরের দরজার সামনে ঝুলিয়ে রাখা যায়।</translation>
    </message>
    <message>
        <source>5.Keep them in the holy place of worship so that the whole house is filled with positive energy.</source>
        <translation>5.এগুলি পবিত্র পূজার স্থানে রাখুন, যাতে গোটা বাড়ি ইতিবাচক শক্তিতে ভরে ওঠে।</translation>
    </message>
    <message>
        <source>Dont &apos;s  for keeping Rudraksh</source>
        <translation>রুদ্রাক্ষ রাখার সময় যা করবেন না</translation>
    </message>
    <message>
        <source>1.Don&apos;t wear rudraksh beads while sleeping.</source>
        <translation>1.ঘুমানোর সময় রুদ্রাক্ষ ধারণ করবেন না।</translation>
    </message>
    <message>
        <source>2.Do not use someone else&apos;s Rudraksh mala.</source>
        <translation>2.অন্যের রুদ্রাক্ষের মালা ব্যবহার করবেন না।</translation>
    </message>
    <message>
        <source>3.Remove the beads while having a bath.</source>
        <translation>3.স্নানের সময় রুদ্রাক্ষ খুলে রাখুন।</translation>
    </message>
    <message>
        <source>4.Do not wear the beads like a ring on your fingers.</source>
        <translation>4.আংটির মতো করে আঙুলে রুদ্রাক্ষ ধারণ করবেন না।</translation>
    </message>
    <message>
        <source>5.The rosary beads used for chanting mantra should not be worn on the body.</source>
        <translation>5.মন্ত্র জপের জন্য ব্যবহৃত জপমালা শরীরে ধারণ করা উচিত নয়।</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>মেষ</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>অগ্নি</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>লাল</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>মঙ্গলবার</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>হীরে</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>চর</translation>
    </message>
    <message>
        <source>Leo, Sagittarius</source>
        <translation>সিংহ, ধনু</translation>
    </message>
    <message>
        <source>Charlie Chaplin, Vincent van Gogh, Jackie Chan, Quentin Tarantino, Francis Ford Coppola</source>
        <translation>চার্লি চ্যাপলিন, ভিনসেন্ট ভ্যান গঘ, জ্যাকি চ্যান, কোয়েন্টিন ট্যারান্টিনো, ফ্রান্সিস ফোর্ড কপোলা</translation>
    </message>
    <message>
        <source>You may be pioneers in your fields and you like to be the first one to try what others only talk about. You are brave, direct and full of energy, and you meet a challenge head on rather than waiting for it to pass. When a plan needs someone to take the lead, you step forward without being asked, and your confidence gives the people around you the courage to follow. You are honest to a fault and say what you mean, so others always know where they stand with you. You act quickly, you recover from setbacks fast and you rarely hold a grudge for long. Your enthusiasm is catching, and a dull room comes alive when you walk in. You are generous with your time and will fight hard for a friend or a cause that you believe in.</source>
        <translation>আপনি হয়তো নিজের ক্ষেত্রে পথিকৃৎ, আর অন্যরা যা নিয়ে শুধু কথা বলেন, তা সবার আগে করে দেখতে আপনি ভালোবাসেন। আপনি সাহসী, স্পষ্টবাদী ও প্রাণশক্তিতে ভরপুর, আর কোনো চ্যালেঞ্জ কেটে যাওয়ার অপেক্ষায় না থেকে সরাসরি তার মোকাবিলা করেন। কোনো পরিকল্পনায় যখন কারও নেতৃত্ব দরকার, আপনি না বলতেই এগিয়ে আসেন, আর আপনার আত্মবিশ্বাস আশপাশের মানুষকেও আপনার পথে চলার সাহস জোগায়। আপনি প্রয়োজনের চেয়েও বেশি সৎ এবং যা মনে করেন তা-ই বলেন, তাই অন্যরা সবসময় জানেন আপনার কাছে তাঁদের অবস্থান কোথায়। আপনি দ্রুত কাজ করেন, ব্যর্থতা থেকে তাড়াতাড়ি ঘুরে দাঁড়ান, আর কারও প্রতি বেশিদিন মনে রাগ পুষে রাখেন না। আপনার উৎসাহ ছোঁয়াচে, আপনি ঢুকলেই নিষ্প্রাণ ঘরও প্রাণ ফিরে পায়। অন্যের জন্য আপনি উদারভাবে সময় দেন, আর কোনো বন্ধুর জন্য বা যে আদর্শে আপনি বিশ্বাস করেন তার জন্য প্রাণপণ লড়াই করেন।</translation>
    </message>
    <message>
        <source>You may be arrogant and domineering. You like to have your own way and can grow impatient when others do not keep up with you. Your quick temper flares without warning, and you may say hurtful things in the heat of the moment that you soon forget but others remember for years. You tend to start many new projects with great energy and lose interest long before they are finished. You can be reckless, rushing into decisions without weighing the risks, and you do not like to be told that you were wrong. At times you put your own needs first and forget to ask how the people close to you are feeling.</source>
        <translation>আপনি উদ্ধত ও কর্তৃত্বপরায়ণ হতে পারেন। আপনি নিজের মতো করে চলতে ভালোবাসেন, আর অন্যরা আপনার সঙ্গে তাল মেলাতে না পারলে অধৈর্য হয়ে ওঠেন। আপনার রাগ কোনো আগাম সংকেত ছাড়াই জ্বলে ওঠে, আর রাগের মাথায় এমন কটু কথা বলে ফেলতে পারেন, যা আপনি শিগগিরই ভুলে যান, কিন্তু অন্যরা বছরের পর বছর মনে রাখেন। আপনি প্রবল উদ্যমে অনেক নতুন কাজ শুরু করেন, কিন্তু সেগুলি শেষ হওয়ার অনেক আগেই আগ্রহ হারিয়ে ফেলেন। আপনি হঠকারী হতে পারেন, ঝুঁকি না মেপেই তাড়াহুড়ো করে সিদ্ধান্ত নিয়ে ফেলেন, আর আপনি ভুল ছিলেন, এ কথা শুনতে একদম পছন্দ করেন না। কখনো কখনো আপনি নিজের প্রয়োজনকেই সবার আগে রাখেন এবং কাছের মানুষেরা কেমন আছেন, তা জিজ্ঞেস করতে ভুলে যান।</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>বৃষ</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>মাটি</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>সবুজ</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>শুক্রবার</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>পান্না</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>স্থির</translation>
    </message>
    <message>
        <source>Capricorn, Virgo</source>
        <translation>মকর, কন্যা</translation>
    </message>
    <message>
        <source>Audrey Hepburn, George Clooney, David Beckham, Karl Marx, Mark Zuckerberg</source>
        <translation>অড্রে হেপবার্ন, জর্জ ক্লুনি, ডেভিড বেকহ্যাম, কার্ল মার্ক্স, মার্ক জাকারবার্গ</translation>
    </message>
    <message>
        <source>You are patient and enduring in nature. Once you set your heart on a goal, you work towards it steadily and do not give up when things get tough. You are dependable, and friends and colleagues know that a promise from you is kept. You value security and comfort, and you build your home into a warm and welcoming place where others like to spend time. You have a fine sense of beauty and enjoy good food, music, art and the simple pleasures of nature. You are practical with money and careful with your resources, so you are rarely unprepared. You are loyal and affectionate in love, and your calm presence steadies the people around you in difficult times. You think things through before you act, and your sound judgment is often sought by others.</source>
        <translation>আপনি স্বভাবে ধৈর্যশীল ও সহিষ্ণু। একবার কোনো লক্ষ্যে মন স্থির করলে আপনি অবিচলভাবে তার দিকে এগিয়ে যান, আর পরিস্থিতি কঠিন হলেও হাল ছাড়েন না। আপনি নির্ভরযোগ্য, আর আপনার বন্ধু ও সহকর্মীরা জানেন যে আপনি কথা দিলে তা রাখেন। আপনি নিরাপত্তা ও স্বাচ্ছন্দ্যকে মূল্য দেন, আর নিজের বাড়িকে এমন উষ্ণ ও আন্তরিক জায়গা করে তোলেন, যেখানে অন্যরাও সময় কাটাতে ভালোবাসেন। আপনার সৌন্দর্যবোধ সূক্ষ্ম, আর আপনি ভালো খাবার, সংগীত, শিল্পকলা ও প্রকৃতির সহজ আনন্দ উপভোগ করেন। টাকাপয়সার ব্যাপারে আপনি বাস্তববাদী এবং নিজের সম্পদ সাবধানে ব্যবহার করেন, তাই আপনাকে কদাচিৎ অপ্রস্তুত অবস্থায় পড়তে হয়। ভালোবাসায় আপনি বিশ্বস্ত ও স্নেহশীল, আর কঠিন সময়ে আপনার শান্ত উপস্থিতি আশপাশের মানুষকে ভরসা জোগায়। কিছু করার আগে আপনি ভালো করে ভেবে নেন, আর অন্যরা প্রায়ই আপনার সুচিন্তিত মতামত জানতে চান।</translation>
    </message>
    <message>
        <source>You are very stubborn and inflexible. Once you have made up your mind, it is almost impossible to change it, even when the facts are against you. You dislike change and may cling to old habits long after they have stopped serving you. You can be possessive of the people and things you love, and jealousy may easily creep in. At times you enjoy your comforts so much that you become lazy or overindulgent.</source>
        <translation>আপনি খুব জেদি ও অনমনীয়। একবার মনস্থির করে ফেললে, তথ্যপ্রমাণ আপনার বিরুদ্ধে গেলেও, আপনার মত বদলানো প্রায় অসম্ভব। আপনি পরিবর্তন অপছন্দ করেন, আর পুরোনো অভ্যাস কাজে আসা বন্ধ হয়ে যাওয়ার পরেও অনেকদিন সেগুলি আঁকড়ে থাকতে পারেন। যে মানুষ ও জিনিসকে আপনি ভালোবাসেন, তাদের ওপর আপনি অধিকার ফলাতে পারেন, আর মনে সহজেই ঈর্ষা ঢুকে পড়তে পারে। কখনো কখনো আপনি আরাম-আয়েশ এতটাই উপভোগ করেন যে অলস হয়ে পড়েন বা সবকিছুতে মাত্রা ছাড়িয়ে যান।</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>মিথুন</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>বায়ু</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>হলুদ</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>বুধবার</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>আকিক</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>দ্বিস্বভাব</translation>
    </message>
    <message>
        <source>Aquarius, Libra</source>
        <translation>কুম্ভ, তুলা</translation>
    </message>
    <message>
        <source>Marilyn Monroe, John F. Kennedy, Angelina Jolie, Frank Lloyd Wright, Helena Bonham Carter</source>
        <translation>মেরিলিন মনরো, জন এফ. কেনেডি, অ্যাঞ্জেলিনা জোলি, ফ্র্যাঙ্ক লয়েড রাইট, হেলেনা বোনহ্যাম কার্টার</translation>
    </message>
    <message>
        <source>You are very adjusting in nature and have a gift for fitting in wherever life takes you. You are curious about everything, you learn quickly and you can talk easily with people from every walk of life. Your mind is sharp and lively, and you enjoy puzzles, books, games, news and ideas of every kind. You are witty and entertaining company, and your sense of humor brightens any gathering. You can handle several tasks at once and switch between them without losing the thread. You are a natural communicator, so writing, teaching, selling and speaking come easily to you. You stay young at heart whatever your age, and you are always ready to try a new place, a new skill or a new friendship. Your versatility makes you a great help in any team.</source>
        <translation>আপনি স্বভাবতই খুব মানিয়ে নিতে পারেন, আর জীবন আপনাকে যেখানেই নিয়ে যাক, সেখানেই মিশে যাওয়ার গুণ আপনার আছে। সবকিছু সম্পর্কে আপনার কৌতূহল, আপনি দ্রুত শেখেন এবং সমাজের সব স্তরের মানুষের সঙ্গে সহজে কথা বলতে পারেন। আপনার মন তীক্ষ্ণ ও প্রাণবন্ত, আর ধাঁধা, বই, খেলা, খবর ও সব ধরনের ভাবনাচিন্তা আপনার ভালো লাগে। আপনি রসিক ও আনন্দদায়ক সঙ্গী, আর আপনার রসবোধ যেকোনো আসরকে জমিয়ে তোলে। আপনি একসঙ্গে কয়েকটি কাজ সামলাতে পারেন এবং খেই না হারিয়ে এক কাজ থেকে আরেক কাজে যেতে পারেন। ভাবের আদানপ্রদানে আপনি স্বভাবতই দক্ষ, তাই লেখা, পড়ানো, বিক্রি করা ও বক্তৃতা দেওয়া আপনার কাছে সহজ। বয়স যা-ই হোক, মনে আপনি চিরতরুণ, আর নতুন জায়গা, নতুন দক্ষতা বা নতুন বন্ধুত্বের স্বাদ নিতে সবসময় প্রস্তুত। আপনার বহুমুখী প্রতিভা যেকোনো দলে আপনাকে বড় সহায় করে তোলে।</translation>
    </message>
    <message>
        <source>You are inconsistent in your performance. On one day you shine, and on the next your attention has drifted somewhere else. You get bored easily and may leave tasks half done when something more interesting comes along. You can be restless and nervous, and you find it hard to sit still or to settle on one course. Your quick tongue sometimes runs ahead of your thoughts, and you may gossip or exaggerate to make a story sound better. People may find you hard to pin down, because your opinions and plans change so often.</source>
        <translation>আপনার কাজের মান সবসময় এক রকম থাকে না। কোনো দিন আপনি দারুণ উজ্জ্বল, আবার পরের দিনই আপনার মন অন্য কোথাও চলে গেছে। আপনি সহজেই একঘেয়েমিতে ভোগেন, আর আরও আকর্ষণীয় কিছু সামনে এলে কাজ অর্ধেক ফেলে রাখতে পারেন। আপনি অস্থির ও উদ্বিগ্ন হতে পারেন, আর এক জায়গায় স্থির হয়ে বসা বা একটি পথে লেগে থাকা আপনার পক্ষে কঠিন। কখনো কখনো আপনার চটপটে জিভ ভাবনার আগে ছুটে যায়, আর গল্পকে আরও জমাটি করতে আপনি পরচর্চা করতে বা বাড়িয়ে বলতে পারেন। মানুষের পক্ষে আপনাকে ঠিকমতো বোঝা কঠিন হতে পারে, কারণ আপনার মতামত ও পরিকল্পনা এত ঘন ঘন বদলায়।</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>কর্কট</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>জল</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>চন্দ্র</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>রুপোলি</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>মুক্তো</translation>
    </message>
    <message>
        <source>Pisces, Scorpio</source>
        <translation>মীন, বৃশ্চিক</translation>
    </message>
    <message>
        <source>Tom Hanks, Tom Cruise, Princess Diana, Frida Kahlo, Sylvester Stallone</source>
        <translation>টম হ্যাঙ্কস, টম ক্রুজ, প্রিন্সেস ডায়ানা, ফ্রিডা কাহলো, সিলভেস্টার স্ট্যালোন</translation>
    </message>
    <message>
        <source>You are very sensitive in nature and generally sense what others feel before they say a word. You are loving and protective, and your family and home mean more to you than anything else. You remember birthdays, cook for friends who are unwell and keep in touch with people long after others would have drifted away. You are loyal, and once someone has earned your trust you stand by them through thick and thin. Your imagination is rich, and you often have a talent for cooking, writing, music or anything that lets your feelings show. You have a very strong memory and a love of history, old photographs and family traditions. You are careful with money and like to save for a rainy day. Although you can seem shy at first, you have great inner strength, and you are at your best when someone you love needs your help. Your kindness makes people feel safe with you.</source>
        <translation>আপনি স্বভাবে খুব সংবেদনশীল, আর সাধারণত অন্যরা মুখ খোলার আগেই তাঁদের মনের কথা টের পান। আপনি স্নেহশীল এবং আপনজনদের আগলে রাখেন, আর আপনার কাছে পরিবার ও ঘরের চেয়ে বড় কিছু নেই। সবার জন্মদিন আপনার মনে থাকে, অসুস্থ বন্ধুদের জন্য আপনি রান্না করেন, আর অন্যরা যখন কবেই দূরে সরে গেছেন, তখনও আপনি মানুষের সঙ্গে যোগাযোগ রেখে চলেন। আপনি বিশ্বস্ত, আর কেউ একবার আপনার আস্থা অর্জন করলে সুখে-দুঃখে সবসময় তাঁর পাশে থাকেন। আপনার কল্পনাশক্তি সমৃদ্ধ, আর প্রায়ই রান্না, লেখা, সংগীত বা এমন যেকোনো কাজে আপনার প্রতিভা থাকে, যাতে আপনার অনুভূতি প্রকাশ পায়। আপনার স্মৃতিশক্তি খুব প্রখর, আর ইতিহাস, পুরোনো ছবি ও পারিবারিক ঐতিহ্যের প্রতি আপনার টান আছে। টাকাপয়সার ব্যাপারে আপনি সাবধানী এবং দুর্দিনের জন্য সঞ্চয় করতে ভালোবাসেন। প্রথমে আপনাকে লাজুক মনে হলেও আপনার ভেতরে রয়েছে বিপুল মানসিক শক্তি, আর আপনার প্রিয় কারও যখন সাহায্য দরকার, তখনই আপনার সেরা রূপটি প্রকাশ পায়। আপনার দয়ার জন্য মানুষ আপনার কাছে নিজেকে নিরাপদ বোধ করেন।</translation>
    </message>
    <message>
        <source>You are very moody and do not stand criticism well. Your feelings change like the tides, and the people around you cannot always tell which mood they will meet. You take even small remarks to heart and may brood over them for many days instead of speaking up. When you feel hurt, you retreat into your shell and go quiet, which leaves others guessing. You can be overprotective and clingy with those you love, and you may find it hard to let your children or friends make their own choices. You also tend to hold on to the past and find it difficult to forgive and forget.</source>
        <translation>আপনি খুব মেজাজি এবং সমালোচনা ভালোভাবে নিতে পারেন না। আপনার অনুভূতি জোয়ার-ভাটার মতো ওঠানামা করে, আর আশপাশের মানুষ সবসময় বুঝতে পারেন না আজ আপনার কোন মেজাজের মুখোমুখি হবেন। ছোটখাটো কথাও আপনি মনে গেঁথে নেন, আর খোলাখুলি বলার বদলে বহুদিন ধরে মনে মনে তা নিয়ে গুমরে থাকতে পারেন। আঘাত পেলে আপনি নিজের খোলসে গুটিয়ে চুপ করে যান, ফলে অন্যরা শুধু আন্দাজ করতে থাকেন। প্রিয়জনদের আপনি অতিরিক্ত আগলে রাখতে পারেন ও তাঁদের আঁকড়ে থাকতে পারেন, আর সন্তান বা বন্ধুদের নিজেদের সিদ্ধান্ত নিজেদের নিতে দেওয়া আপনার পক্ষে কঠিন হতে পারে। অতীতকেও আপনি আঁকড়ে ধরে থাকেন, আর ক্ষমা করে ভুলে যাওয়া আপনার পক্ষে কঠিন।</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>সিংহ</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>সূর্য</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>সোনালি</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>চুনি</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>মেষ, ধনু</translation>
    </message>
    <message>
        <source>Barack Obama, Madonna, Napoleon Bonaparte, Mick Jagger, Whitney Houston, Andy Warhol</source>
        <translation>বারাক ওবামা, ম্যাডোনা, নেপোলিয়ন বোনাপার্ট, মিক জ্যাগার, হুইটনি হিউস্টন, অ্যান্ডি ওয়ারহল</translation>
    </message>
    <message>
        <source>You are leaders and have a magnetic personality. People notice you the moment you walk into a room, and you enjoy being at the center of things. You are warmhearted and generous, and you love to share your good fortune with friends and family. You are confident and proud, and you carry yourself with a natural dignity that others respect. When a group needs direction, you take charge and organize everyone with ease, and you are happy to take responsibility when things go wrong. You are creative and playful, with a flair for drama, fashion, art and performance. You are loyal to the people you love and protect them fiercely. Your optimism lifts the spirits of everyone around you, and you rarely stay down for long after a setback. You have big dreams and the energy and courage to chase them. You are honest and open, you dislike pettiness and you prefer to see the best in people. Praise inspires you to do even better, and your enthusiasm can turn an ordinary day into a celebration for all.</source>
        <translation>আপনি নেতৃত্ব দেওয়ার মানুষ, আর আপনার ব্যক্তিত্ব চৌম্বকীয়। কোনো ঘরে পা রাখামাত্র সবার নজর আপনার দিকে যায়, আর সবকিছুর কেন্দ্রে থাকতে আপনি ভালোবাসেন। আপনি উষ্ণহৃদয় ও উদার, আর নিজের সৌভাগ্য বন্ধু ও পরিবারের সঙ্গে ভাগ করে নিতে ভালোবাসেন। আপনি আত্মবিশ্বাসী ও আত্মমর্যাদাসম্পন্ন, আর আপনার চালচলনে এমন এক সহজাত মর্যাদা আছে যা অন্যরা সম্মান করেন। কোনো দলের যখন দিশা দরকার, আপনি হাল ধরে অনায়াসে সবাইকে সংগঠিত করেন, আর কিছু ভুল হলে দায়িত্ব নিতেও পিছপা হন না। আপনি সৃজনশীল ও প্রাণোচ্ছল, আর নাটক, ফ্যাশন, শিল্পকলা ও মঞ্চে আপনার বিশেষ প্রতিভা আছে। প্রিয়জনদের প্রতি আপনি বিশ্বস্ত এবং সর্বশক্তি দিয়ে তাঁদের রক্ষা করেন। আপনার আশাবাদ আশপাশের সবার মনোবল বাড়িয়ে দেয়, আর কোনো ধাক্কা খেলেও আপনি বেশিক্ষণ ভেঙে পড়ে থাকেন না। আপনার স্বপ্ন বড়, আর সেগুলির পিছনে ছোটার উদ্যম ও সাহসও আপনার আছে। আপনি সৎ ও খোলামেলা, সংকীর্ণতা অপছন্দ করেন, আর মানুষের মধ্যে ভালোটাই দেখতে চান। প্রশংসা আপনাকে আরও ভালো করার প্রেরণা দেয়, আর আপনার উৎসাহ একটি সাধারণ দিনকেও সবার জন্য উৎসবে পরিণত করতে পারে।</translation>
    </message>
    <message>
        <source>You have a violent temper. When your pride is wounded, you can roar with anger and say things that are hard to take back. You love attention and may sulk when someone else is in the spotlight. You can be vain and bossy, and you may expect others to follow your lead without question. You find it very hard to admit a mistake, and criticism stings you more than you like to show. At times you spend too freely on luxuries to impress others. You can be arrogant and may look down on people you think are beneath you. Your need for admiration can make you easy prey for flatterers, and you may ignore sound advice from those who are honest with you.</source>
        <translation>আপনার রাগ প্রচণ্ড। আত্মসম্মানে আঘাত লাগলে আপনি রাগে গর্জে উঠতে পারেন এবং এমন কথা বলে ফেলেন যা ফিরিয়ে নেওয়া কঠিন। সবার মনোযোগ পেতে আপনি খুব ভালোবাসেন, আর অন্য কেউ মধ্যমণি হয়ে উঠলে অভিমান করে থাকতে পারেন। আপনি দাম্ভিক ও হুকুমবাজ হতে পারেন, আর আশা করতে পারেন যে অন্যরা বিনা প্রশ্নে আপনার পথে চলবেন। নিজের ভুল স্বীকার করা আপনার পক্ষে খুব কঠিন, আর সমালোচনা আপনাকে যতটা আপনি প্রকাশ করেন তার চেয়ে অনেক বেশি বেঁধে। কখনো কখনো অন্যদের মুগ্ধ করতে আপনি বিলাসিতায় দুহাতে খরচ করেন। আপনি অহংকারী হতে পারেন, আর যাঁদের নিজের চেয়ে ছোট মনে করেন, তাঁদের হেয় চোখে দেখতে পারেন। প্রশংসা পাওয়ার আকাঙ্ক্ষা আপনাকে তোষামোদকারীদের সহজ শিকার করে তুলতে পারে, আর যাঁরা আপনাকে সত্যি কথা বলেন, তাঁদের ভালো পরামর্শও আপনি উপেক্ষা করতে পারেন।</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>কন্যা</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>নীল</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>নীলা</translation>
    </message>
    <message>
        <source>Capricorn, Taurus</source>
        <translation>মকর, বৃষ</translation>
    </message>
    <message>
        <source>Michael Jackson, Freddie Mercury, Keanu Reeves, Sean Connery, Warren Buffett</source>
        <translation>মাইকেল জ্যাকসন, ফ্রেডি মার্কারি, কিয়ানু রিভস, শন কনারি, ওয়ারেন বাফেট</translation>
    </message>
    <message>
        <source>You are very modest by nature. You do your work quietly and very well, and you seldom ask for praise. You have a sharp eye for detail and notice the small errors that others miss. You are practical, organized and reliable, and you like to plan ahead so that nothing is left to chance. You enjoy being useful and are always ready to help a friend solve a problem. You care about health, cleanliness and order, and your home and desk are always tidy. Your clear mind and good judgment make others value your advice.</source>
        <translation>আপনি স্বভাবে খুব বিনয়ী। আপনি নিঃশব্দে এবং খুব ভালোভাবে নিজের কাজ করেন, আর কদাচিৎ প্রশংসা চান। খুঁটিনাটির দিকে আপনার তীক্ষ্ণ নজর, আর অন্যদের চোখ এড়িয়ে যাওয়া ছোটখাটো ভুলও আপনি ধরে ফেলেন। আপনি বাস্তববাদী, গোছানো ও নির্ভরযোগ্য, আর আগে থেকে পরিকল্পনা করে রাখতে ভালোবাসেন, যাতে কিছুই ভাগ্যের ভরসায় না থাকে। অন্যের কাজে লাগতে আপনার ভালো লাগে, আর কোনো বন্ধুর সমস্যা মেটাতে সাহায্য করতে আপনি সবসময় প্রস্তুত। স্বাস্থ্য, পরিচ্ছন্নতা ও শৃঙ্খলার দিকে আপনি যত্নবান, আর আপনার ঘর ও টেবিল সবসময় পরিপাটি থাকে। আপনার স্বচ্ছ চিন্তা ও সুবিবেচনার জন্য অন্যরা আপনার পরামর্শকে মূল্য দেন।</translation>
    </message>
    <message>
        <source>Your need for neatness may make them fussy and hard to please. You can be overcritical of yourself and others, pointing out small faults when a kind word would help more. You worry a great deal, often about things that never happen. You find it hard to relax until every detail is right, and you may fuss too much over your health.</source>
        <translation>পরিপাটি থাকার প্রতি আপনার ঝোঁক আপনাকে খুঁতখুঁতে করে তুলতে পারে, আর তখন আপনাকে খুশি করা সহজ হয় না। আপনি নিজের ও অন্যদের অতিরিক্ত সমালোচনা করতে পারেন, আর যেখানে একটি মিষ্টি কথা বেশি কাজে আসত, সেখানেও ছোটখাটো ত্রুটি ধরিয়ে দেন। আপনি খুব দুশ্চিন্তা করেন, প্রায়ই এমন সব বিষয় নিয়ে যা কখনো ঘটেই না। প্রতিটি খুঁটিনাটি ঠিকঠাক না হওয়া পর্যন্ত আপনি স্বস্তি পান না, আর নিজের স্বাস্থ্য নিয়েও অতিরিক্ত উদ্বিগ্ন থাকতে পারেন।</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>তুলা</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>ওপাল</translation>
    </message>
    <message>
        <source>Aquarius, Gemini</source>
        <translation>কুম্ভ, মিথুন</translation>
    </message>
    <message>
        <source>Mahatma Gandhi, John Lennon, Serena Williams, Oscar Wilde, Margaret Thatcher</source>
        <translation>মহাত্মা গান্ধী, জন লেনন, সেরেনা উইলিয়ামস, অস্কার ওয়াইল্ড, মার্গারেট থ্যাচার</translation>
    </message>
    <message>
        <source>You are highly diplomatic individuals. You have a gift for seeing both sides of a question, and you can calm a quarrel with a few well-chosen words. You love peace, harmony and fairness, and you cannot bear to see anyone treated unjustly. You are charming and sociable, and you make new friends easily wherever you go. You have refined taste and a strong sense of beauty, so art, music, design and fashion bring you real joy. You are romantic at heart and believe in true partnership, giving as much as you receive. You are gracious, polite and thoughtful, and people feel at ease in your company. You work best with others, and your talent for cooperation makes you a valued partner in love, friendship and business.</source>
        <translation>আপনি অত্যন্ত কূটনৈতিক বুদ্ধিসম্পন্ন মানুষ। যেকোনো প্রশ্নের দুটো দিকই দেখতে পাওয়া আপনার বিশেষ গুণ, আর বেছে নেওয়া কয়েকটি কথাতেই আপনি ঝগড়া থামিয়ে দিতে পারেন। শান্তি, সম্প্রীতি ও ন্যায় আপনার প্রিয়, আর কারও প্রতি অবিচার হতে দেখা আপনি সহ্য করতে পারেন না। আপনি মনোমুগ্ধকর ও মিশুকে, আর যেখানেই যান, সহজে নতুন বন্ধু তৈরি করেন। আপনার রুচি পরিশীলিত ও সৌন্দর্যবোধ প্রবল, তাই শিল্পকলা, সংগীত, নকশা ও ফ্যাশন আপনাকে সত্যিকারের আনন্দ দেয়। মনেপ্রাণে আপনি রোমান্টিক এবং সত্যিকারের অংশীদারিত্বে বিশ্বাস করেন, যেখানে যতটা পান, ততটাই দেন। আপনি ভদ্র, বিনয়ী ও বিবেচক, আর মানুষ আপনার সান্নিধ্যে স্বস্তি বোধ করেন। অন্যদের সঙ্গে মিলে আপনি সবচেয়ে ভালো কাজ করেন, আর সহযোগিতার এই গুণ আপনাকে প্রেম, বন্ধুত্ব ও ব্যবসায় এক মূল্যবান সঙ্গী করে তোলে।</translation>
    </message>
    <message>
        <source>You cannot take make decisions for themselves. You weigh every choice for so long that the moment to act may pass you by. You dislike conflict so much that you may agree with everyone just to keep the peace, even when you feel differently. You can be easily influenced and may depend too much on the good opinion of others. At times you may seem vain or superficial.</source>
        <translation>আপনি নিজের সিদ্ধান্ত নিজে নিতে পারেন না। প্রতিটি বিকল্প আপনি এত দীর্ঘ সময় ধরে বিচার করেন যে কাজ করার সঠিক মুহূর্তটাই পেরিয়ে যেতে পারে। বিরোধ আপনি এতটাই অপছন্দ করেন যে মনে ভিন্ন মত থাকলেও শুধু শান্তি বজায় রাখতে সবার কথায় সায় দিতে পারেন। আপনি সহজেই অন্যের প্রভাবে পড়তে পারেন, আর অন্যদের ভালো ধারণার ওপর অতিরিক্ত নির্ভর করতে পারেন। কখনো কখনো আপনাকে আত্মমুগ্ধ বা অগভীর মনে হতে পারে।</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>বৃশ্চিক</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>প্লুটো ও মঙ্গল</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>মেরুন ও কালো</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>টোপাজ</translation>
    </message>
    <message>
        <source>Cancer, Pisces</source>
        <translation>কর্কট, মীন</translation>
    </message>
    <message>
        <source>Pablo Picasso, Bill Gates, Leonardo DiCaprio, Julia Roberts, Hillary Clinton</source>
        <translation>পাবলো পিকাসো, বিল গেটস, লিওনার্দো ডিক্যাপ্রিও, জুলিয়া রবার্টস, হিলারি ক্লিনটন</translation>
    </message>
    <message>
        <source>You are intense and passionate in everything you do. When you commit to a goal, a friend or a partner, you give it your whole heart. You are determined and resourceful, and obstacles only make you more resolved to succeed. You have sharp instincts and can see through pretense, so people find it hard to hide the truth from you. You are loyal and protective, and you never forget kindness. You keep secrets faithfully, which is why others trust you with their deepest worries. You are wonderfully resilient and can rebuild your life after a loss that would defeat others. Your magnetic charm and quiet confidence draw many people to you. You are brave in a crisis and stay calm when others panic.</source>
        <translation>আপনি যা-ই করেন, পূর্ণ গভীরতা ও আবেগ দিয়ে করেন। কোনো লক্ষ্য, বন্ধু বা সঙ্গীর প্রতি অঙ্গীকারবদ্ধ হলে আপনি পুরো হৃদয় দিয়ে দেন। আপনি দৃঢ়প্রতিজ্ঞ ও উপায়কুশল, আর বাধা এলে সফল হওয়ার সংকল্প আরও দৃঢ় হয়। আপনার সহজাত বোধ তীক্ষ্ণ, ভান-ভণিতার আড়াল আপনি ভেদ করে দেখতে পান, তাই আপনার কাছে সত্য লুকানো মানুষের পক্ষে কঠিন। আপনি অনুগত ও আপনজনদের রক্ষাকর্তা, আর কারও উপকার কখনো ভোলেন না। আপনি বিশ্বস্তভাবে গোপন কথা রক্ষা করেন, সেজন্যই অন্যরা তাঁদের গভীরতম দুশ্চিন্তার কথাও আপনাকে নির্ভয়ে বলেন। আপনার ঘুরে দাঁড়ানোর ক্ষমতা অসাধারণ, আর যে ক্ষতিতে অন্যরা ভেঙে পড়েন, তার পরেও আপনি নতুন করে জীবন গড়ে তুলতে পারেন। আপনার চৌম্বকীয় আকর্ষণ ও শান্ত আত্মবিশ্বাস বহু মানুষকে আপনার দিকে টানে। সংকটে আপনি সাহসী, আর অন্যরা যখন আতঙ্কিত, তখনও আপনি শান্ত থাকেন।</translation>
    </message>
    <message>
        <source>Your bluntness may hurt a lot of people. You say exactly what you think, and you do not always notice the wounds you leave behind. You can be fiercely jealous and possessive, and you find it hard to trust others fully. When someone crosses you, you may hold a grudge for years and wait for the chance to get even. You tend to be secretive and suspicious, keeping your own feelings hidden while probing into the feelings of others. Your strong will can sometimes turn into a need to control every situation.</source>
        <translation>আপনার স্পষ্টবাদিতা অনেক মানুষকে আঘাত দিতে পারে। আপনি যা ভাবেন ঠিক তা-ই বলে ফেলেন, আর পিছনে কত ক্ষত রেখে যাচ্ছেন, তা সবসময় খেয়াল করেন না। আপনি প্রচণ্ড ঈর্ষাপরায়ণ ও অধিকারপ্রবণ হতে পারেন, আর অন্যকে পুরোপুরি বিশ্বাস করা আপনার পক্ষে কঠিন। কেউ আপনার বিরুদ্ধে গেলে আপনি বছরের পর বছর মনে ক্ষোভ পুষে রাখতে পারেন এবং প্রতিশোধের সুযোগের অপেক্ষায় থাকতে পারেন। আপনি চাপা স্বভাবের ও সন্দেহপ্রবণ, নিজের অনুভূতি লুকিয়ে রেখে অন্যের মনের খোঁজ নিতে থাকেন। আপনার দৃঢ় ইচ্ছাশক্তি কখনো কখনো প্রতিটি পরিস্থিতি নিজের নিয়ন্ত্রণে রাখার জেদে পরিণত হতে পারে।</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>ধনু</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>বেগুনি</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>বৃহস্পতিবার</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>ফিরোজা</translation>
    </message>
    <message>
        <source>Aries, Leo</source>
        <translation>মেষ, সিংহ</translation>
    </message>
    <message>
        <source>Walt Disney, Winston Churchill, Mark Twain, Taylor Swift, Frank Sinatra, Jimi Hendrix, Emily Dickinson</source>
        <translation>ওয়াল্ট ডিজনি, উইনস্টন চার্চিল, মার্ক টোয়েন, টেলর সুইফট, ফ্র্যাঙ্ক সিনাত্রা, জিমি হেনড্রিক্স, এমিলি ডিকিনসন</translation>
    </message>
    <message>
        <source>You are a happy go lucky lot who believe that tomorrow will be even better than today. You are cheerful, optimistic and full of fun, and your laughter is easy to catch. You love freedom and adventure, and you would rather travel to a new country than sit quietly at home. You are curious about other cultures, religions and ideas, and you enjoy learning for its own sake. You are honest and frank, and people value your straight answers. You are generous and broad-minded, and you accept others as they are without trying to change them. You have a strong sense of justice and will speak up when something is wrong. Sport, music, the outdoors and animals often bring you great happiness. You make new friends quickly, and your enthusiasm inspires others to aim higher. Even when luck turns against you, you pick yourself up, smile and move on to the next great adventure.</source>
        <translation>আপনি ফুরফুরে মেজাজের, নিশ্চিন্ত মনের মানুষ, আর বিশ্বাস করেন আগামীকাল আজকের চেয়েও ভালো হবে। আপনি হাসিখুশি, আশাবাদী ও আমুদে, আর আপনার হাসি সহজেই অন্যদের মধ্যে ছড়িয়ে পড়ে। আপনি স্বাধীনতা ও দুঃসাহসিক অভিযান ভালোবাসেন, আর ঘরে চুপচাপ বসে থাকার চেয়ে নতুন কোনো দেশে বেড়াতে যাওয়াই আপনার বেশি পছন্দ। অন্য সংস্কৃতি, ধর্ম ও ভাবনা সম্পর্কে আপনার কৌতূহল আছে, আর আপনি শেখার আনন্দের জন্যই শেখেন। আপনি সৎ ও স্পষ্টবক্তা, আর মানুষ আপনার সোজাসাপ্টা উত্তরের কদর করেন। আপনি উদার ও প্রশস্তমনা, আর অন্যদের বদলানোর চেষ্টা না করে তাঁরা যেমন, তেমনভাবেই তাঁদের গ্রহণ করেন। আপনার ন্যায়বোধ প্রবল, আর কিছু অন্যায় হলে আপনি মুখ খোলেন। খেলাধুলা, সংগীত, খোলা প্রকৃতি আর পশুপাখি প্রায়ই আপনাকে গভীর আনন্দ দেয়। আপনি দ্রুত নতুন বন্ধু তৈরি করেন, আর আপনার উৎসাহ অন্যদের আরও বড় লক্ষ্য স্থির করতে অনুপ্রাণিত করে। ভাগ্য বিরূপ হলেও আপনি নিজেকে সামলে নেন, হাসিমুখে পরের বড় অভিযানের দিকে এগিয়ে যান।</translation>
    </message>
    <message>
        <source>You may be too outspoken for your own good. You often blurt out the truth without thinking how it will land, and you may hurt someone you care about. You can be restless and careless, promising much more than you can deliver. You dislike routine and commitment, so you may walk away when things become serious. At times you take needless risks with your money, health or safety.</source>
        <translation>আপনি প্রয়োজনের চেয়ে বেশি স্পষ্টবক্তা হতে পারেন, যাতে কখনো কখনো আপনারই ক্ষতি হয়। কথাটা কীভাবে গৃহীত হবে তা না ভেবেই আপনি প্রায়ই সত্যি কথা বলে ফেলেন, আর তাতে আপনার কোনো প্রিয়জন আঘাত পেতে পারেন। আপনি অস্থির ও অসাবধানী হতে পারেন, আর যতটা রাখতে পারবেন তার চেয়ে অনেক বেশি প্রতিশ্রুতি দিয়ে ফেলেন। বাঁধাধরা রুটিন ও দায়বদ্ধতা আপনার অপছন্দ, তাই ব্যাপার গুরুতর হয়ে উঠলে আপনি সরে যেতে পারেন। কখনো কখনো আপনি নিজের টাকাপয়সা, স্বাস্থ্য বা নিরাপত্তা নিয়ে অকারণ ঝুঁকি নেন।</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>মকর</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>বাদামি</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>শনিবার</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>গারনেট</translation>
    </message>
    <message>
        <source>Taurus, Virgo</source>
        <translation>বৃষ, কন্যা</translation>
    </message>
    <message>
        <source>Martin Luther King Jr., Elvis Presley, Stephen Hawking, David Bowie, J. R. R. Tolkien, Mel Gibson, Tiger Woods</source>
        <translation>মার্টিন লুথার কিং জুনিয়র, এলভিস প্রেসলি, স্টিফেন হকিং, ডেভিড বোয়ি, জে. আর. আর. টলকিন, মেল গিবসন, টাইগার উডস</translation>
    </message>
    <message>
        <source>You are people with a traditional frame of mind who respect family, duty and the wisdom of experience. You are ambitious and hardworking, and you climb steadily toward your goals one step at a time. You are persevering and focused, and you do not expect success to come without effort. You are practical and responsible, so others often turn to you first to manage money, plans and people. You keep your word and take your commitments very seriously. Your dry sense of humor surprises those who know you only from a distance. You grow more relaxed and confident with age, and your later years are often your happiest. You are loyal to the few close friends you choose with care, and you build lasting things that others can rely on.</source>
        <translation>আপনি ঐতিহ্যমনস্ক মানুষ; পরিবার, কর্তব্য ও অভিজ্ঞতালব্ধ জ্ঞানকে শ্রদ্ধা করেন। আপনি উচ্চাকাঙ্ক্ষী ও পরিশ্রমী, আর এক পা এক পা করে অবিচলভাবে নিজের লক্ষ্যের দিকে এগিয়ে যান। আপনি অধ্যবসায়ী ও একাগ্র, আর পরিশ্রম ছাড়া সাফল্য আসবে বলে আশা করেন না। আপনি বাস্তববাদী ও দায়িত্বশীল, তাই টাকাপয়সা, পরিকল্পনা ও মানুষ সামলানোর জন্য অন্যরা প্রায়ই সবার আগে আপনার দিকেই তাকান। আপনি কথা রাখেন এবং নিজের অঙ্গীকারকে খুব গুরুত্ব দেন। আপনার শুকনো, চাপা রসবোধ তাঁদের অবাক করে, যাঁরা আপনাকে কেবল দূর থেকে চেনেন। বয়সের সঙ্গে সঙ্গে আপনি আরও সহজ ও আত্মবিশ্বাসী হয়ে ওঠেন, আর জীবনের পরের বছরগুলিই প্রায়ই আপনার সবচেয়ে সুখের সময় হয়। যত্ন করে বেছে নেওয়া অল্প কয়েকজন ঘনিষ্ঠ বন্ধুর প্রতি আপনি বিশ্বস্ত থাকেন, আর এমন স্থায়ী কিছু গড়ে তোলেন যার ওপর অন্যরা ভরসা করতে পারেন।</translation>
    </message>
    <message>
        <source>You are very rigid in nature and not open to new ways of doing things. You can be pessimistic and expect the worst, which may stop you from taking the chances that would pay off. You work so hard that you often forget to rest or to enjoy the people around you. You may seem cold and distant to others, because you hide your feelings behind a serious face. You can be too concerned with status, titles and money, and you may judge others by what they have achieved. When things go wrong, you tend to blame yourself harshly and find it hard to let go.</source>
        <translation>আপনি স্বভাবে খুব অনমনীয় এবং কাজ করার নতুন পদ্ধতি গ্রহণ করতে রাজি নন। আপনি নিরাশাবাদী হতে পারেন এবং সবসময় সবচেয়ে খারাপটাই আশঙ্কা করেন, ফলে যে সুযোগগুলি কাজে আসত, সেগুলিও হয়তো নিতে পারেন না। আপনি এত কঠোর পরিশ্রম করেন যে প্রায়ই বিশ্রাম নিতে বা আশপাশের মানুষের সঙ্গ উপভোগ করতে ভুলে যান। অন্যদের কাছে আপনাকে শীতল ও দূরের মানুষ মনে হতে পারে, কারণ আপনি গম্ভীর মুখের আড়ালে নিজের অনুভূতি লুকিয়ে রাখেন। আপনি মর্যাদা, পদবি ও অর্থ নিয়ে অতিরিক্ত মাথা ঘামাতে পারেন, আর অন্যদের তাঁদের সাফল্য দিয়ে বিচার করতে পারেন। কিছু ভুল হলে আপনি নিজেকে কঠোরভাবে দোষারোপ করেন, আর তা ভুলে যাওয়া আপনার পক্ষে কঠিন হয়।</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>কুম্ভ</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>ইউরেনাস ও শনি</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>জামরঙা</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>অ্যামেথিস্ট</translation>
    </message>
    <message>
        <source>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Bob Marley, Charles Dickens</source>
        <translation>উলফগ্যাং অ্যামাডিউস মোৎসার্ট, আব্রাহাম লিংকন, চার্লস ডারউইন, বব মার্লে, চার্লস ডিকেন্স</translation>
    </message>
    <message>
        <source>You are magnetic in nature and people get drawn to your original ideas and friendly manner. You are independent and free-thinking, and you like to find your own way rather than follow the crowd. You are inventive and forward-looking, and you often see what the future will need before anyone else does. You care deeply about humanity and will work hard for a cause that helps many people. You are tolerant and very open-minded, and you treat everyone as an equal. You have a wide circle of acquaintances of all ages and origins. You are logical and clear-headed, and you can stay calm in a crisis. Science, technology and social change fascinate you. Your honesty and loyalty make you a true friend, and your unusual point of view keeps life interesting.</source>
        <translation>আপনার স্বভাবে এক চৌম্বকীয় আকর্ষণ আছে, আর মানুষ আপনার মৌলিক ভাবনা ও বন্ধুত্বপূর্ণ আচরণের দিকে আকৃষ্ট হন। আপনি স্বাধীনচেতা ও মুক্তমনা, আর ভিড়ের পিছনে না চলে নিজের পথ নিজে খুঁজে নিতে ভালোবাসেন। আপনি উদ্ভাবনী ও দূরদর্শী, আর প্রায়ই অন্য সবার আগে বুঝতে পারেন ভবিষ্যতে কী প্রয়োজন হবে। মানবজাতির জন্য আপনার গভীর মমতা, আর যে কাজে বহু মানুষের উপকার হয়, তার জন্য আপনি প্রাণপণ খাটেন। আপনি সহিষ্ণু ও খুবই উদারমনা, আর সবার সঙ্গে সমান আচরণ করেন। সব বয়সের ও সব পটভূমির মানুষের সঙ্গে আপনার পরিচয়ের বৃত্ত বিশাল। আপনি যুক্তিবাদী ও পরিষ্কার মাথার মানুষ, আর সংকটেও শান্ত থাকতে পারেন। বিজ্ঞান, প্রযুক্তি ও সামাজিক পরিবর্তন আপনাকে মুগ্ধ করে। আপনার সততা ও বিশ্বস্ততা আপনাকে একজন প্রকৃত বন্ধু করে তোলে, আর আপনার ব্যতিক্রমী দৃষ্টিভঙ্গি জীবনকে আকর্ষণীয় করে রাখে।</translation>
    </message>
    <message>
        <source>You do not make friends very easily inspite of your friendly manner, because you keep people at arm&apos;s length. You can seem cool and detached, more interested in ideas than feelings. You are stubborn about your opinions and may refuse to listen once you believe you are right. You like to be different and may rebel just for the sake of it. You can be unpredictable, changing plans suddenly and confusing others. At times you care more about humanity as a whole than about the people closest to you. You dislike being told what to do and may resist rules even when they are sensible. Your need for freedom can make you hard to hold on to in a relationship.</source>
        <translation>বন্ধুত্বপূর্ণ আচরণ সত্ত্বেও আপনি খুব সহজে বন্ধু তৈরি করেন না, কারণ মানুষকে আপনি একটু দূরত্বে রাখেন। আপনাকে নিস্পৃহ ও নির্লিপ্ত মনে হতে পারে, যেন অনুভূতির চেয়ে ভাবনাতেই আপনার আগ্রহ বেশি। নিজের মতামত নিয়ে আপনি জেদি, আর একবার নিজেকে ঠিক বলে মনে করলে কারও কথা শুনতে অস্বীকার করতে পারেন। আপনি সবার থেকে আলাদা হতে ভালোবাসেন, আর শুধু বিদ্রোহের জন্যই বিদ্রোহ করতে পারেন। আপনার আচরণ আগে থেকে আঁচ করা কঠিন; হঠাৎ পরিকল্পনা বদলে আপনি অন্যদের বিভ্রান্ত করে দেন। কখনো কখনো নিজের সবচেয়ে কাছের মানুষদের চেয়ে সমগ্র মানবজাতিকে নিয়েই আপনি বেশি ভাবেন। কেউ আপনাকে কী করতে হবে বলে দিক, তা আপনি পছন্দ করেন না, আর নিয়ম যুক্তিসংগত হলেও তার বিরোধিতা করতে পারেন। স্বাধীনতার প্রতি আপনার টানের জন্য কোনো সম্পর্কে আপনাকে ধরে রাখা কঠিন হতে পারে।</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>মীন</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>নেপচুন ও বৃহস্পতি</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>সমুদ্র-সবুজ</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>অ্যাকোয়ামেরিন</translation>
    </message>
    <message>
        <source>Albert Einstein, Steve Jobs, Elizabeth Taylor, Alexander Graham Bell, Pierre-Auguste Renoir</source>
        <translation>অ্যালবার্ট আইনস্টাইন, স্টিভ জবস, এলিজাবেথ টেলর, আলেকজান্ডার গ্রাহাম বেল, পিয়ের-অগুস্ত রেনোয়া</translation>
    </message>
    <message>
        <source>You are very adjusting, friendly and kindhearted, and you fit easily into almost any company. You feel deeply for others and often know what a friend needs without being told. You are compassionate and generous, and you cannot turn away a person or an animal in need. You have a rich imagination and a strong artistic streak, so music, poetry, painting and film come naturally to you. You are intuitive and often trust a feeling that later proves correct. You are gentle, patient and forgiving, and you soon put old hurts behind you. Your spiritual side is strong, and you find peace in quiet moments near the water. Your romantic heart and easy charm win you many devoted friends.</source>
        <translation>আপনি খুব মানিয়ে চলতে পারেন, বন্ধুত্বপূর্ণ ও দয়ালু, আর প্রায় যেকোনো মহলে সহজেই মিশে যান। অন্যদের দুঃখ-কষ্ট আপনি গভীরভাবে অনুভব করেন, আর প্রায়ই না বলতেই বুঝে যান কোনো বন্ধুর কী প্রয়োজন। আপনি করুণাময় ও উদার, আর বিপদে পড়া কোনো মানুষ বা প্রাণীকে আপনি ফিরিয়ে দিতে পারেন না। আপনার কল্পনাশক্তি সমৃদ্ধ এবং শিল্পীসত্তা প্রবল, তাই সংগীত, কবিতা, চিত্রকলা ও চলচ্চিত্র আপনার কাছে সহজাতভাবে আসে। আপনার অন্তর্দৃষ্টি প্রখর, আর প্রায়ই এমন অনুভূতির ওপর ভরসা করেন যা পরে সঠিক প্রমাণিত হয়। আপনি কোমল, ধৈর্যশীল ও ক্ষমাশীল, আর পুরোনো আঘাত দ্রুত ভুলে যান। আপনার আধ্যাত্মিক দিকটি প্রবল, আর জলের কাছে কাটানো নিরিবিলি মুহূর্তে আপনি শান্তি খুঁজে পান। আপনার রোমান্টিক মন ও সহজ মাধুর্য আপনাকে অনেক অনুরাগী বন্ধু এনে দেয়।</translation>
    </message>
    <message>
        <source>You want people to sympathize with your personal troubles, and you may play the victim when life gets hard. You can be too trusting and easily taken advantage of by people who do not deserve your kindness. You tend to escape from reality into daydreams when problems need facing. You can be indecisive and vague, and you may drift without clear goals. Your moods rise and fall with the feelings of those around you.</source>
        <translation>আপনি চান মানুষ আপনার ব্যক্তিগত দুঃখকষ্টে সহানুভূতি দেখাক, আর জীবন কঠিন হলে আপনি নিজেকে অসহায় শিকার হিসেবে দেখাতে পারেন। আপনি অতিরিক্ত বিশ্বাসপ্রবণ হতে পারেন, আর যাঁরা আপনার দয়ার যোগ্য নন, তাঁরা সহজেই আপনার সুযোগ নিতে পারেন। যখন সমস্যার মুখোমুখি হওয়া দরকার, তখন আপনি বাস্তব থেকে পালিয়ে দিবাস্বপ্নে ডুবে যান। আপনি দ্বিধাগ্রস্ত ও অস্পষ্ট হতে পারেন, আর স্পষ্ট লক্ষ্য ছাড়াই ভেসে বেড়াতে পারেন। আশপাশের মানুষের অনুভূতির সঙ্গে সঙ্গে আপনার মেজাজও ওঠানামা করে।</translation>
    </message>
    <message>
        <source>Rahu</source>
        <translation>রাহু</translation>
    </message>
    <message>
        <source>Ketu</source>
        <translation>কেতু</translation>
    </message>
    <message>
        <source>Lord Vishnu</source>
        <translation>ভগবান বিষ্ণু</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>E&amp;xit</source>
        <translation>প্রস্থান (&amp;X)</translation>
    </message>
    <message>
        <source>Beadstar icon</source>
        <translation>Beadstar আইকন</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>বন্ধুকে জানান</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>আপনার নাম</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>এখনই বন্ধুকে জানান (&amp;N)</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>আপনার ইমেল ঠিকানা</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>বন্ধুর ইমেল ঠিকানা</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>বন্ধুর নাম</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>আপনার বার্তা</translation>
    </message>
    <message>
        <source>Download Starloom Softwares</source>
        <translation>Starloom Softwares ডাউনলোড</translation>
    </message>
    <message>
        <source>Click Here To Visit Starloom Softwares</source>
        <translation>Starloom Softwares-এর সাইট দেখুন</translation>
    </message>
    <message>
        <source>Software like Beadstar can only be made and kept up to date with the support of its users. The best way to give that support is to visit our forum at %1 regularly and to take an active part in its discussions.</source>
        <translation>Beadstar-এর মতো সফটওয়্যার ব্যবহারকারীদের সহযোগিতাতেই তৈরি হয় ও হালনাগাদ থাকে। সহযোগিতার সেরা উপায় হলো নিয়মিত %1-এ আমাদের ফোরামে এসে আলোচনায় সক্রিয়ভাবে অংশ নেওয়া।</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and take part in the discussions there. Without such regular visits from users like you, this software cannot be supported or maintained. Thank you for using Beadstar.</source>
        <translation>অনুগ্রহ করে নিয়মিত %1-এ আসুন এবং সেখানকার আলোচনায় অংশ নিন। আপনার মতো ব্যবহারকারীরা নিয়মিত না এলে এই সফটওয়্যার চালু রাখা বা রক্ষণাবেক্ষণ করা সম্ভব নয়। Beadstar ব্যবহার করার জন্য ধন্যবাদ।</translation>
    </message>
    <message>
        <source>%1 is a free, online discussion forum for astrology and Rudraksha beads. Your regular visits there help it develop and maintain this software.</source>
        <translation>%1 জ্যোতিষ ও রুদ্রাক্ষ নিয়ে একটি বিনামূল্যের অনলাইন আলোচনা ফোরাম। সেখানে আপনার নিয়মিত উপস্থিতি এই সফটওয়্যারের উন্নয়ন ও রক্ষণাবেক্ষণে সাহায্য করে।</translation>
    </message>
    <message>
        <source>%1 needs your help. Please visit it regularly and take an active part in its discussions, so that we can keep maintaining this software and develop more programs like it for you.</source>
        <translation>%1-এর আপনার সাহায্য দরকার। অনুগ্রহ করে নিয়মিত সেখানে এসে আলোচনায় সক্রিয়ভাবে অংশ নিন, যাতে আমরা এই সফটওয়্যারের রক্ষণাবেক্ষণ চালিয়ে যেতে এবং আপনার জন্য এমন আরও প্রোগ্রাম তৈরি করতে পারি।</translation>
    </message>
    <message>
        <source>Starloom Softwares makes a whole family of small, friendly programs like Beadstar: numerology and name readings, birth charts, gemstone and colour guides, daily horoscopes and calendars of auspicious days for weddings, journeys and new ventures. Every one of them is easy to use, runs on your own computer and takes only a minute to learn.
All of our programs can be downloaded and tried free of charge. Visit our software catalogue to see the complete list, read what each program does, and download the ones you like best. New programs are added every month, so come back often and see what is new for you. Enjoy!</source>
        <translation>Starloom Softwares Beadstar-এর মতো ছোট, সহজ প্রোগ্রামের একটি পুরো পরিবার তৈরি করে: সংখ্যাতত্ত্ব ও নামবিচার, জন্মকুণ্ডলী, রত্ন ও রঙের নির্দেশিকা, দৈনিক রাশিফল, আর বিয়ে, যাত্রা ও নতুন উদ্যোগের শুভ দিনের পঞ্জিকা। প্রতিটিই সহজে ব্যবহার করা যায়, আপনার নিজের কম্পিউটারে চলে, আর শিখতে মাত্র এক মিনিট লাগে।
আমাদের সব প্রোগ্রাম বিনামূল্যে ডাউনলোড করে দেখা যায়। পুরো তালিকা দেখতে, প্রতিটি প্রোগ্রাম কী করে তা জানতে এবং পছন্দেরগুলি ডাউনলোড করতে আমাদের সফটওয়্যার ক্যাটালগ দেখুন। প্রতি মাসে নতুন প্রোগ্রাম যোগ হয়, তাই বারবার এসে দেখুন নতুন কী আছে। উপভোগ করুন!</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>এখনই %1-এ যেতে ক্লিক করুন</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>ইমেল ঠিকানায় স্পেস থাকতে পারে না</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>ডেস্কটপের ভাষা</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>ভাষা:</translation>
    </message>
    <message>
        <source>Beadstar will speak the desktop&apos;s language from its next start.</source>
        <translation>পরের বার চালু হওয়ার পর থেকে Beadstar ডেস্কটপের ভাষায় চলবে।</translation>
    </message>
    <message>
        <source>Beadstar will speak %1 from its next start.</source>
        <translation>পরের বার চালু হওয়ার পর থেকে Beadstar %1 ভাষায় চলবে।</translation>
    </message>
    <message>
        <source>The language could not be kept.</source>
        <translation>ভাষার পছন্দ সংরক্ষণ করা গেল না।</translation>
    </message>
</context>
<context>
    <name>LinkTexts</name>
    <message>
        <source>Any questions on Rudraksha or a sign? Ask them in our free web forum at %1.</source>
        <translation>রুদ্রাক্ষ বা রাশির প্রশ্ন? ফ্রি ফোরাম %1-এ লিখুন।</translation>
    </message>
    <message>
        <source>Talk over your reading with others on our free online discussion board at %1</source>
        <translation>আমাদের ফ্রি অনলাইন আলোচনা মঞ্চ %1-এ অন্যদের সঙ্গে আপনার ফলাফল নিয়ে আলোচনা করুন</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your own name, logo and web address on Beadstar and give it away to your visitors, so that each reading brings them back to you. Click here</source>
        <translation>আপনার সাইটের জন্য Beadstar কো-ব্র্যান্ড করুন: নিজের নাম, লোগো ও ওয়েব ঠিকানা বসিয়ে দর্শকদের বিনামূল্যে দিন, প্রতিটি ফলাফল তাঁদের আপনার কাছে ফেরাবে। এখানে ক্লিক করুন</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Have Beadstar fully branded as your own program, and sell it or give it away from your web site, all profits yours. Click for details.</source>
        <translation>ঘরে বসে ব্যবসার সুযোগ। Beadstar-কে নিজের ব্র্যান্ডের প্রোগ্রাম করে নিন, ওয়েবসাইট থেকে বিক্রি করুন বা বিনামূল্যে দিন, পুরো লাভ আপনার। বিস্তারিত জানতে ক্লিক করুন।</translation>
    </message>
    <message>
        <source>Beadstar gives you the benefits of using Rudraksha beads chosen for your sun sign, with your sign&apos;s full profile and care guidance. Enter your name and birth date for a reading that you can save and reopen.</source>
        <translation>Beadstar আপনার পাশ্চাত্য সূর্যরাশি অনুযায়ী বেছে নেওয়া রুদ্রাক্ষের উপকারিতা জানায়, সঙ্গে আপনার রাশির পূর্ণ বিবরণ ও যত্নের নির্দেশাবলি। আপনার নাম ও জন্মতারিখ লিখে ফলাফল নিন; সেটি সংরক্ষণ করে পরে আবার খুলতে পারবেন।</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business with a fully branded copy of this software, sold under your firm&apos;s name.</source>
        <translation>ঘরে বসে ব্যবসার সুযোগ। এই সফটওয়্যার নিজের প্রতিষ্ঠানের নামে বিক্রি করে ইন্টারনেট ব্যবসা শুরু করুন।</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>%1 দেখতে ক্লিক করুন</translation>
    </message>
    <message>
        <source>Walt Disney, Jane Austen, Mark Twain, Winston Churchill, Ludwig van Beethoven, Emily Dickinson, Bruce Lee</source>
        <translation>ওয়াল্ট ডিজনি, জেন অস্টেন, মার্ক টোয়েন, উইনস্টন চার্চিল, লুডউইগ ভ্যান বিঠোফেন, এমিলি ডিকিনসন, ব্রুস লি</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Discussion forum link</source>
        <translation>আলোচনা ফোরামের লিংক</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>সংরক্ষিত ফলাফল খুলুন (&amp;O)</translation>
    </message>
    <message>
        <source>Open previously saved reading</source>
        <translation>সংরক্ষিত ফলাফল খুলুন</translation>
    </message>
    <message>
        <source>Enter your name and date of birth to get your Beadstar Reading!</source>
        <translation>আপনার Beadstar ফলাফল পেতে আপনার নাম ও জন্মতারিখ লিখুন!</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>ব্যক্তিগত তথ্য</translation>
    </message>
    <message>
        <source>Personal details</source>
        <translation>ব্যক্তিগত তথ্য</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>জন্মতারিখ</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>জন্মের দিন</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>জন্মের মাস</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>জন্মের বছর</translation>
    </message>
    <message>
        <source>&amp;Get My Beadstar Reading</source>
        <translation>আমার Beadstar ফলাফল দেখুন (&amp;G)</translation>
    </message>
    <message>
        <source>Get my Beadstar reading</source>
        <translation>আমার Beadstar ফলাফল দেখুন</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>অফার</translation>
    </message>
    <message>
        <source>Fully branded copy offer</source>
        <translation>সম্পূর্ণ নিজস্ব ব্র্যান্ডের কপির অফার</translation>
    </message>
    <message>
        <source>Co-branding offer</source>
        <translation>কো-ব্র্যান্ডিং অফার</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ফাইল (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>সাহায্য (&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>প্রস্থান (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>অনলাইন সাহায্য (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>আমাদের ওয়েবসাইট দেখুন (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>সফটওয়্যার আপডেট দেখুন (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>সফটওয়্যার পরিচিতি (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>অনুদান দিন (&amp;D)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>সাম্প্রতিক ফলাফল খুলুন (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>খুলুন… (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>তালিকা খালি করুন (&amp;C)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A recent reading in File → Open Recent: %1 is its file name, %2 the person&apos;s name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language…</source>
        <translation>প্রোগ্রামের ভাষা বদলান… (&amp;L)</translation>
    </message>
</context>
<context>
    <name>PrintableReport</name>
    <message>
        <source>the reading could not be laid out as PDF</source>
        <translation>ফলাফল PDF আকারে সাজানো গেল না</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>কমান্ড লাইনের বিকল্পগুলি সম্পর্কে সাহায্য দেখায়।</translation>
    </message>
</context>
<context>
    <name>ReadingContent</name>
    <message>
        <source>Sign</source>
        <translation>রাশি</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>তত্ত্ব</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>অধিপতি গ্রহ</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>শুভ সংখ্যা</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>শুভ রং</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>শুভ দিন</translation>
    </message>
    <message>
        <source>Birth Stone</source>
        <translation>জন্মরত্ন</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>প্রকৃতি</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>অনুকূল রাশি</translation>
    </message>
    <message>
        <source>Famous Person</source>
        <translation>বিখ্যাত ব্যক্তি</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>ইতিবাচক দিক</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>নেতিবাচক দিক</translation>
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
        <translation>Beadstar ফলাফল (*.bsr)</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>ফাইল বেছে নিন</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>PDF হিসেবে সংরক্ষণ</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The reading was not saved.</source>
        <translation>ফলাফল সংরক্ষণ করা হয়নি।</translation>
    </message>
    <message>
        <source>The reading was not exported.</source>
        <translation>ফলাফল PDF হিসেবে সংরক্ষণ করা হয়নি।</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>অনুগ্রহ করে ফাইলটি পরীক্ষা করুন।</translation>
    </message>
    <message>
        <source>Export as Picture</source>
        <translation>ছবি হিসেবে সংরক্ষণ</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG ছবি (*.png)</translation>
    </message>
    <message>
        <source>The reading was not exported as a picture.</source>
        <translation>ফলাফল ছবি হিসেবে সংরক্ষণ করা হয়নি।</translation>
    </message>
</context>
<context>
    <name>ReadingPicture</name>
    <message>
        <source>the reading could not be drawn as a picture</source>
        <translation>ফলাফলের ছবি তৈরি করা গেল না</translation>
    </message>
    <message>
        <source>Recommended Rudraksha</source>
        <translation>আপনার জন্য রুদ্রাক্ষ</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>আপনার নাম</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>আপনার ইমেল ঠিকানা</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>আপনার বার্তা</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>বন্ধুর নাম</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>বন্ধুর ইমেল ঠিকানা</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>অনুগ্রহ করে আলাদা আলাদা ইমেল ঠিকানা দিন</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>অনুগ্রহ করে সঠিক ইমেল ঠিকানা দিন</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>অনুগ্রহ করে আপনার নাম লিখুন</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>অনুগ্রহ করে আপনার ইমেল দিন</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>অনুগ্রহ করে আপনার বার্তা লিখুন</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>অনুগ্রহ করে আপনার বন্ধুর নাম লিখুন</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>অনুগ্রহ করে আপনার বন্ধুর ইমেল দিন</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Date of Birth: %1 %2, %3</source>
        <extracomment>The birth date: %1 is the month&apos;s name, %2 the day, %3 the year.</extracomment>
        <translation>জন্মতারিখ: %2 %1, %3</translation>
    </message>
    <message>
        <source>Sun Sign: </source>
        <translation>পাশ্চাত্য সূর্যরাশি: </translation>
    </message>
    <message>
        <source>Interpretation</source>
        <translation>তাৎপর্য</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>অধিপতি গ্রহ</translation>
    </message>
    <message>
        <source>Planet Interpretation</source>
        <translation>গ্রহের প্রভাব</translation>
    </message>
    <message>
        <source>Symbol Of</source>
        <translation>প্রতীক</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>সংখ্যা</translation>
    </message>
    <message>
        <source>Day To Wear</source>
        <translation>ধারণের দিন</translation>
    </message>
    <message>
        <source>Mantras</source>
        <translation>মন্ত্র</translation>
    </message>
    <message>
        <source>Body Parts</source>
        <translation>শরীরের অঙ্গ</translation>
    </message>
    <message>
        <source>Ailments</source>
        <translation>রোগ</translation>
    </message>
    <message>
        <source>Rituals To Wear</source>
        <translation>ধারণবিধি</translation>
    </message>
    <message>
        <source>Rudraksha</source>
        <translation>রুদ্রাক্ষ</translation>
    </message>
    <message>
        <source>Input Details</source>
        <translation>আপনার তথ্য</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>নাম: </translation>
    </message>
    <message>
        <source>Corresponding Ruling Planet: </source>
        <translation>আপনার পাশ্চাত্য সূর্যরাশির অধিপতি গ্রহ: </translation>
    </message>
    <message>
        <source>Corresponding Rudraksha: </source>
        <translation>আপনার জন্য রুদ্রাক্ষ: </translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Discussion board link</source>
        <translation>আলোচনা মঞ্চের লিংক</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>ফলাফল</translation>
    </message>
    <message>
        <source>Sun Sign Details</source>
        <translation>পাশ্চাত্য সূর্যরাশির বিবরণ</translation>
    </message>
    <message>
        <source>Beadstar Results</source>
        <translation>Beadstar ফলাফল</translation>
    </message>
    <message>
        <source>Beadstar results</source>
        <translation>Beadstar ফলাফল</translation>
    </message>
    <message>
        <source>Reading report</source>
        <translation>ফলাফলের বিবরণ</translation>
    </message>
    <message>
        <source>Sun sign details</source>
        <translation>পাশ্চাত্য সূর্যরাশির বিবরণ</translation>
    </message>
    <message>
        <source>Sun sign picture</source>
        <translation>সূর্যরাশির ছবি</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>ধনু</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>মাটি</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>নেপচুন ও বৃহস্পতি</translation>
    </message>
    <message>
        <source>5, 7</source>
        <translation>5, 7</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>মেরুন ও কালো</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>বুধবার</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>অ্যাকোয়ামেরিন</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>চর</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>মেষ, ধনু</translation>
    </message>
    <message>
        <source>Positive traits</source>
        <translation>ইতিবাচক দিক</translation>
    </message>
    <message>
        <source>Negative traits</source>
        <translation>নেতিবাচক দিক</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>অফার</translation>
    </message>
    <message>
        <source>Fully branded copy offer</source>
        <translation>সম্পূর্ণ নিজস্ব ব্র্যান্ডের কপির অফার</translation>
    </message>
    <message>
        <source>Co-branding offer</source>
        <translation>কো-ব্র্যান্ডিং অফার</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>পিছনে (&amp;B)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>পিছনে</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>সংরক্ষণ (&amp;S)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ফাইল (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>সাহায্য (&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>প্রস্থান (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>অনলাইন সাহায্য (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>আমাদের ওয়েবসাইট দেখুন (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>সফটওয়্যার আপডেট দেখুন (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>সফটওয়্যার পরিচিতি (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>অনুদান দিন (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>সংরক্ষণ… (&amp;S)</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language…</source>
        <translation>প্রোগ্রামের ভাষা বদলান… (&amp;L)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not a regular file</source>
        <translation>এটি সাধারণ ফাইল নয়</translation>
    </message>
    <message>
        <source>the system did not say why</source>
        <translation>সিস্টেম কোনো কারণ জানায়নি</translation>
    </message>
    <message>
        <source>The settings could not be kept in %1: %2.</source>
        <translation>সেটিংস %1-এ সংরক্ষণ করা গেল না: %2।</translation>
    </message>
</context>
<context>
    <name>SystemDesktop</name>
    <message>
        <source>The reading could not be printed.</source>
        <translation>ফলাফল প্রিন্ট করা গেল না।</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>এই সফটওয়্যারের নতুন সংস্করণ পাওয়া যেতে পারে<byte value="xd"/>আপনি কি আপডেট আছে কিনা দেখতে চান?</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>Permission denied</source>
        <translation>অনুমতি নেই</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>এই কাজের অনুমতি নেই</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>ডিস্কে আর জায়গা নেই</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>আপনার জন্য বরাদ্দ ডিস্কের জায়গা ফুরিয়ে গেছে</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>এমন কোনো ফাইল বা ফোল্ডার নেই</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>ডিস্কটি কেবল পড়ার জন্য</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>ফাইলের নাম খুব লম্বা</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>ফাইলটি আগে থেকেই আছে</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>এটি একটি ফোল্ডার</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>পথের একটি অংশ ফোল্ডার নয়</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>পড়া বা লেখার সময় ত্রুটি হয়েছে</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>ফাইলটি অনুমোদিত আকারের চেয়ে বড়</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>যে প্রোগ্রাম এটি পড়ছিল সেটি বন্ধ হয়ে গেছে</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>লিংকের শৃঙ্খল খুব লম্বা</translation>
    </message>
</context>
<context>
    <name>beadstar::BeadstarApp</name>
    <message>
        <source>Application is already running</source>
        <translation>প্রোগ্রামটি ইতিমধ্যেই চলছে</translation>
    </message>
</context>
<context>
    <name>beadstar::MainWindow</name>
    <message>
        <source>The reading %1 is no longer there, so it has been taken off the recent readings.</source>
        <translation>ফলাফল %1 আর সেখানে নেই, তাই সেটি সাম্প্রতিক ফলাফলের তালিকা থেকে সরিয়ে দেওয়া হয়েছে।</translation>
    </message>
</context>
<context>
    <name>beadstar::ResultWindow</name>
    <message>
        <source>&amp;Print…</source>
        <translation>প্রিন্ট করুন… (&amp;P)</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>প্রিন্ট প্রিভিউ… (&amp;V)</translation>
    </message>
    <message>
        <source>Export as P&amp;DF…</source>
        <translation>PDF হিসেবে সংরক্ষণ… (&amp;D)</translation>
    </message>
    <message>
        <source>Export as Pict&amp;ure…</source>
        <translation>ছবি হিসেবে সংরক্ষণ… (&amp;U)</translation>
    </message>
</context>
</TS>
