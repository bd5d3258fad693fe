/*
 * Runs the dialog that tops up event tickets. Setup works out the offer and keeps it in
 * diffTickets and costGems, which the purchase and its report then use, so it has to run before a
 * click. The video and the gems both end by changing the tickets in the event manager and then
 * telling the king of the hill view through OnBuyTickets.
 */
#include "progression/events/PanelBuyTickets.h"

#include "core/data/EconomySettings.h"
#include "core/data/GameInfoManager.h"
#include "core/profile/PlayerManager.h"
#include "core/profile/SaveTogether.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "progression/events/EventKingOfTheHill.h"
#include "progression/events/EventManager.h"
#include "progression/events/PanelEvents.h"
#include "progression/gifts/GiftsManager.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/Report.h"
#include "shop/store/GemsDialog.h"
#include "ui/bars/TopButtons.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/PanelMenu.h"

namespace kolbrix {
namespace {

constexpr float kBarDelay = 0.1F;
constexpr int kTicketsPerVideo = 1;

}  // namespace

void PanelBuyTickets::Setup() {
    const EconomySettings::EconomyStat& economy = GameInfo().economySettings->economyStat;
    diffTickets = Profile().eventManager->MissingTickets();
    // With 3 tickets missing at 10 gems each, the offer reads +3 for 30 gems.
    costGems = diffTickets * economy.gemsPerTicket;
    refillCaption->SetText(Tr("Event_RefillTickets", "#", economy.maxTickets));
    videoAmount->SetText("+" + std::to_string(kTicketsPerVideo));
    buyAmount->SetText("+" + std::to_string(diffTickets));
    buyCost->SetNumber(costGems);
    DimUnlessAffordable(*buyButton, costGems);
    MenuDirector::instance->panelMenu->topButtons->Show(kBarDelay);
    Show(0);
}

void PanelBuyTickets::OnClickVideo() {
    // With no video to watch, the click ends in a toast. Otherwise the ticket is granted in the
    // callback, not on the click itself.
    if (!Profile().giftsManager->HasVideos()) return ShowToast("Label_WaitTime", *panelPunch);
    WatchRewardedVideo(*this, "TICKET", [this] { OnGetReward(); });
}

void PanelBuyTickets::OnGetReward() {
    Profile().eventManager->UseTicket(kTicketsPerVideo);
    PanelEvents::instance->eventKingOfTheHill->OnBuyTickets();
}

void PanelBuyTickets::OnClickBuy() {
    bool paid = false;
    SaveTogether([&] {
        // The tickets change only once SpendGems has reported success, and both steps sit in one
        // SaveTogether call. The result is kept outside the lambda because the report and the
        // view's update wait for it.
        paid = SpendGems(costGems, panelPunch.Get());
        if (paid) Profile().eventManager->UseTicket(diffTickets);
    });
    if (!paid) return;
    BuyTicketsAnalytics();
    PanelEvents::instance->eventKingOfTheHill->OnBuyTickets();
}

void PanelBuyTickets::BuyTicketsAnalytics() const {
    ReportSpent(Currency::Gems, costGems, "BUYTICKET");
}

void PanelBuyTickets::ClosePanel() {
    MenuDirector::instance->panelMenu->topButtons->Hide(kBarDelay);
}

}  // namespace kolbrix
