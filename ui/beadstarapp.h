// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "core/reading.h"
#include "platform/desktop.h"
#include "platform/instancelock.h"
#include "ui/farewellwindow.h"
#include "ui/filehistory.h"
#include "ui/mainwindow.h"
#include "ui/resultwindow.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class QSettings;

namespace beadstar {

// The program's life: the single-copy check and the start-up sequence, the
// reading shown last, and the hand-overs between the windows. The windows
// only ask (a reading made or opened, Back, leaving); this object alone
// shows, ends (hides) and destroys them, and an ended window is one it has
// hidden. Windows are built afresh each time they are shown; the farewell
// window is built when the person leaves and ends the program when it is
// left in turn. The next result window is built ahead, hidden and empty,
// while the main window waits for the user, so that a reading only fills
// and shows it.
class BeadstarApp : public QObject
{
    Q_OBJECT

public:
    BeadstarApp(Desktop& desktop, QSettings& settings, const QString& lockPath);
    ~BeadstarApp() override;

    // What the running application needs before the first window: its name,
    // its desktop entry and icon, the font substitutes, and no quitting just
    // because a hand-over leaves no window visible, and the texts in
    // languageCode (empty: the desktop's language). Call once after
    // QApplication exists.
    static void prepareApplication(const QString& languageCode = {});

    // Runs the start-up sequence. False when another copy already runs: the
    // user has been told and the program is ending. A fileToOpen is then
    // opened as Open on the main window opens a chosen file.
    bool start(const QString& fileToOpen = {});

    // The reading shown last.
    const Reading& reading() const { return m_reading; }
    MainWindow* mainWindow() const { return m_main; }
    ResultWindow* resultWindow() const { return m_result; }
    FarewellWindow* farewellWindow() const { return m_farewell; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainWindow* showMain();
    void buildNextResult();
    ResultWindow* showResult(const Reading& reading);
    // Hides window and destroys it once the next window has painted.
    void end(QWidget* window);
    void destroyLeftBehind();

    // What the windows ask for.
    void showReadingFor(QWidget* from, const Reading& reading);
    void goBack(ResultWindow* from);
    void leave(QWidget* from);
    void switchLanguage();

    Desktop& m_desktop;
    QSettings& m_settings;
    // The recent readings and the folders last used, kept in m_settings.
    FileHistory m_files;
    bool m_toldSettingsNotKept = false;
    InstanceLock m_lock;
    Reading m_reading;
    QPointer<MainWindow> m_main;
    QPointer<ResultWindow> m_result;
    // Built but never shown; taken by the next reading.
    QPointer<ResultWindow> m_nextResult;
    QPointer<FarewellWindow> m_farewell;
    // Ended and hidden; destroyed once the window shown after them paints.
    QList<QPointer<QWidget>> m_leftBehind;
};

} // namespace beadstar
