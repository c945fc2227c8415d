// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "common/pdftools.h"
#include "platform/systemdesktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <functional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace Qt::Literals::StringLiterals;
using beadstar::FileDialogRequest;
using beadstar::MessageIcon;

namespace {

// Runs check on the modal window once it is up, then lets it go.
void whenModal(std::function<void(QWidget*)> check)
{
    // The check is queued rather than run here because the call under test blocks in the modal
    // window's own event loop; the timer fires inside that loop, and QTRY_VERIFY polls until the
    // window is active. The check must close the window, or the blocking call never returns.
    QTimer::singleShot(0, qApp, [check] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        check(QApplication::activeModalWidget());
    });
}

} // namespace

// Receives the URLs that QDesktopServices routes to it once it is registered for a scheme with
// setUrlHandler. It is a QObject so that the handler slot can be found by name.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // In the order they arrived, with repeats kept, so two calls with the same URL give two
    // entries.
    QList<QUrl> urls;

public slots:
    // Called by name: "catchUrl" is the string passed to setUrlHandler in openUrlHandsOver.
    void catchUrl(const QUrl& url) { urls.append(url); }
};

// Drives a real SystemDesktop against live Qt widgets. Each test queues a check with whenModal
// before making the blocking call, and the check inspects the dialog and answers it.
class TestSystemDesktop : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void messageBoxes_data();
    void messageBoxes();
    void fileDialogs_data();
    void fileDialogs();
    void saveAsksOnlyBeforeReplacingAFile_data();
    void saveAsksOnlyBeforeReplacingAFile();
    void openTakesTheFileAsTyped_data();
    void openTakesTheFileAsTyped();
    void openDialogTakesTheFileAsTyped_data();
    void openDialogTakesTheFileAsTyped();
    void fileDialogsStartWhereAsked_data();
    void fileDialogsStartWhereAsked();
    void previewShowsThePagesPrintPrints_data();
    void previewShowsThePagesPrintPrints();
    void openUrlHandsOver();
    void clockAndRandom();
    void quitEndsTheEventLoop(); // last: it ends the loops of this process
};

// The handler is unset so that later tests do not keep routing https to a dead catcher. The wait
// makes sure every window a test opened has gone, so the next whenModal cannot find a leftover
// modal.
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

    // Each OK-only row checks one icon; the Yes and No rows check that askYesNo reports the button
    // that was pressed.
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

    // The carriage return inside the text checks that the text reaches the box unchanged, since it
    // is compared exactly below.
    const QString text = u"first line\rsecond line"_s;
    bool seen = false;
    // The seen flag makes a call that never opened a box fail the test, instead of passing with
    // the check never run.
    whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box != nullptr);
        seen = true;
        QCOMPARE(box->windowTitle(), u"Beadstar"_s);
        QCOMPARE(box->text(), text);
        QCOMPARE(box->icon(), icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information);
        // A yes/no question must offer exactly Yes and No; a message must offer OK alone.
        const auto buttons = yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::StandardButtons(QMessageBox::Ok);
        QCOMPARE(box->standardButtons(), buttons);
        // The click closes the box and ends its loop. For the "No" row, askYesNo returns false
        // because press is not Yes.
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

    // The save flag is true for the "save" row; the fifth field is its opposite.
    const FileDialogRequest request{u"Select the source file"_s, u"Beadstar (*.bsr)"_s, u"bsr"_s, save, !save};
    bool seen = false;
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog != nullptr);
        seen = true;
        QCOMPARE(dialog->windowTitle(), request.title);
        QCOMPARE(dialog->nameFilters(), QStringList{request.filter});
        // Open appends the suffix itself, and only where the typed name does
        // not exist.
        QCOMPARE(dialog->defaultSuffix(), save ? request.defaultSuffix : QString());
        QCOMPARE(dialog->acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        QCOMPARE(dialog->fileMode(), save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        // Only the open dialog turns off the overwrite confirmation; for save, the question is
        // left to Qt.
        QCOMPARE(dialog->testOption(QFileDialog::DontConfirmOverwrite), !save);
        // A rejected dialog returns the null string, which is checked below.
        dialog->reject();
    });

    beadstar::SystemDesktop desktop;
    const QString chosen = save ? desktop.getSaveFileName(request) : desktop.getOpenFileName(request);
    QVERIFY(seen);
    QCOMPARE(chosen, QString());
}

void TestSystemDesktop::saveAsksOnlyBeforeReplacingAFile_data()
{
    QTest::addColumn<bool>("fifo");
    // The asked column says whether Qt's overwrite question must appear before the name is
    // returned.
    QTest::addColumn<bool>("asked");

    QTest::newRow("a file, replaced") << false << true;
#ifdef Q_OS_UNIX
    // Written into, as a shell's `>` would: nothing of it is replaced.
    QTest::newRow("a FIFO, written into") << true << false;
#endif
}

void TestSystemDesktop::saveAsksOnlyBeforeReplacingAFile()
{
    QFETCH(bool, fifo);
    QFETCH(bool, asked);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath(u"reading.bsr"_s);
    if (fifo) {
#ifdef Q_OS_UNIX
        // This row exists only on Unix, so mkfifo is only reached there.
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
#endif
    } else {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    bool questionSeen = false;
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog != nullptr);
        // A non-native dialog is used so that its overwrite question is a QMessageBox that
        // activeModalWidget can find.
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setDirectory(dir.path());
        dialog->selectFile(target);
        // Qt's own question, when it comes, is answered Yes.
        QTimer::singleShot(0, qApp, [&questionSeen] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                questionSeen = true;
                box->button(QMessageBox::Yes)->click();
            }
        });
        QMetaObject::invokeMethod(dialog, "accept");
    });

    beadstar::SystemDesktop desktop;
    const FileDialogRequest request{u"Beadstar"_s, u"Beadstar (*.bsr)"_s, u"bsr"_s, true};
    // The chosen path comes back unchanged whether or not a question was asked.
    QCOMPARE(desktop.getSaveFileName(request), target);
    QCOMPARE(questionSeen, asked);
}

namespace {

// Files and a folder for Open to choose among.
bool makeChoices(const QTemporaryDir& dir)
{
    // "both" and "both.bsr" test which name wins when both exist; "readingbsr" has no dot before
    // its ending.
    for (const QString& name : {u"readingbsr"_s, u"reading.bsr"_s, u"both"_s, u"both.bsr"_s, u"dotted.name.bsr"_s}) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return false;
    }
    // "folder.bsr" is a directory, so adding the suffix to "folder" must not pick it.
    return QDir(dir.path()).mkdir(u"folder.bsr"_s);
}

} // namespace

void TestSystemDesktop::openTakesTheFileAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("taken"); // in the folder; null: the empty text

    QTest::newRow("existing name ending in bsr without a dot") << u"readingbsr"_s << u"readingbsr"_s;
    QTest::newRow("existing name with the suffix") << u"reading.bsr"_s << u"reading.bsr"_s;
    // "reading" does not exist but "reading.bsr" does, so the suffix is added.
    QTest::newRow("suffix left off") << u"reading"_s << u"reading.bsr"_s;
    QTest::newRow("both exist: the typed one") << u"both"_s << u"both"_s;
    QTest::newRow("dot in the name, suffix left off") << u"dotted.name"_s << u"dotted.name.bsr"_s;
    // "folder.bsr" exists only as a directory, so the typed name is kept.
    QTest::newRow("with the suffix it is a folder") << u"folder"_s << u"folder"_s;
    QTest::newRow("a folder typed") << u"folder.bsr"_s << u"folder.bsr"_s;
    QTest::newRow("neither exists") << u"gone"_s << u"gone"_s;
    QTest::newRow("cancelled") << QString() << QString();
}

void TestSystemDesktop::openTakesTheFileAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, taken);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(makeChoices(dir));
    // A null typed name stands for a cancel, and resolveOpenFileName must give null back.
    const QString chosen = typed.isNull() ? QString() : dir.filePath(typed);
    const QString expected = taken.isNull() ? QString() : dir.filePath(taken);
    QCOMPARE(beadstar::resolveOpenFileName(chosen, u"bsr"_s), expected);
    // Without a suffix there is nothing to add.
    QCOMPARE(beadstar::resolveOpenFileName(chosen, QString()), chosen);
}

void TestSystemDesktop::openDialogTakesTheFileAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("taken");

    QTest::newRow("existing name ending in bsr without a dot") << u"readingbsr"_s << u"readingbsr"_s;
    QTest::newRow("suffix left off") << u"reading"_s << u"reading.bsr"_s;
    QTest::newRow("both exist: the typed one") << u"both"_s << u"both"_s;
    QTest::newRow("existing name with the suffix") << u"reading.bsr"_s << u"reading.bsr"_s;
}

// The real dialog, with the name typed into its file name box and accepted as
// Enter does.
void TestSystemDesktop::openDialogTakesTheFileAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, taken);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(makeChoices(dir));
    const FileDialogRequest request{u"Select the source file"_s, u"Beadstar (*.bsr)"_s, u"bsr"_s, false, true};
    // typedIn lets the test skip when the dialog has no name box, and refused records a message
    // box raised by the dialog itself.
    bool typedIn = false;
    bool refused = false;
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog != nullptr);
        dialog->setDirectory(dir.path());
        // This object name only exists in Qt's widget-based dialog; a native dialog is rejected at
        // once.
        auto* nameBox = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
        if (nameBox == nullptr) {
            dialog->reject();
            return;
        }
        nameBox->setText(typed);
        typedIn = true;
        // A refusal brings up the dialog's own message box over it; that must
        // fail the test, not hang it.
        QTimer::singleShot(5000, dialog, [&refused, dialog] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                refused = true;
                box->close();
                dialog->reject();
            }
        });
        // Return accepts the typed name the way a user pressing Enter does.
        QTest::keyClick(nameBox, Qt::Key_Return);
    });

    beadstar::SystemDesktop desktop;
    const QString chosen = desktop.getOpenFileName(request);
    if (!typedIn)
        QSKIP("The dialog has no file name box here");
    QVERIFY2(!refused, "The dialog refused the name");
    // Canonical paths make a symlinked temporary folder compare equal; the file name check then
    // catches a suffix that was added or dropped.
    QCOMPARE(QFileInfo(chosen).canonicalFilePath(), QFileInfo(dir.filePath(taken)).canonicalFilePath());
    QCOMPARE(QFileInfo(chosen).fileName(), taken);
}

void TestSystemDesktop::fileDialogsStartWhereAsked_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("start"); // in the folder; empty: the folder itself
    QTest::addColumn<QString>("selected");

    // A start path that names a file must open its folder and put the name in the name box.
    QTest::newRow("save, a name proposed") << true << u"Asha Rao - Leo.bsr"_s << u"Asha Rao - Leo.bsr"_s;
    QTest::newRow("save, a folder") << true << QString() << QString();
    QTest::newRow("open, a folder") << false << QString() << QString();
}

void TestSystemDesktop::fileDialogsStartWhereAsked()
{
    QFETCH(bool, save);
    QFETCH(QString, start);
    QFETCH(QString, selected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FileDialogRequest request{u"Beadstar"_s, u"Beadstar (*.bsr)"_s, u"bsr"_s, save, !save};
    // For the folder rows, startPath is the folder itself, so the name box is expected to stay
    // empty.
    request.startPath = start.isEmpty() ? dir.path() : dir.filePath(start);
    QString folder;
    QString nameBox;
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog != nullptr);
        folder = dialog->directory().absolutePath();
        // With no name box found, nameBox stays empty, which matches only the folder rows.
        if (auto* box = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s))
            nameBox = box->text();
        dialog->reject();
    });

    beadstar::SystemDesktop desktop;
    QCOMPARE(save ? desktop.getSaveFileName(request) : desktop.getOpenFileName(request), QString());
    QCOMPARE(folder, QDir(dir.path()).absolutePath());
    QCOMPARE(nameBox, selected);
}

namespace {

// Answers the print dialog that comes up (over whatever else is up) by
// printing into the PDF file path, or cancels it when it cannot print to a
// file here.
void printToFileWhenAsked(const QString& path)
{
    // The print dialog is awaited by type, so this also works when the dialog opens over the
    // preview. When there is no "filename" box, rejecting leaves no PDF, and the caller skips.
    QTimer::singleShot(0, qApp, [path] {
        QTRY_VERIFY(qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()) != nullptr);
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        auto* fileName = dialog->findChild<QLineEdit*>(u"filename"_s);
        if (fileName == nullptr) {
            dialog->reject();
            return;
        }
        fileName->setText(path);
        dialog->accept();
    });
}

} // namespace

void TestSystemDesktop::previewShowsThePagesPrintPrints_data()
{
    QTest::addColumn<bool>("printFromPreview");
    QTest::newRow("closed") << false;
    QTest::newRow("printed from the preview") << true;
}

// The real preview and print dialogs, printing into PDF files: the preview
// shows as many pages as Print prints, and printing from it prints them.
void TestSystemDesktop::previewShowsThePagesPrintPrints()
{
    QFETCH(bool, printFromPreview);
    QSKIP_WITHOUT_POPPLER();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QTextDocument document;
    QString text;
    // Two hundred lines make the document run past one page, which is checked after printing.
    for (int line = 1; line <= 200; ++line)
        text += u"Line %1 of the reading\n"_s.arg(line);
    document.setPlainText(text);
    document.setMetaInformation(QTextDocument::DocumentTitle, u"Beadstar: Asha Rao"_s);
    beadstar::SystemDesktop desktop;

    const QString printedPdf = dir.filePath(u"printed.pdf"_s);
    printToFileWhenAsked(printedPdf);
    // Printing directly gives the reference page count that the preview must match.
    const bool printed = desktop.print(document, nullptr);
    // A missing PDF means printToFileWhenAsked found no file name box and rejected the dialog.
    if (!QFileInfo::exists(printedPdf))
        QSKIP("The print dialog cannot print into a file here");
    QVERIFY(printed);
    const int printedPages = beadstar::testing::pageCount(printedPdf);
    QVERIFY(printedPages > 1);

    const QString previewPdf = dir.filePath(u"preview.pdf"_s);
    int shownPages = -1;
    QString documentName;
    whenModal([&](QWidget* modal) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
        QVERIFY(preview != nullptr);
        auto* pages = preview->findChild<QPrintPreviewWidget*>();
        QVERIFY(pages != nullptr);
        shownPages = pages->pageCount();
        documentName = preview->printer()->docName();
        // The "closed" row rejects the preview, so printPreview must return false and write no
        // PDF.
        if (!printFromPreview) {
            preview->reject();
            return;
        }
        // This is queued before triggering Print, because the print dialog then blocks inside the
        // preview's loop.
        printToFileWhenAsked(previewPdf);
        for (QAction* action : preview->findChildren<QAction*>()) {
            // The action is found by its visible text; the first match is triggered, and QFAIL is
            // reached only when none matches.
            if (action->text() == u"Print"_s) {
                action->trigger();
                return;
            }
        }
        QFAIL("The preview offers no Print");
    });
    // printPreview reports true only when the preview went on to print.
    QCOMPARE(desktop.printPreview(document, nullptr), printFromPreview);

    QCOMPARE(shownPages, printedPages);
    QCOMPARE(documentName, u"Beadstar: Asha Rao"_s);
    QCOMPARE(QFileInfo::exists(previewPdf), printFromPreview);
    if (printFromPreview) {
        QCOMPARE(beadstar::testing::pageCount(previewPdf), printedPages);
        // Equal page text shows that the preview printed the same pages as Print, not just the
        // same number of pages.
        QCOMPARE(beadstar::testing::pageText(previewPdf), beadstar::testing::pageText(printedPdf));
    }
}

void TestSystemDesktop::openUrlHandsOver()
{
    UrlCatcher catcher;
    // From here, opening any https URL calls catcher.catchUrl instead of a browser.
    QDesktopServices::setUrlHandler(u"https"_s, &catcher, "catchUrl");
    // StrictMode keeps the percent escapes as given; comparing toEncoded below checks that openUrl
    // did not decode or re-encode them.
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
    // Reading the date before and after allows a run that crosses midnight.
    const QDate before = QDate::currentDate();
    const QDate today = desktop.today();
    QVERIFY(today == before || today == QDate::currentDate());

    QSet<double> seen;
    // There are two hundred draws, each in [0, 1). Requiring more than 150 distinct values fails a
    // generator that repeats itself.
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
    // quit was asked before exec, so exec must return 0 at once; this timer exits with 1 after ten
    // seconds, so a lost request fails the test instead of hanging it.
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

// QTEST_MAIN builds a QApplication, which the message boxes, file dialogs and print dialogs need.
QTEST_MAIN(TestSystemDesktop)
#include "tst_systemdesktop.moc"
