// The shop's cards for today's accessories, which the shop owns, and the dialog that sells one.
#pragma once

#include "shop/accessories/AccesoryManager.h"
#include "shop/store/GemsDialog.h"

namespace kolbrix {

class AccesoryPreview;

/// The first card is given for a video, once a day.
class AccesoryPack : public Component {
public:
    void Build(int slot);

    void Setup(const AccesoryManager::AccesoryItem& accesoryItem, int position);
    void OnClick();
    void OnGetReward();

    Handle<Text> accesoryName;
    Handle<AccesoryPreview> preview;
    Handle<PushButton> buyButton;
    Handle<Text> labCost;
    Handle<Image> iconCost;
    Structs::ItemTypes itemType{};
    int index = 0;
    /// The place in today's selection.
    int siblingIndex = 0;

private:
    bool IsFree() const;

    Handle<Image> kindIcon_;
};

class BuyAccesoryPanel : public GemsDialog {
public:
    void Build();

    void Setup(const AccesoryPack& accesoryPack);
    void BuyAccesory();
    /// Free for a cost of 0.
    void ProcessBuyAccesory(int cost);

    Handle<Text> accesoryName;
    Handle<AccesoryPreview> preview;
    Handle<Text> costText;
    Structs::ItemTypes itemType{};
    int index = 0;

protected:
    bool IsStillSold() const override;

private:
    void BuyAccesoryAnalytics(int cost) const;
};

}  // namespace kolbrix
