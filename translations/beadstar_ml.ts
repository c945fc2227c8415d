<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ml">
<context>
    <name>AboutDialog</name>
    <message>
        <source>OK</source>
        <translation>ശരി</translation>
    </message>
    <message>
        <source>Beadstar icon</source>
        <translation>Beadstar ഐക്കൺ</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>കൂടുതൽ അറിയാൻ</translation>
    </message>
    <message>
        <source>Fully branded copy details</source>
        <translation>പൂർണ ബ്രാൻഡഡ് പതിപ്പിന്റെ വിശദാംശങ്ങൾ</translation>
    </message>
    <message>
        <source>Maker home page link</source>
        <translation>നിർമാതാവിന്റെ ഹോം പേജ് ലിങ്ക്</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>വിഭാജകം</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>The file %1 could not be created: %2.</source>
        <translation>%1 എന്ന ഫയൽ സൃഷ്ടിക്കാനായില്ല: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>%1 എന്ന ഫയലിൽ എഴുതാനായില്ല: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be replaced: %2.</source>
        <translation>%1 എന്ന ഫയൽ മാറ്റിസ്ഥാപിക്കാനായില്ല: %2.</translation>
    </message>
    <message>
        <source>no program reads from it</source>
        <translation>അതിൽനിന്ന് ഒരു പ്രോഗ്രാമും വായിക്കുന്നില്ല</translation>
    </message>
    <message>
        <source>it is a link that another user left in a shared folder</source>
        <translation>അത് പങ്കിട്ട ഫോൾഡറിൽ മറ്റൊരു ഉപയോക്താവ് വച്ച ലിങ്കാണ്</translation>
    </message>
</context>
<context>
    <name>BirthDetails</name>
    <message>
        <source>Please Enter Your Name</source>
        <translation>ദയവായി നിങ്ങളുടെ പേര് നൽകുക</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>ദയവായി ശരിയായ തീയതിയോ മാസമോ തിരഞ്ഞെടുക്കുക!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>ദയവായി ശരിയായ തീയതിയോ മാസമോ തിരഞ്ഞെടുക്കുക !</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Please enter the birth date as YYYY-MM-DD.</source>
        <translation>ദയവായി ജനനത്തീയതി YYYY-MM-DD രൂപത്തിൽ നൽകുക.</translation>
    </message>
    <message>
        <source>The birth year must lie between %1 and %2.</source>
        <translation>ജനനവർഷം %1 മുതൽ %2 വരെയുള്ളതായിരിക്കണം.</translation>
    </message>
    <message>
        <source>The person&apos;s name.</source>
        <translation>വ്യക്തിയുടെ പേര്.</translation>
    </message>
    <message>
        <source>The birth date, as YYYY-MM-DD.</source>
        <translation>ജനനത്തീയതി, YYYY-MM-DD രൂപത്തിൽ.</translation>
    </message>
    <message>
        <source>Write the reading as a PDF file instead of text.</source>
        <translation>ഫലം ടെക്സ്റ്റിനു പകരം PDF ഫയലായി എഴുതുക.</translation>
    </message>
    <message>
        <source>A saved reading (.bsr) to open.</source>
        <translation>തുറക്കാനുള്ള, സേവ് ചെയ്ത ഫലം (.bsr).</translation>
    </message>
    <message>
        <source>Please give both --name and --birth-date.</source>
        <translation>ദയവായി --name, --birth-date എന്നിവ രണ്ടും നൽകുക.</translation>
    </message>
    <message>
        <source>Only one saved reading can be opened at a time.</source>
        <translation>ഒരു സമയം സേവ് ചെയ്ത ഒരു ഫലം മാത്രമേ തുറക്കാനാകൂ.</translation>
    </message>
    <message>
        <source>A saved reading is opened in the program&apos;s windows, not with --name.</source>
        <translation>സേവ് ചെയ്ത ഫലം പ്രോഗ്രാമിന്റെ വിൻഡോകളിലാണ് തുറക്കുക, --name ഉപയോഗിച്ചല്ല.</translation>
    </message>
    <message>
        <source>The reading was not written: %1</source>
        <translation>ഫലം എഴുതാനായില്ല: %1</translation>
    </message>
    <message>
        <source>The language of the reading and the windows: %1.</source>
        <translation>ഫലത്തിന്റെയും വിൻഡോകളുടെയും ഭാഷ: %1.</translation>
    </message>
    <message>
        <source>Beadstar does not speak &quot;%1&quot;; it speaks %2.</source>
        <translation>Beadstar-ൽ &quot;%1&quot; എന്ന ഭാഷയില്ല; ലഭ്യമായ ഭാഷകൾ: %2.</translation>
    </message>
    <message>
        <source>Please give a file name after --pdf, or - for standard output.</source>
        <translation>ദയവായി --pdf-നു ശേഷം ഒരു ഫയൽനാമം നൽകുക, അല്ലെങ്കിൽ സ്റ്റാൻഡേർഡ് ഔട്ട്പുട്ടിനായി - നൽകുക.</translation>
    </message>
    <message>
        <source>Standard output could not be written: %1.</source>
        <translation>സ്റ്റാൻഡേർഡ് ഔട്ട്പുട്ടിലേക്ക് എഴുതാനായില്ല: %1.</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>DISPLAY-ഓ WAYLAND_DISPLAY-ഓ സജ്ജമാക്കിയിട്ടില്ല</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <translation>%1 സജ്ജമാക്കിയിട്ടില്ല</translation>
    </message>
    <message>
        <source>no display could be reached</source>
        <translation>ഒരു ഡിസ്പ്ലേയിലേക്കും എത്താനായില്ല</translation>
    </message>
    <message>
        <source>Please give either --pdf or --png, not both.</source>
        <translation>ദയവായി --pdf, --png ഇവയിൽ ഒന്നു മാത്രം നൽകുക, രണ്ടും വേണ്ട.</translation>
    </message>
    <message>
        <source>Please give a file name after --png, or - for standard output.</source>
        <translation>ദയവായി --png-നു ശേഷം ഒരു ഫയൽനാമം നൽകുക, അല്ലെങ്കിൽ സ്റ്റാൻഡേർഡ് ഔട്ട്പുട്ടിനായി - നൽകുക.</translation>
    </message>
    <message>
        <source>Write the reading as a PNG picture to share.</source>
        <translation>പങ്കുവയ്ക്കാൻ ഫലം PNG ചിത്രമായി എഴുതുക.</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters.</source>
        <translation>പേരിൽ പരമാവധി %1 അക്ഷരങ്ങൾ ഉണ്ടാകാം.</translation>
    </message>
    <message>
        <source>Cannot show the windows: %1; without a display, beadstar --name NAME --birth-date YYYY-MM-DD prints a reading as text, with --pdf FILE added writes it as a PDF file, and with --png FILE added as a picture.</source>
        <translation>വിൻഡോകൾ കാണിക്കാനാകുന്നില്ല: %1; ഡിസ്പ്ലേ ഇല്ലാതെ beadstar --name NAME --birth-date YYYY-MM-DD ഫലം ടെക്സ്റ്റായി കാണിക്കുന്നു, --pdf FILE ചേർത്താൽ അത് PDF ഫയലായും --png FILE ചേർത്താൽ ചിത്രമായും എഴുതുന്നു.</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>You like to be the center of attraction and feel most alive when others notice you. You are a born leader who takes charge and inspires people to follow. You are determined, and once you set a goal you pursue it with confidence until you reach it. Your warmth and pride make you stand out.</source>
        <translation>ശ്രദ്ധാകേന്ദ്രമായിരിക്കാൻ നിങ്ങൾ ഇഷ്ടപ്പെടുന്നു; മറ്റുള്ളവർ നിങ്ങളെ ശ്രദ്ധിക്കുമ്പോഴാണ് നിങ്ങൾക്ക് ഏറ്റവും ഉന്മേഷം തോന്നുന്നത്. ചുമതല ഏറ്റെടുക്കുകയും മറ്റുള്ളവരെ പിന്തുടരാൻ പ്രചോദിപ്പിക്കുകയും ചെയ്യുന്ന ജന്മനാ നേതാവാണ് നിങ്ങൾ. നിങ്ങൾ നിശ്ചയദാർഢ്യമുള്ളവരാണ്; ഒരു ലക്ഷ്യം നിശ്ചയിച്ചാൽ അത് നേടുന്നതുവരെ ആത്മവിശ്വാസത്തോടെ അതിനു പിന്നാലെ പോകും. നിങ്ങളുടെ സ്നേഹോഷ്മളതയും അഭിമാനബോധവും നിങ്ങളെ വേറിട്ടുനിർത്തുന്നു.</translation>
    </message>
    <message>
        <source>You are the silent types who think before you speak and act. You are caring and helpful, and you quietly look after the needs of the people around you. You have a strong spiritual side and an artistic gift that shows in all that you create.</source>
        <translation>സംസാരിക്കുന്നതിനും പ്രവർത്തിക്കുന്നതിനും മുമ്പ് ചിന്തിക്കുന്ന ശാന്തപ്രകൃതക്കാരാണ് നിങ്ങൾ. നിങ്ങൾ കരുതലും സഹായമനസ്സും ഉള്ളവരാണ്; ചുറ്റുമുള്ളവരുടെ ആവശ്യങ്ങൾ നിശ്ശബ്ദമായി ശ്രദ്ധിക്കുന്നു. നിങ്ങൾക്ക് ശക്തമായ ആത്മീയതയും, നിങ്ങൾ സൃഷ്ടിക്കുന്ന എല്ലാറ്റിലും തെളിയുന്ന കലാവാസനയുമുണ്ട്.</translation>
    </message>
    <message>
        <source>You have a lot of energy and enthusiasm for whatever you decide to take on. You love to start new projects and are always the first to volunteer for a tough task. Challenges excite you rather than frighten you, and you often do your best work when the odds are against you.</source>
        <translation>ഏതു കാര്യം ഏറ്റെടുക്കാൻ തീരുമാനിച്ചാലും അതിൽ നിങ്ങൾ നിറഞ്ഞ ഊർജവും ഉത്സാഹവും കാണിക്കുന്നു. പുതിയ സംരംഭങ്ങൾ തുടങ്ങാൻ നിങ്ങൾക്ക് വളരെ ഇഷ്ടമാണ്; പ്രയാസമേറിയ ഒരു ജോലിക്ക് മുന്നോട്ടുവരുന്നവരിൽ എപ്പോഴും ആദ്യത്തെയാൾ നിങ്ങളായിരിക്കും. വെല്ലുവിളികൾ നിങ്ങളെ ഭയപ്പെടുത്തുകയല്ല, ആവേശഭരിതരാക്കുകയാണ് ചെയ്യുന്നത്; സാഹചര്യങ്ങൾ എതിരായിരിക്കുമ്പോഴാണ് പലപ്പോഴും നിങ്ങളുടെ ഏറ്റവും മികച്ച പ്രവർത്തനം പുറത്തുവരുന്നത്.</translation>
    </message>
    <message>
        <source>You are very methodical and go by the book, planning each step before you take it. You are analytical and like to examine any problem from every possible angle. Your sharp intellect and love of learning make you a clear thinker and a trusted adviser.</source>
        <translation>നിങ്ങൾ വളരെ ചിട്ടയോടെയും ചട്ടങ്ങൾ പാലിച്ചും പ്രവർത്തിക്കുന്നവരാണ്; ഓരോ ചുവടും വയ്ക്കുന്നതിനു മുമ്പ് ആസൂത്രണം ചെയ്യുന്നു. നിങ്ങൾ വിശകലനബുദ്ധിയുള്ളവരാണ്; ഏതു പ്രശ്നത്തെയും സാധ്യമായ എല്ലാ കോണുകളിൽനിന്നും പരിശോധിക്കാൻ ഇഷ്ടപ്പെടുന്നു. നിങ്ങളുടെ മൂർച്ചയുള്ള ബുദ്ധിയും പഠനത്തോടുള്ള താൽപര്യവും നിങ്ങളെ വ്യക്തമായി ചിന്തിക്കുന്നവരും വിശ്വസ്തരായ ഉപദേഷ്ടാക്കളുമാക്കുന്നു.</translation>
    </message>
    <message>
        <source>You will know the answers to all the questions your friends bring to you, because you read widely and remember what you learn. You are optimistic and can see the good in every situation. Your wisdom, fairness and generosity make you a shining example for others to follow.</source>
        <translation>സുഹൃത്തുക്കൾ നിങ്ങളോടു ചോദിക്കുന്ന എല്ലാ ചോദ്യങ്ങൾക്കും നിങ്ങളുടെ പക്കൽ ഉത്തരമുണ്ടാകും; കാരണം നിങ്ങൾ വിപുലമായി വായിക്കുകയും പഠിക്കുന്നത് ഓർത്തുവയ്ക്കുകയും ചെയ്യുന്നു. നിങ്ങൾ ശുഭാപ്തിവിശ്വാസികളാണ്; ഏതു സാഹചര്യത്തിലും നന്മ കാണാൻ നിങ്ങൾക്കു കഴിയും. നിങ്ങളുടെ ജ്ഞാനവും നീതിബോധവും ഉദാരതയും നിങ്ങളെ മറ്റുള്ളവർക്കു പിന്തുടരാവുന്ന തിളക്കമാർന്ന മാതൃകയാക്കുന്നു.</translation>
    </message>
    <message>
        <source>You are the fun people who love enjoying life to the full. You have a keen eye for beauty and always keep up with the latest fashion. You appreciate luxury, fine dining and elegant surroundings, and you bring charm and laughter to every gathering.</source>
        <translation>ജീവിതം പൂർണമായി ആസ്വദിക്കാൻ ഇഷ്ടപ്പെടുന്ന ഉല്ലാസപ്രിയരാണ് നിങ്ങൾ. സൗന്ദര്യം തിരിച്ചറിയാനുള്ള സൂക്ഷ്മദൃഷ്ടി നിങ്ങൾക്കുണ്ട്; ഏറ്റവും പുതിയ ഫാഷനുകൾക്കൊപ്പം നിങ്ങൾ എപ്പോഴും നീങ്ങുന്നു. ആഡംബരവും നല്ല ഭക്ഷണവും മനോഹരമായ ചുറ്റുപാടുകളും നിങ്ങൾ ആസ്വദിക്കുന്നു; ഓരോ കൂട്ടായ്മയിലും നിങ്ങൾ ആകർഷണീയതയും ചിരിയും കൊണ്ടുവരുന്നു.</translation>
    </message>
    <message>
        <source>You are very reliable and solid people. You are disciplined and patient, and you finish what you begin. Your practical approach to life helps you create lasting security. Others know they can always depend on you.</source>
        <translation>നിങ്ങൾ ഏറെ വിശ്വസിക്കാവുന്നവരും ഉറച്ച വ്യക്തിത്വമുള്ളവരുമാണ്. നിങ്ങൾ അച്ചടക്കവും ക്ഷമയുമുള്ളവരാണ്; തുടങ്ങിവയ്ക്കുന്നത് പൂർത്തിയാക്കുകയും ചെയ്യും. ജീവിതത്തോടുള്ള നിങ്ങളുടെ പ്രായോഗിക സമീപനം നിലനിൽക്കുന്ന സുരക്ഷിതത്വം കെട്ടിപ്പടുക്കാൻ സഹായിക്കുന്നു. എപ്പോഴും നിങ്ങളെ ആശ്രയിക്കാമെന്ന് മറ്റുള്ളവർക്ക് അറിയാം.</translation>
    </message>
    <message>
        <source>One Mukhi Rudraksha</source>
        <translation>ഏകമുഖ രുദ്രാക്ഷം</translation>
    </message>
    <message>
        <source>This is also known as Chandramukhi rudraksha as it is shaped like a half moon. The round one mukhi bead is truly rare, and the half moon form is the one most often worn. It is the symbol of Lord Shiva, the Supreme Creator, and stands for pure consciousness. The wearer gains a deep interest in spirituality and meditation and slowly rises above worldly desires and fears. It is believed to bring prosperity, wealth and respect, while teaching detachment from the things which money can buy.</source>
        <translation>അർധചന്ദ്രന്റെ ആകൃതിയുള്ളതിനാൽ ഇത് ചന്ദ്രമുഖി രുദ്രാക്ഷം എന്നും അറിയപ്പെടുന്നു. ഉരുണ്ട ഏകമുഖ മണി അത്യപൂർവമാണ്; സാധാരണയായി ധരിക്കുന്നത് അർധചന്ദ്രാകൃതിയിലുള്ളതാണ്. ഇത് പരമസ്രഷ്ടാവായ ശിവഭഗവാന്റെ പ്രതീകമാണ്; ശുദ്ധബോധത്തെ സൂചിപ്പിക്കുന്നു. ഇത് ധരിക്കുന്നയാൾക്ക് ആത്മീയതയിലും ധ്യാനത്തിലും ആഴമേറിയ താൽപര്യം ഉണ്ടാകുന്നു; ക്രമേണ ലൗകികമായ ആഗ്രഹങ്ങളെയും ഭയങ്ങളെയും മറികടന്ന് ഉയരുന്നു. ഇത് ഐശ്വര്യവും സമ്പത്തും ആദരവും നൽകുമെന്നും, അതോടൊപ്പം പണംകൊണ്ട് വാങ്ങാവുന്നവയോട് വിരക്തി പഠിപ്പിക്കുമെന്നും വിശ്വസിക്കപ്പെടുന്നു.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>സൂര്യൻ</translation>
    </message>
    <message>
        <source>Lord Shiva</source>
        <translation>ശിവഭഗവാൻ</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>തിങ്കളാഴ്ച</translation>
    </message>
    <message>
        <source>Aum Hreem Namah. Om Namah Shivaya</source>
        <translation>ഓം ഹ്രീം നമഃ. ഓം നമഃ ശിവായ</translation>
    </message>
    <message>
        <source>Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes</source>
        <translation>തൈമസ് ഗ്രന്ഥി , ഹൃദയം, നട്ടെല്ല്, ഡയഫ്രം, സിരകൾ, രക്തം, കണ്ണുകൾ</translation>
    </message>
    <message>
        <source>Chronic Asthma, TB, Paralysis, Heart Problems, Mental Anxiety, Eye problems, Bone Pain, Headache</source>
        <translation>വിട്ടുമാറാത്ത ആസ്ത്മ, ക്ഷയം, പക്ഷാഘാതം, ഹൃദ്രോഗങ്ങൾ, മാനസിക ഉത്കണ്ഠ, നേത്രരോഗങ്ങൾ, അസ്ഥിവേദന, തലവേദന</translation>
    </message>
    <message>
        <source>This should be capped with gold or silver and worn around the neck.</source>
        <translation>ഇത് സ്വർണത്തിലോ വെള്ളിയിലോ കെട്ടി കഴുത്തിൽ ധരിക്കണം.</translation>
    </message>
    <message>
        <source>Two Mukhi Rudraksha</source>
        <translation>രണ്ടുമുഖ രുദ്രാക്ഷം</translation>
    </message>
    <message>
        <source>This bead should be worn by people who face difficult relationships with a partner, a parent or a friend. It represents the union of Lord Shiva and Parvati and brings harmony between two people. It helps those who suffer from sleeplessness to find restful nights and a calmer mind. Kept in the home, it strengthens family unity and brings husband and wife closer together.</source>
        <translation>ജീവിതപങ്കാളിയുമായോ മാതാപിതാക്കളുമായോ സുഹൃത്തുമായോ ഉള്ള ബന്ധത്തിൽ പ്രയാസങ്ങൾ നേരിടുന്നവർ ഈ മണി ധരിക്കണം. ഇത് ശിവഭഗവാന്റെയും പാർവതീദേവിയുടെയും സംയോഗത്തെ പ്രതിനിധീകരിക്കുന്നു; രണ്ടുപേർക്കിടയിൽ ഐക്യം കൊണ്ടുവരുന്നു. ഉറക്കമില്ലായ്മ അനുഭവിക്കുന്നവർക്ക് സ്വസ്ഥമായ രാത്രികളും ശാന്തമായ മനസ്സും നേടാൻ ഇത് സഹായിക്കുന്നു. വീട്ടിൽ സൂക്ഷിച്ചാൽ ഇത് കുടുംബത്തിന്റെ ഐക്യം ദൃഢമാക്കുകയും ഭാര്യാഭർത്താക്കന്മാരെ കൂടുതൽ അടുപ്പിക്കുകയും ചെയ്യുന്നു.</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>ചന്ദ്രൻ</translation>
    </message>
    <message>
        <source>ArdhaNareeshwara</source>
        <translation>അർധനാരീശ്വരൻ</translation>
    </message>
    <message>
        <source>Aum Namah</source>
        <translation>ഓം നമഃ</translation>
    </message>
    <message>
        <source>Breasts, Stomach, Lymphatic System, Non Blood fluid systems, Perspiration, Sympathetic Nervous System, Saliva</source>
        <translation>സ്തനങ്ങൾ, ആമാശയം, ലസികാവ്യവസ്ഥ, രക്തമല്ലാത്ത ശരീരദ്രവങ്ങൾ, വിയർപ്പ്, സിംപതറ്റിക് നാഡീവ്യൂഹം, ഉമിനീര്</translation>
    </message>
    <message>
        <source>Impotency, Lack of Concentration, Renal Failure, Stress, Anxiety, Depression, Eye Problems, Mental Instability, Hysteria, Intestinal Disorder</source>
        <translation>ഷണ്ഡത്വം, ഏകാഗ്രതക്കുറവ്, വൃക്കസ്തംഭനം, മാനസിക സമ്മർദം, ഉത്കണ്ഠ, വിഷാദം, നേത്രരോഗങ്ങൾ, മാനസിക അസ്ഥിരത, ഹിസ്റ്റീരിയ, കുടൽരോഗം</translation>
    </message>
    <message>
        <source>Take three beads of 2 mukhi rudraksha and tie them on a red thread. Touch them to the idols of Lord Shiva and Parvati by chanting the mantra and then wear them around your neck.</source>
        <translation>2 മുഖ രുദ്രാക്ഷത്തിന്റെ മൂന്നു മണികൾ എടുത്ത് ചുവന്ന നൂലിൽ കെട്ടുക. മന്ത്രം ജപിച്ചുകൊണ്ട് അവ ശിവഭഗവാന്റെയും പാർവതീദേവിയുടെയും വിഗ്രഹങ്ങളിൽ തൊടുവിച്ച ശേഷം കഴുത്തിൽ ധരിക്കുക.</translation>
    </message>
    <message>
        <source>Three Mukhi Rudraksha</source>
        <translation>മൂന്നുമുഖ രുദ്രാക്ഷം</translation>
    </message>
    <message>
        <source>This is the symbol of Lord Brahma, Vishnu and Mahesh, and it is also linked with Agni, the god of fire. It burns away past mistakes and brings relief from mental illness, guilt and sadness. The wearer becomes more confident and finds lasting happiness. It also sharpens the mind and grants wisdom to those who seek it.</source>
        <translation>ഇത് ബ്രഹ്മാവ്, വിഷ്ണു, മഹേശ്വരൻ എന്നീ ത്രിമൂർത്തികളുടെ പ്രതീകമാണ്; അഗ്നിദേവനുമായും ഇതിന് ബന്ധമുണ്ട്. ഇത് കഴിഞ്ഞകാല തെറ്റുകളെ ദഹിപ്പിച്ചുകളയുകയും മാനസികരോഗം, കുറ്റബോധം, ദുഃഖം എന്നിവയിൽനിന്ന് ആശ്വാസം നൽകുകയും ചെയ്യുന്നു. ഇത് ധരിക്കുന്നയാൾ കൂടുതൽ ആത്മവിശ്വാസം നേടുകയും നിലനിൽക്കുന്ന സന്തോഷം കണ്ടെത്തുകയും ചെയ്യുന്നു. ഇത് ബുദ്ധിക്ക് മൂർച്ച കൂട്ടുകയും ജ്ഞാനം തേടുന്നവർക്ക് ജ്ഞാനം നൽകുകയും ചെയ്യുന്നു.</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>ചൊവ്വ</translation>
    </message>
    <message>
        <source>God Agni</source>
        <translation>അഗ്നിദേവൻ</translation>
    </message>
    <message>
        <source>Aum Kleem Namah, Om Namah Shivaya</source>
        <translation>ഓം ക്ലീം നമഃ, ഓം നമഃ ശിവായ</translation>
    </message>
    <message>
        <source>Adrenal Glands, Sex Glands, Red Blood Cells, Stomach Disorders, Blood Pressure Disorders</source>
        <translation>അഡ്രീനൽ ഗ്രന്ഥികൾ, ലൈംഗിക ഗ്രന്ഥികൾ, ചുവന്ന രക്താണുക്കൾ, ഉദരരോഗങ്ങൾ, രക്തസമ്മർദ രോഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Depression, Schizophrenia, Psychosis, Blood Pressure, Menstruation, Mood Swings, Fever, Jaundice</source>
        <translation>വിഷാദം, സ്കിസോഫ്രീനിയ, മനോവിഭ്രാന്തി, രക്തസമ്മർദം, ആർത്തവപ്രശ്നങ്ങൾ, മനോനിലയിലെ ഏറ്റക്കുറച്ചിലുകൾ, പനി, മഞ്ഞപ്പിത്തം</translation>
    </message>
    <message>
        <source>Take three beads of 3 mukhi rudraksha, wash it with Ganga Jal and unboiled milk. Wear them around your neck by chanting the mantra.</source>
        <translation>3 മുഖ രുദ്രാക്ഷത്തിന്റെ മൂന്നു മണികൾ എടുത്ത് ഗംഗാജലത്തിലും കാച്ചാത്ത പാലിലും കഴുകുക. മന്ത്രം ജപിച്ചുകൊണ്ട് അവ കഴുത്തിൽ ധരിക്കുക.</translation>
    </message>
    <message>
        <source>Four Mukhi Rudraksha</source>
        <translation>നാലുമുഖ രുദ്രാക്ഷം</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Mercury. It stands for Lord Brahma, the creator, and the four Vedas. It is very good for students and teachers, as it improves memory, learning and speech. Writers and scientists also benefit from it. It encourages logical thinking and clear expression and helps the wearer overcome dullness of mind.</source>
        <translation>ബുധന്റെ ദോഷഫലങ്ങൾക്കുള്ള പരിഹാരമാണ് ഈ മണി എന്ന് പറയപ്പെടുന്നു. ഇത് സ്രഷ്ടാവായ ബ്രഹ്മദേവനെയും നാലു വേദങ്ങളെയും പ്രതിനിധീകരിക്കുന്നു. ഓർമശക്തി, പഠനം, സംസാരശേഷി എന്നിവ മെച്ചപ്പെടുത്തുന്നതിനാൽ വിദ്യാർഥികൾക്കും അധ്യാപകർക്കും ഇത് വളരെ നല്ലതാണ്. എഴുത്തുകാർക്കും ശാസ്ത്രജ്ഞർക്കും ഇതുകൊണ്ട് പ്രയോജനമുണ്ട്. ഇത് യുക്തിപൂർവമായ ചിന്തയെയും വ്യക്തമായ ആവിഷ്കാരത്തെയും പ്രോത്സാഹിപ്പിക്കുകയും ധരിക്കുന്നയാളെ മനസ്സിന്റെ മന്ദതയിൽനിന്ന് കരകയറാൻ സഹായിക്കുകയും ചെയ്യുന്നു.</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>ബുധൻ</translation>
    </message>
    <message>
        <source>God Brahma</source>
        <translation>ബ്രഹ്മദേവൻ</translation>
    </message>
    <message>
        <source>Aum Hreem Namah</source>
        <translation>ഓം ഹ്രീം നമഃ</translation>
    </message>
    <message>
        <source>Arms, Brain Disorders, Hands, Lungs, Sensory organs, Thyroid Glands</source>
        <translation>ഭുജങ്ങൾ, മസ്തിഷ്കരോഗങ്ങൾ, കൈകൾ, ശ്വാസകോശങ്ങൾ, ഇന്ദ്രിയങ്ങൾ, തൈറോയ്ഡ് ഗ്രന്ഥികൾ</translation>
    </message>
    <message>
        <source>Blood Circulation, Cough, Brain Disorders, Asthma, Respiratory Problems, Paralysis</source>
        <translation>രക്തചംക്രമണ പ്രശ്നങ്ങൾ, ചുമ, മസ്തിഷ്കരോഗങ്ങൾ, ആസ്ത്മ, ശ്വസനപ്രശ്നങ്ങൾ, പക്ഷാഘാതം</translation>
    </message>
    <message>
        <source>Take three beads of 4 mukhi rudraksha, wash it with Ganga Jal and unboiled milk and then paint it with sandalwood paste. Wear them around your neck by chanting the mantra.</source>
        <translation>4 മുഖ രുദ്രാക്ഷത്തിന്റെ മൂന്നു മണികൾ എടുത്ത് ഗംഗാജലത്തിലും കാച്ചാത്ത പാലിലും കഴുകിയ ശേഷം ചന്ദനം പുരട്ടുക. മന്ത്രം ജപിച്ചുകൊണ്ട് അവ കഴുത്തിൽ ധരിക്കുക.</translation>
    </message>
    <message>
        <source>Five Mukhi Rudraksha</source>
        <translation>അഞ്ചുമുഖ രുദ്രാക്ഷം</translation>
    </message>
    <message>
        <source>This is the most common rudraksh. This bead represents Kalagni Rudra, a form of Lord Shiva, and its five faces stand for the five elements of earth, water, fire, air and ether. It is believed to wash away the five sins of lust, anger, greed, attachment and ego. A rosary of 108 such beads is used for meditation and the chanting of mantras, and brings peace and good health.</source>
        <translation>ഏറ്റവും സാധാരണമായി കാണുന്ന രുദ്രാക്ഷമാണിത്. ഈ മണി ശിവഭഗവാന്റെ ഒരു രൂപമായ കാലാഗ്നിരുദ്രനെ പ്രതിനിധീകരിക്കുന്നു; ഇതിന്റെ അഞ്ചു മുഖങ്ങൾ ഭൂമി, ജലം, അഗ്നി, വായു, ആകാശം എന്നീ പഞ്ചഭൂതങ്ങളെ സൂചിപ്പിക്കുന്നു. കാമം, ക്രോധം, ലോഭം, മോഹം, അഹങ്കാരം എന്നീ അഞ്ചു പാപങ്ങളെയും ഇത് കഴുകിക്കളയുമെന്ന് വിശ്വസിക്കപ്പെടുന്നു. ഇത്തരം 108 മണികൾ കോർത്ത മാല ധ്യാനത്തിനും മന്ത്രജപത്തിനും ഉപയോഗിക്കുന്നു; അത് ശാന്തിയും നല്ല ആരോഗ്യവും നൽകുന്നു.</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>വ്യാഴം</translation>
    </message>
    <message>
        <source>Liver, Gallbladder, Pituitary Glands, Blood Pressure Disorders</source>
        <translation>കരൾ, പിത്താശയം, പിറ്റ്യൂട്ടറി ഗ്രന്ഥികൾ, രക്തസമ്മർദ രോഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Blood Pressure, Mental Instability, Obesity, Heart Problems, Stress, Anger Management, Diabetes, Piles, Neurotic Problems, Constipation</source>
        <translation>രക്തസമ്മർദം, മാനസിക അസ്ഥിരത, അമിതവണ്ണം, ഹൃദ്രോഗങ്ങൾ, മാനസിക സമ്മർദം, നിയന്ത്രിക്കാനാവാത്ത ദേഷ്യം, പ്രമേഹം, അർശസ്, മനോവൈകല്യങ്ങൾ, മലബന്ധം</translation>
    </message>
    <message>
        <source>Take five beads of 5 mukhi rudraksha and tie them on a red thread. Touch them to the Shivalinga by chanting the mantra and then wear them around your neck.</source>
        <translation>5 മുഖ രുദ്രാക്ഷത്തിന്റെ അഞ്ചു മണികൾ എടുത്ത് ചുവന്ന നൂലിൽ കെട്ടുക. മന്ത്രം ജപിച്ചുകൊണ്ട് അവ ശിവലിംഗത്തിൽ തൊടുവിച്ച ശേഷം കഴുത്തിൽ ധരിക്കുക.</translation>
    </message>
    <message>
        <source>Six Mukhi Rudraksha</source>
        <translation>ആറുമുഖ രുദ്രാക്ഷം</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Venus. It improves relationships and brings love, trust and harmony to married life. It also awakens creativity and helps artists, designers and performers.</source>
        <translation>ശുക്രന്റെ ദോഷഫലങ്ങൾക്കുള്ള പരിഹാരമാണ് ഈ മണി എന്ന് പറയപ്പെടുന്നു. ഇത് ബന്ധങ്ങൾ മെച്ചപ്പെടുത്തുകയും ദാമ്പത്യജീവിതത്തിൽ സ്നേഹവും വിശ്വാസവും ഐക്യവും കൊണ്ടുവരികയും ചെയ്യുന്നു. ഇത് സർഗശേഷിയെ ഉണർത്തുകയും കലാകാരന്മാർ, ഡിസൈനർമാർ, രംഗകലാകാരന്മാർ എന്നിവരെ സഹായിക്കുകയും ചെയ്യുന്നു.</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>ശുക്രൻ</translation>
    </message>
    <message>
        <source>Lord Kartikeya</source>
        <translation>സുബ്രഹ്മണ്യസ്വാമി</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah</source>
        <translation>ഓം ഹ്രീം ഹും നമഃ</translation>
    </message>
    <message>
        <source>Neck, Kidneys, Throat, sexual organs, Thyroid Glands</source>
        <translation>കഴുത്ത്, വൃക്കകൾ, തൊണ്ട, ലൈംഗികാവയവങ്ങൾ, തൈറോയ്ഡ് ഗ്രന്ഥികൾ</translation>
    </message>
    <message>
        <source>Epilepsy, Gynecological Problem, Hysteria, Reproductive Problems</source>
        <translation>അപസ്മാരം, സ്ത്രീരോഗങ്ങൾ, ഹിസ്റ്റീരിയ, പ്രത്യുൽപാദന പ്രശ്നങ്ങൾ</translation>
    </message>
    <message>
        <source>Take three beads of 6 mukhi rudraksha and tie them on a red thread. You can wear them on your right hand.</source>
        <translation>6 മുഖ രുദ്രാക്ഷത്തിന്റെ മൂന്നു മണികൾ എടുത്ത് ചുവന്ന നൂലിൽ കെട്ടുക. ഇവ വലതുകൈയിൽ ധരിക്കാം.</translation>
    </message>
    <message>
        <source>Seven Mukhi Rudraksha</source>
        <translation>ഏഴുമുഖ രുദ്രാക്ഷം</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Saturn. It is blessed by Goddess Mahalaxmi, the giver of riches, and protects the health of the wearer. It is believed to bring name and fame, steady wealth and good fortune in business and trade.</source>
        <translation>ശനിയുടെ ദോഷഫലങ്ങൾക്കുള്ള പരിഹാരമാണ് ഈ മണി എന്ന് പറയപ്പെടുന്നു. ഐശ്വര്യദായിനിയായ മഹാലക്ഷ്മീദേവിയുടെ അനുഗ്രഹം ഇതിനുണ്ട്; ഇത് ധരിക്കുന്നയാളുടെ ആരോഗ്യം സംരക്ഷിക്കുന്നു. ഇത് പേരും പ്രശസ്തിയും സ്ഥിരമായ സമ്പത്തും വ്യാപാരത്തിലും വാണിജ്യത്തിലും ഭാഗ്യവും നൽകുമെന്ന് വിശ്വസിക്കപ്പെടുന്നു.</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>ശനി</translation>
    </message>
    <message>
        <source>Goddess Mahalaxmi</source>
        <translation>മഹാലക്ഷ്മീദേവി</translation>
    </message>
    <message>
        <source>Aum Hum Namah</source>
        <translation>ഓം ഹും നമഃ</translation>
    </message>
    <message>
        <source>Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands, Impotency</source>
        <translation>പ്ലീഹ, അസ്ഥിവ്യൂഹം, തരുണാസ്ഥി, ചർമം, പിറ്റ്യൂട്ടറി ഗ്രന്ഥികൾ, ഷണ്ഡത്വം</translation>
    </message>
    <message>
        <source>Asthma, Pharyngitis, Impotency, Respiratory Disorder</source>
        <translation>ആസ്ത്മ, തൊണ്ടവീക്കം, ഷണ്ഡത്വം, ശ്വസനരോഗം</translation>
    </message>
    <message>
        <source>Take three beads of 7 mukhi rudraksha and tie them on a red thread. Wear them around your neck or keep in your locker.</source>
        <translation>7 മുഖ രുദ്രാക്ഷത്തിന്റെ മൂന്നു മണികൾ എടുത്ത് ചുവന്ന നൂലിൽ കെട്ടുക. ഇവ കഴുത്തിൽ ധരിക്കുകയോ നിങ്ങളുടെ പണപ്പെട്ടിയിൽ സൂക്ഷിക്കുകയോ ചെയ്യുക.</translation>
    </message>
    <message>
        <source>Eight Mukhi Rudraksha</source>
        <translation>എട്ടുമുഖ രുദ്രാക്ഷം</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Rahu. It is blessed by Lord Ganesh, the remover of obstacles. It brings stability of mind and clears confusion, doubt and fear. It also protects its wearer from litigation, from hidden enemies and from needless delays in success.</source>
        <translation>രാഹുവിന്റെ ദോഷഫലങ്ങൾക്കുള്ള പരിഹാരമാണ് ഈ മണി എന്ന് പറയപ്പെടുന്നു. വിഘ്നങ്ങൾ നീക്കുന്ന ഗണപതി ഭഗവാന്റെ അനുഗ്രഹം ഇതിനുണ്ട്. ഇത് മനസ്സിന് സ്ഥിരത നൽകുകയും ആശയക്കുഴപ്പം, സംശയം, ഭയം എന്നിവ അകറ്റുകയും ചെയ്യുന്നു. കോടതിവ്യവഹാരങ്ങൾ, മറഞ്ഞിരിക്കുന്ന ശത്രുക്കൾ, വിജയത്തിലെ അനാവശ്യമായ കാലതാമസം എന്നിവയിൽനിന്നും ഇത് ധരിക്കുന്നയാളെ സംരക്ഷിക്കുന്നു.</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>ബാധകമല്ല</translation>
    </message>
    <message>
        <source>Lord Ganesh</source>
        <translation>ഗണപതി ഭഗവാൻ</translation>
    </message>
    <message>
        <source>Aum Hum Namah, Om Ganeshaya Namah</source>
        <translation>ഓം ഹും നമഃ, ഓം ഗണേശായ നമഃ</translation>
    </message>
    <message>
        <source>Lungs , Feet, Skin, Eyes</source>
        <translation>ശ്വാസകോശങ്ങൾ , പാദങ്ങൾ, ചർമം, കണ്ണുകൾ</translation>
    </message>
    <message>
        <source>Stomachache, Stress, Skin diseases, Anxiety, Sleep Disorders</source>
        <translation>വയറുവേദന, മാനസിക സമ്മർദം, ചർമരോഗങ്ങൾ, ഉത്കണ്ഠ, ഉറക്കത്തകരാറുകൾ</translation>
    </message>
    <message>
        <source>Wear only one bead of 8 mukhi rudraksh on thread / gold / silver.</source>
        <translation>8 മുഖ രുദ്രാക്ഷത്തിന്റെ ഒരു മണി മാത്രം നൂലിൽ / സ്വർണത്തിൽ / വെള്ളിയിൽ ധരിക്കുക.</translation>
    </message>
    <message>
        <source>Nine Mukhi Rudraksha</source>
        <translation>ഒൻപതുമുഖ രുദ്രാക്ഷം</translation>
    </message>
    <message>
        <source>This bead improves mental activity. This bead controls the nine senses and is blessed by the nine forms of Goddess Durga, who grant the wearer power, courage and fearlessness. It improves concentration and steadies a wandering mind. It also reduces the ill effects of Ketu and brings success in every new endeavor.</source>
        <translation>ഈ മണി മാനസിക പ്രവർത്തനശേഷി മെച്ചപ്പെടുത്തുന്നു. ഈ മണി ഒൻപത് ഇന്ദ്രിയങ്ങളെയും നിയന്ത്രിക്കുന്നു; ധരിക്കുന്നയാൾക്ക് ശക്തിയും ധൈര്യവും നിർഭയത്വവും നൽകുന്ന ദുർഗാദേവിയുടെ ഒൻപതു രൂപങ്ങളുടെ അനുഗ്രഹം ഇതിനുണ്ട്. ഇത് ഏകാഗ്രത വർധിപ്പിക്കുകയും അലയുന്ന മനസ്സിനെ സ്ഥിരപ്പെടുത്തുകയും ചെയ്യുന്നു. കേതുവിന്റെ ദോഷഫലങ്ങൾ കുറയ്ക്കുകയും ഓരോ പുതിയ സംരംഭത്തിലും വിജയം നൽകുകയും ചെയ്യുന്നു.</translation>
    </message>
    <message>
        <source>Goddess Durga</source>
        <translation>ദുർഗാദേവി</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah,Nav Durgayai Namah</source>
        <translation>ഓം ഹ്രീം ഹും നമഃ,നവദുർഗായൈ നമഃ</translation>
    </message>
    <message>
        <source>Lungs , Skin, Eyes</source>
        <translation>ശ്വാസകോശങ്ങൾ , ചർമം, കണ്ണുകൾ</translation>
    </message>
    <message>
        <source>Skin Problems, Body Pain, Fever, Bowel Problems</source>
        <translation>ചർമപ്രശ്നങ്ങൾ, ശരീരവേദന, പനി, കുടൽപ്രശ്നങ്ങൾ</translation>
    </message>
    <message>
        <source>Wear only one bead of 9 mukhi rudraksh capped with gold or silver on a red thread.</source>
        <translation>9 മുഖ രുദ്രാക്ഷത്തിന്റെ ഒരു മണി മാത്രം സ്വർണത്തിലോ വെള്ളിയിലോ കെട്ടി ചുവന്ന നൂലിൽ ധരിക്കുക.</translation>
    </message>
    <message>
        <source>Ten Mukhi Rudraksha</source>
        <translation>പത്തുമുഖ രുദ്രാക്ഷം</translation>
    </message>
    <message>
        <source>This bead has a strong effect to overcome misfortunes and the ill effects of all nine planets. It is blessed by Lord Vishnu, the preserver, and protects the wearer from evil, black magic and bad dreams. It also brings courage and peace of mind in difficult times.</source>
        <translation>ദൗർഭാഗ്യങ്ങളെയും നവഗ്രഹങ്ങളുടെയെല്ലാം ദോഷഫലങ്ങളെയും മറികടക്കാൻ ഈ മണിക്ക് ശക്തമായ ഫലമുണ്ട്. പരിപാലകനായ മഹാവിഷ്ണുവിന്റെ അനുഗ്രഹം ഇതിനുണ്ട്; ദുഷ്ടശക്തികൾ, ദുർമന്ത്രവാദം, ദുഃസ്വപ്നങ്ങൾ എന്നിവയിൽനിന്ന് ഇത് ധരിക്കുന്നയാളെ സംരക്ഷിക്കുന്നു. പ്രയാസകാലങ്ങളിൽ ഇത് ധൈര്യവും മനഃശാന്തിയും നൽകുന്നു.</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>ഞായറാഴ്ച</translation>
    </message>
    <message>
        <source>Aum Hreem Namah, Shree Narayanaaye Namah, Shree Vishnavai Namah</source>
        <translation>ഓം ഹ്രീം നമഃ, ശ്രീ നാരായണായ നമഃ, ശ്രീ വിഷ്ണവേ നമഃ</translation>
    </message>
    <message>
        <source>Brain , Skin, Blood</source>
        <translation>മസ്തിഷ്കം , ചർമം, രക്തം</translation>
    </message>
    <message>
        <source>Hormonal Imbalance, Whooping Cough</source>
        <translation>ഹോർമോൺ അസന്തുലനം, വില്ലൻചുമ</translation>
    </message>
    <message>
        <source>Wear only one bead of 10 mukhi rudraksh capped with gold or silver on a red thread.</source>
        <translation>10 മുഖ രുദ്രാക്ഷത്തിന്റെ ഒരു മണി മാത്രം സ്വർണത്തിലോ വെള്ളിയിലോ കെട്ടി ചുവന്ന നൂലിൽ ധരിക്കുക.</translation>
    </message>
    <message>
        <source>Eleven Mukhi Rudraksha</source>
        <translation>പതിനൊന്നുമുഖ രുദ്രാക്ഷം</translation>
    </message>
    <message>
        <source>This bead is also known as the &apos;Ekadash Rudra&apos; bead, as it stands for the eleven forms of Lord Shiva. It is blessed by Lord Hanuman and gives the wearer great courage, strength and self-confidence. It sharpens judgment and helps in making wise decisions. It is also believed to free the wearer from addictions and harmful habits and to protect against accidents.</source>
        <translation>ശിവഭഗവാന്റെ പതിനൊന്നു രൂപങ്ങളെ പ്രതിനിധീകരിക്കുന്നതിനാൽ ഈ മണി &apos;ഏകാദശ രുദ്ര&apos; മണി എന്നും അറിയപ്പെടുന്നു. ഹനുമാൻ സ്വാമിയുടെ അനുഗ്രഹം ഇതിനുണ്ട്; ഇത് ധരിക്കുന്നയാൾക്ക് വലിയ ധൈര്യവും ശക്തിയും ആത്മവിശ്വാസവും നൽകുന്നു. ഇത് വിവേചനശേഷിക്ക് മൂർച്ച കൂട്ടുകയും വിവേകപൂർണമായ തീരുമാനങ്ങൾ എടുക്കാൻ സഹായിക്കുകയും ചെയ്യുന്നു. ലഹരിശീലങ്ങളിൽനിന്നും ദോഷകരമായ ശീലങ്ങളിൽനിന്നും ധരിക്കുന്നയാളെ ഇത് മോചിപ്പിക്കുമെന്നും അപകടങ്ങളിൽനിന്ന് സംരക്ഷിക്കുമെന്നും വിശ്വസിക്കപ്പെടുന്നു.</translation>
    </message>
    <message>
        <source>Lord Hanuman</source>
        <translation>ഹനുമാൻ സ്വാമി</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah.Om Shree Rudray Namah</source>
        <translation>ഓം ഹ്രീം ഹും നമഃ.ഓം ശ്രീ രുദ്രായ നമഃ</translation>
    </message>
    <message>
        <source>Nervous System Disorders</source>
        <translation>നാഡീവ്യൂഹ രോഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Body Pain, Back Ache, Liver Diseases</source>
        <translation>ശരീരവേദന, നടുവേദന, കരൾരോഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Wear only one bead of 11 mukhi rudraksh capped with gold or silver on a red thread after touching to Shivalinga with chanting of mantra.</source>
        <translation>11 മുഖ രുദ്രാക്ഷത്തിന്റെ ഒരു മണി മാത്രം സ്വർണത്തിലോ വെള്ളിയിലോ കെട്ടി, മന്ത്രം ജപിച്ചുകൊണ്ട് ശിവലിംഗത്തിൽ തൊടുവിച്ച ശേഷം ചുവന്ന നൂലിൽ ധരിക്കുക.</translation>
    </message>
    <message>
        <source>Twelve Mukhi Rudraksha</source>
        <translation>പന്ത്രണ്ടുമുഖ രുദ്രാക്ഷം</translation>
    </message>
    <message>
        <source>This bead is good for people who are in public office, government service or business. It is blessed by the Sun and gives the wearer the radiance and confidence to rule. It guards them against enemies and accidents and brings material gains.</source>
        <translation>പൊതുപദവിയിലോ സർക്കാർ സേവനത്തിലോ ബിസിനസിലോ ഉള്ളവർക്ക് ഈ മണി നല്ലതാണ്. സൂര്യഭഗവാന്റെ അനുഗ്രഹം ഇതിനുണ്ട്; ഭരിക്കാനുള്ള തേജസ്സും ആത്മവിശ്വാസവും ഇത് ധരിക്കുന്നയാൾക്ക് നൽകുന്നു. ശത്രുക്കളിൽനിന്നും അപകടങ്ങളിൽനിന്നും അവരെ സംരക്ഷിക്കുകയും ഭൗതികനേട്ടങ്ങൾ നൽകുകയും ചെയ്യുന്നു.</translation>
    </message>
    <message>
        <source>Lord Sun</source>
        <translation>സൂര്യഭഗവാൻ</translation>
    </message>
    <message>
        <source>Aum Kraum Ksaum Raum Namah, Shree Suryay Namah</source>
        <translation>ഓം ക്രൗം ക്ഷൗം രൗം നമഃ, ശ്രീ സൂര്യായ നമഃ</translation>
    </message>
    <message>
        <source>Anxiety, Mental Illness, Bone Diseases, Rickets, Osteoporosis</source>
        <translation>ഉത്കണ്ഠ, മാനസികരോഗം, അസ്ഥിരോഗങ്ങൾ, റിക്കറ്റ്സ്, ഓസ്റ്റിയോപൊറോസിസ്</translation>
    </message>
    <message>
        <source>Wear only one bead of 12 mukhi rudraksh capped with gold or silver on a red thread with chanting of mantra.</source>
        <translation>12 മുഖ രുദ്രാക്ഷത്തിന്റെ ഒരു മണി മാത്രം സ്വർണത്തിലോ വെള്ളിയിലോ കെട്ടി, മന്ത്രം ജപിച്ചുകൊണ്ട് ചുവന്ന നൂലിൽ ധരിക്കുക.</translation>
    </message>
    <message>
        <source>Thirteen Mukhi Rudraksha</source>
        <translation>പതിമൂന്നുമുഖ രുദ്രാക്ഷം</translation>
    </message>
    <message>
        <source>This bead is significant of love, beauty and attraction. It is blessed by Lord Kamadeva, the god of love, and makes the wearer charming and attractive to others. It is believed to have great curing powers and to give authority and success to those in the arts, in business and in public life.</source>
        <translation>ഈ മണി സ്നേഹം, സൗന്ദര്യം, ആകർഷണം എന്നിവയുടെ പ്രതീകമാണ്. പ്രണയദേവനായ കാമദേവന്റെ അനുഗ്രഹം ഇതിനുണ്ട്; ഇത് ധരിക്കുന്നയാൾക്ക് മനോഹാരിതയും മറ്റുള്ളവരെ ആകർഷിക്കാനുള്ള കഴിവും നൽകുന്നു. ഇതിന് രോഗശമനത്തിനുള്ള വലിയ ശക്തിയുണ്ടെന്നും, കല, ബിസിനസ്, പൊതുജീവിതം എന്നീ മേഖലകളിലുള്ളവർക്ക് സ്വാധീനവും വിജയവും നൽകുമെന്നും വിശ്വസിക്കപ്പെടുന്നു.</translation>
    </message>
    <message>
        <source>Lord Kamadeva</source>
        <translation>കാമദേവൻ</translation>
    </message>
    <message>
        <source>Neck, Kidneys, Throat, Sexual organs, Thyroid Glands</source>
        <translation>കഴുത്ത്, വൃക്കകൾ, തൊണ്ട, ലൈംഗികാവയവങ്ങൾ, തൈറോയ്ഡ് ഗ്രന്ഥികൾ</translation>
    </message>
    <message>
        <source>Muscle Diseases</source>
        <translation>പേശീരോഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Wear only one bead of 13 mukhi rudraksh on a red thread after washing with spring water or unboiled milk with chanting of mantra.</source>
        <translation>13 മുഖ രുദ്രാക്ഷത്തിന്റെ ഒരു മണി മാത്രം, മന്ത്രം ജപിച്ചുകൊണ്ട് ഉറവവെള്ളത്തിലോ കാച്ചാത്ത പാലിലോ കഴുകിയ ശേഷം ചുവന്ന നൂലിൽ ധരിക്കുക.</translation>
    </message>
    <message>
        <source>Fourteen Mukhi Rudraksha</source>
        <translation>പതിനാലുമുഖ രുദ്രാക്ഷം</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Saturn. It is also known as Deva Mani, the divine gem, and is believed to come from the third eye of Lord Shiva. It is very helpful in brain illnesses and keeps the mind clear and alert. It awakens the sixth sense and the power of visualization, so the wearer can foresee events and make the best decisions. It brings an end to family disputes and creates lasting peace at home. It also protects the wearer from danger, misfortune and negative energy.</source>
        <translation>ശനിയുടെ ദോഷഫലങ്ങൾക്കുള്ള പരിഹാരമാണ് ഈ മണി എന്ന് പറയപ്പെടുന്നു. ഇത് ദിവ്യരത്നം എന്നർഥമുള്ള ദേവമണി എന്നും അറിയപ്പെടുന്നു; ശിവഭഗവാന്റെ മൂന്നാം കണ്ണിൽനിന്ന് ഉത്ഭവിച്ചതാണെന്ന് വിശ്വസിക്കപ്പെടുന്നു. മസ്തിഷ്കരോഗങ്ങളിൽ ഇത് ഏറെ സഹായകമാണ്; മനസ്സിനെ തെളിഞ്ഞതും ജാഗ്രതയുള്ളതുമായി നിലനിർത്തുന്നു. ഇത് ആറാം ഇന്ദ്രിയത്തെയും ഭാവനാശക്തിയെയും ഉണർത്തുന്നു; അതിനാൽ ധരിക്കുന്നയാൾക്ക് സംഭവങ്ങൾ മുൻകൂട്ടി കാണാനും ഏറ്റവും നല്ല തീരുമാനങ്ങൾ എടുക്കാനും കഴിയുന്നു. ഇത് കുടുംബകലഹങ്ങൾ അവസാനിപ്പിക്കുകയും വീട്ടിൽ നിലനിൽക്കുന്ന സമാധാനം സൃഷ്ടിക്കുകയും ചെയ്യുന്നു. അപകടം, ദൗർഭാഗ്യം, ദുഷ്ടോർജം എന്നിവയിൽനിന്നും ഇത് ധരിക്കുന്നയാളെ സംരക്ഷിക്കുന്നു.</translation>
    </message>
    <message>
        <source>Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands</source>
        <translation>പ്ലീഹ, അസ്ഥിവ്യൂഹം, തരുണാസ്ഥി, ചർമം, പിറ്റ്യൂട്ടറി ഗ്രന്ഥികൾ</translation>
    </message>
    <message>
        <source>Brain Diseases</source>
        <translation>മസ്തിഷ്കരോഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Wear only one bead of 14 mukhi rudraksh capped with gold or silver on a red thread or keep in the place of worship.</source>
        <translation>14 മുഖ രുദ്രാക്ഷത്തിന്റെ ഒരു മണി മാത്രം സ്വർണത്തിലോ വെള്ളിയിലോ കെട്ടി ചുവന്ന നൂലിൽ ധരിക്കുകയോ പൂജാമുറിയിൽ സൂക്ഷിക്കുകയോ ചെയ്യുക.</translation>
    </message>
    <message>
        <source>Fifteen Mukhi Rudraksha</source>
        <translation>പതിനഞ്ചുമുഖ രുദ്രാക്ഷം</translation>
    </message>
    <message>
        <source>This bead improves your intuitive and psychic thinking. It fills the wearer with energy and helps them speak clearly and with ease.</source>
        <translation>ഈ മണി നിങ്ങളുടെ അന്തർജ്ഞാനവും അതീന്ദ്രിയ ചിന്താശേഷിയും മെച്ചപ്പെടുത്തുന്നു. ഇത് ധരിക്കുന്നയാളിൽ ഊർജം നിറയ്ക്കുകയും വ്യക്തമായും അനായാസമായും സംസാരിക്കാൻ സഹായിക്കുകയും ചെയ്യുന്നു.</translation>
    </message>
    <message>
        <source>Lord Pashupati</source>
        <translation>പശുപതിനാഥൻ</translation>
    </message>
    <message>
        <source>Om Namah Shivaye</source>
        <translation>ഓം നമഃ ശിവായ</translation>
    </message>
    <message>
        <source>Brain, Nervous System</source>
        <translation>മസ്തിഷ്കം, നാഡീവ്യൂഹം</translation>
    </message>
    <message>
        <source>Skin Diseases, Fertility Problems, Thinking, Concentration</source>
        <translation>ചർമരോഗങ്ങൾ, പ്രത്യുൽപാദന പ്രശ്നങ്ങൾ, ചിന്താശേഷിക്കുറവ്, ഏകാഗ്രതക്കുറവ്</translation>
    </message>
    <message>
        <source>Wear only one bead of 15 mukhi rudraksh capped with gold or silver on a red thread after touching to a Shivaling with chanting of mantra.</source>
        <translation>15 മുഖ രുദ്രാക്ഷത്തിന്റെ ഒരു മണി മാത്രം സ്വർണത്തിലോ വെള്ളിയിലോ കെട്ടി, മന്ത്രം ജപിച്ചുകൊണ്ട് ശിവലിംഗത്തിൽ തൊടുവിച്ച ശേഷം ചുവന്ന നൂലിൽ ധരിക്കുക.</translation>
    </message>
    <message>
        <source>January</source>
        <translation>ജനുവരി</translation>
    </message>
    <message>
        <source>February</source>
        <translation>ഫെബ്രുവരി</translation>
    </message>
    <message>
        <source>March</source>
        <translation>മാർച്ച്</translation>
    </message>
    <message>
        <source>April</source>
        <translation>ഏപ്രിൽ</translation>
    </message>
    <message>
        <source>May</source>
        <translation>മേയ്</translation>
    </message>
    <message>
        <source>June</source>
        <translation>ജൂൺ</translation>
    </message>
    <message>
        <source>July</source>
        <translation>ജൂലൈ</translation>
    </message>
    <message>
        <source>August</source>
        <translation>ഓഗസ്റ്റ്</translation>
    </message>
    <message>
        <source>September</source>
        <translation>സെപ്റ്റംബർ</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ഒക്ടോബർ</translation>
    </message>
    <message>
        <source>November</source>
        <translation>നവംബർ</translation>
    </message>
    <message>
        <source>December</source>
        <translation>ഡിസംബർ</translation>
    </message>
    <message>
        <source>Benefits of Rudraksh</source>
        <translation>രുദ്രാക്ഷത്തിന്റെ ഗുണങ്ങൾ</translation>
    </message>
    <message>
        <source>1.Rudraksh beads help overcome problems and difficult periods in life.</source>
        <translation>1.ജീവിതത്തിലെ പ്രശ്നങ്ങളെയും പ്രയാസകാലങ്ങളെയും അതിജീവിക്കാൻ രുദ്രാക്ഷം സഹായിക്കുന്നു.</translation>
    </message>
    <message>
        <source>2.They have no negative effects like gemstones.</source>
        <translation>2.രത്നക്കല്ലുകൾക്കുള്ളതുപോലുള്ള ദോഷഫലങ്ങൾ ഇവയ്ക്കില്ല.</translation>
    </message>
    <message>
        <source>3.Rudraksh beads have many medicinal and spiritual properties.</source>
        <translation>3.രുദ്രാക്ഷത്തിന് അനേകം ഔഷധഗുണങ്ങളും ആത്മീയഗുണങ്ങളുമുണ്ട്.</translation>
    </message>
    <message>
        <source>4.They have electric and magnetic properties that get enhanced when worn with metal.</source>
        <translation>4.ഇവയ്ക്ക് വൈദ്യുത, കാന്തിക ഗുണങ്ങളുണ്ട്; ലോഹത്തോടൊപ്പം ധരിക്കുമ്പോൾ അവ വർധിക്കുന്നു.</translation>
    </message>
    <message>
        <source>5.Rudraksh beads also give you peace of mind, better concentration and have good healing powers.</source>
        <translation>5.രുദ്രാക്ഷം മനഃശാന്തിയും മികച്ച ഏകാഗ്രതയും നൽകുന്നു; ഇതിന് നല്ല രോഗശമനശക്തിയുമുണ്ട്.</translation>
    </message>
    <message>
        <source>Do &apos;s  for keeping Rudraksh</source>
        <translation>രുദ്രാക്ഷം സൂക്ഷിക്കുമ്പോൾ ചെയ്യേണ്ടവ</translation>
    </message>
    <message>
        <source>1.Clean them with brushes that have soft bristles.</source>
        <translation>1.മൃദുവായ നാരുകളുള്ള ബ്രഷ് കൊണ്ട് ഇവ വൃത്തിയാക്കുക.</translation>
    </message>
    <message>
        <source>2.Oil the beads regularly with mustard oil.</source>
        <translation>2.മണികളിൽ പതിവായി കടുകെണ്ണ പുരട്ടുക.</translation>
    </message>
    <message>
        <source>3.Keep them in a clean and holy place.</source>
        <translation>3.വൃത്തിയുള്ളതും പവിത്രവുമായ സ്ഥലത്ത് ഇവ സൂക്ഷിക്കുക.</translation>
    </message>
    <message>
        <source>4.They are lucky and can be hung in front of homes and temple doors.</source>
        <translation>4.ഇവ ഭാഗ്യദായകമാണ്; വീടുകളുടെ മുന്നിലും ക്ഷേത്രവാതിലുകളിലും ഇവ തൂക്കിയിടാം.</translation>
    </message>
    <message>
        <source>5.Keep them in the holy place of worship so that the whole house is filled with positive energy.</source>
        <translation>5.വീടു മുഴുവൻ ശുഭോർജം നിറയാൻ ഇവ പവിത്രമായ പൂജാമുറിയിൽ സൂക്ഷിക്കുക.</translation>
    </message>
    <message>
        <source>Dont &apos;s  for keeping Rudraksh</source>
        <translation>രുദ്രാക്ഷം സൂക്ഷിക്കുമ്പോൾ ചെയ്യരുതാത്തവ</translation>
    </message>
    <message>
        <source>1.Don&apos;t wear rudraksh beads while sleeping.</source>
        <translation>1.ഉറങ്ങുമ്പോൾ രുദ്രാക്ഷം ധരിക്കരുത്.</translation>
    </message>
    <message>
        <source>2.Do not use someone else&apos;s Rudraksh mala.</source>
        <translation>2.മറ്റൊരാളുടെ രുദ്രാക്ഷമാല ഉപയോഗിക്കരുത്.</translation>
    </message>
    <message>
        <source>3.Remove the beads while having a bath.</source>
        <translation>3.കുളിക്കുമ്പോൾ മണികൾ ഊരിവയ്ക്കുക.</translation>
    </message>
    <message>
        <source>4.Do not wear the beads like a ring on your fingers.</source>
        <translation>4.മണികൾ മോതിരം പോലെ വിരലുകളിൽ ധരിക്കരുത്.</translation>
    </message>
    <message>
        <source>5.The rosary beads used for chanting mantra should not be worn on the body.</source>
        <translation>5.മന്ത്രജപത്തിന് ഉപയോഗിക്കുന്ന ജപമാല ശരീരത്തിൽ ധരിക്കരുത്.</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>മേടം</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>അഗ്നി</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>ചുവപ്പ്</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>ചൊവ്വാഴ്ച</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>വജ്രം</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>ചരം</translation>
    </message>
    <message>
        <source>Leo, Sagittarius</source>
        <translation>ചിങ്ങം, ധനു</translation>
    </message>
    <message>
        <source>Charlie Chaplin, Vincent van Gogh, Jackie Chan, Quentin Tarantino, Francis Ford Coppola</source>
        <translation>ചാർളി ചാപ്ലിൻ, വിൻസന്റ് വാൻ ഗോഗ്, ജാക്കി ചാൻ, ക്വന്റിൻ ടാരന്റിനോ, ഫ്രാൻസിസ് ഫോർഡ് കൊപ്പോള</translation>
    </message>
    <message>
        <source>You may be pioneers in your fields and you like to be the first one to try what others only talk about. You are brave, direct and full of energy, and you meet a challenge head on rather than waiting for it to pass. When a plan needs someone to take the lead, you step forward without being asked, and your confidence gives the people around you the courage to follow. You are honest to a fault and say what you mean, so others always know where they stand with you. You act quickly, you recover from setbacks fast and you rarely hold a grudge for long. Your enthusiasm is catching, and a dull room comes alive when you walk in. You are generous with your time and will fight hard for a friend or a cause that you believe in.</source>
        <translation>നിങ്ങളുടെ മേഖലകളിൽ നിങ്ങൾ വഴികാട്ടികളായേക്കാം; മറ്റുള്ളവർ സംസാരിക്കുക മാത്രം ചെയ്യുന്ന കാര്യങ്ങൾ ആദ്യം പരീക്ഷിച്ചുനോക്കുന്നത് നിങ്ങളാകാൻ നിങ്ങൾ ഇഷ്ടപ്പെടുന്നു. നിങ്ങൾ ധീരരും നേരേ കാര്യം പറയുന്നവരും ഊർജസ്വലരുമാണ്; ഒരു വെല്ലുവിളി കടന്നുപോകാൻ കാത്തിരിക്കാതെ അതിനെ നേർക്കുനേർ നേരിടുന്നു. ഒരു പദ്ധതിക്ക് നേതൃത്വം നൽകാൻ ആരെങ്കിലും വേണ്ടിവരുമ്പോൾ ആരും ആവശ്യപ്പെടാതെതന്നെ നിങ്ങൾ മുന്നോട്ടുവരുന്നു; നിങ്ങളുടെ ആത്മവിശ്വാസം ചുറ്റുമുള്ളവർക്ക് നിങ്ങളെ പിന്തുടരാനുള്ള ധൈര്യം പകരുന്നു. നിങ്ങൾ അതിരുകടന്ന സത്യസന്ധതയുള്ളവരാണ്; മനസ്സിലുള്ളതുതന്നെ പറയുന്നു; അതിനാൽ നിങ്ങളുടെ മുന്നിൽ തങ്ങളുടെ സ്ഥാനം എന്താണെന്ന് മറ്റുള്ളവർക്ക് എപ്പോഴും അറിയാം. നിങ്ങൾ വേഗത്തിൽ പ്രവർത്തിക്കുന്നു, തിരിച്ചടികളിൽനിന്ന് പെട്ടെന്ന് കരകയറുന്നു; ആരോടും ഏറെക്കാലം പക വച്ചുപുലർത്തുന്നത് അപൂർവമാണ്. നിങ്ങളുടെ ഉത്സാഹം മറ്റുള്ളവരിലേക്കും പകരുന്നു; നിങ്ങൾ കടന്നുവരുമ്പോൾ മന്ദതയിലാണ്ട ഏതു സദസ്സിനും ജീവൻ വയ്ക്കുന്നു. മറ്റുള്ളവർക്കായി നിങ്ങൾ ഉദാരമായി സമയം ചെലവഴിക്കുന്നു; ഒരു സുഹൃത്തിനുവേണ്ടിയോ നിങ്ങൾ വിശ്വസിക്കുന്ന ഒരു ലക്ഷ്യത്തിനുവേണ്ടിയോ നിങ്ങൾ ശക്തമായി പോരാടും.</translation>
    </message>
    <message>
        <source>You may be arrogant and domineering. You like to have your own way and can grow impatient when others do not keep up with you. Your quick temper flares without warning, and you may say hurtful things in the heat of the moment that you soon forget but others remember for years. You tend to start many new projects with great energy and lose interest long before they are finished. You can be reckless, rushing into decisions without weighing the risks, and you do not like to be told that you were wrong. At times you put your own needs first and forget to ask how the people close to you are feeling.</source>
        <translation>നിങ്ങൾ അഹങ്കാരികളും മറ്റുള്ളവരെ അടക്കിഭരിക്കുന്നവരുമായേക്കാം. എല്ലാം നിങ്ങളുടെ ഇഷ്ടംപോലെ നടക്കണമെന്ന് നിങ്ങൾ ആഗ്രഹിക്കുന്നു; മറ്റുള്ളവർ നിങ്ങളുടെ വേഗത്തിനൊപ്പം എത്താത്തപ്പോൾ ക്ഷമ നശിക്കുന്നു. നിങ്ങളുടെ മുൻകോപം മുന്നറിയിപ്പില്ലാതെ ആളിക്കത്തുന്നു; ദേഷ്യത്തിന്റെ ചൂടിൽ നിങ്ങൾ വേദനിപ്പിക്കുന്ന വാക്കുകൾ പറഞ്ഞേക്കാം; അവ നിങ്ങൾ പെട്ടെന്ന് മറക്കുമെങ്കിലും മറ്റുള്ളവർ വർഷങ്ങളോളം ഓർത്തുവയ്ക്കും. പല പുതിയ സംരംഭങ്ങളും വലിയ ആവേശത്തോടെ തുടങ്ങുകയും അവ പൂർത്തിയാകുന്നതിന് ഏറെ മുമ്പേ താൽപര്യം നഷ്ടപ്പെടുകയും ചെയ്യുന്ന പ്രവണത നിങ്ങൾക്കുണ്ട്. അപകടസാധ്യതകൾ തൂക്കിനോക്കാതെ തിടുക്കത്തിൽ തീരുമാനങ്ങളെടുക്കുന്ന എടുത്തുചാട്ടം നിങ്ങൾക്കുണ്ടാകാം; നിങ്ങൾക്ക് തെറ്റുപറ്റി എന്ന് ആരെങ്കിലും പറയുന്നത് നിങ്ങൾക്ക് ഇഷ്ടമല്ല. ചിലപ്പോൾ നിങ്ങൾ സ്വന്തം ആവശ്യങ്ങൾക്ക് മുൻഗണന നൽകുകയും നിങ്ങളോട് അടുപ്പമുള്ളവർക്ക് എന്തു തോന്നുന്നു എന്ന് ചോദിക്കാൻ മറക്കുകയും ചെയ്യുന്നു.</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>ഇടവം</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>ഭൂമി</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>പച്ച</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>വെള്ളിയാഴ്ച</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>മരതകം</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>സ്ഥിരം</translation>
    </message>
    <message>
        <source>Capricorn, Virgo</source>
        <translation>മകരം, കന്നി</translation>
    </message>
    <message>
        <source>Audrey Hepburn, George Clooney, David Beckham, Karl Marx, Mark Zuckerberg</source>
        <translation>ഓഡ്രി ഹെപ്ബേൺ, ജോർജ് ക്ലൂണി, ഡേവിഡ് ബെക്കാം, കാൾ മാർക്സ്, മാർക്ക് സക്കർബർഗ്</translation>
    </message>
    <message>
        <source>You are patient and enduring in nature. Once you set your heart on a goal, you work towards it steadily and do not give up when things get tough. You are dependable, and friends and colleagues know that a promise from you is kept. You value security and comfort, and you build your home into a warm and welcoming place where others like to spend time. You have a fine sense of beauty and enjoy good food, music, art and the simple pleasures of nature. You are practical with money and careful with your resources, so you are rarely unprepared. You are loyal and affectionate in love, and your calm presence steadies the people around you in difficult times. You think things through before you act, and your sound judgment is often sought by others.</source>
        <translation>നിങ്ങൾ സ്വഭാവത്താൽ ക്ഷമയും സഹനശക്തിയും ഉള്ളവരാണ്. ഒരു ലക്ഷ്യത്തിൽ മനസ്സുറപ്പിച്ചാൽ അതിനായി സ്ഥിരതയോടെ പ്രയത്നിക്കുന്നു; കാര്യങ്ങൾ പ്രയാസമാകുമ്പോഴും പിന്മാറുന്നില്ല. നിങ്ങൾ ആശ്രയിക്കാവുന്നവരാണ്; നിങ്ങൾ നൽകുന്ന വാക്ക് പാലിക്കപ്പെടുമെന്ന് സുഹൃത്തുക്കൾക്കും സഹപ്രവർത്തകർക്കും അറിയാം. സുരക്ഷിതത്വത്തിനും സുഖസൗകര്യത്തിനും നിങ്ങൾ വില കൽപിക്കുന്നു; മറ്റുള്ളവർക്കും സമയം ചെലവഴിക്കാൻ ഇഷ്ടം തോന്നുന്ന, ഊഷ്മളവും സ്വാഗതമരുളുന്നതുമായ ഇടമായി നിങ്ങൾ വീടിനെ മാറ്റുന്നു. നിങ്ങൾക്ക് സൂക്ഷ്മമായ സൗന്ദര്യബോധമുണ്ട്; നല്ല ഭക്ഷണം, സംഗീതം, കല, പ്രകൃതിയുടെ ലളിതമായ ആനന്ദങ്ങൾ എന്നിവ നിങ്ങൾ ആസ്വദിക്കുന്നു. പണകാര്യങ്ങളിൽ നിങ്ങൾ പ്രായോഗികമതികളും വിഭവങ്ങൾ ഉപയോഗിക്കുന്നതിൽ ശ്രദ്ധാലുക്കളുമാണ്; അതിനാൽ തയ്യാറെടുപ്പില്ലാതെ കുടുങ്ങുന്നത് അപൂർവം. പ്രണയത്തിൽ നിങ്ങൾ വിശ്വസ്തരും സ്നേഹസമ്പന്നരുമാണ്; പ്രയാസഘട്ടങ്ങളിൽ നിങ്ങളുടെ ശാന്തമായ സാന്നിധ്യം ചുറ്റുമുള്ളവർക്ക് താങ്ങാകുന്നു. പ്രവർത്തിക്കുംമുമ്പ് നിങ്ങൾ കാര്യങ്ങൾ നന്നായി ആലോചിക്കുന്നു; നിങ്ങളുടെ വിവേകപൂർണമായ അഭിപ്രായം തേടി മറ്റുള്ളവർ പലപ്പോഴും എത്താറുണ്ട്.</translation>
    </message>
    <message>
        <source>You are very stubborn and inflexible. Once you have made up your mind, it is almost impossible to change it, even when the facts are against you. You dislike change and may cling to old habits long after they have stopped serving you. You can be possessive of the people and things you love, and jealousy may easily creep in. At times you enjoy your comforts so much that you become lazy or overindulgent.</source>
        <translation>നിങ്ങൾ വളരെ പിടിവാശിക്കാരും വഴങ്ങാത്തവരുമാണ്. ഒരിക്കൽ തീരുമാനമെടുത്താൽ, വസ്തുതകൾ എതിരായാലും അത് മാറ്റുന്നത് മിക്കവാറും അസാധ്യമാണ്. മാറ്റം നിങ്ങൾക്ക് ഇഷ്ടമല്ല; പഴയ ശീലങ്ങൾ ഉപകാരമില്ലാതായി ഏറെക്കാലം കഴിഞ്ഞാലും നിങ്ങൾ അവയിൽ മുറുകെപ്പിടിച്ചേക്കാം. നിങ്ങൾ സ്നേഹിക്കുന്ന ആളുകളോടും വസ്തുക്കളോടും നിങ്ങൾക്ക് ഉടമസ്ഥഭാവം ഉണ്ടായേക്കാം; അസൂയ എളുപ്പത്തിൽ കടന്നുകൂടിയേക്കാം. ചിലപ്പോൾ സുഖസൗകര്യങ്ങൾ അത്രയേറെ ആസ്വദിച്ച് നിങ്ങൾ അലസരോ അമിതാസക്തരോ ആയിത്തീരുന്നു.</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>മിഥുനം</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>വായു</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>മഞ്ഞ</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>ബുധനാഴ്ച</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>അഗേറ്റ്</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>ഉഭയം</translation>
    </message>
    <message>
        <source>Aquarius, Libra</source>
        <translation>കുംഭം, തുലാം</translation>
    </message>
    <message>
        <source>Marilyn Monroe, John F. Kennedy, Angelina Jolie, Frank Lloyd Wright, Helena Bonham Carter</source>
        <translation>മെർലിൻ മൺറോ, ജോൺ എഫ്. കെന്നഡി, ആഞ്ജലീന ജോളി, ഫ്രാങ്ക് ലോയ്ഡ് റൈറ്റ്, ഹെലീന ബോൺഹാം കാർട്ടർ</translation>
    </message>
    <message>
        <source>You are very adjusting in nature and have a gift for fitting in wherever life takes you. You are curious about everything, you learn quickly and you can talk easily with people from every walk of life. Your mind is sharp and lively, and you enjoy puzzles, books, games, news and ideas of every kind. You are witty and entertaining company, and your sense of humor brightens any gathering. You can handle several tasks at once and switch between them without losing the thread. You are a natural communicator, so writing, teaching, selling and speaking come easily to you. You stay young at heart whatever your age, and you are always ready to try a new place, a new skill or a new friendship. Your versatility makes you a great help in any team.</source>
        <translation>നിങ്ങൾ സ്വഭാവത്താൽ ഏറെ ഇണങ്ങിച്ചേരുന്നവരാണ്; ജീവിതം എവിടെ കൊണ്ടുചെന്നാലും അവിടെ ഇഴുകിച്ചേരാനുള്ള കഴിവ് നിങ്ങൾക്കുണ്ട്. എല്ലാ കാര്യങ്ങളെക്കുറിച്ചും അറിയാൻ നിങ്ങൾക്ക് കൗതുകമുണ്ട്; നിങ്ങൾ വേഗത്തിൽ പഠിക്കുന്നു; എല്ലാ തുറകളിലുമുള്ള ആളുകളോട് അനായാസം സംസാരിക്കുന്നു. നിങ്ങളുടെ മനസ്സ് മൂർച്ചയുള്ളതും ചുറുചുറുക്കുള്ളതുമാണ്; കടങ്കഥകൾ, പുസ്തകങ്ങൾ, കളികൾ, വാർത്തകൾ, എല്ലാത്തരം ആശയങ്ങളും നിങ്ങൾ ആസ്വദിക്കുന്നു. നിങ്ങൾ നർമബോധമുള്ള, രസകരമായ കൂട്ടാണ്; നിങ്ങളുടെ ഫലിതബോധം ഏതു കൂട്ടായ്മയെയും പ്രസന്നമാക്കുന്നു. ഒരേസമയം പല ജോലികൾ കൈകാര്യം ചെയ്യാനും തുടർച്ച നഷ്ടപ്പെടാതെ അവയ്ക്കിടയിൽ മാറിമാറി നീങ്ങാനും നിങ്ങൾക്കു കഴിയും. ആശയവിനിമയം നിങ്ങൾക്ക് ജന്മസിദ്ധമാണ്; അതിനാൽ എഴുത്ത്, അധ്യാപനം, വിൽപന, പ്രസംഗം എന്നിവ നിങ്ങൾക്ക് എളുപ്പം വഴങ്ങുന്നു. പ്രായം എത്രയായാലും മനസ്സുകൊണ്ട് നിങ്ങൾ ചെറുപ്പമാണ്; പുതിയ സ്ഥലമോ പുതിയ കഴിവോ പുതിയ സൗഹൃദമോ പരീക്ഷിക്കാൻ എപ്പോഴും തയ്യാറാണ്. നിങ്ങളുടെ ബഹുമുഖപ്രതിഭ ഏതു സംഘത്തിനും വലിയ സഹായമാണ്.</translation>
    </message>
    <message>
        <source>You are inconsistent in your performance. On one day you shine, and on the next your attention has drifted somewhere else. You get bored easily and may leave tasks half done when something more interesting comes along. You can be restless and nervous, and you find it hard to sit still or to settle on one course. Your quick tongue sometimes runs ahead of your thoughts, and you may gossip or exaggerate to make a story sound better. People may find you hard to pin down, because your opinions and plans change so often.</source>
        <translation>നിങ്ങളുടെ പ്രവർത്തനത്തിൽ സ്ഥിരതയില്ല. ഒരു ദിവസം നിങ്ങൾ തിളങ്ങുന്നു; പിറ്റേന്ന് നിങ്ങളുടെ ശ്രദ്ധ മറ്റെവിടേക്കോ പാളിപ്പോകുന്നു. നിങ്ങൾക്ക് പെട്ടെന്ന് മടുപ്പുതോന്നുന്നു; കൂടുതൽ രസകരമായ എന്തെങ്കിലും വന്നാൽ ജോലികൾ പാതിവഴിയിൽ ഉപേക്ഷിച്ചേക്കാം. നിങ്ങൾ അസ്വസ്ഥരും പരിഭ്രമമുള്ളവരുമായേക്കാം; അടങ്ങിയിരിക്കുന്നതോ ഒരു വഴിയിൽ ഉറച്ചുനിൽക്കുന്നതോ നിങ്ങൾക്ക് പ്രയാസമാണ്. ചിലപ്പോൾ നിങ്ങളുടെ വേഗമേറിയ നാവ് ചിന്തകളെ കടത്തിവെട്ടുന്നു; ഒരു കഥ കൂടുതൽ രസകരമാക്കാൻ നിങ്ങൾ പരദൂഷണം പറയുകയോ പെരുപ്പിച്ചുകാട്ടുകയോ ചെയ്തേക്കാം. നിങ്ങളുടെ അഭിപ്രായങ്ങളും പദ്ധതികളും അടിക്കടി മാറുന്നതിനാൽ നിങ്ങളുടെ യഥാർഥ നിലപാട് എന്തെന്ന് മനസ്സിലാക്കാൻ ആളുകൾക്ക് പ്രയാസമായേക്കാം.</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>കർക്കടകം</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>ജലം</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>ചന്ദ്രൻ</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>വെള്ളിനിറം</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>മുത്ത്</translation>
    </message>
    <message>
        <source>Pisces, Scorpio</source>
        <translation>മീനം, വൃശ്ചികം</translation>
    </message>
    <message>
        <source>Tom Hanks, Tom Cruise, Princess Diana, Frida Kahlo, Sylvester Stallone</source>
        <translation>ടോം ഹാങ്ക്സ്, ടോം ക്രൂസ്, ഡയാന രാജകുമാരി, ഫ്രിഡ കാലോ, സിൽവസ്റ്റർ സ്റ്റാലൻ</translation>
    </message>
    <message>
        <source>You are very sensitive in nature and generally sense what others feel before they say a word. You are loving and protective, and your family and home mean more to you than anything else. You remember birthdays, cook for friends who are unwell and keep in touch with people long after others would have drifted away. You are loyal, and once someone has earned your trust you stand by them through thick and thin. Your imagination is rich, and you often have a talent for cooking, writing, music or anything that lets your feelings show. You have a very strong memory and a love of history, old photographs and family traditions. You are careful with money and like to save for a rainy day. Although you can seem shy at first, you have great inner strength, and you are at your best when someone you love needs your help. Your kindness makes people feel safe with you.</source>
        <translation>നിങ്ങൾ സ്വഭാവത്താൽ ഏറെ ലോലഹൃദയരാണ്; മറ്റുള്ളവർ ഒരു വാക്കു പറയുംമുമ്പേ അവരുടെ മനസ്സിലുള്ളത് സാധാരണയായി നിങ്ങൾ തിരിച്ചറിയുന്നു. നിങ്ങൾ സ്നേഹമുള്ളവരും പ്രിയപ്പെട്ടവരെ സംരക്ഷിക്കുന്നവരുമാണ്; കുടുംബവും വീടും നിങ്ങൾക്ക് മറ്റെന്തിനേക്കാളും പ്രധാനമാണ്. നിങ്ങൾ ജന്മദിനങ്ങൾ ഓർത്തുവയ്ക്കുന്നു, സുഖമില്ലാത്ത സുഹൃത്തുക്കൾക്കായി ഭക്ഷണം പാകം ചെയ്യുന്നു, മറ്റുള്ളവർ എന്നേ അകന്നുപോകുമായിരുന്ന കാലത്തിനുശേഷവും ആളുകളുമായി ബന്ധം നിലനിർത്തുന്നു. നിങ്ങൾ വിശ്വസ്തരാണ്; ഒരാൾ നിങ്ങളുടെ വിശ്വാസം നേടിക്കഴിഞ്ഞാൽ സുഖത്തിലും ദുഃഖത്തിലും നിങ്ങൾ അവർക്കൊപ്പം നിൽക്കുന്നു. നിങ്ങളുടെ ഭാവന സമ്പന്നമാണ്; പാചകം, എഴുത്ത്, സംഗീതം എന്നിങ്ങനെ വികാരങ്ങൾ പ്രകടിപ്പിക്കാൻ സഹായിക്കുന്ന ഏതിലും പലപ്പോഴും നിങ്ങൾക്ക് പ്രതിഭയുണ്ട്. നിങ്ങൾക്ക് വളരെ ശക്തമായ ഓർമശക്തിയും ചരിത്രം, പഴയ ഫോട്ടോകൾ, കുടുംബപാരമ്പര്യങ്ങൾ എന്നിവയോട് ഇഷ്ടവുമുണ്ട്. പണകാര്യങ്ങളിൽ നിങ്ങൾ ശ്രദ്ധാലുക്കളാണ്; ആപത്കാലത്തേക്കായി കരുതിവയ്ക്കാൻ ഇഷ്ടപ്പെടുന്നു. തുടക്കത്തിൽ നിങ്ങൾ ലജ്ജാശീലരായി തോന്നിയേക്കാമെങ്കിലും നിങ്ങൾക്ക് വലിയ ആന്തരികശക്തിയുണ്ട്; നിങ്ങൾ സ്നേഹിക്കുന്ന ഒരാൾക്ക് നിങ്ങളുടെ സഹായം വേണ്ടിവരുമ്പോഴാണ് നിങ്ങളുടെ ഏറ്റവും നല്ല മുഖം പുറത്തുവരുന്നത്. നിങ്ങളുടെ ദയ ആളുകൾക്ക് നിങ്ങളോടൊപ്പം സുരക്ഷിതത്വം തോന്നിപ്പിക്കുന്നു.</translation>
    </message>
    <message>
        <source>You are very moody and do not stand criticism well. Your feelings change like the tides, and the people around you cannot always tell which mood they will meet. You take even small remarks to heart and may brood over them for many days instead of speaking up. When you feel hurt, you retreat into your shell and go quiet, which leaves others guessing. You can be overprotective and clingy with those you love, and you may find it hard to let your children or friends make their own choices. You also tend to hold on to the past and find it difficult to forgive and forget.</source>
        <translation>നിങ്ങളുടെ മനോനില അടിക്കടി മാറുന്നു; വിമർശനം നിങ്ങൾക്ക് എളുപ്പം സഹിക്കാനാവില്ല. വേലിയേറ്റവും വേലിയിറക്കവും പോലെ നിങ്ങളുടെ വികാരങ്ങൾ മാറുന്നു; ഏതു മനോനിലയിലാകും നിങ്ങളെ കാണുക എന്ന് ചുറ്റുമുള്ളവർക്ക് എപ്പോഴും പറയാനാവില്ല. ചെറിയ പരാമർശങ്ങൾ പോലും നിങ്ങൾ കാര്യമായെടുക്കുന്നു; തുറന്നുപറയുന്നതിനു പകരം ദിവസങ്ങളോളം അവയെക്കുറിച്ച് ഉള്ളിൽ നീറിക്കൊണ്ടിരുന്നേക്കാം. മനസ്സു വേദനിക്കുമ്പോൾ നിങ്ങൾ തോടിനുള്ളിലേക്ക് ഉൾവലിഞ്ഞ് മൗനികളാകുന്നു; അതോടെ കാര്യമെന്തെന്ന് ഊഹിക്കാനേ മറ്റുള്ളവർക്കു കഴിയൂ. നിങ്ങൾ സ്നേഹിക്കുന്നവരോട് അമിതമായ സംരക്ഷണഭാവവും ഒട്ടിപ്പിടിത്തവും കാണിച്ചേക്കാം; മക്കളെയോ സുഹൃത്തുക്കളെയോ സ്വന്തം തീരുമാനങ്ങളെടുക്കാൻ അനുവദിക്കുന്നത് നിങ്ങൾക്ക് പ്രയാസമായേക്കാം. ഭൂതകാലത്തിൽ മുറുകെപ്പിടിക്കുന്ന പ്രവണതയും നിങ്ങൾക്കുണ്ട്; ക്ഷമിച്ചു മറക്കുന്നത് നിങ്ങൾക്ക് പ്രയാസമാണ്.</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>ചിങ്ങം</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>സൂര്യൻ</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>സ്വർണനിറം</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>മാണിക്യം</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>മേടം, ധനു</translation>
    </message>
    <message>
        <source>Barack Obama, Madonna, Napoleon Bonaparte, Mick Jagger, Whitney Houston, Andy Warhol</source>
        <translation>ബറാക് ഒബാമ, മഡോണ, നെപ്പോളിയൻ ബോണപ്പാർട്ട്, മിക്ക് ജാഗർ, വിറ്റ്നി ഹ്യൂസ്റ്റൺ, ആൻഡി വാർഹോൾ</translation>
    </message>
    <message>
        <source>You are leaders and have a magnetic personality. People notice you the moment you walk into a room, and you enjoy being at the center of things. You are warmhearted and generous, and you love to share your good fortune with friends and family. You are confident and proud, and you carry yourself with a natural dignity that others respect. When a group needs direction, you take charge and organize everyone with ease, and you are happy to take responsibility when things go wrong. You are creative and playful, with a flair for drama, fashion, art and performance. You are loyal to the people you love and protect them fiercely. Your optimism lifts the spirits of everyone around you, and you rarely stay down for long after a setback. You have big dreams and the energy and courage to chase them. You are honest and open, you dislike pettiness and you prefer to see the best in people. Praise inspires you to do even better, and your enthusiasm can turn an ordinary day into a celebration for all.</source>
        <translation>നിങ്ങൾ നേതൃഗുണമുള്ളവരും കാന്തികവ്യക്തിത്വമുള്ളവരുമാണ്. നിങ്ങൾ ഒരു മുറിയിലേക്ക് കടന്നുവരുന്ന നിമിഷം ആളുകൾ നിങ്ങളെ ശ്രദ്ധിക്കുന്നു; എല്ലാറ്റിന്റെയും കേന്ദ്രമായിരിക്കുന്നത് നിങ്ങൾ ആസ്വദിക്കുന്നു. നിങ്ങൾ ഹൃദയോഷ്മളതയും ഉദാരതയും ഉള്ളവരാണ്; നിങ്ങളുടെ സൗഭാഗ്യം സുഹൃത്തുക്കളുമായും കുടുംബവുമായും പങ്കുവയ്ക്കാൻ നിങ്ങൾക്ക് ഏറെ ഇഷ്ടമാണ്. നിങ്ങൾ ആത്മവിശ്വാസവും അഭിമാനബോധവും ഉള്ളവരാണ്; മറ്റുള്ളവർ ആദരിക്കുന്ന സ്വാഭാവികമായ അന്തസ്സോടെ നിങ്ങൾ പെരുമാറുന്നു. ഒരു സംഘത്തിന് ദിശാബോധം വേണ്ടിവരുമ്പോൾ നിങ്ങൾ ചുമതലയേറ്റെടുത്ത് എല്ലാവരെയും അനായാസം ഏകോപിപ്പിക്കുന്നു; കാര്യങ്ങൾ പിഴയ്ക്കുമ്പോൾ ഉത്തരവാദിത്വം ഏറ്റെടുക്കാനും നിങ്ങൾക്ക് സന്തോഷമേയുള്ളൂ. നിങ്ങൾ സർഗാത്മകതയും കളിമനസ്സും ഉള്ളവരാണ്; നാടകം, ഫാഷൻ, കല, അവതരണം എന്നിവയിൽ നിങ്ങൾക്ക് പ്രത്യേക വാസനയുണ്ട്. നിങ്ങൾ സ്നേഹിക്കുന്നവരോട് കൂറുള്ളവരാണ്; അവരെ സർവശക്തിയോടെ സംരക്ഷിക്കുന്നു. നിങ്ങളുടെ ശുഭാപ്തിവിശ്വാസം ചുറ്റുമുള്ള എല്ലാവരുടെയും മനോവീര്യം ഉയർത്തുന്നു; ഒരു തിരിച്ചടിക്കുശേഷം ഏറെനേരം തളർന്നിരിക്കുന്നത് അപൂർവമാണ്. നിങ്ങൾക്ക് വലിയ സ്വപ്നങ്ങളും അവ പിന്തുടരാനുള്ള ഊർജവും ധൈര്യവുമുണ്ട്. നിങ്ങൾ സത്യസന്ധരും തുറന്ന മനസ്സുള്ളവരുമാണ്; സങ്കുചിതമനോഭാവം നിങ്ങൾക്ക് ഇഷ്ടമല്ല; ആളുകളിലെ ഏറ്റവും നല്ലതു കാണാനാണ് നിങ്ങൾക്ക് താൽപര്യം. പ്രശംസ നിങ്ങളെ കൂടുതൽ മികവിലേക്ക് പ്രചോദിപ്പിക്കുന്നു; നിങ്ങളുടെ ഉത്സാഹത്തിന് ഒരു സാധാരണ ദിവസത്തെ എല്ലാവർക്കുമുള്ള ആഘോഷമാക്കി മാറ്റാൻ കഴിയും.</translation>
    </message>
    <message>
        <source>You have a violent temper. When your pride is wounded, you can roar with anger and say things that are hard to take back. You love attention and may sulk when someone else is in the spotlight. You can be vain and bossy, and you may expect others to follow your lead without question. You find it very hard to admit a mistake, and criticism stings you more than you like to show. At times you spend too freely on luxuries to impress others. You can be arrogant and may look down on people you think are beneath you. Your need for admiration can make you easy prey for flatterers, and you may ignore sound advice from those who are honest with you.</source>
        <translation>നിങ്ങൾക്ക് കടുത്ത കോപമുണ്ട്. അഭിമാനത്തിന് മുറിവേൽക്കുമ്പോൾ നിങ്ങൾ ദേഷ്യംകൊണ്ട് ഗർജിക്കുകയും തിരിച്ചെടുക്കാൻ പ്രയാസമുള്ള വാക്കുകൾ പറയുകയും ചെയ്തേക്കാം. ശ്രദ്ധ കിട്ടുന്നത് നിങ്ങൾക്ക് ഏറെ ഇഷ്ടമാണ്; മറ്റൊരാൾ ശ്രദ്ധാകേന്ദ്രമാകുമ്പോൾ നിങ്ങൾ മുഖം വീർപ്പിച്ചേക്കാം. നിങ്ങൾ ദുരഭിമാനികളും മേധാവിത്വം കാട്ടുന്നവരുമായേക്കാം; ചോദ്യം ചെയ്യാതെ മറ്റുള്ളവർ നിങ്ങളെ പിന്തുടരണമെന്ന് പ്രതീക്ഷിച്ചേക്കാം. തെറ്റ് സമ്മതിക്കുന്നത് നിങ്ങൾക്ക് വളരെ പ്രയാസമാണ്; നിങ്ങൾ പുറത്തുകാണിക്കുന്നതിനേക്കാൾ ആഴത്തിൽ വിമർശനം നിങ്ങളെ കുത്തിനോവിക്കുന്നു. ചിലപ്പോൾ മറ്റുള്ളവരിൽ മതിപ്പുളവാക്കാനായി നിങ്ങൾ ആഡംബരങ്ങൾക്ക് അമിതമായി പണം ചെലവഴിക്കുന്നു. നിങ്ങൾ അഹങ്കാരികളായേക്കാം; നിങ്ങളെക്കാൾ താഴെയെന്ന് നിങ്ങൾ കരുതുന്നവരെ പുച്ഛത്തോടെ കണ്ടേക്കാം. പ്രശംസയ്ക്കായുള്ള നിങ്ങളുടെ ദാഹം നിങ്ങളെ മുഖസ്തുതിക്കാരുടെ എളുപ്പമുള്ള ഇരയാക്കിയേക്കാം; നിങ്ങളോട് സത്യസന്ധമായി സംസാരിക്കുന്നവരുടെ നല്ല ഉപദേശം നിങ്ങൾ അവഗണിച്ചേക്കാം.</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>കന്നി</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>നീല</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>ഇന്ദ്രനീലം</translation>
    </message>
    <message>
        <source>Capricorn, Taurus</source>
        <translation>മകരം, ഇടവം</translation>
    </message>
    <message>
        <source>Michael Jackson, Freddie Mercury, Keanu Reeves, Sean Connery, Warren Buffett</source>
        <translation>മൈക്കൽ ജാക്സൺ, ഫ്രെഡി മെർക്കുറി, കിയാനു റീവ്സ്, ഷോൺ കോണറി, വാറൻ ബഫറ്റ്</translation>
    </message>
    <message>
        <source>You are very modest by nature. You do your work quietly and very well, and you seldom ask for praise. You have a sharp eye for detail and notice the small errors that others miss. You are practical, organized and reliable, and you like to plan ahead so that nothing is left to chance. You enjoy being useful and are always ready to help a friend solve a problem. You care about health, cleanliness and order, and your home and desk are always tidy. Your clear mind and good judgment make others value your advice.</source>
        <translation>നിങ്ങൾ സ്വഭാവത്താൽ ഏറെ വിനയമുള്ളവരാണ്. നിങ്ങൾ ജോലി നിശ്ശബ്ദമായും വളരെ ഭംഗിയായും ചെയ്യുന്നു; പ്രശംസ ആവശ്യപ്പെടുന്നത് അപൂർവമാണ്. ചെറിയ വിശദാംശങ്ങൾ ശ്രദ്ധിക്കുന്ന സൂക്ഷ്മദൃഷ്ടി നിങ്ങൾക്കുണ്ട്; മറ്റുള്ളവർ കാണാതെപോകുന്ന ചെറിയ പിഴവുകൾ പോലും നിങ്ങൾ കണ്ടെത്തുന്നു. നിങ്ങൾ പ്രായോഗികബുദ്ധിയും ചിട്ടയും വിശ്വാസ്യതയും ഉള്ളവരാണ്; ഒന്നും യാദൃച്ഛികതയ്ക്ക് വിടാതെ മുൻകൂട്ടി ആസൂത്രണം ചെയ്യാൻ ഇഷ്ടപ്പെടുന്നു. മറ്റുള്ളവർക്ക് ഉപകാരപ്പെടുന്നത് നിങ്ങൾക്ക് സന്തോഷമാണ്; ഒരു സുഹൃത്തിന്റെ പ്രശ്നം പരിഹരിക്കാൻ സഹായിക്കാൻ നിങ്ങൾ എപ്പോഴും തയ്യാറാണ്. ആരോഗ്യം, വൃത്തി, ചിട്ട എന്നിവയിൽ നിങ്ങൾ ശ്രദ്ധാലുക്കളാണ്; നിങ്ങളുടെ വീടും മേശയും എപ്പോഴും വെടിപ്പായിരിക്കും. നിങ്ങളുടെ തെളിഞ്ഞ മനസ്സും നല്ല വിവേചനബുദ്ധിയും കാരണം മറ്റുള്ളവർ നിങ്ങളുടെ ഉപദേശത്തിന് വില കൽപിക്കുന്നു.</translation>
    </message>
    <message>
        <source>Your need for neatness may make them fussy and hard to please. You can be overcritical of yourself and others, pointing out small faults when a kind word would help more. You worry a great deal, often about things that never happen. You find it hard to relax until every detail is right, and you may fuss too much over your health.</source>
        <translation>വൃത്തിയോടും ചിട്ടയോടുമുള്ള നിങ്ങളുടെ നിർബന്ധം നിങ്ങളെ നിസ്സാരകാര്യങ്ങളിൽ കുറ്റം കണ്ടെത്തുന്നവരും തൃപ്തിപ്പെടുത്താൻ പ്രയാസമുള്ളവരുമാക്കിയേക്കാം. നിങ്ങൾ നിങ്ങളെത്തന്നെയും മറ്റുള്ളവരെയും അമിതമായി വിമർശിച്ചേക്കാം; ഒരു നല്ല വാക്ക് കൂടുതൽ ഉപകരിക്കുന്നിടത്തും ചെറിയ കുറ്റങ്ങൾ ചൂണ്ടിക്കാണിക്കും. ഒരിക്കലും സംഭവിക്കാത്ത കാര്യങ്ങളെക്കുറിച്ചുപോലും പലപ്പോഴും നിങ്ങൾ ഏറെ ആകുലപ്പെടുന്നു. ഓരോ ചെറിയ കാര്യവും ശരിയാകുന്നതുവരെ നിങ്ങൾക്ക് സ്വസ്ഥമായിരിക്കാനാവില്ല; സ്വന്തം ആരോഗ്യത്തെക്കുറിച്ചും നിങ്ങൾ അമിതമായി വേവലാതിപ്പെട്ടേക്കാം.</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>തുലാം</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>ഓപൽ</translation>
    </message>
    <message>
        <source>Aquarius, Gemini</source>
        <translation>കുംഭം, മിഥുനം</translation>
    </message>
    <message>
        <source>Mahatma Gandhi, John Lennon, Serena Williams, Oscar Wilde, Margaret Thatcher</source>
        <translation>മഹാത്മാ ഗാന്ധി, ജോൺ ലെനൻ, സെറീന വില്യംസ്, ഓസ്കാർ വൈൽഡ്, മാർഗരറ്റ് താച്ചർ</translation>
    </message>
    <message>
        <source>You are highly diplomatic individuals. You have a gift for seeing both sides of a question, and you can calm a quarrel with a few well-chosen words. You love peace, harmony and fairness, and you cannot bear to see anyone treated unjustly. You are charming and sociable, and you make new friends easily wherever you go. You have refined taste and a strong sense of beauty, so art, music, design and fashion bring you real joy. You are romantic at heart and believe in true partnership, giving as much as you receive. You are gracious, polite and thoughtful, and people feel at ease in your company. You work best with others, and your talent for cooperation makes you a valued partner in love, friendship and business.</source>
        <translation>നിങ്ങൾ ഉയർന്ന നയതന്ത്രജ്ഞതയുള്ളവരാണ്. ഒരു പ്രശ്നത്തിന്റെ ഇരുവശങ്ങളും കാണാനുള്ള കഴിവ് നിങ്ങൾക്കുണ്ട്; ശ്രദ്ധാപൂർവം തിരഞ്ഞെടുത്ത ഏതാനും വാക്കുകൾകൊണ്ട് ഒരു വഴക്ക് ശമിപ്പിക്കാൻ നിങ്ങൾക്കു കഴിയും. സമാധാനവും ഐക്യവും നീതിയും നിങ്ങൾ ഇഷ്ടപ്പെടുന്നു; ആരോടെങ്കിലും അനീതി കാണിക്കുന്നത് കണ്ടുനിൽക്കാൻ നിങ്ങൾക്കാവില്ല. നിങ്ങൾ ആകർഷണീയരും സൗഹൃദപ്രിയരുമാണ്; എവിടെപ്പോയാലും എളുപ്പത്തിൽ പുതിയ സുഹൃത്തുക്കളെ നേടുന്നു. നിങ്ങൾക്ക് പരിഷ്കൃതമായ അഭിരുചിയും ശക്തമായ സൗന്ദര്യബോധവുമുണ്ട്; അതിനാൽ കല, സംഗീതം, ഡിസൈൻ, ഫാഷൻ എന്നിവ നിങ്ങൾക്ക് യഥാർഥ ആനന്ദം നൽകുന്നു. ഹൃദയത്തിൽ നിങ്ങൾ പ്രണയാതുരരാണ്; ലഭിക്കുന്നത്രയും തിരികെ നൽകുന്ന യഥാർഥ പങ്കാളിത്തത്തിൽ വിശ്വസിക്കുന്നു. നിങ്ങൾ ഹൃദ്യമായി പെരുമാറുന്നവരും വിനയമുള്ളവരും പരിഗണനയുള്ളവരുമാണ്; നിങ്ങളുടെ സാന്നിധ്യത്തിൽ ആളുകൾക്ക് സ്വസ്ഥത തോന്നുന്നു. മറ്റുള്ളവരോടൊപ്പം ചേർന്നാണ് നിങ്ങൾ ഏറ്റവും നന്നായി പ്രവർത്തിക്കുന്നത്; സഹകരിക്കാനുള്ള നിങ്ങളുടെ കഴിവ് പ്രണയത്തിലും സൗഹൃദത്തിലും ബിസിനസിലും നിങ്ങളെ വിലപ്പെട്ട പങ്കാളിയാക്കുന്നു.</translation>
    </message>
    <message>
        <source>You cannot take make decisions for themselves. You weigh every choice for so long that the moment to act may pass you by. You dislike conflict so much that you may agree with everyone just to keep the peace, even when you feel differently. You can be easily influenced and may depend too much on the good opinion of others. At times you may seem vain or superficial.</source>
        <translation>സ്വന്തം കാര്യത്തിൽ തീരുമാനമെടുക്കാൻ നിങ്ങൾക്കു കഴിയുന്നില്ല. ഓരോ സാധ്യതയും നിങ്ങൾ ഏറെനേരം തൂക്കിനോക്കുന്നതിനാൽ പ്രവർത്തിക്കേണ്ട നിമിഷം കടന്നുപോയേക്കാം. സംഘർഷം നിങ്ങൾക്ക് അത്രയേറെ ഇഷ്ടമില്ലാത്തതിനാൽ, മനസ്സിൽ മറ്റൊരു അഭിപ്രായമുണ്ടെങ്കിലും സമാധാനം നിലനിർത്താൻ വേണ്ടി മാത്രം എല്ലാവരോടും യോജിച്ചേക്കാം. നിങ്ങൾ എളുപ്പത്തിൽ മറ്റുള്ളവരുടെ സ്വാധീനത്തിൽ പെട്ടേക്കാം; മറ്റുള്ളവരുടെ നല്ല അഭിപ്രായത്തെ അമിതമായി ആശ്രയിച്ചേക്കാം. ചിലപ്പോൾ നിങ്ങൾ പൊങ്ങച്ചക്കാരോ ഉപരിപ്ലവരോ ആയി തോന്നിയേക്കാം.</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>വൃശ്ചികം</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>പ്ലൂട്ടോയും ചൊവ്വയും</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>മെറൂണും കറുപ്പും</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>ടോപസ്</translation>
    </message>
    <message>
        <source>Cancer, Pisces</source>
        <translation>കർക്കടകം, മീനം</translation>
    </message>
    <message>
        <source>Pablo Picasso, Bill Gates, Leonardo DiCaprio, Julia Roberts, Hillary Clinton</source>
        <translation>പാബ്ലോ പിക്കാസോ, ബിൽ ഗേറ്റ്സ്, ലിയനാർഡോ ഡികാപ്രിയോ, ജൂലിയ റോബർട്ട്സ്, ഹിലരി ക്ലിന്റൺ</translation>
    </message>
    <message>
        <source>You are intense and passionate in everything you do. When you commit to a goal, a friend or a partner, you give it your whole heart. You are determined and resourceful, and obstacles only make you more resolved to succeed. You have sharp instincts and can see through pretense, so people find it hard to hide the truth from you. You are loyal and protective, and you never forget kindness. You keep secrets faithfully, which is why others trust you with their deepest worries. You are wonderfully resilient and can rebuild your life after a loss that would defeat others. Your magnetic charm and quiet confidence draw many people to you. You are brave in a crisis and stay calm when others panic.</source>
        <translation>നിങ്ങൾ ചെയ്യുന്ന എല്ലാറ്റിലും തീവ്രതയും അഭിനിവേശവും പുലർത്തുന്നവരാണ്. ഒരു ലക്ഷ്യത്തിനോ സുഹൃത്തിനോ പങ്കാളിക്കോ വേണ്ടി സമർപ്പിക്കുമ്പോൾ നിങ്ങൾ പൂർണഹൃദയം നൽകുന്നു. നിങ്ങൾ നിശ്ചയദാർഢ്യവും കാര്യശേഷിയും ഉള്ളവരാണ്; തടസ്സങ്ങൾ വിജയിക്കാനുള്ള നിങ്ങളുടെ ദൃഢനിശ്ചയം കൂട്ടുകയേയുള്ളൂ. നിങ്ങൾക്ക് മൂർച്ചയുള്ള ഉൾക്കാഴ്ചയുണ്ട്; നാട്യങ്ങൾക്കപ്പുറം കാണാൻ നിങ്ങൾക്കു കഴിയും; അതിനാൽ നിങ്ങളിൽനിന്ന് സത്യം മറച്ചുവയ്ക്കുക ആളുകൾക്ക് പ്രയാസമാണ്. നിങ്ങൾ വിശ്വസ്തരും പ്രിയപ്പെട്ടവരെ സംരക്ഷിക്കുന്നവരുമാണ്; ഒരാൾ ചെയ്ത നന്മ ഒരിക്കലും മറക്കില്ല. രഹസ്യങ്ങൾ നിങ്ങൾ വിശ്വസ്തതയോടെ സൂക്ഷിക്കുന്നു; അതുകൊണ്ടാണ് മറ്റുള്ളവർ തങ്ങളുടെ ഏറ്റവും ആഴമേറിയ ആകുലതകൾ പോലും നിങ്ങളെ വിശ്വസിച്ചേൽപ്പിക്കുന്നത്. വീണിടത്തുനിന്ന് എഴുന്നേൽക്കാനുള്ള അത്ഭുതകരമായ കരുത്ത് നിങ്ങൾക്കുണ്ട്; മറ്റുള്ളവരെ തകർത്തുകളയുമായിരുന്ന ഒരു നഷ്ടത്തിനുശേഷവും ജീവിതം പുനർനിർമിക്കാൻ നിങ്ങൾക്കു കഴിയും. നിങ്ങളുടെ കാന്തികമായ ആകർഷണീയതയും ശാന്തമായ ആത്മവിശ്വാസവും അനേകം പേരെ നിങ്ങളിലേക്ക് അടുപ്പിക്കുന്നു. പ്രതിസന്ധിയിൽ നിങ്ങൾ ധീരരാണ്; മറ്റുള്ളവർ പരിഭ്രാന്തരാകുമ്പോഴും ശാന്തരായിരിക്കുന്നു.</translation>
    </message>
    <message>
        <source>Your bluntness may hurt a lot of people. You say exactly what you think, and you do not always notice the wounds you leave behind. You can be fiercely jealous and possessive, and you find it hard to trust others fully. When someone crosses you, you may hold a grudge for years and wait for the chance to get even. You tend to be secretive and suspicious, keeping your own feelings hidden while probing into the feelings of others. Your strong will can sometimes turn into a need to control every situation.</source>
        <translation>നിങ്ങളുടെ കടുത്ത തുറന്നുപറച്ചിൽ പലരെയും വേദനിപ്പിച്ചേക്കാം. ചിന്തിക്കുന്നത് അതേപടി നിങ്ങൾ പറയുന്നു; നിങ്ങൾ അവശേഷിപ്പിക്കുന്ന മുറിവുകൾ എപ്പോഴും ശ്രദ്ധിക്കാറില്ല. നിങ്ങൾ കടുത്ത അസൂയയും ഉടമസ്ഥഭാവവും ഉള്ളവരായേക്കാം; മറ്റുള്ളവരെ പൂർണമായി വിശ്വസിക്കുന്നത് നിങ്ങൾക്ക് പ്രയാസമാണ്. ആരെങ്കിലും നിങ്ങളോട് എതിരായി പ്രവർത്തിച്ചാൽ വർഷങ്ങളോളം പക വച്ചുകൊണ്ട് പകരം വീട്ടാനുള്ള അവസരത്തിനായി കാത്തിരുന്നേക്കാം. രഹസ്യസ്വഭാവവും സംശയാലുത്വവും പുലർത്തുന്ന പ്രവണത നിങ്ങൾക്കുണ്ട്; സ്വന്തം വികാരങ്ങൾ മറച്ചുവച്ചുകൊണ്ട് മറ്റുള്ളവരുടെ വികാരങ്ങൾ ചികഞ്ഞുനോക്കുന്നു. നിങ്ങളുടെ ശക്തമായ ഇച്ഛാശക്തി ചിലപ്പോൾ എല്ലാ സാഹചര്യങ്ങളും നിയന്ത്രിക്കണമെന്ന നിർബന്ധമായി മാറിയേക്കാം.</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>ധനു</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>പർപ്പിൾ</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>വ്യാഴാഴ്ച</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>ടർക്കോയ്സ്</translation>
    </message>
    <message>
        <source>Aries, Leo</source>
        <translation>മേടം, ചിങ്ങം</translation>
    </message>
    <message>
        <source>Walt Disney, Winston Churchill, Mark Twain, Taylor Swift, Frank Sinatra, Jimi Hendrix, Emily Dickinson</source>
        <translation>വാൾട്ട് ഡിസ്നി, വിൻസ്റ്റൺ ചർച്ചിൽ, മാർക്ക് ട്വെയിൻ, ടെയ്‌ലർ സ്വിഫ്റ്റ്, ഫ്രാങ്ക് സിനാട്ര, ജിമി ഹെൻഡ്രിക്സ്, എമിലി ഡിക്കിൻസൺ</translation>
    </message>
    <message>
        <source>You are a happy go lucky lot who believe that tomorrow will be even better than today. You are cheerful, optimistic and full of fun, and your laughter is easy to catch. You love freedom and adventure, and you would rather travel to a new country than sit quietly at home. You are curious about other cultures, religions and ideas, and you enjoy learning for its own sake. You are honest and frank, and people value your straight answers. You are generous and broad-minded, and you accept others as they are without trying to change them. You have a strong sense of justice and will speak up when something is wrong. Sport, music, the outdoors and animals often bring you great happiness. You make new friends quickly, and your enthusiasm inspires others to aim higher. Even when luck turns against you, you pick yourself up, smile and move on to the next great adventure.</source>
        <translation>ഇന്നത്തേക്കാൾ നല്ലതായിരിക്കും നാളെ എന്ന് വിശ്വസിക്കുന്ന, ആശങ്കയില്ലാത്ത ഉല്ലാസപ്രകൃതക്കാരാണ് നിങ്ങൾ. നിങ്ങൾ പ്രസന്നരും ശുഭാപ്തിവിശ്വാസികളും തമാശ നിറഞ്ഞവരുമാണ്; നിങ്ങളുടെ ചിരി മറ്റുള്ളവരിലേക്ക് എളുപ്പം പടരുന്നു. സ്വാതന്ത്ര്യവും സാഹസികതയും നിങ്ങൾ ഇഷ്ടപ്പെടുന്നു; വീട്ടിൽ അടങ്ങിയിരിക്കുന്നതിനേക്കാൾ ഒരു പുതിയ നാട്ടിലേക്ക് യാത്ര പോകാനാണ് നിങ്ങൾക്ക് താൽപര്യം. മറ്റു സംസ്കാരങ്ങളെയും മതങ്ങളെയും ആശയങ്ങളെയും കുറിച്ച് അറിയാൻ നിങ്ങൾക്ക് കൗതുകമുണ്ട്; പഠനം അതിനുവേണ്ടിത്തന്നെ നിങ്ങൾ ആസ്വദിക്കുന്നു. നിങ്ങൾ സത്യസന്ധരും തുറന്നു സംസാരിക്കുന്നവരുമാണ്; നിങ്ങളുടെ നേരിട്ടുള്ള മറുപടികളെ ആളുകൾ വിലമതിക്കുന്നു. നിങ്ങൾ ഉദാരമതികളും വിശാലമനസ്കരുമാണ്; മറ്റുള്ളവരെ മാറ്റാൻ ശ്രമിക്കാതെ അവരെ അതേപടി സ്വീകരിക്കുന്നു. നിങ്ങൾക്ക് ശക്തമായ നീതിബോധമുണ്ട്; എന്തെങ്കിലും തെറ്റു കണ്ടാൽ നിങ്ങൾ ശബ്ദമുയർത്തും. കായികം, സംഗീതം, തുറസ്സായ പ്രകൃതി, മൃഗങ്ങൾ എന്നിവ പലപ്പോഴും നിങ്ങൾക്ക് വലിയ സന്തോഷം നൽകുന്നു. നിങ്ങൾ വേഗത്തിൽ പുതിയ സുഹൃത്തുക്കളെ നേടുന്നു; നിങ്ങളുടെ ഉത്സാഹം ഉയർന്ന ലക്ഷ്യങ്ങൾ വയ്ക്കാൻ മറ്റുള്ളവരെ പ്രചോദിപ്പിക്കുന്നു. ഭാഗ്യം എതിരാകുമ്പോഴും നിങ്ങൾ സ്വയം എഴുന്നേറ്റ്, പുഞ്ചിരിച്ച്, അടുത്ത വലിയ സാഹസികതയിലേക്ക് നീങ്ങുന്നു.</translation>
    </message>
    <message>
        <source>You may be too outspoken for your own good. You often blurt out the truth without thinking how it will land, and you may hurt someone you care about. You can be restless and careless, promising much more than you can deliver. You dislike routine and commitment, so you may walk away when things become serious. At times you take needless risks with your money, health or safety.</source>
        <translation>സ്വന്തം നന്മയ്ക്കുതന്നെ ദോഷമാകുന്ന തരത്തിൽ നിങ്ങൾ തുറന്നടിച്ചു സംസാരിക്കുന്നവരായേക്കാം. അത് എങ്ങനെ കൊള്ളുമെന്ന് ചിന്തിക്കാതെ നിങ്ങൾ പലപ്പോഴും സത്യം വെട്ടിത്തുറന്നു പറയുന്നു; നിങ്ങൾക്ക് പ്രിയപ്പെട്ട ഒരാളെ അത് വേദനിപ്പിച്ചേക്കാം. നിങ്ങൾ അസ്വസ്ഥരും അശ്രദ്ധരുമായേക്കാം; നിറവേറ്റാൻ കഴിയുന്നതിലും ഏറെ വാഗ്ദാനം ചെയ്തേക്കാം. പതിവുചിട്ടകളും പ്രതിബദ്ധതയും നിങ്ങൾക്ക് ഇഷ്ടമല്ല; അതിനാൽ കാര്യങ്ങൾ ഗൗരവമാകുമ്പോൾ നിങ്ങൾ പിന്മാറിയേക്കാം. ചിലപ്പോൾ പണം, ആരോഗ്യം, സുരക്ഷ എന്നിവയുടെ കാര്യത്തിൽ നിങ്ങൾ അനാവശ്യമായ സാഹസങ്ങൾക്ക് മുതിരുന്നു.</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>മകരം</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>തവിട്ടുനിറം</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>ശനിയാഴ്ച</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>ഗാർനെറ്റ്</translation>
    </message>
    <message>
        <source>Taurus, Virgo</source>
        <translation>ഇടവം, കന്നി</translation>
    </message>
    <message>
        <source>Martin Luther King Jr., Elvis Presley, Stephen Hawking, David Bowie, J. R. R. Tolkien, Mel Gibson, Tiger Woods</source>
        <translation>മാർട്ടിൻ ലൂഥർ കിങ് ജൂനിയർ, എൽവിസ് പ്രെസ്‌ലി, സ്റ്റീഫൻ ഹോക്കിങ്, ഡേവിഡ് ബോവി, ജെ. ആർ. ആർ. ടോൾകീൻ, മെൽ ഗിബ്സൺ, ടൈഗർ വുഡ്സ്</translation>
    </message>
    <message>
        <source>You are people with a traditional frame of mind who respect family, duty and the wisdom of experience. You are ambitious and hardworking, and you climb steadily toward your goals one step at a time. You are persevering and focused, and you do not expect success to come without effort. You are practical and responsible, so others often turn to you first to manage money, plans and people. You keep your word and take your commitments very seriously. Your dry sense of humor surprises those who know you only from a distance. You grow more relaxed and confident with age, and your later years are often your happiest. You are loyal to the few close friends you choose with care, and you build lasting things that others can rely on.</source>
        <translation>കുടുംബം, കടമ, അനുഭവത്തിലൂടെ നേടുന്ന വിവേകം എന്നിവയെ മാനിക്കുന്ന പാരമ്പര്യചിന്താഗതിക്കാരാണ് നിങ്ങൾ. നിങ്ങൾ അഭിലാഷമുള്ളവരും കഠിനാധ്വാനികളുമാണ്; ഓരോ പടിയായി സ്ഥിരതയോടെ ലക്ഷ്യങ്ങളിലേക്ക് കയറുന്നു. നിങ്ങൾ സ്ഥിരോത്സാഹികളും ലക്ഷ്യബോധമുള്ളവരുമാണ്; പ്രയത്നമില്ലാതെ വിജയം വരുമെന്ന് നിങ്ങൾ പ്രതീക്ഷിക്കുന്നില്ല. നിങ്ങൾ പ്രായോഗികബുദ്ധിയും ഉത്തരവാദിത്വബോധവും ഉള്ളവരാണ്; അതിനാൽ പണവും പദ്ധതികളും ആളുകളെയും കൈകാര്യം ചെയ്യാൻ മറ്റുള്ളവർ പലപ്പോഴും ആദ്യം നിങ്ങളെയാണ് സമീപിക്കുന്നത്. നിങ്ങൾ വാക്കു പാലിക്കുന്നു; നിങ്ങളുടെ പ്രതിബദ്ധതകളെ വളരെ ഗൗരവത്തോടെ കാണുന്നു. ദൂരെനിന്നു മാത്രം നിങ്ങളെ അറിയുന്നവരെ നിങ്ങളുടെ ഒതുക്കമുള്ള നർമബോധം അത്ഭുതപ്പെടുത്തുന്നു. പ്രായമേറുംതോറും നിങ്ങൾ കൂടുതൽ സ്വസ്ഥരും ആത്മവിശ്വാസമുള്ളവരുമാകുന്നു; പലപ്പോഴും ജീവിതത്തിന്റെ പിൽക്കാലമാണ് നിങ്ങളുടെ ഏറ്റവും സന്തോഷകരമായ കാലം. ശ്രദ്ധയോടെ തിരഞ്ഞെടുക്കുന്ന ഏതാനും അടുത്ത സുഹൃത്തുക്കളോട് നിങ്ങൾ കൂറുപുലർത്തുന്നു; മറ്റുള്ളവർക്ക് ആശ്രയിക്കാവുന്ന, നിലനിൽക്കുന്നവ നിങ്ങൾ പടുത്തുയർത്തുന്നു.</translation>
    </message>
    <message>
        <source>You are very rigid in nature and not open to new ways of doing things. You can be pessimistic and expect the worst, which may stop you from taking the chances that would pay off. You work so hard that you often forget to rest or to enjoy the people around you. You may seem cold and distant to others, because you hide your feelings behind a serious face. You can be too concerned with status, titles and money, and you may judge others by what they have achieved. When things go wrong, you tend to blame yourself harshly and find it hard to let go.</source>
        <translation>നിങ്ങൾ സ്വഭാവത്താൽ ഏറെ വഴക്കമില്ലാത്തവരാണ്; കാര്യങ്ങൾ ചെയ്യാനുള്ള പുതിയ വഴികളോട് തുറന്ന സമീപനമില്ല. നിങ്ങൾ നിരാശാവാദികളായി ഏറ്റവും മോശമായതു പ്രതീക്ഷിച്ചേക്കാം; ഫലം തരുമായിരുന്ന അവസരങ്ങൾ പോലും അതുമൂലം നിങ്ങൾ ഉപയോഗിക്കാതെ പോയേക്കാം. അത്രയേറെ കഠിനമായി അധ്വാനിക്കുന്നതിനാൽ വിശ്രമിക്കാനോ ചുറ്റുമുള്ളവരോടൊപ്പം സന്തോഷിക്കാനോ നിങ്ങൾ പലപ്പോഴും മറക്കുന്നു. ഗൗരവമുള്ള മുഖത്തിനു പിന്നിൽ വികാരങ്ങൾ ഒളിപ്പിക്കുന്നതിനാൽ മറ്റുള്ളവർക്ക് നിങ്ങൾ നിർവികാരരും അകന്നുനിൽക്കുന്നവരുമായി തോന്നിയേക്കാം. പദവി, സ്ഥാനമാനങ്ങൾ, പണം എന്നിവയിൽ നിങ്ങൾ അമിതശ്രദ്ധ പുലർത്തിയേക്കാം; മറ്റുള്ളവരെ അവരുടെ നേട്ടങ്ങൾ നോക്കി വിലയിരുത്തിയേക്കാം. കാര്യങ്ങൾ പിഴയ്ക്കുമ്പോൾ നിങ്ങൾ സ്വയം കഠിനമായി കുറ്റപ്പെടുത്തുകയും അത് മനസ്സിൽനിന്ന് വിട്ടുകളയാൻ പ്രയാസപ്പെടുകയും ചെയ്യുന്നു.</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>കുംഭം</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>യുറാനസും ശനിയും</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>വയലറ്റ്</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>അമേത്തിസ്റ്റ്</translation>
    </message>
    <message>
        <source>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Bob Marley, Charles Dickens</source>
        <translation>വോൾഫ്ഗാങ് അമാഡിയസ് മൊസാർട്ട്, എബ്രഹാം ലിങ്കൺ, ചാൾസ് ഡാർവിൻ, ബോബ് മാർലി, ചാൾസ് ഡിക്കൻസ്</translation>
    </message>
    <message>
        <source>You are magnetic in nature and people get drawn to your original ideas and friendly manner. You are independent and free-thinking, and you like to find your own way rather than follow the crowd. You are inventive and forward-looking, and you often see what the future will need before anyone else does. You care deeply about humanity and will work hard for a cause that helps many people. You are tolerant and very open-minded, and you treat everyone as an equal. You have a wide circle of acquaintances of all ages and origins. You are logical and clear-headed, and you can stay calm in a crisis. Science, technology and social change fascinate you. Your honesty and loyalty make you a true friend, and your unusual point of view keeps life interesting.</source>
        <translation>നിങ്ങൾ സ്വഭാവത്താൽ ആകർഷണശക്തിയുള്ളവരാണ്; നിങ്ങളുടെ മൗലികമായ ആശയങ്ങളിലേക്കും സൗഹൃദപൂർണമായ പെരുമാറ്റത്തിലേക്കും ആളുകൾ ആകർഷിക്കപ്പെടുന്നു. നിങ്ങൾ സ്വാശ്രയശീലരും സ്വതന്ത്രചിന്തകരുമാണ്; ആൾക്കൂട്ടത്തെ പിന്തുടരുന്നതിനേക്കാൾ സ്വന്തം വഴി കണ്ടെത്താനാണ് നിങ്ങൾക്ക് ഇഷ്ടം. നിങ്ങൾ നൂതനാശയങ്ങളുള്ളവരും ദീർഘവീക്ഷണമുള്ളവരുമാണ്; ഭാവിക്ക് എന്തു വേണ്ടിവരുമെന്ന് പലപ്പോഴും മറ്റാരെക്കാളും മുമ്പേ നിങ്ങൾ കാണുന്നു. മാനവരാശിയെക്കുറിച്ച് നിങ്ങൾക്ക് ആഴമായ കരുതലുണ്ട്; അനേകർക്ക് ഉപകാരപ്പെടുന്ന ഒരു ലക്ഷ്യത്തിനായി നിങ്ങൾ കഠിനമായി പ്രവർത്തിക്കും. നിങ്ങൾ സഹിഷ്ണുതയും വളരെ തുറന്ന മനസ്സും ഉള്ളവരാണ്; എല്ലാവരെയും തുല്യരായി കാണുന്നു. എല്ലാ പ്രായത്തിലും പശ്ചാത്തലത്തിലും ഉള്ളവരടങ്ങിയ വിപുലമായ പരിചയവലയം നിങ്ങൾക്കുണ്ട്. നിങ്ങൾ യുക്തിബോധവും വ്യക്തമായ ചിന്തയും ഉള്ളവരാണ്; പ്രതിസന്ധിയിലും ശാന്തരായിരിക്കാൻ നിങ്ങൾക്കു കഴിയും. ശാസ്ത്രം, സാങ്കേതികവിദ്യ, സാമൂഹിക മാറ്റം എന്നിവ നിങ്ങളെ ആകർഷിക്കുന്നു. നിങ്ങളുടെ സത്യസന്ധതയും കൂറും നിങ്ങളെ ഒരു യഥാർഥ സുഹൃത്താക്കുന്നു; നിങ്ങളുടെ വ്യത്യസ്തമായ കാഴ്ചപ്പാട് ജീവിതം രസകരമാക്കി നിലനിർത്തുന്നു.</translation>
    </message>
    <message>
        <source>You do not make friends very easily inspite of your friendly manner, because you keep people at arm&apos;s length. You can seem cool and detached, more interested in ideas than feelings. You are stubborn about your opinions and may refuse to listen once you believe you are right. You like to be different and may rebel just for the sake of it. You can be unpredictable, changing plans suddenly and confusing others. At times you care more about humanity as a whole than about the people closest to you. You dislike being told what to do and may resist rules even when they are sensible. Your need for freedom can make you hard to hold on to in a relationship.</source>
        <translation>സൗഹൃദപൂർണമായ പെരുമാറ്റമുണ്ടെങ്കിലും ആളുകളെ ഒരു അകലത്തിൽ നിർത്തുന്നതിനാൽ നിങ്ങൾ എളുപ്പത്തിൽ സുഹൃത്തുക്കളെ നേടുന്നില്ല. വികാരങ്ങളെക്കാൾ ആശയങ്ങളിൽ താൽപര്യമുള്ള, വികാരരഹിതരും നിസ്സംഗരുമായി നിങ്ങൾ തോന്നിയേക്കാം. സ്വന്തം അഭിപ്രായങ്ങളിൽ നിങ്ങൾ പിടിവാശിക്കാരാണ്; നിങ്ങളാണ് ശരി എന്ന് വിശ്വസിച്ചുകഴിഞ്ഞാൽ മറ്റുള്ളവരെ കേൾക്കാൻ വിസമ്മതിച്ചേക്കാം. വ്യത്യസ്തരായിരിക്കാൻ നിങ്ങൾ ഇഷ്ടപ്പെടുന്നു; എതിർപ്പിനുവേണ്ടി മാത്രം എതിർത്തേക്കാം. നിങ്ങളുടെ പ്രവൃത്തികൾ മുൻകൂട്ടി പറയാനാവില്ല; പെട്ടെന്ന് പദ്ധതികൾ മാറ്റി മറ്റുള്ളവരെ ആശയക്കുഴപ്പത്തിലാക്കുന്നു. ചിലപ്പോൾ ഏറ്റവും അടുത്തവരെക്കാൾ മാനവരാശിയെ മൊത്തത്തിലാണ് നിങ്ങൾ കരുതുന്നത്. എന്തു ചെയ്യണമെന്ന് ആരെങ്കിലും നിർദേശിക്കുന്നത് നിങ്ങൾക്ക് ഇഷ്ടമല്ല; നിയമങ്ങൾ ന്യായമാണെങ്കിൽപ്പോലും നിങ്ങൾ അവയെ എതിർത്തേക്കാം. സ്വാതന്ത്ര്യത്തോടുള്ള നിങ്ങളുടെ ദാഹം കാരണം ഒരു ബന്ധത്തിൽ നിങ്ങളെ പിടിച്ചുനിർത്തുക പ്രയാസമായേക്കാം.</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>മീനം</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>നെപ്റ്റ്യൂണും വ്യാഴവും</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>കടൽപ്പച്ച</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>അക്വാമറൈൻ</translation>
    </message>
    <message>
        <source>Albert Einstein, Steve Jobs, Elizabeth Taylor, Alexander Graham Bell, Pierre-Auguste Renoir</source>
        <translation>ആൽബർട്ട് ഐൻസ്റ്റൈൻ, സ്റ്റീവ് ജോബ്സ്, എലിസബത്ത് ടെയ്‌ലർ, അലക്സാണ്ടർ ഗ്രഹാം ബെൽ, പിയേർ-ഓഗസ്റ്റ് റെന്വാർ</translation>
    </message>
    <message>
        <source>You are very adjusting, friendly and kindhearted, and you fit easily into almost any company. You feel deeply for others and often know what a friend needs without being told. You are compassionate and generous, and you cannot turn away a person or an animal in need. You have a rich imagination and a strong artistic streak, so music, poetry, painting and film come naturally to you. You are intuitive and often trust a feeling that later proves correct. You are gentle, patient and forgiving, and you soon put old hurts behind you. Your spiritual side is strong, and you find peace in quiet moments near the water. Your romantic heart and easy charm win you many devoted friends.</source>
        <translation>നിങ്ങൾ ഏറെ ഇണങ്ങിച്ചേരുന്നവരും സൗഹൃദമുള്ളവരും ദയാലുക്കളുമാണ്; മിക്കവാറും ഏതു കൂട്ടത്തിലും എളുപ്പം ഇഴുകിച്ചേരുന്നു. മറ്റുള്ളവരുടെ വികാരങ്ങൾ നിങ്ങൾ ആഴത്തിൽ ഉൾക്കൊള്ളുന്നു; ഒരു സുഹൃത്തിന് എന്താണ് വേണ്ടതെന്ന് പറയാതെതന്നെ പലപ്പോഴും നിങ്ങൾ അറിയുന്നു. നിങ്ങൾ കരുണയും ഉദാരതയും ഉള്ളവരാണ്; സഹായം വേണ്ട ഒരു മനുഷ്യനെയോ മൃഗത്തെയോ നിങ്ങൾക്ക് കൈയൊഴിയാനാവില്ല. നിങ്ങൾക്ക് സമ്പന്നമായ ഭാവനയും ശക്തമായ കലാവാസനയുമുണ്ട്; അതിനാൽ സംഗീതം, കവിത, ചിത്രരചന, സിനിമ എന്നിവ നിങ്ങൾക്ക് സ്വാഭാവികമായി വഴങ്ങുന്നു. നിങ്ങൾക്ക് അന്തർജ്ഞാനമുണ്ട്; പിന്നീട് ശരിയെന്നു തെളിയുന്ന ഒരു തോന്നലിനെ പലപ്പോഴും നിങ്ങൾ വിശ്വസിക്കുന്നു. നിങ്ങൾ സൗമ്യരും ക്ഷമയുള്ളവരും പൊറുക്കുന്നവരുമാണ്; പഴയ മുറിവുകൾ വേഗം പിന്നിലാക്കുന്നു. നിങ്ങളുടെ ആത്മീയവശം ശക്തമാണ്; ജലാശയങ്ങൾക്കരികിലെ ശാന്തനിമിഷങ്ങളിൽ നിങ്ങൾ സമാധാനം കണ്ടെത്തുന്നു. നിങ്ങളുടെ പ്രണയാർദ്രമായ ഹൃദയവും സ്വാഭാവികമായ ആകർഷണീയതയും നിങ്ങൾക്ക് അർപ്പണബോധമുള്ള അനേകം സുഹൃത്തുക്കളെ നേടിത്തരുന്നു.</translation>
    </message>
    <message>
        <source>You want people to sympathize with your personal troubles, and you may play the victim when life gets hard. You can be too trusting and easily taken advantage of by people who do not deserve your kindness. You tend to escape from reality into daydreams when problems need facing. You can be indecisive and vague, and you may drift without clear goals. Your moods rise and fall with the feelings of those around you.</source>
        <translation>നിങ്ങളുടെ സ്വകാര്യ വിഷമങ്ങളിൽ ആളുകൾ സഹതാപം കാണിക്കണമെന്ന് നിങ്ങൾ ആഗ്രഹിക്കുന്നു; ജീവിതം പ്രയാസമാകുമ്പോൾ നിങ്ങൾ സ്വയം ഇരയായി ചിത്രീകരിച്ചേക്കാം. നിങ്ങൾ അമിതമായി വിശ്വസിക്കുന്നവരായേക്കാം; നിങ്ങളുടെ ദയ അർഹിക്കാത്തവർ നിങ്ങളെ എളുപ്പത്തിൽ മുതലെടുത്തേക്കാം. പ്രശ്നങ്ങളെ നേരിടേണ്ട സമയത്ത് യാഥാർഥ്യത്തിൽനിന്ന് ഒളിച്ചോടി പകൽക്കിനാവുകളിൽ മുഴുകുന്ന പ്രവണത നിങ്ങൾക്കുണ്ട്. നിങ്ങൾ തീരുമാനമെടുക്കാൻ മടിക്കുന്നവരും അവ്യക്തരുമായേക്കാം; വ്യക്തമായ ലക്ഷ്യങ്ങളില്ലാതെ അലഞ്ഞുതിരിഞ്ഞേക്കാം. ചുറ്റുമുള്ളവരുടെ വികാരങ്ങൾക്കൊപ്പം നിങ്ങളുടെ മനോനിലയും ഉയരുകയും താഴുകയും ചെയ്യുന്നു.</translation>
    </message>
    <message>
        <source>Rahu</source>
        <translation>രാഹു</translation>
    </message>
    <message>
        <source>Ketu</source>
        <translation>കേതു</translation>
    </message>
    <message>
        <source>Lord Vishnu</source>
        <translation>മഹാവിഷ്ണു</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>E&amp;xit</source>
        <translation>നിർത്തുക (&amp;X)</translation>
    </message>
    <message>
        <source>Beadstar icon</source>
        <translation>Beadstar ഐക്കൺ</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>സുഹൃത്തിന് ശുപാർശ ചെയ്യൂ</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>നിങ്ങളുടെ പേര്</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>ഇപ്പോൾ ശുപാർശ ചെയ്യൂ (&amp;N)</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>നിങ്ങളുടെ ഇമെയിൽ വിലാസം</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>സുഹൃത്തിന്റെ ഇമെയിൽ വിലാസം</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>സുഹൃത്തിന്റെ പേര്</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>നിങ്ങളുടെ സന്ദേശം</translation>
    </message>
    <message>
        <source>Download Starloom Softwares</source>
        <translation>Starloom Softwares ഡൗൺലോഡ്</translation>
    </message>
    <message>
        <source>Click Here To Visit Starloom Softwares</source>
        <translation>Starloom Softwares സൈറ്റ് കാണൂ</translation>
    </message>
    <message>
        <source>Software like Beadstar can only be made and kept up to date with the support of its users. The best way to give that support is to visit our forum at %1 regularly and to take an active part in its discussions.</source>
        <translation>Beadstar പോലുള്ള സോഫ്റ്റ്‌വെയറുകൾ ഉപയോക്താക്കളുടെ പിന്തുണകൊണ്ടു മാത്രമേ നിർമിക്കാനും പുതുക്കാനും കഴിയൂ. അതിനുള്ള ഏറ്റവും നല്ല മാർഗം %1-ലെ ഞങ്ങളുടെ ഫോറം പതിവായി സന്ദർശിച്ച് ചർച്ചകളിൽ സജീവമായി പങ്കെടുക്കുകയാണ്.</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and take part in the discussions there. Without such regular visits from users like you, this software cannot be supported or maintained. Thank you for using Beadstar.</source>
        <translation>ദയവായി %1 പതിവായി സന്ദർശിച്ച് അവിടത്തെ ചർച്ചകളിൽ പങ്കെടുക്കുക. നിങ്ങളെപ്പോലുള്ള ഉപയോക്താക്കളുടെ പതിവ് സന്ദർശനമില്ലാതെ ഈ സോഫ്റ്റ്‌വെയർ നിലനിർത്താനോ പരിപാലിക്കാനോ ആവില്ല. Beadstar ഉപയോഗിച്ചതിന് നന്ദി.</translation>
    </message>
    <message>
        <source>%1 is a free, online discussion forum for astrology and Rudraksha beads. Your regular visits there help it develop and maintain this software.</source>
        <translation>%1 ജ്യോതിഷത്തെയും രുദ്രാക്ഷത്തെയും കുറിച്ചുള്ള സൗജന്യ ഓൺലൈൻ ചർച്ചാവേദിയാണ്. അവിടെ നിങ്ങൾ പതിവായി എത്തുന്നത് ഈ സോഫ്റ്റ്‌വെയർ വികസിപ്പിക്കാനും പരിപാലിക്കാനും അതിനെ സഹായിക്കുന്നു.</translation>
    </message>
    <message>
        <source>%1 needs your help. Please visit it regularly and take an active part in its discussions, so that we can keep maintaining this software and develop more programs like it for you.</source>
        <translation>%1-ന് നിങ്ങളുടെ സഹായം വേണം. ഈ സോഫ്റ്റ്‌വെയർ തുടർന്നും പരിപാലിക്കാനും ഇതുപോലുള്ള കൂടുതൽ പ്രോഗ്രാമുകൾ നിങ്ങൾക്കായി ഒരുക്കാനും ഞങ്ങൾക്കു കഴിയാൻ, ദയവായി അവിടം പതിവായി സന്ദർശിച്ച് ചർച്ചകളിൽ സജീവമായി പങ്കെടുക്കുക.</translation>
    </message>
    <message>
        <source>Starloom Softwares makes a whole family of small, friendly programs like Beadstar: numerology and name readings, birth charts, gemstone and colour guides, daily horoscopes and calendars of auspicious days for weddings, journeys and new ventures. Every one of them is easy to use, runs on your own computer and takes only a minute to learn.
All of our programs can be downloaded and tried free of charge. Visit our software catalogue to see the complete list, read what each program does, and download the ones you like best. New programs are added every month, so come back often and see what is new for you. Enjoy!</source>
        <translation>Starloom Softwares, Beadstar പോലുള്ള ലളിതമായ ഒട്ടേറെ പ്രോഗ്രാമുകൾ നിർമിക്കുന്നു: സംഖ്യാശാസ്ത്ര-നാമഫലം, ജാതകം, രത്ന-നിറ വഴികാട്ടികൾ, ദിനഫലം, വിവാഹത്തിനും യാത്രയ്ക്കും പുതുസംരംഭങ്ങൾക്കുമുള്ള ശുഭദിന കലണ്ടറുകൾ. എല്ലാം ലളിതം, നിങ്ങളുടെ കമ്പ്യൂട്ടറിൽത്തന്നെ പ്രവർത്തിക്കും, ഒരു മിനിറ്റിൽ പഠിക്കാം.
എല്ലാ പ്രോഗ്രാമുകളും സൗജന്യമായി ഡൗൺലോഡ് ചെയ്ത് പരീക്ഷിക്കാം. പൂർണ പട്ടികയും വിവരണങ്ങളും ഞങ്ങളുടെ കാറ്റലോഗിൽ കാണാം; ഇഷ്ടമുള്ളവ ഡൗൺലോഡ് ചെയ്യൂ. എല്ലാ മാസവും പുതിയവ എത്തുന്നു; ഇടയ്ക്കിടെ വരൂ. ആസ്വദിക്കൂ!</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>ഇപ്പോൾ %1 സന്ദർശിക്കൂ</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>ഇമെയിൽ വിലാസത്തിൽ സ്പേസ് പാടില്ല</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>ഡെസ്ക്ടോപ്പിന്റെ ഭാഷ</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>ഭാഷ:</translation>
    </message>
    <message>
        <source>Beadstar will speak the desktop&apos;s language from its next start.</source>
        <translation>അടുത്ത തവണ ആരംഭിക്കുമ്പോൾ മുതൽ Beadstar ഡെസ്ക്ടോപ്പിന്റെ ഭാഷ ഉപയോഗിക്കും.</translation>
    </message>
    <message>
        <source>Beadstar will speak %1 from its next start.</source>
        <translation>അടുത്ത തവണ ആരംഭിക്കുമ്പോൾ മുതൽ Beadstar %1 ഭാഷ ഉപയോഗിക്കും.</translation>
    </message>
    <message>
        <source>The language could not be kept.</source>
        <translation>തിരഞ്ഞെടുത്ത ഭാഷ സേവ് ചെയ്യാനായില്ല.</translation>
    </message>
</context>
<context>
    <name>LinkTexts</name>
    <message>
        <source>Any questions on Rudraksha or a sign? Ask them in our free web forum at %1.</source>
        <translation>രുദ്രാക്ഷത്തെയോ രാശിയെയോ കുറിച്ച് സംശയമുണ്ടോ? സൗജന്യ ഫോറം %1-ൽ ചോദിക്കൂ.</translation>
    </message>
    <message>
        <source>Talk over your reading with others on our free online discussion board at %1</source>
        <translation>നിങ്ങളുടെ ഫലത്തെക്കുറിച്ച് സൗജന്യ ചർച്ചാവേദി %1-ൽ മറ്റുള്ളവരുമായി സംസാരിക്കൂ</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your own name, logo and web address on Beadstar and give it away to your visitors, so that each reading brings them back to you. Click here</source>
        <translation>ഈ സോഫ്റ്റ്‌വെയർ നിങ്ങളുടെ സൈറ്റിനായി കോ-ബ്രാൻഡ് ചെയ്യൂ. നിങ്ങളുടെ പേരും ലോഗോയും വിലാസവുമുള്ള Beadstar സന്ദർശകർക്ക് സൗജന്യമായി നൽകൂ; ഓരോ ഫലവും അവരെ നിങ്ങളിലേക്ക് തിരിച്ചെത്തിക്കും. ഇവിടെ ക്ലിക്ക് ചെയ്യൂ</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Have Beadstar fully branded as your own program, and sell it or give it away from your web site, all profits yours. Click for details.</source>
        <translation>വീട്ടിലിരുന്ന് ബിസിനസ് അവസരം. Beadstar പൂർണമായും നിങ്ങളുടെ സ്വന്തം ബ്രാൻഡിൽ നിങ്ങളുടെ വെബ്സൈറ്റിൽനിന്ന് വിൽക്കുകയോ സൗജന്യമായി നൽകുകയോ ചെയ്യൂ; ലാഭം മുഴുവൻ നിങ്ങൾക്ക്. വിശദാംശങ്ങൾക്ക് ക്ലിക്ക് ചെയ്യൂ.</translation>
    </message>
    <message>
        <source>Beadstar gives you the benefits of using Rudraksha beads chosen for your sun sign, with your sign&apos;s full profile and care guidance. Enter your name and birth date for a reading that you can save and reopen.</source>
        <translation>നിങ്ങളുടെ പാശ്ചാത്യ സൂര്യരാശിക്കു ചേർന്ന രുദ്രാക്ഷമണികളുടെ ഗുണങ്ങൾ, രാശിയുടെ പൂർണ വിവരങ്ങളും പരിപാലനനിർദേശങ്ങളും സഹിതം Beadstar നൽകുന്നു. സേവ് ചെയ്ത് വീണ്ടും തുറക്കാവുന്ന ഫലത്തിനായി നിങ്ങളുടെ പേരും ജനനത്തീയതിയും നൽകുക.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business with a fully branded copy of this software, sold under your firm&apos;s name.</source>
        <translation>വീട്ടിലിരുന്ന് ബിസിനസ് അവസരം. ഈ സോഫ്റ്റ്‌വെയറിന്റെ പൂർണ ബ്രാൻഡഡ് പതിപ്പ് നിങ്ങളുടെ സ്ഥാപനത്തിന്റെ പേരിൽ വിറ്റ് സ്വന്തം ഇന്റർനെറ്റ് ബിസിനസ് ആരംഭിക്കൂ.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>സന്ദർശിക്കൂ: %1</translation>
    </message>
    <message>
        <source>Walt Disney, Jane Austen, Mark Twain, Winston Churchill, Ludwig van Beethoven, Emily Dickinson, Bruce Lee</source>
        <translation>വാൾട്ട് ഡിസ്നി, ജെയ്ൻ ഓസ്റ്റിൻ, മാർക്ക് ട്വെയിൻ, വിൻസ്റ്റൺ ചർച്ചിൽ, ലുഡ്വിഗ് വാൻ ബീഥോവൻ, എമിലി ഡിക്കിൻസൺ, ബ്രൂസ് ലീ</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Discussion forum link</source>
        <translation>ചർച്ചാ ഫോറം ലിങ്ക്</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>സേവ് ചെയ്ത ഫലം തുറക്കുക (&amp;O)</translation>
    </message>
    <message>
        <source>Open previously saved reading</source>
        <translation>മുമ്പ് സേവ് ചെയ്ത ഫലം തുറക്കുക</translation>
    </message>
    <message>
        <source>Enter your name and date of birth to get your Beadstar Reading!</source>
        <translation>നിങ്ങളുടെ Beadstar ഫലം ലഭിക്കാൻ പേരും ജനനത്തീയതിയും നൽകുക!</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>വ്യക്തിഗത വിവരങ്ങൾ</translation>
    </message>
    <message>
        <source>Personal details</source>
        <translation>വ്യക്തിഗത വിവരങ്ങൾ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>പേര്</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>ജനനം</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>ജനനദിവസം</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>ജനനമാസം</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>ജനനവർഷം</translation>
    </message>
    <message>
        <source>&amp;Get My Beadstar Reading</source>
        <translation>എന്റെ Beadstar ഫലം കാണിക്കുക (&amp;G)</translation>
    </message>
    <message>
        <source>Get my Beadstar reading</source>
        <translation>എന്റെ Beadstar ഫലം കാണിക്കുക</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>ഓഫറുകൾ</translation>
    </message>
    <message>
        <source>Fully branded copy offer</source>
        <translation>പൂർണ ബ്രാൻഡഡ് പതിപ്പ് ഓഫർ</translation>
    </message>
    <message>
        <source>Co-branding offer</source>
        <translation>കോ-ബ്രാൻഡിങ് ഓഫർ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ഫയൽ (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>സഹായം (&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>പുറത്തുകടക്കുക (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>ഓൺലൈൻ സഹായം (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>ഞങ്ങളുടെ വെബ്സൈറ്റ് (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>സോഫ്റ്റ്‌വെയർ അപ്ഡേറ്റ് പരിശോധിക്കുക (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>സോഫ്റ്റ്‌വെയറിനെക്കുറിച്ച് (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>സംഭാവന നൽകുക (&amp;D)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>സമീപകാല ഫലങ്ങൾ തുറക്കുക (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>തുറക്കുക… (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>പട്ടിക മായ്ക്കുക (&amp;C)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A recent reading in File → Open Recent: %1 is its file name, %2 the person&apos;s name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language…</source>
        <translation>പ്രോഗ്രാമിന്റെ ഭാഷ മാറ്റുക… (&amp;L)</translation>
    </message>
</context>
<context>
    <name>PrintableReport</name>
    <message>
        <source>the reading could not be laid out as PDF</source>
        <translation>ഫലം PDF ആയി ക്രമീകരിക്കാനായില്ല</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>കമാൻഡ് ലൈൻ ഓപ്ഷനുകളെക്കുറിച്ചുള്ള സഹായം കാണിക്കുന്നു.</translation>
    </message>
</context>
<context>
    <name>ReadingContent</name>
    <message>
        <source>Sign</source>
        <translation>പാശ്ചാത്യ രാശി</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>തത്ത്വം</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>അധിപഗ്രഹം</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>ഭാഗ്യസംഖ്യ</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>ഭാഗ്യനിറം</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>ഭാഗ്യദിനം</translation>
    </message>
    <message>
        <source>Birth Stone</source>
        <translation>ജന്മരത്നം</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>സ്വഭാവം</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>ചേരുന്ന രാശികൾ</translation>
    </message>
    <message>
        <source>Famous Person</source>
        <translation>പ്രശസ്തർ</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>ഗുണവശങ്ങൾ</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>ദോഷവശങ്ങൾ</translation>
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
        <translation>Beadstar ഫലം (*.bsr)</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>ഫയൽ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>PDF ആയി സേവ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The reading was not saved.</source>
        <translation>ഫലം സേവ് ചെയ്തില്ല.</translation>
    </message>
    <message>
        <source>The reading was not exported.</source>
        <translation>ഫലം PDF ആയി സേവ് ചെയ്തില്ല.</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>ദയവായി ഫയൽ പരിശോധിക്കുക.</translation>
    </message>
    <message>
        <source>Export as Picture</source>
        <translation>ചിത്രമായി സേവ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG ചിത്രം (*.png)</translation>
    </message>
    <message>
        <source>The reading was not exported as a picture.</source>
        <translation>ഫലം ചിത്രമായി സേവ് ചെയ്തില്ല.</translation>
    </message>
</context>
<context>
    <name>ReadingPicture</name>
    <message>
        <source>the reading could not be drawn as a picture</source>
        <translation>ഫലത്തിന്റെ ചിത്രം തയ്യാറാക്കാനായില്ല</translation>
    </message>
    <message>
        <source>Recommended Rudraksha</source>
        <translation>നിങ്ങൾക്കുള്ള രുദ്രാക്ഷം</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>നിങ്ങളുടെ പേര്</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>നിങ്ങളുടെ ഇമെയിൽ വിലാസം</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>നിങ്ങളുടെ സന്ദേശം</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>സുഹൃത്തിന്റെ പേര്</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>സുഹൃത്തിന്റെ ഇമെയിൽ വിലാസം</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>ദയവായി വ്യത്യസ്ത ഇമെയിൽ വിലാസങ്ങൾ നൽകുക</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>ദയവായി ശരിയായ ഇമെയിൽ വിലാസം നൽകുക</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>ദയവായി നിങ്ങളുടെ പേര് നൽകുക</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>ദയവായി നിങ്ങളുടെ ഇമെയിൽ നൽകുക</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>ദയവായി നിങ്ങളുടെ സന്ദേശം എഴുതുക</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>ദയവായി സുഹൃത്തിന്റെ പേര് നൽകുക</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>ദയവായി സുഹൃത്തിന്റെ ഇമെയിൽ നൽകുക</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Date of Birth: %1 %2, %3</source>
        <extracomment>The birth date: %1 is the month&apos;s name, %2 the day, %3 the year.</extracomment>
        <translation>ജനനത്തീയതി: %2 %1 %3</translation>
    </message>
    <message>
        <source>Sun Sign: </source>
        <translation>പാശ്ചാത്യ സൂര്യരാശി: </translation>
    </message>
    <message>
        <source>Interpretation</source>
        <translation>വ്യാഖ്യാനം</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>അധിപഗ്രഹം</translation>
    </message>
    <message>
        <source>Planet Interpretation</source>
        <translation>ഗ്രഹഫലം</translation>
    </message>
    <message>
        <source>Symbol Of</source>
        <translation>ദേവത</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>സംഖ്യ</translation>
    </message>
    <message>
        <source>Day To Wear</source>
        <translation>ധരിക്കേണ്ട ദിവസം</translation>
    </message>
    <message>
        <source>Mantras</source>
        <translation>മന്ത്രങ്ങൾ</translation>
    </message>
    <message>
        <source>Body Parts</source>
        <translation>ശരീരഭാഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Ailments</source>
        <translation>രോഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Rituals To Wear</source>
        <translation>ധരിക്കേണ്ട വിധം</translation>
    </message>
    <message>
        <source>Rudraksha</source>
        <translation>രുദ്രാക്ഷം</translation>
    </message>
    <message>
        <source>Input Details</source>
        <translation>നിങ്ങളുടെ വിവരങ്ങൾ</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>പേര്: </translation>
    </message>
    <message>
        <source>Corresponding Ruling Planet: </source>
        <translation>നിങ്ങളുടെ പാശ്ചാത്യ സൂര്യരാശിയുടെ അധിപഗ്രഹം: </translation>
    </message>
    <message>
        <source>Corresponding Rudraksha: </source>
        <translation>നിങ്ങൾക്കുള്ള രുദ്രാക്ഷം: </translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Discussion board link</source>
        <translation>ചർച്ചാവേദി ലിങ്ക്</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>ഫലം</translation>
    </message>
    <message>
        <source>Sun Sign Details</source>
        <translation>സൂര്യരാശി വിവരങ്ങൾ</translation>
    </message>
    <message>
        <source>Beadstar Results</source>
        <translation>Beadstar ഫലങ്ങൾ</translation>
    </message>
    <message>
        <source>Beadstar results</source>
        <translation>Beadstar ഫലങ്ങൾ</translation>
    </message>
    <message>
        <source>Reading report</source>
        <translation>ഫല റിപ്പോർട്ട്</translation>
    </message>
    <message>
        <source>Sun sign details</source>
        <translation>സൂര്യരാശി വിവരങ്ങൾ</translation>
    </message>
    <message>
        <source>Sun sign picture</source>
        <translation>സൂര്യരാശി ചിത്രം</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>ധനു</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>ഭൂമി</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>നെപ്റ്റ്യൂണും വ്യാഴവും</translation>
    </message>
    <message>
        <source>5, 7</source>
        <translation>5, 7</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>മെറൂണും കറുപ്പും</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>ബുധനാഴ്ച</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>അക്വാമറൈൻ</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>ചരം</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>മേടം, ധനു</translation>
    </message>
    <message>
        <source>Positive traits</source>
        <translation>ഗുണവശങ്ങൾ</translation>
    </message>
    <message>
        <source>Negative traits</source>
        <translation>ദോഷവശങ്ങൾ</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>ഓഫറുകൾ</translation>
    </message>
    <message>
        <source>Fully branded copy offer</source>
        <translation>പൂർണ ബ്രാൻഡഡ് പതിപ്പ് ഓഫർ</translation>
    </message>
    <message>
        <source>Co-branding offer</source>
        <translation>കോ-ബ്രാൻഡിങ് ഓഫർ</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>തിരികെ (&amp;B)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>തിരികെ</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>സേവ് (&amp;S)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>സേവ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ഫയൽ (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>സഹായം (&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>പുറത്തുകടക്കുക (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>ഓൺലൈൻ സഹായം (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>ഞങ്ങളുടെ വെബ്സൈറ്റ് (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>സോഫ്റ്റ്‌വെയർ അപ്ഡേറ്റ് പരിശോധിക്കുക (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>സോഫ്റ്റ്‌വെയറിനെക്കുറിച്ച് (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>സംഭാവന നൽകുക (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>സേവ്… (&amp;S)</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language…</source>
        <translation>പ്രോഗ്രാമിന്റെ ഭാഷ മാറ്റുക… (&amp;L)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not a regular file</source>
        <translation>അതൊരു സാധാരണ ഫയലല്ല</translation>
    </message>
    <message>
        <source>the system did not say why</source>
        <translation>കാരണം സിസ്റ്റം വ്യക്തമാക്കിയില്ല</translation>
    </message>
    <message>
        <source>The settings could not be kept in %1: %2.</source>
        <translation>ക്രമീകരണങ്ങൾ %1 എന്ന ഫയലിൽ സേവ് ചെയ്യാനായില്ല: %2.</translation>
    </message>
</context>
<context>
    <name>SystemDesktop</name>
    <message>
        <source>The reading could not be printed.</source>
        <translation>ഫലം പ്രിന്റ് ചെയ്യാനായില്ല.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>ഈ സോഫ്റ്റ്‌വെയറിന്റെ പുതിയ പതിപ്പ് ലഭ്യമായേക്കാം<byte value="xd"/>പുതിയ പതിപ്പുണ്ടോ എന്ന് പരിശോധിക്കണോ?</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>Permission denied</source>
        <translation>അനുമതിയില്ല</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>ഈ പ്രവർത്തനത്തിന് അനുമതിയില്ല</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>ഡിസ്കിൽ ഇടം ബാക്കിയില്ല</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>നിങ്ങൾക്ക് അനുവദിച്ച ഡിസ്ക് ഇടം തീർന്നു</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>അങ്ങനെയൊരു ഫയലോ ഫോൾഡറോ ഇല്ല</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>ഈ ഡിസ്കിൽനിന്ന് വായിക്കാൻ മാത്രമേ കഴിയൂ, എഴുതാനാവില്ല</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>ഫയൽനാമം വളരെ നീളമുള്ളതാണ്</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>ഫയൽ നിലവിലുണ്ട്</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>അതൊരു ഫോൾഡറാണ്</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>അതിന്റെ പാതയിലെ ഒരു ഭാഗം ഫോൾഡറല്ല</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>ഡിസ്ക് വായിക്കുമ്പോഴോ എഴുതുമ്പോഴോ പിശക് സംഭവിച്ചു</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>ഫയൽ അനുവദനീയമായ വലുപ്പത്തേക്കാൾ വലുതാണ്</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>അതിൽനിന്ന് വായിച്ചുകൊണ്ടിരുന്ന പ്രോഗ്രാം നിന്നുപോയി</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>ഒന്നിൽനിന്ന് മറ്റൊന്നിലേക്ക് നയിക്കുന്ന ലിങ്കുകൾ വളരെയധികമാണ്</translation>
    </message>
</context>
<context>
    <name>beadstar::BeadstarApp</name>
    <message>
        <source>Application is already running</source>
        <translation>ഈ പ്രോഗ്രാം ഇതിനകം പ്രവർത്തിക്കുന്നുണ്ട്</translation>
    </message>
</context>
<context>
    <name>beadstar::MainWindow</name>
    <message>
        <source>The reading %1 is no longer there, so it has been taken off the recent readings.</source>
        <translation>ഫലം %1 ഇപ്പോൾ അവിടെ ഇല്ല, അതിനാൽ അത് സമീപകാല ഫലങ്ങളുടെ പട്ടികയിൽ നിന്ന് നീക്കം ചെയ്തു.</translation>
    </message>
</context>
<context>
    <name>beadstar::ResultWindow</name>
    <message>
        <source>&amp;Print…</source>
        <translation>പ്രിന്റ് ചെയ്യുക… (&amp;P)</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>പ്രിന്റ് പ്രിവ്യൂ… (&amp;V)</translation>
    </message>
    <message>
        <source>Export as P&amp;DF…</source>
        <translation>PDF ആയി സേവ് ചെയ്യുക… (&amp;D)</translation>
    </message>
    <message>
        <source>Export as Pict&amp;ure…</source>
        <translation>ചിത്രമായി സേവ് ചെയ്യുക… (&amp;U)</translation>
    </message>
</context>
</TS>
