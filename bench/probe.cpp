// One timed process of the benchmarks; beadstar-bench starts it and reads
// what it prints. Modes:
//   startup    the program's own start-up sequence, until the main window's
//              first paint
//   reading N  the start-up, then N readings from the reading button, each
//              until the result window's first paint, and Back in between
// startup prints the CLOCK_MONOTONIC time of the first paint and the number
// of questions the desktop was asked, then ends the process at once.
// reading prints one duration in nanoseconds per line.
#include "beadstarapp.h"
#include "benchdesktop.h"
#include "frmbeadstarresult.h"
#include "frmmain.h"
#include "instancelock.h"
#include "paintwatch.h"
#include "probeclock.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Spins the event loop until the watched paint has happened.
void waitForFirstPaint(beadstar::PaintWatchApplication& application, const char* className)
{
    bool painted = false;
    application.watchFirstPaint(className, [&painted] { painted = true; });
    while (!painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

struct BirthDate
{
    int dayPosition;
    int monthPosition;
};

// Dates across the year, so that every sign and both one- and two-bead
// reports are among the readings.
constexpr BirthDate kDates[] = {{4, 0},  {14, 1},  {20, 2},  {29, 3}, {9, 4},  {24, 5}, {0, 6},  {27, 7}, {2, 8},
                                {30, 9}, {12, 10}, {25, 11}, {19, 0}, {18, 1}, {21, 3}, {21, 6}, {21, 9}, {21, 11}};

int runReadings(beadstar::PaintWatchApplication& application, beadstar::BeadstarApp& app, int count)
{
    std::vector<qint64> durations;
    durations.reserve(static_cast<std::size_t>(count));
    for (int round = 0; round < count; ++round) {
        beadstar::frmMain* main = app.mainWindow();
        if (!main) {
            std::fprintf(stderr, "reading %d: no main window\n", round);
            return 1;
        }
        const BirthDate& date = kDates[static_cast<std::size_t>(round) % std::size(kDates)];
        main->findChild<QLineEdit*>(u"txtName"_s)->setText(u"Asha Verma"_s);
        main->findChild<QComboBox*>(u"cboDate"_s)->setCurrentIndex(date.dayPosition);
        main->findChild<QComboBox*>(u"cboMonth"_s)->setCurrentIndex(date.monthPosition);
        main->findChild<QComboBox*>(u"cboYear"_s)->setCurrentIndex(80 + round % 50);
        // Nothing from the previous step may be left to run inside the timing.
        QCoreApplication::processEvents();

        const qint64 start = beadstar::MonotonicNs();
        bool painted = false;
        application.watchFirstPaint("beadstar::frmBeadstarResult", [&painted] { painted = true; });
        main->findChild<QPushButton*>(u"cmdProceed"_s)->click();
        while (!painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        durations.push_back(beadstar::MonotonicNs() - start);

        beadstar::frmBeadstarResult* result = app.resultWindow();
        if (!result) {
            std::fprintf(stderr, "reading %d: no result window\n", round);
            return 1;
        }
        result->findChild<QPushButton*>(u"cmdBack"_s)->click();
        waitForFirstPaint(application, "beadstar::frmMain");
    }
    for (const qint64 duration : durations)
        std::printf("%lld\n", static_cast<long long>(duration));
    std::fflush(stdout);
    std::_Exit(0);
}

int runProgram(beadstar::PaintWatchApplication& application, int readings)
{
    // The same sequence as main(), with the bench desktop.
    beadstar::BeadstarApp::prepareApplication();

    beadstar::BenchDesktop desktop;
    QSettings settings(u"beadstar"_s, u"beadstar"_s);
    beadstar::BeadstarApp app(desktop, settings, beadstar::InstanceLock::defaultPath());
    if (readings == 0)
        application.watchFirstPaint("beadstar::frmMain",
                                    [&desktop] { beadstar::reportPaintAndEnd(desktop.questionsAsked()); });
    if (!app.start())
        return 2;
    if (readings > 0) {
        waitForFirstPaint(application, "beadstar::frmMain");
        return runReadings(application, app, readings);
    }
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    beadstar::PaintWatchApplication application(argc, argv);
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "startup") == 0)
        return runProgram(application, 0);
    if (std::strcmp(mode, "reading") == 0 && argc > 2 && std::atoi(argv[2]) > 0)
        return runProgram(application, std::atoi(argv[2]));
    std::fprintf(stderr, "usage: %s startup|reading COUNT\n", argv[0]);
    return 2;
}
