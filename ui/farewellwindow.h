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

// The last window the user sees: an appeal, the maker's other programs and
// a refer-a-friend form. Closing it ends the program.
class FarewellWindow : public QWidget
{
    Q_OBJECT

public:
    explicit FarewellWindow(Desktop& desktop, QWidget* parent = nullptr);
    ~FarewellWindow() override;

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
    // Captured at every press of referButton and kept until the next one.
    ReferralFields m_fields;
};

} // namespace beadstar
