#include "systemdesktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using beadstar::FileDialogRequest;
using beadstar::MessageIcon;

namespace {

// Runs check on the modal window once it is up, then lets it go.
void whenModal(std::function<void(QWidget*)> check)
{
    QTimer::singleShot(0, qApp, [check] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        check(QApplication::activeModalWidget());
    });
}

} // namespace

class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void catchUrl(const QUrl& url) { urls.append(url); }
};

class TestSystemDesktop : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void messageBoxes_data();
    void messageBoxes();
    void fileDialogs_data();
    void fileDialogs();
    void openUrlHandsOver();
    void clockAndRandom();
    void quitEndsTheEventLoop(); // last: it ends the loops of this process
};

void TestSystemDesktop::cleanup()
{
    QDesktopServices::unsetUrlHandler(u"https"_s);
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestSystemDesktop::messageBoxes_data()
{
    QTest::addColumn<bool>("yesNo");
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<QMessageBox::StandardButton>("press");

    QTest::newRow("OK, critical") << false << MessageIcon::Critical << QMessageBox::Ok;
    QTest::newRow("OK, information") << false << MessageIcon::Information << QMessageBox::Ok;
    QTest::newRow("Yes") << true << MessageIcon::Information << QMessageBox::Yes;
    QTest::newRow("No") << true << MessageIcon::Information << QMessageBox::No;
}

void TestSystemDesktop::messageBoxes()
{
    QFETCH(bool, yesNo);
    QFETCH(MessageIcon, icon);
    QFETCH(QMessageBox::StandardButton, press);

    const QString text = u"first line\rsecond line"_s;
    bool seen = false;
    whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box != nullptr);
        seen = true;
        QCOMPARE(box->windowTitle(), u"Beadstar"_s);
        QCOMPARE(box->text(), text);
        QCOMPARE(box->icon(), icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information);
        const auto buttons = yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::StandardButtons(QMessageBox::Ok);
        QCOMPARE(box->standardButtons(), buttons);
        box->button(press)->click();
    });

    beadstar::SystemDesktop desktop;
    if (yesNo)
        QCOMPARE(desktop.askYesNo(icon, text), press == QMessageBox::Yes);
    else
        desktop.showMessage(icon, text);
    QVERIFY(seen);
}

void TestSystemDesktop::fileDialogs_data()
{
    QTest::addColumn<bool>("save");

    QTest::newRow("save") << true;
    QTest::newRow("open") << false;
}

void TestSystemDesktop::fileDialogs()
{
    QFETCH(bool, save);

    const FileDialogRequest request{u"Select the source file"_s, u"Beadstar (*.bsr)"_s, u"bsr"_s, save, !save};
    bool seen = false;
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog != nullptr);
        seen = true;
        QCOMPARE(dialog->windowTitle(), request.title);
        QCOMPARE(dialog->nameFilters(), QStringList{request.filter});
        QCOMPARE(dialog->defaultSuffix(), request.defaultSuffix);
        QCOMPARE(dialog->acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        QCOMPARE(dialog->fileMode(), save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        QCOMPARE(dialog->testOption(QFileDialog::DontConfirmOverwrite), !save);
        dialog->reject();
    });

    beadstar::SystemDesktop desktop;
    const QString chosen = save ? desktop.getSaveFileName(request) : desktop.getOpenFileName(request);
    QVERIFY(seen);
    QCOMPARE(chosen, QString());
}

void TestSystemDesktop::openUrlHandsOver()
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(u"https"_s, &catcher, "catchUrl");
    const QUrl url = QUrl::fromEncoded("https://www.starloom.example/p?taf1=a%26b%2B", QUrl::StrictMode);

    beadstar::SystemDesktop desktop;
    desktop.openUrl(url);
    desktop.openUrl(url);
    QCOMPARE(catcher.urls, (QList<QUrl>{url, url}));
    QCOMPARE(catcher.urls.first().toEncoded(), url.toEncoded());
}

void TestSystemDesktop::clockAndRandom()
{
    beadstar::SystemDesktop desktop;
    const QDate before = QDate::currentDate();
    const QDate today = desktop.today();
    QVERIFY(today == before || today == QDate::currentDate());

    QSet<double> seen;
    for (int i = 0; i < 200; ++i) {
        const double r = desktop.randomUnit();
        QVERIFY(r >= 0.0 && r < 1.0);
        seen.insert(r);
    }
    QVERIFY(seen.size() > 150);
}

void TestSystemDesktop::quitEndsTheEventLoop()
{
    beadstar::SystemDesktop desktop;
    // Asked before the loop runs, as at start-up when another copy is
    // running: the request still ends the loop once it starts.
    desktop.quit();
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

QTEST_MAIN(TestSystemDesktop)
#include "tst_systemdesktop.moc"
