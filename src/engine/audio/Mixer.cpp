#include "engine/audio/Mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/error.h>
#include <fmt/core.h>

#include "engine/base/Log.h"

namespace kolbrix {
namespace {

constexpr int kSampleRate = 32000;  // what the clips are baked at
constexpr int kStereo = 2;
constexpr int kBufferFrames = 512;
constexpr int kNoChannel = -1;
constexpr int kForever = -1;
// Decoding a longer clip in one go would be felt as a hitch.
constexpr float kLongestDecodedSeconds = 10;
// Leaves room for a shot, a goal and the music to sound together without clipping.
constexpr float kMasterVolume = 0.7F;

int ToMixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * kMasterVolume * MIX_MAX_VOLUME));
}

int ChannelCount() {
    return Mix_AllocateChannels(-1);
}

// The system's sound layer writes its complaints straight to standard error: on a machine without a sound card, a
// screenful of them before the device is found missing. They go with the game's other news, into its log, each once:
// the layer repeats them for every device it looks at, some of them from the sound library's own thread.
// NOLINTNEXTLINE(cert-dcl50-cpp): the sound layer's hook is a C function with a variable argument list.
void KeepSoundLayerNote(const char* file, int line, const char* function, int error, const char* format, ...) {
    std::array<char, 512> text{};
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);  // NOLINT(cppcoreguidelines-pro-type-vararg)
    va_end(arguments);
    std::string note = fmt::format("sound layer: {} ({}:{}, {})", text.data(), file, line, function);
    if (error != 0) note += fmt::format(": {}", snd_strerror(error));
    static std::mutex guard;
    static std::unordered_set<std::string> noted;
    const std::lock_guard lock(guard);
    if (noted.insert(note).second) Log(note);
}

}  // namespace

struct Mixer::Loaded {
    struct Free {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };
    using Chunk = std::unique_ptr<Mix_Chunk, Free>;
    using Music = std::unique_ptr<Mix_Music, Free>;

    std::unordered_map<std::string, Chunk> chunks;
    Music stream;
    int streamChannel = kNoChannel;
};

std::unique_ptr<Mixer> Mixer::Open() {
    snd_lib_error_set_handler(&KeepSoundLayerNote);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<Mixer>(new Mixer);
}

void Mixer::LeaveThread() {
    SDL_TLSCleanup();
}

Mixer::Mixer() : loaded_(std::make_unique<Loaded>()) {}

Mixer::~Mixer() {
    loaded_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::Play(int channel, const std::string& file, float seconds, bool loop, float volume) {
    if (channel >= ChannelCount()) Mix_AllocateChannels(channel + 1);
    Stop(channel);
    const int loops = loop ? kForever : 0;
    if (seconds > kLongestDecodedSeconds) return PlayStreamed(channel, file, loops, volume);
    return PlayDecoded(channel, file, loops, volume);
}

bool Mixer::PlayStreamed(int channel, const std::string& file, int loops, float volume) {
    Loaded::Music music(Mix_LoadMUS(file.c_str()));
    if (!music) return false;
    loaded_->stream = std::move(music);
    loaded_->streamChannel = channel;
    SetVolume(channel, volume);
    return Mix_PlayMusic(loaded_->stream.get(), loops) == 0;
}

bool Mixer::PlayDecoded(int channel, const std::string& file, int loops, float volume) {
    Loaded::Chunk& chunk = loaded_->chunks[file];
    if (!chunk) chunk.reset(Mix_LoadWAV(file.c_str()));
    if (!chunk) return false;
    SetVolume(channel, volume);
    return Mix_PlayChannel(channel, chunk.get(), loops) == channel;
}

void Mixer::SetVolume(int channel, float volume) {
    if (channel == loaded_->streamChannel) {
        Mix_VolumeMusic(ToMixerVolume(volume));
    } else if (channel < ChannelCount()) {
        Mix_Volume(channel, ToMixerVolume(volume));
    }
}

void Mixer::SetPaused(int channel, bool paused) {
    if (channel == loaded_->streamChannel) {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else {
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}

void Mixer::Stop(int channel) {
    if (channel == loaded_->streamChannel) {
        loaded_->stream.reset();
        loaded_->streamChannel = kNoChannel;
    } else if (channel < ChannelCount()) {
        Mix_HaltChannel(channel);
    }
}

}  // namespace kolbrix
