<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ne">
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
      <translation>फारम</translation>
    </message>
    <message>
      <source>bottom margin</source>
      <translation>तल्लो मार्जिन</translation>
    </message>
    <message>
      <source>Paper</source>
      <translation>कागज</translation>
    </message>
    <message>
      <source>Paper source:</source>
      <translation>कागजको स्रोत:</translation>
    </message>
    <message>
      <source>right margin</source>
      <translation>दायाँ मार्जिन</translation>
    </message>
    <message>
      <source>Pica (P̸)</source>
      <translation>पाइका (P̸)</translation>
    </message>
    <message>
      <source>Margins</source>
      <translation>मार्जिन</translation>
    </message>
    <message>
      <source>Custom</source>
      <translation>अनुकूलित</translation>
    </message>
    <message>
      <source>Landscape</source>
      <translation>तेर्सो</translation>
    </message>
    <message>
      <source>Page Layout</source>
      <translation>पृष्ठ लेआउट</translation>
    </message>
    <message>
      <source>Width:</source>
      <translation>चौडाइ:</translation>
    </message>
    <message>
      <source>Orientation</source>
      <translation>अभिमुखीकरण</translation>
    </message>
    <message>
      <source>Didot (DD)</source>
      <translation>डिडो (DD)</translation>
    </message>
    <message>
      <source>Portrait</source>
      <translation>ठाडो</translation>
    </message>
    <message>
      <source>Page order:</source>
      <translation>पृष्ठ क्रम:</translation>
    </message>
    <message>
      <source>top margin</source>
      <translation>माथिल्लो मार्जिन</translation>
    </message>
    <message>
      <source>left margin</source>
      <translation>बायाँ मार्जिन</translation>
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
      <translation>उल्टो ठाडो</translation>
    </message>
    <message>
      <source>Millimeters (mm)</source>
      <translation>मिलिमिटर (mm)</translation>
    </message>
    <message>
      <source>Points (pt)</source>
      <translation>पोइन्ट (pt)</translation>
    </message>
    <message>
      <source>Pages per sheet:</source>
      <translation>प्रति पाना पृष्ठहरू:</translation>
    </message>
    <message>
      <source>Inches (in)</source>
      <translation>इन्च (in)</translation>
    </message>
    <message>
      <source>Reverse landscape</source>
      <translation>उल्टो तेर्सो</translation>
    </message>
    <message>
      <source>Height:</source>
      <translation>उचाइ:</translation>
    </message>
  </context>
  <context>
    <name>QDialogButtonBox</name>
    <message>
      <source>OK</source>
      <translation>ठीक छ</translation>
    </message>
  </context>
  <context>
    <name>QPlatformTheme</name>
    <message>
      <source>OK</source>
      <translation>ठीक छ</translation>
    </message>
    <message>
      <source>&amp;No</source>
      <translation>होइन (&amp;N)</translation>
    </message>
    <message>
      <source>&amp;Yes</source>
      <translation>हो (&amp;Y)</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>सहायता</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>खोल्नुहोस्</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>सेभ गर्नुहोस्</translation>
    </message>
    <message>
      <source>Abort</source>
      <translation>बीचमै रोक्नुहोस्</translation>
    </message>
    <message>
      <source>Apply</source>
      <translation>लागू गर्नुहोस्</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>बन्द गर्नुहोस्</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>रिसेट गर्नुहोस्</translation>
    </message>
    <message>
      <source>Retry</source>
      <translation>फेरि प्रयास गर्नुहोस्</translation>
    </message>
    <message>
      <source>Restore Defaults</source>
      <translation>पूर्वनिर्धारित फर्काउनुहोस्</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>रद्द गर्नुहोस्</translation>
    </message>
    <message>
      <source>Ignore</source>
      <translation>बेवास्ता गर्नुहोस्</translation>
    </message>
    <message>
      <source>N&amp;o to All</source>
      <translation>सबैलाई होइन (&amp;O)</translation>
    </message>
    <message>
      <source>Save All</source>
      <translation>सबै सेभ गर्नुहोस्</translation>
    </message>
    <message>
      <source>Discard</source>
      <translation>खारेज गर्नुहोस्</translation>
    </message>
    <message>
      <source>Yes to &amp;All</source>
      <translation>सबैलाई हो (&amp;A)</translation>
    </message>
  </context>
  <context>
    <name>QPrintSettingsOutput</name>
    <message>
      <source>to</source>
      <translation>देखि</translation>
    </message>
    <message>
      <source>Off</source>
      <translation>बन्द</translation>
    </message>
    <message>
      <source>Form</source>
      <translation>फारम</translation>
    </message>
    <message>
      <source>Color</source>
      <translation>रङ्गीन</translation>
    </message>
    <message>
      <source>Print all</source>
      <translation>सबै प्रिन्ट गर्नुहोस्</translation>
    </message>
    <message>
      <source>Pages</source>
      <translation>पृष्ठहरू</translation>
    </message>
    <message>
      <source>Current Page</source>
      <translation>हालको पृष्ठ</translation>
    </message>
    <message>
      <source>Selection</source>
      <translation>चयन</translation>
    </message>
    <message>
      <source>Copies</source>
      <translation>प्रतिहरू</translation>
    </message>
    <message>
      <source>Print range</source>
      <translation>प्रिन्ट दायरा</translation>
    </message>
    <message>
      <source>Color Mode</source>
      <translation>रङ मोड</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>विकल्पहरू</translation>
    </message>
    <message>
      <source>Output Settings</source>
      <translation>आउटपुट सेटिङ</translation>
    </message>
    <message>
      <source>Reverse</source>
      <translation>उल्टो क्रममा</translation>
    </message>
    <message>
      <source>Grayscale</source>
      <translation>ग्रेस्केल</translation>
    </message>
    <message>
      <source>Collate</source>
      <translation>क्रम मिलाउनुहोस्</translation>
    </message>
    <message>
      <source>Copies:</source>
      <translation>प्रतिहरू:</translation>
    </message>
    <message>
      <source>Short side binding</source>
      <translation>छोटो किनारामा बाइन्डिङ</translation>
    </message>
    <message>
      <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
      <translation>पृष्ठ वा दायराहरू अल्पविरामले छुट्याएर लेख्नुहोस्। दायरा हाइफनले जोडिएका दुई सङ्ख्याले जनाइन्छ। जस्तै: 3,5-7,9 ले पृष्ठ 3, 5, 6, 7 र 9 प्रिन्ट गर्छ।</translation>
    </message>
    <message>
      <source>Pages from</source>
      <translation>पृष्ठ नम्बर</translation>
    </message>
    <message>
      <source>Double Sided Printing</source>
      <translation>दुवैतर्फ प्रिन्टिङ</translation>
    </message>
    <message>
      <source>Page Set:</source>
      <translation>पृष्ठ समूह:</translation>
    </message>
    <message>
      <source>Long side binding</source>
      <translation>लामो किनारामा बाइन्डिङ</translation>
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
      <translation>प्रिन्ट पूर्वावलोकन</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>प्रिन्ट गर्नुहोस्</translation>
    </message>
    <message>
      <source>Fit page</source>
      <translation>पृष्ठमा मिलाउनुहोस्</translation>
    </message>
    <message>
      <source>Zoom in</source>
      <translation>ठूलो पार्नुहोस्</translation>
    </message>
    <message>
      <source>Landscape</source>
      <translation>तेर्सो</translation>
    </message>
    <message>
      <source>Zoom out</source>
      <translation>सानो पार्नुहोस्</translation>
    </message>
    <message>
      <source>Fit width</source>
      <translation>चौडाइमा मिलाउनुहोस्</translation>
    </message>
    <message>
      <source>Portrait</source>
      <translation>ठाडो</translation>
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
      <translation>सबै पृष्ठको सिंहावलोकन देखाउनुहोस्</translation>
    </message>
    <message>
      <source>First page</source>
      <translation>पहिलो पृष्ठ</translation>
    </message>
    <message>
      <source>Last page</source>
      <translation>अन्तिम पृष्ठ</translation>
    </message>
    <message>
      <source>Show single page</source>
      <translation>एउटा पृष्ठ देखाउनुहोस्</translation>
    </message>
    <message>
      <source>Export to PDF</source>
      <translation>PDF मा सेभ गर्नुहोस्</translation>
    </message>
    <message>
      <source>Previous page</source>
      <translation>अघिल्लो पृष्ठ</translation>
    </message>
    <message>
      <source>Next page</source>
      <translation>अर्को पृष्ठ</translation>
    </message>
    <message>
      <source>Show facing pages</source>
      <translation>आमनेसामनेका पृष्ठ देखाउनुहोस्</translation>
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
      <translation>फारम</translation>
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
      <translation>आउटपुट फाइल (&amp;F):</translation>
    </message>
    <message>
      <source>P&amp;roperties</source>
      <translation>गुणहरू (&amp;R)</translation>
    </message>
    <message>
      <source>Preview</source>
      <translation>पूर्वावलोकन</translation>
    </message>
    <message>
      <source>Printer</source>
      <translation>प्रिन्टर</translation>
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
      <translation>अन्त्य:</translation>
    </message>
    <message>
      <source>None</source>
      <translation>कुनै पनि होइन</translation>
    </message>
    <message>
      <source>Banner Pages</source>
      <translation>ब्यानर पृष्ठ</translation>
    </message>
    <message>
      <source>Night (18:00 to 05:59)</source>
      <translation>रात (18:00 देखि 05:59 सम्म)</translation>
    </message>
    <message>
      <source>Specific Time</source>
      <translation>निश्चित समय</translation>
    </message>
    <message>
      <source>Billing information:</source>
      <translation>बिलिङ जानकारी:</translation>
    </message>
    <message>
      <source>Scheduled printing:</source>
      <translation>तालिकाबद्ध प्रिन्टिङ:</translation>
    </message>
    <message>
      <source>Secret</source>
      <translation>गोप्य</translation>
    </message>
    <message>
      <source>Top Secret</source>
      <translation>अति गोप्य</translation>
    </message>
    <message>
      <source>Start:</source>
      <translation>सुरु:</translation>
    </message>
    <message>
      <source>Day (06:00 to 17:59)</source>
      <translation>दिन (06:00 देखि 17:59 सम्म)</translation>
    </message>
    <message>
      <source>Second Shift (16:00 to 23:59)</source>
      <translation>दोस्रो सिफ्ट (16:00 देखि 23:59 सम्म)</translation>
    </message>
    <message>
      <source>Job Control</source>
      <translation>कार्य नियन्त्रण</translation>
    </message>
    <message>
      <source>Weekend (Saturday to Sunday)</source>
      <translation>सप्ताहान्त (शनिबारदेखि आइतबारसम्म)</translation>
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
      <translation>तेस्रो सिफ्ट (00:00 देखि 07:59 सम्म)</translation>
    </message>
    <message>
      <source>Hold Indefinitely</source>
      <translation>अनिश्चित कालसम्म रोक्नुहोस्</translation>
    </message>
    <message>
      <source>Print Immediately</source>
      <translation>तुरुन्तै प्रिन्ट गर्नुहोस्</translation>
    </message>
    <message>
      <source>Confidential</source>
      <translation>गोपनीय</translation>
    </message>
    <message>
      <source>Job priority:</source>
      <translation>कार्यको प्राथमिकता:</translation>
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
      <translation>सबैभन्दा माथि</translation>
    </message>
    <message>
      <source>Scroll down</source>
      <translation>तल स्क्रोल गर्नुहोस्</translation>
    </message>
    <message>
      <source>Scroll here</source>
      <translation>यहाँ स्क्रोल गर्नुहोस्</translation>
    </message>
    <message>
      <source>Scroll left</source>
      <translation>बायाँ स्क्रोल गर्नुहोस्</translation>
    </message>
    <message>
      <source>Bottom</source>
      <translation>सबैभन्दा तल</translation>
    </message>
    <message>
      <source>Page up</source>
      <translation>एक पृष्ठ माथि</translation>
    </message>
    <message>
      <source>Page right</source>
      <translation>एक पृष्ठ दायाँ</translation>
    </message>
    <message>
      <source>Scroll up</source>
      <translation>माथि स्क्रोल गर्नुहोस्</translation>
    </message>
    <message>
      <source>Scroll right</source>
      <translation>दायाँ स्क्रोल गर्नुहोस्</translation>
    </message>
    <message>
      <source>Left edge</source>
      <translation>बायाँ किनारा</translation>
    </message>
    <message>
      <source>Page down</source>
      <translation>एक पृष्ठ तल</translation>
    </message>
    <message>
      <source>Page left</source>
      <translation>एक पृष्ठ बायाँ</translation>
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
      <translation>पछाडि</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>खोल्नुहोस्</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>खोल्नुहोस् (&amp;O)</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>सेभ गर्नुहोस् (&amp;S)</translation>
    </message>
    <message>
      <source>Files</source>
      <translation>फाइलहरू</translation>
    </message>
    <message>
      <source>Show </source>
      <translation>स्तम्भ देखाउनुहोस्: </translation>
    </message>
    <message>
      <source>'%1' is write protected.
Do you want to delete it anyway?</source>
      <translation>'%1' लेख्नबाट सुरक्षित छ।
के तपाईं तैपनि यसलाई मेटाउन चाहनुहुन्छ?</translation>
    </message>
    <message>
      <source>Are you sure you want to delete '%1'?</source>
      <translation>के तपाईं '%1' लाई साँच्चै मेटाउन चाहनुहुन्छ?</translation>
    </message>
    <message>
      <source>List of places and bookmarks</source>
      <translation>स्थान र बुकमार्कहरूको सूची</translation>
    </message>
    <message>
      <source>File &amp;name:</source>
      <translation>फाइलको नाम (&amp;N):</translation>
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
      <translation>मेटाउनुहोस्</translation>
    </message>
    <message>
      <source>New Folder</source>
      <translation>नयाँ फोल्डर</translation>
    </message>
    <message>
      <source>Parent Directory</source>
      <translation>माथिल्लो फोल्डर</translation>
    </message>
    <message>
      <source>&amp;New Folder</source>
      <translation>नयाँ फोल्डर (&amp;N)</translation>
    </message>
    <message>
      <source>Remove</source>
      <translation>हटाउनुहोस्</translation>
    </message>
    <message>
      <source>Look in:</source>
      <translation>यहाँ हेर्नुहोस्:</translation>
    </message>
    <message>
      <source>Alt+Right</source>
      <translation>Alt+Right</translation>
    </message>
    <message>
      <source>Create a New Folder</source>
      <translation>नयाँ फोल्डर बनाउनुहोस्</translation>
    </message>
    <message>
      <source>Files of type:</source>
      <translation>फाइलको प्रकार:</translation>
    </message>
    <message>
      <source>Find Directory</source>
      <translation>फोल्डर खोज्नुहोस्</translation>
    </message>
    <message>
      <source>Show &amp;hidden files</source>
      <translation>लुकेका फाइलहरू देखाउनुहोस् (&amp;H)</translation>
    </message>
    <message>
      <source>Save As</source>
      <translation>यस नाममा सेभ गर्नुहोस्</translation>
    </message>
    <message>
      <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
      <translation>%1
फोल्डर भेटिएन।
कृपया फोल्डरको नाम सही दिइएको छ कि छैन जाँच्नुहोस्।</translation>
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
      <translation>छान्नुहोस् (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Delete</source>
      <translation>मेटाउनुहोस् (&amp;D)</translation>
    </message>
    <message>
      <source>All files (*)</source>
      <translation>सबै फाइलहरू (*)</translation>
    </message>
    <message>
      <source>All Files (*)</source>
      <translation>सबै फाइलहरू (*)</translation>
    </message>
    <message>
      <source>Directories</source>
      <translation>फोल्डरहरू</translation>
    </message>
    <message>
      <source>&amp;Rename</source>
      <translation>नाम बदल्नुहोस् (&amp;R)</translation>
    </message>
    <message>
      <source>Could not delete directory.</source>
      <translation>फोल्डर मेटाउन सकिएन।</translation>
    </message>
    <message>
      <source>Directory:</source>
      <translation>फोल्डर:</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to replace it?</source>
      <translation>%1 पहिले नै छ।
के तपाईं यसलाई बदल्न चाहनुहुन्छ?</translation>
    </message>
    <message>
      <source>Forward</source>
      <translation>अगाडि</translation>
    </message>
    <message>
      <source>Go forward</source>
      <translation>अगाडि जानुहोस्</translation>
    </message>
    <message>
      <source>Go to the parent directory</source>
      <translation>माथिल्लो फोल्डरमा जानुहोस्</translation>
    </message>
    <message>
      <source>Recent Places</source>
      <translation>हालैका स्थानहरू</translation>
    </message>
    <message>
      <source>Go back</source>
      <translation>पछाडि जानुहोस्</translation>
    </message>
    <message>
      <source>Change to detail view mode</source>
      <translation>विस्तृत दृश्यमा बदल्नुहोस्</translation>
    </message>
    <message>
      <source>Create New Folder</source>
      <translation>नयाँ फोल्डर बनाउनुहोस्</translation>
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
फाइल भेटिएन।
कृपया फाइलको नाम सही दिइएको छ कि छैन जाँच्नुहोस्।</translation>
    </message>
    <message>
      <source>Change to list view mode</source>
      <translation>सूची दृश्यमा बदल्नुहोस्</translation>
    </message>
  </context>
  <context>
    <name>QLineEdit</name>
    <message>
      <source>Cu&amp;t</source>
      <translation>काट्नुहोस् (&amp;T)</translation>
    </message>
    <message>
      <source>&amp;Copy</source>
      <translation>कपी गर्नुहोस् (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>फेरि गर्नुहोस् (&amp;R)</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>पूर्वावस्थामा ल्याउनुहोस् (&amp;U)</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>टाँस्नुहोस् (&amp;P)</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>मेटाउनुहोस्</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>सबै छान्नुहोस्</translation>
    </message>
  </context>
  <context>
    <name>QWidgetTextControl</name>
    <message>
      <source>Cu&amp;t</source>
      <translation>काट्नुहोस् (&amp;T)</translation>
    </message>
    <message>
      <source>&amp;Copy</source>
      <translation>कपी गर्नुहोस् (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>फेरि गर्नुहोस् (&amp;R)</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>पूर्वावस्थामा ल्याउनुहोस् (&amp;U)</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>टाँस्नुहोस् (&amp;P)</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>मेटाउनुहोस्</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>सबै छान्नुहोस्</translation>
    </message>
    <message>
      <source>Copy &amp;Link Location</source>
      <translation>लिङ्कको ठेगाना कपी गर्नुहोस् (&amp;L)</translation>
    </message>
  </context>
  <context>
    <name>QPrintPropertiesWidget</name>
    <message>
      <source>Form</source>
      <translation>फारम</translation>
    </message>
    <message>
      <source>Page</source>
      <translation>पृष्ठ</translation>
    </message>
    <message>
      <source>There are conflicts in some options. Please fix them.</source>
      <translation>केही विकल्पहरूबीच बाझाबाझ छ। कृपया तिनलाई मिलाउनुहोस्।</translation>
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
      <translation>मेरो कम्प्युटर</translation>
    </message>
    <message>
      <source>Computer</source>
      <translation>कम्प्युटर</translation>
    </message>
    <message>
      <source>Date Modified</source>
      <translation>परिवर्तन गरिएको मिति</translation>
    </message>
  </context>
  <context>
    <name>QPrintDialog</name>
    <message>
      <source>Even Pages</source>
      <translation>जोर पृष्ठहरू</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>प्रिन्ट गर्नुहोस्</translation>
    </message>
    <message>
      <source>&amp;Options &lt;&lt;</source>
      <translation>विकल्पहरू (&amp;O) &lt;&lt;</translation>
    </message>
    <message>
      <source>&amp;Options &gt;&gt;</source>
      <translation>विकल्पहरू (&amp;O) &gt;&gt;</translation>
    </message>
    <message>
      <source>Left to Right, Top to Bottom</source>
      <translation>बायाँबाट दायाँ, माथिबाट तल</translation>
    </message>
    <message>
      <source>Right to Left, Bottom to Top</source>
      <translation>दायाँबाट बायाँ, तलबाट माथि</translation>
    </message>
    <message>
      <source>Write PDF file</source>
      <translation>PDF फाइल लेख्नुहोस्</translation>
    </message>
    <message>
      <source>&amp;Print</source>
      <translation>प्रिन्ट गर्नुहोस् (&amp;P)</translation>
    </message>
    <message>
      <source>1 (1x1)</source>
      <translation>1 (1x1)</translation>
    </message>
    <message>
      <source>Options 'Pages Per Sheet' and 'Page Set' cannot be used together.
Please turn one of those options off.</source>
      <translation>'प्रति पाना पृष्ठहरू' र 'पृष्ठ समूह' विकल्पहरू सँगै प्रयोग गर्न सकिँदैन।
कृपया तीमध्ये एउटा विकल्प बन्द गर्नुहोस्।</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to overwrite it?</source>
      <translation>%1 पहिले नै छ।
के तपाईं यसमाथि अधिलेखन गर्न चाहनुहुन्छ?</translation>
    </message>
    <message>
      <source>2 (2x1)</source>
      <translation>2 (2x1)</translation>
    </message>
    <message>
      <source>Left to Right, Bottom to Top</source>
      <translation>बायाँबाट दायाँ, तलबाट माथि</translation>
    </message>
    <message>
      <source>4 (2x2)</source>
      <translation>4 (2x2)</translation>
    </message>
    <message>
      <source>Odd Pages</source>
      <translation>बिजोर पृष्ठहरू</translation>
    </message>
    <message>
      <source>Local file</source>
      <translation>स्थानीय फाइल</translation>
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
      <translation>दुवैतर्फ प्रिन्टिङका सेटिङहरूमा बाझाबाझ छ। के तपाईं तिनलाई मिलाउन चाहनुहुन्छ?</translation>
    </message>
    <message>
      <source>Print to File (PDF)</source>
      <translation>फाइलमा प्रिन्ट गर्नुहोस् (PDF)</translation>
    </message>
    <message>
      <source>Print To File ...</source>
      <translation>फाइलमा प्रिन्ट गर्नुहोस् ...</translation>
    </message>
    <message>
      <source>Invalid Pages Definition</source>
      <translation>पृष्ठहरूको अमान्य विवरण</translation>
    </message>
    <message>
      <source>%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make sure ranges do not intersect with each other.</source>
      <translation>%1 सही ढाँचामा छैन। कृपया पृष्ठ र दायराहरू छुट्याउन ',' र दायरा जनाउन '-' प्रयोग गर्नुहोस्, अनि दायराहरू एकआपसमा नखप्टिने कुरा सुनिश्चित गर्नुहोस्।</translation>
    </message>
    <message>
      <source>9 (3x3)</source>
      <translation>9 (3x3)</translation>
    </message>
    <message>
      <source>Right to Left, Top to Bottom</source>
      <translation>दायाँबाट बायाँ, माथिबाट तल</translation>
    </message>
    <message>
      <source>Bottom to Top, Left to Right</source>
      <translation>तलबाट माथि, बायाँबाट दायाँ</translation>
    </message>
    <message>
      <source>The 'From' value cannot be greater than the 'To' value.</source>
      <translation>सुरुको पृष्ठ नम्बर अन्तिम पृष्ठ नम्बरभन्दा ठूलो हुन सक्दैन।</translation>
    </message>
    <message>
      <source>All Pages</source>
      <translation>सबै पृष्ठहरू</translation>
    </message>
    <message>
      <source>Duplex Settings Conflicts</source>
      <translation>दुवैतर्फ प्रिन्टिङका सेटिङमा बाझाबाझ</translation>
    </message>
    <message>
      <source>%1 is a directory.
Please choose a different file name.</source>
      <translation>%1 एउटा फोल्डर हो।
कृपया फाइलको अर्को नाम छान्नुहोस्।</translation>
    </message>
    <message>
      <source>File %1 is not writable.
Please choose a different file name.</source>
      <translation>फाइल %1 मा लेख्न सकिँदैन।
कृपया फाइलको अर्को नाम छान्नुहोस्।</translation>
    </message>
    <message>
      <source>Bottom to Top, Right to Left</source>
      <translation>तलबाट माथि, दायाँबाट बायाँ</translation>
    </message>
    <message>
      <source>Top to Bottom, Left to Right</source>
      <translation>माथिबाट तल, बायाँबाट दायाँ</translation>
    </message>
    <message>
      <source>Top to Bottom, Right to Left</source>
      <translation>माथिबाट तल, दायाँबाट बायाँ</translation>
    </message>
  </context>
  <context>
    <name>QMessageBox</name>
    <message>
      <source>Show Details...</source>
      <translation>विवरण देखाउनुहोस्...</translation>
    </message>
    <message>
      <source>About Qt</source>
      <translation>Qt बारे</translation>
    </message>
    <message>
      <source>Hide Details...</source>
      <translation>विवरण लुकाउनुहोस्...</translation>
    </message>
    <message>
      <source>&lt;h3&gt;About Qt&lt;/h3&gt;&lt;p&gt;This program uses Qt version %1.&lt;/p&gt;</source>
      <translation>&lt;h3&gt;Qt बारे&lt;/h3&gt;&lt;p&gt;यो प्रोग्रामले Qt संस्करण %1 प्रयोग गर्छ।&lt;/p&gt;</translation>
    </message>
    <message>
      <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;&lt;p&gt;Qt is available under multiple licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of GNU (L)GPL.&lt;/p&gt;&lt;p&gt;Qt licensed under GNU (L)GPL is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the respective licenses.&lt;/p&gt;&lt;p&gt;Please see &lt;a href="http://%2/"&gt;%2&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href="http://%3/"&gt;%3&lt;/a&gt; for more information.&lt;/p&gt;</source>
      <translation>&lt;p&gt;Qt क्रस-प्ल्याटफर्म एप्लिकेसन विकासका लागि C++ टुलकिट हो।&lt;/p&gt;&lt;p&gt;Qt ले एउटै सोर्स कोडबाट सबै प्रमुख डेस्कटप अपरेटिङ सिस्टममा चल्ने सुविधा दिन्छ। यो एम्बेडेड Linux र अन्य एम्बेडेड तथा मोबाइल अपरेटिङ सिस्टमका लागि पनि उपलब्ध छ।&lt;/p&gt;&lt;p&gt;हाम्रा विभिन्न प्रयोगकर्ताहरूको आवश्यकतालाई ध्यानमा राखेर बनाइएका धेरै इजाजतपत्र विकल्पहरूअन्तर्गत Qt उपलब्ध छ।&lt;/p&gt;&lt;p&gt;हाम्रो व्यावसायिक इजाजतपत्र सम्झौताअन्तर्गत इजाजतपत्र पाएको Qt स्वामित्वयुक्त/व्यावसायिक सफ्टवेयरको विकासका लागि उपयुक्त छ, जहाँ तपाईं कुनै पनि सोर्स कोड तेस्रो पक्षसँग साझा गर्न चाहनुहुन्न वा अन्य कारणले GNU (L)GPL का सर्तहरू पालना गर्न सक्नुहुन्न।&lt;/p&gt;&lt;p&gt;GNU (L)GPL अन्तर्गत इजाजतपत्र पाएको Qt, Qt&amp;nbsp;एप्लिकेसनको विकासका लागि उपयुक्त छ, यदि तपाईं सम्बन्धित इजाजतपत्रहरूका नियम र सर्तहरू पालना गर्न सक्नुहुन्छ भने।&lt;/p&gt;&lt;p&gt;Qt को इजाजतपत्रबारे सङ्क्षिप्त जानकारीका लागि कृपया &lt;a href="http://%2/"&gt;%2&lt;/a&gt; हेर्नुहोस्।&lt;/p&gt;&lt;p&gt;प्रतिलिपि अधिकार (C) %1 The Qt Company Ltd र अन्य योगदानकर्ताहरू।&lt;/p&gt;&lt;p&gt;Qt र Qt लोगो The Qt Company Ltd का ट्रेडमार्क हुन्।&lt;/p&gt;&lt;p&gt;Qt, The Qt Company Ltd को उत्पादन हो, जसलाई खुला स्रोत परियोजनाका रूपमा विकास गरिएको हो। थप जानकारीका लागि &lt;a href="http://%3/"&gt;%3&lt;/a&gt; हेर्नुहोस्।&lt;/p&gt;</translation>
    </message>
  </context>
  <context>
    <name>QCommandLineParser</name>
    <message>
      <source>Displays help on commandline options.</source>
      <translation>कमान्ड लाइनका विकल्पहरूबारे सहायता देखाउँछ।</translation>
    </message>
    <message>
      <source>Displays version information.</source>
      <translation>संस्करणको जानकारी देखाउँछ।</translation>
    </message>
    <message>
      <source>Unknown option &apos;%1&apos;.</source>
      <translation>अज्ञात विकल्प &apos;%1&apos;।</translation>
    </message>
    <message>
      <source>Unknown options: %1.</source>
      <translation>अज्ञात विकल्पहरू: %1।</translation>
    </message>
    <message>
      <source>Missing value after &apos;%1&apos;.</source>
      <translation>&apos;%1&apos; पछि मान दिइएको छैन।</translation>
    </message>
    <message>
      <source>Unexpected value after &apos;%1&apos;.</source>
      <translation>&apos;%1&apos; पछि मान दिन मिल्दैन।</translation>
    </message>
    <message>
      <source>[options]</source>
      <translation>[विकल्पहरू]</translation>
    </message>
    <message>
      <source>Usage: %1</source>
      <translation>प्रयोग: %1</translation>
    </message>
    <message>
      <source>Options:</source>
      <translation>विकल्पहरू:</translation>
    </message>
    <message>
      <source>Arguments:</source>
      <translation>आर्गुमेन्टहरू:</translation>
    </message>
  </context>
</TS>
