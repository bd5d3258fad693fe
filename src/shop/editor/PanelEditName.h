#pragma once

#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

class InputField;
class PushButton;

/// The dialog in which the custom footballer is renamed; part of the editor. What is typed counts only once it has
/// passed `ChangeName`.
class PanelEditName : public PanelTransitions {
public:
    void Build();
    void Setup();
    void ChangeName();

    Handle<PushButton> closeButton;
    Handle<InputField> playerName;
    Handle<PushButton> saveButton;

protected:
    void OnEnable() override;

private:
    void OnUpdate();
    bool IsLongEnough() const;
};

}  // namespace kolbrix
