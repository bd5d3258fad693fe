/*
 * Checks how a player's card widget shows ownership, a possible upgrade and its pulsing frame.
 * Tests start the home scene, create a HeadRender under the menu root and call Setup before
 * anything else; Setup may be called again on the same widget with other values. The results are
 * read from the child nodes' texts, active flags and scale.
 */
#include "core/data/GameInfoManager.h"
#include "core/data/KolbrixData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/cards/HeadRender.h"
#include "support/HomeTest.h"
#include "ui/menu/MenuDirector.h"

namespace kolbrix {
namespace {

using HeadRenderTest = HomeTest;

TEST_F(HeadRenderTest, ShowsALockedCardsWayAndTheArrowOnlyWhereAnUpgradeCanBeMade) {
    LaunchHome();
    const PlayerInfo& star = *GameInfo().kolbrixData->GetPlayer(kStar);
    Profile().cardsManager->AddTokens(star.Rarity(), 100000);
    auto& widget = MenuRoot().Instantiate<HeadRender>("card");
    CardPlayer card(kStar);
    card.tokens = 6;
    widget.Setup(0, star, &card);
    EXPECT_TRUE(widget.locked->IsActive());
    EXPECT_EQ(widget.fillText->GetText(), "6/10");
    EXPECT_FLOAT_EQ(widget.fillCards->fillAmount, 0.6F);
    EXPECT_FALSE(widget.arrowUpgrade->IsActive());

    card.owned = true;
    const int top = GameInfo().economySettings->economyStat.maxLevelCards;
    // The first row shows the arrow. The other two break one condition apiece: the top level is
    // reached, or the index is -1.
    for (const auto& [index, level, arrow] : {std::tuple(0, 1, true), {0, top, false}, {-1, 1, false}}) {
        card.level = level;
        widget.Setup(index, star, &card);
        EXPECT_EQ(widget.arrowUpgrade->IsActive(), arrow) << index << " at level " << level;
        EXPECT_FALSE(widget.locked->IsActive());
        EXPECT_TRUE(widget.backNew->IsActive());
    }
}

TEST_F(HeadRenderTest, AFramePulsesOnceAtATimeAndStopsWhereItIs) {
    LaunchHome();
    const PlayerInfo& star = *GameInfo().kolbrixData->GetPlayer(kStar);
    auto& widget = MenuRoot().Instantiate<HeadRender>("card");
    widget.Setup(0, star, nullptr);
    // Stopping a pulse that never ran leaves the frame as it was.
    widget.viewIcon->SetActive(true);
    widget.DisableViewIcon();
    EXPECT_TRUE(widget.viewIcon->IsActive());

    widget.EnableFrameIcon();
    Wait(1);
    const float swollen = widget.frameIcon->GetNode().scale.x;
    EXPECT_GT(swollen, 1);
    widget.EnableFrameIcon();
    // A second call during a pulse must not restart it, so the scale is exactly as before. Once
    // the pulse has been stopped, the next call begins again from 1.
    EXPECT_EQ(widget.frameIcon->GetNode().scale.x, swollen);
    widget.DisableFrameIcon();
    Wait(0.5);
    EXPECT_FALSE(widget.frameIcon->IsActive());
    EXPECT_EQ(widget.frameIcon->GetNode().scale.x, swollen);
    widget.EnableFrameIcon();
    EXPECT_TRUE(widget.frameIcon->IsActive());
    EXPECT_EQ(widget.frameIcon->GetNode().scale.x, 1);
}

}  // namespace
}  // namespace kolbrix
