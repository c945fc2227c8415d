// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

// What the file writer does on Windows with the targets Windows has instead
// of FIFOs and device files: the NUL device under its reserved name, a named
// pipe, a read-only file and a folder; and the atomic replace of a file.

#include "common/testfiles.h"
#include "core/atomicfile.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <future>
#include <optional>

#include <windows.h>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

enum class Target
{
    NewFile,
    OlderFile,
    NullDevice,         // "NUL" named alone
    NullDeviceInFolder, // <folder>\NUL, which is the device too
    NamedPipe,
    ReadOnlyFile,
    Folder,
};

// A pipe server that takes one writer and reads everything it writes.
class PipeServer
{
public:
    PipeServer()
        : m_name(u"\\\\.\\pipe\\beadstar-test-%1"_s.arg(::GetCurrentProcessId()))
    {
        m_pipe = ::CreateNamedPipeW(m_name.toStdWString().c_str(), PIPE_ACCESS_INBOUND,
                                    PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT, 1, 0, 1 << 16, 0, nullptr);
        if (m_pipe == INVALID_HANDLE_VALUE)
            return;
        m_received = std::async(std::launch::async, [pipe = m_pipe] {
            QByteArray bytes;
            if (!::ConnectNamedPipe(pipe, nullptr) && ::GetLastError() != ERROR_PIPE_CONNECTED)
                return bytes;
            char block[4096];
            DWORD got = 0;
            while (::ReadFile(pipe, block, sizeof block, &got, nullptr) && got > 0)
                bytes.append(block, qsizetype(got));
            return bytes;
        });
    }
    ~PipeServer()
    {
        if (m_pipe != INVALID_HANDLE_VALUE) {
            // Lets a reader still waiting for a writer go.
            ::CancelIoEx(m_pipe, nullptr);
            if (m_received.valid())
                m_received.wait();
            ::CloseHandle(m_pipe);
        }
    }
    PipeServer(const PipeServer&) = delete;
    PipeServer& operator=(const PipeServer&) = delete;

    bool isListening() const { return m_pipe != INVALID_HANDLE_VALUE; }
    QString name() const { return m_name; }
    // What the writer wrote, once it has closed its end.
    QByteArray received()
    {
        if (m_received.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
            return "(the writer never closed the pipe)";
        return m_received.get();
    }

private:
    QString m_name;
    HANDLE m_pipe = INVALID_HANDLE_VALUE;
    std::future<QByteArray> m_received;
};

} // namespace
} // namespace beadstar

Q_DECLARE_METATYPE(beadstar::Target)

namespace beadstar {

class TestAtomicFileWindows : public QObject
{
    Q_OBJECT

private slots:
    void writesOrRefusesEachTarget_data();
    void writesOrRefusesEachTarget();
};

void TestAtomicFileWindows::writesOrRefusesEachTarget_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<bool>("written");

    QTest::newRow("new file") << Target::NewFile << true;
    QTest::newRow("older file, replaced") << Target::OlderFile << true;
    QTest::newRow("NUL") << Target::NullDevice << true;
    QTest::newRow("NUL in a folder") << Target::NullDeviceInFolder << true;
    QTest::newRow("named pipe") << Target::NamedPipe << true;
    QTest::newRow("read-only file") << Target::ReadOnlyFile << false;
    QTest::newRow("folder") << Target::Folder << false;
}

void TestAtomicFileWindows::writesOrRefusesEachTarget()
{
    QFETCH(Target, target);
    QFETCH(bool, written);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Relative names ("NUL") are taken in the test's own folder.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });

    const QByteArray old = "an older reading\r\n";
    const QByteArray bytes = QByteArray("Leo\n\r\n\x00\xff binary and text\n", 27).repeated(3000);
    QString path = dir.filePath(u"reading.bsr"_s);
    std::optional<PipeServer> pipe;
    switch (target) {
    case Target::NewFile:
        break;
    case Target::OlderFile:
        QVERIFY(testing::writeAll(path, old));
        break;
    case Target::NullDevice:
        path = u"NUL"_s;
        break;
    case Target::NullDeviceInFolder:
        path = dir.filePath(u"NUL"_s);
        break;
    case Target::NamedPipe:
        pipe.emplace();
        QVERIFY(pipe->isListening());
        path = pipe->name();
        break;
    case Target::ReadOnlyFile:
        QVERIFY(testing::writeAll(path, old));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser));
        break;
    case Target::Folder:
        QVERIFY(QDir(dir.path()).mkdir(u"reading.bsr"_s));
        break;
    }
    const QStringList entriesBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

    const QString failure = writeFileAtomically(path, [&bytes](QIODevice& device) {
        return device.write(bytes) == bytes.size() ? QString() : device.errorString();
    });

    if (written) {
        QCOMPARE(failure, QString());
    } else {
        QVERIFY(!failure.isEmpty());
        QVERIFY2(failure.contains(QDir::toNativeSeparators(path)), qPrintable(failure));
    }
    switch (target) {
    case Target::NewFile:
        QCOMPARE(testing::readAll(path), bytes);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{u"reading.bsr"_s});
        return;
    case Target::OlderFile:
        QCOMPARE(testing::readAll(path), bytes);
        break;
    case Target::NullDevice:
    case Target::NullDeviceInFolder:
        // Taken by the device: no file of that name appears.
        break;
    case Target::NamedPipe:
        QCOMPARE(pipe->received(), bytes);
        break;
    case Target::ReadOnlyFile:
        QCOMPARE(testing::readAll(path), old);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        break;
    case Target::Folder:
        QVERIFY(QFileInfo(path).isDir());
        break;
    }
    // Nothing replaced by a file of another kind, no temporary file left.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), entriesBefore);
}

} // namespace beadstar

QTEST_GUILESS_MAIN(beadstar::TestAtomicFileWindows)
#include "tst_atomicfile_win.moc"
