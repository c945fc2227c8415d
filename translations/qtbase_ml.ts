<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ml">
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
      <translation>ഫോം</translation>
    </message>
    <message>
      <source>bottom margin</source>
      <translation>താഴത്തെ മാർജിൻ</translation>
    </message>
    <message>
      <source>Paper</source>
      <translation>പേപ്പർ</translation>
    </message>
    <message>
      <source>Paper source:</source>
      <translation>പേപ്പർ സ്രോതസ്സ്:</translation>
    </message>
    <message>
      <source>right margin</source>
      <translation>വലത്തെ മാർജിൻ</translation>
    </message>
    <message>
      <source>Pica (P̸)</source>
      <translation>പൈക്ക (P̸)</translation>
    </message>
    <message>
      <source>Margins</source>
      <translation>മാർജിനുകൾ</translation>
    </message>
    <message>
      <source>Custom</source>
      <translation>ഇഷ്ടാനുസൃതം</translation>
    </message>
    <message>
      <source>Landscape</source>
      <translation>ലാൻഡ്‌സ്കേപ്പ്</translation>
    </message>
    <message>
      <source>Page Layout</source>
      <translation>പേജ് വിന്യാസം</translation>
    </message>
    <message>
      <source>Width:</source>
      <translation>വീതി:</translation>
    </message>
    <message>
      <source>Orientation</source>
      <translation>ദിശ</translation>
    </message>
    <message>
      <source>Didot (DD)</source>
      <translation>ഡിഡോ (DD)</translation>
    </message>
    <message>
      <source>Portrait</source>
      <translation>പോർട്രെയ്റ്റ്</translation>
    </message>
    <message>
      <source>Page order:</source>
      <translation>പേജ് ക്രമം:</translation>
    </message>
    <message>
      <source>top margin</source>
      <translation>മുകളിലെ മാർജിൻ</translation>
    </message>
    <message>
      <source>left margin</source>
      <translation>ഇടത്തെ മാർജിൻ</translation>
    </message>
    <message>
      <source>Page size:</source>
      <translation>പേജ് വലുപ്പം:</translation>
    </message>
    <message>
      <source>Cicero (CC)</source>
      <translation>സിസെറോ (CC)</translation>
    </message>
    <message>
      <source>Reverse portrait</source>
      <translation>തലതിരിഞ്ഞ പോർട്രെയ്റ്റ്</translation>
    </message>
    <message>
      <source>Millimeters (mm)</source>
      <translation>മില്ലിമീറ്റർ (mm)</translation>
    </message>
    <message>
      <source>Points (pt)</source>
      <translation>പോയിന്റ് (pt)</translation>
    </message>
    <message>
      <source>Pages per sheet:</source>
      <translation>ഒരു ഷീറ്റിൽ പേജുകൾ:</translation>
    </message>
    <message>
      <source>Inches (in)</source>
      <translation>ഇഞ്ച് (in)</translation>
    </message>
    <message>
      <source>Reverse landscape</source>
      <translation>തലതിരിഞ്ഞ ലാൻഡ്‌സ്കേപ്പ്</translation>
    </message>
    <message>
      <source>Height:</source>
      <translation>ഉയരം:</translation>
    </message>
  </context>
  <context>
    <name>QDialogButtonBox</name>
    <message>
      <source>OK</source>
      <translation>ശരി</translation>
    </message>
  </context>
  <context>
    <name>QPlatformTheme</name>
    <message>
      <source>OK</source>
      <translation>ശരി</translation>
    </message>
    <message>
      <source>&amp;No</source>
      <translation>വേണ്ട (&amp;N)</translation>
    </message>
    <message>
      <source>&amp;Yes</source>
      <translation>വേണം (&amp;Y)</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>സഹായം</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>തുറക്കുക</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>സേവ് ചെയ്യുക</translation>
    </message>
    <message>
      <source>Abort</source>
      <translation>നിർത്തുക</translation>
    </message>
    <message>
      <source>Apply</source>
      <translation>പ്രയോഗിക്കുക</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>അടയ്ക്കുക</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>പുനഃസജ്ജമാക്കുക</translation>
    </message>
    <message>
      <source>Retry</source>
      <translation>വീണ്ടും ശ്രമിക്കുക</translation>
    </message>
    <message>
      <source>Restore Defaults</source>
      <translation>സ്വതവേയുള്ളവ പുനഃസ്ഥാപിക്കുക</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>റദ്ദാക്കുക</translation>
    </message>
    <message>
      <source>Ignore</source>
      <translation>അവഗണിക്കുക</translation>
    </message>
    <message>
      <source>N&amp;o to All</source>
      <translation>എല്ലാത്തിനും വേണ്ട (&amp;O)</translation>
    </message>
    <message>
      <source>Save All</source>
      <translation>എല്ലാം സേവ് ചെയ്യുക</translation>
    </message>
    <message>
      <source>Discard</source>
      <translation>ഉപേക്ഷിക്കുക</translation>
    </message>
    <message>
      <source>Yes to &amp;All</source>
      <translation>എല്ലാത്തിനും വേണം (&amp;A)</translation>
    </message>
  </context>
  <context>
    <name>QPrintSettingsOutput</name>
    <message>
      <source>to</source>
      <translation>മുതൽ</translation>
    </message>
    <message>
      <source>Off</source>
      <translation>ഓഫ്</translation>
    </message>
    <message>
      <source>Form</source>
      <translation>ഫോം</translation>
    </message>
    <message>
      <source>Color</source>
      <translation>നിറം</translation>
    </message>
    <message>
      <source>Print all</source>
      <translation>എല്ലാം പ്രിന്റ് ചെയ്യുക</translation>
    </message>
    <message>
      <source>Pages</source>
      <translation>പേജുകൾ</translation>
    </message>
    <message>
      <source>Current Page</source>
      <translation>നിലവിലുള്ള പേജ്</translation>
    </message>
    <message>
      <source>Selection</source>
      <translation>തിരഞ്ഞെടുത്ത ഭാഗം</translation>
    </message>
    <message>
      <source>Copies</source>
      <translation>പകർപ്പുകൾ</translation>
    </message>
    <message>
      <source>Print range</source>
      <translation>പ്രിന്റ് പരിധി</translation>
    </message>
    <message>
      <source>Color Mode</source>
      <translation>വർണരീതി</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>ഓപ്ഷനുകൾ</translation>
    </message>
    <message>
      <source>Output Settings</source>
      <translation>ഔട്ട്പുട്ട് ക്രമീകരണങ്ങൾ</translation>
    </message>
    <message>
      <source>Reverse</source>
      <translation>വിപരീത ക്രമം</translation>
    </message>
    <message>
      <source>Grayscale</source>
      <translation>ഗ്രേസ്കെയിൽ</translation>
    </message>
    <message>
      <source>Collate</source>
      <translation>ക്രമത്തിൽ അടുക്കുക</translation>
    </message>
    <message>
      <source>Copies:</source>
      <translation>പകർപ്പുകൾ:</translation>
    </message>
    <message>
      <source>Short side binding</source>
      <translation>ചെറിയ വശത്ത് ബൈൻഡിങ്</translation>
    </message>
    <message>
      <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
      <translation>പേജുകളോ പരിധികളോ കോമ കൊണ്ട് വേർതിരിച്ച് നൽകുക. ഹൈഫൻ കൊണ്ട് വേർതിരിച്ച രണ്ട് സംഖ്യകളാണ് ഒരു പരിധി. ഉദാ: 3,5-7,9 നൽകിയാൽ 3, 5, 6, 7, 9 എന്നീ പേജുകൾ പ്രിന്റ് ചെയ്യും.</translation>
    </message>
    <message>
      <source>Pages from</source>
      <translation>പേജുകൾ</translation>
    </message>
    <message>
      <source>Double Sided Printing</source>
      <translation>ഇരുവശ പ്രിന്റിങ്</translation>
    </message>
    <message>
      <source>Page Set:</source>
      <translation>പേജ് സെറ്റ്:</translation>
    </message>
    <message>
      <source>Long side binding</source>
      <translation>നീളമുള്ള വശത്ത് ബൈൻഡിങ്</translation>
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
      <translation>പ്രിന്റ് പ്രിവ്യൂ</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>പ്രിന്റ് ചെയ്യുക</translation>
    </message>
    <message>
      <source>Fit page</source>
      <translation>പേജിൽ ഒതുക്കുക</translation>
    </message>
    <message>
      <source>Zoom in</source>
      <translation>വലുതാക്കുക</translation>
    </message>
    <message>
      <source>Landscape</source>
      <translation>ലാൻഡ്‌സ്കേപ്പ്</translation>
    </message>
    <message>
      <source>Zoom out</source>
      <translation>ചെറുതാക്കുക</translation>
    </message>
    <message>
      <source>Fit width</source>
      <translation>വീതിയിൽ ഒതുക്കുക</translation>
    </message>
    <message>
      <source>Portrait</source>
      <translation>പോർട്രെയ്റ്റ്</translation>
    </message>
    <message>
      <source>Page Setup</source>
      <translation>പേജ് സജ്ജീകരണം</translation>
    </message>
    <message>
      <source>Page setup</source>
      <translation>പേജ് സജ്ജീകരണം</translation>
    </message>
    <message>
      <source>Show overview of all pages</source>
      <translation>എല്ലാ പേജുകളുടെയും അവലോകനം കാണിക്കുക</translation>
    </message>
    <message>
      <source>First page</source>
      <translation>ആദ്യ പേജ്</translation>
    </message>
    <message>
      <source>Last page</source>
      <translation>അവസാന പേജ്</translation>
    </message>
    <message>
      <source>Show single page</source>
      <translation>ഒറ്റ പേജ് കാണിക്കുക</translation>
    </message>
    <message>
      <source>Export to PDF</source>
      <translation>PDF ആയി സേവ് ചെയ്യുക</translation>
    </message>
    <message>
      <source>Previous page</source>
      <translation>മുമ്പത്തെ പേജ്</translation>
    </message>
    <message>
      <source>Next page</source>
      <translation>അടുത്ത പേജ്</translation>
    </message>
    <message>
      <source>Show facing pages</source>
      <translation>അഭിമുഖ പേജുകൾ കാണിക്കുക</translation>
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
      <translation>ഫോം</translation>
    </message>
    <message>
      <source>Type:</source>
      <translation>തരം:</translation>
    </message>
    <message>
      <source>&amp;Name:</source>
      <translation>പേര് (&amp;N):</translation>
    </message>
    <message>
      <source>Output &amp;file:</source>
      <translation>ഔട്ട്പുട്ട് ഫയൽ (&amp;F):</translation>
    </message>
    <message>
      <source>P&amp;roperties</source>
      <translation>സവിശേഷതകൾ (&amp;R)</translation>
    </message>
    <message>
      <source>Preview</source>
      <translation>പ്രിവ്യൂ</translation>
    </message>
    <message>
      <source>Printer</source>
      <translation>പ്രിന്റർ</translation>
    </message>
    <message>
      <source>Location:</source>
      <translation>സ്ഥാനം:</translation>
    </message>
  </context>
  <context>
    <name>QCupsJobWidget</name>
    <message>
      <source>Job</source>
      <translation>ജോലി</translation>
    </message>
    <message>
      <source>End:</source>
      <translation>അവസാനം:</translation>
    </message>
    <message>
      <source>None</source>
      <translation>ഒന്നുമില്ല</translation>
    </message>
    <message>
      <source>Banner Pages</source>
      <translation>ബാനർ പേജുകൾ</translation>
    </message>
    <message>
      <source>Night (18:00 to 05:59)</source>
      <translation>രാത്രി (18:00 മുതൽ 05:59 വരെ)</translation>
    </message>
    <message>
      <source>Specific Time</source>
      <translation>നിശ്ചിത സമയം</translation>
    </message>
    <message>
      <source>Billing information:</source>
      <translation>ബില്ലിങ് വിവരങ്ങൾ:</translation>
    </message>
    <message>
      <source>Scheduled printing:</source>
      <translation>നിശ്ചയിച്ച സമയത്ത് പ്രിന്റിങ്:</translation>
    </message>
    <message>
      <source>Secret</source>
      <translation>രഹസ്യം</translation>
    </message>
    <message>
      <source>Top Secret</source>
      <translation>അതീവ രഹസ്യം</translation>
    </message>
    <message>
      <source>Start:</source>
      <translation>തുടക്കം:</translation>
    </message>
    <message>
      <source>Day (06:00 to 17:59)</source>
      <translation>പകൽ (06:00 മുതൽ 17:59 വരെ)</translation>
    </message>
    <message>
      <source>Second Shift (16:00 to 23:59)</source>
      <translation>രണ്ടാം ഷിഫ്റ്റ് (16:00 മുതൽ 23:59 വരെ)</translation>
    </message>
    <message>
      <source>Job Control</source>
      <translation>ജോലി നിയന്ത്രണം</translation>
    </message>
    <message>
      <source>Weekend (Saturday to Sunday)</source>
      <translation>വാരാന്ത്യം (ശനിയാഴ്ച മുതൽ ഞായറാഴ്ച വരെ)</translation>
    </message>
    <message>
      <source>Standard</source>
      <translation>സാധാരണം</translation>
    </message>
    <message>
      <source>Classified</source>
      <translation>നിയന്ത്രിതം</translation>
    </message>
    <message>
      <source>Third Shift (00:00 to 07:59)</source>
      <translation>മൂന്നാം ഷിഫ്റ്റ് (00:00 മുതൽ 07:59 വരെ)</translation>
    </message>
    <message>
      <source>Hold Indefinitely</source>
      <translation>അനിശ്ചിതമായി തടഞ്ഞുവയ്ക്കുക</translation>
    </message>
    <message>
      <source>Print Immediately</source>
      <translation>ഉടൻ പ്രിന്റ് ചെയ്യുക</translation>
    </message>
    <message>
      <source>Confidential</source>
      <translation>രഹസ്യസ്വഭാവമുള്ളത്</translation>
    </message>
    <message>
      <source>Job priority:</source>
      <translation>ജോലിയുടെ മുൻഗണന:</translation>
    </message>
    <message>
      <source>Unclassified</source>
      <translation>നിയന്ത്രണമില്ലാത്തത്</translation>
    </message>
  </context>
  <context>
    <name>QScrollBar</name>
    <message>
      <source>Top</source>
      <translation>ഏറ്റവും മുകളിൽ</translation>
    </message>
    <message>
      <source>Scroll down</source>
      <translation>താഴേക്ക് സ്ക്രോൾ ചെയ്യുക</translation>
    </message>
    <message>
      <source>Scroll here</source>
      <translation>ഇവിടേക്ക് സ്ക്രോൾ ചെയ്യുക</translation>
    </message>
    <message>
      <source>Scroll left</source>
      <translation>ഇടത്തേക്ക് സ്ക്രോൾ ചെയ്യുക</translation>
    </message>
    <message>
      <source>Bottom</source>
      <translation>ഏറ്റവും താഴെ</translation>
    </message>
    <message>
      <source>Page up</source>
      <translation>ഒരു പേജ് മുകളിലേക്ക്</translation>
    </message>
    <message>
      <source>Page right</source>
      <translation>ഒരു പേജ് വലത്തേക്ക്</translation>
    </message>
    <message>
      <source>Scroll up</source>
      <translation>മുകളിലേക്ക് സ്ക്രോൾ ചെയ്യുക</translation>
    </message>
    <message>
      <source>Scroll right</source>
      <translation>വലത്തേക്ക് സ്ക്രോൾ ചെയ്യുക</translation>
    </message>
    <message>
      <source>Left edge</source>
      <translation>ഇടത്തെ അറ്റം</translation>
    </message>
    <message>
      <source>Page down</source>
      <translation>ഒരു പേജ് താഴേക്ക്</translation>
    </message>
    <message>
      <source>Page left</source>
      <translation>ഒരു പേജ് ഇടത്തേക്ക്</translation>
    </message>
    <message>
      <source>Right edge</source>
      <translation>വലത്തെ അറ്റം</translation>
    </message>
  </context>
  <context>
    <name>QFileDialog</name>
    <message>
      <source>Back</source>
      <translation>തിരികെ</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>തുറക്കുക</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>തുറക്കുക (&amp;O)</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>സേവ് (&amp;S)</translation>
    </message>
    <message>
      <source>Files</source>
      <translation>ഫയലുകൾ</translation>
    </message>
    <message>
      <source>Show </source>
      <translation>കാണിക്കുക: </translation>
    </message>
    <message>
      <source>'%1' is write protected.
Do you want to delete it anyway?</source>
      <translation>'%1' മാറ്റം വരുത്താനാവാത്ത വിധം സംരക്ഷിച്ചതാണ്.
എന്നാലും ഇത് നീക്കം ചെയ്യണോ?</translation>
    </message>
    <message>
      <source>Are you sure you want to delete '%1'?</source>
      <translation>'%1' ശരിക്കും നീക്കം ചെയ്യണോ?</translation>
    </message>
    <message>
      <source>List of places and bookmarks</source>
      <translation>സ്ഥലങ്ങളുടെയും ബുക്ക്മാർക്കുകളുടെയും പട്ടിക</translation>
    </message>
    <message>
      <source>File &amp;name:</source>
      <translation>ഫയലിന്റെ പേര് (&amp;N):</translation>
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
      <translation>നീക്കം ചെയ്യുക</translation>
    </message>
    <message>
      <source>New Folder</source>
      <translation>പുതിയ ഫോൾഡർ</translation>
    </message>
    <message>
      <source>Parent Directory</source>
      <translation>മുകളിലെ ഫോൾഡർ</translation>
    </message>
    <message>
      <source>&amp;New Folder</source>
      <translation>പുതിയ ഫോൾഡർ (&amp;N)</translation>
    </message>
    <message>
      <source>Remove</source>
      <translation>ഒഴിവാക്കുക</translation>
    </message>
    <message>
      <source>Look in:</source>
      <translation>നോക്കേണ്ട സ്ഥലം:</translation>
    </message>
    <message>
      <source>Alt+Right</source>
      <translation>Alt+Right</translation>
    </message>
    <message>
      <source>Create a New Folder</source>
      <translation>പുതിയ ഫോൾഡർ സൃഷ്ടിക്കുക</translation>
    </message>
    <message>
      <source>Files of type:</source>
      <translation>ഫയൽ തരം:</translation>
    </message>
    <message>
      <source>Find Directory</source>
      <translation>ഫോൾഡർ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
      <source>Show &amp;hidden files</source>
      <translation>മറഞ്ഞിരിക്കുന്ന ഫയലുകൾ കാണിക്കുക (&amp;H)</translation>
    </message>
    <message>
      <source>Save As</source>
      <translation>മറ്റൊരു പേരിൽ സേവ് ചെയ്യുക</translation>
    </message>
    <message>
      <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
      <translation>%1
ഫോൾഡർ കണ്ടെത്താനായില്ല.
ശരിയായ ഫോൾഡർ പേരാണോ നൽകിയതെന്ന് ദയവായി പരിശോധിക്കുക.</translation>
    </message>
    <message>
      <source>Sidebar</source>
      <translation>സൈഡ്ബാർ</translation>
    </message>
    <message>
      <source>List View</source>
      <translation>പട്ടിക കാഴ്ച</translation>
    </message>
    <message>
      <source>&amp;Choose</source>
      <translation>തിരഞ്ഞെടുക്കുക (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Delete</source>
      <translation>നീക്കം ചെയ്യുക (&amp;D)</translation>
    </message>
    <message>
      <source>All files (*)</source>
      <translation>എല്ലാ ഫയലുകളും (*)</translation>
    </message>
    <message>
      <source>All Files (*)</source>
      <translation>എല്ലാ ഫയലുകളും (*)</translation>
    </message>
    <message>
      <source>Directories</source>
      <translation>ഫോൾഡറുകൾ</translation>
    </message>
    <message>
      <source>&amp;Rename</source>
      <translation>പേരുമാറ്റുക (&amp;R)</translation>
    </message>
    <message>
      <source>Could not delete directory.</source>
      <translation>ഫോൾഡർ നീക്കം ചെയ്യാനായില്ല.</translation>
    </message>
    <message>
      <source>Directory:</source>
      <translation>ഫോൾഡർ:</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to replace it?</source>
      <translation>%1 നിലവിലുണ്ട്.
അത് മാറ്റിസ്ഥാപിക്കണോ?</translation>
    </message>
    <message>
      <source>Forward</source>
      <translation>മുന്നോട്ട്</translation>
    </message>
    <message>
      <source>Go forward</source>
      <translation>മുന്നോട്ട് പോകുക</translation>
    </message>
    <message>
      <source>Go to the parent directory</source>
      <translation>മുകളിലെ ഫോൾഡറിലേക്ക് പോകുക</translation>
    </message>
    <message>
      <source>Recent Places</source>
      <translation>സമീപകാല സ്ഥലങ്ങൾ</translation>
    </message>
    <message>
      <source>Go back</source>
      <translation>പിന്നോട്ട് പോകുക</translation>
    </message>
    <message>
      <source>Change to detail view mode</source>
      <translation>വിശദ കാഴ്ചയിലേക്ക് മാറുക</translation>
    </message>
    <message>
      <source>Create New Folder</source>
      <translation>പുതിയ ഫോൾഡർ സൃഷ്ടിക്കുക</translation>
    </message>
    <message>
      <source>Detail View</source>
      <translation>വിശദ കാഴ്ച</translation>
    </message>
    <message>
      <source>%1
File not found.
Please verify the correct file name was given.</source>
      <translation>%1
ഫയൽ കണ്ടെത്താനായില്ല.
ശരിയായ ഫയൽ പേരാണോ നൽകിയതെന്ന് ദയവായി പരിശോധിക്കുക.</translation>
    </message>
    <message>
      <source>Change to list view mode</source>
      <translation>പട്ടിക കാഴ്ചയിലേക്ക് മാറുക</translation>
    </message>
  </context>
  <context>
    <name>QLineEdit</name>
    <message>
      <source>Cu&amp;t</source>
      <translation>മുറിക്കുക (&amp;T)</translation>
    </message>
    <message>
      <source>&amp;Copy</source>
      <translation>പകർത്തുക (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>വീണ്ടും ചെയ്യുക (&amp;R)</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>പഴയപടിയാക്കുക (&amp;U)</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>ഒട്ടിക്കുക (&amp;P)</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>നീക്കം ചെയ്യുക</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>എല്ലാം തിരഞ്ഞെടുക്കുക</translation>
    </message>
  </context>
  <context>
    <name>QWidgetTextControl</name>
    <message>
      <source>Cu&amp;t</source>
      <translation>മുറിക്കുക (&amp;T)</translation>
    </message>
    <message>
      <source>&amp;Copy</source>
      <translation>പകർത്തുക (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>വീണ്ടും ചെയ്യുക (&amp;R)</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>പഴയപടിയാക്കുക (&amp;U)</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>ഒട്ടിക്കുക (&amp;P)</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>നീക്കം ചെയ്യുക</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>എല്ലാം തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
      <source>Copy &amp;Link Location</source>
      <translation>ലിങ്ക് വിലാസം പകർത്തുക (&amp;L)</translation>
    </message>
  </context>
  <context>
    <name>QPrintPropertiesWidget</name>
    <message>
      <source>Form</source>
      <translation>ഫോം</translation>
    </message>
    <message>
      <source>Page</source>
      <translation>പേജ്</translation>
    </message>
    <message>
      <source>There are conflicts in some options. Please fix them.</source>
      <translation>ചില ഓപ്ഷനുകൾ തമ്മിൽ പൊരുത്തക്കേടുണ്ട്. ദയവായി അവ ശരിയാക്കുക.</translation>
    </message>
    <message>
      <source>Advanced</source>
      <translation>വിപുലമായവ</translation>
    </message>
  </context>
  <context>
    <name>QFileSystemModel</name>
    <message>
      <source>Kind</source>
      <translation>തരം</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>പേര്</translation>
    </message>
    <message>
      <source>Size</source>
      <translation>വലുപ്പം</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>തരം</translation>
    </message>
    <message>
      <source>My Computer</source>
      <translation>എന്റെ കമ്പ്യൂട്ടർ</translation>
    </message>
    <message>
      <source>Computer</source>
      <translation>കമ്പ്യൂട്ടർ</translation>
    </message>
    <message>
      <source>Date Modified</source>
      <translation>മാറ്റം വരുത്തിയ തീയതി</translation>
    </message>
  </context>
  <context>
    <name>QPrintDialog</name>
    <message>
      <source>Even Pages</source>
      <translation>ഇരട്ട സംഖ്യാ പേജുകൾ</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>പ്രിന്റ് ചെയ്യുക</translation>
    </message>
    <message>
      <source>&amp;Options &lt;&lt;</source>
      <translation>ഓപ്ഷനുകൾ (&amp;O) &lt;&lt;</translation>
    </message>
    <message>
      <source>&amp;Options &gt;&gt;</source>
      <translation>ഓപ്ഷനുകൾ (&amp;O) &gt;&gt;</translation>
    </message>
    <message>
      <source>Left to Right, Top to Bottom</source>
      <translation>ഇടത്തുനിന്ന് വലത്തേക്ക്, മുകളിൽനിന്ന് താഴേക്ക്</translation>
    </message>
    <message>
      <source>Right to Left, Bottom to Top</source>
      <translation>വലത്തുനിന്ന് ഇടത്തേക്ക്, താഴെനിന്ന് മുകളിലേക്ക്</translation>
    </message>
    <message>
      <source>Write PDF file</source>
      <translation>PDF ഫയലായി എഴുതുക</translation>
    </message>
    <message>
      <source>&amp;Print</source>
      <translation>പ്രിന്റ് ചെയ്യുക (&amp;P)</translation>
    </message>
    <message>
      <source>1 (1x1)</source>
      <translation>1 (1x1)</translation>
    </message>
    <message>
      <source>Options 'Pages Per Sheet' and 'Page Set' cannot be used together.
Please turn one of those options off.</source>
      <translation>'ഒരു ഷീറ്റിൽ പേജുകൾ', 'പേജ് സെറ്റ്' എന്നീ ഓപ്ഷനുകൾ ഒരുമിച്ച് ഉപയോഗിക്കാനാവില്ല.
ദയവായി ഇവയിൽ ഒന്ന് ഓഫ് ചെയ്യുക.</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to overwrite it?</source>
      <translation>%1 നിലവിലുണ്ട്.
അതിനു മുകളിൽ എഴുതണോ?</translation>
    </message>
    <message>
      <source>2 (2x1)</source>
      <translation>2 (2x1)</translation>
    </message>
    <message>
      <source>Left to Right, Bottom to Top</source>
      <translation>ഇടത്തുനിന്ന് വലത്തേക്ക്, താഴെനിന്ന് മുകളിലേക്ക്</translation>
    </message>
    <message>
      <source>4 (2x2)</source>
      <translation>4 (2x2)</translation>
    </message>
    <message>
      <source>Odd Pages</source>
      <translation>ഒറ്റ സംഖ്യാ പേജുകൾ</translation>
    </message>
    <message>
      <source>Local file</source>
      <translation>ലോക്കൽ ഫയൽ</translation>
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
      <translation>ഇരുവശ പ്രിന്റിങ് ക്രമീകരണങ്ങളിൽ പൊരുത്തക്കേടുണ്ട്. അവ ശരിയാക്കണോ?</translation>
    </message>
    <message>
      <source>Print to File (PDF)</source>
      <translation>ഫയലിലേക്ക് പ്രിന്റ് ചെയ്യുക (PDF)</translation>
    </message>
    <message>
      <source>Print To File ...</source>
      <translation>ഫയലിലേക്ക് പ്രിന്റ് ചെയ്യുക ...</translation>
    </message>
    <message>
      <source>Invalid Pages Definition</source>
      <translation>അസാധുവായ പേജ് നിർവചനം</translation>
    </message>
    <message>
      <source>%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make sure ranges do not intersect with each other.</source>
      <translation>%1 ശരിയായ രീതിയിലല്ല എഴുതിയിരിക്കുന്നത്. ദയവായി പരിധികളും പേജുകളും വേർതിരിക്കാൻ ',' ചിഹ്നവും പരിധി കുറിക്കാൻ '-' ചിഹ്നവും ഉപയോഗിക്കുക; പരിധികൾ പരസ്പരം കൂടിക്കലരുന്നില്ലെന്ന് ഉറപ്പാക്കുക.</translation>
    </message>
    <message>
      <source>9 (3x3)</source>
      <translation>9 (3x3)</translation>
    </message>
    <message>
      <source>Right to Left, Top to Bottom</source>
      <translation>വലത്തുനിന്ന് ഇടത്തേക്ക്, മുകളിൽനിന്ന് താഴേക്ക്</translation>
    </message>
    <message>
      <source>Bottom to Top, Left to Right</source>
      <translation>താഴെനിന്ന് മുകളിലേക്ക്, ഇടത്തുനിന്ന് വലത്തേക്ക്</translation>
    </message>
    <message>
      <source>The 'From' value cannot be greater than the 'To' value.</source>
      <translation>ആദ്യ പേജിന്റെ നമ്പർ അവസാന പേജിന്റെ നമ്പറിനേക്കാൾ വലുതാകരുത്.</translation>
    </message>
    <message>
      <source>All Pages</source>
      <translation>എല്ലാ പേജുകളും</translation>
    </message>
    <message>
      <source>Duplex Settings Conflicts</source>
      <translation>ഇരുവശ ക്രമീകരണങ്ങളിൽ പൊരുത്തക്കേട്</translation>
    </message>
    <message>
      <source>%1 is a directory.
Please choose a different file name.</source>
      <translation>%1 ഒരു ഫോൾഡറാണ്.
ദയവായി മറ്റൊരു ഫയൽ പേര് തിരഞ്ഞെടുക്കുക.</translation>
    </message>
    <message>
      <source>File %1 is not writable.
Please choose a different file name.</source>
      <translation>%1 എന്ന ഫയലിൽ എഴുതാനാവില്ല.
ദയവായി മറ്റൊരു ഫയൽ പേര് തിരഞ്ഞെടുക്കുക.</translation>
    </message>
    <message>
      <source>Bottom to Top, Right to Left</source>
      <translation>താഴെനിന്ന് മുകളിലേക്ക്, വലത്തുനിന്ന് ഇടത്തേക്ക്</translation>
    </message>
    <message>
      <source>Top to Bottom, Left to Right</source>
      <translation>മുകളിൽനിന്ന് താഴേക്ക്, ഇടത്തുനിന്ന് വലത്തേക്ക്</translation>
    </message>
    <message>
      <source>Top to Bottom, Right to Left</source>
      <translation>മുകളിൽനിന്ന് താഴേക്ക്, വലത്തുനിന്ന് ഇടത്തേക്ക്</translation>
    </message>
  </context>
  <context>
    <name>QMessageBox</name>
    <message>
      <source>Show Details...</source>
      <translation>വിശദാംശങ്ങൾ കാണിക്കുക...</translation>
    </message>
    <message>
      <source>About Qt</source>
      <translation>Qt-യെക്കുറിച്ച്</translation>
    </message>
    <message>
      <source>Hide Details...</source>
      <translation>വിശദാംശങ്ങൾ മറയ്ക്കുക...</translation>
    </message>
    <message>
      <source>&lt;h3&gt;About Qt&lt;/h3&gt;&lt;p&gt;This program uses Qt version %1.&lt;/p&gt;</source>
      <translation>&lt;h3&gt;Qt-യെക്കുറിച്ച്&lt;/h3&gt;&lt;p&gt;ഈ പ്രോഗ്രാം Qt പതിപ്പ് %1 ഉപയോഗിക്കുന്നു.&lt;/p&gt;</translation>
    </message>
    <message>
      <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;&lt;p&gt;Qt is available under multiple licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of GNU (L)GPL.&lt;/p&gt;&lt;p&gt;Qt licensed under GNU (L)GPL is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the respective licenses.&lt;/p&gt;&lt;p&gt;Please see &lt;a href="http://%2/"&gt;%2&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href="http://%3/"&gt;%3&lt;/a&gt; for more information.&lt;/p&gt;</source>
      <translation>&lt;p&gt;ക്രോസ്-പ്ലാറ്റ്ഫോം ആപ്ലിക്കേഷനുകൾ വികസിപ്പിക്കാനുള്ള ഒരു C++ ടൂൾകിറ്റാണ് Qt.&lt;/p&gt;&lt;p&gt;എല്ലാ പ്രധാന ഡെസ്ക്ടോപ്പ് ഓപ്പറേറ്റിങ് സിസ്റ്റങ്ങളിലും ഒരേ സോഴ്സ് കോഡ് കൊണ്ട് പ്രവർത്തിക്കാനുള്ള സൗകര്യം Qt നൽകുന്നു. എംബെഡഡ് Linux-നും മറ്റ് എംബെഡഡ്, മൊബൈൽ ഓപ്പറേറ്റിങ് സിസ്റ്റങ്ങൾക്കും ഇത് ലഭ്യമാണ്.&lt;/p&gt;&lt;p&gt;ഞങ്ങളുടെ വിവിധ ഉപയോക്താക്കളുടെ ആവശ്യങ്ങൾക്കനുസരിച്ച് രൂപകൽപ്പന ചെയ്ത ഒന്നിലധികം ലൈസൻസിങ് രീതികളിൽ Qt ലഭ്യമാണ്.&lt;/p&gt;&lt;p&gt;സോഴ്സ് കോഡ് മൂന്നാം കക്ഷികളുമായി പങ്കിടാൻ ആഗ്രഹിക്കാത്തതോ GNU (L)GPL വ്യവസ്ഥകൾ പാലിക്കാൻ കഴിയാത്തതോ ആയ പ്രൊപ്രൈറ്ററി/വാണിജ്യ സോഫ്റ്റ്‌വെയർ വികസിപ്പിക്കാൻ ഞങ്ങളുടെ വാണിജ്യ ലൈസൻസ് കരാർ പ്രകാരമുള്ള Qt ആണ് അനുയോജ്യം.&lt;/p&gt;&lt;p&gt;ബന്ധപ്പെട്ട ലൈസൻസുകളുടെ വ്യവസ്ഥകളും നിബന്ധനകളും പാലിക്കാൻ കഴിയുമെങ്കിൽ, Qt&amp;nbsp;ആപ്ലിക്കേഷനുകൾ വികസിപ്പിക്കാൻ GNU (L)GPL പ്രകാരമുള്ള Qt അനുയോജ്യമാണ്.&lt;/p&gt;&lt;p&gt;Qt ലൈസൻസിങ്ങിന്റെ അവലോകനത്തിന് &lt;a href="http://%2/"&gt;%2&lt;/a&gt; കാണുക.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd-ഉം മറ്റ് സംഭാവകരും.&lt;/p&gt;&lt;p&gt;Qt-യും Qt ലോഗോയും The Qt Company Ltd-ന്റെ വ്യാപാരമുദ്രകളാണ്.&lt;/p&gt;&lt;p&gt;ഓപ്പൺ സോഴ്സ് പദ്ധതിയായി വികസിപ്പിച്ച, The Qt Company Ltd-ന്റെ ഉൽപ്പന്നമാണ് Qt. കൂടുതൽ വിവരങ്ങൾക്ക് &lt;a href="http://%3/"&gt;%3&lt;/a&gt; കാണുക.&lt;/p&gt;</translation>
    </message>
  </context>
  <context>
    <name>QCommandLineParser</name>
    <message>
      <source>Displays help on commandline options.</source>
      <translation>കമാൻഡ് ലൈൻ ഓപ്ഷനുകളെക്കുറിച്ചുള്ള സഹായം കാണിക്കുന്നു.</translation>
    </message>
    <message>
      <source>Displays version information.</source>
      <translation>പതിപ്പ് വിവരങ്ങൾ കാണിക്കുന്നു.</translation>
    </message>
    <message>
      <source>Unknown option &apos;%1&apos;.</source>
      <translation>&apos;%1&apos; എന്നൊരു ഓപ്ഷൻ ഇല്ല.</translation>
    </message>
    <message>
      <source>Unknown options: %1.</source>
      <translation>ഇല്ലാത്ത ഓപ്ഷനുകൾ: %1.</translation>
    </message>
    <message>
      <source>Missing value after &apos;%1&apos;.</source>
      <translation>&apos;%1&apos;-നു ശേഷം മൂല്യം നൽകിയിട്ടില്ല.</translation>
    </message>
    <message>
      <source>Unexpected value after &apos;%1&apos;.</source>
      <translation>&apos;%1&apos;-നു ശേഷം മൂല്യം പാടില്ല.</translation>
    </message>
    <message>
      <source>[options]</source>
      <translation>[ഓപ്ഷനുകൾ]</translation>
    </message>
    <message>
      <source>Usage: %1</source>
      <translation>ഉപയോഗം: %1</translation>
    </message>
    <message>
      <source>Options:</source>
      <translation>ഓപ്ഷനുകൾ:</translation>
    </message>
    <message>
      <source>Arguments:</source>
      <translation>ആർഗ്യുമെന്റുകൾ:</translation>
    </message>
  </context>
</TS>
