// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "core/sign.h"
#include "report/richtexttarget.h"

#include <QTextCharFormat>
#include <QTextCursor>

#include <functional>

class QTextDocument;

namespace beadstar {

// How a document shows the program's pictures, each drawn in two sizes (see
// PictureSize): inserted once, in the pixels the document's reader needs.
enum class PictureResolution
{
    Screen, // the screen's drawing at its own size: the report box
    Paper,  // the double-size drawing in the screen drawing's place, sharp on paper
    Sharp,  // the double-size drawing at its own size: the reading's picture
};

// A RichTextTarget over a QTextDocument: the result window's report box, or
// the body of the printable reading. The read-only flag belongs to the box,
// so the window passes a setter.
class DocumentTarget : public RichTextTarget
{
public:
    explicit DocumentTarget(QTextDocument& document, std::function<void(bool)> setReadOnly = {},
                            PictureResolution resolution = PictureResolution::Screen);

    void setReadOnly(bool readOnly) override;
    void clear() override;
    void setColor(const QColor& color) override;
    void setBold(bool bold) override;
    void insertText(const QString& text) override;
    void insertPicture(int beadNumber) override;

private:
    QTextDocument& m_document;
    std::function<void(bool)> m_setReadOnly;
    PictureResolution m_resolution;
    QTextCharFormat m_format;
};

// Puts bead picture k into the document at the cursor as an embedded image
// named beadPictureName(k), its pixels taken from the program's resources.
// A missing picture is left out.
void insertBeadPicture(QTextCursor& cursor, int beadNumber, PictureResolution resolution = PictureResolution::Screen);
// The same for the sign's picture, named signPictureName.
void insertSignPicture(QTextCursor& cursor, Sign sign, PictureResolution resolution);

// The document resource name of bead picture k, e.g. "beadstar://bead/3".
QString beadPictureName(int beadNumber);
// The document resource name of a sign's picture, e.g. "beadstar://sign/leo".
QString signPictureName(const QString& signName);

} // namespace beadstar
