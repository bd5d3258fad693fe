/*
 * Builds the chest screen's fixed nodes and moves them between the stages of an opening. Build
 * runs the smaller builders, keeps handles to the parts that the reveal drives, and leaves the
 * panel hidden. Those nodes are reused for the next chest, so ResetStage has to undo what
 * MakeRoomForCards, ClearStage and the info window changed, and to drop the old cards.
 * ArrangeResults sizes and places whatever cards `listCardsResult` holds at that moment.
 */
#include "core/Lists.h"
#include "progression/chests/CardChest.h"
#include "progression/chests/Celebration.h"
#include "progression/chests/ChestController.h"
#include "progression/chests/PanelOpenChest.h"
#include "ui/kit/Kit.h"

namespace kolbrix {
namespace {

// The chest waits in the middle, and steps aside for the cards once it is open.
constexpr float kChestAsideX = -470;
// Shared by the card and the window under it, so that both stay on one vertical line, across from
// the chest.
constexpr float kCardX = 440;
constexpr float kCardScale = 1.2F;
constexpr Vec2 kCardPlace{kCardX, 165};
const Box kWindow = at::Center(kCardX, -280, 780, 236);
/// The chest's resting height as an anchor: the screen is ten world units high.
constexpr Vec2 kChestAnchor{0.5F, 0.5F + ChestController::kRestHeight / 10};

/// What the results leave free of the screen, for the ribbon and the button.
constexpr Vec2 kTableMargins{180, 370};
// A card with the gaps around it, 28 across and 44 down, so neighbours do not touch at any scale.
constexpr Vec2 kTableCell = kit::kCardSize + Vec2(28, 44);
// Keeps one or two cards from being blown up to fill the whole table.
constexpr float kLargestResult = 1.15F;

// Returns the label, not the ribbon. To hide the whole thing, switch off the label's parent, as
// ClearStage does.
Text& Ribbon(Node& parent, std::string name, const Box& box) {
    Node& ribbon = kit::Picture(parent, "ribbon", box, "Ribbon").GetNode();
    return kit::Label(ribbon, std::move(name), at::Fill(90, 10, 90, 34), kit::Heading(60).Upper());
}

/// The upper or the lower half of a padlock, cut at the parent's middle.
Node& LockHalf(Node& lock, std::string name, bool upper) {
    constexpr float kSide = 130;
    Node& half = kit::Group(lock, std::move(name), at::Size(kSide, kSide / 2));
    // The upper half hangs by its bottom edge and the lower by its top edge, so with both at
    // position zero they meet in a seam. ResetInfoWindow relies on this to close the lock again.
    half.pivot.y = upper ? 0 : 1;
    half.Add<Mask>();
    // Each half holds the entire icon, 130 high and centred on the seam, and its mask lets only
    // its own 65 through.
    kit::Picture(half, "lock", at::Point({0.5F, half.pivot.y}, 0, 0, kSide, kSide), "IconLock");
    return half;
}

}  // namespace

void PanelOpenChest::Build() {
    kit::FadingPanel(*this);
    Node& root = GetNode();
    root.sortingOrder = layer::kChest;
    // The root itself is the button, so a tap anywhere that no other button takes moves the
    // opening on.
    root.Add<Button>().onClick.Add(this, &PanelOpenChest::OnTap);
    kit::Picture(root, "backdrop", at::Fill(), "Backdrops/Menu").fit = Image::Fit::Cover;

    BuildStage();
    geoCard = kit::Group(root, "geoCard", at::Size(0, 0));
    geoCard->scale = Vec2(kCardScale);
    finishPos = kit::Group(root, "finishPos", at::Size(0, 0));
    // In the cards' own units.
    finishPos->position = kCardPlace / kCardScale;
    BuildInfoWindow();
    BuildOffer();
    BuildSummary();

    hint = kit::Label(root, "hint", at::Bottom(0, 66, 900, 64), kit::Heading(44).Upper());
    kit::Pulse(hint->GetNode(), 1.06F);
    SetActive(false);
}

// Only the scenery has a CanvasGroup, so ClearStage can fade it without touching the chest, the
// name or the counter beside it. Moving `chestStage` carries all of them together.
void PanelOpenChest::BuildStage() {
    chestStage = kit::Group(GetNode(), "chestStage");
    Node& set = kit::Group(*chestStage, "scenery");
    scenery = set.Add<CanvasGroup>();
    Node& spot = kit::Group(set, "spot", at::Point(kChestAnchor, 0, 0, 0, 0));
    kit::Picture(spot, "haze", at::Center(0, 110, 2300, 2300), "FxGlow", Color::Hex(0xFF4FA8, 0.75F));
    kit::Rays(spot, "rays", at::Center(0, 110, 2000, 2000), Color::Hex(0xFFC24D, 0.8F));
    kit::Picture(spot, "halo", at::Center(0, 110, 1000, 1000), "FxGlow", palette::kGold.WithAlpha(0.55F));
    kit::Picture(spot, "podium", at::Center(0, -ChestController::kFeet - 24, 748, 198), "ChestPodium");
    celebration::Twinkles(spot, "twinkles", {900, 760}, 8).GetNode().position.y = 180;

    geoChest = kit::Group(*chestStage, "geoChest", at::Top(0, 320, 0, 0));
    chestName = Ribbon(*chestStage, "chestName", at::Top(0, -110, 800, 120));

    // Anchored like the podium, so the counter keeps its place beside the chest when the screen's
    // height changes.
    containerCardsLeft = kit::Group(*chestStage, "containerCardsLeft", at::Point(kChestAnchor, 330, -110, 104, 166));
    kit::Picture(*containerCardsLeft, "under", at::Center(12, 0, 104, 166), "BackEpic").GetNode().rotation = -12;
    kit::Picture(*containerCardsLeft, "card", at::Fill(), "BackRare");
    kit::Picture(*containerCardsLeft, "disc", at::Size(82, 82), "Circle", palette::kInk);
    cardsLeftText = kit::Label(*containerCardsLeft, "cardsLeftText", at::Size(72, 72), kit::Heading(54));
}

void PanelOpenChest::BuildInfoWindow() {
    Node& window = kit::Picture(GetNode(), "cardInfoWindow", kWindow, "Panel").GetNode();
    cardInfoWindow = window.Add<CanvasGroup>();
    itemNameText = kit::Label(window, "itemNameText", at::Center(0, 56, 690, 76), kit::Heading(58));

    const kit::BarParts bar = kit::Bar(window, "bar", at::Center(0, -36, 600, 68));
    bar.root.Get<Image>()->sliceScale = 1.7F;
    fillBar = bar.fill;
    fillBar->sliceScale = 1.7F;
    fillBar->GetNode().name = "fillBar";
    progressAmountText = bar.label;
    progressAmountText->GetNode().name = "progressAmountText";

    // The burst takes its position from the icon's box, so the particles come out of the icon as
    // it turns into tokens.
    const Box icon = at::Center(-296, -32, 116, 116);
    rewardIcon = kit::Picture(window, "rewardIcon", icon);
    convertTokenParticles = celebration::Burst(window, "convertTokenParticles", 200);
    convertTokenParticles->GetNode().position = icon.position;
    BuildLock(window);

    const Box label = at::Center(kCardX + 310, 330, 320, 170);
    // The label and its confetti hang on the root, not in the window, so the window's alpha does
    // not hide them and ResetInfoWindow switches them off one by one.
    newCardText = kit::Label(GetNode(), "newCardText", label, kit::Heading(64).Upper().Wrapped().In(palette::kGold));
    newCardText->SetKey("Chest_NewCard");
    newCardText->GetNode().rotation = -10;
    newParticles = celebration::Confetti(GetNode(), "newParticles");
    // Here the plain position is right, because this node is outside the scaled `geoCard`.
    newParticles->GetNode().position = kCardPlace;
    newParticles->playOnEnable = true;
}

void PanelOpenChest::BuildLock(Node& window) {
    const Box place = at::Center(296, -30, 0, 0);
    lockParent = kit::Group(window, "lockParent", place);
    lockUp = LockHalf(*lockParent, "lockUp", /*upper=*/true);
    lockDown = LockHalf(*lockParent, "lockDown", /*upper=*/false);
    // Placed beside the lock rather than inside it, so the shaking does not turn the burst.
    openLockVFX = celebration::Burst(window, "openLockVFX", 260);
    openLockVFX->GetNode().position = place.position;
    openLockVFX->color = palette::kGold;
    openLockVFX->playOnEnable = true;
}

void PanelOpenChest::BuildOffer() {
    // Takes exactly the info window's box, so the two would cover each other if shown together.
    panelExtraCard = kit::Picture(GetNode(), "panelExtraCard", kWindow, "Panel").GetNode();
    kit::Caption(*panelExtraCard, "title", at::Center(0, 64, 700, 72), kit::Heading(50), "Chest_ExtraCard");
    noThanksButton = kit::Button(*panelExtraCard, "noThanksButton", at::Bottom(0, -48, 380, 92), ButtonLook::Panel,
                                 "Chest_NoThanks");
    noThanksButton->soundTapType = UITools::SoundTapType::UIBack;
    noThanksButton->OnClick(this, &PanelOpenChest::OnNoThanks);
    PushButton& video = kit::Button(*panelExtraCard, "videoButton", at::Center(0, -36, 480, 116), ButtonLook::Free,
                                    "Chest_Reveal", "IconVideo");
    video.OnClick(this, &PanelOpenChest::OnClickVideo);
    kit::Pulse(video.GetNode(), 1.04F);
}

void PanelOpenChest::BuildSummary() {
    Node& window = kit::Group(GetNode(), "summaryWindow");
    summaryWindow = window.Add<CanvasGroup>();
    kit::Picture(window, "haze", at::Size(2400, 2400), "FxGlow", Color::Hex(0xFF4FA8, 0.45F));
    kit::Rays(window, "rays", at::Size(2500, 2500), Color::Hex(0xFFC24D, 0.3F));
    celebration::Twinkles(window, "twinkles", {1800, 900}, 14);
    Ribbon(window, "title", at::Top(0, -90, 900, 120)).SetKey("Chest_Summary");
    tableResult = kit::Group(window, "tableResult", at::Center(0, 14, 0, 0));
    // Starts again whenever the summary is switched on, which is why ResetStage switches it off.
    celebration::Confetti(window, "confetti").playOnEnable = true;
    getRewardsButton =
        kit::Button(window, "getRewardsButton", at::Bottom(0, 112, 520, 136), ButtonLook::Play, "Chest_Collect");
    getRewardsButton->OnClick(this, &PanelOpenChest::ClosePanel);
    kit::Pulse(getRewardsButton->GetNode(), 1.05F);
}

// `chestType` must be set before this, since the ribbon's name is made from it. The list is
// cleared with the nodes, as its handles point to the cards just destroyed.
void PanelOpenChest::ResetStage() {
    for (const auto& holder : {geoChest, geoCard, tableResult}) holder->DestroyChildren();
    listCardsResult.clear();
    ResetInfoWindow();
    for (const auto& part : {panelExtraCard, containerCardsLeft}) part->SetActive(false);
    summaryWindow->SetActive(false);
    getRewardsButton->SetActive(false);

    // A slide or fade of the previous chest may still be waiting out its delay, and would
    // overwrite the position and alpha set below.
    tween::KillAllOf(*chestStage);
    tween::KillAllOf(*scenery);
    chestStage->position.x = 0;
    scenery->alpha = 1;
    chestName->SetKey("Reward_Chest" + NameOf(chestType));
    chestName->GetNode().Parent()->SetActive(true);
    hint->SetKey("Chest_TapToOpen");
    hint->SetActive(true);
}

// With its delay the slide ends 0.95 seconds after the call.
void PanelOpenChest::MakeRoomForCards() {
    hint->SetActive(false);
    tween::MoveX(chestStage, kChestAsideX, 0.5F).SetDelay(0.45F).SetEase(Ease::InOutCubic);
}

void PanelOpenChest::ClearStage() {
    hint->SetActive(false);
    containerCardsLeft->SetActive(false);
    chestName->GetNode().Parent()->SetActive(false);
    tween::Fade(*scenery, 0, 0.5F).SetDelay(0.3F);
}

// In as many rows as let the cards be largest, each row centred.
void PanelOpenChest::ArrangeResults() {
    const int count = Count(listCardsResult);
    // Rounds up: 7 cards in 2 rows need 4 columns.
    const auto columnsFor = [count](int rows) { return (count + rows - 1) / rows; };
    const auto scaleFor = [&](int rows) {
        const Vec2 fit = (GetNode().GetRect().Size() - kTableMargins) / (kTableCell * Vec2(columnsFor(rows), rows));
        return std::min({fit.x, fit.y, kLargestResult});
    };
    // Without cards there would be no columns, and the sums below divide by them.
    if (count == 0) return;
    // Adds rows while each brings a larger scale. On a tie the fewer rows win, so cards that
    // already reach the upper limit in one row stay in it.
    int rows = 1;
    while (scaleFor(rows + 1) > scaleFor(rows)) ++rows;
    tableResult->scale = Vec2(scaleFor(rows));

    const int columns = columnsFor(rows);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int inRow = std::min(columns, count - row * columns);
        // Positions are counted in cells from the table's centre. With 7 cards in 2 rows, the
        // first row has x from -1.5 to 1.5 at y 0.5; the last three cards have x -1, 0 and 1 at y
        // -0.5.
        const Vec2 cell = Vec2(i % columns, -row) - Vec2(inRow - 1, 1 - rows) / 2.0F;
        At(listCardsResult, i)->GetNode().position = cell * kTableCell;
    }
}

}  // namespace kolbrix
