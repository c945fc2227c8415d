// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

// One timed process of the benchmarks; beadstar-bench starts it and reads
// what it prints. Modes:
//   startup    the program's own start-up sequence, until the main window's
//              first paint
//   reading N  the start-up, then N readings from the reading button, each
//              until the result window's first paint, and Back in between
// startup prints the CLOCK_MONOTONIC time of the first paint and the number
// of questions the desktop was asked, then ends the process at once.
// reading prints one duration in nanoseconds per line; the readings are
// clicked from inside the event loop, a little while after each window
// appears, as a user clicks. Under callgrind with --collect-atstart=no, the
// instructions counted are those from each click to the first paint.
//   languages  prints the codes of the languages the program speaks besides
//              English, one a line
#include "benchdesktop.h"
#include "callgrindmarks.h"
#include "language/translations.h"
#include "paintwatch.h"
#include "platform/instancelock.h"
#include "probeclock.h"
#include "readingdates.h"
#include "ui/beadstarapp.h"
#include "ui/mainwindow.h"
#include "ui/resultwindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// How long a user looks at a window before the next click. No person clicks
// within this time of a window appearing, and the program may use it, as it
// may use any idle time of its event loop.
constexpr int kThinkTimeMs = 100;

// Clicks through the readings from inside QApplication::exec(), as a user's
// clicks arrive: every step runs from the event loop, so the windows closed
// with deleteLater are deleted between the readings as in the real program,
// and whatever the program leaves for an idle loop gets its turn.
class ReadingRun
{
public:
    ReadingRun(beadstar::PaintWatchApplication& application, beadstar::BeadstarApp& app, int count)
        : m_application(application)
        , m_app(app)
        , m_count(count)
    {
        m_durations.reserve(static_cast<std::size_t>(count));
    }

    // Starts once the main window has painted.
    void begin()
    {
        QTimer::singleShot(kThinkTimeMs, [this] { read(); });
    }

private:
    void read()
    {
        beadstar::MainWindow* main = m_app.mainWindow();
        if (!main)
            fail("no main window");
        const std::size_t round = m_durations.size();
        const beadstar::bench::BirthDate& date = beadstar::bench::birthDateOfRound(round);
        main->findChild<QLineEdit*>(u"nameEdit"_s)->setText(QString::fromUtf16(beadstar::bench::kReaderName));
        main->findChild<QComboBox*>(u"dayList"_s)->setCurrentIndex(date.dayPosition);
        main->findChild<QComboBox*>(u"monthList"_s)->setCurrentIndex(date.monthPosition);
        main->findChild<QComboBox*>(u"yearList"_s)->setCurrentIndex(beadstar::bench::yearPositionOfRound(round));

        m_start = beadstar::MonotonicNs();
        BEADSTAR_TOGGLE_COLLECT;
        m_application.watchFirstPaint("beadstar::ResultWindow", [this] { resultPainted(); });
        main->findChild<QPushButton*>(u"readingButton"_s)->click();
    }

    void resultPainted()
    {
        BEADSTAR_TOGGLE_COLLECT;
        m_durations.push_back(beadstar::MonotonicNs() - m_start);
        QTimer::singleShot(kThinkTimeMs, [this] { back(); });
    }

    void back()
    {
        beadstar::ResultWindow* result = m_app.resultWindow();
        if (!result)
            fail("no result window");
        m_application.watchFirstPaint("beadstar::MainWindow", [this] { mainPainted(); });
        result->findChild<QPushButton*>(u"backButton"_s)->click();
    }

    void mainPainted()
    {
        if (m_durations.size() < static_cast<std::size_t>(m_count)) {
            begin();
            return;
        }
        for (const qint64 duration : m_durations)
            std::printf("%lld\n", static_cast<long long>(duration));
        std::fflush(stdout);
        std::_Exit(0);
    }

    [[noreturn]] void fail(const char* what)
    {
        std::fprintf(stderr, "reading %zu: %s\n", m_durations.size(), what);
        std::_Exit(1);
    }

    beadstar::PaintWatchApplication& m_application;
    beadstar::BeadstarApp& m_app;
    int m_count;
    qint64 m_start = 0;
    std::vector<qint64> m_durations;
};

int runProgram(beadstar::PaintWatchApplication& application, int readings)
{
    // The same sequence as main(), with the bench desktop.
    beadstar::BeadstarApp::prepareApplication();

    beadstar::BenchDesktop desktop;
    QSettings settings(u"beadstar"_s, u"beadstar"_s);
    beadstar::BeadstarApp app(desktop, settings, beadstar::InstanceLock::defaultPath());
    if (readings == 0)
        application.watchFirstPaint("beadstar::MainWindow",
                                    [&desktop] { beadstar::reportPaintAndEnd(desktop.questionsAsked()); });
    ReadingRun run(application, app, readings);
    if (readings > 0)
        application.watchFirstPaint("beadstar::MainWindow", [&run] { run.begin(); });
    if (!app.start())
        return 2;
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
    if (std::strcmp(mode, "languages") == 0) {
        for (const QString& code : beadstar::spokenLanguages())
            std::printf("%s\n", qPrintable(code));
        return 0;
    }
    std::fprintf(stderr, "usage: %s startup|reading COUNT|languages\n", argv[0]);
    return 2;
}
