// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "report/printablereport.h"

#include "report/scriptfaces.h"

#include "core/birthdetails.h"
#include "core/picturepaths.h"
#include "core/translation.h"

#include "core/atomicfile.h"
#include "core/signtable.h"
#include "report/documenttarget.h"
#include "report/printtarget.h"
#include "report/reportcomposer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QIODevice>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <cerrno>

namespace beadstar {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qreal kBodyPointSize = 10;
constexpr qreal kNamePointSize = 16;
const QColor kTitleColor(0, 0, 0);

QTextCharFormat plainFormat()
{
    QTextCharFormat format;
    format.setForeground(kTitleColor);
    return format;
}

QTextCharFormat boldFormat()
{
    QTextCharFormat format = plainFormat();
    format.setFontWeight(QFont::Bold);
    return format;
}

// Leaves the cursor at the start of an empty block after an empty line.
void writeTitle(const Reading& record, QTextCursor& cursor)
{
    QTextCharFormat name = boldFormat();
    name.setFontPointSize(kNamePointSize);
    cursor.insertText(record.personName, name);

    const QTextCharFormat details = plainFormat();
    // The same wording and order as the report's own input details; a
    // reading without a birth date has no line for one.
    if (record.birthDate) {
        cursor.insertBlock(QTextBlockFormat(), details);
        cursor.insertText(QCoreApplication::translate("Report", "Date of Birth: %1 %2, %3")
                              .arg(shownContent(monthName(record.birthDate->month())),
                                   QString::number(record.birthDate->day()),
                                   QString::number(record.birthDate->year())));
    }
    cursor.insertBlock(QTextBlockFormat(), details);
    cursor.insertText(QCoreApplication::translate("Report", "Sun Sign: ") + shownContent(signKey(record.sunSign)));
    cursor.insertBlock(QTextBlockFormat(), details);
    cursor.insertBlock(QTextBlockFormat(), details);
}

// The sign's picture, drawn at the window's size from the double-size one so
// that it stays sharp on paper.
void insertSignPicture(Sign sign, QTextCursor& cursor)
{
    const QImage sharp(signPicturePath(sign, PictureSize::Sharp));
    const QSize size = QImage(signPicturePath(sign)).size();
    if (sharp.isNull() || size.isEmpty())
        return;
    const QString name = signPictureName(signKey(sign));
    cursor.document()->addResource(QTextDocument::ImageResource, QUrl(name), sharp);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(size.width());
    format.setHeight(size.height());
    cursor.insertImage(format);
}

// What the result window's first tab shows: the picture, the ten values with
// their captions and the two trait paragraphs under theirs. Leaves the cursor
// at the start of an empty block after an empty line.
void writeSignProfile(const Reading& record, QTextCursor& cursor)
{
    const SignProfile& profile = signProfile(record.sunSign);
    const QStringList captions = signProfileCaptions();
    const auto values = signProfileValues(profile);
    const auto traits = signProfileTraits(profile);

    const QTextCharFormat plain = plainFormat();
    const QTextCharFormat bold = boldFormat();
    insertSignPicture(record.sunSign, cursor);
    cursor.insertBlock(QTextBlockFormat(), plain);
    for (std::size_t row = 0; row < std::size(values); ++row) {
        cursor.insertBlock(QTextBlockFormat(), plain);
        cursor.insertText(captions[static_cast<qsizetype>(row)] + u": "_s, bold);
        cursor.insertText(shownContent(values[row]), plain);
    }
    for (std::size_t row = 0; row < std::size(traits); ++row) {
        cursor.insertBlock(QTextBlockFormat(), plain);
        cursor.insertBlock(QTextBlockFormat(), bold);
        cursor.insertText(captions[static_cast<qsizetype>(std::size(values) + row)], bold);
        cursor.insertBlock(QTextBlockFormat(), plain);
        cursor.insertText(shownContent(traits[row]), plain);
    }
    cursor.insertBlock(QTextBlockFormat(), plain);
    cursor.insertBlock(QTextBlockFormat(), plain);
}

// The report ends in empty lines; on paper they could only start a blank page.
void dropTrailingEmptyLines(QTextDocument& document)
{
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    while (cursor.block().text().isEmpty() && cursor.block().previous().isValid())
        cursor.deletePreviousChar();
}

QPageSize localPaperSize()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

} // namespace

QList<int> composePrintableReport(const Reading& record, QTextDocument& document)
{
    // Also drops the pictures of an earlier reading from the resources.
    document.clear();
    QFont font(u"Verdana"_s);
    font.setPointSizeF(kBodyPointSize);
    document.setDefaultFont(font);
    document.setMetaInformation(QTextDocument::DocumentTitle,
                                record.personName.isEmpty() ? u"Beadstar"_s : u"Beadstar: "_s + record.personName);
    QTextCursor cursor(&document);
    writeTitle(record, cursor);
    writeSignProfile(record, cursor);
    PrintTarget target(document);
    const QList<int> beads = composeReport(record, target);
    dropTrailingEmptyLines(document);
    nameScriptFaces(document);
    // Paper has many more dots than a screen: the double-size drawings keep
    // the pictures sharp at the same place and size on the page.
    for (int bead : beads) {
        const QImage sharp(beadPicturePath(bead, PictureSize::Sharp));
        if (!sharp.isNull()) {
            document.addResource(QTextDocument::ImageResource, QUrl(beadPictureName(bead)), sharp);
        }
    }
    return beads;
}

static_assert(kProfileValueCount + kProfileTraitCount == kProfileCaptionCount);

QStringList signProfileCaptions()
{
    // The captions of the result window's first tab, translated as its form is.
    static const char* const captions[] = {
        QT_TRANSLATE_NOOP("ResultWindow", "Sign"),
        QT_TRANSLATE_NOOP("ResultWindow", "Element"),
        QT_TRANSLATE_NOOP("ResultWindow", "Ruling Planet"),
        QT_TRANSLATE_NOOP("ResultWindow", "Lucky Number"),
        QT_TRANSLATE_NOOP("ResultWindow", "Lucky Color"),
        QT_TRANSLATE_NOOP("ResultWindow", "Lucky Day"),
        QT_TRANSLATE_NOOP("ResultWindow", "Birth Stone"),
        QT_TRANSLATE_NOOP("ResultWindow", "Quality"),
        QT_TRANSLATE_NOOP("ResultWindow", "Compatibility"),
        QT_TRANSLATE_NOOP("ResultWindow", "Famous Person"),
        QT_TRANSLATE_NOOP("ResultWindow", "Positive Traits"),
        QT_TRANSLATE_NOOP("ResultWindow", "Negative Traits"),
    };
    QStringList shown;
    for (const char* caption : captions)
        shown << QCoreApplication::translate("ResultWindow", caption);
    return shown;
}

QString signPictureName(const QString& signName)
{
    return u"beadstar://sign/%1"_s.arg(signName.toLower());
}

QByteArray readingPdf(QTextDocument& doc)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    // The writer finishes the PDF when the document's printing ends its
    // painter, so it is done with the buffer when it goes out of scope.
    QPdfWriter writer(&buffer);
    writer.setCreator(u"Beadstar"_s);
    writer.setTitle(doc.metaInformation(QTextDocument::DocumentTitle));
    writer.setPageSize(localPaperSize());
    doc.print(&writer);
    return pdf;
}

QString exportReadingPdf(const QString& path, QTextDocument& doc)
{
    // Laid out in memory first: the PDF writer stops quietly when the device
    // takes only part of a write, as on a full disk, and would leave a cut
    // PDF that looks written. One write of the whole shows any shortfall.
    // Printing reports nothing when it cannot start; an empty PDF is then
    // the only sign of it.
    return writeWholeReading(
        path, readingPdf(doc),
        QCoreApplication::translate("PrintableReport", "the reading could not be laid out as PDF"));
}

QString writeWholeReading(const QString& path, const QByteArray& bytes, const QString& whyEmpty)
{
    return writeFileAtomically(path, [&bytes, &whyEmpty](QIODevice& device) {
        if (bytes.isEmpty())
            return whyEmpty;
        if (device.write(bytes) != bytes.size())
            return errno != 0
                       ? qt_error_string(errno)
                       : QCoreApplication::translate("PrintableReport", "only part of the reading reached the disk");
        return QString();
    });
}

} // namespace beadstar
