<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ta">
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
      <translation>படிவம்</translation>
    </message>
    <message>
      <source>bottom margin</source>
      <translation>கீழ் ஓரம்</translation>
    </message>
    <message>
      <source>Paper</source>
      <translation>தாள்</translation>
    </message>
    <message>
      <source>Paper source:</source>
      <translation>தாள் மூலம்:</translation>
    </message>
    <message>
      <source>right margin</source>
      <translation>வலது ஓரம்</translation>
    </message>
    <message>
      <source>Pica (P̸)</source>
      <translation>பைக்கா (P̸)</translation>
    </message>
    <message>
      <source>Margins</source>
      <translation>ஓரங்கள்</translation>
    </message>
    <message>
      <source>Custom</source>
      <translation>தனிப்பயன்</translation>
    </message>
    <message>
      <source>Landscape</source>
      <translation>கிடைமட்டம்</translation>
    </message>
    <message>
      <source>Page Layout</source>
      <translation>பக்க வடிவமைப்பு</translation>
    </message>
    <message>
      <source>Width:</source>
      <translation>அகலம்:</translation>
    </message>
    <message>
      <source>Orientation</source>
      <translation>திசையமைவு</translation>
    </message>
    <message>
      <source>Didot (DD)</source>
      <translation>டிடோ (DD)</translation>
    </message>
    <message>
      <source>Portrait</source>
      <translation>செங்குத்து</translation>
    </message>
    <message>
      <source>Page order:</source>
      <translation>பக்க வரிசை:</translation>
    </message>
    <message>
      <source>top margin</source>
      <translation>மேல் ஓரம்</translation>
    </message>
    <message>
      <source>left margin</source>
      <translation>இடது ஓரம்</translation>
    </message>
    <message>
      <source>Page size:</source>
      <translation>பக்க அளவு:</translation>
    </message>
    <message>
      <source>Cicero (CC)</source>
      <translation>சிசெரோ (CC)</translation>
    </message>
    <message>
      <source>Reverse portrait</source>
      <translation>தலைகீழ் செங்குத்து</translation>
    </message>
    <message>
      <source>Millimeters (mm)</source>
      <translation>மில்லிமீட்டர் (mm)</translation>
    </message>
    <message>
      <source>Points (pt)</source>
      <translation>புள்ளிகள் (pt)</translation>
    </message>
    <message>
      <source>Pages per sheet:</source>
      <translation>ஒரு தாளில் பக்கங்கள்:</translation>
    </message>
    <message>
      <source>Inches (in)</source>
      <translation>அங்குலம் (in)</translation>
    </message>
    <message>
      <source>Reverse landscape</source>
      <translation>தலைகீழ் கிடைமட்டம்</translation>
    </message>
    <message>
      <source>Height:</source>
      <translation>உயரம்:</translation>
    </message>
  </context>
  <context>
    <name>QDialogButtonBox</name>
    <message>
      <source>OK</source>
      <translation>சரி</translation>
    </message>
  </context>
  <context>
    <name>QPlatformTheme</name>
    <message>
      <source>OK</source>
      <translation>சரி</translation>
    </message>
    <message>
      <source>&amp;No</source>
      <translation>இல்லை (&amp;N)</translation>
    </message>
    <message>
      <source>&amp;Yes</source>
      <translation>ஆம் (&amp;Y)</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>உதவி</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>திற</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>சேமி</translation>
    </message>
    <message>
      <source>Abort</source>
      <translation>கைவிடு</translation>
    </message>
    <message>
      <source>Apply</source>
      <translation>பயன்படுத்து</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>மூடு</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>மீட்டமை</translation>
    </message>
    <message>
      <source>Retry</source>
      <translation>மீண்டும் முயல்</translation>
    </message>
    <message>
      <source>Restore Defaults</source>
      <translation>இயல்புநிலைக்கு மீட்டமை</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>ரத்துசெய்</translation>
    </message>
    <message>
      <source>Ignore</source>
      <translation>புறக்கணி</translation>
    </message>
    <message>
      <source>N&amp;o to All</source>
      <translation>அனைத்துக்கும் இல்லை (&amp;O)</translation>
    </message>
    <message>
      <source>Save All</source>
      <translation>அனைத்தையும் சேமி</translation>
    </message>
    <message>
      <source>Discard</source>
      <translation>நிராகரி</translation>
    </message>
    <message>
      <source>Yes to &amp;All</source>
      <translation>அனைத்துக்கும் ஆம் (&amp;A)</translation>
    </message>
  </context>
  <context>
    <name>QPrintSettingsOutput</name>
    <message>
      <source>to</source>
      <translation>முதல்</translation>
    </message>
    <message>
      <source>Off</source>
      <translation>இல்லை</translation>
    </message>
    <message>
      <source>Form</source>
      <translation>படிவம்</translation>
    </message>
    <message>
      <source>Color</source>
      <translation>வண்ணம்</translation>
    </message>
    <message>
      <source>Print all</source>
      <translation>அனைத்தையும் அச்சிடு</translation>
    </message>
    <message>
      <source>Pages</source>
      <translation>பக்கங்கள்</translation>
    </message>
    <message>
      <source>Current Page</source>
      <translation>தற்போதைய பக்கம்</translation>
    </message>
    <message>
      <source>Selection</source>
      <translation>தேர்ந்தெடுத்த பகுதி</translation>
    </message>
    <message>
      <source>Copies</source>
      <translation>நகல்கள்</translation>
    </message>
    <message>
      <source>Print range</source>
      <translation>அச்சிடும் வரம்பு</translation>
    </message>
    <message>
      <source>Color Mode</source>
      <translation>வண்ணப் பயன்முறை</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>விருப்பங்கள்</translation>
    </message>
    <message>
      <source>Output Settings</source>
      <translation>வெளியீட்டு அமைப்புகள்</translation>
    </message>
    <message>
      <source>Reverse</source>
      <translation>தலைகீழ் வரிசை</translation>
    </message>
    <message>
      <source>Grayscale</source>
      <translation>சாம்பல் நிறம்</translation>
    </message>
    <message>
      <source>Collate</source>
      <translation>நகல் வாரியாக அடுக்கு</translation>
    </message>
    <message>
      <source>Copies:</source>
      <translation>நகல்கள்:</translation>
    </message>
    <message>
      <source>Short side binding</source>
      <translation>குறுகிய பக்கப் பிணைப்பு</translation>
    </message>
    <message>
      <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
      <translation>பக்கங்களையோ வரம்புகளையோ காற்புள்ளிகளால் பிரித்துக் குறிப்பிடுங்கள். வரம்பை இடைக்கோட்டால் பிரிக்கப்பட்ட இரண்டு எண்களால் குறிப்பிடுங்கள். எ.கா: 3,5-7,9 என்பது 3, 5, 6, 7, 9 ஆகிய பக்கங்களை அச்சிடும்.</translation>
    </message>
    <message>
      <source>Pages from</source>
      <translation>பக்கங்கள்</translation>
    </message>
    <message>
      <source>Double Sided Printing</source>
      <translation>இருபக்க அச்சிடல்</translation>
    </message>
    <message>
      <source>Page Set:</source>
      <translation>பக்கத் தொகுப்பு:</translation>
    </message>
    <message>
      <source>Long side binding</source>
      <translation>நீண்ட பக்கப் பிணைப்பு</translation>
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
      <translation>அச்சு முன்தோற்றம்</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>அச்சிடு</translation>
    </message>
    <message>
      <source>Fit page</source>
      <translation>பக்கத்துக்குப் பொருத்து</translation>
    </message>
    <message>
      <source>Zoom in</source>
      <translation>பெரிதாக்கு</translation>
    </message>
    <message>
      <source>Landscape</source>
      <translation>கிடைமட்டம்</translation>
    </message>
    <message>
      <source>Zoom out</source>
      <translation>சிறிதாக்கு</translation>
    </message>
    <message>
      <source>Fit width</source>
      <translation>அகலத்துக்குப் பொருத்து</translation>
    </message>
    <message>
      <source>Portrait</source>
      <translation>செங்குத்து</translation>
    </message>
    <message>
      <source>Page Setup</source>
      <translation>பக்க அமைப்பு</translation>
    </message>
    <message>
      <source>Page setup</source>
      <translation>பக்க அமைப்பு</translation>
    </message>
    <message>
      <source>Show overview of all pages</source>
      <translation>அனைத்துப் பக்கங்களின் மேலோட்டத்தைக் காட்டு</translation>
    </message>
    <message>
      <source>First page</source>
      <translation>முதல் பக்கம்</translation>
    </message>
    <message>
      <source>Last page</source>
      <translation>கடைசிப் பக்கம்</translation>
    </message>
    <message>
      <source>Show single page</source>
      <translation>ஒற்றைப் பக்கத்தைக் காட்டு</translation>
    </message>
    <message>
      <source>Export to PDF</source>
      <translation>PDF ஆகச் சேமி</translation>
    </message>
    <message>
      <source>Previous page</source>
      <translation>முந்தைய பக்கம்</translation>
    </message>
    <message>
      <source>Next page</source>
      <translation>அடுத்த பக்கம்</translation>
    </message>
    <message>
      <source>Show facing pages</source>
      <translation>எதிரெதிர்ப் பக்கங்களைக் காட்டு</translation>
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
      <translation>படிவம்</translation>
    </message>
    <message>
      <source>Type:</source>
      <translation>வகை:</translation>
    </message>
    <message>
      <source>&amp;Name:</source>
      <translation>பெயர் (&amp;N):</translation>
    </message>
    <message>
      <source>Output &amp;file:</source>
      <translation>வெளியீட்டுக் கோப்பு (&amp;F):</translation>
    </message>
    <message>
      <source>P&amp;roperties</source>
      <translation>பண்புகள் (&amp;R)</translation>
    </message>
    <message>
      <source>Preview</source>
      <translation>முன்தோற்றம்</translation>
    </message>
    <message>
      <source>Printer</source>
      <translation>அச்சுப்பொறி</translation>
    </message>
    <message>
      <source>Location:</source>
      <translation>இருப்பிடம்:</translation>
    </message>
  </context>
  <context>
    <name>QCupsJobWidget</name>
    <message>
      <source>Job</source>
      <translation>பணி</translation>
    </message>
    <message>
      <source>End:</source>
      <translation>முடிவு:</translation>
    </message>
    <message>
      <source>None</source>
      <translation>ஏதுமில்லை</translation>
    </message>
    <message>
      <source>Banner Pages</source>
      <translation>பதாகைப் பக்கங்கள்</translation>
    </message>
    <message>
      <source>Night (18:00 to 05:59)</source>
      <translation>இரவு (18:00 முதல் 05:59 வரை)</translation>
    </message>
    <message>
      <source>Specific Time</source>
      <translation>குறிப்பிட்ட நேரம்</translation>
    </message>
    <message>
      <source>Billing information:</source>
      <translation>கட்டணத் தகவல்:</translation>
    </message>
    <message>
      <source>Scheduled printing:</source>
      <translation>திட்டமிட்ட அச்சிடல்:</translation>
    </message>
    <message>
      <source>Secret</source>
      <translation>ரகசியம்</translation>
    </message>
    <message>
      <source>Top Secret</source>
      <translation>அதி ரகசியம்</translation>
    </message>
    <message>
      <source>Start:</source>
      <translation>தொடக்கம்:</translation>
    </message>
    <message>
      <source>Day (06:00 to 17:59)</source>
      <translation>பகல் (06:00 முதல் 17:59 வரை)</translation>
    </message>
    <message>
      <source>Second Shift (16:00 to 23:59)</source>
      <translation>இரண்டாம் பணிநேரம் (16:00 முதல் 23:59 வரை)</translation>
    </message>
    <message>
      <source>Job Control</source>
      <translation>பணிக் கட்டுப்பாடு</translation>
    </message>
    <message>
      <source>Weekend (Saturday to Sunday)</source>
      <translation>வார இறுதி (சனிக்கிழமை முதல் ஞாயிற்றுக்கிழமை வரை)</translation>
    </message>
    <message>
      <source>Standard</source>
      <translation>சாதாரணம்</translation>
    </message>
    <message>
      <source>Classified</source>
      <translation>கட்டுப்படுத்தப்பட்டது</translation>
    </message>
    <message>
      <source>Third Shift (00:00 to 07:59)</source>
      <translation>மூன்றாம் பணிநேரம் (00:00 முதல் 07:59 வரை)</translation>
    </message>
    <message>
      <source>Hold Indefinitely</source>
      <translation>காலவரையின்றி நிறுத்திவை</translation>
    </message>
    <message>
      <source>Print Immediately</source>
      <translation>உடனே அச்சிடு</translation>
    </message>
    <message>
      <source>Confidential</source>
      <translation>அந்தரங்கமானது</translation>
    </message>
    <message>
      <source>Job priority:</source>
      <translation>பணி முன்னுரிமை:</translation>
    </message>
    <message>
      <source>Unclassified</source>
      <translation>கட்டுப்பாடற்றது</translation>
    </message>
  </context>
  <context>
    <name>QScrollBar</name>
    <message>
      <source>Top</source>
      <translation>மேல் முனை</translation>
    </message>
    <message>
      <source>Scroll down</source>
      <translation>கீழே உருட்டு</translation>
    </message>
    <message>
      <source>Scroll here</source>
      <translation>இங்கே உருட்டு</translation>
    </message>
    <message>
      <source>Scroll left</source>
      <translation>இடப்புறம் உருட்டு</translation>
    </message>
    <message>
      <source>Bottom</source>
      <translation>கீழ் முனை</translation>
    </message>
    <message>
      <source>Page up</source>
      <translation>ஒரு பக்கம் மேலே</translation>
    </message>
    <message>
      <source>Page right</source>
      <translation>ஒரு பக்கம் வலப்புறம்</translation>
    </message>
    <message>
      <source>Scroll up</source>
      <translation>மேலே உருட்டு</translation>
    </message>
    <message>
      <source>Scroll right</source>
      <translation>வலப்புறம் உருட்டு</translation>
    </message>
    <message>
      <source>Left edge</source>
      <translation>இடது முனை</translation>
    </message>
    <message>
      <source>Page down</source>
      <translation>ஒரு பக்கம் கீழே</translation>
    </message>
    <message>
      <source>Page left</source>
      <translation>ஒரு பக்கம் இடப்புறம்</translation>
    </message>
    <message>
      <source>Right edge</source>
      <translation>வலது முனை</translation>
    </message>
  </context>
  <context>
    <name>QFileDialog</name>
    <message>
      <source>Back</source>
      <translation>திரும்பு</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>திற</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>திற (&amp;O)</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>சேமி (&amp;S)</translation>
    </message>
    <message>
      <source>Files</source>
      <translation>கோப்புகள்</translation>
    </message>
    <message>
      <source>Show </source>
      <translation>காட்டு: </translation>
    </message>
    <message>
      <source>'%1' is write protected.
Do you want to delete it anyway?</source>
      <translation>'%1' எழுதுவதிலிருந்து பாதுகாக்கப்பட்டுள்ளது.
இருந்தாலும் இதை நீக்க விரும்புகிறீர்களா?</translation>
    </message>
    <message>
      <source>Are you sure you want to delete '%1'?</source>
      <translation>'%1' ஐ நிச்சயமாக நீக்க விரும்புகிறீர்களா?</translation>
    </message>
    <message>
      <source>List of places and bookmarks</source>
      <translation>இடங்கள், புத்தகக்குறிகளின் பட்டியல்</translation>
    </message>
    <message>
      <source>File &amp;name:</source>
      <translation>கோப்பின் பெயர் (&amp;N):</translation>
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
      <translation>நீக்கு</translation>
    </message>
    <message>
      <source>New Folder</source>
      <translation>புதிய அடைவு</translation>
    </message>
    <message>
      <source>Parent Directory</source>
      <translation>மேல் அடைவு</translation>
    </message>
    <message>
      <source>&amp;New Folder</source>
      <translation>புதிய அடைவு (&amp;N)</translation>
    </message>
    <message>
      <source>Remove</source>
      <translation>அகற்று</translation>
    </message>
    <message>
      <source>Look in:</source>
      <translation>பார்க்கும் இடம்:</translation>
    </message>
    <message>
      <source>Alt+Right</source>
      <translation>Alt+Right</translation>
    </message>
    <message>
      <source>Create a New Folder</source>
      <translation>புதிய அடைவை உருவாக்கு</translation>
    </message>
    <message>
      <source>Files of type:</source>
      <translation>கோப்பு வகை:</translation>
    </message>
    <message>
      <source>Find Directory</source>
      <translation>அடைவைத் தேர்ந்தெடு</translation>
    </message>
    <message>
      <source>Show &amp;hidden files</source>
      <translation>மறைந்த கோப்புகளைக் காட்டு (&amp;H)</translation>
    </message>
    <message>
      <source>Save As</source>
      <translation>இவ்வாறு சேமி</translation>
    </message>
    <message>
      <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
      <translation>%1
அடைவு கிடைக்கவில்லை.
தயவுசெய்து சரியான அடைவுப் பெயரைக் கொடுத்தீர்களா எனச் சரிபாருங்கள்.</translation>
    </message>
    <message>
      <source>Sidebar</source>
      <translation>பக்கப்பட்டை</translation>
    </message>
    <message>
      <source>List View</source>
      <translation>பட்டியல் காட்சி</translation>
    </message>
    <message>
      <source>&amp;Choose</source>
      <translation>தேர்ந்தெடு (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Delete</source>
      <translation>நீக்கு (&amp;D)</translation>
    </message>
    <message>
      <source>All files (*)</source>
      <translation>அனைத்துக் கோப்புகளும் (*)</translation>
    </message>
    <message>
      <source>All Files (*)</source>
      <translation>அனைத்துக் கோப்புகளும் (*)</translation>
    </message>
    <message>
      <source>Directories</source>
      <translation>அடைவுகள்</translation>
    </message>
    <message>
      <source>&amp;Rename</source>
      <translation>மறுபெயரிடு (&amp;R)</translation>
    </message>
    <message>
      <source>Could not delete directory.</source>
      <translation>அடைவை நீக்க முடியவில்லை.</translation>
    </message>
    <message>
      <source>Directory:</source>
      <translation>அடைவு:</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to replace it?</source>
      <translation>%1 ஏற்கெனவே உள்ளது.
இதன் இடத்தில் புதியதை வைக்க விரும்புகிறீர்களா?</translation>
    </message>
    <message>
      <source>Forward</source>
      <translation>முன்செல்</translation>
    </message>
    <message>
      <source>Go forward</source>
      <translation>முன்னே செல்</translation>
    </message>
    <message>
      <source>Go to the parent directory</source>
      <translation>மேல் அடைவுக்குச் செல்</translation>
    </message>
    <message>
      <source>Recent Places</source>
      <translation>சமீபத்திய இடங்கள்</translation>
    </message>
    <message>
      <source>Go back</source>
      <translation>பின்னே செல்</translation>
    </message>
    <message>
      <source>Change to detail view mode</source>
      <translation>விவரக் காட்சிக்கு மாறு</translation>
    </message>
    <message>
      <source>Create New Folder</source>
      <translation>புதிய அடைவை உருவாக்கு</translation>
    </message>
    <message>
      <source>Detail View</source>
      <translation>விவரக் காட்சி</translation>
    </message>
    <message>
      <source>%1
File not found.
Please verify the correct file name was given.</source>
      <translation>%1
கோப்பு கிடைக்கவில்லை.
தயவுசெய்து சரியான கோப்புப் பெயரைக் கொடுத்தீர்களா எனச் சரிபாருங்கள்.</translation>
    </message>
    <message>
      <source>Change to list view mode</source>
      <translation>பட்டியல் காட்சிக்கு மாறு</translation>
    </message>
  </context>
  <context>
    <name>QLineEdit</name>
    <message>
      <source>Cu&amp;t</source>
      <translation>வெட்டு (&amp;T)</translation>
    </message>
    <message>
      <source>&amp;Copy</source>
      <translation>நகலெடு (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>மீண்டும் செய் (&amp;R)</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>செயல்தவிர் (&amp;U)</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>ஒட்டு (&amp;P)</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>நீக்கு</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>அனைத்தையும் தேர்ந்தெடு</translation>
    </message>
  </context>
  <context>
    <name>QWidgetTextControl</name>
    <message>
      <source>Cu&amp;t</source>
      <translation>வெட்டு (&amp;T)</translation>
    </message>
    <message>
      <source>&amp;Copy</source>
      <translation>நகலெடு (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>மீண்டும் செய் (&amp;R)</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>செயல்தவிர் (&amp;U)</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>ஒட்டு (&amp;P)</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>நீக்கு</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>அனைத்தையும் தேர்ந்தெடு</translation>
    </message>
    <message>
      <source>Copy &amp;Link Location</source>
      <translation>இணைப்பு முகவரியை நகலெடு (&amp;L)</translation>
    </message>
  </context>
  <context>
    <name>QPrintPropertiesWidget</name>
    <message>
      <source>Form</source>
      <translation>படிவம்</translation>
    </message>
    <message>
      <source>Page</source>
      <translation>பக்கம்</translation>
    </message>
    <message>
      <source>There are conflicts in some options. Please fix them.</source>
      <translation>சில விருப்பங்களில் முரண்பாடுகள் உள்ளன. தயவுசெய்து அவற்றைச் சரிசெய்யுங்கள்.</translation>
    </message>
    <message>
      <source>Advanced</source>
      <translation>மேம்பட்டவை</translation>
    </message>
  </context>
  <context>
    <name>QFileSystemModel</name>
    <message>
      <source>Kind</source>
      <translation>வகை</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>பெயர்</translation>
    </message>
    <message>
      <source>Size</source>
      <translation>அளவு</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>வகை</translation>
    </message>
    <message>
      <source>My Computer</source>
      <translation>என் கணினி</translation>
    </message>
    <message>
      <source>Computer</source>
      <translation>கணினி</translation>
    </message>
    <message>
      <source>Date Modified</source>
      <translation>மாற்றிய தேதி</translation>
    </message>
  </context>
  <context>
    <name>QPrintDialog</name>
    <message>
      <source>Even Pages</source>
      <translation>இரட்டைப்படைப் பக்கங்கள்</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>அச்சிடு</translation>
    </message>
    <message>
      <source>&amp;Options &lt;&lt;</source>
      <translation>விருப்பங்கள் (&amp;O) &lt;&lt;</translation>
    </message>
    <message>
      <source>&amp;Options &gt;&gt;</source>
      <translation>விருப்பங்கள் (&amp;O) &gt;&gt;</translation>
    </message>
    <message>
      <source>Left to Right, Top to Bottom</source>
      <translation>இடமிருந்து வலம், மேலிருந்து கீழ்</translation>
    </message>
    <message>
      <source>Right to Left, Bottom to Top</source>
      <translation>வலமிருந்து இடம், கீழிருந்து மேல்</translation>
    </message>
    <message>
      <source>Write PDF file</source>
      <translation>PDF கோப்பாக எழுது</translation>
    </message>
    <message>
      <source>&amp;Print</source>
      <translation>அச்சிடு (&amp;P)</translation>
    </message>
    <message>
      <source>1 (1x1)</source>
      <translation>1 (1x1)</translation>
    </message>
    <message>
      <source>Options 'Pages Per Sheet' and 'Page Set' cannot be used together.
Please turn one of those options off.</source>
      <translation>'ஒரு தாளில் பக்கங்கள்', 'பக்கத் தொகுப்பு' ஆகிய விருப்பங்களைச் சேர்த்துப் பயன்படுத்த முடியாது.
தயவுசெய்து இவற்றில் ஒன்றை முடக்குங்கள்.</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to overwrite it?</source>
      <translation>%1 ஏற்கெனவே உள்ளது.
இதை மேலெழுத விரும்புகிறீர்களா?</translation>
    </message>
    <message>
      <source>2 (2x1)</source>
      <translation>2 (2x1)</translation>
    </message>
    <message>
      <source>Left to Right, Bottom to Top</source>
      <translation>இடமிருந்து வலம், கீழிருந்து மேல்</translation>
    </message>
    <message>
      <source>4 (2x2)</source>
      <translation>4 (2x2)</translation>
    </message>
    <message>
      <source>Odd Pages</source>
      <translation>ஒற்றைப்படைப் பக்கங்கள்</translation>
    </message>
    <message>
      <source>Local file</source>
      <translation>உள்ளகக் கோப்பு</translation>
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
      <translation>இருபக்க அச்சிடல் அமைப்புகளில் முரண்பாடுகள் உள்ளன. அவற்றைச் சரிசெய்ய விரும்புகிறீர்களா?</translation>
    </message>
    <message>
      <source>Print to File (PDF)</source>
      <translation>கோப்பில் அச்சிடு (PDF)</translation>
    </message>
    <message>
      <source>Print To File ...</source>
      <translation>கோப்பில் அச்சிடு ...</translation>
    </message>
    <message>
      <source>Invalid Pages Definition</source>
      <translation>தவறான பக்க வரையறை</translation>
    </message>
    <message>
      <source>%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make sure ranges do not intersect with each other.</source>
      <translation>%1 சரியான முறையில் எழுதப்படவில்லை. தயவுசெய்து வரம்புகளையும் பக்கங்களையும் பிரிக்க ',' ஐயும், வரம்புகளைக் குறிக்க '-' ஐயும் பயன்படுத்துங்கள்; வரம்புகள் ஒன்றின் மேல் ஒன்று படியாமல் பார்த்துக்கொள்ளுங்கள்.</translation>
    </message>
    <message>
      <source>9 (3x3)</source>
      <translation>9 (3x3)</translation>
    </message>
    <message>
      <source>Right to Left, Top to Bottom</source>
      <translation>வலமிருந்து இடம், மேலிருந்து கீழ்</translation>
    </message>
    <message>
      <source>Bottom to Top, Left to Right</source>
      <translation>கீழிருந்து மேல், இடமிருந்து வலம்</translation>
    </message>
    <message>
      <source>The 'From' value cannot be greater than the 'To' value.</source>
      <translation>தொடக்கப் பக்க எண் இறுதிப் பக்க எண்ணைவிடப் பெரியதாக இருக்கக்கூடாது.</translation>
    </message>
    <message>
      <source>All Pages</source>
      <translation>அனைத்துப் பக்கங்களும்</translation>
    </message>
    <message>
      <source>Duplex Settings Conflicts</source>
      <translation>இருபக்க அமைப்புகளில் முரண்பாடு</translation>
    </message>
    <message>
      <source>%1 is a directory.
Please choose a different file name.</source>
      <translation>%1 ஓர் அடைவு.
தயவுசெய்து வேறு கோப்புப் பெயரைத் தேர்ந்தெடுங்கள்.</translation>
    </message>
    <message>
      <source>File %1 is not writable.
Please choose a different file name.</source>
      <translation>%1 என்ற கோப்பில் எழுத முடியாது.
தயவுசெய்து வேறு கோப்புப் பெயரைத் தேர்ந்தெடுங்கள்.</translation>
    </message>
    <message>
      <source>Bottom to Top, Right to Left</source>
      <translation>கீழிருந்து மேல், வலமிருந்து இடம்</translation>
    </message>
    <message>
      <source>Top to Bottom, Left to Right</source>
      <translation>மேலிருந்து கீழ், இடமிருந்து வலம்</translation>
    </message>
    <message>
      <source>Top to Bottom, Right to Left</source>
      <translation>மேலிருந்து கீழ், வலமிருந்து இடம்</translation>
    </message>
  </context>
  <context>
    <name>QMessageBox</name>
    <message>
      <source>Show Details...</source>
      <translation>விவரங்களைக் காட்டு...</translation>
    </message>
    <message>
      <source>About Qt</source>
      <translation>Qt பற்றி</translation>
    </message>
    <message>
      <source>Hide Details...</source>
      <translation>விவரங்களை மறை...</translation>
    </message>
    <message>
      <source>&lt;h3&gt;About Qt&lt;/h3&gt;&lt;p&gt;This program uses Qt version %1.&lt;/p&gt;</source>
      <translation>&lt;h3&gt;Qt பற்றி&lt;/h3&gt;&lt;p&gt;இந்த நிரல் Qt பதிப்பு %1 ஐப் பயன்படுத்துகிறது.&lt;/p&gt;</translation>
    </message>
    <message>
      <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;&lt;p&gt;Qt is available under multiple licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of GNU (L)GPL.&lt;/p&gt;&lt;p&gt;Qt licensed under GNU (L)GPL is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the respective licenses.&lt;/p&gt;&lt;p&gt;Please see &lt;a href="http://%2/"&gt;%2&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href="http://%3/"&gt;%3&lt;/a&gt; for more information.&lt;/p&gt;</source>
      <translation>&lt;p&gt;Qt என்பது பல இயங்குதளங்களுக்கான பயன்பாடுகளை உருவாக்க உதவும் ஒரு C++ கருவித்தொகுப்பு.&lt;/p&gt;&lt;p&gt;ஒரே மூலக்குறியீட்டைக் கொண்டு அனைத்து முக்கிய மேசைக்கணினி இயங்குதளங்களிலும் இயங்கும் வசதியை Qt தருகிறது. உட்பொதி Linux, பிற உட்பொதி மற்றும் கைபேசி இயங்குதளங்களுக்கும் இது கிடைக்கிறது.&lt;/p&gt;&lt;p&gt;எங்கள் பல்வேறு பயனர்களின் தேவைகளுக்கு ஏற்ப வடிவமைக்கப்பட்ட பல உரிம வாய்ப்புகளின் கீழ் Qt கிடைக்கிறது.&lt;/p&gt;&lt;p&gt;எங்கள் வணிக உரிம ஒப்பந்தத்தின் கீழ் உரிமம் பெற்ற Qt, மூலக்குறியீட்டை மூன்றாம் தரப்பினருடன் பகிர விரும்பாத அல்லது GNU (L)GPL விதிமுறைகளுக்கு இணங்க முடியாத தனியுரிம/வணிக மென்பொருள் உருவாக்கத்துக்கு ஏற்றது.&lt;/p&gt;&lt;p&gt;GNU (L)GPL இன் கீழ் உரிமம் பெற்ற Qt, அந்தந்த உரிமங்களின் விதிமுறைகளுக்கும் நிபந்தனைகளுக்கும் நீங்கள் இணங்க முடிந்தால், Qt&amp;nbsp;பயன்பாடுகளை உருவாக்க ஏற்றது.&lt;/p&gt;&lt;p&gt;Qt உரிமங்களின் மேலோட்டத்துக்கு &lt;a href="http://%2/"&gt;%2&lt;/a&gt; ஐப் பாருங்கள்.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd மற்றும் பிற பங்களிப்பாளர்கள்.&lt;/p&gt;&lt;p&gt;Qt, Qt சின்னம் ஆகியவை The Qt Company Ltd இன் வணிகக் குறிகள்.&lt;/p&gt;&lt;p&gt;Qt என்பது திறந்த மூலத் திட்டமாக உருவாக்கப்பட்ட The Qt Company Ltd இன் தயாரிப்பு. மேலும் தகவலுக்கு &lt;a href="http://%3/"&gt;%3&lt;/a&gt; ஐப் பாருங்கள்.&lt;/p&gt;</translation>
    </message>
  </context>
  <context>
    <name>QCommandLineParser</name>
    <message>
      <source>Displays help on commandline options.</source>
      <translation>கட்டளை வரி விருப்பங்களுக்கான உதவியைக் காட்டும்.</translation>
    </message>
    <message>
      <source>Displays version information.</source>
      <translation>பதிப்புத் தகவலைக் காட்டும்.</translation>
    </message>
    <message>
      <source>Unknown option &apos;%1&apos;.</source>
      <translation>&apos;%1&apos; என்பது தெரியாத விருப்பம்.</translation>
    </message>
    <message>
      <source>Unknown options: %1.</source>
      <translation>தெரியாத விருப்பங்கள்: %1.</translation>
    </message>
    <message>
      <source>Missing value after &apos;%1&apos;.</source>
      <translation>&apos;%1&apos; க்குப் பிறகு மதிப்பு கொடுக்கப்படவில்லை.</translation>
    </message>
    <message>
      <source>Unexpected value after &apos;%1&apos;.</source>
      <translation>&apos;%1&apos; க்குப் பிறகு மதிப்பு வரக்கூடாது.</translation>
    </message>
    <message>
      <source>[options]</source>
      <translation>[விருப்பங்கள்]</translation>
    </message>
    <message>
      <source>Usage: %1</source>
      <translation>பயன்பாடு: %1</translation>
    </message>
    <message>
      <source>Options:</source>
      <translation>விருப்பங்கள்:</translation>
    </message>
    <message>
      <source>Arguments:</source>
      <translation>அளபுருக்கள்:</translation>
    </message>
  </context>
</TS>
