/*
 * Turns drawing calls in local units into output-pixel geometry recorded in the draw list. Paths
 * are flattened and handed over as shapes for the list to tessellate later, while glows and images
 * write triangles into its mesh at once. Both routes file their work under the current state's
 * sorting key and clip. beginFrame must come before any drawing, because the viewport and camera
 * it stores feed every pixel transform.
 */
#include "platform/draw/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/SortingLayers.h"
#include "platform/draw/TextLayout.h"

namespace fb {

Painter::Painter(DrawList& list, TextCache& text) : list_(list), text_(text) {}

void Painter::beginFrame(const Viewport& viewport, const Camera2D& camera) {
    viewport_ = viewport;
    camera_ = camera;
    // Clearing state and stack together keeps an unmatched save() or a leftover clip from leaking
    // into the next frame.
    state_ = State{};
    state_.key.layer = SortingLayers::global().order("UI");
    stack_.clear();
    paths_.nextFrame();
}

void Painter::save() { stack_.push_back(state_); }

void Painter::restore() {
    // A restore without a matching save leaves the state as it is.
    if (stack_.empty()) return;
    state_ = stack_.back();
    stack_.pop_back();
}

// Narrows the current clip. The scissor is an upright rectangle, so under rotation it becomes the
// bounding box of the four mapped corners and lets through more than the rectangle itself.
void Painter::clipTo(const Rect& r) {
    Affine toPx = pixelTransform();
    Vec2 corners[] = {toPx.apply(r.min()), toPx.apply({r.x + r.w, r.y}), toPx.apply(r.max()), toPx.apply({r.x, r.y + r.h})};
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    int x0 = static_cast<int>(std::lround(lo.x)), y0 = static_cast<int>(std::lround(lo.y));
    int x1 = static_cast<int>(std::lround(hi.x)), y1 = static_cast<int>(std::lround(hi.y));
    if (state_.clip.active()) {
        x0 = std::max(x0, state_.clip.x);
        y0 = std::max(y0, state_.clip.y);
        x1 = std::min(x1, state_.clip.x + state_.clip.w);
        y1 = std::min(y1, state_.clip.y + state_.clip.h);
    }
    // Clips that do not overlap must give size 0, not a negative one, which would mean no
    // clipping: 10..20 against 30..40 gives x0 = 30, x1 = 20 and width 0.
    state_.clip = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void Painter::setLayer(std::string_view sortingLayer) { state_.key.layer = SortingLayers::global().order(sortingLayer); }

Affine Painter::pixelTransform() const {
    const Rect& px = viewport_.pixels;
    float s = viewport_.scale;
    Affine view;
    if (state_.key.space == Space::Screen) {
        view = {s, 0, 0, s, px.x, px.y};
    } else {
        float k = camera_.canvasUnitsPerWorldUnit();
        // The y scale is negative because world y runs up and pixel y runs down. A point at the
        // camera centre lands on px + s * half the canvas, the middle of the canvas.
        view = {s * k, 0, 0, -s * k, px.x + s * (kCanvasWidth * 0.5f - camera_.centre.x * k),
                px.y + s * (kCanvasHeight * 0.5f + camera_.centre.y * k)};
    }
    return view * state_.transform;
}

float Painter::pixelsPerUnit() const {
    // The root of the area scale is one average factor: scaling by 2 and 8 gives 4. The lower
    // bound keeps callers that divide by it, such as text(), from dividing by zero under a
    // collapsed transform.
    return std::max(std::sqrt(std::fabs(pixelTransform().determinant())), 1e-6f);
}

VertexPaint Painter::vertexPaint(const Paint& paint, const Affine& toPixels) const {
    // Gradients are defined in local space but vertices are in pixels, so the inverse maps them
    // back. Solid paints do not depend on position and skip the inversion.
    return {paint, paint.isSolid() ? Affine{} : toPixels.inverse(), state_.tint};
}

// Contours in output pixels become shapes the list tessellates when the frame is finished;
// a contour whose triangles cannot reach the picture (or the clip) is left out.
void Painter::addShapes(const std::vector<Contour>& contours, const ShapeJob& shape) {
    Affine toPx = pixelTransform();
    // Taken before any shape is added, so that commitShapes files exactly the ones from this call.
    int first = list_.shapeCount();
    std::vector<Vec2>& points = list_.shapePoints();
    // Pixels are drawn inside the picture (its pixel rectangle, rounded) and the clip.
    const Rect& px = viewport_.pixels;
    // One pixel is added on each side so that rounding of the picture's edges cannot drop a shape
    // that still touches it.
    float x0 = px.x - 1, y0 = px.y - 1, x1 = px.x + px.w + 1, y1 = px.y + px.h + 1;
    if (state_.clip.active()) {
        x0 = std::max(x0, float(state_.clip.x) - 1);
        y0 = std::max(y0, float(state_.clip.y) - 1);
        x1 = std::min(x1, float(state_.clip.x + state_.clip.w) + 1);
        y1 = std::min(y1, float(state_.clip.y + state_.clip.h) + 1);
    }
    for (const Contour& c : contours) {
        ShapeJob job = shape;
        job.closed = c.closed;
        // An offset rather than a pointer, since the shared point vector may reallocate as it
        // grows.
        job.firstPoint = static_cast<int>(points.size());
        job.pointCount = static_cast<int>(c.points.size());
        if (c.points.empty()) continue;
        Vec2 lo = toPx.apply(c.points[0]), hi = lo;
        for (Vec2 p : c.points) {
            Vec2 q = toPx.apply(p);
            points.push_back(q);
            lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
            hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
        }
        // Tests the contour's bounding box, widened by `reach`, against the visible area; touching
        // the edge counts as inside.
        auto outside = [&](float reach) { return hi.x + reach < x0 || lo.x - reach > x1 || hi.y + reach < y0 || lo.y - reach > y1; };
        // A stroke reaches further with longer segments: they are measured only for a
        // stroke outside even at its shortest reach.
        if (shortcuts_ && outside(shape.stroke ? strokeReach(shape.geometry, shape.feather, 0.0f) : fillReach(shape.feather))) {
            bool far = !shape.stroke;
            if (shape.stroke) {
                // Overestimating the length is harmless here: it can only keep a stroke that might
                // have been dropped. A segment of (3, 4) counts as 7 instead of 5.
                float longest = 0.0f;  // of the segments, measured as |dx| + |dy| (never shorter)
                int end = static_cast<int>(points.size());
                for (int i = job.firstPoint; i < end; ++i) {
                    // The last point pairs with the first, but the next line counts that segment
                    // only for closed contours.
                    Vec2 a = points[i], b = i + 1 < end ? points[i + 1] : points[job.firstPoint];
                    if (i + 1 < end || c.closed) longest = std::max(longest, std::fabs(a.x - b.x) + std::fabs(a.y - b.y));
                }
                far = outside(strokeReach(shape.geometry, shape.feather, longest));
            }
            if (far) {
                // Takes this contour's points back out, as no shape will refer to them.
                points.resize(job.firstPoint);
                continue;
            }
        }
        list_.addShape(job);
    }
    list_.commitShapes(state_.key, state_.blend, state_.clip, first);
}

void Painter::fillContours(const std::vector<Contour>& contours, const Paint& paint, float feather) {
    ShapeJob shape;
    shape.paint = vertexPaint(paint, pixelTransform());
    shape.feather = feather;
    addShapes(contours, shape);
}

// The result is only borrowed. Without shortcuts it is the shared contours_ buffer, which the next
// call overwrites, so use it before flattening another path.
const std::vector<Contour>& Painter::flattened(const Path& path) {
    if (shortcuts_) return paths_.flatten(path, tolerance());
    path.flatten(tolerance(), contours_);
    return contours_;
}

void Painter::fill(const Path& path, const Paint& paint) { fillContours(flattened(path), paint, state_.feather); }

void Painter::softFill(const Path& path, float blur, const Paint& paint) {
    // Blur is given in local units and feather in pixels. The larger one wins, so a tiny blur
    // never makes the edge harder than the state's own feather.
    fillContours(flattened(path), paint, std::max(state_.feather, blur * pixelsPerUnit()));
}

void Painter::stroke(const Path& path, const StrokeStyle& style, const Paint& paint) {
    ShapeJob shape;
    shape.stroke = true;
    // Geometry is in pixels, as the contours are; under uneven scaling the width follows the
    // average factor and stays equal in all directions.
    shape.geometry = {style.width * pixelsPerUnit(), style.join, style.cap, style.miterLimit};
    shape.paint = vertexPaint(paint, pixelTransform());
    shape.feather = state_.feather;
    addShapes(flattened(path), shape);
}

void Painter::fillOutlined(const Path& path, const Paint& paint, Color outline, float outlineWidth) {
    // Both share one sorting key, so recording order decides: the outline must come second to
    // cover the fill's edge.
    fill(path, paint);
    if (outlineWidth > 0 && outline.a > 0) stroke(path, {outlineWidth}, Paint::solid(outline));
}

void Painter::fillPolygon(std::span<const Vec2> points, const Paint& paint) {
    fill(Path().polygon(points.data(), static_cast<int>(points.size())), paint);
}

void Painter::fillRect(const Rect& r, const Paint& paint) { fill(Path().rect(r), paint); }

void Painter::fillRoundRect(const Rect& r, float radius, const Paint& paint) { fill(Path().roundRect(r, radius), paint); }

void Painter::fillCircle(Vec2 centre, float radius, const Paint& paint) { fill(Path().circle(centre, radius), paint); }

void Painter::fillEllipse(Vec2 centre, Vec2 radii, const Paint& paint) { fill(Path().ellipse(centre, radii), paint); }

void Painter::fillCapsule(Vec2 a, Vec2 b, float radius, const Paint& paint) { fill(Path().capsule(a, b, radius), paint); }

void Painter::strokeCircle(Vec2 centre, float radius, float width, const Paint& paint) {
    stroke(Path().circle(centre, radius), {width}, paint);
}

void Painter::strokeRoundRect(const Rect& r, float radius, float width, const Paint& paint) {
    stroke(Path().roundRect(r, radius), {width}, paint);
}

void Painter::line(Vec2 a, Vec2 b, float width, const Paint& paint, LineCap cap) {
    stroke(Path().moveTo(a).lineTo(b), {width, LineJoin::Round, cap}, paint);
}

void Painter::polyline(std::span<const Vec2> points, const StrokeStyle& style, const Paint& paint, bool closed) {
    Path p;
    for (size_t i = 0; i < points.size(); ++i) i == 0 ? p.moveTo(points[i]) : p.lineTo(points[i]);
    if (closed) p.close();
    stroke(p, style, paint);
}

void Painter::arc(Vec2 centre, float radius, float a0, float a1, float width, const Paint& paint) {
    stroke(Path().arc(centre, radius, a0, a1), {width, LineJoin::Round, LineCap::Round}, paint);
}

// Unit vectors around a circle, computed once for each segment count and kept at that index.
// Growing the table moves its entries, so a returned reference is good only until the next call.
const std::vector<Vec2>& Painter::circleDirections(int segments) {
    if (circleDirections_.size() <= size_t(segments)) circleDirections_.resize(segments + 1);
    std::vector<Vec2>& dirs = circleDirections_[segments];
    if (dirs.empty())
        for (int i = 0; i < segments; ++i) {
            float a = 2 * kPi * i / segments;
            dirs.push_back({std::cos(a), std::sin(a)});
        }
    return dirs;
}

// Builds a disc of eight rings around a centre vertex, fading outwards. It bypasses the shape
// route and writes the mesh directly, so the tint is applied here, and it is additive whatever
// blend the state holds.
void Painter::glow(Vec2 centre, float radius, Color color) {
    constexpr int kRings = 8;
    Affine toPx = pixelTransform();
    float rPx = radius * pixelsPerUnit();
    // Glows under half a pixel in radius are skipped.
    if (rPx < 0.5f) return;
    int segments = std::clamp(arcSegments(rPx, 2 * kPi, 0.5f), 12, 96);
    const std::vector<Vec2>& dirs = circleDirections(segments);
    Color c = color * state_.tint;
    Mesh& mesh = list_.mesh();
    // Must be read before the first triangle is added: commit files everything from this index on.
    int mark = list_.mark();
    int centreIndex = mesh.addVertex(toPx.apply(centre), c);
    int prevRing = -1;
    for (int k = 1; k <= kRings; ++k) {
        float t = float(k) / kRings;
        // Squared falloff: halfway out (ring 4) the alpha is 0.25 of the centre's, and at ring 8
        // it is 0, so no edge shows.
        float fall = (1 - t) * (1 - t);
        int ring = static_cast<int>(mesh.vertices.size());
        SDL_Color ringColour = toSdlColor(c.withAlpha(c.a * fall));
        for (Vec2 d : dirs) mesh.addColourBytes(toPx.apply(centre + d * (radius * t)), ringColour);
        for (int i = 0; i < segments; ++i) {
            // Wraps the last segment back to vertex 0 to close the ring.
            int j = (i + 1) % segments;
            // The innermost ring has no ring inside it, so it fans out from the centre; later ones
            // join the previous ring with quads.
            if (prevRing < 0) mesh.addTriangle(centreIndex, ring + i, ring + j);
            else mesh.addQuad(prevRing + i, ring + i, ring + j, prevRing + j);
        }
        prevRing = ring;
    }
    list_.commit(state_.key, BlendMode::Additive, nullptr, state_.clip, mark);
}

// Records one textured parallelogram spanned by two local axes. The colour is used as given, so
// callers multiply in the state's tint themselves.
void Painter::quad(Image* image, const Affine& toPx, Vec2 origin, Vec2 xAxis, Vec2 yAxis, Color color) {
    if (!image) return;
    Vec2 o = toPx.apply(origin), ax = toPx.applyVector(xAxis), ay = toPx.applyVector(yAxis);
    if (std::fabs(toPx.b) < 1e-6f && std::fabs(toPx.c) < 1e-6f) {  // upright: land on whole pixels
        // An axis may point backwards, so the smaller corner is found first. A corner at 10.3
        // moves the whole quad by -0.3; its size is not rounded.
        Vec2 lo{std::min(o.x, o.x + ax.x), std::min(o.y, o.y + ay.y)};
        o += Vec2{std::round(lo.x) - lo.x, std::round(lo.y) - lo.y};
    }
    Mesh& mesh = list_.mesh();
    int mark = list_.mark();
    int a = mesh.addVertex(o, color, {0, 0});
    int b = mesh.addVertex(o + ax, color, {1, 0});
    int c = mesh.addVertex(o + ax + ay, color, {1, 1});
    int d = mesh.addVertex(o + ay, color, {0, 1});
    mesh.addQuad(a, b, c, d);
    list_.commit(state_.key, state_.blend, image, state_.clip, mark);
}

void Painter::image(Image* img, const Rect& r, Color tint) {
    if (!img) return;
    Affine toPx = pixelTransform();
    bool yDown = toPx.determinant() > 0;
    // With y up, the picture's first row belongs at r.y + r.h, and the y axis then runs downwards
    // from there.
    Vec2 origin = yDown ? r.min() : Vec2{r.x, r.y + r.h};
    quad(img, toPx, origin, {r.w, 0}, {0, yDown ? r.h : -r.h}, tint * state_.tint);
}

// Repeats the size rounding and layout that text() uses, so the measured box matches what is
// drawn.
Vec2 Painter::measureText(std::string_view str, const TextStyle& style) {
    float ppu = pixelsPerUnit();
    // Glyphs come in whole pixel sizes: size 10 at 1.26 pixels per unit is 12.6 and becomes 13, so
    // the result can differ a little from exact scaling. At least 1 pixel is used.
    int pixelSize = std::max(1, static_cast<int>(std::lround(style.size * ppu)));
    TextLayout layout = TextLayout::build(text_, str, style, pixelSize, style.maxWidth * ppu);
    return Vec2{layout.width, layout.height} / ppu;
}

void Painter::text(std::string_view str, Vec2 anchor, const TextStyle& style) {
    if (str.empty() || !text_.ready()) return;
    Affine toPx = pixelTransform();
    float ppu = pixelsPerUnit();
    int pixelSize = std::max(1, static_cast<int>(std::lround(style.size * ppu)));
    TextLayout layout = TextLayout::build(text_, str, style, pixelSize, style.maxWidth * ppu);
    // Multiplying page distances by this lets the same layout code serve y-up and y-down spaces.
    float down = toPx.determinant() > 0 ? 1.0f : -1.0f;  // local y direction of "down the page"
    float w = layout.width / ppu, h = layout.height / ppu;

    Vec2 top = anchor;
    if (style.align == Align::Center) top.x -= w * 0.5f;
    if (style.align == Align::Right) top.x -= w;
    // `top` is the upper left corner of the block, so middle and bottom alignment move it up the
    // page, against `down`.
    if (style.valign == VAlign::Middle) top.y -= down * h * 0.5f;
    if (style.valign == VAlign::Bottom) top.y -= down * h;

    int outlinePx = static_cast<int>(std::lround(style.outline * ppu));
    bool shadow = style.shadowColor.a > 0 && style.shadowOffset.lengthSquared() > 0;
    // Shadow offsets are given with positive y down the page, so y flips in y-up spaces.
    Vec2 shadowShift{style.shadowOffset.x, style.shadowOffset.y * down};

    // Passes: shadow, outline, fill — each over every piece so outlines never cover glyphs.
    for (int pass = 0; pass < 3; ++pass) {
        if (pass == 0 && !shadow) continue;
        if (pass == 1 && outlinePx <= 0) continue;
        // With an outline present the shadow is drawn from the outlined glyphs too, so that it
        // matches the full silhouette.
        bool outlined = pass < 2 && outlinePx > 0;
        float grow = outlined ? outlinePx / ppu : 0.0f;
        for (size_t li = 0; li < layout.lines.size(); ++li) {
            const TextLayout::Line& line = layout.lines[li];
            float lineX = top.x;
            // Lines are aligned within the block: in a block 100 wide, a centred line of 60 starts
            // 20 in.
            if (style.align == Align::Center) lineX += (w - line.width / ppu) * 0.5f;
            if (style.align == Align::Right) lineX += w - line.width / ppu;
            float lineY = top.y + down * (li * layout.lineHeight / ppu);
            for (const TextLayout::Piece& piece : line.pieces) {
                Image* img = text_.render(piece.text, pixelSize, style.bold, outlined ? outlinePx : 0);
                if (!img) continue;
                Color fillColor = piece.hasColor ? piece.color : style.color;
                // Shadow and outline alpha are multiplied by the text's own alpha, so fading the
                // text fades them with it.
                Color c = pass == 0   ? style.shadowColor.withAlpha(style.shadowColor.a * fillColor.a)
                          : pass == 1 ? style.outlineColor.withAlpha(style.outlineColor.a * fillColor.a)
                                      : fillColor;
                // Outlined images start one outline width further left and up, which keeps their
                // glyphs under those of the fill pass.
                Vec2 origin{lineX + piece.x / ppu - grow, lineY - down * grow};
                if (pass == 0) origin += shadowShift;
                // Dividing by ppu cancels the scale in toPx, so under an even scale one image
                // pixel covers one output pixel and glyphs are not resampled.
                quad(img, toPx, origin, {img->width() / ppu, 0}, {0, down * img->height() / ppu}, c * state_.tint);
            }
        }
    }
}

}  // namespace fb
