#pragma once

#include "engine/scene/Component.h"

namespace kolbrix {

/// What a phone's outside services would draw over the game: the ad card and banner, the store's
/// sheet and the sign-on tab. Each frame it shows those that the stand-ins have open. It lasts the
/// whole run, on a canvas above every other; game code never refers to it.
class StandInViews : public Component {
public:
    void Build();

    Handle<Node> banner;
    Handle<Node> storeSheet;
    Handle<Node> signOnSheet;
    Handle<Node> adCard;

private:
    void OnEnable() override;
    void Refresh();
    /// In pixels, from the bottom of the screen to the top of the strip.
    float BannerHeight() const;
};

}  // namespace kolbrix
