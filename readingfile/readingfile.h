#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace beadstar {

// The saved reading file: one line, EncodeText(SunSign) in Latin-1, then CR LF.
QByteArray serializeReading(const QString& sunSign);

// The sun sign held by the first line of a saved reading, or nothing when the
// bytes do not hold exactly one of the twelve sign names. Takes any prefix of
// the file; everything after the first line break is ignored.
std::optional<QString> parseReading(const QByteArray& bytes);

// Reads a bounded prefix of the file at path. Nothing when path is not a
// readable regular file or does not hold a reading.
std::optional<QString> readReadingFile(const QString& path);

// Writes atomically. An empty text on success, otherwise why it failed, in
// plain words; an existing file is then left exactly as it was.
QString writeReadingFile(const QString& path, const QString& sunSign);

} // namespace beadstar
