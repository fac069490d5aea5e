// What the heroes' skeleton tests share: a generated skeleton loaded by name, the events of
// an animation, the bounding boxes open at a moment, and the check of every name a kit reads
// of its hero's figure.
#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonLoader.h"

namespace fb::hero_skeleton {

inline const std::string kSkeletons = std::string(FB_SOURCE_DIR) + "/content/skeletons";

// content/skeletons/<name>.json (null, and a failure, when it does not load).
inline std::shared_ptr<const SkeletonData> load(const std::string& name) {
    SkeletonLoadResult r = loadSkeletonFile(kSkeletons + "/" + name + ".json");
    EXPECT_TRUE(r) << name << ": " << r.error;
    return r.data;
}

// The names of `a`'s events in time order.
inline std::vector<std::string> eventNames(const SkeletonData& d, const Animation& a) {
    std::vector<std::string> out;
    for (const EventKey& e : a.events) out.push_back(d.events[size_t(e.event)].name);
    return out;
}

// The bounding boxes open `t` seconds into `animation`.
inline std::set<std::string> openBoxes(const std::shared_ptr<const SkeletonData>& d, const std::string& animation, float t) {
    Skeleton s(d);
    if (const Animation* a = d->findAnimation(animation)) a->apply(s, t, 1.0f, true);
    s.updateWorldTransform();
    std::set<std::string> out;
    for (const ActiveBoundingBox& b : s.activeBoundingBoxes()) out.insert(std::string(b.name));
    return out;
}

using Names = std::vector<std::string>;
// The events of every attack step that lunges: the lunge, the strike, the lunge's end, the
// step's end and the call of the next step.
inline const Names kStep = {"move", "start", "move_end", "end", "call"};

// An animation a kit plays, with the events it reads in time order.
struct AnimationRow {
    std::string name;
    Names events;
};

// Every name a kit reads of its hero's skeleton.
struct KitNames {
    std::string skeleton;             // content/skeletons/<skeleton>.json
    std::vector<AnimationRow> animations;
    Names bones;
    Names slots;
};

// Each animation is there, longer than 0.2 s, with exactly its events; each bone and slot is
// there, and so is every skin of SkinPlayer.
inline void expectKitNames(const KitNames& k) {
    auto d = load(k.skeleton);
    ASSERT_TRUE(d);
    for (const AnimationRow& row : k.animations) {
        const Animation* a = d->findAnimation(row.name);
        ASSERT_NE(a, nullptr) << row.name;
        EXPECT_GT(a->duration, 0.2f) << row.name;
        EXPECT_EQ(eventNames(*d, *a), row.events) << row.name;
    }
    for (const std::string& bone : k.bones) EXPECT_NE(d->findBone(bone), nullptr) << bone;
    for (const std::string& slot : k.slots) EXPECT_NE(d->findSlot(slot), nullptr) << slot;
    for (const char* skin : {"skin1", "Blaze", "ChaosEarth", "Emperor", "Heroic", "InternalFlame", "King", "Ragnarok", "Undea"})
        EXPECT_NE(d->findSkin(skin), nullptr) << skin;
}

}  // namespace fb::hero_skeleton
