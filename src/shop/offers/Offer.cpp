/*
 * Holds what the cards of the offers screen share: the staged pop-in, the purchase and the
 * painting of common parts. A buy button starts a purchase by purchaseId; the result comes back as
 * an event, and the card with that id asks HandOut to show goods that are already credited.
 */
#include "shop/offers/Offer.h"

#include "progression/chests/ChestPicture.h"
#include "services/purchases/PurchaseManager.h"
#include "shop/offers/HandOut.h"
#include "shop/packs/GemPack.h"
#include "ui/menu/MenuDirector.h"
#include "ui/panels/ShowPanelManager.h"

namespace kolbrix {
namespace {

/// One stage of the pop-in: its wait after the start of the one before, and its length.
struct Beat {
    float after;
    float seconds;
};
constexpr Beat kProduct{0.1F, 1};
constexpr Beat kOldCost{0.5F, 0.75F};
constexpr Beat kStrike{0.2F, 0.25F};
constexpr Beat kDiscount{0, 0.5F};
constexpr Beat kButton{0.25F, 0.5F};

}  // namespace

void Offer::AddListeners() {
    Listen(PurchaseManager::OnPurchaseProduct, &Offer::OnGetProduct);
    Listen(PurchaseManager::OnPurchaseProductFailed, &Offer::OnFailPurchase);
    // Setup is virtual, so this runs the override of the card's own kind once the store has
    // answered.
    Listen(PurchaseManager::OnConnectFinishedAction, &Offer::Setup);
}

void Offer::DoPopIn() {
    CancelPopIn();
    float time = 0;
    for (const Handle<Node>& container : containers) {
        PopIn(*container, kProduct.seconds, time);
        // Added after each product, so the first starts at 0. With three products they start at 0,
        // 0.1 and 0.2, the old cost at 0.8, its strike and the discount at 1.0, and the button at
        // 1.25, ending at 1.75.
        time += kProduct.after;
    }
    const auto next = [&](Node& node, Beat beat, Ease ease = Ease::OutBack) {
        time += beat.after;
        PopIn(node, beat.seconds, time, ease);
    };
    next(oldCost->GetNode(), kOldCost);
    next(*barOldCost, kStrike, Ease::OutQuad);
    next(*discountBack, kDiscount);
    next(buyButton->GetNode(), kButton);
}

void Offer::PopIn(Node& node, float seconds, float delay, Ease ease) {
    // Set at once and not by the tween, or the part would stand at full size until its delay is
    // over.
    node.scale = {0, 0};
    listTweens.push_back(tween::Scale(node, 1, seconds).SetDelay(delay).SetEase(ease));
}

void Offer::CancelPopIn() {
    for (const Tween& running : std::exchange(listTweens, {})) running.Kill();
    // A killed tween leaves its node at whatever scale it had reached, 0 if it was still waiting.
    // Every part that DoPopIn shrinks must be restored here, or it could stay invisible.
    for (const Handle<Node>& container : containers) container->scale = {1, 1};
    for (NodeRef part : {NodeRef(oldCost), NodeRef(barOldCost), NodeRef(discountBack), NodeRef(buyButton)}) {
        part->scale = {1, 1};
    }
}

void Offer::OnBuyButton() {
    StartPurchase(purchaseId);
}

void Offer::OnGetProduct(const PurchaseReceiptInfo& info) {
    // Each enabled card hears of every purchase, so those of other products are passed over.
    if (info.productId != purchaseId) return;
    ShowPanelManager::Show(false);
    GiveProducts();
}

void Offer::OnFailPurchase(const PurchaseReceiptInfo& /*info*/, PurchaseFailureReason /*reason*/) {
    ShowPanelManager::Show(false);
    ShowToast("Label_PurchaseFail");
}

void Offer::GiveProducts() {
    // The currency bursts rise from this card. HandOut's own call from the middle of the screen
    // comes a frame later and does nothing while this showing runs.
    HandOut::Present(GetNode().WorldPosition());
}

void Offer::Paint(const Colors& colors) {
    gradientBack->color = colors.back;
    gradientBase->color = colors.base;
    gradientMiddle->color = colors.middle;
    gradientCircle->color = colors.circle;
}

void Offer::ShowAmount(Text& label, int amount) {
    label.SetText("x" + std::to_string(amount));
}

// Only for a card that has the box of chests, since amountChest is null on the others.
void Offer::ShowChests(Structs::ChestType chestType, int count) {
    chests_.picture->Show(chestType);
    chests_.name->SetKey("Reward_Chest" + NameOf(chestType));
    ShowAmount(*amountChest, count);
}

}  // namespace kolbrix
