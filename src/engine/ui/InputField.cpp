/*
 * Keeps the typed text as code points and mirrors it into a label as UTF-8. Typing, deleting and
 * SetText all pass through Replace, which keeps the limit, caret, label, placeholder and
 * onValueChanged in step. OnEnable connects the input, the router's presses and the late update;
 * ShowCaret then places the caret and slides the text. Build has to come first, since it makes the
 * label, placeholder and caret that these methods use unchecked.
 */
#include "engine/ui/InputField.h"

#include <limits>

#include <glm/common.hpp>

#include "engine/Engine.h"
#include "engine/text/Characters.h"
#include "engine/ui/Groups.h"
#include "engine/ui/PointerRouter.h"

namespace kolbrix {
namespace {

// One whole cycle: half a second shown, half a second hidden.
constexpr double kBlinkSeconds = 1;
/// Of the type size.
constexpr Vec2 kCaretSize{0.08F, 1.05F};
/// Of the type size: letters reach a little beyond their line's box.
constexpr float kMaskMargin = 0.2F;

Node& AddInset(Node& parent, std::string name, Vec2 inset) {
    Node& child = parent.AddChild(std::move(name));
    child.anchorMin = {0, 0};
    child.anchorMax = {1, 1};
    // Both sides give way, so an inset of 10 becomes a size of -20.
    child.size = inset * -2.0F;
    return child;
}

}  // namespace

void InputField::Build(TextStyle style, Vec2 padding) {
    const Vec2 margin(style.size * kMaskMargin);
    // The masked window is larger than the text's box by the margin, and the texts are inset by
    // the same amount. For type of size 50 and a padding of 16, the window is inset by 6 and the
    // text by 10 more, so letters that reach out are not cut off.
    Node& window = AddInset(GetNode(), "window", padding - margin);
    window.Add<Mask>();
    placeholder = AddInset(window, "placeholder", margin).Add<Text>();
    placeholder->style = style;

    label = AddInset(window, "text", margin).Add<Text>();
    label->style = style;
    label->style.colorTags = false;
    label->style.mayOverflow = true;
    label->style.leastShrink = 1;

    // A child of the label, so it slides along with the text and can take its position straight
    // from PlaceBefore.
    caret = label->GetNode().AddChild("caret").Add<Image>(Sprite::White());
    caret->fit = Image::Fit::Stretch;
    caret->GetNode().size = kCaretSize * style.size;
    caret->SetActive(false);
}

void InputField::OnEnable() {
    Listen(Input::Get().keyPressed, &InputField::OnKey);
    Listen(Input::Get().textTyped, [this](const std::string& text) {
        if (editing_) Replace(caretIndex_, 0, text);
    });
    Listen(Service<PointerRouter>().pressed, [this](Node* node) {
        // A press on nothing arrives as null and ends the editing too. A press on the field itself
        // must not, or the click that follows could not move the caret.
        if (node != &GetNode()) EndEdit();
    });
    Listen(Engine::Get().lateUpdate, &InputField::ShowCaret);
}

void InputField::SetText(std::string_view text) {
    Replace(0, characters_.size(), text);
}

void InputField::BeginEdit() {
    editing_ = true;
    MoveCaret(characters_.size());
}

// The flag is cleared before the event is cast, so a listener that hides the field, and so calls
// this again through OnDisable, does not cause a second cast.
void InputField::EndEdit() {
    // A copy, since a listener may well set the text or destroy the field.
    if (std::exchange(editing_, false)) onEndEdit.Cast(EncodeUtf8(characters_));
}

void InputField::OnPointerClick(const Pointer& pointer) {
    if (!interactable) return;
    // The tap that begins the editing leaves the caret at the end, wherever it lands.
    if (!editing_) return BeginEdit();
    // PlaceBefore answers in the label's own space, so the tap is brought there from world space
    // first.
    const Vec2 tapped = label->GetNode().WorldTransform().Inverse().value_or(Affine()) * pointer.position;
    float nearest = std::numeric_limits<float>::max();
    // The last index is included, because the caret may stand after the last character.
    for (std::size_t index = 0; index <= characters_.size(); ++index) {
        const float distance = glm::distance(label->PlaceBefore(index), tapped);
        if (distance < nearest) MoveCaret(index);
        nearest = std::min(nearest, distance);
    }
}

// The range must lie within characters_: a count above its size would wrap the subtraction below.
void InputField::Replace(std::size_t first, std::size_t count, std::string_view text) {
    std::u32string added = DecodeUtf8(text);
    // Control characters go, line breaks and tabs among them, whether typed or set by code.
    std::erase_if(added, [](char32_t character) { return unicode::CategoryOf(character) == "Cc"; });
    const std::size_t kept = characters_.size() - count;
    // With a limit of 10 and 8 characters of which 1 is replaced, 7 are kept and 3 may be added.
    // The inner minimum stops the subtraction from wrapping when the text is already over the
    // limit.
    if (characterLimit > 0) added = added.substr(0, characterLimit - std::min(characterLimit, kept));
    characters_.replace(first, count, added);
    MoveCaret(first + added.size());

    const std::string result = EncodeUtf8(characters_);
    // Compared after the limit and the filter, so input that was wholly dropped casts no event.
    if (result == GetText()) return;
    label->SetText(result);
    placeholder->SetActive(result.empty());
    onValueChanged.Cast(result);
}

void InputField::OnKey(const KeyPress& key) {
    if (!editing_ || !key.down) return;
    const bool atStart = caretIndex_ == 0;
    const bool atEnd = caretIndex_ == characters_.size();
    if (key.name == "Backspace" && !atStart) Replace(caretIndex_ - 1, 1, "");
    if (key.name == "Delete" && !atEnd) Replace(caretIndex_, 1, "");
    if (key.name == "Left" && !atStart) MoveCaret(caretIndex_ - 1);
    if (key.name == "Right" && !atEnd) MoveCaret(caretIndex_ + 1);
    if (key.name == "Home") MoveCaret(0);
    if (key.name == "End") MoveCaret(characters_.size());
    if (key.name == "Return" || key.name == "Keypad Enter") EndEdit();
}

void InputField::MoveCaret(std::size_t index) {
    caretIndex_ = index;
    // Restarts the blink, so the caret is visible right after each move.
    caretMovedAt_ = Time::RealNow();
}

void InputField::ShowCaret() {
    caret->SetActive(editing_ && std::fmod(Time::RealNow() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2);
    if (!editing_) return;
    const Vec2 place = label->PlaceBefore(caretIndex_);
    caret->GetNode().position = place;

    // A text too long for the field slides just far enough to keep the caret in view.
    Node& text = label->GetNode();
    // Half a line less in height keeps the caret's whole line in view; the floor of zero keeps the
    // clamp's bounds in order.
    const Vec2 reach = glm::max(text.GetRect().max - Vec2(0, label->style.size / 2), Vec2(0, 0));
    // With a reach of 100, a caret at 130 moves the text by -30 and so sits on the edge; one at 60
    // leaves it unmoved.
    text.position = glm::clamp(place, -reach, reach) - place;
}

}  // namespace kolbrix
