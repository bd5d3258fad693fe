// The numbers on the top bars.
#pragma once

#include <string_view>

#include "core/EventsManager.h"
#include "engine/scene/Component.h"

namespace kolbrix {

class Text;

/// Writes to the `Text` on its own node.
class UpdateLabel : public Component {
public:
    virtual void SetLabel(int /*amount*/) {}
    void SetLabel(std::string_view text);

    Handle<Text> label;

protected:
    void Awake() override;
};

/// Starts from the profile's amount each time it is enabled, and then shows whatever its event carries, which during
/// a reward's flight is less than the profile holds.
class CounterLabel : public UpdateLabel {
public:
    using UpdateLabel::SetLabel;
    void SetLabel(int amount) override;

protected:
    void Follow(EventsManager::ActionEventInt& changes, int amount);
};

class UpdateGold : public CounterLabel {
    void OnEnable() override;
};

class UpdateGems : public CounterLabel {
    void OnEnable() override;
};

class UpdateCups : public CounterLabel {
    void OnEnable() override;
};

class UpdateCommonTokens : public CounterLabel {
    void OnEnable() override;
};

class UpdateRareTokens : public CounterLabel {
    void OnEnable() override;
};

class UpdateEpicTokens : public CounterLabel {
    void OnEnable() override;
};

class UpdateLegendaryTokens : public CounterLabel {
    void OnEnable() override;
};

}  // namespace kolbrix
