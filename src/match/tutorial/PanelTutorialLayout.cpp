/*
 * Creates the nodes of the tutorial overlay and stores them in the panel's handles. Build runs
 * first on the root, then has the spotlight, the message and the pointers hang their parts under
 * it. Positions given here are starting layouts: the light begins at size zero, and the message
 * and the twinkles start switched off.
 */
#include "engine/render/ParticleEffect.h"
#include "match/tutorial/PanelTeamSelector.h"
#include "match/tutorial/PanelTutorial.h"
#include "progression/chests/Celebration.h"
#include "ui/kit/KeyBinding.h"
#include "ui/kit/Kit.h"

namespace kolbrix {
namespace {

constexpr Color kDark = Color::Hex(0x0D0826, 0.52F);
/// From any point of the screen to beyond its edge.
constexpr float kFar = 4000;

/// Rings that spread from the node, over and over.
void AddRipples(Node& node, float size) {
    // One ring lives as long as the loop lasts, so the next starts as the last one ends. It grows
    // fourfold from a quarter of `size`: 280 goes from 70 to 280.
    auto& ripples = node.Add<ParticleEffect>(ParticleSettings{.sprite = "FxRing",
                                                              .burst = 1,
                                                              .duration = 0.8F,
                                                              .loop = true,
                                                              .lifetime = 0.8F,
                                                              .size = size / 4,
                                                              .endScale = 4,
                                                              .colors = {palette::kGold},
                                                              .fadeOut = 0.7F});
    ripples.playOnEnable = true;
    // The goal wall lesson sets the time scale to 0, and the rings must go on spreading then.
    ripples.unscaledTime = true;
}

void AddSprite(Node& node, std::string_view sprite, float scale) {
    // The renderer wants the inverse of a scale: 0.75 becomes about 1.33.
    node.Add<SpriteRenderer>(Sprite::Load(sprite)).unitsPerUnit = 1 / scale;
}

}  // namespace

void PanelTutorial::Build() {
    Node& root = GetNode();
    at::Fill().ApplyTo(root);
    root.sortingOrder = layer::kTutorial;
    backVFX = celebration::Twinkles(root, "backVFX", {1900, 1000}, 14);
    backVFX->SetActive(false);
    BuildSpotlight();
    BuildMessage();
    BuildPointers();
    panelTeamSelector = root.Instantiate<PanelTeamSelector>("panelTeamSelector");
}

void PanelTutorial::BuildSpotlight() {
    panelMask = kit::Group(GetNode(), "panelMask");
    panelMask->Add<TapBlocker>();
    // The picture darkens its own corners only; four sheets around it do the rest.
    light_ = kit::Picture(*panelMask, "light", at::Size(0, 0), "Spotlight", kDark).GetNode();
    // These two reach past the light's sides and cover the corners. The left and right sheets are
    // just as tall as the light, so the half-clear sheets don't overlap and darken a spot twice.
    kit::Solid(*light_, "above", at::TopBand(kFar / 2, kFar, -kFar), kDark);
    kit::Solid(*light_, "below", at::BottomBand(-kFar / 2, kFar, -kFar), kDark);
    // Its centre lies 2000 out and it is 4000 wide, so its inner edge meets the light's edge at
    // whatever size the light has.
    kit::Solid(*light_, "left", {{0, 0}, {0, 1}, {-kFar / 2, 0}, {kFar, 0}}, kDark);
    kit::Solid(*light_, "right", {{1, 0}, {1, 1}, {kFar / 2, 0}, {kFar, 0}}, kDark);
    kit::Picture(*light_, "rim", at::Fill(), "SpotlightRim");

    buttonMask = kit::TapArea(*light_, "buttonMask", at::Fill());
    // The power-up that the lesson points at shows the first of these.
    kit::BindKeys(*buttonMask, {"1", "Return"});
}

void PanelTutorial::BuildMessage() {
    constexpr Vec2 kBubbleAt{60, 40};
    constexpr Vec2 kBubbleSize{1040, 168};
    constexpr Vec2 kCoachAt{-450, 64};
    constexpr Vec2 kCoachSize{232, 255};
    // Taken from the same constants as the layout below, so that the two agree: from (-566, -63.5)
    // to (580, 191.5).
    messageExtent_ = {glm::min(kBubbleAt - kBubbleSize / 2.0F, kCoachAt - kCoachSize / 2.0F),
                      glm::max(kBubbleAt + kBubbleSize / 2.0F, kCoachAt + kCoachSize / 2.0F)};
    backMessage = kit::Group(GetNode(), "backMessage", at::Size(1160, 240));
    messageCanvas = backMessage->Add<CanvasGroup>();
    Node& bubble = kit::Picture(*backMessage, "bubble",
                                at::Center(kBubbleAt.x, kBubbleAt.y, kBubbleSize.x, kBubbleSize.y), "Bubble")
                       .GetNode();
    kit::Type words = kit::Body(44);
    words.style.weight = FontWeight::Black;
    words.style.lineSpacing = 1.18F;
    // The coach overlaps the bubble by 126 units, from -460 to -334, so the words start 130 in.
    messageText = kit::Label(bubble, "messageText", at::Fill(130, 14, 36, 26), words);
    kit::Picture(*backMessage, "coach", at::Center(kCoachAt.x, kCoachAt.y, kCoachSize.x, kCoachSize.y), "CoachBadge");
    backMessage->SetActive(false);
}

void PanelTutorial::BuildPointers() {
    arrow = GetNode().AddChild("arrow");
    Node& spot = arrow->AddChild("spot");
    // Flattens the rings into an ellipse, as if on the ground. The tip is a sibling and keeps its
    // shape.
    spot.scale.y = 0.3F;
    AddRipples(spot, 280);
    Node& tip = kit::Group(*arrow, "tip", at::Center(0, 50, 0, 0));
    AddSprite(tip, "TutorialArrow", 1);
    kit::Pulse(tip, 1.18F, 0.45F);

    hand = GetNode().AddChild("hand");
    AddRipples(hand->AddChild("ripples"), 220);
    handIcon = hand->AddChild("handIcon");
    AddSprite(*handIcon, "TutorialHand", 0.75F);
}

}  // namespace kolbrix
