/*
 * Turns the frame's pointers, wheel and typing into calls on widgets. For each pointer, process()
 * handles down, movement and up in that order, with a Press remembering between frames which
 * components took the press, click and drag. Wheel and focused text input follow, and touch
 * buttons come last, so they see the scene as the handlers left it. Hit tests share one ordering,
 * topmost graphic first, built from the hierarchy and the canvas sorting orders.
 */
#include "platform/ui/UiEvents.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TouchButton.h"

namespace fb {

namespace {
// Graphics in drawing order (the scene renderer's hierarchy walk) with their canvas order.
struct Drawn {
    Graphic* graphic;
    int order;
};

void collect(Object& o, std::vector<Drawn>& graphics) {
    // An inactive object hides its whole subtree, so the walk stops here.
    if (!o.activeSelf()) return;
    for (auto& c : o.components()) {
        if (auto* g = dynamic_cast<Graphic*>(c.get())) {
            Canvas* canvas = g->rectTransform() ? g->rectTransform()->canvas() : nullptr;
            graphics.push_back({g, canvas ? canvas->sortingOrder : 0});
        }
    }
    for (size_t i = 0; i < o.childCount(); ++i) collect(*o.child(i), graphics);
}

std::vector<Drawn> topmostFirst(World& world) {
    std::vector<Drawn> all;
    for (Object* root : world.roots()) collect(*root, all);
    std::reverse(all.begin(), all.end());  // later drawn is on top
    // The sort must be stable to keep the later drawn graphic first within one order. Drawn as A
    // (0), B (1), C (0), the list reverses to C, B, A and sorts to B, C, A.
    std::stable_sort(all.begin(), all.end(), [](const Drawn& a, const Drawn& b) { return a.order > b.order; });
    return all;
}

Object* topmost(World& world, Vec2 at) {
    auto hits = raycastUi(world, at);
    return hits.empty() ? nullptr : hits.front().object;
}

PointerEvent event(int id, Vec2 at, Vec2 pressedAt, Vec2 delta = {}) { return {id, at, pressedAt, delta}; }
}  // namespace

const std::string& RaycastHit::tag() const { return object->tag(); }

std::vector<RaycastHit> raycastUi(World& world, Vec2 screen) {
    std::vector<RaycastHit> hits;
    for (const Drawn& d : topmostFirst(world))
        if (d.graphic->raycast(screen)) hits.push_back({&d.graphic->object(), d.graphic, d.order});
    return hits;
}

UiEvents& UiEvents::global() {
    static UiEvents events;
    return events;
}

InputField* UiEvents::focused() const { return dynamic_cast<InputField*>(focus_.get()); }

void UiEvents::focus(InputField* field) {
    InputField* old = focused();
    if (old == field) return;
    // The new field is stored before either field is told, so focused() already gives the new one
    // during both calls.
    focus_ = field;
    if (old) old->setFocused(false);
    if (field) field->setFocused(true);
}

void UiEvents::reset() {
    presses_.clear();
    holders_.clear();
    focus(nullptr);
}

void UiEvents::process(World& world, Input& input) {
    for (const Pointer& ptr : input.pointers()) {
        auto it = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.pointer == ptr.id; });
        if (ptr.down) {
            if (it == presses_.end()) {
                Press fresh;
                fresh.pointer = ptr.id;
                presses_.push_back(fresh);
                // Adding to the vector may move its elements, so the iterator is taken afresh.
                it = presses_.end() - 1;
            }
            // Starts at the press position, not the current one, so that pointerMoved() below
            // still sees movement made within this same frame.
            pointerDown(world, *it, ptr.pressPosition);
        }
        // A pointer with no recorded press, such as one only hovering or one whose press reset()
        // cleared, has nothing to drag or release.
        if (it == presses_.end()) continue;
        pointerMoved(*it, ptr.position, ptr.pressPosition);
        if (ptr.up) {
            pointerUp(world, *it, ptr.position, ptr.pressPosition);
            presses_.erase(it);
        }
    }
    // Presses whose pointer vanished (a reset) end where they are.
    std::erase_if(presses_, [&](const Press& p) { return !input.pointer(p.pointer); });

    if (input.wheel() != 0.0f)
        if (Component* c = findHandler<WheelHandler>(topmost(world, input.pointerPosition())))
            dynamic_cast<WheelHandler*>(c)->onWheel(input.wheel());

    // Typing goes to the focused field; a field that went away or ended its edit lets go.
    if (InputField* f = focused()) {
        if (f->isActiveAndEnabled()) f->takeInput(input);
        if (!f->isActiveAndEnabled() || !f->focused()) focus(nullptr);
    }
    // Set every frame after the focus has settled, so capture ends in the frame the field lets go.
    input.setTextCapture(focused() != nullptr);

    touchButtons(world, input);
}

void UiEvents::pointerDown(World& world, Press& p, Vec2 at) {
    Object* target = topmost(world, at);
    // Each kind of handler is searched for separately, so one touch can serve two widgets: a
    // button inside a scroll view takes the press and click, while the scroll view above it takes
    // the drag.
    p.press = findHandler<PointerPressHandler>(target);
    p.click = findHandler<ClickHandler>(target);
    p.drag = findHandler<DragHandler>(target);
    p.dragging = false;
    p.clickable = true;
    p.last = at;
    auto* field = dynamic_cast<InputField*>(findHandler<InputField>(target));
    // Pressing anywhere but on an interactable field takes the focus away from the current one.
    focus(field && field->isInteractable() ? field : nullptr);
    if (auto* h = dynamic_cast<PointerPressHandler*>(p.press.get())) h->onPointerDown(event(p.pointer, at, at));
}

void UiEvents::pointerMoved(Press& p, Vec2 at, Vec2 pressedAt) {
    // A pointer that stays put sends no drag events.
    if (at == p.last) return;
    auto* drag = dynamic_cast<DragHandler*>(p.drag.get());
    // Measured straight from the press point, so wandering about within the threshold never starts
    // a drag and the click survives.
    if (!p.dragging && drag && distance(at, pressedAt) >= dragThreshold) {
        p.dragging = true;
        p.clickable = false;
        drag->onBeginDrag(event(p.pointer, at, pressedAt));
    }
    // p.last also advances below the threshold, so the first drag event carries just the latest
    // step. With a threshold of 10, moving to 6 and then to 12 begins the drag with a delta of 6,
    // not 12.
    if (p.dragging && drag) drag->onDrag(event(p.pointer, at, pressedAt, at - p.last));
    p.last = at;
}

void UiEvents::pointerUp(World& world, Press& p, Vec2 at, Vec2 pressedAt) {
    if (auto* drag = dynamic_cast<DragHandler*>(p.drag.get()); drag && p.dragging)
        drag->onEndDrag(event(p.pointer, at, pressedAt));
    // Goes to the component that took the press, wherever the pointer is now, and comes before any
    // click.
    if (auto* h = dynamic_cast<PointerPressHandler*>(p.press.get())) h->onPointerUp(event(p.pointer, at, pressedAt));
    if (!p.clickable || !p.click) return;
    // Looked up again because the pointer may have left the widget or a handler may have changed
    // the scene. The check of p.click above keeps two nulls from matching.
    Component* releasedOn = findHandler<ClickHandler>(topmost(world, at));
    if (releasedOn == p.click.get()) dynamic_cast<ClickHandler*>(releasedOn)->onPointerClick(event(p.pointer, at, pressedAt));
}

void UiEvents::touchButtons(World& world, Input& input) {
    std::vector<TouchButton*> buttons = TouchButton::activeIn(world);
    // Which buttons a held pointer is on now (a finger may slide from one to the next). The
    // drawn graphics are only gathered while some pointer is held.
    // A pointer that went down and up inside this frame taps the button it went down on.
    std::vector<TouchButton*> pressed, tapped;
    std::vector<Drawn> drawn;
    const auto& pointers = input.pointers();
    auto touching = [](const Pointer& p) { return p.held || p.down; };
    if (!buttons.empty() && std::any_of(pointers.begin(), pointers.end(), touching)) drawn = topmostFirst(world);
    for (const Pointer& ptr : pointers) {
        if (!touching(ptr)) continue;
        // A held pointer counts where it is now, which lets it slide between buttons; one already
        // released counts where it went down.
        Vec2 at = ptr.held ? ptr.position : ptr.pressPosition;
        for (const Drawn& d : drawn) {
            if (!d.graphic->raycast(at)) continue;
            if (auto* b = dynamic_cast<TouchButton*>(findHandler<TouchButton>(&d.graphic->object())))
                if (b->isInteractable()) (ptr.held ? pressed : tapped).push_back(b);
            // Only the topmost graphic hit counts, so one that belongs to no button blocks the
            // buttons beneath it.
            break;
        }
    }
    auto has = [](const std::vector<TouchButton*>& list, TouchButton* b) {
        return std::find(list.begin(), list.end(), b) != list.end();
    };
    std::vector<Holder> now;
    for (TouchButton* b : buttons) {
        if (!b->isActiveAndEnabled()) continue;
        // Passed along with the name so that buttons sharing a name can hold and release it
        // separately.
        int index = static_cast<int>(b->serial() & 0x7fff);
        bool held = has(pressed, b);
        if (!held && has(tapped, b)) input.setButtonHeld(b->name(), ButtonSource::Touch, index, true);  // goes down...
        // Sent for buttons that are not held as well, which is what releases one the finger has
        // slid off.
        input.setButtonHeld(b->name(), ButtonSource::Touch, index, held);  // ...and up in the same frame
        if (held) now.push_back({b->name(), index});
    }
    // Buttons that went away while held let go.
    for (const Holder& h : holders_) {
        // Compared by the stored name and index, not by pointer, since the button itself may be
        // gone by now.
        bool still = std::any_of(now.begin(), now.end(), [&](const Holder& n) { return n.name == h.name && n.index == h.index; });
        if (!still) input.setButtonHeld(h.name, ButtonSource::Touch, h.index, false);
    }
    holders_ = std::move(now);
    // Read back from Input only after all the updates above, so buttons that share a name show the
    // same state.
    for (TouchButton* b : buttons)
        b->setState(input.buttonHeld(b->name()), input.buttonEnabled(b->name()), input.buttonPictures(b->name()));
}

}  // namespace fb
