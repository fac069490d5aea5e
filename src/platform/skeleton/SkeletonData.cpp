/*
 * Looks up parts of a skeleton description by linear search, by name or by slot index.
 */
#include "platform/skeleton/SkeletonData.h"

namespace fb {

namespace {

// Returns the first match or nullptr. The pointer goes into the vector, so it dies when that
// vector grows; code that must keep a reference while loading stores the index instead.
template <class T>
const T* findByName(const std::vector<T>& items, std::string_view name) {
    for (const T& item : items)
        if (item.name == name) return &item;
    return nullptr;
}

}  // namespace

// Searches this skin alone; the fallback to the default skin is in Skeleton::attachmentFor.
const Attachment* Skin::find(int slot, std::string_view name) const {
    for (const Entry& e : attachments)
        if (e.slot == slot && e.attachment.name == name) return &e.attachment;
    return nullptr;
}

const Color* Skin::findColor(int slot) const {
    for (const SlotColor& c : colors)
        if (c.slot == slot) return &c.color;
    return nullptr;
}

const BoneData* SkeletonData::findBone(std::string_view n) const { return findByName(bones, n); }
const SlotData* SkeletonData::findSlot(std::string_view n) const { return findByName(slots, n); }
const Skin* SkeletonData::findSkin(std::string_view n) const { return findByName(skins, n); }
const EventData* SkeletonData::findEvent(std::string_view n) const { return findByName(events, n); }
const Animation* SkeletonData::findAnimation(std::string_view n) const {
    return findByName(animations, n);
}

// A zero can also come from a known animation of no length, so use hasAnimation to tell them
// apart.
float SkeletonData::animationDuration(std::string_view n) const {
    const Animation* a = findAnimation(n);
    return a ? a->duration : 0.0f;
}

}  // namespace fb
