/*
 * Reads key-framed sprite clips and plays them in real time. `Prepare` loads the clip and its
 * sprites in a deferred task, `Advance` moves the time on once that is done, and `Draw` asks each
 * layer for its interpolated key at that time. `prepared_` holds both back until clip and sprites
 * match.
 */
#include "engine/animation/VideoPlayer.h"

#include "engine/Engine.h"
#include "engine/render/Painter.h"
#include "engine/resources/Record.h"

namespace kolbrix {

void VideoClip::Key::Fields(Record& record) {
    record("time", time);
    record("position", position);
    record("scale", scale);
    record("rotation", rotation);
    record("alpha", alpha);
    record("ease", ease);
}

void VideoClip::Layer::Fields(Record& record) {
    record("sprite", sprite);
    record("color", color);
    record("additive", additive);
    record("keys", keys);
    // `At` relies on both: it takes `front()` and searches by bisection. Equal times are allowed
    // and make a jump, as the later key wins.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time)) record.Fault("needs keys, in order of time");
}

void VideoClip::Fields(Record& record) {
    record("length", length);
    record("loop", loop);
    record("layers", layers);
    if (length <= 0) record.Fault("needs a length");
}

VideoClip::Key VideoClip::Layer::At(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front();
    const Key& from = *std::prev(next);
    if (next == keys.end()) return from;
    // Uses the ease of the key ahead. Between keys at 1 and 3, time 2 gives 0.5 before easing; the
    // divisor is above 0, because `next` lies strictly after `time`.
    const float t = Evaluate(next->ease, (time - from.time) / (next->time - from.time));
    return {time, Lerp(from.position, next->position, t), Lerp(from.scale, next->scale, t),
            Lerp(from.rotation, next->rotation, t), Lerp(from.alpha, next->alpha, t)};
}

void VideoPlayer::SetClip(std::string clipName) {
    if (clipName == name_) return;
    name_ = std::move(clipName);
    Stop();
    prepared_ = false;
}

void VideoPlayer::Prepare() {
    if (prepared_ || preparing_.IsRunning()) return;
    preparing_ = Invoke(0, [this] {
        // Reads `name_` only when the task runs, so a `SetClip` made in the meantime is the one
        // that gets loaded.
        clip_ = {};
        Record::ReadAsset("data/videos/" + name_ + ".json", clip_);
        sprites_.clear();
        for (const VideoClip::Layer& layer : clip_.layers) sprites_.push_back(Sprite::Load(layer.sprite));
        prepared_ = true;
    });
}

void VideoPlayer::Play() {
    Prepare();
    time_ = 0;
    playing_ = IsRunning();
}

void VideoPlayer::Stop() {
    playing_ = false;
    time_ = 0;
}

void VideoPlayer::OnEnable() {
    Listen(Engine::Get().animate, &VideoPlayer::Advance);
}

void VideoPlayer::Advance() {
    if (!playing_ || !prepared_) return;
    time_ += Time::RealDelta();
    if (time_ < clip_.length) return;
    playing_ = clip_.loop;
    // With length 4, a looping clip at 4.1 goes on from 0.1, while any other stays on its last
    // picture until `Stop`.
    time_ = clip_.loop ? std::fmod(time_, clip_.length) : clip_.length;
}

void VideoPlayer::Draw(Painter& painter, const Rect& rect) {
    if (!prepared_ || !image_) return;
    const Vec2 ratio = rect.Size() / Vec2(1920, 1080);
    // The larger ratio covers the whole rect: at 960x1080 the ratios are 0.5 and 1, so the stage
    // keeps scale 1 and sticks out 480 on either side.
    const Affine stage = Affine::From(rect.Center(), 0, Vec2(std::max(ratio.x, ratio.y)));
    for (std::size_t i = 0; i < sprites_.size(); ++i) {
        const VideoClip::Layer& layer = clip_.layers[i];
        const VideoClip::Key now = layer.At(time_);
        painter.Draw(sprites_[i], stage * Affine::From(now.position, now.rotation, Vec2(now.scale)),
                     layer.color * image_->color * kWhite.WithAlpha(now.alpha),
                     layer.additive ? Blend::Additive : Blend::Normal);
    }
}

}  // namespace kolbrix
