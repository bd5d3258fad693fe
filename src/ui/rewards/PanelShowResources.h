#pragma once

#include <memory>
#include <optional>

#include "core/data/Structs.h"
#include "core/util/Pool.h"
#include "engine/animation/Tween.h"

namespace kolbrix {

class ParticleEffect;

/// One flying icon.
class ShowResourceItem : public Component, public VossbergPool::IPooleableObject {
public:
    /// It starts inactive.
    void Build(std::string_view sprite, float size);
    ShowResourceItem* Generate() override;
    void DestroyObject() override { DestroyNode(); }

    Structs::ResourcesAnimated resourceType{};

private:
    std::string sprite_;
};

/// Makes icons burst out of a reward and fly to its counter. The menu director holds it, over the menu and the match
/// alike. It credits nothing: for gold and gems see Rewards.h.
class PanelShowResources : public Component {
public:
    void Build();

    /// Flies `amount` icons from the world point `elementInit`, which for a goal is a point of the pitch. The offsets
    /// are the ranges of their spread. Actions may be empty; wrap one that uses `this` in `Guard`. With no icons
    /// `actionFinish` never runs.
    void ShowResources(Structs::ResourcesAnimated typeResource, int amount, Vec2 elementInit, Handle<Node> elementEnd,
                       Vec2 offsetX, Vec2 offsetY, Action actionFinish = {}, Action actionInitElement = {},
                       Action actionEndElement = {}, float delay = 0, int itemId = 0);

    Handle<ShowResourceItem> gemsBurstPrefab;
    Handle<ShowResourceItem> coinsBurstPrefab;
    Handle<ShowResourceItem> cupBurstPrefab;
    Handle<ShowResourceItem> goalBurstPrefab;
    Handle<ParticleEffect> getResourcesVFX;
    float randomX = 0;
    float randomY = 0;

    /// Credited, but still on their way to the counters. Kept by Rewards.cpp.
    int goldInFlight = 0;
    int gemsInFlight = 0;

protected:
    void Awake() override;

private:
    struct Burst;
    using IconPool = VossbergPool::Pool<ShowResourceItem>;

    Routine RunBurst(std::shared_ptr<Burst> burst, float delay);
    void Spawn(const std::shared_ptr<Burst>& burst);
    void Fly(ShowResourceItem& icon, const std::shared_ptr<Burst>& burst);
    void Arrive(ShowResourceItem& icon, Burst& burst);
    /// Null for the kinds that fly no icons.
    IconPool* PoolOf(Structs::ResourcesAnimated kind);
    Tween& PulseOf(Structs::ResourcesAnimated kind);

    std::optional<IconPool> gemBurstPool;
    std::optional<IconPool> coinsBurstPool;
    std::optional<IconPool> cupBurstPool;
    std::optional<IconPool> goalBurstPool;
    Tween twCoin;
    Tween twGem;
    Tween twCup;
    Tween twGoal;
};

}  // namespace kolbrix
