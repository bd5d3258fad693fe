/*
 * Runs the home screen: it shows the selected footballer and lights a badge or highlight where
 * something waits. `Awake` switches off the hand and several badges, and `OnEnable` fills the
 * screen and subscribes to events. From then on a change of player or language reruns
 * `SetupPlayer`, while `OnUpdate` works the badges out again from the profile and the game data.
 * Buttons lead on to other panels, some of them through `MenuDirector`.
 */
#include "ui/menu/PanelMain.h"

#include "core/EventsManager.h"
#include "core/Lists.h"
#include "core/ResourcesDirector.h"
#include "core/data/Content.h"
#include "core/profile/Managers.h"
#include "engine/render/ParticleEffect.h"
#include "engine/text/Localization.h"
#include "progression/chests/PanelOpenChest.h"
#include "progression/goals/GoalsChestButton.h"
#include "services/account/Services.h"
#include "services/analytics/Report.h"
#include "shop/store/PanelShop.h"
#include "ui/kit/PushButton.h"
#include "ui/menu/HomeTiles.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/OwnAvatar.h"
#include "ui/menu/PanelMenu.h"
#include "ui/popups/PopUpManager.h"
#include "ui/settings/PanelCorvanaApps.h"
#include "ui/settings/PanelSettings.h"

namespace kolbrix {
namespace {

constexpr float kHandPulseScale = 1.2F;
constexpr float kHandPulseTime = 1.5F;

// A card that is not owned does not count, even if it has never been seen.
bool HasUnseenCard() {
    return std::ranges::any_of(Profile().cardsManager->listPlayerCards,
                               [](const CardPlayer& card) { return card.owned && !card.hasSeen; });
}

bool HasNewAccessory() {
    return std::ranges::any_of(Profile().accesoryManager->playerAccesories, &AccesoryManager::AccesoryItem::isNew);
}

bool HasCareerReward() {
    const CareerManager& career = *Profile().careerManager;
    // The milestone just reached can be claimed as well as those behind it; the index is 0 too before the first.
    for (int index = 0; index <= career.currentRewardIndex; ++index) {
        const CareerData::CareerPhase& milestone = At(GameInfo().careerData->careerPhases, index);
        // A stadium is reached, never claimed.
        const bool isStadium = milestone.rewardType == Structs::RewardType::Stadium;
        // The loop visits index 0 even before the first milestone is reached, so this test keeps
        // that one from counting early. With 500 cups, a milestone at 400 passes and one at 600
        // does not.
        const bool isReached = Profile().cups() >= milestone.unlockCups;
        // The claimed list is read last, and only for a milestone that is reached and claimable.
        if (isReached && !isStadium && !At(career.careerRewardsClaimed, index)) return true;
    }
    return false;
}

}  // namespace

void PanelMain::Awake() {
    shopAlert->SetActive(false);
    customPlayerAlert->SetActive(false);
    teamsAlert->SetActive(false);
    // Hidden until an update finds an active event.
    eventsButton->SetActive(false);
    ActivateHand(false);
    panelDebug->SetActive(false);
}

void PanelMain::OnEnable() {
    SetupPlayer();
    // The highlight must not wait for a first visit to the career.
    Profile().careerManager->LocateCups();
    goalsChestButton->Setup(/*withReset=*/true);
    Listen(EventsManager::OnChangeSelectedPlayer, &PanelMain::SetupPlayer);
    Listen(EventsManager::OnChangeLanguage, &PanelMain::SetupPlayer);
    Listen(EventsManager::OnUpdate, &PanelMain::OnUpdate);
    AbrirPanelQuarn();
}

void PanelMain::SetupPlayer() {
    const KolbrixData& roster = *GameInfo().kolbrixData;
    const PlayerInfo* player = roster.GetPlayer(Profile().selectedPlayer());
    // A selected id that the roster does not know leaves the screen as it was.
    if (!player) return;
    const int level = OwnLevel(*player);
    ShowOwnAvatar(*playerRender, *player);
    selectedPlayerName->SetText(player->Name);
    selectedPlayerLevel->SetText(Tr("Level", "#", level));
    statsCard->Setup(*player, level);

    // The custom footballer has no club until one is chosen.
    const TeamInfo* club = roster.GetTeam(player->TeamId);
    // Both fields are written even without a club, or the crest and name of the previous
    // footballer's club would stay.
    selectedTeamIcon->sprite = club ? ResourcesDirector::LoadTeam(club->ID) : Sprite();
    selectedTeamName->SetText(club ? club->Name : "");
}

void PanelMain::StartMatch() {
    ReportGuiUse("BUTTON_MAIN_MATCH");
    playVFX->Play();
    MenuDirector::instance->panelMenu->OpenPrepareMatch();
    if (Profile().tutorialDone) ReportFunnelStep(FTUE_STEP_NAME::Start90SMatch);
}

void PanelMain::OpenTeamPanel() {
    if (Profile().tutorialDone) MenuDirector::instance->panelMenu->OpenTeamPanel();
}

void PanelMain::OpenSettingsPanel() {
    PanelSettings::instance->Show(0);
}

void PanelMain::OpenCorvanaAppsPanel() {
    PanelCorvanaApps::instance->Show(0);
}

void PanelMain::AbrirPanelQuarn() {
    // It would cover what the tutorial points at, and could not be closed under the spotlight.
    if (!Profile().tutorialDone) return;
    // Reads the request and clears it in one step, so one request opens the panel once. During the
    // tutorial the return above comes first, and the request stays set for a later enabling.
    if (!std::exchange(Services::instance->puedoAbrirQuarn, false)) return;
    // The action captures nothing and looks the panel up when its turn comes.
    PopUpManager::InTurn([] { MenuDirector::instance->panelMenu->panelMain->OpenCorvanaAppsPanel(); });
}

void PanelMain::ActivateHand(bool state) {
    matchHand->SetActive(state);
    if (!state) return;
    // Ends the pulse of an earlier call and restores the scale. Otherwise the new pulse would
    // start from a half-grown size and swing between that and 1.2.
    handTweener.Kill();
    matchHand->scale = {1, 1};
    handTweener = tween::Scale(matchHand, kHandPulseScale, kHandPulseTime)
                      .SetEase(Ease::InOutSine)
                      .SetLoops(Tween::kForever, Loop::Yoyo);
    // One hand at a time: showing this one hides the one on the goals chest.
    goalsChestButton->goalChestHand->SetActive(false);
}

void PanelMain::OnUpdate() {
    // Until the profile is ready the badges keep the state they have.
    if (!Profile().IsReady()) return;
    giftsAlert->SetActive(Profile().giftsManager->HasVideos());
    RefreshShopHighlight();
    customPlayerAlert->SetActive(HasNewAccessory());
    teamsAlert->SetActive(HasUnseenCard());
    // The alpha serves as the switch: the highlight is fully shown or fully clear.
    careerBack->color.a = HasCareerReward() ? 1 : 0;
    eventsButton->SetActive(GameInfo().eventData->activeEvent != nullptr);
}

void PanelMain::RefreshShopHighlight() {
    const bool hasFreeChest = Profile().freeChestAmount >= 1;
    // Nothing to do while there is no free chest and the highlight is already off. When the last
    // free chest goes, the alpha is still 1, so one more pass gets through and clears both the
    // highlight and the shop's own icon.
    if (!hasFreeChest && shopBack->color.a <= 0) return;
    shopBack->color.a = hasFreeChest ? 1 : 0;
    // The shop may not have been made yet. While a free chest waits, each update comes here again,
    // so a shop made later still gets its icon.
    if (PanelShop::IsIntantiate()) PanelShop::instance->alertIcons.front()->SetActive(hasFreeChest);
}

void PanelMain::TestChest() {
    PanelOpenChest::instance->ShowChest(Structs::ChestType::Players);
}

void PanelMain::TestResources() {
    constexpr int kFortune = 1'000'000;
    PlayerManager& profile = Profile();
    profile.SetGold(profile.gold() + kFortune);
    profile.SetGems(profile.gems() + kFortune);
    profile.Save();
}

void PanelMain::TestCups() {
    constexpr int kCups = 10'000;
    PlayerManager& profile = Profile();
    profile.SetCups(profile.cups() + kCups);
    // The index counts from zero: with five stadiums the last is 4.
    profile.SetStadiumIndex(Count(GameInfo().stadiumsSettings->stadiums) - 1);
    profile.Save();
}

void PanelMain::TestCards() {
    constexpr int kHighestId = 9999;
    constexpr int kCards = 1000;
    // Tries each id in the range, and skips those that lack a card or a roster entry. The roster
    // is needed as well, since it gives the rarity that goes with the added cards.
    for (int id = 1; id <= kHighestId; ++id) {
        CardPlayer* card = Profile().cardsManager->GetPlayerCard(id);
        const PlayerInfo* player = card ? GameInfo().kolbrixData->GetPlayer(id) : nullptr;
        if (player) card->AddCards(kCards, player->Rarity());
    }
    // One save after the loop covers all the cards.
    Profile().Save();
}

}  // namespace kolbrix
