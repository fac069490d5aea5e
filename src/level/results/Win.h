// The win panel. Everything the win pays is saved the moment it is shown, as one step
// (SaveBatch: all of it lands or none): the dropped items into the bag (as many as it
// has room for), the coins and gems into the wallet, the hero's experience, and the
// level's stars with the next level opened.
// The reward flags are read from the saved campaign file, so a Replay and a second win
// never pay the first-clear gems or a star tier's coins again. The panel then reveals
// what was paid; the doubling video pays the extra amount the moment it is watched, and
// selling a dropped item pays its price at once and takes it back out of the bag.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "level/results/ResultRibbon.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace fb {

class Button;
class DetailItemWin;
class ItemCollectInfo;
class SaveBatch;
class Text;
class UiImage;
class UiSkeleton;
struct ItemInfo;

class Win : public Component {
public:
    static constexpr float kHiddenX = 1434, kShownX = 640;

    Ref<Button> btnHome, btnReplay, btnNext, btnReward;
    Ref<Object> goLeft;
    Ref<Text> txtLevel, txtExp, txtPercent, txtMaxHit, txtCoin, txtGem, txtLevelUp;
    Ref<UiImage> sliderExp;
    Ref<DetailItemWin> detail;
    std::vector<Ref<ItemCollectInfo>> listItemCollect;  // the reward slots
    Ref<Object> txtWarning;                             // the bag lacks free slots
    std::array<Ref<Object>, 3> star;
    // The panel closes up when nothing dropped: the row of slots (and the bag warning)
    // goes and the panel loses kItemRowHeight above the end buttons, which stay put.
    static constexpr float kItemRowHeight = 150;
    static constexpr float kRowCentreX = 450, kSlotPitch = 120;  // the slots' row on the panel
    Ref<Object> itemRow, endRow;
    std::vector<std::string> iconSlotItem = {"frame_normal", "frame_rare", "frame_legendary"};
    Ref<UiSkeleton> aniWin;  // the animated title ribbon
    RibbonAnimations aniShowWin = {"hide", "show", "loop"};

    int64_t coin = 0, gem = 0;  // what this win paid (doubled by the video)
    bool isRewarded = false;    // the first-clear reward had been paid before
    int countStar = 0;          // stars earned − 1
    int countRandItem = 0;      // dropped items still held in the slots
    int levelBK = 0, stageBK = 0;

    // Shows the rate prompt after the levels that ask for one (none: no prompt).
    static inline std::function<void()> showRatePrompt;

    void UpdateExp(float exp, float nextExp);
    void ViewSlotItem();
    // Lays the panel out for `count` dropped items: their slots centred, or no row at all.
    void FitItemRow(int count);
    // Takes the item of that slot off the panel and out of the bag, and pays `price`.
    void SellItem(int slot, int64_t price = 0);
    void OnClickReward();
    void OnClickHome();
    void OnClickNext();
    void OnClickReplay();

    // The items of this win and whether each went into the bag (bag id, 0 when not).
    const std::vector<const ItemInfo*>& drops() const { return drops_; }
    const std::vector<int>& bagIds() const { return bagIds_; }

    void onStart() override;
    void onActivated() override;
    void onDeactivated() override;

private:
    void payAndSave();
    void batchBag(SaveBatch& batch);
    void countCoin(int64_t from, int64_t to, float delay);
    void showEndButtons(bool show);
    Routine StarRoutine();
    Routine DropRoutine();
    Routine EntranceRoutine();

    std::vector<const ItemInfo*> drops_;  // by slot
    std::vector<int> bagIds_;             // by slot: the bag entry made, 0 for none
    std::vector<bool> sold_;              // by slot
    float fullHeight_ = 0, endRowY_ = 0, slideY_ = 0;  // the layout with the item row, taken at the first fit
};

}  // namespace fb
