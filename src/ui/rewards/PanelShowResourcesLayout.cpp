/*
 * Builds the icon that flies and the panel that launches it. The panel fills its parent on the
 * effects layer and holds a two-layer particle effect and four icon templates, one each for gems,
 * coins, cups and balls. Build must run before other code uses those handles.
 */
#include "engine/render/ParticleEffect.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/PanelShowResources.h"

namespace kolbrix {

void ShowResourceItem::Build(std::string_view sprite, float size) {
    sprite_ = sprite;
    GetNode().size = {size, size};
    GetNode().Add<Image>(Sprite::Load(sprite));
    SetActive(false);
}

void PanelShowResources::Build() {
    Node& root = GetNode();
    at::Fill().ApplyTo(root);
    root.sortingOrder = layer::kEffects;

    // One ring that swells from 80 to 480 units (80 times the end scale of 6) within 0.45 seconds.
    // The sparkles are added below as a second layer, so one handle holds both.
    const ParticleSettings ring{.sprite = "FxRing",
                                .additive = true,
                                .burst = 1,
                                .lifetime = 0.45F,
                                .worldSpace = true,
                                .size = 80,
                                .endScale = 6,
                                .colors = {palette::kGold}};
    getResourcesVFX = root.AddChild("getResourcesVFX").Add<ParticleEffect>(ring);
    getResourcesVFX->AddLayer({.sprite = "FxSparkle",
                               .burst = 14,
                               .lifetime = {0.4F, 0.8F},
                               .worldSpace = true,
                               .speed = {350, 900},
                               .drag = 4,
                               .size = {36, 72},
                               .endScale = 0.3F,
                               .colors = {kWhite, palette::kGold}});

    // The arguments after the node's name go to ShowResourceItem::Build, which leaves the template
    // inactive.
    gemsBurstPrefab = root.Instantiate<ShowResourceItem>("gemsBurstPrefab", "IconGem", 100.0F);
    coinsBurstPrefab = root.Instantiate<ShowResourceItem>("coinsBurstPrefab", "IconCoin", 100.0F);
    cupBurstPrefab = root.Instantiate<ShowResourceItem>("cupBurstPrefab", "IconCup", 150.0F);
    goalBurstPrefab = root.Instantiate<ShowResourceItem>("goalBurstPrefab", "IconBall", 36.0F);
}

}  // namespace kolbrix
