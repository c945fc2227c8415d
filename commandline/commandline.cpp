// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "commandline/commandline.h"
#include "commandline/systemdefaults.h"

#include "core/atomicfile.h"
#include "core/birthdetails.h"
#include "core/buildconfig.h"
#include "report/documenttarget.h"
#include "report/printablereport.h"
#include "report/readingpicture.h"
#include "report/reportcomposer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTextDocument>

#include <cerrno>
#include <optional>

#include <unistd.h> // close(); mingw-w64 has it too

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

CommandLineRequest refused(const QString& error)
{
    CommandLineRequest request;
    request.mode = CommandLineMode::Refused;
    request.error = error;
    return request;
}

// The birth date as the main window's three lists would hold it. The lists
// only offer what the pattern and the year range allow; the day is checked
// against its month by the reading button's own checks afterwards.
struct ListPositions
{
    int dayPosition = 0;
    int monthPosition = 0;
    QString yearText;
};

std::optional<ListPositions> listPositions(const QString& date, QString& error)
{
    // Anchored at the very end: `$` would also take a date followed by a
    // line break.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(u"(\\d{4})-(\\d{2})-(\\d{2})"_s));
    const QRegularExpressionMatch match = pattern.match(date);
    const int month = match.hasMatch() ? match.captured(2).toInt() : 0;
    const int day = match.hasMatch() ? match.captured(3).toInt() : 0;
    if (month < 1 || month > monthNames().size() || day < 1 || day > dayEntries().size()) {
        error = QCoreApplication::translate("CommandLine", "Please enter the birth date as YYYY-MM-DD.");
        return std::nullopt;
    }
    const QStringList years = yearEntries();
    const QString year = QString::number(match.captured(1).toInt());
    if (!years.contains(year)) {
        error = QCoreApplication::translate("CommandLine", "The birth year must lie between %1 and %2.")
                    .arg(years.first(), years.last());
        return std::nullopt;
    }
    return ListPositions{day - 1, month - 1, year};
}

} // namespace

CommandLineRequest parseCommandLine(const QStringList& arguments, const QStringList& languages)
{
    QCommandLineParser parser;
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption nameOption(u"name"_s, QCoreApplication::translate("CommandLine", "The person's name."),
                                        u"NAME"_s);
    const QCommandLineOption birthDateOption(
        u"birth-date"_s, QCoreApplication::translate("CommandLine", "The birth date, as YYYY-MM-DD."), u"YYYY-MM-DD"_s);
    const QCommandLineOption pdfOption(
        u"pdf"_s, QCoreApplication::translate("CommandLine", "Write the reading as a PDF file instead of text."),
        u"FILE"_s);
    const QCommandLineOption languageOption(
        u"language"_s,
        QCoreApplication::translate("CommandLine", "The language of the reading and the windows: %1.")
            .arg((QStringList{u"en"_s} + languages).join(u", "_s)),
        u"CODE"_s);
    parser.addOptions({nameOption, birthDateOption, pdfOption, languageOption});
    const QCommandLineOption pngOption(
        u"png"_s, QCoreApplication::translate("CommandLine", "Write the reading as a PNG picture to share."),
        u"FILE"_s);
    parser.addOption(pngOption);
    parser.addPositionalArgument(
        u"FILE"_s, QCoreApplication::translate("CommandLine", "A saved reading (.bsr) to open."), u"[FILE]"_s);

    if (!parser.parse(arguments))
        return refused(parser.errorText());

    CommandLineRequest request;
    if (parser.isSet(helpOption)) {
        request.mode = CommandLineMode::Help;
        request.output = parser.helpText();
        return request;
    }
    if (parser.isSet(versionOption)) {
        request.mode = CommandLineMode::Version;
        request.output = u"beadstar " BEADSTAR_VERSION "\n"_s;
        return request;
    }

    if (parser.isSet(languageOption)) {
        request.languageCode = parser.value(languageOption);
        if (request.languageCode != u"en" && !languages.contains(request.languageCode))
            return refused(QCoreApplication::translate("CommandLine", "Beadstar does not speak \"%1\"; it speaks %2.")
                               .arg(request.languageCode, (QStringList{u"en"_s} + languages).join(u", "_s)));
    }

    const QStringList files = parser.positionalArguments();
    const bool hasName = parser.isSet(nameOption);
    const bool hasBirthDate = parser.isSet(birthDateOption);
    if (hasName != hasBirthDate || ((parser.isSet(pdfOption) || parser.isSet(pngOption)) && !hasName))
        return refused(QCoreApplication::translate("CommandLine", "Please give both --name and --birth-date."));
    if (files.size() > 1)
        return refused(QCoreApplication::translate("CommandLine", "Only one saved reading can be opened at a time."));
    if (!hasName) {
        request.fileToOpen = files.value(0);
        return request;
    }
    if (!files.isEmpty())
        return refused(QCoreApplication::translate(
            "CommandLine", "A saved reading is opened in the program's windows, not with --name."));

    QString error;
    const std::optional<ListPositions> date = listPositions(parser.value(birthDateOption), error);
    if (!date)
        return refused(error);
    // The reading button's own checks on the name as typed, then the reading
    // as the button fills it (spaces trimmed from the name).
    const BirthDetailsRefusal refusal =
        checkBirthDetails(parser.value(nameOption), date->dayPosition, date->monthPosition, date->yearText);
    if (refusal != BirthDetailsRefusal::None)
        return refused(refusalMessage(refusal));
    request.reading = readingFrom(parser.value(nameOption), date->dayPosition, date->monthPosition, date->yearText);

    request.pdfPath = parser.value(pdfOption);
    if (parser.isSet(pdfOption) && request.pdfPath.isEmpty())
        return refused(QCoreApplication::translate("CommandLine",
                                                   "Please give a file name after --pdf, or - for standard output."));
    request.mode = parser.isSet(pdfOption) ? CommandLineMode::ReadingPdf : CommandLineMode::ReadingText;
    if (parser.isSet(pngOption)) {
        if (parser.isSet(pdfOption))
            return refused(QCoreApplication::translate("CommandLine", "Please give either --pdf or --png, not both."));
        request.pngPath = parser.value(pngOption);
        if (request.pngPath.isEmpty())
            return refused(QCoreApplication::translate(
                "CommandLine", "Please give a file name after --png, or - for standard output."));
        request.mode = CommandLineMode::ReadingPng;
    }
    return request;
}

QStringList reportLines(const QTextDocument& report)
{
    QStringList lines = report.toPlainText().split(u'\n');
    for (QString& line : lines)
        line.remove(QChar::ObjectReplacementCharacter);
    return lines;
}

namespace {

int writeReadingPicture(const CommandLineRequest& request, int out, QString& err)
{
    const auto notWritten = [&err](const QString& reason) {
        err += QCoreApplication::translate("CommandLine", "The reading was not written: %1").arg(reason) + u'\n';
        return kExitNotWritten;
    };
    if (request.pngPath == u"-"_s) {
        const QByteArray png = readingPng(request.reading);
        if (png.isEmpty())
            return notWritten(
                QCoreApplication::translate("ReadingPicture", "the reading could not be drawn as a picture"));
        return writeOutput(out, png, err);
    }
    const QString reason = exportReadingPng(request.pngPath, request.reading);
    return reason.isEmpty() ? kExitWritten : notWritten(reason);
}

} // namespace

int writeReading(const CommandLineRequest& request, int out, QString& err)
{
    QTextDocument document;
    if (request.mode == CommandLineMode::ReadingText) {
        DocumentTarget target(document);
        composeReport(request.reading, target);
        return writeOutput(out, (reportLines(document).join(u'\n') + u'\n').toUtf8(), err);
    }
    if (request.mode == CommandLineMode::ReadingPng)
        return writeReadingPicture(request, out, err);
    composePrintableReport(request.reading, document);
    if (request.pdfPath == u"-"_s) {
        const QByteArray pdf = readingPdf(document);
        if (!pdf.isEmpty())
            return writeOutput(out, pdf, err);
        err += QCoreApplication::translate("CommandLine", "The reading was not written: %1")
                   .arg(QCoreApplication::translate("PrintableReport", "the reading could not be laid out as PDF")) +
               u'\n';
        return kExitNotWritten;
    }
    const QString reason = exportReadingPdf(request.pdfPath, document);
    if (!reason.isEmpty()) {
        err += QCoreApplication::translate("CommandLine", "The reading was not written: %1").arg(reason) + u'\n';
        return kExitNotWritten;
    }
    return kExitWritten;
}

int writeOutput(int out, QByteArrayView bytes, QString& err)
{
    int error = writeToDescriptor(out, bytes);
    // Some file systems report a failed write only when the file is closed.
    if (::close(out) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error == 0)
        return kExitWritten;
    if (error != EPIPE) {
        err += QCoreApplication::translate("CommandLine", "Standard output could not be written: %1.")
                   .arg(qt_error_string(error)) +
               u'\n';
    }
    return kExitNotWritten;
}

namespace {

QString displayMessage(const QString& reason)
{
    return QCoreApplication::translate("CommandLine",
                                       "Cannot show the windows: %1; without a display, beadstar --name NAME "
                                       "--birth-date YYYY-MM-DD prints a reading as text, and with --pdf FILE "
                                       "added writes it as a PDF file.")
               .arg(reason) +
           u'\n';
}

} // namespace

QString missingDisplayMessage(const QProcessEnvironment& environment)
{
    // Qt takes a list of platforms to try, each perhaps with options after
    // a colon; left to itself, it tries xcb or wayland.
    QStringList platforms;
    for (const QString& entry : environment.value(u"QT_QPA_PLATFORM"_s).split(u';', Qt::SkipEmptyParts))
        platforms << entry.section(u':', 0, 0).trimmed();
    if (platforms.isEmpty())
        platforms = defaultWindowSystemPlugins();
    bool needsX = false;
    bool needsWayland = false;
    for (const QString& platform : std::as_const(platforms)) {
        if (platform == u"xcb"_s)
            needsX = true;
        else if (platform.startsWith(u"wayland"_s))
            needsWayland = true;
        else
            return {}; // offscreen, vnc, a framebuffer: no display server needed
    }
    const bool hasX = !environment.value(u"DISPLAY"_s).isEmpty();
    const bool hasWayland =
        !environment.value(u"WAYLAND_DISPLAY"_s).isEmpty() || !environment.value(u"WAYLAND_SOCKET"_s).isEmpty();
    if ((needsX && hasX) || (needsWayland && hasWayland))
        return {};
    if (needsX && needsWayland)
        return displayMessage(QCoreApplication::translate("CommandLine", "neither DISPLAY nor WAYLAND_DISPLAY is set"));
    return displayMessage(
        QCoreApplication::translate("CommandLine", "%1 is not set").arg(needsX ? u"DISPLAY"_s : u"WAYLAND_DISPLAY"_s));
}

QString unreachableDisplayMessage()
{
    return displayMessage(QCoreApplication::translate("CommandLine", "no display could be reached"));
}

QString homeFolder(const QProcessEnvironment& environment)
{
    const QString home = environment.value(u"HOME"_s);
    if (!home.isEmpty())
        return home;
    // Without it, Qt would take the root of the file system for the home.
    return accountHomeFolder();
}

} // namespace beadstar
