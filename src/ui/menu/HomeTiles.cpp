/*
 * Fills tiles of the home screen from the profile and the game data. `Build` makes a tile's nodes
 * and keeps handles to those that change, so it has to run before `Setup` or a refresh. The stats
 * card is filled by calls to `Setup`, while the events and power-ups tiles refresh when enabled
 * and again on every update event.
 */
#include "ui/menu/HomeTiles.h"

#include "core/EventsManager.h"
#include "core/Lists.h"
#include "core/data/EventData.h"
#include "core/data/GameInfoManager.h"
#include "core/profile/PlayerManager.h"
#include "progression/events/EventManager.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/Rewards.h"

namespace kolbrix {
namespace {

constexpr double kEventEndingSeconds = 3600;
constexpr float kBarFillTime = 0.6F;

/// In the order of `Stats`.
constexpr Color kStatColors[] = {palette::kGold, palette::kBlue, palette::kOrange, palette::kCoral, palette::kGreen};

}  // namespace

void HomeStatsCard::Build() {
    constexpr float kRowPitch = 68;
    Node& root = kit::Picture(GetNode(), "panel", at::Fill(), "Panel").GetNode();
    rarityPlate_ = kit::Picture(root, "rarityPlate", at::Top(0, -6, 250, 60));
    rarityPlate_->sliceScale = 60.0F / 44;
    rarity_ = kit::Label(rarityPlate_->GetNode(), "rarity", at::Fill(20, 4, 20, 6), kit::Heading(32).Upper());

    for (int stat = 0; stat < Count(kStatColors); ++stat) {
        const std::string name = NameOf(static_cast<Stats>(stat));
        // Rows hang 68 apart below the rarity plate: the third, stat 2, lies at -76 - 136 = -212.
        // The index also picks the name, the icon and the colour, so all of them follow the order
        // of `Stats`.
        Node& row = kit::Group(root, "stat" + name, at::TopBand(-76 - kRowPitch * static_cast<float>(stat), 60, 24));
        kit::Picture(row, "icon", at::Left(28, 0, 58, 58), "Icon" + name);
        kit::Caption(row, "name", at::TopLeft(168, -13, 200, 34), kit::Strong(28).Upper().Left(), "Stat_" + name);
        Text& value = kit::Label(row, "value", at::TopRight(-24, -13, 50, 32), kit::Strong(27).Right());
        value.color = palette::kGold;
        const kit::BarParts bar = kit::Bar(row, "bar", at::Fill(66, 31, 0, 1), kStatColors[stat]);
        // Empty at first, so that the first `Setup` grows the bar from nothing.
        bar.fill.fillAmount = 0;
        rows_.push_back({bar.fill, value});
    }
    upgradeButton = kit::Button(root, "upgradeButton", at::Bottom(0, 66, 310, 86), ButtonLook::Ok, "Home_Upgrade");
}

void HomeStatsCard::Setup(const PlayerInfo& player, int level) {
    rarityPlate_->SetSprite("RarityPlate" + NameOf(player.Rarity()));
    rarity_->SetKey("Rarity_" + NameOf(player.Rarity()));
    const CardPlayerStats stats = player.GetCardStats(level);
    // `Build` pushed the rows in stat order, so a row's index is also the number of its stat.
    for (int stat = 0; stat < Count(rows_); ++stat) {
        const int value = stats.GetStatByNumber(stat);
        At(rows_, stat).value->SetNumber(value);
        Image& fill = *At(rows_, stat).fill;
        // A fill still running from an earlier call would write the same field as the new one. The
        // new one starts at the present amount, so the bar moves on from where it stands. Its
        // target is clamped to a full bar, while the label shows the value unclamped.
        tween::KillAllOf(fill);
        tween::Field(fill, fill.fillAmount, Clamp01(static_cast<float>(value) / CardPlayerStats::kHighest),
                     kBarFillTime);
    }
}

void HomeEventTile::Build() {
    Node& root = GetNode();
    at::Fill().ApplyTo(root);
    kit::Picture(root, "icon", at::Left(100, 0, 156, 156), "IconEvents").GetNode().rotation = 6;
    kit::Caption(root, "title", at::Left(335, 48, 290, 62), kit::Heading(52).Upper().Left(), "Home_Events");
    eventName_ = kit::Label(root, "eventName", at::Left(335, -1, 290, 38), kit::Heading(29).Left());
    Node& pill = kit::Picture(root, "timeLeft", at::Left(300, -50, 220, 46), "Pill").GetNode();
    pill.Get<Image>()->sliceScale = 46.0F / 64;
    kit::Picture(pill, "clock", at::Left(22, 0, 48, 48), "IconClock");
    timeLeft_ = kit::Label(pill, "label", at::Fill(48, 0, 14, 0), kit::Strong(27).In(palette::kGold));
    alert_ = kit::Badge(root, "eventsAlert");
}

void HomeEventTile::OnEnable() {
    Refresh();
    Listen(EventsManager::OnUpdate, &HomeEventTile::Refresh);
}

void HomeEventTile::Refresh() {
    const EventData& events = *GameInfo().eventData;
    // With no event running the tile keeps its last texts.
    if (!events.activeEvent) return;
    const auto* chain = events.GetChainChallengeEvent();
    const auto* hill = events.GetKingOfTheHillEvent();
    const bool isChain = events.activeEvent->eventType == Structs::EventTypes::ChainChallenge;
    // An active type other than ChainChallenge is read as the hill event. If the record for the
    // chosen kind is absent, the name, the time and the badge all stay as they were.
    if (isChain ? !chain : !hill) return;
    eventName_->SetKey("Event_" + (isChain ? chain->name : hill->name));
    // The remaining time is taken afresh from the end date on each refresh, so it cannot drift
    // with the frame rate.
    countdown_.Show(*timeLeft_, events.GetEventEndDate() - DateTime::Now(), kEventEndingSeconds);
    alert_->SetActive(Profile().eventManager->canClaimEventReward);
}

void HomePowerUpsTile::Build() {
    Node& root = GetNode();
    at::Fill().ApplyTo(root);
    kit::Caption(root, "title", at::TopBand(-44, 52, 30), kit::Heading(42).Upper(), "Home_PowerUps");
    discs_ = kit::Row(root, "discs", at::BottomBand(62, 104), 6).GetNode();
}

void HomePowerUpsTile::OnEnable() {
    Refresh();
    Listen(EventsManager::OnUpdate, &HomePowerUpsTile::Refresh);
}

void HomePowerUpsTile::Refresh() {
    // This runs on every update, so the discs are rebuilt only when the selection differs. An
    // empty selection matches the initial `shown_` and needs no discs.
    if (shown_ == Profile().selectedPowerUps) return;
    shown_ = Profile().selectedPowerUps;
    discs_->DestroyChildren();
    for (const int powerUp : shown_) AddDisc(powerUp, Count(shown_));
}

void HomePowerUpsTile::AddDisc(int powerUp, int discCount) {
    // Up to four discs keep the full side of 104, as 440 / 4 is 110; five shrink to 88 each. The
    // count is at least 1, because the only caller loops over the list it counts.
    const float side = std::min(104.0F, 440.0F / static_cast<float>(discCount));
    Node& disc = kit::Picture(*discs_, "disc", at::Size(side, side), "RoundFree").GetNode();
    kit::Picture(disc, "icon", at::Center(0, side / 16, side * 0.64F, side * 0.64F), PowerUpSpriteName(powerUp));
}

}  // namespace kolbrix
