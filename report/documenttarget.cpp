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
QImage beadPicture(int beadNumber)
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

} // namespace

DocumentTarget::DocumentTarget(QTextDocument& document, std::function<void(bool)> setReadOnly)
    : m_document(document)
    , m_setReadOnly(std::move(setReadOnly))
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
    insertBeadPicture(cursor, beadNumber);
}

void insertBeadPicture(QTextCursor& cursor, int beadNumber)
{
    QTextDocument* document = cursor.document();
    if (document == nullptr) {
        return;
    }
    const QUrl name(beadPictureName(beadNumber));
    QImage picture = document->resource(QTextDocument::ImageResource, name).value<QImage>();
    if (picture.isNull()) {
        picture = beadPicture(beadNumber);
        // A missing picture leaves the bead's section without it, as a failed
        // paste would; the rest of the report is still written.
        if (picture.isNull()) {
            return;
        }
        document->addResource(QTextDocument::ImageResource, name, picture);
    }
    QTextImageFormat format;
    format.setName(name.toString());
    format.setWidth(picture.width());
    format.setHeight(picture.height());
    cursor.insertImage(format);
}

QString beadPictureName(int beadNumber)
{
    return u"beadstar://bead/%1"_s.arg(beadNumber);
}

} // namespace beadstar
