#pragma once

#include <string>
#include <vector>

#include "core/profile/ChestManager.h"
#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

class CardChest;
class ChestController;
class Image;
class ParticleEffect;
class PushButton;
class Text;

/// The screen on which every chest is opened, card by card. All of a chest is credited and saved before anything
/// moves, so leaving at any moment loses nothing.
class PanelOpenChest : public LazyPanel<PanelOpenChest> {
public:
    using RewardChest = ChestManager::RewardChest;

    static constexpr const char* kName = "PanelOpenChest";
    static Node& Parent();
    void Build();

    /// `teamId` counts for team chests only. `action` runs once, when the rewards are taken, before the screen hides;
    /// it may open another chest. Wrap one that uses `this` in `Guard`.
    void ShowChest(Structs::ChestType type, std::string_view teamId = {}, Action action = {});
    void ClosePanel();

    void OnTap();
    /// For the chest: a card may come out.
    void ShowCard();

    // The extra card that a video earns.
    void OnClickVideo();
    void OnNoThanks();

    Structs::ChestOpenState chestOpenState = Structs::ChestOpenState::FinishResume;
    Structs::ChestType chestType{};

    /// Above the screen: the chest drops from here and flies back.
    Handle<Node> geoChest;
    Handle<PushButton> getRewardsButton;

private:
    // The layout.
    void BuildStage();
    void BuildInfoWindow();
    void BuildLock(Node& window);
    void BuildOffer();
    void BuildSummary();
    void ResetStage();
    void MakeRoomForCards();
    void ClearStage();
    void ArrangeResults();

    // The opening.
    /// The generator's own list, which the extra card joins once it is earned.
    static const std::vector<RewardChest>& listRewards();
    void StopReveal();
    void Advance();
    void ShowCardsLeft();
    void BringCardFromChest(bool isExtra);
    void EndBringCardFromChest();
    void OnCardLanded(bool isExtra);
    void FinishCard();
    void ShowCardInfo();
    void KillCurrentAnim();
    void OfferExtraCard();
    void ShowNoThanks();
    void OnGetReward();
    Routine ShowCardsResult();
    void AddCardResult(const RewardChest& line);

    // The window that explains a card. It only shows what the profile holds already.
    void ResetInfoWindow();
    void SetRewardInfo(const RewardChest& line);
    void ShowBalance(std::string_view nameKey, std::string_view icon, int total, int gained);
    void ShowCardProgress(const RewardChest& line);
    void ShowUnlock(Action then);
    void BreakLock(Action then);
    void TransformInTokens(const RewardChest& line, Structs::CardRarity rarity, int from, int to, int need);
    void ShowProgress(float value, int need);
    void UpdateProgressBar(int from, int to, int need, Action then);
    void UpdateOnlyAmount(int from, int to);
    Routine ShineAnimation();

    Handle<Node> chestStage;
    Handle<CanvasGroup> scenery;
    Handle<Text> chestName;
    Handle<Text> hint;
    Handle<Node> geoCard;
    Handle<Node> finishPos;
    Handle<Node> containerCardsLeft;
    Handle<Text> cardsLeftText;

    Handle<CanvasGroup> cardInfoWindow;
    Handle<Text> itemNameText;
    Handle<Text> progressAmountText;
    Handle<Image> rewardIcon;
    Handle<Image> fillBar;
    Handle<Text> newCardText;
    Handle<ParticleEffect> newParticles;
    Handle<Node> lockParent;
    Handle<Node> lockUp;
    Handle<Node> lockDown;
    Handle<ParticleEffect> openLockVFX;
    Handle<ParticleEffect> convertTokenParticles;

    Handle<Node> panelExtraCard;
    Handle<PushButton> noThanksButton;
    Handle<CanvasGroup> summaryWindow;
    Handle<Node> tableResult;

    Handle<ChestController> chest;
    Handle<CardChest> cardChestCurrent;
    std::vector<Handle<CardChest>> listCardsResult;
    RewardChest currentReward;
    /// The next line to reveal.
    int currentIDReward = 0;
    /// The extra card has come out of this chest.
    bool hasVideoCard = false;
    /// It is neither declined nor earned and explained yet; taps wait meanwhile.
    bool isWaitingAd = false;
    Action nextAction;

    Task infoCall_;
    Task noThanksCall_;
    Task results_;
    Tween cardsLeftPunch_;
};

}  // namespace kolbrix
