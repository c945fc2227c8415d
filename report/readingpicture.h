// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "core/atomicfile.h"
#include "core/reading.h"
#include "report/readingcontent.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

class QTextDocument;

namespace beadstar {

// The reading as one picture, the way readings are passed on in messaging
// apps: as wide as a phone's screen has pixels, and as tall as it needs.
constexpr int kReadingPictureWidth = 1080;
// No text in the picture is smaller: read at kReadingPictureWidth across a
// phone's screen, it is as large as the phone's own body text.
constexpr int kReadingPictureSmallestText = 34;
const QColor kReadingPictureBackground(255, 255, 255);
// The most lines the person's name takes in the picture; a longer name is
// cut with an ellipsis on the last of them.
constexpr int kReadingPictureNameLines = 4;
// No picture is taller, whatever its text: what would lie below is cut off.
// Every reading of the program's own content fits well within it.
constexpr int kReadingPictureMaxHeight = 8000;

// Lays the reading out for the picture: the person's name, birth date and sun
// sign on a coloured band, the sign's picture, the sign's profile as the
// result window's first tab shows it, and the beads recommended with their
// pictures, names, ruling planets, days to wear and mantras. Replaces
// whatever document held. The pictures are drawn at their sharp size, one
// pixel of the drawing to one of the picture.
void composeReadingPicture(const ReadingContent& content, QTextDocument& document);
void composeReadingPicture(const Reading& reading, QTextDocument& document);

// document drawn on kReadingPictureBackground, kReadingPictureWidth pixels
// wide and as tall as its text, up to kReadingPictureMaxHeight.
QImage drawReadingPicture(QTextDocument& document);

// The reading's picture as PNG bytes; empty when it could not be made.
QByteArray readingPng(const Reading& reading);

// Writes the reading's picture as a PNG file through writeFileAtomically,
// with exportReadingPdf's care for an existing file, a FIFO or a device. An
// empty text on success, otherwise why it failed, in plain words.
QString exportReadingPng(const QString& path, const Reading& reading, FifoReader fifoReader = FifoReader::Required);

} // namespace beadstar
