#include "dialogreportprinter.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

DialogReportPrinter::DialogReportPrinter(Desktop& desktop)
    : m_desktop(desktop)
{}

bool DialogReportPrinter::print(QTextDocument& document, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document.metaInformation(QTextDocument::DocumentTitle));
    QPrintDialog dialog(&printer, parent);
    // A selection has no meaning for a composed reading; a page range does,
    // and QTextDocument::print honours it.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    document.print(&printer);
    if (printer.printerState() == QPrinter::Error) {
        m_desktop.showMessage(MessageIcon::Critical, u"The reading could not be printed."_s);
        return false;
    }
    return true;
}

} // namespace beadstar
