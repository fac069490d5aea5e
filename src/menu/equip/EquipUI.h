// The equipment screen: the current hero's preview and computed stats, and two tabs, the
// equipment panel (EquipStatic) and the skill panel (EquipSkill). The hub holds it as
// `equip`; it opens on the bag tab the hub's `equipTab` names.
#pragma once
#include <array>
#include <string>

#include "menu/hub/MenuPopup.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

class Button;
class EquipSkill;
class EquipStatic;
class MissionTargetUI;
class Text;
class UiImage;

// One tab of the screen.
struct EquipTabInfo {
    Ref<Button> btnTab;
    Ref<Object> content;
};

class EquipUI : public Component, public MenuPopup {
public:
    Ref<EquipStatic> equipStatic;
    Ref<EquipSkill> equipSkill;
    std::array<EquipTabInfo, 2> tabInfo;
    Ref<UiImage> imgHero, imgAura, imgWeapon;  // the preview: portrait, skin aura, worn weapon
    Ref<Text> txtNameHero, txtDamage, txtHp, txtCrit, txtRate;
    Ref<Button> btnBack;
    Ref<MissionTargetUI> briefing;  // kept current while both are open
    int skin = 0;                    // the preview's skin (SkinPlayer)

    void onActivated() override;
    void onDeactivated() override;
    void OnClickTab(int tab);
    // Sets the preview's skin.
    void ChangeSkin(int index);
    // Shows the hero and its stats; `isMove` slides the preview in.
    void LoadDataHero(bool isMove);
    void Close() override;

private:
    Vec2 heroHome_;
    bool homeTaken_ = false;
};

// The equipment screen with its popups, hidden, under `parent`.
EquipUI& buildEquip(Object& parent);

}  // namespace fb
