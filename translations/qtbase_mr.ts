<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mr">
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
      <translation>फॉर्म</translation>
    </message>
    <message>
      <source>bottom margin</source>
      <translation>खालचा समास</translation>
    </message>
    <message>
      <source>Paper</source>
      <translation>कागद</translation>
    </message>
    <message>
      <source>Paper source:</source>
      <translation>कागदाचा स्रोत:</translation>
    </message>
    <message>
      <source>right margin</source>
      <translation>उजवा समास</translation>
    </message>
    <message>
      <source>Pica (P̸)</source>
      <translation>पायका (P̸)</translation>
    </message>
    <message>
      <source>Margins</source>
      <translation>समास</translation>
    </message>
    <message>
      <source>Custom</source>
      <translation>सानुकूल</translation>
    </message>
    <message>
      <source>Landscape</source>
      <translation>आडवे</translation>
    </message>
    <message>
      <source>Page Layout</source>
      <translation>पृष्ठ मांडणी</translation>
    </message>
    <message>
      <source>Width:</source>
      <translation>रुंदी:</translation>
    </message>
    <message>
      <source>Orientation</source>
      <translation>दिशा</translation>
    </message>
    <message>
      <source>Didot (DD)</source>
      <translation>डिडो (DD)</translation>
    </message>
    <message>
      <source>Portrait</source>
      <translation>उभे</translation>
    </message>
    <message>
      <source>Page order:</source>
      <translation>पृष्ठांचा क्रम:</translation>
    </message>
    <message>
      <source>top margin</source>
      <translation>वरचा समास</translation>
    </message>
    <message>
      <source>left margin</source>
      <translation>डावा समास</translation>
    </message>
    <message>
      <source>Page size:</source>
      <translation>पृष्ठाचा आकार:</translation>
    </message>
    <message>
      <source>Cicero (CC)</source>
      <translation>सिसेरो (CC)</translation>
    </message>
    <message>
      <source>Reverse portrait</source>
      <translation>उलटे उभे</translation>
    </message>
    <message>
      <source>Millimeters (mm)</source>
      <translation>मिलिमीटर (mm)</translation>
    </message>
    <message>
      <source>Points (pt)</source>
      <translation>पॉइंट (pt)</translation>
    </message>
    <message>
      <source>Pages per sheet:</source>
      <translation>प्रति शीट पृष्ठे:</translation>
    </message>
    <message>
      <source>Inches (in)</source>
      <translation>इंच (in)</translation>
    </message>
    <message>
      <source>Reverse landscape</source>
      <translation>उलटे आडवे</translation>
    </message>
    <message>
      <source>Height:</source>
      <translation>उंची:</translation>
    </message>
  </context>
  <context>
    <name>QDialogButtonBox</name>
    <message>
      <source>OK</source>
      <translation>ठीक आहे</translation>
    </message>
  </context>
  <context>
    <name>QPlatformTheme</name>
    <message>
      <source>OK</source>
      <translation>ठीक आहे</translation>
    </message>
    <message>
      <source>&amp;No</source>
      <translation>नाही (&amp;N)</translation>
    </message>
    <message>
      <source>&amp;Yes</source>
      <translation>होय (&amp;Y)</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>मदत</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>उघडा</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>जतन करा</translation>
    </message>
    <message>
      <source>Abort</source>
      <translation>थांबवा</translation>
    </message>
    <message>
      <source>Apply</source>
      <translation>लागू करा</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>बंद करा</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>रीसेट करा</translation>
    </message>
    <message>
      <source>Retry</source>
      <translation>पुन्हा प्रयत्न करा</translation>
    </message>
    <message>
      <source>Restore Defaults</source>
      <translation>मूळ सेटिंग परत आणा</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>रद्द करा</translation>
    </message>
    <message>
      <source>Ignore</source>
      <translation>दुर्लक्ष करा</translation>
    </message>
    <message>
      <source>N&amp;o to All</source>
      <translation>सर्वांना नाही (&amp;O)</translation>
    </message>
    <message>
      <source>Save All</source>
      <translation>सर्व जतन करा</translation>
    </message>
    <message>
      <source>Discard</source>
      <translation>टाकून द्या</translation>
    </message>
    <message>
      <source>Yes to &amp;All</source>
      <translation>सर्वांना होय (&amp;A)</translation>
    </message>
  </context>
  <context>
    <name>QPrintSettingsOutput</name>
    <message>
      <source>to</source>
      <translation>ते</translation>
    </message>
    <message>
      <source>Off</source>
      <translation>बंद</translation>
    </message>
    <message>
      <source>Form</source>
      <translation>फॉर्म</translation>
    </message>
    <message>
      <source>Color</source>
      <translation>रंगीत</translation>
    </message>
    <message>
      <source>Print all</source>
      <translation>सर्व प्रिंट करा</translation>
    </message>
    <message>
      <source>Pages</source>
      <translation>पृष्ठे</translation>
    </message>
    <message>
      <source>Current Page</source>
      <translation>सध्याचे पृष्ठ</translation>
    </message>
    <message>
      <source>Selection</source>
      <translation>निवड</translation>
    </message>
    <message>
      <source>Copies</source>
      <translation>प्रती</translation>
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
      <translation>पर्याय</translation>
    </message>
    <message>
      <source>Output Settings</source>
      <translation>आउटपुट सेटिंग्ज</translation>
    </message>
    <message>
      <source>Reverse</source>
      <translation>उलट क्रमाने</translation>
    </message>
    <message>
      <source>Grayscale</source>
      <translation>ग्रेस्केल</translation>
    </message>
    <message>
      <source>Collate</source>
      <translation>क्रमाने जुळवा</translation>
    </message>
    <message>
      <source>Copies:</source>
      <translation>प्रती:</translation>
    </message>
    <message>
      <source>Short side binding</source>
      <translation>लहान बाजूने बाइंडिंग</translation>
    </message>
    <message>
      <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
      <translation>पृष्ठे किंवा श्रेणी स्वल्पविरामाने वेगळ्या करून लिहा. श्रेणी म्हणजे हायफनने जोडलेल्या दोन संख्या. उदा: 3,5-7,9 दिल्यास पृष्ठे 3, 5, 6, 7 आणि 9 प्रिंट होतील.</translation>
    </message>
    <message>
      <source>Pages from</source>
      <translation>पृष्ठ क्रमांक</translation>
    </message>
    <message>
      <source>Double Sided Printing</source>
      <translation>दोन्ही बाजूंनी प्रिंटिंग</translation>
    </message>
    <message>
      <source>Page Set:</source>
      <translation>पृष्ठ संच:</translation>
    </message>
    <message>
      <source>Long side binding</source>
      <translation>लांब बाजूने बाइंडिंग</translation>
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
      <translation>प्रिंट करा</translation>
    </message>
    <message>
      <source>Fit page</source>
      <translation>पृष्ठात बसवा</translation>
    </message>
    <message>
      <source>Zoom in</source>
      <translation>मोठे करा</translation>
    </message>
    <message>
      <source>Landscape</source>
      <translation>आडवे</translation>
    </message>
    <message>
      <source>Zoom out</source>
      <translation>लहान करा</translation>
    </message>
    <message>
      <source>Fit width</source>
      <translation>रुंदीत बसवा</translation>
    </message>
    <message>
      <source>Portrait</source>
      <translation>उभे</translation>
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
      <translation>सर्व पृष्ठांचे विहंगावलोकन दाखवा</translation>
    </message>
    <message>
      <source>First page</source>
      <translation>पहिले पृष्ठ</translation>
    </message>
    <message>
      <source>Last page</source>
      <translation>शेवटचे पृष्ठ</translation>
    </message>
    <message>
      <source>Show single page</source>
      <translation>एकच पृष्ठ दाखवा</translation>
    </message>
    <message>
      <source>Export to PDF</source>
      <translation>PDF म्हणून जतन करा</translation>
    </message>
    <message>
      <source>Previous page</source>
      <translation>मागील पृष्ठ</translation>
    </message>
    <message>
      <source>Next page</source>
      <translation>पुढील पृष्ठ</translation>
    </message>
    <message>
      <source>Show facing pages</source>
      <translation>समोरासमोरची पृष्ठे दाखवा</translation>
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
      <translation>फॉर्म</translation>
    </message>
    <message>
      <source>Type:</source>
      <translation>प्रकार:</translation>
    </message>
    <message>
      <source>&amp;Name:</source>
      <translation>नाव (&amp;N):</translation>
    </message>
    <message>
      <source>Output &amp;file:</source>
      <translation>आउटपुट फाइल (&amp;F):</translation>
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
      <translation>ठिकाण:</translation>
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
      <translation>शेवट:</translation>
    </message>
    <message>
      <source>None</source>
      <translation>काहीही नाही</translation>
    </message>
    <message>
      <source>Banner Pages</source>
      <translation>बॅनर पृष्ठे</translation>
    </message>
    <message>
      <source>Night (18:00 to 05:59)</source>
      <translation>रात्र (18:00 ते 05:59)</translation>
    </message>
    <message>
      <source>Specific Time</source>
      <translation>ठरावीक वेळ</translation>
    </message>
    <message>
      <source>Billing information:</source>
      <translation>बिलिंग माहिती:</translation>
    </message>
    <message>
      <source>Scheduled printing:</source>
      <translation>नियोजित प्रिंटिंग:</translation>
    </message>
    <message>
      <source>Secret</source>
      <translation>गुप्त</translation>
    </message>
    <message>
      <source>Top Secret</source>
      <translation>अतिगुप्त</translation>
    </message>
    <message>
      <source>Start:</source>
      <translation>सुरुवात:</translation>
    </message>
    <message>
      <source>Day (06:00 to 17:59)</source>
      <translation>दिवस (06:00 ते 17:59)</translation>
    </message>
    <message>
      <source>Second Shift (16:00 to 23:59)</source>
      <translation>दुसरी पाळी (16:00 ते 23:59)</translation>
    </message>
    <message>
      <source>Job Control</source>
      <translation>कार्य नियंत्रण</translation>
    </message>
    <message>
      <source>Weekend (Saturday to Sunday)</source>
      <translation>आठवडाअखेर (शनिवार ते रविवार)</translation>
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
      <translation>तिसरी पाळी (00:00 ते 07:59)</translation>
    </message>
    <message>
      <source>Hold Indefinitely</source>
      <translation>अनिश्चित काळासाठी थांबवा</translation>
    </message>
    <message>
      <source>Print Immediately</source>
      <translation>लगेच प्रिंट करा</translation>
    </message>
    <message>
      <source>Confidential</source>
      <translation>गोपनीय</translation>
    </message>
    <message>
      <source>Job priority:</source>
      <translation>कार्याचा अग्रक्रम:</translation>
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
      <translation>सर्वात वर</translation>
    </message>
    <message>
      <source>Scroll down</source>
      <translation>खाली स्क्रोल करा</translation>
    </message>
    <message>
      <source>Scroll here</source>
      <translation>येथे स्क्रोल करा</translation>
    </message>
    <message>
      <source>Scroll left</source>
      <translation>डावीकडे स्क्रोल करा</translation>
    </message>
    <message>
      <source>Bottom</source>
      <translation>सर्वात खाली</translation>
    </message>
    <message>
      <source>Page up</source>
      <translation>एक पृष्ठ वर</translation>
    </message>
    <message>
      <source>Page right</source>
      <translation>एक पृष्ठ उजवीकडे</translation>
    </message>
    <message>
      <source>Scroll up</source>
      <translation>वर स्क्रोल करा</translation>
    </message>
    <message>
      <source>Scroll right</source>
      <translation>उजवीकडे स्क्रोल करा</translation>
    </message>
    <message>
      <source>Left edge</source>
      <translation>डावी कड</translation>
    </message>
    <message>
      <source>Page down</source>
      <translation>एक पृष्ठ खाली</translation>
    </message>
    <message>
      <source>Page left</source>
      <translation>एक पृष्ठ डावीकडे</translation>
    </message>
    <message>
      <source>Right edge</source>
      <translation>उजवी कड</translation>
    </message>
  </context>
  <context>
    <name>QFileDialog</name>
    <message>
      <source>Back</source>
      <translation>मागे</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>उघडा</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>उघडा (&amp;O)</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>जतन करा (&amp;S)</translation>
    </message>
    <message>
      <source>Files</source>
      <translation>फाइल्स</translation>
    </message>
    <message>
      <source>Show </source>
      <translation>स्तंभ दाखवा: </translation>
    </message>
    <message>
      <source>'%1' is write protected.
Do you want to delete it anyway?</source>
      <translation>'%1' लेखन-संरक्षित आहे.
तरीही आपल्याला ते हटवायचे आहे का?</translation>
    </message>
    <message>
      <source>Are you sure you want to delete '%1'?</source>
      <translation>आपल्याला नक्की '%1' हटवायचे आहे का?</translation>
    </message>
    <message>
      <source>List of places and bookmarks</source>
      <translation>ठिकाणे आणि बुकमार्कची यादी</translation>
    </message>
    <message>
      <source>File &amp;name:</source>
      <translation>फाइलचे नाव (&amp;N):</translation>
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
      <translation>हटवा</translation>
    </message>
    <message>
      <source>New Folder</source>
      <translation>नवीन फोल्डर</translation>
    </message>
    <message>
      <source>Parent Directory</source>
      <translation>वरचे फोल्डर</translation>
    </message>
    <message>
      <source>&amp;New Folder</source>
      <translation>नवीन फोल्डर (&amp;N)</translation>
    </message>
    <message>
      <source>Remove</source>
      <translation>काढून टाका</translation>
    </message>
    <message>
      <source>Look in:</source>
      <translation>येथे पाहा:</translation>
    </message>
    <message>
      <source>Alt+Right</source>
      <translation>Alt+Right</translation>
    </message>
    <message>
      <source>Create a New Folder</source>
      <translation>नवीन फोल्डर तयार करा</translation>
    </message>
    <message>
      <source>Files of type:</source>
      <translation>फाइलचा प्रकार:</translation>
    </message>
    <message>
      <source>Find Directory</source>
      <translation>फोल्डर शोधा</translation>
    </message>
    <message>
      <source>Show &amp;hidden files</source>
      <translation>लपवलेल्या फाइल्स दाखवा (&amp;H)</translation>
    </message>
    <message>
      <source>Save As</source>
      <translation>या नावाने जतन करा</translation>
    </message>
    <message>
      <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
      <translation>%1
फोल्डर सापडले नाही.
कृपया फोल्डरचे नाव बरोबर दिले आहे का ते तपासा.</translation>
    </message>
    <message>
      <source>Sidebar</source>
      <translation>साइडबार</translation>
    </message>
    <message>
      <source>List View</source>
      <translation>यादी दृश्य</translation>
    </message>
    <message>
      <source>&amp;Choose</source>
      <translation>निवडा (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Delete</source>
      <translation>हटवा (&amp;D)</translation>
    </message>
    <message>
      <source>All files (*)</source>
      <translation>सर्व फाइल्स (*)</translation>
    </message>
    <message>
      <source>All Files (*)</source>
      <translation>सर्व फाइल्स (*)</translation>
    </message>
    <message>
      <source>Directories</source>
      <translation>फोल्डर्स</translation>
    </message>
    <message>
      <source>&amp;Rename</source>
      <translation>नाव बदला (&amp;R)</translation>
    </message>
    <message>
      <source>Could not delete directory.</source>
      <translation>फोल्डर हटवता आले नाही.</translation>
    </message>
    <message>
      <source>Directory:</source>
      <translation>फोल्डर:</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to replace it?</source>
      <translation>%1 आधीच अस्तित्वात आहे.
आपल्याला ते बदलायचे आहे का?</translation>
    </message>
    <message>
      <source>Forward</source>
      <translation>पुढे</translation>
    </message>
    <message>
      <source>Go forward</source>
      <translation>पुढे जा</translation>
    </message>
    <message>
      <source>Go to the parent directory</source>
      <translation>वरच्या फोल्डरमध्ये जा</translation>
    </message>
    <message>
      <source>Recent Places</source>
      <translation>अलीकडील ठिकाणे</translation>
    </message>
    <message>
      <source>Go back</source>
      <translation>मागे जा</translation>
    </message>
    <message>
      <source>Change to detail view mode</source>
      <translation>तपशील दृश्यात बदला</translation>
    </message>
    <message>
      <source>Create New Folder</source>
      <translation>नवीन फोल्डर तयार करा</translation>
    </message>
    <message>
      <source>Detail View</source>
      <translation>तपशील दृश्य</translation>
    </message>
    <message>
      <source>%1
File not found.
Please verify the correct file name was given.</source>
      <translation>%1
फाइल सापडली नाही.
कृपया फाइलचे नाव बरोबर दिले आहे का ते तपासा.</translation>
    </message>
    <message>
      <source>Change to list view mode</source>
      <translation>यादी दृश्यात बदला</translation>
    </message>
  </context>
  <context>
    <name>QLineEdit</name>
    <message>
      <source>Cu&amp;t</source>
      <translation>कापा (&amp;T)</translation>
    </message>
    <message>
      <source>&amp;Copy</source>
      <translation>कॉपी करा (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>पुन्हा करा (&amp;R)</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>पूर्ववत करा (&amp;U)</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>चिकटवा (&amp;P)</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>हटवा</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>सर्व निवडा</translation>
    </message>
  </context>
  <context>
    <name>QWidgetTextControl</name>
    <message>
      <source>Cu&amp;t</source>
      <translation>कापा (&amp;T)</translation>
    </message>
    <message>
      <source>&amp;Copy</source>
      <translation>कॉपी करा (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>पुन्हा करा (&amp;R)</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>पूर्ववत करा (&amp;U)</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>चिकटवा (&amp;P)</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>हटवा</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>सर्व निवडा</translation>
    </message>
    <message>
      <source>Copy &amp;Link Location</source>
      <translation>लिंकचा पत्ता कॉपी करा (&amp;L)</translation>
    </message>
  </context>
  <context>
    <name>QPrintPropertiesWidget</name>
    <message>
      <source>Form</source>
      <translation>फॉर्म</translation>
    </message>
    <message>
      <source>Page</source>
      <translation>पृष्ठ</translation>
    </message>
    <message>
      <source>There are conflicts in some options. Please fix them.</source>
      <translation>काही पर्यायांमध्ये विसंगती आहे. कृपया ती दुरुस्त करा.</translation>
    </message>
    <message>
      <source>Advanced</source>
      <translation>प्रगत</translation>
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
      <translation>नाव</translation>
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
      <translation>माझा संगणक</translation>
    </message>
    <message>
      <source>Computer</source>
      <translation>संगणक</translation>
    </message>
    <message>
      <source>Date Modified</source>
      <translation>बदलल्याची तारीख</translation>
    </message>
  </context>
  <context>
    <name>QPrintDialog</name>
    <message>
      <source>Even Pages</source>
      <translation>सम पृष्ठे</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>प्रिंट करा</translation>
    </message>
    <message>
      <source>&amp;Options &lt;&lt;</source>
      <translation>पर्याय (&amp;O) &lt;&lt;</translation>
    </message>
    <message>
      <source>&amp;Options &gt;&gt;</source>
      <translation>पर्याय (&amp;O) &gt;&gt;</translation>
    </message>
    <message>
      <source>Left to Right, Top to Bottom</source>
      <translation>डावीकडून उजवीकडे, वरून खाली</translation>
    </message>
    <message>
      <source>Right to Left, Bottom to Top</source>
      <translation>उजवीकडून डावीकडे, खालून वर</translation>
    </message>
    <message>
      <source>Write PDF file</source>
      <translation>PDF फाइल लिहा</translation>
    </message>
    <message>
      <source>&amp;Print</source>
      <translation>प्रिंट करा (&amp;P)</translation>
    </message>
    <message>
      <source>1 (1x1)</source>
      <translation>1 (1x1)</translation>
    </message>
    <message>
      <source>Options 'Pages Per Sheet' and 'Page Set' cannot be used together.
Please turn one of those options off.</source>
      <translation>'प्रति शीट पृष्ठे' आणि 'पृष्ठ संच' हे पर्याय एकत्र वापरता येत नाहीत.
कृपया यांपैकी एक पर्याय बंद करा.</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to overwrite it?</source>
      <translation>%1 आधीच अस्तित्वात आहे.
आपल्याला ते अधिलिखित करायचे आहे का?</translation>
    </message>
    <message>
      <source>2 (2x1)</source>
      <translation>2 (2x1)</translation>
    </message>
    <message>
      <source>Left to Right, Bottom to Top</source>
      <translation>डावीकडून उजवीकडे, खालून वर</translation>
    </message>
    <message>
      <source>4 (2x2)</source>
      <translation>4 (2x2)</translation>
    </message>
    <message>
      <source>Odd Pages</source>
      <translation>विषम पृष्ठे</translation>
    </message>
    <message>
      <source>Local file</source>
      <translation>स्थानिक फाइल</translation>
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
      <translation>दोन्ही बाजूंनी प्रिंटिंगच्या सेटिंगमध्ये विसंगती आहे. आपल्याला ती दुरुस्त करायची आहे का?</translation>
    </message>
    <message>
      <source>Print to File (PDF)</source>
      <translation>फाइलमध्ये प्रिंट करा (PDF)</translation>
    </message>
    <message>
      <source>Print To File ...</source>
      <translation>फाइलमध्ये प्रिंट करा ...</translation>
    </message>
    <message>
      <source>Invalid Pages Definition</source>
      <translation>पृष्ठांची अवैध नोंद</translation>
    </message>
    <message>
      <source>%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make sure ranges do not intersect with each other.</source>
      <translation>%1 योग्य स्वरूपात नाही. कृपया पृष्ठे आणि श्रेणी वेगळ्या करण्यासाठी ',' आणि श्रेणी दर्शवण्यासाठी '-' वापरा, आणि श्रेणी एकमेकांवर येणार नाहीत याची काळजी घ्या.</translation>
    </message>
    <message>
      <source>9 (3x3)</source>
      <translation>9 (3x3)</translation>
    </message>
    <message>
      <source>Right to Left, Top to Bottom</source>
      <translation>उजवीकडून डावीकडे, वरून खाली</translation>
    </message>
    <message>
      <source>Bottom to Top, Left to Right</source>
      <translation>खालून वर, डावीकडून उजवीकडे</translation>
    </message>
    <message>
      <source>The 'From' value cannot be greater than the 'To' value.</source>
      <translation>सुरुवातीच्या पृष्ठाचा क्रमांक शेवटच्या पृष्ठाच्या क्रमांकापेक्षा मोठा असू शकत नाही.</translation>
    </message>
    <message>
      <source>All Pages</source>
      <translation>सर्व पृष्ठे</translation>
    </message>
    <message>
      <source>Duplex Settings Conflicts</source>
      <translation>दोन्ही बाजूंनी प्रिंटिंगच्या सेटिंगमध्ये विसंगती</translation>
    </message>
    <message>
      <source>%1 is a directory.
Please choose a different file name.</source>
      <translation>%1 हे फोल्डर आहे.
कृपया फाइलचे दुसरे नाव निवडा.</translation>
    </message>
    <message>
      <source>File %1 is not writable.
Please choose a different file name.</source>
      <translation>फाइल %1 मध्ये लिहिता येत नाही.
कृपया फाइलचे दुसरे नाव निवडा.</translation>
    </message>
    <message>
      <source>Bottom to Top, Right to Left</source>
      <translation>खालून वर, उजवीकडून डावीकडे</translation>
    </message>
    <message>
      <source>Top to Bottom, Left to Right</source>
      <translation>वरून खाली, डावीकडून उजवीकडे</translation>
    </message>
    <message>
      <source>Top to Bottom, Right to Left</source>
      <translation>वरून खाली, उजवीकडून डावीकडे</translation>
    </message>
  </context>
  <context>
    <name>QMessageBox</name>
    <message>
      <source>Show Details...</source>
      <translation>तपशील दाखवा...</translation>
    </message>
    <message>
      <source>About Qt</source>
      <translation>Qt विषयी</translation>
    </message>
    <message>
      <source>Hide Details...</source>
      <translation>तपशील लपवा...</translation>
    </message>
    <message>
      <source>&lt;h3&gt;About Qt&lt;/h3&gt;&lt;p&gt;This program uses Qt version %1.&lt;/p&gt;</source>
      <translation>&lt;h3&gt;Qt विषयी&lt;/h3&gt;&lt;p&gt;हा प्रोग्राम Qt आवृत्ती %1 वापरतो.&lt;/p&gt;</translation>
    </message>
    <message>
      <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;&lt;p&gt;Qt is available under multiple licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of GNU (L)GPL.&lt;/p&gt;&lt;p&gt;Qt licensed under GNU (L)GPL is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the respective licenses.&lt;/p&gt;&lt;p&gt;Please see &lt;a href="http://%2/"&gt;%2&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href="http://%3/"&gt;%3&lt;/a&gt; for more information.&lt;/p&gt;</source>
      <translation>&lt;p&gt;Qt हे क्रॉस-प्लॅटफॉर्म ॲप्लिकेशन विकासासाठी C++ टूलकिट आहे.&lt;/p&gt;&lt;p&gt;Qt एकाच सोर्स कोडमधून सर्व प्रमुख डेस्कटॉप ऑपरेटिंग सिस्टमवर चालण्याची सुविधा देते. ते एम्बेडेड Linux आणि इतर एम्बेडेड व मोबाइल ऑपरेटिंग सिस्टमसाठीही उपलब्ध आहे.&lt;/p&gt;&lt;p&gt;आमच्या विविध वापरकर्त्यांच्या गरजा लक्षात घेऊन तयार केलेल्या अनेक परवाना पर्यायांअंतर्गत Qt उपलब्ध आहे.&lt;/p&gt;&lt;p&gt;आमच्या व्यावसायिक परवाना करारांतर्गत परवाना मिळालेले Qt मालकीच्या/व्यावसायिक सॉफ्टवेअरच्या विकासासाठी योग्य आहे, जिथे आपल्याला कोणताही सोर्स कोड तिसऱ्या पक्षांशी शेअर करायचा नसतो किंवा आपण अन्य कारणाने GNU (L)GPL च्या अटींचे पालन करू शकत नाही.&lt;/p&gt;&lt;p&gt;GNU (L)GPL अंतर्गत परवाना मिळालेले Qt हे Qt&amp;nbsp;ॲप्लिकेशनच्या विकासासाठी योग्य आहे, मात्र आपण संबंधित परवान्यांच्या नियमांचे व अटींचे पालन करू शकत असाल तरच.&lt;/p&gt;&lt;p&gt;Qt परवान्यांच्या थोडक्यात माहितीसाठी कृपया &lt;a href="http://%2/"&gt;%2&lt;/a&gt; पाहा.&lt;/p&gt;&lt;p&gt;कॉपीराइट (C) %1 The Qt Company Ltd आणि इतर योगदानकर्ते.&lt;/p&gt;&lt;p&gt;Qt आणि Qt लोगो हे The Qt Company Ltd चे ट्रेडमार्क आहेत.&lt;/p&gt;&lt;p&gt;Qt हे The Qt Company Ltd चे उत्पादन असून ते ओपन सोर्स प्रकल्प म्हणून विकसित केले आहे. अधिक माहितीसाठी &lt;a href="http://%3/"&gt;%3&lt;/a&gt; पाहा.&lt;/p&gt;</translation>
    </message>
  </context>
  <context>
    <name>QCommandLineParser</name>
    <message>
      <source>Displays help on commandline options.</source>
      <translation>कमांड लाइन पर्यायांविषयी मदत दाखवतो.</translation>
    </message>
    <message>
      <source>Displays version information.</source>
      <translation>आवृत्तीची माहिती दाखवतो.</translation>
    </message>
    <message>
      <source>Unknown option &apos;%1&apos;.</source>
      <translation>अज्ञात पर्याय &apos;%1&apos;.</translation>
    </message>
    <message>
      <source>Unknown options: %1.</source>
      <translation>अज्ञात पर्याय: %1.</translation>
    </message>
    <message>
      <source>Missing value after &apos;%1&apos;.</source>
      <translation>&apos;%1&apos; नंतर मूल्य दिलेले नाही.</translation>
    </message>
    <message>
      <source>Unexpected value after &apos;%1&apos;.</source>
      <translation>&apos;%1&apos; नंतर कोणतेही मूल्य नसावे.</translation>
    </message>
    <message>
      <source>[options]</source>
      <translation>[पर्याय]</translation>
    </message>
    <message>
      <source>Usage: %1</source>
      <translation>वापर: %1</translation>
    </message>
    <message>
      <source>Options:</source>
      <translation>पर्याय:</translation>
    </message>
    <message>
      <source>Arguments:</source>
      <translation>आर्ग्युमेंट्स:</translation>
    </message>
  </context>
</TS>
