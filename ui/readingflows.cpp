// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "ui/readingflows.h"

#include "core/readingfilename.h"
#include "readingfile/readingfile.h"
#include "report/printablereport.h"
#include "report/readingpicture.h"
#include "ui/filehistory.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

// Looks english up under the ReadingFlows context, the same context every QT_TRANSLATE_NOOP in
// this file marks its strings with; a string marked under another context would not be found and
// would come back untranslated.
QString flowText(const char* english)
{
    return QCoreApplication::translate("ReadingFlows", english);
}

// Without a history every kind of file starts in FileHistory::defaultFolder.
QString folderFor(const FileHistory* history, FileHistory::Kind kind)
{
    return history != nullptr ? history->folderFor(kind) : FileHistory::defaultFolder();
}

// request, starting at the name proposed for reading in the folder of kind.
FileDialogRequest proposing(FileDialogRequest request, const Reading& reading, const FileHistory* history,
                            FileHistory::Kind kind)
{
    // request comes by value, so only this copy gets the start path: the kind's folder joined with
    // the name proposedFileName gives for the request's defaultSuffix, so an export to PDF starts
    // at the PDF folder plus the name proposed for "pdf".
    request.startPath = QDir(folderFor(history, kind)).filePath(proposedFileName(reading, request.defaultSuffix));
    return request;
}

// Writes where the user chooses, starting at the proposed name, and
// remembers the folder of what was written.
bool writeProposedFile(Desktop& desktop, const FileDialogRequest& request, const Reading& reading, FileHistory* history,
                       FileHistory::Kind kind, const QString& failureText,
                       const std::function<QString(const QString& path)>& write)
{
    const QString path = writeToChosenFile(desktop, proposing(request, reading, history, kind), failureText, write);
    // An empty path means the user cancelled, or the write failed and was already reported; either
    // way no folder or recent entry is recorded.
    if (path.isEmpty())
        return false;
    if (history != nullptr) {
        history->rememberFolderOf(kind, path);
        // Only saved readings join the recent list; PDF and picture exports remember just their
        // folder.
        if (kind == FileHistory::Kind::Reading)
            history->addRecentReading(path);
    }
    return true;
}

} // namespace

FileDialogRequest saveReadingDialog()
{
    // Save's dialog is titled with the program's name and asks before replacing a file; fields not
    // named keep their defaults.
    return {.title = flowText(QT_TRANSLATE_NOOP("ReadingFlows", "Beadstar")),
            .filter = flowText(QT_TRANSLATE_NOOP("ReadingFlows", "Beadstar (*.bsr)")),
            .defaultSuffix = u"bsr"_s,
            .confirmOverwrite = true};
}

FileDialogRequest openReadingDialog()
{
    // Open sets existingFileOnly where the save and export dialogs set confirmOverwrite.
    return {.title = flowText(QT_TRANSLATE_NOOP("ReadingFlows", "Select the source file")),
            .filter = flowText(QT_TRANSLATE_NOOP("ReadingFlows", "Beadstar (*.bsr)")),
            .defaultSuffix = u"bsr"_s,
            .existingFileOnly = true};
}

FileDialogRequest exportPdfDialog()
{
    return {.title = flowText(QT_TRANSLATE_NOOP("ReadingFlows", "Export as PDF")),
            .filter = flowText(QT_TRANSLATE_NOOP("ReadingFlows", "PDF (*.pdf)")),
            .defaultSuffix = u"pdf"_s,
            .confirmOverwrite = true};
}

FileDialogRequest exportPictureDialog()
{
    return {.title = flowText(QT_TRANSLATE_NOOP("ReadingFlows", "Export as Picture")),
            .filter = flowText(QT_TRANSLATE_NOOP("ReadingFlows", "PNG picture (*.png)")),
            .defaultSuffix = u"png"_s,
            .confirmOverwrite = true};
}

QString writeToChosenFile(Desktop& desktop, const FileDialogRequest& request, const QString& failureText,
                          const std::function<QString(const QString& path)>& write)
{
    const QString path = desktop.getSaveFileName(request);
    // Cancelling the dialog returns before write is called, so nothing is written.
    if (path.isEmpty())
        return {};
    const QString reason = write(path);
    if (!reason.isEmpty()) {
        // The message is failureText, a blank line, then the reason write gave.
        desktop.showMessage(MessageIcon::Critical, failureText + u"\n\n"_s + reason);
        return {};
    }
    return path;
}

bool saveReading(Desktop& desktop, const Reading& reading, FileHistory* history)
{
    return writeProposedFile(
        desktop, saveReadingDialog(), reading, history, FileHistory::Kind::Reading,
        flowText(QT_TRANSLATE_NOOP("ReadingFlows", "The reading was not saved.")),
        [&reading](const QString& path) { return writeReadingFile(path, savedReadingOf(reading)); });
}

bool exportReading(Desktop& desktop, const Reading& reading, FileHistory* history)
{
    return writeProposedFile(desktop, exportPdfDialog(), reading, history, FileHistory::Kind::Pdf,
                             flowText(QT_TRANSLATE_NOOP("ReadingFlows", "The reading was not exported.")),
                             [&reading](const QString& path) {
                                 // Each export composes its own printable document inside the
                                 // handler, so the PDF never depends on what the on-screen report
                                 // box holds.
                                 QTextDocument document;
                                 composePrintableReport(reading, document);
                                 return exportReadingPdf(path, document);
                             });
}

bool exportReadingPicture(Desktop& desktop, const Reading& reading, FileHistory* history)
{
    return writeProposedFile(desktop, exportPictureDialog(), reading, history, FileHistory::Kind::Picture,
                             flowText(QT_TRANSLATE_NOOP("ReadingFlows", "The reading was not exported as a picture.")),
                             [&reading](const QString& path) { return exportReadingPng(path, reading); });
}

std::optional<Reading> openReading(Desktop& desktop, FileHistory* history)
{
    FileDialogRequest request = openReadingDialog();
    // Open starts in the folder alone, with no proposed name, since it picks an existing file.
    request.startPath = folderFor(history, FileHistory::Kind::Reading);
    const QString path = desktop.getOpenFileName(request);
    if (path.isEmpty())
        return std::nullopt;
    // The chosen path goes through the same checks as a dropped file.
    return openReadingFile(desktop, path, history);
}

std::optional<Reading> openReadingFile(Desktop& desktop, const QString& path, FileHistory* history)
{
    // Only the last three characters are looked at, case-sensitively, as the
    // saved files have always been recognised.
    const std::optional<SavedReading> saved =
        path.endsWith(u"bsr"_s, Qt::CaseSensitive) ? readReadingFile(path) : std::nullopt;
    // A name not ending in bsr and a file readReadingFile cannot read get the same message, so the
    // user is not told which check failed.
    if (!saved) {
        desktop.showMessage(MessageIcon::Critical,
                            flowText(QT_TRANSLATE_NOOP("ReadingFlows", "Please Check The File.")));
        return std::nullopt;
    }
    // The history changes only after a successful read, so a refused file never enters the recent
    // list.
    if (history != nullptr) {
        history->rememberFolderOf(FileHistory::Kind::Reading, path);
        history->addRecentReading(path);
    }
    // A file without the person (an older one, or one whose extra lines are
    // damaged) gives a reading without name and birth date, never the
    // previous reading's beside its sign.
    return readingOf(*saved);
}

} // namespace beadstar
