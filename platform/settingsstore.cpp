// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "platform/settingsstore.h"

#include "core/atomicfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

// The file settings belong in, where it differs from the one QSettings was
// pointed at.
constexpr auto kIntendedFile = "beadstarIntendedFile";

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
    const QByteArray probe = QFile::encodeName(folder) + "/.beadstar-settings-probe";
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return writeFailureReason(errno);
    ::close(fd);
    ::unlink(probe.constData());
    if (info.exists() && !info.isWritable())
        return writeFailureReason(EACCES);
    return settingsText(QT_TRANSLATE_NOOP("Settings", "the system did not say why"));
}

} // namespace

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
    settings->setProperty(kIntendedFile, file);
    return settings;
}

QString keepSettings(QSettings& settings)
{
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return {};
    const QVariant intended = settings.property(kIntendedFile);
    const QString file = intended.isValid() ? intended.toString() : settings.fileName();
    return settingsText(QT_TRANSLATE_NOOP("Settings", "The settings could not be kept in %1: %2."))
        .arg(QDir::toNativeSeparators(file), whyNotWritable(file));
}

} // namespace beadstar
