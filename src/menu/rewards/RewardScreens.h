// The reward screens of the menu and their way in: the daily gift popup (with the free
// rewards tab), the achievements and daily quests popups and the gift code panel, with
// their buttons and badges on the level selection. The menu's load rolls the daily gift
// day and the daily quests' day (MenuRewards).
#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

class CanvasMenu;
class DailyGiftUI;
class DailyQuestUI;
class GiftCodeManager;
class Quest;
class SelectLevel;

// On the screens' parent (active while the menu runs).
class MenuRewards : public Component {
public:
    Ref<DailyGiftUI> giftUI;
    Ref<Quest> questUI;
    Ref<DailyQuestUI> dailyQuestUI;
    Ref<GiftCodeManager> giftCode;
    Ref<SelectLevel> selectLevel;

    // Once per menu scene: the daily gift's first-load keys and day roll, the daily
    // quests' reset.
    void onStart() override;
    // Shows the map's gift, achievement and daily quest badges from the stored state.
    void ShowBadges();
};

// Builds the screens under `screens`, sets the hub's giftUI and questUI, and adds the
// level selection's buttons (GIFT, FREE, QUESTS, DAILY, CODE) with their badges.
void buildRewardScreens(Object& screens, CanvasMenu& hub, SelectLevel& map);

}  // namespace fb
