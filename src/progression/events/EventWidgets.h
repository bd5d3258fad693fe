// The pieces that the pages of the events screen are put together from. Their nodes belong to the page.
#pragma once

#include <string>
#include <vector>

#include "core/data/EventData.h"
#include "ui/kit/Countdown.h"

namespace kolbrix {

class Image;
class PlayerRender;
struct Box;
struct PlayerInfo;

/// A footballer on a podium, above a plate that says who they are.
struct FootballerStand {
    /// The width and height that it fills.
    static constexpr Vec2 kSize{600, 800};

    /// `side` ends the nodes' names: "Local", "Away" or nothing. The away side faces left.
    void Build(Node& parent, const std::string& side);
    /// Writes the plate; the avatar and the crest are the caller's.
    void Describe(const PlayerInfo& footballer, int level) const;

    Handle<PlayerRender> player;
    Handle<Image> teamIcon;
    Handle<Text> team;
    Handle<Text> playerName;
    Handle<Text> playerRarity;
    Handle<Text> playerLevel;
};

/// What beating a rival pays.
struct StepRewardCard {
    /// The picture and, under it, the amount.
    void Build(Node& parent, const Box& box);
    void Show(const EventData::Challenge& challenge) const;

    Handle<Image> rewardIcon;
    /// A child of the icon, so it scales and hides with it.
    Handle<Image> chestTop;
    Handle<Text> rewardAmount;
};

/// The player's tickets in their slots, and the time to the refill while any is missing.
struct TicketStrip {
    static constexpr Vec2 kSize{560, 104};

    /// `page` ends the nodes' names. `endRoom` is kept free at the right end, for what goes with the countdown.
    void Build(Node& parent, const std::string& page, float endRoom = 0);
    void Refresh();

    std::vector<Handle<Image>> tickets;
    std::vector<Handle<Node>> emptyTickets;
    Handle<Node> timerObject;
    Handle<Text> timeLeftText;
    Handle<Text> fullText;
    Countdown countdown;
};

/// The red ribbon that carries an event's name. Answers its label.
Text& AddEventRibbon(Node& parent, std::string name, const Box& box);

}  // namespace kolbrix
