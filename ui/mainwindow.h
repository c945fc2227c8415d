// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "core/reading.h"
#include "platform/desktop.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class QLabel;

namespace Ui {
class MainWindow;
}

namespace beadstar {

class CommandGuard;
class FileHistory;

// The input window: a name and a birth date in, a reading out. It only asks:
// the reading made, or opened from a saved file, and the wish to leave go to
// whoever listens (the application object, which ends the window and moves
// on); the window never closes itself.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // With a file history, File offers the readings opened and saved last,
    // and Open starts in the folder of the last one.
    explicit MainWindow(Desktop& desktop, FileHistory* history = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    QLabel& coBrandBanner() const;
    QLabel& fullBrandBanner() const;

signals:
    // The reading button made this reading from the details entered.
    void readingMade(const beadstar::Reading& reading);
    // Open brought back this saved reading: the button, File → Open… or
    // Open Recent, or a file dropped on the window.
    void readingOpened(const beadstar::Reading& reading);
    // Help → Switch Application Language….
    void languageSwitchRequested();
    // The person wants to leave (the close box or Exit). The window stays
    // until its owner ends it.
    void leaving();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void makeReading();
    void openSavedReading();
    void openRecentReading(const QString& path);
    void openDroppedReading(const QString& path);
    void showOpened(const std::optional<Reading>& reading);
    // Fills Open Recent from the file history as the menu opens.
    void listRecentReadings();
    void clearRecentReadings();
    void enableRecentReadings();

    Desktop& m_desktop;
    FileHistory* m_history;
    std::unique_ptr<Ui::MainWindow> m_ui;
    CommandGuard* m_commands;
};

} // namespace beadstar
