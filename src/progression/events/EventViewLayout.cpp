/*
 * Lays out the match page that event views share and fills the handles of EventView with its
 * nodes. Two footballer stands flank the versus sign and the prize, with the buttons below.
 * Claiming and closing are wired here to OnClaimReward and OnCloseEvent, while the play button
 * gets no handler, so its click is left to the caller. The stage is returned for a view to add to.
 */
#include "progression/chests/Celebration.h"
#include "progression/events/EventView.h"
#include "ui/kit/Kit.h"
#include "ui/kit/PopIn.h"

namespace kolbrix {

Node& EventView::BuildMatchPage(Node& page) {
    constexpr float kSideX = 560;
    const Vec2 stand = FootballerStand::kSize;
    Node& stage = kit::Group(page, "stage", at::Size(1920, 1080));
    localSide = kit::Group(stage, "localSide", at::Center(-kSideX, -80, stand.x, stand.y));
    local.Build(*localSide, "Local");
    kit::PopInWhenShown(*localSide);
    awaySide = kit::Group(stage, "rivalPanel", at::Center(kSideX, -80, stand.x, stand.y));
    away.Build(*awaySide, "Away");
    kit::PopInWhenShown(*awaySide, 0.1F);

    Node& versus = kit::Picture(stage, "versus", at::Center(0, 186, 220, 220), "VersusSign").GetNode();
    kit::Caption(versus, "label", at::Size(190, 110), kit::Heading(96), "Event_Versus");
    kit::Pulse(versus, 1.06F);

    prizeBack = kit::Picture(stage, "prizeBack", at::Center(0, -122, 380, 370), "Panel").GetNode();
    kit::Caption(*prizeBack, "caption", at::TopBand(-44, 44, 56), kit::Heading(34).Upper().In(palette::kGold),
                 "Event_Prize");
    reward.Build(*prizeBack, at::Center(0, -4, 210, 210));
    kit::PopInWhenShown(*prizeBack, 0.2F);

    // Play and claim take the same box, so one has to be hidden whenever the other shows.
    const Box action = at::Center(0, -404, 440, 160);
    playButton = kit::Button(stage, "playButton", action, ButtonLook::Play, "Event_Play");
    kit::Pulse(playButton->GetNode(), 1.04F);
    claimButton = kit::Button(stage, "claimButton", action, ButtonLook::Ok, "Event_Claim")
                      .OnClick(this, &EventView::OnClaimReward);
    // The cross hangs on the safe area of the page, not on the stage, so hiding the stage alone
    // leaves it.
    kit::CloseButton(kit::Safe(page), at::TopRight(-80, -58, 92, 96), "closeEventButton")
        .OnClick(this, &EventView::OnCloseEvent);

    // On the view itself: the page may be gone by the time that the confetti falls.
    claimVFX = celebration::Confetti(GetNode(), "claimVFX");
    claimVFX->GetNode().sortingOrder = 1;
    return stage;
}

}  // namespace kolbrix
