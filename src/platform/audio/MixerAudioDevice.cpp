/*
 * Plays clips through SDL_mixer functions that are looked up at run time and kept in one
 * process-wide table. `open` fills that table, starts SDL audio and learns the real output format,
 * which `convert` then targets. A new clip is stored as float samples and converted at normal
 * pitch; `startSource` asks `chunkFor` for the chunk at the source's pitch, which is built on
 * first use and cached. Source ids double as mixer channel numbers, so a channel must be allocated
 * before the source with that id plays.
 */
#include "platform/audio/MixerAudioDevice.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "platform/base/SharedLibrary.h"

namespace fb {

namespace {
bool g_open = false;                 // SDL_mixer has one output per process
constexpr int kChannelsGrowBy = 8;   // mixer channels are added in steps of this

// SDL_mixer, loaded when the first device opens (a headless run never loads it).
struct Mixer {
    // `decltype` takes just the function types from the header, so these lines need no linking
    // against the library.
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;

    bool load(std::string& error) {
        void* lib = openSharedLibrary("libSDL2_mixer-2.0.so.0", &error);
        // The chain stops at the first missing function and can leave earlier pointers set, which
        // is why `open` clears the table after a failure.
        return lib && loadSharedFunction(lib, "Mix_OpenAudio", OpenAudio, &error) &&
               loadSharedFunction(lib, "Mix_QuerySpec", QuerySpec, &error) &&
               loadSharedFunction(lib, "Mix_AllocateChannels", AllocateChannels, &error) &&
               loadSharedFunction(lib, "Mix_HaltChannel", HaltChannel, &error) &&
               loadSharedFunction(lib, "Mix_CloseAudio", CloseAudio, &error) &&
               loadSharedFunction(lib, "Mix_FreeChunk", FreeChunk, &error) &&
               loadSharedFunction(lib, "Mix_QuickLoad_RAW", QuickLoad_RAW, &error) &&
               loadSharedFunction(lib, "Mix_PlayChannelTimed", PlayChannelTimed, &error) &&
               loadSharedFunction(lib, "Mix_Playing", Playing, &error) &&
               loadSharedFunction(lib, "Mix_Volume", Volume, &error);
    }
};

Mixer& mix() {
    static Mixer mixer;
    return mixer;
}
}  // namespace

// The body runs before `bytes` is destroyed, so the mixer lets go of the chunk while its samples
// still exist. `chunk` is null when a conversion gave up halfway.
MixerAudioDevice::Chunk::~Chunk() {
    if (chunk) mix().FreeChunk(chunk);  // QuickLoad chunks do not free `bytes`
}

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::open(std::string& error) {
    if (g_open) {
        error = "an SDL_mixer device is already open";
        return nullptr;
    }
    // A set `OpenAudio` stands for a fully loaded table, so a reopen skips the load. Clearing it
    // after a failure keeps that true and lets a later call try again.
    if (!mix().OpenAudio && !mix().load(error)) {
        mix() = Mixer{};
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (mix().OpenAudio(kAudioSampleRate, AUDIO_S16SYS, 2, 1024) < 0) {
        error = SDL_GetError();  // SDL_mixer reports through SDL's error
        // No device exists yet whose destructor would undo the init above, so it is undone here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The output may run at another rate or format than requested; clips are converted to what the
    // mixer reports.
    mix().QuerySpec(&rate, &format, &channels);
    g_open = true;
    auto device = std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice(rate, format, channels));
    // -1 asks for the current channel count without changing it.
    device->allocatedChannels_ = mix().AllocateChannels(-1);
    return device;
}

MixerAudioDevice::~MixerAudioDevice() {
    // Channels stop first because they may still be reading chunk memory. `clips_` is cleared by
    // hand since members are destroyed after this body, when the output would already be closed.
    mix().HaltChannel(-1);
    clips_.clear();  // chunks go before the output closes
    mix().CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

std::unique_ptr<MixerAudioDevice::Chunk> MixerAudioDevice::convert(const std::vector<float>& pcm,
                                                                   int sampleRate) const {
    SDL_AudioCVT cvt;
    if (pcm.empty() || SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, sampleRate, format_, channels_, rate_) < 0) {
        return nullptr;
    }
    auto c = std::make_unique<Chunk>();
    const size_t len = pcm.size() * sizeof(float);
    // SDL converts in place, so the buffer needs room for the largest intermediate size,
    // `len_mult` times the input. 1000 mono floats are 4000 bytes; as 16-bit stereo at the same
    // rate they end as 1000 * 2 * 2 = 4000.
    c->bytes.resize(len * static_cast<size_t>(cvt.len_mult));
    std::memcpy(c->bytes.data(), pcm.data(), len);
    size_t outLen = len;
    if (cvt.needed) {
        cvt.buf = c->bytes.data();
        cvt.len = static_cast<int>(len);
        if (SDL_ConvertAudio(&cvt) < 0) return nullptr;
        outLen = static_cast<size_t>(cvt.len_cvt);
    }
    c->bytes.resize(outLen);  // shrinking keeps the buffer in place
    c->chunk = mix().QuickLoad_RAW(c->bytes.data(), static_cast<Uint32>(outLen));
    return c->chunk ? std::move(c) : nullptr;
}

// Growing the table moves the `Clip` entries but not their heap-held chunks, so a playing channel
// keeps a valid chunk pointer.
void MixerAudioDevice::onClipAdded(ClipId id, const AudioClip& clip) {
    // Samples may be supplied in any order (they are made on worker threads).
    if (clips_.size() <= static_cast<size_t>(id.index)) clips_.resize(static_cast<size_t>(id.index) + 1);
    Clip& c = clips_[static_cast<size_t>(id.index)];
    c.pcm = clip.samples;
    c.sampleRate = clip.sampleRate;
    chunkFor(id, 1.0f);  // ready before the first play
}

Mix_Chunk* MixerAudioDevice::chunkFor(ClipId id, float pitch) {
    Clip& clip = clips_[static_cast<size_t>(id.index)];
    // Pitches are rounded to hundredths: 1.004 gets key 100 and shares the unshifted chunk.
    const int key = static_cast<int>(std::lround(pitch * 100.0f));
    auto it = clip.byPitch.find(key);
    // A null entry is a conversion that failed before; it is remembered rather than tried again.
    if (it != clip.byPitch.end()) return it->second ? it->second->chunk : nullptr;

    std::unique_ptr<Chunk> chunk;
    if (key == 100) {
        chunk = convert(clip.pcm, clip.sampleRate);
    } else {
        // Linear-interpolated resampling: `pitch` times faster and higher.
        const double step = key / 100.0;
        // At pitch 1.5, 3000 samples become 2000, and output sample 1 reads x = 1.5, halfway
        // between inputs 1 and 2.
        const size_t n = static_cast<size_t>(static_cast<double>(clip.pcm.size()) / step);
        std::vector<float> resampled(n);
        for (size_t i = 0; i < n; ++i) {
            double x = static_cast<double>(i) * step;
            size_t a = static_cast<size_t>(x);
            // The last sample has no right neighbour and is blended with itself. For an empty clip
            // `n` is 0, so `size() - 1` is not reached.
            size_t b = std::min(a + 1, clip.pcm.size() - 1);
            float f = static_cast<float>(x - static_cast<double>(a));
            resampled[i] = clip.pcm[a] + (clip.pcm[b] - clip.pcm[a]) * f;
        }
        chunk = convert(resampled, clip.sampleRate);
    }
    Mix_Chunk* result = chunk ? chunk->chunk : nullptr;
    clip.byPitch[key] = std::move(chunk);
    return result;
}

void MixerAudioDevice::onSourceCreated(AudioSource& source) {
    // With 8 channels, id 7 needs nothing and id 8 raises the count to 16.
    if (source.id() < allocatedChannels_) return;
    allocatedChannels_ = mix().AllocateChannels(allocatedChannels_ + kChannelsGrowBy);
}

void MixerAudioDevice::startSource(AudioSource& source) {
    Mix_Chunk* chunk = chunkFor(source.clip(), source.pitch());
    if (!chunk) return;
    // The level is set before playing so the channel does not begin at the volume it had before.
    applyLevel(source);
    // A loop count of -1 repeats until halted and 0 plays once; the last -1 sets no time limit.
    mix().PlayChannelTimed(source.id(), chunk, source.loop() ? -1 : 0, -1);
}

void MixerAudioDevice::stopSource(AudioSource& source) { mix().HaltChannel(source.id()); }

bool MixerAudioDevice::sourcePlaying(const AudioSource& source) const { return mix().Playing(source.id()) != 0; }

void MixerAudioDevice::applyLevel(AudioSource& source) {
    // `MIX_MAX_VOLUME` is 128, so a volume of 0.5 becomes 64.
    int level = source.mute() ? 0 : static_cast<int>(std::lround(source.volume() * MIX_MAX_VOLUME));
    mix().Volume(source.id(), level);
}

}  // namespace fb
