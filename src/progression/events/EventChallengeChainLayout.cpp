/*
 * Builds the node tree of the challenge chain view once, before it is known which chain will be
 * shown. Build creates the intro, the club choice and the match page as sibling groups, each
 * starting with its full-size clip and then the content laid over it. The handles stored along the
 * way are the link to the rest of the class: labels and icons whose content depends on the chain
 * are left empty here, while fixed captions get their text keys at once.
 */
#include "core/data/GameInfoManager.h"
#include "engine/animation/VideoPlayer.h"
#include "progression/events/EventChallengeChain.h"
#include "progression/events/PanelConfirmTeam.h"
#include "ui/kit/Kit.h"
#include "ui/kit/PopIn.h"
#include "ui/layout/UseVideoAsImage.h"

namespace kolbrix {
namespace {

/// When the intros' emblem has landed.
constexpr float kIntroTitleDelay = 1.3F;

// Takes the longest match list of all the chains, because the progress dots are built before a
// chain is picked. Chains of 3, 5 and 4 matches give 5; an empty list gives 0, and then no dots
// are made.
std::size_t LongestChain() {
    std::size_t longest = 0;
    for (const auto& chain : GameInfo().eventData->chainChallengeList) {
        longest = std::max(longest, chain.matchList.size());
    }
    return longest;
}

}  // namespace

void EventChallengeChain::Build(const std::string& theme) {
    at::Fill().ApplyTo(GetNode());
    BuildIntro(theme + "Intro");
    BuildTeamChoice(theme + "Teams");
    BuildPrematch(theme + "Match");
    panelConfirmTeam = GetNode().Instantiate<PanelConfirmTeam>("panelConfirmTeam");
    SetActive(false);
}

void EventChallengeChain::BuildIntro(const std::string& clip) {
    panelIntro = kit::Group(GetNode(), "panelIntro");
    panelIntroVideo = UseVideoAsImage::Create(*panelIntro, "panelIntroVideo", at::Fill(), clip);
    introTitle = AddEventRibbon(*panelIntro, "introTitle", at::Center(0, -350, 1300, 200));
    kit::PopInWhenShown(*introTitle->GetNode().Parent(), kIntroTitleDelay);
}

void EventChallengeChain::BuildTeamChoice(const std::string& clip) {
    panelSelectTeam = kit::Group(GetNode(), "panelSelectTeam");
    Node& page = *panelSelectTeam;
    panelSelectTeamVideo = UseVideoAsImage::Create(page, "panelSelectTeamVideo", at::Fill(), clip);
    AddEventRibbon(page, "title", at::Top(0, -100, 1100, 150)).SetKey("Event_ChooseTeam");

    // Builds one club's column. `icon` and `name` are references to the view's fields, filled
    // here, and the button is returned so that the caller can attach its own click. "Local" yields
    // teamLocalButton, teamLocalIcon and teamLocalName.
    const auto addTeam = [&page](const std::string& side, float x, Handle<Image>& icon,
                                 Handle<Text>& name) -> PushButton& {
        PushButton& button = kit::TapArea(page, "team" + side + "Button", at::Center(x, -70, 600, 820));
        Node& pennant = kit::Group(*button.content, "pennant", at::Center(0, 84, 490, 650));
        icon = kit::Picture(pennant, "team" + side + "Icon", at::Fill());
        kit::Pulse(pennant, 1.03F, 1.1F);
        Node& plate = kit::Picture(*button.content, "plate", at::Bottom(0, 80, 560, 140), "ButtonPlay").GetNode();
        name = kit::Label(plate, "team" + side + "Name", at::Fill(32, 10, 32, 28), kit::Heading(56).Upper());
        // The sign of `x` sets the order: the left club at -480 pops in at once, the right one at
        // 480 follows 0.12 seconds later.
        kit::PopInWhenShown(button.GetNode(), x < 0 ? 0 : 0.12F);
        return button;
    };
    addTeam("Local", -480, teamLocalIcon, teamLocalName).OnClick(this, &EventChallengeChain::SelectFirstTeam);
    addTeam("Away", 480, teamAwayIcon, teamAwayName).OnClick(this, &EventChallengeChain::SelectSecondTeam);

    Node& versus = kit::Picture(page, "versus", at::Size(300, 300), "VersusSign").GetNode();
    kit::Caption(versus, "label", at::Size(250, 150), kit::Heading(130), "Event_Versus");
    kit::CloseButton(kit::Safe(page), at::TopRight(-80, -58, 92, 96), "closeEventButton")
        .OnClick(this, &EventChallengeChain::OnCloseEvent);
}

void EventChallengeChain::BuildPrematch(const std::string& clip) {
    panelPrematch = kit::Group(GetNode(), "panelPrematch");
    Node& page = *panelPrematch;
    backEventVideo = UseVideoAsImage::Create(page, "backEventVideo", at::Fill(), clip);
    // Has to come first, since the lines below reach into playButton, prizeBack and reward, which
    // belong to the shared match page.
    BuildMatchPage(page);
    playButton->OnClick(this, &EventChallengeChain::OnPlayMatch);
    teamIconReward = kit::Picture(*prizeBack, "teamIconReward", at::TopLeft(14, -14, 88, 88));
    at::Fill(22, 28, 22, 16).ApplyTo(reward.rewardIcon->GetNode());
    // Relative to where the shared page put the label, so running this twice on the same node
    // would lower it twice.
    reward.rewardAmount->GetNode().position.y -= 16;

    Node& track = kit::Picture(page, "track", at::Top(0, -184, 600, 72), "Pill").GetNode();
    progressionMatches = kit::Label(track, "progressionMatches", at::Left(84, 0, 120, 56), kit::Heading(44));
    Node& dots = kit::Row(track, "dots", at::Fill(150, 0, 24, 0), 14).GetNode();
    // The index is not used, only the count. The dots are stored in the order they join the row,
    // so index 0 is the first one; with a longest chain of 5, a chain of 3 matches has two dots
    // more than it needs.
    for (std::size_t i = LongestChain(); i > 0; --i) {
        progressRewards.emplace_back(kit::Picture(dots, "progressRewards", at::Size(42, 42), "Circle"));
    }
    eventTitle = AddEventRibbon(page, "eventTitle", at::Top(0, -88, 960, 140));
}

}  // namespace kolbrix
