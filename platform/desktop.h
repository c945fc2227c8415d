// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class QTextDocument;
class QWidget;

namespace beadstar {

enum class MessageIcon
{
    Information,
    Critical,
};

// What a file dialog is asked to do.
struct FileDialogRequest
{
    QString title;
    QString filter;
    // Save appends it to a name typed without one; Open takes a typed name
    // as it is when that file exists, and appends it only otherwise.
    QString defaultSuffix;
    bool confirmOverwrite = false; // Save As asks before replacing a file
    bool existingFileOnly = false; // Open accepts only a file that exists
    // Where the dialog starts: a folder, or for Save a folder and the file
    // name proposed in it. Empty: wherever the dialog starts by itself.
    QString startPath = {};
};

// Every contact with the desktop goes through this interface, so that each
// window and each flow can be driven in a test without blocking. The program
// passes one instance to whatever needs it; tests pass a fake that records
// what was asked and answers from a queue.
class Desktop
{
public:
    virtual ~Desktop() = default;

    // A modal box with a single OK button, titled "Beadstar".
    virtual void showMessage(MessageIcon icon, const QString& text) = 0;
    // A modal box with Yes and No, titled "Beadstar". True for Yes.
    virtual bool askYesNo(MessageIcon icon, const QString& text) = 0;
    // The chosen path, or an empty text when the user cancelled.
    virtual QString getSaveFileName(const FileDialogRequest& request) = 0;
    virtual QString getOpenFileName(const FileDialogRequest& request) = 0;
    // A modal box titled "Beadstar" that offers items in a list under label,
    // with current chosen at first. The index chosen, or nothing when the
    // user cancelled.
    virtual std::optional<int> chooseFromList(const QString& label, const QStringList& items, int current) = 0;
    // Hands the address to the browser; the outcome is not reported.
    virtual void openUrl(const QUrl& url) = 0;
    virtual QDate today() = 0;
    // Uniform in [0, 1).
    virtual double randomUnit() = 0;
    // Sends the document to a printer the user picks over parent. True when it
    // was printed; false when the user cancelled or printing failed (the user
    // has then been told).
    virtual bool print(QTextDocument& document, QWidget* parent) = 0;
    // Shows the pages that print would send to the printer, over parent,
    // until the user closes the preview or prints from it. True when it was
    // printed from there; false when it was closed or printing failed (the
    // user has then been told).
    virtual bool printPreview(QTextDocument& document, QWidget* parent) = 0;
    // Ends the process once the current event handler has returned.
    virtual void quit() = 0;
};

} // namespace beadstar
