#include "beadstarapp.h"

#include "dialogreportprinter.h"
#include "endprogram.h"
#include "farewellwindow.h"
#include "frmbeadstarresult.h"
#include "frmmain.h"
#include "updatereminder.h"
#include "webpages.h"

#include "look.h"

#include <QApplication>
#include <QLabel>
#include <QSettings>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

BeadstarApp::BeadstarApp(Desktop& desktop, QSettings& settings, const QString& lockPath)
    : m_desktop(desktop)
    , m_ownPrinter(std::make_unique<DialogReportPrinter>(desktop))
    , m_printer(m_ownPrinter.get())
    , m_settings(settings)
    , m_lock(lockPath)
{}

BeadstarApp::BeadstarApp(Desktop& desktop, ReportPrinter& printer, QSettings& settings, const QString& lockPath)
    : m_desktop(desktop)
    , m_printer(&printer)
    , m_settings(settings)
    , m_lock(lockPath)
{}

BeadstarApp::~BeadstarApp()
{
    delete m_main;
    delete m_result;
    delete m_farewell;
}

void BeadstarApp::PrepareApplication()
{
    QApplication::setApplicationName(u"beadstar"_s);
    // Lets Wayland desktops match the windows to the installed menu entry.
    QGuiApplication::setDesktopFileName(u"example.starloom.Beadstar"_s);
    // The program ends only when the farewell window is left, never because
    // no window happens to be visible during a hand-over.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutes();
}

bool BeadstarApp::Start()
{
    if (!m_lock.tryLock()) {
        m_desktop.showMessage(MessageIcon::Information, u"Application is already running"_s);
        EndProgram(m_desktop);
        return false;
    }
    // The generator behind the desktop seeds itself; nothing to do here.
    CheckUpdateReminder(m_desktop, m_settings);
    frmMain* main = ShowMain();
    CoBrand_Randomize(m_desktop, main->CoBrandBanner(), main->FullBrandBanner());
    return true;
}

frmMain* BeadstarApp::ShowMain()
{
    auto* main = new frmMain(m_desktop, m_record);
    main->setAttribute(Qt::WA_DeleteOnClose);
    connect(main, &frmMain::readingMade, this, &BeadstarApp::OnReadingMade);
    connect(main, &frmMain::readingOpened, this, &BeadstarApp::OnReadingOpened);
    connect(main, &frmMain::leaving, this, &BeadstarApp::ShowFarewell);
    m_main = main;
    main->show();
    return main;
}

// The result window is filled completely before it is shown, so the user
// never sees it half written.
frmBeadstarResult* BeadstarApp::ShowResult()
{
    auto* result = new frmBeadstarResult(m_desktop, *m_printer, m_record);
    result->setAttribute(Qt::WA_DeleteOnClose);
    connect(result, &frmBeadstarResult::backRequested, this, &BeadstarApp::OnBack);
    connect(result, &frmBeadstarResult::leaving, this, &BeadstarApp::ShowFarewell);
    result->ShowSignProfile();
    result->ShowReport();
    m_result = result;
    result->show();
    return result;
}

frmFarewell& BeadstarApp::Farewell()
{
    if (!m_farewell)
        m_farewell = new frmFarewell(m_desktop);
    return *m_farewell;
}

void BeadstarApp::ShowFarewell()
{
    Farewell().show();
}

void BeadstarApp::HideFarewell()
{
    Farewell().hide();
}

void BeadstarApp::OnReadingMade()
{
    ShowResult();
    if (m_main)
        m_main->CloseForReading();
}

// Closing the main window here is an ordinary close, which brings up the
// farewell window; it is hidden again at once because the user goes on.
void BeadstarApp::OnReadingOpened()
{
    ShowResult();
    if (m_main)
        m_main->close();
    HideFarewell();
}

void BeadstarApp::OnBack()
{
    QPointer<frmBeadstarResult> result = m_result;
    ShowMain();
    if (result)
        result->close();
    HideFarewell();
}

} // namespace beadstar
