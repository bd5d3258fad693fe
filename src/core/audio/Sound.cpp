/*
 * Passes short sound requests on to the manager, after turning a bank member into the clip that it
 * holds. Each function tests the singletons it needs, so a request made without them is dropped.
 */
#include "core/audio/Sound.h"

#include "core/audio/SoundManager.h"

namespace kolbrix {

void PlaySfx(BankClip clip) {
    if (SoundBank::instance) PlaySfx(*SoundBank::instance.*clip);
}

void PlaySfx(AudioClip clip) {
    if (SoundManager::instance) SoundManager::instance->PlaySfx(clip, /*loop=*/false, 1);
}

void PlayMusic(BankClip clip, bool loop, float volume) {
    if (SoundBank::instance) PlayMusic(*SoundBank::instance.*clip, loop, volume);
}

void PlayMusic(AudioClip clip, bool loop, float volume) {
    if (SoundManager::instance) SoundManager::instance->PlayMusic(clip, loop, volume);
}

void StopMusic(BankClip clip) {
    if (SoundManager::instance && SoundBank::instance) SoundManager::instance->StopMusic(*SoundBank::instance.*clip);
}

}  // namespace kolbrix
