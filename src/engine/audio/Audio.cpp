#include "engine/audio/Audio.h"

#include <fmt/core.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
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

Audio::Audio() {
    if (Engine::Get().options.headless) return;
    mixer_ = Mixer::Open();
    if (!mixer_) Log("no sound device: the game is silent");
}

Audio::~Audio() = default;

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
    ClipFile& file = File(clip);
    ++file.timesPlayed;
    if (mixer_ && !mixer_->Play(channel, file.path, file.seconds, loop, volume)) {
        ReportProblem(fmt::format("cannot decode the sound {}", clip.name));
    }
}

int Audio::TakeChannel() {
    if (freeChannels_.empty()) return channelCount_++;
    const int channel = freeChannels_.back();
    freeChannels_.pop_back();
    return channel;
}

}  // namespace kolbrix
