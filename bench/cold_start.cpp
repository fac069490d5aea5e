// Cold start of the real game: process start to the exit after the menu's first frame
// (`--frames 2`: the splash, then the menu; a window draws that frame before it quits),
// headless and, when there is a display (run under `xvfb-run -a`), in a window with each
// renderer. Also the peak memory of the headless runs: the start alone, and the menu for
// ten seconds (600 frames). Each figure is the median of several runs, with the median CPU
// time (user + system, all threads) of the runs beside it.
//
//   bench_cold_start [EXECUTABLE] [RUNS]      (default: the fiveblades of this build, 9)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Run {
    double seconds = 0;
    double cpuSeconds = 0;  // user + system time of the child, steadier than wall time on a busy machine
    double peakMiB = 0;
    int status = -1;
};

// Runs `command` through the shell with its output discarded; wall time and the child's peak memory.
Run runOnce(const std::string& command) {
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        execl("/bin/sh", "sh", "-c", ("exec " + command + " >/dev/null 2>&1").c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    Run r;
    rusage usage{};
    int status = 0;
    wait4(pid, &status, 0, &usage);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.peakMiB = usage.ru_maxrss / 1024.0;
    auto secs = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    r.cpuSeconds = secs(usage.ru_utime) + secs(usage.ru_stime);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Median time and memory of `runs` runs, each from a fresh data folder.
void measure(const char* label, const std::string& exe, const std::string& args, int runs, const fs::path& dir) {
    std::vector<double> times, cpu, peaks;
    int failed = 0;
    for (int i = 0; i < runs; ++i) {
        fs::remove_all(dir);
        Run r = runOnce(exe + " " + args + " --data-dir " + dir.string());
        if (r.status != 0) ++failed;
        times.push_back(r.seconds * 1000.0);
        cpu.push_back(r.cpuSeconds * 1000.0);
        peaks.push_back(r.peakMiB);
    }
    std::sort(times.begin(), times.end());
    std::sort(cpu.begin(), cpu.end());
    std::sort(peaks.begin(), peaks.end());
    std::printf("%-30s median %7.1f ms  (min %7.1f, max %7.1f)  CPU %7.1f ms  peak memory %6.1f MiB%s\n", label,
                times[times.size() / 2], times.front(), times.back(), cpu[cpu.size() / 2], peaks[peaks.size() / 2],
                failed ? "  SOME RUNS FAILED" : "");
}

}  // namespace

int main(int argc, char** argv) {
    std::string exe = argc > 1 ? argv[1] : FB_GAME_EXE;
    int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    fs::path dir = fs::temp_directory_path() / ("fiveblades-coldstart-" + std::to_string(getpid()));
    std::printf("%s, %d runs each, %ld cores online\n", exe.c_str(), runs, sysconf(_SC_NPROCESSORS_ONLN));
    measure("headless, menu's first frame", exe, "--headless --frames 2", runs, dir);
    measure("headless, 600 frames of menu", exe, "--headless --frames 600", runs, dir);
    if (std::getenv("DISPLAY")) {
        const std::string audio = "SDL_AUDIODRIVER=dummy ";  // no sound card needed
        for (const char* r : {"auto", "gpu", "cpu"}) {
            std::string label = std::string("window --renderer ") + r;
            measure(label.c_str(), "env " + audio + exe, std::string("--frames 2 --renderer ") + r, runs, dir);
        }
    } else {
        std::printf("no display: window figures skipped (run under xvfb-run -a)\n");
    }
    fs::remove_all(dir);
    return 0;
}
