/*
 * Keeps a row of background panels under the camera by moving the panel at one end to the other,
 * and runs a texture offset on an endless tween. Each late update shifts the whole strip by its
 * parallax share and then wraps panels; the panels take their sprite from the strip when they
 * draw.
 */
#include "level/arena/ParaModel.h"

#include "core/art/GameArt.h"
#include "platform/scene/World.h"

namespace fb {

void ParaModel::onStart() {
    layers.clear();
    for (size_t i = 0; i < object().childCount(); ++i) layers.emplace_back(object().child(i));
    leftIndex = 0;
    rightIndex = layers.empty() ? 0 : static_cast<int>(layers.size()) - 1;
    // A sprite chosen by an earlier SetBG is kept.
    if (!materialBG.empty() && sprite_.empty()) SetBG(0);
}

void ParaModel::onLateUpdate() {
    if (!cameraFollow || layers.empty()) return;
    float camX = cameraFollow->transform().position().x;
    Vec2 p = object().transform().localPosition();
    object().transform().setLocalPosition({camX * parallax, p.y});
    scroll(camX);
}

// Moves at most one panel per side in a call. With panels at -20, 0 and 20 and the default sizes,
// a camera at 11 passes 20 - 10, so the panel at -20 goes to 40 and the one at 0 becomes the left
// end. The indices step round the list in a ring, so the panels must start in left-to-right order.
void ParaModel::scroll(float followX) {
    const int last = static_cast<int>(layers.size()) - 1;
    float stripY = object().transform().position().y;
    auto x = [&](int i) { return layers[static_cast<size_t>(i)]->transform().position().x; };
    if (followX < x(leftIndex) + viewZone) {
        layers[static_cast<size_t>(rightIndex)]->transform().setPosition({x(leftIndex) - bgSize, stripY});
        leftIndex = rightIndex;
        rightIndex = rightIndex == 0 ? last : rightIndex - 1;
    }
    if (followX > x(rightIndex) - viewZone) {
        layers[static_cast<size_t>(leftIndex)]->transform().setPosition({x(rightIndex) + bgSize, stripY});
        rightIndex = leftIndex;
        leftIndex = leftIndex == last ? 0 : leftIndex + 1;
    }
}

void ParaModel::SetBG(int index) {
    Vec2 p = object().transform().localPosition();
    // Only set 0 uses offsetY. An index outside the list still moves the strip but leaves the
    // sprite as it was.
    object().transform().setLocalPosition({p.x, index == 0 ? offsetY : 0.0f});
    if (index >= 0 && index < static_cast<int>(materialBG.size())) sprite_ = materialBG[static_cast<size_t>(index)];
}

void BackgroundPanel::draw(Painter& p) {
    const ParaModel* strip = object().parent() ? object().parent()->getComponent<ParaModel>() : nullptr;
    if (!strip || strip->sprite().empty()) return;
    Vec2 at = object().transform().position();
    p.setSpace(Space::World);
    p.setLayer("Background");
    p.setOrder(order);
    Sprites::draw(strip->sprite(), p, {at.x - size.x * 0.5f, at.y, size.x, size.y});
}

void RepeatBG::onStart() {
    // Inverts the formula in the tween's callback, so with a sign of 1 or -1 the motion begins at
    // the offset already set: 0.3 with sign -1 gives 0.3, and back again.
    value_ = isHor ? -offset.x * sign : -offset.y * sign;
    float from = value_;
    tween_ = world().tweens()
                 .value(object(), from, from + 0.1f, timeMove,
                        [this](float v) {
                            value_ = v;
                            offset = isHor ? Vec2{-v * sign, 0} : Vec2{0, -v * sign};
                        })
                 .setEase(Ease::Linear)
                 .setLoops(-1, LoopType::Incremental);
    if (!isAutoPlay) Pause();
}

}  // namespace fb
