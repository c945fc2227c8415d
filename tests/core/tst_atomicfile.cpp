// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "common/devicefiles.h"
#include "common/testfiles.h"
#include "core/atomicfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

// More than a pipe holds, so that a writer has to wait for its reader.
const QByteArray kManyBytes(512 * 1024, 'r');
const QByteArray kOld = "the old file\n";

QString writeBytes(const QString& path, const QByteArray& bytes, FifoReader reader = FifoReader::Required)
{
    return writeFileAtomically(
        path, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size() ? QString() : u"short"_s; },
        reader);
}

// Every entry of folder, hidden ones included.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

bool isLink(const QString& path)
{
    struct stat entry;
    return ::lstat(QFile::encodeName(path).constData(), &entry) == 0 && S_ISLNK(entry.st_mode);
}

// An account that is neither root nor this process's.
constexpr uid_t kOtherUser = 4321;

// What stands at the target when it is written.
enum class Planted
{
    OtherUsersLinkInSharedFolder,   // another user's link in a sticky, world-writable folder
    FolderOwnersLinkInSharedFolder, // a link of the shared folder's own owner
    OwnLinkInSharedFolder,          // this user's own link there
    OtherUsersLinkInOwnFolder,      // another user's link in a folder that is not shared
    LinkLoop,                       // a link that points at itself through another
};

} // namespace

} // namespace beadstar

Q_DECLARE_METATYPE(beadstar::Planted)

namespace beadstar {

// Writes through links as a shell's `>` does under the kernel's link
// protection, into FIFOs without hanging and without the signals that would
// end the program, and never leaves a cut or a temporary file behind.
class TestAtomicFile : public QObject
{
    Q_OBJECT

private slots:
    void followsLinksAsTheKernelProtectsThem_data();
    void followsLinksAsTheKernelProtectsThem();
    void reportsAFifoWhoseReaderStopsEarly();
    void reportsAFifoNobodyReads();
    void waitsForTheReaderWhenAsked();
    void reportsAFileSizeLimitAndKeepsTheOldFile();
    void createsANewFileWhole();
    void tellsCreatedFromReplaced();
};

void TestAtomicFile::followsLinksAsTheKernelProtectsThem_data()
{
    QTest::addColumn<Planted>("planted");
    QTest::addColumn<QString>("reason"); // part of the refusal, or nothing when written through

    QTest::newRow("another user's link in a shared folder")
        << Planted::OtherUsersLinkInSharedFolder << u"it is a link that another user left in a shared folder"_s;
    QTest::newRow("the shared folder's owner's link") << Planted::FolderOwnersLinkInSharedFolder << QString();
    QTest::newRow("own link in a shared folder") << Planted::OwnLinkInSharedFolder << QString();
    QTest::newRow("another user's link in a folder not shared") << Planted::OtherUsersLinkInOwnFolder << QString();
    QTest::newRow("a loop of links") << Planted::LinkLoop << u"Too many levels of symbolic links"_s;
}

void TestAtomicFile::followsLinksAsTheKernelProtectsThem()
{
    QFETCH(Planted, planted);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The file someone wants overwritten, and the folder links are left in.
    const QString victim = dir.filePath(u"victim.txt"_s);
    QVERIFY(testing::writeAll(victim, kOld));
    const QString shared = dir.filePath(u"shared"_s);
    QVERIFY(QDir().mkdir(shared));
    const QByteArray sharedName = QFile::encodeName(shared);
    const QString link = shared + u"/reading.pdf"_s;
    const QByteArray linkName = QFile::encodeName(link);

    const bool root = ::geteuid() == 0;
    switch (planted) {
    case Planted::OtherUsersLinkInSharedFolder:
    case Planted::FolderOwnersLinkInSharedFolder:
    case Planted::OtherUsersLinkInOwnFolder:
        if (!root)
            QSKIP("Only root may give a link to another user");
        break;
    case Planted::OwnLinkInSharedFolder:
    case Planted::LinkLoop:
        break;
    }
    if (planted != Planted::OtherUsersLinkInOwnFolder)
        QCOMPARE(::chmod(sharedName.constData(), 01777), 0);
    if (planted == Planted::FolderOwnersLinkInSharedFolder)
        QCOMPARE(::chown(sharedName.constData(), kOtherUser, kOtherUser), 0);
    if (planted == Planted::LinkLoop) {
        QVERIFY(QFile::link(shared + u"/other"_s, link));
        QVERIFY(QFile::link(link, shared + u"/other"_s));
    } else {
        QVERIFY(QFile::link(victim, link));
    }
    if (planted == Planted::OtherUsersLinkInSharedFolder || planted == Planted::FolderOwnersLinkInSharedFolder ||
        planted == Planted::OtherUsersLinkInOwnFolder)
        QCOMPARE(::lchown(linkName.constData(), kOtherUser, kOtherUser), 0);
    const QStringList entriesBefore = entriesOf(shared);

    const QString written = writeBytes(link, "new\n");

    // The link stays a link either way.
    QVERIFY(isLink(link));
    QCOMPARE(entriesOf(shared), entriesBefore);
    if (reason.isEmpty()) {
        QCOMPARE(written, QString());
        QCOMPARE(testing::readAll(victim), QByteArray("new\n"));
    } else {
        QVERIFY2(written.contains(reason), qPrintable(written));
        QVERIFY2(written.contains(link), qPrintable(written));
        QCOMPARE(testing::readAll(victim), kOld);
    }
}

void TestAtomicFile::reportsAFifoWhoseReaderStopsEarly()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(u"pipe"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const int reader = testing::openFifoReader(fifo);
    QVERIFY(reader >= 0);
    // A writer of the test's own keeps the reader's read waiting for data
    // rather than seeing the end of an empty FIFO.
    const int heldWriter = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(heldWriter >= 0);
    // SIGPIPE as a program gets it by default: it would end this test.
    const auto oldHandler = std::signal(SIGPIPE, SIG_DFL);
    // The reader takes a little, then goes away while the writer waits.
    std::thread stopEarly([reader] {
        ::fcntl(reader, F_SETFL, ::fcntl(reader, F_GETFL) & ~O_NONBLOCK);
        char some[100];
        static_cast<void>(::read(reader, some, sizeof some));
        ::close(reader);
    });

    const QString written = writeBytes(fifo, kManyBytes);
    stopEarly.join();
    ::close(heldWriter);
    std::signal(SIGPIPE, oldHandler);

    QVERIFY2(written.contains(u"Broken pipe"_s), qPrintable(written));
    QVERIFY(testing::isFifo(fifo));
}

void TestAtomicFile::reportsAFifoNobodyReads()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(u"pipe"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = dir.filePath(u"reading.bsr"_s);
    QVERIFY(QFile::link(u"pipe"_s, link));

    for (const QString& target : {fifo, link}) {
        const QString written = writeBytes(target, "reading\n");
        QVERIFY2(written.contains(u"no program reads from it"_s), qPrintable(written));
        QVERIFY(testing::isFifo(fifo));
    }
}

void TestAtomicFile::waitsForTheReaderWhenAsked()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(u"pipe"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QByteArray received;
    // The reader comes only after the writer has started waiting.
    std::thread lateReader([&fifo, &received] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        QFile in(fifo);
        if (in.open(QIODevice::ReadOnly))
            received = in.readAll();
    });
    const QString written = writeBytes(fifo, kManyBytes, FifoReader::AwaitedIfMissing);
    lateReader.join();
    QCOMPARE(written, QString());
    QCOMPARE(received, kManyBytes);
}

void TestAtomicFile::reportsAFileSizeLimitAndKeepsTheOldFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"reading.pdf"_s);
    QVERIFY(testing::writeAll(path, kOld));
    // SIGXFSZ as a program gets it by default: it would end this test.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_DFL);
    rlimit old{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 1000;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);

    const QString written = writeBytes(path, kManyBytes);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY2(written.contains(u"File too large"_s), qPrintable(written));
    QCOMPARE(testing::readAll(path), kOld);
    QCOMPARE(entriesOf(dir.path()), QStringList{u"reading.pdf"_s});
}

void TestAtomicFile::createsANewFileWhole()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"reading.png"_s);
    const mode_t mask = ::umask(022);

    const QString written = writeBytes(path, kManyBytes);
    ::umask(mask);

    QCOMPARE(written, QString());
    QCOMPARE(testing::readAll(path), kManyBytes);
    struct stat created;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &created), 0);
    QCOMPARE(created.st_mode & 07777, mode_t(0644));
    QCOMPARE(entriesOf(dir.path()), QStringList{u"reading.png"_s});
}

void TestAtomicFile::tellsCreatedFromReplaced()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString missingFolder = dir.filePath(u"gone/reading.pdf"_s);
    const QString written = writeBytes(missingFolder, "new\n");
    QVERIFY2(written.contains(u"could not be created: No such file or directory"_s), qPrintable(written));

    // A folder in the way of the name is no file to replace.
    const QString folder = dir.filePath(u"reading.pdf"_s);
    QVERIFY(QDir().mkdir(folder));
    const QString intoFolder = writeBytes(folder, "new\n");
    QVERIFY2(intoFolder.contains(u"could not be written: Is a directory"_s), qPrintable(intoFolder));
    QCOMPARE(entriesOf(dir.path()), QStringList{u"reading.pdf"_s});
}

} // namespace beadstar

QTEST_GUILESS_MAIN(beadstar::TestAtomicFile)

#include "tst_atomicfile.moc"
