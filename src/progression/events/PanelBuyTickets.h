#pragma once

#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

class PushButton;
class Text;

/// Tops up the tickets of a king of the hill, whose view owns it: one for a video, or all that are missing for gems.
/// It brings the currency bar in with it, and lies under that.
class PanelBuyTickets : public PanelTransitions {
public:
    void Build();
    /// The offer stands as it is made here, whatever happens to the tickets meanwhile.
    void Setup();
    void OnClickVideo();
    void OnGetReward();
    void OnClickBuy();
    void BuyTicketsAnalytics() const;
    /// Takes the currency bar away; it does not hide the dialog.
    void ClosePanel();

private:
    Handle<Text> videoAmount;
    Handle<Text> buyAmount;
    /// Names the count that the gems fill the tickets up to.
    Handle<Text> refillCaption;
    Handle<PushButton> buyButton;
    Handle<Text> buyCost;

    int diffTickets = 0;
    int costGems = 0;
};

}  // namespace kolbrix
