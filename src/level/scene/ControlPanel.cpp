#include "level/scene/ControlPanel.h"

#include <string>

#include "core/util/MenuWidgets.h"
#include "heroes/controls/InputControl.h"
#include "level/hud/ControlsFade.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchButton.h"
#include "platform/ui/UiImage.h"

namespace fb {

namespace {

constexpr int kSortingOrder = 3;  // below the fight's notices (4), the HUD (5) and its popups

// One round control named like the button it presses; its picture follows Input's
// pictures for that name.
Object& control(Object& panel, const char* name, Vec2 centre, float size, const char* sprite) {
    UiImage& img = uiImage(panel, name, centre, {size, size}, sprite);
    img.object().addComponent<TouchButton>();
    return img.object();
}

// A control with a cooldown overlay: a dark disc that empties as the cooldown runs, with
// the whole seconds left over it.
ButtonCooldown& cooled(Object& panel, const char* name, Vec2 centre, float size, const char* sprite) {
    Object& o = control(panel, name, centre, size, sprite);
    auto& cd = o.addComponent<ButtonCooldown>();
    UiImage& shade = uiImage(o, "imgCoolDown", {size * 0.5f, size * 0.5f}, {size * 0.92f, size * 0.92f}, "", {0, 0, 0, 0.6f});
    shade.cornerRadius = size;  // round: the cooldown empties as a disc
    shade.raycastTarget = false;
    shade.object().setActive(false);
    cd.imgCoolDown = Ref<UiImage>(&shade);
    Text& seconds = uiText(o, "txtCoolDown", {size * 0.5f, size * 0.5f}, {size, size * 0.5f}, "", size * 0.34f);
    seconds.raycastTarget = false;
    seconds.object().setActive(false);
    cd.txtCoolDown = Ref<Text>(&seconds);
    return cd;
}

}  // namespace

InputControl& buildControlPanel(World& world) {
    Object& canvas = world.createObject("CanvasControls");
    canvas.addComponent<Canvas>().sortingOrder = kSortingOrder;
    canvas.addComponent<RectTransform>();
    canvas.addComponent<ControlsFade>();
    Object& panel = uiFill(canvas, "InputControl");
    auto& input = panel.addComponent<InputControl>();

    control(panel, "MoveLeft", {110, 620}, 130, "ctrl_left");
    control(panel, "MoveRight", {265, 620}, 130, "ctrl_right");
    control(panel, "Attack", {1155, 615}, 150, "ctrl_attack");
    control(panel, "Jump", {1010, 655}, 100, "ctrl_jump");
    input.btnDash = Ref<ButtonCooldown>(&cooled(panel, "Dash", {1205, 465}, 100, "ctrl_dash"));
    const Vec2 skills[4] = {{870, 655}, {910, 540}, {995, 450}, {1100, 392}};
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Skill" + std::to_string(i + 1);
        input.btnSkills[i] = Ref<ButtonCooldown>(&cooled(panel, name.c_str(), skills[i], 88, "icon_lock"));
    }
    for (int i = 0; i < 3; ++i) {
        UiImage& booster = uiImage(panel, "booster" + std::to_string(i), {580.0f + i * 60, 670}, {52, 52}, "");
        booster.raycastTarget = false;
        booster.object().setActive(false);
        input.imgSkill[i] = Ref<UiImage>(&booster);
    }
    return input;
}

}  // namespace fb
