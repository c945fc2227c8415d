// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "common/apptesting.h"
#include "common/fakedesktop.h"
#include "common/testfiles.h"
#include "common/windowtesting.h"
#include "core/beadtable.h"
#include "ui/beadstarapp.h"
#include "ui/resultwindow.h"
#include "ui/theme.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

// The menu as the user reads it: no mnemonics, no shortcut column.
QStringList readableTexts(const QMenu& menu)
{
    // Each entry is cut down as a user reads it, so "&Print…" followed by a tab and its key
    // sequence becomes "Print…"; the loop takes each text by value, so remove() edits a copy and
    // not the menu's list.
    QStringList texts;
    for (QString text : testing::menuTexts(menu))
        texts << text.remove(u'&').section(u'\t', 0, 0);
    return texts;
}

// Opens the report's context menu the way a right click would and returns the first visible QMenu
// among the top-level widgets, or nullptr when the event opened none.
QMenu* openReportMenu(QTextEdit& report)
{
    QWidget* viewport = report.viewport();
    const QPoint position = viewport->rect().center();
    // The event carries the viewport-local centre plus the same point in screen coordinates, as a
    // real mouse event would.
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, viewport->mapToGlobal(position));
    QApplication::sendEvent(viewport, &event);
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible())
            return menu;
    return nullptr;
}

// The resource names of the pictures in document, in order.
QStringList pictureNames(const QTextDocument& document)
{
    QStringList names;
    // Walks every block and every fragment in document order; only fragments with an image format
    // count, and a picture used twice is listed twice.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isImageFormat())
                names << format.toImageFormat().name();
        }
    }
    return names;
}

// Matches with the same stripping as readableTexts, so the caller passes the plain text, and the
// first match wins; nullptr means the menu has no such entry.
QAction* actionByText(const QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions())
        if (QString(action->text()).remove(u'&').section(u'\t', 0, 0) == text)
            return action;
    return nullptr;
}

// The entries end in a real ellipsis character (U+2026), not three dots, so the texts must match
// exactly.
const QString kPrint = u"Print\u2026"_s;
const QString kPreview = u"Print Preview\u2026"_s;
const QString kExport = u"Export as PDF\u2026"_s;
const QString kExportPicture = u"Export as Picture\u2026"_s;
// The three header lines every printed or previewed text has to begin with, built from the name,
// date and sign that init() gives the window.
const QString kTitle = u"Asha Verma\nDate of Birth: August 9, 1991\nSun Sign: Leo\n"_s;

} // namespace

// Drives ResultWindow's print, preview and export commands against a FakeDesktop and checks what
// it recorded: printed texts, previews, their documents and parents, file requests and messages.
class TestPrintReading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BeadstarApp::prepareApplication(); }
    void init();
    void cleanup();

    void reportMenuKeepsCopyAndSelectAllAndAddsPrintAndExport();
    void fileMenuOffersPrintAndExports();
    void printFromMenuAndCtrlP_data();
    void printFromMenuAndCtrlP();
    void exportFromMenu();
    void previewShowsWhatPrintPrints_data();
    void previewShowsWhatPrintPrints();
    void exportPictureFromMenu();
    void applicationHandsItsPrinterToTheResultWindow();

private:
    // Assumes the window has a QTextEdit named reportView; the pointer is dereferenced unchecked.
    QTextEdit& report() const { return *m_window->findChild<QTextEdit*>(u"reportView"_s); }

    testing::FakeDesktop m_desktop;
    Reading m_record;
    // A QPointer, so after applicationHandsItsPrinterToTheResultWindow deletes the window,
    // cleanup's delete sees null and does nothing.
    QPointer<ResultWindow> m_window;
};

void TestPrintReading::init()
{
    // A fresh desktop means each test's recorded lists and queued file names start empty.
    m_desktop = {};
    m_record = {u"Asha Verma"_s, QDate(1991, 8, 9), Sign::Leo};
    m_window = new ResultWindow(m_desktop);
    m_window->showReading(m_record);
    m_window->show();
    // Key clicks and context-menu events need the window on screen before a test sends them.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestPrintReading::cleanup()
{
    // Any menu still open is closed first; after the window is deleted, QTRY_VERIFY waits until no
    // top-level widget is left, so a leaked window fails the test that leaked it.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMenu*>(widget))
            widget->close();
    delete m_window;
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestPrintReading::reportMenuKeepsCopyAndSelectAllAndAddsPrintAndExport()
{
    QMenu* menu = openReportMenu(report());
    QVERIFY(menu);
    QCOMPARE(readableTexts(*menu),
             (QStringList{u"Copy"_s, u"-"_s, u"Select All"_s, u"-"_s, kPrint, kPreview, kExport, kExportPicture}));
    // The keys of Print and its preview show beside them.
    for (const auto& [text, keys] :
         {std::pair(kPrint, QKeySequence(QKeySequence::Print)), std::pair(kPreview, QKeySequence(u"Ctrl+Shift+P"_s))}) {
        const QAction* action = actionByText(*menu, text);
        QVERIFY(action);
        QCOMPARE(action->shortcut(), keys);
        QVERIFY(action->isShortcutVisibleInContextMenu());
    }

    // The kept entries still work on the report.
    QAction* selectAll = actionByText(*menu, u"Select All"_s);
    QVERIFY(selectAll);
    selectAll->trigger();
    // characterCount() includes the document's closing paragraph separator, which a selection
    // never contains, hence the minus one.
    QCOMPARE(report().textCursor().selectedText().size(), report().document()->characterCount() - 1);
    // Select All on its own must neither print nor ask for a file.
    QVERIFY(m_desktop.printed.isEmpty());
    QVERIFY(m_desktop.fileRequests.isEmpty());
}

// The File menu holds the same commands as the report's menu, each with a
// mnemonic and its shortcut, so that they are found without the mouse.
void TestPrintReading::fileMenuOffersPrintAndExports()
{
    const QMenu* file = m_window->findChild<QMenu*>(u"fileMenu"_s);
    QVERIFY(file);
    const QList<std::pair<QString, QKeySequence>> commands{
        {kPrint, QKeySequence::Print},
        {kPreview, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)},
        {kExport, QKeySequence(Qt::CTRL | Qt::Key_E)},
        {kExportPicture, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)},
    };
    // Collects the lowercased character after each entry's first '&', so "&Print…" gives 'p';
    // entries without an ampersand add nothing.
    QList<QChar> mnemonics;
    for (const QAction* action : file->actions()) {
        const qsizetype amp = action->text().indexOf(u'&');
        if (amp >= 0)
            mnemonics << action->text().at(amp + 1).toLower();
    }
    for (const auto& [text, shortcut] : commands) {
        QAction* action = actionByText(*file, text);
        QVERIFY2(action, qPrintable(text));
        // Every listed command must itself carry a mnemonic, not only have a unique one where
        // present.
        QVERIFY2(action->text().contains(u'&'), qPrintable(action->text()));
        QCOMPARE(action->shortcut(), shortcut);
    }
    // No two entries share a mnemonic.
    QCOMPARE(QSet<QChar>(mnemonics.begin(), mnemonics.end()).size(), mnemonics.size());

    // Ctrl+E exports as PDF from anywhere in the window, Ctrl+Shift+E as a
    // picture (the dialogs are cancelled).
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    // With no file name queued, the request is recorded and nothing is written; defaultSuffix
    // tells the PDF request from the picture one.
    QTest::keyClick(m_window, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(m_desktop.fileRequests.size(), 1);
    QCOMPARE(m_desktop.fileRequests.first().defaultSuffix, u"pdf"_s);
    QTest::keyClick(m_window, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_desktop.fileRequests.size(), 2);
    QCOMPARE(m_desktop.fileRequests.last().defaultSuffix, u"png"_s);
}

void TestPrintReading::printFromMenuAndCtrlP_data()
{
    // 0 is the report's menu, 1 is Ctrl+P with the report focused, 2 is Ctrl+P with a button on
    // the other tab focused.
    QTest::addColumn<int>("way");
    QTest::newRow("report menu") << 0;
    QTest::newRow("Ctrl+P in the report") << 1;
    QTest::newRow("Ctrl+P on the profile tab") << 2;
}

void TestPrintReading::printFromMenuAndCtrlP()
{
    QFETCH(int, way);
    switch (way) {
    case 0: {
        QMenu* menu = openReportMenu(report());
        QVERIFY(menu);
        QAction* print = actionByText(*menu, kPrint);
        QVERIFY(print);
        // The popup is closed before the action runs, so the command is not carried out under an
        // open menu.
        menu->close();
        print->trigger();
        break;
    }
    case 1:
        // Tab 1 is made current so the report can take focus and receive the key.
        m_window->findChild<QTabWidget*>(u"readingTabs"_s)->setCurrentIndex(1);
        report().setFocus();
        QTest::keyClick(&report(), Qt::Key_P, Qt::ControlModifier);
        break;
    case 2:
        // The shortcut has to reach printing even when the report is hidden and another widget has
        // focus.
        m_window->findChild<QPushButton*>(u"saveButton"_s)->setFocus();
        QTest::keyClick(m_window, Qt::Key_P, Qt::ControlModifier);
        break;
    }
    QCOMPARE(m_desktop.printed.size(), 1);
    // The print dialog must belong to the result window.
    QCOMPARE(m_desktop.printParents.first(), m_window.data());
    const QString& text = m_desktop.printed.first();
    QVERIFY2(text.startsWith(kTitle), qPrintable(text.left(80)));
    // The sign's profile, then the whole report, whose closing empty lines
    // stay off paper.
    QVERIFY(text.contains(u"\nPositive Traits\n"_s));
    // Trailing newlines are trimmed because the printed text leaves them out; with 1000 printed
    // and 600 shown characters, the heading must start before index 400, inside the profile part.
    QString shown = report().toPlainText();
    while (shown.endsWith(u'\n'))
        shown.chop(1);
    QVERIFY(text.endsWith(shown));
    QVERIFY(text.indexOf(u"\nPositive Traits\n"_s) < text.size() - shown.size());
    QVERIFY(m_desktop.messages.isEmpty());
}

void TestPrintReading::exportFromMenu()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"Asha.pdf"_s);
    // The subfolder "gone" is never created, so the second export, fed this name, must fail.
    const QString missing = dir.filePath(u"gone/Asha.pdf"_s);
    m_desktop.fileNames << path << missing;

    for (int run = 0; run < 2; ++run) {
        QMenu* menu = openReportMenu(report());
        QVERIFY(menu);
        QAction* exportPdf = actionByText(*menu, kExport);
        QVERIFY(exportPdf);
        menu->close();
        exportPdf->trigger();
    }
    QCOMPARE(m_desktop.fileRequests.size(), 2);
    QCOMPARE(m_desktop.fileRequests.first().filter, u"PDF (*.pdf)"_s);
    // "%PDF-" is the header every PDF file begins with.
    QVERIFY(testing::readAll(path).startsWith("%PDF-"));
    // The second export failed and said so.
    QCOMPARE(m_desktop.messages.size(), 1);
    QCOMPARE(m_desktop.messages.first().icon, MessageIcon::Critical);
    // The failure message names the path, shown here by the missing folder's name.
    QVERIFY(m_desktop.messages.first().text.contains(u"gone"_s));
    QVERIFY(m_desktop.printed.isEmpty());
}

void TestPrintReading::previewShowsWhatPrintPrints_data()
{
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("printedFromPreview");
    QTest::newRow("report menu, closed") << 0 << false;
    QTest::newRow("Ctrl+Shift+P in the report, printed from the preview") << 1 << true;
    QTest::newRow("Ctrl+Shift+P on the profile tab, closed") << 2 << false;
}

void TestPrintReading::previewShowsWhatPrintPrints()
{
    QFETCH(int, way);
    QFETCH(bool, printedFromPreview);
    // Tells the fake desktop whether the preview's own Print button is used.
    m_desktop.printFromPreview = printedFromPreview;
    switch (way) {
    case 0: {
        QMenu* menu = openReportMenu(report());
        QVERIFY(menu);
        QAction* preview = actionByText(*menu, kPreview);
        QVERIFY(preview);
        menu->close();
        preview->trigger();
        break;
    }
    case 1:
        m_window->findChild<QTabWidget*>(u"readingTabs"_s)->setCurrentIndex(1);
        report().setFocus();
        QTest::keyClick(&report(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    case 2:
        m_window->findChild<QPushButton*>(u"saveButton"_s)->setFocus();
        QTest::keyClick(m_window, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    }
    QCOMPARE(m_desktop.previewed.size(), 1);
    QCOMPARE(m_desktop.previewParents.first(), m_window.data());
    QCOMPARE(m_desktop.printed.size(), printedFromPreview ? 1 : 0);
    QVERIFY2(m_desktop.previewed.first().startsWith(kTitle), qPrintable(m_desktop.previewed.first().left(80)));

    // Print itself, to hold the preview against.
    m_window->printReport();
    QCOMPARE(m_desktop.documents.size(), 2);
    QTextDocument& previewed = *m_desktop.documents.first();
    QTextDocument& printed = *m_desktop.documents.last();
    QCOMPARE(previewed.toHtml(), printed.toHtml());
    const QStringList pictures = pictureNames(printed);
    QCOMPARE(pictures.size(), 3); // the sign and Leo's two beads
    QCOMPARE(pictureNames(previewed), pictures);
    for (const QString& name : pictures) {
        // Images are looked up by resource name; a null image would mean the preview lacks a
        // picture the print has.
        const QImage shown = previewed.resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
        QVERIFY2(!shown.isNull(), qPrintable(name));
        QCOMPARE(shown, printed.resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>());
    }
    // The same pages: laid out on the same paper, they break alike.
    for (QTextDocument* document : {&previewed, &printed})
        document->setPageSize(QSizeF(595, 842));
    // More than one page, so that matching page breaks actually shows something.
    QVERIFY(printed.pageCount() > 1);
    QCOMPARE(previewed.pageCount(), printed.pageCount());
    // Equal HTML implies equal block counts, so walking both in step compares every block's
    // position.
    for (QTextBlock a = previewed.begin(), b = printed.begin(); a.isValid() && b.isValid(); a = a.next(), b = b.next())
        QCOMPARE(previewed.documentLayout()->blockBoundingRect(a), printed.documentLayout()->blockBoundingRect(b));
    QVERIFY(m_desktop.messages.isEmpty());
}

void TestPrintReading::exportPictureFromMenu()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"Asha.png"_s);
    m_desktop.fileNames << path;
    QMenu* menu = openReportMenu(report());
    QVERIFY(menu);
    QAction* exportPicture = actionByText(*menu, kExportPicture);
    QVERIFY(exportPicture);
    menu->close();
    exportPicture->trigger();

    QCOMPARE(m_desktop.fileRequests.size(), 1);
    const FileDialogRequest& request = m_desktop.fileRequests.first();
    QCOMPARE(request.title, u"Export as Picture"_s);
    QCOMPARE(request.filter, u"PNG picture (*.png)"_s);
    QCOMPARE(request.defaultSuffix, u"png"_s);
    QVERIFY(request.confirmOverwrite);
    // The suggested file name is built from the person's name and sign.
    QCOMPARE(QFileInfo(request.startPath).fileName(), u"Asha Verma - Leo.png"_s);
    const QImage written(path, "PNG");
    // A fixed 1080-pixel width, and a portrait shape for the long report.
    QCOMPARE(written.width(), 1080);
    QVERIFY(written.height() > written.width());
    QVERIFY(m_desktop.messages.isEmpty());
    // Exporting a picture must neither print nor preview.
    QVERIFY(m_desktop.printed.isEmpty() && m_desktop.previewed.isEmpty());
}

void TestPrintReading::applicationHandsItsPrinterToTheResultWindow()
{
    // Only the window built by the real application is used here; the QPointer member goes null.
    delete m_window;
    testing::AppFolder folder;
    QVERIFY(folder.open());
    // The local folder's application is given the test's desktop, so its recordings land in
    // m_desktop.
    BeadstarApp& app = folder.build(m_desktop);
    QVERIFY(app.start());
    MainWindow* main = app.mainWindow();
    QVERIFY(main);
    // Day 9, month 8, 1991 matches kTitle's date, so the print can be checked against it.
    testing::fillReading(*main, u"Asha Verma"_s, 9, 8, 1991);
    testing::clickWidget(main->findChild<QPushButton*>(u"readingButton"_s));
    QVERIFY(app.resultWindow());
    QVERIFY(QTest::qWaitForWindowExposed(app.resultWindow()));
    // Ctrl+P in a window made by the application must print through the desktop the application
    // was given.
    QTest::keyClick(app.resultWindow(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(m_desktop.printed.size(), 1);
    QVERIFY2(m_desktop.printed.first().startsWith(kTitle), qPrintable(m_desktop.printed.first().left(80)));
}

} // namespace beadstar

// Generates main(), which creates the application object and runs the private slots in declaration
// order.
QTEST_MAIN(beadstar::TestPrintReading)

#include "tst_printreading.moc"
