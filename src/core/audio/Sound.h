// Playing a sound in one line: `PlaySfx(&SoundBank::tapButton)`. Without a `SoundManager` these do nothing.
#pragma once

#include "core/audio/SoundBank.h"

namespace kolbrix {

using BankClip = AudioClip SoundBank::*;

inline constexpr float kMenuMusicVolume = 0.5F;
inline constexpr float kGameMusicVolume = 0.25F;

/// Once, at full volume, if sound is on.
void PlaySfx(BankClip clip);
void PlaySfx(AudioClip clip);

/// If music is on.
void PlayMusic(BankClip clip, bool loop, float volume);
void PlayMusic(AudioClip clip, bool loop, float volume);
void StopMusic(BankClip clip);

}  // namespace kolbrix
