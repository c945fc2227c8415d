<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kn">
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
      <translation>ಫಾರ್ಮ್</translation>
    </message>
    <message>
      <source>bottom margin</source>
      <translation>ಕೆಳಗಿನ ಅಂಚು</translation>
    </message>
    <message>
      <source>Paper</source>
      <translation>ಕಾಗದ</translation>
    </message>
    <message>
      <source>Paper source:</source>
      <translation>ಕಾಗದದ ಟ್ರೇ:</translation>
    </message>
    <message>
      <source>right margin</source>
      <translation>ಬಲ ಅಂಚು</translation>
    </message>
    <message>
      <source>Pica (P̸)</source>
      <translation>ಪೈಕಾ (P̸)</translation>
    </message>
    <message>
      <source>Margins</source>
      <translation>ಅಂಚುಗಳು</translation>
    </message>
    <message>
      <source>Custom</source>
      <translation>ಕಸ್ಟಮ್</translation>
    </message>
    <message>
      <source>Landscape</source>
      <translation>ಅಡ್ಡ</translation>
    </message>
    <message>
      <source>Page Layout</source>
      <translation>ಪುಟ ವಿನ್ಯಾಸ</translation>
    </message>
    <message>
      <source>Width:</source>
      <translation>ಅಗಲ:</translation>
    </message>
    <message>
      <source>Orientation</source>
      <translation>ದಿಕ್ಕು</translation>
    </message>
    <message>
      <source>Didot (DD)</source>
      <translation>ಡಿಡೋ (DD)</translation>
    </message>
    <message>
      <source>Portrait</source>
      <translation>ನೀಟ</translation>
    </message>
    <message>
      <source>Page order:</source>
      <translation>ಪುಟಗಳ ಕ್ರಮ:</translation>
    </message>
    <message>
      <source>top margin</source>
      <translation>ಮೇಲಿನ ಅಂಚು</translation>
    </message>
    <message>
      <source>left margin</source>
      <translation>ಎಡ ಅಂಚು</translation>
    </message>
    <message>
      <source>Page size:</source>
      <translation>ಪುಟದ ಗಾತ್ರ:</translation>
    </message>
    <message>
      <source>Cicero (CC)</source>
      <translation>ಸಿಸೆರೊ (CC)</translation>
    </message>
    <message>
      <source>Reverse portrait</source>
      <translation>ತಲೆಕೆಳಗಾದ ನೀಟ</translation>
    </message>
    <message>
      <source>Millimeters (mm)</source>
      <translation>ಮಿಲಿಮೀಟರ್ (mm)</translation>
    </message>
    <message>
      <source>Points (pt)</source>
      <translation>ಪಾಯಿಂಟ್‌ಗಳು (pt)</translation>
    </message>
    <message>
      <source>Pages per sheet:</source>
      <translation>ಪ್ರತಿ ಹಾಳೆಗೆ ಪುಟಗಳು:</translation>
    </message>
    <message>
      <source>Inches (in)</source>
      <translation>ಇಂಚುಗಳು (in)</translation>
    </message>
    <message>
      <source>Reverse landscape</source>
      <translation>ತಲೆಕೆಳಗಾದ ಅಡ್ಡ</translation>
    </message>
    <message>
      <source>Height:</source>
      <translation>ಎತ್ತರ:</translation>
    </message>
  </context>
  <context>
    <name>QDialogButtonBox</name>
    <message>
      <source>OK</source>
      <translation>ಸರಿ</translation>
    </message>
  </context>
  <context>
    <name>QPlatformTheme</name>
    <message>
      <source>OK</source>
      <translation>ಸರಿ</translation>
    </message>
    <message>
      <source>&amp;No</source>
      <translation>ಇಲ್ಲ (&amp;N)</translation>
    </message>
    <message>
      <source>&amp;Yes</source>
      <translation>ಹೌದು (&amp;Y)</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>ಸಹಾಯ</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>ತೆರೆಯಿರಿ</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>ಉಳಿಸಿ</translation>
    </message>
    <message>
      <source>Abort</source>
      <translation>ಸ್ಥಗಿತಗೊಳಿಸಿ</translation>
    </message>
    <message>
      <source>Apply</source>
      <translation>ಅನ್ವಯಿಸಿ</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>ಮುಚ್ಚಿ</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>ಮರುಹೊಂದಿಸಿ</translation>
    </message>
    <message>
      <source>Retry</source>
      <translation>ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ</translation>
    </message>
    <message>
      <source>Restore Defaults</source>
      <translation>ಪೂರ್ವನಿಯೋಜಿತಗಳನ್ನು ಮರುಸ್ಥಾಪಿಸಿ</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>ರದ್ದುಮಾಡಿ</translation>
    </message>
    <message>
      <source>Ignore</source>
      <translation>ಕಡೆಗಣಿಸಿ</translation>
    </message>
    <message>
      <source>N&amp;o to All</source>
      <translation>ಎಲ್ಲದಕ್ಕೂ ಇಲ್ಲ (&amp;O)</translation>
    </message>
    <message>
      <source>Save All</source>
      <translation>ಎಲ್ಲವನ್ನೂ ಉಳಿಸಿ</translation>
    </message>
    <message>
      <source>Discard</source>
      <translation>ತಿರಸ್ಕರಿಸಿ</translation>
    </message>
    <message>
      <source>Yes to &amp;All</source>
      <translation>ಎಲ್ಲದಕ್ಕೂ ಹೌದು (&amp;A)</translation>
    </message>
  </context>
  <context>
    <name>QPrintSettingsOutput</name>
    <message>
      <source>to</source>
      <translation>ರಿಂದ</translation>
    </message>
    <message>
      <source>Off</source>
      <translation>ಒಂದೇ ಬದಿ</translation>
    </message>
    <message>
      <source>Form</source>
      <translation>ಫಾರ್ಮ್</translation>
    </message>
    <message>
      <source>Color</source>
      <translation>ಬಣ್ಣ</translation>
    </message>
    <message>
      <source>Print all</source>
      <translation>ಎಲ್ಲವನ್ನೂ ಮುದ್ರಿಸಿ</translation>
    </message>
    <message>
      <source>Pages</source>
      <translation>ಪುಟಗಳು</translation>
    </message>
    <message>
      <source>Current Page</source>
      <translation>ಪ್ರಸ್ತುತ ಪುಟ</translation>
    </message>
    <message>
      <source>Selection</source>
      <translation>ಆಯ್ಕೆಮಾಡಿದ ಭಾಗ</translation>
    </message>
    <message>
      <source>Copies</source>
      <translation>ಪ್ರತಿಗಳು</translation>
    </message>
    <message>
      <source>Print range</source>
      <translation>ಮುದ್ರಣ ವ್ಯಾಪ್ತಿ</translation>
    </message>
    <message>
      <source>Color Mode</source>
      <translation>ಬಣ್ಣದ ವಿಧಾನ</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>ಆಯ್ಕೆಗಳು</translation>
    </message>
    <message>
      <source>Output Settings</source>
      <translation>ಔಟ್‌ಪುಟ್ ಸೆಟ್ಟಿಂಗ್‌ಗಳು</translation>
    </message>
    <message>
      <source>Reverse</source>
      <translation>ಹಿಮ್ಮುಖ ಕ್ರಮ</translation>
    </message>
    <message>
      <source>Grayscale</source>
      <translation>ಗ್ರೇಸ್ಕೇಲ್</translation>
    </message>
    <message>
      <source>Collate</source>
      <translation>ಪ್ರತಿವಾರು ಜೋಡಿಸಿ</translation>
    </message>
    <message>
      <source>Copies:</source>
      <translation>ಪ್ರತಿಗಳು:</translation>
    </message>
    <message>
      <source>Short side binding</source>
      <translation>ಚಿಕ್ಕ ಬದಿಯಲ್ಲಿ ಬೈಂಡಿಂಗ್</translation>
    </message>
    <message>
      <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
      <translation>ಪುಟಗಳನ್ನು ಅಥವಾ ವ್ಯಾಪ್ತಿಗಳನ್ನು ಅಲ್ಪವಿರಾಮಗಳಿಂದ ಬೇರ್ಪಡಿಸಿ ನೀಡಿ. ವ್ಯಾಪ್ತಿಯನ್ನು ಹೈಫನ್‌ನಿಂದ ಬೇರ್ಪಡಿಸಿದ ಎರಡು ಸಂಖ್ಯೆಗಳಿಂದ ಸೂಚಿಸಿ. ಉದಾ: 3,5-7,9 ಎಂದು ನೀಡಿದರೆ 3, 5, 6, 7 ಮತ್ತು 9 ನೇ ಪುಟಗಳು ಮುದ್ರಣಗೊಳ್ಳುತ್ತವೆ.</translation>
    </message>
    <message>
      <source>Pages from</source>
      <translation>ಪುಟಗಳ ವ್ಯಾಪ್ತಿ</translation>
    </message>
    <message>
      <source>Double Sided Printing</source>
      <translation>ಎರಡೂ ಬದಿ ಮುದ್ರಣ</translation>
    </message>
    <message>
      <source>Page Set:</source>
      <translation>ಪುಟ ಸಮೂಹ:</translation>
    </message>
    <message>
      <source>Long side binding</source>
      <translation>ಉದ್ದ ಬದಿಯಲ್ಲಿ ಬೈಂಡಿಂಗ್</translation>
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
      <translation>ಮುದ್ರಣ ಮುನ್ನೋಟ</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>ಮುದ್ರಿಸಿ</translation>
    </message>
    <message>
      <source>Fit page</source>
      <translation>ಪುಟಕ್ಕೆ ಹೊಂದಿಸಿ</translation>
    </message>
    <message>
      <source>Zoom in</source>
      <translation>ಹಿಗ್ಗಿಸಿ</translation>
    </message>
    <message>
      <source>Landscape</source>
      <translation>ಅಡ್ಡ</translation>
    </message>
    <message>
      <source>Zoom out</source>
      <translation>ಕುಗ್ಗಿಸಿ</translation>
    </message>
    <message>
      <source>Fit width</source>
      <translation>ಅಗಲಕ್ಕೆ ಹೊಂದಿಸಿ</translation>
    </message>
    <message>
      <source>Portrait</source>
      <translation>ನೀಟ</translation>
    </message>
    <message>
      <source>Page Setup</source>
      <translation>ಪುಟದ ಸೆಟ್ಟಿಂಗ್‌ಗಳು</translation>
    </message>
    <message>
      <source>Page setup</source>
      <translation>ಪುಟದ ಸೆಟ್ಟಿಂಗ್‌ಗಳು</translation>
    </message>
    <message>
      <source>Show overview of all pages</source>
      <translation>ಎಲ್ಲ ಪುಟಗಳ ಅವಲೋಕನ ತೋರಿಸಿ</translation>
    </message>
    <message>
      <source>First page</source>
      <translation>ಮೊದಲ ಪುಟ</translation>
    </message>
    <message>
      <source>Last page</source>
      <translation>ಕೊನೆಯ ಪುಟ</translation>
    </message>
    <message>
      <source>Show single page</source>
      <translation>ಒಂದೇ ಪುಟ ತೋರಿಸಿ</translation>
    </message>
    <message>
      <source>Export to PDF</source>
      <translation>PDF ಆಗಿ ಉಳಿಸಿ</translation>
    </message>
    <message>
      <source>Previous page</source>
      <translation>ಹಿಂದಿನ ಪುಟ</translation>
    </message>
    <message>
      <source>Next page</source>
      <translation>ಮುಂದಿನ ಪುಟ</translation>
    </message>
    <message>
      <source>Show facing pages</source>
      <translation>ಎದುರುಬದುರು ಪುಟಗಳನ್ನು ತೋರಿಸಿ</translation>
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
      <translation>ಫಾರ್ಮ್</translation>
    </message>
    <message>
      <source>Type:</source>
      <translation>ಪ್ರಕಾರ:</translation>
    </message>
    <message>
      <source>&amp;Name:</source>
      <translation>ಹೆಸರು (&amp;N):</translation>
    </message>
    <message>
      <source>Output &amp;file:</source>
      <translation>ಔಟ್‌ಪುಟ್ ಫೈಲ್ (&amp;F):</translation>
    </message>
    <message>
      <source>P&amp;roperties</source>
      <translation>ಗುಣಲಕ್ಷಣಗಳು (&amp;R)</translation>
    </message>
    <message>
      <source>Preview</source>
      <translation>ಮುನ್ನೋಟ</translation>
    </message>
    <message>
      <source>Printer</source>
      <translation>ಪ್ರಿಂಟರ್</translation>
    </message>
    <message>
      <source>Location:</source>
      <translation>ಸ್ಥಳ:</translation>
    </message>
  </context>
  <context>
    <name>QCupsJobWidget</name>
    <message>
      <source>Job</source>
      <translation>ಮುದ್ರಣ ಕೆಲಸ</translation>
    </message>
    <message>
      <source>End:</source>
      <translation>ಅಂತ್ಯ:</translation>
    </message>
    <message>
      <source>None</source>
      <translation>ಯಾವುದೂ ಇಲ್ಲ</translation>
    </message>
    <message>
      <source>Banner Pages</source>
      <translation>ಬ್ಯಾನರ್ ಪುಟಗಳು</translation>
    </message>
    <message>
      <source>Night (18:00 to 05:59)</source>
      <translation>ರಾತ್ರಿ (18:00 ರಿಂದ 05:59)</translation>
    </message>
    <message>
      <source>Specific Time</source>
      <translation>ನಿರ್ದಿಷ್ಟ ಸಮಯ</translation>
    </message>
    <message>
      <source>Billing information:</source>
      <translation>ಬಿಲ್ಲಿಂಗ್ ಮಾಹಿತಿ:</translation>
    </message>
    <message>
      <source>Scheduled printing:</source>
      <translation>ಮುದ್ರಿಸುವ ಸಮಯ:</translation>
    </message>
    <message>
      <source>Secret</source>
      <translation>ರಹಸ್ಯ</translation>
    </message>
    <message>
      <source>Top Secret</source>
      <translation>ಅತಿ ರಹಸ್ಯ</translation>
    </message>
    <message>
      <source>Start:</source>
      <translation>ಆರಂಭ:</translation>
    </message>
    <message>
      <source>Day (06:00 to 17:59)</source>
      <translation>ಹಗಲು (06:00 ರಿಂದ 17:59)</translation>
    </message>
    <message>
      <source>Second Shift (16:00 to 23:59)</source>
      <translation>ಎರಡನೇ ಪಾಳಿ (16:00 ರಿಂದ 23:59)</translation>
    </message>
    <message>
      <source>Job Control</source>
      <translation>ಮುದ್ರಣ ಕೆಲಸದ ನಿಯಂತ್ರಣ</translation>
    </message>
    <message>
      <source>Weekend (Saturday to Sunday)</source>
      <translation>ವಾರಾಂತ್ಯ (ಶನಿವಾರದಿಂದ ಭಾನುವಾರ)</translation>
    </message>
    <message>
      <source>Standard</source>
      <translation>ಸಾಮಾನ್ಯ</translation>
    </message>
    <message>
      <source>Classified</source>
      <translation>ನಿರ್ಬಂಧಿತ</translation>
    </message>
    <message>
      <source>Third Shift (00:00 to 07:59)</source>
      <translation>ಮೂರನೇ ಪಾಳಿ (00:00 ರಿಂದ 07:59)</translation>
    </message>
    <message>
      <source>Hold Indefinitely</source>
      <translation>ಅನಿರ್ದಿಷ್ಟವಾಗಿ ತಡೆಹಿಡಿಯಿರಿ</translation>
    </message>
    <message>
      <source>Print Immediately</source>
      <translation>ತಕ್ಷಣ ಮುದ್ರಿಸಿ</translation>
    </message>
    <message>
      <source>Confidential</source>
      <translation>ಗೋಪ್ಯ</translation>
    </message>
    <message>
      <source>Job priority:</source>
      <translation>ಕೆಲಸದ ಆದ್ಯತೆ:</translation>
    </message>
    <message>
      <source>Unclassified</source>
      <translation>ನಿರ್ಬಂಧರಹಿತ</translation>
    </message>
  </context>
  <context>
    <name>QScrollBar</name>
    <message>
      <source>Top</source>
      <translation>ಮೇಲ್ತುದಿಗೆ</translation>
    </message>
    <message>
      <source>Scroll down</source>
      <translation>ಕೆಳಗೆ ಸ್ಕ್ರಾಲ್ ಮಾಡಿ</translation>
    </message>
    <message>
      <source>Scroll here</source>
      <translation>ಇಲ್ಲಿಗೆ ಸ್ಕ್ರಾಲ್ ಮಾಡಿ</translation>
    </message>
    <message>
      <source>Scroll left</source>
      <translation>ಎಡಕ್ಕೆ ಸ್ಕ್ರಾಲ್ ಮಾಡಿ</translation>
    </message>
    <message>
      <source>Bottom</source>
      <translation>ಕೆಳತುದಿಗೆ</translation>
    </message>
    <message>
      <source>Page up</source>
      <translation>ಒಂದು ಪುಟ ಮೇಲೆ</translation>
    </message>
    <message>
      <source>Page right</source>
      <translation>ಒಂದು ಪುಟ ಬಲಕ್ಕೆ</translation>
    </message>
    <message>
      <source>Scroll up</source>
      <translation>ಮೇಲೆ ಸ್ಕ್ರಾಲ್ ಮಾಡಿ</translation>
    </message>
    <message>
      <source>Scroll right</source>
      <translation>ಬಲಕ್ಕೆ ಸ್ಕ್ರಾಲ್ ಮಾಡಿ</translation>
    </message>
    <message>
      <source>Left edge</source>
      <translation>ಎಡ ಅಂಚಿಗೆ</translation>
    </message>
    <message>
      <source>Page down</source>
      <translation>ಒಂದು ಪುಟ ಕೆಳಗೆ</translation>
    </message>
    <message>
      <source>Page left</source>
      <translation>ಒಂದು ಪುಟ ಎಡಕ್ಕೆ</translation>
    </message>
    <message>
      <source>Right edge</source>
      <translation>ಬಲ ಅಂಚಿಗೆ</translation>
    </message>
  </context>
  <context>
    <name>QFileDialog</name>
    <message>
      <source>Back</source>
      <translation>ಹಿಂದೆ</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>ತೆರೆಯಿರಿ</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>ತೆರೆಯಿರಿ (&amp;O)</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>ಉಳಿಸಿ (&amp;S)</translation>
    </message>
    <message>
      <source>Files</source>
      <translation>ಫೈಲ್‌ಗಳು</translation>
    </message>
    <message>
      <source>Show </source>
      <translation>ತೋರಿಸಿ: </translation>
    </message>
    <message>
      <source>'%1' is write protected.
Do you want to delete it anyway?</source>
      <translation>'%1' ಬರೆಯದಂತೆ ಸಂರಕ್ಷಿತವಾಗಿದೆ.
ಆದರೂ ಅದನ್ನು ಅಳಿಸಲು ಬಯಸುವಿರಾ?</translation>
    </message>
    <message>
      <source>Are you sure you want to delete '%1'?</source>
      <translation>'%1' ಅನ್ನು ಅಳಿಸಲು ನೀವು ಖಚಿತವಾಗಿ ಬಯಸುವಿರಾ?</translation>
    </message>
    <message>
      <source>List of places and bookmarks</source>
      <translation>ಸ್ಥಳಗಳು ಮತ್ತು ಬುಕ್‌ಮಾರ್ಕ್‌ಗಳ ಪಟ್ಟಿ</translation>
    </message>
    <message>
      <source>File &amp;name:</source>
      <translation>ಫೈಲ್ ಹೆಸರು (&amp;N):</translation>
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
      <translation>ಅಳಿಸಿ</translation>
    </message>
    <message>
      <source>New Folder</source>
      <translation>ಹೊಸ ಫೋಲ್ಡರ್</translation>
    </message>
    <message>
      <source>Parent Directory</source>
      <translation>ಮೇಲಿನ ಫೋಲ್ಡರ್</translation>
    </message>
    <message>
      <source>&amp;New Folder</source>
      <translation>ಹೊಸ ಫೋಲ್ಡರ್ (&amp;N)</translation>
    </message>
    <message>
      <source>Remove</source>
      <translation>ತೆಗೆದುಹಾಕಿ</translation>
    </message>
    <message>
      <source>Look in:</source>
      <translation>ಇದರಲ್ಲಿ ನೋಡಿ:</translation>
    </message>
    <message>
      <source>Alt+Right</source>
      <translation>Alt+Right</translation>
    </message>
    <message>
      <source>Create a New Folder</source>
      <translation>ಹೊಸ ಫೋಲ್ಡರ್ ರಚಿಸಿ</translation>
    </message>
    <message>
      <source>Files of type:</source>
      <translation>ಫೈಲ್ ಪ್ರಕಾರ:</translation>
    </message>
    <message>
      <source>Find Directory</source>
      <translation>ಫೋಲ್ಡರ್ ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message>
      <source>Show &amp;hidden files</source>
      <translation>ಅಡಗಿಸಿದ ಫೈಲ್‌ಗಳನ್ನು ತೋರಿಸಿ (&amp;H)</translation>
    </message>
    <message>
      <source>Save As</source>
      <translation>ಹೀಗೆ ಉಳಿಸಿ</translation>
    </message>
    <message>
      <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
      <translation>%1
ಫೋಲ್ಡರ್ ಕಂಡುಬಂದಿಲ್ಲ.
ದಯವಿಟ್ಟು ಫೋಲ್ಡರ್ ಹೆಸರನ್ನು ಸರಿಯಾಗಿ ನೀಡಿದ್ದೀರೇ ಎಂದು ಪರಿಶೀಲಿಸಿ.</translation>
    </message>
    <message>
      <source>Sidebar</source>
      <translation>ಬದಿಪಟ್ಟಿ</translation>
    </message>
    <message>
      <source>List View</source>
      <translation>ಪಟ್ಟಿ ನೋಟ</translation>
    </message>
    <message>
      <source>&amp;Choose</source>
      <translation>ಆಯ್ಕೆಮಾಡಿ (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Delete</source>
      <translation>ಅಳಿಸಿ (&amp;D)</translation>
    </message>
    <message>
      <source>All files (*)</source>
      <translation>ಎಲ್ಲ ಫೈಲ್‌ಗಳು (*)</translation>
    </message>
    <message>
      <source>All Files (*)</source>
      <translation>ಎಲ್ಲ ಫೈಲ್‌ಗಳು (*)</translation>
    </message>
    <message>
      <source>Directories</source>
      <translation>ಫೋಲ್ಡರ್‌ಗಳು</translation>
    </message>
    <message>
      <source>&amp;Rename</source>
      <translation>ಮರುಹೆಸರಿಸಿ (&amp;R)</translation>
    </message>
    <message>
      <source>Could not delete directory.</source>
      <translation>ಫೋಲ್ಡರ್ ಅನ್ನು ಅಳಿಸಲಾಗಲಿಲ್ಲ.</translation>
    </message>
    <message>
      <source>Directory:</source>
      <translation>ಫೋಲ್ಡರ್:</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to replace it?</source>
      <translation>%1 ಈಗಾಗಲೇ ಇದೆ.
ಅದನ್ನು ಬದಲಾಯಿಸಲು ಬಯಸುವಿರಾ?</translation>
    </message>
    <message>
      <source>Forward</source>
      <translation>ಮುಂದೆ</translation>
    </message>
    <message>
      <source>Go forward</source>
      <translation>ಮುಂದೆ ಹೋಗಿ</translation>
    </message>
    <message>
      <source>Go to the parent directory</source>
      <translation>ಮೇಲಿನ ಫೋಲ್ಡರ್‌ಗೆ ಹೋಗಿ</translation>
    </message>
    <message>
      <source>Recent Places</source>
      <translation>ಇತ್ತೀಚಿನ ಸ್ಥಳಗಳು</translation>
    </message>
    <message>
      <source>Go back</source>
      <translation>ಹಿಂದೆ ಹೋಗಿ</translation>
    </message>
    <message>
      <source>Change to detail view mode</source>
      <translation>ವಿವರವಾದ ನೋಟಕ್ಕೆ ಬದಲಿಸಿ</translation>
    </message>
    <message>
      <source>Create New Folder</source>
      <translation>ಹೊಸ ಫೋಲ್ಡರ್ ರಚಿಸಿ</translation>
    </message>
    <message>
      <source>Detail View</source>
      <translation>ವಿವರವಾದ ನೋಟ</translation>
    </message>
    <message>
      <source>%1
File not found.
Please verify the correct file name was given.</source>
      <translation>%1
ಫೈಲ್ ಕಂಡುಬಂದಿಲ್ಲ.
ದಯವಿಟ್ಟು ಫೈಲ್ ಹೆಸರನ್ನು ಸರಿಯಾಗಿ ನೀಡಿದ್ದೀರೇ ಎಂದು ಪರಿಶೀಲಿಸಿ.</translation>
    </message>
    <message>
      <source>Change to list view mode</source>
      <translation>ಪಟ್ಟಿ ನೋಟಕ್ಕೆ ಬದಲಿಸಿ</translation>
    </message>
  </context>
  <context>
    <name>QLineEdit</name>
    <message>
      <source>Cu&amp;t</source>
      <translation>ಕತ್ತರಿಸಿ (&amp;T)</translation>
    </message>
    <message>
      <source>&amp;Copy</source>
      <translation>ನಕಲಿಸಿ (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>ಮತ್ತೆ ಮಾಡಿ (&amp;R)</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>ರದ್ದುಗೊಳಿಸಿ (&amp;U)</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>ಅಂಟಿಸಿ (&amp;P)</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>ಅಳಿಸಿ</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>ಎಲ್ಲವನ್ನೂ ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
  </context>
  <context>
    <name>QWidgetTextControl</name>
    <message>
      <source>Cu&amp;t</source>
      <translation>ಕತ್ತರಿಸಿ (&amp;T)</translation>
    </message>
    <message>
      <source>&amp;Copy</source>
      <translation>ನಕಲಿಸಿ (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>ಮತ್ತೆ ಮಾಡಿ (&amp;R)</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>ರದ್ದುಗೊಳಿಸಿ (&amp;U)</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>ಅಂಟಿಸಿ (&amp;P)</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>ಅಳಿಸಿ</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>ಎಲ್ಲವನ್ನೂ ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message>
      <source>Copy &amp;Link Location</source>
      <translation>ಕೊಂಡಿಯ ವಿಳಾಸವನ್ನು ನಕಲಿಸಿ (&amp;L)</translation>
    </message>
  </context>
  <context>
    <name>QPrintPropertiesWidget</name>
    <message>
      <source>Form</source>
      <translation>ಫಾರ್ಮ್</translation>
    </message>
    <message>
      <source>Page</source>
      <translation>ಪುಟ</translation>
    </message>
    <message>
      <source>There are conflicts in some options. Please fix them.</source>
      <translation>ಕೆಲವು ಆಯ್ಕೆಗಳು ಪರಸ್ಪರ ಹೊಂದಿಕೆಯಾಗುತ್ತಿಲ್ಲ. ದಯವಿಟ್ಟು ಅವುಗಳನ್ನು ಸರಿಪಡಿಸಿ.</translation>
    </message>
    <message>
      <source>Advanced</source>
      <translation>ಸುಧಾರಿತ</translation>
    </message>
  </context>
  <context>
    <name>QFileSystemModel</name>
    <message>
      <source>Kind</source>
      <translation>ಬಗೆ</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>ಹೆಸರು</translation>
    </message>
    <message>
      <source>Size</source>
      <translation>ಗಾತ್ರ</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>ಪ್ರಕಾರ</translation>
    </message>
    <message>
      <source>My Computer</source>
      <translation>ನನ್ನ ಕಂಪ್ಯೂಟರ್</translation>
    </message>
    <message>
      <source>Computer</source>
      <translation>ಕಂಪ್ಯೂಟರ್</translation>
    </message>
    <message>
      <source>Date Modified</source>
      <translation>ಬದಲಿಸಿದ ದಿನಾಂಕ</translation>
    </message>
  </context>
  <context>
    <name>QPrintDialog</name>
    <message>
      <source>Even Pages</source>
      <translation>ಸಮ ಪುಟಗಳು</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>ಮುದ್ರಿಸಿ</translation>
    </message>
    <message>
      <source>&amp;Options &lt;&lt;</source>
      <translation>ಆಯ್ಕೆಗಳು (&amp;O) &lt;&lt;</translation>
    </message>
    <message>
      <source>&amp;Options &gt;&gt;</source>
      <translation>ಆಯ್ಕೆಗಳು (&amp;O) &gt;&gt;</translation>
    </message>
    <message>
      <source>Left to Right, Top to Bottom</source>
      <translation>ಎಡದಿಂದ ಬಲಕ್ಕೆ, ಮೇಲಿನಿಂದ ಕೆಳಕ್ಕೆ</translation>
    </message>
    <message>
      <source>Right to Left, Bottom to Top</source>
      <translation>ಬಲದಿಂದ ಎಡಕ್ಕೆ, ಕೆಳಗಿನಿಂದ ಮೇಲಕ್ಕೆ</translation>
    </message>
    <message>
      <source>Write PDF file</source>
      <translation>PDF ಫೈಲ್ ಬರೆಯಿರಿ</translation>
    </message>
    <message>
      <source>&amp;Print</source>
      <translation>ಮುದ್ರಿಸಿ (&amp;P)</translation>
    </message>
    <message>
      <source>1 (1x1)</source>
      <translation>1 (1x1)</translation>
    </message>
    <message>
      <source>Options 'Pages Per Sheet' and 'Page Set' cannot be used together.
Please turn one of those options off.</source>
      <translation>'ಪ್ರತಿ ಹಾಳೆಗೆ ಪುಟಗಳು' ಮತ್ತು 'ಪುಟ ಸಮೂಹ' ಆಯ್ಕೆಗಳನ್ನು ಒಟ್ಟಿಗೆ ಬಳಸಲಾಗದು.
ದಯವಿಟ್ಟು ಅವುಗಳಲ್ಲಿ ಒಂದನ್ನು ಆಫ್ ಮಾಡಿ.</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to overwrite it?</source>
      <translation>%1 ಈಗಾಗಲೇ ಇದೆ.
ಅದರ ಮೇಲೆ ಬರೆಯಲು ಬಯಸುವಿರಾ?</translation>
    </message>
    <message>
      <source>2 (2x1)</source>
      <translation>2 (2x1)</translation>
    </message>
    <message>
      <source>Left to Right, Bottom to Top</source>
      <translation>ಎಡದಿಂದ ಬಲಕ್ಕೆ, ಕೆಳಗಿನಿಂದ ಮೇಲಕ್ಕೆ</translation>
    </message>
    <message>
      <source>4 (2x2)</source>
      <translation>4 (2x2)</translation>
    </message>
    <message>
      <source>Odd Pages</source>
      <translation>ಬೆಸ ಪುಟಗಳು</translation>
    </message>
    <message>
      <source>Local file</source>
      <translation>ಸ್ಥಳೀಯ ಫೈಲ್</translation>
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
      <translation>ಎರಡೂ ಬದಿ ಮುದ್ರಣದ ಸೆಟ್ಟಿಂಗ್‌ಗಳು ಪರಸ್ಪರ ಹೊಂದಿಕೆಯಾಗುತ್ತಿಲ್ಲ. ಅವುಗಳನ್ನು ಸರಿಪಡಿಸಲು ಬಯಸುವಿರಾ?</translation>
    </message>
    <message>
      <source>Print to File (PDF)</source>
      <translation>ಫೈಲ್‌ಗೆ ಮುದ್ರಿಸಿ (PDF)</translation>
    </message>
    <message>
      <source>Print To File ...</source>
      <translation>ಫೈಲ್‌ಗೆ ಮುದ್ರಿಸಿ ...</translation>
    </message>
    <message>
      <source>Invalid Pages Definition</source>
      <translation>ಪುಟಗಳ ವಿವರಣೆ ಸರಿಯಿಲ್ಲ</translation>
    </message>
    <message>
      <source>%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make sure ranges do not intersect with each other.</source>
      <translation>%1 ಸರಿಯಾದ ರೂಪದಲ್ಲಿಲ್ಲ. ದಯವಿಟ್ಟು ವ್ಯಾಪ್ತಿಗಳನ್ನು ಮತ್ತು ಪುಟಗಳನ್ನು ಬೇರ್ಪಡಿಸಲು ',' ಅನ್ನು, ವ್ಯಾಪ್ತಿಯನ್ನು ಸೂಚಿಸಲು '-' ಅನ್ನು ಬಳಸಿ; ವ್ಯಾಪ್ತಿಗಳು ಒಂದರೊಳಗೊಂದು ಸೇರದಂತೆ ನೋಡಿಕೊಳ್ಳಿ.</translation>
    </message>
    <message>
      <source>9 (3x3)</source>
      <translation>9 (3x3)</translation>
    </message>
    <message>
      <source>Right to Left, Top to Bottom</source>
      <translation>ಬಲದಿಂದ ಎಡಕ್ಕೆ, ಮೇಲಿನಿಂದ ಕೆಳಕ್ಕೆ</translation>
    </message>
    <message>
      <source>Bottom to Top, Left to Right</source>
      <translation>ಕೆಳಗಿನಿಂದ ಮೇಲಕ್ಕೆ, ಎಡದಿಂದ ಬಲಕ್ಕೆ</translation>
    </message>
    <message>
      <source>The 'From' value cannot be greater than the 'To' value.</source>
      <translation>ಮೊದಲ ಪುಟದ ಸಂಖ್ಯೆ ಕೊನೆಯ ಪುಟದ ಸಂಖ್ಯೆಗಿಂತ ದೊಡ್ಡದಾಗಿರಬಾರದು.</translation>
    </message>
    <message>
      <source>All Pages</source>
      <translation>ಎಲ್ಲ ಪುಟಗಳು</translation>
    </message>
    <message>
      <source>Duplex Settings Conflicts</source>
      <translation>ಎರಡೂ ಬದಿ ಮುದ್ರಣದ ಸೆಟ್ಟಿಂಗ್‌ಗಳಲ್ಲಿ ಸಂಘರ್ಷ</translation>
    </message>
    <message>
      <source>%1 is a directory.
Please choose a different file name.</source>
      <translation>%1 ಒಂದು ಫೋಲ್ಡರ್.
ದಯವಿಟ್ಟು ಬೇರೆ ಫೈಲ್ ಹೆಸರನ್ನು ಆಯ್ಕೆಮಾಡಿ.</translation>
    </message>
    <message>
      <source>File %1 is not writable.
Please choose a different file name.</source>
      <translation>ಫೈಲ್ %1 ಗೆ ಬರೆಯಲಾಗುವುದಿಲ್ಲ.
ದಯವಿಟ್ಟು ಬೇರೆ ಫೈಲ್ ಹೆಸರನ್ನು ಆಯ್ಕೆಮಾಡಿ.</translation>
    </message>
    <message>
      <source>Bottom to Top, Right to Left</source>
      <translation>ಕೆಳಗಿನಿಂದ ಮೇಲಕ್ಕೆ, ಬಲದಿಂದ ಎಡಕ್ಕೆ</translation>
    </message>
    <message>
      <source>Top to Bottom, Left to Right</source>
      <translation>ಮೇಲಿನಿಂದ ಕೆಳಕ್ಕೆ, ಎಡದಿಂದ ಬಲಕ್ಕೆ</translation>
    </message>
    <message>
      <source>Top to Bottom, Right to Left</source>
      <translation>ಮೇಲಿನಿಂದ ಕೆಳಕ್ಕೆ, ಬಲದಿಂದ ಎಡಕ್ಕೆ</translation>
    </message>
  </context>
  <context>
    <name>QMessageBox</name>
    <message>
      <source>Show Details...</source>
      <translation>ವಿವರಗಳನ್ನು ತೋರಿಸಿ...</translation>
    </message>
    <message>
      <source>About Qt</source>
      <translation>Qt ಬಗ್ಗೆ</translation>
    </message>
    <message>
      <source>Hide Details...</source>
      <translation>ವಿವರಗಳನ್ನು ಮರೆಮಾಡಿ...</translation>
    </message>
    <message>
      <source>&lt;h3&gt;About Qt&lt;/h3&gt;&lt;p&gt;This program uses Qt version %1.&lt;/p&gt;</source>
      <translation>&lt;h3&gt;Qt ಬಗ್ಗೆ&lt;/h3&gt;&lt;p&gt;ಈ ಪ್ರೋಗ್ರಾಂ Qt ಆವೃತ್ತಿ %1 ಅನ್ನು ಬಳಸುತ್ತದೆ.&lt;/p&gt;</translation>
    </message>
    <message>
      <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;&lt;p&gt;Qt is available under multiple licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of GNU (L)GPL.&lt;/p&gt;&lt;p&gt;Qt licensed under GNU (L)GPL is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the respective licenses.&lt;/p&gt;&lt;p&gt;Please see &lt;a href="http://%2/"&gt;%2&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href="http://%3/"&gt;%3&lt;/a&gt; for more information.&lt;/p&gt;</source>
      <translation>&lt;p&gt;Qt ಎಂಬುದು ಬೇರೆಬೇರೆ ಪ್ಲಾಟ್‌ಫಾರ್ಮ್‌ಗಳಲ್ಲಿ ಚಲಿಸುವ ಅಪ್ಲಿಕೇಶನ್‌ಗಳನ್ನು ಅಭಿವೃದ್ಧಿಪಡಿಸಲು ಇರುವ ಒಂದು C++ ಟೂಲ್‌ಕಿಟ್.&lt;/p&gt;&lt;p&gt;ಒಂದೇ ಸೋರ್ಸ್ ಕೋಡ್‌ನಿಂದ ಎಲ್ಲ ಪ್ರಮುಖ ಡೆಸ್ಕ್‌ಟಾಪ್ ಆಪರೇಟಿಂಗ್ ಸಿಸ್ಟಂಗಳಿಗೆ ಪೋರ್ಟಬಿಲಿಟಿಯನ್ನು Qt ಒದಗಿಸುತ್ತದೆ. ಇದು ಎಂಬೆಡೆಡ್ Linux ಗೆ ಹಾಗೂ ಇತರ ಎಂಬೆಡೆಡ್ ಮತ್ತು ಮೊಬೈಲ್ ಆಪರೇಟಿಂಗ್ ಸಿಸ್ಟಂಗಳಿಗೂ ಲಭ್ಯವಿದೆ.&lt;/p&gt;&lt;p&gt;ನಮ್ಮ ವಿವಿಧ ಬಳಕೆದಾರರ ಅಗತ್ಯಗಳಿಗೆ ತಕ್ಕಂತೆ ರೂಪಿಸಲಾದ ಹಲವು ಪರವಾನಗಿ ಆಯ್ಕೆಗಳ ಅಡಿಯಲ್ಲಿ Qt ಲಭ್ಯವಿದೆ.&lt;/p&gt;&lt;p&gt;ನಿಮ್ಮ ಸೋರ್ಸ್ ಕೋಡ್ ಅನ್ನು ಮೂರನೇ ವ್ಯಕ್ತಿಗಳೊಂದಿಗೆ ಹಂಚಿಕೊಳ್ಳಲು ನೀವು ಬಯಸದಿದ್ದರೆ, ಅಥವಾ GNU (L)GPL ನ ನಿಯಮಗಳನ್ನು ಪಾಲಿಸಲು ಸಾಧ್ಯವಿಲ್ಲದಿದ್ದರೆ, ಸ್ವಾಮ್ಯದ/ವಾಣಿಜ್ಯ ತಂತ್ರಾಂಶದ ಅಭಿವೃದ್ಧಿಗೆ ನಮ್ಮ ವಾಣಿಜ್ಯ ಪರವಾನಗಿ ಒಪ್ಪಂದದಡಿ ಪರವಾನಗಿ ಪಡೆದ Qt ಸೂಕ್ತವಾಗಿದೆ.&lt;/p&gt;&lt;p&gt;ಸಂಬಂಧಿತ ಪರವಾನಗಿಗಳ ನಿಯಮ ಮತ್ತು ಷರತ್ತುಗಳನ್ನು ನೀವು ಪಾಲಿಸಬಲ್ಲವರಾದರೆ, Qt&amp;nbsp;ಅಪ್ಲಿಕೇಶನ್‌ಗಳ ಅಭಿವೃದ್ಧಿಗೆ GNU (L)GPL ಅಡಿಯಲ್ಲಿ ಪರವಾನಗಿ ಪಡೆದ Qt ಸೂಕ್ತವಾಗಿದೆ.&lt;/p&gt;&lt;p&gt;Qt ಪರವಾನಗಿಯ ಸ್ಥೂಲ ಪರಿಚಯಕ್ಕಾಗಿ ದಯವಿಟ್ಟು &lt;a href="http://%2/"&gt;%2&lt;/a&gt; ನೋಡಿ.&lt;/p&gt;&lt;p&gt;ಹಕ್ಕುಸ್ವಾಮ್ಯ (C) %1 The Qt Company Ltd ಮತ್ತು ಇತರ ಕೊಡುಗೆದಾರರು.&lt;/p&gt;&lt;p&gt;Qt ಮತ್ತು Qt ಲೋಗೋ The Qt Company Ltd ನ ಟ್ರೇಡ್‌ಮಾರ್ಕ್‌ಗಳು.&lt;/p&gt;&lt;p&gt;Qt ಎಂಬುದು ಮುಕ್ತ ಆಕರ (ಓಪನ್ ಸೋರ್ಸ್) ಯೋಜನೆಯಾಗಿ ಅಭಿವೃದ್ಧಿಪಡಿಸಲಾದ The Qt Company Ltd ನ ಉತ್ಪನ್ನ. ಹೆಚ್ಚಿನ ಮಾಹಿತಿಗಾಗಿ &lt;a href="http://%3/"&gt;%3&lt;/a&gt; ನೋಡಿ.&lt;/p&gt;</translation>
    </message>
  </context>
  <context>
    <name>QCommandLineParser</name>
    <message>
      <source>Displays help on commandline options.</source>
      <translation>ಕಮಾಂಡ್ ಲೈನ್ ಆಯ್ಕೆಗಳ ಕುರಿತು ಸಹಾಯವನ್ನು ತೋರಿಸುತ್ತದೆ.</translation>
    </message>
    <message>
      <source>Displays version information.</source>
      <translation>ಆವೃತ್ತಿಯ ಮಾಹಿತಿಯನ್ನು ತೋರಿಸುತ್ತದೆ.</translation>
    </message>
    <message>
      <source>Unknown option &apos;%1&apos;.</source>
      <translation>&apos;%1&apos; ಎಂಬ ಆಯ್ಕೆಯನ್ನು ಗುರುತಿಸಲಾಗಲಿಲ್ಲ.</translation>
    </message>
    <message>
      <source>Unknown options: %1.</source>
      <translation>ಗುರುತಿಸಲಾಗದ ಆಯ್ಕೆಗಳು: %1.</translation>
    </message>
    <message>
      <source>Missing value after &apos;%1&apos;.</source>
      <translation>&apos;%1&apos; ನಂತರ ಮೌಲ್ಯವನ್ನು ನೀಡಿಲ್ಲ.</translation>
    </message>
    <message>
      <source>Unexpected value after &apos;%1&apos;.</source>
      <translation>&apos;%1&apos; ನಂತರ ಮೌಲ್ಯ ಇರಬಾರದು.</translation>
    </message>
    <message>
      <source>[options]</source>
      <translation>[ಆಯ್ಕೆಗಳು]</translation>
    </message>
    <message>
      <source>Usage: %1</source>
      <translation>ಬಳಕೆ: %1</translation>
    </message>
    <message>
      <source>Options:</source>
      <translation>ಆಯ್ಕೆಗಳು:</translation>
    </message>
    <message>
      <source>Arguments:</source>
      <translation>ಆರ್ಗ್ಯುಮೆಂಟ್‌ಗಳು:</translation>
    </message>
  </context>
</TS>
