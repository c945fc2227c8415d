// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "buildconfig.h"
#include "fakedesktop.h"
#include "resultwindow.h"
#include "pdftools.h"
#include "readingrecord.h"
#include "signtable.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;

// Runs the built program as a child process for each row of a table of argument lists, and checks
// its exit code, standard error and standard output. A text reading is compared line by line with
// the report box of a real result window built for the same record, so the command line and the
// window must print the same report. Rows that ask for a PDF check that the one requested file
// exists in a temporary folder and contain its key words. Every other row checks that folder stays
// empty. The home folder handed to the program must be empty afterwards too. The metatype
// declaration lets ReadingRecord serve as a data column.
Q_DECLARE_METATYPE(beadstar::ReadingRecord)

namespace beadstar {

namespace {

// Stands for the row's own empty folder in the arguments.
const QString kFolder = u"@FOLDER@"_s;

// Every accepted text reading's output must begin with this line, since the reading rows use it as
// their expected start of standard output.
const QString kReportStart = u"Benefits of Rudraksh"_s;

// The first line of the help text.
QString usageLine()
{
    // The program's name comes from the build configuration, so this matches whatever path the
    // executable was built at. Output that starts with exactly this line is how the help rows are
    // picked out for the option-description check.
    return u"Usage: "_s + QStringLiteral(BEADSTAR_EXECUTABLE) + u" [options] [FILE]\n"_s;
}

// Day and year are narrowed to qint16 so the record can be brace-initialised in the order name,
// day, month name, year, sign.
ReadingRecord reading(const QString& name, int day, const QString& month, int year, const QString& sign)
{
    return {name, static_cast<qint16>(day), month, static_cast<qint16>(year), sign};
}

QStringList readingArguments(const QString& name, const QString& birthDate)
{
    return {u"--name"_s, name, u"--birth-date"_s, birthDate};
}

// Every file below folder, as paths relative to it.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    // Hidden and system files and subfolders are included, so a stray dot-file or a file in a
    // nested config folder still makes the list non-empty.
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

private:
    // The report box's text for record as the result window shows it, each
    // picture's line left empty; pictures counts those lines.
    static QStringList reportBoxLines(const ReadingRecord& record, int& pictures);
};

// Each embedded picture shows in the plain text as a line holding only the object replacement
// character. Those lines are blanked and counted, so the comparison expects an empty line of
// output where the window shows a picture. A picture sharing a line with text is left untouched.
QStringList CommandLineTest::reportBoxLines(const ReadingRecord& record, int& pictures)
{
    testing::FakeDesktop desktop;
    ResultWindow window(desktop, record);
    window.showReport();
    QStringList lines = window.findChild<QTextEdit*>(u"reportView"_s)->toPlainText().split(u'\n');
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
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stdoutStart");
    QTest::addColumn<QString>("stderrText");    // its only line, or nothing
    QTest::addColumn<ReadingRecord>("reading"); // the reading printed as text
    QTest::addColumn<int>("pictures");          // picture lines in that text
    QTest::addColumn<QString>("pdf");           // the PDF written, relative to the folder

    const QString usage = usageLine();
    // A default record has an empty sign, which makes shouldAnswerCommandLine skip the
    // text-reading comparison for that row.
    const ReadingRecord none;
    const QString bothNeeded = u"Please give both --name and --birth-date.\n"_s;
    const QString badDate = u"Please enter the birth date as YYYY-MM-DD.\n"_s;
    const QString badYear = u"The birth year must lie between 1900 and 2050.\n"_s;

    QTest::newRow("help") << QStringList{u"--help"_s} << 0 << usage << QString() << none << 0 << QString();
    QTest::newRow("version") << QStringList{u"--version"_s} << 0 << u"beadstar " BEADSTAR_VERSION "\n"_s << QString()
                             << none << 0 << QString();

    QTest::newRow("one bead: Gemini") << readingArguments(u"Ravi Kumar"_s, u"1995-06-02"_s) << 0 << kReportStart
                                      << QString() << reading(u"Ravi Kumar"_s, 2, u"June"_s, 1995, u"Gemini"_s) << 1
                                      << QString();
    // The name is trimmed only at its ends: "  Asha  Verma " becomes "Asha  Verma", keeping the
    // double space inside.
    QTest::newRow("two beads: Leo, name trimmed")
        << readingArguments(u"  Asha  Verma "_s, u"1991-08-09"_s) << 0 << kReportStart << QString()
        << reading(u"Asha  Verma"_s, 9, u"August"_s, 1991, u"Leo"_s) << 2 << QString();
    // This row and the next pin the boundary between two signs: 2000-03-21 gives Aries, and the
    // day before gives Pisces.
    QTest::newRow("cut-off day: Aries") << readingArguments(u"Mira"_s, u"2000-03-21"_s) << 0 << kReportStart
                                        << QString() << reading(u"Mira"_s, 21, u"March"_s, 2000, u"Aries"_s) << 1
                                        << QString();
    QTest::newRow("day before: Pisces") << readingArguments(u"Mira"_s, u"2000-03-20"_s) << 0 << kReportStart
                                        << QString() << reading(u"Mira"_s, 20, u"March"_s, 2000, u"Pisces"_s) << 1
                                        << QString();
    QTest::newRow("leap day") << readingArguments(u"Ada"_s, u"2000-02-29"_s) << 0 << kReportStart << QString()
                              << reading(u"Ada"_s, 29, u"February"_s, 2000, u"Pisces"_s) << 1 << QString();

    // The reading button takes a name of spaces, and the reading then has
    // an empty name; the command line does the same.
    QTest::newRow("name of spaces") << readingArguments(u"   "_s, u"2000-01-01"_s) << 0 << kReportStart << QString()
                                    << reading(QString(), 1, u"January"_s, 2000, u"Capricorn"_s) << 2 << QString();
    // An empty name is refused with exit code 2, while the row above, a name of spaces, is
    // accepted.
    QTest::newRow("empty name") << readingArguments(QString(), u"2000-01-01"_s) << 2 << QString()
                                << u"Please Enter Your Name\n"_s << none << 0 << QString();
    // Messages are compared exactly as written, including the space before the exclamation mark in
    // the 31 April row, so rewording any message breaks these rows.
    QTest::newRow("29 February, no leap year") << readingArguments(u"Ada"_s, u"2001-02-29"_s) << 2 << QString()
                                               << u"Please Enter Correct Date Or Month!\n"_s << none << 0 << QString();
    // 1900 is divisible by 100 but not 400, so it has no 29 February, unlike 2000 in the leap-day
    // row.
    QTest::newRow("29 February 1900") << readingArguments(u"Ada"_s, u"1900-02-29"_s) << 2 << QString()
                                      << u"Please Enter Correct Date Or Month!\n"_s << none << 0 << QString();
    QTest::newRow("31 April") << readingArguments(u"Ada"_s, u"2000-04-31"_s) << 2 << QString()
                              << u"Please Enter Correct Date Or Month !\n"_s << none << 0 << QString();
    // Each of these rows is one day outside an end of the accepted range.
    QTest::newRow("year before the list")
        << readingArguments(u"Ada"_s, u"1899-12-31"_s) << 2 << QString() << badYear << none << 0 << QString();
    QTest::newRow("year after the list") << readingArguments(u"Ada"_s, u"2051-01-01"_s) << 2 << QString() << badYear
                                         << none << 0 << QString();
    QTest::newRow("month 13") << readingArguments(u"Ada"_s, u"2000-13-01"_s) << 2 << QString() << badDate << none << 0
                              << QString();
    QTest::newRow("day 32") << readingArguments(u"Ada"_s, u"2000-01-32"_s) << 2 << QString() << badDate << none << 0
                            << QString();
    // The date must use two-digit fields: a month written as "1" is refused like a date that is
    // not one.
    QTest::newRow("single-digit month") << readingArguments(u"Ada"_s, u"2000-1-05"_s) << 2 << QString() << badDate
                                        << none << 0 << QString();
    QTest::newRow("not a date") << readingArguments(u"Ada"_s, u"yesterday"_s) << 2 << QString() << badDate << none << 0
                                << QString();
    QTest::newRow("unknown option") << QStringList{u"--colour"_s} << 2 << QString() << u"Unknown option 'colour'.\n"_s
                                    << none << 0 << QString();
    QTest::newRow("name alone") << QStringList{u"--name"_s, u"Ada"_s} << 2 << QString() << bothNeeded << none << 0
                                << QString();
    QTest::newRow("birth date alone") << QStringList{u"--birth-date"_s, u"2000-01-01"_s} << 2 << QString() << bothNeeded
                                      << none << 0 << QString();
    QTest::newRow("pdf alone") << QStringList{u"--pdf"_s, kFolder + u"/Ada.pdf"_s} << 2 << QString() << bothNeeded
                               << none << 0 << QString();

    QTest::newRow("pdf") << readingArguments(u"Asha Verma"_s, u"1991-08-09"_s) +
                                QStringList{u"--pdf"_s, kFolder + u"/Asha.pdf"_s}
                         << 0 << QString() << QString() << none << 0 << u"Asha.pdf"_s;
    // Only the start of the failure message is fixed; the rest, such as the reason, may vary but
    // must stay on that one line.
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
    QFETCH(ReadingRecord, reading);
    QFETCH(int, pictures);
    QFETCH(QString, pdf);
    if (!pdf.isEmpty())
        QSKIP_WITHOUT_POPPLER();

    QTemporaryDir folder;
    QTemporaryDir home;
    QVERIFY(folder.isValid() && home.isValid());
    // The marker is replaced inside each argument, so "@FOLDER@/Asha.pdf" becomes the temporary
    // folder's path followed by "/Asha.pdf".
    arguments.replaceInStrings(kFolder, folder.path());

    // No display of any kind, and nothing chosen for the program: it has to
    // pick a platform that needs none by itself. Settings and the single-copy
    // lock would land in the empty home folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(name);
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
    environment.insert(u"XDG_RUNTIME_DIR"_s, home.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(BEADSTAR_EXECUTABLE), arguments);
    // The timeout, in milliseconds, makes a hanging program fail the row instead of blocking the
    // run.
    QVERIFY(program.waitForFinished(60000));
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());

    // A normal exit is required first; the exit code is only meaningful after one.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(err.startsWith(stderrText), qPrintable(err));
    // Standard error must be empty or a single line, so a second message or a warning fails the
    // row.
    QCOMPARE(err.count(u'\n'), stderrText.isEmpty() ? 0 : 1);
    QVERIFY2(out.startsWith(stdoutStart), qPrintable(out.left(200)));
    if (exitCode != 0)
        QCOMPARE(out, QString());
    QCOMPARE(program.exitCode(), exitCode);
    // An empty home folder proves a command-line run writes no settings and leaves no lock behind.
    QCOMPARE(filesUnder(home.path()), QStringList());

    if (stdoutStart == usageLine()) {
        for (const QString& help :
             {u"The person's name."_s, u"The birth date, as YYYY-MM-DD."_s,
              u"Write the reading as a PDF file instead of text."_s, u"A saved reading (.bsr) to open."_s})
            QVERIFY2(out.contains(help), qPrintable(help));
    }

    if (!reading.SunSign.isEmpty()) {
        QVERIFY(out.endsWith(u'\n'));
        // The final newline is dropped before splitting: "A\nB\n" gives the two lines "A" and "B",
        // not a third empty one.
        const QStringList lines = out.chopped(1).split(u'\n');
        int shownPictures = 0;
        const QStringList expected = reportBoxLines(reading, shownPictures);
        // Ties the number of pictures to the sign's row, for example two for Leo and one for
        // Gemini.
        QCOMPARE(shownPictures, pictures);
        QCOMPARE(lines.size(), expected.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            QCOMPARE(lines[i], expected[i]);
        // Checks the trimmed name. For the name-of-spaces row this is the line "Name: " with
        // nothing after it.
        QVERIFY(lines.contains(u"Name: "_s + reading.PersonName));
    }

    if (!pdf.isEmpty()) {
        // Exactly one file, the requested one, so no temporary file may remain beside it.
        QCOMPARE(filesUnder(folder.path()), QStringList{pdf});
        // The page's words are joined with single spaces, so line breaks in the layout don't
        // matter. The phrases below are then matched without regard to case.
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

} // namespace beadstar

QTEST_MAIN(beadstar::CommandLineTest)

#include "tst_commandline.moc"
