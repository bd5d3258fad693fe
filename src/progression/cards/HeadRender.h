#pragma once

#include "engine/animation/Tween.h"

namespace kolbrix {

class CanvasGroup;
class HeadView;
class Image;
class Text;
struct CardPlayer;
struct PlayerInfo;

/// A footballer as a collectible card, `kit::kCardSize` large; scale its node for another size. Made with
/// `Instantiate<HeadRender>(name)`. A tap picks it on the team screen, so elsewhere switch `headRenderButton` off after
/// each `Setup`.
class HeadRender : public Component {
public:
    /// The index of the custom footballer, and of every card outside the team screen.
    static constexpr int kNoIndex = -1;

    void Build();

    /// Without a `cardPlayer` only the face, the name and the rarity are filled in. Glasses and hat show from 2 up.
    void Setup(int i, const PlayerInfo& playerInfo, const CardPlayer* cardPlayer, int glassesIndex = 0,
               int hatIndex = 0);

    /// The frame of the footballer in play.
    void EnableFrameIcon();
    void DisableFrameIcon();
    /// The frame of the card being looked at.
    void EnableViewIcon();
    void DisableViewIcon();

    void OnClick() const;

    int index = kNoIndex;

    Handle<CanvasGroup> headRenderButton;
    Handle<Image> back;
    Handle<HeadView> skeletonAnimationHead;
    Handle<Text> playerName;
    /// Each of these two has a parent of its own that holds its backing.
    Handle<Text> levelText;
    Handle<Text> averageText;
    Handle<Image> backNew;
    Handle<Image> arrowUpgrade;
    Handle<Image> customIcon;
    Handle<Image> locked;
    Handle<Image> backCards;
    Handle<Image> fillCards;
    Handle<Text> fillText;
    Handle<Image> frameIcon;
    Handle<Image> viewIcon;

private:
    void BuildPlate(Node& card);
    void BuildBadges(Node& card);
    void ShowRarity(const PlayerInfo& playerInfo);
    void ShowProgress(const PlayerInfo& playerInfo, const CardPlayer& cardPlayer);

    Handle<Image> crown;
    Handle<Image> rarityPlate;
    Handle<Text> rarityText;
    Tween frameIconTween;
    Tween viewIconTween;
};

}  // namespace kolbrix
