/*
 * Serves typed reads and writes from three in-memory maps and saves them all as one JSON text.
 * Loading passes through loadOrRecover, with fromJson deciding whether a text is good. Changes
 * touch only memory and raise the dirty flag; flush then compares the new text with the last one
 * written before it touches the disk.
 */
#include "platform/store/Preferences.h"

#include <cmath>
#include <memory>

#include "platform/base/Log.h"
#include "platform/store/RecordJson.h"
#include "platform/store/Recovery.h"
#include "platform/store/SaveFailures.h"

namespace fb {

namespace {
// Returns a pointer into the map, so a stored 0 or empty string stays distinct from a missing key;
// the pointer dies with its entry.
template <class Map>
const typename Map::mapped_type* lookup(const Map& map, std::string_view key) {
    auto it = map.find(std::string(key));
    return it == map.end() ? nullptr : &it->second;
}
}  // namespace

Preferences::Preferences(Files& files, std::string fileName) : files_(files), fileName_(std::move(fileName)) {
    load();
}

// The result is dropped: if this last write fails, the unsaved changes are lost with the object.
Preferences::~Preferences() { flush(); }

void Preferences::load() {
    PrefsValues loaded;
    // fromJson fills `loaded` only on success, so a refused file leaves nothing behind when the
    // backup is tried next.
    RecoveryResult r = loadOrRecover(files_, fileName_, [&](const std::string& text, std::string* reason) {
        return fromJson(text, loaded, reason);
    });
    if (r.noteworthy()) logLine("prefs: " + r.describe(fileName_, "starting empty"));
    values_ = r.source == RecoveryResult::Source::None ? PrefsValues{} : std::move(loaded);
    dirty_ = false;
    written_.clear();
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const int* v = lookup(values_.ints, key);
    return v ? *v : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    const float* v = lookup(values_.floats, key);
    return v ? *v : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const std::string* v = lookup(values_.strings, key);
    return v ? *v : std::string(fallback);
}

// Clears the key from all three maps, since a key may live under one type only; the setters call
// it before they store.
void Preferences::erase(const std::string& key) {
    values_.ints.erase(key);
    values_.floats.erase(key);
    values_.strings.erase(key);
}

void Preferences::setInt(std::string_view key, int value) {
    std::string k(key);
    erase(k);
    values_.ints[k] = value;
    dirty_ = true;
}

void Preferences::setFloat(std::string_view key, float value) {
    // The check comes before erase. A NaN would be written as null, which fromJson refuses, and
    // that would make the whole file unreadable.
    if (!std::isfinite(value)) {
        // The file could not hold it: the old value stays.
        logLine("prefs: refused " + std::to_string(value) + " for " + std::string(key) + ", not a finite number");
        return;
    }
    std::string k(key);
    erase(k);
    values_.floats[k] = value;
    dirty_ = true;
}

void Preferences::setString(std::string_view key, std::string_view value) {
    std::string k(key);
    erase(k);
    values_.strings[k] = std::string(value);
    dirty_ = true;
}

bool Preferences::hasKey(std::string_view key) const {
    return lookup(values_.ints, key) || lookup(values_.floats, key) || lookup(values_.strings, key);
}

void Preferences::deleteKey(std::string_view key) {
    if (!hasKey(key)) return;
    erase(std::string(key));
    dirty_ = true;
}

void Preferences::deleteAll() {
    values_ = PrefsValues{};
    dirty_ = true;
}

void Preferences::restore(PrefsValues values) {
    values_ = std::move(values);
    dirty_ = true;
}

bool Preferences::flush() {
    if (!dirty_) return true;
    std::string text = toJson(values_);
    // Setting a key from 1 to 2 and back to 1 between two flushes marks the store dirty but yields
    // the same text, so no write happens.
    if (text == written_) {
        dirty_ = false;
        return true;
    }
    std::string error;
    if (!files_.writeAll(fileName_, text, &error)) {
        // Tried every frame: a run of failures is logged and counted once.
        if (!failing_) {
            logLine("prefs: cannot save " + fileName_ + ": " + error);
            SaveFailures::global().failed(fileName_, error);
        }
        failing_ = true;
        return false;
    }
    if (failing_) SaveFailures::global().saved(fileName_);
    // Updated only after a successful write; a failed one leaves the store dirty, and the next
    // flush tries again.
    written_ = std::move(text);
    dirty_ = false;
    failing_ = false;
    return true;
}

namespace {
std::unique_ptr<Preferences>& globalSlot() {
    static std::unique_ptr<Preferences> prefs;
    return prefs;
}
}  // namespace

Preferences& Preferences::global() {
    // Files first, so that it outlives the store that flushes into it at exit.
    Files& files = Files::global();
    auto& slot = globalSlot();
    if (!slot) slot = std::make_unique<Preferences>(files);
    return *slot;
}

// Destroying the store flushes it into the root its Files has at that moment; references obtained
// from global() dangle afterwards.
void Preferences::resetGlobal() { globalSlot().reset(); }

}  // namespace fb
