// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "desktop.h"
#include "referral.h"

#include <QWidget>

#include <memory>

namespace Ui {
class frmFarewell;
}

namespace beadstar {

// The last window the user sees: an appeal, the maker's other programs and
// a refer-a-friend form. Closing it ends the program.
class frmFarewell : public QWidget
{
    Q_OBJECT

public:
    explicit frmFarewell(Desktop& desktop, QWidget* parent = nullptr);
    ~frmFarewell() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    QList<QWidget*> textBoxes() const;
    QString messageText() const;
    void Check1_Click(bool checked);
    void cmdSubmit_Click();
    void SendReferral();

    Desktop& m_desktop;
    std::unique_ptr<Ui::frmFarewell> m_ui;
    // Captured at every press of cmdSubmit and kept until the next one.
    ReferralFields m_fields;
};

} // namespace beadstar
