// The crowded scene the frame benchmarks draw: 60 animated fighters, five looping emitters
// of 60 particles, a HUD of bars, skill buttons, texts and booster icons.
#pragma once
#include <string>

#include "core/art/GameArt.h"
#include "core/art/ParticlePresets.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fb {

// Fills a world with a fixed load whose positions, moves and texts come from constants and loop
// indices. HUD parts go through hudBox, which anchors a child at its parent's {0, 0} corner and
// returns it so that the caller can add an image, text or button. The art is installed before the
// first object is made, and stepping the world is left to the caller.
inline Object& hudBox(World& w, Object& parent, Vec2 pos, Vec2 size) {
    Object& o = createUiObject(w, "hud", &parent);
    auto* rt = o.getComponent<RectTransform>();
    rt->setAnchor({0, 0});
    rt->pivot = {0, 0};
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return o;
}

// The scene: fighters in a crowd, five looping emitters of 60 particles, a HUD.
inline void buildFrameScene(World& w) {
    installGameArt();
    const char* moves[] = {"idle", "run", "attack1", "attack2", "attack3", "jump_air"};
    for (int i = 0; i < 60; ++i) {
        Object& o = w.createObject("fighter");
        // Twenty to a row, three rows: i = 25 is column 5 of row 1, at {-5.25, -1.3}.
        o.transform().setPosition({-11.0f + (i % 20) * 1.15f, -3.5f + (i / 20) * 2.2f});
        o.transform().setFlipped(i % 2 == 1);
        auto& fig = o.addComponent<SkeletonAnimation>();
        fig.load("skeletons/swordsman", i % 3 == 0 ? "crimson" : "default");
        // Moves repeat every six figures and skins every three, so the crimson ones only play idle
        // or attack2.
        fig.setAnimation(0, moves[i % 6], true);
    }
    for (int i = 0; i < 5; ++i) {
        ParticleSettings s = i % 2 ? particles::glow() : particles::sparks();
        s.looping = true;
        // Set over the preset's own values, so sparks and glow emitters share one cap and rate.
        s.maxParticles = 60;
        s.rate = 120.0f;
        Object& o = w.createObject("particles");
        o.transform().setPosition({-8.0f + i * 4.0f, 0.0f});
        o.addComponent<ParticleSystem>(s).play();
    }
    Object& canvas = w.createObject("hud");
    canvas.addComponent<Canvas>();
    canvas.addComponent<RectTransform>();
    Object& hp = hudBox(w, canvas, {30, 24}, {420, 36});
    hp.addComponent<UiImage>().color = {0.8f, 0.1f, 0.15f, 1};
    for (int i = 0; i < 9; ++i) {
        // A 3 by 3 grid: i = 5 lands at {1120, 450}. The 110-wide boxes leave gaps of 20 across
        // and 10 between rows.
        Object& b = hudBox(w, canvas, {860.0f + (i % 3) * 130.0f, 330.0f + (i / 3) * 120.0f}, {110, 110});
        b.addComponent<UiImage>().sprite = i % 2 ? "button_blue" : "button_orange";
        b.addComponent<Button>();
        // A child of the button, so {0, 30} counts from the button's corner.
        Object& label = hudBox(w, b, {0, 30}, {110, 50});
        label.addComponent<Text>().text = "Skill " + std::to_string(i + 1);
    }
    for (int i = 0; i < 6; ++i) {
        Object& t = hudBox(w, canvas, {520, 24.0f + i * 40.0f}, {300, 36});
        auto& text = t.addComponent<Text>();
        text.text = "Wave <color=#ffd040ff>" + std::to_string(i + 3) + "</color> combo x" + std::to_string(i * 7);
        text.bold = true;
    }
    for (int i = 0; i < 4; ++i) hudBox(w, canvas, {30.0f + i * 90.0f, 620}, {80, 80}).addComponent<UiImage>().sprite = "booster_" + std::to_string(i);
}

}  // namespace fb
