/*
 * Builds the pitch's nodes, then dresses them for the player's stadium. `Build` makes the stands,
 * goals, ball, rival and messages and fills the handles by which the rest of the match reaches
 * them; `Awake` sizes the view for the device. `LoadStadium` needs `Build` to have run and can be
 * called again, as it replaces the picture and the sign's settings in place.
 */
#include "match/GameScene.h"

#include <fmt/core.h>

#include "core/DeviceManager.h"
#include "core/ResourcesDirector.h"
#include "core/data/StadiumsSettings.h"
#include "core/profile/PlayerManager.h"
#include "match/effects/VFXManager.h"
#include "match/pitch/BallController.h"
#include "match/pitch/Goal.h"
#include "match/pitch/Pitch.h"
#include "match/pitch/PitchCamera.h"
#include "match/pitch/Scenery.h"
#include "match/rival/IABehaviour.h"
#include "match/screens/MessageManager.h"
#include "ui/kit/Kit.h"

namespace kolbrix {
namespace {

SpriteRenderer& AddStadium(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name));
    node.position = pitch::kViewCentre;
    node.sortingOrder = pitch::kStadiumDepth;
    return node.Add<SpriteRenderer>();
}

}  // namespace

void GameScene::Build() {
    Node& node = GetNode();
    gameCamera = node.Add<PitchCamera>();
    gameCamera->surround = AddStadium(node, "surround");
    gameCamera->surround->color = Color::Hex(0x55507A);
    gameCamera->stadium = stadium = AddStadium(node, "stadium");
    // In the art's pixels, as the stadium is drawn. Each stadium places, sizes and colours its name as it loads.
    Node& sign = kit::Group(stadium->GetNode(), "sign", at::Size(0, 0));
    sign.scale = Vec2(1 / SpriteRenderer::kUnitsPerMetre);
    stadiumName = kit::Label(sign, "stadiumName", at::Size(0, 0), kit::Strong(20).Upper());
    pitch::AddBounds(node.AddChild("bounds"));

    goalP1 = node.Instantiate<Goal>("goalP1", true);
    goalP2 = node.Instantiate<Goal>("goalP2", false);
    sceneParent = node.AddChild("sceneParent");
    ball = node.Instantiate<BallController>("ball");
    iaBehaviour = node.Instantiate<IABehaviour>("iaBehaviour");
    messageManager = node.Instantiate<MessageManager>("messageManager");
    node.Instantiate<VFXManager>("VFXManager");
}

void GameScene::Awake() {
    constexpr float kTabletHalfHeight = 4;
    constexpr float kPhoneHalfHeight = 3;
    if (!ClaimInstance()) return;
    // This is half the visible height, so a tablet shows 8 metres from top to bottom and a phone
    // 6.
    gameCamera->orthographicSize = DeviceManager::instance->isIpad ? kTabletHalfHeight : kPhoneHalfHeight;
}

void GameScene::LoadStadium() {
    // The profile counts from 0, the pictures and translation keys from 1: index 0 loads stadium 1
    // and the key "Venue_Stadium_01".
    const int number = Profile().stadiumIndex() + 1;
    stadium->sprite = ResourcesDirector::LoadStadium(number);
    const StadiumsSettings::StadiumIndex& settings = Profile().Stadium();
    stadiumName->GetNode().SetActive(settings.HasSign());
    if (!settings.HasSign()) return;
    const StadiumsSettings::Sign& sign = settings.sign;
    // The box is half as high again as the type, so size 20 gets a height of 30 and a single line
    // has to shrink only for its width.
    at::Center(0, sign.y, sign.width, sign.size * 1.5F).ApplyTo(stadiumName->GetNode());
    stadiumName->style.size = sign.size;
    stadiumName->color = sign.color;
    stadiumName->SetKey(fmt::format("Venue_Stadium_{:02}", number));
}

}  // namespace kolbrix
