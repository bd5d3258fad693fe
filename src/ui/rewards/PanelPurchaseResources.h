#pragma once

#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

class PushButton;
class Text;

/// A dialog that sells a fixed amount of gold for gems. Whoever needs one makes it, under a canvas.
class PanelPurchaseResources : public PanelTransitions {
public:
    void Build();
    /// `action` runs after a purchase.
    void Setup(int amount, int cost, Action action);
    void BuyResources();

    Handle<PushButton> buyButton;
    Handle<Text> currencyText;
    Handle<Text> costText;
    int reward = 0;
    int costGems = 0;
    Action RewardAction;
};

}  // namespace kolbrix
