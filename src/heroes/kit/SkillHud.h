// The HUD pieces a hero skill lights up: the two dark overlays behind big skills, the
// chain overlay and the attack-buff effect. The level installs one (the first one made
// takes the slot) and draws what it shows (level/hud/SkillOverlay); without it the
// skills skip these steps.
#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/SceneSlot.h"

namespace fb {

class SkillHud : public Component {
public:
    enum class Piece : int {
        dark = 0,   // the dark overlay (imgDark)
        dark2 = 1,  // the second dark overlay (imgDark2)
        xich = 2,   // the chain overlay (imgXich)
        buff = 3,   // the attack-buff effect (effectBuff)
    };
    static constexpr int kPieces = 4;

    static SkillHud* Ins() { return Slot::get(); }

    virtual void Show(Piece piece, bool show) { shown_[static_cast<int>(piece)] = show; }
    bool shown(Piece piece) const { return shown_[static_cast<int>(piece)]; }
    void ShowDark(bool show) { Show(Piece::dark, show); }
    void ShowDark2(bool show) { Show(Piece::dark2, show); }
    void ShowXich(bool show) { Show(Piece::xich, show); }
    void ShowBuff(bool show) { Show(Piece::buff, show); }

    void onCreated() override { Slot::claim(*this); }

private:
    bool shown_[kPieces] = {};
    using Slot = SceneSlot<SkillHud, SlotRule::firstLive>;
};

}  // namespace fb
