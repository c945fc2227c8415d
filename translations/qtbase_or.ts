<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="or">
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
      <translation>ଫର୍ମ</translation>
    </message>
    <message>
      <source>bottom margin</source>
      <translation>ତଳ ମାର୍ଜିନ</translation>
    </message>
    <message>
      <source>Paper</source>
      <translation>କାଗଜ</translation>
    </message>
    <message>
      <source>Paper source:</source>
      <translation>କାଗଜର ଉତ୍ସ:</translation>
    </message>
    <message>
      <source>right margin</source>
      <translation>ଡାହାଣ ମାର୍ଜିନ</translation>
    </message>
    <message>
      <source>Pica (P̸)</source>
      <translation>ପାଇକା (P̸)</translation>
    </message>
    <message>
      <source>Margins</source>
      <translation>ମାର୍ଜିନ</translation>
    </message>
    <message>
      <source>Custom</source>
      <translation>ଇଚ୍ଛାମତ</translation>
    </message>
    <message>
      <source>Landscape</source>
      <translation>ଲ୍ୟାଣ୍ଡସ୍କେପ</translation>
    </message>
    <message>
      <source>Page Layout</source>
      <translation>ପୃଷ୍ଠା ବିନ୍ୟାସ</translation>
    </message>
    <message>
      <source>Width:</source>
      <translation>ଓସାର:</translation>
    </message>
    <message>
      <source>Orientation</source>
      <translation>ଦିଗ</translation>
    </message>
    <message>
      <source>Didot (DD)</source>
      <translation>ଡିଡୋ (DD)</translation>
    </message>
    <message>
      <source>Portrait</source>
      <translation>ପୋର୍ଟ୍ରେଟ</translation>
    </message>
    <message>
      <source>Page order:</source>
      <translation>ପୃଷ୍ଠା କ୍ରମ:</translation>
    </message>
    <message>
      <source>top margin</source>
      <translation>ଉପର ମାର୍ଜିନ</translation>
    </message>
    <message>
      <source>left margin</source>
      <translation>ବାମ ମାର୍ଜିନ</translation>
    </message>
    <message>
      <source>Page size:</source>
      <translation>ପୃଷ୍ଠା ଆକାର:</translation>
    </message>
    <message>
      <source>Cicero (CC)</source>
      <translation>ସିସେରୋ (CC)</translation>
    </message>
    <message>
      <source>Reverse portrait</source>
      <translation>ଓଲଟା ପୋର୍ଟ୍ରେଟ</translation>
    </message>
    <message>
      <source>Millimeters (mm)</source>
      <translation>ମିଲିମିଟର (mm)</translation>
    </message>
    <message>
      <source>Points (pt)</source>
      <translation>ପଏଣ୍ଟ (pt)</translation>
    </message>
    <message>
      <source>Pages per sheet:</source>
      <translation>ପ୍ରତି ସିଟରେ ପୃଷ୍ଠା:</translation>
    </message>
    <message>
      <source>Inches (in)</source>
      <translation>ଇଞ୍ଚ (in)</translation>
    </message>
    <message>
      <source>Reverse landscape</source>
      <translation>ଓଲଟା ଲ୍ୟାଣ୍ଡସ୍କେପ</translation>
    </message>
    <message>
      <source>Height:</source>
      <translation>ଉଚ୍ଚତା:</translation>
    </message>
  </context>
  <context>
    <name>QDialogButtonBox</name>
    <message>
      <source>OK</source>
      <translation>ଠିକ ଅଛି</translation>
    </message>
  </context>
  <context>
    <name>QPlatformTheme</name>
    <message>
      <source>OK</source>
      <translation>ଠିକ ଅଛି</translation>
    </message>
    <message>
      <source>&amp;No</source>
      <translation>ନା (&amp;N)</translation>
    </message>
    <message>
      <source>&amp;Yes</source>
      <translation>ହଁ (&amp;Y)</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>ସହାୟତା</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>ଖୋଲନ୍ତୁ</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>ସେଭ</translation>
    </message>
    <message>
      <source>Abort</source>
      <translation>ରୋକନ୍ତୁ</translation>
    </message>
    <message>
      <source>Apply</source>
      <translation>ପ୍ରୟୋଗ କରନ୍ତୁ</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>ବନ୍ଦ କରନ୍ତୁ</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>ରିସେଟ</translation>
    </message>
    <message>
      <source>Retry</source>
      <translation>ପୁଣି ଚେଷ୍ଟା କରନ୍ତୁ</translation>
    </message>
    <message>
      <source>Restore Defaults</source>
      <translation>ଡିଫଲ୍ଟ ଫେରାନ୍ତୁ</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>ବାତିଲ</translation>
    </message>
    <message>
      <source>Ignore</source>
      <translation>ଅଣଦେଖା କରନ୍ତୁ</translation>
    </message>
    <message>
      <source>N&amp;o to All</source>
      <translation>ସବୁଥିରେ ନା (&amp;O)</translation>
    </message>
    <message>
      <source>Save All</source>
      <translation>ସବୁ ସେଭ କରନ୍ତୁ</translation>
    </message>
    <message>
      <source>Discard</source>
      <translation>ବାଦ ଦିଅନ୍ତୁ</translation>
    </message>
    <message>
      <source>Yes to &amp;All</source>
      <translation>ସବୁଥିରେ ହଁ (&amp;A)</translation>
    </message>
  </context>
  <context>
    <name>QPrintSettingsOutput</name>
    <message>
      <source>to</source>
      <translation>ଠାରୁ</translation>
    </message>
    <message>
      <source>Off</source>
      <translation>ବନ୍ଦ</translation>
    </message>
    <message>
      <source>Form</source>
      <translation>ଫର୍ମ</translation>
    </message>
    <message>
      <source>Color</source>
      <translation>ରଙ୍ଗୀନ</translation>
    </message>
    <message>
      <source>Print all</source>
      <translation>ସବୁ ପ୍ରିଣ୍ଟ କରନ୍ତୁ</translation>
    </message>
    <message>
      <source>Pages</source>
      <translation>ପୃଷ୍ଠା</translation>
    </message>
    <message>
      <source>Current Page</source>
      <translation>ବର୍ତ୍ତମାନ ପୃଷ୍ଠା</translation>
    </message>
    <message>
      <source>Selection</source>
      <translation>ବଛାଯାଇଥିବା ଅଂଶ</translation>
    </message>
    <message>
      <source>Copies</source>
      <translation>କପି</translation>
    </message>
    <message>
      <source>Print range</source>
      <translation>ପ୍ରିଣ୍ଟ ପରିସର</translation>
    </message>
    <message>
      <source>Color Mode</source>
      <translation>ରଙ୍ଗ ମୋଡ</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>ବିକଳ୍ପ</translation>
    </message>
    <message>
      <source>Output Settings</source>
      <translation>ଆଉଟପୁଟ ସେଟିଂସ</translation>
    </message>
    <message>
      <source>Reverse</source>
      <translation>ଓଲଟା କ୍ରମରେ</translation>
    </message>
    <message>
      <source>Grayscale</source>
      <translation>ଗ୍ରେସ୍କେଲ</translation>
    </message>
    <message>
      <source>Collate</source>
      <translation>କ୍ରମ ଅନୁସାରେ ସଜାନ୍ତୁ</translation>
    </message>
    <message>
      <source>Copies:</source>
      <translation>କପି:</translation>
    </message>
    <message>
      <source>Short side binding</source>
      <translation>ଛୋଟ ପାର୍ଶ୍ୱରେ ବନ୍ଧେଇ</translation>
    </message>
    <message>
      <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
      <translation>କମା ଦେଇ ଅଲଗା କରି ପୃଷ୍ଠା ବା ପରିସର ଲେଖନ୍ତୁ। ପରିସର ପାଇଁ ଦୁଇଟି ସଂଖ୍ୟା ମଧ୍ୟରେ ହାଇଫେନ ଦିଅନ୍ତୁ। ଯେପରି: 3,5-7,9 ଲେଖିଲେ 3, 5, 6, 7 ଓ 9 ନମ୍ବର ପୃଷ୍ଠା ପ୍ରିଣ୍ଟ ହେବ।</translation>
    </message>
    <message>
      <source>Pages from</source>
      <translation>ପୃଷ୍ଠା</translation>
    </message>
    <message>
      <source>Double Sided Printing</source>
      <translation>ଦୁଇ ପାର୍ଶ୍ୱରେ ପ୍ରିଣ୍ଟ</translation>
    </message>
    <message>
      <source>Page Set:</source>
      <translation>ପୃଷ୍ଠା ସେଟ:</translation>
    </message>
    <message>
      <source>Long side binding</source>
      <translation>ଲମ୍ବା ପାର୍ଶ୍ୱରେ ବନ୍ଧେଇ</translation>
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
      <translation>ପ୍ରିଣ୍ଟ ପ୍ରିଭ୍ୟୁ</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>ପ୍ରିଣ୍ଟ କରନ୍ତୁ</translation>
    </message>
    <message>
      <source>Fit page</source>
      <translation>ପୂରା ପୃଷ୍ଠା</translation>
    </message>
    <message>
      <source>Zoom in</source>
      <translation>ବଡ଼ କରନ୍ତୁ</translation>
    </message>
    <message>
      <source>Landscape</source>
      <translation>ଲ୍ୟାଣ୍ଡସ୍କେପ</translation>
    </message>
    <message>
      <source>Zoom out</source>
      <translation>ଛୋଟ କରନ୍ତୁ</translation>
    </message>
    <message>
      <source>Fit width</source>
      <translation>ପୂରା ଓସାର</translation>
    </message>
    <message>
      <source>Portrait</source>
      <translation>ପୋର୍ଟ୍ରେଟ</translation>
    </message>
    <message>
      <source>Page Setup</source>
      <translation>ପୃଷ୍ଠା ସେଟଅପ</translation>
    </message>
    <message>
      <source>Page setup</source>
      <translation>ପୃଷ୍ଠା ସେଟଅପ</translation>
    </message>
    <message>
      <source>Show overview of all pages</source>
      <translation>ସବୁ ପୃଷ୍ଠା ଏକାଠି ଦେଖାନ୍ତୁ</translation>
    </message>
    <message>
      <source>First page</source>
      <translation>ପ୍ରଥମ ପୃଷ୍ଠା</translation>
    </message>
    <message>
      <source>Last page</source>
      <translation>ଶେଷ ପୃଷ୍ଠା</translation>
    </message>
    <message>
      <source>Show single page</source>
      <translation>ଗୋଟିଏ ପୃଷ୍ଠା ଦେଖାନ୍ତୁ</translation>
    </message>
    <message>
      <source>Export to PDF</source>
      <translation>PDF ଭାବେ ସେଭ କରନ୍ତୁ</translation>
    </message>
    <message>
      <source>Previous page</source>
      <translation>ପୂର୍ବ ପୃଷ୍ଠା</translation>
    </message>
    <message>
      <source>Next page</source>
      <translation>ପରବର୍ତ୍ତୀ ପୃଷ୍ଠା</translation>
    </message>
    <message>
      <source>Show facing pages</source>
      <translation>ପାଖାପାଖି ଦୁଇ ପୃଷ୍ଠା ଦେଖାନ୍ତୁ</translation>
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
      <translation>ଫର୍ମ</translation>
    </message>
    <message>
      <source>Type:</source>
      <translation>ପ୍ରକାର:</translation>
    </message>
    <message>
      <source>&amp;Name:</source>
      <translation>ନାମ (&amp;N):</translation>
    </message>
    <message>
      <source>Output &amp;file:</source>
      <translation>ଆଉଟପୁଟ ଫାଇଲ (&amp;F):</translation>
    </message>
    <message>
      <source>P&amp;roperties</source>
      <translation>ଗୁଣଧର୍ମ (&amp;R)</translation>
    </message>
    <message>
      <source>Preview</source>
      <translation>ପ୍ରିଭ୍ୟୁ</translation>
    </message>
    <message>
      <source>Printer</source>
      <translation>ପ୍ରିଣ୍ଟର</translation>
    </message>
    <message>
      <source>Location:</source>
      <translation>ଅବସ୍ଥାନ:</translation>
    </message>
  </context>
  <context>
    <name>QCupsJobWidget</name>
    <message>
      <source>Job</source>
      <translation>କାର୍ଯ୍ୟ</translation>
    </message>
    <message>
      <source>End:</source>
      <translation>ଶେଷ:</translation>
    </message>
    <message>
      <source>None</source>
      <translation>କିଛି ନାହିଁ</translation>
    </message>
    <message>
      <source>Banner Pages</source>
      <translation>ବ୍ୟାନର ପୃଷ୍ଠା</translation>
    </message>
    <message>
      <source>Night (18:00 to 05:59)</source>
      <translation>ରାତି (18:00ରୁ 05:59)</translation>
    </message>
    <message>
      <source>Specific Time</source>
      <translation>ନିର୍ଦ୍ଦିଷ୍ଟ ସମୟରେ</translation>
    </message>
    <message>
      <source>Billing information:</source>
      <translation>ବିଲିଂ ସୂଚନା:</translation>
    </message>
    <message>
      <source>Scheduled printing:</source>
      <translation>ନିର୍ଦ୍ଧାରିତ ସମୟରେ ପ୍ରିଣ୍ଟ:</translation>
    </message>
    <message>
      <source>Secret</source>
      <translation>ଗୁପ୍ତ</translation>
    </message>
    <message>
      <source>Top Secret</source>
      <translation>ଅତି ଗୁପ୍ତ</translation>
    </message>
    <message>
      <source>Start:</source>
      <translation>ଆରମ୍ଭ:</translation>
    </message>
    <message>
      <source>Day (06:00 to 17:59)</source>
      <translation>ଦିନ (06:00ରୁ 17:59)</translation>
    </message>
    <message>
      <source>Second Shift (16:00 to 23:59)</source>
      <translation>ଦ୍ୱିତୀୟ ସିଫ୍ଟ (16:00ରୁ 23:59)</translation>
    </message>
    <message>
      <source>Job Control</source>
      <translation>କାର୍ଯ୍ୟ ନିୟନ୍ତ୍ରଣ</translation>
    </message>
    <message>
      <source>Weekend (Saturday to Sunday)</source>
      <translation>ସପ୍ତାହାନ୍ତ (ଶନିବାରରୁ ରବିବାର)</translation>
    </message>
    <message>
      <source>Standard</source>
      <translation>ସାଧାରଣ</translation>
    </message>
    <message>
      <source>Classified</source>
      <translation>ପ୍ରତିବନ୍ଧିତ</translation>
    </message>
    <message>
      <source>Third Shift (00:00 to 07:59)</source>
      <translation>ତୃତୀୟ ସିଫ୍ଟ (00:00ରୁ 07:59)</translation>
    </message>
    <message>
      <source>Hold Indefinitely</source>
      <translation>ଅନିର୍ଦ୍ଦିଷ୍ଟ କାଳ ପାଇଁ ରୋକି ରଖନ୍ତୁ</translation>
    </message>
    <message>
      <source>Print Immediately</source>
      <translation>ଏବେ ପ୍ରିଣ୍ଟ କରନ୍ତୁ</translation>
    </message>
    <message>
      <source>Confidential</source>
      <translation>ଗୋପନୀୟ</translation>
    </message>
    <message>
      <source>Job priority:</source>
      <translation>କାର୍ଯ୍ୟ ପ୍ରାଥମିକତା:</translation>
    </message>
    <message>
      <source>Unclassified</source>
      <translation>ଅପ୍ରତିବନ୍ଧିତ</translation>
    </message>
  </context>
  <context>
    <name>QScrollBar</name>
    <message>
      <source>Top</source>
      <translation>ସବୁଠାରୁ ଉପରେ</translation>
    </message>
    <message>
      <source>Scroll down</source>
      <translation>ତଳକୁ ସ୍କ୍ରୋଲ କରନ୍ତୁ</translation>
    </message>
    <message>
      <source>Scroll here</source>
      <translation>ଏଠାକୁ ସ୍କ୍ରୋଲ କରନ୍ତୁ</translation>
    </message>
    <message>
      <source>Scroll left</source>
      <translation>ବାମକୁ ସ୍କ୍ରୋଲ କରନ୍ତୁ</translation>
    </message>
    <message>
      <source>Bottom</source>
      <translation>ସବୁଠାରୁ ତଳେ</translation>
    </message>
    <message>
      <source>Page up</source>
      <translation>ଗୋଟିଏ ପୃଷ୍ଠା ଉପରକୁ</translation>
    </message>
    <message>
      <source>Page right</source>
      <translation>ଗୋଟିଏ ପୃଷ୍ଠା ଡାହାଣକୁ</translation>
    </message>
    <message>
      <source>Scroll up</source>
      <translation>ଉପରକୁ ସ୍କ୍ରୋଲ କରନ୍ତୁ</translation>
    </message>
    <message>
      <source>Scroll right</source>
      <translation>ଡାହାଣକୁ ସ୍କ୍ରୋଲ କରନ୍ତୁ</translation>
    </message>
    <message>
      <source>Left edge</source>
      <translation>ବାମ ଧାର</translation>
    </message>
    <message>
      <source>Page down</source>
      <translation>ଗୋଟିଏ ପୃଷ୍ଠା ତଳକୁ</translation>
    </message>
    <message>
      <source>Page left</source>
      <translation>ଗୋଟିଏ ପୃଷ୍ଠା ବାମକୁ</translation>
    </message>
    <message>
      <source>Right edge</source>
      <translation>ଡାହାଣ ଧାର</translation>
    </message>
  </context>
  <context>
    <name>QFileDialog</name>
    <message>
      <source>Back</source>
      <translation>ପଛକୁ</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>ଖୋଲନ୍ତୁ</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>ଖୋଲନ୍ତୁ (&amp;O)</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>ସେଭ (&amp;S)</translation>
    </message>
    <message>
      <source>Files</source>
      <translation>ଫାଇଲ</translation>
    </message>
    <message>
      <source>Show </source>
      <translation>ସ୍ତମ୍ଭ ଦେଖାନ୍ତୁ: </translation>
    </message>
    <message>
      <source>'%1' is write protected.
Do you want to delete it anyway?</source>
      <translation>'%1' ଲେଖା-ସୁରକ୍ଷିତ।
ତଥାପି ଏହାକୁ ଲିଭାଇବାକୁ ଚାହାନ୍ତି କି?</translation>
    </message>
    <message>
      <source>Are you sure you want to delete '%1'?</source>
      <translation>ଆପଣ ନିଶ୍ଚିତ କି '%1' ଲିଭାଇବାକୁ ଚାହାନ୍ତି?</translation>
    </message>
    <message>
      <source>List of places and bookmarks</source>
      <translation>ସ୍ଥାନ ଓ ବୁକମାର୍କର ତାଲିକା</translation>
    </message>
    <message>
      <source>File &amp;name:</source>
      <translation>ଫାଇଲ ନାମ (&amp;N):</translation>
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
      <translation>ଲିଭାନ୍ତୁ</translation>
    </message>
    <message>
      <source>New Folder</source>
      <translation>ନୂଆ ଫୋଲ୍ଡର</translation>
    </message>
    <message>
      <source>Parent Directory</source>
      <translation>ଉପର ଫୋଲ୍ଡର</translation>
    </message>
    <message>
      <source>&amp;New Folder</source>
      <translation>ନୂଆ ଫୋଲ୍ଡର (&amp;N)</translation>
    </message>
    <message>
      <source>Remove</source>
      <translation>କାଢ଼ନ୍ତୁ</translation>
    </message>
    <message>
      <source>Look in:</source>
      <translation>ଏଠାରେ ଦେଖନ୍ତୁ:</translation>
    </message>
    <message>
      <source>Alt+Right</source>
      <translation>Alt+Right</translation>
    </message>
    <message>
      <source>Create a New Folder</source>
      <translation>ଏକ ନୂଆ ଫୋଲ୍ଡର ତିଆରି କରନ୍ତୁ</translation>
    </message>
    <message>
      <source>Files of type:</source>
      <translation>ଫାଇଲ ପ୍ରକାର:</translation>
    </message>
    <message>
      <source>Find Directory</source>
      <translation>ଫୋଲ୍ଡର ଖୋଜନ୍ତୁ</translation>
    </message>
    <message>
      <source>Show &amp;hidden files</source>
      <translation>ଲୁଚିଥିବା ଫାଇଲ ଦେଖାନ୍ତୁ (&amp;H)</translation>
    </message>
    <message>
      <source>Save As</source>
      <translation>ଅନ୍ୟ ନାମରେ ସେଭ କରନ୍ତୁ</translation>
    </message>
    <message>
      <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
      <translation>%1
ଫୋଲ୍ଡର ମିଳିଲା ନାହିଁ।
ଦୟାକରି ଫୋଲ୍ଡର ନାମ ଠିକ ଅଛି କି ନାହିଁ ଯାଞ୍ଚ କରନ୍ତୁ।</translation>
    </message>
    <message>
      <source>Sidebar</source>
      <translation>ସାଇଡବାର</translation>
    </message>
    <message>
      <source>List View</source>
      <translation>ତାଲିକା ଦୃଶ୍ୟ</translation>
    </message>
    <message>
      <source>&amp;Choose</source>
      <translation>ବାଛନ୍ତୁ (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Delete</source>
      <translation>ଲିଭାନ୍ତୁ (&amp;D)</translation>
    </message>
    <message>
      <source>All files (*)</source>
      <translation>ସବୁ ଫାଇଲ (*)</translation>
    </message>
    <message>
      <source>All Files (*)</source>
      <translation>ସବୁ ଫାଇଲ (*)</translation>
    </message>
    <message>
      <source>Directories</source>
      <translation>ଫୋଲ୍ଡର</translation>
    </message>
    <message>
      <source>&amp;Rename</source>
      <translation>ନାମ ବଦଳାନ୍ତୁ (&amp;R)</translation>
    </message>
    <message>
      <source>Could not delete directory.</source>
      <translation>ଫୋଲ୍ଡର ଲିଭାଯାଇପାରିଲା ନାହିଁ।</translation>
    </message>
    <message>
      <source>Directory:</source>
      <translation>ଫୋଲ୍ଡର:</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to replace it?</source>
      <translation>%1 ପୂର୍ବରୁ ଅଛି।
ଆପଣ ଏହାକୁ ବଦଳାଇବାକୁ ଚାହାନ୍ତି କି?</translation>
    </message>
    <message>
      <source>Forward</source>
      <translation>ଆଗକୁ</translation>
    </message>
    <message>
      <source>Go forward</source>
      <translation>ଆଗକୁ ଯାଆନ୍ତୁ</translation>
    </message>
    <message>
      <source>Go to the parent directory</source>
      <translation>ଉପର ଫୋଲ୍ଡରକୁ ଯାଆନ୍ତୁ</translation>
    </message>
    <message>
      <source>Recent Places</source>
      <translation>ସାମ୍ପ୍ରତିକ ସ୍ଥାନ</translation>
    </message>
    <message>
      <source>Go back</source>
      <translation>ପଛକୁ ଯାଆନ୍ତୁ</translation>
    </message>
    <message>
      <source>Change to detail view mode</source>
      <translation>ବିସ୍ତୃତ ଦୃଶ୍ୟରେ ଦେଖାନ୍ତୁ</translation>
    </message>
    <message>
      <source>Create New Folder</source>
      <translation>ନୂଆ ଫୋଲ୍ଡର ତିଆରି କରନ୍ତୁ</translation>
    </message>
    <message>
      <source>Detail View</source>
      <translation>ବିସ୍ତୃତ ଦୃଶ୍ୟ</translation>
    </message>
    <message>
      <source>%1
File not found.
Please verify the correct file name was given.</source>
      <translation>%1
ଫାଇଲ ମିଳିଲା ନାହିଁ।
ଦୟାକରି ଫାଇଲ ନାମ ଠିକ ଅଛି କି ନାହିଁ ଯାଞ୍ଚ କରନ୍ତୁ।</translation>
    </message>
    <message>
      <source>Change to list view mode</source>
      <translation>ତାଲିକା ଦୃଶ୍ୟରେ ଦେଖାନ୍ତୁ</translation>
    </message>
  </context>
  <context>
    <name>QLineEdit</name>
    <message>
      <source>Cu&amp;t</source>
      <translation>କାଟନ୍ତୁ (&amp;T)</translation>
    </message>
    <message>
      <source>&amp;Copy</source>
      <translation>କପି କରନ୍ତୁ (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>ପୁଣି କରନ୍ତୁ (&amp;R)</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>ପୂର୍ବବତ୍ କରନ୍ତୁ (&amp;U)</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>ପେଷ୍ଟ କରନ୍ତୁ (&amp;P)</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>ଲିଭାନ୍ତୁ</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>ସବୁ ବାଛନ୍ତୁ</translation>
    </message>
  </context>
  <context>
    <name>QWidgetTextControl</name>
    <message>
      <source>Cu&amp;t</source>
      <translation>କାଟନ୍ତୁ (&amp;T)</translation>
    </message>
    <message>
      <source>&amp;Copy</source>
      <translation>କପି କରନ୍ତୁ (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>ପୁଣି କରନ୍ତୁ (&amp;R)</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>ପୂର୍ବବତ୍ କରନ୍ତୁ (&amp;U)</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>ପେଷ୍ଟ କରନ୍ତୁ (&amp;P)</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>ଲିଭାନ୍ତୁ</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>ସବୁ ବାଛନ୍ତୁ</translation>
    </message>
    <message>
      <source>Copy &amp;Link Location</source>
      <translation>ଲିଙ୍କ ଠିକଣା କପି କରନ୍ତୁ (&amp;L)</translation>
    </message>
  </context>
  <context>
    <name>QPrintPropertiesWidget</name>
    <message>
      <source>Form</source>
      <translation>ଫର୍ମ</translation>
    </message>
    <message>
      <source>Page</source>
      <translation>ପୃଷ୍ଠା</translation>
    </message>
    <message>
      <source>There are conflicts in some options. Please fix them.</source>
      <translation>କିଛି ବିକଳ୍ପ ମଧ୍ୟରେ ବିରୋଧ ଅଛି। ଦୟାକରି ସେଗୁଡ଼ିକୁ ଠିକ କରନ୍ତୁ।</translation>
    </message>
    <message>
      <source>Advanced</source>
      <translation>ଉନ୍ନତ</translation>
    </message>
  </context>
  <context>
    <name>QFileSystemModel</name>
    <message>
      <source>Kind</source>
      <translation>ଧରଣ</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>ନାମ</translation>
    </message>
    <message>
      <source>Size</source>
      <translation>ଆକାର</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>ପ୍ରକାର</translation>
    </message>
    <message>
      <source>My Computer</source>
      <translation>ମୋ କମ୍ପ୍ୟୁଟର</translation>
    </message>
    <message>
      <source>Computer</source>
      <translation>କମ୍ପ୍ୟୁଟର</translation>
    </message>
    <message>
      <source>Date Modified</source>
      <translation>ପରିବର୍ତ୍ତନ ତାରିଖ</translation>
    </message>
  </context>
  <context>
    <name>QPrintDialog</name>
    <message>
      <source>Even Pages</source>
      <translation>ଯୁଗ୍ମ ପୃଷ୍ଠା</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>ପ୍ରିଣ୍ଟ</translation>
    </message>
    <message>
      <source>&amp;Options &lt;&lt;</source>
      <translation>ବିକଳ୍ପ (&amp;O) &lt;&lt;</translation>
    </message>
    <message>
      <source>&amp;Options &gt;&gt;</source>
      <translation>ବିକଳ୍ପ (&amp;O) &gt;&gt;</translation>
    </message>
    <message>
      <source>Left to Right, Top to Bottom</source>
      <translation>ବାମରୁ ଡାହାଣ, ଉପରୁ ତଳ</translation>
    </message>
    <message>
      <source>Right to Left, Bottom to Top</source>
      <translation>ଡାହାଣରୁ ବାମ, ତଳୁ ଉପର</translation>
    </message>
    <message>
      <source>Write PDF file</source>
      <translation>PDF ଫାଇଲ ଲେଖନ୍ତୁ</translation>
    </message>
    <message>
      <source>&amp;Print</source>
      <translation>ପ୍ରିଣ୍ଟ କରନ୍ତୁ (&amp;P)</translation>
    </message>
    <message>
      <source>1 (1x1)</source>
      <translation>1 (1x1)</translation>
    </message>
    <message>
      <source>Options 'Pages Per Sheet' and 'Page Set' cannot be used together.
Please turn one of those options off.</source>
      <translation>'ପ୍ରତି ସିଟରେ ପୃଷ୍ଠା' ଓ 'ପୃଷ୍ଠା ସେଟ' ବିକଳ୍ପ ଦୁଇଟି ଏକାଠି ବ୍ୟବହାର କରାଯାଇପାରିବ ନାହିଁ।
ଦୟାକରି ସେଥିରୁ ଗୋଟିଏ ବନ୍ଦ କରନ୍ତୁ।</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to overwrite it?</source>
      <translation>%1 ପୂର୍ବରୁ ଅଛି।
ଆପଣ ଏହାକୁ ବଦଳାଇବାକୁ ଚାହାନ୍ତି କି?</translation>
    </message>
    <message>
      <source>2 (2x1)</source>
      <translation>2 (2x1)</translation>
    </message>
    <message>
      <source>Left to Right, Bottom to Top</source>
      <translation>ବାମରୁ ଡାହାଣ, ତଳୁ ଉପର</translation>
    </message>
    <message>
      <source>4 (2x2)</source>
      <translation>4 (2x2)</translation>
    </message>
    <message>
      <source>Odd Pages</source>
      <translation>ଅଯୁଗ୍ମ ପୃଷ୍ଠା</translation>
    </message>
    <message>
      <source>Local file</source>
      <translation>ସ୍ଥାନୀୟ ଫାଇଲ</translation>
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
      <translation>ଦୁଇ ପାର୍ଶ୍ୱ ପ୍ରିଣ୍ଟ ସେଟିଂସରେ ବିରୋଧ ଅଛି। ଆପଣ ସେଗୁଡ଼ିକୁ ଠିକ କରିବାକୁ ଚାହାନ୍ତି କି?</translation>
    </message>
    <message>
      <source>Print to File (PDF)</source>
      <translation>ଫାଇଲକୁ ପ୍ରିଣ୍ଟ (PDF)</translation>
    </message>
    <message>
      <source>Print To File ...</source>
      <translation>ଫାଇଲକୁ ପ୍ରିଣ୍ଟ ...</translation>
    </message>
    <message>
      <source>Invalid Pages Definition</source>
      <translation>ପୃଷ୍ଠା ଉଲ୍ଲେଖ ଠିକ ନୁହେଁ</translation>
    </message>
    <message>
      <source>%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make sure ranges do not intersect with each other.</source>
      <translation>%1 ଠିକ ନିୟମରେ ଲେଖାଯାଇନାହିଁ। ପୃଷ୍ଠା ଓ ପରିସର ଅଲଗା କରିବାକୁ ',' ଏବଂ ପରିସର ବୁଝାଇବାକୁ '-' ବ୍ୟବହାର କରନ୍ତୁ, ଆଉ ଧ୍ୟାନ ଦିଅନ୍ତୁ ଯେ ପରିସରଗୁଡ଼ିକ ପରସ୍ପର ଉପରେ ନ ପଡ଼ନ୍ତି।</translation>
    </message>
    <message>
      <source>9 (3x3)</source>
      <translation>9 (3x3)</translation>
    </message>
    <message>
      <source>Right to Left, Top to Bottom</source>
      <translation>ଡାହାଣରୁ ବାମ, ଉପରୁ ତଳ</translation>
    </message>
    <message>
      <source>Bottom to Top, Left to Right</source>
      <translation>ତଳୁ ଉପର, ବାମରୁ ଡାହାଣ</translation>
    </message>
    <message>
      <source>The 'From' value cannot be greater than the 'To' value.</source>
      <translation>ପ୍ରଥମ ପୃଷ୍ଠାର ନମ୍ବର ଶେଷ ପୃଷ୍ଠାର ନମ୍ବରଠାରୁ ବଡ଼ ହୋଇପାରିବ ନାହିଁ।</translation>
    </message>
    <message>
      <source>All Pages</source>
      <translation>ସବୁ ପୃଷ୍ଠା</translation>
    </message>
    <message>
      <source>Duplex Settings Conflicts</source>
      <translation>ଦୁଇ ପାର୍ଶ୍ୱ ପ୍ରିଣ୍ଟ ସେଟିଂସରେ ବିରୋଧ</translation>
    </message>
    <message>
      <source>%1 is a directory.
Please choose a different file name.</source>
      <translation>%1 ଏକ ଫୋଲ୍ଡର।
ଦୟାକରି ଅନ୍ୟ ଏକ ଫାଇଲ ନାମ ବାଛନ୍ତୁ।</translation>
    </message>
    <message>
      <source>File %1 is not writable.
Please choose a different file name.</source>
      <translation>ଫାଇଲ %1 ରେ ଲେଖିହେବ ନାହିଁ।
ଦୟାକରି ଅନ୍ୟ ଏକ ଫାଇଲ ନାମ ବାଛନ୍ତୁ।</translation>
    </message>
    <message>
      <source>Bottom to Top, Right to Left</source>
      <translation>ତଳୁ ଉପର, ଡାହାଣରୁ ବାମ</translation>
    </message>
    <message>
      <source>Top to Bottom, Left to Right</source>
      <translation>ଉପରୁ ତଳ, ବାମରୁ ଡାହାଣ</translation>
    </message>
    <message>
      <source>Top to Bottom, Right to Left</source>
      <translation>ଉପରୁ ତଳ, ଡାହାଣରୁ ବାମ</translation>
    </message>
  </context>
  <context>
    <name>QMessageBox</name>
    <message>
      <source>Show Details...</source>
      <translation>ବିବରଣୀ ଦେଖାନ୍ତୁ...</translation>
    </message>
    <message>
      <source>About Qt</source>
      <translation>Qt ବିଷୟରେ</translation>
    </message>
    <message>
      <source>Hide Details...</source>
      <translation>ବିବରଣୀ ଲୁଚାନ୍ତୁ...</translation>
    </message>
    <message>
      <source>&lt;h3&gt;About Qt&lt;/h3&gt;&lt;p&gt;This program uses Qt version %1.&lt;/p&gt;</source>
      <translation>&lt;h3&gt;Qt ବିଷୟରେ&lt;/h3&gt;&lt;p&gt;ଏହି ପ୍ରୋଗ୍ରାମ Qt ସଂସ୍କରଣ %1 ବ୍ୟବହାର କରେ।&lt;/p&gt;</translation>
    </message>
    <message>
      <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;&lt;p&gt;Qt is available under multiple licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of GNU (L)GPL.&lt;/p&gt;&lt;p&gt;Qt licensed under GNU (L)GPL is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the respective licenses.&lt;/p&gt;&lt;p&gt;Please see &lt;a href="http://%2/"&gt;%2&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href="http://%3/"&gt;%3&lt;/a&gt; for more information.&lt;/p&gt;</source>
      <translation>&lt;p&gt;Qt ହେଉଛି କ୍ରସ-ପ୍ଲାଟଫର୍ମ ଆପ୍ଲିକେସନ ବିକାଶ ପାଇଁ ଏକ C++ ଟୁଲକିଟ।&lt;/p&gt;&lt;p&gt;Qt ଗୋଟିଏ ସୋର୍ସ କୋଡରୁ ସମସ୍ତ ମୁଖ୍ୟ ଡେସ୍କଟପ ଅପରେଟିଂ ସିଷ୍ଟମରେ ଚଳାଇବାର ସୁବିଧା ଦିଏ। ଏହା ଏମ୍ବେଡେଡ Linux ଓ ଅନ୍ୟାନ୍ୟ ଏମ୍ବେଡେଡ ଓ ମୋବାଇଲ ଅପରେଟିଂ ସିଷ୍ଟମ ପାଇଁ ମଧ୍ୟ ଉପଲବ୍ଧ।&lt;/p&gt;&lt;p&gt;ଆମର ବିଭିନ୍ନ ବ୍ୟବହାରକାରୀଙ୍କ ଆବଶ୍ୟକତା ପୂରଣ ପାଇଁ Qt ଏକାଧିକ ଲାଇସେନ୍ସ ବିକଳ୍ପରେ ଉପଲବ୍ଧ।&lt;/p&gt;&lt;p&gt;ଆମର ବାଣିଜ୍ୟିକ ଲାଇସେନ୍ସ ଚୁକ୍ତି ଅଧୀନରେ ଲାଇସେନ୍ସପ୍ରାପ୍ତ Qt ମାଲିକାନା/ବାଣିଜ୍ୟିକ ସଫ୍ଟୱେର ବିକାଶ ପାଇଁ ଉପଯୁକ୍ତ, ଯେଉଁଠି ଆପଣ ତୃତୀୟ ପକ୍ଷ ସହ କୌଣସି ସୋର୍ସ କୋଡ ବାଣ୍ଟିବାକୁ ଚାହାନ୍ତି ନାହିଁ କିମ୍ବା ଅନ୍ୟ କାରଣରୁ GNU (L)GPLର ସର୍ତ୍ତାବଳୀ ମାନିପାରିବେ ନାହିଁ।&lt;/p&gt;&lt;p&gt;GNU (L)GPL ଅଧୀନରେ ଲାଇସେନ୍ସପ୍ରାପ୍ତ Qt ସେହି Qt&amp;nbsp;ଆପ୍ଲିକେସନ ବିକାଶ ପାଇଁ ଉପଯୁକ୍ତ, ଯେଉଁଠି ଆପଣ ସମ୍ପୃକ୍ତ ଲାଇସେନ୍ସଗୁଡ଼ିକର ସର୍ତ୍ତାବଳୀ ମାନିପାରିବେ।&lt;/p&gt;&lt;p&gt;Qt ଲାଇସେନ୍ସିଂର ସଂକ୍ଷିପ୍ତ ବିବରଣୀ ପାଇଁ &lt;a href="http://%2/"&gt;%2&lt;/a&gt; ଦେଖନ୍ତୁ।&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd ଓ ଅନ୍ୟାନ୍ୟ ଅବଦାନକାରୀ।&lt;/p&gt;&lt;p&gt;Qt ଓ Qt ଲୋଗୋ The Qt Company Ltdର ଟ୍ରେଡମାର୍କ।&lt;/p&gt;&lt;p&gt;Qt ହେଉଛି The Qt Company Ltdର ଏକ ଉତ୍ପାଦ, ଯାହା ଏକ ଓପନ ସୋର୍ସ ପ୍ରକଳ୍ପ ଭାବେ ବିକଶିତ। ଅଧିକ ସୂଚନା ପାଇଁ &lt;a href="http://%3/"&gt;%3&lt;/a&gt; ଦେଖନ୍ତୁ।&lt;/p&gt;</translation>
    </message>
  </context>
  <context>
    <name>QCommandLineParser</name>
    <message>
      <source>Displays help on commandline options.</source>
      <translation>କମାଣ୍ଡ ଲାଇନ ବିକଳ୍ପ ବିଷୟରେ ସହାୟତା ଦେଖାଏ।</translation>
    </message>
    <message>
      <source>Displays version information.</source>
      <translation>ସଂସ୍କରଣ ସୂଚନା ଦେଖାଏ।</translation>
    </message>
    <message>
      <source>Unknown option &apos;%1&apos;.</source>
      <translation>ଅଜଣା ବିକଳ୍ପ &apos;%1&apos;।</translation>
    </message>
    <message>
      <source>Unknown options: %1.</source>
      <translation>ଅଜଣା ବିକଳ୍ପ: %1।</translation>
    </message>
    <message>
      <source>Missing value after &apos;%1&apos;.</source>
      <translation>&apos;%1&apos; ପରେ କୌଣସି ମୂଲ୍ୟ ଦିଆଯାଇନାହିଁ।</translation>
    </message>
    <message>
      <source>Unexpected value after &apos;%1&apos;.</source>
      <translation>&apos;%1&apos; ପରେ କୌଣସି ମୂଲ୍ୟ ରହିବା କଥା ନୁହେଁ।</translation>
    </message>
    <message>
      <source>[options]</source>
      <translation>[ବିକଳ୍ପ]</translation>
    </message>
    <message>
      <source>Usage: %1</source>
      <translation>ବ୍ୟବହାର: %1</translation>
    </message>
    <message>
      <source>Options:</source>
      <translation>ବିକଳ୍ପ:</translation>
    </message>
    <message>
      <source>Arguments:</source>
      <translation>ଆର୍ଗୁମେଣ୍ଟ:</translation>
    </message>
  </context>
</TS>
