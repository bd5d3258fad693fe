#pragma once

#include "core/data/CareerData.h"
#include "engine/animation/Tween.h"

namespace kolbrix {

class AccesoryPreview;
class CanvasGroup;
class Image;
class ParticleEffect;
class PushButton;
class Text;

/// One milestone of a `CareerRoad`: it shows the reward and whether it can be had, and a tap claims it. Its node is the
/// reward's tile; the post and the cups hang below that.
class CareerRewardItem : public Component {
public:
    /// How far below the foot of a tile the road's bar runs.
    static constexpr float kPostLength = 66;

    void Build();
    void Setup(int milestone, const CareerData::CareerPhase& phase);
    void OnClick();
    /// Does nothing unless the milestone is a stadium.
    void CelebrateStadium();

    int index = 0;
    CareerData::CareerPhase careerPhase;

    Handle<PushButton> rewardButton;

private:
    void BuildPost();
    void BuildStadium(Node& tile);
    void BuildBadges(Node& tile);

    bool IsStadium() const { return careerPhase.rewardType == Structs::RewardType::Stadium; }
    bool IsReached() const;
    bool IsClaimed() const;
    void ShowState();
    void ShowReward();
    void Claim();
    void EnableClaimIcon();
    void DisableClaimIcon();
    void LoadAccesory(Structs::ItemTypes type, int id);

    Handle<Image> rewardBack;
    Handle<Image> getBack;
    Handle<Image> rewardIcon;
    Handle<Image> chestTop;
    /// Made for the tiles that need one.
    Handle<AccesoryPreview> accessory;
    Handle<Text> rewardAmount;
    Handle<Text> cupsAmount;
    Handle<Image> stop;
    /// The shade over a claimed reward.
    Handle<CanvasGroup> canvasGroup;

    Handle<Node> backStadium;
    Handle<Node> backStadiumName;
    Handle<Image> stadiumIcon;
    Handle<Text> stadiumText;

    Handle<Image> lockedIcon;
    Handle<Image> unlockedIcon;
    Handle<Image> canUnlockIcon;
    Handle<Image> canClaimIcon;
    Handle<ParticleEffect> claimVFX;
    Handle<ParticleEffect> claimStadiumVFX;
    Tween claimPulse_;
};

}  // namespace kolbrix
