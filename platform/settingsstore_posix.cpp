// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "platform/settingsstore.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

std::unique_ptr<QSettings> openProgramSettings()
{
    // Where QSettings keeps the program's settings on this system.
    const QString file =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/beadstar/beadstar.conf"_s;
    // Named in full rather than by organisation and program: QSettings
    // reads the configuration folder only once a process.
    const QFileInfo info(file);
    if (!info.exists() || info.isFile() || info.isDir())
        return std::make_unique<QSettings>(file, QSettings::IniFormat);
    // A FIFO, a device or a socket would be opened and read, and a FIFO
    // would block. A file inside it can be neither read nor created, so the
    // settings start empty and every write fails, naming the real file.
    auto settings = std::make_unique<QSettings>(file + u"/beadstar.conf"_s, QSettings::IniFormat);
    settings->setProperty(kIntendedSettingsFile, file);
    return settings;
}

} // namespace beadstar
