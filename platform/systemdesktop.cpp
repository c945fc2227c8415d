#include "systemdesktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QMetaObject>
#include <QPrintDialog>
#include <QPrinter>
#include <QRandomGenerator>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    return icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information;
}

QString runFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title, QString(), request.filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(request.existingFileOnly ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace

void SystemDesktop::showMessage(MessageIcon icon, const QString& text)
{
    QMessageBox box(boxIcon(icon), u"Beadstar"_s, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool SystemDesktop::askYesNo(MessageIcon icon, const QString& text)
{
    QMessageBox box(boxIcon(icon), u"Beadstar"_s, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

QString SystemDesktop::getSaveFileName(const FileDialogRequest& request)
{
    return runFileDialog(request, QFileDialog::AcceptSave);
}

QString SystemDesktop::getOpenFileName(const FileDialogRequest& request)
{
    return runFileDialog(request, QFileDialog::AcceptOpen);
}

void SystemDesktop::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

QDate SystemDesktop::today()
{
    return QDate::currentDate();
}

double SystemDesktop::randomUnit()
{
    return QRandomGenerator::global()->generateDouble();
}

bool SystemDesktop::print(QTextDocument& document, QWidget* parent)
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
        showMessage(MessageIcon::Critical,
                    QCoreApplication::translate("SystemDesktop", "The reading could not be printed."));
        return false;
    }
    return true;
}

void SystemDesktop::quit()
{
    // Queued, so that the handler that asked (often a closeEvent) returns
    // first, and so that a request made before the event loop runs still
    // ends it as soon as it starts.
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

} // namespace beadstar
