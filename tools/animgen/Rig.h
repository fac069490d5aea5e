// Expands a rig source (rig + palette + key poses + timings, see docs/animation.md) into
// the skeleton JSON the runtime loads. Errors throw RigError naming the place.
#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fb::animgen {

using nlohmann::json;

struct RigError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& where, const std::string& what);

// Numbers rounded for stable, readable output; whole values are written as integers.
json number(double value, int decimals = 3);

// One bone's pose: rotation offset (degrees), translation offset, scale factors.
struct BonePose {
    double r = 0, x = 0, y = 0, sx = 1, sy = 1;
};
using Pose = std::map<std::string, BonePose>;

// Everything the animation half needs to know about the rig half.
struct RigInfo {
    std::vector<std::string> bones;
    std::vector<std::string> slots;                       // setup draw order
    std::map<std::string, std::string> setupAttachment;   // slot -> name ("" for none)
    std::map<std::string, std::string> hitboxSlot;        // hitbox name -> its slot
    std::map<std::string, std::string> palette;
    bool hasBone(const std::string& b) const;
    bool hasSlot(const std::string& s) const;
};

// "#rrggbb[aa]" or a palette name -> "#rrggbb[aa]" (lower case).
std::string resolveColor(const json& value, const std::map<std::string, std::string>& palette,
                         const std::string& where);

// Rig half: skeleton header, bones, slots, skins, events. Fills `info`.
void expandRig(const json& src, json& out, RigInfo& info);
// Motion half: poses and animations.
void expandAnimations(const json& src, const RigInfo& info, json& out);

// The whole expansion.
json expand(const json& src);

}  // namespace fb::animgen
