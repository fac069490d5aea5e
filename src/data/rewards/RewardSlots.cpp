/*
 * Fills the slot widgets by setting sprites, texts and glow objects through their Refs. Each Ref
 * is tested first, so a slot without one of these parts still shows the rest. SetData and SetEmty
 * switch a collect slot between its two states.
 */
#include "data/rewards/RewardSlots.h"

#include "core/events/EventDispatcher.h"
#include "core/events/TypeQuest.h"
#include "core/sound/SoundManager.h"
#include "data/item/ItemCatalogue.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fb {

namespace {
void show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void ItemGiftCodeInfo::Init(const std::string& icon, const std::string& bg, int value) {
    if (UiImage* b = imgBg.get()) b->sprite = bg;
    if (UiImage* i = imgItem.get()) {
        i->sprite = icon;
        i->setNativeSize();
    }
    if (Text* t = txtValue.get()) {
        t->text = "+" + std::to_string(value);
        t->object().setActive(value > 0);
    }
}

// Activation turns both glows off, so a glow set by SetData lasts only if the slot is activated
// before that call.
void ItemCollectInfo::onActivated() {
    show(effRare, false);
    show(effLeg, false);
}

void ItemCollectInfo::SetData(const ItemInfo& item, const std::vector<std::string>& iconSlot) {
    isNull = false;
    // A rarity value of 2 takes iconSlot[1]. A value of 0, or one past the end of the list, leaves
    // the frame sprite as it was.
    int frame = static_cast<int>(item.typeItemDetail) - 1;
    if (UiImage* t = imgType.get()) {
        t->object().setActive(true);
        if (frame >= 0 && frame < static_cast<int>(iconSlot.size())) t->sprite = iconSlot[frame];
    }
    if (UiImage* i = imgIcon.get()) {
        i->object().setActive(true);
        i->sprite = item.icon;
    }
    // Only the address is kept, so the item has to outlive its use by this slot.
    itemInfo = &item;
    if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::pickItem);
    bool rare = item.typeItemDetail == TypeItemDetail::Rare;
    bool legendary = item.typeItemDetail == TypeItemDetail::Legendary;
    // The events are posted on every call, so showing the same rare item twice posts collector1
    // twice.
    if (rare) EventDispatcher::Instance().PostEvent(EventID::Quest, TypeQuest::collector1);
    if (legendary) EventDispatcher::Instance().PostEvent(EventID::Quest, TypeQuest::grandMaster1);
    show(effRare, rare);
    show(effLeg, legendary);
}

void ItemCollectInfo::SetEmty() {
    itemInfo = nullptr;
    isNull = true;
    if (UiImage* t = imgType.get()) t->object().setActive(false);
    if (UiImage* i = imgIcon.get()) i->object().setActive(false);
    show(effRare, false);
    show(effLeg, false);
}

}  // namespace fb
