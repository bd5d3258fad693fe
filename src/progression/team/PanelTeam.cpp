/*
 * Runs the screen where clubs are browsed and their cards are looked at, chosen, upgraded and
 * unlocked. Setup opens it on the card in play; SelectTeam fills the grid for a club, and
 * PickPlayer puts one card on the stage through UpdatePickedPlayer. Two pairs of indices must be
 * kept apart: selectedTeam and selectedPlayer are what is being looked at, selectedTeamIndex and
 * selectedPlayerIndex the card that the profile plays with. The getters at the end turn the first
 * pair into a club, a card, its record and its price, and they need LoadTeams to have run.
 */
#include "progression/team/PanelTeam.h"

#include <fmt/core.h>

#include "core/GameManager.h"
#include "core/Lists.h"
#include "core/audio/Sound.h"
#include "core/avatar/HeadView.h"
#include "core/avatar/PlayerRender.h"
#include "core/data/GameInfoManager.h"
#include "core/data/GameSettings.h"
#include "core/data/KolbrixData.h"
#include "core/profile/CardsManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/render/ParticleEffect.h"
#include "engine/text/Localization.h"
#include "engine/ui/ScrollView.h"
#include "match/tutorial/TeamItem.h"
#include "match/tutorial/TutorialManager.h"
#include "platform/Haptics.h"
#include "platform/Platform.h"
#include "progression/cards/HeadRender.h"
#include "progression/events/EventKingOfTheHill.h"
#include "progression/events/PanelEvents.h"
#include "progression/team/CardStatsView.h"
#include "services/ads/RewardedVideo.h"
#include "ui/bars/TopButtons.h"
#include "ui/kit/Palette.h"
#include "ui/kit/PushButton.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/OwnAvatar.h"
#include "ui/menu/PanelMain.h"
#include "ui/menu/PanelMenu.h"
#include "ui/rewards/Rewards.h"

namespace kolbrix {
namespace {

using Structs::CardRarity;

constexpr std::string_view kFallbackTeam = "MLL";
constexpr float kDimmed = 0.5F;
constexpr float kGlowAlpha = 0.85F;
constexpr float kTokenBarDelay = 0.1F;
constexpr float kCurrencyBarDelay = 0.5F;
constexpr float kSecondLook = 0.05F;

CardsManager& Cards() {
    return *Profile().cardsManager;
}

// The grid lays out and hides the cell around a card, not the card itself.
Node& CellOf(const HeadRender& card) {
    return *card.GetNode().Parent();
}

void MarkShown(TeamItem& club, bool shown) {
    constexpr float kShownScale = 1.16F;
    club.ShowChosen(shown);
    // Unlike the chooser, this screen dims no crest.
    club.locker->color = kClear;
    club.GetNode().scale = Vec2(shown ? kShownScale : 1);
}

std::string Fraction(int part, int whole) {
    return fmt::format("{}/{}", part, whole);
}

/// The squad's indices as the grid shows them: owned cards by rising rarity, the commons last first, then the locked.
std::vector<int> GridOrder(const TeamInfo& team) {
    std::vector<std::pair<int, int>> ranked;
    for (int index = 0; index < Count(team.Players); ++index) {
        const PlayerInfo& player = At(team.Players, index);
        const int group = Cards().GetPlayerCard(player.ID)->owned ? ToInt(player.Rarity()) : EnumCount<CardRarity>();
        // Negating the index turns the order round within the commons: 0, 1 and 2 sort as -2, -1,
        // 0 and come out as 2, 1, 0. Locked cards take a group above the highest rarity, so they
        // end up last, in roster order.
        ranked.emplace_back(group, group == ToInt(CardRarity::Common) ? -index : index);
    }
    std::ranges::sort(ranked);
    std::vector<int> order;
    for (const auto& [group, signedIndex] : ranked) order.push_back(std::abs(signedIndex));
    return order;
}

}  // namespace

Node& PanelTeam::Parent() {
    return MenuRoot();
}

void PanelTeam::OnEnable() {
    ReportScreenView(SCREENS::SeleccionJugador);
}

void PanelTeam::Setup() {
    behindEditor_ = false;
    LoadTeams();
    totalPlayersCollection->SetText(Fraction(Cards().GetUnlockedCards(), Cards().GetTotalCards()));
    statsView->ShowGraphs(true);
    panelUpgradePopUp->SetActive(false);
    // Hide has switched the figure off, so each opening has to switch it on again.
    playerRender->SetActive(true);

    const KolbrixData& roster = *GameInfo().kolbrixData;
    const int playerIndex =
        roster.GetPlayerIndex(roster.GetTeamIndex(Profile().selectedTeam), Profile().selectedPlayer());
    // This has to come before UpdateSelectedPlayer, which is given the selectedTeam that is found
    // here.
    SelectTeam(Profile().selectedTeam, /*moveScroll=*/true, playerIndex);
    UpdateSelectedPlayer(selectedTeam, playerIndex);
    // What opened the screen may go on to change the card in the same frame, as a reward that is credited does.
    Invoke(kSecondLook, [this] { UpdatePickedPlayer(); });
    // MarkAsSeen refreshes the alerts only when the picked card was new, so they need a pass of
    // their own here.
    CheckTeamAlerts();
}

void PanelTeam::LoadTeams() {
    const std::vector<const TeamInfo*> clubs = GameInfo().kolbrixData->FirstDivision();
    // The shorter of the two lists sets the limit, so neither is read past its end.
    for (int i = 0; i < std::min(Count(clubs), Count(teams)); ++i) At(teams, i)->Setup(At(clubs, i)->ID);
}

void PanelTeam::SelectTeam(std::string_view idTeam, bool moveScroll, int playerIndex) {
    PlaySfx(&SoundBank::switchTab);
    const std::string_view id = idTeam.empty() ? kFallbackTeam : idTeam;
    // The old crest is unmarked first, since selectedTeam is the only trace of which one it was.
    MarkShown(*At(teams, selectedTeam), false);
    for (int i = 0; i < Count(teams); ++i) {
        // An ID that no crest carries leaves selectedTeam where it was.
        if (At(teams, i)->idTeam == id) selectedTeam = i;
    }
    TeamItem& club = *At(teams, selectedTeam);
    MarkShown(club, true);
    teamIcon->sprite = club.icon->sprite;
    teamName->SetText(ShownTeam().Name);

    // The cards must hold the new club's players before one of them is picked.
    LoadPlayers();
    PickPlayer(playerIndex);
    GameManager::instance->StartRoutine(UpdateScrollPositions(moveScroll));
}

void PanelTeam::MoveTeams(int step) {
    const int target = selectedTeam + step;
    if (target >= 0) SelectTeam(At(teams, target % Count(teams))->idTeam, /*moveScroll=*/true, 0);
}

void PanelTeam::LoadPlayers() {
    const TeamInfo& team = ShownTeam();
    // The cells are shared by all clubs. Hiding them first keeps cards of a larger squad from
    // staying behind when a smaller one is shown.
    for (const auto& card : players) CellOf(*card).SetActive(false);
    int owned = 0;
    for (const int index : GridOrder(team)) {
        const PlayerInfo& player = At(team.Players, index);
        const CardPlayer* record = Cards().GetPlayerCard(player.ID);
        // A card's slot is its index in the roster, whatever its place in the grid. That lets
        // selectedPlayer index both the cards and the club's Players.
        HeadRender& card = CardAt(index);
        // Bringing each cell to the front in turn leaves the siblings in the order of GridOrder.
        CellOf(card).BringToFront();
        CellOf(card).SetActive(true);
        card.Setup(index, player, record);
        if (record->owned) ++owned;
    }
    teamNameCollection->SetText(team.Name);
    playersAmountCollection->SetText(Fraction(owned, Count(team.Players)));
    collectionFill->fillAmount = static_cast<float>(owned) / static_cast<float>(Count(team.Players));
    LoadCustomPlayer();
    // Setting a card up has taken its frame off.
    if (selectedTeam == selectedTeamIndex) CardAt(selectedPlayerIndex).EnableFrameIcon();
}

void PanelTeam::LoadCustomPlayer() {
    const PlayerManager& profile = Profile();
    // The player's own card appears only in the club that it belongs to, ahead of the squad.
    const bool playsHere = ShownTeam().ID == profile.customPlayer.TeamId;
    CellOf(*customPlayer).SetActive(playsHere);
    if (!playsHere) return;
    CellOf(*customPlayer).SetSiblingIndex(0);
    customPlayer->Setup(kCustomPlayerId, profile.customPlayer, &Cards().customPlayerCard, profile.glassesIndex + 1,
                        profile.hatIndex + 1);
}

Routine PanelTeam::UpdateScrollPositions(bool moveScroll) {
    // The cards have just been changed, so the scroll positions are set only once the frame has
    // ended.
    co_await EndOfFrame();
    if (moveScroll) {
        // With five clubs, the third has index 2 and scrolls to 2 / 4 = 0.5; the first gives 0 and
        // the last 1.
        teamsScroll->SetNormalizedPosition(static_cast<float>(selectedTeam) / static_cast<float>(Count(teams) - 1));
    }
    playerScroll->SetNormalizedPosition(1);
    co_await NextFrame();
    co_await EndOfFrame();
    if (!Profile().tutorialDone) TutorialManager::instance->CompletePhase();
}

void PanelTeam::UpdateSelectedPlayer(int team, int player) {
    // The frame marks the card in play, and it has to come off the old slot before the indices
    // move on.
    CardAt(selectedPlayerIndex).DisableFrameIcon();
    selectedTeamIndex = team;
    selectedPlayerIndex = player;
    CardAt(player).EnableFrameIcon();
}

void PanelTeam::CheckTeamAlerts() {
    // Clearing all alerts first means that a club keeps one only while it still has an owned card
    // that was not seen.
    for (const auto& club : teams) club->alertIcon->SetActive(false);
    for (const CardPlayer& card : Cards().listPlayerCards) {
        if (!card.owned || card.hasSeen) continue;
        const std::string& idTeam = GameInfo().kolbrixData->GetPlayer(card.idCard)->TeamId;
        for (const auto& club : teams) {
            if (club->idTeam == idTeam) club->alertIcon->SetActive(true);
        }
    }
}

void PanelTeam::PickPlayer(int index) {
    // The earlier card is released before the new one is locked. So picking the same index again,
    // as SelectPlayer and UpgradePlayer do, still ends with its button off and its mark on.
    CardAt(selectedPlayer).headRenderButton->interactable = true;
    CardAt(selectedPlayer).DisableViewIcon();
    selectedPlayer = index;
    CardAt(index).headRenderButton->interactable = false;
    CardAt(index).EnableViewIcon();
    UpdatePickedPlayer();
    HapticPulse(HapticTypes::Selection);
}

// Rebuilds all that depends on the picked card. Setup also runs it a second time after a short
// delay, so each step has to bear being repeated.
void PanelTeam::UpdatePickedPlayer() {
    ShowOnStage();
    ShowSelectButton();
    ShowStats();
    ShowUpgradeOffer();
    MarkAsSeen();
}

void PanelTeam::ShowOnStage() {
    const PlayerInfo& player = playerInfo();
    ShowOwnAvatar(*playerRender, player);
    glow->color = GameInfo().gameSettings->colorSettings.Of(player.Rarity()).WithAlpha(kGlowAlpha);
    lockIcon->SetActive(!cardPlayer().owned);
    selectedPlayerName->SetText(player.Name);
    // A locked card shows the level it will be unlocked at.
    selectedPlayerLevel->SetText(Tr("Level", "#", cardPlayer().owned ? OwnLevel(player) : 1));
    // Only the player's own card can be edited.
    editPlayerButton->SetActive(selectedPlayer == kCustomPlayerId);
}

void PanelTeam::ShowSelectButton() {
    const bool owned = cardPlayer().owned;
    const bool inPlay = owned && playerInfo().ID == Profile().selectedPlayer();
    selectedText->SetKey(!owned ? "Locked" : inPlay ? "Button_Selected" : "Button_Select");
    // A locked card's button still reacts, to say how cards are found.
    selectButton->interactable = !inPlay;
    // Only an owned card that is not yet in play gets the full look; a locked one is dimmed
    // although it can be pressed.
    selectButton->alpha = owned && !inPlay ? 1 : kDimmed;
    selectButton->GetNode().Get<PushButton>()->SetLook(owned ? ButtonLook::Neutral : ButtonLook::Blocked);
}

void PanelTeam::ShowStats() {
    const CardPlayer& card = cardPlayer();
    const int topLevel = GameInfo().economySettings->economyStat.maxLevelCards;
    std::optional<CardPlayerStats> next;
    std::optional<CardPlayerStats> top;
    // A locked card has no next level to compare with, so its gains and its upgrade polygon stay
    // empty.
    if (card.owned) next = ShownTeam().GetCardStats(selectedPlayer, card.level + 1);
    if (selectedPlayer != kCustomPlayerId) top = ShownTeam().GetCardStats(selectedPlayer, topLevel);
    statsView->Show(ShownTeam().GetCardStats(selectedPlayer, card.level), next, top);
}

void PanelTeam::ShowUpgradeOffer() {
    const CardPlayer& card = cardPlayer();
    const CardRarity rarity = playerInfo().Rarity();
    const auto price = economyUpgradeCard();
    const bool isCustom = selectedPlayer == kCustomPlayerId;
    // A cost of 0 means that there is no upgrade to sell. UpgradePlayer goes by the same test.
    const bool hasUpgrade = price.cost > 0 && !isCustom;

    upgradeIconToken->SetSprite(TokenSpriteName(rarity));
    upgradeGold->SetText(hasUpgrade ? std::to_string(price.cost) : "-");
    upgradeTokens->SetText(hasUpgrade ? std::to_string(price.tokens) : "-");
    // Coral marks what is lacking. With 300 gold against a cost of 500 the figure turns coral;
    // with exactly 500 it stays white, as that is enough to pay.
    upgradeGold->color = hasUpgrade && Profile().gold() < price.cost ? palette::kCoral : kWhite;
    upgradeTokens->color = hasUpgrade && Cards().Tokens(rarity) < price.tokens ? palette::kCoral : kWhite;
    backCosts->alpha = hasUpgrade ? 1 : kDimmed;

    upgradeButton->SetActive(hasUpgrade);
    // An owned card without a price has reached its top level. The player's own card has no
    // upgrades at all, so it is left out.
    maxLevel->SetActive(card.owned && !hasUpgrade && !isCustom);
    unlockButton->SetActive(!card.owned);
    unlockButtonText->SetText(Fraction(card.videos, GameInfo().economySettings->GetUnlockVideos(rarity)));
}

void PanelTeam::MarkAsSeen() {
    CardPlayer& card = cardPlayer();
    // Returning here for a card that was already seen spares a save on each pick.
    if (!card.owned || card.hasSeen) return;
    card.hasSeen = true;
    Profile().Save();
    CardAt(selectedPlayer).backNew->SetActive(false);
    // The club may have other new cards, so its alert is worked out again instead of being
    // switched off.
    CheckTeamAlerts();
}

void PanelTeam::SelectPlayer() {
    // A locked card leaves before anything is written to the profile.
    if (!cardPlayer().owned) return ShowToast("Label_OpenMoreChests");
    // Club and player are stored together, because Setup needs both to find the card again.
    Profile().selectedTeam = ShownTeam().ID;
    Profile().SetSelectedPlayer(playerInfo().ID);
    Profile().Save();
    UpdateSelectedPlayer(selectedTeam, selectedPlayer);
    // Picking the same card again turns its button from "select" to "selected".
    PickPlayer(selectedPlayer);
    HapticPulse(HapticTypes::Success);
}

// With `forceUpgrade`, which a watched video sets, the check of gold and tokens is skipped, and
// UpgradeCard is told so too.
void PanelTeam::UpgradePlayer(bool forceUpgrade) {
    const auto price = economyUpgradeCard();
    // A card without a price is not upgraded even when forced.
    if (price.cost < 1) return;
    const bool canPay = cardPlayer().CanUpgradeCard(playerInfo()) && Profile().gold() >= price.cost;
    if (!forceUpgrade && !canPay) return RefuseUpgrade();

    cardPlayer().UpgradeCard(playerInfo(), price, forceUpgrade);
    // The grid is redrawn first, then the stage, stats and price of the card at its new level.
    LoadPlayers();
    PickPlayer(selectedPlayer);
    for (const auto& effect : {upgradePlayerVFX, levelVFX, statsView->averageVFX}) effect->Play();
    HapticPulse(HapticTypes::LightImpact);
}

void PanelTeam::RefuseUpgrade() {
    const auto price = economyUpgradeCard();
    if (playerInfo().Rarity() != CardRarity::Common) {
        // The upgrade was refused, so if the tokens suffice it must be the gold that is short.
        ShowToast(cardPlayer().CanUpgradeCard(playerInfo()) ? "Label_NotEnoughGold" : "Label_NotEnoughTokens");
    } else if (Profile().gold() > price.cost || Cards().Tokens(CardRarity::Common) > price.tokens) {
        panelUpgradePopUp->Show(0);
    }
}

void PanelTeam::EditCustomPlayer() {
    MenuDirector::instance->panelMenu->OpenCustomPlayerPanel();
    // The screen is only made transparent and not hidden, and the flag remembers that it waits
    // behind the editor.
    panelFade->alpha = 0;
    behindEditor_ = true;
}

void PanelTeam::OnEditorClosed() {
    // Does nothing if the editor was opened from elsewhere, or if Hide has dropped the flag in the
    // meantime.
    if (!behindEditor_) return;
    Show(0);
    // The edit may have changed the player's club or looks, so the whole screen is read anew.
    Setup();
}

void PanelTeam::OnClickVideoUnlock() {
    // The card's ID is copied now, as another card may be picked by the time the video ends.
    WatchRewardedVideo(*this, "UNLOCKPLAYER", [this, idCard = playerInfo().ID] { OnVideoFinish(idCard); });
}

void PanelTeam::OnVideoFinish(int idCard) {
    Cards().GetPlayerCard(idCard)->AddVideos(1, GameInfo().kolbrixData->GetPlayer(idCard)->Rarity());
    Profile().Save();
    // The video may have unlocked the card, which changes the grid's order, the totals and the
    // alerts. Setup also takes the view back to the card in play.
    Setup();
}

void PanelTeam::OnClickVideoUpgrade() {
    // The pop-up covers the cards, so the picked one stays the same for as long as the pop-up can be paid.
    WatchRewardedVideo(*panelUpgradePopUp, "UPGRADEPLAYER", [this] {
        UpgradePlayer(/*forceUpgrade=*/true);
        panelUpgradePopUp->Hide();
    });
}

void PanelTeam::Hide() {
    // Dropped even when the screen is not active, so that closing the editor later does not bring
    // it back.
    behindEditor_ = false;
    // The bars and the main panel are touched only if the screen was open; hiding it twice must
    // not disturb them.
    if (IsActive()) {
        playerRender->SetActive(false);
        customPlayer->skeletonAnimationHead->SetActive(false);
        for (const auto& card : players) card->skeletonAnimationHead->SetActive(false);
        MarkShown(*At(teams, selectedTeam), false);

        const PanelMenu& menu = *MenuDirector::instance->panelMenu;
        menu.topButtonsTokens->Hide(kTokenBarDelay);
        // The currency bar returns only when there is no events screen. If there is one and its
        // King of the Hill event is active, its intro is opened instead.
        if (!PanelEvents::IsIntantiate()) {
            menu.topButtons->Show(kCurrencyBarDelay);
        } else if (PanelEvents::instance->eventKingOfTheHill->IsActive()) {
            PanelEvents::instance->eventKingOfTheHill->OnClickPlayIntro();
        }
        // The card in play may have been changed or upgraded here, so the main panel draws it
        // again.
        menu.panelMain->SetupPlayer();
    }
    // Comes last, as the test above needs the screen to be still active.
    PanelTransitions::Hide();
}

const TeamInfo& PanelTeam::ShownTeam() const {
    return *GameInfo().kolbrixData->GetTeam(At(teams, selectedTeam)->idTeam);
}

HeadRender& PanelTeam::CardAt(int index) const {
    // kCustomPlayerId stands for a card outside the grid, so it has to be sorted out before
    // `players` is indexed.
    return index == kCustomPlayerId ? *customPlayer : *At(players, index);
}

const PlayerInfo& PanelTeam::playerInfo() const {
    return selectedPlayer == kCustomPlayerId ? Profile().customPlayer : At(ShownTeam().Players, selectedPlayer);
}

// A reference, so that MarkAsSeen and UpgradePlayer change the record itself and not a copy.
CardPlayer& PanelTeam::cardPlayer() const {
    return *Cards().GetPlayerCard(playerInfo().ID);
}

// Depends on the card's level, so a price read before an upgrade does not hold for the next one.
EconomySettings::EconomyUpgradeCard PanelTeam::economyUpgradeCard() const {
    return GameInfo().economySettings->GetUpgradeCard(cardPlayer().level, playerInfo().Rarity());
}

}  // namespace kolbrix
