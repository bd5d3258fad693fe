#pragma once

#include "core/profile/ChestManager.h"
#include "engine/animation/Tween.h"

namespace kolbrix {

class CanvasGroup;
class HeadRender;
class Image;
class ParticleEffect;
class Text;

/// Any line of a chest as a card with two sides, `kit::kCardSize` large. Made with `Instantiate<CardChest>(name)`. It
/// takes no taps. Move and scale its node, but turn its `body`, so that the glow stays round.
class CardChest : public Component {
public:
    /// The id shared by the animations of a card's reveal, so that they can be cut short together.
    static constexpr std::string_view kRevealAnimations = "CardReveal";

    void Build();

    /// Renames the node after the card. With `finalResult` the cards that became tokens are not counted.
    void Setup(const ChestManager::RewardChest& line, bool finalResult);
    /// Cuts the reveal short and slides off the screen.
    void Hide();
    void SmallVFX();
    /// A burst in the card's colour, for the moment its face shows.
    void Flourish();
    /// Light sweeps over the face again and again.
    void SetShining(bool shining);

    void Place(Placement& placement) override;

    ChestManager::RewardChest reward;

    Handle<Node> body;
    Handle<Image> frontCard;
    Handle<Image> backCard;
    Handle<Image> cardIcon;
    /// `Setup` leaves it at scale 0, to be brought in.
    Handle<Image> teamIcon;
    Handle<Text> playerNameText;
    Handle<Text> quantityText;
    Handle<Node> vfxGlow;
    Handle<HeadRender> headRender;

private:
    void ShowItem(std::string_view icon, Structs::CardRarity rarity, std::string_view nameKey);
    void ShowTokens();
    void ShowPlayer(bool finalResult);
    void ShowRarity(Structs::CardRarity rarity);

    Handle<CanvasGroup> face;
    Handle<CanvasGroup> geoBackCard;
    Handle<ParticleEffect> vfxFlip;
    Handle<Node> shine;
    Tween slide_;
};

}  // namespace kolbrix
