/*
 * Animates icons that burst from a point, spread out and fly to a counter. ShowResources packs a
 * request into a shared Burst and starts RunBurst, which spawns one icon per interval. From there
 * each icon goes from Spawn to Fly to Arrive through the completion of its own movement, and the
 * last arrival calls the burst's finish action. Icons are drawn from one pool per kind, which
 * Awake must have filled first.
 */
#include "ui/rewards/PanelShowResources.h"

#include "core/GameManager.h"
#include "core/audio/Sound.h"
#include "engine/base/Random.h"
#include "engine/render/ParticleEffect.h"
#include "match/GameScene.h"
#include "match/pitch/PitchCamera.h"

namespace kolbrix {
namespace {

using Kind = Structs::ResourcesAnimated;

constexpr float kSpawnInterval = 0.03F;
constexpr float kLinger = 0.3F;
constexpr float kSpreadTime = 0.6F;
constexpr float kTumbleTime = 1;
constexpr float kLargestTilt = 60;
constexpr float kCupSpread = 1.5F;
constexpr float kFlipped = 180;
constexpr float kGoalScale = 5;
constexpr float kGoalGrowTime = 0.5F;
constexpr float kPulseAmplitude = 0.2F;
constexpr float kPulseTime = 0.1F;

/// How an icon of one kind goes from its spread to the counter.
struct Flight {
    // The one field without a default, so each kind has to state its final scale.
    float scale;
    float rotation = 0;
    float turn = 0;
    float seconds = 1;
    float delay = 0.5F;
    float scaleDelay = 0.75F;
    Ease ease = Ease::InSine;
};

// cupTurn matters to cups alone; the other kinds end at a fixed turn.
Flight FlightOf(Kind kind, float cupTurn) {
    switch (kind) {
        case Kind::CoinsBurst: return {.scale = 0.8F, .turn = kFlipped};
        case Kind::GemsBurst: return {.scale = 0.8F, .rotation = -20, .turn = 18};
        case Kind::CupBurst: return {.scale = 0.5F, .turn = cupTurn};
        default:
            return {.scale = 1,
                    .rotation = -20,
                    .seconds = 0.6F,
                    .delay = 0.25F,
                    .scaleDelay = 0.375F,
                    .ease = Ease::InBack};
    }
}

/// Turns the shortest way to both angles.
void Tumble(Node& icon, float rotation, float turn, float seconds, Ease ease, float delay = 0) {
    // The remainder brings the difference within half a circle. From 170 to -170 the plain
    // difference is -340, which becomes 20, so the icon goes on to 190 instead of spinning almost
    // all the way back.
    const auto nearest = [](float from, float to) { return from + std::remainder(to - from, 2 * kFlipped); };
    tween::Rotate(icon, nearest(icon.rotation, rotation), seconds).SetEase(ease).SetDelay(delay);
    tween::Turn(icon, nearest(icon.turn, turn), seconds).SetEase(ease).SetDelay(delay);
}

}  // namespace

// What the icons of one request have in common. The routine and the callbacks of the icons in
// flight share its ownership, so it lasts until the final arrival, after the routine has ended.
// numItem counts arrivals, not spawns.
struct PanelShowResources::Burst {
    Kind kind;
    int amount;
    Vec2 start;
    Handle<Node> target;
    Vec2 offsetX;
    Vec2 offsetY;
    Action finish;
    Action initElement;
    Action endElement;
    int numItem = 0;
};

ShowResourceItem* ShowResourceItem::Generate() {
    // Makes a sibling with the same sprite, sized by this icon's width.
    return &GetNode().Parent()->Instantiate<ShowResourceItem>("ShowResourceItem", sprite_, GetNode().size.x);
}

void PanelShowResources::Awake() {
    // Enough for five bursts of ten at once.
    constexpr int kCurrencyIcons = 50;
    gemBurstPool.emplace(*gemsBurstPrefab).SetSize(kCurrencyIcons);
    coinsBurstPool.emplace(*coinsBurstPrefab).SetSize(kCurrencyIcons);
    // Cups and goals get small pools. Spawn lets a pool create more when it runs out, so these
    // sizes are no limit.
    cupBurstPool.emplace(*cupBurstPrefab).SetSize(2);
    goalBurstPool.emplace(*goalBurstPrefab).SetSize(3);
}

void PanelShowResources::ShowResources(Kind typeResource, int amount, Vec2 elementInit, Handle<Node> elementEnd,
                                       Vec2 offsetX, Vec2 offsetY, Action actionFinish, Action actionInitElement,
                                       Action actionEndElement, float delay, int /*itemId*/) {
    auto burst = std::make_shared<Burst>(Burst{typeResource, amount, elementInit, elementEnd, offsetX, offsetY,
                                               std::move(actionFinish), std::move(actionInitElement),
                                               std::move(actionEndElement)});
    GameManager::instance->StartRoutine(RunBurst(std::move(burst), delay));
}

Routine PanelShowResources::RunBurst(std::shared_ptr<Burst> burst, float delay) {
    if (delay > 0) co_await Seconds(delay);
    // A goal's start is given on the pitch and converted here, after the delay, so that it fits
    // the camera as it stands when the burst begins.
    if (burst->kind == Kind::GoalBurst)
        burst->start = GameScene::instance->gameCamera->ToCanvas(burst->start, GetNode());
    getResourcesVFX->GetNode().SetWorldPosition(burst->start);
    getResourcesVFX->Play();
    for (int i = 0; i < burst->amount; ++i) {
        // A kind without a pool spawns nothing. With no icons, as with an amount of 0, nothing
        // arrives and the finish action is not called.
        if (PoolOf(burst->kind)) Spawn(burst);
        co_await Seconds(kSpawnInterval);
    }
    co_await Seconds(kLinger);
}

void PanelShowResources::Spawn(const std::shared_ptr<Burst>& burst) {
    Random& random = Random::Cosmetic();
    randomX = random.Range(burst->offsetX.x, burst->offsetX.y);
    randomY = random.Range(burst->offsetY.x, burst->offsetY.y);

    ShowResourceItem& item = *PoolOf(burst->kind)->Take(/*createIfNoAvailable=*/true);
    item.resourceType = burst->kind;
    Node& icon = item.GetNode();
    // Its last shrinking outlasts its arrival.
    tween::KillAllOf(icon);
    // A reused icon still has the pose of its last flight, so scale, place, tilt and turn are all
    // set again before it is shown.
    icon.scale = {1, 1};
    icon.SetWorldPosition(burst->start);
    icon.rotation = random.Range(-kLargestTilt, kLargestTilt);
    icon.turn = burst->kind == Kind::CoinsBurst ? kFlipped : 0;
    icon.SetActive(true);
    if (burst->initElement) burst->initElement();
    PlaySfx(&SoundBank::spawnResources);

    // A goal grows from nothing to five times its size and takes its tilt from randomX; the other
    // kinds straighten up while they spread.
    if (burst->kind == Kind::GoalBurst) {
        icon.scale = {0, 0};
        tween::Scale(icon, kGoalScale, kGoalGrowTime).SetEase(Ease::OutBack);
        Tumble(icon, randomX, 0, kTumbleTime, Ease::InOutSine);
    } else {
        Tumble(icon, 0, std::abs(randomY), kTumbleTime, Ease::OutSine);
    }
    // The absolute value keeps the spread on the positive side of y: a draw of -40 moves an icon
    // by 40, and a cup by 60.
    const Vec2 spread = Vec2(randomX, std::abs(randomY)) * (burst->kind == Kind::CupBurst ? kCupSpread : 1);
    tween::Move(icon, icon.position + spread, kSpreadTime)
        .SetEase(Ease::OutBack)
        .OnComplete(this, [this, &item, burst] { Fly(item, burst); });
}

void PanelShowResources::Fly(ShowResourceItem& icon, const std::shared_ptr<Burst>& burst) {
    const Flight flight = FlightOf(burst->kind, std::abs(randomY));
    // Scaling, tumbling and moving run side by side, and only the move leads to Arrive. With the
    // default times the move ends after 0.5 + 1 = 1.5 seconds and the scaling after 1.75, so an
    // icon lands before it has finished shrinking.
    tween::Scale(icon, flight.scale, flight.seconds).SetDelay(flight.scaleDelay);
    Tumble(icon.GetNode(), flight.rotation, flight.turn, flight.seconds, Ease::OutSine, flight.delay);
    // Without a target the icon stays where it is but still arrives after the usual time, so the
    // burst can finish. The target's position is read once, and a counter that moves later is not
    // followed.
    const Node& destination = burst->target ? *burst->target : icon.GetNode();
    tween::MoveWorld(icon, destination.WorldPosition(), flight.seconds)
        .SetEase(flight.ease)
        .SetDelay(flight.delay)
        .OnComplete(this, [this, &icon, burst] { Arrive(icon, *burst); });
}

void PanelShowResources::Arrive(ShowResourceItem& icon, Burst& burst) {
    // The icon is free for reuse from here on, even with its scaling still running, which is why
    // Spawn first kills the tweens of the one it takes.
    PoolOf(burst.kind)->Release(icon);
    icon.SetActive(false);
    Tween& pulse = PulseOf(burst.kind);
    // Icons can land 0.03 seconds apart while a pulse lasts 0.1, so one already running is left
    // alone and the punches do not pile up on the counter's scale.
    if (!pulse.IsActive() && burst.target) pulse = tween::PunchScale(burst.target, kPulseAmplitude, kPulseTime);
    if (burst.endElement) burst.endElement();
    PlaySfx(&SoundBank::countResources);
    // In a burst of ten, the tenth arrival calls finish, after its own endElement.
    if (++burst.numItem == burst.amount && burst.finish) burst.finish();
}

// Null for a kind that has no pool. RunBurst tests for this before it spawns, so Spawn and Arrive
// can use the result directly.
PanelShowResources::IconPool* PanelShowResources::PoolOf(Kind kind) {
    switch (kind) {
        case Kind::CoinsBurst: return &*coinsBurstPool;
        case Kind::GemsBurst: return &*gemBurstPool;
        case Kind::CupBurst: return &*cupBurstPool;
        case Kind::GoalBurst: return &*goalBurstPool;
        default: return nullptr;
    }
}

// Bursts of the same kind share one pulse, so two that overlap do not both punch the counter.
Tween& PanelShowResources::PulseOf(Kind kind) {
    switch (kind) {
        case Kind::CoinsBurst: return twCoin;
        case Kind::GemsBurst: return twGem;
        case Kind::CupBurst: return twCup;
        default: return twGoal;
    }
}

}  // namespace kolbrix
