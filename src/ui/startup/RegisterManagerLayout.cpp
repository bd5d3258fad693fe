/*
 * Builds the registration scene: backdrop and texts, then five avatars on a stage, then the two
 * buttons that end the wait. The avatars are kept in the handles that Start later fills with
 * players, so each must be built before Start runs. One button sets the flag that IsWaiting reads,
 * the other hands over to the account service.
 */
#include "core/avatar/PlayerMenuAnimations.h"
#include "core/avatar/PlayerRender.h"
#include "ui/kit/Kit.h"
#include "ui/startup/RegisterManager.h"

namespace kolbrix {
namespace {

/// Those right of the middle turn to face it.
PlayerRender& AddStar(Node& stage, std::string name, Vec2 feet, float height) {
    // The shadow is centred on the feet and grows with the star: a height of 460 makes it 322
    // wide, always 56 high.
    kit::Picture(stage, "shadow", at::Center(feet.x, feet.y, height * 0.7F, 56), "Shadow").fit = Image::Fit::Stretch;
    PlayerRender& star = AddAvatar<PlayerMenuAnimations>(stage, std::move(name), height);
    star.GetNode().position = feet;
    // Only the sign of the horizontal scale changes; a star at 0 is not turned.
    if (feet.x > 0) star.GetNode().scale.x *= -1;
    return star;
}

}  // namespace

void RegisterManager::Build() {
    Node& root = GetNode();
    kit::Backdrop(root, "Backdrops/Home");
    kit::Rays(root, "rays", at::Center(0, 40, 1500, 1500), kWhite.WithAlpha(0.2F));
    kit::Picture(root, "league", at::Center(-560, 420, 170, 170), "LeagueLogo");
    kit::Caption(root, "title", at::Center(90, 452, 1080, 104), kit::Heading(84).In(palette::kGold), "Register_Title");
    kit::Caption(root, "text", at::Center(90, 368, 1080, 56), kit::Heading(38), "Register_Text");

    Node& stage = kit::Group(root, "stage");
    player = AddStar(stage, "player", {-680, -255}, 370);
    player5 = AddStar(stage, "player5", {680, -255}, 370);
    player2 = AddStar(stage, "player2", {-360, -275}, 410);
    player4 = AddStar(stage, "player4", {360, -275}, 410);
    player3 = AddStar(stage, "player3", {0, -300}, 460);

    kit::Button(root, "guestButton", at::Center(-330, -420, 440, 116), ButtonLook::Panel, "Button_NotNow")
        .OnClick(this, [this] { declined_ = true; });
    kit::Button(root, "registerButton", at::Center(240, -420, 620, 140), ButtonLook::Play, "Register_Button",
                "IconAccount")
        .OnClick(this, [] { Register(); });
}

}  // namespace kolbrix
