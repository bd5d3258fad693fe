#pragma once

#include "engine/scene/Component.h"

namespace kolbrix {

class Image;
class Text;

/// The stand-in store's question whether to buy. StandInViews shows and hides it.
class StoreSheet : public Component {
public:
    void Build();

    Handle<Image> picture;
    Handle<Text> product;
    Handle<Text> price;

private:
    void OnEnable() override;
    void Refresh();
    static void Buy();
    static void Cancel();
};

}  // namespace kolbrix
