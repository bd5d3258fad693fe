/*
 * Keeps a source's play state as an end time on the real-time clock and forwards each change to
 * `Audio`, on a channel held for the source's whole life.
 */
#include "engine/audio/AudioSource.h"

#include <limits>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"

namespace kolbrix {

AudioSource::AudioSource() : audio_(Service<Audio>()), channel_(audio_.TakeChannel()) {}

AudioSource::~AudioSource() {
    audio_.ReturnChannel(channel_);
}

void AudioSource::Play() {
    if (pausedAt_ && clip == started_) {
        endsAt_ += Time::RealNow() - *pausedAt_;
        pausedAt_.reset();
        audio_.SetPaused(channel_, false);
        return;
    }
    // Comes before the checks, so the former sound ends even if the new one cannot start.
    Stop();
    if (!IsRunning() || clip.name.empty()) return;
    const float length = audio_.Length(clip);
    if (length == 0) return;
    started_ = clip;
    endsAt_ = loop ? std::numeric_limits<double>::infinity() : Time::RealNow() + length;
    audio_.Play(channel_, clip, loop, volume_);
}

void AudioSource::Pause() {
    // Without this, pausing a finished clip would set `pausedAt_`, and the next `Play` would
    // resume instead of starting over.
    if (!IsPlaying()) return;
    pausedAt_ = Time::RealNow();
    audio_.SetPaused(channel_, true);
}

void AudioSource::Stop() {
    endsAt_ = 0;
    pausedAt_.reset();
    audio_.Stop(channel_);
}

bool AudioSource::IsPlaying() const {
    return !pausedAt_ && Time::RealNow() < endsAt_;
}

void AudioSource::SetVolume(float volume) {
    if (volume_ == Clamp01(volume)) return;
    volume_ = Clamp01(volume);
    audio_.SetVolume(channel_, volume_);
}

}  // namespace kolbrix
