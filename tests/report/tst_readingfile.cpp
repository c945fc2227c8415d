/*
 * Drives saving and opening of reading files through a FakeDesktop that hands out queued file
 * names and records each file dialog request and message box. A save must write the sign's encoded
 * text plus CR LF, replacing any longer file. An open must accept a good first line and take the
 * sign from it, or refuse with one critical message and leave the record as it was. A failed save
 * must keep the old file and say why; the file-size case runs SaveReading in a forked child under
 * RLIMIT_FSIZE and passes the outcome back over a pipe.
 */
#include "fakedesktop.h"
#include "readingfile.h"
#include "testfiles.h"
#include "textcodec.h"

#include <QDir>
#include <QFile>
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
using beadstar::testing::ReadAll;
using beadstar::testing::WriteAll;

namespace {

// How openChecksTheFile prepares the chosen path before opening it.
enum class FileKind
{
    Bytes,
    Directory,
    Fifo,
    Missing,
    Unreadable,
    LeoBeforeHole, // a saved Leo followed by gigabytes of sparse zeros
};

// The bytes SaveReading writes for a reading with this sign, used both as good input and as old
// file content.
QByteArray Saved(const QString& sign)
{
    return SerializeReading(sign);
}

// The record each test starts from; a cancelled or refused operation must leave it equal to this.
ReadingRecord EarlierReading()
{
    return {u"Asha"_s, 5, u"March"_s, 1980, u"Pisces"_s};
}

// Compares the five record fields one by one, so the tests can check whole records after an open.
bool SameRecord(const ReadingRecord& a, const ReadingRecord& b)
{
    return a.PersonName == b.PersonName && a.BirthDay == b.BirthDay && a.BirthMonthName == b.BirthMonthName &&
           a.BirthYear == b.BirthYear && a.SunSign == b.SunSign;
}

// An effective user id of 0 is not held back by file permissions, so the permission-based cases
// skip.
bool RunningAsRoot()
{
    return geteuid() == 0;
}

} // namespace

// Registers FileKind as a QTest data column type.
Q_DECLARE_METATYPE(FileKind)

class TestReadingFile : public QObject
{
    Q_OBJECT

private slots:
    void saveWritesOneEncodedLine_data();
    void saveWritesOneEncodedLine();
    void cancelDoesNothing();
    void openChecksTheFile_data();
    void openChecksTheFile();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
};

void TestReadingFile::saveWritesOneEncodedLine_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<bool>("replacesAFile");
    QTest::newRow("new file") << u"Leo"_s << false;
    // A 4096-byte file, far longer than the new line, checks that the save truncates instead of
    // overwriting only a prefix.
    QTest::newRow("replaces a longer file") << u"Leo"_s << true;
    // What an opened, refused-before file would never give, but a fresh
    // record holds: only the line break.
    QTest::newRow("empty sign") << QString() << false;
    QTest::newRow("Sagittarius") << u"Sagittarius"_s << true;
}

void TestReadingFile::saveWritesOneEncodedLine()
{
    QFETCH(QString, sign);
    QFETCH(bool, replacesAFile);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"reading.bsr"_s);
    if (replacesAFile) {
        QVERIFY(WriteAll(path, QByteArray(4096, 'x')));
    }

    FakeDesktop desktop;
    // The queued name answers the save dialog; with an empty queue the fake acts as a cancel, as
    // cancelDoesNothing shows.
    desktop.fileNames.enqueue(path);
    ReadingRecord record = EarlierReading();
    record.SunSign = sign;
    QVERIFY(SaveReading(desktop, record));

    QCOMPARE(desktop.fileRequests.size(), 1);
    const FileDialogRequest& request = desktop.fileRequests.first();
    QCOMPARE(request.title, u"Beadstar"_s);
    QCOMPARE(request.filter, u"Beadstar (*.bsr)"_s);
    QCOMPARE(request.defaultSuffix, u"bsr"_s);
    // Saving asks the dialog to confirm an overwrite and allows a new name; opening is the
    // reverse.
    QVERIFY(request.confirmOverwrite);
    QVERIFY(!request.existingFileOnly);
    QVERIFY(desktop.messages.isEmpty());

    const QByteArray bytes = ReadAll(path);
    // Encoding keeps the length: "Leo" gives 3 bytes plus CR LF, 5 in all, the same 5 that
    // LeoBeforeHole writes.
    QCOMPARE(bytes.size(), sign.size() + 2);
    QCOMPARE(bytes, QByteArray(EncodeText(sign).toLatin1() + "\r\n"));
    if (sign == u"Leo"_s) {
        // The stored fixture fixes the exact bytes of the format.
        QCOMPARE(bytes, ReadAll(QStringLiteral(BEADSTAR_FIXTURES_DIR "/leo.bsr")));
    }
    // No temporary file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"reading.bsr"_s});

    // An empty sign is refused on open, as the "CR LF only" row shows, so only non-empty signs are
    // reopened.
    if (!sign.isEmpty()) {
        ReadingRecord reopened = EarlierReading();
        desktop.fileNames.enqueue(path);
        QVERIFY(OpenReading(desktop, reopened));
        QCOMPARE(reopened.SunSign, sign);
    }
}

void TestReadingFile::cancelDoesNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Working in an empty current folder makes any file written to a relative path show up in the
    // final check.
    QVERIFY(QDir::setCurrent(dir.path()));
    FakeDesktop desktop;

    ReadingRecord record = EarlierReading();
    QVERIFY(!SaveReading(desktop, record));
    QVERIFY(!OpenReading(desktop, record));

    // Both dialogs are still shown; each returns no name from the empty queue.
    QCOMPARE(desktop.fileRequests.size(), 2);
    const FileDialogRequest& open = desktop.fileRequests.at(1);
    QCOMPARE(open.title, u"Select the source file"_s);
    QCOMPARE(open.filter, u"Beadstar (*.bsr)"_s);
    QVERIFY(open.existingFileOnly);
    QVERIFY(!open.confirmOverwrite);
    QVERIFY(desktop.messages.isEmpty());
    QVERIFY(SameRecord(record, EarlierReading()));
    QVERIFY(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

void TestReadingFile::openChecksTheFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<QByteArray>("bytes");
    // A null expectedSign marks a refused file; no row uses an empty but non-null sign.
    QTest::addColumn<QString>("expectedSign"); // null: refused

    const QByteArray leo = EncodeText(u"Leo"_s).toLatin1();
    QByteArray leoWithNul = leo;
    // A NUL put after the first byte of the encoded sign, inside the line.
    leoWithNul.insert(1, '\0');

    QTest::newRow("saved Leo") << u"leo.bsr"_s << FileKind::Bytes << Saved(u"Leo"_s) << u"Leo"_s;
    QTest::newRow("second line ignored") << u"leo.bsr"_s << FileKind::Bytes
                                         << QByteArray(Saved(u"Leo"_s) + Saved(u"Cancer"_s)) << u"Leo"_s;
    QTest::newRow("no line break") << u"leo.bsr"_s << FileKind::Bytes << leo << u"Leo"_s;
    QTest::newRow("line feed alone") << u"virgo.bsr"_s << FileKind::Bytes
                                     << QByteArray(EncodeText(u"Virgo"_s).toLatin1() + "\n") << u"Virgo"_s;
    QTest::newRow("NUL after the line") << u"leo.bsr"_s << FileKind::Bytes
                                        << QByteArray(Saved(u"Leo"_s) + QByteArray(3, '\0')) << u"Leo"_s;
    QTest::newRow("extension without a dot") << u"leobsr"_s << FileKind::Bytes << Saved(u"Leo"_s) << u"Leo"_s;
    // Only the first line at the start of the file is read.
    QTest::newRow("only a prefix is read") << u"leo.bsr"_s << FileKind::LeoBeforeHole << QByteArray() << u"Leo"_s;

    QTest::newRow("empty") << u"empty.bsr"_s << FileKind::Bytes << QByteArray() << QString();
    QTest::newRow("CR LF only") << u"blank.bsr"_s << FileKind::Bytes << QByteArray("\r\n") << QString();
    QTest::newRow("binary bytes") << u"picture.bsr"_s << FileKind::Bytes
                                  << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452") << QString();
    QTest::newRow("NUL in the line") << u"leo.bsr"_s << FileKind::Bytes << QByteArray(leoWithNul + "\r\n") << QString();
    QTest::newRow("1 MB line") << u"long.bsr"_s << FileKind::Bytes
                               << QByteArray(leo + QByteArray(1024 * 1024, 'x') + "\r\n") << QString();
    QTest::newRow("not a sign") << u"other.bsr"_s << FileKind::Bytes << Saved(u"Ophiuchus"_s) << QString();
    QTest::newRow("sign in lower case") << u"leo.bsr"_s << FileKind::Bytes << Saved(u"leo"_s) << QString();
    QTest::newRow("sign with a blank") << u"leo.bsr"_s << FileKind::Bytes << Saved(u"Leo "_s) << QString();
    QTest::newRow("sign not encoded") << u"leo.bsr"_s << FileKind::Bytes << QByteArray("Leo\r\n") << QString();
    // "leobsr" is accepted but "leo.BSR" is refused, so the ending is matched by case and needs no
    // dot.
    QTest::newRow("upper-case extension") << u"leo.BSR"_s << FileKind::Bytes << Saved(u"Leo"_s) << QString();
    QTest::newRow("directory") << u"folder.bsr"_s << FileKind::Directory << QByteArray() << QString();
    QTest::newRow("FIFO") << u"pipe.bsr"_s << FileKind::Fifo << QByteArray() << QString();
    QTest::newRow("missing") << u"gone.bsr"_s << FileKind::Missing << QByteArray() << QString();
    // The file gets owner write only, so it exists but cannot be read.
    QTest::newRow("unreadable") << u"locked.bsr"_s << FileKind::Unreadable << Saved(u"Leo"_s) << QString();
}

void TestReadingFile::openChecksTheFile()
{
    QFETCH(QString, fileName);
    QFETCH(FileKind, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expectedSign);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(fileName);
    switch (kind) {
    case FileKind::Bytes:
        QVERIFY(WriteAll(path, bytes));
        break;
    case FileKind::Directory:
        QVERIFY(QDir(dir.path()).mkdir(fileName));
        break;
    case FileKind::Fifo:
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case FileKind::Missing:
        break;
    case FileKind::Unreadable:
        if (RunningAsRoot()) {
            QSKIP("Permissions do not hold for root");
        }
        QVERIFY(WriteAll(path, bytes));
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        break;
    case FileKind::LeoBeforeHole: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 3 encoded bytes plus CR LF.
        QVERIFY(file.write(Saved(u"Leo"_s)) == 5);
        // More than a QByteArray can hold: reading it all would fail.
        QVERIFY(file.resize(qint64(3) << 30));
        break;
    }
    }

    FakeDesktop desktop;
    desktop.fileNames.enqueue(path);
    ReadingRecord record = EarlierReading();

    // Opening a FIFO would block for ever; a hung open must fail the test, not
    // the run.
    auto opened = std::async(std::launch::async, [&] { return OpenReading(desktop, record); });
    if (opened.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Opening the FIFO's write end frees a reader blocked in open, so the async call returns
        // and wait() ends; the future's destructor would block on it too.
        const int writer = open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        opened.wait();
        if (writer >= 0) {
            close(writer);
        }
        QFAIL("Opening the file did not return");
    }
    const bool accepted = opened.get();

    QCOMPARE(desktop.fileRequests.size(), 1);
    if (expectedSign.isNull()) {
        QVERIFY(!accepted);
        QCOMPARE(desktop.messages.size(), 1);
        QCOMPARE(desktop.messages.first().icon, MessageIcon::Critical);
        QCOMPARE(desktop.messages.first().text, u"Please Check The File."_s);
        QVERIFY(SameRecord(record, EarlierReading()));
    } else {
        QVERIFY(accepted);
        QVERIFY(desktop.messages.isEmpty());
        ReadingRecord expected = EarlierReading();
        expected.SunSign = expectedSign;
        QVERIFY(SameRecord(record, expected));
    }
}

namespace {

enum class SaveFault
{
    MissingFolder,
    FileAsFolder,
    TargetIsDirectory,
    FileSizeLimit,
    ReadOnlyFolder,
};

// Plain values only, so an outcome can be sent back from the child process; the defaults stand for
// a save with no message.
struct SaveOutcome
{
    bool saved = true;
    int messageCount = 0;
    MessageIcon icon = MessageIcon::Information;
    QString text;
};

// Saves a Leo reading to path and keeps the result, the message count and the first message, if
// any.
SaveOutcome Save(const QString& path)
{
    FakeDesktop desktop;
    desktop.fileNames.enqueue(path);
    ReadingRecord record = EarlierReading();
    record.SunSign = u"Leo"_s;
    SaveOutcome outcome;
    outcome.saved = SaveReading(desktop, record);
    outcome.messageCount = int(desktop.messages.size());
    if (!desktop.messages.isEmpty()) {
        outcome.icon = desktop.messages.first().icon;
        outcome.text = desktop.messages.first().text;
    }
    return outcome;
}

// Saves in a child process whose file-size limit is a few bytes, so writes
// fail with EFBIG (SIGXFSZ ignored) as on a full or quota-limited disk.
std::optional<SaveOutcome> SaveWithFileSizeLimit(const QString& path)
{
    // The pipe carries the child's report to the parent; any setup or child failure yields
    // nullopt, which the test fails on.
    int channel[2];
    if (pipe(channel) != 0) {
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child < 0) {
        return std::nullopt;
    }
    if (child == 0) {
        close(channel[0]);
        // Without ignoring SIGXFSZ, going over the limit would kill the child instead of failing
        // the write with EFBIG.
        signal(SIGXFSZ, SIG_IGN);
        // A limit of 2 bytes, below the 5 a saved Leo needs, so writing it must fail.
        const rlimit limit{2, 2};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            _exit(2);
        }
        const SaveOutcome outcome = Save(path);
        QByteArray report = QByteArray::number(outcome.saved) + '\n' + QByteArray::number(outcome.messageCount) + '\n' +
                            QByteArray::number(int(outcome.icon)) + '\n' + outcome.text.toUtf8();
        const bool sent = write(channel[1], report.constData(), size_t(report.size())) == report.size();
        // _exit skips the exit handlers and static destructors of the forked copy; any non-zero
        // code makes the parent return nullopt.
        _exit(sent ? 0 : 3);
    }
    // The parent must close its write end, or read would never see end-of-file after the child
    // exits.
    close(channel[1]);
    QByteArray report;
    char buffer[512];
    ssize_t got = 0;
    while ((got = read(channel[0], buffer, sizeof buffer)) > 0) {
        report.append(buffer, got);
    }
    close(channel[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    const QList<QByteArray> fields = report.split('\n');
    if (fields.size() < 4) {
        return std::nullopt;
    }
    SaveOutcome outcome;
    outcome.saved = fields[0].toInt() != 0;
    outcome.messageCount = fields[1].toInt();
    outcome.icon = MessageIcon(fields[2].toInt());
    // The text is everything after the third newline, so a message with its own line breaks stays
    // whole. Fields "0", "1" and a one-digit icon give an offset of 6.
    outcome.text = QString::fromUtf8(report.mid(fields[0].size() + fields[1].size() + fields[2].size() + 3));
    return outcome;
}

} // namespace

Q_DECLARE_METATYPE(SaveFault)

void TestReadingFile::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<SaveFault>("fault");
    // Text expected somewhere in the message, matched regardless of case.
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing folder") << SaveFault::MissingFolder << u"No such file or directory"_s;
    QTest::newRow("file where a folder should be") << SaveFault::FileAsFolder << u"Not a directory"_s;
    QTest::newRow("target is a directory") << SaveFault::TargetIsDirectory << u"directory"_s;
    QTest::newRow("file-size limit") << SaveFault::FileSizeLimit << u"File too large"_s;
    QTest::newRow("read-only folder") << SaveFault::ReadOnlyFolder << u"Permission denied"_s;
}

void TestReadingFile::failedSaveKeepsTheOldFile()
{
    QFETCH(SaveFault, fault);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray oldBytes = Saved(u"Capricorn"_s);
    // The file that must survive untouched, and the path the user chose.
    QString oldPath = dir.filePath(u"old.bsr"_s);
    // For the file-size and read-only cases, the save targets the existing file, which must
    // survive.
    QString path = oldPath;
    switch (fault) {
    case SaveFault::MissingFolder:
        path = dir.filePath(u"missing/reading.bsr"_s);
        QVERIFY(WriteAll(oldPath, oldBytes));
        break;
    case SaveFault::FileAsFolder:
        oldPath = dir.filePath(u"plain"_s);
        // A path that runs through a plain file as if it were a folder.
        path = oldPath + u"/reading.bsr"_s;
        QVERIFY(WriteAll(oldPath, oldBytes));
        break;
    case SaveFault::TargetIsDirectory:
        QVERIFY(QDir(dir.path()).mkdir(u"folder.bsr"_s));
        path = dir.filePath(u"folder.bsr"_s);
        oldPath = path + u"/inside.bsr"_s;
        QVERIFY(WriteAll(oldPath, oldBytes));
        break;
    case SaveFault::FileSizeLimit:
        QVERIFY(WriteAll(oldPath, oldBytes));
        break;
    case SaveFault::ReadOnlyFolder:
        if (RunningAsRoot()) {
            QSKIP("Permissions do not hold for root");
        }
        QVERIFY(WriteAll(oldPath, oldBytes));
        // Read and execute only, so no file can be created, replaced or removed in the folder.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        break;
    }
    // The listing is taken before the save and compared after it to show that nothing was added or
    // removed.
    const QStringList entriesBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden);

    std::optional<SaveOutcome> outcome;
    if (fault == SaveFault::FileSizeLimit) {
        outcome = SaveWithFileSizeLimit(path);
    } else {
        outcome = Save(path);
    }
    // Write permission is restored before any check, because a failing QVERIFY returns early and
    // QTemporaryDir could not then empty a read-only folder.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(outcome.has_value());

    QVERIFY(!outcome->saved);
    QCOMPARE(outcome->messageCount, 1);
    QCOMPARE(outcome->icon, MessageIcon::Critical);
    QVERIFY2(outcome->text.startsWith(u"The reading was not saved."_s), qPrintable(outcome->text));
    // The message must name the chosen path in native separators.
    QVERIFY2(outcome->text.contains(QDir::toNativeSeparators(path)), qPrintable(outcome->text));
    QVERIFY2(outcome->text.contains(reason, Qt::CaseInsensitive), qPrintable(outcome->text));

    QCOMPARE(ReadAll(oldPath), oldBytes);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden), entriesBefore);
    // The folder at the target must still be a folder holding only its original file.
    if (fault == SaveFault::TargetIsDirectory) {
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(QDir(path).entryList(QDir::Files | QDir::Hidden), QStringList{u"inside.bsr"_s});
    }
}

QTEST_GUILESS_MAIN(TestReadingFile)
#include "tst_readingfile.moc"
