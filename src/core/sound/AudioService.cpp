#include "core/sound/AudioService.h"

#include "platform/audio/AudioDeviceFactory.h"
#include "platform/base/Log.h"
#include "platform/store/Resources.h"

namespace fb {

AudioService& AudioService::global() {
    static AudioService service;
    return service;
}

void AudioService::init(std::unique_ptr<AudioDevice> device, const ClipLibrary& library) {
    device_ = std::move(device);
    clips_.fill({});
    if (!device_) return;
    for (const auto& [type, clip] : library.clips) {
        auto i = static_cast<size_t>(type);
        if (i < clips_.size() && !clip.empty()) clips_[i] = device_->addClip(clip);
    }
}

void AudioService::initDefault(bool headless) {
    ClipLibrary library = loadClipLibraryFromFolder(Resources::global().root() / "audio");
    for (const auto& e : library.errors) logLine("sound: " + e);
    init(makeAudioDevice(headless), library);
}

void AudioService::shutdown() {
    device_.reset();
    clips_.fill({});
}

ClipId AudioService::clip(TypeClip type) const {
    auto i = static_cast<size_t>(type);
    return i < clips_.size() ? clips_[i] : ClipId{};
}

void AudioService::update(float realDt) {
    if (device_) device_->update(realDt);
}

}  // namespace fb
