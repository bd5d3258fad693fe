#pragma once

#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/render/Graphic.h"

namespace kolbrix {

class Record;

/// A short film made of sprites and key frames, on a 1920x1080 stage with the origin in its middle.
struct VideoClip {
    struct Key {
        float time = 0;
        Vec2 position{0, 0};
        float scale = 1;
        float rotation = 0;
        float alpha = 1;
        /// Of the way from the key before to this one.
        Ease ease = Ease::InOutSine;

        void Fields(Record& record);
    };

    struct Layer {
        std::string sprite;
        Color color;
        bool additive = false;
        /// In order of time; at least one.
        std::vector<Key> keys;

        Key At(float time) const;
        void Fields(Record& record);
    };

    float length = 0;
    bool loop = false;
    std::vector<Layer> layers;

    void Fields(Record& record);
};

/// Plays a `VideoClip` from `assets/data/videos/` so that it covers its node, which should have a `Mask`. As with a
/// real decoder, preparing takes a moment, and disabling it stops it. It shows nothing until it is given an image.
class VideoPlayer : public Graphic {
public:
    explicit VideoPlayer(std::string clipName) : name_(std::move(clipName)) {}

    /// Another clip, which has to be prepared anew.
    void SetClip(std::string clipName);
    void Prepare();
    bool IsPrepared() const { return prepared_; }
    /// From the start; prepares first if need be.
    void Play();
    void Stop();
    /// Until a clip that does not loop has reached its end.
    bool IsPlaying() const { return playing_; }

    /// Lays the picture over `image`, a graphic on the same node, in that one's colour.
    void ShowIn(const Graphic& image) { image_ = image; }

    using Graphic::Prepare;
    void Draw(Painter& painter, const Rect& rect) override;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    void Advance();

    std::string name_;
    VideoClip clip_;
    std::vector<Sprite> sprites_;
    Handle<const Graphic> image_;
    Task preparing_;
    float time_ = 0;
    bool prepared_ = false;
    bool playing_ = false;
};

}  // namespace kolbrix
