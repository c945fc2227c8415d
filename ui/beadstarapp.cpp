// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "ui/beadstarapp.h"
#include "core/picturepaths.h"

#include "core/buildconfig.h"
#include "language/translations.h"
#include "platform/systemfonts.h"
#include "report/scriptfaces.h"
#include "ui/endprogram.h"
#include "ui/farewellwindow.h"
#include "ui/languageswitch.h"
#include "ui/mainwindow.h"
#include "ui/programwindow.h"
#include "ui/readingflows.h"
#include "ui/resultwindow.h"
#include "ui/theme.h"
#include "ui/updatereminder.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QSettings>
#include <QTimer>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

BeadstarApp::BeadstarApp(Desktop& desktop, QSettings& settings, const QString& lockPath)
    : m_desktop(desktop)
    , m_settings(settings)
    , m_files(settings)
    , m_lock(lockPath)
{
    // Said once a run: every Open and Save would otherwise repeat it.
    m_files.setFailureReporter([this](const QString& why) {
        if (std::exchange(m_toldSettingsNotKept, true))
            return;
        m_desktop.showMessage(MessageIcon::Critical, why);
    });
}

BeadstarApp::~BeadstarApp()
{
    delete m_main;
    delete m_result;
    delete m_nextResult;
    delete m_farewell;
    for (const QPointer<QWidget>& window : std::as_const(m_leftBehind))
        delete window.data();
}

void BeadstarApp::prepareApplication(const QString& languageCode)
{
    QApplication::setApplicationName(u"beadstar"_s);
    QApplication::setWindowIcon(QIcon(programIconPath()));
    // Lets Wayland desktops match the windows to the installed menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(BEADSTAR_APP_ID));
    // The program ends only when the farewell window is left, never because
    // no window happens to be visible during a hand-over.
    QApplication::setQuitOnLastWindowClosed(false);
    addBundledFonts();
    installFontSubstitutes(systemScriptFaces());
    installTranslations(languageCode);
}

bool BeadstarApp::start(const QString& fileToOpen)
{
    if (!m_lock.tryLock()) {
        m_desktop.showMessage(MessageIcon::Information, tr("Application is already running"));
        endProgram(m_desktop);
        return false;
    }
    // The generator behind the desktop seeds itself; nothing to do here.
    checkUpdateReminder(m_desktop, m_settings);
    MainWindow* main = showMain();
    chooseBanner(m_desktop, main->coBrandBanner(), main->fullBrandBanner());
    // A refused file has been reported and leaves the main window up, as a
    // refused Open does.
    if (!fileToOpen.isEmpty()) {
        if (const std::optional<Reading> reading = openReadingFile(m_desktop, fileToOpen, &m_files))
            showReadingFor(main, *reading);
    }
    return true;
}

MainWindow* BeadstarApp::showMain()
{
    auto* main = new MainWindow(m_desktop, &m_files);
    // The window only asks; each answer ends the window the command came
    // from, whichever window was shown last.
    connect(main, &MainWindow::readingMade, this,
            [this, main](const Reading& reading) { showReadingFor(main, reading); });
    connect(main, &MainWindow::readingOpened, this,
            [this, main](const Reading& reading) { showReadingFor(main, reading); });
    connect(main, &MainWindow::leaving, this, [this, main] { leave(main); });
    connect(main, &MainWindow::languageSwitchRequested, this, &BeadstarApp::switchLanguage);
    m_main = main;
    main->installEventFilter(this);
    main->show();
    return main;
}

// Once the main window has painted, the time until the user's click is idle;
// the next result window is built then, not before, so that it never delays
// the main window's first paint. The windows a hand-over left behind are
// destroyed then too, once whichever window took their place has painted.
// The timer starts only after the events the paint itself left queued, so
// that those run first too.
bool BeadstarApp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && (watched == m_main || watched == m_result)) {
        watched->removeEventFilter(this);
        const bool mainPainted = watched == m_main;
        QMetaObject::invokeMethod(
            this,
            [this, mainPainted] {
                QTimer::singleShot(0, this, [this, mainPainted] {
                    destroyLeftBehind();
                    if (mainPainted)
                        buildNextResult();
                });
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

// A window the person is done with is hidden at once, and so takes no more
// commands, but it is destroyed only after the window that takes its place
// has painted: tearing down a window full of widgets takes time the user
// would otherwise wait through before seeing the next one. Nothing can show
// it again.
void BeadstarApp::end(QWidget* window)
{
    window->hide();
    m_leftBehind.append(window);
    if (window == m_main)
        m_main = nullptr;
    if (window == m_result)
        m_result = nullptr;
}

void BeadstarApp::destroyLeftBehind()
{
    for (const QPointer<QWidget>& window : std::exchange(m_leftBehind, {})) {
        if (window)
            window->deleteLater();
    }
}

// The window is built exactly as a reading would build it and holds nothing
// of any reading until showResult fills it.
void BeadstarApp::buildNextResult()
{
    if (!m_nextResult)
        m_nextResult = new ResultWindow(m_desktop, &m_files);
}

// The result window is filled completely before it is shown, so the user
// never sees it half written.
ResultWindow* BeadstarApp::showResult(const Reading& reading)
{
    m_reading = reading;
    ResultWindow* result = std::exchange(m_nextResult, nullptr);
    if (!result)
        result = new ResultWindow(m_desktop, &m_files);
    connect(result, &ResultWindow::backRequested, this, [this, result] { goBack(result); });
    connect(result, &ResultWindow::readingOpened, this,
            [this, result](const Reading& reading) { showReadingFor(result, reading); });
    connect(result, &ResultWindow::leaving, this, [this, result] { leave(result); });
    connect(result, &ResultWindow::languageSwitchRequested, this, &BeadstarApp::switchLanguage);
    result->showReading(reading);
    m_result = result;
    result->installEventFilter(this);
    result->show();
    return result;
}

void BeadstarApp::switchLanguage()
{
    switchApplicationLanguage(m_desktop, m_settings);
}

// A reading made on the main window, opened there, or dropped on either
// window, is shown in a fresh result window that takes the old window's
// place.
void BeadstarApp::showReadingFor(QWidget* from, const Reading& reading)
{
    showResult(reading);
    end(from);
}

void BeadstarApp::goBack(ResultWindow* from)
{
    showMain();
    end(from);
}

// Only here does the farewell window appear; no window takes the place of
// the one left, so it goes at once.
void BeadstarApp::leave(QWidget* from)
{
    end(from);
    destroyLeftBehind();
    if (!m_farewell) {
        m_farewell = new FarewellWindow(m_desktop);
        connect(m_farewell, &FarewellWindow::leaving, this, [this] { endProgram(m_desktop); });
    }
    m_farewell->show();
}

} // namespace beadstar
