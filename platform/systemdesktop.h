// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "platform/desktop.h"

namespace beadstar {

// The file Open takes for the path the dialog gave: the path itself when it
// exists, otherwise the path with "." and defaultSuffix appended when that
// exists and is no folder, otherwise the path unchanged (for the caller to
// refuse). An empty path (cancelled) stays empty.
QString resolveOpenFileName(const QString& chosen, const QString& defaultSuffix);

// The real desktop: QMessageBox, QFileDialog, QDesktopServices, the system
// clock, QRandomGenerator, the print dialog and the print preview.
class SystemDesktop : public Desktop
{
public:
    void showMessage(MessageIcon icon, const QString& text) override;
    bool askYesNo(MessageIcon icon, const QString& text) override;
    QString getSaveFileName(const FileDialogRequest& request) override;
    QString getOpenFileName(const FileDialogRequest& request) override;
    std::optional<int> chooseFromList(const QString& label, const QStringList& items, int current) override;
    void openUrl(const QUrl& url) override;
    QDate today() override;
    double randomUnit() override;
    bool print(QTextDocument& document, QWidget* parent) override;
    bool printPreview(QTextDocument& document, QWidget* parent) override;
    void quit() override;
};

} // namespace beadstar
