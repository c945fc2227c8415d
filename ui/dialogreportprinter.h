#pragma once

#include "desktop.h"
#include "reportprinter.h"

namespace beadstar {

// Prints through the desktop's print dialog.
class DialogReportPrinter : public ReportPrinter
{
public:
    explicit DialogReportPrinter(Desktop& desktop);

    bool print(QTextDocument& document, QWidget* parent) override;

private:
    Desktop& m_desktop;
};

} // namespace beadstar
