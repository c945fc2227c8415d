// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "core/referral.h"
#include "platform/desktop.h"

#include <QWidget>

#include <memory>

namespace Ui {
class FarewellWindow;
}

namespace beadstar {

class CommandGuard;

// The last window the user sees: an appeal, the maker's other programs and
// a refer-a-friend form. Leaving it (Exit or the close box) is the end of the
// program, which its owner carries out.
class FarewellWindow : public QWidget
{
    Q_OBJECT

public:
    explicit FarewellWindow(Desktop& desktop, QWidget* parent = nullptr);
    ~FarewellWindow() override;

signals:
    // The person leaves the program (Exit or the close box). The window
    // stays until its owner ends it.
    void leaving();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillTexts();
    QList<QWidget*> textBoxes() const;
    QString messageText() const;
    void submitReferral();
    void sendReferral();

    Desktop& m_desktop;
    std::unique_ptr<Ui::FarewellWindow> m_ui;
    CommandGuard* m_commands;
    // Captured at every press of referButton and kept until the next one.
    ReferralFields m_fields;
};

} // namespace beadstar
