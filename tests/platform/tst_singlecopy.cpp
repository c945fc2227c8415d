#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

// Starts the real program as separate processes. Each copy gets its own
// settings folder but all share one runtime folder, as the copies of one
// user do. A copy that gets through the single-copy check runs the update
// reminder, which stores its first date before the main window is built;
// so a settings file tells which copies started, and the lock file's owner
// tells which copy runs. A refused copy waits in its message box, which no
// one closes here; that is what a user would see.
class SingleCopyTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shouldLeaveOneCopyRunningWhenTwoStartAtOnce();
    void shouldStartAfterCopyWasKilled();

private:
    QProcess* startCopy(const QString& configName);
    bool startedThrough(const QString& configName) const;
    qint64 lockOwner() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QList<QProcess*> m_copies;
};

void SingleCopyTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkdir(u"runtime"_s));
    QFile::setPermissions(m_dir->filePath(u"runtime"_s),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void SingleCopyTest::cleanup()
{
    for (QProcess* copy : std::as_const(m_copies)) {
        copy->kill();
        copy->waitForFinished(5000);
        delete copy;
    }
    m_copies.clear();
    m_dir.reset();
}

QProcess* SingleCopyTest::startCopy(const QString& configName)
{
    auto* copy = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"XDG_RUNTIME_DIR"_s, m_dir->filePath(u"runtime"_s));
    environment.insert(u"XDG_CONFIG_HOME"_s, m_dir->filePath(configName));
    copy->setProcessEnvironment(environment);
    copy->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copy->setStandardOutputFile(QProcess::nullDevice());
    copy->start(QStringLiteral(BEADSTAR_EXECUTABLE), {});
    m_copies << copy;
    return copy;
}

bool SingleCopyTest::startedThrough(const QString& configName) const
{
    return QFileInfo(m_dir->filePath(configName + u"/beadstar/beadstar.conf"_s)).size() > 0;
}

qint64 SingleCopyTest::lockOwner() const
{
    QLockFile lock(m_dir->filePath(u"runtime/beadstar.lock"_s));
    qint64 pid = 0;
    QString host;
    QString application;
    return lock.getLockInfo(&pid, &host, &application) ? pid : 0;
}

void SingleCopyTest::shouldLeaveOneCopyRunningWhenTwoStartAtOnce()
{
    QProcess* first = startCopy(u"first"_s);
    QProcess* second = startCopy(u"second"_s);
    QVERIFY(first->waitForStarted());
    QVERIFY(second->waitForStarted());

    QTRY_VERIFY_WITH_TIMEOUT(startedThrough(u"first"_s) || startedThrough(u"second"_s), 20000);
    // Give the other copy ample time to get as far as it ever will.
    QTest::qWait(2000);

    QCOMPARE(int(startedThrough(u"first"_s)) + int(startedThrough(u"second"_s)), 1);
    QProcess* running = startedThrough(u"first"_s) ? first : second;
    QCOMPARE(lockOwner(), running->processId());
    QCOMPARE(running->state(), QProcess::Running);
}

void SingleCopyTest::shouldStartAfterCopyWasKilled()
{
    QProcess* crashed = startCopy(u"crashed"_s);
    QTRY_VERIFY_WITH_TIMEOUT(startedThrough(u"crashed"_s), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(lockOwner(), crashed->processId(), 5000);
    crashed->kill(); // SIGKILL: no chance to remove its lock
    QVERIFY(crashed->waitForFinished());
    QVERIFY(QFileInfo::exists(m_dir->filePath(u"runtime/beadstar.lock"_s)));

    QProcess* next = startCopy(u"next"_s);

    QTRY_VERIFY_WITH_TIMEOUT(startedThrough(u"next"_s), 20000);
    QCOMPARE(lockOwner(), next->processId());
    QCOMPARE(next->state(), QProcess::Running);
}

} // namespace beadstar

QTEST_GUILESS_MAIN(beadstar::SingleCopyTest)
#include "tst_singlecopy.moc"
