#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Object.h"

namespace kolbrix {

class Mixer;

/// The engine service behind every `AudioSource`: it knows the clips' files and owns the sound device, if there is one.
/// Opening the device can take a tenth of a second or more, so it is opened beside the game, which does not wait for
/// it: sounds begun before it is open start on it once it is, from their beginning, unless they would be over by then.
class Audio : public Object {
public:
    using DeviceOpener = std::function<std::unique_ptr<Mixer>()>;

    /// Opens the sound device, unless the engine is headless.
    Audio();
    /// Opens the device with `open`, or none when it is empty.
    explicit Audio(DeviceOpener open);
    ~Audio() override;

    /// In seconds. A clip that is missing or damaged is a problem, and has length 0.
    float Length(AudioClip clip) { return File(clip).seconds; }
    /// How often the clip has been started, heard or not.
    int TimesPlayed(AudioClip clip) const;

private:
    friend class AudioSource;

    struct ClipFile {
        std::string path;
        float seconds = 0;
        int timesPlayed = 0;
    };
    /// A sound asked for while the device was still opening. Times are on the real-time clock.
    struct Waiting {
        int channel = 0;
        AudioClip clip;
        bool loop = false;
        float volume = 1;
        double endsAt = 0;
        std::optional<double> pausedAt;
    };

    ClipFile& File(AudioClip clip);
    void Play(int channel, AudioClip clip, bool loop, float volume);
    void SetPaused(int channel, bool paused);
    void Stop(int channel);
    void SetVolume(int channel, float volume);
    int TakeChannel();
    void ReturnChannel(int channel) { freeChannels_.push_back(channel); }

    /// Null while the device is opening, and in a silent game.
    Mixer* Device();
    void TakeOpenedDevice();
    void Start(Mixer& mixer, int channel, AudioClip clip, bool loop, float volume);
    Waiting* WaitingOn(int channel);
    void ForgetWaiting(int channel);

    std::unique_ptr<Mixer> mixer_;
    std::future<std::unique_ptr<Mixer>> opening_;
    /// In the order they were begun, which is the order they start in, so that the latest long one takes the stream.
    std::vector<Waiting> waiting_;
    std::map<std::string, ClipFile, std::less<>> files_;
    std::vector<int> freeChannels_;
    int channelCount_ = 0;
};

}  // namespace kolbrix
