/*
 * Builds the rival choice: the player's stand on the left, a row of cards beside it, and the
 * title, step counter and cross above. Cards are stored in slot order, which
 * PanelSelectRival::Setup relies on when it numbers them.
 */
#include "core/data/KolbrixData.h"
#include "progression/events/PanelSelectRival.h"
#include "progression/events/SelectableRival.h"
#include "ui/kit/Kit.h"
#include "ui/kit/PopIn.h"

namespace kolbrix {

void PanelSelectRival::Build() {
    constexpr float kFirstCardX = -100;
    constexpr float kCardPitch = 390;
    constexpr float kStagger = 0.08F;
    kit::FadingPanel(*this);
    Node& root = GetNode();
    kit::Backdrop(root);

    const Vec2 size = FootballerStand::kSize;
    Node& stand = kit::Group(root, "localSide", at::Center(-610, -90, size.x, size.y));
    // Scaled down to make room for the cards: 600 units of width become 552.
    stand.scale = Vec2(0.92F);
    local.Build(stand, "Local");
    for (int index = 0; index < KolbrixData::kEventRivalCount; ++index) {
        const auto place = static_cast<float>(index);
        // Slot 0 is centred at -100 and slot 1 at 290. With cards 364 wide, that leaves a gap of
        // 26.
        const Box box = at::Center(kFirstCardX + place * kCardPitch, -76, 364, 780);
        auto& card = root.Instantiate<SelectableRival>("selectableRivals", box);
        // Each card pops in 0.08 after the one before it, starting at 0.
        kit::PopInWhenShown(card.GetNode(), place * kStagger);
        selectableRivals.emplace_back(card);
    }

    AddEventRibbon(root, "title", at::Top(0, -92, 1040, 150)).SetKey("Event_ChooseRival");
    Node& safe = kit::Safe(root);
    matchesAmount = kit::Counter(safe, "stepAmount", at::TopLeft(180, -70, 220, 76), "IconFlag").label;
    kit::CloseButton(safe, at::TopRight(-80, -58, 92, 96)).OnClick(this, &PanelSelectRival::OnClosePanel);
    SetActive(false);
}

}  // namespace kolbrix
