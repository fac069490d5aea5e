// The motion half of the expansion: key poses and animations built from them.
#include <algorithm>
#include <cmath>
#include <set>

#include "Rig.h"

namespace fb::animgen {

namespace {

// ------------------------------------------------------------------------------- poses

class Poses {
public:
    // Holds the source poses by value but only a reference to the rig info, so the RigInfo must
    // outlive this object. Named poses are built on first use and kept in resolved_ for later keys
    // and animations.
    Poses(json source, const RigInfo& info) : source_(std::move(source)), info_(info) {}

    // Resolves a pose by name, following its "from" chain through build, which calls back here.
    // The returned reference points into a std::map, so later insertions leave it valid. An
    // unknown name, or a source that is not an object, fails.
    const Pose& named(const std::string& name, const std::string& where) {
        auto done = resolved_.find(name);
        if (done != resolved_.end()) return done->second;
        if (!source_.contains(name)) fail(where, "unknown pose \"" + name + "\"");
        // The name stays in visiting_ while its bases are resolved, which turns a loop into an
        // error instead of endless recursion. If a is from b and b is from a, the second request
        // for a finds it neither resolved nor insertable, and fails.
        if (!visiting_.insert(name).second) fail(where, "pose \"" + name + "\" is based on itself");
        Pose p = build(source_[name], "pose \"" + name + "\"");
        visiting_.erase(name);
        return resolved_[name] = std::move(p);
    }

    // A pose object: optional "from" base, then bone entries applied over it.
    Pose build(const json& j, const std::string& where) {
        if (!j.is_object()) fail(where, "a pose is an object of bone entries");
        Pose p;
        // The base is copied, so the entries applied next change this pose and not the cached one.
        // It must come first, because dr, dx and dy add to whatever the base has set.
        if (j.contains("from")) p = named(j["from"].get<std::string>(), where);
        apply(p, j, where);
        return p;
    }

    // Bone entries over `p`: a number sets the rotation; an object sets r, x, y, sx, sy,
    // s (both scales) or adds dr, dx, dy.
    void apply(Pose& p, const json& j, const std::string& where) {
        for (auto& [bone, v] : j.items()) {
            if (bone == "from") continue;
            if (!info_.hasBone(bone)) fail(where, "unknown bone \"" + bone + "\"");
            // A bone the base does not mention starts at the rest pose: no offsets and scale 1.
            // With a base of r 10, x 2, the entry {"dr": 5} gives r 15 and keeps x 2; a plain
            // number likewise replaces only the rotation.
            BonePose& b = p[bone];
            if (v.is_number()) {
                b.r = v.get<double>();
                continue;
            }
            if (!v.is_object()) fail(where, "bone \"" + bone + "\": a number or an object");
            // A json object is walked in sorted key order, not source order. So "s" is applied
            // before "sx" and "sy": {"sx": 1, "s": 2} ends with sx 1 and sy 2.
            for (auto& [k, n] : v.items()) {
                if (!n.is_number()) fail(where, "bone \"" + bone + "\": \"" + k + "\" is a number");
                double x = n.get<double>();
                if (k == "r") b.r = x;
                else if (k == "x") b.x = x;
                else if (k == "y") b.y = x;
                else if (k == "sx") b.sx = x;
                else if (k == "sy") b.sy = x;
                else if (k == "s") b.sx = b.sy = x;
                else if (k == "dr") b.r += x;
                else if (k == "dx") b.x += x;
                else if (k == "dy") b.y += x;
                else fail(where, "bone \"" + bone + "\": unknown field \"" + k + "\"");
            }
        }
    }

private:
    json source_;
    const RigInfo& info_;
    std::map<std::string, Pose> resolved_;
    std::set<std::string> visiting_;
};

// ------------------------------------------------------------------------------ curves

json curveFor(const json& c, const std::string& where) {
    // Control points in the same [cx1, cy1, cx2, cy2] order that a source may write out itself.
    // Second coordinates outside 0 to 1, as in "overshoot" and "anticipate", are passed on
    // unclamped.
    static const std::map<std::string, std::vector<double>> named = {
        {"ease", {0.25, 0.1, 0.25, 1}},     {"ease-in", {0.42, 0, 1, 1}},
        {"ease-out", {0, 0, 0.58, 1}},      {"ease-in-out", {0.42, 0, 0.58, 1}},
        {"snap", {0.1, 0.85, 0.2, 1}},      {"overshoot", {0.34, 1.4, 0.64, 1}},
        {"anticipate", {0.6, -0.3, 0.74, 0.05}},
    };
    if (c.is_string()) {
        std::string s = c;
        // Linear comes back as null, which callers take as the sign to write no "curve" field at
        // all.
        if (s == "linear") return nullptr;
        if (s == "stepped") return "stepped";
        auto it = named.find(s);
        if (it == named.end()) fail(where, "unknown curve \"" + s + "\"");
        json out = json::array();
        for (double v : it->second) out.push_back(number(v));
        return out;
    }
    if (c.is_array() && c.size() == 4) {
        json out = json::array();
        for (const json& v : c) {
            if (!v.is_number()) fail(where, "a curve is a name or [cx1, cy1, cx2, cy2]");
            out.push_back(number(v.get<double>()));
        }
        return out;
    }
    fail(where, "a curve is a name or [cx1, cy1, cx2, cy2]");
}

// ------------------------------------------------------------------------- animations

struct Key {
    // Output time, already divided by the animation's speed.
    double time = 0;
    json curve;  // null: linear
    Pose pose;
};

// Converts a source time to output time: at speed 2, a source time of 1.0 becomes 0.5. The caller
// must have made sure that speed is above zero.
double timeOf(const json& v, double speed, const std::string& where) {
    if (!v.is_number() || v.get<double>() < 0) fail(where, "times are numbers >= 0");
    return v.get<double>() / speed;
}

// Times keep one decimal more than poses do, so 1/60 is written as 0.0167 and not 0.017.
json timeJson(double t) { return number(t, 4); }

std::vector<Key> readKeys(const json& a, Poses& poses, double speed, const json& defaultCurve,
                          const std::string& where) {
    // An empty list is refused here, so callers may use front() and back() on the result without
    // checking.
    if (!a.contains("keys") || !a["keys"].is_array() || a["keys"].empty())
        fail(where, "\"keys\" lists [pose, time, curve, adjustments]");
    std::vector<Key> keys;
    for (size_t i = 0; i < a["keys"].size(); ++i) {
        const json& k = a["keys"][i];
        std::string w = where + " key " + std::to_string(i);
        if (!k.is_array() || k.size() < 2 || k.size() > 4) fail(w, "a key is [pose, time, curve, adjustments]");
        Key key;
        // A name or an inline pose object both work. The named pose is copied into the key, so the
        // adjustments below stay with this key and do not leak into other uses of the pose.
        key.pose = k[0].is_string() ? poses.named(k[0], w) : poses.build(k[0], w);
        key.time = timeOf(k[1], speed, w);
        // A null curve means the default, which lets a key carry adjustments without choosing a
        // curve: ["jab", 0.2, null, {"arm": {"dr": 5}}].
        key.curve = curveFor(k.size() > 2 && !k[2].is_null() ? k[2] : defaultCurve, w);
        if (k.size() > 3) poses.apply(key.pose, k[3], w);
        // Strictly increasing times also rule out two keys at the same moment. The check compares
        // the unrounded times.
        if (!keys.empty() && key.time <= keys.back().time) fail(w, "key times must increase");
        keys.push_back(std::move(key));
    }
    return keys;
}

// Writes only the channels a bone really uses, in two passes. The first finds which of rotation,
// translation and scale leave their rest value in at least one key; the second writes those
// channels at each key. A bone that stays at rest throughout gets no entry.
void bonesTimelines(const std::vector<Key>& keys, const RigInfo& info, json& out) {
    for (const std::string& bone : info.bones) {
        bool rotate = false, translate = false, scale = false;
        for (const Key& k : keys) {
            auto it = k.pose.find(bone);
            if (it == k.pose.end()) continue;
            rotate |= it->second.r != 0;
            translate |= it->second.x != 0 || it->second.y != 0;
            scale |= it->second.sx != 1 || it->second.sy != 1;
        }
        if (!rotate && !translate && !scale) continue;
        json timelines = json::object();
        for (size_t i = 0; i < keys.size(); ++i) {
            auto it = keys[i].pose.find(bone);
            // A key whose pose leaves the bone out still gets a frame, with rest values. If arm
            // has r 30 in the first key and is missing from the second, the rotate timeline reads
            // 30, 0; without the second frame the arm would have no key bringing it back.
            BonePose b = it == keys[i].pose.end() ? BonePose{} : it->second;
            json base = {{"time", timeJson(keys[i].time)}};
            // A curve shapes the stretch from its key to the next one, so the last key has none.
            if (i + 1 < keys.size() && !keys[i].curve.is_null()) base["curve"] = keys[i].curve;
            if (rotate) {
                json k = base;
                k["angle"] = number(b.r);
                // The channel is null at first use, and push_back turns a null json into an array.
                timelines["rotate"].push_back(k);
            }
            if (translate) {
                json k = base;
                k["x"] = number(b.x);
                k["y"] = number(b.y);
                timelines["translate"].push_back(k);
            }
            if (scale) {
                json k = base;
                k["x"] = number(b.sx);
                k["y"] = number(b.sy);
                timelines["scale"].push_back(k);
            }
        }
        out[bone] = timelines;
    }
}

// Attachment windows: [slot, attachment, from, to]; closing returns to the setup attachment.
void attachmentWindows(const std::vector<std::tuple<std::string, std::string, double, double>>& windows,
                       const RigInfo& info, double duration, const std::string& where, json& slots) {
    std::map<std::string, std::vector<std::pair<double, std::string>>> bySlot;
    for (auto& [slot, name, from, to] : windows) {
        // Times have been divided by speed, so the small tolerance keeps a window that ends
        // exactly at the duration from failing through rounding. Empty and reversed windows are
        // both refused.
        if (!(from < to) || to > duration + 1e-9)
            fail(where, "window " + name + " must have from < to <= duration");
        bySlot[slot].push_back({from, name});
        // The at() lookup throws for a slot the rig lacks, so callers check slots before adding a
        // window.
        bySlot[slot].push_back({to, info.setupAttachment.at(slot)});
    }
    // Windows of one slot become a single timeline in time order. The sort is stable so that keys
    // at equal times keep their listing order: with a from 0 to 0.2 and then b from 0.2 to 0.4,
    // the key closing a comes before the one opening b.
    for (auto& [slot, keys] : bySlot) {
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [t, name] : keys) {
            json k = {{"time", timeJson(t)}};
            // An empty name stands for no attachment and is written by leaving the field out.
            if (!name.empty()) k["name"] = name;
            slots[slot]["attachment"].push_back(k);
        }
    }
}

// Builds a full draw order from the setup order by moving the listed slots to either end, keeping
// the order they are listed in. With slots a, b, c, d, back ["c"] and front ["a"] give c, b, d, a.
// A null change returns null.
json drawOrderKey(const json& change, const RigInfo& info, const std::string& where) {
    if (change.is_null()) return nullptr;
    std::vector<std::string> order = info.slots;
    auto move = [&](const char* side) {
        if (!change.contains(side)) return;
        std::vector<std::string> listed;
        for (const json& s : change[side]) {
            if (!info.hasSlot(s)) fail(where, "unknown slot \"" + s.get<std::string>() + "\"");
            listed.push_back(s);
            order.erase(std::find(order.begin(), order.end(), s.get<std::string>()));
        }
        order.insert(std::string(side) == "front" ? order.end() : order.begin(), listed.begin(), listed.end());
    };
    // Front is handled last, so a slot listed on both sides ends up in front.
    move("back");
    move("front");
    return order;
}

// Turns one animation source into its timelines. Keys are read first, since they supply the
// default duration that windows and events are checked against. Sections that end up empty are
// left out of the result.
json expandAnimation(const std::string& name, const json& a, Poses& poses, const RigInfo& info,
                     const json& events, const json& defaultCurve) {
    std::string where = "animation \"" + name + "\"";
    if (!a.is_object()) fail(where, "must be an object");
    double speed = a.value("speed", 1.0);
    if (speed <= 0) fail(where, "\"speed\" must be > 0");
    std::vector<Key> keys = readKeys(a, poses, speed, a.value("curve", defaultCurve), where);
    double duration = a.contains("duration") ? timeOf(a["duration"], speed, where) : keys.back().time;
    if (duration < keys.back().time) fail(where, "\"duration\" ends before the last key");
    // The added key makes the loop return to its first pose: keys at 0 and 0.4 with duration 0.6
    // gain a third at 0.6. It must be added before the bone timelines are built, and it gives the
    // former last key a next key for its curve to lead to. When the last key already sits at the
    // duration, nothing is added.
    if (a.value("loop", false) && duration > keys.back().time + 1e-9) {
        Key wrap = keys.front();  // a loop closes on its first pose
        wrap.time = duration;
        keys.push_back(std::move(wrap));
    }

    json out = {{"duration", timeJson(duration)}};
    json bones = json::object();
    bonesTimelines(keys, info, bones);
    if (!bones.empty()) out["bones"] = bones;

    json slots = json::object();
    // Hitbox and "show" windows share this list, so windows of both kinds on one slot are merged
    // into one timeline.
    std::vector<std::tuple<std::string, std::string, double, double>> windows;
    for (const json& h : a.value("hitboxes", json::array())) {
        if (!h.is_array() || h.size() != 3 || !h[0].is_string()) fail(where, "a hitbox window is [name, from, to]");
        auto it = info.hitboxSlot.find(h[0]);
        if (it == info.hitboxSlot.end()) fail(where, "unknown hitbox \"" + h[0].get<std::string>() + "\"");
        // A window closes by returning to the setup attachment. For a hitbox that is on in the
        // setup pose this would never switch it off, so such windows are refused.
        if (!info.setupAttachment.at(it->second).empty())
            fail(where, "hitbox \"" + it->first + "\" is always on; windows are for the others");
        windows.emplace_back(it->second, h[0], timeOf(h[1], speed, where), timeOf(h[2], speed, where));
    }
    for (const json& s : a.value("show", json::array())) {
        if (!s.is_array() || s.size() != 4 || !s[0].is_string() || !s[1].is_string())
            fail(where, "a show window is [slot, attachment, from, to]");
        if (!info.hasSlot(s[0])) fail(where, "unknown slot \"" + s[0].get<std::string>() + "\"");
        windows.emplace_back(s[0], s[1], timeOf(s[2], speed, where), timeOf(s[3], speed, where));
    }
    attachmentWindows(windows, info, duration, where, slots);
    if (a.contains("tint")) {
        for (auto& [slot, tkeys] : a["tint"].items()) {
            if (!info.hasSlot(slot)) fail(where, "unknown slot \"" + slot + "\"");
            for (size_t i = 0; i < tkeys.size(); ++i) {
                const json& k = tkeys[i];
                if (!k.is_array() || k.size() < 2) fail(where, "a tint key is [colour, time, curve]");
                // Tints are resolved against the rig's base palette, so a skin's palette does not
                // alter them.
                json key = {{"time", timeJson(timeOf(k[1], speed, where))},
                            {"color", resolveColor(k[0], info.palette, where)}};
                // A tint without a curve is linear; the animation's default curve applies to pose
                // keys only.
                json c = curveFor(k.size() > 2 ? k[2] : json("linear"), where);
                if (i + 1 < tkeys.size() && !c.is_null()) key["curve"] = c;
                slots[slot]["color"].push_back(key);
            }
        }
    }
    if (!slots.empty()) out["slots"] = slots;

    json fired = json::array();
    for (const json& e : a.value("events", json::array())) {
        if (!e.is_array() || e.size() < 2 || !e[0].is_string()) fail(where, "an event is [name, time, values]");
        if (!events.contains(e[0])) fail(where, "unknown event \"" + e[0].get<std::string>() + "\"");
        double t = timeOf(e[1], speed, where);
        if (t > duration + 1e-9) fail(where, "event " + e[0].get<std::string>() + " after the end");
        json key = {{"time", timeJson(t)}, {"name", e[0]}};
        if (e.size() > 2)
            for (auto& [k, v] : e[2].items()) {
                if (k != "int" && k != "float" && k != "string") fail(where, "event values are int, float, string");
                key[k] = v;
            }
        fired.push_back(key);
    }
    // Events may be listed in any order. They are sorted by the rounded time that is written out,
    // and those with equal times keep their source order.
    std::stable_sort(fired.begin(), fired.end(),
                     [](const json& x, const json& y) { return x["time"].get<double>() < y["time"].get<double>(); });
    if (!fired.empty()) out["events"] = fired;

    for (const json& d : a.value("drawOrder", json::array())) {
        if (!d.is_array() || d.size() != 2) fail(where, "a draw-order key is [time, {front, back}] or [time, null]");
        json key = {{"time", timeJson(timeOf(d[0], speed, where))}};
        json order = drawOrderKey(d[1], info, where);
        // A null order leaves the field out, so the key holds only its time.
        if (!order.is_null()) key["order"] = order;
        out["drawOrder"].push_back(key);
    }
    return out;
}

}  // namespace

// Needs the RigInfo that expandRig has filled, since bones, slots, hitboxes and palette names are
// all checked against it. One Poses object serves all animations, so a shared pose is resolved
// once.
void expandAnimations(const json& src, const RigInfo& info, json& out) {
    Poses poses(src.value("poses", json::object()), info);
    json events = src.value("events", json::object());
    // The last fallback for pose keys: a key's own curve wins, then the animation's "curve", then
    // this one.
    json defaultCurve = src.value("curve", json("ease-in-out"));
    json animations = json::object();
    // Kept in a named variable because items() only refers to the object it walks; called on the
    // temporary from value(), it would outlive its data.
    const json sources = src.value("animations", json::object());
    for (auto& [name, a] : sources.items())
        animations[name] = expandAnimation(name, a, poses, info, events, defaultCurve);
    out["animations"] = animations;
}

}  // namespace fb::animgen
