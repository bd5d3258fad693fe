#pragma once

#include "core/data/Structs.h"
#include "engine/ui/Image.h"

namespace kolbrix {

/// One item of the wardrobe as a shop window would show it: on a plain grey head, or alone. The head fills the node;
/// tall hair and hats stick out by up to a quarter of that. An eye colour is shown close up, on a round portrait a
/// little wider than the node. Made with `Instantiate<AccesoryPreview>(name, size)`.
class AccesoryPreview : public Component {
public:
    void Build(float size);

    /// A variant that draws nothing, such as -1, leaves the bare head.
    void Setup(Structs::ItemTypes itemType, int index);
    /// The layer that holds the item itself, for its picture and its tint.
    const Image& Item() const { return *item_; }

    Handle<Image> accesoryHeadGrey;
    Handle<Image> accesoryHead;
    Handle<Image> accesoryHair;
    Handle<Image> accesoryEyes;
    Handle<Image> accesoryPupil;
    Handle<Image> accesoryMouth;
    Handle<Image> accesoryBeard;
    Handle<Image> accesoryNose;
    Handle<Image> accesoryGlasses;
    Handle<Image> accesoryHat;
    Handle<Image> accesoryShoes;

private:
    void ShowCloseUp(bool isCloseUp);
    void ShowItem(Image& layer, const std::string& sprite, Color tint = kWhite);
    void ShowHair(const std::string& code, Color tint);
    void ShowEyes(const std::string& code, Color iris);

    Handle<Node> portrait_;
    Handle<Node> face_;
    float unit_ = 1;
    Handle<Image> hairBack_;
    Handle<Image> brows_;
    Handle<Image> farShoe_;
    Handle<Image> item_;
};

}  // namespace kolbrix
