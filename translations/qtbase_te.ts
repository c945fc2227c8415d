<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="te">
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
      <translation>ఫారం</translation>
    </message>
    <message>
      <source>bottom margin</source>
      <translation>కింది అంచు</translation>
    </message>
    <message>
      <source>Paper</source>
      <translation>కాగితం</translation>
    </message>
    <message>
      <source>Paper source:</source>
      <translation>కాగితం ట్రే:</translation>
    </message>
    <message>
      <source>right margin</source>
      <translation>కుడి అంచు</translation>
    </message>
    <message>
      <source>Pica (P̸)</source>
      <translation>పైకా (P̸)</translation>
    </message>
    <message>
      <source>Margins</source>
      <translation>అంచులు</translation>
    </message>
    <message>
      <source>Custom</source>
      <translation>కస్టమ్</translation>
    </message>
    <message>
      <source>Landscape</source>
      <translation>అడ్డం</translation>
    </message>
    <message>
      <source>Page Layout</source>
      <translation>పేజీ అమరిక</translation>
    </message>
    <message>
      <source>Width:</source>
      <translation>వెడల్పు:</translation>
    </message>
    <message>
      <source>Orientation</source>
      <translation>దిశ</translation>
    </message>
    <message>
      <source>Didot (DD)</source>
      <translation>డిడో (DD)</translation>
    </message>
    <message>
      <source>Portrait</source>
      <translation>నిలువు</translation>
    </message>
    <message>
      <source>Page order:</source>
      <translation>పేజీల క్రమం:</translation>
    </message>
    <message>
      <source>top margin</source>
      <translation>పై అంచు</translation>
    </message>
    <message>
      <source>left margin</source>
      <translation>ఎడమ అంచు</translation>
    </message>
    <message>
      <source>Page size:</source>
      <translation>పేజీ పరిమాణం:</translation>
    </message>
    <message>
      <source>Cicero (CC)</source>
      <translation>సిసిరో (CC)</translation>
    </message>
    <message>
      <source>Reverse portrait</source>
      <translation>తిరగబడిన నిలువు</translation>
    </message>
    <message>
      <source>Millimeters (mm)</source>
      <translation>మిల్లీమీటర్లు (mm)</translation>
    </message>
    <message>
      <source>Points (pt)</source>
      <translation>పాయింట్లు (pt)</translation>
    </message>
    <message>
      <source>Pages per sheet:</source>
      <translation>ఒక్కో కాగితానికి పేజీలు:</translation>
    </message>
    <message>
      <source>Inches (in)</source>
      <translation>అంగుళాలు (in)</translation>
    </message>
    <message>
      <source>Reverse landscape</source>
      <translation>తిరగబడిన అడ్డం</translation>
    </message>
    <message>
      <source>Height:</source>
      <translation>ఎత్తు:</translation>
    </message>
  </context>
  <context>
    <name>QDialogButtonBox</name>
    <message>
      <source>OK</source>
      <translation>సరే</translation>
    </message>
  </context>
  <context>
    <name>QPlatformTheme</name>
    <message>
      <source>OK</source>
      <translation>సరే</translation>
    </message>
    <message>
      <source>&amp;No</source>
      <translation>వద్దు (&amp;N)</translation>
    </message>
    <message>
      <source>&amp;Yes</source>
      <translation>అవును (&amp;Y)</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>సహాయం</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>తెరవండి</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>భద్రపరచు</translation>
    </message>
    <message>
      <source>Abort</source>
      <translation>విరమించు</translation>
    </message>
    <message>
      <source>Apply</source>
      <translation>వర్తింపజేయి</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>మూసివేయి</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>రీసెట్ చేయి</translation>
    </message>
    <message>
      <source>Retry</source>
      <translation>మళ్లీ ప్రయత్నించు</translation>
    </message>
    <message>
      <source>Restore Defaults</source>
      <translation>అప్రమేయాలను పునరుద్ధరించు</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>రద్దుచేయి</translation>
    </message>
    <message>
      <source>Ignore</source>
      <translation>విస్మరించు</translation>
    </message>
    <message>
      <source>N&amp;o to All</source>
      <translation>అన్నిటికీ వద్దు (&amp;O)</translation>
    </message>
    <message>
      <source>Save All</source>
      <translation>అన్నీ భద్రపరచు</translation>
    </message>
    <message>
      <source>Discard</source>
      <translation>వదిలివేయి</translation>
    </message>
    <message>
      <source>Yes to &amp;All</source>
      <translation>అన్నిటికీ అవును (&amp;A)</translation>
    </message>
  </context>
  <context>
    <name>QPrintSettingsOutput</name>
    <message>
      <source>to</source>
      <translation>నుండి</translation>
    </message>
    <message>
      <source>Off</source>
      <translation>ఒకవైపు మాత్రమే</translation>
    </message>
    <message>
      <source>Form</source>
      <translation>ఫారం</translation>
    </message>
    <message>
      <source>Color</source>
      <translation>రంగు</translation>
    </message>
    <message>
      <source>Print all</source>
      <translation>అన్నీ ముద్రించు</translation>
    </message>
    <message>
      <source>Pages</source>
      <translation>పేజీలు</translation>
    </message>
    <message>
      <source>Current Page</source>
      <translation>ప్రస్తుత పేజీ</translation>
    </message>
    <message>
      <source>Selection</source>
      <translation>ఎంచుకున్న భాగం</translation>
    </message>
    <message>
      <source>Copies</source>
      <translation>ప్రతులు</translation>
    </message>
    <message>
      <source>Print range</source>
      <translation>ముద్రణ పరిధి</translation>
    </message>
    <message>
      <source>Color Mode</source>
      <translation>రంగు విధానం</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>ఎంపికలు</translation>
    </message>
    <message>
      <source>Output Settings</source>
      <translation>అవుట్‌పుట్ అమరికలు</translation>
    </message>
    <message>
      <source>Reverse</source>
      <translation>వ్యతిరేక క్రమం</translation>
    </message>
    <message>
      <source>Grayscale</source>
      <translation>గ్రేస్కేల్</translation>
    </message>
    <message>
      <source>Collate</source>
      <translation>ప్రతుల వారీగా అమర్చు</translation>
    </message>
    <message>
      <source>Copies:</source>
      <translation>ప్రతులు:</translation>
    </message>
    <message>
      <source>Short side binding</source>
      <translation>చిన్న అంచున బైండింగ్</translation>
    </message>
    <message>
      <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
      <translation>పేజీలను లేదా పరిధులను కామాలతో వేరు చేసి ఇవ్వండి. పరిధిని హైఫన్‌తో వేరు చేసిన రెండు సంఖ్యలతో సూచించండి. ఉదా: 3,5-7,9 అని ఇస్తే 3, 5, 6, 7, 9 పేజీలు ముద్రించబడతాయి.</translation>
    </message>
    <message>
      <source>Pages from</source>
      <translation>పేజీల పరిధి</translation>
    </message>
    <message>
      <source>Double Sided Printing</source>
      <translation>రెండు వైపులా ముద్రణ</translation>
    </message>
    <message>
      <source>Page Set:</source>
      <translation>పేజీ సమితి:</translation>
    </message>
    <message>
      <source>Long side binding</source>
      <translation>పొడవు అంచున బైండింగ్</translation>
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
      <translation>ముద్రణ ప్రివ్యూ</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>ముద్రించు</translation>
    </message>
    <message>
      <source>Fit page</source>
      <translation>పేజీకి సరిపెట్టు</translation>
    </message>
    <message>
      <source>Zoom in</source>
      <translation>పెద్దదిగా చూపు</translation>
    </message>
    <message>
      <source>Landscape</source>
      <translation>అడ్డం</translation>
    </message>
    <message>
      <source>Zoom out</source>
      <translation>చిన్నదిగా చూపు</translation>
    </message>
    <message>
      <source>Fit width</source>
      <translation>వెడల్పుకు సరిపెట్టు</translation>
    </message>
    <message>
      <source>Portrait</source>
      <translation>నిలువు</translation>
    </message>
    <message>
      <source>Page Setup</source>
      <translation>పేజీ అమరికలు</translation>
    </message>
    <message>
      <source>Page setup</source>
      <translation>పేజీ అమరికలు</translation>
    </message>
    <message>
      <source>Show overview of all pages</source>
      <translation>అన్ని పేజీల అవలోకనం చూపు</translation>
    </message>
    <message>
      <source>First page</source>
      <translation>మొదటి పేజీ</translation>
    </message>
    <message>
      <source>Last page</source>
      <translation>చివరి పేజీ</translation>
    </message>
    <message>
      <source>Show single page</source>
      <translation>ఒక్క పేజీ చూపు</translation>
    </message>
    <message>
      <source>Export to PDF</source>
      <translation>PDF గా భద్రపరచు</translation>
    </message>
    <message>
      <source>Previous page</source>
      <translation>మునుపటి పేజీ</translation>
    </message>
    <message>
      <source>Next page</source>
      <translation>తరువాతి పేజీ</translation>
    </message>
    <message>
      <source>Show facing pages</source>
      <translation>ఎదురెదురు పేజీలు చూపు</translation>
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
      <translation>ఫారం</translation>
    </message>
    <message>
      <source>Type:</source>
      <translation>రకం:</translation>
    </message>
    <message>
      <source>&amp;Name:</source>
      <translation>పేరు (&amp;N):</translation>
    </message>
    <message>
      <source>Output &amp;file:</source>
      <translation>అవుట్‌పుట్ ఫైలు (&amp;F):</translation>
    </message>
    <message>
      <source>P&amp;roperties</source>
      <translation>లక్షణాలు (&amp;R)</translation>
    </message>
    <message>
      <source>Preview</source>
      <translation>ప్రివ్యూ</translation>
    </message>
    <message>
      <source>Printer</source>
      <translation>ప్రింటర్</translation>
    </message>
    <message>
      <source>Location:</source>
      <translation>స్థానం:</translation>
    </message>
  </context>
  <context>
    <name>QCupsJobWidget</name>
    <message>
      <source>Job</source>
      <translation>ముద్రణ పని</translation>
    </message>
    <message>
      <source>End:</source>
      <translation>ముగింపు:</translation>
    </message>
    <message>
      <source>None</source>
      <translation>ఏదీ లేదు</translation>
    </message>
    <message>
      <source>Banner Pages</source>
      <translation>బ్యానర్ పేజీలు</translation>
    </message>
    <message>
      <source>Night (18:00 to 05:59)</source>
      <translation>రాత్రి (18:00 నుండి 05:59)</translation>
    </message>
    <message>
      <source>Specific Time</source>
      <translation>నిర్దిష్ట సమయం</translation>
    </message>
    <message>
      <source>Billing information:</source>
      <translation>బిల్లింగ్ సమాచారం:</translation>
    </message>
    <message>
      <source>Scheduled printing:</source>
      <translation>ముద్రించే సమయం:</translation>
    </message>
    <message>
      <source>Secret</source>
      <translation>రహస్యం</translation>
    </message>
    <message>
      <source>Top Secret</source>
      <translation>అత్యంత రహస్యం</translation>
    </message>
    <message>
      <source>Start:</source>
      <translation>ప్రారంభం:</translation>
    </message>
    <message>
      <source>Day (06:00 to 17:59)</source>
      <translation>పగలు (06:00 నుండి 17:59)</translation>
    </message>
    <message>
      <source>Second Shift (16:00 to 23:59)</source>
      <translation>రెండవ షిఫ్ట్ (16:00 నుండి 23:59)</translation>
    </message>
    <message>
      <source>Job Control</source>
      <translation>ముద్రణ పని నియంత్రణ</translation>
    </message>
    <message>
      <source>Weekend (Saturday to Sunday)</source>
      <translation>వారాంతం (శనివారం నుండి ఆదివారం)</translation>
    </message>
    <message>
      <source>Standard</source>
      <translation>ప్రామాణికం</translation>
    </message>
    <message>
      <source>Classified</source>
      <translation>నియంత్రితం</translation>
    </message>
    <message>
      <source>Third Shift (00:00 to 07:59)</source>
      <translation>మూడవ షిఫ్ట్ (00:00 నుండి 07:59)</translation>
    </message>
    <message>
      <source>Hold Indefinitely</source>
      <translation>నిరవధికంగా ఆపి ఉంచు</translation>
    </message>
    <message>
      <source>Print Immediately</source>
      <translation>వెంటనే ముద్రించు</translation>
    </message>
    <message>
      <source>Confidential</source>
      <translation>గోప్యం</translation>
    </message>
    <message>
      <source>Job priority:</source>
      <translation>పని ప్రాధాన్యత:</translation>
    </message>
    <message>
      <source>Unclassified</source>
      <translation>బహిరంగం</translation>
    </message>
  </context>
  <context>
    <name>QScrollBar</name>
    <message>
      <source>Top</source>
      <translation>పైభాగానికి</translation>
    </message>
    <message>
      <source>Scroll down</source>
      <translation>కిందికి స్క్రోల్ చేయి</translation>
    </message>
    <message>
      <source>Scroll here</source>
      <translation>ఇక్కడికి స్క్రోల్ చేయి</translation>
    </message>
    <message>
      <source>Scroll left</source>
      <translation>ఎడమకు స్క్రోల్ చేయి</translation>
    </message>
    <message>
      <source>Bottom</source>
      <translation>కింది భాగానికి</translation>
    </message>
    <message>
      <source>Page up</source>
      <translation>ఒక పేజీ పైకి</translation>
    </message>
    <message>
      <source>Page right</source>
      <translation>ఒక పేజీ కుడికి</translation>
    </message>
    <message>
      <source>Scroll up</source>
      <translation>పైకి స్క్రోల్ చేయి</translation>
    </message>
    <message>
      <source>Scroll right</source>
      <translation>కుడికి స్క్రోల్ చేయి</translation>
    </message>
    <message>
      <source>Left edge</source>
      <translation>ఎడమ అంచుకు</translation>
    </message>
    <message>
      <source>Page down</source>
      <translation>ఒక పేజీ కిందికి</translation>
    </message>
    <message>
      <source>Page left</source>
      <translation>ఒక పేజీ ఎడమకు</translation>
    </message>
    <message>
      <source>Right edge</source>
      <translation>కుడి అంచుకు</translation>
    </message>
  </context>
  <context>
    <name>QFileDialog</name>
    <message>
      <source>Back</source>
      <translation>వెనుకకు</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>తెరవండి</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>తెరవండి (&amp;O)</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>భద్రపరచు (&amp;S)</translation>
    </message>
    <message>
      <source>Files</source>
      <translation>ఫైళ్లు</translation>
    </message>
    <message>
      <source>Show </source>
      <translation>చూపు: </translation>
    </message>
    <message>
      <source>'%1' is write protected.
Do you want to delete it anyway?</source>
      <translation>'%1' లో మార్పులు చేయకుండా రక్షణ ఉంది.
అయినా దాన్ని తొలగించాలనుకుంటున్నారా?</translation>
    </message>
    <message>
      <source>Are you sure you want to delete '%1'?</source>
      <translation>'%1' ను నిజంగా తొలగించాలా?</translation>
    </message>
    <message>
      <source>List of places and bookmarks</source>
      <translation>స్థలాలు, బుక్‌మార్కుల జాబితా</translation>
    </message>
    <message>
      <source>File &amp;name:</source>
      <translation>ఫైలు పేరు (&amp;N):</translation>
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
      <translation>తొలగించు</translation>
    </message>
    <message>
      <source>New Folder</source>
      <translation>కొత్త ఫోల్డర్</translation>
    </message>
    <message>
      <source>Parent Directory</source>
      <translation>పై ఫోల్డర్</translation>
    </message>
    <message>
      <source>&amp;New Folder</source>
      <translation>కొత్త ఫోల్డర్ (&amp;N)</translation>
    </message>
    <message>
      <source>Remove</source>
      <translation>తీసివేయి</translation>
    </message>
    <message>
      <source>Look in:</source>
      <translation>ఇందులో చూడు:</translation>
    </message>
    <message>
      <source>Alt+Right</source>
      <translation>Alt+Right</translation>
    </message>
    <message>
      <source>Create a New Folder</source>
      <translation>కొత్త ఫోల్డర్ సృష్టించు</translation>
    </message>
    <message>
      <source>Files of type:</source>
      <translation>ఫైలు రకం:</translation>
    </message>
    <message>
      <source>Find Directory</source>
      <translation>ఫోల్డర్ ఎంచుకోండి</translation>
    </message>
    <message>
      <source>Show &amp;hidden files</source>
      <translation>దాచిన ఫైళ్లు చూపు (&amp;H)</translation>
    </message>
    <message>
      <source>Save As</source>
      <translation>ఇలా భద్రపరచు</translation>
    </message>
    <message>
      <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
      <translation>%1
ఫోల్డర్ కనబడలేదు.
దయచేసి ఫోల్డర్ పేరు సరిగ్గా ఇచ్చారో లేదో సరిచూడండి.</translation>
    </message>
    <message>
      <source>Sidebar</source>
      <translation>పక్కపట్టీ</translation>
    </message>
    <message>
      <source>List View</source>
      <translation>జాబితా వీక్షణ</translation>
    </message>
    <message>
      <source>&amp;Choose</source>
      <translation>ఎంచుకో (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Delete</source>
      <translation>తొలగించు (&amp;D)</translation>
    </message>
    <message>
      <source>All files (*)</source>
      <translation>అన్ని ఫైళ్లు (*)</translation>
    </message>
    <message>
      <source>All Files (*)</source>
      <translation>అన్ని ఫైళ్లు (*)</translation>
    </message>
    <message>
      <source>Directories</source>
      <translation>ఫోల్డర్లు</translation>
    </message>
    <message>
      <source>&amp;Rename</source>
      <translation>పేరు మార్చు (&amp;R)</translation>
    </message>
    <message>
      <source>Could not delete directory.</source>
      <translation>ఫోల్డర్‌ను తొలగించడం సాధ్యం కాలేదు.</translation>
    </message>
    <message>
      <source>Directory:</source>
      <translation>ఫోల్డర్:</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to replace it?</source>
      <translation>%1 ఇప్పటికే ఉంది.
దాన్ని భర్తీ చేయాలనుకుంటున్నారా?</translation>
    </message>
    <message>
      <source>Forward</source>
      <translation>ముందుకు</translation>
    </message>
    <message>
      <source>Go forward</source>
      <translation>ముందుకు వెళ్లు</translation>
    </message>
    <message>
      <source>Go to the parent directory</source>
      <translation>పై ఫోల్డర్‌కు వెళ్లు</translation>
    </message>
    <message>
      <source>Recent Places</source>
      <translation>ఇటీవలి స్థలాలు</translation>
    </message>
    <message>
      <source>Go back</source>
      <translation>వెనుకకు వెళ్లు</translation>
    </message>
    <message>
      <source>Change to detail view mode</source>
      <translation>వివరాల వీక్షణకు మారు</translation>
    </message>
    <message>
      <source>Create New Folder</source>
      <translation>కొత్త ఫోల్డర్ సృష్టించు</translation>
    </message>
    <message>
      <source>Detail View</source>
      <translation>వివరాల వీక్షణ</translation>
    </message>
    <message>
      <source>%1
File not found.
Please verify the correct file name was given.</source>
      <translation>%1
ఫైలు కనబడలేదు.
దయచేసి ఫైలు పేరు సరిగ్గా ఇచ్చారో లేదో సరిచూడండి.</translation>
    </message>
    <message>
      <source>Change to list view mode</source>
      <translation>జాబితా వీక్షణకు మారు</translation>
    </message>
  </context>
  <context>
    <name>QLineEdit</name>
    <message>
      <source>Cu&amp;t</source>
      <translation>కత్తిరించు (&amp;T)</translation>
    </message>
    <message>
      <source>&amp;Copy</source>
      <translation>నకలుతీయి (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>పునఃచేయి (&amp;R)</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>చర్యరద్దు (&amp;U)</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>అతికించు (&amp;P)</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>తొలగించు</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>అన్నీ ఎంచుకో</translation>
    </message>
  </context>
  <context>
    <name>QWidgetTextControl</name>
    <message>
      <source>Cu&amp;t</source>
      <translation>కత్తిరించు (&amp;T)</translation>
    </message>
    <message>
      <source>&amp;Copy</source>
      <translation>నకలుతీయి (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>పునఃచేయి (&amp;R)</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>చర్యరద్దు (&amp;U)</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>అతికించు (&amp;P)</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>తొలగించు</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>అన్నీ ఎంచుకో</translation>
    </message>
    <message>
      <source>Copy &amp;Link Location</source>
      <translation>లింక్ చిరునామా నకలుతీయి (&amp;L)</translation>
    </message>
  </context>
  <context>
    <name>QPrintPropertiesWidget</name>
    <message>
      <source>Form</source>
      <translation>ఫారం</translation>
    </message>
    <message>
      <source>Page</source>
      <translation>పేజీ</translation>
    </message>
    <message>
      <source>There are conflicts in some options. Please fix them.</source>
      <translation>కొన్ని ఎంపికలు ఒకదానికొకటి విరుద్ధంగా ఉన్నాయి. దయచేసి వాటిని సరిచేయండి.</translation>
    </message>
    <message>
      <source>Advanced</source>
      <translation>అధునాతనం</translation>
    </message>
  </context>
  <context>
    <name>QFileSystemModel</name>
    <message>
      <source>Kind</source>
      <translation>రకం</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>పేరు</translation>
    </message>
    <message>
      <source>Size</source>
      <translation>పరిమాణం</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>రకం</translation>
    </message>
    <message>
      <source>My Computer</source>
      <translation>నా కంప్యూటర్</translation>
    </message>
    <message>
      <source>Computer</source>
      <translation>కంప్యూటర్</translation>
    </message>
    <message>
      <source>Date Modified</source>
      <translation>మార్చిన తేదీ</translation>
    </message>
  </context>
  <context>
    <name>QPrintDialog</name>
    <message>
      <source>Even Pages</source>
      <translation>సరి పేజీలు</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>ముద్రించు</translation>
    </message>
    <message>
      <source>&amp;Options &lt;&lt;</source>
      <translation>ఎంపికలు (&amp;O) &lt;&lt;</translation>
    </message>
    <message>
      <source>&amp;Options &gt;&gt;</source>
      <translation>ఎంపికలు (&amp;O) &gt;&gt;</translation>
    </message>
    <message>
      <source>Left to Right, Top to Bottom</source>
      <translation>ఎడమ నుండి కుడికి, పై నుండి కిందికి</translation>
    </message>
    <message>
      <source>Right to Left, Bottom to Top</source>
      <translation>కుడి నుండి ఎడమకు, కింది నుండి పైకి</translation>
    </message>
    <message>
      <source>Write PDF file</source>
      <translation>PDF ఫైలు రాయి</translation>
    </message>
    <message>
      <source>&amp;Print</source>
      <translation>ముద్రించు (&amp;P)</translation>
    </message>
    <message>
      <source>1 (1x1)</source>
      <translation>1 (1x1)</translation>
    </message>
    <message>
      <source>Options 'Pages Per Sheet' and 'Page Set' cannot be used together.
Please turn one of those options off.</source>
      <translation>'ఒక్కో కాగితానికి పేజీలు', 'పేజీ సమితి' ఎంపికలను కలిపి వాడలేరు.
దయచేసి వాటిలో ఒకదాన్ని ఆపివేయండి.</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to overwrite it?</source>
      <translation>%1 ఇప్పటికే ఉంది.
దానిపై తిరిగి రాయాలనుకుంటున్నారా?</translation>
    </message>
    <message>
      <source>2 (2x1)</source>
      <translation>2 (2x1)</translation>
    </message>
    <message>
      <source>Left to Right, Bottom to Top</source>
      <translation>ఎడమ నుండి కుడికి, కింది నుండి పైకి</translation>
    </message>
    <message>
      <source>4 (2x2)</source>
      <translation>4 (2x2)</translation>
    </message>
    <message>
      <source>Odd Pages</source>
      <translation>బేసి పేజీలు</translation>
    </message>
    <message>
      <source>Local file</source>
      <translation>స్థానిక ఫైలు</translation>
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
      <translation>రెండు వైపులా ముద్రణ అమరికలు ఒకదానికొకటి విరుద్ధంగా ఉన్నాయి. వాటిని సరిచేయాలనుకుంటున్నారా?</translation>
    </message>
    <message>
      <source>Print to File (PDF)</source>
      <translation>ఫైలులోకి ముద్రించు (PDF)</translation>
    </message>
    <message>
      <source>Print To File ...</source>
      <translation>ఫైలులోకి ముద్రించు ...</translation>
    </message>
    <message>
      <source>Invalid Pages Definition</source>
      <translation>పేజీల వివరణ సరిగా లేదు</translation>
    </message>
    <message>
      <source>%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make sure ranges do not intersect with each other.</source>
      <translation>%1 సరైన రూపంలో లేదు. దయచేసి పరిధులను, పేజీలను వేరు చేయడానికి ',' ను, పరిధిని సూచించడానికి '-' ను వాడండి; పరిధులు ఒకదానితో ఒకటి కలవకుండా చూసుకోండి.</translation>
    </message>
    <message>
      <source>9 (3x3)</source>
      <translation>9 (3x3)</translation>
    </message>
    <message>
      <source>Right to Left, Top to Bottom</source>
      <translation>కుడి నుండి ఎడమకు, పై నుండి కిందికి</translation>
    </message>
    <message>
      <source>Bottom to Top, Left to Right</source>
      <translation>కింది నుండి పైకి, ఎడమ నుండి కుడికి</translation>
    </message>
    <message>
      <source>The 'From' value cannot be greater than the 'To' value.</source>
      <translation>మొదటి పేజీ సంఖ్య చివరి పేజీ సంఖ్య కంటే పెద్దదిగా ఉండకూడదు.</translation>
    </message>
    <message>
      <source>All Pages</source>
      <translation>అన్ని పేజీలు</translation>
    </message>
    <message>
      <source>Duplex Settings Conflicts</source>
      <translation>రెండు వైపులా ముద్రణ అమరికల్లో వైరుధ్యం</translation>
    </message>
    <message>
      <source>%1 is a directory.
Please choose a different file name.</source>
      <translation>%1 ఒక ఫోల్డర్.
దయచేసి వేరే ఫైలు పేరు ఎంచుకోండి.</translation>
    </message>
    <message>
      <source>File %1 is not writable.
Please choose a different file name.</source>
      <translation>%1 అనే ఫైలులో రాయడం సాధ్యం కాదు.
దయచేసి వేరే ఫైలు పేరు ఎంచుకోండి.</translation>
    </message>
    <message>
      <source>Bottom to Top, Right to Left</source>
      <translation>కింది నుండి పైకి, కుడి నుండి ఎడమకు</translation>
    </message>
    <message>
      <source>Top to Bottom, Left to Right</source>
      <translation>పై నుండి కిందికి, ఎడమ నుండి కుడికి</translation>
    </message>
    <message>
      <source>Top to Bottom, Right to Left</source>
      <translation>పై నుండి కిందికి, కుడి నుండి ఎడమకు</translation>
    </message>
  </context>
  <context>
    <name>QMessageBox</name>
    <message>
      <source>Show Details...</source>
      <translation>వివరాలు చూపు...</translation>
    </message>
    <message>
      <source>About Qt</source>
      <translation>Qt గురించి</translation>
    </message>
    <message>
      <source>Hide Details...</source>
      <translation>వివరాలు దాచు...</translation>
    </message>
    <message>
      <source>&lt;h3&gt;About Qt&lt;/h3&gt;&lt;p&gt;This program uses Qt version %1.&lt;/p&gt;</source>
      <translation>&lt;h3&gt;Qt గురించి&lt;/h3&gt;&lt;p&gt;ఈ ప్రోగ్రామ్ Qt వెర్షన్ %1 ను ఉపయోగిస్తుంది.&lt;/p&gt;</translation>
    </message>
    <message>
      <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;&lt;p&gt;Qt is available under multiple licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of GNU (L)GPL.&lt;/p&gt;&lt;p&gt;Qt licensed under GNU (L)GPL is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the respective licenses.&lt;/p&gt;&lt;p&gt;Please see &lt;a href="http://%2/"&gt;%2&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href="http://%3/"&gt;%3&lt;/a&gt; for more information.&lt;/p&gt;</source>
      <translation>&lt;p&gt;Qt అనేది వివిధ ప్లాట్‌ఫారమ్‌లపై నడిచే అప్లికేషన్ల అభివృద్ధి కోసం ఉన్న ఒక C++ టూల్‌కిట్.&lt;/p&gt;&lt;p&gt;ఒకే సోర్స్ కోడ్‌తో అన్ని ప్రధాన డెస్క్‌టాప్ ఆపరేటింగ్ సిస్టమ్‌లకు పోర్టబిలిటీని Qt అందిస్తుంది. ఇది ఎంబెడెడ్ Linux కోసం, ఇతర ఎంబెడెడ్, మొబైల్ ఆపరేటింగ్ సిస్టమ్‌ల కోసం కూడా అందుబాటులో ఉంది.&lt;/p&gt;&lt;p&gt;మా వివిధ వినియోగదారుల అవసరాలకు తగినట్లుగా రూపొందించిన అనేక లైసెన్సింగ్ ఎంపికల కింద Qt అందుబాటులో ఉంది.&lt;/p&gt;&lt;p&gt;మీ సోర్స్ కోడ్‌ను మూడవ పక్షాలతో పంచుకోవడం మీకు ఇష్టం లేకపోతే, లేదా GNU (L)GPL నిబంధనలను పాటించలేకపోతే, యాజమాన్య/వాణిజ్య సాఫ్ట్‌వేర్ అభివృద్ధికి మా వాణిజ్య లైసెన్స్ ఒప్పందం కింద లైసెన్స్ పొందిన Qt తగినది.&lt;/p&gt;&lt;p&gt;సంబంధిత లైసెన్సుల నిబంధనలు, షరతులను మీరు పాటించగలిగితే, Qt&amp;nbsp;అప్లికేషన్ల అభివృద్ధికి GNU (L)GPL కింద లైసెన్స్ పొందిన Qt తగినది.&lt;/p&gt;&lt;p&gt;Qt లైసెన్సింగ్ గురించి స్థూలంగా తెలుసుకోవడానికి దయచేసి &lt;a href="http://%2/"&gt;%2&lt;/a&gt; చూడండి.&lt;/p&gt;&lt;p&gt;కాపీరైట్ (C) %1 The Qt Company Ltd, ఇతర సహకారులు.&lt;/p&gt;&lt;p&gt;Qt, Qt లోగో The Qt Company Ltd యొక్క ట్రేడ్‌మార్కులు.&lt;/p&gt;&lt;p&gt;Qt అనేది ఓపెన్ సోర్స్ ప్రాజెక్టుగా అభివృద్ధి చేయబడిన The Qt Company Ltd ఉత్పత్తి. మరింత సమాచారం కోసం &lt;a href="http://%3/"&gt;%3&lt;/a&gt; చూడండి.&lt;/p&gt;</translation>
    </message>
  </context>
  <context>
    <name>QCommandLineParser</name>
    <message>
      <source>Displays help on commandline options.</source>
      <translation>కమాండ్ లైన్ ఎంపికలపై సహాయం చూపుతుంది.</translation>
    </message>
    <message>
      <source>Displays version information.</source>
      <translation>వెర్షన్ వివరాలను చూపుతుంది.</translation>
    </message>
    <message>
      <source>Unknown option &apos;%1&apos;.</source>
      <translation>తెలియని ఎంపిక &apos;%1&apos;.</translation>
    </message>
    <message>
      <source>Unknown options: %1.</source>
      <translation>తెలియని ఎంపికలు: %1.</translation>
    </message>
    <message>
      <source>Missing value after &apos;%1&apos;.</source>
      <translation>&apos;%1&apos; తర్వాత విలువ ఇవ్వలేదు.</translation>
    </message>
    <message>
      <source>Unexpected value after &apos;%1&apos;.</source>
      <translation>&apos;%1&apos; తర్వాత విలువ ఉండకూడదు.</translation>
    </message>
    <message>
      <source>[options]</source>
      <translation>[ఎంపికలు]</translation>
    </message>
    <message>
      <source>Usage: %1</source>
      <translation>వాడే విధానం: %1</translation>
    </message>
    <message>
      <source>Options:</source>
      <translation>ఎంపికలు:</translation>
    </message>
    <message>
      <source>Arguments:</source>
      <translation>ఆర్గ్యుమెంట్లు:</translation>
    </message>
  </context>
</TS>
