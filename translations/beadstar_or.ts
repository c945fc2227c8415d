<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="or">
<context>
    <name>AboutDialog</name>
    <message>
        <source>OK</source>
        <translation>ଠିକ ଅଛି</translation>
    </message>
    <message>
        <source>Beadstar icon</source>
        <translation>Beadstar ଆଇକନ</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>ଅଧିକ ଜାଣନ୍ତୁ</translation>
    </message>
    <message>
        <source>Fully branded copy details</source>
        <translation>ସମ୍ପୂର୍ଣ୍ଣ ବ୍ରାଣ୍ଡେଡ କପିର ବିବରଣୀ</translation>
    </message>
    <message>
        <source>Maker home page link</source>
        <translation>ନିର୍ମାତାଙ୍କ ହୋମ ପେଜର ଲିଙ୍କ</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>ବିଭାଜକ</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>The file %1 could not be created: %2.</source>
        <translation>ଫାଇଲ %1 ତିଆରି କରାଯାଇପାରିଲା ନାହିଁ: %2।</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>ଫାଇଲ %1 ଲେଖାଯାଇପାରିଲା ନାହିଁ: %2।</translation>
    </message>
    <message>
        <source>The file %1 could not be replaced: %2.</source>
        <translation>ଫାଇଲ %1 ବଦଳାଯାଇପାରିଲା ନାହିଁ: %2।</translation>
    </message>
    <message>
        <source>no program reads from it</source>
        <translation>କୌଣସି ପ୍ରୋଗ୍ରାମ ଏଥିରୁ ପଢ଼ୁନାହିଁ</translation>
    </message>
    <message>
        <source>it is a link that another user left in a shared folder</source>
        <translation>ଏହା ଏକ ଲିଙ୍କ, ଯାହାକୁ ଅନ୍ୟ ଜଣେ ବ୍ୟବହାରକାରୀ ଏକ ସେୟାର କରାଯାଇଥିବା ଫୋଲ୍ଡରରେ ଛାଡ଼ିଯାଇଛନ୍ତି</translation>
    </message>
</context>
<context>
    <name>BirthDetails</name>
    <message>
        <source>Please Enter Your Name</source>
        <translation>ଦୟାକରି ଆପଣଙ୍କ ନାମ ଲେଖନ୍ତୁ</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>ଦୟାକରି ଠିକ ତାରିଖ କିମ୍ବା ମାସ ବାଛନ୍ତୁ!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>ଦୟାକରି ଠିକ ତାରିଖ କିମ୍ବା ମାସ ବାଛନ୍ତୁ !</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Please enter the birth date as YYYY-MM-DD.</source>
        <translation>ଦୟାକରି ଜନ୍ମ ତାରିଖ YYYY-MM-DD ରୂପରେ ଲେଖନ୍ତୁ।</translation>
    </message>
    <message>
        <source>The birth year must lie between %1 and %2.</source>
        <translation>ଜନ୍ମ ବର୍ଷ %1 ଓ %2 ମଧ୍ୟରେ ହେବା ଆବଶ୍ୟକ।</translation>
    </message>
    <message>
        <source>The person&apos;s name.</source>
        <translation>ବ୍ୟକ୍ତିଙ୍କ ନାମ।</translation>
    </message>
    <message>
        <source>The birth date, as YYYY-MM-DD.</source>
        <translation>ଜନ୍ମ ତାରିଖ, YYYY-MM-DD ରୂପରେ।</translation>
    </message>
    <message>
        <source>Write the reading as a PDF file instead of text.</source>
        <translation>ଫଳାଫଳକୁ ଟେକ୍ସଟ ବଦଳରେ PDF ଫାଇଲ ଭାବେ ଲେଖନ୍ତୁ।</translation>
    </message>
    <message>
        <source>A saved reading (.bsr) to open.</source>
        <translation>ଖୋଲିବା ପାଇଁ ସେଭ କରାଯାଇଥିବା ଫଳାଫଳ (.bsr)।</translation>
    </message>
    <message>
        <source>Please give both --name and --birth-date.</source>
        <translation>ଦୟାକରି --name ଓ --birth-date ଦୁଇଟିଯାକ ଦିଅନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Only one saved reading can be opened at a time.</source>
        <translation>ଥରକେ କେବଳ ଗୋଟିଏ ସେଭ କରାଯାଇଥିବା ଫଳାଫଳ ଖୋଲାଯାଇପାରିବ।</translation>
    </message>
    <message>
        <source>A saved reading is opened in the program&apos;s windows, not with --name.</source>
        <translation>ସେଭ କରାଯାଇଥିବା ଫଳାଫଳ ପ୍ରୋଗ୍ରାମର ୱିଣ୍ଡୋରେ ଖୋଲାଯାଏ, --name ସହିତ ନୁହେଁ।</translation>
    </message>
    <message>
        <source>The reading was not written: %1</source>
        <translation>ଫଳାଫଳ ଲେଖାଯାଇପାରିଲା ନାହିଁ: %1</translation>
    </message>
    <message>
        <source>Please give a file name after --pdf, or - for standard output.</source>
        <translation>ଦୟାକରି --pdf ପରେ ଏକ ଫାଇଲ ନାମ ଦିଅନ୍ତୁ, କିମ୍ବା ମାନକ ଆଉଟପୁଟ ପାଇଁ - ଦିଅନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Standard output could not be written: %1.</source>
        <translation>ମାନକ ଆଉଟପୁଟରେ ଲେଖାଯାଇପାରିଲା ନାହିଁ: %1।</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>DISPLAY କିମ୍ବା WAYLAND_DISPLAY କୌଣସିଟି ସେଟ ହୋଇନାହିଁ</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <translation>%1 ସେଟ ହୋଇନାହିଁ</translation>
    </message>
    <message>
        <source>no display could be reached</source>
        <translation>କୌଣସି ଡିସପ୍ଲେ ସହ ସଂଯୋଗ ହୋଇପାରିଲା ନାହିଁ</translation>
    </message>
    <message>
        <source>The language of the reading and the windows: %1.</source>
        <translation>ଫଳାଫଳ ଓ ୱିଣ୍ଡୋର ଭାଷା: %1।</translation>
    </message>
    <message>
        <source>Beadstar does not speak &quot;%1&quot;; it speaks %2.</source>
        <translation>Beadstar ରେ &quot;%1&quot; ଭାଷା ଉପଲବ୍ଧ ନାହିଁ; ଉପଲବ୍ଧ ଭାଷା: %2।</translation>
    </message>
    <message>
        <source>Please give either --pdf or --png, not both.</source>
        <translation>ଦୟାକରି --pdf କିମ୍ବା --png ମଧ୍ୟରୁ କେବଳ ଗୋଟିଏ ଦିଅନ୍ତୁ, ଦୁଇଟିଯାକ ନୁହେଁ।</translation>
    </message>
    <message>
        <source>Please give a file name after --png, or - for standard output.</source>
        <translation>ଦୟାକରି --png ପରେ ଏକ ଫାଇଲ ନାମ ଦିଅନ୍ତୁ, କିମ୍ବା ମାନକ ଆଉଟପୁଟ ପାଇଁ - ଦିଅନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Write the reading as a PNG picture to share.</source>
        <translation>ଫଳାଫଳକୁ ସେୟାର କରିବା ପାଇଁ PNG ଚିତ୍ର ଭାବେ ଲେଖନ୍ତୁ।</translation>
    </message>
    <message>
        <source>The name may have at most %1 characters.</source>
        <translation>ନାମରେ ଅଧିକରୁ ଅଧିକ %1 ଅକ୍ଷର ରହିପାରିବ।</translation>
    </message>
    <message>
        <source>Cannot show the windows: %1; without a display, beadstar --name NAME --birth-date YYYY-MM-DD prints a reading as text, with --pdf FILE added writes it as a PDF file, and with --png FILE added as a picture.</source>
        <translation>ୱିଣ୍ଡୋ ଦେଖାଯାଇପାରିବ ନାହିଁ: %1; ଡିସପ୍ଲେ ବିନା beadstar --name NAME --birth-date YYYY-MM-DD ଫଳାଫଳକୁ ଟେକ୍ସଟ ଭାବେ ଦେଖାଏ, --pdf FILE ଯୋଗ କଲେ ତାହାକୁ PDF ଫାଇଲ ଭାବେ ଲେଖେ, ଏବଂ --png FILE ଯୋଗ କଲେ ଚିତ୍ର ଭାବେ।</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>You like to be the center of attraction and feel most alive when others notice you. You are a born leader who takes charge and inspires people to follow. You are determined, and once you set a goal you pursue it with confidence until you reach it. Your warmth and pride make you stand out.</source>
        <translation>ଆପଣ ଆକର୍ଷଣର କେନ୍ଦ୍ର ହେବାକୁ ଭଲ ପାଆନ୍ତି ଏବଂ ଅନ୍ୟମାନେ ଆପଣଙ୍କୁ ଲକ୍ଷ୍ୟ କଲେ ସବୁଠାରୁ ଅଧିକ ପ୍ରାଣବନ୍ତ ଅନୁଭବ କରନ୍ତି। ଆପଣ ଜନ୍ମଗତ ନେତା, ଯିଏ ଦାୟିତ୍ୱ ନିଅନ୍ତି ଏବଂ ଲୋକଙ୍କୁ ଆପଣଙ୍କ ପଛରେ ଚାଲିବାକୁ ପ୍ରେରଣା ଦିଅନ୍ତି। ଆପଣ ଦୃଢ଼ସଙ୍କଳ୍ପ, ଏବଂ ଥରେ ଲକ୍ଷ୍ୟ ସ୍ଥିର କଲେ ତାହା ହାସଲ ନହେବା ପର୍ଯ୍ୟନ୍ତ ଆତ୍ମବିଶ୍ୱାସର ସହ ତାହା ପଛରେ ଲାଗିରହନ୍ତି। ଆପଣଙ୍କ ଆନ୍ତରିକତା ଓ ଆତ୍ମସମ୍ମାନ ଆପଣଙ୍କୁ ସ୍ୱତନ୍ତ୍ର କରେ।</translation>
    </message>
    <message>
        <source>You are the silent types who think before you speak and act. You are caring and helpful, and you quietly look after the needs of the people around you. You have a strong spiritual side and an artistic gift that shows in all that you create.</source>
        <translation>ଆପଣ ଶାନ୍ତ ପ୍ରକୃତିର, କହିବା ଓ କାମ କରିବା ପୂର୍ବରୁ ଚିନ୍ତା କରନ୍ତି। ଆପଣ ଯତ୍ନଶୀଳ ଓ ସହାୟକ, ଏବଂ ଚୁପଚାପ ଆଖପାଖର ଲୋକଙ୍କ ଆବଶ୍ୟକତାର ଯତ୍ନ ନିଅନ୍ତି। ଆପଣଙ୍କ ଆଧ୍ୟାତ୍ମିକ ଦିଗ ଦୃଢ଼ ଏବଂ ଆପଣଙ୍କର ଏକ କଳାତ୍ମକ ପ୍ରତିଭା ଅଛି ଯାହା ଆପଣଙ୍କ ପ୍ରତ୍ୟେକ ସୃଷ୍ଟିରେ ଦେଖାଯାଏ।</translation>
    </message>
    <message>
        <source>You have a lot of energy and enthusiasm for whatever you decide to take on. You love to start new projects and are always the first to volunteer for a tough task. Challenges excite you rather than frighten you, and you often do your best work when the odds are against you.</source>
        <translation>ଆପଣ ଯେଉଁ କାମ ହାତକୁ ନେବାକୁ ସ୍ଥିର କରନ୍ତି, ସେଥିପାଇଁ ଆପଣଙ୍କଠାରେ ପ୍ରଚୁର ଶକ୍ତି ଓ ଉତ୍ସାହ ଥାଏ। ଆପଣ ନୂଆ କାମ ଆରମ୍ଭ କରିବାକୁ ଭଲ ପାଆନ୍ତି ଏବଂ କଷ୍ଟକର କାମ ପାଇଁ ସବୁବେଳେ ସବୁଠାରୁ ଆଗେ ଆଗେଇ ଆସନ୍ତି। ଆହ୍ୱାନ ଆପଣଙ୍କୁ ଡରାଏ ନାହିଁ ବରଂ ଉତ୍ସାହିତ କରେ, ଏବଂ ପରିସ୍ଥିତି ପ୍ରତିକୂଳ ଥିଲେ ଆପଣ ଅନେକ ସମୟରେ ନିଜର ସର୍ବୋତ୍ତମ କାମ କରନ୍ତି।</translation>
    </message>
    <message>
        <source>You are very methodical and go by the book, planning each step before you take it. You are analytical and like to examine any problem from every possible angle. Your sharp intellect and love of learning make you a clear thinker and a trusted adviser.</source>
        <translation>ଆପଣ ଅତି ଶୃଙ୍ଖଳିତ ଓ ନିୟମ ମାନି ଚାଲନ୍ତି, ପ୍ରତ୍ୟେକ ପଦକ୍ଷେପ ନେବା ପୂର୍ବରୁ ତାହାର ଯୋଜନା କରନ୍ତି। ଆପଣ ବିଶ୍ଳେଷଣଧର୍ମୀ ଏବଂ ଯେକୌଣସି ସମସ୍ୟାକୁ ସମସ୍ତ ସମ୍ଭାବ୍ୟ ଦିଗରୁ ପରଖିବାକୁ ଭଲ ପାଆନ୍ତି। ଆପଣଙ୍କ ତୀକ୍ଷ୍ଣ ବୁଦ୍ଧି ଓ ଶିଖିବାର ଆଗ୍ରହ ଆପଣଙ୍କୁ ଜଣେ ସ୍ପଷ୍ଟ ଚିନ୍ତକ ଓ ବିଶ୍ୱସ୍ତ ପରାମର୍ଶଦାତା କରିଥାଏ।</translation>
    </message>
    <message>
        <source>You will know the answers to all the questions your friends bring to you, because you read widely and remember what you learn. You are optimistic and can see the good in every situation. Your wisdom, fairness and generosity make you a shining example for others to follow.</source>
        <translation>ବନ୍ଧୁମାନେ ଆପଣଙ୍କ ପାଖକୁ ଯେଉଁ ପ୍ରଶ୍ନ ନେଇ ଆସନ୍ତି, ସେ ସବୁର ଉତ୍ତର ଆପଣ ଜାଣିଥିବେ, କାରଣ ଆପଣ ବହୁତ ପଢ଼ନ୍ତି ଏବଂ ଯାହା ଶିଖନ୍ତି ତାହା ମନେ ରଖନ୍ତି। ଆପଣ ଆଶାବାଦୀ ଏବଂ ପ୍ରତ୍ୟେକ ପରିସ୍ଥିତିରେ ଭଲ ଦିଗ ଦେଖିପାରନ୍ତି। ଆପଣଙ୍କ ଜ୍ଞାନ, ନ୍ୟାୟପରାୟଣତା ଓ ଉଦାରତା ଆପଣଙ୍କୁ ଅନ୍ୟମାନଙ୍କ ପାଇଁ ଏକ ଉଜ୍ଜ୍ୱଳ ଆଦର୍ଶ କରିଥାଏ।</translation>
    </message>
    <message>
        <source>You are the fun people who love enjoying life to the full. You have a keen eye for beauty and always keep up with the latest fashion. You appreciate luxury, fine dining and elegant surroundings, and you bring charm and laughter to every gathering.</source>
        <translation>ଆପଣ ଆମୋଦପ୍ରିୟ ଲୋକ, ଜୀବନକୁ ପୂର୍ଣ୍ଣ ମାତ୍ରାରେ ଉପଭୋଗ କରିବାକୁ ଭଲ ପାଆନ୍ତି। ସୌନ୍ଦର୍ଯ୍ୟ ପ୍ରତି ଆପଣଙ୍କ ଦୃଷ୍ଟି ତୀକ୍ଷ୍ଣ ଏବଂ ଆପଣ ସବୁବେଳେ ନୂଆ ଫ୍ୟାସନ ସହ ତାଳ ଦେଇ ଚାଲନ୍ତି। ଆପଣ ବିଳାସ, ଉତ୍ତମ ଭୋଜନ ଓ ସୁରୁଚିପୂର୍ଣ୍ଣ ପରିବେଶର ଆଦର କରନ୍ତି, ଏବଂ ପ୍ରତ୍ୟେକ ଆସରରେ ମାଧୁର୍ଯ୍ୟ ଓ ହସଖୁସି ଆଣନ୍ତି।</translation>
    </message>
    <message>
        <source>You are very reliable and solid people. You are disciplined and patient, and you finish what you begin. Your practical approach to life helps you create lasting security. Others know they can always depend on you.</source>
        <translation>ଆପଣ ଅତି ନିର୍ଭରଯୋଗ୍ୟ ଓ ଦୃଢ଼ ବ୍ୟକ୍ତି। ଆପଣ ଅନୁଶାସିତ ଓ ଧୈର୍ଯ୍ୟଶୀଳ, ଏବଂ ଯାହା ଆରମ୍ଭ କରନ୍ତି ତାହା ଶେଷ କରନ୍ତି। ଜୀବନ ପ୍ରତି ଆପଣଙ୍କ ବ୍ୟାବହାରିକ ଦୃଷ୍ଟିକୋଣ ଆପଣଙ୍କୁ ସ୍ଥାୟୀ ସୁରକ୍ଷା ଗଢ଼ିବାରେ ସାହାଯ୍ୟ କରେ। ଅନ୍ୟମାନେ ଜାଣନ୍ତି ଯେ ସେମାନେ ସବୁବେଳେ ଆପଣଙ୍କ ଉପରେ ଭରସା କରିପାରିବେ।</translation>
    </message>
    <message>
        <source>One Mukhi Rudraksha</source>
        <translation>ଏକମୁଖୀ ରୁଦ୍ରାକ୍ଷ</translation>
    </message>
    <message>
        <source>This is also known as Chandramukhi rudraksha as it is shaped like a half moon. The round one mukhi bead is truly rare, and the half moon form is the one most often worn. It is the symbol of Lord Shiva, the Supreme Creator, and stands for pure consciousness. The wearer gains a deep interest in spirituality and meditation and slowly rises above worldly desires and fears. It is believed to bring prosperity, wealth and respect, while teaching detachment from the things which money can buy.</source>
        <translation>ଅର୍ଦ୍ଧଚନ୍ଦ୍ର ଆକାରର ହୋଇଥିବାରୁ ଏହାକୁ ଚନ୍ଦ୍ରମୁଖୀ ରୁଦ୍ରାକ୍ଷ ମଧ୍ୟ କୁହାଯାଏ। ଗୋଲାକାର ଏକମୁଖୀ ରୁଦ୍ରାକ୍ଷ ପ୍ରକୃତରେ ଦୁର୍ଲଭ, ଏବଂ ଅର୍ଦ୍ଧଚନ୍ଦ୍ର ଆକାରର ରୁଦ୍ରାକ୍ଷ ହିଁ ସବୁଠାରୁ ଅଧିକ ଧାରଣ କରାଯାଏ। ଏହା ପରମ ସ୍ରଷ୍ଟା ଭଗବାନ ଶିବଙ୍କ ପ୍ରତୀକ ଏବଂ ଶୁଦ୍ଧ ଚେତନାକୁ ସୂଚାଏ। ଧାରଣକାରୀଙ୍କ ମନରେ ଆଧ୍ୟାତ୍ମିକତା ଓ ଧ୍ୟାନ ପ୍ରତି ଗଭୀର ଆଗ୍ରହ ଜନ୍ମେ ଏବଂ ସେ ଧୀରେ ଧୀରେ ସାଂସାରିକ ଇଚ୍ଛା ଓ ଭୟର ଊର୍ଦ୍ଧ୍ୱକୁ ଉଠନ୍ତି। ଏହା ସମୃଦ୍ଧି, ଧନ ଓ ସମ୍ମାନ ଆଣେ ବୋଲି ବିଶ୍ୱାସ କରାଯାଏ, ସେହି ସହିତ ଟଙ୍କାରେ କିଣାଯାଇପାରୁଥିବା ଜିନିଷ ପ୍ରତି ବୈରାଗ୍ୟ ଶିଖାଏ।</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>ସୂର୍ଯ୍ୟ</translation>
    </message>
    <message>
        <source>Lord Shiva</source>
        <translation>ଭଗବାନ ଶିବ</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>ସୋମବାର</translation>
    </message>
    <message>
        <source>Aum Hreem Namah. Om Namah Shivaya</source>
        <translation>ଓଁ ହ୍ରୀଂ ନମଃ। ଓଁ ନମଃ ଶିବାୟ</translation>
    </message>
    <message>
        <source>Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes</source>
        <translation>ଥାଇମସ , ହୃଦୟ, ମେରୁଦଣ୍ଡ, ମଧ୍ୟଚ୍ଛଦା, ଶିରା, ରକ୍ତ, ଆଖି</translation>
    </message>
    <message>
        <source>Chronic Asthma, TB, Paralysis, Heart Problems, Mental Anxiety, Eye problems, Bone Pain, Headache</source>
        <translation>ଦୀର୍ଘସ୍ଥାୟୀ ଆଜ୍ମା, ଯକ୍ଷ୍ମା, ପକ୍ଷାଘାତ, ହୃଦରୋଗ, ମାନସିକ ଦୁଶ୍ଚିନ୍ତା, ଆଖି ସମସ୍ୟା, ହାଡ଼ ଯନ୍ତ୍ରଣା, ମୁଣ୍ଡବିନ୍ଧା</translation>
    </message>
    <message>
        <source>This should be capped with gold or silver and worn around the neck.</source>
        <translation>ଏହାକୁ ସୁନା କିମ୍ବା ରୁପାରେ ବନ୍ଧାଇ ବେକରେ ଧାରଣ କରିବା ଉଚିତ।</translation>
    </message>
    <message>
        <source>Two Mukhi Rudraksha</source>
        <translation>ଦୁଇମୁଖୀ ରୁଦ୍ରାକ୍ଷ</translation>
    </message>
    <message>
        <source>This bead should be worn by people who face difficult relationships with a partner, a parent or a friend. It represents the union of Lord Shiva and Parvati and brings harmony between two people. It helps those who suffer from sleeplessness to find restful nights and a calmer mind. Kept in the home, it strengthens family unity and brings husband and wife closer together.</source>
        <translation>ଯେଉଁମାନଙ୍କର ଜୀବନସାଥୀ, ପିତାମାତା କିମ୍ବା ବନ୍ଧୁଙ୍କ ସହ ସମ୍ପର୍କ କଷ୍ଟକର, ସେମାନଙ୍କୁ ଏହି ରୁଦ୍ରାକ୍ଷ ଧାରଣ କରିବା ଉଚିତ। ଏହା ଭଗବାନ ଶିବ ଓ ମାତା ପାର୍ବତୀଙ୍କ ମିଳନର ପ୍ରତୀକ ଏବଂ ଦୁଇ ଜଣଙ୍କ ମଧ୍ୟରେ ସଦ୍ଭାବ ଆଣେ। ଅନିଦ୍ରାରେ ପୀଡ଼ିତ ଲୋକଙ୍କୁ ଏହା ଆରାମଦାୟକ ରାତି ଓ ଅଧିକ ଶାନ୍ତ ମନ ପାଇବାରେ ସାହାଯ୍ୟ କରେ। ଘରେ ରଖିଲେ ଏହା ପରିବାରର ଏକତା ଦୃଢ଼ କରେ ଏବଂ ସ୍ୱାମୀ-ସ୍ତ୍ରୀଙ୍କୁ ପରସ୍ପରର ଅଧିକ ନିକଟତର କରେ।</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>ଚନ୍ଦ୍ର</translation>
    </message>
    <message>
        <source>ArdhaNareeshwara</source>
        <translation>ଅର୍ଦ୍ଧନାରୀଶ୍ୱର</translation>
    </message>
    <message>
        <source>Aum Namah</source>
        <translation>ଓଁ ନମଃ</translation>
    </message>
    <message>
        <source>Breasts, Stomach, Lymphatic System, Non Blood fluid systems, Perspiration, Sympathetic Nervous System, Saliva</source>
        <translation>ସ୍ତନ, ପାକସ୍ଥଳୀ, ଲସିକା ତନ୍ତ୍ର, ରକ୍ତଭିନ୍ନ ତରଳ ତନ୍ତ୍ର, ଝାଳ, ଅନୁକମ୍ପୀ ସ୍ନାୟୁ ତନ୍ତ୍ର, ଲାଳ</translation>
    </message>
    <message>
        <source>Impotency, Lack of Concentration, Renal Failure, Stress, Anxiety, Depression, Eye Problems, Mental Instability, Hysteria, Intestinal Disorder</source>
        <translation>ନପୁଂସକତା, ଏକାଗ୍ରତାର ଅଭାବ, କିଡନୀ ବିଫଳତା, ମାନସିକ ଚାପ, ଦୁଶ୍ଚିନ୍ତା, ଅବସାଦ, ଆଖି ସମସ୍ୟା, ମାନସିକ ଅସ୍ଥିରତା, ହିଷ୍ଟିରିଆ, ଅନ୍ତ୍ର ବିକାର</translation>
    </message>
    <message>
        <source>Take three beads of 2 mukhi rudraksha and tie them on a red thread. Touch them to the idols of Lord Shiva and Parvati by chanting the mantra and then wear them around your neck.</source>
        <translation>2 ମୁଖୀ ରୁଦ୍ରାକ୍ଷର ତିନି ଗୋଟି ଦାନା ନେଇ ନାଲି ସୂତାରେ ବାନ୍ଧନ୍ତୁ। ମନ୍ତ୍ର ଜପ କରି ସେଗୁଡ଼ିକୁ ଭଗବାନ ଶିବ ଓ ମାତା ପାର୍ବତୀଙ୍କ ମୂର୍ତ୍ତିରେ ସ୍ପର୍ଶ କରାନ୍ତୁ ଏବଂ ତା ପରେ ବେକରେ ଧାରଣ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Three Mukhi Rudraksha</source>
        <translation>ତିନିମୁଖୀ ରୁଦ୍ରାକ୍ଷ</translation>
    </message>
    <message>
        <source>This is the symbol of Lord Brahma, Vishnu and Mahesh, and it is also linked with Agni, the god of fire. It burns away past mistakes and brings relief from mental illness, guilt and sadness. The wearer becomes more confident and finds lasting happiness. It also sharpens the mind and grants wisdom to those who seek it.</source>
        <translation>ଏହା ଭଗବାନ ବ୍ରହ୍ମା, ବିଷ୍ଣୁ ଓ ମହେଶଙ୍କ ପ୍ରତୀକ, ଏବଂ ଅଗ୍ନିର ଦେବତା ଅଗ୍ନି ଦେବଙ୍କ ସହ ମଧ୍ୟ ଜଡ଼ିତ। ଏହା ଅତୀତର ଭୁଲକୁ ଭସ୍ମ କରେ ଏବଂ ମାନସିକ ରୋଗ, ଅପରାଧବୋଧ ଓ ଦୁଃଖରୁ ମୁକ୍ତି ଦିଏ। ଧାରଣକାରୀ ଅଧିକ ଆତ୍ମବିଶ୍ୱାସୀ ହୁଅନ୍ତି ଏବଂ ସ୍ଥାୟୀ ସୁଖ ପାଆନ୍ତି। ଏହା ମନକୁ ମଧ୍ୟ ତୀକ୍ଷ୍ଣ କରେ ଏବଂ ଜ୍ଞାନ ଖୋଜୁଥିବା ଲୋକଙ୍କୁ ଜ୍ଞାନ ପ୍ରଦାନ କରେ।</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>ମଙ୍ଗଳ</translation>
    </message>
    <message>
        <source>God Agni</source>
        <translation>ଅଗ୍ନି ଦେବ</translation>
    </message>
    <message>
        <source>Aum Kleem Namah, Om Namah Shivaya</source>
        <translation>ଓଁ କ୍ଲୀଂ ନମଃ, ଓଁ ନମଃ ଶିବାୟ</translation>
    </message>
    <message>
        <source>Adrenal Glands, Sex Glands, Red Blood Cells, Stomach Disorders, Blood Pressure Disorders</source>
        <translation>ଆଡ୍ରିନାଲ ଗ୍ରନ୍ଥି, ଯୌନ ଗ୍ରନ୍ଥି, ଲୋହିତ ରକ୍ତ କଣିକା, ପେଟ ରୋଗ, ରକ୍ତଚାପ ବିକାର</translation>
    </message>
    <message>
        <source>Depression, Schizophrenia, Psychosis, Blood Pressure, Menstruation, Mood Swings, Fever, Jaundice</source>
        <translation>ଅବସାଦ, ସିଜୋଫ୍ରେନିଆ, ମନୋବିକାର, ରକ୍ତଚାପ, ଋତୁସ୍ରାବ ସମସ୍ୟା, ମନୋଭାବର ଘନ ଘନ ପରିବର୍ତ୍ତନ, ଜ୍ୱର, ଜଣ୍ଡିସ</translation>
    </message>
    <message>
        <source>Take three beads of 3 mukhi rudraksha, wash it with Ganga Jal and unboiled milk. Wear them around your neck by chanting the mantra.</source>
        <translation>3 ମୁଖୀ ରୁଦ୍ରାକ୍ଷର ତିନି ଗୋଟି ଦାନା ନେଇ ଗଙ୍ଗାଜଳ ଓ କଞ୍ଚା କ୍ଷୀରରେ ଧୁଅନ୍ତୁ। ମନ୍ତ୍ର ଜପ କରି ସେଗୁଡ଼ିକୁ ବେକରେ ଧାରଣ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Four Mukhi Rudraksha</source>
        <translation>ଚାରିମୁଖୀ ରୁଦ୍ରାକ୍ଷ</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Mercury. It stands for Lord Brahma, the creator, and the four Vedas. It is very good for students and teachers, as it improves memory, learning and speech. Writers and scientists also benefit from it. It encourages logical thinking and clear expression and helps the wearer overcome dullness of mind.</source>
        <translation>ଏହି ରୁଦ୍ରାକ୍ଷକୁ ବୁଧ ଗ୍ରହର କୁପ୍ରଭାବର ପ୍ରତିକାର ବୋଲି କୁହାଯାଏ। ଏହା ସୃଷ୍ଟିକର୍ତ୍ତା ଭଗବାନ ବ୍ରହ୍ମା ଓ ଚାରି ବେଦର ପ୍ରତୀକ। ଏହା ସ୍ମରଣଶକ୍ତି, ଅଧ୍ୟୟନ ଓ ବାକଶକ୍ତିକୁ ଉନ୍ନତ କରୁଥିବାରୁ ଛାତ୍ରଛାତ୍ରୀ ଓ ଶିକ୍ଷକଙ୍କ ପାଇଁ ଅତି ଉତ୍ତମ। ଲେଖକ ଓ ବୈଜ୍ଞାନିକମାନେ ମଧ୍ୟ ଏଥିରୁ ଉପକୃତ ହୁଅନ୍ତି। ଏହା ତାର୍କିକ ଚିନ୍ତା ଓ ସ୍ପଷ୍ଟ ଅଭିବ୍ୟକ୍ତିକୁ ପ୍ରୋତ୍ସାହିତ କରେ ଏବଂ ଧାରଣକାରୀଙ୍କୁ ମନର ଜଡ଼ତା ଦୂର କରିବାରେ ସାହାଯ୍ୟ କରେ।</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>ବୁଧ</translation>
    </message>
    <message>
        <source>God Brahma</source>
        <translation>ଭଗବାନ ବ୍ରହ୍ମା</translation>
    </message>
    <message>
        <source>Aum Hreem Namah</source>
        <translation>ଓଁ ହ୍ରୀଂ ନମଃ</translation>
    </message>
    <message>
        <source>Arms, Brain Disorders, Hands, Lungs, Sensory organs, Thyroid Glands</source>
        <translation>ବାହୁ, ମସ୍ତିଷ୍କ ବିକାର, ହାତ, ଫୁସଫୁସ, ଇନ୍ଦ୍ରିୟ, ଥାଇରଏଡ ଗ୍ରନ୍ଥି</translation>
    </message>
    <message>
        <source>Blood Circulation, Cough, Brain Disorders, Asthma, Respiratory Problems, Paralysis</source>
        <translation>ରକ୍ତ ସଞ୍ଚାଳନ, କାଶ, ମସ୍ତିଷ୍କ ବିକାର, ଆଜ୍ମା, ଶ୍ୱାସ ସମସ୍ୟା, ପକ୍ଷାଘାତ</translation>
    </message>
    <message>
        <source>Take three beads of 4 mukhi rudraksha, wash it with Ganga Jal and unboiled milk and then paint it with sandalwood paste. Wear them around your neck by chanting the mantra.</source>
        <translation>4 ମୁଖୀ ରୁଦ୍ରାକ୍ଷର ତିନି ଗୋଟି ଦାନା ନେଇ ଗଙ୍ଗାଜଳ ଓ କଞ୍ଚା କ୍ଷୀରରେ ଧୁଅନ୍ତୁ ଏବଂ ତା ପରେ ଚନ୍ଦନ ଲଗାନ୍ତୁ। ମନ୍ତ୍ର ଜପ କରି ସେଗୁଡ଼ିକୁ ବେକରେ ଧାରଣ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Five Mukhi Rudraksha</source>
        <translation>ପାଞ୍ଚମୁଖୀ ରୁଦ୍ରାକ୍ଷ</translation>
    </message>
    <message>
        <source>This is the most common rudraksh. This bead represents Kalagni Rudra, a form of Lord Shiva, and its five faces stand for the five elements of earth, water, fire, air and ether. It is believed to wash away the five sins of lust, anger, greed, attachment and ego. A rosary of 108 such beads is used for meditation and the chanting of mantras, and brings peace and good health.</source>
        <translation>ଏହା ସବୁଠାରୁ ସାଧାରଣ ରୁଦ୍ରାକ୍ଷ। ଏହି ରୁଦ୍ରାକ୍ଷ ଭଗବାନ ଶିବଙ୍କ ଏକ ରୂପ କାଳାଗ୍ନି ରୁଦ୍ରଙ୍କ ପ୍ରତୀକ, ଏବଂ ଏହାର ପାଞ୍ଚ ମୁଖ ପୃଥ୍ୱୀ, ଜଳ, ଅଗ୍ନି, ବାୟୁ ଓ ଆକାଶ ଏହି ପଞ୍ଚ ତତ୍ତ୍ୱକୁ ସୂଚାଏ। ଏହା କାମ, କ୍ରୋଧ, ଲୋଭ, ମୋହ ଓ ଅହଂକାର ଏହି ପାଞ୍ଚ ପାପକୁ ଧୋଇଦିଏ ବୋଲି ବିଶ୍ୱାସ କରାଯାଏ। ଏଭଳି 108 ଦାନାର ମାଳି ଧ୍ୟାନ ଓ ମନ୍ତ୍ର ଜପ ପାଇଁ ବ୍ୟବହାର କରାଯାଏ, ଏବଂ ଏହା ଶାନ୍ତି ଓ ସୁସ୍ୱାସ୍ଥ୍ୟ ଆଣେ।</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>ବୃହସ୍ପତି</translation>
    </message>
    <message>
        <source>Liver, Gallbladder, Pituitary Glands, Blood Pressure Disorders</source>
        <translation>ଯକୃତ, ପିତ୍ତାଶୟ, ପିଟୁଇଟାରୀ ଗ୍ରନ୍ଥି, ରକ୍ତଚାପ ବିକାର</translation>
    </message>
    <message>
        <source>Blood Pressure, Mental Instability, Obesity, Heart Problems, Stress, Anger Management, Diabetes, Piles, Neurotic Problems, Constipation</source>
        <translation>ରକ୍ତଚାପ, ମାନସିକ ଅସ୍ଥିରତା, ମେଦବହୁଳତା, ହୃଦରୋଗ, ମାନସିକ ଚାପ, କ୍ରୋଧ ନିୟନ୍ତ୍ରଣ, ମଧୁମେହ, ଅର୍ଶ, ସ୍ନାୟବିକ ସମସ୍ୟା, କୋଷ୍ଠକାଠିନ୍ୟ</translation>
    </message>
    <message>
        <source>Take five beads of 5 mukhi rudraksha and tie them on a red thread. Touch them to the Shivalinga by chanting the mantra and then wear them around your neck.</source>
        <translation>5 ମୁଖୀ ରୁଦ୍ରାକ୍ଷର ପାଞ୍ଚ ଗୋଟି ଦାନା ନେଇ ନାଲି ସୂତାରେ ବାନ୍ଧନ୍ତୁ। ମନ୍ତ୍ର ଜପ କରି ସେଗୁଡ଼ିକୁ ଶିବଲିଙ୍ଗରେ ସ୍ପର୍ଶ କରାନ୍ତୁ ଏବଂ ତା ପରେ ବେକରେ ଧାରଣ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Six Mukhi Rudraksha</source>
        <translation>ଛଅମୁଖୀ ରୁଦ୍ରାକ୍ଷ</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Venus. It improves relationships and brings love, trust and harmony to married life. It also awakens creativity and helps artists, designers and performers.</source>
        <translation>ଏହି ରୁଦ୍ରାକ୍ଷକୁ ଶୁକ୍ର ଗ୍ରହର କୁପ୍ରଭାବର ପ୍ରତିକାର ବୋଲି କୁହାଯାଏ। ଏହା ସମ୍ପର୍କକୁ ଉନ୍ନତ କରେ ଏବଂ ଦାମ୍ପତ୍ୟ ଜୀବନରେ ପ୍ରେମ, ବିଶ୍ୱାସ ଓ ସଦ୍ଭାବ ଆଣେ। ଏହା ସୃଜନଶୀଳତାକୁ ମଧ୍ୟ ଜାଗ୍ରତ କରେ ଏବଂ କଳାକାର, ଡିଜାଇନର ଓ ମଞ୍ଚ ଶିଳ୍ପୀମାନଙ୍କୁ ସାହାଯ୍ୟ କରେ।</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>ଶୁକ୍ର</translation>
    </message>
    <message>
        <source>Lord Kartikeya</source>
        <translation>ଭଗବାନ କାର୍ତ୍ତିକେୟ</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah</source>
        <translation>ଓଁ ହ୍ରୀଂ ହୁଂ ନମଃ</translation>
    </message>
    <message>
        <source>Neck, Kidneys, Throat, sexual organs, Thyroid Glands</source>
        <translation>ବେକ, କିଡନୀ, ଗଳା, ଯୌନାଙ୍ଗ, ଥାଇରଏଡ ଗ୍ରନ୍ଥି</translation>
    </message>
    <message>
        <source>Epilepsy, Gynecological Problem, Hysteria, Reproductive Problems</source>
        <translation>ମୃଗୀ, ସ୍ତ୍ରୀରୋଗ ସମସ୍ୟା, ହିଷ୍ଟିରିଆ, ପ୍ରଜନନ ସମସ୍ୟା</translation>
    </message>
    <message>
        <source>Take three beads of 6 mukhi rudraksha and tie them on a red thread. You can wear them on your right hand.</source>
        <translation>6 ମୁଖୀ ରୁଦ୍ରାକ୍ଷର ତିନି ଗୋଟି ଦାନା ନେଇ ନାଲି ସୂତାରେ ବାନ୍ଧନ୍ତୁ। ଆପଣ ସେଗୁଡ଼ିକୁ ଡାହାଣ ହାତରେ ଧାରଣ କରିପାରିବେ।</translation>
    </message>
    <message>
        <source>Seven Mukhi Rudraksha</source>
        <translation>ସାତମୁଖୀ ରୁଦ୍ରାକ୍ଷ</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Saturn. It is blessed by Goddess Mahalaxmi, the giver of riches, and protects the health of the wearer. It is believed to bring name and fame, steady wealth and good fortune in business and trade.</source>
        <translation>ଏହି ରୁଦ୍ରାକ୍ଷକୁ ଶନି ଗ୍ରହର କୁପ୍ରଭାବର ପ୍ରତିକାର ବୋଲି କୁହାଯାଏ। ଏହା ଉପରେ ଧନଦାତ୍ରୀ ଦେବୀ ମହାଲକ୍ଷ୍ମୀଙ୍କ କୃପା ରହିଛି, ଏବଂ ଏହା ଧାରଣକାରୀଙ୍କ ସ୍ୱାସ୍ଥ୍ୟର ସୁରକ୍ଷା କରେ। ଏହା ନାମ ଓ ଯଶ, ସ୍ଥିର ଧନ ଏବଂ ବ୍ୟବସାୟ ଓ ବାଣିଜ୍ୟରେ ସୌଭାଗ୍ୟ ଆଣେ ବୋଲି ବିଶ୍ୱାସ କରାଯାଏ।</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>ଶନି</translation>
    </message>
    <message>
        <source>Goddess Mahalaxmi</source>
        <translation>ଦେବୀ ମହାଲକ୍ଷ୍ମୀ</translation>
    </message>
    <message>
        <source>Aum Hum Namah</source>
        <translation>ଓଁ ହୁଂ ନମଃ</translation>
    </message>
    <message>
        <source>Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands, Impotency</source>
        <translation>ପ୍ଲୀହା, ଅସ୍ଥି ତନ୍ତ୍ର, ତରୁଣାସ୍ଥି, ଚର୍ମ, ପିଟୁଇଟାରୀ ଗ୍ରନ୍ଥି, ନପୁଂସକତା</translation>
    </message>
    <message>
        <source>Asthma, Pharyngitis, Impotency, Respiratory Disorder</source>
        <translation>ଆଜ୍ମା, ଗଳାପ୍ରଦାହ, ନପୁଂସକତା, ଶ୍ୱାସ ବିକାର</translation>
    </message>
    <message>
        <source>Take three beads of 7 mukhi rudraksha and tie them on a red thread. Wear them around your neck or keep in your locker.</source>
        <translation>7 ମୁଖୀ ରୁଦ୍ରାକ୍ଷର ତିନି ଗୋଟି ଦାନା ନେଇ ନାଲି ସୂତାରେ ବାନ୍ଧନ୍ତୁ। ସେଗୁଡ଼ିକୁ ବେକରେ ଧାରଣ କରନ୍ତୁ କିମ୍ବା ଆପଣଙ୍କ ସିନ୍ଦୁକରେ ରଖନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Eight Mukhi Rudraksha</source>
        <translation>ଆଠମୁଖୀ ରୁଦ୍ରାକ୍ଷ</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Rahu. It is blessed by Lord Ganesh, the remover of obstacles. It brings stability of mind and clears confusion, doubt and fear. It also protects its wearer from litigation, from hidden enemies and from needless delays in success.</source>
        <translation>ଏହି ରୁଦ୍ରାକ୍ଷକୁ ରାହୁର କୁପ୍ରଭାବର ପ୍ରତିକାର ବୋଲି କୁହାଯାଏ। ଏହା ଉପରେ ବିଘ୍ନହର୍ତ୍ତା ଭଗବାନ ଗଣେଶଙ୍କ କୃପା ରହିଛି। ଏହା ମନରେ ସ୍ଥିରତା ଆଣେ ଏବଂ ଦ୍ୱିଧା, ସନ୍ଦେହ ଓ ଭୟ ଦୂର କରେ। ଏହା ଧାରଣକାରୀଙ୍କୁ ମାମଲା-ମକଦ୍ଦମା, ଗୁପ୍ତ ଶତ୍ରୁ ଏବଂ ସଫଳତାରେ ଅନାବଶ୍ୟକ ବିଳମ୍ବରୁ ମଧ୍ୟ ରକ୍ଷା କରେ।</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>ପ୍ରଯୁଜ୍ୟ ନୁହେଁ</translation>
    </message>
    <message>
        <source>Lord Ganesh</source>
        <translation>ଭଗବାନ ଗଣେଶ</translation>
    </message>
    <message>
        <source>Aum Hum Namah, Om Ganeshaya Namah</source>
        <translation>ଓଁ ହୁଂ ନମଃ, ଓଁ ଗଣେଶାୟ ନମଃ</translation>
    </message>
    <message>
        <source>Lungs , Feet, Skin, Eyes</source>
        <translation>ଫୁସଫୁସ , ପାଦ, ଚର୍ମ, ଆଖି</translation>
    </message>
    <message>
        <source>Stomachache, Stress, Skin diseases, Anxiety, Sleep Disorders</source>
        <translation>ପେଟବିନ୍ଧା, ମାନସିକ ଚାପ, ଚର୍ମରୋଗ, ଦୁଶ୍ଚିନ୍ତା, ନିଦ୍ରା ବିକାର</translation>
    </message>
    <message>
        <source>Wear only one bead of 8 mukhi rudraksh on thread / gold / silver.</source>
        <translation>8 ମୁଖୀ ରୁଦ୍ରାକ୍ଷର କେବଳ ଗୋଟିଏ ଦାନା ସୂତା / ସୁନା / ରୁପାରେ ଧାରଣ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Nine Mukhi Rudraksha</source>
        <translation>ନଅମୁଖୀ ରୁଦ୍ରାକ୍ଷ</translation>
    </message>
    <message>
        <source>This bead improves mental activity. This bead controls the nine senses and is blessed by the nine forms of Goddess Durga, who grant the wearer power, courage and fearlessness. It improves concentration and steadies a wandering mind. It also reduces the ill effects of Ketu and brings success in every new endeavor.</source>
        <translation>ଏହି ରୁଦ୍ରାକ୍ଷ ମାନସିକ କ୍ରିୟାଶୀଳତାକୁ ଉନ୍ନତ କରେ। ଏହି ରୁଦ୍ରାକ୍ଷ ନଅ ଇନ୍ଦ୍ରିୟକୁ ନିୟନ୍ତ୍ରଣ କରେ ଏବଂ ଏହା ଉପରେ ଦେବୀ ଦୁର୍ଗାଙ୍କ ନଅ ରୂପର କୃପା ରହିଛି, ଯେଉଁମାନେ ଧାରଣକାରୀଙ୍କୁ ଶକ୍ତି, ସାହସ ଓ ନିର୍ଭୟତା ପ୍ରଦାନ କରନ୍ତି। ଏହା ଏକାଗ୍ରତା ବଢ଼ାଏ ଏବଂ ଚଞ୍ଚଳ ମନକୁ ସ୍ଥିର କରେ। ଏହା କେତୁର କୁପ୍ରଭାବକୁ ମଧ୍ୟ କମାଏ ଏବଂ ପ୍ରତ୍ୟେକ ନୂଆ ପ୍ରୟାସରେ ସଫଳତା ଆଣେ।</translation>
    </message>
    <message>
        <source>Goddess Durga</source>
        <translation>ଦେବୀ ଦୁର୍ଗା</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah,Nav Durgayai Namah</source>
        <translation>ଓଁ ହ୍ରୀଂ ହୁଂ ନମଃ,ନବଦୁର୍ଗାୟୈ ନମଃ</translation>
    </message>
    <message>
        <source>Lungs , Skin, Eyes</source>
        <translation>ଫୁସଫୁସ , ଚର୍ମ, ଆଖି</translation>
    </message>
    <message>
        <source>Skin Problems, Body Pain, Fever, Bowel Problems</source>
        <translation>ଚର୍ମ ସମସ୍ୟା, ଦେହ ଯନ୍ତ୍ରଣା, ଜ୍ୱର, ଅନ୍ତ୍ର ସମସ୍ୟା</translation>
    </message>
    <message>
        <source>Wear only one bead of 9 mukhi rudraksh capped with gold or silver on a red thread.</source>
        <translation>9 ମୁଖୀ ରୁଦ୍ରାକ୍ଷର କେବଳ ଗୋଟିଏ ଦାନା ସୁନା କିମ୍ବା ରୁପାରେ ବନ୍ଧାଇ ନାଲି ସୂତାରେ ଧାରଣ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Ten Mukhi Rudraksha</source>
        <translation>ଦଶମୁଖୀ ରୁଦ୍ରାକ୍ଷ</translation>
    </message>
    <message>
        <source>This bead has a strong effect to overcome misfortunes and the ill effects of all nine planets. It is blessed by Lord Vishnu, the preserver, and protects the wearer from evil, black magic and bad dreams. It also brings courage and peace of mind in difficult times.</source>
        <translation>ଦୁର୍ଭାଗ୍ୟ ଓ ନବଗ୍ରହର କୁପ୍ରଭାବ ଦୂର କରିବାରେ ଏହି ରୁଦ୍ରାକ୍ଷର ପ୍ରବଳ ପ୍ରଭାବ ଅଛି। ଏହା ଉପରେ ପାଳନକର୍ତ୍ତା ଭଗବାନ ବିଷ୍ଣୁଙ୍କ କୃପା ରହିଛି, ଏବଂ ଏହା ଧାରଣକାରୀଙ୍କୁ ଅଶୁଭ ଶକ୍ତି, ଗୁଣିଗାରେଡ଼ି ଓ ଦୁଃସ୍ୱପ୍ନରୁ ରକ୍ଷା କରେ। କଠିନ ସମୟରେ ଏହା ସାହସ ଓ ମାନସିକ ଶାନ୍ତି ମଧ୍ୟ ଆଣେ।</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>ରବିବାର</translation>
    </message>
    <message>
        <source>Aum Hreem Namah, Shree Narayanaaye Namah, Shree Vishnavai Namah</source>
        <translation>ଓଁ ହ୍ରୀଂ ନମଃ, ଶ୍ରୀ ନାରାୟଣାୟ ନମଃ, ଶ୍ରୀ ବିଷ୍ଣବେ ନମଃ</translation>
    </message>
    <message>
        <source>Brain , Skin, Blood</source>
        <translation>ମସ୍ତିଷ୍କ , ଚର୍ମ, ରକ୍ତ</translation>
    </message>
    <message>
        <source>Hormonal Imbalance, Whooping Cough</source>
        <translation>ହରମୋନ ଅସନ୍ତୁଳନ, କୁକୁରକାଶ</translation>
    </message>
    <message>
        <source>Wear only one bead of 10 mukhi rudraksh capped with gold or silver on a red thread.</source>
        <translation>10 ମୁଖୀ ରୁଦ୍ରାକ୍ଷର କେବଳ ଗୋଟିଏ ଦାନା ସୁନା କିମ୍ବା ରୁପାରେ ବନ୍ଧାଇ ନାଲି ସୂତାରେ ଧାରଣ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Eleven Mukhi Rudraksha</source>
        <translation>ଏଗାରମୁଖୀ ରୁଦ୍ରାକ୍ଷ</translation>
    </message>
    <message>
        <source>This bead is also known as the &apos;Ekadash Rudra&apos; bead, as it stands for the eleven forms of Lord Shiva. It is blessed by Lord Hanuman and gives the wearer great courage, strength and self-confidence. It sharpens judgment and helps in making wise decisions. It is also believed to free the wearer from addictions and harmful habits and to protect against accidents.</source>
        <translation>ଭଗବାନ ଶିବଙ୍କ ଏଗାର ରୂପର ପ୍ରତୀକ ହୋଇଥିବାରୁ ଏହି ରୁଦ୍ରାକ୍ଷକୁ &apos;ଏକାଦଶ ରୁଦ୍ର&apos; ରୁଦ୍ରାକ୍ଷ ମଧ୍ୟ କୁହାଯାଏ। ଏହା ଉପରେ ଭଗବାନ ହନୁମାନଙ୍କ କୃପା ରହିଛି ଏବଂ ଏହା ଧାରଣକାରୀଙ୍କୁ ଅପାର ସାହସ, ବଳ ଓ ଆତ୍ମବିଶ୍ୱାସ ଦିଏ। ଏହା ବିଚାରଶକ୍ତିକୁ ତୀକ୍ଷ୍ଣ କରେ ଏବଂ ବୁଦ୍ଧିମତ୍ତାର ସହ ନିଷ୍ପତ୍ତି ନେବାରେ ସାହାଯ୍ୟ କରେ। ଏହା ଧାରଣକାରୀଙ୍କୁ ନିଶା ଓ କ୍ଷତିକାରକ ଅଭ୍ୟାସରୁ ମୁକ୍ତ କରେ ଏବଂ ଦୁର୍ଘଟଣାରୁ ରକ୍ଷା କରେ ବୋଲି ମଧ୍ୟ ବିଶ୍ୱାସ କରାଯାଏ।</translation>
    </message>
    <message>
        <source>Lord Hanuman</source>
        <translation>ଭଗବାନ ହନୁମାନ</translation>
    </message>
    <message>
        <source>Aum Hreem Hum Namah.Om Shree Rudray Namah</source>
        <translation>ଓଁ ହ୍ରୀଂ ହୁଂ ନମଃ।ଓଁ ଶ୍ରୀ ରୁଦ୍ରାୟ ନମଃ</translation>
    </message>
    <message>
        <source>Nervous System Disorders</source>
        <translation>ସ୍ନାୟୁ ତନ୍ତ୍ର ବିକାର</translation>
    </message>
    <message>
        <source>Body Pain, Back Ache, Liver Diseases</source>
        <translation>ଦେହ ଯନ୍ତ୍ରଣା, ପିଠି ଯନ୍ତ୍ରଣା, ଯକୃତ ରୋଗ</translation>
    </message>
    <message>
        <source>Wear only one bead of 11 mukhi rudraksh capped with gold or silver on a red thread after touching to Shivalinga with chanting of mantra.</source>
        <translation>11 ମୁଖୀ ରୁଦ୍ରାକ୍ଷର କେବଳ ଗୋଟିଏ ଦାନା ସୁନା କିମ୍ବା ରୁପାରେ ବନ୍ଧାଇ, ମନ୍ତ୍ର ଜପ କରି ଶିବଲିଙ୍ଗରେ ସ୍ପର୍ଶ କରାଇବା ପରେ ନାଲି ସୂତାରେ ଧାରଣ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Twelve Mukhi Rudraksha</source>
        <translation>ବାରମୁଖୀ ରୁଦ୍ରାକ୍ଷ</translation>
    </message>
    <message>
        <source>This bead is good for people who are in public office, government service or business. It is blessed by the Sun and gives the wearer the radiance and confidence to rule. It guards them against enemies and accidents and brings material gains.</source>
        <translation>ସାର୍ବଜନୀନ ପଦ, ସରକାରୀ ଚାକିରି କିମ୍ବା ବ୍ୟବସାୟରେ ଥିବା ଲୋକଙ୍କ ପାଇଁ ଏହି ରୁଦ୍ରାକ୍ଷ ଉତ୍ତମ। ଏହା ଉପରେ ସୂର୍ଯ୍ୟ ଦେବଙ୍କ କୃପା ରହିଛି ଏବଂ ଏହା ଧାରଣକାରୀଙ୍କୁ ଶାସନ କରିବାର ତେଜ ଓ ଆତ୍ମବିଶ୍ୱାସ ଦିଏ। ଏହା ସେମାନଙ୍କୁ ଶତ୍ରୁ ଓ ଦୁର୍ଘଟଣାରୁ ରକ୍ଷା କରେ ଏବଂ ଭୌତିକ ଲାଭ ଆଣେ।</translation>
    </message>
    <message>
        <source>Lord Sun</source>
        <translation>ସୂର୍ଯ୍ୟ ଦେବ</translation>
    </message>
    <message>
        <source>Aum Kraum Ksaum Raum Namah, Shree Suryay Namah</source>
        <translation>ଓଁ କ୍ରୌଂ କ୍ଷୌଂ ରୌଂ ନମଃ, ଶ୍ରୀ ସୂର୍ଯ୍ୟାୟ ନମଃ</translation>
    </message>
    <message>
        <source>Anxiety, Mental Illness, Bone Diseases, Rickets, Osteoporosis</source>
        <translation>ଦୁଶ୍ଚିନ୍ତା, ମାନସିକ ରୋଗ, ହାଡ଼ ରୋଗ, ରିକେଟ୍ସ, ଅଷ୍ଟିଓପୋରୋସିସ</translation>
    </message>
    <message>
        <source>Wear only one bead of 12 mukhi rudraksh capped with gold or silver on a red thread with chanting of mantra.</source>
        <translation>12 ମୁଖୀ ରୁଦ୍ରାକ୍ଷର କେବଳ ଗୋଟିଏ ଦାନା ସୁନା କିମ୍ବା ରୁପାରେ ବନ୍ଧାଇ ମନ୍ତ୍ର ଜପ କରି ନାଲି ସୂତାରେ ଧାରଣ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Thirteen Mukhi Rudraksha</source>
        <translation>ତେରମୁଖୀ ରୁଦ୍ରାକ୍ଷ</translation>
    </message>
    <message>
        <source>This bead is significant of love, beauty and attraction. It is blessed by Lord Kamadeva, the god of love, and makes the wearer charming and attractive to others. It is believed to have great curing powers and to give authority and success to those in the arts, in business and in public life.</source>
        <translation>ଏହି ରୁଦ୍ରାକ୍ଷ ପ୍ରେମ, ସୌନ୍ଦର୍ଯ୍ୟ ଓ ଆକର୍ଷଣର ପ୍ରତୀକ। ଏହା ଉପରେ ପ୍ରେମର ଦେବତା ଭଗବାନ କାମଦେବଙ୍କ କୃପା ରହିଛି, ଏବଂ ଏହା ଧାରଣକାରୀଙ୍କୁ ଅନ୍ୟମାନଙ୍କ ନିକଟରେ ମନୋହର ଓ ଆକର୍ଷଣୀୟ କରେ। ଏହାର ପ୍ରବଳ ଆରୋଗ୍ୟ ଶକ୍ତି ଅଛି ଏବଂ ଏହା କଳା, ବ୍ୟବସାୟ ଓ ସାର୍ବଜନୀନ ଜୀବନରେ ଥିବା ଲୋକଙ୍କୁ ପ୍ରଭାବ ଓ ସଫଳତା ଦିଏ ବୋଲି ବିଶ୍ୱାସ କରାଯାଏ।</translation>
    </message>
    <message>
        <source>Lord Kamadeva</source>
        <translation>ଭଗବାନ କାମଦେବ</translation>
    </message>
    <message>
        <source>Neck, Kidneys, Throat, Sexual organs, Thyroid Glands</source>
        <translation>ବେକ, କିଡନୀ, ଗଳା, ଯୌନାଙ୍ଗ, ଥାଇରଏଡ ଗ୍ରନ୍ଥି</translation>
    </message>
    <message>
        <source>Muscle Diseases</source>
        <translation>ମାଂସପେଶୀ ରୋଗ</translation>
    </message>
    <message>
        <source>Wear only one bead of 13 mukhi rudraksh on a red thread after washing with spring water or unboiled milk with chanting of mantra.</source>
        <translation>13 ମୁଖୀ ରୁଦ୍ରାକ୍ଷର କେବଳ ଗୋଟିଏ ଦାନାକୁ ମନ୍ତ୍ର ଜପ କରି ଝରଣା ପାଣି କିମ୍ବା କଞ୍ଚା କ୍ଷୀରରେ ଧୋଇବା ପରେ ନାଲି ସୂତାରେ ଧାରଣ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Fourteen Mukhi Rudraksha</source>
        <translation>ଚଉଦମୁଖୀ ରୁଦ୍ରାକ୍ଷ</translation>
    </message>
    <message>
        <source>This bead is said to be a remedy for the ill effects of Saturn. It is also known as Deva Mani, the divine gem, and is believed to come from the third eye of Lord Shiva. It is very helpful in brain illnesses and keeps the mind clear and alert. It awakens the sixth sense and the power of visualization, so the wearer can foresee events and make the best decisions. It brings an end to family disputes and creates lasting peace at home. It also protects the wearer from danger, misfortune and negative energy.</source>
        <translation>ଏହି ରୁଦ୍ରାକ୍ଷକୁ ଶନି ଗ୍ରହର କୁପ୍ରଭାବର ପ୍ରତିକାର ବୋଲି କୁହାଯାଏ। ଏହାକୁ ଦେବମଣି ଅର୍ଥାତ୍ ଦିବ୍ୟ ରତ୍ନ ମଧ୍ୟ କୁହାଯାଏ, ଏବଂ ଏହା ଭଗବାନ ଶିବଙ୍କ ତୃତୀୟ ନେତ୍ରରୁ ଉତ୍ପନ୍ନ ବୋଲି ବିଶ୍ୱାସ କରାଯାଏ। ମସ୍ତିଷ୍କ ରୋଗରେ ଏହା ଅତି ଉପକାରୀ ଏବଂ ମନକୁ ସ୍ପଷ୍ଟ ଓ ସଜାଗ ରଖେ। ଏହା ଷଷ୍ଠ ଇନ୍ଦ୍ରିୟ ଓ କଳ୍ପନା ଶକ୍ତିକୁ ଜାଗ୍ରତ କରେ, ଫଳରେ ଧାରଣକାରୀ ଘଟଣାକୁ ଆଗରୁ ଅନୁମାନ କରି ସର୍ବୋତ୍ତମ ନିଷ୍ପତ୍ତି ନେଇପାରନ୍ତି। ଏହା ପାରିବାରିକ କଳହର ଅନ୍ତ ଘଟାଏ ଏବଂ ଘରେ ସ୍ଥାୟୀ ଶାନ୍ତି ଆଣେ। ଏହା ଧାରଣକାରୀଙ୍କୁ ବିପଦ, ଦୁର୍ଭାଗ୍ୟ ଓ ନକାରାତ୍ମକ ଶକ୍ତିରୁ ମଧ୍ୟ ରକ୍ଷା କରେ।</translation>
    </message>
    <message>
        <source>Spleen, Skeletal system, Cartilage, Skin, Pituitary Glands</source>
        <translation>ପ୍ଲୀହା, ଅସ୍ଥି ତନ୍ତ୍ର, ତରୁଣାସ୍ଥି, ଚର୍ମ, ପିଟୁଇଟାରୀ ଗ୍ରନ୍ଥି</translation>
    </message>
    <message>
        <source>Brain Diseases</source>
        <translation>ମସ୍ତିଷ୍କ ରୋଗ</translation>
    </message>
    <message>
        <source>Wear only one bead of 14 mukhi rudraksh capped with gold or silver on a red thread or keep in the place of worship.</source>
        <translation>14 ମୁଖୀ ରୁଦ୍ରାକ୍ଷର କେବଳ ଗୋଟିଏ ଦାନା ସୁନା କିମ୍ବା ରୁପାରେ ବନ୍ଧାଇ ନାଲି ସୂତାରେ ଧାରଣ କରନ୍ତୁ କିମ୍ବା ପୂଜା ସ୍ଥାନରେ ରଖନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Fifteen Mukhi Rudraksha</source>
        <translation>ପନ୍ଦରମୁଖୀ ରୁଦ୍ରାକ୍ଷ</translation>
    </message>
    <message>
        <source>This bead improves your intuitive and psychic thinking. It fills the wearer with energy and helps them speak clearly and with ease.</source>
        <translation>ଏହି ରୁଦ୍ରାକ୍ଷ ଆପଣଙ୍କ ଅନ୍ତର୍ଜ୍ଞାନ ଓ ଅତୀନ୍ଦ୍ରିୟ ଚିନ୍ତାଶକ୍ତିକୁ ଉନ୍ନତ କରେ। ଏହା ଧାରଣକାରୀଙ୍କୁ ଶକ୍ତିରେ ଭରିଦିଏ ଏବଂ ସ୍ପଷ୍ଟ ଓ ସହଜରେ କଥା କହିବାରେ ସାହାଯ୍ୟ କରେ।</translation>
    </message>
    <message>
        <source>Lord Pashupati</source>
        <translation>ଭଗବାନ ପଶୁପତି</translation>
    </message>
    <message>
        <source>Om Namah Shivaye</source>
        <translation>ଓଁ ନମଃ ଶିବାୟ</translation>
    </message>
    <message>
        <source>Brain, Nervous System</source>
        <translation>ମସ୍ତିଷ୍କ, ସ୍ନାୟୁ ତନ୍ତ୍ର</translation>
    </message>
    <message>
        <source>Skin Diseases, Fertility Problems, Thinking, Concentration</source>
        <translation>ଚର୍ମରୋଗ, ପ୍ରଜନନ କ୍ଷମତା ସମସ୍ୟା, ଚିନ୍ତାଶକ୍ତିର ଦୁର୍ବଳତା, ଏକାଗ୍ରତାର ଅଭାବ</translation>
    </message>
    <message>
        <source>Wear only one bead of 15 mukhi rudraksh capped with gold or silver on a red thread after touching to a Shivaling with chanting of mantra.</source>
        <translation>15 ମୁଖୀ ରୁଦ୍ରାକ୍ଷର କେବଳ ଗୋଟିଏ ଦାନା ସୁନା କିମ୍ବା ରୁପାରେ ବନ୍ଧାଇ, ମନ୍ତ୍ର ଜପ କରି ଶିବଲିଙ୍ଗରେ ସ୍ପର୍ଶ କରାଇବା ପରେ ନାଲି ସୂତାରେ ଧାରଣ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>January</source>
        <translation>ଜାନୁଆରୀ</translation>
    </message>
    <message>
        <source>February</source>
        <translation>ଫେବୃଆରୀ</translation>
    </message>
    <message>
        <source>March</source>
        <translation>ମାର୍ଚ୍ଚ</translation>
    </message>
    <message>
        <source>April</source>
        <translation>ଅପ୍ରେଲ</translation>
    </message>
    <message>
        <source>May</source>
        <translation>ମେ</translation>
    </message>
    <message>
        <source>June</source>
        <translation>ଜୁନ</translation>
    </message>
    <message>
        <source>July</source>
        <translation>ଜୁଲାଇ</translation>
    </message>
    <message>
        <source>August</source>
        <translation>ଅଗଷ୍ଟ</translation>
    </message>
    <message>
        <source>September</source>
        <translation>ସେପ୍ଟେମ୍ବର</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ଅକ୍ଟୋବର</translation>
    </message>
    <message>
        <source>November</source>
        <translation>ନଭେମ୍ବର</translation>
    </message>
    <message>
        <source>December</source>
        <translation>ଡିସେମ୍ବର</translation>
    </message>
    <message>
        <source>Benefits of Rudraksh</source>
        <translation>ରୁଦ୍ରାକ୍ଷର ଉପକାରିତା</translation>
    </message>
    <message>
        <source>1.Rudraksh beads help overcome problems and difficult periods in life.</source>
        <translation>1.ରୁଦ୍ରାକ୍ଷ ଜୀବନର ସମସ୍ୟା ଓ କଠିନ ସମୟକୁ ଅତିକ୍ରମ କରିବାରେ ସାହାଯ୍ୟ କରେ।</translation>
    </message>
    <message>
        <source>2.They have no negative effects like gemstones.</source>
        <translation>2.ରତ୍ନଠାରୁ ଭିନ୍ନ, ଏଗୁଡ଼ିକର କୌଣସି କୁପ୍ରଭାବ ନାହିଁ।</translation>
    </message>
    <message>
        <source>3.Rudraksh beads have many medicinal and spiritual properties.</source>
        <translation>3.ରୁଦ୍ରାକ୍ଷର ଅନେକ ଔଷଧୀୟ ଓ ଆଧ୍ୟାତ୍ମିକ ଗୁଣ ଅଛି।</translation>
    </message>
    <message>
        <source>4.They have electric and magnetic properties that get enhanced when worn with metal.</source>
        <translation>4.ଏଗୁଡ଼ିକର ବୈଦ୍ୟୁତିକ ଓ ଚୁମ୍ବକୀୟ ଗୁଣ ଅଛି, ଯାହା ଧାତୁ ସହିତ ଧାରଣ କଲେ ବଢ଼ିଯାଏ।</translation>
    </message>
    <message>
        <source>5.Rudraksh beads also give you peace of mind, better concentration and have good healing powers.</source>
        <translation>5.ରୁଦ୍ରାକ୍ଷ ଆପଣଙ୍କୁ ମାନସିକ ଶାନ୍ତି ଓ ଉନ୍ନତ ଏକାଗ୍ରତା ମଧ୍ୟ ଦିଏ ଏବଂ ଏହାର ଭଲ ଆରୋଗ୍ୟ ଶକ୍ତି ଅଛି।</translation>
    </message>
    <message>
        <source>Do &apos;s  for keeping Rudraksh</source>
        <translation>ରୁଦ୍ରାକ୍ଷ ରଖିବା ସମୟରେ କ’ଣ କରିବେ</translation>
    </message>
    <message>
        <source>1.Clean them with brushes that have soft bristles.</source>
        <translation>1.ନରମ ଲୋମ ଥିବା ବ୍ରସରେ ଏଗୁଡ଼ିକୁ ସଫା କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>2.Oil the beads regularly with mustard oil.</source>
        <translation>2.ରୁଦ୍ରାକ୍ଷରେ ନିୟମିତ ସୋରିଷ ତେଲ ଲଗାନ୍ତୁ।</translation>
    </message>
    <message>
        <source>3.Keep them in a clean and holy place.</source>
        <translation>3.ଏଗୁଡ଼ିକୁ ଏକ ସଫା ଓ ପବିତ୍ର ସ୍ଥାନରେ ରଖନ୍ତୁ।</translation>
    </message>
    <message>
        <source>4.They are lucky and can be hung in front of homes and temple doors.</source>
        <translation>4.ଏଗୁଡ଼ିକ ଶୁଭ ଏବଂ ଘର ଓ ମନ୍ଦିର ଦ୍ୱାର ସମ୍ମୁଖରେ ଟଙ୍ଗାଯାଇପାରେ।</translation>
    </message>
    <message>
        <source>5.Keep them in the holy place of worship so that the whole house is filled with positive energy.</source>
        <translation>5.ଏଗୁଡ଼ିକୁ ପବିତ୍ର ପୂଜା ସ୍ଥାନରେ ରଖନ୍ତୁ, ଯାହାଦ୍ୱାରା ସାରା ଘର ସକାରାତ୍ମକ ଶକ୍ତିରେ ଭରିଯିବ।</translation>
    </message>
    <message>
        <source>Dont &apos;s  for keeping Rudraksh</source>
        <translation>ରୁଦ୍ରାକ୍ଷ ରଖିବା ସମୟରେ କ’ଣ କରିବେ ନାହିଁ</translation>
    </message>
    <message>
        <source>1.Don&apos;t wear rudraksh beads while sleeping.</source>
        <translation>1.ଶୋଇବା ସମୟରେ ରୁଦ୍ରାକ୍ଷ ଧାରଣ କରନ୍ତୁ ନାହିଁ।</translation>
    </message>
    <message>
        <source>2.Do not use someone else&apos;s Rudraksh mala.</source>
        <translation>2.ଅନ୍ୟ କାହାର ରୁଦ୍ରାକ୍ଷ ମାଳି ବ୍ୟବହାର କରନ୍ତୁ ନାହିଁ।</translation>
    </message>
    <message>
        <source>3.Remove the beads while having a bath.</source>
        <translation>3.ସ୍ନାନ କରିବା ସମୟରେ ରୁଦ୍ରାକ୍ଷ କାଢ଼ି ରଖନ୍ତୁ।</translation>
    </message>
    <message>
        <source>4.Do not wear the beads like a ring on your fingers.</source>
        <translation>4.ରୁଦ୍ରାକ୍ଷକୁ ମୁଦି ଭଳି ଆଙ୍ଗୁଠିରେ ଧାରଣ କରନ୍ତୁ ନାହିଁ।</translation>
    </message>
    <message>
        <source>5.The rosary beads used for chanting mantra should not be worn on the body.</source>
        <translation>5.ମନ୍ତ୍ର ଜପ ପାଇଁ ବ୍ୟବହୃତ ମାଳିକୁ ଶରୀରରେ ଧାରଣ କରିବା ଉଚିତ ନୁହେଁ।</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>ମେଷ</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>ଅଗ୍ନି</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>ନାଲି</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>ମଙ୍ଗଳବାର</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>ହୀରା</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>ଚର</translation>
    </message>
    <message>
        <source>Leo, Sagittarius</source>
        <translation>ସିଂହ, ଧନୁ</translation>
    </message>
    <message>
        <source>Charlie Chaplin, Vincent van Gogh, Jackie Chan, Quentin Tarantino, Francis Ford Coppola</source>
        <translation>ଚାର୍ଲି ଚାପଲିନ, ଭିନସେଣ୍ଟ ଭାନ ଗଗ, ଜ୍ୟାକି ଚାନ, କ୍ୱେଣ୍ଟିନ ଟାରାଣ୍ଟିନୋ, ଫ୍ରାନସିସ ଫୋର୍ଡ କପୋଲା</translation>
    </message>
    <message>
        <source>You may be pioneers in your fields and you like to be the first one to try what others only talk about. You are brave, direct and full of energy, and you meet a challenge head on rather than waiting for it to pass. When a plan needs someone to take the lead, you step forward without being asked, and your confidence gives the people around you the courage to follow. You are honest to a fault and say what you mean, so others always know where they stand with you. You act quickly, you recover from setbacks fast and you rarely hold a grudge for long. Your enthusiasm is catching, and a dull room comes alive when you walk in. You are generous with your time and will fight hard for a friend or a cause that you believe in.</source>
        <translation>ଆପଣ ନିଜ କ୍ଷେତ୍ରରେ ପଥପ୍ରଦର୍ଶକ ହୋଇପାରନ୍ତି ଏବଂ ଅନ୍ୟମାନେ କେବଳ ଯାହା ବିଷୟରେ କଥା ହୁଅନ୍ତି, ତାହା ସବୁଠାରୁ ପ୍ରଥମେ କରି ଦେଖିବାକୁ ଭଲ ପାଆନ୍ତି। ଆପଣ ସାହସୀ, ସ୍ପଷ୍ଟବାଦୀ ଓ ଶକ୍ତିରେ ଭରପୂର, ଏବଂ ଆହ୍ୱାନ ଟଳିଯିବାକୁ ଅପେକ୍ଷା ନକରି ସିଧାସଳଖ ତାହାର ସାମ୍ନା କରନ୍ତି। କୌଣସି ଯୋଜନାରେ ନେତୃତ୍ୱ ନେବା ପାଇଁ କାହାର ଆବଶ୍ୟକତା ପଡ଼ିଲେ, କେହି କହିବା ପୂର୍ବରୁ ଆପଣ ଆଗେଇ ଆସନ୍ତି, ଏବଂ ଆପଣଙ୍କ ଆତ୍ମବିଶ୍ୱାସ ଆଖପାଖର ଲୋକଙ୍କୁ ଆପଣଙ୍କ ପଛରେ ଚାଲିବାର ସାହସ ଦିଏ। ଆପଣ ଅତ୍ୟଧିକ ସଚ୍ଚୋଟ ଏବଂ ଯାହା ଭାବନ୍ତି ତାହା ହିଁ କୁହନ୍ତି, ତେଣୁ ଅନ୍ୟମାନେ ସବୁବେଳେ ଜାଣନ୍ତି ଯେ ଆପଣଙ୍କ ସହ ସେମାନଙ୍କ ସମ୍ପର୍କ କିପରି। ଆପଣ ଶୀଘ୍ର କାମ କରନ୍ତି, ବିଫଳତାରୁ ଶୀଘ୍ର ଉଠି ଠିଆ ହୁଅନ୍ତି ଏବଂ କ୍ୱଚିତ୍ ଦୀର୍ଘ ସମୟ ପର୍ଯ୍ୟନ୍ତ ମନରେ ରାଗ ରଖନ୍ତି। ଆପଣଙ୍କ ଉତ୍ସାହ ସଂକ୍ରାମକ, ଏବଂ ଆପଣ ପ୍ରବେଶ କଲେ ନୀରସ ପରିବେଶ ମଧ୍ୟ ସଜୀବ ହୋଇଉଠେ। ଆପଣ ନିଜ ସମୟ ଦେବାରେ ଉଦାର ଏବଂ ଜଣେ ବନ୍ଧୁ କିମ୍ବା ଆପଣ ବିଶ୍ୱାସ କରୁଥିବା କୌଣସି ଉଦ୍ଦେଶ୍ୟ ପାଇଁ ଦୃଢ଼ ଭାବେ ଲଢ଼ନ୍ତି।</translation>
    </message>
    <message>
        <source>You may be arrogant and domineering. You like to have your own way and can grow impatient when others do not keep up with you. Your quick temper flares without warning, and you may say hurtful things in the heat of the moment that you soon forget but others remember for years. You tend to start many new projects with great energy and lose interest long before they are finished. You can be reckless, rushing into decisions without weighing the risks, and you do not like to be told that you were wrong. At times you put your own needs first and forget to ask how the people close to you are feeling.</source>
        <translation>ଆପଣ ଅହଂକାରୀ ଓ କର୍ତ୍ତୃତ୍ୱପରାୟଣ ହୋଇପାରନ୍ତି। ଆପଣ ନିଜ ଇଚ୍ଛାମତେ ଚଳିବାକୁ ଭଲ ପାଆନ୍ତି ଏବଂ ଅନ୍ୟମାନେ ଆପଣଙ୍କ ସହ ତାଳ ଦେଇ ନପାରିଲେ ଅଧୀର ହୋଇଯାଆନ୍ତି। ଆପଣଙ୍କ ରାଗ ହଠାତ୍ ଜଳିଉଠେ, ଏବଂ ଉତ୍ତେଜନା ମୁହୂର୍ତ୍ତରେ ଆପଣ ଏପରି କଟୁ କଥା କହିପାରନ୍ତି ଯାହା ଆପଣ ଶୀଘ୍ର ଭୁଲିଯାଆନ୍ତି କିନ୍ତୁ ଅନ୍ୟମାନେ ବର୍ଷ ବର୍ଷ ଧରି ମନେ ରଖନ୍ତି। ଆପଣ ଅନେକ ନୂଆ କାମ ବହୁତ ଉତ୍ସାହରେ ଆରମ୍ଭ କରନ୍ତି ଏବଂ ସେଗୁଡ଼ିକ ଶେଷ ହେବାର ବହୁ ପୂର୍ବରୁ ଆଗ୍ରହ ହରାଇବସନ୍ତି। ଆପଣ ହଠକାରୀ ହୋଇପାରନ୍ତି, ବିପଦ ନ ମାପି ଶୀଘ୍ର ନିଷ୍ପତ୍ତି ନେଇଯାଆନ୍ତି, ଏବଂ ଆପଣ ଭୁଲ ଥିଲେ ବୋଲି କେହି କହିଲେ ଆପଣଙ୍କୁ ଭଲ ଲାଗେ ନାହିଁ। ବେଳେବେଳେ ଆପଣ ନିଜ ଆବଶ୍ୟକତାକୁ ପ୍ରଥମେ ରଖନ୍ତି ଏବଂ ଆପଣଙ୍କ ନିକଟତମ ଲୋକମାନେ କିପରି ଅନୁଭବ କରୁଛନ୍ତି ତାହା ପଚାରିବାକୁ ଭୁଲିଯାଆନ୍ତି।</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>ବୃଷ</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>ପୃଥ୍ୱୀ</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>ସବୁଜ</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>ଶୁକ୍ରବାର</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>ପାନ୍ନା</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>ସ୍ଥିର</translation>
    </message>
    <message>
        <source>Capricorn, Virgo</source>
        <translation>ମକର, କନ୍ୟା</translation>
    </message>
    <message>
        <source>Audrey Hepburn, George Clooney, David Beckham, Karl Marx, Mark Zuckerberg</source>
        <translation>ଅଡ୍ରେ ହେପବର୍ନ, ଜର୍ଜ କ୍ଲୁନି, ଡେଭିଡ ବେକହାମ, କାର୍ଲ ମାର୍କ୍ସ, ମାର୍କ ଜୁକରବର୍ଗ</translation>
    </message>
    <message>
        <source>You are patient and enduring in nature. Once you set your heart on a goal, you work towards it steadily and do not give up when things get tough. You are dependable, and friends and colleagues know that a promise from you is kept. You value security and comfort, and you build your home into a warm and welcoming place where others like to spend time. You have a fine sense of beauty and enjoy good food, music, art and the simple pleasures of nature. You are practical with money and careful with your resources, so you are rarely unprepared. You are loyal and affectionate in love, and your calm presence steadies the people around you in difficult times. You think things through before you act, and your sound judgment is often sought by others.</source>
        <translation>ଆପଣ ସ୍ୱଭାବରେ ଧୈର୍ଯ୍ୟଶୀଳ ଓ ସହନଶୀଳ। ଥରେ କୌଣସି ଲକ୍ଷ୍ୟରେ ମନ ଦେଲେ, ଆପଣ ସ୍ଥିର ଭାବେ ସେଥିପାଇଁ କାମ କରନ୍ତି ଏବଂ ପରିସ୍ଥିତି କଠିନ ହେଲେ ମଧ୍ୟ ହାର ମାନନ୍ତି ନାହିଁ। ଆପଣ ଭରସାଯୋଗ୍ୟ, ଏବଂ ବନ୍ଧୁ ଓ ସହକର୍ମୀମାନେ ଜାଣନ୍ତି ଯେ ଆପଣ ଦେଇଥିବା ପ୍ରତିଶ୍ରୁତି ରକ୍ଷା ହୁଏ। ଆପଣ ସୁରକ୍ଷା ଓ ଆରାମକୁ ମହତ୍ତ୍ୱ ଦିଅନ୍ତି, ଏବଂ ନିଜ ଘରକୁ ଏକ ଉଷ୍ମ ଓ ଆତିଥ୍ୟପୂର୍ଣ୍ଣ ସ୍ଥାନରେ ପରିଣତ କରନ୍ତି ଯେଉଁଠି ଅନ୍ୟମାନେ ସମୟ ବିତାଇବାକୁ ଭଲ ପାଆନ୍ତି। ଆପଣଙ୍କର ସୂକ୍ଷ୍ମ ସୌନ୍ଦର୍ଯ୍ୟବୋଧ ଅଛି ଏବଂ ଆପଣ ଭଲ ଖାଦ୍ୟ, ସଙ୍ଗୀତ, କଳା ଓ ପ୍ରକୃତିର ସରଳ ଆନନ୍ଦ ଉପଭୋଗ କରନ୍ତି। ଆପଣ ଟଙ୍କା ପଇସାରେ ବ୍ୟାବହାରିକ ଏବଂ ନିଜ ସମ୍ବଳ ପ୍ରତି ସତର୍କ, ତେଣୁ ଆପଣ କ୍ୱଚିତ୍ ଅପ୍ରସ୍ତୁତ ରହନ୍ତି। ପ୍ରେମରେ ଆପଣ ବିଶ୍ୱସ୍ତ ଓ ସ୍ନେହଶୀଳ, ଏବଂ କଠିନ ସମୟରେ ଆପଣଙ୍କ ଶାନ୍ତ ଉପସ୍ଥିତି ଆଖପାଖର ଲୋକଙ୍କୁ ସ୍ଥିର ରଖେ। କାମ କରିବା ପୂର୍ବରୁ ଆପଣ ଭଲ ଭାବେ ଚିନ୍ତା କରନ୍ତି, ଏବଂ ଅନ୍ୟମାନେ ଅନେକ ସମୟରେ ଆପଣଙ୍କ ସୁବିଚାରିତ ମତ ଲୋଡ଼ନ୍ତି।</translation>
    </message>
    <message>
        <source>You are very stubborn and inflexible. Once you have made up your mind, it is almost impossible to change it, even when the facts are against you. You dislike change and may cling to old habits long after they have stopped serving you. You can be possessive of the people and things you love, and jealousy may easily creep in. At times you enjoy your comforts so much that you become lazy or overindulgent.</source>
        <translation>ଆପଣ ଅତି ହଠୀ ଓ ଅନମନୀୟ। ଥରେ ମନ ସ୍ଥିର କରିନେଲେ, ତଥ୍ୟ ଆପଣଙ୍କ ବିପକ୍ଷରେ ଥିଲେ ମଧ୍ୟ ତାହା ବଦଳାଇବା ପ୍ରାୟ ଅସମ୍ଭବ। ଆପଣ ପରିବର୍ତ୍ତନ ପସନ୍ଦ କରନ୍ତି ନାହିଁ ଏବଂ ପୁରୁଣା ଅଭ୍ୟାସ ଆଉ କାମରେ ନ ଆସିଲେ ମଧ୍ୟ ଦୀର୍ଘ ସମୟ ଧରି ସେଥିରେ ଲାଗି ରହିପାରନ୍ତି। ଆପଣ ଭଲ ପାଉଥିବା ଲୋକ ଓ ଜିନିଷ ପ୍ରତି ଅଧିକାରବୋଧୀ ହୋଇପାରନ୍ତି, ଏବଂ ସହଜରେ ଈର୍ଷା ମନରେ ପଶିଯାଇପାରେ। ବେଳେବେଳେ ଆପଣ ନିଜ ସୁଖସୁବିଧାକୁ ଏତେ ଉପଭୋଗ କରନ୍ତି ଯେ ଅଳସୁଆ କିମ୍ବା ଭୋଗବିଳାସୀ ହୋଇଯାଆନ୍ତି।</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>ମିଥୁନ</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>ବାୟୁ</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>ହଳଦିଆ</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>ବୁଧବାର</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>ଅକିକ</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>ଦ୍ୱିସ୍ୱଭାବ</translation>
    </message>
    <message>
        <source>Aquarius, Libra</source>
        <translation>କୁମ୍ଭ, ତୁଳା</translation>
    </message>
    <message>
        <source>Marilyn Monroe, John F. Kennedy, Angelina Jolie, Frank Lloyd Wright, Helena Bonham Carter</source>
        <translation>ମେରିଲିନ ମନରୋ, ଜନ ଏଫ. କେନେଡି, ଆଞ୍ଜେଲିନା ଜୋଲି, ଫ୍ରାଙ୍କ ଲଏଡ ରାଇଟ, ହେଲେନା ବନହାମ କାର୍ଟର</translation>
    </message>
    <message>
        <source>You are very adjusting in nature and have a gift for fitting in wherever life takes you. You are curious about everything, you learn quickly and you can talk easily with people from every walk of life. Your mind is sharp and lively, and you enjoy puzzles, books, games, news and ideas of every kind. You are witty and entertaining company, and your sense of humor brightens any gathering. You can handle several tasks at once and switch between them without losing the thread. You are a natural communicator, so writing, teaching, selling and speaking come easily to you. You stay young at heart whatever your age, and you are always ready to try a new place, a new skill or a new friendship. Your versatility makes you a great help in any team.</source>
        <translation>ଆପଣ ସ୍ୱଭାବରେ ଅତି ଖାପଖୁଆଇ ଚଳିବା ଲୋକ, ଏବଂ ଜୀବନ ଆପଣଙ୍କୁ ଯେଉଁଠିକୁ ନେଇଯାଉ, ସେଠାରେ ମିଶିଯିବାର ଗୁଣ ଆପଣଙ୍କଠାରେ ଅଛି। ଆପଣ ସବୁ ବିଷୟରେ ଜିଜ୍ଞାସୁ, ଶୀଘ୍ର ଶିଖନ୍ତି ଏବଂ ସବୁ ବର୍ଗର ଲୋକଙ୍କ ସହ ସହଜରେ କଥା ହୋଇପାରନ୍ତି। ଆପଣଙ୍କ ମନ ତୀକ୍ଷ୍ଣ ଓ ଚଞ୍ଚଳ, ଏବଂ ଆପଣ ପ୍ରହେଳିକା, ବହି, ଖେଳ, ଖବର ଓ ସବୁ ପ୍ରକାରର ଚିନ୍ତାଧାରା ଉପଭୋଗ କରନ୍ତି। ଆପଣ ରସିକ ଓ ମନୋରଞ୍ଜକ ସାଥୀ, ଏବଂ ଆପଣଙ୍କ ହାସ୍ୟରସ ଯେକୌଣସି ଆସରକୁ ଜମାଇଦିଏ। ଆପଣ ଏକାସାଙ୍ଗରେ ଅନେକ କାମ ସମ୍ଭାଳିପାରନ୍ତି ଏବଂ ସୂତ୍ର ନ ହରାଇ ଗୋଟିଏରୁ ଅନ୍ୟଟିକୁ ଯାଇପାରନ୍ତି। ଆପଣ ଜନ୍ମଗତ ଭାବେ ଭଲ ଯୋଗାଯୋଗକାରୀ, ତେଣୁ ଲେଖିବା, ଶିକ୍ଷାଦାନ, ବିକ୍ରି ଓ ଭାଷଣ ଆପଣଙ୍କ ପାଇଁ ସହଜ। ବୟସ ଯାହା ହେଉ ପଛେ ଆପଣଙ୍କ ମନ ସବୁବେଳେ ଯୁବା ରହେ, ଏବଂ ନୂଆ ସ୍ଥାନ, ନୂଆ କୌଶଳ କିମ୍ବା ନୂଆ ବନ୍ଧୁତା ଚେଷ୍ଟା କରିବାକୁ ଆପଣ ସବୁବେଳେ ପ୍ରସ୍ତୁତ। ଆପଣଙ୍କ ବହୁମୁଖୀ ପ୍ରତିଭା ଆପଣଙ୍କୁ ଯେକୌଣସି ଦଳରେ ବହୁତ ଉପଯୋଗୀ କରେ।</translation>
    </message>
    <message>
        <source>You are inconsistent in your performance. On one day you shine, and on the next your attention has drifted somewhere else. You get bored easily and may leave tasks half done when something more interesting comes along. You can be restless and nervous, and you find it hard to sit still or to settle on one course. Your quick tongue sometimes runs ahead of your thoughts, and you may gossip or exaggerate to make a story sound better. People may find you hard to pin down, because your opinions and plans change so often.</source>
        <translation>ଆପଣଙ୍କ କାମରେ ସ୍ଥିରତା ନଥାଏ। ଗୋଟିଏ ଦିନ ଆପଣ ଉଜ୍ଜ୍ୱଳ ପ୍ରଦର୍ଶନ କରନ୍ତି, ଆଉ ପରଦିନ ଆପଣଙ୍କ ଧ୍ୟାନ ଅନ୍ୟ କେଉଁଠି ଚାଲିଯାଇଥାଏ। ଆପଣ ସହଜରେ ବିରକ୍ତ ହୋଇଯାଆନ୍ତି ଏବଂ ଅଧିକ ଆକର୍ଷଣୀୟ କିଛି ଆସିଗଲେ କାମ ଅଧାରେ ଛାଡ଼ିଦେଇପାରନ୍ତି। ଆପଣ ଅସ୍ଥିର ଓ ବ୍ୟାକୁଳ ହୋଇପାରନ୍ତି, ଏବଂ ସ୍ଥିର ହୋଇ ବସିବା କିମ୍ବା ଗୋଟିଏ ପଥ ବାଛିବା ଆପଣଙ୍କ ପାଇଁ କଷ୍ଟକର। ଆପଣଙ୍କ ଚଞ୍ଚଳ ଜିଭ ବେଳେବେଳେ ଚିନ୍ତାଠାରୁ ଆଗରେ ଦୌଡ଼େ, ଏବଂ କାହାଣୀକୁ ଅଧିକ ରୋଚକ କରିବା ପାଇଁ ଆପଣ ଗପସପ କିମ୍ବା ଅତିରଞ୍ଜନ କରିପାରନ୍ତି। ଲୋକେ ଆପଣଙ୍କୁ ବୁଝିବା କଷ୍ଟକର ମନେ କରିପାରନ୍ତି, କାରଣ ଆପଣଙ୍କ ମତ ଓ ଯୋଜନା ବାରମ୍ବାର ବଦଳୁଥାଏ।</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>କର୍କଟ</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>ଜଳ</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>ଚନ୍ଦ୍ର</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>ରୂପେଲି</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>ମୁକ୍ତା</translation>
    </message>
    <message>
        <source>Pisces, Scorpio</source>
        <translation>ମୀନ, ବିଛା</translation>
    </message>
    <message>
        <source>Tom Hanks, Tom Cruise, Princess Diana, Frida Kahlo, Sylvester Stallone</source>
        <translation>ଟମ ହ୍ୟାଙ୍କସ, ଟମ କ୍ରୁଜ, ରାଜକୁମାରୀ ଡାଏନା, ଫ୍ରିଡା କାହଲୋ, ସିଲଭେଷ୍ଟର ଷ୍ଟାଲୋନ</translation>
    </message>
    <message>
        <source>You are very sensitive in nature and generally sense what others feel before they say a word. You are loving and protective, and your family and home mean more to you than anything else. You remember birthdays, cook for friends who are unwell and keep in touch with people long after others would have drifted away. You are loyal, and once someone has earned your trust you stand by them through thick and thin. Your imagination is rich, and you often have a talent for cooking, writing, music or anything that lets your feelings show. You have a very strong memory and a love of history, old photographs and family traditions. You are careful with money and like to save for a rainy day. Although you can seem shy at first, you have great inner strength, and you are at your best when someone you love needs your help. Your kindness makes people feel safe with you.</source>
        <translation>ଆପଣ ସ୍ୱଭାବରେ ଅତି ସମ୍ବେଦନଶୀଳ ଏବଂ ସାଧାରଣତଃ ଅନ୍ୟମାନେ କିଛି କହିବା ପୂର୍ବରୁ ହିଁ ସେମାନଙ୍କ ମନର ଭାବ ବୁଝିଯାଆନ୍ତି। ଆପଣ ସ୍ନେହୀ ଓ ରକ୍ଷାକାରୀ, ଏବଂ ଆପଣଙ୍କ ପାଇଁ ପରିବାର ଓ ଘର ଅନ୍ୟ ସବୁଠାରୁ ଅଧିକ ମୂଲ୍ୟବାନ। ଆପଣ ଜନ୍ମଦିନ ମନେ ରଖନ୍ତି, ଅସୁସ୍ଥ ବନ୍ଧୁଙ୍କ ପାଇଁ ରୋଷେଇ କରନ୍ତି ଏବଂ ଅନ୍ୟମାନେ ଦୂରେଇ ଯିବାର ବହୁ ଦିନ ପରେ ମଧ୍ୟ ଲୋକଙ୍କ ସହ ସମ୍ପର୍କ ରଖନ୍ତି। ଆପଣ ବିଶ୍ୱସ୍ତ, ଏବଂ ଥରେ କେହି ଆପଣଙ୍କ ବିଶ୍ୱାସ ଅର୍ଜନ କଲେ ସୁଖଦୁଃଖରେ ତାଙ୍କ ପାଖରେ ଠିଆ ହୁଅନ୍ତି। ଆପଣଙ୍କ କଳ୍ପନାଶକ୍ତି ସମୃଦ୍ଧ, ଏବଂ ରୋଷେଇ, ଲେଖା, ସଙ୍ଗୀତ କିମ୍ବା ଯେଉଁଥିରେ ଆପଣଙ୍କ ଭାବନା ପ୍ରକାଶ ପାଏ ସେଥିରେ ଅନେକ ସମୟରେ ଆପଣଙ୍କର ପ୍ରତିଭା ଥାଏ। ଆପଣଙ୍କ ସ୍ମରଣଶକ୍ତି ଅତି ପ୍ରଖର ଏବଂ ଇତିହାସ, ପୁରୁଣା ଫଟୋ ଓ ପାରିବାରିକ ପରମ୍ପରା ପ୍ରତି ଆପଣଙ୍କର ଅନୁରାଗ ଅଛି। ଆପଣ ଟଙ୍କା ପଇସାରେ ସାବଧାନ ଏବଂ ଦୁର୍ଦିନ ପାଇଁ ସଞ୍ଚୟ କରିବାକୁ ଭଲ ପାଆନ୍ତି। ଆରମ୍ଭରେ ଆପଣ ଲାଜକୁଳା ଲାଗିପାରନ୍ତି, କିନ୍ତୁ ଆପଣଙ୍କ ଭିତରେ ପ୍ରବଳ ମନୋବଳ ଅଛି, ଏବଂ ଆପଣଙ୍କ ପ୍ରିୟଜନଙ୍କୁ ସାହାଯ୍ୟର ଆବଶ୍ୟକତା ପଡ଼ିଲେ ଆପଣ ନିଜର ସର୍ବୋତ୍ତମ ରୂପରେ ଦେଖାଦିଅନ୍ତି। ଆପଣଙ୍କ ଦୟାଳୁତା ଲୋକଙ୍କୁ ଆପଣଙ୍କ ସହ ସୁରକ୍ଷିତ ଅନୁଭବ କରାଏ।</translation>
    </message>
    <message>
        <source>You are very moody and do not stand criticism well. Your feelings change like the tides, and the people around you cannot always tell which mood they will meet. You take even small remarks to heart and may brood over them for many days instead of speaking up. When you feel hurt, you retreat into your shell and go quiet, which leaves others guessing. You can be overprotective and clingy with those you love, and you may find it hard to let your children or friends make their own choices. You also tend to hold on to the past and find it difficult to forgive and forget.</source>
        <translation>ଆପଣଙ୍କ ମେଜାଜ ଅତି ପରିବର୍ତ୍ତନଶୀଳ ଏବଂ ଆପଣ ସମାଲୋଚନା ଭଲ ଭାବେ ସହିପାରନ୍ତି ନାହିଁ। ଆପଣଙ୍କ ଭାବନା ଜୁଆର-ଭଟ୍ଟା ପରି ବଦଳେ, ଏବଂ ଆଖପାଖର ଲୋକମାନେ ସବୁବେଳେ କହିପାରନ୍ତି ନାହିଁ ଯେ ସେମାନେ ଆପଣଙ୍କୁ କେଉଁ ମନୋଭାବରେ ପାଇବେ। ଛୋଟ ଛୋଟ କଥାକୁ ମଧ୍ୟ ଆପଣ ମନରେ ନେଇଯାଆନ୍ତି ଏବଂ ମନ ଖୋଲି କହିବା ବଦଳରେ ଅନେକ ଦିନ ଧରି ସେ ବିଷୟରେ ମନେ ମନେ ଘାଣ୍ଟୁଥାଆନ୍ତି। ଆଘାତ ପାଇଲେ ଆପଣ ନିଜ ଖୋଳ ଭିତରକୁ ପଶିଯାଆନ୍ତି ଓ ଚୁପ ହୋଇଯାଆନ୍ତି, ଫଳରେ ଅନ୍ୟମାନେ କେବଳ ଅନୁମାନ କରୁଥାଆନ୍ତି। ଆପଣ ପ୍ରିୟଜନଙ୍କ ପ୍ରତି ଅତ୍ୟଧିକ ସୁରକ୍ଷାପରାୟଣ ହୋଇପାରନ୍ତି ଓ ସେମାନଙ୍କୁ ଜାବୁଡ଼ି ଧରି ରଖନ୍ତି, ଏବଂ ଆପଣଙ୍କ ପିଲା କିମ୍ବା ବନ୍ଧୁମାନଙ୍କୁ ନିଜ ନିଷ୍ପତ୍ତି ନିଜେ ନେବାକୁ ଦେବା ଆପଣଙ୍କ ପାଇଁ କଷ୍ଟକର ହୋଇପାରେ। ଆପଣ ଅତୀତକୁ ମଧ୍ୟ ଧରି ରଖନ୍ତି ଏବଂ କ୍ଷମା କରି ଭୁଲିଯିବା ଆପଣଙ୍କ ପାଇଁ କଷ୍ଟକର।</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>ସିଂହ</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>ସୂର୍ଯ୍ୟ</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>ସୁନେଲି</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>ମାଣିକ୍ୟ</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>ମେଷ, ଧନୁ</translation>
    </message>
    <message>
        <source>Barack Obama, Madonna, Napoleon Bonaparte, Mick Jagger, Whitney Houston, Andy Warhol</source>
        <translation>ବରାକ ଓବାମା, ମ୍ୟାଡୋନା, ନେପୋଲିଅନ ବୋନାପାର୍ଟ, ମିକ ଜାଗର, ହ୍ୱିଟନି ହ୍ୟୁଷ୍ଟନ, ଆଣ୍ଡି ୱାରହୋଲ</translation>
    </message>
    <message>
        <source>You are leaders and have a magnetic personality. People notice you the moment you walk into a room, and you enjoy being at the center of things. You are warmhearted and generous, and you love to share your good fortune with friends and family. You are confident and proud, and you carry yourself with a natural dignity that others respect. When a group needs direction, you take charge and organize everyone with ease, and you are happy to take responsibility when things go wrong. You are creative and playful, with a flair for drama, fashion, art and performance. You are loyal to the people you love and protect them fiercely. Your optimism lifts the spirits of everyone around you, and you rarely stay down for long after a setback. You have big dreams and the energy and courage to chase them. You are honest and open, you dislike pettiness and you prefer to see the best in people. Praise inspires you to do even better, and your enthusiasm can turn an ordinary day into a celebration for all.</source>
        <translation>ଆପଣ ଜନ୍ମଗତ ନେତା ଏବଂ ଆପଣଙ୍କ ବ୍ୟକ୍ତିତ୍ୱ ଚୁମ୍ବକୀୟ। ଆପଣ କୋଠରିକୁ ପ୍ରବେଶ କରିବା ମାତ୍ରେ ଲୋକେ ଆପଣଙ୍କୁ ଲକ୍ଷ୍ୟ କରନ୍ତି, ଏବଂ ଆପଣ ସବୁ କଥାର କେନ୍ଦ୍ରରେ ରହିବାକୁ ଭଲ ପାଆନ୍ତି। ଆପଣ ଉଷ୍ମହୃଦୟ ଓ ଉଦାର, ଏବଂ ନିଜ ସୌଭାଗ୍ୟକୁ ବନ୍ଧୁ ଓ ପରିବାର ସହ ବାଣ୍ଟିବାକୁ ଭଲ ପାଆନ୍ତି। ଆପଣ ଆତ୍ମବିଶ୍ୱାସୀ ଓ ଗର୍ବିତ, ଏବଂ ଆପଣଙ୍କ ଚାଲିଚଳଣରେ ଏକ ସ୍ୱାଭାବିକ ମର୍ଯ୍ୟାଦା ଥାଏ ଯାହାକୁ ଅନ୍ୟମାନେ ସମ୍ମାନ କରନ୍ତି। କୌଣସି ଦଳକୁ ଦିଗଦର୍ଶନ ଦରକାର ହେଲେ ଆପଣ ଦାୟିତ୍ୱ ନେଇ ସହଜରେ ସମସ୍ତଙ୍କୁ ସଂଗଠିତ କରନ୍ତି, ଏବଂ କିଛି ଭୁଲ ହେଲେ ଖୁସିରେ ଦାୟିତ୍ୱ ଗ୍ରହଣ କରନ୍ତି। ଆପଣ ସୃଜନଶୀଳ ଓ ଆମୋଦପ୍ରିୟ, ଏବଂ ନାଟକ, ଫ୍ୟାସନ, କଳା ଓ ପ୍ରଦର୍ଶନରେ ଆପଣଙ୍କର ସ୍ୱତନ୍ତ୍ର ଦକ୍ଷତା ଅଛି। ଆପଣ ପ୍ରିୟଜନଙ୍କ ପ୍ରତି ବିଶ୍ୱସ୍ତ ଏବଂ ପ୍ରବଳ ଭାବେ ସେମାନଙ୍କୁ ରକ୍ଷା କରନ୍ତି। ଆପଣଙ୍କ ଆଶାବାଦ ଆଖପାଖର ସମସ୍ତଙ୍କ ମନୋବଳ ବଢ଼ାଏ, ଏବଂ ବିଫଳତା ପରେ ଆପଣ କ୍ୱଚିତ୍ ଦୀର୍ଘ ସମୟ ନିରାଶ ରହନ୍ତି। ଆପଣଙ୍କର ବଡ଼ ସ୍ୱପ୍ନ ଅଛି ଏବଂ ସେଗୁଡ଼ିକ ପଛରେ ଦୌଡ଼ିବାର ଶକ୍ତି ଓ ସାହସ ମଧ୍ୟ ଅଛି। ଆପଣ ସଚ୍ଚୋଟ ଓ ଖୋଲା ମନର, କ୍ଷୁଦ୍ରତାକୁ ନାପସନ୍ଦ କରନ୍ତି ଏବଂ ଲୋକଙ୍କ ଭଲ ଦିଗ ଦେଖିବାକୁ ପସନ୍ଦ କରନ୍ତି। ପ୍ରଶଂସା ଆପଣଙ୍କୁ ଆହୁରି ଭଲ କରିବାକୁ ପ୍ରେରଣା ଦିଏ, ଏବଂ ଆପଣଙ୍କ ଉତ୍ସାହ ଏକ ସାଧାରଣ ଦିନକୁ ସମସ୍ତଙ୍କ ପାଇଁ ଉତ୍ସବରେ ପରିଣତ କରିପାରେ।</translation>
    </message>
    <message>
        <source>You have a violent temper. When your pride is wounded, you can roar with anger and say things that are hard to take back. You love attention and may sulk when someone else is in the spotlight. You can be vain and bossy, and you may expect others to follow your lead without question. You find it very hard to admit a mistake, and criticism stings you more than you like to show. At times you spend too freely on luxuries to impress others. You can be arrogant and may look down on people you think are beneath you. Your need for admiration can make you easy prey for flatterers, and you may ignore sound advice from those who are honest with you.</source>
        <translation>ଆପଣଙ୍କ ରାଗ ଅତି ଉଗ୍ର। ଆପଣଙ୍କ ଆତ୍ମସମ୍ମାନରେ ଆଘାତ ଲାଗିଲେ ଆପଣ କ୍ରୋଧରେ ଗର୍ଜି ଉଠିପାରନ୍ତି ଏବଂ ଏପରି କଥା କହିପାରନ୍ତି ଯାହା ଫେରାଇନେବା କଷ୍ଟକର। ଆପଣ ଧ୍ୟାନ ଆକର୍ଷଣ କରିବାକୁ ଭଲ ପାଆନ୍ତି ଏବଂ ଅନ୍ୟ କେହି ଚର୍ଚ୍ଚାର କେନ୍ଦ୍ରରେ ରହିଲେ ଅଭିମାନ କରିପାରନ୍ତି। ଆପଣ ଆଡ଼ମ୍ବରପ୍ରିୟ ଓ ହୁକୁମ ଚଳାଉଥିବା ହୋଇପାରନ୍ତି, ଏବଂ ଅନ୍ୟମାନେ ବିନା ପ୍ରଶ୍ନରେ ଆପଣଙ୍କୁ ଅନୁସରଣ କରିବେ ବୋଲି ଆଶା କରିପାରନ୍ତି। ଭୁଲ ସ୍ୱୀକାର କରିବା ଆପଣଙ୍କ ପାଇଁ ଅତି କଷ୍ଟକର, ଏବଂ ସମାଲୋଚନା ଆପଣଙ୍କୁ ଯେତିକି ଦେଖାନ୍ତି ତାଠାରୁ ଅଧିକ ବାଧେ। ବେଳେବେଳେ ଅନ୍ୟମାନଙ୍କୁ ପ୍ରଭାବିତ କରିବା ପାଇଁ ଆପଣ ବିଳାସ ଉପରେ ଅତ୍ୟଧିକ ଖର୍ଚ୍ଚ କରନ୍ତି। ଆପଣ ଅହଂକାରୀ ହୋଇପାରନ୍ତି ଏବଂ ଯେଉଁମାନଙ୍କୁ ନିଜଠାରୁ ନିମ୍ନ ମନେ କରନ୍ତି ସେମାନଙ୍କୁ ହୀନ ଦୃଷ୍ଟିରେ ଦେଖିପାରନ୍ତି। ପ୍ରଶଂସାର ଆବଶ୍ୟକତା ଆପଣଙ୍କୁ ଚାଟୁକାରଙ୍କ ସହଜ ଶିକାର କରିପାରେ, ଏବଂ ଆପଣଙ୍କ ପ୍ରତି ସଚ୍ଚୋଟ ଲୋକଙ୍କ ଉଚିତ ପରାମର୍ଶକୁ ଆପଣ ଅଣଦେଖା କରିପାରନ୍ତି।</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>କନ୍ୟା</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>ନୀଳ</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>ନୀଳା</translation>
    </message>
    <message>
        <source>Capricorn, Taurus</source>
        <translation>ମକର, ବୃଷ</translation>
    </message>
    <message>
        <source>Michael Jackson, Freddie Mercury, Keanu Reeves, Sean Connery, Warren Buffett</source>
        <translation>ମାଇକେଲ ଜ୍ୟାକସନ, ଫ୍ରେଡି ମର୍କ୍ୟୁରି, କିଆନୁ ରିଭସ, ସନ କନେରି, ୱାରେନ ବଫେଟ</translation>
    </message>
    <message>
        <source>You are very modest by nature. You do your work quietly and very well, and you seldom ask for praise. You have a sharp eye for detail and notice the small errors that others miss. You are practical, organized and reliable, and you like to plan ahead so that nothing is left to chance. You enjoy being useful and are always ready to help a friend solve a problem. You care about health, cleanliness and order, and your home and desk are always tidy. Your clear mind and good judgment make others value your advice.</source>
        <translation>ଆପଣ ସ୍ୱଭାବରେ ଅତି ବିନମ୍ର। ଆପଣ ଚୁପଚାପ ଓ ଅତି ଭଲ ଭାବେ ନିଜ କାମ କରନ୍ତି, ଏବଂ କ୍ୱଚିତ୍ ପ୍ରଶଂସା ଆଶା କରନ୍ତି। ଛୋଟ ଛୋଟ କଥା ଉପରେ ଆପଣଙ୍କ ଦୃଷ୍ଟି ତୀକ୍ଷ୍ଣ ଏବଂ ଅନ୍ୟମାନେ ଲକ୍ଷ୍ୟ କରୁନଥିବା ଛୋଟ ଭୁଲ ଆପଣ ଧରିପାରନ୍ତି। ଆପଣ ବ୍ୟାବହାରିକ, ସୁବ୍ୟବସ୍ଥିତ ଓ ନିର୍ଭରଯୋଗ୍ୟ, ଏବଂ କିଛି ଭାଗ୍ୟ ଭରସାରେ ନ ରହୁ ବୋଲି ଆଗରୁ ଯୋଜନା କରିବାକୁ ଭଲ ପାଆନ୍ତି। ଅନ୍ୟର ଉପକାରରେ ଆସିବାକୁ ଆପଣ ଭଲ ପାଆନ୍ତି ଏବଂ ବନ୍ଧୁଙ୍କ ସମସ୍ୟା ସମାଧାନରେ ସାହାଯ୍ୟ କରିବାକୁ ସବୁବେଳେ ପ୍ରସ୍ତୁତ। ଆପଣ ସ୍ୱାସ୍ଥ୍ୟ, ପରିଷ୍କାର-ପରିଚ୍ଛନ୍ନତା ଓ ଶୃଙ୍ଖଳା ପ୍ରତି ଯତ୍ନଶୀଳ, ଏବଂ ଆପଣଙ୍କ ଘର ଓ ଟେବୁଲ ସବୁବେଳେ ସଜାସୁଜା ରହେ। ଆପଣଙ୍କ ସ୍ପଷ୍ଟ ମନ ଓ ଭଲ ବିଚାରଶକ୍ତି ଯୋଗୁଁ ଅନ୍ୟମାନେ ଆପଣଙ୍କ ପରାମର୍ଶକୁ ମୂଲ୍ୟ ଦିଅନ୍ତି।</translation>
    </message>
    <message>
        <source>Your need for neatness may make them fussy and hard to please. You can be overcritical of yourself and others, pointing out small faults when a kind word would help more. You worry a great deal, often about things that never happen. You find it hard to relax until every detail is right, and you may fuss too much over your health.</source>
        <translation>ସଫାସୁତୁରା ପ୍ରତି ଆପଣଙ୍କ ଆଗ୍ରହ ଆପଣଙ୍କୁ ଖୁଣ ଧରୁଥିବା ଓ ସହଜରେ ସନ୍ତୁଷ୍ଟ ନହେଉଥିବା ଲୋକ କରିପାରେ। ଆପଣ ନିଜ ଓ ଅନ୍ୟମାନଙ୍କ ପ୍ରତି ଅତ୍ୟଧିକ ସମାଲୋଚନାପ୍ରବଣ ହୋଇପାରନ୍ତି, ଯେତେବେଳେ ଗୋଟିଏ ମିଠା କଥା ଅଧିକ ସାହାଯ୍ୟ କରନ୍ତା ସେତେବେଳେ ମଧ୍ୟ ଛୋଟ ଛୋଟ ତ୍ରୁଟି ଦେଖାଇଦିଅନ୍ତି। ଆପଣ ବହୁତ ଚିନ୍ତା କରନ୍ତି, ଅନେକ ସମୟରେ ଏପରି କଥା ପାଇଁ ଯାହା କେବେ ଘଟେ ନାହିଁ। ପ୍ରତ୍ୟେକ ଛୋଟ କଥା ଠିକ ନହେବା ପର୍ଯ୍ୟନ୍ତ ଆପଣ ନିଶ୍ଚିନ୍ତ ହୋଇପାରନ୍ତି ନାହିଁ, ଏବଂ ନିଜ ସ୍ୱାସ୍ଥ୍ୟ ନେଇ ଆପଣ ଅତ୍ୟଧିକ ଚିନ୍ତିତ ହୋଇପାରନ୍ତି।</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>ତୁଳା</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>ଓପାଲ</translation>
    </message>
    <message>
        <source>Aquarius, Gemini</source>
        <translation>କୁମ୍ଭ, ମିଥୁନ</translation>
    </message>
    <message>
        <source>Mahatma Gandhi, John Lennon, Serena Williams, Oscar Wilde, Margaret Thatcher</source>
        <translation>ମହାତ୍ମା ଗାନ୍ଧୀ, ଜନ ଲେନନ, ସେରେନା ୱିଲିୟମସ, ଅସ୍କାର ୱାଇଲଡ, ମାର୍ଗାରେଟ ଥାଚର</translation>
    </message>
    <message>
        <source>You are highly diplomatic individuals. You have a gift for seeing both sides of a question, and you can calm a quarrel with a few well-chosen words. You love peace, harmony and fairness, and you cannot bear to see anyone treated unjustly. You are charming and sociable, and you make new friends easily wherever you go. You have refined taste and a strong sense of beauty, so art, music, design and fashion bring you real joy. You are romantic at heart and believe in true partnership, giving as much as you receive. You are gracious, polite and thoughtful, and people feel at ease in your company. You work best with others, and your talent for cooperation makes you a valued partner in love, friendship and business.</source>
        <translation>ଆପଣ ଅତି କୂଟନୈତିକ ବ୍ୟକ୍ତି। କୌଣସି ପ୍ରଶ୍ନର ଦୁଇ ପକ୍ଷ ଦେଖିବାର କ୍ଷମତା ଆପଣଙ୍କଠାରେ ଅଛି, ଏବଂ କିଛି ସୁଚିନ୍ତିତ ଶବ୍ଦରେ ଆପଣ ଏକ କଳହକୁ ଶାନ୍ତ କରିପାରନ୍ତି। ଆପଣ ଶାନ୍ତି, ସଦ୍ଭାବ ଓ ନ୍ୟାୟକୁ ଭଲ ପାଆନ୍ତି, ଏବଂ କାହା ପ୍ରତି ଅନ୍ୟାୟ ହେବା ଦେଖି ସହିପାରନ୍ତି ନାହିଁ। ଆପଣ ମନୋହର ଓ ମିଳାମିଶା ସ୍ୱଭାବର, ଏବଂ ଯେଉଁଠିକୁ ଯାଆନ୍ତି ସେଠାରେ ସହଜରେ ନୂଆ ବନ୍ଧୁ କରନ୍ତି। ଆପଣଙ୍କ ରୁଚି ପରିମାର୍ଜିତ ଓ ସୌନ୍ଦର୍ଯ୍ୟବୋଧ ପ୍ରଖର, ତେଣୁ କଳା, ସଙ୍ଗୀତ, ଡିଜାଇନ ଓ ଫ୍ୟାସନ ଆପଣଙ୍କୁ ପ୍ରକୃତ ଆନନ୍ଦ ଦିଏ। ଆପଣ ମନରେ ରୋମାଣ୍ଟିକ ଏବଂ ପ୍ରକୃତ ସହଭାଗିତାରେ ବିଶ୍ୱାସ କରନ୍ତି, ଯେତିକି ପାଆନ୍ତି ସେତିକି ଦିଅନ୍ତି। ଆପଣ ଶାଳୀନ, ଭଦ୍ର ଓ ବିଚାରଶୀଳ, ଏବଂ ଆପଣଙ୍କ ସାଙ୍ଗରେ ଲୋକେ ସହଜ ଅନୁଭବ କରନ୍ତି। ଅନ୍ୟମାନଙ୍କ ସହ ମିଶି ଆପଣ ସବୁଠାରୁ ଭଲ କାମ କରନ୍ତି, ଏବଂ ସହଯୋଗର ପ୍ରତିଭା ଆପଣଙ୍କୁ ପ୍ରେମ, ବନ୍ଧୁତା ଓ ବ୍ୟବସାୟରେ ଜଣେ ମୂଲ୍ୟବାନ ସାଥୀ କରେ।</translation>
    </message>
    <message>
        <source>You cannot take make decisions for themselves. You weigh every choice for so long that the moment to act may pass you by. You dislike conflict so much that you may agree with everyone just to keep the peace, even when you feel differently. You can be easily influenced and may depend too much on the good opinion of others. At times you may seem vain or superficial.</source>
        <translation>ଆପଣ ନିଜ ପାଇଁ ନିଷ୍ପତ୍ତି ନେଇପାରନ୍ତି ନାହିଁ। ଆପଣ ପ୍ରତ୍ୟେକ ବିକଳ୍ପକୁ ଏତେ ସମୟ ଧରି ତଉଲନ୍ତି ଯେ କାମ କରିବାର ସୁଯୋଗ ହାତଛଡ଼ା ହୋଇଯାଇପାରେ। ଆପଣ ବିବାଦକୁ ଏତେ ନାପସନ୍ଦ କରନ୍ତି ଯେ ମନରେ ଭିନ୍ନ ମତ ଥିଲେ ମଧ୍ୟ କେବଳ ଶାନ୍ତି ରକ୍ଷା ପାଇଁ ସମସ୍ତଙ୍କ ସହ ସହମତ ହୋଇଯାଇପାରନ୍ତି। ଆପଣ ସହଜରେ ପ୍ରଭାବିତ ହୋଇପାରନ୍ତି ଏବଂ ଅନ୍ୟମାନଙ୍କ ଭଲ ମତ ଉପରେ ଅତ୍ୟଧିକ ନିର୍ଭର କରିପାରନ୍ତି। ବେଳେବେଳେ ଆପଣ ଆଡ଼ମ୍ବରପ୍ରିୟ କିମ୍ବା ଅଗଭୀର ଲାଗିପାରନ୍ତି।</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>ବିଛା</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>ପ୍ଲୁଟୋ ଓ ମଙ୍ଗଳ</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>ମେରୁନ ଓ କଳା</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>ଟୋପାଜ</translation>
    </message>
    <message>
        <source>Cancer, Pisces</source>
        <translation>କର୍କଟ, ମୀନ</translation>
    </message>
    <message>
        <source>Pablo Picasso, Bill Gates, Leonardo DiCaprio, Julia Roberts, Hillary Clinton</source>
        <translation>ପାବଲୋ ପିକାସୋ, ବିଲ ଗେଟସ, ଲିଓନାର୍ଡୋ ଡିକାପ୍ରିଓ, ଜୁଲିଆ ରବର୍ଟସ, ହିଲାରି କ୍ଲିଣ୍ଟନ</translation>
    </message>
    <message>
        <source>You are intense and passionate in everything you do. When you commit to a goal, a friend or a partner, you give it your whole heart. You are determined and resourceful, and obstacles only make you more resolved to succeed. You have sharp instincts and can see through pretense, so people find it hard to hide the truth from you. You are loyal and protective, and you never forget kindness. You keep secrets faithfully, which is why others trust you with their deepest worries. You are wonderfully resilient and can rebuild your life after a loss that would defeat others. Your magnetic charm and quiet confidence draw many people to you. You are brave in a crisis and stay calm when others panic.</source>
        <translation>ଆପଣ ଯାହା ବି କରନ୍ତି ସେଥିରେ ପୂର୍ଣ୍ଣ ତନ୍ମୟତା ଓ ଆବେଗ ଦେଖାନ୍ତି। ଯେତେବେଳେ ଆପଣ କୌଣସି ଲକ୍ଷ୍ୟ, ବନ୍ଧୁ କିମ୍ବା ସାଥୀ ପ୍ରତି ପ୍ରତିବଦ୍ଧ ହୁଅନ୍ତି, ସେଥିରେ ସମ୍ପୂର୍ଣ୍ଣ ହୃଦୟ ଦିଅନ୍ତି। ଆପଣ ଦୃଢ଼ସଙ୍କଳ୍ପ ଓ ଉପାୟକୁଶଳ, ଏବଂ ବାଧା ଆପଣଙ୍କ ସଫଳ ହେବାର ସଂକଳ୍ପକୁ ଆହୁରି ଦୃଢ଼ କରେ। ଆପଣଙ୍କ ସହଜାତ ବୋଧ ତୀକ୍ଷ୍ଣ ଏବଂ ଆପଣ ଛଳନା ଧରିପାରନ୍ତି, ତେଣୁ ଲୋକଙ୍କ ପାଇଁ ଆପଣଙ୍କଠାରୁ ସତ ଲୁଚାଇବା କଷ୍ଟକର। ଆପଣ ବିଶ୍ୱସ୍ତ ଓ ରକ୍ଷାକାରୀ, ଏବଂ କାହାର ଉପକାର କେବେ ଭୁଲନ୍ତି ନାହିଁ। ଆପଣ ନିଷ୍ଠାର ସହ ଗୋପନୀୟତା ରକ୍ଷା କରନ୍ତି, ସେଥିପାଇଁ ଅନ୍ୟମାନେ ନିଜର ଗଭୀରତମ ଚିନ୍ତା ଆପଣଙ୍କୁ ଭରସା କରି କହନ୍ତି। ଆପଣ ଅଦ୍ଭୁତ ଭାବେ ଦୃଢ଼ ଏବଂ ଏପରି କ୍ଷତି ପରେ ମଧ୍ୟ ନିଜ ଜୀବନକୁ ପୁଣି ଗଢ଼ିପାରନ୍ତି ଯାହା ଅନ୍ୟମାନଙ୍କୁ ଭାଙ୍ଗିଦିଅନ୍ତା। ଆପଣଙ୍କ ଚୁମ୍ବକୀୟ ଆକର୍ଷଣ ଓ ଶାନ୍ତ ଆତ୍ମବିଶ୍ୱାସ ଅନେକ ଲୋକଙ୍କୁ ଆପଣଙ୍କ ପାଖକୁ ଟାଣିଆଣେ। ସଙ୍କଟରେ ଆପଣ ସାହସୀ ଏବଂ ଅନ୍ୟମାନେ ଆତଙ୍କିତ ହେଲେ ମଧ୍ୟ ଆପଣ ଶାନ୍ତ ରହନ୍ତି।</translation>
    </message>
    <message>
        <source>Your bluntness may hurt a lot of people. You say exactly what you think, and you do not always notice the wounds you leave behind. You can be fiercely jealous and possessive, and you find it hard to trust others fully. When someone crosses you, you may hold a grudge for years and wait for the chance to get even. You tend to be secretive and suspicious, keeping your own feelings hidden while probing into the feelings of others. Your strong will can sometimes turn into a need to control every situation.</source>
        <translation>ଆପଣଙ୍କ ମୁହଁଫଟା ସ୍ୱଭାବ ଅନେକ ଲୋକଙ୍କୁ ଆଘାତ ଦେଇପାରେ। ଆପଣ ଯାହା ଭାବନ୍ତି ଠିକ ତାହା ହିଁ କୁହନ୍ତି, ଏବଂ ଆପଣ ଦେଇଥିବା ଆଘାତ ସବୁବେଳେ ଲକ୍ଷ୍ୟ କରନ୍ତି ନାହିଁ। ଆପଣ ଅତ୍ୟଧିକ ଈର୍ଷାଳୁ ଓ ଅଧିକାରବୋଧୀ ହୋଇପାରନ୍ତି, ଏବଂ ଅନ୍ୟମାନଙ୍କୁ ସମ୍ପୂର୍ଣ୍ଣ ବିଶ୍ୱାସ କରିବା ଆପଣଙ୍କ ପାଇଁ କଷ୍ଟକର। କେହି ଆପଣଙ୍କ ବିରୋଧ କଲେ, ଆପଣ ବର୍ଷ ବର୍ଷ ଧରି ମନରେ ଶତ୍ରୁତା ପୋଷି ପ୍ରତିଶୋଧର ସୁଯୋଗ ଅପେକ୍ଷା କରିପାରନ୍ତି। ଆପଣ ଗୋପନପ୍ରିୟ ଓ ସନ୍ଦେହୀ, ନିଜ ଭାବନା ଲୁଚାଇ ରଖି ଅନ୍ୟମାନଙ୍କ ଭାବନା ଖୋଳତାଡ଼ କରନ୍ତି। ଆପଣଙ୍କ ଦୃଢ଼ ଇଚ୍ଛାଶକ୍ତି ବେଳେବେଳେ ପ୍ରତ୍ୟେକ ପରିସ୍ଥିତିକୁ ନିୟନ୍ତ୍ରଣ କରିବାର ଜିଦରେ ପରିଣତ ହୋଇପାରେ।</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>ଧନୁ</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>ବାଇଗଣୀ</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>ଗୁରୁବାର</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>ଫିରୋଜା</translation>
    </message>
    <message>
        <source>Aries, Leo</source>
        <translation>ମେଷ, ସିଂହ</translation>
    </message>
    <message>
        <source>Walt Disney, Winston Churchill, Mark Twain, Taylor Swift, Frank Sinatra, Jimi Hendrix, Emily Dickinson</source>
        <translation>ୱାଲ୍ଟ ଡିଜନି, ୱିନଷ୍ଟନ ଚର୍ଚ୍ଚିଲ, ମାର୍କ ଟ୍ୱେନ, ଟେଲର ସୁଇଫ୍ଟ, ଫ୍ରାଙ୍କ ସିନାଟ୍ରା, ଜିମି ହେଣ୍ଡ୍ରିକ୍ସ, ଏମିଲି ଡିକିନସନ</translation>
    </message>
    <message>
        <source>You are a happy go lucky lot who believe that tomorrow will be even better than today. You are cheerful, optimistic and full of fun, and your laughter is easy to catch. You love freedom and adventure, and you would rather travel to a new country than sit quietly at home. You are curious about other cultures, religions and ideas, and you enjoy learning for its own sake. You are honest and frank, and people value your straight answers. You are generous and broad-minded, and you accept others as they are without trying to change them. You have a strong sense of justice and will speak up when something is wrong. Sport, music, the outdoors and animals often bring you great happiness. You make new friends quickly, and your enthusiasm inspires others to aim higher. Even when luck turns against you, you pick yourself up, smile and move on to the next great adventure.</source>
        <translation>ଆପଣ ନିଶ୍ଚିନ୍ତ ଓ ହସଖୁସି ଲୋକ, ଯେଉଁମାନେ ବିଶ୍ୱାସ କରନ୍ତି ଯେ ଆସନ୍ତାକାଲି ଆଜିଠାରୁ ଆହୁରି ଭଲ ହେବ। ଆପଣ ପ୍ରଫୁଲ୍ଲ, ଆଶାବାଦୀ ଓ ଆମୋଦରେ ଭରପୂର, ଏବଂ ଆପଣଙ୍କ ହସ ସହଜରେ ଅନ୍ୟମାନଙ୍କୁ ଛୁଇଁଯାଏ। ଆପଣ ସ୍ୱାଧୀନତା ଓ ଦୁଃସାହସିକ ଅଭିଯାନକୁ ଭଲ ପାଆନ୍ତି, ଏବଂ ଘରେ ଚୁପଚାପ ବସିବା ଅପେକ୍ଷା ନୂଆ ଦେଶ ବୁଲିବାକୁ ପସନ୍ଦ କରନ୍ତି। ଅନ୍ୟ ସଂସ୍କୃତି, ଧର୍ମ ଓ ଚିନ୍ତାଧାରା ବିଷୟରେ ଆପଣ ଜିଜ୍ଞାସୁ, ଏବଂ କେବଳ ଶିଖିବାର ଆନନ୍ଦ ପାଇଁ ଶିଖିବାକୁ ଭଲ ପାଆନ୍ତି। ଆପଣ ସଚ୍ଚୋଟ ଓ ସ୍ପଷ୍ଟବାଦୀ, ଏବଂ ଲୋକେ ଆପଣଙ୍କ ସିଧାସଳଖ ଉତ୍ତରକୁ ମୂଲ୍ୟ ଦିଅନ୍ତି। ଆପଣ ଦାନଶୀଳ ଓ ଉଦାରମନା, ଏବଂ ଅନ୍ୟମାନଙ୍କୁ ବଦଳାଇବାକୁ ଚେଷ୍ଟା ନକରି ସେମାନେ ଯେମିତି ସେମିତି ଗ୍ରହଣ କରନ୍ତି। ଆପଣଙ୍କ ନ୍ୟାୟବୋଧ ପ୍ରବଳ ଏବଂ କିଛି ଭୁଲ ହେଉଥିଲେ ଆପଣ ସ୍ୱର ଉଠାନ୍ତି। ଖେଳ, ସଙ୍ଗୀତ, ଖୋଲା ପ୍ରକୃତି ଓ ପଶୁପକ୍ଷୀ ଅନେକ ସମୟରେ ଆପଣଙ୍କୁ ବହୁତ ଆନନ୍ଦ ଦିଅନ୍ତି। ଆପଣ ଶୀଘ୍ର ନୂଆ ବନ୍ଧୁ କରନ୍ତି, ଏବଂ ଆପଣଙ୍କ ଉତ୍ସାହ ଅନ୍ୟମାନଙ୍କୁ ଉଚ୍ଚ ଲକ୍ଷ୍ୟ ରଖିବାକୁ ପ୍ରେରଣା ଦିଏ। ଭାଗ୍ୟ ବିପକ୍ଷରେ ଗଲେ ମଧ୍ୟ ଆପଣ ପୁଣି ଉଠି ଠିଆ ହୁଅନ୍ତି, ହସନ୍ତି ଏବଂ ପରବର୍ତ୍ତୀ ମହାନ ଅଭିଯାନ ଆଡ଼କୁ ଆଗେଇ ଯାଆନ୍ତି।</translation>
    </message>
    <message>
        <source>You may be too outspoken for your own good. You often blurt out the truth without thinking how it will land, and you may hurt someone you care about. You can be restless and careless, promising much more than you can deliver. You dislike routine and commitment, so you may walk away when things become serious. At times you take needless risks with your money, health or safety.</source>
        <translation>ଆପଣ ଏତେ ସ୍ପଷ୍ଟବାଦୀ ହୋଇପାରନ୍ତି ଯେ ତାହା ଆପଣଙ୍କ ନିଜ ପାଇଁ ହିଁ କ୍ଷତିକାରକ ହୁଏ। ଆପଣ ଅନେକ ସମୟରେ ଏହାର ପ୍ରଭାବ କ’ଣ ହେବ ନ ଭାବି ସତ କଥା କହିପକାନ୍ତି, ଏବଂ ଆପଣ ଯାହାକୁ ଭଲ ପାଆନ୍ତି ତାଙ୍କୁ ଆଘାତ ଦେଇପାରନ୍ତି। ଆପଣ ଅସ୍ଥିର ଓ ଅସାବଧାନ ହୋଇପାରନ୍ତି, ଏବଂ ଯେତିକି ପୂରଣ କରିପାରିବେ ତାଠାରୁ ବହୁତ ଅଧିକ ପ୍ରତିଶ୍ରୁତି ଦେଇପାରନ୍ତି। ଆପଣ ବନ୍ଧାବନ୍ଧା ନିତିଦିନିଆ କାମ ଓ ପ୍ରତିବଦ୍ଧତାକୁ ନାପସନ୍ଦ କରନ୍ତି, ତେଣୁ କଥା ଗମ୍ଭୀର ହେଲେ ଆପଣ ଦୂରେଇ ଯାଇପାରନ୍ତି। ବେଳେବେଳେ ଆପଣ ନିଜ ଟଙ୍କା, ସ୍ୱାସ୍ଥ୍ୟ କିମ୍ବା ସୁରକ୍ଷା ନେଇ ଅନାବଶ୍ୟକ ବିପଦ ମୁଣ୍ଡାଇ ନିଅନ୍ତି।</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>ମକର</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>ମାଟିଆ</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>ଶନିବାର</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>ରକ୍ତମଣି</translation>
    </message>
    <message>
        <source>Taurus, Virgo</source>
        <translation>ବୃଷ, କନ୍ୟା</translation>
    </message>
    <message>
        <source>Martin Luther King Jr., Elvis Presley, Stephen Hawking, David Bowie, J. R. R. Tolkien, Mel Gibson, Tiger Woods</source>
        <translation>ମାର୍ଟିନ ଲୁଥର କିଙ୍ଗ ଜୁନିୟର, ଏଲଭିସ ପ୍ରେସଲି, ଷ୍ଟିଫେନ ହକିଂ, ଡେଭିଡ ବୋଇ, ଜେ. ଆର. ଆର. ଟୋଲକିନ, ମେଲ ଗିବସନ, ଟାଇଗର ଉଡସ</translation>
    </message>
    <message>
        <source>You are people with a traditional frame of mind who respect family, duty and the wisdom of experience. You are ambitious and hardworking, and you climb steadily toward your goals one step at a time. You are persevering and focused, and you do not expect success to come without effort. You are practical and responsible, so others often turn to you first to manage money, plans and people. You keep your word and take your commitments very seriously. Your dry sense of humor surprises those who know you only from a distance. You grow more relaxed and confident with age, and your later years are often your happiest. You are loyal to the few close friends you choose with care, and you build lasting things that others can rely on.</source>
        <translation>ଆପଣ ପାରମ୍ପରିକ ମାନସିକତାର ଲୋକ, ଯେଉଁମାନେ ପରିବାର, କର୍ତ୍ତବ୍ୟ ଓ ଅଭିଜ୍ଞତାର ଜ୍ଞାନକୁ ସମ୍ମାନ କରନ୍ତି। ଆପଣ ଉଚ୍ଚାଭିଳାଷୀ ଓ ପରିଶ୍ରମୀ, ଏବଂ ପାହାଚ ପରେ ପାହାଚ ସ୍ଥିର ଭାବେ ନିଜ ଲକ୍ଷ୍ୟ ଆଡ଼କୁ ଆଗେଇ ଚାଲନ୍ତି। ଆପଣ ଅଧ୍ୟବସାୟୀ ଓ ଏକାଗ୍ର, ଏବଂ ପରିଶ୍ରମ ବିନା ସଫଳତା ଆଶା କରନ୍ତି ନାହିଁ। ଆପଣ ବ୍ୟାବହାରିକ ଓ ଦାୟିତ୍ୱବାନ, ତେଣୁ ଟଙ୍କା, ଯୋଜନା ଓ ଲୋକଙ୍କୁ ସମ୍ଭାଳିବା ପାଇଁ ଅନ୍ୟମାନେ ଅନେକ ସମୟରେ ପ୍ରଥମେ ଆପଣଙ୍କ ପାଖକୁ ଆସନ୍ତି। ଆପଣ ନିଜ କଥା ରଖନ୍ତି ଏବଂ ନିଜ ପ୍ରତିବଦ୍ଧତାକୁ ଅତି ଗମ୍ଭୀରତାର ସହ ନିଅନ୍ତି। ଆପଣଙ୍କ ଚାପା ରସିକତା ସେହି ଲୋକଙ୍କୁ ଆଶ୍ଚର୍ଯ୍ୟ କରେ ଯେଉଁମାନେ ଆପଣଙ୍କୁ କେବଳ ଦୂରରୁ ଜାଣନ୍ତି। ବୟସ ସହିତ ଆପଣ ଅଧିକ ନିଶ୍ଚିନ୍ତ ଓ ଆତ୍ମବିଶ୍ୱାସୀ ହୁଅନ୍ତି, ଏବଂ ଆପଣଙ୍କ ଜୀବନର ପରିଣତ ବୟସ ଅନେକ ସମୟରେ ସବୁଠାରୁ ସୁଖମୟ ହୁଏ। ଯତ୍ନର ସହ ବାଛିଥିବା ଅଳ୍ପ କିଛି ଘନିଷ୍ଠ ବନ୍ଧୁଙ୍କ ପ୍ରତି ଆପଣ ବିଶ୍ୱସ୍ତ, ଏବଂ ଆପଣ ଏପରି ସ୍ଥାୟୀ ଜିନିଷ ଗଢ଼ନ୍ତି ଯାହା ଉପରେ ଅନ୍ୟମାନେ ଭରସା କରିପାରନ୍ତି।</translation>
    </message>
    <message>
        <source>You are very rigid in nature and not open to new ways of doing things. You can be pessimistic and expect the worst, which may stop you from taking the chances that would pay off. You work so hard that you often forget to rest or to enjoy the people around you. You may seem cold and distant to others, because you hide your feelings behind a serious face. You can be too concerned with status, titles and money, and you may judge others by what they have achieved. When things go wrong, you tend to blame yourself harshly and find it hard to let go.</source>
        <translation>ଆପଣ ସ୍ୱଭାବରେ ଅତି କଠୋର ଏବଂ କାମ କରିବାର ନୂଆ ଉପାୟ ପ୍ରତି ଖୋଲା ମନ ରଖନ୍ତି ନାହିଁ। ଆପଣ ନିରାଶାବାଦୀ ହୋଇ ସବୁଠାରୁ ଖରାପ ଆଶଙ୍କା କରିପାରନ୍ତି, ଯାହା ଆପଣଙ୍କୁ ଲାଭଦାୟକ ସୁଯୋଗ ନେବାରୁ ଅଟକାଇପାରେ। ଆପଣ ଏତେ କଠିନ ପରିଶ୍ରମ କରନ୍ତି ଯେ ଅନେକ ସମୟରେ ବିଶ୍ରାମ ନେବାକୁ କିମ୍ବା ଆଖପାଖର ଲୋକଙ୍କ ସାଙ୍ଗରେ ଆନନ୍ଦ କରିବାକୁ ଭୁଲିଯାଆନ୍ତି। ଅନ୍ୟମାନଙ୍କୁ ଆପଣ ଶୀତଳ ଓ ଦୂରେଇ ରହୁଥିବା ଲାଗିପାରନ୍ତି, କାରଣ ଆପଣ ଏକ ଗମ୍ଭୀର ମୁହଁ ପଛରେ ନିଜ ଭାବନା ଲୁଚାଇ ରଖନ୍ତି। ଆପଣ ପଦମର୍ଯ୍ୟାଦା, ଉପାଧି ଓ ଟଙ୍କା ନେଇ ଅତ୍ୟଧିକ ଚିନ୍ତିତ ହୋଇପାରନ୍ତି, ଏବଂ ଅନ୍ୟମାନଙ୍କୁ ସେମାନଙ୍କ ସଫଳତା ଦେଖି ବିଚାର କରିପାରନ୍ତି। କିଛି ଭୁଲ ହେଲେ ଆପଣ ନିଜକୁ କଠୋର ଭାବେ ଦୋଷ ଦିଅନ୍ତି ଏବଂ ତାହାକୁ ଭୁଲିଯିବା ଆପଣଙ୍କ ପାଇଁ କଷ୍ଟକର।</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>କୁମ୍ଭ</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>ୟୁରେନସ ଓ ଶନି</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>ହାଲୁକା ବାଇଗଣୀ</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>କଟେଲା</translation>
    </message>
    <message>
        <source>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Bob Marley, Charles Dickens</source>
        <translation>ୱୋଲଫଗାଙ୍ଗ ଆମାଡେଉସ ମୋଜାର୍ଟ, ଅବ୍ରାହାମ ଲିଙ୍କନ, ଚାର୍ଲସ ଡାରୱିନ, ବବ ମାର୍ଲି, ଚାର୍ଲସ ଡିକେନ୍ସ</translation>
    </message>
    <message>
        <source>You are magnetic in nature and people get drawn to your original ideas and friendly manner. You are independent and free-thinking, and you like to find your own way rather than follow the crowd. You are inventive and forward-looking, and you often see what the future will need before anyone else does. You care deeply about humanity and will work hard for a cause that helps many people. You are tolerant and very open-minded, and you treat everyone as an equal. You have a wide circle of acquaintances of all ages and origins. You are logical and clear-headed, and you can stay calm in a crisis. Science, technology and social change fascinate you. Your honesty and loyalty make you a true friend, and your unusual point of view keeps life interesting.</source>
        <translation>ଆପଣଙ୍କ ସ୍ୱଭାବ ଚୁମ୍ବକୀୟ ଏବଂ ଆପଣଙ୍କ ମୌଳିକ ଚିନ୍ତାଧାରା ଓ ବନ୍ଧୁତ୍ୱପୂର୍ଣ୍ଣ ବ୍ୟବହାର ପ୍ରତି ଲୋକେ ଆକର୍ଷିତ ହୁଅନ୍ତି। ଆପଣ ସ୍ୱାଧୀନ ଓ ମୁକ୍ତ ଚିନ୍ତାର ଲୋକ, ଏବଂ ଭିଡ଼ ପଛରେ ଚାଲିବା ବଦଳରେ ନିଜ ବାଟ ନିଜେ ଖୋଜିବାକୁ ଭଲ ପାଆନ୍ତି। ଆପଣ ଉଦ୍ଭାବନଶୀଳ ଓ ଦୂରଦର୍ଶୀ, ଏବଂ ଭବିଷ୍ୟତରେ କ’ଣ ଆବଶ୍ୟକ ହେବ ତାହା ଅନେକ ସମୟରେ ଅନ୍ୟ ସମସ୍ତଙ୍କ ପୂର୍ବରୁ ଦେଖିପାରନ୍ତି। ମାନବତା ପ୍ରତି ଆପଣଙ୍କର ଗଭୀର ଚିନ୍ତା ଅଛି ଏବଂ ବହୁ ଲୋକଙ୍କ ଉପକାର କରୁଥିବା ଉଦ୍ଦେଶ୍ୟ ପାଇଁ ଆପଣ କଠିନ ପରିଶ୍ରମ କରନ୍ତି। ଆପଣ ସହିଷ୍ଣୁ ଓ ଅତି ଉଦାରମନା, ଏବଂ ସମସ୍ତଙ୍କୁ ସମାନ ଦୃଷ୍ଟିରେ ଦେଖନ୍ତି। ସବୁ ବୟସ ଓ ପୃଷ୍ଠଭୂମିର ଲୋକଙ୍କ ସହ ଆପଣଙ୍କର ବିସ୍ତୃତ ପରିଚୟ ଅଛି। ଆପଣ ତାର୍କିକ ଓ ସ୍ପଷ୍ଟ ଚିନ୍ତାର ଲୋକ, ଏବଂ ସଙ୍କଟରେ ଶାନ୍ତ ରହିପାରନ୍ତି। ବିଜ୍ଞାନ, ପ୍ରଯୁକ୍ତିବିଦ୍ୟା ଓ ସାମାଜିକ ପରିବର୍ତ୍ତନ ଆପଣଙ୍କୁ ମୁଗ୍ଧ କରେ। ଆପଣଙ୍କ ସଚ୍ଚୋଟତା ଓ ବିଶ୍ୱସ୍ତତା ଆପଣଙ୍କୁ ଜଣେ ପ୍ରକୃତ ବନ୍ଧୁ କରେ, ଏବଂ ଆପଣଙ୍କ ଅସାଧାରଣ ଦୃଷ୍ଟିକୋଣ ଜୀବନକୁ ରୋଚକ ରଖେ।</translation>
    </message>
    <message>
        <source>You do not make friends very easily inspite of your friendly manner, because you keep people at arm&apos;s length. You can seem cool and detached, more interested in ideas than feelings. You are stubborn about your opinions and may refuse to listen once you believe you are right. You like to be different and may rebel just for the sake of it. You can be unpredictable, changing plans suddenly and confusing others. At times you care more about humanity as a whole than about the people closest to you. You dislike being told what to do and may resist rules even when they are sensible. Your need for freedom can make you hard to hold on to in a relationship.</source>
        <translation>ବନ୍ଧୁତ୍ୱପୂର୍ଣ୍ଣ ବ୍ୟବହାର ସତ୍ତ୍ୱେ ଆପଣ ସହଜରେ ବନ୍ଧୁ କରିପାରନ୍ତି ନାହିଁ, କାରଣ ଆପଣ ଲୋକଙ୍କୁ ଟିକେ ଦୂରରେ ରଖନ୍ତି। ଆପଣ ଶୀତଳ ଓ ନିର୍ଲିପ୍ତ ଲାଗିପାରନ୍ତି, ଭାବନାଠାରୁ ଚିନ୍ତାଧାରାରେ ଅଧିକ ଆଗ୍ରହୀ। ନିଜ ମତ ନେଇ ଆପଣ ହଠୀ ଏବଂ ଥରେ ନିଜକୁ ଠିକ ବୋଲି ବିଶ୍ୱାସ କଲେ ଅନ୍ୟର କଥା ଶୁଣିବାକୁ ମନା କରିପାରନ୍ତି। ଆପଣ ଅଲଗା ହେବାକୁ ଭଲ ପାଆନ୍ତି ଏବଂ କେବଳ ବିଦ୍ରୋହ ପାଇଁ ବିଦ୍ରୋହ କରିପାରନ୍ତି। ଆପଣ ଅପ୍ରତ୍ୟାଶିତ ହୋଇପାରନ୍ତି, ହଠାତ୍ ଯୋଜନା ବଦଳାଇ ଅନ୍ୟମାନଙ୍କୁ ଦ୍ୱିଧାରେ ପକାନ୍ତି। ବେଳେବେଳେ ଆପଣ ନିକଟତମ ଲୋକଙ୍କ ଅପେକ୍ଷା ସମଗ୍ର ମାନବତା ବିଷୟରେ ଅଧିକ ଚିନ୍ତା କରନ୍ତି। କ’ଣ କରିବେ ବୋଲି କେହି କହିଲେ ଆପଣଙ୍କୁ ଭଲ ଲାଗେ ନାହିଁ ଏବଂ ନିୟମ ଯୁକ୍ତିସଙ୍ଗତ ହେଲେ ମଧ୍ୟ ଆପଣ ତାହାର ବିରୋଧ କରିପାରନ୍ତି। ସ୍ୱାଧୀନତାର ଆବଶ୍ୟକତା ଯୋଗୁଁ ସମ୍ପର୍କରେ ଆପଣଙ୍କୁ ବାନ୍ଧି ରଖିବା କଷ୍ଟକର ହୋଇପାରେ।</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>ମୀନ</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>ନେପଚ୍ୟୁନ ଓ ବୃହସ୍ପତି</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>ସମୁଦ୍ର ସବୁଜ</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>ବେରୁଜ</translation>
    </message>
    <message>
        <source>Albert Einstein, Steve Jobs, Elizabeth Taylor, Alexander Graham Bell, Pierre-Auguste Renoir</source>
        <translation>ଆଲବର୍ଟ ଆଇନଷ୍ଟାଇନ, ଷ୍ଟିଭ ଜବସ, ଏଲିଜାବେଥ ଟେଲର, ଆଲେକ୍ଜାଣ୍ଡର ଗ୍ରାହାମ ବେଲ, ପିଏର-ଅଗଷ୍ଟ ରେନୋଇର</translation>
    </message>
    <message>
        <source>You are very adjusting, friendly and kindhearted, and you fit easily into almost any company. You feel deeply for others and often know what a friend needs without being told. You are compassionate and generous, and you cannot turn away a person or an animal in need. You have a rich imagination and a strong artistic streak, so music, poetry, painting and film come naturally to you. You are intuitive and often trust a feeling that later proves correct. You are gentle, patient and forgiving, and you soon put old hurts behind you. Your spiritual side is strong, and you find peace in quiet moments near the water. Your romantic heart and easy charm win you many devoted friends.</source>
        <translation>ଆପଣ ଅତି ଖାପଖୁଆଇ ଚଳିବା, ବନ୍ଧୁତ୍ୱପୂର୍ଣ୍ଣ ଓ ଦୟାଳୁ ହୃଦୟର ଲୋକ, ଏବଂ ପ୍ରାୟ ଯେକୌଣସି ସଙ୍ଗରେ ସହଜରେ ମିଶିଯାଆନ୍ତି। ଆପଣ ଅନ୍ୟମାନଙ୍କ ପାଇଁ ଗଭୀର ଅନୁଭବ କରନ୍ତି ଏବଂ ବନ୍ଧୁଙ୍କୁ କ’ଣ ଦରକାର ତାହା ଅନେକ ସମୟରେ ନ କହିଲେ ମଧ୍ୟ ଜାଣିପାରନ୍ତି। ଆପଣ କରୁଣାମୟ ଓ ଉଦାର, ଏବଂ ଅସହାୟ ମଣିଷ କିମ୍ବା ପଶୁକୁ ଫେରାଇ ଦେଇପାରନ୍ତି ନାହିଁ। ଆପଣଙ୍କ କଳ୍ପନାଶକ୍ତି ସମୃଦ୍ଧ ଏବଂ କଳାତ୍ମକ ପ୍ରବୃତ୍ତି ପ୍ରବଳ, ତେଣୁ ସଙ୍ଗୀତ, କବିତା, ଚିତ୍ରକଳା ଓ ଚଳଚ୍ଚିତ୍ର ଆପଣଙ୍କ ପାଇଁ ସ୍ୱାଭାବିକ। ଆପଣଙ୍କ ଅନ୍ତର୍ଜ୍ଞାନ ପ୍ରଖର ଏବଂ ଆପଣ ଅନେକ ସମୟରେ ଏପରି ଅନୁଭବ ଉପରେ ଭରସା କରନ୍ତି ଯାହା ପରେ ଠିକ ପ୍ରମାଣିତ ହୁଏ। ଆପଣ କୋମଳ, ଧୈର୍ଯ୍ୟଶୀଳ ଓ କ୍ଷମାଶୀଳ, ଏବଂ ପୁରୁଣା ଆଘାତକୁ ଶୀଘ୍ର ପଛରେ ଛାଡ଼ିଦିଅନ୍ତି। ଆପଣଙ୍କ ଆଧ୍ୟାତ୍ମିକ ଦିଗ ଦୃଢ଼, ଏବଂ ଜଳ ନିକଟରେ ନୀରବ ମୁହୂର୍ତ୍ତରେ ଆପଣ ଶାନ୍ତି ପାଆନ୍ତି। ଆପଣଙ୍କ ରୋମାଣ୍ଟିକ ହୃଦୟ ଓ ସହଜ ମାଧୁର୍ଯ୍ୟ ଆପଣଙ୍କୁ ଅନେକ ଅନୁରକ୍ତ ବନ୍ଧୁ ଆଣିଦିଏ।</translation>
    </message>
    <message>
        <source>You want people to sympathize with your personal troubles, and you may play the victim when life gets hard. You can be too trusting and easily taken advantage of by people who do not deserve your kindness. You tend to escape from reality into daydreams when problems need facing. You can be indecisive and vague, and you may drift without clear goals. Your moods rise and fall with the feelings of those around you.</source>
        <translation>ଆପଣ ଚାହାନ୍ତି ଯେ ଲୋକେ ଆପଣଙ୍କ ବ୍ୟକ୍ତିଗତ ଦୁଃଖ ପ୍ରତି ସହାନୁଭୂତି ଦେଖାନ୍ତୁ, ଏବଂ ଜୀବନ କଠିନ ହେଲେ ଆପଣ ନିଜକୁ ପୀଡ଼ିତ ଭାବେ ଦେଖାଇପାରନ୍ତି। ଆପଣ ଅତ୍ୟଧିକ ସରଳ ବିଶ୍ୱାସୀ ହୋଇପାରନ୍ତି ଏବଂ ଆପଣଙ୍କ ଦୟାର ଯୋଗ୍ୟ ନଥିବା ଲୋକେ ସହଜରେ ଆପଣଙ୍କ ସୁଯୋଗ ନେଇପାରନ୍ତି। ସମସ୍ୟାର ସାମ୍ନା କରିବା ଦରକାର ହେଲେ ଆପଣ ବାସ୍ତବତାରୁ ଦିବାସ୍ୱପ୍ନକୁ ପଳାଇଯାଆନ୍ତି। ଆପଣ ଦ୍ୱିଧାଗ୍ରସ୍ତ ଓ ଅସ୍ପଷ୍ଟ ହୋଇପାରନ୍ତି, ଏବଂ ସ୍ପଷ୍ଟ ଲକ୍ଷ୍ୟ ବିନା ଭାସି ବୁଲିପାରନ୍ତି। ଆଖପାଖ ଲୋକଙ୍କ ଭାବନା ସହ ଆପଣଙ୍କ ମନୋଭାବ ଉଠେ ଓ ପଡ଼େ।</translation>
    </message>
    <message>
        <source>Rahu</source>
        <translation>ରାହୁ</translation>
    </message>
    <message>
        <source>Ketu</source>
        <translation>କେତୁ</translation>
    </message>
    <message>
        <source>Lord Vishnu</source>
        <translation>ଭଗବାନ ବିଷ୍ଣୁ</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>E&amp;xit</source>
        <translation>ବାହାରନ୍ତୁ (&amp;X)</translation>
    </message>
    <message>
        <source>Beadstar icon</source>
        <translation>Beadstar ଆଇକନ</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>ବନ୍ଧୁଙ୍କୁ ଜଣାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>ଆପଣଙ୍କ ନାମ</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>ଏବେ ବନ୍ଧୁଙ୍କୁ ଜଣାନ୍ତୁ (&amp;N)</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>ଆପଣଙ୍କ ଇମେଲ ଠିକଣା</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>ବନ୍ଧୁଙ୍କ ଇମେଲ ଠିକଣା</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>ବନ୍ଧୁଙ୍କ ନାମ</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>ଆପଣଙ୍କ ବାର୍ତ୍ତା</translation>
    </message>
    <message>
        <source>Download Starloom Softwares</source>
        <translation>Starloom Softwares ଡାଉନଲୋଡ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Click Here To Visit Starloom Softwares</source>
        <translation>Starloom Softwares ସାଇଟ ଦେଖନ୍ତୁ</translation>
    </message>
    <message>
        <source>Software like Beadstar can only be made and kept up to date with the support of its users. The best way to give that support is to visit our forum at %1 regularly and to take an active part in its discussions.</source>
        <translation>Beadstar ଭଳି ସଫ୍ଟୱେର କେବଳ ଏହାର ବ୍ୟବହାରକାରୀଙ୍କ ସହଯୋଗରେ ହିଁ ତିଆରି ଓ ଅଦ୍ୟତନ ରଖାଯାଇପାରେ। ସେହି ସହଯୋଗ ଦେବାର ସବୁଠାରୁ ଭଲ ଉପାୟ ହେଉଛି ଆମ ଫୋରମ %1 କୁ ନିୟମିତ ଯିବା ଏବଂ ଏହାର ଆଲୋଚନାରେ ସକ୍ରିୟ ଭାବେ ଭାଗ ନେବା।</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and take part in the discussions there. Without such regular visits from users like you, this software cannot be supported or maintained. Thank you for using Beadstar.</source>
        <translation>ଦୟାକରି %1 କୁ ନିୟମିତ ଯାଆନ୍ତୁ ଏବଂ ସେଠାକାର ଆଲୋଚନାରେ ଭାଗ ନିଅନ୍ତୁ। ଆପଣଙ୍କ ଭଳି ବ୍ୟବହାରକାରୀଙ୍କ ଏପରି ନିୟମିତ ଉପସ୍ଥିତି ବିନା ଏହି ସଫ୍ଟୱେରକୁ ସହାୟତା ଦିଆଯାଇପାରିବ ନାହିଁ କିମ୍ବା ରକ୍ଷଣାବେକ୍ଷଣ କରାଯାଇପାରିବ ନାହିଁ। Beadstar ବ୍ୟବହାର କରିଥିବାରୁ ଧନ୍ୟବାଦ।</translation>
    </message>
    <message>
        <source>%1 is a free, online discussion forum for astrology and Rudraksha beads. Your regular visits there help it develop and maintain this software.</source>
        <translation>%1 ହେଉଛି ଜ୍ୟୋତିଷ ଓ ରୁଦ୍ରାକ୍ଷ ପାଇଁ ଏକ ମାଗଣା, ଅନଲାଇନ ଆଲୋଚନା ଫୋରମ। ସେଠାରେ ଆପଣଙ୍କ ନିୟମିତ ଉପସ୍ଥିତି ଏହି ସଫ୍ଟୱେରର ବିକାଶ ଓ ରକ୍ଷଣାବେକ୍ଷଣରେ ସାହାଯ୍ୟ କରେ।</translation>
    </message>
    <message>
        <source>%1 needs your help. Please visit it regularly and take an active part in its discussions, so that we can keep maintaining this software and develop more programs like it for you.</source>
        <translation>%1 କୁ ଆପଣଙ୍କ ସାହାଯ୍ୟ ଦରକାର। ଦୟାକରି ସେଠାକୁ ନିୟମିତ ଯାଆନ୍ତୁ ଏବଂ ଏହାର ଆଲୋଚନାରେ ସକ୍ରିୟ ଭାବେ ଭାଗ ନିଅନ୍ତୁ, ଯାହାଦ୍ୱାରା ଆମେ ଏହି ସଫ୍ଟୱେରର ରକ୍ଷଣାବେକ୍ଷଣ ଜାରି ରଖିପାରିବୁ ଏବଂ ଆପଣଙ୍କ ପାଇଁ ଏହିପରି ଆହୁରି ପ୍ରୋଗ୍ରାମ ତିଆରି କରିପାରିବୁ।</translation>
    </message>
    <message>
        <source>Starloom Softwares makes a whole family of small, friendly programs like Beadstar: numerology and name readings, birth charts, gemstone and colour guides, daily horoscopes and calendars of auspicious days for weddings, journeys and new ventures. Every one of them is easy to use, runs on your own computer and takes only a minute to learn.
All of our programs can be downloaded and tried free of charge. Visit our software catalogue to see the complete list, read what each program does, and download the ones you like best. New programs are added every month, so come back often and see what is new for you. Enjoy!</source>
        <translation>Starloom Softwares Beadstar ଭଳି ଛୋଟ, ସହଜ ପ୍ରୋଗ୍ରାମର ଏକ ପୂରା ପରିବାର ତିଆରି କରେ: ଅଙ୍କ ଜ୍ୟୋତିଷ ଓ ନାମରୁ ଫଳାଫଳ, ଜନ୍ମ କୁଣ୍ଡଳୀ, ରତ୍ନ ଓ ରଙ୍ଗ ମାର୍ଗଦର୍ଶିକା, ଦୈନିକ ରାଶିଫଳ, ଏବଂ ବିବାହ, ଯାତ୍ରା ଓ ନୂଆ କାମ ପାଇଁ ଶୁଭ ମୁହୂର୍ତ୍ତର କ୍ୟାଲେଣ୍ଡର। ପ୍ରତ୍ୟେକ ପ୍ରୋଗ୍ରାମ ବ୍ୟବହାର କରିବା ସହଜ, ଆପଣଙ୍କ ନିଜ କମ୍ପ୍ୟୁଟରରେ ଚାଲେ ଏବଂ ଶିଖିବାକୁ କେବଳ ଏକ ମିନିଟ ଲାଗେ।
ଆମର ସମସ୍ତ ପ୍ରୋଗ୍ରାମ ମାଗଣାରେ ଡାଉନଲୋଡ କରି ଚଳାଇ ଦେଖିହେବ। ସମ୍ପୂର୍ଣ୍ଣ ତାଲିକା ଦେଖିବା, ପ୍ରତ୍ୟେକ ପ୍ରୋଗ୍ରାମ କ’ଣ କରେ ପଢ଼ିବା ଏବଂ ଆପଣଙ୍କ ପସନ୍ଦର ପ୍ରୋଗ୍ରାମ ଡାଉନଲୋଡ କରିବା ପାଇଁ ଆମ ସଫ୍ଟୱେର କାଟାଲଗ ଦେଖନ୍ତୁ। ପ୍ରତି ମାସରେ ନୂଆ ପ୍ରୋଗ୍ରାମ ଯୋଗ ହୁଏ, ତେଣୁ ବାରମ୍ବାର ଆସନ୍ତୁ ଏବଂ ଆପଣଙ୍କ ପାଇଁ କ’ଣ ନୂଆ ଅଛି ଦେଖନ୍ତୁ। ଆନନ୍ଦ ନିଅନ୍ତୁ!</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>ଏଠାରେ କ୍ଲିକ କରି ଏବେ %1 ଦେଖନ୍ତୁ</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>ଇମେଲ ଠିକଣାରେ ସ୍ପେସ ରହିପାରିବ ନାହିଁ</translation>
    </message>
</context>
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>ଡେସ୍କଟପର ଭାଷା</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>ଭାଷା:</translation>
    </message>
    <message>
        <source>Beadstar will speak the desktop&apos;s language from its next start.</source>
        <translation>Beadstar ପରବର୍ତ୍ତୀ ଥର ଚାଲୁ ହେବାଠାରୁ ଡେସ୍କଟପର ଭାଷା ବ୍ୟବହାର କରିବ।</translation>
    </message>
    <message>
        <source>Beadstar will speak %1 from its next start.</source>
        <translation>Beadstar ପରବର୍ତ୍ତୀ ଥର ଚାଲୁ ହେବାଠାରୁ %1 ଭାଷା ବ୍ୟବହାର କରିବ।</translation>
    </message>
    <message>
        <source>The language could not be kept.</source>
        <translation>ଭାଷା ପସନ୍ଦ ସେଭ କରାଯାଇପାରିଲା ନାହିଁ।</translation>
    </message>
</context>
<context>
    <name>LinkTexts</name>
    <message>
        <source>Any questions on Rudraksha or a sign? Ask them in our free web forum at %1.</source>
        <translation>ରୁଦ୍ରାକ୍ଷ କିମ୍ବା ରାଶି ବିଷୟରେ ପ୍ରଶ୍ନ ଅଛି କି? ଆମର ମାଗଣା ୱେବ ଫୋରମ %1 ରେ ପଚାରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Talk over your reading with others on our free online discussion board at %1</source>
        <translation>ଆମର ମାଗଣା ଅନଲାଇନ ଆଲୋଚନା ମଞ୍ଚ %1 ରେ ଅନ୍ୟମାନଙ୍କ ସହ ଆପଣଙ୍କ ଫଳାଫଳ ବିଷୟରେ ଆଲୋଚନା କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your own name, logo and web address on Beadstar and give it away to your visitors, so that each reading brings them back to you. Click here</source>
        <translation>ଆପଣଙ୍କ ସାଇଟ ପାଇଁ ଏହି ସଫ୍ଟୱେରକୁ କୋ-ବ୍ରାଣ୍ଡ କରନ୍ତୁ। Beadstar ଉପରେ ନିଜ ନାମ, ଲୋଗୋ ଓ ୱେବ ଠିକଣା ଦେଇ ଆପଣଙ୍କ ଦର୍ଶକଙ୍କୁ ମାଗଣାରେ ଦିଅନ୍ତୁ, ଯାହାଦ୍ୱାରା ପ୍ରତ୍ୟେକ ଫଳାଫଳ ସେମାନଙ୍କୁ ପୁଣି ଆପଣଙ୍କ ପାଖକୁ ଫେରାଇ ଆଣିବ। ଏଠାରେ କ୍ଲିକ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Have Beadstar fully branded as your own program, and sell it or give it away from your web site, all profits yours. Click for details.</source>
        <translation>ଘରୁ ବ୍ୟବସାୟର ସୁଯୋଗ। Beadstar ପ୍ରୋଗ୍ରାମକୁ ସମ୍ପୂର୍ଣ୍ଣ ଭାବେ ଆପଣଙ୍କ ନିଜ ବ୍ରାଣ୍ଡରେ ପାଆନ୍ତୁ, ଏବଂ ଆପଣଙ୍କ ୱେବ ସାଇଟରୁ ବିକ୍ରି କରନ୍ତୁ କିମ୍ବା ମାଗଣାରେ ଦିଅନ୍ତୁ, ସମସ୍ତ ଲାଭ ଆପଣଙ୍କର। ବିସ୍ତୃତ ବିବରଣୀ ପାଇଁ କ୍ଲିକ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Beadstar gives you the benefits of using Rudraksha beads chosen for your sun sign, with your sign&apos;s full profile and care guidance. Enter your name and birth date for a reading that you can save and reopen.</source>
        <translation>Beadstar ଆପଣଙ୍କ ରାଶିର ପୂର୍ଣ୍ଣ ବିବରଣୀ ଓ ଯତ୍ନ ନେବାର ନିର୍ଦ୍ଦେଶ ସହିତ ଆପଣଙ୍କ ପାଶ୍ଚାତ୍ୟ ସୂର୍ଯ୍ୟ ରାଶି ପାଇଁ ବଛାଯାଇଥିବା ରୁଦ୍ରାକ୍ଷର ଉପକାରିତା ଜଣାଏ। ଆପଣଙ୍କ ନାମ ଓ ଜନ୍ମ ତାରିଖ ଦେଇ ଫଳାଫଳ ପାଆନ୍ତୁ, ଯାହାକୁ ଆପଣ ସେଭ କରି ପୁଣି ଖୋଲିପାରିବେ।</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business with a fully branded copy of this software, sold under your firm&apos;s name.</source>
        <translation>ଘରୁ ବ୍ୟବସାୟର ସୁଯୋଗ। ଆପଣଙ୍କ ଫାର୍ମ ନାମରେ ବିକ୍ରି ହେଉଥିବା ଏହି ସଫ୍ଟୱେରର ଏକ ସମ୍ପୂର୍ଣ୍ଣ ବ୍ରାଣ୍ଡେଡ କପି ସହ ନିଜର ଇଣ୍ଟରନେଟ ବ୍ୟବସାୟ ଆରମ୍ଭ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>କ୍ଲିକ କରି ଦେଖନ୍ତୁ: %1</translation>
    </message>
    <message>
        <source>Walt Disney, Jane Austen, Mark Twain, Winston Churchill, Ludwig van Beethoven, Emily Dickinson, Bruce Lee</source>
        <translation>ୱାଲ୍ଟ ଡିଜନି, ଜେନ ଅଷ୍ଟେନ, ମାର୍କ ଟ୍ୱେନ, ୱିନଷ୍ଟନ ଚର୍ଚ୍ଚିଲ, ଲୁଡୱିଗ ଭାନ ବିଥୋଭେନ, ଏମିଲି ଡିକିନସନ, ବ୍ରୁସ ଲି</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Discussion forum link</source>
        <translation>ଆଲୋଚନା ଫୋରମର ଲିଙ୍କ</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>ସେଭ କରିଥିବା ଫଳାଫଳ ଖୋଲନ୍ତୁ (&amp;O)</translation>
    </message>
    <message>
        <source>Open previously saved reading</source>
        <translation>ସେଭ କରିଥିବା ଫଳାଫଳ ଖୋଲନ୍ତୁ</translation>
    </message>
    <message>
        <source>Enter your name and date of birth to get your Beadstar Reading!</source>
        <translation>ଆପଣଙ୍କ ନାମ ଓ ଜନ୍ମ ତାରିଖ ଦେଇ Beadstar ଫଳାଫଳ ପାଆନ୍ତୁ!</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>ବ୍ୟକ୍ତିଗତ ବିବରଣୀ</translation>
    </message>
    <message>
        <source>Personal details</source>
        <translation>ବ୍ୟକ୍ତିଗତ ବିବରଣୀ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ନାମ</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>ଜନ୍ମ ତାରିଖ</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>ଜନ୍ମର ଦିନ</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>ଜନ୍ମର ମାସ</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>ଜନ୍ମର ବର୍ଷ</translation>
    </message>
    <message>
        <source>&amp;Get My Beadstar Reading</source>
        <translation>ମୋର Beadstar ଫଳାଫଳ ଦେଖାନ୍ତୁ (&amp;G)</translation>
    </message>
    <message>
        <source>Get my Beadstar reading</source>
        <translation>ମୋର Beadstar ଫଳାଫଳ ଦେଖାନ୍ତୁ</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>ଅଫର</translation>
    </message>
    <message>
        <source>Fully branded copy offer</source>
        <translation>ସମ୍ପୂର୍ଣ୍ଣ ବ୍ରାଣ୍ଡେଡ କପି ଅଫର</translation>
    </message>
    <message>
        <source>Co-branding offer</source>
        <translation>କୋ-ବ୍ରାଣ୍ଡିଂ ଅଫର</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ଫାଇଲ (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ସହାୟତା (&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>ବାହାରନ୍ତୁ (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>ଅନଲାଇନ ସହାୟତା (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>ଆମ ୱେବସାଇଟ ଦେଖନ୍ତୁ (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>ସଫ୍ଟୱେର ଅପଡେଟ ଯାଞ୍ଚ କରନ୍ତୁ (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>ସଫ୍ଟୱେର ବିଷୟରେ (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>ଦାନ କରନ୍ତୁ (&amp;D)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>ସାମ୍ପ୍ରତିକ ଫଳାଫଳ ଖୋଲନ୍ତୁ (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>ଖୋଲନ୍ତୁ… (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>ତାଲିକା ଖାଲି କରନ୍ତୁ (&amp;C)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A recent reading in File → Open Recent: %1 is its file name, %2 the person&apos;s name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language…</source>
        <translation>ପ୍ରୋଗ୍ରାମର ଭାଷା ବଦଳାନ୍ତୁ… (&amp;L)</translation>
    </message>
</context>
<context>
    <name>PrintableReport</name>
    <message>
        <source>the reading could not be laid out as PDF</source>
        <translation>ଫଳାଫଳକୁ PDF ଭାବେ ପ୍ରସ୍ତୁତ କରାଯାଇପାରିଲା ନାହିଁ</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>କମାଣ୍ଡ ଲାଇନ ବିକଳ୍ପ ବିଷୟରେ ସହାୟତା ଦେଖାଏ।</translation>
    </message>
</context>
<context>
    <name>ReadingContent</name>
    <message>
        <source>Sign</source>
        <translation>ରାଶି</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>ତତ୍ତ୍ୱ</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>ଅଧିପତି ଗ୍ରହ</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>ଶୁଭ ସଂଖ୍ୟା</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>ଶୁଭ ରଙ୍ଗ</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>ଶୁଭ ବାର</translation>
    </message>
    <message>
        <source>Birth Stone</source>
        <translation>ଜନ୍ମ ରତ୍ନ</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>ସ୍ୱଭାବ</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>ଅନୁକୂଳ ରାଶି</translation>
    </message>
    <message>
        <source>Famous Person</source>
        <translation>ପ୍ରସିଦ୍ଧ ବ୍ୟକ୍ତି</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>ସକାରାତ୍ମକ ଗୁଣ</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>ନକାରାତ୍ମକ ଗୁଣ</translation>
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
        <translation>Beadstar ଫଳାଫଳ (*.bsr)</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>ଫାଇଲ ବାଛନ୍ତୁ</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>PDF ଭାବେ ସେଭ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The reading was not saved.</source>
        <translation>ଫଳାଫଳ ସେଭ ହେଲା ନାହିଁ।</translation>
    </message>
    <message>
        <source>The reading was not exported.</source>
        <translation>ଫଳାଫଳ PDF ଭାବେ ସେଭ ହେଲା ନାହିଁ।</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>ଦୟାକରି ଫାଇଲଟି ଯାଞ୍ଚ କରନ୍ତୁ।</translation>
    </message>
    <message>
        <source>Export as Picture</source>
        <translation>ଚିତ୍ର ଭାବେ ସେଭ କରନ୍ତୁ</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG ଚିତ୍ର (*.png)</translation>
    </message>
    <message>
        <source>The reading was not exported as a picture.</source>
        <translation>ଫଳାଫଳ ଚିତ୍ର ଭାବେ ସେଭ ହେଲା ନାହିଁ।</translation>
    </message>
</context>
<context>
    <name>ReadingPicture</name>
    <message>
        <source>the reading could not be drawn as a picture</source>
        <translation>ଫଳାଫଳର ଚିତ୍ର ତିଆରି କରାଯାଇପାରିଲା ନାହିଁ</translation>
    </message>
    <message>
        <source>Recommended Rudraksha</source>
        <translation>ଆପଣଙ୍କ ପାଇଁ ରୁଦ୍ରାକ୍ଷ</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>ଆପଣଙ୍କ ନାମ</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>ଆପଣଙ୍କ ଇମେଲ ଠିକଣା</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>ଆପଣଙ୍କ ବାର୍ତ୍ତା</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>ବନ୍ଧୁଙ୍କ ନାମ</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>ବନ୍ଧୁଙ୍କ ଇମେଲ ଠିକଣା</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>ଦୟାକରି ଭିନ୍ନ ଭିନ୍ନ ଇମେଲ ଠିକଣା ଲେଖନ୍ତୁ</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>ଦୟାକରି ସଠିକ ଇମେଲ ଠିକଣା ଲେଖନ୍ତୁ</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>ଦୟାକରି ଆପଣଙ୍କ ନାମ ଲେଖନ୍ତୁ</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>ଦୟାକରି ଆପଣଙ୍କ ଇମେଲ ଲେଖନ୍ତୁ</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>ଦୟାକରି ଆପଣଙ୍କ ବାର୍ତ୍ତା ଲେଖନ୍ତୁ</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>ଦୟାକରି ଆପଣଙ୍କ ବନ୍ଧୁଙ୍କ ନାମ ଲେଖନ୍ତୁ</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>ଦୟାକରି ଆପଣଙ୍କ ବନ୍ଧୁଙ୍କ ଇମେଲ ଲେଖନ୍ତୁ</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Date of Birth: %1 %2, %3</source>
        <extracomment>The birth date: %1 is the month&apos;s name, %2 the day, %3 the year.</extracomment>
        <translation>ଜନ୍ମ ତାରିଖ: %2 %1 %3</translation>
    </message>
    <message>
        <source>Sun Sign: </source>
        <translation>ପାଶ୍ଚାତ୍ୟ ସୂର୍ଯ୍ୟ ରାଶି: </translation>
    </message>
    <message>
        <source>Interpretation</source>
        <translation>ମହତ୍ତ୍ୱ</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>ଅଧିପତି ଗ୍ରହ</translation>
    </message>
    <message>
        <source>Planet Interpretation</source>
        <translation>ଗ୍ରହର ପ୍ରଭାବ</translation>
    </message>
    <message>
        <source>Symbol Of</source>
        <translation>ଅଧିଷ୍ଠାତା ଦେବତା</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>ସଂଖ୍ୟା</translation>
    </message>
    <message>
        <source>Day To Wear</source>
        <translation>ଧାରଣ କରିବାର ବାର</translation>
    </message>
    <message>
        <source>Mantras</source>
        <translation>ମନ୍ତ୍ର</translation>
    </message>
    <message>
        <source>Body Parts</source>
        <translation>ଶରୀରର ଅଙ୍ଗ</translation>
    </message>
    <message>
        <source>Ailments</source>
        <translation>ରୋଗ</translation>
    </message>
    <message>
        <source>Rituals To Wear</source>
        <translation>ଧାରଣ ବିଧି</translation>
    </message>
    <message>
        <source>Rudraksha</source>
        <translation>ରୁଦ୍ରାକ୍ଷ</translation>
    </message>
    <message>
        <source>Input Details</source>
        <translation>ଆପଣଙ୍କ ବିବରଣୀ</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>ନାମ: </translation>
    </message>
    <message>
        <source>Corresponding Ruling Planet: </source>
        <translation>ଆପଣଙ୍କ ପାଶ୍ଚାତ୍ୟ ସୂର୍ଯ୍ୟ ରାଶିର ଅଧିପତି ଗ୍ରହ: </translation>
    </message>
    <message>
        <source>Corresponding Rudraksha: </source>
        <translation>ଆପଣଙ୍କ ପାଇଁ ରୁଦ୍ରାକ୍ଷ: </translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Discussion board link</source>
        <translation>ଆଲୋଚନା ମଞ୍ଚର ଲିଙ୍କ</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>ଫଳାଫଳ</translation>
    </message>
    <message>
        <source>Sun Sign Details</source>
        <translation>ପାଶ୍ଚାତ୍ୟ ସୂର୍ଯ୍ୟ ରାଶି ବିବରଣୀ</translation>
    </message>
    <message>
        <source>Beadstar Results</source>
        <translation>Beadstar ଫଳାଫଳ</translation>
    </message>
    <message>
        <source>Beadstar results</source>
        <translation>Beadstar ଫଳାଫଳ</translation>
    </message>
    <message>
        <source>Reading report</source>
        <translation>ଫଳାଫଳ ରିପୋର୍ଟ</translation>
    </message>
    <message>
        <source>Sun sign details</source>
        <translation>ପାଶ୍ଚାତ୍ୟ ସୂର୍ଯ୍ୟ ରାଶି ବିବରଣୀ</translation>
    </message>
    <message>
        <source>Sun sign picture</source>
        <translation>ସୂର୍ଯ୍ୟ ରାଶିର ଚିତ୍ର</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>ଧନୁ</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>ପୃଥ୍ୱୀ</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>ନେପଚ୍ୟୁନ ଓ ବୃହସ୍ପତି</translation>
    </message>
    <message>
        <source>5, 7</source>
        <translation>5, 7</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>ମେରୁନ ଓ କଳା</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>ବୁଧବାର</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>ବେରୁଜ</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>ଚର</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>ମେଷ, ଧନୁ</translation>
    </message>
    <message>
        <source>Positive traits</source>
        <translation>ସକାରାତ୍ମକ ଗୁଣ</translation>
    </message>
    <message>
        <source>Negative traits</source>
        <translation>ନକାରାତ୍ମକ ଗୁଣ</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>ଅଫର</translation>
    </message>
    <message>
        <source>Fully branded copy offer</source>
        <translation>ସମ୍ପୂର୍ଣ୍ଣ ବ୍ରାଣ୍ଡେଡ କପି ଅଫର</translation>
    </message>
    <message>
        <source>Co-branding offer</source>
        <translation>କୋ-ବ୍ରାଣ୍ଡିଂ ଅଫର</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>ପଛକୁ (&amp;B)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ପଛକୁ</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>ସେଭ (&amp;S)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ସେଭ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ଫାଇଲ (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ସହାୟତା (&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>ବାହାରନ୍ତୁ (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>ଅନଲାଇନ ସହାୟତା (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>ଆମ ୱେବସାଇଟ ଦେଖନ୍ତୁ (&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>ସଫ୍ଟୱେର ଅପଡେଟ ଯାଞ୍ଚ କରନ୍ତୁ (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>ସଫ୍ଟୱେର ବିଷୟରେ (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>ଦାନ କରନ୍ତୁ (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>ସେଭ କରନ୍ତୁ… (&amp;S)</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language…</source>
        <translation>ପ୍ରୋଗ୍ରାମର ଭାଷା ବଦଳାନ୍ତୁ… (&amp;L)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ଏହା ଏକ ସାଧାରଣ ଫାଇଲ ନୁହେଁ</translation>
    </message>
    <message>
        <source>the system did not say why</source>
        <translation>ସିଷ୍ଟମ କାରଣ ଜଣାଇଲା ନାହିଁ</translation>
    </message>
    <message>
        <source>The settings could not be kept in %1: %2.</source>
        <translation>ସେଟିଂସ %1 ରେ ସେଭ କରାଯାଇପାରିଲା ନାହିଁ: %2।</translation>
    </message>
</context>
<context>
    <name>SystemDesktop</name>
    <message>
        <source>The reading could not be printed.</source>
        <translation>ଫଳାଫଳ ପ୍ରିଣ୍ଟ କରାଯାଇପାରିଲା ନାହିଁ।</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>ଏହି ସଫ୍ଟୱେରର ଏକ ନୂଆ ସଂସ୍କରଣ ଉପଲବ୍ଧ ଥାଇପାରେ</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>Permission denied</source>
        <translation>ଅନୁମତି ନାହିଁ</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>ଏହି କାମ କରିବାକୁ ଅନୁମତି ନାହିଁ</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>ଡିସ୍କରେ ଆଉ ସ୍ଥାନ ନାହିଁ</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>ଆପଣଙ୍କ ପାଇଁ ନିର୍ଦ୍ଧାରିତ ଡିସ୍କ ସ୍ଥାନ ସରିଯାଇଛି</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>ଏପରି କୌଣସି ଫାଇଲ କିମ୍ବା ଫୋଲ୍ଡର ନାହିଁ</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>ଡିସ୍କଟି କେବଳ ପଢ଼ିବା ପାଇଁ</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>ଫାଇଲ ନାମ ବହୁତ ଲମ୍ବା</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>ଫାଇଲଟି ପୂର୍ବରୁ ଅଛି</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>ଏହା ଏକ ଫୋଲ୍ଡର</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>ପାଥର ଗୋଟିଏ ଅଂଶ ଫୋଲ୍ଡର ନୁହେଁ</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>ପଢ଼ିବା କିମ୍ବା ଲେଖିବା ସମୟରେ ତ୍ରୁଟି ହେଲା</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>ଫାଇଲଟି ଅନୁମୋଦିତ ଆକାରଠାରୁ ବଡ଼</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>ଏଥିରୁ ପଢ଼ୁଥିବା ପ୍ରୋଗ୍ରାମ ବନ୍ଦ ହୋଇଯାଇଛି</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>ଲିଙ୍କର ଶୃଙ୍ଖଳ ବହୁତ ଲମ୍ବା</translation>
    </message>
</context>
<context>
    <name>beadstar::BeadstarApp</name>
    <message>
        <source>Application is already running</source>
        <translation>ଏହି ପ୍ରୋଗ୍ରାମ ପୂର୍ବରୁ ଚାଲୁଛି</translation>
    </message>
</context>
<context>
    <name>beadstar::MainWindow</name>
    <message>
        <source>The reading %1 is no longer there, so it has been taken off the recent readings.</source>
        <translation>ଫଳାଫଳ %1 ଆଉ ସେଠାରେ ନାହିଁ, ତେଣୁ ଏହାକୁ ସାମ୍ପ୍ରତିକ ଫଳାଫଳ ତାଲିକାରୁ ହଟାଇ ଦିଆଯାଇଛି।</translation>
    </message>
</context>
<context>
    <name>beadstar::ResultWindow</name>
    <message>
        <source>&amp;Print…</source>
        <translation>ପ୍ରିଣ୍ଟ କରନ୍ତୁ… (&amp;P)</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>ପ୍ରିଣ୍ଟ ପ୍ରିଭ୍ୟୁ… (&amp;V)</translation>
    </message>
    <message>
        <source>Export as P&amp;DF…</source>
        <translation>PDF ଭାବେ ସେଭ କରନ୍ତୁ… (&amp;D)</translation>
    </message>
    <message>
        <source>Export as Pict&amp;ure…</source>
        <translation>ଚିତ୍ର ଭାବେ ସେଭ କରନ୍ତୁ… (&amp;U)</translation>
    </message>
</context>
</TS>
