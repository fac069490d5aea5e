/*
 * Owns the audio device and maps each clip type to the id the device gave it. With recipes, ids
 * are reserved by length at once, worker threads make the samples, and each update passes finished
 * ones to the device. Either init replaces the previous device and clips, stopping any running
 * synthesis first.
 */
#include "core/sound/AudioService.h"

#include <algorithm>

#include "platform/audio/AudioDeviceFactory.h"
#include "platform/base/Log.h"
#include "platform/store/Resources.h"

namespace fb {

AudioService& AudioService::global() {
    static AudioService service;
    return service;
}

namespace {
constexpr int kSynthesisThreads = 2;  // in the background of the first frames: a few suffice
}  // namespace

// A null device is accepted: every clip then stays invalid and update does nothing.
void AudioService::init(std::unique_ptr<AudioDevice> device, const ClipLibrary& library) {
    synthesis_.reset();
    heldBack_.reset();
    pending_.clear();
    device_ = std::move(device);
    clips_.fill({});
    if (!device_) return;
    for (const auto& [type, clip] : library.clips) {
        auto i = static_cast<size_t>(type);
        if (i < clips_.size() && !clip.empty()) clips_[i] = device_->addClip(clip);
    }
}

void AudioService::init(std::unique_ptr<AudioDevice> device, ClipRecipes recipes, bool startNow) {
    synthesis_.reset();
    heldBack_.reset();
    pending_.clear();
    device_ = std::move(device);
    clips_.fill({});
    if (!device_) return;
    // The menu's music is wanted first, the level's last; effects in between.
    auto rank = [](const ClipRecipes::Entry& e) { return e.id == TypeClip::musicMenu ? 0 : e.track ? 2 : 1; };
    std::stable_sort(recipes.entries.begin(), recipes.entries.end(),
                     [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    for (const ClipRecipes::Entry& e : recipes.entries) {
        const size_t samples = e.sampleCount();
        ClipId id = samples > 0 ? device_->reserveClip(samples) : ClipId{};
        // Pushed even when invalid, so that an index in pending_ matches the entry's place in the
        // sorted recipes; takeFinishedClips relies on that.
        pending_.push_back(id);
        if (id.valid()) clips_[static_cast<size_t>(e.id)] = id;
    }
    // The ids stay registered on a silent device, but with no recipes held back startSynthesis has
    // nothing to do.
    if (!device_->playsSamples()) return;
    heldBack_ = std::move(recipes);
    if (startNow) startSynthesis();
}

void AudioService::startSynthesis() {
    if (!heldBack_) return;
    synthesis_ = std::make_unique<ClipSynthesis>(std::move(*heldBack_), kSynthesisThreads);
    // Moving from the contents leaves the optional engaged, so without this reset a second call
    // would start again with moved-from recipes.
    heldBack_.reset();
}

void AudioService::initDefault(bool headless, bool startNow) {
    ClipRecipes recipes = readClipRecipesFromFolder(Resources::global().root() / "audio");
    for (const auto& e : recipes.errors) logLine("sound: " + e);
    init(makeAudioDevice(headless), std::move(recipes), startNow);
}

void AudioService::shutdown() {
    synthesis_.reset();  // the threads stop before the device goes
    heldBack_.reset();
    pending_.clear();
    device_.reset();
    clips_.fill({});
}

size_t AudioService::clipsInTheMaking() const {
    // Recipes still held back count as in the making, so the number is above 0 before
    // startSynthesis if any clip was reserved.
    if ((!synthesis_ && !heldBack_) || !device_) return 0;
    return static_cast<size_t>(std::count_if(pending_.begin(), pending_.end(),
                                             [&](ClipId id) { return id.valid() && !device_->clipReady(id); }));
}

void AudioService::takeFinishedClips() {
    for (auto& [entry, clip] : synthesis_->takeFinished()) {
        ClipId id = pending_[entry];
        if (id.valid()) device_->supplyClip(id, clip);
    }
    // Dropping the finished synthesis makes later updates skip this step. The caller must check
    // that synthesis_ is set.
    if (synthesis_->done()) synthesis_.reset();
}

// With recipes, an id can be valid before its samples have arrived.
ClipId AudioService::clip(TypeClip type) const {
    auto i = static_cast<size_t>(type);
    return i < clips_.size() ? clips_[i] : ClipId{};
}

void AudioService::update(float realDt) {
    // Samples are supplied first, so the device update of the same frame already has them.
    if (synthesis_) takeFinishedClips();
    if (device_) device_->update(realDt);
}

}  // namespace fb
