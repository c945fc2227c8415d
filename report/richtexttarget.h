// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QColor>
#include <QString>

namespace beadstar {

// What the report composer needs of a rich-text box. Text is always appended
// at the end, in the current colour and weight.
class RichTextTarget
{
public:
    virtual ~RichTextTarget() = default;

    virtual void setReadOnly(bool readOnly) = 0;
    virtual void clear() = 0;
    virtual void setColor(const QColor& color) = 0;
    virtual void setBold(bool bold) = 0;
    virtual void insertText(const QString& text) = 0;
    // Bead picture k (1..15) as an embedded image.
    virtual void insertPicture(int beadNumber) = 0;
};

} // namespace beadstar
