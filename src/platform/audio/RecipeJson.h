// Reading recipes from the hand-written JSON in content/audio/.
//
// A recipe object:   {"layers": [layer...], "echo": {"delay","feedback","mix"},
//                     "peak": 0.85, "boost": dB, "seed": 1, "transpose": semitones,
//                     "stretch": time factor}
// A layer object:    {"wave": "sine|square|saw|triangle|noise", "freq": Hz or "A4",
//                     "to": Hz or note, "glide", "duty", "vibrato": {"rate","depth"},
//                     "fm": {"ratio","index"}, "delay", "length", "env": [a, d, s, r],
//                     "gain", "filter": {"type","cutoff","to","q"}, "drive",
//                     "repeat", "every", "repeatGain", "repeatTranspose",
//                     "use": preset name, "transpose": semitones}
// Any object may carry "about": a free-text note for designers.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/ClipRecipe.h"

namespace fb {

// Reads one recipe object. `presets` maps names to layer objects that a layer
// can start from with "use" (its own keys override the preset's).
ClipRecipe parseRecipe(const nlohmann::json& recipe, const nlohmann::json& presets, const std::string& where,
                       std::vector<std::string>& errors);

// Shifts every oscillator frequency by `semitones`, and the filters with them
// unless `moveFilters` is false (instruments keep their tone colour across notes).
void transposeRecipe(ClipRecipe& recipe, float semitones, bool moveFilters = true);
// Multiplies every time (delays, lengths, envelope, repeats) by `factor`.
void stretchRecipe(ClipRecipe& recipe, float factor);

struct RecipeSet {
    std::map<std::string, ClipRecipe> recipes;
    std::vector<std::string> errors;  // empty when everything was read
};

// Reads a clips file: {"layers": {name: layer}, "clips": {name: recipe}}.
// A clip may start from another with "like": name; its keys override that
// clip's, and its "transpose"/"stretch" add to the other's.
RecipeSet parseClipRecipes(std::string_view jsonText);

}  // namespace fb
