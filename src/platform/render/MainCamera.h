// The camera the frame is drawn through: the first active camera rig of the world.
#pragma once
#include "platform/draw/Camera2D.h"
#include "platform/draw/Painter.h"

namespace fb {

class World;
class CameraRig;

CameraRig* findMainCamera(World& world);
// The main camera's view; the default view at the origin when there is no rig.
Camera2D mainCameraView(World& world);
// The enter and exit fades of the main camera, over everything else.
void drawCameraCover(World& world, Painter& painter);

}  // namespace fb
