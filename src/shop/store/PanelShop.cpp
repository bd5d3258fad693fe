/*
 * Runs the shop screen: its pages, the marks on the page buttons and the filling of the cards.
 * Each time it is enabled it returns to the chests page and starts `PopIn`, which lets the chests
 * grow one after another and then fills the other cards. While it is open, `OnUpdate` keeps the
 * accessories' timer running and refills those cards when their selection has been renewed.
 */
#include "shop/store/PanelShop.h"

#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/Lists.h"
#include "core/profile/PlayerManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageView.h"
#include "services/analytics/Report.h"
#include "shop/accessories/AccesoryPack.h"
#include "shop/packs/ChestPack.h"
#include "shop/packs/CoinPack.h"
#include "shop/packs/GemPack.h"
#include "shop/packs/PowerUpPack.h"
#include "ui/menu/MenuDirector.h"

namespace kolbrix {
namespace {

constexpr float kPopSeconds = 0.25F;
// Shorter than one pop, so the pops overlap: each starts 0.05 seconds after the one before, which
// takes 0.25.
constexpr float kPopStagger = 0.05F;

}  // namespace

Node& PanelShop::Parent() {
    return MenuRoot();
}

void PanelShop::Awake() {
    Profile().freeChestChanged.Add(this, [this](bool isBack) { At(yellowBacks, kChestsPage)->SetActive(isBack); });
}

void PanelShop::OnEnable() {
    DoPopIn();
    Listen(horizontalScroll->onPageChanged, &PanelShop::OnChangePage);
    Listen(EventsManager::OnUpdate, &PanelShop::OnUpdate);
    ReportScreenView(SCREENS::Tienda);
}

void PanelShop::Hide() {
    PanelTransitions::Hide();
    ShowPowerUpEffects(false);
}

void PanelShop::OnClickPage(int index) {
    horizontalScroll->GoToPage(index);
    // The mark follows the page that the scroll reports, not the index asked for.
    OnChangePage(horizontalScroll->CurrentPage());
}

void PanelShop::OnChangePage(int index) {
    // The images stay active and are only made transparent.
    for (int i = 0; i < Count(leftButtonImages); ++i) At(leftButtonImages, i)->color.a = i == index ? 1 : 0;
}

void PanelShop::OnUpdate() {
    AccesoryManager& wardrobe = *Profile().accesoryManager;
    wardrobe.UpdateTimeText(*timerAccesories, *timerImage);
    // The refresh time stands for the selection, so the cards are set up again only when it
    // changes.
    if (wardrobe.nextAccesoriesRefresh != accessoriesShownUntil_) SetupAccesories();
}

void PanelShop::DoPopIn() {
    OnClickPage(kChestsPage);
    // Stops a run still under way, or two would scale the same cards.
    popRoutine.Stop();
    popRoutine = GameManager::instance->StartRoutine(PopIn());
}

Routine PanelShop::PopIn() {
    if (Profile().freeChestAmount > 0) ReportAdOffered("FREECHEST");
    if (Profile().accesoryManager->isFreeAccesoryAvailable) ReportAdOffered("FREEACCESORY");

    // All chests are shrunk before the first wait; otherwise the later ones would stand at full
    // size until their turn.
    for (const Handle<ChestPack>& card : itemChestList) {
        card->StopTween();
        card->GetNode().scale = {0, 0};
    }
    for (const Handle<ChestPack>& card : itemChestList) {
        card->Setup();
        card->t = tween::Scale(card, 1, kPopSeconds).SetEase(Ease::OutBack);
        // The cards after this loop wait for it too: four chests delay them by about 0.2 seconds.
        co_await Seconds(kPopStagger);
    }
    for (const Handle<PowerUpPack>& card : itemPowerUpList) card->Setup();
    SetupAccesories();
    for (int i = 0; i < Count(itemCoinList); ++i) At(itemCoinList, i)->Setup(i);
    for (const Handle<GemPack>& card : itemGemList) card->Setup();
}

void PanelShop::SetupAccesories() {
    const AccesoryManager& wardrobe = *Profile().accesoryManager;
    const std::vector<AccesoryManager::AccesoryItem>& selection = wardrobe.currentAccesories;
    for (int i = 0; i < Count(itemAccesoryList); ++i) {
        AccesoryPack& card = *At(itemAccesoryList, i);
        // Cards beyond the selection are hidden, and items beyond the cards are left out. With six
        // cards and four items the last two cards go.
        card.SetActive(i < Count(selection));
        if (card.IsActive()) card.Setup(At(selection, i), i);
    }
    timerBack->SetActive(!selection.empty());
    accesoriesLocker->SetActive(selection.empty());
    // Remembered for `OnUpdate`, which would otherwise fill the cards again at every update.
    accessoriesShownUntil_ = wardrobe.nextAccesoriesRefresh;
}

void PanelShop::ShowPowerUpEffects(bool shown) {
    for (const Handle<PowerUpPack>& card : itemPowerUpList) {
        if (card->powerUpVFXInstance) card->powerUpVFXInstance->SetActive(shown);
    }
}

}  // namespace kolbrix
