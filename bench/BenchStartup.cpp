// Starts `zypanel --device sim` and a bare Qt main window of the same size
// (bench_bare_window) alternately, each with ZY_STARTUP_PROBE set, so that
// each prints "first_paint rss_kb=N" once its window has been painted and
// quits (qtbind/StartupProbe.h). The time to the first painted window is
// taken here, from just before the process is started to the line read from
// its output; the resident memory is the one the program read at that moment.
// Prints the medians, and the ratios as the median of each pair's ratio (a
// start of zypanel over the bare start just before it), so that the machine
// drifting during the run cancels out; asserts nothing.
//
//   bench_startup [runs [ZYPANEL BARE_WINDOW]]   default 9 runs of each
//
// Both run under the platform plugin of QT_QPA_PLATFORM; when it is unset,
// offscreen with one screen of 1920 × 1080.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct TStart {
    double seconds = 0;
    long rssKiB = 0;
};

// Runs `argv` until it prints its first-paint line, then waits for it to end
// (so that no two programs overlap). False when it ends or stays silent for
// 60 s without that line.
bool TimeStart(const std::vector<std::string>& args, TStart& result) {
    int out[2];
    if (pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    // Qt's warnings on stderr would only interleave with the figures.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        std::fprintf(stderr, "bench_startup: cannot start %s: %s\n", argv[0],
                     std::strerror(spawned));
        return false;
    }

    std::string text;
    bool found = false;
    char buffer[256];
    for (;;) {
        fd_set ready;
        FD_ZERO(&ready);
        FD_SET(out[0], &ready);
        timeval wait{60, 0};
        if (select(out[0] + 1, &ready, nullptr, nullptr, &wait) <= 0) break;
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        const std::size_t at = text.find("first_paint rss_kb=");
        if (at != std::string::npos && text.find('\n', at) != std::string::npos) {
            result.seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            result.rssKiB = std::atol(text.c_str() + at + std::strlen("first_paint rss_kb="));
            found = true;
            break;
        }
    }
    close(out[0]);
    if (!found) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!found) std::fprintf(stderr, "bench_startup: %s printed no first_paint line\n", argv[0]);
    return found;
}

template <class T>
T Median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    if (n == 0) return T{};
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The offscreen platform's screen list, in a temporary file for the run.
struct TScreensFile {
    std::string path;

    bool Write() {
        char name[] = "/tmp/bench_startup_screens_XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0) return false;
        path = name;
        const std::string json =
            R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1080}]})";
        const bool written =
            write(fd, json.data(), json.size()) == static_cast<ssize_t>(json.size());
        close(fd);
        return written;
    }
    ~TScreensFile() {
        if (!path.empty()) unlink(path.c_str());
    }
};

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const std::string zypanel = argc > 3 ? argv[2] : ZYPANEL_EXE;
    const std::string bare = argc > 3 ? argv[3] : BARE_WINDOW_EXE;
    // The offscreen platform's own screen, 800 × 600, is smaller than the
    // main window, which would then open in its scrolling layout: both
    // programs get one screen of 1920 × 1080 instead.
    TScreensFile screens;
    if (!std::getenv("QT_QPA_PLATFORM")) {
        if (!screens.Write()) return 1;
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.path).c_str(), 1);
    }
    setenv("ZY_STARTUP_PROBE", "1", 1);

    std::vector<double> appTime, bareTime, timeRatio, rssRatio;
    std::vector<long> appRss, bareRss;
    // One start of each before counting: the files are then in the page cache for both.
    TStart warm;
    if (!TimeStart({bare}, warm) || !TimeStart({zypanel, "--device", "sim"}, warm)) return 1;
    for (int i = 0; i < runs; ++i) {
        TStart b, a;
        if (!TimeStart({bare}, b) || !TimeStart({zypanel, "--device", "sim"}, a)) return 1;
        bareTime.push_back(b.seconds);
        bareRss.push_back(b.rssKiB);
        appTime.push_back(a.seconds);
        appRss.push_back(a.rssKiB);
        if (b.seconds > 0) timeRatio.push_back(a.seconds / b.seconds);
        if (b.rssKiB > 0)
            rssRatio.push_back(static_cast<double>(a.rssKiB) / static_cast<double>(b.rssKiB));
    }
    const double bt = Median(bareTime), at = Median(appTime);
    const double br = Median(bareRss), ar = Median(appRss);
    std::printf("platform=%s\nruns=%d\n", std::getenv("QT_QPA_PLATFORM"), runs);
    std::printf("bare_time_s=%.4f\nzypanel_time_s=%.4f\n", bt, at);
    std::printf("bare_rss_mb=%.1f\nzypanel_rss_mb=%.1f\n", br / 1024, ar / 1024);
    std::printf("startup_time_ratio=%.2f\nstartup_rss_ratio=%.2f\n", Median(timeRatio),
                Median(rssRatio));
    return 0;
}
