// One booster slot of the mission briefing: empty, or showing the booster armed for the
// level with its icon.
#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

class UiImage;

class MissionSkillUI : public Component {
public:
    Ref<UiImage> imgIcon;  // the booster's icon
    Ref<Object> go;        // the slot's content, hidden while empty
    bool isSet = false;    // a booster fills the slot
    std::string nameItem;  // the booster shown (empty while empty)

    void SetData(const std::string& nameItem, const std::string& icon);
    void SetEmpty();
};

}  // namespace fb
