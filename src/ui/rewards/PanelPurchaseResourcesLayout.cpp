/*
 * Builds the gold purchase dialog, with a close button, a picture, the amount and a buy button
 * that carries the price.
 */
#include "ui/kit/Kit.h"
#include "ui/rewards/PanelPurchaseResources.h"

namespace kolbrix {

void PanelPurchaseResources::Build() {
    const kit::DialogParts dialog = kit::Popup(*this, {820, 700}, "Reward_BuyGold");
    // Closing only hides the dialog: nothing is bought and the action does not run.
    kit::CloseButton(dialog).OnClick(this, [this] { Hide(); });
    kit::Rays(dialog.content, "rays", at::Center(0, 30, 440, 440), palette::kOrange.WithAlpha(0.4F));
    kit::Picture(dialog.content, "gold", at::Center(0, 40, 300, 300), "Shop_CoinPack3");
    currencyText = kit::Label(dialog.content, "currencyText", at::BottomBand(60, 100), kit::Heading(80));

    const Box button = at::Size(kit::kDialogButton.x, kit::kDialogButton.y);
    buyButton = kit::Button(dialog.footer, "buyButton", button, ButtonLook::Ok, {}, "IconGem");
    buyButton->OnClick(this, &PanelPurchaseResources::BuyResources);
    // The price is the button's own label, made empty here and filled by Setup.
    costText = buyButton->label;
    costText->GetNode().name = "costText";
    SetActive(false);
}

}  // namespace kolbrix
