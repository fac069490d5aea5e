/*
 * Turns skeleton JSON into a SkeletonData, or into an error message that names the place in the
 * input. Sections are read in dependency order: bones, slots, skins, events, then animations, with
 * names resolved to indices against what has already been stored. Small field readers supply
 * defaults and reject wrong types, and any failure is thrown up to loadSkeletonJson, which
 * converts it to a result. Names that refer to bones, slots, attachments or events are checked
 * here, so a misspelt one fails the load instead of being skipped at playback.
 */
#include "platform/skeleton/SkeletonLoader.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace fb {

namespace {

using nlohmann::json;

// Carries a message from any parsing depth to loadSkeletonJson, which catches it, so callers of
// the loader get a result object instead of this exception.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Builds messages such as: bone "arm": defined twice. Being noreturn, it lets callers use a
// pointer straight after a null check that ends in fail.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw LoadError(where + ": " + what);
}

// ----------------------------------------------------------------------------- fields

const json* field(const json& j, const char* key) {
    // An explicit null counts as absent, so it selects the fallback in the readers below. A value
    // that is not an object has no fields to find either, which is why sections call requireObject
    // when that should be an error.
    auto it = j.find(key);
    return it == j.end() || it->is_null() ? nullptr : &*it;
}

// The fallback covers an absent field only; a value of the wrong type is an error, so a quoted "5"
// is refused and not silently replaced.
float number(const json& j, const char* key, float fallback, const std::string& where) {
    const json* v = field(j, key);
    if (!v) return fallback;
    if (!v->is_number()) fail(where, std::string("\"") + key + "\" must be a number");
    return v->get<float>();
}

// Fractions are accepted and cut toward zero by the conversion, so 2.7 reads as 2.
int integer(const json& j, const char* key, int fallback, const std::string& where) {
    const json* v = field(j, key);
    if (!v) return fallback;
    if (!v->is_number()) fail(where, std::string("\"") + key + "\" must be a number");
    return v->get<int>();
}

std::string text(const json& j, const char* key, const std::string& where,
                 const std::string& fallback = "") {
    const json* v = field(j, key);
    if (!v) return fallback;
    if (!v->is_string()) fail(where, std::string("\"") + key + "\" must be a string");
    return v->get<std::string>();
}

// An empty string is treated like a missing one, which keeps empty names out of bones and slots,
// where empty text means "none" for a parent or attachment.
std::string requiredText(const json& j, const char* key, const std::string& where) {
    std::string s = text(j, key, where);
    if (s.empty()) fail(where, std::string("missing \"") + key + "\"");
    return s;
}

// Hands back the same reference, so the check can sit inside a range-for or an initialiser. The
// result lives as long as the caller's JSON.
const json& requireObject(const json& j, const std::string& where) {
    if (!j.is_object()) fail(where, "must be an object");
    return j;
}

const json& requireArray(const json& j, const std::string& where) {
    if (!j.is_array()) fail(where, "must be an array");
    return j;
}

// "#rrggbb" or "#rrggbbaa".
Color parseColor(const json& v, const std::string& where) {
    if (!v.is_string()) fail(where, "a colour must be a \"#rrggbb[aa]\" string");
    std::string s = v.get<std::string>();
    unsigned r = 0, g = 0, b = 0, a = 255;
    bool ok = s.size() == 7 || s.size() == 9;
    // The length test comes first so that an empty string is never indexed. The digits are checked
    // here because sscanf's %x would also take leading spaces or a sign.
    ok = ok && s[0] == '#' && std::all_of(s.begin() + 1, s.end(), ::isxdigit);
    if (ok) ok = std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3;
    // Alpha sits after the six colour digits: "#ff000080" gives 255, 0, 0 and alpha 128. Without
    // it alpha stays 255.
    if (ok && s.size() == 9) ok = std::sscanf(s.c_str() + 7, "%2x", &a) == 1;
    if (!ok) fail(where, "bad colour \"" + s + "\"");
    return Color::rgb255(int(r), int(g), int(b), int(a));
}

// The key is added to the location so that a bad colour can be told from its neighbours in a part
// that has several.
Color color(const json& j, const char* key, Color fallback, const std::string& where) {
    const json* v = field(j, key);
    return v ? parseColor(*v, where + " \"" + key + "\"") : fallback;
}

// [x0, y0, x1, y1, ...]
std::vector<Vec2> points(const json& j, const std::string& where) {
    requireArray(j, where);
    // Six numbers are the smallest polygon: [0, 0, 4, 0, 4, 3] becomes the points (0,0), (4,0) and
    // (4,3). An odd count would leave an x without its y.
    if (j.size() % 2 != 0 || j.size() < 6) fail(where, "points need at least three x, y pairs");
    std::vector<Vec2> out;
    for (size_t i = 0; i < j.size(); i += 2) {
        if (!j[i].is_number() || !j[i + 1].is_number()) fail(where, "points must be numbers");
        out.push_back({j[i].get<float>(), j[i + 1].get<float>()});
    }
    return out;
}

// The curve is stored on the key it is read from; a key without one moves linearly.
Curve parseCurve(const json& key, const std::string& where) {
    const json* c = field(key, "curve");
    if (!c) return Curve::linear();
    if (c->is_string()) {
        if (*c == "linear") return Curve::linear();
        if (*c == "stepped") return Curve::stepped();
        fail(where, "unknown curve \"" + c->get<std::string>() + "\"");
    }
    if (!c->is_array() || c->size() != 4 ||
        !std::all_of(c->begin(), c->end(), [](const json& v) { return v.is_number(); }))
        fail(where, "a bezier curve is [cx1, cy1, cx2, cy2]");
    // Builds the lookup table now, at load, so playback needs no solving. Control x values outside
    // 0..1 are not refused here; the solver clamps them.
    return Curve::bezier((*c)[0].get<float>(), (*c)[1].get<float>(), (*c)[2].get<float>(),
                         (*c)[3].get<float>());
}

// ------------------------------------------------------------------------ attachments

ShapePart parsePart(const json& j, const std::string& where) {
    requireObject(j, where);
    ShapePart p;
    std::string shape = requiredText(j, "shape", where);
    // A polygon is the one shape whose geometry is compulsory. The others take their sizes from
    // the numeric fields below, where an absent size reads as 0 and is not reported.
    if (shape == "polygon") {
        p.type = ShapeType::Polygon;
        const json* pts = field(j, "points");
        if (!pts) fail(where, "a polygon needs \"points\"");
        p.points = points(*pts, where + " points");
    } else if (shape == "circle") {
        p.type = ShapeType::Circle;
    } else if (shape == "ellipse") {
        p.type = ShapeType::Ellipse;
    } else if (shape == "capsule") {
        p.type = ShapeType::Capsule;
    } else if (shape == "roundrect") {
        p.type = ShapeType::RoundedRect;
    } else {
        fail(where, "unknown shape \"" + shape + "\"");
    }
    // These fields are read for all shape types, whether or not the type has a use for them, so a
    // wrongly typed one still fails the load.
    p.x = number(j, "x", 0, where);
    p.y = number(j, "y", 0, where);
    p.rotation = number(j, "rotation", 0, where);
    p.radius = number(j, "radius", 0, where);
    p.radiusX = number(j, "radiusX", 0, where);
    p.radiusY = number(j, "radiusY", 0, where);
    p.length = number(j, "length", 0, where);
    p.width = number(j, "width", 0, where);
    p.height = number(j, "height", 0, where);
    p.cornerRadius = number(j, "corner", 0, where);
    p.fill = color(j, "fill", p.fill, where);
    // Presence alone switches the gradient on, even if both colours are equal.
    p.hasGradient = field(j, "fill2") != nullptr;
    // The first fill must be read before this, because it is the fallback: a part without "fill2"
    // ends up with two equal colours.
    p.fill2 = color(j, "fill2", p.fill, where);
    p.gradientAngle = number(j, "gradientAngle", 90, where);
    p.outline = color(j, "outline", p.outline, where);
    p.outlineWidth = number(j, "outlineWidth", 0, where);
    // As with the gradient, naming a glow colour turns the glow on; a "glowRadius" by itself does
    // not.
    p.hasGlow = field(j, "glow") != nullptr;
    p.glow = color(j, "glow", p.glow, where);
    p.glowRadius = number(j, "glowRadius", 0, where);
    return p;
}

Attachment parseAttachment(const std::string& name, const json& j, const std::string& where) {
    requireObject(j, where);
    Attachment a;
    a.name = name;
    // An attachment without a type is a shape, and that branch leaves the type member at its
    // default.
    std::string type = text(j, "type", where, "shape");
    if (type == "shape") {
        const json* parts = field(j, "parts");
        if (!parts) fail(where, "a shape needs \"parts\"");
        requireArray(*parts, where + " parts");
        for (size_t i = 0; i < parts->size(); ++i)
            a.parts.push_back(parsePart((*parts)[i], where + " part " + std::to_string(i)));
    } else if (type == "boundingbox") {
        // Explicit points win when both "points" and "box" are given. Either way the outcome is a
        // polygon, so later code has one form to handle.
        a.type = AttachmentType::BoundingBox;
        if (const json* pts = field(j, "points")) {
            a.polygon = points(*pts, where + " points");
        } else if (const json* box = field(j, "box")) {
            // [centre x, centre y, width, height]
            if (!box->is_array() || box->size() != 4) fail(where, "\"box\" is [x, y, width, height]");
            // The box [10, 20, 4, 6] has half sizes 2 and 3, giving corners (8,17), (12,17),
            // (12,23), (8,23) in order round the edge. An element that is not a number makes the
            // JSON library throw, which loadSkeletonJson also catches.
            float x = (*box)[0], y = (*box)[1], hw = float((*box)[2]) / 2, hh = float((*box)[3]) / 2;
            a.polygon = {{x - hw, y - hh}, {x + hw, y - hh}, {x + hw, y + hh}, {x - hw, y + hh}};
        } else {
            fail(where, "a bounding box needs \"points\" or \"box\"");
        }
    } else {
        fail(where, "unknown attachment type \"" + type + "\"");
    }
    return a;
}

// ---------------------------------------------------------------------------- sections

void parseBones(SkeletonData& d, const json& bones) {
    // Keeps two rules that Skeleton relies on: a bone's index is its position in the array, and
    // its parent has a smaller index.
    requireArray(bones, "bones");
    for (size_t i = 0; i < bones.size(); ++i) {
        const json& j = requireObject(bones[i], "bone " + std::to_string(i));
        std::string where = "bone " + std::to_string(i);
        BoneData b;
        b.name = requiredText(j, "name", where);
        where = "bone \"" + b.name + "\"";
        // Lookups return the first match, so a second bone of the same name could not be reached
        // by name.
        if (d.findBone(b.name)) fail(where, "defined twice");
        b.index = int(i);
        std::string parent = text(j, "parent", where);
        if (!parent.empty()) {
            // The search sees just the bones stored so far. A bone naming itself or a later one is
            // refused, which also rules out cycles.
            const BoneData* p = d.findBone(parent);
            if (!p) fail(where, "unknown parent bone \"" + parent + "\" (parents come first)");
            // The index is kept because the push_back below may move the bones and leave the
            // pointer dangling. Without a parent it stays -1; several bones may do so, and each
            // then hangs from the skeleton's root transform.
            b.parent = p->index;
        }
        b.length = number(j, "length", 0, where);
        b.x = number(j, "x", 0, where);
        b.y = number(j, "y", 0, where);
        b.rotation = number(j, "rotation", 0, where);
        b.scaleX = number(j, "scaleX", 1, where);
        b.scaleY = number(j, "scaleY", 1, where);
        d.bones.push_back(std::move(b));
    }
    if (d.bones.empty()) fail("bones", "a skeleton needs at least one bone");
}

void parseSlots(SkeletonData& d, const json& slots) {
    // An empty array is accepted, unlike for bones. Bones must already be loaded, since each slot
    // is tied to one by index.
    requireArray(slots, "slots");
    for (size_t i = 0; i < slots.size(); ++i) {
        std::string where = "slot " + std::to_string(i);
        const json& j = requireObject(slots[i], where);
        SlotData s;
        s.name = requiredText(j, "name", where);
        where = "slot \"" + s.name + "\"";
        if (d.findSlot(s.name)) fail(where, "defined twice");
        // The position in the array doubles as the setup draw order, so reordering slots in the
        // input changes what is drawn on top.
        s.index = int(i);
        std::string bone = requiredText(j, "bone", where);
        const BoneData* b = d.findBone(bone);
        if (!b) fail(where, "unknown bone \"" + bone + "\"");
        s.bone = b->index;
        s.color = color(j, "color", s.color, where);
        // Stored unchecked because skins are not loaded yet; checkSetupAttachments verifies it
        // afterwards.
        s.attachment = text(j, "attachment", where);
        d.slots.push_back(std::move(s));
    }
}

// The reference points into d.slots, so it is good only while that vector does not grow, which
// holds once parseSlots has finished.
const SlotData& slotNamed(const SkeletonData& d, const std::string& name, const std::string& where) {
    const SlotData* s = d.findSlot(name);
    if (!s) fail(where, "unknown slot \"" + name + "\"");
    return *s;
}

void parseSkins(SkeletonData& d, const json* skins) {
    // Added even when the input has no skins, because defaultSkin() takes the first element and
    // every skeleton starts from it.
    d.skins.push_back(Skin{"default", {}, {}});
    if (!skins) return;
    requireObject(*skins, "skins");
    // The JSON library's default object type keeps keys sorted, so the skins after the first come
    // in name order and not in the order written.
    for (auto& [skinName, sj] : skins->items()) {
        std::string where = "skin \"" + skinName + "\"";
        requireObject(sj, where);
        if (skinName != "default") d.skins.push_back(Skin{skinName, {}, {}});
        // Taken after the push_back above, which may reallocate the skins. A "default" section
        // fills the existing first entry, so that name is not stored twice.
        Skin& skin = skinName == "default" ? d.skins.front() : d.skins.back();
        if (const json* atts = field(sj, "attachments")) {
            for (auto& [slotName, byName] : requireObject(*atts, where).items()) {
                const SlotData& slot = slotNamed(d, slotName, where);
                for (auto& [attName, aj] : requireObject(byName, where).items()) {
                    std::string w = where + " attachment \"" + slotName + "/" + attName + "\"";
                    // Attachments are held by slot and name, so the same attachment name can be
                    // used on different slots, or in different skins for the same slot.
                    skin.attachments.push_back({slot.index, parseAttachment(attName, aj, w)});
                }
            }
        }
        if (const json* colors = field(sj, "colors")) {
            for (auto& [slotName, cj] : requireObject(*colors, where).items()) {
                const SlotData& slot = slotNamed(d, slotName, where);
                // Colours are optional per slot; a slot left out falls back as resolveSkin
                // describes.
                skin.colors.push_back({slot.index, parseColor(cj, where + " colour " + slotName)});
            }
        }
    }
}

// Any skin will do, since the skin is chosen at run time. A known name may therefore still give
// nullptr from attachmentFor when neither the current nor the default skin has it.
bool attachmentKnown(const SkeletonData& d, int slot, const std::string& name) {
    for (const Skin& s : d.skins)
        if (s.find(slot, name)) return true;
    return false;
}

// Has to follow both parseSlots and parseSkins, as it compares the slots' setup names with the
// finished skins.
void checkSetupAttachments(const SkeletonData& d) {
    for (const SlotData& s : d.slots)
        if (!s.attachment.empty() && !attachmentKnown(d, s.index, s.attachment))
            fail("slot \"" + s.name + "\"", "no skin has attachment \"" + s.attachment + "\"");
}

void parseEvents(SkeletonData& d, const json* events) {
    if (!events) return;
    for (auto& [name, ej] : requireObject(*events, "events").items()) {
        std::string where = "event \"" + name + "\"";
        requireObject(ej, where);
        // These values are defaults: an animation key naming this event may replace each of the
        // three separately.
        d.events.push_back({name, integer(ej, "int", 0, where), number(ej, "float", 0, where),
                            text(ej, "string", where)});
    }
}

// Keys of one timeline: an array of objects with non-decreasing "time".
template <class Fn>
float eachKey(const json& keys, const std::string& where, Fn fn) {
    // Passes keys to fn one at a time, after checking them, and returns the last time, or 0 for an
    // empty array. The caller uses that to find the animation's length.
    requireArray(keys, where);
    float last = 0.0f;
    for (size_t i = 0; i < keys.size(); ++i) {
        std::string w = where + " key " + std::to_string(i);
        requireObject(keys[i], w);
        float t = number(keys[i], "time", 0, w);
        // Equal times are allowed: 0, 0.5, 0.5 passes, and a following 0.4 fails. A key without
        // "time" reads as 0, so it fails after any later key.
        if (t < 0.0f || (i > 0 && t < last)) fail(w, "key times must be >= 0 and in order");
        last = t;
        fn(keys[i], t, w);
    }
    return last;
}

Animation parseAnimation(const SkeletonData& d, const std::string& name, const json& aj) {
    std::string where = "animation \"" + name + "\"";
    requireObject(aj, where);
    Animation a;
    a.name = name;
    // Collects the greatest last key time over all timelines, as the default duration.
    float end = 0.0f;

    if (const json* bones = field(aj, "bones")) {
        for (auto& [boneName, bj] : requireObject(*bones, where + " bones").items()) {
            const BoneData* bone = d.findBone(boneName);
            if (!bone) fail(where, "unknown bone \"" + boneName + "\"");
            std::string bw = where + " bone \"" + boneName + "\"";
            for (auto& [prop, keys] : requireObject(bj, bw).items()) {
                BoneTimeline tl;
                tl.bone = bone->index;
                if (prop == "rotate") tl.property = BoneProperty::Rotate;
                else if (prop == "translate") tl.property = BoneProperty::Translate;
                else if (prop == "scale") tl.property = BoneProperty::Scale;
                else fail(bw, "unknown timeline \"" + prop + "\"");
                // A scale key that gives just one axis leaves the other at 1, where 0 would
                // flatten the bone. Translation defaults to 0.
                float fallback = tl.property == BoneProperty::Scale ? 1.0f : 0.0f;
                end = std::max(end, eachKey(keys, bw + " " + prop, [&](const json& k, float t,
                                                                      const std::string& w) {
                    // A rotation angle travels in x, with y unused, so all bone properties share
                    // one key type.
                    Vec2 v = tl.property == BoneProperty::Rotate
                                 ? Vec2{number(k, "angle", 0, w), 0}
                                 : Vec2{number(k, "x", fallback, w), number(k, "y", fallback, w)};
                    tl.keys.push_back({t, v, parseCurve(k, w)});
                }));
                // Empty timelines are dropped, so code reading a stored one can count on a first
                // key. The color and attachment timelines below follow the same rule.
                if (!tl.keys.empty()) a.bones.push_back(std::move(tl));
            }
        }
    }
    if (const json* slots = field(aj, "slots")) {
        for (auto& [slotName, sj] : requireObject(*slots, where + " slots").items()) {
            const SlotData& slot = slotNamed(d, slotName, where);
            std::string sw = where + " slot \"" + slotName + "\"";
            for (auto& [prop, keys] : requireObject(sj, sw).items()) {
                if (prop == "color") {
                    ColorTimeline tl{slot.index, {}};
                    end = std::max(end, eachKey(keys, sw + " color", [&](const json& k, float t,
                                                                          const std::string& w) {
                        tl.keys.push_back({t, color(k, "color", {}, w), parseCurve(k, w)});
                    }));
                    if (!tl.keys.empty()) a.colors.push_back(std::move(tl));
                } else if (prop == "attachment") {
                    AttachmentTimeline tl{slot.index, {}};
                    end = std::max(end, eachKey(keys, sw + " attachment", [&](const json& k, float t,
                                                                               const std::string& w) {
                        std::string n = text(k, "name", w);
                        // An empty or absent name is valid and hides the slot's attachment from
                        // that key on.
                        if (!n.empty() && !attachmentKnown(d, slot.index, n))
                            fail(w, "unknown attachment \"" + n + "\" for slot \"" + slotName + "\"");
                        tl.keys.push_back({t, n});
                    }));
                    if (!tl.keys.empty()) a.attachments.push_back(std::move(tl));
                } else {
                    fail(sw, "unknown timeline \"" + prop + "\"");
                }
            }
        }
    }
    if (const json* events = field(aj, "events")) {
        end = std::max(end, eachKey(*events, where + " events", [&](const json& k, float t,
                                                                     const std::string& w) {
            std::string n = requiredText(k, "name", w);
            const EventData* ed = d.findEvent(n);
            if (!ed) fail(w, "unknown event \"" + n + "\"");
            // The event is stored as its position in d.events, found by pointer difference; this
            // needs the event list to be complete. Fields absent from the key take the event's own
            // defaults.
            a.events.push_back({t, int(ed - d.events.data()), integer(k, "int", ed->intValue, w),
                                number(k, "float", ed->floatValue, w),
                                text(k, "string", w, ed->stringValue)});
        }));
    }
    if (const json* order = field(aj, "drawOrder")) {
        end = std::max(end, eachKey(*order, where + " drawOrder", [&](const json& k, float t,
                                                                       const std::string& w) {
            // A key without "order" is stored with an empty list, which is different from a list
            // that leaves slots out; the latter is refused.
            DrawOrderKey key{t, {}};
            if (const json* names = field(k, "order")) {
                requireArray(*names, w);
                // No repeats plus a full count proves the list is a permutation of the slots. With
                // slots a, b, c, the list a, b, b fails on the second b, and a, b fails on the
                // count.
                std::vector<bool> seen(d.slots.size(), false);
                for (const json& n : *names) {
                    if (!n.is_string()) fail(w, "draw order lists slot names");
                    const SlotData& s = slotNamed(d, n.get<std::string>(), w);
                    if (seen[size_t(s.index)]) fail(w, "slot \"" + s.name + "\" listed twice");
                    seen[size_t(s.index)] = true;
                    key.order.push_back(s.index);
                }
                if (key.order.size() != d.slots.size()) fail(w, "draw order must list every slot");
            }
            a.drawOrder.push_back(std::move(key));
        }));
    }
    // Last keys at 0.8 and 1.2 give 1.2 unless "duration" is set. A given value wins even if it is
    // shorter than the keys, or longer to hold the final pose.
    a.duration = number(aj, "duration", end, where);
    if (a.duration < 0.0f) fail(where, "negative duration");
    return a;
}

// Needs bones, slots, skins and events in place, since each animation is resolved against them as
// it is parsed.
void parseAnimations(SkeletonData& d, const json* animations) {
    if (!animations) return;
    for (auto& [name, aj] : requireObject(*animations, "animations").items())
        d.animations.push_back(parseAnimation(d, name, aj));
}

}  // namespace

SkeletonLoadResult loadSkeletonJson(std::string_view input, std::string_view source) {
    std::string prefix(source);
    // With exceptions switched off, malformed text yields a discarded value, tested on the next
    // line, so this call can stay outside the try block.
    json root = json::parse(input.begin(), input.end(), nullptr, false);
    if (root.is_discarded()) return {nullptr, prefix + ": not valid JSON"};
    try {
        requireObject(root, "top level");
        auto d = std::make_shared<SkeletonData>();
        if (const json* head = field(root, "skeleton")) {
            d->name = text(*head, "name", "skeleton");
            d->scale = number(*head, "scale", 1, "skeleton");
        }
        const json* bones = field(root, "bones");
        if (!bones) fail("top level", "missing \"bones\"");
        // The order from here on matters: slots look up bones, skins look up slots, and animations
        // look up all of them and the events.
        parseBones(*d, *bones);
        if (const json* slots = field(root, "slots")) parseSlots(*d, *slots);
        parseSkins(*d, field(root, "skins"));
        checkSetupAttachments(*d);
        parseEvents(*d, field(root, "events"));
        parseAnimations(*d, field(root, "animations"));
        // Success is a skeleton with an empty error text. On failure the half-filled skeleton is
        // released as the exception unwinds, and the caller gets null.
        return {std::move(d), {}};
    } catch (const LoadError& e) {
        return {nullptr, prefix + ": " + e.what()};
    } catch (const json::exception& e) {
        return {nullptr, prefix + ": " + e.what()};
    }
}

SkeletonLoadResult loadSkeletonFile(const std::string& path) {
    // Binary mode passes the bytes on unchanged, with no line-ending translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) return {nullptr, path + ": cannot open"};
    std::stringstream buffer;
    buffer << in.rdbuf();
    // The path becomes the prefix of any error. The temporary string lives until the call returns,
    // long enough for the view of it.
    return loadSkeletonJson(buffer.str(), path);
}

}  // namespace fb
