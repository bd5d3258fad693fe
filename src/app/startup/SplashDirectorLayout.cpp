/*
 * Builds the splash screen and stores the handles to the bar, its label and the ball, through
 * which SplashDirector::UpdateProgress moves them. The backdrop goes in first, and the node for
 * Obsoletization is added last.
 */
#include "app/startup/SplashDirector.h"
#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "platform/Platform.h"
#include "ui/kit/Kit.h"
#include "ui/startup/Obsoletization.h"

namespace kolbrix {
namespace {

void BuildTitle(Node& canvas) {
    Node& title = kit::Group(canvas, "title", at::Center(0, 330, 900, 220));
    // Much larger than the 900 by 220 title, so that the glow spreads beyond it on every side.
    kit::Picture(title, "glow", at::Center(0, 0, 1500, 620), "FxGlow", palette::kViolet.WithAlpha(0.55F)).fit =
        Image::Fit::Stretch;
    // The pulse is given the wordmark's own node and the opening tween its parent, so the two do
    // not write to the same scale.
    kit::Pulse(kit::Picture(title, "wordmark", at::Fill(), "Wordmark").GetNode(), 1.025F, 0.9F);
    title.scale = {0.7F, 0.7F};
    // OutBack runs slightly past full size before it settles, so the title pops in from 0.7.
    tween::Scale(title, 1, 0.45F).SetEase(Ease::OutBack);
}

void BuildCorners(Node& safe) {
    kit::Picture(safe, "league", at::BottomLeft(100, 96, 132, 132), "LeagueLogo");
    kit::Label(safe, "version", at::BottomRight(-150, 48, 240, 44), kit::Strong(28).In(palette::kMist).Right(),
               "v" + Platform::Get().device.appVersion);
}

}  // namespace

void SplashDirector::Build(Node& scene) {
    Node& canvas = scene.AddChild("Canvas");
    // The menu wakes behind it while the bar runs its last stretch.
    canvas.Add<Canvas>().depth = Canvas::kDepth + 1;
    kit::Backdrop(canvas, "Backdrops/Splash");
    BuildTitle(canvas);
    BuildCorners(kit::Safe(canvas));

    const kit::BarParts bar = kit::Bar(canvas, "bar", at::Bottom(0, 84, 960, 56), palette::kGold);
    sliderProgress = bar.fill;
    sliderProgress->GetNode().name = "sliderProgress";
    // A child of the fill, so that the anchors set in UpdateProgress are fractions of the bar's
    // width.
    ballProgress = kit::Picture(bar.fill.GetNode(), "ballProgress", at::Left(0, 0, 92, 92), "IconBall").GetNode();
    kit::Caption(canvas, "loading", at::Bottom(-170, 164, 600, 56), kit::Heading(40).Left(), "Splash_Loading");
    // Shares a line with the caption. Their outer edges, at 470 and -470, both lie 10 inside the
    // ends of the 960 wide bar.
    labelProgress = kit::Label(canvas, "labelProgress", at::Bottom(370, 164, 200, 56), kit::Heading(44).Right());

    kit::Group(canvas, "Obsoletization").Add<Obsoletization>().Build();
}

}  // namespace kolbrix
