// fiveblades-gallery: renders every procedural sprite and sample scenes into PNG sheets,
// headless. Usage: fiveblades-gallery [output folder]   (default: ./gallery)
#include <filesystem>
#include <functional>
#include <string>

#include "core/art/GameArt.h"
#include "platform/draw/Renderer.h"
#include "SampleScene.h"

using namespace fb;

namespace {

// Draws one sheet as a single frame, then saves it and returns whether the save worked. The draw
// callback runs before this returns, so a lambda may capture the caller's locals by reference.
bool renderSheet(Window& window, Renderer& renderer, const std::filesystem::path& file,
                 const std::function<void(Painter&)>& draw, Color clear = {0.1f, 0.1f, 0.13f, 1}) {
    Painter& p = renderer.beginFrame(Camera2D{}, clear);
    draw(p);
    renderer.endFrame(false);
    bool ok = window.savePng(file.string());
    std::printf("%s %s (%d triangles)\n", ok ? "wrote" : "FAILED", file.c_str(), renderer.lastFrame().triangles);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    installGameArt();
    std::filesystem::path out = argc > 1 ? argv[1] : "gallery";
    // Also creates missing parent folders and accepts an existing one; an error throws before any
    // sheet is drawn.
    std::filesystem::create_directories(out);
    auto window = Window::headless(1280, 720);
    Renderer renderer(*window);
    bool ok = true;
    // &= does not short-circuit, so after a failed save the later sheets are still rendered, and
    // ok stays false.
    ok &= renderSheet(*window, renderer, out / "kit.png", gallery::drawKitSheet);
    // Pages count from 0 but file names from 1, so page 0 becomes sprites1.png.
    for (int page = 0; page < gallery::spritePageCount(); ++page)
        ok &= renderSheet(*window, renderer, out / ("sprites" + std::to_string(page + 1) + ".png"),
                          [&](Painter& p) { gallery::drawSpritePage(p, page); });
    ok &= renderSheet(*window, renderer, out / "scene_gameplay.png", gallery::drawGameplayScene);
    ok &= renderSheet(*window, renderer, out / "scene_menu.png", gallery::drawMenuScene);
    // One failed sheet is enough for exit code 1.
    return ok ? 0 : 1;
}
