#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

namespace kolbrix {

/// A text that the player types. A tap on it begins the editing; Return, a tap elsewhere or being hidden ends it. Made
/// with `Instantiate<InputField>(name, style, padding)`; with a style that wraps it fills several lines.
class InputField : public Control {
public:
    /// In characters; 0 is no limit.
    std::size_t characterLimit = 0;
    Handle<Text> label;
    /// Shown while there is no text.
    Handle<Text> placeholder;
    Handle<Image> caret;

    /// Cast for every change, by typing or by `SetText`.
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    void Build(TextStyle style, Vec2 padding);

    const std::string& GetText() const { return label->GetText(); }
    /// In characters, not bytes.
    std::size_t Length() const { return characters_.size(); }
    void SetText(std::string_view text);

    bool IsEditing() const { return editing_; }
    void BeginEdit();
    void EndEdit();

    void OnPointerClick(const Pointer& pointer) override;

protected:
    void OnEnable() override;
    void OnDisable() override { EndEdit(); }

private:
    /// Puts as much of `text` as the limit allows in the place of `count` characters, and the caret after it.
    void Replace(std::size_t first, std::size_t count, std::string_view text);
    void OnKey(const KeyPress& key);
    void MoveCaret(std::size_t index);
    void ShowCaret();

    std::u32string characters_;
    std::size_t caretIndex_ = 0;
    double caretMovedAt_ = 0;
    bool editing_ = false;
};

}  // namespace kolbrix
