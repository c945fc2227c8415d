// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "commandline/commandline.h"
#include "commandline/systemdefaults.h"

#include "core/atomicfile.h"
#include "core/birthdetails.h"
#include "core/buildconfig.h"
#include "report/documenttarget.h"
#include "report/printablereport.h"
#include "report/readingcontent.h"
#include "report/readingpicture.h"
#include "report/reportcomposer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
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

// Only mode and error are set; every other field keeps its default, so a Refused request carries
// an empty reading and empty paths.
CommandLineRequest refused(const QString& error)
{
    CommandLineRequest request;
    request.mode = CommandLineMode::Refused;
    request.error = error;
    return request;
}

// The birth date as written, which need not exist yet: the pattern and the
// year range are checked here, the day against its month by the reading
// button's own checks afterwards.
struct EnteredDate
{
    int year = 0;
    int month = 0;
    int day = 0;
};

// Returns the three numbers when the text is exactly four digits, dash, two digits, dash, two
// digits, the month lies within monthNames(), the day within dayEntries() and isBirthYear accepts
// the year; otherwise nullopt, with a translated reason in error. For example "1990-2-05" fails
// the pattern and gets the format message, while "1990-02-31" passes here if dayEntries() has 31
// entries.
std::optional<EnteredDate> enteredDate(const QString& date, QString& error)
{
    // Anchored at the very end: `$` would also take a date followed by a
    // line break.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(u"(\\d{4})-(\\d{2})-(\\d{2})"_s));
    const QRegularExpressionMatch match = pattern.match(date);
    // A text that does not match gives month and day 0, which fail the range test below, so a
    // malformed date and an impossible month or day share one message.
    const int month = match.hasMatch() ? match.captured(2).toInt() : 0;
    const int day = match.hasMatch() ? match.captured(3).toInt() : 0;
    if (month < 1 || month > monthNames().size() || day < 1 || day > dayEntries().size()) {
        error = QCoreApplication::translate("CommandLine", "Please enter the birth date as YYYY-MM-DD.");
        return std::nullopt;
    }
    // Reached only with a match, so the first group is four digits.
    const int year = match.captured(1).toInt();
    if (!isBirthYear(year)) {
        // The bounds in the message are the first and last entries of the year list, so they
        // follow whatever yearEntries() offers.
        const QStringList years = yearEntries();
        error = QCoreApplication::translate("CommandLine", "The birth year must lie between %1 and %2.")
                    .arg(years.first(), years.last());
        return std::nullopt;
    }
    return EnteredDate{year, month, day};
}

} // namespace

// Scans the raw arguments by hand, with no parser: both --language CODE and --language=CODE count,
// and a later one overrides an earlier one. A trailing --language with no value is ignored, and
// --language= gives an empty code.
QString askedLanguage(const QStringList& arguments)
{
    QString asked;
    // Arguments after the program's name, up to a "--" that ends the options.
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != u"--"_s; ++i) {
        // ++i consumes the value, so it is not read again as an option; 11 below is the length of
        // "--language=".
        if (arguments[i] == u"--language"_s && i + 1 < arguments.size())
            asked = arguments[++i];
        else if (arguments[i].startsWith(u"--language="_s))
            asked = arguments[i].sliced(11);
    }
    return asked;
}

CommandLineRequest parseCommandLine(const QStringList& arguments, const QStringList& languages)
{
    QCommandLineParser parser;
    // Qt's own help option would add --help-all, whose list of Qt's options
    // no caller can print through a checked write; the program's windows
    // take those options without being told.
    const QCommandLineOption helpOption(
        {u"h"_s, u"help"_s, u"?"_s},
        QCoreApplication::translate("QCommandLineParser", "Displays help on commandline options."));
    parser.addOption(helpOption);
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
    // Qt lists the options in the help text in the order they are added, so --png comes after
    // --language.
    parser.addOptions({nameOption, birthDateOption, pdfOption, languageOption});
    const QCommandLineOption pngOption(
        u"png"_s, QCoreApplication::translate("CommandLine", "Write the reading as a PNG picture to share."),
        u"FILE"_s);
    parser.addOption(pngOption);
    parser.addPositionalArgument(
        u"FILE"_s, QCoreApplication::translate("CommandLine", "A saved reading (.bsr) to open."), u"[FILE]"_s);

    // parse, unlike process, neither prints nor exits on an unknown option or a missing value, so
    // those become a Refused request carrying Qt's error text.
    if (!parser.parse(arguments))
        return refused(parser.errorText());

    CommandLineRequest request;
    // Help is checked before version and before every other check, so --help together with a bad
    // date still prints the help.
    if (parser.isSet(helpOption)) {
        request.mode = CommandLineMode::Help;
        request.output = parser.helpText();
        return request;
    }
    if (parser.isSet(versionOption)) {
        request.mode = CommandLineMode::Version;
        // BEADSTAR_VERSION is joined to the literal at compile time, so it must expand to a string
        // literal.
        request.output = u"beadstar " BEADSTAR_VERSION "\n"_s;
        return request;
    }

    if (parser.isSet(languageOption)) {
        request.languageCode = parser.value(languageOption);
        // English is always accepted although languages does not list it; the refusal names en
        // first, then the given codes.
        if (request.languageCode != u"en" && !languages.contains(request.languageCode))
            return refused(QCoreApplication::translate("CommandLine", "Beadstar does not speak \"%1\"; it speaks %2.")
                               .arg(request.languageCode, (QStringList{u"en"_s} + languages).join(u", "_s)));
    }

    const QStringList files = parser.positionalArguments();
    const bool hasName = parser.isSet(nameOption);
    const bool hasBirthDate = parser.isSet(birthDateOption);
    // Refuses a name without a date, a date without a name, and --pdf or --png without both; for
    // example "--pdf out.pdf" alone is refused here, before the file count is looked at.
    if (hasName != hasBirthDate || ((parser.isSet(pdfOption) || parser.isSet(pngOption)) && !hasName))
        return refused(QCoreApplication::translate("CommandLine", "Please give both --name and --birth-date."));
    if (files.size() > 1)
        return refused(QCoreApplication::translate("CommandLine", "Only one saved reading can be opened at a time."));
    // Without a name the request stays in Windows mode; files.value(0) gives an empty path when no
    // file was given.
    if (!hasName) {
        request.fileToOpen = files.value(0);
        return request;
    }
    if (!files.isEmpty())
        return refused(QCoreApplication::translate(
            "CommandLine", "A saved reading is opened in the program's windows, not with --name."));

    QString error;
    // The date is checked before the name, so a bad date is reported even when the name is also
    // too long.
    const std::optional<EnteredDate> date = enteredDate(parser.value(birthDateOption), error);
    if (!date)
        return refused(error);
    // The name box takes no more; a longer name would only make every form
    // of the reading longer.
    if (parser.value(nameOption).trimmed().size() > kMaxNameLength)
        return refused(
            QCoreApplication::translate("CommandLine", "The name may have at most %1 characters.").arg(kMaxNameLength));
    // The reading button's own checks on the name as typed, then the reading
    // as the button fills it (spaces trimmed from the name).
    const BirthDetailsRefusal refusal = checkBirthDetails(parser.value(nameOption), date->year, date->month, date->day);
    // The length test above counts the name after trimming, while checkBirthDetails gets it as
    // typed; any result but None is refused with refusalMessage's text.
    if (refusal != BirthDetailsRefusal::None)
        return refused(refusalMessage(refusal));
    // Built only after checkBirthDetails accepted the numbers, so the QDate here is one it let
    // through.
    request.reading = readingFrom(parser.value(nameOption), QDate(date->year, date->month, date->day));

    request.pdfPath = parser.value(pdfOption);
    // value() is empty both when --pdf is absent and when it was given with nothing after it;
    // isSet tells the two apart.
    if (parser.isSet(pdfOption) && request.pdfPath.isEmpty())
        return refused(QCoreApplication::translate("CommandLine",
                                                   "Please give a file name after --pdf, or - for standard output."));
    // Set before the PNG checks; a valid --png then overrides it, and --png together with --pdf is
    // refused.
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

// Empty fields are skipped rather than left as blank lines, so a reading without a sun sign gets
// two lines plus the blank one.
QStringList readingHeader(const ReadingContent& content)
{
    QStringList lines;
    for (const QString& line : {content.personName, content.birthDateLine, content.sunSignLine}) {
        if (!line.isEmpty())
            lines << line;
    }
    // A blank line, as between the printed reading's title and its body.
    lines << QString();
    return lines;
}

// The plain text holds U+FFFC where an image sits; removing it leaves that line empty while
// keeping the document's line count.
QStringList reportLines(const QTextDocument& report)
{
    QStringList lines = report.toPlainText().split(u'\n');
    for (QString& line : lines)
        line.remove(QChar::ObjectReplacementCharacter);
    return lines;
}

namespace {

// For "-" the picture is rendered into memory and handed to writeOutput, which also closes out;
// for a path, exportReadingPng writes the file, returns an empty string on success, and out is
// left open. Every failure adds one line to err.
int writeReadingPicture(const CommandLineRequest& request, int out, QString& err)
{
    const auto notWritten = [&err](const QString& reason) {
        err += QCoreApplication::translate("CommandLine", "The reading was not written: %1").arg(reason) + u'\n';
        return kExitNotWritten;
    };
    if (request.pngPath == u"-"_s) {
        const QByteArray png = readingPng(request.reading);
        // An empty result is taken as a drawing failure, and nothing is written to out.
        if (png.isEmpty())
            return notWritten(
                QCoreApplication::translate("ReadingPicture", "the reading could not be drawn as a picture"));
        return writeOutput(out, png, err);
    }
    // A FIFO named on the command line is waited on, as a shell's `>` would.
    const QString reason = exportReadingPng(request.pngPath, request.reading, FifoReader::AwaitedIfMissing);
    return reason.isEmpty() ? kExitWritten : notWritten(reason);
}

} // namespace

// Any mode other than ReadingText and ReadingPng is handled as ReadingPdf, so callers pass only
// the three reading modes.
int writeReading(const CommandLineRequest& request, int out, QString& err)
{
    QTextDocument document;
    if (request.mode == CommandLineMode::ReadingText) {
        DocumentTarget target(document);
        composeReport(request.reading, target);
        // Header and report lines are joined with line breaks, and one more is added at the end;
        // the header's blank entry gives the empty line between them.
        return writeOutput(
            out, (readingHeader(readingContent(request.reading)) + reportLines(document)).join(u'\n').toUtf8() + '\n',
            err);
    }
    if (request.mode == CommandLineMode::ReadingPng)
        return writeReadingPicture(request, out, err);
    // Composed once for both PDF branches: kept in memory for "-", or exported to the named path.
    composePrintableReport(request.reading, document);
    if (request.pdfPath == u"-"_s) {
        const QByteArray pdf = readingPdf(document);
        // An empty PDF counts as a layout failure, and nothing reaches out.
        if (!pdf.isEmpty())
            return writeOutput(out, pdf, err);
        err += QCoreApplication::translate("CommandLine", "The reading was not written: %1")
                   .arg(QCoreApplication::translate("PrintableReport", "the reading could not be laid out as PDF")) +
               u'\n';
        return kExitNotWritten;
    }
    const QString reason = exportReadingPdf(request.pdfPath, document, FifoReader::AwaitedIfMissing);
    if (!reason.isEmpty()) {
        err += QCoreApplication::translate("CommandLine", "The reading was not written: %1").arg(reason) + u'\n';
        return kExitNotWritten;
    }
    return kExitWritten;
}

int writeOutput(int out, QByteArrayView bytes, QString& err)
{
    // The result is used as an errno value, 0 for success. The descriptor is closed in every case,
    // but a close failure replaces the result only when the write succeeded, so the first error is
    // kept; an EINTR from close is not reported.
    int error = writeToDescriptor(out, bytes);
    // Some file systems report a failed write only when the file is closed.
    if (::close(out) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error == 0)
        return kExitWritten;
    // EPIPE still returns kExitNotWritten; only the message is left out.
    if (error != EPIPE) {
        err += QCoreApplication::translate("CommandLine", "Standard output could not be written: %1.")
                   .arg(writeFailureReason(error)) +
               u'\n';
    }
    return kExitNotWritten;
}

namespace {

QString displayMessage(const QString& reason)
{
    return QCoreApplication::translate("CommandLine",
                                       "Cannot show the windows: %1; without a display, beadstar --name NAME "
                                       "--birth-date YYYY-MM-DD prints a reading as text, with --pdf FILE added "
                                       "writes it as a PDF file, and with --png FILE added as a picture.")
               .arg(reason) +
           u'\n';
}

} // namespace

// For QT_QPA_PLATFORM="wayland-egl:foo;xcb" both kinds are needed, and either DISPLAY or a Wayland
// variable being set is enough. A list that names any other platform, such as "xcb;offscreen",
// yields no message at all.
QString missingDisplayMessage(const QProcessEnvironment& environment)
{
    // Qt takes a list of platforms to try, each perhaps with options after
    // a colon; left to itself, it tries xcb or wayland.
    QStringList platforms;
    // section keeps the part before the first colon, and empty entries between semicolons are
    // skipped.
    for (const QString& entry : environment.value(u"QT_QPA_PLATFORM"_s).split(u';', Qt::SkipEmptyParts))
        platforms << entry.section(u':', 0, 0).trimmed();
    // An unset or empty QT_QPA_PLATFORM falls back to the plugins Qt would try by itself.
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
    // A Wayland connection counts when either WAYLAND_DISPLAY or WAYLAND_SOCKET is set.
    const bool hasWayland =
        !environment.value(u"WAYLAND_DISPLAY"_s).isEmpty() || !environment.value(u"WAYLAND_SOCKET"_s).isEmpty();
    if ((needsX && hasX) || (needsWayland && hasWayland))
        return {};
    // Reached only when every listed platform is xcb or wayland and none of the needed variables
    // is set.
    if (needsX && needsWayland)
        return displayMessage(QCoreApplication::translate("CommandLine", "neither DISPLAY nor WAYLAND_DISPLAY is set"));
    return displayMessage(
        QCoreApplication::translate("CommandLine", "%1 is not set").arg(needsX ? u"DISPLAY"_s : u"WAYLAND_DISPLAY"_s));
}

QString unreachableDisplayMessage()
{
    return displayMessage(QCoreApplication::translate("CommandLine", "no display could be reached"));
}

// Changes this process's environment, so it affects only what reads these variables after it runs.
void ignoreRelativeXdgFolders()
{
    for (const char* name :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
        // An empty value is not an absolute path, so a variable set to nothing is removed too.
        if (qEnvironmentVariableIsSet(name) && !QDir::isAbsolutePath(qEnvironmentVariable(name)))
            qunsetenv(name);
    }
    for (const char* name : {"XDG_CONFIG_DIRS", "XDG_DATA_DIRS"}) {
        if (!qEnvironmentVariableIsSet(name))
            continue;
        // Relative and empty entries are dropped and the rest keep their order:
        // "/etc/xdg:conf:/opt/xdg" becomes "/etc/xdg:/opt/xdg".
        QStringList absolute = qEnvironmentVariable(name).split(u':', Qt::SkipEmptyParts);
        absolute.removeIf([](const QString& folder) { return !QDir::isAbsolutePath(folder); });
        // A list left with no absolute entry is unset rather than set to an empty value.
        if (absolute.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(absolute.join(u':')));
    }
}

QString homeFolder(const QProcessEnvironment& environment)
{
    const QString home = environment.value(u"HOME"_s);
    // An empty HOME is treated like an unset one and falls through to accountHomeFolder.
    if (!home.isEmpty())
        return home;
    // Without it, Qt would take the root of the file system for the home.
    return accountHomeFolder();
}

} // namespace beadstar
