// The cooldown overlay of one skill or dash button: a radial fill over the button that
// empties in the cooldown's length. It only shows the cooldown; the hero enforces it.
// The on-screen control is addressed by this object's name ("Skill1", "Dash").
#pragma once
#include <string>
#include <string_view>

#include "core/events/UpdateManager.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fb {

class ButtonCooldown : public OverridableTicker1 {
public:
    Ref<UiImage> imgCoolDown;  // radial fill laid over the button
    Ref<Text> txtCoolDown;     // whole seconds left, shown while cooling (optional)
    std::string btnSkill;      // the control's name; empty: this object's name
    float step = 0;            // fill lost per second
    bool isCoolDown = false;
    float timeCoolDown = 0;    // seconds left

    const std::string& controlName() const;
    // Shows `imgBtn` (when given) as the button's pictures, enables or disables the
    // control, clears the cooldown.
    void InitButton(bool isLock, std::string_view imgBtn);
    void ClearCoolDown();
    void StartCoolDown(float valueTime);
    void UpdateMe1() override;

    void onActivated() override { Register(); }
    void onDeactivated() override { UnRegister(); }

private:
    void showSecondsLeft();
};

}  // namespace fb
