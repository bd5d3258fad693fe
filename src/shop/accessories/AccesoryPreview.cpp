#include "shop/accessories/AccesoryPreview.h"

#include "core/data/GameInfoManager.h"
#include "core/data/GameSettings.h"
#include "shop/accessories/AccesoryManager.h"
#include "ui/kit/Kit.h"

namespace kolbrix {
namespace {

using Structs::ItemTypes;

constexpr Color kDummyGrey = Color::Hex(0xDAD8F0);
/// The part on which a colour is shown.
constexpr const char* kSample = "001";
/// An eye colour is shown close up, or its pupils are a few pixels across on a phone: the eyes and brows alone, on a
/// round portrait of skin. In head units, from the middle of the node to the middle of eyes and brows, and how near.
constexpr Vec2 kEyes{26, -3};
constexpr float kEyesZoom = 2.4F;
/// The portrait's width for the node's; the eyes and brows lie well inside it.
constexpr float kPortraitSize = 1.35F;
constexpr float kPortraitRim = 0.04F;

void Show(Image& layer, const std::string& sprite, Color tint) {
    layer.SetSprite(sprite);
    layer.color = tint;
    layer.SetActive(true);
}

}  // namespace

void AccesoryPreview::Build(float size) {
    GetNode().size = {size, size};
    const float portrait = size * kPortraitSize;
    portrait_ = kit::Picture(GetNode(), "portrait", at::Size(portrait, portrait), "Circle", palette::kInk).GetNode();
    kit::Picture(*portrait_, "skin", at::Fill(portrait * kPortraitRim), "Circle", kDummyGrey);
    Node& root = GetNode().AddChild("face");
    at::Fill().ApplyTo(root);
    face_ = root;
    // The parts' common box is 352 around a head of 256, with most of the spare room above it.
    const float unit = size / 256;
    unit_ = unit;
    const Box face = at::Center(0, 36 * unit, 352 * unit, 352 * unit);
    hairBack_ = kit::Picture(root, "hairBack", face);
    accesoryHeadGrey = kit::Picture(root, "accesoryHeadGrey", face);
    accesoryHead = kit::Picture(root, "accesoryHead", face);
    accesoryEyes = kit::Picture(root, "accesoryEyes", face);
    accesoryPupil = kit::Picture(root, "accesoryPupil", face);
    accesoryMouth = kit::Picture(root, "accesoryMouth", face);
    accesoryBeard = kit::Picture(root, "accesoryBeard", face);
    accesoryNose = kit::Picture(root, "accesoryNose", face);
    accesoryHair = kit::Picture(root, "accesoryHair", face);
    brows_ = kit::Picture(root, "brows", face);
    accesoryGlasses = kit::Picture(root, "accesoryGlasses", face);
    accesoryHat = kit::Picture(root, "accesoryHat", face);
    farShoe_ = kit::Picture(root, "farShoe", at::Center(22 * unit, 42 * unit, size * 0.95F, size));
    accesoryShoes = kit::Picture(root, "accesoryShoes", at::Center(-12 * unit, -32 * unit, size * 1.05F, size));
    farShoe_->GetNode().rotation = 12;
    item_ = accesoryHeadGrey;
}

void AccesoryPreview::Setup(ItemTypes itemType, int index) {
    for (Node* layer : face_->Children()) layer->SetActive(false);
    const bool isCloseUp = itemType == ItemTypes::EyesColor;
    ShowCloseUp(isCloseUp);
    ShowItem(*accesoryHeadGrey, "Face/Head001", kDummyGrey);
    if (!AccesoryManager::AccesoryItem{itemType, index}.IsVisible()) return;

    // The parts that take a colour are drawn in greys, so a shape on its own gets an everyday one.
    const GameSettings::ColorSettings& colors = GameInfo().gameSettings->colorSettings;
    const std::string code = Structs::PartCode(index);
    switch (itemType) {
        case ItemTypes::SkinColor:
            ShowItem(*accesoryHead, "Face/Head001", colors.Of(static_cast<Structs::SkinTypes>(index)));
            break;
        case ItemTypes::HairColor: ShowHair(kSample, colors.Of(static_cast<Structs::HairColorTypes>(index))); break;
        case ItemTypes::EyesColor:
            ShowEyes(kSample, colors.Of(static_cast<Structs::EyesColorTypes>(index)));
            item_ = accesoryPupil;
            break;
        case ItemTypes::Head: ShowItem(*accesoryHead, "Face/Head" + code, colors.skinRed); break;
        case ItemTypes::Hair: ShowHair(code, colors.hairBrown); break;
        case ItemTypes::Eyes: ShowEyes(code, colors.eyesBlue); break;
        case ItemTypes::Nose: ShowItem(*accesoryNose, "Face/Nose" + code, colors.skinRed); break;
        case ItemTypes::Mouth: ShowItem(*accesoryMouth, "Face/Mouth" + code); break;
        case ItemTypes::Beard: ShowItem(*accesoryBeard, "Face/Beard" + code, colors.hairBrown); break;
        case ItemTypes::Glasses: ShowItem(*accesoryGlasses, "Face/Glasses" + code); break;
        case ItemTypes::Hat: ShowItem(*accesoryHat, "Face/Hat" + code); break;
        case ItemTypes::Shoes:
            Show(*farShoe_, "Boot/" + code, kDummyGrey);
            ShowItem(*accesoryShoes, "Boot/" + code);
            break;
    }
    accesoryHeadGrey->SetActive(!isCloseUp && !accesoryHead->IsActive() && !accesoryShoes->IsActive());
}

void AccesoryPreview::ShowCloseUp(bool isCloseUp) {
    portrait_->SetActive(isCloseUp);
    face_->scale = Vec2(isCloseUp ? kEyesZoom : 1);
    face_->position = isCloseUp ? -kEyesZoom * unit_ * kEyes : Vec2(0, 0);
}

void AccesoryPreview::ShowItem(Image& layer, const std::string& sprite, Color tint) {
    Show(layer, sprite, tint);
    item_ = layer;
}

void AccesoryPreview::ShowHair(const std::string& code, Color tint) {
    ShowItem(*accesoryHair, "Face/Hair" + code, tint);
    if (Sprite::Find("Face/HairBack" + code)) Show(*hairBack_, "Face/HairBack" + code, tint);
}

void AccesoryPreview::ShowEyes(const std::string& code, Color iris) {
    ShowItem(*accesoryEyes, "Face/Eyes" + code);
    if (Sprite::Find("Face/Pupils" + code)) Show(*accesoryPupil, "Face/Pupils" + code, iris);
    Show(*brows_, "Face/Brows" + code, GameInfo().gameSettings->colorSettings.hairBrown);
}

}  // namespace kolbrix
