// The rig half of the expansion: header, bones, slots with their shapes, hitboxes, skins
// and events.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "Rig.h"

namespace fb::animgen {

// Never returns, so callers can go on after a failed check as if the condition held, and a
// function with a result may end on this call.
void fail(const std::string& where, const std::string& what) { throw RigError(where + ": " + what); }

// Rounds first and then looks for whole values, so 1.9996 at three decimals becomes the integer 2,
// while 0.12345 becomes 0.123.
json number(double value, int decimals) {
    double scale = std::pow(10.0, decimals);
    double v = std::round(value * scale) / scale;
    if (v == 0.0) v = 0.0;  // no "-0"
    // The limit keeps the cast well inside the range of long long; larger whole values stay
    // floating point.
    if (std::fabs(v) < 1e9 && v == std::floor(v)) return json(static_cast<long long>(v));
    return json(v);
}

bool RigInfo::hasBone(const std::string& b) const {
    return std::find(bones.begin(), bones.end(), b) != bones.end();
}
bool RigInfo::hasSlot(const std::string& s) const {
    return std::find(slots.begin(), slots.end(), s) != slots.end();
}

namespace {

// Seven characters are # and six digits, nine add the alpha pair. The cast matters because
// isxdigit is undefined for negative char values.
bool isHexColor(const std::string& s) {
    return (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
           std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(uint8_t(c)); });
}

// The part fields that go through resolveColor. Other fields are copied as they stand, so a new
// colour field has to be added here before it can use palette names.
const char* const kColorKeys[] = {"fill", "fill2", "outline", "glow"};

// A part with palette names resolved and the rig's outline style filled in.
json resolvePart(const json& part, const std::map<std::string, std::string>& palette,
                 const json& style, const std::string& where) {
    if (!part.is_object() || !part.contains("shape")) fail(where, "a part is an object with \"shape\"");
    json out = part;
    // The style's width comes only together with its outline. A part that names its own outline
    // and gives no width stays without one.
    if (!out.contains("outline") && style.contains("outline")) {
        out["outline"] = style["outline"];
        if (!out.contains("outlineWidth") && style.contains("outlineWidth"))
            out["outlineWidth"] = style["outlineWidth"];
    }
    // "none" lets a part opt out of the rig's outline. It has to be removed before the loop below,
    // which would look it up as a palette name and fail.
    if (out.contains("outline") && out["outline"] == "none") {
        out.erase("outline");
        out.erase("outlineWidth");
    }
    for (const char* key : kColorKeys)
        if (out.contains(key)) out[key] = resolveColor(out[key], palette, where + " " + key);
    return out;
}

json resolveParts(const json& parts, const std::map<std::string, std::string>& palette,
                  const json& style, const std::string& where) {
    if (!parts.is_array() || parts.empty()) fail(where, "\"parts\" is a non-empty array");
    json out = json::array();
    for (size_t i = 0; i < parts.size(); ++i)
        out.push_back(resolvePart(parts[i], palette, style, where + " part " + std::to_string(i)));
    return {{"type", "shape"}, {"parts", out}};
}

// Slot source -> attachment name -> parts (source form).
std::map<std::string, json> slotAttachments(const json& slot, const std::string& name,
                                            const std::string& where) {
    // Plain "parts" are filed under the slot's own name. An "attachments" entry with that same
    // name replaces them, as it is stored later.
    std::map<std::string, json> out;
    if (slot.contains("parts")) out[name] = slot["parts"];
    if (slot.contains("attachments")) {
        if (!slot["attachments"].is_object()) fail(where, "\"attachments\" maps names to parts");
        for (auto& [n, parts] : slot["attachments"].items()) out[n] = parts;
    }
    return out;
}

// Checks and writes the bones in one pass. Since a parent must already be known, info.bones always
// lists parents before their children.
void expandBones(const json& bones, json& out, RigInfo& info) {
    // A source without "bones" arrives here as null and fails this check.
    if (!bones.is_array() || bones.empty()) fail("bones", "a non-empty array of [name, parent, x, y, rotation, length]");
    out["bones"] = json::array();
    for (size_t i = 0; i < bones.size(); ++i) {
        const json& b = bones[i];
        std::string where = "bone " + std::to_string(i);
        if (!b.is_array() || b.empty() || b.size() > 6 || !b[0].is_string())
            fail(where, "a bone is [name, parent, x, y, rotation, length]");
        for (size_t k = 2; k < b.size(); ++k)
            if (!b[k].is_number()) fail(where, "x, y, rotation and length are numbers");
        json bone = {{"name", b[0]}};
        std::string name = b[0];
        if (info.hasBone(name)) fail(where, "bone \"" + name + "\" defined twice");
        if (b.size() > 1) {
            // A null or other non-string parent becomes an empty name and normally fails the
            // lookup, so a root bone is written with its name alone: ["root"].
            std::string parent = b[1].is_string() ? b[1].get<std::string>() : "";
            if (!info.hasBone(parent)) fail(where, "parent \"" + parent + "\" must come first");
            bone["parent"] = parent;
        }
        const char* keys[] = {"x", "y", "rotation", "length"};
        // Zero values are left out of the output. Index 2 of the entry maps to "x", 3 to "y", and
        // so on.
        for (size_t k = 2; k < b.size(); ++k)
            if (b[k].get<double>() != 0.0) bone[keys[k - 2]] = number(b[k].get<double>());
        // Added only after the parent check, so a bone cannot name itself as its parent.
        info.bones.push_back(name);
        out["bones"].push_back(bone);
    }
}

}  // namespace

// Only a value starting with # is taken as a literal colour; anything else is a palette name. One
// lookup is enough because palettes are stored already resolved. The result is lower case, so
// expandRig can compare colours as plain text when it looks for what a skin changes.
std::string resolveColor(const json& value, const std::map<std::string, std::string>& palette,
                         const std::string& where) {
    if (!value.is_string()) fail(where, "a colour is \"#rrggbb[aa]\" or a palette name");
    std::string s = value.get<std::string>();
    if (s.empty() || s[0] != '#') {
        auto it = palette.find(s);
        if (it == palette.end()) fail(where, "unknown palette colour \"" + s + "\"");
        s = it->second;
    }
    if (!isHexColor(s)) fail(where, "bad colour \"" + s + "\"");
    std::transform(s.begin(), s.end(), s.begin(), [](char c) { return char(std::tolower(uint8_t(c))); });
    return s;
}

// The steps depend on each other: the palette is needed for slot colours, bones must be known
// before slots and hitboxes can name them, and skins are compared with the finished default
// attachments. Each step fills in `info` for those after it and for expandAnimations.
void expandRig(const json& src, json& out, RigInfo& info) {
    if (!src.is_object()) fail("rig", "must be an object");
    std::string name = src.value("name", "");
    if (name.empty()) fail("rig", "missing \"name\"");
    out["skeleton"] = {{"name", name}, {"scale", number(src.value("scale", 1.0), 6)}};

    if (src.contains("palette")) {
        // Resolved with an empty palette, so entries must be literal colours and cannot refer to
        // one another.
        for (auto& [k, v] : src["palette"].items())
            info.palette[k] = resolveColor(v, {}, "palette \"" + k + "\"");
    }
    json style = src.value("style", json::object());

    expandBones(src.value("bones", json()), out, info);

    // Drawn slots, back to front, then one slot per hitbox.
    json slots = json::array();
    json defaultAttachments = json::object();
    std::map<std::string, std::map<std::string, json>> sourceParts;  // slot -> name -> parts
    const json& slotList = src.value("slots", json::array());
    for (size_t i = 0; i < slotList.size(); ++i) {
        const json& s = slotList[i];
        std::string where = "slot " + std::to_string(i);
        if (!s.is_object() || !s.contains("name") || !s.contains("bone"))
            fail(where, "a slot needs \"name\" and \"bone\"");
        std::string slot = s["name"], bone = s["bone"];
        where = "slot \"" + slot + "\"";
        if (info.hasSlot(slot)) fail(where, "defined twice");
        if (!info.hasBone(bone)) fail(where, "unknown bone \"" + bone + "\"");
        auto attachments = slotAttachments(s, slot, where);
        // A slot shows the attachment that bears its own name, if it has one. "show" overrides
        // that, and a value that is not a string, such as null, makes the slot start empty.
        std::string show = attachments.count(slot) ? slot : "";
        if (s.contains("show")) show = s["show"].is_string() ? s["show"].get<std::string>() : "";
        if (!show.empty() && !attachments.count(show)) fail(where, "shows unknown attachment \"" + show + "\"");
        json entry = {{"name", slot}, {"bone", bone}};
        if (s.contains("color")) entry["color"] = resolveColor(s["color"], info.palette, where);
        if (!show.empty()) entry["attachment"] = show;
        slots.push_back(entry);
        for (auto& [n, parts] : attachments)
            defaultAttachments[slot][n] = resolveParts(parts, info.palette, style, where + " \"" + n + "\"");
        // The source form is kept, with palette names unresolved, so that each skin can resolve
        // the same parts against its own palette.
        sourceParts[slot] = attachments;
        info.slots.push_back(slot);
        info.setupAttachment[slot] = show;
    }
    if (src.contains("hitboxes")) {
        for (auto& [box, h] : src["hitboxes"].items()) {
            std::string where = "hitbox \"" + box + "\"";
            std::string bone = h.value("bone", "");
            if (!info.hasBone(bone)) fail(where, "unknown bone \"" + bone + "\"");
            // Each hitbox gets a slot of its own: a box named fist becomes slot hitbox_fist. These
            // follow the drawn slots and are not in sourceParts, so a skin cannot replace their
            // attachments.
            std::string slot = "hitbox_" + box;
            if (info.hasSlot(slot)) fail(where, "slot \"" + slot + "\" already exists");
            json att = {{"type", "boundingbox"}};
            if (h.contains("box")) att["box"] = h["box"];
            else if (h.contains("points")) att["points"] = h["points"];
            else fail(where, "needs \"box\" [x, y, width, height] or \"points\"");
            bool always = h.value("always", false);
            json entry = {{"name", slot}, {"bone", bone}};
            // A hitbox that is not always on starts with no attachment, and an animation's hitbox
            // window switches it on.
            if (always) entry["attachment"] = box;
            slots.push_back(entry);
            defaultAttachments[slot][box] = att;
            info.slots.push_back(slot);
            info.setupAttachment[slot] = always ? box : "";
            info.hitboxSlot[box] = slot;
        }
    }
    out["slots"] = slots;

    // Skins: "default" holds everything; another skin lists what its palette, colours and
    // attachments change.
    json skins = {{"default", {{"attachments", defaultAttachments}}}};
    if (src.contains("skins")) {
        for (auto& [skinName, sk] : src["skins"].items()) {
            std::string where = "skin \"" + skinName + "\"";
            if (skinName == "default") fail(where, "the base palette is the default skin");
            // A copy, so one skin's colours do not carry over into the next.
            auto palette = info.palette;
            if (sk.contains("palette"))
                for (auto& [k, v] : sk["palette"].items()) {
                    // A skin may replace palette colours but not add any, so a misspelt name is
                    // reported.
                    if (!info.palette.count(k)) fail(where, "palette colour \"" + k + "\" is not in the rig");
                    palette[k] = resolveColor(v, {}, where + " palette \"" + k + "\"");
                }
            json skin = json::object();
            for (auto& [slot, byName] : sourceParts)
                for (auto& [n, parts] : byName) {
                    json recoloured = resolveParts(parts, palette, style, where + " " + slot);
                    // Only parts that come out different are stored. If a skin changes just
                    // "cloth", an attachment that does not use cloth is left out; one that takes
                    // its outline from the rig's style counts as changed when that outline's
                    // colour is.
                    if (recoloured != defaultAttachments[slot][n]) skin["attachments"][slot][n] = recoloured;
                }
            // Runs after the recolouring, so an attachment the skin spells out replaces the
            // recoloured one. Its name may be new to the slot, but the slot must be a drawn one.
            if (sk.contains("attachments"))
                for (auto& [slot, byName] : sk["attachments"].items()) {
                    if (!sourceParts.count(slot)) fail(where, "unknown slot \"" + slot + "\"");
                    for (auto& [n, parts] : byName.items())
                        skin["attachments"][slot][n] = resolveParts(parts, palette, style, where + " " + slot);
                }
            if (sk.contains("colors"))
                for (auto& [slot, c] : sk["colors"].items()) {
                    if (!info.hasSlot(slot)) fail(where, "unknown slot \"" + slot + "\"");
                    skin["colors"][slot] = resolveColor(c, palette, where + " " + slot);
                }
            skins[skinName] = skin;
        }
    }
    out["skins"] = skins;
    if (src.contains("events")) out["events"] = src["events"];
}

// The rig half must run first, because the motion half reads the RigInfo it fills.
json expand(const json& src) {
    json out = json::object();
    RigInfo info;
    expandRig(src, out, info);
    expandAnimations(src, info, out);
    return out;
}

}  // namespace fb::animgen
