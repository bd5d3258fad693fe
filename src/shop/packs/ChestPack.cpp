/*
 * Runs the shop's chest cards and the dialog that sells a chest for gems. Setup fills a card from
 * the profile and the chest data, and OnUpdate then follows the clock and switches between the
 * video and the price. A finished video leads to OnGetReward, which changes the profile and opens
 * the chest inside SaveTogether, then calls Setup to show the new state. A purchase goes through
 * BuyChestPanel, which keeps the chosen card and the club it showed until the player confirms.
 */
#include "shop/packs/ChestPack.h"

#include <fmt/core.h>

#include "core/EventsManager.h"
#include "core/ResourcesDirector.h"
#include "core/data/ChestData.h"
#include "core/data/GameInfoManager.h"
#include "core/profile/PlayerManager.h"
#include "core/profile/SaveTogether.h"
#include "core/util/VossbergUtils.h"
#include "progression/chests/PanelOpenChest.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/Report.h"
#include "shop/store/PanelShop.h"
#include "ui/kit/PushButton.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/PanelMenu.h"

namespace kolbrix {
namespace {

using Structs::ChestType;

constexpr double kHour = 3600;
constexpr double kTeamUrgentSeconds = kHour;

// Gives the filled part of a timer ring: with 3600 seconds left of 4 hours it is 1 - 3600 / 14400
// = 0.75.
float ShareElapsed(double secondsLeft, double totalHours) {
    return static_cast<float>(1 - secondsLeft / (totalHours * kHour));
}

const ChestData::ChestInfo& ReachedChest(ChestType chestType) {
    return GameInfo().chestData->Get(chestType, Profile().stadiumIndex());
}

}  // namespace

void ChestPack::AddListeners() {
    Listen(EventsManager::OnUpdate, [this] { OnUpdate(); });
}

// Points into the profile itself, so OnGetReward can move the time by writing through it. The free
// chest falls to the default, and its callers must cope with null.
DateTime* ChestPack::NextVideo() const {
    switch (chestType) {
        case ChestType::Players: return &Profile().nextPlayersChest;
        case ChestType::Legendary: return &Profile().nextLegendaryChest;
        case ChestType::PowerUp: return &Profile().nextPowerUpChest;
        case ChestType::Team: return &Profile().nextTeamChest;
        default: return nullptr;
    }
}

void ChestPack::Setup() {
    ShowContents(chestType, /*withPowerUpRange=*/true);
    cost = ReachedChest(chestType).price_shop;
    labCost->SetNumber(cost);
    buyButton->SetActive(false);
    videoButton->SetActive(false);
    // Named with its class to avoid the virtual call. The overrides may call Setup themselves, and
    // would do so here before the derived part of Setup has run.
    ChestPack::OnUpdate();
}

void ChestPack::OnUpdate() {
    const DateTime* nextVideo = NextVideo();
    // For a kind without a daily video both buttons stay off, as Setup left them. FreeChestPack
    // relies on this and turns its video button on itself.
    if (!nextVideo) return;
    // Exactly one of the two buttons is on, since they share one place on the card.
    videoButton->SetActive(*nextVideo < DateTime::Now());
    buyButton->SetActive(!videoButton->IsActive());
}

void ChestPack::OnBuy() {
    PanelShop::instance->panelConfirmChestPurchase->Setup(*this);
}

void ChestPack::WatchVideo(const std::string& adName) {
    WatchRewardedVideo(*this, adName, [this] { OnGetReward(); });
}

void ChestPack::OnVideo() {
    WatchVideo(NameOf(chestType));
}

void ChestPack::OnGetReward() {
    SaveTogether([this] {
        PanelOpenChest::instance->ShowChest(chestType);
        // Until midnight the card now offers the chest for gems. The Setup below makes the change
        // visible at once.
        if (DateTime* nextVideo = NextVideo()) *nextVideo = DateTime::Now().NextMidnight();
    });
    Setup();
}

void FreeChestPack::Setup() {
    ChestPack::Setup();
    const int amount = Profile().freeChestAmount;
    // Must follow the base Setup, which writes the price to labCost. On this card that label
    // belongs to the video button.
    labCost->SetKey("Button_Ad");
    timerObject->SetActive(amount == 0);
    lockerObject->SetActive(amount == 0);
    videosLeftText->SetText(fmt::format("{}/1", amount));
    videoButton->SetLook(amount == 0 ? ButtonLook::Blocked : ButtonLook::Free);
    // Stays on even when blocked, so that a click can still explain the wait in OnVideo.
    videoButton->SetActive(true);
}

void FreeChestPack::OnUpdate() {
    // The clock matters only while no chest is left, which is also when Setup shows the timer.
    if (Profile().freeChestAmount != 0) return;
    const double secondsLeft = Profile().nextFreeChestReload - DateTime::Now();
    if (secondsLeft <= 0) {
        Profile().RefreshFreeChest();
        Setup();
        // Setup has already redrawn the card, and the time read above is out of date.
        return;
    }
    timeLeftText->SetText(VossbergUtils::FormatTime(secondsLeft));
    timerImage->fillAmount = ShareElapsed(secondsLeft, PlayerManager::kFreeChestHours);
}

void FreeChestPack::OnVideo() {
    if (Profile().freeChestAmount <= 0) return ShowToast("Label_WaitTime");
    WatchVideo("FREECHEST");
}

void FreeChestPack::OnGetReward() {
    SaveTogether([this] {
        // Leaves the lambda, not the method, so the lower count is still saved and Setup still
        // runs.
        if (--Profile().freeChestAmount > 0) return;
        PanelOpenChest::instance->ShowChest(chestType);
        Profile().ActivateFreeChestTimer();
    });
    Setup();
    // Without a shop the card must be the one in the pop-up, which closes and gives way to the
    // shop.
    if (PanelShop::IsIntantiate()) return;
    PanelFreeChests::instance->Hide();
    MenuDirector::instance->panelMenu->OpenShopPanel();
}

void TeamChestPack::Setup() {
    ChestPack::Setup();
    teamIcon->sprite = ResourcesDirector::LoadTeam(Profile().shopTeamChest);
    videosLeftText->SetText(fmt::format("{}/{}", Profile().amountTeamChestVideos, PlayerManager::kTeamChestVideos));
}

void TeamChestPack::OnUpdate() {
    ChestPack::OnUpdate();
    // Changes the club before the countdown is drawn, and secondsLeft is read afterwards so that
    // it uses the profile's present reload time. Setup calls the base OnUpdate, so this does not
    // loop.
    if (Profile().nextTeamChestReload <= DateTime::Now()) {
        Profile().GenerateShopTeamChest(/*firstTime=*/false);
        Setup();
    }
    const double secondsLeft = Profile().nextTeamChestReload - DateTime::Now();
    countdown_.Show(*timeLeftText, secondsLeft, kTeamUrgentSeconds);
    timerImage->fillAmount = ShareElapsed(secondsLeft, PlayerManager::kTeamChestHours);
}

void TeamChestPack::OnVideo() {
    WatchVideo("TEAMCHEST");
}

void TeamChestPack::OnGetReward() {
    SaveTogether([this] {
        PlayerManager& profile = Profile();
        // With five videos needed, the first four just raise the count. The fifth sets it back to
        // 0, holds the next round until midnight and opens the chest.
        if (++profile.amountTeamChestVideos < PlayerManager::kTeamChestVideos) return;
        profile.nextTeamChest = DateTime::Now().NextMidnight();
        profile.amountTeamChestVideos = 0;
        PanelOpenChest::instance->ShowChest(chestType, profile.shopTeamChest);
    });
    Setup();
}

void BuyChestPanel::Setup(ChestPack& chestPack) {
    packSelected = chestPack;
    const ChestType chestType = chestPack.chestType;
    ShowContents(chestType, /*withPowerUpRange=*/false);
    const ChestData::Item& gold = ReachedChest(chestType).gold;
    // A chest without gold would otherwise show a line reading "0-0".
    coinsBack->SetActive(gold.min > 0 && gold.max > 0);
    tile_->color = ColorOf(chestType);
    // Copied, so that the dialog sells the club it showed even if the card moves on to another.
    // IsStillSold compares this copy with the profile.
    teamId_ = chestType == ChestType::Team ? Profile().shopTeamChest : "";
    teamIcon_->sprite = teamId_.empty() ? Sprite() : ResourcesDirector::LoadTeam(teamId_);
    Open(chestPack.cost);
}

bool BuyChestPanel::IsStillSold() const {
    // The time is checked as well as the club, because the profile keeps the old club until a
    // card's update replaces it.
    return teamId_.empty() || (teamId_ == Profile().shopTeamChest && Profile().nextTeamChestReload > DateTime::Now());
}

void BuyChestPanel::OnBuy() {
    const ChestType chestType = packSelected->chestType;
    // The lambda refers to the local chestType, so it must not outlive this call. If Buy returns
    // false, nothing is reported and the dialog is left open.
    if (!Buy(packSelected->cost, [&] { PanelOpenChest::instance->ShowChest(chestType, teamId_); })) return;
    ReportSpent(Currency::Gems, packSelected->cost, "BUYCHEST_" + NameOf(chestType));
    ReportConfirmed(NameOf(chestType));
    Hide();
}

Node& PanelFreeChests::Parent() {
    return MenuRoot();
}

}  // namespace kolbrix
