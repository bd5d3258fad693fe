// The shop's power-up cards, which the shop owns, and the dialog that sells any number of one for gems.
#pragma once

#include "shop/store/GemsDialog.h"

namespace kolbrix {

class Image;
class Text;

/// Writes a power-up's picture, name and description.
void DescribePowerUp(int powerUpId, Image& icon, Text& name, Text& description);
/// The colour of a power-up's cards.
Color PowerUpColor(int powerUpId);

class PowerUpPack : public Component {
public:
    void Build(int id, int gems);

    void Setup();
    void OnClick();

    Handle<Text> powerUpName;
    Handle<Text> description;
    Handle<Image> powerUpIcon;
    Handle<Text> labCost;
    Handle<Node> powerUpVFXInstance;
    int powerUpId = 0;
    /// Of one.
    int cost = 0;

protected:
    void OnEnable() override;

private:
    Handle<Text> stock_;
};

class BuyPowerUpPanel : public GemsDialog {
public:
    void Build();

    void Setup(PowerUpPack& powerUpPack);
    /// Never below one, nor above what the gems pay for.
    void UpdateAmount(int val);
    void BuyPowerUp();

    using GemsDialog::Hide;
    void Hide() override;

    Handle<Text> labCost;
    Handle<Text> powerUpName;
    Handle<Image> powerUpIcon;
    Handle<Text> powerUpDescription;
    Handle<Text> powerUpAmount;
    Handle<PowerUpPack> packSelected;
    int amount = 1;

private:
    Handle<Image> tile_;
};

}  // namespace kolbrix
