#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace kolbrix {

class Mixer;

/// The engine service behind every `AudioSource`: it knows the clips' files and owns the sound device, if there is one.
class Audio {
public:
    Audio();
    ~Audio();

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

    ClipFile& File(AudioClip clip);
    void Play(int channel, AudioClip clip, bool loop, float volume);
    int TakeChannel();
    void ReturnChannel(int channel) { freeChannels_.push_back(channel); }

    std::unique_ptr<Mixer> mixer_;  ///< Null in a silent game.
    std::map<std::string, ClipFile, std::less<>> files_;
    std::vector<int> freeChannels_;
    int channelCount_ = 0;
};

}  // namespace kolbrix
