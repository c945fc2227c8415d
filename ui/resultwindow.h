// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "desktop.h"
#include "readingrecord.h"

#include <QList>
#include <QMainWindow>

class QLabel;

#include <memory>

namespace Ui {
class ResultWindow;
}

namespace beadstar {

// Shows one reading: the sign's profile on the first tab, the report on the
// second. It computes nothing; the reading is written into it before it is
// shown.
class ResultWindow : public QMainWindow
{
    Q_OBJECT

public:
    ResultWindow(Desktop& desktop, const ReadingRecord& record, QWidget* parent = nullptr);
    ~ResultWindow() override;

    // Writes the profile of the record's sun sign into the grid, the traits
    // boxes and the picture. A sign outside the table leaves the window as
    // it was built.
    void showSignProfile();
    // Writes the reading report into the report box.
    void showReport();

    // The reading on paper: the report box's menu and Ctrl+P.
    void printReport();
    void exportReport();

    // False once a command has ended the window (Back, Exit, the close box)
    // and while a modal dialog runs: commands that arrive then are dropped.
    bool acceptsCommands() const;

signals:
    void backRequested();
    // The window is closing (close box, Exit or Back).
    void leaving();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void goBack();
    void showSignPicture(const QString& signName);
    // The profile's value labels, in the order of the sign table's columns.
    QList<QLabel*> profileValues() const;
    void setReportReadOnly(bool readOnly);
    void showReportMenu(const QPoint& position);

    Desktop& m_desktop;
    const ReadingRecord& m_record;
    std::unique_ptr<Ui::ResultWindow> m_ui;
    QAction* m_printAction = nullptr;
    QAction* m_exportAction = nullptr;
    bool m_ended = false;
    bool m_leavingAnnounced = false;
};

} // namespace beadstar
