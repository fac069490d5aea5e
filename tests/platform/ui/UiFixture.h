// A world with one canvas, an Input and an event system, stepped a frame at a time.
#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiImage.h"

namespace fb::test {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        canvasObject.addComponent<Canvas>();
        canvasObject.addComponent<RectTransform>();
    }

    // A widget at a top-left corner and size, in canvas units.
    RectTransform& place(Object& o, Rect r) {
        auto* rt = o.getComponent<RectTransform>();
        rt->setAnchor({0, 0});
        rt->pivot = {0, 0};
        rt->anchoredPosition = {r.x, r.y};
        rt->sizeDelta = {r.w, r.h};
        return *rt;
    }
    Object& panel(std::string name, Rect r, Object* parent = nullptr) {
        Object& o = createUiObject(world, std::move(name), parent ? parent : &canvasObject);
        place(o, r);
        o.addComponent<UiImage>();
        return o;
    }
    Button& button(std::string name, Rect r, int* clicks, Object* parent = nullptr) {
        Object& o = panel(std::move(name), r, parent);
        Button& b = o.addComponent<Button>();
        if (clicks) b.onClick.add([clicks] { ++*clicks; });
        return b;
    }

    // One frame: input intake, pointer routing, world step.
    void frame(const std::function<void(Input&)>& intake = {}) {
        input.beginFrame();
        if (intake) intake(input);
        events.process(world, input);
        world.step(1.0f / 60.0f);
    }
    void tap(Vec2 at) {
        frame([&](Input& in) { in.pointerPress(at); });
        frame([&](Input& in) { in.pointerRelease(); });
    }

    World world;
    Input input;
    UiEvents events;
    Object& canvasObject = world.createObject("Canvas");
};

}  // namespace fb::test
