#pragma once

class QTextDocument;
class QWidget;

namespace beadstar {

// Sends a document to a printer the user picks. Behind an interface so that
// the print command can be driven in a test without a modal dialog.
class ReportPrinter
{
public:
    virtual ~ReportPrinter() = default;

    // True when the document was printed; false when the user cancelled or
    // printing failed (the user has then been told).
    virtual bool print(QTextDocument& document, QWidget* parent) = 0;
};

} // namespace beadstar
