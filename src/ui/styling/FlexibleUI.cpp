/*
 * Puts the skin's styles on labels and buttons and plays the buttons' press animation, sound and
 * click event. A component looks up its own type in the skin and copies the matching entry to its
 * text or image; without a skin or with type None it stays as it is. Labels and buttons do not
 * load the skin in InitUI, so their `skinData` has to be set before OnSkinUI is called.
 */
#include "ui/styling/FlexibleUI.h"

#include "core/audio/Sound.h"

namespace kolbrix::UITools {

void FlexibleUI::InitUI() {
    skinData = &FlexibleUIData::Load();
    OnSkinUI();
}

void FlexibleLabel::OnSkinUI() {
    if (textTypes == FlexibleUIData::TEXT_TYPES::None || !skinData) return;
    if (!textLabel) textLabel = GetNode().Get<Text>();
    // The search goes on after a match: where two entries share a type, both are applied and the
    // later one prevails.
    for (std::size_t i = 0; i < skinData->flexibleUIText.size(); ++i) {
        if (skinData->flexibleUIText[i].type == textTypes) Apply(i);
    }
}

void FlexibleLabel::ApplyFace(const FlexibleUIData::TextFace& face, const FlexibleUIData::FlexibleTextData& entry,
                              bool shrinks) {
    using FontStyle = FlexibleUIData::FontStyle;
    TextStyle& style = textLabel->style;
    // The typeface has no italic.
    const bool isBold = face.fontStyle == FontStyle::Bold || face.fontStyle == FontStyle::BoldAndItalic;
    // A bold style overrides the face's own weight.
    style.weight = isBold ? FontWeight::Black : face.fontAsset;
    // A shrinking label keeps its size unless `changeMaxSize` is set; one that does not shrink
    // always takes the skin's.
    if (!shrinks || changeMaxSize) style.size = static_cast<float>(face.fontSize);
    // A least shrink of 1 holds the text at full size.
    style.leastShrink = shrinks ? TextStyle().leastShrink : 1;
    // A translated label keeps the modifier for whatever it says later; any other is changed once.
    if (textLabel->GetKey().empty()) {
        textLabel->SetText(FlexibleUIText::ModifyText(textLabel->GetText(), modifier));
    } else {
        style.letterCase = modifier;
    }
    // The colour comes from the text entry even when the face is a text mesh's.
    if (changeColor) textLabel->color = entry.color;
    if (!entry.hasOutline) return;
    style.outline = entry.outlineMaterial.width;
    style.shadow = entry.outlineMaterial.drop;
    style.outlineColor = entry.outlineMaterial.color;
}

void FlexibleUIText::Apply(std::size_t index) {
    const FlexibleUIData::FlexibleTextData& entry = skinData->flexibleUIText[index];
    ApplyFace(entry, entry, entry.hasBestFit);
}

void FlexibleUITextMesh::Apply(std::size_t index) {
    const FlexibleUIData::FlexibleTextData& entry = skinData->flexibleUIText[index];
    // ApplyFace leaves the outline alone when the entry has none, so an earlier one must be
    // cleared first.
    textLabel->style.outline = 0;
    textLabel->style.shadow = 0;
    ApplyFace(skinData->flexibleUITextMesh.at(index), entry, /*shrinks=*/false);
    // Measured last, since the preferred size depends on the style and text just applied.
    if (entry.hasBestFit) textLabel->GetNode().SetRectSize(textLabel->PreferredSize());
}

void FlexibleUIButton::InitUI() {
    if (!rectTransform) rectTransform = GetNode();
    if (!canvasGroup) canvasGroup = GetNode().Get<CanvasGroup>();
    if (!image) image = GetNode().Get<Image>();
}

// InitUI must have found the image first. A shape without the button's mode still shows or hides
// the text, but the sprite stays.
void FlexibleUIButton::OnSkinUI() {
    if (buttonTypes == FlexibleUIData::BUTTON_TYPES::None || !image || !skinData) return;
    image->SetEnabled(true);
    const auto& shapes = skinData->flexibleUIButtons;
    const auto shape = std::ranges::find(shapes, buttonTypes, &FlexibleUIData::FlexibleButtonData::type);
    if (shape == shapes.end()) return;
    if (buttonText) buttonText->SetActive(shape->hasText);
    const auto& modes = shape->buttonProperties;
    const auto mode = std::ranges::find(modes, buttonMode, &FlexibleUIData::FlexibleButtonProperties::buttonMode);
    if (mode == modes.end()) return;
    image->SetSprite(mode->buttonSprite);
    image->fit = mode->imageType == FlexibleUIData::ImageType::Simple ? Image::Fit::Contain : Image::Fit::Stretch;
}

// Each button stops only its own animation: stopping all would leave another, pressed a moment before, shrunken.
void FlexibleUIButton::Animate(Vec2 from, Vec2 to, Ease ease) {
    // The running tween has to end first, or it would go on writing the scale that is set next.
    twButton.Kill();
    rectTransform->scale = from;
    twButton = tween::Scale(rectTransform, to, duration).SetEase(ease).SetId("buttonTween").UseRealTime();
}

void FlexibleUIButton::OnPointerDown(const Pointer& /*pointer*/) {
    if (!interactable || !hasPressTween) return;
    isShrunk_ = true;
    Animate({1, 1}, pressed, Ease::OutSine);
}

void FlexibleUIButton::OnPointerUp(const Pointer& /*pointer*/) {
    // The exchange makes the release play once per press, even if hiding follows it, and brings
    // the button back though `interactable` was cleared meanwhile.
    if (std::exchange(isShrunk_, false)) Animate(pressed, {1, 1}, Ease::InSine);
}

void FlexibleUIButton::OnPointerClick(const Pointer& /*pointer*/) {
    if (!interactable) return;
    if (hasSound) PlaySfx(soundTapType == SoundTapType::UIBack ? &SoundBank::cancelButton : &SoundBank::tapButton);
    OnClickEvent.Cast();
}

void FlexibleUIButton::OnDisable() {
    // Hidden under the finger, it hears of no release.
    OnPointerUp({});
}

}  // namespace kolbrix::UITools
