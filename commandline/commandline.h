// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "core/reading.h"
#include "report/readingcontent.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

class QProcessEnvironment;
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
    ReadingPdf,  // the printable reading as a PDF file, or on standard output
    ReadingPng,  // the reading's picture as a PNG file, or on standard output
    Refused,     // print error, exit kExitRefused
};

struct CommandLineRequest
{
    CommandLineMode mode = CommandLineMode::Windows;
    QString fileToOpen;
    Reading reading;
    QString pdfPath; // "-" for standard output
    QString pngPath; // "-" for standard output
    // The language asked for with --language: "en" or one the program
    // speaks; empty for the one the settings or the desktop choose.
    QString languageCode;
    QString output; // for Help and Version
    QString error;  // for Refused
};

// The language asked for with --language among the program's arguments
// (its own name first), read before anything else so that every text of the
// run, help and refusals included, is in that language; empty when none is.
QString askedLanguage(const QStringList& arguments);

// Reads the program's arguments, the program's own name first. Needs a
// QCoreApplication for the help text's program name; decides before any
// window system is touched, so that help, version and the readings without
// windows run where there is no display.
// languages are the codes the program speaks besides English.
CommandLineRequest parseCommandLine(const QStringList& arguments, const QStringList& languages = {});

// The lines the text reading starts with, as the printed reading's title
// does: the name, the birth date and the Western sun sign (those the reading
// has), then a blank line.
QStringList readingHeader(const ReadingContent& content);

// The report box's text, line by line, with each picture's line left empty.
QStringList reportLines(const QTextDocument& report);

// Runs a ReadingText, ReadingPdf or ReadingPng request (a QGuiApplication
// must exist): the text, or the PDF or PNG asked for as "-", goes to the
// descriptor out through
// writeOutput. Returns the exit code; why the reading was not written goes
// to err.
int writeReading(const CommandLineRequest& request, int out, QString& err);

// Writes bytes to the descriptor out and closes it, so that a failure that
// only shows on closing counts too. Returns kExitWritten, or kExitNotWritten
// with why in err. A pipe whose reader has gone away (`| head -1`) is no
// fault worth a word: err then stays empty.
int writeOutput(int out, QByteArrayView bytes, QString& err);

// One sentence for standard error when the windows cannot be shown because
// the environment names no display that the window system plugin would use
// (QT_QPA_PLATFORM unset or xcb or wayland, and DISPLAY or WAYLAND_DISPLAY
// missing); otherwise nothing. Asks only the environment, so that it can be
// asked before any window system is loaded.
QString missingDisplayMessage(const QProcessEnvironment& environment);

// The same sentence for a display that is named but could not be reached.
QString unreachableDisplayMessage();

// Drops the XDG folder variables (XDG_CONFIG_HOME, XDG_RUNTIME_DIR …) that
// are not absolute paths from this process's environment, and the relative
// entries of XDG_CONFIG_DIRS and XDG_DATA_DIRS, as the XDG rules say: a
// relative one would put the settings under the folder the program was
// started in.
void ignoreRelativeXdgFolders();

// The folder settings go under: HOME when it is set and not empty, otherwise
// the account's home from the password database; nothing when neither
// names one.
QString homeFolder(const QProcessEnvironment& environment);

} // namespace beadstar
