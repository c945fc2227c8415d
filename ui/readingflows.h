// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "core/reading.h"
#include "platform/desktop.h"

#include <QString>

#include <functional>
#include <optional>

namespace beadstar {

class FileHistory;

FileDialogRequest saveReadingDialog();
FileDialogRequest openReadingDialog();
FileDialogRequest exportPdfDialog();
FileDialogRequest exportPictureDialog();

// Asks for a path through the desktop and writes there. write returns an empty
// text on success, otherwise why it failed; a failure is reported in a
// message box that opens with failureText. The path written, or an empty
// text when the user cancelled or writing failed.
QString writeToChosenFile(Desktop& desktop, const FileDialogRequest& request, const QString& failureText,
                          const std::function<QString(const QString& path)>& write);

// The flows below take the program's file history where there is one: the
// dialogs then start in the folder last used for their kind of file, which
// they remember, and a saved reading opened or saved goes to the top of the
// recent readings. Save and the exports propose the reading's
// proposedFileName in that folder.

// Save on the result window: the reading's sun sign, name and birth date into
// a saved reading. True when it was written.
bool saveReading(Desktop& desktop, const Reading& reading, FileHistory* history = nullptr);

// Open on the main window: asks for a file, checks and reads it. The saved
// reading, to be shown (name and birth date as a fresh start has them when
// the file does not carry them); nothing when the user cancelled or the file
// was refused (with a message).
std::optional<Reading> openReading(Desktop& desktop, FileHistory* history = nullptr);
// The checks and the reading of Open for a path already chosen.
std::optional<Reading> openReadingFile(Desktop& desktop, const QString& path, FileHistory* history = nullptr);

// Export as PDF on the result window: the printable reading as a PDF file.
bool exportReading(Desktop& desktop, const Reading& reading, FileHistory* history = nullptr);

// Export as Picture on the result window: the reading as a PNG picture.
bool exportReadingPicture(Desktop& desktop, const Reading& reading, FileHistory* history = nullptr);

} // namespace beadstar
