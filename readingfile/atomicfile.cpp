// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "atomicfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

#include <cerrno>

namespace beadstar {

using namespace Qt::Literals::StringLiterals;

QString writeFileAtomically(const QString& path, const std::function<QString(QIODevice&)>& write)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return QCoreApplication::translate("AtomicFile", "The file %1 could not be created: %2.")
            .arg(shownPath, file.errorString());
    }
    errno = 0;
    const QString refusal = write(file);
    // A write error may only show when the buffer is flushed; committing after
    // it would replace the old file with a short or empty one.
    if (!refusal.isEmpty() || file.error() != QFileDevice::NoError || !file.flush()) {
        // Qt reports a failed flush as "Unknown error"; the system's own
        // reason ("File too large", "No space left on device") says more.
        const QString reason = !refusal.isEmpty() ? refusal : errno != 0 ? qt_error_string(errno) : file.errorString();
        file.cancelWriting();
        return QCoreApplication::translate("AtomicFile", "The file %1 could not be written: %2.")
            .arg(shownPath, reason);
    }
    if (!file.commit()) {
        return QCoreApplication::translate("AtomicFile", "The file %1 could not be replaced: %2.")
            .arg(shownPath, file.errorString());
    }
    return {};
}

} // namespace beadstar
