// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "ui/filehistory.h"

#include "platform/settingsstore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

// The recent list is stored under this one key as a list of strings.
constexpr auto kRecentKey = u"Files/Recent";

QString folderKey(FileHistory::Kind kind)
{
    switch (kind) {
    // Reading breaks out to the final return, which also covers any value outside the three kinds.
    case FileHistory::Kind::Reading:
        break;
    case FileHistory::Kind::Pdf:
        return u"Files/PdfFolder"_s;
    case FileHistory::Kind::Picture:
        return u"Files/PictureFolder"_s;
    }
    return u"Files/ReadingFolder"_s;
}

QString absolutePath(const QString& path)
{
    // The path is made absolute and then cleaned, so "a/../r.bsr" opened from /home/x is stored as
    // /home/x/r.bsr.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

FileHistory::FileHistory(QSettings& settings)
    : m_settings(settings)
{}

void FileHistory::setFailureReporter(std::function<void(const QString& why)> report)
{
    m_reportFailure = std::move(report);
}

void FileHistory::keep()
{
    const QString notKept = keepSettings(m_settings);
    // A failure is reported only when a reporter has been set; without one it passes silently.
    if (!notKept.isEmpty() && m_reportFailure)
        m_reportFailure(notKept);
}

QStringList FileHistory::recentReadings() const
{
    // Settings edited by hand may hold anything: only absolute paths count,
    // each once, and no more of them than the menu shows.
    QStringList paths;
    for (const QString& path : m_settings.value(QString::fromUtf16(kRecentKey)).toStringList()) {
        if (paths.size() == kMaxRecentReadings)
            break;
        if (QDir::isAbsolutePath(path) && !paths.contains(path))
            paths << path;
    }
    return paths;
}

void FileHistory::addRecentReading(const QString& path)
{
    const QString absolute = absolutePath(path);
    QStringList paths = recentReadings();
    // The path is removed first so that it never appears twice. With eight entries and a new path
    // there are nine, and mid keeps the first eight, so the oldest goes.
    paths.removeAll(absolute);
    paths.prepend(absolute);
    storeRecentReadings(paths.mid(0, kMaxRecentReadings));
}

void FileHistory::removeRecentReading(const QString& path)
{
    QStringList paths = recentReadings();
    // The path is compared exactly as given, not made absolute, and the settings are written only
    // when something was removed.
    if (paths.removeAll(path) > 0)
        storeRecentReadings(paths);
}

void FileHistory::clearRecentReadings()
{
    // The key is removed, not set to an empty list, and the change is then kept.
    m_settings.remove(QString::fromUtf16(kRecentKey));
    keep();
}

void FileHistory::storeRecentReadings(const QStringList& paths)
{
    m_settings.setValue(QString::fromUtf16(kRecentKey), paths);
    keep();
}

QString FileHistory::folderFor(Kind kind) const
{
    const QString folder = m_settings.value(folderKey(kind)).toString();
    // A remembered folder that is relative, gone or not a folder falls back to the default.
    return QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir() ? folder : defaultFolder();
}

void FileHistory::rememberFolderOf(Kind kind, const QString& filePath)
{
    // Only the folder is stored; for example "/d/r.bsr" stores "/d".
    m_settings.setValue(folderKey(kind), QFileInfo(absolutePath(filePath)).path());
    keep();
}

QString FileHistory::defaultFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder is used only when it is known and exists; otherwise the home folder is
    // used.
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace beadstar
