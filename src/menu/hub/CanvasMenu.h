// The menu scene's hub: the screens and shared popups, the popup stack the back key
// unwinds, the coin and gem counters, and the only operations by which menu code changes
// the wallet, the bag and the purchased boosters. Reached as CanvasMenu::Ins().
//
// Screens that are not built leave their slot empty; buttons that would open them are
// hidden (see showIfSet).
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/item/ItemTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSlot.h"

namespace fb {

class DialogBuyCoin;
class DialogSlot;
class Text;

// One reward of a redeemed gift code: its type ("gem", "coin", "vkn3" ...) and its value
// text, whose first run of digits is the amount.
struct GiftCodeReward {
    std::string type;
    std::string value;
};

// What a reward slot of the gift-code result shows.
struct ItemGiftCodeData {
    std::string bg;    // frame sprite
    std::string icon;  // icon sprite ("" when the item was not found)
    int value = 0;     // the amount shown
};

class CanvasMenu : public Component {
public:
    static CanvasMenu* Ins() { return Slot::get(); }
    // Set the first time the menu scene starts in this process.
    static inline bool isStartScene = false;
    // The application's store page (RateGame) and the maker's page (MoreGame without a
    // more-games panel).
    static inline const char* kStoreAppUrl = "https://play.google.com/store/apps/details?id=";
    static inline const char* kAppId = "com.fiveblades.game";
    static inline const char* kMakerUrl = "https://play.google.com/store/apps/developer?id=Five+Blades+Studio";
    // Shown in txtVer; the app sets it from its own version.
    static inline std::string appVersion = "0.1.0";

    // ---- Screens and popups (empty until the screen exists)
    Ref<Object> exit;         // the quit prompt
    Ref<Object> loading;      // the loading overlay
    Ref<Object> screens;      // the parent of every screen, hidden under the loading overlay
    Ref<Object> home;
    Ref<Object> selectLevel;
    Ref<Object> equip;
    int equipTab = 0;         // the bag tab the equipment screen opens on (then back to 0)
    Ref<Object> giftUI;
    Ref<Object> questUI;
    Ref<Object> shopUI;
    int shopTab = 0;          // the tab the shop opens on after tab 0 (then back to 0)
    Ref<Object> starterPackUI, christmasUI;  // the map's offer popups
    Ref<Object> settingUI;
    Ref<Object> moregameUI;   // the more-games panel (MoreGame opens it)
    Ref<Object> goIntro;      // the menu tour after the tutorial level
    Ref<DialogSlot> dialogSlot;
    Ref<DialogBuyCoin> dialogBuyCoin;
    Ref<Object> dialogVideo;
    Ref<Text> txtVer;
    std::vector<Ref<Text>> txtCoin;  // every coin counter of the scene
    std::vector<Ref<Text>> txtGem;   // every gem counter
    int countTextCoin = 0, countTextGem = 0;  // counter lengths taken at start
    // [0] coin icon, [1] gem icon.
    std::vector<std::string> iconCoin = {"coin", "gem"};
    // Item frames: [0] normal weapon, [1] rare, [2] legendary, [3] empty slot,
    // [4] normal armour or crystal, [5] rare, [6] legendary.
    std::vector<std::string> iconBGItem = {"frame_normal", "frame_rare",      "frame_legendary", "frame_normal",
                                           "frame_normal", "frame_rare",      "frame_legendary"};

    void onCreated() override;
    void onStart() override;

    // ---- Wallet (each true when it happened)
    bool SaveDataCoin(int64_t coin, bool isPlayAudio = false);
    bool SaveDataGem(int gem, bool isPlayAudio = false);
    bool ChechBuyCoin(int64_t coin) const;
    bool ChechBuyGem(int64_t gem) const;
    int64_t GetDataCoin(int id) const;  // 0 coins, any other id gems
    void ResetCoin();
    void ResetGem();
    void SetTextCoin();
    // Spends `cost` and, only when the spend went through, runs `grant`.
    bool SpendCoin(int64_t cost, const std::function<void()>& grant);
    bool SpendGem(int64_t cost, const std::function<void()>& grant);

    // ---- Bag and boosters
    // Appends `count` copies (at most kMaxItemsPerReward) of a catalogue item; its icon, or
    // nothing when the catalogue lacks it ("Dont find item" is logged) or the bag cannot be
    // read or saved (the bag is then unchanged).
    std::optional<std::string> AddItem(int id, TypeItemDetail typeItemDetail, int count);
    void SaveBosster(int id, int count);
    // Credits a redeemed gift code and returns its result slots (empty for unknown types).
    std::vector<std::optional<ItemGiftCodeData>> OnGiftCodeDone(const std::vector<GiftCodeReward>& rewards);

    // ---- Popup stack
    std::vector<Ref<Object>>& listPopup() { return listPopup_; }
    void Push(Object& popup);
    void Pop();
    Object* TopPopup() const;
    // Closes the top popup through its own close path; false when the stack is empty.
    bool CloseTopPopup();

    // ---- Leaving the menu
    // Hides the quit prompt, shows the loading overlay and loads the gameplay scene.
    void StartGamePlay();
    void MoreGame();
    void RateGame();

private:
    using Slot = SceneSlot<CanvasMenu, SlotRule::firstLive>;
    std::vector<Ref<Object>> listPopup_;
};

// Shows `button` only while `screen` exists, so no button leads nowhere.
void showIfSet(Object& button, const Ref<Object>& screen);

}  // namespace fb
