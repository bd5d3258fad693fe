#include "core/data/Structs.h"
#include "match/effects/PitchEffects.h"
#include "match/pitch/Goal.h"
#include "match/pitch/Pitch.h"
#include "match/pitch/Scenery.h"

namespace kolbrix {
namespace {

using namespace pitch;

// All of these are of the right-hand goal, from the centre spot.
constexpr Vec2 kGoalCentre{4.9F, 1.1F};
constexpr Vec2 kAimPoint{kGoalLine, 1.95F};
constexpr float kBack = 5.63F;
/// The whole ball is over the line when its centre is here.
constexpr float kScoringLine = kGoalLine + kBallRadius;

/// The roof slopes towards the pitch, so that the ball never comes to rest on it.
void AddRoof(Node& frame) {
    constexpr float kUnderside = kCrossbarHeight - 0.05F;
    constexpr float kTopside = kCrossbarHeight + 0.05F;
    constexpr float kRidge = 2.79F;
    AddSolid(frame, "roof",
             Shape::Polygon({{kGoalLine, kUnderside}, {kGoalLine, kTopside}, {kBack, kRidge}, {kBack, kUnderside}}),
             Structs::TagStick);
    AddSolid(frame, "noClimbing", Shape::Box({{kGoalLine, kCrossbarHeight}, {kBack, kCeiling}})).mask =
        kFootballerCategory;
}

/// A layer of the shield is at full height when its vertical scale is its horizontal one divided by `stretch`.
SpriteRenderer& AddShieldLayer(Node& wall, std::string name, std::string_view sprite, float x, float stretch) {
    Node& foot = wall.AddChild("foot");
    foot.position = {x, 0};
    foot.scale = {1 / stretch, 1};
    SpriteRenderer& layer = AddPicture(foot, std::move(name), sprite);
    layer.GetNode().scale = {stretch, 0};
    return layer;
}

}  // namespace

void Goal::Build(bool ofP1) {
    isP1 = ofP1;
    Node& node = GetNode();
    node.position = {Side(isP1) * kGoalCentre.x, kGoalCentre.y};
    node.scale = {Side(isP1), 1};
    // Its children are placed from the centre spot, as if this were the right-hand goal.
    Node& frame = node.AddChild("frame");
    frame.position = -kGoalCentre;

    net_ = frame.AddChild("net");
    net_->position = {kGoalLine, 0};
    AddPicture(*net_, "back", "GoalBack", kGoalBackDepth);
    AddPicture(*net_, "front", "GoalFront", kGoalFrontDepth);
    AddRoof(frame);

    stick = frame.AddChild("stick");
    stick->position = kAimPoint;
    line_ = AddSolid(frame, "line", Shape::Box({{kScoringLine, -1}, {kBack, kCrossbarHeight}}));
    line_->isTrigger = true;
    line_->needsCentre = true;
    line_->mask = kBallCategory;

    BuildShield(frame);
    alert = AddPicture(frame, "alert", "GoalAlert", kEffectDepth).GetNode();
    alert->position = {kGoalCentre.x, kCrossbarHeight + 1};
    goalVFX_ = fx::AddGoalBurst(frame, "goalVFX");
}

void Goal::BuildShield(Node& frame) {
    wall = frame.AddChild("wall");
    wall->sortingOrder = kGoalFrontDepth;
    AddSolid(*wall, "barrier", Shape::Box({{kShieldLine, 0}, {kBack, kCrossbarHeight}})).mask = kBallCategory;
    wallMain = AddShieldLayer(*wall, "wallMain", "ShieldMain", kShieldLine + 0.2F, 3);
    wallSmall = AddShieldLayer(*wall, "wallSmall", "ShieldSmall", kShieldLine + 0.05F, 2);
    wallVFX = fx::AddShieldShards(frame, "wallVFX");
    wallVFX->GetNode().position = {kShieldLine, kGoalCentre.y};
}

}  // namespace kolbrix
