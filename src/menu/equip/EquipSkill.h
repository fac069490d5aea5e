// The skill panel of the equipment screen: the current hero's skills, the chosen one's
// level, cooldown, damage per hit (with the next level's gain) and its upgrade.
#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

class Button;
class Text;
class UiImage;

struct EquipSkillInfo {
    Ref<Button> btn;
    Ref<UiImage> img;
    Ref<Text> txtName;
    Ref<Object> select;
};

class EquipSkill : public Component {
public:
    std::vector<EquipSkillInfo> gridSkill;
    Ref<UiImage> imgSkill;
    Ref<Text> txtNameSkill, txtDescript, txtCooldown, txtLevel, txtLevelUnlock, txtCoin, txtMax;
    std::vector<Ref<Text>> txtDamage;
    Ref<Button> btnUpgrade;
    int currentSkill = 0;

    void onActivated() override { LoadData(false); }
    void LoadData(bool sound);
    void OnClickSkill(int i, bool sound);
    void OnClickUpgrade();
};

}  // namespace fb
