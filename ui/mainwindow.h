// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "core/reading.h"
#include "platform/desktop.h"

#include <QMainWindow>

#include <memory>

class QLabel;

namespace Ui {
class MainWindow;
}

namespace beadstar {

// The input window: a name and a birth date in, a reading out. The reading
// made, or opened from a saved file, goes to whoever listens (the application
// object, which moves on to the result window).
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(Desktop& desktop, QWidget* parent = nullptr);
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
    // Open brought back this saved reading.
    void readingOpened(const beadstar::Reading& reading);
    // The user closed the window (close box or Exit).
    void leaving();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void makeReading();
    void openSavedReading();

    Desktop& m_desktop;
    std::unique_ptr<Ui::MainWindow> m_ui;
    bool m_closingForReading = false;
    bool m_ended = false;
    bool m_leavingAnnounced = false;
};

} // namespace beadstar
