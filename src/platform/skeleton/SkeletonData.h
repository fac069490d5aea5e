// The immutable description of one skeleton kind: bones, slots, skins, events and animations.
// Loaded once (SkeletonLoader.h) and shared by every Skeleton instance of that kind.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/skeleton/Animation.h"
#include "platform/skeleton/Attachment.h"

namespace fb {

struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1;                  // index of the parent bone, -1 for the root
    float length = 0.0f;              // along the bone's x axis; for tools and debug drawing
    float x = 0.0f, y = 0.0f;         // setup position in the parent's frame
    float rotation = 0.0f;            // setup rotation, degrees counter-clockwise
    float scaleX = 1.0f, scaleY = 1.0f;
};

struct SlotData {
    std::string name;
    int index = 0;                    // also the setup draw order
    int bone = 0;
    Color color{1, 1, 1, 1};          // setup tint, multiplied into every part
    std::string attachment;           // setup attachment name, empty for none
};

// Attachments by (slot, name), and optional setup colour overrides by slot.
struct Skin {
    struct Entry {
        int slot = 0;
        Attachment attachment;
    };
    struct SlotColor {
        int slot = 0;
        Color color;
    };
    std::string name;
    std::vector<Entry> attachments;
    std::vector<SlotColor> colors;

    const Attachment* find(int slot, std::string_view name) const;
    const Color* findColor(int slot) const;
};

struct EventData {
    std::string name;
    int intValue = 0;                 // defaults, a key may override them
    float floatValue = 0.0f;
    std::string stringValue;
};

class SkeletonData {
public:
    std::string name;
    float scale = 1.0f;               // suggested skeleton scale (authoring units -> world units)
    std::vector<BoneData> bones;      // parents always come before their children
    std::vector<SlotData> slots;      // in setup draw order
    std::vector<Skin> skins;          // skins[0] is "default"; other skins fall back to it
    std::vector<EventData> events;
    std::vector<Animation> animations;

    const BoneData* findBone(std::string_view name) const;
    const SlotData* findSlot(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;
    const EventData* findEvent(std::string_view name) const;
    const Animation* findAnimation(std::string_view name) const;
    const Skin& defaultSkin() const { return skins.front(); }

    bool hasAnimation(std::string_view name) const { return findAnimation(name) != nullptr; }
    // Seconds of one cycle; 0 for an unknown name.
    float animationDuration(std::string_view name) const;
};

}  // namespace fb
