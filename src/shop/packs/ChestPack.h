// The shop's chest cards, which the shop owns, and the dialog that sells a chest for gems.
#pragma once

#include "shop/packs/ChestContents.h"
#include "shop/store/GemsDialog.h"
#include "ui/kit/Countdown.h"

namespace kolbrix {

class DateTime;

/// A chest for a video once a day, and for gems after that.
class ChestPack : public Component, public ChestContents {
public:
    void Build(Structs::ChestType kind);

    virtual void Setup();
    void OnBuy();
    virtual void OnVideo();
    virtual void OnGetReward();
    void StopTween() { t.Complete(); }

    Handle<Text> labCost;
    Handle<Image> costIcon;
    Handle<PushButton> buyButton;
    Handle<PushButton> videoButton;
    int cost = 0;
    Structs::ChestType chestType{};
    /// The shop's entrance.
    Tween t;

protected:
    void OnEnable() override { AddListeners(); }
    /// They are taken off again when the card is disabled.
    void AddListeners();
    /// Keeps up with the clock.
    virtual void OnUpdate();
    void WatchVideo(const std::string& adName);

private:
    /// When the day's video is offered again; null for a kind that has none.
    DateTime* NextVideo() const;
};

/// A chest for a video every four hours.
class FreeChestPack : public ChestPack {
public:
    void Build();

    void Setup() override;
    void OnVideo() override;
    void OnGetReward() override;

    Handle<Node> timerObject;
    Handle<Image> timerImage;
    Handle<Text> timeLeftText;
    Handle<Node> lockerObject;
    Handle<Text> videosLeftText;

protected:
    void OnUpdate() override;
};

/// The chest of a club that changes every twelve hours: for five videos once a day, and for gems after that.
class TeamChestPack : public ChestPack {
public:
    void Build();

    void Setup() override;
    void OnBuyTeamChest() { OnBuy(); }
    void OnVideo() override;
    void OnGetReward() override;

    Handle<Text> timeLeftText;
    Handle<Image> timerImage;
    Handle<Image> teamIcon;
    Handle<Text> videosLeftText;

protected:
    void OnUpdate() override;

private:
    Countdown countdown_;
};

class BuyChestPanel : public GemsDialog, public ChestContents {
public:
    void Build();

    void Setup(ChestPack& chestPack);
    void OnBuy();

    Handle<Text> costText;
    Handle<ChestPack> packSelected;

protected:
    bool IsStillSold() const override;

private:
    Handle<Image> tile_;
    Handle<Image> teamIcon_;
    /// The club whose chest is shown; empty for the other kinds.
    std::string teamId_;
};

/// A pop-up with the free chest's card alone. No screen opens it so far.
class PanelFreeChests : public LazyPanel<PanelFreeChests> {
public:
    static constexpr const char* kName = "PanelFreeChests";
    static Node& Parent();
    void Build();

    Handle<FreeChestPack> freeChestPack;

protected:
    void OnEnable() override { freeChestPack->Setup(); }
};

}  // namespace kolbrix
