// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

// beadstar-bench: times the program's start-up against a bare window with
// one line of text (and, for reference, one without), a reading, and the
// peak memory of the start-ups. Each start-up is its own
// process, started with fork and exec; the two kinds alternate round by round
// so that a busy machine slows both alike. Figures are medians.
//
//   beadstar-bench [--rounds N] [--readings N] [--platform NAME]
#include "core/textcodec.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Options
{
    int rounds = 40;
    int readings = 200;
    std::string platform = "offscreen";
};

struct Run
{
    double milliseconds = 0;
    double peakMemoryMiB = 0;
    int questions = 0;
};

struct ChildOutput
{
    qint64 startNs = 0;
    std::string text;
    rusage usage{};
};

qint64 MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The probes are built next to the driver.
std::string siblingPath(const char* name)
{
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return name;
    std::string path(self, static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1) + name;
}

std::optional<ChildOutput> runChild(const std::string& probe, const std::vector<std::string>& arguments)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return std::nullopt;
    ChildOutput output;
    output.startNs = MonotonicNs();
    const pid_t child = fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        if (!std::getenv("BEADSTAR_BENCH_VERBOSE")) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
        }
        std::vector<char*> argv{const_cast<char*>(probe.c_str())};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(probe.c_str(), argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    char buffer[4096];
    ssize_t count;
    while ((count = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        output.text.append(buffer, static_cast<std::size_t>(count));
    close(pipeEnds[0]);
    int status = 0;
    // wait4 gives this child's own peak memory, not the maximum over every
    // child so far as getrusage(RUSAGE_CHILDREN) would.
    if (wait4(child, &status, 0, &output.usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return output;
}

// Sets the state a returning user starts from: a reminder date well in the
// past, so that the question is asked (and answered No by the bench
// desktop), and no lock left by the previous run.
void prepareUserState(const QString& configHome, const QString& runtimeDir)
{
    QFile::remove(runtimeDir + u"/beadstar.lock"_s);
    QSettings settings(configHome + u"/beadstar/beadstar.conf"_s, QSettings::IniFormat);
    settings.clear();
    settings.beginGroup(u"Settings"_s);
    settings.setValue(beadstar::encodeText(u"Duration"),
                      beadstar::encodeText(QDate::currentDate().addDays(-60).toString(u"yyyy-MM-dd"_s)));
    settings.endGroup();
    settings.sync();
}

std::optional<Run> startUp(const std::string& program, const std::vector<std::string>& arguments)
{
    const std::optional<ChildOutput> output = runChild(program, arguments);
    if (!output)
        return std::nullopt;
    long long paintedNs = 0;
    int questions = 0;
    if (std::sscanf(output->text.c_str(), "%lld %d", &paintedNs, &questions) != 2)
        return std::nullopt;
    Run run;
    run.milliseconds = double(paintedNs - output->startNs) / 1e6;
    run.peakMemoryMiB = double(output->usage.ru_maxrss) / 1024.0;
    run.questions = questions;
    return run;
}

std::string cpuModel()
{
    QFile cpuinfo(u"/proc/cpuinfo"_s);
    if (cpuinfo.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : cpuinfo.readAll().split('\n')) {
            if (line.startsWith("model name")) {
                return line.mid(line.indexOf(':') + 1).trimmed().toStdString();
            }
        }
    }
    return "unknown CPU";
}

bool parseOptions(int argc, char* argv[], Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--rounds") == 0 && hasValue)
            options.rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--readings") == 0 && hasValue)
            options.readings = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--platform") == 0 && hasValue)
            options.platform = argv[++i];
        else
            return false;
    }
    return true;
}

void printGoal(const char* what, double ratio, const char* comparison, double goal, bool met)
{
    std::printf("  %-40s %6.3f   goal %s %.2f   %s\n", what, ratio, comparison, goal, met ? "met" : "NOT MET");
}

} // namespace

int main(int argc, char* argv[])
{
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--rounds N] [--readings N] [--platform NAME]\n", argv[0]);
        return 2;
    }
    const std::string probe = siblingPath("beadstar-bench-probe");
    const std::string bareWindow = siblingPath("beadstar-bench-bare");

    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    const QString configHome = home.filePath(u"config"_s);
    const QString runtimeDir = home.filePath(u"runtime"_s);
    QDir().mkpath(configHome);
    QDir().mkpath(runtimeDir);
    QFile::setPermissions(runtimeDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_CONFIG_HOME", qPrintable(configHome), 1);
    setenv("XDG_RUNTIME_DIR", qPrintable(runtimeDir), 1);
    setenv("QT_QPA_PLATFORM", options.platform.c_str(), 1);

    std::printf("Machine: %s, %u cores, Qt %s, platform %s\n", cpuModel().c_str(), std::thread::hardware_concurrency(),
                qVersion(), options.platform.c_str());
    std::printf("Start-up: %d rounds, program, bare window and bare window with text in turn\n", options.rounds);
    std::fflush(stdout);

    // Which kind goes first turns every round, so no kind always finds the
    // page cache or the scheduler in another's wake.
    enum Kind
    {
        Program,
        Bare,
        BareWithText,
        KindCount
    };
    std::vector<double> milliseconds[KindCount], peakMiB[KindCount];
    int unanswered = 0;
    for (int round = 0; round < options.rounds; ++round) {
        for (int slot = 0; slot < KindCount; ++slot) {
            const auto kind = static_cast<Kind>((slot + round) % KindCount);
            if (kind == Program)
                prepareUserState(configHome, runtimeDir);
            const std::optional<Run> run = kind == Program ? startUp(probe, {"startup"})
                                           : kind == Bare  ? startUp(bareWindow, {})
                                                           : startUp(bareWindow, {"--text"});
            if (!run) {
                std::fprintf(stderr, "a start-up probe failed\n");
                return 1;
            }
            if (kind == Program && run->questions != 1)
                ++unanswered;
            milliseconds[kind].push_back(run->milliseconds);
            peakMiB[kind].push_back(run->peakMemoryMiB);
        }
    }
    if (unanswered > 0)
        std::fprintf(stderr, "warning: the reminder did not ask in %d start-ups\n", unanswered);

    std::printf("Readings: %d in one process\n", options.readings);
    std::fflush(stdout);
    prepareUserState(configHome, runtimeDir);
    const std::optional<ChildOutput> readingOutput = runChild(probe, {"reading", std::to_string(options.readings)});
    if (!readingOutput) {
        std::fprintf(stderr, "the reading probe failed\n");
        return 1;
    }
    std::vector<double> readingMs;
    for (const QByteArray& line : QByteArray::fromStdString(readingOutput->text).split('\n')) {
        if (!line.isEmpty())
            readingMs.push_back(line.toDouble() / 1e6);
    }

    const double program = median(milliseconds[Program]);
    const double bare = median(milliseconds[Bare]);
    const double bareText = median(milliseconds[BareWithText]);
    const double reading = median(readingMs);
    const double programMemory = median(peakMiB[Program]);
    const double bareMemory = median(peakMiB[Bare]);
    const double bareTextMemory = median(peakMiB[BareWithText]);
    std::printf("\nMedians\n");
    std::printf("  start-up to first paint, program      %8.2f ms\n", program);
    std::printf("  start-up to first paint, text window  %8.2f ms\n", bareText);
    std::printf("    the same without the text           %8.2f ms\n", bare);
    std::printf("  reading, click to first paint         %8.2f ms\n", reading);
    std::printf("  peak memory, program                  %8.2f MiB\n", programMemory);
    std::printf("  peak memory, text window              %8.2f MiB\n", bareTextMemory);
    std::printf("    the same without the text           %8.2f MiB\n", bareMemory);
    std::printf("  peak memory after %4d readings       %8.2f MiB\n", options.readings,
                double(readingOutput->usage.ru_maxrss) / 1024.0);
    // Any window with words loads the font database and a face, so the
    // window with one line of text is the least the program could pay.
    std::printf("\nRatios, against the bare window with one line of text\n");
    const double startupRatio = program / bareText;
    const double readingRatio = reading / bareText;
    const double memoryRatio = programMemory / bareTextMemory;
    printGoal("start-up / text-window start-up", startupRatio, "<=", 1.10, startupRatio <= 1.10);
    printGoal("reading / text-window start-up", readingRatio, "<=", 0.05, readingRatio <= 0.05);
    printGoal("peak memory / text-window peak memory", memoryRatio, "<=", 1.08, memoryRatio <= 1.08);
    std::printf("\nFor reference, against the bare window without text\n");
    std::printf("  %-40s %6.3f\n", "start-up / bare start-up", program / bare);
    std::printf("  %-40s %6.3f\n", "reading / bare start-up", reading / bare);
    std::printf("  %-40s %6.3f\n", "peak memory / bare peak memory", programMemory / bareMemory);
    return 0;
}
