// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "report/documenttarget.h"

#include "core/picturepaths.h"

#include <QHash>
#include <QImage>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

namespace beadstar {

using namespace Qt::Literals::StringLiterals;

namespace {

// Decoded once per run: every reading after the first reuses the pictures
// instead of decoding the PNGs again.
QImage screenBeadPicture(int beadNumber)
{
    static QHash<int, QImage> decoded;
    if (const auto found = decoded.constFind(beadNumber); found != decoded.cend()) {
        return *found;
    }
    QImage picture(beadPicturePath(beadNumber));
    if (!picture.isNull()) {
        decoded.insert(beadNumber, picture);
    }
    return picture;
}

// The pixels of a picture for resolution and the size they are shown at;
// null pixels when the picture is missing.
struct PlacedPicture
{
    QImage pixels;
    QSize shown;
};

PlacedPicture placedPicture(const QString& sharpPath, const std::function<QImage()>& screenPicture,
                            PictureResolution resolution)
{
    if (resolution == PictureResolution::Screen) {
        const QImage screen = screenPicture();
        return {screen, screen.size()};
    }
    const QImage sharp(sharpPath);
    if (resolution == PictureResolution::Sharp)
        return {sharp, sharp.size()};
    const QSize shown = screenPicture().size();
    if (shown.isEmpty())
        return {};
    return {sharp, shown};
}

void insertPicture(QTextCursor& cursor, const QString& name, const PlacedPicture& picture)
{
    QTextDocument* document = cursor.document();
    // A missing picture leaves its place empty, as a failed paste would; the
    // rest of the document is still written.
    if (document == nullptr || picture.pixels.isNull())
        return;
    document->addResource(QTextDocument::ImageResource, QUrl(name), picture.pixels);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(picture.shown.width());
    format.setHeight(picture.shown.height());
    cursor.insertImage(format);
}

} // namespace

DocumentTarget::DocumentTarget(QTextDocument& document, std::function<void(bool)> setReadOnly,
                               PictureResolution resolution)
    : m_document(document)
    , m_setReadOnly(std::move(setReadOnly))
    , m_resolution(resolution)
{}

void DocumentTarget::setReadOnly(bool readOnly)
{
    if (m_setReadOnly) {
        m_setReadOnly(readOnly);
    }
}

void DocumentTarget::clear()
{
    // Also drops the pictures of the previous report from the resources.
    m_document.clear();
}

void DocumentTarget::setColor(const QColor& color)
{
    m_format.setForeground(color);
}

void DocumentTarget::setBold(bool bold)
{
    m_format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
}

void DocumentTarget::insertText(const QString& text)
{
    // QTextCursor turns each CR LF (and a lone CR or LF) into a block break, so
    // every line of the report is one block of the document and the block
    // separator takes the current colour and weight.
    QTextCursor cursor(&m_document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text, m_format);
}

void DocumentTarget::insertPicture(int beadNumber)
{
    QTextCursor cursor(&m_document);
    cursor.movePosition(QTextCursor::End);
    insertBeadPicture(cursor, beadNumber, m_resolution);
}

void insertBeadPicture(QTextCursor& cursor, int beadNumber, PictureResolution resolution)
{
    insertPicture(cursor, beadPictureName(beadNumber),
                  placedPicture(
                      beadPicturePath(beadNumber, PictureSize::Sharp),
                      [beadNumber] { return screenBeadPicture(beadNumber); }, resolution));
}

void insertSignPicture(QTextCursor& cursor, Sign sign, PictureResolution resolution)
{
    insertPicture(
        cursor, signPictureName(signKey(sign)),
        placedPicture(
            signPicturePath(sign, PictureSize::Sharp), [sign] { return QImage(signPicturePath(sign)); }, resolution));
}

QString beadPictureName(int beadNumber)
{
    return u"beadstar://bead/%1"_s.arg(beadNumber);
}

QString signPictureName(const QString& signName)
{
    return u"beadstar://sign/%1"_s.arg(signName.toLower());
}

} // namespace beadstar
