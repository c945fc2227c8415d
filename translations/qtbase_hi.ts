<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
  <context>
    <name>QPageSetupWidget</name>
    <message>
      <source>CC</source>
      <translation>CC</translation>
    </message>
    <message>
      <source>DD</source>
      <translation>DD</translation>
    </message>
    <message>
      <source>in</source>
      <translation>in</translation>
    </message>
    <message>
      <source>mm</source>
      <translation>mm</translation>
    </message>
    <message>
      <source>pt</source>
      <translation>pt</translation>
    </message>
    <message>
      <source>P̸</source>
      <translation>P̸</translation>
    </message>
    <message>
      <source>Form</source>
      <translation>फ़ॉर्म</translation>
    </message>
    <message>
      <source>bottom margin</source>
      <translation>निचला हाशिया</translation>
    </message>
    <message>
      <source>Paper</source>
      <translation>काग़ज़</translation>
    </message>
    <message>
      <source>Paper source:</source>
      <translation>काग़ज़ स्रोत:</translation>
    </message>
    <message>
      <source>right margin</source>
      <translation>दायाँ हाशिया</translation>
    </message>
    <message>
      <source>Pica (P̸)</source>
      <translation>पाइका (P̸)</translation>
    </message>
    <message>
      <source>Margins</source>
      <translation>हाशिए</translation>
    </message>
    <message>
      <source>Custom</source>
      <translation>मनपसंद</translation>
    </message>
    <message>
      <source>Landscape</source>
      <translation>लैंडस्केप</translation>
    </message>
    <message>
      <source>Page Layout</source>
      <translation>पृष्ठ लेआउट</translation>
    </message>
    <message>
      <source>Width:</source>
      <translation>चौड़ाई:</translation>
    </message>
    <message>
      <source>Orientation</source>
      <translation>अभिमुखन</translation>
    </message>
    <message>
      <source>Didot (DD)</source>
      <translation>डिडॉट (DD)</translation>
    </message>
    <message>
      <source>Portrait</source>
      <translation>पोर्ट्रेट</translation>
    </message>
    <message>
      <source>Page order:</source>
      <translation>पृष्ठ क्रम:</translation>
    </message>
    <message>
      <source>top margin</source>
      <translation>ऊपरी हाशिया</translation>
    </message>
    <message>
      <source>left margin</source>
      <translation>बायाँ हाशिया</translation>
    </message>
    <message>
      <source>Page size:</source>
      <translation>पृष्ठ आकार:</translation>
    </message>
    <message>
      <source>Cicero (CC)</source>
      <translation>सिसेरो (CC)</translation>
    </message>
    <message>
      <source>Reverse portrait</source>
      <translation>उलटा पोर्ट्रेट</translation>
    </message>
    <message>
      <source>Millimeters (mm)</source>
      <translation>मिलीमीटर (mm)</translation>
    </message>
    <message>
      <source>Points (pt)</source>
      <translation>पॉइंट (pt)</translation>
    </message>
    <message>
      <source>Pages per sheet:</source>
      <translation>प्रति शीट पृष्ठ:</translation>
    </message>
    <message>
      <source>Inches (in)</source>
      <translation>इंच (in)</translation>
    </message>
    <message>
      <source>Reverse landscape</source>
      <translation>उलटा लैंडस्केप</translation>
    </message>
    <message>
      <source>Height:</source>
      <translation>ऊँचाई:</translation>
    </message>
  </context>
  <context>
    <name>QDialogButtonBox</name>
    <message>
      <source>OK</source>
      <translation>ठीक है</translation>
    </message>
  </context>
  <context>
    <name>QPlatformTheme</name>
    <message>
      <source>OK</source>
      <translation>ठीक है</translation>
    </message>
    <message>
      <source>&amp;No</source>
      <translation>नहीं (&amp;N)</translation>
    </message>
    <message>
      <source>&amp;Yes</source>
      <translation>हाँ (&amp;Y)</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>सहायता</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>खोलें</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>सहेजें</translation>
    </message>
    <message>
      <source>Abort</source>
      <translation>निरस्त करें</translation>
    </message>
    <message>
      <source>Apply</source>
      <translation>लागू करें</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>बंद करें</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>रीसेट करें</translation>
    </message>
    <message>
      <source>Retry</source>
      <translation>पुनः प्रयास करें</translation>
    </message>
    <message>
      <source>Restore Defaults</source>
      <translation>डिफ़ॉल्ट पुनर्स्थापित करें</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>रद्द करें</translation>
    </message>
    <message>
      <source>Ignore</source>
      <translation>अनदेखा करें</translation>
    </message>
    <message>
      <source>N&amp;o to All</source>
      <translation>सभी को नहीं (&amp;O)</translation>
    </message>
    <message>
      <source>Save All</source>
      <translation>सभी सहेजें</translation>
    </message>
    <message>
      <source>Discard</source>
      <translation>त्यागें</translation>
    </message>
    <message>
      <source>Yes to &amp;All</source>
      <translation>सभी को हाँ (&amp;A)</translation>
    </message>
  </context>
  <context>
    <name>QPrintSettingsOutput</name>
    <message>
      <source>to</source>
      <translation>से</translation>
    </message>
    <message>
      <source>Off</source>
      <translation>बंद</translation>
    </message>
    <message>
      <source>Form</source>
      <translation>फ़ॉर्म</translation>
    </message>
    <message>
      <source>Color</source>
      <translation>रंगीन</translation>
    </message>
    <message>
      <source>Print all</source>
      <translation>सभी प्रिंट करें</translation>
    </message>
    <message>
      <source>Pages</source>
      <translation>पृष्ठ</translation>
    </message>
    <message>
      <source>Current Page</source>
      <translation>वर्तमान पृष्ठ</translation>
    </message>
    <message>
      <source>Selection</source>
      <translation>चयन</translation>
    </message>
    <message>
      <source>Copies</source>
      <translation>प्रतियाँ</translation>
    </message>
    <message>
      <source>Print range</source>
      <translation>प्रिंट श्रेणी</translation>
    </message>
    <message>
      <source>Color Mode</source>
      <translation>रंग मोड</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>विकल्प</translation>
    </message>
    <message>
      <source>Output Settings</source>
      <translation>आउटपुट सेटिंग</translation>
    </message>
    <message>
      <source>Reverse</source>
      <translation>उलटे क्रम में</translation>
    </message>
    <message>
      <source>Grayscale</source>
      <translation>ग्रेस्केल</translation>
    </message>
    <message>
      <source>Collate</source>
      <translation>क्रम से लगाएँ</translation>
    </message>
    <message>
      <source>Copies:</source>
      <translation>प्रतियाँ:</translation>
    </message>
    <message>
      <source>Short side binding</source>
      <translation>छोटे किनारे पर बाइंडिंग</translation>
    </message>
    <message>
      <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
      <translation>पृष्ठ या श्रेणियाँ अल्पविराम से अलग करके लिखें। श्रेणी को हाइफ़न से जुड़ी दो संख्याओं से लिखें। जैसे: 3,5-7,9 से पृष्ठ 3, 5, 6, 7 और 9 प्रिंट होंगे।</translation>
    </message>
    <message>
      <source>Pages from</source>
      <translation>पृष्ठ संख्या</translation>
    </message>
    <message>
      <source>Double Sided Printing</source>
      <translation>दोनों तरफ़ प्रिंटिंग</translation>
    </message>
    <message>
      <source>Page Set:</source>
      <translation>पृष्ठ समूह:</translation>
    </message>
    <message>
      <source>Long side binding</source>
      <translation>लंबे किनारे पर बाइंडिंग</translation>
    </message>
  </context>
  <context>
    <name>QPrintPreviewDialog</name>
    <message>
      <source>%1%</source>
      <translation>%1%</translation>
    </message>
    <message>
      <source>Print Preview</source>
      <translation>प्रिंट पूर्वावलोकन</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>प्रिंट करें</translation>
    </message>
    <message>
      <source>Fit page</source>
      <translation>पृष्ठ में फ़िट करें</translation>
    </message>
    <message>
      <source>Zoom in</source>
      <translation>ज़ूम इन</translation>
    </message>
    <message>
      <source>Landscape</source>
      <translation>लैंडस्केप</translation>
    </message>
    <message>
      <source>Zoom out</source>
      <translation>ज़ूम आउट</translation>
    </message>
    <message>
      <source>Fit width</source>
      <translation>चौड़ाई में फ़िट करें</translation>
    </message>
    <message>
      <source>Portrait</source>
      <translation>पोर्ट्रेट</translation>
    </message>
    <message>
      <source>Page Setup</source>
      <translation>पृष्ठ सेटअप</translation>
    </message>
    <message>
      <source>Page setup</source>
      <translation>पृष्ठ सेटअप</translation>
    </message>
    <message>
      <source>Show overview of all pages</source>
      <translation>सभी पृष्ठों का अवलोकन दिखाएँ</translation>
    </message>
    <message>
      <source>First page</source>
      <translation>पहला पृष्ठ</translation>
    </message>
    <message>
      <source>Last page</source>
      <translation>अंतिम पृष्ठ</translation>
    </message>
    <message>
      <source>Show single page</source>
      <translation>एक पृष्ठ दिखाएँ</translation>
    </message>
    <message>
      <source>Export to PDF</source>
      <translation>PDF के रूप में सहेजें</translation>
    </message>
    <message>
      <source>Previous page</source>
      <translation>पिछला पृष्ठ</translation>
    </message>
    <message>
      <source>Next page</source>
      <translation>अगला पृष्ठ</translation>
    </message>
    <message>
      <source>Show facing pages</source>
      <translation>आमने-सामने के पृष्ठ दिखाएँ</translation>
    </message>
  </context>
  <context>
    <name>QPrintWidget</name>
    <message>
      <source>...</source>
      <translation>...</translation>
    </message>
    <message>
      <source>Form</source>
      <translation>फ़ॉर्म</translation>
    </message>
    <message>
      <source>Type:</source>
      <translation>प्रकार:</translation>
    </message>
    <message>
      <source>&amp;Name:</source>
      <translation>नाम (&amp;N):</translation>
    </message>
    <message>
      <source>Output &amp;file:</source>
      <translation>आउटपुट फ़ाइल (&amp;F):</translation>
    </message>
    <message>
      <source>P&amp;roperties</source>
      <translation>गुणधर्म (&amp;R)</translation>
    </message>
    <message>
      <source>Preview</source>
      <translation>पूर्वावलोकन</translation>
    </message>
    <message>
      <source>Printer</source>
      <translation>प्रिंटर</translation>
    </message>
    <message>
      <source>Location:</source>
      <translation>स्थान:</translation>
    </message>
  </context>
  <context>
    <name>QCupsJobWidget</name>
    <message>
      <source>Job</source>
      <translation>कार्य</translation>
    </message>
    <message>
      <source>End:</source>
      <translation>अंत:</translation>
    </message>
    <message>
      <source>None</source>
      <translation>कोई नहीं</translation>
    </message>
    <message>
      <source>Banner Pages</source>
      <translation>बैनर पृष्ठ</translation>
    </message>
    <message>
      <source>Night (18:00 to 05:59)</source>
      <translation>रात (18:00 से 05:59)</translation>
    </message>
    <message>
      <source>Specific Time</source>
      <translation>निश्चित समय</translation>
    </message>
    <message>
      <source>Billing information:</source>
      <translation>बिलिंग जानकारी:</translation>
    </message>
    <message>
      <source>Scheduled printing:</source>
      <translation>निर्धारित प्रिंटिंग:</translation>
    </message>
    <message>
      <source>Secret</source>
      <translation>गुप्त</translation>
    </message>
    <message>
      <source>Top Secret</source>
      <translation>अति गुप्त</translation>
    </message>
    <message>
      <source>Start:</source>
      <translation>आरंभ:</translation>
    </message>
    <message>
      <source>Day (06:00 to 17:59)</source>
      <translation>दिन (06:00 से 17:59)</translation>
    </message>
    <message>
      <source>Second Shift (16:00 to 23:59)</source>
      <translation>दूसरी पाली (16:00 से 23:59)</translation>
    </message>
    <message>
      <source>Job Control</source>
      <translation>कार्य नियंत्रण</translation>
    </message>
    <message>
      <source>Weekend (Saturday to Sunday)</source>
      <translation>सप्ताहांत (शनिवार से रविवार)</translation>
    </message>
    <message>
      <source>Standard</source>
      <translation>मानक</translation>
    </message>
    <message>
      <source>Classified</source>
      <translation>वर्गीकृत</translation>
    </message>
    <message>
      <source>Third Shift (00:00 to 07:59)</source>
      <translation>तीसरी पाली (00:00 से 07:59)</translation>
    </message>
    <message>
      <source>Hold Indefinitely</source>
      <translation>अनिश्चित काल तक रोकें</translation>
    </message>
    <message>
      <source>Print Immediately</source>
      <translation>तुरंत प्रिंट करें</translation>
    </message>
    <message>
      <source>Confidential</source>
      <translation>गोपनीय</translation>
    </message>
    <message>
      <source>Job priority:</source>
      <translation>कार्य प्राथमिकता:</translation>
    </message>
    <message>
      <source>Unclassified</source>
      <translation>अवर्गीकृत</translation>
    </message>
  </context>
  <context>
    <name>QScrollBar</name>
    <message>
      <source>Top</source>
      <translation>सबसे ऊपर</translation>
    </message>
    <message>
      <source>Scroll down</source>
      <translation>नीचे स्क्रॉल करें</translation>
    </message>
    <message>
      <source>Scroll here</source>
      <translation>यहाँ स्क्रॉल करें</translation>
    </message>
    <message>
      <source>Scroll left</source>
      <translation>बाएँ स्क्रॉल करें</translation>
    </message>
    <message>
      <source>Bottom</source>
      <translation>सबसे नीचे</translation>
    </message>
    <message>
      <source>Page up</source>
      <translation>एक पृष्ठ ऊपर</translation>
    </message>
    <message>
      <source>Page right</source>
      <translation>एक पृष्ठ दाएँ</translation>
    </message>
    <message>
      <source>Scroll up</source>
      <translation>ऊपर स्क्रॉल करें</translation>
    </message>
    <message>
      <source>Scroll right</source>
      <translation>दाएँ स्क्रॉल करें</translation>
    </message>
    <message>
      <source>Left edge</source>
      <translation>बायाँ किनारा</translation>
    </message>
    <message>
      <source>Page down</source>
      <translation>एक पृष्ठ नीचे</translation>
    </message>
    <message>
      <source>Page left</source>
      <translation>एक पृष्ठ बाएँ</translation>
    </message>
    <message>
      <source>Right edge</source>
      <translation>दायाँ किनारा</translation>
    </message>
  </context>
  <context>
    <name>QFileDialog</name>
    <message>
      <source>Back</source>
      <translation>वापस</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>खोलें</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>खोलें (&amp;O)</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>सहेजें (&amp;S)</translation>
    </message>
    <message>
      <source>Files</source>
      <translation>फ़ाइलें</translation>
    </message>
    <message>
      <source>Show </source>
      <translation>स्तंभ दिखाएँ: </translation>
    </message>
    <message>
      <source>'%1' is write protected.
Do you want to delete it anyway?</source>
      <translation>'%1' लेखन से सुरक्षित है।
क्या आप इसे फिर भी मिटाना चाहते हैं?</translation>
    </message>
    <message>
      <source>Are you sure you want to delete '%1'?</source>
      <translation>क्या आप वाकई '%1' को मिटाना चाहते हैं?</translation>
    </message>
    <message>
      <source>List of places and bookmarks</source>
      <translation>स्थानों और बुकमार्क की सूची</translation>
    </message>
    <message>
      <source>File &amp;name:</source>
      <translation>फ़ाइल का नाम (&amp;N):</translation>
    </message>
    <message>
      <source>Alt+Left</source>
      <translation>Alt+Left</translation>
    </message>
    <message>
      <source>Alt+Up</source>
      <translation>Alt+Up</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>मिटाएँ</translation>
    </message>
    <message>
      <source>New Folder</source>
      <translation>नया फ़ोल्डर</translation>
    </message>
    <message>
      <source>Parent Directory</source>
      <translation>ऊपरी फ़ोल्डर</translation>
    </message>
    <message>
      <source>&amp;New Folder</source>
      <translation>नया फ़ोल्डर (&amp;N)</translation>
    </message>
    <message>
      <source>Remove</source>
      <translation>हटाएँ</translation>
    </message>
    <message>
      <source>Look in:</source>
      <translation>इसमें देखें:</translation>
    </message>
    <message>
      <source>Alt+Right</source>
      <translation>Alt+Right</translation>
    </message>
    <message>
      <source>Create a New Folder</source>
      <translation>नया फ़ोल्डर बनाएँ</translation>
    </message>
    <message>
      <source>Files of type:</source>
      <translation>फ़ाइल प्रकार:</translation>
    </message>
    <message>
      <source>Find Directory</source>
      <translation>फ़ोल्डर खोजें</translation>
    </message>
    <message>
      <source>Show &amp;hidden files</source>
      <translation>छिपी फ़ाइलें दिखाएँ (&amp;H)</translation>
    </message>
    <message>
      <source>Save As</source>
      <translation>इस रूप में सहेजें</translation>
    </message>
    <message>
      <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
      <translation>%1
फ़ोल्डर नहीं मिला।
कृपया जाँचें कि फ़ोल्डर का नाम सही दिया गया है।</translation>
    </message>
    <message>
      <source>Sidebar</source>
      <translation>साइडबार</translation>
    </message>
    <message>
      <source>List View</source>
      <translation>सूची दृश्य</translation>
    </message>
    <message>
      <source>&amp;Choose</source>
      <translation>चुनें (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Delete</source>
      <translation>मिटाएँ (&amp;D)</translation>
    </message>
    <message>
      <source>All files (*)</source>
      <translation>सभी फ़ाइलें (*)</translation>
    </message>
    <message>
      <source>All Files (*)</source>
      <translation>सभी फ़ाइलें (*)</translation>
    </message>
    <message>
      <source>Directories</source>
      <translation>फ़ोल्डर</translation>
    </message>
    <message>
      <source>&amp;Rename</source>
      <translation>नाम बदलें (&amp;R)</translation>
    </message>
    <message>
      <source>Could not delete directory.</source>
      <translation>फ़ोल्डर मिटाया नहीं जा सका।</translation>
    </message>
    <message>
      <source>Directory:</source>
      <translation>फ़ोल्डर:</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to replace it?</source>
      <translation>%1 पहले से मौजूद है।
क्या आप इसे बदलना चाहते हैं?</translation>
    </message>
    <message>
      <source>Forward</source>
      <translation>आगे</translation>
    </message>
    <message>
      <source>Go forward</source>
      <translation>आगे जाएँ</translation>
    </message>
    <message>
      <source>Go to the parent directory</source>
      <translation>ऊपरी फ़ोल्डर में जाएँ</translation>
    </message>
    <message>
      <source>Recent Places</source>
      <translation>हाल के स्थान</translation>
    </message>
    <message>
      <source>Go back</source>
      <translation>पीछे जाएँ</translation>
    </message>
    <message>
      <source>Change to detail view mode</source>
      <translation>विस्तृत दृश्य में बदलें</translation>
    </message>
    <message>
      <source>Create New Folder</source>
      <translation>नया फ़ोल्डर बनाएँ</translation>
    </message>
    <message>
      <source>Detail View</source>
      <translation>विस्तृत दृश्य</translation>
    </message>
    <message>
      <source>%1
File not found.
Please verify the correct file name was given.</source>
      <translation>%1
फ़ाइल नहीं मिली।
कृपया जाँचें कि फ़ाइल का नाम सही दिया गया है।</translation>
    </message>
    <message>
      <source>Change to list view mode</source>
      <translation>सूची दृश्य में बदलें</translation>
    </message>
  </context>
  <context>
    <name>QLineEdit</name>
    <message>
      <source>Cu&amp;t</source>
      <translation>काटें (&amp;T)</translation>
    </message>
    <message>
      <source>&amp;Copy</source>
      <translation>कॉपी करें (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>फिर से करें (&amp;R)</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>पूर्ववत करें (&amp;U)</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>चिपकाएँ (&amp;P)</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>मिटाएँ</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>सभी चुनें</translation>
    </message>
  </context>
  <context>
    <name>QWidgetTextControl</name>
    <message>
      <source>Cu&amp;t</source>
      <translation>काटें (&amp;T)</translation>
    </message>
    <message>
      <source>&amp;Copy</source>
      <translation>कॉपी करें (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>फिर से करें (&amp;R)</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>पूर्ववत करें (&amp;U)</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>चिपकाएँ (&amp;P)</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>मिटाएँ</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>सभी चुनें</translation>
    </message>
    <message>
      <source>Copy &amp;Link Location</source>
      <translation>लिंक का पता कॉपी करें (&amp;L)</translation>
    </message>
  </context>
  <context>
    <name>QPrintPropertiesWidget</name>
    <message>
      <source>Form</source>
      <translation>फ़ॉर्म</translation>
    </message>
    <message>
      <source>Page</source>
      <translation>पृष्ठ</translation>
    </message>
    <message>
      <source>There are conflicts in some options. Please fix them.</source>
      <translation>कुछ विकल्पों में टकराव है। कृपया इन्हें ठीक करें।</translation>
    </message>
    <message>
      <source>Advanced</source>
      <translation>उन्नत</translation>
    </message>
  </context>
  <context>
    <name>QFileSystemModel</name>
    <message>
      <source>Kind</source>
      <translation>प्रकार</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>नाम</translation>
    </message>
    <message>
      <source>Size</source>
      <translation>आकार</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>प्रकार</translation>
    </message>
    <message>
      <source>My Computer</source>
      <translation>मेरा कंप्यूटर</translation>
    </message>
    <message>
      <source>Computer</source>
      <translation>कंप्यूटर</translation>
    </message>
    <message>
      <source>Date Modified</source>
      <translation>संशोधन की तिथि</translation>
    </message>
  </context>
  <context>
    <name>QPrintDialog</name>
    <message>
      <source>Even Pages</source>
      <translation>सम पृष्ठ</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>प्रिंट करें</translation>
    </message>
    <message>
      <source>&amp;Options &lt;&lt;</source>
      <translation>विकल्प (&amp;O) &lt;&lt;</translation>
    </message>
    <message>
      <source>&amp;Options &gt;&gt;</source>
      <translation>विकल्प (&amp;O) &gt;&gt;</translation>
    </message>
    <message>
      <source>Left to Right, Top to Bottom</source>
      <translation>बाएँ से दाएँ, ऊपर से नीचे</translation>
    </message>
    <message>
      <source>Right to Left, Bottom to Top</source>
      <translation>दाएँ से बाएँ, नीचे से ऊपर</translation>
    </message>
    <message>
      <source>Write PDF file</source>
      <translation>PDF फ़ाइल लिखें</translation>
    </message>
    <message>
      <source>&amp;Print</source>
      <translation>प्रिंट करें (&amp;P)</translation>
    </message>
    <message>
      <source>1 (1x1)</source>
      <translation>1 (1x1)</translation>
    </message>
    <message>
      <source>Options 'Pages Per Sheet' and 'Page Set' cannot be used together.
Please turn one of those options off.</source>
      <translation>'प्रति शीट पृष्ठ' और 'पृष्ठ समूह' विकल्प एक साथ उपयोग नहीं किए जा सकते।
कृपया इनमें से एक विकल्प बंद करें।</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to overwrite it?</source>
      <translation>%1 पहले से मौजूद है।
क्या आप इसे अधिलेखित करना चाहते हैं?</translation>
    </message>
    <message>
      <source>2 (2x1)</source>
      <translation>2 (2x1)</translation>
    </message>
    <message>
      <source>Left to Right, Bottom to Top</source>
      <translation>बाएँ से दाएँ, नीचे से ऊपर</translation>
    </message>
    <message>
      <source>4 (2x2)</source>
      <translation>4 (2x2)</translation>
    </message>
    <message>
      <source>Odd Pages</source>
      <translation>विषम पृष्ठ</translation>
    </message>
    <message>
      <source>Local file</source>
      <translation>स्थानीय फ़ाइल</translation>
    </message>
    <message>
      <source>6 (2x3)</source>
      <translation>6 (2x3)</translation>
    </message>
    <message>
      <source>16 (4x4)</source>
      <translation>16 (4x4)</translation>
    </message>
    <message>
      <source>There are conflicts in duplex settings. Do you want to fix them?</source>
      <translation>दोनों तरफ़ प्रिंटिंग की सेटिंग में टकराव है। क्या आप इसे ठीक करना चाहते हैं?</translation>
    </message>
    <message>
      <source>Print to File (PDF)</source>
      <translation>फ़ाइल में प्रिंट करें (PDF)</translation>
    </message>
    <message>
      <source>Print To File ...</source>
      <translation>फ़ाइल में प्रिंट करें ...</translation>
    </message>
    <message>
      <source>Invalid Pages Definition</source>
      <translation>पृष्ठों का अमान्य विवरण</translation>
    </message>
    <message>
      <source>%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make sure ranges do not intersect with each other.</source>
      <translation>%1 सही प्रारूप में नहीं है। कृपया पृष्ठों और श्रेणियों को अलग करने के लिए ',' और श्रेणी बताने के लिए '-' का उपयोग करें, और ध्यान रखें कि श्रेणियाँ एक-दूसरे को न काटें।</translation>
    </message>
    <message>
      <source>9 (3x3)</source>
      <translation>9 (3x3)</translation>
    </message>
    <message>
      <source>Right to Left, Top to Bottom</source>
      <translation>दाएँ से बाएँ, ऊपर से नीचे</translation>
    </message>
    <message>
      <source>Bottom to Top, Left to Right</source>
      <translation>नीचे से ऊपर, बाएँ से दाएँ</translation>
    </message>
    <message>
      <source>The 'From' value cannot be greater than the 'To' value.</source>
      <translation>शुरुआती पृष्ठ की संख्या अंतिम पृष्ठ की संख्या से बड़ी नहीं हो सकती।</translation>
    </message>
    <message>
      <source>All Pages</source>
      <translation>सभी पृष्ठ</translation>
    </message>
    <message>
      <source>Duplex Settings Conflicts</source>
      <translation>दोनों तरफ़ प्रिंटिंग की सेटिंग में टकराव</translation>
    </message>
    <message>
      <source>%1 is a directory.
Please choose a different file name.</source>
      <translation>%1 एक फ़ोल्डर है।
कृपया कोई दूसरा फ़ाइल नाम चुनें।</translation>
    </message>
    <message>
      <source>File %1 is not writable.
Please choose a different file name.</source>
      <translation>फ़ाइल %1 में लिखा नहीं जा सकता।
कृपया कोई दूसरा फ़ाइल नाम चुनें।</translation>
    </message>
    <message>
      <source>Bottom to Top, Right to Left</source>
      <translation>नीचे से ऊपर, दाएँ से बाएँ</translation>
    </message>
    <message>
      <source>Top to Bottom, Left to Right</source>
      <translation>ऊपर से नीचे, बाएँ से दाएँ</translation>
    </message>
    <message>
      <source>Top to Bottom, Right to Left</source>
      <translation>ऊपर से नीचे, दाएँ से बाएँ</translation>
    </message>
  </context>
  <context>
    <name>QMessageBox</name>
    <message>
      <source>Show Details...</source>
      <translation>विवरण दिखाएँ...</translation>
    </message>
    <message>
      <source>About Qt</source>
      <translation>Qt के बारे में</translation>
    </message>
    <message>
      <source>Hide Details...</source>
      <translation>विवरण छिपाएँ...</translation>
    </message>
    <message>
      <source>&lt;h3&gt;About Qt&lt;/h3&gt;&lt;p&gt;This program uses Qt version %1.&lt;/p&gt;</source>
      <translation>&lt;h3&gt;Qt के बारे में&lt;/h3&gt;&lt;p&gt;यह प्रोग्राम Qt संस्करण %1 का उपयोग करता है।&lt;/p&gt;</translation>
    </message>
    <message>
      <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;&lt;p&gt;Qt is available under multiple licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of GNU (L)GPL.&lt;/p&gt;&lt;p&gt;Qt licensed under GNU (L)GPL is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the respective licenses.&lt;/p&gt;&lt;p&gt;Please see &lt;a href="http://%2/"&gt;%2&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href="http://%3/"&gt;%3&lt;/a&gt; for more information.&lt;/p&gt;</source>
      <translation>&lt;p&gt;Qt क्रॉस-प्लैटफ़ॉर्म एप्लिकेशन विकास के लिए एक C++ टूलकिट है।&lt;/p&gt;&lt;p&gt;Qt एक ही सोर्स कोड से सभी प्रमुख डेस्कटॉप ऑपरेटिंग सिस्टम पर चलने की सुविधा देता है। यह एम्बेडेड Linux और अन्य एम्बेडेड तथा मोबाइल ऑपरेटिंग सिस्टम के लिए भी उपलब्ध है।&lt;/p&gt;&lt;p&gt;Qt कई लाइसेंस विकल्पों के तहत उपलब्ध है, जो हमारे विभिन्न उपयोगकर्ताओं की ज़रूरतों को ध्यान में रखकर बनाए गए हैं।&lt;/p&gt;&lt;p&gt;हमारे व्यावसायिक लाइसेंस अनुबंध के तहत लाइसेंस प्राप्त Qt मालिकाना/व्यावसायिक सॉफ़्टवेयर के विकास के लिए उपयुक्त है, जहाँ आप किसी तीसरे पक्ष के साथ कोई सोर्स कोड साझा नहीं करना चाहते या किसी अन्य कारण से GNU (L)GPL की शर्तों का पालन नहीं कर सकते।&lt;/p&gt;&lt;p&gt;GNU (L)GPL के तहत लाइसेंस प्राप्त Qt, Qt&amp;nbsp;एप्लिकेशन के विकास के लिए उपयुक्त है, बशर्ते आप संबंधित लाइसेंसों के नियमों और शर्तों का पालन कर सकें।&lt;/p&gt;&lt;p&gt;Qt लाइसेंसिंग के बारे में संक्षिप्त जानकारी के लिए कृपया &lt;a href="http://%2/"&gt;%2&lt;/a&gt; देखें।&lt;/p&gt;&lt;p&gt;कॉपीराइट (C) %1 The Qt Company Ltd और अन्य योगदानकर्ता।&lt;/p&gt;&lt;p&gt;Qt और Qt लोगो The Qt Company Ltd के ट्रेडमार्क हैं।&lt;/p&gt;&lt;p&gt;Qt, The Qt Company Ltd का उत्पाद है, जिसे एक ओपन सोर्स परियोजना के रूप में विकसित किया गया है। अधिक जानकारी के लिए &lt;a href="http://%3/"&gt;%3&lt;/a&gt; देखें।&lt;/p&gt;</translation>
    </message>
  </context>
  <context>
    <name>QCommandLineParser</name>
    <message>
      <source>Displays help on commandline options.</source>
      <translation>कमांड लाइन विकल्पों के बारे में सहायता दिखाता है।</translation>
    </message>
    <message>
      <source>Displays version information.</source>
      <translation>संस्करण की जानकारी दिखाता है।</translation>
    </message>
    <message>
      <source>Unknown option &apos;%1&apos;.</source>
      <translation>अज्ञात विकल्प &apos;%1&apos;।</translation>
    </message>
    <message>
      <source>Unknown options: %1.</source>
      <translation>अज्ञात विकल्प: %1।</translation>
    </message>
    <message>
      <source>Missing value after &apos;%1&apos;.</source>
      <translation>&apos;%1&apos; के बाद मान नहीं दिया गया।</translation>
    </message>
    <message>
      <source>Unexpected value after &apos;%1&apos;.</source>
      <translation>&apos;%1&apos; के बाद कोई मान नहीं होना चाहिए।</translation>
    </message>
    <message>
      <source>[options]</source>
      <translation>[विकल्प]</translation>
    </message>
    <message>
      <source>Usage: %1</source>
      <translation>उपयोग: %1</translation>
    </message>
    <message>
      <source>Options:</source>
      <translation>विकल्प:</translation>
    </message>
    <message>
      <source>Arguments:</source>
      <translation>तर्क:</translation>
    </message>
  </context>
</TS>
