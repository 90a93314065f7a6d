// Measures the editor as a user starts it beside a bare Qt Widgets window
// (bare_window): the time from the process's start to its main window's first frame,
// the peak memory, and the processor time taken while the program sits idle with every
// window open. Each program runs as a child with WindowHook preloaded (see there); the
// parent takes a monotonic stamp just before it starts the child, and takes the
// child's peak memory from wait4. Every program runs several times, interleaved, and
// the medians are shown with their ratio to the bare window.
//
//   window_bench HOOK BARE_WINDOW LUMENWARD STATE [RUNS [IDLE_MS]]

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

struct Program {
    std::string label;
    std::vector<std::string> command;
};

struct Run {
    std::map<std::string, long long> reported;
    long long startNs = 0;
    long maxRssKiB = 0;
};

// The state a program opens, named in its command by this placeholder: each run opens a
// copy of its own.
const std::string StatePlaceholder = "@STATE@";
std::string statePath;

// Runs command with the hook in mode; nullopt when it did not end well in time.
std::optional<Run> runOnce(const std::string &hook, const Program &program, const std::string &mode,
                           int idleMs)
{
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("window_bench." + std::to_string(getpid()));
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    std::filesystem::permissions(home, std::filesystem::perms::owner_all);
    const std::string reportPath = (home / "report").string();
    std::vector<std::string> environment = {
        "LD_PRELOAD=" + hook,
        "LUMENWARD_BENCH_MODE=" + mode,
        "LUMENWARD_BENCH_REPORT=" + reportPath,
        "LUMENWARD_BENCH_IDLE_MS=" + std::to_string(idleMs),
        "QT_QPA_PLATFORM=offscreen",
        "QT_LOGGING_RULES=qt.qpa.*=false",
        // The program keeps its settings and files where it always does, under a home
        // of its own, so that no run sees another's recent files or a user's settings.
        "HOME=" + home.string(),
        "XDG_CONFIG_HOME=" + (home / "config").string(),
        "XDG_DATA_HOME=" + (home / "data").string(),
        "XDG_CACHE_HOME=" + (home / "cache").string(),
        "XDG_STATE_HOME=" + (home / "state").string(),
        "XDG_RUNTIME_DIR=" + home.string(),
    };
    for (const char *kept : {"PATH", "LANG", "LC_ALL"}) {
        if (const char *value = std::getenv(kept))
            environment.push_back(std::string(kept) + "=" + value);
    }
    std::vector<char *> envp;
    for (std::string &entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<std::string> command = program.command;
    std::vector<char *> argv;
    for (std::string &argument : command) {
        if (argument == StatePlaceholder) {
            argument = (home / std::filesystem::path(statePath).filename()).string();
            std::filesystem::copy_file(statePath, argument);
        }
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    Run run;
    run.startNs = monotonicNanoseconds();
    const pid_t child = fork();
    if (child < 0)
        return std::nullopt;
    const std::string logPath = (home / "log").string();
    if (child == 0) {
        // The platform plugin's remarks go to a log, shown when the run fails.
        const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (log >= 0)
            dup2(log, STDERR_FILENO);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    const long long deadline = monotonicNanoseconds() + (30'000LL + idleMs) * 1'000'000;
    pid_t ended = 0;
    while ((ended = wait4(child, &status, WNOHANG, &usage)) == 0 && monotonicNanoseconds() < deadline)
        usleep(2000);
    if (ended == 0) {
        kill(child, SIGKILL);
        wait4(child, &status, 0, &usage);
        std::fprintf(stderr, "%s (%s) did not end in time\n", program.label.c_str(), mode.c_str());
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s (%s) ended with status %d:\n", program.label.c_str(), mode.c_str(), status);
        std::ifstream log(logPath);
        std::fprintf(stderr, "%s", std::string(std::istreambuf_iterator<char>(log), {}).c_str());
        return std::nullopt;
    }
    run.maxRssKiB = usage.ru_maxrss;
    std::ifstream report(reportPath);
    std::string key;
    long long value = 0;
    while (report >> key >> value)
        run.reported[key] = value;
    std::filesystem::remove_all(home);
    return run;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s HOOK BARE_WINDOW LUMENWARD STATE [RUNS [IDLE_MS]]\n", argv[0]);
        return 2;
    }
    const std::string hook = std::filesystem::absolute(argv[1]).string();
    statePath = std::filesystem::absolute(argv[4]).string();
    const int runs = argc > 5 ? std::max(1, std::atoi(argv[5])) : 5;
    const int idleMs = argc > 6 ? std::max(100, std::atoi(argv[6])) : 5000;
    const std::vector<Program> programs = {
        {"bare window", {std::filesystem::absolute(argv[2]).string()}},
        {"lumenward, state loaded", {std::filesystem::absolute(argv[3]).string(), StatePlaceholder}},
        {"lumenward, no state", {std::filesystem::absolute(argv[3]).string()}},
    };

    // Per program: first frame (ms), peak memory at the first frame and with every
    // window open (MiB), idle processor time (ms per second), windows open.
    struct Figures {
        std::vector<double> firstFrameMs, startRssMiB, idleRssMiB, idleCpuMsPerSecond, windows;
    };
    std::vector<Figures> figures(programs.size());
    for (int round = 0; round < runs; ++round) {
        for (size_t p = 0; p < programs.size(); ++p) {
            if (const auto run = runOnce(hook, programs[p], "start", idleMs)) {
                if (run->reported.count("first_frame_ns")) {
                    figures[p].firstFrameMs.push_back(
                        double(run->reported.at("first_frame_ns") - run->startNs) / 1e6);
                    figures[p].startRssMiB.push_back(double(run->maxRssKiB) / 1024);
                }
            }
            if (const auto run = runOnce(hook, programs[p], "idle", idleMs)) {
                if (run->reported.count("idle_cpu_ns")) {
                    figures[p].idleCpuMsPerSecond.push_back(double(run->reported.at("idle_cpu_ns")) / 1e6 /
                                                            (double(idleMs) / 1000));
                    figures[p].idleRssMiB.push_back(double(run->maxRssKiB) / 1024);
                    figures[p].windows.push_back(
                        run->reported.count("windows") ? double(run->reported.at("windows")) : 0);
                }
            }
        }
    }

    std::printf("Medians of %d runs each, QT_QPA_PLATFORM=offscreen, idle over %d ms:\n\n", runs, idleMs);
    std::printf("%-26s %12s %8s %12s %8s %12s %8s %12s %8s %8s\n", "program", "first frame", "ratio",
                "peak, start", "ratio", "peak, idle", "ratio", "idle CPU", "ratio", "windows");
    const Figures &bare = figures[0];
    bool complete = true;
    for (size_t p = 0; p < programs.size(); ++p) {
        const Figures &f = figures[p];
        complete =
            complete && f.firstFrameMs.size() == size_t(runs) && f.idleCpuMsPerSecond.size() == size_t(runs);
        auto ratio = [](double value, double base) { return base > 0 ? value / base : 0.0; };
        std::printf("%-26s %9.1f ms %7.2fx %8.1f MiB %7.2fx %8.1f MiB %7.2fx %7.3f ms/s %7.2fx %8.0f\n",
                    programs[p].label.c_str(), median(f.firstFrameMs),
                    ratio(median(f.firstFrameMs), median(bare.firstFrameMs)), median(f.startRssMiB),
                    ratio(median(f.startRssMiB), median(bare.startRssMiB)), median(f.idleRssMiB),
                    ratio(median(f.idleRssMiB), median(bare.idleRssMiB)), median(f.idleCpuMsPerSecond),
                    ratio(median(f.idleCpuMsPerSecond), median(bare.idleCpuMsPerSecond)), median(f.windows));
    }
    if (!complete) {
        std::fprintf(stderr, "some runs failed; the medians above are of the runs that ended well\n");
        return 1;
    }
    return 0;
}
