// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "platform/systemdesktop.h"

#include "platform/modalsession.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRandomGenerator>
#include <QScreen>
#include <QTextDocument>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    return icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information;
}

// The dialog's own default suffix would turn an existing "readingbsr" into
// "readingbsr.bsr" and then refuse it as not found, so Open takes the typed
// name first and the suffix only where the typed name does not exist.
class OpenFileDialog : public QFileDialog
{
public:
    explicit OpenFileDialog(const FileDialogRequest& request)
        : QFileDialog(QApplication::activeWindow(), request.title, QString(), request.filter)
        , m_suffix(request.defaultSuffix)
    {}

    QString chosenFile() const { return resolveOpenFileName(m_resolved.value_or(selectedFiles().value(0)), m_suffix); }

    void accept() override
    {
        // Before the dialog's own check, which would refuse "reading" when
        // only "reading.bsr" exists.
        const QStringList files = selectedFiles();
        if (files.size() == 1) {
            const QString resolved = resolveOpenFileName(files.first(), m_suffix);
            if (resolved != files.first()) {
                m_resolved = resolved;
                done(QDialog::Accepted);
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    QString m_suffix;
    std::optional<QString> m_resolved;
};

// Asks before replacing only what would really be replaced: a FIFO or a
// device chosen as the target is written into, and nothing of it is lost.
class SaveFileDialog : public QFileDialog
{
public:
    explicit SaveFileDialog(const FileDialogRequest& request)
        : QFileDialog(QApplication::activeWindow(), request.title, QString(), request.filter)
        , m_confirmOverwrite(request.confirmOverwrite)
    {}

    void accept() override
    {
        const QStringList files = selectedFiles();
        const QFileInfo chosen(files.value(0));
        const bool writtenInto = files.size() == 1 && chosen.exists() && !chosen.isFile() && !chosen.isDir();
        setOption(QFileDialog::DontConfirmOverwrite, !m_confirmOverwrite || writtenInto);
        QFileDialog::accept();
    }

private:
    bool m_confirmOverwrite;
};

// Runs a dialog built on the heap over a window of the program. Whatever the
// window does while the dialog's loop runs, the dialog is destroyed here and
// only once: a window that ends under it deletes it as its child, and the
// guard then notices. Returns answer(dialog, what exec() returned), read
// before the dialog goes, or an empty answer when the dialog was destroyed
// before it returned.
template <typename Dialog, typename Answer>
auto execGuarded(Dialog* dialog, Answer answer) -> decltype(answer(*dialog, 0))
{
    const ModalSession session;
    QPointer<Dialog> guard(dialog);
    const int result = dialog->exec();
    if (!guard)
        return {};
    auto value = answer(*dialog, result);
    delete dialog;
    return value;
}

// execGuarded for a dialog that is accepted or rejected: answer(dialog) when
// it was accepted, otherwise an empty answer, as when it was destroyed.
template <typename Dialog, typename Answer>
auto runDialog(Dialog* dialog, Answer answer) -> decltype(answer(*dialog))
{
    return execGuarded(dialog, [&answer](Dialog& done, int result) {
        return result == QDialog::Accepted ? answer(done) : decltype(answer(done)){};
    });
}

void setUpFileDialog(QFileDialog& dialog, const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    dialog.setAcceptMode(mode);
    dialog.setFileMode(request.existingFileOnly ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (request.startPath.isEmpty())
        return;
    const QFileInfo start(request.startPath);
    if (start.isDir()) {
        dialog.setDirectory(start.filePath());
    } else {
        dialog.setDirectory(start.path());
        dialog.selectFile(start.fileName());
    }
}

// Print and its preview lay the reading out on the same printer.
void setUpPrinter(QPrinter& printer, const QTextDocument& document)
{
    printer.setDocName(document.metaInformation(QTextDocument::DocumentTitle));
}

// After the document went to printer: false, with a message, when it did
// not get there.
bool reportPrinted(Desktop& desktop, const QPrinter& printer)
{
    if (printer.printerState() != QPrinter::Error)
        return true;
    desktop.showMessage(MessageIcon::Critical,
                        QCoreApplication::translate("SystemDesktop", "The reading could not be printed."));
    return false;
}

} // namespace

void SystemDesktop::showMessage(MessageIcon icon, const QString& text)
{
    auto* box = new QMessageBox(boxIcon(icon), u"Beadstar"_s, text, QMessageBox::Ok, QApplication::activeWindow());
    // Nothing to read: the box only has to be closed.
    execGuarded(box, [](QMessageBox&, int) { return true; });
}

bool SystemDesktop::askYesNo(MessageIcon icon, const QString& text)
{
    auto* box = new QMessageBox(boxIcon(icon), u"Beadstar"_s, text, QMessageBox::Yes | QMessageBox::No,
                                QApplication::activeWindow());
    box->setDefaultButton(QMessageBox::Yes);
    return execGuarded(box, [](QMessageBox&, int answer) { return answer == QMessageBox::Yes; });
}

QString resolveOpenFileName(const QString& chosen, const QString& defaultSuffix)
{
    if (chosen.isEmpty() || defaultSuffix.isEmpty() || QFileInfo::exists(chosen))
        return chosen;
    const QFileInfo withSuffix(chosen + u'.' + defaultSuffix);
    return withSuffix.exists() && !withSuffix.isDir() ? withSuffix.filePath() : chosen;
}

QString SystemDesktop::getSaveFileName(const FileDialogRequest& request)
{
    auto* dialog = new SaveFileDialog(request);
    setUpFileDialog(*dialog, request, QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(request.defaultSuffix);
    return runDialog(dialog, [](QFileDialog& chosen) { return chosen.selectedFiles().value(0); });
}

QString SystemDesktop::getOpenFileName(const FileDialogRequest& request)
{
    auto* dialog = new OpenFileDialog(request);
    setUpFileDialog(*dialog, request, QFileDialog::AcceptOpen);
    // A native dialog does not pass through accept(), so its answer is
    // resolved here.
    return runDialog(dialog, [](OpenFileDialog& chosen) { return chosen.chosenFile(); });
}

std::optional<int> SystemDesktop::chooseFromList(const QString& label, const QStringList& items, int current)
{
    auto* dialog = new QInputDialog(QApplication::activeWindow());
    dialog->setWindowTitle(u"Beadstar"_s);
    dialog->setLabelText(label);
    dialog->setComboBoxItems(items);
    dialog->setComboBoxEditable(false);
    dialog->setTextValue(items.value(current));
    const QString chosen = runDialog(dialog, [](QInputDialog& answered) { return answered.textValue(); });
    const qsizetype index = items.indexOf(chosen);
    if (chosen.isEmpty() || index < 0)
        return std::nullopt;
    return int(index);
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
    setUpPrinter(printer, document);
    auto* dialog = new QPrintDialog(&printer, parent);
    // A selection has no meaning for a composed reading; a page range does,
    // and QTextDocument::print honours it.
    dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
    if (!runDialog(dialog, [](QPrintDialog&) { return true; }))
        return false;
    document.print(&printer);
    return reportPrinted(*this, printer);
}

bool SystemDesktop::printPreview(QTextDocument& document, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, document);
    auto* dialog = new QPrintPreviewDialog(&printer, parent);
    // The preview draws the pages, and its Print button prints them, through
    // the same call as print.
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [&document](QPrinter* target) { document.print(target); });
    // Large enough to read a page; the dialog's own size shows a stamp.
    if (const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableSize();
        dialog->resize(qMin(room.width() * 4 / 5, 900), room.height() * 9 / 10);
    }
    // The dialog accepts only once it has printed.
    if (!runDialog(dialog, [](QPrintPreviewDialog&) { return true; }))
        return false;
    return reportPrinted(*this, printer);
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
