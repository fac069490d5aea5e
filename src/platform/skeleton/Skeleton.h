// One posed instance of a SkeletonData: local and world bone transforms, slot state, skin,
// and where the whole figure stands in the world.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Affine.h"
#include "platform/base/Math.h"
#include "platform/skeleton/SkeletonData.h"

namespace fb {

struct Bone {
    const BoneData* data = nullptr;
    int parent = -1;
    float x = 0.0f, y = 0.0f;         // local pose, in the parent's frame
    float rotation = 0.0f;            // degrees
    float scaleX = 1.0f, scaleY = 1.0f;
    Affine world;                     // bone frame -> world, valid after updateWorldTransform
};

struct Slot {
    const SlotData* data = nullptr;
    Color setupColor{1, 1, 1, 1};     // the slot's setup colour under the current skin
    Color color{1, 1, 1, 1};
    const Attachment* setupAttachment = nullptr;  // under the current skin
    const Attachment* attachment = nullptr;
};

// A bounding box that is attached right now, in world space.
struct ActiveBoundingBox {
    std::string_view slot;
    std::string_view name;            // the attachment's name: what physics keys colliders by
    std::vector<Vec2> polygon;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

    // Placement of the root bone's parent frame.
    Vec2 position;
    bool flipX = false;               // mirror in x around the position
    float scaleX = 1.0f, scaleY = 1.0f;
    Color color{1, 1, 1, 1};          // multiplied into every slot; alpha fades the whole figure
    bool visible = true;

    // Skins. setSkin resets to the setup pose; false (and no change) for an unknown name.
    bool setSkin(std::string_view name);
    const Skin& skin() const { return *skin_; }

    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();       // colours, attachments and draw order
    void updateWorldTransform();
    Affine rootTransform() const;

    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }
    std::vector<int>& drawOrder() { return drawOrder_; }
    const std::vector<int>& drawOrder() const { return drawOrder_; }
    Bone* findBone(std::string_view name);
    Slot* findSlot(std::string_view name);

    // The current skin's attachment, else the default skin's; nullptr when neither has it.
    const Attachment* attachmentFor(int slot, std::string_view name) const;
    // Shows `name` on the slot (empty hides). False when the name is unknown for that slot.
    bool setAttachment(int slot, std::string_view name);

    // Bounding boxes attached now, after updateWorldTransform.
    std::vector<ActiveBoundingBox> activeBoundingBoxes() const;
    void activeBoundingBoxes(std::vector<ActiveBoundingBox>& out) const;

private:
    std::shared_ptr<const SkeletonData> data_;
    const Skin* skin_ = nullptr;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<int> drawOrder_;

    void resolveSkin();               // setup colours and attachments under skin_
};

}  // namespace fb
