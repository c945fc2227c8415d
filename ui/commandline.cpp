// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "commandline.h"

#include "birthdetails.h"
#include "buildconfig.h"
#include "documenttarget.h"
#include "printablereport.h"
#include "reportcomposer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextDocument>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

// Only the mode and the message are set; every other field keeps its default, so a refused request
// carries no file, record or output.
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

// Turns a YYYY-MM-DD string into zero-based list positions. For example, "2001-03-09" gives month
// 3 and day 9, so positions 8 and 2 with year text "2001". Returns nullopt and sets error on any
// failure.
std::optional<ListPositions> listPositions(const QString& date, QString& error)
{
    static const QRegularExpression pattern(u"^(\\d{4})-(\\d{2})-(\\d{2})$"_s);
    const QRegularExpressionMatch match = pattern.match(date);
    // A string that does not match the pattern leaves month and day at 0, so it fails the range
    // check below with the same message as an impossible month or day.
    const int month = match.hasMatch() ? match.captured(2).toInt() : 0;
    const int day = match.hasMatch() ? match.captured(3).toInt() : 0;
    if (month < 1 || month > monthNames().size() || day < 1 || day > dayEntries().size()) {
        error = QCoreApplication::translate("CommandLine", "Please enter the birth date as YYYY-MM-DD.");
        return std::nullopt;
    }
    const QStringList years = yearEntries();
    // The year goes through toInt and back so that it is compared as the lists write it, without
    // leading zeros.
    const QString year = QString::number(match.captured(1).toInt());
    if (!years.contains(year)) {
        // The range in the message is the first and last entries of the year list.
        error = QCoreApplication::translate("CommandLine", "The birth year must lie between %1 and %2.")
                    .arg(years.first(), years.last());
        return std::nullopt;
    }
    return ListPositions{day - 1, month - 1, year};
}

} // namespace

CommandLineRequest parseCommandLine(const QStringList& arguments)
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
    parser.addOptions({nameOption, birthDateOption, pdfOption});
    parser.addPositionalArgument(
        u"FILE"_s, QCoreApplication::translate("CommandLine", "A saved reading (.bsr) to open."), u"[FILE]"_s);

    // Unknown options and options missing their value are refused here with the parser's own text,
    // before help or version is looked at.
    if (!parser.parse(arguments))
        return refused(parser.errorText());

    CommandLineRequest request;
    // Help is answered before version and before any check of the other options, so "--help --pdf
    // x" still prints help.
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

    const QStringList files = parser.positionalArguments();
    const bool hasName = parser.isSet(nameOption);
    const bool hasBirthDate = parser.isSet(birthDateOption);
    // The name and the birth date come together or not at all, and --pdf needs them. For example,
    // "--pdf out.pdf" alone is refused with this message.
    if (hasName != hasBirthDate || (parser.isSet(pdfOption) && !hasName))
        return refused(QCoreApplication::translate("CommandLine", "Please give both --name and --birth-date."));
    if (files.size() > 1)
        return refused(QCoreApplication::translate("CommandLine", "Only one saved reading can be opened at a time."));
    // Without reading options the program runs its windows; value(0) gives an empty string when no
    // file was named.
    if (!hasName) {
        request.fileToOpen = files.value(0);
        return request;
    }
    if (!files.isEmpty())
        return refused(QCoreApplication::translate(
            "CommandLine", "A saved reading is opened in the program's windows, not with --name."));

    QString error;
    // The date is checked before the name, so a bad date is reported even when the name is bad
    // too.
    const std::optional<ListPositions> date = listPositions(parser.value(birthDateOption), error);
    if (!date)
        return refused(error);
    // The reading button's own checks on the name as typed, then the record
    // as the button fills it (spaces trimmed from the name).
    const BirthDetailsRefusal refusal =
        CheckBirthDetails(parser.value(nameOption), date->dayPosition, date->monthPosition, date->yearText);
    if (refusal != BirthDetailsRefusal::None)
        return refused(refusalMessage(refusal));
    // The record gets the name as given; the trimming happens inside fillReadingRecord.
    fillReadingRecord(request.record, parser.value(nameOption), date->dayPosition, date->monthPosition, date->yearText);

    request.pdfPath = parser.value(pdfOption);
    // The pdfPath set above stays empty for a text reading.
    request.mode = parser.isSet(pdfOption) ? CommandLineMode::ReadingPdf : CommandLineMode::ReadingText;
    return request;
}

QStringList reportLines(const QTextDocument& report)
{
    // Each picture stands in the plain text as an object replacement character; removing it leaves
    // that picture's line empty but keeps the line count.
    QStringList lines = report.toPlainText().split(u'\n');
    for (QString& line : lines)
        line.remove(QChar::ObjectReplacementCharacter);
    return lines;
}

int writeReading(const CommandLineRequest& request, QString& out, QString& err)
{
    QTextDocument document;
    // A text reading always succeeds. Its lines go to out with one closing newline.
    if (request.mode == CommandLineMode::ReadingText) {
        DocumentTarget target(document);
        ComposeBeadReport(request.record, target);
        out += reportLines(document).join(u'\n') + u'\n';
        return kExitWritten;
    }
    // Any mode other than ReadingText is written as a PDF. A non-empty reason from
    // exportReadingPdf counts as failure and goes to err with kExitNotWritten.
    composePrintableReport(request.record, document);
    const QString reason = exportReadingPdf(request.pdfPath, document);
    if (!reason.isEmpty()) {
        err += QCoreApplication::translate("CommandLine", "The reading was not written: %1").arg(reason) + u'\n';
        return kExitNotWritten;
    }
    return kExitWritten;
}

} // namespace beadstar
