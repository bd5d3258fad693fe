#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

namespace kolbrix {

/// Shows one of several texts; a tap opens a scrolling list of them all, on top of its screen, to choose from.
class Dropdown : public Control {
public:
    Handle<Text> caption;
    /// These give the list and each of its rows their look. A row is as high as the dropdown itself.
    std::function<void(Node& list)> dressList;
    std::function<void(Node& row, const std::string& option, bool chosen)> dressRow;

    /// Cast when the player, or `SetValue`, chooses another option.
    Event<int> onValueChanged;
    Event<> onOpened;

    /// Keeps the chosen index as far as the new options reach, and casts nothing.
    void SetOptions(std::vector<std::string> options);
    const std::vector<std::string>& Options() const { return options_; }

    int Value() const { return value_; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    /// The node "Dropdown List" while it is open, else null.
    Node* List() const { return list_.Get(); }
    void Close();

    void OnPointerClick(const Pointer& pointer) override;

protected:
    void OnDisable() override { Close(); }

private:
    void BuildList(Node& list);
    void PlaceList(Node& list) const;

    std::vector<std::string> options_;
    int value_ = 0;
    Handle<Node> list_;
};

}  // namespace kolbrix
