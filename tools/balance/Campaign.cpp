/*
 * Runs the game as a child process, once per try, and adds its results up per level across all
 * seeds. Each seed has its own data folder, which the game reads and changes from one run to the
 * next, so levels must be played in order. A missing result abandons everything and returns an
 * empty list with the error set.
 */
#include "Campaign.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

namespace fb::balance {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The exit line of one headless autopilot run of a level ({} when the run gave none).
json runLevel(const CampaignOptions& o, const fs::path& data, int level, uint64_t seed) {
    std::string cmd = o.game + " --headless --data-dir " + data.string() + " --start-level 0:" + std::to_string(level) +
                      " --seed " + std::to_string(seed) + (o.novice ? " --novice" : " --autopilot");
    // Only standard output is parsed, so the game's error stream is dropped.
    cmd += " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return {};
    std::string out;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    pclose(p);
    json last;
    size_t pos = 0;
    for (size_t end; (end = out.find('\n', pos)) != std::string::npos; pos = end + 1) {
        // With exceptions off, a line that is not JSON gives a discarded value and is skipped. The
        // last object holding a result wins.
        json j = json::parse(out.substr(pos, end - pos), nullptr, false);
        if (j.is_object() && j.contains("result")) last = std::move(j);
    }
    return last;
}

// The saved hero's level (a new player's 1 when there is no save yet).
int savedHeroLevel(const fs::path& data) {
    std::ifstream in(data / "DataPlayer1.json");
    // A missing or broken save also parses to a discarded value, which leads to level 1 below.
    json j = json::parse(in, nullptr, false);
    return j.is_object() ? j.value("currentLevel", 1) : 1;
}

}  // namespace

std::vector<LevelFigures> playCampaigns(const CampaignOptions& o, std::string& error) {
    std::vector<LevelFigures> figures(static_cast<size_t>(o.levels));
    // The process id keeps runs going on at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("fiveblades-balance-" + std::to_string(getpid()));
    for (int s = 1; s <= o.seeds; ++s) {
        const fs::path data = root / std::to_string(s);
        fs::remove_all(data);
        fs::create_directories(data);
        for (int level = 0; level < o.levels; ++level) {
            LevelFigures& f = figures[static_cast<size_t>(level)];
            ++f.reached;
            // Read before the first try, so experience gained on this level counts only from the
            // next one.
            f.heroLevel += savedHeroLevel(data);
            bool won = false;
            for (int t = 0; t < o.tries && !won; ++t) {
                // Seed 2, level index 3, second try gives 2031. Numbers stay distinct for up to 10
                // tries and 100 levels, and a rerun repeats them.
                const uint64_t seed = static_cast<uint64_t>(s) * 1000 + static_cast<uint64_t>(level) * 10 + static_cast<uint64_t>(t);
                json r = runLevel(o, data, level, seed);
                if (r.empty()) {
                    error = "the game gave no result (" + o.game + ")";
                    fs::remove_all(root);
                    return {};
                }
                ++f.attempts;
                won = r.value("result", "") == "win";
                std::cerr << "seed " << s << " level " << level + 1 << " try " << t + 1 << ": " << r.value("result", "?") << "\n";
                if (!won) continue;
                ++f.wins;
                // Frames become seconds at 60 a second: 5400 frames add 90.
                f.winSeconds += r.value("endFrame", 0) / 60.0;
            }
            if (!won) break;  // stuck: this campaign ends here
        }
    }
    fs::remove_all(root);
    return figures;
}

}  // namespace fb::balance
