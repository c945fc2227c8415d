#include "readingflows.h"

#include "printablereport.h"
#include "readingfile.h"

#include <QCoreApplication>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

FileDialogRequest saveReadingDialog()
{
    FileDialogRequest request;
    request.title = QCoreApplication::translate("ReadingFlows", "Beadstar");
    request.filter = QCoreApplication::translate("ReadingFlows", "Beadstar (*.bsr)");
    request.defaultSuffix = u"bsr"_s;
    request.confirmOverwrite = true;
    return request;
}

FileDialogRequest openReadingDialog()
{
    FileDialogRequest request;
    request.title = QCoreApplication::translate("ReadingFlows", "Select the source file");
    request.filter = QCoreApplication::translate("ReadingFlows", "Beadstar (*.bsr)");
    request.defaultSuffix = u"bsr"_s;
    request.existingFileOnly = true;
    return request;
}

FileDialogRequest exportPdfDialog()
{
    FileDialogRequest request;
    request.title = QCoreApplication::translate("ReadingFlows", "Export as PDF");
    request.filter = QCoreApplication::translate("ReadingFlows", "PDF (*.pdf)");
    request.defaultSuffix = u"pdf"_s;
    request.confirmOverwrite = true;
    return request;
}

bool writeToChosenFile(Desktop& desktop, const FileDialogRequest& request, const QString& failureText,
                       const std::function<QString(const QString& path)>& write)
{
    const QString path = desktop.getSaveFileName(request);
    if (path.isEmpty())
        return false;
    const QString reason = write(path);
    if (!reason.isEmpty()) {
        desktop.showMessage(MessageIcon::Critical, failureText + u"\n\n"_s + reason);
        return false;
    }
    return true;
}

bool saveReading(Desktop& desktop, const ReadingRecord& record)
{
    return writeToChosenFile(desktop, saveReadingDialog(),
                             QCoreApplication::translate("ReadingFlows", "The reading was not saved."),
                             [&record](const QString& path) { return writeReadingFile(path, savedReadingOf(record)); });
}

bool exportReading(Desktop& desktop, const ReadingRecord& record)
{
    return writeToChosenFile(desktop, exportPdfDialog(),
                             QCoreApplication::translate("ReadingFlows", "The reading was not exported."),
                             [&record](const QString& path) {
                                 QTextDocument document;
                                 composePrintableReport(record, document);
                                 return exportReadingPdf(path, document);
                             });
}

bool openReading(Desktop& desktop, ReadingRecord& record)
{
    const QString path = desktop.getOpenFileName(openReadingDialog());
    if (path.isEmpty())
        return false;
    return openReadingFile(desktop, record, path);
}

bool openReadingFile(Desktop& desktop, ReadingRecord& record, const QString& path)
{
    // Only the last three characters are looked at, case-sensitively, as the
    // saved files have always been recognised.
    const std::optional<SavedReading> reading =
        path.endsWith(u"bsr"_s, Qt::CaseSensitive) ? readReadingFile(path) : std::nullopt;
    if (!reading) {
        desktop.showMessage(MessageIcon::Critical,
                            QCoreApplication::translate("ReadingFlows", "Please Check The File."));
        return false;
    }
    // A file without the person (an older one, or one whose extra lines are
    // damaged) must not leave the previous reading's name and birth date
    // beside its sign.
    restoreReading(record, *reading);
    return true;
}

} // namespace beadstar
