// The drawing API: shapes, gradients, glows, text and images, recorded into a DrawList under
// a state of space (world or screen), sorting layer, order in layer, blend mode, tint and a
// transform stack. Screen space is the 1280×720 reference canvas (y down); world space is
// seen through the Camera2D (y up).
#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/Affine.h"
#include "platform/draw/Camera2D.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/Paint.h"
#include "platform/draw/Path.h"
#include "platform/draw/PathCache.h"
#include "platform/draw/Tessellator.h"
#include "platform/draw/TextCache.h"
#include "platform/draw/TextStyle.h"
#include "platform/draw/Viewport.h"

namespace fb {

struct StrokeStyle {
    float width = 1.0f;  // in local units
    LineJoin join = LineJoin::Round;
    LineCap cap = LineCap::Round;
    float miterLimit = 4.0f;
};

class Painter {
public:
    Painter(DrawList& list, TextCache& text);

    // Starts a frame: state back to defaults (screen space on the "UI" layer, identity).
    // Set the layer when drawing the world: layers sort before spaces.
    void beginFrame(const Viewport& viewport, const Camera2D& camera);
    const Viewport& viewport() const { return viewport_; }
    const Camera2D& camera() const { return camera_; }
    TextCache& textCache() { return text_; }
    // Shortcuts that change no pixel: outlines flattened once and kept (PathCache), and
    // shapes that cannot reach the picture left out. Off draws everything the long way,
    // for tests that check the shortcuts.
    void setShortcuts(bool on) { shortcuts_ = on; }
    const PathCache& pathCache() const { return paths_; }

    // --- State (saved and restored as a whole) ---
    void save();
    void restore();
    void setSpace(Space space) { state_.key.space = space; }
    Space space() const { return state_.key.space; }
    void setLayer(std::string_view sortingLayer);
    void setLayerOrder(int order) { state_.key.layer = order; }
    void setOrder(int orderInLayer) { state_.key.order = orderInLayer; }
    const DrawKey& key() const { return state_.key; }
    void setBlend(BlendMode blend) { state_.blend = blend; }
    // Colour multiplied into everything drawn (alpha fades whole groups).
    void setTint(Color tint) { state_.tint = tint; }
    void multiplyTint(Color tint) { state_.tint = state_.tint * tint; }
    Color tint() const { return state_.tint; }
    // Width in pixels of the soft edge of fills and strokes (1 = anti-aliased).
    void setFeather(float pixels) { state_.feather = pixels; }
    // Limits drawing to a rectangle in local units (its bounding box on screen when rotated),
    // within any clip already set. Restored with the rest of the state.
    void clipTo(const Rect& r);
    void clearClip() { state_.clip = {}; }
    const ClipRect& clip() const { return state_.clip; }

    void translate(Vec2 t) { state_.transform = state_.transform * Affine::translation(t); }
    void rotate(float degrees) { state_.transform = state_.transform * Affine::rotation(degrees); }
    void scale(Vec2 s) { state_.transform = state_.transform * Affine::scale(s); }
    void scale(float s) { scale({s, s}); }
    void transform(const Affine& m) { state_.transform = state_.transform * m; }
    void setTransform(const Affine& m) { state_.transform = m; }
    const Affine& localTransform() const { return state_.transform; }
    // Local units → output pixels, through the space's view.
    Affine pixelTransform() const;
    float pixelsPerUnit() const;

    // --- Shapes ---
    void fill(const Path& path, const Paint& paint);
    void stroke(const Path& path, const StrokeStyle& style, const Paint& paint);
    // Fill, then an outline of `outlineWidth` centred on the edge.
    void fillOutlined(const Path& path, const Paint& paint, Color outline, float outlineWidth);
    void fillPolygon(std::span<const Vec2> points, const Paint& paint);
    void fillRect(const Rect& r, const Paint& paint);
    void fillRoundRect(const Rect& r, float radius, const Paint& paint);
    void fillCircle(Vec2 centre, float radius, const Paint& paint);
    void fillEllipse(Vec2 centre, Vec2 radii, const Paint& paint);
    void fillCapsule(Vec2 a, Vec2 b, float radius, const Paint& paint);
    void strokeCircle(Vec2 centre, float radius, float width, const Paint& paint);
    void strokeRoundRect(const Rect& r, float radius, float width, const Paint& paint);
    void line(Vec2 a, Vec2 b, float width, const Paint& paint, LineCap cap = LineCap::Round);
    void polyline(std::span<const Vec2> points, const StrokeStyle& style, const Paint& paint, bool closed = false);
    void arc(Vec2 centre, float radius, float a0, float a1, float width, const Paint& paint);
    // Additive soft light fading from `color` at the centre to nothing at `radius`.
    void glow(Vec2 centre, float radius, Color color);
    // A blurred fill, e.g. a shadow under a character; `blur` in local units.
    void softFill(const Path& path, float blur, const Paint& paint);

    // --- Text and images ---
    // Block size in local units.
    Vec2 measureText(std::string_view text, const TextStyle& style);
    // Draws at `anchor`, placed by the style's alignment.
    void text(std::string_view text, Vec2 anchor, const TextStyle& style);
    // Draws an image stretched over `r` (in the space's orientation: top-left on screen).
    void image(Image* image, const Rect& r, Color tint = {1, 1, 1, 1});

private:
    struct State {
        Affine transform;
        DrawKey key;
        BlendMode blend = BlendMode::Alpha;
        Color tint = {1, 1, 1, 1};
        float feather = 1.0f;
        ClipRect clip;
    };
    float tolerance() const { return 0.25f / pixelsPerUnit(); }
    const std::vector<Contour>& flattened(const Path& path);
    // Unit vectors to `segments` points evenly round a circle (glows), worked out once.
    const std::vector<Vec2>& circleDirections(int segments);
    VertexPaint vertexPaint(const Paint& paint, const Affine& toPixels) const;
    void fillContours(const std::vector<Contour>& contours, const Paint& paint, float feather);
    void addShapes(const std::vector<Contour>& contours, const ShapeJob& shape);
    void quad(Image* image, const Affine& toPixels, Vec2 origin, Vec2 xAxis, Vec2 yAxis, Color color);

    DrawList& list_;
    TextCache& text_;
    Viewport viewport_;
    Camera2D camera_;
    State state_;
    std::vector<State> stack_;
    std::vector<Contour> contours_;  // the path being drawn, flattened (when not cached)
    PathCache paths_;
    std::vector<std::vector<Vec2>> circleDirections_;  // by segment count
    bool shortcuts_ = true;
};

// Saves the painter's state for a scope.
class PainterScope {
public:
    explicit PainterScope(Painter& p) : p_(p) { p_.save(); }
    ~PainterScope() { p_.restore(); }
    PainterScope(const PainterScope&) = delete;
    PainterScope& operator=(const PainterScope&) = delete;

private:
    Painter& p_;
};

}  // namespace fb
