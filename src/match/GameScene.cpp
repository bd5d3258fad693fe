#include "match/GameScene.h"

#include <fmt/core.h>

#include "core/DeviceManager.h"
#include "core/ResourcesDirector.h"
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

/// Where a stadium's art leaves room for its name on the front of the stands: the middle of the name, in the art's
/// pixels up from the art's middle, with the size and colour of the letters. The name is written over the art in the
/// player's language, and so the art itself carries none.
struct StadiumSign {
    float y;
    float size;
    std::uint32_t color;
};

/// By stadium number; the cove's stands have no name on them.
std::optional<StadiumSign> SignOf(int stadium) {
    switch (stadium) {
        case 1: return StadiumSign{35, 20, 0xB9AEFF};
        case 3: return StadiumSign{7, 16, 0xFFD08A};
        case 4: return StadiumSign{35, 20, 0xB8E4FF};
        case 5: return StadiumSign{35, 20, 0xC8B0FF};
        default: return std::nullopt;
    }
}

/// The stands' front is this wide, in the art's pixels, where the name is written.
constexpr float kSignWidth = 330;

}  // namespace

void GameScene::Build() {
    Node& node = GetNode();
    gameCamera = node.Add<PitchCamera>();
    gameCamera->surround = AddStadium(node, "surround");
    gameCamera->surround->color = Color::Hex(0x55507A);
    gameCamera->stadium = stadium = AddStadium(node, "stadium");
    // In the art's pixels, as the stadium is drawn.
    Node& sign = kit::Group(stadium->GetNode(), "sign", at::Size(0, 0));
    sign.scale = Vec2(1 / SpriteRenderer::kUnitsPerMetre);
    stadiumName = kit::Label(sign, "stadiumName", at::Size(kSignWidth, 30), kit::Strong(20).Upper());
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
    gameCamera->orthographicSize = DeviceManager::instance->isIpad ? kTabletHalfHeight : kPhoneHalfHeight;
}

void GameScene::LoadStadium() {
    const int number = Profile().stadiumIndex() + 1;
    stadium->sprite = ResourcesDirector::LoadStadium(number);
    const std::optional<StadiumSign> sign = SignOf(number);
    stadiumName->GetNode().SetActive(sign.has_value());
    if (!sign) return;
    Node& place = stadiumName->GetNode();
    at::Center(0, sign->y, kSignWidth, sign->size * 1.5F).ApplyTo(place);
    stadiumName->style.size = sign->size;
    stadiumName->color = Color::Hex(sign->color);
    stadiumName->SetKey(fmt::format("Venue_Stadium_{:02}", number));
}

}  // namespace kolbrix
