/*
 * Poses one instance of a shared skeleton description. The constructor copies bones and slots by
 * index and resolves the skin, then setup values flow into the live pose, which callers may change
 * before updateWorldTransform turns local values into world matrices. Bounding boxes read those
 * matrices, so they are as fresh as the last such call. Slot attachments point into the shared
 * data, which data_ keeps alive.
 */
#include "platform/skeleton/Skeleton.h"

#include <numeric>

namespace fb {

// The skin must be chosen before resolveSkin, and resolveSkin must run before the setup pose,
// which copies the colours and attachments it caches in the slots.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    skin_ = &data_->defaultSkin();
    bones_.resize(data_->bones.size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        bones_[i].data = &data_->bones[i];
        bones_[i].parent = data_->bones[i].parent;
    }
    slots_.resize(data_->slots.size());
    for (size_t i = 0; i < slots_.size(); ++i) slots_[i].data = &data_->slots[i];
    resolveSkin();
    setToSetupPose();
    updateWorldTransform();
}

// World matrices are left as they were, so call updateWorldTransform before reading them after a
// skin change.
bool Skeleton::setSkin(std::string_view name) {
    const Skin* skin = data_->findSkin(name);
    if (!skin) return false;
    skin_ = skin;
    resolveSkin();
    setToSetupPose();
    return true;
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (Bone& b : bones_) {
        b.x = b.data->x;
        b.y = b.data->y;
        b.rotation = b.data->rotation;
        b.scaleX = b.data->scaleX;
        b.scaleY = b.data->scaleY;
    }
}

void Skeleton::resolveSkin() {
    for (Slot& s : slots_) {
        // A colour comes from the current skin, then the default skin, then the slot's own data.
        const Color* skinColor = skin_->findColor(s.data->index);
        if (!skinColor) skinColor = data_->defaultSkin().findColor(s.data->index);
        s.setupColor = skinColor ? *skinColor : s.data->color;
        s.setupAttachment = s.data->attachment.empty()
                                ? nullptr
                                : attachmentFor(s.data->index, s.data->attachment);
    }
}

void Skeleton::setSlotsToSetupPose() {
    for (Slot& s : slots_) {
        s.color = s.setupColor;
        s.attachment = s.setupAttachment;
    }
    drawOrder_.resize(slots_.size());
    // Draws slots in index order again: three slots give 0, 1, 2.
    std::iota(drawOrder_.begin(), drawOrder_.end(), 0);
}

Affine Skeleton::rootTransform() const {
    return Affine::compose(position, flipX, 0.0f, {scaleX, scaleY});
}

void Skeleton::updateWorldTransform() {
    Affine root = rootTransform();
    // One forward pass is enough because parents precede children, so a parent's matrix is already
    // this pass's result.
    for (Bone& b : bones_) {
        Affine local = Affine::compose({b.x, b.y}, false, b.rotation, {b.scaleX, b.scaleY});
        b.world = (b.parent < 0 ? root : bones_[b.parent].world) * local;
    }
}

Bone* Skeleton::findBone(std::string_view name) {
    const BoneData* d = data_->findBone(name);
    return d ? &bones_[d->index] : nullptr;
}

Slot* Skeleton::findSlot(std::string_view name) {
    const SlotData* d = data_->findSlot(name);
    return d ? &slots_[d->index] : nullptr;
}

const Attachment* Skeleton::attachmentFor(int slot, std::string_view name) const {
    if (const Attachment* a = skin_->find(slot, name)) return a;
    // With the default skin active the search above already covered it.
    return skin_ == &data_->defaultSkin() ? nullptr : data_->defaultSkin().find(slot, name);
}

bool Skeleton::setAttachment(int slot, std::string_view name) {
    if (slot < 0 || slot >= int(slots_.size())) return false;
    if (name.empty()) {
        slots_[slot].attachment = nullptr;
        return true;
    }
    const Attachment* a = attachmentFor(slot, name);
    if (!a) return false;
    slots_[slot].attachment = a;
    return true;
}

std::vector<ActiveBoundingBox> Skeleton::activeBoundingBoxes() const {
    std::vector<ActiveBoundingBox> out;
    activeBoundingBoxes(out);
    return out;
}

void Skeleton::activeBoundingBoxes(std::vector<ActiveBoundingBox>& out) const {
    // The two names in a box are views into the shared skeleton data, so a result must not outlive
    // it.
    out.clear();
    for (const Slot& s : slots_) {
        if (!s.attachment || s.attachment->type != AttachmentType::BoundingBox) continue;
        const Affine& world = bones_[s.data->bone].world;
        ActiveBoundingBox box{s.data->name, s.attachment->name, {}};
        box.polygon.reserve(s.attachment->polygon.size());
        for (Vec2 p : s.attachment->polygon) box.polygon.push_back(world.apply(p));
        out.push_back(std::move(box));
    }
}

}  // namespace fb
