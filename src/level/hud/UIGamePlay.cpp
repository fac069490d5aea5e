/*
 * Updates the level HUD on request and runs the short animations that belong to it. A combo hit
 * raises the counter and restarts a time window; when that runs out, the counter slides away and
 * goes back to zero. Damage numbers and critical marks are borrowed from the world's pool,
 * animated by tweens and recycled when their fade completes, so whatever a tween changed has to be
 * put back before the object is seen again.
 */
#include "level/hud/UIGamePlay.h"

#include <cmath>

#include "core/flow/Config.h"
#include "data/hero/DataControl.h"
#include "level/spawner/PrefabControl.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/WorldText.h"

namespace fb {

// Halves round away from zero, so 12.5 gives "-13"; a value below 0.5 gives "-0".
std::string damageText(float value) { return "-" + std::to_string(std::lround(value)); }

void UIGamePlay::onStart() {
    DataControl* dc = DataControl::Ins();
    if (imgX2Coin) imgX2Coin->setActive(dc && dc->GetDoubleCoin());
    if (imgX2Exp) imgX2Exp->setActive(dc && dc->GetDoubleExp());
}

void UIGamePlay::UpdateHero(const std::string& icon, const std::string& nameHero) {
    if (imgHero) imgHero->sprite = icon;
    if (txtHero) txtHero->text = nameHero;
}

void UIGamePlay::UpdateHp(float hp, float maxHp) {
    // A maximum of zero or less shows an empty bar instead of dividing by it; hit points outside
    // the range are clamped to an empty or full bar.
    if (imgHp) imgHp->fillAmount = maxHp > 0 ? std::clamp(hp / maxHp, 0.0f, 1.0f) : 0.0f;
}

void UIGamePlay::setComboX(float x) {
    if (!comboHit) return;
    if (auto* rt = comboHit->getComponent<RectTransform>()) rt->anchoredPosition.x = x;
}

void UIGamePlay::UpdateComboHit() {
    // Dropping the earlier call leaves one timer, so the combo ends 2 s after the latest hit, not
    // after the first.
    comboEnd_.cancel();
    comboEnd_ = invoke(kComboWindow, [this] { EndCombo(); });
    ++countComboHit_;
    totalComboHit_ = std::max(totalComboHit_, countComboHit_);
    if (txtComboHit) txtComboHit->text = std::to_string(countComboHit_);
    if (!comboHit) return;
    Tweens& tw = world().tweens();
    // A punch already running is left to finish, so rapid hits do not pile up scale changes.
    if (!tw.isTweening(&comboHit->transform())) tw.punchScale(comboHit->transform(), {1.1f, 1.1f}, 0.2f, 2, 1.0f);
    setComboX(kComboShownX);
}

void UIGamePlay::EndCombo() {
    if (!comboHit) {
        countComboHit_ = 0;
        return;
    }
    Tweens& tw = world().tweens();
    tw.kill(&comboHit->transform());
    auto* rt = comboHit->getComponent<RectTransform>();
    if (!rt) {
        countComboHit_ = 0;
        return;
    }
    tw.floatTo(
          *comboHit, rt, [rt] { return rt->anchoredPosition.x; }, [rt](float x) { rt->anchoredPosition.x = x; },
          kComboHiddenX, 0.3f)
        .onComplete([this] { countComboHit_ = 0; });
}

void UIGamePlay::EffectLoseHp(float value, Vec2 pos, bool isCrit, bool isPlayer) {
    PrefabControl* p = PrefabControl::Ins();
    // The player's template wins over the critical one, yet a critical hit on the player still
    // gets the punch and the mark below.
    const Template* t = !p ? nullptr : isPlayer ? p->txtLoseHpPlayer : isCrit ? p->txtCrit : p->txttLoseHp;
    if (!t) return;
    World& w = world();
    Object& o = w.pool().spawn(*t, pos);
    Tweens& tw = w.tweens();
    tw.kill(&o.transform());
    WorldText* text = o.getComponent<WorldText>();
    if (isCrit) {
        tw.punchScale(o.transform(), {0.15f, 0.15f}, 0.5f, 2, 1.0f);
        Crit(pos);
    }
    if (text) {
        // A pooled text may come back faded out by its last use, so old tweens are stopped and
        // full alpha restored first.
        tw.kill(text);
        text->setAlpha(1);
        text->text = damageText(value);
    }
    Ref<Object> handle(&o);
    tw.move(o.transform(), {0, 0.3f}, 1.3f).setRelative();
    if (!text) return;
    // The fade ends at 0.6 + 1.0 = 1.6 s, after the 1.3 s rise, and only then is the object
    // recycled.
    fadeTo(*text, 0, 1.0f).setDelay(0.6f).onComplete([handle] {
        if (Object* obj = handle.get()) obj->world().pool().recycle(*obj);
    });
}

void UIGamePlay::Crit(Vec2 pos) {
    // One mark at a time: further critical hits are ignored until it has gone, 0.2 s of hold plus
    // 0.4 s of fade. The branch without a template waits the same 0.6 s.
    if (isCritting) return;
    isCritting = true;
    PrefabControl* p = PrefabControl::Ins();
    if (!p || !p->imgCrit) {
        invoke(0.6f, [this] { isCritting = false; });
        return;
    }
    World& w = world();
    Object& o = w.pool().spawn(*p->imgCrit, pos);
    Ref<Object> handle(&o);
    w.tweens().punchScale(o.transform(), {1.1f, 1.1f}, 0.2f, 2, 1.0f);
    invoke(0.2f, [this, handle] {
        Object* obj = handle.get();
        WorldText* mark = obj ? obj->getComponentInChildren<WorldText>() : nullptr;
        auto done = [this, handle] {
            if (Object* o2 = handle.get()) {
                // Puts back the colour before recycling, since the fade worked on this same text.
                if (auto* m = o2->getComponentInChildren<WorldText>()) m->color = Config::colorNormal;
                o2->world().pool().recycle(*o2);
            }
            isCritting = false;
        };
        if (mark) fadeTo(*mark, 0, 0.4f).onComplete(done);
        else invoke(0.4f, done);
    });
}

}  // namespace fb
