// What the end-to-end tests of the real executable share: scratch folders, file reading,
// status lines, and the game in a real window under Xvfb driven by real X input (xdotool).
#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/draw/Viewport.h"

namespace fb::e2e {

using nlohmann::json;
namespace fs = std::filesystem;

// A scratch folder of this test process; removed first if a run before left it.
inline fs::path scratch(const std::string& name) {
    auto dir = fs::temp_directory_path() / ("fiveblades-e2e-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

inline std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

inline json jsonFile(const fs::path& path) { return json::parse(fileText(path), nullptr, false); }

// The complete lines of a status file (the last one may still be being written).
inline std::vector<json> statusLines(const fs::path& path) {
    std::vector<json> lines;
    std::string text = fileText(path);
    size_t pos = 0;
    for (size_t end; (end = text.find('\n', pos)) != std::string::npos; pos = end + 1) {
        json j = json::parse(text.substr(pos, end - pos), nullptr, false);
        if (j.is_object()) lines.push_back(std::move(j));
    }
    return lines;
}

inline bool haveCommand(const char* name) { return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0; }

// The game in a window of its own X server (xvfb-run), clicked with xdotool.
// A headless run of the game on data folder `data` that plays `script` and quits after it:
// its exit code, the exit line, its status lines and its log. `options` are the run's own
// (seed, frames, outcomes); the script, status and log files go in `work`, named `name`.
struct ScriptRun {
    int exitCode = -1;
    json report;
    std::vector<json> lines;
    std::string log;
};
inline ScriptRun runScript(const fs::path& work, const std::string& name, const std::string& script, const fs::path& data,
                           const std::string& options) {
    std::ofstream(work / (name + ".txt")) << script;
    const fs::path status = work / (name + ".jsonl"), log = work / (name + ".log");
    const std::string cmd = std::string(FB_GAME_EXE) + " --headless --autopilot --quit-after-script " + options +
                            " --input-script " + (work / (name + ".txt")).string() + " --data-dir " + data.string() +
                            " --status-file " + status.string() + " 2>" + log.string();
    ScriptRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::string out;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    const int code = pclose(p);
    r.exitCode = WIFEXITED(code) ? WEXITSTATUS(code) : -1;
    r.report = json::parse(out.substr(0, out.find('\n')), nullptr, false);
    r.lines = statusLines(status);
    r.log = fileText(log);
    return r;
}

class WindowRun {
public:
    // Starts the game with `args` and a status file; its X server, window and process id
    // are found at the first click.
    WindowRun(const fs::path& work, const std::string& args, const std::string& exe = FB_GAME_EXE) : work_(work) {
        // The free server number is searched from one of this process's own, so that tests
        // starting servers side by side do not race for the same one.
        std::string server = std::to_string(100 + getpid() % 800);
        std::string game = exe + " " + args + " --status-file " + status_.string();
        std::string cmd = "SDL_AUDIODRIVER=dummy xvfb-run -a -n " + server + " -s '-screen 0 1280x720x24' sh -c 'echo \"$DISPLAY " +
                          "$XAUTHORITY $$\" > " + (work / "x11").string() + "; exec " + game + "' >" +
                          (work / "game.log").string() + " 2>&1";
        child_ = fork();
        if (child_ == 0) {
            setpgid(0, 0);  // one group: the server and the game go together if it must be killed
            execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~WindowRun() { stop(); }

    const fs::path& statusFile() const { return status_; }

    // Waits until the last status line passes `test`; false (after `seconds`) when it never does.
    bool waitFor(const std::function<bool(const json&)>& test, double seconds = 60) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            auto lines = statusLines(status_);
            if (!lines.empty() && test(lines.back())) return true;
            if (exited()) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // A real left click at a canvas point of the game's window.
    bool click(int x, int y) {
        if (window_.empty() && !findWindow()) return false;
        Vec2 at = viewport_.canvasToPixel({float(x), float(y)});
        return xdotool("mousemove --window " + window_ + " " + std::to_string(int(at.x)) + " " + std::to_string(int(at.y)) +
                       " mousedown 1 sleep 0.05 mouseup 1") == 0;
    }

    // Real typing into the game's window, a character at a time.
    bool type(const std::string& text) { return focus() && xdotool("type --delay 60 '" + text + "'") == 0; }
    // Real key strokes to the game's window ("d", "F9", "Escape"): a tap, or a hold.
    bool key(const std::string& name) { return focus() && xdotool("key " + name) == 0; }
    bool keyDown(const std::string& name) { return focus() && xdotool("keydown " + name) == 0; }
    bool keyUp(const std::string& name) { return focus() && xdotool("keyup " + name) == 0; }

    // Ends the game as closing its window would, then its X server; the exit code.
    int stop() {
        if (child_ <= 0) return exitCode_;
        if (gamePid_ > 0) kill(gamePid_, SIGTERM);  // SDL turns it into a quit
        for (int i = 0; i < 300 && !exited(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!exited()) {
            kill(-child_, SIGKILL);
            int status = 0;
            waitpid(child_, &status, 0);
            child_ = -1;
        }
        return exitCode_;
    }

    std::string log() const { return fileText(work_ / "game.log"); }

private:
    bool focus() {
        if (window_.empty() && !findWindow()) return false;
        return xdotool("mousemove --window " + window_ + " 2 2") == 0;
    }

    bool exited() {
        if (child_ <= 0) return true;
        int status = 0;
        if (waitpid(child_, &status, WNOHANG) != child_) return false;
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        child_ = -1;
        return true;
    }

    int xdotool(const std::string& args, std::string* out = nullptr) {
        std::string cmd = "DISPLAY=" + display_ + " XAUTHORITY=" + xauthority_ + " xdotool " + args + " 2>/dev/null";
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return -1;
        char buf[256];
        std::string text;
        while (size_t n = fread(buf, 1, sizeof buf, p)) text.append(buf, n);
        if (out) *out = text;
        int status = pclose(p);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The X server, the game's process and its window with the letterbox of its size.
    bool findWindow() {
        std::istringstream info(fileText(work_ / "x11"));
        info >> display_ >> xauthority_ >> gamePid_;
        if (display_.empty() || gamePid_ <= 0) return false;
        std::string ids;
        if (xdotool("search --pid " + std::to_string(gamePid_), &ids) != 0) return false;
        std::istringstream(ids) >> window_;
        std::string geometry;
        if (window_.empty() || xdotool("getwindowgeometry --shell " + window_, &geometry) != 0) return false;
        int w = 0, h = 0;
        std::istringstream lines(geometry);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("WIDTH=", 0) == 0) w = std::stoi(line.substr(6));
            if (line.rfind("HEIGHT=", 0) == 0) h = std::stoi(line.substr(7));
        }
        if (w <= 0 || h <= 0) return false;
        viewport_ = Viewport::fit(w, h);
        return true;
    }

    fs::path work_;
    fs::path status_ = work_ / "status.jsonl";
    pid_t child_ = -1;    // xvfb-run
    pid_t gamePid_ = -1;  // the game, under it
    int exitCode_ = -1;
    std::string display_, xauthority_, window_;
    Viewport viewport_;
};
}  // namespace fb::e2e
