#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "ui/kit/Box.h"

namespace kolbrix {

class Image;
class VideoPlayer;

/// Keeps the image on its node black until a video is prepared, and then shows the video in it.
class UseVideoAsImage : public Component {
public:
    /// Makes a node with an image, a player of that clip and one of these. The caller prepares and plays it.
    static VideoPlayer& Create(Node& parent, std::string name, const Box& box, std::string clip);

    Handle<VideoPlayer> video;

    void SetTexture() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Routine WaitForVideo();

    Handle<Image> image;
    Color origColor;
    Task waiting_;
};

}  // namespace kolbrix
