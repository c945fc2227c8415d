// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "platform/desktop.h"
#include "platform/modalsession.h"

#include <QEventLoop>
#include <QTimer>

#include <QList>
#include <QQueue>
#include <QTextDocument>

#include <memory>

namespace beadstar::testing {

// A desktop that records what the program asked and answers from queues.
// An empty answer queue means: No, and Cancel for file dialogs.
class FakeDesktop : public Desktop
{
public:
    struct Message
    {
        MessageIcon icon;
        QString text;
        bool yesNo = false;
    };

    QList<Message> messages;
    QList<FileDialogRequest> fileRequests;
    QList<QUrl> openedUrls;
    QQueue<bool> yesNoAnswers;
    QQueue<QString> fileNames;
    // Lists offered (label, items, the one chosen at first) and the indexes
    // chosen in them; an empty queue cancels.
    struct List
    {
        QString label;
        QStringList items;
        int current = -1;
    };
    QList<List> lists;
    QQueue<int> listChoices;
    QQueue<double> randoms;
    QDate todayDate = QDate(2026, 12, 13);
    int quitCalls = 0;
    // What went to the printer: each document's text and the window it was
    // printed over.
    QStringList printed;
    QList<QWidget*> printParents;
    // What was shown in the print preview and the window it was shown over;
    // with printFromPreview the person then prints from the preview, which
    // adds to printed as well.
    QStringList previewed;
    QList<QWidget*> previewParents;
    bool printFromPreview = false;
    // A copy of every document handed to print or printPreview, pictures
    // included, in order.
    QList<std::shared_ptr<QTextDocument>> documents;
    // When set, every dialog runs an event loop of its own for a moment, as a
    // real one does while it is up, so that events queued before it are
    // delivered while the caller waits for its answer.
    bool dialogsRunEventLoop = false;

    void showMessage(MessageIcon icon, const QString& text) override
    {
        messages.append({icon, text, false});
        runDialogLoop();
    }
    bool askYesNo(MessageIcon icon, const QString& text) override
    {
        messages.append({icon, text, true});
        runDialogLoop();
        return yesNoAnswers.isEmpty() ? false : yesNoAnswers.dequeue();
    }
    QString getSaveFileName(const FileDialogRequest& request) override { return nextFileName(request); }
    QString getOpenFileName(const FileDialogRequest& request) override { return nextFileName(request); }
    std::optional<int> chooseFromList(const QString& label, const QStringList& items, int current) override
    {
        lists.append({label, items, current});
        runDialogLoop();
        return listChoices.isEmpty() ? std::nullopt : std::optional<int>(listChoices.dequeue());
    }
    void openUrl(const QUrl& url) override { openedUrls.append(url); }
    QDate today() override { return todayDate; }
    double randomUnit() override { return randoms.isEmpty() ? 0.0 : randoms.dequeue(); }
    bool print(QTextDocument& document, QWidget* parent) override
    {
        printed << document.toPlainText();
        printParents << parent;
        documents << std::shared_ptr<QTextDocument>(document.clone());
        runDialogLoop();
        return true;
    }
    bool printPreview(QTextDocument& document, QWidget* parent) override
    {
        previewed << document.toPlainText();
        previewParents << parent;
        documents << std::shared_ptr<QTextDocument>(document.clone());
        runDialogLoop();
        if (printFromPreview) {
            printed << document.toPlainText();
            printParents << parent;
        }
        return printFromPreview;
    }
    void quit() override { ++quitCalls; }

private:
    QString nextFileName(const FileDialogRequest& request)
    {
        fileRequests.append(request);
        runDialogLoop();
        return fileNames.isEmpty() ? QString() : fileNames.dequeue();
    }

    void runDialogLoop()
    {
        if (!dialogsRunEventLoop)
            return;
        const ModalSession session;
        QEventLoop loop;
        // Long enough for a button pressed from the keyboard to be clicked.
        QTimer::singleShot(250, &loop, &QEventLoop::quit);
        loop.exec();
    }
};

} // namespace beadstar::testing
