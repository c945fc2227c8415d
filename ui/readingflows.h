// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "core/reading.h"
#include "platform/desktop.h"

#include <QString>

#include <functional>
#include <optional>

namespace beadstar {

FileDialogRequest saveReadingDialog();
FileDialogRequest openReadingDialog();
FileDialogRequest exportPdfDialog();

// Asks for a path through the desktop and writes there. write returns an empty
// text on success, otherwise why it failed; a failure is reported in a
// message box that opens with failureText. True when the file was written,
// false when the user cancelled or writing failed.
bool writeToChosenFile(Desktop& desktop, const FileDialogRequest& request, const QString& failureText,
                       const std::function<QString(const QString& path)>& write);

// Save on the result window: the reading's sun sign, name and birth date into
// a saved reading.
bool saveReading(Desktop& desktop, const Reading& reading);

// Open on the main window: asks for a file, checks and reads it. The saved
// reading, to be shown (name and birth date as a fresh start has them when
// the file does not carry them); nothing when the user cancelled or the file
// was refused (with a message).
std::optional<Reading> openReading(Desktop& desktop);
// The checks and the reading of Open for a path already chosen.
std::optional<Reading> openReadingFile(Desktop& desktop, const QString& path);

// Export as PDF on the result window: the printable reading as a PDF file.
bool exportReading(Desktop& desktop, const Reading& reading);

} // namespace beadstar
