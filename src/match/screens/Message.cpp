#include "match/screens/Message.h"

#include "match/GameDirector.h"
#include "match/screens/PanelGame.h"
#include "progression/chests/Celebration.h"
#include "ui/kit/Kit.h"

namespace kolbrix {
namespace {

/// Above the footballers' heads, and below the clock.
const Box kPlace = at::Center(0, 214, 860, 240);
constexpr float kWidestText = 780;
constexpr float kFlashMargins = 280;
/// The letters' white edge, and the ink around it that the headings wear, as fractions of the type size.
constexpr float kRim = 0.07F;
constexpr float kInk = 0.09F;
/// A hard drop of about 6 pixels on a 1080-high screen.
constexpr float kDrop = 0.04F;

}  // namespace

void Message::Build() {
    Node& root = GetNode();
    kPlace.ApplyTo(root);
    goalP1Vfx = kit::Group(root, "goalP1Vfx");
    kit::Rays(*goalP1Vfx, "rays", at::Size(1500, 1500), palette::kGold.WithAlpha(0.6F));
    ParticleEffect& confetti = celebration::Confetti(*goalP1Vfx, "confetti");
    confetti.Settings().area = {700, 120};
    confetti.Settings().spread = 360;
    confetti.playOnEnable = true;
    goalP1Vfx->SetActive(false);

    disc_ = kit::Picture(root, "disc", at::Size(250, 250), "BannerDisc").GetNode();
    Image& flash = kit::Picture(root, "flash", at::Size(0, 290), "BannerFlash");
    flash.fit = Image::Fit::Stretch;
    flash_ = flash.GetNode();
    // The letters are dark, so they keep a white rim inside the headings' ink stroke, which holds the word together
    // against the bright flash behind it.
    kit::Type letters = kit::Heading(156);
    letters.style.rim = kRim;
    letters.style.outline = kRim + kInk;
    letters.style.shadow = kDrop;
    letters.style.leastShrink = 0.4F;
    text = kit::Label(root, "text", at::Center(0, 6, kWidestText, 200), letters);
    SetActive(false);
}

void Message::SetText(const std::string& richText, bool isSingle) {
    constexpr float kFlashTilt = 3;
    text->SetText(richText);
    // No wider than it must be: play is on while "GO!" shows.
    flash_->size.x = std::min(text->PreferredSize().x, kWidestText) + kFlashMargins;
    disc_->SetActive(isSingle);
    flash_->SetActive(!isSingle);
    GetNode().rotation = isSingle ? 0 : kFlashTilt;
}

void Message::Rest() {
    tween::KillAllOf(GetNode());
    kPlace.ApplyTo(GetNode());
    GetNode().sortingOrder = 0;
}

VossbergPool::IPooleableObject* Message::Generate() {
    return &GameDirector::instance->panelGame->GetNode().Instantiate<Message>("Message");
}

}  // namespace kolbrix
