/*
 * Builds the screen on which power-ups are equipped, and places its buttons. Each power-up gets
 * one button in the equipped row and one in the reserve, so equipping it changes which of the two
 * is active and never moves a button between parents. `Build` runs once and leaves the screen
 * hidden; `ArrangeRows` runs at the end of each `Setup`, when the profile's list may have changed.
 */
#include "core/Lists.h"
#include "core/profile/PlayerManager.h"
#include "shop/powerups/PanelPowerUps.h"
#include "shop/store/ShopKit.h"
#include "ui/kit/PopIn.h"

namespace kolbrix {
namespace {

constexpr Vec2 kCard{292, 330};
// From centre to centre, which leaves 26 between cards 292 wide. Five of them span 4 * 318 + 292 =
// 1564, within the stage's 1660.
constexpr float kSlotPitch = 318;
// Counts the power-ups and also the slots. `ArrangeRows` derives the size of the reserve from it.
constexpr int kPowerUpCount = 5;
/// More than these are shrunk to fit.
constexpr int kReserveRoom = 2;

/// A panel with a title plate on its top edge; answers the room for its cards.
Node& Shelf(Node& stage, std::string name, const Box& box, std::string_view titleKey) {
    Node& panel = kit::Picture(stage, std::move(name), box, "Panel").GetNode();
    Node& plate = kit::Picture(panel, "plate", at::Top(0, 0, 480, 88), "ButtonFree").GetNode();
    kit::Caption(plate, "title", at::Fill(26, 4, 26, 20), kit::Heading(38).Upper(), titleKey);
    // The cards go into an inner group, so positions set on them are relative to that and not to
    // the panel.
    return kit::Group(panel, "cards", at::Fill(0, 38, 0, 14));
}

}  // namespace

void ButtonPowerUpMenu::Build() {
    Node& root = GetNode();
    root.size = kCard;
    // The negative insets make the halo stand out from the card by 12 on three sides and 4 on the
    // other.
    halo = kit::Picture(root, "halo", at::Fill(-12, -12, -12, -4), "Rounded", palette::kGold).GetNode();
    halo->Get<Image>()->sliceScale = 1.6F;
    halo->SetActive(false);
    PushButton& button = kit::TapArea(root, "button", at::Fill()).OnClick(this, &ButtonPowerUpMenu::OnClick);
    Node& card = *button.content;
    face_ = kit::Picture(card, "card", at::Fill(), "ShopCard");
    icon = kit::Picture(shopkit::Showcase(card, at::Center(0, 50, 210, 210)), "icon", at::Fill(22));
    powerUpName = kit::Label(card, "powerUpName", at::BottomBand(112, 44, 8), kit::Heading(31).Upper());

    backAmount = kit::Picture(card, "backAmount", at::Bottom(0, 58, 170, 56), "Pill").GetNode();
    backAmount->Get<Image>()->sliceScale = 56.0F / 64;
    amount = kit::Label(*backAmount, "amount", at::Fill(14, 0, 14, 0), kit::Heading(36).In(palette::kGold));
    // Shares the foot of the card with `backAmount`; `Setup` activates one of the two.
    backGetMore = kit::Picture(card, "backGetMore", at::Bottom(0, 54, 250, 72), "ButtonOk").GetNode();
    kit::Caption(*backGetMore, "label", at::Fill(14, 2, 14, 20), kit::Heading(30).Upper(), "PowerUps_GetMore");

    panelDescription = kit::Picture(card, "panelDescription", at::Fill(12, 12, 12, 24), "PanelLight").GetNode();
    description = kit::Label(*panelDescription, "description", at::Fill(20, 48, 20, 24), kit::Body(29));
    // Hangs on the root, outside the card that the description covers, so the same button can hide
    // it again.
    buttonInfo = kit::RoundButton(root, "buttonInfo", at::TopRight(-28, -30, 76, 76), ButtonLook::Neutral, "IconInfo");
    buttonInfo->OnClick(this, &ButtonPowerUpMenu::EnableDescription);
}

void BackPowerUps::Build() {
    GetNode().size = kCard;
    Node& slot =
        *kit::TapArea(GetNode(), "button", at::Fill(6, 6, 6, 10), "Well").OnClick(this, &BackPowerUps::OnClick).content;
    kit::Picture(slot, "icon", at::Size(150, 150), "IconPowerUpSlot", kWhite.WithAlpha(0.6F));
    // Covers the slot and doubles as its state: `BackPowerUps::OnClick` takes an active
    // `lockImage` to mean locked.
    lockImage = kit::Picture(slot, "lockImage", at::Fill(), "Well");
    kit::Picture(lockImage->GetNode(), "lock", at::Center(0, 44, 128, 128), "IconLock");
    kit::Caption(lockImage->GetNode(), "caption", at::BottomBand(76, 96, 18), kit::Note().Wrapped(), "PowerUps_Unlock");
}

void PanelPowerUps::Build() {
    const kit::ScreenParts screen = kit::FullScreen(*this, "PowerUps_Title");
    Node& stage = kit::Group(screen.content, "stage", at::Center(0, 0, 1660, 900));
    Node& equipped = Shelf(stage, "equipped", at::Top(0, -232, 1660, 410), "PowerUps_Equipped");
    // This shelf is 740 wide and the coach's panel 890, which leaves 30 between them on the stage.
    Node& shelf = Shelf(stage, "reserve", at::BottomLeft(370, 203, 740, 410), "PowerUps_Reserve");
    allEquipped_ = kit::Caption(shelf, "allEquipped", at::Fill(50), kit::Heading(42).Wrapped(), "PowerUps_AllEquipped");
    Node& reserve = kit::Row(shelf, "row", at::Fill(), kSlotPitch - kCard.x).GetNode();

    for (int slot = 0; slot < kPowerUpCount; ++slot) {
        backPowerUps.emplace_back(equipped.Instantiate<BackPowerUps>("backPowerUps"));
        // Runs from -2 to 2, so the slots stand at -636, -318, 0, 318 and 636, around the middle
        // of the shelf.
        const int fromMiddle = slot - kPowerUpCount / 2;
        backPowerUps.back()->GetNode().position.x = kSlotPitch * static_cast<float>(fromMiddle);
    }
    // The buttons are added in the order of the ids, since the panel finds them by using the type
    // as an index.
    for (int id = 0; id < kPowerUpCount; ++id) {
        selectedPowerUps.emplace_back(equipped.Instantiate<ButtonPowerUpMenu>("selectedPowerUps"));
        notSelectedPowerUps.emplace_back(reserve.Instantiate<ButtonPowerUpMenu>("notSelectedPowerUps"));
        kit::PopInWhenShown(selectedPowerUps.back()->GetNode());
        kit::PopInWhenShown(notSelectedPowerUps.back()->GetNode());
    }
    BuildCoach(stage);
    SetActive(false);
}

void PanelPowerUps::BuildCoach(Node& stage) {
    Node& panel = kit::Picture(stage, "advice", at::BottomRight(-445, 203, 890, 410), "Panel").GetNode();
    kit::Picture(panel, "glow", at::Left(200, 0, 400, 400), "FxGlow", palette::kCyan.WithAlpha(0.5F));
    kit::Picture(panel, "coach", at::BottomLeft(200, 216, 380, 380), "Coach");
    Node& bubble = kit::Picture(panel, "bubble", at::Right(-266, 4, 470, 320), "Bubble").GetNode();
    // `PickPowerUp` writes to this text without testing it, so it has to exist before the first
    // tap.
    hint_ = kit::Caption(bubble, "hint", at::Fill(32, 22, 32, 34), kit::Body(36), "PowerUps_Hint");
}

void PanelPowerUps::ArrangeRows() {
    const std::vector<int>& equipped = Profile().selectedPowerUps;
    // The smaller count guards against a list longer than the slots. An equipped list of 3, 0 puts
    // button 3 on the first slot and button 0 on the second.
    for (int slot = 0; slot < std::min(Count(equipped), Count(backPowerUps)); ++slot) {
        At(selectedPowerUps, At(equipped, slot))->GetNode().position = At(backPowerUps, slot)->GetNode().position;
    }
    const int spare = kPowerUpCount - Count(equipped);
    // Up to two spare cards keep their full size; three are scaled to 2/3 and five to 0.4.
    const float scale = static_cast<float>(kReserveRoom) / static_cast<float>(std::max(spare, kReserveRoom));
    // Scales the whole row through the parent of its first button, so the gaps shrink with the
    // cards.
    notSelectedPowerUps.front()->GetNode().Parent()->scale = Vec2(scale);
    allEquipped_->SetActive(spare <= 0);
}

}  // namespace kolbrix
