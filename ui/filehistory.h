// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QSettings;

namespace beadstar {

// What the program remembers between runs of the files a person used, kept
// in the settings under Files/:
//
//   Recent         the saved readings opened or saved last, newest first,
//                  at most kMaxRecentReadings, as absolute paths
//   ReadingFolder  the folder a saved reading was last opened from or saved to
//   PdfFolder      the folder a PDF was last exported to
//   PictureFolder  the folder a picture was last exported to
class FileHistory
{
public:
    // The kinds of file the program writes, each with a folder of its own.
    enum class Kind
    {
        Reading, // a saved reading (.bsr), opened and saved
        Pdf,     // Export as PDF
        Picture, // Export as Picture
    };

    static constexpr int kMaxRecentReadings = 8;

    explicit FileHistory(QSettings& settings);

    // Told why, whenever what the history remembers could not be kept.
    void setFailureReporter(std::function<void(const QString& why)> report);

    QStringList recentReadings() const;
    // Puts path first; it leaves its old place, and the oldest entry goes
    // when the list would grow past kMaxRecentReadings.
    void addRecentReading(const QString& path);
    void removeRecentReading(const QString& path);
    void clearRecentReadings();

    // The folder a file of kind was last opened from or written to; while
    // none is remembered, or it is gone, the user's documents folder (the
    // home folder where there is none).
    QString folderFor(Kind kind) const;
    // Remembers the folder that holds filePath for kind.
    void rememberFolderOf(Kind kind, const QString& filePath);

    // Where files go while nothing is remembered.
    static QString defaultFolder();

private:
    void storeRecentReadings(const QStringList& paths);
    void keep();

    QSettings& m_settings;
    std::function<void(const QString& why)> m_reportFailure;
};

} // namespace beadstar
