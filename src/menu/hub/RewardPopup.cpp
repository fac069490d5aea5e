#include "menu/hub/RewardPopup.h"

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
        float step = 150.0f, x0 = 260.0f - step * 0.5f * (static_cast<float>(rewards.size()) - 1.0f);
        for (size_t i = 0; i < rewards.size(); ++i) {
            const ItemClameInfo& info = rewards[i];
            Vec2 c{x0 + step * static_cast<float>(i), 70};
            Object& slot = uiNode(*r, "Reward", c, {130, 130});
            slot.addComponent<UiImage>().sprite = info.bg;
            uiImage(slot, "Icon", {65, 60}, {86, 86}, info.icon);
            if (info.value > 0) uiText(slot, "Value", {65, 112}, {124, 36}, "+" + formatN0(info.value), 28);
        }
    }
    object().setActive(true);
    if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::popupclame);
}

RewardPopup* findRewardPopup(World& world) {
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
    p.txtTitle = f.content->findChild("Title")->getComponent<Text>();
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
