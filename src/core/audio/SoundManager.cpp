/*
 * Runs two pools of audio sources, one for effects and one for music, and pairs each source with a
 * blend that steers its volume. `Awake` fills the public lists and the private blends in the same
 * order, so an index from a play operation fits both; effects and music each count from 0. A play
 * request takes the first idle source, and `DoUpdate` applies the blends on every tick, which
 * moves fades along.
 */
#include "core/audio/SoundManager.h"

#include <algorithm>

#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "engine/base/Time.h"

namespace kolbrix {
namespace {

constexpr int kMusicSourceCount = 3;
constexpr int kAnySource = ~0;

}  // namespace

// Starts from the source's present volume, so a blend that replaces an unfinished one goes on
// without a jump.
void SoundManager::Blend::Begin(float volume, float seconds) {
    oldVolume = source->Volume();
    newVolume = volume;
    transitionStart = Time::Now();
    transitionTime = seconds;
    Apply();
}

void SoundManager::Blend::Apply() const {
    const auto elapsed = static_cast<float>(Time::Now() - transitionStart);
    // Going from 1 to 0.5 over 2 seconds, the volume after 1 second is 0.75. Testing the time
    // first also keeps a length of 0 away from the division.
    source->SetVolume(elapsed >= transitionTime ? newVolume : Lerp(oldVolume, newVolume, elapsed / transitionTime));
}

void SoundManager::Awake() {
    if (!KeepFirst()) return;
    for (int i = 0; i < sourceCount; ++i) effects_.push_back({sources.emplace_back(GetNode().Add<AudioSource>())});
    for (int i = 0; i < kMusicSourceCount; ++i) {
        music_.push_back({musicSources.emplace_back(GetNode().Add<AudioSource>())});
    }
}

void SoundManager::OnEnable() {
    Listen(EventsManager::OnUpdate, &SoundManager::DoUpdate);
}

void SoundManager::DoUpdate() {
    for (const Blend& blend : effects_) blend.Apply();
    for (const Blend& blend : music_) blend.Apply();
}

int SoundManager::PlaySfx(AudioClip clip, bool loop, float volume) {
    const bool isOn = GameManager::instance && GameManager::instance->isSoundOn;
    return isOn ? PlayClip(clip, loop, volume) : kNotPlayed;
}

int SoundManager::PlayMusic(AudioClip clip, bool loop, float volume) {
    const bool isOn = GameManager::instance && GameManager::instance->isMusicOn;
    return isOn ? PlayMusicClip(clip, loop, volume) : kNotPlayed;
}

int SoundManager::PlayClip(AudioClip clip, bool loop, float volume) {
    return PlayOnFirstIdle(effects_, clip, loop, volume, kAnySource);
}

int SoundManager::PlayClip(AudioClip clip, int mask, bool loop) {
    return PlayOnFirstIdle(effects_, clip, loop, 1, mask);
}

int SoundManager::PlayMusicClip(AudioClip clip, bool loop, float volume) {
    return PlayOnFirstIdle(music_, clip, loop, volume, kAnySource);
}

int SoundManager::PlayOnFirstIdle(std::vector<Blend>& pool, AudioClip clip, bool loop, float volume, int mask) {
    // The shift keeps the sign, so `kAnySource` admits a pool of any size.
    for (std::size_t i = 0; i < pool.size(); ++i, mask >>= 1) {
        AudioSource& source = *pool[i].source;
        // With a mask of 6, only sources 1 and 2 are tried, in that order.
        if ((mask & 1) == 0 || source.IsPlaying()) continue;
        source.Stop();  // A paused source counts as idle, and must not resume.
        source.clip = clip;
        source.loop = loop;
        // Sets the volume before playing, so the clip does not start at the last one's level, and
        // replaces a blend that is still under way.
        pool[i].Begin(volume);
        source.Play();
        return static_cast<int>(i);
    }
    // When every candidate is busy the request is dropped; no sound that is playing gets cut off.
    return kNotPlayed;
}

void SoundManager::SetVolume(int i, float newVol, float time) {
    // `at` throws for an index outside the pool, and `kNotPlayed` becomes a huge one, so test a
    // play operation's answer before passing it here.
    effects_.at(static_cast<std::size_t>(i)).Begin(newVol, time);
}

void SoundManager::SetVolume(AudioClip c, float newVol, float time) {
    for (Blend& blend : effects_) {
        // Several sources can hold the same clip, and all of them change.
        if (blend.source->clip == c) blend.Begin(newVol, time);
    }
}

void SoundManager::SetVolumeAll(float newVol) {
    for (Blend& blend : effects_) blend.Begin(newVol);
}

void SoundManager::SetMusicVolume(int i, float newVol) {
    music_.at(static_cast<std::size_t>(i)).Begin(newVol);
}

void SoundManager::SetMusicVolume(AudioClip c, float newVol) {
    for (Blend& blend : music_) {
        if (blend.source->clip == c) blend.Begin(newVol);
    }
}

void SoundManager::SetMusicVolumeAll(float newVol) {
    for (Blend& blend : music_) blend.Begin(newVol);
}

void SoundManager::PauseClip(AudioClip c) {
    for (const auto& source : sources) {
        if (source->clip == c) source->Pause();
    }
}

void SoundManager::StopClip(AudioClip c) {
    for (const auto& source : sources) {
        if (source->clip != c) continue;
        source->Stop();
        // Without its clip, the source no longer matches later calls that name this clip.
        source->clip = {};
    }
}

void SoundManager::StopChannel(int i) {
    // Ignores `kNotPlayed`, so a play operation's answer can be passed straight in; an index past
    // the pool still throws.
    if (i >= 0) sources.at(static_cast<std::size_t>(i))->Stop();
}

void SoundManager::StopAll() {
    for (const auto& source : sources) source->Stop();
}

void SoundManager::StopMusic(AudioClip c) {
    for (const auto& source : musicSources) {
        if (source->clip != c || !source->IsPlaying()) continue;
        source->Stop();
        source->clip = {};
    }
}

bool SoundManager::IsClipSounding(AudioClip clip) const {
    return std::ranges::any_of(sources,
                               [clip](const auto& source) { return source->clip == clip && source->IsPlaying(); });
}

}  // namespace kolbrix
