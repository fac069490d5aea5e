// Sound output through SDL_mixer, loaded when the first device opens (a missing library is
// an error of `open`, and the game plays silently). Each source owns one mixer channel; a clip is
// converted once to the device's format, and once more for each other pitch it
// is played at (SDL_mixer itself cannot change speed). A pitch change takes
// effect at the next `play`.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "platform/audio/AudioDevice.h"

namespace fb {

class MixerAudioDevice final : public AudioDevice {
public:
    // Opens the default output; nullptr with `error` set when that fails.
    // Only one can be open at a time.
    static std::unique_ptr<MixerAudioDevice> open(std::string& error);
    ~MixerAudioDevice() override;

    const char* name() const override { return "sdl_mixer"; }

private:
    // PCM in the device's format, and the mixer chunk that points into it.
    struct Chunk {
        std::vector<Uint8> bytes;
        Mix_Chunk* chunk = nullptr;
        ~Chunk();
    };
    struct Clip {
        std::vector<float> pcm;  // the original mono samples
        int sampleRate = 0;
        std::map<int, std::unique_ptr<Chunk>> byPitch;  // key: pitch in hundredths
    };

    MixerAudioDevice(int rate, Uint16 format, int channels) : rate_(rate), format_(format), channels_(channels) {}

    void onClipAdded(ClipId id, const AudioClip& clip) override;
    void onSourceCreated(AudioSource& source) override;
    void startSource(AudioSource& source) override;
    void stopSource(AudioSource& source) override;
    bool sourcePlaying(const AudioSource& source) const override;
    void applyLevel(AudioSource& source) override;

    Mix_Chunk* chunkFor(ClipId id, float pitch);
    std::unique_ptr<Chunk> convert(const std::vector<float>& pcm, int sampleRate) const;

    int rate_;
    Uint16 format_;
    int channels_;
    int allocatedChannels_ = 0;
    std::vector<Clip> clips_;
};

}  // namespace fb
