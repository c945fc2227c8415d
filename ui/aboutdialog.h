// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "platform/desktop.h"

#include <QDialog>

#include <memory>

namespace Ui {
class AboutDialog;
}

namespace beadstar {

// Names the program and offers the maker's home page and the fully branded
// copy. Shown modally; Enter and Esc both close it.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(Desktop& desktop, QWidget* parent = nullptr);
    ~AboutDialog() override;

    // Builds the window, runs it modally over every other window and
    // destroys it when it closes.
    static void showModal(Desktop& desktop);

private:
    Desktop& m_desktop;
    std::unique_ptr<Ui::AboutDialog> m_ui;
};

} // namespace beadstar
