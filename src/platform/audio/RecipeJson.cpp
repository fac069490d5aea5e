/*
 * Reads sound recipes from JSON into `ClipRecipe` values. For each clip `parseClipRecipes` first
 * flattens its "like" chain with `resolveLike`, then `parseRecipe` reads the result layer by
 * layer, filling in named layer presets on the way. Pitch and time shifts are applied last, by
 * `transposeRecipe` and `stretchRecipe`. Bad input adds a message saying where it was found, and
 * reading goes on with what is usable. The music parser calls `parseRecipe` and `transposeRecipe`
 * as well, for its instruments.
 */
#include "platform/audio/RecipeJson.h"

#include <cmath>

#include "platform/audio/JsonFields.h"
#include "platform/audio/Notes.h"

namespace fb {

using nlohmann::json;

namespace {

// Limits each time value by itself, not the length of a whole clip.
constexpr float kMaxSeconds = 60.0f;
constexpr int kMaxLikeDepth = 8;

// A frequency written as Hz or as a note name.
void readFrequency(JsonFields& f, const char* key, float& out) {
    // A missing key leaves `out` as it was, so the caller's default stands.
    if (!f.has(key)) return;
    const json& v = f.at(key);
    if (v.is_string()) {
        auto hz = noteFrequency(v.get<std::string>());
        if (hz) out = *hz;
        else f.error(std::string("'") + key + "' = " + v.dump() + " is not a note like \"A4\" or \"C#5\"");
        return;
    }
    f.number(key, out, 1.0f, 20000.0f);
}

// Entries are stored one at a time: if the third is bad, attack and decay are already set while
// sustain and release keep their defaults.
void readEnvelope(JsonFields& f, Envelope& env) {
    if (!f.has("env")) return;
    const json& v = f.at("env");
    if (!v.is_array() || v.size() != 4) {
        f.error("'env' must be [attack, decay, sustain, release]");
        return;
    }
    float* parts[4] = {&env.attack, &env.decay, &env.sustain, &env.release};
    for (size_t i = 0; i < 4; ++i) {
        // The type is tested first because reading a non-number as a double would throw. Entry 2,
        // the sustain, is a level and so has the tighter limit of 1.
        if (!v[i].is_number() || v[i].get<double>() < 0.0 || v[i].get<double>() > kMaxSeconds ||
            (i == 2 && v[i].get<double>() > 1.0)) {
            f.error("'env' entry " + std::to_string(i) + " = " + v[i].dump() + " is not a valid " +
                    (i == 2 ? "level 0..1" : "time in seconds"));
            return;
        }
        *parts[i] = v[i].get<float>();
    }
}

// A layer without "wave" is a sine, and an unknown name falls back to sine after its error.
Waveform parseWave(JsonFields& f) {
    std::string name = "sine";
    f.text("wave", name);
    if (name == "sine") return Waveform::sine;
    if (name == "square") return Waveform::square;
    if (name == "saw") return Waveform::saw;
    if (name == "triangle") return Waveform::triangle;
    if (name == "noise") return Waveform::noise;
    f.error("unknown wave '" + name + "' (sine, square, saw, triangle, noise)");
    return Waveform::sine;
}

FilterSpec parseFilter(const json& v, const std::string& where, std::vector<std::string>& errors) {
    FilterSpec spec;
    JsonFields f(v, where + " filter", errors);
    if (!f.isObject()) return spec;
    f.onlyKeys({"type", "cutoff", "to", "q", "about"});
    std::string type = "lowpass";
    f.text("type", type);
    if (type == "lowpass") spec.type = FilterType::lowpass;
    else if (type == "highpass") spec.type = FilterType::highpass;
    else if (type == "bandpass") spec.type = FilterType::bandpass;
    else f.error("unknown filter type '" + type + "' (lowpass, highpass, bandpass)");
    readFrequency(f, "cutoff", spec.cutoff);
    readFrequency(f, "to", spec.cutoffEnd);
    f.number("q", spec.resonance, 0.1f, 20.0f);
    return spec;
}

Layer parseLayer(const json& given, const json& presets, const std::string& where, std::vector<std::string>& errors) {
    json v = given;
    if (v.is_object() && v.contains("use")) {
        const json& name = v["use"];
        if (name.is_string() && presets.is_object() && presets.contains(name.get<std::string>())) {
            // The preset comes first and the layer's own keys are patched over it, so the layer
            // wins: preset freq 440 and gain 0.5 under an own gain of 0.2 give 440 and 0.2. Nested
            // objects merge key by key, a list such as "env" is replaced whole, and a null removes
            // the preset's key.
            json merged = presets[name.get<std::string>()];
            json own = v;
            // "use" is dropped because it is not among the layer keys accepted below. The merged
            // result is not looked up again, so a preset cannot build on another preset.
            own.erase("use");
            merged.merge_patch(own);
            v = std::move(merged);
        } else {
            // The message has to be made before the erase, since `name` refers into `v`. The rest
            // of the layer is still read.
            errors.push_back(where + ": 'use' names no layer preset: " + name.dump());
            v.erase("use");
        }
    }
    Layer layer;
    JsonFields f(v, where, errors);
    if (!f.isObject()) return layer;
    f.onlyKeys({"wave", "freq", "to", "glide", "duty", "vibrato", "fm", "delay", "length", "env", "gain", "filter",
                "drive", "repeat", "every", "repeatGain", "repeatTranspose", "transpose", "about"});
    layer.wave = parseWave(f);
    readFrequency(f, "freq", layer.freq);
    readFrequency(f, "to", layer.freqEnd);
    f.number("glide", layer.glide, 0.0f, kMaxSeconds);
    f.number("duty", layer.duty, 0.05f, 0.95f);
    if (f.has("vibrato")) {
        JsonFields vib(f.at("vibrato"), where + " vibrato", errors);
        vib.onlyKeys({"rate", "depth", "about"});
        vib.number("rate", layer.vibrato.rate, 0.0f, 50.0f);
        vib.number("depth", layer.vibrato.depth, 0.0f, 12.0f);
    }
    if (f.has("fm")) {
        JsonFields fm(f.at("fm"), where + " fm", errors);
        fm.onlyKeys({"ratio", "index", "about"});
        fm.number("ratio", layer.fm.ratio, 0.0f, 32.0f);
        fm.number("index", layer.fm.index, 0.0f, 50.0f);
    }
    f.number("delay", layer.delay, 0.0f, kMaxSeconds);
    f.number("length", layer.length, 0.0f, kMaxSeconds);
    readEnvelope(f, layer.env);
    f.number("gain", layer.gain, 0.0f, 8.0f);
    if (f.has("filter")) layer.filter = parseFilter(f.at("filter"), where, errors);
    f.number("drive", layer.drive, 0.0f, 1.0f);
    f.integer("repeat", layer.repeat, 1, 64);
    f.number("every", layer.every, 0.0f, kMaxSeconds);
    f.number("repeatGain", layer.repeatGain, 0.0f, 4.0f);
    f.number("repeatTranspose", layer.repeatTranspose, -24.0f, 24.0f);
    float transpose = 0.0f;
    f.number("transpose", transpose, -48.0f, 48.0f);
    // Moves the pitch but leaves the layer's filter where it is. A layer's own value replaces its
    // preset's instead of adding to it.
    if (transpose != 0.0f) {
        float r = std::exp2(transpose / 12.0f);
        layer.freq *= r;
        layer.freqEnd *= r;
    }
    return layer;
}

// The clip's own object merged over the chain of clips it is "like".
json resolveLike(const json& clips, const std::string& name, float& transpose, float& stretch,
                 std::vector<std::string>& errors) {
    // Pointers into `clips`, from the clip itself to its furthest base; `clips` must not change
    // while they are in use.
    std::vector<const json*> chain;
    std::string current = name;
    for (int depth = 0;; ++depth) {
        // Looking up a missing key in a constant object is not allowed, so `current` must exist:
        // the first name comes from the caller and later ones pass the `contains` test below.
        const json& c = clips[current];
        chain.push_back(&c);
        if (!c.is_object() || !c.contains("like")) break;
        // Eight links, so nine clips, are accepted. A clip that is "like" itself stops here too,
        // and what was collected is still merged.
        if (depth == kMaxLikeDepth) {
            errors.push_back("clip '" + name + "': 'like' chain is longer than 8 (a loop?)");
            break;
        }
        const json& base = c["like"];
        if (!base.is_string() || !clips.contains(base.get<std::string>())) {
            errors.push_back("clip '" + current + "': 'like' names no clip: " + base.dump());
            break;
        }
        current = base.get<std::string>();
    }
    json merged = json::object();
    // Goes from the furthest base to the clip itself, so nearer clips override.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!(*it)->is_object()) continue;
        json own = **it;
        // Shifts build up along the chain instead of overriding: +12 on the base and -5 on the
        // clip make +7, and stretches of 2 and 0.5 cancel to 1.
        if (own.contains("transpose") && own["transpose"].is_number()) transpose += own["transpose"].get<float>();
        if (own.contains("stretch") && own["stretch"].is_number()) stretch *= own["stretch"].get<float>();
        // These keys are already accounted for; left in, a base's shift would reach the merged
        // clip a second time.
        own.erase("like");
        own.erase("transpose");
        own.erase("stretch");
        merged.merge_patch(own);
    }
    return merged;
}

}  // namespace

// Frequencies scale by 2^(semitones / 12), so +12 doubles them. With `moveFilters` the cutoffs
// move along and keep their distance to the pitch.
void transposeRecipe(ClipRecipe& recipe, float semitones, bool moveFilters) {
    float r = std::exp2(semitones / 12.0f);
    for (Layer& l : recipe.layers) {
        l.freq *= r;
        l.freqEnd *= r;
        if (!moveFilters) continue;
        l.filter.cutoff *= r;
        l.filter.cutoffEnd *= r;
    }
}

// Scales times alone: factor 2 turns an attack of 0.1 s into 0.2 s. Sustain is a level and stays,
// as do pitch, vibrato rate and the recipe's echo.
void stretchRecipe(ClipRecipe& recipe, float factor) {
    for (Layer& l : recipe.layers) {
        l.delay *= factor;
        l.length *= factor;
        l.glide *= factor;
        l.every *= factor;
        l.env.attack *= factor;
        l.env.decay *= factor;
        l.env.release *= factor;
    }
}

ClipRecipe parseRecipe(const json& v, const json& presets, const std::string& where,
                       std::vector<std::string>& errors) {
    ClipRecipe recipe;
    JsonFields f(v, where, errors);
    if (!f.isObject()) return recipe;
    f.onlyKeys({"layers", "echo", "peak", "boost", "seed", "transpose", "stretch", "about"});
    if (!f.has("layers") || !f.at("layers").is_array() || f.at("layers").empty()) {
        f.error("needs a non-empty 'layers' list");
    } else {
        const json& layers = f.at("layers");
        for (size_t i = 0; i < layers.size(); ++i) {
            recipe.layers.push_back(parseLayer(layers[i], presets, where + " layer " + std::to_string(i), errors));
        }
    }
    if (f.has("echo")) {
        JsonFields e(f.at("echo"), where + " echo", errors);
        e.onlyKeys({"delay", "feedback", "mix", "about"});
        e.number("delay", recipe.echo.delay, 0.0f, 2.0f);
        e.number("feedback", recipe.echo.feedback, 0.0f, 0.9f);
        e.number("mix", recipe.echo.mix, 0.0f, 2.0f);
    }
    f.number("peak", recipe.peak, 0.0f, 1.0f);
    f.number("boost", recipe.boost, 0.0f, 24.0f);
    int seed = 1;
    // The upper limit of 2^30 fits an `int`, and the lower limit of 0 keeps the unsigned cast
    // below from wrapping.
    f.integer("seed", seed, 0, 1 << 30);
    recipe.seed = static_cast<uint64_t>(seed);
    float transpose = 0.0f, stretch = 1.0f;
    f.number("transpose", transpose, -48.0f, 48.0f);
    f.number("stretch", stretch, 0.05f, 20.0f);
    // Runs after the layers are parsed, so it adds to their own shifts: a layer at +12 in a recipe
    // at -12 ends at its written frequency.
    if (transpose != 0.0f) transposeRecipe(recipe, transpose);
    if (stretch != 1.0f) stretchRecipe(recipe, stretch);
    return recipe;
}

RecipeSet parseClipRecipes(std::string_view jsonText) {
    RecipeSet set;
    json root = json::parse(jsonText, nullptr, false);
    if (root.is_discarded()) {
        set.errors.push_back("clips: not valid JSON");
        return set;
    }
    JsonFields top(root, "clips file", set.errors);
    if (!top.isObject()) return set;
    top.onlyKeys({"layers", "clips", "about"});
    // Stays an empty object when "layers" is missing or malformed, so each "use" is then reported
    // as unknown.
    json presets = json::object();
    if (top.has("layers")) {
        if (top.at("layers").is_object()) presets = top.at("layers");
        else top.error("'layers' must be an object of named layers");
    }
    if (!top.has("clips") || !top.at("clips").is_object()) {
        top.error("needs a 'clips' object");
        return set;
    }
    const json& clips = top.at("clips");
    for (const auto& item : clips.items()) {
        float transpose = 0.0f, stretch = 1.0f;
        json resolved = resolveLike(clips, item.key(), transpose, stretch, set.errors);
        // The chain's totals go back in under the keys `parseRecipe` reads, so its range limits
        // apply to the sum and not to each link.
        if (transpose != 0.0f) resolved["transpose"] = transpose;
        if (stretch != 1.0f) resolved["stretch"] = stretch;
        set.recipes[item.key()] = parseRecipe(resolved, presets, "clip '" + item.key() + "'", set.errors);
    }
    return set;
}

}  // namespace fb
