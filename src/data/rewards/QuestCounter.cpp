/*
 * Connects the event bus to the counting and claiming functions of Quests.h, and posts the badges
 * when one of them reports a change. The tables are loaded once, before the first registration,
 * because the listeners read them through this object.
 */
#include "data/rewards/QuestCounter.h"

#include <any>

#include "core/events/EventDispatcher.h"
#include "data/rewards/Quests.h"
#include "platform/scene/World.h"
#include "platform/store/Resources.h"

namespace fb {

void QuestCounter::onCreated() {
    // An instance that does not get the slot neither loads nor listens, so it cannot count the
    // same event a second time.
    if (!Slot::claim(*this)) return;
    achievements = loadRewardTable<AchievementData>(Resources::global(), RewardTablePaths::AchieData);
    dailyQuests = loadRewardTable<DailyQuestData>(Resources::global(), RewardTablePaths::DataDailyQuest);
    Ref<QuestCounter> self(this);
    // The callback goes through a Ref and tests it, since the world may keep the callback longer
    // than this component exists.
    world().onSceneLoaded([self](int) {
        if (QuestCounter* c = self.get()) c->Listen();
    });
    Listen();
}

void QuestCounter::Listen() {
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.RegisterListener(
        EventID::Quest,
        [this](const std::any& v) {
            // The pointer form of any_cast gives null for a payload of another type instead of
            // throwing, so such an event is ignored.
            if (const TypeQuest* t = std::any_cast<TypeQuest>(&v); t && countAchievement(achievements, *t)) PostBadges();
        },
        this);
    bus.RegisterListener(
        EventID::Reward,
        [this](const std::any& v) {
            if (const TypeQuest* t = std::any_cast<TypeQuest>(&v); t && claimAchievement(achievements, *t)) PostBadges();
        },
        this);
    bus.RegisterListener(
        EventID::DailyQuest,
        [this](const std::any& v) {
            if (const int* id = std::any_cast<int>(&v); id && countDailyQuest(dailyQuests, *id)) PostBadges();
        },
        this);
}

void QuestCounter::PostBadges() {
    EventDispatcher& bus = EventDispatcher::Instance();
    // One code of each pair is posted every time, so a badge is also switched off once nothing is
    // left to claim.
    bus.PostEvent(EventID::notification, claimableAchievements(achievements) > 0 ? 30 : 31);
    bus.PostEvent(EventID::notification, claimableDailyQuests(dailyQuests) > 0 ? 40 : 41);
}

QuestCounter& ensureQuestCounter(World& world) {
    if (QuestCounter* c = QuestCounter::Ins()) return *c;
    return world.createObject("QuestCounter").addComponent<QuestCounter>();
}

}  // namespace fb
