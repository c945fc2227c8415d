#include "printablereport.h"

#include "atomicfile.h"
#include "documenttarget.h"
#include "printtarget.h"
#include "reportcomposer.h"

#include <QIODevice>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace beadstar {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qreal kBodyPointSize = 10;
constexpr qreal kNamePointSize = 16;
const QColor kTitleColor(0, 0, 0);

void WriteTitle(const ReadingRecord& record, QTextDocument& document)
{
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);

    QTextCharFormat name;
    name.setForeground(kTitleColor);
    name.setFontWeight(QFont::Bold);
    name.setFontPointSize(kNamePointSize);
    cursor.insertText(record.PersonName, name);

    QTextCharFormat details;
    details.setForeground(kTitleColor);
    cursor.insertBlock(QTextBlockFormat(), details);
    // The same wording and order as the report's own input details.
    cursor.insertText(u"Date of Birth: %1 %2, %3"_s.arg(record.BirthMonthName, QString::number(record.BirthDay),
                                                        QString::number(record.BirthYear)));
    cursor.insertBlock(QTextBlockFormat(), details);
    cursor.insertText(u"Sun Sign: "_s + record.SunSign);
    cursor.insertBlock(QTextBlockFormat(), details);
    cursor.insertBlock(QTextBlockFormat(), details);
}

QPageSize LocalPaperSize()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

} // namespace

QList<int> ComposePrintableReport(const ReadingRecord& record, QTextDocument& document)
{
    // Also drops the pictures of an earlier reading from the resources.
    document.clear();
    QFont font(u"Verdana"_s);
    font.setPointSizeF(kBodyPointSize);
    document.setDefaultFont(font);
    document.setMetaInformation(QTextDocument::DocumentTitle,
                                record.PersonName.isEmpty() ? u"Beadstar"_s : u"Beadstar: "_s + record.PersonName);
    WriteTitle(record, document);
    PrintTarget target(document);
    const QList<int> beads = ComposeBeadReport(record, target);
    // Paper has many more dots than a screen: the double-size drawings keep
    // the pictures sharp at the same place and size on the page.
    for (int bead : beads) {
        const QImage sharp(u":/beads/bead-%1@2x.png"_s.arg(bead, 2, 10, QLatin1Char('0')));
        if (!sharp.isNull()) {
            document.addResource(QTextDocument::ImageResource, QUrl(BeadPictureName(bead)), sharp);
        }
    }
    return beads;
}

QString ExportReadingPdf(const QString& path, QTextDocument& doc)
{
    return WriteFileAtomically(path, [&doc](QIODevice& device) {
        {
            // The writer finishes the PDF when the document's printing ends
            // its painter, so it is done with the device when it goes out of
            // scope.
            QPdfWriter writer(&device);
            writer.setCreator(u"Beadstar"_s);
            writer.setTitle(doc.metaInformation(QTextDocument::DocumentTitle));
            writer.setPageSize(LocalPaperSize());
            doc.print(&writer);
        }
        // Printing reports nothing when it cannot start; an empty file is then
        // the only sign of it.
        return device.pos() == 0 ? u"the reading could not be laid out as PDF"_s : QString();
    });
}

FileDialogRequest ExportPdfDialog()
{
    FileDialogRequest request;
    request.title = u"Export as PDF"_s;
    request.filter = u"PDF (*.pdf)"_s;
    request.defaultSuffix = u"pdf"_s;
    request.confirmOverwrite = true;
    return request;
}

bool ExportReading(Desktop& desktop, const ReadingRecord& record)
{
    const QString path = desktop.getSaveFileName(ExportPdfDialog());
    if (path.isEmpty()) {
        return false;
    }
    QTextDocument document;
    ComposePrintableReport(record, document);
    const QString reason = ExportReadingPdf(path, document);
    if (!reason.isEmpty()) {
        desktop.showMessage(MessageIcon::Critical, u"The reading was not exported.\n\n%1"_s.arg(reason));
        return false;
    }
    return true;
}

} // namespace beadstar
