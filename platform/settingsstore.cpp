// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "platform/settingsstore.h"

#include "core/atomicfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cerrno>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

QString settingsText(const char* text)
{
    return QCoreApplication::translate("Settings", text);
}

// Why nothing can be written to file: what is in its way, or the system's
// reason for refusing a new file beside it.
QString whyNotWritable(const QString& file)
{
    const QFileInfo info(file);
    if (info.exists() && !info.isFile())
        return settingsText(QT_TRANSLATE_NOOP("Settings", "it is not a regular file"));
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder)) {
        const QFileInfo folderInfo(folder);
        return folderInfo.exists() ? writeFailureReason(ENOTDIR) : writeFailureReason(EACCES);
    }
    // A file of our own beside it shows what the system says to a new file.
    const QString probe = folder + u"/.beadstar-settings-probe"_s;
    if (!QFileInfo::exists(probe)) {
        errno = 0;
        std::FILE* created = std::fopen(QFile::encodeName(probe).constData(), "wb");
        if (created == nullptr)
            return writeFailureReason(errno);
        std::fclose(created);
        QFile::remove(probe);
    }
    if (info.exists() && !info.isWritable())
        return writeFailureReason(EACCES);
    return settingsText(QT_TRANSLATE_NOOP("Settings", "the system did not say why"));
}

} // namespace

QString keepSettings(QSettings& settings)
{
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return {};
    const QVariant intended = settings.property(kIntendedSettingsFile);
    const QString file = intended.isValid() ? intended.toString() : settings.fileName();
    return settingsText(QT_TRANSLATE_NOOP("Settings", "The settings could not be kept in %1: %2."))
        .arg(QDir::toNativeSeparators(file), whyNotWritable(file));
}

} // namespace beadstar
