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
        Mixer::LeaveThread();
        return mixer;
    });
    Engine::Get().update.Add(this, [this] { Device(); });
}

// The opening is waited for, and a device that comes of it is closed here, on the main thread.
Audio::~Audio() = default;

Mixer* Audio::Device() {
    if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) TakeOpenedDevice();
    return mixer_.get();
}

void Audio::TakeOpenedDevice() {
    mixer_ = opening_.get();
    Engine::Get().update.RemoveAll(this);
    if (!mixer_) {
        Log("no sound device: the game is silent");
        waiting_.clear();
        return;
    }
    std::vector<std::pair<int, Waiting>> waiting(waiting_.begin(), waiting_.end());
    waiting_.clear();
    std::ranges::sort(waiting, {}, [](const auto& entry) { return entry.second.order; });
    for (const auto& [channel, sound] : waiting) {
        if (!sound.pausedAt && sound.endsAt <= Time::RealNow()) continue;
        // A paused one starts silent, so that nothing of it is heard before the pause takes hold.
        Start(*mixer_, channel, sound.clip, sound.loop, sound.pausedAt ? 0 : sound.volume);
        if (!sound.pausedAt) continue;
        mixer_->SetPaused(channel, true);
        mixer_->SetVolume(channel, sound.volume);
    }
}

int Audio::TimesPlayed(AudioClip clip) const {
    const auto found = files_.find(clip.name);
    return found == files_.end() ? 0 : found->second.timesPlayed;
}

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
        waiting_[channel] = {.clip = clip, .loop = loop, .volume = volume, .endsAt = endsAt, .order = begun_++};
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
    } else if (const auto waiting = waiting_.find(channel); waiting != waiting_.end()) {
        // As the source itself counts it: a pause puts off the end by its length.
        Waiting& sound = waiting->second;
        if (paused && !sound.pausedAt) sound.pausedAt = Time::RealNow();
        if (!paused && sound.pausedAt) sound.endsAt += Time::RealNow() - *std::exchange(sound.pausedAt, std::nullopt);
    }
}

void Audio::Stop(int channel) {
    waiting_.erase(channel);
    if (Mixer* mixer = Device()) mixer->Stop(channel);
}

void Audio::SetVolume(int channel, float volume) {
    if (Mixer* mixer = Device()) {
        mixer->SetVolume(channel, volume);
    } else if (const auto waiting = waiting_.find(channel); waiting != waiting_.end()) {
        waiting->second.volume = volume;
    }
}

int Audio::TakeChannel() {
    if (freeChannels_.empty()) return channelCount_++;
    const int channel = freeChannels_.back();
    freeChannels_.pop_back();
    return channel;
}

}  // namespace kolbrix
