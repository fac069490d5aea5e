/*
 * Handles the two answers to the revive offer. Both record the choice here and in HeroLevel and
 * close the panel; accepting does so only after the reward callback reports success.
 */
#include "level/hud/UIMoreLive.h"

#include "heroes/player/HeroLevel.h"
#include "heroes/player/PlayerControl.h"
#include "level/hud/PopupControl.h"
#include "platform/scene/World.h"
#include "platform/ui/Selectable.h"
#include "services/ads/API.h"

namespace fb {

void UIMoreLive::onStart() {
    if (btnYes) btnYes->onClick.add([this] { OnClickYes(); });
    if (btnNo) btnNo->onClick.add([this] { OnClickNo(); });
}

void UIMoreLive::setRevied(bool revived) {
    isRevied = revived;
    if (HeroLevel* lv = HeroLevel::Ins()) lv->isRevied = revived;
}

void UIMoreLive::OnClickYes() {
    API* api = API::Instance();
    if (!api) return;
    api->ShowReward(Ref<Component>(this), [this](bool ok) {
        if (!ok) return;
        setRevied(true);
        object().setActive(false);
        // The float divisor matters: 50 / 100.0f gives 0.5, where whole-number division would give
        // 0.
        if (PlayerControl* hero = PlayerControl::Main()) hero->MoreLive(perHp / 100.0f);
    });
}

void UIMoreLive::OnClickNo() {
    setRevied(false);
    object().setActive(false);
    // Captures nothing and looks up PopupControl when it runs, so it does not depend on this
    // panel, which is already closed.
    auto openGameOver = [] {
        PopupControl* p = PopupControl::Ins();
        if (p && p->gameover) p->gameover->setActive(true);
    };
    if (API* api = API::Instance()) api->ShowFull(openGameOver);
    else openGameOver();
}

}  // namespace fb
