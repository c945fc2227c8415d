#pragma once

#include "readingrecord.h"

#include <QList>
#include <QString>

class QTextDocument;

namespace beadstar {

// Replaces the content of document with the reading for paper: a title with
// the person's name, date of birth and sun sign, then the whole report with
// its pictures, in colours that read on white. Returns the reading's beads.
QList<int> composePrintableReport(const ReadingRecord& record, QTextDocument& document);

// Writes document as a PDF file, atomically. An empty text on success,
// otherwise why it failed, in plain words; an existing file is then left
// exactly as it was.
QString exportReadingPdf(const QString& path, QTextDocument& doc);

} // namespace beadstar
