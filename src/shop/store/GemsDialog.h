#pragma once

#include <string_view>

#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

class PushButton;
namespace kit {
struct DialogParts;
}

/// Takes the gems with the purchase sound, and tells the quests; it does not save. When they do not suffice it plays
/// the failure sound, says so in a toast clear of the frame of `dialog` (the middle of the screen without) and answers
/// false.
bool SpendGems(int cost, const Node* dialog = nullptr);
/// The failure sound, and the translation of a key in a toast clear of the frame of `dialog`, or in the middle of the
/// screen.
void Refuse(std::string_view key, const Node* dialog = nullptr);
/// Half fades a button that the gems do not suffice for. It still reacts.
void DimUnlessAffordable(PushButton& button, int cost);

/// The base of the shop's dialogs that confirm a purchase for gems.
class GemsDialog : public PanelTransitions {
public:
    /// Its label is the price.
    Handle<PushButton> buyButton;

    using PanelTransitions::Hide;
    void Hide() override;

protected:
    /// Makes the frame with its cross and the buy button, hidden. `section` names the dialog in the analytics.
    kit::DialogParts BuildFrame(Vec2 size, std::string section);
    /// Shows the dialog with its price, and reports the view.
    void Open(int cost);
    /// Spends the gems, if any, and runs `grant`, all in one save. False when the gems do not suffice, and when the
    /// dialog is closing already, as it is after the first of two taps.
    bool Buy(int cost, const Action& grant);
    /// Whether the goods shown are still on sale. The dialog closes by itself, unpaid, once they are not.
    virtual bool IsStillSold() const { return true; }
    void ReportConfirmed(std::string_view label) const;

    void OnEnable() override;

private:
    void CloseIfWithdrawn();

    std::string section_;
    bool isOpen_ = false;
};

}  // namespace kolbrix
