/*
 * Samples key-framed timelines and blends the result into a skeleton's local pose. A bone or
 * colour timeline is read by finding the key at or before the time and interpolating to the
 * following one, and the sample is then mixed with whatever value the bone or slot already holds.
 * The result therefore depends on the order in which animations are applied. Attachment and
 * draw-order keys switch instead of blending, and events are only collected here, for the caller
 * to send.
 */
#include "platform/skeleton/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/skeleton/Skeleton.h"

namespace fb {

namespace {

// Index of the last key at or before `time` (0 when time is before the first key).
template <class Key>
size_t keyBefore(const std::vector<Key>& keys, float time) {
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Key& k) { return t < k.time; });
    // upper_bound lands past keys of equal time, so of duplicates the last one wins. The keys must
    // be sorted, and an empty list also gives 0, so callers rule that out first.
    return it == keys.begin() ? 0 : size_t(it - keys.begin()) - 1;
}

// Fraction of the way from keys[i] to keys[i + 1], shaped by keys[i]'s curve.
template <class Key>
float keyFraction(const std::vector<Key>& keys, size_t i, float time) {
    const Key& a = keys[i];
    const Key& b = keys[i + 1];
    float span = b.time - a.time;
    // Two keys at the same time would divide by zero; such a pair counts as fully passed.
    float t = span > 0.0f ? (time - a.time) / span : 1.0f;
    return sampleCurve(a.curve, t);
}

Vec2 sampleBone(const BoneTimeline& tl, float time) {
    size_t i = keyBefore(tl.keys, time);
    if (i + 1 >= tl.keys.size() || time <= tl.keys[i].time) return tl.keys[i].value;
    return lerp(tl.keys[i].value, tl.keys[i + 1].value, keyFraction(tl.keys, i, time));
}

Color sampleColor(const ColorTimeline& tl, float time) {
    size_t i = keyBefore(tl.keys, time);
    if (i + 1 >= tl.keys.size() || time <= tl.keys[i].time) return tl.keys[i].color;
    return lerp(tl.keys[i].color, tl.keys[i + 1].color, keyFraction(tl.keys, i, time));
}

// Signed difference to `to` from `from` the short way round, in -180..180.
float angleDelta(float from, float to) {
    // From 170 to -170, d is -340, floor(-160 / 360) is -1, and the result is 20 instead of nearly
    // a full turn back.
    float d = to - from;
    return d - 360.0f * std::floor((d + 180.0f) / 360.0f);
}

void applyBone(const BoneTimeline& tl, Bone& bone, float time, float alpha) {
    if (tl.keys.empty()) return;
    Vec2 v = sampleBone(tl, time);
    const BoneData& setup = *bone.data;
    switch (tl.property) {
        case BoneProperty::Rotate:
            bone.rotation += angleDelta(bone.rotation, setup.rotation + v.x) * alpha;
            break;
        case BoneProperty::Translate:
            bone.x = lerp(bone.x, setup.x + v.x, alpha);
            bone.y = lerp(bone.y, setup.y + v.y, alpha);
            break;
        case BoneProperty::Scale:
            bone.scaleX = lerp(bone.scaleX, setup.scaleX * v.x, alpha);
            bone.scaleY = lerp(bone.scaleY, setup.scaleY * v.y, alpha);
            break;
    }
}

}  // namespace

void Animation::apply(Skeleton& skeleton, float time, float alpha, bool discrete,
                      const std::vector<bool>* hold, float holdAlpha) const {
    auto alphaFor = [&](size_t timeline) {
        return hold && timeline < hold->size() && (*hold)[timeline] ? holdAlpha : alpha;
    };
    auto& bonesNow = skeleton.bones();
    for (size_t i = 0; i < bones.size(); ++i)
        applyBone(bones[i], bonesNow[bones[i].bone], time, alphaFor(i));

    auto& slotsNow = skeleton.slots();
    for (size_t i = 0; i < colors.size(); ++i) {
        const ColorTimeline& tl = colors[i];
        if (tl.keys.empty()) continue;
        Slot& slot = slotsNow[tl.slot];
        // Colour timelines are numbered after all the bones, the same layout in which
        // AnimationState::setCurrent() fills the hold flags.
        slot.color = lerp(slot.color, sampleColor(tl, time), alphaFor(bones.size() + i));
    }

    if (!discrete) return;
    for (const AttachmentTimeline& tl : attachments) {
        // Before the first key the slot keeps the attachment it already has.
        if (tl.keys.empty() || time < tl.keys.front().time) continue;
        skeleton.setAttachment(tl.slot, tl.keys[keyBefore(tl.keys, time)].name);
    }
    if (!drawOrder.empty() && time >= drawOrder.front().time) {
        const DrawOrderKey& key = drawOrder[keyBefore(drawOrder, time)];
        auto& order = skeleton.drawOrder();
        if (key.order.empty()) {
            for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
        } else {
            order = key.order;
        }
    }
}

void Animation::collectEvents(float lastTime, float now, std::vector<const EventKey*>& out) const {
    for (const EventKey& e : events) {
        // The open lower bound keeps an event from firing twice when one call's `now` becomes the
        // next call's `lastTime`.
        bool after = lastTime < 0.0f ? e.time >= 0.0f : e.time > lastTime;
        if (after && e.time <= now) out.push_back(&e);
    }
}

bool Animation::drives(const BoneTimeline& t) const {
    for (const BoneTimeline& b : bones)
        if (b.bone == t.bone && b.property == t.property) return true;
    return false;
}

bool Animation::drives(const ColorTimeline& t) const {
    for (const ColorTimeline& c : colors)
        if (c.slot == t.slot) return true;
    return false;
}

}  // namespace fb
