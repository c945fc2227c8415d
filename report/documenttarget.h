// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "report/richtexttarget.h"

#include <QTextCharFormat>
#include <QTextCursor>

#include <functional>

class QTextDocument;

namespace beadstar {

// A RichTextTarget over the QTextDocument that the result window's report box
// shows. The read-only flag belongs to the box, so the window passes a setter.
class DocumentTarget : public RichTextTarget
{
public:
    explicit DocumentTarget(QTextDocument& document, std::function<void(bool)> setReadOnly = {});

    void setReadOnly(bool readOnly) override;
    void clear() override;
    void setColor(const QColor& color) override;
    void setBold(bool bold) override;
    void insertText(const QString& text) override;
    void insertPicture(int beadNumber) override;

private:
    QTextDocument& m_document;
    std::function<void(bool)> m_setReadOnly;
    QTextCharFormat m_format;
};

// Puts bead picture k into the document at the cursor as an embedded image
// named beadPictureName(k), its pixels taken from the program's resources.
void insertBeadPicture(QTextCursor& cursor, int beadNumber);

// The document resource name of bead picture k, e.g. "beadstar://bead/3".
QString beadPictureName(int beadNumber);

} // namespace beadstar
