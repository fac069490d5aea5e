// The process-wide counter of achievements and daily quests. The event bus belongs to
// one scene, while the events come from every scene (most from levels); this manager
// survives scene loads and registers its listeners on each scene's bus as the scene
// loads, so a kill in a level counts as one in the menu does.
//
// Listens for EventID::Quest (TypeQuest), EventID::DailyQuest (int id) and
// EventID::Reward (TypeQuest: claim that achievement's tier); after each it posts the
// badge codes (30/31 achievements, 40/41 daily quests).
#pragma once
#include "data/rewards/RewardTables.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneSlot.h"

namespace fb {

class QuestCounter : public Component {
public:
    static QuestCounter* Ins() { return Slot::get(); }

    AchievementData achievements;  // "AchieData"
    DailyQuestData dailyQuests;    // "DataDailyQuest"

    void onCreated() override;

    // Registers the listeners on the running scene's bus (done at every scene load).
    void Listen();
    // Posts both badges from the stored state.
    void PostBadges();

private:
    using Slot = SceneSlot<QuestCounter, SlotRule::process>;
};

// The counter of this process, created under the running world when there is none.
QuestCounter& ensureQuestCounter(World& world);

}  // namespace fb
