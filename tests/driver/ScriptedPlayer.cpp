/*
 * Turns what has been seen of the ball into key events, once for each call of Think. Think records
 * the ball, forgets sightings that are too old, then lets Run pick a direction key to hold and,
 * unless a pause is on, Act pick a key to tap. Run and Act judge the ball by the oldest sighting
 * kept, mostly through Expect, so their choices lag behind the real ball.
 */
#include "driver/ScriptedPlayer.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "match/Match.h"
#include "match/footballers/PlayerController.h"
#include "match/pitch/BallController.h"
#include "match/pitch/Pitch.h"

namespace kolbrix {
namespace {

using match::Director;

constexpr double kReactionSeconds = 0.2;
constexpr double kPauseAfterShot = 0.35;
constexpr double kPauseAfterJump = 0.08;
constexpr float kPressAhead = 0.1F;

constexpr float kGuardPost = -3.3F;
constexpr float kOwnBox = -2;
constexpr float kShootingGap = 0.5F;
/// It leaves its goal only for a ball that it will reach this many seconds before the rival.
constexpr float kSafetyMargin = 0.3F;
constexpr float kNearEnough = 0.12F;
/// A ball faster than this is waited for, not chased.
constexpr float kShotSpeed = 3.5F;

}  // namespace

void ScriptedPlayer::Think() {
    if (!Director().IsGameRunning()) {
        sightings_.clear();
        return LetGo();
    }
    // Recorded before the old ones are dropped: its time is the present, so the loop below stops
    // at it at the latest and front() stays valid for Run and Act.
    sightings_.push_back({Time::Now(), match::Ball().Position(), match::Ball().Velocity()});
    while (sightings_.front().time < Time::Now() - kReactionSeconds) sightings_.pop_front();
    const Vec2 self = Director().player1->Position();
    Run(self);
    if (Time::Now() >= nextPress_) Act(self);
}

Vec2 ScriptedPlayer::Expect(float seconds) const {
    constexpr float kFall = 7;
    constexpr float kBounce = 0.65F;
    const Sighting& seen = sightings_.front();
    const float t = static_cast<float>(Time::Now() - seen.time) + seconds;
    // For a sighting 0.2 s old and 0.1 s asked for, t is 0.3 and the fall takes 7 * 0.09 / 2 =
    // 0.315 off the height.
    const Vec2 flown = seen.position + seen.velocity * t - Vec2(0, kFall * t * t / 2);
    return {flown.x, flown.y < pitch::kBallRadius ? pitch::kBallRadius - flown.y * kBounce : flown.y};
}

void ScriptedPlayer::Run(Vec2 self) {
    const float ballX = Expect(0.2F).x;
    const auto secondsToBall = [ballX](const PlayerController& runner) {
        return std::abs(runner.Position().x - ballX) / runner.currentSpeed;
    };
    const bool tooFast = std::abs(sightings_.front().velocity.x) > kShotSpeed;
    const bool rivalIsFirst =
        ballX > kOwnBox && secondsToBall(*Director().player2) < secondsToBall(*Director().player1) + kSafetyMargin;
    const float behindBall = ballX - kShootingGap;
    // With the ball expected at 1, it guards at -3.3 or else runs to 0.5. With the ball at -3.5
    // both choices give -4, which keeps it behind the ball.
    const float target = tooFast || rivalIsFirst ? std::min(kGuardPost, behindBall) : behindBall;
    // Without this margin it would overshoot the target and swap keys again and again.
    if (std::abs(target - self.x) < kNearEnough) return LetGo();
    Hold(target < self.x ? "Left" : "Right");
}

void ScriptedPlayer::Act(Vec2 self) {
    const PlayerController& footballer = *Director().player1;
    const float height = footballer.GetNode().scale.y;
    const Vec2 next = Expect(kPressAhead) - self - Vec2(footballer.body->velocity.x * kPressAhead, 0);
    // A stronger jump gets up there sooner, so it is left later.
    const float climb = Expect(0.25F).y - height;
    // A climb of 1.2 with a mass of 1 and a jump of 6 adds 0.2 s, so it looks 0.3 s ahead.
    const Vec2 later =
        Expect(kPressAhead + std::max(climb, 0.0F) * footballer.body->mass / footballer.currentJump) - self;

    const bool comesWithinReach = next.x < 0.9F && Expect(0).x > self.x && next.y > 0 && next.y < 1.6F * height;
    const bool sailsOver = later.x < 0.6F && next.x > 0 && later.y > 1.4F * height && later.y < 2.8F;
    const bool liesBehind = next.x < 0 && next.x > -0.8F && next.y < 0.6F;
    if (comesWithinReach) {
        // Under a rival who is in the air, and mostly over one who is not.
        const float lowShare = Director().player2->isGrounded ? 0.35F : 0.7F;
        Press(random_.Value() < lowShare ? "J" : "K", kPauseAfterShot);
    } else if (footballer.isGrounded && (sailsOver || liesBehind)) {
        Press("Up", kPauseAfterJump);
    }
}

void ScriptedPlayer::Hold(const std::string& key) {
    if (key == held_) return;
    // The old key goes up before the new one goes down, so Left and Right are never held together.
    if (!held_.empty()) Input::Get().Feed(KeyPress{held_, false});
    if (!key.empty()) Input::Get().Feed(KeyPress{key, true});
    held_ = key;
}

void ScriptedPlayer::Press(const std::string& key, double pause) {
    // Down and up are fed at once and held_ stays as it is, so a tap does not interrupt the run.
    Input::Get().Feed(KeyPress{key, true});
    Input::Get().Feed(KeyPress{key, false});
    nextPress_ = Time::Now() + pause;
}

}  // namespace kolbrix
