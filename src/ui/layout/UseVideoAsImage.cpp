/*
 * Builds a node that plays a clip, and holds its image at black until the player is prepared.
 * `Awake` keeps the original colour; each enabling starts a routine that checks once a frame, then
 * restores the colour and hands the image to the player.
 */
#include "ui/layout/UseVideoAsImage.h"

#include "core/GameManager.h"
#include "engine/animation/VideoPlayer.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Image.h"

namespace kolbrix {

VideoPlayer& UseVideoAsImage::Create(Node& parent, std::string name, const Box& box, std::string clip) {
    const Node& made = parent.Instantiate(std::move(name), [&](Node& node) {
        box.ApplyTo(node);
        node.Add<Mask>();
        node.Add<Image>(Sprite::White());
        auto& player = node.Add<VideoPlayer>(std::move(clip));
        node.Add<UseVideoAsImage>().video = player;
    });
    return *made.Get<VideoPlayer>();
}

void UseVideoAsImage::Awake() {
    image = GetNode().Get<Image>();
    origColor = image->color;
}

void UseVideoAsImage::OnEnable() {
    image->color = kBlack;
    // A wait left from an earlier enabling ends here, before its handle is overwritten.
    waiting_.Stop();
    waiting_ = GameManager::instance->StartRoutine(WaitForVideo());
}

Routine UseVideoAsImage::WaitForVideo() {
    while (!video->IsPrepared()) co_await NextFrame();
    image->color = origColor;
    SetTexture();
}

void UseVideoAsImage::SetTexture() const {
    video->ShowIn(*image);
}

}  // namespace kolbrix
