/*
 * Paints one level button from stored progress and turns a click on it into the current choice.
 * Init only sets the look; SelectLevel switches the Button's interactable flag through button(). A
 * click writes mode, stage and level to MapControl first, because the briefing it then opens works
 * from that choice.
 */
#include "menu/map/MapInfo.h"

#include "data/map/MapControl.h"
#include "menu/map/SelectLevel.h"
#include "platform/scene/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fb {

Button* MapInfo::button() const {
    if (!button_) button_ = object().getComponent<Button>();
    return button_.get();
}

void MapInfo::Init(int s, int l, bool active, int star) {
    stage = s;
    level = l;
    if (Text* t = txtlevel.get()) {
        t->text = std::to_string(stage + 1) + "-" + std::to_string(level + 1);
        t->object().setActive(active);
    }
    for (size_t i = 0; i < imgStar.size(); ++i) {
        if (!imgStar[i]) continue;
        imgStar[i]->object().setActive(active);
        // With star = 2, images 0 and 1 take the filled icon and image 2 the empty one.
        imgStar[i]->sprite = iconStar[static_cast<int>(i) < star ? 1 : 0];
    }
    if (imgLock) imgLock->object().setActive(!active);
    if (UiImage* face = object().getComponent<UiImage>()) face->sprite = active ? skinOpen : skinLocked;
}

void MapInfo::OnClickBtn() {
    if (MapControl* map = MapControl::Ins()) {
        map->modeGame = ModeGame::Campaign;
        map->stage = stage;
        map->level = level;
    }
    if (SelectLevel* select = SelectLevel::Ins()) select->ShowBriefing();
}

}  // namespace fb
