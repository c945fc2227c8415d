// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "commandline/commandline.h"
#include "common/devicefiles.h"
#include "common/pdftools.h"
#include "common/signs.h"
#include "common/testfiles.h"
#include "core/birthdetails.h"
#include "core/buildconfig.h"
#include "core/reading.h"
#include "core/signtable.h"
#include "language/translations.h"
#include "report/documenttarget.h"
#include "report/reportcomposer.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <optional>

#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

// Lets std::optional<Reading> be a QTest data column, so a row can carry either no reading or the
// reading its text must show.
Q_DECLARE_METATYPE(std::optional<beadstar::Reading>)

namespace beadstar {

namespace {

// Stands for the row's own empty folder in the arguments.
const QString kFolder = u"@FOLDER@"_s;

// The English first words of the report box: the text a reading run's output is expected to start
// with, and the Content text whose translation a language row must find in the output.
const QString kReportStart = u"Benefits of Rudraksh"_s;

// The first line of the help text.
QString usageLine()
{
    // Built from the executable's name given at build time; shouldAnswerCommandLine compares a
    // row's stdoutStart with this line to tell a help run from the others.
    return u"Usage: "_s + QStringLiteral(BEADSTAR_EXECUTABLE) + u" [options] [FILE]\n"_s;
}

std::optional<Reading> reading(const QString& name, QDate birthDate, const QString& sign)
{
    return Reading{name, birthDate, testing::signNamed(sign)};
}

QStringList readingArguments(const QString& name, const QString& birthDate)
{
    // The order a person would type: the name, then the birth date, each after its own option.
    return {u"--name"_s, name, u"--birth-date"_s, birthDate};
}

// Every entry of folder itself, files and folders, sorted.
QStringList entriesOf(const QString& folder)
{
    // Hidden and system entries are included so a leftover temporary file, FIFO or device in the
    // folder shows up; sorting by name makes two listings comparable as lists.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The environment of a run: no display of any kind and nothing chosen for
// the program, so that it has to pick a platform that needs none by itself.
// Settings and the single-copy lock would land in the empty home folder.
QProcessEnvironment childEnvironment(const QString& home)
{
    // The test's own environment is the starting point; only the display variables, the chosen
    // platform and the session type are taken out.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s, u"XDG_SESSION_TYPE"_s})
        environment.remove(name);
    // HOME, the configuration folder and the runtime folder all point into the temporary home, so
    // any file the run writes there is found by filesUnder(home).
    environment.insert(u"HOME"_s, home);
    environment.insert(u"XDG_CONFIG_HOME"_s, home + u"/config"_s);
    environment.insert(u"XDG_RUNTIME_DIR"_s, home);
    return environment;
}

// Applies entries to environment: NAME=value sets a variable, a bare NAME
// removes it.
void applyEnvironment(QProcessEnvironment& environment, const QStringList& entries)
{
    for (const QString& entry : entries) {
        // Only the first '=' splits an entry: "TMPDIR=/a=b" sets TMPDIR to "/a=b", "DISPLAY=" sets
        // DISPLAY to an empty value, and "XDG_RUNTIME_DIR" alone removes it.
        const qsizetype equals = entry.indexOf(u'=');
        if (equals < 0)
            environment.remove(entry);
        else
            environment.insert(entry.left(equals), entry.mid(equals + 1));
    }
}

// Every file below folder, as paths relative to it.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    // Walks all subfolders but lists only files, so an empty folder left behind does not appear;
    // entriesOf shows those.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    return files;
}

} // namespace

// Runs the real program with the arguments a person would type, where there
// is no display: help, version, a reading as text or as PDF, and every
// refusal with its message and exit code.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldAnswerCommandLine_data();
    void shouldAnswerCommandLine();
    void shouldWriteEveryByteOrSayWhy_data();
    void shouldWriteEveryByteOrSayWhy();
    void shouldWriteThePicture_data();
    void shouldWriteThePicture();
    void shouldTellWhenNoDisplayIsNamed_data();
    void shouldTellWhenNoDisplayIsNamed();
    void shouldFindTheHomeFolder_data();
    void shouldFindTheHomeFolder();
    void shouldSpeakTheLanguageAskedFor_data();
    void shouldSpeakTheLanguageAskedFor();
    void shouldIgnoreRelativeXdgFolders();

private:
    // The report's text for record as the report box holds it, each
    // picture's line left empty; pictures counts those lines.
    static QStringList reportBoxLines(const Reading& record, int& pictures);
};

// The report is composed in this process, into a QTextDocument through the same target type the
// program uses, so the expected text follows whatever the composer writes.
QStringList CommandLineTest::reportBoxLines(const Reading& record, int& pictures)
{
    QTextDocument report;
    DocumentTarget target(report);
    composeReport(record, target);
    // Each picture shows in the plain text as a line holding only the object replacement
    // character; such lines are counted and blanked, since the text output leaves a picture's line
    // empty.
    QStringList lines = report.toPlainText().split(u'\n');
    pictures = 0;
    for (QString& line : lines) {
        if (line == QString(QChar::ObjectReplacementCharacter)) {
            line.clear();
            ++pictures;
        }
    }
    return lines;
}

void CommandLineTest::shouldAnswerCommandLine_data()
{
    // Each row runs the program once; stderrText and stdoutStart are compared as prefixes, the
    // reading as whole text.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stdoutStart");
    QTest::addColumn<QString>("stderrText");             // its only line, or nothing
    QTest::addColumn<std::optional<Reading>>("reading"); // the reading printed as text
    QTest::addColumn<int>("pictures");                   // picture lines in that text
    QTest::addColumn<QString>("pdf");                    // the PDF written, relative to the folder

    // The messages shared by several rows, compared exactly with their closing line breaks.
    const QString usage = usageLine();
    const std::optional<Reading> none;
    const QString bothNeeded = u"Please give both --name and --birth-date.\n"_s;
    const QString badDate = u"Please enter the birth date as YYYY-MM-DD.\n"_s;
    const QString badYear = u"The birth year must lie between 1900 and 2050.\n"_s;

    // Help and version end with exit code 0 and nothing on standard error.
    QTest::newRow("help") << QStringList{u"--help"_s} << 0 << usage << QString() << none << 0 << QString();
    QTest::newRow("version") << QStringList{u"--version"_s} << 0 << u"beadstar " BEADSTAR_VERSION "\n"_s << QString()
                             << none << 0 << QString();

    // The last column in a reading row counts the picture lines in the report: one for a sign with
    // one bead, two for a sign with two.
    QTest::newRow("one bead: Gemini") << readingArguments(u"Ravi Kumar"_s, u"1995-06-02"_s) << 0 << kReportStart
                                      << QString() << reading(u"Ravi Kumar"_s, QDate(1995, 6, 2), u"Gemini"_s) << 1
                                      << QString();
    // Spaces at the ends of the name are dropped while the double space inside it stays in the
    // reading.
    QTest::newRow("two beads: Leo, name trimmed")
        << readingArguments(u"  Asha  Verma "_s, u"1991-08-09"_s) << 0 << kReportStart << QString()
        << reading(u"Asha  Verma"_s, QDate(1991, 8, 9), u"Leo"_s) << 2 << QString();
    // This row and the next take a sign's first day and the day before it, so each side of the
    // sign boundary is checked.
    QTest::newRow("cut-off day: Aries") << readingArguments(u"Mira"_s, u"2000-03-21"_s) << 0 << kReportStart
                                        << QString() << reading(u"Mira"_s, QDate(2000, 3, 21), u"Aries"_s) << 1
                                        << QString();
    QTest::newRow("day before: Pisces") << readingArguments(u"Mira"_s, u"2000-03-20"_s) << 0 << kReportStart
                                        << QString() << reading(u"Mira"_s, QDate(2000, 3, 20), u"Pisces"_s) << 1
                                        << QString();
    QTest::newRow("leap day") << readingArguments(u"Ada"_s, u"2000-02-29"_s) << 0 << kReportStart << QString()
                              << reading(u"Ada"_s, QDate(2000, 2, 29), u"Pisces"_s) << 1 << QString();

    // The reading button takes a name of spaces, and the reading then has
    // an empty name; the command line does the same.
    QTest::newRow("name of spaces") << readingArguments(u"   "_s, u"2000-01-01"_s) << 0 << kReportStart << QString()
                                    << reading(QString(), QDate(2000, 1, 1), u"Capricorn"_s) << 2 << QString();
    // From here on the rows show the exit codes: 2 for refused input, 1 for a write that failed, 0
    // for success.
    QTest::newRow("empty name") << readingArguments(QString(), u"2000-01-01"_s) << 2 << QString()
                                << u"Please Enter Your Name\n"_s << none << 0 << QString();
    // The refusals are compared character for character, spaces before the exclamation mark
    // included, so each row holds the text exactly as the program prints it.
    QTest::newRow("29 February, no leap year") << readingArguments(u"Ada"_s, u"2001-02-29"_s) << 2 << QString()
                                               << u"Please Enter Correct Date Or Month!\n"_s << none << 0 << QString();
    QTest::newRow("29 February 1900") << readingArguments(u"Ada"_s, u"1900-02-29"_s) << 2 << QString()
                                      << u"Please Enter Correct Date Or Month!\n"_s << none << 0 << QString();
    QTest::newRow("31 April") << readingArguments(u"Ada"_s, u"2000-04-31"_s) << 2 << QString()
                              << u"Please Enter Correct Date Or Month !\n"_s << none << 0 << QString();
    // The year range is checked apart from the date's form and has its own message, on both sides
    // of the range.
    QTest::newRow("year before the list")
        << readingArguments(u"Ada"_s, u"1899-12-31"_s) << 2 << QString() << badYear << none << 0 << QString();
    QTest::newRow("year after the list") << readingArguments(u"Ada"_s, u"2051-01-01"_s) << 2 << QString() << badYear
                                         << none << 0 << QString();
    // A month or day out of range, a single-digit month, a word, or a date followed by a line
    // break are all refused as a date of the wrong form.
    QTest::newRow("month 13") << readingArguments(u"Ada"_s, u"2000-13-01"_s) << 2 << QString() << badDate << none << 0
                              << QString();
    QTest::newRow("day 32") << readingArguments(u"Ada"_s, u"2000-01-32"_s) << 2 << QString() << badDate << none << 0
                            << QString();
    QTest::newRow("single-digit month") << readingArguments(u"Ada"_s, u"2000-1-05"_s) << 2 << QString() << badDate
                                        << none << 0 << QString();
    QTest::newRow("not a date") << readingArguments(u"Ada"_s, u"yesterday"_s) << 2 << QString() << badDate << none << 0
                                << QString();
    QTest::newRow("date and a line break")
        << readingArguments(u"Ada"_s, u"2000-01-05\n"_s) << 2 << QString() << badDate << none << 0 << QString();
    QTest::newRow("unknown option") << QStringList{u"--colour"_s} << 2 << QString() << u"Unknown option 'colour'.\n"_s
                                    << none << 0 << QString();
    // Either reading option alone is refused, and so is --pdf without both of them.
    QTest::newRow("name alone") << QStringList{u"--name"_s, u"Ada"_s} << 2 << QString() << bothNeeded << none << 0
                                << QString();
    QTest::newRow("birth date alone") << QStringList{u"--birth-date"_s, u"2000-01-01"_s} << 2 << QString() << bothNeeded
                                      << none << 0 << QString();
    QTest::newRow("pdf alone") << QStringList{u"--pdf"_s, kFolder + u"/Ada.pdf"_s} << 2 << QString() << bothNeeded
                               << none << 0 << QString();

    // A PDF row expects nothing on standard output; the written file and its words are checked
    // further down.
    QTest::newRow("pdf") << readingArguments(u"Asha Verma"_s, u"1991-08-09"_s) +
                                QStringList{u"--pdf"_s, kFolder + u"/Asha.pdf"_s}
                         << 0 << QString() << QString() << none << 0 << u"Asha.pdf"_s;
    QTest::newRow("pdf without a file name")
        << readingArguments(u"Asha Verma"_s, u"1991-08-09"_s) + QStringList{u"--pdf"_s, QString()} << 2 << QString()
        << u"Please give a file name after --pdf, or - for standard output.\n"_s << none << 0 << QString();
    // Nothing named "-" is left in the folder the program runs in.
    QTest::newRow("pdf on standard output")
        << readingArguments(u"Asha Verma"_s, u"1991-08-09"_s) + QStringList{u"--pdf"_s, u"-"_s} << 0 << u"%PDF-"_s
        << QString() << none << 0 << QString();
    // A name of exactly kMaxNameLength characters is read; one character more is refused with the
    // limit's message.
    const QString longestName(kMaxNameLength, u'n');
    QTest::newRow("longest name") << readingArguments(longestName, u"1991-08-09"_s) << 0 << kReportStart << QString()
                                  << reading(longestName, QDate(1991, 8, 9), u"Leo"_s) << 2 << QString();
    QTest::newRow("name too long") << readingArguments(longestName + u'n', u"1991-08-09"_s) << 2 << QString()
                                   << u"The name may have at most 100 characters.\n"_s << none << 0 << QString();
    // Refused at once rather than laid out over hundreds of megabytes.
    QTest::newRow("name of 120,000 letters")
        << readingArguments(QString(120000, u'n'), u"1991-08-09"_s) + QStringList{u"--png"_s, u"-"_s} << 2 << QString()
        << u"The name may have at most 100 characters.\n"_s << none << 0 << QString();
    // Qt's list of its own options is not offered, so not taken either.
    QTest::newRow("help-all") << QStringList{u"--help-all"_s} << 2 << QString() << u"Unknown option 'help-all'.\n"_s
                              << none << 0 << QString();
    // A target in a folder that does not exist fails the write: exit 1, and the error names why
    // after a fixed prefix.
    QTest::newRow("pdf into a missing folder")
        << readingArguments(u"Asha Verma"_s, u"1991-08-09"_s) + QStringList{u"--pdf"_s, kFolder + u"/gone/Asha.pdf"_s}
        << 1 << QString() << u"The reading was not written: "_s << none << 0 << QString();
}

void CommandLineTest::shouldAnswerCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, stdoutStart);
    QFETCH(QString, stderrText);
    QFETCH(std::optional<Reading>, reading);
    QFETCH(int, pictures);
    QFETCH(QString, pdf);
    if (!pdf.isEmpty())
        QSKIP_WITHOUT_POPPLER();

    // The program runs in one empty folder and keeps its home in another, so each can be checked
    // apart for files left behind.
    QTemporaryDir folder;
    QTemporaryDir home;
    QVERIFY(folder.isValid() && home.isValid());
    // The placeholder in the arguments becomes this row's own folder.
    arguments.replaceInStrings(kFolder, folder.path());

    QProcess program;
    program.setProcessEnvironment(childEnvironment(home.path()));
    program.setWorkingDirectory(folder.path());
    program.start(QStringLiteral(BEADSTAR_EXECUTABLE), arguments);
    QVERIFY(program.waitForFinished(60000));
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // Standard error must start with the expected text and hold exactly one line break; an empty
    // expectation allows no line break at all.
    QVERIFY2(err.startsWith(stderrText), qPrintable(err));
    QCOMPARE(err.count(u'\n'), stderrText.isEmpty() ? 0 : 1);
    // A reading's text is compared whole below.
    if (!reading)
        QVERIFY2(out.startsWith(stdoutStart), qPrintable(out.left(200)));
    // A refusal or a failed write prints nothing on standard output.
    if (exitCode != 0)
        QCOMPARE(out, QString());
    QCOMPARE(program.exitCode(), exitCode);
    // No run leaves a file under its home, settings and lock included.
    QCOMPARE(filesUnder(home.path()), QStringList());

    // A help run must list each option's help text and must not offer Qt's --help-all.
    if (stdoutStart == usageLine()) {
        for (const QString& help :
             {u"The person's name."_s, u"The birth date, as YYYY-MM-DD."_s,
              u"Write the reading as a PDF file instead of text."_s, u"Write the reading as a PNG picture to share."_s,
              u"A saved reading (.bsr) to open."_s})
            QVERIFY2(out.contains(help), qPrintable(help));
        QVERIFY2(!out.contains(u"--help-all"_s), qPrintable(out));
    }

    if (reading) {
        // The last line break is dropped before splitting, so the list has no empty element at its
        // end.
        QVERIFY(out.endsWith(u'\n'));
        const QStringList lines = out.chopped(1).split(u'\n');
        int shownPictures = 0;
        // The printed reading's title lines first, then the report box's.
        QStringList expected;
        // The title lines come first: the name only when it is not empty, then the birth date and
        // the sun sign, then a blank line.
        if (!reading->personName.isEmpty())
            expected << reading->personName;
        const QDate born = reading->birthDate.value();
        // Month names come from the C locale, so the expected date line is in English whatever
        // locale the test runs under.
        expected
            << u"Date of Birth: %1 %2, %3"_s.arg(QLocale::c().monthName(born.month())).arg(born.day()).arg(born.year())
            << u"Sun Sign: "_s + signKey(reading->sunSign) << QString();
        // The rest of the output must be the report box's text line by line, and it must hold as
        // many pictures as the row says.
        expected += reportBoxLines(*reading, shownPictures);
        QCOMPARE(shownPictures, pictures);
        QCOMPARE(lines.size(), expected.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            QCOMPARE(lines[i], expected[i]);
        // The report's input details always carry a Name line, even for an empty name, where it is
        // "Name: " alone.
        QVERIFY(lines.contains(u"Name: "_s + reading->personName));
    }

    if (!pdf.isEmpty()) {
        // The folder then holds the PDF and nothing else.
        QCOMPARE(filesUnder(folder.path()), QStringList{pdf});
        // The page text is reduced to words joined by single spaces, so line breaks and spacing in
        // the PDF do not matter; the bead title is matched without regard to case.
        const QString text = testing::wordsOf(testing::pageText(folder.filePath(pdf))).join(u' ');
        const QStringList shown = {u"Asha Verma Date of Birth: August 9, 1991 Sun Sign: Leo Sign: Leo Element: Fire"_s,
                                   u"Name: Asha Verma"_s, u"RUDRAKSHA"_s};
        for (const QString& words : shown)
            QVERIFY2(text.contains(words, Qt::CaseInsensitive), qPrintable(words));
    } else {
        // A refused or failed write leaves nothing behind, not even a
        // temporary file.
        QCOMPARE(filesUnder(folder.path()), QStringList());
    }
}

namespace {

// Where the program's standard output goes.
enum class Output
{
    Pipe,           // read by the test
    Closed,         // started with it closed, as `>&-` does
    ReaderGone,     // a pipe whose reader has gone away, as after `| head -1`
    FullDevice,     // a device that is always full, made in the folder
    FullFileSystem, // a file on a file system with no byte left
    SizeLimited,    // a file, with the program's file-size limit at 1000 bytes
};

// What stands at the folder's reading.pdf before the run.
enum class Existing
{
    Nothing,
    Fifo,
    NullDevice,
    FullDevice,
    OldFile, // a regular file with an older reading
};

// The content of the older file; it must be unchanged after any run that failed to replace it.
const QByteArray kOlderReading = "an older reading\n";

} // namespace

} // namespace beadstar

// Both enums are registered so they can be QTest data columns.
Q_DECLARE_METATYPE(beadstar::Output)
Q_DECLARE_METATYPE(beadstar::Existing)

namespace beadstar {

void CommandLineTest::shouldWriteEveryByteOrSayWhy_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment"); // NAME=value to set, NAME alone to remove
    QTest::addColumn<Output>("output");
    QTest::addColumn<Existing>("existing");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stderrText"); // all of it, or its end after Qt's own warnings
    QTest::addColumn<bool>("afterQtWarnings");
    QTest::addColumn<QByteArray>("deliveredStart"); // what standard output or the FIFO received
    QTest::addColumn<QStringList>("newEntries");    // in the folder

    // Every row targets the same folder name, reading.pdf, so the Existing setups apply to PDF and
    // PNG rows alike.
    const QStringList asha = readingArguments(u"Asha Verma"_s, u"1991-08-09"_s);
    const QStringList toTarget{u"--pdf"_s, kFolder + u"/reading.pdf"_s};
    // A full device and a full file system give the same message on standard output, which must
    // then be the whole of standard error.
    const QString full = u"Standard output could not be written: No space left on device.\n"_s;
    const QByteArray pdf = "%PDF-";
    // The start of a text reading: the three title lines, a blank line, and the report's first
    // line.
    const QByteArray text = "Asha Verma\nDate of Birth: August 9, 1991\nSun Sign: Leo\n\nBenefits of Rudraksh\n";
    const QStringList none;
    // The refusal a windowed run gives without a display: the reason, then the ways to get a
    // reading without one.
    const auto display = [](const QString& reason) {
        return u"Cannot show the windows: "_s + reason +
               u"; without a display, beadstar --name NAME --birth-date YYYY-MM-DD prints a reading as text, with "
               u"--pdf FILE added writes it as a PDF file, and with --png FILE added as a picture.\n"_s;
    };

    QTest::newRow("text onto a full device")
        << asha << none << Output::FullDevice << Existing::Nothing << 1 << full << false << QByteArray() << none;
    QTest::newRow("text onto a full file system")
        << asha << none << Output::FullFileSystem << Existing::Nothing << 1 << full << false << QByteArray() << none;
    QTest::newRow("text with standard output closed")
        << asha << none << Output::Closed << Existing::Nothing << 1
        << u"Standard output could not be written: Bad file descriptor.\n"_s << false << QByteArray() << none;
    // When the pipe's reader is gone the run still ends with exit 1, but nothing at all is written
    // on standard error.
    QTest::newRow("text into a pipe closed early")
        << asha << none << Output::ReaderGone << Existing::Nothing << 1 << QString() << false << QByteArray() << none;
    QTest::newRow("version onto a full device") << QStringList{u"--version"_s} << none << Output::FullDevice
                                                << Existing::Nothing << 1 << full << false << QByteArray() << none;

    QTest::newRow("pdf on standard output") << asha + QStringList{u"--pdf"_s, u"-"_s} << none << Output::Pipe
                                            << Existing::Nothing << 0 << QString() << false << pdf << none;
    QTest::newRow("pdf on standard output, full device")
        << asha + QStringList{u"--pdf"_s, u"-"_s} << none << Output::FullDevice << Existing::Nothing << 1 << full
        << false << QByteArray() << none;
    // The name of the program's own standard output, as /dev/stdout is.
    QTest::newRow("pdf on standard output by its name")
        << asha + QStringList{u"--pdf"_s, u"/proc/self/fd/1"_s} << none << Output::Pipe << Existing::Nothing << 0
        << QString() << false << pdf << none;
    // The PDF goes through the FIFO to the test's reader, and the FIFO stays a FIFO afterwards.
    QTest::newRow("pdf into a FIFO") << asha + toTarget << none << Output::Pipe << Existing::Fifo << 0 << QString()
                                     << false << pdf << none;
    // A device that takes every byte counts as a successful write; nothing comes back on standard
    // output.
    QTest::newRow("pdf into a device that takes every byte")
        << asha + toTarget << none << Output::Pipe << Existing::NullDevice << 0 << QString() << false << QByteArray()
        << none;
    // A full device as target fails with its path in the message, and the device is left in place.
    QTest::newRow("pdf into a full device") << asha + toTarget << none << Output::Pipe << Existing::FullDevice << 1
                                            << u"The reading was not written: The file "_s + kFolder +
                                                   u"/reading.pdf could not be written: No space left on device.\n"_s
                                            << false << QByteArray() << none;
    // The picture takes the same care; the target keeps its name.
    const QStringList pictureToTarget{u"--png"_s, kFolder + u"/reading.pdf"_s};
    // The first six bytes of the PNG file signature.
    const QByteArray png = "\x89PNG\r\n";
    QTest::newRow("png on standard output") << asha + QStringList{u"--png"_s, u"-"_s} << none << Output::Pipe
                                            << Existing::Nothing << 0 << QString() << false << png << none;
    QTest::newRow("png on standard output, full device")
        << asha + QStringList{u"--png"_s, u"-"_s} << none << Output::FullDevice << Existing::Nothing << 1 << full
        << false << QByteArray() << none;
    QTest::newRow("png on standard output by its name")
        << asha + QStringList{u"--png"_s, u"/proc/self/fd/1"_s} << none << Output::Pipe << Existing::Nothing << 0
        << QString() << false << png << none;
    QTest::newRow("png into a FIFO") << asha + pictureToTarget << none << Output::Pipe << Existing::Fifo << 0
                                     << QString() << false << png << none;
    QTest::newRow("png into a full device")
        << asha + pictureToTarget << none << Output::Pipe << Existing::FullDevice << 1
        << u"The reading was not written: The file "_s + kFolder +
               u"/reading.pdf could not be written: No space left on device.\n"_s
        << false << QByteArray() << none;

    // A file-size limit fails the write, which is said; nothing is cut.
    const QString tooLarge = u"The reading was not written: The file "_s + kFolder +
                             u"/reading.pdf could not be written: File too large.\n"_s;
    // Standard output goes to this file in the folder, so it is the one new entry those rows
    // expect.
    const QStringList outFile{u"out.txt"_s};
    QTest::newRow("text beyond the file-size limit")
        << asha << none << Output::SizeLimited << Existing::Nothing << 1
        << u"Standard output could not be written: File too large.\n"_s << false << QByteArray() << outFile;
    // The older file must read the same after the failed write, as checked below.
    QTest::newRow("pdf beyond the file-size limit, over an older file")
        << asha + toTarget << none << Output::SizeLimited << Existing::OldFile << 1 << tooLarge << false << QByteArray()
        << outFile;
    QTest::newRow("png beyond the file-size limit, into a new file")
        << asha + pictureToTarget << none << Output::SizeLimited << Existing::Nothing << 1 << tooLarge << false
        << QByteArray() << outFile;

    // Laying a reading out needs no display, whatever platform is named.
    QTest::newRow("text with X11 chosen and no display")
        << asha << QStringList{u"QT_QPA_PLATFORM=xcb"_s} << Output::Pipe << Existing::Nothing << 0 << QString() << false
        << text << none;
    QTest::newRow("pdf with Wayland chosen and no display")
        << asha + QStringList{u"--pdf"_s, u"-"_s} << QStringList{u"QT_QPA_PLATFORM=wayland"_s} << Output::Pipe
        << Existing::Nothing << 0 << QString() << false << pdf << none;
    QTest::newRow("png with X11 chosen, only an unreachable display")
        << asha + QStringList{u"--png"_s, u"-"_s} << QStringList{u"QT_QPA_PLATFORM=xcb"_s, u"DISPLAY=:199"_s}
        << Output::Pipe << Existing::Nothing << 0 << QString() << false << png << none;

    // Qt would warn about the missing runtime folder and make one in the
    // temporary folder; Devanagari would bring a warning per font size.
    const QStringList noRuntimeFolder{u"XDG_RUNTIME_DIR"_s, u"TMPDIR="_s + kFolder};
    QTest::newRow("text without a runtime folder")
        << asha << noRuntimeFolder << Output::Pipe << Existing::Nothing << 0 << QString() << false << text << none;
    // Hindi text with no runtime folder must leave standard error empty and the folder holding
    // only the PDF.
    QTest::newRow("Hindi pdf without a runtime folder")
        << asha + QStringList{u"--pdf"_s, kFolder + u"/Asha.pdf"_s} << noRuntimeFolder + QStringList{u"LANGUAGE=hi"_s}
        << Output::Pipe << Existing::Nothing << 0 << QString() << false << QByteArray() << QStringList{u"Asha.pdf"_s};

    QTest::newRow("windows without a display")
        << QStringList() << none << Output::Pipe << Existing::Nothing << 1
        << display(u"neither DISPLAY nor WAYLAND_DISPLAY is set"_s) << false << QByteArray() << none;
    // The saved reading's file does not exist, and the run still ends with the display refusal
    // rather than a complaint about the file.
    QTest::newRow("saved reading without a display")
        << QStringList{kFolder + u"/leo.bsr"_s} << none << Output::Pipe << Existing::Nothing << 1
        << display(u"neither DISPLAY nor WAYLAND_DISPLAY is set"_s) << false << QByteArray() << none;
    QTest::newRow("X11 chosen, only Wayland named")
        << QStringList() << QStringList{u"QT_QPA_PLATFORM=xcb"_s, u"WAYLAND_DISPLAY=wayland-0"_s} << Output::Pipe
        << Existing::Nothing << 1 << display(u"DISPLAY is not set"_s) << false << QByteArray() << none;
    // Qt's own warnings say which plugin failed; the last word is ours.
    QTest::newRow("display named but not reached")
        << QStringList() << QStringList{u"DISPLAY=:199"_s} << Output::Pipe << Existing::Nothing << 1
        << display(u"no display could be reached"_s) << true << QByteArray() << none;
}

void CommandLineTest::shouldWriteEveryByteOrSayWhy()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(Output, output);
    QFETCH(Existing, existing);
    QFETCH(int, exitCode);
    QFETCH(QString, stderrText);
    QFETCH(bool, afterQtWarnings);
    QFETCH(QByteArray, deliveredStart);
    QFETCH(QStringList, newEntries);

    QTemporaryDir folder;
    QTemporaryDir home;
    QVERIFY(folder.isValid() && home.isValid());
    arguments.replaceInStrings(kFolder, folder.path());
    environment.replaceInStrings(kFolder, folder.path());
    stderrText.replace(kFolder, folder.path());

    // The path each Existing case prepares, and the one every PDF and PNG row writes.
    const QString target = folder.filePath(u"reading.pdf"_s);
    // -1 means no FIFO reader; it stays so for every case but the FIFO.
    int fifoReader = -1;
    switch (existing) {
    case Existing::Nothing:
        break;
    case Existing::Fifo:
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
        // Never blocks, and a FIFO replaced by a file reads as empty.
        fifoReader = testing::openFifoReader(target);
        QVERIFY(fifoReader >= 0);
        break;
    case Existing::NullDevice:
    case Existing::FullDevice:
        // Making a device file may need rights the test lacks, and then the row is skipped rather
        // than failed.
        if (!testing::makeCharacterDevice(target, existing == Existing::NullDevice ? testing::kNullDevice
                                                                                   : testing::kFullDevice))
            QSKIP("Device files cannot be made or opened here");
        break;
    case Existing::OldFile:
        QVERIFY(testing::writeAll(target, kOlderReading));
        break;
    }

    QProcess program;
    QProcessEnvironment childEnv = childEnvironment(home.path());
    applyEnvironment(childEnv, environment);
    program.setProcessEnvironment(childEnv);
    program.setWorkingDirectory(folder.path());

    // Made only for the full file system row.
    std::optional<testing::SmallFileSystem> small;
    int goneReaderPipe[2] = {-1, -1};
    switch (output) {
    case Output::Pipe:
        break;
    case Output::Closed:
        // The child process modifier runs in the child only, so the test's own standard output
        // stays open.
        program.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
        break;
    case Output::ReaderGone:
        // The read end is closed at once, so the pipe has no reader from the start; dup2 gives the
        // child a descriptor 1 without close-on-exec.
        QCOMPARE(::pipe2(goneReaderPipe, O_CLOEXEC), 0);
        ::close(goneReaderPipe[0]);
        program.setChildProcessModifier([writer = goneReaderPipe[1]] { ::dup2(writer, STDOUT_FILENO); });
        break;
    case Output::FullDevice:
        if (!testing::makeCharacterDevice(folder.filePath(u"full"_s), testing::kFullDevice))
            QSKIP("Device files cannot be made or opened here");
        // The device is made before entriesBefore is taken, so it does not count as a new entry;
        // the same holds for the FIFO, the old file and the small mount.
        program.setStandardOutputFile(folder.filePath(u"full"_s));
        break;
    case Output::FullFileSystem:
        small.emplace(folder.filePath(u"small"_s));
        if (!small->mounted())
            QSKIP("Only root may mount a small file system");
        QVERIFY(small->fill());
        program.setStandardOutputFile(folder.filePath(u"small/out.txt"_s));
        break;
    case Output::SizeLimited:
        program.setStandardOutputFile(folder.filePath(u"out.txt"_s));
        program.setChildProcessModifier([] {
            // Only the soft limit is lowered, to 1000 bytes, and only in the child; the hard limit
            // is kept as it was.
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 1000;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        break;
    }
    // Taken after every prepared entry is in place, so the comparison at the end sees only what
    // the run added.
    const QStringList entriesBefore = entriesOf(folder.path());

    program.start(QStringLiteral(BEADSTAR_EXECUTABLE), arguments);
    const bool started = program.waitForStarted(60000);
    // The test's copy of the write end is closed once the child has started, so the child's
    // descriptor 1 is left as the pipe's only writer.
    if (goneReaderPipe[1] >= 0)
        ::close(goneReaderPipe[1]);
    QVERIFY(started);
    // The FIFO holds less than a PDF: read while the program writes.
    QByteArray delivered;
    QElapsedTimer running;
    running.start();
    // Waits in steps of 50 milliseconds, draining the FIFO each time so a full FIFO never stalls
    // the writer, and kills the program after 60 seconds.
    while (!program.waitForFinished(50)) {
        if (fifoReader >= 0)
            delivered += testing::drain(fifoReader);
        if (running.elapsed() > 60000) {
            program.kill();
            QFAIL("The program did not end");
        }
    }
    // A last drain after the program has ended picks up what it wrote in its final moments.
    if (fifoReader >= 0) {
        delivered += testing::drain(fifoReader);
        ::close(fifoReader);
    } else {
        // For output to a file or a device nothing comes through QProcess, so delivered is empty
        // in those rows.
        delivered = program.readAllStandardOutput();
    }
    const QString err = QString::fromUtf8(program.readAllStandardError());

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    if (afterQtWarnings)
        QVERIFY2(err.endsWith(stderrText), qPrintable(err));
    else
        QCOMPARE(err, stderrText);
    QCOMPARE(program.exitCode(), exitCode);
    QVERIFY2(delivered.startsWith(deliveredStart), delivered.left(40).constData());
    // An empty deliveredStart matches anything as a prefix, so here it means that nothing at all
    // may have arrived.
    if (deliveredStart.isEmpty())
        QCOMPARE(delivered, QByteArray());

    // What was written into stays what it was.
    switch (existing) {
    case Existing::Nothing:
        break;
    case Existing::Fifo:
        QVERIFY(testing::isFifo(target));
        break;
    case Existing::OldFile:
        QCOMPARE(testing::readAll(target), kOlderReading);
        break;
    case Existing::NullDevice:
    case Existing::FullDevice:
        // The device numbers must be unchanged, showing that the device was neither replaced nor
        // removed.
        QCOMPARE(testing::characterDevice(target),
                 makedev(testing::kMemoryDevices,
                         existing == Existing::NullDevice ? testing::kNullDevice : testing::kFullDevice));
        break;
    }
    // Nothing else is left behind: no runtime folder, no file named "-".
    QStringList expectedEntries = entriesBefore + newEntries;
    expectedEntries.sort();
    QCOMPARE(entriesOf(folder.path()), expectedEntries);
    QCOMPARE(filesUnder(home.path()), QStringList());
}

void CommandLineTest::shouldWriteThePicture_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment"); // NAME=value to set, NAME alone to remove
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stderrText");
    QTest::addColumn<QString>("picture"); // written, relative to the folder; "-" on standard output

    const QStringList asha = readingArguments(u"Asha Verma"_s, u"1991-08-09"_s);
    const QStringList none;
    // A picture into a file, onto standard output, and in Hindi without a runtime folder; then the
    // refused forms and a failed write.
    QTest::newRow("into a file") << asha + QStringList{u"--png"_s, kFolder + u"/Asha.png"_s} << none << 0 << QString()
                                 << u"Asha.png"_s;
    QTest::newRow("on standard output") << asha + QStringList{u"--png"_s, u"-"_s} << none << 0 << QString() << u"-"_s;
    QTest::newRow("Hindi, without a runtime folder")
        << asha + QStringList{u"--png"_s, kFolder + u"/Asha.png"_s}
        << QStringList{u"XDG_RUNTIME_DIR"_s, u"TMPDIR="_s + kFolder, u"LANGUAGE=hi"_s} << 0 << QString()
        << u"Asha.png"_s;
    QTest::newRow("into a missing folder") << asha + QStringList{u"--png"_s, kFolder + u"/gone/Asha.png"_s} << none << 1
                                           << u"The reading was not written: The file "_s + kFolder +
                                                  u"/gone/Asha.png could not be created: No such file or directory.\n"_s
                                           << QString();
    QTest::newRow("without a file name") << asha + QStringList{u"--png"_s, QString()} << none << 2
                                         << u"Please give a file name after --png, or - for standard output.\n"_s
                                         << QString();
    QTest::newRow("alone") << QStringList{u"--png"_s, kFolder + u"/Asha.png"_s} << none << 2
                           << u"Please give both --name and --birth-date.\n"_s << QString();
    // Asking for both a PDF and a picture is refused with exit 2.
    QTest::newRow("with --pdf") << asha + QStringList{u"--png"_s, u"a.png"_s, u"--pdf"_s, u"a.pdf"_s} << none << 2
                                << u"Please give either --pdf or --png, not both.\n"_s << QString();
}

// The reading as a picture to share, from the command line: written as
// --pdf writes its PDF, with the same exit codes.
void CommandLineTest::shouldWriteThePicture()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, exitCode);
    QFETCH(QString, stderrText);
    QFETCH(QString, picture);

    QTemporaryDir folder;
    QTemporaryDir home;
    QVERIFY(folder.isValid() && home.isValid());
    arguments.replaceInStrings(kFolder, folder.path());
    environment.replaceInStrings(kFolder, folder.path());
    stderrText.replace(kFolder, folder.path());
    QProcessEnvironment childEnv = childEnvironment(home.path());
    applyEnvironment(childEnv, environment);

    QProcess program;
    program.setProcessEnvironment(childEnv);
    program.setWorkingDirectory(folder.path());
    program.start(QStringLiteral(BEADSTAR_EXECUTABLE), arguments);
    QVERIFY(program.waitForFinished(60000));
    const QByteArray out = program.readAllStandardOutput();

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), stderrText);
    QCOMPARE(program.exitCode(), exitCode);
    QCOMPARE(filesUnder(home.path()), QStringList());
    // Only a picture written to a file leaves an entry in the folder; "-" and a refused run leave
    // none.
    const QStringList written = picture.isEmpty() || picture == u"-" ? QStringList() : QStringList{picture};
    QCOMPARE(filesUnder(folder.path()), written);
    // Standard output carries bytes only when the picture goes to "-".
    QCOMPARE(out.isEmpty(), picture != u"-");
    if (picture.isEmpty())
        return;
    // The picture is read back from standard output or the file; it must be kReadingPictureWidth,
    // 1080 pixels, wide and taller than it is wide.
    const QImage image = picture == u"-" ? QImage::fromData(out, "PNG") : QImage(folder.filePath(picture), "PNG");
    QCOMPARE(image.width(), 1080);
    QVERIFY(image.height() > image.width());
}

void CommandLineTest::shouldTellWhenNoDisplayIsNamed_data()
{
    QTest::addColumn<QStringList>("environment"); // NAME=value
    QTest::addColumn<QString>("missing");         // what the sentence says is missing, or nothing

    // The rows name platforms as QT_QPA_PLATFORM does, several joined by ';' with options after
    // ':'; a platform that needs no display, such as offscreen or vnc, gives no message.
    const QString both = u"neither DISPLAY nor WAYLAND_DISPLAY is set"_s;
    QTest::newRow("nothing named") << QStringList() << both;
    QTest::newRow("DISPLAY empty") << QStringList{u"DISPLAY="_s} << both;
    QTest::newRow("X11") << QStringList{u"DISPLAY=:0"_s} << QString();
    QTest::newRow("Wayland") << QStringList{u"WAYLAND_DISPLAY=wayland-0"_s} << QString();
    QTest::newRow("X11 chosen, only Wayland named")
        << QStringList{u"QT_QPA_PLATFORM=xcb"_s, u"WAYLAND_DISPLAY=wayland-0"_s} << u"DISPLAY is not set"_s;
    QTest::newRow("Wayland chosen with options, only X11 named")
        << QStringList{u"QT_QPA_PLATFORM=wayland-egl:nogl"_s, u"DISPLAY=:0"_s} << u"WAYLAND_DISPLAY is not set"_s;
    QTest::newRow("both chosen, neither named") << QStringList{u"QT_QPA_PLATFORM=wayland;xcb"_s} << both;
    QTest::newRow("offscreen") << QStringList{u"QT_QPA_PLATFORM=offscreen"_s} << QString();
    QTest::newRow("offscreen after xcb") << QStringList{u"QT_QPA_PLATFORM=xcb;offscreen"_s} << QString();
    QTest::newRow("vnc with options") << QStringList{u"QT_QPA_PLATFORM=vnc:size=800x600"_s} << QString();
}

void CommandLineTest::shouldTellWhenNoDisplayIsNamed()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, missing);

    QProcessEnvironment given;
    // section keeps everything after the first '=' as the value, so
    // "QT_QPA_PLATFORM=vnc:size=800x600" gives the value "vnc:size=800x600".
    for (const QString& entry : std::as_const(environment))
        given.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    // Called in this process, with only the row's variables, so the test's own display does not
    // count.
    const QString message = missingDisplayMessage(given);
    if (missing.isEmpty()) {
        QCOMPARE(message, QString());
        return;
    }
    QVERIFY2(message.startsWith(u"Cannot show the windows: "_s + missing + u"; "_s), qPrintable(message));
    // One sentence on one line, with both forms that need no display.
    QVERIFY(message.endsWith(u".\n"_s));
    QCOMPARE(message.count(u'\n'), 1);
    QVERIFY(message.contains(u"--name NAME --birth-date YYYY-MM-DD"_s));
    QVERIFY(message.contains(u"--pdf FILE"_s));
}

void CommandLineTest::shouldFindTheHomeFolder_data()
{
    QTest::addColumn<QStringList>("environment"); // NAME=value
    QTest::addColumn<bool>("fromAccount");        // the password database's, not HOME
    QTest::newRow("HOME set") << QStringList{u"HOME=/home/asha"_s} << false;
    QTest::newRow("HOME empty") << QStringList{u"HOME="_s} << true;
    QTest::newRow("HOME unset") << QStringList() << true;
}

void CommandLineTest::shouldFindTheHomeFolder()
{
    QFETCH(QStringList, environment);
    QFETCH(bool, fromAccount);

    QProcessEnvironment given;
    for (const QString& entry : std::as_const(environment))
        given.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    // The account of the effective user, whose home folder is the expected answer whenever HOME is
    // empty or unset.
    const passwd* account = ::getpwuid(::geteuid());
    QVERIFY(account != nullptr);
    const QString expected = fromAccount ? QFile::decodeName(account->pw_dir) : given.value(u"HOME"_s);
    // An expected home folder that is empty would make the comparison below prove nothing.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(homeFolder(given), expected);
}

void CommandLineTest::shouldSpeakTheLanguageAskedFor_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment"); // NAME=value
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("language"); // whose text the run must say
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("text"); // in English; %1 stands for argument
    QTest::addColumn<QString>("argument");

    const QStringList asha = readingArguments(u"Asha Verma"_s, u"1991-08-09"_s);
    const QStringList none;
    // The language can be asked for with --language, before or after other options, or through
    // LANGUAGE, where the first language the program speaks wins: a region such as en_IN counts as
    // its language, and a language it does not speak is passed over for the next.
    QTest::newRow("help in Hindi") << QStringList{u"--language"_s, u"hi"_s, u"--help"_s} << none << 0 << u"hi"_s
                                   << u"CommandLine"_s << u"The person's name."_s << QString();
    QTest::newRow("Qt's own help lines in Hindi")
        << QStringList{u"--language=hi"_s, u"--help"_s} << none << 0 << u"hi"_s << u"QCommandLineParser"_s
        << u"Displays version information."_s << QString();
    QTest::newRow("unknown option in Tamil")
        << QStringList{u"--language"_s, u"ta"_s, u"--colour"_s} << none << 2 << u"ta"_s << u"QCommandLineParser"_s
        << u"Unknown option '%1'."_s << u"colour"_s;
    QTest::newRow("option before the language")
        << QStringList{u"--colour"_s, u"--language"_s, u"bn"_s} << none << 2 << u"bn"_s << u"QCommandLineParser"_s
        << u"Unknown option '%1'."_s << u"colour"_s;
    QTest::newRow("refused date in Bengali")
        << QStringList{u"--language"_s, u"bn"_s} + readingArguments(u"Ada"_s, u"2000-13-01"_s) << none << 2 << u"bn"_s
        << u"CommandLine"_s << u"Please enter the birth date as YYYY-MM-DD."_s << QString();
    QTest::newRow("English first in LANGUAGE")
        << asha << QStringList{u"LANGUAGE=en:ta"_s} << 0 << u"en"_s << u"Content"_s << kReportStart << QString();
    QTest::newRow("English of a country first in LANGUAGE")
        << asha << QStringList{u"LANGUAGE=en_IN:hi"_s} << 0 << u"en"_s << u"Content"_s << kReportStart << QString();
    QTest::newRow("Tamil before English in LANGUAGE")
        << asha << QStringList{u"LANGUAGE=ta:en"_s} << 0 << u"ta"_s << u"Content"_s << kReportStart << QString();
    QTest::newRow("a language not spoken before Hindi")
        << asha << QStringList{u"LANGUAGE=fr:hi"_s} << 0 << u"hi"_s << u"Content"_s << kReportStart << QString();
}

// Every text of a run, refusals and help included, is in the language the
// run was asked for, and the desktop's list of languages is read as gettext
// reads it.
void CommandLineTest::shouldSpeakTheLanguageAskedFor()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, exitCode);
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, text);
    QFETCH(QString, argument);

    // The expected text is translated in this process, then English is restored so later rows
    // start from the same state.
    installTranslations(language);
    QString expected = QCoreApplication::translate(context.toUtf8().constData(), text.toUtf8().constData());
    installTranslations(u"en"_s);
    if (!argument.isEmpty())
        expected = expected.arg(argument);
    // A text left in English would pass for translated otherwise.
    if (language != u"en"_s)
        QVERIFY2(expected != (argument.isEmpty() ? text : text.arg(argument)), qPrintable(expected));

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment childEnv = childEnvironment(home.path());
    // LC_ALL is removed and LANG set to a C locale, so only LANGUAGE or --language can choose the
    // run's language.
    childEnv.remove(u"LC_ALL"_s);
    childEnv.insert(u"LANG"_s, u"C.UTF-8"_s);
    applyEnvironment(childEnv, environment);
    QProcess program;
    program.setProcessEnvironment(childEnv);
    program.setWorkingDirectory(home.path());
    program.start(QStringLiteral(BEADSTAR_EXECUTABLE), arguments);
    QVERIFY(program.waitForFinished(60000));
    // Standard output and standard error are searched together, since help and a reading come on
    // one and refusals on the other.
    const QString said =
        QString::fromUtf8(program.readAllStandardOutput()) + QString::fromUtf8(program.readAllStandardError());

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    QVERIFY2(said.contains(expected), qPrintable(said.left(400)));
}

void CommandLineTest::shouldIgnoreRelativeXdgFolders()
{
    const QStringList names{u"XDG_CONFIG_HOME"_s, u"XDG_RUNTIME_DIR"_s, u"XDG_DATA_DIRS"_s, u"XDG_CACHE_HOME"_s};
    // The test's own values of these variables are kept and put back at the end, so no other test
    // sees the values set here.
    QHash<QString, QByteArray> saved;
    for (const QString& name : names) {
        if (qEnvironmentVariableIsSet(name.toUtf8().constData()))
            saved.insert(name, qgetenv(name.toUtf8().constData()));
    }
    // Two relative folders, a list mixing a relative entry, an empty one and absolute ones, and an
    // absolute folder that must be kept.
    qputenv("XDG_CONFIG_HOME", "config");
    qputenv("XDG_RUNTIME_DIR", "./run");
    qputenv("XDG_DATA_DIRS", "share:/usr/local/share::/usr/share");
    qputenv("XDG_CACHE_HOME", "/home/asha/.cache");

    ignoreRelativeXdgFolders();

    QVERIFY(!qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
    QVERIFY(!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"));
    // From the list only the relative and empty entries go; the absolute ones stay in their order.
    QCOMPARE(qgetenv("XDG_DATA_DIRS"), QByteArray("/usr/local/share:/usr/share"));
    QCOMPARE(qgetenv("XDG_CACHE_HOME"), QByteArray("/home/asha/.cache"));
    // A variable that was unset before the test is unset again rather than left empty.
    for (const QString& name : names) {
        if (saved.contains(name))
            qputenv(name.toUtf8().constData(), saved.value(name));
        else
            qunsetenv(name.toUtf8().constData());
    }
}

} // namespace beadstar

QTEST_MAIN(beadstar::CommandLineTest)

#include "tst_commandline.moc"
