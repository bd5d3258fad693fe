#pragma once

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace kolbrix {

class Audio;

/// Plays one clip at a time, and stops when disabled. Whether it is playing follows the engine's real-time clock and
/// never the device, so a silent game behaves exactly like one that is heard.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    /// Both take effect with the next `Play`.
    AudioClip clip;
    bool loop = false;

    /// Starts the clip from its beginning, or goes on from where this same clip was paused.
    void Play();
    void Pause();
    void Stop();
    /// False while paused.
    bool IsPlaying() const;

    float Volume() const { return volume_; }
    /// 0 to 1.
    void SetVolume(float volume);

protected:
    void OnDisable() override { Stop(); }

private:
    Audio& audio_;
    const int channel_;
    AudioClip started_;
    double endsAt_ = 0;
    std::optional<double> pausedAt_;
    float volume_ = 1;
};

}  // namespace kolbrix
