// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "report/documenttarget.h"

class QTextDocument;

namespace beadstar {

// The dark counterpart of a report colour, for text on white paper: the same
// hue and saturation, its lightness mirrored when the colour is light and
// then lowered until the text reads clearly on white. Colours that already
// read well on white are kept.
QColor printColor(const QColor& screenColor);

// Contrast ratio of two colours as used for legibility, 1 (none) to 21.
double contrastRatio(const QColor& a, const QColor& b);

// Takes the composed report into a paper document: each colour is replaced by
// its printColor and the pictures are drawn for paper, everything else
// reaches the document unchanged. The paper document has no read-only flag,
// and emptying it is left to its owner, who may have put a title in front of
// the report.
class PrintTarget : public RichTextTarget
{
public:
    explicit PrintTarget(QTextDocument& document);

    void setReadOnly(bool readOnly) override;
    void clear() override;
    void setColor(const QColor& color) override;
    void setBold(bool bold) override;
    void insertText(const QString& text) override;
    void insertPicture(int beadNumber) override;

private:
    DocumentTarget m_document;
};

} // namespace beadstar
