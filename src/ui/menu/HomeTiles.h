// The parts of the home screen that keep themselves up to date. The screen owns them.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "ui/kit/Countdown.h"

namespace kolbrix {

class Image;
class PushButton;
class Text;
struct PlayerInfo;

/// The rarity and the five stats of the footballer in play.
class HomeStatsCard : public Component {
public:
    void Build();
    void Setup(const PlayerInfo& player, int level);

    Handle<PushButton> upgradeButton;

private:
    struct StatRow {
        Handle<Image> fill;
        Handle<Text> value;
    };

    Handle<Image> rarityPlate_;
    Handle<Text> rarity_;
    std::vector<StatRow> rows_;
};

/// The face of the events button: the running event's name and time, and a badge while its reward waits.
class HomeEventTile : public Component {
public:
    void Build();

protected:
    void OnEnable() override;

private:
    void Refresh();

    Handle<Text> eventName_;
    Handle<Text> timeLeft_;
    Handle<Text> alert_;
    Countdown countdown_;
};

/// The face of the power-ups button: those that go into the next match.
class HomePowerUpsTile : public Component {
public:
    void Build();

protected:
    void OnEnable() override;

private:
    void Refresh();
    void AddDisc(int powerUp, int discCount);

    Handle<Node> discs_;
    std::vector<int> shown_;
};

}  // namespace kolbrix
