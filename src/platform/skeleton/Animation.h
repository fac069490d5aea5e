// One named animation: key frames for bones and slots, events and draw-order changes.
#pragma once
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/skeleton/Curve.h"

namespace fb {

class Skeleton;

enum class BoneProperty { Rotate, Translate, Scale };

// Rotate keys are degrees added to the setup rotation (value x only); translate keys are
// offsets added to the setup position; scale keys multiply the setup scale.
struct BoneKey {
    float time = 0.0f;
    Vec2 value;
    Curve curve;                      // from this key to the next
};

struct BoneTimeline {
    int bone = 0;
    BoneProperty property = BoneProperty::Rotate;
    std::vector<BoneKey> keys;        // sorted by time
};

struct ColorKey {
    float time = 0.0f;
    Color color;
    Curve curve;
};

struct ColorTimeline {
    int slot = 0;
    std::vector<ColorKey> keys;
};

struct AttachmentKey {
    float time = 0.0f;
    std::string name;                 // empty: show nothing
};

// Attachment switches; on a bounding-box slot these open and close hitbox windows.
struct AttachmentTimeline {
    int slot = 0;
    std::vector<AttachmentKey> keys;
};

struct DrawOrderKey {
    float time = 0.0f;
    std::vector<int> order;           // slot indices back to front; empty: setup order
};

struct EventKey {
    float time = 0.0f;
    int event = 0;                    // index into SkeletonData::events
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

class Animation {
public:
    std::string name;
    float duration = 0.0f;            // seconds of one cycle
    std::vector<BoneTimeline> bones;
    std::vector<ColorTimeline> colors;
    std::vector<AttachmentTimeline> attachments;
    std::vector<DrawOrderKey> drawOrder;
    std::vector<EventKey> events;     // sorted by time

    // Blends the skeleton's current local pose toward this animation at `time` by `alpha`.
    // Blended timelines are bones then colours, in order; when `hold` is given, those whose
    // entry is true use `holdAlpha` instead. Attachment and draw-order keys are not
    // blendable: they apply only when `discrete` is set.
    void apply(Skeleton& skeleton, float time, float alpha, bool discrete,
               const std::vector<bool>* hold = nullptr, float holdAlpha = 1.0f) const;

    // Appends the events with lastTime < time <= now (lastTime < 0 includes time 0).
    void collectEvents(float lastTime, float now, std::vector<const EventKey*>& out) const;

    // Whether a blended timeline of this animation drives the same property.
    bool drives(const BoneTimeline& t) const;
    bool drives(const ColorTimeline& t) const;
    int blendedTimelineCount() const { return int(bones.size() + colors.size()); }
};

}  // namespace fb
