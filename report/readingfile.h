#pragma once

#include "desktop.h"
#include "readingrecord.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace beadstar {

// The saved reading file: one line, EncodeText(SunSign) in Latin-1, then CR LF.
QByteArray SerializeReading(const QString& sunSign);

// The sun sign held by the first line of a saved reading, or nothing when the
// bytes do not hold exactly one of the twelve sign names. Takes any prefix of
// the file; everything after the first line break is ignored.
std::optional<QString> ParseReading(const QByteArray& bytes);

// Reads a bounded prefix of the file at path. Nothing when path is not a
// readable regular file or does not hold a reading.
std::optional<QString> ReadReadingFile(const QString& path);

// Writes atomically. An empty text on success, otherwise why it failed, in
// plain words; an existing file is then left exactly as it was.
QString WriteReadingFile(const QString& path, const QString& sunSign);

FileDialogRequest SaveReadingDialog();
FileDialogRequest OpenReadingDialog();

// The save sequence of the result window: asks for a file through the desktop
// and writes the reading's sun sign. Reports a failure in a message box.
// True when the file was written.
bool SaveReading(Desktop& desktop, const ReadingRecord& record);

// The open sequence of the main window: asks for a file, checks and reads it.
// True when record.SunSign was replaced and the reading is to be shown;
// false when the user cancelled or the file was refused (with a message), in
// which case the record is unchanged.
bool OpenReading(Desktop& desktop, ReadingRecord& record);

} // namespace beadstar
