// The more-games manager: a process-wide singleton (`Instance`) that waits for the ads
// facade's remote-settings moment, downloads the list (the published spreadsheet's CSV
// through WebFetch), prepares the draw pool once and hands games and icons to the tiles.
//
//   if (MoregameManager* m = MoregameManager::Instance()) m->Retry();   // a panel opened
#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneSlot.h"
#include "services/moregames/Moregames.h"

namespace fb {

class Image;
class MoregameItemUi;
class World;

// Where the list stands.
enum class MoregameListState {
    waiting,  // remote settings are not ready yet
    loading,  // the list is downloading
    failed,   // the last download failed (a panel that opens again retries)
    ready,    // the pool is prepared
};

class MoregameManager : public Component {
public:
    static MoregameManager* Instance() { return Slot::get(); }
    // The list is prepared: tiles may ask for games.
    static bool IsMoregameLoaded() { return Instance() && Instance()->pool_.loaded(); }

    MoregameInfors moregameInfors;                           // the active list
    std::map<std::string, std::shared_ptr<Image>> MoregameLoaded;  // downloaded icons by package id
    // The spreadsheet the list is read from (the export address: `sheetHost` +
    // "/spreadsheet/ccc?key=...&usp=sharing&output=csv&id=KEY&gid=...").
    std::string sheetHost = "https://docs.fiveblades.example";
    std::string AndroidSheetId = "fiveblades-moregames-android", AndroidGridId = "0";
    std::string IOSSheetId = "fiveblades-moregames-ios", IOSGridId = "0";
    size_t maxListBytes = 64 * 1024;   // a longer list body is refused
    size_t maxIconBytes = 256 * 1024;  // a larger icon body is refused
    int maxIconSide = 512;             // a larger icon picture is refused

    void onCreated() override;

    // The remote settings are ready (the facade calls this, twice): downloads the list
    // unless it is prepared or on its way. A second call never resets the pool.
    void PrepareList();
    // A panel opened: after a failed download, downloads the list again.
    void Retry();
    MoregameListState state() const;

    // A game for `tile` (the feature for a feature tile), then its icon.
    void GetGame(MoregameItemUi& tile);
    const MoregamePool& pool() const { return pool_; }
    // The export address of the platform's spreadsheet.
    std::string listUrl() const;

private:
    using Slot = SceneSlot<MoregameManager, SlotRule::process>;
    Routine FetchList();
    Routine TryLoadGame(Ref<MoregameItemUi> tile, MoregameInfor game);
    std::string packageOf(const MoregameInfor& game) const;

    MoregamePool pool_;
    bool readySeen_ = false;  // the remote-settings moment has come
    bool fetching_ = false;   // a list download is on its way
    bool failed_ = false;     // the last list download failed
};

// Makes the "MoregameManager" object (a later copy removes itself). Call it from the
// scene builder that makes the ads facade, after it.
void createMoregameManager(World& world);

}  // namespace fb
