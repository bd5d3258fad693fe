#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"

namespace kolbrix {

/// Plays all of the game's sound through a fixed pool of sources, some for effects and three for music. One for the
/// whole app, made before `GameManager`. It sets every source's volume each frame, so never set one directly.
class SoundManager : public Singleton<SoundManager> {
public:
    /// What the play operations answer, in place of a source's index, when they play nothing.
    static constexpr int kNotPlayed = -1;

    /// Read when the manager wakes.
    int sourceCount = 8;
    std::vector<Handle<AudioSource>> sources;
    std::vector<Handle<AudioSource>> musicSources;

    /// These two obey the player's sound and music switches.
    int PlaySfx(AudioClip clip, bool loop = false, float volume = 1);
    int PlayMusic(AudioClip clip, bool loop, float volume);

    /// On the first idle source, whatever the switches say.
    int PlayClip(AudioClip clip, bool loop, float volume = 1);
    /// Only source i whose bit i is set in `mask` is a candidate.
    int PlayClip(AudioClip clip, int mask, bool loop);
    int PlayMusicClip(AudioClip clip, bool loop, float volume);

    /// With a `time`, blends there over that many seconds of game time.
    void SetVolume(int i, float newVol, float time = 0);
    void SetVolume(AudioClip c, float newVol, float time = 0);
    void SetVolumeAll(float newVol);
    void SetMusicVolume(int i, float newVol);
    void SetMusicVolume(AudioClip c, float newVol);
    void SetMusicVolumeAll(float newVol);

    /// All but `StopMusic` act on effects only.
    void PauseClip(AudioClip c);
    void StopClip(AudioClip c);
    void StopChannel(int i);
    void StopAll();
    void StopMusic(AudioClip c);
    bool IsClipSounding(AudioClip clip) const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    /// One source's way from one volume to another.
    struct Blend {
        Handle<AudioSource> source;
        float oldVolume = 1;
        float newVolume = 1;
        double transitionStart = 0;
        float transitionTime = 0;

        void Begin(float volume, float seconds = 0);
        void Apply() const;
    };

    static int PlayOnFirstIdle(std::vector<Blend>& pool, AudioClip clip, bool loop, float volume, int mask);
    void DoUpdate();

    std::vector<Blend> effects_;
    std::vector<Blend> music_;
};

}  // namespace kolbrix
