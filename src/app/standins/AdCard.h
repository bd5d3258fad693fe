#pragma once

#include "engine/scene/Component.h"

namespace kolbrix {

class Image;
class Text;

/// The house ad that the stand-in ad networks play. StandInViews shows and hides it.
class AdCard : public Component {
public:
    void Build();

    Handle<Node> reward;
    Handle<Text> rewardLabel;
    Handle<Image> progress;

private:
    void OnEnable() override;
    void Refresh();
    static void Close();
};

}  // namespace kolbrix
