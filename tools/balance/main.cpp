// fiveblades-balance: measures map 1's difficulty curve. Plays its levels in order with the
// game's autopilot over several seeds, carrying the progress, experience, pay and bag from
// level to level as a player would, and writes a table and a plot of the win rate, the
// time to win and the hero's level, level by level.
//
//   fiveblades-balance [--novice] [--levels N] [--seeds S] [--tries T]
//                      [--table FILE.md] [--plot FILE.png] [--game EXE]
//
// The full runs are made by hand (docs/balance.md has map 1's figures).
#include <fstream>
#include <iostream>
#include <string>

#include "Campaign.h"
#include "Report.h"

using namespace fb::balance;

namespace {

int usage() {
    std::cerr << "usage: fiveblades-balance [--novice] [--levels N (10)] [--seeds S (5)] [--tries T (3)]\n"
                 "                          [--table FILE.md] [--plot FILE.png] [--game EXE]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    CampaignOptions o;
    o.game = FB_GAME_EXE;
    std::string table, plot;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        auto number = [&](int& out, int lo, int hi) {
            const char* v = value();
            if (!v) return false;
            try {
                out = std::stoi(v);
            } catch (...) {
                return false;
            }
            return out >= lo && out <= hi;
        };
        bool ok = true;
        if (a == "--novice") o.novice = true;
        else if (a == "--levels") ok = number(o.levels, 1, 10);
        else if (a == "--seeds") ok = number(o.seeds, 1, 1000);
        else if (a == "--tries") ok = number(o.tries, 1, 100);
        else if (a == "--table" || a == "--plot" || a == "--game") {
            const char* v = value();
            ok = v != nullptr;
            if (ok) (a == "--table" ? table : a == "--plot" ? plot : o.game) = v;
        } else ok = false;
        if (!ok) {
            std::cerr << "fiveblades-balance: bad argument " << a << "\n";
            return usage();
        }
    }
    std::string error;
    const std::vector<LevelFigures> figures = playCampaigns(o, error);
    if (figures.empty()) {
        std::cerr << "fiveblades-balance: " << error << "\n";
        return 1;
    }
    const std::string text = markdownTable(figures, o);
    std::cout << text;
    if (!table.empty()) {
        std::ofstream out(table);
        out << text;
        if (!out) {
            std::cerr << "fiveblades-balance: cannot write " << table << "\n";
            return 1;
        }
    }
    if (!plot.empty() && !writePlot(figures, o, plot)) {
        std::cerr << "fiveblades-balance: cannot write " << plot << "\n";
        return 1;
    }
    return 0;
}
