/*
 * Takes the first camera rig found under an active root and derives from it the frame's view and a
 * black cover over the canvas.
 */
#include "platform/render/MainCamera.h"

#include "platform/camera/CameraRig.h"
#include "platform/scene/World.h"

namespace fb {

CameraRig* findMainCamera(World& world) {
    for (Object* root : world.roots()) {
        if (!root->activeSelf()) continue;
        if (auto* rig = root->getComponentInChildren<CameraRig>()) return rig;
    }
    return nullptr;
}

Camera2D mainCameraView(World& world) {
    Camera2D cam;
    if (CameraRig* rig = findMainCamera(world)) {
        CameraState s = rig->state();
        cam.centre = s.centre;
        cam.halfHeight = s.halfHeight;
    }
    return cam;
}

void drawCameraCover(World& world, Painter& p) {
    CameraRig* rig = findMainCamera(world);
    // With no rig or no cover, nothing is drawn and the painter's state stays untouched.
    if (!rig || rig->cover() <= 0.0f) return;
    PainterScope scope(p);
    p.setSpace(Space::Screen);
    p.setLayer("UI");
    p.setOrder(1 << 20);
    // The cover is the alpha, clamped so that 1.5 paints plain black.
    p.fillRect({0, 0, kCanvasWidth, kCanvasHeight}, Paint::solid({0, 0, 0, clamp01(rig->cover())}));
}

}  // namespace fb
