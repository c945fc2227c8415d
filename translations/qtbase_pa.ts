<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pa">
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
      <translation>ਫ਼ਾਰਮ</translation>
    </message>
    <message>
      <source>bottom margin</source>
      <translation>ਹੇਠਲਾ ਹਾਸ਼ੀਆ</translation>
    </message>
    <message>
      <source>Paper</source>
      <translation>ਕਾਗ਼ਜ਼</translation>
    </message>
    <message>
      <source>Paper source:</source>
      <translation>ਕਾਗ਼ਜ਼ ਸਰੋਤ:</translation>
    </message>
    <message>
      <source>right margin</source>
      <translation>ਸੱਜਾ ਹਾਸ਼ੀਆ</translation>
    </message>
    <message>
      <source>Pica (P̸)</source>
      <translation>ਪਾਈਕਾ (P̸)</translation>
    </message>
    <message>
      <source>Margins</source>
      <translation>ਹਾਸ਼ੀਏ</translation>
    </message>
    <message>
      <source>Custom</source>
      <translation>ਕਸਟਮ</translation>
    </message>
    <message>
      <source>Landscape</source>
      <translation>ਲੇਟਵਾਂ</translation>
    </message>
    <message>
      <source>Page Layout</source>
      <translation>ਸਫ਼ੇ ਦਾ ਖਾਕਾ</translation>
    </message>
    <message>
      <source>Width:</source>
      <translation>ਚੌੜਾਈ:</translation>
    </message>
    <message>
      <source>Orientation</source>
      <translation>ਦਿਸ਼ਾ</translation>
    </message>
    <message>
      <source>Didot (DD)</source>
      <translation>ਡੀਡੋ (DD)</translation>
    </message>
    <message>
      <source>Portrait</source>
      <translation>ਖੜ੍ਹਵਾਂ</translation>
    </message>
    <message>
      <source>Page order:</source>
      <translation>ਸਫ਼ਿਆਂ ਦੀ ਤਰਤੀਬ:</translation>
    </message>
    <message>
      <source>top margin</source>
      <translation>ਉੱਪਰਲਾ ਹਾਸ਼ੀਆ</translation>
    </message>
    <message>
      <source>left margin</source>
      <translation>ਖੱਬਾ ਹਾਸ਼ੀਆ</translation>
    </message>
    <message>
      <source>Page size:</source>
      <translation>ਸਫ਼ੇ ਦਾ ਆਕਾਰ:</translation>
    </message>
    <message>
      <source>Cicero (CC)</source>
      <translation>ਸਿਸੇਰੋ (CC)</translation>
    </message>
    <message>
      <source>Reverse portrait</source>
      <translation>ਉਲਟਾ ਖੜ੍ਹਵਾਂ</translation>
    </message>
    <message>
      <source>Millimeters (mm)</source>
      <translation>ਮਿਲੀਮੀਟਰ (mm)</translation>
    </message>
    <message>
      <source>Points (pt)</source>
      <translation>ਪੁਆਇੰਟ (pt)</translation>
    </message>
    <message>
      <source>Pages per sheet:</source>
      <translation>ਹਰ ਸ਼ੀਟ ਉੱਤੇ ਸਫ਼ੇ:</translation>
    </message>
    <message>
      <source>Inches (in)</source>
      <translation>ਇੰਚ (in)</translation>
    </message>
    <message>
      <source>Reverse landscape</source>
      <translation>ਉਲਟਾ ਲੇਟਵਾਂ</translation>
    </message>
    <message>
      <source>Height:</source>
      <translation>ਉਚਾਈ:</translation>
    </message>
  </context>
  <context>
    <name>QDialogButtonBox</name>
    <message>
      <source>OK</source>
      <translation>ਠੀਕ ਹੈ</translation>
    </message>
  </context>
  <context>
    <name>QPlatformTheme</name>
    <message>
      <source>OK</source>
      <translation>ਠੀਕ ਹੈ</translation>
    </message>
    <message>
      <source>&amp;No</source>
      <translation>ਨਹੀਂ (&amp;N)</translation>
    </message>
    <message>
      <source>&amp;Yes</source>
      <translation>ਹਾਂ (&amp;Y)</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>ਮਦਦ</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>ਖੋਲ੍ਹੋ</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>ਸੰਭਾਲੋ</translation>
    </message>
    <message>
      <source>Abort</source>
      <translation>ਅਧੂਰਾ ਛੱਡੋ</translation>
    </message>
    <message>
      <source>Apply</source>
      <translation>ਲਾਗੂ ਕਰੋ</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>ਬੰਦ ਕਰੋ</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>ਮੁੜ-ਸੈੱਟ ਕਰੋ</translation>
    </message>
    <message>
      <source>Retry</source>
      <translation>ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ</translation>
    </message>
    <message>
      <source>Restore Defaults</source>
      <translation>ਮੂਲ ਸੈਟਿੰਗਾਂ ਬਹਾਲ ਕਰੋ</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>ਰੱਦ ਕਰੋ</translation>
    </message>
    <message>
      <source>Ignore</source>
      <translation>ਅਣਡਿੱਠਾ ਕਰੋ</translation>
    </message>
    <message>
      <source>N&amp;o to All</source>
      <translation>ਸਭ ਲਈ ਨਹੀਂ (&amp;O)</translation>
    </message>
    <message>
      <source>Save All</source>
      <translation>ਸਭ ਸੰਭਾਲੋ</translation>
    </message>
    <message>
      <source>Discard</source>
      <translation>ਛੱਡ ਦਿਓ</translation>
    </message>
    <message>
      <source>Yes to &amp;All</source>
      <translation>ਸਭ ਲਈ ਹਾਂ (&amp;A)</translation>
    </message>
  </context>
  <context>
    <name>QPrintSettingsOutput</name>
    <message>
      <source>to</source>
      <translation>ਤੋਂ</translation>
    </message>
    <message>
      <source>Off</source>
      <translation>ਸਿਰਫ਼ ਇੱਕ ਪਾਸੇ</translation>
    </message>
    <message>
      <source>Form</source>
      <translation>ਫ਼ਾਰਮ</translation>
    </message>
    <message>
      <source>Color</source>
      <translation>ਰੰਗਦਾਰ</translation>
    </message>
    <message>
      <source>Print all</source>
      <translation>ਸਭ ਪ੍ਰਿੰਟ ਕਰੋ</translation>
    </message>
    <message>
      <source>Pages</source>
      <translation>ਸਫ਼ੇ</translation>
    </message>
    <message>
      <source>Current Page</source>
      <translation>ਮੌਜੂਦਾ ਸਫ਼ਾ</translation>
    </message>
    <message>
      <source>Selection</source>
      <translation>ਚੁਣਿਆ ਹਿੱਸਾ</translation>
    </message>
    <message>
      <source>Copies</source>
      <translation>ਕਾਪੀਆਂ</translation>
    </message>
    <message>
      <source>Print range</source>
      <translation>ਪ੍ਰਿੰਟ ਰੇਂਜ</translation>
    </message>
    <message>
      <source>Color Mode</source>
      <translation>ਰੰਗ ਮੋਡ</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>ਚੋਣਾਂ</translation>
    </message>
    <message>
      <source>Output Settings</source>
      <translation>ਆਊਟਪੁੱਟ ਸੈਟਿੰਗਾਂ</translation>
    </message>
    <message>
      <source>Reverse</source>
      <translation>ਉਲਟੀ ਤਰਤੀਬ</translation>
    </message>
    <message>
      <source>Grayscale</source>
      <translation>ਗ੍ਰੇਸਕੇਲ</translation>
    </message>
    <message>
      <source>Collate</source>
      <translation>ਕਾਪੀ-ਵਾਰ ਤਰਤੀਬ</translation>
    </message>
    <message>
      <source>Copies:</source>
      <translation>ਕਾਪੀਆਂ:</translation>
    </message>
    <message>
      <source>Short side binding</source>
      <translation>ਛੋਟੇ ਕਿਨਾਰੇ ਵੱਲ ਬਾਈਂਡਿੰਗ</translation>
    </message>
    <message>
      <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
      <translation>ਸਫ਼ੇ ਜਾਂ ਰੇਂਜਾਂ ਕਾਮਿਆਂ ਨਾਲ ਵੱਖ ਕਰਕੇ ਦਿਓ। ਰੇਂਜ ਨੂੰ ਹਾਈਫ਼ਨ ਨਾਲ ਵੱਖ ਕੀਤੇ ਦੋ ਨੰਬਰਾਂ ਨਾਲ ਦੱਸੋ। ਜਿਵੇਂ: 3,5-7,9 ਦੇਣ ਨਾਲ ਸਫ਼ੇ 3, 5, 6, 7 ਅਤੇ 9 ਪ੍ਰਿੰਟ ਹੋਣਗੇ।</translation>
    </message>
    <message>
      <source>Pages from</source>
      <translation>ਸਫ਼ਾ ਰੇਂਜ</translation>
    </message>
    <message>
      <source>Double Sided Printing</source>
      <translation>ਦੋਵੇਂ ਪਾਸੇ ਪ੍ਰਿੰਟਿੰਗ</translation>
    </message>
    <message>
      <source>Page Set:</source>
      <translation>ਸਫ਼ਾ ਸਮੂਹ:</translation>
    </message>
    <message>
      <source>Long side binding</source>
      <translation>ਲੰਮੇ ਕਿਨਾਰੇ ਵੱਲ ਬਾਈਂਡਿੰਗ</translation>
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
      <translation>ਪ੍ਰਿੰਟ ਝਲਕ</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>ਪ੍ਰਿੰਟ ਕਰੋ</translation>
    </message>
    <message>
      <source>Fit page</source>
      <translation>ਪੂਰਾ ਸਫ਼ਾ ਫਿੱਟ ਕਰੋ</translation>
    </message>
    <message>
      <source>Zoom in</source>
      <translation>ਵੱਡਾ ਕਰੋ</translation>
    </message>
    <message>
      <source>Landscape</source>
      <translation>ਲੇਟਵਾਂ</translation>
    </message>
    <message>
      <source>Zoom out</source>
      <translation>ਛੋਟਾ ਕਰੋ</translation>
    </message>
    <message>
      <source>Fit width</source>
      <translation>ਚੌੜਾਈ ਫਿੱਟ ਕਰੋ</translation>
    </message>
    <message>
      <source>Portrait</source>
      <translation>ਖੜ੍ਹਵਾਂ</translation>
    </message>
    <message>
      <source>Page Setup</source>
      <translation>ਸਫ਼ਾ ਸੈਟਅੱਪ</translation>
    </message>
    <message>
      <source>Page setup</source>
      <translation>ਸਫ਼ਾ ਸੈਟਅੱਪ</translation>
    </message>
    <message>
      <source>Show overview of all pages</source>
      <translation>ਸਾਰੇ ਸਫ਼ਿਆਂ ਦੀ ਝਲਕ ਦਿਖਾਓ</translation>
    </message>
    <message>
      <source>First page</source>
      <translation>ਪਹਿਲਾ ਸਫ਼ਾ</translation>
    </message>
    <message>
      <source>Last page</source>
      <translation>ਆਖ਼ਰੀ ਸਫ਼ਾ</translation>
    </message>
    <message>
      <source>Show single page</source>
      <translation>ਇੱਕ ਸਫ਼ਾ ਦਿਖਾਓ</translation>
    </message>
    <message>
      <source>Export to PDF</source>
      <translation>PDF ਵਜੋਂ ਸੰਭਾਲੋ</translation>
    </message>
    <message>
      <source>Previous page</source>
      <translation>ਪਿਛਲਾ ਸਫ਼ਾ</translation>
    </message>
    <message>
      <source>Next page</source>
      <translation>ਅਗਲਾ ਸਫ਼ਾ</translation>
    </message>
    <message>
      <source>Show facing pages</source>
      <translation>ਆਹਮੋ-ਸਾਹਮਣੇ ਸਫ਼ੇ ਦਿਖਾਓ</translation>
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
      <translation>ਫ਼ਾਰਮ</translation>
    </message>
    <message>
      <source>Type:</source>
      <translation>ਕਿਸਮ:</translation>
    </message>
    <message>
      <source>&amp;Name:</source>
      <translation>ਨਾਂ (&amp;N):</translation>
    </message>
    <message>
      <source>Output &amp;file:</source>
      <translation>ਆਊਟਪੁੱਟ ਫ਼ਾਈਲ (&amp;F):</translation>
    </message>
    <message>
      <source>P&amp;roperties</source>
      <translation>ਵਿਸ਼ੇਸ਼ਤਾਵਾਂ (&amp;R)</translation>
    </message>
    <message>
      <source>Preview</source>
      <translation>ਝਲਕ</translation>
    </message>
    <message>
      <source>Printer</source>
      <translation>ਪ੍ਰਿੰਟਰ</translation>
    </message>
    <message>
      <source>Location:</source>
      <translation>ਟਿਕਾਣਾ:</translation>
    </message>
  </context>
  <context>
    <name>QCupsJobWidget</name>
    <message>
      <source>Job</source>
      <translation>ਪ੍ਰਿੰਟ ਕੰਮ</translation>
    </message>
    <message>
      <source>End:</source>
      <translation>ਅੰਤ:</translation>
    </message>
    <message>
      <source>None</source>
      <translation>ਕੋਈ ਨਹੀਂ</translation>
    </message>
    <message>
      <source>Banner Pages</source>
      <translation>ਬੈਨਰ ਸਫ਼ੇ</translation>
    </message>
    <message>
      <source>Night (18:00 to 05:59)</source>
      <translation>ਰਾਤ (18:00 ਤੋਂ 05:59)</translation>
    </message>
    <message>
      <source>Specific Time</source>
      <translation>ਖ਼ਾਸ ਸਮਾਂ</translation>
    </message>
    <message>
      <source>Billing information:</source>
      <translation>ਬਿਲਿੰਗ ਜਾਣਕਾਰੀ:</translation>
    </message>
    <message>
      <source>Scheduled printing:</source>
      <translation>ਪ੍ਰਿੰਟ ਕਰਨ ਦਾ ਸਮਾਂ:</translation>
    </message>
    <message>
      <source>Secret</source>
      <translation>ਗੁਪਤ</translation>
    </message>
    <message>
      <source>Top Secret</source>
      <translation>ਅਤਿ ਗੁਪਤ</translation>
    </message>
    <message>
      <source>Start:</source>
      <translation>ਸ਼ੁਰੂ:</translation>
    </message>
    <message>
      <source>Day (06:00 to 17:59)</source>
      <translation>ਦਿਨ (06:00 ਤੋਂ 17:59)</translation>
    </message>
    <message>
      <source>Second Shift (16:00 to 23:59)</source>
      <translation>ਦੂਜੀ ਸ਼ਿਫ਼ਟ (16:00 ਤੋਂ 23:59)</translation>
    </message>
    <message>
      <source>Job Control</source>
      <translation>ਪ੍ਰਿੰਟ ਕੰਮ ਦਾ ਕੰਟਰੋਲ</translation>
    </message>
    <message>
      <source>Weekend (Saturday to Sunday)</source>
      <translation>ਹਫ਼ਤੇ ਦਾ ਅੰਤ (ਸ਼ਨੀਵਾਰ ਤੋਂ ਐਤਵਾਰ)</translation>
    </message>
    <message>
      <source>Standard</source>
      <translation>ਮਿਆਰੀ</translation>
    </message>
    <message>
      <source>Classified</source>
      <translation>ਵਰਗੀਕ੍ਰਿਤ</translation>
    </message>
    <message>
      <source>Third Shift (00:00 to 07:59)</source>
      <translation>ਤੀਜੀ ਸ਼ਿਫ਼ਟ (00:00 ਤੋਂ 07:59)</translation>
    </message>
    <message>
      <source>Hold Indefinitely</source>
      <translation>ਅਣਮਿੱਥੇ ਸਮੇਂ ਲਈ ਰੋਕੋ</translation>
    </message>
    <message>
      <source>Print Immediately</source>
      <translation>ਤੁਰੰਤ ਪ੍ਰਿੰਟ ਕਰੋ</translation>
    </message>
    <message>
      <source>Confidential</source>
      <translation>ਗੋਪਨੀਯ</translation>
    </message>
    <message>
      <source>Job priority:</source>
      <translation>ਕੰਮ ਦੀ ਤਰਜੀਹ:</translation>
    </message>
    <message>
      <source>Unclassified</source>
      <translation>ਗ਼ੈਰ-ਵਰਗੀਕ੍ਰਿਤ</translation>
    </message>
  </context>
  <context>
    <name>QScrollBar</name>
    <message>
      <source>Top</source>
      <translation>ਸਭ ਤੋਂ ਉੱਪਰ</translation>
    </message>
    <message>
      <source>Scroll down</source>
      <translation>ਹੇਠਾਂ ਸਕਰੋਲ ਕਰੋ</translation>
    </message>
    <message>
      <source>Scroll here</source>
      <translation>ਇੱਥੇ ਸਕਰੋਲ ਕਰੋ</translation>
    </message>
    <message>
      <source>Scroll left</source>
      <translation>ਖੱਬੇ ਸਕਰੋਲ ਕਰੋ</translation>
    </message>
    <message>
      <source>Bottom</source>
      <translation>ਸਭ ਤੋਂ ਹੇਠਾਂ</translation>
    </message>
    <message>
      <source>Page up</source>
      <translation>ਇੱਕ ਸਫ਼ਾ ਉੱਪਰ</translation>
    </message>
    <message>
      <source>Page right</source>
      <translation>ਇੱਕ ਸਫ਼ਾ ਸੱਜੇ</translation>
    </message>
    <message>
      <source>Scroll up</source>
      <translation>ਉੱਪਰ ਸਕਰੋਲ ਕਰੋ</translation>
    </message>
    <message>
      <source>Scroll right</source>
      <translation>ਸੱਜੇ ਸਕਰੋਲ ਕਰੋ</translation>
    </message>
    <message>
      <source>Left edge</source>
      <translation>ਖੱਬੇ ਕਿਨਾਰੇ</translation>
    </message>
    <message>
      <source>Page down</source>
      <translation>ਇੱਕ ਸਫ਼ਾ ਹੇਠਾਂ</translation>
    </message>
    <message>
      <source>Page left</source>
      <translation>ਇੱਕ ਸਫ਼ਾ ਖੱਬੇ</translation>
    </message>
    <message>
      <source>Right edge</source>
      <translation>ਸੱਜੇ ਕਿਨਾਰੇ</translation>
    </message>
  </context>
  <context>
    <name>QFileDialog</name>
    <message>
      <source>Back</source>
      <translation>ਪਿੱਛੇ</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>ਖੋਲ੍ਹੋ</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>ਖੋਲ੍ਹੋ (&amp;O)</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>ਸੰਭਾਲੋ (&amp;S)</translation>
    </message>
    <message>
      <source>Files</source>
      <translation>ਫ਼ਾਈਲਾਂ</translation>
    </message>
    <message>
      <source>Show </source>
      <translation>ਦਿਖਾਓ: </translation>
    </message>
    <message>
      <source>'%1' is write protected.
Do you want to delete it anyway?</source>
      <translation>'%1' ਲਿਖਣ ਤੋਂ ਸੁਰੱਖਿਅਤ ਹੈ।
ਕੀ ਤੁਸੀਂ ਫਿਰ ਵੀ ਇਸ ਨੂੰ ਮਿਟਾਉਣਾ ਚਾਹੁੰਦੇ ਹੋ?</translation>
    </message>
    <message>
      <source>Are you sure you want to delete '%1'?</source>
      <translation>ਕੀ ਤੁਸੀਂ ਪੱਕਾ '%1' ਨੂੰ ਮਿਟਾਉਣਾ ਚਾਹੁੰਦੇ ਹੋ?</translation>
    </message>
    <message>
      <source>List of places and bookmarks</source>
      <translation>ਥਾਵਾਂ ਅਤੇ ਬੁੱਕਮਾਰਕਾਂ ਦੀ ਸੂਚੀ</translation>
    </message>
    <message>
      <source>File &amp;name:</source>
      <translation>ਫ਼ਾਈਲ ਦਾ ਨਾਂ (&amp;N):</translation>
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
      <translation>ਮਿਟਾਓ</translation>
    </message>
    <message>
      <source>New Folder</source>
      <translation>ਨਵਾਂ ਫ਼ੋਲਡਰ</translation>
    </message>
    <message>
      <source>Parent Directory</source>
      <translation>ਉੱਪਰਲਾ ਫ਼ੋਲਡਰ</translation>
    </message>
    <message>
      <source>&amp;New Folder</source>
      <translation>ਨਵਾਂ ਫ਼ੋਲਡਰ (&amp;N)</translation>
    </message>
    <message>
      <source>Remove</source>
      <translation>ਹਟਾਓ</translation>
    </message>
    <message>
      <source>Look in:</source>
      <translation>ਇੱਥੇ ਦੇਖੋ:</translation>
    </message>
    <message>
      <source>Alt+Right</source>
      <translation>Alt+Right</translation>
    </message>
    <message>
      <source>Create a New Folder</source>
      <translation>ਨਵਾਂ ਫ਼ੋਲਡਰ ਬਣਾਓ</translation>
    </message>
    <message>
      <source>Files of type:</source>
      <translation>ਫ਼ਾਈਲ ਦੀ ਕਿਸਮ:</translation>
    </message>
    <message>
      <source>Find Directory</source>
      <translation>ਫ਼ੋਲਡਰ ਚੁਣੋ</translation>
    </message>
    <message>
      <source>Show &amp;hidden files</source>
      <translation>ਲੁਕੀਆਂ ਫ਼ਾਈਲਾਂ ਦਿਖਾਓ (&amp;H)</translation>
    </message>
    <message>
      <source>Save As</source>
      <translation>ਹੋਰ ਨਾਂ ਨਾਲ ਸੰਭਾਲੋ</translation>
    </message>
    <message>
      <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
      <translation>%1
ਫ਼ੋਲਡਰ ਨਹੀਂ ਲੱਭਿਆ।
ਕਿਰਪਾ ਕਰਕੇ ਜਾਂਚ ਕਰੋ ਕਿ ਫ਼ੋਲਡਰ ਦਾ ਨਾਂ ਸਹੀ ਦਿੱਤਾ ਗਿਆ ਹੈ।</translation>
    </message>
    <message>
      <source>Sidebar</source>
      <translation>ਸਾਈਡਬਾਰ</translation>
    </message>
    <message>
      <source>List View</source>
      <translation>ਸੂਚੀ ਦ੍ਰਿਸ਼</translation>
    </message>
    <message>
      <source>&amp;Choose</source>
      <translation>ਚੁਣੋ (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Delete</source>
      <translation>ਮਿਟਾਓ (&amp;D)</translation>
    </message>
    <message>
      <source>All files (*)</source>
      <translation>ਸਾਰੀਆਂ ਫ਼ਾਈਲਾਂ (*)</translation>
    </message>
    <message>
      <source>All Files (*)</source>
      <translation>ਸਾਰੀਆਂ ਫ਼ਾਈਲਾਂ (*)</translation>
    </message>
    <message>
      <source>Directories</source>
      <translation>ਫ਼ੋਲਡਰ</translation>
    </message>
    <message>
      <source>&amp;Rename</source>
      <translation>ਨਾਂ ਬਦਲੋ (&amp;R)</translation>
    </message>
    <message>
      <source>Could not delete directory.</source>
      <translation>ਫ਼ੋਲਡਰ ਮਿਟਾਇਆ ਨਹੀਂ ਜਾ ਸਕਿਆ।</translation>
    </message>
    <message>
      <source>Directory:</source>
      <translation>ਫ਼ੋਲਡਰ:</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to replace it?</source>
      <translation>%1 ਪਹਿਲਾਂ ਹੀ ਮੌਜੂਦ ਹੈ।
ਕੀ ਤੁਸੀਂ ਇਸ ਨੂੰ ਬਦਲਣਾ ਚਾਹੁੰਦੇ ਹੋ?</translation>
    </message>
    <message>
      <source>Forward</source>
      <translation>ਅੱਗੇ</translation>
    </message>
    <message>
      <source>Go forward</source>
      <translation>ਅੱਗੇ ਜਾਓ</translation>
    </message>
    <message>
      <source>Go to the parent directory</source>
      <translation>ਉੱਪਰਲੇ ਫ਼ੋਲਡਰ ਵਿੱਚ ਜਾਓ</translation>
    </message>
    <message>
      <source>Recent Places</source>
      <translation>ਹਾਲੀਆ ਥਾਵਾਂ</translation>
    </message>
    <message>
      <source>Go back</source>
      <translation>ਪਿੱਛੇ ਜਾਓ</translation>
    </message>
    <message>
      <source>Change to detail view mode</source>
      <translation>ਵੇਰਵਾ ਦ੍ਰਿਸ਼ ਵਿੱਚ ਬਦਲੋ</translation>
    </message>
    <message>
      <source>Create New Folder</source>
      <translation>ਨਵਾਂ ਫ਼ੋਲਡਰ ਬਣਾਓ</translation>
    </message>
    <message>
      <source>Detail View</source>
      <translation>ਵੇਰਵਾ ਦ੍ਰਿਸ਼</translation>
    </message>
    <message>
      <source>%1
File not found.
Please verify the correct file name was given.</source>
      <translation>%1
ਫ਼ਾਈਲ ਨਹੀਂ ਲੱਭੀ।
ਕਿਰਪਾ ਕਰਕੇ ਜਾਂਚ ਕਰੋ ਕਿ ਫ਼ਾਈਲ ਦਾ ਨਾਂ ਸਹੀ ਦਿੱਤਾ ਗਿਆ ਹੈ।</translation>
    </message>
    <message>
      <source>Change to list view mode</source>
      <translation>ਸੂਚੀ ਦ੍ਰਿਸ਼ ਵਿੱਚ ਬਦਲੋ</translation>
    </message>
  </context>
  <context>
    <name>QLineEdit</name>
    <message>
      <source>Cu&amp;t</source>
      <translation>ਕੱਟੋ (&amp;T)</translation>
    </message>
    <message>
      <source>&amp;Copy</source>
      <translation>ਕਾਪੀ ਕਰੋ (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>ਮੁੜ ਕਰੋ (&amp;R)</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>ਵਾਪਸ ਲਵੋ (&amp;U)</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>ਚਿਪਕਾਓ (&amp;P)</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>ਮਿਟਾਓ</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>ਸਭ ਚੁਣੋ</translation>
    </message>
  </context>
  <context>
    <name>QWidgetTextControl</name>
    <message>
      <source>Cu&amp;t</source>
      <translation>ਕੱਟੋ (&amp;T)</translation>
    </message>
    <message>
      <source>&amp;Copy</source>
      <translation>ਕਾਪੀ ਕਰੋ (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>ਮੁੜ ਕਰੋ (&amp;R)</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>ਵਾਪਸ ਲਵੋ (&amp;U)</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>ਚਿਪਕਾਓ (&amp;P)</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>ਮਿਟਾਓ</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>ਸਭ ਚੁਣੋ</translation>
    </message>
    <message>
      <source>Copy &amp;Link Location</source>
      <translation>ਲਿੰਕ ਦਾ ਪਤਾ ਕਾਪੀ ਕਰੋ (&amp;L)</translation>
    </message>
  </context>
  <context>
    <name>QPrintPropertiesWidget</name>
    <message>
      <source>Form</source>
      <translation>ਫ਼ਾਰਮ</translation>
    </message>
    <message>
      <source>Page</source>
      <translation>ਸਫ਼ਾ</translation>
    </message>
    <message>
      <source>There are conflicts in some options. Please fix them.</source>
      <translation>ਕੁਝ ਚੋਣਾਂ ਆਪਸ ਵਿੱਚ ਟਕਰਾਉਂਦੀਆਂ ਹਨ। ਕਿਰਪਾ ਕਰਕੇ ਇਹਨਾਂ ਨੂੰ ਠੀਕ ਕਰੋ।</translation>
    </message>
    <message>
      <source>Advanced</source>
      <translation>ਤਕਨੀਕੀ</translation>
    </message>
  </context>
  <context>
    <name>QFileSystemModel</name>
    <message>
      <source>Kind</source>
      <translation>ਕਿਸਮ</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>ਨਾਂ</translation>
    </message>
    <message>
      <source>Size</source>
      <translation>ਆਕਾਰ</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>ਕਿਸਮ</translation>
    </message>
    <message>
      <source>My Computer</source>
      <translation>ਮੇਰਾ ਕੰਪਿਊਟਰ</translation>
    </message>
    <message>
      <source>Computer</source>
      <translation>ਕੰਪਿਊਟਰ</translation>
    </message>
    <message>
      <source>Date Modified</source>
      <translation>ਸੋਧ ਦੀ ਮਿਤੀ</translation>
    </message>
  </context>
  <context>
    <name>QPrintDialog</name>
    <message>
      <source>Even Pages</source>
      <translation>ਜਿਸਤ ਸਫ਼ੇ</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>ਪ੍ਰਿੰਟ ਕਰੋ</translation>
    </message>
    <message>
      <source>&amp;Options &lt;&lt;</source>
      <translation>ਚੋਣਾਂ (&amp;O) &lt;&lt;</translation>
    </message>
    <message>
      <source>&amp;Options &gt;&gt;</source>
      <translation>ਚੋਣਾਂ (&amp;O) &gt;&gt;</translation>
    </message>
    <message>
      <source>Left to Right, Top to Bottom</source>
      <translation>ਖੱਬੇ ਤੋਂ ਸੱਜੇ, ਉੱਪਰ ਤੋਂ ਹੇਠਾਂ</translation>
    </message>
    <message>
      <source>Right to Left, Bottom to Top</source>
      <translation>ਸੱਜੇ ਤੋਂ ਖੱਬੇ, ਹੇਠਾਂ ਤੋਂ ਉੱਪਰ</translation>
    </message>
    <message>
      <source>Write PDF file</source>
      <translation>PDF ਫ਼ਾਈਲ ਲਿਖੋ</translation>
    </message>
    <message>
      <source>&amp;Print</source>
      <translation>ਪ੍ਰਿੰਟ ਕਰੋ (&amp;P)</translation>
    </message>
    <message>
      <source>1 (1x1)</source>
      <translation>1 (1x1)</translation>
    </message>
    <message>
      <source>Options 'Pages Per Sheet' and 'Page Set' cannot be used together.
Please turn one of those options off.</source>
      <translation>'ਹਰ ਸ਼ੀਟ ਉੱਤੇ ਸਫ਼ੇ' ਅਤੇ 'ਸਫ਼ਾ ਸਮੂਹ' ਚੋਣਾਂ ਇਕੱਠੀਆਂ ਨਹੀਂ ਵਰਤੀਆਂ ਜਾ ਸਕਦੀਆਂ।
ਕਿਰਪਾ ਕਰਕੇ ਇਹਨਾਂ ਵਿੱਚੋਂ ਇੱਕ ਚੋਣ ਬੰਦ ਕਰੋ।</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to overwrite it?</source>
      <translation>%1 ਪਹਿਲਾਂ ਹੀ ਮੌਜੂਦ ਹੈ।
ਕੀ ਤੁਸੀਂ ਇਸ ਉੱਤੇ ਮੁੜ ਲਿਖਣਾ ਚਾਹੁੰਦੇ ਹੋ?</translation>
    </message>
    <message>
      <source>2 (2x1)</source>
      <translation>2 (2x1)</translation>
    </message>
    <message>
      <source>Left to Right, Bottom to Top</source>
      <translation>ਖੱਬੇ ਤੋਂ ਸੱਜੇ, ਹੇਠਾਂ ਤੋਂ ਉੱਪਰ</translation>
    </message>
    <message>
      <source>4 (2x2)</source>
      <translation>4 (2x2)</translation>
    </message>
    <message>
      <source>Odd Pages</source>
      <translation>ਟਾਂਕ ਸਫ਼ੇ</translation>
    </message>
    <message>
      <source>Local file</source>
      <translation>ਲੋਕਲ ਫ਼ਾਈਲ</translation>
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
      <translation>ਦੋਵੇਂ ਪਾਸੇ ਪ੍ਰਿੰਟਿੰਗ ਦੀਆਂ ਸੈਟਿੰਗਾਂ ਆਪਸ ਵਿੱਚ ਟਕਰਾਉਂਦੀਆਂ ਹਨ। ਕੀ ਤੁਸੀਂ ਇਹਨਾਂ ਨੂੰ ਠੀਕ ਕਰਨਾ ਚਾਹੁੰਦੇ ਹੋ?</translation>
    </message>
    <message>
      <source>Print to File (PDF)</source>
      <translation>ਫ਼ਾਈਲ ਵਿੱਚ ਪ੍ਰਿੰਟ ਕਰੋ (PDF)</translation>
    </message>
    <message>
      <source>Print To File ...</source>
      <translation>ਫ਼ਾਈਲ ਵਿੱਚ ਪ੍ਰਿੰਟ ਕਰੋ ...</translation>
    </message>
    <message>
      <source>Invalid Pages Definition</source>
      <translation>ਸਫ਼ਿਆਂ ਦਾ ਗ਼ਲਤ ਵੇਰਵਾ</translation>
    </message>
    <message>
      <source>%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make sure ranges do not intersect with each other.</source>
      <translation>%1 ਸਹੀ ਰੂਪ ਵਿੱਚ ਨਹੀਂ ਹੈ। ਕਿਰਪਾ ਕਰਕੇ ਰੇਂਜਾਂ ਅਤੇ ਸਫ਼ਿਆਂ ਨੂੰ ਵੱਖ ਕਰਨ ਲਈ ',' ਅਤੇ ਰੇਂਜ ਦੱਸਣ ਲਈ '-' ਵਰਤੋ, ਅਤੇ ਧਿਆਨ ਰੱਖੋ ਕਿ ਰੇਂਜਾਂ ਇੱਕ-ਦੂਜੀ ਨਾਲ ਨਾ ਮਿਲਣ।</translation>
    </message>
    <message>
      <source>9 (3x3)</source>
      <translation>9 (3x3)</translation>
    </message>
    <message>
      <source>Right to Left, Top to Bottom</source>
      <translation>ਸੱਜੇ ਤੋਂ ਖੱਬੇ, ਉੱਪਰ ਤੋਂ ਹੇਠਾਂ</translation>
    </message>
    <message>
      <source>Bottom to Top, Left to Right</source>
      <translation>ਹੇਠਾਂ ਤੋਂ ਉੱਪਰ, ਖੱਬੇ ਤੋਂ ਸੱਜੇ</translation>
    </message>
    <message>
      <source>The 'From' value cannot be greater than the 'To' value.</source>
      <translation>ਪਹਿਲੇ ਸਫ਼ੇ ਦਾ ਨੰਬਰ ਆਖ਼ਰੀ ਸਫ਼ੇ ਦੇ ਨੰਬਰ ਤੋਂ ਵੱਡਾ ਨਹੀਂ ਹੋ ਸਕਦਾ।</translation>
    </message>
    <message>
      <source>All Pages</source>
      <translation>ਸਾਰੇ ਸਫ਼ੇ</translation>
    </message>
    <message>
      <source>Duplex Settings Conflicts</source>
      <translation>ਦੋਵੇਂ ਪਾਸੇ ਪ੍ਰਿੰਟਿੰਗ ਦੀਆਂ ਸੈਟਿੰਗਾਂ ਵਿੱਚ ਟਕਰਾਅ</translation>
    </message>
    <message>
      <source>%1 is a directory.
Please choose a different file name.</source>
      <translation>%1 ਇੱਕ ਫ਼ੋਲਡਰ ਹੈ।
ਕਿਰਪਾ ਕਰਕੇ ਫ਼ਾਈਲ ਦਾ ਕੋਈ ਹੋਰ ਨਾਂ ਚੁਣੋ।</translation>
    </message>
    <message>
      <source>File %1 is not writable.
Please choose a different file name.</source>
      <translation>ਫ਼ਾਈਲ %1 ਵਿੱਚ ਲਿਖਿਆ ਨਹੀਂ ਜਾ ਸਕਦਾ।
ਕਿਰਪਾ ਕਰਕੇ ਫ਼ਾਈਲ ਦਾ ਕੋਈ ਹੋਰ ਨਾਂ ਚੁਣੋ।</translation>
    </message>
    <message>
      <source>Bottom to Top, Right to Left</source>
      <translation>ਹੇਠਾਂ ਤੋਂ ਉੱਪਰ, ਸੱਜੇ ਤੋਂ ਖੱਬੇ</translation>
    </message>
    <message>
      <source>Top to Bottom, Left to Right</source>
      <translation>ਉੱਪਰ ਤੋਂ ਹੇਠਾਂ, ਖੱਬੇ ਤੋਂ ਸੱਜੇ</translation>
    </message>
    <message>
      <source>Top to Bottom, Right to Left</source>
      <translation>ਉੱਪਰ ਤੋਂ ਹੇਠਾਂ, ਸੱਜੇ ਤੋਂ ਖੱਬੇ</translation>
    </message>
  </context>
  <context>
    <name>QMessageBox</name>
    <message>
      <source>Show Details...</source>
      <translation>ਵੇਰਵਾ ਦਿਖਾਓ...</translation>
    </message>
    <message>
      <source>About Qt</source>
      <translation>Qt ਬਾਰੇ</translation>
    </message>
    <message>
      <source>Hide Details...</source>
      <translation>ਵੇਰਵਾ ਲੁਕਾਓ...</translation>
    </message>
    <message>
      <source>&lt;h3&gt;About Qt&lt;/h3&gt;&lt;p&gt;This program uses Qt version %1.&lt;/p&gt;</source>
      <translation>&lt;h3&gt;Qt ਬਾਰੇ&lt;/h3&gt;&lt;p&gt;ਇਹ ਪ੍ਰੋਗਰਾਮ Qt ਦਾ ਵਰਜਨ %1 ਵਰਤਦਾ ਹੈ।&lt;/p&gt;</translation>
    </message>
    <message>
      <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;&lt;p&gt;Qt is available under multiple licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of GNU (L)GPL.&lt;/p&gt;&lt;p&gt;Qt licensed under GNU (L)GPL is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the respective licenses.&lt;/p&gt;&lt;p&gt;Please see &lt;a href="http://%2/"&gt;%2&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href="http://%3/"&gt;%3&lt;/a&gt; for more information.&lt;/p&gt;</source>
      <translation>&lt;p&gt;Qt ਵੱਖ-ਵੱਖ ਪਲੇਟਫ਼ਾਰਮਾਂ ਉੱਤੇ ਚੱਲਣ ਵਾਲੀਆਂ ਐਪਲੀਕੇਸ਼ਨਾਂ ਬਣਾਉਣ ਲਈ ਇੱਕ C++ ਟੂਲਕਿੱਟ ਹੈ।&lt;/p&gt;&lt;p&gt;Qt ਇੱਕੋ ਸੋਰਸ ਕੋਡ ਨਾਲ ਸਾਰੇ ਮੁੱਖ ਡੈਸਕਟਾਪ ਓਪਰੇਟਿੰਗ ਸਿਸਟਮਾਂ ਉੱਤੇ ਚੱਲਣ ਦੀ ਸਹੂਲਤ ਦਿੰਦਾ ਹੈ। ਇਹ ਐਂਬੈੱਡਡ Linux ਅਤੇ ਹੋਰ ਐਂਬੈੱਡਡ ਅਤੇ ਮੋਬਾਈਲ ਓਪਰੇਟਿੰਗ ਸਿਸਟਮਾਂ ਲਈ ਵੀ ਉਪਲਬਧ ਹੈ।&lt;/p&gt;&lt;p&gt;Qt ਸਾਡੇ ਵੱਖ-ਵੱਖ ਵਰਤੋਂਕਾਰਾਂ ਦੀਆਂ ਲੋੜਾਂ ਮੁਤਾਬਕ ਬਣਾਏ ਕਈ ਲਾਇਸੰਸਿੰਗ ਵਿਕਲਪਾਂ ਹੇਠ ਉਪਲਬਧ ਹੈ।&lt;/p&gt;&lt;p&gt;ਜੇ ਤੁਸੀਂ ਆਪਣਾ ਸੋਰਸ ਕੋਡ ਤੀਜੀਆਂ ਧਿਰਾਂ ਨਾਲ ਸਾਂਝਾ ਨਹੀਂ ਕਰਨਾ ਚਾਹੁੰਦੇ, ਜਾਂ GNU (L)GPL ਦੀਆਂ ਸ਼ਰਤਾਂ ਦੀ ਪਾਲਣਾ ਨਹੀਂ ਕਰ ਸਕਦੇ, ਤਾਂ ਮਲਕੀਅਤੀ/ਵਪਾਰਕ ਸਾਫ਼ਟਵੇਅਰ ਬਣਾਉਣ ਲਈ ਸਾਡੇ ਵਪਾਰਕ ਲਾਇਸੰਸ ਸਮਝੌਤੇ ਹੇਠ ਲਾਇਸੰਸ ਲਿਆ Qt ਢੁਕਵਾਂ ਹੈ।&lt;/p&gt;&lt;p&gt;ਜੇ ਤੁਸੀਂ ਸਬੰਧਤ ਲਾਇਸੰਸਾਂ ਦੇ ਨਿਯਮਾਂ ਅਤੇ ਸ਼ਰਤਾਂ ਦੀ ਪਾਲਣਾ ਕਰ ਸਕਦੇ ਹੋ, ਤਾਂ Qt&amp;nbsp;ਐਪਲੀਕੇਸ਼ਨਾਂ ਬਣਾਉਣ ਲਈ GNU (L)GPL ਹੇਠ ਲਾਇਸੰਸ ਲਿਆ Qt ਢੁਕਵਾਂ ਹੈ।&lt;/p&gt;&lt;p&gt;Qt ਲਾਇਸੰਸਿੰਗ ਦੀ ਸੰਖੇਪ ਜਾਣਕਾਰੀ ਲਈ ਕਿਰਪਾ ਕਰਕੇ &lt;a href="http://%2/"&gt;%2&lt;/a&gt; ਦੇਖੋ।&lt;/p&gt;&lt;p&gt;ਕਾਪੀਰਾਈਟ (C) %1 The Qt Company Ltd ਅਤੇ ਹੋਰ ਯੋਗਦਾਨੀ।&lt;/p&gt;&lt;p&gt;Qt ਅਤੇ Qt ਲੋਗੋ The Qt Company Ltd ਦੇ ਟ੍ਰੇਡਮਾਰਕ ਹਨ।&lt;/p&gt;&lt;p&gt;Qt, The Qt Company Ltd ਦਾ ਉਤਪਾਦ ਹੈ, ਜੋ ਓਪਨ ਸੋਰਸ ਪ੍ਰੋਜੈਕਟ ਵਜੋਂ ਵਿਕਸਿਤ ਕੀਤਾ ਗਿਆ ਹੈ। ਹੋਰ ਜਾਣਕਾਰੀ ਲਈ &lt;a href="http://%3/"&gt;%3&lt;/a&gt; ਦੇਖੋ।&lt;/p&gt;</translation>
    </message>
  </context>
  <context>
    <name>QCommandLineParser</name>
    <message>
      <source>Displays help on commandline options.</source>
      <translation>ਕਮਾਂਡ ਲਾਈਨ ਦੀਆਂ ਚੋਣਾਂ ਬਾਰੇ ਮਦਦ ਦਿਖਾਉਂਦਾ ਹੈ।</translation>
    </message>
    <message>
      <source>Displays version information.</source>
      <translation>ਵਰਜਨ ਦੀ ਜਾਣਕਾਰੀ ਦਿਖਾਉਂਦਾ ਹੈ।</translation>
    </message>
    <message>
      <source>Unknown option &apos;%1&apos;.</source>
      <translation>ਅਣਜਾਣ ਚੋਣ &apos;%1&apos;।</translation>
    </message>
    <message>
      <source>Unknown options: %1.</source>
      <translation>ਅਣਜਾਣ ਚੋਣਾਂ: %1।</translation>
    </message>
    <message>
      <source>Missing value after &apos;%1&apos;.</source>
      <translation>&apos;%1&apos; ਤੋਂ ਬਾਅਦ ਮੁੱਲ ਨਹੀਂ ਦਿੱਤਾ ਗਿਆ।</translation>
    </message>
    <message>
      <source>Unexpected value after &apos;%1&apos;.</source>
      <translation>&apos;%1&apos; ਤੋਂ ਬਾਅਦ ਕੋਈ ਮੁੱਲ ਨਹੀਂ ਹੋਣਾ ਚਾਹੀਦਾ।</translation>
    </message>
    <message>
      <source>[options]</source>
      <translation>[ਚੋਣਾਂ]</translation>
    </message>
    <message>
      <source>Usage: %1</source>
      <translation>ਵਰਤੋਂ: %1</translation>
    </message>
    <message>
      <source>Options:</source>
      <translation>ਚੋਣਾਂ:</translation>
    </message>
    <message>
      <source>Arguments:</source>
      <translation>ਆਰਗੂਮੈਂਟ:</translation>
    </message>
  </context>
</TS>
