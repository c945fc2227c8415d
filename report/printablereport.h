#pragma once

#include "desktop.h"
#include "readingrecord.h"

#include <QList>
#include <QString>

class QTextDocument;

namespace beadstar {

// Replaces the content of document with the reading for paper: a title with
// the person's name, date of birth and sun sign, then the whole report with
// its pictures, in colours that read on white. Returns the reading's beads.
QList<int> ComposePrintableReport(const ReadingRecord& record, QTextDocument& document);

// Writes document as a PDF file, atomically. An empty text on success,
// otherwise why it failed, in plain words; an existing file is then left
// exactly as it was.
QString ExportReadingPdf(const QString& path, QTextDocument& doc);

FileDialogRequest ExportPdfDialog();

// The export sequence of the result window: asks for a file name through the
// desktop and writes the reading there as a PDF. Reports a failure in a
// message box. True when the file was written.
bool ExportReading(Desktop& desktop, const ReadingRecord& record);

} // namespace beadstar
