/*
 * Builds the gifts tab and its tiles. The track's measures all follow from the number of gifts:
 * the regular tiles stand at an even pitch, a larger one closes the row, and two bars run beneath
 * them from centre to centre. Positions are the centres of boxes, which is why half sizes keep
 * turning up in the sums. The tiles are made once, and their state is filled in later by
 * `PanelGifts::Setup`.
 */
#include "core/Lists.h"
#include "core/data/GameInfoManager.h"
#include "progression/chests/Celebration.h"
#include "progression/gifts/GiftRewardItem.h"
#include "progression/gifts/PanelGifts.h"
#include "ui/kit/Controls.h"
#include "ui/kit/PopIn.h"
#include "ui/kit/Shine.h"
#include "ui/kit/Timer.h"

namespace kolbrix {
namespace {

// At a pitch of 204, tiles 188 wide stand 16 apart.
constexpr Vec2 kTile{188, 280};
constexpr Vec2 kLastTile{312, 380};
constexpr float kPitch = 204;
constexpr float kMargin = 24;
constexpr float kWidestView = 1816;
// Heights in the track.
constexpr float kTileFoot = -150;
// Lies 52 below the foot of the tiles, where their numbered stops hang.
constexpr float kBarY = -202;
constexpr float kStagger = 0.04F;

// Takes the two ends of the bar and turns them into a centre and a width. The name goes to the
// fill, the part that the panel moves.
Image& AddBar(Node& track, std::string name, float from, float to) {
    const kit::BarParts bar = kit::Bar(track, "backProgress", at::Left((from + to) / 2, kBarY, to - from, 40));
    bar.fill.GetNode().name = std::move(name);
    return bar.fill;
}

}  // namespace

void GiftRewardItem::Build(Vec2 size, Color color) {
    Node& root = GetNode();
    root.size = size;
    Node& tile = *kit::TapArea(root, "giftButton", at::Fill()).OnClick(this, [this] { OnClick(); }).content;
    nextFrame = kit::Picture(tile, "nextFrame", at::Fill(-8, -8, -8, 0), "Rounded", palette::kGold).GetNode();
    kit::Pulse(*nextFrame, 1.025F);

    Node& card = kit::Picture(tile, "card", at::Fill(), "ShopCard", color).GetNode();
    // The earned tint is set on this group, so it covers the card and what is in it. The lock and
    // the check are children of `tile` and keep their own colours.
    face = card.Add<CanvasGroup>();
    const float rise = size.y * 0.1F;
    kit::Rays(card, "rays", at::Center(0, rise, size.x, size.x), kWhite.WithAlpha(0.7F));
    rewardIcon = kit::Picture(card, "rewardIcon", at::Center(0, rise, size.x * 0.78F, size.x * 0.78F));
    // A child of the icon, so the larger scale that `Setup` gives a chest applies to base and lid
    // together.
    chestTop = kit::Picture(rewardIcon->GetNode(), "chestTop", at::Fill());
    rewardAmount = kit::Label(card, "rewardAmount", at::BottomBand(60, 60, 16), kit::Heading(48));

    lockedIcon = kit::Picture(tile, "lockedIcon", at::TopRight(-26, -24, 62, 62), "IconLock").GetNode();
    unlockedIcon = kit::Picture(tile, "unlockedIcon", at::Center(0, rise, 128, 128), "IconCheck").GetNode();
    kit::PopInWhenShown(*unlockedIcon);

    // Turns a height in the track into one measured from the tile's foot: -202 + 150 - 2 = -54.
    // Both tile sizes share that foot, so all the stops line up on the bar.
    Node& stop = kit::Picture(root, "stop", at::Bottom(0, kBarY - kTileFoot - 2, 72, 76), "RoundFree").GetNode();
    number = kit::Label(stop, "number", at::Center(0, 5, 50, 48), kit::Heading(34));
    claimVFX = celebration::Burst(root, "claimVFX", size.x);
    claimVFX->color = palette::kGold;
}

void PanelGifts::Build() {
    Node& root = GetNode();
    at::Fill().ApplyTo(root);
    kit::Picture(root, "glow", at::TopLeft(150, -130, 420, 420), "FxGlow", palette::kViolet);
    Image& gift = kit::Picture(root, "gift", at::TopLeft(150, -130, 200, 200), "GiftOpen");
    kit::Pulse(gift.GetNode(), 1.05F, 1.1F);
    kit::Caption(root, "title", at::TopLeft(810, -96, 1080, 80), kit::Heading(62).Upper().Left(), "Gifts_Title");
    kit::Caption(root, "hint", at::TopLeft(810, -164, 1080, 50), kit::Note(36).Left(), "Gifts_Hint");
    const kit::TimerParts clock = kit::Timer(root, "timer", at::TopRight(-204, -78, 300, 64));
    timeLeftText = clock.label;
    timerImage = clock.ring;

    BuildTrack();
    videoButton =
        kit::Button(root, "videoButton", at::Bottom(0, 108, 720, 136), ButtonLook::Free, "Gifts_Watch", "IconVideo")
            .OnClick(this, &PanelGifts::OnClickVideo);
    videoShine = kit::Shine(*videoButton->content, "videoShine", at::Fill(24, 8, 24, 6));
}

void PanelGifts::BuildTrack() {
    constexpr Color kColors[] = {palette::kBlue, palette::kViolet};
    // One tile is made for each gift, and `UpdateProgress` reads one gift for each tile, so the
    // list must not get shorter after this.
    const int regular = Count(GameInfo().giftsData->giftPhases) - 1;
    const float firstX = kMargin + kTile.x / 2;
    const float barEnd = firstX + kPitch * static_cast<float>(regular - 1);
    // Half the difference in width keeps the gap before the large tile at 16 too. With 10 gifts,
    // `firstX` is 118, `barEnd` 1750, `lastX` 2016 and `width` 2196.
    const float lastX = barEnd + kPitch + (kLastTile.x - kTile.x) / 2;
    const float width = lastX + kLastTile.x / 2 + kMargin;

    // A short track gets a view of its own width, centred: 7 gifts need 1584. The 2196 of 10 gifts
    // is held to 1816 and scrolls.
    scroll = kit::Scroll(GetNode(), "scroll", at::Center(0, 34, std::min(width, kWidestView), 510),
                         ScrollView::Axis::Horizontal);
    Node& track = *scroll->content;
    track.size.x = width;
    // The bars go in before the tiles, so the numbered stops are drawn over them.
    fillProgress = AddBar(track, "fillProgress", firstX, barEnd);
    endFillProgress = AddBar(track, "endFillProgress", barEnd, lastX);

    const auto addTile = [&](const char* name, float x, Vec2 size, Color color) -> GiftRewardItem& {
        auto& tile = track.Instantiate<GiftRewardItem>(name, size, color);
        at::Left(x, kTileFoot + size.y / 2, size.x, size.y).ApplyTo(tile.GetNode());
        // The tile is not in the list yet, so the size is its own index: the third waits 0.08
        // seconds. The last tile, which never joins the list, comes after all the others.
        kit::PopInWhenShown(tile.GetNode(), kStagger * static_cast<float>(giftRewardItems.size()));
        return tile;
    };
    for (int i = 0; i < regular; ++i) {
        const float x = firstX + kPitch * static_cast<float>(i);
        giftRewardItems.emplace_back(addTile("giftRewardItems", x, kTile, kColors[i % 2]));
    }
    lastGiftReward = addTile("lastGiftReward", lastX, kLastTile, palette::kOrange);
    celebration::Twinkles(lastGiftReward->GetNode(), "twinkles", kLastTile * 0.8F, 4);
}

}  // namespace kolbrix
