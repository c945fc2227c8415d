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

class FileHistory;

// The input window: a name and a birth date in, a reading out. The reading
// made, or opened from a saved file, goes to whoever listens (the application
// object, which moves on to the result window).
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

    // Closes the window as the last step of a reading from the reading
    // button: no farewell follows.
    void closeForReading();

    // False once a command has ended the window (a reading made or opened,
    // Exit, the close box) and while a modal dialog runs: commands that
    // arrive then are dropped, however fast they come.
    bool acceptsCommands() const;

signals:
    // The reading button made this reading from the details entered.
    void readingMade(const beadstar::Reading& reading);
    // Open brought back this saved reading: the button, File → Open… or
    // Open Recent, or a file dropped on the window.
    void readingOpened(const beadstar::Reading& reading);
    // Help → Switch Application Language….
    void languageSwitchRequested();
    // The user closed the window (close box or Exit).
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
    bool m_closingForReading = false;
    bool m_ended = false;
    bool m_leavingAnnounced = false;
};

} // namespace beadstar
