<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gu">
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
      <translation>ફોર્મ</translation>
    </message>
    <message>
      <source>bottom margin</source>
      <translation>નીચેનો હાંસિયો</translation>
    </message>
    <message>
      <source>Paper</source>
      <translation>કાગળ</translation>
    </message>
    <message>
      <source>Paper source:</source>
      <translation>કાગળનો સ્રોત:</translation>
    </message>
    <message>
      <source>right margin</source>
      <translation>જમણો હાંસિયો</translation>
    </message>
    <message>
      <source>Pica (P̸)</source>
      <translation>પાઇકા (P̸)</translation>
    </message>
    <message>
      <source>Margins</source>
      <translation>હાંસિયા</translation>
    </message>
    <message>
      <source>Custom</source>
      <translation>પસંદગીનું</translation>
    </message>
    <message>
      <source>Landscape</source>
      <translation>લેન્ડસ્કેપ</translation>
    </message>
    <message>
      <source>Page Layout</source>
      <translation>પાનાની ગોઠવણી</translation>
    </message>
    <message>
      <source>Width:</source>
      <translation>પહોળાઈ:</translation>
    </message>
    <message>
      <source>Orientation</source>
      <translation>દિશા</translation>
    </message>
    <message>
      <source>Didot (DD)</source>
      <translation>ડીડો (DD)</translation>
    </message>
    <message>
      <source>Portrait</source>
      <translation>પોર્ટ્રેટ</translation>
    </message>
    <message>
      <source>Page order:</source>
      <translation>પાનાનો ક્રમ:</translation>
    </message>
    <message>
      <source>top margin</source>
      <translation>ઉપરનો હાંસિયો</translation>
    </message>
    <message>
      <source>left margin</source>
      <translation>ડાબો હાંસિયો</translation>
    </message>
    <message>
      <source>Page size:</source>
      <translation>પાનાનું કદ:</translation>
    </message>
    <message>
      <source>Cicero (CC)</source>
      <translation>સિસેરો (CC)</translation>
    </message>
    <message>
      <source>Reverse portrait</source>
      <translation>ઊલટું પોર્ટ્રેટ</translation>
    </message>
    <message>
      <source>Millimeters (mm)</source>
      <translation>મિલિમીટર (mm)</translation>
    </message>
    <message>
      <source>Points (pt)</source>
      <translation>પોઇન્ટ (pt)</translation>
    </message>
    <message>
      <source>Pages per sheet:</source>
      <translation>દરેક શીટ પર પાનાં:</translation>
    </message>
    <message>
      <source>Inches (in)</source>
      <translation>ઇંચ (in)</translation>
    </message>
    <message>
      <source>Reverse landscape</source>
      <translation>ઊલટું લેન્ડસ્કેપ</translation>
    </message>
    <message>
      <source>Height:</source>
      <translation>ઊંચાઈ:</translation>
    </message>
  </context>
  <context>
    <name>QDialogButtonBox</name>
    <message>
      <source>OK</source>
      <translation>બરાબર</translation>
    </message>
  </context>
  <context>
    <name>QPlatformTheme</name>
    <message>
      <source>OK</source>
      <translation>બરાબર</translation>
    </message>
    <message>
      <source>&amp;No</source>
      <translation>ના (&amp;N)</translation>
    </message>
    <message>
      <source>&amp;Yes</source>
      <translation>હા (&amp;Y)</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>મદદ</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>ખોલો</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>સાચવો</translation>
    </message>
    <message>
      <source>Abort</source>
      <translation>અટકાવો</translation>
    </message>
    <message>
      <source>Apply</source>
      <translation>લાગુ કરો</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>બંધ કરો</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>રીસેટ કરો</translation>
    </message>
    <message>
      <source>Retry</source>
      <translation>ફરી પ્રયાસ કરો</translation>
    </message>
    <message>
      <source>Restore Defaults</source>
      <translation>મૂળ સેટિંગ પાછા લાવો</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>રદ કરો</translation>
    </message>
    <message>
      <source>Ignore</source>
      <translation>અવગણો</translation>
    </message>
    <message>
      <source>N&amp;o to All</source>
      <translation>બધાને ના (&amp;O)</translation>
    </message>
    <message>
      <source>Save All</source>
      <translation>બધું સાચવો</translation>
    </message>
    <message>
      <source>Discard</source>
      <translation>પડતું મૂકો</translation>
    </message>
    <message>
      <source>Yes to &amp;All</source>
      <translation>બધાને હા (&amp;A)</translation>
    </message>
  </context>
  <context>
    <name>QPrintSettingsOutput</name>
    <message>
      <source>to</source>
      <translation>થી</translation>
    </message>
    <message>
      <source>Off</source>
      <translation>બંધ</translation>
    </message>
    <message>
      <source>Form</source>
      <translation>ફોર્મ</translation>
    </message>
    <message>
      <source>Color</source>
      <translation>રંગીન</translation>
    </message>
    <message>
      <source>Print all</source>
      <translation>બધું પ્રિન્ટ કરો</translation>
    </message>
    <message>
      <source>Pages</source>
      <translation>પાનાં</translation>
    </message>
    <message>
      <source>Current Page</source>
      <translation>વર્તમાન પાનું</translation>
    </message>
    <message>
      <source>Selection</source>
      <translation>પસંદ કરેલો ભાગ</translation>
    </message>
    <message>
      <source>Copies</source>
      <translation>નકલો</translation>
    </message>
    <message>
      <source>Print range</source>
      <translation>પ્રિન્ટની શ્રેણી</translation>
    </message>
    <message>
      <source>Color Mode</source>
      <translation>રંગ મોડ</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>વિકલ્પો</translation>
    </message>
    <message>
      <source>Output Settings</source>
      <translation>આઉટપુટ સેટિંગ</translation>
    </message>
    <message>
      <source>Reverse</source>
      <translation>ઊલટા ક્રમમાં</translation>
    </message>
    <message>
      <source>Grayscale</source>
      <translation>ગ્રેસ્કેલ</translation>
    </message>
    <message>
      <source>Collate</source>
      <translation>ક્રમસર ગોઠવો</translation>
    </message>
    <message>
      <source>Copies:</source>
      <translation>નકલો:</translation>
    </message>
    <message>
      <source>Short side binding</source>
      <translation>ટૂંકી બાજુએ બાંધણી</translation>
    </message>
    <message>
      <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
      <translation>અલ્પવિરામથી જુદાં પાડીને પાનાં અથવા શ્રેણીઓ લખો. શ્રેણી લખવા બે સંખ્યા વચ્ચે હાઇફન મૂકો. દા.ત.: 3,5-7,9 લખવાથી પાનાં 3, 5, 6, 7 અને 9 પ્રિન્ટ થશે.</translation>
    </message>
    <message>
      <source>Pages from</source>
      <translation>પાનાં</translation>
    </message>
    <message>
      <source>Double Sided Printing</source>
      <translation>બંને બાજુ પ્રિન્ટ</translation>
    </message>
    <message>
      <source>Page Set:</source>
      <translation>પાનાંનો સેટ:</translation>
    </message>
    <message>
      <source>Long side binding</source>
      <translation>લાંબી બાજુએ બાંધણી</translation>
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
      <translation>પ્રિન્ટ પૂર્વાવલોકન</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>પ્રિન્ટ કરો</translation>
    </message>
    <message>
      <source>Fit page</source>
      <translation>આખું પાનું</translation>
    </message>
    <message>
      <source>Zoom in</source>
      <translation>મોટું કરો</translation>
    </message>
    <message>
      <source>Landscape</source>
      <translation>લેન્ડસ્કેપ</translation>
    </message>
    <message>
      <source>Zoom out</source>
      <translation>નાનું કરો</translation>
    </message>
    <message>
      <source>Fit width</source>
      <translation>પૂરી પહોળાઈ</translation>
    </message>
    <message>
      <source>Portrait</source>
      <translation>પોર્ટ્રેટ</translation>
    </message>
    <message>
      <source>Page Setup</source>
      <translation>પાનાનું સેટઅપ</translation>
    </message>
    <message>
      <source>Page setup</source>
      <translation>પાનાનું સેટઅપ</translation>
    </message>
    <message>
      <source>Show overview of all pages</source>
      <translation>બધાં પાનાં એકસાથે બતાવો</translation>
    </message>
    <message>
      <source>First page</source>
      <translation>પહેલું પાનું</translation>
    </message>
    <message>
      <source>Last page</source>
      <translation>છેલ્લું પાનું</translation>
    </message>
    <message>
      <source>Show single page</source>
      <translation>એક પાનું બતાવો</translation>
    </message>
    <message>
      <source>Export to PDF</source>
      <translation>PDF તરીકે સાચવો</translation>
    </message>
    <message>
      <source>Previous page</source>
      <translation>પાછલું પાનું</translation>
    </message>
    <message>
      <source>Next page</source>
      <translation>પછીનું પાનું</translation>
    </message>
    <message>
      <source>Show facing pages</source>
      <translation>સામસામેનાં પાનાં બતાવો</translation>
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
      <translation>ફોર્મ</translation>
    </message>
    <message>
      <source>Type:</source>
      <translation>પ્રકાર:</translation>
    </message>
    <message>
      <source>&amp;Name:</source>
      <translation>નામ (&amp;N):</translation>
    </message>
    <message>
      <source>Output &amp;file:</source>
      <translation>આઉટપુટ ફાઇલ (&amp;F):</translation>
    </message>
    <message>
      <source>P&amp;roperties</source>
      <translation>ગુણધર્મો (&amp;R)</translation>
    </message>
    <message>
      <source>Preview</source>
      <translation>પૂર્વાવલોકન</translation>
    </message>
    <message>
      <source>Printer</source>
      <translation>પ્રિન્ટર</translation>
    </message>
    <message>
      <source>Location:</source>
      <translation>સ્થાન:</translation>
    </message>
  </context>
  <context>
    <name>QCupsJobWidget</name>
    <message>
      <source>Job</source>
      <translation>કાર્ય</translation>
    </message>
    <message>
      <source>End:</source>
      <translation>અંત:</translation>
    </message>
    <message>
      <source>None</source>
      <translation>કંઈ નહીં</translation>
    </message>
    <message>
      <source>Banner Pages</source>
      <translation>બેનર પાનાં</translation>
    </message>
    <message>
      <source>Night (18:00 to 05:59)</source>
      <translation>રાત્રિ (18:00 થી 05:59)</translation>
    </message>
    <message>
      <source>Specific Time</source>
      <translation>ચોક્કસ સમયે</translation>
    </message>
    <message>
      <source>Billing information:</source>
      <translation>બિલિંગ માહિતી:</translation>
    </message>
    <message>
      <source>Scheduled printing:</source>
      <translation>નિર્ધારિત સમયે પ્રિન્ટ:</translation>
    </message>
    <message>
      <source>Secret</source>
      <translation>ગુપ્ત</translation>
    </message>
    <message>
      <source>Top Secret</source>
      <translation>અતિ ગુપ્ત</translation>
    </message>
    <message>
      <source>Start:</source>
      <translation>શરૂઆત:</translation>
    </message>
    <message>
      <source>Day (06:00 to 17:59)</source>
      <translation>દિવસ (06:00 થી 17:59)</translation>
    </message>
    <message>
      <source>Second Shift (16:00 to 23:59)</source>
      <translation>બીજી પાળી (16:00 થી 23:59)</translation>
    </message>
    <message>
      <source>Job Control</source>
      <translation>કાર્યનું નિયંત્રણ</translation>
    </message>
    <message>
      <source>Weekend (Saturday to Sunday)</source>
      <translation>સપ્તાહાંત (શનિવારથી રવિવાર)</translation>
    </message>
    <message>
      <source>Standard</source>
      <translation>સામાન્ય</translation>
    </message>
    <message>
      <source>Classified</source>
      <translation>પ્રતિબંધિત</translation>
    </message>
    <message>
      <source>Third Shift (00:00 to 07:59)</source>
      <translation>ત્રીજી પાળી (00:00 થી 07:59)</translation>
    </message>
    <message>
      <source>Hold Indefinitely</source>
      <translation>અનિશ્ચિત સમય સુધી રોકી રાખો</translation>
    </message>
    <message>
      <source>Print Immediately</source>
      <translation>તરત પ્રિન્ટ કરો</translation>
    </message>
    <message>
      <source>Confidential</source>
      <translation>ગોપનીય</translation>
    </message>
    <message>
      <source>Job priority:</source>
      <translation>કાર્યની પ્રાથમિકતા:</translation>
    </message>
    <message>
      <source>Unclassified</source>
      <translation>બિનપ્રતિબંધિત</translation>
    </message>
  </context>
  <context>
    <name>QScrollBar</name>
    <message>
      <source>Top</source>
      <translation>સૌથી ઉપર</translation>
    </message>
    <message>
      <source>Scroll down</source>
      <translation>નીચે સ્ક્રોલ કરો</translation>
    </message>
    <message>
      <source>Scroll here</source>
      <translation>અહીં સ્ક્રોલ કરો</translation>
    </message>
    <message>
      <source>Scroll left</source>
      <translation>ડાબે સ્ક્રોલ કરો</translation>
    </message>
    <message>
      <source>Bottom</source>
      <translation>સૌથી નીચે</translation>
    </message>
    <message>
      <source>Page up</source>
      <translation>એક પાનું ઉપર</translation>
    </message>
    <message>
      <source>Page right</source>
      <translation>એક પાનું જમણે</translation>
    </message>
    <message>
      <source>Scroll up</source>
      <translation>ઉપર સ્ક્રોલ કરો</translation>
    </message>
    <message>
      <source>Scroll right</source>
      <translation>જમણે સ્ક્રોલ કરો</translation>
    </message>
    <message>
      <source>Left edge</source>
      <translation>ડાબી કિનારી</translation>
    </message>
    <message>
      <source>Page down</source>
      <translation>એક પાનું નીચે</translation>
    </message>
    <message>
      <source>Page left</source>
      <translation>એક પાનું ડાબે</translation>
    </message>
    <message>
      <source>Right edge</source>
      <translation>જમણી કિનારી</translation>
    </message>
  </context>
  <context>
    <name>QFileDialog</name>
    <message>
      <source>Back</source>
      <translation>પાછા</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>ખોલો</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>ખોલો (&amp;O)</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>સાચવો (&amp;S)</translation>
    </message>
    <message>
      <source>Files</source>
      <translation>ફાઇલો</translation>
    </message>
    <message>
      <source>Show </source>
      <translation>કૉલમ બતાવો: </translation>
    </message>
    <message>
      <source>'%1' is write protected.
Do you want to delete it anyway?</source>
      <translation>'%1' લેખન-સુરક્ષિત છે.
શું આપ છતાં તેને કાઢી નાખવા માંગો છો?</translation>
    </message>
    <message>
      <source>Are you sure you want to delete '%1'?</source>
      <translation>શું આપ ખરેખર '%1' કાઢી નાખવા માંગો છો?</translation>
    </message>
    <message>
      <source>List of places and bookmarks</source>
      <translation>સ્થાનો અને બુકમાર્કની યાદી</translation>
    </message>
    <message>
      <source>File &amp;name:</source>
      <translation>ફાઇલનું નામ (&amp;N):</translation>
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
      <translation>કાઢી નાખો</translation>
    </message>
    <message>
      <source>New Folder</source>
      <translation>નવું ફોલ્ડર</translation>
    </message>
    <message>
      <source>Parent Directory</source>
      <translation>ઉપલું ફોલ્ડર</translation>
    </message>
    <message>
      <source>&amp;New Folder</source>
      <translation>નવું ફોલ્ડર (&amp;N)</translation>
    </message>
    <message>
      <source>Remove</source>
      <translation>દૂર કરો</translation>
    </message>
    <message>
      <source>Look in:</source>
      <translation>અહીં જુઓ:</translation>
    </message>
    <message>
      <source>Alt+Right</source>
      <translation>Alt+Right</translation>
    </message>
    <message>
      <source>Create a New Folder</source>
      <translation>નવું ફોલ્ડર બનાવો</translation>
    </message>
    <message>
      <source>Files of type:</source>
      <translation>ફાઇલનો પ્રકાર:</translation>
    </message>
    <message>
      <source>Find Directory</source>
      <translation>ફોલ્ડર શોધો</translation>
    </message>
    <message>
      <source>Show &amp;hidden files</source>
      <translation>છુપાયેલી ફાઇલો બતાવો (&amp;H)</translation>
    </message>
    <message>
      <source>Save As</source>
      <translation>બીજા નામે સાચવો</translation>
    </message>
    <message>
      <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
      <translation>%1
ફોલ્ડર મળ્યું નહીં.
કૃપા કરી ફોલ્ડરનું નામ સાચું છે કે નહીં તે તપાસો.</translation>
    </message>
    <message>
      <source>Sidebar</source>
      <translation>સાઇડબાર</translation>
    </message>
    <message>
      <source>List View</source>
      <translation>યાદી રૂપે</translation>
    </message>
    <message>
      <source>&amp;Choose</source>
      <translation>પસંદ કરો (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Delete</source>
      <translation>કાઢી નાખો (&amp;D)</translation>
    </message>
    <message>
      <source>All files (*)</source>
      <translation>બધી ફાઇલો (*)</translation>
    </message>
    <message>
      <source>All Files (*)</source>
      <translation>બધી ફાઇલો (*)</translation>
    </message>
    <message>
      <source>Directories</source>
      <translation>ફોલ્ડરો</translation>
    </message>
    <message>
      <source>&amp;Rename</source>
      <translation>નામ બદલો (&amp;R)</translation>
    </message>
    <message>
      <source>Could not delete directory.</source>
      <translation>ફોલ્ડર કાઢી શકાયું નહીં.</translation>
    </message>
    <message>
      <source>Directory:</source>
      <translation>ફોલ્ડર:</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to replace it?</source>
      <translation>%1 પહેલેથી અસ્તિત્વમાં છે.
શું આપ તેને બદલવા માંગો છો?</translation>
    </message>
    <message>
      <source>Forward</source>
      <translation>આગળ</translation>
    </message>
    <message>
      <source>Go forward</source>
      <translation>આગળ જાઓ</translation>
    </message>
    <message>
      <source>Go to the parent directory</source>
      <translation>ઉપલા ફોલ્ડરમાં જાઓ</translation>
    </message>
    <message>
      <source>Recent Places</source>
      <translation>તાજેતરનાં સ્થાનો</translation>
    </message>
    <message>
      <source>Go back</source>
      <translation>પાછા જાઓ</translation>
    </message>
    <message>
      <source>Change to detail view mode</source>
      <translation>વિગતવાર રૂપે બતાવો</translation>
    </message>
    <message>
      <source>Create New Folder</source>
      <translation>નવું ફોલ્ડર બનાવો</translation>
    </message>
    <message>
      <source>Detail View</source>
      <translation>વિગતવાર રૂપે</translation>
    </message>
    <message>
      <source>%1
File not found.
Please verify the correct file name was given.</source>
      <translation>%1
ફાઇલ મળી નહીં.
કૃપા કરી ફાઇલનું નામ સાચું છે કે નહીં તે તપાસો.</translation>
    </message>
    <message>
      <source>Change to list view mode</source>
      <translation>યાદી રૂપે બતાવો</translation>
    </message>
  </context>
  <context>
    <name>QLineEdit</name>
    <message>
      <source>Cu&amp;t</source>
      <translation>કાપો (&amp;T)</translation>
    </message>
    <message>
      <source>&amp;Copy</source>
      <translation>નકલ કરો (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>ફરી કરો (&amp;R)</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>પૂર્વવત્ કરો (&amp;U)</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>ચોંટાડો (&amp;P)</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>કાઢી નાખો</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>બધું પસંદ કરો</translation>
    </message>
  </context>
  <context>
    <name>QWidgetTextControl</name>
    <message>
      <source>Cu&amp;t</source>
      <translation>કાપો (&amp;T)</translation>
    </message>
    <message>
      <source>&amp;Copy</source>
      <translation>નકલ કરો (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>ફરી કરો (&amp;R)</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>પૂર્વવત્ કરો (&amp;U)</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>ચોંટાડો (&amp;P)</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>કાઢી નાખો</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>બધું પસંદ કરો</translation>
    </message>
    <message>
      <source>Copy &amp;Link Location</source>
      <translation>લિંકનું સરનામું નકલ કરો (&amp;L)</translation>
    </message>
  </context>
  <context>
    <name>QPrintPropertiesWidget</name>
    <message>
      <source>Form</source>
      <translation>ફોર્મ</translation>
    </message>
    <message>
      <source>Page</source>
      <translation>પાનું</translation>
    </message>
    <message>
      <source>There are conflicts in some options. Please fix them.</source>
      <translation>કેટલાક વિકલ્પો વચ્ચે વિરોધાભાસ છે. કૃપા કરી તેને સુધારો.</translation>
    </message>
    <message>
      <source>Advanced</source>
      <translation>અદ્યતન</translation>
    </message>
  </context>
  <context>
    <name>QFileSystemModel</name>
    <message>
      <source>Kind</source>
      <translation>જાત</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>નામ</translation>
    </message>
    <message>
      <source>Size</source>
      <translation>કદ</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>પ્રકાર</translation>
    </message>
    <message>
      <source>My Computer</source>
      <translation>મારું કમ્પ્યુટર</translation>
    </message>
    <message>
      <source>Computer</source>
      <translation>કમ્પ્યુટર</translation>
    </message>
    <message>
      <source>Date Modified</source>
      <translation>ફેરફારની તારીખ</translation>
    </message>
  </context>
  <context>
    <name>QPrintDialog</name>
    <message>
      <source>Even Pages</source>
      <translation>બેકી પાનાં</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>પ્રિન્ટ</translation>
    </message>
    <message>
      <source>&amp;Options &lt;&lt;</source>
      <translation>વિકલ્પો (&amp;O) &lt;&lt;</translation>
    </message>
    <message>
      <source>&amp;Options &gt;&gt;</source>
      <translation>વિકલ્પો (&amp;O) &gt;&gt;</translation>
    </message>
    <message>
      <source>Left to Right, Top to Bottom</source>
      <translation>ડાબેથી જમણે, ઉપરથી નીચે</translation>
    </message>
    <message>
      <source>Right to Left, Bottom to Top</source>
      <translation>જમણેથી ડાબે, નીચેથી ઉપર</translation>
    </message>
    <message>
      <source>Write PDF file</source>
      <translation>PDF ફાઇલ લખો</translation>
    </message>
    <message>
      <source>&amp;Print</source>
      <translation>પ્રિન્ટ કરો (&amp;P)</translation>
    </message>
    <message>
      <source>1 (1x1)</source>
      <translation>1 (1x1)</translation>
    </message>
    <message>
      <source>Options 'Pages Per Sheet' and 'Page Set' cannot be used together.
Please turn one of those options off.</source>
      <translation>'દરેક શીટ પર પાનાં' અને 'પાનાંનો સેટ' વિકલ્પો એકસાથે વાપરી શકાતા નથી.
કૃપા કરી તેમાંથી એક બંધ કરો.</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to overwrite it?</source>
      <translation>%1 પહેલેથી અસ્તિત્વમાં છે.
શું આપ તેના પર ફરીથી લખવા માંગો છો?</translation>
    </message>
    <message>
      <source>2 (2x1)</source>
      <translation>2 (2x1)</translation>
    </message>
    <message>
      <source>Left to Right, Bottom to Top</source>
      <translation>ડાબેથી જમણે, નીચેથી ઉપર</translation>
    </message>
    <message>
      <source>4 (2x2)</source>
      <translation>4 (2x2)</translation>
    </message>
    <message>
      <source>Odd Pages</source>
      <translation>એકી પાનાં</translation>
    </message>
    <message>
      <source>Local file</source>
      <translation>સ્થાનિક ફાઇલ</translation>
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
      <translation>બંને બાજુ પ્રિન્ટનાં સેટિંગમાં વિરોધાભાસ છે. શું આપ તેને સુધારવા માંગો છો?</translation>
    </message>
    <message>
      <source>Print to File (PDF)</source>
      <translation>ફાઇલમાં પ્રિન્ટ (PDF)</translation>
    </message>
    <message>
      <source>Print To File ...</source>
      <translation>ફાઇલમાં પ્રિન્ટ ...</translation>
    </message>
    <message>
      <source>Invalid Pages Definition</source>
      <translation>પાનાંનો અમાન્ય ઉલ્લેખ</translation>
    </message>
    <message>
      <source>%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make sure ranges do not intersect with each other.</source>
      <translation>%1 સાચા નિયમ મુજબ લખાયું નથી. પાનાં અને શ્રેણીઓ જુદાં પાડવા ',' અને શ્રેણી દર્શાવવા '-' વાપરો, અને ધ્યાન રાખો કે શ્રેણીઓ એકબીજા પર ન આવે.</translation>
    </message>
    <message>
      <source>9 (3x3)</source>
      <translation>9 (3x3)</translation>
    </message>
    <message>
      <source>Right to Left, Top to Bottom</source>
      <translation>જમણેથી ડાબે, ઉપરથી નીચે</translation>
    </message>
    <message>
      <source>Bottom to Top, Left to Right</source>
      <translation>નીચેથી ઉપર, ડાબેથી જમણે</translation>
    </message>
    <message>
      <source>The 'From' value cannot be greater than the 'To' value.</source>
      <translation>પહેલા પાનાનો નંબર છેલ્લા પાનાના નંબર કરતાં મોટો ન હોઈ શકે.</translation>
    </message>
    <message>
      <source>All Pages</source>
      <translation>બધાં પાનાં</translation>
    </message>
    <message>
      <source>Duplex Settings Conflicts</source>
      <translation>બંને બાજુ પ્રિન્ટનાં સેટિંગમાં વિરોધાભાસ</translation>
    </message>
    <message>
      <source>%1 is a directory.
Please choose a different file name.</source>
      <translation>%1 એક ફોલ્ડર છે.
કૃપા કરી ફાઇલનું બીજું નામ પસંદ કરો.</translation>
    </message>
    <message>
      <source>File %1 is not writable.
Please choose a different file name.</source>
      <translation>ફાઇલ %1 માં લખી શકાતું નથી.
કૃપા કરી ફાઇલનું બીજું નામ પસંદ કરો.</translation>
    </message>
    <message>
      <source>Bottom to Top, Right to Left</source>
      <translation>નીચેથી ઉપર, જમણેથી ડાબે</translation>
    </message>
    <message>
      <source>Top to Bottom, Left to Right</source>
      <translation>ઉપરથી નીચે, ડાબેથી જમણે</translation>
    </message>
    <message>
      <source>Top to Bottom, Right to Left</source>
      <translation>ઉપરથી નીચે, જમણેથી ડાબે</translation>
    </message>
  </context>
  <context>
    <name>QMessageBox</name>
    <message>
      <source>Show Details...</source>
      <translation>વિગતો બતાવો...</translation>
    </message>
    <message>
      <source>About Qt</source>
      <translation>Qt વિશે</translation>
    </message>
    <message>
      <source>Hide Details...</source>
      <translation>વિગતો છુપાવો...</translation>
    </message>
    <message>
      <source>&lt;h3&gt;About Qt&lt;/h3&gt;&lt;p&gt;This program uses Qt version %1.&lt;/p&gt;</source>
      <translation>&lt;h3&gt;Qt વિશે&lt;/h3&gt;&lt;p&gt;આ પ્રોગ્રામ Qt સંસ્કરણ %1 વાપરે છે.&lt;/p&gt;</translation>
    </message>
    <message>
      <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;&lt;p&gt;Qt is available under multiple licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of GNU (L)GPL.&lt;/p&gt;&lt;p&gt;Qt licensed under GNU (L)GPL is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the respective licenses.&lt;/p&gt;&lt;p&gt;Please see &lt;a href="http://%2/"&gt;%2&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href="http://%3/"&gt;%3&lt;/a&gt; for more information.&lt;/p&gt;</source>
      <translation>&lt;p&gt;Qt ક્રોસ-પ્લેટફોર્મ એપ્લિકેશન વિકાસ માટેની C++ ટૂલકિટ છે.&lt;/p&gt;&lt;p&gt;Qt એક જ સોર્સ કોડથી બધી મુખ્ય ડેસ્કટોપ ઓપરેટિંગ સિસ્ટમ પર ચલાવવાની સુવિધા આપે છે. તે એમ્બેડેડ Linux અને અન્ય એમ્બેડેડ તથા મોબાઇલ ઓપરેટિંગ સિસ્ટમ માટે પણ ઉપલબ્ધ છે.&lt;/p&gt;&lt;p&gt;અમારા વિવિધ વપરાશકર્તાઓની જરૂરિયાતોને પહોંચી વળવા Qt અનેક લાઇસન્સ વિકલ્પો હેઠળ ઉપલબ્ધ છે.&lt;/p&gt;&lt;p&gt;અમારા વાણિજ્યિક લાઇસન્સ કરાર હેઠળ લાઇસન્સ પામેલું Qt માલિકીના/વાણિજ્યિક સોફ્ટવેરના વિકાસ માટે યોગ્ય છે, જ્યાં આપ ત્રીજા પક્ષ સાથે કોઈ સોર્સ કોડ વહેંચવા માંગતા નથી અથવા અન્ય કારણે GNU (L)GPL ની શરતોનું પાલન કરી શકતા નથી.&lt;/p&gt;&lt;p&gt;GNU (L)GPL હેઠળ લાઇસન્સ પામેલું Qt એવી Qt&amp;nbsp;એપ્લિકેશનોના વિકાસ માટે યોગ્ય છે, જેમાં આપ સંબંધિત લાઇસન્સોની શરતોનું પાલન કરી શકો.&lt;/p&gt;&lt;p&gt;Qt લાઇસન્સિંગની ઝાંખી માટે &lt;a href="http://%2/"&gt;%2&lt;/a&gt; જુઓ.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd અને અન્ય યોગદાનકર્તાઓ.&lt;/p&gt;&lt;p&gt;Qt અને Qt લોગો The Qt Company Ltd ના ટ્રેડમાર્ક છે.&lt;/p&gt;&lt;p&gt;Qt એ The Qt Company Ltd નું ઉત્પાદન છે, જે ઓપન સોર્સ પ્રોજેક્ટ તરીકે વિકસાવાયું છે. વધુ માહિતી માટે &lt;a href="http://%3/"&gt;%3&lt;/a&gt; જુઓ.&lt;/p&gt;</translation>
    </message>
  </context>
  <context>
    <name>QCommandLineParser</name>
    <message>
      <source>Displays help on commandline options.</source>
      <translation>કમાન્ડ લાઇનના વિકલ્પો વિશે મદદ બતાવે છે.</translation>
    </message>
    <message>
      <source>Displays version information.</source>
      <translation>સંસ્કરણની માહિતી બતાવે છે.</translation>
    </message>
    <message>
      <source>Unknown option &apos;%1&apos;.</source>
      <translation>અજ્ઞાત વિકલ્પ &apos;%1&apos;.</translation>
    </message>
    <message>
      <source>Unknown options: %1.</source>
      <translation>અજ્ઞાત વિકલ્પો: %1.</translation>
    </message>
    <message>
      <source>Missing value after &apos;%1&apos;.</source>
      <translation>&apos;%1&apos; પછી મૂલ્ય આપ્યું નથી.</translation>
    </message>
    <message>
      <source>Unexpected value after &apos;%1&apos;.</source>
      <translation>&apos;%1&apos; પછી કોઈ મૂલ્ય ન હોવું જોઈએ.</translation>
    </message>
    <message>
      <source>[options]</source>
      <translation>[વિકલ્પો]</translation>
    </message>
    <message>
      <source>Usage: %1</source>
      <translation>ઉપયોગ: %1</translation>
    </message>
    <message>
      <source>Options:</source>
      <translation>વિકલ્પો:</translation>
    </message>
    <message>
      <source>Arguments:</source>
      <translation>દલીલો:</translation>
    </message>
  </context>
</TS>
