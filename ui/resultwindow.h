// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "core/reading.h"
#include "platform/desktop.h"

#include <QList>
#include <QMainWindow>

class QLabel;
class QTextDocument;

#include <memory>
#include <optional>

namespace Ui {
class ResultWindow;
}

namespace beadstar {

class CommandGuard;
class FileHistory;
struct ReadingContent;

// Shows one reading: the sign's profile on the first tab, the report on the
// second. It computes nothing; the reading is written into it before it is
// shown. It only asks: Back, a dropped reading and the wish to leave go to
// whoever listens (the application object); it never closes itself.
class ResultWindow : public QMainWindow
{
    Q_OBJECT

public:
    // An empty window, as laid out, that shows no reading until it is given
    // one; it can be built ahead of time.
    // With a file history, Save and the exports start in the folder last
    // used for their kind of file, and a saved reading joins the recent ones.
    explicit ResultWindow(Desktop& desktop, FileHistory* history = nullptr, QWidget* parent = nullptr);
    ~ResultWindow() override;

    // Shows the reading: the profile of its sun sign on the first tab (the
    // grid, the traits boxes and the picture), the report on the second.
    // Save, Print and Export then take this reading.
    void showReading(const Reading& reading);

    // The reading on paper: the report box's menu and Ctrl+P, and the same
    // pages in a preview first (Ctrl+Shift+P).
    void printReport();
    void previewReport();
    void exportReport();
    // The reading as one picture to pass on (Export as Picture).
    void exportReportPicture();

signals:
    void backRequested();
    // A saved reading dropped on the window passed Open's checks: it is the
    // one to show now.
    void readingOpened(const beadstar::Reading& reading);
    // Help → Switch Application Language….
    void languageSwitchRequested();
    // The person wants to leave (the close box or Exit). The window stays
    // until its owner ends it.
    void leaving();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showSignProfile(const ReadingContent& content);
    void showReport(const ReadingContent& content);
    void showSignPicture(Sign sign);
    // The profile's value labels, in the order of the sign table's columns.
    QList<QLabel*> profileValues() const;
    void fitProfileValues();
    // Composes the printable reading and hands it to send (print or preview).
    void sendPrintableReport(bool (Desktop::*send)(QTextDocument&, QWidget*));
    void setReportReadOnly(bool readOnly);
    void showReportMenu(const QPoint& position);
    void saveShownReading();
    void openDroppedReading(const QString& path);

    Desktop& m_desktop;
    FileHistory* m_history;
    std::optional<Reading> m_reading;
    std::unique_ptr<Ui::ResultWindow> m_ui;
    QAction* m_printAction = nullptr;
    QAction* m_previewAction = nullptr;
    QAction* m_exportAction = nullptr;
    QAction* m_exportPictureAction = nullptr;
    CommandGuard* m_commands;
};

} // namespace beadstar
