#pragma once

#include <string>

#include "core/util/Pool.h"
#include "engine/scene/Component.h"

namespace kolbrix {

class Text;

/// One of the large banners of a match. Take it from `MessageManager`, which pools them.
class Message : public Component, public VossbergPool::IPooleableObject {
public:
    void Build();
    /// A single character stands on a disc, anything longer on a flash of light.
    void SetText(const std::string& richText, bool isSingle);
    /// Back to the place in its parent where it was built, with no animation running.
    void Rest();

    IPooleableObject* Generate() override;
    void DestroyObject() override { DestroyNode(); }

    Handle<Text> text;
    Handle<Node> goalP1Vfx;

private:
    Handle<Node> disc_;
    Handle<Node> flash_;
};

}  // namespace kolbrix
