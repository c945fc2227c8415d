// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "common/windowtesting.h"
#include "ui/beadstarapp.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace beadstar::testing {

// The whole program on a folder of its own, with its settings file and its
// lock file inside it.
struct AppFolder
{
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<BeadstarApp> app;

    // Makes the folder and the settings in it; false when the folder could
    // not be made.
    bool open()
    {
        dir = std::make_unique<QTemporaryDir>();
        if (!dir->isValid())
            return false;
        openSettings();
        return true;
    }

    // The settings afresh from the same file, as the next start reads them.
    void openSettings()
    {
        settings.reset(); // written out before it is read again
        settings = std::make_unique<QSettings>(dir->filePath(QStringLiteral("beadstar.conf")), QSettings::IniFormat);
    }

    QString lockPath() const { return dir->filePath(QStringLiteral("beadstar.lock")); }

    // A new program on these settings, not yet started.
    BeadstarApp& build(Desktop& desktop)
    {
        app = std::make_unique<BeadstarApp>(desktop, *settings, lockPath());
        return *app;
    }

    // Ends the program; false when its windows were not all gone in time.
    bool stop()
    {
        app.reset();
        return QTest::qWaitFor([] { return QApplication::topLevelWidgets().isEmpty(); });
    }

    // Ends the program, then removes the settings and the folder; false when
    // its windows were not all gone in time.
    bool close()
    {
        const bool stopped = stop();
        settings.reset();
        dir.reset();
        return stopped;
    }
};

// Types a person's name into the main window and chooses the birth date in
// its lists; a zero part of the date keeps what the list shows.
inline void fillReading(MainWindow& main, const QString& name, int day = 0, int month = 0, int year = 0)
{
    child<QLineEdit>(main, QStringLiteral("nameEdit"))->setText(name);
    if (day > 0)
        child<QComboBox>(main, QStringLiteral("dayList"))->setCurrentIndex(day - 1);
    if (month > 0)
        child<QComboBox>(main, QStringLiteral("monthList"))->setCurrentIndex(month - 1);
    if (year > 0)
        child<QComboBox>(main, QStringLiteral("yearList"))->setCurrentIndex(year - 1900);
}

} // namespace beadstar::testing
