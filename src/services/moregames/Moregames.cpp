/*
 * Parses the list's CSV, applies the link rules and deals games to the tiles. Rows become entries,
 * and MoregamePool copies them once, leaving out this game. packageIdOf gives the form in which
 * links are compared, and openGameLink builds on it to make the address that is checked and then
 * handed to the device.
 */
#include "services/moregames/Moregames.h"

#include <algorithm>
#include <cctype>

#include "platform/base/Random.h"
#include "platform/device/Device.h"

namespace fb {

namespace {

// Keeps empty parts: "a,,b" gives three cells, and an empty text gives one empty cell. The result
// is never empty, so parseMoregameCsv can read cells[0] of a blank line.
std::vector<std::string> split(std::string_view s, char sep) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (true) {
        size_t end = s.find(sep, pos);
        out.emplace_back(s.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
        if (end == std::string_view::npos) break;
        pos = end + 1;
    }
    return out;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Needs at least three cells. The sheet has the game link before the icon address, the struct has
// them the other way round, hence the order 0, 2, 1.
MoregameInfor entryOf(const std::vector<std::string>& cells) {
    MoregameInfor e{cells[0], cells[2], cells[1]};
    if (e.IconLink.find(".png") == std::string::npos) e.IconLink += ".png";
    return e;
}

bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

}  // namespace

MoregameInfors parseMoregameCsv(std::string_view csv) {
    std::string text(csv);
    std::erase(text, '\r');
    MoregameInfors out;
    std::vector<std::string> lines = split(text, '\n');
    for (size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string> cells = split(lines[i], ',');
        // Tested before the column count, so a blank line ends the list and is not skipped as a
        // short row.
        if (cells[0].empty()) break;
        if (i == 0 || cells.size() < 4) continue;
        MoregameInfor e = entryOf(cells);
        out.Moregames.push_back(e);
        // The feature also stays among the drawable games; if several rows are marked, the last
        // one wins.
        if (lower(cells[3]) == "true") out.Feature = e;
    }
    return out;
}

bool isSafeGameLink(std::string_view url) {
    if (url.empty() || url.size() > 2048) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f || c == '"' || c == '\'' || c == '\\' || c == '`') return false;
    for (std::string_view scheme : {"https://", "market://", "itms-apps://"}) {
        // A scheme with nothing after it is refused.
        if (startsWith(url, scheme) && url.size() > scheme.size()) return true;
    }
    return false;
}

std::string packageIdOf(std::string_view link, bool android, std::string_view storeHost) {
    std::string s(link);
    if (!android) return s;
    const std::string prefix = std::string(storeHost) + "/store/apps/details?id=";
    if (size_t at = s.find(prefix); at != std::string::npos) s.erase(at, prefix.size());
    return s;
}

bool openGameLink(std::string_view link, bool android, std::string_view storeHost) {
    std::string s(link);
    std::erase(s, '\r');
    // Stripping and then adding the prefix brings a full page address and a bare package id to the
    // same address.
    if (android) s = std::string(storeHost) + "/store/apps/details?id=" + packageIdOf(s, true, storeHost);
    if (!isSafeGameLink(s)) return false;
    Device::global().openUrl(s);
    return true;
}

void MoregamePool::prepare(const MoregameInfors& list, std::string_view ownPackageId, bool android,
                           std::string_view storeHost) {
    if (loaded_) return;
    pool_ = list.Moregames;
    feature_ = list.Feature;
    auto own = std::find_if(pool_.begin(), pool_.end(), [&](const MoregameInfor& e) {
        return packageIdOf(e.GameLink, android, storeHost) == ownPackageId;
    });
    if (own != pool_.end()) pool_.erase(own);
    loaded_ = true;
}

std::optional<MoregameInfor> MoregamePool::draw(Random& random) {
    // Once the pool has run dry, one used game returns per draw, so the order of the first round
    // repeats: after B, A, C come B, A, C again.
    if (pool_.empty() && !used_.empty()) {
        pool_.push_back(used_.front());
        used_.pop_front();
    }
    if (pool_.empty()) return std::nullopt;
    const int i = random.range(0, static_cast<int>(pool_.size()));
    MoregameInfor e = pool_[static_cast<size_t>(i)];
    pool_.erase(pool_.begin() + i);
    // Goes to the back of the queue, which keeps the front the game drawn longest ago.
    used_.push_back(e);
    return e;
}

}  // namespace fb
