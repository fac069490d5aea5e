// The mission briefing: the hero with its computed stats, the equipped items, the boosters
// picked for the level, the rewards still to earn (or the survival record), and Play.
#pragma once
#include <string>
#include <vector>

#include "menu/hub/MenuPopup.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

class Button;
class MissionSkillUI;
class RectTransform;
class Text;
class UiImage;

// One equipment slot of the briefing.
struct BriefingSlot {
    Ref<UiImage> frame, icon, lock;
    Ref<Text> level;  // "+N"
};

class MissionTargetUI : public Component, public MenuPopup {
public:
    Ref<Text> txtRewardCoin, txtRewardGem;
    Ref<Object> rewardCoinPanel;  // the coin reward (hidden in survival and when nothing is left)
    Ref<Object> rewardGemPanel;   // the gem reward (hidden in survival: the record takes its place)
    Ref<Object> wavePanel;        // the survival record
    std::vector<Ref<Button>> btnChangeEquip, btnChangeSkill;
    Ref<Button> btnPlay, btnCancel, btnChangeHero;
    Ref<Text> txtNameHero, txtDamage, txtHp, txtCrit, txtRate, txtLevel, txtTitle, txtWave;
    Ref<UiImage> imgHero;         // the hero preview
    std::vector<Ref<MissionSkillUI>> listSkill;  // booster slots
    std::vector<BriefingSlot> slotInfo;   // weapon, armour, crystal
    // Slot frames: [0] empty, [1] normal, [2] rare, [3] legendary.
    std::vector<std::string> iconItem = {"frame_normal", "frame_normal", "frame_rare", "frame_legendary"};
    Ref<RectTransform> parentBG;  // the sliding panel

    void onActivated() override;
    void LoadDataHero();
    void LoadDataReward();
    void LoadDataSkill();
    void LoadDataEquipted();
    void OnClickPlay();
    // Cancel: off the popup stack and hidden.
    void Close() override;

private:
    void takeRestingPlaces();
    bool placesTaken_ = false;
    Vec2 bgHome_, heroHome_;  // where the sliding panel and the preview come to rest
};

// The briefing, hidden, under `parent`.
MissionTargetUI& buildBriefing(Object& parent);

}  // namespace fb
