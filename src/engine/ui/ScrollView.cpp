/*
 * Slides a content node along one axis behind a mask. The state is one offset, 0 at the start and
 * Range() at the far end, which Offset and SetOffset translate from and to the content's position.
 * A drag, a ScrollTo tween or the glide in Advance moves it, and Advance stands aside for the
 * other two. Whatever takes over calls StopMotion first, so that no older speed, goal or tween
 * pulls against it. PageView reuses all this with its own Range, Goal and OnRelease.
 */
#include "engine/ui/ScrollView.h"

#include "engine/Engine.h"
#include "engine/ui/Groups.h"
#include "engine/ui/PointerRouter.h"

namespace kolbrix {
namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 2.6F;
constexpr float kEdgeFriction = 22;
constexpr float kGoalRate = 13;
constexpr float kSpeedMemory = 15;

constexpr float kRestingSpeed = 10;
constexpr float kRestingDistance = 0.25F;
constexpr float kWheelStep = 160;
/// How much of a finger's first movement beyond an end the content follows.
constexpr float kGive = 0.55F;

/// The share of what is left that is covered in this frame.
float Decay(float rate) {
    // Exponential, so two short frames cover as much as one long one. A rate of 13 covers about
    // 19% of the rest in a sixtieth of a second.
    return 1 - std::exp(-rate * Time::RealDelta());
}

}  // namespace

void ScrollView::Build(Axis axis) {
    axis_ = axis;
    GetNode().Add<Mask>();
    content = GetNode().AddChild("content");
    const bool horizontal = axis == Axis::Horizontal;
    // Stretched across the view and pinned to its left or top end. The pivot sits at that same
    // end, so longer content grows away from the start.
    content->anchorMin = horizontal ? Vec2(0, 0) : Vec2(0, 1);
    content->anchorMax = horizontal ? Vec2(0, 1) : Vec2(1, 1);
    content->pivot = horizontal ? Vec2(0, 0.5F) : Vec2(0.5F, 1);
}

void ScrollView::OnEnable() {
    Listen(Service<PointerRouter>().pressed, &ScrollView::CatchIfPressed);
    // With the input, so that whatever follows the content in its update is never a frame behind.
    Listen(Engine::Get().input, &ScrollView::Advance);
}

void ScrollView::OnDisable() {
    drag_.reset();
    wheelGoal_.reset();
    speed_ = 0;
}

float ScrollView::NormalizedPosition() const {
    const float travelled = Range() > 0 ? Offset() / Range() : 0;
    // Vertically 1 is the top, where the offset is 0. Content that fits counts as being at its
    // start.
    return axis_ == Axis::Horizontal ? travelled : 1 - travelled;
}

void ScrollView::SetNormalizedPosition(float position) {
    StopMotion();
    // Range depends on the content's size, so the layout has to be arranged before it is read.
    MeasureContent();
    SetOffset(Range() * Clamp01(axis_ == Axis::Horizontal ? position : 1 - position));
}

Tween ScrollView::ScrollTo(float normalizedPosition, float seconds) {
    const float from = Offset();
    // Jumps to the target to learn its offset, with the same measuring and clamping, then goes
    // back so that the tween starts from the old place.
    SetNormalizedPosition(normalizedPosition);
    const float to = Offset();
    SetOffset(from);
    scrolling_ = tween::To<float>(
        *this, [this] { return Offset(); }, [this](float offset) { SetOffset(offset); }, to, seconds);
    return scrolling_;
}

bool ScrollView::WantsDrag(const Pointer& pointer) const {
    const Vec2 moved = ToLocal(pointer.position - pointer.pressPosition);
    // An exact diagonal counts as vertical. Refusing a move across the axis lets the router ask
    // the ancestors, so a row inside a list leaves vertical drags to the list.
    const bool sideways = std::abs(moved.x) > std::abs(moved.y);
    return interactable && !drag_ && Range() > 0 && sideways == (axis_ == Axis::Horizontal);
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    StopMotion();
    drag_ = Drag{pointer.fingerId, Offset()};
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (!drag_ || drag_->fingerId != pointer.fingerId) return;
    // The pull adds up the finger's way without resistance. The offset is worked out afresh from
    // it, so going back past an end retraces the same curve.
    drag_->pull += Along(ToLocal(pointer.delta));
    const float moved = Resisted(drag_->pull) - Offset();
    SetOffset(Offset() + moved);
    // A running average, so one uneven frame does not decide the speed at release. A frame of no
    // length would divide by zero.
    if (Time::RealDelta() > 0) speed_ = Lerp(speed_, moved / Time::RealDelta(), Decay(kSpeedMemory));
}

void ScrollView::OnEndDrag(const Pointer& pointer) {
    if (!drag_ || drag_->fingerId != pointer.fingerId) return;
    drag_.reset();
    OnRelease(speed_);
}

bool ScrollView::OnWheel(Vec2 notches) {
    // Most mice have one wheel only, so it moves a row too.
    const float forwards = axis_ == Axis::Horizontal ? notches.x - notches.y : -notches.y;
    if (!interactable || Range() <= 0 || forwards == 0) return false;
    // Quick notches add up: with the goal at 160 and the content only at 50, the next one aims for
    // 320, not 210. The old goal must be read before StopMotion clears it.
    const float goal = wheelGoal_.value_or(Offset()) + forwards * kWheelStep;
    StopMotion();
    wheelGoal_ = std::clamp(goal, 0.0F, Range());
    return true;
}

float ScrollView::Range() const {
    const Vec2 size = content->GetRect().Size();
    return std::max(0.0F, (axis_ == Axis::Horizontal ? size.x : size.y) - ViewLength());
}

std::optional<float> ScrollView::Goal() const {
    const float inside = std::clamp(wheelGoal_.value_or(Offset()), 0.0F, Range());
    // Empty when the content rests within its ends with no wheel goal left to reach. The exact
    // comparison works because Advance finally sets the offset to the goal itself.
    return inside != Offset() ? std::optional(inside) : std::nullopt;
}

void ScrollView::Advance() {
    if (drag_ || scrolling_.IsActive()) return;
    const std::optional<float> goal = Goal();
    const float friction = goal ? kEdgeFriction : kFriction;
    // The exact distance covered while the speed decays, so it has to use the speed from before
    // the next line. At 600 a second and a friction of 2.6, a glide covers at most about 230 in
    // all.
    float offset = Offset() + speed_ * Decay(friction) / friction;
    speed_ *= 1 - Decay(friction);
    if (std::abs(speed_) < kRestingSpeed) speed_ = 0;
    // Without the snap the content would come ever closer and never arrive.
    if (goal) offset = std::abs(*goal - offset) < kRestingDistance ? *goal : Lerp(offset, *goal, Decay(kGoalRate));
    SetOffset(offset);
}

float ScrollView::ViewLength() const {
    const Vec2 size = GetNode().GetRect().Size();
    return axis_ == Axis::Horizontal ? size.x : size.y;
}

float ScrollView::Offset() const {
    return Along(content->position);
}

void ScrollView::SetOffset(float offset) {
    // Scrolling on moves the content left or up: an offset of 30 is x = -30 or y = 30. Along is
    // the inverse and must keep the same signs.
    content->position = axis_ == Axis::Horizontal ? Vec2(-offset, 0) : Vec2(0, offset);
}

void ScrollView::StopMotion() {
    scrolling_.Kill();
    wheelGoal_.reset();
    speed_ = 0;
}

Vec2 ScrollView::ToLocal(Vec2 movement) const {
    return GetNode().WorldTransform().Inverse().value_or(Affine()).Direction(movement);
}

float ScrollView::Along(Vec2 localMovement) const {
    return axis_ == Axis::Horizontal ? -localMovement.x : localMovement.y;
}

float ScrollView::Resisted(float pull) const {
    const float inside = std::clamp(pull, 0.0F, Range());
    const float beyond = (pull - inside) * kGive;
    // Flattens out towards one view length, however far the finger goes. In a view of 400, a pull
    // of 200 past the end gives 110 after kGive and about 86 here. The floor of 1 avoids dividing
    // by a view of no length.
    return inside + beyond / (1 + std::abs(beyond) / std::max(1.0F, ViewLength()));
}

void ScrollView::MeasureContent() const {
    if (auto* layout = content->Get<LayoutGroup>()) layout->Arrange();
}

void ScrollView::CatchIfPressed(Node* pressed) {
    // A touch stops the glide at once. During a drag the speed is left alone, or a second finger
    // would wipe out what OnRelease needs.
    if (!drag_ && pressed && pressed->IsWithin(GetNode())) speed_ = 0;
}

}  // namespace kolbrix
