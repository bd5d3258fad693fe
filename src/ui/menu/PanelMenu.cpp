#include "ui/menu/PanelMenu.h"

#include "core/DeviceManager.h"
#include "core/GameManager.h"
#include "core/Lists.h"
#include "core/profile/PlayerManager.h"
#include "engine/render/Camera.h"
#include "match/GameDirector.h"
#include "match/tutorial/TutorialManager.h"
#include "progression/career/PanelCareer.h"
#include "progression/events/EventManager.h"
#include "progression/events/PanelEvents.h"
#include "progression/gifts/PanelRewards.h"
#include "progression/team/PanelTeam.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/Report.h"
#include "shop/editor/PanelCustomPlayer.h"
#include "shop/offers/PanelOffers.h"
#include "shop/powerups/PanelPowerUps.h"
#include "shop/store/PanelShop.h"
#include "ui/bars/TopButtons.h"
#include "ui/kit/Box.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/PanelMain.h"
#include "ui/menu/PanelPrepareMatch.h"
#include "ui/popups/PopUpManager.h"

namespace kolbrix {
namespace {

constexpr float kPopUpDelayAtLaunch = 1.4F;
constexpr float kBarDelay = 0.1F;
/// The token bar comes in once the other is on its way out.
constexpr float kTokenBarDelay = 0.5F;

/// Screens lie in the order in which they were first made, so the one asked for must be lifted above the others.
template <class Panel>
void Open() {
    Panel::instance->GetNode().BringToFront();
    Panel::instance->Show(0);
}

}  // namespace

void PanelMenu::Build(Canvas& canvas) {
    Node& root = GetNode();
    at::Fill().ApplyTo(root);
    canvasScaler = canvas;
    panelMain = root.Instantiate<PanelMain>("PanelMain", *this);
    topButtons = root.Instantiate<TopButtons>("TopButtons");
    topButtonsTokens = root.Instantiate<TopButtonsTokens>("TopButtonsTokens");
}

void PanelMenu::Awake() {
    canvasScaler->matchWidthOrHeight = DeviceManager::instance->isIpad ? 0 : 1;
    OpenPanelMain(kPopUpDelayAtLaunch);
}

void PanelMenu::OpenPanelMain(float unfadeDelay) {
    panelMain->Show(0);
    HideIfMade<PanelPrepareMatch>();
    HideIfMade<PanelCustomPlayer>();
    HideIfMade<PanelPowerUps>();
    HideIfMade<PanelTeam>();
    HideIfMade<PanelCareer>();
    HideIfMade<PanelShop>();
    HideIfMade<PanelRewards>();

    if (!PanelEvents::IsIntantiate() && !GameDirector::instance->isEventMatch) topButtons->Show(kBarDelay);
    topButtonsTokens->Hide(kBarDelay);
    if (TutorialManager::CurrentPhase() >= Structs::TutorialPhases::Show30SGoHome) ReportScreenView(SCREENS::Inicio);
    GameManager::instance->StartRoutine(WaitForShowPopUp(unfadeDelay));
}

Routine PanelMenu::WaitForShowPopUp(float unfadeDelay) {
    co_await Seconds(unfadeDelay);
    PopUpManager::InTurnForHome([] {
        if (PopUpManager::instance) PopUpManager::instance->ShowPopUp();
    });
}

void PanelMenu::OpenCustomPlayerPanel() {
    Open<PanelCustomPlayer>();
}

void PanelMenu::OpenTeamPanel() {
    topButtons->Hide(kBarDelay);
    Open<PanelTeam>();
    PanelTeam::instance->Setup();
    topButtonsTokens->Show(kTokenBarDelay);
}

void PanelMenu::OpenShopPanel() {
    Open<PanelShop>();
    PreloadRewardedVideo();
}

void PanelMenu::OpenCareerPanel() {
    Open<PanelCareer>();
    PreloadRewardedVideo();
}

void PanelMenu::OpenRewardsPanel() {
    Open<PanelRewards>();
    PreloadRewardedVideo();
}

void PanelMenu::OpenPrepareMatch() {
    Open<PanelPrepareMatch>();
    PreloadRewardedVideo();
}

void PanelMenu::OpenPowerUpsPanel() {
    Open<PanelPowerUps>();
    PreloadRewardedVideo();
}

void PanelMenu::OpenOfferPanel() {
    Open<PanelOffers>();
    PreloadRewardedVideo();
}

void PanelMenu::OpenEventsPanel() {
    if (Profile().eventManager->HasStepsLeft()) {
        ReportGuiUse("EVENTS");
        topButtons->Hide(kBarDelay);
        Open<PanelEvents>();
    } else {
        ShowToast("Event_Finished");
    }
    PreloadRewardedVideo();
}

}  // namespace kolbrix
