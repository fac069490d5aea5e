// Input latency of the real game: frames from a press to the first frame whose status line
// shows the main hero's pose changed (animation, position or facing). Runs the executable
// into level 1 with an input script of taps and one held press, and reads its status file.
// Modes: a headless run, a window stepping --fixed-step frames, and a window paced at
// 60 frames a second (windows open under xvfb-run when there is no display).
//
//   bench_input_latency [EXECUTABLE]        (default: the fiveblades of this build)
//
// 0 frames: the press's own frame already shows the action; "lost": no change within 10.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// One tap per control, then a held first press of attack (the hold rule answers it).
constexpr const char* kScript =
    "0 wait state playing\n"
    "+90 key tap J\n"
    "+60 key tap K\n"
    "+90 key tap L\n"
    "+90 key tap A\n"
    "+60 key tap D\n"
    "+60 key tap U\n"
    "+150 key down J\n"
    "+20 key up J\n"
    "+60 key tap J\n"
    "+15 wait state playing\n";  // a last look at the hero before the run quits

constexpr long kLost = 10;  // a pose that changes later than this answers something else

struct Press {
    std::string buttons;  // what went down
    long frame = 0;
    long latency = -1;    // frames to the first changed pose; -1: none within kLost frames
};

json pose(const json& line) {
    json p = line.value("hero", json::object());
    p.erase("hp");
    return p;
}

std::vector<Press> measure(const fs::path& statusFile) {
    std::vector<json> lines;
    std::ifstream in(statusFile);
    for (std::string text; std::getline(in, text);) {
        json j = json::parse(text, nullptr, false);
        if (j.is_object()) lines.push_back(std::move(j));
    }
    std::vector<Press> presses;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].contains("pressed") || !lines[i].contains("hero")) continue;
        Press p;
        for (const json& b : lines[i]["pressed"]) p.buttons += (p.buttons.empty() ? "" : "+") + b.get<std::string>();
        p.frame = lines[i]["frames"].get<long>();
        json before = i > 0 ? pose(lines[i - 1]) : json();
        for (size_t k = i; k < lines.size(); ++k) {
            long after = lines[k]["frames"].get<long>() - p.frame;
            if (after > kLost) break;
            if (pose(lines[k]) == before) continue;
            p.latency = after;
            break;
        }
        presses.push_back(p);
    }
    return presses;
}

// Runs one mode; false when the game could not be run.
bool runMode(const std::string& exe, const char* name, const std::string& flags, bool window, const fs::path& work) {
    fs::path data = work / name, status = work / (std::string(name) + ".status"), script = work / "taps.txt";
    fs::create_directories(data);
    std::ofstream(script) << kScript;
    std::ostringstream cmd;
    if (window && !std::getenv("DISPLAY")) cmd << "xvfb-run -a -s '-screen 0 1280x720x24' ";
    cmd << "'" << exe << "' " << flags << " --data-dir '" << data.string() << "' --seed 1 --start-level 0:0"
        << " --input-script '" << script.string() << "' --quit-after-script --status-file '" << status.string()
        << "' --ads nofill >'" << (work / name).string() << ".log' 2>&1";
    if (std::system(cmd.str().c_str()) != 0) {
        std::printf("%-12s the game did not run (see %s.log)\n", name, (work / name).string().c_str());
        return false;
    }
    long worst = 0;
    std::printf("%-12s", name);
    for (const Press& p : measure(status)) {
        if (p.latency < 0) std::printf(" %s:lost", p.buttons.c_str());
        else std::printf(" %s:%ld", p.buttons.c_str(), p.latency);
        worst = p.latency < 0 || worst < 0 ? -1 : std::max(worst, p.latency);
    }
    if (worst < 0) std::printf("   a press was lost\n");
    else std::printf("   worst %ld frame(s)\n", worst);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string exe = argc > 1 ? argv[1] : FB_GAME_EXE;
    fs::path work = fs::temp_directory_path() / ("fiveblades-latency-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    std::printf("frames from press to the first changed pose (per press, in script order)\n");
    bool ok = runMode(exe, "headless", "--headless", false, work);
    ok = runMode(exe, "fixed-step", "--fixed-step", true, work) && ok;
    ok = runMode(exe, "60fps", "", true, work) && ok;
    if (ok) fs::remove_all(work);
    return ok ? 0 : 1;
}
