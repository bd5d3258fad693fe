/*
 * Builds and fills the pieces of the event pages: a footballer's stand, a prize card, a ticket
 * strip and a name ribbon. Each Build creates nodes under the given parent and keeps handles to
 * them, so it has to run before Describe, Show or Refresh, which write through those handles.
 * Footballers and prizes come in as arguments, whereas the strip reads the tickets from the
 * player's event manager at each Refresh.
 */
#include "progression/events/EventWidgets.h"

#include "core/Lists.h"
#include "core/avatar/PlayerMenuAnimations.h"
#include "core/avatar/PlayerRender.h"
#include "core/data/EconomySettings.h"
#include "core/data/GameInfoManager.h"
#include "core/data/KolbrixData.h"
#include "core/profile/PlayerManager.h"
#include "engine/text/Localization.h"
#include "progression/events/EventManager.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/Rewards.h"

namespace kolbrix {

void FootballerStand::Build(Node& parent, const std::string& side) {
    const bool isAway = side == "Away";
    const Color light = isAway ? palette::kCoral : palette::kCyan;
    kit::Rays(parent, "rays", at::Center(0, 90, 860, 860), light.WithAlpha(0.4F));
    kit::Picture(parent, "podium", at::Center(0, -206, 560, 165), "Podium");
    Node& feet = kit::Group(parent, "feet", at::Center(0, -186, 0, 0));
    // A negative x scale mirrors whatever stands in this group, avatar included. The plate hangs
    // on the parent instead, which keeps its text readable.
    feet.scale.x = isAway ? -1 : 1;
    player = AddAvatar<PlayerMenuAnimations>(feet, "player" + side, 480);

    Node& plate = kit::Picture(parent, "plate", at::Center(24, -326, 540, 164), "Panel").GetNode();
    teamIcon = kit::Picture(plate, "team" + side + "Icon", at::Left(8, 6, 140, 140));
    playerName = kit::Label(plate, "playerName" + side, at::Center(28, 46, 420, 52), kit::Heading(44).Upper());
    team = kit::Label(plate, "team" + side, at::Center(28, 6, 420, 40), kit::Note());
    playerRarity = kit::Label(plate, "playerRarity" + side, at::Center(-76, -36, 210, 44), kit::Heading(36));
    playerLevel = kit::Label(plate, "playerLevel" + side, at::Center(140, -36, 190, 44), kit::Heading(36));
    playerLevel->color = palette::kGold;
}

void FootballerStand::Describe(const PlayerInfo& footballer, int level) const {
    // A footballer whose club is not found gets an empty team line, which also clears what an
    // earlier footballer left there.
    const TeamInfo* club = GameInfo().kolbrixData->GetTeam(footballer.TeamId);
    team->SetText(club ? club->Name : "");
    playerName->SetText(footballer.Name);
    // The rarity's name is part of the text key, so a renamed or new rarity needs a matching
    // entry.
    playerRarity->SetKey("Rarity_" + NameOf(footballer.Rarity()));
    playerLevel->SetText(Tr("Level", "#", level));
}

void StepRewardCard::Build(Node& parent, const Box& box) {
    Node& place = kit::Group(parent, "reward", box);
    const Vec2 size = place.GetRect().Size();
    // The glow reaches half as far again as the card: a place of 210 by 210 gets one of 315 by
    // 315.
    kit::Picture(place, "glow", at::Size(size.x * 1.5F, size.y * 1.5F), "FxGlow", palette::kGold.WithAlpha(0.6F));
    rewardIcon = kit::Picture(place, "rewardIcon", at::Fill());
    chestTop = kit::Picture(rewardIcon->GetNode(), "chestTop", at::Fill());
    rewardAmount = kit::Label(place, "rewardAmount", at::Bottom(0, -6, 240, 60), kit::Heading(52));
}

void StepRewardCard::Show(const EventData::Challenge& challenge) const {
    rewardAmount->SetText("x" + std::to_string(challenge.rewardAmount));
    ShowRewardIcon({challenge.rewardType, challenge.rewardAmount, challenge.rewardId}, *rewardIcon, *chestTop);
}

void TicketStrip::Build(Node& parent, const std::string& page, float endRoom) {
    constexpr float kSlotsWidth = 290;
    const int count = GameInfo().economySettings->economyStat.maxTickets;
    // Slots share the row's 290 units but do not grow past 96: three tickets get 96 each, since
    // 290 / 3 is slightly more, and five get 58.
    const float side = std::min(96.0F, kSlotsWidth / static_cast<float>(count));
    Node& back = kit::Picture(parent, "ticketsBack", at::Fill(), "Well").GetNode();
    Node& slots = kit::Row(back, "slots", at::Left(20 + kSlotsWidth / 2, 0, kSlotsWidth, 96), 0).GetNode();
    for (int i = 0; i < count; ++i) {
        Node& slot = kit::Group(slots, "slot", at::Size(side, side));
        // Both pictures of a slot are added in the same pass, so one index finds the pair in
        // Refresh. The number of slots is settled here and does not follow a later change of
        // maxTickets.
        emptyTickets.emplace_back(
            kit::Picture(slot, "emptyTickets" + page, at::Fill(6), "IconTicket", Color::Hex(0x4A46A8)).GetNode());
        tickets.emplace_back(kit::Picture(slot, "tickets" + page, at::Fill(), "IconTicket"));
    }
    const Box right = at::Right(-130 - endRoom, 0, 210, 60);
    // Caption and countdown start at the same left edge, but only the countdown leaves endRoom
    // free. With an endRoom of 60 the countdown spans -295 to -85 from the right end, and the
    // caption -295 to -25.
    fullText = kit::Caption(back, "fullText", at::Right(-130 - endRoom / 2, 0, 210 + endRoom, 60),
                            kit::Heading(36).Upper(), "Event_Tickets");
    timerObject = kit::Group(back, "timerObject" + page, right);
    kit::Picture(*timerObject, "clock", at::Left(18, 0, 52, 52), "IconClock");
    timeLeftText = kit::Label(*timerObject, "timeLeftText" + page, at::Fill(48, 0, 4, 0), kit::Heading(34));
}

void TicketStrip::Refresh() {
    EventManager& run = *Profile().eventManager;
    // Also with every slot full: a refill left overdue would hand back the next ticket spent.
    run.UpdateTimeText(*timeLeftText, countdown);
    // The two conditions are exact opposites, so the overlapping countdown and caption do not show
    // together.
    timerObject->SetActive(run.MissingTickets() > 0);
    fullText->SetActive(run.MissingTickets() <= 0);
    // Tickets fill from the first slot: with 3 of 5 left, slots 0 to 2 show the bright picture,
    // and 3 and 4 the dim one.
    for (int i = 0; i < Count(tickets); ++i) {
        At(tickets, i)->SetActive(i < run.tickets);
        At(emptyTickets, i)->SetActive(i >= run.tickets);
    }
}

Text& AddEventRibbon(Node& parent, std::string name, const Box& box) {
    Node& ribbon = kit::Picture(parent, "ribbon", box, "Ribbon").GetNode();
    // The label's measures all follow the ribbon's height: a box 150 high gives a text band 90
    // high and a heading of 69.
    const float height = box.size.y;
    return kit::Label(ribbon, std::move(name), at::TopBand(-height * 0.4F, height * 0.6F, height * 0.75F),
                      kit::Heading(height * 0.46F).Upper());
}

}  // namespace kolbrix
