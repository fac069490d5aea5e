/*
 * Flattens a posed skeleton into a list of coloured shapes. It follows the draw order, so the list
 * comes out back to front, and it takes bone transforms as they stand.
 */
#include "platform/skeleton/SkeletonShapes.h"

namespace fb {

namespace {

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color tinted(Color c, Color tint, const ShapeTint& extra) {
    Color out = times(c, tint);
    // The flash colour borrows the current alpha, so blending leaves alpha alone. With flashAmount
    // 0.5 toward white, red 0.2 becomes 0.6.
    if (extra.flashAmount > 0.0f) out = lerp(out, extra.flash.withAlpha(out.a), extra.flashAmount);
    out.a *= extra.alpha;
    return out;
}

}  // namespace

void collectShapes(const Skeleton& skeleton, std::vector<DrawShape>& out, const ShapeTint& tint) {
    if (!skeleton.visible) return;
    const auto& slots = skeleton.slots();
    const auto& bones = skeleton.bones();
    for (int index : skeleton.drawOrder()) {
        const Slot& slot = slots[size_t(index)];
        const Attachment* a = slot.attachment;
        if (!a || a->type != AttachmentType::Shape) continue;
        Color base = times(skeleton.color, slot.color);
        // Every part colour is multiplied by this one, so zero alpha hides the whole slot.
        if (base.a <= 0.0f) continue;
        const Affine& bone = bones[size_t(slot.data->bone)].world;
        for (const ShapePart& part : a->parts) {
            DrawShape s;
            s.type = part.type;
            // Points into the attachment, which must outlive the list.
            s.part = &part;
            // The part is placed in the bone's frame first, then moved to the world.
            s.transform = bone * (part.rotation == 0.0f
                                      ? Affine::translation({part.x, part.y})
                                      : Affine::compose({part.x, part.y}, false, part.rotation, {1, 1}));
            s.fill = tinted(part.fill, base, tint);
            s.fill2 = tinted(part.fill2, base, tint);
            s.outline = tinted(part.outline, base, tint);
            s.glow = tinted(part.glow, base, tint);
            s.slot = slot.data->name;
            out.push_back(s);
        }
    }
}

}  // namespace fb
