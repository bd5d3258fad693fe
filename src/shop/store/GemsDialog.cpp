/*
 * Takes gems for shop goods, and gives the dialogs that confirm such a purchase a common frame and
 * course. A derived dialog calls `BuildFrame` once, then `Open` for each showing and `Buy` from
 * its button. `isOpen_` is set by `Open` and cleared by `Hide`, and `Buy` does nothing without it.
 */
#include "shop/store/GemsDialog.h"

#include "core/EventsManager.h"
#include "core/audio/Sound.h"
#include "core/profile/PlayerManager.h"
#include "core/profile/SaveTogether.h"
#include "engine/text/Localization.h"
#include "services/analytics/Report.h"
#include "ui/kit/Kit.h"
#include "ui/menu/MenuDirector.h"
#include "ui/panels/PanelNotifications.h"

namespace kolbrix {

void Refuse(std::string_view key, const Node* dialog) {
    PlaySfx(&SoundBank::failPurchase);
    if (dialog) return ShowToast(key, *dialog);
    ShowToast(key);
}

bool SpendGems(int cost, const Node* dialog) {
    if (Profile().gems() < cost) {
        Refuse("Label_NotEnoughGems", dialog);
        return false;
    }
    PlaySfx(&SoundBank::purchaseSound);
    Profile().SetGems(Profile().gems() - cost);
    // Cast after the gems are taken, so listeners find the new balance in the profile.
    EventsManager::CastSpendGems(cost);
    return true;
}

void DimUnlessAffordable(PushButton& button, int cost) {
    constexpr float kDimmed = 0.5F;
    button.GetNode().GetOrAdd<CanvasGroup>().alpha = Profile().gems() < cost ? kDimmed : 1;
}

kit::DialogParts GemsDialog::BuildFrame(Vec2 size, std::string section) {
    section_ = std::move(section);
    const kit::DialogParts dialog = kit::Popup(*this, size, {});
    // Calls the virtual `Hide`, so the cross also runs what a derived dialog adds to it.
    kit::CloseButton(dialog).OnClick(this, [this] { Hide(); });
    buyButton =
        kit::Button(dialog.footer, "buyButton", at::Size(420, kit::kDialogButton.y), ButtonLook::Ok, {}, "IconGem");
    SetActive(false);
    return dialog;
}

void GemsDialog::Open(int cost) {
    buyButton->label->SetNumber(cost);
    DimUnlessAffordable(*buyButton, cost);
    isOpen_ = true;
    Show(0);
    ReportScreenView("Tienda_" + section_, "Tienda", section_);
}

bool GemsDialog::Buy(int cost, const Action& grant) {
    // Checked again at the tap; a withdrawn offer closes the dialog, and the next line then
    // refuses the sale.
    CloseIfWithdrawn();
    if (!isOpen_) return false;
    bool paid = false;
    SaveTogether([&] {
        // A price of zero skips `SpendGems`, and with it the sound and the event.
        paid = cost == 0 || SpendGems(cost, panelPunch.Get());
        if (paid) grant();
    });
    return paid;
}

void GemsDialog::OnEnable() {
    Listen(EventsManager::OnUpdate, &GemsDialog::CloseIfWithdrawn);
}

void GemsDialog::CloseIfWithdrawn() {
    if (!isOpen_ || IsStillSold()) return;
    ShowToast("Shop_NoLongerSold");
    Hide();
}

void GemsDialog::ReportConfirmed(std::string_view label) const {
    ReportShopPurchase(section_, label);
}

void GemsDialog::Hide() {
    // Cleared before the transition starts, so a tap while the dialog fades buys nothing.
    isOpen_ = false;
    PanelTransitions::Hide();
}

}  // namespace kolbrix
