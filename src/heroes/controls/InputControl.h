// The gameplay HUD's control panel: dresses the buttons for the current hero (pictures,
// locked skill slots) and shows the dash and skill cooldowns. One per level scene.
#pragma once
#include <string>
#include <vector>

#include "data/hero/HeroSkill.h"
#include "heroes/controls/ButtonCooldown.h"
#include "platform/scene/SceneSlot.h"
#include "platform/ui/UiImage.h"

namespace fb {

class InputControl : public Component {
public:
    static InputControl* Ins() { return Slot::get(); }

    Ref<ButtonCooldown> btnSkills[4];  // skill slots 0..3 ("Skill1".."Skill4")
    Ref<ButtonCooldown> btnDash;
    std::string btnAtk = "Attack";     // the plain buttons' control names
    std::string btnJump = "Jump";
    std::string btnMoveRight = "MoveRight";
    std::string btnMoveLeft = "MoveLeft";
    Ref<UiImage> imgSkill[3];          // boosters armed for the level
    std::string iconLockSkill = "icon_lock";  // picture of a locked slot

    // Dresses the panel once the hero is loaded.
    void LoadSkill(int levelHero, const std::vector<Skill>& listHeroes, const std::string& iconAtk,
                   const std::string& iconDash, const std::string& iconJump);
    void SetCoolDownDash(float time);
    void SetCoolDownSkill(int index, float time);

    void onCreated() override;

private:
    using Slot = SceneSlot<InputControl, SlotRule::firstLive>;
};

}  // namespace fb
