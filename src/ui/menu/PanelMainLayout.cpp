#include <algorithm>

#include "core/avatar/PlayerMenuAnimations.h"
#include "core/avatar/PlayerRender.h"
#include "progression/chests/Celebration.h"
#include "progression/goals/GoalsChestButton.h"
#include "ui/kit/Kit.h"
#include "ui/kit/PopIn.h"
#include "ui/menu/HomeTiles.h"
#include "ui/menu/PanelMain.h"
#include "ui/menu/PanelMenu.h"

namespace kolbrix {
namespace {

constexpr float kColumnHeight = 930;
/// The centres of the two columns, from their sides of the safe area.
constexpr float kLeftColumnX = 124;
constexpr float kRightColumnX = -294;
constexpr float kTileSide = 174;
constexpr float kTilePitch = 182;
constexpr float kWideTile = 506;
/// Between the entrances of a column's buttons.
constexpr float kStagger = 0.05F;

constexpr Vec2 kStatsCardSize{370, 510};
constexpr float kStatsCardX = -510;
constexpr float kNamePlateWidth = 580;
/// How far the level shield stands out of the name plate's right end.
constexpr float kShieldOverhang = 60;
/// Kept between the stage and either column.
constexpr float kColumnGap = 18;

/// On a screen that a notch narrows, as a tablet's is, the columns close in on the stage: this moves the stats card
/// and the button under it right of the tiles, and the name plate left until its level shield clears the play
/// button. Where there is room they keep their places.
class ClearOfColumns : public Component {
public:
    Handle<Node> statsCard;
    Handle<Node> customPlayerButton;
    Handle<Node> namePlate;

    void Place(Placement& /*placement*/) override {
        const float half = GetNode().GetRect().Size().x / 2;
        const float tilesEnd = -half + kLeftColumnX + kTileSide / 2 + kColumnGap;
        const float columnStart = half + kRightColumnX - kWideTile / 2 - kColumnGap;
        const float cardX = std::max(kStatsCardX, tilesEnd + kStatsCardSize.x / 2);
        statsCard->position.x = cardX;
        customPlayerButton->position.x = cardX;
        namePlate->position.x = std::min(0.0F, columnStart - kNamePlateWidth / 2 - kShieldOverhang);
    }
};

/// A halo that is transparent until something waits behind its button.
Image& Highlight(Node& column, std::string name, const Box& box) {
    Image& halo = kit::Picture(column, std::move(name), box, "TileHalo", kWhite.WithAlpha(0));
    halo.GetNode().size = {250, 250};
    kit::Pulse(halo.GetNode(), 1.08F, 0.6F);
    return halo;
}

Box TileBox(int index) {
    return at::Center(0, kTilePitch * static_cast<float>(2 - index), kTileSide, kTileSide);
}

PushButton& WideTile(Node& column, std::string name, float y, ButtonLook look) {
    return kit::Button(column, std::move(name), at::Center(0, y, kWideTile, 208), look);
}

void AddAmbience(Node& stage) {
    kit::Picture(stage, "glow", at::Center(0, 40, 1250, 1250), "FxGlow", Color::Hex(0x8FD0FF, 0.5F));
    kit::Rays(stage, "rays", at::Center(0, 40, 1500, 1500), Color::Hex(0xBFE6FF, 0.3F));
    celebration::Twinkles(stage, "twinkles", {900, 600}, 3).GetNode().position.y = 150;
    ParticleEffect& confetti = celebration::Confetti(stage, "confetti");
    confetti.GetNode().position.y = 180;
    confetti.playOnEnable = true;
    ParticleSettings& drift = confetti.Settings();
    drift.burst = 0;
    drift.rate = 2.5F;
    drift.loop = true;
    drift.lifetime = {3, 5};
    drift.area = {900, 560};
    drift.speed = {10, 40};
    drift.gravity = 150;
    drift.fadeIn = 0.15F;
}

}  // namespace

void PanelMain::Build(PanelMenu& menu) {
    Node& root = GetNode();
    at::Fill().ApplyTo(root);
    panelFade = root.Add<CanvasGroup>();
    kit::Backdrop(root, "Backdrops/Home");
    // Clear of an advert strip at the bottom, as the plate beneath the footballer would not be otherwise.
    BuildStage(kit::Safe(root), menu);
    kit::Picture(root, "topBar", at::TopBand(-kit::kTopBarHeight / 2, kit::kTopBarHeight), "TopBar");

    Node& safe = kit::Safe(root);
    BuildTopBar(safe);
    BuildLeftColumn(safe, menu);
    BuildRightColumn(safe, menu);
    BuildDebugArea(safe);
}

void PanelMain::BuildStage(Node& parent, PanelMenu& menu) {
    Node& stage = kit::Group(parent, "stage", at::Fill());
    AddAmbience(stage);
    kit::Group(stage, "podium", at::Center(0, -296, 0, 0)).Add<SpriteRenderer>(Sprite::Load("Podium")).unitsPerUnit =
        1.1F;
    kit::Picture(stage, "shadow", at::Center(0, -308, 340, 56), "Shadow").fit = Image::Fit::Stretch;
    playerRender = AddAvatar<PlayerMenuAnimations>(stage, "playerRender", 570);
    playerRender->GetNode().position = {-10, -312};
    kit::Picture(stage, "ball", at::Center(196, -264, 116, 116), "Ball");
    Node& plate = BuildNamePlate(stage);

    statsCard = stage.Instantiate<HomeStatsCard>("statsCard");
    at::Center(kStatsCardX, 10, kStatsCardSize.x, kStatsCardSize.y).ApplyTo(statsCard->GetNode());
    statsCard->upgradeButton->OnClick(this, &PanelMain::OpenTeamPanel);
    kit::PopInWhenShown(statsCard->GetNode(), 0.15F);

    PushButton& edit = kit::Button(stage, "customPlayerButton", at::Center(kStatsCardX, -312, 340, 92),
                                   ButtonLook::Neutral, "Home_MyPlayer", "IconEdit");
    edit.label->style.size = 30;
    edit.OnClick(&menu, &PanelMenu::OpenCustomPlayerPanel);
    customPlayerAlert = kit::Badge(edit.GetNode(), "customPlayerAlert", at::TopRight(-10, -8, 48, 48)).GetNode();
    kit::PopInWhenShown(edit.GetNode(), 0.25F);

    auto& fit = stage.Add<ClearOfColumns>();
    fit.statsCard = statsCard->GetNode();
    fit.customPlayerButton = edit.GetNode();
    fit.namePlate = plate;
}

Node& PanelMain::BuildNamePlate(Node& stage) {
    Node& plate = kit::Picture(stage, "namePlate", at::Center(0, -438, kNamePlateWidth, 128), "Panel").GetNode();
    selectedPlayerName = kit::Label(plate, "selectedPlayerName", at::Center(0, 22, 400, 58), kit::Heading(44).Upper());
    selectedPlayerName->style.leastShrink = 0.35F;
    selectedTeamName =
        kit::Label(plate, "selectedTeamName", at::Center(0, -24, 400, 36), kit::Strong(28).In(palette::kCyan));
    selectedTeamIcon = kit::Picture(plate, "selectedTeamIcon", at::Left(14, 4, 148, 148));
    Node& shield = kit::Picture(plate, "levelShield", at::Right(-14, 2, 148, 158), "LevelShieldGold").GetNode();
    selectedPlayerLevel =
        kit::Label(shield, "selectedPlayerLevel", at::Center(0, 2, 120, 84), kit::Heading(28).Upper().Wrapped());
    return plate;
}

void PanelMain::BuildTopBar(Node& safe) {
    kit::KeepShortOfCounters(kit::Picture(safe, "wordmark", at::TopLeft(206, -58, 344, 84), "Wordmark").GetNode(),
                             kit::Counters::GoldBar);
    settingsButton =
        kit::IconButton(safe, "settingsButton", at::TopRight(-80, -58, 92, 96), ButtonLook::Neutral, "IconSettings")
            .OnClick(this, &PanelMain::OpenSettingsPanel)
            .GetNode();
    corvanaButton =
        kit::IconButton(safe, "corvanaButton", at::TopRight(-186, -58, 92, 96), ButtonLook::Free, "IconApps")
            .OnClick(this, &PanelMain::OpenCorvanaAppsPanel)
            .GetNode();
}

void PanelMain::BuildLeftColumn(Node& safe, PanelMenu& menu) {
    panelLeft = kit::Group(safe, "panelLeft", at::Left(kLeftColumnX, -52, kTileSide, kColumnHeight));
    shopBack = Highlight(*panelLeft, "shopBack", TileBox(0));
    careerBack = Highlight(*panelLeft, "careerBack", TileBox(kCareerButton));

    // Each is also found under the name of its screen: "leftButtons/shop".
    const auto addTile = [this](const std::string& name, const std::string& title) -> PushButton& {
        const int index = static_cast<int>(leftButtons.size());
        Node& slot = kit::Group(*panelLeft, "leftButtons", TileBox(index));
        kit::PopInWhenShown(slot, kStagger * static_cast<float>(index));
        return *leftButtons.emplace_back(
            kit::TileButton(slot, name, at::Fill(), ButtonLook::Neutral, "Home_" + title, "Icon" + title));
    };
    PushButton& shop = addTile("shopButton", "Shop").OnClick(&menu, &PanelMenu::OpenShopPanel);
    addTile("offersButton", "Offers").OnClick(&menu, &PanelMenu::OpenOfferPanel);
    PushButton& team = addTile("teamButton", "Team").OnClick(this, &PanelMain::OpenTeamPanel);
    PushButton& rewards = addTile("rewardsButton", "Rewards").OnClick(&menu, &PanelMenu::OpenRewardsPanel);
    addTile("careerButton", "Career").OnClick(&menu, &PanelMenu::OpenCareerPanel);

    shopAlert = kit::Badge(shop.GetNode(), "shopAlert").GetNode();
    teamsAlert = kit::Badge(team.GetNode(), "teamsAlert").GetNode();
    giftsAlert = kit::Badge(rewards.GetNode(), "giftsAlert").GetNode();
}

void PanelMain::BuildRightColumn(Node& safe, PanelMenu& menu) {
    Node& column = kit::Group(safe, "panelRight", at::Right(kRightColumnX, -52, kWideTile, kColumnHeight));

    eventsButton = WideTile(column, "eventsButton", 346, ButtonLook::Free).OnClick(&menu, &PanelMenu::OpenEventsPanel);
    eventsButton->content->Instantiate<HomeEventTile>("eventTile");
    kit::PopInWhenShown(eventsButton->GetNode(), 0);

    PushButton& powerUps = WideTile(column, "powerUpsButton", 124, ButtonLook::Neutral);
    powerUps.OnClick(&menu, &PanelMenu::OpenPowerUpsPanel);
    powerUps.content->Instantiate<HomePowerUpsTile>("powerUpsTile");
    kit::PopInWhenShown(powerUps.GetNode(), kStagger);

    Node& goalsSlot = kit::Group(column, "goalsChestSlot", at::Center(0, -98, kWideTile, 208));
    goalsChestButton = goalsSlot.Instantiate<GoalsChestButton>("goalsChestButton", at::Fill(), /*inMatch=*/false);
    kit::PopInWhenShown(goalsSlot, 2 * kStagger);

    BuildPlayButton(column);
}

void PanelMain::BuildPlayButton(Node& column) {
    Node& slot = kit::Group(column, "playSlot", at::Center(0, -340, kWideTile, 220));
    kit::PopInWhenShown(slot, 3 * kStagger);
    buttonMatch = kit::Button(slot, "buttonMatch", at::Size(kWideTile, 220), ButtonLook::Play, "Home_Play");
    buttonMatch->label->style.size = 112;
    buttonMatch->OnClick(this, &PanelMain::StartMatch);
    kit::Pulse(buttonMatch->GetNode(), 1.025F, 0.9F);
    kit::Pulse(kit::Picture(buttonMatch->GetNode(), "glint", at::TopRight(-30, -24, 64, 64), "FxSparkle").GetNode(),
               1.35F);
    playVFX = celebration::Burst(slot, "playVFX", 420);

    matchHand = kit::Group(slot, "matchHand", at::Center(130, 10, 0, 0));
    matchHand->Add<SpriteRenderer>(Sprite::Load("TutorialHand")).unitsPerUnit = 1.4F;
}

void PanelMain::BuildDebugArea(Node& safe) {
    panelDebug = kit::Row(safe, "panelDebug", at::Top(0, -170, 1000, 80), 12).GetNode();
    const auto add = [this](const char* name, const char* icon, void (PanelMain::*operation)()) {
        kit::IconButton(*panelDebug, name, at::Size(110, 84), ButtonLook::Panel, icon).OnClick(this, operation);
    };
    add("TestChest", "PlayersChest", &PanelMain::TestChest);
    add("TestResources", "IconCoin", &PanelMain::TestResources);
    add("TestCups", "IconCup", &PanelMain::TestCups);
    add("TestCards", "IconCards", &PanelMain::TestCards);
}

}  // namespace kolbrix
