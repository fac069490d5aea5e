// fiveblades-animsheet: a contact sheet for tuning animations. Every animation becomes a
// row of frames spread over its duration (first row: the setup pose), drawn to a PNG.
//
//   fiveblades-animsheet <skeleton.json> <out.png> [--skin name] [--frames N] [--only anim] [--debug]
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "platform/draw/Renderer.h"
#include "platform/draw/Window.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonLoader.h"
#include "platform/skeleton/SkeletonRenderer.h"

using namespace fb;

// Loads the skeleton, sizes one camera view to the grid of cells, poses and draws a fresh skeleton
// in each cell, then saves the frame. Wrong usage returns 2, other reported failures 1.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string skin, only;
    int frames = 8;
    bool debug = false;
    std::vector<std::string> paths;
    // An option that needs a value but comes last is taken as a path, which makes the path count
    // wrong and leads to the usage text.
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--skin" && i + 1 < args.size()) skin = args[++i];
        else if (args[i] == "--frames" && i + 1 < args.size()) frames = std::max(1, std::stoi(args[++i]));
        else if (args[i] == "--only" && i + 1 < args.size()) only = args[++i];
        else if (args[i] == "--debug") debug = true;
        else paths.push_back(args[i]);
    }
    if (paths.size() != 2) {
        std::cerr << "usage: fiveblades-animsheet <skeleton.json> <out.png> [--skin name] [--frames N]"
                     " [--only anim] [--debug]\n";
        return 2;
    }
    SkeletonLoadResult loaded = loadSkeletonFile(paths[0]);
    if (!loaded) {
        std::cerr << loaded.error << "\n";
        return 1;
    }
    const SkeletonData& data = *loaded.data;
    // These pointers refer to animations inside the loaded data, which has to stay alive until the
    // row names are printed.
    std::vector<const Animation*> shown = {nullptr};  // nullptr: the setup pose
    for (const Animation& a : data.animations)
        if (only.empty() || a.name == only) shown.push_back(&a);
    // With --only the setup row goes too, so an empty list means that no animation matched.
    if (!only.empty()) shown.erase(shown.begin());
    if (shown.empty()) {
        std::cerr << "no animation \"" << only << "\"\n";
        return 1;
    }
    int rows = int(shown.size());

    // Cells of 2.6 x 2.6 world units for a figure about 1.8 tall (after the data's scale).
    const float cell = 2.6f;
    auto window = Window::headless(1920, 1080);
    Camera2D camera;
    // Takes the larger of the height of all rows and the height at which a 16:9 view is as wide as
    // all columns. For 8 frames and 3 rows that is 11.7 against 7.8, so halfHeight is 5.85.
    camera.halfHeight = std::max(rows * cell, frames * cell * 9.0f / 16.0f) * 0.5f;
    // Puts the left edge of the view at x -0.2 and the top edge at y 0.6; rows then run downwards
    // into negative y.
    camera.centre = {camera.halfWidth() - 0.2f, -camera.halfHeight + 0.6f};
    Renderer renderer(*window);
    Painter& painter = renderer.beginFrame(camera, Color::rgb255(236, 232, 222));
    painter.setSpace(Space::World);
    SkeletonRenderer drawer;
    drawer.showBones = drawer.showBoundingBoxes = debug;

    for (int row = 0; row < rows; ++row) {
        const Animation* anim = shown[size_t(row)];
        int columns = anim ? frames : 1;
        for (int col = 0; col < columns; ++col) {
            // A new skeleton and state for each cell, so nothing is carried over from the frame
            // before.
            Skeleton skeleton(loaded.data);
            if (!skin.empty() && !skeleton.setSkin(skin)) {
                std::cerr << "no skin \"" << skin << "\"\n";
                return 1;
            }
            skeleton.scaleX = skeleton.scaleY = data.scale;
            skeleton.position = {col * cell + cell * 0.5f, -(row + 1) * cell + 0.3f};
            AnimationState state(loaded.data);
            if (anim) {
                state.setAnimation(0, anim->name, false);
                // Frames include both ends: 8 frames of a 0.7 long animation lie 0.1 apart, from 0
                // to 0.7. A single frame shows the start and avoids dividing by zero.
                float t = frames > 1 ? anim->duration * float(col) / float(frames - 1) : 0.0f;
                state.update(t);
            }
            state.apply(skeleton);
            drawer.draw(painter, skeleton);
        }
    }
    renderer.endFrame(false);
    if (!window->savePng(paths[1])) {
        std::cerr << paths[1] << ": cannot write\n";
        return 1;
    }
    // Lists the rows from top to bottom, since no labels are drawn on the sheet here.
    std::cout << "rows:";
    for (const Animation* a : shown) std::cout << " " << (a ? a->name : "(setup)");
    std::cout << "\n";
    return 0;
}
