/*
 * Turns a JSON recipe into PNG bytes by painting it on a hidden window and cutting one square out
 * of the frame. The recipe's shape, colours and sprite name are checked before the window is made,
 * so a bad recipe costs no rendering. After that the order is paint, read back, crop, encode. Each
 * step that reports a failure ends in an empty string, with the reason in `error` when the caller
 * passed one.
 */
#include "services/moregames/MoregameIcons.h"

#include <nlohmann/json.hpp>

#include "core/art/GameArt.h"
#include "platform/draw/Camera2D.h"
#include "platform/draw/ImageCodec.h"
#include "platform/draw/Renderer.h"
#include "platform/draw/Window.h"

namespace fb {

namespace {

// The offscreen target is a fifth of the 1280×720 canvas, so a 640-unit square of the
// canvas is one icon's 128 pixels.
constexpr int kTargetWidth = 256, kTargetHeight = 144;
constexpr float kCanvasSquare = 640.0f;

bool colourOf(const nlohmann::json& j, const char* key, Color& out, std::string* error) {
    if (!j.contains(key) || !j[key].is_string()) {
        if (error) *error = std::string("no colour '") + key + "'";
        return false;
    }
    const std::string s = j[key].get<std::string>();
    if (!parseHexColor(s.c_str(), static_cast<int>(s.size()), out)) {
        if (error) *error = std::string("bad colour '") + key + "': " + s;
        return false;
    }
    return true;
}

}  // namespace

std::string paintMoregameIcon(std::string_view recipe, std::string* error) {
    // With exceptions turned off by the last argument, malformed text gives a discarded value,
    // which the next test catches together with valid JSON that is not an object.
    const nlohmann::json j = nlohmann::json::parse(recipe, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        if (error) *error = "not a JSON object";
        return {};
    }
    Color top, bottom, ring;
    if (!colourOf(j, "top", top, error) || !colourOf(j, "bottom", bottom, error) || !colourOf(j, "ring", ring, error))
        return {};
    installGameArt();
    const std::string sprite = j.value("sprite", std::string());
    if (!Sprites::has(sprite)) {
        if (error) *error = "no sprite '" + sprite + "'";
        return {};
    }

    auto window = Window::headless(kTargetWidth, kTargetHeight);
    if (!window) {
        if (error) *error = "no offscreen target";
        return {};
    }
    Renderer renderer(*window);
    Painter& p = renderer.beginFrame(Camera2D{}, {0, 0, 0, 1});
    const float s = kCanvasSquare;
    p.fillRect({0, 0, s, s}, Paint::vertical(0, s, top, bottom));
    // A glow behind the sprite: centred at (320, 268.8) with a radius of 230.4 units, about 46
    // pixels of the icon, fading from 45% ring colour to clear at its edge.
    p.fillCircle({s * 0.5f, s * 0.42f}, s * 0.36f, Paint::radial({s * 0.5f, s * 0.42f}, 0, s * 0.36f, ring.withAlpha(0.45f), ring.withAlpha(0.0f)));
    Sprites::draw(sprite, p, {s * 0.14f, s * 0.1f, s * 0.72f, s * 0.72f});
    // Drawn last, so the frame lies over the background, the glow and the sprite.
    p.strokeRoundRect({s * 0.025f, s * 0.025f, s * 0.95f, s * 0.95f}, s * 0.03f, s * 0.05f, Paint::solid(ring));
    renderer.endFrame(false);

    SDL_Surface* frame = window->readPixels();
    if (!frame) {
        if (error) *error = "cannot read the picture";
        return {};
    }
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kMoregameIconPixels, kMoregameIconPixels, 24, SDL_PIXELFORMAT_RGB24);
    // The painted square starts at the frame's origin, and 640 canvas units at 5 units a pixel are
    // these 128 pixels.
    SDL_Rect square{0, 0, kMoregameIconPixels, kMoregameIconPixels};
    std::string png;
    // `png` stays empty when the surface could not be made or the copy failed, and both surfaces
    // are still freed below.
    if (icon && SDL_BlitSurface(frame, &square, icon, nullptr) == 0) png = encodePng(icon);
    if (icon) SDL_FreeSurface(icon);
    SDL_FreeSurface(frame);
    if (png.empty() && error) *error = "cannot encode the picture";
    return png;
}

}  // namespace fb
