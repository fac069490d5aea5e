/*
 * Fills a row with one slot per reward and then shows the popup, which PopupBase puts on the stack
 * and animates. It only presents the rewards; nothing here credits them, and Claim just closes.
 */
#include "menu/hub/RewardPopup.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/util/MenuWidgets.h"
#include "core/util/WidgetUtilities.h"
#include "menu/hub/DialogFrame.h"
#include "menu/hub/UiParticles.h"
#include "platform/scene/World.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fb {

void RewardPopup::Show(const std::string& title, const std::vector<ItemClameInfo>& rewards) {
    if (Text* t = txtTitle.get()) t->text = title;
    if (Object* r = row.get()) {
        while (r->childCount() > 0) world().destroy(*r->child(0));
        // Up to four slots at full size; more share the panel's width, smaller.
        const float n = static_cast<float>(rewards.size());
        // Three rewards keep the step of 150 and scale 1. Six get a step of 540 / 6 = 90 and a
        // scale of (90 - 10) / 130, about 0.62, so slots 80 wide with gaps of 10. The max avoids
        // dividing by zero for an empty list.
        const float step = std::min(150.0f, 540.0f / std::max(n, 1.0f)), k = std::min(1.0f, (step - 10.0f) / 130.0f);
        // Centres the slots on x = 260, the middle of the 520-wide row: six run from 35 to 485.
        const float x0 = 260.0f - step * 0.5f * (n - 1.0f);
        for (size_t i = 0; i < rewards.size(); ++i) {
            const ItemClameInfo& info = rewards[i];
            Vec2 c{x0 + step * static_cast<float>(i), 70};
            Object& slot = uiNode(*r, "Reward", c, {130 * k, 130 * k});
            slot.addComponent<UiImage>().sprite = info.bg;
            uiImage(slot, "Icon", {65 * k, 60 * k}, {86 * k, 86 * k}, info.icon);
            if (info.value > 0)
                uiText(slot, "Value", {65 * k, 112 * k}, {124 * k, 36 * k}, "+" + formatN0(info.value), 28 * k);
        }
    }
    object().setActive(true);
    if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::popupclame);
}

RewardPopup* findRewardPopup(World& world) {
    // A match by name without the component does not end the search; the next root is tried.
    for (Object* root : world.roots()) {
        Object* p = root->name() == "RewardPopup" ? root : root->findDescendant("RewardPopup");
        if (RewardPopup* popup = p ? p->getComponent<RewardPopup>() : nullptr) return popup;
    }
    return nullptr;
}

RewardPopup& buildRewardPopup(Object& parent) {
    DialogFrame f = makeDialogFrame(parent, "RewardPopup", "@dialog.reward", "", "@common.claim", "", {600, 400});
    RewardPopup& p = f.root->addComponent<RewardPopup>();
    p.content = f.content;
    // Relies on the frame naming its title object "Title"; the lookup is not checked for null.
    p.txtTitle = f.content->findChild("Title")->getComponent<Text>();
    // The reward row takes the message's place in the panel.
    f.message->object().setActive(false);
    UiParticles& sparkle = uiNode(*f.content, "Sparkle", {300, 180}, {10, 10}).addComponent<UiParticles>();
    sparkle.radius = 220.0f;
    sparkle.rate = 14.0f;
    p.row = &uiNode(*f.content, "Row", {300, 180}, {520, 140});
    RewardPopup* self = &p;
    f.yes->onClick.add([self, yes = f.yes] { Extension::AnimateBtn(*yes, [self] { self->Close(); }); });
    return p;
}

}  // namespace fb
