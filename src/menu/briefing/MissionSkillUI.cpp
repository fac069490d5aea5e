/*
 * Keeps the slot's flag, name and visible content in step; both methods tolerate unset widgets,
 * and LoadDataSkill uses isSet to find free slots.
 */
#include "menu/briefing/MissionSkillUI.h"

#include "platform/scene/Object.h"
#include "platform/ui/UiImage.h"

namespace fb {

void MissionSkillUI::SetData(const std::string& name, const std::string& icon) {
    isSet = true;
    nameItem = name;
    if (go) go->setActive(true);
    if (imgIcon) imgIcon->sprite = icon;
}

void MissionSkillUI::SetEmpty() {
    isSet = false;
    nameItem.clear();
    if (go) go->setActive(false);
}

}  // namespace fb
