// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "core/reading.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>

namespace beadstar {

// A saved reading restores a name of at most this many UTF-16 code units.
// Real names are far shorter; the cap keeps the file, and the part of it
// that is read, small (see kReadingFileBytes) whatever was typed.
constexpr qsizetype kMaxSavedNameLength = 1000;

// No file this program writes is longer: a 13-byte sign line, a name of
// kMaxSavedNameLength code units at 9 encoded bytes each at worst (3 UTF-8
// bytes, each as %XX) with its key and line break, and the 23-byte date line
// come to 9,043 bytes. The rest is room for lines a later version may add.
constexpr qsizetype kReadingFileBytes = 16 * 1024;

// The person a reading was made for, as a saved reading carries them.
struct SavedPerson
{
    QString name;
    QDate birthDate;

    friend bool operator==(const SavedPerson&, const SavedPerson&) = default;
};

// What a saved reading holds: the sun sign and, in files written since the
// name and birth date were added, the person. docs/saved-reading-format.md
// describes the bytes.
struct SavedReading
{
    Sign sunSign = Sign::Aries;
    std::optional<SavedPerson> person;

    friend bool operator==(const SavedReading&, const SavedReading&) = default;
};

// What saving the reading writes. The person is left out when the reading
// does not hold one that opening the file would restore (a reading opened
// from an older file, a name over the cap), so a saved file never says more
// than it can give back.
SavedReading savedReadingOf(const Reading& reading);

// The reading a saved reading gives back: its sign, and its person where it
// has one; without one, name and birth date are empty as at a fresh start.
Reading readingOf(const SavedReading& saved);

// The first line is encodeText of the sign's key in Latin-1 then CR LF, exactly as
// older copies write and read it; the person follows as key=value lines.
QByteArray serializeReading(const SavedReading& reading);

// Nothing when the first line does not hold exactly one of the twelve sign
// names; otherwise the sign, with the person only when the lines after the
// first are whole and carry a name and a real birth date of that sign.
// Takes any prefix of the file.
std::optional<SavedReading> parseReading(const QByteArray& bytes);

// Reads a bounded prefix of the file at path. Nothing when path is not a
// readable regular file or does not hold a reading.
std::optional<SavedReading> readReadingFile(const QString& path);

// Writes atomically. An empty text on success, otherwise why it failed, in
// plain words; an existing file is then left exactly as it was.
QString writeReadingFile(const QString& path, const SavedReading& reading);

} // namespace beadstar
