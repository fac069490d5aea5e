/*
 * Downloads the list once the ads facade reports its settings, then serves games and icons to the
 * tiles. PrepareList starts FetchList, which parses the body and prepares the pool; from then on
 * IsMoregameLoaded is true and tiles may call GetGame. That call gives the game at once, while the
 * icon comes from the MoregameLoaded cache or later through TryLoadGame. The three flags and the
 * pool's loaded state decide whether a list download may start and what state() reports.
 */
#include "services/moregames/MoregameManager.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/draw/ImageCodec.h"
#include "platform/scene/World.h"
#include "services/ads/API.h"
#include "services/moregames/MoregameFetch.h"
#include "services/moregames/MoregameItemUi.h"

namespace fb {

namespace {

struct StoreFacts {
    std::string ownPackageId;
    std::string storeHost;
    bool android = API::IsAndroid();
};

// Reads the settings afresh on each call: the facade's values when it exists, else the defaults of
// AdsSettings.
StoreFacts storeFacts() {
    AdsSettings defaults;
    StoreFacts f{defaults.apiInfor.BundleId, defaults.storeHost};
    if (API* api = API::Instance()) {
        f.ownPackageId = api->apiInfor.BundleId;
        f.storeHost = api->storeHost;
    }
    // The setting may hold this game's full page address.
    f.ownPackageId = packageIdOf(f.ownPackageId, f.android, f.storeHost);
    return f;
}

}  // namespace

void MoregameManager::onCreated() {
    // A copy that does not get the slot stops here, so it never subscribes and never downloads.
    if (!Slot::claim(*this)) return;
    API::OnFetchCompleted().add(*this, [this] { PrepareList(); });
}

std::string MoregameManager::listUrl() const {
    const bool android = API::IsAndroid();
    const std::string& key = android ? AndroidSheetId : IOSSheetId;
    const std::string& gid = android ? AndroidGridId : IOSGridId;
    return sheetHost + "/spreadsheet/ccc?key=" + key + "&usp=sharing&output=csv&id=KEY&gid=" + gid;
}

void MoregameManager::PrepareList() {
    readySeen_ = true;
    // The settings event can come again during or after a download; either way the running fetch
    // or the prepared pool is kept.
    if (pool_.loaded() || fetching_) return;
    fetching_ = true;
    failed_ = false;
    startRoutine("list", FetchList());
}

void MoregameManager::Retry() {
    // Before the settings have arrived there is nothing to retry, as the event itself will start
    // the first download.
    if (readySeen_ && failed_) PrepareList();
}

MoregameListState MoregameManager::state() const {
    if (pool_.loaded()) return MoregameListState::ready;
    if (fetching_) return MoregameListState::loading;
    if (failed_) return MoregameListState::failed;
    return MoregameListState::waiting;
}

Routine MoregameManager::FetchList() {
    co_await WaitRealSeconds{WebFetch::global().latencySeconds()};
    // Cleared before the answer is handled, so after a failure Retry can pass the test in
    // PrepareList.
    fetching_ = false;
    FetchResult r = WebFetch::global().get(listUrl(), maxListBytes, false);
    if (!r.ok) {
        failed_ = true;
        logLine("More games: the list did not come: " + r.error);
        co_return;
    }
    MoregameInfors list = parseMoregameCsv(r.body);
    const StoreFacts f = storeFacts();
    // The pool copies from `list`, so this has to come before the move below.
    pool_.prepare(list, f.ownPackageId, f.android, f.storeHost);
    // The active list, without this game's own entry, as the pool holds it.
    moregameInfors = std::move(list);
    auto& games = moregameInfors.Moregames;
    auto own = std::find_if(games.begin(), games.end(), [&](const MoregameInfor& e) { return packageOf(e) == f.ownPackageId; });
    if (own != games.end()) games.erase(own);
}

std::string MoregameManager::packageOf(const MoregameInfor& game) const {
    const StoreFacts f = storeFacts();
    return packageIdOf(game.GameLink, f.android, f.storeHost);
}

void MoregameManager::GetGame(MoregameItemUi& tile) {
    if (tile.IsFeature) {
        // The feature is not taken from the pool, so a feature tile uses up no draw.
        tile.SetGame(pool_.feature());
    } else if (auto game = pool_.draw(Random::global())) {
        tile.SetGame(*game);
    } else {
        // Nothing to draw, not even a used game: the tile keeps what it had.
        return;
    }
    const MoregameInfor& game = tile.Infor;
    if (game.GameName.empty() || game.IconLink.empty()) {
        tile.IconFailed();
        return;
    }
    tile.IsLoading = true;
    // The cache is keyed by package id, so a game drawn again shows its icon without another
    // download.
    if (auto it = MoregameLoaded.find(packageOf(game)); it != MoregameLoaded.end()) {
        tile.Apply(it->second);
        return;
    }
    startRoutine(TryLoadGame(Ref<MoregameItemUi>(&tile), game));
}

// Both parameters are held by value because the routine outlives GetGame: the tile may be
// destroyed or given another game during the wait.
Routine MoregameManager::TryLoadGame(Ref<MoregameItemUi> tile, MoregameInfor game) {
    co_await WaitRealSeconds{WebFetch::global().latencySeconds()};
    FetchResult r = WebFetch::global().get(game.IconLink, maxIconBytes, true);
    DecodedImage icon;
    if (r.ok) icon = decodePng(r.body, ImageLimits{maxIconBytes, maxIconSide, maxIconSide});
    else icon.error = r.error;
    // Cached before the tile is checked, so the download is kept for later draws even if this tile
    // is gone.
    if (icon.image) MoregameLoaded.emplace(packageOf(game), icon.image);  // the first one stays
    else logLine("More games: no icon for " + game.GameName + ": " + icon.error);
    MoregameItemUi* t = tile.get();
    if (!t || !(t->Infor == game)) co_return;  // the tile went, or shows another game now
    // Read back from the cache: when two downloads of one icon overlap, both tiles share the
    // picture that was stored first.
    if (icon.image) t->Apply(MoregameLoaded[packageOf(game)]);
    else t->IconFailed();
}

void createMoregameManager(World& world) { world.createObject("MoregameManager").addComponent<MoregameManager>(); }

}  // namespace fb
