/*
 * Keeps the clips' files and passes the sources' calls on to the sound device. While a background
 * task opens the device, calls go to the `waiting_` list instead; `Device` notices when the task
 * is done and has the list started on the mixer. With no device at all, plays are still counted
 * and lengths still known, but nothing is queued.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>
#include <vector>

#include <fmt/core.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/resources/Resources.h"

namespace kolbrix {
namespace {

// SDL_mixer could tell us too, but only with a device open.
float ReadLength(const std::string& path) {
    constexpr int kWholeFile = -1;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return 0;
    // The library answers with a negative code when it cannot tell the length; the clamp below
    // turns that into 0, which `File` reports as a missing sound.
    const double seconds = ov_time_total(&file, kWholeFile);
    ov_clear(&file);
    return static_cast<float>(std::max(seconds, 0.0));
}

}  // namespace

Audio::Audio() : Audio(Engine::Get().options.headless ? DeviceOpener() : DeviceOpener(&Mixer::Open)) {}

Audio::Audio(DeviceOpener open) {
    if (!open) return;
    // Nothing else touches the sound device or its library until the opened device is taken, on the main thread.
    opening_ = std::async(std::launch::async, [open = std::move(open)] {
        std::unique_ptr<Mixer> mixer = open();
        // Has to run on this thread, as it frees what SDL stored for the calling one.
        Mixer::LeaveThread();
        return mixer;
    });
    // Polls every update, so that waiting sounds start even if no source makes another call.
    Engine::Get().update.Add(this, [this] { Device(); });
}

// The opening is waited for, and a device that comes of it is closed here, on the main thread.
Audio::~Audio() = default;

Mixer* Audio::Device() {
    // A wait of zero only asks and never blocks. `get` then leaves the future invalid, so the
    // device is taken once.
    if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) TakeOpenedDevice();
    return mixer_.get();
}

void Audio::TakeOpenedDevice() {
    mixer_ = opening_.get();
    Engine::Get().update.RemoveAll(this);
    if (!mixer_) {
        Log("no sound device: the game is silent", LogLevel::Warning);
        waiting_.clear();
        return;
    }
    for (const Waiting& sound : std::exchange(waiting_, {})) {
        // A sound of 0.3 s begun at 10.0 is dropped if the device comes at 10.5. Loops end at
        // infinity and so stay; a paused one is kept because its `endsAt` is not put off until it
        // resumes.
        if (!sound.pausedAt && sound.endsAt <= Time::RealNow()) continue;
        // A paused one starts silent, so that nothing of it is heard before the pause takes hold.
        Start(*mixer_, sound.channel, sound.clip, sound.loop, sound.pausedAt ? 0 : sound.volume);
        if (!sound.pausedAt) continue;
        mixer_->SetPaused(sound.channel, true);
        mixer_->SetVolume(sound.channel, sound.volume);
    }
}

int Audio::TimesPlayed(AudioClip clip) const {
    const auto found = files_.find(clip.name);
    return found == files_.end() ? 0 : found->second.timesPlayed;
}

// Failures are remembered too, so a missing clip is reported once. References into the map outlast
// later insertions.
Audio::ClipFile& Audio::File(AudioClip clip) {
    if (const auto known = files_.find(clip.name); known != files_.end()) return known->second;
    ClipFile& file = files_[std::string(clip.name)];
    file.path = Resources::Locate(fmt::format("audio/{}.ogg", clip.name)).value_or("");
    file.seconds = ReadLength(file.path);
    if (file.seconds == 0) ReportProblem(fmt::format("missing sound {}", clip.name));
    return file;
}

void Audio::Play(int channel, AudioClip clip, bool loop, float volume) {
    ++File(clip).timesPlayed;
    if (Mixer* mixer = Device()) {
        Start(*mixer, channel, clip, loop, volume);
    } else if (opening_.valid()) {
        const double endsAt = loop ? std::numeric_limits<double>::infinity() : Time::RealNow() + File(clip).seconds;
        // Keeps one entry per channel, which `WaitingOn` counts on, and moves the new sound to the
        // back of the order.
        ForgetWaiting(channel);
        waiting_.push_back({.channel = channel, .clip = clip, .loop = loop, .volume = volume, .endsAt = endsAt});
    }
}

void Audio::Start(Mixer& mixer, int channel, AudioClip clip, bool loop, float volume) {
    const ClipFile& file = File(clip);
    if (!mixer.Play(channel, file.path, file.seconds, loop, volume)) {
        ReportProblem(fmt::format("cannot decode the sound {}", clip.name));
    }
}

void Audio::SetPaused(int channel, bool paused) {
    if (Mixer* mixer = Device()) {
        mixer->SetPaused(channel, paused);
    } else if (Waiting* sound = WaitingOn(channel)) {
        // As the source itself counts it: a pause puts off the end by its length.
        if (paused && !sound->pausedAt) sound->pausedAt = Time::RealNow();
        // Paused at 5 with its end at 6 and resumed at 8, the sound ends at 9.
        if (!paused && sound->pausedAt)
            sound->endsAt += Time::RealNow() - *std::exchange(sound->pausedAt, std::nullopt);
    }
}

void Audio::ForgetWaiting(int channel) {
    std::erase_if(waiting_, [channel](const Waiting& sound) { return sound.channel == channel; });
}

void Audio::Stop(int channel) {
    // Must come before `Device`, which may take the opened device at this very moment and would
    // start the sound that is to be stopped.
    ForgetWaiting(channel);
    if (Mixer* mixer = Device()) mixer->Stop(channel);
}

void Audio::SetVolume(int channel, float volume) {
    if (Mixer* mixer = Device()) {
        mixer->SetVolume(channel, volume);
    } else if (Waiting* sound = WaitingOn(channel)) {
        sound->volume = volume;
    }
}

Audio::Waiting* Audio::WaitingOn(int channel) {
    const auto found = std::ranges::find(waiting_, channel, &Waiting::channel);
    return found == waiting_.end() ? nullptr : &*found;
}

int Audio::TakeChannel() {
    // Numbers are reused before new ones are made, since the mixer allocates channels up to the
    // highest number it is given.
    if (freeChannels_.empty()) return channelCount_++;
    const int channel = freeChannels_.back();
    freeChannels_.pop_back();
    return channel;
}

}  // namespace kolbrix
