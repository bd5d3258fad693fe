/*
 * Keeps one milestone's tile in step with the profile and hands out its reward on a tap. Setup
 * copies the phase, then derives the look from the profile's cups and claimed flags; the tile
 * itself stores neither. OnClick decides by the same checks and then runs Setup again, so the
 * result shows at once. Stadiums go another way: a tap on them does nothing, they count as done
 * once reached, and they have a larger tile and a celebration of their own.
 */
#include "progression/career/CareerRewardItem.h"

#include <fmt/core.h>

#include "core/Lists.h"
#include "core/audio/Sound.h"
#include "core/profile/PlayerManager.h"
#include "engine/render/ParticleEffect.h"
#include "progression/cards/Highlight.h"
#include "progression/career/CareerManager.h"
#include "progression/career/StadiumCareerButton.h"
#include "shop/accessories/AccesoryPreview.h"
#include "ui/kit/Palette.h"
#include "ui/kit/PushButton.h"
#include "ui/menu/MenuDirector.h"
#include "ui/rewards/Rewards.h"

namespace kolbrix {
namespace {

using Structs::RewardType;

constexpr float kTileSide = 200;
constexpr float kStadiumSide = 275;
constexpr float kClaimedShade = 0.4F;
/// A chest's picture has more margin than the other icons.
constexpr float kChestScale = 1.3F;

Reward RewardOf(const CareerData::CareerPhase& phase) {
    return {.type = phase.rewardType, .amount = phase.amountReward, .id = phase.idCard, .itemType = phase.itemType};
}

}  // namespace

bool CareerRewardItem::IsReached() const {
    return Profile().cups() >= careerPhase.unlockCups;
}

bool CareerRewardItem::IsClaimed() const {
    return At(Profile().careerManager->careerRewardsClaimed, index);
}

void CareerRewardItem::Setup(int milestone, const CareerData::CareerPhase& phase) {
    index = milestone;
    careerPhase = phase;
    cupsAmount->SetNumber(phase.unlockCups);
    // Tiles of both sizes stand on one line.
    GetNode().size = Vec2(IsStadium() ? kStadiumSide : kTileSide);
    // Half the height puts the foot at 0: 100 for a tile of 200, 137.5 for a stadium of 275.
    GetNode().position.y = GetNode().size.y / 2;
    ShowState();
    ShowReward();
    SetActive(true);
}

void CareerRewardItem::ShowState() {
    // Exactly one of done, claimable and locked holds, so one of the three icons shows. With 120
    // cups and a milestone at 100 that is unclaimed, a stadium is done and any other reward
    // claimable. A claimed reward stays done even if the cups are below its milestone.
    const bool done = IsClaimed() || (IsStadium() && IsReached());
    const bool claimable = IsReached() && !done;
    // Only a claim darkens the tile; a stadium that is merely reached is done, yet stays bright.
    canvasGroup->alpha = IsClaimed() ? kClaimedShade : 0;
    unlockedIcon->SetActive(done);
    lockedIcon->SetActive(!done && !claimable);
    canUnlockIcon->SetActive(claimable);
    getBack->SetActive(claimable);
    stop->color = IsReached() ? palette::kGold : palette::kFadedInk;
    cupsAmount->color = IsReached() ? palette::kGold : kWhite;
    // Setup may run many times over: a pulse that already runs is left alone, so a refresh does
    // not restart it.
    if (claimable) {
        EnableClaimIcon();
    } else {
        DisableClaimIcon();
    }
}

void CareerRewardItem::ShowReward() {
    backStadium->SetActive(IsStadium());
    backStadiumName->SetActive(IsStadium());
    rewardIcon->SetActive(!IsStadium());
    chestTop->SetActive(false);
    // A tile can be set up again with another reward, so the optional pictures are switched off
    // before the switch turns on what this type needs.
    if (accessory) accessory->SetActive(false);
    // An amount of 5 reads "x5"; 1 or less clears the label.
    rewardAmount->SetText(careerPhase.amountReward > 1 ? fmt::format("x{}", careerPhase.amountReward) : "");
    // `chestTop` is a child of this icon and scales with it. The accessory is a sibling and does
    // not.
    rewardIcon->GetNode().scale = Vec2(Structs::ChestOf(careerPhase.rewardType) ? kChestScale : 1);

    switch (careerPhase.rewardType) {
        case RewardType::Stadium:
            stadiumText->SetText(StadiumTitle(careerPhase.idCard));
            return stadiumIcon->SetSprite(StadiumThumbName(careerPhase.idCard));
        case RewardType::Accesory: return LoadAccesory(careerPhase.itemType, careerPhase.idCard);
        case RewardType::PowerUpSlot: return rewardIcon->SetSprite("PowerupMistery");
        default: return ShowRewardIcon(RewardOf(careerPhase), *rewardIcon, *chestTop);
    }
}

// Shows a preview in place of the icon. It is made on first use and kept for later calls.
void CareerRewardItem::LoadAccesory(Structs::ItemTypes type, int id) {
    rewardIcon->SetActive(false);
    if (!accessory) {
        Node& icon = rewardIcon->GetNode();
        accessory = icon.Parent()->Instantiate<AccesoryPreview>("accessory", icon.size.x);
        // Takes the icon's place among its siblings, so that the amount, the shade and the badges
        // still come after it.
        accessory->GetNode().SetSiblingIndex(icon.SiblingIndex());
    }
    accessory->SetActive(true);
    accessory->Setup(type, id);
}

void CareerRewardItem::EnableClaimIcon() {
    StartHighlight(canClaimIcon, claimPulse_);
}

void CareerRewardItem::DisableClaimIcon() {
    StopHighlight(canClaimIcon, claimPulse_);
}

void CareerRewardItem::OnClick() {
    if (IsStadium()) return;
    if (IsClaimed()) {
        ShowToast("Label_RewardClaimed");
    } else if (IsReached()) {
        Claim();
    } else {
        PlaySfx(&SoundBank::cancelButton);
        ShowToast("Label_NotEnoughCups");
    }
    // Runs after each outcome, since a claim has just changed what ShowState reads.
    Setup(index, careerPhase);
}

void CareerRewardItem::Claim() {
    // Before the grant, which saves the two together.
    At(Profile().careerManager->careerRewardsClaimed, index) = true;
    // A slot does not pass through GrantReward, so this branch has to save the profile itself,
    // which stores the claimed flag as well.
    if (careerPhase.rewardType == RewardType::PowerUpSlot) {
        ++Profile().powerUpsSlots;
        Profile().Save();
        ShowToast("Unlock_PowerUPSlot");
    } else {
        GrantReward(RewardOf(careerPhase), GetNode().WorldPosition());
    }
    ReportReward(NameOf(careerPhase.rewardType), careerPhase.amountReward, fmt::format("CAREER_{}", index));
    claimVFX->Play();
}

void CareerRewardItem::CelebrateStadium() {
    if (IsStadium()) claimStadiumVFX->Play();
}

}  // namespace kolbrix
