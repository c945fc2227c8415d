// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

// beadstar-bench: times the program's start-up (in English and in Hindi)
// against the content floor (beadstar-bench-floor: the same windows with
// none of the program's behaviour) and a bare window with one line of text
// (and, for reference, one without), a reading against the floor's, and the
// peak memory of the start-ups. Each start-up is its own process, started
// with fork and exec; the kinds alternate round by round so that a busy
// machine slows all alike. Times are medians, given with their spread.
//
// Times vary with the machine's load; instruction counts hardly do. When
// valgrind is installed, each kind also runs once under callgrind, the
// program's start-up once in each of its languages and the floor's in
// English and in Hindi, and the instructions are reported beside the times.
//
//   beadstar-bench [--rounds N] [--readings N] [--platform NAME]
//                  [--no-instructions] [--profiles DIR]
#include "core/textcodec.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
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
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Options
{
    // The number of times each of the five start-up kinds is run; parseOptions keeps it at least
    // 1, so every kind gets at least one time and its median is never taken over nothing.
    int rounds = 40;
    // How many result windows one reading process shows and times; like rounds, parseOptions never
    // lets it fall below 1.
    int readings = 200;
    // Exported as QT_QPA_PLATFORM before any child starts, so every probe inherits it; the default
    // needs no display.
    std::string platform = "offscreen";
    // Cleared by --no-instructions; when false, valgrind is not even looked up.
    bool instructions = true;
    // Where the callgrind profiles are kept; empty: a temporary folder.
    std::string profiles;
};

// Readings under callgrind: few, as every one counts nearly alike.
constexpr int kCountedReadings = 5;

// One timed start-up, as startUp derives it from a child's output and resource usage.
struct Run
{
    double milliseconds = 0;
    double peakMemoryMiB = 0;
    // The second number the child printed; for the program kinds main expects exactly 1, the
    // reminder's question answered once.
    int questions = 0;
};

// What runChild gathers from one child: its start time, everything it wrote to standard output,
// and its own resource usage from wait4.
struct ChildOutput
{
    // Taken in the driver just before fork, so a start-up's time includes fork and exec.
    qint64 startNs = 0;
    std::string text;
    rusage usage{};
};

// Nanoseconds on the monotonic clock, which wall-clock changes cannot move; a child's printed
// paint time must come from the same clock for the difference in startUp to mean anything.
qint64 MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The value below which the share q of the values lie, interpolated.
double quantile(std::vector<double> values, double q)
{
    // An empty set gives 0; every other case has at least one element, so size() - 1 below cannot
    // wrap.
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Linear interpolation between ranks: for {1, 2, 3, 4} and q = 0.5 the position is 1.5, so the
    // result is 2 + (3 - 2) * 0.5 = 2.5.
    const double position = q * double(values.size() - 1);
    const auto below = static_cast<std::size_t>(position);
    // At q = 1 the position is the last index, and the clamp stops above from running past the
    // end; the result is then the largest value.
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (position - double(below));
}

double median(const std::vector<double>& values)
{
    return quantile(values, 0.5);
}

// The median with the middle half and the whole range of the values.
std::string spread(const std::vector<double>& values, const char* unit)
{
    // Only reached by the reading vectors, which are empty when a reading probe prints nothing.
    if (values.empty())
        return "no values";
    char text[160];
    // Quantile 0 and 1 give the smallest and largest value, the "all" range; snprintf cuts the
    // line short rather than overrun the 160 bytes.
    std::snprintf(text, sizeof text, "%8.2f %-3s (middle half %.2f-%.2f, all %.2f-%.2f, %zu runs)", median(values),
                  unit, quantile(values, 0.25), quantile(values, 0.75), quantile(values, 0), quantile(values, 1),
                  values.size());
    return text;
}

// The probes are built next to the driver.
std::string siblingPath(const char* name)
{
    // readlink does not write a terminating zero, so the length it returns, not the buffer's
    // contents, bounds the path.
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    // When the executable's own path cannot be read, the bare name is returned, which execv
    // resolves against the current folder, not PATH.
    if (length <= 0)
        return name;
    std::string path(self, static_cast<std::size_t>(length));
    // Keeps everything up to and including the last slash, so "/build/bench/beadstar-bench" gives
    // "/build/bench/beadstar-bench-probe".
    return path.substr(0, path.rfind('/') + 1) + name;
}

// Each child runs with the driver's environment, and LANGUAGE as given
// (unset when empty).
std::optional<ChildOutput> runChild(const std::string& probe, const std::vector<std::string>& arguments,
                                    const std::string& language = "en")
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return std::nullopt;
    ChildOutput output;
    // The clock starts before fork, so the time covers process creation, exec and the child's
    // whole start-up.
    output.startNs = MonotonicNs();
    const pid_t child = fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        // The child's standard output becomes the pipe's write end; both original ends are then
        // closed so only standard output holds the pipe.
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        // Unless BEADSTAR_BENCH_VERBOSE is set, the child's standard error goes to /dev/null, so
        // its messages don't mix into the report.
        if (!std::getenv("BEADSTAR_BENCH_VERBOSE")) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
        }
        // Only LANGUAGE is changed; the XDG and platform variables main set earlier are inherited
        // unchanged.
        if (language.empty())
            unsetenv("LANGUAGE");
        else
            setenv("LANGUAGE", language.c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(probe.c_str())};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        // execv does not search PATH, so probe must be a path; if exec fails, the child exits with
        // 127, which the parent reports as a failure.
        execv(probe.c_str(), argv.data());
        _exit(127);
    }
    // The parent closes its copy of the write end, or the read loop would never see end of file.
    close(pipeEnds[1]);
    char buffer[4096];
    ssize_t count;
    // The output is read to the end before waiting, so a child that writes more than the pipe
    // holds is not left blocked while the parent waits for it.
    while ((count = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        output.text.append(buffer, static_cast<std::size_t>(count));
    close(pipeEnds[0]);
    int status = 0;
    // wait4 gives this child's own peak memory, not the maximum over every
    // child so far as getrusage(RUSAGE_CHILDREN) would.
    if (wait4(child, &status, 0, &output.usage) != child)
        return std::nullopt;
    // A child that exits with a non-zero status or is killed by a signal counts as failed, and the
    // status or signal is printed to standard error.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s ended with %s %d\n", probe.c_str(), WIFEXITED(status) ? "status" : "signal",
                     WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
        return std::nullopt;
    }
    return output;
}

// Sets the state a returning user starts from: a reminder date well in the
// past, so that the question is asked (and answered No by the bench
// desktop), and no lock left by the previous run.
void prepareUserState(const QString& configHome, const QString& runtimeDir)
{
    // Removes the lock a previous start-up may have left, so each run starts as if no other copy
    // of the program were running.
    QFile::remove(runtimeDir + u"/beadstar.lock"_s);
    QSettings settings(configHome + u"/beadstar/beadstar.conf"_s, QSettings::IniFormat);
    // Clearing first means the file holds only the one date set below, whatever an earlier run
    // wrote.
    settings.clear();
    settings.beginGroup(u"Settings"_s);
    // Sixty days before today: old enough, according to the comment above, for the reminder to ask
    // its question.
    settings.setValue(beadstar::encodeText(u"Duration"),
                      beadstar::encodeText(QDate::currentDate().addDays(-60).toString(u"yyyy-MM-dd"_s)));
    settings.endGroup();
    // Written to disk now, before the next child starts and reads the file.
    settings.sync();
}

// Runs one start-up and turns its output into a Run; any failure of the child, or output that does
// not begin with two integers, gives nullopt.
std::optional<Run> startUp(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& language = "en")
{
    const std::optional<ChildOutput> output = runChild(program, arguments, language);
    if (!output)
        return std::nullopt;
    long long paintedNs = 0;
    int questions = 0;
    // The child must print its paint time in nanoseconds and then a count of questions; anything
    // else is treated as a failed start-up.
    if (std::sscanf(output->text.c_str(), "%lld %d", &paintedNs, &questions) != 2)
        return std::nullopt;
    Run run;
    // For example, a start at 1,000,000,000 ns and a paint at 1,250,000,000 ns give 250 ms.
    run.milliseconds = double(paintedNs - output->startNs) / 1e6;
    // On Linux ru_maxrss is in kilobytes, so 102,400 becomes 100 MiB.
    run.peakMemoryMiB = double(output->usage.ru_maxrss) / 1024.0;
    run.questions = questions;
    return run;
}

// The text after the colon on the first "model name" line of /proc/cpuinfo; if the file can't be
// opened or has no such line, "unknown CPU".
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

// Later copies of an option override earlier ones; an unknown option, or one missing its value,
// makes the whole parse fail.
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
        else if (std::strcmp(argv[i], "--no-instructions") == 0)
            options.instructions = false;
        else if (std::strcmp(argv[i], "--profiles") == 0 && hasValue)
            options.profiles = argv[++i];
        else
            return false;
    }
    return true;
}

// A goal is met when the ratio is at or below it; a ratio that is NaN, as 0 / 0 gives, fails the
// comparison and is reported NOT MET.
void printUpperGoal(const char* what, double ratio, double goal)
{
    std::printf("  %-52s %6.3f   goal <= %.2f   %s\n", what, ratio, goal, ratio <= goal ? "met" : "NOT MET");
}

// Runs a probe under callgrind and returns the instructions it executed
// (with markedOnly, only those between its marks). The profile is kept in
// the file named, for callgrind_annotate.
std::optional<double> countInstructions(const std::string& valgrind, const std::string& profile,
                                        const std::string& program, const std::vector<std::string>& arguments,
                                        bool markedOnly = false, const std::string& language = "en")
{
    std::vector<std::string> valgrindArguments{"--tool=callgrind", "--callgrind-out-file=" + profile};
    // With markedOnly, callgrind collects nothing until the probe's first toggle, so only the
    // stretches between its marks are counted.
    if (markedOnly)
        valgrindArguments.push_back("--collect-atstart=no");
    valgrindArguments.push_back(program);
    valgrindArguments.insert(valgrindArguments.end(), arguments.begin(), arguments.end());
    // The run goes through runChild, so valgrind sees the same environment and LANGUAGE as a timed
    // start-up, and its own messages are hidden unless verbose.
    if (!runChild(valgrind, valgrindArguments, language))
        return std::nullopt;
    QFile file(QString::fromStdString(profile));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        // mid(7) skips the seven characters of "totals:"; the first number after them is taken,
        // which with callgrind's default events is the instruction count.
        if (line.startsWith("totals:"))
            return line.mid(7).trimmed().split(' ').first().toDouble();
    }
    return std::nullopt;
}

// The readings' durations, one a line in nanoseconds, in milliseconds.
std::vector<double> readingMilliseconds(const ChildOutput& output)
{
    std::vector<double> readings;
    for (const QByteArray& line : QByteArray::fromStdString(output.text).split('\n')) {
        // Blank lines, such as the one after the final newline, are skipped; 2,500,000 ns becomes
        // 2.5 ms.
        if (!line.isEmpty())
            readings.push_back(line.toDouble() / 1e6);
    }
    return readings;
}

double loadAverage()
{
    double load[1] = {};
    // The one-minute load average, or -1 when the system cannot give it.
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

} // namespace

int main(int argc, char* argv[])
{
    Options options;
    // A bad command line ends with status 2; failed probes later end with status 1.
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s [--rounds N] [--readings N] [--platform NAME] [--no-instructions] [--profiles DIR]\n",
                     argv[0]);
        return 2;
    }
    const std::string probe = siblingPath("beadstar-bench-probe");
    const std::string floor = siblingPath("beadstar-bench-floor");
    const std::string bareWindow = siblingPath("beadstar-bench-bare");

    // Every child's configuration and runtime files live here, so a run never touches the user's
    // own settings; the folder is removed when main returns.
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    const QString configHome = home.filePath(u"config"_s);
    const QString runtimeDir = home.filePath(u"runtime"_s);
    QDir().mkpath(configHome);
    QDir().mkpath(runtimeDir);
    // Owner-only access, the mode a runtime folder is expected to have.
    QFile::setPermissions(runtimeDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Set in the driver's own environment so that every child started later inherits them.
    setenv("XDG_CONFIG_HOME", qPrintable(configHome), 1);
    setenv("XDG_RUNTIME_DIR", qPrintable(runtimeDir), 1);
    setenv("QT_QPA_PLATFORM", options.platform.c_str(), 1);

    std::printf("Machine: %s, %u cores, Qt %s, platform %s\n", cpuModel().c_str(), std::thread::hardware_concurrency(),
                qVersion(), options.platform.c_str());
    std::printf("Load average before: %.2f\n", loadAverage());
    std::printf("Start-up: %d rounds of the program (English, Hindi), the floor, and the bare window with and "
                "without text, in turn\n",
                options.rounds);
    std::fflush(stdout);

    // Which kind goes first turns every round, so no kind always finds the
    // page cache or the scheduler in another's wake.
    enum Kind
    {
        Program,
        ProgramHindi,
        Floor,
        Bare,
        BareWithText,
        KindCount
    };
    // Indexed by Kind; after the loop each vector holds exactly one value per round.
    std::vector<double> milliseconds[KindCount], peakMiB[KindCount];
    int unanswered = 0;
    int failures = 0;
    for (int round = 0; round < options.rounds; ++round) {
        for (int slot = 0; slot < KindCount; ++slot) {
            // With five kinds, round 2 runs Floor, Bare, BareWithText, Program and ProgramHindi,
            // in that order.
            const auto kind = static_cast<Kind>((slot + round) % KindCount);
            const bool program = kind == Program || kind == ProgramHindi;
            // Only the program's start-ups read the settings and lock, so only they get their
            // state reset each time.
            if (program)
                prepareUserState(configHome, runtimeDir);
            // A start-up that fails (an X server that drops a connection under
            // load) is run again, once; the failures are counted.
            const auto startKind = [&] {
                return kind == Program        ? startUp(probe, {"startup"})
                       : kind == ProgramHindi ? startUp(probe, {"startup"}, "hi")
                       : kind == Floor        ? startUp(floor, {"startup"})
                       : kind == Bare         ? startUp(bareWindow, {})
                                              : startUp(bareWindow, {"--text"});
            };
            std::optional<Run> run = startKind();
            if (!run) {
                ++failures;
                // The state is reset again, as the failed attempt may have left a lock or consumed
                // the reminder date.
                if (program)
                    prepareUserState(configHome, runtimeDir);
                run = startKind();
            }
            if (!run) {
                std::fprintf(stderr, "a start-up probe failed\n");
                return 1;
            }
            // Each program start-up should ask once; any other count is tallied and warned about,
            // but the time still counts.
            if (program && run->questions != 1)
                ++unanswered;
            milliseconds[kind].push_back(run->milliseconds);
            peakMiB[kind].push_back(run->peakMemoryMiB);
        }
    }
    if (unanswered > 0)
        std::fprintf(stderr, "warning: the reminder did not ask in %d start-ups\n", unanswered);
    if (failures > 0)
        std::printf("Start-ups that failed and were run again: %d\n", failures);

    std::printf("Readings: %d in one process, the program's and then the floor's\n", options.readings);
    std::fflush(stdout);
    // The program's reading process gets one fresh state; its readings and the floor's then run
    // one after the other, not alternated.
    prepareUserState(configHome, runtimeDir);
    const std::string readingCount = std::to_string(options.readings);
    const std::optional<ChildOutput> readingOutput = runChild(probe, {"reading", readingCount});
    const std::optional<ChildOutput> floorReadingOutput = runChild(floor, {"reading", readingCount});
    if (!readingOutput || !floorReadingOutput) {
        std::fprintf(stderr, "a reading probe failed\n");
        return 1;
    }
    const std::vector<double> readingMs = readingMilliseconds(*readingOutput);
    const std::vector<double> floorReadingMs = readingMilliseconds(*floorReadingOutput);
    std::printf("Load average after the timed runs: %.2f\n", loadAverage());

    std::printf("\nTimes: median (middle half, all)\n");
    std::printf("  start-up to first paint, program      %s\n", spread(milliseconds[Program], "ms").c_str());
    std::printf("    the same in Hindi                   %s\n", spread(milliseconds[ProgramHindi], "ms").c_str());
    std::printf("  start-up to first paint, floor        %s\n", spread(milliseconds[Floor], "ms").c_str());
    std::printf("  start-up to first paint, text window  %s\n", spread(milliseconds[BareWithText], "ms").c_str());
    std::printf("    the same without the text           %s\n", spread(milliseconds[Bare], "ms").c_str());
    std::printf("  reading, click to first paint         %s\n", spread(readingMs, "ms").c_str());
    std::printf("  reading, floor's fill to first paint  %s\n", spread(floorReadingMs, "ms").c_str());
    std::printf("  peak memory, program                  %s\n", spread(peakMiB[Program], "MiB").c_str());
    std::printf("    the same in Hindi                   %s\n", spread(peakMiB[ProgramHindi], "MiB").c_str());
    std::printf("  peak memory, floor                    %s\n", spread(peakMiB[Floor], "MiB").c_str());
    std::printf("  peak memory, text window              %s\n", spread(peakMiB[BareWithText], "MiB").c_str());
    std::printf("    the same without the text           %s\n", spread(peakMiB[Bare], "MiB").c_str());
    // The peak of the whole reading process, main window and every result window together.
    std::printf("  peak memory after %4d readings       %8.2f MiB (floor %.2f MiB)\n", options.readings,
                double(readingOutput->usage.ru_maxrss) / 1024.0, double(floorReadingOutput->usage.ru_maxrss) / 1024.0);

    // Each start-up vector has at least one value; only the reading medians can be 0, when a
    // reading probe printed nothing.
    const double program = median(milliseconds[Program]);
    const double programHindi = median(milliseconds[ProgramHindi]);
    const double floorStartUp = median(milliseconds[Floor]);
    const double bare = median(milliseconds[Bare]);
    const double bareText = median(milliseconds[BareWithText]);
    const double reading = median(readingMs);
    const double floorReading = median(floorReadingMs);
    const double programMemory = median(peakMiB[Program]);
    const double floorMemory = median(peakMiB[Floor]);

    // Instructions: one run of each kind under callgrind.
    struct Counts
    {
        // Reading and floorReading are per reading: the marked total divided by kCountedReadings.
        double program = 0, floor = 0, floorHindi = 0, bareText = 0, bare = 0, reading = 0, floorReading = 0;
        // The probe's start-up count in each language it lists, in the order it lists them.
        std::vector<std::pair<std::string, double>> languages;
    };
    std::optional<Counts> counts;
    // With --no-instructions the path stays empty, so the callgrind block is skipped without the
    // "not installed" message.
    const std::string valgrind =
        options.instructions ? QStandardPaths::findExecutable(u"valgrind"_s).toStdString() : std::string();
    if (options.instructions && valgrind.empty())
        std::printf("\nInstructions: valgrind is not installed, so none are counted\n");
    if (!valgrind.empty()) {
        std::printf("\nInstructions: one run of each under callgrind\n");
        std::fflush(stdout);
        // Without --profiles the profiles go into the temporary home and are removed at exit; only
        // a folder that was given is printed.
        const QString profiles =
            options.profiles.empty() ? home.filePath(u"profiles"_s) : QString::fromStdString(options.profiles);
        QDir().mkpath(profiles);
        const auto profile = [&](const std::string& name) {
            return (profiles + u"/callgrind."_s + QString::fromStdString(name)).toStdString();
        };
        Counts counted;
        bool failed = false;
        // A failed count records the failure and yields 0, so every run is still made; the check
        // further down then ends the program before any count is printed.
        const auto take = [&failed](std::optional<double> value, double divisor = 1) {
            failed = failed || !value;
            return value.value_or(0) / divisor;
        };
        // Reset before the program's English start-up; the floor and bare runs that follow do not
        // use this state.
        prepareUserState(configHome, runtimeDir);
        counted.program = take(countInstructions(valgrind, profile("startup.en"), probe, {"startup"}));
        counted.floor = take(countInstructions(valgrind, profile("floor.startup"), floor, {"startup"}));
        counted.floorHindi =
            take(countInstructions(valgrind, profile("floor.startup.hi"), floor, {"startup-in", "hi"}));
        counted.bareText = take(countInstructions(valgrind, profile("bare.text"), bareWindow, {"--text"}));
        counted.bare = take(countInstructions(valgrind, profile("bare"), bareWindow, {}));
        const std::string readings = std::to_string(kCountedReadings);
        prepareUserState(configHome, runtimeDir);
        // For example, 250,000,000 marked instructions over 5 readings give 50,000,000 per
        // reading.
        counted.reading =
            take(countInstructions(valgrind, profile("reading"), probe, {"reading", readings}, true), kCountedReadings);
        counted.floorReading =
            take(countInstructions(valgrind, profile("floor.reading"), floor, {"reading", readings}, true),
                 kCountedReadings);
        // The probe prints the language codes it can start in, one a line; each is then counted as
        // its own start-up.
        const std::optional<ChildOutput> languages = runChild(probe, {"languages"});
        if (!languages)
            failed = true;
        // When the languages probe failed, the text is empty and the loop does nothing; the
        // failure is already recorded.
        for (const QByteArray& code : QByteArray::fromStdString(languages ? languages->text : "").split('\n')) {
            if (code.isEmpty())
                continue;
            // Each language's start-up starts from the same user state as the English one.
            prepareUserState(configHome, runtimeDir);
            const std::string language = code.toStdString();
            counted.languages.emplace_back(language, take(countInstructions(valgrind, profile("startup." + language),
                                                                            probe, {"startup"}, false, language)));
        }
        if (failed) {
            std::fprintf(stderr, "a run under callgrind failed\n");
            return 1;
        }
        if (!options.profiles.empty())
            std::printf("  profiles in %s\n", options.profiles.c_str());
        std::printf("  start-up, program (English)          %12.0f\n", counted.program);
        for (const auto& [language, count] : counted.languages)
            std::printf("    the same in %-3s                    %12.0f   %6.3f of English\n", language.c_str(), count,
                        count / counted.program);
        std::printf("  start-up, floor                      %12.0f\n", counted.floor);
        std::printf("    the same in hi                     %12.0f   %6.3f of English\n", counted.floorHindi,
                    counted.floorHindi / counted.floor);
        std::printf("  start-up, text window                %12.0f\n", counted.bareText);
        std::printf("    the same without the text          %12.0f\n", counted.bare);
        std::printf("  reading, click to first paint        %12.0f   (mean of %d)\n", counted.reading,
                    kCountedReadings);
        std::printf("  reading, floor's fill to first paint %12.0f   (mean of %d)\n", counted.floorReading,
                    kCountedReadings);
        counts = counted;
    }

    std::printf("\nGoals, in time (medians)\n");
    printUpperGoal("start-up / floor start-up", program / floorStartUp, 1.05);
    printUpperGoal("reading / floor reading", reading / floorReading, 1.05);
    // Compares one reading with a whole start-up of the one-line text window, a much tighter goal
    // than the others.
    printUpperGoal("reading / text-window start-up", reading / bareText, 0.10);
    printUpperGoal("peak memory / floor peak memory", programMemory / floorMemory, 1.05);
    printUpperGoal("start-up in Hindi / in English", programHindi / program, 1.05);
    if (counts) {
        std::printf("\nGoals, in instructions\n");
        printUpperGoal("start-up / floor start-up", counts->program / counts->floor, 1.05);
        printUpperGoal("reading / floor reading", counts->reading / counts->floorReading, 1.05);
        printUpperGoal("reading / text-window start-up", counts->reading / counts->bareText, 0.10);
        // If the probe lists no language, worst stays 0 and the name stays empty, and the line
        // below still prints.
        double worst = 0;
        std::string worstLanguage;
        for (const auto& [language, count] : counts->languages) {
            // The Hindi goal appears only when "hi" is among the listed languages.
            if (language == "hi")
                printUpperGoal("start-up in Hindi / in English", count / counts->program, 1.05);
            // Keeps the language whose start-up costs most relative to English; ties keep the
            // first one listed.
            if (count / counts->program > worst) {
                worst = count / counts->program;
                worstLanguage = language;
            }
        }
        // The worst language's code is printed in the goal's label.
        const std::string what = "start-up in every language / in English (" + worstLanguage + ")";
        printUpperGoal(what.c_str(), worst, 1.05);
    }

    // Any window with words loads the font database and a face.
    std::printf("\nFor reference, in time, against the bare window with one line of text\n");
    // These ratios have no goal; they only show how the start-ups compare with the cheapest window
    // that shows words.
    std::printf("  %-52s %6.3f\n", "start-up / text-window start-up", program / bareText);
    std::printf("  %-52s %6.3f\n", "floor start-up / text-window start-up", floorStartUp / bareText);
    std::printf("  %-52s %6.3f\n", "peak memory / text-window peak memory",
                programMemory / median(peakMiB[BareWithText]));
    std::printf("  %-52s %6.3f\n", "start-up / bare start-up (no text)", program / bare);
    if (counts) {
        std::printf("and in instructions\n");
        std::printf("  %-52s %6.3f\n", "start-up / text-window start-up", counts->program / counts->bareText);
        std::printf("  %-52s %6.3f\n", "floor start-up / text-window start-up", counts->floor / counts->bareText);
        for (const auto& [language, count] : counts->languages) {
            // Comparing against the floor in the same language separates what the program adds
            // from what the script itself costs.
            if (language == "hi")
                std::printf("  %-52s %6.3f\n", "start-up in Hindi / floor's in Hindi", count / counts->floorHindi);
        }
    }
    // The load at the end against the load before tells whether the machine was busy during the
    // timed runs.
    std::printf("Load average at the end: %.2f\n", loadAverage());
    return 0;
}
