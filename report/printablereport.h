// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "core/atomicfile.h"
#include "core/reading.h"
#include "report/readingcontent.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QTextDocument;

namespace beadstar {

// Replaces the content of document with the reading for paper: a title with
// the person's name, date of birth and sun sign, the sign's picture and
// profile as the result window's first tab shows them, then the whole report
// with its pictures, in colours that read on white.
void composePrintableReport(const ReadingContent& content, QTextDocument& document);
// The same for the reading's content; returns the reading's beads.
QList<int> composePrintableReport(const Reading& record, QTextDocument& document);

// The bytes of document as a PDF file; nothing when printing could not start.
QByteArray readingPdf(QTextDocument& doc);

// Writes document as a PDF file through writeFileAtomically: an existing
// file is replaced only once the whole PDF is on disk, a FIFO or a device is
// written into. An empty text on success, otherwise why it failed, in plain
// words; an existing file is then left exactly as it was. fifoReader says
// whether a FIFO nobody reads yet is waited on.
QString exportReadingPdf(const QString& path, QTextDocument& doc, FifoReader fifoReader = FifoReader::Required);

// Writes a reading already encoded in memory (a PDF, a picture) to path in
// one write, atomically, so that a device taking only part of it shows as a
// failure. whyEmpty is the reason given when bytes is empty (the encoding
// failed). An empty text on success, otherwise why it failed.
QString writeWholeReading(const QString& path, const QByteArray& bytes, const QString& whyEmpty,
                          FifoReader fifoReader = FifoReader::Required);

} // namespace beadstar
