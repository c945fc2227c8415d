// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

// The command line on Windows: the console companion beadstar.com, as cmd.exe
// or PowerShell run it, prints help, the version and readings, writes PDF and
// pictures, and ends with the same exit codes as on Linux; the windowed
// beadstar.exe is built to start without a console.

#include "core/buildconfig.h"
#include "core/reading.h"
#include "report/documenttarget.h"
#include "report/reportcomposer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

// Stands for the row's own empty folder in the arguments.
const QString kFolder = u"@FOLDER@"_s;

// The subsystem a Windows program is built for, from its PE header: 2 for
// a windowed program, 3 for a console one; 0 when the file is no program.
int peSubsystem(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = file.read(4096);
    if (head.size() < 0x40 || !head.startsWith("MZ"))
        return 0;
    const auto number = [&head](qsizetype at, int bytes) {
        quint32 value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = (value << 8) | quint8(head.at(at + i));
        return value;
    };
    const qsizetype pe = number(0x3c, 4);
    // "PE\0\0", the file header (20 bytes), then the optional header, whose
    // subsystem lies at offset 68.
    const qsizetype subsystemAt = pe + 4 + 20 + 68;
    if (subsystemAt + 2 > head.size() || head.mid(pe, 4) != QByteArray("PE\0\0", 4))
        return 0;
    return int(number(subsystemAt, 2));
}

QString programBeside(const QString& suffix)
{
    QString path = QStringLiteral(BEADSTAR_CONSOLE_EXECUTABLE);
    path.chop(4); // ".com"
    return path + suffix;
}

} // namespace

class ConsoleCompanionTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldBeBuiltForConsoleAndWindows();
    void shouldAnswerInTheConsole_data();
    void shouldAnswerInTheConsole();
    void shouldPrintTheReadingAsTheWindowShowsIt();
};

void ConsoleCompanionTest::shouldBeBuiltForConsoleAndWindows()
{
    // beadstar.com gets the caller's console, beadstar.exe none of its own.
    QCOMPARE(peSubsystem(programBeside(u".com"_s)), 3);
    QCOMPARE(peSubsystem(programBeside(u".exe"_s)), 2);
}

void ConsoleCompanionTest::shouldAnswerInTheConsole_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("stdoutStart");
    QTest::addColumn<QString>("stderrText");
    QTest::addColumn<QString>("written"); // the file made in the folder, or nothing

    const QStringList asha{u"--name"_s, u"Asha Verma"_s, u"--birth-date"_s, u"1991-08-09"_s};
    QTest::newRow("help") << QStringList{u"--help"_s} << 0 << QByteArray("Usage: ") << QString() << QString();
    QTest::newRow("version") << QStringList{u"--version"_s} << 0 << QByteArray("beadstar " BEADSTAR_VERSION "\n")
                             << QString() << QString();
    QTest::newRow("month 13") << QStringList{u"--name"_s, u"Ada"_s, u"--birth-date"_s, u"2000-13-01"_s} << 2
                              << QByteArray() << u"Please enter the birth date as YYYY-MM-DD.\n"_s << QString();
    QTest::newRow("unknown option") << QStringList{u"--colour"_s} << 2 << QByteArray()
                                    << u"Unknown option 'colour'.\n"_s << QString();
    QTest::newRow("pdf") << asha + QStringList{u"--pdf"_s, kFolder + u"\\Asha.pdf"_s} << 0 << QByteArray() << QString()
                         << u"Asha.pdf"_s;
    QTest::newRow("pdf into NUL") << asha + QStringList{u"--pdf"_s, u"NUL"_s} << 0 << QByteArray() << QString()
                                  << QString();
    // The bytes pass unchanged: a PNG's signature holds \r\n and \n, which
    // a console's text mode would turn into \r\r\n and \r\n.
    QTest::newRow("picture on standard output")
        << asha + QStringList{u"--png"_s, u"-"_s} << 0 << QByteArray("\x89PNG\r\n\x1a\n") << QString() << QString();
    QTest::newRow("pdf on standard output")
        << asha + QStringList{u"--pdf"_s, u"-"_s} << 0 << QByteArray("%PDF-") << QString() << QString();
    QTest::newRow("pdf into a missing folder") << asha + QStringList{u"--pdf"_s, kFolder + u"\\gone\\Asha.pdf"_s} << 1
                                               << QByteArray() << u"The reading was not written: "_s << QString();
}

void ConsoleCompanionTest::shouldAnswerInTheConsole()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, stdoutStart);
    QFETCH(QString, stderrText);
    QFETCH(QString, written);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    arguments.replaceInStrings(kFolder, QDir::toNativeSeparators(folder.path()));

    QProcess program;
    program.setWorkingDirectory(folder.path());
    program.start(QStringLiteral(BEADSTAR_CONSOLE_EXECUTABLE), arguments);
    QVERIFY(program.waitForFinished(60000));
    const QByteArray out = program.readAllStandardOutput();
    const QString err = QString::fromUtf8(program.readAllStandardError());

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(err.startsWith(stderrText), qPrintable(err));
    QCOMPARE(err.count(u'\n'), stderrText.isEmpty() ? 0 : 1);
    QCOMPARE(program.exitCode(), exitCode);
    QVERIFY2(out.startsWith(stdoutStart), out.left(40).constData());
    if (stdoutStart.isEmpty())
        QCOMPARE(out, QByteArray());
    if (stdoutStart.startsWith("%PDF-"))
        QVERIFY(out.trimmed().endsWith("%%EOF"));

    const QStringList entries = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QCOMPARE(entries, written.isEmpty() ? QStringList() : QStringList{written});
    if (!written.isEmpty()) {
        QFile pdf(folder.filePath(written));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF-"));
    }
}

void ConsoleCompanionTest::shouldPrintTheReadingAsTheWindowShowsIt()
{
    QProcess program;
    program.start(QStringLiteral(BEADSTAR_CONSOLE_EXECUTABLE),
                  {u"--name"_s, u"Asha Verma"_s, u"--birth-date"_s, u"1991-08-09"_s, u"--language"_s, u"hi"_s});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    const QByteArray out = program.readAllStandardOutput();
    // Lines end in \n alone, and the text is UTF-8 whatever the console's
    // code page.
    QVERIFY(!out.contains('\r'));
    const QString text = QString::fromUtf8(out);
    QVERIFY2(text.contains(u"Asha Verma"_s), qPrintable(text.left(200)));
    QVERIFY2(std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.script() == QChar::Script_Devanagari; }),
             qPrintable(text.left(200)));

    // In English, line for line the title lines and what the report box holds.
    program.start(QStringLiteral(BEADSTAR_CONSOLE_EXECUTABLE),
                  {u"--name"_s, u"Asha Verma"_s, u"--birth-date"_s, u"1991-08-09"_s});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    QStringList printed = QString::fromUtf8(program.readAllStandardOutput()).split(u'\n');
    QCOMPARE(printed.takeLast(), QString());

    // The printed reading's title lines, then the report box's text.
    QStringList shown{u"Asha Verma"_s, u"Date of Birth: August 9, 1991"_s, u"Sun Sign: Leo"_s, QString()};
    QTextDocument report;
    DocumentTarget target(report);
    composeReport(Reading{u"Asha Verma"_s, QDate(1991, 8, 9), Sign::Leo}, target);
    shown += report.toPlainText().split(u'\n');
    for (QString& line : shown) {
        if (line == QString(QChar::ObjectReplacementCharacter))
            line.clear();
    }
    QCOMPARE(printed, shown);
}

} // namespace beadstar

QTEST_MAIN(beadstar::ConsoleCompanionTest)
#include "tst_consolecompanion_win.moc"
