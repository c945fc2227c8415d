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

void writeTitle(const ReadingRecord& record, QTextDocument& document)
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

QPageSize localPaperSize()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

} // namespace

QList<int> composePrintableReport(const ReadingRecord& record, QTextDocument& document)
{
    // Also drops the pictures of an earlier reading from the resources.
    document.clear();
    QFont font(u"Verdana"_s);
    font.setPointSizeF(kBodyPointSize);
    document.setDefaultFont(font);
    document.setMetaInformation(QTextDocument::DocumentTitle,
                                record.PersonName.isEmpty() ? u"Beadstar"_s : u"Beadstar: "_s + record.PersonName);
    writeTitle(record, document);
    PrintTarget target(document);
    const QList<int> beads = ComposeBeadReport(record, target);
    // Paper has many more dots than a screen: the double-size drawings keep
    // the pictures sharp at the same place and size on the page.
    for (int bead : beads) {
        const QImage sharp(u":/beads/bead-%1@2x.png"_s.arg(bead, 2, 10, QLatin1Char('0')));
        if (!sharp.isNull()) {
            document.addResource(QTextDocument::ImageResource, QUrl(beadPictureName(bead)), sharp);
        }
    }
    return beads;
}

QString exportReadingPdf(const QString& path, QTextDocument& doc)
{
    return writeFileAtomically(path, [&doc](QIODevice& device) {
        {
            // The writer finishes the PDF when the document's printing ends
            // its painter, so it is done with the device when it goes out of
            // scope.
            QPdfWriter writer(&device);
            writer.setCreator(u"Beadstar"_s);
            writer.setTitle(doc.metaInformation(QTextDocument::DocumentTitle));
            writer.setPageSize(localPaperSize());
            doc.print(&writer);
        }
        // Printing reports nothing when it cannot start; an empty file is then
        // the only sign of it.
        return device.pos() == 0 ? u"the reading could not be laid out as PDF"_s : QString();
    });
}

} // namespace beadstar
