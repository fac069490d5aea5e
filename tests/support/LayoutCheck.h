// The layout rules every panel's picture test checks: each shown text, as it is drawn (its
// ink box: the measured text placed in its rect by its alignment), overlaps no other shown
// text and stays inside its panel (textLayoutIsClean), and fits its own rect
// (textsFitTheirBoxes). Texts are measured with the UI text cache, so call them after the
// picture was rendered (setUiTextCache with the renderer's cache).
//
//   shot("gameover");
//   EXPECT_TRUE(textLayoutIsClean(*panel, {"Title"}));
//   EXPECT_TRUE(textsFitTheirBoxes(*panel));
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace fb::test {

struct TextBox {
    std::string name;  // the text's object
    std::string text;
    Rect screen;       // the ink box in screen pixels
};

// The ink box of `t` in screen pixels.
inline Rect inkBox(const Text& t) {
    RectTransform* rt = t.rectTransform();
    if (!rt) return {};
    const Rect r = rt->rect();
    Vec2 size = t.preferredSize();
    const float k = t.fontSize > 0 ? t.resolvedFontSize() / t.fontSize : 1.0f;
    size = {size.x * k, size.y * k};
    if (t.wrap) size.x = std::min(size.x, r.w);
    float x = r.x, y = r.y;
    if (t.align == Align::Center) x += (r.w - size.x) * 0.5f;
    if (t.align == Align::Right) x += r.w - size.x;
    if (t.valign == VAlign::Middle) y += (r.h - size.y) * 0.5f;
    if (t.valign == VAlign::Bottom) y += r.h - size.y;
    const Affine m = rt->toScreen();
    const Vec2 a = m.apply({x, y}), b = m.apply({x + size.x, y + size.y});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Every shown, non-empty text under `panel` (the panel itself included).
inline std::vector<TextBox> shownTextBoxes(const Object& panel) {
    std::vector<TextBox> out;
    std::vector<const Object*> stack{&panel};
    while (!stack.empty()) {
        const Object* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy()) continue;
        if (const Text* t = o->getComponent<Text>(); t && t->enabled() && !t->text.empty() && t->color.a > 0.01f)
            out.push_back({o->name(), t->text, inkBox(*t)});
        for (size_t i = 0; i < o->childCount(); ++i) stack.push_back(o->child(i));
    }
    return out;
}

// No shown text overlaps another by more than `tolerance` pixels both ways, and none
// reaches more than `tolerance` pixels out of `panel`'s rect, except the texts named in
// `onEdge` (a title on a ribbon that straddles the panel's top edge, by design).
inline ::testing::AssertionResult textLayoutIsClean(const Object& panel, std::vector<std::string> onEdge = {},
                                                    float tolerance = 1.0f) {
    const RectTransform* prt = panel.getComponent<RectTransform>();
    if (!prt) return ::testing::AssertionFailure() << panel.name() << " has no rect";
    const Rect bounds = prt->screenBounds();
    const std::vector<TextBox> boxes = shownTextBoxes(panel);
    std::ostringstream faults;
    auto quote = [](const TextBox& b) { return b.name + " \"" + b.text + "\""; };
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Rect& a = boxes[i].screen;
        const bool edge = std::find(onEdge.begin(), onEdge.end(), boxes[i].name) != onEdge.end();
        if (!edge && (a.x < bounds.x - tolerance || a.y < bounds.y - tolerance || a.x + a.w > bounds.x + bounds.w + tolerance ||
            a.y + a.h > bounds.y + bounds.h + tolerance))
            faults << "\n  " << quote(boxes[i]) << " leaves " << panel.name();
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Rect& b = boxes[j].screen;
            const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
            const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
            if (w > tolerance && h > tolerance) faults << "\n  " << quote(boxes[i]) << " overlaps " << quote(boxes[j]);
        }
    }
    if (faults.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << panel.name() << ":" << faults.str();
}

// Every shown text of `root` fits its rect at the size it is drawn with (best fit may
// shrink it only down to its smallest size; past that it would spill). A wrapped text
// needs only the height.
inline ::testing::AssertionResult textsFitTheirBoxes(const Object& root) {
    std::ostringstream faults;
    std::vector<const Object*> stack{&root};
    while (!stack.empty()) {
        const Object* o = stack.back();
        stack.pop_back();
        for (size_t i = 0; i < o->childCount(); ++i) stack.push_back(o->child(i));
        const Text* t = o->getComponent<Text>();
        if (!t || !o->activeInHierarchy() || t->text.empty() || !t->rectTransform()) continue;
        const Rect box = t->rectTransform()->rect();
        Vec2 need = t->preferredSize();
        const float k = t->fontSize > 0 ? t->resolvedFontSize() / t->fontSize : 1.0f;
        need = {need.x * k, need.y * k};
        if ((!t->wrap && need.x > box.w + 1.0f) || need.y > box.h + 1.0f)
            faults << "\n  " << o->name() << " \"" << t->text << "\" needs " << need.x << "x" << need.y << " in " << box.w
                   << "x" << box.h;
    }
    if (faults.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << root.name() << ":" << faults.str();
}

}  // namespace fb::test
