// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "ui/readingflows.h"

#include "readingfile/readingfile.h"
#include "report/printablereport.h"

#include <QCoreApplication>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

QString flowText(const char* english)
{
    return QCoreApplication::translate("ReadingFlows", english);
}

} // namespace

FileDialogRequest saveReadingDialog()
{
    return {.title = flowText(QT_TRANSLATE_NOOP("ReadingFlows", "Beadstar")),
            .filter = flowText(QT_TRANSLATE_NOOP("ReadingFlows", "Beadstar (*.bsr)")),
            .defaultSuffix = u"bsr"_s,
            .confirmOverwrite = true};
}

FileDialogRequest openReadingDialog()
{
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

bool saveReading(Desktop& desktop, const Reading& reading)
{
    return writeToChosenFile(
        desktop, saveReadingDialog(), flowText(QT_TRANSLATE_NOOP("ReadingFlows", "The reading was not saved.")),
        [&reading](const QString& path) { return writeReadingFile(path, savedReadingOf(reading)); });
}

bool exportReading(Desktop& desktop, const Reading& reading)
{
    return writeToChosenFile(desktop, exportPdfDialog(),
                             flowText(QT_TRANSLATE_NOOP("ReadingFlows", "The reading was not exported.")),
                             [&reading](const QString& path) {
                                 QTextDocument document;
                                 composePrintableReport(reading, document);
                                 return exportReadingPdf(path, document);
                             });
}

std::optional<Reading> openReading(Desktop& desktop)
{
    const QString path = desktop.getOpenFileName(openReadingDialog());
    if (path.isEmpty())
        return std::nullopt;
    return openReadingFile(desktop, path);
}

std::optional<Reading> openReadingFile(Desktop& desktop, const QString& path)
{
    // Only the last three characters are looked at, case-sensitively, as the
    // saved files have always been recognised.
    const std::optional<SavedReading> saved =
        path.endsWith(u"bsr"_s, Qt::CaseSensitive) ? readReadingFile(path) : std::nullopt;
    if (!saved) {
        desktop.showMessage(MessageIcon::Critical,
                            flowText(QT_TRANSLATE_NOOP("ReadingFlows", "Please Check The File.")));
        return std::nullopt;
    }
    // A file without the person (an older one, or one whose extra lines are
    // damaged) gives a reading without name and birth date, never the
    // previous reading's beside its sign.
    return readingOf(*saved);
}

} // namespace beadstar
