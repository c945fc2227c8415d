// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "common/fakedesktop.h"
#include "common/filesizelimit.h"
#include "common/pdftools.h"
#include "common/testfiles.h"
#include "core/textcodec.h"
#include "readingfile/readingfile.h"
#include "report/printablereport.h"
#include "ui/filehistory.h"
#include "ui/readingflows.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace beadstar;
using beadstar::testing::FakeDesktop;
using beadstar::testing::readAll;
using beadstar::testing::writeAll;

namespace {

// How openChecksTheFile prepares the path before calling Open: Bytes writes the row's bytes,
// Missing creates nothing, Unreadable writes them and then takes away read permission, and
// LeoBeforeHole ignores the row's bytes.
enum class FileKind
{
    Bytes,
    Directory,
    Fifo,
    Missing,
    Unreadable,
    // The row for this kind expects the sign alone, so Open must stop after a bounded prefix
    // instead of loading the whole file.
    LeoBeforeHole, // a saved Leo followed by gigabytes of sparse zeros
};

// A file as older copies wrote it: one line, the sign's name encoded, which
// may be any text here, a sign's or not.
QByteArray savedBytes(const QString& signName)
{
    // Ends in CR LF, so a second call can be appended to build a file of several lines.
    return encodeText(signName).toLatin1() + "\r\n";
}

// The reading opened from a file without the person: the sign, with name
// and birth date as a fresh start has them.
Reading signAlone(Sign sign)
{
    // Only sunSign is set; a default Reading supplies everything else, which is what Open is
    // expected to return for a file holding only the sign line.
    Reading reading;
    reading.sunSign = sign;
    return reading;
}

// What Open gives for a file it refuses.
const std::optional<Reading> kRefused;

Reading earlierReading()
{
    // A Pisces reading with a name and date, so any of its fields leaking into a later result
    // would show up in a comparison.
    return {u"Asha"_s, QDate(1980, 3, 5), Sign::Pisces};
}

bool runningAsRoot()
{
    // Checks the effective user id, because root passes permission checks and the tests that rely
    // on permissions would not hold.
    return geteuid() == 0;
}

} // namespace

// Registered so these types can be QTest data columns and QFETCH targets.
Q_DECLARE_METATYPE(FileKind)
Q_DECLARE_METATYPE(beadstar::FileHistory::Kind)
Q_DECLARE_METATYPE(Reading)
Q_DECLARE_METATYPE(std::optional<Reading>)

class TestReadingFlows : public QObject
{
    Q_OBJECT

private slots:
    void saveWritesTheReading_data();
    void saveWritesTheReading();
    void cancelDoesNothing();
    void openChecksTheFile_data();
    void openChecksTheFile();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void exportAsksForAPdfNameAndReportsFailure();
    void proposesANameInTheFolderLastUsed_data();
    void proposesANameInTheFolderLastUsed();
};

void TestReadingFlows::saveWritesTheReading_data()
{
    QTest::addColumn<Reading>("record");
    QTest::addColumn<bool>("replacesAFile");
    QTest::addColumn<QByteArray>("expected");

    const Reading asha{u"Asha Rao"_s, QDate(1990, 8, 5), Sign::Leo};
    // The expected layout: the encoded sign line, then a name line with the blank written as %20,
    // then an ISO birth date line, each ending in CR LF.
    const QByteArray ashaBytes = encodeText(u"Leo"_s).toLatin1() + "\r\nname=Asha%20Rao\r\nbirth-date=1990-08-05\r\n";
    QTest::newRow("new file") << asha << false << ashaBytes;
    // Same bytes over a 4096-byte file, so the save must truncate and not leave the old tail
    // behind.
    QTest::newRow("replaces a longer file") << asha << true << ashaBytes;
    // The expected bytes come from a fixture file, since a Devanagari name must round-trip through
    // whatever encoding the name line uses.
    QTest::newRow("non-Latin name") << Reading{u"आशा राव"_s, QDate(1990, 1, 5), Sign::Capricorn} << true
                                    << readAll(QStringLiteral(BEADSTAR_TESTS_DIR
                                                              "/readingfile/fixtures/capricorn-asha.bsr"));
    // Opened from an older file: there is no name or date to write, and the
    // file is the older form.
    QTest::newRow("sign alone") << signAlone(Sign::Leo) << false
                                << readAll(QStringLiteral(BEADSTAR_TESTS_DIR "/readingfile/fixtures/leo.bsr"));
    // Only the sign line is written when the reading has no name or date, even when replacing an
    // existing file.
    QTest::newRow("Sagittarius alone, replacing a file")
        << signAlone(Sign::Sagittarius) << true << QByteArray(encodeText(u"Sagittarius"_s).toLatin1() + "\r\n");
}

void TestReadingFlows::saveWritesTheReading()
{
    QFETCH(Reading, record);
    QFETCH(bool, replacesAFile);
    QFETCH(QByteArray, expected);
    // An empty expectation would make the byte comparison below meaningless, so it stops the row
    // early.
    QVERIFY(!expected.isEmpty());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"reading.bsr"_s);
    if (replacesAFile) {
        // 4096 bytes of 'x' is longer than any expected output, so leftover bytes past the new end
        // would fail the comparison.
        QVERIFY(writeAll(path, QByteArray(4096, 'x')));
    }

    FakeDesktop desktop;
    // The fake desktop answers the next file dialog with this path; saveReading asks exactly one
    // dialog.
    desktop.fileNames.enqueue(path);
    QVERIFY(saveReading(desktop, record));

    QCOMPARE(desktop.fileRequests.size(), 1);
    const FileDialogRequest& request = desktop.fileRequests.first();
    QCOMPARE(request.title, u"Beadstar"_s);
    QCOMPARE(request.filter, u"Beadstar (*.bsr)"_s);
    QCOMPARE(request.defaultSuffix, u"bsr"_s);
    // Saving must let the dialog confirm an overwrite and must allow a new name, unlike Open.
    QVERIFY(request.confirmOverwrite);
    QVERIFY(!request.existingFileOnly);
    // A successful save shows no message at all.
    QVERIFY(desktop.messages.isEmpty());

    QCOMPARE(readAll(path), expected);
    // No temporary file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"reading.bsr"_s});

    desktop.fileNames.enqueue(path);
    // Reopening through Open checks that what was written reads back as the same record, field for
    // field.
    const std::optional<Reading> reopened = openReading(desktop);
    QVERIFY(reopened);
    QVERIFY(*reopened == record);
}

void TestReadingFlows::cancelDoesNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Switching into an empty temporary folder means that any file a cancelled flow wrote by a
    // relative name would appear in it.
    QVERIFY(QDir::setCurrent(dir.path()));
    FakeDesktop desktop;

    // Nothing is queued in fileNames, so both dialogs come back cancelled and both flows report
    // false.
    QVERIFY(!saveReading(desktop, earlierReading()));
    QVERIFY(!openReading(desktop));

    QCOMPARE(desktop.fileRequests.size(), 2);
    // The second request is Open's, since saveReading asked first.
    const FileDialogRequest& open = desktop.fileRequests.at(1);
    QCOMPARE(open.title, u"Select the source file"_s);
    QCOMPARE(open.filter, u"Beadstar (*.bsr)"_s);
    QVERIFY(open.existingFileOnly);
    QVERIFY(!open.confirmOverwrite);
    QVERIFY(desktop.messages.isEmpty());
    // Neither flow wrote anything on cancel, hidden files included.
    QVERIFY(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

void TestReadingFlows::openChecksTheFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::optional<Reading>>("expected"); // nothing: refused

    const QByteArray leo = encodeText(u"Leo"_s).toLatin1();
    QByteArray leoWithNul = leo;
    // The NUL goes after the first encoded byte, so it sits inside the sign line rather than after
    // it.
    leoWithNul.insert(1, '\0');

    QTest::newRow("saved Leo") << u"leo.bsr"_s << FileKind::Bytes << savedBytes(u"Leo"_s)
                               << std::optional<Reading>(signAlone(Sign::Leo));
    // Only the first line counts: a second sign line is ignored, not refused.
    QTest::newRow("second line ignored") << u"leo.bsr"_s << FileKind::Bytes
                                         << QByteArray(savedBytes(u"Leo"_s) + savedBytes(u"Cancer"_s))
                                         << std::optional<Reading>(signAlone(Sign::Leo));
    QTest::newRow("no line break") << u"leo.bsr"_s << FileKind::Bytes << leo
                                   << std::optional<Reading>(signAlone(Sign::Leo));
    QTest::newRow("line feed alone") << u"virgo.bsr"_s << FileKind::Bytes
                                     << QByteArray(encodeText(u"Virgo"_s).toLatin1() + "\n")
                                     << std::optional<Reading>(signAlone(Sign::Virgo));
    // NUL bytes after the line break are tolerated, unlike a NUL within the line.
    QTest::newRow("NUL after the line") << u"leo.bsr"_s << FileKind::Bytes
                                        << QByteArray(savedBytes(u"Leo"_s) + QByteArray(3, '\0'))
                                        << std::optional<Reading>(signAlone(Sign::Leo));
    // A name ending in "bsr" without a dot is accepted, while an upper-case extension is refused.
    QTest::newRow("extension without a dot")
        << u"leobsr"_s << FileKind::Bytes << savedBytes(u"Leo"_s) << std::optional<Reading>(signAlone(Sign::Leo));
    QTest::newRow("only a prefix is read")
        << u"leo.bsr"_s << FileKind::LeoBeforeHole << QByteArray() << std::optional<Reading>(signAlone(Sign::Leo));

    const Reading asha{u"Asha Rao"_s, QDate(1990, 8, 5), Sign::Leo};
    const QByteArray ashaLines = "name=Asha%20Rao\r\nbirth-date=1990-08-05\r\n";
    QTest::newRow("saved with the person")
        << u"asha.bsr"_s << FileKind::Bytes << QByteArray(savedBytes(u"Leo"_s) + ashaLines)
        << std::optional<Reading>(asha);
    // The person lines are dated in Leo; with Virgo on the first line, the name and date are
    // dropped and only Virgo is kept.
    QTest::newRow("person of another sign")
        << u"asha.bsr"_s << FileKind::Bytes << QByteArray(savedBytes(u"Virgo"_s) + ashaLines)
        << std::optional<Reading>(signAlone(Sign::Virgo));
    // Name and date are only taken when the sign line ends in CR LF; after a lone LF the sign
    // alone is returned.
    QTest::newRow("person after a line feed alone")
        << u"asha.bsr"_s << FileKind::Bytes << QByteArray(encodeText(u"Leo"_s).toLatin1() + "\n" + ashaLines)
        << std::optional<Reading>(signAlone(Sign::Leo));
    QTest::newRow("person without the dot")
        << u"ashabsr"_s << FileKind::Bytes << QByteArray(savedBytes(u"Leo"_s) + ashaLines)
        << std::optional<Reading>(asha);

    QTest::newRow("empty") << u"empty.bsr"_s << FileKind::Bytes << QByteArray() << kRefused;
    QTest::newRow("CR LF only") << u"blank.bsr"_s << FileKind::Bytes << QByteArray("\r\n") << kRefused;
    QTest::newRow("binary bytes") << u"picture.bsr"_s << FileKind::Bytes
                                  << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452") << kRefused;
    QTest::newRow("NUL in the line") << u"leo.bsr"_s << FileKind::Bytes << QByteArray(leoWithNul + "\r\n") << kRefused;
    // About one megabyte of 'x' after the encoded sign makes the first line too long to accept.
    QTest::newRow("1 MB line") << u"long.bsr"_s << FileKind::Bytes
                               << QByteArray(leo + QByteArray(1024 * 1024, 'x') + "\r\n") << kRefused;
    QTest::newRow("not a sign") << u"other.bsr"_s << FileKind::Bytes << savedBytes(u"Ophiuchus"_s) << kRefused;
    QTest::newRow("person after no sign")
        << u"asha.bsr"_s << FileKind::Bytes << QByteArray(savedBytes(u"Ophiuchus"_s) + ashaLines) << kRefused;
    // Matching the sign's name is exact, so case and trailing blanks make it unknown.
    QTest::newRow("sign in lower case") << u"leo.bsr"_s << FileKind::Bytes << savedBytes(u"leo"_s) << kRefused;
    QTest::newRow("sign with a blank") << u"leo.bsr"_s << FileKind::Bytes << savedBytes(u"Leo "_s) << kRefused;
    // Plain "Leo" without encoding is refused, so the sign line must be in the encoded form.
    QTest::newRow("sign not encoded") << u"leo.bsr"_s << FileKind::Bytes << QByteArray("Leo\r\n") << kRefused;
    QTest::newRow("upper-case extension") << u"leo.BSR"_s << FileKind::Bytes << savedBytes(u"Leo"_s) << kRefused;
    QTest::newRow("directory") << u"folder.bsr"_s << FileKind::Directory << QByteArray() << kRefused;
    QTest::newRow("FIFO") << u"pipe.bsr"_s << FileKind::Fifo << QByteArray() << kRefused;
    QTest::newRow("missing") << u"gone.bsr"_s << FileKind::Missing << QByteArray() << kRefused;
    QTest::newRow("unreadable") << u"locked.bsr"_s << FileKind::Unreadable << savedBytes(u"Leo"_s) << kRefused;
}

void TestReadingFlows::openChecksTheFile()
{
    QFETCH(QString, fileName);
    QFETCH(FileKind, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(std::optional<Reading>, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(fileName);
    switch (kind) {
    case FileKind::Bytes:
        QVERIFY(writeAll(path, bytes));
        break;
    case FileKind::Directory:
        QVERIFY(QDir(dir.path()).mkdir(fileName));
        break;
    case FileKind::Fifo:
        // 0600 gives the owner read and write access; opening such a file for reading blocks until
        // a writer appears.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case FileKind::Missing:
        break;
    case FileKind::Unreadable:
        if (runningAsRoot()) {
            QSKIP("Permissions do not hold for root");
        }
        QVERIFY(writeAll(path, bytes));
        // Leaves write permission only, so the bytes are valid but cannot be read by a non-root
        // user.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        break;
    case FileKind::LeoBeforeHole: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Five bytes are the three encoded characters of Leo plus CR LF.
        QVERIFY(file.write(savedBytes(u"Leo"_s)) == 5);
        // More than a QByteArray can hold: reading it all would fail.
        QVERIFY(file.resize(qint64(3) << 30));
        break;
    }
    }

    FakeDesktop desktop;
    desktop.fileNames.enqueue(path);

    // Opening a FIFO would block for ever; a hung open must fail the test, not
    // the run.
    auto opened = std::async(std::launch::async, [&] { return openReading(desktop); });
    // Ten seconds is the allowance for one Open; anything longer counts as hung.
    if (opened.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Opening the write end without blocking releases a reader stuck in open() on the FIFO, so
        // the async task can end and the future's destructor does not hang the run.
        const int writer = open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        opened.wait();
        if (writer >= 0) {
            close(writer);
        }
        QFAIL("Opening the file did not return");
    }
    // The future is ready here, so get() returns at once.
    const std::optional<Reading> reading = opened.get();

    QCOMPARE(desktop.fileRequests.size(), 1);
    // Every refusal looks the same to the user: one critical message with this exact text,
    // whatever the cause.
    if (!expected) {
        QVERIFY(!reading);
        QCOMPARE(desktop.messages.size(), 1);
        QCOMPARE(desktop.messages.first().icon, MessageIcon::Critical);
        QCOMPARE(desktop.messages.first().text, u"Please Check The File."_s);
    } else {
        QVERIFY(reading);
        QVERIFY(desktop.messages.isEmpty());
        // Never an earlier reading's name or date beside the opened sign.
        QVERIFY(*reading == *expected);
    }
}

namespace {

// Each value sets up a different way for saving to fail, in failedSaveKeepsTheOldFile.
enum class SaveFault
{
    MissingFolder,
    FileAsFolder,
    TargetIsDirectory,
    FileSizeLimit,
    ReadOnlyFolder,
};

// The defaults describe a save that succeeded with no message; saveTo overwrites them from what
// the fake desktop recorded.
struct SaveOutcome
{
    bool saved = true;
    int messageCount = 0;
    MessageIcon icon = MessageIcon::Information;
    QString text;
};

// The fake desktop and the save both live inside this call, so everything happens while any
// file-size limit held by the caller is still in force.
SaveOutcome saveTo(const QString& path)
{
    FakeDesktop desktop;
    desktop.fileNames.enqueue(path);
    Reading record = earlierReading();
    // The record is earlierReading with its sign changed to Leo, so its name and date are still
    // written.
    record.sunSign = Sign::Leo;
    SaveOutcome outcome;
    // Only the first message's icon and text are kept; messageCount lets the caller check that
    // there was exactly one.
    outcome.saved = saveReading(desktop, record);
    outcome.messageCount = int(desktop.messages.size());
    if (!desktop.messages.isEmpty()) {
        outcome.icon = desktop.messages.first().icon;
        outcome.text = desktop.messages.first().text;
    }
    return outcome;
}

} // namespace

Q_DECLARE_METATYPE(SaveFault)

void TestReadingFlows::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<SaveFault>("fault");
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing folder") << SaveFault::MissingFolder << u"No such file or directory"_s;
    QTest::newRow("file where a folder should be") << SaveFault::FileAsFolder << u"Not a directory"_s;
    QTest::newRow("target is a directory") << SaveFault::TargetIsDirectory << u"directory"_s;
    QTest::newRow("file-size limit") << SaveFault::FileSizeLimit << u"File too large"_s;
    QTest::newRow("read-only folder") << SaveFault::ReadOnlyFolder << u"Permission denied"_s;
}

void TestReadingFlows::failedSaveKeepsTheOldFile()
{
    QFETCH(SaveFault, fault);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray oldBytes = savedBytes(u"Capricorn"_s);
    // The file that must survive untouched, and the path the user chose.
    QString oldPath = dir.filePath(u"old.bsr"_s);
    // For FileSizeLimit and ReadOnlyFolder, the chosen path is the old file itself, so a failed
    // save must not have damaged it.
    QString path = oldPath;
    switch (fault) {
    case SaveFault::MissingFolder:
        path = dir.filePath(u"missing/reading.bsr"_s);
        QVERIFY(writeAll(oldPath, oldBytes));
        break;
    case SaveFault::FileAsFolder:
        oldPath = dir.filePath(u"plain"_s);
        // A path below a regular file fails with ENOTDIR, and the regular file is the one that
        // must survive.
        path = oldPath + u"/reading.bsr"_s;
        QVERIFY(writeAll(oldPath, oldBytes));
        break;
    case SaveFault::TargetIsDirectory:
        QVERIFY(QDir(dir.path()).mkdir(u"folder.bsr"_s));
        path = dir.filePath(u"folder.bsr"_s);
        // The file to keep lies inside the directory the user picked as the target, so replacing
        // the directory would lose it.
        oldPath = path + u"/inside.bsr"_s;
        QVERIFY(writeAll(oldPath, oldBytes));
        break;
    case SaveFault::FileSizeLimit:
        QVERIFY(writeAll(oldPath, oldBytes));
        break;
    case SaveFault::ReadOnlyFolder:
        if (runningAsRoot()) {
            QSKIP("Permissions do not hold for root");
        }
        QVERIFY(writeAll(oldPath, oldBytes));
        // Owner read and search only, so no entry can be created, renamed or removed in the
        // folder, though old.bsr itself is still readable.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        break;
    }
    // Taken after setup, so any leftover temporary file or new entry from the failed save shows up
    // as a difference.
    const QStringList entriesBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden);

    std::optional<SaveOutcome> outcome;
    if (fault == SaveFault::FileSizeLimit) {
        // The limit is scoped to this block, so reading and comparing files afterwards happens
        // without it.
        const testing::FileSizeLimit limit(2);
        QVERIFY(limit.active());
        outcome = saveTo(path);
    } else {
        outcome = saveTo(path);
    }
    // Write access is restored before any check can fail, so QTemporaryDir can still remove the
    // folder; it is harmless for the other faults.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // optional makes the test fail cleanly if neither branch filled in an outcome.
    QVERIFY(outcome.has_value());

    QVERIFY(!outcome->saved);
    QCOMPARE(outcome->messageCount, 1);
    QCOMPARE(outcome->icon, MessageIcon::Critical);
    // The message must open with a fixed sentence, name the chosen path in native separators, and
    // contain the system's reason; on failure QVERIFY2 prints the text.
    QVERIFY2(outcome->text.startsWith(u"The reading was not saved."_s), qPrintable(outcome->text));
    QVERIFY2(outcome->text.contains(QDir::toNativeSeparators(path)), qPrintable(outcome->text));
    // Matched case-insensitively, because the target-directory row only expects the word
    // "directory" somewhere in the reason.
    QVERIFY2(outcome->text.contains(reason, Qt::CaseInsensitive), qPrintable(outcome->text));

    QCOMPARE(readAll(oldPath), oldBytes);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden), entriesBefore);
    if (fault == SaveFault::TargetIsDirectory) {
        QVERIFY(QFileInfo(path).isDir());
        // The target directory is still a directory holding only its original file.
        QCOMPARE(QDir(path).entryList(QDir::Files | QDir::Hidden), QStringList{u"inside.bsr"_s});
    }
}

void TestReadingFlows::exportAsksForAPdfNameAndReportsFailure()
{
    // Reading the PDF's text back needs Poppler, so the test is skipped without it.
    QSKIP_WITHOUT_POPPLER();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"Asha.pdf"_s);
    testing::FakeDesktop desktop;

    // Cancel: nothing written, nothing said.
    QVERIFY(!exportReading(desktop, Reading{u"Asha Verma"_s, QDate(1991, 8, 9), Sign::Leo}));
    QCOMPARE(desktop.fileRequests.size(), 1);
    const FileDialogRequest request = desktop.fileRequests.first();
    QCOMPARE(request.title, u"Export as PDF"_s);
    QCOMPARE(request.filter, u"PDF (*.pdf)"_s);
    QCOMPARE(request.defaultSuffix, u"pdf"_s);
    QVERIFY(request.confirmOverwrite);
    QVERIFY(!request.existingFileOnly);
    QVERIFY(desktop.messages.isEmpty());
    QVERIFY(!QFileInfo::exists(path));

    desktop.fileNames.enqueue(path);
    QVERIFY(exportReading(desktop, Reading{u"Asha Verma"_s, QDate(1991, 8, 9), Sign::Leo}));
    QVERIFY(desktop.messages.isEmpty());
    // Joining the words with single blanks makes the check independent of how the PDF breaks
    // lines.
    QVERIFY(testing::wordsOf(testing::pageText(path, 1))
                .join(u' ')
                .startsWith(u"Asha Verma Date of Birth: August 9, 1991 Sun Sign: Leo"_s));

    // The folder "gone" does not exist, so the export fails and must report it with a non-question
    // critical message that names the path.
    const QString missing = dir.filePath(u"gone/Asha.pdf"_s);
    desktop.fileNames.enqueue(missing);
    QVERIFY(!exportReading(desktop, Reading{u"Asha Verma"_s, QDate(1991, 8, 9), Sign::Leo}));
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages.first().icon, MessageIcon::Critical);
    QVERIFY(!desktop.messages.first().yesNo);
    QVERIFY2(desktop.messages.first().text.startsWith(u"The reading was not exported."_s),
             qPrintable(desktop.messages.first().text));
    QVERIFY(desktop.messages.first().text.contains(QDir::toNativeSeparators(missing)));
}

void TestReadingFlows::proposesANameInTheFolderLastUsed_data()
{
    QTest::addColumn<FileHistory::Kind>("kind");
    QTest::addColumn<Reading>("record");
    QTest::addColumn<QString>("proposed");

    const Reading asha{u"Asha Rao"_s, QDate(1990, 8, 5), Sign::Leo};
    // The proposed file name is the person's name, a dash and the sign, with each kind's own
    // extension; without a name it is the sign alone.
    QTest::newRow("Save") << FileHistory::Kind::Reading << asha << u"Asha Rao - Leo.bsr"_s;
    QTest::newRow("Save without a name") << FileHistory::Kind::Reading << signAlone(Sign::Leo) << u"Leo.bsr"_s;
    QTest::newRow("Export as PDF") << FileHistory::Kind::Pdf << asha << u"Asha Rao - Leo.pdf"_s;
    QTest::newRow("Export as Picture") << FileHistory::Kind::Picture << asha << u"Asha Rao - Leo.png"_s;
}

// Each kind of file starts where the last one of its kind went, over a
// restart, and only there; Open starts where saved readings went.
void TestReadingFlows::proposesANameInTheFolderLastUsed()
{
    QFETCH(FileHistory::Kind, kind);
    QFETCH(Reading, record);
    QFETCH(QString, proposed);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(u"family"_s);
    QVERIFY(QDir().mkpath(folder));
    // The history lives in an INI file inside the temporary folder, so the test neither reads nor
    // changes the user's own settings.
    auto settings = std::make_unique<QSettings>(dir.filePath(u"beadstar.conf"_s), QSettings::IniFormat);
    auto history = std::make_unique<FileHistory>(*settings);
    FakeDesktop desktop;
    // Where each kind's dialog starts, asked with Cancel.
    const auto startOf = [&](FileHistory::Kind asked) {
        switch (asked) {
        case FileHistory::Kind::Reading:
            saveReading(desktop, record, history.get());
            break;
        case FileHistory::Kind::Pdf:
            exportReading(desktop, record, history.get());
            break;
        case FileHistory::Kind::Picture:
            exportReadingPicture(desktop, record, history.get());
            break;
        }
        return desktop.fileRequests.last().startPath;
    };
    const auto openStart = [&] {
        openReading(desktop, history.get());
        return desktop.fileRequests.last().startPath;
    };
    // With no history, every dialog starts in this folder, so it has to exist.
    const QString home = FileHistory::defaultFolder();
    QVERIFY(QFileInfo(home).isDir());

    QCOMPARE(startOf(kind), QDir(home).filePath(proposed));
    // Open proposes a folder only, not a file name.
    QCOMPARE(openStart(), home);

    desktop.fileNames.enqueue(QDir(folder).filePath(u"chosen"_s));
    startOf(kind);
    QVERIFY(desktop.messages.isEmpty());
    QVERIFY(QFileInfo::exists(QDir(folder).filePath(u"chosen"_s)));
    // After a successful save or export, that kind proposes the same name in the folder it last
    // went to.
    QCOMPARE(startOf(kind), QDir(folder).filePath(proposed));
    for (FileHistory::Kind other : {FileHistory::Kind::Reading, FileHistory::Kind::Pdf, FileHistory::Kind::Picture}) {
        if (other != kind)
            QVERIFY(startOf(other).startsWith(home + u'/'));
    }
    // Open follows the folder of saved readings only, never of PDFs or pictures.
    QCOMPARE(openStart(), kind == FileHistory::Kind::Reading ? folder : home);

    // A restart remembers it.
    history.reset();
    settings = std::make_unique<QSettings>(dir.filePath(u"beadstar.conf"_s), QSettings::IniFormat);
    history = std::make_unique<FileHistory>(*settings);
    QCOMPARE(startOf(kind), QDir(folder).filePath(proposed));

    // A folder that has gone is forgotten.
    QVERIFY(QDir(folder).removeRecursively());
    QCOMPARE(startOf(kind), QDir(home).filePath(proposed));
}

QTEST_MAIN(TestReadingFlows)
#include "tst_readingflows.moc"
