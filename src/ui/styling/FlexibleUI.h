// Components that take their look from the skin. Only the plain base applies it by itself; for the others that is the
// business of whoever builds them.
#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "ui/styling/FlexibleUIData.h"

namespace kolbrix::UITools {

class FlexibleUI : public Component {
public:
    const FlexibleUIData* skinData = nullptr;

    virtual void OnSkinUI() {}
    virtual void InitUI();

protected:
    void Awake() override { InitUI(); }
};

/// What the two kinds of skinned label share.
class FlexibleLabel : public FlexibleUI {
public:
    FlexibleUIData::TEXT_TYPES textTypes = FlexibleUIData::TEXT_TYPES::Body;
    bool changeColor = true;
    /// Without it a label that shrinks to fit keeps its own largest size.
    bool changeMaxSize = false;
    LetterCase modifier = LetterCase::Unchanged;
    /// The label on the same node, unless set.
    Handle<Text> textLabel;

    void InitUI() override {}
    void OnSkinUI() override;

protected:
    /// Applies entry `index` of the skin's text styles.
    virtual void Apply(std::size_t index) = 0;
    void ApplyFace(const FlexibleUIData::TextFace& face, const FlexibleUIData::FlexibleTextData& entry, bool shrinks);
};

class FlexibleUIText : public FlexibleLabel {
public:
    static std::string ModifyText(std::string_view text, LetterCase modifier) { return ChangeCase(text, modifier); }
    static std::string UppercaseFirst(std::string_view text) { return ChangeCase(text, LetterCase::UpperFirst); }
    static std::string TitleCase(std::string_view text) { return ChangeCase(text, LetterCase::Title); }

protected:
    void Apply(std::size_t index) override;
};

class FlexibleUITextMesh : public FlexibleLabel {
protected:
    void Apply(std::size_t index) override;
};

/// A button that gives under the finger and clicks.
class FlexibleUIButton : public FlexibleUI, public PointerHandler {
public:
    using ClickEvent = Event<>;

    FlexibleUIData::BUTTON_TYPES buttonTypes = FlexibleUIData::BUTTON_TYPES::None;
    bool interactable = true;
    ButtonMode buttonMode = ButtonMode::Default;
    bool hasPressTween = true;
    Vec2 pressed{0.9F, 0.9F};
    float duration = 0.1F;
    bool hasSound = true;
    SoundTapType soundTapType = SoundTapType::UIForward;
    Handle<CanvasGroup> canvasGroup;
    Handle<Image> image;
    /// What the press scales: the button's own node, unless set.
    Handle<Node> rectTransform;
    Handle<FlexibleUIText> buttonText;
    ClickEvent OnClickEvent;

    void OnSkinUI() override;
    void InitUI() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;

    bool Reacts() const override { return interactable; }
    PointerHandler* AsPointerHandler() final { return this; }
    bool TakesTapsOnItsParts() const override { return true; }

protected:
    void OnDisable() override;

private:
    void Animate(Vec2 from, Vec2 to, Ease ease);

    Tween twButton;
    bool isShrunk_ = false;
};

}  // namespace kolbrix::UITools
