// The HUD pieces a hero skill lights up: the dark overlay behind a big skill and the
// attack-buff effect. The level's HUD installs one (the first one made takes the slot);
// without it the skills skip these steps.
#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

class SkillHud : public Component {
public:
    static SkillHud* Ins() { return ins().get(); }

    virtual void ShowDark(bool show) {}  // the HUD's dark overlay
    virtual void ShowBuff(bool show) {}  // the HUD's attack-buff effect

    void onCreated() override {
        if (!ins() || ins().get() == this) ins() = Ref<SkillHud>(this);
    }

private:
    static Ref<SkillHud>& ins() {
        static Ref<SkillHud> slot;
        return slot;
    }
};

}  // namespace fb
