// The cross-promotion list ("more games"): its entries, the published spreadsheet's
// CSV form, the link rules and the draw pool the tiles take their games from.
#pragma once
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

class Random;

struct MoregameInfor {
    std::string GameName;
    std::string IconLink;  // the icon's address
    std::string GameLink;  // a store address or a package id
    bool operator==(const MoregameInfor&) const = default;
};

struct MoregameInfors {
    MoregameInfor Feature;
    std::vector<MoregameInfor> Moregames;
};

// The spreadsheet's CSV export: carriage returns removed, lines at line feeds, cells at
// commas (no quoting); the first line is the header; the list ends at the first line whose
// first cell is empty; rows of fewer than four cells are skipped. Cells: name, game link,
// icon address (".png" appended when it holds none), "true" (any case) for the feature.
MoregameInfors parseMoregameCsv(std::string_view csv);

// True for an address the game may hand to the system: https, or a store's own scheme
// (market://, itms-apps://), with no white space, control characters or quotes. Anything
// else from data is never opened.
bool isSafeGameLink(std::string_view url);
// The package id of a game link: on Android the link without the app-page prefix
// (`storeHost` + "/store/apps/details?id="), elsewhere the link itself.
std::string packageIdOf(std::string_view link, bool android, std::string_view storeHost);
// Opens a tile's link: carriage returns removed; on Android the app page of its package id.
// False (and nothing opened) when the address is not safe.
bool openGameLink(std::string_view link, bool android, std::string_view storeHost);

// The games the plain tiles draw from: prepared once from the list (this game's own entry
// removed); each draw takes one at random and moves it to the used pool; an empty pool
// takes back the oldest used game first.
class MoregamePool {
public:
    // Prepares the pool; a second call (the remote settings report ready twice) changes nothing.
    void prepare(const MoregameInfors& list, std::string_view ownPackageId, bool android, std::string_view storeHost);
    bool loaded() const { return loaded_; }
    std::optional<MoregameInfor> draw(Random& random);
    const MoregameInfor& feature() const { return feature_; }
    size_t available() const { return pool_.size(); }

private:
    bool loaded_ = false;
    MoregameInfor feature_;
    std::vector<MoregameInfor> pool_;
    std::deque<MoregameInfor> used_;
};

}  // namespace fb
