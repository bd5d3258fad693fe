#pragma once

#include <memory>
#include <string>

namespace kolbrix {

/// The sound device: plays Ogg files on numbered channels. `Audio` owns it; the game goes through `AudioSource`.
/// Short files are decoded once and kept. Long ones share a single stream, which the latest of them takes over.
class Mixer {
public:
    /// Null when the machine has no usable sound device.
    static std::unique_ptr<Mixer> Open();
    /// Frees what the sound library keeps for the calling thread, which must be about to end and not be the main one.
    static void LeaveThread();
    ~Mixer();

    /// Replaces whatever the channel was playing. False when the file cannot be decoded.
    bool Play(int channel, const std::string& file, float seconds, bool loop, float volume);
    void SetVolume(int channel, float volume);
    void SetPaused(int channel, bool paused);
    void Stop(int channel);

private:
    struct Loaded;

    Mixer();
    bool PlayStreamed(int channel, const std::string& file, int loops, float volume);
    bool PlayDecoded(int channel, const std::string& file, int loops, float volume);

    std::unique_ptr<Loaded> loaded_;
};

}  // namespace kolbrix
