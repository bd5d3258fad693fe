/*
 * Takes the player through one chest: taps drop cards out one by one, an extra card may be offered
 * for a video, and a table sums everything up. `chestOpenState` decides what a tap does, and
 * `currentIDReward` counts the cards that have landed. The panel asks the chest for a card with
 * `DoNext`, and the chest calls back `ShowCard` when its animation is done. Reveal tweens share
 * one id and timers have their own handles, so a tap, a new chest or closing can cut a reveal
 * short.
 */
#include "progression/chests/PanelOpenChest.h"

#include <fmt/core.h>

#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/Lists.h"
#include "core/ResourcesDirector.h"
#include "core/audio/Sound.h"
#include "core/data/EconomySettings.h"
#include "core/data/GameInfoManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "match/tutorial/TutorialManager.h"
#include "progression/chests/CardChest.h"
#include "progression/chests/ChestController.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/PersistentDataObject.h"
#include "services/analytics/Report.h"
#include "ui/kit/PushButton.h"
#include "ui/menu/MenuDirector.h"

namespace kolbrix {
namespace {

using State = Structs::ChestOpenState;
using RewardChest = ChestManager::RewardChest;
using Structs::CardRarity;
using Structs::ChestRewardType;

constexpr const char* kExtraCardAd = "EXTRACARD";

/// How a card is held: its turn about the vertical, and its tilt.
struct Pose {
    float turn;
    float tilt;
};
// The turn runs one way throughout, so that the face stays hidden until the last.
constexpr Pose kLeavingChest{-95, 45};
constexpr Pose kFaceDown{-180, 3.5F};
// Looks the same as a turn of 0, which `KillCurrentAnim` sets directly.
constexpr Pose kFaceUp{-360, 2.5F};

// A card's flight, in seconds from its start.
constexpr float kFlightSeconds = 0.95F;
constexpr float kGrowSeconds = 0.5F;
constexpr float kFaceDownAt = 0.2F;
constexpr float kFaceDownSeconds = 0.4F;
constexpr float kFaceUpAt = 0.7F;
constexpr float kFaceUpSeconds = 0.5F;
constexpr float kInfoAt = 0.8F;
constexpr float kWindowSeconds = 0.2F;
constexpr float kNoThanksAt = 3;
constexpr float kEarnedWindowAt = 1;

// The summary starts after this lag and the cards follow at `kResultInterval`: with five cards the
// button appears after 0.6 + 5 * 0.15 = 1.35 seconds.
constexpr float kResultsLag = 0.6F;
constexpr float kResultInterval = 0.15F;

void TurnCard(CardChest& card, Pose pose, float delay, float seconds) {
    tween::Turn(card.body, pose.turn, seconds).SetDelay(delay).SetId(CardChest::kRevealAnimations);
    tween::Rotate(card.body, pose.tilt, seconds).SetDelay(delay).SetId(CardChest::kRevealAnimations);
}

/// Not credited yet.
RewardChest DrawExtraCard() {
    const EconomySettings::EconomyStat& odds = GameInfo().economySettings->economyStat;
    const auto draw = [](CardRarity rarity, int least, int most) {
        const int amount = Random::Game().Range(least, most + 1);
        return RewardChest(ChestManager::instance->GetIdCardByRarity(rarity), amount, rarity);
    };
    const float roll = Random::Game().Value();
    // The limits are cumulative and tested against one roll. With 0.7 and 0.95, a roll of 0.8 is
    // epic, so epic has a chance of 0.25 and legendary the remaining 0.05. The epic limit must be
    // above the rare one for epic cards to come up.
    if (roll <= odds.videoRareProb) return draw(CardRarity::Rare, odds.videoAmountRareMin, odds.videoAmountRareMax);
    if (roll <= odds.videoEpicProb) return draw(CardRarity::Epic, odds.videoAmountEpicMin, odds.videoAmountEpicMax);
    return draw(CardRarity::Legendary, odds.videoAmountLegendaryMin, odds.videoAmountLegendaryMax);
}

/// A line of tokens for each rarity of which cards went to the pool.
std::vector<RewardChest> SurplusOf(const std::vector<RewardChest>& lines) {
    std::vector<RewardChest> surplus;
    for (const CardRarity rarity : Structs::kRarities) {
        int total = 0;
        // Two rare lines with 3 and 2 extra tokens become one line of 5 rare tokens; a rarity
        // without any gets no line.
        for (const RewardChest& line : lines) total += line.cardRarity == rarity ? line.extraTokens : 0;
        if (total > 0) surplus.emplace_back(ChestRewardType::Tokens, total, rarity);
    }
    return surplus;
}

void ReportOpening(Structs::ChestType type, const std::vector<RewardChest>& lines) {
    SetAnalytics(STRING_PARAMS::chest_name, NameOf(type));
    if (AnalyticsManager::instance) AnalyticsManager::instance->OpenChest();
    const std::string source = "CHEST_" + NameOf(type);
    for (const RewardChest& line : lines) {
        // The tokens are left out here because the next loop reports them, or they would count
        // twice.
        ReportReward(NameOf(line.rewardType), line.amountReward - line.extraTokens, source);
    }
    for (const RewardChest& tokens : SurplusOf(lines)) {
        ReportRewardObtained(NameOf(tokens.cardRarity) + "Tokens", tokens.amountReward, source);
    }
    ReportScreenView(SCREENS::Cofre_Premio, "Cofre", "Premio");
}

void ReportTutorialCard() {
    if (!PersistentDataObject::instance) return;
    const FTUE_STEP_NAME step = PersistentDataObject::instance->GetFtueStep();
    const bool isChestStep = step >= FTUE_STEP_NAME::ShowChest && step <= FTUE_STEP_NAME::ChestReward2;
    // Within the chest steps the one after the stored step is reported; outside them, the stored
    // step itself.
    ReportFunnelStep(isChestStep ? static_cast<FTUE_STEP_NAME>(ToInt(step) + 1) : step);
}

}  // namespace

Node& PanelOpenChest::Parent() {
    return MenuRoot();
}

const std::vector<RewardChest>& PanelOpenChest::listRewards() {
    return ChestManager::instance->currentRewards;
}

void PanelOpenChest::ShowChest(Structs::ChestType type, std::string_view teamId, Action action) {
    nextAction = std::move(action);
    chestType = type;
    chestOpenState = State::Close;
    hasVideoCard = false;
    isWaitingAd = false;
    currentIDReward = 0;
    // Timers, tweens and the results routine of an earlier opening must end before the stage they
    // work on is reset.
    StopReveal();
    results_.Stop();
    ResetStage();
    // The road on a match's result has chests too, and the menu is hidden then.
    Node& parent = MenuRoot().IsActive() ? MenuRoot() : MenuCanvas();
    if (GetNode().Parent() != &parent) GetNode().SetParent(parent);

    try {
        ChestManager::instance->GenerateChestReward(type, Profile().stadiumIndex(), teamId);
        chest = ResourcesDirector::LoadChestOpen(ToInt(type), *geoChest)->Get<ChestController>();
        // Makes the chest drop in. The state stays `Close`, so the first tap is what opens it.
        chest->DoNext();
        EventsManager::CastOpenChest();
        ReportOpening(type, listRewards());
    } catch (...) {
        // A chest that never came up must not be taken for one on screen: whoever waits for it would wait for ever.
        chestOpenState = State::FinishResume;
        nextAction = {};
        throw;
    }
    Show(0);
    // Without rewards no card will land to move things on, so the results start at once.
    if (listRewards().empty()) results_ = GameManager::instance->StartRoutine(ShowCardsResult());
}

void PanelOpenChest::ClosePanel() {
    if (chestOpenState == State::FinishResume) return;
    // Set before the action runs. If the action calls `ShowChest`, the state is `Close` again
    // afterwards and the new chest is not hidden; the check at the top also keeps a second close
    // from running the action twice.
    chestOpenState = State::FinishResume;
    StopReveal();
    results_.Stop();
    if (const Action action = std::exchange(nextAction, {})) action();
    // The action may have opened the next chest.
    if (IsAlive() && chestOpenState == State::FinishResume) Hide();
}

void PanelOpenChest::StopReveal() {
    // The timers are not tweens, so killing by id would leave them to fire on a card that has
    // moved on.
    infoCall_.Stop();
    noThanksCall_.Stop();
    tween::KillAll(CardChest::kRevealAnimations);
}

// A tap opens the chest, skips the current reveal or asks for the next card. In the other states,
// such as `Opening` and `Waiting`, it does nothing, which keeps quick taps from asking the chest
// for two cards at once.
void PanelOpenChest::OnTap() {
    if (isWaitingAd) return;
    if (chestOpenState == State::Close) {
        chestOpenState = State::Opening;
        chest->DoNext();
        MakeRoomForCards();
    } else if (chestOpenState == State::ShowingCard) {
        KillCurrentAnim();
    } else if (chestOpenState == State::FinishShowingCard) {
        Advance();
    }
}

void PanelOpenChest::Advance() {
    chestOpenState = State::Waiting;
    hint->SetActive(false);
    // `FinishCard` has already moved the index on. With three rewards it is 3 after the last card,
    // and the choice falls to the extra card or the results.
    if (currentIDReward < Count(listRewards())) {
        chest->DoNext();
    } else if (!hasVideoCard && Profile().tutorialDone && chestType != Structs::ChestType::PowerUp) {
        hasVideoCard = true;
        // Blocks taps while the offer is up; `OnNoThanks` or the reveal of the earned card clears
        // it.
        isWaitingAd = true;
        chest->DoNext();
    } else {
        cardChestCurrent->Hide();
        results_ = GameManager::instance->StartRoutine(ShowCardsResult());
    }
}

void PanelOpenChest::ShowCard() {
    // The chest calls this from the end of an animation, by which time the panel may have been
    // closed.
    if (chestOpenState == State::FinishResume) return;
    if (!Profile().tutorialDone) ReportTutorialCard();
    currentReward = hasVideoCard ? DrawExtraCard() : At(listRewards(), currentIDReward);
    chestOpenState = State::ShowingCard;
    // Must come before the new card: `Hide` kills all tweens with the reveal id, and would take
    // the new card's along.
    if (cardChestCurrent) cardChestCurrent->Hide();
    BringCardFromChest(hasVideoCard);
    ShowCardsLeft();
}

void PanelOpenChest::ShowCardsLeft() {
    // The current card is not counted: the first of three shows 2. For the extra card the index
    // equals the number of rewards, giving -1, hence the floor at 0.
    cardsLeftText->SetNumber(std::max(Count(listRewards()) - currentIDReward - 1, 0));
    cardsLeftPunch_.Kill();
    containerCardsLeft->SetActive(true);
    // A punch cut short would leave the counter enlarged, and the next would start from there.
    containerCardsLeft->scale = {1, 1};
    cardsLeftPunch_ = tween::PunchScale(containerCardsLeft, 0.5F, 0.25F, /*vibrations=*/0);
}

void PanelOpenChest::BringCardFromChest(bool isExtra) {
    ResetInfoWindow();
    CardChest& card = geoCard->Instantiate<CardChest>("CardChest");
    cardChestCurrent = card;
    card.Setup(currentReward, /*finalResult=*/false);
    card.GetNode().SetWorldPosition(chest->initCard->WorldPosition());
    card.GetNode().scale = {0, 0};
    card.body->turn = kLeavingChest.turn;
    card.body->rotation = kLeavingChest.tilt;

    tween::Move(card, finishPos->position, kFlightSeconds)
        .SetEase(Ease::OutCubic)
        .SetId(CardChest::kRevealAnimations)
        .OnComplete(this, [this, isExtra] { OnCardLanded(isExtra); });
    tween::Scale(card, 1, kGrowSeconds).SetEase(Ease::InSine).SetId(CardChest::kRevealAnimations);
    // An extra card stops face down and waits for the player's choice, while a normal one goes on
    // to turn its face up.
    if (isExtra) {
        OfferExtraCard();
    } else {
        EndBringCardFromChest();
    }
}

void PanelOpenChest::EndBringCardFromChest() {
    TurnCard(*cardChestCurrent, kFaceDown, kFaceDownAt, kFaceDownSeconds);
    TurnCard(*cardChestCurrent, kFaceUp, kFaceUpAt, kFaceUpSeconds);
    // Fires at 0.8 seconds, shortly before the flight ends at 0.95, so the texts are filled in
    // when the landing opens the window.
    infoCall_ = Invoke(kInfoAt, [this] { ShowCardInfo(); });
}

void PanelOpenChest::OnCardLanded(bool isExtra) {
    Node& window = cardInfoWindow->GetNode();
    window.scale = {0, 1};
    tween::ScaleX(window, 1, kWindowSeconds).SetId(CardChest::kRevealAnimations);
    // For an extra card the window opens unseen, since its reward is not earned yet; `OnGetReward`
    // fades it in.
    cardInfoWindow->alpha = isExtra ? 0 : 1;
    FinishCard();
}

void PanelOpenChest::FinishCard() {
    ++currentIDReward;
    chestOpenState = State::FinishShowingCard;
    hint->SetKey("Chest_TapToContinue");
    // While the offer waits a tap has no effect, so the hint stays hidden until `ShowCardInfo`
    // clears the flag.
    hint->SetActive(!isWaitingAd);
}

void PanelOpenChest::ShowCardInfo() {
    cardChestCurrent->Flourish();
    SetRewardInfo(currentReward);
    if (std::exchange(isWaitingAd, false)) hint->SetActive(true);
}

void PanelOpenChest::KillCurrentAnim() {
    // Comes first, or the running tweens would move the card away from the end pose set below, and
    // the timer would show the info again.
    StopReveal();
    CardChest& card = *cardChestCurrent;
    card.GetNode().position = finishPos->position;
    card.GetNode().scale = {1, 1};
    card.body->turn = 0;
    card.body->rotation = 0;
    ResetInfoWindow();
    cardInfoWindow->alpha = 1;
    ShowCardInfo();
    // Does what the landing would have done, so the index still moves on by one for this card.
    FinishCard();
}

void PanelOpenChest::OfferExtraCard() {
    ReportAdOffered(kExtraCardAd);
    panelExtraCard->SetActive(true);
    panelExtraCard->scale = {0, 0};
    tween::Scale(panelExtraCard, 1, kGrowSeconds).SetEase(Ease::OutBack);
    noThanksButton->SetActive(false);
    TurnCard(*cardChestCurrent, kFaceDown, kFaceDownAt, kFaceDownSeconds);
    noThanksCall_ = Invoke(kNoThanksAt, [this] { ShowNoThanks(); });
}

void PanelOpenChest::ShowNoThanks() {
    noThanksButton->SetActive(true);
}

void PanelOpenChest::OnClickVideo() {
    WatchRewardedVideo(*this, kExtraCardAd, [this] { OnGetReward(); });
}

void PanelOpenChest::OnGetReward() {
    // A video that ends after the offer was closed earns nothing, and a repeated callback does not
    // credit the card twice.
    if (!panelExtraCard->IsActive()) return;
    panelExtraCard->SetActive(false);
    // The card drawn for the offer is credited here and saved at once. The line that comes back
    // replaces the drawn one, so the card is set up again before its face is turned up.
    currentReward = ChestManager::instance->GetVideoCard(currentReward);
    Profile().Save();
    cardChestCurrent->Setup(currentReward, /*finalResult=*/false);
    tween::Fade(*cardInfoWindow, 1, kWindowSeconds).SetDelay(kEarnedWindowAt).SetId(CardChest::kRevealAnimations);
    EndBringCardFromChest();
}

void PanelOpenChest::OnNoThanks() {
    panelExtraCard->SetActive(false);
    // The flag has to be cleared first, or `OnTap` would return at once. The card landed well
    // before the button came up at 3 seconds, so the tap reaches `Advance`, which goes on to the
    // results as the extra card is already used.
    isWaitingAd = false;
    OnTap();
}

Routine PanelOpenChest::ShowCardsResult() {
    // Keeps taps from doing anything while the table is filled.
    chestOpenState = State::Waiting;
    chest->DoGoOut();
    ResetInfoWindow();
    ClearStage();
    for (const RewardChest& line : listRewards()) {
        // Of 5 cards with 2 turned into tokens the table shows 3; with all 5 turned there is no
        // card line. The tokens come after the cards, added up by rarity.
        if (line.extraTokens != line.amountReward) AddCardResult(line);
    }
    for (const RewardChest& tokens : SurplusOf(listRewards())) AddCardResult(tokens);
    ArrangeResults();

    co_await Seconds(kResultsLag);
    summaryWindow->SetActive(true);
    summaryWindow->alpha = 0;
    tween::Fade(*summaryWindow, 1, kWindowSeconds);
    for (const Handle<CardChest>& card : listCardsResult) {
        // All cards were made and arranged while inactive, so the layout stays put as they appear
        // one by one.
        card->SetActive(true);
        tween::PunchScale(card->body, 0.15F, 0.2F, /*vibrations=*/0).SetId(CardChest::kRevealAnimations);
        PlaySfx(&SoundBank::countResources);
        co_await Seconds(kResultInterval);
    }

    chestOpenState = State::FinishChest;
    getRewardsButton->SetActive(true);
    if (!Profile().tutorialDone) TutorialManager::instance->CompletePhase();
    ReportScreenView(SCREENS::Cofre_Coleccion, "Cofre", "Coleccion");
}

void PanelOpenChest::AddCardResult(const RewardChest& line) {
    CardChest& card = tableResult->Instantiate<CardChest>("CardChest");
    card.Setup(line, /*finalResult=*/true);
    card.GetNode().name = fmt::format("CardChest{:02}", listCardsResult.size());
    card.SmallVFX();
    // `Setup` leaves the badge at scale 0 for a reveal to bring in, and there is none on the
    // table.
    card.teamIcon->GetNode().scale = {1, 1};
    card.SetActive(false);
    listCardsResult.emplace_back(card);
}

}  // namespace kolbrix
