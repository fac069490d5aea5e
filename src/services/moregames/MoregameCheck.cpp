/*
 * Walks through the copied spreadsheets and tests each listed game's link and icon, collecting
 * problems instead of stopping at the first. Icons are asked of a local host directly and not
 * through WebFetch, so a simulated outcome cannot affect the result. An empty list of problems
 * means that everything passed.
 */
#include "services/moregames/MoregameCheck.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/draw/ImageCodec.h"
#include "services/ads/AdsSettings.h"
#include "services/moregames/MoregameFetch.h"
#include "services/moregames/Moregames.h"

namespace fb {

std::vector<MoregameProblem> moregamesProblems(const std::filesystem::path& contentRoot) {
    std::vector<MoregameProblem> problems;
    const std::filesystem::path folder = contentRoot / "moregames";
    std::error_code ec;
    std::vector<std::filesystem::path> sheets;
    // With the error code a folder that cannot be opened reads as empty, and is reported below as
    // having no spreadsheet copy.
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("sheet_", 0) == 0 && e.path().extension() == ".csv") sheets.push_back(e.path());
    }
    if (sheets.empty()) return {{"moregames", "no spreadsheet copy (sheet_<key>_<gid>.csv)"}};
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(sheets.begin(), sheets.end());

    LocalWebHost host(folder);
    const std::string storePage = AdsSettings{}.storeHost + "/store/apps/details?id=";
    for (const auto& sheet : sheets) {
        const std::string file = "moregames/" + sheet.filename().string();
        std::ifstream in(sheet, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        MoregameInfors list = parseMoregameCsv(text.str());
        if (list.Moregames.empty()) problems.push_back({file, "no games"});
        for (const MoregameInfor& g : list.Moregames) {
            // A sheet holds only the end of the link, so the filter gets the full store address. A
            // refused link does not end the game's checks.
            if (!isSafeGameLink(storePage + g.GameLink)) problems.push_back({file, g.GameName + ": link refused: " + g.GameLink});
            FetchResult icon = host.get(g.IconLink);
            if (!icon.ok) {
                problems.push_back({file, g.GameName + ": icon: " + icon.error});
                // Without a body there is nothing to decode.
                continue;
            }
            DecodedImage d = decodePng(icon.body);
            if (!d.image) problems.push_back({file, g.GameName + ": icon: " + d.error});
        }
    }
    return problems;
}

}  // namespace fb
