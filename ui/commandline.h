// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "readingrecord.h"

#include <QString>
#include <QStringList>

class QTextDocument;

namespace beadstar {

// Exit codes of the runs that show no window.
constexpr int kExitWritten = 0;
constexpr int kExitNotWritten = 1;
constexpr int kExitRefused = 2;

// What the command line asks for.
enum class CommandLineMode
{
    Windows,     // the program as usual, perhaps opening a saved reading
    Help,        // print output, exit 0
    Version,     // print output, exit 0
    ReadingText, // the reading's report on standard output
    ReadingPdf,  // the printable reading as a PDF file
    Refused,     // print error, exit kExitRefused
};

struct CommandLineRequest
{
    CommandLineMode mode = CommandLineMode::Windows;
    QString fileToOpen;
    ReadingRecord record;
    QString pdfPath;
    QString output; // for Help and Version
    QString error;  // for Refused
};

// Reads the program's arguments, the program's own name first. Needs a
// QCoreApplication for the help text's program name; decides before any
// window system is touched, so that help, version and the readings without
// windows run where there is no display.
CommandLineRequest parseCommandLine(const QStringList& arguments);

// The report box's text, line by line, with each picture's line left empty.
QStringList reportLines(const QTextDocument& report);

// Runs a ReadingText or ReadingPdf request (a QGuiApplication must exist) and
// returns the exit code; what it has to say goes to out or err.
int writeReading(const CommandLineRequest& request, QString& out, QString& err);

} // namespace beadstar
